// The normal-approximation window offscreen, driven through its two lists: its messages, the
// intervals, the new variable and the order of the cases.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

#include "modalen.h"

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "core/summaries.h"
#include "core/variabele.h"
#include "datawindow/gui/ppnform.h"
#include "descriptive/gui/dataplotnormalform.h"
#include "maths/rekkans.h"
#include "shell/startglobals.h"
#include "testsupport.h"

using namespace pm;

namespace {

using namespace weergavetest;

// Marks a missing value in the tables of cases. An Integer observation with this value is left
// unset, but a frequency is stored with it as it stands, and the form has to treat that stored
// value as missing.
constexpr long double ontbreekt = 1e100L;

// Each test fills the current data set with intervallen, puts a form on it with venster and
// chooses the variables with kies. The form keeps raw pointers to the data set and its variables,
// so the set has to outlive every use of the form.
class Normaal : public test::StartTest {
protected:
    // obs (Integer or Number with 1 decimal) and freq (Number, so that fractions can be given).
    tsetup& intervallen(const std::vector<std::pair<long double, long double>>& rijen, bool reeel = false,
                        const QStringList& extra = {})
    {
        // This destroys the previous data set, so references, variables and forms taken from an
        // earlier call must not be read afterwards.
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        test::voegvariabeletoe(s, "obs", reeel ? soortNumber : soortInteger, reeel ? 1 : 0);
        test::voegvariabeletoe(s, "freq", soortNumber, 1);
        for (const QString& naam : extra) test::voegvariabeletoe(s, naam, soortNumber, 2);
        for (const auto& [x, f] : rijen) {
            tpersoon& p = s.nieuwpersoon();
            // The missing mark is tested before the cast because 1e100 does not fit a 32-bit
            // integer. In the Number branch the value is written without that test.
            if (reeel) test::zetreeel(s, s.variabelen()[0], p, x);
            else if (x != ontbreekt) test::zetgeheel(s, s.variabelen()[0], p, static_cast<std::int32_t>(x));
            test::zetreeel(s, s.variabelen()[1], p, f);
        }
        // Filling the set may count as a change, so the counter starts again at 0. The last test
        // relies on it to see that Cancel leaves 0 and OK makes it 1.
        s.gewijzigd = 0;
        return s;
    }
    // Does by hand what the opener would do: the data first, then the list of variables. The order
    // of the list fixes the indexes, obs at 0 and freq at 1, which kies depends on.
    std::unique_ptr<Tdataplotnormalform> venster(tsetup& s)
    {
        auto v = std::make_unique<Tdataplotnormalform>();
        v->gegevens = &s;
        tnaamlijst lijst;
        lijst.AddObject("obs", &s.variabelen()[0]);
        lijst.AddObject("freq", &s.variabelen()[1]);
        v->vullijsten(lijst);
        return v;
    }
    static void kies(Tdataplotnormalform& v)
    {
        v.ComboBox1->setCurrentIndex(0);
        v.ComboBox2->setCurrentIndex(1);
    }
    // Gives the observations in the order of the cases, so that comparing two results shows
    // whether the cases were moved and not only whether the values survived.
    static std::vector<long double> waarnemingen(const tsetup& s)
    {
        std::vector<long double> r;
        long double x;
        for (const tpersoon& p : s.personen()) r.push_back(s.geefgetal(s.variabelen()[0], p, x) ? x : ontbreekt);
        return r;
    }
};

TEST_F(Normaal, EachFaultDisablesOKWithItsMessage)
{
    // The rows show which message wins when several faults meet. Most need three cases, because
    // with two the message about too few intervals replaces the others.
    const struct {
        const char* naam;
        std::vector<std::pair<long double, long double>> rijen;
        QString bericht;
    } gevallen[] = {
        {"a fraction", {{1, 2}, {2, 2.5L}, {3, 1}}, "Only integers are allowed at Frequency"},
        {"two intervals", {{1, 2}, {2, 3}}, "Not enough intervals"},
        {"a missing observation", {{1, 2}, {ontbreekt, 3}, {3, 1}}, "Missing values at variable obs"},
        {"a missing frequency", {{1, 2}, {2, ontbreekt}, {3, 1}}, "Missing values at variable freq"},
        {"frequencies 1, 0, 0", {{1, 1}, {2, 0}, {3, 0}}, "The frequencies add up to less than 2"},
        {"no spread", {{5, 1}, {5, 1}, {5, 1}}, "The standard deviation is 0"},
        // The fraction keeps its own message though the sum stays below 2, and "Not enough
        // intervals" comes last.
        {"a fraction in a small sum", {{1, 0.5L}, {2, 0}, {3, 0}}, "Only integers are allowed at Frequency"},
        {"a fraction in two intervals", {{1, 0.5L}, {2, 3}}, "Not enough intervals"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The form of the previous row is destroyed at the end of the loop body, before this call
        // replaces the data set it points to.
        tsetup& s = intervallen(g.rijen);
        auto v = venster(s);
        kies(*v);
        EXPECT_FALSE(v->OKBtn->isEnabled());
        EXPECT_EQ(v->StatusBar1->currentMessage(), g.bericht);
    }
}

TEST_F(Normaal, IntervalsAndExpectedFrequencies)
{
    // The observations are out of order on purpose. The mean is (3 + 1 + 2 * 2) / 4 = 2, and the
    // squared deviations add up to 2, which divided by 4 - 1 gives a variance of 2/3.
    tsetup& s = intervallen({{3, 1}, {1, 1}, {2, 2}});
    auto v = venster(s);
    EXPECT_FALSE(v->OKBtn->isEnabled());
    // The form is never shown, so isVisible would be false for everything on it. isVisibleTo asks
    // whether the memo would appear together with the form.
    EXPECT_FALSE(v->Memo1->isVisibleTo(v.get()));
    v->ComboBox1->setCurrentIndex(0);
    EXPECT_TRUE(v->Memo1->isVisibleTo(v.get()));
    EXPECT_FALSE(v->OKBtn->isEnabled()) << "no frequency yet";
    v->ComboBox2->setCurrentIndex(1);
    ASSERT_TRUE(v->OKBtn->isEnabled());
    EXPECT_TRUE(v->StatusBar1->currentMessage().isEmpty());
    EXPECT_EQ(v->totaal, 4);
    EXPECT_NEAR(double(v->gemiddelde), 2.0, 1e-12);
    EXPECT_NEAR(double(v->standaardafwijking), std::sqrt(2.0 / 3.0), 1e-12);
    // Inner bounds lie halfway between neighbouring observations, and the outer ones equally far
    // outside: 1, 2, 3 give 1.5 and 2.5 inside, 0.5 and 3.5 at the ends.
    EXPECT_EQ(v->Memo1->toPlainText(), "Intervals\n0.5 - 1.5 - 2.5 - 3.5");
    // The cases keep their places; only the work values are in order.
    EXPECT_EQ(waarnemingen(s), (std::vector<long double>{3, 1, 2}));
    const double sd = std::sqrt(2.0 / 3.0);
    // The expected frequency is the total of 4 times the difference of two right tails. From 0.5
    // to 1.5 this is about 0.95, from 1.5 to 2.5 about 1.84.
    auto p = [&](double a, double b) { return 4 * double(normaalrechts((a - 2) / sd) - normaalrechts((b - 2) / sd)); };
    // Work values follow the sorted intervals, not the case they are stored in: case 0 has
    // observation 3 but carries the figure for the interval around 1.
    EXPECT_NEAR(double(s.personen()[0].werkwaarde2()), p(0.5, 1.5), 1e-9);
    EXPECT_NEAR(double(s.personen()[1].werkwaarde2()), p(1.5, 2.5), 1e-9);
    EXPECT_NEAR(double(s.personen()[2].werkwaarde2()), p(2.5, 3.5), 1e-9);

    // A missing neighbour writes a star for that bound.
    tsetup& gat = intervallen({{1, 1}, {2, 1}, {ontbreekt, 1}});
    auto w = venster(gat);
    kies(*w);
    // Two bounds depend on the missing third observation, the one between it and 2 and the one
    // above it, so there are two stars.
    EXPECT_EQ(w->Memo1->toPlainText(), "Intervals\n0.5 - 1.5 *   *  ");
}

TEST_F(Normaal, OKThroughTheDataWindowSortsTheCasesAndNamesTheNewVariable)
{
    // The two extra variables hold no values and only occupy names. They differ in case and
    // number, which forces the new variable on to the suffix 3.
    tsetup& s = intervallen({{4.5L, 1}, {3.5L, 2}, {2.5L, 3}, {1.5L, 1}}, true,
                            {"Normal approximation", "normal APPROXIMATION2"});
    Tppnform data;
    data.resize(800, 400);
    data.prepareform();
    data.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&data));
    QAction* a = data.actie(QStringLiteral("Normalebenadering1"));
    ASSERT_NE(a, nullptr);
    Modalen modalen;

    // Cancel after changing the lists leaves the cases as they were.
    modalen.dan([](QWidget& w) {
        auto& v = als<Tdataplotnormalform>(w);
        EXPECT_EQ(v.windowTitle(), "Normal");
        EXPECT_EQ(v.ComboBox1->count(), 2) << "obs and freq; the empty variables have no values";
        kies(v);
        EXPECT_TRUE(v.OKBtn->isEnabled());
        v.CancelBtn->click();
    });
    a->trigger();
    QApplication::processEvents();
    // Choosing the variables has already computed the intervals, yet the descending order is
    // intact: the cases themselves are sorted only on OK.
    EXPECT_EQ(waarnemingen(s), (std::vector<long double>{4.5L, 3.5L, 2.5L, 1.5L}));
    EXPECT_EQ(s.variabelen().Count(), 4);
    EXPECT_EQ(s.gewijzigd, 0);

    modalen.dan([](QWidget& w) {
        auto& v = als<Tdataplotnormalform>(w);
        kies(v);
        v.OKBtn->click();
    });
    a->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(modalen.klaar());
    // The set is taken again from huidigesetup, so the checks look at whichever data set is
    // current after OK.
    tsetup& na = *huidigesetup;
    EXPECT_EQ(waarnemingen(na), (std::vector<long double>{1.5L, 2.5L, 3.5L, 4.5L}));
    ASSERT_EQ(na.variabelen().Count(), 5);
    const tvariabele& nieuw = na.variabelen()[4];
    EXPECT_EQ(nieuw.naam, "Normal approximation3");
    EXPECT_EQ(nieuw.soort, soortNumber);
    EXPECT_EQ(nieuw.ndecimalen, 2);
    // Mean 20.5 / 7, standard deviation 0.9759, at 1 + 2 decimals.
    EXPECT_EQ(nieuw.omschrijving, "Mean 2.929 Standard deviation 0.976");
    EXPECT_EQ(na.gewijzigd, 1);
    long double som = 0, x = 0;
    for (const tpersoon& p : na.personen()) {
        ASSERT_TRUE(na.geefgetal(nieuw, p, x));
        som += x;
    }
    // The outer bounds are 1 and 5, which leave about 4 percent of the normal curve outside, so
    // the expected frequencies add up to about 6.7 and not to 7.
    EXPECT_GT(som, 6.0L);
    EXPECT_LT(som, 7.0L) << "the tails beyond the outer bounds are not counted";
    long double eerste = 0;
    ASSERT_TRUE(na.geefgetal(nieuw, na.personen()[0], eerste));
    const double m = 20.5 / 7, sd = 0.97590007294853;
    // After sorting the first case is 1.5, whose interval runs from 1 to 2. Its expected frequency
    // is about 1.03.
    EXPECT_NEAR(double(eerste), 7 * double(normaalrechts((1 - m) / sd) - normaalrechts((2 - m) / sd)), 1e-9);
}

} // namespace
