// The time-series view offscreen: opened through the data window's views table with a scripted
// chooser, driven through its tabs, boxes, period edit and buttons.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "modalen.h"
#include "viewtest.h"

#include "core/datasetfixture.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "datawindow/kiezers/gui/veelvarform.h"
#include "descriptive/gui/tijdform.h"
#include "descriptive/gui/weergaveform.h"
#include "output/gui/printbmpform.h"
#include "output/gui/printselform.h"
#include "shell/startglobals.h"
#include "stattests/gui/tweevar.h"
#include "testsupport.h"

using namespace pm;

namespace {

using namespace weergavetest;

// The seasonal pattern of the quarterly sales on top of their trend 20 + i.
constexpr long double seizoen[] = {-3, -1, 1, 3};

// Serves two kinds of test: those that open the view from the data window through queued modal
// steps, and those that construct a Ttijdform directly on the same data.
class Tijdreeksvenster : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // An existing printselform is left alone. The flag records that this fixture made the
        // object, so TearDown deletes nothing it does not own.
        if (!printselform) {
            printselform = new Tprintselform;
            eigenprintsel_ = true;
        }
    }
    void TearDown() override
    {
        // The data window goes before the choosers are deleted. The base TearDown resets venster
        // again, which does nothing on an empty pointer.
        venster.reset();
        if (eigenprintsel_) {
            delete printselform;
            printselform = nullptr;
        }
        ViewTest::TearDown();
    }

    // Twelve quarters: "quarter" 1..12, "sales" with trend and season, "week" with two equal
    // times, "month" with unequal distances, and "huge" with times no axis can scale.
    void kwartalen()
    {
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        tvariabele& q = test::voegvariabeletoe(s, "quarter", soortInteger, 0);
        q.omschrijving = QStringLiteral("Quarter since the start");
        test::voegvariabeletoe(s, "sales", soortNumber, 1);
        test::voegvariabeletoe(s, "week", soortInteger, 0);
        test::voegvariabeletoe(s, "month", soortNumber, 0);
        test::voegvariabeletoe(s, "huge", soortNumber, 0);
        // Sales start at 17, 20, 23, 26. In "week" the fifth and sixth cases both get time 5;
        // "month" runs 1 to 6 and then 9 to 14, so one step is 3 instead of 1.
        for (int i = 0; i < 12; ++i) {
            tpersoon& p = s.nieuwpersoon();
            test::zetgeheel(s, s.variabelen()[0], p, i + 1);
            test::zetreeel(s, s.variabelen()[1], p, 20 + i + seizoen[i % 4]);
            test::zetgeheel(s, s.variabelen()[2], p, i == 5 ? 5 : i + 1);
            test::zetreeel(s, s.variabelen()[3], p, i < 6 ? i + 1 : i + 3);
            test::zetreeel(s, s.variabelen()[4], p, (i + 1) * 1e25L);
        }
        s.gewijzigd = 0;
    }
    // The pointer leads into the current huidigesetup, so it must be fetched again after
    // kwartalen() replaces the data set. The name has to exist there.
    tvariabele* var(const char* naam) { return &huidigesetup->variabelen()[huidigesetup->variabelen().zoeknaam(naam)]; }

    void open()
    {
        venster = std::make_unique<Tppnform>();
        venster->resize(900, 420);
        venster->prepareform();
        venster->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
    }
    // Runs the whole chain of modal windows inside trigger(), so the steps that answer them must
    // be queued beforehand. A missing action ends only this helper, not the test that called it.
    void tijdreeks()
    {
        QAction* a = venster->actie(QStringLiteral("Tijdreeks1"));
        ASSERT_NE(a, nullptr);
        a->trigger();
        QApplication::processEvents();
    }
    // Only queues the answer to the variable chooser. The names are looked up when the chooser
    // appears, so the strings must still exist then; the callers pass literals.
    void kies(const char* tijd, const char* waarde)
    {
        modalen.dan([this, tijd, waarde](QWidget& w) {
            auto& t = als<Ttweevarform>(w);
            EXPECT_EQ(t.windowTitle(), "Time series");
            t.eerstevariabele = var(tijd);
            t.tweedevariabele = var(waarde);
            // The variables are filled in first, so that the form is prepared with them before OK
            // is clicked.
            t.prepareform();
            t.OKBtn->click();
        });
    }
    // Row 0 of the grid's model holds the column captions as ordinary cells, so they are read with
    // data() and the cases start at row 1.
    static QStringList koppen(const Ttijdform& v)
    {
        QStringList k;
        const QAbstractItemModel* m = v.DrawGrid1->model();
        for (int c = 0; c < m->columnCount(); ++c) k << m->index(0, c).data().toString();
        return k;
    }
    static QString cel(const QTableView* g, int r, int c) { return g->model()->index(r, c).data().toString(); }
    // Pixels of each line colour in the plot as last drawn.
    static int pixels(const QImage& b, const QColor& kleur)
    {
        // Counts exact matches only; a pixel blended with its surroundings is not counted. The
        // tests therefore ask just whether a colour occurs at all.
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) n += b.pixelColor(x, y) == kleur;
        return n;
    }

    Modalen modalen;
    test::ScriptedDialogs dialogs;
    bool eigenprintsel_ = false;
};

// The steps are queued in the order the windows must come up: variable chooser, view, output
// chooser, view, output chooser, view. Nothing runs until tijdreeks() near the end, so values
// shared between steps are captured by reference and live in the test body.
TEST_F(Tijdreeksvenster, OpensOnTheVariablesPageModelsAndOutputsLinesAndThePicture)
{
    kwartalen();
    open();
    // Emptied first, so that text found later must come from this run.
    QApplication::clipboard()->clear();
    kies("quarter", "sales");
    modalen.dan([&](QWidget& w) {
        auto& v = als<Ttijdform>(w);
        EXPECT_EQ(v.windowTitle(), "Time series " + huidigesetup->geefcaption());
        EXPECT_EQ(v.Notebook1->currentIndex(), 0);
        EXPECT_EQ(v.staat(), ttijdstaat::modelleren);
        EXPECT_TRUE(v.TabSet1->isEnabled());
        EXPECT_EQ(v.Label5->text(), "quarter");
        EXPECT_EQ(v.Label11->text(), "Quarter since the start");
        EXPECT_TRUE(v.Label11->isVisible());
        EXPECT_EQ(v.Label23->text(), "sales");
        EXPECT_FALSE(v.Label13->isVisible()) << "no description";
        EXPECT_FALSE(v.Panel3->isVisible());
        EXPECT_FALSE(v.DrawGrid2->isVisible());
        EXPECT_EQ(koppen(v), (QStringList{"quarter", "sales"}));

        v.CheckBox3->click();
        // The multiplicative box is clicked before the additive one, yet Additive comes first in
        // the captions below: the column order is fixed and does not follow the clicks.
        v.CheckBox2->click();
        EXPECT_EQ(koppen(v), (QStringList{"quarter", "sales", "Moving\n average", "Multiplicative"}));
        v.CheckBox1->click();
        EXPECT_EQ(koppen(v), (QStringList{"quarter", "sales", "Moving\n average", "Additive", "Multiplicative"}));
        EXPECT_TRUE(v.DrawGrid2->isVisible() && v.Label2->isVisible());
        EXPECT_TRUE(v.DrawGrid3->isVisible() && v.Label4->isVisible());
        // One caption row and four seasons; the main grid likewise has one caption row and twelve
        // cases.
        EXPECT_EQ(v.DrawGrid2->model()->rowCount(), 5);
        EXPECT_EQ(cel(v.DrawGrid2, 0, 0), "Period");
        EXPECT_EQ(cel(v.DrawGrid2, 1, 1), "-3");
        EXPECT_EQ(cel(v.DrawGrid2, 4, 1), "3");
        EXPECT_EQ(v.DrawGrid1->model()->rowCount(), 13);
        // The caption "Moving\n average" takes two lines, so the first row is twice the default
        // height.
        EXPECT_EQ(v.DrawGrid1->rowHeight(0), 2 * v.DrawGrid1->verticalHeader()->defaultSectionSize());
        // The moving average from row 4 (the fourth quarter) on.
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(cel(v.DrawGrid1, r, 2), "") << r;
        // The mean of the first four sales: (17 + 20 + 23 + 26) / 4 = 21.5.
        EXPECT_EQ(cel(v.DrawGrid1, 4, 2), "21.5");
        EXPECT_EQ(cel(v.DrawGrid1, 4, 3), "23") << "26 less the fourth season's 3";
        v.grab().save(test::renderFolder("descriptive") + "/tijdreeks-variabelen.png");

        // Only the additive model stays checked, which is why the clipboard text in the next view
        // step has no multiplicative part.
        v.CheckBox2->click();
        v.CheckBox3->click();
        EXPECT_EQ(koppen(v), (QStringList{"quarter", "sales", "Additive"}));
        // The click brings up the output chooser, which the next queued step answers, so it is put
        // off until this step has returned.
        later([&v] { v.BitBtn4->click(); });
    });
    modalen.dan([](QWidget& w) {
        auto& k = als<Tprintselform>(w);
        k.items[2]->click();
        k.BitBtn4->click();
    });
    QImage getoond;
    modalen.dan([&](QWidget& w) {
        auto& v = als<Ttijdform>(w);
        // The empty last element makes the joined text end in a newline.
        EXPECT_EQ(QApplication::clipboard()->text(), QStringList({"Time series analysis", "", "The additive seasonal model",
                                                                   "season \tsales", "1\t-3", "2\t-1", "3\t1", "4\t3", ""})
                                                          .join('\n'));
        // Both boxes go on again so that the chart has all its lines to draw; the three colour
        // counts at the end of the test depend on it.
        v.CheckBox2->click();
        v.CheckBox3->click();
        v.TabSet1->setCurrentIndex(1);
        EXPECT_EQ(v.Notebook1->currentIndex(), 1);
        // The replacement only copies the picture, so the button can be clicked directly here. The
        // earlier handler is put back at once, as the setting outlives this step.
        const tuitvoerbeeldtoner vorige = zetuitvoerbeeldtoner([&getoond](Tprintbmpform& f) { getoond = f.beeldbron; });
        v.BitBtn4->click();
        zetuitvoerbeeldtoner(vorige);
        EXPECT_EQ(getoond.size(), v.PaintBox1->size());
        v.beeld.save(test::renderFolder("descriptive") + "/tijdreeks-kwartalen.png");
        v.TabSet1->setCurrentIndex(2);
        later([&v] { v.BitBtn4->click(); });
    });
    modalen.dan([](QWidget& w) { als<Tprintselform>(w).BitBtn4->click(); });
    modalen.dan([&](QWidget& w) {
        auto& v = als<Ttijdform>(w);
        const QStringList regels = QApplication::clipboard()->text().split('\n');
        // In the text output the caption "Moving average" is on one line, unlike in the grid, so
        // that the row is not split.
        const qsizetype kop = regels.indexOf("quarter\tsales\tMoving average\tAdditive\tMultiplicative");
        ASSERT_GE(kop, 0) << "the Table page gives its columns";
        EXPECT_EQ(regels.mid(0, 3), (QStringList{"Time series analysis", "", "The additive seasonal model"}));
        // The caption line and twelve cases close the text, with no newline after the last case.
        ASSERT_EQ(regels.size(), kop + 13);
        // The first quarter has no moving average, hence the two tabs in a row, and its additive
        // value is 17 - (-3) = 20. The prefix stops before the multiplicative value, which is not
        // checked.
        EXPECT_TRUE(regels[kop + 1].startsWith("1\t17\t\t20\t")) << regels[kop + 1].toStdString();
        EXPECT_TRUE(regels[kop + 4].startsWith("4\t26\t21.5\t23\t")) << regels[kop + 4].toStdString();
        v.BitBtn1->click();
    });
    tijdreeks();
    EXPECT_TRUE(modalen.klaar());
    EXPECT_TRUE(modalen.onverwacht.isEmpty()) << modalen.onverwacht.join(',').toStdString();
    ASSERT_FALSE(getoond.isNull());
    EXPECT_GT(pixels(getoond, tijdrood), 0);
    EXPECT_GT(pixels(getoond, tijdblauw), 0);
    EXPECT_GT(pixels(getoond, tijdlimoen), 0);
}

// The view is built without the data window, so the test sets both variables itself and calls
// prepform() before showing it.
TEST_F(Tijdreeksvenster, TheTabsAndBoxesFollowTheStateAsTheUserChangesIt)
{
    kwartalen();
    Ttijdform v;
    v.tijdvariabele = var("quarter");
    v.vertvariabele = var("sales");
    v.prepform();
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    ASSERT_EQ(v.staat(), ttijdstaat::modelleren);
    v.CheckBox1->click();
    v.CheckBox3->click();

    // A period as long as the whole series leaves too little to model. The plain series can still
    // be shown, so the tabs stay enabled.
    v.SpinEdit1->setValue(12);
    EXPECT_EQ(v.staat(), ttijdstaat::teweinig);
    EXPECT_TRUE(v.TabSet1->isEnabled());
    EXPECT_TRUE(v.Panel3->isVisible());
    EXPECT_TRUE(v.CheckBox3->isChecked());
    EXPECT_FALSE(v.CheckBox1->isChecked() || v.CheckBox2->isChecked());
    EXPECT_FALSE(v.CheckBox1->isEnabled() || v.CheckBox2->isEnabled() || v.CheckBox3->isEnabled());
    EXPECT_FALSE(v.DrawGrid2->isVisible());
    EXPECT_EQ(v.DrawGrid2->model()->rowCount(), 0);
    EXPECT_EQ(koppen(v), (QStringList{"quarter", "sales", "Moving\n average"}));
    // Even row 12, which has twelve values up to and including its own, stays blank.
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(cel(v.DrawGrid1, r, 2), "") << r;
    v.TabSet1->setCurrentIndex(1);
    // repaint() draws immediately, so beeld is up to date when its pixels are counted.
    v.PaintBox1->repaint();
    EXPECT_GT(pixels(v.beeld, Qt::black), 0);
    EXPECT_EQ(pixels(v.beeld, tijdrood), 0) << "only the series";
    v.beeld.save(test::renderFolder("descriptive") + "/tijdreeks-te-weinig.png");
    // Widgets on a page that is not current report isVisible() as false, so the checks that follow
    // need the first page back.
    v.TabSet1->setCurrentIndex(0);

    // A period of 0 counts as not filled in and closes the other tabs, whereas a period that is
    // too long leaves them open.
    v.SpinEdit1->setValue(0);
    EXPECT_EQ(v.staat(), ttijdstaat::onvolledig);
    EXPECT_FALSE(v.TabSet1->isEnabled());
    EXPECT_FALSE(v.Panel3->isVisible());
    v.SpinEdit1->setValue(4);
    EXPECT_EQ(v.staat(), ttijdstaat::modelleren);
    EXPECT_TRUE(v.CheckBox1->isEnabled());
    EXPECT_TRUE(v.CheckBox3->isChecked()) << "the moving average stays checked";

    // A time variable chosen through the view's own button.
    auto kiestijd = [&](const char* naam) {
        // Queued before the click, because Button1 shows the chooser and the answer must be ready
        // by then.
        modalen.dan([naam](QWidget& w) {
            auto& k = als<Teenvarform>(w);
            EXPECT_EQ(k.windowTitle(), "Time series");
            for (int i = 0; i < k.ListBox1->count(); ++i)
                if (k.ListBox1->item(i)->text() == naam) k.ListBox1->setCurrentRow(i);
            k.OKBtn->click();
        });
        v.Button1->click();
        // The helper tells the same chooser's next showing from this one by a pause between them.
        QTest::qWait(30);
    };
    kiestijd("week");
    EXPECT_EQ(v.tijdvariabele, var("week"));
    EXPECT_EQ(v.staat(), ttijdstaat::gelijketijden);
    EXPECT_FALSE(v.TabSet1->isEnabled());
    EXPECT_TRUE(v.Label3->isVisible() && v.Panel3->isVisible());
    EXPECT_FALSE(v.DrawGrid2->isVisible() || v.DrawGrid3->isVisible());

    // setChecked() works on a disabled box too, where click() would do nothing. The check is set
    // so that the switch to "month" has something to clear.
    v.CheckBox1->setChecked(true);
    kiestijd("month");
    // The step from 6 to 9 rules out the seasonal models but not the moving average, whose box and
    // column remain.
    EXPECT_EQ(v.staat(), ttijdstaat::ongelijk);
    EXPECT_TRUE(v.TabSet1->isEnabled());
    EXPECT_FALSE(v.Label3->isVisible() || v.Panel3->isVisible());
    EXPECT_TRUE(v.Label8->isVisible());
    EXPECT_FALSE(v.CheckBox1->isChecked() || v.CheckBox1->isEnabled());
    EXPECT_TRUE(v.CheckBox3->isEnabled());
    EXPECT_EQ(koppen(v), (QStringList{"month", "sales", "Moving\n average"}));
    EXPECT_TRUE(modalen.klaar());
    EXPECT_TRUE(modalen.onverwacht.isEmpty()) << modalen.onverwacht.join(',').toStdString();
}

TEST_F(Tijdreeksvenster, ASinglePointAHugePeriodAndAFailedDrawingLeaveNoFault)
{
    kwartalen();
    // Only the first case is selected.
    for (int i = 1; i < 12; ++i) huidigesetup->personen()[i].geselecteerd = 0;
    // prepform() is not called here: showing the view is enough to reach a state.
    Ttijdform v;
    v.tijdvariabele = var("quarter");
    v.vertvariabele = var("sales");
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    // Too few points show Panel3 without Label3; equal times show both.
    EXPECT_EQ(v.staat(), ttijdstaat::tekortpunten);
    EXPECT_TRUE(v.Panel3->isVisible());
    EXPECT_FALSE(v.Label3->isVisible());
    EXPECT_FALSE(v.TabSet1->isEnabled());

    for (int i = 1; i < 12; ++i) huidigesetup->personen()[i].geselecteerd = 1;
    // The new selection is picked up through this change of period. The value fits a 32-bit int
    // but its double does not, and the model must come out empty instead of being sized by it.
    v.SpinEdit1->setValue(2000000000);
    EXPECT_EQ(v.staat(), ttijdstaat::teweinig);
    EXPECT_TRUE(v.additief.empty());
    EXPECT_EQ(v.DrawGrid3->model()->rowCount(), 0);
    v.TabSet1->setCurrentIndex(2);
    EXPECT_EQ(v.DrawGrid1->model()->rowCount(), 13);
    v.TabSet1->setCurrentIndex(1);
    v.PaintBox1->repaint();
    EXPECT_GT(pixels(v.beeld, Qt::black), 0);

    // A drawing that fails keeps the picture before it.
    const QImage goed = v.beeld;
    // Set directly instead of through the chooser, so preparevariabelen() has to be called by
    // hand.
    v.tijdvariabele = var("huge");
    v.preparevariabelen();
    // The model itself is possible with these times, so what fails below is the drawing alone.
    ASSERT_TRUE(v.modelmogelijk);
    v.PaintBox1->repaint();
    EXPECT_EQ(v.beeld, goed);
    // Called directly as well, to see the failure reported as false with the picture untouched.
    EXPECT_FALSE(v.drawtijd(Qt::white));
    EXPECT_EQ(v.beeld, goed);
}

} // namespace
