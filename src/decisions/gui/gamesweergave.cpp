// The game-tree window's analysis displays (the normal form with its equilibria shown on the
// tree, backward induction step by step with the steppers of subgames with information sets),
// the tab menu and the tool bar's commands besides the files.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

#include "core/gui/ballonhint.h"
#include "core/gui/fontdialoog.h"
#include "core/help.h"
#include "core/taal.h"
#include "core/tekenen.h"
#include "decisions/gui/games.h"
#include "decisions/gui/normal.h"
#include "decisions/varsgames.h"
#include "output/gui/printbmpform.h"
#include "output/woordform.h"

namespace pm {

namespace {

constexpr int gameshulp = 1548;
constexpr int boomhulp = 1760;
// Placeholder for Label1 and Label2 while no equilibrium is on display; allesafsluiten and
// spelenafsluiten put it back.
const QString geennash = QStringLiteral("....");

// The parent owns the button, so callers keep a plain pointer and do not delete it.
QToolButton* werkknop(QWidget* ouder, QStyle::StandardPixmap beeld, const QString& hint)
{
    auto* k = new QToolButton(ouder);
    k->setIcon(ouder->style()->standardIcon(beeld));
    k->setToolTip(hint);
    k->setAutoRaise(true);
    return k;
}

// Runs a handler after every mouse press that the watched widget has handled itself.
class naklik : public QObject {
public:
    // Becomes a child of ouder and dies with it; it does nothing until it is installed as an event
    // filter on a widget.
    naklik(QObject* ouder, std::function<void(QMouseEvent&)> f) : QObject(ouder), f_(std::move(f)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Other events, double clicks included, pass on untouched.
        if (e->type() != QEvent::MouseButtonPress)
            return false;
        // The cast is unchecked, so this filter may be installed on widgets only.
        auto* w = static_cast<QWidget*>(o);
        // The filter takes itself off while it sends the event on, otherwise sendEvent would enter
        // this same function again without end.
        w->removeEventFilter(this);
        QCoreApplication::sendEvent(w, e);
        w->installEventFilter(this);
        // The handler runs after the widget has dealt with the press, so it sees the new state,
        // such as a tab that a left click has just made current.
        f_(*static_cast<QMouseEvent*>(e));
        // The widget has already had the event through sendEvent; returning false would deliver
        // the same press a second time.
        return true;
    }

private:
    std::function<void(QMouseEvent&)> f_;
};

// Visits a node before its children, depth first. The functor is passed down as an lvalue, so one
// and the same object, with whatever it captured, sees the whole tree.
template <class F> void overal(tgamestak& t, F&& f)
{
    f(t);
    for (auto& k : t.kinderen)
        overal(*k, f);
}

// Each balloon where it was put, kept inside the window, unless it would cover one placed before
// it: then at the free place nearest to where it was put, below or beside one placed before.
void ballonnenschikken(const QWidget& venster, std::initializer_list<tballonhint*> ballonnen)
{
    // The balloons have global positions, while all reckoning here is in the window's own
    // coordinates; they are mapped in at the start and back at the final move.
    const QRect binnen = venster.rect();
    auto inpassen = [&](QRect r) {
        // QRect::right() is left + width - 1, hence the + 1: in a window 300 wide a balloon of 80
        // may start at 220 at most. The outer max wins when a balloon is larger than the window,
        // so its left and top edges stay in view rather than its right and bottom ones.
        r.moveLeft(std::max(binnen.left(), std::min(r.left(), binnen.right() + 1 - r.width())));
        r.moveTop(std::max(binnen.top(), std::min(r.top(), binnen.bottom() + 1 - r.height())));
        return r;
    };
    std::vector<QRect> geplaatst;
    auto vrij = [&](const QRect& r) {
        return std::none_of(geplaatst.begin(), geplaatst.end(), [&](const QRect& g) { return g.intersects(r); });
    };
    constexpr int tussen = 4;
    // The order of the list is the priority: a balloon once placed is not moved again, and later
    // ones have to give way.
    for (tballonhint* b : ballonnen) {
        const QRect gevraagd(venster.mapFromGlobal(b->pos()), b->size());
        QRect beste = inpassen(gevraagd);
        if (!vrij(beste)) {
            // Minus one means that no free place has been found yet. If none turns up, beste stays
            // the clamped place that was asked for and the balloons overlap.
            std::int64_t afstand = -1;
            for (const QRect& g : geplaatst)
                for (const QPoint p : {QPoint(gevraagd.left(), g.bottom() + 1 + tussen),
                                       QPoint(g.right() + 1 + tussen, gevraagd.top()),
                                       QPoint(g.left(), g.bottom() + 1 + tussen), QPoint(g.right() + 1 + tussen, g.top()),
                                       QPoint(binnen.left(), g.bottom() + 1 + tussen),
                                       QPoint(g.left() - tussen - gevraagd.width(), g.top())}) {
                    // Each candidate is clamped before it is tested, since pushing it back into
                    // the window may make it overlap after all.
                    const QRect r = inpassen(QRect(p, gevraagd.size()));
                    const QPoint d = r.topLeft() - gevraagd.topLeft();
                    // The squared distance is enough for comparing and needs no root; the 64-bit
                    // factors keep the products from overflowing an int. Example: a balloon of 50
                    // by 20 asked at (100, 100), with one of 100 by 40 placed at (90, 90), whose
                    // bottom is 129. Below it gives (100, 134) with 34 * 34 = 1156, to the right
                    // gives (194, 100) with 94 * 94 = 8836, so below wins.
                    const std::int64_t a = std::int64_t{d.x()} * d.x() + std::int64_t{d.y()} * d.y();
                    // The strict comparison keeps the earlier candidate when two are equally far.
                    if (vrij(r) && (afstand < 0 || a < afstand)) {
                        afstand = a;
                        beste = r;
                    }
                }
        }
        geplaatst.push_back(beste);
        b->move(venster.mapToGlobal(beste.topLeft()));
    }
}

} // namespace

// Builds the equilibrium group, the tool buttons, the tab menu and the balloons, and makes the
// connections. GroupBox3 and the induction buttons BitBtn2 to BitBtn5, BitBtn11 and BitBtn12 are
// not made here but are used, so they must exist before this is called.
void TgamesForm::weergavemaken()
{
    auto* nash = new QGridLayout(GroupBox3);
    BitBtn7 = new QPushButton(QStringLiteral("Start"), GroupBox3);
    BitBtn9 = new QPushButton(QStringLiteral("<"), GroupBox3);
    BitBtn8 = new QPushButton(QStringLiteral(">"), GroupBox3);
    BitBtn10 = new QPushButton(QStringLiteral("Stop"), GroupBox3);
    Label1 = new QLabel(geennash, GroupBox3);
    Label2 = new QLabel(geennash, GroupBox3);
    CheckBox1 = new QCheckBox(QStringLiteral("SPNE"), GroupBox3);
    CheckBox1->setToolTip(QStringLiteral("Subgame Perfect Nash Equilibrium "));
    // The buttons above, the shown equilibrium below them.
    int kolom = 0;
    for (QPushButton* b : {BitBtn7, BitBtn9, BitBtn8, BitBtn10})
        nash->addWidget(b, 0, kolom++);
    nash->addWidget(Label1, 1, 0);
    nash->addWidget(Label2, 1, 1, 1, 4);
    // After the loop kolom is 4, so the check box stands right of the four buttons, in the column
    // that takes up the spare width.
    nash->addWidget(CheckBox1, 0, kolom);
    Label2->setMinimumWidth(120);
    nash->setColumnStretch(4, 1);
    // Nothing can be stepped through yet; Button2Click enables the start button once a normal form
    // has yielded equilibria.
    for (QPushButton* b : {BitBtn7, BitBtn9, BitBtn8, BitBtn10})
        b->setEnabled(false);

    SpeedButton6 = werkknop(this, QStyle::SP_DialogResetButton, QStringLiteral("Clear vet"));
    SpeedButton3 = werkknop(this, QStyle::SP_FileDialogDetailedView, QStringLiteral("Font"));
    wordbutton = werkknop(this, QStyle::SP_FileDialogContentsView, QStringLiteral("Word"));
    BitBtn1 = werkknop(this, QStyle::SP_DesktopIcon, QStringLiteral("Output"));
    inforbutton = werkknop(this, QStyle::SP_MessageBoxInformation, QStringLiteral("Info"));
    infobutton = werkknop(this, QStyle::SP_DialogHelpButton, QStringLiteral("Help"));

    PopupMenu2 = new QMenu(this);
    Naamwijzigen1 = PopupMenu2->addAction(QStringLiteral("Edit name"));
    Boomverwijderen1 = PopupMenu2->addAction(QStringLiteral("Delete game"));
    // tabmenukoppelen opens the menu through this member. With exec the call returns only when the
    // menu has closed.
    toontabmenu = [](QMenu& menu, QPoint plek) { menu.exec(plek); };

    shintalgemeen = new tballonhint(this);
    shintzermelo = new tballonhint(this);
    shintlijst = new tballonhint(this);
    shintnash = new tballonhint(this);
    shintspeler = new tballonhint(this);

    connect(BitBtn7, &QPushButton::clicked, this, &TgamesForm::BitBtn7Click);
    connect(BitBtn9, &QPushButton::clicked, this, &TgamesForm::BitBtn9Click);
    connect(BitBtn8, &QPushButton::clicked, this, &TgamesForm::BitBtn8Click);
    connect(BitBtn10, &QPushButton::clicked, this, &TgamesForm::spelenafsluiten);
    connect(CheckBox1, &QCheckBox::clicked, this, &TgamesForm::CheckBox1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TgamesForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TgamesForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TgamesForm::BitBtn4Click);
    connect(BitBtn11, &QPushButton::clicked, this, &TgamesForm::BitBtn11Click);
    connect(BitBtn12, &QPushButton::clicked, this, &TgamesForm::BitBtn12Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TgamesForm::BitBtn5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TgamesForm::SpeedButton6Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TgamesForm::SpeedButton3Click);
    connect(wordbutton, &QToolButton::clicked, this, &TgamesForm::wordbuttonClick);
    connect(BitBtn1, &QToolButton::clicked, this, &TgamesForm::BitBtn1Click);
    connect(inforbutton, &QToolButton::clicked, this, &TgamesForm::inforbuttonClick);
    connect(infobutton, &QToolButton::clicked, this, [] { toonhulp(gameshulp); });
    connect(Naamwijzigen1, &QAction::triggered, this, &TgamesForm::Naamwijzigen1Click);
    connect(Boomverwijderen1, &QAction::triggered, this, &TgamesForm::Boomverwijderen1Click);
    // The balloons go as a set: closing this one takes the other four along.
    connect(shintnash, &tballonhint::gesloten, this, [this] {
        for (tballonhint* h : {shintalgemeen, shintzermelo, shintlijst, shintspeler})
            if (h->isVisible())
                h->hide();
    });
    // However the dialog ends, no balloon stays behind on the screen.
    connect(this, &QDialog::finished, this, [this] {
        for (tballonhint* h : {shintalgemeen, shintzermelo, shintlijst, shintnash, shintspeler})
            h->hide();
    });
    // F1 over the tree gives the tree's own help.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] {
        toonhulp(PaintBox1 && (PaintBox1->underMouse() || PaintBox1->hasFocus()) ? boomhulp : gameshulp);
    });
}

void TgamesForm::tabmenukoppelen()
{
    // Hooked in behind the tab bar's own handling, so that a left press has already changed the
    // current tab when the menu opens.
    TabControl1->installEventFilter(new naklik(this, [this](QMouseEvent& e) {
        // A press with another button than the left one selects the game under it too, so the
        // menu acts on the tab that was pressed.
        const int onder = TabControl1->tabAt(e.position().toPoint());
        // The last tab is left out: with four tabs only indexes 0 to 2 are switched to here. tabAt
        // gives -1 beside the tabs, which the first test catches.
        if (onder >= 0 && onder < TabControl1->count() - 1 && onder != TabControl1->currentIndex())
            TabControl1->setCurrentIndex(onder);
        toontabmenu(*PopupMenu2, TabControl1->mapToGlobal(e.position().toPoint()));
    }));
}

std::vector<QToolButton*> TgamesForm::gereedschap() const
{
    return {SpeedButton4, SpeedButton6, SpeedButton5, SpeedButton1, SpeedButton3, wordbutton,
            BitBtn1,      inforbutton,  editorbutton, infobutton,   OKBtn};
}

// ---- the tabs' menu ----

void TgamesForm::Naamwijzigen1Click()
{
    const int tab = TabControl1->currentIndex();
    // A tab's index is also the index of its game in the list, so a tab without a game behind it
    // is refused here.
    if (!spellen || tab < 0 || tab >= static_cast<int>(spellen->spellen.size()))
        return;
    QString naam = TabControl1->tabText(tab);
    // Cancelling, or confirming the name unchanged, does not mark the work as modified.
    if (invoervraag(QStringLiteral("Name tab"), QStringLiteral("Enter name"), naam) && naam != TabControl1->tabText(tab)) {
        TabControl1->setTabText(tab, naam);
        gewijzigd_ = true;
    }
}

void TgamesForm::Boomverwijderen1Click()
{
    const int tab = TabControl1->currentIndex();
    if (!spellen || tab < 0 || tab >= static_cast<int>(spellen->spellen.size()))
        return;
    const QString kop = TabControl1->tabText(tab);
    if (melding(QStringLiteral("Really delete gametree %1").arg(kop), QString(), mtInformation, mbYesNo) != mrYes)
        return;
    // This has to happen while huidigspel still points to the game being deleted, because both
    // calls reach into the current game.
    allesafsluiten();
    bewerkt();
    auto& lijst = spellen->spellen;
    if (lijst.size() == 1) {
        // The last remaining game is not removed but replaced by a fresh one under the same title,
        // so the list is never left empty here. The assignment destroys the old game, so
        // huidigspel must be set anew at once.
        lijst[0] = tgamesboom::create(true, &spelbitmap);
        lijst[0]->naam = kop;
        huidigspel = lijst[0].get();
    } else {
        // Erasing destroys the game, so the pointer is cleared first and cannot be followed while
        // the tabs change.
        huidigspel = nullptr;
        lijst.erase(lijst.begin() + tab);
        // The left neighbour becomes current: deleting tab 2 selects tab 1. Deleting tab 0 selects
        // the game that has just moved up to 0.
        const int nieuw = std::max(tab - 1, 0);
        // removeTab and setCurrentIndex can emit currentChanged while huidigspel is still null;
        // the flag is raised for just that stretch.
        tabsbouwen_ = true;
        TabControl1->removeTab(tab);
        TabControl1->setCurrentIndex(nieuw);
        tabsbouwen_ = false;
        huidigspel = lijst[static_cast<std::size_t>(nieuw)].get();
    }
    speltab = TabControl1->currentIndex();
    activerenboom();
}

// ---- the end of the displays ----

void TgamesForm::allesafsluiten()
{
    // Takes the results out of the current game: neither the steps nor an equilibrium count as
    // shown any more, and the choices marked on the tree are wiped.
    if (huidigspel) {
        tgamesboom& g = *huidigspel;
        g.inductiegetoond = false;
        g.nashwissen();
        if (g.wortel)
            g.wortel->keuzeswissen();
    }
    stappersverbergen();
    // Back to the starting position: only backward induction can be started directly, while the
    // equilibrium buttons wait for a new normal form.
    BitBtn2->setEnabled(true);
    for (QPushButton* b : {BitBtn5, BitBtn11, BitBtn12, BitBtn3, BitBtn4, BitBtn7, BitBtn8, BitBtn9, BitBtn10})
        b->setEnabled(false);
    Label1->setText(geennash);
    Label2->setText(geennash);
    GroupBox3->setTitle(QStringLiteral("Nash Equilibrium"));
    if (normaalvorm) {
        // Its "closed" makes this window forget it.
        normaalvorm->close();
        normaalvorm.clear();
        if (huidigspel && huidigspel->wortel)
            huidigspel->wortel->keuzeswissen();
    }
}

void TgamesForm::normalnietgeldig()
{
    // The window is closed and forgotten first, so that allesafsluiten finds none and skips its
    // own closing branch.
    if (normaalvorm)
        normaalvorm->close();
    normaalvorm.clear();
    allesafsluiten();
}

// To be called on a change to the game: computed equilibria and induction results no longer fit
// the tree, so all displays end and the work counts as modified.
void TgamesForm::bewerkt()
{
    normalnietgeldig();
    gewijzigd_ = true;
}

// The gate before each analysis. Without a tree it fails silently; a tree that does not pass the
// check gets a warning with the reason that controleer filled in.
bool TgamesForm::spelgeldig()
{
    if (!huidigspel || !huidigspel->wortel)
        return false;
    QString reden;
    if (huidigspel->wortel->controleer(reden))
        return true;
    melding(reden, QString(), mtWarning, mbOK);
    return false;
}

// ---- the normal form and its equilibria ----

void TgamesForm::Button2Click()
{
    // The old displays end before the check, so a tree that fails it does not keep showing earlier
    // results.
    allesafsluiten();
    tekenen();
    if (!spelgeldig())
        return;
    TNormalForm* venster = toonnormaalvorm(this);
    if (!venster)
        return;
    normaalvorm = venster;
    tgamesboom& g = *huidigspel;
    g.normaalvormopen = true;
    connect(venster, &TNormalForm::closed, this, &TgamesForm::normalafsluiten);
    connect(venster, &TNormalForm::marked, this, &TgamesForm::opnieuwtekenen);
    // Read only after toonnormaalvorm has returned a window. With no equilibria the title says 0
    // and the start button stays off.
    const std::size_t n = g.evenwichten.size();
    GroupBox3->setTitle(n == 1 ? QStringLiteral("1 Nash Equilibrium")
                               : QStringLiteral("%1 Nash equilibra").arg(static_cast<qulonglong>(n)));
    BitBtn7->setEnabled(n > 0);
    GroupBox3->setEnabled(true);
}

void TgamesForm::BitBtn7Click()
{
    if (!huidigspel || huidigspel->evenwichten.empty())
        return;
    tgamesboom& g = *huidigspel;
    // The size counts entry 0 of spelers too, which the strategy loop in tekennash skips.
    g.wortel->uitbetalingenaanpassen(static_cast<std::int32_t>(g.spelers.size()));
    try {
        g.terugwaartseinductie(true);
    } catch (const tnormaalvormtegroot& e) {
        // Leaves before a flag, the index or a button has changed, so the window stays in the
        // state it had.
        melding(QString::fromUtf8(e.what()), QString(), mtWarning, mbOK);
        return;
    }
    // The two displays exclude each other: the induction was run here for its results, not to be
    // stepped through.
    g.inductiegetoond = false;
    g.nashgetoond = true;
    g.deelspelperfectie = CheckBox1->isChecked();
    nashindex = 0;
    BitBtn7->setEnabled(false);
    BitBtn2->setEnabled(false);
    for (QPushButton* b : {BitBtn10, BitBtn9, BitBtn8})
        b->setEnabled(true);
    tekennash();
}

// Puts the equilibrium at nashindex on the tree: first the choices of its profile, then the
// payoffs that follow from them, then the label and the drawing. An index out of range leaves
// everything as it was.
void TgamesForm::tekennash()
{
    if (!huidigspel || nashindex < 0 || static_cast<std::size_t>(nashindex) >= huidigspel->evenwichten.size())
        return;
    tgamesboom& g = *huidigspel;
    Label1->setText(QString::number(nashindex + 1));
    // One number that codes a strategy for every player; it is taken apart again below for the
    // label.
    const std::int32_t positie = g.evenwichten[static_cast<std::size_t>(nashindex)];
    g.profielinstellen(positie);
    // Every node of a set takes the choice its representative got.
    overal(*g.wortel, [](tgamestak& t) {
        // Skips nodes without a player, nodes of player 0, and nodes whose information set has no
        // entry in keuzes.
        if (t.speler && t.speler->index >= 1 && t.infosetnummer >= 0 &&
            static_cast<std::size_t>(t.infosetnummer) < t.speler->keuzes.size())
            t.gekozentak = t.speler->keuzes[static_cast<std::size_t>(t.infosetnummer)];
    });
    // The payoffs come after the choices have been set, first along the chain of subgames and then
    // for the whole tree.
    for (tgamestak* t = g.eerstedeelspel; t; t = t->volgendedeelspel)
        t->uitbetalingenbepalen();
    g.wortel->profieluitbetaling();
    QString strategieen;
    // The profile number is read digit by digit, each player's weight being the value of one step
    // in that player's strategy. With weights 3 and 1, profile 5 gives strategy 5 / 3 = 1 for the
    // first player and the remainder 2 for the second.
    std::int32_t v = positie;
    for (std::size_t p = 1; p < g.spelers.size(); ++p) {
        tspeler& speler = *g.spelers[p];
        // A weight below one cannot be divided by, so the label ends there.
        if (speler.profielgewicht < 1)
            break;
        const std::int32_t s = v / speler.profielgewicht;
        v %= speler.profielgewicht;
        // A player without information sets has nothing to choose and gets no brackets, though the
        // remainder is still carried on.
        if (!speler.infosets.empty())
            strategieen += QLatin1Char('(') + speler.strategienaam(s) + QLatin1Char(')');
    }
    Label2->setText(strategieen);
    if (g.deelspelperfectie)
        g.deelspelperfect(positie);
    tekenen();
}

void TgamesForm::BitBtn9Click()
{
    // At the first equilibrium the index stays put and the same one is drawn again.
    if (nashindex > 0)
        --nashindex;
    tekennash();
}

void TgamesForm::BitBtn8Click()
{
    // The size is made signed before the subtraction; an empty list then gives -1 instead of a
    // huge unsigned number.
    if (huidigspel && nashindex < static_cast<std::int32_t>(huidigspel->evenwichten.size()) - 1)
        ++nashindex;
    tekennash();
}

void TgamesForm::CheckBox1Click()
{
    if (!huidigspel)
        return;
    // The setting is stored even when no equilibrium is shown; BitBtn7Click reads the box again
    // when the display starts.
    huidigspel->deelspelperfectie = CheckBox1->isChecked();
    if (huidigspel->nashgetoond)
        tekennash();
}

void TgamesForm::spelenafsluiten()
{
    // Ends only the display. The normal form and the list of equilibria remain, so the start
    // button can show them again, from the first one.
    if (huidigspel)
        huidigspel->nashgetoond = false;
    for (QPushButton* b : {BitBtn10, BitBtn8, BitBtn9})
        b->setEnabled(false);
    BitBtn7->setEnabled(true);
    BitBtn2->setEnabled(true);
    Label1->setText(geennash);
    Label2->setText(geennash);
    tekenen();
}

// ---- backward induction ----

void TgamesForm::BitBtn2Click()
{
    if (!spelgeldig())
        return;
    tgamesboom& g = *huidigspel;
    // The run reports through this flag that the method does not apply, so it must be down
    // beforehand.
    g.geenzuiverevenwicht = false;
    try {
        g.terugwaartseinductie(true);
    } catch (const tnormaalvormtegroot& e) {
        melding(QString::fromUtf8(e.what()), QString(), mtWarning, mbOK);
        return;
    }
    // The count at which the run ended is the upper limit for stepping. The display thus opens
    // with all steps done, and one steps back from there.
    g.stapmax = g.stapteller;
    if (g.geenzuiverevenwicht) {
        g.inductiegetoond = false;
        melding(QStringLiteral("Zermelo does not apply"), QString(), mtWarning, mbOK);
    } else {
        g.inductiegetoond = true;
        // While the induction is shown, neither analysis can be started; BitBtn5Click releases
        // them.
        BitBtn7->setEnabled(false);
        BitBtn2->setEnabled(false);
        for (QPushButton* b : {BitBtn12, BitBtn4, BitBtn3, BitBtn11, BitBtn5})
            b->setEnabled(true);
    }
    g.herberekenen();
    tekenen();
}

void TgamesForm::BitBtn3Click()
{
    // Stepping recomputes nothing: it only moves stapteller, between 0 and stapmax, and draws
    // again.
    if (huidigspel && huidigspel->stapteller > 0) {
        --huidigspel->stapteller;
        tekenen();
    }
}

void TgamesForm::BitBtn4Click()
{
    if (huidigspel && huidigspel->stapteller < huidigspel->stapmax) {
        ++huidigspel->stapteller;
        tekenen();
    }
}

void TgamesForm::BitBtn11Click()
{
    if (!huidigspel)
        return;
    huidigspel->stapteller = 0;
    tekenen();
}

void TgamesForm::BitBtn12Click()
{
    if (!huidigspel || !huidigspel->eerstedeelspel)
        return;
    // Jumps in one go to the number of the subgame at the head of the chain.
    huidigspel->stapteller = huidigspel->eerstedeelspel->deelspelnummer;
    tekenen();
}

void TgamesForm::BitBtn5Click()
{
    BitBtn2->setEnabled(true);
    for (QPushButton* b : {BitBtn12, BitBtn4, BitBtn3, BitBtn11, BitBtn5})
        b->setEnabled(false);
    // Equilibria can be started again only if a normal form is still open and has found some.
    BitBtn7->setEnabled(normaalvorm && huidigspel && !huidigspel->evenwichten.empty());
    stappersverbergen();
    if (huidigspel)
        huidigspel->inductiegetoond = false;
    tekenen();
}

// Reached from a spin box with a position counted from 0. The order matters: the chosen profile is
// applied to the subgame first, then its payoffs are determined, and only then is the node
// recalculated and the tree drawn.
void TgamesForm::updownclick(tgamestak* knoop, int positie)
{
    if (!huidigspel || !knoop || !huidigspel->inductiegetoond)
        return;
    tgamesboom& g = *huidigspel;
    knoop->stapper.positie = positie;
    g.profieltoepassen(*knoop);
    knoop->uitbetalingenbepalen();
    knoop->herbereken();
    tekenen();
}

void TgamesForm::weergavebijwerken()
{
    // BitBtn5, the button that ends the induction, is enabled just while it is shown and so serves
    // as the sign that the step buttons need updating.
    if (huidigspel && BitBtn5->isEnabled()) {
        const tgamesboom& g = *huidigspel;
        BitBtn11->setEnabled(g.stapteller > 0);
        BitBtn3->setEnabled(g.stapteller > 0);
        BitBtn12->setEnabled(g.stapteller < g.stapmax);
        BitBtn4->setEnabled(g.stapteller < g.stapmax);
    }
    // On the paint box, so that they scroll with the tree.
    std::vector<std::pair<const tgamestak*, QSpinBox*>> nu;
    if (huidigspel && huidigspel->wortel)
        overal(*huidigspel->wortel, [&](tgamestak& t) {
            if (!t.stapper.aanwezig)
                return;
            QSpinBox* vak = nullptr;
            for (auto& [k, v] : stappers)
                if (k == &t && v) {
                    vak = v;
                    // Taking the pointer out marks the box as reused, so the clean-up loop below
                    // does not delete it.
                    v = nullptr;
                }
            if (!vak) {
                vak = new QSpinBox(PaintBox1);
                vak->setObjectName(QStringLiteral("updown"));
                vak->setFixedHeight(spelvenster.stapperhoogte);
                // The connection holds the bare node pointer, so a box must not be used after its
                // node is gone. The value shown counts from 1 and the position from 0, hence w -
                // 1.
                tgamestak* knoop = &t;
                connect(vak, &QSpinBox::valueChanged, this, [this, knoop](int w) { updownclick(knoop, w - 1); });
            }
            // Setting the range or value from code would otherwise emit valueChanged and run
            // updownclick, which recalculates and redraws as if the user had clicked.
            const QSignalBlocker stil(vak);
            // With three possibilities and position 0 the box runs from 1 to 3 and shows 1; the
            // lower bound of one keeps the range valid when the count is 0.
            vak->setRange(1, std::max(1, t.stapper.aantal));
            vak->setValue(t.stapper.positie + 1);
            // The stepper's place is in tree coordinates; adding the drawing's shift gives the
            // place on the paint box.
            vak->move(t.stapper.links + spelschuifx, t.stapper.boven + spelschuify);
            vak->setVisible(t.stapper.zichtbaar);
            nu.emplace_back(&t, vak);
        });
    // What is still set here belongs to nodes that have left the tree or have no stepper any more.
    // Reused entries are null, for which delete does nothing. The key is only compared, not
    // followed, so it may point to a node that no longer exists.
    for (auto& [k, v] : stappers)
        delete v;
    stappers = std::move(nu);
}

void TgamesForm::stappersverbergen()
{
    // Both sides are hidden: the steppers in the tree's nodes and the spin boxes on the screen.
    // The boxes are kept for weergavebijwerken to reuse.
    if (huidigspel && huidigspel->wortel)
        huidigspel->wortel->knoppenverbergen();
    for (auto& [k, v] : stappers)
        v->hide();
}

// ---- pictures, font, marks, hints ----

QImage TgamesForm::exportbeeld()
{
    // Callers must have checked that there is a game with a root.
    tgamesboom& g = *huidigspel;
    std::int32_t links = 1000, boven = 1000, rechts = 0, onder = 0;
    g.wortel->omvang(links, boven, rechts, onder);
    // A margin the width of two capitals in the game's own font, on all four sides. With a tree
    // from 40 to 300 and a width of 20, the picture covers 20 to 320 and is 300 wide.
    const std::int32_t ww = g.breedte(QStringLiteral("WW"));
    links -= ww;
    boven -= ww;
    rechts += ww;
    onder += ww;
    // At least one pixel each way, because a QPainter cannot draw on an empty image.
    QImage beeld = maakbitmap(std::max(1, rechts - links), std::max(1, onder - boven));
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    // Shifted so that the top left corner of the margin falls on pixel (0, 0).
    g.tekenen(p, -links, -boven);
    return beeld;
}

void TgamesForm::wordbuttonClick()
{
    if (!huidigspel || !huidigspel->wortel || !woordform)
        return;
    woordform->plaatjenaarword(exportbeeld());
    // The export drew the same game object with another shift, so the window is drawn anew
    // afterwards.
    tekenen();
}

void TgamesForm::BitBtn1Click()
{
    if (!huidigspel || !huidigspel->wortel)
        return;
    toonuitvoerbeeld(exportbeeld());
    tekenen();
}

void TgamesForm::SpeedButton3Click()
{
    if (!huidigspel)
        return;
    // A copy, so that cancelling the dialog leaves the shared font as it was.
    QFont font = spellettertype();
    if (!fontdialoog(font, this))
        return;
    spellettertype() = font;
    huidigspel->font = font;
    Edit1->setFont(font);
    Edit2->setFont(font);
    // Other letters have other widths, so the tree is recalculated before it is drawn.
    huidigspel->herberekenen();
    tekenen();
}

void TgamesForm::SpeedButton6Click()
{
    if (!huidigspel || !huidigspel->wortel)
        return;
    huidigspel->wortel->keuzeswissen();
    tekenen();
}

void TgamesForm::inforbuttonClick()
{
    // All five balloons are shown first and arranged afterwards, because the arranging starts from
    // the position and size each of them has by then.
    shintalgemeen->toon(
        QStringLiteral("Game theory is a branch of applied mathematics that is used in the social sciences, notably in "
                       "economics.\nFor further information see Wikipedia on Game theory.\nYou add nodes by dragging "
                       "from one of the players towards an existing node. With the right-hand mouse you can delete "
                       "nodes.\nThis application will show you the Extensive form and the Normal form. It will show "
                       "all Nash equilibria.\nThe backward induction is demonstrated.\nAn information set will be "
                       "shown with dotted lines. You obtain information sets by dragging from one node to another. "
                       "You remove them in the same way."),
        QPoint(220, 370));
    shintlijst->toon(QStringLiteral("If you drag the player towards a final node new nodes will be created.If you "
                                    "drag to an internal node the player will change"),
                     QPoint(400, 100));
    shintspeler->toonbij(QStringLiteral("You can only add new players. You can not remove players"), SpeedButton2);
    shintzermelo->toonbij(QStringLiteral("Backward induction is shown. In the case of equal payoffs the user can "
                                         "select by clicking on the ????.In the case of an information set you can "
                                         "go through the possibilities with an \"up/down\" button."),
                          BitBtn2);
    shintnash->toonbij(QStringLiteral("Once a normal form has been created, the program can show all Nash equilibria."),
                       BitBtn7);
    // The three at their buttons first, so that they stay nearest to what they tell of.
    ballonnenschikken(*this, {shintspeler, shintzermelo, shintnash, shintlijst, shintalgemeen});
}

} // namespace pm
