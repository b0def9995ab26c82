/*
 * Shows the probability tree of an urn with balls of two colours and lets the user change the
 * model behind it. The handlers copy a control into vaas; those that alter the experiment or the
 * shape of the tree call maakboom, and all of these end in toonboom. That passes the viewport's
 * size and scroll offset to the model, has it draw and sizes the paint area. The drawing lands in
 * boombitmap, which Tvaasvlak copies to the screen. Signals are connected before the model exists,
 * so the handlers test vaas first.
 */
#include "probability/gui/vaasform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <utility>

#include "core/gui/ballonhint.h"
#include "core/help.h"
#include "core/tekstmaat.h"
#include "output/gui/printbmpform.h"

namespace pm {

namespace {

constexpr int vaashulp = 525;

enum class plaatje { uitvoer, info, les, hulp, sluiten };

// The tool-bar pictures, drawn here so that they look the same on every desktop.
QIcon eigenplaatje(plaatje soort)
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x40, 0x80), 2));
    switch (soort) {
    case plaatje::uitvoer:
        p.setBrush(Qt::white);
        p.drawRect(4, 2, 12, 16);
        for (int y = 6; y <= 14; y += 4)
            p.drawLine(7, y, 13, y);
        break;
    case plaatje::info:
        p.setBrush(QColor(0xFF, 0xFF, 0xC0));
        p.drawEllipse(2, 2, 16, 16);
        p.drawLine(10, 8, 10, 15);
        p.drawPoint(10, 5);
        break;
    case plaatje::les:
        p.setBrush(QColor(0xE0, 0xE8, 0xFF));
        p.drawRect(2, 4, 7, 12);
        p.drawRect(11, 4, 7, 12);
        break;
    case plaatje::hulp:
        p.setBrush(QColor(0xC0, 0xE0, 0xFF));
        p.drawEllipse(2, 2, 16, 16);
        p.drawText(QRect(2, 2, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
        break;
    case plaatje::sluiten:
        p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 3));
        p.drawLine(5, 5, 15, 15);
        p.drawLine(15, 5, 5, 15);
        break;
    }
    return QIcon(pm);
}

QToolButton* knop(QWidget* ouder, plaatje soort, const QString& hint)
{
    auto* b = new QToolButton(ouder);
    b->setIcon(eigenplaatje(soort));
    b->setToolTip(hint);
    b->setFixedHeight(27);
    return b;
}

// At least the given width, wider where the contents need it in the window's font.
void breedtenaarinhoud(QGroupBox* groep, int breedte)
{
    groep->setFixedWidth(std::max(breedte, groep->sizeHint().width()));
}

// A new spin box stands at 0, so a minimum of 1 moves it to 1 here already, before any handler is
// connected.
QSpinBox* teller(QWidget* ouder, int minimum, int maximum)
{
    auto* s = new QSpinBox(ouder);
    s->setRange(minimum, maximum);
    return s;
}

} // namespace

// The dialog returns an invalid colour when the user cancels, and the button then keeps the one it
// had.
tkleurknop::tkleurknop(QWidget* parent) : QToolButton(parent)
{
    setFixedSize(40, 20);
    connect(this, &QToolButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(kleur_, this);
        if (c.isValid())
            zetkleur(c);
    });
}

// An equal colour returns before the signal, so gewijzigd means a real change and handing the
// button its own colour again causes no redraw.
void tkleurknop::zetkleur(const QColor& kleur)
{
    if (kleur == kleur_)
        return;
    kleur_ = kleur;
    setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid black; }").arg(kleur.name()));
    emit gewijzigd();
}

// No parent is given, as setWidget places it in the scroll area. With this attribute Qt does not
// clear the background first, so paintEvent has to cover the whole area itself.
Tvaasvlak::Tvaasvlak(Tvaasform* venster) : venster_(venster)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The widget is as large as the whole drawing, but the picture holds the part for the present
// scroll position. Drawing it at the scroll values puts it in the visible corner: scrolled to
// (300, 120), it starts at (300, 120) in the widget, which is the viewport's top left.
void Tvaasvlak::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QScrollArea* s = venster_->ScrollBox2;
    if (!venster_->boombitmap.isNull())
        p.drawImage(QPoint(s->horizontalScrollBar()->value(), s->verticalScrollBar()->value()), venster_->boombitmap);
}

Tvaasform::Tvaasform(QWidget* parent) : TshoweditForm(parent)
{
    setWindowTitle(QStringLiteral("Probability"));
    setWindowState(Qt::WindowMaximized);
    setSizeGripEnabled(true);
    QFont vensterfont(QStringLiteral("MS Sans Serif"));
    vensterfont.setPixelSize(11);
    setFont(vensterfont);

    Panel1 = new QWidget(this);
    Panel1->setFixedHeight(43);
    auto* balk = new QHBoxLayout(Panel1);
    titellabel = new QLabel(Panel1);
    QFont tf = titellabel->font();
    tf.setBold(true);
    tf.setPixelSize(19);
    titellabel->setFont(tf);
    balk->addWidget(titellabel);
    balk->addStretch();
    BitBtn4 = knop(Panel1, plaatje::uitvoer, QStringLiteral("Output"));
    BitBtn2 = knop(Panel1, plaatje::info, QStringLiteral("Info"));
    editorbutton = knop(Panel1, plaatje::les, QString());
    infobutton = knop(Panel1, plaatje::hulp, QStringLiteral("Help"));
    OKBtn = knop(Panel1, plaatje::sluiten, QStringLiteral("Close"));
    for (QToolButton* b : {BitBtn4, BitBtn2, editorbutton, infobutton, OKBtn})
        balk->addWidget(b);

    Panel2 = new QWidget(this);
    Panel2->setFixedHeight(106);
    auto* instellingen = new QHBoxLayout(Panel2);
    instellingen->setContentsMargins(6, 6, 6, 6);

    GroupBox2 = new QGroupBox(QStringLiteral("Number of balls in urn"), Panel2);
    GroupBox2->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    {
        auto* l = new QGridLayout(GroupBox2);
        Label4 = new QLabel(QStringLiteral("Colour 1"), GroupBox2);
        SpinEdit3 = teller(GroupBox2, 0, 5000);
        LMDColorEdit1 = new tkleurknop(GroupBox2);
        Label6 = new QLabel(QStringLiteral("Colour 2"), GroupBox2);
        SpinEdit5 = teller(GroupBox2, 0, 5000);
        LMDColorEdit2 = new tkleurknop(GroupBox2);
        // The bold font meant for the group's title would otherwise carry over to these labels and
        // spin boxes.
        for (QWidget* w : std::initializer_list<QWidget*>{Label4, Label6, SpinEdit3, SpinEdit5})
            w->setStyleSheet(QStringLiteral("font-weight: normal;"));
        l->addWidget(Label4, 0, 0);
        l->addWidget(SpinEdit3, 0, 1);
        l->addWidget(LMDColorEdit1, 0, 2);
        l->addWidget(Label6, 1, 0);
        l->addWidget(SpinEdit5, 1, 1);
        l->addWidget(LMDColorEdit2, 1, 2);
    }
    GroupBox1 = new QGroupBox(QStringLiteral("Draw balls"), Panel2);
    {
        auto* l = new QGridLayout(GroupBox1);
        Label1 = new QLabel(QStringLiteral("Number of balls"), GroupBox1);
        // No maximum: a refused build says why.
        LMDSpinEdit1 = teller(GroupBox1, 1, std::numeric_limits<int>::max());
        RadioButton1 = new QRadioButton(QStringLiteral("With replacement"), GroupBox1);
        RadioButton2 = new QRadioButton(QStringLiteral("Without replacement"), GroupBox1);
        RadioButton1->setChecked(true);
        l->addWidget(Label1, 0, 0);
        l->addWidget(LMDSpinEdit1, 0, 1);
        l->addWidget(RadioButton1, 1, 0, 1, 2);
        l->addWidget(RadioButton2, 2, 0, 1, 2);
    }
    radiogroup2 = new QGroupBox(QStringLiteral("Probabilities"), Panel2);
    // Id 0 stands for fractions and id 1 for percentages; zetknoppen and RadioGroup2Click rely on
    // this order.
    radiogroup2Knoppen = new QButtonGroup(radiogroup2);
    {
        auto* l = new QVBoxLayout(radiogroup2);
        const QString items[] = {QStringLiteral("Fractions"), QStringLiteral("Percentage")};
        for (int i = 0; i < 2; ++i) {
            auto* r = new QRadioButton(items[i], radiogroup2);
            radiogroup2Knoppen->addButton(r, i);
            l->addWidget(r);
        }
    }
    GroupBox3 = new QGroupBox(QStringLiteral("View"), Panel2);
    {
        auto* l = new QGridLayout(GroupBox3);
        CheckBox1 = new QCheckBox(QStringLiteral("Probability on branch"), GroupBox3);
        CheckBox2 = new QCheckBox(QStringLiteral("Probability at node"), GroupBox3);
        CheckBox3 = new QCheckBox(QStringLiteral("Table"), GroupBox3);
        RadioButton6 = new QRadioButton(QStringLiteral("Branches splitted"), GroupBox3);
        RadioButton7 = new QRadioButton(QStringLiteral("Branches combined"), GroupBox3);
        l->addWidget(CheckBox1, 0, 0);
        l->addWidget(CheckBox2, 1, 0);
        l->addWidget(CheckBox3, 2, 0);
        l->addWidget(RadioButton6, 0, 1);
        l->addWidget(RadioButton7, 1, 1);
    }
    const std::pair<QGroupBox*, int> groepen[] = {
        {GroupBox2, 186}, {GroupBox1, 176}, {radiogroup2, 121}, {GroupBox3, 368}};
    // This runs after the groups are filled, because the size hint counts only what is already in
    // their layouts.
    for (const auto& [groep, breedte] : groepen) {
        breedtenaarinhoud(groep, breedte);
        instellingen->addWidget(groep);
    }
    instellingen->addStretch();

    ScrollBox2 = new QScrollArea(this);
    ScrollBox2->setBackgroundRole(QPalette::Base);
    QPalette wit = ScrollBox2->palette();
    wit.setColor(QPalette::Base, Qt::white);
    ScrollBox2->setPalette(wit);
    PaintBox2 = new Tvaasvlak(this);
    // The scroll area leaves its widget's size alone unless told otherwise, so the size that
    // toonboom sets decides whether there is anything to scroll.
    ScrollBox2->setWidget(PaintBox2);
    ScrollBox2->viewport()->installEventFilter(this);
    // A child of the viewport and not of the paint area: it stays in place when the tree scrolls
    // and can be seen while PaintBox2 is hidden.
    faltbutton = new QPushButton(ScrollBox2->viewport());
    faltbutton->setGeometry(344, 56, 305, 49);
    faltbutton->setStyleSheet(QStringLiteral("QPushButton { background: red; color: white; font-weight: bold; }"));
    faltbutton->hide();

    shintalgemeen = new tballonhint(this);
    QFont hf(QStringLiteral("Arial"));
    hf.setBold(true);
    hf.setPixelSize(15);
    shintalgemeen->setFont(hf);
    shintbeeld = new tballonhint(this);
    QFont bf(QStringLiteral("MS Sans Serif"));
    bf.setPixelSize(13);
    shintbeeld->setFont(bf);

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);
    hoofd->addWidget(Panel1);
    hoofd->addWidget(Panel2);
    hoofd->addWidget(ScrollBox2, 1);

    // Connected before FormCreate: putting the model into the controls goes through them.
    connect(SpinEdit3, &QSpinBox::valueChanged, this, &Tvaasform::SpinEdit3Change);
    connect(SpinEdit5, &QSpinBox::valueChanged, this, &Tvaasform::SpinEdit5Change);
    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, &Tvaasform::LMDSpinEdit1Change);
    connect(LMDColorEdit1, &tkleurknop::gewijzigd, this, &Tvaasform::LMDColorEdit1Change);
    connect(LMDColorEdit2, &tkleurknop::gewijzigd, this, &Tvaasform::LMDColorEdit2Change);
    // Connecting one button of the pair is enough, since choosing either one toggles it. With both
    // connected each change would build the tree twice.
    connect(RadioButton1, &QRadioButton::toggled, this, &Tvaasform::RadioButton1Click);
    // RadioButton7 speaks for its pair in the same way, although the handler carries the other
    // button's number.
    connect(RadioButton7, &QRadioButton::toggled, this, &Tvaasform::RadioButton6Click);
    // A change toggles two buttons, the one released and the one chosen. Only the second counts,
    // which saves a redraw and ensures that checkedId gives the new choice.
    connect(radiogroup2Knoppen, &QButtonGroup::idToggled, this, [this](int, bool aan) {
        if (aan)
            RadioGroup2Click();
    });
    connect(CheckBox1, &QCheckBox::toggled, this, &Tvaasform::CheckBox1Change);
    connect(CheckBox2, &QCheckBox::toggled, this, &Tvaasform::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::toggled, this, &Tvaasform::CheckBox3Click);
    connect(BitBtn4, &QToolButton::clicked, this, &Tvaasform::BitBtn4Click);
    connect(BitBtn2, &QToolButton::clicked, this, &Tvaasform::BitBtn2Click);
    connect(infobutton, &QToolButton::clicked, this, &Tvaasform::infobuttonClick);
    connect(OKBtn, &QToolButton::clicked, this, [this] { done(1); });
    // BitBtn2Click opens two balloons together; closing the one at the check box also takes away
    // the general one.
    connect(shintbeeld, &tballonhint::gesloten, this, [this] { shintalgemeen->hide(); });
    // Scrolling has to draw again and not just repaint, because the model places the tree for the
    // offset it is given.
    connect(ScrollBox2->horizontalScrollBar(), &QScrollBar::valueChanged, this, &Tvaasform::toonboom);
    connect(ScrollBox2->verticalScrollBar(), &QScrollBar::valueChanged, this, &Tvaasform::toonboom);

    FormCreate();
}

Tvaasform::~Tvaasform() = default;

// Creates the model, puts it into the controls and builds the first tree. Until vaas is set here,
// toonboom and the handlers return without touching the tree.
void Tvaasform::FormCreate()
{
    // A picture of one pixel until the first layout sizes it: its measures need a device.
    boombitmap = QImage(1, 1, QImage::Format_RGB32);
    tboomcanvas canvas;
    canvas.font.setBold(true);
    // The measure and the model both get the address of the member boombitmap, the same image that
    // Tvaasvlak paints and BitBtn4Click sends out.
    canvas.maat = std::make_shared<tapparaatmaat>(&boombitmap);
    vaas = tvaas::create(&boombitmap, canvas);
    zetknoppen();
    // Called directly because RadioButton1 was checked before its signal was connected. It sets
    // the title and builds the tree with the choice on replacement that zetknoppen has just
    // stored.
    RadioButton1Click();
}

void Tvaasform::prepareform()
{
    koppeleditorknoppen(editorbutton);
}

// Setting a control can run its handler at once, so the model may be built and drawn several times
// on the way. The closing toonboom draws with all settings in place.
void Tvaasform::zetknoppen()
{
    if (!vaas)
        return;
    SpinEdit3->setValue(vaas->aantal1);
    SpinEdit5->setValue(vaas->aantal2);
    LMDColorEdit1->zetkleur(vaas->kleur1);
    LMDColorEdit2->zetkleur(vaas->kleur2);
    LMDSpinEdit1->setValue(vaas->trekkingen + 1);
    // Unchecking the checked button of an exclusive pair has no effect in Qt; the call that passes
    // true makes the switch, and the other button follows.
    RadioButton6->setChecked(!vaas->samen);
    RadioButton7->setChecked(vaas->samen);
    radiogroup2Knoppen->button(vaas->breuken ? 0 : 1)->setChecked(true);
    // From here the direction is reversed: the check boxes and the choice on replacement are read
    // from the window into the model, so the window's initial state decides them.
    vaas->kanstak = CheckBox1->isChecked();
    vaas->kansknoop = CheckBox2->isChecked();
    vaas->terugleggen = RadioButton1->isChecked();
    toonboom();
}

// The viewport gets its real size only at layout and changes again when a scroll bar appears or
// goes. The event is passed on, so the scroll area still handles it.
bool Tvaasform::eventFilter(QObject* object, QEvent* event)
{
    if (object == ScrollBox2->viewport() && event->type() == QEvent::Resize)
        toonboom();
    return TshoweditForm::eventFilter(object, event);
}

// Shows either the tree or, when the model reports through goed that it could not be built, the
// red message. It only places and draws; changed numbers need maakboom first, or the old tree
// appears again.
void Tvaasform::toonboom()
{
    if (!vaas)
        return;
    faltbutton->setVisible(!vaas->goed);
    PaintBox2->setVisible(vaas->goed);
    // The drawing steps are skipped for a failed build, and boombitmap is not drawn again until a
    // later build succeeds.
    if (!vaas->goed) {
        faltbutton->setText(vaas->boodschap);
        faltbutton->raise();
        return;
    }
    // The size and the offset must be known before teken, as they decide which part of the tree is
    // drawn.
    vaas->breedte = ScrollBox2->viewport()->width();
    vaas->hoogte = ScrollBox2->viewport()->height();
    const QScrollBar* h = ScrollBox2->horizontalScrollBar();
    const QScrollBar* v = ScrollBox2->verticalScrollBar();
    // A hidden scroll bar counts as offset 0, which is also the case before the window is shown.
    vaas->plaatsboom(h->isVisible() ? h->value() : 0, v->isVisible() ? v->value() : 0);
    vaas->teken();
    // The new size sets the range of the scroll bars. When a smaller tree cuts back a scroll
    // value, valueChanged calls this method again with the corrected offset.
    PaintBox2->resize(vaas->tekenbreedte, vaas->tekenhoogte);
    PaintBox2->update();
}

// Both counts go to the model together, the other one taken from the model itself. The equality
// test stops the tree from being built again when zetknoppen writes the model's own value into the
// control.
void Tvaasform::SpinEdit3Change()
{
    if (!vaas || SpinEdit3->value() == vaas->aantal1)
        return;
    vaas->zetaantallen(SpinEdit3->value(), vaas->aantal2);
    vaas->maakboom();
    toonboom();
}

// The count of the second colour takes the same path: the counts first, then maakboom, then the
// drawing.
void Tvaasform::SpinEdit5Change()
{
    if (!vaas)
        return;
    vaas->zetaantallen(vaas->aantal1, SpinEdit5->value());
    vaas->maakboom();
    toonboom();
}

void Tvaasform::LMDSpinEdit1Change()
{
    if (!vaas || LMDSpinEdit1->value() == vaas->trekkingen)
        return;
    vaas->trekkingen = LMDSpinEdit1->value();
    // The control sets no upper limit, so a build can fail here; toonboom then shows the model's
    // message in place of the tree.
    vaas->maakboom();
    toonboom();
}

// A colour affects only the drawing, so the tree is not built again. The same holds for the second
// colour, the notation of the probabilities and the three check boxes.
void Tvaasform::LMDColorEdit1Change()
{
    if (!vaas)
        return;
    vaas->kleur1 = LMDColorEdit1->kleur();
    toonboom();
}

void Tvaasform::LMDColorEdit2Change()
{
    if (!vaas)
        return;
    vaas->kleur2 = LMDColorEdit2->kleur();
    toonboom();
}

// Also sets the title, which happens even without a model. Replacement changes the probabilities
// of later draws, so the tree must be built anew.
void Tvaasform::RadioButton1Click()
{
    titellabel->setText(RadioButton1->isChecked() ? QStringLiteral("Urn model: With replacement")
                                                  : QStringLiteral("Urn model: Without replacement"));
    if (!vaas)
        return;
    vaas->terugleggen = RadioButton1->isChecked();
    vaas->maakboom();
    toonboom();
}

// Combining branches changes the nodes of the tree and not just its look, hence maakboom. When the
// model already has this setting, as when zetknoppen fills the controls, nothing is done.
void Tvaasform::RadioButton6Click()
{
    if (!vaas || RadioButton7->isChecked() == vaas->samen)
        return;
    vaas->samen = RadioButton7->isChecked();
    vaas->maakboom();
    toonboom();
}

void Tvaasform::RadioGroup2Click()
{
    if (!vaas)
        return;
    vaas->breuken = radiogroup2Knoppen->checkedId() == 0;
    toonboom();
}

void Tvaasform::CheckBox1Change()
{
    if (!vaas)
        return;
    vaas->kanstak = CheckBox1->isChecked();
    toonboom();
}

void Tvaasform::CheckBox2Click()
{
    if (!vaas)
        return;
    vaas->kansknoop = CheckBox2->isChecked();
    toonboom();
}

void Tvaasform::CheckBox3Click()
{
    if (!vaas)
        return;
    vaas->tabel = CheckBox3->isChecked();
    toonboom();
}

// Sends out the picture as toonboom last drew it, so the window size and scroll position at that
// moment determine what it contains.
void Tvaasform::BitBtn4Click()
{
    toonuitvoerbeeld(boombitmap);
}

// The general text appears at a fixed point and the text on the two kinds of probability next to
// the check box it explains, so both can be read together.
void Tvaasform::BitBtn2Click()
{
    shintalgemeen->toon(QStringLiteral("The urn contains balls of two colors. Balls are chosen at random and are not "
                                       "replaced.\r\nThe branches have the same color as the balls."),
                        QPoint(200, 300));
    shintbeeld->toonbij(QStringLiteral("\"Probability on branch\" is the probability of choosing that branch from "
                                       "the current node.\r\r\"Probability at node\" is the probability of reaching "
                                       "that node from the starting point.\r\nThe probabilities at the nodes are in "
                                       "yellow boxes."),
                        CheckBox1);
}

void Tvaasform::infobuttonClick()
{
    toonhulp(vaashulp);
}

} // namespace pm
