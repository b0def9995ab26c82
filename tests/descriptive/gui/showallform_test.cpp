// The show-all window offscreen: which views it docks where by the profile, the row layout as
// views close, a divided data set, the Variable and Classes menus, every option item, the
// assignment it takes away and gives back, and the launcher's hold on it.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "hubtest.h"

#include "datawindow/gui/ontwerpindelingsform.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "descriptive/gui/besstaform.h"
#include "descriptive/gui/boxplotform.h"
#include "descriptive/gui/histogramform.h"
#include "descriptive/gui/showallform.h"
#include "descriptive/gui/showfrekform.h"
#include "descriptive/gui/showtaartform.h"
#include "output/gui/printbmpform.h"

using namespace pm;

namespace {

using namespace weergavetest;

// Every test reaches the hub through open(), so the launcher path is exercised together with the
// window. The set-up comes first in each test: data set, then profile switches, then open(),
// because the expected views and rows depend on what the hub finds when it starts.
class Showall : public HubTest {
protected:
    // Starts the hub on the named variable, "length" unless told otherwise, and checks that the
    // launcher holds the same window. The returned reference is valid until the window closes:
    // after close() or Hoofdmenu1 and ruimop() the hub is gone, so no test touches it from there
    // on.
    Tshowallform& open(const char* naam = "length")
    {
        QDialog* d = resourcesform->startshowall(&var(naam));
        auto* h = qobject_cast<Tshowallform*>(d);
        EXPECT_NE(h, nullptr);
        EXPECT_EQ(launcher->showallvenster.data(), d);
        return toon(*h);
    }
};

// The bar chart and the polygon are both a Tshowhistform, so the class name stands twice in the
// upper row. The names alone can't tell which is which; the staven flag does, true for the bars
// and false for the polygon.
const QStringList boven = {"pm::Tshowhistform", "pm::Tshowhistform", "pm::Tshowtaartform"};
const QStringList onder = {"pm::Tshowfrekform", "pm::Tboxplotform", "pm::Tbesstaform"};

TEST_F(Showall, AllViewsDockInStartOrderWithoutButtonsAndTheUpperRowTakesHalfTheHeight)
{
    pupillen();
    alles();
    Tshowallform& h = open();
    EXPECT_EQ(h.windowTitle(), QStringLiteral("Show all | ") + huidigesetup->geefcaption());
    EXPECT_TRUE(h.windowState().testFlag(Qt::WindowMaximized));
    // The order counts as well as the content: rij() gives the docked views of a row as a list, so
    // two views that changed places would fail here.
    EXPECT_EQ(rij(h.Panel1), boven);
    EXPECT_EQ(rij(h.Panel2), onder);
    EXPECT_TRUE(h.histoform->staven);
    EXPECT_FALSE(h.lijnform->staven);
    EXPECT_TRUE(h.histoform->Button1->isHidden()) << "the bar chart's Variable button";
    EXPECT_FALSE(h.lijnform->Button1->isHidden());
    EXPECT_EQ(h.histoform->helpcontext, 1550);
    EXPECT_EQ(h.lijnform->helpcontext, 1015);
    EXPECT_EQ(h.cirkelform->ComboBox1->currentIndex(), 0);
    // The list type is written out because the members point to different form classes; without it
    // the loop has no common type to deduce. Converting each to Tweergaveform* lets one body check
    // what all six views share.
    for (Tweergaveform* v : std::initializer_list<Tweergaveform*>{h.histoform, h.lijnform, h.cirkelform, h.frekform,
                                                                   h.boxplotform, h.besstaform}) {
        SCOPED_TRACE(v->metaObject()->className());
        EXPECT_TRUE(v->Panel1->isHidden()) << "docked without its button panel";
        EXPECT_FALSE(v->isModal());
        EXPECT_FALSE(v->isWindow());
        EXPECT_TRUE(v->isVisible());
        EXPECT_NE(v->dokhouder.data(), nullptr);
    }
    // Each class-based view has a copy of its own of the hub's classes.
    EXPECT_NE(h.histoform->indeling.get(), h.lijnform->indeling.get());
    // The copy still points at the variable it was made from, and the 3 is that variable's own
    // class count. Later tests use the same 3 to see whether a change has leaked into the
    // variable.
    EXPECT_EQ(h.frekform->indeling->eigenaar, &var("length"));
    EXPECT_EQ(h.frekform->indeling->vast.aantal, 3);
    EXPECT_TRUE(h.Panel1->isVisible());
    EXPECT_TRUE(h.Panel2->isVisible());
    // Integer division, so with an odd client height the upper row gets the smaller half.
    EXPECT_EQ(h.Panel1->height(), h.clienthoogte() / 2);
    EXPECT_EQ(h.Splitter5->height(), 1);
}

TEST_F(Showall, RendersWithEveryViewDocked)
{
    pupillen();
    alles();
    Tshowallform& h = open();
    QApplication::processEvents();
    const QImage plaatje = h.grab().toImage();
    EXPECT_TRUE(plaatje.save(test::renderFolder(QStringLiteral("descriptive")) + QStringLiteral("/showall.png")));
}

TEST_F(Showall, DraggingTheBorderMovesItBetweenTheRows)
{
    pupillen();
    alles();
    Tshowallform& h = open();
    // Both heights are taken before the drag, since the check is on the shift and not on fixed
    // sizes that depend on the screen.
    const int voor = h.Panel1->height();
    const int naar = h.Panel2->height();
    QWidget* grens = h.Splitter1;
    ASSERT_TRUE(grens->isVisible());
    const QPointF plek(5, 1);
    // Press and move are built by hand with both local and global positions, as the border itself
    // moves while it is dragged. From y 1 to y 61 is a shift of 60, which the upper row must gain
    // and the lower row must lose.
    QMouseEvent druk(QEvent::MouseButtonPress, plek, grens->mapToGlobal(plek), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grens, &druk);
    const QPointF verder(5, 61);
    // For a move Qt expects no button as the cause of the event, while the held left button goes
    // in the button state. No release is sent, so the rows have to follow during the move itself.
    QMouseEvent sleep(QEvent::MouseMove, verder, grens->mapToGlobal(verder), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grens, &sleep);
    QApplication::processEvents();
    EXPECT_EQ(h.Panel1->height(), voor + 60);
    EXPECT_EQ(h.Panel2->height(), naar - 60);
}

TEST_F(Showall, TheProfileDecidesTheRowsAndARowAloneFillsTheWindow)
{
    // One profile and the rows it must give. The members boven and onder hide the constants of the
    // same name only inside the struct; in the table below, the bare names mean the full rows.
    struct Geval {
        const char* naam;
        std::initializer_list<int> aan;
        QStringList boven, onder;
    };
    const Geval gevallen[] = {
        {"only the lower views", {sw::showall_freq, sw::showall_boxplot, sw::showall_bessta}, {}, onder},
        {"only the upper views", {sw::showall_hist, sw::showall_lijn, sw::showall_cirkel}, boven, {}},
        {"the polygon and the box plot", {sw::showall_lijn, sw::showall_boxplot}, {"pm::Tshowhistform"}, {"pm::Tboxplotform"}},
    };
    pupillen();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The switches are set before the window opens, since each round judges the rows of a
        // freshly started hub.
        schakel(g.aan);
        Tshowallform& h = open();
        EXPECT_EQ(rij(h.Panel1), g.boven);
        EXPECT_EQ(rij(h.Panel2), g.onder);
        EXPECT_EQ(h.Panel1->isVisible(), !g.boven.isEmpty());
        EXPECT_EQ(h.Panel2->isVisible(), !g.onder.isEmpty());
        // A row alone gets the whole client height less the splitter of 1. With a client height of
        // 600 that is 599, against 300 for the upper row when both are there.
        if (g.boven.isEmpty()) {
            EXPECT_EQ(h.Panel2->height(), h.clienthoogte() - h.Splitter5->height());
        }
        if (g.onder.isEmpty()) {
            EXPECT_EQ(h.Panel1->height(), h.clienthoogte() - h.Splitter5->height());
        }
        if (!g.boven.isEmpty() && !g.onder.isEmpty()) {
            EXPECT_EQ(h.Panel1->height(), h.clienthoogte() / 2);
        }
        // The menu of a view that is not there is not offered.
        EXPECT_EQ(h.Cirkeldiagram1->menuAction()->isVisible(), h.cirkelform != nullptr);
        EXPECT_EQ(h.boxplot1->menuAction()->isVisible(), h.boxplotform != nullptr);
        // The hub is closed through its own menu and cleaned up within the round. The launcher's
        // pointer must be empty again before the next round opens another hub.
        h.Hoofdmenu1->trigger();
        ruimop();
        EXPECT_TRUE(launcher->showallvenster.isNull());
    }
}

TEST_F(Showall, WithEveryViewOffNoRowShowsAndTheGeneralItemsStillWork)
{
    pupillen();
    // An empty list turns every view off. The hub must still open, with the hub's own variable and
    // classes in place though no view uses them.
    schakel({});
    Tshowallform& h = open();
    EXPECT_FALSE(h.Panel1->isVisible());
    EXPECT_FALSE(h.Panel2->isVisible());
    EXPECT_TRUE(h.findChildren<tdokvak*>().isEmpty());

    // Variable: one item per numeric variable with a valid value.
    QStringList namen;
    for (QAction* a : h.Variabele1->actions()) namen << a->text();
    EXPECT_EQ(namen, (QStringList{"length", "group", "score"}));
    // The items stand in the order of the list above, so index 2 is "score" and index 0 "length".
    // Other tests pick variables by these positions as well, and a change in the data set's
    // variables would shift them.
    h.Variabele1->actions().at(2)->trigger();
    EXPECT_EQ(h.variabele, &var("score"));
    EXPECT_EQ(h.indeling->eigenaar, &var("score"));

    // Classes: the form comes up on the hub's classes.
    modalen.dan([](QWidget& w) { als<Tontwerpindelingsform>(w).CancelBtn->click(); });
    // The answer is queued before the trigger, because the trigger returns only after the dialog
    // has been closed. The same order, first modalen.dan and then the action, holds throughout
    // these tests.
    h.Indeling1->trigger();
    EXPECT_TRUE(modalen.klaar());

    // Output: a picture of the client area.
    QImage getoond;
    // Replaces the function that shows an output picture by one that just keeps the image, and
    // remembers the one before it. The lambda refers to the local getoond, so the old function has
    // to be put back before this test ends.
    const tuitvoerbeeldtoner vorige = zetuitvoerbeeldtoner([&getoond](Tprintbmpform& f) { getoond = f.beeldbron; });
    h.Uitvoer1->trigger();
    zetuitvoerbeeldtoner(vorige);
    // The picture is in device pixels and the widget size is not. At a ratio of 2, a client area
    // of 800 by 600 gives an image of 1600 by 1200.
    EXPECT_EQ(getoond.size(), h.client->size() * h.client->devicePixelRatio());

    // Data table closes the hub, which frees itself.
    h.Hoofdmenu1->trigger();
    ruimop();
    EXPECT_TRUE(launcher->showallvenster.isNull());
}

TEST_F(Showall, ClosingViewsKeepsARowWhileOneOfItsViewsIsOpen)
{
    pupillen();
    alles();
    Tshowallform& h = open();
    // One of three views in the row goes. Its pointer becomes null and its menu disappears, but
    // the two others keep the row at half the height.
    sluit(h.cirkelform);
    EXPECT_TRUE(h.cirkelform.isNull());
    EXPECT_FALSE(h.Cirkeldiagram1->menuAction()->isVisible());
    EXPECT_TRUE(h.Panel1->isVisible());
    EXPECT_EQ(rij(h.Panel1), (QStringList{"pm::Tshowhistform", "pm::Tshowhistform"}));
    EXPECT_EQ(h.Panel1->height(), h.clienthoogte() / 2);

    // A floating view still counts as open.
    auto* vak = qobject_cast<tdokvak*>(h.histoform->parentWidget());
    // Floating turns the dock box into a window of its own, so it is no longer in the row's
    // layout. With the polygon closed too, the row has no docked view left and is kept by the
    // floating one alone.
    vak->zweefknop->click();
    QApplication::processEvents();
    EXPECT_TRUE(vak->isWindow());
    sluit(h.lijnform);
    EXPECT_TRUE(h.Panel1->isVisible()) << "the floating bar chart keeps the row";
    // Docked again, it goes back to its place.
    vak->zweefknop->click();
    EXPECT_FALSE(vak->isWindow());
    EXPECT_EQ(rij(h.Panel1), (QStringList{"pm::Tshowhistform"}));
    // Now the last view of the upper row closes, docked this time. The row hides and the lower row
    // takes over its height.
    sluit(h.histoform);
    EXPECT_FALSE(h.Staafdiagram1->menuAction()->isVisible());
    EXPECT_FALSE(h.Panel1->isVisible());
    EXPECT_TRUE(h.Panel2->isVisible());
    EXPECT_EQ(h.Panel2->height(), h.clienthoogte() - h.Splitter5->height());

    // Closed in another order, down to an empty window.
    sluit(h.besstaform);
    sluit(h.frekform);
    EXPECT_EQ(rij(h.Panel2), (QStringList{"pm::Tboxplotform"}));
    sluit(h.boxplotform);
    EXPECT_FALSE(h.Panel2->isVisible());
    h.close();
    ruimop();
}

TEST_F(Showall, ADividedDataSetHidesTheNormalCurveAndGivesTheBoxPlotAndStatisticsTheSplitVariable)
{
    // The normal curve needs both conditions: switched on in the profile and no division. The
    // first case has the switch on and still expects the curve hidden, which separates the effect
    // of dividing from that of the profile.
    struct Geval {
        const char* naam;
        bool gesplitst;
        bool normaal; // selbol_hist_normaal
    };
    const Geval gevallen[] = {
        {"divided, normal curve on in the profile", true, true},
        {"not divided, normal curve on", false, true},
        {"not divided, normal curve off", false, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The data set is built anew each round, so the division of the first case can't carry
        // over into the other two. Dividing comes before open(), since the views group their data
        // when they are made.
        pupillen();
        if (g.gesplitst) verdeel("group");
        alles();
        instelling->zetschakelaar(sw::selbol_hist_normaal, g.normaal);
        Tshowallform& h = open();
        const bool zichtbaar = !g.gesplitst && g.normaal;
        // isHidden() looks at the widget's own flag, whatever the state of its parents. That
        // matters here because the docked views have their button panel hidden, so isVisible()
        // would be false for a check box on it in every case.
        EXPECT_EQ(!h.histoform->Checknormaal->isHidden(), zichtbaar);
        EXPECT_EQ(!h.lijnform->Checknormaal->isHidden(), zichtbaar);
        EXPECT_EQ(h.Normaleverdeling1->isVisible(), zichtbaar);
        EXPECT_EQ(h.histoform->groepmodus, g.gesplitst ? 2 : 0);
        // Dividing adds groups but leaves the measured variable alone: the views still describe
        // "length", and "group" only splits it into three.
        EXPECT_EQ(h.boxplotform->huidigevariabele, &var("length"));
        EXPECT_EQ(h.besstaform->huidigevariabele, &var("length"));
        // One box and one column per group when divided.
        EXPECT_EQ(h.boxplotform->groepen.Count(), g.gesplitst ? 3 : 1);
        EXPECT_EQ(h.besstaform->groepen.Count(), g.gesplitst ? 3 : 1);
        h.close();
        ruimop();
    }
}

TEST_F(Showall, AnotherVariableStartsFromItsOwnClassesAndMovesEveryView)
{
    pupillen();
    alles();
    Tshowallform& h = open();
    // Classes changed for the hub only.
    modalen.dan([](QWidget& w) {
        // Five classes with CheckBox1 off means for the hub only: the variable keeps its three.
        // That difference is what the return to "length" further down relies on.
        auto& f = als<Tontwerpindelingsform>(w);
        f.LMDSpinEdit1->setValue(5);
        f.CheckBox1->setChecked(false);
        f.OKBtn->click();
    });
    h.Indeling1->trigger();
    ASSERT_TRUE(modalen.klaar());
    EXPECT_EQ(h.indeling->vast.aantal, 5);
    EXPECT_EQ(h.histoform->indeling->vast.aantal, 5);

    // The change of variable has to reach the views by two routes: the class views get a new copy
    // of the classes with another owner, the box plot and the statistics get a new list of
    // variables.
    h.Variabele1->actions().at(2)->trigger(); // score
    tvariabele& score = var("score");
    EXPECT_EQ(h.indeling->eigenaar, &score);
    for (Tshowhistform* v : {h.histoform.data(), h.lijnform.data()}) {
        EXPECT_EQ(v->indeling->eigenaar, &score);
    }
    EXPECT_EQ(h.cirkelform->indeling->eigenaar, &score);
    EXPECT_EQ(h.frekform->indeling->eigenaar, &score);
    // The whole list is compared, so a "score" added behind "length" would fail: the old variable
    // has to be replaced.
    EXPECT_EQ(h.boxplotform->variabelen, std::vector<tvariabele*>{&score});
    EXPECT_EQ(h.besstaform->variabelen, std::vector<tvariabele*>{&score});
    EXPECT_EQ(h.frekform->freklijst->Count(), 1);

    h.Variabele1->actions().at(0)->trigger(); // length again
    // The count of 3 can only come from the variable itself, as the hub last worked with five for
    // "length". So each choice of a variable starts from that variable's classes and not from what
    // the hub remembered.
    EXPECT_EQ(h.indeling->vast.aantal, 3) << "the five classes were not taken along";
    EXPECT_EQ(h.frekform->indeling->vast.aantal, 3);
    EXPECT_TRUE(h.Panel1->isVisible());
    EXPECT_EQ(h.Panel1->height(), h.clienthoogte() / 2);
}

TEST_F(Showall, ClassesChangeTheClassViewsOnlyOnOkAndTheVariableOnlyWhenTakenAlong)
{
    for (const bool meenemen : {false, true}) {
        SCOPED_TRACE(meenemen ? "taken along" : "for the hub only");
        pupillen();
        alles();
        Tshowallform& h = open();
        const tindeling* box = nullptr;
        const int boxgroepen = h.boxplotform->groepen.Count();
        // Despite its name this holds the address of the bar chart's classes, not something of the
        // box plot. It serves only to see that Cancel leaves the very same object in place, so the
        // views were not given new copies.
        box = h.histoform->indeling.get();

        modalen.dan([](QWidget& w) {
            auto& f = als<Tontwerpindelingsform>(w);
            // The value is changed before Cancel, so the check is not on a dialog that had nothing
            // to pass on.
            f.LMDSpinEdit1->setValue(5);
            f.CancelBtn->click();
        });
        h.Indeling1->trigger();
        ASSERT_TRUE(modalen.klaar());
        EXPECT_EQ(h.indeling->vast.aantal, 3) << "Cancel changes nothing";
        EXPECT_EQ(h.histoform->indeling.get(), box);

        // Copies of the pictures as drawn on three classes. A QImage shares its pixels until one
        // side is written to, so redrawing the view leaves these as they were for the comparison.
        const QImage staven = h.histoform->beeld, lijn = h.lijnform->beeld;
        modalen.dan([meenemen](QWidget& w) {
            auto& f = als<Tontwerpindelingsform>(w);
            f.LMDSpinEdit1->setValue(5);
            f.CheckBox1->setChecked(meenemen);
            f.OKBtn->click();
        });
        h.Indeling1->trigger();
        ASSERT_TRUE(modalen.klaar());
        EXPECT_EQ(h.indeling->vast.aantal, 5);
        EXPECT_NE(h.histoform->beeld, staven) << "the bars are drawn again on five classes";
        EXPECT_NE(h.lijnform->beeld, lijn) << "so is the polygon";
        for (const tindeling* d : {h.histoform->indeling.get(), h.lijnform->indeling.get(), h.cirkelform->indeling.get(),
                                   h.frekform->indeling.get()}) {
            EXPECT_EQ(d->vast.aantal, 5);
            EXPECT_NE(d, h.indeling.get()) << "each view has its own copy";
        }
        // Each table counts its total as one more entry behind the classes, hence 5 + 1 = 6.
        EXPECT_EQ(h.frekform->freklijst->operator[](0).Count(), 6) << "five classes and the total";
        // The box plot groups by the division of the data set and not by classes, so its count
        // must be the same as before the dialog.
        EXPECT_EQ(h.boxplotform->groepen.Count(), boxgroepen);
        // The only difference between the two rounds: with the mark set the variable itself goes
        // to five, without it the variable stays at three while the hub and its class views show
        // five.
        EXPECT_EQ(var("length").indeling().vast.aantal, meenemen ? 5 : 3);
        h.close();
        ruimop();
    }
}

// Every option item of the hub against the control of its view that it sets.
TEST_F(Showall, EveryOptionItemSetsItsViewsControl)
{
    pupillen();
    alles();
    // Switched on before opening, because the item for the normal curve is offered only when the
    // profile allows it.
    instelling->zetschakelaar(sw::selbol_hist_normaal, true);
    Tshowallform& h = open();
    using Item = std::function<QAction*()>;
    using Control = std::function<QAbstractButton*()>;
    // The item and the control are functions so that members of different types, check boxes and a
    // radio button, fit in one table as QAbstractButton. The field begin is the state that both
    // must have straight after opening.
    struct Geval {
        const char* naam;
        Item item;
        Control control;
        bool begin;
    };
    const Geval gevallen[] = {
        {"bar chart cumulative", [&] { return h.Cumulatief1; }, [&] { return h.histoform->Checkcumul; }, false},
        {"bar chart normal curve", [&] { return h.Normaleverdeling1; }, [&] { return h.histoform->Checknormaal; }, false},
        {"polygon cumulative", [&] { return h.Cumulatief2; }, [&] { return h.lijnform->Checkcumul; }, false},
        {"pie 3D", [&] { return h.N3D1; }, [&] { return h.cirkelform->CheckBox1; }, true},
        {"pie round", [&] { return h.Rond1; }, [&] { return h.cirkelform->checkbox2; }, true},
        {"median", [&] { return h.Mediaan1; }, [&] { return h.besstaform->CheckBox3; }, true},
        {"mode", [&] { return h.Modus1; }, [&] { return h.besstaform->CheckBox4; }, true},
        {"quartiles", [&] { return h.Kwartielen1; }, [&] { return h.besstaform->CheckBox2; }, false},
        {"standard deviation", [&] { return h.Standaarddeviatie1; }, [&] { return h.besstaform->CheckBox1; }, true},
        {"horizontal", [&] { return h.Horizontaal1; }, [&] { return h.boxplotform->RadioButton1; }, true},
        {"outliers", [&] { return h.Uitschieters1; }, [&] { return h.boxplotform->CheckBox1; }, false},
        {"percentage", [&] { return h.Percentages1; }, [&] { return h.frekform->CheckBox1; }, false},
        {"frequency cumulative", [&] { return h.Cumulatief3; }, [&] { return h.frekform->CheckBox2; }, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QAction* a = g.item();
        EXPECT_EQ(a->isChecked(), g.begin);
        EXPECT_EQ(g.control()->isChecked(), g.begin) << "the design's mark matches the view";
        // Triggered twice: once to see the control follow, once to go back. After the loop every
        // item is in its starting state again, on which the checks below depend.
        a->trigger();
        EXPECT_EQ(a->isChecked(), !g.begin);
        EXPECT_EQ(g.control()->isChecked(), !g.begin);
        a->trigger();
        EXPECT_EQ(g.control()->isChecked(), g.begin);
    }
    // Horizontal off checks the vertical button, and the statistics grid loses the median row.
    h.Horizontaal1->trigger();
    EXPECT_TRUE(h.boxplotform->RadioButton2->isChecked());
    // The median is on at this point, so triggering its item removes one row. Counting before and
    // after avoids a fixed number of rows that other options would change.
    const int rijen = h.besstaform->aantalrijen;
    h.Mediaan1->trigger();
    EXPECT_EQ(h.besstaform->aantalrijen, rijen - 1);
    // The pie's charts follow its 3D box.
    h.N3D1->trigger();
    EXPECT_FALSE(h.cirkelform->Drie1->isChecked());
}

TEST_F(Showall, TheAssignmentIsTakenAwayAndComesBackTheSameWithItsPaneFlag)
{
    for (const bool toontaak : {true, false}) {
        SCOPED_TRACE(toontaak ? "pane shown" : "pane hidden");
        pupillen();
        alles();
        huidigeopdracht = topdracht::create();
        huidigeopdracht->toontaak = toontaak;
        // Kept only to compare addresses afterwards. While the hub is open huidigeopdracht is
        // empty, so the assignment must come back as the same object and not as a copy.
        const topdracht* opdracht = huidigeopdracht.get();
        Tshowallform& h = open();
        EXPECT_EQ(huidigeopdracht, nullptr);
        for (Tweergaveform* v : std::initializer_list<Tweergaveform*>{h.histoform, h.lijnform, h.cirkelform, h.frekform,
                                                                       h.boxplotform, h.besstaform}) {
            SCOPED_TRACE(v->metaObject()->className());
            EXPECT_TRUE(v->editorbutton->isHidden());
        }
        h.Hoofdmenu1->trigger();
        ruimop();
        // An ASSERT, since the lines after it read through the pointer.
        ASSERT_NE(huidigeopdracht, nullptr);
        EXPECT_EQ(huidigeopdracht.get(), opdracht);
        EXPECT_EQ(huidigeopdracht->toontaak, toontaak);
    }
}

TEST_F(Showall, ViewsThatFailTheirSetUpAreToldAndLeftOutAndTheAssignmentStillComesBack)
{
    huidigesetup = std::make_unique<tsetup>();
    tsetup& s = *huidigesetup;
    tvariabele& groot = test::voegvariabeletoe(s, "big", soortLabel, 0);
    // A new Label variable has labels 1 and 2 already. The loop adds 3 to 1001, which is 999 more,
    // and brings the total to 1001.
    for (int i = 3; i <= 1001; ++i) groot.indeling().labels.voegtoe(i, QStringLiteral("L%1").arg(i));
    test::zetgeheel(s, groot, s.nieuwpersoon(), 1);
    alles();
    huidigeopdracht = topdracht::create();
    const topdracht* opdracht = huidigeopdracht.get();
    Tshowallform& h = open("big");
    // The four class views could not count 1001 labels; the box plot and the statistics could.
    EXPECT_EQ(dialogs.shown().size(), 4u);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("A frequency table holds 1 to 1001 classes"));
    EXPECT_EQ(rij(h.Panel1), QStringList{});
    EXPECT_EQ(rij(h.Panel2), (QStringList{"pm::Tboxplotform", "pm::Tbesstaform"}));
    EXPECT_FALSE(h.Panel1->isVisible());
    h.close();
    ruimop();
    EXPECT_EQ(huidigeopdracht.get(), opdracht);

    // A hub that is destroyed without closing gives it back too.
    huidigeopdracht->toontaak = true;
    {
        // Construction alone takes the assignment away, before any view exists. This hub is
        // neither shown nor closed, so it is the end of the block that must give the assignment
        // back, with toontaak still true.
        Tshowallform los;
        los.variabele = &groot;
        EXPECT_EQ(huidigeopdracht, nullptr);
    }
    EXPECT_EQ(huidigeopdracht.get(), opdracht);
    EXPECT_TRUE(huidigeopdracht->toontaak);
}

TEST_F(Showall, TheDataWindowOpensItModallyAndHidesTheVariableMenuForASingleVariable)
{
    for (const bool een : {false, true}) {
        SCOPED_TRACE(een ? "one suitable variable" : "three");
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        tvariabele& x = test::voegvariabeletoe(s, "x", soortNumber, 0);
        // A Text variable doesn't count as suitable. That leaves x alone in the round with one
        // variable and x and y in the other, where the choice dialog comes up first.
        tvariabele& t = test::voegvariabeletoe(s, "name", soortText, 0);
        if (!een) test::voegvariabeletoe(s, "y", soortNumber, 0);
        for (int i = 0; i < 5; ++i) {
            tpersoon& p = s.nieuwpersoon();
            test::zetreeel(s, x, p, i);
            test::zettekst(s, t, p, QStringLiteral("p%1").arg(i));
            if (!een) test::zetreeel(s, s.variabelen()[2], p, 10 - i);
        }
        alles();
        venster = std::make_unique<Tppnform>();
        venster->prepareform();
        venster->show();
        // The order of queueing is the order in which the dialogs appear: the choice of a
        // variable, then the hub. With a single suitable variable there is nothing to choose, and
        // an answer queued for it would be left waiting.
        if (!een) {
            modalen.dan([](QWidget& w) {
                auto& k = als<Teenvarform>(w);
                EXPECT_EQ(k.windowTitle(), QStringLiteral("Show all"));
                k.ListBox1->setCurrentRow(0);
                k.OKBtn->click();
            });
        }
        // Set inside the handler, to prove that its checks really ran. Without it, a hub that
        // never opened would leave those expectations unnoticed.
        bool gezien = false;
        modalen.dan([&](QWidget& w) {
            auto& h = als<Tshowallform>(w);
            gezien = true;
            EXPECT_EQ(launcher->showallvenster.data(), &h);
            EXPECT_EQ(h.variabele, &x);
            EXPECT_EQ(h.Variabele1->menuAction()->isVisible(), !een);
            EXPECT_EQ(rij(h.Panel1).size(), 3);
            // Closing from within the handler ends the modal loop, and only then does the trigger
            // below return.
            h.Hoofdmenu1->trigger();
        });
        QAction* a = venster->actie(QStringLiteral("Showall1"));
        ASSERT_NE(a, nullptr);
        a->trigger();
        EXPECT_TRUE(modalen.klaar());
        EXPECT_TRUE(gezien);
        EXPECT_TRUE(launcher->showallvenster.isNull()) << "freed after the modal loop";
        // The data window goes before the next round replaces the data set it works on.
        venster.reset();
    }
}

} // namespace
