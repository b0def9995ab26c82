/*
 * Checks the geometry of the tile menu and the pixels drawn from it, mostly in a window of 1024 by
 * 768. The order is fixed: menustart sets the globals, bouwniveau fills the model, and menulayout
 * computes the geometry and writes the tile rectangles into that same model. tekenachtergrond then
 * paints the outline and buttons, tekenvenster adds tiles and badges, and play puts the current
 * animation frame on top. Expected values are worked out from the unit of 51 pixels, or painted
 * separately and compared as whole images. Some tests also save pictures for a look by eye.
 */
#include <QDir>
#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>
#include <iostream>
#include <set>

#include "core/vars.h"
#include "menuprofiel.h"
#include "shell/menumodel.h"
#include "shell/menuplaatjes.h"
#include "shell/menutekening.h"
#include "testsupport.h"

using namespace pm;
using pm::test::menustart;
using pm::test::profiel;

namespace {

// The tile rectangles still have to be filled in: menulayout does that, so it must run before any
// drawing or look at vlak.
tmenumodel gebouwd(int niveau)
{
    tmenumodel m;
    m.niveau = niveau;
    m.bouwniveau();
    return m;
}

} // namespace

TEST(TileMenuLayout, ReferenceGeometryOfTheMainMenu)
{
    menustart(1, profiel(true, {sw::profiel}));
    tmenumodel m = gebouwd(0);
    const tmenugeometrie g = menulayout(m, 1024, 768, 1024);
    // Most numbers below can be traced to this unit. Row centres lie 51 + 51 = 102 apart, tile 1
    // starts at 2 × 51 = 102, and the right column ends at 1024 - 102 = 922.
    EXPECT_EQ(g.eenheid, 51);
    EXPECT_EQ(g.midden, 512);
    EXPECT_EQ(g.marge, 4);
    EXPECT_EQ(g.onderrand, 0);
    EXPECT_EQ(g.rijafstand, 51);
    EXPECT_EQ(g.tegelhoogte, 51);
    // Rows count from 1, so element 0 is skipped.
    EXPECT_EQ((std::vector<int>(g.rijmidden.begin() + 1, g.rijmidden.end())),
              (std::vector<int>{229, 331, 433, 535, 637}));
    EXPECT_EQ(m.tegels[1].vlak, (trechthoek{102, 204, 461, 254}));
    EXPECT_EQ(m.tegels[6].vlak.left, 564);
    EXPECT_EQ(m.tegels[6].vlak.right, 922);
    // This is 51 + 3 × 80 + 17, for three buttons of 63 with gaps of 17.
    EXPECT_EQ(g.knoppenbreedte, 308);
    // The right edge is 1024 - 51 = 973 and the bottom 768 - 51 = 717. Help and Info follow at
    // steps of 80 to the left.
    EXPECT_EQ(g.knopvlak[knopStop], (trechthoek{910, 654, 973, 717}));
    EXPECT_EQ(g.knopvlak[knopHelp], (trechthoek{830, 654, 893, 717}));
    EXPECT_EQ(g.knopvlak[knopInfo], (trechthoek{750, 654, 813, 717}));
    // Buttons that are not shown keep an empty rectangle and take no room in the row.
    EXPECT_EQ(g.knopvlak[knopHoofdmenu], trechthoek{});
    EXPECT_EQ(g.knopvlak[knopProfielen], trechthoek{});
    for (int k : {knopInfo, knopHelp, knopStop}) {
        const trechthoek& i = g.icoonvlak[std::size_t(k)];
        EXPECT_EQ(i.right - i.left, 22);
        EXPECT_EQ((i.left + i.right) / 2, (g.knopvlak[std::size_t(k)].left + g.knopvlak[std::size_t(k)].right) / 2);
    }
    EXPECT_EQ(g.tegelfontgrootte, 14) << "every caption fits at the first round";
}

TEST(TileMenuLayout, OneColumnAndButtonOrder)
{
    menustart(1, profiel(true));
    // menustart resets the start code to 0, so it has to be set between that call and the build.
    startcodekopie = 15000;
    tmenumodel m = gebouwd(15000);
    const tmenugeometrie g = menulayout(m, 1024, 768, 1024);
    // Three tiles in one column stand 136 apart instead of 102, which spreads them over the same
    // height.
    EXPECT_EQ(g.rijmidden[1], 263);
    EXPECT_EQ(g.rijmidden[2], 399);
    EXPECT_EQ(g.rijmidden[3], 535);
    for (int i = 1; i <= 3; ++i) {
        // The single column is centred, as 282 + 742 = 1024, and its tiles are wider than those of
        // two columns. That leaves room for captions one size larger.
        EXPECT_EQ(m.tegels[std::size_t(i)].vlak.left, 282);
        EXPECT_EQ(m.tegels[std::size_t(i)].vlak.right, 742);
    }
    EXPECT_EQ(g.tegelfontgrootte, 15);

    // With every button shown Stop stays rightmost and the rest follow leftwards.
    menustart(1, profiel(true));
    startcodekopie = 0;
    tmenumodel alle = gebouwd(0);
    // Bits 1 to 5 are the five buttons. No level shows them together in these tests, so the set is
    // forced here and the layout has to follow the model's bits.
    alle.knoppen = 0b111110;
    const tmenugeometrie h = menulayout(alle, 1024, 768, 1024);
    EXPECT_EQ(h.knopvlak[knopStop].right, 973);
    for (int k = 1; k < 5; ++k)
        EXPECT_EQ(h.knopvlak[std::size_t(k)].right + 17 + 63, h.knopvlak[std::size_t(k + 1)].right);
    EXPECT_EQ(h.knoppenbreedte, 51 + 5 * 80 + 17);
}

TEST(TileMenuLayout, ProfileLevelHasABottomStripAndLowTilesShrink)
{
    menustart(4);
    tmenumodel m = gebouwd(-1);
    const tmenugeometrie g = menulayout(m, 1024, 768, 1024);
    // Half a unit, 51 / 2 rounded down, is kept free at the bottom, and the buttons move up by the
    // same amount.
    EXPECT_EQ(g.onderrand, 25);
    EXPECT_EQ(g.knopvlak[knopStop].bottom, 768 - 51 - 25);

    // A low window: row spacing below 3 makes the tiles lower, close rows lose another 10.
    menustart(1, profiel(true));
    tmenumodel laag = gebouwd(0);
    const tmenugeometrie l = menulayout(laag, 1024, 400, 1024);
    // This comes to 16, less than a third of the reference height of 51.
    EXPECT_EQ(l.tegelhoogte, 51 - 22 - 3 - 10);
    EXPECT_EQ(l.rijmidden[1], 176);
}

TEST(TileMenuLayout, CaptionsFitTheirTilesAtEveryWidth)
{
    menustart(1, profiel(true));
    // The windows keep the 4:3 shape while the width varies, so the unit and the room for captions
    // shrink together.
    for (int W : {400, 520, 640, 800, 1024, 1600}) {
        SCOPED_TRACE(W);
        for (int niveau : {0, 3000, 17000, 11000}) {
            tmenumodel m = gebouwd(niveau);
            const tmenugeometrie g = menulayout(m, W, W * 3 / 4, 1024);
            // The metrics must come from the same font that the tiles are drawn with, or the
            // measured width says nothing.
            const QFontMetrics fm(menufont(g.tegelfontgrootte));
            EXPECT_LE(g.tegelfontgrootte, pm::afronden(14 * g.schaal));
            for (int i = 1; i <= 10; ++i) {
                const auto& t = m.tegels[std::size_t(i)];
                if (!t.zichtbaar)
                    continue;
                const int w = fm.horizontalAdvance(t.tekst);
                // Size 1 is the end of the shrinking, so a caption is not required to fit there.
                if (g.tegelfontgrootte > 1) {
                    // The room is the tile less 5 and half a unit. For tile 1 in a window 1024
                    // wide that is 461 - 102 - 5 - 25 = 329 pixels.
                    EXPECT_LE(w, t.vlak.right - t.vlak.left - 5 - g.eenheid / 2) << t.tekst.toStdString();
                }
            }
        }
    }
}

TEST(TileMenuPictures, EveryNamedFrameDrawsAndTheSetsMove)
{
    menustart(1, profiel(true));
    // A set removes duplicates, since a tile set may be used in more than one place and would
    // upset the count below.
    std::set<QString> namen;
    for (int niveau : {0, 3000, 4000, 5000, 6000, 10000, 11000, 13000, 15000}) {
        const tmenumodel m = gebouwd(niveau);
        for (int i = 1; i <= 10; ++i)
            for (const auto* set : {&m.tegels[std::size_t(i)].plaatje, &m.tegels[std::size_t(i)].plaatjerechts})
                for (const QString& n : *set)
                    if (!n.isEmpty())
                        namen.insert(n);
    }
    // The levels ask for these six names, but menuplaatje returns a null image for them. They are
    // tested for exactly that and account for the 6 added in the count further down.
    const std::set<QString> zonder = {"statistiek6", "TBINOM5", "TNORMAAL5", "TTOETS5", "TPOIS5", "BETA0"};
    for (const QString& n : namen) {
        const QImage b = menuplaatje(n);
        if (zonder.count(n)) {
            EXPECT_TRUE(b.isNull()) << n.toStdString();
            continue;
        }
        ASSERT_FALSE(b.isNull()) << n.toStdString();
        EXPECT_EQ(b.size(), QSize(32, 32));
        int gekleurd = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                gekleurd += qAlpha(b.pixel(x, y)) > 0;
        // A frame of the right size could still be fully transparent, so some pixels with colour
        // are required.
        EXPECT_GT(gekleurd, 10) << n.toStdString();
    }
    // A name added to the picture table but used by none of these levels makes the two counts
    // differ.
    EXPECT_EQ(namen.size(), std::size_t(menuplaatjenamen().size() + 6)) << "the picture table and the levels agree";

    // Every frame on one sheet, a set per row, for a look by eye.
    const QStringList alle = menuplaatjenamen();
    // Pictures of 32 get a cell of 40, six to a row. The height is an estimate; the sheet is cut
    // to the rows in use when it is saved.
    QImage vel(6 * 40, int(namen.size() / 6 + 2) * 40, QImage::Format_RGB32);
    vel.fill(menukleur::lichtblauw);
    QPainter p(&vel);
    // The first name differs from the empty vorige and moves rij to 0, so the counter has to start
    // one lower.
    int rij = -1, kolom = 0;
    QString vorige;
    for (const QString& n : alle) {
        // Dropping the last character leaves the name of the set, as simulatie0 gives simulatie.
        // Frames of a set must be neighbours in the list, or the set is spread over several rows.
        const QString stam = n.chopped(1);
        if (stam != vorige)
            ++rij, kolom = 0, vorige = stam;
        p.drawImage(4 + 40 * kolom++, 4 + 40 * rij, menuplaatje(n));
    }
    // Painting has to be finished before the sheet is copied and saved.
    p.end();
    const QString map = pm::test::renderFolder(QStringLiteral("menu"));
    vel.copy(0, 0, vel.width(), (rij + 1) * 40).save(map + "/frames.png");
    std::cout << "tile menu frames: " << (map + "/frames.png").toStdString() << '\n';

    // Each set changes from step to step, and a right-hand frame is the left one mirrored.
    for (const char* naam : {"KANSREK", "munt", "METRONOOM", "boomg", "rr", "REGEN"}) {
        const QString stam = QString::fromLatin1(naam);
        std::set<QByteArray> verschillend;
        // A set is either numbered 1 to 6 or 0 to 5. In the second kind frame 6 does not exist and
        // step 5 falls back on frame 5, giving 1, 2, 3, 4, 5, 5: at most five different pictures,
        // so four is asked as a minimum.
        for (int k = 0; k < 6; ++k) {
            QImage b = menuplaatje(stam + QString::number(k + 1));
            if (b.isNull())
                b = menuplaatje(stam + QString::number(k));
            // The constructor copies the pixel bytes, so the key stays valid after b is gone.
            verschillend.insert(QByteArray(reinterpret_cast<const char*>(b.constBits()), int(b.sizeInBytes())));
        }
        EXPECT_GE(verschillend.size(), 4u) << stam.toStdString();
    }
    const QImage rechts = menuplaatje("POLLDESR3").convertToFormat(QImage::Format_ARGB32);
    // Mirrored from left to right, not upside down.
    const QImage gespiegeld = menuplaatje("POLLDESL3").mirrored(true, false).convertToFormat(QImage::Format_ARGB32);
    int anders = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            anders += std::abs(qAlpha(rechts.pixel(x, y)) - qAlpha(gespiegeld.pixel(x, y))) > 64;
    // Only the alpha values are compared, and small differences along smoothed edges are
    // tolerated: fewer than 20 of the 1024 pixels may differ by more than 64.
    EXPECT_LT(anders, 20);
}

TEST(TileMenuPictures, IconsAndUnknownNames)
{
    for (const char* n : {"INFO", "VRAG", "PROFIEL", "STOPPEN"}) {
        const QImage b = knopicoon(n);
        ASSERT_FALSE(b.isNull()) << n;
        // This is the size of the icon square that menulayout reserves at the reference size.
        EXPECT_EQ(b.size(), QSize(22, 22));
    }
    EXPECT_TRUE(knopicoon("").isNull());
    // The Main menu button carries two lines of text and has no icon.
    EXPECT_TRUE(knopicoon("HOOFDMENU").isNull());
    // The list holds names without a frame number as well as numbers past the end of a set, such
    // as simulatie6 where the frames run from 0 to 5.
    for (const char* n : {"", "statistiek", "statistiek7", "simulatie6", "onbekend1", "HYP"})
        EXPECT_TRUE(menuplaatje(n).isNull()) << n;
}

TEST(TileMenuDrawing, BackgroundOutlineAndBadges)
{
    menustart(1, profiel(true, {sw::profiel}));
    tmenumodel m = gebouwd(0);
    const tmenugeometrie g = menulayout(m, 1024, 768, 1024);
    const QImage bg = tekenachtergrond(m, g);
    ASSERT_EQ(bg.size(), QSize(1024, 768));
    EXPECT_EQ(QColor(bg.pixel(2, 2)), menukleur::wit) << "outside the outline";
    EXPECT_EQ(QColor(bg.pixel(300, 400)), menukleur::lichtblauw) << "inside the outline";
    EXPECT_EQ(QColor(bg.pixel(512, 640)), menukleur::lichtblauw);
    EXPECT_EQ(QColor(bg.pixel(800, 700)), menukleur::wit) << "the button notch";
    // x = 910 is the left edge of the Stop button and 685 lies halfway between its top 654 and
    // bottom 717.
    EXPECT_EQ(QColor(bg.pixel(910, 685)), menukleur::oranje) << "button border";
    EXPECT_EQ(QColor(bg.pixel(25, 700)), menukleur::wit) << "the outline itself turns white";
    EXPECT_EQ(QColor(bg.pixel(5, 5)), menukleur::wit) << "rounded corner";

    // Painting on a copy leaves bg as it was, which matters because tekenvenster takes bg as an
    // argument as well.
    QImage venster = bg;
    QPainter p(&venster);
    tekenvenster(p, m, g, bg, false);
    p.end();
    EXPECT_EQ(QColor(venster.pixel(512, 229)), menukleur::lichtblauw) << "badge face";
    EXPECT_EQ(QColor(venster.pixel(512, 229 - 28)), menukleur::oranje) << "badge ring";
    EXPECT_EQ(QColor(venster.pixel(102, 229)), menukleur::oranje) << "tile border";
    // The upright sides stand 2 + 0.866 × radius from the centre: face 31, ring 41.
    EXPECT_EQ(QColor(venster.pixel(512 + 25, 229)), menukleur::lichtblauw);
    EXPECT_EQ(QColor(venster.pixel(512 + 30, 229)), menukleur::oranje);
    EXPECT_EQ(QColor(venster.pixel(512 + 36, 229)), menukleur::oranje);
    EXPECT_EQ(QColor(venster.pixel(512 + 40, 229)), menukleur::lichtblauw);

    // A hovered tile and its badge turn white; a frame is drawn only when asked for.
    m.actieftegel = 1;
    m.tegels[1].actief = true;
    m.stap = 1;
    QImage hover = bg;
    QPainter q(&hover);
    tekenvenster(q, m, g, bg, false);
    q.end();
    EXPECT_EQ(QColor(hover.pixel(512, 229 + 15)), menukleur::wit);
    EXPECT_EQ(QColor(hover.pixel(200, 215)), menukleur::wit);
    QImage frame = hover;
    QPainter f(&frame);
    play(f, m, g);
    f.end();
    // The frame of 32 × 32 is centred on the badge at (512, 229), so its corner is 512 - 16 = 496
    // and 229 - 16 = 213.
    EXPECT_NE(frame.copy(496, 213, 32, 32), hover.copy(496, 213, 32, 32));
    EXPECT_EQ(frame.copy(0, 0, 400, 768), hover.copy(0, 0, 400, 768)) << "only the frame changes";
}

namespace {

// QColor built from a pixel value ignores its alpha, so comparisons with the menu colours concern
// red, green and blue.
QColor kleurop(const QImage& b, int x, int y)
{
    return QColor(b.pixel(x, y));
}

// The result of saving is not tested; the picture is there for the eye and decides no test.
void bewaar(const QImage& b, const char* naam)
{
    const QString map = pm::test::renderFolder(QStringLiteral("menu"));
    b.save(map + "/" + naam);
}

// The window as drawn at the reference size on a level.
struct Getekend {
    // menustart must come first, since it would reset the start code set here. The start code in
    // turn has to precede the build, because the choice between Stop and Main menu depends on it.
    Getekend(int niveau, int startcode = 0)
    {
        startcodekopie = startcode;
        model = gebouwd(niveau);
        g = menulayout(model, 1024, 768, 1024);
        achtergrond = tekenachtergrond(model, g);
        // Both stages are kept: achtergrond without tiles, for drawing the window again in another
        // state, and venster with them.
        venster = achtergrond;
        QPainter p(&venster);
        tekenvenster(p, model, g, achtergrond, false);
    }
    tmenumodel model;
    tmenugeometrie g;
    QImage achtergrond, venster;
};

} // namespace

TEST(TileMenuDrawing, PensOfTheOutlineAndTheTiles)
{
    menustart(1, profiel(true, {sw::profiel}));
    const Getekend t(0);
    // The right edge of the outline runs down x = W - u / 2 = 999; the white pen is 13 wide.
    for (int y : {200, 400}) {
        // A pen of 13 around 999 covers 993 to 1005, so 993 and 1004 are white and 991 already
        // shows the panel.
        EXPECT_EQ(kleurop(t.venster, 993, y), menukleur::wit) << y;
        EXPECT_EQ(kleurop(t.venster, 1004, y), menukleur::wit) << y;
        EXPECT_EQ(kleurop(t.venster, 991, y), menukleur::lichtblauw) << y;
    }
    // The left edge of tile 1 runs down x = 102 in an orange pen 9 wide.
    for (int x = 98; x <= 105; ++x)
        EXPECT_EQ(kleurop(t.venster, x, 229), menukleur::oranje) << x;
    // A pen of 9 around 102 covers 98 to 106. Both the panel at 96 and the face of a tile without
    // hover at 107 are light blue.
    EXPECT_EQ(kleurop(t.venster, 96, 229), menukleur::lichtblauw);
    EXPECT_EQ(kleurop(t.venster, 107, 229), menukleur::lichtblauw);
}

TEST(TileMenuDrawing, ButtonsCarryTheirIconsAndCaptions)
{
    menustart(1, profiel(true));
    Getekend t(0);
    // The constructor has already laid out and painted the normal buttons. After forcing all five,
    // layout and background must be made again in this order; venster keeps the old state and is
    // not looked at here.
    t.model.knoppen = 0b111110;
    t.g = menulayout(t.model, 1024, 768, 1024);
    t.achtergrond = tekenachtergrond(t.model, t.g);
    bewaar(t.achtergrond, "buttons.png");
    struct Knop {
        int k;
        const char* icoon; // none for Main menu
        const char* regel1;
        const char* regel2;
    };
    const QFont f = menufont(10, false);
    const QFontMetrics fm(f);
    const int hh = fm.height();
    for (const Knop& k : {Knop{knopInfo, "INFO", "Info", nullptr}, Knop{knopHelp, "VRAG", "Help", nullptr},
                          Knop{knopProfielen, "PROFIEL", "Profiles", nullptr},
                          Knop{knopHoofdmenu, nullptr, "Main", "menu"}, Knop{knopStop, "STOPPEN", "Stop", nullptr}}) {
        SCOPED_TRACE(k.regel1);
        const trechthoek& v = t.g.knopvlak[std::size_t(k.k)];
        const trechthoek& i = t.g.icoonvlak[std::size_t(k.k)];
        // The icon exactly fills its 22 × 22 square on the white face.
        if (k.icoon) {
            // The square is taken 2 pixels larger on every side, so an icon that is shifted or too
            // large shows up in the white margin.
            QImage verwacht(26, 26, QImage::Format_RGB32);
            verwacht.fill(menukleur::wit);
            QPainter p(&verwacht);
            p.drawImage(2, 2, knopicoon(QString::fromLatin1(k.icoon)));
            p.end();
            // Comparing two images also compares their format, hence the conversion.
            EXPECT_EQ(t.achtergrond.copy(i.left - 2, i.top - 2, 26, 26).convertToFormat(QImage::Format_RGB32),
                      verwacht);
        }
        // The captions, centred, in blue, their top (3 × h) / 2 above the bottom, or two lines
        // from (5 × h) / 2 above it.
        const int boven = v.bottom - ((k.regel2 ? 5 : 3) * hh) / 2;
        // The strip stays 6 pixels away from the sides and the bottom to keep the orange border
        // out of the comparison.
        QImage verwacht(v.right - v.left - 12, v.bottom - 6 - boven, QImage::Format_RGB32);
        verwacht.fill(menukleur::wit);
        {
            QPainter p(&verwacht);
            // Smoothing, font and pen have to equal those of the real drawing, because the strip
            // is compared pixel by pixel.
            p.setRenderHint(QPainter::Antialiasing);
            p.setFont(f);
            p.setPen(menukleur::blauw);
            int regel = 0;
            for (const char* s : {k.regel1, k.regel2}) {
                if (!s)
                    continue;
                const QString tekst = QString::fromLatin1(s);
                // The x is centred in the window first and then moved to the strip's own origin at
                // v.left + 6. drawText expects the baseline, so the ascent is added to the top of
                // the line; a second line comes one font height lower.
                p.drawText((v.left + v.right - fm.horizontalAdvance(tekst)) / 2 - (v.left + 6),
                           regel++ * hh + fm.ascent(), tekst);
            }
        }
        EXPECT_EQ(t.achtergrond.copy(v.left + 6, boven, verwacht.width(), verwacht.height())
                      .convertToFormat(QImage::Format_RGB32),
                  verwacht);
    }
}

TEST(TileMenuDrawing, FramesStandOnTheirBadges)
{
    struct Geval {
        int niveau, startcode;
        int slot;
    };
    // The first two cases have one badge between the columns; the survey level has a single column
    // with a badge on both sides of the tile.
    for (const Geval& c : {Geval{0, 0, 1}, Geval{0, 0, 7}, Geval{15000, 15000, 2}}) {
        SCOPED_TRACE(c.niveau);
        menustart(1, profiel(true));
        Getekend t(c.niveau, c.startcode);
        t.model.actieftegel = c.slot;
        t.model.tegels[std::size_t(c.slot)].actief = true;
        t.model.stap = 3;
        // The hovered window is drawn again from the background, because the one made in the
        // constructor shows the tile at rest.
        QImage zonder = t.achtergrond;
        {
            QPainter p(&zonder);
            tekenvenster(p, t.model, t.g, t.achtergrond, false);
        }
        QImage met = zonder;
        {
            QPainter p(&met);
            play(p, t.model, t.g);
        }
        const auto& tegel = t.model.tegels[std::size_t(c.slot)];
        // Slots map to rows 1 to 5 in either column: slot 7 gives (7 - 1) % 5 + 1 = 2.
        const int y = t.g.rijmidden[std::size_t((c.slot - 1) % 5 + 1)];
        QImage verwacht = zonder;
        {
            QPainter p(&verwacht);
            const QImage links = menuplaatje(tegel.plaatje[3]);
            // With a null picture the expected image would stay without a frame, and the
            // comparison could succeed without testing anything.
            ASSERT_FALSE(links.isNull());
            if (c.niveau == 15000) {
                // The badge centres lie one unit outside the tile: with edges 282 and 742 the
                // pictures start at 282 - 51 - 16 = 215 and 742 + 51 - 16 = 777.
                p.drawImage(tegel.vlak.left - t.g.eenheid - 16, y - 16, links);
                p.drawImage(tegel.vlak.right + t.g.eenheid - 16, y - 16, menuplaatje(tegel.plaatjerechts[3]));
            } else {
                p.drawImage(t.g.midden - 16, y - 16, links);
            }
        }
        // The whole window is compared, so play may change nothing beyond the frames themselves.
        EXPECT_EQ(met, verwacht);
    }
}

TEST(TileMenuDrawing, StartScreenBadgesAndSymbols)
{
    menustart(1, profiel(true));
    const Getekend t(-2);
    bewaar(t.venster, "start-screen-model.png");
    const int u = t.g.eenheid;                  // 51
    // 7 × 51 / 2 rounds down to 178, and (768 - 178) / 5 = 118. The divisions must stay in
    // integers and in this order to land on the same pixels.
    const int d = (768 - (7 * u) / 2) / 5;      // 118
    const int R = (5 * u) / 4;                  // 63
    struct Ster {
        int soort, x, y;
    };
    // The centres come to (510, 287), (510, 523), (765, 169) and (765, 405), so the two columns
    // are staggered by one step of 118.
    for (const Ster& s : {Ster{1, 10 * u, u + 2 * d}, Ster{2, 10 * u, u + 4 * d}, Ster{3, 15 * u, u + d},
                          Ster{4, 15 * u, u + 3 * d}}) {
        SCOPED_TRACE(s.soort);
        // The upright sides stand 0.87 × radius + 6 from the centre: the face's 48, the ring's 61.
        for (int dx : {-58, -50, 50, 58})
            EXPECT_EQ(kleurop(t.venster, s.x + dx, s.y), menukleur::oranje) << dx;
        for (int dx : {-64, -44, 44, 64})
            EXPECT_EQ(kleurop(t.venster, s.x + dx, s.y), menukleur::lichtblauw) << dx;
        // These points lie off the centre but inside the outline of the symbol, which shows that
        // the symbols are not filled.
        EXPECT_EQ(kleurop(t.venster, s.x + 5, s.y + 10), menukleur::lichtblauw) << "face";
        EXPECT_EQ(kleurop(t.venster, s.x - 5, s.y - 10), menukleur::lichtblauw) << "face";
    }
    // The symbols in a blue pen: circle, triangle pointing right, square.
    const int r2 = R / 2;
    // The circle is probed at its left and top, 31 from the centre; the triangle on its upright
    // side, 21 to the left; the square on its left and top sides, 20 away from the middle.
    EXPECT_EQ(kleurop(t.venster, 10 * u - r2, u + 4 * d), menukleur::blauw);
    EXPECT_EQ(kleurop(t.venster, 10 * u, u + 4 * d - r2), menukleur::blauw);
    EXPECT_EQ(kleurop(t.venster, 15 * u - R / 3, u + d), menukleur::blauw);
    EXPECT_EQ(kleurop(t.venster, 15 * u - r2, u + 3 * d + 20), menukleur::blauw);
    EXPECT_EQ(kleurop(t.venster, 15 * u + 20, u + 3 * d - r2), menukleur::blauw);
    // The square around the first badge is searched for pure blue, so the light blue face does not
    // count.
    int blauw = 0;
    for (int y = u + 2 * d - R; y < u + 2 * d + R; ++y)
        for (int x = 10 * u - R; x < 10 * u + R; ++x)
            blauw += kleurop(t.venster, x, y) == menukleur::blauw;
    EXPECT_EQ(blauw, 0) << "the first badge has no symbol";
}

TEST(TileMenuDrawing, TheLogoBelowTheProfiles)
{
    menustart(4);
    const Getekend t(-1);
    bewaar(t.venster, "profiles-model.png");
    const int u = t.g.eenheid;
    const int x = u, y = 768 - (3 * u) / 2;
    // The logo's own coordinates are 402 wide and are scaled to one unit of 51 pixels.
    const double k = u / 402.0;
    // Turns logo coordinates into a window pixel. With the origin at (51, 692), the point (190,
    // 505) becomes (51 + 24, 692 + 64) = (75, 756).
    auto punt = [&](int a, int b) { return QPoint(x + pm::afronden(k * a), y + pm::afronden(k * b)); };
    struct Probe {
        int a, b;
        QColor kleur;
        const char* wat;
    };
    // One pixel covers almost 8 logo units, so a probe has to lie well inside its colour; close to
    // an edge, rounding could land it on the neighbour. The last one has a = 430, beyond the width
    // of 402, and must find the white next to the logo.
    for (const Probe& p : {Probe{190, 505, menukleur::oranje, "band between the triangles"},
                           Probe{100, 505, menukleur::oranje, "band, left"},
                           Probe{230, 442, menukleur::geel, "inner yellow"},
                           Probe{346, 300, menukleur::geel, "outer yellow"},
                           Probe{75, 330, menukleur::lichtblauw, "light blue"},
                           Probe{190, 80, menukleur::lichtblauw, "light blue top"},
                           Probe{430, 300, menukleur::wit, "beside the logo"}}) {
        const QPoint q = punt(p.a, p.b);
        EXPECT_EQ(kleurop(t.venster, q.x(), q.y()), p.kleur) << p.wat << " at " << q.x() << "," << q.y();
    }
}
