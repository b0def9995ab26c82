// The two batch-output dialogs offscreen: their picker through the real list widgets and buttons,
// and runs to the clipboard, a file and a PDF printer, checked on what arrives there.
#include <QAction>
#include <QButtonGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "modalen.h"
#include "viewtest.h"

#include "core/datasetfixture.h"
#include "core/indeling.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/splitsing.h"
#include "descriptive/gui/bulkform.h"
#include "descriptive/gui/tweebulkform.h"
#include "output/afdrukken.h"
#include "output/gui/drukker.h"
#include "output/gui/printselform.h"
#include "scriptedfiledialogs.h"
#include "testsupport.h"

using namespace pm;

namespace {

using namespace weergavetest;

// Gives the texts in the order shown, so a comparison with a list checks the order as well as the
// contents.
QStringList namen(const QListWidget& l)
{
    QStringList uit;
    for (int i = 0; i < l.count(); ++i) uit << l.item(i)->text();
    return uit;
}

// Replaces the selection; texts that aren't in the list are skipped. The order of welke plays no
// part, as the items are selected from top to bottom.
void selecteer(QListWidget& l, const QStringList& welke)
{
    l.clearSelection();
    for (int i = 0; i < l.count(); ++i)
        if (welke.contains(l.item(i)->text())) l.item(i)->setSelected(true);
}

QString klembord() { return QGuiApplication::clipboard()->text(); }

// Lines of the output file as schrijfuitvoer writes them.
QStringList bestandsregels(const QString& naam)
{
    QFile f(naam);
    // A file that can't be opened gives an empty list. One that ends in a line break gives an
    // empty last element, so the number of elements can be one more than the number of lines.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(f.readAll()).split("\r\n");
}

class Bulk : public ViewTest {
protected:
    // Puts the output state that outlives a single test in a known condition: files go to a
    // temporary folder, and no output file is open or named. With no name known, the first output
    // to a file asks for one.
    void SetUp() override
    {
        ViewTest::SetUp();
        oudemap = bestandenmap;
        bestandenmap = tmp.path();
        uitvoerbestandsnaam.clear();
        uitvoerbestand.reset();
        // The print dialog is made only if there is none yet. eigenprintselform is set only in
        // that case, and TearDown() uses it to decide whether to clear the shared pointer.
        if (!printselform) {
            eigenprintselform = std::make_unique<Tprintselform>();
            printselform = eigenprintselform.get();
        }
    }
    void TearDown() override
    {
        bestandenmap = oudemap;
        // The file is closed here, before the temporary folder is removed along with the members
        // of the fixture.
        uitvoerbestand.reset();
        uitvoerbestandsnaam.clear();
        uitvoernaar = 0;
        if (eigenprintselform) {
            eigenprintselform.reset();
            printselform = nullptr;
        }
        huidigesetup.reset();
        ViewTest::TearDown();
    }

    // length (Number, four classes of 10 from 150), sex (Label Girl, Boy), age (Integer), team
    // (Label Red, Blue) for the split; eight pupils. With lang also tall: 200 classes of one,
    // a frequency table taller than a page.
    tsetup& pupillen(bool lang = false)
    {
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        // Four classes up to 190, of which the last stays empty: the eight lengths are spread 3,
        // 3, 2, 0.
        test::voegvariabeletoe(s, "length", soortNumber, 0).indeling().vast = {4, 150, 10};
        tvariabele& sekse = test::voegvariabeletoe(s, "sex", soortInteger, 0);
        // Added as an integer and then turned into a label, so the values are the numbers 1 and 2
        // and the label list supplies their texts.
        sekse.soort = soortLabel;
        sekse.indeling().labels.voegtoe(1, "Girl");
        sekse.indeling().labels.voegtoe(2, "Boy");
        test::voegvariabeletoe(s, "age", soortInteger, 0).omschrijving = "Age in years";
        tvariabele& team = test::voegvariabeletoe(s, "team", soortInteger, 0);
        team.soort = soortLabel;
        team.indeling().labels.voegtoe(1, "Red");
        team.indeling().labels.voegtoe(2, "Blue");
        // Classes one wide from 0.5 have the whole numbers in their middle: 1 falls in 0.5-1.5, 2
        // in 1.5-2.5.
        if (lang) test::voegvariabeletoe(s, "tall", soortInteger, 0).indeling().vast = {200, 0.5L, 1};
        // The columns are length, sex, age and team. Sex and team have the same number in every
        // row, so all girls are in Red and all boys in Blue; the cross table of the two depends on
        // that.
        const int rijen[][4] = {{152, 1, 11, 1}, {155, 2, 12, 2}, {163, 1, 12, 1}, {167, 2, 13, 2},
                                {171, 1, 11, 1}, {175, 2, 14, 2}, {158, 1, 13, 1}, {161, 2, 12, 2}};
        for (const auto& r : rijen) {
            tpersoon& p = s.nieuwpersoon();
            test::zetreeel(s, s.variabelen()[0], p, r[0]);
            for (int k = 1; k < 4; ++k) test::zetgeheel(s, s.variabelen()[k], p, r[k]);
            // The new record already counts, so the pupils get 1 to 8, each in a class of its own.
            if (lang) test::zetgeheel(s, s.variabelen()[4], p, s.personen().Count());
        }
        s.gewijzigd = 0;
        return s;
    }
    tvariabele& var(const char* naam) { return huidigesetup->variabelen()[huidigesetup->variabelen().zoeknaam(naam)]; }
    void verdeel() { zetsplitsing(*huidigesetup, nieuwesplitsing(*huidigesetup, var("team")), nullptr); }
    // Pairs each name with a pointer to the variable in the current data set. The list is
    // therefore valid only as long as that data set, and the names must exist in it.
    tnaamlijst lijst(std::initializer_list<const char*> welke)
    {
        tnaamlijst l;
        for (const char* n : welke) l.AddObject(QString::fromLatin1(n), &var(n));
        return l;
    }

    // soort is 0 for descriptive statistics and 1 for frequency tables; bestemming is 0 for the
    // printer, 1 for a file and 2 for the clipboard. The destination is set before the dialog is
    // made, as the dialog takes its starting choice from it.
    std::unique_ptr<TBulkForm> bulk(int soort, std::initializer_list<const char*> bron, std::initializer_list<const char*> gekozen,
                                    int bestemming)
    {
        uitvoernaar = bestemming;
        auto d = std::make_unique<TBulkForm>();
        d->prepareer(soort, huidigesetup->gesplitst != 0, lijst(bron));
        d->show();
        // Includes the names one at a time, because several selected together arrive in reverse
        // order. In this way the chosen list has the order of gekozen.
        for (const char* n : gekozen) {
            selecteer(*d->SrcList, {QString::fromLatin1(n)});
            d->IncludeBtn->click();
        }
        return d;
    }

    QTemporaryDir tmp;
    QString oudemap;
    std::unique_ptr<Tprintselform> eigenprintselform;
    test::ScriptedDialogs dialogs;
    test::ScriptedFileDialogs bestanden;
    Modalen modalen;
};

TEST_F(Bulk, SeveralItemsArriveInReverseOrderAndOriginalOrderRestoresBothLists)
{
    pupillen();
    auto d = bulk(1, {"length", "sex", "age", "team"}, {}, 2);
    EXPECT_EQ(d->windowTitle(), "Frequency-table bulk output");
    EXPECT_EQ(d->Notebook1->currentIndex(), 1);
    EXPECT_FALSE(d->ExcludeBtn->isEnabled());
    EXPECT_FALSE(d->OKBtn->isEnabled());
    // Team goes first on its own and the other three follow together, so the result shows both
    // rules: a later choice comes after an earlier one, and items within one choice are reversed.
    selecteer(*d->SrcList, {"team"});
    d->IncludeBtn->click();
    selecteer(*d->SrcList, {"length", "sex", "age"});
    d->IncludeBtn->click();
    EXPECT_EQ(namen(*d->DstList), (QStringList{"team", "age", "sex", "length"}));
    EXPECT_TRUE(d->OKBtn->isEnabled());
    d->grab().save(test::renderFolder("descriptive") + "/bulkform.png");
    EXPECT_FALSE(d->IncludeBtn->isEnabled()) << "nothing left to include";
    selecteer(*d->DstList, {"age", "length"});
    d->ExcludeBtn->click();
    // Excluding reverses as well: age stood above length in the chosen list and now comes below
    // it.
    EXPECT_EQ(namen(*d->SrcList), (QStringList{"length", "age"}));
    // Puts both lists back in the order length, sex, age, team, without moving anything from one
    // to the other. The source list already had that order, so only the chosen list changes.
    d->Button3->click();
    EXPECT_EQ(namen(*d->SrcList), (QStringList{"length", "age"}));
    EXPECT_EQ(namen(*d->DstList), (QStringList{"sex", "team"}));
    d->ExAllBtn->click();
    EXPECT_EQ(d->DstList->count(), 0);
    EXPECT_FALSE(d->OKBtn->isEnabled());
}

TEST_F(Bulk, TheClipboardHoldsTheLastFrequencyTableOnly)
{
    pupillen();
    // Length is output before sex, and each table replaces the clipboard, so only the one for sex
    // remains. Age is offered but not chosen.
    auto d = bulk(1, {"length", "sex", "age"}, {"length", "sex"}, 2);
    d->CheckBox3->setChecked(true);
    d->OKBtn->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), mrOk);
    const QString t = klembord();
    EXPECT_TRUE(t.contains("Girl")) << t.toStdString();
    EXPECT_FALSE(t.contains("length")) << "the first table was replaced";
    EXPECT_TRUE(t.startsWith(huidigesetup->geefcaption()));
    EXPECT_TRUE(t.contains("%")) << "Percentages taken over";
}

TEST_F(Bulk, DescriptiveStatisticsGiveOneTableWholeAndOneOutputPerVariableDivided)
{
    const struct {
        const char* naam;
        bool gesplitst;
        QStringList koppen; // each output's head row, in file order
        // The lengths add up to 1302, and 1302 / 8 = 162.75 is written as 162.8; the ages give 98
        // / 8 = 12.25, written as 12.3. Divided, Red has 644 / 4 = 161.0 and 47 / 4 = 11.75, Blue
        // 658 / 4 = 164.5 and 51 / 4 = 12.75.
        QStringList gemiddelden;
    } gevallen[] = {
        {"whole data set", false, {"Variable\tlength\tage"}, {"Mean\t162.8\t12.3"}},
        {"divided", true, {"team\tRed\tBlue", "team\tRed\tBlue"}, {"Mean\t161.0\t164.5", "Mean\t11.8\t12.8"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        pupillen();
        if (g.gesplitst) verdeel();
        // The name is given without an extension. The result is read from the name with .txt,
        // which the output has to add itself.
        const QString naam = tmp.filePath(QString::fromLatin1(g.naam).replace(' ', '_'));
        bestanden.choose(naam);
        auto d = bulk(0, {"length", "age"}, {"length", "age"}, 1);
        EXPECT_EQ(d->windowTitle(), "Descriptive statistics bulk output");
        EXPECT_EQ(d->Notebook1->currentIndex(), 0);
        EXPECT_EQ(d->checkbox5->isVisible(), !g.gesplitst);
        d->CheckBox1->setChecked(true);
        d->OKBtn->click();
        EXPECT_FALSE(d->isVisible());
        ASSERT_TRUE(uitvoerbestand);
        EXPECT_FALSE(uitvoerbestand->isOpen()) << "closed at the end";
        const QStringList regels = bestandsregels(naam + ".txt");
        // Each output begins with a caption line, so their number is the number of outputs: one
        // table with both variables, or one for each variable when divided.
        EXPECT_EQ(regels.filter(QRegularExpression("^File : ")).size(), g.koppen.size());
        EXPECT_EQ(regels.filter(QRegularExpression("^(Variable|team)\t")), g.koppen);
        EXPECT_EQ(regels.filter(QRegularExpression("^Mean\t")), g.gemiddelden);
        EXPECT_FALSE(regels.filter(QRegularExpression("^SD sample\t")).isEmpty()) << "Standard deviation taken over";
        // Forgets the file, so the next case asks for a name again instead of adding to this one.
        uitvoerbestand.reset();
        uitvoerbestandsnaam.clear();
    }
}

TEST_F(Bulk, FrequencyTablesAreAppendedToTheFileOneAfterAnother)
{
    pupillen();
    const QString naam = tmp.filePath("tabellen");
    // The file exists already, with one line in it, and the dialog is given its full name. That
    // line must still be the first one afterwards.
    QFile vooraf(naam + ".txt");
    ASSERT_TRUE(vooraf.open(QIODevice::WriteOnly));
    vooraf.write("kept\r\n");
    vooraf.close();
    bestanden.choose(naam + ".txt");
    auto d = bulk(1, {"length", "sex", "age"}, {"age", "sex"}, 1);
    d->checkbox5->setChecked(true);
    d->OKBtn->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->RadioGroup1.items[1]->text(), "File " + uitvoerbestandsnaam);
    ASSERT_TRUE(uitvoerbestand);
    EXPECT_FALSE(uitvoerbestand->isOpen());
    const QStringList regels = bestandsregels(naam + ".txt");
    ASSERT_FALSE(regels.isEmpty());
    EXPECT_EQ(regels.first(), "kept") << "appended, not replaced";
    const QString caption = huidigesetup->geefcaption();
    // Each output: an empty line, the caption, the comment line where there is one, an empty line.
    const int eerste = regels.indexOf(caption);
    const int tweede = regels.indexOf(caption, eerste + 1);
    // indexOf() gives -1 for a missing caption and 0 would mean the kept line was overwritten, so
    // both are ruled out before the positions are used as indexes.
    ASSERT_GT(eerste, 0);
    ASSERT_GT(tweede, eerste);
    EXPECT_EQ(regels[eerste + 1], "age\tAge in years");
    EXPECT_EQ(regels[tweede + 1], "") << "sex has no comment";
    // The lines between the two captions belong to age, those from the second caption on to sex.
    // The labels of sex may occur only in the second part, which fixes the order of the tables.
    EXPECT_EQ(regels.mid(eerste, tweede - eerste).filter("Girl").size(), 0);
    EXPECT_GT(regels.mid(tweede).filter("Girl").size(), 0);
}

TEST_F(Bulk, RefusedPrintingAndACancelledFileQuestionLeaveTheDialogOpen)
{
    pupillen();
    // A known text, so that the end of the test can tell that neither attempt touched the
    // clipboard.
    QGuiApplication::clipboard()->setText("before");
    test::WithProfile profiel;
    profiel.profile().zetschakelaar(sw::selbol_printen, false);
    auto d = bulk(1, {"length", "sex"}, {"length"}, 0);
    d->OKBtn->click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(dialogs.lastText(), "Printing not allowed");
    EXPECT_EQ(dialogs.shown().back().soort, mtWarning);

    bestanden.cancel();
    // The choice takes effect on the click and not only with OK, hence the check of uitvoernaar
    // straight after it.
    d->RadioGroup1.items[1]->click();
    EXPECT_EQ(uitvoernaar, 1);
    d->OKBtn->click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(uitvoernaar, 1) << "the dialog still shows the file";
    // One question in all: the refused print run didn't ask for a file, and the cancelled question
    // wasn't repeated.
    EXPECT_EQ(bestanden.asked().size(), 1u);
    EXPECT_FALSE(uitvoerbestand && uitvoerbestand->isOpen());
    EXPECT_EQ(klembord(), "before");
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(Bulk, TheCommentsBoxIsHiddenAndOffWhileDivided)
{
    pupillen();
    // The undivided dialog shows that the box is normally there, so its absence below comes from
    // the division.
    auto heel = bulk(0, {"length"}, {}, 2);
    EXPECT_TRUE(heel->checkbox5->isVisible());
    verdeel();
    // Made without bulk(), because the box has to be checked before prepareer() runs. That shows
    // it is switched off and not just hidden.
    auto d = std::make_unique<TBulkForm>();
    d->checkbox5->setChecked(true);
    d->prepareer(1, true, lijst({"length"}));
    d->show();
    EXPECT_FALSE(d->checkbox5->isVisible());
    EXPECT_FALSE(d->checkbox5->isChecked());
}

// Page count of a PDF written by Qt: one page object each.
int paginas(const QString& pdf)
{
    QFile f(pdf);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    // The character after /Page must not be an s, which leaves out the /Pages node that groups the
    // pages.
    return static_cast<int>(QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

TEST_F(Bulk, AFrequencyTableThatDoesNotFitStartsANewPageAndIsNeverMovedAgain)
{
    pupillen(true);
    // runprinter() hands out a shared printer, so the settings made here stay in force for later
    // users until the end of the test puts them back.
    QPrinter& p = runprinter();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setResolution(300);
    p.setPageSize(QPageSize(QPageSize::A4));
    const struct {
        const char* naam;
        std::initializer_list<const char*> gekozen;
        // In the last case the tall table fills page 1 and runs off it, since a table at the top
        // of a page isn't moved on; sex then needs page 2.
        int paginas;
    } gevallen[] = {
        {"short tables share the first page", {"sex", "team"}, 1},
        // sex on page 1; tall does not fit below it: page 2 from the top, running off it, not
        // moved on; team below it has no room left: page 3.
        {"a tall table after a short one", {"sex", "tall", "team"}, 3},
        {"a tall table first stays on page 1", {"tall", "sex"}, 2},
    };
    gebruikersnaam = "Ms Jansen";
    int nr = 0;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // A separate file for each case, so the page count can't come from an earlier run.
        const QString pdf = tmp.filePath(QString("druk%1.pdf").arg(++nr));
        p.setOutputFileName(pdf);
        uitvoernaar = 0;
        auto d = std::make_unique<TBulkForm>();
        tnaamlijst bron;
        for (const char* n : g.gekozen) bron.AddObject(QString::fromLatin1(n), &var(n));
        d->prepareer(1, false, bron);
        d->show();
        // Takes over all items in the order offered, unlike including several selected ones. The
        // tables are thus printed in the order of the case.
        d->IncAllBtn->click();
        d->OKBtn->click();
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(paginas(pdf), g.paginas);
    }
    gebruikersnaam.clear();
    // Ends the output to a file and returns to the native format, for whatever uses the shared
    // printer next.
    p.setOutputFileName(QString());
    p.setOutputFormat(QPrinter::NativeFormat);
}

TEST_F(Bulk, FromTheDataWindowMenu)
{
    pupillen();
    venster = std::make_unique<Tppnform>();
    venster->prepareform();
    venster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
    // Set before the menu item is triggered: the dialog must open with the clipboard as its
    // destination, which the step checks through the index 2.
    uitvoernaar = 2;
    modalen.dan([](QWidget& w) {
        auto& d = als<TBulkForm>(w);
        EXPECT_EQ(d.windowTitle(), "Frequency-table bulk output");
        EXPECT_EQ(d.RadioGroup1.index(), 2);
        EXPECT_EQ(namen(*d.SrcList), (QStringList{"length", "sex", "age", "team"}));
        selecteer(*d.SrcList, {"team"});
        d.IncludeBtn->click();
        d.OKBtn->click();
    });
    QAction* a = venster->actie(QStringLiteral("Frequentietabel2"));
    ASSERT_NE(a, nullptr);
    // Blocks until the dialog has closed, so the step above must already be queued.
    a->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(modalen.klaar());
    EXPECT_TRUE(klembord().contains("Blue"));
}

// The batch cross tables.
class TweeBulk : public Bulk {
protected:
    // Chooses no variables itself, as this dialog has two target lists, rows and columns; the
    // tests fill them with neem() and the buttons.
    std::unique_ptr<Ttweebulkform> tweebulk(std::initializer_list<const char*> bron, int bestemming)
    {
        uitvoernaar = bestemming;
        auto d = std::make_unique<Ttweebulkform>();
        d->prepareer(huidigesetup->gesplitst != 0, lijst(bron));
        d->show();
        return d;
    }
    // The button decides the target: IncludeBtn adds to the row variables, SpeedButton1 to the
    // column variables.
    void neem(Ttweebulkform& d, QToolButton* knop, const QStringList& welke)
    {
        selecteer(*d.SrcList, welke);
        knop->click();
    }
};

TEST_F(TweeBulk, TwoRowAndThreeColumnVariablesGiveSixTablesInOrder)
{
    pupillen();
    const QString naam = tmp.filePath("kruis.txt");
    bestanden.choose(naam);
    auto d = tweebulk({"length", "sex", "age", "team"}, 1);
    EXPECT_EQ(d->windowTitle(), "Contingency table bulk output");
    EXPECT_TRUE(d->RadioGroup1->isVisible());
    EXPECT_FALSE(d->Panel2->isVisible());
    EXPECT_FALSE(d->OKBtn->isEnabled());
    neem(*d, d->IncludeBtn, {"sex"});
    neem(*d, d->IncludeBtn, {"team"});
    EXPECT_FALSE(d->OKBtn->isEnabled()) << "no column variable yet";
    // Three at once keep the order of the source list here, unlike in the dialog for single
    // variables. Team may be a column variable although it is a row variable already.
    neem(*d, d->SpeedButton1, {"length", "age", "team"});
    EXPECT_TRUE(d->OKBtn->isEnabled());
    d->OKBtn->click();
    EXPECT_FALSE(d->isVisible());
    ASSERT_TRUE(uitvoerbestand);
    EXPECT_FALSE(uitvoerbestand->isOpen());
    // Each table's text begins with its head row: the column variable's name over the row
    // variable's classes.
    // Each table: the caption, two empty lines, the column variable's name over the columns,
    // then the row variable's name before the column classes.
    const QStringList regels = bestandsregels(naam);
    const QString caption = huidigesetup->geefcaption();
    QStringList paren;
    // The bound leaves room for the four lines after a caption. The column variable is the second
    // field of the third line and the row variable the first field of the fourth.
    for (int i = 0; i + 4 < regels.size(); ++i)
        if (regels[i] == caption) paren << regels[i + 4].section('\t', 0, 0) + " x " + regels[i + 3].section('\t', 1, 1);
    // The row variables form the outer loop: 2 times 3 gives six tables, including team against
    // itself.
    EXPECT_EQ(paren, (QStringList{"sex x length", "sex x age", "sex x team", "team x length", "team x age", "team x team"}));
    // The classes follow the variable's values even when nobody refreshed its summary before.
    EXPECT_TRUE(regels.contains("Total\t3\t3\t2\t0\t8"));
    const int derde = regels.indexOf("sex\tRed\tBlue\tTotal");
    ASSERT_GT(derde, 0);
    // Sex and team agree for all eight pupils, so the table has 4 on the diagonal and a dot where
    // a cell is empty.
    EXPECT_EQ(regels.mid(derde + 1, 3), (QStringList{"Girl\t4\t.\t4", "Boy\t.\t4\t4", "Total\t4\t4\t8"}));
    EXPECT_TRUE(regels.filter("Chi-square").isEmpty());
}

TEST_F(TweeBulk, TargetsTakeEachVariableOnceAndTheSourceNeverShrinks)
{
    pupillen();
    auto d = tweebulk({"length", "sex", "age"}, 2);
    neem(*d, d->IncludeBtn, {"sex", "age"});
    // Sex is a row variable already, so this adds nothing. The two target lists are independent of
    // each other, which is why the same variable can still go to the columns below.
    neem(*d, d->IncludeBtn, {"sex"});
    neem(*d, d->SpeedButton1, {"sex"});
    neem(*d, d->SpeedButton1, {"sex", "length"});
    EXPECT_EQ(namen(*d->SrcList), (QStringList{"length", "sex", "age"}));
    EXPECT_EQ(namen(*d->DstList), (QStringList{"sex", "age"}));
    // Of the second choice only length was new, so it comes after sex, although it stands above it
    // in the source list.
    EXPECT_EQ(namen(*d->dstlist1), (QStringList{"sex", "length"}));
    d->grab().save(test::renderFolder("descriptive") + "/tweebulkform.png");
    selecteer(*d->DstList, {"sex", "age"});
    d->ExcludeBtn->click();
    EXPECT_EQ(namen(*d->DstList), QStringList{"age"}) << "only the first highlighted item goes";
    EXPECT_EQ(namen(*d->SrcList), (QStringList{"length", "sex", "age"}));
    d->SpeedButton4->click();
    EXPECT_EQ(d->dstlist1->count(), 0);
    EXPECT_FALSE(d->SpeedButton3->isEnabled());
    // Age is still there as a row variable, but without a column variable there is no pair to
    // output.
    EXPECT_FALSE(d->OKBtn->isEnabled());
    d->SpeedButton2->click();
    EXPECT_EQ(namen(*d->dstlist1), (QStringList{"length", "sex", "age"}));
}

TEST_F(TweeBulk, DividedOutputHoldsCountsPerSubgroupOrPerPair)
{
    const struct {
        const char* naam;
        int groepering;
        // Separate tables give one for each of the two teams; dividing the rows or the columns
        // puts both teams in a single table.
        int tabellen;
    } gevallen[] = {{"tables separately", 0, 2}, {"rows divided", 1, 1}, {"columns divided", 2, 1}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        pupillen();
        verdeel();
        const QString naam = tmp.filePath(QString("verdeeld%1.txt").arg(g.groepering));
        bestanden.choose(naam);
        auto d = tweebulk({"length", "sex"}, 1);
        EXPECT_FALSE(d->RadioGroup1->isVisible());
        EXPECT_TRUE(d->Panel2->isVisible());
        d->inhoudknoppen->button(2)->setChecked(true); // hidden; must not reach the tables
        d->groepknoppen->button(g.groepering)->click();
        neem(*d, d->IncludeBtn, {"length"});
        neem(*d, d->SpeedButton1, {"sex"});
        d->OKBtn->click();
        const QStringList regels = bestandsregels(naam);
        EXPECT_EQ(regels.count(huidigesetup->geefcaption()), g.tabellen);
        EXPECT_TRUE(regels.filter("%").isEmpty()) << "counts, not percentages";
        // Both are reset so that the next case asks for its own file; otherwise its tables would
        // end up in this one and the count would be off.
        uitvoerbestand.reset();
        uitvoerbestandsnaam.clear();
    }
}

TEST_F(TweeBulk, PrintsOneJobPerPairAndAnAbortStopsTheRun)
{
    pupillen();
    QTemporaryDir pdf;
    QPrinter& p = runprinter();
    p.setOutputFormat(QPrinter::PdfFormat);
    // The jobs share one file name, and the contents aren't looked at: the test counts the jobs by
    // how often the abort window is shown.
    p.setOutputFileName(pdf.filePath("paren.pdf"));
    const struct {
        const char* naam;
        bool afbreken;
        // Two row and two column variables make four pairs, each a job of its own. An abort during
        // the first one leaves the other three unprinted.
        int banen;
    } gevallen[] = {{"printed through", false, 4}, {"aborted on the first pair", true, 1}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        int banen = 0;
        // The abort window as the loop shows it; clicking it during the first job.
        tafdrukvenster oud = zetafdrukvenster([&](bool zichtbaar) {
            // The function is also called to hide the window; counting those calls would count a
            // job twice.
            if (!zichtbaar) return;
            ++banen;
            if (g.afbreken) afbreekafdruk();
        });
        auto d = tweebulk({"sex", "team"}, 0);
        d->IncAllBtn->click();
        d->SpeedButton2->click();
        d->OKBtn->click();
        // Put back within the round, because the replacement refers to banen and g, which end with
        // it.
        zetafdrukvenster(std::move(oud));
        // The dialog closes after an abort just as it does after a full run.
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(banen, g.banen);
    }
    // The shared printer lets go of the file before the temporary folder is removed at the end of
    // the test.
    p.setOutputFileName(QString());
    p.setOutputFormat(QPrinter::NativeFormat);
}

TEST_F(TweeBulk, TheClipboardHoldsTheLastPair)
{
    pupillen();
    auto d = tweebulk({"length", "sex", "team"}, 2);
    neem(*d, d->IncludeBtn, {"sex"});
    neem(*d, d->SpeedButton1, {"length", "team"});
    d->OKBtn->click();
    // The pairs are sex with length and then sex with team. The second replaces the first, so the
    // team labels are there and the name length is not.
    const QString t = klembord();
    EXPECT_TRUE(t.contains("Blue"));
    EXPECT_FALSE(t.contains("length"));
}

} // namespace
