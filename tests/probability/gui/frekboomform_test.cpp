// The frequency tree window offscreen, opened as the grid window opens it, with fixed text
// measures: changing the order, editing names in place, the scroll bars, the table windows
// it opens, and renders.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <gtest/gtest.h>
#include <set>

#include "../boomfixture.h"
#include "../frekfixture.h"
#include "probability/gui/frekboomform.h"
#include "probability/gui/rasterkruisform.h"
#include "testsupport.h"

namespace pm {
namespace {

// What the grid window's Frequency tree command does before it shows the window.
void open(Tfrekboomform& f, tfrektabel& t, QSize grootte = {585, 491}, bool vastematen = true)
{
    // The fixed canvas has to be in place before the table is linked and the tree laid out, since
    // the pixel positions the tests expect rest on its text measures. With vastematen false the
    // window keeps its own canvas and the screen font.
    if (vastematen)
        f.canvas = test::vastecanvas();
    f.rooster = &t;
    // The link runs both ways: the window reads the table through rooster, and the table reaches
    // the name editors through editors. Neither side owns the other here, so a test keeps the
    // table alive longer than its windows.
    t.editors = &f;
    t.tellen();
    t.zetvolgorde();
    t.telbladeren();
    t.maakboom();
    t.telboom();
    f.resize(grootte);
    f.show();
    QApplication::processEvents();
    // This comes after the resize, the show and a round of events, so the layout can go by the
    // real width of the scroll box.
    f.prepareform();
}

// Returns a copy, so an order taken before a press can still be compared with the table
// afterwards. An array also fits in a std::set.
std::array<std::uint8_t, 3> orde(const tfrektabel& t) { return {t.volgorde[0], t.volgorde[1], t.volgorde[2]}; }

// Editors are numbered from 1, and tag gives the category an editor names. The result follows the
// editor numbers and leaves out hidden editors.
std::vector<QLineEdit*> zichtbaar(const Tfrekboomform& f, std::int32_t tag)
{
    std::vector<QLineEdit*> uit;
    for (int i = 1; i <= aantalnaameditors; ++i)
        if (f.edit(i)->isVisible() && f.tag(i) == tag)
            uit.push_back(f.edit(i));
    return uit;
}

void bewaar(QWidget& w, const char* naam)
{
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(test::renderFolder("probability") + "/" + naam));
}

TEST(Frekboomvenster, SixPressesPassThroughEveryOrder)
{
    auto t = test::vasteraster();
    Tfrekboomform f;
    open(f, *t);
    EXPECT_EQ(f.tabelknop->text(), "Contingency table");
    EXPECT_EQ(f.procentknop->toolTip(), "Percentage");
    const auto begin = orde(*t);
    EXPECT_EQ(begin, (std::array<std::uint8_t, 3>{volgordekleur, volgordecirkel, volgordekruis}));
    // Three characteristics have 3! = 6 orders. Five presses must each add a new one and the sixth
    // must bring back the first, so the set ends at 6 and the order equals begin.
    std::set<std::array<std::uint8_t, 3>> gezien{begin};
    for (int i = 0; i < 6; ++i) {
        f.volgordeknop->click();
        gezien.insert(orde(*t));
        // The tree is rebuilt in the new order: its first level is the first characteristic.
        EXPECT_EQ(t->wortel->kinderen[0]->tag,
                  t->volgorde[0] == volgordekleur ? catblauw : t->volgorde[0] == volgordecirkel ? catcirkel : catkruis);
        // Three colours times circle or not times cross or not gives 3 x 2 x 2 = 12 leaves,
        // whatever the order of the levels.
        EXPECT_EQ(t->bladeren, 12);
    }
    EXPECT_EQ(gezien.size(), 6u);
    EXPECT_EQ(orde(*t), begin);
}

TEST(Frekboomvenster, TheBoxShowsTheTreeAsItIsRedrawn)
{
    auto t = test::vasteraster();
    Tfrekboomform f;
    open(f, *t);
    // QImage counts images of different pixel formats as unequal, so both sides are brought to
    // RGB32 before they are compared.
    const auto beeld = [&] { return f.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage eerst = beeld();
    EXPECT_EQ(eerst, f.boombeeld.convertToFormat(QImage::Format_RGB32));
    f.volgordeknop->click();
    QApplication::processEvents();
    const QImage daarna = beeld();
    // Without this check the next one would also pass if neither the box nor boombeeld had
    // changed.
    EXPECT_NE(daarna, eerst);
    EXPECT_EQ(daarna, f.boombeeld.convertToFormat(QImage::Format_RGB32));
}

TEST(Frekboomvenster, RendersTheFixtureWithTheScreenFont)
{
    auto t = test::vasteraster();
    Tfrekboomform f;
    open(f, *t, {1300, 520}, false);
    f.procentknop->click();
    EXPECT_EQ(f.ScrollBox1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    bewaar(f, "frequency-tree-fixture.png");
}

TEST(Frekboomvenster, TwoLevelsSwapAndOneLevelStays)
{
    // Blue and Green, some crossed, no circles: colour and cross.
    auto twee = test::raster(2, 2, {5, 4, 8, 9});
    Tfrekboomform f;
    open(f, *twee);
    // The depth counts from 0: a value of 1 means two levels, and 0 further down means one.
    EXPECT_EQ(twee->boomdiepte, 1);
    for (int i = 0; i < 3; ++i) {
        const auto voor = orde(*twee);
        f.volgordeknop->click();
        // With two levels a press exchanges the first two entries. Three presses therefore test
        // the exchange in both directions.
        EXPECT_EQ(twee->volgorde[0], voor[1]);
        EXPECT_EQ(twee->volgorde[1], voor[0]);
        EXPECT_EQ(twee->wortel->kinderen[0]->tag, twee->volgorde[0] == volgordekleur ? catblauw : catkruis);
    }

    auto een = test::raster(1, 3, {4, 5, 4});
    Tfrekboomform g;
    open(g, *een);
    EXPECT_EQ(een->boomdiepte, 0);
    const auto voor = orde(*een);
    g.volgordeknop->click();
    g.volgordeknop->click();
    EXPECT_EQ(orde(*een), voor);
    EXPECT_EQ(een->wortel->aantalkinderen(), 2);
}

TEST(Frekboomvenster, TypingANameChangesEveryBoxOfItsCategory)
{
    auto t = test::vasteraster();
    Tfrekboomform f;
    open(f, *t);
    auto cirkels = zichtbaar(f, catcirkel);
    // In the starting order circles come under the colours, so each of the three colours has its
    // own Circle box.
    ASSERT_EQ(cirkels.size(), 3u);
    for (QLineEdit* e : cirkels)
        EXPECT_EQ(e->text(), "Circle");
    cirkels[1]->setFocus();
    cirkels[1]->selectAll();
    // The whole text is selected, so insert replaces the name instead of adding to it.
    cirkels[1]->insert(QStringLiteral(" Caught "));
    for (QLineEdit* e : cirkels)
        EXPECT_EQ(e->text(), " Caught ");
    EXPECT_EQ(t->cirkelnaam, " Caught "); // not trimmed
    EXPECT_EQ(zichtbaar(f, catgeencirkel)[0]->text(), "No circle");

    // A redraw (the percentage button) keeps what was typed.
    f.procentknop->click();
    EXPECT_TRUE(t->takpercentages);
    for (QLineEdit* e : zichtbaar(f, catcirkel))
        EXPECT_EQ(e->text(), " Caught ");
}

TEST(Frekboomvenster, NarrowScrollsWideCentres)
{
    auto t = test::vasteraster();
    Tfrekboomform smal;
    open(smal, *t, {585, 491});
    EXPECT_EQ(smal.ScrollBox1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(smal.Panel1->width(), 1260);
    EXPECT_EQ(smal.boombeeld.width(), 1260);
    EXPECT_EQ(t->wortel->links, 0);

    // The second window takes over the same table: open points editors at it and builds the tree
    // anew, so the positions below are those of the wide layout.
    Tfrekboomform breed;
    open(breed, *t, {1500, 600});
    QApplication::processEvents();
    const int vak = breed.ScrollBox1->maximumViewportSize().width();
    EXPECT_GT(vak, 1260);
    EXPECT_EQ(breed.ScrollBox1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(breed.Panel1->width(), vak);
    // The room left over is split evenly. A viewport of 1480 would put the root at (1480 - 1260) /
    // 2 = 110.
    EXPECT_EQ(t->wortel->links, (vak - 1260) / 2);
    // The first edit (Blue) sits half a spacing inside its box, centred on the first third.
    EXPECT_EQ(breed.edit(1)->x(), ((vak - 1260) / 2 * 2 + 420 - 91 + 14) / 2);
    EXPECT_EQ(breed.edit(1)->y(), 26 + 91 + 6);
}

TEST(Frekboomvenster, EveryPressOpensAnotherTable)
{
    auto t = test::vasteraster();
    // Held by pointer so that the window can be destroyed halfway through the test, while the
    // table lives on.
    auto f = std::make_unique<Tfrekboomform>();
    open(*f, *t);
    f->tabelknop->click();
    f->tabelknop->click();
    const auto tabellen = f->findChildren<Trasterkruisform*>();
    ASSERT_EQ(tabellen.size(), 2);
    EXPECT_TRUE(tabellen[0]->isVisible());
    QApplication::processEvents();
    // Drawn before it was shown, and seen all the same.
    EXPECT_EQ(tabellen[1]->PaintBox1->size(), tabellen[1]->ScrollBox1->viewport()->size());
    const QImage gezien = tabellen[1]->ScrollBox1->viewport()->grab().toImage();
    EXPECT_EQ(gezien.pixelColor(50, 50), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(gezien.pixelColor(130, 140), QColor(0xC0, 0xC0, 0xC0));
    ASSERT_EQ(tabellen[0]->beschikbaar.size(), 3u);
    EXPECT_EQ(tabellen[0]->beschikbaar[0].tekst, "Blue/Green/White");
    EXPECT_EQ(tabellen[0]->rooster, t.get());
    // A QPointer turns null when its object is deleted, which shows that the tree window owns the
    // tables it opened.
    QPointer<Trasterkruisform> eerste = tabellen[0];
    f.reset();
    EXPECT_TRUE(eerste.isNull()); // they close with the tree window
    EXPECT_EQ(t->editors, nullptr);
}

} // namespace
} // namespace pm
