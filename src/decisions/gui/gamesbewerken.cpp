// Editing game trees with the mouse: the label editor on the drawing, node drags that join
// information sets or reorder branches, the node menu with its clipboard, and the player legend
// from which players are dragged onto nodes. Every change of the tree first closes the
// normal-form window and ends the analysis displays.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/breuk.h"
#include "core/errors.h"
#include "core/gui/fontdialoog.h"
#include "core/taal.h"
#include "core/vars.h"
#include "decisions/gui/games.h"
#include "decisions/gui/weigering.h"
#include "decisions/varsgames.h"
#include "platform/tcolor.h"

namespace pm {

// The rubber band of a node drag, drawn over the tree.
class Tbandlijn : public QWidget {
public:
    explicit Tbandlijn(QWidget* ouder) : QWidget(ouder)
    {
        // While shown, the band lies over the whole tree area, so mouse events have to pass
        // through it to PaintBox1, where the filter picks them up.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
    // Both points are in pixels of PaintBox1. The band sits at that widget's origin with the same
    // size, so they need no conversion.
    QPoint van, naar;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Drawn inverted, so it shows on every colour of the tree.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        // White has all colour bits set, so the XOR turns each channel v into 255 - v: 200 becomes
        // 55.
        p.setPen(QPen(Qt::white, 1));
        p.drawLine(van, naar);
    }
};

// The player legend: one row of 50 pixels per player, chance first.
class Tlegendavlak : public QWidget {
public:
    explicit Tlegendavlak(TgamesForm* venster) : QWidget(venster), venster_(venster)
    {
        setObjectName(QStringLiteral("PaintBox2"));
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(13);
        f.setBold(true);
        setFont(f);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        if (!huidigspel)
            return;
        p.setFont(font());
        const QFontMetrics m(font());
        for (std::size_t r = 0; r < huidigspel->spelers.size(); ++r) {
            const tspeler& s = *huidigspel->spelers[r];
            // Row r starts at 50 * r, so the player with index 2 is drawn from y 100. Within the
            // row the picture starts at 0, the colour at 50 and the name at 100.
            const int y = static_cast<int>(50 * r);
            p.drawImage(0, y, r == 0 ? venster_->NATURE : venster_->PLAYER);
            p.drawImage(50, y, venster_->KLEUREN);
            p.setPen(tcolorToQColor(static_cast<TColor>(s.kleur)));
            // drawText takes the baseline; adding the ascent puts the top of the text 10 pixels
            // below the row's top, the height at which Edit1 opens over it.
            p.drawText(100, y + 10 + m.ascent(), s.naam);
        }
        p.setPen(Qt::black);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        venster_->PaintBox2MouseDown(e->button(), e->position().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        // During a move button() names no button, so the held ones are read from buttons(). Qt
        // keeps sending moves and the release to the widget that was pressed, even outside it,
        // which is why the point goes on in screen coordinates.
        if (e->buttons() & Qt::LeftButton)
            venster_->PaintBox2DragOver(mapToGlobal(e->position().toPoint()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            venster_->PaintBox2EndDrag(mapToGlobal(e->position().toPoint()));
    }

private:
    TgamesForm* venster_;
};

namespace {

// Passes the events of the tree area and of both editors to the window's handlers.
class Tbewerkfilter : public QObject {
public:
    explicit Tbewerkfilter(TgamesForm* venster) : QObject(venster), venster_(venster) {}

    bool eventFilter(QObject* object, QEvent* event) override
    {
        TgamesForm& f = *venster_;
        if (object == f.PaintBox1) {
            switch (event->type()) {
            case QEvent::MouseButtonPress: {
                auto* m = static_cast<QMouseEvent*>(event);
                const QPoint punt = m->position().toPoint();
                f.PaintBox1MouseDown(m->button(), punt, f.PaintBox1->mapToGlobal(punt));
                // True ends the event here, so PaintBox1 gets no mouse handling of its own.
                return true;
            }
            case QEvent::MouseMove: {
                auto* m = static_cast<QMouseEvent*>(event);
                f.PaintBox1MouseMove(m->position().toPoint(), m->buttons());
                return true;
            }
            case QEvent::MouseButtonRelease: {
                auto* m = static_cast<QMouseEvent*>(event);
                if (m->button() == Qt::LeftButton)
                    f.PaintBox1enddrag(m->position().toPoint());
                return true;
            }
            case QEvent::Resize:
                // tekenen resizes PaintBox1, and the band has to keep covering it. The cast picks
                // the band out of the children, which include Edit2 as well. The event then goes
                // on to the widget.
                for (QObject* kind : f.PaintBox1->children())
                    if (auto* band = dynamic_cast<Tbandlijn*>(kind))
                        band->resize(f.PaintBox1->size());
                break;
            default: break;
            }
        } else if (object == f.TabControl1 && event->type() == QEvent::MouseButtonPress) {
            // Before the tab changes, as leaving the editors does.
            f.edit1afsluiten();
            f.edit2afsluiten();
        } else if (object == f.Edit2 || object == f.Edit1) {
            const bool twee = object == f.Edit2;
            if (event->type() == QEvent::KeyPress) {
                const int toets = static_cast<QKeyEvent*>(event)->key();
                // Enter and Escape stop here. Passed on, they could reach the dialog, where Escape
                // closes the window and Enter can press a default button.
                if (twee ? f.Edit2KeyPress(toets) : f.Edit1KeyPress(toets))
                    return true;
            } else if (event->type() == QEvent::FocusOut) {
                if (twee)
                    f.Edit2Exit();
                else
                    f.Edit1Exit();
            }
        }
        // What was not returned above goes on to its widget: typed characters reach the editor, a
        // lost focus is still processed by it, and the tab bar can change its tab.
        return QObject::eventFilter(object, event);
    }

private:
    TgamesForm* venster_;
};

QImage legendaplaatje(const QString& naam)
{
    QImage beeld(40, 40, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before the picture is drawn over
    // it.
    beeld.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/decisions/") + naam + QStringLiteral(".svg"));
    QPainter p(&beeld);
    svg.render(&p);
    return beeld;
}

int vlak(long double v, long double schaal, long double offset)
{
    // Turns drawing units into pixels of PaintBox1, the opposite way to naartekening. Halves go to
    // the even number in the default rounding mode: 25 at scale 0.5 with offset 10 is 22.5 and
    // gives 22.
    return static_cast<int>(std::nearbyint(v * schaal + offset));
}

// The other of two branches, or -1.
std::int32_t andere(const tgamestak& ouder, std::int32_t i)
{
    // With two branches 1 - i swaps 0 and 1. With more, one probability does not settle the
    // others, so there is no single partner to adjust.
    return ouder.kinderen.size() == 2 ? 1 - i : -1;
}

std::int32_t takindex(const tgamestak& ouder, const tgamestak& kind)
{
    // Compares addresses, so branches with equal names stay distinct. The result is -1 when kind
    // is not a direct child.
    for (std::size_t i = 0; i < ouder.kinderen.size(); ++i)
        if (ouder.kinderen[i].get() == &kind)
            return static_cast<std::int32_t>(i);
    return -1;
}

// A typed probability or payoff is taken only when it is a number: else the reason to show.
bool leesbaar(const QString& tekst, QString& reden)
{
    long double w = 0;
    std::int32_t teller = 0, noemer = 0;
    QString zonder;
    bool procent = false, exact = false;
    // foutmelding is shared, and a message left by an earlier failure would otherwise be shown as
    // the reason for this one.
    foutmelding.clear();
    if (leesbreuk(tekst, w, teller, noemer, zonder, procent, exact))
        return true;
    // A message set by the reading goes first, then the hint for an empty text; otherwise "abc"
    // gives "abc is not a valid number".
    reden = foutmelding.isEmpty() ? (tekst.trimmed().isEmpty() ? QStringLiteral("Type a number or a fraction")
                                                               : tekst + QStringLiteral(" is not a valid number"))
                                  : foutmelding;
    return false;
}

tbreuk breukvan(const QString& tekst)
{
    tbreuk b;
    // The callers have passed the text through leesbaar first, so it is known to be readable here.
    b.zettekst(tekst);
    return b;
}

bool gelinkt(const tgamestak& a, const tgamestak& b)
{
    // Looks in a's list alone; b's own links are not consulted.
    return std::find(a.infosetlinks.begin(), a.infosetlinks.end(), &b) != a.infosetlinks.end();
}

} // namespace

QWidget* TgamesForm::maakbewerking()
{
    KLEUREN = legendaplaatje(QStringLiteral("KLEUREN"));
    PLAYER = legendaplaatje(QStringLiteral("PLAYER"));
    NATURE = legendaplaatje(QStringLiteral("NATURE"));

    auto* filter = new Tbewerkfilter(this);
    bewerkfilter_ = filter;
    // Without tracking Qt sends moves just while a button is held, and the cursor could not follow
    // the part under the mouse.
    PaintBox1->setMouseTracking(true);
    PaintBox1->installEventFilter(filter);
    TabControl1->installEventFilter(filter);
    band_ = new Tbandlijn(PaintBox1);

    // On the tree area, so that it scrolls with the drawing.
    Edit2 = new QLineEdit(PaintBox1);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    QFont f2(QStringLiteral("Arial"));
    f2.setPixelSize(15);
    f2.setBold(true);
    Edit2->setFont(f2);
    Edit2->hide();
    Edit2->installEventFilter(filter);
    // setText fires this signal too, so openedit2 resets the flag after filling the editor.
    connect(Edit2, &QLineEdit::textChanged, this, [this] { edit2gewijzigd_ = true; });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    taktoevoegen1 =
        PopupMenu1->addAction(QStringLiteral("Add branch after node"), this, &TgamesForm::Taktoevoegen1Click);
    takervoor1 = PopupMenu1->addAction(QStringLiteral("Add branch before node"), this, &TgamesForm::akervoor1Click);
    Takverwijderen1 =
        PopupMenu1->addAction(QStringLiteral("Delete branches after nodes"), this, &TgamesForm::Takverwijderen1Click);
    PopupMenu1->addSeparator();
    Kopieer1 = PopupMenu1->addAction(QStringLiteral("Copy"), this, &TgamesForm::Kopieer1Click);
    Plak1 = PopupMenu1->addAction(QStringLiteral("Paste"), this, &TgamesForm::Plak1Click);
    Knippen1 = PopupMenu1->addAction(QStringLiteral("Cut"), this, &TgamesForm::Knippen1Click);
    toonpopup = [](QMenu& menu, QPoint plek) { menu.exec(plek); };

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedWidth(193);
    auto* kolom = new QVBoxLayout(Panel2);
    kolom->setContentsMargins(0, 0, 0, 0);
    // The legend takes the window as its constructor argument because it keeps a pointer to it for
    // its mouse events. The next line moves it into Panel2, which does not affect that pointer.
    PaintBox2 = new Tlegendavlak(this);
    PaintBox2->setParent(Panel2);
    kolom->addWidget(PaintBox2);
    Edit1 = new QLineEdit(PaintBox2);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // The legend's font, since the editor opens over the name drawn there.
    Edit1->setFont(PaintBox2->font());
    Edit1->hide();
    Edit1->installEventFilter(filter);

    connect(SpeedButton2, &QToolButton::clicked, this, &TgamesForm::SpeedButton2Click);
    return Panel2;
}

bool TgamesForm::bewerkbaar() const
{
    return huidigspel && huidigspel->wortel;
}

void TgamesForm::herteken()
{
    // The last hit may be a node that the change has freed, so it is forgotten before anything can
    // use it.
    huidigspel->raakknoop = nullptr;
    huidigspel->herberekenen();
    tekenen();
    // Changes such as a new player alter the legend too, and tekenen does not repaint it.
    PaintBox2->update();
}

// ------------------------------------------------------------------------ the tree area

void TgamesForm::PaintBox1MouseMove(QPoint punt, Qt::MouseButtons knoppen)
{
    if (!bewerkbaar())
        return;
    // During a drag just the band follows the mouse: no hit test runs and the tree is not rendered
    // again. The button is tested as well, so a drag whose release got lost does not pull the band
    // along.
    if (sleepknoop_ && (knoppen & Qt::LeftButton)) {
        band_->naar = punt;
        band_->resize(PaintBox1->size());
        band_->show();
        band_->raise();
        band_->update();
        return;
    }
    if (Edit2->isVisible())
        return;
    tgamesboom& g = *huidigspel;
    const auto [x, y] = g.naartekening(punt.x(), punt.y());
    Qt::CursorShape vorm = Qt::ArrowCursor;
    if (g.raak(x, y)) {
        switch (g.raakdeel) {
        case 0:
        case 2:
        case 5:
        case 7: vorm = Qt::IBeamCursor; break;
        case 1: vorm = g.raakknoop == g.wortel.get() ? Qt::IBeamCursor : Qt::DragMoveCursor; break;
        case 6:
        case 8: vorm = Qt::PointingHandCursor; break;
        // Leaves the cursor as an earlier move set it, whereas parts not listed here get the
        // arrow.
        case 4: return;
        default: break;
        }
    }
    PaintBox1->setCursor(vorm);
}

// Callers first set bewerkknoop_ and bewerkdeel_, and bewerkindex_ for a part with several values.
// edit2afsluiten reads these to know where the text belongs.
void TgamesForm::openedit2(int links, int boven, int breedte, const QString& tekst)
{
    const tgamesboom& g = *huidigspel;
    wisweigering(*Edit2);
    Edit2->setText(tekst);
    // links and boven are in drawing units and follow the scale; breedte is passed on as pixels.
    // At scale 0.5 and offset 10, links 100 becomes 60, while a width of 60 stays 60.
    Edit2->setGeometry(vlak(links, g.schaal, g.offsetx), vlak(boven, g.schaal, g.offsety), breedte,
                       Edit2->sizeHint().height());
    Edit2->show();
    Edit2->raise();
    Edit2->setFocus();
    // Must come after setText, which sets the flag. Otherwise closing an untouched editor would
    // count as an edit.
    edit2gewijzigd_ = false;
}

void TgamesForm::verbergedit2()
{
    // Hiding the editor can take its focus away, and that event leads through Edit2Exit to
    // edit2afsluiten while hide() is still running. The flag makes it return there, so a text
    // being dropped is not applied after all.
    sluitend_ = true;
    wisweigering(*Edit2);
    Edit2->hide();
    sluitend_ = false;
    edit2gewijzigd_ = false;
    bewerkknoop_ = nullptr;
}

void TgamesForm::openuitbetaling(tgamestak& knoop, int i, bool rechts)
{
    tgamesboom& g = *huidigspel;
    // Called before the box of payoff i is read, because position and width of the editor come
    // from it.
    knoop.uitbetalingsvakken(g);
    const tbreuk& u = knoop.uitbetalingen[static_cast<std::size_t>(i)];
    // The box or one standard width, whichever is larger, plus half a standard width: a box of 40
    // with wwbreedte 30 gives 40 + 15 = 55.
    const int breedte = std::max(u.vak.right - u.vak.left, g.wwbreedte) + g.wwbreedte / 2;
    bewerkknoop_ = &knoop;
    bewerkdeel_ = 5;
    bewerkindex_ = i;
    // With rechts the editor ends where the box ends and its extra width sticks out to the left: a
    // right edge at 200 and a width of 55 give a start at 145.
    openedit2(rechts ? u.vak.right - breedte : u.vak.left, u.vak.top, breedte, u.invoertekst);
    // Payoff i takes the colour of player i. An index beyond the players leaves the palette as it
    // is.
    if (static_cast<std::size_t>(i) < g.spelers.size()) {
        QPalette p = Edit2->palette();
        p.setColor(QPalette::Text, tcolorToQColor(static_cast<TColor>(g.spelers[static_cast<std::size_t>(i)]->kleur)));
        Edit2->setPalette(p);
    }
}

void TgamesForm::bewerkingstoppen()
{
    verbergedit2();
    Edit1->hide();
    // The nodes may belong to a tree that has already been freed, so the pointers are overwritten
    // here without being followed.
    sleepknoop_ = popupknoop_ = nullptr;
    spelersleep_ = false;
    band_->hide();
    PaintBox2->update();
}

void TgamesForm::PaintBox1MouseDown(Qt::MouseButton knop, QPoint punt, QPoint globaal)
{
    if (!bewerkbaar())
        return;
    if (Edit2->isVisible()) {
        edit2afsluiten();
        // A refused text stays in its editor, and the press does nothing else.
        if (Edit2->isVisible())
            return;
    }
    tgamesboom& g = *huidigspel;
    const auto [x, y] = g.naartekening(punt.x(), punt.y());
    if (!g.raak(x, y))
        return;
    tgamestak& n = *g.raakknoop;
    // Copied out of g before anything else runs: herteken clears raakknoop, and a later hit test
    // overwrites the part and the index.
    const int deel = g.raakdeel, index = g.raakindex;
    if (knop != Qt::LeftButton) {
        if (deel == 1) {
            PopupMenu1Popup(n);
            // The menu's commands work on popupknoop_, so it has to be set while the menu is open.
            // It is cleared right afterwards because a command may have freed the node.
            popupknoop_ = &n;
            toonpopup(*PopupMenu1, globaal);
            popupknoop_ = nullptr;
        }
        return;
    }
    switch (deel) {
    case 0:
        bewerkknoop_ = &n;
        bewerkdeel_ = 0;
        openedit2(n.labelvak.left, n.labelvak.top, 60, n.naam);
        break;
    case 1:
        // Pressing just notes the node and where the band starts; the tree changes at the release,
        // in PaintBox1enddrag.
        sleepknoop_ = &n;
        // The band starts at the middle of the symbol: edges at 100 and 120 give 110 before
        // scaling.
        band_->van = QPoint(vlak((n.symboolvak.left + n.symboolvak.right) / 2, g.schaal, g.offsetx),
                            vlak(n.y, g.schaal, g.offsety));
        band_->naar = punt;
        break;
    case 2:
        bewerkknoop_ = &n;
        bewerkdeel_ = 2;
        openedit2(n.kans.vak.left, n.kans.vak.top, 40, n.kans.toontekst);
        break;
    case 4:
        // The area beside an inner node is where its branches start, not an outcome.
        if (!n.isblad())
            break;
        bewerkt();
        n.uitbetalingenmaken();
        g.hertekenen = true;
        tekenen();
        // Payoffs are numbered like the players, with chance at 0, so editing starts at the first
        // real player. With a single entry no editor opens.
        if (n.uitbetalingen.size() > 1)
            openuitbetaling(n, 1, true);
        break;
    case 5: openuitbetaling(n, index, true); break;
    case 7: {
        const tbreuk& b = n.gemengdekansen[static_cast<std::size_t>(index)];
        const int breedte = std::max(b.vak.right - b.vak.left, g.wwbreedte) + g.wwbreedte / 2;
        bewerkknoop_ = &n;
        bewerkdeel_ = 7;
        bewerkindex_ = index;
        openedit2(b.vak.right - breedte, b.vak.top, breedte, b.invoertekst);
        break;
    }
    case 6:
        n.gekozen = !n.gekozen;
        tekenen();
        break;
    case 8: {
        tgamestak* ouder = g.ouderzoeken(n).first;
        // A choice between branches makes sense just where the parent has several optima.
        if (!ouder || !ouder->meeroptima)
            break;
        ouder->gekozentak = takindex(*ouder, n);
        // The chosen branch's payoffs become the parent's: its list is emptied and refilled with
        // copies, so later edits of one node do not have to touch the other.
        ouder->uitbetalingen.clear();
        for (const tbreuk& b : n.uitbetalingen)
            ouder->uitbetalingen.push_back(tbreuk::kopie(b));
        ouder->uitbetalingsvakken(g);
        // When the recalculation is refused for its size, the choice made above stands, the
        // message is shown and the tree is still redrawn.
        try {
            ouder->herbereken();
        } catch (const tnormaalvormtegroot& e) {
            melding(QString::fromUtf8(e.what()), QString(), mtWarning, mbOK);
        }
        tekenen();
        break;
    }
    default: break;
    }
}

bool TgamesForm::Edit2KeyPress(int toets)
{
    if (toets == Qt::Key_Return || toets == Qt::Key_Enter) {
        // Tells edit2afsluiten that Enter, not a lost focus, closed the editor; this decides
        // whether it walks on to the next payoff.
        edit2enter_ = true;
        edit2afsluiten();
        return true;
    }
    if (toets == Qt::Key_Escape) {
        verbergedit2();
        return true;
    }
    return false;
}

void TgamesForm::Edit2Exit()
{
    // Leaving the editor applies its text like Enter does, but without moving on to the next
    // payoff.
    if (Edit2->isVisible())
        edit2afsluiten();
}

void TgamesForm::edit2afsluiten()
{
    // Read and cleared before the early returns, so that an Enter that ended in one of them cannot
    // affect a later loss of focus.
    const bool metenter = edit2enter_;
    edit2enter_ = false;
    if (sluitend_ || !Edit2->isVisible())
        return;
    // Without typing nothing is applied and the games do not count as edited. Enter on an
    // untouched payoff therefore closes the editor instead of walking on.
    if (!bewerkbaar() || !bewerkknoop_ || !edit2gewijzigd_) {
        verbergedit2();
        if (bewerkbaar())
            tekenen();
        return;
    }
    tgamesboom& g = *huidigspel;
    tgamestak& n = *bewerkknoop_;
    const QString tekst = Edit2->text();
    QString reden;
    // Part 0 is a branch name and takes any text; the other parts need a number. A refused text
    // keeps the editor open with its reason, and the tree is left unchanged.
    if (bewerkdeel_ != 0 && !leesbaar(tekst, reden)) {
        toonweigering(*Edit2, reden, reden);
        return;
    }
    // Comes after the check, so a refused text neither closes the normal form nor marks the games
    // as edited.
    bewerkt();
    tgamestak* ouder = g.ouderzoeken(n).first;
    const std::int32_t i = ouder ? takindex(*ouder, n) : -1;
    switch (bewerkdeel_) {
    case 0:
        if (ouder) {
            g.wortel->markeren(true);
            ouder->taknaam(i, tekst);
        }
        break;
    case 2:
        if (ouder) {
            const tbreuk b = breukvan(tekst);
            g.wortel->markeren(true);
            ouder->kansinstellen(i, b);
            // With two branches the other one gets the remainder: typing 1/3 gives it 2/3. With
            // three or more the others keep their values.
            if (const std::int32_t j = andere(*ouder, i); j >= 0) {
                tbreuk c;
                c.complement(b);
                g.wortel->markeren(true);
                ouder->kansinstellen(j, c);
            }
            g.kanscontrole();
        }
        break;
    case 5: {
        n.uitbetalingen[static_cast<std::size_t>(bewerkindex_)].zettekst(tekst);
        // The new text can change the layout, so the tree is laid out and drawn before the next
        // editor is placed on it.
        herteken();
        const std::size_t volgende = static_cast<std::size_t>(bewerkindex_) + 1;
        if (metenter && volgende < n.uitbetalingen.size()) {
            // Enter walks on to the next player's payoff.
            openuitbetaling(n, static_cast<int>(volgende), false);
            QScrollBar* balk = ScrollBox1->horizontalScrollBar();
            // The editor's position counts from the edge of the whole drawing, so the scroll
            // position is subtracted: a right edge at 900 scrolled by 200 lies at 700, outside a
            // viewport of 650, and the view moves on by one editor width.
            if (Edit2->geometry().right() - balk->value() > ScrollBox1->viewport()->width())
                balk->setValue(balk->value() + Edit2->width());
            Edit2->selectAll();
            // Returns instead of breaking, because the code after the switch would close the
            // editor just opened.
            return;
        }
        break;
    }
    case 7:
        if (ouder) {
            const tbreuk b = breukvan(tekst);
            // A partner read from a file may have fewer mixed probabilities: it keeps its own.
            try {
                g.wortel->markeren(true);
                ouder->gemengdekansinstellen(bewerkindex_, i, b);
                // With two mixed probabilities the other is the remainder: 1/4 at index 0 puts 3/4
                // at index 1.
                if (n.gemengdekansen.size() == 2) {
                    tbreuk c;
                    c.complement(b);
                    g.wortel->markeren(true);
                    ouder->gemengdekansinstellen(1 - bewerkindex_, i, c);
                }
            } catch (const RangeError&) {
            }
        }
        break;
    default: break;
    }
    verbergedit2();
    herteken();
}

void TgamesForm::PaintBox1enddrag(QPoint punt)
{
    tgamestak* a = sleepknoop_;
    // Cleared at once, so that the drag has ended on whatever path follows, also while one of the
    // message boxes below is open.
    sleepknoop_ = nullptr;
    band_->hide();
    if (!a || !bewerkbaar())
        return;
    tgamesboom& g = *huidigspel;
    const auto [x, y] = g.naartekening(punt.x(), punt.y());
    // A release on another node is about information sets. A release on the node itself or beside
    // the nodes falls through to the reordering of branches.
    if (g.raakklik(x, y) && g.raakknoop != a) {
        tgamestak& b = *g.raakknoop;
        if (!gelinkt(*a, b)) {
            // Nodes can be joined if zelfdevorm accepts the pair; otherwise the user gets the
            // message and nothing is linked.
            if (zelfdevorm(*a, b)) {
                bewerkt();
                g.infosetkoppelen(*a, b);
            } else {
                melding(QStringLiteral("These branches differ to much"), QString(), mtCustom, mbOK);
            }
        } else if (melding(QStringLiteral("Connection does exist already.\nDo you wish to delete this connection?"),
                           QString(), mtInformation, mbYesNo) == mrYes) {
            bewerkt();
            // It is the dragged node that is taken out; b is not passed along.
            g.infosetontkoppelen(*a);
        }
        herteken();
        return;
    }
    // Reordering is a vertical move: a node at x 300 has to be dropped from 271 to 329. The 64-bit
    // subtraction cannot overflow.
    if (std::abs(std::int64_t{x} - a->x) >= 30)
        return;
    const std::int32_t plaats = g.herschikplaats(*a, y);
    // A negative place means there is nothing to reorder, so the games do not count as edited.
    if (plaats < 0)
        return;
    bewerkt();
    g.herschikken(*a, plaats);
    herteken();
}

// ------------------------------------------------------------------------- node menu

void TgamesForm::PopupMenu1Popup(tgamestak& knoop)
{
    const tgamesboom& g = *huidigspel;
    const bool gemengd = g.wortel->heeftgemengd();
    const bool kaalwortel = &knoop == g.wortel.get() && knoop.kinderen.empty();
    // In a tree with mixed nodes just those can be deleted. In other trees it is a root without
    // branches that is refused, since nothing follows it.
    Takverwijderen1->setEnabled(gemengd ? knoop.gemengd : !kaalwortel);
    // Pasting needs a tree on the clipboard and is closed off while the tree holds mixed nodes.
    Plak1->setEnabled(knipboom && !gemengd);
    Kopieer1->setEnabled(!knoop.kinderen.empty());
}

void TgamesForm::voegtaktoe(bool ervoor)
{
    tgamestak* n = popupknoop_;
    QString naam;
    // A cancelled question returns before bewerkt(), so the normal form stays open and nothing is
    // marked as edited.
    if (!n || !bewerkbaar() ||
        !invoervraag(QStringLiteral("Insert new branch"), QStringLiteral("Enter name branch"), naam))
        return;
    bewerkt();
    tgamesboom& g = *huidigspel;
    if (!ervoor) {
        g.wortel->markeren(true);
        n->takerbij(naam);
        g.strategieenmaken();
        herteken();
        return;
    }
    // A branch put before the root makes a new root, so the comparison with g.wortel has to follow
    // the insertion.
    tgamestak& nieuw = g.takervoor(*n, naam);
    if (&nieuw == g.wortel.get()) {
        // Placed by the new root; only fitted, not laid out anew.
        g.hertekenen = true;
        tekenen();
    } else {
        herteken();
    }
}

void TgamesForm::Taktoevoegen1Click()
{
    voegtaktoe(false);
}

void TgamesForm::akervoor1Click()
{
    voegtaktoe(true);
}

void TgamesForm::Takverwijderen1Click()
{
    tgamestak* n = popupknoop_;
    if (!n || !bewerkbaar())
        return;
    // Asked before bewerkt(), which already closes the normal form.
    if (melding(QStringLiteral("Do you wish to delete this branch? "), QString(), mtInformation, mbYesNo) != mrYes)
        return;
    bewerkt();
    huidigspel->takkenverwijderen(*n);
    herteken();
}

void TgamesForm::Kopieer1Click()
{
    // Copying leaves the tree as it is, so unlike the other commands it needs neither bewerkt()
    // nor a redraw.
    if (popupknoop_ && bewerkbaar())
        huidigspel->kopieren(*popupknoop_);
}

void TgamesForm::Plak1Click()
{
    if (!popupknoop_ || !bewerkbaar() || !knipboom)
        return;
    bewerkt();
    huidigspel->plakken(*popupknoop_);
    herteken();
}

void TgamesForm::Knippen1Click()
{
    if (!popupknoop_ || !bewerkbaar())
        return;
    bewerkt();
    huidigspel->knippen(*popupknoop_);
    herteken();
}

// -------------------------------------------------------------------------- the legend

void TgamesForm::PaintBox2MouseDown(Qt::MouseButton knop, QPoint punt)
{
    // The editor writes to gekozenspeler, so an open name has to be applied before spelerkiezen
    // selects another player; otherwise it would end up with the wrong one.
    if (Edit1->isVisible())
        edit1afsluiten();
    if (!bewerkbaar() || knop != Qt::LeftButton)
        return;
    tgamesboom& g = *huidigspel;
    const auto [x, y] = g.naartekening(punt.x(), punt.y());
    if (y < 0 || y >= 50 * static_cast<std::int64_t>(g.spelers.size()))
        return;
    g.spelerkiezen(x, y);
    tspeler* s = g.gekozenspeler;
    if (!s)
        return;
    // x decides what the press does: below 50 it starts dragging the player to a node, above 100
    // it edits the name, and in between it asks for a colour.
    if (x < 50) {
        spelersleep_ = true;
    } else if (x > 100) {
        Edit1->setText(s->naam);
        QPalette p = Edit1->palette();
        p.setColor(QPalette::Text, tcolorToQColor(static_cast<TColor>(s->kleur)));
        Edit1->setPalette(p);
        // Placed over the drawn name: for the player with index 2 the editor opens at y 110.
        Edit1->setGeometry(100, 50 * s->index + 10, PaintBox2->width() - 100, Edit1->sizeHint().height());
        Edit1->show();
        Edit1->setFocus();
        Edit1->selectAll();
    } else {
        QColor kleur = tcolorToQColor(static_cast<TColor>(s->kleur));
        if (kleurdialoog(kleur, this)) {
            s->kleur = static_cast<std::int32_t>(qcolorToTColor(kleur));
            PaintBox2->update();
            // A colour does not alter the layout, so the tree is rendered again without
            // herberekenen.
            g.hertekenen = true;
            tekenen();
        }
    }
}

bool TgamesForm::Edit1KeyPress(int toets)
{
    if (toets == Qt::Key_Return || toets == Qt::Key_Enter) {
        edit1afsluiten();
        return true;
    }
    if (toets == Qt::Key_Escape) {
        Edit1->hide();
        return true;
    }
    return false;
}

void TgamesForm::Edit1Exit()
{
    edit1afsluiten();
}

void TgamesForm::edit1afsluiten()
{
    if (!Edit1->isVisible())
        return;
    Edit1->hide();
    // The name is compared first, so that closing an unchanged editor does not count as work to
    // save.
    if (bewerkbaar() && huidigspel->gekozenspeler && huidigspel->gekozenspeler->naam != Edit1->text()) {
        huidigspel->gekozenspeler->naam = Edit1->text();
        // Set directly instead of through bewerkt(), so renaming a player leaves the normal form
        // open.
        gewijzigd_ = true;
    }
    PaintBox2->update();
}

void TgamesForm::PaintBox2DragOver(QPoint globaal)
{
    if (!spelersleep_ || !bewerkbaar())
        return;
    const QPoint punt = PaintBox1->mapFromGlobal(globaal);
    tgamesboom& g = *huidigspel;
    const auto [x, y] = g.naartekening(punt.x(), punt.y());
    const bool opknoop = PaintBox1->rect().contains(punt) && g.raakklik(x, y);
    // The cursor is set on the legend, not on the tree, because the legend holds the mouse for as
    // long as the button is down.
    PaintBox2->setCursor(opknoop ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void TgamesForm::PaintBox2EndDrag(QPoint globaal)
{
    if (!spelersleep_)
        return;
    // Cleared before the remaining tests, so that a release outside the tree or beside a node ends
    // the drag too.
    spelersleep_ = false;
    PaintBox2->unsetCursor();
    if (!bewerkbaar() || !huidigspel->gekozenspeler)
        return;
    const QPoint punt = PaintBox1->mapFromGlobal(globaal);
    tgamesboom& g = *huidigspel;
    const auto [x, y] = g.naartekening(punt.x(), punt.y());
    // The hit test also fills raakknoop, which is read next, so it has to succeed before the node
    // is used.
    if (!PaintBox1->rect().contains(punt) || !g.raakklik(x, y))
        return;
    tgamestak& n = *g.raakknoop;
    bewerkt();
    g.spelergeven(n, *g.gekozenspeler);
    herteken();
}

void TgamesForm::SpeedButton2Click()
{
    if (!bewerkbaar())
        return;
    bewerkt();
    huidigspel->spelertoevoegen();
    // Repaints the legend along with the tree, so the added player's row appears at once.
    herteken();
}

} // namespace pm
