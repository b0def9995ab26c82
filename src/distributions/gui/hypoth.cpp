#include "distributions/gui/hypoth.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/algprocs.h"
#include "core/formuletekst.h"
#include "core/format.h"
#include "core/gui/ballonhint.h"
#include "core/help.h"
#include "core/instellingen.h"
#include "core/numbers.h"
#include "core/scales.h"
#include "core/taal.h"
#include "core/tekenen.h"
#include "core/vars.h"
#include "distributions/formulering.h"
#include "distributions/gui/rtfunit.h"
#include "output/gui/printbmpform.h"
#include "platform/codepage.h"
#include "platform/symbolfont.h"

namespace pm {

std::function<void(Tprintbmpform&)> Thypotheseform1::uitvoertoner;
std::function<void(Trtfform&)> Thypotheseform1::rtftoner;

namespace {

constexpr TColor wit = 0xFFFFFF;
const char* const titels[4] = {"Binomial test", "z-test: normal distribution, SD known",
                               "t-test: normal distribution, SD unknown", "Poisson test"};
const int helpcontexten[4] = {160, 1900, 1630, 1320};
const char* const zijden[3] = {"Left side", "Right side", "Both sides"};
const char* const tekenkeuzes[2] = {"p-value", "Critical region"};
const QString xbalk = QStringLiteral("{\\bar X}");

bool schakelaan(int nr)
{
    return !instelling || instelling->aan(nr);
}

int rond(long double x)
{
    if (!(x > -1e6L))
        return -1000000;
    if (x > 1e6L)
        return 1000000;
    return static_cast<int>(std::nearbyint(x));
}

// The whole number a spin edit shows; false while its text is empty or no whole number.
bool heel(const QSpinBox* veld, std::int32_t& waarde)
{
    bool goed = false;
    const int v = veld->cleanText().trimmed().toInt(&goed);
    if (goed)
        waarde = v;
    return goed;
}

// A change of a spin edit: of its value, and of its text field, since an emptied field changes
// no value but must still be seen.
void wijziging(QSpinBox* s, const std::function<void()>& f)
{
    QObject::connect(s, &QSpinBox::valueChanged, s, f);
    QObject::connect(s->findChild<QLineEdit*>(), &QLineEdit::textChanged, s, f);
}

QToolButton* knop(QWidget* balk, const QString& tekst, const QString& hint)
{
    auto* k = new QToolButton(balk);
    k->setText(tekst);
    k->setToolTip(hint);
    balk->layout()->addWidget(k);
    return k;
}

template <typename W> W* benoemd(W* w, const char* naam)
{
    w->setObjectName(QString::fromLatin1(naam));
    return w;
}

QSpinBox* spinedit(QWidget* ouder, int laag, int hoog, int waarde, const char* naam)
{
    auto* s = benoemd(new QSpinBox(ouder), naam);
    s->setRange(laag, hoog);
    s->setValue(waarde);
    return s;
}

QLineEdit* edit(QWidget* ouder, const QString& tekst, const char* naam)
{
    auto* e = benoemd(new QLineEdit(tekst, ouder), naam);
    return e;
}

// The column of a value on a horizontal axis, kept on the axis.
int kolom(const t_as& h, long double v)
{
    const long double c = h.links + std::nearbyint((v - h.minimum) / (h.maximum - h.minimum) * (h.rechts - h.links));
    if (!(c >= h.links))
        return h.links;
    if (c > h.rechts)
        return h.rechts;
    return static_cast<int>(c);
}

} // namespace

tkeuzegroep::tkeuzegroep(const QString& titel, const QStringList& keuzes, int index, QWidget* ouder)
    : QGroupBox(titel, ouder), groep_(new QButtonGroup(this))
{
    auto* l = new QVBoxLayout(this);
    for (int i = 0; i < keuzes.size(); ++i) {
        auto* r = new QRadioButton(keuzes[i], this);
        groep_->addButton(r, i);
        l->addWidget(r);
        knoppen << r;
    }
    setitemindex(index);
    connect(groep_, &QButtonGroup::idToggled, this, [this](int, bool aan) {
        if (aan)
            emit gewijzigd();
    });
}

int tkeuzegroep::itemindex() const
{
    return groep_->checkedId();
}

void tkeuzegroep::setitemindex(int i)
{
    if (auto* k = groep_->button(i))
        k->setChecked(true);
}

tgrafiekvak::tgrafiekvak(QWidget* ouder) : QWidget(ouder)
{
    setMouseTracking(true);
}

void tgrafiekvak::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Qt cannot carry an exception through its event loop.
    try {
        if (opverf)
            opverf(p);
    } catch (...) {
    }
}

Thypotheseform1::Thypotheseform1(QWidget* parent) : TshoweditForm(parent)
{
    setWindowTitle(QStringLiteral("Testing hypotheses"));
    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);

    ToolBar1 = new QWidget(this);
    auto* bl = new QHBoxLayout(ToolBar1);
    bl->setContentsMargins(4, 2, 4, 2);
    BitBtn4 = knop(ToolBar1, QStringLiteral("Output"), QStringLiteral("Output"));
    inforbutton = knop(ToolBar1, QStringLiteral("Info"), QStringLiteral("Info"));
    editorbutton = knop(ToolBar1, QStringLiteral("Lesson"), QString());
    HelpBtn = knop(ToolBar1, QStringLiteral("Help"), QStringLiteral("Help"));
    OKBtn = knop(ToolBar1, QStringLiteral("Close"), QStringLiteral("Close"));
    bl->addStretch(1);
    hoofd->addWidget(ToolBar1);

    titellabel = new QLabel(this);
    QFont tf = titellabel->font();
    tf.setPointSize(14);
    tf.setBold(true);
    titellabel->setFont(tf);
    titellabel->setContentsMargins(8, 4, 8, 4);
    hoofd->addWidget(titellabel);

    Notebook1 = benoemd(new QStackedWidget(this), "Notebook1");
    Notebook1->addWidget(bouwbinomiaal());
    Notebook1->addWidget(bouwz());
    Notebook1->addWidget(bouwt());
    Notebook1->addWidget(bouwpoisson());
    hoofd->addWidget(Notebook1, 1);

    faltbutton = new QPushButton(this);
    faltbutton->setStyleSheet(
        QStringLiteral("QPushButton { background: red; color: white; font-weight: bold; padding: 8px; }"));
    faltbutton->setFocusPolicy(Qt::NoFocus);
    faltbutton->hide();

    shintalgemeen = new tballonhint(this);
    shintsleep = new tballonhint(this);
    shintstatistiek = new tballonhint(this);
    shintconclusie = new tballonhint(this);
    connect(shintalgemeen, &tballonhint::gesloten, this, [this] {
        for (tballonhint* h : {shintsleep, shintstatistiek, shintconclusie})
            h->hide();
    });

    gemiddeldewoord = QStringLiteral("Mean").toLower();
    connect(BitBtn4, &QToolButton::clicked, this, &Thypotheseform1::BitBtn4Click);
    connect(inforbutton, &QToolButton::clicked, this, &Thypotheseform1::inforbuttonClick);
    connect(HelpBtn, &QToolButton::clicked, this, &Thypotheseform1::HelpBtnClick);
    connect(OKBtn, &QToolButton::clicked, this, &Thypotheseform1::OKBtnClick);
    unsetCursor();
    resize(1000, 700);
}

Thypotheseform1::~Thypotheseform1() = default;

QComboBox* Thypotheseform1::niveaulijst(QWidget* ouder)
{
    auto* c = new QComboBox(ouder);
    c->setEditable(true);
    for (long double a : {0.1L, 0.05L, 0.025L, 0.01L, 0.005L, 0.001L, 0.0005L})
        c->addItem(geefgetal(-1, a));
    c->setCurrentIndex(1);
    return c;
}

tresultaatvak Thypotheseform1::bouwresultaat(QWidget* ouder, int pagina)
{
    tresultaatvak r;
    r.groep = new QGroupBox(QStringLiteral("Result"), ouder);
    new QGridLayout(r.groep);
    r.badge = new QLabel(r.groep);
    r.badge->setMinimumWidth(120);
    r.badge->setAlignment(Qt::AlignCenter);
    r.conclusie = new QLabel(r.groep);
    r.formuleer = new QPushButton(QStringLiteral("Formulate"), r.groep);
    connect(r.formuleer, &QPushButton::clicked, this, [this, pagina] { formuleerClick(pagina); });
    if (pagina != 1) {
        r.pwaarde = new QLabel(r.groep);
        r.pwaarde->setMinimumWidth(320);
    }
    sleepbaar(r.groep);
    sleepbaar(r.conclusie);
    if (r.pwaarde)
        sleepbaar(r.pwaarde);
    return r;
}

QWidget* Thypotheseform1::bouwbinomiaal()
{
    auto* pagina = new QWidget(this);
    auto* l = new QHBoxLayout(pagina);
    auto* links = new QVBoxLayout;

    links->addWidget(new QLabel(QStringLiteral("Subject"), pagina));
    Edit9 = edit(pagina, QString(), "Edit9");
    links->addWidget(Edit9);

    auto* h0 = new QWidget(pagina);
    auto* hl = new QHBoxLayout(h0);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->addWidget(new QLabel(QStringLiteral("Null hypothesis"), h0));
    nultekens[0] = new QLabel(h0);
    hl->addWidget(nultekens[0]);
    Edit1 = edit(h0, geefgetal(-1, 0.5L), "Edit1");
    hl->addWidget(Edit1);
    links->addWidget(h0);

    links->addWidget(new QLabel(QStringLiteral("Significance level (alpha)"), pagina));
    ComboBox2 = benoemd(niveaulijst(pagina), "ComboBox2");
    links->addWidget(ComboBox2);
    RadioGroup2 = benoemd(new tkeuzegroep(QStringLiteral("Test"), {zijden[0], zijden[1], zijden[2]}, 0, pagina),
                          "RadioGroup2");
    links->addWidget(RadioGroup2);
    RadioGroup10 =
        benoemd(new tkeuzegroep(QStringLiteral("Draw"), {tekenkeuzes[0], tekenkeuzes[1]}, 0, pagina), "RadioGroup10");
    links->addWidget(RadioGroup10);

    GroupBox2 = new QGroupBox(QStringLiteral("Sample"), pagina);
    auto* g = new QGridLayout(GroupBox2);
    g->addWidget(new QLabel(QStringLiteral("Number of observations"), GroupBox2), 0, 0);
    LMDSpinEdit1 = spinedit(GroupBox2, 0, 10000, 20, "LMDSpinEdit1");
    g->addWidget(LMDSpinEdit1, 0, 1);
    ComboBox5 = benoemd(new QComboBox(GroupBox2), "ComboBox5");
    ComboBox5->setEditable(true);
    ComboBox5->addItems({QStringLiteral("Number of successes"), QStringLiteral("Number of voters"),
                         QStringLiteral("Number of defects")});
    g->addWidget(ComboBox5, 1, 0);
    LMDSpinEdit2 = spinedit(GroupBox2, 0, 10000, 5, "LMDSpinEdit2");
    g->addWidget(LMDSpinEdit2, 1, 1);
    links->addWidget(GroupBox2);

    CheckBox1 = benoemd(new QCheckBox(QStringLiteral("Normal approximation"), pagina), "CheckBox1");
    links->addWidget(CheckBox1);
    gemiddeldelabel = new QLabel(pagina);
    sdlabel = new QLabel(pagina);
    links->addWidget(gemiddeldelabel);
    links->addWidget(sdlabel);
    gemiddeldelabel->hide();
    sdlabel->hide();
    links->addStretch(1);
    l->addLayout(links);

    auto* rechts = new QVBoxLayout;
    vakken[0] = benoemd(new tgrafiekvak(pagina), "PaintBox1");
    rechts->addWidget(vakken[0], 1);
    resultaat[0] = bouwresultaat(pagina, 0);
    auto* rg = static_cast<QGridLayout*>(resultaat[0].groep->layout());
    rg->addWidget(resultaat[0].pwaarde, 0, 0, 1, 2);
    rg->addWidget(resultaat[0].conclusie, 1, 0);
    rg->addWidget(resultaat[0].badge, 1, 1);
    rg->addWidget(resultaat[0].formuleer, 0, 2, 2, 1);
    rechts->addWidget(resultaat[0].groep);
    l->addLayout(rechts, 1);
    sleepbaar(vakken[0]);

    const auto teken = [this] { bintoets(wit); };
    connect(Edit1, &QLineEdit::textChanged, this, teken);
    connect(ComboBox2, &QComboBox::editTextChanged, this, teken);
    connect(RadioGroup2, &tkeuzegroep::gewijzigd, this, teken);
    connect(RadioGroup10, &tkeuzegroep::gewijzigd, this, teken);
    for (QSpinBox* s : {LMDSpinEdit1, LMDSpinEdit2})
        wijziging(s, [this] {
            if (!bezig)
                bintoets(wit);
        });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] {
        gemiddeldelabel->setVisible(CheckBox1->isChecked());
        sdlabel->setVisible(CheckBox1->isChecked());
        bintoets(wit);
    });
    vakken[0]->opverf = [this](QPainter& p) { verfvak(0, p); };
    return pagina;
}

QWidget* Thypotheseform1::bouwz()
{
    auto* pagina = new QWidget(this);
    auto* l = new QHBoxLayout(pagina);
    auto* links = new QVBoxLayout;

    auto* h0 = new QWidget(pagina);
    auto* hl = new QHBoxLayout(h0);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->addWidget(new QLabel(QStringLiteral("Hypothesis "), h0));
    hl->addWidget(new QLabel(QString(symbolToUnicode(u'm')), h0));
    nultekens[1] = new QLabel(h0);
    hl->addWidget(nultekens[1]);
    Edit2 = edit(h0, QStringLiteral("6"), "Edit2");
    hl->addWidget(Edit2);
    links->addWidget(h0);
    auto* s0 = new QWidget(pagina);
    auto* sl = new QHBoxLayout(s0);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->addWidget(new QLabel(QString(symbolToUnicode(u's')), s0));
    Edit3 = edit(s0, geefgetal(-1, 1.5L), "Edit3");
    sl->addWidget(Edit3);
    links->addWidget(s0);

    links->addWidget(new QLabel(QStringLiteral("Significance level (alpha)"), pagina));
    ComboBox7 = benoemd(niveaulijst(pagina), "ComboBox7");
    links->addWidget(ComboBox7);
    RadioGroup1 = benoemd(new tkeuzegroep(QStringLiteral("Test"), {zijden[0], zijden[1], zijden[2]}, 2, pagina),
                          "RadioGroup1");
    links->addWidget(RadioGroup1);
    RadioGroup11 =
        benoemd(new tkeuzegroep(QStringLiteral("Draw"), {tekenkeuzes[0], tekenkeuzes[1]}, 0, pagina), "RadioGroup11");
    links->addWidget(RadioGroup11);

    auto* steekproef = new QGroupBox(QStringLiteral("Sample"), pagina);
    auto* g = new QGridLayout(steekproef);
    g->addWidget(new QLabel(QStringLiteral("Number of observations"), steekproef), 0, 0);
    LMDSpinEdit4 = spinedit(steekproef, 1, 10000, 30, "LMDSpinEdit4");
    g->addWidget(LMDSpinEdit4, 0, 1);
    xbalkvak1 = new tgrafiekvak(steekproef);
    xbalkvak1->setFixedSize(40, 22);
    xbalkvak1->setMouseTracking(false);
    xbalkvak1->opverf = [this](QPainter& p) {
        p.setFont(font());
        int xuit = 0;
        tekenformule(xbalkvak1->width() - p.fontMetrics().horizontalAdvance(QStringLiteral("X")) - 2, 2, p, xuit, xbalk);
    };
    g->addWidget(xbalkvak1, 1, 0, Qt::AlignRight);
    Edit4 = edit(steekproef, geefgetal(-1, 5.7L), "Edit4");
    g->addWidget(Edit4, 1, 1);
    links->addWidget(steekproef);
    links->addStretch(1);
    l->addLayout(links);

    auto* rechts = new QVBoxLayout;
    vakken[1] = benoemd(new tgrafiekvak(pagina), "PaintBox2");
    rechts->addWidget(vakken[1], 1);
    resultaat[1] = bouwresultaat(pagina, 1);
    auto* rg = static_cast<QGridLayout*>(resultaat[1].groep->layout());
    pwaardevak = new tgrafiekvak(resultaat[1].groep);
    pwaardevak->setMinimumSize(480, 24);
    pwaardevak->setMouseTracking(false);
    pwaardevak->opverf = [this](QPainter& p) {
        p.setFont(font());
        int xuit = 0;
        tekenformule(0, 2, p, xuit, pwaardeformule);
    };
    rg->addWidget(pwaardevak, 0, 0, 1, 2);
    rg->addWidget(resultaat[1].conclusie, 1, 0);
    rg->addWidget(resultaat[1].badge, 1, 1);
    rg->addWidget(resultaat[1].formuleer, 0, 2, 2, 1);
    rechts->addWidget(resultaat[1].groep);
    l->addLayout(rechts, 1);
    sleepbaar(vakken[1]);

    const auto teken = [this] { tekennormaal(wit); };
    for (QLineEdit* e : {Edit2, Edit3, Edit4})
        connect(e, &QLineEdit::textChanged, this, teken);
    connect(ComboBox7, &QComboBox::editTextChanged, this, teken);
    connect(RadioGroup1, &tkeuzegroep::gewijzigd, this, teken);
    connect(RadioGroup11, &tkeuzegroep::gewijzigd, this, teken);
    wijziging(LMDSpinEdit4, [this] {
        if (!bezignormaal)
            tekennormaal(wit);
    });
    vakken[1]->opverf = [this](QPainter& p) { verfvak(1, p); };
    return pagina;
}

QWidget* Thypotheseform1::bouwt()
{
    auto* pagina = new QWidget(this);
    auto* l = new QHBoxLayout(pagina);
    auto* links = new QVBoxLayout;

    auto* h0 = new QWidget(pagina);
    auto* hl = new QHBoxLayout(h0);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->addWidget(new QLabel(QStringLiteral("Hypothesis "), h0));
    hl->addWidget(new QLabel(QString(symbolToUnicode(u'm')), h0));
    nultekens[2] = new QLabel(h0);
    hl->addWidget(nultekens[2]);
    Edit6 = edit(h0, QStringLiteral("0"), "Edit6");
    hl->addWidget(Edit6);
    links->addWidget(h0);

    links->addWidget(new QLabel(QStringLiteral("Significance level (alpha)"), pagina));
    ComboBox3 = benoemd(niveaulijst(pagina), "ComboBox3");
    links->addWidget(ComboBox3);
    RadioGroup3 = benoemd(new tkeuzegroep(QStringLiteral("Test"), {zijden[0], zijden[1], zijden[2]}, 2, pagina),
                          "RadioGroup3");
    links->addWidget(RadioGroup3);
    radiogroup12 =
        benoemd(new tkeuzegroep(QStringLiteral("Draw"), {tekenkeuzes[0], tekenkeuzes[1]}, 0, pagina), "radiogroup12");
    links->addWidget(radiogroup12);

    auto* steekproef = new QGroupBox(QStringLiteral("Sample"), pagina);
    auto* g = new QGridLayout(steekproef);
    g->addWidget(new QLabel(QStringLiteral("Number of observations"), steekproef), 0, 0);
    LMDSpinEdit3 = spinedit(steekproef, 2, 10000, 5, "LMDSpinEdit3");
    g->addWidget(LMDSpinEdit3, 0, 1);
    xbalkvak2 = new tgrafiekvak(steekproef);
    xbalkvak2->setFixedSize(40, 22);
    xbalkvak2->setMouseTracking(false);
    xbalkvak2->opverf = [this](QPainter& p) {
        p.setFont(font());
        int xuit = 0;
        tekenformule(xbalkvak2->width() - p.fontMetrics().horizontalAdvance(QStringLiteral(" x ")) - 2, 2, p, xuit,
                     xbalk);
    };
    g->addWidget(xbalkvak2, 1, 0, Qt::AlignRight);
    Edit8 = edit(steekproef, QStringLiteral("20"), "Edit8");
    g->addWidget(Edit8, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("s"), steekproef), 2, 0, Qt::AlignRight);
    Edit7 = edit(steekproef, QStringLiteral("7"), "Edit7");
    g->addWidget(Edit7, 2, 1);
    links->addWidget(steekproef);
    CheckBox2 = benoemd(new QCheckBox(QStringLiteral("Normal approximation"), pagina), "CheckBox2");
    links->addWidget(CheckBox2);
    links->addStretch(1);
    l->addLayout(links);

    auto* rechts = new QVBoxLayout;
    vakken[2] = benoemd(new tgrafiekvak(pagina), "PaintBox3");
    rechts->addWidget(vakken[2], 1);
    resultaat[2] = bouwresultaat(pagina, 2);
    auto* rg = static_cast<QGridLayout*>(resultaat[2].groep->layout());
    Label30 = new QLabel(QStringLiteral("The p-value is "), resultaat[2].groep);
    sleepbaar(Label30);
    tvak = new tgrafiekvak(resultaat[2].groep);
    tvak->setMinimumSize(300, 24);
    tvak->setMouseTracking(false);
    tvak->opverf = [this](QPainter& p) {
        p.setFont(font());
        int xuit = 0;
        tekenformule(0, 0, p, xuit, tformuletekst(Edit8->text(), Edit6->text(), Edit7->text(), LMDSpinEdit3->value(),
                                                    tberekend));
    };
    rg->addWidget(resultaat[2].badge, 0, 0);
    rg->addWidget(Label30, 0, 1);
    rg->addWidget(resultaat[2].pwaarde, 1, 1);
    rg->addWidget(tvak, 2, 0, 1, 2);
    rg->addWidget(resultaat[2].conclusie, 3, 0, 1, 2);
    rg->addWidget(resultaat[2].formuleer, 0, 2, 4, 1);
    rechts->addWidget(resultaat[2].groep);
    l->addLayout(rechts, 1);
    sleepbaar(vakken[2]);

    const auto teken = [this] { tekenttoets(wit); };
    for (QLineEdit* e : {Edit6, Edit7, Edit8})
        connect(e, &QLineEdit::textChanged, this, teken);
    connect(ComboBox3, &QComboBox::editTextChanged, this, teken);
    connect(RadioGroup3, &tkeuzegroep::gewijzigd, this, teken);
    connect(radiogroup12, &tkeuzegroep::gewijzigd, this, teken);
    connect(CheckBox2, &QCheckBox::clicked, this, teken);
    wijziging(LMDSpinEdit3, [this] {
        if (!bezigteken)
            tekenttoets(wit);
    });
    vakken[2]->opverf = [this](QPainter& p) { verfvak(2, p); };
    return pagina;
}

QWidget* Thypotheseform1::bouwpoisson()
{
    auto* pagina = new QWidget(this);
    auto* l = new QHBoxLayout(pagina);
    auto* links = new QVBoxLayout;

    links->addWidget(new QLabel(QStringLiteral("Subject"), pagina));
    Edit10 = edit(pagina, QString(), "Edit10");
    links->addWidget(Edit10);
    auto* h0 = new QWidget(pagina);
    auto* hl = new QHBoxLayout(h0);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->addWidget(new QLabel(QStringLiteral("Mean"), h0));
    nultekens[3] = new QLabel(h0);
    hl->addWidget(nultekens[3]);
    Edit5 = edit(h0, QStringLiteral("1"), "Edit5");
    hl->addWidget(Edit5);
    links->addWidget(h0);

    links->addWidget(new QLabel(QStringLiteral("Significance level (alpha)"), pagina));
    ComboBox4 = benoemd(niveaulijst(pagina), "ComboBox4");
    links->addWidget(ComboBox4);
    RadioGroup4 = benoemd(new tkeuzegroep(QStringLiteral("Test"), {zijden[0], zijden[1], zijden[2]}, 2, pagina),
                          "RadioGroup4");
    links->addWidget(RadioGroup4);
    RadioGroup13 =
        benoemd(new tkeuzegroep(QStringLiteral("Draw"), {tekenkeuzes[0], tekenkeuzes[1]}, 0, pagina), "RadioGroup13");
    links->addWidget(RadioGroup13);

    auto* steekproef = new QGroupBox(QStringLiteral("Sample"), pagina);
    auto* g = new QGridLayout(steekproef);
    g->addWidget(new QLabel(QStringLiteral("Number of observations for a period"), steekproef), 0, 0);
    LMDSpinEdit5 = spinedit(steekproef, 0, 1000, 10, "LMDSpinEdit5");
    g->addWidget(LMDSpinEdit5, 0, 1);
    links->addWidget(steekproef);
    CheckBox4 = benoemd(new QCheckBox(QStringLiteral("Normal approximation"), pagina), "CheckBox4");
    links->addWidget(CheckBox4);
    links->addStretch(1);
    l->addLayout(links);

    auto* rechts = new QVBoxLayout;
    vakken[3] = benoemd(new tgrafiekvak(pagina), "PaintBox4");
    rechts->addWidget(vakken[3], 1);
    auto* onder = new QHBoxLayout;
    resultaat[3] = bouwresultaat(pagina, 3);
    auto* rg = static_cast<QGridLayout*>(resultaat[3].groep->layout());
    rg->addWidget(resultaat[3].pwaarde, 0, 0, 1, 2);
    rg->addWidget(resultaat[3].conclusie, 1, 0);
    rg->addWidget(resultaat[3].badge, 1, 1);
    rg->addWidget(resultaat[3].formuleer, 0, 2, 2, 1);
    onder->addWidget(resultaat[3].groep, 1);
    auto* benadering = new QVBoxLayout;
    poissonlabel1 = benoemd(new QLabel(pagina), "poissonlabel1");
    poissonlabel2 = benoemd(new QLabel(pagina), "poissonlabel2");
    benadering->addWidget(poissonlabel1);
    benadering->addWidget(poissonlabel2);
    benadering->addStretch(1);
    poissonlabel1->hide();
    poissonlabel2->hide();
    onder->addLayout(benadering);
    rechts->addLayout(onder);
    l->addLayout(rechts, 1);
    sleepbaar(vakken[3]);

    const auto teken = [this] { tekenpoissontoets(wit); };
    connect(Edit5, &QLineEdit::textChanged, this, teken);
    connect(ComboBox4, &QComboBox::editTextChanged, this, teken);
    connect(RadioGroup4, &tkeuzegroep::gewijzigd, this, teken);
    connect(RadioGroup13, &tkeuzegroep::gewijzigd, this, teken);
    connect(CheckBox4, &QCheckBox::clicked, this, teken);
    wijziging(LMDSpinEdit5, [this] {
        if (!bezigteken)
            tekenpoissontoets(wit);
    });
    vakken[3]->opverf = [this](QPainter& p) { verfvak(3, p); };
    return pagina;
}

void Thypotheseform1::sleepbaar(QWidget* w)
{
    w->installEventFilter(this);
}

void Thypotheseform1::prepareform()
{
    koppeleditorknoppen(editorbutton);
}

void Thypotheseform1::showEvent(QShowEvent* event)
{
    TshoweditForm::showEvent(event);
    FormActivate();
}

void Thypotheseform1::changeEvent(QEvent* event)
{
    TshoweditForm::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void Thypotheseform1::FormActivate()
{
    if (!geactiveerd_) {
        geactiveerd_ = true;
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    const int i = Notebook1->currentIndex();
    titellabel->setText(QString::fromLatin1(titels[i]));
    if (i == 1)
        tekennormaal(wit);
    else if (i == 2)
        tekenttoets(wit);
    else if (i == 3)
        tekenpoissontoets(wit);
}

tgrafiekvak* Thypotheseform1::huidigvak() const
{
    return vakken[Notebook1->currentIndex()];
}

void Thypotheseform1::toonfout(const QString& tekst)
{
    faltbutton->setText(tekst);
    faltbutton->adjustSize();
    tgrafiekvak* vak = huidigvak();
    const QPoint o = vak->mapTo(this, QPoint(0, 0));
    faltbutton->move(o.x() + (vak->width() - faltbutton->width()) / 2,
                     o.y() + (vak->height() - faltbutton->height()) / 2);
    faltbutton->show();
    faltbutton->raise();
}

void Thypotheseform1::verbergfout()
{
    faltbutton->hide();
}

bool Thypotheseform1::leesgetal(QLineEdit* veld, long double& waarde)
{
    long double v = 0;
    if (!leesreeel(veld->text(), v, fouttekst)) {
        toonfout(fouttekst.isEmpty() ? QStringLiteral(" is not a valid number") : fouttekst);
        return false;
    }
    waarde = v;
    return true;
}

void Thypotheseform1::verfvak(int pagina, QPainter& p)
{
    tgrafiekvak* vak = vakken[pagina];
    if (beeldpagina_ != pagina || beeld.size() != vak->size()) {
        switch (pagina) {
        case 0: bintoets(wit); break;
        case 1: tekennormaal(wit); break;
        case 2: tekenttoets(wit); break;
        case 3: tekenpoissontoets(wit); break;
        default: break;
        }
    }
    if (beeldpagina_ == pagina)
        p.drawImage(0, 0, beeld);
    else
        p.fillRect(vak->rect(), Qt::white);
}

void Thypotheseform1::toonconclusie(const tresultaatvak& r, bool verworpen)
{
    const bool aan = schakelaan(sw::selbol_conclusiehypothese);
    for (QWidget* w : {static_cast<QWidget*>(r.conclusie), static_cast<QWidget*>(r.badge),
                       static_cast<QWidget*>(r.formuleer)})
        w->setVisible(aan);
    if (!aan)
        return;
    r.conclusie->setText(verworpen ? QStringLiteral("The null hypothesis is rejected.")
                                   : QStringLiteral("The null hypothesis is not rejected."));
    r.badge->setText(verworpen ? QStringLiteral(" Significant ") : QStringLiteral(" Not significant "));
    r.badge->setStyleSheet(QStringLiteral("QLabel { background: %1; color: blue; }")
                               .arg(tcolorToQColor(verworpen ? 0x0000FF : 0x00FF00).name()));
}

// --- Binomial page ---

void Thypotheseform1::bintoets(TColor kleur)
{
    nultekens[0]->setText(QString(symbolToUnicode(u'p')) + QStringLiteral(" ") + nulteken(RadioGroup2->itemindex()));
    verbergfout();
    try {
        for (int ronde = 0; ronde < 5; ++ronde) {
            if (!leesgetal(Edit1, pnul))
                break;
            if (!(pnul >= 0 && pnul <= 1)) {
                toonfout(QStringLiteral("Choose probability between 0 and 1"));
                break;
            }
            std::int32_t n = 0, k = 0;
            if (!heel(LMDSpinEdit1, n) || !heel(LMDSpinEdit2, k)) {
                toonfout(QStringLiteral("Warning"));
                break;
            }
            bezig = true;
            beeld = maakbitmap(vakken[0]->size());
            beeld.fill(tcolorToQColor(kleur));
            beeldpagina_ = 0;
            if (n >= 2)
                tekenbin(n, kleur, pnul);
            long double a = 0;
            if (!leesreeel(ComboBox2->currentText(), a, fouttekst)) {
                toonfout(fouttekst);
                break;
            }
            if (k > n)
                toonfout(QStringLiteral("Number of successes exceeds size of sample"));
            const tbinbenadering b = binbenadering(n, pnul);
            gemiddeldelabel->setText(b.gemiddelde);
            sdlabel->setText(b.sd);
            sdlabel->setVisible(CheckBox1->isChecked() && b.sdzichtbaar);
            vakken[0]->update();
            std::int32_t n2 = 0, k2 = 0;
            if (heel(LMDSpinEdit1, n2) && heel(LMDSpinEdit2, k2) && n2 == n && k2 == k)
                break;
        }
    } catch (...) {
        gemiddeldelabel->hide();
        sdlabel->hide();
        toonfout(QStringLiteral("failed to plot"));
    }
    bezig = false;
}

void Thypotheseform1::tekenbin(std::int32_t n, TColor kleur, long double p0)
{
    QPainter p(&beeld);
    assen.canvas = &p;
    p.setFont(kleinfont);
    assen.zethoogte();
    const int lh = assen.teksthoogte;
    if (!leesreeel(ComboBox2->currentText(), alfa, fouttekst)) {
        toonfout(fouttekst);
        return;
    }
    const tkritiekgebied g =
        binkritiekgebied(n, p0, alfa, RadioGroup2->itemindex(), tkritiekgebied{linkergrens, rechtergrens});
    linkergrens = g.linkergrens;
    rechtergrens = g.rechtergrens;

    t_as& v = assen.verticaal;
    t_as& h = assen.horizontaal;
    long double start = 0, tweede = 0;
    std::int32_t stappen = 0;
    schaalbereik(4, 0, 1.2L * binpiek(n, p0), start, tweede, stappen);
    v.minimum = 0;
    v.maximum = start + (tweede - start) * stappen;
    v.gelijkeintervallen = 0;
    v.eerstestreep = start;
    v.stap = tweede - start;
    v.aantalintervallen = stappen;
    v.links = v.rechts = v.labelbreedte(p);
    v.boven = 10;
    v.onder = beeld.height() - 3 * lh;
    h.links = v.links;
    h.rechts = beeld.width() - p.fontMetrics().horizontalAdvance(QString::number(n));
    h.boven = h.onder = v.onder;
    h.minimum = -0.5L;
    h.maximum = n + 0.5L;
    if (h.rechts <= h.links + 1 || v.onder <= v.boven + 1) {
        trekconclusie();
        return;
    }
    p.setBrush(tcolorToQColor(kleur));
    p.setPen(Qt::black);
    v.teken(p, 0, 1, QString());
    p.setFont(asfont());
    p.setPen(Qt::black);
    p.drawLine(h.links, h.onder, h.rechts, h.onder);
    pixelfactor = (h.maximum - h.minimum) / (h.rechts - h.links);
    pixeloffset = h.minimum - h.links * pixelfactor;
    const QFontMetrics fm = p.fontMetrics();
    for (const tbinstreep& s : binstrepen(n, h.links, h.rechts)) {
        p.drawLine(s.x, h.onder, s.x, h.onder + (s.label ? 5 : 2));
        if (s.label) {
            const QString t = QString::number(s.k);
            p.drawText(s.x - fm.horizontalAdvance(t) / 2, h.onder + 15 + fm.ascent(), t);
        }
    }
    std::int32_t k = 0;
    if (!heel(LMDSpinEdit2, k))
        return;
    const tkritiekgebied rood =
        binroodgebied(n, p0, k, RadioGroup2->itemindex(), RadioGroup10->itemindex(), {linkergrens, rechtergrens});
    tekenrechthoeken(p, n, rood.linkergrens, p0, rood.rechtergrens);
    p.setBrush(Qt::white);
    assen.zetklip();
    p.setPen(Qt::black);
    p.drawLine(h.links, h.onder, h.rechts, h.onder);
    if (n > 2)
        treknormaallijn(p, k);
    trekconclusie();
}

void Thypotheseform1::tekenrechthoeken(QPainter& canvas, std::int32_t n, std::int32_t L, long double p0, std::int32_t R)
{
    const t_as& v = assen.verticaal;
    const t_as& h = assen.horizontaal;
    for (const tbinstaaf& s : binstaven(n, {L, R}, p0, h.links, h.rechts, v.boven, v.onder, v.maximum)) {
        canvas.setPen(tcolorToQColor(s.rand));
        canvas.setBrush(tcolorToQColor(s.vulling));
        canvas.drawRect(QRect(QPoint(s.x0, s.top), QPoint(s.x1, v.onder)));
    }
    if (CheckBox1->isChecked())
        assen.tekennormaalkromme(0, 0x008000, n * p0, std::sqrt(n * p0 * (1 - p0)), 0);
}

void Thypotheseform1::treknormaallijn(QPainter& canvas, long double waarde)
{
    const t_as& h = assen.horizontaal;
    const t_as& v = assen.verticaal;
    const int c = h.links + rond((waarde - h.minimum) / (h.maximum - h.minimum) * (h.rechts - h.links));
    canvas.setPen(QPen(Qt::black, 2));
    canvas.drawLine(c, v.onder, c, v.boven);
    canvas.setPen(QPen(Qt::black, 1));
    canvas.setBrush(Qt::black);
    const int w = canvas.fontMetrics().horizontalAdvance(QStringLiteral("h"));
    canvas.drawPolygon(QPolygon({QPoint(c - w, v.boven), QPoint(c, v.boven + 2 * w), QPoint(c + w, v.boven)}));
    lijnpositie = c;
}

void Thypotheseform1::trekconclusie()
{
    const tresultaatvak& r = resultaat[0];
    try {
        if (!heel(LMDSpinEdit1, aantal) || !heel(LMDSpinEdit2, waarneming))
            return;
        const bool verworpen = binverworpen(waarneming, {linkergrens, rechtergrens});
        if (waarneming > aantal) {
            r.formuleer->setEnabled(false);
            r.pwaarde->clear();
            r.badge->clear();
            r.badge->setStyleSheet(QString());
            return;
        }
        toonconclusie(r, verworpen);
        r.pwaarde->setText(binpwaardetekst(aantal, pnul, waarneming, RadioGroup2->itemindex()));
        r.formuleer->setEnabled(true);
    } catch (...) {
        r.formuleer->setEnabled(false);
        toonfout(QStringLiteral("The p-value could not be computed"));
    }
}

// --- z page ---

void Thypotheseform1::tekennormaal(TColor kleur)
{
    nultekens[1]->setText(nulteken(RadioGroup1->itemindex()));
    std::int32_t n = 0;
    if (!heel(LMDSpinEdit4, n) || n < 1) {
        toonfout(QStringLiteral("Choose a whole number of observations of at least 1"));
        return;
    }
    bezignormaal = true;
    try {
        for (int ronde = 0; ronde < 5; ++ronde) {
            if (!tekennormaalbeeld(kleur, n))
                break;
            std::int32_t n2 = 0;
            if (!heel(LMDSpinEdit4, n2) || n2 == n)
                break;
            n = n2;
        }
    } catch (...) {
        toonfout(QStringLiteral("failed to plot"));
    }
    bezignormaal = false;
}

void Thypotheseform1::staartvlak(QPainter& canvas, int van, int tot, const std::function<int(int)>& hoogte, int basis)
{
    if (tot < van)
        return;
    QPolygon vlak;
    vlak << QPoint(van, basis);
    for (int c = van; c <= tot; ++c)
        vlak << QPoint(c, hoogte(c));
    vlak << QPoint(tot, basis);
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(Qt::red);
    canvas.drawPolygon(vlak);
    canvas.setPen(QPen(Qt::red, 1));
    canvas.drawLine(van, basis, tot, basis);
}

bool Thypotheseform1::tekennormaalbeeld(TColor kleur, std::int32_t n)
{
    verbergfout();
    tzinvoer in;
    if (!leesgetal(Edit2, in.mu0) || !leesgetal(Edit3, in.sigma) || !leesgetal(Edit4, in.gemiddelde))
        return false;
    if (!leesreeel(ComboBox7->currentText(), in.alfa, fouttekst)) {
        toonfout(fouttekst);
        return false;
    }
    // A zero or negative sigma would divide by zero below.
    if (!(in.sigma > 0)) {
        toonfout(QStringLiteral("Choose sigma>0"));
        return false;
    }
    in.gemiddeldetekst = Edit4->text();
    in.n = n;
    in.zijde = RadioGroup1->itemindex();
    in.tweezijdigkleuren = schakelaan(sw::selbol_twosidedcolors);
    in.gemiddeldewoord = gemiddeldewoord;
    const tzuitkomst u = ztoets(in);
    nulgemiddelde = in.mu0;
    standaardfout = u.standaardfout;
    kritiekslinks = u.kritiekslinks;
    kritieksrechts = u.kritieksrechts;

    QImage nieuw = maakbitmap(vakken[1]->size());
    nieuw.fill(tcolorToQColor(kleur));
    QPainter p(&nieuw);
    assen.canvas = &p;
    p.setFont(kleinfont);
    assen.zethoogte();
    const int lh = assen.teksthoogte;
    t_as& v = assen.verticaal;
    t_as& h = assen.horizontaal;
    // Ticks on the round steps of schaalbereik, so that every label is a round number.
    v.gelijkeintervallen = 0;
    v.minimum = v.eerstestreep = 0;
    v.maximum = u.vmax;
    v.stap = u.vstap;
    v.links = v.rechts = v.labelbreedte(p);
    v.boven = 10;
    v.onder = nieuw.height() - 4 * lh;
    h.gelijkeintervallen = 0;
    h.minimum = h.eerstestreep = u.minimum;
    h.maximum = u.maximum;
    h.stap = u.stap;
    h.links = v.links;
    h.rechts = nieuw.width() - p.fontMetrics().horizontalAdvance(QStringLiteral("10000"));
    h.boven = h.onder = v.onder;
    if (h.rechts <= h.links + 1 || v.onder <= v.boven + 1)
        return false;
    p.setPen(Qt::black);
    v.teken(p, 0, 1, QString());
    h.teken(p, 0, 1, QString());
    p.setFont(asfont());
    int xuit = 0;
    tekenformule(h.rechts + 20, h.onder - lh / 2, p, xuit, xbalk);
    pixelfactor = (h.maximum - h.minimum) / (h.rechts - h.links);
    pixeloffset = h.minimum - h.links * pixelfactor;

    const long double mu0 = in.mu0, se = u.standaardfout, x = in.gemiddelde;
    const auto hoogte = [&](int c) {
        const long double w = c * pixelfactor + pixeloffset;
        return rond(v.onder + (v.boven - v.onder) / v.maximum * normaalhoogte(w, mu0, se));
    };
    assen.tekennormaalkromme(0, 0x000000, mu0, se, 0);
    p.setBrush(Qt::white);
    assen.zetklip();
    p.setPen(Qt::black);
    p.drawLine(h.links, h.onder, h.rechts, h.onder);
    p.drawLine(h.links, h.onder, h.links, hoogte(h.links));
    p.drawLine(h.rechts, h.onder, h.rechts, hoogte(h.rechts));

    if (RadioGroup11->itemindex() == tekenpwaarde) {
        const tstaartgrenzen g = pwaardestaarten(x, 2 * mu0 - x, in.zijde, u.roodlinks, u.roodrechts);
        if (g.links && kolom(h, *g.links) < h.rechts)
            staartvlak(p, h.links, kolom(h, *g.links), hoogte, h.onder);
        if (g.rechts && kolom(h, *g.rechts) > h.links)
            staartvlak(p, kolom(h, *g.rechts), h.rechts, hoogte, h.onder);
    } else {
        if (u.kritiekslinks != ongedefinieerd)
            staartvlak(p, h.links, kolom(h, u.kritiekslinks), hoogte, h.onder);
        if (u.kritieksrechts != ongedefinieerd)
            staartvlak(p, kolom(h, u.kritieksrechts), h.rechts, hoogte, h.onder);
    }
    p.setPen(Qt::black);
    treknormaallijn(p, x);

    toonconclusie(resultaat[1], u.verworpen);
    pwaardetekst = u.pwaardetekst;
    pwaardeformule = u.pwaardeformule;
    pwaardevak->update();
    resultaat[1].formuleer->setEnabled(true);

    // The z axis.
    const int yz = h.onder + 2 * lh;
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(h.links, yz, h.rechts, yz);
    const QFontMetrics fm = p.fontMetrics();
    p.drawText(h.rechts + 10, yz + fm.ascent() / 2, QStringLiteral("z"));
    for (const tzstreep& s : zstrepen((h.minimum - mu0) / se, (h.maximum - mu0) / se, h.links, h.rechts)) {
        p.drawLine(s.x, yz, s.x, yz - 5);
        const QString t = geefgetal(0, s.z);
        p.drawText(s.x - fm.horizontalAdvance(t) / 2, yz + lh / 2 + fm.ascent(), t);
    }
    p.end();
    assen.canvas = nullptr;
    beeld = nieuw;
    beeldpagina_ = 1;
    vakken[1]->update();
    return true;
}

// --- t page ---

void Thypotheseform1::tekenttoets(TColor kleur)
{
    bezigteken = true;
    nultekens[2]->setText(nulteken(RadioGroup3->itemindex()));
    try {
        std::int32_t n = 0;
        if (tekentverdeling(kleur, n)) {
            vakken[2]->update();
            tvak->update();
        }
    } catch (...) {
        toonfout(QStringLiteral("failed to plot"));
    }
    bezigteken = false;
}

bool Thypotheseform1::tekentverdeling(TColor kleur, std::int32_t& n)
{
    if (!heel(LMDSpinEdit3, n) || n < 2) {
        toonfout(QStringLiteral("Choose a whole number of observations of at least 2"));
        return false;
    }
    verbergfout();
    ttinvoer in;
    in.n = n;
    if (!leesgetal(Edit8, in.gemiddelde) || !leesgetal(Edit6, in.mu0) || !leesgetal(Edit7, in.s))
        return false;
    if (!(in.s > 0)) {
        toonfout(QStringLiteral("Choose sigma>0"));
        return false;
    }
    if (!leesreeel(ComboBox3->currentText(), in.alfa, fouttekst)) {
        toonfout(fouttekst);
        return false;
    }
    in.zijde = RadioGroup3->itemindex();
    in.tweezijdigkleuren = schakelaan(sw::selbol_twosidedcolors);
    const ttuitkomst u = ttoets(in);

    QImage nieuw = maakbitmap(vakken[2]->size());
    nieuw.fill(tcolorToQColor(kleur));
    QPainter p(&nieuw);
    assen.canvas = &p;
    p.setFont(kleinfont);
    assen.zethoogte();
    const int lh = assen.teksthoogte;
    t_as& v = assen.verticaal;
    t_as& h = assen.horizontaal;
    // Ticks on the round steps of schaalbereik, so that every label is a round number.
    v.gelijkeintervallen = 0;
    v.minimum = v.eerstestreep = 0;
    v.maximum = u.vmax;
    v.stap = u.vstap;
    v.links = v.rechts = v.labelbreedte(p);
    v.boven = 10;
    v.onder = nieuw.height() - 4 * lh;
    const int basis = v.onder;
    h.gelijkeintervallen = 0;
    h.minimum = h.eerstestreep = u.minimum;
    h.maximum = u.maximum;
    h.stap = u.stap;
    h.links = v.links;
    h.rechts = nieuw.width() - p.fontMetrics().horizontalAdvance(QStringLiteral("10000"));
    h.boven = h.onder = nieuw.height() - 2 * lh;
    if (h.rechts <= h.links + 1 || basis <= v.boven + 1)
        return false;
    p.setPen(Qt::black);
    v.teken(p, 0, 1, QString());
    h.teken(p, 1, 1, QString());
    p.setFont(asfont());
    const QFontMetrics fm = p.fontMetrics();
    p.drawText(h.rechts + 10, h.onder + fm.ascent() / 2, QStringLiteral("t"));

    // The sample-mean axis on the base line, over the same pixels.
    const long double se = in.s / std::sqrt(static_cast<long double>(n));
    t_as m;
    m.horizontaal = 1;
    m.minimum = in.mu0 + u.minimum * se;
    m.maximum = in.mu0 + u.maximum * se;
    m.links = h.links;
    m.rechts = h.rechts;
    m.boven = m.onder = basis;
    m.gelijkeintervallen = 0;
    m.tekenschaal(p, 1);
    m.teken(p, 1, 1, QString());
    p.setFont(asfont());
    p.fillRect(QRect(QPoint(h.rechts - 30, basis + 5), QPoint(nieuw.width(), basis + 20)), tcolorToQColor(kleur));
    int xuit = 0;
    tekenformule(h.rechts + 10, basis - lh / 2, p, xuit, xbalk);

    const auto hoogte = [&](int c) {
        const long double t = c * pixelfactor + pixeloffset;
        return rond(basis - tdichtheid(t, u.df) / v.maximum * (basis - v.boven));
    };
    pixelfactor = (h.maximum - h.minimum) / (h.rechts - h.links);
    pixeloffset = h.minimum - h.links * pixelfactor;
    QPolygonF kromme;
    for (int i = 0; i <= 200; ++i) {
        const long double t = h.minimum + i * (h.maximum - h.minimum) / 200;
        kromme << QPointF(static_cast<double>(h.pixelreeel(t)),
                          static_cast<double>(basis - tdichtheid(t, u.df) / v.maximum * (basis - v.boven)));
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawPolyline(kromme);
    p.setBrush(Qt::white);
    tekenblok(h.links, v.boven, h.rechts, basis, p);
    p.setPen(Qt::black);
    p.drawLine(h.links, basis, h.rechts, basis);
    p.drawLine(h.links, basis, h.links, hoogte(h.links));
    p.drawLine(h.rechts, basis, h.rechts, hoogte(h.rechts));

    tlinks = u.tlinks;
    trechts = u.trechts;
    if (radiogroup12->itemindex() == tekenpwaarde) {
        const int c = kolom(h, u.t);
        const tstaartgrenzen g = pwaardestaarten(u.t, -u.t, in.zijde, u.roodlinks, u.roodrechts);
        if (g.links && kolom(h, *g.links) < h.rechts)
            staartvlak(p, h.links, kolom(h, *g.links), hoogte, basis);
        if (g.rechts && kolom(h, *g.rechts) > h.links)
            staartvlak(p, kolom(h, *g.rechts), h.rechts, hoogte, basis);
        p.setPen(Qt::black);
        p.drawLine(c, basis, c, hoogte(c));
    } else {
        if (u.tlinks != ongedefinieerd && u.tlinks > h.minimum) {
            const int c = kolom(h, u.tlinks);
            staartvlak(p, h.links, c, hoogte, basis);
            p.setPen(Qt::black);
            p.drawLine(c, basis, c, hoogte(c));
        }
        if (u.trechts != ongedefinieerd && u.trechts < h.maximum) {
            const int c = kolom(h, u.trechts);
            staartvlak(p, c, h.rechts, hoogte, basis);
            p.setPen(Qt::black);
            p.drawLine(c, basis, c, hoogte(c));
        }
    }

    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(9);
    p.setFont(arial);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    tekenformule(v.links + 10, lh, p, xuit, tgrafiektekst1(Edit6->text(), n));
    tekenformule(v.links + 10, lh * 5 / 2, p, xuit, tgrafiektekst2(u.df));
    p.setFont(asfont());

    if (CheckBox2->isChecked()) {
        // The normal curve stands on the base line, not on the t axis below it.
        h.onder = h.boven = basis;
        assen.tekennormaalkromme(0, 0x008000, 0, 1, 0);
        h.onder = h.boven = nieuw.height() - 2 * lh;
    }

    toonconclusie(resultaat[2], u.verworpen);
    resultaat[2].pwaarde->setText(u.plabel);
    resultaat[2].formuleer->setEnabled(true);
    // The line runs from the base line up, like the other pages'.
    h.onder = h.boven = basis;
    p.setPen(Qt::black);
    treknormaallijn(p, u.t);
    h.onder = h.boven = nieuw.height() - 2 * lh;
    tberekend = u.t;
    p.end();
    assen.canvas = nullptr;
    beeld = nieuw;
    beeldpagina_ = 2;
    return true;
}

// --- Poisson page ---

void Thypotheseform1::tekenpoissontoets(TColor kleur)
{
    bezigteken = true;
    nultekens[3]->setText(nulteken(RadioGroup4->itemindex()));
    try {
        if (tekenpoisson(kleur))
            vakken[3]->update();
    } catch (...) {
        toonfout(QStringLiteral("failed to plot"));
    }
    bezigteken = false;
}

bool Thypotheseform1::tekenpoisson(TColor kleur)
{
    std::int32_t k = 0;
    if (!heel(LMDSpinEdit5, k)) {
        toonfout(QStringLiteral("Choose a whole number of observations from 0 to 1000"));
        return false;
    }
    for (int ronde = 0; ronde < 5; ++ronde) {
        verbergfout();
        long double lambda0 = 0;
        if (!leesgetal(Edit5, lambda0))
            return false;
        if (!(lambda0 > 0)) {
            toonfout(QStringLiteral("Choose mean>0"));
            return false;
        }
        const std::int32_t m = poissonhoogste(lambda0, k);
        if (!leesreeel(ComboBox4->currentText(), alfa, fouttekst)) {
            toonfout(fouttekst);
            return false;
        }
        const int zijde = RadioGroup4->itemindex();
        const tpoissongebied gebied = poissonkritiekgebied(lambda0, alfa, zijde);

        QImage nieuw = maakbitmap(vakken[3]->size());
        nieuw.fill(tcolorToQColor(kleur));
        QPainter p(&nieuw);
        assen.canvas = &p;
        p.setFont(kleinfont);
        assen.zethoogte();
        const int lh = assen.teksthoogte;
        t_as& v = assen.verticaal;
        t_as& h = assen.horizontaal;
        long double start = 0, tweede = 0;
        std::int32_t stappen = 0;
        schaalbereik(4, 0, poissonpiek(lambda0), start, tweede, stappen);
        v.gelijkeintervallen = 0;
        v.minimum = 0;
        v.eerstestreep = start;
        v.stap = tweede - start;
        v.aantalintervallen = stappen;
        v.maximum = start + v.stap * stappen;
        v.links = v.rechts = v.labelbreedte(p);
        v.boven = 10;
        v.onder = nieuw.height() - 4 * lh;
        h.links = v.links;
        h.rechts = nieuw.width() - p.fontMetrics().horizontalAdvance(QString::number(m));
        h.boven = h.onder = v.onder;
        h.minimum = -0.5L;
        h.maximum = m + 0.5L;
        if (h.rechts <= h.links + 1 || v.onder <= v.boven + 1)
            return false;
        p.setPen(Qt::black);
        v.teken(p, 0, 1, QString());
        p.setFont(asfont());
        p.drawLine(h.links, h.onder, h.rechts, h.onder);
        const QFontMetrics fm = p.fontMetrics();
        for (const tbinstreep& s : poissonstrepen(m, h.links, h.rechts)) {
            p.drawLine(s.x, h.onder, s.x, h.onder + (s.label ? 5 : 2));
            if (s.label) {
                const QString t = QString::number(s.k);
                p.drawText(s.x - fm.horizontalAdvance(t) / 2, h.onder + 15 + fm.ascent(), t);
            }
        }
        poissongemiddelde = lambda0;
        kritiekpoissonlinks = gebied.links;
        kritiekpoissonrechts = gebied.rechts;
        const tpoissongebied rood = poissonroodgebied(k, lambda0, zijde, RadioGroup13->itemindex(), gebied);
        tekenpoissonrechthoeken(p, m, rood.links, lambda0, rood.rechts);
        p.setBrush(Qt::white);
        assen.zetklip();
        p.setPen(Qt::black);
        p.drawLine(h.links, h.onder, h.rechts, h.onder);
        trekconclusiepoisson();

        const bool benader = CheckBox4->isChecked();
        const tpoissonbenadering b = poissonnormaallabels(lambda0, Edit5->text());
        poissonlabel1->setText(b.eerste);
        poissonlabel2->setText(b.tweede);
        poissonlabel1->setVisible(benader);
        poissonlabel2->setVisible(benader && b.tweedezichtbaar);
        p.setPen(Qt::black);
        treknormaallijn(p, k);
        p.end();
        assen.canvas = nullptr;
        beeld = nieuw;
        beeldpagina_ = 3;
        pixelfactor = (h.maximum - h.minimum) / (h.rechts - h.links);
        pixeloffset = h.minimum - h.links * pixelfactor;
        std::int32_t k2 = 0;
        if (!heel(LMDSpinEdit5, k2) || k2 == k)
            break;
        k = k2;
    }
    return true;
}

void Thypotheseform1::tekenpoissonrechthoeken(QPainter& canvas, std::int32_t m, std::int32_t L, long double lambda0,
                                              std::int32_t R)
{
    const t_as& v = assen.verticaal;
    const t_as& h = assen.horizontaal;
    for (const tbinstaaf& s : poissonstaven(m, {L, R}, lambda0, h.links, h.rechts, v.boven, v.onder, v.maximum)) {
        canvas.setPen(tcolorToQColor(s.rand));
        canvas.setBrush(tcolorToQColor(s.vulling));
        canvas.drawRect(QRect(QPoint(s.x0, s.top), QPoint(std::max(s.x0, s.x1), v.onder)));
    }
    if (CheckBox4->isChecked())
        assen.tekennormaalkromme(0, 0x008000, lambda0, std::sqrt(lambda0), 0);
}

void Thypotheseform1::trekconclusiepoisson()
{
    const tresultaatvak& r = resultaat[3];
    try {
        if (!heel(LMDSpinEdit5, waarneming))
            return;
        const int zijde = RadioGroup4->itemindex();
        const bool verworpen = poissonverworpen(waarneming, {kritiekpoissonlinks, kritiekpoissonrechts}, zijde);
        toonconclusie(r, verworpen);
        r.pwaarde->setText(poissonpwaardetekst(waarneming, poissongemiddelde, zijde));
        r.formuleer->setEnabled(true);
    } catch (...) {
        // No document is formulated from half a result.
        r.pwaarde->clear();
        r.formuleer->setEnabled(false);
        toonfout(QStringLiteral("The p-value could not be computed"));
    }
}

// --- Frame ---

bool Thypotheseform1::drukop(QWidget* bron, QPoint plek, Qt::MouseButton knop, Qt::KeyboardModifiers toetsen)
{
    if ((knop != Qt::LeftButton && knop != Qt::MiddleButton) || (toetsen & Qt::ControlModifier))
        return false;
    // The press is compared in the paint box's pixels, wherever on the page it fell.
    const int x = huidigvak()->mapFromGlobal(bron->mapToGlobal(plek)).x();
    if (std::abs(x - lijnpositie) > 10)
        return false;
    slepend_ = true;
    return true;
}

void Thypotheseform1::sleepover(int x)
{
    switch (Notebook1->currentIndex()) {
    case 0: {
        std::int32_t n = 0, k = 0;
        if (!heel(LMDSpinEdit1, n) || !heel(LMDSpinEdit2, k))
            return;
        const auto v = binsleepwaarde(x, pixelfactor, pixeloffset, n);
        if (v && *v != k)
            LMDSpinEdit2->setValue(*v);
        break;
    }
    case 1: Edit4->setText(geefgetal(-1, x * pixelfactor + pixeloffset)); break;
    case 2: {
        long double mu0 = 0, s = 0;
        QString melding;
        if (!leesreeel(Edit6->text(), mu0, melding) || !leesreeel(Edit7->text(), s, melding))
            return;
        const long double t = x * pixelfactor + pixeloffset;
        Edit8->setText(geefgetal(-1, tsleepgemiddelde(t, mu0, s, LMDSpinEdit3->value())));
        break;
    }
    case 3: {
        const long double v = poissonsleepwaarde(x, pixelfactor, pixeloffset);
        std::int32_t k = 0;
        if (!heel(LMDSpinEdit5, k) || !(v > -1e9L && v < 1e9L) || static_cast<std::int32_t>(v) == k)
            return;
        LMDSpinEdit5->setValue(static_cast<int>(v)); // the spin edit clips it to 0 .. 1000
        break;
    }
    default: break;
    }
}

bool Thypotheseform1::eventFilter(QObject* object, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(event);
        if (drukop(w, m->position().toPoint(), m->button(), m->modifiers()))
            return true;
        break;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(event);
        const int x = huidigvak()->mapFromGlobal(w->mapToGlobal(m->position().toPoint())).x();
        if (slepend_)
            sleepover(x);
        else if (w == huidigvak())
            w->setCursor(std::abs(x - lijnpositie) <= 10 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        break;
    }
    case QEvent::MouseButtonRelease:
        if (slepend_) {
            auto* m = static_cast<QMouseEvent*>(event);
            sleepover(huidigvak()->mapFromGlobal(w->mapToGlobal(m->position().toPoint())).x());
            slepend_ = false;
            return true;
        }
        break;
    default: break;
    }
    return false;
}

void Thypotheseform1::inforbuttonClick()
{
    const int i = Notebook1->currentIndex();
    shintalgemeen->toon(QStringLiteral("Formulate the hypothesis and fill in the result for the sample.\r\nThe "
                                       "p-value or critical region is colored red."),
                        QPoint(20, 240));
    const char* const sleep[4] = {"Line can be dragged.", "The line can be dragged.", "The line can be dragged.",
                                  "The number of observations can be dragged."};
    const int x = huidigvak()->mapTo(this, QPoint(lijnpositie, 0)).x();
    shintsleep->toon(QString::fromLatin1(sleep[i]), QPoint(x, height() * 2 / 3));
    switch (i) {
    case 0:
        shintstatistiek->toonbij(QStringLiteral("The default name of the test statistic is \"Number of successes\", "
                                                "but you can change this."),
                                 ComboBox5);
        break;
    case 1:
        shintstatistiek->toonbij(QStringLiteral("The test statistic is the mean for the sample.\r\nThe root-n-law "
                                                "applies to the parameters of the sample."),
                                 Edit4);
        break;
    case 3:
        shintstatistiek->toonbij(
            QStringLiteral("The test statistic X is the number of observations made in one period."), vakken[3]);
        break;
    default: break;
    }
    QWidget* formuleer = resultaat[i].formuleer;
    shintconclusie->toonbij(QStringLiteral("\rThe \"formulate\" button gives a full comment on the test data. The "
                                           "values and text are taken from this screen and you can also insert your "
                                           "own text. The conclusion can be printed or saved."),
                            formuleer);
}

int Thypotheseform1::helpcontext() const
{
    return helpcontexten[Notebook1->currentIndex()];
}

void Thypotheseform1::HelpBtnClick()
{
    toonhulp(helpcontext());
}

void Thypotheseform1::OKBtnClick()
{
    close();
}

void Thypotheseform1::formuleerClick(int pagina)
{
    switch (pagina) {
    case 0: Button0Click(); break;
    case 1: Button1Click(); break;
    case 2: Button2Click(); break;
    default: Button3Click(); break;
    }
}

void Thypotheseform1::Button0Click()
{
    if (!heel(LMDSpinEdit1, aantal) || !heel(LMDSpinEdit2, waarneming))
        return;
    tbinformulering f;
    f.titel = QString::fromLatin1(titels[0]);
    f.onderwerp = Edit9->text();
    f.p0 = Edit1->text();
    f.statistiek = ComboBox5->currentText();
    f.pwaardelabel = resultaat[0].pwaarde->text();
    f.niveau = ComboBox2->currentText();
    f.n = aantal;
    f.k = waarneming;
    f.zijde = RadioGroup2->itemindex();
    f.gebied = {linkergrens, rechtergrens};
    f.kritiekewaarden = schakelaan(sw::selbol_kritiekewaarden);
    QStringList regels = binformulering(f);
    sendtortf(regels);
}

void Thypotheseform1::Button1Click()
{
    verbergfout();
    long double x = 0;
    if (!leesgetal(Edit4, x))
        return;
    tzformulering f;
    f.titel = QString::fromLatin1(titels[1]);
    f.sigma = Edit3->text();
    f.mu0 = Edit2->text();
    f.gemiddelde = Edit4->text();
    f.niveau = ComboBox7->currentText();
    f.gemiddeldewoord = gemiddeldewoord;
    f.pwaardetekst = pwaardetekst;
    f.n = LMDSpinEdit4->value();
    f.zijde = RadioGroup1->itemindex();
    f.x = x;
    f.standaardfout = standaardfout;
    f.kritiekslinks = kritiekslinks;
    f.kritieksrechts = kritieksrechts;
    f.kritiekewaarden = schakelaan(sw::selbol_kritiekewaarden);
    QStringList regels = zformulering(f);
    sendtortf(regels);
}

void Thypotheseform1::Button2Click()
{
    verbergfout();
    ttformulering f;
    if (!leesgetal(Edit6, f.mu0waarde) || !leesgetal(Edit7, f.swaarde) || !leesgetal(Edit8, f.gemiddeldewaarde))
        return;
    f.titel = QString::fromLatin1(titels[2]);
    f.mu0 = Edit6->text();
    f.gemiddelde = Edit8->text();
    f.s = Edit7->text();
    f.pwaardelabel = resultaat[2].pwaarde->text();
    f.niveau = ComboBox3->currentText();
    f.n = LMDSpinEdit3->value();
    f.zijde = RadioGroup3->itemindex();
    f.tlinks = tlinks;
    f.trechts = trechts;
    f.kritiekewaarden = schakelaan(sw::selbol_kritiekewaarden);
    QStringList regels = tformulering(f);
    sendtortf(regels);
}

void Thypotheseform1::Button3Click()
{
    if (!heel(LMDSpinEdit5, waarneming))
        return;
    tpoissonformulering f;
    f.titel = QString::fromLatin1(titels[3]);
    f.onderwerp = Edit10->text();
    f.lambda0 = Edit5->text();
    f.pwaardelabel = resultaat[3].pwaarde->text();
    f.niveau = ComboBox4->currentText();
    f.k = waarneming;
    f.zijde = RadioGroup4->itemindex();
    f.gebied = {kritiekpoissonlinks, kritiekpoissonrechts};
    f.kritiekewaarden = schakelaan(sw::selbol_kritiekewaarden);
    QStringList regels = poissonformulering(f);
    sendtortf(regels);
}

void Thypotheseform1::sendtortf(QStringList& regels)
{
    maakrtf(regels);
    QByteArray stroom;
    for (const QString& r : regels)
        stroom += encode1252(r) + "\r\n";
    regels.clear();
    Trtfform venster(this);
    venster.helpcontext = helpcontext();
    venster.laad(stroom);
    if (rtftoner)
        rtftoner(venster);
    else
        venster.exec();
}

void Thypotheseform1::BitBtn4Click()
{
    ToolBar1->hide();
    layout()->activate();
    QImage kopie(width() + 1, height() + 1, QImage::Format_RGB32);
    kopie.fill(Qt::white);
    render(&kopie);
    std::unique_ptr<Tprintbmpform> eigen;
    Tprintbmpform* venster = printbmpform;
    if (!venster) {
        eigen = std::make_unique<Tprintbmpform>(this);
        venster = eigen.get();
    }
    venster->beeldbron = kopie;
    venster->bron = {0, 0, kopie.width() - 1, kopie.height() - 1};
    venster->middenhandvatten = true;
    if (uitvoertoner)
        uitvoertoner(*venster);
    else
        venster->exec();
    ToolBar1->show();
}

void starthypothese(std::int32_t code, const std::function<int(QDialog&)>& toon)
{
    int pagina = 0;
    switch (code) {
    case 3002: pagina = 1; break;
    case 3005: pagina = 2; break;
    case 3006: pagina = 3; break;
    default: break;
    }
    // Closing frees the window: nothing of one opening reaches the next.
    auto venster = std::make_unique<Thypotheseform1>();
    venster->prepareform();
    venster->Notebook1->setCurrentIndex(pagina);
    toon(*venster);
}

void zetgeheugenspel(Thypotheseform1& venster, std::int32_t n, const QString& gemiddelde, const QString& s)
{
    venster.findChild<QLineEdit*>(QStringLiteral("Edit6"))->setText(QStringLiteral("7"));
    venster.findChild<QSpinBox*>(QStringLiteral("LMDSpinEdit3"))->setValue(n);
    venster.findChild<QLineEdit*>(QStringLiteral("Edit8"))->setText(gemiddelde);
    venster.findChild<QLineEdit*>(QStringLiteral("Edit7"))->setText(s);
    venster.findChild<QStackedWidget*>(QStringLiteral("Notebook1"))->setCurrentIndex(2);
}

} // namespace pm
