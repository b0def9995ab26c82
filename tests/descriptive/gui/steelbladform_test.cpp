// The stem-and-leaf view offscreen: opened through the data window's views table, side by side,
// its output to a file and to the printer.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "modalen.h"

#include "core/datasetfixture.h"
#include "core/indeling.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "datawindow/kiezers/gui/veelvarform.h"
#include "datawindow/splitsing.h"
#include "descriptive/gui/steelbladform.h"
#include "output/gui/drukker.h"
#include "output/gui/printselform.h"
#include "scriptedfiledialogs.h"
#include "shell/startglobals.h"
#include "stattests/gui/tweevar.h"
#include "testsupport.h"

using namespace pm;

namespace {

using namespace weergavetest;

// Fixture for both tests: it makes the three chooser forms, can fill huidigesetup with a small
// class of pupils, and owns the data window that one test opens.
class Steelblad : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        maakeenvarform(nullptr);
        maakveelvarform(nullptr);
        maaktweevarform(nullptr);
    }
    // The data window goes before the chooser forms, and the base class cleans up last, mirroring
    // the order in SetUp.
    void TearDown() override
    {
        venster.reset();
        delete eenvarform.data();
        delete veelvarform.data();
        delete tweevarform.data();
        test::StartTest::TearDown();
    }

    // Marks of pupils in groups: group 1 holds 12, 15, 17 and 3; group 2 8, 21 and 34; group 3
    // (with drie) 40. age is a second suitable variable.
    tsetup& klassen(bool drie = false)
    {
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        test::voegvariabeletoe(s, "mark", soortInteger, 0);
        test::voegvariabeletoe(s, "age", soortInteger, 0);
        test::voegvariabeletoe(s, "group", soortInteger, 0);
        std::vector<std::pair<int, int>> rijen = {{12, 1}, {8, 2}, {15, 1}, {21, 2}, {17, 1}, {34, 2}, {3, 1}};
        if (drie) rijen.emplace_back(40, 3);
        int leeftijd = 10;
        for (const auto& [cijfer, groep] : rijen) {
            tpersoon& p = s.nieuwpersoon();
            test::zetgeheel(s, s.variabelen()[0], p, cijfer);
            test::zetgeheel(s, s.variabelen()[1], p, leeftijd++);
            test::zetgeheel(s, s.variabelen()[2], p, groep);
        }
        // Cleared after the filling, so that the tests start from a setup that counts as
        // unchanged.
        s.gewijzigd = 0;
        return s;
    }
    // Needs klassen to have run first, and a name that exists: the position found is used as an
    // index without a check.
    tvariabele& var(const char* naam) { return huidigesetup->variabelen()[huidigesetup->variabelen().zoeknaam(naam)]; }
    void verdeel(int klassen)
    {
        // The classes are laid down on group before nieuwesplitsing is given that variable. With 2
        // the tests get two tables, with 3 they get three.
        var("group").indeling().vast = {static_cast<std::int16_t>(klassen), 0.5L, 1};
        zetsplitsing(*huidigesetup, nieuwesplitsing(*huidigesetup, var("group")), nullptr);
    }

    // A member rather than a local, so that TearDown still destroys the window in time when an
    // ASSERT ends the test early.
    std::unique_ptr<Tppnform> venster;
    Modalen modalen;
    test::ScriptedDialogs dialogs;
};

TEST_F(Steelblad, SideBySideFromTheViewsTableAndOutputToAFile)
{
    klassen();
    verdeel(2);
    venster = std::make_unique<Tppnform>();
    venster->resize(900, 420);
    venster->prepareform();
    venster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
    QTemporaryDir tmp;
    const QString naam = tmp.filePath("stammen");
    const QString oudemap = bestandenmap;
    bestandenmap = tmp.path();
    test::ScriptedFileDialogs bestanden;
    bestanden.choose(naam);
    // A file is written while printing is not allowed.
    test::WithProfile profiel;
    profiel.profile().zetschakelaar(sw::selbol_printen, false);

    // The handlers are queued before the action is triggered, in the order in which the dialogs
    // come: variable chooser, plot, output choice and the plot once more.
    modalen.dan([](QWidget& w) {
        auto& k = als<Teenvarform>(w);
        EXPECT_EQ(k.windowTitle(), "Stem and leaf plot");
        for (int i = 0; i < k.ListBox1->count(); ++i)
            if (k.ListBox1->item(i)->text() == "mark") k.ListBox1->setCurrentRow(i);
        k.OKBtn->click();
    });
    // Filled while the plot is open and needed after it has closed, to build the heading line
    // expected in the file.
    QString kop1, kop2;
    modalen.dan([&](QWidget& w) {
        auto& v = als<Tsteelbladform>(w);
        EXPECT_EQ(v.windowTitle(), "Stem and leaf plot | " + huidigesetup->geefcaption());
        EXPECT_FALSE(v.MainMenu1->isVisibleTo(&v));
        ASSERT_TRUE(v.CheckBox1->isVisibleTo(&v)) << "two groups";
        EXPECT_EQ(v.uitvoertabellen.size(), 2u);
        v.CheckBox1->click();
        EXPECT_TRUE(v.naastelkaar);
        ASSERT_EQ(v.uitvoertabellen.size(), 1u);
        const ttabel& t = *v.uitvoertabellen[0];
        // Leaves of the first group, the stem, leaves of the second group. Row 0 holds the
        // headings, so stem 0 is in row 1 and stem 1 in row 2.
        ASSERT_EQ(t.aantalkolommen(), 3);
        EXPECT_EQ(t.cel(0, 1).tekst, "mark");
        kop1 = t.cel(0, 0).tekst;
        kop2 = t.cel(0, 2).tekst;
        EXPECT_TRUE(kop1.startsWith("group: ")) << kop1.toStdString();
        // Marks 12, 15 and 17 share stem 1. On the left their leaves run outward from the stem, so
        // 2, 5, 7 reads as 752.
        EXPECT_EQ(t.cel(2, 0).tekst, "752");
        EXPECT_EQ(t.cel(2, 1).tekst, "1");
        EXPECT_EQ(v.PaintBox1->size(), v.tekening.size());
        v.resize(520, 420);
        QApplication::processEvents();
        v.grab().save(test::renderFolder("descriptive") + "/steelblad-naast-elkaar.png");
        // The click leads to another dialog, so it is put off until this handler has returned.
        later([&v] { v.BitBtn4->click(); });
    });
    modalen.dan([](QWidget& w) {
        auto& k = als<Tprintselform>(w);
        k.items[1]->click();
        k.BitBtn4->click();
    });
    modalen.dan([](QWidget& w) { als<Tsteelbladform>(w).okbtn->click(); });
    QAction* a = venster->actie(QStringLiteral("Steelblad1"));
    ASSERT_NE(a, nullptr);
    a->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(modalen.klaar());
    EXPECT_TRUE(modalen.onverwacht.isEmpty()) << modalen.onverwacht.join(',').toStdString();
    bestandenmap = oudemap;

    QFile f(naam + ".txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The chosen name had no extension, yet the file carries .txt. Its lines end in CR LF, and the
    // first is dropped before comparing.
    const QStringList regels = QString::fromLatin1(f.readAll()).split("\r\n").mid(1);
    ASSERT_GE(regels.size(), 8);
    // Eight lines: caption, two blanks, headings and stems 0 to 3. Marks 3 and 8 give "3, 0, 8";
    // 21 has no partner on the left, so its line starts with a tab.
    EXPECT_EQ(regels.mid(0, 8), (QStringList{huidigesetup->geefcaption(), "", "", kop1 + "\tmark\t" + kop2, "3\t0\t8",
                                             "752\t1\t", "\t2\t1", "\t3\t4"}));
}

TEST_F(Steelblad, ThreeGroupsStackAndPrintingNeedsTheRight)
{
    klassen(true);
    verdeel(3);
    Tsteelbladform v;
    // Variable set by hand and output made directly, without chooser or data window. The pointer
    // refers into huidigesetup, which has to stay in place meanwhile.
    v.huidigevariabele = &var("mark");
    v.maakuitvoer();
    // The form is not shown here, so isVisibleTo is needed: it tells whether the box would appear
    // along with its form. Side by side is offered for two groups, not for three.
    EXPECT_FALSE(v.CheckBox1->isVisibleTo(&v));
    EXPECT_EQ(v.uitvoertabellen.size(), 3u);
    for (const auto& t : v.uitvoertabellen) EXPECT_EQ(t->aantalkolommen(), 2);
    // The 40 of group 3 adds stem 4; the other marks reach no further than 34, stem 3.
    EXPECT_EQ(v.stammen, (QStringList{"0", "1", "2", "3", "4"}));

    QTemporaryDir tmp;
    // A reference to the printer that afdrukken uses, so the format and file name set here decide
    // where the pages go.
    QPrinter& p = runprinter();
    p.setOutputFormat(QPrinter::PdfFormat);
    test::WithProfile profiel;
    profiel.profile().zetschakelaar(sw::selbol_printen, false);
    p.setOutputFileName(tmp.filePath("geweigerd.pdf"));
    v.afdrukken();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.lastText(), "Printing not allowed");
    EXPECT_FALSE(QFile::exists(tmp.filePath("geweigerd.pdf")));

    profiel.profile().zetschakelaar(sw::selbol_printen, true);
    p.setOutputFileName(tmp.filePath("gedrukt.pdf"));
    v.afdrukken();
    // Still the one message from the refusal, so the permitted print gave none.
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_GT(QFile(tmp.filePath("gedrukt.pdf")).size(), 0);
    // The printer outlives this test, so it gets its native format back.
    p.setOutputFormat(QPrinter::NativeFormat);
}

} // namespace
