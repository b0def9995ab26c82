/*
 * Builds the sampling window, fills in its texts, connects its signals, and handles loading,
 * saving, clearing, resizing and closing. The constructor makes the run and calls FormCreate,
 * which creates the controls, sets their texts and starting choices and only then connects them,
 * so that setting up triggers none of those handlers. prepareform brings in the sampling to work
 * with and must run before the window is used. A change of population, size or file ends in
 * schoonmaken, which empties the run and redraws the bands. The controls, huidigesampling and run_
 * hold overlapping state, which setform, getform and toepassen carry across.
 */
#include "sampling/gui/samplingform.h"
#include "sampling/gui/samplingbeeldvak.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QFontMetrics>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/bestandsdialogen.h"
#include "core/format.h"
#include "core/gui/ballonhint.h"
#include "core/gui/kansedit.h"
#include "core/gui/maakwidget.h"
#include "core/help.h"
#include "core/instellingen.h"
#include "core/taal.h"
#include "core/vars.h"
#include "output/gui/printbmpform.h"
#include "sampling/distsampling.h"
#include "sampling/gui/samplingvenster.h"

namespace pm {

namespace {

constexpr std::int32_t hulpcontext = 1590;

// Makes a numeric edit with its name, limits, decimals and step set in one call. No signal is
// connected yet, so setting the range cannot reach a handler of the form. The step is 1 unless
// given; σ and λ use 0.5 and p0 uses 0.01.
tkansedit* spinedit(QWidget* ouder, const char* naam, long double min, long double max, int decimalen,
                    long double stap = 1)
{
    auto* e = new tkansedit(ouder);
    e->setObjectName(QString::fromLatin1(naam));
    e->setRange(min, max);
    e->setDecimals(decimalen);
    e->setStep(stap);
    return e;
}

} // namespace

// The run is made in the initialiser list because FormCreate already asks it for toetsverdeling.
// It gets the form as a tsamplinghaken, one of its base classes, which is complete by then. The
// form owns the run and so outlives it.
TsamplingForm::TsamplingForm(QWidget* parent)
    : TshoweditForm(parent), run_(std::make_unique<tsamplingrun>(static_cast<tsamplinghaken&>(*this)))
{
    setObjectName(QStringLiteral("samplingform"));
    setWindowState(windowState() | Qt::WindowMaximized);
    setMinimumSize(1000, 680);
    FormCreate();
}

// Defaulted in this file, where tsamplingrun and tdistsampling are complete types: the members
// that own them need that to delete them.
TsamplingForm::~TsamplingForm() = default;

// Creates the toolbar, the population band, the sample band and the band with the distribution or
// test. Texts are mostly left empty for zetteksten, and apart from the spread buttons no signals
// are connected. The order in which pages are added matters, since other code picks pages by
// number.
void TsamplingForm::maakbesturing()
{
    // The bands are placed by FormResize, not by a layout, so that their contents never hold the
    // window taller than the screen.
    werkbalk_ = maak<QWidget>(this, "werkbalk");
    auto* strook = new QHBoxLayout(werkbalk_);
    strook->setContentsMargins(2, 2, 2, 2);
    QWidget* balk = werkbalk_;
    okbtn = knop(balk, "okbtn", QString());
    infobutton = knop(balk, "infobutton", QString());
    inforbutton = knop(balk, "inforbutton", QString());
    BitBtn4 = knop(balk, "BitBtn4", QString());
    BitBtn10 = knop(balk, "BitBtn10", QString());
    BitBtn9 = knop(balk, "BitBtn9", QString());
    editorbutton = knop(balk, "editorbutton", QStringLiteral("Lesson"));
    for (QToolButton* k : {okbtn, infobutton, inforbutton, BitBtn4, BitBtn10, BitBtn9, editorbutton})
        strook->addWidget(k);
    strook->addSpacing(12);
    for (int i = 0; i < 3; ++i) {
        SpeedButton[static_cast<std::size_t>(i)] = knop(balk,
                                                        i == 0   ? "SpeedButton0"
                                                        : i == 1 ? "SpeedButton1"
                                                                 : "SpeedButton2",
                                                        QString());
        // Checkable without an exclusive group: toepassen checks the button that matches the run's
        // speed. The index in the array is also the speed number that SpeedButtonClick gets.
        SpeedButton[static_cast<std::size_t>(i)]->setCheckable(true);
        strook->addWidget(SpeedButton[static_cast<std::size_t>(i)]);
    }
    Startbutton = knop(balk, "Startbutton", QString());
    Stopbutton = knop(balk, "Stopbutton", QString());
    onderbrbutton = knop(balk, "onderbrbutton", QString());
    doorgaanbutton = knop(balk, "doorgaanbutton", QString());
    SpeedButton4 = knop(balk, "SpeedButton4", QStringLiteral("Delete"));
    Button3 = maak<QPushButton>(balk, "Button3");
    for (QWidget* k :
         std::initializer_list<QWidget*>{Startbutton, Stopbutton, onderbrbutton, doorgaanbutton, Button3, SpeedButton4})
        strook->addWidget(k);
    strook->addStretch();

    // Population band.
    Panel1 = maak<QWidget>(this, "Panel1");
    auto* p1 = new QHBoxLayout(Panel1);
    p1->setContentsMargins(0, 0, 0, 0);
    // The population's controls in their captioned box, as the sample's are.
    auto* grp1 = maak<QGroupBox>(Panel1, "LMDGroupBox1");
    auto* links = new QVBoxLayout(grp1);
    ComboBox1 = maak<QComboBox>(grp1, "ComboBox1");
    links->addWidget(ComboBox1);
    // Pages 0 to 4 follow the first five entries of ComboBox1: normal, discrete, continuous,
    // exponential and proportions. Page 5, with the hint in Memo3, serves the entries from 5 up,
    // so a population inserted before those needs a page at the same place.
    Notebook1 = maak<QStackedWidget>(grp1, "Notebook1");
    {
        auto* normaal = new QWidget;
        auto* g = new QGridLayout(normaal);
        g->addWidget(new QLabel(QStringLiteral("μ")), 0, 0);
        gemnormaal = spinedit(normaal, "gemnormaal", -1000, 1000, 2);
        g->addWidget(gemnormaal, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("σ")), 1, 0);
        // 0 can be typed; a run then refuses to start and says why
        sprnormaal = spinedit(normaal, "sprnormaal", 0, 1000, 2, 0.5L);
        g->addWidget(sprnormaal, 1, 1);
        Notebook1->addWidget(normaal);

        auto* discreet = new QWidget;
        auto* d = new QGridLayout(discreet);
        d->addWidget(new QLabel(QStringLiteral("From")), 0, 0);
        vangeheel = spinedit(discreet, "vangeheel", -1000, 1000, 0);
        d->addWidget(vangeheel, 0, 1);
        d->addWidget(new QLabel(QStringLiteral("To")), 1, 0);
        totgeheel = spinedit(discreet, "totgeheel", -1000, 1000, 0);
        d->addWidget(totgeheel, 1, 1);
        Label89 = maak<QLabel>(discreet, "Label89");
        Label91 = maak<QLabel>(discreet, "Label91");
        d->addWidget(Label89, 2, 0, 1, 2);
        d->addWidget(Label91, 3, 0, 1, 2);
        Notebook1->addWidget(discreet);

        auto* continu = new QWidget;
        auto* c = new QGridLayout(continu);
        // This label and Label82 have no member. zetteksten finds them by object name, so a name
        // changed here has to change there as well.
        auto* van = new QLabel;
        van->setObjectName(QStringLiteral("Label81"));
        c->addWidget(van, 0, 0);
        vanreal = spinedit(continu, "vanreal", -1000, 1000, 2);
        c->addWidget(vanreal, 0, 1);
        auto* tot = new QLabel;
        tot->setObjectName(QStringLiteral("Label82"));
        c->addWidget(tot, 1, 0);
        totreal = spinedit(continu, "totreal", -1000, 1000, 2);
        c->addWidget(totreal, 1, 1);
        Label93 = maak<QLabel>(continu, "Label93");
        Label94 = maak<QLabel>(continu, "Label94");
        c->addWidget(Label93, 2, 0, 1, 2);
        c->addWidget(Label94, 3, 0, 1, 2);
        Notebook1->addWidget(continu);

        auto* expo = new QWidget;
        auto* e = new QGridLayout(expo);
        e->addWidget(new QLabel(QStringLiteral("λ")), 0, 0);
        // The minimum is 0.00001, the smallest value above 0 that five decimals can show. λ is a
        // divisor in the mean 1/λ of an exponential distribution and so may not be 0.
        lambda = spinedit(expo, "lambda", 1e-5L, 1000, 5, 0.5L);
        e->addWidget(lambda, 0, 1);
        Label97 = maak<QLabel>(expo, "Label97");
        Label98 = maak<QLabel>(expo, "Label98");
        e->addWidget(Label97, 1, 0, 1, 2);
        e->addWidget(Label98, 2, 0, 1, 2);
        Notebook1->addWidget(expo);

        auto* prop = new QWidget;
        auto* pr = new QVBoxLayout(prop);
        TrackBar1 = maak<QSlider>(prop, "TrackBar1");
        TrackBar1->setOrientation(Qt::Horizontal);
        TrackBar1->setRange(0, 100);
        pr->addWidget(TrackBar1);
        RadioButton1 = maak<QRadioButton>(prop, "RadioButton1");
        RadioButton2 = maak<QRadioButton>(prop, "RadioButton2");
        RadioButton2->setChecked(true);
        pr->addWidget(RadioButton1);
        pr->addWidget(RadioButton2);
        auto* aandelen = new QGridLayout;
        auto* groen = maak<QLabel>(prop, "Label3");
        auto* rood = maak<QLabel>(prop, "Label1");
        Label4 = maak<QLabel>(prop, "Label4");
        Label5 = maak<QLabel>(prop, "Label5");
        aandelen->addWidget(groen, 0, 0);
        aandelen->addWidget(Label4, 0, 1);
        aandelen->addWidget(rood, 1, 0);
        aandelen->addWidget(Label5, 1, 1);
        pr->addLayout(aandelen);
        Notebook1->addWidget(prop);

        auto* vorm = new QWidget;
        auto* v = new QVBoxLayout(vorm);
        Memo3 = maak<QPlainTextEdit>(vorm, "Memo3");
        Memo3->setReadOnly(true);
        v->addWidget(Memo3);
        Notebook1->addWidget(vorm);
    }
    links->addWidget(Notebook1);
    Button4 = maak<QPushButton>(grp1, "Button4");
    links->addWidget(Button4);
    links->addStretch();
    p1->addWidget(grp1);
    PaintBox1 = maak<tbeeldvak>(Panel1, "PaintBox1");
    PaintBox1->installEventFilter(this);
    p1->addWidget(PaintBox1, 1);
    // The statistics of a shaped population.
    auto* grp5 = maak<QGroupBox>(Panel1, "LMDGroupBox5");
    auto* g5 = new QGridLayout(grp5);
    g5->setVerticalSpacing(0);
    const char* kentalnamen[] = {"Mean", "Standard deviation", "Variance", "Skewness", "Interquartile range"};
    // Holds the addresses of the members, so that the loop can fill them. Names and addresses run
    // in parallel: row 0 is Mean in Label19, row 4 is Interquartile range in Label23.
    QLabel** kentallabels[] = {&Label19, &Label20, &Label21, &Label22, &Label23};
    for (int i = 0; i < 5; ++i) {
        g5->addWidget(new QLabel(QString::fromLatin1(kentalnamen[i]), grp5), i, 0);
        *kentallabels[i] = maak<QLabel>(grp5, i == 0   ? "Label19"
                                              : i == 1 ? "Label20"
                                              : i == 2 ? "Label21"
                                              : i == 3 ? "Label22"
                                                       : "Label23");
        (*kentallabels[i])
            ->setMinimumWidth((*kentallabels[i])->fontMetrics().horizontalAdvance(QStringLiteral("-0000.00")));
        // The minimum width is that of the text -0000.00, so the column does not shift while the
        // figures change in length.
        g5->addWidget(*kentallabels[i], i, 1);
    }
    p1->addWidget(grp5);

    // Sample band.
    Panel2 = maak<QWidget>(this, "Panel2");
    auto* p2 = new QHBoxLayout(Panel2);
    p2->setContentsMargins(0, 0, 0, 0);
    auto* grp2 = maak<QGroupBox>(Panel2, "LMDGroupBox2");
    auto* g2 = new QGridLayout(grp2);
    auto* Label7 = maak<QLabel>(grp2, "Label7");
    g2->addWidget(Label7, 0, 0);
    LMDSpinEdit5 = maak<QSpinBox>(grp2, "LMDSpinEdit5");
    LMDSpinEdit5->setRange(1, 10000);
    // Set before FormCreate connects the box, so LMDSpinEdit5Change does not run for it. The lower
    // limit of 1 rules out an empty sample.
    LMDSpinEdit5->setValue(6);
    g2->addWidget(LMDSpinEdit5, 0, 1);
    Histogramsample = maak<QCheckBox>(grp2, "Histogramsample");
    g2->addWidget(Histogramsample, 1, 0, 1, 2);
    boxplot = maak<QCheckBox>(grp2, "boxplot");
    g2->addWidget(boxplot, 2, 0, 1, 2);
    Label44 = maak<QLabel>(grp2, "Label44");
    Label42 = maak<QLabel>(grp2, "Label42");
    g2->addWidget(Label44, 3, 0);
    g2->addWidget(Label42, 3, 1);
    Button5 = maak<QPushButton>(grp2, "Button5");
    g2->addWidget(Button5, 4, 0, 1, 2);
    p2->addWidget(grp2);
    PaintBox2 = maak<tbeeldvak>(Panel2, "PaintBox2");
    PaintBox2->installEventFilter(this);
    p2->addWidget(PaintBox2, 1);
    // Page 0 shows the statistics of measured values and page 1 those of proportions;
    // aanpassenpagina switches between them by number.
    Notebook4 = maak<QStackedWidget>(Panel2, "Notebook4");
    {
        // Makes one group of rows with a caption and a value, adds it as the next page and stores
        // each new label through the address of its member. The pages thus get their numbers from
        // the order of the calls.
        const auto groep = [this](const char* naam, std::initializer_list<std::pair<const char*, QLabel**>> rijen) {
            auto* g = maak<QGroupBox>(Panel2, naam);
            auto* r = new QGridLayout(g);
            r->setVerticalSpacing(0);
            int i = 0;
            for (const auto& [tekst, label] : rijen) {
                r->addWidget(new QLabel(QString::fromUtf8(tekst), g), i, 0);
                *label = new QLabel(QStringLiteral(".."), g);
                (*label)->setMinimumWidth((*label)->fontMetrics().horizontalAdvance(QStringLiteral("-0000.00")));
                // The increment sits in the second call for the row, so the caption and the value
                // land side by side before the next pair moves down.
                r->addWidget(*label, i++, 1);
            }
            Notebook4->addWidget(g);
        };
        groep("LMDGroupBox6", {{"Count", &Label64},
                               {"Mean", &Label28},
                               {"Standard deviation", &Label29},
                               {"S.E. of the mean", &Label80},
                               {"Variance", &Label30},
                               {"Skewness", &Label31},
                               {"Interquartile range", &Label32},
                               {"Minimum", &Label56},
                               {"Maximum", &Label58},
                               {"Median", &Label46}});
        groep("LMDGroupBox10", {{"Count", &Label6}, {"Proportion Green", &Label11}, {"Count Green", &Label79}});
        const char* namen[] = {"Label64", "Label28", "Label29", "Label80", "Label30", "Label31", "Label32",
                               "Label56", "Label58", "Label46", "Label6",  "Label11", "Label79"};
        // Copies the pointers themselves, so it has to come after the groep calls that create the
        // labels. Both lists run in the same order; a label added to one needs its name at the
        // same place in the other.
        QLabel* labels[] = {Label64, Label28, Label29, Label80, Label30, Label31, Label32,
                            Label56, Label58, Label46, Label6,  Label11, Label79};
        for (std::size_t i = 0; i < std::size(labels); ++i)
            labels[i]->setObjectName(QString::fromLatin1(namen[i]));
    }
    p2->addWidget(Notebook4);

    // Sampling distribution or test.
    Panel3 = maak<QWidget>(this, "Panel3");
    auto* p3 = new QHBoxLayout(Panel3);
    p3->setContentsMargins(0, 0, 0, 0);
    auto* instel = new QVBoxLayout;
    auto* grp4 = maak<QGroupBox>(Panel3, "LMDGroupBox4");
    auto* g4 = new QVBoxLayout(grp4);
    ComboBox2 = maak<QComboBox>(grp4, "ComboBox2");
    ComboBox5 = maak<QComboBox>(grp4, "ComboBox5");
    g4->addWidget(ComboBox2);
    g4->addWidget(ComboBox5);
    instel->addWidget(grp4);
    auto* grp3 = maak<QGroupBox>(Panel3, "LMDGroupBox3");
    auto* g3 = new QGridLayout(grp3);
    g3->setVerticalSpacing(0);
    maakmarkeringvakken(grp3, g3, {CheckBox2, CheckBox3, CheckBox4, gemiddelde, mediaan});
    spreidingsgroep_ = new QButtonGroup(this);
    spreidingsgroep_->setExclusive(false); // getform leaves the spread as it was with none checked
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(grp3);
        r->setObjectName(QStringLiteral("LMDRadioButton%1").arg(i + 1));
        LMDRadioButton[static_cast<std::size_t>(i)] = r;
        spreidingsgroep_->addButton(r, i + 1);
        g3->addWidget(r, i, 2);
    }
    // ( x-bar +- s) and ( x-bar +- 2 s) beside the two spread buttons
    for (int i = 0; i < 2; ++i) {
        auto* vak = new tbeeldvak(grp3);
        vak->setObjectName(i == 0 ? QStringLiteral("PaintBox4") : QStringLiteral("PaintBox5"));
        const QString rest = i == 0 ? QStringLiteral("± s)") : QStringLiteral("± 2 s)");
        // rest is captured by value because the overlay is painted after this loop has ended. The
        // bar over the x is a separate line, placed by the widths of the text before it. toon()
        // would clear this overlay, so these two boxes must not be given a picture.
        vak->bovenop = [rest](QPainter& p) {
            const QFontMetrics f(p.font());
            const int y = f.ascent();
            p.drawText(3, y, QStringLiteral("( x"));
            p.drawLine(3 + f.horizontalAdvance(QStringLiteral("( ")) + 2, 2,
                       3 + f.horizontalAdvance(QStringLiteral("( x")) + 4, 2);
            p.drawText(3 + f.horizontalAdvance(QStringLiteral("( x")) + 8, y, rest);
        };
        // Both boxes are measured by the longer text, so they come out equally wide; the 16 extra
        // pixels make room for the margin and the gaps used in the drawing.
        vak->setMinimumSize(vak->fontMetrics().horizontalAdvance(QStringLiteral("( x ± 2 s)")) + 16,
                            vak->fontMetrics().height() + 2);
        (i == 0 ? PaintBox4 : PaintBox5) = vak;
        g3->addWidget(vak, i, 3);
    }
    // Replaces the exclusivity switched off above, while leaving it possible that none is checked.
    // Checking one button unchecks the others, which emits idToggled again with aan false; the
    // early return ignores those signals, so the handler does not keep calling itself.
    connect(spreidingsgroep_, &QButtonGroup::idToggled, this, [this](int id, bool aan) {
        if (!aan)
            return;
        for (QAbstractButton* b : spreidingsgroep_->buttons())
            if (spreidingsgroep_->id(b) != id)
                b->setChecked(false);
    });
    instel->addWidget(grp3);
    // The three buttons share a row, so that the column fits a third of the window's height.
    auto* knoppen = new QHBoxLayout;
    Button1 = maak<QPushButton>(Panel3, "Button1");
    Button2 = maak<QPushButton>(Panel3, "Button2");
    Button6 = maak<QPushButton>(Panel3, "Button6");
    knoppen->addWidget(Button1);
    knoppen->addWidget(Button2);
    knoppen->addWidget(Button6);
    instel->addLayout(knoppen);
    instel->addStretch();
    p3->addLayout(instel);

    // Page 0 is the sampling distribution and page 1 the test; keuze, aanpassenpagina and
    // schoonmaken compare with index 1.
    Notebook2 = maak<QStackedWidget>(Panel3, "Notebook2");
    {
        auto* verdeling = new QWidget;
        auto* v = new QVBoxLayout(verdeling);
        v->setContentsMargins(0, 0, 0, 0);
        auto* opties = new QHBoxLayout;
        histogram = maak<QCheckBox>(verdeling, "histogram");
        CheckBox1 = maak<QCheckBox>(verdeling, "CheckBox1");
        LMDCheckBox1 = maak<QCheckBox>(verdeling, "LMDCheckBox1");
        CheckBox5 = maak<QCheckBox>(verdeling, "CheckBox5");
        for (QCheckBox* c : {histogram, CheckBox1, LMDCheckBox1, CheckBox5})
            opties->addWidget(c);
        opties->addStretch();
        v->addLayout(opties);
        PaintBox3 = maak<tbeeldvak>(verdeling, "PaintBox3");
        PaintBox3->installEventFilter(this);
        // With tracking on, moves without a button held arrive too and go through eventFilter to
        // PaintBox3MouseMove, which therefore cannot take a move for a drag.
        PaintBox3->setMouseTracking(true);
        v->addWidget(PaintBox3, 1);
        Notebook2->addWidget(verdeling);

        auto* toets = new QWidget;
        auto* t = new QVBoxLayout(toets);
        t->setContentsMargins(0, 0, 0, 0);
        auto* regel = new QHBoxLayout;
        ComboBox3 = maak<QComboBox>(toets, "ComboBox3");
        ComboBox4 = maak<QComboBox>(toets, "ComboBox4");
        CheckBox6 = maak<QCheckBox>(toets, "CheckBox6");
        regel->addWidget(ComboBox3);
        regel->addWidget(ComboBox4);
        regel->addWidget(CheckBox6);
        // The spin edits made next get this box as their first parent, which does not make them
        // pages; only addWidget does that. paneel then moves them into their own panels.
        Notebook3 = maak<QStackedWidget>(toets, "Notebook3");
        // A spread or p0 of 0 can be typed; its test value is then decided by the run.
        RVSpinEdit2 = spinedit(Notebook3, "RVSpinEdit2", 0, 1000, 4);
        RVSpinEdit3 = spinedit(Notebook3, "RVSpinEdit3", -1000, 1000, 4);
        RVSpinEdit4 = spinedit(Notebook3, "RVSpinEdit4", -1000, 1000, 4);
        RVSpinEdit6 = spinedit(Notebook3, "RVSpinEdit6", 0, 1000, 4);
        RVSpinEdit1 = spinedit(Notebook3, "RVSpinEdit1", 0, 1000, 4, 0.01L);
        // One formula panel per test; its spin edits are placed inside it where its texts end.
        const auto paneel = [this](const char* naam, std::initializer_list<QWidget*> edits) {
            auto* vak = maak<tbeeldvak>(Notebook3, naam);
            vak->setFixedSize(300, 124);
            for (QWidget* e : edits) {
                e->setParent(vak);
                e->setFixedWidth(80);
            }
            Notebook3->addWidget(vak);
            return vak;
        };
        PaintBox10 = paneel("PaintBox10", {RVSpinEdit2, RVSpinEdit3});
        PaintBox6 = paneel("PaintBox6", {RVSpinEdit4});
        PaintBox7 = paneel("PaintBox7", {RVSpinEdit6});
        PaintBox8 = paneel("PaintBox8", {RVSpinEdit1});
        regel->addWidget(Notebook3);
        Label78 = maak<QLabel>(toets, "Label78");
        regel->addWidget(Label78);
        regel->addStretch();
        t->addLayout(regel);
        PaintBox11 = maak<tbeeldvak>(toets, "PaintBox11");
        PaintBox11->installEventFilter(this);
        PaintBox11->setMouseTracking(true);
        t->addWidget(PaintBox11, 1);
        Notebook2->addWidget(toets);
    }
    // The pages' widest controls must not take the room of the settings beside them.
    Notebook2->setMinimumWidth(Notebook2->widget(0)->minimumSizeHint().width());
    p3->addWidget(Notebook2, 1);
    LMDGroupBox7 = maak<QGroupBox>(Panel3, "LMDGroupBox7");
    LMDGroupBox9 = maak<QGroupBox>(Panel3, "LMDGroupBox9");
    LMDGroupBox9->hide();
    {
        const char* namen[] = {"Count",    "Mean",     "Standard deviation",
                               "Variance", "Skewness", "Interquartile range",
                               "Minimum",  "Maximum",  "Median"};
        // Fills a group from the shared captions by position, so a list must keep the order of
        // namen and may not be longer than its nine entries, or namen would be read past its end.
        // The first pair, Label66 or Label71, becomes the value beside Count.
        const auto vul = [&](QGroupBox* g, std::initializer_list<std::pair<QLabel**, const char*>> labels) {
            auto* r = new QGridLayout(g);
            r->setVerticalSpacing(0);
            int i = 0;
            for (const auto& [label, naam] : labels) {
                r->addWidget(new QLabel(QString::fromLatin1(namen[i]), g), i, 0);
                *label = new QLabel(QStringLiteral(".."), g);
                (*label)->setObjectName(QString::fromLatin1(naam));
                (*label)->setMinimumWidth((*label)->fontMetrics().horizontalAdvance(QStringLiteral("-0000.00")));
                r->addWidget(*label, i++, 1);
            }
        };
        vul(LMDGroupBox7, {{&Label66, "Label66"},
                           {&Label38, "Label38"},
                           {&Label39, "Label39"},
                           {&Label40, "Label40"},
                           {&Label41, "Label41"},
                           {&Label43, "Label43"},
                           {&Label60, "Label60"},
                           {&Label62, "Label62"},
                           {&Label48, "Label48"}});
        vul(LMDGroupBox9, {{&Label71, "Label71"},
                           {&Label53, "Label53"},
                           {&Label54, "Label54"},
                           {&Label67, "Label67"},
                           {&Label68, "Label68"},
                           {&Label69, "Label69"},
                           {&Label73, "Label73"},
                           {&Label75, "Label75"},
                           {&Label77, "Label77"}});
    }
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(LMDGroupBox7);
    rechts->addWidget(LMDGroupBox9);
    p3->addLayout(rechts);
}

// Sets the texts and fills the combo boxes. clear and addItems put a box back on its first entry,
// so this belongs before the signals are connected; a later call would drop the choices made and
// run the handlers.
void TsamplingForm::zetteksten()
{
    setWindowTitle(QStringLiteral("Sampling distribution"));
    const std::pair<QToolButton*, const char*> hints[] = {
        {okbtn, "Close"},
        {infobutton, "Help"},
        {inforbutton, "Info"},
        {BitBtn4, "Output"},
        {BitBtn10, "Save"},
        {BitBtn9, "Open"},
        {SpeedButton[0], "Step"},
        {SpeedButton[1], "Normal"},
        {SpeedButton[2], "Fast"},
        {Startbutton, "Begin"},
        {Stopbutton, "Stop"},
        {onderbrbutton, "Interrupt"},
        {doorgaanbutton, "Continue"},
    };
    for (const auto& [k, t] : hints) {
        k->setToolTip(QString::fromLatin1(t));
        k->setText(QString::fromLatin1(t));
    }
    ComboBox1->clear();
    // The position is the population kind, which the form compares and passes on as a number. Own
    // distribution must stay last, because PaintBox1MouseMove selects count() - 1 when a shape is
    // changed by hand: ten entries give index 9.
    ComboBox1->addItems({"Normal", "Uniform discrete", "Uniform", "Exponential", "Proportions", "Left skewed",
                         "Right skewed", "Two peaks", "V-shape", "Own distribution"});
    ComboBox2->clear();
    ComboBox2->addItems({"Mean", "Standard deviation", "Variance", "Median", "Interquartile range", "Minimum",
                         "Maximum", "Skewness", "Kurtosis"});
    ComboBox3->clear();
    ComboBox3->addItems({"z-test", "t-test", "Chi-square"});
    ComboBox4->clear();
    ComboBox4->addItem(QStringLiteral("Z-test"));
    ComboBox5->clear();
    ComboBox5->addItems({"Proportion Green", "Count Green"});
    // Skips a name that is not found. The direct findChild calls further down have no such test
    // and rely on the object names given in maakbesturing.
    const auto titel = [this](const char* naam, const char* tekst) {
        if (auto* g = findChild<QGroupBox*>(QString::fromLatin1(naam)))
            g->setTitle(QString::fromLatin1(tekst));
    };
    titel("LMDGroupBox1", "Population");
    titel("LMDGroupBox5", "Statistics distribution");
    titel("LMDGroupBox2", "Sample");
    titel("LMDGroupBox6", "Statistics sample");
    titel("LMDGroupBox4", "Distribution of");
    titel("LMDGroupBox3", "View");
    titel("LMDGroupBox10", "Sample");
    RadioButton1->setText(QStringLiteral("Ball pool"));
    RadioButton2->setText(QStringLiteral("Distribution"));
    Label44->setText(QStringLiteral("Sample"));
    findChild<QLabel*>(QStringLiteral("Label7"))->setText(QStringLiteral("Size"));
    findChild<QLabel*>(QStringLiteral("Label81"))->setText(QStringLiteral("From"));
    findChild<QLabel*>(QStringLiteral("Label82"))->setText(QStringLiteral("To"));
    zetmarkeringteksten({CheckBox2, CheckBox3, CheckBox4, gemiddelde, mediaan});
    LMDRadioButton[0]->setText(QStringLiteral("m ± s"));
    LMDRadioButton[1]->setText(QStringLiteral("m ± 2s"));
    LMDRadioButton[2]->setText(QStringLiteral("Interquartile range"));
    LMDRadioButton[3]->setText(QStringLiteral("None"));
    boxplot->setText(QStringLiteral("Boxplot"));
    histogram->setText(QStringLiteral("Bar chart"));
    Histogramsample->setText(QStringLiteral("Bar chart"));
    CheckBox1->setText(QStringLiteral("Normal approximation"));
    LMDCheckBox1->setText(QStringLiteral("Zoom"));
    CheckBox5->setText(QStringLiteral("Separators"));
    CheckBox6->setText(QStringLiteral("Separators"));
    Button1->setText(QStringLiteral("Tests"));
    Button2->setText(QStringLiteral("Distributions"));
    Button5->setText(QStringLiteral("Hide sample"));
    Button4->setText(QStringLiteral("Hide population"));
    Button6->setText(QStringLiteral("Hide sampling distribution"));
    Memo3->setPlainText(QStringLiteral("Change the distribution of the population with the mouse"));
    findChild<QLabel*>(QStringLiteral("Label1"))->setText(QStringLiteral("Proportion Red"));
    findChild<QLabel*>(QStringLiteral("Label3"))->setText(QStringLiteral("Proportion Green"));
}

// Runs once, from the constructor. The controls must exist before zetteksten fills them, and the
// entries must be there before the starting indexes are set, as an empty combo box has nothing to
// select.
void TsamplingForm::FormCreate()
{
    normaalbenadering_ = run_->toetsverdeling();
    populatieverdeling_ = run_->toetsverdeling();
    for (QImage& b : beelden_)
        b = QImage(1, 1, QImage::Format_RGB32);
    maakbesturing();
    formklaar_ = true;
    Notebook2->setCurrentIndex(0);
    Notebook3->setCurrentIndex(0);
    toetsonder_.waarde = 5.0L;
    toetsboven_.waarde = 35.0L;
    zetteksten();
    ComboBox3->setCurrentIndex(0);
    ComboBox2->setCurrentIndex(0);
    ComboBox5->setCurrentIndex(1);
    zettitel();
    // The clamp keeps the page between 0 and 5: no selection, index -1, gives page 0, and Two
    // peaks, entry 7, gives page 5.
    Notebook1->setCurrentIndex(std::min(std::max(ComboBox1->currentIndex(), 0), 5));

    connect(okbtn, &QToolButton::clicked, this, &QDialog::accept);
    connect(infobutton, &QToolButton::clicked, this, [] { toonhulp(hulpcontext); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(BitBtn9, &QToolButton::clicked, this, [this] { BitBtn9Click(); });
    connect(BitBtn10, &QToolButton::clicked, this, [this] { BitBtn10Click(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { schoonmaken(); });
    // None of the timers is started here. toepassen sets the first three from the run's state, and
    // Button3Click starts burstklok.
    Timer1 = new QTimer(this);
    Timer2 = new QTimer(this);
    Timer3 = new QTimer(this);
    burstklok = new QTimer(this);
    // An interval of 0 fires as soon as the event loop has handled what is waiting, which lets the
    // window respond between the slices of a burst.
    burstklok->setInterval(0);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
    connect(Timer3, &QTimer::timeout, this, [this] { Timer3Timer(); });
    connect(burstklok, &QTimer::timeout, this, [this] { burststap(); });
    connect(Startbutton, &QToolButton::clicked, this, [this] { StartbuttonClick(); });
    connect(Stopbutton, &QToolButton::clicked, this, [this] { StopbuttonClick(); });
    connect(onderbrbutton, &QToolButton::clicked, this, [this] { onderbrbuttonClick(); });
    connect(doorgaanbutton, &QToolButton::clicked, this, [this] { onderbrbuttonClick(); });
    for (int i = 0; i < 3; ++i)
        connect(SpeedButton[static_cast<std::size_t>(i)], &QToolButton::clicked, this,
                [this, i] { SpeedButtonClick(i); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    for (tkansedit* e : {gemnormaal, sprnormaal, vangeheel, totgeheel, vanreal, totreal, lambda})
        connect(e, &tkansedit::valueChanged, this, [this] { lambdaChange(); });
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    connect(RVSpinEdit2, &tkansedit::valueChanged, this, [this] { RVSpinEdit2Change(); });
    connect(RVSpinEdit3, &tkansedit::valueChanged, this, [this] { RVSpinEdit2Change(); });
    connect(RVSpinEdit1, &tkansedit::valueChanged, this, [this] { RVSpinEdit1Change(); });
    connect(RVSpinEdit6, &tkansedit::valueChanged, this, [this] { RVSpinEdit6Change(); });
    // The user's bar-chart and approximation boxes are the run's; it may force the bar chart.
    connect(histogram, &QCheckBox::toggled, this, [this](bool aan) {
        run_->bediening.histogram = aan;
        CheckBox1->setVisible(aan);
    });
    connect(Histogramsample, &QCheckBox::toggled, this, [this](bool aan) { run_->bediening.histogramsample = aan; });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool aan) { run_->bediening.normalebenadering = aan; });
    // clicked is sent for the user's actions and not for setChecked, so code can set the marks
    // without running CheckBox2Click.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{CheckBox2, CheckBox3, CheckBox4, gemiddelde,
                                                                      mediaan, LMDRadioButton[0], LMDRadioButton[1],
                                                                      LMDRadioButton[2], LMDRadioButton[3]})
        connect(b, &QAbstractButton::clicked, this, [this] { CheckBox2Click(); });
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    connect(boxplot, &QCheckBox::clicked, this, [this] { boxplotClick(); });
    // On a click Qt emits toggled before clicked, so run_->bediening already holds the new state
    // when this handler starts. The same goes for histogram and CheckBox1 below.
    connect(Histogramsample, &QCheckBox::clicked, this, [this] { HistogramsampleClick(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] {
        if (formklaar_)
            ComboBox1Change();
    });
    connect(LMDSpinEdit5, &QSpinBox::valueChanged, this, [this] {
        if (formklaar_)
            LMDSpinEdit5Change();
    });
    for (QComboBox* c : {ComboBox2, ComboBox4, ComboBox5})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (formklaar_)
                ComboBox2Change();
        });
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, [this] {
        if (formklaar_)
            ComboBox3Change();
    });
    connect(RVSpinEdit4, &tkansedit::valueChanged, this, [this] { LMDSpinEdit4Change(); });
    connect(histogram, &QCheckBox::clicked, this, [this] { histogramChange(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Change(); });
    connect(LMDCheckBox1, &QCheckBox::clicked, this, [this] { LMDCheckBox1Change(); });
    connect(CheckBox5, &QCheckBox::clicked, this, [this] { CheckBox5Click(); });
    connect(CheckBox6, &QCheckBox::clicked, this, [this] { CheckBox6Click(); });
}

// Prepares the window for use: gets a sampling, resets the run and the sliders, puts the sampling
// on the controls and draws. When no start sampling is loaded a default one takes its place, so
// the later steps have an object to work with.
void TsamplingForm::prepareform()
{
    laadstartsampling(huidigesampling);
    if (!huidigesampling)
        huidigesampling = std::make_unique<tdistsampling>();
    Button1->setVisible(!instelling || instelling->aan(sw::selbol_samplingtesten));
    Button3->setVisible(!instelling || instelling->aan(sw::selbol_sampling1000));

    run_->schoonmaken();
    verdelingonder_.waarde = 5.0L;
    verdelingboven_.waarde = 35.0L;

    koppeleditorknoppen(editorbutton);
    dotstraal_ = 4;
    setform();
    const std::int32_t turbo = instelling ? instelling->selbol_turbo_sampling : 1000;
    Button3->setText(QStringLiteral("Turbo ") + QString::number(turbo));
    tekenen_ = false;
    run_->verdelingaanpassen();
    // Also fills the table, clears the run and redraws the bands, but leaves out the formula
    // panels, which are therefore drawn by the four calls after it.
    aanpassenpagina();
    tekenpaintbox10();
    tekenpaintbox6();
    tekenPaintBox7();
    tekenpaintbox8();
}

// Arranges the window for the chosen population kind: which controls are visible, which pages are
// on top and where the sliders start. It ends in schoonmaken, so the samples drawn so far are
// lost.
void TsamplingForm::aanpassenpagina()
{
    // Entry 4 of ComboBox1 is Proportions; this number must follow any change in the order of that
    // list.
    const bool proporties = ComboBox1->currentIndex() == 4;
    boxplot->setVisible(!proporties);
    TrackBar1->setVisible(proporties);
    Notebook4->setCurrentIndex(proporties ? 1 : 0);
    if (!proporties) {
        toetsonder_.waarde = 5.0L;
        toetsboven_.waarde = 35.0L;
        Memo3->setVisible(!Notebook1->isHidden());
    } else {
        if (Notebook2->currentIndex() == 1) {
            toetsonder_.waarde = -1.96L;
            toetsboven_.waarde = 1.96L;
        } else if (ComboBox5->currentIndex() == 0) {
            // A proportion spans 0 to 1, and the sliders start at those ends. For a count they
            // start one step inside its range of 0 to n: with a sample size of 6 they stand at 1
            // and 5.
            verdelingonder_.waarde = 0;
            verdelingboven_.waarde = 1;
        } else {
            verdelingonder_.waarde = 1;
            verdelingboven_.waarde = LMDSpinEdit5->value() - 1;
        }
        Memo3->setVisible(false);
        // Needed here because vulpopulatie below returns early for proportions and does not reach
        // its own call.
        populatielabels();
    }
    Notebook1->setCurrentIndex(std::min(std::max(ComboBox1->currentIndex(), 0), 5));
    paginabepalen();
    ComboBox3->setVisible(!proporties);
    ComboBox2->setVisible(!proporties);
    ComboBox4->setVisible(proporties);
    ComboBox5->setVisible(proporties);
    findChild<QGroupBox*>(QStringLiteral("LMDGroupBox5"))
        ->setVisible(ComboBox1->currentIndex() >= populatiesoort::linksscheef);
    vulpopulatie();
    zettitel();
    schoonmaken();
}

// Empties the run and brings the window in line with it. The run is cleared first because the
// drawing calls show its contents; toepassen comes last, so that buttons and timers follow the
// emptied run.
void TsamplingForm::schoonmaken()
{
    run_->schoonmaken();
    gelegd_ = nullptr;
    tekenpopulatie();
    drawsample(true, true);
    tekenlabels(false);
    drawsamples(true);
    tekenlabelssample(false);
    if (Notebook2->currentIndex() == 1)
        tekenentest();
    tekenlabelstest(false);
    toepassen();
}

void TsamplingForm::ComboBox1Change()
{
    // Drops the samples of the old population before the pages and the table change.
    // aanpassenpagina clears again at its end, and that second pass draws the new population.
    schoonmaken();
    aanpassenpagina();
    for (t_schuif* s : {&toetsonder_, &toetsboven_, &verdelingonder_, &verdelingboven_})
        s->geplaatst = 0;
}

void TsamplingForm::LMDSpinEdit5Change()
{
    // Stops when the size is already the stored one, so putting the sampling's own size on the
    // control does not throw away samples.
    if (!huidigesampling || LMDSpinEdit5->value() == huidigesampling->steekproefomvang)
        return;
    // The size is stored before the distributions and the panels are renewed. Samples of the old
    // size are then cleared, as one sampling distribution cannot mix sizes: its spread depends on
    // n.
    huidigesampling->steekproefomvang = LMDSpinEdit5->value();
    run_->verdelingaanpassen();
    tekenpaintbox10();
    tekenpaintbox6();
    tekenPaintBox7();
    tekenpaintbox8();
    schoonmaken();
}

void TsamplingForm::BitBtn9Click()
{
    QString naam;
    if (!openeigenbestand(naam, bestandsnaam_, QStringLiteral("sample"), QStringLiteral("*.SAMPLE|*.SAMPLE")))
        return;
    // StopbuttonClick also ends a burst with its clock and cursor, which stopsimuleren alone would
    // not. The run has to stop before huidigesampling is replaced.
    if (run_->bezig())
        StopbuttonClick();
    tleesuitkomst uitkomst = tleesuitkomst::gelezen;
    auto nieuw = tdistsampling::laadvanbestand(naam, uitkomst);
    if (!nieuw) {
        // the settings in use stay
        tdistsampling::meldleesfout(naam, uitkomst);
        return;
    }
    bestandsnaam_ = naam;
    huidigesampling = std::move(nieuw);
    setform();
    // ComboBox1Change starts by redrawing the population, so the table must already hold the
    // loaded one. It is called directly, because setting a box to the index it already has emits
    // no signal.
    vulpopulatie();
    ComboBox1Change();
}

void TsamplingForm::BitBtn10Click()
{
    QString naam;
    if (!bewaareigenbestand(naam, bestandsnaam_, QStringLiteral("sample"), QStringLiteral("*.SAMPLE|*.SAMPLE"), true))
        return;
    // Brings huidigesampling up to date with the controls before it is written; settings that no
    // handler has stored yet would otherwise be missing from the file.
    getform();
    bestandsnaam_ = naam;
    huidigesampling->bewaar(naam);
}

void TsamplingForm::BitBtn4Click()
{
    toonvensterbeeld(*this);
}

// The balloons are made on first use, with the form as parent, and reused after that. The fourth
// is made apart from the others, because its signal may be connected only once.
void TsamplingForm::inforbuttonClick()
{
    const auto hint = [this](tballonhint*& h) {
        if (!h)
            h = new tballonhint(this);
    };
    hint(shintalgemeen);
    hint(shintomvang);
    hint(shintkental);
    if (!shintpopulatie) {
        shintpopulatie = new tballonhint(this);
        // Closing the population balloon closes the other three with it. They were created just
        // above, so the pointers are set whenever the signal comes.
        connect(shintpopulatie, &tballonhint::gesloten, this, [this] {
            for (tballonhint* h : {shintalgemeen, shintomvang, shintkental})
                if (h->isVisible())
                    h->close();
        });
    }
    shintalgemeen->toon(QStringLiteral("Information about an unknown population you will obtain by using samples.\n"
                                       "This simulation shows how a sampling distribution is achieved."),
                        QPoint(50, 150));
    shintomvang->toonbij(QStringLiteral("Select the size and appearance of each sample."), LMDSpinEdit5);
    shintkental->toonbij(QStringLiteral("Choose the statistic of the samples."), ComboBox2);
    shintpopulatie->toonbij(QStringLiteral("Choose a population, you can change it with the mouse."), ComboBox1);
}

// Stacks the toolbar and the three bands over the full width. With a height of 680 and a toolbar
// of 40, h is 671 / 3 = 223: the bands start at 40, 263 and 486, and the last gets the remaining
// 194. The toolbar's height is thus taken from the bottom band. The max calls keep a very low
// window from giving negative heights.
void TsamplingForm::FormResize()
{
    const int boven = werkbalk_->sizeHint().height();
    werkbalk_->setGeometry(0, 0, width(), boven);
    const int h = std::max((height() - 9) / 3, 0);
    Panel1->setGeometry(0, boven, width(), h);
    Panel2->setGeometry(0, boven + h, width(), h);
    Panel3->setGeometry(0, boven + 2 * h, width(), std::max(height() - boven - 2 * h, 0));
}

void TsamplingForm::resizeEvent(QResizeEvent* event)
{
    // The bands are in no layout that would move them, so a resize has to place them again.
    TshoweditForm::resizeEvent(event);
    FormResize();
}

void TsamplingForm::closeEvent(QCloseEvent* event)
{
    // Closing ends a run and a burst.
    if (burstklok->isActive()) {
        // An override cursor belongs to the whole application and would remain after the window
        // has gone.
        burstklok->stop();
        QApplication::restoreOverrideCursor();
    }
    if (run_->bezig())
        run_->stopsimuleren();
    // toepassen is not called directly on this path, so the timers are stopped here; a later
    // timeout would step a run that has been ended.
    for (QTimer* t : {Timer1, Timer2, Timer3})
        t->stop();
    run_->schoonmaken();
    TshoweditForm::FormClose();
    TshoweditForm::closeEvent(event);
}

} // namespace pm
