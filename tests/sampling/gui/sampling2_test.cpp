// The two-population sampling window offscreen, opened through menu code 2010: defaults, the
// settings object across windows, Save and Open, the Info balloons, the populations through
// their controls and the two population pictures, read back from the boxes they were copied to;
// then the run through its buttons and the timers' step methods over a manual clock, the sample
// band as dots and bars, the 2x2 table and the statistic band with its separators.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "core/gui/ballonhint.h"
#include "core/gui/kansedit.h"
#include "core/format.h"
#include "core/help.h"
#include "core/simklok.h"
#include "core/vars.h"
#include "output/gui/printbmpform.h"
#include "platform/random.h"
#include "platform/tcolor.h"
#include "sampling/distsampling.h"
#include "sampling/gui/sampling2.h"
#include "sampling/gui/samplingbeeldvak.h"
#include "sampling/gui/samplingform.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "support/scriptedfiledialogs.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Opens a window through its menu code and runs the body on it. The hook stands in for the modal
// loop: startmodule builds the form and hands it over, the body runs, and returning 1 ends the
// dialog. Seeding on each opening makes the random bars and samples repeatable.
template <class F> void metvenster(std::int32_t code, const std::function<void(F&)>& body)
{
    programRandom().seed(7);
    bool gezien = false;
    const tmodaaltoner vorige = zetmodaaltoner([&](QDialog& d) {
        auto* f = dynamic_cast<F*>(&d);
        EXPECT_NE(f, nullptr);
        if (f) {
            EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
            // The form asks to be maximized, which would make its size depend on the screen. It is
            // put back to normal and given a fixed size, so that the pictures have the same pixels
            // each time.
            f->setWindowState(Qt::WindowNoState);
            f->resize(1200, 800);
            f->show();
            // The show and resize events must be handled before the body looks at the pictures,
            // since these are drawn at the size of their boxes.
            QApplication::processEvents();
            body(*f);
            gezien = true;
        }
        return 1;
    });
    startmodule(code);
    // An ASSERT that fails inside the body returns from the body alone, so the previous hook is
    // still put back here. The flag catches a menu code that never showed a window.
    zetmodaaltoner(vorige);
    EXPECT_TRUE(gezien);
}

void venster2(const std::function<void(Tsampling2Form&)>& body)
{
    metvenster<Tsampling2Form>(2010, body);
}

void muis(QWidget* w, QEvent::Type soort, QPoint p)
{
    // On release the button is no longer among those held down, as in a real mouse event; the
    // button that caused the event is still the left one.
    const Qt::MouseButtons knoppen = soort == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(soort, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, knoppen, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A drag over bar `balk` of a picture to half the axis height.
void sleep(QWidget* vak, const tpopulatielayout& l, int balk)
{
    // The press lands in the middle of the bar, halfway between the top and bottom of the axis.
    // With links 40, a bar width of 10 and bar 12 that is x = 40 + 120 + 5 = 165. The move then
    // goes one bar to the right, so the neighbouring bar can change too.
    const QPoint p(l.links + balk * l.balkbreedte + l.balkbreedte / 2, (l.boven + l.onder) / 2);
    muis(vak, QEvent::MouseButtonPress, p);
    muis(vak, QEvent::MouseMove, p + QPoint(l.balkbreedte, 0));
    muis(vak, QEvent::MouseButtonRelease, p);
}

const QImage& beeld(const tbeeldvak* vak)
{
    // The box's own image is passed on by reference. A test that compares with the picture from
    // before a redraw must therefore store a QImage copy and not a reference.
    return vak->beeld();
}

int telkleur(const QImage& b, TColor kleur, QRect vak = {})
{
    // Alpha is masked off on both sides, so only red, green and blue decide. A null rectangle
    // stands for the whole picture.
    const QRgb c = tcolorToQColor(kleur).rgb();
    if (vak.isNull()) vak = b.rect();
    int n = 0;
    // The bottom and right edge of a QRect are inclusive, hence the <=. Points outside the picture
    // are skipped, so a strip may stick out past the border.
    for (int y = vak.top(); y <= vak.bottom(); ++y)
        for (int x = vak.left(); x <= vak.right(); ++x)
            if (b.rect().contains(x, y) && (b.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF)) ++n;
    return n;
}

// The columns of a row that hold the colour.
std::vector<int> kleurkolommen(const QImage& b, int y, TColor kleur)
{
    const QRgb c = tcolorToQColor(kleur).rgb() & 0xFFFFFF;
    std::vector<int> uit;
    for (int x = 0; x < b.width(); ++x)
        if ((b.pixel(x, y) & 0xFFFFFF) == c) uit.push_back(x);
    return uit;
}

// A TColor holds blue, green and red from high to low byte, the reverse of the usual web order:
// 0x0000FF is red and 0xFF0000 is blue.
constexpr TColor maroon = 0x000080, limoen = 0x00FF00, teal = 0x808000, groen = 0x008000, rood = 0x0000FF,
                 donkerrood = 0x0000C1;

void schoon()
{
    // The settings and the start file are globals that outlive a window. Tests clear them on both
    // sides, so that one test's choices do not reach the next.
    huidigesampling2.reset();
    startbestandsampling2.clear();
}

void bewaarvia(Tsampling2Form& f, const QString& pad)
{
    // The path is queued as the answer to the file dialog before the handler runs, because the
    // handler opens the dialog and waits for its result.
    test::ScriptedFileDialogs dialogen;
    dialogen.choose(pad);
    f.BitBtn10Click();
}

void openvia(Tsampling2Form& f, const QString& pad)
{
    test::ScriptedFileDialogs dialogen;
    dialogen.choose(pad);
    f.BitBtn9Click();
}

void render(Tsampling2Form& f, const QString& naam)
{
    const QString map = test::renderFolder("sampling");
    f.grab().save(map + "/sampling2-" + naam + ".png");
    const QImage& a = beeld(f.PaintBox1);
    const QImage& b = beeld(f.PaintBox6);
    // Both pictures go one above the other on a white sheet as wide as the wider one.
    QImage beide(std::max(a.width(), b.width()), a.height() + b.height(), QImage::Format_RGB32);
    beide.fill(Qt::white);
    QPainter p(&beide);
    p.drawImage(0, 0, a);
    p.drawImage(0, a.height(), b);
    // Painting is ended before the image is saved, so the painter no longer holds it.
    p.end();
    beide.save(map + "/sampling2-populations-" + naam + ".png");
}

} // namespace

TEST(TwoPopulationWindow, Code2010OpensWithTheDefaults)
{
    test::WithProfile profiel;
    schoon();
    venster2([](Tsampling2Form& f) {
        EXPECT_EQ(f.windowTitle(), "Sampling from two populations");
        ASSERT_NE(huidigesampling2, nullptr);
        EXPECT_FALSE(f.bezig());
        EXPECT_EQ(f.ComboBox1->currentText(), "'Normal'");
        EXPECT_EQ(f.ComboBox1->itemText(3), "'Exponential'");
        EXPECT_EQ(f.LMDSpinEdit5->value(), 6);
        EXPECT_EQ(f.LMDSpinEdit1->value(), 15);
        // The track bars count in whole percent, so 30 stands for a proportion of 0.30.
        EXPECT_EQ(f.TrackBar1->value(), 30);
        EXPECT_EQ(f.TrackBar2->value(), 30);
        EXPECT_EQ(f.Notebook1->currentIndex(), 0);
        EXPECT_EQ(f.Notebook2->currentIndex(), 0);
        EXPECT_EQ(f.Notebook3->currentIndex(), 1);
        EXPECT_EQ(f.LMDGroupBox7->title(), "Statistics: t-test (equal variances)");
        EXPECT_TRUE(f.ComboBox2->isVisibleTo(&f));
        EXPECT_FALSE(f.ComboBox3->isVisibleTo(&f));
        EXPECT_FALSE(f.UpDown1->isVisibleTo(&f));
        EXPECT_EQ(f.Button3->text(), "Turbo 1000");
        EXPECT_EQ(f.onderbrbutton->toolTip(), "Onderbreken");
        EXPECT_EQ(f.findChild<QLabel*>("Label11")->text(), "Aantal groen");
        EXPECT_EQ(f.findChild<QLabel*>("Label1")->text(), "Proportion Red");
        EXPECT_EQ(f.findChild<QLabel*>("Label49")->text(), "Proportion Green");
        // Both normal pictures are drawn once the window is ready.
        EXPECT_GT(telkleur(beeld(f.PaintBox1), maroon), 100);
        EXPECT_GT(telkleur(beeld(f.PaintBox6), limoen), 100);
        render(f, "normal");
    });
    EXPECT_NE(huidigesampling2, nullptr) << "the settings outlive the window";
}

TEST(TwoPopulationWindow, TheBandsShareTheHeightAsTheResizeSays)
{
    test::WithProfile profiel;
    schoon();
    venster2([](Tsampling2Form& f) {
        for (int h : {800, 630}) {
            f.resize(1100, h);
            QApplication::processEvents();
            // Integer division counts here. At height 800 it gives 770 / 4 = 192, less 4 is 188.
            // The panels are then 188, 188, 192 and 800 - 564 - 4 = 232, together 800 again.
            // Panel2 takes what the rounding leaves.
            const int band = (h - 30) / 4 - 4;
            EXPECT_EQ(f.Panel1->height(), band);
            EXPECT_EQ(f.Panel8->height(), band);
            EXPECT_EQ(f.Panel3->height(), band + 4);
            EXPECT_EQ(f.Panel2->height(), h - 3 * band - 4);
            // QRect::bottom is the last row inside the rectangle, so a panel that ends flush with
            // the window ends at h - 1.
            EXPECT_EQ(f.Panel3->geometry().bottom(), h - 1);
            EXPECT_EQ(beeld(f.PaintBox1).size(), f.PaintBox1->size()) << "redrawn at the new size";
        }
    });
}

TEST(TwoPopulationWindow, ReopeningKeepsTheSettingsObjectWithItsOwnShape)
{
    test::WithProfile profiel;
    schoon();
    const tdistsampling* eerst = nullptr;
    std::array<long double, samplingbalken> eigen{};
    venster2([&](Tsampling2Form& f) {
        eerst = huidigesampling2.get();
        f.ComboBox1->setCurrentIndex(populatiesoort2::tweetoppen);
        // Dragging a bar turns a ready-made shape into an own distribution, and the heights are
        // then copied into the settings. That copy is what the second window has to start from.
        sleep(f.PaintBox1, f.populatielayout(0), 12);
        ASSERT_EQ(f.ComboBox1->currentIndex(), populatiesoort2::eigen);
        eigen = huidigesampling2->hoogten;
        f.LMDSpinEdit1->setValue(21);
    });
    ASSERT_EQ(huidigesampling2.get(), eerst);
    venster2([&](Tsampling2Form& f) {
        EXPECT_EQ(huidigesampling2.get(), eerst);
        EXPECT_EQ(f.ComboBox1->currentIndex(), populatiesoort2::eigen);
        EXPECT_EQ(f.LMDSpinEdit1->value(), 21);
        // Both populations are built from hoogten when the window opens, so population 2 starts
        // equal to population 1.
        for (int i = 0; i < populatiebalken; ++i) {
            EXPECT_EQ(f.populaties().pop[0][i], eigen[static_cast<std::size_t>(i)]) << "bar " << i;
            EXPECT_EQ(f.populaties().pop[1][i], eigen[static_cast<std::size_t>(i)]) << "bar " << i;
        }
        render(f, "own");
    });
    schoon();
}

TEST(TwoPopulationWindow, OpenReplacesOnlyItsOwnSettingsAndLeavesTheWindowReady)
{
    test::WithProfile profiel;
    schoon();
    huidigesampling.reset();
    QTemporaryDir map;
    const QString pad = map.filePath("twee.sample2");
    tdistsampling d;
    d.populatiesoort = populatiesoort2::proporties;
    d.proportie = 0.6L;
    d.proportie2 = 0.2L;
    d.steekproefomvang = 33;
    ASSERT_TRUE(d.bewaar(pad));

    // Code 2004 opens the one-population window, which keeps its settings in huidigesampling. Its
    // 40 must survive everything the two-population window does next.
    metvenster<TsamplingForm>(2004, [](TsamplingForm& f) { f.LMDSpinEdit5->setValue(40); });
    const tdistsampling* een = huidigesampling.get();
    ASSERT_NE(een, nullptr);
    venster2([&](Tsampling2Form& f) {
        const tdistsampling* vorige = huidigesampling2.get();
        openvia(f, pad);
        EXPECT_NE(huidigesampling2.get(), vorige);
        EXPECT_EQ(huidigesampling.get(), een) << "the one-population settings stay";
        EXPECT_EQ(f.LMDSpinEdit5->value(), 33);
        EXPECT_EQ(f.ComboBox1->currentIndex(), populatiesoort2::proporties);
        EXPECT_FALSE(f.bezig());
        EXPECT_EQ(f.TrackBar2->value(), 60) << "opening makes population 2 equal to population 1";
        // The track bar and population 2's picture react.
        const QImage voor = beeld(f.PaintBox6);
        f.TrackBar2->setValue(85);
        // The comparison is exact, so the percentage has to be divided in long double. Where that
        // type is wider than double, 85 / 100.0 would differ from 0.85L in the last digits.
        EXPECT_EQ(huidigesampling2->proportie2, 0.85L);
        EXPECT_EQ(f.Label50->text(), "0.85");
        // The second label shows the complement, 1 - 0.85.
        EXPECT_EQ(f.Label51->text(), "0.15");
        EXPECT_NE(beeld(f.PaintBox6), voor);
        render(f, "proportions");
    });
    metvenster<TsamplingForm>(2004, [&](TsamplingForm& f) {
        EXPECT_EQ(huidigesampling.get(), een);
        EXPECT_EQ(f.LMDSpinEdit5->value(), 40);
    });
    huidigesampling.reset();
    schoon();
}

TEST(TwoPopulationWindow, SaveAndOpenGiveBackEveryControlAndBothNormalPopulations)
{
    struct Geval {
        const char* naam;
        std::int32_t soort;
    };
    for (const Geval g :
         {Geval{"exponential", populatiesoort2::exponentieel}, Geval{"normal", populatiesoort2::normaal}}) {
        SCOPED_TRACE(g.naam);
        test::WithProfile profiel;
        schoon();
        QTemporaryDir map;
        // The name has no extension; the dialog's standard extension is added on saving, which the
        // existence check after the window closes relies on.
        const QString pad = map.filePath("proef");
        venster2([&](Tsampling2Form& f) {
            f.ComboBox1->setCurrentIndex(g.soort);
            f.LMDSpinEdit5->setValue(25);
            f.LMDSpinEdit1->setValue(31);
            f.ComboBox2->setCurrentIndex(3);
            f.ComboBox3->setCurrentIndex(1);
            f.TrackBar1->setValue(42);
            f.TrackBar2->setValue(58);
            for (QCheckBox* c : {f.histogramsample, f.gemiddelde, f.mediaan, f.CheckBox6})
                c->setChecked(true);
            for (QCheckBox* c : {f.CheckBox2, f.CheckBox3, f.CheckBox4})
                c->setChecked(false);
            f.gemnormaal->setValue(12.5L);
            f.sprnormaal->setValue(3.5L);
            f.gemnormaal2->setValue(-4);
            f.sprnormaal2->setValue(7.25L);
            test::ScriptedFileDialogs dialogen;
            dialogen.choose(pad);
            f.BitBtn10Click();
            ASSERT_EQ(dialogen.asked().size(), 1u);
            EXPECT_EQ(dialogen.asked()[0].filter, "*.SAMPLE2|*.SAMPLE2");
            EXPECT_EQ(dialogen.asked()[0].standaardextensie, "sample2");
        });
        ASSERT_TRUE(QFile::exists(pad + ".sample2"));
        schoon();
        venster2([&](Tsampling2Form& f) {
            // The second window first shows the default 6, which proves that the 25 read after
            // opening comes from the file and not from settings that stayed in memory.
            EXPECT_EQ(f.LMDSpinEdit5->value(), 6);
            openvia(f, pad + ".sample2");
            EXPECT_EQ(f.ComboBox1->currentIndex(), g.soort);
            EXPECT_EQ(f.LMDSpinEdit5->value(), 25);
            EXPECT_EQ(f.LMDSpinEdit1->value(), 31);
            EXPECT_EQ(f.ComboBox2->currentIndex(), 3);
            EXPECT_EQ(f.ComboBox3->currentIndex(), 1);
            EXPECT_EQ(f.TrackBar1->value(), 42);
            // The two proportions stay apart, 42 and 58, because the kind in the file is not
            // proportions. With that kind, opening would set the second equal to the first.
            EXPECT_EQ(f.TrackBar2->value(), 58);
            for (QCheckBox* c : {f.histogramsample, f.gemiddelde, f.mediaan, f.CheckBox6})
                EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
            for (QCheckBox* c : {f.CheckBox2, f.CheckBox3, f.CheckBox4})
                EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
            EXPECT_EQ(f.gemnormaal->value(), 12.5L);
            EXPECT_EQ(f.sprnormaal->value(), 3.5L);
            // For the normal kind too, opening keeps the parameters of population 2 as saved and
            // does not copy those of population 1.
            EXPECT_EQ(f.gemnormaal2->value(), -4);
            EXPECT_EQ(f.sprnormaal2->value(), 7.25L);
        });
        schoon();
    }
}

TEST(TwoPopulationWindow, AnUnreadableFileIsReportedOnceAndChangesNothing)
{
    test::WithProfile profiel;
    schoon();
    QTemporaryDir map;
    const QString pad = map.filePath("kort.sample2");
    {
        QFile k(pad);
        ASSERT_TRUE(k.open(QIODevice::WriteOnly));
        // The version is a known one, so reading gets past that check. With 4 + 200 = 204 bytes
        // where version 5 needs 1839, the file is refused on its length.
        const std::int32_t versie = 5;
        k.write(reinterpret_cast<const char*>(&versie), 4);
        k.write(QByteArray(200, '\0'));
    }
    venster2([&](Tsampling2Form& f) {
        f.ComboBox1->setCurrentIndex(populatiesoort2::exponentieel);
        f.LMDSpinEdit1->setValue(40);
        const tdistsampling* vorige = huidigesampling2.get();
        // Stored by value, because the boxes' images may be redrawn while the file is being
        // opened.
        const QImage een = beeld(f.PaintBox1), twee = beeld(f.PaintBox6);
        test::ScriptedDialogs meldingen;
        openvia(f, pad);
        ASSERT_EQ(meldingen.shown().size(), 1u);
        EXPECT_EQ(meldingen.lastText(), "Cannot read " + pad + ": the file is damaged");
        EXPECT_EQ(huidigesampling2.get(), vorige);
        EXPECT_EQ(huidigesampling2->steekproefomvang2, 40);
        EXPECT_EQ(f.LMDSpinEdit1->value(), 40);
        EXPECT_EQ(f.ComboBox1->currentIndex(), populatiesoort2::exponentieel);
        EXPECT_EQ(beeld(f.PaintBox1), een);
        EXPECT_EQ(beeld(f.PaintBox6), twee);
    });
    schoon();
}

TEST(TwoPopulationWindow, SizesFromARecordAreHeldInRangeAndWrittenBack)
{
    test::WithProfile profiel;
    schoon();
    // A record that exists before the window opens is used as it is, which lets the test hand over
    // values that the controls cannot hold.
    huidigesampling2 = std::make_unique<tdistsampling>();
    huidigesampling2->steekproefomvang = 0;
    huidigesampling2->steekproefomvang2 = 20000;
    huidigesampling2->populatiesoort = 14;
    venster2([](Tsampling2Form& f) {
        // The size 0 is raised to 1 and 20000 is lowered to 10000, while the unknown kind 14 falls
        // back to 0. The record is corrected as well, so that a later run or save does not use the
        // raw values.
        EXPECT_EQ(f.LMDSpinEdit5->value(), 1);
        EXPECT_EQ(f.LMDSpinEdit1->value(), 10000);
        EXPECT_EQ(f.ComboBox1->currentIndex(), 0);
        EXPECT_EQ(huidigesampling2->steekproefomvang, 1);
        EXPECT_EQ(huidigesampling2->steekproefomvang2, 10000);
        EXPECT_EQ(huidigesampling2->populatiesoort, 0);
    });
    schoon();
}

TEST(TwoPopulationWindow, ASizeChangedToTheValueItHoldsKeepsTheResults)
{
    // The clouds are redrawn at random, so a clearing shows in population 1's picture.
    test::WithProfile profiel;
    schoon();
    venster2([](Tsampling2Form& f) {
        f.ComboBox1->setCurrentIndex(populatiesoort2::proporties);
        // The record is changed behind the spin box, which still shows 6. Setting 9 then does send
        // a change signal, and the handler has to notice that the record already holds 9.
        huidigesampling2->steekproefomvang = 9;
        const QImage voor = beeld(f.PaintBox1);
        f.LMDSpinEdit5->setValue(9);
        EXPECT_EQ(beeld(f.PaintBox1), voor) << "no clearing";
        f.LMDSpinEdit5->setValue(10);
        EXPECT_EQ(huidigesampling2->steekproefomvang, 10);
        EXPECT_NE(beeld(f.PaintBox1), voor) << "a new size clears and redraws";
    });
    schoon();
}

TEST(TwoPopulationWindow, TheSevenInfoBalloonsCloseTogether)
{
    test::WithProfile profiel;
    schoon();
    venster2([](Tsampling2Form& f) {
        f.inforbutton->click();
        QApplication::processEvents();
        const std::vector<tballonhint*> alle{f.shintalgemeen, f.shintsample,  f.shintpopulatie, f.shintomvang,
                                             f.shintkental,   f.shintbewaren, f.shintsamples};
        for (tballonhint* h : alle) {
            // The null check stops the body before the pointer is used in the next line.
            ASSERT_NE(h, nullptr);
            EXPECT_TRUE(h->isVisible());
        }
        EXPECT_EQ(f.shintpopulatie->tekst(),
                  "Choose distribution  of populations. You can change any population "
                  "with the mouse or shift population 2 using the buttons.");
        EXPECT_TRUE(f.shintsamples->tekst().startsWith(
            "A graph is drawn of the statistic when the null hypothesis is true.Each sample provides"));
        EXPECT_TRUE(f.shintsamples->tekst().endsWith(
            "drawn.\nSliders help get to visualize what percentage falls inside or outside certain limits."));
        EXPECT_EQ(f.shintalgemeen->tekst(),
                  "Information about the difference between two populations you obtain by "
                  "using samples.\nThis simulation shows how the samples are formed.");
        // the balloons are windows of their own
        f.shintsamples->grab().save(test::renderFolder("sampling") + "/sampling2-info-samples.png");
        f.shintpopulatie->grab().save(test::renderFolder("sampling") + "/sampling2-info-population.png");
        f.shintbewaren->close();
        EXPECT_TRUE(f.shintalgemeen->isVisible()) << "another balloon closes only itself";
        // This balloon takes the others with it when it closes, unlike shintbewaren, which closed
        // by itself above.
        f.shintsamples->close();
        QApplication::processEvents();
        for (tballonhint* h : alle)
            EXPECT_FALSE(h->isVisible());
    });
    schoon();
}

TEST(TwoPopulationWindow, HelpOpensItsOwnPageAndOutputTakesTheWholeWindow)
{
    test::WithProfile profiel;
    schoon();
    // The help address is a global, so it is kept and put back at the end, like the two hooks.
    const QString oudadres = hulpadres;
    hulpadres = "https://help.example/pellimor/";
    QStringList geopend;
    const thulpopener oudopener = zethulpopener([&](const QString& doel, bool) { geopend << doel; });
    QImage uitvoer;
    // Instead of showing the output window, this hook keeps its image for the size check.
    const auto oudtoner = zetuitvoerbeeldtoner([&](Tprintbmpform& v) { uitvoer = v.beeldbron; });
    venster2([&](Tsampling2Form& f) {
        f.infobutton->click();
        ASSERT_EQ(geopend.size(), 1);
        EXPECT_TRUE(geopend[0].contains("sampling_two")) << geopend[0].toStdString();
        f.BitBtn4->click();
        EXPECT_EQ(uitvoer.size(), f.size());
    });
    zetuitvoerbeeldtoner(oudtoner);
    zethulpopener(oudopener);
    hulpadres = oudadres;
    schoon();
}

TEST(TwoPopulationWindow, AStartFileIsTakenOnce)
{
    test::WithProfile profiel;
    schoon();
    QTemporaryDir map;
    const QString pad = map.filePath("les.sampling");
    tdistsampling d;
    d.steekproefomvang2 = 27;
    d.populatiesoort = populatiesoort2::vvorm;
    ASSERT_TRUE(d.bewaar(pad));
    startbestandsampling2 = pad;
    venster2([](Tsampling2Form& f) {
        EXPECT_EQ(f.LMDSpinEdit1->value(), 27);
        EXPECT_EQ(f.ComboBox1->currentIndex(), populatiesoort2::vvorm);
        EXPECT_EQ(f.populaties().pop[1][71], 320) << "population 2 takes the shape";
        f.LMDSpinEdit1->setValue(28);
    });
    EXPECT_TRUE(startbestandsampling2.isEmpty());
    // The 28 typed into the first window comes back and not the 27 of the file, so the start file
    // was not read a second time.
    venster2([](Tsampling2Form& f) { EXPECT_EQ(f.LMDSpinEdit1->value(), 28); });

    test::ScriptedDialogs meldingen;
    startbestandsampling2 = map.filePath("weg.sampling");
    // The settings still held 28 before this opening. An unreadable start file replaces them with
    // defaults, which gives 15.
    venster2([](Tsampling2Form& f) { EXPECT_EQ(f.LMDSpinEdit1->value(), 15); });
    ASSERT_EQ(meldingen.shown().size(), 1u);
    EXPECT_EQ(meldingen.lastText(), "Cannot open " + map.filePath("weg.sampling"));
    schoon();
}

TEST(TwoPopulationWindow, AnEmptyOwnDistributionDrawsFortyAndHasNoSkewness)
{
    test::WithProfile profiel;
    schoon();
    huidigesampling2 = std::make_unique<tdistsampling>();
    huidigesampling2->populatiesoort = populatiesoort2::eigen;
    // A new record has random bars, so they are wiped to get a distribution without any area.
    huidigesampling2->hoogten.fill(0);
    venster2([](Tsampling2Form& f) {
        for (QLabel* l : {f.Label19, f.Label20, f.Label69, f.Label70})
            EXPECT_EQ(l->text(), "0.00");
        // Skewness divides by the cube of the standard deviation, which is 0 here, so two dots
        // take the place of a number.
        EXPECT_EQ(f.Label22->text(), "..");
        EXPECT_EQ(f.Label72->text(), "..");
        // Without area no bar can match the drawn fraction. The draws 0.5 and 0.999 end at the top
        // of the axis, 40, and a draw of 0 stays at 0.
        EXPECT_EQ(f.geefrandom(0.5L), 40);
        EXPECT_EQ(f.geefrandom2(0.999L), 40);
        EXPECT_EQ(f.geefrandom(0), 0);
        EXPECT_EQ(f.populaties().pop[0].kentallen.mediaan, 0);
    });
    schoon();
}

TEST(TwoPopulationWindow, PopulationStatisticsAgainstTheStepDensityInR)
{
    // R: integrate x^k over the step density of the bars (tests/sampling/reference/populaties2.R)
    struct Geval {
        std::int32_t soort;
        const char *gemiddelde, *sd, *variantie, *scheefheid;
    };
    test::WithProfile profiel;
    schoon();
    venster2([](Tsampling2Form& f) {
        // The uniform row can be checked by hand. On 0 to 40 the mean is 20, the variance 40 * 40
        // / 12 = 133.33, its root 11.55, and symmetry gives a skewness of 0.
        for (const Geval g : {Geval{populatiesoort2::exponentieel, "9.26", "8.34", "69.59", "1.27"},
                              Geval{populatiesoort2::uniform, "20.00", "11.55", "133.33", "0.00"}}) {
            f.ComboBox1->setCurrentIndex(g.soort);
            EXPECT_EQ(f.Notebook1->currentIndex(), 1);
            // Both populations have the same shape right after a kind is chosen, so one set of
            // expected texts serves the two rows of labels.
            for (const auto& labels : {std::array{f.Label19, f.Label20, f.Label21, f.Label22},
                                       std::array{f.Label69, f.Label70, f.Label71, f.Label72}}) {
                EXPECT_EQ(labels[0]->text(), g.gemiddelde);
                EXPECT_EQ(labels[1]->text(), g.sd);
                EXPECT_EQ(labels[2]->text(), g.variantie);
                EXPECT_EQ(labels[3]->text(), g.scheefheid);
            }
            if (g.soort == populatiesoort2::exponentieel) render(f, "exponential");
        }
    });
    schoon();
}

TEST(TwoPopulationWindow, MakeDistributionsEqualForEachKind)
{
    test::WithProfile profiel;
    schoon();
    venster2([](Tsampling2Form& f) {
        // Normal: the parameters.
        f.gemnormaal->setValue(3);
        f.sprnormaal->setValue(2);
        f.gemnormaal2->setValue(9);
        // The values 9 and the old spread of population 2 are overwritten by 3 and 2. Copying goes
        // from population 1 to population 2, in the controls and in the record.
        f.Button1->click();
        EXPECT_EQ(f.gemnormaal2->value(), 3);
        EXPECT_EQ(f.sprnormaal2->value(), 2);
        EXPECT_EQ(huidigesampling2->normaalgemiddelde2, 3);

        // Proportions: choosing the kind already makes them equal, and so does the button.
        f.TrackBar1->setValue(40);
        f.ComboBox1->setCurrentIndex(populatiesoort2::proporties);
        EXPECT_EQ(f.TrackBar2->value(), 40);
        EXPECT_EQ(huidigesampling2->proportie2, huidigesampling2->proportie);
        f.TrackBar2->setValue(75);
        EXPECT_EQ(f.Label50->text(), "0.75");
        f.Button1->click();
        EXPECT_EQ(f.TrackBar2->value(), 40);
        EXPECT_EQ(f.Label50->text(), "0.40");

        // Bars: population 2 shifted, then made equal again.
        f.ComboBox1->setCurrentIndex(populatiesoort2::linksscheef);
        f.UpDownRechts->click();
        // One click moves each bar one place to the right, so bar 50 now holds what bar 49 had.
        EXPECT_EQ(f.populaties().pop[1][50], f.populaties().pop[0][49]);
        f.Button1->click();
        for (int i = 0; i < populatiebalken; ++i)
            EXPECT_EQ(f.populaties().pop[1][i], f.populaties().pop[0][i]) << "bar " << i;
        // Bar 81 lies past the bars that the loop above compares. The shift pushed bar 80 into it,
        // and making the populations equal does not touch it.
        EXPECT_EQ(f.populaties().pop[1][81], f.populaties().pop[0][80])
            << "the bar shifted out of view stays";
        EXPECT_EQ(f.Label69->text(), f.Label19->text());
    });
    schoon();
}

TEST(TwoPopulationWindow, ShiftingPopulationTwoMovesItsMeanByHalfAUnitPerClick)
{
    test::WithProfile profiel;
    schoon();
    huidigesampling2 = std::make_unique<tdistsampling>();
    huidigesampling2->populatiesoort = populatiesoort2::eigen;
    huidigesampling2->hoogten.fill(0);
    // Only bars 10 to 30 are filled, so two shifts to the right lose nothing at the edge. The
    // heights repeat 1 to 7, for example 4 for bar 10 and 1 for bar 14.
    for (std::size_t i = 10; i <= 30; ++i)
        huidigesampling2->hoogten[i] = static_cast<long double>(i % 7 + 1);
    huidigesampling2->eigenmaximum = 10;
    venster2([](Tsampling2Form& f) {
        ASSERT_TRUE(f.UpDown1->isVisibleTo(&f));
        const double gem = f.Label69->text().toDouble();
        const QString sd = f.Label70->text();
        f.UpDownRechts->click();
        f.UpDownRechts->click();
        // A bar is half a unit wide, so two clicks add exactly 1 to the mean. The spread does not
        // depend on the position and keeps its text.
        EXPECT_NEAR(f.Label69->text().toDouble(), gem + 1, 1e-9);
        EXPECT_EQ(f.Label70->text(), sd);
        EXPECT_EQ(f.Label19->text().toDouble(), gem) << "population 1 stays";
        f.UpDownLinks->click();
        f.UpDownLinks->click();
        EXPECT_NEAR(f.Label69->text().toDouble(), gem, 1e-9);
    });
    schoon();
}

TEST(TwoPopulationWindow, DragOnPopulationTwoNoLongerLeavesStaleOwnHeightsInASavedFile)
{
    test::WithProfile profiel;
    schoon();
    QTemporaryDir map;
    const QString pad = map.filePath("sleep.sample2");
    venster2([&](Tsampling2Form& f) {
        // This checks the starting point: if the own heights already equalled the chosen shape,
        // the test could not tell stale heights from copied ones.
        ASSERT_NE(huidigesampling2->hoogten[5], linksscheefvorm()[5]) << "the own heights start random";
        f.ComboBox1->setCurrentIndex(populatiesoort2::linksscheef);
        const QImage een = beeld(f.PaintBox1);
        // The drag is on population 2, yet it makes the kind an own distribution for both. The
        // heights of population 1 must then be stored as well, although nobody dragged them.
        sleep(f.PaintBox6, f.populatielayout(1), 40);
        EXPECT_EQ(f.ComboBox1->currentIndex(), populatiesoort2::eigen);
        EXPECT_EQ(huidigesampling2->populatiesoort, populatiesoort2::eigen);
        EXPECT_NE(huidigesampling2->hoogten2[40], linksscheefvorm()[40]) << "the dragged bar";
        EXPECT_EQ(beeld(f.PaintBox1), een) << "population 1 is not redrawn";
        bewaarvia(f, pad);
    });
    schoon();
    venster2([&](Tsampling2Form& f) {
        openvia(f, pad);
        ASSERT_EQ(f.ComboBox1->currentIndex(), populatiesoort2::eigen);
        // Opening builds both populations from the first set of heights. Population 2 therefore
        // shows the plain shape here and not the bar that was dragged.
        for (int i = 0; i < 80; ++i) {
            EXPECT_EQ(f.populaties().pop[0][i], linksscheefvorm()[static_cast<std::size_t>(i)])
                << "bar " << i;
            EXPECT_EQ(f.populaties().pop[1][i], linksscheefvorm()[static_cast<std::size_t>(i)])
                << "bar " << i;
        }
    });
    schoon();
}

TEST(TwoPopulationWindow, DraggingOverUniformMakesAnOwnDistribution)
{
    test::WithProfile profiel;
    schoon();
    venster2([](Tsampling2Form& f) {
        f.ComboBox1->setCurrentIndex(populatiesoort2::uniform);
        sleep(f.PaintBox1, f.populatielayout(0), 70);
        EXPECT_EQ(f.ComboBox1->currentIndex(), populatiesoort2::eigen);
        for (int i = 0; i < populatiebalken; ++i)
            EXPECT_GE(f.populaties().pop[0][i], 0) << "bar " << i;
        // A uniform bar has height 0.0125, which is 1 / 80. Dragging to half the axis raises bar
        // 70 above that, while bar 5, far from the drag, keeps its value exactly.
        EXPECT_GT(f.populaties().pop[0][70], 0.0125L);
        EXPECT_EQ(f.populaties().pop[0][5], 0.0125L);
    });
    schoon();
}

TEST(TwoPopulationWindow, NothingIsEditedWhileARunGoesOn)
{
    test::WithProfile profiel;
    schoon();
    venster2([](Tsampling2Form& f) {
        f.ComboBox1->setCurrentIndex(populatiesoort2::tweetoppen);
        // This puts the window in its running state without starting a run, so the locks can be
        // tested apart from the timers.
        f.zetlopend(true);
        for (QWidget* w :
             std::initializer_list<QWidget*>{f.ComboBox1, f.UpDown1, f.Button1, f.TrackBar1, f.TrackBar2,
                                             f.gemnormaal, f.sprnormaal2, f.LMDSpinEdit5, f.LMDSpinEdit1})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        const auto voor = f.populaties().pop;
        sleep(f.PaintBox1, f.populatielayout(0), 20);
        sleep(f.PaintBox6, f.populatielayout(1), 20);
        // The handler is called directly, past the disabled button. It has to refuse by itself, as
        // the pictures do for the two drags before it.
        f.UpDown1Click(true);
        EXPECT_EQ(f.populaties().pop[0].balken, voor[0].balken);
        EXPECT_EQ(f.populaties().pop[1].balken, voor[1].balken);
        EXPECT_EQ(f.ComboBox1->currentIndex(), populatiesoort2::tweetoppen);
        f.zetlopend(false);
        EXPECT_TRUE(f.ComboBox1->isEnabled());
    });
    schoon();
}

TEST(TwoPopulationPictures, ANormalPopulationWithoutSpreadLeavesTheFirstPictureAndTitlesTheSecond)
{
    test::WithProfile profiel;
    schoon();
    venster2([](Tsampling2Form& f) {
        const QImage een = beeld(f.PaintBox1);
        // A spread of 0 has no density curve. Picture 1 is then left as it was, while picture 2 is
        // cleared down to its title.
        f.sprnormaal->setValue(0);
        EXPECT_EQ(beeld(f.PaintBox1), een);
        EXPECT_EQ(telkleur(beeld(f.PaintBox6), limoen), 0) << "population 2 shows only its title";
        EXPECT_GT(telkleur(beeld(f.PaintBox6), 0xFF0000), 0) << "the blue title";
        f.sprnormaal->setValue(1);
        f.sprnormaal2->setValue(0);
        // With population 1 valid again and population 2 at spread 0, the second curve still has
        // to stay away.
        EXPECT_EQ(telkleur(beeld(f.PaintBox6), limoen), 0);
    });
    schoon();
}

TEST(TwoPopulationPictures, NormalMarkersOnlyOnPopulationOneWithTheMedianOnTheMean)
{
    test::WithProfile profiel;
    schoon();
    venster2([](Tsampling2Form& f) {
        f.CheckBox2->setChecked(true);
        f.gemiddelde->setChecked(true);
        // A click sends the clicked signal besides the toggle, where setChecked would send the
        // toggle alone.
        f.mediaan->click();
        f.gemnormaal->setValue(4);
        f.gemnormaal2->setValue(-2);
        const tpopulatielayout& l = f.populatielayout(0);
        const QImage& een = beeld(f.PaintBox1);
        // The space above the axis is counted as two text heights, so half of it gives the height
        // that the markers are measured in.
        const int th = (l.boven) / 2;
        // the median line alone reaches a text height below the axis line, the triangle 2/3 of it
        const std::vector<int> lijn = kleurkolommen(een, l.onder + th - 2, maroon);
        // This row crosses the triangle near its base and the next text rows hold just the median
        // line, so more coloured columns are expected here than in the row lower down.
        const std::vector<int> driehoek = kleurkolommen(een, l.onder + 2 * th / 3 - 1, maroon);
        ASSERT_FALSE(lijn.empty());
        ASSERT_GT(driehoek.size(), lijn.size());
        const double midden = (driehoek.front() + driehoek.back()) / 2.0;
        // Line and triangle are whole pixels wide, so their centres may differ by up to one pixel
        // although mean and median coincide.
        EXPECT_NEAR((lijn.front() + lijn.back()) / 2.0, midden, 1.0);
        const QRect onder2(0, l.onder + 1, beeld(f.PaintBox6).width(), th);
        EXPECT_EQ(telkleur(beeld(f.PaintBox6), limoen, onder2), 0) << "no markers on population 2";
        render(f, "normal-markers");
    });
    schoon();
}

TEST(TwoPopulationPictures, TheTallestBarReachesFiveSeventhsAndUniformAQuarter)
{
    struct Geval {
        std::int32_t soort;
        long double deel;
    };
    test::WithProfile profiel;
    schoon();
    venster2([](Tsampling2Form& f) {
        for (const Geval g :
             {Geval{populatiesoort2::exponentieel, 5.0L / 7}, Geval{populatiesoort2::linksscheef, 5.0L / 7},
              Geval{populatiesoort2::tweetoppen, 5.0L / 7}, Geval{populatiesoort2::vvorm, 5.0L / 7},
              Geval{populatiesoort2::uniform, 0.25L}}) {
            f.ComboBox1->setCurrentIndex(g.soort);
            for (int p = 0; p < 2; ++p) {
                const tpopulatielayout& l = f.populatielayout(p);
                const QImage& b = beeld(p == 0 ? f.PaintBox1 : f.PaintBox6);
                const TColor kleur = p == 0 ? maroon : limoen;
                int hoogste = l.onder;
                // The scan goes up from the axis to the very top of the picture and keeps the last
                // row that holds the colour. A bar that rose past the top of the axis would
                // therefore be noticed too.
                for (int y = l.onder - 1; y >= 0; --y)
                    if (!kleurkolommen(b, y, kleur).empty()) hoogste = y;
                // With an axis of 140 pixels the tallest bar is 140 * 5 / 7 = 100 high and a
                // uniform one 35.
                EXPECT_EQ(l.onder - hoogste, static_cast<int>(std::nearbyint(g.deel * (l.onder - l.boven))))
                    << "kind " << g.soort << ", population " << p + 1;
            }
        }
    });
    schoon();
}

TEST(TwoPopulationPictures, TheCloudsTakeTheirFrameAndDotColoursAndNoTitle)
{
    test::WithProfile profiel;
    schoon();
    venster2([](Tsampling2Form& f) {
        f.ComboBox1->setCurrentIndex(populatiesoort2::proporties);
        // At 50 percent both dot colours occur in each cloud, so a count of zero points to a wrong
        // colour and not to an extreme proportion.
        f.TrackBar1->setValue(50);
        f.TrackBar2->setValue(50);
        const QImage& een = beeld(f.PaintBox1);
        const QImage& twee = beeld(f.PaintBox6);
        EXPECT_GT(telkleur(een, maroon), 0);
        EXPECT_EQ(telkleur(een, teal), 0);
        EXPECT_GT(telkleur(een, limoen), 0);
        EXPECT_GT(telkleur(een, rood), 0);
        EXPECT_GT(telkleur(twee, teal), 0);
        EXPECT_EQ(telkleur(twee, maroon), 0);
        EXPECT_GT(telkleur(twee, groen), 0);
        EXPECT_GT(telkleur(twee, donkerrood), 0);
        EXPECT_EQ(telkleur(een, 0xFF0000), 0) << "no title on a cloud";
        // A real copy is needed, since een refers to the box's image, which the next lines redraw.
        const QImage vorige = een;
        // Setting 50 again would send no signal, because the track bar already holds it. Going
        // through 51 forces a redraw and ends at the same proportion.
        f.TrackBar1->setValue(51);
        f.TrackBar1->setValue(50);
        EXPECT_NE(beeld(f.PaintBox1), vorige) << "a redraw scatters anew";
    });
    schoon();
}

namespace {

// A manual clock for the run's timers, whose step methods the tests call.
struct Klok {
    // The clock source reads this object's nu, so time stands still until a test adds to it. The
    // destructor puts the earlier source back; the object has to live as long as its source is
    // installed.
    Klok() { vorige = zetsimklok([this] { return nu; }); }
    ~Klok() { zetsimklok(vorige); }
    std::int64_t nu = 5000;
    tklokbron vorige;
};

// Every Timer2 tick of the current pair's animation, the clock moving by the timer's interval.
int animeer(Tsampling2Form& f, Klok& klok)
{
    int tikken = 0;
    // The limit on the ticks ends the loop even if the animation never switches its timer off.
    while (f.Timer2->isActive() && tikken < 100000) {
        // The clock moves before the step, because the step works with the time that has passed.
        // The interval is read again each round, since it changes from 17 to 100 ms during one
        // pair.
        klok.nu += f.Timer2->interval();
        f.Timer2Timer();
        ++tikken;
    }
    return tikken;
}

void renderbeeld(const QImage& b, const QString& naam)
{
    b.save(test::renderFolder("sampling") + "/sampling2-" + naam + ".png");
}

} // namespace

TEST(TwoPopulationRun, ANormalRunAtNormalThenFastToSixHundredPairs)
{
    test::WithProfile profiel;
    schoon();
    venster2([](Tsampling2Form& f) {
        Klok klok;
        f.ComboBox1->setCurrentIndex(populatiesoort2::normaal);
        f.CheckBox3->setChecked(true);
        f.CheckBox4->setChecked(true);
        f.gemiddelde->setChecked(true);
        f.CheckBox6->setChecked(true);
        // The speed is chosen before the start, so that Timer1 begins at the 500 ms that belong to
        // it.
        f.SpeedButton0Click(1);
        f.StartbuttonClick();
        ASSERT_TRUE(f.run().bezig());
        EXPECT_FALSE(f.Startbutton->isEnabled());
        EXPECT_TRUE(f.Stopbutton->isEnabled());
        EXPECT_TRUE(f.onderbrbutton->isEnabled());
        EXPECT_FALSE(f.doorgaanbutton->isEnabled());
        EXPECT_FALSE(f.LMDSpinEdit5->isEnabled());
        EXPECT_FALSE(f.gemnormaal2->isEnabled());
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.Timer1->interval(), 500);
        EXPECT_EQ(f.Label42->text(), "1");
        EXPECT_TRUE(f.Label42->isVisibleTo(&f));
        ASSERT_TRUE(f.Timer2->isActive());
        EXPECT_EQ(f.Timer2->interval(), 17); // round(1000 / 60)

        // sample 1 falls, then sample 2, then the statistic in 10 ticks of 100 ms
        const tuitkomst2* paar = f.run().huidige();
        ASSERT_NE(paar, nullptr);
        f.Timer1Timer();
        EXPECT_EQ(f.run().getoond(), 1) << "no step while the pair falls";
        int tikken = 0;
        // The two samples fall one after the other. Counting their ticks apart shows that the
        // second does not start early.
        while (f.run().vallend1() && tikken < 1000) {
            klok.nu += f.Timer2->interval();
            f.Timer2Timer();
            ++tikken;
        }
        // Ten ticks per observation: 6 observations take 60 ticks, and the 15 of the second sample
        // take 150 below.
        EXPECT_EQ(tikken, 60);
        tikken = 0;
        while (f.run().vallend() && tikken < 1000) {
            klok.nu += f.Timer2->interval();
            f.Timer2Timer();
            ++tikken;
        }
        EXPECT_EQ(tikken, 150);
        EXPECT_EQ(f.Timer2->interval(), 100);
        renderbeeld(f.PaintBox2->beeld(), "sample-dots");
        // both samples drawn: maroon circles and lime squares, with the markers below the axis
        const QImage& band = f.PaintBox2->beeld();
        EXPECT_GT(telkleur(band, maroon), 0);
        EXPECT_GT(telkleur(band, limoen), 0);
        const int as = f.steekproefband().vonder;
        // The strip starts one row below the axis, so the circles of the sample, drawn above it,
        // cannot be mistaken for the marker.
        EXPECT_GT(telkleur(band, maroon, QRect(0, as + 1, band.width(), 12)), 0) << "the mean marker";
        EXPECT_EQ(f.pairlabels[0][0]->text(), "6");
        EXPECT_EQ(f.pairlabels[0][1]->text(), "15");
        EXPECT_FALSE(f.pairlabels[5][0]->text().isEmpty());
        EXPECT_EQ(f.pairlabels[5][0]->text(), format(QStringLiteral("%2.2f"), {paar->tpooled}));

        // What is left for animeer is the statistic itself: ten ticks of 100 ms, one second in
        // all. After that the pair counts as visible and its number appears.
        EXPECT_EQ(animeer(f, klok), 10);
        EXPECT_TRUE(paar->zichtbaar);
        EXPECT_EQ(f.statistiekwaarden[0]->text(), "1");
        klok.nu += 500;
        // Timer1 ignored the same call while the pair was falling. Now that the animation is over,
        // it makes the second pair.
        f.Timer1Timer();
        EXPECT_EQ(f.run().getoond(), 2) << "only now the next step";

        // Fast catches up with the clock, up to 11 pairs per tick
        f.SpeedButton0Click(2);
        EXPECT_EQ(f.Timer1->interval(), 100);
        f.Timer2Timer(); // at Fast it only switches itself off
        EXPECT_FALSE(f.Timer2->isActive());
        // The upper limit on i keeps the loop finite if the run should stop making pairs.
        for (int i = 0; i < 1000 && f.run().getoond() < 300; ++i) {
            klok.nu += 100;
            f.Timer1Timer();
        }
        // The band changes from dots to a histogram once there are more than 500 outcomes. Just
        // over 300 is still below that.
        EXPECT_FALSE(f.histogramgetekend());
        renderbeeld(f.PaintBox3->beeld(), "statistic-dots");
        const QImage& dots = f.PaintBox3->beeld();
        EXPECT_GT(telkleur(dots, rood), 1000) << "the red dots of the pairs";
        EXPECT_GT(telkleur(dots, 0x00FFFF), 0) << "the separators' handles";
        const tschuifdelen2& d = f.schuifdelen();
        // The separators cut the band into three parts, and each shown pair falls into exactly one
        // of them.
        EXPECT_EQ(d.aantal[0] + d.aantal[1] + d.aantal[2], d.geteld);
        EXPECT_EQ(d.geteld, f.run().getoond());
        for (int i = 0; i < 1000 && f.run().getoond() < 600; ++i) {
            // Steps of a second leave Fast behind the clock, so it makes several pairs in a tick.
            // The check after each tick pins the change of picture to the tick that passes 500.
            klok.nu += 1000;
            f.Timer1Timer();
            EXPECT_EQ(f.histogramgetekend(), f.run().uitkomsten().size() > 500) << f.run().getoond();
        }
        EXPECT_TRUE(f.histogramgetekend());
        renderbeeld(f.PaintBox3->beeld(), "statistic-histogram");
        EXPECT_EQ(f.Label42->text(), QString::number(f.run().getoond()));
        EXPECT_EQ(f.statistiekwaarden[0]->text(), QString::number(f.run().getoond()));
        EXPECT_TRUE(f.Label73->text().contains('\n'));
        f.grab().save(test::renderFolder("sampling") + "/sampling2-run-fast.png");

        f.StopbuttonClick();
        EXPECT_FALSE(f.run().bezig());
        EXPECT_TRUE(f.Startbutton->isEnabled());
        EXPECT_FALSE(f.Stopbutton->isEnabled());
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_TRUE(f.LMDSpinEdit5->isEnabled());
        EXPECT_TRUE(f.gemnormaal2->isEnabled());
    });
    schoon();
}

TEST(TwoPopulationRun, StartRefusesAPopulationTwoWithoutSpread)
{
    test::WithProfile profiel;
    schoon();
    venster2([](Tsampling2Form& f) {
        test::ScriptedDialogs dialogen;
        f.sprnormaal2->setValue(0);
        // The spread is tested before anything is made: after the message there is no run, no
        // pair, and the Start button can be used again.
        f.StartbuttonClick();
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_EQ(dialogen.lastText(), "The standard deviation of population 2 must be above 0.");
        EXPECT_FALSE(f.run().bezig());
        EXPECT_TRUE(f.Startbutton->isEnabled());
        EXPECT_TRUE(f.run().uitkomsten().empty());
    });
    schoon();
}

TEST(TwoPopulationRun, TurboFromIdleStaysAtItsSpeedWithTheTimerOff)
{
    test::WithProfile profiel;
    schoon();
    venster2([](Tsampling2Form& f) {
        Klok klok;
        f.SpeedButton0Click(1);
        f.Button3Click();
        // The turbo does its work in the event loop, so events must be processed for it to
        // advance. The limit keeps a stuck turbo from hanging the test.
        for (int i = 0; i < 100000 && f.run().turbobezig(); ++i)
            QApplication::processEvents();
        EXPECT_EQ(f.run().getoond(), 1000);
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_TRUE(f.SpeedButton[1]->isChecked());
        // The turbo pairs belong to a run that is still open, so Start stays off until Stop is
        // pressed, even though Timer1 is not running.
        EXPECT_FALSE(f.Startbutton->isEnabled());
        EXPECT_EQ(f.Label42->text(), "1000");
        EXPECT_TRUE(f.histogramgetekend());
        f.SpeedButton0Click(2);
        EXPECT_TRUE(f.Timer1->isActive()) << "another speed button applies its speed";
        f.StopbuttonClick();
    });
    schoon();
}

TEST(TwoPopulationRun, AFastOnlyRunShowsNoMarkersInTheSampleBand)
{
    test::WithProfile profiel;
    schoon();
    venster2([](Tsampling2Form& f) {
        Klok klok;
        f.CheckBox3->setChecked(true);
        f.gemiddelde->setChecked(true);
        f.mediaan->setChecked(true);
        f.SpeedButton0Click(2);
        f.StartbuttonClick();
        for (int i = 0; i < 5; ++i) {
            // Each 100 ms is one Timer1 interval at Fast. Timer2 never steps here, so no pair goes
            // through the falling animation.
            klok.nu += 100;
            f.Timer1Timer();
        }
        const QImage& band = f.PaintBox2->beeld();
        const int as = f.steekproefband().vonder;
        const QRect onder(0, as + 1, band.width(), 14);
        EXPECT_GT(telkleur(band, maroon), 0) << "the dots are drawn";
        // Mean and median are switched on, yet nothing may appear in the 14 rows under the axis,
        // for either population.
        EXPECT_EQ(telkleur(band, maroon, onder), 0);
        EXPECT_EQ(telkleur(band, limoen, onder), 0);
        f.StopbuttonClick();
    });
    schoon();
}

TEST(TwoPopulationRun, BarChartBeforeAPairIsEmptyAndProportionsGetTheirAxisAndTable)
{
    test::WithProfile profiel;
    schoon();
    venster2([](Tsampling2Form& f) {
        Klok klok;
        f.ComboBox1->setCurrentIndex(populatiesoort2::proporties);
        f.TrackBar1->setValue(40);
        f.TrackBar2->setValue(60);
        f.histogramsample->setChecked(true);
        // Bars are asked for while there is no pair to count, which must give a picture without
        // any sample colour.
        const QImage& leeg = f.PaintBox2->beeld();
        for (TColor c : {maroon, limoen, groen, rood, donkerrood})
            EXPECT_EQ(telkleur(leeg, c), 0);

        f.SpeedButton0Click(0);
        f.StartbuttonClick();
        // The run is left to animate its first pair completely, so that the bars and the table
        // have a finished pair to show.
        animeer(f, klok);
        // The samples hold 6 + 15 = 21 observations together, so 25 leaves room even when all of
        // them land in one bar.
        EXPECT_EQ(f.staafmaximum(), 25) << "sizes 6 and 15";
        renderbeeld(f.PaintBox2->beeld(), "sample-bars-proportions");
        const QImage& staven = f.PaintBox2->beeld();
        // A small sample can consist of one colour only. The two colours of a population are
        // therefore added, so the check does not depend on the draw.
        EXPECT_GT(telkleur(staven, donkerrood) + telkleur(staven, groen), 0);
        EXPECT_GT(telkleur(staven, rood) + telkleur(staven, limoen), 0);
        // The labels are compared with the pair itself, which keeps the test independent of the
        // numbers drawn.
        const tuitkomst2& p = *f.run().huidige();
        EXPECT_EQ(f.proportiewaarden[1][0]->text(), QString::number(p.successen1));
        EXPECT_EQ(f.proportiewaarden[1][1]->text(), QString::number(p.successen2));
        renderbeeld(f.PaintBox4->beeld(), "table2x2");
        EXPECT_GT(telkleur(f.PaintBox4->beeld(), rood), 0) << "the expected counts";

        // back to dots: the pair is laid out again
        f.histogramsample->setChecked(false);
        EXPECT_GT(telkleur(f.PaintBox2->beeld(), limoen) + telkleur(f.PaintBox2->beeld(), rood), 0);
        f.StopbuttonClick();
    });
    schoon();
}

TEST(TwoPopulationRun, NumericBarsCoverTheStackedCounts)
{
    test::WithProfile profiel;
    schoon();
    venster2([](Tsampling2Form& f) {
        Klok klok;
        f.ComboBox1->setCurrentIndex(populatiesoort2::tweetoppen);
        f.LMDSpinEdit5->setValue(40);
        f.LMDSpinEdit1->setValue(60);
        f.histogramsample->setChecked(true);
        f.SpeedButton0Click(2);
        f.StartbuttonClick();
        const tuitkomst& p = *f.run().huidige()->paar;
        // The pair is counted again over the range 0 to 40, as a yardstick for the maximum that
        // the window chose.
        const tstaaftelling2 t = telstaven2(p, false, 0, 40, false);
        std::int32_t hoogste = 0;
        for (std::size_t b = 0; b < t.een.size(); ++b)
            hoogste = std::max(hoogste, t.een[b] + t.twee[b]);
        EXPECT_GT(f.staafmaximum(), hoogste);
        renderbeeld(f.PaintBox2->beeld(), "sample-bars");
        const QImage& b = f.PaintBox2->beeld();
        const int top = f.steekproefband().vboven;
        // The strip from the top of the picture down to the axis must stay empty, because the
        // tallest stack has to fit below the maximum.
        EXPECT_EQ(telkleur(b, limoen, QRect(0, 0, b.width(), top)), 0) << "no bar above the axis";
        EXPECT_GT(telkleur(b, limoen), 0);
        f.StopbuttonClick();
    });
    schoon();
}

TEST(TwoPopulationRun, DraggingTheLowerSeparatorPastTheUpperSwapsThem)
{
    test::WithProfile profiel;
    schoon();
    venster2([](Tsampling2Form& f) {
        Klok klok;
        f.CheckBox6->setChecked(true);
        // setChecked does not send the clicked signal, so the handler is called by hand.
        f.CheckBox6Click();
        EXPECT_TRUE(f.schuifdelen().waargenomentekst[0].isEmpty()) << "no pairs: theoretical only";
        EXPECT_EQ(f.schuifdelen().theorietekst[1], format(QStringLiteral("%.2f"), {f.schuifdelen().theorie[1] * 100}) + "%");
        f.SpeedButton0Click(2);
        f.Button3Click();
        for (int i = 0; i < 100000 && f.run().turbobezig(); ++i)
            QApplication::processEvents();
        f.StopbuttonClick();
        // The grab point is halfway up the band, on the vertical line of the lower separator.
        const int y = (f.statistiekband().vboven + f.statistiekband().vonder) / 2;
        const int van = f.onderschuif().pixel;
        // The target lies 40 pixels beyond the upper separator, so the two have to cross during
        // the drag.
        const int naar = f.bovenschuif().pixel + 40;
        muis(f.PaintBox3, QEvent::MouseButtonPress, QPoint(van, y));
        muis(f.PaintBox3, QEvent::MouseMove, QPoint(naar, y));
        muis(f.PaintBox3, QEvent::MouseButtonRelease, QPoint(naar, y));
        EXPECT_LT(f.onderschuif().waarde, f.bovenschuif().waarde);
        // The dragged separator is now the upper one. Its value is 1.96 plus 40 pixels divided by
        // the pixels per unit, for example 1.96 + 40 / 80 = 2.46. The margin of 0.05 allows for
        // positions in whole pixels.
        EXPECT_NEAR(static_cast<double>(f.bovenschuif().waarde), 1.96 + 40 / static_cast<double>(f.statistiekband().schaal), 0.05);
        // The separator that was not dragged keeps its exact value and becomes the lower one.
        EXPECT_NEAR(static_cast<double>(f.onderschuif().waarde), 1.96, 1e-9);
        const tschuifdelen2& d = f.schuifdelen();
        EXPECT_EQ(d.aantal[0] + d.aantal[1] + d.aantal[2], 1000);
        double som = 0;
        for (const QString& t : d.waargenomentekst)
            som += t.chopped(1).toDouble();
        // Each text is rounded to two decimals and can be off by 0.005. Three of them differ from
        // 100 by at most 0.015, which is within 0.02.
        EXPECT_NEAR(som, 100, 0.02);
        EXPECT_NEAR(static_cast<double>(d.theorie[0] + d.theorie[1] + d.theorie[2]), 1, 1e-12);
        renderbeeld(f.PaintBox3->beeld(), "statistic-separators-dragged");
    });
    schoon();
}

TEST(TwoPopulationRun, SwitchingTheStatisticReplotsTheShownPairs)
{
    test::WithProfile profiel;
    schoon();
    venster2([](Tsampling2Form& f) {
        Klok klok;
        f.CheckBox6->setChecked(false);
        f.SpeedButton0Click(2);
        f.StartbuttonClick();
        for (int i = 0; i < 1000 && f.run().getoond() < 300; ++i) {
            klok.nu += 1000;
            f.Timer1Timer();
        }
        // The run is stopped before the statistic changes, so the pairs already shown have to be
        // worked through again without new ones coming in.
        f.StopbuttonClick();
        f.ComboBox2->setCurrentIndex(paarstatistiek::fverhouding);
        EXPECT_EQ(f.LMDGroupBox7->title(), "Statistics: s1²/s2²");
        EXPECT_EQ(f.run().gesorteerd().count(), f.run().getoond());
        EXPECT_EQ(f.run().nul().verdeling.soort, verdelingsoort::fverdeling);
        // Sizes 6 and 15 give 5 and 14 degrees of freedom. The upper separator moves to the value
        // of that F distribution with 2.5 percent above it.
        EXPECT_NEAR(static_cast<double>(f.bovenschuif().waarde), 3.663423, 1e-5);
        // Older pairs have to take over the F ratio as their value too, or the sorted list and the
        // plot would mix two statistics.
        for (const auto& p : f.run().uitkomsten())
            EXPECT_EQ(p->waarde, p->fwaarde);
        EXPECT_EQ(f.statistiekwaarden[0]->text(), QString::number(f.run().getoond()));
        renderbeeld(f.PaintBox3->beeld(), "statistic-f-ratio");
    });
    schoon();
}
