/*
 * Runs the window in which a regular tree is set up, drawn and edited on the drawing itself. The
 * spin boxes, radio buttons and check boxes write their value into huidigeboom, and tekenboom()
 * then measures the tree, paints the visible part into beeld and has PaintBox1 show it. Clicks
 * take the opposite route: the rectangles left in the tree are tested, Edit3 opens over the one
 * hit, and edit3afsluiten() writes the text back and redraws. updateboom() copies the tree's
 * settings to the controls after a tree has been made, read or saved. The editor has to be closed
 * before the tree is rebuilt or replaced, because bewerktetak points into it.
 */
#include "probability/gui/kansboom.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/algprocs.h"
#include "core/bestandsdialogen.h"
#include "core/gui/ballonhint.h"
#include "core/gui/fontdialoog.h"
#include "core/help.h"
#include "core/instellingen.h"
#include "core/taal.h"
#include "core/tekenen.h"
#include "core/tekstmaat.h"
#include "core/vars.h"
#include "output/gui/printbmpform.h"
#include "probability/gui/boomvenster.h"
#include "probability/gui/printkans.h"
#include "probability/varsboom.h"

namespace pm {

namespace {

constexpr int kansboomhulp = 1025;

// Blanks around the number are allowed, and waarde is left alone when the text does not convert.
// So " 12 " gives 12, while "1.5", an empty text and 3000000000, which does not fit an int, give
// false.
bool geheelgetal(const QString& tekst, std::int32_t& waarde)
{
    bool goed = false;
    const int v = tekst.trimmed().toInt(&goed);
    if (goed)
        waarde = v;
    return goed;
}

} // namespace

// Builds the controls, lets FormCreate() provide the tree and the captions, and connects the
// signals last, so that filling the controls does not start a handler while the tree is still
// being set up.
Tkansboomform::Tkansboomform(QWidget* parent) : TshoweditForm(parent)
{
    setObjectName(QStringLiteral("kansboomform"));
    resize(1000, 700);
    setWindowState(Qt::WindowMaximized);

    titellabel = boomtitel(this);
    SpeedButton4 = boomknop(this, QStyle::SP_FileIcon, QStringLiteral("New tree"));
    SpeedButton5 = boomknop(this, QStyle::SP_DialogOpenButton, QStringLiteral("Open file with tree"));
    SpeedButton1 = boomknop(this, QStyle::SP_DialogSaveButton, QStringLiteral("Save file with tree"));
    SpeedButton2 = boomknop(this, QStyle::SP_FileDialogDetailedView, QStringLiteral("Font"));
    inforbutton = boomknop(this, QStyle::SP_MessageBoxInformation, QStringLiteral("Info"));
    BitBtn2 = boomknop(this, QStyle::SP_FileDialogContentsView, QStringLiteral("Output"));
    editorbutton = boomknop(this, QStyle::SP_FileDialogListView, QString());
    infobutton = boomknop(this, QStyle::SP_DialogHelpButton, QStringLiteral("Help"));
    OKBtn = boomknop(this, QStyle::SP_DialogCloseButton, QStringLiteral("Close"));
    auto* balk = new QHBoxLayout;
    balk->addWidget(titellabel);
    balk->addStretch();
    for (QToolButton* b : {SpeedButton4, SpeedButton5, SpeedButton1, SpeedButton2, inforbutton, BitBtn2, editorbutton,
                           infobutton, OKBtn})
        balk->addWidget(b);

    GroupBox1 = new QGroupBox(this);
    Label1 = new QLabel(GroupBox1);
    SpinEdit1 = new QSpinBox(GroupBox1);
    SpinEdit1->setRange(1, 6);
    SpinEdit1->setValue(3);
    Label2 = new QLabel(GroupBox1);
    SpinEdit2 = new QSpinBox(GroupBox1);
    SpinEdit2->setRange(2, 6);
    SpinEdit2->setValue(2);
    auto* maten = new QGridLayout(GroupBox1);
    maten->addWidget(Label1, 0, 0);
    maten->addWidget(SpinEdit1, 0, 1);
    maten->addWidget(Label2, 1, 0);
    maten->addWidget(SpinEdit2, 1, 1);

    LMDRadioGroup1 = boommodi(this, LMDRadioGroup1Knoppen);

    GroupBox3 = new QGroupBox(this);
    CheckBox1 = new QCheckBox(GroupBox3);
    CheckBox2 = new QCheckBox(GroupBox3);
    CheckBox2->setEnabled(false);
    auto* beeldgroep = new QVBoxLayout(GroupBox3);
    beeldgroep->addWidget(CheckBox1);
    beeldgroep->addWidget(CheckBox2);

    GroupBox2 = new QGroupBox(this);
    BitBtn3 = new QPushButton(GroupBox2);
    auto* papier = new QVBoxLayout(GroupBox2);
    papier->addWidget(BitBtn3);

    auto* regel = new QHBoxLayout;
    // The list type is spelled out because the elements are pointers to different classes, from
    // which a bare braced list cannot deduce one type.
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox1, LMDRadioGroup1, GroupBox3, GroupBox2})
        regel->addWidget(w);
    regel->addStretch();

    ScrollBox1 = boomvlak(this);
    PaintBox1 = new tmuisvak(nullptr, true);
    // beeld is only as large as the scroll box, while PaintBox1 is as large as the tree. Drawing
    // it at the scroll position keeps it over the part in view.
    PaintBox1->opverf = [this](QPainter& p) {
        if (!beeld.isNull())
            p.drawImage(QPoint(scrollx(), scrolly()), beeld);
    };
    PaintBox1->druk = [this](QMouseEvent& e) {
        PaintBox1MouseDown(e.position().toPoint().x(), e.position().toPoint().y());
    };
    PaintBox1->beweeg = [this](QMouseEvent& e) {
        PaintBox1MouseMove(e.position().toPoint().x(), e.position().toPoint().y());
    };
    ScrollBox1->setWidget(PaintBox1);
    ScrollBox1->installEventFilter(this);
    // The editor is a child of the viewport and not of PaintBox1, so its position is in the same
    // coordinates as the rectangles in beeld, with no scroll position to add.
    Edit3 = new QLineEdit(ScrollBox1->viewport());
    Edit3->hide();
    QPalette wit3 = Edit3->palette();
    wit3.setColor(QPalette::Base, Qt::white);
    Edit3->setPalette(wit3);
    Edit3->installEventFilter(this);
    faltbutton = new QPushButton(ScrollBox1->viewport());
    faltbutton->hide();

    auto* hoofd = new QVBoxLayout(this);
    hoofd->addLayout(balk);
    hoofd->addLayout(regel);
    hoofd->addWidget(ScrollBox1, 1);

    shintalgemeen = new tballonhint(this);
    shintprocent = new tballonhint(this);
    shintbeeld = new tballonhint(this);
    shintprinten = new tballonhint(this);

    SpinEdit1->installEventFilter(this);
    SpinEdit2->installEventFilter(this);

    FormCreate();

    connect(SpinEdit1, &QSpinBox::valueChanged, this, &Tkansboomform::SpinEdit1Change);
    connect(SpinEdit2, &QSpinBox::valueChanged, this, &Tkansboomform::SpinEdit2Change);
    connect(CheckBox1, &QCheckBox::toggled, this, &Tkansboomform::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &Tkansboomform::CheckBox2Click);
    // Switching modes toggles two buttons, one off and one on. Only the one that goes on is
    // handled, so the change is processed once.
    connect(LMDRadioGroup1Knoppen, &QButtonGroup::idToggled, this, [this](int, bool aan) {
        if (aan)
            LMDRadioGroup1Change();
    });
    connect(BitBtn2, &QToolButton::clicked, this, &Tkansboomform::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &Tkansboomform::BitBtn3Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &Tkansboomform::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tkansboomform::SpeedButton2Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &Tkansboomform::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &Tkansboomform::SpeedButton5Click);
    connect(inforbutton, &QToolButton::clicked, this, &Tkansboomform::inforbuttonClick);
    connect(infobutton, &QToolButton::clicked, this, &Tkansboomform::infobuttonClick);
    connect(OKBtn, &QToolButton::clicked, this, &Tkansboomform::OKBtnClick);
    // The hand-out balloon acts as the master of the four that inforbuttonClick() shows: closing
    // it closes the others that are still visible.
    connect(shintprinten, &tballonhint::gesloten, this, [this] {
        for (tballonhint* h : {shintalgemeen, shintprocent, shintbeeld})
            if (h->isVisible())
                h->hide();
    });
    // Scrolling needs a new drawing and not just a repaint, since beeld holds nothing outside the
    // visible part.
    connect(ScrollBox1->horizontalScrollBar(), &QScrollBar::valueChanged, this, &Tkansboomform::tekenboom);
    connect(ScrollBox1->verticalScrollBar(), &QScrollBar::valueChanged, this, &Tkansboomform::tekenboom);
}

// The tree was given the address of beeld and measures its text through it. Releasing it here, in
// the body, comes before the members are destroyed, so beeld still exists at that moment.
Tkansboomform::~Tkansboomform()
{
    huidigeboom.reset();
}

// Makes the first picture and the first tree, from the start file if one is set and otherwise a
// new one. A file that cannot be read gives a message and then also a new tree, so huidigeboom is
// filled when this returns. Edit3 must already exist, because it takes over the canvas font here.
void Tkansboomform::FormCreate()
{
    // One pixel is enough for now: the canvas only needs a picture to measure text on, and
    // tekenboom() replaces it by one of the right size. That assignment keeps the address of
    // beeld, so the pointers handed out here stay good.
    beeld = maakbitmap(1, 1);
    tboomcanvas canvas;
    canvas.maat = std::make_shared<tapparaatmaat>(&beeld);
    Edit3->setFont(canvas.font);
    huidigeboom.reset();
    if (!startbestandkansboom.isEmpty()) {
        // The name is copied and cleared before reading, so a start file is used once and a window
        // opened later does not read it again.
        const QString naam = startbestandkansboom;
        startbestandkansboom.clear();
        tleesuitkomst uitkomst = tleesuitkomst::gelezen;
        huidigeboom = tboom::laadvanurl(naam, &beeld, canvas, uitkomst);
        if (!huidigeboom)
            melding(boomleesfout(naam, uitkomst), QString(), mtWarning, mbOK);
        else
            opennaam = naam;
    }
    if (!huidigeboom)
        huidigeboom = tboom::create(&beeld, canvas);
    nieuweteksthoogte();
    updateboom();
    stapbewerken = false;

    Label1->setText(QStringLiteral("Steps"));
    Label2->setText(QStringLiteral("Branches"));
    GroupBox1->setTitle(QStringLiteral("Dimensions"));
    GroupBox3->setTitle(QStringLiteral("View"));
    CheckBox1->setText(QStringLiteral("Table"));
    CheckBox2->setText(QStringLiteral("Numbers"));
    GroupBox2->setTitle(QStringLiteral("For hard-copy"));
    BitBtn3->setText(QStringLiteral("Hand-out"));
    titellabel->setText(QStringLiteral("Regular tree"));
    // A tree without a file gets the plain title here, in place of the one the earlier
    // updateboom() made.
    if (!huidigeboom->bestandsnaam.isEmpty())
        updateboom();
    else
        setWindowTitle(QStringLiteral("Regular tree"));

    scrollbalkbreedte = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    pijlbreedte = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// teksthoogte is a stored copy of the canvas's text height. It has to be renewed after each change
// of tree or font and before the next drawing.
void Tkansboomform::nieuweteksthoogte()
{
    if (huidigeboom)
        huidigeboom->teksthoogte = huidigeboom->canvas.hoogte();
}

// Connects the editor button, sets the folder for the file dialogs and makes the first drawing.
// The folder counts only as long as opennaam is empty, because the dialogs prefer the last file
// name.
void Tkansboomform::prepareform()
{
    koppeleditorknoppen(editorbutton);
    dialoogmap = bestandenmap;
    tekenboom();
}

void Tkansboomform::updateboom()
{
    if (!huidigeboom)
        return;
    const tboom& b = *huidigeboom;
    {
        // Without the blockers, setting the number of steps would call SpinEdit1Change(), which
        // rebuilds the tree with maakboom(), and the other controls would write back into the tree
        // while it is still being copied to them.
        const QSignalBlocker s1(SpinEdit1), s2(SpinEdit2), c1(CheckBox1), c2(CheckBox2), r(LMDRadioGroup1Knoppen);
        SpinEdit1->setValue(b.stappen);
        SpinEdit2->setValue(b.takken);
        // Button 0 is no probabilities, 1 fractions and 2 percentages. geenkansen goes first: a
        // tree with both geenkansen and procenten set shows button 0.
        LMDRadioGroup1Knoppen->button(b.geenkansen ? 0 : b.procenten ? 2 : 1)->setChecked(true);
        CheckBox2->setChecked(b.aantallen);
        CheckBox1->setChecked(b.tabel);
    }
    // The Numbers box follows the mode shown, also for a tree read from a file.
    CheckBox2->setEnabled(!b.geenkansen);
    // The short form has two blanks, as this window has always shown.
    setWindowTitle(boomvenstertitel(b.bestandsnaam, QStringLiteral("Probability"), QStringLiteral("Regular tree File "),
                                    QStringLiteral("Regular tree File  ")));
}

// Draws the tree anew at the current size and scroll position. The order matters: the available
// size goes into the tree, bepaalafmetingen() works out the drawing size, PaintBox1 takes that
// size, the scroll bars follow from it, and only then is the visible part painted. Without a tree
// nothing happens.
void Tkansboomform::tekenboom()
{
    if (!huidigeboom)
        return;
    tboom& b = *huidigeboom;
    faltbutton->setVisible(!b.geldig);
    PaintBox1->setVisible(b.geldig);
    // A tree that is not valid is neither measured nor painted. The button with its message takes
    // the place of the drawing until a valid tree comes along.
    if (!b.geldig) {
        faltbutton->setText(b.boodschap);
        faltbutton->adjustSize();
        faltbutton->move(10, 10);
        faltbutton->raise();
        return;
    }
    // At least one pixel each way, so a picture is never asked for with size zero when the scroll
    // box has no room.
    const int breedte = std::max(ScrollBox1->width(), 1), hoogte = std::max(ScrollBox1->height(), 1);
    if (beeld.size() != QSize(breedte, hoogte))
        beeld = maakbitmap(breedte, hoogte);
    b.beschikbarebreedte = breedte;
    b.beschikbarehoogte = hoogte;
    b.bepaalafmetingen();
    PaintBox1->resize(std::max<int>(b.tekenbreedte, 1), std::max<int>(b.tekenhoogte, 1));
    {
        // The policies change the viewport, not the scroll box, so no resize comes back here.
        const QSignalBlocker h(ScrollBox1->horizontalScrollBar()), v(ScrollBox1->verticalScrollBar());
        // The room a bar takes is subtracted beforehand, so a tree that would end up under the
        // other bar can be scrolled too. With a box 800 wide and a bar of 16 the limit is 784: a
        // tree of 784 gets no horizontal bar, one of 785 does.
        ScrollBox1->setHorizontalScrollBarPolicy(
            PaintBox1->width() > breedte - scrollbalkbreedte ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        ScrollBox1->setVerticalScrollBarPolicy(PaintBox1->height() > hoogte - pijlbreedte ? Qt::ScrollBarAlwaysOn
                                                                                          : Qt::ScrollBarAlwaysOff);
    }
    {
        QPainter p(&beeld);
        QPen pen(Qt::black);
        pen.setWidth(instelling ? instelling->selbol_lijndikte : 2);
        p.setPen(pen);
        b.teken(p, scrollx(), scrolly());
    }
    // Both mouse handlers test this rectangle in every view. Overwriting it when the boxes are not
    // shown keeps the place from an earlier drawing from still reacting.
    if (!b.hokjesweergave())
        b.aantalrechthoek = tklikvak{-1, -1, -1, -1};
    PaintBox1->update();
}

// Handles three things outside the controls themselves: a resized scroll box redraws the tree,
// Enter or loss of focus commits the editor and Escape drops its text, and the spin boxes do not
// accept a minus sign. Keys dealt with here return true, so they do not travel on to the line edit
// or the window. Other events go to the base class.
bool Tkansboomform::eventFilter(QObject* object, QEvent* event)
{
    if (object == ScrollBox1 && event->type() == QEvent::Resize) {
        tekenboom();
    } else if (object == Edit3) {
        if (event->type() == QEvent::KeyPress) {
            const int toets = static_cast<QKeyEvent*>(event)->key();
            if (toets == Qt::Key_Return || toets == Qt::Key_Enter) {
                edit3afsluiten();
                return true;
            }
            if (toets == Qt::Key_Escape) {
                verbergeditor();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            edit3afsluiten();
        }
    } else if ((object == SpinEdit1 || object == SpinEdit2) && event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->text() == QStringLiteral("-"))
            return true;
    }
    return TshoweditForm::eventFilter(object, event);
}

// Closes the editor without saving. Hiding a focused editor sends FocusOut, which would commit the
// text through eventFilter(); sluitend_ makes edit3afsluiten() return at once during the hide.
void Tkansboomform::verbergeditor()
{
    sluitend_ = true;
    Edit3->hide();
    sluitend_ = false;
}

// links and boven are picture coordinates, which are also those of the viewport. The width is that
// of the text in the tree's font plus one hokjesbreedte, which leaves room to type. Everything is
// selected, so typing replaces the old text.
void Tkansboomform::openeditor(int links, int boven, const QString& tekst)
{
    Edit3->setText(tekst);
    Edit3->move(links, boven);
    Edit3->resize(huidigeboom->canvas.breedte(tekst) + huidigeboom->hokjesbreedte, Edit3->sizeHint().height());
    Edit3->show();
    Edit3->raise();
    Edit3->setFocus();
    Edit3->selectAll();
}

// Finds what was clicked and opens the editor on it. The count box is tried first, then the step
// name, then the branches directly under the root; branches at later steps are not tested, since
// they follow through kopieertakken().
void Tkansboomform::PaintBox1MouseDown(int x, int y)
{
    if (!huidigeboom)
        return;
    // An open editor is committed before the flags are cleared, because those flags tell
    // edit3afsluiten() where its text belongs.
    edit3afsluiten();
    aantalbewerken = false;
    stapbewerken = false;
    tboom& b = *huidigeboom;
    // From paint-box to picture coordinates: with the drawing scrolled 300 to the right, a click
    // at x 500 is at 200 in beeld, where the rectangles were recorded.
    x -= scrollx();
    y -= scrolly();
    if (b.aantalrechthoek.binnen(x, y)) {
        aantalbewerken = true;
        openeditor(b.aantalrechthoek.left, b.aantalrechthoek.top, QString::number(b.aantal));
        return;
    }
    if (b.staprechthoek.binnen(x, y)) {
        stapbewerken = true;
        openeditor(b.staprechthoek.left, b.staprechthoek.top, b.stapnaam);
        return;
    }
    const tklikvak* gevonden = nullptr;
    QString tekst;
    for (auto& kind : b.wortel->kinderen) {
        if (kind->naamrechthoek.binnen(x, y)) {
            gevonden = &kind->naamrechthoek;
            tekst = kind->naam;
            kansbewerken = false;
            bewerktetak = kind.get();
        }
        // Probabilities can be clicked only when they are shown. This test comes after the one for
        // the name, so it wins if both rectangles contain the point.
        if (modus() != 0 && kind->kansrechthoek.binnen(x, y)) {
            gevonden = &kind->kansrechthoek;
            tekst = kind->kansweergave;
            kansbewerken = true;
            bewerktetak = kind.get();
        }
    }
    if (gevonden)
        openeditor(gevonden->left, gevonden->top, tekst);
}

// Shows the hand over the same rectangles that PaintBox1MouseDown() reacts to. A new clickable
// part has to be added in both places.
void Tkansboomform::PaintBox1MouseMove(int x, int y)
{
    if (!huidigeboom)
        return;
    const tboom& b = *huidigeboom;
    x -= scrollx();
    y -= scrolly();
    bool raak = b.aantalrechthoek.binnen(x, y) || b.staprechthoek.binnen(x, y);
    for (const auto& kind : b.wortel->kinderen)
        raak = raak || kind->naamrechthoek.binnen(x, y) || (modus() != 0 && kind->kansrechthoek.binnen(x, y));
    PaintBox1->setCursor(raak ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Commits the editor text to the part that was clicked: count, step name, probability or branch
// name, in that order of testing. It does nothing when the editor is hidden, so it may be called
// freely, and bewerktetak is read only while the editor is open. The tree is redrawn afterwards,
// also when the entry was refused.
void Tkansboomform::edit3afsluiten()
{
    if (sluitend_ || !Edit3->isVisible() || !huidigeboom)
        return;
    sluitend_ = true;
    tboom& b = *huidigeboom;
    const QString tekst = Edit3->text();
    // A refused entry closes the editor before its message, so leaving the editor for the
    // message box does not commit it a second time.
    Edit3->hide();
    if (aantalbewerken) {
        std::int32_t n = 0;
        if (geheelgetal(tekst, n)) {
            b.aantal = n;
            b.wortel->verwacht = n;
            b.wortel->berekenteksten();
        } else {
            melding(tekst + QStringLiteral(" is not a whole number"), QString(), mtWarning, mbOK);
        }
    } else if (stapbewerken) {
        b.stapnaam = tekst;
        stapbewerken = false;
    } else if (bewerktetak && kansbewerken) {
        // zetkans() reports its verdict in geldig itself. The old value is kept so that a refused
        // entry does not leave the branch marked as invalid.
        const bool was = bewerktetak->geldig;
        bewerktetak->zetkans(tekst, modus() == 2);
        if (bewerktetak->geldig) {
            // complementeer() comes before the copy, so the branches under the root are settled
            // when kopieertakken() passes them on. The texts are made last, from the final values.
            b.complementeer(*bewerktetak);
            b.wortel->kopieertakken(*b.wortel);
            b.wortel->berekenteksten();
        } else {
            bewerktetak->geldig = was;
            melding(tekst + QStringLiteral(" is not a probability between 0 and 1"), QString(), mtWarning, mbOK);
        }
    } else if (bewerktetak) {
        bewerktetak->naam = tekst;
        b.wortel->kopieertakken(*b.wortel);
    }
    sluitend_ = false;
    tekenboom();
}

// The editor is dropped first, unsaved, because maakboom() builds new branches and bewerktetak
// would otherwise point to an old one while the editor is open.
void Tkansboomform::SpinEdit1Change()
{
    verbergeditor();
    if (huidigeboom) {
        huidigeboom->stappen = SpinEdit1->value();
        huidigeboom->maakboom();
    }
    tekenboom();
}

void Tkansboomform::SpinEdit2Change()
{
    // An unchanged number of branches does not rebuild the tree, and the open editor then stays as
    // it is.
    if (!huidigeboom || SpinEdit2->value() == huidigeboom->takken)
        return;
    verbergeditor();
    huidigeboom->takken = SpinEdit2->value();
    huidigeboom->maakboom();
    tekenboom();
}

void Tkansboomform::CheckBox1Click()
{
    if (huidigeboom)
        huidigeboom->tabel = CheckBox1->isChecked();
    tekenboom();
}

void Tkansboomform::CheckBox2Click()
{
    if (huidigeboom)
        huidigeboom->aantallen = CheckBox2->isChecked();
    tekenboom();
}

// Puts the chosen mode into the tree and renews the texts, which depend on it. Mode 0 clears both
// procenten and the Numbers box.
void Tkansboomform::LMDRadioGroup1Change()
{
    if (!huidigeboom)
        return;
    tboom& b = *huidigeboom;
    const int m = modus();
    CheckBox2->setEnabled(m != 0);
    b.geenkansen = m == 0;
    // The signal is not blocked here on purpose of effect: if the box was on, CheckBox2Click()
    // runs and clears aantallen in the tree as well.
    if (m == 0)
        CheckBox2->setChecked(false);
    b.procenten = m == 2;
    b.wortel->berekenteksten();
    tekenboom();
}

void Tkansboomform::SpeedButton4Click()
{
    verbergeditor();
    // The canvas is copied before the old tree goes, so the new tree keeps the chosen font and its
    // measuring device.
    tboomcanvas canvas = huidigeboom ? huidigeboom->canvas : tboomcanvas{};
    huidigeboom.reset();
    huidigeboom = tboom::create(&beeld, canvas);
    nieuweteksthoogte();
    updateboom();
    huidigeboom->wortel->berekenteksten();
    tekenboom();
}

void Tkansboomform::SpeedButton5Click()
{
    verbergeditor();
    QString naam = opennaam.isEmpty() ? dialoogmap : opennaam;
    if (!openbestandsdialoog(naam, treextensie, trefilter))
        return;
    tleesuitkomst uitkomst = tleesuitkomst::gelezen;
    // The file is read into a separate tree, using the current font. Only after success does it
    // replace huidigeboom, so a failed read leaves the tree and opennaam as they were.
    auto nieuw = tboom::laadvanurl(naam, &beeld, huidigeboom->canvas, uitkomst);
    if (!nieuw) {
        melding(boomleesfout(naam, uitkomst), QString(), mtWarning, mbOK);
        return;
    }
    opennaam = naam;
    huidigeboom = std::move(nieuw);
    nieuweteksthoogte();
    updateboom();
    huidigeboom->wortel->berekenteksten();
    tekenboom();
}

// Saves only a valid tree. opennaam changes after a successful save only, so a cancelled dialog or
// a failed write leaves the name for next time unchanged.
void Tkansboomform::SpeedButton1Click()
{
    verbergeditor();
    tboom& b = *huidigeboom;
    if (!b.geldig) {
        melding(QStringLiteral("The tree cannot be saved: first choose a number of steps and branches that gives a "
                               "tree."),
                QString(), mtWarning, mbOK);
        return;
    }
    QString naam = opennaam.isEmpty() ? dialoogmap : opennaam;
    if (!bewaarbestandsdialoog(naam, treextensie, trefilter, true))
        return;
    if (!b.bewaar(naam)) {
        melding(QStringLiteral("Cannot save ") + naam, QString(), mtWarning, mbOK);
        return;
    }
    updateboom();
    opennaam = naam;
}

void Tkansboomform::SpeedButton2Click()
{
    verbergeditor();
    tboom& b = *huidigeboom;
    QFont font = b.canvas.font;
    if (!fontdialoog(font, this))
        return;
    // The editor gets the same font because openeditor() measures its width with the tree's
    // canvas. The text height and the texts are renewed before drawing, as both depend on the
    // font.
    b.canvas.font = font;
    Edit3->setFont(font);
    nieuweteksthoogte();
    b.wortel->berekenteksten();
    tekenboom();
}

// The print window works on a copy, not on huidigeboom itself. The Numbers choice is passed on
// only when probabilities are shown.
void Tkansboomform::BitBtn3Click()
{
    verbergeditor();
    Tprintkansform printen(this);
    handoutcijfers(*printen.LMDCheckBox1, CheckBox2->isChecked() && modus() != 0);
    auto kopie = tboom::kopie(*huidigeboom);
    kopie->nietwissen = true;
    printen.regulierboom = kopie.get();
    printen.exec();
    // The print window does not own the copy and lives until the end of this method, so its
    // pointer is cleared before the copy is freed.
    printen.regulierboom = nullptr;
    kopie.reset();
    nieuweteksthoogte();
    tekenboom();
}

// Hands over beeld as last drawn, which is the part of the tree in view at the current scroll
// position.
void Tkansboomform::BitBtn2Click()
{
    toonuitvoerbeeld(beeld);
}

void Tkansboomform::inforbuttonClick()
{
    shintalgemeen->toon(
        QStringLiteral("With tree diagrams you have to distinguish between steps and branches. Steps take place one "
                       "after another. Branches give the possibilities which may be chosen at each step.\r\nYou can "
                       "alter the text and the probabilities just by clicking on the boxes. Finally you can save "
                       "and/or print your tree diagram."),
        QPoint(220, 550));
    shintprocent->toonbij(QStringLiteral("Probabilities can be displayed as fractions or percentages. Switching "
                                         "between these changes all entries in the table."),
                          LMDRadioGroup1);
    shintbeeld->toonbij(QStringLiteral("You can work with numbers or probabilities.\r\nIn the table are the outcomes, "
                                       "together with the associated number or probability."),
                        GroupBox3);
    shintprinten->toonbij(QStringLiteral("Drawing a tree is boring. With Handout it is possible to print an empty "
                                         "tree.\r\nIt is also possible to print or save a completed tree."),
                          BitBtn3);
}

void Tkansboomform::infobuttonClick()
{
    toonhulp(kansboomhulp);
}

void Tkansboomform::OKBtnClick()
{
    done(1);
}

// Text still in the editor is dropped, and the balloons are hidden before the base class closes
// the window, so none of them stays behind on the screen.
void Tkansboomform::done(int result)
{
    verbergeditor();
    for (tballonhint* h : {shintalgemeen, shintprocent, shintbeeld, shintprinten})
        h->hide();
    TshoweditForm::done(result);
}

} // namespace pm
