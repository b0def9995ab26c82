// The views and analyses menu of the data window: each row run through the real menu item, with
// a hand-over entry of the test's own in place of the view it opens.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/datasetfixture.h"
#include "core/bestandsdialogen.h"
#include "core/errors.h"
#include "datawindow/gui/drawgrid.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/weergaven.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "datawindow/kiezers/gui/veelvarform.h"
#include "output/gui/editorform.h"
#include "output/gui/paneel.h"
#include "core/datasetwissel.h"
#include "shell/startglobals.h"
#include "stattests/gui/multivar.h"
#include "stattests/gui/tweevar.h"

using namespace pm;

namespace {

// What an entry was handed, and how the data window stood at that moment.
struct Gezien {
    // Counts calls until a test resets gezien. The entry set by kijk adds to it and overwrites the
    // other fields on each call, so those describe the latest hand-over alone.
    int keer = 0;
    QStringList variabelen;
    QString enkel;
    QString venstercaption;
    // Runs parallel to eigenaars: position i in both belongs to the same class definition of the
    // hand-over.
    std::vector<int> klassen;
    std::vector<QString> eigenaars;
    bool staaf = false;
    std::int32_t helpcontext = 0;
    QString knopcaption;
    bool gesplitst = false;
    bool eenvariabele = false;
    std::int32_t soort = 0;
    QStringList bronlijst;
    bool bulkcheckbox5 = false, radiogroup1 = false, panel2 = false;
    bool panel5 = false, checkbox4 = false, checkbox4uit = false, checkbox5 = false, checkbox5aan = false;
    // Not part of the hand-over: read from the open window while the entry runs, which is how a
    // test can tell that the lesson pane was hidden during the view itself.
    bool paneelzichtbaar = false;
};

// A test builds the data set with set, shows the window with open, installs a recording entry with
// kijk and triggers the item with kies. Afterwards gezien holds what the entry received, modaal
// the object name of a dialog that opened, and dialogs the messages shown. The data set comes
// before the window, and a window is closed before set replaces the data set under it.
class Weergaven : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        // Turns on each switch that exists, so no menu item is limited by a default. The numbers
        // have gaps, and a gap throws RangeError, which is swallowed. A test that needs a switch
        // off turns it off itself, as the scatter plot test does with 111 and 113.
        for (int nr = 0; nr < 400; ++nr) {
            try {
                instelling->zetschakelaar(nr, true);
            } catch (const RangeError&) {
                // no switch of that number
            }
        }
        // The three choosers are reached through globals and exist before the window does. The
        // tests use them directly, for example to fill the remembered variables of tweevarform
        // before the menu item runs.
        maakeenvarform(nullptr);
        maakveelvarform(nullptr);
        maaktweevarform(nullptr);
    }
    void TearDown() override
    {
        // The entries are registered outside the fixture and the lambda of kijk captures this.
        // Left in place, an entry would write into a fixture object that no longer exists once the
        // next test runs, so each row gets an empty function back.
        for (const tweergave& w : weergaven()) zetweergavestart(QString::fromLatin1(w.handler), {});
        venster.reset();
        delete eenvarform.data();
        delete veelvarform.data();
        delete tweevarform.data();
        // A global that the scatter plot test leaves false; without this line the outcome of a
        // later test would depend on the order in which tests run.
        metbanden = true;
        test::StartTest::TearDown();
    }
    Tppnform& open()
    {
        // The new window is constructed before the assignment destroys the old one. Tests that
        // open more than once therefore call venster.reset() first, so that two windows never
        // stand side by side.
        venster = std::make_unique<Tppnform>();
        venster->prepareform();
        venster->show();
        venster->setWindowState(Qt::WindowNoState);
        // EXPECT and not ASSERT, since a fatal assertion needs a function that returns void.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        return *venster;
    }
    // Installs an entry that records the hand-over and returns resultaat.
    void kijk(const char* handler, int resultaat = mrNone)
    {
        // The entry is stored under the handler name, not under the menu item or the window. It
        // stays until kijk replaces it or TearDown clears it, so one call can serve several items
        // that share a handler, and a window opened later.
        zetweergavestart(QString::fromLatin1(handler), [this, resultaat](toverdracht& o) {
            Gezien& g = gezien;
            ++g.keer;
            g.variabelen.clear();
            // An empty slot is written as a word instead of being skipped, so the list keeps its
            // length and a missing variable shows up in the comparison.
            for (const tvariabele* v : o.variabelen) g.variabelen << (v ? v->naam : QStringLiteral("<none>"));
            g.enkel = o.enkelvariabele ? o.enkelvariabele->naam : QString();
            g.venstercaption = o.venstercaption;
            g.klassen.clear();
            g.eigenaars.clear();
            for (const auto& i : o.indelingen) {
                // Counts and names are copied out here because the tests read them after the view
                // has returned, when the definitions of the hand-over need not exist any more.
                g.klassen.push_back(i->vast.aantal);
                g.eigenaars.push_back(i->eigenaar ? i->eigenaar->naam : QString());
            }
            g.staaf = o.staaf;
            g.helpcontext = o.helpcontext;
            g.knopcaption = o.knopcaption;
            g.gesplitst = o.gesplitst;
            g.eenvariabele = o.eenvariabele;
            g.soort = o.soort;
            g.bronlijst = o.bronlijst.namen;
            g.bulkcheckbox5 = o.bulkcheckbox5zichtbaar;
            g.radiogroup1 = o.radiogroup1zichtbaar;
            g.panel2 = o.panel2zichtbaar;
            g.panel5 = o.panel5zichtbaar;
            g.checkbox4 = o.checkbox4zichtbaar;
            g.checkbox4uit = o.checkbox4uit;
            g.checkbox5 = o.checkbox5zichtbaar;
            g.checkbox5aan = o.checkbox5aan;
            g.paneelzichtbaar = paneelzichtbaar();
            // This becomes the outcome of the view as the menu handler sees it. The default mrNone
            // asks for nothing further; the frequency table test passes mrAnderedataset to make
            // the window close.
            return resultaat;
        });
    }
    // Runs the menu item; a modal dialog that opens meanwhile is handed to opdialoog (which must
    // close it), or is noted and cancelled.
    void kies(const char* item, std::function<void(QDialog&)> opdialoog = {})
    {
        modaal.clear();
        // The timer has to be armed before the item is triggered: a modal dialog runs its own
        // event loop inside trigger, which does not return until the dialog closes. The zero timer
        // fires in that loop, finds the dialog and answers it. If no dialog opens, it fires in
        // processEvents below, finds no modal widget and leaves modaal empty.
        QTimer::singleShot(0, [this, opdialoog] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            modaal = d->objectName();
            if (opdialoog) opdialoog(*d);
            // Catches a callback that left the dialog open, and the case without a callback. A
            // dialog still open here would keep trigger from returning and hang the test.
            if (d->isVisible()) d->reject();
        });
        QAction* a = venster->actie(QString::fromLatin1(item));
        // A failure leaves kies only; the calling test goes on with its next line.
        ASSERT_NE(a, nullptr) << item;
        a->trigger();
        // Lets a timer that has not fired yet run out now. Otherwise it would fire during a
        // following kies and give that dialog the answer meant for this one.
        QApplication::processEvents();
    }
    bool paneelzichtbaar() const
    {
        // False both when the window has no editor form and when it has a hidden one. Tests about
        // the pane therefore assert that it is visible before they start.
        const auto* p = venster->findChild<Teditorform*>();
        return p && p->isVisible();
    }
    // A column may be shorter than the others: the cases beyond its end get a missing value. For
    // kinds other than Number, Integer and Label, set makes the variable but stores no values, so
    // text and multiple response columns are given as {}.
    struct Kolom {
        const char* naam;
        std::int16_t soort;
        std::vector<long double> waarden; // ontbrekendreeel for a missing value
        std::int16_t decimalen = 0;
    };
    // A data set of these columns, all variables made before the cases.
    tsetup& set(std::vector<Kolom> kolommen)
    {
        // Destroys the previous data set, so a reference obtained from an earlier call must not be
        // used after this one.
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        // The longest column decides the number of cases. Columns of 6, 2 and 1 values give 6
        // cases, with 4 and 5 missing values in the shorter two.
        std::size_t n = 0;
        for (const Kolom& k : kolommen) {
            test::voegvariabeletoe(s, QString::fromLatin1(k.naam), k.soort, k.decimalen);
            n = std::max(n, k.waarden.size());
        }
        for (std::size_t i = 0; i < n; ++i) {
            tpersoon& p = s.nieuwpersoon();
            for (int c = 0; c < static_cast<int>(kolommen.size()); ++c) {
                const Kolom& k = kolommen[static_cast<std::size_t>(c)];
                tvariabele& v = s.variabelen()[c];
                const long double x = i < k.waarden.size() ? k.waarden[i] : ontbrekendreeel;
                if (k.soort == soortNumber) test::zetreeel(s, v, p, x);
                else if (k.soort == soortInteger || k.soort == soortLabel)
                    test::zetgeheel(s, v, p, x == ontbrekendreeel ? ontbrekendint : static_cast<std::int32_t>(x));
            }
        }
        // Building the data set must not count as a change, because tests compare this field with
        // 0 or 1 after a menu item has run.
        s.gewijzigd = 0;
        return s;
    }
    // Consecutive values starting at van: reeks(6, 3) gives 3, 4, 5, 6, 7, 8.
    static std::vector<long double> reeks(int n, long double van = 1)
    {
        std::vector<long double> w;
        for (int i = 0; i < n; ++i) w.push_back(van + i);
        return w;
    }
    // Gives a column that has cases but no valid value, which is how the tests make a numeric
    // variable unsuitable.
    static std::vector<long double> leeg(int n) { return std::vector<long double>(static_cast<std::size_t>(n), ontbrekendreeel); }

    std::unique_ptr<Tppnform> venster;
    Gezien gezien;
    QString modaal;
    test::ScriptedDialogs dialogs;
};

// One expected row, filled by position, so the order of the fields has to match the lists in the
// test below. The field caption2 is compared with vernieuwcaption.
struct Rij {
    const char* handler;
    tkiezersoort kiezer;
    int modus;
    const char* caption;
    int help;
    int masker;
    int minimum;
    int minstens;
    bool paneel;
    tcaptionregel caption2;
};

// A plain TEST without the fixture: it reads the static table and needs neither a window nor a
// data set.
TEST(WeergavenTabel, TheRowsHoldTheChoosersMasksCountsPaneAndCaptionRules)
{
    using K = tkiezersoort;
    using C = tcaptionregel;
    const Rij rijen[] = {
        {"Dotplot1Click", K::E, 0, "Dotplot", 370, 19, 1, 1, true, C::ja},
        {"Staafdiagram1Click", K::E, 0, "Bar chart", 1550, 23, 1, 1, true, C::ja},
        {"Cirkeldiagram1Click", K::E, 0, "Pie chart", 220, 23, 1, 1, true, C::ja},
        {"Boxplot1Click", K::EV, 0, "Boxplot", 180, 19, 1, 1, true, C::ja},
        {"puntenwolk1Click", K::T, 2, "Scatter plot", 1360, 19, 2, 2, true, C::ja},
        {"Tijdreeks1Click", K::T, 3, "Time series", 1620, 19, 3, 1, true, C::nee},
        {"Lorentzkromme1Click", K::E, 0, "Lorenz curve", 1020, 19, 2, 1, true, C::ja},
        {"Showall1Click", K::E, 0, "Show all", 1505, 19, 1, 1, true, C::nee},
        {"Frequentietabel1Click", K::E, 0, "Frequency-table", 510, 23, 2, 1, true, C::ja},
        {"Kruistabel1Click", K::T, 1, "Contingency table", 930, 23, 1, 1, true, C::ja},
        {"Centrummaten1Click", K::EV, 0, "Descriptive statistics", 210, 19, 1, 1, false, C::ja},
        {"Correlatiematrix1Click", K::V, 0, "Correlation matrix", 230, 19, 1, 2, false, C::nee},
        {"Multipeleregressie1Click", K::M, 0, "Multiple regression", 1050, 19, 1, 1, false, C::nee},
        {"Xchart1Click", K::M, 0, "Selection for X-chart", 1545, 19, 2, 2, false, C::nee},
        {"TtoetsRangsom1Click", K::T, 4, "Paired comparison (t-test+)", 1300, 19, 1, 1, false, C::nee},
        {"kendall1Click", K::T, 5, "Kendall's tau and Spearman's rho", 900, 19, 1, 1, false, C::nee},
        {"Onafhanklijkesteekproeventtoets1Click", K::geen, 0, "", 0, 19, 2, 0, false, C::nee},
        {"Variantieanalyse1Click", K::geen, 0, "", 0, 19, 2, 0, false, C::nee},
        {"Variantieanalyse2Click", K::geen, 0, "", 0, 19, 2, 0, false, C::nee},
        {"Normalebenadering1Click", K::geen, 0, "", 0, 19, 3, 0, false, C::nee},
        {"npKaart1Click", K::geen, 0, "", 0, 3, 0, 0, false, C::nee},
        {"Splitsen2Click", K::geen, 0, "", 0, 0, 0, 0, false, C::ja},
    };
    for (const Rij& r : rijen) {
        SCOPED_TRACE(r.handler);
        const tweergave* w = zoekweergave(QString::fromLatin1(r.handler));
        // Ends the test at the first handler without a row, since the lines below dereference w.
        // The differences themselves are EXPECTs, so one run reports them for each row, with the
        // handler name from SCOPED_TRACE.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->kiezer, r.kiezer);
        EXPECT_EQ(w->modus, r.modus);
        // Compares the text, not the pointer. Rows without a chooser expect an empty string, and a
        // null pointer would not match that.
        EXPECT_STREQ(w->caption, r.caption);
        EXPECT_EQ(w->helpcontext, r.help);
        EXPECT_EQ(w->masker, r.masker);
        EXPECT_EQ(w->minimum, r.minimum);
        EXPECT_EQ(w->minstens, r.minstens);
        EXPECT_EQ(w->paneel, r.paneel);
        EXPECT_EQ(w->vernieuwcaption, r.caption2);
    }
    // One row serves two menu items. The second caption and help number belong to the polygon,
    // which arrives with staafdiagram false; the test of the bar flag sees 1015 reach the view.
    const tweergave* staaf = zoekweergave(QStringLiteral("Staafdiagram1Click"));
    EXPECT_STREQ(staaf->caption0, "Frequency polygon");
    EXPECT_EQ(staaf->helpcontext0, 1015);
    const tweergave* steel = zoekweergave(QStringLiteral("Steelblad1Click"));
    EXPECT_EQ(steel->filter, tlijstfilter::steelblad);
    EXPECT_EQ(zoekweergave(QStringLiteral("Lorentzkromme1Click"))->filter, tlijstfilter::lorenz);
    const tweergave* x = zoekweergave(QStringLiteral("Xchart1Click"));
    EXPECT_STREQ(x->label6, "Variable with order");
    EXPECT_STREQ(x->label7, "Selected variables");
    // True means that the combo box of the chooser starts with an entry that stands for no
    // variable, "Record number" in the X-chart test. Regression has no such entry, so index 0
    // there is already the first variable.
    EXPECT_TRUE(x->zondervariabele);
    const tweergave* m = zoekweergave(QStringLiteral("Multipeleregressie1Click"));
    EXPECT_STREQ(m->label6, "Dependent variable");
    EXPECT_STREQ(m->label7, "Independent variables");
    EXPECT_FALSE(m->zondervariabele);
    // For these two the lesson pane disappears before the chooser opens and not just before the
    // view; the pane test observes this from inside the dialog.
    for (const tweergave* p : {zoekweergave(QStringLiteral("puntenwolk1Click")), zoekweergave(QStringLiteral("Tijdreeks1Click"))})
        EXPECT_TRUE(p->paneelvoorkiezer);
    // Checks both directions: the box plot row must have the flag and each other row must lack it.
    // With the flag set, a data set without suitable variables gives an empty chooser instead of
    // the warning.
    for (const tweergave& w : weergaven()) EXPECT_EQ(w.legekiezer, QLatin1String(w.handler) == QLatin1String("Boxplot1Click")) << w.handler;
}

// Handlers are looked up by name, so a duplicate would make one of the two rows unreachable. The
// second loop adds names that the table test does not look up by full row; a row not named in
// either place is still covered by the duplicate check.
TEST(WeergavenTabel, EveryViewHandlerOfTheMenusHasOneRow)
{
    QSet<QString> gezien;
    for (const tweergave& w : weergaven()) {
        EXPECT_FALSE(gezien.contains(QString::fromLatin1(w.handler))) << w.handler;
        gezien.insert(QString::fromLatin1(w.handler));
    }
    for (const char* h : {"Dataplot1Click", "Steelblad1Click", "Discriminantanalyse1Click", "Centrummaten2Click",
                          "Kruistabel2Click", "Steekproef1Click", "Centrummaten3Click", "staafdiagramplotClick",
                          "Kolompercentage1Click", "Cumulatievefrequentie1Click", "Cumulatievefrequentie3Click",
                          "Relatievefrequentie1Click", "Cumulatievefrequentie2Click", "Cumfrequentie1Click", "BitBtn14Click"})
        EXPECT_TRUE(gezien.contains(QString::fromLatin1(h))) << h;
}

// Only "length" qualifies: "name" is text and "empty" has no valid value. Its values also meet the
// stricter lists, being not negative for the Lorenz curve, and six whole numbers with a range of
// 190 - 150 = 40 for the stem and leaf plot.
TEST_F(Weergaven, OneSuitableVariableOpensTheViewWithoutTheChooser)
{
    tsetup& s = set({{"length", soortNumber, {150, 162, 171, 180, 190, 175}, 0}, {"name", soortText, {}}, {"empty", soortInteger, leeg(6), 0}});
    open();
    for (const char* item : {"Dotplot1", "Staafdiagram1", "Cirkeldiagram1", "Frequentietabel1", "Lorentzkromme1",
                             "Steelblad1", "Centrummaten1", "Boxplot1"}) {
        SCOPED_TRACE(item);
        // The command table links the name of a menu item to its handler name, which is the key
        // that kijk needs.
        const tcommando* c = zoekcommando(item);
        kijk(c->handler);
        // Without this reset the count would run on over the items and the check for exactly 1
        // would fail at the second one.
        gezien = {};
        // The box plot takes one variable only on a split data set.
        s.gesplitst = QLatin1String(item) == QLatin1String("Boxplot1") ? 1 : 0;
        kies(item);
        EXPECT_TRUE(modaal.isEmpty()) << modaal.toStdString();
        ASSERT_EQ(gezien.keer, 1);
        EXPECT_EQ(gezien.variabelen, QStringList{"length"});
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Weergaven, NoSuitableVariableWarnsAndOpensNothing)
{
    set({{"name", soortText, {}}, {"none", soortInteger, leeg(3), 0}});
    open();
    // The box plot shows its empty chooser instead (tests/descriptive).
    for (const char* item : {"Dotplot1", "Frequentietabel1", "Steelblad1", "Puntenwolk1", "Correlatiematrix1"}) {
        SCOPED_TRACE(item);
        kijk(zoekcommando(item)->handler);
        // The list of messages grows during the loop, so the check is that this item added exactly
        // one.
        const std::size_t voor = dialogs.shown().size();
        kies(item);
        ASSERT_EQ(dialogs.shown().size(), voor + 1);
        const tmelding& m = dialogs.shown().back();
        EXPECT_EQ(m.tekst, QStringLiteral("variables not suitable"));
        EXPECT_EQ(m.soort, mtWarning);
        EXPECT_EQ(m.knoppen, mbOK);
        EXPECT_EQ(m.helpcontext, 0);
        EXPECT_TRUE(modaal.isEmpty());
    }
    // Not reset inside the loop, so this one check covers the five items together.
    EXPECT_EQ(gezien.keer, 0);
}

// The single -3 is what disqualifies "profit". In the second half "income" has the same numbers
// with 3 instead and is accepted; as the only candidate it opens without a chooser.
TEST_F(Weergaven, ANegativeValueKeepsAVariableOffTheLorenzCurve)
{
    set({{"profit", soortNumber, {12, -3, 40}, 1}});
    open();
    kijk("Lorentzkromme1Click");
    kies("Lorentzkromme1");
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("variables not suitable"));
    EXPECT_EQ(gezien.keer, 0);

    venster.reset();
    tsetup& t = set({{"profit", soortNumber, {12, -3, 40}, 1}, {"income", soortNumber, {12, 3, 40}, 1}});
    open();
    // No new kijk is needed: the entry installed above outlives the first window.
    kies("Lorentzkromme1");
    ASSERT_EQ(gezien.keer, 1);
    EXPECT_EQ(gezien.variabelen, QStringList{"income"});
    EXPECT_EQ(gezien.venstercaption, QStringLiteral("Lorenz curve | ") + t.geefcaption());
}

// The cases sit on both sides of each limit: a range of 200 passes and 201 fails, 3 passes and 2
// fails. Range is maximum minus minimum, so 1, 2, 3, 4, 4 gives 3. Each refused case breaks one
// condition alone; the one with four valid values has a range of 9 - 1 = 8, which would otherwise
// do.
TEST_F(Weergaven, TheStemAndLeafListTakesWholeNumbersWithASmallRange)
{
    struct Geval {
        const char* wat;
        std::int16_t soort;
        std::int16_t decimalen;
        std::vector<long double> waarden;
        bool gelijst;
    };
    const Geval gevallen[] = {
        {"Integer, range 200", soortInteger, 0, {0, 50, 100, 150, 200}, true},
        {"Integer, range 201", soortInteger, 0, {0, 50, 100, 150, 201}, false},
        {"Integer, range 3", soortInteger, 0, {1, 2, 3, 4, 4}, true},
        {"Integer, range 2", soortInteger, 0, {1, 2, 3, 3, 3}, false},
        {"Integer, four valid values", soortInteger, 0, {1, 2, 3, 9, ontbrekendreeel}, false},
        {"Integer, a negative minimum", soortInteger, 0, {-1, 2, 3, 9, 10}, false},
        {"Number with 0 decimals", soortNumber, 0, {1, 2, 3, 9, 10}, true},
        {"Number with 1 decimal", soortNumber, 1, {1, 2, 3, 9, 10}, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        set({{"x", g.soort, g.waarden, g.decimalen}});
        open();
        kijk("Steelblad1Click");
        gezien = {};
        const std::size_t voor = dialogs.shown().size();
        kies("Steelblad1");
        EXPECT_EQ(gezien.keer, g.gelijst ? 1 : 0);
        // A refusal must give exactly one warning and an accepted variable none, so a view that
        // silently fails to open is noticed too.
        EXPECT_EQ(dialogs.shown().size(), voor + (g.gelijst ? 0 : 1));
        venster.reset();
    }
}

// The pairs 21 with 10 and 20 with 6 sit on either side of a step in the rule, while 4 and 1 both
// end at 2 classes. The adjusted count lives in the definition handed over: the variable itself
// keeps its 12.
TEST_F(Weergaven, AFreshClassDefinitionGetsItsCountFromTheNumberOfValidValues)
{
    struct Geval {
        int n;
        int klassen;
    };
    for (const Geval g : {Geval{21, 10}, Geval{20, 6}, Geval{4, 2}, Geval{1, 2}}) {
        SCOPED_TRACE(g.n);
        tsetup& s = set({{"mark", soortNumber, reeks(g.n), 1}});
        open();
        kijk("Staafdiagram1Click");
        kies("Staafdiagram1");
        ASSERT_EQ(gezien.klassen.size(), 1u);
        EXPECT_EQ(gezien.klassen[0], g.klassen);
        EXPECT_EQ(gezien.eigenaars[0], QStringLiteral("mark"));
        EXPECT_EQ(s.variabelen()[0].indeling().vast.aantal, 12) << "the variable's own definition is untouched";
        venster.reset();
    }
    tvariabele& v = set({{"mark", soortNumber, reeks(30), 1}}).variabelen()[0];
    // A start of 0 is a real start, not an absent one. It marks the definition as set, so its 7
    // classes must survive although there are 30 valid values to derive a count from.
    v.indeling().vast.start = 0;
    v.indeling().vast.aantal = 7;
    open();
    kijk("Staafdiagram1Click");
    kies("Staafdiagram1");
    EXPECT_EQ(gezien.klassen.back(), 7) << "a definition with a start keeps its count";
}

// Both items run the same handler, so one kijk records both. The polygon goes first and the bar
// chart second, which shows that the global is set again on each choice and does not stick at its
// previous value.
TEST_F(Weergaven, TheBarChartItemAndThePolygonItemSetTheBarFlag)
{
    set({{"mark", soortNumber, reeks(8), 1}});
    open();
    kijk("Staafdiagram1Click");
    kies("Lijndiagram1");
    EXPECT_FALSE(staafdiagram);
    EXPECT_FALSE(gezien.staaf);
    EXPECT_EQ(gezien.helpcontext, 1015);
    // With a single suitable variable no chooser needs to appear, yet its title is already set:
    // the form is prepared before that is decided.
    EXPECT_EQ(eenvarform->windowTitle(), QStringLiteral("Frequency polygon"));
    kies("Staafdiagram1");
    EXPECT_TRUE(staafdiagram);
    EXPECT_TRUE(gezien.staaf);
    EXPECT_EQ(gezien.helpcontext, 1550);
}

TEST_F(Weergaven, AScatterPlotWithOneNumericVariableWarnsAndChangesNothing)
{
    tsetup& s = set({{"mark", soortNumber, reeks(8), 1}, {"name", soortText, {}}});
    // Gives the window a lesson pane, and has to come before open; the assertion after open
    // confirms it.
    test::opdracht();
    open();
    ASSERT_TRUE(paneelzichtbaar());
    const QString caption = venster->windowTitle();
    kijk("puntenwolk1Click");
    // The scatter plot needs two suitable variables and here finds one. Its row hides the pane
    // ahead of the chooser, so the checks below make sure that the refusal leaves pane, title and
    // change mark as they were.
    kies("Puntenwolk1");
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("variables not suitable"));
    EXPECT_TRUE(modaal.isEmpty());
    EXPECT_EQ(gezien.keer, 0);
    EXPECT_TRUE(paneelzichtbaar());
    EXPECT_EQ(venster->windowTitle(), caption);
    EXPECT_EQ(s.gewijzigd, 0);
}

TEST_F(Weergaven, TheFrequencyTableHandingOverToTheDataPlotEndsTheDataWindowWith30)
{
    set({{"mark", soortInteger, {1, 2, 2, 3}, 0}});
    open();
    // The entry pretends that the view asked for another data set. That result has to pass through
    // the menu handler and close the window, which then reports the same value as its own result.
    kijk("Frequentietabel1Click", mrAnderedataset);
    kies("Frequentietabel1");
    ASSERT_EQ(gezien.keer, 1);
    EXPECT_EQ(gezien.eigenaars, std::vector<QString>{"mark"});
    EXPECT_FALSE(venster->isVisible());
    EXPECT_EQ(venster->result(), mrAnderedataset);
}

TEST_F(Weergaven, TheLessonPaneIsHiddenAroundTheMarkedViewsAlsoWhenTheChooserIsCancelled)
{
    set({{"a", soortNumber, reeks(6), 1}, {"b", soortNumber, reeks(6, 3), 1}});
    test::opdracht();
    open();
    ASSERT_TRUE(paneelzichtbaar());
    struct Geval {
        const char* item;
        bool verborgen;
    };
    // Two variables: the choosers are shown and answered with OK.
    const auto ok = [](QDialog& d) {
        // Each cast gives null for the other chooser types, so just the branch for the open dialog
        // does anything and one callback can answer the different choosers.
        if (auto* e = qobject_cast<Teenvarform*>(&d)) e->ListBox1->item(0)->setSelected(true);
        if (auto* v = qobject_cast<Tveelvarform*>(&d)) v->IncAllBtnClick();
        if (auto* t = qobject_cast<Ttweevarform*>(&d)) {
            // Sets the remembered variables and prepares the form again, so that it takes them
            // over as if they had been chosen in its list.
            t->eerstevariabele = &huidigesetup->variabelen()[0];
            t->tweedevariabele = &huidigesetup->variabelen()[1];
            t->prepareform();
        }
        if (auto* m = qobject_cast<TmultivarForm*>(&d)) {
            m->ComboBox1->setCurrentIndex(0);
            m->IncAllBtnClick();
        }
        d.done(mrOk);
    };
    for (const Geval g : {Geval{"Dotplot1", true}, Geval{"Puntenwolk1", true}, Geval{"Kruistabel1", true},
                          Geval{"Tijdreeks1", true}, Geval{"Centrummaten1", false}, Geval{"Correlatiematrix1", false},
                          Geval{"Multipeleregressie1", false}, Geval{"ttoetsrangsom1", false}}) {
        SCOPED_TRACE(g.item);
        kijk(zoekcommando(g.item)->handler);
        gezien = {};
        kies(g.item, ok);
        ASSERT_EQ(gezien.keer, 1);
        // Measured while the view runs, whereas the next line measures after it has returned. Both
        // are needed: a pane that was never hidden would pass the second check alone.
        EXPECT_EQ(gezien.paneelzichtbaar, !g.verborgen);
        EXPECT_TRUE(paneelzichtbaar()) << "shown again";
    }
    for (const char* item : {"Puntenwolk1", "Dotplot1", "Tijdreeks1"}) {
        SCOPED_TRACE(item);
        // Starts as true so that the check for hidden also fails when the dialog never opened and
        // the callback did not run.
        bool zichtbaarindialoog = true;
        kies(item, [&](QDialog&) { zichtbaarindialoog = paneelzichtbaar(); });
        EXPECT_FALSE(modaal.isEmpty()) << "the chooser was shown and cancelled";
        EXPECT_TRUE(paneelzichtbaar());
        // The dot plot is left out because its row is not among those that hide the pane before
        // the chooser.
        if (QLatin1String(item) != QLatin1String("Dotplot1")) {
            EXPECT_FALSE(zichtbaarindialoog) << "hidden before the chooser";
        }
    }
}

// The split decides the form: several variables through veelvarform on an undivided data set, one
// through eenvarform on a divided one. The casts to a reference throw when the other form opens,
// so a wrong chooser cannot pass unnoticed.
TEST_F(Weergaven, BoxPlotAndDescriptiveStatisticsChooseOneVariableOnASplitDataSet)
{
    tsetup& s = set({{"a", soortNumber, reeks(6), 1}, {"b", soortNumber, reeks(6, 3), 1}, {"c", soortNumber, reeks(6, 5), 1}});
    open();
    kijk("Boxplot1Click");
    kies("Boxplot1", [](QDialog& d) {
        auto& v = dynamic_cast<Tveelvarform&>(d);
        // Takes "c" first. The list then holds "a" and "b", so index 0 is "a" and the hand-over
        // must read c, a: the order of choosing and not that of the data set. The selection is
        // cleared first so that no other marked item moves along.
        for (int i : {2, 0}) {
            v.SrcList->clearSelection();
            v.SrcList->item(i)->setSelected(true);
            v.IncludeBtnClick();
        }
        d.done(mrOk);
    });
    EXPECT_EQ(modaal, QStringLiteral("veelvarform"));
    EXPECT_EQ(gezien.variabelen, (QStringList{"c", "a"}));
    EXPECT_TRUE(gezien.venstercaption.isEmpty());

    // Set on the data set while the window stays open; the menu item has to read the split at the
    // moment it runs.
    s.gesplitst = 1;
    kies("Boxplot1", [](QDialog& d) {
        dynamic_cast<Teenvarform&>(d).ListBox1->item(1)->setSelected(true);
        d.done(mrOk);
    });
    EXPECT_EQ(modaal, QStringLiteral("eenvarform"));
    EXPECT_EQ(gezien.variabelen, QStringList{"b"});
    EXPECT_EQ(gezien.venstercaption, QStringLiteral("Boxplot"));
    EXPECT_TRUE(gezien.gesplitst);

    kijk("Centrummaten1Click");
    kies("Centrummaten1", [](QDialog& d) {
        dynamic_cast<Teenvarform&>(d).ListBox1->item(2)->setSelected(true);
        d.done(mrOk);
    });
    EXPECT_EQ(gezien.knopcaption, QStringLiteral("Variable")) << "divided: one variable";
    EXPECT_EQ(gezien.variabelen, QStringList{"c"});
}

// On an undivided data set a lone candidate skips the dialog but still arrives as a selection of
// several, hence "Variables" in the plural where the divided case above gives "Variable".
TEST_F(Weergaven, DescriptiveStatisticsTakeASingleListedVariableIntoTheSelection)
{
    set({{"a", soortNumber, reeks(6), 1}, {"name", soortText, {}}});
    open();
    kijk("Centrummaten1Click");
    kies("Centrummaten1");
    EXPECT_TRUE(modaal.isEmpty());
    EXPECT_EQ(gezien.variabelen, QStringList{"a"});
    EXPECT_EQ(gezien.knopcaption, QStringLiteral("Variables"));
}

TEST_F(Weergaven, ScatterPlotOptionsFollowSwitches111And113)
{
    tsetup& s = set({{"a", soortNumber, reeks(6), 1}, {"b", soortNumber, reeks(6, 3), 1}});
    open();
    // With both slots remembered beforehand the chooser opens complete, so the callback can close
    // it with OK without picking anything.
    tweevarform->eerstevariabele = &s.variabelen()[0];
    tweevarform->tweedevariabele = &s.variabelen()[1];
    const auto ok = [](QDialog& d) { d.done(mrOk); };
    kijk("puntenwolk1Click");
    metbanden = true;
    kies("Puntenwolk1", ok);
    ASSERT_EQ(gezien.keer, 1);
    EXPECT_EQ(gezien.variabelen, (QStringList{"a", "b"}));
    EXPECT_EQ(gezien.venstercaption, QStringLiteral("Scatter plot ") + s.geefcaption());
    EXPECT_TRUE(gezien.panel5 && gezien.checkbox4 && !gezien.checkbox4uit);
    EXPECT_TRUE(gezien.checkbox5 && gezien.checkbox5aan);
    EXPECT_TRUE(metbanden);

    instelling->zetschakelaar(111, false);
    instelling->zetschakelaar(113, false);
    kies("Puntenwolk1", ok);
    // False only if both parts are false. The flag checkbox4uit runs opposite to checkbox4 and
    // must now be true.
    EXPECT_FALSE(gezien.panel5 || gezien.checkbox4);
    EXPECT_TRUE(gezien.checkbox4uit);
    EXPECT_FALSE(gezien.checkbox5 || gezien.checkbox5aan);
    // The global was true just before; running the item with the switches off turns it off, and it
    // is not restored afterwards.
    EXPECT_FALSE(metbanden);
}

// A multiple response variable can be remembered from a view that accepts it, but the scatter plot
// does not. Preparing the chooser empties that slot, and closing with mrOk while a slot is empty
// must not reach the view.
TEST_F(Weergaven, TheScatterPlotForgetsARememberedMultipleResponseVariable)
{
    tsetup& s = set({{"a", soortNumber, reeks(6), 1}, {"b", soortNumber, reeks(6, 3), 1}, {"sports", soortMultiple, {}}});
    tvariabele& m = s.variabelen()[2];
    open();
    tweevarform->eerstevariabele = &m;
    tweevarform->tweedevariabele = &s.variabelen()[1];
    kijk("puntenwolk1Click");
    kies("Puntenwolk1", [](QDialog& d) { d.done(mrOk); });
    EXPECT_EQ(tweevarform->eerste(), nullptr);
    EXPECT_EQ(gezien.keer, 0) << "one slot empty: no OK";
}

TEST_F(Weergaven, TheXBarChartOrdersByRecordNumberUnlessAVariableIsChosen)
{
    tsetup& s = set({{"a", soortNumber, reeks(6), 1}, {"b", soortNumber, reeks(6, 3), 1}, {"day", soortInteger, reeks(6), 0}});
    open();
    kijk("Xchart1Click");
    QStringList combo;
    kies("Xchart1", [&](QDialog& d) {
        auto& m = dynamic_cast<TmultivarForm&>(d);
        for (int i = 0; i < m.ComboBox1->count(); ++i) combo << m.ComboBox1->itemText(i);
        EXPECT_EQ(m.ComboBox1->currentIndex(), 0);
        EXPECT_EQ(m.windowTitle(), QStringLiteral("Selection for X-chart"));
        // Index 0 is used twice on purpose: once "a" has moved to the other list, "b" is the first
        // item. One variable leaves OK disabled and the second enables it.
        m.SrcList->item(0)->setSelected(true);
        m.SpeedButton1Click();
        EXPECT_FALSE(m.OKBtn->isEnabled()) << "at least two";
        m.SrcList->item(0)->setSelected(true);
        m.SpeedButton1Click();
        EXPECT_TRUE(m.OKBtn->isEnabled());
        // Presses the real button instead of calling done, so the enabled state just checked also
        // matters for the outcome.
        QTest::mouseClick(m.OKBtn, Qt::LeftButton);
    });
    EXPECT_EQ(combo, (QStringList{"Record number", "a", "b", "day"}));
    ASSERT_EQ(gezien.keer, 1);
    // Entry 0 of the combo box, "Record number", is handed over as no variable at all, which the
    // recorder writes as an empty name.
    EXPECT_TRUE(gezien.enkel.isEmpty());
    EXPECT_EQ(gezien.variabelen, (QStringList{"a", "b"}));
    EXPECT_EQ(gezien.venstercaption, QStringLiteral("X-bar Chart ") + s.geefcaption());
}

TEST_F(Weergaven, MultipleRegressionNumbersEveryCaseFirst)
{
    tsetup& s = set({{"y", soortNumber, reeks(5), 1}, {"x", soortNumber, reeks(5, 3), 1}});
    // A value that the numbering cannot give to these five cases, so an untouched case stands out.
    for (tpersoon& p : s.personen()) p.vorigepositie = 99;
    // One case is left out of the selection to show that numbering ignores it: the case at index 1
    // must still get 2.
    s.personen()[1].geselecteerd = 0;
    open();
    kijk("Multipeleregressie1Click");
    kies("Multipeleregressie1", [](QDialog& d) {
        auto& m = dynamic_cast<TmultivarForm&>(d);
        m.SrcList->item(1)->setSelected(true);
        m.SpeedButton1Click();
        EXPECT_FALSE(m.OKBtn->isEnabled()) << "a dependent variable is required";
        // Index 0 is "y" here, as the regression chooser has no entry for no variable. Choosing it
        // is what enables OK.
        m.ComboBox1->setCurrentIndex(0);
        EXPECT_TRUE(m.OKBtn->isEnabled());
        d.done(mrOk);
    });
    ASSERT_EQ(gezien.keer, 1);
    EXPECT_EQ(gezien.enkel, QStringLiteral("y"));
    EXPECT_EQ(gezien.variabelen, QStringList{"x"});
    EXPECT_EQ(gezien.venstercaption, QStringLiteral("Multiple regression"));
    for (int i = 0; i < s.personen().Count(); ++i) EXPECT_EQ(s.personen()[i].vorigepositie, i + 1);
}

TEST_F(Weergaven, BulkOutputListsFollowTheKindAndTheSplit)
{
    tsetup& s = set({{"a", soortNumber, reeks(4), 1}, {"none", soortInteger, leeg(4), 0}, {"sports", soortMultiple, {}},
                     {"name", soortText, {}}});
    tset lid;
    // Gives "sports" one valid value, in the first case. Without it the variable would be as empty
    // as "none", which is missing from the lists below.
    lid.voegtoe(0);
    test::zetset(s, s.variabelen()[2], s.personen()[0], lid);
    open();
    uitvoernaar = 2;
    kijk("Centrummaten2Click");
    kies("Centrummaten2");
    EXPECT_EQ(gezien.soort, 0);
    EXPECT_EQ(gezien.venstercaption, QStringLiteral("Descriptive statistics bulk output"));
    EXPECT_EQ(gezien.bronlijst, QStringList{"a"});
    EXPECT_TRUE(gezien.bulkcheckbox5);
    s.gesplitst = 1;
    // No new kijk: this item runs the same handler as the previous one and differs in soort, 1
    // instead of 0. The frequency table also accepts "sports", which the descriptive statistics
    // leave out.
    kies("Frequentietabel2");
    EXPECT_EQ(gezien.soort, 1);
    EXPECT_EQ(gezien.venstercaption, QStringLiteral("Frequency-table bulk output"));
    EXPECT_EQ(gezien.bronlijst, (QStringList{"a", "sports"}));
    EXPECT_FALSE(gezien.bulkcheckbox5);

    kijk("Kruistabel2Click");
    kies("Kruistabel2");
    EXPECT_EQ(gezien.venstercaption, QStringLiteral("Contingency table bulk output"));
    EXPECT_EQ(gezien.bronlijst, (QStringList{"a", "sports"}));
    EXPECT_FALSE(gezien.radiogroup1);
    EXPECT_TRUE(gezien.panel2);
    // The test puts this global back itself, as the TearDown of this fixture does not touch it.
    uitvoernaar = 0;
}

// Runs the real sort, without an entry of its own. Column "b" holds 1, 3, 2, so decreasing order
// puts the case with 3 first and the one with 1 last: the cases themselves move.
TEST_F(Weergaven, TheMenuSortChoosesAVariableAndMarksTheDataSetChanged)
{
    tsetup& s = set({{"a", soortNumber, {3, 1, 2}, 1}, {"b", soortInteger, {1, 3, 2}, 0}});
    open();
    kies("Aflopend1", [](QDialog& d) {
        auto& e = dynamic_cast<Teenvarform&>(d);
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Sort (decreasing)"));
        EXPECT_EQ(e.helpcontext, 1540);
        e.ListBox1->item(1)->setSelected(true);
        d.done(mrOk);
    });
    EXPECT_EQ(test::toon(s, s.variabelen()[1], s.personen()[0]), QStringLiteral("3"));
    EXPECT_EQ(test::toon(s, s.variabelen()[1], s.personen()[2]), QStringLiteral("1"));
    EXPECT_EQ(s.gewijzigd, 1);
    // Cleared so that a sort that is cancelled can be told apart from the one that went through.
    s.gewijzigd = 0;
    kies("Oplopend1"); // cancelled
    EXPECT_EQ(s.gewijzigd, 0);
}

TEST_F(Weergaven, SelectVariablesShowsTheChosenColumnsInTheirOrder)
{
    set({{"a", soortInteger, {1, 2}}, {"b", soortInteger, {1, 2}}, {"c", soortInteger, {1, 2}}, {"d", soortInteger, {1, 2}}});
    open();
    QStringList links, rechts;
    kies("Variabelenselecteren1", [&](QDialog& d) {
        auto& v = dynamic_cast<Tveelvarform&>(d);
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Selected variables"));
        EXPECT_EQ(v.helpcontext, 1500);
        // At the start all columns are shown, so the source list is empty; ExcAllBtnClick brings
        // them back before the choice.
        EXPECT_EQ(v.SrcList->count(), 0);
        v.ExcAllBtnClick();
        // Index 3 is "d". With "d" gone, index 1 among a, b, c is "b", so the window must show d,
        // b.
        for (int i : {3, 1}) {
            v.SrcList->clearSelection();
            v.SrcList->item(i)->setSelected(true);
            v.IncludeBtnClick();
        }
        d.done(mrOk);
    });
    QStringList getoond;
    for (const tvariabele* v : venster->toonvars()) getoond << v->naam;
    EXPECT_EQ(getoond, (QStringList{"d", "b"}));
}

// The file is saved from this same data set and holds variables with the same names. The two slots
// must be emptied all the same, because they belong to the data set that was replaced.
TEST_F(Weergaven, OpeningAnotherFileForgetsTheTwoRememberedVariables)
{
    tsetup& s = set({{"a", soortNumber, reeks(6), 1}, {"b", soortNumber, reeks(6, 3), 1}});
    QTemporaryDir map;
    const QString bestand = map.filePath(QStringLiteral("ander.kws"));
    s.bewaar(bestand);
    s.gewijzigd = 0;
    open();
    tweevarform->eerstevariabele = &s.variabelen()[0];
    tweevarform->tweedevariabele = &s.variabelen()[1];
    // Answers the question for a file name with the saved file. The lambda refers to locals of
    // this test, so the earlier responder is put back as soon as the command has run.
    const tbestandsresponder oud = zetbestandsresponder([&](tbestandsvraag&, QString& gekozen) {
        gekozen = bestand;
        return true;
    });
    venster->voeruit(QStringLiteral("Openenbestand1"));
    zetbestandsresponder(oud);
    ASSERT_TRUE(huidigesetup);
    // From here s serves only for its address; the data set it referred to has been replaced and
    // must not be read.
    EXPECT_NE(huidigesetup.get(), &s) << "the file was opened";
    EXPECT_TRUE(tweevarform->eerstevariabele.leeg());
    EXPECT_TRUE(tweevarform->tweedevariabele.leeg());
}

TEST_F(Weergaven, TwoVariableRowsHandOverBothSlotsInOrder)
{
    tsetup& s = set({{"a", soortNumber, reeks(6), 1}, {"b", soortInteger, reeks(6, 3)}, {"c", soortNumber, reeks(6, 5), 1}});
    open();
    struct Geval {
        const char* item;
        int modus;
        QString caption;
        std::size_t indelingen;
    };
    const Geval gevallen[] = {
        {"Kruistabel1", 1, QString(), 2},
        {"Puntenwolk1", 2, QStringLiteral("Scatter plot ") + s.geefcaption(), 0},
        {"Tijdreeks1", 3, QStringLiteral("Time series ") + s.geefcaption(), 0},
        {"ttoetsrangsom1", 4, QString(), 0},
        {"Kendall1", 5, QString(), 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.item);
        kijk(zoekcommando(g.item)->handler);
        gezien = {};
        int modus = 0;
        kies(g.item, [&](QDialog& d) {
            auto& t = dynamic_cast<Ttweevarform&>(d);
            modus = t.modus;
            // Takes "c" for the first slot and "b" for the second, against the order of the data
            // set, so slots that are swapped or sorted show up. Index 1 is "b" whether or not "c"
            // has left the list.
            t.ListBox1->item(2)->setSelected(true);
            t.IncludeBtnClick();
            t.ListBox1->clearSelection();
            t.ListBox1->item(1)->setSelected(true);
            t.SpeedButton2Click();
            // Goes through the OK handler of the form, which a bare done would skip.
            t.OKBtnClick();
        });
        EXPECT_EQ(modus, g.modus);
        ASSERT_EQ(gezien.keer, 1);
        EXPECT_EQ(gezien.variabelen, (QStringList{"c", "b"}));
        EXPECT_EQ(gezien.venstercaption, g.caption);
        // Only the contingency table receives class definitions, one for each variable; the other
        // four must receive none.
        ASSERT_EQ(gezien.eigenaars.size(), g.indelingen);
        if (g.indelingen == 2) {
            EXPECT_EQ(gezien.eigenaars, (std::vector<QString>{"c", "b"})) << "row, then column";
        }
    }
}

// The columns differ in valid values: six, two and one. The tests that compare groups need at
// least two and drop "one", while the np chart has no such minimum and keeps it. The text variable
// appears in none of the lists.
TEST_F(Weergaven, WindowsWithListsOfTheirOwnGetThemFilled)
{
    tsetup& s = set({{"a", soortNumber, reeks(6), 1}, {"two", soortInteger, {1, 2}}, {"one", soortInteger, {1}},
                     {"name", soortText, {}}});
    open();
    struct Geval {
        const char* item;
        QStringList lijst;
    };
    const Geval gevallen[] = {
        {"Onafhanklijkesteekproeventtoets1", {"a", "two"}},
        {"Variantieanalyse1", {"a", "two"}},
        {"Variantieanalyse2", {"a", "two"}},
        {"npKaart1", {"a", "two", "one"}},
        {"Discriminantanalyse1", {"a", "two"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.item);
        kijk(zoekcommando(g.item)->handler);
        gezien = {};
        // Set to 1 before each item so that the reset to 0 by the first analysis of variance can
        // be seen.
        s.statistiekgeldig1 = 1;
        kies(g.item);
        EXPECT_TRUE(modaal.isEmpty());
        ASSERT_EQ(gezien.keer, 1);
        EXPECT_EQ(gezien.bronlijst, g.lijst);
        if (QLatin1String(g.item) == QLatin1String("Variantieanalyse1")) {
            EXPECT_EQ(s.statistiekgeldig1, 0);
        }
    }
    // Relies on the discriminant analysis being the last case. The chooser form is prepared
    // although no dialog opened, and its source list has 3 variables where the list handed over
    // has 2: "one" is in the first and not in the second.
    EXPECT_EQ(veelvarform->helpcontext, 350) << "prepared for the discriminant analysis";
    EXPECT_EQ(veelvarform->DstList->count(), 0);
    EXPECT_EQ(veelvarform->SrcList->count(), 3);
    EXPECT_EQ(gezien.venstercaption, QStringLiteral("Discriminant analysis"));
}

TEST_F(Weergaven, TheNormalApproximationRebuildsTheColumnsAfterOk)
{
    set({{"a", soortNumber, reeks(6), 1}});
    open();
    ASSERT_EQ(venster->toonvars().size(), 1u);
    // This entry acts as the view would: it copies the variable list, adds a variable and
    // restructures the data set with the new list. Its mrOk tells the window to build its columns
    // again, which takes them from 1 to 2.
    zetweergavestart(QStringLiteral("Normalebenadering1Click"), [](toverdracht&) {
        // The window adds a variable to the data set and says so with OK.
        auto lijst = tvarlist::createcopy(huidigesetup->variabelen());
        auto v = std::make_unique<tvariabele>();
        v->naam = QStringLiteral("normal");
        v->soort = soortNumber;
        lijst->Add(std::move(v));
        huidigesetup->herstructureer(std::move(lijst));
        return mrOk;
    });
    kies("Normalebenadering1");
    EXPECT_EQ(venster->toonvars().size(), 2u);
}

} // namespace
