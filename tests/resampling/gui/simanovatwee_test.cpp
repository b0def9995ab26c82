// The ANOVA simulation window's two-factor page offscreen, opened through menu code 3010: the
// default model, its buttons, views and effect chooser; a fixed sample under effects set by the
// buttons against R; the set-up dialogs of both pages and the formulas view, with renders.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "core/gui/kansedit.h"
#include "core/instellingen.h"
#include "core/vars.h"
#include "output/woordform.h"
#include "platform/random.h"
#include "platform/zip/ziparchive.h"
#include "resampling/anovatwee.h"
#include "resampling/gui/anovaformules.h"
#include "resampling/gui/anovasetup2.h"
#include "resampling/gui/simanovavenster.h"

using namespace pm;
using anovatest::bewaar;
using anovatest::Metdialoog;
using anovatest::metvenster;
using anovatest::Schoon;

namespace {

// Row 0 holds the column headings and column 0 the row labels. The item is dereferenced unchecked,
// so the cell must have been filled.
QString cel2(const TsimanovaForm& f, int r, int k) { return f.DrawGrid2->item(r, k)->text(); }

// Reads columns 1 to 5 and leaves out the label in column 0, so a row compares directly with a
// list of five expected strings. Empty cells count too, such as the blank F and p of the error
// row.
std::vector<QString> rij2(const TsimanovaForm& f, int r)
{
    std::vector<QString> uit;
    for (int k = 1; k < 6; ++k)
        uit.push_back(cel2(f, r, k));
    return uit;
}

// The right arrow raises an effect and the left one lowers it, one step per click. Real mouse
// events go to the child buttons, so each click runs the page's own handling.
void klik(tupdown* k, bool rechts, int keer)
{
    for (int i = 0; i < keer; ++i)
        QTest::mouseClick(rechts ? k->rechts : k->links, Qt::LeftButton);
}

// 2 rows x 3 columns x 4 per cell, sigma 10 (one step 0.5).
void vastesteekproef()
{
    // The arguments run rows, mu, sigma, columns, observations per cell.
    twoanovamodel = std::make_unique<t_twoanova>(2, 50, 10, 3, 4);
    // The values go row by row and cell by cell, four at a time. Row 1 totals 574.8 and row 2
    // 558.0, so the rows' sum of squares without effects is 16.8 squared / 24 = 11.76. Over the
    // error mean square 59.7503 that gives the F of 0.1968 expected further down.
    const long double waarden[] = {40.4L, 47.1L, 52.6L, 38.5L, 52.0L, 50.3L, 50.9L, 61.2L, 37.8L, 62.7L, 42.6L, 38.7L,
                                   42.8L, 52.5L, 51.5L, 46.9L, 40.5L, 43.5L, 62.2L, 52.0L, 44.2L, 40.6L, 48.0L, 33.3L};
    for (std::size_t i = 0; i < 24; ++i)
        twoanovamodel->waarnemingen[i] = waarden[i];
    // The table figures derive from the observations, so they are recomputed once the fixed values
    // are in place.
    twoanovamodel->bereken();
}

// Types a text into an exact-value box as a user would.
void typ(tkansedit* e, const QString& tekst)
{
    auto* regel = e->findChild<QLineEdit*>();
    ASSERT_TRUE(regel);
    // Selecting everything first makes the typed text replace the old value instead of being added
    // to it.
    regel->selectAll();
    QTest::keyClicks(regel, tekst);
}

} // namespace

TEST(AnovaTwoFactorPage, OpensWithTheDefaultModelAndItsButtonsViewsAndEffectChooserWork)
{
    test::WithProfile profiel;
    Schoon schoon;
    // Seeding comes before the window opens, because opening it already draws the default sample.
    programRandom().seed(2);
    metvenster(3010, [](TsimanovaForm& f) {
        EXPECT_EQ(f.PageControl1->currentIndex(), 1);
        ASSERT_TRUE(twoanovamodel);
        // The default design is 4 rows by 3 columns with 10 per cell, mu 50 and sigma 10. Label8
        // counts the stored outcomes, here the one made on opening.
        const std::pair<QLabel*, const char*> waarden[] = {{f.Label18, "4"}, {f.Label26, "3"}, {f.Label19, "10"},
                                                           {f.Label15, "50"}, {f.Label16, "10"}, {f.Label8, "1"}};
        for (const auto& [l, t] : waarden)
            EXPECT_EQ(l->text(), t) << l->objectName().toStdString();
        EXPECT_EQ(f.Label11->text(), "Sample");
        EXPECT_EQ(f.BitBtn2->text(), "Random\nnumbers");
        EXPECT_EQ(f.sim.uitkomsten2.size(), 1u);
        // Rows 4 - 1 = 3, columns 3 - 1 = 2, interaction 3 * 2 = 6, error 4 * 3 * (10 - 1) = 108,
        // total 120 - 1 = 119.
        const char* df[] = {"3", "2", "6", "108", "119"};
        for (int r = 1; r <= 5; ++r)
            EXPECT_EQ(cel2(f, r, 1), df[r - 1]) << r;
        EXPECT_EQ(cel2(f, 0, 3), "Mean sum of squares");
        EXPECT_EQ(cel2(f, 3, 0), "Interaction");
        ASSERT_EQ(f.ComboBox2->count(), 3);
        EXPECT_EQ(f.ComboBox2->currentIndex(), 0);
        EXPECT_EQ(f.ComboBox2->itemText(2), "No interaction");
        // The denominator is the error's degrees of freedom and stays with the design; the
        // numerator follows the F picked in the chooser, here the rows' 3.
        EXPECT_EQ(f.Label24->text(), "Denominator = 108 Numerator = 3");
        EXPECT_FALSE(f.GroupBox6->isVisibleTo(&f));
        EXPECT_FALSE(f.Button7->isVisibleTo(&f));
        // The columns take the first buttons and the rows the ones after them, so 3 + 4 = 7 of the
        // ten show. isVisibleTo asks whether a button would show if the form did, which does not
        // depend on the window being on screen.
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(f.groepknoppen[static_cast<std::size_t>(i)]->isVisibleTo(&f), i < 7) << i;
            EXPECT_EQ(f.groepknoppen[static_cast<std::size_t>(i)]->parentWidget(), f.PaintBox5) << i;
        }
        for (auto& rij : f.celknoppen)
            for (tupdown* k : rij)
                EXPECT_FALSE(k->isVisibleTo(&f));

        // One press adds 100 outcomes to the first one.
        QTest::mouseClick(f.Button6, Qt::LeftButton);
        ASSERT_EQ(f.sim.uitkomsten2.size(), 101u);
        EXPECT_EQ(f.Label8->text(), "101");
        // The table shows the newest draw, so its row F must equal that of the last stored
        // outcome.
        EXPECT_EQ(cel2(f, 1, 4), QString::number(double(f.sim.uitkomsten2.back()->frijen), 'f', 4));

        f.ComboBox2->setCurrentIndex(2);
        EXPECT_EQ(f.Label24->text(), "Denominator = 108 Numerator = 6");
        // The expected maximum is 1.1 times the largest interaction F, but with 3 as the lower
        // bound for that F: a largest F of 2 gives 3.3, one of 5 gives 5.5.
        long double grootste = 3;
        for (const auto& u : f.sim.uitkomsten2) {
            // Each outcome keeps its separate F values; waarde is the one currently plotted, so
            // the chooser must update it in outcomes drawn earlier as well.
            EXPECT_EQ(u->waarde, u->finteractie);
            grootste = std::max(grootste, u->finteractie);
        }
        EXPECT_EQ(f.fpaneel2.maximum, 1.1L * grootste) << "the maximum restarts and rises to the interaction F";

        f.CheckBox1->click();
        EXPECT_TRUE(f.GroupBox6->isVisible());
        EXPECT_TRUE(f.Button7->isVisible());
        ASSERT_FALSE(f.PaintBox6->beeld.isNull());
        // The copy keeps the first drawing's pixels while the paint box is redrawn, so the later
        // comparisons are with the old picture.
        const QImage eerst = f.PaintBox6->beeld;
        bewaar(eerst, "anova2-means.png");
        QTest::mouseClick(f.Button7, Qt::LeftButton);
        EXPECT_FALSE(twoanovamodel->kleurlijnen);
        EXPECT_NE(f.PaintBox6->beeld, eerst);
        bewaar(f.PaintBox6->beeld, "anova2-means-switched.png");
        QTest::mouseClick(f.Button7, Qt::LeftButton);
        EXPECT_EQ(f.PaintBox6->beeld, eerst) << "Switch twice: the first orientation";

        f.CheckBox2->click();
        // There are buttons for the largest design of 5 by 5; just those inside the current 4 by 3
        // may show.
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j)
                EXPECT_EQ(f.celknoppen[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]->isVisibleTo(&f), i < 4 && j < 3)
                    << i << "," << j;
        // An effect moves all observations of a cell by the same amount. The deviations within
        // cells, and so the whole error row, must stay as they are.
        const std::vector<QString> fout = rij2(f, 4);
        // The oldest outcome is watched, which shows that a new effect reaches earlier draws and
        // not just the one in the table.
        const long double voor = f.sim.uitkomsten2.front()->fkolommen;
        // Button 0 belongs to column 1; one click right is +0.5 at sigma 10.
        QTest::mouseClick(f.groepknoppen[0]->rechts, Qt::LeftButton);
        EXPECT_EQ(twoanovamodel->kolomeffecten[0], 0.5L);
        EXPECT_EQ(rij2(f, 4), fout) << "the error row stays";
        EXPECT_NE(f.sim.uitkomsten2.front()->fkolommen, voor) << "stored outcomes are re-evaluated";
        bewaar(f.PaintBox5->beeld, "anova2-sample.png");
        bewaar(f.PaintBox3->beeld, "anova2-f-panel.png");
        bewaar(f.grab().toImage(), "anova2-window.png");

        f.CheckBox2->click();
        for (auto& rij : f.celknoppen)
            for (tupdown* k : rij)
                EXPECT_FALSE(k->isVisibleTo(&f));
    });
}

TEST(AnovaTwoFactorPage, TheButtonsOfAFixedSampleGiveRsTableAndShiftsZeroReturnsToTheDraw)
{
    test::WithProfile profiel;
    Schoon schoon;
    // The model has to exist before the window opens; the page then takes it over instead of
    // drawing the default one.
    vastesteekproef();
    metvenster(3010, [](TsimanovaForm& f) {
        t_twoanova& m = *twoanovamodel;
        EXPECT_TRUE(f.sim.uitkomsten2.empty()) << "a model that was there: no first outcome";
        // This outcome is made from the same sample as the table, so its F values can be checked
        // against the model after each change of effects.
        f.sim.uitkomsten2.push_back(std::make_unique<tuitkomstF>(tuitkomstF::createtwee(m, 0)));
        f.toontwoanova();
        const std::vector<QString> fout = rij2(f, 4);
        f.CheckBox2->click();
        EXPECT_EQ(f.groepknoppen[4]->tag, 5) << "row 2 with three columns";
        EXPECT_EQ(f.celknoppen[1][2]->tag, 107);

        // Row 2's left arrow: alpha_2 -0.5, written beside that row.
        const tanova2rooster g = f.rooster2;
        const int h = f.letterhoogte;
        // The strip left of the grid, one letter high and starting two letter heights above the
        // row's label, where the row effect is written.
        const QRect naast(0, g.rijlabely[1] - 2 * h, g.links - 1, h);
        const QImage voor = f.PaintBox5->beeld.copy(naast);
        klik(f.groepknoppen[4], false, 1);
        EXPECT_EQ(m.rijeffecten[1], -0.5L);
        EXPECT_NE(f.PaintBox5->beeld.copy(naast), voor) << "Separators = -0.500 beside row 2";
        // Row 1 has no effect yet, so the same strip beside it must still have the background
        // colour at the sampled pixel.
        EXPECT_EQ(f.PaintBox5->beeld.copy(QRect(0, g.rijlabely[0] - 2 * h, g.links - 1, h)).pixel(1, 1),
                  QColor(Qt::white).rgb());

        // alpha = (1, -1), beta = (0, 2, -0.5), gamma(1,2) = 0.5, gamma(2,3) = -1.5.
        klik(f.groepknoppen[3], true, 2);
        // With the click above this is the second step down: -0.5 becomes -1.
        klik(f.groepknoppen[4], false, 1);
        klik(f.groepknoppen[1], true, 4);
        klik(f.groepknoppen[2], false, 1);
        klik(f.celknoppen[0][1], true, 1);
        klik(f.celknoppen[1][2], false, 3);
        // R: anova(lm(y ~ R * C))
        const std::vector<std::vector<QString>> r = {
            {"1", "99.2267", "99.2267", "1.6607", "0.2138"},
            {"2", "548.9808", "274.4904", "4.5940", "0.0244"},
            {"2", "103.1408", "51.5704", "0.8631", "0.4386"},
            {"18", "1075.5050", "59.7503", "", ""},
            {"23", "1826.8533", "", "", ""},
        };
        // Row effects and interactions both move the row means. Without effects these differ by
        // 47.9 - 46.5 = 1.4; alpha adds 2, gamma(1,2) adds 0.5 / 3 and gamma(2,3) adds 1.5 / 3,
        // together 4.0667. The sum of squares is then 6 * 4.0667 squared = 99.2267, as in the
        // first row. The effects are thus added as set, without being centred.
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(rij2(f, k), r[static_cast<std::size_t>(k - 1)]) << k;
        EXPECT_EQ(rij2(f, 4), fout) << "the error row never changes";
        // The reference is used until the end of the test, so the outcome must stay in the list
        // when the effects are reset. Its F values are compared with a relative tolerance, not bit
        // for bit.
        const tuitkomstF& u = *f.sim.uitkomsten2.front();
        EXPECT_TRUE(test::relatief(u.frijen, m.frijen, 1e-12L));
        EXPECT_TRUE(test::relatief(u.finteractie, m.finteractie, 1e-12L));
        bewaar(f.PaintBox5->beeld, "anova2-sample-effects.png");

        f.ComboBox2->setCurrentIndex(2);
        EXPECT_EQ(f.Label24->text(), "Denominator = 18 Numerator = 2");
        EXPECT_EQ(u.waarde, u.finteractie);

        // This button sets all effects back to zero. The table and the stored outcome must both
        // return to the F values of the bare sample.
        QTest::mouseClick(f.BitBtn7, Qt::LeftButton);
        for (const auto& [k, fw, p] : {std::tuple{1, "0.1968", "0.6626"}, {2, "2.2334", "0.1360"}, {3, "0.6724", "0.5228"}}) {
            EXPECT_EQ(cel2(f, k, 4), fw) << k;
            EXPECT_EQ(cel2(f, k, 5), p) << k;
        }
        EXPECT_EQ(rij2(f, 4), fout);
        EXPECT_EQ(QString::number(double(u.frijen), 'f', 4), "0.1968");
        EXPECT_EQ(QString::number(double(u.fkolommen), 'f', 4), "2.2334");
        EXPECT_EQ(QString::number(double(u.finteractie), 'f', 4), "0.6724");
    });
}

TEST(AnovaTwoFactorPage, WordSendsTheCaptionsTheTableAndBothPictures)
{
    test::WithProfile profiel;
    Schoon schoon;
    QTemporaryDir tmp;
    // The output folder is a global, so it is kept here and put back at the end; in between the
    // document goes to the temporary folder.
    const QString oudemap = bestandenmap;
    bestandenmap = tmp.path();
    woordform = std::make_unique<TwoordForm>();
    // The replaced opener just reports success, so no word processor is started during the test.
    woordform->opener = [](const QString&) { return true; };
    programRandom().seed(5);
    metvenster(3010, [](TsimanovaForm& f) { QTest::mouseClick(f.BitBtn12, Qt::LeftButton); });
    const QString xml = QString::fromUtf8(readZipEntry(woordform->uitvoer()->documentPath(), "content.xml"));
    // indexOf gives -1 for a text that is absent. The chain from pagina at 0 or higher up to
    // beeld2 therefore proves both the order and the presence of page caption, table, interaction
    // row and two pictures.
    const auto plek = [&](const QString& t, qsizetype vanaf = 0) { return xml.indexOf(t, vanaf); };
    const qsizetype pagina = plek(">Two factor ANOVA<"), tabel = plek("<table:table "), rij = plek(">Interaction<");
    // The second search starts one position past the first hit, otherwise it would find the same
    // picture again.
    const qsizetype beeld1 = plek("<draw:image"), beeld2 = plek("<draw:image", beeld1 + 1);
    ASSERT_GE(pagina, 0) << xml.toStdString();
    EXPECT_LT(plek(">ANOVA<"), pagina);
    EXPECT_LT(pagina, tabel);
    EXPECT_LT(tabel, rij);
    EXPECT_GE(plek("Mean sum of squares "), 0);
    EXPECT_LT(rij, beeld1);
    EXPECT_GT(beeld2, beeld1) << "the sample picture, then the cell-means plot";
    woordform.reset();
    bestandenmap = oudemap;
}

namespace {

// One attempt at the settings dialog. Mu and sigma are texts because they are typed into their
// boxes, so the reading of the text is tested along with the limits.
struct tinstelling {
    const char* naam;
    int groepen, pergroep; // one factor; two factors: rows and columns, observations per cell below
    int percel;
    const char* mu;
    const char* sigma;
    const char* melding; // empty: accepted
};

// Opens the dialog through the page's "Settings", types the row's values and presses OK; a refused dialog stays
// open with its warning and is then cancelled.
template <class D> void probeer(const tinstelling& t, QPushButton* settings)
{
    SCOPED_TRACE(t.naam);
    test::ScriptedDialogs meldingen;
    // A QPointer turns null when its object is destroyed, which lets the end of the function check
    // that the dialog is gone.
    QPointer<D> dialoog;
    // The handler must be in place before the Settings button is clicked, as it is what fills in
    // the dialog and closes it during that click.
    Metdialoog<D> antwoord([&](D& d) {
        dialoog = &d;
        EXPECT_EQ(d.windowTitle(), "Settings");
        EXPECT_EQ(d.OKBtn->text(), "OK");
        // The two dialogs use the same box names for different things: SpinEdit1 is the number of
        // groups in one and the number of columns in the other. The branch not taken is not
        // instantiated for D.
        if constexpr (std::is_same_v<D, Tanovasetupform>) {
            EXPECT_EQ(d.SpinEdit1->value(), anovamodel->groepen) << "the boxes hold the current model";
            d.SpinEdit1->setValue(t.groepen);
            d.SpinEdit2->setValue(t.pergroep);
        } else {
            EXPECT_EQ(d.SpinEdit3->value(), twoanovamodel->rijen) << "the boxes hold the current model";
            d.SpinEdit3->setValue(t.groepen);
            d.SpinEdit1->setValue(t.pergroep);
            d.SpinEdit2->setValue(t.percel);
        }
        typ(d.RVSpinEdit1, QString::fromLatin1(t.mu));
        typ(d.RVSpinEdit2, QString::fromLatin1(t.sigma));
        d.show();
        bewaar(d.grab().toImage(), std::is_same_v<D, Tanovasetupform> ? "anova-settings.png" : "anova2-settings.png");
        d.OKBtn->click();
        // A refused OK leaves the result at 0 and the dialog open; without the Cancel it would not
        // be closed here.
        if (*t.melding) {
            EXPECT_EQ(d.result(), 0) << "kept open";
            d.CancelBtn->click();
        }
        return d.result();
    });
    // Identity is compared and not content: a refusal must leave the very same object in place.
    // The plain pointers bring the two model types under one type.
    const void* vorig = std::is_same_v<D, Tanovasetupform> ? static_cast<const void*>(anovamodel.get())
                                                           : static_cast<const void*>(twoanovamodel.get());
    QTest::mouseClick(settings, Qt::LeftButton);
    EXPECT_EQ(antwoord.getoond, 1);
    const void* nu = std::is_same_v<D, Tanovasetupform> ? static_cast<const void*>(anovamodel.get())
                                                        : static_cast<const void*>(twoanovamodel.get());
    if (*t.melding) {
        ASSERT_EQ(meldingen.shown().size(), 1u);
        EXPECT_EQ(meldingen.shown()[0].tekst, t.melding);
        EXPECT_EQ(meldingen.shown()[0].soort, mtWarning);
        EXPECT_EQ(nu, vorig) << "the model stays";
    } else {
        EXPECT_TRUE(meldingen.shown().empty());
        EXPECT_NE(nu, vorig) << "a new model";
    }
    // A deferred delete normally waits for the event loop, so it is delivered by hand before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialoog.isNull()) << "the dialog deletes itself";
}

} // namespace

TEST(AnovaSetupDialogs, OKChecksInOrderAndReplacesTheModelOnlyWithValuesThatPass)
{
    test::WithProfile profiel;
    Schoon schoon;
    // The texts below are typed with a decimal point, so the separators are fixed and do not
    // depend on the system's locale.
    test::Separators punt(QLatin1Char('.'), QLatin1Char(','));
    programRandom().seed(9);
    metvenster(3009, [](TsimanovaForm& f) {
        // The cases build on each other, as an accepted one becomes the current model for the
        // next. Sigma 0.009 is refused and 0.01 accepted, so that limit itself is allowed; the
        // same case also takes the lowest number of groups and of observations, 2 and 2.
        const tinstelling een[] = {
            {"11 groups", 11, 10, 0, "50", "10", "Too many or too few groups. Select between 2 and 10"},
            {"1 observation", 4, 1, 0, "50", "10", "Too many or too few observations. Select between 2 and 100"},
            {"sigma 0.009", 4, 10, 0, "50", "0.009", "Sigma too small. Select sigma larger as 0.01"},
            {"sigma 0.01", 2, 2, 0, "50", "0.01", ""},
            {"negative mu", 3, 5, 0, "-20.5", "2", ""},
        };
        for (const tinstelling& t : een)
            probeer<Tanovasetupform>(t, f.BitBtn3);
        // These are the values of the last accepted case.
        EXPECT_EQ(anovamodel->groepen, 3);
        EXPECT_EQ(anovamodel->pergroep, 5);
        EXPECT_EQ(anovamodel->mu, -20.5L);
        EXPECT_EQ(anovamodel->sigma, 2.0L);
        EXPECT_EQ(f.Label9->text(), "3") << "the page shows the new model";
        EXPECT_EQ(f.Label6->text(), "-20.5");
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(f.groepknoppen[static_cast<std::size_t>(i)]->isVisibleTo(&f), i < 3);

        f.PageControl1->setCurrentIndex(1);
        // The first two cases have a second error, 9 rows, and so fix the order of the checks:
        // columns, then observations per cell, then rows. The case of 5 x 5 x 100 takes the
        // highest values still allowed.
        const tinstelling twee[] = {
            {"6 columns with 9 rows", 9, 6, 10, "50", "10", "Too may columns or too few columns. Select between 2 and 5"},
            {"101 per cell", 9, 3, 101, "50", "10", "Too many or too few observations. Select between 2 and 100"},
            {"6 rows", 6, 3, 10, "50", "10", "Too many rows or too few rows. Select between 2 and 5"},
            {"5 x 5 x 100", 5, 5, 100, "0", "0.01", ""},
            {"3 x 2 x 5", 3, 2, 5, "40", "4", ""},
        };
        for (const tinstelling& t : twee)
            probeer<Tanovasetup2form>(t, f.BitBtn6);
        EXPECT_EQ(twoanovamodel->rijen, 3);
        EXPECT_EQ(twoanovamodel->kolommen, 2);
        EXPECT_EQ(twoanovamodel->percel, 5);
        EXPECT_EQ(f.Label26->text(), "2");
        // Error degrees of freedom of the new design: 3 * 2 * (5 - 1) = 24.
        EXPECT_EQ(cel2(f, 4, 1), "24") << "the table of the new model";
        // Two column buttons and three row buttons, so the first five show.
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(f.groepknoppen[static_cast<std::size_t>(i)]->isVisibleTo(&f), i < 5);
    });
}

TEST(AnovaSetupDialogs, CancelAndTheCloseBoxLeaveTheModelAndOnlyANewDesignDiscardsTheOutcomes)
{
    test::WithProfile profiel;
    Schoon schoon;
    test::Separators punt(QLatin1Char('.'), QLatin1Char(','));
    programRandom().seed(10);
    metvenster(3010, [](TsimanovaForm& f) {
        // Twenty draws on top of the one made on opening give the 21 outcomes expected below.
        f.maaktwoanova(20);
        const t_twoanova* model = twoanovamodel.get();
        const QImage beeld = f.PaintBox5->beeld, fbeeld = f.PaintBox3->beeld;
        for (bool sluitknop : {false, true}) {
            Metdialoog<Tanovasetup2form> antwoord([&](Tanovasetup2form& d) {
                // Both a design value and mu are changed first, so that leaving the dialog has
                // something to discard.
                d.SpinEdit1->setValue(2);
                typ(d.RVSpinEdit1, QStringLiteral("12"));
                if (sluitknop)
                    d.close();
                else
                    d.CancelBtn->click();
                return d.result();
            });
            QTest::mouseClick(f.BitBtn6, Qt::LeftButton);
            ASSERT_EQ(antwoord.getoond, 1);
            EXPECT_EQ(twoanovamodel.get(), model) << sluitknop;
            EXPECT_EQ(twoanovamodel->kolommen, 3);
            EXPECT_EQ(twoanovamodel->mu, 50.0L);
            EXPECT_EQ(f.PaintBox5->beeld, beeld) << "the drawings stay";
            EXPECT_EQ(f.PaintBox3->beeld, fbeeld);
            EXPECT_EQ(f.sim.uitkomsten2.size(), 21u);
        }

        // The handler lives only inside this helper, so each call answers exactly its own dialog.
        const auto zet = [&](int kolommen, const char* mu) {
            Metdialoog<Tanovasetup2form> antwoord([&](Tanovasetup2form& d) {
                d.SpinEdit1->setValue(kolommen);
                typ(d.RVSpinEdit1, QString::fromLatin1(mu));
                d.OKBtn->click();
                return d.result();
            });
            QTest::mouseClick(f.BitBtn6, Qt::LeftButton);
        };
        // Mu shifts all observations alike and does not affect any F, so outcomes of the same
        // design remain comparable and are kept.
        zet(3, "60");
        EXPECT_EQ(twoanovamodel->mu, 60.0L);
        EXPECT_EQ(f.sim.uitkomsten2.size(), 21u) << "mu alone: the outcomes stay";
        EXPECT_EQ(f.Label8->text(), "21");
        // A fourth column changes the degrees of freedom: the error goes from 108 to 4 * 4 * 9 =
        // 144. Earlier F values belong to another distribution and may not be mixed with new ones.
        zet(4, "60");
        EXPECT_EQ(twoanovamodel->kolommen, 4);
        EXPECT_TRUE(f.sim.uitkomsten2.empty()) << "another design: the outcomes are gone";
        EXPECT_EQ(f.Label8->text(), "0");
        EXPECT_EQ(f.Label24->text(), "Denominator = 144 Numerator = 3");
    });
}

TEST(AnovaFormulasView, BothPagesShowTheirFormulasWithTheProfilesNamesAndTheModelsSums)
{
    test::WithProfile profiel;
    Schoon schoon;
    // The name is changed before the window opens; the formula must then show this text in place
    // of the default.
    profiel.profile().anova_kort_SSR = QStringLiteral("SSQ between");
    programRandom().seed(11);
    metvenster(3009, [](TsimanovaForm& f) {
        // Counts the dialogs that really appeared. The expectations inside a handler do not run if
        // its dialog never opens, and the check on 2 at the end catches that.
        int gezien = 0;
        {
            Metdialoog<Tanovaformulesform> antwoord([&](Tanovaformulesform& d) {
                EXPECT_EQ(d.windowTitle(), "Formulas of analysis of variance");
                EXPECT_EQ(d.PaintBox1->size(), QSize(800, 400));
                EXPECT_EQ(d.PaintBox1->font().pixelSize(), 20);
                const std::vector<tanovaformule> fs = d.formules();
                EXPECT_EQ(fs.size(), 3u);
                // The factor 10 is the number of observations per group. Each formula ends in the
                // sum of squares as geefcel1 formats it, with column 2 for the sums and rows 1 to
                // 3 for the sources.
                EXPECT_EQ(fs[0].front().tekst, "SSQ between = 10 * ");
                EXPECT_EQ(fs[0].back().tekst, " =" + geefcel1(*anovamodel, 2, 1));
                EXPECT_EQ(fs[1].back().tekst, " = " + geefcel1(*anovamodel, 2, 2));
                EXPECT_EQ(fs[2].back().tekst, " = " + geefcel1(*anovamodel, 2, 3));
                bewaar(d.PaintBox1->grab().toImage(), "anova-formulas.png");
                ++gezien;
                return int(mrCancel);
            });
            QTest::mouseClick(f.Button3, Qt::LeftButton);
        }
        f.PageControl1->setCurrentIndex(1);
        {
            Metdialoog<Tanovaformulesform> antwoord([&](Tanovaformulesform& d) {
                EXPECT_EQ(d.soort, 2);
                const std::vector<tanovaformule> fs = d.formules();
                EXPECT_EQ(fs.size(), 5u);
                const tinstelobject& p = *instelling;
                // The factor is the number of observations behind each mean: 3 columns * 10 for a
                // row, 4 rows * 10 for a column, 10 for a cell. The error and total formulas have
                // none.
                const QString namen[] = {p.anova_kort_SSA + " = 3 * 10 * ", p.anova_kort_SSB + " = 4 * 10 * ",
                                         p.anova_kort_SSAB + " = 10 * ", p.anova_kort_SSE + " = ",
                                         p.anova_kort_SST + " = "};
                const int rij[] = {1, 2, 3, 4, 5};
                // This handler returns a value, so a fatal ASSERT cannot be used in it; the bound
                // on the size keeps the loop inside the list after a failed count.
                for (std::size_t i = 0; i < std::min<std::size_t>(5, fs.size()); ++i) {
                    EXPECT_EQ(fs[i].front().tekst, namen[i]) << i;
                    EXPECT_TRUE(fs[i].back().tekst.endsWith(geefcel2(*twoanovamodel, 2, rij[i]))) << i;
                }
                bewaar(d.PaintBox1->grab().toImage(), "anova2-formulas.png");
                ++gezien;
                return int(mrCancel);
            });
            QTest::mouseClick(f.Button2, Qt::LeftButton);
        }
        EXPECT_EQ(gezien, 2);
    });
}
