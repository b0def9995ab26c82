/*
 * Builds the window for simulating random draws, wires its controls and returns the shared data
 * set when it closes. The constructor runs FormCreate, which makes the controls, sets their texts
 * and first state, and connects the signals last; prepareform then moves huidigesetup into
 * bewaardesetup, and FormClose moves it back. The chosen kind of draw decides which parameter
 * page, rows and extra columns are visible, while mouse movement over the settings shows or hides
 * a small preview. The handlers meet in a few shared values: klaar_ holds back redraws until the
 * controls exist, and kansbijwerken and schuifbijwerken stop two linked fields from answering each
 * other's changes.
 */
#include "random/gui/toevalform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/bestandsdialogen.h"
#include "core/gui/ballonhint.h"
#include "core/gui/kansedit.h"
#include "core/gui/maakwidget.h"
#include "core/help.h"
#include "core/instellingen.h"
#include "core/numbers.h"
#include "core/taal.h"
#include "core/vars.h"
#include "maths/functietabel.h"
#include "maths/simulatievars.h"
#include "platform/random.h"
#include "random/gui/toevaltabel.h"
#include "random/simulatie.h"

namespace pm {

namespace {

constexpr std::int32_t hulpcontext = 1415;

tkansedit* reeelspin(QWidget* ouder, const char* naam, long double min, long double max, long double stap,
                     int decimalen, long double waarde)
{
    // The value goes in last, after the range, step and decimals it has to fit.
    auto* e = maak<tkansedit>(ouder, naam);
    e->setRange(min, max);
    e->setStep(stap);
    e->setDecimals(decimalen);
    e->setValue(waarde);
    return e;
}

QLineEdit* edit(QWidget* ouder, const char* naam, const char* tekst)
{
    // The text is only a start value and nothing here restricts what is typed, so whoever reads
    // the field has to cope with text that is no number, as kanswijziging does.
    auto* e = maak<QLineEdit>(ouder, naam);
    e->setText(QString::fromLatin1(tekst));
    return e;
}

// A page of label and control rows.
QGridLayout* rijen(QWidget* pagina)
{
    auto* g = new QGridLayout(pagina);
    g->setContentsMargins(4, 4, 4, 4);
    // Column 2 takes the spare width, so labels and controls in columns 0 and 1 keep together on
    // the left instead of spreading over the page.
    g->setColumnStretch(2, 1);
    return g;
}

// A row of a page: the label, then its control.
void rij(QGridLayout* g, int r, QLabel* l, QWidget* w)
{
    g->addWidget(l, r, 0);
    g->addWidget(w, r, 1);
}

// Tells whether a switch in the settings lets a part of the window show. Without a settings object
// everything counts as switched on, and the null test comes first so that aan is not called on
// nothing.
bool zichtbaardoor(int schakelaar)
{
    return !instelling || instelling->aan(schakelaar);
}

} // namespace

// Creates the complete window but leaves the shared data set to prepareform. Until that has run,
// voorbereid_ is false and FormClose has no saved data set to put back.
Ttoevalform::Ttoevalform(QWidget* parent) : TshoweditForm(parent)
{
    setObjectName(QStringLiteral("toevalform"));
    setWindowState(windowState() | Qt::WindowMaximized);
    FormCreate();
}

// Covers a window destroyed without passing through done. After a normal close gesloten_ is
// already set and the call returns at once; the base class's FormClose is left out here.
Ttoevalform::~Ttoevalform()
{
    FormClose(false);
}

// Creates the widgets and layouts from left to right: a scrolling column with the settings, then
// the table and the picture. Most captions are missing until zetteksten fills them in. Object
// names matter, because plaatsgooitot looks several controls up by name.
void Ttoevalform::maakbesturing()
{
    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(2);

    Panel1 = maak<QWidget>(this, "Panel1");
    auto* balk = new QHBoxLayout(Panel1);
    balk->setContentsMargins(4, 2, 4, 2);
    titellabel = maak<QLabel>(Panel1, "titellabel");
    QFont f = titellabel->font();
    f.setBold(true);
    f.setPixelSize(19);
    titellabel->setFont(f);
    balk->addWidget(titellabel);
    balk->addStretch();
    okbtn = knop(Panel1, "okbtn");
    infobutton = knop(Panel1, "infobutton");
    inforbutton = knop(Panel1, "inforbutton");
    editorbutton = knop(Panel1, "editorbutton");
    editorbutton->setText(QStringLiteral("Lesson"));
    BitBtn4 = knop(Panel1, "BitBtn4");
    SpeedButton6 = knop(Panel1, "SpeedButton6");
    BitBtn10 = knop(Panel1, "BitBtn10");
    BitBtn9 = knop(Panel1, "BitBtn9");
    for (QToolButton* k : {BitBtn9, BitBtn10, SpeedButton6, BitBtn4, editorbutton, inforbutton, infobutton, okbtn})
        balk->addWidget(k);
    hoofd->addWidget(Panel1);

    auto* midden = new QHBoxLayout;
    midden->setContentsMargins(4, 0, 4, 4);
    hoofd->addLayout(midden, 1);
    // The settings are taller than a small screen: they scroll, and the window keeps its height.
    auto* linkervak = maak<QScrollArea>(this, "linkervak");
    linkervak->setFrameShape(QFrame::NoFrame);
    linkervak->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the inner widget grow with the scroll area, so the formula box at the bottom can take
    // the height that is left over.
    linkervak->setWidgetResizable(true);
    auto* instellingen = new QWidget;
    auto* links = new QVBoxLayout(instellingen);
    links->setContentsMargins(0, 0, 0, 0);
    linkervak->setWidget(instellingen);
    // The boxes in the column are 340 wide and the horizontal scroll bar is off, so the width of a
    // vertical bar is added; a bar of 16 pixels gives 356. Without it the bar would cover the
    // right edge of the boxes.
    linkervak->setFixedWidth(340 + linkervak->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, linkervak));
    midden->addWidget(linkervak);

    // Model: the kind list and its parameter pages.
    GroupBox4 = maak<QGroupBox>(this, "GroupBox4");
    GroupBox4->setFixedWidth(340);
    auto* model = new QVBoxLayout(GroupBox4);
    ComboBox1 = maak<QComboBox>(GroupBox4, "ComboBox1");
    model->addWidget(ComboBox1);
    notebook1 = maak<QStackedWidget>(GroupBox4, "notebook1");
    // One height for every page, so the boxes below stay in place when another kind is chosen.
    notebook1->setFixedHeight(130);
    model->addWidget(notebook1);
    // Makes page i and stores it under i. The stack numbers its pages in the order they are added,
    // so the calls below must run from 0 upwards without a gap; otherwise the index from
    // trekkingpagina and the one in parameterpaginas_ would mean different pages.
    const auto pagina = [this](int i) {
        auto* p = new QWidget;
        p->setObjectName(QStringLiteral("pagina%1").arg(i));
        parameterpaginas_[i] = p;
        notebook1->addWidget(p);
        return p;
    };
    {
        auto* p = pagina(0);
        auto* g = rijen(p);
        RVSpinEditvan = reeelspin(p, "RVSpinEditvan", -1e11L, 1e11L, 1, 2, 0);
        RVSpinEdittot = reeelspin(p, "RVSpinEdittot", -1e11L, 1e11L, 1, 2, 1);
        rij(g, 0, label(p, "Label4", QStringLiteral("From")), RVSpinEditvan);
        rij(g, 1, label(p, "Label5", QStringLiteral("To")), RVSpinEdittot);
    }
    {
        auto* p = pagina(1);
        auto* g = rijen(p);
        vangeheel = spin(p, "vangeheel", -100000, 1000000, 1);
        totgeheel = spin(p, "totgeheel", -100000, 1000000, 6);
        rij(g, 0, label(p, "Label8", QStringLiteral("From")), vangeheel);
        rij(g, 1, label(p, "Label9", QStringLiteral("To")), totgeheel);
    }
    {
        auto* p = pagina(2);
        auto* g = rijen(p);
        minirandom = spin(p, "minirandom", -10000, 10000, 1);
        maxirandom = spin(p, "maxirandom", -10000, 10000, 10);
        rij(g, 0, label(p, "Label11", QStringLiteral("From")), minirandom);
        rij(g, 1, label(p, "Label12", QStringLiteral("To")), maxirandom);
    }
    {
        auto* p = pagina(3);
        auto* g = rijen(p);
        Edit1 = edit(p, "Edit1", "0.5");
        rij(g, 0, label(p, "Label6", QStringLiteral("Probability of success")), Edit1);
    }
    {
        auto* p = pagina(4);
        auto* g = rijen(p);
        Editkansp = edit(p, "Editkansp", "0.5");
        binaantal = spin(p, "binaantal", 1, 1000, 10);
        // The label cell of this row holds two labels side by side, so it gets its own small
        // layout and cannot go through rij.
        auto* kans = new QHBoxLayout;
        kans->setSpacing(3);
        kans->addWidget(label(p, "Label7", QStringLiteral("Prob.")));
        kans->addWidget(label(p, "Label24", QStringLiteral("p")));
        g->addLayout(kans, 0, 0);
        g->addWidget(Editkansp, 0, 1);
        rij(g, 1, label(p, "Label13", QStringLiteral("Count n")), binaantal);
    }
    {
        auto* p = pagina(5);
        auto* g = rijen(p);
        Edit4 = edit(p, "Edit4", "0");
        Edit6 = edit(p, "Edit6", "1");
        rij(g, 0, label(p, "Label14", QStringLiteral("µ")), Edit4);
        rij(g, 1, label(p, "Label15", QStringLiteral("s")), Edit6);
    }
    {
        auto* p = pagina(6);
        auto* g = rijen(p);
        RVSpinEditpoisson = reeelspin(p, "RVSpinEditpoisson", 0, 1000, 0.1L, 2, 1);
        rij(g, 0, label(p, "Label17", QStringLiteral("Lambda")), RVSpinEditpoisson);
    }
    {
        auto* p = pagina(7);
        auto* g = rijen(p);
        RVSpinEditexp = reeelspin(p, "RVSpinEditexp", 0, 1000, 0.1L, 4, 1);
        rij(g, 0, label(p, "Label19", QStringLiteral("Mean")), RVSpinEditexp);
    }
    {
        // Throw until: the first line is placed by plaatsgooitot.
        auto* p = pagina(8);
        keereen = spin(p, "keereen", 1, 10000, 4);
        totdespinedit = spin(p, "totdespinedit", 1, 1000, 1);
        label(p, "Label20", QStringLiteral("Throw until the number"));
        label(p, "Label21", QStringLiteral("comes up"));
        label(p, "Label22", QStringLiteral("times"));
        LMDSpinEdit3 = spin(p, "LMDSpinEdit3", -10000, 10000, 1);
        LMDSpinEdit5 = spin(p, "LMDSpinEdit5", -10000, 10000, 6);
        // This page has no layout, so positions given by move stay as they are. The labels sit 4
        // pixels below the top of their boxes to line up the text, the same difference as the 12
        // and 8 in plaatsgooitot.
        label(p, "Label23", QStringLiteral("From"))->move(4, 44);
        LMDSpinEdit3->move(50, 40);
        label(p, "Label25", QStringLiteral("To"))->move(4, 74);
        LMDSpinEdit5->move(50, 70);
    }
    {
        auto* p = pagina(9);
        auto* v = new QVBoxLayout(p);
        v->setContentsMargins(4, 4, 4, 4);
        // Kept in a member because eventFilter compares it with the widget under the mouse.
        Label3 = label(p, "Label3", QStringLiteral("List"));
        Memo2 = maak<QPlainTextEdit>(p, "Memo2");
        Memo2->setPlainText(QStringLiteral("87;84;85.2;76"));
        v->addWidget(Label3);
        v->addWidget(Memo2);
    }
    {
        auto* p = pagina(10);
        // Built like page 8: no layout, the sentence on the first line is spaced out by
        // plaatsgooitot and the From and To rows have fixed positions.
        LMDSpinEdit7 = spin(p, "LMDSpinEdit7", 1, 10000, 3);
        label(p, "Label26", QStringLiteral("Throw until"));
        label(p, "Label27", QStringLiteral("different numbers"));
        LMDSpinEdit2 = spin(p, "LMDSpinEdit2", -10000, 10000, 1);
        LMDSpinEdit6 = spin(p, "LMDSpinEdit6", -10000, 10000, 6);
        label(p, "Label28", QStringLiteral("From"))->move(4, 44);
        LMDSpinEdit2->move(50, 40);
        label(p, "Label29", QStringLiteral("To"))->move(4, 74);
        LMDSpinEdit6->move(50, 70);
    }
    {
        auto* p = pagina(11);
        auto* g = rijen(p);
        Edit2 = edit(p, "Edit2", "0");
        Edit3 = edit(p, "Edit3", "1");
        Edit8 = edit(p, "Edit8", "2");
        Edit7 = edit(p, "Edit7", "1");
        // Edit9 and Edit10 are the two shares of one whole. They start as 0.5 and 0.5, and from
        // then on kanswijziging fills in one as 1 minus the other.
        Edit9 = edit(p, "Edit9", "0.5");
        Edit10 = edit(p, "Edit10", "0.5");
        rij(g, 0, label(p, "Label34", QStringLiteral("m1")), Edit2);
        g->addWidget(label(p, "Label35", QStringLiteral("s1")), 0, 2);
        g->addWidget(Edit3, 0, 3);
        rij(g, 1, label(p, "Label36", QStringLiteral("m2")), Edit8);
        g->addWidget(label(p, "Label37", QStringLiteral("s2")), 1, 2);
        g->addWidget(Edit7, 1, 3);
        rij(g, 2, label(p, "Label38", QStringLiteral("Probability")), Edit9);
        g->addWidget(Edit10, 2, 3);
    }
    {
        auto* p = pagina(12);
        auto* g = rijen(p);
        // These three are counts held in real-number controls, so they are given 0 decimals and a
        // step of 1.
        RVSpinEdit1 = reeelspin(p, "RVSpinEdit1", 0, 1000, 1, 0, 30);
        RVSpinEdit2 = reeelspin(p, "RVSpinEdit2", 0, 1000, 1, 0, 10);
        RVSpinEdit5 = reeelspin(p, "RVSpinEdit5", 0, 1000, 1, 0, 15);
        rij(g, 0, label(p, "Label39", QStringLiteral("Population of size N")), RVSpinEdit1);
        rij(g, 1, label(p, "Label40", QStringLiteral("Size of subgroup D")), RVSpinEdit2);
        rij(g, 2, label(p, "Label41", QStringLiteral("Sample of size n")), RVSpinEdit5);
    }
    {
        auto* p = pagina(13);
        auto* g = rijen(p);
        RVSpinEdit6 = reeelspin(p, "RVSpinEdit6", -1e11L, 1e11L, 1, 3, 1);
        RVSpinEdit7 = reeelspin(p, "RVSpinEdit7", -1e11L, 1e11L, 1, 3, 3);
        RVSpinEdit8 = reeelspin(p, "RVSpinEdit8", -1e11L, 1e11L, 1, 3, 4);
        rij(g, 0, label(p, "Label42", QStringLiteral("Minimum")), RVSpinEdit6);
        rij(g, 1, label(p, "Label43", QStringLiteral("Most likely")), RVSpinEdit7);
        rij(g, 2, label(p, "Label44", QStringLiteral("Maximum")), RVSpinEdit8);
    }
    Panel9 = maak<QWidget>(GroupBox4, "Panel9");
    Panel9->setFixedSize(252, 152);
    // A plain child widget does not paint its own background; with this on, the white set in the
    // palette below becomes visible.
    Panel9->setAutoFillBackground(true);
    {
        QPalette pal = Panel9->palette();
        pal.setColor(QPalette::Window, Qt::white);
        Panel9->setPalette(pal);
    }
    {
        auto* pl = new QVBoxLayout(Panel9);
        pl->setContentsMargins(0, 0, 0, 0);
        pl->setSpacing(0);
        Label38 = maak<QLabel>(Panel9, "Label38");
        PaintBox8 = new tverfvlak(Panel9);
        PaintBox8->setObjectName(QStringLiteral("PaintBox8"));
        pl->addWidget(Label38);
        pl->addWidget(PaintBox8, 1);
    }
    // The preview starts hidden. eventFilter shows it when the mouse moves over certain parameter
    // controls, and ComboBox1Change hides it again when the kind changes.
    Panel9->hide();
    model->addWidget(Panel9);
    // The box was made as a child of the window. Adding it to this layout makes it a child of the
    // scrolled widget, so it scrolls along; the same holds for the boxes added to links below.
    links->addWidget(GroupBox4);

    // Simulate: placed by hand, since the Number of times row moves up for two kinds.
    LMDGroupBox3 = maak<QGroupBox>(this, "LMDGroupBox3");
    LMDGroupBox3->setFixedSize(340, 150);
    Label2 = maak<QLabel>(LMDGroupBox3, "Label2");
    Label2->move(8, 21);
    Aantalkeertrekken = spin(LMDGroupBox3, "Aantalkeertrekken", 1, 10000, 1);
    Label18 = maak<QLabel>(LMDGroupBox3, "Label18");
    LMDSpinEdit4 = spin(LMDGroupBox3, "LMDSpinEdit4", 0, 1000000000, 10000);
    LMDSpinEdit4->setSingleStep(1000);
    auto* runregel = new QWidget(LMDGroupBox3);
    // The button rows start at 74, below the second number row that ComboBox1Change can put at 44,
    // and end at 74 + 72 = 146, inside the box's height of 150.
    runregel->setGeometry(4, 74, 332, 72);
    auto* r = new QGridLayout(runregel);
    r->setContentsMargins(2, 2, 2, 2);
    Startbutton = knop(runregel, "Startbutton");
    Stopbutton = knop(runregel, "Stopbutton");
    onderbrbutton = knop(runregel, "onderbrbutton");
    doorgaanbutton = knop(runregel, "doorgaanbutton");
    auto* snelheden = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        SpeedButton[static_cast<std::size_t>(i)] = knop(runregel, i == 0   ? "SpeedButton0"
                                                                  : i == 1 ? "SpeedButton1"
                                                                           : "SpeedButton2");
        SpeedButton[static_cast<std::size_t>(i)]->setCheckable(true);
        // The id equals the index in SpeedButton, so the handler receives 0, 1 or 2 for Step,
        // Normal and Fast. The group lets one of the three be down at a time.
        snelheden->addButton(SpeedButton[static_cast<std::size_t>(i)], i);
    }
    Button3 = maak<QPushButton>(runregel, "Button3");
    int kolom = 0;
    for (QWidget* k : std::initializer_list<QWidget*>{Startbutton, Stopbutton, onderbrbutton, doorgaanbutton})
        r->addWidget(k, 0, kolom++);
    kolom = 0;
    for (QWidget* k : std::initializer_list<QWidget*>{SpeedButton[0], SpeedButton[1], SpeedButton[2], Button3})
        r->addWidget(k, 1, kolom++);
    // idClicked comes from a click and not from setChecked, so code that checks a speed button has
    // to set snelheid itself, as FormCreate does.
    connect(snelheden, &QButtonGroup::idClicked, this, [this](int id) { SpeedButton0Click(id); });
    links->addWidget(LMDGroupBox3);

    // View.
    GroupBox1 = maak<QGroupBox>(this, "GroupBox1");
    GroupBox1->setFixedWidth(340);
    auto* v = new QGridLayout(GroupBox1);
    CheckBox8 = maak<QCheckBox>(GroupBox1, "CheckBox8");
    CheckBox9 = maak<QCheckBox>(GroupBox1, "CheckBox9");
    CheckBox5 = maak<QCheckBox>(GroupBox1, "CheckBox5");
    CheckBox6 = maak<QCheckBox>(GroupBox1, "CheckBox6");
    CheckBox7 = maak<QCheckBox>(GroupBox1, "CheckBox7");
    Label16 = maak<QLabel>(GroupBox1, "Label16");
    SpinEdit1 = spin(GroupBox1, "SpinEdit1", 1, 100, 1);
    SpinEdit1->setSpecialValueText(QStringLiteral(" ")); // the automatic state shows no number
    Label10 = maak<QLabel>(GroupBox1, "Label10");
    CheckBox3 = maak<QCheckBox>(GroupBox1, "CheckBox3");
    ComboBox3 = maak<QComboBox>(GroupBox1, "ComboBox3");
    CheckBox2 = maak<QCheckBox>(GroupBox1, "CheckBox2");
    v->addWidget(CheckBox8, 0, 0);
    v->addWidget(CheckBox9, 0, 1);
    v->addWidget(CheckBox5, 1, 0);
    v->addWidget(CheckBox6, 1, 1);
    v->addWidget(CheckBox7, 1, 2);
    v->addWidget(Label16, 2, 0);
    v->addWidget(SpinEdit1, 2, 1);
    v->addWidget(Label10, 2, 2);
    v->addWidget(CheckBox3, 3, 0, 1, 3);
    v->addWidget(ComboBox3, 4, 0, 1, 2);
    v->addWidget(CheckBox2, 5, 0, 1, 3);
    links->addWidget(GroupBox1);

    // Analysis.
    LMDGroupBox2 = maak<QGroupBox>(this, "LMDGroupBox2");
    LMDGroupBox2->setFixedWidth(340);
    auto* a = new QGridLayout(LMDGroupBox2);
    SpeedButton3 = knop(LMDGroupBox2, "SpeedButton3");
    SpeedButton7 = knop(LMDGroupBox2, "SpeedButton7");
    BitBtn15 = knop(LMDGroupBox2, "BitBtn15");
    BitBtn7 = knop(LMDGroupBox2, "BitBtn7");
    BitBtn5 = maak<QPushButton>(LMDGroupBox2, "BitBtn5");
    BitBtn3 = maak<QPushButton>(LMDGroupBox2, "BitBtn3");
    a->addWidget(SpeedButton3, 0, 0);
    a->addWidget(SpeedButton7, 0, 1);
    a->addWidget(BitBtn15, 1, 0);
    a->addWidget(BitBtn7, 1, 1);
    a->addWidget(BitBtn5, 2, 0);
    a->addWidget(BitBtn3, 2, 1);
    for (QWidget* k : std::initializer_list<QWidget*>{SpeedButton3, SpeedButton7, BitBtn15, BitBtn7})
        k->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    links->addWidget(LMDGroupBox2);

    // Formulas.
    LMDGroupBox1 = maak<QGroupBox>(this, "LMDGroupBox1");
    LMDGroupBox1->setFixedWidth(340);
    auto* fm = new QVBoxLayout(LMDGroupBox1);
    auto* fbalk = new QGridLayout;
    BitBtn6 = knop(LMDGroupBox1, "BitBtn6");
    BitBtn14 = knop(LMDGroupBox1, "BitBtn14");
    BitBtn1 = maak<QPushButton>(LMDGroupBox1, "BitBtn1");
    BitBtn2 = maak<QPushButton>(LMDGroupBox1, "BitBtn2");
    fbalk->addWidget(BitBtn6, 0, 0);
    fbalk->addWidget(BitBtn14, 0, 1);
    fbalk->addWidget(BitBtn1, 1, 0);
    fbalk->addWidget(BitBtn2, 1, 1);
    for (QWidget* k : std::initializer_list<QWidget*>{BitBtn6, BitBtn14})
        k->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fm->addLayout(fbalk);
    Memo1 = maak<QPlainTextEdit>(LMDGroupBox1, "Memo1");
    fm->addWidget(Memo1);
    // The only box in the column with a stretch factor, so spare height goes to the formula text.
    links->addWidget(LMDGroupBox1, 1);

    // Table and picture, with the separator controls above them.
    auto* rechts = new QVBoxLayout;
    midden->addLayout(rechts, 1);
    auto* schuifregel = new QHBoxLayout;
    CheckBox1 = maak<QCheckBox>(this, "CheckBox1");
    Label32 = maak<QLabel>(this, "Label32");
    RVSpinEdit3 = reeelspin(this, "RVSpinEdit3", 0, 1000, 1, 4, 0);
    Label33 = maak<QLabel>(this, "Label33");
    RVSpinEdit4 = reeelspin(this, "RVSpinEdit4", 0, 1000, 1, 4, 0);
    RVSpinEdit3->setMinimumWidth(90);
    RVSpinEdit4->setMinimumWidth(90);
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox1, Label32, RVSpinEdit3, Label33, RVSpinEdit4})
        schuifregel->addWidget(w);
    schuifregel->addStretch();
    rechts->addLayout(schuifregel);
    auto* panelen = new QHBoxLayout;
    DrawGrid1 = maak<QTableView>(this, "DrawGrid1");
    tabelmodel_ = new ttoevaltabel(*this, DrawGrid1);
    DrawGrid1->setModel(tabelmodel_);
    // The row height belongs to the vertical header and keeps working after the header is hidden
    // on the next line.
    DrawGrid1->verticalHeader()->setDefaultSectionSize(20);
    DrawGrid1->verticalHeader()->hide();
    DrawGrid1->horizontalHeader()->hide();
    DrawGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DrawGrid1->setItemDelegate(new ttoevalcel(DrawGrid1));
    PaintBox1 = new tverfvlak(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setAutoFillBackground(true);
    {
        QPalette pal = PaintBox1->palette();
        pal.setColor(QPalette::Window, Qt::white);
        PaintBox1->setPalette(pal);
    }
    panelen->addWidget(DrawGrid1, 1);
    panelen->addWidget(PaintBox1, 1);
    rechts->addLayout(panelen, 1);
}

// Sets the captions and fills the list of kinds. It needs the controls from maakbesturing, and
// because it clears ComboBox1, a kind has to be chosen after this call and not before it.
void Ttoevalform::zetteksten()
{
    setWindowTitle(QStringLiteral("Simulations"));
    titellabel->setText(QStringLiteral("Random numbers"));
    GroupBox4->setTitle(QStringLiteral("Model"));
    LMDGroupBox3->setTitle(QStringLiteral("Simulate"));
    GroupBox1->setTitle(QStringLiteral("View"));
    LMDGroupBox2->setTitle(QStringLiteral("Analysis"));
    LMDGroupBox1->setTitle(QStringLiteral("Extra Formulas"));
    Label2->setText(QStringLiteral("Number at a time"));
    Label18->setText(QStringLiteral("Number of times"));
    // One text serves as both caption and tooltip. Every button named here must exist already,
    // since the loop below uses the pointers without a test. The Lesson button is not in the list;
    // maakbesturing gives it its caption.
    const std::pair<QToolButton*, const char*> hints[] = {
        {Startbutton, "Begin"},
        {Stopbutton, "Stop"},
        {onderbrbutton, "Interrupt"},
        {doorgaanbutton, "Continue"},
        {SpeedButton[0], "Step"},
        {SpeedButton[1], "Normal"},
        {SpeedButton[2], "Fast"},
        {SpeedButton3, "Bar chart"},
        {SpeedButton7, "Frequency-table"},
        {BitBtn15, "Descriptive statistics"},
        {BitBtn7, "Dotplot"},
        {BitBtn6, "Empty list of formulas"},
        {BitBtn14, "Print"},
        {SpeedButton6, "Excel"},
        {BitBtn9, "Load simulation"},
        {BitBtn10, "Save simulation"},
        {BitBtn4, "Output"},
        {inforbutton, "Info"},
        {infobutton, "Help"},
        {okbtn, "Close"},
    };
    for (const auto& [k, t] : hints) {
        k->setToolTip(QString::fromLatin1(t));
        k->setText(QString::fromLatin1(t));
    }
    Button3->setText(QStringLiteral("1000 X"));
    CheckBox8->setText(QStringLiteral("Graph"));
    CheckBox9->setText(QStringLiteral("Table"));
    CheckBox5->setText(QStringLiteral("Sum"));
    CheckBox6->setText(QStringLiteral("Mean"));
    CheckBox7->setText(QStringLiteral("Spread"));
    Label16->setText(QStringLiteral("Class count"));
    Label10->setText(QStringLiteral("Auto"));
    CheckBox3->setText(QStringLiteral("Normal approximation"));
    CheckBox2->setText(QStringLiteral("Show distribution"));
    BitBtn5->setText(QStringLiteral("> Analyze results"));
    BitBtn3->setText(QStringLiteral("Evaluate normality"));
    CheckBox1->setText(QStringLiteral("Separators"));
    Label32->setText(QStringLiteral("Left separator"));
    Label33->setText(QStringLiteral("Right separator"));
    BitBtn1->setText(QStringLiteral("Examples"));
    BitBtn2->setText(QStringLiteral("Check formulas"));
    ComboBox1->clear();
    ComboBox1->addItems(trekkingnamen());
}

// Brings the window into its first state, and the order of the numbered steps counts. Controls
// come before anything that touches them, texts before the choice of a kind, and the signal
// connections of this method come after the start values, so setting those values does not run the
// handlers.
void Ttoevalform::FormCreate()
{
    // 1.
    kansbijwerken = true;
    programRandom().randomize();
    // 2.
    beeldbitmap_ = QImage(1000, 800, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before it can be painted.
    beeldbitmap_.fill(Qt::white);
    maakbesturing();
    // Speed and pressed button are set as a pair: checking the button in code does not reach
    // SpeedButton0Click.
    snelheid = 0;
    SpeedButton[0]->setChecked(true);
    voorbeeldparameters_ = tparameters{};
    // Gives the result axis the range of the default parameters, so CheckBox1Click has a minimum
    // and maximum to work with before anything has been simulated.
    assenresultaat.horizontaal.minimum = voorbeeldparameters_.bereikmin;
    assenresultaat.horizontaal.maximum = voorbeeldparameters_.bereikmax;
    // 3.
    naamtabelstat().toevoegensimulaties();
    // 4.
    CheckBox5->setVisible(zichtbaardoor(sw::selbol_toeval_som));
    // The settings can leave out each of these statistics. zetextrakolommen tests the same
    // switches again whenever it decides whether the boxes show.
    CheckBox6->setVisible(zichtbaardoor(sw::selbol_toeval_gemiddelde));
    CheckBox7->setVisible(zichtbaardoor(sw::selbol_toeval_spreiding));
    CheckBox2->setVisible(zichtbaardoor(sw::selbol_toeval_verdeling));
    BitBtn3->setVisible(zichtbaardoor(sw::selbol_toeval_normaal));
    // 5.
    ComboBox3->clear();
    ComboBox3->addItems(
        {QStringLiteral("Sum"), QStringLiteral("Mean"), QStringLiteral("Spread"), QStringLiteral("V1")});
    // Index 3 is V1, the last of the four entries. zetextrakolommen also ends on the last entry,
    // whatever the length of the list.
    ComboBox3->setCurrentIndex(3);
    // 6.
    zetteksten();
    // Has to follow zetteksten, which has just refilled the list. The page is set by hand because
    // the list's change signal is not connected yet.
    ComboBox1->setCurrentIndex(kGeheel);
    notebook1->setCurrentIndex(trekkingpagina(kGeheel));
    CheckBox8->setChecked(true);
    CheckBox9->setChecked(true);
    // 7.
    for (QCheckBox* c : {CheckBox5, CheckBox6, CheckBox7})
        c->setVisible(false);
    BitBtn5->setEnabled(false);
    BitBtn3->setEnabled(false);
    // 8.
    klaar_ = true;
    // A simulation that is already in memory is shown again; without one the start values of the
    // controls stand.
    if (huidigesimulatie)
        setform();
    // 9.
    plaatsgooitot();
    // 10.
    Label16->setVisible(zichtbaardoor(sw::selbol_toeval_aantalintervallen));
    SpinEdit1->setVisible(zichtbaardoor(sw::selbol_toeval_aantalintervallen));
    const bool normaal = zichtbaardoor(sw::selbol_toeval_normaal);
    CheckBox3->setVisible(normaal);
    // Hiding a box does not uncheck it. It would still read as checked, with no way for the user
    // to turn it off.
    if (!normaal)
        CheckBox3->setChecked(false);
    // 11.
    plaatsaantal();
    // Brings page, rows and extra columns into line with the chosen kind. It follows plaatsaantal,
    // which sets the horizontal place of the number boxes, while this call sets the vertical place
    // of the second row.
    ComboBox1Change();

    maakrunbesturing();
    // accept leads to done, so this button closes through FormClose like the other ways out of the
    // dialog.
    connect(okbtn, &QToolButton::clicked, this, &QDialog::accept);
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(BitBtn9, &QToolButton::clicked, this, [this] { BitBtn9Click(); });
    connect(BitBtn10, &QToolButton::clicked, this, [this] { BitBtn10Click(); });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] {
        if (klaar_)
            ComboBox1Change();
    });
    connect(LMDSpinEdit4, &QSpinBox::valueChanged, this, [this] { LMDSpinEdit4Change(); });
    connect(Aantalkeertrekken, &QSpinBox::valueChanged, this, [this] {
        if (klaar_)
            zetextrakolommen();
    });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] {
        if (klaar_)
            SpinEdit1Change();
    });
    // The Graph and Table boxes share one handler. It is tied to toggled, so it also runs when
    // code changes a box; the separator box below uses clicked and answers only to the user.
    connect(CheckBox8, &QCheckBox::toggled, this, [this] { CheckBox9Click(); });
    connect(CheckBox9, &QCheckBox::toggled, this, [this] { CheckBox9Click(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(RVSpinEdit3, &tkansedit::valueChanged, this, [this] { RVSpinEdit3Change(); });
    connect(RVSpinEdit4, &tkansedit::valueChanged, this, [this] { RVSpinEdit4Change(); });
    // The two connections mirror each other. Each one's setText sets off the other, and
    // kansbijwerken in kanswijziging ends that circle.
    connect(Edit9, &QLineEdit::textChanged, this, [this] { kanswijziging(Edit9, Edit10); });
    connect(Edit10, &QLineEdit::textChanged, this, [this] { kanswijziging(Edit10, Edit9); });

    // The preview follows the mouse over the parameter controls.
    for (QWidget* w : parameterpaginas_) {
        // Without mouse tracking a widget gets move events only while a button is held down, and
        // the preview would not react to plain pointing.
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label3, Memo2, Memo2->viewport(), RVSpinEditvan, RVSpinEdittot, keereen,
                                         GroupBox4, LMDGroupBox3, Panel1, Memo1, Memo1->viewport()}) {
        // The text boxes are listed with their viewports, because in a scrolling text widget it is
        // the viewport that receives the mouse.
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

// Lays out the sentence on the two throw-until pages as one line, with the number boxes between
// the words. It measures the widgets, so it has to run after their texts are set.
void Ttoevalform::plaatsgooitot()
{
    const auto opeenregel = [](QWidget* pagina, std::initializer_list<const char*> namen) {
        int x = 4;
        for (const char* n : namen) {
            // The names must match those given in maakbesturing: a name that is not found gives a
            // null pointer, which the next line uses.
            auto* w = pagina->findChild<QWidget*>(QString::fromLatin1(n));
            w->adjustSize();
            // Labels start 4 pixels lower than the boxes so that the text lines up. With x
            // starting at 4, a first label 100 wide puts the next widget at 4 + 100 + 10 = 114.
            const int boven = qobject_cast<QLabel*>(w) ? 12 : 8;
            w->move(x, boven);
            x += w->width() + 10;
        }
    };
    opeenregel(parameterpaginas_[8], {"Label20", "keereen", "Label21", "totdespinedit", "Label22"});
    opeenregel(parameterpaginas_[10], {"Label26", "LMDSpinEdit7", "Label27"});
}

// Puts both number boxes in one column to the right of the longer label. It needs the captions
// from zetteksten, because the widths are measured from them.
void Ttoevalform::plaatsaantal()
{
    Label2->adjustSize();
    Label18->adjustSize();
    Aantalkeertrekken->resize(100, Aantalkeertrekken->sizeHint().height());
    LMDSpinEdit4->resize(120, LMDSpinEdit4->sizeHint().height());
    // With Label2 at 8 and labels 100 and 90 wide, the boxes start at 8 + 100 + 10 = 118.
    const int links = Label2->x() + std::max(Label2->width(), Label18->width()) + 10;
    Aantalkeertrekken->move(links, 19);
    // Only x changes here; the height of this row depends on the kind and is left to
    // ComboBox1Change.
    LMDSpinEdit4->move(links, LMDSpinEdit4->y());
}

// Readies the window for use after construction. The data set in use elsewhere is set aside, so
// the window starts without results, and the run and analysis buttons are off until there is
// something to work on.
void Ttoevalform::prepareform()
{
    koppeleditorknoppen(editorbutton);
    voorbereid_ = true;
    // The move leaves huidigesetup empty. voorbereid_ records that bewaardesetup now holds what
    // FormClose has to put back.
    bewaardesetup = std::move(huidigesetup);
    run.nieuwesetup.reset();
    // This call redraws the result, so it comes after the move: the picture must not be drawn from
    // the data set that was set aside.
    SpinEdit1Change();
    Button3->setVisible(zichtbaardoor(sw::selbol_sampling1000));
    LMDSpinEdit4->setValue(10000);
    setform();
    // Until the first run there are no results to stop, interrupt or analyse.
    for (QWidget* k : std::initializer_list<QWidget*>{Stopbutton, onderbrbutton, doorgaanbutton})
        k->setEnabled(false);
    geenanalyses();
}

// Switches off every button that needs results. Used before the first run and after loading a
// simulation, when the old results are gone.
void Ttoevalform::geenanalyses()
{
    for (QWidget* k : std::initializer_list<QWidget*>{SpeedButton3, SpeedButton7, BitBtn15, BitBtn7, BitBtn5, BitBtn3})
        k->setEnabled(false);
}

// Sum, mean and spread make sense only with more than one number per draw, so they show when the
// count is above 1, the kind has a count at all and the settings allow them.
void Ttoevalform::zetextrakolommen()
{
    const bool meer = Aantalkeertrekken->value() > 1 && aantalpertrekkingzichtbaar(ComboBox1->currentIndex());
    CheckBox5->setVisible(meer && zichtbaardoor(sw::selbol_toeval_som));
    CheckBox6->setVisible(meer && zichtbaardoor(sw::selbol_toeval_gemiddelde));
    CheckBox7->setVisible(meer && zichtbaardoor(sw::selbol_toeval_spreiding));
    ComboBox3->clear();
    if (Aantalkeertrekken->value() > 1)
        ComboBox3->addItems({QStringLiteral("Sum"), QStringLiteral("Mean"), QStringLiteral("Spread")});
    ComboBox3->addItem(QStringLiteral("V1"));
    // V1 is added last and selected: index 0 when the count is 1, index 3 when the three
    // statistics precede it.
    ComboBox3->setCurrentIndex(ComboBox3->count() - 1);
}

// Adapts the window to the chosen kind: the parameter page, the row for the number at a time and
// the extra columns. For a kind without that row, the Number of times row moves up into its place,
// from 44 to 21 for the label and 19 for the box.
void Ttoevalform::ComboBox1Change()
{
    // An empty list or no choice gives index -1, which is treated as the first kind.
    const std::int32_t soort = std::max(ComboBox1->currentIndex(), 0);
    notebook1->setCurrentIndex(trekkingpagina(soort));
    Panel9->hide();
    const bool aantal = aantalpertrekkingzichtbaar(soort);
    Label2->setVisible(aantal);
    Aantalkeertrekken->setVisible(aantal);
    Label18->move(Label2->x(), aantal ? 44 : 21);
    LMDSpinEdit4->move(LMDSpinEdit4->x(), aantal ? 44 : 19);
    zetextrakolommen();
}

// A value of 1 stands for an automatic class count: the box then shows a blank and the Auto label
// appears beside it. From 2 upwards the number counts and the label goes away, so 5 asks for five
// classes.
void Ttoevalform::SpinEdit1Change()
{
    // The redraw of the histogram comes with the picture.
    if (SpinEdit1->value() < 2) {
        // Blocks the signal, so writing the value back does not call this method again.
        const QSignalBlocker stil(SpinEdit1);
        SpinEdit1->setValue(1);
    }
    // isHidden tells whether the box itself was hidden, also before the window is on screen.
    // isVisible would be false then, and the label would be missing when the window opens.
    Label10->setVisible(SpinEdit1->value() < 2 && !SpinEdit1->isHidden());
    if (klaar_)
        tekenresultaat(true);
}

// Keeps two probabilities adding up to 1: typing 0.3 in one field puts 1 - 0.3 = 0.7 in the other.
// Text that cannot be read leaves the other field alone, without a message, since the user may
// still be typing. The preview is checked in both cases.
void Ttoevalform::kanswijziging(QLineEdit* van, QLineEdit* naar)
{
    if (!klaar_ || !kansbijwerken)
        return;
    long double p = 0;
    QString melding;
    if (leesreeel(van->text(), p, melding)) {
        // While this is false, the change signal of the other field returns at the top of this
        // method. Otherwise that field would write back into the one being typed in.
        kansbijwerken = false;
        naar->setText(geefgetal(-1, 1 - p));
        kansbijwerken = true;
    }
    voorbeeldcontrole();
}

bool Ttoevalform::startcontrole(QString& reden)
{
    return startcheck(reden);
}

// Runs the check on the current input for the preview only and asks for a repaint. The reason for
// a refusal is dropped, so a half-typed parameter brings up no message; the caller gets just the
// result.
bool Ttoevalform::voorbeeldcontrole()
{
    // The drawing of the preview comes with the preview itself; its check already keeps to its
    // own record.
    QString reden;
    const bool goed = startparameters(invoer(), voorbeeldparameters_, reden);
    PaintBox8->update();
    return goed;
}

// Watches mouse moves to show or hide the preview. It passes each event on to the base class, so
// the controls keep working as usual. Widgets have to be registered in FormCreate before they can
// be compared here.
bool Ttoevalform::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && klaar_) {
        const bool pagina = std::find(std::begin(parameterpaginas_), std::end(parameterpaginas_), object) !=
                            std::end(parameterpaginas_);
        if (pagina || object == Label3 || object == Memo2 || object == Memo2->viewport()) {
            // Over a page or the list the preview depends on the Show distribution box. A box
            // hidden by the settings counts as off even when it is checked.
            Panel9->setVisible(CheckBox2->isChecked() && !CheckBox2->isHidden());
        } else if (object == RVSpinEditvan) {
            Panel9->show();
        } else if (object == RVSpinEdittot || object == keereen) {
            // Refreshes the parameters before the panel appears, so it opens on the current input.
            voorbeeldcontrole();
            Panel9->show();
        } else if (object == GroupBox4 || object == LMDGroupBox3 || object == Panel1 || object == Memo1 ||
                   object == Memo1->viewport()) {
            Panel9->hide();
        }
    }
    return TshoweditForm::eventFilter(object, event);
}

// Loads a saved simulation and drops all results of the previous one. Cancelling the dialog or
// failing to read the file returns before anything has changed.
void Ttoevalform::BitBtn9Click()
{
    QString naam;
    if (!openeigenbestand(naam, bestandsnaam_, QStringLiteral("SIM"), QStringLiteral("*.SIM|*.SIM")))
        return;
    // Read into a new document first: a file that cannot be read keeps the settings and the
    // results in use.
    tleesuitkomst uitkomst = tleesuitkomst::gelezen;
    auto nieuw = tsimulatie::laadvanbestand(naam, uitkomst);
    if (!nieuw) {
        tsimulatie::meldleesfout(naam, uitkomst);
        return;
    }
    bestandsnaam_ = naam;
    huidigesimulatie = std::move(nieuw);
    // The results belong to the old settings. The pointers to the shown and sorted variables are
    // cleared along with the data set, so nothing keeps pointing at variables that went with it.
    huidigesetup.reset();
    tabelactief = false;
    getoondevariabele = sorteervariabele = nullptr;
    laatsteindeling.reset();
    // The results are gone with their picture: as before the first run, nothing to show or analyse.
    beeldbitmap_.fill(Qt::white);
    bijschrift.clear();
    schuifteksten.clear();
    UpDown1->hide();
    PaintBox1->update();
    geenanalyses();
    // The controls are set from the new simulation before the table is redrawn, so the table does
    // not follow the old settings.
    setform();
    herteken_tabel();
    DrawGrid1->scrollToTop();
}

// Saves the settings as they stand in the controls: getform copies them into the simulation first,
// otherwise the file would hold the state of the last copy. The file name is remembered only when
// the dialog is confirmed.
void Ttoevalform::BitBtn10Click()
{
    QString naam;
    if (!bewaareigenbestand(naam, bestandsnaam_, QStringLiteral("SIM"), QStringLiteral("*.SIM|*.SIM"), true))
        return;
    getform();
    bestandsnaam_ = naam;
    huidigesimulatie->bewaar(naam);
}

// Shows three help balloons at once. They are made at the first click, belong to the window and
// are used again after that.
void Ttoevalform::inforbuttonClick()
{
    if (!shintalgemeen) {
        shintalgemeen = new tballonhint(this);
        shintalgemeen->zetellips(true);
    }
    if (!shintverdeling)
        shintverdeling = new tballonhint(this);
    if (!shintaantal) {
        shintaantal = new tballonhint(this);
        // Closing this balloon takes the other two with it. The connection sits inside the
        // creation block, so repeated clicks do not add more connections.
        connect(shintaantal, &tballonhint::gesloten, this, [this] {
            for (tballonhint* h : {shintalgemeen, shintverdeling})
                if (h->isVisible())
                    h->close();
        });
    }
    // Placed from the middle of the window: at a width of 1000 the balloon's point is x = 1000 / 2
    // - 200 = 300.
    shintalgemeen->toon(QStringLiteral("Random numbers are truly hazardous numbers. Sometimes they have to fulfil "
                                       "certain conditions like integer or 1 to 6."),
                        QPoint(width() / 2 - 200, 400));
    shintverdeling->toonbij(QStringLiteral("Choose the kind of number and the way the numbers should be distributed."),
                            ComboBox1);
    shintaantal->toonbij(QStringLiteral("Each experiment consists of drawing a number of random numbers."),
                         Aantalkeertrekken);
}

void Ttoevalform::infobuttonClick()
{
    toonhulp(hulpcontext);
    DrawGrid1->setFocus();
}

// Switching the separators on places them a tenth of the axis in from each end: on an axis from 0
// to 1 they start at 0.1 and 0.9. Switching them off only redraws.
void Ttoevalform::CheckBox1Click()
{
    if (!CheckBox1->isChecked()) {
        tekenresultaat(false);
        return;
    }
    const long double min = assenresultaat.horizontaal.minimum;
    const long double max = assenresultaat.horizontaal.maximum;
    linkerschuif.waarde = min + 0.1L * (max - min);
    rechterschuif.waarde = max - 0.1L * (max - min);
    // Filling the two boxes sends change signals. With this flag up schuifgewijzigd ignores them,
    // so there is one redraw at the end and neither separator is moved by the other's update.
    schuifbijwerken = true;
    RVSpinEdit3->setValue(linkerschuif.waarde);
    RVSpinEdit4->setValue(rechterschuif.waarde);
    schuifbijwerken = false;
    tekenresultaat(false);
}

void Ttoevalform::RVSpinEdit3Change()
{
    schuifgewijzigd(RVSpinEdit3, linkerschuif, rechterschuif, RVSpinEdit4);
}

void Ttoevalform::RVSpinEdit4Change()
{
    schuifgewijzigd(RVSpinEdit4, rechterschuif, linkerschuif, RVSpinEdit3);
}

// A separator moved past the other one takes it along.
void Ttoevalform::schuifgewijzigd(tkansedit* van, t_schuif& deze, t_schuif& andere, tkansedit* naar)
{
    // True means that code is filling the boxes, so the change is ignored. This is the reverse of
    // kansbijwerken, where true lets changes through.
    if (schuifbijwerken)
        return;
    const long double x = van->value();
    // A value outside the axis is ignored: the separator stays where it was, although the box
    // shows what was typed.
    if (x < assenresultaat.horizontaal.minimum || x > assenresultaat.horizontaal.maximum)
        return;
    deze.waarde = x;
    // One test serves both directions, as left must not exceed right. With separators at 0.3 and
    // 0.6, moving the left one to 0.7 sets the right one to 0.7; moving the right one to 0.2 sets
    // the left one to 0.2.
    if (linkerschuif.waarde > rechterschuif.waarde) {
        andere.waarde = x;
        schuifbijwerken = true;
        naar->setValue(x);
        schuifbijwerken = false;
    }
    tekenresultaat(false);
}

// accept and reject both end here, so the clean-up runs however the dialog is closed, and before
// the base class finishes it.
void Ttoevalform::done(int result)
{
    FormClose(true);
    TshoweditForm::done(result);
}

// Ends the window's work once, whether done or the destructor comes first; gesloten_ makes a
// second call harmless. With basis true the base class's FormClose runs as well.
void Ttoevalform::FormClose(bool basis)
{
    if (gesloten_)
        return;
    gesloten_ = true;
    // The timer stops before the run's data is released, so no later tick can work on it.
    if (Timer1)
        Timer1->stop();
    run.bezig = false;
    run.nieuwesetup.reset();
    run.formules.clear();
    // Gives the data set from before the window back and drops the one made here. The test
    // matters: without prepareform bewaardesetup is empty, and moving it would wipe out a data set
    // the window never took.
    if (voorbereid_)
        huidigesetup = std::move(bewaardesetup);
    // Counterpart of toevoegensimulaties in FormCreate; the names added for this window are taken
    // out again.
    naamtabelstat().verwijdersimulaties();
    if (basis)
        TshoweditForm::FormClose();
}

} // namespace pm
