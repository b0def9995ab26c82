/*
 * Draws the state diagram of huidigematrix into an off-screen image, copies it to the widget, and
 * turns mouse presses into drags, name edits and menu commands. A press records what it hit in
 * gekozen_, gekozenvan_ or gesleept_, and later handlers act on these numbers. Because the matrix
 * can be replaced in between, the numbers are checked against its dimension again before use.
 * States count from 1. Changes go straight into the matrix, after which the picture is rendered
 * anew.
 */
#include "probability/gui/markovdiagram.h"

#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "core/numbers.h"
#include "core/taal.h"
#include "core/tekenen.h"

namespace pm {

using namespace varsmarkov;

namespace {

// Converts without checking: a negative number would wrap to a huge index, so callers test the
// range first.
std::size_t z(std::int32_t i)
{
    return static_cast<std::size_t>(i);
}

// Optional sign and digits within int32; blanks around it are allowed.
bool heelgetal(const QString& tekst, std::int32_t& waarde)
{
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return false;
    QString fout;
    return leesinteger(t, waarde, fout);
}

} // namespace

tmarkovdiagram::tmarkovdiagram(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends move events only while a button is held, and a plain move could
    // not clear gekozenvan_.
    setMouseTracking(true);
    // Texts are measured on the picture they are drawn on.
    canvas_.maat = std::make_shared<tapparaatmaat>(&bitmap_);
    Edit1 = new QLineEdit(this);
    Edit1->setMaxLength(255);
    Edit1->resize(121, 21);
    Edit1->hide();
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Edit1KeyPress(QChar('\r')); });

    toestandmenu = new QMenu(this);
    Naamitem1 = toestandmenu->addAction(QStringLiteral("Name"), this, &tmarkovdiagram::Naamitem1Click);
    Breedteellips1 = toestandmenu->addAction(QStringLiteral("Width"), this, &tmarkovdiagram::Breedteellips1Click);
    Hoogte1 = toestandmenu->addAction(QStringLiteral("Hoogte"), this, &tmarkovdiagram::Hoogte1Click);
    Positiesimulatie1 = toestandmenu->addMenu(QStringLiteral("Position simulation"));
    auto* groep = new QActionGroup(this);
    // The action group is exclusive, Qt's default, so ticking one side unticks the others. zetkant
    // and the right click rely on this and tick a single item.
    auto keuze = [&](const QString& tekst, void (tmarkovdiagram::*slot)()) {
        QAction* a = Positiesimulatie1->addAction(tekst, this, slot);
        a->setCheckable(true);
        groep->addAction(a);
        return a;
    };
    Boven1 = keuze(QStringLiteral("Top"), &tmarkovdiagram::Boven1Click);
    Onder1 = keuze(QStringLiteral("Under"), &tmarkovdiagram::Onder1Click);
    Links1 = keuze(QStringLiteral("Left"), &tmarkovdiagram::Links1Click);
    Rechts1 = keuze(QStringLiteral("Right"), &tmarkovdiagram::Rechts1Click);

    pijlmenu = new QMenu(this);
    Flip1 = pijlmenu->addAction(QStringLiteral("Flip"), this, &tmarkovdiagram::Flip1Click);
    Breedte1 = pijlmenu->addAction(QStringLiteral("Width"), this, &tmarkovdiagram::Breedte1Click);
    Hoogte2 = pijlmenu->addAction(QStringLiteral("Height"), this, &tmarkovdiagram::Hoogte2Click);
    Hoogte2->setVisible(false);
    Hoek1 = pijlmenu->addAction(QStringLiteral("Corner"), this, &tmarkovdiagram::Hoek1Click);
}

// Gives null when there is no matrix or gekozen_ does not fit it: state 5, chosen in a larger
// matrix, is no state of a matrix of 4.
tpunt* tmarkovdiagram::gekozenpunt()
{
    tmatrix* m = huidigematrix;
    if (!m || gekozen_ < 1 || gekozen_ > m->dimensie)
        return nullptr;
    return &m->toestanden[z(gekozen_)];
}

void tmarkovdiagram::tekeninbitmap()
{
    // The new image is assigned to the same member, so the address given to the text measurer in
    // the constructor stays valid.
    bitmap_ = maakbitmap(width(), height());
    if (bitmap_.isNull())
        return;
    QPainter p(&bitmap_);
    if (!huidigematrix) {
        tekendiagram(p, nullptr, width(), height(), canvas_);
        return;
    }
    const tdiagramvorm d = diagramvorm(*huidigematrix, parameters_, canvas_);
    tekendiagram(p, &d, width(), height(), canvas_);
}

// Renders at once, so bitmap() is current on return; the repaint it asks for comes later and
// renders again.
void tmarkovdiagram::herteken()
{
    tekeninbitmap();
    update();
}

void tmarkovdiagram::PaintBox1Paint()
{
    // a box not laid out yet would put every state at its corner for good
    if (huidigematrix && moetplaatsen(*huidigematrix) && width() > 0 && height() > 0)
        plaatstoestanden(*huidigematrix, width(), height());
    tekeninbitmap();
}

void tmarkovdiagram::paintEvent(QPaintEvent*)
{
    PaintBox1Paint();
    QPainter p(this);
    p.drawImage(0, 0, bitmap_);
}

void tmarkovdiagram::openeditor(std::int32_t i)
{
    tmatrix* m = huidigematrix;
    if (!m || i < 1 || i > m->dimensie)
        return;
    const tklikvak& r = m->toestanden[z(i)].labelrechthoek;
    editnummer_ = i;
    // Centres the editor over the label, in 64 bits so that the sum of the edges cannot overflow.
    // Edges 100 and 200 with a width of 121 give (300 - 121) / 2 = 89.
    const std::int64_t links = (static_cast<std::int64_t>(r.left) + r.right - Edit1->width()) / 2;
    Edit1->move(pixelgrens(static_cast<long double>(links)), pixelgrens(r.top));
    Edit1->setText(m->toestandnamen.value(i));
    Edit1->show();
    Edit1->setFocus();
}

void tmarkovdiagram::PaintBox1MouseDown(Qt::MouseButton knop, int x, int y)
{
    // A press on the diagram closes an open editor without storing its text; storing is done by
    // afsluitenedit.
    if (Edit1->isVisible())
        Edit1->hide();
    tmatrix* m = huidigematrix;
    if (!m)
        return;
    // A state is tested before its own arrows, and a state hit ends the search. An arrow hit does
    // not, so a later match under the same point replaces the choice.
    for (std::int32_t i = 1; i <= m->dimensie; ++i) {
        tpunt& p = m->toestanden[z(i)];
        if (p.binnen(x, y)) {
            if (knop == Qt::LeftButton || knop == Qt::MiddleButton) {
                if (opnaam(p, x, y)) {
                    openeditor(i);
                } else {
                    gesleept_ = i;
                    laatstemuis_ = QPoint(x, y);
                }
            } else if (knop == Qt::RightButton) {
                gekozen_ = i;
                // The array is in tokenkant order: 0 under, 1 top, 2 left, 3 right. A stored value
                // above 3 ticks Left instead of reading past the end.
                QAction* kant[] = {Onder1, Boven1, Links1, Rechts1};
                kant[p.tokenkant <= 3 ? p.tokenkant : 2]->setChecked(true);
                Positiesimulatie1->menuAction()->setVisible(random100zichtbaar_);
                toestandmenu->popup(mapToGlobal(QPoint(x, y)));
            }
            return;
        }
        if (knop != Qt::RightButton)
            continue;
        for (std::int32_t j = 1; j <= m->dimensie; ++j) {
            const tverbinding& v = p.pijlen[z(j)];
            if (v.kans == 0 || !inhitgebied(v.hitgebied, x, y))
                continue;
            // i is the state the arrow goes to and j the state it comes from, the order in which
            // Flip1Click passes them to pijl.
            gekozen_ = i;
            gekozenvan_ = j;
            Hoek1->setVisible(i == j);
            herteken();
            if (i == j)
                pijlmenu->popup(mapToGlobal(QPoint(x, y)));
        }
    }
}

// Moves the state by the distance the mouse went since the previous event, so it keeps its offset
// from the pointer. With x at 50 and the mouse going from 120 to 125, x becomes 55.
void tmarkovdiagram::PaintBox1DragOver(int x, int y)
{
    tmatrix* m = huidigematrix;
    if (!m || gesleept_ < 1 || gesleept_ > m->dimensie)
        return;
    tpunt& p = m->toestanden[z(gesleept_)];
    // The sum is taken in 64 bits and clamped before it is narrowed. x stops one short of
    // nietgeplaatst, so a drag cannot give it that value.
    p.x = static_cast<std::int32_t>(std::clamp<std::int64_t>(static_cast<std::int64_t>(p.x) + x - laatstemuis_.x(),
                                                             -nietgeplaatst, nietgeplaatst - 1));
    p.y = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(static_cast<std::int64_t>(p.y) + y - laatstemuis_.y(), -nietgeplaatst, nietgeplaatst));
    laatstemuis_ = QPoint(x, y);
    herteken();
}

void tmarkovdiagram::PaintBox1EndDrag()
{
    gesleept_ = 0;
}

void tmarkovdiagram::PaintBox1MouseMove(int, int)
{
    gekozenvan_ = -1;
}

void tmarkovdiagram::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    PaintBox1MouseDown(e->button(), p.x(), p.y());
}

void tmarkovdiagram::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    PaintBox1MouseMove(p.x(), p.y());
    if (gesleept_ != 0)
        PaintBox1DragOver(p.x(), p.y());
}

void tmarkovdiagram::mouseReleaseEvent(QMouseEvent*)
{
    if (gesleept_ != 0)
        PaintBox1EndDrag();
}

void tmarkovdiagram::Edit1KeyPress(QChar toets)
{
    if (toets == QChar('\r'))
        afsluitenedit();
}

void tmarkovdiagram::afsluitenedit()
{
    tmatrix* m = huidigematrix;
    // An empty text keeps the old name. The name goes into the matrix that is current now, so this
    // has to run before another matrix is chosen, as TabControl1Change does.
    if (Edit1->isVisible() && !Edit1->text().isEmpty() && m && editnummer_ >= 1 && editnummer_ <= m->dimensie) {
        m->toestandnamen[editnummer_] = Edit1->text();
        emit naamgewijzigd();
        tekeninbitmap();
    }
    Edit1->hide();
    update();
}

void tmarkovdiagram::Naamitem1Click()
{
    openeditor(gekozen_);
}

// waarde changes only when the answer is accepted; cancelling or a bad number leaves it and
// returns false. With metminimum set, 10 is refused and 11 is taken.
bool tmarkovdiagram::vraaggetal(const QString& kop, const QString& vraag, std::int32_t& waarde, bool metminimum)
{
    QString tekst = QString::number(waarde);
    if (!invoervraag(kop, vraag, tekst))
        return false;
    std::int32_t w = 0;
    if (!heelgetal(tekst, w) || (metminimum && w < 11)) {
        melding(tekst + (metminimum ? QStringLiteral(" is not a whole number of at least 11")
                                    : QStringLiteral(" is not a whole number")),
                QString(), mtWarning, mbOK);
        return false;
    }
    waarde = w;
    return true;
}

void tmarkovdiagram::zetbreedte(bool breedte)
{
    tpunt* p = gekozenpunt();
    if (!p)
        return;
    const bool gezet =
        breedte ? vraaggetal(QStringLiteral("Invoer breedte"), QStringLiteral("Geef breedte"), p->halvebreedte, true)
                : vraaggetal(QStringLiteral("Invoer hoogte"), QStringLiteral("Geef hoogte"), p->halvehoogte, true);
    if (gezet)
        herteken();
}

void tmarkovdiagram::Breedteellips1Click()
{
    zetbreedte(true);
}
void tmarkovdiagram::Hoogte1Click()
{
    zetbreedte(false);
}
void tmarkovdiagram::Breedte1Click()
{
    zetbreedte(true);
}
void tmarkovdiagram::Hoogte2Click()
{
    zetbreedte(false);
}

// kant must be 0 to 3, as it indexes the item array unchecked; the four click handlers pass these
// values.
void tmarkovdiagram::zetkant(std::uint8_t kant)
{
    tpunt* p = gekozenpunt();
    if (!p)
        return;
    p->tokenkant = kant;
    QAction* item[] = {Onder1, Boven1, Links1, Rechts1};
    item[kant]->setChecked(true);
    herteken();
}

void tmarkovdiagram::Boven1Click()
{
    zetkant(1);
}
void tmarkovdiagram::Onder1Click()
{
    zetkant(0);
}
void tmarkovdiagram::Links1Click()
{
    zetkant(2);
}
void tmarkovdiagram::Rechts1Click()
{
    zetkant(3);
}

void tmarkovdiagram::Flip1Click()
{
    tmatrix* m = huidigematrix;
    const std::int32_t i = gekozen_, j = gekozenvan_;
    if (!m || i < 1 || j < 1 || i > m->dimensie || j > m->dimensie)
        return;
    // Both directions between two states are toggled together; a nonzero flip becomes 0 and a zero
    // becomes 1.
    for (tverbinding* v : {&m->pijl(i, j), &m->pijl(j, i)})
        v->flip = v->flip != 0 ? 0 : 1;
    herteken();
}

void tmarkovdiagram::Hoek1Click()
{
    tpunt* p = gekozenpunt();
    if (p && vraaggetal(QStringLiteral("Invoer hoek(0<=hoek<360)"), QStringLiteral("Geef hoek"), p->lushoek, false))
        herteken();
}

} // namespace pm
