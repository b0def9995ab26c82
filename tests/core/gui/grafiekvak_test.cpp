#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/gui/grafiekvak.h"
#include "core/gui/invoermarkering.h"

using namespace pm;

namespace {

QColor kleur(QWidget& w, QPoint p) { return w.grab().toImage().pixelColor(p); }

// White under the picture, the picture at the top left, the window's painting over it; the
// box that is not white shows its parent's background.
TEST(Grafiekvak, PaintsWhiteThenThePictureThenTheOverlay)
{
    QWidget ouder;
    ouder.setAutoFillBackground(true);
    QPalette pal = ouder.palette();
    pal.setColor(QPalette::Window, Qt::green);
    ouder.setPalette(pal);
    ouder.resize(100, 100);

    tgrafiekvak wit(&ouder, true);
    wit.resize(60, 40);
    EXPECT_TRUE(wit.hasMouseTracking());
    EXPECT_TRUE(wit.testAttribute(Qt::WA_OpaquePaintEvent));
    wit.beeld = QImage(10, 10, QImage::Format_RGB32);
    wit.beeld.fill(Qt::blue);
    wit.opverf = [](QPainter& p) { p.fillRect(QRect(5, 0, 10, 10), Qt::red); };
    EXPECT_EQ(kleur(wit, {0, 0}), QColor(Qt::blue));
    EXPECT_EQ(kleur(wit, {2, 9}), QColor(Qt::blue));
    EXPECT_EQ(kleur(wit, {2, 10}), QColor(Qt::white));
    EXPECT_EQ(kleur(wit, {7, 2}), QColor(Qt::red)) << "the overlay comes last";
    EXPECT_EQ(kleur(wit, {30, 30}), QColor(Qt::white));

    tgrafiekvak doorzichtig(&ouder);
    doorzichtig.resize(60, 40);
    EXPECT_FALSE(doorzichtig.testAttribute(Qt::WA_OpaquePaintEvent));
    doorzichtig.opverf = [](QPainter&) { throw std::runtime_error("no picture"); };
    EXPECT_EQ(kleur(doorzichtig, {30, 30}), QColor(Qt::green)) << "a throwing painter paints nothing";
}

// A box on the window's bitmap shows what the window last drew into it, not a copy, and
// wins over its own picture.
TEST(Grafiekvak, FollowsTheBitmapItIsGivenAsTheWindowRedrawsIt)
{
    QImage blad(20, 20, QImage::Format_RGB32);
    blad.fill(Qt::blue);
    tgrafiekvak vak(nullptr, true, false);
    vak.resize(40, 40);
    EXPECT_FALSE(vak.hasMouseTracking());
    vak.beeld = QImage(30, 30, QImage::Format_RGB32);
    vak.beeld.fill(Qt::yellow);
    vak.volg(blad);
    EXPECT_EQ(kleur(vak, {5, 5}), QColor(Qt::blue));
    EXPECT_EQ(kleur(vak, {25, 25}), QColor(Qt::white)) << "its own picture is not shown";
    blad.fill(Qt::red);
    EXPECT_EQ(kleur(vak, {5, 5}), QColor(Qt::red));
}

// The boxes that once filled their background keep white as the window colour that the
// controls placed on them inherit (a formula panel's spin edits).
TEST(Grafiekvak, AWhitePaletteReachesTheControlsOnTheBox)
{
    struct Witvak : tgrafiekvak {
        Witvak() : tgrafiekvak(nullptr, true, false) { witpalet(); }
    } vak;
    QWidget gewoon;
    ASSERT_NE(gewoon.palette().color(QPalette::Window), QColor(Qt::white));
    QLineEdit regel(&vak);
    EXPECT_EQ(regel.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(regel.palette().color(QPalette::Base), gewoon.palette().color(QPalette::Base));
}

// The marker turns the edit red with the reason as its tip; an empty reason clears both.
TEST(Invoermarkering, RedWithTheReasonAndClearedByAnEmptyOne)
{
    QLineEdit regel;
    QPlainTextEdit memo;
    for (QWidget* w : {static_cast<QWidget*>(&regel), static_cast<QWidget*>(&memo)}) {
        const QColor gewoon = w->palette().color(QPalette::Base);
        markeerinvoer(*w, QStringLiteral("Choose a number"));
        EXPECT_EQ(w->palette().color(QPalette::Base), QColor(Qt::red));
        EXPECT_EQ(w->toolTip(), "Choose a number");
        EXPECT_TRUE(invoergeweigerd(*w));
        markeerinvoer(*w, QString());
        EXPECT_EQ(w->palette().color(QPalette::Base), gewoon);
        EXPECT_TRUE(w->toolTip().isEmpty());
        EXPECT_FALSE(invoergeweigerd(*w));
    }
}

} // namespace
