/*
 * Builds the four-page hypothesis test window and keeps its charts, error banner and conclusion in
 * step with the inputs. Each page builder creates its controls with starting values and only then
 * connects them to that page's recomputation, so building a page starts no redraw. The page number
 * 0 to 3 (binomial, z, t, Poisson) is also the index into the stack, the chart boxes, the result
 * controls and the redraw status. All pages share one picture, and verfvak recomputes it when it
 * belongs to another page or has the wrong size. A redraw is bracketed by beginbeeld and
 * eindbeeld, whose verdict decides whether a conclusion may be written.
 */
#include "distributions/gui/hypoth.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/formuletekst.h"
#include "core/gui/ballonhint.h"
#include "core/numbers.h"
#include "distributions/gui/hypothhulp.h"
#include "platform/symbolfont.h"

namespace pm {

using namespace hypothhulp;

// Static, so one replacement serves all windows of this class and stays in force until it is
// reset. Both start as empty functions, which must be tested before a call because calling an
// empty std::function throws.
std::function<void(Tprintbmpform&)> Thypotheseform1::uitvoertoner;
std::function<void(Trtfform&)> Thypotheseform1::rtftoner;

namespace {

constexpr TColor wit = 0xFFFFFF;

// The order fixes the meaning of a test group's itemindex: 0 is left, 1 is right, 2 is both.
// Reordering the texts would change which test a stored or preset index selects.
const char* const zijden[3] = {"Left side", "Right side", "Both sides"};

// Index 0, the p-value, is the starting choice on all four pages, because bouwkeuzes passes 0 for
// this group.
const char* const tekenkeuzes[2] = {"p-value", "Critical region"};

// A change of a spin edit: of its value, and of its text field, since an emptied field changes
// no value but must still be seen.
void wijziging(QSpinBox* s, const std::function<void()>& f)
{
    // Typing a new number changes both the value and the text, so f can run twice for one edit and
    // has to tolerate that. The spin box is also the context object, so both connections end with
    // it.
    QObject::connect(s, &QSpinBox::valueChanged, s, f);
    QObject::connect(s->findChild<QLineEdit*>(), &QLineEdit::textChanged, s, f);
}

// The bar must already have its layout, since the button is added through balk->layout(). Buttons
// appear from left to right in the order of the calls.
QToolButton* knop(QWidget* balk, const QString& tekst, const QString& hint)
{
    auto* k = new QToolButton(balk);
    k->setText(tekst);
    k->setToolTip(hint);
    balk->layout()->addWidget(k);
    return k;
}

// Returns the pointer with its own type, so a control can be created, named and stored in one
// expression.
template <typename W> W* benoemd(W* w, const char* naam)
{
    w->setObjectName(QString::fromLatin1(naam));
    return w;
}

QSpinBox* spinedit(QWidget* ouder, int laag, int hoog, int waarde, const char* naam)
{
    auto* s = benoemd(new QSpinBox(ouder), naam);
    // The range has to come before the value: a new QSpinBox runs from 0 to 99 and would clamp a
    // larger starting value.
    s->setRange(laag, hoog);
    s->setValue(waarde);
    return s;
}

QLineEdit* edit(QWidget* ouder, const QString& tekst, const char* naam)
{
    auto* e = benoemd(new QLineEdit(tekst, ouder), naam);
    return e;
}

} // namespace


// Button ids equal the positions in keuzes, so itemindex and setitemindex work with list
// positions. The buttons belong to the group box; the button group only makes them exclusive and
// numbers them.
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
    // Set before the connection below, so the starting choice does not emit gewijzigd.
    setitemindex(index);
    // One switch toggles two buttons. Going from choice 0 to 2 gives a signal for 0 going off and
    // another for 2 going on; reacting only to the latter gives one gewijzigd, and so one redraw,
    // per change.
    connect(groep_, &QButtonGroup::idToggled, this, [this](int, bool aan) {
        if (aan)
            emit gewijzigd();
    });
}

// Gives -1 when no button is checked, which is the state after construction with an index outside
// the list.
int tkeuzegroep::itemindex() const
{
    return groep_->checkedId();
}

// An index without a button is ignored and the old choice stays. A real change emits gewijzigd
// just as a click does, while choosing the current index again emits nothing.
void tkeuzegroep::setitemindex(int i)
{
    if (auto* k = groep_->button(i))
        k->setChecked(true);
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

    // The order of the four addWidget calls defines the page numbers. It must match the index each
    // builder uses for vakken, resultaat and nultekens, and the cases in FormActivate and verfvak.
    Notebook1 = benoemd(new QStackedWidget(this), "Notebook1");
    Notebook1->addWidget(bouwbinomiaal());
    Notebook1->addWidget(bouwz());
    Notebook1->addWidget(bouwt());
    Notebook1->addWidget(bouwpoisson());
    hoofd->addWidget(Notebook1, 1);

    // The banner is in no layout: toonfout places it by hand over the current chart and raises it
    // above the pages.
    faltbutton = new QPushButton(this);
    faltbutton->setStyleSheet(
        QStringLiteral("QPushButton { background: red; color: white; font-weight: bold; padding: 8px; }"));
    // Without focus, a click on the banner does not take the keyboard away from the field being
    // corrected.
    faltbutton->setFocusPolicy(Qt::NoFocus);
    faltbutton->hide();

    shintalgemeen = new tballonhint(this);
    shintsleep = new tballonhint(this);
    shintstatistiek = new tballonhint(this);
    shintconclusie = new tballonhint(this);
    // Closing the general hint also hides the other three, so the user need not dismiss them one
    // by one.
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

// The list is editable, so a level outside the presets can be typed. That is why the pages listen
// to editTextChanged, which reports typing as well as a choice from the list.
QComboBox* Thypotheseform1::niveaulijst(QWidget* ouder)
{
    auto* c = new QComboBox(ouder);
    c->setEditable(true);
    for (long double a : {0.1L, 0.05L, 0.025L, 0.01L, 0.005L, 0.001L, 0.0005L})
        c->addItem(geefgetal(-1, a));
    // Position 1 is 0.05, the same level that alfa starts with.
    c->setCurrentIndex(1);
    return c;
}

// Creates the controls but leaves the grid empty, because the arrangement differs per page. Each
// builder fetches the grid through layout() and casts it to QGridLayout, so this layout type must
// not change without changing the builders.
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
    // The z page draws its p-value as a formula in pwaardevak, so pwaarde stays null there and has
    // to be tested before use, as below.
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

// Lays out one row with the words, the sign label and the input field, in that order. The sign
// label is created empty and stored in nultekens[i], so i must be the page number. Returns the
// field so that the caller can keep and connect it.
QLineEdit* Thypotheseform1::bouwhypothese(QWidget* pagina, QVBoxLayout* links, const QStringList& woorden, int i,
                                          const QString& waarde, const char* naam)
{
    auto* rij = new QWidget(pagina);
    auto* rl = new QHBoxLayout(rij);
    rl->setContentsMargins(0, 0, 0, 0);
    for (const QString& w : woorden)
        rl->addWidget(new QLabel(w, rij));
    nultekens[i] = new QLabel(rij);
    rl->addWidget(nultekens[i]);
    QLineEdit* veld = edit(rij, waarde, naam);
    rl->addWidget(veld);
    links->addWidget(rij);
    return veld;
}

// The three controls come back through the reference parameters, which are the page's own members.
// zijde is the starting side as an index into zijden: the binomial page passes 0 for a left-sided
// test, the others 2 for a two-sided one.
void Thypotheseform1::bouwkeuzes(QWidget* pagina, QVBoxLayout* links, int zijde, QComboBox*& niveau,
                                 tkeuzegroep*& toets, tkeuzegroep*& teken, const char* const (&namen)[3])
{
    links->addWidget(new QLabel(QStringLiteral("Significance level (alpha)"), pagina));
    niveau = benoemd(niveaulijst(pagina), namen[0]);
    links->addWidget(niveau);
    toets =
        benoemd(new tkeuzegroep(QStringLiteral("Test"), {zijden[0], zijden[1], zijden[2]}, zijde, pagina), namen[1]);
    links->addWidget(toets);
    teken = benoemd(new tkeuzegroep(QStringLiteral("Draw"), {tekenkeuzes[0], tekenkeuzes[1]}, 0, pagina), namen[2]);
    links->addWidget(teken);
}

tgrafiekvak* Thypotheseform1::bouwxbalk(QWidget* ouder, const QString& breedte)
{
    auto* vak = new tgrafiekvak(ouder);
    vak->setFixedSize(40, 22);
    vak->setMouseTracking(false);
    vak->opverf = [this, vak, breedte](QPainter& p) {
        p.setFont(font());
        int xuit = 0;
        // Starts the drawing far enough left for the text in breedte to end 2 pixels before the
        // right edge. With the box 40 wide and a text of 10 pixels, it starts at 40 - 10 - 2 = 28.
        // The width is measured at paint time, so it follows the window's font.
        tekenformule(vak->width() - p.fontMetrics().horizontalAdvance(breedte) - 2, 2, p, xuit, xbalk);
    };
    return vak;
}

// Edit9 and ComboBox5 are only wording and are not connected to a redraw; the other inputs all
// lead to bintoets.
QWidget* Thypotheseform1::bouwbinomiaal()
{
    auto* pagina = new QWidget(this);
    auto* l = new QHBoxLayout(pagina);
    auto* links = new QVBoxLayout;

    links->addWidget(new QLabel(QStringLiteral("Subject"), pagina));
    Edit9 = edit(pagina, QString(), "Edit9");
    links->addWidget(Edit9);

    Edit1 = bouwhypothese(pagina, links, {QStringLiteral("Null hypothesis")}, 0, geefgetal(-1, 0.5L), "Edit1");

    bouwkeuzes(pagina, links, 0, ComboBox2, RadioGroup2, RadioGroup10, {"ComboBox2", "RadioGroup2", "RadioGroup10"});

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
    // While bezig is set, changes of the spin boxes are ignored, so code that sets them under this
    // flag does not start a second redraw inside the first.
    for (QSpinBox* s : {LMDSpinEdit1, LMDSpinEdit2})
        wijziging(s, [this] {
            if (!bezig)
                bintoets(wit);
        });
    // clicked comes only from the user, not from setChecked. Code that ticks the box must
    // therefore show or hide the two labels and redraw by itself.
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

    // The Symbol font has the Greek mu at the letter m and sigma at s, so these letters are
    // translated to Unicode and can be shown in an ordinary label font.
    Edit2 = bouwhypothese(pagina, links, {QStringLiteral("Hypothesis "), QString(symbolToUnicode(u'm'))}, 1,
                          QStringLiteral("6"), "Edit2");
    auto* s0 = new QWidget(pagina);
    auto* sl = new QHBoxLayout(s0);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->addWidget(new QLabel(QString(symbolToUnicode(u's')), s0));
    Edit3 = edit(s0, geefgetal(-1, 1.5L), "Edit3");
    sl->addWidget(Edit3);
    links->addWidget(s0);

    bouwkeuzes(pagina, links, 2, ComboBox7, RadioGroup1, RadioGroup11, {"ComboBox7", "RadioGroup1", "RadioGroup11"});

    auto* steekproef = new QGroupBox(QStringLiteral("Sample"), pagina);
    auto* g = new QGridLayout(steekproef);
    g->addWidget(new QLabel(QStringLiteral("Number of observations"), steekproef), 0, 0);
    LMDSpinEdit4 = spinedit(steekproef, 1, 10000, 30, "LMDSpinEdit4");
    g->addWidget(LMDSpinEdit4, 0, 1);
    xbalkvak1 = bouwxbalk(steekproef, QStringLiteral("X"));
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
    // Reads pwaardeformule when painting, so a new formula shows only after pwaardevak is
    // repainted.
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
    // The z page has its own flag, bezignormaal, with the same role as bezig on the binomial page.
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

    Edit6 = bouwhypothese(pagina, links, {QStringLiteral("Hypothesis "), QString(symbolToUnicode(u'm'))}, 2,
                          QStringLiteral("0"), "Edit6");

    bouwkeuzes(pagina, links, 2, ComboBox3, RadioGroup3, radiogroup12, {"ComboBox3", "RadioGroup3", "radiogroup12"});

    auto* steekproef = new QGroupBox(QStringLiteral("Sample"), pagina);
    auto* g = new QGridLayout(steekproef);
    g->addWidget(new QLabel(QStringLiteral("Number of observations"), steekproef), 0, 0);
    // The minimum is 2 because a t test has n - 1 degrees of freedom, and a single observation
    // would leave zero.
    LMDSpinEdit3 = spinedit(steekproef, 2, 10000, 5, "LMDSpinEdit3");
    g->addWidget(LMDSpinEdit3, 0, 1);
    xbalkvak2 = bouwxbalk(steekproef, QStringLiteral(" x "));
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
    // The formula is put together at paint time from the current field texts and from tberekend,
    // the result of the last computation. After a recomputation tvak needs a repaint to show both
    // in agreement.
    tvak->opverf = [this](QPainter& p) {
        p.setFont(font());
        int xuit = 0;
        tekenformule(0, 0, p, xuit,
                     tformuletekst(Edit8->text(), Edit6->text(), Edit7->text(), LMDSpinEdit3->value(), tberekend));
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
    // bezigteken is shared with the Poisson page, so while it is set the spin boxes of both pages
    // are muted.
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
    Edit5 = bouwhypothese(pagina, links, {QStringLiteral("Mean")}, 3, QStringLiteral("1"), "Edit5");

    bouwkeuzes(pagina, links, 2, ComboBox4, RadioGroup4, RadioGroup13, {"ComboBox4", "RadioGroup4", "RadioGroup13"});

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
    // A column beside the result for the two approximation labels, which start hidden. The stretch
    // below keeps them at the top.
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

// From here on the widget's events pass through eventFilter before the widget handles them, which
// is how a press on a chart or result can begin a drag.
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
    // This event arrives on losing activation as well as on gaining it, so the second test keeps a
    // window that goes to the background from redrawing.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

// Runs on each show and each activation, and one opening of the window can cause both, so it must
// be repeatable. For page 0 it sets only the title; that chart is drawn by verfvak when the box is
// painted and the picture does not fit it.
void Thypotheseform1::FormActivate()
{
    // Only the first activation maximizes the window, so a size the user chooses later is kept.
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

// Besides showing the text, this counts the banner. eindbeeld compares the count with the one at
// the start of the redraw, so any call made in between marks that redraw as failed, even if the
// banner has been hidden again.
void Thypotheseform1::toonfout(const QString& tekst)
{
    ++fouten_;
    laatstefout_ = tekst;
    faltbutton->setText(tekst);
    // The button must take its new size before the move, because the centring uses its width and
    // height.
    faltbutton->adjustSize();
    tgrafiekvak* vak = huidigvak();
    // The banner is a child of the window and the chart sits deeper, so the chart's corner is
    // converted to window coordinates first. A 200 pixel banner over a 600 pixel chart then starts
    // (600 - 200) / 2 = 200 pixels from the chart's left edge.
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

// Must precede any reading of inputs. The page counts as not valid from here until eindbeeld, so a
// redraw that stops halfway leaves Formulate refused.
void Thypotheseform1::beginbeeld(int pagina)
{
    beeldklopt_[pagina] = false;
    foutenbij_[pagina] = fouten_;
}

// A page is valid only if the caller reports success and no banner appeared. With the count at 3
// in beginbeeld and one toonfout since, it is 4 here, and the page fails even when gelukt is true.
// The reason kept is the banner's text, otherwise waarom, otherwise a general message.
void Thypotheseform1::eindbeeld(int pagina, bool gelukt, const QString& waarom)
{
    const bool fout = fouten_ != foutenbij_[pagina];
    beeldklopt_[pagina] = gelukt && !fout;
    if (beeldklopt_[pagina])
        beeldfout_[pagina].clear();
    else
        beeldfout_[pagina] = fout ? laatstefout_ : !waarom.isEmpty() ? waarom : QStringLiteral("failed to plot");
}

// True means refused, and the reason is then already on the banner. A page that has never been
// drawn is refused too, with the general message. The extra banner count does no harm, since the
// next beginbeeld takes the new count as its start.
bool Thypotheseform1::weigerformuleren(int pagina)
{
    if (beeldklopt_[pagina])
        return false;
    toonfout(beeldfout_[pagina].isEmpty() ? QStringLiteral("failed to plot") : beeldfout_[pagina]);
    return true;
}

// On failure the banner is shown and waarde keeps its old value, so callers must stop on false
// rather than go on with a number that is no longer in the field.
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

// The one picture is reused when it holds this page at the box's present size. Otherwise the page
// is recomputed first, which covers switching pages, resizing and the first paint, when
// beeldpagina_ is still -1.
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
    // Tested again because the recomputation may have left the picture to another page. A white
    // box is then shown instead of the chart of a different test.
    if (beeldpagina_ == pagina)
        p.drawImage(0, 0, beeld);
    else
        p.fillRect(vak->rect(), Qt::white);
}

void Thypotheseform1::toonconclusie(const tresultaatvak& r, bool verworpen)
{
    // The switch is read on each call, so a change takes effect at the next conclusion. When it is
    // off, the three controls are hidden and keep their old texts; the p-value is not affected.
    const bool aan = schakelaan(sw::selbol_conclusiehypothese);
    for (QWidget* w :
         {static_cast<QWidget*>(r.conclusie), static_cast<QWidget*>(r.badge), static_cast<QWidget*>(r.formuleer)})
        w->setVisible(aan);
    if (!aan)
        return;
    r.conclusie->setText(verworpen ? QStringLiteral("The null hypothesis is rejected.")
                                   : QStringLiteral("The null hypothesis is not rejected."));
    r.badge->setText(verworpen ? QStringLiteral(" Significant ") : QStringLiteral(" Not significant "));
    r.badge->setStyleSheet(QStringLiteral("QLabel { background: %1; color: blue; }")
                               .arg(tcolorToQColor(verworpen ? 0x0000FF : 0x00FF00).name()));
}

} // namespace pm
