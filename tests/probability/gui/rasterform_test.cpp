// The frequency grid window offscreen, opened through menu code 6007 with scripted file
// dialogs and messages and a seeded generator: the example, painting with the mouse, the size,
// shuffling, the lock while a contingency table is open, the tree's refusals, files and
// comments, and renders.
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

#include "../frekfixture.h"
#include "core/bestandsdialogen.h"
#include "core/gui/ballonhint.h"
#include "core/help.h"
#include "output/gui/printbmpform.h"
#include "output/gui/printselform.h"
#include "core/instellingen.h"
#include "core/vars.h"
#include "loopbackserver.h"
#include "platform/random.h"
#include "probability/gui/frekboomform.h"
#include "probability/gui/rasterform.h"
#include "probability/gui/rasterkruisform.h"
#include "probability/gui/rastertoelichtingsform.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "scriptedfiledialogs.h"
#include "testsupport.h"

namespace pm {
namespace {

// Opens code 6007 and runs the test body on the window while the launcher shows it.
void metvenster(const std::function<void(TRasterform&)>& test)
{
    // zetmodaaltoner swaps the routine that shows a modal window for this callback, so
    // startmodule(6007) calls `test` instead of waiting for a user. `gezien` turns true after the
    // body has run; it catches a launcher that shows nothing or another window, which would
    // otherwise pass with no check made.
    bool gezien = false;
    auto oud = zetmodaaltoner([&](QDialog& d) {
        auto* f = dynamic_cast<TRasterform*>(&d);
        EXPECT_NE(f, nullptr);
        if (f) {
            f->show();
            QApplication::processEvents();
            test(*f);
            gezien = true;
        }
        return 1;
    });
    startmodule(6007);
    zetmodaaltoner(oud);
    EXPECT_TRUE(gezien);
}

// The scroll box of the layout cases: 600 x 400, so cells are 50 x 22 from (50, 13).
void zetvak(TRasterform& f, int breedte = 600, int hoogte = 400)
{
    // The events are handled at once so that the form has its cell sizes for the new box before a
    // test clicks at fixed positions. At 600 x 400 the example's 10 columns end at 50 + 10 * 50 =
    // 550 and its 17 rows at 13 + 17 * 22 = 387, so the whole grid is in view.
    f.ScrollBox1->setFixedSize(breedte, hoogte);
    QApplication::processEvents();
}

// Call this before the click that opens a modal dialog. The timer fires in that dialog's own event
// loop, while the click is still waiting, and `antwoord` gets the active dialog if it is a T;
// otherwise nothing happens. The function is captured by value because beantwoord has returned by
// then, and what the answer itself refers to has to live until the timer has fired.
template <typename T> void beantwoord(const std::function<void(T&)>& antwoord)
{
    QTimer::singleShot(0, [antwoord] {
        if (auto* d = dynamic_cast<T*>(QApplication::activeModalWidget()))
            antwoord(*d);
    });
}

// A null point would be the widget's centre to QTest.
void sleep(TRasterform& f, QPoint van, QPoint naar)
{
    QTest::mousePress(f.PaintBox1, Qt::LeftButton, {}, van);
    // The move halfway gives the drag a point between press and release: from (60, 20) to (160,
    // 50) it passes (110, 35).
    QTest::mouseMove(f.PaintBox1, (van + naar) / 2);
    QTest::mouseRelease(f.PaintBox1, Qt::LeftButton, {}, naar);
}

// Open through the tool bar with the dialog answering `naam`.
void open(TRasterform& f, const QString& naam)
{
    test::ScriptedFileDialogs b;
    b.choose(naam);
    f.openknop->click();
}

QString opgeslagen(QTemporaryDir& map, const char* naam, tfrektabel& t)
{
    const QString pad = map.filePath(QString::fromLatin1(naam));
    EXPECT_TRUE(t.store(pad));
    return pad;
}

void bewaar(QWidget& w, const char* naam)
{
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(test::renderFolder("probability") + "/" + naam));
}

TEST(Rastervenster, TheExampleStartsShuffled)
{
    test::ScriptedDialogs meldingen;
    // The seed comes before the window opens, as the example is shuffled while it opens.
    programRandom().seed(87);
    metvenster([](TRasterform& f) {
        ASSERT_NE(huidigefrektabel, nullptr);
        const tfrektabel& t = *huidigefrektabel;
        EXPECT_EQ(t.rijen, 17);
        EXPECT_EQ(t.kolommen, 10);
        // 17 rows by 10 columns make 170 cells, so each one is blue. The labels further down
        // follow from the counts here: 170 - 75 = 95 without a cross and 170 - 29 = 141 without a
        // circle.
        EXPECT_EQ(t.blauwaantal, 170);
        EXPECT_EQ(t.kruisaantal, 75);
        EXPECT_EQ(t.cirkelaantal, 29);
        EXPECT_EQ(t.codeaantallen[celblauw | celkruis | celcirkel], 6);
        EXPECT_EQ(t.commentaar.size(), 4);
        EXPECT_EQ(t.commentaar[0], "example Angling");
        EXPECT_TRUE(t.commentaar[3].endsWith("that fish have a \"catching memory\"."));
        // Shuffled: the crosses no longer fill columns 5 to 9 from row 2 down.
        int opplek = 0;
        // That block has 5 columns of 15 rows, just the 75 crosses of the example, so unshuffled
        // it would count 75. One cross outside it is enough to pass.
        for (int k = 5; k <= 9; ++k)
            for (int r = 2; r <= 16; ++r)
                opplek += (t.cel(k, r) & celkruis) ? 1 : 0;
        EXPECT_LT(opplek, 75);

        EXPECT_EQ(f.windowTitle(), "Frequency-grid ");
        EXPECT_EQ(f.Label1->text(), "Frequency-grid");
        EXPECT_EQ(f.infoknop->toolTip(), "Info");
        EXPECT_EQ(f.nieuwknop->toolTip(), "New frequency grid");
        EXPECT_EQ(f.blauwedit->text(), "Fish in pond");
        EXPECT_EQ(f.geencirkeledit->text(), "Not caught");
        EXPECT_EQ(f.blauwaantal->text(), "170");
        EXPECT_EQ(f.geenkruisaantal->text(), "95");
        EXPECT_EQ(f.geencirkelaantal->text(), "141");
        EXPECT_EQ(f.cellenaantal->text(), "170");
        EXPECT_EQ(f.rijenedit->value(), 17);
        EXPECT_EQ(f.rijenedit->maximum(), 200);
        EXPECT_TRUE(f.blauwknop->isChecked());
        EXPECT_TRUE(f.boomknop->isEnabled());
        EXPECT_TRUE(f.kruistabelknop->isEnabled());
        EXPECT_EQ(f.kwffilter, "Frequency-grid(*.KWF)|*.KWF");

        // The tree: circle, then cross; the modal tree window is up with it.
        std::array<std::uint8_t, 4> orde{};
        std::int32_t wortel = 0, gevangen = 0;
        // The tree's values are copied to locals while its window is open and compared after the
        // click has returned. The answer has to close the window, or boomknop->click() would not
        // come back.
        beantwoord<Tfrekboomform>([&](Tfrekboomform& b) {
            orde = b.rooster->volgorde;
            wortel = b.rooster->wortel->aantal;
            gevangen = b.rooster->wortel->kinderen[0]->aantal;
            EXPECT_EQ(b.windowTitle(), "Frequency tree");
            // Two characteristics with two values each give 2 * 2 = 4 leaves; colour adds none,
            // since the whole grid is blue.
            EXPECT_EQ(b.rooster->bladeren, 4);
            b.resize(900, 500);
            b.procentknop->click();
            bewaar(b, "frequency-tree-example.png");
            b.close();
        });
        f.boomknop->click();
        EXPECT_EQ(orde[0], volgordecirkel);
        EXPECT_EQ(orde[1], volgordekruis);
        EXPECT_EQ(orde[2], volgordeeinde);
        EXPECT_EQ(wortel, 170);
        EXPECT_EQ(gevangen, 29);
        EXPECT_EQ(huidigefrektabel->editors, nullptr);

        f.resize(1100, 800);
        bewaar(f, "frequency-grid-example.png");
    });
    EXPECT_TRUE(meldingen.shown().empty());
    EXPECT_EQ(huidigefrektabel, nullptr); // freed with the window
}

TEST(Rastervenster, DraggingPaintsTheCellsUnderTheBand)
{
    struct geval {
        const char* naam;
        QPoint van, naar;
        int k1, k2, r1, r2;
    };
    // The last four numbers are the first and last column and row that must change. With cells of
    // 50 x 22 from (50, 13), x = 160 lies in column (160 - 50) / 50 = 2 and y = 50 in row (50 -
    // 13) / 22 = 1. Positions outside the grid are held to its edge: x = 10 gives column 0, and
    // (599, 399) would give column 10 and row 17 but counts as 9 and 16.
    const geval gevallen[] = {
        {"left to right", {60, 20}, {160, 50}, 0, 2, 0, 1},
        {"right to left, bottom to top", {160, 50}, {60, 20}, 0, 2, 0, 1},
        {"from left of the grid", {10, 20}, {160, 50}, 0, 2, 0, 1},
        {"one cell", {120, 40}, {125, 45}, 1, 1, 1, 1},
        {"in the gaps", {51, 14}, {99, 14}, 0, 0, 0, 0},
        {"past the grid's end", {500, 300}, {599, 399}, 9, 9, 13, 16},
    };
    metvenster([&](TRasterform& f) {
        zetvak(f);
        EXPECT_EQ(f.afmetingen.celbreedte, 50);
        EXPECT_EQ(f.afmetingen.celhoogte, 22);
        EXPECT_EQ(f.PaintBox1->size(), QSize(600, 400));
        EXPECT_EQ(f.ScrollBox1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        for (const geval& g : gevallen) {
            SCOPED_TRACE(g.naam);
            const auto voor = huidigefrektabel->cellen;
            f.groenknop->click();
            sleep(f, g.van, g.naar);
            const tfrektabel& t = *huidigefrektabel;
            for (int k = 0; k < 10; ++k)
                for (int r = 0; r < 17; ++r) {
                    // The two low bits are the marks, so `was & 3` keeps cross and circle while
                    // green replaces the old colour. Cells outside the band must be the same bit
                    // for bit.
                    const std::uint8_t was = voor[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)];
                    const bool binnen = k >= g.k1 && k <= g.k2 && r >= g.r1 && r <= g.r2;
                    // Green with the marks it had, or untouched.
                    EXPECT_EQ(t.cel(k, r), binnen ? ((was & 3) | celgroen) : was) << k << "," << r;
                }
            // The whole grid turns blue again between the cases. Cells left green would look right
            // in the next case even if its drag painted nothing.
            f.blauwknop->click();
            sleep(f, {1, 1}, {599, 399}); // all Blue again, marks kept
        }
        EXPECT_FALSE(f.banddrawn);
    });
}

TEST(Rastervenster, APressJustAfterADialogPaintsNothing)
{
    QTemporaryDir map;
    auto wit = test::raster(4, 4, {});
    const QString pad = opgeslagen(map, "wit.KWF", *wit);
    metvenster([&](TRasterform& f) {
        zetvak(f);
        open(f, pad);
        ASSERT_EQ(huidigefrektabel->rijen, 4);
        EXPECT_EQ(huidigefrektabel->bestandsnaam, pad);
        f.blauwknop->click();
        sleep(f, {1, 1}, {599, 399});
        // The counts are stored fields, so tellen() is called to bring them in line with the cells
        // before one is read.
        huidigefrektabel->tellen();
        EXPECT_EQ(huidigefrektabel->blauwaantal, 0);
        // Once more than a second has passed the same drag paints.
        f.laatstedialoogtijd = QDateTime::currentDateTime().addMSecs(-1100);
        sleep(f, {1, 1}, {599, 399});
        huidigefrektabel->tellen();
        EXPECT_EQ(huidigefrektabel->blauwaantal, 16);
    });
}

TEST(Rastervenster, ExcludingTwiceBringsACellBack)
{
    metvenster([](TRasterform& f) {
        zetvak(f);
        const auto voor = huidigefrektabel->cellen;
        f.uitgeslotenknop->click();
        sleep(f, {60, 20}, {160, 50});
        // Excluding sets a bit on top of the code and leaves colour and marks in place, which is
        // why a second drag over the same cells can restore them exactly. The band covers 3
        // columns and 2 rows, so 6 cells go and 170 - 6 = 164 still count as blue.
        EXPECT_EQ(huidigefrektabel->cel(1, 1), voor[1][1] | celuitgesloten);
        EXPECT_EQ(f.uitgeslotenaantal->text(), "6");
        EXPECT_EQ(f.blauwaantal->text(), "164");
        sleep(f, {60, 20}, {160, 50});
        EXPECT_EQ(huidigefrektabel->cellen, voor);
        EXPECT_EQ(f.uitgeslotenaantal->text(), "0");
    });
}

TEST(Rastervenster, RowsAndColumnsComeBackEmpty)
{
    metvenster([](TRasterform& f) {
        // Going down to 10 rows and then up to 12 throws the old rows 10 and 11 away, so what
        // stands there afterwards is new: white, not the blue they had.
        f.rijenedit->setValue(10);
        EXPECT_EQ(huidigefrektabel->rijen, 10);
        EXPECT_EQ(f.cellenaantal->text(), "100");
        f.rijenedit->setValue(12);
        const tfrektabel& t = *huidigefrektabel;
        ASSERT_EQ(t.rijen, 12);
        for (int k = 0; k < 10; ++k) {
            ASSERT_EQ(t.cellen[static_cast<std::size_t>(k)].size(), 12u);
            EXPECT_EQ(t.cel(k, 10), celwit);
            EXPECT_EQ(t.cel(k, 11), celwit);
        }
        f.kolommenedit->setValue(12);
        ASSERT_EQ(t.kolommen, 12);
        EXPECT_EQ(t.cellen[11], std::vector<std::uint8_t>(12, celwit));
        // White cells: 2 new rows in the 10 old columns is 20, and 2 new columns of 12 rows is 24,
        // together 44.
        EXPECT_EQ(f.witaantal->text(), "44");
    });
}

TEST(Rastervenster, SeededRandomizeKeepsEveryCode)
{
    metvenster([](TRasterform& f) {
        huidigefrektabel->tellen();
        const auto aantallen = huidigefrektabel->codeaantallen;
        const auto voor = huidigefrektabel->cellen;
        programRandom().seed(3);
        f.schudknop->click();
        const auto eerste = huidigefrektabel->cellen;
        EXPECT_NE(eerste, voor);
        huidigefrektabel->tellen();
        EXPECT_EQ(huidigefrektabel->codeaantallen, aantallen);
        // The same seed on the same cells shuffles the same way.
        huidigefrektabel->cellen = voor;
        // Both the cells and the generator go back to their starting point; with the seed left
        // out, the second shuffle would go on from where the first one stopped.
        programRandom().seed(3);
        f.schudknop->click();
        EXPECT_EQ(huidigefrektabel->cellen, eerste);
        f.sorteerknop->click();
        EXPECT_EQ(huidigefrektabel->cel(0, 0), celblauw | celkruis | celcirkel);
    });
}

// Everything that could change the grid, tried once.
void probeeralles(TRasterform& f, const QString& bestand)
{
    test::ScriptedFileDialogs b;
    b.answers({bestand, bestand});
    f.groenknop->click();
    // Clears the time of the last dialog, so that a recent one cannot be the reason why the drag
    // paints nothing.
    f.laatstedialoogtijd = QDateTime();
    sleep(f, {1, 1}, {599, 399});
    // The handlers are called directly, because click() on a disabled button does nothing; this
    // way they are tried even where the button is off. Setting the disabled edits and spin boxes
    // from code likewise still sends their change signals.
    f.sorteerklik();
    f.schudklik();
    f.nieuwklik();
    f.openklik();
    f.bewaarklik();
    f.commentaarklik();
    for (QLineEdit* e : {f.blauwedit, f.groenedit, f.witedit, f.kruisedit, f.geenkruisedit, f.cirkeledit, f.geencirkeledit})
        e->setText(QStringLiteral("typed"));
    f.rijenedit->setValue(5);
    f.kolommenedit->setValue(5);
}

TEST(Rastervenster, AnOpenTableLocksTheGrid)
{
    QTemporaryDir map;
    auto ander = test::vasteraster();
    const QString pad = opgeslagen(map, "ander.KWF", *ander);
    metvenster([&](TRasterform& f) {
        zetvak(f);
        f.kruistabelknop->click();
        ASSERT_NE(f.tabelvenster, nullptr);
        Trasterkruisform& k = *f.tabelvenster;
        EXPECT_TRUE(k.isVisible());
        EXPECT_EQ(k.windowTitle(), "Contingency table");
        ASSERT_EQ(k.beschikbaar.size(), 2u);
        EXPECT_EQ(k.beschikbaar[0].tekst, "Caught/Not caught");
        EXPECT_EQ(k.beschikbaar[1].tekst, "Experienced/Inexperienced");
        for (QWidget* w : std::initializer_list<QWidget*>{f.rijenedit, f.blauwedit, f.geencirkeledit, f.sorteerknop,
                                                          f.boomknop, f.kruistabelknop, f.commentaarknop})
            EXPECT_FALSE(w->isEnabled());
        // The shuffle button stays enabled, yet probeeralles() calls its handler and the cells
        // compared below must not move.
        EXPECT_TRUE(f.schudknop->isEnabled());

        const tfrektabel* raster = huidigefrektabel.get();
        const auto cellen = raster->cellen;
        const QStringList namen{raster->blauwnaam, raster->kruisnaam, raster->geencirkelnaam};
        probeeralles(f, pad);
        EXPECT_EQ(huidigefrektabel.get(), raster);
        EXPECT_EQ(raster->cellen, cellen);
        EXPECT_EQ((QStringList{raster->blauwnaam, raster->kruisnaam, raster->geencirkelnaam}), namen);
        // Both file dialogs had ander.KWF as their answer, so an open or a save that went through
        // would have set this name.
        EXPECT_TRUE(raster->bestandsnaam.isEmpty());
        EXPECT_TRUE(QDir(map.path()).entryList(QDir::Files).size() == 1);

        // The table window closes: everything works again.
        k.close();
        QApplication::processEvents();
        EXPECT_EQ(f.tabelvenster, nullptr);
        EXPECT_TRUE(f.bewerkentoegestaan);
        EXPECT_TRUE(f.sorteerknop->isEnabled());
        EXPECT_TRUE(f.kruistabelknop->isEnabled());
        f.groenknop->click();
        sleep(f, {60, 20}, {160, 50});
        huidigefrektabel->tellen();
        EXPECT_EQ(huidigefrektabel->groenaantal, 6);
        f.blauwedit->setText(QStringLiteral(" Carp "));
        EXPECT_EQ(huidigefrektabel->blauwnaam, "Carp");
        open(f, pad);
        EXPECT_EQ(huidigefrektabel->rijen, 2);
    });
}

// The example grid's table as its button opens it: drawn before it is shown, yet visible at
// once; every characteristic's text fits its list column; circle in the rows and cross in the
// columns give the example's counts, centred in the visible area.
TEST(Rastervenster, TheTableOpensDrawnWithTheExampleCounts)
{
    metvenster([](TRasterform& f) {
        f.kruistabelknop->click();
        QApplication::processEvents();
        ASSERT_NE(f.tabelvenster, nullptr);
        Trasterkruisform& k = *f.tabelvenster;
        const QSize zicht = k.ScrollBox1->viewport()->size();
        EXPECT_EQ(k.PaintBox1->size(), zicht);
        // The pixels checked below, up to (290, 140), have to lie inside the visible area, or they
        // would say nothing about it.
        EXPECT_GT(zicht.width(), 290);
        EXPECT_GT(zicht.height(), 140);
        QImage gezien = k.ScrollBox1->viewport()->grab().toImage();
        EXPECT_EQ(gezien.pixelColor(50, 50), QColor(0xC0, 0xC0, 0xC0)) << "the placeholder is seen";
        EXPECT_EQ(gezien.pixelColor(290, 140), QColor(0xC0, 0xC0, 0xC0));
        ASSERT_TRUE(k.grab().save(test::renderFolder("probability") + "/contingency-opened-from-the-grid.png"));

        const QFontMetrics m(k.DrawGrid1->font());
        for (const tkenmerkitem& i : k.beschikbaar)
            EXPECT_LE(5 + m.horizontalAdvance(i.tekst), k.lijstkolombreedte[0]) << i.tekst.toStdString();
        EXPECT_EQ(k.DrawGrid1->width(), k.lijstkolombreedte[0] + k.lijstkolombreedte[1] + k.lijstkolombreedte[2] + 4);
        EXPECT_LE(k.DrawGrid1->geometry().right(), k.DrawGrid1->parentWidget()->width());
        EXPECT_LE(k.DrawGrid1->parentWidget()->geometry().right(), k.ScrollBox1->x());

        // Circle (caught) to the rows, cross (experienced) to the columns, through the arrows.
        auto pijl = [&](int rij, int kolom) {
            // `kolom` 1 is the arrow that sends a characteristic to the rows, 2 the one that sends
            // it to the columns. The click lands 10 pixels inside the arrow's cell, past the text
            // column and, for 2, past the first arrow column.
            const int x = 2 + k.lijstkolombreedte[0] + (kolom == 2 ? k.lijstkolombreedte[1] : 0) + 10;
            QTest::mouseClick(k.DrawGrid1, Qt::LeftButton, {}, QPoint(x, 2 + rij * Trasterkruisform::lijstrijhoogte + 10));
        };
        ASSERT_EQ(k.beschikbaar[0].tekst, "Caught/Not caught");
        pijl(0, 1);
        // Row 0 both times: once the circle has gone to the rows it leaves the list, and the cross
        // moves up to its place.
        pijl(0, 2);
        ASSERT_NE(k.tabel, nullptr);
        const ttabel& t = *k.tabel;
        const QStringList kop{t.cel(0, 1).tekst, t.cel(0, 2).tekst, t.cel(0, 3).tekst};
        EXPECT_EQ(kop, (QStringList{"Experienced", "Inexperienced", "Total"}));
        const QStringList gevangen{t.cel(1, 0).tekst, t.cel(1, 1).tekst, t.cel(1, 2).tekst, t.cel(1, 3).tekst};
        // The cells add up both ways: 6 + 23 = 29 caught and 69 + 72 = 141 not caught, and down
        // the columns 6 + 69 = 75 and 23 + 72 = 95.
        EXPECT_EQ(gevangen, (QStringList{"Caught", "6", "23", "29"}));
        const QStringList niet{t.cel(2, 0).tekst, t.cel(2, 1).tekst, t.cel(2, 2).tekst, t.cel(2, 3).tekst};
        EXPECT_EQ(niet, (QStringList{"Not caught", "69", "72", "141"}));
        const QStringList totaal{t.cel(3, 0).tekst, t.cel(3, 1).tekst, t.cel(3, 2).tekst, t.cel(3, 3).tekst};
        EXPECT_EQ(totaal, (QStringList{"Total", "75", "95", "170"}));
        EXPECT_EQ(k.tabellinks, (zicht.width() - t.totalebreedte) / 2);
        // In height the table is centred too, but its top comes no lower than 50: with 300 pixels
        // to spare, 150 becomes 50.
        EXPECT_EQ(k.tabelboven, std::min((zicht.height() - t.totalehoogte) / 2, 50));
        gezien = k.ScrollBox1->viewport()->grab().toImage();
        // The diagonal of the top-left cell starts at the table's corner; left of the table is white.
        EXPECT_EQ(gezien.pixelColor(k.tabellinks, k.tabelboven), QColor(Qt::black));
        EXPECT_EQ(gezien.pixelColor(k.tabellinks + t.kolompositie[1] - t.kolompositie[0], k.tabelboven + t.rijpositie[1] - t.rijpositie[0]),
                  QColor(Qt::black));
        EXPECT_EQ(gezien.pixelColor(k.tabellinks - 5, k.tabelboven + 10), QColor(Qt::white));
        k.items[1]->click();
        // Shares of the row total: 6 / 29 = 20.69 % and 23 / 29 = 79.31 %. The expected text takes
        // the locale's decimal sign, and the table is read through k.tabel again in case the click
        // has built a new one.
        EXPECT_EQ(k.tabel->cel(1, 1).tekst, QString("20.69 %").replace('.', QLocale().decimalPoint()));
        EXPECT_EQ(k.tabel->cel(1, 2).tekst, QString("79.31 %").replace('.', QLocale().decimalPoint()));
        EXPECT_EQ(k.tabel->cel(1, 3).tekst, QString("100.00 %").replace('.', QLocale().decimalPoint()));
        ASSERT_TRUE(k.grab().save(test::renderFolder("probability") + "/contingency-example-row-percentages.png"));
        k.close();
        QApplication::processEvents();
    });
}

TEST(Rastervenster, CloseClosesTheTableFirst)
{
    metvenster([](TRasterform& f) {
        f.kruistabelknop->click();
        // A QPointer turns null when its object is deleted, so it can be asked after the close; a
        // plain pointer would be left dangling.
        QPointer<Trasterkruisform> k = f.tabelvenster.data();
        ASSERT_FALSE(k.isNull());
        f.sluitknop->click();
        QApplication::processEvents();
        EXPECT_TRUE(k.isNull());
        EXPECT_FALSE(f.isVisible());
    });
}

TEST(Rastervenster, TheTreeRefusesWhatItCannotShow)
{
    struct geval {
        const char* naam;
        std::function<void(tfrektabel&)> maak;
        bool knop;
        QStringList regels; // of the one message; none when the tree opens
        std::uint8_t soort;
    };
    // Each case starts from 3 x 3 blue cells, which `maak` then changes. The two naming cases mark
    // 2 of the 9 cells, so 7 lack the mark and need the name that has been cleared. With all 9
    // circled there is nothing to divide, and with no marks the button is off. With 3 crossed
    // against 6 the tree opens.
    const geval gevallen[] = {
        {"circles without a no-circle name",
         [](tfrektabel& t) {
             t.bewerkgebied(0, 0, 0, 1, celcirkel);
             t.geencirkelnaam.clear();
         },
         true, {"First define the names of the missing categories"}, mtInformation},
        {"crosses without a no-cross name",
         [](tfrektabel& t) {
             t.bewerkgebied(0, 0, 0, 1, celkruis);
             t.geenkruisnaam.clear();
         },
         true, {"First define the names of the missing categories"}, mtInformation},
        {"one colour, every cell circled", [](tfrektabel& t) { t.bewerkgebied(0, 0, 2, 2, celcirkel); }, true,
         {"All cells are equal.", "Cannot make tree"}, mtWarning},
        {"one colour without marks", [](tfrektabel&) {}, false, {}, 0},
        {"one colour, some crossed", [](tfrektabel& t) { t.bewerkgebied(0, 0, 0, 2, celkruis); }, true, {}, 0},
    };
    QTemporaryDir map;
    metvenster([&](TRasterform& f) {
        for (const geval& g : gevallen) {
            SCOPED_TRACE(g.naam);
            auto t = test::raster(3, 3, {});
            t->bewerkgebied(0, 0, 2, 2, celblauw);
            g.maak(*t);
            open(f, opgeslagen(map, "proef.KWF", *t));
            EXPECT_EQ(f.boomknop->isEnabled(), g.knop);
            test::ScriptedDialogs meldingen;
            bool boom = false;
            beantwoord<Tfrekboomform>([&](Tfrekboomform& b) {
                boom = true;
                b.close();
            });
            f.boomknop->click();
            // When no tree opens, the queued answer is still waiting. Handling the events here
            // makes it fire without effect; left over, it could go off in the next case and refer
            // to a `boom` that is gone.
            QApplication::processEvents();
            if (g.regels.isEmpty()) {
                EXPECT_TRUE(meldingen.shown().empty());
            } else {
                ASSERT_EQ(meldingen.shown().size(), 1u);
                EXPECT_EQ(meldingen.lastText().split('\n'), g.regels);
                EXPECT_EQ(meldingen.shown()[0].soort, g.soort);
                EXPECT_EQ(boom, false);
            }
            if (g.knop && g.regels.isEmpty()) {
                EXPECT_TRUE(boom);
            }
        }
    });
}

TEST(Rastervenster, SavedNameInTheCaptionAndAFailedSave)
{
    test::WithProfile profiel;
    instelling->zetschakelaar(sw::selbol_longnaam, false);
    QTemporaryDir map;
    const QString oudemap = bestandenmap;
    // The example has no file yet, so its first save starts in this folder. The setting holds for
    // the whole run and is put back at the end.
    bestandenmap = map.path();
    metvenster([&](TRasterform& f) {
        test::ScriptedFileDialogs b;
        // The first name can be written. The second lies in a folder that does not exist, which
        // makes that save fail.
        b.answers({map.filePath("vis.KWF"), map.filePath("nowhere/vis2.KWF")});
        f.bewaarknop->click();
        ASSERT_EQ(b.asked().size(), 1u);
        EXPECT_EQ(b.asked()[0].soort, tbestandsdialoog::bewaren);
        EXPECT_EQ(b.asked()[0].begin, map.path());
        EXPECT_EQ(b.asked()[0].standaardextensie, "KWF");
        EXPECT_EQ(f.windowTitle(), "Frequency-grid    File  vis.KWF");
        EXPECT_TRUE(QFileInfo::exists(map.filePath("vis.KWF")));

        // The next save starts at the grid's file; one that cannot be written says so.
        test::ScriptedDialogs meldingen;
        f.bewaarknop->click();
        EXPECT_EQ(b.asked()[1].begin, map.filePath("vis.KWF"));
        ASSERT_EQ(meldingen.shown().size(), 1u);
        EXPECT_TRUE(meldingen.lastText().contains("nowhere/vis2.KWF")) << meldingen.lastText().toStdString();
        // After the failed save the grid still belongs to the last file that was written, and so
        // does the caption.
        EXPECT_EQ(huidigefrektabel->bestandsnaam, map.filePath("vis.KWF"));
        EXPECT_EQ(f.windowTitle(), "Frequency-grid    File  vis.KWF");
    });
    bestandenmap = oudemap;
}

TEST(Rastervenster, FailedOpensKeepTheGrid)
{
    QTemporaryDir map;
    const QString kapot = map.filePath("kapot.KWF");
    {
        QFile f(kapot);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The length is given because the zero bytes would end a plain C string early. The block
        // around it closes the file before the window tries to open it.
        f.write("\x05\x00\x00\x00\x04", 5);
    }
    test::LoopbackServer server;
    const QString namen[] = {kapot, map.filePath("missing.KWF"), server.url("/grids/none.KWF")};
    metvenster([&](TRasterform& f) {
        const tfrektabel* raster = huidigefrektabel.get();
        for (const QString& naam : namen) {
            SCOPED_TRACE(naam.toStdString());
            test::ScriptedDialogs meldingen;
            open(f, naam);
            ASSERT_EQ(meldingen.shown().size(), 1u);
            EXPECT_TRUE(meldingen.lastText().contains(naam));
            EXPECT_EQ(huidigefrektabel.get(), raster);
            EXPECT_EQ(huidigefrektabel->blauwaantal, 170);
        }
    });
}

TEST(Rastervenster, CommentsAreTakenBackAndSaved)
{
    QTemporaryDir map;
    metvenster([&](TRasterform& f) {
        QStringList gezien;
        beantwoord<Trastertoelichtingsform>([&](Trastertoelichtingsform& d) {
            EXPECT_EQ(d.windowTitle(), "Frequency-grid");
            EXPECT_EQ(d.Label1->text(), "Info on frequency grid");
            gezien = d.regels();
            bewaar(d, "frequency-grid-comments.png");
            // Print to the clipboard: the chooser is answered with OK.
            const std::int32_t oud = uitvoernaar;
            // uitvoernaar is shared by the run; 2 sends the output to the clipboard, and the old
            // value returns once the click is done.
            uitvoernaar = 2;
            beantwoord<Tprintselform>([](Tprintselform& k) { k.accept(); });
            d.printknop->click();
            uitvoernaar = oud;
            EXPECT_EQ(QGuiApplication::clipboard()->text(), gezien.join('\n'));
            d.wisknop->click();
            d.Memo1->setPlainText(QStringLiteral("Our pond\nCounted on Monday"));
            d.close(); // the close box
        });
        f.commentaarknop->click();
        EXPECT_EQ(gezien.size(), 4);
        EXPECT_EQ(huidigefrektabel->commentaar, (QStringList{"Our pond", "Counted on Monday"}));
        test::ScriptedFileDialogs b;
        b.answers({map.filePath("pond.KWF")});
        f.bewaarknop->click();
        tkwfuitkomst u;
        auto terug = tfrektabel::load(map.filePath("pond.KWF"), u);
        ASSERT_NE(terug, nullptr);
        EXPECT_EQ(terug->commentaar, (QStringList{"Our pond", "Counted on Monday"}));
    });
}

TEST(Rastervenster, StartFileIsLoadedOnceAndABadOneGivesTheExample)
{
    QTemporaryDir map;
    auto t = test::vasteraster();
    // The module takes the name from this shared variable and empties it, so a later start gets
    // the example again.
    startbestandraster = opgeslagen(map, "start.KWF", *t);
    metvenster([](TRasterform& f) {
        EXPECT_EQ(huidigefrektabel->rijen, 2);
        EXPECT_EQ(huidigefrektabel->kolommen, 4);
        EXPECT_TRUE(f.windowTitle().contains("start.KWF"));
    });
    EXPECT_TRUE(startbestandraster.isEmpty());

    test::ScriptedDialogs meldingen;
    // A file that is not there gives one message and then the example, recognised by its 170 blue
    // cells.
    startbestandraster = map.filePath("gone.KWF");
    metvenster([](TRasterform&) { EXPECT_EQ(huidigefrektabel->blauwaantal, 170); });
    ASSERT_EQ(meldingen.shown().size(), 1u);
    EXPECT_TRUE(meldingen.lastText().contains("gone.KWF"));
    EXPECT_TRUE(startbestandraster.isEmpty());
}

TEST(Rastervenster, NamesTypedOnTheTreeShowInTheGrid)
{
    metvenster([](TRasterform& f) {
        beantwoord<Tfrekboomform>([](Tfrekboomform& b) {
            // The edits are numbered from 1, and one with the right tag may be hidden, so the loop
            // takes the first visible one for the circle.
            for (int i = 1; i <= aantalnaameditors; ++i)
                if (b.tag(i) == catcirkel && b.edit(i)->isVisible()) {
                    b.edit(i)->setText(QStringLiteral("Hooked"));
                    break;
                }
            b.close();
        });
        f.boomknop->click();
        EXPECT_EQ(huidigefrektabel->cirkelnaam, "Hooked");
        EXPECT_EQ(f.cirkeledit->text(), "Hooked");
    });
}

TEST(Rastervenster, InfoShowsBothBubbles)
{
    metvenster([](TRasterform& f) {
        f.infoknop->click();
        EXPECT_TRUE(f.hintalgemeen->isVisible());
        EXPECT_TRUE(f.hintalgemeen->tekst().startsWith("With a grid you can present three characteristics"));
        EXPECT_TRUE(f.hintalgemeen->tekst().contains("choices.\nYou can give names"));
        EXPECT_EQ(f.hinttabel->tekst(), "Choose a characteristic and click on a cell.");
        f.hinttabel->hide();
        EXPECT_FALSE(f.hintalgemeen->isVisible());
    });
}

// The grid's, the tree's and the comments' Help all open page 515; the two Output commands hand
// over the client area below the tool bar and the tree picture.
TEST(Rastervenster, HelpAndOutput)
{
    // Help address, help system and opener belong to the whole run. The test sets them aside,
    // collects the addresses instead of opening them, and puts the old ones back before its last
    // checks, since a failing ASSERT would leave the function there.
    const QString oudadres = hulpadres;
    auto oudsysteem = std::move(helpsysteem);
    hulpadres = QStringLiteral("https://help.example/pages/");
    QStringList geopend;
    auto oudopener = zethulpopener([&](const QString& doel, bool) { geopend << doel; });
    metvenster([](TRasterform& f) {
        f.resize(1000, 700);
        QApplication::processEvents();
        QImage uitvoer;
        // Queues the answer for the next output window: it copies the picture offered there and
        // cancels. Call it just before each click that opens that window.
        auto vang = [&uitvoer] {
            beantwoord<Tprintbmpform>([&uitvoer](Tprintbmpform& d) {
                uitvoer = d.beeldbron;
                d.reject();
            });
        };
        vang();
        f.uitvoerknop->click();
        EXPECT_EQ(uitvoer.size(), QSize(f.width(), f.height() - 41));
        f.hulpknop->click();

        beantwoord<Tfrekboomform>([&](Tfrekboomform& b) {
            vang();
            b.uitvoerknop->click();
            EXPECT_EQ(uitvoer, b.boombeeld);
            b.hulpknop->click();
            b.close();
        });
        f.boomknop->click();
        beantwoord<Trastertoelichtingsform>([](Trastertoelichtingsform& d) {
            d.hulpknop->click();
            d.close();
        });
        f.commentaarknop->click();
    });
    zethulpopener(oudopener);
    hulpadres = oudadres;
    helpsysteem = std::move(oudsysteem);
    // One address each from the grid, the tree and the comments window.
    ASSERT_EQ(geopend.size(), 3);
    for (const QString& g : geopend)
        EXPECT_TRUE(g.contains(QStringLiteral("freqraster"))) << g.toStdString();
}

} // namespace
} // namespace pm
