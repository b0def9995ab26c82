/*
 * Builds the option window and keeps one model in step with its controls. Each input handler
 * writes its value to the model and ends in tekenopties, which shows the model's complaint on a
 * button or else recomputes the tree and draws it into the window's picture. The canvas in the
 * scroll area then paints that picture. A change of the number of layers or the kind of tree also
 * rebuilds the tree first. The rates dialog only collects numbers; the window turns them into
 * per-layer changes and sends them through the same edits.
 */
#include "probability/gui/opties.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "core/format.h"
#include "core/help.h"
#include "core/numbers.h"
#include "core/taal.h"
#include "output/gui/printbmpform.h"
#include "platform/symbolfont.h"

namespace pm {

namespace {

constexpr int optiehulp = 240;

QToolButton* knop(QWidget* ouder, QStyle::StandardPixmap plaatje, const QString& hint)
{
    auto* b = new QToolButton(ouder);
    b->setIcon(ouder->style()->standardIcon(plaatje));
    b->setToolTip(hint);
    return b;
}

// Makes a titled box of radio buttons whose ids are their positions in the list. The handlers read
// those ids, so changing the order of the texts changes their meaning. The group is a child of the
// box and goes with it; no button is checked yet.
QGroupBox* radiogroep(QWidget* ouder, const QString& titel, const QStringList& items, QButtonGroup*& groep)
{
    auto* g = new QGroupBox(titel, ouder);
    auto* l = new QVBoxLayout(g);
    groep = new QButtonGroup(g);
    for (int i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(items[i], g);
        groep->addButton(r, i);
        l->addWidget(r);
    }
    return g;
}

// Marks an edit as refused, with the reason as tooltip. An empty reason restores black and clears
// the tooltip.
void zetrood(QLineEdit* edit, const QString& reden)
{
    QPalette p = edit->palette();
    p.setColor(QPalette::Text, reden.isEmpty() ? QColor(Qt::black) : QColor(Qt::red));
    edit->setPalette(p);
    edit->setToolTip(reden);
}

} // namespace

Toptievlak::Toptievlak(Toptieform* venster) : venster_(venster)
{
    // Qt no longer clears the background, so paintEvent has to fill the whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Toptievlak::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The scroll area moves this widget, so drawing at the scroll values keeps the picture in the
    // visible corner: scrolled 200 right and 50 down, it is drawn at (200, 50).
    const QScrollArea* s = venster_->ScrollBox1;
    if (!venster_->beeld.isNull())
        p.drawImage(QPoint(s->horizontalScrollBar()->value(), s->verticalScrollBar()->value()), venster_->beeld);
}

// Collects the drift, volatility, yearly interest, subintervals and expiration. It checks nothing
// itself: OK just closes it, and Button1Click reads the edits afterwards.
Tcoxform::Tcoxform(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Cox, Ross and Rubenstein"));
    auto* vorm = new QFormLayout;
    // In the Symbol font m and s are the Greek letters mu and sigma; they are converted so that an
    // ordinary font can show them.
    Label7 = new QLabel(symbolToUnicode(QStringLiteral("m")), this);
    Label8 = new QLabel(symbolToUnicode(QStringLiteral("s")), this);
    Label10 = new QLabel(QStringLiteral("interest"), this);
    Label9 = new QLabel(QStringLiteral("Number of subintervals"), this);
    Label11 = new QLabel(QStringLiteral("Expiration date"), this);
    Edit6 = new QLineEdit(QStringLiteral("0,10"), this);
    Edit7 = new QLineEdit(QStringLiteral("0,03"), this);
    Edit8 = new QLineEdit(QStringLiteral("0,04"), this);
    // A layer is 1/m of a unit of time, so m starts at 1.
    LMDSpinEdit1 = new QSpinBox(this);
    // Button1Click divides by this value, so 0 must stay out of the range.
    LMDSpinEdit1->setRange(1, 100000);
    LMDSpinEdit1->setValue(10);
    LMDSpinEdit2 = new QSpinBox(this);
    // An expiration of 0 is allowed and gives a tree of 0 layers.
    LMDSpinEdit2->setRange(0, 100000);
    LMDSpinEdit2->setValue(10);
    vorm->addRow(Label7, Edit6);
    vorm->addRow(Label8, Edit7);
    vorm->addRow(Label10, Edit8);
    vorm->addRow(Label9, LMDSpinEdit1);
    vorm->addRow(Label11, LMDSpinEdit2);
    BitBtn1 = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtn2 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn2->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(BitBtn1);
    knoppen->addWidget(BitBtn2);
    auto* l = new QVBoxLayout(this);
    l->addLayout(vorm);
    l->addLayout(knoppen);
}

// Creates the controls from the top bar down, lets FormCreate load them from the model, and
// connects the remaining signals last.
Toptieform::Toptieform(QWidget* parent) : TshoweditForm(parent)
{
    setWindowTitle(QStringLiteral("Call and put option"));
    setWindowState(Qt::WindowMaximized);
    setSizeGripEnabled(true);

    auto* balk = new QHBoxLayout;
    BitBtn4 = knop(this, QStyle::SP_DialogSaveButton, QStringLiteral("Output"));
    infobutton = knop(this, QStyle::SP_DialogHelpButton, QStringLiteral("Help"));
    OKBtn = knop(this, QStyle::SP_DialogCloseButton, QStringLiteral("Close"));
    editorbutton = knop(this, QStyle::SP_FileDialogDetailedView, QString());
    for (QToolButton* b : {BitBtn4, infobutton, OKBtn, editorbutton})
        balk->addWidget(b);
    balk->addStretch();

    auto* links = new QVBoxLayout;
    GroupBox1 = new QGroupBox(QStringLiteral("Tree"), this);
    {
        auto* l = new QVBoxLayout(GroupBox1);
        Label1 = new QLabel(QStringLiteral("Number of layers"), GroupBox1);
        // No maximum: a refused size says "Too many branches".
        LMDSpinEdit1 = new QSpinBox(GroupBox1);
        LMDSpinEdit1->setRange(0, std::numeric_limits<int>::max());
        LMDSpinEdit1->setValue(3);
        RadioGroup2 = radiogroep(GroupBox1, QStringLiteral("Kind of tree"),
                                 {QStringLiteral("full tree"), QStringLiteral("recombinant")}, RadioGroup2Knoppen);
        l->addWidget(Label1);
        l->addWidget(LMDSpinEdit1);
        l->addWidget(RadioGroup2);
    }
    // Makes a label with an edit below it and stores both in the members passed by reference, so
    // those pointers are valid only after the call.
    auto regel = [](QWidget* ouder, QLayout* l, QLabel*& label, QLineEdit*& edit, const QString& tekst) {
        label = new QLabel(tekst, ouder);
        edit = new QLineEdit(ouder);
        l->addWidget(label);
        l->addWidget(edit);
    };
    GroupBox2 = new QGroupBox(QStringLiteral("Market"), this);
    {
        auto* l = new QVBoxLayout(GroupBox2);
        regel(GroupBox2, l, Label2, Edit1, QStringLiteral("Good stock (Bull market)"));
        regel(GroupBox2, l, Label3, Edit2, QStringLiteral("Bad stock (Bear market)"));
    }
    GroupBox3 = new QGroupBox(QStringLiteral("Prices"), this);
    {
        auto* l = new QVBoxLayout(GroupBox3);
        regel(GroupBox3, l, Label4, Edit3, QStringLiteral("Bond interest rate"));
        regel(GroupBox3, l, Label6, Edit5, QStringLiteral("Price stock"));
        regel(GroupBox3, l, Label5, Edit4, QStringLiteral("Expiration price"));
    }
    GroupBox4 = new QGroupBox(QStringLiteral("View"), this);
    {
        auto* l = new QVBoxLayout(GroupBox4);
        const QString teksten[] = {QStringLiteral("Real value Stock"), QStringLiteral("Present value Stock"),
                                   QStringLiteral("Real value option"), QStringLiteral("Present value option"),
                                   QStringLiteral("Portfolio")};
        // The colours double as the legend: FormCreate copies them from the check boxes to the
        // model, which keeps the box and the drawn text alike. Texts and colours share the order
        // of CheckBoxen.
        const QColor kleuren[] = {QColor(0x000000u), QColor(0x800000u), QColor(0xFF00FFu), QColor(0xFF0000u),
                                  QColor(0x0000FFu)};
        for (int i = 0; i < 5; ++i) {
            auto* c = new QCheckBox(teksten[i], GroupBox4);
            QPalette p = c->palette();
            // Both roles are set, so the colour shows whichever of the two the style uses for the
            // text of a check box.
            p.setColor(QPalette::WindowText, kleuren[i]);
            p.setColor(QPalette::ButtonText, kleuren[i]);
            c->setPalette(p);
            CheckBoxen[static_cast<std::size_t>(i)] = c;
            l->addWidget(c);
        }
    }
    Button1 = new QPushButton(QStringLiteral("Cox, Ross and Rubenstein"), this);
    RadioGroup1 = radiogroep(this, QStringLiteral("Kind of option"),
                             {QStringLiteral("Call option"), QStringLiteral("Put option")}, RadioGroup1Knoppen);
    // Checking a button from code does not send idClicked, so this does not reach the model.
    RadioGroup1Knoppen->button(0)->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox1, GroupBox2, GroupBox3, GroupBox4, Button1, RadioGroup1})
        links->addWidget(w);
    links->addStretch();

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setBackgroundRole(QPalette::Base);
    QPalette wit = ScrollBox1->palette();
    wit.setColor(QPalette::Base, Qt::white);
    ScrollBox1->setPalette(wit);
    PaintBox1 = new Toptievlak(this);
    ScrollBox1->setWidget(PaintBox1);
    // The viewport is watched, and not the window, because the tree is fitted to the visible area;
    // see eventFilter.
    ScrollBox1->viewport()->installEventFilter(this);
    // Lies over the scroll area as its child and shows the model's error text in place of the
    // tree.
    faltbutton = new QPushButton(ScrollBox1);
    faltbutton->hide();

    // On a low screen the settings scroll instead of being squeezed flat.
    auto* paneel = new QWidget;
    paneel->setLayout(links);
    auto* paneelrol = new QScrollArea(this);
    paneelrol->setWidget(paneel);
    paneelrol->setWidgetResizable(true);
    paneelrol->setFrameShape(QFrame::NoFrame);
    paneelrol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width includes room for the vertical scroll bar. With the horizontal bar switched off,
    // controls would otherwise be cut off when the vertical one appears.
    paneelrol->setFixedWidth(paneel->sizeHint().width() + paneelrol->verticalScrollBar()->sizeHint().width());
    auto* midden = new QHBoxLayout;
    midden->addWidget(paneelrol);
    midden->addWidget(ScrollBox1, 1);
    auto* hoofd = new QVBoxLayout(this);
    hoofd->addLayout(balk);
    hoofd->addLayout(midden, 1);

    // Must come after all controls exist, as it fills them, and before the connections below, so
    // that setting the number of layers does not rebuild the tree.
    FormCreate();

    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, &Toptieform::LMDSpinEdit1Change);
    connect(RadioGroup1Knoppen, &QButtonGroup::idClicked, this, &Toptieform::RadioGroup1Click);
    connect(RadioGroup2Knoppen, &QButtonGroup::idClicked, this, &Toptieform::RadioGroup2Click);
    // clicked reacts to the user and not to setChecked, so loading the boxes from the model does
    // not write back.
    for (QCheckBox* c : CheckBoxen)
        connect(c, &QCheckBox::clicked, this, &Toptieform::checkboxclick);
    connect(Button1, &QPushButton::clicked, this, &Toptieform::Button1Click);
    connect(BitBtn4, &QToolButton::clicked, this, &Toptieform::BitBtn4Click);
    connect(infobutton, &QToolButton::clicked, this, &Toptieform::infobuttonClick);
    // Closes with result 1, the value of QDialog::Accepted.
    connect(OKBtn, &QToolButton::clicked, this, [this] { done(1); });
    // The model places the tree by the scroll positions, so scrolling needs a new drawing and not
    // just a repaint.
    connect(ScrollBox1->horizontalScrollBar(), &QScrollBar::valueChanged, this, &Toptieform::tekenopties);
    connect(ScrollBox1->verticalScrollBar(), &QScrollBar::valueChanged, this, &Toptieform::tekenopties);
}

Toptieform::~Toptieform() = default;

void Toptieform::FormCreate()
{
    // The model gets the address of the window's picture. beeld is declared before model, so the
    // model is destroyed first and does not outlive the picture.
    model = toption::create(&beeld);
    // Pairs each edit with its model field, so one handler serves all five. Edit5 is the stock
    // price and Edit4 the exercise price.
    const std::pair<QLineEdit*, long double toption::*> edits[] = {{Edit1, &toption::op},
                                                                   {Edit2, &toption::neer},
                                                                   {Edit3, &toption::rente},
                                                                   {Edit5, &toption::koers},
                                                                   {Edit4, &toption::uitoefenprijs}};
    for (const auto& [edit, veld] : edits) {
        // Connected before the text is set, so each setText already runs editgewijzigd: the text
        // is parsed, stored and drawn. The edit and field are captured by value because the table
        // is gone when the user types.
        connect(edit, &QLineEdit::textChanged, this, [this, edit, veld] { editgewijzigd(edit, veld); });
        edit->setText(floattostr((*model).*veld));
    }
    // The same order as CheckBoxen and as the assignments in checkboxclick; the three must change
    // together.
    const bool vlaggen[] = {model->toonkoers, model->toonkoershw, model->toonoptie, model->toonoptiehw,
                            model->toonportefeuille};
    for (std::size_t i = 0; i < 5; ++i) {
        CheckBoxen[i]->setChecked(vlaggen[i]);
        model->tekstkleuren[i] = CheckBoxen[i]->palette().color(QPalette::WindowText);
    }
    model->bereken();
    // The spin box has no handler yet, so this shows the model's number of layers without
    // rebuilding the tree.
    LMDSpinEdit1->setValue(model->lagen);
    RadioGroup2Knoppen->button(model->recombinant ? 1 : 0)->setChecked(true);
}

void Toptieform::prepareform()
{
    koppeleditorknoppen(editorbutton);
}

void Toptieform::done(int result)
{
    QDialog::done(result);
}

bool Toptieform::eventFilter(QObject* object, QEvent* event)
{
    // A scroll bar that appears or goes also resizes the viewport, so this can be reached from
    // within tekenopties when it resizes the canvas. The event is still passed on.
    if (object == ScrollBox1->viewport() && event->type() == QEvent::Resize)
        tekenopties();
    return TshoweditForm::eventFilter(object, event);
}

void Toptieform::tekenopties()
{
    // Signals can arrive before FormCreate has made the model.
    if (!model)
        return;
    // Values the model refuses hide the canvas and show the reason instead. Nothing is computed or
    // drawn then, so the picture keeps its previous content until the values are accepted.
    const QString fout = model->waardefout();
    faltbutton->setVisible(!fout.isEmpty());
    PaintBox1->setVisible(fout.isEmpty());
    if (!fout.isEmpty()) {
        faltbutton->setText(fout);
        faltbutton->adjustSize();
        faltbutton->move(10, 10);
        faltbutton->raise();
        return;
    }
    // The steps depend on each other: the values are computed, the visible size and scroll
    // positions are given, and after plaats the tree's size is read for the canvas, which sets the
    // scroll ranges. Drawing comes last.
    model->bereken();
    model->beschikbarebreedte = ScrollBox1->viewport()->width();
    model->beschikbarehoogte = ScrollBox1->viewport()->height();
    model->plaats(ScrollBox1->horizontalScrollBar()->value(), ScrollBox1->verticalScrollBar()->value());
    PaintBox1->resize(model->tekenbreedte, model->tekenhoogte);
    model->teken();
    PaintBox1->update();
}

// Runs at each change of the text. Text that is no number leaves the field and the picture at the
// last good value. An empty edit gives no reason, so it stays black, with the old value still in
// use.
void Toptieform::editgewijzigd(QLineEdit* edit, long double toption::*veld)
{
    long double waarde = 0;
    QString reden;
    if (!leesreeel(edit->text(), waarde, reden)) {
        zetrood(edit, reden);
        return;
    }
    zetrood(edit, QString());
    (*model).*veld = waarde;
    tekenopties();
}

void Toptieform::LMDSpinEdit1Change()
{
    if (model) {
        model->lagen = LMDSpinEdit1->value();
        // A different number of layers changes the tree itself, so it is rebuilt; for a price or
        // rate the recomputation in tekenopties is enough.
        model->maakboom();
    }
    tekenopties();
}

void Toptieform::RadioGroup1Click()
{
    // Id 0 is the call option. The shape of the tree does not depend on this, so there is no
    // maakboom here.
    model->calloptie = RadioGroup1Knoppen->checkedId() == 0;
    tekenopties();
}

void Toptieform::RadioGroup2Click()
{
    // Id 1 is the recombinant tree. Its branches differ from those of the full tree, so the tree
    // is rebuilt before drawing.
    model->recombinant = RadioGroup2Knoppen->checkedId() == 1;
    model->maakboom();
    tekenopties();
}

void Toptieform::checkboxclick()
{
    // Copies all five flags whichever box was clicked, so one handler serves them all.
    model->toonkoers = CheckBoxen[0]->isChecked();
    model->toonkoershw = CheckBoxen[1]->isChecked();
    model->toonoptie = CheckBoxen[2]->isChecked();
    model->toonoptiehw = CheckBoxen[3]->isChecked();
    model->toonportefeuille = CheckBoxen[4]->isChecked();
    tekenopties();
}

void Toptieform::Button1Click()
{
    // Made on first use and then kept, so the numbers typed earlier are still there the next time.
    if (!coxform) {
        coxform = new Tcoxform(this);
        coxform->setWindowModality(Qt::ApplicationModal);
    }
    if (coxform->exec() != QDialog::Accepted)
        return;
    long double mu = 0, sigma = 0, i = 0;
    QString reden;
    // Reading stops at the first edit that fails, so the reason belongs to that one.
    if (!leesreeel(coxform->Edit6->text(), mu, reden) || !leesreeel(coxform->Edit7->text(), sigma, reden) ||
        !leesreeel(coxform->Edit8->text(), i, reden)) {
        // An empty edit reads as no number without a reason of its own.
        melding(reden.isEmpty() ? QStringLiteral("A number is missing") : reden, QString(), mtError, mbOK);
        return;
    }
    // The logarithm below needs 1 + i above 0.
    if (1 + i <= 0) {
        melding(QStringLiteral("The interest must be greater than -1"), QString(), mtError, mbOK);
        return;
    }
    const long double t = coxform->LMDSpinEdit2->value();
    const long double m = coxform->LMDSpinEdit1->value();
    // m layers per unit of time over t units: the dialog's starting values 10 and 10 give 100
    // layers of 0.1 each.
    const long double lagen = m * t;
    // One layer is 1/m of a unit of time.
    const long double duur = 1 / m;
    // Growth over one layer: the drift for its duration plus or minus the volatility times the
    // root of it. With mu 0.10, sigma 0.03 and duration 0.1 the exponents are 0.01 + 0.00949 and
    // 0.01 - 0.00949, which gives about 0.0197 and 0.0005.
    const long double goed = std::exp(sigma * std::sqrt(duur) + mu * duur) - 1;
    const long double slecht = std::exp(mu * duur - sigma * std::sqrt(duur)) - 1;
    // The rate per layer that compounds to the yearly one: 4 percent over layers of 0.1 gives
    // about 0.00393, and ten such layers make 1.04 again.
    const long double rente = std::exp(std::log(1 + i) * duur) - 1;
    // m * t can reach 10000000000, more than an int holds, so it is capped before the cast. A
    // changed value rebuilds the tree through LMDSpinEdit1Change.
    LMDSpinEdit1->setValue(static_cast<int>(std::min<long double>(lagen, std::numeric_limits<int>::max())));
    Edit1->setText(floattostr(goed));
    Edit2->setText(floattostr(slecht));
    Edit3->setText(floattostr(rente));
    // Each setText above has already stored the number parsed from its text. These assignments
    // follow so that the model has the computed values, whatever digits the text kept; placed
    // earlier, they would be overwritten.
    model->op = goed;
    model->neer = slecht;
    model->rente = rente;
    tekenopties();
}

void Toptieform::BitBtn4Click()
{
    // Hands over the picture as last drawn, so the output shows the visible part at the current
    // scroll position.
    toonuitvoerbeeld(beeld);
}

void Toptieform::infobuttonClick()
{
    toonhulp(optiehulp);
}

} // namespace pm
