// The histogram view offscreen: its counts on a divided data set, the class limit, and the
// view opened through the data window's views table and driven through its buttons and menu,
// with the modal dialogs it opens answered as they come up.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <deque>
#include <gtest/gtest.h>

#include "modalen.h"
#include "viewtest.h"

#include "core/datasetfixture.h"
#include "core/errors.h"
#include "core/indeling.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/taal.h"
#include "datawindow/gui/ontwerpindelingsform.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/splitsenform.h"
#include "datawindow/gui/weergaven.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "datawindow/kiezers/gui/veelvarform.h"
#include "datawindow/splitsing.h"
#include "descriptive/gui/histogramform.h"
#include "output/gui/printbmpform.h"
#include "shell/startglobals.h"
#include "stattests/gui/tweevar.h"

using namespace pm;

namespace {

using namespace weergavetest;

// Selects by the exact item text. The old selection is cleared first, so a list that allows
// several choices does not keep an earlier one; a text that is not in the list leaves nothing
// selected.
void kieslijst(QListWidget* lijst, const QString& naam)
{
    lijst->clearSelection();
    for (int i = 0; i < lijst->count(); ++i)
        if (lijst->item(i)->text() == naam) lijst->item(i)->setSelected(true);
}

// Copies the leading n counts for comparison with a literal vector. The end is clipped to Count(),
// so a column that is too short gives a shorter vector and a failed comparison instead of a read
// past its end. In these tests Count() is one more than the number of classes, which is why
// callers pass the class count as n.
std::vector<std::int32_t> eerste(const tfrekcolumn& k, int n)
{
    return {k.aantallen.begin(), k.aantallen.begin() + std::min(n, k.Count())};
}

// The tests share huidigesetup: a test fills it, divides it if wanted, and then either builds the
// view directly with toon() or goes through the data window with open() and kies(). The data must
// be in place before a window or view is made, because both helpers read it at that moment.
class Histogram : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // Each test starts with these three switches on, so that its expectations do not depend on
        // what the settings held before.
        for (int s : {sw::selbol_hist_normaal, sw::selbol_hist_cumulatief, sw::selbol_hist_normaliteit})
            instelling->zetschakelaar(s, true);
    }

    // Eight pupils: length (classes of 10 from 150), weight (classes never designed), sex.
    tsetup& pupillen()
    {
        // Replaces the global data set, so references to variables or persons of a former one are
        // void after this call.
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        test::voegvariabeletoe(s, "length", soortNumber, 0);
        test::voegvariabeletoe(s, "weight", soortNumber, 1);
        test::voegvariabeletoe(s, "sex", soortLabel, 0);
        // Count, start and width: the classes begin at 150, 160 and 170.
        s.variabelen()[0].indeling().vast = {3, 150, 10};
        // The sexes alternate, so there are four of each. Lengths 152, 155, 158 fall in the first
        // class, 163, 167, 161 in the second and 171, 175 in the third: 3, 3, 2 undivided, made up
        // of 2, 1, 1 for sex 1 and 1, 2, 1 for sex 2.
        const struct {
            long double lengte, gewicht;
            std::int32_t sekse;
        } rijen[] = {{152, 41.5, 1}, {155, 44, 2}, {163, 50.2, 1}, {167, 55, 2},
                     {171, 60.1, 1}, {175, 62, 2}, {158, 47, 1}, {161, 49.5, 2}};
        for (const auto& r : rijen) {
            tpersoon& p = s.nieuwpersoon();
            test::zetreeel(s, s.variabelen()[0], p, r.lengte);
            test::zetreeel(s, s.variabelen()[1], p, r.gewicht);
            test::zetgeheel(s, s.variabelen()[2], p, r.sekse);
        }
        // Reset last, after the cells are written, so that the set starts as unchanged whatever
        // building it did to this field.
        s.gewijzigd = 0;
        return s;
    }
    // The index that zoeknaam returns is used unchecked, so the name must exist in the current
    // data set.
    tvariabele& var(const char* naam) { return huidigesetup->variabelen()[huidigesetup->variabelen().zoeknaam(naam)]; }
    // Divides the current data set by one or two variables; without a second name the second
    // division is null. Call it before toon(), which derives the group mode from gesplitst. Inside
    // this method the parameter hides the free function of the same name.
    void verdeel(const char* eerste, const char* tweede = nullptr)
    {
        tsetup& s = *huidigesetup;
        zetsplitsing(s, nieuwesplitsing(s, var(eerste)), tweede ? nieuwesplitsing(s, var(tweede)) : nullptr);
    }

    // Must come before kies(), which looks up its menu actions in this window. The window is kept
    // in the fixture, so a test that replaces the data set has to drop it first.
    Tppnform& open()
    {
        venster = std::make_unique<Tppnform>();
        venster->resize(900, 420);
        venster->prepareform();
        venster->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        return *venster;
    }
    // The trigger returns after the modal dialogs it opened have closed, so their answers have to
    // be queued in modalen beforehand. A failed ASSERT here leaves this helper but not the calling
    // test.
    void kies(const char* item)
    {
        QAction* a = venster->actie(QString::fromLatin1(item));
        ASSERT_NE(a, nullptr) << item;
        a->trigger();
        QApplication::processEvents();
    }

    // A view made as the data window makes it, shown without a modal loop.
    std::unique_ptr<Tshowhistform> toon(const char* naam, bool staven = true)
    {
        auto v = std::make_unique<Tshowhistform>();
        tvariabele& x = var(naam);
        v->staven = staven;
        // The view works on its own copy of the class definition, so changing classes in the view
        // does not touch the variable. The owner is then set explicitly, because the copy must
        // still point to the variable it describes.
        v->indeling = tindeling::createcopy(x.indeling());
        v->indeling->eigenaar = &x;
        // Mode 1 is the starting layout for a divided data set, mode 0 the single chart.
        v->groepmodus = huidigesetup->gesplitst ? 1 : 0;
        // The counts are made before the controls are prepared and before the first paint, so that
        // both find a filled freklijst.
        v->maakuitvoer();
        v->prepareform();
        v->resize(760, 520);
        v->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(v.get()));
        return v;
    }

    // Holds the answers to modal dialogs in the order they were queued. klaar() tells whether they
    // were used up, and onverwacht lists dialogs that came without an answer.
    Modalen modalen;
    test::ScriptedDialogs dialogs;
};

// Two divisions of 2 and 3 classes over a Multiple-response variable.
TEST_F(Histogram, EachGroupHasItsColumnAndTheTotalIsTheirSum)
{
    huidigesetup = std::make_unique<tsetup>();
    tsetup& s = *huidigesetup;
    test::voegvariabeletoe(s, "group", soortLabel, 0);
    // Three classes of width 1 from 10, so ages 10, 11 and 12 each get a class of their own.
    test::voegvariabeletoe(s, "age", soortInteger, 0).indeling().vast = {3, 10, 1};
    tvariabele& sport = test::voegvariabeletoe(s, "sport", soortMultiple, 0);
    sport.indeling().opties.voegtoe('a', "basket");
    sport.indeling().opties.voegtoe('b', "chess");
    sport.indeling().opties.voegtoe('c', "swim");
    // Turns a string of option letters into a set by the position of each letter in codealfabet.
    // An empty string gives an empty set, which stands for a pupil who chose nothing.
    auto leden = [](const char* codes) {
        tset t;
        for (const char* c = codes; *c; ++c) t.voegtoe(static_cast<int>(codealfabet.indexOf(QChar(*c))));
        return t;
    };
    const struct {
        std::int32_t groep, leeftijd;
        const char* sporten;
    } rijen[] = {{1, 10, "ab"}, {1, 11, "a"}, {2, 10, "bc"}, {2, 12, "abc"}, {1, 10, "c"}, {2, 12, ""}};
    for (const auto& r : rijen) {
        tpersoon& p = s.nieuwpersoon();
        test::zetgeheel(s, s.variabelen()[0], p, r.groep);
        test::zetgeheel(s, s.variabelen()[1], p, r.leeftijd);
        test::zetset(s, s.variabelen()[2], p, leden(r.sporten));
    }
    // Two groups times three age classes give six columns. The first variable changes slowest:
    // columns 0 to 2 are group 1 at ages 10, 11, 12 and columns 3 to 5 are group 2.
    verdeel("group", "age");
    auto v = toon("sport");
    ASSERT_EQ(v->freklijst.Count(), 6);
    const std::vector<std::vector<std::int32_t>> verwacht = {
        {1, 1, 1}, {1, 0, 0}, {0, 0, 0}, // Yes: 10, 11, 12
        {0, 1, 1}, {0, 0, 0}, {1, 1, 1}, // No: 10, 11, 12; "abc" counts once for each member
    };
    for (int g = 0; g < 6; ++g) {
        SCOPED_TRACE(g);
        // Three options plus one extra place at the end.
        EXPECT_EQ(v->freklijst[g].Count(), 4);
        EXPECT_EQ(eerste(v->freklijst[g], 3), verwacht[static_cast<std::size_t>(g)]);
    }
    // Group 1 at age 10 holds two pupils, "ab" and "c", yet the running count ends at 1 + 1 + 1 =
    // 3, because answers are counted and not persons.
    EXPECT_EQ(v->freklijst[0].cumulatief[2], 3);
    ASSERT_TRUE(v->totaalkolom);
    EXPECT_EQ(eerste(*v->totaalkolom, 3), (std::vector<std::int32_t>{3, 3, 3}));
    // Nine answers from six pupils: 2 + 1 + 2 + 3 + 1 + 0.
    EXPECT_EQ(v->totaalkolom->cumulatief[2], 9);
    // Undivided: one column, no total.
    zetsplitsing(s, nullptr, nullptr);
    // The same view is counted again after the division is gone, which shows that maakuitvoer
    // rebuilds the list and drops the old total instead of adding to them.
    v->maakuitvoer();
    EXPECT_EQ(v->freklijst.Count(), 1);
    EXPECT_FALSE(v->totaalkolom);
    EXPECT_EQ(eerste(v->freklijst[0], 3), (std::vector<std::int32_t>{3, 3, 3}));
    // Mean and median stay for a Multiple-response variable; Classes and the normal curve do not.
    v->prepareform();
    EXPECT_TRUE(v->CheckBox1->isVisibleTo(v.get()));
    EXPECT_FALSE(v->Button2->isEnabled());
    EXPECT_FALSE(v->Checknormaal->isEnabled());
}

// A Label variable with n labels, one valid value.
tvariabele& labels(tsetup& s, const char* naam, int n)
{
    // A new Label variable already has labels 1 and 2, so the loop adds from 3 on. With n = 2
    // nothing is added.
    tvariabele& v = test::voegvariabeletoe(s, naam, soortLabel, 0);
    for (int i = 3; i <= n; ++i) v.indeling().labels.voegtoe(i, QStringLiteral("L%1").arg(i));
    return v;
}

// Checks both sides of the limit. A column needs one place more than there are labels: 1000 labels
// take 1001 places, the most the message allows, and 1001 labels would take 1002.
TEST_F(Histogram, AThousandLabelsOpenTheViewAndOneMoreGivesTheMessage)
{
    for (const int n : {1000, 1001}) {
        SCOPED_TRACE(n);
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        labels(s, "answer", n);
        test::zetgeheel(s, s.variabelen()[0], s.nieuwpersoon(), 1);
        open();
        bool geopend = false;
        // An answer is queued just for the count that opens the view. With 1001 labels an unused
        // answer would make klaar() fail, and a view that did open would turn up in onverwacht. No
        // chooser is expected in either case, the data set having a single variable.
        if (n == 1000) {
            modalen.dan([&](QWidget& w) {
                auto& v = als<Tshowhistform>(w);
                geopend = true;
                EXPECT_EQ(v.freklijst[0].Count(), 1001);
                v.okbtn->click();
            });
        }
        // Taken just before the menu item, so that the difference counts the messages of this step
        // alone.
        const std::size_t voor = dialogs.shown().size();
        kies("Staafdiagram1");
        EXPECT_TRUE(modalen.klaar());
        EXPECT_TRUE(modalen.onverwacht.isEmpty()) << modalen.onverwacht.join(',').toStdString();
        EXPECT_EQ(geopend, n == 1000);
        EXPECT_EQ(dialogs.shown().size(), voor + (n == 1000 ? 0 : 1));
        if (n == 1001) {
            EXPECT_EQ(dialogs.lastText(), QStringLiteral("A frequency table holds 1 to 1001 classes"));
        }
        // The data window was prepared on this data set, so it has to go before the next round
        // replaces huidigesetup.
        venster.reset();
    }
}

// The view must not be left half changed: when counting the new variable is refused, the old
// definition, its owner and the old counts have to be in place still.
TEST_F(Histogram, AVariableWithTooManyLabelsChosenInsideTheViewLeavesItAsItWas)
{
    huidigesetup = std::make_unique<tsetup>();
    tsetup& s = *huidigesetup;
    labels(s, "small", 2);
    labels(s, "big", 1001);
    tpersoon& p = s.nieuwpersoon();
    test::zetgeheel(s, s.variabelen()[0], p, 2);
    test::zetgeheel(s, s.variabelen()[1], p, 1);
    auto v = toon("small");
    // The address is compared afterwards, which is stricter than comparing contents: the
    // definition has to be the same object, not an equal copy.
    const tindeling* voor = v->indeling.get();
    modalen.dan([](QWidget& w) {
        auto& k = als<Teenvarform>(w);
        kieslijst(k.ListBox1, "big");
        k.OKBtn->click();
    });
    const std::size_t meldingen = dialogs.shown().size();
    v->Button1->click();
    EXPECT_TRUE(modalen.klaar());
    EXPECT_EQ(dialogs.shown().size(), meldingen + 1);
    EXPECT_EQ(v->indeling.get(), voor);
    EXPECT_EQ(v->indeling->eigenaar, &var("small"));
    ASSERT_EQ(v->freklijst.Count(), 1);
    EXPECT_EQ(v->freklijst[0].Count(), 3);
    // The one pupil has value 2 for this variable, so the count stands at index 1.
    EXPECT_EQ(v->freklijst[0].aantallen[1], 1);
    v->PaintBox1->repaint(); // still draws
}

// Goes through the data window twice, first for the polygon and then for the bar chart. Each time
// the first queued answer is for the variable chooser and the second for the view that follows it.
TEST_F(Histogram, TheViewOpensThroughTheMenuAndEveryOptionAnswers)
{
    pupillen();
    open();
    std::vector<QString> meldingen;
    modalen.dan([](QWidget& w) {
        auto& k = als<Teenvarform>(w);
        EXPECT_EQ(k.windowTitle(), QStringLiteral("Frequency polygon"));
        kieslijst(k.ListBox1, "length");
        k.OKBtn->click();
    });
    modalen.dan([&](QWidget& w) {
        auto& v = als<Tshowhistform>(w);
        EXPECT_FALSE(v.staven);
        EXPECT_EQ(v.helpcontext, 1015);
        // The code by which a host tells the kinds of view apart: 2 for the polygon, 1 for bars.
        EXPECT_EQ(v.dokcode(), 2);
        EXPECT_EQ(v.groepmodus, 0);
        EXPECT_EQ(v.Histogram1->title(), QStringLiteral("Frequency polygon"));
        EXPECT_TRUE(v.windowTitle().startsWith(QStringLiteral("Frequency polygon | "))) << v.windowTitle().toStdString();
        EXPECT_FALSE(v.Cumulatief1->isVisible()) << "no cumulative item for a polygon";
        ASSERT_EQ(v.kengetallen.Count(), 1);
        // length 152 .. 175 in 150, 160, 170: 3, 3, 2.
        EXPECT_EQ(eerste(v.freklijst[0], 3), (std::vector<std::int32_t>{3, 3, 2}));
        v.okbtn->click();
    });
    kies("Lijndiagram1");
    EXPECT_TRUE(modalen.klaar());

    modalen.dan([](QWidget& w) {
        auto& k = als<Teenvarform>(w);
        kieslijst(k.ListBox1, "length");
        k.OKBtn->click();
    });
    modalen.dan([&](QWidget& w) {
        auto& v = als<Tshowhistform>(w);
        EXPECT_TRUE(v.staven);
        EXPECT_EQ(v.helpcontext, 1550);
        EXPECT_EQ(v.Histogram1->title(), QStringLiteral("Bar chart"));
        EXPECT_TRUE(v.BitBtn1->isEnabled());
        // Percentages and cumulative counts each switch off the data plot button, so the first has
        // to be undone before the second is tried; otherwise the disabled button would prove
        // nothing about the second.
        v.Checkprocent->click();
        EXPECT_FALSE(v.BitBtn1->isEnabled()) << "no data plot of percentages";
        v.Checkprocent->click();
        // The check box and the menu item mirror each other. This drives it from both ends: the
        // click must tick the item, and triggering the item must clear the box. The normal curve
        // is tested the same way below.
        v.Checkcumul->click();
        EXPECT_TRUE(v.Cumulatief1->isChecked());
        EXPECT_FALSE(v.BitBtn1->isEnabled());
        v.Cumulatief1->trigger();
        EXPECT_FALSE(v.Checkcumul->isChecked());
        EXPECT_FALSE(v.Cumulatief1->isChecked());
        EXPECT_TRUE(v.BitBtn1->isEnabled());
        v.Normaleverdeling1->trigger();
        EXPECT_TRUE(v.Checknormaal->isChecked());
        EXPECT_TRUE(v.Normaleverdeling1->isChecked());
        v.Checknormaal->click();
        EXPECT_FALSE(v.Normaleverdeling1->isChecked());
        v.CheckBox1->click();
        v.CheckBox2->click();
        EXPECT_TRUE(v.CheckBox1->isChecked());
        EXPECT_TRUE(v.CheckBox2->isChecked());
        v.Buttonszichtbaar1->trigger();
        EXPECT_FALSE(v.Panel1->isVisible());
        v.Buttonszichtbaar1->trigger();
        EXPECT_TRUE(v.Panel1->isVisible());
        v.Button3->click();
        v.Normaalwaarschijnlijkheidspapier1->trigger();
        EXPECT_TRUE(v.normaalform);
        QImage getoond;
        // Catches the picture instead of showing the print form. The setter returns the previous
        // handler, which is put back right after the click so that later output is not caught
        // here.
        const tuitvoerbeeldtoner toner = zetuitvoerbeeldtoner([&getoond](Tprintbmpform& f) { getoond = f.beeldbron; });
        v.BitBtn4->click();
        zetuitvoerbeeldtoner(toner);
        EXPECT_FALSE(getoond.isNull());
        v.BitBtn2->click(); // no Word document in this run
        v.grab().save(test::renderFolder("descriptive") + "/histogram-venster.png");
        EXPECT_EQ(v.beeld.size(), v.PaintBox1->size()) << "the paint sizes the picture to the paint box";
        // Postponed until this answer has returned, because the title question starts a new step
        // that is answered by the responder installed below. The reference to the view stays
        // valid, since the view is closed only at the end of that step.
        later([&v] { v.Titel1->trigger(); });
    });
    // Installed before the menu item is triggered, since the question comes up while that call is
    // still running.
    const tinvoerresponder vorige = zetinvoerresponder([&](const QString& caption, const QString& vraag, QString& t) {
        EXPECT_EQ(caption, QStringLiteral("Title for the bar chart"));
        EXPECT_EQ(vraag, QStringLiteral("Title"));
        t = QStringLiteral("Lengths");
        // The view can take over the text only after this responder has returned, so checking the
        // title and closing the view are postponed. Closing it is what lets the call to kies()
        // end.
        later([] {
            if (auto* v = qobject_cast<Tshowhistform*>(QApplication::activeModalWidget())) {
                EXPECT_EQ(v->titel, QStringLiteral("Lengths"));
                v->Sluiten1->trigger();
            }
        });
        return true;
    });
    const std::size_t voor = dialogs.shown().size();
    kies("Staafdiagram1");
    zetinvoerresponder(vorige);
    EXPECT_TRUE(modalen.klaar());
    EXPECT_TRUE(modalen.onverwacht.isEmpty()) << modalen.onverwacht.join(',').toStdString();
    EXPECT_EQ(dialogs.shown().size(), voor) << "no messages from the outputs";
}

// Takes a view from undivided to divided and back through its own dialog, and checks that counts,
// group mode and visible controls move together.
TEST_F(Histogram, DivideInsideTheViewSwitchesToSmallChartsAndTheLayoutButtonsFollow)
{
    pupillen();
    auto v = toon("length");
    // isVisibleTo asks whether the control itself is hidden, apart from the state of the view's
    // window.
    for (QToolButton* s : v->SpeedButton) EXPECT_FALSE(s->isVisibleTo(v.get()));
    EXPECT_TRUE(v->Checknormaal->isVisibleTo(v.get()));
    modalen.dan([](QWidget& w) {
        auto& f = als<Tsplitsenform>(w);
        f.ComboBox1->setCurrentIndex(f.ComboBox1->findText(QStringLiteral("sex")));
        f.OKBtn->click();
    });
    v->Button5->click();
    EXPECT_TRUE(modalen.klaar());
    EXPECT_EQ(v->groepmodus, 1);
    EXPECT_EQ(v->freklijst.Count(), 2);
    ASSERT_TRUE(v->totaalkolom);
    EXPECT_EQ(eerste(*v->totaalkolom, 3), (std::vector<std::int32_t>{3, 3, 2}));
    EXPECT_FALSE(v->Checknormaal->isVisibleTo(v.get()));
    // Of the six layout buttons the first three belong to bars and the last three to the polygon.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(v->SpeedButton[static_cast<std::size_t>(i)]->isVisibleTo(v.get()), i < 3) << i;
    EXPECT_TRUE(v->SpeedButton[2]->isChecked());
    // Button 0 gives mode 2, button 1 mode 3 and button 2 mode 1. The mean check box is offered in
    // mode 1 alone, and the data plot in mode 2 alone. Mode 1 comes last because it is the mode at
    // the start, so clicking it first would show no change.
    const struct {
        int knop, modus;
        bool gemiddelde;
    } kliks[] = {{0, 2, false}, {1, 3, false}, {2, 1, true}};
    for (const auto& k : kliks) {
        v->SpeedButton[static_cast<std::size_t>(k.knop)]->click();
        EXPECT_EQ(v->groepmodus, k.modus);
        EXPECT_TRUE(v->SpeedButton[static_cast<std::size_t>(k.knop)]->isChecked());
        EXPECT_EQ(v->CheckBox1->isVisibleTo(v.get()), k.gemiddelde);
        EXPECT_EQ(v->BitBtn1->isEnabled(), k.modus == 2);
    }
    // Undividing goes back to one chart.
    modalen.dan([](QWidget& w) {
        auto& f = als<Tsplitsenform>(w);
        f.Button6->click();
        f.OKBtn->click();
    });
    // The menu item opens the same dialog as Button5, so both ways in are covered.
    v->Splitsen1->trigger();
    EXPECT_EQ(v->groepmodus, 0);
    EXPECT_EQ(v->freklijst.Count(), 1);
    EXPECT_FALSE(v->totaalkolom);
}

// A caller showing a data set of its own hands over the ground, the group mode, its caption and
// what the view must not offer; the view keeps them also when it redraws.
TEST_F(Histogram, AHandOverKeepsItsGroundGroupModeCaptionAndHiddenParts)
{
    pupillen();
    verdeel("sex");
    const QColor grond(255, 255, 204);
    // Builds a new hand-over for each call, because it carries its own copy of the class
    // definition and the second start must not depend on what the first did with its one.
    const auto overdracht = [&] {
        toverdracht o;
        o.rij = zoekweergave(QStringLiteral("Staafdiagram1Click"));
        tvariabele& x = var("length");
        o.variabelen = {&x};
        o.indelingen.push_back(tindeling::createcopy(x.indeling()));
        o.indelingen.back()->eigenaar = &x;
        o.gesplitst = true;
        o.staaf = true;
        // Differs on purpose from the mode 1 that a divided data set would otherwise get, so the
        // test can tell a kept mode from a derived one.
        o.groepmodus = 0;
        o.achtergrond = grond;
        o.eigencaption = false;
        o.venstercaption = QStringLiteral("Bar chart 8 experiments");
        o.verbergen = {QStringLiteral("Histogram1"), QStringLiteral("Button5")};
        return o;
    };
    modalen.dan([&](QWidget& w) {
        auto& v = als<Tshowhistform>(w);
        QApplication::processEvents();
        EXPECT_EQ(v.windowTitle(), "Bar chart 8 experiments");
        EXPECT_FALSE(v.Histogram1->menuAction()->isVisible());
        EXPECT_FALSE(v.Button5->isVisibleTo(&v));
        EXPECT_TRUE(v.Button2->isVisibleTo(&v));
        EXPECT_EQ(v.groepmodus, 0) << "one chart although the data set is divided";
        for (QToolButton* s : v.SpeedButton) EXPECT_FALSE(s->isChecked());
        // A pixel near the corner lies outside the chart and shows the bare ground.
        EXPECT_EQ(v.PaintBox1->grab().toImage().pixelColor(2, 2), grond);
        // Switching to percentages forces a redraw, the moment at which the caption or ground
        // could fall back to the view's own.
        v.Checkprocent->click();
        QApplication::processEvents();
        EXPECT_EQ(v.windowTitle(), "Bar chart 8 experiments") << "a redraw keeps the handed-over caption";
        EXPECT_EQ(v.PaintBox1->grab().toImage().pixelColor(2, 2), grond);
        v.okbtn->click();
    });
    toverdracht o = overdracht();
    starthistogram(o);
    EXPECT_TRUE(modalen.klaar());

    // A part the view has not is refused before anything shows.
    toverdracht fout = overdracht();
    fout.verbergen = {QStringLiteral("Button99")};
    // No answer is queued for this start, so a view that opened before the exception would be
    // listed in onverwacht.
    EXPECT_THROW(starthistogram(fout), std::invalid_argument);
    EXPECT_TRUE(modalen.onverwacht.isEmpty());
}

// The polygon uses buttons 3 to 5 for the same modes that bars reach with 0 to 2, but in another
// order: 3 gives mode 1, 5 gives mode 2 and 4 gives mode 3.
TEST_F(Histogram, ThePolygonOffersItsOwnLayoutButtons)
{
    pupillen();
    verdeel("sex");
    auto v = toon("length", false);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(v->SpeedButton[static_cast<std::size_t>(i)]->isVisibleTo(v.get()), i >= 3) << i;
    EXPECT_TRUE(v->SpeedButton[3]->isChecked());
    v->SpeedButton[5]->click();
    EXPECT_EQ(v->groepmodus, 2);
    v->SpeedButton[4]->click();
    EXPECT_EQ(v->groepmodus, 3);
}

// Runs once with the check box off and once with it on. The view's own definition changes both
// times; the variable's definition follows only when the box is ticked.
TEST_F(Histogram, ClassesReplaceTheViewsDefinitionAndTakeAlongAlsoTheVariables)
{
    pupillen();
    for (const bool meenemen : {false, true}) {
        SCOPED_TRACE(meenemen);
        // Set again in each round, so that the expected 3 or 5 does not depend on the round
        // before.
        var("length").indeling().vast = {3, 150, 10};
        auto v = toon("length");
        modalen.dan([&](QWidget& w) {
            auto& f = als<Tontwerpindelingsform>(w);
            f.LMDSpinEdit1->setValue(5);
            f.CheckBox1->setChecked(meenemen);
            f.OKBtn->click();
        });
        v->Button2->click();
        EXPECT_TRUE(modalen.klaar());
        EXPECT_EQ(v->indeling->vast.aantal, 5);
        EXPECT_EQ(v->indeling->eigenaar, &var("length"));
        EXPECT_EQ(v->freklijst[0].Count(), 6);
        EXPECT_EQ(var("length").indeling().vast.aantal, meenemen ? 5 : 3);
        // Opens the dialog a second time, now from the menu, to check that leaving it with Cancel
        // keeps the 5 classes just set.
        modalen.dan([](QWidget& w) { als<Tontwerpindelingsform>(w).CancelBtn->click(); });
        v->Indeling1->trigger();
        EXPECT_EQ(v->indeling->vast.aantal, 5) << "Cancel changes nothing";
    }
}

// The weight variable has no designed classes, so the view has to work out a class count itself;
// then a Label variable shows which controls drop out.
TEST_F(Histogram, VariableAppliesTheDefaultClassCountToClassesWithoutAStart)
{
    pupillen();
    auto v = toon("length");
    modalen.dan([](QWidget& w) {
        auto& k = als<Teenvarform>(w);
        EXPECT_EQ(k.windowTitle(), QStringLiteral("Bar chart"));
        kieslijst(k.ListBox1, "weight");
        k.OKBtn->click();
    });
    v->Variabele1->trigger();
    EXPECT_TRUE(modalen.klaar());
    ASSERT_EQ(v->indeling->eigenaar, &var("weight"));
    EXPECT_EQ(v->indeling->vast.aantal, 2) << "8 valid values: 8 div 3";
    // The derived classes belong to the view's copy and not to the variable's own definition.
    EXPECT_NE(v->indeling.get(), &var("weight").indeling());
    EXPECT_EQ(v->freklijst[0].Count(), static_cast<int>(v->indeling->titels.size()) + 1);
    // The Label variable: no classes to design, no normal curve, no mean.
    modalen.dan([](QWidget& w) {
        auto& k = als<Teenvarform>(w);
        kieslijst(k.ListBox1, "sex");
        k.OKBtn->click();
    });
    QTest::qWait(20); // the helper sees the chooser close before it opens again
    v->Button1->click();
    EXPECT_TRUE(modalen.klaar());
    EXPECT_FALSE(v->Button2->isEnabled());
    EXPECT_FALSE(v->CheckBox1->isVisibleTo(v.get()));
    EXPECT_FALSE(v->Checknormaal->isEnabled());
    EXPECT_FALSE(v->Button3->isEnabled());
    EXPECT_EQ(eerste(v->freklijst[0], 2), (std::vector<std::int32_t>{4, 4}));
}

// A host that records the codes it is given. The view is handed just the panel, a child of this
// widget, so a code arriving here shows that the view found its host from the panel.
class Houder : public QWidget, public tweergavehouder {
public:
    Houder() { paneel = new QWidget(this); }
    void maaknil(int code) override { codes.push_back(code); }
    QWidget* paneel;
    std::vector<int> codes;
};

TEST_F(Histogram, ADockedViewTellsItsHostItsKindAndReleasesTheNormalPlot)
{
    pupillen();
    Houder houder;
    for (const bool staven : {true, false}) {
        auto v = toon("length", staven);
        v->dokhouder = houder.paneel;
        // A plain widget takes the place of the normal plot. It has no parent, so nothing but the
        // view can delete it, and the QPointer turns null when that happens.
        QPointer<QWidget> plot = new QWidget;
        v->normaalform = plot;
        v->close();
        // Deferred deletions wait for an event loop, which does not run here, so they are carried
        // out by hand before the pointers are checked.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(plot.isNull());
        EXPECT_TRUE(v->normaalform.isNull());
    }
    // One code for each closed view, in order: 1 for the bars, 2 for the polygon. Destroying the
    // view at the end of its round must not report a second time.
    EXPECT_EQ(houder.codes, (std::vector<int>{1, 2}));
}

} // namespace
