// The box-plot view and its frame, offscreen: opened through the data window's views table,
// driven through its buttons and menu, and the modal dialogs it opens answered as they come up.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <deque>
#include <gtest/gtest.h>

#include "venstervakken.h"

#include "modalen.h"
#include "viewtest.h"

#include "core/datasetfixture.h"
#include "core/errors.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "datawindow/gui/ontwerpindelingsform.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/splitsenform.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "datawindow/kiezers/gui/veelvarform.h"
#include "datawindow/splitsing.h"
#include "descriptive/gui/boxplotform.h"
#include "descriptive/splitsgroepen.h"
#include "output/gui/editorform.h"
#include "output/gui/paneel.h"
#include "output/gui/printbmpform.h"
#include "shell/startglobals.h"
#include "stattests/gui/tweevar.h"

using namespace pm;

namespace {

using namespace weergavetest;

// Matches on the item text and drops any earlier selection first, so the result is exactly the
// listed names that occur. A name that isn't in the list is passed over without an error and shows
// up only in what the chooser does next.
void kieslijst(QListWidget* lijst, const QStringList& namen)
{
    lijst->clearSelection();
    for (int i = 0; i < lijst->count(); ++i)
        if (namen.contains(lijst->item(i)->text())) lijst->item(i)->setSelected(true);
}

// The steps queued in modalen answer the modal windows, and dialogs answers messages and text
// input. Both are members, so each test starts with an empty queue and nothing shown or asked.
class Boxplot : public ViewTest {
protected:
    // length and weight of eight pupils, their sex (a Label: 1 "Yes", 2 "No" stand in) and a
    // text; length also in three classes of 10 from 150.
    tsetup& pupillen()
    {
        // Replaces the current data set, so references obtained from var() before this call no
        // longer hold. A data window or view that was opened on the old set has to be gone first.
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        test::voegvariabeletoe(s, "length", soortNumber, 0);
        test::voegvariabeletoe(s, "weight", soortNumber, 1);
        test::voegvariabeletoe(s, "sex", soortLabel, 0);
        test::voegvariabeletoe(s, "name", soortText, 0);
        // The classes run 150-160, 160-170 and 170-180, which puts three lengths in the first
        // (152, 155, 158), three in the second (163, 167, 161) and two in the third (171, 175).
        s.variabelen()[0].indeling().vast = {3, 150, 10};
        const struct {
            long double lengte, gewicht;
            std::int32_t sekse;
        } rijen[] = {{152, 41.5, 1}, {155, 44, 2}, {163, 50.2, 1}, {167, 55, 2},
                     {171, 60.1, 1}, {175, 62, 2}, {158, 47, 1}, {161, 49.5, 2}};
        // The first three variables get a value in each record; name gets none. Sex alternates 1,
        // 2 over the rows, which gives four pupils of each.
        for (const auto& r : rijen) {
            tpersoon& p = s.nieuwpersoon();
            test::zetreeel(s, s.variabelen()[0], p, r.lengte);
            test::zetreeel(s, s.variabelen()[1], p, r.gewicht);
            test::zetgeheel(s, s.variabelen()[2], p, r.sekse);
        }
        // Clears the change mark after filling, so the tests start from a data set that counts as
        // unmodified.
        s.gewijzigd = 0;
        return s;
    }
    // The name must exist, since the result of zoeknaam is used as the index directly. A variable
    // that a test renames can't be found under its old name any more.
    tvariabele& var(const char* naam) { return huidigesetup->variabelen()[huidigesetup->variabelen().zoeknaam(naam)]; }
    // A null second division means divided once. With two, the classes of the second run fastest:
    // length and sex give class 1 Yes, class 1 No, class 2 Yes and so on.
    void verdeel(const char* eerste, const char* tweede = nullptr)
    {
        tsetup& s = *huidigesetup;
        zetsplitsing(s, nieuwesplitsing(s, var(eerste)), tweede ? nieuwesplitsing(s, var(tweede)) : nullptr);
    }

    // The data set, and a division if the test wants one at the start, must be in place before
    // this call. The window belongs to the fixture and stays until it is replaced or reset.
    Tppnform& open()
    {
        venster = std::make_unique<Tppnform>();
        venster->resize(900, 420);
        venster->prepareform();
        venster->show();
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method has to
        // return the window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        return *venster;
    }
    // Triggering the action runs its handler directly, including the modal windows it opens, so
    // this returns only once they are closed. The answers must therefore be queued with
    // modalen.dan before the call.
    void kies(const char* item)
    {
        QAction* a = venster->actie(QString::fromLatin1(item));
        ASSERT_NE(a, nullptr) << item;
        a->trigger();
        QApplication::processEvents();
    }

    // A view made as its opener makes it, shown without a modal loop.
    std::unique_ptr<Tboxplotform> toon(std::vector<const char*> namen, QSize maat = QSize(760, 520))
    {
        auto v = std::make_unique<Tboxplotform>();
        for (const char* n : namen) v->variabelen.push_back(&var(n));
        // A divided data set is shown for one variable, here the first name given, so namen may
        // not be empty in that case.
        if (huidigesetup->gesplitst) v->huidigevariabele = v->variabelen.front();
        // The order matters: the variables are filled in first, then the output is computed from
        // them, and the layout follows from that output. The size is set before showing, so the
        // first picture is made at maat.
        v->maakuitvoer();
        v->prepareform();
        v->resize(maat);
        v->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(v.get()));
        // repaint() paints at once, unlike update(), so beeld holds a finished picture when the
        // caller gets the view.
        v->PaintBox1->repaint();
        return v;
    }

    Modalen modalen;
    test::ScriptedDialogs dialogs;
};

TEST_F(Boxplot, ADividedDataSetWithOneSuitableVariableOpensTheViewWithoutAChooser)
{
    // A data set of its own, because pupillen() also has weight; with that one present the divided
    // data set brings up the chooser, as the next test shows.
    huidigesetup = std::make_unique<tsetup>();
    tsetup& s = *huidigesetup;
    test::voegvariabeletoe(s, "length", soortNumber, 0).indeling().vast = {3, 150, 10};
    // nieuwpersoon() is called anew for each value, so the eight lengths land in eight records,
    // spread 3, 3, 2 over the classes.
    for (long double x : {152, 155, 163, 167, 171, 175, 158, 161}) test::zetreeel(s, s.variabelen()[0], s.nieuwpersoon(), x);
    verdeel("length");
    open();
    // The expectations in the step below run only if the view comes up. Without this flag the test
    // would pass when it doesn't.
    bool gezien = false;
    modalen.dan([&](QWidget& w) {
        auto& v = als<Tboxplotform>(w);
        gezien = true;
        EXPECT_EQ(v.huidigevariabele, &s.variabelen()[0]);
        ASSERT_EQ(v.variabelen.size(), 1u);
        EXPECT_EQ(v.groepen.Count(), 3);
        EXPECT_EQ(v.groepen[1].aantal, 3); // 163, 167, 161
        EXPECT_TRUE(v.windowTitle().startsWith(QStringLiteral("Boxplot File"))) << v.windowTitle().toStdString();
        EXPECT_EQ(v.Button1->text(), QStringLiteral("Variable"));
        // Closing the view ends its modal loop; until then kies() further down does not return.
        v.okbtn->click();
    });
    kies("Boxplot1");
    EXPECT_TRUE(gezien);
    EXPECT_TRUE(modalen.onverwacht.isEmpty()) << modalen.onverwacht.join(',').toStdString();
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Boxplot, TwoDivisionsLabelEachBoxWithBothClassNames)
{
    pupillen();
    verdeel("length", "sex");
    open();
    // Divided data brings up the chooser for a single variable; undivided data, as in the
    // following tests, brings up the one that takes several. The steps are queued in the order in
    // which the windows appear.
    modalen.dan([](QWidget& w) {
        auto& k = als<Teenvarform>(w);
        kieslijst(k.ListBox1, {"weight"});
        k.OKBtn->click();
    });
    modalen.dan([&](QWidget& w) {
        auto& v = als<Tboxplotform>(w);
        EXPECT_EQ(v.huidigevariabele, &var("weight"));
        const std::vector<tsplitsgroep> g = splitsgroepen(*huidigesetup);
        // Three classes of length times two of sex make six groups, and there is one label for
        // each, also for a group without pupils.
        ASSERT_EQ(g.size(), 6u);
        ASSERT_EQ(v.labels.size(), 6);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(v.labels[i], g[static_cast<std::size_t>(i)].naam);
        EXPECT_EQ(v.labels[1], huidigesetup->indeling1->titels[0] + QChar(' ') + huidigesetup->indeling2->titels[1]);
        // 155 (No) is the only "No" of the first length class.
        EXPECT_EQ(v.groepen[1].aantal, 1);
        // The median of a group of one is its own value, here the weight 44 of the pupil of 155.
        EXPECT_EQ(v.groepen[1].mediaan, 44);
        v.titel = QStringLiteral("Weight by length and sex");
        // The title is set above, prepareform() makes room for it, and only the repaint puts it in
        // beeld. Saved earlier, the file would hold the picture without the title.
        v.resize(760, 560);
        v.prepareform();
        v.PaintBox1->repaint();
        v.beeld.save(test::renderFolder("descriptive") + "/boxplot-twee-indelingen.png");
        v.okbtn->click();
    });
    kies("Boxplot1");
    EXPECT_TRUE(modalen.klaar());
    EXPECT_TRUE(modalen.onverwacht.isEmpty());
}

TEST_F(Boxplot, TheDivideButtonShowsOnlyForASingleVariable)
{
    pupillen();
    open();
    for (const QStringList& keuze : {QStringList{"length"}, QStringList{"length", "weight"}}) {
        SCOPED_TRACE(keuze.join(',').toStdString());
        modalen.dan([keuze](QWidget& w) {
            auto& k = als<Tveelvarform>(w);
            kieslijst(k.SrcList, keuze);
            k.IncludeBtnClick();
            k.OKBtn->click();
        });
        bool zichtbaar = false, menu = false;
        modalen.dan([&](QWidget& w) {
            auto& v = als<Tboxplotform>(w);
            // isVisibleTo() tells whether the button would show within the view, whatever the
            // state of the view itself. The menu action keeps a visibility flag of its own, so it
            // is checked separately.
            zichtbaar = v.Button5->isVisibleTo(&v);
            menu = v.Splitsen1->isVisible();
            EXPECT_EQ(v.Button1->text(), QStringLiteral("Variables"));
            EXPECT_EQ(v.Variabele1->text(), QStringLiteral("Variables..."));
            v.okbtn->click();
        });
        kies("Boxplot1");
        EXPECT_EQ(zichtbaar, keuze.size() == 1);
        EXPECT_EQ(menu, keuze.size() == 1);
    }
}

// One menu choice runs through seven steps: chooser, view, divide dialog, view, divide dialog,
// view, divide dialog, and a last one that closes the view. Each time a divide dialog closes, the
// next step gets the same view again, so its state carries over from step to step.
TEST_F(Boxplot, DivideInsideTheViewRegroupsAndTheDataWindowShowsTheSplitAfterwards)
{
    pupillen();
    open();
    EXPECT_FALSE(venster->windowTitle().contains(QStringLiteral("Divided")));
    modalen.dan([](QWidget& w) {
        auto& k = als<Tveelvarform>(w);
        kieslijst(k.SrcList, {"length"});
        k.IncludeBtnClick();
        k.OKBtn->click();
    });
    modalen.dan([](QWidget& w) {
        auto& v = als<Tboxplotform>(w);
        EXPECT_EQ(v.groepen.Count(), 1);
        // The click opens another modal dialog and would not return before that closes, so it is
        // put off until this step has ended. Capturing v by reference is sound, as v is itself a
        // reference to the form, which outlives the step.
        later([&v] { v.Button5->click(); });
    });
    modalen.dan([](QWidget& w) {
        auto& f = als<Tsplitsenform>(w);
        f.ComboBox1->setCurrentIndex(f.ComboBox1->findText(QStringLiteral("sex")));
        f.OKBtn->click();
    });
    modalen.dan([&](QWidget& w) {
        auto& v = als<Tboxplotform>(w);
        EXPECT_EQ(huidigesetup->gesplitst, 1);
        // Dividing makes the one variable on view the current one; below, undividing brings it
        // back as the only entry of variabelen.
        EXPECT_EQ(v.huidigevariabele, &var("length"));
        EXPECT_EQ(v.groepen.Count(), 2);
        // Sex 1 belongs to the lengths 152, 163, 171 and 158.
        EXPECT_EQ(v.groepen[0].aantal, 4);
        EXPECT_EQ(v.labels, (QStringList{huidigesetup->indeling1->titels[0], huidigesetup->indeling1->titels[1]}));
        EXPECT_GT(v.titelhoogte, 0) << "room for the variable line";
        // Undividing again leaves the one variable.
        later([&v] { v.Splitsen1->trigger(); });
    });
    modalen.dan([](QWidget& w) {
        auto& f = als<Tsplitsenform>(w);
        f.Button6->click();
        f.OKBtn->click();
    });
    modalen.dan([&](QWidget& w) {
        auto& v = als<Tboxplotform>(w);
        EXPECT_EQ(huidigesetup->gesplitst, 0);
        EXPECT_EQ(v.variabelen, std::vector<tvariabele*>{&var("length")});
        EXPECT_EQ(v.groepen.Count(), 1);
        // Divides once more, so that the data set is divided when the view closes and the data
        // window has a split to show.
        later([&v] { v.Button5->click(); });
    });
    modalen.dan([](QWidget& w) {
        auto& f = als<Tsplitsenform>(w);
        f.ComboBox1->setCurrentIndex(f.ComboBox1->findText(QStringLiteral("sex")));
        f.OKBtn->click();
    });
    modalen.dan([](QWidget& w) { als<Tboxplotform>(w).okbtn->click(); });
    kies("Boxplot1");
    EXPECT_TRUE(modalen.klaar());
    EXPECT_TRUE(modalen.onverwacht.isEmpty()) << modalen.onverwacht.join(',').toStdString();
    // Read after kies() has returned, thus after the view closed. At the start of the test the
    // title had no mention of a division.
    EXPECT_TRUE(venster->windowTitle().contains(QStringLiteral("Divided with variable sex"))) << venster->windowTitle().toStdString();
    EXPECT_TRUE(venster->actie(QStringLiteral("Splitsingopheffen1"))->isEnabled());
}

// Both choosers are covered: the one for a single variable when divided, the one for several when
// not. They must come up empty rather than be skipped or replaced by a message.
TEST_F(Boxplot, NoSuitableVariableShowsTheEmptyChooserWithOKDisabled)
{
    for (bool gesplitst : {false, true}) {
        SCOPED_TRACE(gesplitst ? "divided" : "not divided");
        tsetup& s = pupillen();
        if (gesplitst) verdeel("sex");
        // No selected case: no variable has a valid value.
        for (tpersoon& p : s.personen()) p.geselecteerd = 0;
        // The selection marks were changed directly in the records, so the summaries are marked as
        // out of date too. A summary from before would still count the pupils as selected.
        for (tvariabele& v : s.variabelen()) v.samenvattinggeldig = 0;
        open();
        bool leeg = false;
        modalen.dan([&](QWidget& w) {
            if (gesplitst) {
                auto& k = als<Teenvarform>(w);
                leeg = k.ListBox1->count() == 0 && !k.OKBtn->isEnabled();
                k.reject();
            } else {
                auto& k = als<Tveelvarform>(w);
                leeg = k.SrcList->count() == 0 && k.DstList->count() == 0 && !k.OKBtn->isEnabled();
                k.reject();
            }
        });
        kies("Boxplot1");
        EXPECT_TRUE(leeg);
        EXPECT_TRUE(modalen.klaar());
        EXPECT_TRUE(modalen.onverwacht.isEmpty()) << "no view";
        EXPECT_TRUE(dialogs.shown().empty()) << "no warning";
        // The window goes before the next round, because pupillen() then replaces the data set it
        // was opened on.
        venster.reset();
    }
}

TEST_F(Boxplot, CancelInTheChooserTheSplitDialogOrTheTitleChangesNothing)
{
    pupillen();
    open();
    modalen.dan([](QWidget& w) { als<Tveelvarform>(w).reject(); });
    kies("Boxplot1");
    EXPECT_TRUE(modalen.onverwacht.isEmpty()) << "no view after a cancelled chooser";

    auto v = toon({"length", "weight"});
    v->huidigevariabele = &var("length"); // as the chooser leaves it
    // QImage shares its pixels until one side is written to, so this copy keeps the present
    // picture however often the view draws again.
    const QImage voor = v->beeld;
    modalen.dan([](QWidget& w) {
        auto& k = als<Tveelvarform>(w);
        EXPECT_EQ(k.DstList->count(), 2) << "the current variables are chosen already";
        k.reject();
    });
    v->Button1->click();
    modalen.dan([](QWidget& w) { als<Tsplitsenform>(w).reject(); });
    v->Button5->click();
    // Runs directly, without a step in modalen: the text input goes through dialogs, which records
    // the question.
    v->Button4->click(); // the title input, unanswered: cancelled
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(modalen.klaar());
    EXPECT_EQ(v->variabelen, (std::vector<tvariabele*>{&var("length"), &var("weight")}));
    EXPECT_EQ(huidigesetup->gesplitst, 0);
    EXPECT_TRUE(v->titel.isEmpty());
    // Draws afresh after the three cancelled dialogs; without it the comparison would be between
    // the old picture and itself.
    v->PaintBox1->repaint();
    EXPECT_EQ(v->beeld, voor);

    // Taken while there is no title and no division, so the height contains no title room and the
    // growth below is exactly titelhoogte.
    const int hoogte = v->indeling.bitmap.height();
    // The answer has to be ready before the menu item is triggered, since the question is asked
    // during that call.
    dialogs.type(QStringLiteral("Heights"));
    v->Titel1->trigger();
    EXPECT_EQ(v->titel, QStringLiteral("Heights"));
    EXPECT_GT(v->titelhoogte, 0);
    EXPECT_EQ(v->indeling.bitmap.height(), hoogte + v->titelhoogte) << "room for the title";
}

TEST_F(Boxplot, TheLessonEditorButtonShowsOnlyWithALessonTask)
{
    pupillen();
    for (bool taak : {false, true}) {
        SCOPED_TRACE(taak ? "task" : "none");
        if (taak) test::opdracht(1, false);
        auto v = toon({"length"});
        EXPECT_EQ(v->editorbutton->isVisibleTo(v.get()), taak);
        // The task outlives the view, so it is cleared here; otherwise the editor button would
        // also show in whatever runs next.
        huidigeopdracht.reset();
    }
}

TEST_F(Boxplot, TheLessonPaneIsHiddenAroundTheVariableTitleAndDivideDialogs)
{
    pupillen();
    test::opdracht(1, true);
    auto v = toon({"length"});
    // Looks the pane up on each call instead of keeping a pointer, so the answer also holds if the
    // view has made or removed it in between.
    const auto paneel = [&v] {
        const auto* p = v->findChild<Teditorform*>();
        return p && p->isVisible();
    };
    ASSERT_TRUE(paneel());
    // Collects one entry per dialog, in the order variables, divide, title. Comparing the whole
    // list later thus also proves that all three came up.
    std::vector<bool> tijdens;
    modalen.dan([&](QWidget& w) {
        tijdens.push_back(paneel());
        als<Tveelvarform>(w).reject();
    });
    v->Button1->click();
    modalen.dan([&](QWidget& w) {
        tijdens.push_back(paneel());
        als<Tsplitsenform>(w).reject();
    });
    v->Button5->click();
    // The title question is no window that modalen could answer, so a responder stands in for it;
    // returning false cancels. The earlier one is put back right after the click, because this one
    // refers to locals of the test.
    const tinvoerresponder vorige = zetinvoerresponder([&](const QString&, const QString&, QString&) {
        tijdens.push_back(paneel());
        return false;
    });
    v->Button4->click();
    zetinvoerresponder(vorige);
    EXPECT_EQ(tijdens, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(paneel()) << "shown again afterwards";
    // The view goes before the task it shows.
    v.reset();
    huidigeopdracht.reset();
}

TEST_F(Boxplot, FormActivateShowsTheOptionsTheProfileAllows)
{
    pupillen();
    // All four combinations, as the group box and LMDCheckBox2 depend on both switches: they
    // disappear only when neither option is left.
    struct {
        bool uitschieters, verticaal;
    } gevallen[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.uitschieters) + std::to_string(g.verticaal));
        instelling->zetschakelaar(sw::selbol_boxplot_uitschieters, g.uitschieters);
        instelling->zetschakelaar(sw::selbol_verticaal, g.verticaal);
        // Built by hand and not with toon(), because the options must be set before the view is
        // shown. Both are switched on here, so that an option the profile forbids has to be turned
        // off visibly.
        Tboxplotform v;
        v.variabelen = {&var("length")};
        v.CheckBox1->setChecked(true);
        v.RadioButton2->setChecked(true);
        v.maakuitvoer();
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
        EXPECT_EQ(v.CheckBox1->isVisibleTo(&v), g.uitschieters);
        EXPECT_EQ(v.Uitschieters1->isVisible(), g.uitschieters);
        EXPECT_EQ(v.CheckBox1->isChecked(), g.uitschieters) << "unchecked when the switch is off";
        EXPECT_EQ(v.RadioButton1->isVisibleTo(&v), g.verticaal);
        EXPECT_EQ(v.RadioButton2->isVisibleTo(&v), g.verticaal);
        EXPECT_EQ(v.Horizontaal1->isVisible(), g.verticaal);
        EXPECT_EQ(v.RadioButton1->isChecked(), !g.verticaal) << "horizontal when the switch is off";
        EXPECT_EQ(v.GroupBox1->isVisibleTo(&v), g.uitschieters || g.verticaal);
        EXPECT_EQ(v.LMDCheckBox2->isVisibleTo(&v), g.uitschieters || g.verticaal);
        // The layout must agree with the buttons: with the vertical option forbidden it is
        // horizontal, although RadioButton2 was checked before.
        EXPECT_EQ(v.indeling.horizontaal, !g.verticaal);
    }
}

TEST_F(Boxplot, OptionsFromTheMenuFollowTheControlsAndRelayOut)
{
    pupillen();
    auto v = toon({"length", "weight"});
    EXPECT_TRUE(v->indeling.horizontaal);
    // The item is checked while the plot is horizontal, so triggering it once turns the plot
    // vertical, and the radio button and the layout have to follow.
    v->Horizontaal1->trigger();
    EXPECT_TRUE(v->RadioButton2->isChecked());
    EXPECT_FALSE(v->Horizontaal1->isChecked());
    EXPECT_FALSE(v->indeling.horizontaal);
    EXPECT_EQ(v->PaintBox1->size(), v->indeling.bitmap) << "the paint box sized by the layout";
    v->Uitschieters1->trigger();
    EXPECT_TRUE(v->CheckBox1->isChecked());
    EXPECT_TRUE(v->Uitschieters1->isChecked());
    v->Buttonszichtbaar1->trigger();
    EXPECT_FALSE(v->Panel1->isVisible());
    v->Buttonszichtbaar1->trigger();
    EXPECT_TRUE(v->Panel1->isVisible());
}

// The hook voortekenen runs before the drawing and makes it fail, once by throwing and once by
// shrinking the value axis to 1e-12. On such an axis a value 10 above the minimum lies 1e13 axis
// lengths away, far beyond the 2147483647 an int32 can hold.
TEST_F(Boxplot, AFailedDrawingKeepsThePreviousPicture)
{
    pupillen();
    auto v = toon({"length", "weight"});
    const QImage goed = v->beeld;
    ASSERT_FALSE(goed.isNull());
    struct {
        const char* naam;
        std::function<void(Tboxplotform&)> fout;
    } gevallen[] = {
        {"an error raised while drawing", [](Tboxplotform&) { throw FloatError(fpZeroDivide); }},
        {"a value beyond the int32 range", [](Tboxplotform& b) { b.waardeas->maximum = b.waardeas->minimum + 1e-12L; }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Tboxplotform& b = *v;
        v->voortekenen = [&b, &g] { g.fout(b); };
        // Changes an option first, so a drawing that did succeed would not equal goed. The
        // equality below then really means that the old picture was kept.
        v->LMDCheckBox2->click(); // a picture that would differ
        v->PaintBox1->repaint();
        EXPECT_EQ(v->beeld, goed);
        // Checks what is on screen as well as the stored image. The conversion is needed because
        // images of different formats never compare equal.
        EXPECT_EQ(v->PaintBox1->grab().toImage().convertToFormat(goed.format()), goed);
        EXPECT_FALSE(v->drawboxplot(Qt::white));
        // The hook is removed before the option is clicked back, so the next case starts with the
        // same settings and a working drawing.
        v->voortekenen = nullptr;
        v->LMDCheckBox2->click();
    }
    v->PaintBox1->repaint();
    EXPECT_TRUE(v->drawboxplot(Qt::white));
    // The second case changed the axis itself, so this equality also shows that the axis is
    // computed again and not kept from the failed drawing.
    EXPECT_EQ(v->beeld, goed) << "the same picture once drawing works again";
}

TEST_F(Boxplot, RendersHorizontalWithOutliersAndVerticalWithLongLabels)
{
    tsetup& s = pupillen();
    // An outlier in weight.
    test::zetreeel(s, var("weight"), s.personen()[0], 95);
    {
        auto v = toon({"length", "weight"});
        v->CheckBox1->click();
        v->LMDCheckBox2->click();
        v->PaintBox1->repaint();
        v->beeld.save(test::renderFolder("descriptive") + "/boxplot-horizontaal.png");
        v->grab().save(test::renderFolder("descriptive") + "/boxplot-venster.png");
        EXPECT_TRUE(test::vensterteksten(*v->Panel1)) << "\"Betrouwb. Int\" whole on the panel";
    }
    auto v = toon({"length", "weight"});
    // variabelen holds pointers into the data set, so this renames the variables themselves.
    // maakuitvoer() has to follow to bring the new names into the labels.
    v->variabelen[0]->naam = QStringLiteral("length of the pupil in centimetres");
    v->variabelen[1]->naam = QStringLiteral("weight in kilograms");
    v->maakuitvoer();
    v->RadioButton2->click();
    v->PaintBox1->repaint();
    EXPECT_GT(v->labelbreedte, 100);
    // In the vertical plot the labels stand below the axis and take their width from its height.
    // With a bitmap 500 high and labels 150 wide, the axis would end at 330.
    EXPECT_EQ(v->waardeas->onder, v->indeling.bitmap.height() - v->labelbreedte - 20) << "the plot shortened by the widest label";
    v->beeld.save(test::renderFolder("descriptive") + "/boxplot-verticaal.png");
}

TEST_F(Boxplot, OutputRedrawsFirstAndHandsThePictureOn)
{
    pupillen();
    auto v = toon({"length", "weight"});
    const int hoogte = v->beeld.height();
    QImage getoond;
    // Takes the picture that would go to the output window instead of showing that window. The
    // previous function is put back below, because this one writes to a local.
    const tuitvoerbeeldtoner vorige = zetuitvoerbeeldtoner([&getoond](Tprintbmpform& f) { getoond = f.beeldbron; });
    v->titel = QStringLiteral("Heights"); // not yet laid out or drawn
    v->BitBtn4->click();
    zetuitvoerbeeldtoner(vorige);
    // titelhoogte is read after the click, so it is the height from the new layout. The title was
    // set without any redraw, so the extra height can only come from the output button.
    EXPECT_EQ(getoond.height(), hoogte + v->titelhoogte);
    EXPECT_EQ(getoond, uitvoerbitmap);
    EXPECT_EQ(v->beeld, uitvoerbitmap);
}

// A view on the frame alone, for the helpers every view shares.
class Proefweergave : public Tweergaveform {
public:
    // A view builds its menu between these two calls; this one adds no items in between.
    Proefweergave()
    {
        maakmenu(QStringLiteral("Test"));
        sluitmenu();
    }
    using Tweergaveform::ontwerpklassen;
    void maakuitvoer() override {}
    void prepareform() override { eerstestappen(); }
    // Differs from the 4 of the box plot, so the last test can tell which of the two views
    // reported.
    int dokcode() const override { return 6; }
};

TEST_F(Boxplot, TheClassDefinitionHelperHandsBackTheEditedCopy)
{
    pupillen();
    // The dialog changes the number of classes from 3 to 5. kopie is the number expected in the
    // copy handed back, eigen the number in the variable's own classes, which changes only with
    // both OK and take along.
    struct {
        const char* naam;
        bool ok, meenemen;
        int kopie, eigen;
    } gevallen[] = {
        {"OK with take along", true, true, 5, 5},
        {"OK alone", true, false, 5, 3},
        {"Cancel", false, true, 3, 3},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        tvariabele& x = var("length");
        // Set again for each case, because the first one leaves five classes in the variable.
        x.indeling().vast = {3, 150, 10};
        Proefweergave v;
        auto kopie = tindeling::createcopy(x.indeling());
        // Kept to check after Cancel that the caller still has the same object, not merely an
        // equal one.
        const tindeling* voor = kopie.get();
        modalen.dan([&](QWidget& w) {
            auto& f = als<Tontwerpindelingsform>(w);
            EXPECT_TRUE(f.CheckBox1->isVisibleTo(&f)) << "Take along classes offered";
            // While the dialog is open the variable points to itself as its original; afterwards
            // the link must be null again.
            EXPECT_EQ(x.origineel, &x);
            f.LMDSpinEdit1->setValue(5);
            f.CheckBox1->setChecked(g.meenemen);
            g.ok ? f.OKBtn->click() : f.CancelBtn->click();
        });
        EXPECT_EQ(v.ontwerpklassen(kopie, x), g.ok);
        EXPECT_TRUE(modalen.klaar());
        ASSERT_TRUE(kopie);
        EXPECT_EQ(kopie->vast.aantal, g.kopie);
        EXPECT_EQ(kopie->eigenaar, &x);
        EXPECT_EQ(x.indeling().vast.aantal, g.eigen);
        EXPECT_NE(&x.indeling(), kopie.get()) << "the variable has a copy of its own";
        EXPECT_EQ(x.origineel, nullptr) << "the link put back";
        if (!g.ok) {
            EXPECT_EQ(kopie.get(), voor);
        }
    }
}

class Houder : public QWidget, public tweergavehouder {
public:
    // The panel is a child of the host, and it is the panel that a view gets as dokhouder. The
    // report has to reach the host through it.
    Houder() { paneel = new QWidget(this); }
    void maaknil(int code) override { codes.push_back(code); }
    QWidget* paneel;
    std::vector<int> codes;
};

TEST_F(Boxplot, ADockedViewTellsItsHostByItsCodeWhenItCloses)
{
    pupillen();
    // Declared before the view, so it is destroyed after it and the view never has a host that is
    // gone.
    Houder houder;
    auto v = toon({"length"});
    v->dokhouder = houder.paneel;
    v->close();
    EXPECT_EQ(houder.codes, std::vector<int>{4});
    EXPECT_EQ(v->sluiten, 1);
    // This view has no dokhouder, so closing it must add nothing; a report would appear as a 6
    // behind the 4.
    Proefweergave los;
    los.show();
    los.close();
    EXPECT_EQ(houder.codes, std::vector<int>{4}) << "a modal view tells nobody";
}

} // namespace
