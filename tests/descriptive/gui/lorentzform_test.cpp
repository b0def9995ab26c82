// The Lorenz-curve view offscreen: opened through the data window's views table, one cell per
// group, and a group that cannot draw a curve leaving the others drawn.
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "modalen.h"

#include "core/datasetfixture.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "datawindow/kiezers/gui/veelvarform.h"
#include "datawindow/splitsing.h"
#include "descriptive/gui/lorentzform.h"
#include "shell/startglobals.h"
#include "stattests/gui/tweevar.h"
#include "testsupport.h"

using namespace pm;

namespace {

using namespace weergavetest;

class Lorentz : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        maakeenvarform(nullptr);
        maakveelvarform(nullptr);
        maaktweevarform(nullptr);
    }
    void TearDown() override
    {
        delete eenvarform.data();
        delete veelvarform.data();
        delete tweevarform.data();
        test::StartTest::TearDown();
    }

    // income per household in group 1 to 4: group 1 equal incomes, group 2 all at one
    // household, group 3 only zeros, group 4 uneven; group 5 is a class without households.
    tsetup& huishoudens()
    {
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        test::voegvariabeletoe(s, "income", soortInteger, 0);
        test::voegvariabeletoe(s, "group", soortInteger, 0);
        const std::pair<int, int> rijen[] = {{5, 1}, {5, 1}, {5, 1}, {5, 1}, {0, 2}, {0, 2}, {0, 2}, {10, 2},
                                             {0, 3}, {0, 3}, {1, 4}, {2, 4}, {3, 4}, {30, 4}};
        for (const auto& [inkomen, groep] : rijen) {
            tpersoon& p = s.nieuwpersoon();
            test::zetgeheel(s, s.variabelen()[0], p, inkomen);
            test::zetgeheel(s, s.variabelen()[1], p, groep);
        }
        s.gewijzigd = 0;
        return s;
    }
    tvariabele& var(const char* naam) { return huidigesetup->variabelen()[huidigesetup->variabelen().zoeknaam(naam)]; }
    // Divided by group into the classes 1 to n.
    void verdeel(int n)
    {
        tsetup& s = *huidigesetup;
        var("group").indeling().vast = {static_cast<std::int16_t>(n), 0.5L, 1};
        zetsplitsing(s, nieuwesplitsing(s, var("group")), nullptr);
    }

    // The picture is dark near the point at fx, fy of cell g (0, 0 its origin, 1, 1 its
    // top-right corner).
    static bool donker(const TLorentzform& v, int g, double fx, double fy)
    {
        const QRect c = v.cellen.at(static_cast<std::size_t>(g));
        const int x = c.left() + int(fx * (c.right() - c.left()));
        const int y = c.bottom() + int(fy * (c.top() - c.bottom()));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (qGray(v.beeld.pixel(x + dx, y + dy)) < 128) return true;
        return false;
    }
    static int diagonaal(const TLorentzform& v, int g) { return donker(v, g, 0.4, 0.4) + donker(v, g, 0.6, 0.6); }
    // On the last segment of a curve that stays on the axis up to 75 %.
    static bool laatstestuk(const TLorentzform& v, int g) { return donker(v, g, 0.875, 0.5); }
};

TEST_F(Lorentz, FromTheViewsTableWithAGroupPerCell)
{
    huishoudens();
    verdeel(5);
    Tppnform data;
    data.resize(800, 400);
    data.prepareform();
    data.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&data));
    Modalen modalen;
    // group is suitable too, so the chooser comes first.
    modalen.dan([](QWidget& w) {
        auto& k = als<Teenvarform>(w);
        EXPECT_EQ(k.windowTitle(), "Lorenz curve");
        for (int i = 0; i < k.ListBox1->count(); ++i)
            if (k.ListBox1->item(i)->text() == "income") k.ListBox1->setCurrentRow(i);
        later([&k] { k.OKBtn->click(); });
    });
    modalen.dan([](QWidget& w) {
        auto& v = als<TLorentzform>(w);
        EXPECT_EQ(v.windowTitle(), "Lorenz curve | " + huidigesetup->geefcaption());
        ASSERT_EQ(v.groepen.Count(), 5);
        v.resize(720, 560);
        QTest::qWait(20);
        QApplication::processEvents();
        EXPECT_EQ(v.beeld.size(), v.PaintBox1->size());
        EXPECT_EQ(diagonaal(v, 0), 2) << "equal incomes: the diagonal";
        EXPECT_TRUE(laatstestuk(v, 1)) << "one household holds it all: rising only after 75 %";
        EXPECT_EQ(diagonaal(v, 1), 0);
        EXPECT_FALSE(donker(v, 1, 0.5, 0.1));
        EXPECT_EQ(diagonaal(v, 2), 0) << "only zeros: only the axes";
        EXPECT_FALSE(laatstestuk(v, 2));
        // The group after it draws from its own total 36: half the households hold 3 of it.
        EXPECT_TRUE(donker(v, 3, 0.5, 3.0 / 36));
        EXPECT_FALSE(donker(v, 3, 0.5, 0.5));
        EXPECT_EQ(diagonaal(v, 4), 0) << "no households: only the axes";
        EXPECT_EQ(v.groepswaarden(3), (std::vector<long double>{1, 2, 3, 30}));
        v.grab().save(test::renderFolder("descriptive") + "/lorenz-groepen.png");
        v.okbtn->click();
    });
    QAction* a = data.actie(QStringLiteral("Lorentzkromme1"));
    ASSERT_NE(a, nullptr);
    a->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(modalen.klaar());
}

TEST_F(Lorentz, FourGroupsRenderAndATitleMovesTheGridDown)
{
    huishoudens();
    verdeel(4);
    TLorentzform v;
    v.variabele = &var("income");
    v.resize(720, 560);
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    v.maakuitvoer();
    QApplication::processEvents();
    ASSERT_EQ(v.groepen.Count(), 4);
    EXPECT_EQ(diagonaal(v, 0), 2);
    EXPECT_EQ(diagonaal(v, 3), 0);
    const QRect voor = v.cellen.at(0);
    v.titel = "Income by group";
    v.prepareform();
    EXPECT_GT(v.titelhoogte, 0);
    EXPECT_EQ(v.cellen.at(0).top(), voor.top() + v.titelhoogte);
    EXPECT_EQ(diagonaal(v, 0), 2);
    v.PaintBox1->repaint();
    v.grab().save(test::renderFolder("descriptive") + "/lorenz-vier-groepen.png");
}

} // namespace
