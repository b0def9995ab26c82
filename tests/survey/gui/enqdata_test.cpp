/*
 * Clicks the data commands of the survey fill-in window and checks what they do to the current
 * survey, its data set and the files on disk. Most tests save a small survey with numbered
 * respondents, read it back as huidigeenquete and then open the window on it. Message and file
 * dialogs get scripted answers, and a modal window is handed to the test's toner, which plays the
 * user. Forms and tests share the globals huidigeenquete and huidigesetup, so the survey must be
 * in place before open(), and answers and toner before the click that needs them.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "core/datasetfixture.h"
#include "core/dialogform.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/streamfields.h"
#include "core/vars.h"
#include "datawindow/commandotabel.h"
#include "datawindow/gui/ppnform.h"
#include "enqbouwer.h"
#include "output/woordform.h"
#include "scriptedfiledialogs.h"
#include "core/gui/modaal.h"
#include "survey/enqgegevens.h"
#include "survey/enqvars.h"
#include "survey/gui/enqkoppel.h"
#include "survey/gui/toonenquete.h"
#include "survey/maakenquete.h"
#include "testsupport.h"

using namespace pm;

namespace {

// One page: name (Text), the age field under a name of the caller's (Integer) and a list of
// colours (Label); no date variable.
std::unique_ptr<tenquete> enquete(const QString& leeftijd = QStringLiteral("age"),
                                  const QStringList& kleuren = {QStringLiteral("red"), QStringLiteral("green"),
                                                                QStringLiteral("blue")})
{
    auto e = test::legeenquete(false);
    test::voegpaginatoe(*e, QStringLiteral("You"),
                        test::paginabouwer()
                            .edit(QStringLiteral("2_name%1%1"))
                            .edit(QStringLiteral("2_") + leeftijd + QStringLiteral("%1%1%2%21"))
                            .lijst(QStringLiteral("2_colour%1%1"), kleuren));
    // respondenten fills variables 0, 1 and 2 of the data set, so the survey has to be made before
    // it can be given cases.
    maakenquete(*e);
    return e;
}

// Case i gets the prefix plus i as name, i as age and 1 + i % 3 as colour: case 1 has colour 2,
// case 2 colour 3 and case 3 colour 1. The fixed pattern lets the tests compare with literal rows;
// with n = 0 no case is added.
void respondenten(tenquete& e, const QString& voorvoegsel, int n)
{
    tsetup& g = *e.gegevens;
    for (int i = 1; i <= n; ++i) {
        tpersoon& p = g.nieuwpersoon();
        test::zettekst(g, g.variabelen()[0], p, voorvoegsel + QString::number(i));
        test::zetgeheel(g, g.variabelen()[1], p, i);
        test::zetgeheel(g, g.variabelen()[2], p, 1 + i % 3);
    }
}

// Every case as "name|age|colour|selected", from the raw values, whatever the window shows.
QStringList waarden(const tsetup& g)
{
    // The colour appears as its number, not its label, and the last field is the selection flag:
    // "own 2|2|3|0" is a deselected case with age 2 and colour 3.
    QStringList rijen;
    for (const tpersoon& p : g.personen())
        rijen << QStringLiteral("%1|%2|%3|%4")
                     .arg(p.tekst(g.variabelen()[0]))
                     .arg(p.geheel(g.variabelen()[1]))
                     .arg(p.geheel(g.variabelen()[2]))
                     .arg(p.geselecteerd);
    return rijen;
}

// Gives each test a temporary folder and a clean set of globals, and puts back the modal hook, the
// files folder and the profile afterwards. The scripted dialogs live as long as the fixture, so
// their list of shown messages grows through a whole test, loops included.
class DataCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(map.isValid());
        huidigeenquete.reset();
        // The data window reads its switches from the current profile.
        if (!instellijst) {
            // A profile is made only when there is none yet; eigenprofiel_ remembers that, so
            // TearDown frees this one and leaves a profile that was already there.
            instellijst = tinstellijst::create();
            instelling = instellijst->items(0);
            eigenprofiel_ = true;
        }
        // The hook looks at toner when a window opens, not now, so a test can set or replace it at
        // any moment. Without one the window counts as cancelled and the test does not hang on it.
        oudetoner_ = zetmodaaltoner([this](QDialog& d) { return toner ? toner(d) : mrCancel; });
        oudemap_ = bestandenmap;
        // File dialogs that start in the files folder now start in the temporary one, which is
        // deleted with the fixture.
        bestandenmap = map.path();
    }
    void TearDown() override
    {
        // The window goes first, because it works on the survey and data set released after it.
        venster.reset();
        huidigeenquete.reset();
        huidigesetup.reset();
        // The installed hook captures this fixture, so it must be gone before the fixture is.
        zetmodaaltoner(std::move(oudetoner_));
        bestandenmap = oudemap_;
        dialogform.reset();
        if (eigenprofiel_) {
            instelling.reset();
            instellijst.reset();
        }
    }
    QString pad(const QString& naam) const { return map.filePath(naam); }

    // A copy of the survey saved under naam with n respondents named voorvoegsel 1 .. n.
    void bewaar(std::unique_ptr<tenquete> e, const QString& naam, int n, const QString& voorvoegsel)
    {
        // The survey is owned here and freed on return; only the file is left, and the current
        // survey is not touched.
        respondenten(*e, voorvoegsel, n);
        ASSERT_TRUE(e->bewaar(pad(naam)));
    }
    // The same, as the current survey.
    void maak(std::unique_ptr<tenquete> e, const QString& naam, int n, const QString& voorvoegsel = QStringLiteral("own "))
    {
        bewaar(std::move(e), naam, n, voorvoegsel);
        // Reading the file back, instead of keeping the object that was filled, gives the test a
        // survey as a user opens it: not marked changed, so a later gewijzigd comes from the
        // command under test.
        huidigeenquete = tenquete::leesbestand(pad(naam));
        ASSERT_TRUE(huidigeenquete && huidigeenquete->gegevens);
    }

    // The reference is good until venster is reset or open() is called again.
    Ttoonenqueteform& open()
    {
        venster = std::make_unique<Ttoonenqueteform>();
        venster->start();
        venster->startvragen();
        venster->PREPAREFORM();
        // A window that starts maximised would not take the size set on the next line, so the
        // state is cleared first.
        venster->setWindowState(Qt::WindowNoState);
        venster->resize(1024, 768);
        venster->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        return *venster;
    }

    // Needs a current survey with a data set; neither pointer is checked.
    int gevallen() const { return huidigeenquete->gegevens->personen().Count(); }

    QTemporaryDir map;
    test::ScriptedDialogs dialogen;
    test::ScriptedFileDialogs bestanden;
    std::unique_ptr<Ttoonenqueteform> venster;
    // Stands in for the user of the window the fill-in window shows modally.
    std::function<int(QDialog&)> toner;

private:
    tmodaaltoner oudetoner_;
    QString oudemap_;
    bool eigenprofiel_ = false;
};

} // namespace

// --- Merge -------------------------------------------------------------------------------

TEST_F(DataCommands, MergeAppendsTheCopysRespondentsAndClosingAsksToSave)
{
    bewaar(enquete(), QStringLiteral("copy.poll"), 5, QStringLiteral("copy "));
    maak(enquete(), QStringLiteral("own.poll"), 3);
    // The flag on the case and the count on the data set are separate values, so both are set by
    // hand to keep them in step.
    huidigeenquete->gegevens->personen()[1].geselecteerd = 0;
    huidigeenquete->gegevens->nietgeselecteerd = 1;
    Ttoonenqueteform& f = open();
    bool getoond = false;
    toner = [&](QDialog& d) {
        auto* k = qobject_cast<Tenqkoppelform*>(&d);
        EXPECT_TRUE(k);
        if (!k)
            return mrCancel;
        getoond = true;
        EXPECT_EQ(k->windowTitle(), QStringLiteral("Merge data surveys"));
        EXPECT_FALSE(k->OKBtn->isEnabled());
        k->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(k));
        // OK was off with an empty name and must come on through typing alone, without the browse
        // button.
        QTest::keyClicks(k->inipoll, pad(QStringLiteral("copy.poll")));
        EXPECT_TRUE(k->OKBtn->isEnabled());
        k->grab().save(test::renderFolder(QStringLiteral("survey")) + QStringLiteral("/merge-surveys.png"));
        QTest::mouseClick(k->OKBtn, Qt::LeftButton);
        // The result left by the click on OK goes back to the command, just as if the dialog had
        // been run modally.
        return k->result();
    };
    QTest::mouseClick(f.BitBtn6, Qt::LeftButton);
    ASSERT_TRUE(getoond);
    EXPECT_TRUE(dialogen.shown().empty()) << dialogen.lastText().toStdString();
    // The copy's cases follow the own ones in their original order, and case 2 stays deselected.
    // Copy 4 has colour 1 + 4 % 3 = 2.
    EXPECT_EQ(waarden(*huidigeenquete->gegevens),
              (QStringList{"own 1|1|2|1", "own 2|2|3|0", "own 3|3|1|1", "copy 1|1|2|1", "copy 2|2|3|1", "copy 3|3|1|1",
                           "copy 4|4|2|1", "copy 5|5|3|1"}));
    EXPECT_EQ(huidigeenquete->gegevens->nietgeselecteerd, 1) << "the merged cases are all selected";
    EXPECT_TRUE(huidigeenquete->gewijzigd);
    EXPECT_EQ(f.Label2->text(), QStringLiteral("The survey is completed by 8 persons"));
    EXPECT_TRUE(f.BitBtn4->isEnabled());

    // The answer is queued before closing, since close() asks at once. Cancel must keep the window
    // open and the merged cases with it.
    dialogen.answer(mrCancel);
    f.close();
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), QStringLiteral("Surveys has been made\rSave results? "));
    EXPECT_TRUE(f.isVisible());
}

TEST_F(DataCommands, MergeIsOfferedOnlyForACopyOfTheSameLayout)
{
    maak(enquete(), QStringLiteral("own.poll"), 3);
    // The same variables and the same number of colours, only in other words: this is the one
    // candidate in the table that may be merged.
    bewaar(enquete(QStringLiteral("age"), {QStringLiteral("rood"), QStringLiteral("groen"), QStringLiteral("blauw")}),
           QStringLiteral("texts.poll"), 2, QStringLiteral("t"));
    // One variable has another name, though the types and their order are the same.
    bewaar(enquete(QStringLiteral("years")), QStringLiteral("renamed.poll"), 2, QStringLiteral("r"));
    // A fourth colour makes the list longer, while the names of the variables still match.
    bewaar(enquete(QStringLiteral("age"), {QStringLiteral("red"), QStringLiteral("green"), QStringLiteral("blue"),
                                           QStringLiteral("pink")}),
           QStringLiteral("added.poll"), 2, QStringLiteral("a"));
    {
        // This survey is saved without maakenquete, so it has a question on its page but was not
        // made into one that takes answers.
        auto zonder = test::legeenquete(false);
        test::voegpaginatoe(*zonder, QStringLiteral("You"), test::paginabouwer().edit(QStringLiteral("2_name%1%1")));
        ASSERT_TRUE(zonder->bewaar(pad(QStringLiteral("noanswers.poll"))));
    }
    {
        QFile f(pad(QStringLiteral("damaged.poll")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is no survey file at all");
    }
    struct Geval {
        const char* bestand;
        bool ok;
    };
    // Different label texts are accepted; another variable name or an extra label is not. The last
    // name is of a file that this test does not create.
    const Geval tabel[] = {
        {"texts.poll", true},     {"renamed.poll", false}, {"added.poll", false},
        {"noanswers.poll", false}, {"damaged.poll", false}, {"missing.poll", false},
    };
    for (const Geval& g : tabel) {
        SCOPED_TRACE(g.bestand);
        // The dialog is not shown: setting the text must be enough to have the file examined and
        // OK switched. A new dialog for each row keeps the rows independent.
        Tenqkoppelform k;
        k.inipoll->setText(pad(QString::fromUtf8(g.bestand)));
        EXPECT_EQ(k.OKBtn->isEnabled(), g.ok);
        EXPECT_TRUE(dialogen.shown().empty()) << "no message: " << dialogen.lastText().toStdString();
        // An emptied name disables OK again.
        k.inipoll->clear();
        EXPECT_FALSE(k.OKBtn->isEnabled());
    }
    // Looking at candidates, the suitable one included, must not touch the current survey.
    EXPECT_EQ(gevallen(), 3);
    EXPECT_FALSE(huidigeenquete->gewijzigd);
}

TEST_F(DataCommands, MergeBrowsesThroughTheFileDialogAndCancelChangesNothing)
{
    bewaar(enquete(), QStringLiteral("copy.poll"), 2, QStringLiteral("copy "));
    maak(enquete(), QStringLiteral("own.poll"), 3);
    Tenqkoppelform k;
    // The choice is queued first because the click opens the file dialog straight away.
    bestanden.choose(pad(QStringLiteral("copy.poll")));
    QTest::mouseClick(k.inipollKnop, Qt::LeftButton);
    ASSERT_EQ(bestanden.asked().size(), 1u);
    EXPECT_EQ(bestanden.asked()[0].soort, tbestandsdialoog::openen);
    EXPECT_EQ(bestanden.asked()[0].filter, QStringLiteral("*.poll|*.poll"));
    EXPECT_EQ(k.inipoll->text(), pad(QStringLiteral("copy.poll")));
    EXPECT_TRUE(k.OKBtn->isEnabled());
    // Cancelled after a suitable file was chosen, with OK already on, so the other survey has been
    // read but must not be merged.
    QTest::mouseClick(k.CancelBtn, Qt::LeftButton);
    EXPECT_EQ(k.result(), QDialog::Rejected);
    EXPECT_FALSE(k.koppelenquete) << "the other survey is freed when the dialog closes";
    EXPECT_EQ(gevallen(), 3);
    EXPECT_FALSE(huidigeenquete->gewijzigd);
}

// --- View data ---------------------------------------------------------------------------

TEST_F(DataCommands, ViewDataShowsTheAnswersInSurveyDataModeAndPutsEverythingBack)
{
    maak(enquete(), QStringLiteral("own.poll"), 3);
    // Stands for a data set that was already current before the survey's answers are viewed; the
    // window has to give exactly this object back.
    huidigesetup = std::make_unique<tsetup>();
    const tsetup* vorige = huidigesetup.get();
    // Kept as an address to compare with. The data set changes hands while the window is open, and
    // the same object must turn up on both sides.
    const tsetup* antwoorden = huidigeenquete->gegevens.get();
    const QStringList voor = waarden(*antwoorden);
    Ttoonenqueteform& f = open();
    bool getoond = false;
    toner = [&](QDialog& d) {
        auto* p = qobject_cast<Tppnform*>(&d);
        EXPECT_TRUE(p);
        if (!p)
            return mrCancel;
        getoond = true;
        // The window works on the answers themselves and not on a copy.
        EXPECT_EQ(huidigesetup.get(), antwoorden);
        EXPECT_TRUE(p->enquetedata);
        EXPECT_FALSE(p->sluiten);
        // Laid out again (as after a change of a variable), the hidden commands stay hidden.
        p->prepareform();
        const char* const teverbergen[] = {
            "BitBtn6", "BitBtn7", "Nieuwbestand1", "Openenbestand1", "ImportExcelbestand1", "Variabelen1",
            "Omrekenen1", "Hercoderen1", "Hercoderen2", "Koppelen1", "Importeren1", "aggregatie1",
            "Datumvariabele1", "Multipunt1", "Datatransformatie1", "Exporteren1", "Uitvoer3", "Verwijderenrecords1",
            "Verwijderennietgeselecteerderecords1", "Steekproeftrekken1", "Steekproeventrekken1", "Tijdreeks1",
            "Lorentzkromme1", "oevoegenrecords1", "Sluiten1"};
        // Unknown names are skipped in the loop, so a misspelt or dropped command would pass
        // unseen; the count after the loop catches that.
        int verborgen = 0;
        for (const char* n : teverbergen) {
            const QString naam = QString::fromLatin1(n);
            SCOPED_TRACE(naam.toStdString());
            const tcommando* c = zoekcommando(naam.toLatin1().constData());
            if (!c)
                continue;
            // A command is found either as a tool button or as an action. The window is not shown
            // yet, and isVisible() is false for every child of a hidden window, so the button is
            // asked isHidden(), which tells whether it was hidden itself.
            if (QToolButton* b = p->knop(naam)) {
                EXPECT_TRUE(b->isHidden());
            } else {
                QAction* a = p->actie(naam);
                EXPECT_TRUE(a && !a->isVisible());
            }
            ++verborgen;
        }
        EXPECT_EQ(verborgen, 25) << "every name";
        // Saving must stay possible, both from the menu and from the button.
        EXPECT_TRUE(p->actie(QStringLiteral("Opslaanbestand1"))->isVisible());
        EXPECT_FALSE(p->knop(QStringLiteral("BitBtn8"))->isHidden());
        p->setWindowState(Qt::WindowNoState);
        p->resize(900, 420);
        p->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(p));
        p->grab().save(test::renderFolder(QStringLiteral("survey")) + QStringLiteral("/survey-data-window.png"));
        p->hide();
        // No button was pressed; putting everything back must not depend on the result of the
        // window.
        return mrNone;
    };
    QTest::mouseClick(f.nieuwButton, Qt::LeftButton);
    ASSERT_TRUE(getoond);
    EXPECT_EQ(huidigesetup.get(), vorige);
    EXPECT_EQ(huidigeenquete->gegevens.get(), antwoorden) << "no edits: the data set itself comes back";
    EXPECT_EQ(waarden(*huidigeenquete->gegevens), voor);
    EXPECT_FALSE(huidigeenquete->gewijzigd);
    EXPECT_TRUE(dialogen.shown().empty()) << dialogen.lastText().toStdString();
}

// The answers of a survey are named after it in the data window and its views; a name of
// their own (saved as a data file) wins, and neither is changed by looking.
TEST_F(DataCommands, ViewDataNamesTheAnswersAfterTheirSurvey)
{
    // eigen is the file name of the data set itself, empty as long as it was not saved as a data
    // file; verwacht is the title the window must then show.
    struct Geval {
        const char* wat;
        QString eigen;
        QString verwacht;
    };
    const Geval tabel[] = {
        {"never saved as data", QString(), QStringLiteral("Data analysis | File own.poll | Records: 3")},
        {"saved as a data file", QStringLiteral("class.KWS"), QStringLiteral("Data analysis | File class.KWS | Records: 3")},
    };
    for (const Geval& g : tabel) {
        SCOPED_TRACE(g.wat);
        maak(enquete(), QStringLiteral("own.poll"), 3);
        huidigeenquete->gegevens->bestandsnaam = g.eigen;
        Ttoonenqueteform& f = open();
        QString titel, bijdata;
        // Title and caption are taken while the window is open, because the name must be back to
        // its old value afterwards. If no window came, titel stays empty and the comparison fails.
        toner = [&](QDialog& d) {
            titel = d.windowTitle();
            bijdata = huidigesetup->geefcaption();
            return mrCancel;
        };
        QTest::mouseClick(f.nieuwButton, Qt::LeftButton);
        EXPECT_EQ(titel, g.verwacht);
        EXPECT_FALSE(bijdata.contains(QStringLiteral("<New>"))) << "the views' captions";
        EXPECT_EQ(huidigeenquete->gegevens->bestandsnaam, g.eigen);
        // open() builds a new form before it drops the old one, so the old window is closed here,
        // before the next round replaces the survey under it.
        venster.reset();
    }
}

TEST_F(DataCommands, ViewDataRefusesAChangedStructureAndRestoresTheAnswers)
{
    struct Geval {
        const char* wat;
        std::function<void(Tppnform&)> doe;
    };
    // The three cases raise the number of variables, lower it, and leave it the same with another
    // type. Comparing counts alone would miss the last one.
    const Geval tabel[] = {
        {"a variable appended",
         [](Tppnform& p) {
             // Changed behind the window's back: it must not paint its old columns meanwhile.
             p.bezigmetladen = true;
             auto v = std::make_unique<tvariabele>();
             v->naam = QStringLiteral("extra");
             v->soort = soortNumber;
             huidigesetup->wijzigvariabele(nullptr, std::move(v), -2);
         }},
        {"a variable deleted",
         [](Tppnform& p) {
             p.bezigmetladen = true;
             huidigesetup->verwijdervariabele(huidigesetup->variabelen()[1]);
         }},
        {"a type changed",
         [](Tppnform& p) {
             p.bezigmetladen = true;
             tvariabele& oud = huidigesetup->variabelen()[1];
             // Name and position stay as they were and only the type goes from Integer to Number,
             // so nothing but the type can give the change away.
             auto nieuw = tvariabele::createcopy(oud);
             nieuw->soort = soortNumber;
             huidigesetup->wijzigvariabele(&oud, std::move(nieuw), 0);
         }},
    };
    for (const Geval& g : tabel) {
        SCOPED_TRACE(g.wat);
        maak(enquete(), QStringLiteral("own.poll"), 3);
        // A current data set of its own for each round, to see that it returns after a refusal as
        // well.
        huidigesetup = std::make_unique<tsetup>();
        const tsetup* vorige = huidigesetup.get();
        const QStringList voor = waarden(*huidigeenquete->gegevens);
        Ttoonenqueteform& f = open();
        toner = [&](QDialog& d) {
            auto* p = qobject_cast<Tppnform*>(&d);
            if (p)
                g.doe(*p);
            return mrNone;
        };
        // The messages of earlier rounds are still in the list, so only those from this position
        // on are counted.
        const size_t eerder = dialogen.shown().size();
        QTest::mouseClick(f.nieuwButton, Qt::LeftButton);
        const QString waarschuwing = QStringLiteral("Setup of the survey has changed\r\nThe changes will be refused.");
        ASSERT_GT(dialogen.shown().size(), eerder);
        // Other messages may come before it, but the refusal must be given once and be the last
        // thing the user sees.
        EXPECT_EQ(std::count_if(dialogen.shown().begin() + qsizetype(eerder), dialogen.shown().end(),
                                [&](const tmelding& m) { return m.tekst == waarschuwing; }),
                  1);
        EXPECT_EQ(dialogen.lastText(), waarschuwing);
        EXPECT_EQ(dialogen.shown().back().soort, mtWarning);
        EXPECT_EQ(huidigesetup.get(), vorige);
        // The count shows that the appended or deleted variable is undone, the type that the
        // changed one is, and the rows that no values were lost.
        ASSERT_EQ(huidigeenquete->gegevens->variabelen().Count(), 3);
        EXPECT_EQ(huidigeenquete->gegevens->variabelen()[1].soort, soortInteger);
        EXPECT_EQ(waarden(*huidigeenquete->gegevens), voor);
        EXPECT_FALSE(huidigeenquete->gewijzigd);
        venster.reset();
    }
}

// The survey's variables are its questions: the column menu's "Edit" and "Delete" are off while
// the answers are shown, so nothing leads to the refusal at close and the value edits stay.
TEST_F(DataCommands, TheColumnMenuCannotEditOrDeleteASurveysVariable)
{
    maak(enquete(), QStringLiteral("own.poll"), 3);
    Ttoonenqueteform& f = open();
    toner = [&](QDialog& d) -> int {
        auto* p = qobject_cast<Tppnform*>(&d);
        if (!p)
            return mrCancel;
        // One allowed edit is made first, the deletion of the second respondent, so that closing
        // has a real change to keep.
        p->recordrij = 2;
        p->actie(QStringLiteral("Verwijderrecord1"))->trigger();
        for (const char* naam : {"Wijzigen1", "Verwijderkenmerk1"}) {
            SCOPED_TRACE(naam);
            QAction* a = p->actie(QString::fromLatin1(naam));
            if (!a) {
                ADD_FAILURE() << "no action";
                continue;
            }
            EXPECT_FALSE(a->isEnabled());
            // Points the column menu at the age column, as if it had been opened there; without a
            // column the commands would have nothing to work on and the test would prove little.
            p->kolomvar = &huidigesetup->variabelen()[1];
            // A Yes is ready in case a command asks for confirmation after all, so that a deletion
            // would go through and show up in the count.
            dialogen.answer(mrYes);
            a->trigger();
            EXPECT_EQ(huidigesetup->variabelen().Count(), 3);
        }
        // Laid out again, as after any change, they stay off.
        p->prepareform();
        EXPECT_FALSE(p->actie(QStringLiteral("Wijzigen1"))->isEnabled());
        EXPECT_FALSE(p->actie(QStringLiteral("Verwijderkenmerk1"))->isEnabled());
        return mrNone;
    };
    QTest::mouseClick(f.nieuwButton, Qt::LeftButton);
    // Other messages are allowed here; only the refusal may not appear.
    for (const tmelding& m : dialogen.shown())
        EXPECT_FALSE(m.tekst.startsWith(QStringLiteral("Setup of the survey has changed"))) << m.tekst.toStdString();
    EXPECT_EQ(waarden(*huidigeenquete->gegevens), (QStringList{"own 1|1|2|1", "own 3|3|1|1"}));
    EXPECT_TRUE(huidigeenquete->gewijzigd);

    // Outside the survey the same window offers both.
    huidigesetup = kopieviastroom(*huidigeenquete->gegevens);
    Tppnform gewoon;
    gewoon.prepareform();
    EXPECT_TRUE(gewoon.actie(QStringLiteral("Wijzigen1"))->isEnabled());
    EXPECT_TRUE(gewoon.actie(QStringLiteral("Verwijderkenmerk1"))->isEnabled());
}

TEST_F(DataCommands, ARecordDeletedInTheDataWindowStaysAndMarksTheSurveyChanged)
{
    maak(enquete(), QStringLiteral("own.poll"), 3);
    Ttoonenqueteform& f = open();
    toner = [&](QDialog& d) {
        if (auto* p = qobject_cast<Tppnform*>(&d)) {
            // Row 2 is the second respondent, as the missing "own 2" in the result shows.
            p->recordrij = 2;
            p->actie(QStringLiteral("Verwijderrecord1"))->trigger();
        }
        return mrNone;
    };
    QTest::mouseClick(f.nieuwButton, Qt::LeftButton);
    EXPECT_TRUE(dialogen.shown().empty()) << dialogen.lastText().toStdString();
    EXPECT_EQ(waarden(*huidigeenquete->gegevens), (QStringList{"own 1|1|2|1", "own 3|3|1|1"}));
    EXPECT_TRUE(huidigeenquete->gewijzigd) << "else closing would not ask and the edit would be lost";
    EXPECT_EQ(f.Label2->text(), QStringLiteral("The survey is completed by 2 persons"));
}

// A copy saved from the data window's own "Save" or "Save file" is not the survey file: the
// survey stays marked changed, so its Save is offered and closing asks.
TEST_F(DataCommands, AnEditSavedFromTheDataWindowStillMarksTheSurveyChanged)
{
    // The menu command and the tool button both save, and each has to leave the survey marked
    // changed.
    const char* const opslaan[] = {"Opslaanbestand1", "BitBtn8"};
    for (const char* naam : opslaan) {
        SCOPED_TRACE(naam);
        maak(enquete(), QStringLiteral("own.poll"), 3);
        Ttoonenqueteform& f = open();
        // Without this the check on gewijzigd at the end would say nothing about the edit.
        ASSERT_FALSE(huidigeenquete->gewijzigd);
        const QString kopie = pad(QStringLiteral("copy.kws"));
        toner = [&](QDialog& d) {
            if (auto* p = qobject_cast<Tppnform*>(&d)) {
                p->recordrij = 2;
                p->actie(QStringLiteral("Verwijderrecord1"))->trigger();
                // Queued after the deletion and before the command, so the copy holds the edited
                // cases.
                bestanden.choose(kopie);
                const QString opdracht = QString::fromLatin1(naam);
                // knop gives null for a command that is only in the menu; that one is triggered as
                // an action.
                if (QToolButton* b = p->knop(opdracht))
                    b->click();
                else
                    p->actie(opdracht)->trigger();
            }
            return mrNone;
        };
        QTest::mouseClick(f.nieuwButton, Qt::LeftButton);
        // Proves that the save really took place, otherwise the survey would be marked changed for
        // the trivial reason that nothing was saved.
        ASSERT_TRUE(QFile::exists(kopie)) << "saved from the data window";
        EXPECT_EQ(waarden(*tsetup::leesbestand(kopie)), (QStringList{"own 1|1|2|1", "own 3|3|1|1"}));
        EXPECT_EQ(waarden(*huidigeenquete->gegevens), (QStringList{"own 1|1|2|1", "own 3|3|1|1"}));
        EXPECT_TRUE(huidigeenquete->gewijzigd) << "else the survey's Save stays off and closing does not ask";
        EXPECT_TRUE(f.BitBtn4->isEnabled());
        // The second round uses the same name; a copy left behind would satisfy the existence
        // check without a save.
        QFile::remove(kopie);
        venster.reset();
    }
}

// --- Data file and Excel -----------------------------------------------------------------

TEST_F(DataCommands, SaveDataForQuorvelWritesTheDataFileInTheUsersFolder)
{
    maak(enquete(), QStringLiteral("own.poll"), 3);
    Ttoonenqueteform& f = open();
    const QString naam = pad(QStringLiteral("answers.kws"));
    bestanden.choose(naam);
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    ASSERT_EQ(bestanden.asked().size(), 1u);
    EXPECT_EQ(bestanden.asked()[0].soort, tbestandsdialoog::bewaren);
    // The answers have no file of their own yet, so the dialog starts in the files folder.
    EXPECT_EQ(bestanden.asked()[0].begin, bestandenmap);
    EXPECT_EQ(bestanden.asked()[0].standaardextensie, QStringLiteral("kws"));
    EXPECT_EQ(dialogen.lastText(), QStringLiteral("The file  ") + naam + QStringLiteral(" is saved on disk"));
    EXPECT_EQ(huidigeenquete->gegevens->volledigpad, naam);
    // Read back from disk and compared by value, so the file is known to hold the answers and not
    // just to exist.
    auto terug = tsetup::leesbestand(naam);
    EXPECT_EQ(waarden(*terug), waarden(*huidigeenquete->gegevens));

    // The next save starts at the name just chosen; a folder that is missing fails and is told.
    const QString fout = pad(QStringLiteral("missing/answers.kws"));
    bestanden.choose(fout);
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    ASSERT_EQ(bestanden.asked().size(), 2u);
    EXPECT_EQ(bestanden.asked()[1].begin, naam);
    EXPECT_EQ(dialogen.shown().back().soort, mtError);
    EXPECT_TRUE(dialogen.lastText().contains(fout)) << dialogen.lastText().toStdString();
    EXPECT_EQ(huidigeenquete->gegevens->volledigpad, naam) << "the data set stays as it was";

    // After Cancel there must be neither a success message nor an error, so the number of messages
    // stays the same.
    const size_t meldingen = dialogen.shown().size();
    bestanden.cancel();
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(dialogen.shown().size(), meldingen);
}

TEST_F(DataCommands, SaveDataInExcelSendsEveryRespondent)
{
    maak(enquete(), QStringLiteral("own.poll"), 2);
    // The Excel command sends its output through this global form, so it has to exist before the
    // click. The opener is replaced so that the finished workbook is not opened in another
    // program.
    woordform = std::make_unique<TwoordForm>();
    woordform->opener = [](const QString&) { return true; };
    woordform->vulsheetinterval = 1000000;
    Ttoonenqueteform& f = open();
    QTest::mouseClick(f.BitBtn5, Qt::LeftButton);
    int kolommen = 0;
    QStringList cellen;
    TwoordForm::openexcelfile(woordform->uitvoer()->workbookPath(), kolommen, cellen);
    EXPECT_EQ(kolommen, 3);
    // Three columns of one header and two respondents make nine cells. They come column by column,
    // so the first three are the header "name" and both names.
    ASSERT_EQ(cellen.size(), 3 * 3);
    EXPECT_EQ(cellen.mid(0, 3), (QStringList{"name", "own 1", "own 2"}));
    // TearDown does not reset these two globals, so the test does it itself.
    woordform.reset();
    rekenblad = nullptr;
}

// --- Text file ---------------------------------------------------------------------------

namespace {

// Every type, a missing Number, Integer and Label, a Text with a tab, characters beyond ASCII.
std::unique_ptr<tsetup> elksoortantwoord()
{
    // The caller becomes owner of the set. Each type of variable occurs once, apart from the two
    // texts, so one exported file covers every kind of column.
    auto set = std::make_unique<tsetup>();
    tvariabele& naam = test::voegvariabeletoe(*set, QStringLiteral("name"), soortText);
    tvariabele& lengte = test::voegvariabeletoe(*set, QStringLiteral("length"), soortNumber, 2);
    tvariabele& leeftijd = test::voegvariabeletoe(*set, QStringLiteral("age"), soortInteger, 0);
    tvariabele& kleur = test::voegvariabeletoe(*set, QStringLiteral("colour"), soortLabel, 0);
    // Starts from an empty list, so the labels are exactly these three, numbered from 1.
    kleur.indeling().labels.Clear();
    kleur.indeling().labels.voegtoe(1, QStringLiteral("red"));
    kleur.indeling().labels.voegtoe(2, QStringLiteral("green"));
    kleur.indeling().labels.voegtoe(3, QStringLiteral("blue"));
    // As the data window may leave it: the text export still writes the label.
    kleur.toonlabels = 0;
    tvariabele& sport = test::voegvariabeletoe(*set, QStringLiteral("sports"), soortMultiple, 0);
    // Options are keyed by letter: the answer "AC" below stands for tennis and golf, and an empty
    // string for no option at all.
    sport.indeling().opties.voegtoe(QChar('A'), QStringLiteral("tennis"));
    sport.indeling().opties.voegtoe(QChar('B'), QStringLiteral("judo"));
    sport.indeling().opties.voegtoe(QChar('C'), QStringLiteral("golf"));
    tvariabele& opmerking = test::voegvariabeletoe(*set, QStringLiteral("remark"), soortMemo);
    struct Rij {
        const char* naam;
        long double lengte;
        std::int32_t leeftijd, kleur;
        const char* sport;
        const char* opmerking;
    };
    // The second row has a tab inside its name, which matters because the export separates columns
    // with tabs, and missing values for the number, the integer and the label. The third has an
    // empty name.
    const Rij rijen[] = {
        {"Zo\u00eb", 1.75L, 14, 3, "AC", "likes maths"},
        {"a\tb", ontbrekendreeel, ontbrekendint, ontbrekendint, "", ""},
        {"", 1.6L, 15, 1, "B", "\u20ac 5"},
    };
    for (const Rij& r : rijen) {
        tpersoon& p = set->nieuwpersoon();
        test::zettekst(*set, naam, p, QString::fromUtf8(r.naam));
        test::zetreeel(*set, lengte, p, r.lengte);
        test::zetgeheel(*set, leeftijd, p, r.leeftijd);
        test::zetgeheel(*set, kleur, p, r.kleur);
        tset s;
        tekstnaarset(QString::fromUtf8(r.sport), s);
        test::zetset(*set, sport, p, s);
        test::zettekst(*set, opmerking, p, QString::fromUtf8(r.opmerking));
    }
    // One deselected case, so the expected file also settles how selection affects the export.
    set->personen()[1].geselecteerd = 0;
    // The export derives its suggested name from this one: "answers.kws" becomes "answers.txt".
    set->bestandsnaam = QStringLiteral("answers.kws");
    return set;
}

// A file that cannot be opened gives the same empty result as a file without contents.
QByteArray inhoud(const QString& naam)
{
    QFile f(naam);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(DataCommands, TheTextFileHoldsTheHeaderAndOneLinePerCase)
{
    // The survey is put together in memory without being saved, and its data set is replaced
    // before the window opens on it.
    huidigeenquete = test::legeenquete(false);
    huidigeenquete->gegevens = elksoortantwoord();
    Ttoonenqueteform& f = open();
    // This dialog is shared, so the command may use its own title for the question only; the
    // earlier title set here must be there again afterwards.
    tgedeeldedialoog& d = gedeeldedialogen().txtSaveDialog;
    d.Title = QStringLiteral("Earlier title");
    d.InitialDir = map.path();
    const QString naam = pad(QStringLiteral("answers.txt"));
    bestanden.choose(naam);
    QTest::mouseClick(f.BitBtn3, Qt::LeftButton);
    ASSERT_EQ(bestanden.asked().size(), 1u);
    const tbestandsvraag& v = bestanden.asked()[0];
    EXPECT_EQ(v.titel, QStringLiteral("File store as ASCII"));
    EXPECT_EQ(v.begin, naam) << "the shown name with txt for its last three characters";
    EXPECT_EQ(v.standaardextensie, QStringLiteral("txt"));
    EXPECT_TRUE(v.overschrijfvraag);
    EXPECT_EQ(d.Title, QStringLiteral("Earlier title"));
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.lastText(), QStringLiteral("The file is written to disk, separated by tabs"));
    EXPECT_EQ(dialogen.shown()[0].soort, mtInformation);
    // Compared byte for byte, so encoding, line ends, tabs and the notation of missing values are
    // all fixed by the fixture.
    EXPECT_EQ(inhoud(naam), inhoud(test::fixture(QStringLiteral("survey-answers.txt"))));
}

TEST_F(DataCommands, ACancelledOrFailedTextFileKeepsWhatWasThere)
{
    huidigeenquete = test::legeenquete(false);
    huidigeenquete->gegevens = elksoortantwoord();
    // Replacing the last three characters of a two-letter name uses it up entirely, so only "txt"
    // is left as suggestion.
    huidigeenquete->gegevens->bestandsnaam = QStringLiteral("ab");
    Ttoonenqueteform& f = open();
    tgedeeldedialoog& d = gedeeldedialogen().txtSaveDialog;
    d.Title.clear();
    d.InitialDir = map.path();

    bestanden.cancel();
    QTest::mouseClick(f.BitBtn3, Qt::LeftButton);
    ASSERT_EQ(bestanden.asked().size(), 1u);
    EXPECT_EQ(bestanden.asked()[0].begin, pad(QStringLiteral("txt"))) << "a name shorter than three characters";
    EXPECT_TRUE(d.Title.isEmpty()) << "the title is put back after Cancel too";
    EXPECT_TRUE(dialogen.shown().empty());
    EXPECT_TRUE(QDir(map.path()).entryList({QStringLiteral("*.txt")}).isEmpty());

    // A file too large for the process's file-size limit: the write fails after the file was
    // begun, and the earlier file of that name must survive it.
    const QString naam = pad(QStringLiteral("old.txt"));
    {
        QFile oud(naam);
        ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
        oud.write("old");
    }
    // Writing past the limit raises this signal, which by default ends the process. Ignored, it
    // turns into an ordinary write error that the command can report.
    auto* oudsignaal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit oudlimiet{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &oudlimiet), 0);
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    rlimit klein = oudlimiet;
    // The six variable names in the header together take 31 characters, so the write runs into 16
    // bytes before the first case.
    klein.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &klein), 0);
    bestanden.choose(naam);
    QTest::mouseClick(f.BitBtn3, Qt::LeftButton);
    // Put back before the checks, because the limit holds for every file the process writes, the
    // test's own output included.
    setrlimit(RLIMIT_FSIZE, &oudlimiet);
    std::signal(SIGXFSZ, oudsignaal);
    ASSERT_EQ(dialogen.shown().size(), 1u);
    EXPECT_EQ(dialogen.shown()[0].soort, mtError);
    EXPECT_TRUE(dialogen.lastText().contains(naam)) << dialogen.lastText().toStdString();
    EXPECT_EQ(inhoud(naam), QByteArray("old"));
    // Any temporary or half-written file beside the old one would show up in this list.
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.txt")}) << "no leftovers";
}

// --- Delete data -------------------------------------------------------------------------

TEST_F(DataCommands, DeleteDataOnYesEmptiesTheCasesAndRefreshesTheStartPage)
{
    // n is the number of cases at the start and over the number left; gewijzigd also predicts
    // whether the survey's Save is on.
    struct Geval {
        const char* wat;
        int n;
        int antwoord;
        int over;
        bool gewijzigd;
    };
    // Yes on a survey without cases removes nothing, so it must not mark the survey changed.
    const Geval tabel[] = {
        {"Yes with cases", 3, mrYes, 0, true},
        {"No", 3, mrNo, 3, false},
        {"Cancel", 3, mrCancel, 3, false},
        {"Yes without cases", 0, mrYes, 0, false},
    };
    for (const Geval& g : tabel) {
        SCOPED_TRACE(g.wat);
        maak(enquete(), QStringLiteral("own.poll"), g.n);
        Ttoonenqueteform& f = open();
        // Emptied so that the text checked below must have been written by the command, also after
        // No and Cancel.
        f.Label2->clear();
        dialogen.answer(g.antwoord);
        const size_t eerder = dialogen.shown().size();
        QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
        ASSERT_EQ(dialogen.shown().size(), eerder + 1);
        const tmelding& m = dialogen.shown().back();
        EXPECT_EQ(m.tekst, QStringLiteral("All Data of the survey will be deleted. Proceed ?"));
        EXPECT_EQ(m.soort, mtWarning);
        EXPECT_EQ(m.knoppen, mbYesNoCancel);
        EXPECT_EQ(gevallen(), g.over);
        EXPECT_EQ(huidigeenquete->gewijzigd, g.gewijzigd);
        EXPECT_EQ(f.BitBtn4->isEnabled(), g.gewijzigd);
        // With no cases left there is nothing to view, so the button for the data window goes off.
        EXPECT_EQ(f.nieuwButton->isEnabled(), g.over > 0);
        // The wording differs too: zero cases after this command read "now completed by 0 people",
        // while a refused deletion shows the usual line with 3 persons.
        EXPECT_EQ(f.Label2->text(), g.over == 0 ? QStringLiteral("The survey is now completed by 0 people")
                                                : QStringLiteral("The survey is completed by 3 persons"));
        venster.reset();
    }
}
