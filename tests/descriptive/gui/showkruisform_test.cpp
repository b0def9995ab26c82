// The cross-table window offscreen: opened through the data window's views table with a scripted
// two-variable chooser, its options with and without a split, its layout, the output window,
// the hand-over to the table-and-tree tool and the printer.
#include <QAction>
#include <QButtonGroup>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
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
#include "descriptive/gui/showkruisform.h"
#include "descriptive/gui/tabelboomform.h"
#include "descriptive/vulmat.h"
#include "output/gui/drukker.h"
#include "output/gui/richviewform.h"
#include "output/woordform.h"
#include "platform/richtext/gui/richtexteditor.h"
#include "platform/zip/ziparchive.h"
#include "core/gui/modaal.h"
#include "stattests/gui/tweevar.h"
#include "testsupport.h"
#include "venstervakken.h"

using namespace pm;

namespace {

using namespace weergavetest;

// Makes the variable as an Integer first and then turns its kind into Label. Codes follow the
// order of the list from 1, so {"Tea", "Coffee"} gives 1 = Tea and 2 = Coffee, and pupillen stores
// index + 1 to match. The reference is kept while further variables are added, so it relies on the
// set not moving them.
tvariabele& labelvariabele(tsetup& set, const QString& naam, const QStringList& labels)
{
    tvariabele& v = test::voegvariabeletoe(set, naam, soortInteger, 0);
    v.soort = soortLabel;
    for (int i = 0; i < labels.size(); ++i) v.indeling().labels.voegtoe(i + 1, labels[i]);
    return v;
}

// Returns a separate classification that the caller owns, so a change to it leaves the variable's
// own classes alone. The owner is set here by hand and is a plain pointer, so the variable has to
// outlive the copy.
std::unique_ptr<tindeling> kopie(tvariabele& v)
{
    auto d = tindeling::createcopy(v.indeling());
    d->eigenaar = &v;
    return d;
}

// "P:<text>" per non-empty paragraph and "T" per table, top level of the output document.
QStringList opbouw(QTextDocument& doc)
{
    QStringList uit;
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        // The iterator stands on either a child frame or a text block. A table counts as one "T"
        // and its cells are not entered; at a frame of another kind the block is invalid, so it
        // adds nothing.
        if (qobject_cast<QTextTable*>(it.currentFrame())) uit << QStringLiteral("T");
        else if (it.currentBlock().isValid() && !it.currentBlock().text().isEmpty())
            uit << QStringLiteral("P:") + it.currentBlock().text();
    }
    return uit;
}

// Fixture that keeps the globals of the cross-table window in step: SetUp publishes an output
// window in richviewform, pupillen fills huidigesetup, and TearDown takes both away again. Tests
// call pupillen first, then verdeel where a split is wanted, and open the window last.
class KruisTabel : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        rich = new Trichviewform(nullptr);
        richviewform = rich;
    }
    void TearDown() override
    {
        // The data window goes first, while the set and the output window still exist. The global
        // richviewform is cleared before the object behind it is deleted, so at no moment does it
        // point at freed memory.
        venster.reset();
        richviewform = nullptr;
        delete rich;
        huidigesetup.reset();
        ViewTest::TearDown();
    }

    // 35 pupils: Drink (Tea, Coffee) by Class (A, B) as {{10, 6}, {7, 12}}; Group (1 "North",
    // 2 "South") alternates; mark 1 .. 35.
    tsetup& pupillen()
    {
        // Replaces the whole set, so references to variables from an earlier call are dead
        // afterwards. The test that calls this in a loop has destroyed its window by then.
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        tvariabele& drink = labelvariabele(s, "Drink", {"Tea", "Coffee"});
        tvariabele& klas = labelvariabele(s, "Class", {"A", "B"});
        tvariabele& groep = labelvariabele(s, "Group", {"North", "South"});
        tvariabele& cijfer = test::voegvariabeletoe(s, "mark", soortInteger, 0);
        // The first index is Drink and the second Class: 10 drink tea in class A and 12 drink
        // coffee in class B. The four cells add up to the 35 pupils.
        const int tellingen[2][2] = {{10, 6}, {7, 12}};
        int n = 0;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                for (int k = 0; k < tellingen[i][j]; ++k) {
                    tpersoon& p = s.nieuwpersoon();
                    test::zetgeheel(s, drink, p, i + 1);
                    test::zetgeheel(s, klas, p, j + 1);
                    // The group is taken from n before the next line raises it. The first pupil
                    // has n = 0 and gets group 1 with mark 1, the second group 2 with mark 2, so
                    // odd marks are North (18 pupils) and even marks South (17).
                    test::zetgeheel(s, groep, p, n % 2 + 1);
                    test::zetgeheel(s, cijfer, p, ++n);
                }
        s.gewijzigd = 0;
        return s;
    }
    // Looks the name up in the current set at each call, so it stays right after pupillen has
    // built a new one. The index found is used directly, so the name has to exist.
    tvariabele& var(const char* naam) { return huidigesetup->variabelen()[huidigesetup->variabelen().zoeknaam(naam)]; }
    // Divides the current set by Group, which gives two parts, North and South. It needs pupillen
    // to have run, and the tests call it before they build the window.
    void verdeel() { zetsplitsing(*huidigesetup, nieuwesplitsing(*huidigesetup, var("Group")), nullptr); }

    // A window on Drink by Class, prepared and counted as its entry does, and shown.
    std::unique_ptr<Tshowkruisform> kruisvenster(const char* rij = "Drink", const char* kolom = "Class")
    {
        auto v = std::make_unique<Tshowkruisform>();
        // The window gets copies of its own for rows and columns. Both are in place before
        // prepareform and maakuitvoer run.
        v->kruis.rijindeling = kopie(var(rij));
        v->kruis.kolomindeling = kopie(var(kolom));
        v->prepareform();
        v->maakuitvoer();
        v->resize(760, 520);
        v->show();
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns something.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(v.get()));
        return v;
    }

    Trichviewform* rich = nullptr;
    // Handlers for modal windows are queued with dan before the click or trigger that opens the
    // window, since that call does not return until the window is closed.
    Modalen modalen;
    test::ScriptedDialogs dialogs;
};

// The whole route from the menu action: the first handler answers the variable chooser, the second
// does its checks while the cross-table window is open and ends by clicking OK. Nothing happens
// until the action is triggered near the end.
TEST_F(KruisTabel, FromTheDataWindowWithTitleChiSquareOutputAndTableAndTree)
{
    pupillen();
    venster = std::make_unique<Tppnform>();
    venster->resize(900, 420);
    venster->prepareform();
    venster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
    huidigevulmat = std::make_unique<tvulmat>(2, 2);
    huidigevulmat->maakvoorbeeld();
    // Keeps the address of the sample matrix, so that the comparison after the hand-over shows
    // that the same object came back and not an equal one.
    const tvulmat* vorige = huidigevulmat.get();

    modalen.dan([this](QWidget& w) {
        auto& k = als<Ttweevarform>(w);
        EXPECT_EQ(k.modus, 1);
        k.eerstevariabele = &var("Drink");
        k.tweedevariabele = &var("Class");
        k.prepareform();
        k.OKBtn->click();
    });
    // A QPointer turns null when its object is destroyed. That lets the test see after the modal
    // loop that the window is gone, without touching freed memory.
    QPointer<Tshowkruisform> geopend;
    modalen.dan([&](QWidget& w) {
        auto& v = als<Tshowkruisform>(w);
        geopend = &v;
        QApplication::processEvents();
        EXPECT_EQ(v.windowTitle(), "Contingency table | " + huidigesetup->geefcaption());
        EXPECT_EQ(v.helpcontext, 930);
        EXPECT_TRUE(v.CheckBox2->isVisible());
        EXPECT_FALSE(v.CheckBox2->isChecked());
        EXPECT_TRUE(v.Button6->isEnabled());
        EXPECT_FALSE(v.Panel2->isVisible());
        // A failing ASSERT in here leaves this handler only; the lines after the trigger still
        // run.
        ASSERT_EQ(v.kruis.tabellen.size(), 1u);
        EXPECT_TRUE(v.kruis.chiregels.isEmpty());

        // Narrower than the window: centred, at the top; with a title right below it.
        const ttabel& t = *v.kruis.tabellen[0];
        // maximumViewportSize gives the room as if no scroll bars were shown, so the expected
        // position does not depend on them. With a room of 600 and a table of 401 the left edge is
        // (600 - 401) / 2 = 99.
        const int client = v.ScrollBox1->maximumViewportSize().width();
        ASSERT_LT(t.totalebreedte, client);
        EXPECT_EQ(v.scherm.x0, (client - t.totalebreedte) / 2);
        EXPECT_EQ(v.scherm.tabely, std::vector<std::int32_t>{0});
        // The answer is scripted before the click, because the title dialog asks for it during the
        // click.
        dialogs.type("Drinks by class");
        v.Button1->click();
        EXPECT_EQ(dialogs.asked().back(), "Title");
        EXPECT_EQ(v.titel, "Drinks by class");
        // The title takes one line of grootfont, which moves the table down from 0 to that height.
        // The font is measured on the window's own picture, since metrics depend on the device.
        EXPECT_EQ(v.scherm.tabely, std::vector<std::int32_t>{QFontMetrics(grootfont, &v.beeld).height()});

        v.CheckBox2->click();
        ASSERT_FALSE(v.kruis.chiregels.isEmpty()) << "the lines come with the check, not a later paint";
        EXPECT_TRUE(v.kruis.chiregels.filter("Chi-square = ").size() == 1);
        // The lines start under the table, and two line heights lower when the table has a caption
        // of its own. With a top of 20, a height of 100 and lines of 15 that is 120 without a
        // caption and 150 with one.
        EXPECT_EQ(v.scherm.chiy, v.scherm.tabely[0] + v.kruis.tabellen[0]->totalehoogte +
                                     (v.kruis.tabellen[0]->titel.isEmpty() ? 0 : 2 * v.kruis.tabellen[0]->regelhoogte));
        QApplication::processEvents();
        EXPECT_EQ(v.PaintBox1->size(), v.beeld.size());
        v.grab().save(test::renderFolder("descriptive") + "/kruistabel.png");
        EXPECT_TRUE(test::vensterteksten(*v.Panel1)) << "\"Column percentages\" whole on the panel";

        const QStringList chi = v.kruis.chiregels;
        v.BitBtn4->click();
        QStringList verwacht{"P:" + v.windowTitle(), "T"};
        // Empty lines are left out because opbouw skips empty paragraphs as well.
        for (const QString& r : chi)
            if (!r.isEmpty()) verwacht << "P:" + r;
        const QStringList doc = opbouw(*rich->editor->document());
        // Only the tail of the document is compared, so text that was already there does no harm.
        // The size check comes first, because a shorter document would give mid a negative start.
        ASSERT_GE(doc.size(), verwacht.size());
        EXPECT_EQ(doc.mid(doc.size() - verwacht.size()), verwacht);
        rich->hide();

        // The tool gets the counts and names; the table that was there comes back afterwards.
        bool gezien = false;
        // Swaps the function that runs modal dialogs for one that inspects the tool and returns a
        // result at once. The matrix has to be read in here, as the hand-over lasts only while the
        // tool is open. The cast is to a reference, so another kind of dialog throws.
        auto oud = zetmodaaltoner([&](QDialog& d) {
            auto& f = dynamic_cast<Ttabelboomform&>(d);
            gezien = true;
            EXPECT_TRUE(f.Panel2->isHidden());
            EXPECT_TRUE(f.Button5->isHidden());
            EXPECT_TRUE(f.Button6->isHidden());
            const tvulmat& m = *huidigevulmat;
            EXPECT_EQ(m.rijvariabele, "Drink");
            EXPECT_EQ(m.kolomvariabele, "Class");
            // Labels and cells count from 1, hence mid(1, 2). Index 3 of this two by two table
            // holds the totals: rows of 16 and 19 make the 35 in the corner.
            EXPECT_EQ(m.rijlabels.mid(1, 2), (QStringList{"Tea", "Coffee"}));
            EXPECT_EQ(m.kolomlabels.mid(1, 2), (QStringList{"A", "B"}));
            EXPECT_EQ(m.cellen[1][1], 10);
            EXPECT_EQ(m.cellen[1][2], 6);
            EXPECT_EQ(m.cellen[2][1], 7);
            EXPECT_EQ(m.cellen[2][2], 12);
            EXPECT_EQ(m.cellen[3][3], 35) << "margins computed";
            return 1;
        });
        v.Button6->click();
        // The earlier function is put back and gezien is checked, since the expectations inside
        // the replacement would pass unnoticed if it had not run.
        zetmodaaltoner(oud);
        EXPECT_TRUE(gezien);
        EXPECT_EQ(huidigevulmat.get(), vorige);

        v.CheckBox2->click();
        EXPECT_TRUE(v.kruis.chiregels.isEmpty()) << "unchecking removes the lines";
        v.okbtn->click();
    });
    QAction* a = venster->actie(QStringLiteral("Kruistabel1"));
    ASSERT_NE(a, nullptr);
    a->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(modalen.klaar());
    EXPECT_TRUE(modalen.onverwacht.isEmpty()) << modalen.onverwacht.join(',').toStdString();
    EXPECT_TRUE(geopend.isNull()) << "freed by its entry after the modal loop";
    // The matrix is a global that TearDown leaves alone, so the test removes its own sample.
    huidigevulmat.reset();
}

// Walks through the three ways to show a divided set, first with the buttons and then with the
// menu. What belongs to a single undivided table, such as the hand-over button and the chi-square
// box, has to be off.
TEST_F(KruisTabel, DividedTablesSubtotalsAndTheMenus)
{
    pupillen();
    verdeel();
    auto v = kruisvenster();
    EXPECT_FALSE(v->Button6->isEnabled());
    EXPECT_FALSE(v->InhoudCel1->menuAction()->isVisible());
    EXPECT_FALSE(v->RadioGroup1->isVisible());
    EXPECT_TRUE(v->Groeperen1->menuAction()->isVisible());
    EXPECT_TRUE(v->Panel2->isVisible());
    EXPECT_FALSE(v->CheckBox2->isVisible());
    // Shown separately there is a table for each of the two groups and no subtotals. Dividing the
    // rows or the columns puts both groups in one table and allows subtotals. The last case
    // returns to the first to show that the state goes back too.
    const struct {
        const char* naam;
        int groepering;
        bool subtotalen;
        std::size_t tabellen;
    } gevallen[] = {
        {"tables separately", 0, false, 2},
        {"rows divided", 1, true, 1},
        {"columns divided", 2, true, 1},
        {"back to separately", 0, false, 2},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        v->groepknoppen->button(g.groepering)->click();
        EXPECT_EQ(v->CheckBox1->isEnabled(), g.subtotalen);
        EXPECT_EQ(v->kruis.tabellen.size(), g.tabellen);
        EXPECT_TRUE(v->kruis.chiregels.isEmpty());
    }
    // The menu item takes the same path as the group.
    v->groepitems[1]->trigger();
    // The loop ended on separate tables, so a value of 1 can only come from the menu item.
    EXPECT_EQ(v->radiogroup2(), 1);
    ASSERT_TRUE(v->CheckBox1->isEnabled());
    // Counted after the switch to divided rows, so that a later increase is due to the subtotals
    // and not to the regrouping.
    const std::int32_t zonder = v->kruis.tabellen[0]->aantalrijen();
    v->Subtotalen1->trigger();
    EXPECT_TRUE(v->CheckBox1->isChecked());
    EXPECT_GT(v->kruis.tabellen[0]->aantalrijen(), zonder) << "subtotal rows";
    QApplication::processEvents();
    v->grab().save(test::renderFolder("descriptive") + "/kruistabel-rijen-verdeeld.png");
}

TEST_F(KruisTabel, TheChiSquareBoxFollowsSplitAndProfile)
{
    const struct {
        const char* naam;
        bool gesplitst;
        bool schakelaar;
        bool zichtbaar;
    } gevallen[] = {
        {"whole set, switch on", false, true, true},
        {"whole set, switch off", false, false, false},
        {"divided, switch on", true, true, false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        pupillen();
        if (g.gesplitst) verdeel();
        test::WithProfile profiel;
        // The switch is set before the window is built, so the window finds it while preparing.
        // The third case has the switch on and still expects no box: the split outweighs the
        // profile.
        profiel.profile().zetschakelaar(sw::selbol_sim_chikwadraat, g.schakelaar);
        auto v = kruisvenster();
        EXPECT_EQ(v->CheckBox2->isVisible(), g.zichtbaar);
        // The menu item checks the box even while it is hidden; only a visible box gives lines.
        v->Chikwadraat1->trigger();
        EXPECT_EQ(!v->kruis.chiregels.isEmpty(), g.zichtbaar);
    }
}

// Changes the column variable only and checks that the row classification, edited in the window,
// survives the trip through the chooser while the columns are replaced and counted again.
TEST_F(KruisTabel, ChoosingTheSameRowVariableKeepsItsEditedClasses)
{
    pupillen();
    // Seven classes of width 5 from 0.5 reach 0.5 + 7 * 5 = 35.5, which covers the marks 1 to 35.
    var("mark").indeling().vast = {7, 0.5L, 5};
    auto v = kruisvenster("mark", "Class");
    ASSERT_EQ(v->kruis.rijklassen(), 7);
    EXPECT_TRUE(v->button4->isVisible()) << "classes of an Integer variable";
    EXPECT_EQ(v->button4->text(), "Classes\nmark");
    // The edit is made in the window's copy, while the variable itself still has seven classes.
    // Finding four afterwards therefore means that the copy was kept and not made anew.
    v->kruis.rijindeling->vast = {4, 0.5L, 10}; // as the class window leaves an edit
    v->maakuitvoer();
    const tindeling* rij = v->kruis.rijindeling.get();
    const tindeling* kolom = v->kruis.kolomindeling.get();
    modalen.dan([this](QWidget& w) {
        auto& k = als<Ttweevarform>(w);
        EXPECT_EQ(k.eerste(), &var("mark")) << "the current variables are offered";
        EXPECT_EQ(k.tweede(), &var("Class"));
        k.tweedevariabele = &var("Group");
        k.prepareform();
        k.OKBtn->click();
    });
    v->Button2->click();
    EXPECT_TRUE(modalen.klaar());
    EXPECT_EQ(v->kruis.rijindeling.get(), rij);
    EXPECT_EQ(v->kruis.rijklassen(), 4) << "the edited classes stay";
    EXPECT_NE(v->kruis.kolomindeling.get(), kolom);
    EXPECT_EQ(v->kruis.kolomindeling->eigenaar, &var("Group"));
    ASSERT_EQ(v->kruis.tabellen.size(), 1u);
    bool gevonden = false;
    // "South" is a label of Group and of no other variable here, so finding it in a cell shows
    // that the table was rebuilt and not just the classification swapped.
    const ttabel& t = *v->kruis.tabellen[0];
    for (int r = 0; r < t.aantalrijen(); ++r)
        for (int k = 0; k < t.aantalkolommen(); ++k) gevonden = gevonden || t.cel(r, k).tekst == "South";
    EXPECT_TRUE(gevonden) << "counted against the new column variable";
}

TEST_F(KruisTabel, WordGetsTheTableThenTheChiSquareLines)
{
    pupillen();
    auto v = kruisvenster();
    v->CheckBox2->click();
    QTemporaryDir tmp;
    // The output folder is a global. It points to a temporary folder during the test and is put
    // back at the end.
    const QString oudemap = bestandenmap;
    bestandenmap = tmp.path();
    woordform = std::make_unique<TwoordForm>();
    QStringList geopend;
    // Records the path in place of opening the document, and reports success. It refers to a local
    // list, so woordform is reset before the test ends.
    woordform->opener = [&](const QString& p) {
        geopend << p;
        return true;
    };
    v->BitBtn2->click();
    ASSERT_FALSE(geopend.isEmpty());
    const QByteArray xml = readZipEntry(geopend.back(), "content.xml");
    // The brackets make it match a text that fills its element. A missing text gives -1, so once
    // the table is known to be at 0 or later, the second comparison proves both that the
    // chi-square lines exist and that they follow it.
    const int tabel = xml.indexOf(">Coffee<");
    const int chi = xml.indexOf("Chi-square = ");
    EXPECT_GE(tabel, 0) << xml.toStdString();
    EXPECT_GT(chi, tabel);
    woordform.reset();
    bestandenmap = oudemap;
}

TEST_F(KruisTabel, PrintingNeedsTheRightAndWritesOneDocument)
{
    pupillen();
    auto v = kruisvenster();
    v->CheckBox2->click();
    QTemporaryDir tmp;
    // This is the program's shared printer, so the PDF format and file name set here are undone in
    // the last two lines. PDF output leaves a file that can be checked without a real printer.
    QPrinter& p = runprinter();
    p.setOutputFormat(QPrinter::PdfFormat);
    test::WithProfile profiel;
    profiel.profile().zetschakelaar(sw::selbol_printen, false);
    p.setOutputFileName(tmp.filePath("geweigerd.pdf"));
    v->exportnaarprinter();
    EXPECT_EQ(dialogs.lastText(), "Printing not allowed");
    EXPECT_FALSE(QFile::exists(tmp.filePath("geweigerd.pdf")));

    profiel.profile().zetschakelaar(sw::selbol_printen, true);
    p.setOutputFileName(tmp.filePath("gedrukt.pdf"));
    // The refusal above has already left a message, so the number is noted here and must stay the
    // same when printing is allowed.
    const auto meldingen = dialogs.shown().size();
    v->exportnaarprinter();
    EXPECT_EQ(dialogs.shown().size(), meldingen);
    // The size of a file that does not exist is 0, so this covers both a missing and an empty
    // document.
    EXPECT_GT(QFile(tmp.filePath("gedrukt.pdf")).size(), 0);
    EXPECT_EQ(v->kruis.tabellen[0]->dikkepen, 3) << "the screen picture is laid out again";
    p.setOutputFileName(QString());
    p.setOutputFormat(QPrinter::NativeFormat);
}

} // namespace
