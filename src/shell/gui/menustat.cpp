/*
 * Translates mouse, key and timer events into changes of model_ and into a choice in menukeuze.
 * prepareplot derives geo_ and the background image from the model, and paintEvent draws from
 * those three. A choice ends in sluit, which asks the model whether the dialog may end or
 * continues with a rebuilt level. One tile at most is hovered; its animation and pop-up list start
 * in starthover and stop in eindhover.
 */
#include "shell/gui/menustat.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include "core/vars.h"

namespace pm {

namespace {

// Row height of the pop-up list. openlijst sizes the items with it and eventFilter divides by it,
// so both must keep using the same value.
constexpr int regelhoogte = 14;

// The tooltip palette is shared by the whole application, so the colour set in the constructor
// stays in force until the destructor sets another.
void zethintkleur(const QColor& c)
{
    QPalette pal = QToolTip::palette();
    pal.setColor(QPalette::ToolTipBase, c);
    QToolTip::setPalette(pal);
}

int schermbreedte()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->size().width() : 1024;
}

// The orange rounded frame round the pop-up list.
class tlijstpaneel : public QWidget {
public:
    // Holds a reference, not a copy: prepareplot assigns a new geo_ in place, and the next paint
    // then rounds the corners with the current margin.
    tlijstpaneel(QWidget* parent, const int& marge) : QWidget(parent), marge_(marge)
    {
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(menukleur::oranje);
        p.setBrush(menukleur::oranje);
        p.drawRoundedRect(rect(), 1.5 * marge_, 1.5 * marge_);
    }

private:
    const int& marge_;
};

} // namespace

Tmenuform::Tmenuform(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Pellimor"));
    setMinimumSize(400, 100);
    setFont(menufont(8));
    setMouseTracking(true);
    setWindowState(Qt::WindowMaximized);
    // Qt no longer clears the background before a paint, so tekenvenster has to cover the whole
    // exposed area.
    setAttribute(Qt::WA_OpaquePaintEvent);

    LMDSimplePanel1 = new tlijstpaneel(this, geo_.marge);
    LMDSimplePanel1->hide();
    ListBox1 = new QListWidget(LMDSimplePanel1);
    ListBox1->resize(201, 4);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setMouseTracking(true);
    ListBox1->setFrameShape(QFrame::NoFrame);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A list widget receives its mouse events on the viewport, so the filter has to sit there.
    ListBox1->viewport()->installEventFilter(this);

    Timer1 = new QTimer(this);
    Timer1->setInterval(150);
    connect(Timer1, &QTimer::timeout, this, &Tmenuform::Timer1Timer);

    // Stays -2 until a click, key or list choice replaces it.
    menukeuze = -2;
    zethintkleur(QColor(0, 255, 255));
}

Tmenuform::~Tmenuform()
{
    zethintkleur(QColor(255, 255, 0));
}

void Tmenuform::prepareform()
{
    // Goes first because it uses the active index on the tiles as they are before bouwniveau
    // changes the model.
    eindhover();
    model_.bouwniveau();
    prepareplot();
    update();
}

void Tmenuform::prepareplot()
{
    geo_ = menulayout(model_, width(), height(), schermbreedte());
    menubitmap_ = tekenachtergrond(model_, geo_);
    LMDSimplePanel1->resize(ListBox1->width() + 2 * geo_.marge, LMDSimplePanel1->height());
    ListBox1->move(geo_.marge, geo_.marge);
}

void Tmenuform::paintEvent(QPaintEvent*)
{
    // An image not yet made has size 0 by 0, so a first paint without a layout also ends up here.
    if (menubitmap_.size() != size())
        prepareplot();
    QPainter p(this);
    tekenvenster(p, model_, geo_, menubitmap_, framegetekend_);
}

void Tmenuform::resizeEvent(QResizeEvent*)
{
    prepareplot();
    update();
}

void Tmenuform::herteken(int slot)
{
    const trechthoek r = rijgebied(model_, geo_, slot);
    update(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)));
}

void Tmenuform::mousePressEvent(QMouseEvent* e)
{
    const QPoint q = e->position().toPoint();
    ingedrukt_ = model_.treffer(q.x(), q.y(), false, geo_.knopvlak);
}

void Tmenuform::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint q = e->position().toPoint();
    losgelaten_ = model_.treffer(q.x(), q.y(), true, geo_.knopvlak);
    // A click counts when press and release hit the same target. Values above 100 are buttons, so
    // 103 becomes knopactie(3); lower ones index the tiles.
    if (losgelaten_ != -1 && losgelaten_ == ingedrukt_) {
        if (losgelaten_ > 100) {
            knopactie(losgelaten_ - 100);
        } else {
            menukeuze = model_.tegels[std::size_t(losgelaten_)].code;
            LMDSimplePanel1->hide();
            sluit();
        }
    } else if (losgelaten_ == -1 && model_.niveau == -2) {
        // At level -2 a release on empty space moves on to level 0 within the same window, without
        // passing through sluit.
        menukeuze = 0;
        model_.niveau = 0;
        prepareform();
    }
}

void Tmenuform::knopactie(int knop)
{
    const auto& d = menudiensten();
    switch (knop) {
    case knopInfo:
        if (d.toonover)
            d.toonover();
        break;
    case knopHelp:
        if (d.toonhulp)
            d.toonhulp(1);
        break;
    case knopProfielen:
        if (d.instellingenmetwachtwoord)
            d.instellingenmetwachtwoord();
        prepareform();
        break;
    case knopHoofdmenu:
        model_.niveau = 0;
        prepareform();
        break;
    case knopStop:
        menukeuze = -1;
        sluit();
        break;
    default: break;
    }
}

void Tmenuform::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint q = e->position().toPoint();
    const int onder = model_.hovertreffer(q.x(), q.y(), geo_.knopvlak);
    if (onder == -1) {
        unsetCursor();
        if (model_.actieftegel != -1)
            eindhover();
        return;
    }
    setCursor(Qt::PointingHandCursor);
    // Still on the same tile: returning here keeps its animation step and its open list.
    if (onder == model_.actieftegel)
        return;
    if (model_.actieftegel != -1)
        eindhover();
    // Set again because eindhover has just removed the cursor.
    setCursor(Qt::PointingHandCursor);
    if (onder < 100)
        starthover(onder);
}

void Tmenuform::starthover(int slot)
{
    auto& t = model_.tegels[std::size_t(slot)];
    model_.actieftegel = slot;
    t.actief = true;
    model_.stap = 0;
    framegetekend_ = false;
    herteken(slot);
    Timer1->start();
    // openlijst dereferences keuzelijst without a test, so it must be checked here.
    if (t.tekst.contains(QLatin1String("..")) && t.keuzelijst)
        openlijst(slot);
}

void Tmenuform::eindhover()
{
    const int n = model_.actieftegel;
    // With no hover the index is -1, which makes this method harmless to call at any moment.
    if (n >= 1 && n <= 10) {
        model_.tegels[std::size_t(n)].actief = false;
        herteken(n);
    }
    model_.stap = 0;
    model_.actieftegel = -1;
    framegetekend_ = false;
    Timer1->stop();
    LMDSimplePanel1->hide();
    unsetCursor();
}

void Tmenuform::Timer1Timer()
{
    if (model_.actieftegel <= 0)
        return;
    // Runs through 0 to 5 and back to 0, a cycle of about 0.9 seconds.
    model_.stap = (model_.stap + 1) % 6;
    framegetekend_ = true;
    herteken(model_.actieftegel);
}

void Tmenuform::openlijst(int slot)
{
    const auto& t = model_.tegels[std::size_t(slot)];
    ListBox1->clear();
    for (const auto& [tekst, code] : *t.keuzelijst) {
        auto* item = new QListWidgetItem(tekst, ListBox1);
        item->setData(Qt::UserRole, code);
        item->setSizeHint(QSize(ListBox1->width(), regelhoogte));
    }
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
    const int marge = geo_.marge;
    // Five rows give 5 * 14 + 4 = 74 pixels.
    ListBox1->resize(ListBox1->width(), ListBox1->count() * regelhoogte + 4);
    ListBox1->move(marge, marge);
    LMDSimplePanel1->resize(ListBox1->width() + 2 * marge, ListBox1->height() + 2 * marge);
    // A tile starting in the right half has its list extend leftwards. With width 1000, margin 8
    // and a tile from 600 to 800, the 217-pixel panel starts at 800 + 8 - 217 = 591; a tile
    // starting at 100 puts it at 92.
    const int links = t.vlak.left >= width() / 2 ? t.vlak.right + marge - LMDSimplePanel1->width()
                                                 : t.vlak.left - marge;
    LMDSimplePanel1->move(links, t.vlak.bottom - 10);
    LMDSimplePanel1->show();
    LMDSimplePanel1->raise();
}

bool Tmenuform::eventFilter(QObject* o, QEvent* e)
{
    if (o == ListBox1->viewport()) {
        if (e->type() == QEvent::MouseMove) {
            // At y = 30 this gives row 2, the third; a position below the last row leaves the
            // selection unchanged.
            const int rij = static_cast<QMouseEvent*>(e)->position().toPoint().y() / regelhoogte;
            if (rij >= 0 && rij < ListBox1->count())
                ListBox1->setCurrentRow(rij);
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            // Takes the current row: the one last hovered, or row 0 as set by openlijst.
            kieslijst();
            return true;
        }
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            return true;
    }
    return QDialog::eventFilter(o, e);
}

void Tmenuform::kieslijst()
{
    const QListWidgetItem* item = ListBox1->currentItem();
    if (!item)
        return;
    menukeuze = item->data(Qt::UserRole).toInt();
    LMDSimplePanel1->hide();
    sluit();
}

void Tmenuform::keyPressEvent(QKeyEvent* e)
{
    const bool ctrlp = e->key() == Qt::Key_P && (e->modifiers() & Qt::ControlModifier);
    if (model_.niveau == -1) {
        // Keys without text, such as Shift or the arrows, do not leave level -1; Ctrl+P is let
        // through whatever its text is. QDialog's own key handling is not called, so Escape has no
        // effect at other levels.
        if (e->text().isEmpty() && !ctrlp)
            return;
        menukeuze = 0;
        sluit();
    } else if (model_.niveau == 0 && ctrlp) {
        if (const auto& d = menudiensten(); d.instellingenmetwachtwoord)
            d.instellingenmetwachtwoord();
        prepareform();
    }
}

void Tmenuform::sluit()
{
    eindhover();
    bool herbouwd = false;
    // Either the dialog ends here or, when the model has switched levels instead, the layout is
    // made anew for the same window.
    if (model_.sluitvraag(herbouwd)) {
        done(-1);
        return;
    }
    if (herbouwd) {
        prepareplot();
        update();
    }
}

void Tmenuform::closeEvent(QCloseEvent* e)
{
    // Refused in every case, since sluit itself ends the dialog through done when the model
    // agrees.
    e->ignore();
    sluit();
}

void Tmenuform::reject()
{
    // Sends a cancel through the model's query, where QDialog's version would end the dialog at
    // once.
    sluit();
}

} // namespace pm
