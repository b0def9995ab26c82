// The analysis window of the timing experiments offscreen, opened through its opener on a
// reaction data set: the divisions it offers, the eight views with their controls hidden, and
// the data view's cells.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>

#include "core/indeling.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "descriptive/gui/besstaform.h"
#include "descriptive/gui/boxplotform.h"
#include "descriptive/gui/histogramform.h"
#include "descriptive/gui/showallform.h"
#include "descriptive/gui/showfrekform.h"
#include "descriptive/gui/showtaartform.h"
#include "experiments/reactie.h"
#include "random/gui/anareactform.h"
#include "random/gui/showdataform.h"
#include "core/gui/modaal.h"
#include "shell/gui/mysources.h"
#include "testsupport.h"

using namespace pm;

namespace {

// One attempt as it is fed to the reaction model. The time is in thousandths of the unit the data
// view shows: 1234567 here is written there as 1234.57.
struct Attempt {
    int ms;
    bool mouse, mixed;
    const char* player;
};

// Builds the data set by way of the model itself: start, one finished attempt per entry in the
// given order, then the conversion. The set therefore has the variables and cases of a real
// experiment, and the caller owns it.
std::unique_ptr<tsetup> reactionSet(std::initializer_list<Attempt> attempts)
{
    treactiemodel m;
    m.startexperiment();
    for (const Attempt& a : attempts)
        m.afrondenworp(a.ms, a.mouse, a.mixed, QString::fromLatin1(a.player));
    return m.vertaalexperiment();
}

// Picks the roles by position, so it depends on the conversion putting the button first, the time
// second and the player third. The pointers lead into the set, which has to outlive the returned
// struct.
treactierollen roles(tsetup& set)
{
    treactierollen r;
    r.knop = &set.variabelen()[0];
    r.tijd = &set.variabelen()[1];
    r.speler = &set.variabelen()[2];
    return r;
}

// Answers the analysis window with body and every view it opens with view.
void analyse(std::unique_ptr<tsetup>& set, const std::function<void(Tanareactform&)>& body,
             const std::function<void(QDialog&)>& view = {})
{
    // Records that the analysis window came up at all. Without it a window that failed to open
    // would skip body and the test would pass with nothing checked.
    bool seen = false;
    // The hook takes the place of the program's own modal display. A button clicked in body opens
    // its view through this same handler, nested inside the outer call, so that click returns
    // after view has run.
    const tmodaaltoner previous = zetmodaaltoner([&](QDialog& d) {
        if (auto* a = dynamic_cast<Tanareactform*>(&d)) {
            seen = true;
            // The bodies ask isVisible, which is true only for widgets in a shown window, so the
            // window is shown and its pending events handled before body runs.
            a->show();
            QApplication::processEvents();
            body(*a);
        } else if (view) {
            view(d);
        }
        return 2;
    });
    // The roles are taken before the call, because the opener makes the set the current one for as
    // long as the window is open. Only ownership moves, the object stays where it is, so the
    // pointers in r stay valid.
    const treactierollen r = roles(*set);
    toonreactieanalyse(set, r);
    // A failed ASSERT inside body or view returns from that lambda alone, so this line is still
    // reached and the hook does not leak into the next test.
    zetmodaaltoner(previous);
    EXPECT_TRUE(seen);
}

// Uses isHidden and not a negated isVisible: the views are not shown by the handler, so isVisible
// would be false for all their widgets. A null pointer counts as not hidden, which makes the
// expectation fail.
bool hidden(QWidget* w) { return w && w->isHidden(); }
bool hidden(QAction* a) { return a && !a->isVisible(); }

// Puts an empty marker set in place as the current data set before each test and checks afterwards
// that the same object is back, so every test here also covers the handing back of the previous
// set.
class AnalysisWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The set already present is moved aside first; assigning the marker over it would destroy
        // it.
        previousSet_ = std::move(huidigesetup);
        marker_ = std::make_unique<tsetup>();
        huidigesetup = std::move(marker_);
        // marker_ is empty after the move, so the address is kept separately for the comparison in
        // TearDown.
        markerPtr_ = huidigesetup.get();
        resourcesform = &launcher_;
    }
    void TearDown() override
    {
        // The global points at a member of the fixture, so it is cleared before launcher_ is
        // destroyed.
        resourcesform = nullptr;
        // Has to come before the next assignment, which destroys the marker and puts the original
        // set back.
        EXPECT_EQ(huidigesetup.get(), markerPtr_) << "the previous data set came back";
        huidigesetup = std::move(previousSet_);
    }
    // Members are built in this order and destroyed in reverse, so the profile and the scripted
    // dialogs exist before launcher_ and outlive it.
    test::WithProfile profile_;
    test::ScriptedDialogs dialogs_;
    TresourcesForm launcher_;
    std::unique_ptr<tsetup> previousSet_, marker_;
    tsetup* markerPtr_ = nullptr;
};

} // namespace

// Bo has two attempts but forms one group, so three attempts give two groups. With both divisions
// possible, the one by player is in force when the window opens.
TEST_F(AnalysisWindow, TwoPlayersAndBothKindsEndDividedByPlayer)
{
    auto set = reactionSet({{300, true, true, "Ann"}, {400, false, true, "Bo"}, {350, true, true, "Bo"}});
    // The address is kept because set gives up its ownership while the window is open; comparing
    // addresses tells the same set from a copy.
    tsetup* const own = set.get();
    QString boxplotSplit;
    bool boxplotShown = false;
    analyse(
        set,
        [&](Tanareactform& a) {
            EXPECT_EQ(huidigesetup.get(), own);
            EXPECT_EQ(a.windowTitle(), QStringLiteral("Reaction time"));
            EXPECT_TRUE(a.GroupBox1->isVisible());
            EXPECT_TRUE(a.RadioButton2->isEnabled());
            EXPECT_TRUE(a.RadioButton3->isEnabled());
            EXPECT_TRUE(a.RadioButton3->isChecked());
            ASSERT_TRUE(huidigesetup->indeling1);
            EXPECT_EQ(huidigesetup->gesplitst, 1);
            EXPECT_EQ(huidigesetup->groepen, 2);
            EXPECT_EQ(huidigesetup->indeling1->titels, (QStringList{"Ann", "Bo"}));
            // Clicked while the division by player is still in force. The view has been checked by
            // the time click returns, so the radio buttons below do not affect what it saw.
            a.BitBtn6->click();
            // Mouse/button: two kinds used, two groups.
            a.RadioButton2->click();
            EXPECT_EQ(huidigesetup->indeling1->eigenaar->naam, QStringLiteral("Type"));
            EXPECT_EQ(huidigesetup->groepen, 2);
            a.RadioButton1->click();
            EXPECT_EQ(huidigesetup->gesplitst, 0);
            // Undivided counts as one group, not zero, although there is no division object any
            // more.
            EXPECT_EQ(huidigesetup->groepen, 1);
            EXPECT_FALSE(huidigesetup->indeling1);
        },
        [&](QDialog& d) {
            auto* b = dynamic_cast<Tboxplotform*>(&d);
            ASSERT_NE(b, nullptr);
            boxplotShown = true;
            EXPECT_EQ(b->windowTitle(), QStringLiteral("Boxplot"));
            EXPECT_TRUE(hidden(b->Button5));
            EXPECT_TRUE(hidden(b->Splitsen1));
            ASSERT_TRUE(huidigesetup->indeling1);
            // The name is copied out because the division it hangs on is gone once RadioButton1 is
            // clicked.
            boxplotSplit = huidigesetup->indeling1->eigenaar->naam;
        });
    EXPECT_TRUE(boxplotShown);
    // The trailing space belongs to the variable's name and the comparison is exact.
    EXPECT_EQ(boxplotSplit, QStringLiteral("Player "));
    EXPECT_EQ(set.get(), own) << "the set comes back to its experiment";
}

// One player and one kind of button leave each possible division with a single group, so the group
// box disappears and all cases stay together.
TEST_F(AnalysisWindow, OnePlayerWithTheMouseOnlyHasNoDivisionAndEveryViewHidesItsControls)
{
    // Switched on before the window opens, so that the visible normal curve below shows the
    // profile being followed.
    profile_.profile().zetschakelaar(sw::selbol_hist_normaal, true);
    auto set = reactionSet({{300, true, false, "Ann"}, {420, true, false, "Ann"}, {380, true, false, "Ann"},
                            {510, true, false, "Ann"}, {290, true, false, "Ann"}});
    QStringList opened;
    analyse(
        set,
        [&](Tanareactform& a) {
            EXPECT_FALSE(a.GroupBox1->isVisible());
            EXPECT_FALSE(a.RadioButton2->isEnabled());
            EXPECT_FALSE(a.RadioButton3->isEnabled());
            EXPECT_TRUE(a.RadioButton1->isChecked());
            // The order of this list is the order in which the views must appear in opened at the
            // end of the test.
            for (QPushButton* k : {a.BitBtn7, a.BitBtn1, a.BitBtn2, a.BitBtn3, a.BitBtn4, a.BitBtn5, a.BitBtn6, a.BitBtn9})
                k->click();
        },
        [&](QDialog& d) {
            EXPECT_EQ(huidigesetup->gesplitst, 0);
            // Noted before the type checks, so a view that matches none of the branches still
            // turns up in the final comparison. The class name includes the namespace.
            opened << QString::fromLatin1(d.metaObject()->className());
            if (auto* w = dynamic_cast<Tbesstaform*>(&d)) {
                EXPECT_TRUE(hidden(w->Button2));
                EXPECT_TRUE(hidden(w->Splitsen1));
                EXPECT_TRUE(hidden(w->Button1));
                ASSERT_EQ(w->variabelen.size(), 1u);
                EXPECT_EQ(w->variabelen[0]->naam, QStringLiteral("Time"));
            } else if (auto* h = dynamic_cast<Tshowhistform*>(&d)) {
                // The same class serves two buttons; staven tells the bar chart from the polygon
                // and decides both the title and the help number.
                EXPECT_EQ(h->windowTitle(), h->staven ? QStringLiteral("Bar chart") : QStringLiteral("Frequency polygon"));
                EXPECT_EQ(h->helpcontext, h->staven ? 1550 : 1015);
                EXPECT_EQ(h->indeling->eigenaar->naam, QStringLiteral("Time"));
                EXPECT_TRUE(h->titel.isEmpty());
                for (QWidget* w : std::initializer_list<QWidget*>{h->Button1, h->Button5, h->BitBtn1})
                    EXPECT_TRUE(hidden(w));
                EXPECT_TRUE(hidden(h->Splitsen1));
                EXPECT_TRUE(hidden(h->Variabele1));
                // Undivided, the normal curve follows the profile.
                EXPECT_FALSE(hidden(h->Checknormaal));
                EXPECT_TRUE(h->Normaleverdeling1->isVisible());
            } else if (auto* f = dynamic_cast<Tshowfrekform*>(&d)) {
                EXPECT_TRUE(hidden(f->Button4));
                EXPECT_TRUE(hidden(f->Button5));
                EXPECT_TRUE(hidden(f->Splitsen1));
                EXPECT_TRUE(f->titel.isEmpty());
            } else if (auto* t = dynamic_cast<Tshowtaartform*>(&d)) {
                EXPECT_TRUE(hidden(t->BitBtn1));
                EXPECT_TRUE(hidden(t->Button5));
                EXPECT_TRUE(hidden(t->Splitsen1));
            } else if (auto* b = dynamic_cast<Tboxplotform*>(&d)) {
                // Undivided, the title carries the caption of the data set; divided by player, as
                // in the test above, it is plain "Boxplot".
                EXPECT_EQ(b->windowTitle(), QStringLiteral("Boxplot ") + huidigesetup->geefcaption());
                EXPECT_TRUE(hidden(b->Button5));
            } else if (auto* s = dynamic_cast<Tshowallform*>(&d)) {
                EXPECT_EQ(s->variabele->naam, QStringLiteral("Time"));
            } else if (auto* g = dynamic_cast<Tshowdataform*>(&d)) {
                EXPECT_EQ(g->windowTitle(), QStringLiteral("Data experiment"));
                EXPECT_EQ(g->DrawGrid1->columnCount(), 5);
                // Five attempts and the heading row make six.
                EXPECT_EQ(g->DrawGrid1->rowCount(), 6);
                EXPECT_EQ(g->DrawGrid1->columnWidth(1), 103);
            }
        });
    EXPECT_EQ(opened, (QStringList{"pm::Tshowdataform", "pm::Tbesstaform", "pm::Tshowhistform", "pm::Tshowhistform",
                                   "pm::Tshowfrekform", "pm::Tshowtaartform", "pm::Tboxplotform", "pm::Tshowallform"}));
    EXPECT_TRUE(dialogs_.shown().empty()) << dialogs_.lastText().toStdString();
}

TEST_F(AnalysisWindow, TheChartHidesTheNormalCurveOnceDivided)
{
    profile_.profile().zetschakelaar(sw::selbol_hist_normaal, true);
    // No attempt uses the mouse, so the kind of button gives one group and the division by player
    // is the one possible.
    auto set = reactionSet({{300, false, false, "Ann"}, {400, false, false, "Bo"}, {350, false, false, "Bo"}});
    bool seen = false;
    analyse(
        set, [](Tanareactform& a) { a.BitBtn2->click(); },
        [&](QDialog& d) {
            auto* h = dynamic_cast<Tshowhistform*>(&d);
            ASSERT_NE(h, nullptr);
            seen = true;
            EXPECT_EQ(h->groepmodus, 1);
            EXPECT_TRUE(hidden(h->Checknormaal));
            // The profile asks for the curve, yet the box is unchecked as well as hidden: a
            // division takes precedence over the profile.
            EXPECT_FALSE(h->Checknormaal->isChecked());
            EXPECT_FALSE(h->Normaleverdeling1->isVisible());
        });
    EXPECT_TRUE(seen);
}

TEST_F(AnalysisWindow, TheDataViewDrawsAnArrowForAWideNumberAndCutsALongName)
{
    // The first record overflows in both columns under test, the time and the name; the second has
    // a short time as the counterexample.
    auto set = reactionSet({{1234567, false, false, "Bartholomew Fitzwilliam-Montgomery"}, {300, false, false, "Al"}});
    bool seen = false;
    analyse(
        set,
        [&](Tanareactform& a) {
            QImage render = a.grab().toImage();
            EXPECT_TRUE(render.save(test::renderFolder("random") + "/analysis-window.png"));
            a.BitBtn7->click();
        },
        [&](QDialog& d) {
            auto* g = dynamic_cast<Tshowdataform*>(&d);
            ASSERT_NE(g, nullptr);
            seen = true;
            g->resize(520, 200);
            // Time in a column too narrow for "1234.57".
            g->DrawGrid1->setColumnWidth(2, 40);
            g->show();
            QApplication::processEvents();
            // The viewport is grabbed, not the whole table, because visualRect gives viewport
            // coordinates; at a pixel ratio of 1 these are the pixels of the image.
            const QImage img = g->DrawGrid1->viewport()->grab().toImage();
            EXPECT_TRUE(img.save(test::renderFolder("random") + "/data-view.png"));
            const QRect wide = g->DrawGrid1->visualRect(g->DrawGrid1->model()->index(1, 2));
            const int mid = wide.top() + wide.height() / 2;
            // The arrow's shaft runs across the cell at its middle.
            for (int x = wide.left() + 4; x <= wide.right() - 4; x += 6)
                EXPECT_EQ(img.pixelColor(x, mid), QColor(Qt::black)) << x;
            // The narrow number of the next record fits and is written, so no shaft there.
            const QRect fits = g->DrawGrid1->visualRect(g->DrawGrid1->model()->index(2, 2));
            // A number that fits stands right, so four pixels from the left edge is empty
            // background, while an arrow would cross that point.
            EXPECT_NE(img.pixelColor(fits.left() + 4, fits.top() + fits.height() / 2), QColor(Qt::black));
            // The long name stops at its cell's edge: the next cell keeps its white.
            const QRect name = g->DrawGrid1->visualRect(g->DrawGrid1->model()->index(1, 3));
            const QRect next = g->DrawGrid1->visualRect(g->DrawGrid1->model()->index(1, 4));
            bool inked = false;
            for (int x = name.left(); x < name.right(); ++x)
                for (int y = name.top(); y < name.bottom(); ++y)
                    inked = inked || img.pixelColor(x, y).lightness() < 100;
            // Proves that the name was drawn at all; with an empty name cell the white neighbour
            // below would prove nothing.
            EXPECT_TRUE(inked);
            // Starts one pixel in to stay off the grid line and looks at the 29 columns nearest
            // the name, where text running over would show first.
            for (int x = next.left() + 1; x < next.left() + 30; ++x)
                for (int y = next.top() + 1; y < next.bottom(); ++y)
                    ASSERT_EQ(img.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
        });
    EXPECT_TRUE(seen);
}
