// The formula list, the recode window and the text-variable dialog, each opened from the data
// window and worked through as a user would.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "core/bestandsdialogen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "datawindow/datavenster.h"
#include "datawindow/gui/datumformuleform.h"
#include "datawindow/gui/formuleform.h"
#include "datawindow/gui/formulevensters.h"
#include "datawindow/gui/hercodeform.h"
#include "datawindow/gui/lijstvensters.h"
#include "datawindow/formulelijst.h"
#include "datawindow/gui/lijstformulesform.h"
#include "datawindow/gui/ontwerpvarform.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/selsplitsform.h"
#include "output/gui/printselform.h"
#include "shell/gui/mainform.h"
#include "shell/startglobals.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Short name for the missing real value. The helper waarden also turns missing integers into it,
// so expected lists can use M for either kind of variable.
constexpr long double M = ontbrekendreeel;
using V = std::vector<long double>;

// The data window's fixture: weight 61.5, missing, 48, 70.25 with records 2 and 4 not selected;
// class 1, 2, missing, 3; names Ann, Bob, "", Dirk.
class ListWindows : public test::StartTest {
protected:
    // Puts the data set and the helper windows in place before the data window opens on them. The
    // set, the formula lines and the helper windows are globals, so each test starts by renewing
    // them.
    void SetUp() override
    {
        test::StartTest::SetUp();
        huidigesetup = test::datavensterset();
        // The number of unselected records is kept apart from the records, so it is set here to
        // match records 2 and 4.
        huidigesetup->nietgeselecteerd = 2;
        // The lines outlive the windows that edit them; without this a list kept by an earlier
        // test would be checked when the window opens.
        formuleregels.clear();
        eigenaar = std::make_unique<QWidget>();
        maakformuleform(eigenaar.get());
        maakselsplitsform(eigenaar.get());
        maakhercodeform(eigenaar.get());
        venster = std::make_unique<Tppnform>();
        venster->prepareform();
        venster->show();
    }
    // The data window goes first, then eigenaar, and the base class cleans up last.
    void TearDown() override
    {
        venster.reset();
        eigenaar.reset();
        formuleregels.clear();
        test::StartTest::TearDown();
    }
    // Runs f on the modal window of type W once it shows; gezien tells it did.
    template <class W> void opmodaal(std::function<void(W&)> f, bool* gezienvlag = nullptr)
    {
        // A dialog opened from within another gets a flag of its own, so that gezien keeps
        // speaking for the outer window.
        bool* vlag = gezienvlag ? gezienvlag : &gezien;
        *vlag = false;
        // The zero timer fires in the event loop that the modal window runs, so this must be
        // called before the action that opens the window. The trigger then blocks until f is done
        // and the window is closed. The flag is held by address and has to live until the timer
        // has fired.
        QTimer::singleShot(0, [vlag, f] {
            auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
            // A failed ASSERT leaves only this lambda, not the test. The flag then stays false,
            // which is why the tests assert it after the trigger.
            ASSERT_NE(w, nullptr);
            *vlag = true;
            f(*w);
            // If f returned without closing the window, for example through a failed ASSERT,
            // rejecting it lets the trigger return instead of hanging the run.
            if (w->isVisible())
                w->reject();
        });
    }
    tvariabele& var(const char* naam)
    {
        const int i = huidigesetup->variabelen().zoeknaam(QString::fromLatin1(naam));
        EXPECT_GE(i, 0) << naam;
        return huidigesetup->variabelen()[i];
    }
    // Gives one number per record in the order of the set, unselected records included. Integers
    // are widened and a missing one becomes M, so class reads as 1, 2, M, 3.
    V waarden(const char* naam)
    {
        V uit;
        tgegrecord w;
        tvariabele& v = var(naam);
        for (const tpersoon& p : huidigesetup->personen()) {
            huidigesetup->geefwaarde(v, &p, w);
            uit.push_back(v.soort == soortNumber ? w.reeelwaarde
                          : w.intwaarde == ontbrekendint ? M
                                                         : static_cast<long double>(w.intwaarde));
        }
        return uit;
    }
    static void kies(QComboBox& c, const QString& tekst)
    {
        c.setCurrentIndex(c.findText(tekst));
        // Qt emits activated only for a choice by the user, not for setCurrentIndex. It is sent by
        // hand, so that handlers connected to it run as they would after a real pick.
        emit c.activated(c.currentIndex());
    }
    static void bewaarbeeld(QWidget& w, const char* naam)
    {
        // Fits the window to its contents before the picture is taken. A picture that cannot be
        // saved fails the test and names the path.
        w.adjustSize();
        const QString pad = test::renderFolder(QStringLiteral("datawindow")) + QChar('/') + QString::fromLatin1(naam);
        EXPECT_TRUE(w.grab().save(pad)) << pad.toStdString();
    }
    // A new variable through the variable dialog, named naam.
    void nieuwevariabele(const char* naam, bool* vlag)
    {
        // Only arms the answer; the dialog opens when the caller next picks "<New variable>". The
        // name is captured as a bare pointer, so it has to outlive that dialog, as a string
        // literal does.
        opmodaal<Tontwerpvarform>(
            [naam](Tontwerpvarform& d) {
                d.Edit2->clear();
                QTest::keyClicks(d.Edit2, QString::fromLatin1(naam));
                d.OKBtn->click();
            },
            vlag);
    }

    // Parent of the formula, filter and recode windows; deleting it deletes whichever of them
    // still exist.
    std::unique_ptr<QWidget> eigenaar;
    std::unique_ptr<Tppnform> venster;
    bool gezien = false;
};

// Takes a kept list through check, edit, second check and apply, and then looks at the data, the
// counters and the grid.
TEST_F(ListWindows, FormulaListChecksOnShowAppliesAndTheDataWindowShowsIt)
{
    test::ScriptedDialogs meldingen;
    // The first line makes the variable that the second one fills, so their order matters. The
    // empty line is allowed and is kept.
    formuleregels = {"twice = CREATEVAR(2,1,'weight twice')", "[twice] = [weight]*2", "", "DELETE([weight] > 65)"};
    opmodaal<Tlijstformulesform>([](Tlijstformulesform& f) {
        EXPECT_EQ(f.windowTitle(), "List of formulas");
        EXPECT_TRUE(f.OKBtn->isEnabled()) << "the kept list is checked at once";
        // One character more disables applying until the next check.
        f.Memo1->moveCursor(QTextCursor::End);
        QTest::keyClicks(f.Memo1, QStringLiteral(" "));
        EXPECT_FALSE(f.OKBtn->isEnabled());
        f.Button2->click();
        EXPECT_TRUE(f.OKBtn->isEnabled());
        EXPECT_EQ(huidigesetup->variabelen().Count(), 6) << "a check changes nothing";
        bewaarbeeld(f, "lijstformulesform.png");
        f.OKBtn->click();
    });
    venster->actie(QStringLiteral("Formulelijst1"))->trigger();
    ASSERT_TRUE(gezien);
    EXPECT_TRUE(meldingen.shown().empty());
    ASSERT_EQ(huidigesetup->variabelen().Count(), 7);
    EXPECT_EQ(var("twice").ndecimalen, 1);
    // Only Dirk, at 70.25, is above 65. The record with a missing weight does not meet the
    // condition and stays.
    EXPECT_EQ(waarden("weight"), (V{61.5L, M, 48}));
    // Twice 61.5 is 123 and twice 48 is 96, while a missing weight gives a missing result.
    EXPECT_EQ(waarden("twice"), (V{123, M, 96}));
    // Dirk, not selected, went: one record is still not selected.
    EXPECT_EQ(huidigesetup->nietgeselecteerd, 1);
    EXPECT_EQ(huidigesetup->gewijzigd, 1);
    EXPECT_EQ(formuleregels.size(), 4);
    const auto& getoond = venster->toonvars();
    EXPECT_NE(std::find(getoond.begin(), getoond.end(), &var("twice")), getoond.end())
        << "the new variable is a column of the grid";
}

// The first line is correct and the second lacks its equals sign. The whole list is refused as
// soon as the window shows, so the valid line changes nothing either.
TEST_F(ListWindows, FormulaListRefusesABadLineByItsNumber)
{
    test::ScriptedDialogs meldingen;
    formuleregels = {"weight = 1", "class 2"};
    opmodaal<Tlijstformulesform>([](Tlijstformulesform& f) {
        EXPECT_FALSE(f.OKBtn->isEnabled());
        f.Memo1->setPlainText(QStringLiteral(""));
        f.Button2->click();
        EXPECT_FALSE(f.OKBtn->isEnabled()) << "an empty list cannot be applied";
        f.CancelBtn->click();
    });
    venster->actie(QStringLiteral("Formulelijst1"))->trigger();
    ASSERT_TRUE(gezien);
    // The single message comes from the check on opening; checking the empty list disables OK
    // without a word.
    ASSERT_EQ(meldingen.shown().size(), 1u);
    EXPECT_EQ(meldingen.shown()[0].tekst, "No = in line 2");
    EXPECT_EQ(waarden("weight"), (V{61.5L, M, 48, 70.25L}));
}

// Each case edits the same list and differs only in the way the window is closed. Closing through
// the menu is the one way that stores the edited lines.
TEST_F(ListWindows, OnlyTheMenuCloseKeepsTheEditedLines)
{
    struct Geval {
        const char* naam;
        std::function<void(Tlijstformulesform&)> sluit;
        bool bewaard;
    } gevallen[] = {
        {"menu Close", [](Tlijstformulesform& f) { f.Hoofdmenu1->trigger(); }, true},
        {"toolbar Close", [](Tlijstformulesform& f) { f.SpeedButton12->click(); }, false},
        {"Cancel", [](Tlijstformulesform& f) { f.CancelBtn->click(); }, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Set again in each round, because the first case replaces the kept lines.
        formuleregels = {"weight = 1"};
        opmodaal<Tlijstformulesform>([&g](Tlijstformulesform& f) {
            f.Memo1->setPlainText(QStringLiteral("weight = 2\nclass = 3"));
            g.sluit(f);
        });
        venster->actie(QStringLiteral("Formulelijst1"))->trigger();
        ASSERT_TRUE(gezien);
        EXPECT_EQ(formuleregels, g.bewaard ? QStringList({"weight = 2", "class = 3"}) : QStringList({"weight = 1"}));
        EXPECT_EQ(waarden("weight"), (V{61.5L, M, 48, 70.25L})) << "nothing is applied";
    }
}

QByteArray inhoud(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// Walks one window through open, save under a name, a failed save, a plain save, a failed open and
// a new list, following the text and the remembered file name at each step.
TEST_F(ListWindows, ListFilesAreWindowsLinesReadAndWrittenByteForByte)
{
    test::ScriptedDialogs meldingen;
    QTemporaryDir map;
    const QString eerste = map.filePath(QStringLiteral("list.txt"));
    const QString tweede = map.filePath(QStringLiteral("again.txt"));
    // The byte E9 is é in the Windows code page and is not valid UTF-8 on its own. Together with
    // the CR LF ends and the empty line it shows any change of encoding or line ends.
    const QByteArray bytes("weight = 1\r\n\r\nDELETE([weight] > 9) \xE9\r\n");
    {
        QFile f(eerste);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString gekozen;
    // Stands in for the file dialog and answers as if the user had agreed. It reads gekozen at the
    // moment of asking, so setting that variable picks the file for the next button.
    const tbestandsresponder oud = zetbestandsresponder([&](tbestandsvraag&, QString& naam) {
        naam = gekozen;
        return true;
    });
    opmodaal<Tlijstformulesform>([&](Tlijstformulesform& f) {
        gekozen = eerste;
        f.BitBtn7->click();
        // The last line break closes the third line and does not start an empty fourth one.
        EXPECT_EQ(f.regels(), QStringList({"weight = 1", "", QString::fromUtf8("DELETE([weight] > 9) é")}));
        EXPECT_FALSE(f.OKBtn->isEnabled());
        gekozen = tweede;
        f.bewaarAls1->trigger();
        EXPECT_EQ(inhoud(tweede), bytes);
        EXPECT_EQ(formuleform->lijstbestand, tweede);

        // A folder in the way: the file cannot be written, and list and folder stay.
        const QString bezet = map.filePath(QStringLiteral("busy.txt"));
        // A folder that bears the chosen name and is not empty can be neither opened for writing
        // nor simply replaced by a file.
        ASSERT_TRUE(QDir().mkpath(bezet + QStringLiteral("/inside")));
        gekozen = bezet;
        f.Memo1->setPlainText(QStringLiteral("class = 2"));
        f.bewaarAls1->trigger();
        EXPECT_EQ(f.regels(), QStringList({"class = 2"}));
        EXPECT_TRUE(QDir(bezet + QStringLiteral("/inside")).exists());
        EXPECT_EQ(formuleform->lijstbestand, tweede) << "the name of the last good save";
        // Save writes over the named file.
        f.BitBtn8->click();
        // The responder would still answer with busy.txt. That again.txt is written shows that
        // this button uses the remembered name.
        EXPECT_EQ(inhoud(tweede), QByteArray("class = 2\r\n"));

        // A file that cannot be read leaves the list.
        gekozen = map.filePath(QStringLiteral("missing.txt"));
        f.BitBtn7->click();
        EXPECT_EQ(f.regels(), QStringList({"class = 2"}));
        f.BitBtn6->click();
        EXPECT_TRUE(f.regels().isEmpty());
        // The new list has no file, so the old name must go too; otherwise a later save could
        // overwrite again.txt.
        EXPECT_TRUE(formuleform->lijstbestand.isEmpty());
        f.CancelBtn->click();
    });
    venster->actie(QStringLiteral("Formulelijst1"))->trigger();
    // The responder holds references to locals of this test, so the earlier one must be back
    // before they go out of scope.
    zetbestandsresponder(oud);
    ASSERT_TRUE(gezien);
    ASSERT_EQ(meldingen.shown().size(), 2u);
    EXPECT_TRUE(meldingen.shown()[0].tekst.startsWith(QStringLiteral("Cannot write file ")));
    EXPECT_TRUE(meldingen.shown()[1].tekst.startsWith(QStringLiteral("Cannot open file ")));
}

// Saves a list with Cyrillic letters and an emoji. The save goes through, with one message for the
// whole file instead of one per line.
TEST_F(ListWindows, ASavedListTellsOnceWhatTheCodePageCannotHold)
{
    test::ScriptedDialogs meldingen;
    QTemporaryDir map;
    const QString naam = map.filePath(QStringLiteral("list.txt"));
    const tbestandsresponder oud = zetbestandsresponder([&](tbestandsvraag&, QString& n) {
        n = naam;
        return true;
    });
    opmodaal<Tlijstformulesform>([&](Tlijstformulesform& f) {
        f.Memo1->setPlainText(QString::fromUtf8("# вес\nweight = 1\n# 😀 Zoë"));
        f.bewaarAls1->trigger();
        f.CancelBtn->click();
    });
    venster->actie(QStringLiteral("Formulelijst1"))->trigger();
    zetbestandsresponder(oud);
    ASSERT_TRUE(gezien);
    ASSERT_EQ(meldingen.shown().size(), 1u);
    // Two lines are affected, although four characters are lost: the count is of texts, and the
    // first of them is quoted.
    EXPECT_EQ(meldingen.lastText(),
              QString::fromUtf8("The file %1 is saved, but 2 texts held characters that the file cannot hold; they "
                                "are saved as \"?\". The first is \"# вес\".")
                  .arg(naam));
    QFile f(naam);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Each Cyrillic letter becomes one question mark. The emoji also becomes one, though it takes
    // two QChars in a QString, and ë survives because the code page has it.
    EXPECT_EQ(lijstregels(f.readAll()), QStringList({"# ???", "weight = 1", "# ? Zo\u00EB"}));
}

// Two dialogs are borrowed from within the formula list. Each has to leave a line of text there
// and not act on the data set itself.
TEST_F(ListWindows, NewVariableAndDeleteRecordsPutTheirLinesAtTheCaret)
{
    bool ontwerp = false, filter = false;
    opmodaal<Tlijstformulesform>([&](Tlijstformulesform& f) {
        f.Memo1->setPlainText(QStringLiteral("\nweight = 1"));
        // The caret stands on the empty first line, so the new line fills it and "weight = 1"
        // stays below.
        f.Memo1->moveCursor(QTextCursor::Start);
        opmodaal<Tontwerpvarform>(
            [](Tontwerpvarform& d) {
                EXPECT_TRUE(d.Button1->isHidden());
                EXPECT_TRUE(d.Button2->isHidden());
                d.Edit2->clear();
                QTest::keyClicks(d.Edit2, QStringLiteral("score"));
                d.Edit1->clear();
                QTest::keyClicks(d.Edit1, QStringLiteral("points"));
                d.OKBtn->click();
            },
            &ontwerp);
        f.Button3->click();
        EXPECT_TRUE(ontwerp);
        EXPECT_EQ(f.regels(), QStringList({"score = CREATEVAR(2,2,'points')", "weight = 1"}));
        // The same line is also put on the clipboard.
        EXPECT_EQ(QApplication::clipboard()->text(), "score = CREATEVAR(2,2,'points')");
        EXPECT_EQ(huidigesetup->variabelen().zoeknaam(QStringLiteral("score")), -1) << "the line makes it";

        f.Memo1->moveCursor(QTextCursor::End);
        // Starts a new line, so that the DELETE line does not run on behind "weight = 1".
        f.zendtext(QStringLiteral("\n"));
        opmodaal<Tselsplitsform>(
            [](Tselsplitsform& s) {
                EXPECT_EQ(s.windowTitle(), "Delete records");
                // The filter window is shared with the data window. Its button13 is hidden only
                // while it is borrowed, and the check after the dialog makes sure it is back.
                EXPECT_TRUE(s.button13->isHidden());
                s.combobox2->setText(QStringLiteral("[weight] > 65"));
                s.OKBtn->click();
            },
            &filter);
        f.BitBtn5->click();
        EXPECT_TRUE(filter);
        EXPECT_EQ(f.regels().last(), "DELETE([weight] > 65)");
        EXPECT_FALSE(selsplitsform->button13->isHidden());
        // The check accepts the list as a whole, so the two inserted lines are valid formulas as
        // they stand.
        f.Button2->click();
        EXPECT_TRUE(f.OKBtn->isEnabled());
        f.CancelBtn->click();
    });
    venster->actie(QStringLiteral("Formulelijst1"))->trigger();
    ASSERT_TRUE(gezien);
    EXPECT_EQ(huidigesetup->personen().Count(), 4) << "the borrowed filter filtered nothing";
    EXPECT_EQ(huidigesetup->nietgeselecteerd, 2);
}

TEST_F(ListWindows, PrintSendsTheListThroughTheTextOutputWindow)
{
    // The output window is a global that is made once; it is created here only if nothing has done
    // so yet.
    if (!printselform)
        printselform = new Tprintselform;
    // Set before printing, because the output window opens with this destination chosen, as the
    // itemindex check confirms.
    uitvoernaar = 2; // the clipboard
    bool uitvoer = false;
    formuleregels = {"weight = 1", "DELETE([class] = 2)"};
    opmodaal<Tlijstformulesform>([&](Tlijstformulesform& f) {
        opmodaal<Tprintselform>(
            [](Tprintselform& p) {
                EXPECT_EQ(p.itemindex(), 2);
                p.accept();
            },
            &uitvoer);
        f.BitBtn4->click();
        EXPECT_TRUE(uitvoer);
        f.CancelBtn->click();
    });
    venster->actie(QStringLiteral("Formulelijst1"))->trigger();
    ASSERT_TRUE(gezien);
    // Only the first two lines are compared; what may follow them on the clipboard is left out.
    EXPECT_EQ(QApplication::clipboard()->text().split(QChar('\n')).mid(0, 2),
              QStringList({"weight = 1", "DELETE([class] = 2)"}));
}

// Opens the recode window three times: to make rules and apply them, to find them again, and to
// find them gone after the target variable is deleted.
TEST_F(ListWindows, RecodeIntoANewVariableAndKeepTheRulesForNextTime)
{
    bool ontwerp = false;
    opmodaal<Thercodeform>([&](Thercodeform& f) {
        EXPECT_EQ(f.windowTitle(), "Recode");
        EXPECT_FALSE(f.OKBtn->isEnabled());
        kies(*f.ComboBox1, QStringLiteral("weight"));
        // Has to come before the pick below, since that pick opens the variable dialog and blocks
        // until it is answered.
        nieuwevariabele("band", &ontwerp);
        kies(*f.ComboBox2, QStringLiteral("<New variable>"));
        EXPECT_TRUE(ontwerp);
        EXPECT_EQ(f.ComboBox1->currentText(), "weight") << "the source stays chosen";
        EXPECT_EQ(f.ComboBox2->currentText(), "band");
        // Enters one rule as a user would: the comparison, the value to compare with, the new
        // value, and then the button that adds it.
        auto regel = [&f](const char* vgl, const char* als, const char* dan) {
            f.ComboBox3->setCurrentIndex(f.ComboBox3->findText(QString::fromLatin1(vgl)));
            f.Edit1->setText(QString::fromLatin1(als));
            f.Edit2->setText(QString::fromLatin1(dan));
            f.LMD3DShapeLabelButton1->click();
        };
        regel(">=", "60", "2");
        regel("<", "50", "1");
        regel("**", "", "9");
        regel("=", "abc", "3"); // no number: refused
        EXPECT_EQ(f.regels.size(), 3u);
        EXPECT_TRUE(f.OKBtn->isEnabled());
        bewaarbeeld(f, "hercodeform.png");
        f.OKBtn->click();
    });
    venster->actie(QStringLiteral("Hercoderen1"))->trigger();
    ASSERT_TRUE(gezien);
    // 61.5 and 70.25 are at least 60 and give 2, 48 is below 50 and gives 1, and the missing
    // weight falls to the "**" rule and gives 9. Records 2 and 4 are recoded although they are not
    // selected.
    EXPECT_EQ(waarden("band"), (V{2, 9, 1, 2}));
    EXPECT_EQ(huidigesetup->gewijzigd, 1);
    EXPECT_EQ(huidigesetup->variabelen().Count(), 7);

    // The window is kept: source, target and rules are there again.
    opmodaal<Thercodeform>([](Thercodeform& f) {
        EXPECT_EQ(f.ComboBox1->currentText(), "weight");
        EXPECT_EQ(f.ComboBox2->currentText(), "band");
        EXPECT_EQ(f.regels.size(), 3u);
        f.CancelBtn->click();
    });
    venster->actie(QStringLiteral("Hercoderen1"))->trigger();
    ASSERT_TRUE(gezien);

    // With the target gone the rules go too.
    huidigesetup->verwijdervariabele(var("band"));
    opmodaal<Thercodeform>([](Thercodeform& f) {
        EXPECT_TRUE(f.regels.empty());
        EXPECT_FALSE(f.OKBtn->isEnabled());
        f.CancelBtn->click();
    });
    venster->actie(QStringLiteral("Hercoderen1"))->trigger();
    ASSERT_TRUE(gezien);
}

// Compares the two registrations: one has a function that makes the window at start, the other is
// listed with a null one.
TEST_F(ListWindows, TheRecodeWindowIsMadeAtStartAndTheTextDialogPerUse)
{
    meldlijstvenstersaan();
    const auto& lijst = startvensters();
    const auto plek = [&lijst](const char* klasse) {
        return std::find_if(lijst.begin(), lijst.end(),
                            [klasse](const tstartvenster& v) { return QString::fromLatin1(v.klasse) == klasse; });
    };
    ASSERT_NE(plek("Thercodeform"), lijst.end());
    ASSERT_NE(plek("Tdatumformuleform"), lijst.end());
    EXPECT_EQ(plek("Tdatumformuleform")->maak, nullptr);
    ASSERT_NE(plek("Thercodeform")->maak, nullptr);
    // SetUp has already made this window. It is deleted first, so that a filled pointer afterwards
    // can only come from the registered function.
    delete hercodeform.data();
    plek("Thercodeform")->maak();
    ASSERT_TRUE(hercodeform);
    EXPECT_EQ(hercodeform->windowTitle(), "Recode");
    delete hercodeform.data();
}

// The data window's windows made at start are owned by the main form of the run, as the shell's are.
TEST_F(ListWindows, TheDataWindowsStartWindowsBelongToTheMainForm)
{
    meldlijstvenstersaan();
    meldformulevenstersaan();
    const auto& lijst = startvensters();
    // Made before the loop, because the maak functions take no owner and have to find the main
    // form themselves.
    QPointer<TmainForm> vorm = new TmainForm;
    for (const char* klasse : {"Thercodeform", "Tformuleform", "Tselsplitsform"}) {
        const auto plek = std::find_if(lijst.begin(), lijst.end(),
                                       [klasse](const tstartvenster& v) { return QString::fromLatin1(v.klasse) == klasse; });
        ASSERT_NE(plek, lijst.end()) << klasse;
        ASSERT_NE(plek->maak, nullptr) << klasse;
        plek->maak();
    }
    ASSERT_TRUE(hercodeform && formuleform && selsplitsform);
    EXPECT_EQ(hercodeform->parent(), vorm.data());
    EXPECT_EQ(formuleform->parent(), vorm.data());
    EXPECT_EQ(selsplitsform->parent(), vorm.data());
    // Qt deletes children along with their parent, and the guarded pointers then turn null, which
    // is what the next check reads.
    delete vorm.data();
    EXPECT_TRUE(!hercodeform && !formuleform && !selsplitsform) << "freed with the main form";
}

// Makes a variable from within the dialog and lets the search fill it. Making it must not disturb
// the source that was already chosen.
TEST_F(ListWindows, FindTextIntoANewYesNoVariable)
{
    bool ontwerp = false;
    opmodaal<Tdatumformuleform>([&](Tdatumformuleform& f) {
        EXPECT_EQ(f.windowTitle(), "Transform text variable");
        f.PageControl1->setCurrentIndex(2);
        kies(*f.ComboBox6, QStringLiteral("name"));
        nieuwevariabele("hasn", &ontwerp);
        kies(*f.ComboBox7, QStringLiteral("<New variable>"));
        EXPECT_TRUE(ontwerp);
        EXPECT_EQ(f.ComboBox7->currentText(), "hasn");
        EXPECT_EQ(f.ComboBox6->currentText(), "name") << "the source is pointed at its copy";
        EXPECT_FALSE(f.okbtn3->isEnabled()) << "no text yet";
        QTest::keyClicks(f.Edit1, QStringLiteral("N"));
        EXPECT_TRUE(f.okbtn3->isEnabled());
        bewaarbeeld(f, "datumformuleform.png");
        f.okbtn3->click();
    });
    venster->actie(QStringLiteral("Datumvariabele1"))->trigger();
    ASSERT_TRUE(gezien);
    const tvariabele& v = var("hasn");
    // The target gets its own two labels, 0 for No and 1 for Yes.
    ASSERT_EQ(v.indeling().labels.Count(), 2);
    EXPECT_EQ(v.indeling().labels[0].waarde, 0);
    EXPECT_EQ(v.indeling().labels[0].tekst, "No");
    EXPECT_EQ(v.indeling().labels[1].waarde, 1);
    EXPECT_EQ(v.indeling().labels[1].tekst, "Yes");
    // Only Ann matches "N", through her small n, so case is ignored. The empty name gives 0 and
    // not a missing value.
    EXPECT_EQ(waarden("hasn"), (V{1, 0, 0, 0}));
}

// Uses the same four texts twice, first as dates and then as labels, with one text that is no
// date.
TEST_F(ListWindows, TextToLabelsAndDatesThroughTheDialog)
{
    tvariabele& naam = var("name");
    const char* datums[] = {"1-1-2000", "3-1-2000", "x", "31-12-1999"};
    for (int i = 0; i < 4; ++i)
        test::zettekst(*huidigesetup, naam, huidigesetup->personen()[i], QString::fromLatin1(datums[i]));
    opmodaal<Tdatumformuleform>([](Tdatumformuleform& f) {
        kies(*f.ComboBox1, QStringLiteral("name"));
        f.ComboBox3->setCurrentIndex(2); // d-m-yyyy
        f.DateTimePicker1->setDate(QDate(2000, 1, 1));
        kies(*f.ComboBox2, QStringLiteral("weight"));
        ASSERT_TRUE(f.OKBtn->isEnabled());
        f.OKBtn->click();
    });
    venster->actie(QStringLiteral("Datumvariabele1"))->trigger();
    ASSERT_TRUE(gezien);
    // The chosen start date counts as day 1, so 3-1-2000 gives 3 and the day before the start
    // gives 0. The text "x" is no date and becomes missing.
    EXPECT_EQ(waarden("weight"), (V{1, 3, M, 0}));

    opmodaal<Tdatumformuleform>([](Tdatumformuleform& f) {
        f.PageControl1->setCurrentIndex(1);
        kies(*f.ComboBox4, QStringLiteral("name"));
        kies(*f.ComboBox5, QStringLiteral("smokes"));
        f.okbtn2->click();
    });
    venster->actie(QStringLiteral("Datumvariabele1"))->trigger();
    ASSERT_TRUE(gezien);
    // The codes follow the sorted texts, not the records: 1-1-2000, 3-1-2000, 31-12-1999, x. The
    // third record therefore gets 4 and the fourth gets 3.
    EXPECT_EQ(waarden("smokes"), (V{1, 2, 4, 3}));
    EXPECT_EQ(var("smokes").indeling().labels[3].tekst, "x");
}

// All three targets and the search text are filled in, so the absent source is all that can keep
// the three OK buttons disabled.
TEST_F(ListWindows, WithoutATextVariableNoConversionCanBeConfirmed)
{
    huidigesetup->verwijdervariabele(var("name"));
    opmodaal<Tdatumformuleform>([](Tdatumformuleform& f) {
        for (QComboBox* c : {f.ComboBox1, f.ComboBox4, f.ComboBox6})
            EXPECT_EQ(c->count(), 0);
        kies(*f.ComboBox2, QStringLiteral("weight"));
        kies(*f.ComboBox5, QStringLiteral("smokes"));
        kies(*f.ComboBox7, QStringLiteral("class"));
        QTest::keyClicks(f.Edit1, QStringLiteral("a"));
        EXPECT_FALSE(f.OKBtn->isEnabled());
        EXPECT_FALSE(f.okbtn2->isEnabled());
        EXPECT_FALSE(f.okbtn3->isEnabled());
        f.reject();
    });
    venster->actie(QStringLiteral("Datumvariabele1"))->trigger();
    ASSERT_TRUE(gezien);
}

} // namespace
