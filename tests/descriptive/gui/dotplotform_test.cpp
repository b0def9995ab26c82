// The dot-plot view, offscreen: opened through the data window's views table or made as its
// opener makes it, driven through its controls and pointer events on its paint box, with the
// modal dialogs it opens answered as they come up.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "modalen.h"
#include "viewtest.h"

#include "core/datasetfixture.h"
#include "core/errors.h"
#include "core/indeling.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/tekstmaat.h"
#include "core/vars.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/splitsenform.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "datawindow/kiezers/gui/veelvarform.h"
#include "datawindow/splitsing.h"
#include "descriptive/gui/dotplotform.h"
#include "platform/tcolor.h"
#include "shell/startglobals.h"
#include "stattests/gui/tweevar.h"

using namespace pm;

namespace {

using namespace weergavetest;

// The tests call pupillen, then verdeel if groups are wanted, then toon, in that order, because
// toon looks at the division to choose the layout. The helpers below turn cases and separators
// into points on the paint box, and results are read from the view's fields and from the pixels of
// its picture.
class Dotplot : public ViewTest {
protected:
    // length of pupils (three classes of 10 from 150), their sex (a Label) and a class number
    // 1..n (n classes of 1 from 1 for n groups).
    tsetup& pupillen(std::vector<long double> lengtes = {152, 155, 163, 167, 171, 175, 158, 161}, int klassen = 0)
    {
        // Replacing the set destroys the old one, to whose variables and cases an open view still
        // points. Tests that call this more than once therefore let the previous view go out of
        // scope first.
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        test::voegvariabeletoe(s, "length", soortNumber, 0).indeling().vast = {3, 150, 10};
        test::voegvariabeletoe(s, "sex", soortLabel, 0);
        // The classes start at 0.5 so that a whole number falls in the middle of its class: 2 lies
        // in the class from 1.5 to 2.5. Without groups there is still one class.
        test::voegvariabeletoe(s, "class", soortInteger, 0).indeling().vast =
            {static_cast<std::int16_t>(std::max(klassen, 1)), 0.5L, 1};
        int i = 0;
        for (long double x : lengtes) {
            tpersoon& p = s.nieuwpersoon();
            test::zetreeel(s, s.variabelen()[0], p, x);
            test::zetgeheel(s, s.variabelen()[1], p, i % 2 + 1);
            // Deals the cases out in turn. With 7 classes case 7 gets 7 % 7 + 1 = 1 again, so 14
            // cases make groups of two.
            test::zetgeheel(s, s.variabelen()[2], p, klassen > 0 ? i % klassen + 1 : 1);
            ++i;
        }
        s.gewijzigd = 0;
        return s;
    }
    // The name has to exist, since the result of the search is used directly as an index.
    tvariabele& var(const char* naam) { return huidigesetup->variabelen()[huidigesetup->variabelen().zoeknaam(naam)]; }
    // With two variables the groups are the combinations of their classes: three lengths and two
    // sexes give six.
    void verdeel(const char* eerste, const char* tweede = nullptr)
    {
        tsetup& s = *huidigesetup;
        zetsplitsing(s, nieuwesplitsing(s, var(eerste)), tweede ? nieuwesplitsing(s, var(tweede)) : nullptr);
    }

    // A view made as the views table's entry makes it, shown without a modal loop.
    std::unique_ptr<Tdotplotform> toon(const char* naam = "length")
    {
        // The output is made before the layout, and the window is shown before the last repaint.
        // Tests that read pixels need that order, because the picture takes its final size only
        // from the paint box of the shown window.
        auto v = std::make_unique<Tdotplotform>();
        v->huidigevariabele = &var(naam);
        huidigesetup->bijwerkenvariabele(*v->huidigevariabele);
        // A divided data set starts with a panel per group, and tests that want the shared layout
        // have to press SpeedButton1 first.
        v->groepenapart = huidigesetup->gesplitst ? 1 : 0;
        v->maakuitvoer();
        v->prepform();
        v->prepareform(Qt::white);
        v->show();
        // An EXPECT and not an ASSERT, because the ASSERT macros return without a value and cannot
        // stand in a function that returns the view.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(v.get()));
        QApplication::processEvents();
        // repaint paints at once, where update would only schedule it, so the picture is ready
        // when the caller reads it.
        v->PaintBox1->repaint();
        return v;
    }

    // Sends the event straight to the widget, so its handler has finished when this returns. knop
    // is the button that caused the event and knoppen are those held down, so a drag is a move
    // with no button as cause and the left one held.
    static void muis(QWidget* w, QEvent::Type soort, QPoint plek, Qt::MouseButton knop, Qt::MouseButtons knoppen,
                     Qt::KeyboardModifiers toetsen = Qt::NoModifier)
    {
        QMouseEvent e(soort, QPointF(plek), QPointF(w->mapToGlobal(plek)), knop, knoppen, toetsen);
        QApplication::sendEvent(w, &e);
    }
    static void klik(Tdotplotform& v, QPoint plek, Qt::MouseButton knop = Qt::LeftButton,
                     Qt::KeyboardModifiers toetsen = Qt::NoModifier)
    {
        muis(v.PaintBox1, QEvent::MouseButtonPress, plek, knop, knop, toetsen);
        // At a release the button is already up, which is why no button is passed as held.
        muis(v.PaintBox1, QEvent::MouseButtonRelease, plek, knop, Qt::NoButton, toetsen);
    }
    // Follows the order in which Qt delivers a double-click: press, release, double-click,
    // release. The first press matters, as it makes the separator under the pointer the last one
    // hit, and that is the one a double-click deletes.
    static void dubbelklik(Tdotplotform& v, QPoint plek)
    {
        klik(v, plek);
        muis(v.PaintBox1, QEvent::MouseButtonDblClick, plek, Qt::LeftButton, Qt::LeftButton);
        muis(v.PaintBox1, QEvent::MouseButtonRelease, plek, Qt::LeftButton, Qt::NoButton);
    }
    // Group -1 stands for the single panel of the shared layout. The result is dereferenced
    // without a test, so this may only be used while the layout has the panel asked for.
    static tdotpaneel paneel(const Tdotplotform& v, int g = -1) { return *dotpaneel(v.indeling, g); }
    // Where a separator's triangle stands, just above the axis line.
    static QPoint opschuif(const Tdotplotform& v, const t_schuif& s, int g = -1)
    {
        return QPoint(s.pixel, paneel(v, g).asy - 2);
    }
    // The case keeps its horizontal place relative to the panel and its height above the axis
    // before scaling. The scale is below 1 when a pile would rise above the plot, so it has to be
    // applied here to hit the drawn dot.
    static QPoint dotplek(const Tdotplotform& v, const tpersoon& p, int g = -1)
    {
        const tdotpaneel pan = paneel(v, g);
        return QPoint(pan.links + p.plotx(), pan.asy - static_cast<int>(std::nearbyint(p.ploth() * v.schaal)));
    }
    // Reads the view's own picture and not the screen, so a change set directly in a field shows
    // only after a new prepareform.
    static QColor kleur(const Tdotplotform& v, QPoint p) { return v.beeld.pixelColor(p); }

    Modalen modalen;
    test::ScriptedDialogs dialogs;
};

TEST_F(Dotplot, TheViewsTableOpensItOnTheOneSuitableVariableInTheSharedLayout)
{
    // This test builds its own set with one numeric variable and one text variable, so that only
    // length is suitable for the view.
    huidigesetup = std::make_unique<tsetup>();
    tsetup& s = *huidigesetup;
    test::voegvariabeletoe(s, "length", soortNumber, 0);
    test::voegvariabeletoe(s, "name", soortText, 0);
    for (long double x : {152, 155, 163, 167}) test::zetreeel(s, s.variabelen()[0], s.nieuwpersoon(), x);
    venster = std::make_unique<Tppnform>();
    venster->prepareform();
    venster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
    // The checks below stand in a handler that runs only if the view opens. Without this flag the
    // test would pass when nothing came up.
    bool gezien = false;
    modalen.dan([&](QWidget& w) {
        auto& v = als<Tdotplotform>(w);
        gezien = true;
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Dotplot"));
        EXPECT_EQ(v.helpcontext, 370);
        EXPECT_TRUE(v.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(v.huidigevariabele, &s.variabelen()[0]);
        EXPECT_EQ(v.groepenapart, 0);
        EXPECT_TRUE(v.titel.isEmpty());
        EXPECT_EQ(v.GroupBox4->title(), QStringLiteral("Recno 1 of 4"));
        EXPECT_FALSE(v.SpeedButton1->isVisibleTo(&v));
        EXPECT_EQ(v.aantalgeldig, 4);
        // Laid out before it was shown, the view redraws at its paint box's size when painted.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&v));
        v.PaintBox1->repaint();
        EXPECT_EQ(v.beeld.size(), v.PaintBox1->size());
        // The grid: a header row and one row per variable, the first case's values.
        ASSERT_EQ(v.DrawGrid1->rowCount(), 3);
        EXPECT_EQ(v.DrawGrid1->item(0, 0)->text(), QStringLiteral("Name"));
        EXPECT_EQ(v.DrawGrid1->item(1, 1)->text(), QStringLiteral("152"));
        // One separator at the middle of the axis.
        v.CheckBox2->click();
        ASSERT_EQ(v.xas->schuiven.size(), 1u);
        const t_schuif& m = *v.xas->schuiven[0];
        const tdotpaneel p = paneel(v);
        // Rounded with nearbyint, which by default takes a half to the even number: 150.5 becomes
        // 150. A cast or a plain round could be one pixel off.
        EXPECT_EQ(m.pixel, static_cast<int>(std::nearbyint((p.links + p.rechts) / 2.0)));
        EXPECT_EQ(m.aantaltotaal, 4);
        // Closes the view, so that its modal loop ends and the trigger below can finish.
        v.okbtn->click();
    });
    QAction* a = venster->actie(QStringLiteral("Dotplot1"));
    ASSERT_NE(a, nullptr);
    a->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(gezien);
    EXPECT_TRUE(modalen.onverwacht.isEmpty()) << modalen.onverwacht.join(',').toStdString();
}

// Switching separators on after opening does not lay one per group. Only a change of layout makes
// the default set for the panels, so the test goes to the shared layout and back.
TEST_F(Dotplot, ADividedDataSetOpensPerGroupWithoutSeparatorsUntilAReset)
{
    pupillen();
    verdeel("length");
    auto v = toon();
    EXPECT_EQ(v->groepenapart, 1);
    EXPECT_TRUE(v->SpeedButton2->isChecked());
    EXPECT_TRUE(v->SpeedButton1->isVisibleTo(v.get()));
    v->CheckBox2->click();
    // The only separator is the shared one made at creation: it belongs to no panel.
    ASSERT_EQ(v->xas->schuiven.size(), 1u);
    EXPECT_EQ(v->xas->schuiven[0]->klasse1, -1);
    EXPECT_EQ(v->xas->schuiven[0]->opnieuwtellen, 1) << "never counted, never drawn";
    // Shared layout and back: one separator in the middle of each panel, counting its group.
    v->SpeedButton1->click();
    EXPECT_EQ(v->groepenapart, 0);
    ASSERT_EQ(v->xas->schuiven.size(), 1u);
    v->SpeedButton2->click();
    EXPECT_EQ(v->groepenapart, 1);
    // Three classes of length give three panels, and the separators carry the panel numbers 0 to 2
    // in klasse1, which serve below as indexes into the group sizes.
    ASSERT_EQ(v->xas->schuiven.size(), 3u);
    const int groepgrootte[] = {3, 3, 2}; // 152 155 158 | 163 167 161 | 171 175
    for (const auto& s : v->xas->schuiven) {
        const tdotpaneel p = paneel(*v, s->klasse1);
        EXPECT_EQ(s->pixel, static_cast<int>(std::nearbyint((p.links + p.rechts) / 2.0))) << s->klasse1;
        EXPECT_EQ(s->asy, p.asy);
        EXPECT_EQ(s->aantaltotaal, groepgrootte[s->klasse1]) << "percentages refer to the panel's own group";
    }
}

TEST_F(Dotplot, SeparatorsAreLaidDraggedAndDeletedWithThePointer)
{
    pupillen({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    auto v = toon();
    v->CheckBox2->click();
    t_schuiven& lijst = v->xas->schuiven;
    ASSERT_EQ(lijst.size(), 1u);
    const tdotpaneel p = paneel(*v);

    // A press in the strip below the axis lays a second one there.
    const int x = p.links + (p.rechts - p.links) / 4;
    klik(*v, QPoint(x, p.asy + 10));
    ASSERT_EQ(lijst.size(), 2u);
    for (const auto& s : lijst) EXPECT_EQ(s->opnieuwtellen, 0);
    // Left and right are told apart by pixel, so that nothing here depends on the order of the
    // list.
    const t_schuif* links = lijst[0]->pixel < lijst[1]->pixel ? lijst[0].get() : lijst[1].get();
    const t_schuif* rechts = links == lijst[0].get() ? lijst[1].get() : lijst[0].get();
    EXPECT_NEAR(links->pixel, x, 1);
    EXPECT_EQ(rechts->linkerbuur, links);
    // The interval left of a separator runs to its left neighbour, so these three parts cover the
    // axis without overlap, and their counts must add up to all 11 values.
    EXPECT_EQ(linkerinterval(*links) + linkerinterval(*rechts) + rechterinterval(*rechts), 11);

    // Dragging the right one to beyond the axis end stops it at the end; dots keep their places.
    std::vector<std::int32_t> hoogten;
    // The heights are kept before the drag, to compare afterwards: moving a separator must recount
    // the values without stacking the dots again.
    for (const tpersoon& c : huidigesetup->personen()) hoogten.push_back(c.ploth());
    const QPoint greep = opschuif(*v, *rechts);
    muis(v->PaintBox1, QEvent::MouseButtonPress, greep, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(v->actieveschuif, rechts);
    ASSERT_EQ(lijst.size(), 2u) << "a press on a separator lays none";
    // The pointer goes 50 pixels past the end of the axis. The position is a fraction of the axis
    // length, so the end is 1 and the pixel is the panel's right edge.
    muis(v->PaintBox1, QEvent::MouseMove, QPoint(p.rechts + 50, greep.y()), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(rechts->positie, 1);
    EXPECT_EQ(rechts->pixel, p.rechts);
    muis(v->PaintBox1, QEvent::MouseButtonRelease, QPoint(p.rechts, greep.y()), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(v->actieveschuif, nullptr);
    std::vector<std::int32_t> na;
    for (const tpersoon& c : huidigesetup->personen()) na.push_back(c.ploth());
    EXPECT_EQ(na, hoogten);

    // The hand cursor over a separator.
    muis(v->PaintBox1, QEvent::MouseMove, opschuif(*v, *links), Qt::NoButton, Qt::NoButton);
    // Moving without a button already makes the separator under the pointer the active one, which
    // is how the cursor knows to change.
    EXPECT_EQ(v->actieveschuif, links);
    EXPECT_EQ(v->PaintBox1->cursor().shape(), Qt::PointingHandCursor);

    // A double-click on the left one deletes it.
    dubbelklik(*v, opschuif(*v, *links));
    ASSERT_EQ(lijst.size(), 1u);
    // The list holds the separators through pointers, so removing one does not move the others,
    // and the address in rechts stays valid.
    EXPECT_EQ(lijst[0].get(), rechts);
    // The deleted separator must also leave laatsteschuif and the neighbour's linkerbuur, since
    // both would otherwise point to freed memory.
    EXPECT_EQ(v->laatsteschuif, nullptr);
    EXPECT_EQ(rechts->linkerbuur, nullptr);
}

TEST_F(Dotplot, CtrlClickOpensThePopupAndADeletedSeparatorIsNotDeletedTwice)
{
    pupillen();
    auto v = toon();
    v->CheckBox2->click();
    t_schuiven& lijst = v->xas->schuiven;
    const tdotpaneel p = paneel(*v);
    klik(*v, QPoint(p.links + 30, p.asy + 8));
    ASSERT_EQ(lijst.size(), 2u);
    // The right button goes first because its pass deletes nothing. The pass with Ctrl and the
    // left button ends with one separator fewer and would spoil the count for another.
    for (Qt::MouseButton knop : {Qt::RightButton, Qt::LeftButton}) {
        SCOPED_TRACE(knop == Qt::RightButton ? "right button" : "Ctrl + left button");
        // The second separator lies 30 pixels from the left end, so the one with the larger pixel
        // is the default one in the middle.
        const t_schuif* midden = lijst[0]->pixel > lijst[1]->pixel ? lijst[0].get() : lijst[1].get();
        const QPoint plek = opschuif(*v, *midden);
        // Only the press is sent before the popup is checked: the menu opens on the press and not
        // on the release.
        muis(v->PaintBox1, QEvent::MouseButtonPress, plek, knop, knop,
             knop == Qt::LeftButton ? Qt::ControlModifier : Qt::NoModifier);
        EXPECT_TRUE(v->PopupMenu1->isVisible());
        EXPECT_EQ(v->actieveschuif, midden);
        v->PopupMenu1->hide();
        if (knop == Qt::RightButton) {
            muis(v->PaintBox1, QEvent::MouseButtonRelease, plek, knop, Qt::NoButton);
            continue;
        }
        EXPECT_EQ(v->Verwijderschuif1->text(), QStringLiteral("Delete separator"));
        v->Verwijderschuif1->trigger();
        ASSERT_EQ(lijst.size(), 1u);
        EXPECT_EQ(v->actieveschuif, nullptr);
        // With both pointers cleared, the double-click that follows has no last separator to
        // delete, though it lands where the old one stood.
        EXPECT_EQ(v->laatsteschuif, nullptr);
        // Double-clicking the same spot now deletes nothing.
        muis(v->PaintBox1, QEvent::MouseButtonDblClick, plek, Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(lijst.size(), 1u);
    }
}

TEST_F(Dotplot, ASeparatorLaidBeyondAnAxisEndCanNeverBeFound)
{
    pupillen();
    auto v = toon();
    v->CheckBox2->click();
    const tdotpaneel p = paneel(*v);
    // The strip also takes a press 3 pixels past the end of the axis. A drag is held to position
    // 1, but a press here gives a position above 1.
    klik(*v, QPoint(p.rechts + 3, p.asy + 8));
    ASSERT_EQ(v->xas->schuiven.size(), 2u);
    const t_schuif* buiten = nullptr;
    for (const auto& s : v->xas->schuiven)
        if (s->positie > 1) buiten = s.get();
    ASSERT_NE(buiten, nullptr);
    // Moves the pointer over the whole axis and 10 pixels beyond on both sides, at the height of
    // the triangles, so every place where the separator might be picked up is tried.
    for (int x = p.links - 10; x <= p.rechts + 10; ++x) {
        muis(v->PaintBox1, QEvent::MouseMove, QPoint(x, p.asy - 2), Qt::NoButton, Qt::NoButton);
        ASSERT_NE(v->actieveschuif, buiten) << x;
    }
}

TEST_F(Dotplot, ClickingADotShowsItsCaseAndClickingBesideDotsChangesNothing)
{
    pupillen();
    auto v = toon();
    tsetup& s = *huidigesetup;
    tpersoon& vijfde = s.personen()[4]; // 171
    EXPECT_EQ(v->huidigrecord, &s.personen()[0]);
    // Two pixels aside and one up is still within the dot, so the click need not hit the centre.
    klik(*v, dotplek(*v, vijfde) + QPoint(2, -1));
    EXPECT_EQ(v->huidigrecord, &vijfde);
    EXPECT_EQ(v->GroupBox4->title(), QStringLiteral("Recno 5 of 8"));
    EXPECT_EQ(v->DrawGrid1->item(1, 1)->text(), QStringLiteral("171"));
    // The fifth case has index 4 and so sex 4 % 2 + 1 = 1, which the grid shows as Yes. Row 2 is
    // the second variable because row 0 is the header.
    EXPECT_EQ(v->DrawGrid1->item(2, 1)->text(), QStringLiteral("Yes"));
    // The current record's outline is 3 pixels wide: black just inside its circle's edge.
    EXPECT_EQ(kleur(*v, dotplek(*v, vijfde) + QPoint(0, -4)), QColor(Qt::black));
    // The dot of the first case is green at 3 pixels from its centre, where the wide outline of a
    // current record would be black, so the outline has moved with the click.
    EXPECT_EQ(kleur(*v, dotplek(*v, s.personen()[0]) + QPoint(0, -3)), tcolorToQColor(0x008000));
    // The last point is 6 pixels beside the centre: a click must fall within a dot and does not
    // take the nearest one.
    for (QPoint leeg : {QPoint(5, 5), dotplek(*v, vijfde) + QPoint(0, -40), dotplek(*v, vijfde) + QPoint(6, 0)}) {
        klik(*v, leeg);
        EXPECT_EQ(v->huidigrecord, &vijfde);
        EXPECT_EQ(v->GroupBox4->title(), QStringLiteral("Recno 5 of 8"));
    }
}

TEST_F(Dotplot, TheBoxPlotLiesUnderTheDotsAndSmallGroupsShowCrossesOnly)
{
    // Per group: 4 values in the first class, 5 in the second.
    pupillen({151, 153, 155, 157, 161, 162, 163, 165, 169});
    // Splits the nine values over two classes. The third class, from 170 up, stays empty.
    verdeel("length");
    auto v = toon();
    v->CheckBox1->click(); // dots off, to see the overlay alone
    v->CheckBox5->click(); // the median interval switches the box plot on
    ASSERT_TRUE(v->CheckBox3->isChecked());
    // The colour number has blue in its high byte and red in its low byte, so 0x00FFFF is yellow
    // and not cyan.
    const QColor geel = tcolorToQColor(0x00FFFF);
    const auto heeftgeel = [&](int g) {
        const tdotpaneel p = paneel(*v, g);
        // The box plot begins four label heights above the axis and is three high. One label
        // height below its top is a row inside the box, clear of its middle line.
        const int B = p.asy - 4 * v->xas->labelhoogte;
        for (int x = p.links; x <= p.rechts; ++x)
            if (kleur(*v, QPoint(x, B + v->xas->labelhoogte)) == geel) return true;
        return false;
    };
    EXPECT_FALSE(heeftgeel(0)) << "four values: crosses, no box";
    EXPECT_TRUE(heeftgeel(1));
    // The green median interval, 5 pixels wide, on the box's middle line.
    const tdotpaneel p1 = paneel(*v, 1);
    const int half = 3 * v->xas->labelhoogte / 2;
    // The median of 161, 162, 163, 165 and 169 is 163. The colour is read 6 pixels to its right,
    // away from the median line itself, and 2 pixels down, at the edge of the 5-pixel line.
    const int x163 = p1.links + dotplotx(163, v->xas->minimum, v->xas->maximum, p1.rechts - p1.links);
    EXPECT_EQ(kleur(*v, QPoint(x163 + 6, p1.asy - 4 * v->xas->labelhoogte + half + 2)), tcolorToQColor(0x008000));
}

TEST_F(Dotplot, OutliersFollowTheCheckBoxAndTheProfileSwitch)
{
    pupillen({151, 152, 153, 154, 155, 179});
    auto v = toon();
    v->CheckBox1->click();
    // The dots are switched off first, as they lie over the box plot and could cover the pixels
    // read below.
    v->CheckBox3->click();
    const tdotpaneel p = paneel(*v);
    const int B = p.asy - 4 * v->xas->labelhoogte;
    const int midden = B + 3 * v->xas->labelhoogte / 2;
    const int x179 = p.links + dotplotx(179, v->xas->minimum, v->xas->maximum, p.rechts - p.links);
    // Halfway between 155 and 179 there is no value, so a black pixel there on the middle line can
    // only come from the whisker.
    const int x155 = p.links + dotplotx(155, v->xas->minimum, v->xas->maximum, p.rechts - p.links);
    // Without outliers the whisker runs on to 179.
    EXPECT_EQ(kleur(*v, QPoint((x155 + x179) / 2, midden)), QColor(Qt::black));
    EXPECT_TRUE(v->CheckBox4->isVisibleTo(v.get()));
    v->CheckBox4->click();
    // 179 is beyond the fence: a cross, and the whisker ends at 155.
    EXPECT_EQ(kleur(*v, QPoint((x155 + x179) / 2, midden)), QColor(Qt::white));
    // Three pixels right and three up from the centre lies on an arm of the cross but off the
    // middle line, so a whisker cannot be taken for it.
    EXPECT_EQ(kleur(*v, QPoint(x179 + 3, midden - 3)), QColor(Qt::black));

    // The switch is changed before the second view is made, and that view has to read it anew. The
    // positions computed above serve again, as the data and the window are the same.
    instelling->zetschakelaar(sw::selbol_boxplot_uitschieters, false);
    auto w = toon();
    EXPECT_FALSE(w->CheckBox4->isVisibleTo(w.get()));
    w->CheckBox4->setChecked(true); // left over from before: the hidden box does not count
    w->CheckBox1->click();
    w->CheckBox3->click();
    EXPECT_EQ(kleur(*w, QPoint((x155 + x179) / 2, midden)), QColor(Qt::black));
}

TEST_F(Dotplot, InTheSharedLayoutDotsTakeTheirGroupsColour)
{
    // 190 lies outside the three classes of length.
    pupillen({152, 163, 171, 190});
    verdeel("length");
    auto v = toon();
    v->SpeedButton1->click();
    ASSERT_EQ(v->groepenapart, 0);
    tsetup& s = *huidigesetup;
    // The shared layout leaves the data set divided. That is why the dots can still be coloured by
    // group.
    EXPECT_EQ(s.gesplitst, 1);
    for (int i = 0; i < 4; ++i) {
        const tpersoon& c = s.personen()[i];
        // The first three cases lie in classes 0, 1 and 2, which are also their colour numbers. A
        // case without a group has the undefined integer as its group, and the remainder turns
        // that into a valid colour.
        const int k = i < 3 ? i : 10; // 2147483647 mod 13
        EXPECT_EQ(kleur(*v, dotplek(*v, c)), tcolorToQColor(kleuren[static_cast<std::size_t>(k)])) << i;
    }
    EXPECT_EQ(s.personen()[3].groep, ongedefinieerdint);
    // Per group the case has no panel: colour 10 is nowhere.
    v->SpeedButton2->click();
    // Dots in the panels per group have to avoid the colour of the ungrouped case, so the whole
    // picture is searched for it.
    const QColor tien = tcolorToQColor(kleuren[10]);
    for (int y = 0; y < v->beeld.height(); ++y)
        for (int x = 0; x < v->beeld.width(); ++x) ASSERT_NE(v->beeld.pixelColor(x, y), tien) << x << "," << y;
}

TEST_F(Dotplot, TheLegendMovesTheSeparatorFiguresDown)
{
    // The first row with ink below the panel top, away from the dashed line.
    const auto eerstetekstrij = [](const Tdotplotform& v) {
        const tdotpaneel p = paneel(v);
        // The dashed line runs up through the area searched, and its columns are skipped with one
        // pixel on either side. Otherwise its ink would be taken for the figures.
        const int lijn = v.xas->schuiven.front()->pixel;
        for (int y = p.boven; y < p.asy; ++y)
            for (int x = p.links; x < p.rechts; ++x)
                if (std::abs(x - lijn) > 1 && v.beeld.pixelColor(x, y) != QColor(Qt::white)) return y;
        return -1;
    };
    pupillen();
    auto zonder = toon();
    zonder->CheckBox2->click();
    const int y0 = eerstetekstrij(*zonder);
    ASSERT_GT(y0, 0);
    // Dividing now cannot disturb the first measurement, which is already in y0. The second view
    // differs from the first only in its groups and therefore in its legend.
    verdeel("sex");
    auto met = toon();
    met->SpeedButton1->click();
    met->CheckBox2->click();
    ASSERT_EQ(met->groepenapart, 0);
    EXPECT_EQ(eerstetekstrij(*met), y0 + 15);
}

TEST_F(Dotplot, PanelsByTheNumberOfGroups)
{
    // Seven groups need a grid of three by three, four fill two by two, and a single group still
    // counts five columns.
    struct Geval {
        int groepen, kolommen, rijen;
    } gevallen[] = {{7, 3, 3}, {1, 5, 1}, {4, 2, 2}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.groepen);
        // Fourteen cases let each of the seven groups have two. The lengths are equal because only
        // the number of groups matters here.
        std::vector<long double> lengtes(14, 160);
        pupillen(lengtes, g.groepen);
        verdeel("class");
        auto v = toon();
        EXPECT_EQ(v->kolomaantal, g.kolommen);
        EXPECT_EQ(v->indeling.rijen, g.rijen);
        // Panels are made for groups and not for cells: seven groups in a grid of nine leave two
        // cells without a panel.
        EXPECT_EQ(dotpanelen(v->indeling).size(), static_cast<std::size_t>(g.groepen));
    }
}

TEST_F(Dotplot, MoreThan2000ValuesShowOnlyTheTitleAndTheLimit)
{
    // One value over the limit, so the test stands exactly at its edge.
    pupillen(std::vector<long double>(2001, 160));
    auto v = toon();
    // The count still goes up to 2001. The limit stops the drawing and not the statistics.
    EXPECT_EQ(v->aantalgeldig, 2001);
    const QColor groen = tcolorToQColor(0x008000);
    for (int y = 0; y < v->beeld.height(); ++y)
        for (int x = 0; x < v->beeld.width(); ++x) ASSERT_NE(v->beeld.pixelColor(x, y), groen);
    // Text only near (100, 100): nothing dark below it, no axis and no name.
    for (int y = 130; y < v->beeld.height(); ++y)
        for (int x = 0; x < v->beeld.width(); ++x) ASSERT_EQ(v->beeld.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
    // The scans around this one show that the rest is white, and this one makes sure that the text
    // is really there. It starts 5 pixels above 100 to allow for letters that rise above the
    // point.
    bool tekst = false;
    for (int y = 95; y < 125 && !tekst; ++y)
        for (int x = 100; x < 160 && !tekst; ++x) tekst = v->beeld.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(tekst);
}

TEST_F(Dotplot, LayoutsWithoutRoomDrawAndTakeClicksWithoutAFault)
{
    {
        SCOPED_TRACE("a division without classes");
        pupillen();
        verdeel("length");
        tsetup& s = *huidigesetup;
        // Without class titles the division has no groups to make panels for, so the layout must
        // report itself unusable. The clicks that follow then run without any panel, and paneel
        // must not be called.
        s.indeling1->titels.clear();
        auto v = toon();
        EXPECT_FALSE(v->indeling.bruikbaar);
        v->CheckBox2->click();
        v->CheckBox3->click();
        klik(*v, QPoint(100, 100));
        klik(*v, QPoint(100, 100), Qt::RightButton);
        v->SpeedButton1->click();
        EXPECT_EQ(v->beeld.size(), v->PaintBox1->size());
    }
    {
        SCOPED_TRACE("nine groups in a picture of 60 x 60");
        pupillen(std::vector<long double>(18, 160), 9);
        verdeel("class");
        auto v = toon();
        // A fixed size overrules the layout of the window, and the events processed next bring the
        // resize to the paint box before anything is clicked.
        v->PaintBox1->setFixedSize(60, 60);
        QApplication::processEvents();
        v->CheckBox2->click();
        v->CheckBox3->click();
        EXPECT_EQ(v->beeld.size(), QSize(60, 60));
        EXPECT_FALSE(v->indeling.bruikbaar);
        // The points 0 and 59 are the first and last pixels of the picture, so the corners and
        // edges are clicked as well as the inside.
        for (int x : {0, 20, 45, 59})
            for (int y : {0, 20, 45, 59}) klik(*v, QPoint(x, y));
        dubbelklik(*v, QPoint(45, 45));
    }
    {
        SCOPED_TRACE("a radius of 99,999");
        pupillen();
        auto v = toon();
        v->SpinEdit1->setValue(99999);
        // Cut back to a sixteenth of the plot's height: the dots still show as dots.
        const int grootste = (v->rijhoogte - 5 * v->xas->labelhoogte) / 16;
        EXPECT_EQ(v->straal, grootste);
        // The spin box takes over the value that was cut back, and its maximum comes down too, so
        // it never shows a radius other than the one drawn.
        EXPECT_EQ(v->SpinEdit1->value(), grootste);
        EXPECT_EQ(v->SpinEdit1->maximum(), grootste);
        int groen = 0;
        for (int y = 0; y < v->beeld.height(); ++y)
            for (int x = 0; x < v->beeld.width(); ++x)
                groen += v->beeld.pixelColor(x, y) == tcolorToQColor(0x008000);
        EXPECT_GT(groen, 0);
        // An upper bound of a quarter of the picture tells separate dots from one green surface,
        // which a radius that was not cut back would give.
        EXPECT_LT(groen, v->beeld.width() * v->beeld.height() / 4);
        // A smaller window takes the radius down with it.
        v->setWindowState(Qt::WindowNoState);
        v->resize(700, 420);
        // The resize has to arrive before the repaint, as the largest radius is computed from the
        // new row height.
        QApplication::processEvents();
        v->PaintBox1->repaint();
        EXPECT_EQ(v->straal, (v->rijhoogte - 5 * v->xas->labelhoogte) / 16);
        EXPECT_LT(v->straal, grootste);
    }
}

TEST_F(Dotplot, ALayoutThatFailsClearsThePictureDrawsTheTitleAndSaysWhy)
{
    pupillen();
    auto v = toon();
    v->titel = QStringLiteral("Lengths");
    // The title was set directly in the field, so this call lays the picture out again and also
    // shows that it returns true while the axis is possible.
    ASSERT_TRUE(v->prepareform(Qt::white));
    const QColor groen = tcolorToQColor(0x008000);
    const auto telgroen = [&] {
        int n = 0;
        for (int y = 0; y < v->beeld.height(); ++y)
            for (int x = 0; x < v->beeld.width(); ++x) n += v->beeld.pixelColor(x, y) == groen;
        return n;
    };
    // Shows that there was green to lose. Without this, a count of 0 after the failure could also
    // mean that dots were never drawn.
    ASSERT_GT(telgroen(), 0);
    // Values no axis can hold: the old dots go, the title stays and the reason is written.
    for (tpersoon& p : huidigesetup->personen()) test::zetreeel(*huidigesetup, var("length"), p, 1e400L);
    // The values were written behind the back of the summary, so it has to be marked as out of
    // date. Otherwise maakuitvoer could work on with the old minimum and maximum. The new value,
    // 1e400, is larger than a double can hold.
    var("length").samenvattinggeldig = 0;
    v->maakuitvoer();
    EXPECT_FALSE(v->prepareform(Qt::white));
    EXPECT_EQ(telgroen(), 0);
    EXPECT_EQ(v->indelingfout, QStringLiteral("The values of length cannot be placed on an axis"));
    // Looks for ink in a rectangle whose right and lower bounds do not belong to it, so the
    // picture's width and height can be passed as they are.
    const auto inkt = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (v->beeld.pixelColor(x, y) != QColor(Qt::white)) return true;
        return false;
    };
    EXPECT_TRUE(inkt(0, 0, v->beeld.width(), v->titelhoogte)) << "the title";
    EXPECT_TRUE(inkt(100, 100, 400, 100 + 2 * v->xas->labelhoogte)) << "the reason";
    EXPECT_FALSE(inkt(0, 140, v->beeld.width(), v->beeld.height())) << "no axis, dots or name";
    // A click on the empty picture changes nothing.
    klik(*v, QPoint(200, 200));
    // The old cases still carry places from the earlier layout, but a click must not find them
    // once the dots are gone.
    EXPECT_EQ(v->huidigrecord, &huidigesetup->personen()[0]);
}

TEST_F(Dotplot, TheRecordGridShowsItsHeadersWhole)
{
    huidigesetup = std::make_unique<tsetup>();
    tsetup& s = *huidigesetup;
    // Names of one letter and small numbers make the header texts the widest thing in the columns,
    // which is the case that could be cut off.
    test::voegvariabeletoe(s, "x", soortNumber, 0);
    test::voegvariabeletoe(s, "y", soortInteger, 0);
    for (long double x : {1, 2, 3}) test::zetreeel(s, s.variabelen()[0], s.nieuwpersoon(), x);
    auto v = toon("x");
    QStyleOptionViewItem optie;
    // The style option takes state and font from the grid itself, so the size hint is the one its
    // delegate would use when painting.
    optie.initFrom(v->DrawGrid1);
    optie.font = v->DrawGrid1->font();
    for (int k = 0; k < 2; ++k) {
        const QModelIndex i = v->DrawGrid1->model()->index(0, k);
        EXPECT_GE(v->DrawGrid1->columnWidth(k), v->DrawGrid1->itemDelegate()->sizeHint(optie, i).width())
            << v->DrawGrid1->item(0, k)->text().toStdString();
    }
    // The group box is fitted around the two columns with 10 pixels to spare, so wider headers
    // make it wider and leave less room for title and legend.
    EXPECT_EQ(v->GroupBox4->width(), v->DrawGrid1->columnWidth(0) + v->DrawGrid1->columnWidth(1) + 10);
}

TEST_F(Dotplot, FiguresLegendAndTitleKeepInsideThePictureAndLeftOfTheGrid)
{
    pupillen({150, 151, 152, 163, 167, 171, 175, 158, 161});
    tsetup& s = *huidigesetup;
    verdeel("length", "sex");
    // Long titles are set straight into the division, so that six legend entries cannot fit on one
    // row and have to wrap.
    s.indeling1->titels = {QStringLiteral("length from 150 up to 160 centimetres"),
                           QStringLiteral("length from 160 up to 170 centimetres"),
                           QStringLiteral("length from 170 up to 180 centimetres")};
    auto v = toon();
    v->SpeedButton1->click();
    v->titel = QStringLiteral("The length of every pupil of the three classes of the first year, in centimetres, "
                              "measured in September");
    v->CheckBox2->click();
    v->RadioButton2->click();
    // A separator close to the axis' left end: its left figure stands left of the picture's edge
    // by the rule, and is moved in.
    const tdotpaneel p = paneel(*v);
    klik(*v, QPoint(p.links + 3, p.asy + 8));
    ASSERT_EQ(v->xas->schuiven.size(), 2u);
    // The title was changed without its dialog, so the picture has to be laid out again before
    // lines, legend and panel are measured.
    v->prepareform(Qt::white);
    // Title and legend have to end here, 10 pixels left of the record grid, which lies over the
    // right part of the picture.
    const int kopbreedte = v->beeld.width() - v->GroupBox4->width() - 10;

    // Text is measured on the picture itself, so the widths belong to the same device and
    // resolution as the drawing.
    const tapparaatmaat maat(&v->beeld);
    ASSERT_GE(v->titelregels.size(), 2);
    for (const QString& r : v->titelregels) EXPECT_LE(maat.breedte(grootfont, r), kopbreedte) << r.toStdString();
    EXPECT_EQ(v->titelhoogte, static_cast<int>(v->titelregels.size()) * maat.hoogte(grootfont));

    ASSERT_EQ(v->legenda.size(), 6u);
    const int lh = v->xas->labelhoogte;
    EXPECT_EQ(v->legenda.front().plek, QPoint(v->linkermarge + 10, v->titelhoogte));
    EXPECT_GT(v->legenda.back().plek.y(), v->titelhoogte) << "the legend wraps";
    for (std::size_t i = 0; i < v->legenda.size(); ++i) {
        const tlegendaitem& g = v->legenda[i];
        // An entry is a square one label height wide, a gap of 5 and the name, so its right end is
        // the sum of the three.
        EXPECT_LE(g.plek.x() + lh + 5 + maat.breedte(v->PaintBox1->font(), g.naam), kopbreedte) << g.naam.toStdString();
        // Its square in the group's colour, outlined black, and its name after it.
        EXPECT_EQ(kleur(*v, g.plek + QPoint(lh / 2, lh / 2)), tcolorToQColor(kleuren[i])) << i;
        EXPECT_EQ(kleur(*v, g.plek), QColor(Qt::black)) << i;
        bool naam = false;
        for (int y = g.plek.y(); y < g.plek.y() + lh && !naam; ++y)
            for (int x = g.plek.x() + lh + 5; x < g.plek.x() + lh + 5 + 30 && !naam; ++x)
                naam = kleur(*v, QPoint(x, y)) != QColor(Qt::white);
        // The square is checked at its centre and its corner, but a name has no fixed pixel to
        // test, so any ink in the first 30 pixels after the gap will do.
        EXPECT_TRUE(naam) << i;
    }
    // The title in the large font: ink below where three lines of the small one would end.
    const int klein = QFontMetrics(v->PaintBox1->font()).height() * static_cast<int>(v->titelregels.size());
    bool groot = false;
    // Only the rows that a small font would leave empty are searched, so ink found here proves the
    // larger font.
    for (int y = klein + 2; y < v->titelhoogte && !groot; ++y)
        for (int x = 0; x < kopbreedte && !groot; ++x) groot = kleur(*v, QPoint(x, y)) != QColor(Qt::white);
    EXPECT_TRUE(groot);

    // The dashed lines start below title and legend; the figures stand inside the picture.
    const tdotpaneel q = paneel(*v);
    EXPECT_GE(q.boven, v->legenda.back().plek.y() + lh + 2);
    std::vector<const t_schuif*> hier;
    for (const auto& z : v->xas->schuiven) hier.push_back(z.get());
    const auto figuren = schuifteksten(hier, q, lh, 15, true, v->PaintBox1->font(), maat);
    // Two separators cut the axis into three intervals, and each interval has one figure.
    ASSERT_EQ(figuren.size(), 3u);
    for (const tschuiftekst& f : figuren) {
        EXPECT_GE(f.plek.x(), 0) << f.tekst.toStdString();
        // The figures may reach into the 10 pixels beside the grid that title and legend have to
        // leave free.
        EXPECT_LE(f.plek.x() + maat.breedte(v->PaintBox1->font(), f.tekst), kopbreedte + 10) << f.tekst.toStdString();
        EXPECT_GT(f.plek.y(), q.boven);
    }
    // Nothing of the title or legend under the record grid.
    for (int y = 0; y < q.boven; ++y)
        for (int x = kopbreedte + 1; x < v->beeld.width(); ++x)
            ASSERT_EQ(v->beeld.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
    // The picture is saved to be looked at and is not compared with anything.
    v->beeld.save(test::renderFolder("descriptive") + "/dotplot-lange-teksten.png");
}

TEST_F(Dotplot, OfOverlappingDotsAClickTakesTheLastCase)
{
    // A hundred equal values pile higher than the plot: the heights shrink and the dots overlap.
    pupillen(std::vector<long double>(100, 160));
    auto v = toon();
    // A scale below 1 is what makes dots overlap here. With a full scale the pile would have room,
    // and the rest of the test would prove nothing.
    ASSERT_LT(v->schaal, 1);
    tsetup& s = *huidigesetup;
    const tpersoon& a = s.personen()[10];
    const tpersoon& b = s.personen()[11];
    const QPoint pa = dotplek(*v, a), pb = dotplek(*v, b);
    // Two dots of the same column overlap when their centres are less than twice the radius apart,
    // so the point between them lies in both.
    ASSERT_LT(std::abs(pa.y() - pb.y()), 2 * v->straal);
    // Every case whose dot holds the point, in list order: the last is the one taken.
    const QPoint midden((pa.x() + pb.x()) / 2, (pa.y() + pb.y()) / 2);
    int laatste = -1;
    const tdotpaneel p = paneel(*v);
    for (int i = 0; i < s.personen().Count(); ++i) {
        const tpersoon& c = s.personen()[i];
        // The height is not rounded here, unlike in dotplek, so that cases at the very edge are
        // judged by their exact place.
        const long double dy = p.asy - c.ploth() * v->schaal - midden.y();
        // A dot is hit within a square: both distances must be smaller than the radius.
        // Overwriting the index on each hit leaves the last case in list order.
        if (std::abs(p.links + c.plotx() - midden.x()) < v->straal && std::fabs(double(dy)) < v->straal) laatste = i;
    }
    ASSERT_GE(laatste, 11);
    klik(*v, midden);
    EXPECT_EQ(v->huidigrecord, &s.personen()[laatste]);
    // The title counts records from 1 and the list from 0, hence the extra one.
    EXPECT_EQ(v->GroupBox4->title(), QStringLiteral("Recno %1 of 100").arg(laatste + 1));
}

TEST_F(Dotplot, ADoubleClickAwayFromTheLastSeparatorDeletesNothing)
{
    pupillen();
    auto v = toon();
    v->CheckBox2->click();
    const tdotpaneel p = paneel(*v);
    klik(*v, QPoint(p.links + 30, p.asy + 8));
    ASSERT_EQ(v->xas->schuiven.size(), 2u);
    // A press on the middle one makes it the last one hit; then a double-click far from it.
    const t_schuif* midden = v->xas->schuiven[0]->pixel > v->xas->schuiven[1]->pixel ? v->xas->schuiven[0].get()
                                                                                         : v->xas->schuiven[1].get();
    klik(*v, opschuif(*v, *midden));
    ASSERT_EQ(v->laatsteschuif, midden);
    // Sixty pixels aside and forty above the axis is clear of the separator's triangle and of the
    // strip where a press would lay a new one.
    const QPoint ver(midden->pixel + 60, p.asy - 40);
    muis(v->PaintBox1, QEvent::MouseButtonPress, ver, Qt::LeftButton, Qt::LeftButton);
    muis(v->PaintBox1, QEvent::MouseButtonDblClick, ver, Qt::LeftButton, Qt::LeftButton);
    muis(v->PaintBox1, QEvent::MouseButtonRelease, ver, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(v->xas->schuiven.size(), 2u);
    // Two separators could also be left after one was deleted and another laid, so the one last
    // hit is looked up itself.
    EXPECT_TRUE(inlijst(v->xas->schuiven, midden));
}

TEST_F(Dotplot, TheButtonOfTheLayoutShownKeepsTheSeparators)
{
    pupillen();
    verdeel("sex");
    auto v = toon();
    v->CheckBox2->click();
    for (QToolButton* knop : {v->SpeedButton2, v->SpeedButton1}) {
        SCOPED_TRACE(knop->objectName().toStdString());
        // The view opens per group, so the first button is already down and is left alone. The
        // second needs one click to change layout, which also resets the separators before they
        // are counted.
        if (!knop->isChecked()) knop->click(); // this layout, with its default separators
        const std::size_t standaard = v->xas->schuiven.size();
        // The spot is taken in the first group's panel in one layout and in the only panel of the
        // other.
        const tdotpaneel p = paneel(*v, knop == v->SpeedButton2 ? 0 : -1);
        klik(*v, QPoint(p.links + 25, p.asy + 8));
        ASSERT_EQ(v->xas->schuiven.size(), standaard + 1);
        knop->click();
        EXPECT_EQ(v->xas->schuiven.size(), standaard + 1) << "the same layout again";
    }
}

TEST_F(Dotplot, UnselectedCasesAreNotPlotted)
{
    pupillen();
    tsetup& s = *huidigesetup;
    s.personen()[4].geselecteerd = 0; // 171
    // The number of unselected cases is kept apart from the marks on the cases, so the test has to
    // set both for the data to agree.
    s.nietgeselecteerd = 1;
    auto v = toon();
    v->CheckBox2->click();
    EXPECT_EQ(v->aantalgeldig, 7);
    // The case stays in the data set, but its plot value and its mark for being placed have to be
    // cleared, or a click could still find a dot that is not drawn.
    EXPECT_EQ(s.personen()[4].plotwaarde(), ongedefinieerd);
    EXPECT_EQ(s.personen()[4].geplaatst, 0);
    EXPECT_EQ(v->xas->schuiven[0]->aantaltotaal, 7);
    const tdotpaneel p = paneel(*v);
    // The place where 171 would have been drawn: on the axis by its value, and one radius above it
    // for the centre of the lowest dot.
    const int x171 = p.links + dotplotx(171, v->xas->minimum, v->xas->maximum, p.rechts - p.links);
    EXPECT_NE(kleur(*v, QPoint(x171, p.asy - v->straal)), tcolorToQColor(0x008000));
}

TEST_F(Dotplot, TheDivisionComesBackWhenTheSharedStatisticsFail)
{
    pupillen();
    verdeel("length");
    tsetup& s = *huidigesetup;
    auto v = toon();
    v->SpeedButton1->click();
    ASSERT_EQ(v->groepenapart, 0);
    // One set of statistics for all cases together. To compute it the view lifts the division for
    // a moment, and the checks that follow show it restored.
    ASSERT_EQ(v->besstatlijst.Count(), 1);
    EXPECT_EQ(s.gesplitst, 1);
    EXPECT_EQ(s.personen()[2].klasse1, 1) << "163 is in the second class again";
    // The undivided statistics have put every case in class 0 when the failure comes.
    v->inbesstats = [&s] {
        // Runs inside the computation, while the division is lifted, so the test fails exactly
        // when the state would be left wrong if the restoring were skipped.
        EXPECT_EQ(s.gesplitst, 0);
        EXPECT_EQ(s.personen()[2].klasse1, 0);
        throw RangeError();
    };
    EXPECT_THROW(v->maakuitvoer(), RangeError);
    // The exception has left maakuitvoer, so the division can only be back if it is restored on
    // the way out of a failure as well as after success.
    EXPECT_EQ(s.gesplitst, 1);
    EXPECT_EQ(s.personen()[2].klasse1, 1);
}

TEST_F(Dotplot, AnotherVariableALayoutChangeAndDividingAgainRestoreTheDefaultSeparators)
{
    pupillen();
    auto v = toon();
    v->CheckBox2->click();
    const tdotpaneel p = paneel(*v);
    const auto leg = [&] {
        klik(*v, QPoint(p.links + 25, p.asy + 8));
        // Without the second separator the checks for a reset would pass on a view that had never
        // changed, so each step first makes sure it is there.
        ASSERT_EQ(v->xas->schuiven.size(), 2u);
    };
    leg();
    modalen.dan([](QWidget& w) {
        auto& k = als<Teenvarform>(w);
        EXPECT_EQ(k.helpcontext, 370);
        // Every entry is set, so a selection that the chooser starts with is cleared and class
        // alone remains.
        for (int i = 0; i < k.ListBox1->count(); ++i)
            k.ListBox1->item(i)->setSelected(k.ListBox1->item(i)->text() == QStringLiteral("class"));
        k.OKBtn->click();
    });
    v->Button1->click();
    EXPECT_EQ(v->huidigevariabele, &var("class"));
    EXPECT_EQ(v->xas->schuiven.size(), 1u);

    leg();
    // The handler is given before the button is pressed, because the dialog runs its own loop and
    // the click does not return until it has been answered.
    modalen.dan([](QWidget& w) {
        auto& f = als<Tsplitsenform>(w);
        f.ComboBox1->setCurrentIndex(f.ComboBox1->findText(QStringLiteral("sex")));
        f.OKBtn->click();
    });
    v->Button2->click();
    EXPECT_EQ(huidigesetup->gesplitst, 1);
    EXPECT_EQ(v->groepenapart, 0) << "the layout stays shared";
    EXPECT_EQ(v->xas->schuiven.size(), 1u);
    EXPECT_TRUE(v->SpeedButton1->isVisibleTo(v.get()));

    v->SpeedButton2->click();
    // Going to panels per group drops the shared separator and lays one in each of the two panels.
    // The extra one laid below goes in turn with the step back.
    ASSERT_EQ(v->xas->schuiven.size(), 2u); // one per sex
    const tdotpaneel p0 = paneel(*v, 0);
    klik(*v, QPoint(p0.links + 25, p0.asy + 8));
    ASSERT_EQ(v->xas->schuiven.size(), 3u);
    v->SpeedButton1->click();
    EXPECT_EQ(v->xas->schuiven.size(), 1u);
    EXPECT_TRUE(modalen.klaar());
    EXPECT_TRUE(modalen.onverwacht.isEmpty());
}

TEST_F(Dotplot, TheTitleAndARadiusKeepTheSeparatorsAndAResizeRedraws)
{
    pupillen();
    auto v = toon();
    v->CheckBox2->click();
    const tdotpaneel p = paneel(*v);
    klik(*v, QPoint(p.links + 25, p.asy + 8));
    ASSERT_EQ(v->xas->schuiven.size(), 2u);
    // The answer to the title dialog has to be ready before the button opens it.
    dialogs.type(QStringLiteral("Lengths"));
    v->Button3->click();
    ASSERT_FALSE(dialogs.asked().empty());
    EXPECT_EQ(v->titel, QStringLiteral("Lengths"));
    EXPECT_GT(v->titelhoogte, 0);
    v->SpinEdit1->setValue(8);
    EXPECT_EQ(v->straal, 8);
    EXPECT_EQ(v->xas->schuiven.size(), 2u);
    v->setWindowState(Qt::WindowNoState);
    v->resize(820, 560);
    QApplication::processEvents();
    v->PaintBox1->repaint();
    // The picture follows the paint box, and the separators were counted on the new axis.
    EXPECT_EQ(v->beeld.size(), v->PaintBox1->size());
    EXPECT_LT(v->PaintBox1->width(), 820);
    ASSERT_EQ(v->xas->schuiven.size(), 2u);
    const tdotpaneel q = paneel(*v);
    // The axis really has another length, so the separators could not have kept their old pixels
    // and still be right.
    EXPECT_NE(q.rechts, p.rechts);
    bool midden = false;
    for (const auto& s : v->xas->schuiven) {
        EXPECT_EQ(s->opnieuwtellen, 0);
        // A separator is kept as a fraction of the axis, so the one laid in the middle must be in
        // the middle again after the resize. The other stands elsewhere, and one match is enough.
        midden = midden || s->pixel == static_cast<int>(std::nearbyint((q.links + q.rechts) / 2.0));
    }
    EXPECT_TRUE(midden);
}

TEST_F(Dotplot, Renders)
{
    {
        pupillen({152, 155, 163, 167, 171, 175, 158, 161, 156, 157, 164, 166, 170, 153, 159, 162, 165, 168,
                  154, 160, 160, 160, 161, 163});
        verdeel("length", "sex");
        auto v = toon();
        v->SpeedButton1->click();
        v->CheckBox2->click();
        v->CheckBox3->click();
        v->CheckBox5->click();
        const tdotpaneel p = paneel(*v);
        // A quarter of the way along the axis, well away from the default separator in the middle,
        // so that a new one is laid and none is picked up.
        klik(*v, QPoint(p.links + (p.rechts - p.links) / 4, p.asy + 8));
        v->RadioButton2->click();
        v->titel = QStringLiteral("Length of pupils");
        // Draws again with the title, which was set without its dialog.
        v->prepareform(Qt::white);
        // What the picture shows: six legend entries left of the grid, above the dashed lines,
        // and two separators whose three intervals hold all 24 values.
        const tapparaatmaat maat(&v->beeld);
        const int kopbreedte = v->beeld.width() - v->GroupBox4->width() - 10;
        ASSERT_EQ(v->legenda.size(), 6u);
        for (const tlegendaitem& g : v->legenda)
            EXPECT_LE(g.plek.x() + v->xas->labelhoogte + 5 + maat.breedte(v->PaintBox1->font(), g.naam), kopbreedte);
        EXPECT_GE(paneel(*v).boven, v->legenda.back().plek.y() + v->xas->labelhoogte + 2);
        ASSERT_EQ(v->xas->schuiven.size(), 2u);
        const t_schuif& eerste = *v->xas->schuiven[0];
        const t_schuif& laatste = *v->xas->schuiven[1];
        // The neighbour shows that the list is in order from left to right, so the sum below can
        // take the first and last element as the left and right separator.
        EXPECT_EQ(laatste.linkerbuur, &eerste);
        EXPECT_EQ(linkerinterval(eerste) + linkerinterval(laatste) + rechterinterval(laatste), 24);
        v->beeld.save(test::renderFolder("descriptive") + "/dotplot-gedeeld.png");
        v->grab().save(test::renderFolder("descriptive") + "/dotplot-venster.png");
    }
    {
        std::vector<long double> lengtes;
        // Steps of 7 modulo 29 scatter the values over 150 to 178 without chance: i = 5 gives 35 %
        // 29 = 6 and so 156. The first 29 differ and the last 7 repeat earlier ones, which stacks
        // some dots.
        for (int i = 0; i < 36; ++i) lengtes.push_back(150 + (i * 7) % 29);
        // Thirty-six cases over six classes give every panel six values, enough for a box and not
        // only crosses.
        pupillen(lengtes, 6);
        verdeel("class");
        auto v = toon();
        v->CheckBox2->click();
        // To the shared layout and back, because only that change lays a separator in each panel.
        v->SpeedButton1->click();
        v->SpeedButton2->click();
        v->CheckBox3->click();
        v->beeld.save(test::renderFolder("descriptive") + "/dotplot-per-groep.png");
        // Six groups are set out in three columns.
        EXPECT_EQ(v->kolomaantal, 3);
    }
}

} // namespace
