/*
 * Shows the current game, huidigspel, as a table of strategies against strategies, and can export
 * it or pass a 2x2 game to the mixed window. prepareform must run before the window is shown: it
 * works the game out, divides the players over rows and columns and counts both for the display
 * modes. After that the checked radio button alone decides which strategy lists the grid shows.
 * Painting, column widths and export share the same route: a grid place is split into strategies,
 * those give a position in the payoff table, and the payoffs are read there. A click goes the
 * other way and marks the strategies in the tree.
 */
#include "decisions/gui/normal.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <stdexcept>

#include "core/errors.h"
#include "core/gui/modaal.h"
#include "core/numbers.h"
#include "core/taal.h"
#include "core/tekstmaat.h"
#include "core/vars.h"
#include "decisions/gui/mixed.h"
#include "decisions/varsgames.h"
#include "decisions/varsmixed.h"
#include "output/gui/printselform.h"
#include "output/tabel.h"

namespace pm {

// Indexed by player number, hence five entries for players 1 to 4; entry 0 belongs to no player.
// It is shared working space that geefnumbers refills for one cell at a time, so its contents hold
// just for the cell asked last.
std::array<std::int32_t, 5> nummers{};

QString tevelespelerstekst()
{
    return QStringLiteral("The normal form can be shown for at most 4 players");
}

namespace {

constexpr TColor aqua = 0xFFFF00; // red 0, green 255, blue 255
constexpr TColor lichtgrijs = 0xF5F5F5;
constexpr TColor grijs = 0x808080;
constexpr TColor wit = 0xFFFFFF;

// Turns a missing game into a RangeError, which veilig can report, instead of a null dereference.
tgamesboom& spel()
{
    if (!huidigspel)
        throw RangeError();
    return *huidigspel;
}

// Players count from 1; entry 0 of spelers exists but is not counted as a player. The -1 that
// marks an unused axis place is refused here, so callers test for it first.
tspeler& speler(std::int32_t p)
{
    tgamesboom& g = spel();
    if (p < 0 || static_cast<std::size_t>(p) >= g.spelers.size())
        throw RangeError();
    return *g.spelers[p];
}

// The grid hands every cell to the window's painting.
class tcelschilder : public QStyledItemDelegate {
public:
    // The window is also the Qt parent, so the delegate is destroyed with it and the reference
    // stays valid for the delegate's life.
    explicit tcelschilder(TNormalForm& venster) : QStyledItemDelegate(&venster), venster_(venster) {}
    void paint(QPainter* p, const QStyleOptionViewItem& optie, const QModelIndex& index) const override
    {
        // The view uses one painter for many cells; without save and restore the font, underline
        // and pen of one cell would carry over to the next.
        p->save();
        // The window's methods take the column before the row, the reverse of Qt's order.
        venster_.DrawGrid1DrawCell(*p, index.column(), index.row(), optie.rect);
        p->restore();
    }

private:
    TNormalForm& venster_;
};

// A whole value becomes exact; its texts stay.
void heelexact(tbreuk& b)
{
    // 3.0 becomes 3/1, while 2.5 rounds to 3, differs from it and is left alone. The strict bound
    // keeps the cast within 32 bits, and a NaN fails the comparison.
    const long double r = std::round(b.waarde);
    if (b.waarde == r && std::fabs(r) < 2147483647.0L) {
        b.exact = true;
        b.teller = static_cast<std::int32_t>(r);
        b.noemer = 1;
    }
}

// Player 1 at the root with two branches, each a node of player 2 with two leaves.
bool kanoniek(const tgamesboom& g)
{
    const tgamestak* w = g.wortel.get();
    if (!w || w->spelerindex != 1 || w->kinderen.size() != 2)
        return false;
    for (const auto& k : w->kinderen) {
        if (k->spelerindex != 2 || k->kinderen.size() != 2)
            return false;
        // Payoffs are indexed by player number, so a leaf needs three entries before Button1Click
        // can read 1 and 2.
        for (const auto& b : k->kinderen)
            if (!b->isblad() || b->uitbetalingen.size() < 3)
                return false;
    }
    return true;
}

} // namespace

TNormalForm::TNormalForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("NormalForm"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // A window made directly survives closing; toonnormaalvorm switches this on for the window it
    // shows.
    setAttribute(Qt::WA_DeleteOnClose, false);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    setFont(f);

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);
    // Autofit may make the window narrower than the strip of controls, which then is clipped.
    hoofd->setSizeConstraint(QLayout::SetNoConstraint);
    Panel1 = new QWidget(this);
    // BitBtn3Click adds this same 73 to its window height; change both together.
    Panel1->setFixedHeight(73);
    auto* rij = new QHBoxLayout(Panel1);
    rij->setContentsMargins(4, 2, 4, 2);
    // Each call also appends its button to the strip, so the order of the calls is the order from
    // left to right.
    auto knop = [&](const QString& hint, QStyle::StandardPixmap beeld) {
        auto* b = new QToolButton(Panel1);
        b->setToolTip(hint);
        b->setIcon(style()->standardIcon(beeld));
        b->setFixedSize(32, 32);
        rij->addWidget(b);
        return b;
    };
    BitBtn3 = knop(QStringLiteral("Autofit"), QStyle::SP_TitleBarMaxButton);
    wordbutton = knop(QStringLiteral("Word"), QStyle::SP_FileIcon);
    BitBtn1 = knop(QStringLiteral("Uitvoer"), QStyle::SP_DialogSaveButton);
    RadioGroup1 = new QGroupBox(Panel1);
    RadioGroup1->setFixedWidth(238);
    auto* raster = new QGridLayout(RadioGroup1);
    raster->setContentsMargins(4, 2, 4, 2);
    raster->setVerticalSpacing(0);
    for (int i = 0; i < 4; ++i) {
        items[i] = new QRadioButton(RadioGroup1);
        // Fills by column: items 0 and 1 stand in the left column, 2 and 3 in the right.
        raster->addWidget(items[i], i % 2, i / 2);
        // A change of mode toggles two buttons, the old one off and the new one on. Acting on the
        // one switched on lays the grid out once, with the new mode already readable by modus.
        connect(items[i], &QRadioButton::toggled, this, [this](bool aan) {
            if (aan)
                veilig([this] { RadioGroup1Click(); });
        });
    }
    rij->addWidget(RadioGroup1);
    auto* rechts = new QVBoxLayout;
    CheckBox1 = new QCheckBox(Panel1);
    CheckBox1->setChecked(true);
    rechts->addWidget(CheckBox1);
    Button1 = new QPushButton(QStringLiteral("Explain mixed strategy"), Panel1);
    QFont vet = Button1->font();
    vet.setBold(true);
    Button1->setFont(vet);
    rechts->addWidget(Button1);
    rij->addLayout(rechts);
    rij->addStretch(1);
    hoofd->addWidget(Panel1);

    DrawGrid1 = new QTableWidget(this);
    DrawGrid1->horizontalHeader()->hide();
    DrawGrid1->verticalHeader()->hide();
    // BitBtn3Click counts 24 pixels per row; a different height here would make Autofit miss the
    // last rows or leave a gap.
    DrawGrid1->verticalHeader()->setDefaultSectionSize(24);
    DrawGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Otherwise the style's own minimum could keep a column wider than kolombreedtes asks for.
    DrawGrid1->horizontalHeader()->setMinimumSectionSize(1);
    DrawGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DrawGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    DrawGrid1->setItemDelegate(new tcelschilder(*this));
    hoofd->addWidget(DrawGrid1, 1);

    // The signal delivers row then column, and the handler wants them swapped.
    connect(DrawGrid1, &QTableWidget::cellClicked, this,
            [this](int rij, int kolom) { veilig([&] { DrawGrid1SelectCell(kolom, rij); }); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(BitBtn3, &QToolButton::clicked, this, [this] { veilig([this] { BitBtn3Click(); }); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { veilig([this] { BitBtn1Click(); }); });
    connect(wordbutton, &QToolButton::clicked, this, [this] { veilig([this] { wordbuttonClick(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { veilig([this] { Button1Click(); }); });
    resize(615, 351);
    // Must come last: checking the first radio button fires its toggled handler, which already
    // uses the grid.
    FormCreate();
}

TNormalForm::~TNormalForm() = default;

void TNormalForm::FormCreate()
{
    nummers.fill(0);
    RadioGroup1->setTitle(QStringLiteral("Dominated"));
    const QString namen[4] = {QStringLiteral("Show all"), QStringLiteral("Hide equals"),
                              QStringLiteral("Dominated gray"), QStringLiteral("Hide dominated")};
    for (int i = 0; i < 4; ++i)
        items[i]->setText(namen[i]);
    items[0]->setChecked(true);
    CheckBox1->setText(QStringLiteral("Underline"));
}

// Every handler that can meet a missing game or a bad index is run through here, because Qt does
// not support exceptions passing through its event loop. RangeError becomes a message; other
// exception types are not caught.
void TNormalForm::veilig(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const RangeError& e) {
        melding(QString::fromUtf8(e.what()), QString(), mtError);
    }
}

// Entry 0 of spelers is no player, hence the minus one. Without a game the answer is 0, so loops
// over the players do nothing.
std::int32_t TNormalForm::spelersaantal() const
{
    return huidigspel ? static_cast<std::int32_t>(huidigspel->spelers.size()) - 1 : 0;
}

// Column widths, centred labels and right-aligned payoffs are all measured here, so that they
// agree. The game's own measurer goes first; the screen's is the fallback.
std::int32_t TNormalForm::breedte(const QString& tekst) const
{
    const QFont f = DrawGrid1->font();
    if (huidigspel && huidigspel->maat)
        return huidigspel->maat->breedte(f, tekst);
    return tapparaatmaat(DrawGrid1->viewport()).breedte(f, tekst);
}

// 0 shows all strategies, 1 and 2 the reduced list, 3 the list without dominated strategies. 2
// differs from 1 in colour alone. With no button checked it answers 0.
std::int32_t TNormalForm::modus() const
{
    for (int i = 0; i < 4; ++i)
        if (items[i]->isChecked())
            return i;
    return 0;
}

// Checking a button that was off fires toggled, so the grid is resized and measured through
// RadioGroup1Click without a further call.
void TNormalForm::zetmodus(std::int32_t m)
{
    if (m < 0 || m > 3)
        throw RangeError();
    items[m]->setChecked(true);
}

void TNormalForm::prepareform()
{
    tgamesboom& g = spel();
    // Both calculations come before anything is counted, since the code below relies on the
    // strategy counts and lists of the players.
    g.zuiverenash();
    g.normaalvorm();
    const std::int32_t P = spelersaantal();
    rijspeler1 = 1;
    rijspeler2 = -1;
    kolomspeler1 = P >= 2 ? 2 : -1;
    kolomspeler2 = -1;
    if (P == 3) {
        const long double A = speler(1).strategieaantal, B = speler(2).strategieaantal, C = speler(3).strategieaantal;
        // r is the side of a square table with as many cells. Player 1 alone gives A rows, players
        // 1 and 2 together leave C columns; the side nearer to r wins, and a tie goes to player 1
        // alone. With 4, 2 and 2 strategies r is 4 and A fits exactly: 4 by 4. With 2, 2 and 8, r
        // is about 5.7 and C is nearer: 4 rows by 8 columns.
        const long double r = std::sqrt(A * B * C);
        if (std::fabs(C - r) >= std::fabs(A - r)) {
            kolomspeler1 = 2;
            kolomspeler2 = 3;
        } else {
            rijspeler2 = 2;
            kolomspeler1 = 3;
        }
    } else if (P == 4) {
        rijspeler2 = 2;
        kolomspeler1 = 3;
        kolomspeler2 = 4;
    }
    // Counts one axis, header included: lists of 3 and 4 entries give 13. An axis without a player
    // counts as one entry, so a one-player game still gets a payoff column. The product is made in
    // 64 bits, so that a result too large for the grid is noticed before the cast.
    auto telling = [&](std::int32_t a, std::int32_t b, std::int32_t m) {
        std::int64_t n = a > 0 ? lijstlengte(a, m) : 1;
        if (b > 0)
            n *= lijstlengte(b, m);
        if (n + 1 > 2147483647)
            throw IntOverflowError();
        return static_cast<std::int32_t>(n + 1);
    };
    rijenalle = telling(rijspeler1, rijspeler2, 0);
    kolommenalle = telling(kolomspeler1, kolomspeler2, 0);
    // Mode 1 stands for mode 2 as well, as both use the reduced lists. RadioGroup1Click chooses
    // between these stored counts and does not count again.
    rijenverkort = telling(rijspeler1, rijspeler2, 1);
    kolommenverkort = telling(kolomspeler1, kolomspeler2, 1);
    rijenoverig = telling(rijspeler1, rijspeler2, 3);
    kolommenoverig = telling(kolomspeler1, kolomspeler2, 3);
    DrawGrid1->setRowCount(rijenalle);
    DrawGrid1->setColumnCount(kolommenalle);
    DrawGrid1->setFont(g.font);
    // Three is the header plus two strategies. Button1Click tests the same counts and also
    // requires two players.
    Button1->setVisible(rijenalle == 3 && kolommenalle == 3);
    // No name or payoff runs over its column; the columns only grow, as Autofit would make them.
    kolombreedtes(true);
}

// The single place that ties a mode to a list; lijstentry has to make the same choice, or its
// bound would belong to another list.
std::int32_t TNormalForm::lijstlengte(std::int32_t p, std::int32_t m) const
{
    tspeler& s = speler(p);
    switch (m) {
    case 0: return s.strategieaantal;
    case 1:
    case 2: return static_cast<std::int32_t>(s.strategielijst1.size());
    default: return static_cast<std::int32_t>(s.strategielijst2.size());
    }
}

// Turns a place in the mode's list into a strategy number. With strategielijst1 holding 0, 2 and
// 5, place 1 gives strategy 2; in mode 0 place and number are the same.
std::int32_t TNormalForm::lijstentry(std::int32_t p, std::int32_t m, std::int32_t k) const
{
    if (k < 0 || k >= lijstlengte(p, m))
        throw RangeError();
    tspeler& s = speler(p);
    if (m == 0)
        return k;
    return m == 3 ? s.strategielijst2[k] : s.strategielijst1[k];
}

namespace {

// Naming a strategy sets the player's choices in the tree; a label leaves them as they were.
class tkeuzesbewaard {
public:
    // Copies the choices at construction and restores them in the destructor, so they also come
    // back when making the name throws. The player must outlive this object.
    explicit tkeuzesbewaard(tspeler& s) : s_(s), keuzes_(s.keuzes)
    {
        for (tgamestak* t : s.infosets)
            takken_.push_back(t->gekozentak);
    }
    ~tkeuzesbewaard()
    {
        s_.keuzes = keuzes_;
        for (std::size_t j = 0; j < s_.infosets.size() && j < takken_.size(); ++j)
            s_.infosets[j]->gekozentak = takken_[j];
    }
    tkeuzesbewaard(const tkeuzesbewaard&) = delete;
    tkeuzesbewaard& operator=(const tkeuzesbewaard&) = delete;

private:
    tspeler& s_;
    std::vector<std::int32_t> keuzes_, takken_;
};

} // namespace

// k is a place in the mode's list, not a strategy number. In mode 3 the number is looked up in the
// reduced list: with 0, 2, 5 reduced and 0, 5 left, k = 1 is strategy 5, named by reduced place 2.
// A number not found there gets its full name.
QString TNormalForm::entrynaam(std::int32_t p, std::int32_t m, std::int32_t k)
{
    tspeler& s = speler(p);
    const std::int32_t nummer = lijstentry(p, m, k);
    // Lives until the function returns; the name has been built by the time the choices are put
    // back.
    const tkeuzesbewaard bewaard(s);
    if (m == 1 || m == 2)
        return s.gereduceerdenaam(k);
    if (m == 3)
        // The working list is taken from the reduced one, whose place holds the "*" mask.
        for (std::size_t q = 0; q < s.strategielijst1.size(); ++q)
            if (s.strategielijst1[q] == nummer)
                return s.gereduceerdenaam(static_cast<std::int32_t>(q));
    return s.strategienaam(nummer);
}

// Splits a zero-based axis place into strategy numbers, the second player running fastest: with 3
// entries for speler2, k = 5 is place 1 of the first and place 2 of the second. A missing player
// gets -1, and an axis without players accepts k = 0 alone.
void TNormalForm::ontleed(std::int32_t speler1, std::int32_t speler2, std::int32_t m, std::int32_t k, std::int32_t& s1,
                          std::int32_t& s2) const
{
    s1 = s2 = -1;
    if (speler1 < 0) {
        if (k != 0)
            throw RangeError();
        return;
    }
    if (speler2 < 0) {
        s1 = lijstentry(speler1, m, k);
        return;
    }
    const std::int32_t lb = lijstlengte(speler2, m);
    // An empty list would make the divisions below divide by zero.
    if (lb <= 0)
        throw RangeError();
    s1 = lijstentry(speler1, m, k / lb);
    s2 = lijstentry(speler2, m, k % lb);
}

tnormaallabel TNormalForm::label(std::int32_t speler1, std::int32_t speler2, std::int32_t k)
{
    tnormaallabel l;
    // An axis without a player, as the columns of a one-player game, has an empty label.
    if (speler1 < 0)
        return l;
    const std::int32_t m = modus();
    if (speler2 < 0) {
        l.deel1 = entrynaam(speler1, m, k);
        l.kleur1 = l.kleur2 = static_cast<TColor>(speler(speler1).kleur);
        l.tekst = l.deel1;
        return l;
    }
    // The same split as in ontleed; if the two differed, the headers would name other strategies
    // than the payoffs beside them.
    const std::int32_t lb = lijstlengte(speler2, m);
    if (lb <= 0)
        throw RangeError();
    l.deel1 = entrynaam(speler1, m, k / lb);
    l.deel2 = entrynaam(speler2, m, k % lb);
    l.kleur1 = static_cast<TColor>(speler(speler1).kleur);
    l.kleur2 = static_cast<TColor>(speler(speler2).kleur);
    l.tekst = l.deel1 + QLatin1Char(' ') + l.deel2;
    return l;
}

tnormaallabel TNormalForm::geefnaamrij(std::int32_t rij)
{
    // Row 0 is the header, so the lists start at row 1; a call with row 0 ends in a RangeError
    // when the axis has a player.
    return label(rijspeler1, rijspeler2, rij - 1);
}

tnormaallabel TNormalForm::geefnaamkolom(std::int32_t kolom)
{
    return label(kolomspeler1, kolomspeler2, kolom - 1);
}

// Gives the cell's position in the full payoff table, whatever the mode hides. In mode 0 this is
// counted row by row: with 3 strategy columns, row 2 and column 3 give 1 * 3 + 2 = 5. This relies
// on the grid's counts being those of the mode, so they must be set before cells are asked for.
std::int32_t TNormalForm::givenummer(std::int32_t kolom, std::int32_t rij) const
{
    const std::int32_t m = modus();
    if (kolom < 1 || rij < 1 || rij >= DrawGrid1->rowCount() || kolom >= DrawGrid1->columnCount())
        throw RangeError();
    if (m == 0)
        return (rij - 1) * (DrawGrid1->columnCount() - 1) + (kolom - 1);
    std::int32_t s[4];
    ontleed(rijspeler1, rijspeler2, m, rij - 1, s[0], s[1]);
    ontleed(kolomspeler1, kolomspeler2, m, kolom - 1, s[2], s[3]);
    const std::int32_t wie[4] = {rijspeler1, rijspeler2, kolomspeler1, kolomspeler2};
    // In the shorter lists neighbouring cells need not be neighbours in the table, so each
    // player's strategy number is weighted. With weights 3 and 1, strategies 1 and 2 give position
    // 5.
    std::int64_t positie = 0;
    for (int i = 0; i < 4; ++i)
        if (wie[i] > 0)
            positie += std::int64_t{speler(wie[i]).profielgewicht} * s[i];
    return static_cast<std::int32_t>(positie);
}

void TNormalForm::geefnumbers(std::int32_t kolom, std::int32_t rij) const
{
    // The mode's own lists: in mode 2, the only one that asks, these are the reduced lists.
    const std::int32_t m = modus();
    std::int32_t s[4];
    ontleed(rijspeler1, rijspeler2, m, rij - 1, s[0], s[1]);
    ontleed(kolomspeler1, kolomspeler2, m, kolom - 1, s[2], s[3]);
    const std::int32_t wie[4] = {rijspeler1, rijspeler2, kolomspeler1, kolomspeler2};
    // Clears what the previous cell left, so a player without a place on the axes reads 0.
    nummers.fill(0);
    for (int i = 0; i < 4; ++i)
        if (wie[i] > 0 && wie[i] <= normaalvormmaxspelers)
            nummers[wie[i]] = s[i];
}

std::vector<long double> TNormalForm::uitbetalingen(std::int32_t positie) const
{
    std::vector<long double> u;
    for (std::int32_t p = 1; p <= spelersaantal(); ++p)
        u.push_back(spel().tabeluitbetaling(positie, p));
    return u;
}

// Must follow the steps of celbeeld. If W is 24, texts 10 and 20 wide take 16 + 3 and 20 + 3, in
// total 52; celbeeld then puts the right edges at 24 and 47 from the left, which leaves 5 pixels
// at each side.
std::int32_t TNormalForm::breedtepayoff(const std::vector<long double>& u) const
{
    const std::int32_t W = ww();
    std::int32_t som = 10;
    for (long double x : u)
        som += std::max(2 * W / 3, breedte(geefgetal(-1, x))) + W / 8;
    return som;
}

tcelbeeld TNormalForm::celbeeld(std::int32_t kolom, std::int32_t rij, std::int32_t links) const
{
    tgamesboom& g = spel();
    const std::int32_t t = givenummer(kolom, rij);
    const std::int32_t P = spelersaantal();
    const bool onderstrepen = CheckBox1->isChecked();
    tcelbeeld c;
    // Starts false without players, as "everyone plays a best response" would otherwise hold for
    // nobody.
    bool alle = P > 0;
    for (std::int32_t p = 1; p <= P; ++p)
        alle = alle && g.bestantwoord(t, p);
    c.vulling = alle && onderstrepen ? aqua : wit;
    // Mode 2 shows the reduced list but checks each player's strategy against the undominated one.
    // One missing strategy is enough to gray the cell, and gray replaces the aqua of an
    // equilibrium.
    if (modus() == 2) {
        geefnumbers(kolom, rij);
        for (std::int32_t p = 1; p <= P && p <= normaalvormmaxspelers; ++p) {
            const auto& lijst = speler(p).strategielijst2;
            if (std::find(lijst.begin(), lijst.end(), nummers[p]) == lijst.end())
                c.gedomineerd = true;
        }
        if (c.gedomineerd)
            c.vulling = lichtgrijs;
    }
    const std::int32_t W = ww();
    std::int32_t x = links + 5;
    for (std::int32_t p = 1; p <= P; ++p) {
        tuitbetalingbeeld u;
        u.tekst = geefgetal(-1, g.tabeluitbetaling(t, p));
        u.kleur = c.gedomineerd ? grijs : static_cast<TColor>(speler(p).kleur);
        u.breedte = breedte(u.tekst);
        // x moves to the right edge of each payoff in turn; the minimum width keeps short numbers
        // of different cells in line.
        x += std::max(2 * W / 3, u.breedte) + W / 8;
        u.rechts = x;
        u.onderstreept = onderstrepen && g.bestantwoord(t, p);
        c.uitbetalingen.push_back(u);
    }
    return c;
}

// The stored right edge minus the text width gives right alignment. drawText takes the baseline as
// its height, hence the added ascent.
void TNormalForm::uitvoerpayoff(QPainter& p, std::int32_t kolom, std::int32_t rij, const QRect& vak) const
{
    const tcelbeeld c = celbeeld(kolom, rij, vak.left());
    p.fillRect(vak, tcolorToQColor(c.vulling));
    QFont f = p.font();
    const QFontMetrics fm(f);
    for (const tuitbetalingbeeld& u : c.uitbetalingen) {
        f.setUnderline(u.onderstreept);
        p.setFont(f);
        p.setPen(tcolorToQColor(u.kleur));
        p.drawText(u.rechts - u.breedte, vak.top() + 2 + fm.ascent(), u.tekst);
    }
}

void TNormalForm::DrawGrid1DrawCell(QPainter& p, std::int32_t kolom, std::int32_t rij, const QRect& vak)
{
    if (!huidigspel)
        return;
    // A Qt font reports -1 for the size unit it was not set in, so both are compared. The font is
    // set on a difference only, because setting it asks for another repaint.
    if (DrawGrid1->font().pointSizeF() != huidigspel->font.pointSizeF() ||
        DrawGrid1->font().pixelSize() != huidigspel->font.pixelSize())
        DrawGrid1->setFont(huidigspel->font);
    p.setFont(DrawGrid1->font());
    try {
        if (kolom == 0 && rij == 0) {
            p.fillRect(vak, QColor(240, 240, 240));
            return;
        }
        if (kolom == 0 || rij == 0) {
            p.fillRect(vak, QColor(240, 240, 240));
            const tnormaallabel l = kolom == 0 ? geefnaamrij(rij) : geefnaamkolom(kolom);
            const std::int32_t x = (vak.left() + vak.right() - breedte(l.tekst)) / 2;
            const int y = vak.top() + 2 + QFontMetrics(p.font()).ascent();
            // The whole label is drawn in the second player's colour and the first part is then
            // painted over it, so the second part lands in the right place without being measured.
            if (!l.deel2.isEmpty()) {
                p.setPen(tcolorToQColor(l.kleur2));
                p.drawText(x, y, l.tekst);
            }
            p.setPen(tcolorToQColor(l.kleur1));
            p.drawText(x, y, l.deel1);
            return;
        }
        uitvoerpayoff(p, kolom, rij, vak);
    } catch (const RangeError&) {
        // A cell outside the lists while the counts change: painted on the next pass.
    }
}

// In mode 0 the clicked strategies are set and marked in the tree; in the other modes the marks
// and choices are reset and no strategy is set. In mode 0 a click on a header gives place -1,
// which ontleed refuses.
void TNormalForm::DrawGrid1SelectCell(std::int32_t kolom, std::int32_t rij)
{
    tgamesboom& g = spel();
    const std::int32_t m = modus();
    std::int32_t s[4] = {-1, -1, -1, -1};
    if (m == 0) {
        // Everything that can fail first, so that a refused click leaves the tree as it was.
        ontleed(rijspeler1, rijspeler2, 0, rij - 1, s[0], s[1]);
        ontleed(kolomspeler1, kolomspeler2, 0, kolom - 1, s[2], s[3]);
    }
    if (!g.wortel)
        throw RangeError();
    g.wortel->markeren(true);
    g.wortel->keuzeswissen();
    g.wortel->kanstakkenmarkeren();
    if (m == 0) {
        // The two arrays run in parallel, column players first; reorder them together.
        const std::int32_t wie[4] = {kolomspeler1, kolomspeler2, rijspeler1, rijspeler2};
        const std::int32_t nummer[4] = {s[2], s[3], s[0], s[1]};
        for (int i = 0; i < 4; ++i)
            if (wie[i] > 0)
                speler(wie[i]).strategieinstellen(nummer[i]);
        // A separate loop, so that marking starts when the strategies of all players have been
        // set.
        for (int i = 0; i < 4; ++i)
            if (wie[i] > 0)
                speler(wie[i]).keuzesmarkeren();
    }
    emit marked();
}

// The counts go first, because kolombreedtes walks the grid's rows and columns, and givenummer
// checks against them. Widths may only grow here, so columns the user widened keep their size.
void TNormalForm::RadioGroup1Click()
{
    switch (modus()) {
    case 0:
        DrawGrid1->setRowCount(rijenalle);
        DrawGrid1->setColumnCount(kolommenalle);
        break;
    case 1:
    case 2:
        DrawGrid1->setRowCount(rijenverkort);
        DrawGrid1->setColumnCount(kolommenverkort);
        break;
    default:
        DrawGrid1->setRowCount(rijenoverig);
        DrawGrid1->setColumnCount(kolommenoverig);
        break;
    }
    kolombreedtes(true);
    DrawGrid1->viewport()->update();
}

void TNormalForm::CheckBox1Click()
{
    DrawGrid1->viewport()->update();
}

// Sets each column to its widest text plus 10 and returns the sum of those widths plus 50. The sum
// counts what the texts need, even where alleenbreder leaves a wider column as it is. It visits
// every cell, so its time grows with rows times columns.
std::int64_t TNormalForm::kolombreedtes(bool alleenbreder)
{
    const std::int32_t R = DrawGrid1->rowCount(), C = DrawGrid1->columnCount();
    std::int64_t T = 50;
    const auto zet = [&](std::int32_t c, std::int32_t m) {
        if (!alleenbreder || m + 10 > DrawGrid1->columnWidth(c))
            DrawGrid1->setColumnWidth(c, m + 10);
        T += m + 10;
    };
    std::int32_t m = 0;
    for (std::int32_t r = 1; r < R; ++r)
        m = std::max(m, breedte(geefnaamrij(r).tekst));
    zet(0, m);
    for (std::int32_t c = 1; c < C; ++c) {
        m = breedte(geefnaamkolom(c).tekst);
        for (std::int32_t r = 1; r < R; ++r)
            m = std::max(m, breedtepayoff(uitbetalingen(givenummer(c, r))));
        zet(c, m);
    }
    return T;
}

void TNormalForm::BitBtn3Click()
{
    const std::int32_t R = DrawGrid1->rowCount();
    const std::int64_t T = kolombreedtes(false);
    // Recounts the rows for the height: 3 rows need 72 + 73 + 60 = 205 pixels. The width is at
    // least that of the radio group and at most 1048576, which fits the cast.
    const std::int32_t H = R * 24 + 73 + 60;
    const std::int32_t B =
        static_cast<std::int32_t>(std::min<std::int64_t>(std::max<std::int64_t>(T, RadioGroup1->width()), 1 << 20));
    QScreen* scherm = screen();
    // Without a screen the height itself is used, so the window moves to the top; otherwise its
    // bottom edge is aimed at the bottom of the screen.
    const int schermhoogte = scherm ? scherm->geometry().height() : H;
    resize(B, H);
    move(0, schermhoogte - H);
}

std::unique_ptr<ttabel> TNormalForm::maaktabel()
{
    tgamesboom& g = spel();
    const std::int32_t P = spelersaantal();
    const std::int32_t R = DrawGrid1->rowCount(), C = DrawGrid1->columnCount();
    const std::int32_t h = kolomspeler2 > 0 ? 2 : 1, l = rijspeler2 > 0 ? 2 : 1;
    // Each strategy column becomes P table columns, one per player; h header rows and l label
    // columns hold one or two names. Three players, 2 rows and 4 strategy columns with two players
    // above give 4 rows by 13 columns.
    auto t = std::make_unique<ttabel>(R + h - 1, P * (C - 1) + l);
    const std::int32_t rijen = t->aantalrijen(), kolommen = t->aantalkolommen();
    for (std::int32_t i = 0; i < rijen; ++i)
        for (std::int32_t j = 0; j < kolommen; ++j)
            t->cel(i, j).uitlijning = i < h || j < l ? uitlijninggecentreerd : uitlijningrechts;
    // Group gr covers columns P * gr + l to P * (gr + 1) + l - 1. With P = 3 and l = 1 the second
    // group is 4 to 6; its names are merged over it and a line runs at its left.
    for (std::int32_t gr = 0; gr <= C - 2; ++gr) {
        t->lijnen.push_back(tlijn{P * gr + l, 0, 0, rijen - 1, lijnlinks, lijndun});
        t->samenvoegingen.push_back(tsamenvoeging{P * gr + l, 0, P * (gr + 1) + l - 1, 0});
        if (h == 2)
            t->samenvoegingen.push_back(tsamenvoeging{P * gr + l, 1, P * (gr + 1) + l - 1, 1});
    }
    t->lijnen.push_back(tlijn{0, h, kolommen - 1, 0, lijnboven, lijndun});
    for (std::int32_t c = 1; c < C; ++c) {
        const tnormaallabel k = geefnaamkolom(c);
        // The name goes into the first column of the group, the one that stands for the whole
        // merged range.
        tinfo& boven = t->cel(0, P * (c - 1) + l);
        boven.tekst = k.deel1;
        boven.kleur = k.kleur1;
        if (h == 2) {
            tinfo& onder = t->cel(1, P * (c - 1) + l);
            onder.tekst = k.deel2;
            onder.kleur = k.kleur2;
        }
    }
    for (std::int32_t r = 1; r < R; ++r) {
        const tnormaallabel k = geefnaamrij(r);
        tinfo& eerste = t->cel(r + h - 1, 0);
        eerste.tekst = k.deel1;
        eerste.kleur = k.kleur1;
        if (l == 2) {
            tinfo& tweede = t->cel(r + h - 1, 1);
            tweede.tekst = k.deel2;
            tweede.kleur = k.kleur2;
        }
    }
    for (std::int32_t c = 1; c < C; ++c)
        for (std::int32_t r = 1; r < R; ++r) {
            const std::int32_t pos = givenummer(c, r);
            // Asked for its dominated flag alone, so the left edge does not matter and 0 will do.
            const tcelbeeld beeld = celbeeld(c, r, 0);
            for (std::int32_t p = 1; p <= P; ++p) {
                tinfo& cel = t->cel(r + h - 1, l + P * (c - 1) + p - 1);
                cel.tekst = geefgetal(-1, g.tabeluitbetaling(pos, p));
                cel.kleur = beeld.gedomineerd ? grijs : static_cast<TColor>(speler(p).kleur);
                // The printed table marks best responses whatever the box says.
                cel.onderstreept = g.bestantwoord(pos, p);
            }
        }
    return t;
}

void TNormalForm::uitvoertabel(std::int32_t naar)
{
    std::unique_ptr<ttabel> t = maaktabel();
    switch (naar) {
    case 0: t->afdrukken(); break;
    case 1:
    case 2: {
        t->naartekst();
        Tprintselform kiezer(this);
        // An existing shared form receives the text; the local one is used when there is none.
        QStringList& regels = (printselform ? printselform : &kiezer)->Memo1.Lines;
        regels = QStringList{QString()} + t->regels;
        // uitvoernaar outlives this call, so its old value is put back after doit. Targets 1 and 2
        // differ here through this value alone.
        const std::int32_t vorig = uitvoernaar;
        uitvoernaar = naar;
        kiezer.doit(true);
        uitvoernaar = vorig;
        break;
    }
    case 3: t->naarword(); break;
    default: throw RangeError();
    }
}

void TNormalForm::BitBtn1Click()
{
    Tprintselform kiezer(this);
    // Cancelling exports nothing; an index outside 0 to 3 ends as a RangeError, which veilig
    // reports.
    if (toonmodaal(kiezer) == QDialog::Accepted)
        uitvoertabel(kiezer.itemindex());
}

void TNormalForm::wordbuttonClick()
{
    uitvoertabel(3);
}

void TNormalForm::Button1Click()
{
    tgamesboom& g = spel();
    if (spelersaantal() != 2 || rijenalle != 3 || kolommenalle != 3)
        throw RangeError();
    auto tijdelijk = tmixed::create();
    // Fills the new game first; the four names and eight payoffs are then replaced, and anything
    // else keeps the example's values.
    tijdelijk->voorbeeld();
    if (kanoniek(g)) {
        const tgamestak& w = *g.wortel;
        tijdelijk->strategienaam[0] = w.kinderen[0]->naam;
        tijdelijk->strategienaam[1] = w.kinderen[1]->naam;
        // The table has one pair of names for player 2, so those at the first node are used, also
        // when the second node names its branches differently.
        tijdelijk->strategienaam[2] = w.kinderen[0]->kinderen[0]->naam;
        tijdelijk->strategienaam[3] = w.kinderen[0]->kinderen[1]->naam;
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j)
                for (int k = 1; k <= 2; ++k) {
                    tbreuk b = tbreuk::kopie(w.kinderen[i - 1]->kinderen[j - 1]->uitbetalingen[k]);
                    heelexact(b);
                    tijdelijk->u(i, j, k) = b;
                }
    } else {
        // Any other tree with a 2x2 table: the names of mode 0 and the table's payoffs.
        tijdelijk->strategienaam[0] = entrynaam(1, 0, 0);
        tijdelijk->strategienaam[1] = entrynaam(1, 0, 1);
        tijdelijk->strategienaam[2] = entrynaam(2, 0, 0);
        tijdelijk->strategienaam[3] = entrynaam(2, 0, 1);
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j) {
                // The mode 0 formula of givenummer, but with kolommenalle, since the grid may be
                // showing a shorter list. The four cells get positions 0 to 3.
                const std::int32_t pos = (i - 1) * (kolommenalle - 1) + (j - 1);
                for (int k = 1; k <= 2; ++k) {
                    tbreuk b;
                    b.zettekst(geefgetal(-1, g.tabeluitbetaling(pos, k)));
                    // Set after the text, so that the table's own value counts and not the one
                    // read back from its written form.
                    b.waarde = g.tabeluitbetaling(pos, k);
                    heelexact(b);
                    tijdelijk->u(i, j, k) = b;
                }
            }
    }
    toonmixedspel(
        std::move(tijdelijk), [](QDialog& d) { return toonmodaal(d); }, this);
}

void TNormalForm::closeEvent(QCloseEvent* e)
{
    // Sent before the base class handles the close, while the window still exists, so that a
    // listener can drop its pointer in time.
    emit closed();
    QDialog::closeEvent(e);
}

// Returns null when there is no game, there are too many players or the table cannot be made;
// apart from the missing game, the user gets a message. On success the window owns itself and is
// deleted on closing, so the caller must not delete the pointer or use it after closed.
TNormalForm* toonnormaalvorm(QWidget* eigenaar)
{
    if (!huidigspel)
        return nullptr;
    // The extra one is entry 0 of spelers. Checked before the window is built, so a refusal costs
    // no calculation.
    if (huidigspel->spelers.size() > static_cast<std::size_t>(normaalvormmaxspelers) + 1) {
        melding(tevelespelerstekst(), QString(), mtWarning, mbOK);
        return nullptr;
    }
    // Held by the unique_ptr until it is shown, so each early return below destroys the window.
    auto venster = std::make_unique<TNormalForm>(eigenaar);
    venster->spelvenster = eigenaar;
    try {
        venster->prepareform();
    } catch (const tnormaalvormtegroot& e) {
        melding(QString::fromUtf8(e.what()), QString(), mtWarning, mbOK);
        return nullptr;
    } catch (const RangeError& e) {
        melding(QString::fromUtf8(e.what()), QString(), mtError);
        return nullptr;
    }
    QScreen* scherm = venster->screen();
    const int hoogte = scherm ? scherm->geometry().height() : venster->height();
    venster->move(0, hoogte - venster->height());
    // Switched on after the last early return, just before release gives up the other owner; from
    // here closing is what frees the window.
    venster->setAttribute(Qt::WA_DeleteOnClose, true);
    venster->show();
    return venster.release();
}

} // namespace pm
