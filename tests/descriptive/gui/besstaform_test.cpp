// The descriptive-statistics view offscreen: opened through the data window's views table,
// driven through its check boxes, menu, level combo and buttons, with the modal dialogs
// answered as they come up.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "modalen.h"
#include "viewtest.h"

#include "core/datasetfixture.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "datawindow/gui/drawgrid.h"
#include "datawindow/gui/ppnform.h"
#include "datawindow/gui/splitsenform.h"
#include "datawindow/kiezers/gui/eenvarform.h"
#include "datawindow/kiezers/gui/veelvarform.h"
#include "datawindow/splitsing.h"
#include "descriptive/gui/besstaform.h"
#include "output/gui/drukker.h"
#include "output/gui/statplotform.h"
#include "output/tekstuitvoer.h"
#include "output/woordform.h"
#include "platform/chart/gui/chartwidget.h"
#include "platform/zip/ziparchive.h"
#include "shell/startglobals.h"
#include "stattests/gui/tweevar.h"
#include "testsupport.h"

using namespace pm;

namespace {

using namespace weergavetest;

// Replaces the selection by the items whose text is in namen. A name that is not in the list is
// passed over silently, and the selection follows the order of the list, not that of namen.
void kieslijst(QListWidget* lijst, const QStringList& namen)
{
    lijst->clearSelection();
    for (int i = 0; i < lijst->count(); ++i)
        if (namen.contains(lijst->item(i)->text())) lijst->item(i)->setSelected(true);
}

// Column 0 of the grid from top to bottom, header rows included. It asks the view itself through
// haalwaarde(column, row), so it also works while the view is not shown.
QStringList rijtitels(const Tbesstaform& v)
{
    QStringList t;
    for (int r = 0; r < v.DrawGrid1->RowCount(); ++r) t << v.haalwaarde(0, r);
    return t;
}

QStringList rijtekst(const Tbesstaform& v, int r)
{
    QStringList t;
    for (int c = 0; c < v.DrawGrid1->ColCount(); ++c) t << v.haalwaarde(c, r);
    return t;
}

// Gives -1 when there is no such row; test the result before using it as a row number.
int rijvan(const Tbesstaform& v, const QString& titel) { return static_cast<int>(rijtitels(v).indexOf(titel)); }

// The rows with the options as SetUp() and the view leave them: the header and ten measures.
// Optional rows come after these, so mid(11) picks out what an option has added.
const QStringList standaardrijen{"Variable",    "Number",  "Mean",      "Median",          "Mode",
                                 "Minimum",     "Maximum", "SD sample", "SD population",   "Variance sample",
                                 "Variance population"};

class Besstats : public ViewTest {
protected:
    void SetUp() override
    {
        // The base class goes first; the switches are then set explicitly, so that a test can turn
        // off one option and rely on the rest being on.
        ViewTest::SetUp();
        profiel.profile().zetschakelaar(sw::selbol_kwartned, true);
        for (int s : {sw::selbol_mediaan, sw::selbol_modus, sw::selbol_kwartiel, sw::selbol_sd, sw::selbol_variantie,
                      sw::selbol_conf, sw::selbol_skewness, sw::selbol_kurtosis, sw::selbol_printen})
            profiel.profile().zetschakelaar(s, true);
        profiel.profile().zetschakelaar(sw::selbol_veeldecimalen, false);
    }
    void TearDown() override
    {
        // The windows are taken down before the base class cleans up, in the reverse order of the
        // set-up.
        venster.reset();
        woordform.reset();
        ViewTest::TearDown();
    }

    // length of eight pupils (Number, no decimals), their weight (Integer), sex (1 "Yes",
    // 2 "No") and school (Labels; the first three pupils 1, the others 2).
    tsetup& pupillen()
    {
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        test::voegvariabeletoe(s, "length", soortNumber, 0).omschrijving = "in cm";
        test::voegvariabeletoe(s, "weight", soortInteger, 0);
        test::voegvariabeletoe(s, "sex", soortLabel, 0);
        test::voegvariabeletoe(s, "school", soortLabel, 0);
        const struct {
            long double lengte;
            std::int32_t gewicht, sekse;
        } rijen[] = {{152, 41, 1}, {155, 44, 2}, {163, 50, 1}, {167, 55, 2},
                     {171, 60, 1}, {175, 62, 2}, {158, 47, 1}, {161, 49, 2}};
        for (const auto& r : rijen) {
            tpersoon& p = s.nieuwpersoon();
            test::zetreeel(s, s.variabelen()[0], p, r.lengte);
            test::zetgeheel(s, s.variabelen()[1], p, r.gewicht);
            test::zetgeheel(s, s.variabelen()[2], p, r.sekse);
            // The new person is already in the list here, so Count() is 1 for the first pupil and
            // the first three get school 1.
            test::zetgeheel(s, s.variabelen()[3], p, s.personen().Count() <= 3 ? 1 : 2);
        }
        // Filling the set is not to count as a change made by the user.
        s.gewijzigd = 0;
        return s;
    }
    // The name must be a variable of the current set, because the index found is used as it is.
    tvariabele& var(const char* naam) { return huidigesetup->variabelen()[huidigesetup->variabelen().zoeknaam(naam)]; }
    // Divides the current set by one or two variables. The division has to be in place before
    // view(), which works out the groups when it is called.
    void verdeel(const char* eerste, const char* tweede = nullptr)
    {
        tsetup& s = *huidigesetup;
        zetsplitsing(s, nieuwesplitsing(s, var(eerste)), tweede ? nieuwesplitsing(s, var(tweede)) : nullptr);
    }
    // Builds the view without the choosers or the data window. The names must include at least
    // one, since the first becomes the current variable. The groups are computed by maakuitvoer()
    // before prepareform() lays out the form, and the view keeps pointers into the current set,
    // which therefore has to outlive it.
    std::unique_ptr<Tbesstaform> view(const QStringList& namen)
    {
        auto v = std::make_unique<Tbesstaform>();
        for (const QString& n : namen) v->variabelen.push_back(&var(n.toLatin1().constData()));
        v->huidigevariabele = v->variabelen.front();
        v->maakuitvoer();
        v->prepareform();
        return v;
    }
    Tppnform& open()
    {
        venster = std::make_unique<Tppnform>();
        venster->resize(900, 420);
        venster->prepareform();
        venster->show();
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning a reference does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        return *venster;
    }
    // Opens the view through the menu action. The modal dialogs run inside trigger(), which
    // returns when they are closed, so the answers must have been queued with modalen.dan()
    // beforehand, in the order in which the dialogs appear.
    void besstats()
    {
        QAction* a = venster->actie(QStringLiteral("Centrummaten1"));
        ASSERT_NE(a, nullptr);
        a->trigger();
        QApplication::processEvents();
    }

    test::WithProfile profiel;
    Modalen modalen;
    test::ScriptedDialogs dialogs;
};

TEST_F(Besstats, MainPathThroughTheViewsTableWithOptionsAndTheLevel)
{
    pupillen();
    open();
    modalen.dan([](QWidget& w) {
        auto& k = als<Tveelvarform>(w);
        EXPECT_EQ(k.windowTitle(), "Descriptive statistics");
        kieslijst(k.SrcList, {"length", "weight"});
        k.IncludeBtnClick();
        k.OKBtn->click();
    });
    // The second dialog is the view itself. It stays modal while this function drives it, and the
    // click on okbtn at the end is what lets trigger() return.
    modalen.dan([this](QWidget& w) {
        auto& v = als<Tbesstaform>(w);
        EXPECT_EQ(v.windowTitle(), "Descriptive statistics");
        EXPECT_LE((v.frameGeometry().center() - v.screen()->availableGeometry().center()).manhattanLength(), 4)
            << "centred";
        EXPECT_EQ(v.Button1->text(), "Variables");
        EXPECT_FALSE(v.Button2->isVisibleTo(&v)) << "no Divide for two variables";
        EXPECT_FALSE(v.Splitsen1->isEnabled());
        EXPECT_FALSE(v.BitBtn2->isVisibleTo(&v)) << "no data plot undivided";
        EXPECT_TRUE(venster->isVisible()) << "the data window stays";
        EXPECT_EQ(rijtitels(v), standaardrijen);
        // In the chooser's order.
        EXPECT_EQ(rijtekst(v, 0), (QStringList{"Variable", "weight", "length"}));
        // One decimal more than the data have: 408 / 8 = 51.0 and 1302 / 8 = 162.75, shown as
        // 162.8.
        EXPECT_EQ(rijtekst(v, 2), (QStringList{"Mean", "51.0", "162.8"}));
        EXPECT_EQ(v.DrawGrid1->ColCount(), 3);

        // Each option has a check box and a menu item that must follow each other. The quartiles
        // and the standard deviation are switched by check box, the median by menu item, and the
        // other half of the pair is looked at.
        v.CheckBox2->click();
        EXPECT_TRUE(v.Kwartielen1->isChecked());
        EXPECT_EQ(rijtitels(v).mid(11), (QStringList{"Lower quartile", "Upper quartile", "Distance quartiles"}));
        v.CheckBox1->click();
        EXPECT_FALSE(v.Standaarddeviatie1->isChecked());
        EXPECT_FALSE(rijtitels(v).contains("SD sample"));
        v.Mediaan1->trigger();
        EXPECT_FALSE(v.CheckBox3->isChecked());
        EXPECT_FALSE(rijtitels(v).contains("Median"));
        v.LMDCheckBox3->click();
        EXPECT_EQ(rijtitels(v).back(), "Kurtosis");

        EXPECT_FALSE(v.ComboBox1->isVisibleTo(&v));
        v.LMDCheckBox1->click();
        EXPECT_TRUE(v.ComboBox1->isVisibleTo(&v));
        const int onder = rijvan(v, "Lower limit 0.95 confidence interval");
        ASSERT_GE(onder, 0);
        // Column 2 is "length". The value is kept to compare with the one at 0.99: a higher level
        // widens the interval, so the lower limit must drop.
        const QString bij95 = v.haalwaarde(2, onder);
        v.ComboBox1->setCurrentText("0.99");
        EXPECT_DOUBLE_EQ(static_cast<double>(v.betrouwbaarheidsniveau), 0.99);
        EXPECT_EQ(v.haalwaarde(0, onder), "Lower limit 0.99 confidence interval");
        const QString bij99 = v.haalwaarde(2, onder);
        EXPECT_LT(bij99.toDouble(), bij95.toDouble()) << "a wider interval";
        // No number, a number above 1 and the border 0. Such input leaves the level, the row title
        // and the computed limit as they were at 0.99.
        for (const char* fout : {"abc", "1.5", "0"}) {
            SCOPED_TRACE(fout);
            v.ComboBox1->setCurrentText(fout);
            EXPECT_DOUBLE_EQ(static_cast<double>(v.betrouwbaarheidsniveau), 0.99);
            EXPECT_EQ(v.haalwaarde(0, onder), "Lower limit 0.99 confidence interval");
            EXPECT_EQ(v.haalwaarde(2, onder), bij99);
        }
        v.resize(760, 480);
        v.grab().save(test::renderFolder("descriptive") + "/besstats-venster.png");
        v.okbtn->click();
    });
    besstats();
    EXPECT_TRUE(modalen.klaar());
    EXPECT_TRUE(modalen.onverwacht.isEmpty()) << modalen.onverwacht.join(',').toStdString();
}

TEST_F(Besstats, DividedTheEntryCaptionsVariableAndDivideInsideRenewsTheCaptions)
{
    pupillen();
    verdeel("sex");
    open();
    // With a division in place the chooser is the one for a single variable, not the one for
    // several as in the test before.
    modalen.dan([](QWidget& w) {
        auto& k = als<Teenvarform>(w);
        kieslijst(k.ListBox1, {"length"});
        k.OKBtn->click();
    });
    modalen.dan([](QWidget& w) {
        auto& v = als<Tbesstaform>(w);
        EXPECT_EQ(v.Button1->text(), "Variable");
        EXPECT_EQ(v.Panel2->text(), "     length");
        EXPECT_TRUE(v.BitBtn2->isVisibleTo(&v));
        EXPECT_TRUE(v.Button2->isVisibleTo(&v));
        EXPECT_EQ(rijtekst(v, 0), (QStringList{"sex", "Yes", "No"}));
        // Posted instead of clicked directly, because the click opens another modal dialog. This
        // function has to return first, so that the next answer can take that dialog. The
        // reference stays good, as the view remains open underneath.
        later([&v] { v.Button2->click(); });
    });
    modalen.dan([](QWidget& w) {
        auto& f = als<Tsplitsenform>(w);
        f.ComboBox1->setCurrentIndex(f.ComboBox1->findText(QStringLiteral("school")));
        f.OKBtn->click();
    });
    // The same view comes up again once the split dialog is closed. It must now show the groups of
    // school, 3 and 5 pupils, where sex would have given 4 and 4.
    modalen.dan([](QWidget& w) {
        auto& v = als<Tbesstaform>(w);
        EXPECT_TRUE(v.windowTitle().startsWith("Descriptive statistics | ")) << v.windowTitle().toStdString();
        EXPECT_TRUE(v.windowTitle().contains("school")) << v.windowTitle().toStdString();
        EXPECT_EQ(rijtekst(v, 0), (QStringList{"school", "Yes", "No"}));
        EXPECT_EQ(rijtekst(v, 1), (QStringList{"Number", "3", "5"}));
        v.okbtn->click();
    });
    besstats();
    EXPECT_TRUE(modalen.klaar());
    EXPECT_TRUE(modalen.onverwacht.isEmpty()) << modalen.onverwacht.join(',').toStdString();
    EXPECT_TRUE(venster->windowTitle().contains("school")) << "the data window's caption follows the new split";
}

TEST_F(Besstats, TwoDivisionsHeaderRowsOrderWithoutRecomputingAndTheRender)
{
    pupillen();
    verdeel("sex", "school");
    auto v = view({"length"});
    v->CheckBox2->setChecked(true);
    v->LMDCheckBox1->setChecked(true);
    // Lays the form out again after the options have been changed from code.
    v->prepareform();
    EXPECT_TRUE(v->LMDRadioGroup1->isVisibleTo(v.get()));
    EXPECT_EQ(v->RadioEerste->text(), "sex");
    EXPECT_EQ(v->RadioTweede->text(), "school");
    EXPECT_EQ(v->DrawGrid1->FixedRows(), 2);
    EXPECT_EQ(rijtekst(*v, 0), (QStringList{"sex", "Yes", "Yes", "No", "No"}));
    EXPECT_EQ(rijtekst(*v, 1), (QStringList{"school", "Yes", "No", "Yes", "No"}));
    // sex Yes, school Yes: 152 and 163; sex No, school No: 167, 175, 161.
    EXPECT_EQ(rijtekst(*v, 2), (QStringList{"Number", "2", "2", "1", "3"}));
    // The address of the first group is kept to show that changing the order of the divisions only
    // rearranges the columns and does not build the groups again.
    const tbesstat* eerste = &v->groepen[0];
    v->RadioTweede->click();
    EXPECT_EQ(&v->groepen[0], eerste) << "not recomputed";
    EXPECT_EQ(rijtekst(*v, 0), (QStringList{"school", "Yes", "Yes", "No", "No"}));
    EXPECT_EQ(rijtekst(*v, 1), (QStringList{"sex", "Yes", "No", "Yes", "No"}));
    // With school outermost the columns are Yes/Yes, Yes/No, No/Yes, No/No for school/sex.
    // Compared with the counts 2, 2, 1, 3 above, the middle two change places.
    EXPECT_EQ(rijtekst(*v, 2), (QStringList{"Number", "2", "1", "2", "3"}));
    // Back to sex outermost, the state the image is meant to show.
    v->RadioEerste->click();

    v->resize(820, 520);
    v->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
    const QImage beeld = v->grab().toImage();
    beeld.save(test::renderFolder("descriptive") + "/besstats-twee-indelingen.png");
    // The outer header is one cell over its two columns: no grid line between them in row 0,
    // but one in row 1.
    const int grens = v->DrawGrid1->ColWidth(0) + v->DrawGrid1->ColWidth(1) - 1;
    const QImage grid = v->DrawGrid1->viewport()->grab().toImage();
    EXPECT_NE(grid.pixelColor(grens, 3), QColor(Qt::black)) << "row 0 runs across";
    EXPECT_EQ(grid.pixelColor(grens, 23), QColor(Qt::black)) << "row 1 is ruled";
}

TEST_F(Besstats, PopulationRowsFollowOokpopulatie)
{
    pupillen();
    for (int ook : {1, 0}) {
        SCOPED_TRACE(ook);
        Tbesstaform v;
        // Must be set before maakuitvoer() and prepareform(), so that both work with it.
        v.ookpopulatie = static_cast<std::uint8_t>(ook);
        v.variabelen = {&var("length")};
        v.maakuitvoer();
        v.prepareform();
        const QStringList t = rijtitels(v);
        EXPECT_TRUE(t.contains("SD sample"));
        EXPECT_TRUE(t.contains("Variance sample"));
        EXPECT_EQ(t.contains("SD population"), ook == 1);
        EXPECT_EQ(t.contains("Variance population"), ook == 1);
    }
}

TEST_F(Besstats, ProfileSwitchesHideAndUncheckTheirOptions)
{
    pupillen();
    // The switches are changed before the view is made, since it reads them while it is being
    // built and prepared.
    profiel.profile().zetschakelaar(sw::selbol_veeldecimalen, true);
    profiel.profile().zetschakelaar(sw::selbol_skewness, false);
    profiel.profile().zetschakelaar(sw::selbol_mediaan, false);
    profiel.profile().zetschakelaar(sw::selbol_variantie, false);
    auto v = view({"length"});
    EXPECT_EQ(v->extradecimalen, 3);
    // The form is not shown yet, so isVisible() would be false for every widget on it.
    // isVisibleTo() tells whether the check box would appear along with the form.
    EXPECT_FALSE(v->LMDCheckBox2->isVisibleTo(v.get()));
    EXPECT_FALSE(v->Scheefheid1->isVisible());
    EXPECT_TRUE(v->LMDCheckBox3->isVisibleTo(v.get()));
    v->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
    EXPECT_FALSE(v->CheckBox3->isVisible());
    // Hiding the check box is not enough: were it still checked, the median would keep its row
    // without a way to turn it off.
    EXPECT_FALSE(v->CheckBox3->isChecked());
    EXPECT_FALSE(v->Mediaan1->isVisible());
    EXPECT_FALSE(v->CheckBox5->isVisible());
    EXPECT_FALSE(v->CheckBox5->isChecked());
    EXPECT_TRUE(v->CheckBox4->isChecked()) << "Mode stays";
    EXPECT_EQ(rijtitels(*v), (QStringList{"Variable", "Number", "Mean", "Mode", "Minimum", "Maximum", "SD sample",
                                           "SD population"}));
    // The mean 162.75 with 0 + 1 + 3 decimals.
    EXPECT_EQ(v->haalwaarde(1, 2), "162.7500") << "one decimal and three extra";
}

TEST_F(Besstats, DataPlotOfTheSubgroupMeans)
{
    // Leaves out the pupil of 155, the one person with sex No and school Yes, so that this
    // subgroup is empty when there are two divisions.
    pupillen().personen()[1].geselecteerd = 0;
    struct Geval {
        const char* tweede;
        // Whether the first division is the outer one. The outer division supplies the bars and
        // the inner one the series, so the empty subgroup moves along with this choice.
        bool eerstebuiten;
        int reeksen;
        int staven;
    };
    for (const Geval g : {Geval{nullptr, true, 1, 2}, Geval{"school", true, 2, 2}, Geval{"school", false, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << (g.tweede ? g.tweede : "-") << g.eerstebuiten);
        verdeel("sex", g.tweede);
        auto v = view({"length"});
        if (!g.eerstebuiten) v->RadioTweede->click();
        // The checks are inside the function that answers the dialog. Without this flag the test
        // would also pass if the plot never opened.
        bool gezien = false;
        modalen.dan([&](QWidget& w) {
            auto& p = als<Tstatplotform>(w);
            gezien = true;
            EXPECT_EQ(p.parent(), v.get()) << "owned by the view";
            const Chart& c = p.Chart1->chart();
            EXPECT_EQ(c.titleLines(), (QStringList{"length(Mean)", "in cm"}));
            ASSERT_EQ(c.seriesCount(), g.reeksen);
            EXPECT_EQ(c.series(0).count(), g.staven);
            EXPECT_EQ(c.legendVisible(), g.reeksen > 1);
            if (!g.tweede) {
                EXPECT_EQ(c.series(0).title(), "length");
            } else {
                EXPECT_EQ(c.series(1).title(), "No");
            }
            // sex Yes: 152, 163, 171, 158.
            if (!g.tweede) {
                // (152 + 163 + 171 + 158) / 4.
                EXPECT_NEAR(c.series(0).point(0).value, 161.0, 1e-9);
            }
            // The second pupil, alone in sex No and school Yes, is not selected: a gap.
            if (g.tweede) {
                // With sex outermost the series are the schools: series 0 is school Yes and its
                // point 1 sex No. With school outermost series 1 is sex No and its point 0 school
                // Yes.
                const ChartPoint& gat = g.eerstebuiten ? c.series(0).point(1) : c.series(1).point(0);
                EXPECT_TRUE(gat.isNull);
                EXPECT_EQ(c.series(0).point(0).value, 157.5) << "152 and 163";
            }
            p.reject();
        });
        v->BitBtn2->click();
        EXPECT_TRUE(gezien);
        // The view owns the plot form and has to clear its pointer when that closes; a later click
        // would otherwise work with a form that is gone.
        EXPECT_EQ(v->dataplot, nullptr) << "freed after closing";
    }
}

// Nine variables give ten grid columns.
class BesstatsUitvoer : public Besstats {
protected:
    tsetup& veel()
    {
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        for (int i = 0; i < 9; ++i) test::voegvariabeletoe(s, QStringLiteral("v%1").arg(i), soortInteger, 0);
        for (int r = 0; r < 3; ++r) {
            tpersoon& p = s.nieuwpersoon();
            // Variable vi gets i, i + 1 and i + 2, so its mean is i + 1 and a column or row in the
            // wrong place shows in the numbers.
            for (int i = 0; i < 9; ++i) test::zetgeheel(s, s.variabelen()[i], p, r + i);
        }
        return s;
    }
    std::unique_ptr<Tbesstaform> veelview(int n)
    {
        QStringList namen;
        for (int i = 0; i < n; ++i) namen << QStringLiteral("v%1").arg(i);
        return view(namen);
    }
};

TEST_F(BesstatsUitvoer, NineColumnsLookLikeTheGridTenAreTransposedInEveryOutput)
{
    veel();
    QTemporaryDir tmp;
    // The folder for output files is a global. It points to the temporary folder during the test
    // and is put back at the end.
    const QString oudemap = bestandenmap;
    bestandenmap = tmp.path();
    QStringList geopend;
    QPrinter& printer = runprinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    // 8 variables give 9 columns, still laid out like the grid; 9 give 10, and then the variables
    // become the rows. Text, document and print have to make the same choice.
    for (int n : {8, 9}) {
        SCOPED_TRACE(n);
        auto v = veelview(n);
        ASSERT_EQ(v->DrawGrid1->ColCount(), n + 1);
        const int rijen = v->DrawGrid1->RowCount();

        const QString tekst = tmp.filePath(QStringLiteral("uit%1.txt").arg(n));
        ASSERT_TRUE(openuitvoerbestand(tekst));
        v->exportuitvoer(1, false, true);
        QFile f(tekst);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList regels = QString::fromLatin1(f.readAll()).split("\r\n");
        ASSERT_GE(regels.size(), 4);
        EXPECT_EQ(regels[1], huidigesetup->geefcaption());
        EXPECT_EQ(regels[2], "");
        // The table starts at index 4, after the caption and the blank line. Like the grid it has
        // as many lines as the grid has rows; transposed, one per variable and one with the
        // titles.
        const QStringList tabel = regels.mid(4, n == 8 ? rijen : n + 1);
        if (n == 8) {
            EXPECT_EQ(tabel.front(), "Variable\tv0\tv1\tv2\tv3\tv4\tv5\tv6\tv7");
            EXPECT_EQ(tabel[2], "Mean\t1.0\t2.0\t3.0\t4.0\t5.0\t6.0\t7.0\t8.0");
        } else {
            EXPECT_EQ(tabel.front(), standaardrijen.join('\t'));
            // v8 holds 8, 9 and 10: mean 9.0, median 9, and a dash for the mode because no value
            // occurs more than once.
            EXPECT_TRUE(tabel.back().startsWith("v8\t3\t9.0\t9\t-\t8\t10\t")) << tabel.back().toStdString();
        }

        woordform = std::make_unique<TwoordForm>();
        // Notes the path instead of starting a word processor; returning true reports that opening
        // succeeded. The list runs on over both rounds, so the last entry is the document of this
        // one.
        woordform->opener = [&](const QString& p) {
            geopend << p;
            return true;
        };
        v->BitBtn1->click();
        ASSERT_FALSE(geopend.isEmpty());
        const QByteArray xml = readZipEntry(geopend.back(), "content.xml");
        // The document is a zip archive with its text in content.xml. Counting the opening tags of
        // the table rows shows which way round the table was written.
        const int regelsinword = static_cast<int>(xml.count("<table:table-row"));
        EXPECT_EQ(regelsinword, n == 8 ? rijen : n + 1) << xml.toStdString();

        const QString pdf = tmp.filePath(QStringLiteral("uit%1.pdf").arg(n));
        printer.setOutputFileName(pdf);
        v->exportuitvoer(0, false, true);
        EXPECT_GT(QFile(pdf).size(), 0);
    }

    // With printing switched off the export has to show one message and leave no file behind.
    profiel.profile().zetschakelaar(sw::selbol_printen, false);
    auto v = veelview(8);
    printer.setOutputFileName(tmp.filePath("geweigerd.pdf"));
    const std::size_t voor = dialogs.shown().size();
    v->exportuitvoer(0, false, true);
    ASSERT_EQ(dialogs.shown().size(), voor + 1);
    EXPECT_EQ(dialogs.lastText(), "Printing not allowed");
    EXPECT_FALSE(QFile::exists(tmp.filePath("geweigerd.pdf")));
    // The printer is shared, so it goes back to the native format for whatever uses it next.
    printer.setOutputFormat(QPrinter::NativeFormat);
    bestandenmap = oudemap;
}

} // namespace
