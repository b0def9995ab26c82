// The distributions window driven offscreen through its launcher codes: frame, toolbar, hints
// and the binomial page.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/bestandsdialogen.h"
#include "core/gui/ballonhint.h"
#include "core/instellingen.h"
#include "core/vars.h"
#include "core/gui/kansedit.h"
#include "distributions/gui/verdelingsform.h"
#include "output/gui/printbmpform.h"
#include "shell/gui/modulestarts.h"
#include "shell/gui/scriptedwindows.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Opens the window through its launcher code and runs f while it is "shown".
void metvenster(std::int32_t code, const std::function<void(Tverdelingsform&)>& f)
{
    test::ScriptedWindows windows;
    // Stays false when no window opens or when the dialog has another type, since a failed ASSERT
    // ends only the handler and not this function.
    bool gezien = false;
    windows.whileShown([&](QDialog& d) {
        auto* v = qobject_cast<Tverdelingsform*>(&d);
        ASSERT_NE(v, nullptr);
        v->show();
        QApplication::processEvents();
        EXPECT_TRUE(v->isMaximized());
        // A fixed size, so that the renders and placements do not hang on the test screen.
        v->setWindowState(Qt::WindowNoState);
        v->resize(1000, 700);
        QApplication::processEvents();
        // Set before f runs, so the flag speaks of the window alone and not of how the checks
        // inside f turned out.
        gezien = true;
        f(*v);
        v->hide();
    });
    startmodule(code);
    EXPECT_TRUE(gezien);
}

// The events are processed here because visibility, title and drawing are read directly after the
// call.
void kies(Tverdelingsform& v, int pagina)
{
    v.PageControl1->setCurrentIndex(pagina); // as a click on the tab
    QApplication::processEvents();
}

// The two fields are set one after the other, so the window passes through the new n with the old
// p before it reaches the wanted pair. Only the state after both is looked at.
void zetbin(Tverdelingsform& v, int n, long double p)
{
    v.aantalbin->setValue(n);
    v.kansbin->setValue(p);
    QApplication::processEvents();
}

TEST(DistributionsWindow, EachLauncherCodeGivesItsPageAndTitle)
{
    // The codes do not follow the order of the tabs: 2002 opens page 3 and 2005 page 1. Page 4,
    // the exponential one, is not in this list and is reached through its tab.
    const struct {
        std::int32_t code;
        int pagina;
        const char* titel;
    } gevallen[] = {{2001, 0, "Binomial distribution"}, {2005, 1, "Hyper geometric distribution"},
                    {2006, 2, "Poisson distribution"},  {2002, 3, "Normal distribution"},
                    {2003, 5, "Plots of distributions"}, {2007, 6, "Central Limit theorem"}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.code);
        // Stops here with the code in the trace when no start function is registered for it,
        // before an attempt to open the window.
        ASSERT_NE(zoekmodulestart(g.code)->start, nullptr);
        metvenster(g.code, [&](Tverdelingsform& v) {
            EXPECT_EQ(v.PageControl1->currentIndex(), g.pagina);
            EXPECT_EQ(v.titellabel->text(), g.titel);
            EXPECT_EQ(v.windowTitle(), "Distributions");
        });
    }
}

TEST(DistributionsWindow, TitleStaysTheLaunchersUntilTheUserPicksATab)
{
    metvenster(2005, [](Tverdelingsform& v) {
        EXPECT_EQ(v.titellabel->text(), "Hyper geometric distribution");
        // Leaving page 1 and then choosing page 0 makes both steps real page changes, and each
        // must replace the title given by the launcher.
        kies(v, 4);
        EXPECT_EQ(v.titellabel->text(), "Exponential distribution");
        kies(v, 0);
        EXPECT_EQ(v.titellabel->text(), "Binomial distribution");
    });
}

TEST(DistributionsWindow, OpenSaveAndClearOnlyForThePlotsCode)
{
    // The launcher code decides about these buttons and not the page: opened with 2003 they are
    // there on each of the seven pages, opened with 2001 they are absent even on page 5, the plots
    // page itself.
    metvenster(2003, [](Tverdelingsform& v) {
        for (int i = 0; i < 7; ++i) {
            kies(v, i);
            EXPECT_TRUE(v.SpeedButton1->isVisible() && v.SpeedButton2->isVisible() && v.wisbutton->isVisible()) << i;
        }
    });
    metvenster(2001, [](Tverdelingsform& v) {
        for (int i : {0, 5}) {
            kies(v, i);
            EXPECT_FALSE(v.SpeedButton1->isVisible() || v.SpeedButton2->isVisible() || v.wisbutton->isVisible()) << i;
        }
    });
}

TEST(DistributionsWindow, HelpContextAndOriginalByPage)
{
    metvenster(2001, [](Tverdelingsform& v) {
        // Indexed by page. The window already stands on page 0, and choosing the current tab again
        // sends no change signal, so the first value checks the state right after opening.
        const int contexten[7] = {170, 730, 1330, 1100, 1740, 620, 200};
        for (int i = 0; i < 7; ++i) {
            kies(v, i);
            EXPECT_EQ(v.helpcontext(), contexten[i]) << i;
            // Original only where the page has start values of its own.
            EXPECT_EQ(v.Veegbutton->isVisible(), i == 0 || i == 3) << i;
        }
    });
}

TEST(DistributionsWindow, InfoHintsPerPage)
{
    metvenster(2001, [](Tverdelingsform& v) {
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(i);
            kies(v, i);
            // Hints left open from the previous page would make the checks below pass or fail for
            // the wrong reason, so each round starts with the five of them hidden.
            for (tballonhint* h : {v.shintalgemeen, v.shinttabel, v.shintkentallen, v.shintparameters, v.shintaanpassen})
                h->hide();
            v.inforbutton->click();
            EXPECT_TRUE(v.shintalgemeen->isVisible());
            // Pages 0, 1, 2 and 5 get the hint about the table. The key-figure hint appears on
            // each page except 4.
            EXPECT_EQ(v.shinttabel->isVisible(), i == 0 || i == 1 || i == 2 || i == 5);
            EXPECT_EQ(v.shintkentallen->isVisible(), i != 4);
            if (i == 4) {
                EXPECT_TRUE(v.shintalgemeen->tekst().startsWith("An exponential distribution"));
                EXPECT_FALSE(v.shintparameters->isVisible() || v.shintaanpassen->isVisible());
            }
            if (i == 0) {
                EXPECT_EQ(v.shinttabel->tekst(), "Click the table. The accompanying part of the graph is drawn red.");
            }
        }
        // Closing the key-figure hint closes the others too.
        kies(v, 0);
        v.inforbutton->click();
        QTest::mouseClick(v.shintkentallen, Qt::LeftButton);
        EXPECT_FALSE(v.shintalgemeen->isVisible() || v.shinttabel->isVisible());
    });
}

TEST(DistributionsWindow, ApproximationBoxesFollowTheProfile)
{
    for (bool aan : {false, true}) {
        // Made anew in each round and before the window opens, so the window reads the switch of
        // this round when it sets up its boxes.
        test::WithProfile profiel;
        profiel.profile().zetschakelaar(sw::selbol_benadering, aan);
        metvenster(2001, [&](Tverdelingsform& v) {
            EXPECT_EQ(v.LMDCheckBox5->isVisible(), aan);
            // This box is on the hypergeometric page while the window stands on the binomial one,
            // so isVisible would be false in both rounds. Asking whether it is visible to its
            // parent looks only at its own setting.
            EXPECT_EQ(v.LMDCheckBox4->isVisibleTo(v.LMDCheckBox4->parentWidget()), aan);
        });
    }
}

TEST(BinomialPageWindow, TenTrialsAtPointThree)
{
    metvenster(2001, [](Tverdelingsform& v) {
        // For n = 10 and p = 0.3 the chance of exactly 2 is 45 * 0.09 * 0.0576 = 0.2335, and 1 -
        // 0.3828 + 0.2335 = 0.8507 is the chance of 2 or more. The mean is 10 * 0.3 = 3 and the
        // deviation the root of 2.1, 1.45.
        zetbin(v, 10, 0.3L);
        EXPECT_EQ(v.DrawGrid0->rowCount(), 11); // the header row is the grid's own
        EXPECT_EQ(v.DrawGrid0->horizontalHeaderItem(1)->text(), "P( X <= k )");
        EXPECT_EQ(v.DrawGrid0->item(2, 0)->text(), "2");
        // The leading blank is part of the cell's text on this page, so it belongs in the expected
        // value.
        EXPECT_EQ(v.DrawGrid0->item(2, 1)->text(), " 0.3828");
        EXPECT_EQ(v.DrawGrid0->item(2, 2)->text(), " 0.2335");
        EXPECT_EQ(v.DrawGrid0->item(2, 3)->text(), " 0.8507");
        EXPECT_EQ(v.Label12->text(), "3.00");
        EXPECT_EQ(v.Label40->text(), "1.45");
        EXPECT_FALSE(v.faltbutton->isVisible());
        EXPECT_EQ(v.box.boxonder, 0);
        // The cumulative chances are 0.1493, 0.3828, 0.6496 and 0.8497 for k = 1 to 4. They pass
        // 0.25 at 2, 0.50 at 3 and 0.75 at 4, which gives the three quartiles.
        EXPECT_EQ(v.box.kwartiel1, 2);
        EXPECT_EQ(v.box.mediaan, 3);
        EXPECT_EQ(v.box.kwartiel3, 4);
        EXPECT_EQ(v.box.boxboven, 7);
    });
}

TEST(BinomialPageWindow, FailuresGoOnTheBanner)
{
    // Records message dialogs during the test; the check at the end wants none, because these
    // failures belong on the banner only.
    test::ScriptedDialogs dialogs;
    metvenster(2001, [](Tverdelingsform& v) {
        // One trial is too few for the chart. The cell is read through its item, so the table must
        // keep its items and only blank their text.
        zetbin(v, 1, 0.3L);
        EXPECT_TRUE(v.faltbutton->isVisible());
        EXPECT_EQ(v.faltbutton->text(), "failed to plot");
        EXPECT_EQ(v.DrawGrid0->item(0, 1)->text(), "");
        zetbin(v, 10, 0.3L);
        EXPECT_FALSE(v.faltbutton->isVisible());
        // Greater than zero, yet so small that the page must treat it as outside the open range
        // from 0 to 1.
        v.kansbin->setValue(1e-16L);
        QApplication::processEvents();
        EXPECT_TRUE(v.faltbutton->isVisible());
        EXPECT_EQ(v.faltbutton->text(), "Choose probability between 0 and 1");
        // The banner is centred over the chart.
        const QPoint midden = v.PaintBox0->mapTo(&v, v.PaintBox0->rect().center());
        // The centre of the paint box was mapped to window coordinates to compare it with the
        // banner's. Two pixels of play absorb the rounding of odd widths.
        EXPECT_NEAR(v.faltbutton->geometry().center().x(), midden.x(), 2);
    });
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST(BinomialPageWindow, ProbabilityFieldKeepsWhatWasTyped)
{
    metvenster(2001, [](Tverdelingsform& v) {
        // Step and decimals follow the value: 0.003 steps by 0.001 with three decimals, while
        // 0.999, close to 1, steps by 0.0001 with four.
        v.kansbin->setValue(0.003L);
        EXPECT_EQ(v.kansbin->step(), 0.001L);
        EXPECT_EQ(v.kansbin->decimals(), 3);
        v.kansbin->setValue(0.999L);
        EXPECT_EQ(v.kansbin->step(), 0.0001L);
        EXPECT_EQ(v.kansbin->decimals(), 4);
        v.kansbin->setValue(0.5L);
        v.kansbin->setFocus();
        QLineEdit* e = v.kansbin->findChild<QLineEdit*>();
        e->selectAll();
        // The keys arrive one by one, so the text passes through 0.003 before it is 0.0035.
        // Rewriting it to the three decimals of the field would lose the last 5, and the value
        // must keep it although decimals() stays 3.
        QTest::keyClicks(e, "0.0035");
        EXPECT_EQ(v.kansbin->decimals(), 3);
        EXPECT_EQ(v.kansbin->value(), 0.0035L);
    });
}

TEST(BinomialPageWindow, OriginalRestoresTheBinomialPage)
{
    metvenster(2001, [](Tverdelingsform& v) {
        // Everything that Original has to undo is first moved away from its start value: n from
        // 10, p from 0.5, and four boxes ticked.
        zetbin(v, 25, 0.2L);
        for (QCheckBox* c : {v.CheckBox4, v.CheckBox1, v.CheckBox15, v.LMDCheckBox6})
            c->setChecked(true);
        v.Veegbutton->click();
        EXPECT_EQ(v.aantalbin->value(), 10);
        EXPECT_EQ(v.kansbin->value(), 0.5L);
        // The Poisson box is in this list too, though it was not ticked above: Original must leave
        // it off.
        for (QCheckBox* c : {v.CheckBox4, v.CheckBox1, v.LMDCheckBox5, v.CheckBox15, v.LMDCheckBox6})
            EXPECT_FALSE(c->isChecked());
    });
}

TEST(BinomialPageWindow, PaintDoesNotCopyAnotherPagesPictureOfTheSameSize)
{
    metvenster(2001, [](Tverdelingsform& v) {
        zetbin(v, 10, 0.3L);
        // A deep copy, to be compared after the shared picture has been replaced.
        const QImage binomiaal = uitvoerbitmap.copy();
        // Another page draws a chart of exactly the paint box's size into the shared picture.
        uitvoerbitmap = QImage(v.PaintBox0->size(), QImage::Format_RGB32);
        uitvoerbitmap.fill(Qt::black);
        // beeldpagina tells which page's chart is in the shared picture. With the size equal on
        // purpose, this number is the only sign that the picture belongs to page 5 and cannot
        // simply be copied to the binomial paint box.
        Tverdelingsform::beeldpagina = 5;
        // repaint draws before it returns, so the page must by then have made its own chart again
        // and put its number back.
        v.PaintBox0->repaint();
        EXPECT_EQ(Tverdelingsform::beeldpagina, 0);
        EXPECT_EQ(uitvoerbitmap, binomiaal);
    });
}

TEST(BinomialPageWindow, Renders)
{
    const QString map = test::renderFolder("distributions");
    metvenster(2001, [&](Tverdelingsform& v) {
        zetbin(v, 10, 0.3L);
        v.CheckBox15->setChecked(true);
        v.CheckBox1->setChecked(true);
        QApplication::processEvents();
        EXPECT_TRUE(uitvoerbitmap.save(map + "/binomial-boxplot-normal.png"));
        v.grab().save(map + "/binomial-window.png");
        v.CheckBox15->setChecked(false);
        v.CheckBox4->setChecked(true);
        QApplication::processEvents();
        EXPECT_TRUE(uitvoerbitmap.save(map + "/binomial-cumulative.png"));
        v.CheckBox4->setChecked(false);
        v.CheckBox1->setChecked(false);
        // The mean is 1000 * 0.01 = 10 with a deviation of about 3.1, so on an axis up to 1000
        // nearly all the probability lies in a narrow strip at the left. That makes it a telling
        // case for Zoom.
        zetbin(v, 1000, 0.01L);
        v.LMDCheckBox6->setChecked(true);
        QApplication::processEvents();
        EXPECT_TRUE(uitvoerbitmap.save(map + "/binomial-zoom.png"));
    });
}

// What a label or button shows: a caption's "\r\n" is the line break it shows.
QString tekst(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    // Covers push buttons, tool buttons, check boxes and radio buttons in one go, as these derive
    // from the same base class.
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    // Any other widget gives its class name in brackets, so a wrong entry in the table fails with
    // a message that shows what kind of widget it was.
    return QStringLiteral("<%1>").arg(QString::fromLatin1(w->metaObject()->className()));
}

TEST(DistributionsWindow, EveryPageHasItsEnglishTexts)
{
    metvenster(2001, [](Tverdelingsform& v) {
        // The expected texts are kept as UTF-8 because some hold Greek letters; they are converted
        // with fromUtf8 when compared.
        const std::pair<const QWidget*, const char*> teksten[] = {
            // binomial
            {v.GroupBox5, "Settings"}, {v.Label1, "Count n"}, {v.Label2, "Prob."}, {v.CheckBox4, "Cumulative"},
            {v.CheckBox1, "Normal approximation"}, {v.LMDCheckBox5, "Poisson approximation"},
            {v.CheckBox15, "Boxplot"}, {v.LMDCheckBox6, "Zoom"}, {v.GroupBox4, "Property distribution"},
            {v.Label11, "Expected value"}, {v.Label39, "Standard deviation"},
            // hypergeometric
            {v.GroupBox8, "Settings"}, {v.Label5, "Population of size N"}, {v.Label7, "Size of subgroup D"},
            {v.Label6, "Sample of size n"}, {v.CheckBox6, "Cumulative"}, {v.CheckBox3, "Normal approximation"},
            {v.LMDCheckBox4, "Binomial approximation"}, {v.LMDCheckBox2, "Boxplot"},
            {v.GroupBox3, "Property distribution"}, {v.Label10, "Expected value"}, {v.Label35, "Standard deviation"},
            // Poisson
            {v.GroupBox9, "Settings"}, {v.Label17, "Lambda"}, {v.Label50, "(Mean)"}, {v.CheckBox7, "Cumulative"},
            {v.CheckBox2, "Normal approximation"}, {v.LMDCheckBox3, "Boxplot"},
            {v.GroupBox6, "Property distribution"}, {v.Label63, "Expected value"}, {v.Label65, "Standard deviation"},
            // normal
            {v.checkbox13, "Adapt graph"}, {v.CheckBox14, "z-axis"}, {v.LMDCheckBox1, "Boxplot"},
            {v.GroupBox10, "Look for parameter"}, {v.Label52, "Right\nbound"}, {v.Radiomu1, "\u03BC"},
            {v.Radiosigma1, "\u03C3"},
            // exponential: the design's own captions
            {v.Label4, "\u03BB"}, {v.Label8, "Grens"}, {v.Label9, "Kans"}, {v.Label43, "Verwachtingswaarde"},
            {v.Label45, "Standaarddeviatie"},
            // plots
            {v.GroupBox2, "Choose distribution"}, {v.Button1, ">>> Add"}, {v.BitBtn5, "Delete"}, {v.Button2, "Axes"},
            {v.Label15, "Prob."}, {v.Label21, "Prob."}, {v.Label16, "Count n"}, {v.Label18, "Population of size N"},
            {v.Label19, "Size of subgroup D"}, {v.Label20, "Sample of size n"}, {v.Label22, "Lambda"},
            {v.Label41, "(Mean)"}, {v.Label42, "Mean"}, {v.Label23, "Degrees of freedom"},
            {v.Label24, "Degrees of freedom"}, {v.Label25, "Degrees of freedom"}, {v.Label26, "Numerator"},
            {v.Label27, "Denominator"}, {v.CheckBox5, "Filled rectangle"}, {v.CheckBox9, "Filled rectangle"},
            {v.CheckBox10, "Filled rectangle"}, {v.CheckBox11, "Filled rectangle"}, {v.Label48, "x-value"},
            {v.Label49, "Decimals"},
            // central limit
            {v.GroupBox1, "Dice distribution"}, {v.Label36, "Number of dice"}, {v.Button3, "Prob. 1/6 "},
            {v.button5, "Right skewed"}, {v.button6, "Left skewed"},
            {v.Button4, "Make sum of the probabilities = 1"}, {v.CheckBox12, "Normal distribution"},
            {v.createsd, "Graphs"}};
        for (const auto& [w, verwacht] : teksten) {
            // tekst reads the class of the widget, so a null pointer has to stop the test first.
            // The message then names the caption that was expected.
            ASSERT_NE(w, nullptr) << verwacht;
            EXPECT_EQ(tekst(w), QString::fromUtf8(verwacht));
        }
        const std::pair<const QWidget*, const char*> hints[] = {
            {v.aantalbin, "Choose count>1 and smaller than 10000"}, {v.kansbin, "Choose probability between 0 and 1"},
            {v.RVSpinEdit1, "Choose number >0"}, {v.RVSpinEdit2, "Kies getal >0"}, {v.RVSpinEdit3, "Kies getal >0"},
            {v.BitBtn5, "Delete distributions"}, {v.Veegbutton, "Original"}, {v.wisbutton, "Clear"},
            {v.SpeedButton1, "Open"}, {v.SpeedButton2, "Save"}, {v.BitBtn1, "Word"}, {v.BitBtn4, "Output"},
            {v.inforbutton, "Info"}, {v.HelpBtn, "Help"}, {v.OKBtn, "Close"}};
        for (const auto& [w, verwacht] : hints)
            EXPECT_EQ(w->toolTip(), verwacht);
        // The order matters beyond the screen: the position in this list equals the soort number
        // of a plot, as 1, 0 and 5 give Binomial, Normal and Exponential in the test of the plot
        // list.
        const QStringList soorten{"Normal",      "Binomial", "Hypergeometric", "Geometric", "Poisson", "Exponential",
                                  "Student's t distribution", "Chi-square", "F distribution"};
        ASSERT_EQ(v.ComboBox1->count(), soorten.size());
        for (int i = 0; i < soorten.size(); ++i)
            EXPECT_EQ(v.ComboBox1->itemText(i), soorten[i]);
        EXPECT_EQ(v.ComboBox1->currentText(), "Normal");
        // Each kind shows its own page of inputs.
        kies(v, 5);
        // Position 2 is Hypergeometric, whose inputs include the population size in SpinEdit6. The
        // plots page has to be in front, or isVisible would be false whatever the choice.
        v.ComboBox1->setCurrentIndex(2);
        EXPECT_TRUE(v.SpinEdit6->isVisible() && !v.Edit4->isVisible());
    });
}

TEST(DistributionsWindow, EveryPageStartsWithItsValues)
{
    metvenster(2001, [](Tverdelingsform& v) {
        // Pairs of long double let whole numbers, row counts and fractions share one loop; the
        // index printed on failure points to the entry. The values are read while the array is
        // built, before a page is chosen. The last two describe a fair die: mean 21 / 6 = 3.5 and
        // deviation the root of 35 / 12, rounded to 1.708.
        const std::pair<long double, long double> getallen[] = {
            {v.spinedit2->value(), 30},   {v.spinedit3->value(), 10},  {v.spinedit4->value(), 15},
            {v.spinedit2->minimum(), 2},  {v.spinedit4->maximum(), 1000},
            {v.DrawGrid2->rowCount(), 16}, // max(D, n) + 1 under the grid's own header
            {v.RVSpinEdit1->value(), 1},  {v.RVSpinEdit1->step(), 0.5L}, {v.RVSpinEdit2->value(), 1},
            {v.RVSpinEdit3->value(), 1},  {v.RVSpinEdit3->step(), 1},    {v.SpinEdit5->value(), 10},
            {v.SpinEdit5->maximum(), 100}, {v.SpinEdit6->value(), 30},  {v.SpinEdit7->value(), 10},
            {v.SpinEdit8->value(), 15},   {v.SpinEdit9->value(), 2},    {v.Spinedit10->value(), 2},
            {v.SpinEdit11->value(), 5},   {v.SpinEdit12->value(), 2},   {v.SpinEdit11->maximum(), 500},
            {v.SpinEdit14->value(), 4},   {v.SpinEdit14->maximum(), 8}, {v.spinedit13->value(), 1},
            {v.spinedit13->maximum(), 200}, {v.DrawGrid1->rowCount(), 1}, {v.DrawGrid1->columnCount(), 2},
            {v.DrawGrid5->columnCount(), 7}, {v.DrawGrid5->rowCount(), 1}, {v.dobbelmu, 3.5L},
            {v.dobbelsigma, 1.708L}};
        for (std::size_t i = 0; i < std::size(getallen); ++i)
            EXPECT_EQ(getallen[i].first, getallen[i].second) << i;
        // Compared as text, so the notation counts too: one field starts with a decimal point and
        // another with a comma. The 0.1667 is 1/6 rounded to four decimals.
        const std::pair<const QLineEdit*, const char*> edits[] = {
            {v.Edit29, "0"}, {v.Edit30, "1"},   {v.Edit27, "-2"},     {v.Edit32, ""},       {v.Edit4, "0"},
            {v.Edit6, "1"},  {v.Edit7, "0.5"},  {v.Edit24, "0,5"},    {v.Edit8, "1"},       {v.Edit25, "1"},
            {v.Edit26, "1"}, {v.Edit9, "0.1667"}, {v.Edit10, "0.1667"}, {v.Edit14, "0.1667"}};
        for (const auto& [e, verwacht] : edits)
            EXPECT_EQ(e->text(), verwacht);
        // One bound: the right bound is closed and empty.
        EXPECT_FALSE(v.Edit32->isEnabled());
        EXPECT_TRUE(v.LMDRadioButton1->isChecked() && !v.LMDRadioButton2->isChecked());
        EXPECT_TRUE(v.radiogrens1->isChecked());
        EXPECT_TRUE(v.checkbox13->isChecked());
        EXPECT_FALSE(v.CheckBox14->isChecked() || v.LMDCheckBox1->isChecked());
        // Page 6 is brought to the front first, since widgets on a page at the back are never
        // visible and the next check would prove nothing.
        kies(v, 6);
        EXPECT_FALSE(v.Button4->isVisible() || v.Label37->isVisible());
        EXPECT_EQ(v.Notebook2->currentIndex(), 0);
    });
}

TEST(DistributionsWindow, CaptionsFollowTheProfile)
{
    for (bool aan : {false, true}) {
        SCOPED_TRACE(aan);
        test::WithProfile profiel;
        // With this switch on the caption speaks of Probability, with it off of Area. The second
        // switch chooses between words and Greek letters for mean and deviation.
        profiel.profile().zetschakelaar(sw::oppervlakte, aan);
        profiel.profile().zetschakelaar(sw::selbol_gem_sd, aan);
        metvenster(2002, [&](Tverdelingsform& v) {
            EXPECT_EQ(v.radiogrens1->text(), aan ? "Bound/Probability" : "Bound/Area");
            EXPECT_EQ(v.CheckBox8->text(), aan ? "Mean \u00B1  SD" : "\u03BC \u00B1 \u03C3");
            // Checks both directions: Arial with the words, and some other font with the Greek
            // letters.
            EXPECT_EQ(v.CheckBox8->font().family() == "Arial", aan);
        });
    }
}

TEST(DistributionsWindow, EditsStandBesideTheirCaptions)
{
    metvenster(2001, [](Tverdelingsform& v) {
        // The first pixel column past the widget, in its parent's coordinates. The comparisons
        // below therefore make sense only for widgets in the same parent.
        auto rechts = [](const QWidget* w) { return w->x() + w->width(); };
        // The field stands 10 pixels past the wider of the two captions, so a longer text moves
        // both fields along and they stay aligned.
        EXPECT_EQ(v.aantalbin->x(), std::max(rechts(v.Label1), rechts(v.Label2)) + 10);
        EXPECT_EQ(v.kansbin->x(), v.aantalbin->x());
        EXPECT_EQ(v.Label3->x(), rechts(v.Label2) + 3);
        EXPECT_EQ(v.spinedit13->x(), rechts(v.Label36) + 10);
        const std::pair<QLabel*, QSpinBox*> bijspin[] = {
            {v.Label18, v.SpinEdit6}, {v.Label19, v.SpinEdit7}, {v.Label20, v.SpinEdit8}};
        for (const auto& [label, spin] : bijspin)
            EXPECT_EQ(label->y(), spin->y()) << label->text().toStdString();
        // The edits stay inside their box.
        EXPECT_LE(rechts(v.kansbin), v.GroupBox5->width());
    });
}

TEST(DistributionsWindow, GraphsButtonKeepsToTheRightOfItsBox)
{
    metvenster(2007, [](Tverdelingsform& v) {
        // The space between the button's right edge and the box's right edge. It must still be 15
        // after the window has grown from 1000 to 1200 pixels.
        const int rand = v.GroupBox1->width() - v.createsd->x() - v.createsd->width();
        EXPECT_EQ(rand, 15);
        v.resize(1200, 700);
        QApplication::processEvents();
        EXPECT_EQ(v.GroupBox1->width() - v.createsd->x() - v.createsd->width(), 15);
        // A narrow box never pushes it left of the check box above it.
        v.GroupBox1->resize(v.CheckBox12->x() + 40, v.GroupBox1->height());
        EXPECT_EQ(v.createsd->x(), v.CheckBox12->x());
    });
}

TEST(DistributionsWindow, OutputRightAfterOpeningSendsTheChartDrawnLast)
{
    QImage gestuurd;
    int getoond = 0;
    // Takes the place of the function that shows the output window, so that the picture can be
    // caught and the calls counted. The previous one is returned and has to be put back after the
    // window closes.
    auto vorige = zetuitvoerbeeldtoner([&](Tprintbmpform& venster) {
        gestuurd = venster.beeldbron;
        ++getoond;
    });
    QImage getekend;
    metvenster(2001, [&](Tverdelingsform& v) {
        // Grabbing makes the paint box draw itself, so this is the chart as it stands right after
        // opening. Both pictures are brought to RGB32, because images in different formats need
        // not compare equal.
        getekend = v.PaintBox0->grab().toImage().convertToFormat(QImage::Format_RGB32);
        v.BitBtn4->click();
    });
    zetuitvoerbeeldtoner(std::move(vorige));
    // Exactly one call; with none, gestuurd would still be an empty image and the comparison below
    // pointless.
    ASSERT_EQ(getoond, 1);
    EXPECT_EQ(Tverdelingsform::beeldpagina, 0);
    EXPECT_EQ(gestuurd.convertToFormat(QImage::Format_RGB32), getekend);
}

TEST(DistributionsWindow, ListBoxAndTableFollowThePlotList)
{
    QTemporaryDir dir;
    const QString bestand = dir.filePath("drie.dst");
    {
        auto lijst = tfunctielijst::create();
        // Not in rising order on purpose of the check below: the list box must show the order of
        // the file and not a sorted one.
        for (std::int32_t soort : {1, 0, 5}) {
            tverdeling d;
            d.soort = soort;
            d.geheel1 = 10;
            d.reeel1 = 0.5L;
            d.reeel2 = 1;
            lijst->add(d);
        }
        // The rest depends on this file, so a failed save ends the test here.
        ASSERT_TRUE(lijst->bewaar(bestand));
    }
    auto namen = [](const Tverdelingsform& v) {
        QStringList n;
        for (int i = 0; i < v.ListBox1->count(); ++i)
            n << v.ListBox1->item(i)->text();
        return n;
    };
    // Answers the file question with the prepared file and true, as if the user had chosen it and
    // pressed the button.
    auto vorige = zetbestandsresponder([&](tbestandsvraag&, QString& gekozen) {
        gekozen = bestand;
        return true;
    });
    metvenster(2003, [&](Tverdelingsform& v) {
        EXPECT_EQ(v.ListBox1->count(), 0);
        v.SpeedButton1->click();
        EXPECT_EQ(namen(v), QStringList({"Binomial", "Normal", "Exponential"}));
        EXPECT_EQ(v.DrawGrid1->rowCount(), 3);
        v.wisbutton->click();
        EXPECT_EQ(v.ListBox1->count(), 0);
        // An empty list still leaves one row in the table, as it does in a window just opened, so
        // the row count alone does not tell an empty list from a list of one.
        EXPECT_EQ(v.DrawGrid1->rowCount(), 1);
        EXPECT_EQ(v.lijst().count(), 0);
    });
    // Put back before the second half, which must get its file without a question to the user.
    zetbestandsresponder(std::move(vorige));
    // A start file fills the list box when the window is made ready.
    startbestandverdeling = bestand;
    metvenster(2003, [&](Tverdelingsform& v) {
        EXPECT_EQ(namen(v), QStringList({"Binomial", "Normal", "Exponential"}));
        EXPECT_EQ(v.DrawGrid1->rowCount(), 3);
    });
    // The name is used up by the first window that reads it; if it stayed set, later windows would
    // load the same plots again.
    EXPECT_TRUE(startbestandverdeling.isEmpty());
}

TEST(DistributionsWindow, RendersEveryPage)
{
    const QString map = test::renderFolder("distributions");
    metvenster(2003, [&](Tverdelingsform& v) {
        // Saves one picture per page, numbered by tab. The launcher for plots is used, so the
        // toolbar shows Open, Save and Clear in each of them.
        for (int i = 0; i < 7; ++i) {
            kies(v, i);
            EXPECT_TRUE(v.grab().save(map + QStringLiteral("/window-page-%1.png").arg(i))) << i;
        }
    });
}

TEST(DistributionsWindow, OpenOfAMissingFileKeepsTheListAndSaveAddsTheExtension)
{
    QTemporaryDir dir;
    test::ScriptedDialogs dialogs;
    // The requests are copied, since the reference is handed over for the duration of the call and
    // the checks come after the window has closed.
    std::vector<tbestandsvraag> vragen;
    // Used up in the order of the clicks: first a path where no file was made, for Open, then a
    // name without extension, for Save.
    QStringList antwoorden{dir.filePath("weg.dst"), dir.filePath("mijn")};
    auto vorige = zetbestandsresponder([&](tbestandsvraag& vraag, QString& gekozen) {
        vragen.push_back(vraag);
        gekozen = antwoorden.takeFirst();
        return true;
    });
    metvenster(2003, [&](Tverdelingsform& v) {
        v.SpeedButton1->click();
        // A failed Open must leave the list as it was, with one message that names the path.
        EXPECT_EQ(v.lijst().xtot, 3.0L);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_TRUE(dialogs.lastText().contains(dir.filePath("weg.dst")));
        v.SpeedButton2->click();
    });
    zetbestandsresponder(std::move(vorige));
    ASSERT_EQ(vragen.size(), 2u);
    EXPECT_EQ(vragen[0].filter, "Distributions (*.dst)|*.dst");
    // Save was given only "mijn", so finding mijn.dst shows that the extension was added. This is
    // checked while dir still exists, because the folder is removed with it.
    EXPECT_TRUE(QFile::exists(dir.filePath("mijn.dst")));
}

} // namespace
