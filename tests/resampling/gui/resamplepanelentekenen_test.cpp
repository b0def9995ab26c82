// The panels' drawing shortcuts against drawing in full: a stamped dot against its ellipse,
// and the ball pool, which is left alone only while its picture is untouched.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <random>

#include "core/tekenen.h"
#include "platform/random.h"
#include "resampling/gui/resamplepanelentekenen.h"
#include "resampling/resamplinghulp.h"

using namespace pm;

namespace {

const QColor lime(0, 255, 0), yellow(255, 255, 0), blue(0, 0, 255), silver(192, 192, 192);

} // namespace

// A dot blitted from a stamp and a dot drawn as an ellipse must be the same picture, because the
// panels mix shortcuts with full drawing. Both painters get the same pen and antialiasing and the
// same dots in the same order, so overlaps cover each other alike and one comparison at the end
// settles it.
TEST(ResampleDots, AStampedDotHasThePixelsOfItsEllipseEverywhere)
{
    // The fixed seed makes the dots land in the same places on each run. Positions run from -10 to
    // 110 on a bitmap of 100 by 100, so some dots are cut by an edge and some miss the picture,
    // which tests the clipping of the stamp.
    std::mt19937 g(28122026);
    std::uniform_int_distribution<int> plek(-10, 110);
    struct tgeval {
        const char* naam;
        bool antialias;
    };
    for (const tgeval& geval : {tgeval{"plain", false}, tgeval{"antialiased", true}}) {
        SCOPED_TRACE(geval.naam);
        QImage gestempeld = maakbitmap(100, 100), getekend = maakbitmap(100, 100);
        QPainter a(&gestempeld), b(&getekend);
        for (QPainter* p : {&a, &b}) {
            p->setPen(QPen(Qt::black, 1));
            p->setRenderHint(QPainter::Antialiasing, geval.antialias);
        }
        for (int i = 0; i < 400; ++i) {
            const int x = plek(g), y = plek(g);
            const QColor& kleur = i % 3 == 0 ? lime : i % 3 == 1 ? yellow : blue;
            tekenresampledot(a, x, y, kleur);
            b.setBrush(kleur);
            // The ellipse's box is 12 wide and starts 6 to the left of and above the point, so x
            // and y are the dot's centre: a dot at 50, 50 fills the box from 44, 44.
            b.drawEllipse(QRect(x - 6, y - 6, 12, 12));
            EXPECT_EQ(a.brush().color(), kleur) << "the brush is the dot's colour afterwards";
        }
        // Both painters finish before the images are compared, so that what they have drawn is in
        // the pixels.
        a.end();
        b.end();
        EXPECT_EQ(gestempeld, getekend);
    }
}

TEST(BallPool, IsPaintedAgainOnlyWhenItsPictureChangedOrBallsAreToBeHidden)
{
    // The steps build on one another: the picture left by one call is the input of the next. The
    // count of lime and yellow pixels stands for the balls in view, so it has to be taken from the
    // first, complete drawing before anything is painted over.
    tRoll m;
    m.lijstA = {QStringLiteral("3.1 4.5 2.2 5.8 4.0")};
    m.lijstB = {QStringLiteral("5.1 6.3 4.4 7.0 5.5 6.1")};
    ASSERT_TRUE(m.verwerklijsten());
    programRandom().seed(5);
    QImage beeld;
    t_as as;
    tresampledatabeeld d = tekenrolldata(beeld, QSize(900, 300), m, as, {false, true, false});
    const QImage vol = beeld.copy();
    const int ballen = test::telkleur(vol, lime) + test::telkleur(vol, yellow);
    ASSERT_GT(ballen, 0);

    tekenrollpool(beeld, m, d, false);
    EXPECT_EQ(beeld, vol) << "an untouched picture keeps the pool as the scatter drew it";

    {
        QPainter p(&beeld);
        p.fillRect(d.pool.kader(), Qt::black);
    }
    tekenrollpool(beeld, m, d, false);
    EXPECT_EQ(test::telkleur(beeld, lime) + test::telkleur(beeld, yellow), ballen) << "painted over, it is drawn again";
    EXPECT_GT(test::telkleur(beeld, silver), 1000) << "with its frame";

    // The last argument decides whether placed balls are left out. With true the marked ball
    // disappears; the next call with false must bring back the full count although the ball is
    // still marked as placed.
    m.ballen[0]->geplaatst = true;
    tekenrollpool(beeld, m, d, true);
    EXPECT_LT(test::telkleur(beeld, lime) + test::telkleur(beeld, yellow), ballen) << "a placed ball leaves the pool";
    tekenrollpool(beeld, m, d, false);
    EXPECT_EQ(test::telkleur(beeld, lime) + test::telkleur(beeld, yellow), ballen) << "and comes back when all show";
}
