/*
 * Shows the free tree held in the global huidigefreeboom and lets the user edit it with the mouse,
 * a popup menu and two floating line edits. An edit typically changes the tree, sets its
 * herschikken flag and calls tekenen(), which lays the tree out again when flagged, settles the
 * scroll position and draws the visible part into the bitmap beeld. The paint box then copies
 * beeld and adds the drag band. Mouse points are converted to tree coordinates before the hit
 * test, whose result (raaknode and raakdeel) chooses between editing, dragging and the menu; a
 * miss starts panning. prepareform() binds a tree left by an earlier window, and the destructor
 * unbinds it, because the tree outlives the form.
 */
#include "probability/gui/freediagram.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/algprocs.h"
#include "core/bestandsdialogen.h"
#include "core/breuk.h"
#include "core/gui/ballonhint.h"
#include "core/gui/fontdialoog.h"
#include "core/help.h"
#include "core/instellingen.h"
#include "core/numbers.h"
#include "core/taal.h"
#include "core/tekenen.h"
#include "core/tekstmaat.h"
#include "core/vars.h"
#include "output/gui/printbmpform.h"
#include "probability/freeboom.h"
#include "probability/gui/freetreenieuw.h"
#include "probability/gui/boomvenster.h"
#include "probability/gui/printkans.h"

namespace pm {

namespace {

constexpr int freehulp = 1760;

std::int32_t afgerond(long double x)
{
    const long double r = std::nearbyint(x);
    return r > 1e9L ? 1000000000 : r < -1e9L ? -1000000000 : static_cast<std::int32_t>(r);
}

// The two-point QRect counts both corners as inside, so left 10 and right 20 give a width of 11.
QRect naarrect(const tklikvak& v)
{
    return QRect(QPoint(v.left, v.top), QPoint(v.right, v.bottom));
}

} // namespace

// Builds the widgets, has FormCreate() fill in the texts and perhaps open a start file, and
// connects the signals last. The tree is bound to the window, or a new one made, later in
// prepareform().
TfreediagramForm::TfreediagramForm(QWidget* parent) : TshoweditForm(parent)
{
    setObjectName(QStringLiteral("freediagramform"));
    resize(1000, 700);
    setWindowState(Qt::WindowMaximized);

    titellabel = boomtitel(this);
    SpeedButton2 = boomknop(this, QStyle::SP_FileDialogDetailedView, QString());
    SpeedButton4 = boomknop(this, QStyle::SP_FileIcon, QString());
    SpeedButton5 = boomknop(this, QStyle::SP_DialogOpenButton, QString());
    SpeedButton1 = boomknop(this, QStyle::SP_DialogSaveButton, QString());
    SpeedButton3 = boomknop(this, QStyle::SP_FileDialogInfoView, QString());
    BitBtn1 = boomknop(this, QStyle::SP_FileDialogContentsView, QString());
    inforbutton = boomknop(this, QStyle::SP_MessageBoxInformation, QString());
    editorbutton = boomknop(this, QStyle::SP_FileDialogListView, QString());
    infobutton = boomknop(this, QStyle::SP_DialogHelpButton, QString());
    OKBtn = boomknop(this, QStyle::SP_DialogCloseButton, QString());
    auto* balk = new QHBoxLayout;
    balk->addWidget(titellabel);
    balk->addStretch();
    for (QToolButton* b : {SpeedButton2, SpeedButton4, SpeedButton5, SpeedButton1, SpeedButton3, BitBtn1, inforbutton,
                           editorbutton, infobutton, OKBtn})
        balk->addWidget(b);

    GroupBox3 = new QGroupBox(this);
    CheckBox2 = new QCheckBox(GroupBox3);
    CheckBox2->setChecked(true);
    CheckBox1 = new QCheckBox(GroupBox3);
    auto* beeldgroep = new QVBoxLayout(GroupBox3);
    beeldgroep->addWidget(CheckBox2);
    beeldgroep->addWidget(CheckBox1);
    LMDRadioGroup1 = boommodi(this, LMDRadioGroup1Knoppen);
    GroupBox2 = new QGroupBox(this);
    BitBtn3 = new QPushButton(GroupBox2);
    auto* papier = new QVBoxLayout(GroupBox2);
    papier->addWidget(BitBtn3);
    Button1 = new QPushButton(this);
    auto* regel = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox3, LMDRadioGroup1, GroupBox2, Button1})
        regel->addWidget(w);
    regel->addStretch();

    ScrollBox1 = boomvlak(this);
    // Made without a parent; setWidget() below hands it to the scroll box, which then owns it.
    PaintBox1 = new tmuisvak(nullptr, true);
    // zichtbaar, beeldplek and beeld are left ready by tekenen(), so a repaint does no layout
    // work.
    PaintBox1->opverf = [this](QPainter& p) {
        if (zichtbaar)
            p.drawImage(beeldplek, beeld);
        // The rubber band of a drag, over the copied picture.
        if (bandgetekend)
            tekensleepband(p, anker, bandeind);
    };
    PaintBox1->druk = [this](QMouseEvent& e) {
        PaintBox1MouseDown(e.button(), e.position().toPoint(), e.globalPosition().toPoint());
    };
    // A button held down, whichever it is, counts as pressed; what the move does depends on
    // whether the press set pannen or slepen.
    PaintBox1->beweeg = [this](QMouseEvent& e) {
        PaintBox1MouseMove(e.position().toPoint(), e.globalPosition().toPoint(), e.buttons() != Qt::NoButton);
    };
    PaintBox1->los = [this](QMouseEvent& e) { PaintBox1MouseUp(e.position().toPoint()); };
    ScrollBox1->setWidget(PaintBox1);
    ScrollBox1->installEventFilter(this);
    // The edits are children of the viewport and not of the paint box, so they are placed in
    // viewport coordinates: the place in the picture minus the scroll position.
    Edit1 = new QLineEdit(ScrollBox1->viewport());
    Edit2 = new QLineEdit(ScrollBox1->viewport());
    for (QLineEdit* e : {Edit1, Edit2}) {
        e->hide();
        e->installEventFilter(this);
    }

    PopupMenu1 = new QMenu(this);
    Taktoevoegen1 = PopupMenu1->addAction(QStringLiteral("Insert new branch"));
    akervoor1 = PopupMenu1->addAction(QStringLiteral("Branch before"));
    Takverwijderen1 = PopupMenu1->addAction(QStringLiteral(" Delete branch"));
    PopupMenu1->addSeparator();
    Kopieren1 = PopupMenu1->addAction(QStringLiteral("Copy"));
    Plakken1 = PopupMenu1->addAction(QStringLiteral("Paste"));
    Knippen1 = PopupMenu1->addAction(QStringLiteral("Cut"));
    // exec() returns when the menu has closed, and the slot of the chosen action runs before that.
    // popupknoop must therefore be set before this is called.
    toonpopup = [](QMenu& m, QPoint globaal) { m.exec(globaal); };

    auto* hoofd = new QVBoxLayout(this);
    hoofd->addLayout(balk);
    hoofd->addLayout(regel);
    hoofd->addWidget(ScrollBox1, 1);

    shintalgemeen = new tballonhint(this);
    shintprocent = new tballonhint(this);
    shintbeeld = new tballonhint(this);
    shintnew = new tballonhint(this);
    shintprinten = new tballonhint(this);

    FormCreate();

    // idClicked and clicked come from the user's clicks and not from setChecked(), so updateboom()
    // can set the controls without starting these slots.
    connect(LMDRadioGroup1Knoppen, &QButtonGroup::idClicked, this, &TfreediagramForm::LMDRadioGroup1Change);
    connect(CheckBox2, &QCheckBox::clicked, this, &TfreediagramForm::CheckBox2Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &TfreediagramForm::CheckBox1Click);
    connect(Button1, &QPushButton::clicked, this, &TfreediagramForm::Button1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TfreediagramForm::SpeedButton2Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TfreediagramForm::createtree);
    connect(SpeedButton5, &QToolButton::clicked, this, &TfreediagramForm::SpeedButton5Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TfreediagramForm::SpeedButton1Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TfreediagramForm::SpeedButton3Click);
    connect(BitBtn1, &QToolButton::clicked, this, &TfreediagramForm::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TfreediagramForm::BitBtn3Click);
    connect(inforbutton, &QToolButton::clicked, this, &TfreediagramForm::inforbuttonClick);
    connect(infobutton, &QToolButton::clicked, this, [] { toonhulp(freehulp); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { done(1); });
    connect(Taktoevoegen1, &QAction::triggered, this, &TfreediagramForm::Taktoevoegen1Click);
    connect(akervoor1, &QAction::triggered, this, &TfreediagramForm::akervoor1Click);
    connect(Takverwijderen1, &QAction::triggered, this, &TfreediagramForm::Takverwijderen1Click);
    connect(Kopieren1, &QAction::triggered, this, &TfreediagramForm::Kopieren1Click);
    connect(Plakken1, &QAction::triggered, this, &TfreediagramForm::Plakken1Click);
    connect(Knippen1, &QAction::triggered, this, &TfreediagramForm::Knippen1Click);
    // Closing the hint about printing takes the other four with it.
    connect(shintprinten, &tballonhint::gesloten, this, [this] {
        for (tballonhint* h : {shintalgemeen, shintprocent, shintbeeld, shintnew})
            if (h->isVisible())
                h->hide();
    });
    // beeld holds just the visible part of the tree, so a scroll needs a new drawing and not
    // merely a shifted one.
    connect(ScrollBox1->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TfreediagramForm::tekenen);
    connect(ScrollBox1->verticalScrollBar(), &QScrollBar::valueChanged, this, &TfreediagramForm::tekenen);
}

TfreediagramForm::~TfreediagramForm()
{
    // The tree stays for the next opening; it must not keep measuring on this window's picture.
    if (huidigefreeboom) {
        // koppelboom() sets both again when a next window opens on this tree.
        huidigefreeboom->bitmap = nullptr;
        huidigefreeboom->canvas.maat.reset();
    }
}

void TfreediagramForm::balkmaten()
{
    // The style has one thickness for both bars: the width of the vertical one and the height of
    // the horizontal one.
    vbalkbreedte = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    hbalkhoogte = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void TfreediagramForm::FormCreate()
{
    balkmaten();
    volledig = true;
    setWindowTitle(QStringLiteral("Free tree"));
    titellabel->setText(QStringLiteral("Free tree"));
    SpeedButton2->setToolTip(QStringLiteral("Compose new tree"));
    SpeedButton4->setToolTip(QStringLiteral("New free tree"));
    SpeedButton5->setToolTip(QStringLiteral("Open tree"));
    SpeedButton1->setToolTip(QStringLiteral("Save tree"));
    SpeedButton3->setToolTip(QStringLiteral("Font"));
    BitBtn1->setToolTip(QStringLiteral("Output"));
    inforbutton->setToolTip(QStringLiteral("Info"));
    infobutton->setToolTip(QStringLiteral("Help"));
    OKBtn->setToolTip(QStringLiteral("Close"));
    GroupBox3->setTitle(QStringLiteral("View"));
    CheckBox2->setText(QStringLiteral("Numbers"));
    CheckBox1->setText(QStringLiteral("Table"));
    GroupBox2->setTitle(QStringLiteral("For hard-copy"));
    BitBtn3->setText(QStringLiteral("Hand-out"));
    Button1->setText(QStringLiteral("Format tree"));
    // A bitmap to measure on until tekenen() makes one of the visible size.
    beeld = maakbitmap(1, 1);
    // A tree kept from an earlier window goes before the start file. If the file cannot be read,
    // huidigefreeboom stays empty and prepareform() makes a new tree.
    if (!huidigefreeboom && !startbestandfreediagram.isEmpty()) {
        const QString naam = startbestandfreediagram;
        // Cleared before the file is opened, so a file that fails is not tried again by the next
        // window.
        startbestandfreediagram.clear();
        tboomcanvas canvas;
        canvas.maat = std::make_shared<tapparaatmaat>(&beeld);
        tleesuitkomst uitkomst = tleesuitkomst::gelezen;
        huidigefreeboom = tfreeboom::openen(naam, &beeld, canvas, uitkomst);
        if (!huidigefreeboom)
            melding(boomleesfout(naam, uitkomst), QString(), mtWarning, mbOK);
    }
}

// Ties huidigefreeboom to this window: its bitmap, a measurer on that bitmap, the minimum size and
// the owner pointers in its nodes. Both the tree and its root must exist. The layout is flagged as
// out of date because it may have been made for another window's size.
void TfreediagramForm::koppelboom()
{
    tfreeboom& b = *huidigefreeboom;
    b.bitmap = &beeld;
    b.canvas.maat = std::make_shared<tapparaatmaat>(&beeld);
    b.minhoogte = ScrollBox1->height();
    b.minbreedte = ScrollBox1->width();
    zeteigenaar(*b.wortel, &b);
    b.herschikken = true;
    fontmaten(b);
}

void TfreediagramForm::prepareform()
{
    koppeleditorknoppen(editorbutton);
    balkmaten();
    schermbepalen();
    // The open and save dialogs start here while the tree has no file name.
    dialoogmap = bestandenmap;
    // The tree survives the window, so reopening goes on with the same one.
    if (huidigefreeboom && huidigefreeboom->wortel) {
        koppelboom();
        updateboom();
        tekenen();
    } else {
        createtree();
    }
}

void TfreediagramForm::verbergedits()
{
    // Hiding an edit that has the focus sends it a FocusOut, which the event filter takes as a
    // wish to apply the text. While sluitend_ is set, edit1afsluiten() and edit2afsluiten() return
    // at once, so here the text is dropped.
    sluitend_ = true;
    Edit1->hide();
    Edit2->hide();
    sluitend_ = false;
}

// Replaces the tree by a fresh example with a count of 100 at the root, showing names but no
// probabilities or counts. The controls are set to match through updateboom().
void TfreediagramForm::createtree()
{
    verbergedits();
    // The canvas is taken over from the old tree before that is destroyed, so a font the user
    // chose stays in use.
    tboomcanvas canvas = huidigefreeboom ? huidigefreeboom->canvas : tboomcanvas{};
    canvas.maat = std::make_shared<tapparaatmaat>(&beeld);
    huidigefreeboom.reset();
    huidigefreeboom = tfreeboom::voorbeeld(2, 2, canvas);
    tfreeboom& b = *huidigefreeboom;
    zeteigenaar(*b.wortel, &b);
    b.wortel->verwacht = 100;
    b.bitmap = &beeld;
    // The thickness of the scroll bars is taken off, so a tree of the minimum size does not itself
    // call up the bars.
    b.minhoogte = ScrollBox1->height() - hbalkhoogte;
    b.minbreedte = ScrollBox1->width() - vbalkbreedte;
    b.toonkansen = false;
    b.toonnamen = true;
    b.toonaantallen = false;
    netteboom(b);
    {
        const QSignalBlocker r(LMDRadioGroup1Knoppen);
        LMDRadioGroup1Knoppen->button(0)->setChecked(true);
    }
    // Counts can be shown only together with probabilities; LMDRadioGroup1Change() enables the box
    // when another mode is chosen.
    CheckBox2->setEnabled(false);
    berekenboom(b);
    herbereken(b);
    centreren();
    updateboom();
    schermbepalen();
}

// Works out how much of the tree fits in the scroll box, in pixels and in tree units. At a zoom of
// 200 a client width of 1000 pixels shows 100 / 200 * 1000 = 500 units.
void TfreediagramForm::schermbepalen()
{
    if (!huidigefreeboom)
        return;
    tfreeboom& b = *huidigefreeboom;
    clientbreedte = ScrollBox1->width() - vbalkbreedte;
    clienthoogte = ScrollBox1->height() - hbalkhoogte;
    // A zoom of zero or less counts as 100, which also keeps the divisions below from dividing by
    // zero.
    const long double z = b.zoompercentage > 0 ? b.zoompercentage : 100;
    b.zichtbarebreedte = afgerond(100 / z * clientbreedte);
    b.zichtbarehoogte = afgerond(100 / z * clienthoogte);
    const QSize scherm = screen() ? screen()->size() : QSize(1024, 768);
    // The margins follow the screen and not the window: 1920 by 1080 gives 128 and 36.
    freetekenstaat.margex = scherm.width() / 15;
    freetekenstaat.margey = scherm.height() / 30;
    zoomschaal(b);
}

// Renews the view measures and the tree's extent and draws; the scroll position itself is left to
// tekenen().
void TfreediagramForm::centreren()
{
    schermbepalen();
    if (huidigefreeboom)
        omvang(*huidigefreeboom);
    tekenen();
}

void TfreediagramForm::pasvakaan()
{
    const tfreeboom& b = *huidigefreeboom;
    // At least one pixel each way, also for a tree without extent.
    const QSize vak(std::max<int>(b.vakbreedte, 1), std::max<int>(b.vakhoogte, 1));
    if (PaintBox1->size() != vak)
        PaintBox1->resize(vak);
}

// Brings layout, scroll bars and bitmap in step with the tree. After a change (herschikken) it
// lays the tree out and puts the remembered scroll position back; otherwise the layout stays and
// the bars' positions are remembered in freetekenstaat. Then it draws the visible part into beeld.
// Without a tree or a root it does nothing.
void TfreediagramForm::tekenen()
{
    if (!huidigefreeboom || !huidigefreeboom->wortel)
        return;
    tfreeboom& b = *huidigefreeboom;
    // The bars' valueChanged is connected to this very method; unblocked, the setValue() calls
    // below would enter it again halfway.
    const QSignalBlocker h(ScrollBox1->horizontalScrollBar()), v(ScrollBox1->verticalScrollBar());
    if (b.herschikken) {
        b.geenkansen = modus() == 0;
        berekenboom(b);
        // edit2afsluiten() draws with volledig off. That skips these steps and schermbepalen()
        // below, so the probability texts it has just set are not built anew in that drawing.
        if (volledig) {
            maakkansteksten(*b.wortel);
            omvang(b);
            passen(b);
        }
        niveaus(b);
        // From here on a call that comes from a scroll bar redraws without a new layout.
        b.herschikken = false;
        // Before setValue(), because the range of the bars follows the size of the paint box and a
        // value outside the range is cut off.
        pasvakaan();
        ScrollBox1->horizontalScrollBar()->setValue(freetekenstaat.scrollx);
        ScrollBox1->verticalScrollBar()->setValue(freetekenstaat.scrolly);
    } else {
        pasvakaan();
        // A hidden bar counts as position 0, whatever value it still holds.
        freetekenstaat.scrollx = ScrollBox1->horizontalScrollBar()->isVisible() ? scrollx() : 0;
        freetekenstaat.scrolly = ScrollBox1->verticalScrollBar()->isVisible() ? scrolly() : 0;
    }
    if (volledig)
        schermbepalen();
    // clientbreedte already has the bar's thickness taken off. With a box of 800 and bars of 17
    // the limit is 783: a paint box of 784 gets the bar, one of 783 does not.
    ScrollBox1->setHorizontalScrollBarPolicy(PaintBox1->width() > clientbreedte ? Qt::ScrollBarAlwaysOn
                                                                                : Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(PaintBox1->height() > clienthoogte ? Qt::ScrollBarAlwaysOn
                                                                              : Qt::ScrollBarAlwaysOff);
    const long double z = b.zoompercentage > 0 ? b.zoompercentage : 100;
    // The bars count pixels and the tree has its own units: at a zoom of 200 a scroll position of
    // 300 is 150 in the tree.
    const std::int32_t x = afgerond(100 / z * freetekenstaat.scrollx), y = afgerond(100 / z * freetekenstaat.scrolly);
    std::int32_t ox = 0, oy = 0;
    zichtbaar = zichtbaarvak(b, x, y, ox, oy);
    if (zichtbaar) {
        const QSize maat(std::max<int>(b.zichtbarebreedte, 1), std::max<int>(b.zichtbarehoogte, 1));
        // The new bitmap is assigned to the same member, so the tree's bitmap pointer and its
        // measurer keep a valid address.
        if (beeld.size() != maat)
            beeld = maakbitmap(maat);
        QPainter p(&beeld);
        // Shifted by the origin that zichtbaarvak() gave back in ox and oy.
        tekenboom(b, p, -ox, -oy);
        beeldplek = QPoint(b.doelrechthoek.left, b.doelrechthoek.top);
    }
    PaintBox1->update();
}

// Sets the controls and the caption from the tree's own flags, never the other way round. Call it
// after another tree has come in or its file name may have changed.
void TfreediagramForm::updateboom()
{
    if (!huidigefreeboom)
        return;
    const tfreeboom& b = *huidigefreeboom;
    {
        const QSignalBlocker r(LMDRadioGroup1Knoppen);
        // No probabilities gives button 0 even when procenten is still set from before; otherwise
        // 2 for percentages and 1 for fractions.
        LMDRadioGroup1Knoppen->button(!b.toonkansen ? 0 : b.procenten ? 2 : 1)->setChecked(true);
    }
    CheckBox2->setChecked(b.toonaantallen);
    CheckBox1->setChecked(b.tabel);
    // The long and the short prefix are the same here, so the setting changes just how much of the
    // file name is shown.
    setWindowTitle(boomvenstertitel(b.bestandsnaam, QStringLiteral("Free tree"), QStringLiteral("Free tree File "),
                                    QStringLiteral("Free tree File ")));
}

// Watches three widgets: a resize of the scroll box leads to a new layout for the new minimum
// size, and in the two edits Enter or loss of focus applies the text while Escape drops it.
bool TfreediagramForm::eventFilter(QObject* object, QEvent* event)
{
    if (object == ScrollBox1 && event->type() == QEvent::Resize && huidigefreeboom && huidigefreeboom->wortel) {
        tfreeboom& b = *huidigefreeboom;
        b.herschikken = true;
        b.minhoogte = ScrollBox1->height() - hbalkhoogte;
        b.minbreedte = ScrollBox1->width() - vbalkbreedte;
        if (PaintBox1->width() < ScrollBox1->width())
            PaintBox1->resize(ScrollBox1->width() - vbalkbreedte, PaintBox1->height());
        if (PaintBox1->height() < ScrollBox1->height())
            PaintBox1->resize(PaintBox1->width(), ScrollBox1->height() - hbalkhoogte);
        tekenen();
    } else if (object == Edit1 || object == Edit2) {
        auto sluit = [this, object] {
            if (object == Edit1)
                edit1afsluiten();
            else
                edit2afsluiten();
        };
        if (event->type() == QEvent::KeyPress) {
            const int toets = static_cast<QKeyEvent*>(event)->key();
            if (toets == Qt::Key_Return || toets == Qt::Key_Enter) {
                sluit();
                // The key stops here, so that Enter does not go on to the form and press a button
                // there.
                return true;
            }
            if (toets == Qt::Key_Escape) {
                // Guards against the FocusOut caused by hiding, which would otherwise apply the
                // text after all.
                sluitend_ = true;
                static_cast<QWidget*>(object)->hide();
                sluitend_ = false;
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Not swallowed: the line edit still needs the event for its own focus handling.
            sluit();
        }
    }
    return TshoweditForm::eventFilter(object, event);
}

// First finishes an edit that is still open, then acts on what lies under the mouse. In raakdeel 0
// is the name, 1 the node's box and 2 the probability. A press that hits nothing starts panning,
// with whichever button.
void TfreediagramForm::PaintBox1MouseDown(Qt::MouseButton knop, QPoint punt, QPoint globaal)
{
    if (!huidigefreeboom || !huidigefreeboom->wortel)
        return;
    if (Edit1->isVisible())
        edit1afsluiten();
    if (Edit2->isVisible())
        edit2afsluiten();
    // A count that is no number keeps its box open, and the press does nothing else.
    if (Edit1->isVisible())
        return;
    tfreeboom& b = *huidigefreeboom;
    // From paint box pixels to tree coordinates: with invschaalx 0.5 and invoffsetx 10, pixel 100
    // becomes 60.
    const std::int32_t x = afgerond(punt.x() * b.invschaalx + b.invoffsetx);
    const std::int32_t y = afgerond(punt.y() * b.invschaaly + b.invoffsety);
    const QPoint scroll(scrollx(), scrolly());
    if (raaktak(b, x, y)) {
        tfreetak* n = b.raaknode;
        const bool wortel = n == b.wortel.get();
        if (knop == Qt::LeftButton) {
            // The probability can be edited only in a mode that shows it; the name can be edited
            // in all three.
            if (b.raakdeel == 0 || (b.raakdeel == 2 && modus() != 0)) {
                // Remembered for edit2afsluiten(), which serves both the name and the probability
                // and must know where the text goes.
                bewerkknoop = n;
                bewerkdeel = b.raakdeel;
                const tklikvak& v = b.raakdeel == 0 ? n->naamrechthoek : n->kansrechthoek;
                Edit2->setText(b.raakdeel == 0 ? n->naam : n->kanstekst);
                // A name at 300 in the picture with the bar at 120 gets its edit at 180 in the
                // viewport.
                Edit2->setGeometry(QRect(QPoint(v.left, v.top) - scroll,
                                         QSize(b.raakdeel == 0 ? 60 : 40, Edit2->sizeHint().height())));
                Edit2->show();
                // The paint box is a sibling in the same viewport, so the edit is raised to lie
                // above it.
                Edit2->raise();
                Edit2->setFocus();
            } else if (b.raakdeel == 1 && wortel && CheckBox2->isChecked()) {
                // The root's box holds the count from which the tree is calculated, and it can be
                // edited while Numbers is ticked. With Numbers off the root can be dragged like
                // another node, unless the table is on.
                const QRect vak = naarrect(n->knoopvak);
                Edit1->setText(n->aantaltekst);
                Edit1->setGeometry(QRect(vak.topLeft() - scroll, QSize(vak.width() + 50, Edit1->sizeHint().height())));
                Edit1->show();
                Edit1->raise();
                Edit1->setFocus();
            } else if (b.raakdeel == 1 && !b.tabel) {
                sleepknoop = n;
                drukpunt = punt;
                // The band starts at the press minus the node's offset, thus on the parent's side:
                // a press at (200, 80) with offset (90, -30) gives (110, 110).
                anker = punt - QPoint(n->offsetx, n->offsety);
                // No band until the mouse moves, so a plain click draws none.
                bandgetekend = false;
                slepen = true;
            }
        } else if (knop == Qt::RightButton && b.raakdeel == 1) {
            // Set before the menu opens, because the menu's slots work on this node.
            popupknoop = n;
            // The root has no parent to be taken out of.
            Takverwijderen1->setEnabled(!wortel);
            Plakken1->setEnabled(freeklembord != nullptr);
            toonpopup(*PopupMenu1, globaal);
        }
        return;
    }
    // Panning works with screen points. The paint box itself moves under the mouse during a
    // scroll, so a point relative to it would change along and make the picture jitter.
    panbegin = globaal;
    panstartx = scrollx();
    panstarty = scrolly();
    pannen = true;
}

// Panning goes first, then dragging; a move that does neither merely picks the cursor.
void TfreediagramForm::PaintBox1MouseMove(QPoint punt, QPoint globaal, bool ingedrukt)
{
    if (!huidigefreeboom || !huidigefreeboom->wortel)
        return;
    if (ingedrukt && pannen) {
        const QPoint d = globaal - panbegin;
        // Subtracted, so the picture follows the hand: 30 pixels to the right lowers the scroll
        // position by 30. setValue() keeps to the bar's range, and its signal makes tekenen() run.
        ScrollBox1->horizontalScrollBar()->setValue(panstartx - d.x());
        ScrollBox1->verticalScrollBar()->setValue(panstarty - d.y());
        return;
    }
    if (ingedrukt && slepen) {
        bandeind = punt;
        bandgetekend = true;
        // A repaint of the overlay is enough: the tree does not change until the button is
        // released.
        PaintBox1->update();
        return;
    }
    if (Edit1->isVisible() || Edit2->isVisible())
        return;
    tfreeboom& b = *huidigefreeboom;
    const std::int32_t x = afgerond(punt.x() * b.invschaalx + b.invoffsetx);
    const std::int32_t y = afgerond(punt.y() * b.invschaaly + b.invoffsety);
    Qt::CursorShape vorm = Qt::ArrowCursor;
    if (raaktak(b, x, y)) {
        // A text cursor over what a click may edit: names, probabilities and the root's box. Other
        // nodes get the drag cursor, except in table form, where they cannot be dragged.
        if (b.raakdeel != 1 || b.raaknode == b.wortel.get())
            vorm = Qt::IBeamCursor;
        else if (!b.tabel)
            vorm = Qt::DragMoveCursor;
    } else if (pannen) {
        vorm = PaintBox1->cursor().shape();
    }
    PaintBox1->setCursor(vorm);
}

// Ends a pan, or drops the dragged node by adding the mouse's path to its offset.
void TfreediagramForm::PaintBox1MouseUp(QPoint punt)
{
    if (pannen) {
        pannen = false;
        return;
    }
    if (!slepen)
        return;
    slepen = false;
    bandgetekend = false;
    tfreetak* n = sleepknoop;
    sleepknoop = nullptr;
    if (!n || !huidigefreeboom)
        return;
    tfreeboom& b = *huidigefreeboom;
    const QPoint d = punt - drukpunt;
    // A distance needs the scale but not the origin: offset 50, moved 40 pixels at invschaalx 0.5,
    // becomes 70.
    n->offsetx = afgerond(static_cast<long double>(n->offsetx) + d.x() * b.invschaalx);
    n->offsety = afgerond(static_cast<long double>(n->offsety) + d.y() * b.invschaaly);
    b.herschikken = true;
    tekenen();
}

// Applies the root's count. Text that is not a number gives a warning and leaves the edit open
// with the focus, which PaintBox1MouseDown() relies on to ignore the press.
void TfreediagramForm::edit1afsluiten()
{
    if (sluitend_ || !Edit1->isVisible() || !huidigefreeboom)
        return;
    // Set before the warning can appear: that takes the focus from the edit, and the FocusOut
    // would start this method a second time.
    sluitend_ = true;
    long double v = 0;
    QString fout;
    if (!leesreeel(Edit1->text(), v, fout)) {
        melding(fout, QString(), mtWarning, mbOK);
        // Released before the early return, otherwise the edit could not be applied any more.
        sluitend_ = false;
        Edit1->setFocus();
        return;
    }
    tfreeboom& b = *huidigefreeboom;
    b.wortel->verwacht = v;
    b.herschikken = true;
    berekenboom(b);
    herbereken(b);
    omvang(b);
    // Hidden while sluitend_ is still set, so the FocusOut this causes is ignored.
    Edit1->hide();
    sluitend_ = false;
    tekenen();
}

// Applies the text of Edit2 to the name or the probability of bewerkknoop. Unlike the count, a
// probability that cannot be read closes the edit: after the warning the old value is shown again.
void TfreediagramForm::edit2afsluiten()
{
    if (sluitend_ || !Edit2->isVisible() || !huidigefreeboom || !bewerkknoop)
        return;
    sluitend_ = true;
    Edit2->hide();
    tfreeboom& b = *huidigefreeboom;
    tfreetak& n = *bewerkknoop;
    // Off until the drawing at the end is done; tekenen() then does a shorter layout.
    volledig = false;
    const bool procentmodus = modus() == 2;
    if (bewerkdeel == 0) {
        // A name is taken as it stands, also when empty.
        n.naam = Edit2->text();
        b.herschikken = true;
    } else {
        QString tekst = Edit2->text();
        // In percentage mode a bare number is meant as a percentage: 25 is read as "25 %".
        if (!tekst.contains(QLatin1Char('%')) && procentmodus)
            tekst += QStringLiteral(" %");
        // leesbreuk() works on copies, so a text that is refused leaves the node as it was.
        long double waarde = n.kans;
        std::int32_t teller = n.teller, noemer = n.noemer;
        QString zonder = n.kanstekst;
        bool procent = n.procent, exact = n.isbreuk;
        // A message left from an earlier reading must not be shown for this one.
        foutmelding.clear();
        if (!leesbreuk(tekst, waarde, teller, noemer, zonder, procent, exact)) {
            melding(foutmelding.isEmpty() ? tekst + QStringLiteral(" is not a valid number") : foutmelding, QString(),
                    mtWarning, mbOK);
        } else {
            n.geldig = true;
            n.kans = waarde;
            n.teller = teller;
            n.noemer = noemer;
            n.procent = procent;
            n.isbreuk = exact;
            n.kanstekst = procentmodus ? zonder + QStringLiteral(" %") : zonder;
            int index = -1;
            tfreetak* ouder = zoekouder(b, &n, index);
            // With exactly two branches the other one follows, so that together they make 1:
            // entering 1/4 gives the other 3/4. Entering 0, or having more than two branches,
            // leaves the others alone.
            if (waarde > 0 && waarde <= 1 && ouder && ouder->takken.size() == 2) {
                tfreetak& ander = *ouder->takken[index == 0 ? 1 : 0];
                tbreuk eerste;
                eerste.zettekst(tekst);
                tbreuk tweede;
                tweede.complement(eerste);
                tweede.vereenvoudig();
                tweede.maaktekst(procentmodus);
                QString anderzonder;
                // The complement goes through the same reading as typed text, which fills the
                // sibling's value, numerator, denominator and flags together.
                if (leesbreuk(tweede.toontekst, ander.kans, ander.teller, ander.noemer, anderzonder, ander.procent,
                              ander.isbreuk)) {
                    ander.geldig = true;
                    ander.kanstekst = procentmodus ? anderzonder.trimmed() + QStringLiteral(" %") : anderzonder;
                }
            }
            herbereken(b);
        }
        b.herschikken = true;
    }
    sluitend_ = false;
    tekenen();
    // Back on only after tekenen(), which looks at it.
    volledig = true;
}

// Hangs a new branch under popupknoop, below those already there. Cancelling the question for the
// name leaves the tree unchanged.
void TfreediagramForm::Taktoevoegen1Click()
{
    if (!popupknoop || !huidigefreeboom)
        return;
    QString naam;
    if (!invoervraag(QStringLiteral("Insert new branch"), QStringLiteral("Enter name branch"), naam))
        return;
    tfreeboom& b = *huidigefreeboom;
    tfreetak& s = *popupknoop;
    auto n = std::make_unique<tfreetak>();
    n->eigenaar = &b;
    n->naam = naam;
    n->offsetx = b.breedwijd;
    std::int32_t y = 0;
    if (s.takken.empty()) {
        // The first branch comes half a row above its parent: with a row height of 20 this is s.y
        // - 30 + 20, so an offset of -10.
        y = s.y - (3 * b.rijhoogte) / 2 + b.rijhoogte;
    } else {
        y = s.takken.front()->y;
        // The largest y is the lowest branch. With branches at 40 and 90 and a row height of 20
        // the new one comes at 110.
        for (const auto& t : s.takken)
            y = std::max(y, t->y);
        y += b.rijhoogte;
    }
    // Offsets are kept relative to the parent, so the parent's own y goes off.
    n->offsety = y - s.y;
    long double som = n->kans;
    for (const auto& t : s.takken)
        som += t->kans;
    // The new branch's initial probability counts in the sum. If the total would pass 1 it starts
    // at 0, written as 0/1: next to two branches of 0.5 there is no room for more.
    if (som > 1) {
        n->kans = 0;
        n->teller = 0;
        n->noemer = 1;
        n->isbreuk = false;
    }
    s.takken.push_back(std::move(n));
    b.herschikken = true;
    if (b.tabel)
        netteboom(b);
    tekenen();
}

// Puts a new node in between. At the root this is a new root above the old one; elsewhere it comes
// between the chosen node and its branches, which move to the new node.
void TfreediagramForm::akervoor1Click()
{
    if (!popupknoop || !huidigefreeboom)
        return;
    QString naam;
    if (!invoervraag(QStringLiteral("Insert new branch"), QStringLiteral("Enter name branch"), naam))
        return;
    tfreeboom& b = *huidigefreeboom;
    tfreetak& s = *popupknoop;
    auto n = std::make_unique<tfreetak>();
    n->eigenaar = &b;
    if (&s == b.wortel.get()) {
        // Taken out first: assigning the new root straight away would destroy the old one with all
        // its branches.
        std::unique_ptr<tfreetak> oud = std::move(b.wortel);
        n->linksx = oud->linksx;
        n->y = oud->y;
        n->offsety = 0;
        // The count belongs to whichever node is the root, so it goes along to the new one.
        n->verwacht = oud->verwacht;
        // A name belongs to the branch leading to a node, so the text typed goes to the old root,
        // which now has such a branch.
        oud->naam = naam;
        oud->offsetx = b.breedwijd;
        oud->offsety = 0;
        n->takken.push_back(std::move(oud));
        b.wortel = std::move(n);
    } else {
        n->naam = naam;
        n->takken = std::move(s.takken);
        s.takken.clear();
        // Makes room for the extra step: an offset of 120 becomes 60.
        s.offsetx /= 2;
        n->offsetx = b.breedwijd;
        n->offsety = 0;
        s.takken.push_back(std::move(n));
    }
    // The new node and the moved branches get their owner in one pass over the tree.
    zeteigenaar(*b.wortel, &b);
    b.herschikken = true;
    tekenen();
}

// A node with branches loses those and stays itself; a node without branches is removed from its
// parent.
void TfreediagramForm::Takverwijderen1Click()
{
    if (!popupknoop || !huidigefreeboom)
        return;
    if (melding(QStringLiteral("Do you wish to delete this branch? "), QString(), mtInformation, mbYes | mbNo, 0) != 6)
        return;
    tfreeboom& b = *huidigefreeboom;
    tfreetak* n = popupknoop;
    // Cleared first, because the node may be destroyed below and the pointer would dangle.
    popupknoop = nullptr;
    if (!n->takken.empty()) {
        n->takken.clear();
    } else {
        int index = -1;
        if (tfreetak* ouder = zoekouder(b, n, index))
            ouder->takken.erase(ouder->takken.begin() + index);
    }
    b.herschikken = true;
    tekenen();
}

void TfreediagramForm::Kopieren1Click()
{
    // The clipboard owns its own copy, so it does not depend on the node staying in the tree.
    if (popupknoop)
        freeklembord = tfreetak::kopie(*popupknoop);
}

// Goes like deleting, in two cases, but keeps what goes. A node with branches is copied before it
// loses them; a node without is itself moved to the clipboard. For a root without branches the
// tree stays as it is and the clipboard ends empty.
void TfreediagramForm::Knippen1Click()
{
    if (!popupknoop || !huidigefreeboom)
        return;
    tfreeboom& b = *huidigefreeboom;
    tfreetak* n = popupknoop;
    popupknoop = nullptr;
    freeklembord.reset();
    if (!n->takken.empty()) {
        freeklembord = tfreetak::kopie(*n);
        n->takken.clear();
    } else if (n != b.wortel.get()) {
        int index = -1;
        if (tfreetak* ouder = zoekouder(b, n, index)) {
            freeklembord = std::move(ouder->takken[static_cast<std::size_t>(index)]);
            // The move left an empty pointer in the list; it has to go before the tree is walked
            // again.
            ouder->takken.erase(ouder->takken.begin() + index);
        }
    }
    b.herschikken = true;
    tekenen();
}

// Pastes what cutting took away: of a clipboard node with branches just those branches are added,
// of one without the node itself. Copies are pasted, so the same contents can be pasted again.
void TfreediagramForm::Plakken1Click()
{
    if (!popupknoop || !huidigefreeboom || !freeklembord)
        return;
    tfreeboom& b = *huidigefreeboom;
    tfreetak& n = *popupknoop;
    if (!freeklembord->takken.empty()) {
        for (const auto& t : freeklembord->takken)
            n.takken.push_back(tfreetak::kopie(*t));
    } else {
        n.takken.push_back(tfreetak::kopie(*freeklembord));
    }
    // The copies may still carry another owner, for instance of a tree that has since been
    // replaced.
    zeteigenaar(*b.wortel, &b);
    if (b.tabel)
        netteboom(b);
    b.herschikken = true;
    tekenen();
}

void TfreediagramForm::LMDRadioGroup1Change()
{
    if (!huidigefreeboom || !huidigefreeboom->wortel)
        return;
    tfreeboom& b = *huidigefreeboom;
    const int m = modus();
    // Without probabilities there are no counts either: the box is unticked and locked. procenten
    // keeps its value. Another mode unlocks the box but does not tick it again.
    if (m == 0) {
        b.toonkansen = false;
        CheckBox2->setChecked(false);
        CheckBox2->setEnabled(false);
        b.toonaantallen = false;
    } else {
        b.toonkansen = true;
        b.procenten = m == 2;
        CheckBox2->setEnabled(true);
    }
    // The texts depend on the mode, so they are rebuilt before the layout measures them.
    maakkansteksten(*b.wortel);
    b.herschikken = true;
    tekenen();
}

void TfreediagramForm::CheckBox2Click()
{
    if (!huidigefreeboom || !huidigefreeboom->wortel)
        return;
    tfreeboom& b = *huidigefreeboom;
    b.toonaantallen = CheckBox2->isChecked();
    if (CheckBox1->isChecked())
        netteboom(b);
    omvang(b);
    b.herschikken = true;
    tekenen();
}

void TfreediagramForm::CheckBox1Click()
{
    if (!huidigefreeboom || !huidigefreeboom->wortel)
        return;
    tfreeboom& b = *huidigefreeboom;
    // The tree's own flag decides about dragging and the layout, so it is set before netteboom()
    // runs.
    b.tabel = CheckBox1->isChecked();
    netteboom(b);
    b.herschikken = true;
    tekenen();
}

void TfreediagramForm::Button1Click()
{
    if (!huidigefreeboom || !huidigefreeboom->wortel)
        return;
    netteboom(*huidigefreeboom);
    tekenen();
}

void TfreediagramForm::SpeedButton5Click()
{
    verbergedits();
    // The dialog starts at the current file, or in the folder when there is none.
    QString naam = huidigefreeboom && !huidigefreeboom->bestandsnaam.isEmpty() ? huidigefreeboom->bestandsnaam
                                                                               : dialoogmap;
    if (!openbestandsdialoog(naam, QStringLiteral("tree"), QStringLiteral("*.tree|*.tree")))
        return;
    // The new tree takes over the canvas, and with it the font in use.
    tboomcanvas canvas = huidigefreeboom ? huidigefreeboom->canvas : tboomcanvas{};
    tleesuitkomst uitkomst = tleesuitkomst::gelezen;
    auto nieuw = tfreeboom::openen(naam, &beeld, canvas, uitkomst);
    // Read into a separate pointer, so a file that fails leaves the current tree in place.
    if (!nieuw) {
        melding(boomleesfout(naam, uitkomst), QString(), mtWarning, mbOK);
        return;
    }
    huidigefreeboom = std::move(nieuw);
    // Before anything is drawn: the new tree needs this window's measurer, minimum size and owner
    // pointers.
    koppelboom();
    herbereken(*huidigefreeboom);
    updateboom();
    // updateboom() has just set this box from the file's own flag, so this tests the new tree and
    // not the previous one.
    if (CheckBox1->isChecked())
        netteboom(*huidigefreeboom);
    centreren();
    tekenen();
}

void TfreediagramForm::SpeedButton1Click()
{
    verbergedits();
    if (!huidigefreeboom)
        return;
    tfreeboom& b = *huidigefreeboom;
    QString naam = b.bestandsnaam.isEmpty() ? dialoogmap : b.bestandsnaam;
    if (!bewaarbestandsdialoog(naam, QStringLiteral("tree"), QStringLiteral("*.tree|*.tree"), true))
        return;
    if (!b.bewaren(naam)) {
        melding(QStringLiteral("Cannot save ") + naam, QString(), mtWarning, mbOK);
        return;
    }
    // Renews the caption, which is built from the tree's file name.
    updateboom();
}

void TfreediagramForm::SpeedButton2Click()
{
    verbergedits();
    TFreetreenieuwform d(this);
    // The dialog works on the global tree and not on a result it hands back, so the tree is tested
    // again afterwards.
    if (d.exec() == 1 && huidigefreeboom) {
        herbereken(*huidigefreeboom);
        tekenen();
    }
}

void TfreediagramForm::SpeedButton3Click()
{
    verbergedits();
    if (!huidigefreeboom)
        return;
    tfreeboom& b = *huidigefreeboom;
    // A copy, so cancelling the dialog leaves the tree's font alone.
    QFont font = b.canvas.font;
    if (!fontdialoog(font, this))
        return;
    b.canvas.font = font;
    // The edits lie over the drawn texts and use the same font.
    Edit1->setFont(font);
    Edit2->setFont(font);
    netteboom(b);
    b.herschikken = true;
    tekenen();
}

void TfreediagramForm::BitBtn1Click()
{
    // beeld holds what tekenen() drew last: the visible part of the tree, without the drag band.
    toonuitvoerbeeld(beeld);
}

void TfreediagramForm::BitBtn3Click()
{
    verbergedits();
    if (!huidigefreeboom)
        return;
    Tprintkansform printen(this);
    // Numbers can be asked for only when the table is on and probabilities are shown; otherwise
    // the box is unticked and locked.
    handoutcijfers(*printen.LMDCheckBox1, CheckBox1->isChecked() && modus() != 0);
    // Borrowed for the time of exec(); huidigefreeboom stays the owner.
    printen.freeboom = huidigefreeboom.get();
    printen.exec();
    tekenen();
}

void TfreediagramForm::inforbuttonClick()
{
    shintalgemeen->toon(
        QStringLiteral("With tree diagrams you have to distinguish between steps and branches. Steps take place one "
                       "after another. Branches give the possibilities which may be chosen at each step.\r\nYou can "
                       "alter the names and the probabilities by left-clicking on them. You will obtain a menu to "
                       "create your tree by right clicking a node. Finally you can save and/or print your tree "
                       "diagram."),
        QPoint(220, 370));
    shintprocent->toon(QStringLiteral("Probabilities can be displayed as fractions or percentages. Switching between "
                                      "these changes all entries in the table."),
                       QPoint(250, 100));
    shintbeeld->toon(QStringLiteral("You can work with numbers or probabilities.\r\nIn the table are the outcomes, "
                                    "together with the associated number or probability."),
                     QPoint(10, 100));
    shintnew->toonbij(QStringLiteral("Here you can compose a tree just by filling in names and probabilities.\r\n"
                                     "Afterwards you can shape your tree."),
                      SpeedButton2);
    // Closing this one closes the other four, through the connection made in the constructor.
    shintprinten->toon(
        QStringLiteral("Drawing a tree is boring. With Handout it is possible to print an empty tree.\r\n"
                       "It is also possible to print or save a completed tree."),
        QPoint(450, 100));
}

// Clears the floating edits and the hints before the form closes. Text still standing in an open
// edit is dropped, not applied.
void TfreediagramForm::done(int result)
{
    verbergedits();
    for (tballonhint* h : {shintalgemeen, shintprocent, shintbeeld, shintnew, shintprinten})
        h->hide();
    TshoweditForm::done(result);
}

} // namespace pm
