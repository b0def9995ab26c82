// The smoking window's pictures laid out with fixed text measures: the stem-and-leaf rows and
// their overflow, the eleventh stem, the survival chart's axes, curves and legend places, and
// the statistics table.
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

#include "../core/vastemaat.h"
#include "core/format.h"
#include "experiments/sigaretbeeld.h"
#include "platform/random.h"

using namespace pm;

namespace {

// 10 points: letters 8 wide, lines 14 high, ascent 11.
QFont tienpunt()
{
    QFont f;
    f.setPointSize(10);
    return f;
}

// Finds the first text that matches exactly, or nullptr. The pointer looks into the half passed
// in, so that picture must outlive it.
const tsigarettekst* tekstmet(const tsigaretstamhelft& h, const QString& s)
{
    const auto it = std::find_if(h.teksten.begin(), h.teksten.end(), [&](const tsigarettekst& t) { return t.tekst == s; });
    return it == h.teksten.end() ? nullptr : &*it;
}

// Collects the leaves whose top is exactly y, in the order in which they were laid out. The
// pointers refer to the half itself, as in tekstmet().
std::vector<const tsigaretblad*> rij(const tsigaretstamhelft& h, int y)
{
    std::vector<const tsigaretblad*> uit;
    for (const tsigaretblad& b : h.bladeren)
        if (b.vak.y() == y)
            uit.push_back(&b);
    return uit;
}

} // namespace

TEST(SmokingPictures, StemAndLeafRowsStemsAndLeaves)
{
    const test::VasteMaat maat;
    tsigaret m;
    m.groepen[0].sigaretten = 0; // women, never a smoking death
    m.start();
    // The second argument tells whether a run is going on; with false the picture is empty even
    // though start() was called.
    EXPECT_TRUE(sigaretstamvorm(m, false, QSize(400, 600), tienpunt(), maat).leeg) << "no run: a white panel";

    // The age draw of 500 is used for both groups, so the expected ages can be looked up in the
    // survival tables.
    m.sterf(0, 500, 0.5);
    m.sterf(1, 500, 0.99); // a man smoking 20, dying at 69
    const tsigaretstamvorm v = sigaretstamvorm(m, true, QSize(400, 600), tienpunt(), maat);
    ASSERT_FALSE(v.leeg);
    EXPECT_EQ(v.t, 14);
    // 3 x 14 / 2 = 21, and 15 rows of 21 take 315 of the 600 pixels. At a height of 200 they do
    // not fit, so the row height becomes 200 / 13 = 15.
    EXPECT_EQ(v.h, 21) << "3t/2 while 15 rows fit";
    // 24 is the width of three letters, enough for "10 " or "11 ", and 200 is the middle that
    // divides the two groups.
    EXPECT_EQ(v.w, 24);
    EXPECT_EQ(v.m, 200);
    EXPECT_EQ(sigaretstamvorm(m, true, QSize(400, 200), tienpunt(), maat).h, 200 / 13) << "a low panel shares its height";

    for (int g = 0; g < 2; ++g) {
        const tsigaretstamhelft& helft = v.groepen[static_cast<std::size_t>(g)];
        const int links = g * 200;
        EXPECT_EQ(helft.stammen, 10);
        // Six rows of 21 come before the stems, hence 126; ten stems bring the line down to 336.
        EXPECT_EQ(helft.stamlijn, QLine(links + 24, 126, links + 24, 126 + 210));
        const tsigarettekst* kop = tekstmet(helft, g == 0 ? "Group 1" : "Group 2");
        ASSERT_NE(kop, nullptr);
        EXPECT_EQ(kop->plek, QPoint(g == 0 ? 5 : 200, 21));
        EXPECT_EQ(kop->basislijn, 21 + 11);
        ASSERT_NE(tekstmet(helft, "Age"), nullptr);
        EXPECT_TRUE(tekstmet(helft, "Age")->vet);
        // The stems right-aligned against the line, each followed by a blank.
        for (int k = 1; k <= 10; ++k) {
            const tsigarettekst* stam = tekstmet(helft, QString::number(k) + ' ');
            ASSERT_NE(stam, nullptr) << k;
            // "1 " is 16 wide and starts 8 pixels into the half, "10 " is 24 wide and starts at
            // its edge. Both end at the line.
            EXPECT_EQ(stam->plek.x() + 8 * stam->tekst.size(), links + 24) << k;
            EXPECT_EQ(stam->plek.y(), 126 + (k - 1) * 21) << k;
        }
        EXPECT_EQ(tekstmet(helft, "11 "), nullptr) << "no stem for 110 without a leaf";
        EXPECT_EQ(tekstmet(helft, "Died of smoking 0"), nullptr) << "results only after the hundredth person";
    }
    EXPECT_NE(tekstmet(v.groepen[0], "100 young women aged 15"), nullptr);
    EXPECT_NE(tekstmet(v.groepen[0], "0 cigarettes per day"), nullptr);
    EXPECT_NE(tekstmet(v.groepen[1], "20 cigarettes per day"), nullptr);

    // The expected age comes from the model's own table. Its tens choose the row, where stem 1 is
    // the top one, and its last digit is the leaf.
    const int A1 = sterfleeftijd(m.groepen[0].tabel, 500);
    const auto blad1 = rij(v.groepen[0], 126 + (A1 / 10 - 1) * 21);
    ASSERT_EQ(blad1.size(), 1u);
    EXPECT_EQ(blad1[0]->tekst, QString::number(A1 % 10));
    // The first leaf starts 5 pixels to the right of the line: 24 + 5 = 29.
    EXPECT_EQ(blad1[0]->vak, QRect(29, 126 + (A1 / 10 - 1) * 21, 8, 14));
    EXPECT_FALSE(blad1[0]->roken);
    // For 69 the row is 69 / 10 - 1 = 5 below the first, at 126 + 105 = 231.
    const auto blad2 = rij(v.groepen[1], 126 + 5 * 21);
    ASSERT_EQ(blad2.size(), 1u) << "69 in the sixth row";
    EXPECT_EQ(blad2[0]->tekst, "9");
    EXPECT_EQ(blad2[0]->vak.x(), 200 + 29);
    EXPECT_TRUE(blad2[0]->roken) << "v above H: smoking-related";
}

TEST(SmokingPictures, AFullRowEndsInDotsWithinItsHalf)
{
    const test::VasteMaat maat;
    tsigaret m;
    m.start();
    // The same draw gives everyone in a group the same age, so all thirty leaves compete for one
    // row.
    for (int i = 0; i < 30; ++i)
        for (int g = 0; g < 2; ++g)
            m.sterf(g, 500, 0);
    const tsigaretstamvorm v = sigaretstamvorm(m, true, QSize(400, 600), tienpunt(), maat);
    for (int g = 0; g < 2; ++g) {
        const tsigaretstamhelft& helft = v.groepen[static_cast<std::size_t>(g)];
        // Leaves are 8 wide and start at 29, so the nineteenth digit stands at 173. The dots
        // follow at 181, 189 and 197, and the next place, 205, would lie in the other half.
        ASSERT_EQ(helft.bladeren.size(), 22u) << "19 digits, 3 dots, then no room";
        QStringList teksten;
        for (const tsigaretblad& b : helft.bladeren)
            teksten << b.tekst;
        EXPECT_EQ(teksten.mid(19), QStringList({".", ".", "."}));
        EXPECT_EQ(teksten.count("."), 3);
        // The last dot must start within its own half and in the final 24 pixels, the room of
        // three letters kept for the dots.
        EXPECT_LT(helft.bladeren.back().vak.x(), 200 * (g + 1));
        EXPECT_GE(helft.bladeren.back().vak.x(), 200 * (g + 1) - 24);
    }
}

TEST(SmokingPictures, ADeathAt110GetsAnEleventhStemAndMovesTheResultsDown)
{
    const test::VasteMaat maat;
    tsigaret m;
    m.groepen[0].sigaretten = 0;
    m.start();
    RandomGenerator g(3);
    // One ordinary step first, then a forced death at 110, and finally the rest of the hundred,
    // because the results are only shown for a complete experiment.
    m.persoonstap(g);
    m.sterf(0, 0, 0.5); // u = 0: a non-smoking woman reaches 110
    m.heelexperiment(g);
    const tsigaretstamvorm v = sigaretstamvorm(m, true, QSize(400, 600), tienpunt(), maat);
    const tsigaretstamhelft& vrouwen = v.groepen[0];
    EXPECT_EQ(vrouwen.stammen, 11);
    // The eleventh stem makes the line one row longer: 126 + 231 = 357.
    EXPECT_EQ(vrouwen.stamlijn.y2(), 126 + 11 * 21);
    const tsigarettekst* elf = tekstmet(vrouwen, "11 ");
    ASSERT_NE(elf, nullptr);
    EXPECT_EQ(elf->plek.y(), 126 + 10 * 21);
    const auto blad = rij(vrouwen, 126 + 10 * 21);
    // At least one, not exactly one: other women may reach 110 by chance, and their leaf is a 0
    // too.
    ASSERT_GE(blad.size(), 1u);
    EXPECT_EQ(blad[0]->tekst, "0");
    EXPECT_EQ(v.groepen[1].stammen, 10) << "each half has its own stems";

    const trookgroep& r = m.groepen[0];
    const tsigarettekst* gemiddeld = tekstmet(vrouwen, format("mean  %8.2f", {r.somleeftijd / 100}));
    ASSERT_NE(gemiddeld, nullptr);
    // With eleven stems the mean moves to row 12 and the smoking deaths to row 13, counted from
    // the first stem.
    EXPECT_EQ(gemiddeld->plek, QPoint(24, 126 + 12 * 21));
    const tsigarettekst* rook = tekstmet(vrouwen, "Died of smoking 0");
    ASSERT_NE(rook, nullptr);
    EXPECT_EQ(rook->plek.y(), 126 + 13 * 21);
    const tsigarettekst* rook2 = tekstmet(v.groepen[1], format("Died of smoking %d", {m.groepen[1].rookdoden}));
    ASSERT_NE(rook2, nullptr);
    // The men have ten stems, so their smoking deaths stand one row higher, at row 12. The lower
    // start in one half must not push the other half down.
    EXPECT_EQ(rook2->plek, QPoint(200 + 24, 126 + 12 * 21));
}

TEST(SmokingPictures, SurvivalAxesAndCurvesShareTheScale15To105)
{
    const test::VasteMaat maat;
    // The chart needs only the settings of the groups, so start() is not called here.
    tsigaret m; // women and men, 20 a day
    const std::array<bool, 4> alle{true, true, true, true};
    const tsigaretoverlevingsvorm v = sigaretoverlevingsvorm(m, alle, QSize(500, 400), tienpunt(), tienpunt(), maat);
    const t_as& h = v.assen.horizontaal;
    const t_as& vert = v.assen.verticaal;
    QStringList labels;
    for (const tstreep& s : v.leeftijdas.strepen)
        labels << s.label;
    EXPECT_EQ(labels, QStringList({"15", "25", "35", "45", "55", "65", "75", "85", "95", "105"}));
    // The first and last tick lie on the ends of the axis, so 90 years span its full width and
    // there is no margin to allow for.
    EXPECT_EQ(v.leeftijdas.strepen.front().pixel, h.links);
    EXPECT_EQ(v.leeftijdas.strepen.back().pixel, h.rechts);
    ASSERT_EQ(v.procentas.strepen.size(), 11u);
    EXPECT_EQ(v.procentas.strepen.back().label, "100");
    EXPECT_EQ(v.raster.size(), 9u) << "dotted lines at 10 .. 90 %";
    // In a picture of 500 by 400 the plot runs from x = 86 to 476, with its bottom at y = 358. The
    // margins are made of text widths and heights, so they grow with the font.
    EXPECT_EQ(h.links, 3 * 24 + 14);
    EXPECT_EQ(h.rechts, 500 - 24);
    EXPECT_EQ(vert.onder, 400 - 3 * 14);
    EXPECT_GT(vert.boven, v.legenda[0].vak.bottom()) << "the chart starts below the legend";

    ASSERT_EQ(v.krommen.size(), 4u);
    for (const tsigaretkromme& k : v.krommen) {
        // Point i belongs to age 15 + i, so the last one, point 90, is age 105.
        ASSERT_EQ(k.punten.size(), 91u) << "the start, then ages 16 to 105";
        EXPECT_EQ(k.punten.front(), QPoint(h.links, vert.boven));
        EXPECT_EQ(k.punten.back().x(), h.rechts) << "age 105 at the axis' end";
        EXPECT_LE(k.punten.back().y(), vert.onder);
    }
    // At 65 (point 50) the men smoking 20 have 580.68 of 1000 left.
    const long double ploth = vert.onder - vert.boven;
    // The y axis runs downwards, so the share of 1000 survivors is taken off the bottom. Rounding
    // must be the same as in the chart, or the pixel could differ by one.
    EXPECT_EQ(v.krommen[3].punten[50].y(), vert.onder - roundHalfEven(overleving(false, 20).S1[65] / 1000 * ploth));
    // 50 of the 90 years over 390 pixels is 216.67, rounded to 217, so the point lies at x = 303.
    EXPECT_EQ(v.krommen[3].punten[50].x(), h.links + roundHalfEven(50.0L * (h.rechts - h.links) / 90));
    EXPECT_GT(v.krommen[3].punten[50].y(), v.krommen[2].punten[50].y()) << "smokers below non-smokers";

    const tsigaretoverlevingsvorm zonder =
        sigaretoverlevingsvorm(m, {true, false, true, true}, QSize(500, 400), tienpunt(), tienpunt(), maat);
    ASSERT_EQ(zonder.krommen.size(), 3u) << "an unticked entry has no curve";
    // Places in the list of curves shift when an entry is switched off, so post tells which legend
    // entry a curve belongs to: the second curve is now entry 2.
    EXPECT_EQ(zonder.krommen[1].post, 2);
}

TEST(SmokingPictures, LegendEntriesHideAndTheYellowOneMovesUp)
{
    const test::VasteMaat maat;
    struct Case {
        const char* name;
        bool vrouw1;
        int sigaretten1;
        bool vrouw2;
        int sigaretten2;
        std::array<bool, 4> zichtbaar;
        std::array<int, 4> plaats; // the slot each visible entry stands in
    };
    // Entries 0 and 1 are group 1 without and with smoking, 2 and 3 the same for group 2. Two
    // groups of one sex share the non-smokers' curve, so entry 2 disappears and entry 3 takes its
    // slot. A missing entry 1 leaves its slot empty. -1 stands for a hidden entry.
    const Case cases[] = {
        {"women and men smoking", true, 20, false, 20, {true, true, true, true}, {0, 1, 2, 3}},
        {"group 1 does not smoke", true, 0, false, 20, {true, false, true, true}, {0, -1, 2, 3}},
        {"group 2 does not smoke", true, 20, false, 0, {true, true, true, false}, {0, 1, 2, -1}},
        {"two groups of women", true, 20, true, 5, {true, true, false, true}, {0, 1, -1, 2}},
        {"two groups of men, one not smoking", false, 0, false, 1, {true, false, false, true}, {0, -1, -1, 2}},
        {"nobody smokes, one sex", false, 0, false, 0, {true, false, false, false}, {0, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        tsigaret m;
        m.groepen[0].vrouw = c.vrouw1;
        m.groepen[0].sigaretten = c.sigaretten1;
        m.groepen[1].vrouw = c.vrouw2;
        m.groepen[1].sigaretten = c.sigaretten2;
        const tsigaretoverlevingsvorm v =
            sigaretoverlevingsvorm(m, {true, true, true, true}, QSize(800, 400), tienpunt(), tienpunt(), maat);
        // After the margin of 4 the width is split into four slots: 796 / 4 = 199, so slot 2
        // starts at 402.
        const int plaats = (800 - 4) / 4;
        int zichtbaar = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(v.legenda[i].zichtbaar, c.zichtbaar[i]) << c.name << ", entry " << i;
            // A hidden entry has no slot, so its box is not checked.
            if (!c.zichtbaar[i])
                continue;
            ++zichtbaar;
            EXPECT_EQ(v.legenda[i].vak.x(), 4 + c.plaats[i] * plaats) << c.name << ", entry " << i;
            // An entry has two lines, the sex and the cigarettes, so its height allows 2 x 15 plus
            // 8 for the edges.
            EXPECT_EQ(v.legenda[i].vak.height(), 2 * 15 + 8) << c.name;
        }
        // Groups of the same sex leave at most the shared non-smokers and two smoking curves.
        if (c.vrouw1 == c.vrouw2) {
            EXPECT_LE(zichtbaar, 3) << c.name;
        }
        EXPECT_EQ(static_cast<int>(v.krommen.size()), zichtbaar) << c.name << ": a curve per visible entry";
    }
    // Group 2 smokes a single cigarette, so that both the zero and the singular form of the text
    // come up.
    tsigaret m;
    m.groepen[1].sigaretten = 1;
    const tsigaretoverlevingsvorm v = sigaretoverlevingsvorm(m, {true, true, true, true}, QSize(800, 400), tienpunt(), tienpunt(), maat);
    EXPECT_EQ(v.legenda[0].tekst, "Women :\n0 cigarettes per day");
    EXPECT_EQ(v.legenda[3].tekst, "Men :\n1 cigarette per day");
    const tsigaretoverlevingsvorm smal = sigaretoverlevingsvorm(m, {true, true, true, true}, QSize(300, 400), tienpunt(), tienpunt(), maat);
    EXPECT_LE(smal.legenda[3].vak.right(), 300) << "a narrow box shares its width";

    // Two rows of two: the second row below the first, the chart a text height below that.
    const tsigaretoverlevingsvorm tweerijen =
        sigaretoverlevingsvorm(m, {true, true, true, true}, QSize(400, 400), tienpunt(), tienpunt(), maat, 2);
    // Two to a row: 396 / 2 = 198, so the even entries start at 4 and the odd ones at 202.
    const int half = (400 - 4) / 2;
    for (std::size_t i = 0; i < 4; ++i) {
        const QRect& r = tweerijen.legenda[i].vak;
        EXPECT_EQ(r.x(), 4 + static_cast<int>(i % 2) * half) << "entry " << i;
        // The second row starts 4 pixels below the first. Its own height is used for that of the
        // first row, so this holds only while all boxes are equally high.
        EXPECT_EQ(r.y(), i < 2 ? 4 : 4 + r.height() + 4) << "entry " << i;
        EXPECT_LE(r.right(), 400) << "entry " << i;
    }
    // bottom() of a QRect is its last pixel, y + height - 1, so 1 is added to reach the edge
    // before the text height is left free.
    EXPECT_EQ(tweerijen.assen.verticaal.boven, tweerijen.legenda[3].vak.bottom() + 1 + maat.hoogte(tienpunt()));
    EXPECT_EQ(v.assen.verticaal.boven, v.legenda[3].vak.bottom() + 1 + maat.hoogte(tienpunt()))
        << "one row: as before";
}

TEST(SmokingPictures, StatisticsTableCellsFitTheirTexts)
{
    const test::VasteMaat maat;
    tsigaret m;
    tsigaretstatistiekvorm v = sigaretstatistiekvorm(m, tienpunt(), maat);
    // The arguments are the row and the column. The headings are there before the first run; only
    // the result cells are still empty.
    EXPECT_EQ(v.cel(0, 1), "Experiment ");
    EXPECT_EQ(v.cel(0, 3), "Total");
    EXPECT_EQ(v.cel(1, 2), "Group 2");
    EXPECT_EQ(v.cel(2, 0), "Life expectancy");
    EXPECT_EQ(v.cel(3, 0), "Died of smoking");
    EXPECT_EQ(v.cel(2, 1), "") << "nothing before a run";

    m.start();
    RandomGenerator g(9);
    m.heelexperiment(g);
    // Two experiments, so that the latest result and the total over all experiments can differ.
    m.heelexperiment(g);
    v = sigaretstatistiekvorm(m, tienpunt(), maat);
    EXPECT_EQ(v.cel(2, 1), format("%.1f", {m.groepen[0].somleeftijd / 100}));
    EXPECT_EQ(v.cel(3, 2), QString::number(m.groepen[1].rookdoden));
    // Columns 1 and 2 show the latest experiment, 3 and 4 the mean over both. Dividing the deaths
    // by 2.0L keeps the halves: 5 deaths in two experiments give 2.5.
    EXPECT_EQ(v.cel(2, 3), format("%.1f", {m.groepen[0].sommiddelden / 2}));
    EXPECT_EQ(v.cel(3, 4), format("%.1f", {m.groepen[1].totaalrookdoden / 2.0L}));
    for (const tsigaretcel& c : v.cellen) {
        // A cell must be at least as wide as its text, or the text would run into its neighbour.
        EXPECT_GE(c.vak.width(), maat.breedte(tienpunt(), c.tekst)) << c.tekst.toStdString();
        EXPECT_TRUE(QRect(QPoint(0, 0), v.vak).contains(c.vak)) << c.tekst.toStdString();
        for (const tsigaretcel& d : v.cellen) {
            // Comparing addresses skips the cell itself, which would of course overlap with
            // itself. Cells with equal texts, such as two empty ones, are still compared with each
            // other.
            if (&c != &d) {
                EXPECT_FALSE(c.vak.intersects(d.vak)) << c.tekst.toStdString() << " / " << d.tekst.toStdString();
            }
        }
    }
}
