// The frequency-table view offscreen: opened through the data window's views table, driven
// through its buttons, with the modal dialogs answered as they come up.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <deque>
#include <gtest/gtest.h>

#include "modalen.h"
#include "viewtest.h"

#include "core/datasetfixture.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/splitsenform.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "datawindow/kiezers/gui/veelvarform.h"
#include "datawindow/splitsing.h"
#include "descriptive/gui/showfrekform.h"
#include "output/gui/drukker.h"
#include "output/gui/printselform.h"
#include "output/tekstuitvoer.h"
#include "scriptedfiledialogs.h"
#include "shell/startglobals.h"
#include "stattests/gui/tweevar.h"
#include "testsupport.h"

using namespace pm;

namespace {

using namespace weergavetest;

// Picks a line by its text. Without a match nothing is selected, and when two lines have the same
// text the last one is the current line in the end, as the loop runs on.
void kies(QListWidget* lijst, const QString& naam)
{
    lijst->clearSelection();
    for (int i = 0; i < lijst->count(); ++i)
        if (lijst->item(i)->text() == naam) lijst->setCurrentRow(i);
}

class Frekwentietabel : public ViewTest {
protected:
    void TearDown() override
    {
        // The data window goes first, while the data sets it may refer to still exist. The base
        // class cleans up last.
        venster.reset();
        tweedesetup.reset();
        ViewTest::TearDown();
    }

    // length of eight pupils in three classes of 10 from 150, and their sex (1 "Yes", 2 "No").
    // With school, a Label too: the first three pupils 1, the others 2.
    tsetup& pupillen(bool metschool = false)
    {
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        test::voegvariabeletoe(s, "length", soortNumber, 0).indeling().vast = {3, 150, 10};
        test::voegvariabeletoe(s, "sex", soortLabel, 0);
        if (metschool) test::voegvariabeletoe(s, "school", soortLabel, 0);
        const struct {
            long double lengte;
            std::int32_t sekse;
        } rijen[] = {{152, 1}, {155, 2}, {163, 1}, {167, 2}, {171, 1}, {175, 2}, {158, 1}, {161, 2}};
        for (const auto& r : rijen) {
            tpersoon& p = s.nieuwpersoon();
            test::zetreeel(s, s.variabelen()[0], p, r.lengte);
            test::zetgeheel(s, s.variabelen()[1], p, r.sekse);
            // The new pupil is already in the list when it is counted, so the limit of 3 takes in
            // the third pupil: counts 1, 2 and 3 give school 1, the rest school 2.
            if (metschool) test::zetgeheel(s, s.variabelen()[2], p, s.personen().Count() <= 3 ? 1 : 2);
        }
        // Filling the set is not to count as a change by the user, so the mark is cleared when the
        // data are complete.
        s.gewijzigd = 0;
        return s;
    }
    // Looks the name up in the current set each time. The reference belongs to that set and must
    // not be used once huidigesetup has been replaced; the name has to exist, as the result of the
    // search is used as an index directly.
    tvariabele& var(const char* naam) { return huidigesetup->variabelen()[huidigesetup->variabelen().zoeknaam(naam)]; }

    Tppnform& open()
    {
        venster = std::make_unique<Tppnform>();
        venster->resize(900, 420);
        venster->prepareform();
        venster->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        return *venster;
    }
    // Triggers the menu item and returns when the dialogs it brings up have been closed, so their
    // answers must be queued before the call. The function returns nothing because ASSERT_NE needs
    // that; a failure leaves this helper, not the test.
    void frekwentietabel()
    {
        QAction* a = venster->actie(QStringLiteral("Frequentietabel1"));
        ASSERT_NE(a, nullptr);
        a->trigger();
        QApplication::processEvents();
    }
    // Queues the answer to the choice dialog and opens nothing itself. It has to come before the
    // answers for the view, since the dialogs are answered in the order of queueing.
    void kieslengte()
    {
        modalen.dan([](QWidget& w) {
            auto& k = als<Teenvarform>(w);
            EXPECT_EQ(k.windowTitle(), "Frequency-table");
            kies(k.ListBox1, "length");
            k.OKBtn->click();
        });
    }

    Modalen modalen;
    test::ScriptedDialogs dialogs;
};

TEST_F(Frekwentietabel, MainPathOptionsTitleDivideAndOutputToAFile)
{
    pupillen();
    open();
    QTemporaryDir tmp;
    const QString naam = tmp.filePath("tabel");
    // The folder is a global shared with other tests, so it is kept here and put back when the
    // output is done.
    const QString oudemap = bestandenmap;
    bestandenmap = tmp.path();
    test::ScriptedFileDialogs bestanden;
    bestanden.choose(naam);
    kieslengte();
    modalen.dan([&](QWidget& w) {
        auto& v = als<Tshowfrekform>(w);
        EXPECT_EQ(v.windowTitle(), "Frequency-table | " + huidigesetup->geefcaption());
        EXPECT_EQ(v.kolomaantal, 1);
        EXPECT_TRUE(v.Button1->isVisibleTo(&v)) << "Classes for a Number variable";
        v.CheckBox1->click();
        v.CheckBox2->click();
        EXPECT_TRUE(v.Percentages1->isChecked());
        EXPECT_TRUE(v.Cumulatief1->isChecked());
        // One column for the frequency, one for each of the two options, and one for the
        // cumulative percentage that needs both: 1 + 1 + 1 + 1 = 4.
        EXPECT_EQ(v.kolomaantal, 4);
        EXPECT_EQ(v.PaintBox1->width(), v.rechts + 1 + v.links);
        EXPECT_GE(v.PaintBox1->height(), v.onder + 2) << "the frame's bottom line, 2 wide, inside the box";
        const int boven = v.boven;
        dialogs.type("Pupils by length");
        v.Button3->click();
        EXPECT_EQ(v.titel, "Pupils by length");
        // A title takes room above the table, so the top moves down to three times its old value.
        // The old value was read before the title was typed.
        EXPECT_EQ(v.boven, 3 * boven);
        // The click is put off until this handler has ended. It opens the split dialog, which is
        // for the next handler in the queue to answer.
        later([&v] { v.Button4->click(); });
    });
    modalen.dan([](QWidget& w) {
        auto& f = als<Tsplitsenform>(w);
        f.ComboBox1->setCurrentIndex(f.ComboBox1->findText(QStringLiteral("sex")));
        f.OKBtn->click();
    });
    modalen.dan([&](QWidget& w) {
        auto& v = als<Tshowfrekform>(w);
        // Dividing brings the view up again with one table for each sex, and with a column for the
        // total over both. An ASSERT guards the count and the column before more is checked.
        ASSERT_EQ(v.freklijst->Count(), 2);
        ASSERT_NE(v.totaalkolom, nullptr);
        EXPECT_TRUE(v.windowTitle().contains("Divided with variable sex")) << v.windowTitle().toStdString();
        EXPECT_EQ(v.PaintBox1->width(), v.rechts + 1 + v.links);
        EXPECT_EQ(showfrekform.data(), &v);
        v.resize(900, 560);
        v.PaintBox1->repaint();
        v.grab().save(test::renderFolder("descriptive") + "/frekwentietabel-venster.png");
        later([&v] { v.BitBtn4->click(); });
    });
    modalen.dan([](QWidget& w) {
        auto& k = als<Tprintselform>(w);
        k.items[1]->click();
        k.BitBtn4->click();
    });
    // After the output the view is there once more and has to be closed, or the trigger would not
    // return.
    modalen.dan([](QWidget& w) { als<Tshowfrekform>(w).okbtn->click(); });
    frekwentietabel();
    EXPECT_TRUE(modalen.klaar());
    EXPECT_TRUE(modalen.onverwacht.isEmpty()) << modalen.onverwacht.join(',').toStdString();

    bestandenmap = oudemap;
    QFile f(naam + ".txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file starts each output with an empty line of its own.
    const QStringList regels = QString::fromLatin1(f.readAll()).split("\r\n").mid(1);
    ASSERT_GE(regels.size(), 10);
    EXPECT_EQ(regels[0], huidigesetup->geefcaption());
    EXPECT_EQ(regels[1], "");
    EXPECT_EQ(regels[2], "Pupils by length");
    // A group's name stands over its first column and is followed by four tabs, one for each of
    // its four columns, so that the next name lands above its own figures.
    EXPECT_EQ(regels[3], "sex\tYes\t\t\t\tNo\t\t\t\t");
    EXPECT_EQ(regels[4], "length\tFreq.\t%\tCumul.\tCumul.%\tFreq.\t%\tCumul.\tCumul.%\tTotal");
    // Of the lengths 152, 155 and 158 in this class, two belong to "Yes" and one to "No". Each sex
    // has four pupils, so the percentages within the group are 2 / 4 = 50.00 and 1 / 4 = 25.00,
    // and the last column adds up to 3.
    EXPECT_EQ(regels[5], "150 - 159\t2\t50.00\t2\t50.00\t1\t25.00\t1\t25.00\t3");
    EXPECT_EQ(regels[8], "Total\t4\t100%\t4\t100%\t4\t100%\t4\t100%\t8");
}

TEST_F(Frekwentietabel, PrintingAt600DpiAndARefusedPrinter)
{
    pupillen();
    Tshowfrekform v;
    // Without the data window the test does the set-up itself: a copy of the classes with its
    // owner, then maakuitvoer() for the tables, then prepareform() for the layout. The other tests
    // that build a view directly keep the same order.
    v.indeling = tindeling::createcopy(var("length").indeling());
    v.indeling->eigenaar = &var("length");
    v.maakuitvoer();
    v.prepareform();
    const int schermlinks = v.links;
    QTemporaryDir tmp;
    QPrinter& p = runprinter();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setResolution(600);
    p.setOutputFileName(tmp.filePath("tabel.pdf"));
    test::WithProfile profiel;
    profiel.profile().zetschakelaar(sw::selbol_printen, true);
    // The layout of the print, seen through the view that laid itself out last.
    std::vector<std::pair<int, int>> gedrukt; // marge and links of each print layout
    // Called after each layout, with a flag that tells print from screen. Only print layouts are
    // recorded, because by the time afdrukken() returns the view has its screen layout back and
    // the print values are gone.
    v.naposities = [&](bool print) {
        if (print) gedrukt.emplace_back(v.marge, v.links);
    };
    // The width of a W in the view's font, measured on the printer. At 600 dpi it is far more than
    // on the screen, so a print that kept the screen's margin would be noticed.
    const int w = QFontMetrics(QFont(v.PaintBox1->font(), &p)).horizontalAdvance("W");
    v.afdrukken();
    ASSERT_EQ(gedrukt.size(), 1u);
    EXPECT_EQ(gedrukt[0].first, 15);
    EXPECT_EQ(gedrukt[0].second, w);
    EXPECT_EQ(v.marge, 1) << "the screen layout again";
    EXPECT_EQ(v.links, schermlinks);
    EXPECT_GT(QFile(tmp.filePath("tabel.pdf")).size(), 0);

    // The same view and printer, with just the switch turned off. The refusal must come before the
    // printer starts, so no second file may appear.
    profiel.profile().zetschakelaar(sw::selbol_printen, false);
    p.setOutputFileName(tmp.filePath("geweigerd.pdf"));
    v.afdrukken();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.lastText(), "Printing not allowed");
    EXPECT_FALSE(QFile::exists(tmp.filePath("geweigerd.pdf")));
    // The printer outlives this test, so it is set back from PDF to normal output for whoever uses
    // it next.
    p.setOutputFormat(QPrinter::NativeFormat);
}

TEST_F(Frekwentietabel, DataPlotAsksToSaveTheChangedSetAndEndsTheDataWindowWith30)
{
    pupillen();
    tweedesetup = std::make_unique<tsetup>();
    // Marked as changed, so replacing this set by the export has to raise the question whether to
    // save it first. Cancel there must leave the same object in place, which is compared by
    // address.
    tweedesetup->gewijzigd = 1;
    tsetup* oud = tweedesetup.get();
    open();
    // Yes to the export, Cancel to the save question: nothing changes.
    dialogs.answer(mrYes);
    dialogs.answer(mrCancel);
    kieslengte();
    modalen.dan([](QWidget& w) {
        auto& v = als<Tshowfrekform>(w);
        v.CheckBox1->click();
        v.CheckBox2->click();
        v.Button5->click();
        EXPECT_TRUE(v.isVisible());
        v.okbtn->click();
    });
    frekwentietabel();
    EXPECT_EQ(tweedesetup.get(), oud);
    EXPECT_TRUE(venster->isVisible());
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].tekst, "Export frequency table to data plot");

    // With no second set there is nothing to save, so one answer is enough this time. The handler
    // doesn't click okbtn either: the export closes the view by itself.
    tweedesetup.reset();
    dialogs.answer(mrYes);
    kieslengte();
    modalen.dan([](QWidget& w) {
        auto& v = als<Tshowfrekform>(w);
        v.CheckBox1->click();
        v.CheckBox2->click();
        v.Button5->click();
    });
    frekwentietabel();
    EXPECT_TRUE(modalen.klaar());
    // The result by which the data window tells its caller that it ended for the data plot.
    EXPECT_EQ(venster->result(), 30);
    ASSERT_NE(tweedesetup, nullptr);
    QStringList namen;
    for (const tvariabele& x : tweedesetup->variabelen()) namen << x.naam;
    EXPECT_EQ(namen, (QStringList{"length", "Freq. length", "% length", "Cumul. length", "Cumul.% length"}));
    // One row for each of the three classes; the total is not exported as a row.
    EXPECT_EQ(tweedesetup->personen().Count(), 3);
    // The new set has a full path but no file name yet.
    EXPECT_TRUE(tweedesetup->volledigpad.endsWith(".kws"));
    EXPECT_TRUE(tweedesetup->bestandsnaam.isEmpty());
}

TEST_F(Frekwentietabel, ProfileSwitchesAndVariableTypes)
{
    pupillen();
    test::WithProfile profiel;
    for (bool procenten : {true, false})
        for (bool cumulatief : {true, false}) {
            SCOPED_TRACE(testing::Message() << procenten << cumulatief);
            profiel.profile().zetschakelaar(sw::selbol_frek_percentages, procenten);
            profiel.profile().zetschakelaar(sw::selbol_frek_cumulatief, cumulatief);
            Tshowfrekform v;
            v.indeling = tindeling::createcopy(var("sex").indeling());
            v.indeling->eigenaar = &var("sex");
            // Both boxes are checked before prepareform(), so that in the rounds where the profile
            // forbids an option the view has something to clear. Hiding the box alone would leave
            // the columns in the table.
            v.CheckBox1->setChecked(true);
            v.CheckBox2->setChecked(true);
            v.maakuitvoer();
            v.prepareform();
            EXPECT_EQ(v.CheckBox1->isVisibleTo(&v), procenten);
            EXPECT_EQ(v.Percentages1->isVisible(), procenten);
            EXPECT_EQ(v.CheckBox1->isChecked(), procenten);
            EXPECT_EQ(v.CheckBox2->isVisibleTo(&v), cumulatief);
            EXPECT_EQ(v.Cumulatief1->isChecked(), cumulatief);
            // The booleans count as 0 or 1: both options give 1 + 1 + 1 + 1 = 4 columns, one of
            // them 2, neither 1. The cumulative percentage appears only when both are allowed.
            EXPECT_EQ(v.kolomaantal, 1 + procenten + cumulatief + (procenten && cumulatief));
            EXPECT_FALSE(v.Button1->isVisibleTo(&v)) << "no Classes for a Label variable";
            EXPECT_TRUE(v.Klassen1->isEnabled());
        }
}

TEST_F(Frekwentietabel, ALabelVariableOf1001LabelsGivesTheMessageAndNoView)
{
    // The two sides of the limit: 1000 labels still open the view, 1001 do not.
    for (int n : {1000, 1001}) {
        SCOPED_TRACE(n);
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        tvariabele& v = test::voegvariabeletoe(s, "code", soortInteger, 0);
        // Added as an Integer and made a Label afterwards, so that the loop can number the labels
        // from 1 and n is their exact count.
        v.soort = soortLabel;
        for (int i = 1; i <= n; ++i) v.indeling().labels.voegtoe(i, QString::number(i));
        for (int x : {1, 2}) test::zetgeheel(s, v, s.nieuwpersoon(), x);
        open();
        bool geopend = false;
        // A handler is queued only where a view is expected. Should one open for 1001 labels, it
        // would turn up in onverwacht and fail the check below.
        if (n == 1000)
            modalen.dan([&](QWidget& w) {
                geopend = true;
                als<Tshowfrekform>(w).okbtn->click();
            });
        const std::size_t voor = dialogs.shown().size();
        frekwentietabel();
        EXPECT_EQ(geopend, n == 1000);
        EXPECT_TRUE(modalen.onverwacht.isEmpty()) << "no view opened";
        if (n == 1001) {
            ASSERT_EQ(dialogs.shown().size(), voor + 1);
            EXPECT_EQ(dialogs.lastText(), "A frequency table holds 1 to 1001 classes");
        }
    }
}

TEST_F(Frekwentietabel, RenderOfTwoGroupingVariablesBothOptionsAndATitle)
{
    tsetup& s = pupillen(true);
    // Two variables of two values each give 2 x 2 = 4 groups. The second one changes fastest, so
    // index 1 is the first sex with the second school.
    zetsplitsing(s, nieuwesplitsing(s, var("sex")), nieuwesplitsing(s, var("school")));
    Tshowfrekform v;
    v.indeling = tindeling::createcopy(var("length").indeling());
    v.indeling->eigenaar = &var("length");
    s.bijwerkenvariabele(var("length"));
    v.CheckBox1->setChecked(true);
    v.CheckBox2->setChecked(true);
    v.titel = "Length by sex and school";
    v.maakuitvoer();
    v.prepareform();
    v.resize(1100, 420);
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    ASSERT_EQ(v.freklijst->Count(), 4);
    const tfrektabel t = v.tabel();
    EXPECT_EQ(t.groepnaam(1), "Yes No");
    // Group 1 (sex Yes, school No): 171 and 158.
    EXPECT_EQ((*v.freklijst)[1].totaal, 2);
    // Painted on a taller picture, everything drawn still lies inside the box: the frame's
    // bottom line under "Total" is not cut by its edge.
    QImage beeld(v.PaintBox1->size() + QSize(0, 20), QImage::Format_RGB32);
    beeld.fill(Qt::white);
    {
        // The block ends the painter before the picture is read.
        QPainter p(&beeld);
        v.PaintBox1Paint(p);
    }
    // The rows are scanned from top to bottom and each pixel that isn't white overwrites the
    // value, so the lowest drawn row remains. It stays -1 when nothing is drawn, which then fails
    // the first check.
    int onderste = -1;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (beeld.pixel(x, y) != QColor(Qt::white).rgb())
                onderste = y;
    EXPECT_GE(onderste, v.onder) << "the frame reaches onder";
    EXPECT_LT(onderste, v.PaintBox1->height());
    beeld.copy(QRect(QPoint(0, 0), v.PaintBox1->size()))
        .save(test::renderFolder("descriptive") + "/frekwentietabel-twee-indelingen.png");
    EXPECT_NE(beeld.pixel(v.links, v.boven), QColor(Qt::white).rgb());
    // The same call on a fresh white picture: the corner of the frame, drawn a moment ago, must
    // now stay white.
    v.onzichtbaar = 1;
    QImage leeg(v.PaintBox1->size(), QImage::Format_RGB32);
    leeg.fill(Qt::white);
    {
        QPainter p(&leeg);
        v.PaintBox1Paint(p);
    }
    EXPECT_EQ(leeg.pixel(v.links, v.boven), QColor(Qt::white).rgb()) << "nothing drawn while off screen";
}

} // namespace
