/*
 * Runs the control chart windows: one for x-bar and R charts, and one for p- and c-charts that is
 * preceded by a dialog to choose the variable. An entry function fills a window's inputs,
 * prepareform reads the data and warns when they do not serve, and only then is the window shown.
 * An edit is parsed first: a refused one turns its field red and leaves the model alone, an
 * accepted one is stored and asks for a repaint. Painting draws the chart afresh into `beeld`, the
 * image that the Output and Word buttons pass on.
 */
#include "descriptive/gui/kaartform.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "core/format.h"
#include "core/gui/knoppenrij.h"
#include "core/gui/naamlijstitems.h"
#include "core/help.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/tekenen.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/gui/weergaven.h"
#include "descriptive/gui/weergaveform.h"
#include "output/gui/printbmpform.h"
#include "output/woordform.h"

namespace pm {

// An empty reason means accepted: the field turns white and its tooltip is cleared. Any other
// reason turns it red and is shown as the tooltip.
void toonweigering(QLineEdit& veld, const QString& reden)
{
    QPalette p = veld.palette();
    p.setColor(QPalette::Base, reden.isEmpty() ? QColor(Qt::white) : QColor(Qt::red));
    veld.setPalette(p);
    veld.setToolTip(reden);
}

namespace {

// The buttons get ids 0 and 1 in the order of the texts, and callers use the id as the chart's
// index. The first is checked at once, so checkedId does not start at -1.
QGroupBox* keuzegroep(QWidget* ouder, QButtonGroup*& groep, const QString& a, const QString& b)
{
    auto* vak = new QGroupBox(QStringLiteral("Select chart"), ouder);
    auto* rij = new QHBoxLayout(vak);
    groep = new QButtonGroup(vak);
    int i = 0;
    for (const QString& t : {a, b}) {
        auto* knop = new QRadioButton(t, vak);
        groep->addButton(knop, i++);
        rij->addWidget(knop);
    }
    groep->button(0)->setChecked(true);
    return vak;
}

// `ouder` must not be null, since the icon comes from its style.
QToolButton* knop(QWidget* ouder, QStyle::StandardPixmap icoon, const QString& hint, const QString& naam)
{
    auto* k = new QToolButton(ouder);
    k->setObjectName(naam);
    k->setIcon(ouder->style()->standardIcon(icoon));
    k->setToolTip(hint);
    k->setText(hint);
    return k;
}

// The precision is taken from the first argument: 3 decimals turn 1.5 into 1.500.
QString metdecimalen(int decimalen, long double x)
{
    return format(QStringLiteral("%.*f"), {decimalen, x});
}

} // namespace

// ---- the shared frame ----

tkaartvenster::tkaartvenster(QWidget* parent, const QString& keuze0, const QString& keuze1) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Statistical Process Control"));
    setWindowState(windowState() | Qt::WindowMaximized);
    auto* hoofd = new QVBoxLayout(this);
    auto* paneel = new QWidget(this);
    auto* rij = new QHBoxLayout(paneel);
    rij->setContentsMargins(4, 4, 4, 4);
    RadioGroup1 = keuzegroep(paneel, keuzes, keuze0, keuze1);
    rij->addWidget(RadioGroup1);
    // Left empty here; the derived constructors put their own input fields in it.
    eigenvak = new QWidget(paneel);
    rij->addWidget(eigenvak);
    Label3 = new QLabel(QStringLiteral("Confidence level"), paneel);
    ComboBox1 = new QComboBox(paneel);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems(betrouwbaarheden());
    // Set before the signal is connected further down, so this start value does not run
    // ComboBox1Change while the window is still being built.
    ComboBox1->setCurrentIndex(2);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    auto* conf = new QVBoxLayout;
    conf->addWidget(Label3);
    conf->addWidget(ComboBox1);
    rij->addLayout(conf);
    rij->addStretch();
    SpeedButton1 = knop(paneel, QStyle::SP_BrowserReload, QStringLiteral("Original"), QStringLiteral("SpeedButton1"));
    BitBtn4 = knop(paneel, QStyle::SP_FileDialogContentsView, QStringLiteral("Output"), QStringLiteral("BitBtn4"));
    BitBtn2 = knop(paneel, QStyle::SP_FileIcon, QStringLiteral("Word"), QStringLiteral("BitBtn2"));
    helpbtn = knop(paneel, QStyle::SP_DialogHelpButton, QStringLiteral("Help"), QStringLiteral("helpbtn"));
    OKBtn = knop(paneel, QStyle::SP_DialogCloseButton, QStringLiteral("Close"), QStringLiteral("OKBtn"));
    for (QToolButton* k : {SpeedButton1, BitBtn4, BitBtn2, helpbtn, OKBtn})
        rij->addWidget(k);
    hoofd->addWidget(paneel);
    PaintBox1 = new tverfvak(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setMinimumSize(200, 150);
    // The chart is made again at each paint in the box's current size, so a resize or a changed
    // value needs no more than an update.
    PaintBox1->opverf = [this](QPainter& p) {
        tekenkaart();
        p.drawImage(0, 0, beeld);
    };
    hoofd->addWidget(PaintBox1, 1);

    connect(keuzes, &QButtonGroup::idClicked, this, [this] {
        keuzegewijzigd();
        PaintBox1->update();
    });
    connect(ComboBox1, &QComboBox::currentTextChanged, this, [this] { ComboBox1Change(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { herstel(); });
    // Draws first, because a repaint asked for by the last edit may still be waiting and `beeld`
    // would then be out of date.
    connect(BitBtn4, &QToolButton::clicked, this, [this] {
        tekenkaart();
        toonuitvoerbeeld(beeld);
    });
    connect(BitBtn2, &QToolButton::clicked, this, [this] {
        tekenkaart();
        if (woordform)
            woordform->plaatjenaarword(beeld);
    });
    connect(helpbtn, &QToolButton::clicked, this, [this] { toonhulp(helpcontext); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { close(); });
}

int tkaartvenster::keuze() const
{
    return keuzes->checkedId();
}

// setChecked does not emit idClicked, so the follow-up of a click is done here by hand. An index
// without a button leaves the choice as it was, but the follow-up still runs.
void tkaartvenster::zetkeuze(int i)
{
    if (QAbstractButton* b = keuzes->button(i))
        b->setChecked(true);
    keuzegewijzigd();
    PaintBox1->update();
}

// Draws into a new bitmap and replaces `beeld` only when tekenmodel has succeeded, so a drawing
// that throws halfway never shows. A box without a size is skipped.
void tkaartvenster::tekenkaart()
{
    if (PaintBox1->width() <= 0 || PaintBox1->height() <= 0)
        return;
    QImage b = maakbitmap(PaintBox1->size());
    try {
        tekenmodel(b);
    } catch (const std::exception&) {
        return; // the previous picture stays
    }
    beeld = b;
}

// Runs at each typed character as well as at a choice from the list, so half-typed levels come by
// here. They are refused with a red field while the last accepted level stays in force.
void tkaartvenster::ComboBox1Change()
{
    long double a = 0;
    QString reden;
    QLineEdit& veld = *ComboBox1->lineEdit();
    if (!leesbetrouwbaarheid(ComboBox1->currentText(), a, reden)) {
        toonweigering(veld, reden);
        return;
    }
    toonweigering(veld, QString());
    zetalfa(a);
    PaintBox1->update();
}

// ---- x-bar and R chart ----

Txkaartform::Txkaartform(QWidget* parent)
    : tkaartvenster(parent, QStringLiteral("x-bar chart"), QStringLiteral("R-chart"))
{
    setObjectName(QStringLiteral("Txkaartform"));
    auto* rij = new QHBoxLayout(eigenvak);
    rij->setContentsMargins(0, 0, 0, 0);
    // The page numbers equal the chart choice: page 0 holds the mean and standard deviation for
    // the x-bar chart, page 1 the average range for the R-chart. Keep the order in which the pages
    // are added.
    Notebook1 = new QStackedWidget(eigenvak);
    auto* pagina0 = new QWidget(Notebook1);
    auto* r0 = new QHBoxLayout(pagina0);
    Label1 = new QLabel(QStringLiteral("Standard specified"), pagina0);
    Edit1 = new QLineEdit(pagina0);
    Label2 = new QLabel(QStringLiteral("Standard\ndeviation"), pagina0);
    Edit2 = new QLineEdit(pagina0);
    // The element type is spelled out because labels and edit fields have different pointer types,
    // from which the loop could not deduce one.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Edit1, Label2, Edit2})
        r0->addWidget(w);
    auto* pagina1 = new QWidget(Notebook1);
    auto* r1 = new QHBoxLayout(pagina1);
    Label4 = new QLabel(QStringLiteral("Average range"), pagina1);
    Edit3 = new QLineEdit(pagina1);
    r1->addWidget(Label4);
    r1->addWidget(Edit3);
    r1->addStretch();
    Notebook1->addWidget(pagina0);
    Notebook1->addWidget(pagina1);
    rij->addWidget(Notebook1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit3->setObjectName(QStringLiteral("Edit3"));
    connect(Edit1, &QLineEdit::textChanged, this, [this] { veldgewijzigd(*Edit1, specgemiddelde); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { veldgewijzigd(*Edit2, specspreiding); });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { veldgewijzigd(*Edit3, gembereik); });
}

// Call this after the observations are set and before showing the window; on false the user has
// already been warned. Without a setup the outcome is the same as with too few data.
bool Txkaartform::prepareform()
{
    const tkaartlezing l = huidigesetup ? lees(*huidigesetup) : tkaartlezing::teweinig;
    if (l != tkaartlezing::goed) {
        melding(kaartmelding(l), QString(), mtWarning, mbOK);
        return false;
    }
    schrijfvelden();
    alfa = 0.001L;
    zetgrenzen();
    Notebook1->setCurrentIndex(keuze());
    return true;
}

// `bezig` keeps the rounded text from flowing back into the model. With decimalen 1 a spread of
// 0.123456 is shown as 0.123, and without the flag textChanged would store that 0.123 in
// specspreiding.
void Txkaartform::schrijfvelden()
{
    bezig = true;
    Edit2->setText(metdecimalen(decimalen + 2, spreiding));
    Edit1->setText(metdecimalen(decimalen + 2, totgemiddelde));
    Edit3->setText(metdecimalen(decimalen + 2, gembereik));
    // The change handler returns early under `bezig`, so red left by an earlier refusal has to be
    // cleared here.
    for (QLineEdit* e : {Edit1, Edit2, Edit3})
        toonweigering(*e, QString());
    bezig = false;
}

// Serves all three fields; `doel` is the member that belongs to the field and is written only
// after the text has been read successfully.
void Txkaartform::veldgewijzigd(QLineEdit& veld, long double& doel)
{
    if (bezig)
        return;
    long double x = 0;
    QString reden;
    if (!leeskaartgetal(veld.text(), x, reden)) {
        toonweigering(veld, reden);
        return;
    }
    toonweigering(veld, QString());
    doel = x;
    PaintBox1->update();
}

void Txkaartform::keuzegewijzigd()
{
    rkaart = keuze() == 1;
    Notebook1->setCurrentIndex(keuze());
}

// Edit1 changes specgemiddelde only, so totgemiddelde can serve as the original. Edit3 overwrites
// gembereik itself, which is why that one comes back from origgembereik. The values must be
// restored before schrijfvelden, which copies them into the fields.
void Txkaartform::herstel()
{
    specspreiding = spreiding = origspreiding;
    specgemiddelde = totgemiddelde;
    gembereik = origgembereik;
    schrijfvelden();
    PaintBox1->update();
}

void Txkaartform::tekenmodel(QImage& b)
{
    teken(b, PaintBox1->font());
}

// ---- the p/c chart chooser ----

Tselpkaartform::Tselpkaartform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tselpkaartform"));
    setWindowTitle(QStringLiteral("Statistical Process Control"));
    auto* hoofd = new QVBoxLayout(this);
    RadioGroup1 = keuzegroep(this, keuzes, QStringLiteral("p-chart"), QStringLiteral("c-chart"));
    hoofd->addWidget(RadioGroup1);
    auto* spin = new QHBoxLayout;
    Label3 = new QLabel(QStringLiteral("Number inspected"), this);
    LMDSpinEdit1 = new QSpinBox(this);
    LMDSpinEdit1->setRange(1, 10000);
    LMDSpinEdit1->setValue(100);
    spin->addWidget(Label3);
    spin->addWidget(LMDSpinEdit1);
    spin->addStretch();
    hoofd->addLayout(spin);
    Label2 = new QLabel(QStringLiteral("Choose a variable"), this);
    ListBox1 = new QListWidget(this);
    Label1 = new QLabel(this);
    Label1->setWordWrap(true);
    hoofd->addWidget(Label2);
    hoofd->addWidget(ListBox1, 1);
    hoofd->addWidget(Label1);
    hoofd->addLayout(okrij(this, OKBtn, CancelBtn, HelpBtn));
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { toonhulp(helpcontext); });
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
    // accept ends in done, so a double click passes the same check as the OK button.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    connect(keuzes, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    // Brings the controls in line with the still empty list: no description and OK disabled.
    prepareform();
}

void Tselpkaartform::vul(const tnaamlijst& lijst)
{
    vullijst(*ListBox1, lijst);
    // Repeated after filling, so that OK and the description follow the current row whether or not
    // filling the list moved it.
    prepareform();
}

bool Tselpkaartform::ckaart() const
{
    return keuzes->checkedId() == 1;
}

void Tselpkaartform::prepareform()
{
    ListBox1Click();
    RadioGroup1Click();
}

// OK is available only while a row with a variable is current; the description is emptied
// otherwise.
void Tselpkaartform::ListBox1Click()
{
    const tvariabele* v = itemobject(ListBox1->currentItem());
    OKBtn->setEnabled(v != nullptr);
    Label1->setText(v ? v->geefomschrijving() : QString());
}

// The number inspected matters to the p-chart only, so it is hidden for a c-chart.
void Tselpkaartform::RadioGroup1Click()
{
    Label3->setVisible(!ckaart());
    LMDSpinEdit1->setVisible(!ckaart());
}

// Decides whether the dialog may close with OK. `gekozen` is set before the variable is judged, so
// it can also be filled after a refusal followed by Cancel; callers must look at the result of
// exec too.
bool Tselpkaartform::FormCloseQuery()
{
    tvariabele* v = itemobject(ListBox1->currentItem());
    if (!v)
        return false;
    gekozen = v;
    if (huidigesetup)
        huidigesetup->bijwerkenvariabele(*v);
    if (telvariabelemogelijk(ckaart(), *v, LMDSpinEdit1->value()))
        return true;
    melding(QStringLiteral("This variable is not possible"), QString(), mtWarning, mbOK);
    return false;
}

// Accepting goes through the check first, and a refusal returns without QDialog::done, which keeps
// the dialog open for another choice. Cancel is not checked.
void Tselpkaartform::done(int r)
{
    if (r == QDialog::Accepted && !FormCloseQuery())
        return;
    QDialog::done(r);
}

// ---- p-chart and c-chart ----

Tpkaartform::Tpkaartform(QWidget* parent) : tkaartvenster(parent, QStringLiteral("p-chart"), QStringLiteral("c-chart"))
{
    setObjectName(QStringLiteral("Tpkaartform"));
    auto* rij = new QHBoxLayout(eigenvak);
    rij->setContentsMargins(0, 0, 0, 0);
    Label1 = new QLabel(QStringLiteral("Standard specified"), eigenvak);
    Edit1 = new QLineEdit(eigenvak);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    rij->addWidget(Label1);
    rij->addWidget(Edit1);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
}

// `ckaart` must be set beforehand, because schrijfveld picks the value and its format by it.
// zetkeuze then checks the matching button and, through keuzegewijzigd, reads the same value back
// into `ckaart`.
bool Tpkaartform::prepareform()
{
    const tkaartlezing l = huidigesetup ? lees(*huidigesetup) : tkaartlezing::teweinig;
    if (l != tkaartlezing::goed) {
        melding(kaartmelding(l), QString(), mtWarning, mbOK);
        return false;
    }
    schrijfveld();
    alfa = 0.001L;
    zetkeuze(ckaart ? 1 : 0);
    zetgrenzen();
    return true;
}

// Shows the mean count with two decimals for a c-chart, or the mean fraction with four for a
// p-chart. A fraction of 0.123456 appears as 0.1235, and `bezig` prevents that rounded figure from
// being stored as the standard.
void Tpkaartform::schrijfveld()
{
    bezig = true;
    Edit1->setText(ckaart ? format(QStringLiteral("%.2f"), {gemtelling})
                          : format(QStringLiteral("%.4f"), {gemfractie}));
    toonweigering(*Edit1, QString());
    bezig = false;
}

void Tpkaartform::Edit1Change()
{
    if (bezig)
        return;
    long double x = 0;
    QString reden;
    // The second test runs only when a number was read, so `x` is meaningful there; whichever test
    // fails supplies the reason shown.
    if (!leeskaartgetal(Edit1->text(), x, reden) || !standaardgeldig(ckaart, x, reden)) {
        toonweigering(*Edit1, reden);
        return;
    }
    // The conditional below yields the member itself: `x` goes to specc for a c-chart and to specp
    // otherwise, and the other standard keeps its value.
    toonweigering(*Edit1, QString());
    (ckaart ? specc : specp) = x;
    PaintBox1->update();
}

void Tpkaartform::keuzegewijzigd()
{
    ckaart = keuze() == 1;
}

// Restores both standards, whichever chart is showing, and does so without reading the data again.
void Tpkaartform::herstel()
{
    specc = gemtelling;
    specp = gemfractie;
    schrijfveld();
    PaintBox1->update();
}

void Tpkaartform::tekenmodel(QImage& b)
{
    teken(b, PaintBox1->font());
}

// ---- the data window's entries ----

int startxkaart(toverdracht& o)
{
    // Without variables no window is made.
    if (o.variabelen.empty())
        return mrNone;
    auto f = std::make_unique<Txkaartform>();
    f->setWindowTitle(o.venstercaption);
    // Both inputs must be in place before prepareform, which does the reading.
    f->ordevariabele = o.enkelvariabele;
    f->waarnemingen = o.variabelen;
    if (!f->prepareform())
        return mrNone;
    return f->exec();
}

// Two dialogs in a row: the first yields the chart type, the variable and the number inspected,
// the second shows the chart. Cancelling the first, or data that cannot be read, gives mrNone.
int startpkaart(toverdracht& o)
{
    Tselpkaartform kiezer;
    kiezer.vul(o.bronlijst);
    if (kiezer.exec() != mrOk || !kiezer.gekozen)
        return mrNone;
    Tpkaartform f;
    // Set before prepareform, which fills the field and checks the chart button according to it.
    f.ckaart = kiezer.ckaart();
    f.telvariabele = kiezer.gekozen;
    f.geinspecteerd = kiezer.LMDSpinEdit1->value();
    if (!f.prepareform())
        return mrNone;
    return f.exec();
}

} // namespace pm
