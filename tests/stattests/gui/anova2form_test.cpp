// The two-way analysis window, opened through the data window's "ANOVA (two factors)" command
// with scripted group dialogs: the divisions taken on opening and given back, the column factor
// first, a cancelled row factor, the whole path on fixture J with the plots, an odd design after
// a good one, and renders of the pages.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>

#include "../anova2fixture.h"
#include "core/assen.h"
#include "core/format.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/frequencytables.h"
#include "core/vars.h"
#include "datawindow/gui/ppnform.h"
#include "descriptive/kruistabel.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "platform/tcolor.h"
#include "shell/startglobals.h"
#include "stattests/anova2plot.h"
#include "stattests/gui/anova2form.h"
#include "stattests/gui/groupform.h"
#include "stattests/regressie.h"
#include "testsupport.h"
#include "vensterbediening.h"

using namespace pm;
using namespace pm::test;

// Defined with the one-way window's tests.
void PrintTo(const QString& s, std::ostream* os);

namespace {

// A factor through the group dialog, answered with OK or Cancel.
void kiesfactor(QComboBox* c, const QString& naam, bool ok = true)
{
    bijdialoog<Tgroupform>([ok](Tgroupform& g) {
        if (ok)
            g.OKBtnClick();
        else
            g.CancelBtn->click();
    });
    kies(c, naam);
}

QStringList rij(std::function<QString(int, int)> cel, int r, int kolommen)
{
    QStringList uit;
    for (int k = 0; k < kolommen; ++k)
        uit << cel(k, r);
    return uit;
}

bool paginabereikbaar(Tanova2form& f, int i)
{
    f.PageControl1->setCurrentIndex(i);
    const bool ja = f.PageControl1->currentIndex() == i;
    f.PageControl1->setCurrentIndex(0);
    return ja;
}

void bewaar(QWidget& w, const QString& naam)
{
    const QImage beeld = w.grab().toImage();
    ASSERT_FALSE(beeld.isNull());
    EXPECT_TRUE(beeld.save(renderFolder("stattests") + QStringLiteral("/") + naam));
}

// Where the plot put the value v at position k (from 0) of L, from the axis it drew.
QPoint plek(const Tanova2form& f, const QImage& beeld, int L, int k, long double v)
{
    const t_as& as = f.gemiddeldeas;
    const long double a = static_cast<long double>(as.boven - as.onder) / (as.maximum - as.minimum);
    const long double b = as.onder - a * as.minimum;
    const std::vector<std::int32_t> x = anova2posities(beeld.width(), as.links, L);
    return {x[static_cast<std::size_t>(k)], static_cast<int>(roundHalfEven(a * v + b))};
}

// Some pixel within r of p has the colour.
bool bevat(const QImage& beeld, QPoint p, const QColor& kleur, int r)
{
    for (int dx = -r; dx <= r; ++dx)
        for (int dy = -r; dy <= r; ++dy)
            if (beeld.valid(p + QPoint(dx, dy)) && beeld.pixelColor(p + QPoint(dx, dy)) == kleur)
                return true;
    return false;
}

class Anova2venster : public StartTest {
protected:
    void SetUp() override
    {
        StartTest::SetUp();
        maakeenvarform(nullptr);
    }
    void TearDown() override
    {
        venster.reset();
        delete eenvarform.data();
        huidigesetup.reset();
        StartTest::TearDown();
    }
    tsetup& nieuw()
    {
        huidigesetup = std::make_unique<tsetup>();
        return *huidigesetup;
    }
    // Opens the window through the data window's command; script runs while it is shown, then
    // the window is closed with "&Sluiten".
    void open(const std::function<void(Tanova2form&)>& script)
    {
        if (!venster) {
            venster = std::make_unique<Tppnform>();
            venster->prepareform();
            venster->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        }
        geopend = false;
        bijdialoog<Tanova2form>([this, script](Tanova2form& f) {
            geopend = true;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
            script(f);
            f.OKBtn->click();
        });
        QAction* a = venster->actie(QStringLiteral("Variantieanalyse2"));
        ASSERT_NE(a, nullptr);
        a->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(geopend);
    }
    std::unique_ptr<Tppnform> venster;
    bool geopend = false;
};

} // namespace

TEST_F(Anova2venster, OpeningTakesTheDivisionsAndClosingWithoutARowFactorGivesThemBack)
{
    tsetup& s = nieuw();
    const tanova2data d = vulanova2(s, 2, fixtureJ);
    deelop(s, *d.a, *d.b);
    const tindeling* eerste = s.indeling1.get();
    const tindeling* tweede = s.indeling2.get();
    open([&](Tanova2form& f) {
        EXPECT_EQ(f.windowTitle(), "ANOVA (Twee factoren)");
        EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(f.PageControl1->tabText(3), "ANOVA without interaction");
        EXPECT_EQ(f.OKBtn->text(), "&Sluiten");
        // No factor chosen, and the data set is no longer split.
        EXPECT_EQ(s.gesplitst, 0);
        EXPECT_EQ(s.indeling1, nullptr);
        EXPECT_EQ(s.indeling2, nullptr);
        EXPECT_EQ(f.ComboBox1->currentIndex(), -1);
        EXPECT_EQ(f.ComboBox2->currentIndex(), -1);
        EXPECT_TRUE(f.DrawGrid2->isHidden());
        EXPECT_TRUE(f.DrawGrid3->isHidden());
        // A column factor chosen here is dropped on closing without a row factor.
        kiesfactor(f.ComboBox1, "A");
        EXPECT_NE(s.indeling2, nullptr);
    });
    EXPECT_EQ(s.indeling1.get(), eerste);
    EXPECT_EQ(s.indeling2.get(), tweede);
    EXPECT_EQ(s.gesplitst, 1);
    // The classes the window gave the cases are made again for the divisions given back.
    EXPECT_EQ(s.statistiekgeldig1, 1);
    EXPECT_EQ(s.statistiekgeldig2, 1);
    EXPECT_EQ(s.statistiek1.size(), static_cast<std::size_t>(eerste->titels.size()));
    EXPECT_EQ(s.groepen, eerste->titels.size() * tweede->titels.size());
    for (const tpersoon& p : s.personen())
        EXPECT_EQ(p.groep, p.klasse1 * s.klassen2 + p.klasse2);
}

TEST_F(Anova2venster, ColumnFactorFirstComputesNothingAndACancelledRowFactorIsKept)
{
    tsetup& s = nieuw();
    const tanova2data d = vulanova2(s, 2, fixtureJ);
    ScriptedDialogs dialogs;
    open([&](Tanova2form& f) {
        kiesfactor(f.ComboBox1, "B");
        EXPECT_FALSE(f.DrawGrid3->isHidden());
        EXPECT_TRUE(f.DrawGrid2->isHidden());
        EXPECT_EQ(f.DrawGrid3->rijen, 4);
        auto kolomcel = [&f](int k, int r) { return f.klassecel(false, k, r); };
        EXPECT_EQ(rij(kolomcel, 0, 3), QStringList({"Number", "Name class", "Count"}));
        EXPECT_EQ(rij(kolomcel, 2, 3), QStringList({"2", "c2", "4"}));
        EXPECT_EQ(s.indeling2->eigenaar, d.b);
        EXPECT_EQ(s.indeling1, nullptr);
        kies(f.ComboBox3, "y");
        EXPECT_EQ(f.allesgekozen, 0);
        EXPECT_FALSE(paginabereikbaar(f, 1));

        kiesfactor(f.ComboBox2, "A");
        EXPECT_EQ(f.allesgekozen, 1);
        EXPECT_EQ(f.resultaat.R, 2);
        // Cancelling the dialog for another row factor keeps A.
        kiesfactor(f.ComboBox2, "y", false);
        EXPECT_EQ(f.ComboBox2->currentText(), "A");
        ASSERT_NE(s.indeling1, nullptr);
        EXPECT_EQ(s.indeling1->eigenaar, d.a);
        EXPECT_EQ(s.gesplitst, 1);
        EXPECT_EQ(f.resultaat.R, 2);
        EXPECT_EQ(f.resultaat.C, 3);
        EXPECT_TRUE(paginabereikbaar(f, 1));
    });
    EXPECT_TRUE(dialogs.shown().empty());
    // The chosen factors stay in the data set.
    ASSERT_NE(s.indeling1, nullptr);
    ASSERT_NE(s.indeling2, nullptr);
    EXPECT_EQ(s.indeling1->eigenaar, d.a);
    EXPECT_EQ(s.indeling2->eigenaar, d.b);
    EXPECT_EQ(s.gesplitst, 1);
}

TEST_F(Anova2venster, FixtureJWholePathPagesPlotsAndRenders)
{
    tsetup& s = nieuw();
    vulanova2(s, 2, fixtureJ);
    ScriptedDialogs dialogs;
    open([&](Tanova2form& f) {
        kiesfactor(f.ComboBox2, "A");
        kiesfactor(f.ComboBox1, "B");
        kies(f.ComboBox3, "y");
        ASSERT_EQ(f.allesgekozen, 1);
        EXPECT_TRUE(dialogs.shown().empty());
        bewaar(f, "anova2_variables.png");

        f.PageControl1->setCurrentIndex(1);
        ASSERT_EQ(f.PageControl1->currentIndex(), 1);
        EXPECT_EQ(f.DrawGrid1->rijen, 4);
        EXPECT_EQ(f.DrawGrid1->kolommen(), 5);
        EXPECT_EQ(gemiddeldecel(f.resultaat, 3, 2), QStringList({"13.00", "(2)"}));
        EXPECT_EQ(gemiddeldecel(f.resultaat, 4, 3), QStringList({"8.00", "(12)"}));
        EXPECT_EQ(gemiddeldecel(f.resultaat, 4, 1), QStringList({"6.00", "(6)"}));
        EXPECT_EQ(gemiddeldecel(f.resultaat, 2, 3), QStringList({"9.00", "(4)"}));
        QApplication::processEvents();
        bewaar(f, "anova2_means.png");

        f.PageControl1->setCurrentIndex(2);
        ASSERT_EQ(f.PageControl1->currentIndex(), 2);
        auto met = [&f](int k, int r) { return f.geefcelgrid4(k, r); };
        EXPECT_EQ(rij(met, 1, 6), QStringList({"A", "1", "48.0000", "48.0000", "28.8000", "0.0017"}));
        EXPECT_EQ(rij(met, 3, 6), QStringList({"Interaction", "2", "24.0000", "12.0000", "7.2000", "0.0254"}));
        EXPECT_EQ(rij(met, 5, 3), QStringList({"Total", "11", "106.0000"}));
        EXPECT_EQ(f.geefcel6(0, 1), "...");
        EXPECT_EQ(f.Label4->text(), "Levene's test for equality of variances");
        QApplication::processEvents();
        bewaar(f, "anova2_with_interaction.png");

        // Two lines (rows) over three positions, markers and segments in the line's colour.
        QImage beeld = f.PaintBox1->scherm;
        ASSERT_FALSE(beeld.isNull());
        const long double cellen[2][3] = {{5, 8, 5}, {7, 10, 13}};
        for (int m = 0; m < 2; ++m)
            for (int k = 0; k < 3; ++k) {
                const QPoint p = plek(f, beeld, 3, k, cellen[m][k]);
                EXPECT_TRUE(bevat(beeld, p, tcolorToQColor(kleuren[static_cast<std::size_t>(m)]), 2)) << m << k;
            }
        const QPoint a = plek(f, beeld, 3, 0, 7), b = plek(f, beeld, 3, 1, 10);
        EXPECT_TRUE(bevat(beeld, (a + b) / 2, tcolorToQColor(kleuren[1]), 1));
        EXPECT_FALSE(bevat(beeld, (a + b) / 2, Qt::black, 1));

        // "Switch": three lines (columns) over two positions, markers coloured by position and
        // black segments.
        f.Button1->click();
        EXPECT_EQ(f.rijenlijnen, 0);
        QApplication::processEvents();
        f.PaintBox1->repaint();
        beeld = f.PaintBox1->scherm;
        for (int m = 0; m < 3; ++m)
            for (int k = 0; k < 2; ++k) {
                const QPoint p = plek(f, beeld, 2, k, cellen[k][m]);
                EXPECT_TRUE(bevat(beeld, p, tcolorToQColor(kleuren[static_cast<std::size_t>(k)]), 2)) << m << k;
            }
        const QPoint c = plek(f, beeld, 2, 0, 5), e = plek(f, beeld, 2, 1, 7);
        EXPECT_TRUE(bevat(beeld, (c + e) / 2, Qt::black, 1));
        EXPECT_FALSE(bevat(beeld, (c + e) / 2, tcolorToQColor(kleuren[0]), 1));
        f.Button1->click();

        f.PageControl1->setCurrentIndex(3);
        ASSERT_EQ(f.PageControl1->currentIndex(), 3);
        auto zonder = [&f](int k, int r) { return f.geefcelgrid5(k, r); };
        EXPECT_EQ(rij(zonder, 2, 6), QStringList({"B", "2", "24.0000", "12.0000", "2.8235", "0.1181"}));
        EXPECT_EQ(rij(zonder, 3, 4), QStringList({"Error", "8", "34.0000", "4.2500"}));
        EXPECT_EQ(rij([&f](int k, int r) { return f.geefcel7(k, r); }, 1, 4), QStringList({"0.3200", "0.8841", "5", "6"}));
        QApplication::processEvents();
        bewaar(f, "anova2_without_interaction.png");
        // Parallel lines: the second row lies 4 above the first at every position.
        beeld = f.PaintBox2->scherm;
        const int verschil = plek(f, beeld, 3, 0, 8).y() - plek(f, beeld, 3, 0, 4).y();
        for (int k = 0; k < 3; ++k) {
            const long double onder = f.resultaat.cel(0, k).fitzonderinteractie;
            EXPECT_EQ(plek(f, beeld, 3, k, onder + 4).y() - plek(f, beeld, 3, k, onder).y(), verschil);
            EXPECT_TRUE(bevat(beeld, plek(f, beeld, 3, k, onder + 4), tcolorToQColor(kleuren[1]), 2));
        }
    });
    EXPECT_TRUE(dialogs.shown().empty());
}

// A good design first, then a dependent variable that leaves one value in three cells: the
// additive and the full model are skipped, so both tables show their headers only (never the
// sums of the first computation), the plots stay white, and the user is told once.
TEST_F(Anova2venster, OddDesignAfterAGoodOneShowsHeadersOnly)
{
    tsetup& s = nieuw();
    // z only in the first case of the cells (1,1), (2,2) and (2,3).
    constexpr long double weg = ontbrekendreeel;
    vulanova2(s, 2, fixtureJ, 0, {0, weg, weg, weg, weg, weg, weg, weg, 8, weg, 10});
    ScriptedDialogs dialogs;
    open([&](Tanova2form& f) {
        kiesfactor(f.ComboBox2, "A");
        kiesfactor(f.ComboBox1, "B");
        kies(f.ComboBox3, "y");
        ASSERT_EQ(f.resultaat.metgeldig, 1);
        EXPECT_TRUE(dialogs.shown().empty());
        kies(f.ComboBox3, "z");
        EXPECT_EQ(f.allesgekozen, 1);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.lastText(), "The calculations could not be done");
        EXPECT_EQ(f.resultaat.N, 3);
        for (int r = 1; r <= 5; ++r)
            EXPECT_EQ(f.geefcelgrid4(2, r), QString()) << r;
        EXPECT_EQ(f.geefcelgrid4(0, 3), "Interaction");
        EXPECT_EQ(f.geefcelgrid5(2, 1), QString());
        EXPECT_EQ(f.geefcel6(0, 1), "...");
        f.PageControl1->setCurrentIndex(2);
        ASSERT_EQ(f.PageControl1->currentIndex(), 2);
        QApplication::processEvents();
        f.PaintBox1->repaint();
        const QImage beeld = f.PaintBox1->scherm;
        ASSERT_FALSE(beeld.isNull());
        EXPECT_EQ(beeld.convertToFormat(QImage::Format_RGB32), [&] {
            QImage wit(beeld.size(), QImage::Format_RGB32);
            wit.fill(Qt::white);
            return wit;
        }());
        EXPECT_EQ(gemiddeldecel(f.resultaat, 2, 2), QStringList({"8.00", "(1)"}));
    });
}

TEST_F(Anova2venster, EmptyColumnIsReportedAndTheTableOfMeansShowsIt)
{
    tsetup& s = nieuw();
    const tanova2data d = vulanova2(s, 2, {{1, 2}, {3, 4}, {}, {5, 6}, {7, 9}, {}});
    (void)d;
    ScriptedDialogs dialogs;
    open([&](Tanova2form& f) {
        kiesfactor(f.ComboBox2, "A");
        kiesfactor(f.ComboBox1, "B");
        kies(f.ComboBox3, "y");
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.lastText(), "Empty columns");
        // The pages open all the same; the means show the empty column, the tables headers only.
        EXPECT_TRUE(paginabereikbaar(f, 1));
        EXPECT_EQ(f.DrawGrid1->kolommen(), 5);
        EXPECT_EQ(gemiddeldecel(f.resultaat, 3, 3), QStringList({"*", "(0)"}));
        EXPECT_EQ(f.geefcelgrid4(1, 1), QString());
        EXPECT_EQ(f.geefcelgrid5(0, 1), "A");
    });
}

// The cells of two rows and three columns hold 1 to 6 cases in row-major order, so a reader that
// merges two crossed classes or leaves one out counts otherwise.
TEST_F(Anova2venster, ClosingWithTwoFactorsLeavesOneGroupPerCrossedClassForEveryReader)
{
    tsetup& s = nieuw();
    const tanova2data d = vulanova2(s, 2, {{1}, {1, 2}, {1, 2, 3}, {1, 2, 3, 4}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}});
    ASSERT_EQ(s.gesplitst, 0);
    ASSERT_EQ(s.indeling1, nullptr);
    open([&](Tanova2form& f) {
        kiesfactor(f.ComboBox1, "B");
        kiesfactor(f.ComboBox2, "A");
        kies(f.ComboBox3, "y");
        EXPECT_EQ(f.allesgekozen, 1);
    });
    ASSERT_TRUE(s.indeling1 && s.indeling2);
    const std::vector<std::int32_t> handtelling = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(s.groepen, 6);
    for (const tpersoon& p : s.personen())
        EXPECT_EQ(p.groep, (p.geheel(*d.a) - 1) * 3 + p.geheel(*d.b) - 1);

    // The scatter plot's regression per subgroup.
    tregression totaal;
    std::vector<std::unique_ptr<tregression>> groepen = maakgroepen(s);
    calculate(s, *d.y, *d.y, totaal, groepen);
    std::vector<std::int32_t> punten;
    for (const auto& g : groepen)
        punten.push_back(g->n);
    EXPECT_EQ(punten, handtelling);

    // The frequency table of y, one column per group.
    auto klassen = tindeling::createcopy(d.y->indeling());
    klassen->eigenaar = d.y;
    s.bijwerkenvariabele(*d.y);
    klassen->klaarmaken();
    tfreklist kolommen;
    for (std::int32_t g = 0; g < s.groepen; ++g)
        kolommen.Add(std::make_unique<tfrekcolumn>(klassen->klassenaantal + 1));
    s.vulfreklist(kolommen, *klassen);
    std::vector<std::int32_t> geteld;
    for (int g = 0; g < kolommen.Count(); ++g)
        geteld.push_back(std::accumulate(kolommen[g].aantallen.begin(), kolommen[g].aantallen.end(), 0));
    EXPECT_EQ(geteld, handtelling);

    // The cross table of A by B: one table per group.
    tkruisview kruis;
    kruis.rijindeling = tindeling::createcopy(d.a->indeling());
    kruis.kolomindeling = tindeling::createcopy(d.b->indeling());
    kruis.maakuitvoer(s);
    ASSERT_TRUE(kruis.kruislijst);
    ASSERT_EQ(kruis.kruislijst->Count(), 6);
    std::vector<std::int32_t> intabel;
    for (int g = 0; g < kruis.kruislijst->Count(); ++g) {
        const tcross& t = (*kruis.kruislijst)[g];
        std::int32_t n = 0;
        for (int k = 0; k < t.Count(); ++k)
            n += std::accumulate(t[k].aantallen.begin(), t[k].aantallen.end(), 0);
        intabel.push_back(n);
    }
    EXPECT_EQ(intabel, handtelling);
}
