/*
 * Builds, loads, saves, evaluates and edits decision trees in which decision nodes pick their best
 * branch and other nodes weigh their branches by probability. The tree owns its root and each node
 * owns its children; the links to the parent, the tree and the neighbouring steps are plain
 * pointers that have to be renewed when the shape changes. herbereken runs the evaluation in a
 * fixed order: depths, running totals, probability check, then expected values from the deepest
 * level up. Edits that change the shape end in vormveranderd, which renews depths, links and the
 * step list. None of the editing methods recomputes expected values, so the caller runs herbereken
 * for those.
 */
#include "decisions/varsbeslis.h"

#include <cmath>

#include "core/breuk.h"
#include "core/errors.h"
#include "core/mynet.h"
#include "core/numbers.h"
#include "core/streamfields.h"
#include "core/vars.h"

namespace pm {

std::unique_ptr<tbeslisboom> huidigebeslisboom;
// One clipboard for all trees. It owns its nodes, and their boom stays null so that they never
// point at a tree that may be gone.
std::unique_ptr<tbeslistak> beslisklembord;
// The version number of the file last read in full; lees sets it after the last field.
std::int32_t beslisversie = 0;

namespace {

// Trees nest at most beslismaxniveaus deep; a deeper file is damage, so that no recursion here
// can run out of stack.
constexpr int maxniveaus = beslismaxniveaus;
// A record holds 115 bytes of fixed fields and four short texts of at least 4 bytes each.
constexpr qint64 minrecord = 115 + 4 * 4;
// Probability sums are compared with this tolerance.
constexpr long double kanstolerantie = 1e-10L;

// Kinds alternate along a path: a decision gets a chance node next to it, and every other kind
// gets a decision.
std::uint8_t andersoort(std::uint8_t soort)
{
    return soort == beslissing ? kansknoop : beslissing;
}

// The levels of the subtree below and including `t`.
std::int32_t hoogte(const tbeslistak& t)
{
    // A leaf has height 1, a node with only leaves below it height 2.
    std::int32_t h = 0;
    for (const auto& k : t.kinderen)
        h = std::max(h, hoogte(*k));
    return h + 1;
}

// The level of `t` with `wortel` at level 1; 0 when it is not in that tree.
std::int32_t niveauvan(const tbeslistak& wortel, const tbeslistak& t, std::int32_t niveau = 1)
{
    // Nodes are compared by address, so a copy with the same contents does not match. Levels start
    // at 1, which leaves 0 free to mean not found and lets the loop below test the result
    // directly.
    if (&wortel == &t)
        return niveau;
    for (const auto& k : wortel.kinderen)
        if (const std::int32_t n = niveauvan(*k, t, niveau + 1))
            return n;
    return 0;
}

// The parameters are long double so that two 32-bit coordinates are added without integer overflow
// before pixelgrens turns the sum back into a pixel value.
std::int32_t pixelsom(long double a, long double b)
{
    return pixelgrens(a + b);
}

// A typed probability into the node; false, and the node as it was, when the parser refuses
// the text. An empty text is refused too: the parser's missing value must not become a
// probability.
bool leeskans(tbeslistak& tak, const QString& tekst)
{
    long double waarde = tak.kans;
    std::int32_t teller = tak.teller, noemer = tak.noemer;
    QString zonderprocent;
    bool procent = false, exact = false;
    if (!leesbreuk(tekst, waarde, teller, noemer, zonderprocent, procent, exact))
        return false;
    tak.kans = waarde;
    tak.teller = teller;
    tak.noemer = noemer;
    tak.kanstekst = zonderprocent;
    tak.procent = procent;
    tak.exact = exact;
    return true;
}

// Text and number change together or not at all: a text that leesreeel refuses leaves both as they
// were.
void zetwaardetekst(tbeslistak& tak, const QString& tekst)
{
    QString reden;
    long double w = 0;
    if (leesreeel(tekst, w, reden)) {
        tak.waardetekst = tekst;
        tak.waarde = w;
    }
}

// Clears the tree pointer in the whole subtree, for nodes that leave their tree and may outlive
// it.
void geenboom(tbeslistak& tak)
{
    tak.boom = nullptr;
    for (auto& k : tak.kinderen)
        geenboom(*k);
}

} // namespace

QString rondaf(int n, long double x)
{
    return getaldecimalen(n, x);
}

// ---------------------------------------------------------------------------------- nodes

std::unique_ptr<tbeslistak> tbeslistak::create(tbeslisboom* boom)
{
    // Only the tree is filled in; whoever attaches the node sets ouder.
    auto t = std::make_unique<tbeslistak>();
    t->boom = boom;
    return t;
}

// Adds `levels` full levels below this node. With 2 levels and 3 branches that is 3 + 9 = 12 new
// nodes; with no levels left it adds nothing, which ends the recursion.
void tbeslistak::maakregelmatig(int levels, int branches)
{
    if (levels <= 0)
        return;
    for (int i = 0; i < branches; ++i) {
        auto kind = create(boom);
        // A child's name is the parent's plus a letter, so the children of "B" are "BA", "BB" and
        // so on.
        kind->naam = naam + QChar(char16_t(u'A' + i));
        kind->teller = 1;
        kind->noemer = branches;
        kind->kans = 1.0L / branches;
        // The fraction 1/branches is kept next to the rounded kans, so that maaktekst can show 1/3
        // instead of a decimal.
        kind->exact = true;
        kind->ouder = this;
        kind->maakregelmatig(levels - 1, branches);
        kinderen.push_back(std::move(kind));
    }
}

// Copies the subtree with its contents and layout for another owner. Depth, step links and path
// probabilities are not taken over, since they depend on the place in the tree. The top of the
// copy has no parent yet; paste links it.
std::unique_ptr<tbeslistak> tbeslistak::kopie(tbeslisboom* nieuweboom) const
{
    auto t = create(nieuweboom);
    t->naam = naam;
    t->kanstekst = kanstekst;
    t->waardetekst = waardetekst;
    t->x = x;
    t->y = y;
    t->symboolrechts = symboolrechts;
    t->dx = dx;
    t->dy = dy;
    t->bandboven = bandboven;
    t->bandonder = bandonder;
    t->kans = kans;
    t->teller = teller;
    t->noemer = noemer;
    t->exact = exact;
    t->procent = procent;
    t->naamzone = naamzone;
    t->symboolzone = symboolzone;
    t->kanszone = kanszone;
    t->emvzone = emvzone;
    t->nadrukzone = nadrukzone;
    t->waardezone = waardezone;
    t->grijpzone = grijpzone;
    t->soort = soort;
    t->emv = emv;
    t->waarde = waarde;
    for (const auto& k : kinderen) {
        auto kk = k->kopie(nieuweboom);
        kk->ouder = t.get();
        t->kinderen.push_back(std::move(kk));
    }
    return t;
}

// Numbers the levels from `d` down and keeps the deepest one in maxdiepte. On the way it also
// renews the parent and tree pointers, so nodes that were moved or pasted are linked correctly
// afterwards.
void tbeslistak::bepaaldiepte(std::int32_t d, std::int32_t& maxdiepte)
{
    diepte = d;
    maxdiepte = std::max(maxdiepte, d);
    for (auto& k : kinderen) {
        k->ouder = this;
        k->boom = boom;
        k->bepaaldiepte(d + 1, maxdiepte);
    }
}

// Adds up the values along each path from the top, so cumulatief must already be set on this node.
// Values of 10 and then 5 along a path give the leaf 15, which becomes its expected value.
void tbeslistak::cumuleer(bool alleenuitbetaling)
{
    for (auto& k : kinderen) {
        k->cumulatief = cumulatief + k->waarde;
        k->cumuleer(alleenuitbetaling);
    }
    if (isblad() && !alleenuitbetaling)
        emv = cumulatief;
}

void tbeslistak::zetgeldig()
{
    geldig = true;
    for (auto& k : kinderen)
        k->zetgeldig();
}

// An error makes every node up to the root invalid, because their results rest on this one. The
// walk relies on the parent links that diepten sets.
void tbeslistak::ongeldigomhoog()
{
    for (tbeslistak* t = this; t; t = t->ouder)
        t->geldig = false;
}

// Checks that the branches of each chance node add up to 1. This only ever clears geldig, so
// zetgeldig has to run first.
void tbeslistak::kanscontrole()
{
    if (soort != beslissing && !isblad()) {
        long double s = 0;
        for (const auto& k : kinderen)
            s += k->kans;
        // Written so that a sum that is not a number counts as wrong.
        if (!(std::fabs(s - 1) < kanstolerantie)) {
            ongeldigomhoog();
        } else {
            for (auto& k : kinderen) {
                // The parent is handled before its children, so its own padkans is final here: 0.3
                // below a node with 0.5 gives 0.15. When the sum is wrong, the children keep their
                // earlier path values.
                k->padkans = k->kans * padkans;
                k->wortelgewicht = k->kans * wortelgewicht;
            }
        }
    }
    for (auto& k : kinderen)
        k->kanscontrole();
}

// Computes the nodes at exactly one level. The children must be done already, which is why
// herbereken calls this from the deepest level upwards.
void tbeslistak::emvstap(std::int32_t level, bool alleenuitbetaling)
{
    if (diepte < level) {
        for (auto& k : kinderen)
            k->emvstap(level, alleenuitbetaling);
        return;
    }
    if (diepte != level)
        return;
    if (isblad()) {
        // With payoffs only, the leaf keeps the emv that was entered or read, and only its text is
        // renewed below.
        if (!alleenuitbetaling)
            emv = cumulatief;
    } else if (soort == beslissing) {
        emv = kinderen[0]->emv;
        gekozen = 0;
        for (std::size_t i = 1; i < kinderen.size(); ++i) {
            // Strictly greater, so the first of equal branches wins: 40, 70, 70 gives gekozen 1.
            if (kinderen[i]->emv > emv) {
                emv = kinderen[i]->emv;
                gekozen = static_cast<std::int32_t>(i);
            }
        }
    } else {
        // The weighted mean: 200, 100 and -120 with probabilities 0.3, 0.5 and 0.2 give 60 + 50 -
        // 24 = 86.
        long double s = 0;
        for (const auto& k : kinderen)
            s += k->emv * k->kans;
        emv = s;
    }
    resultaattekst = getalduizend(-1, emv);
}

// Rewrites the probability texts of the whole subtree from the numbers, replacing what was typed.
// Percent display goes before the exact fraction.
void tbeslistak::maaktekst()
{
    if (boom && boom->procentweergave)
        kanstekst = rondaf(1, kans * 100) + QStringLiteral(" %");
    else if (exact)
        kanstekst = QString::number(teller) + QLatin1Char('/') + QString::number(noemer);
    else
        kanstekst = rondaf(3, kans);
    for (auto& k : kinderen) {
        k->ouder = this;
        k->maaktekst();
    }
}

// Old links must go before a new list is built: a leaf that is skipped with payoffs only would
// otherwise keep pointers to nodes that may no longer exist.
void tbeslistak::stappenwissen()
{
    vorigestap = nullptr;
    volgendestap = nullptr;
    for (auto& k : kinderen)
        k->stappenwissen();
}

// Puts the nodes of level `d` at the front of the list. Since levels come in from the top down,
// the deepest ends up first, and the reversed loop below keeps each level in child order. A root R
// with children A and B, and A1 and A2 under A, gives A1, A2, A, B, R.
void tbeslistak::stappenvolgorde(std::int32_t d, bool alleenuitbetaling, tbeslistak*& eerste)
{
    if (diepte == d) {
        if (!(alleenuitbetaling && isblad())) {
            volgendestap = eerste;
            eerste = this;
        }
        return;
    }
    if (diepte > d)
        return;
    for (auto it = kinderen.rbegin(); it != kinderen.rend(); ++it)
        (*it)->stappenvolgorde(d, alleenuitbetaling, eerste);
}

// Fills in the backward links once the forward chain is complete; to be called on the first step.
void tbeslistak::stappenterug()
{
    for (tbeslistak* t = this; t->volgendestap; t = t->volgendestap)
        t->volgendestap->vorigestap = t;
}

void tbeslistak::zettoon(bool vlag, bool alleenuitbetaling)
{
    // Leaves that hold an entered payoff are not steps, so no step would ever reveal them; they
    // stay shown.
    getoond = vlag || (alleenuitbetaling && isblad());
    for (auto& k : kinderen)
        k->zettoon(vlag, alleenuitbetaling);
}

// Searches by address and does not use ouder. The result is the parent and the child's index, or
// null and -1 when `tak` is not below this node; the node itself is not tested.
std::pair<tbeslistak*, int> tbeslistak::zoekouder(const tbeslistak& tak)
{
    for (std::size_t i = 0; i < kinderen.size(); ++i) {
        if (kinderen[i].get() == &tak)
            return {this, static_cast<int>(i)};
        auto gevonden = kinderen[i]->zoekouder(tak);
        if (gevonden.first)
            return gevonden;
    }
    return {nullptr, -1};
}

// Fields must be read in exactly the order in which schrijfnaarstroom writes them.
void tbeslistak::leesvanstroom(BinaryStream& s, int niveau)
{
    if (niveau > maxniveaus)
        throw RangeError("tree nested too deep");
    x = s.readI32();
    y = s.readI32();
    dx = s.readI32();
    dy = s.readI32();
    naam = leeskortetekst(s);
    kanstekst = leeskortetekst(s);
    waardetekst = leeskortetekst(s);
    resultaattekst = leeskortetekst(s);
    bandboven = s.readI32();
    bandonder = s.readI32();
    kans = s.readExtended();
    padkans = s.readExtended();
    teller = s.readI32();
    noemer = s.readI32();
    exact = s.readBool();
    procent = s.readBool();
    leesvak(s, naamzone);
    leesvak(s, symboolzone);
    soort = s.readU8();
    waarde = s.readExtended();
    emv = s.readExtended();
    // The text is what the user typed; the stored number only stands when it cannot be read.
    QString reden;
    leesreeel(waardetekst, waarde, reden);
    nadruk = false;
    lijnkleur = s.readI32();
    const std::int32_t aantal = s.readI32();
    // A count of zero or less makes the node a leaf.
    if (aantal <= 0)
        return;
    // Stops a damaged count before memory is reserved for it. With 1310 bytes left at most 10
    // records of 131 bytes fit, so a count of 11 is refused.
    if (aantal > s.bytesLeft() / minrecord)
        throw RangeError("more children than the file holds");
    kinderen.reserve(static_cast<std::size_t>(aantal));
    for (std::int32_t i = 0; i < aantal; ++i) {
        auto kind = create(boom);
        kind->ouder = this;
        tbeslistak& k = *kind;
        // The child is owned by its parent before it is read, and `k` stays valid because only the
        // pointer moves, not the node.
        kinderen.push_back(std::move(kind));
        k.leesvanstroom(s, niveau + 1);
    }
}

void tbeslistak::schrijfnaarstroom(BinaryStream& s) const
{
    s.writeI32(x);
    s.writeI32(y);
    s.writeI32(dx);
    s.writeI32(dy);
    schrijfkortetekst(s, naam);
    schrijfkortetekst(s, kanstekst);
    schrijfkortetekst(s, waardetekst);
    schrijfkortetekst(s, resultaattekst);
    s.writeI32(bandboven);
    s.writeI32(bandonder);
    s.writeExtended(kans);
    s.writeExtended(padkans);
    s.writeI32(teller);
    s.writeI32(noemer);
    s.writeBool(exact);
    s.writeBool(procent);
    schrijfvak(s, naamzone);
    schrijfvak(s, symboolzone);
    s.writeU8(soort);
    s.writeExtended(waarde);
    s.writeExtended(emv);
    s.writeI32(lijnkleur);
    s.writeI32(static_cast<std::int32_t>(kinderen.size()));
    for (const auto& k : kinderen)
        k->schrijfnaarstroom(s);
}

// ----------------------------------------------------------------------------------- tree

std::unique_ptr<tbeslisboom> tbeslisboom::create(int branches, int levels, bool alleenuitbetaling)
{
    std::unique_ptr<tbeslisboom> b(new tbeslisboom());
    b->alleenuitbetaling = alleenuitbetaling;
    b->wortel = tbeslistak::create(b.get());
    b->wortel->soort = beslissing;
    // kanscontrole multiplies this weight down the tree, so a 0.3 branch of a chance root gets 30.
    b->wortel->wortelgewicht = 100.0L;
    if (branches > 2) {
        // The example needs its own shape whatever else was asked for.
        b->wortel->maakregelmatig(2, 3);
        b->maakvoorbeeld();
    } else {
        b->wortel->maakregelmatig(levels, branches);
    }
    return b;
}

// Expects the regular tree of two levels with three branches that create has just made; the
// indexes below are not checked.
void tbeslisboom::maakvoorbeeld()
{
    auto& takken = wortel->kinderen;
    takken[2]->kinderen.clear();
    const QString plannen[] = {QStringLiteral("Large Plant"), QStringLiteral("Small Plant"),
                               QStringLiteral("No Plant")};
    const QString vraag[] = {QStringLiteral("High demand"), QStringLiteral("Moderate demand"),
                             QStringLiteral("Low demand")};
    const QString kansen[] = {QStringLiteral("0.3"), QStringLiteral("0.5"), QStringLiteral("0.2")};
    // Expected payoffs: Large Plant 60 000 + 50 000 - 24 000 = 86 000, Small Plant 27 000 + 25 000
    // - 4 000 = 48 000.
    const QString waarden[2][3] = {{QStringLiteral("200 000"), QStringLiteral("100 000"), QStringLiteral("-120 000")},
                                   {QStringLiteral("90 000"), QStringLiteral("50 000"), QStringLiteral("-20 000")}};
    for (int i = 0; i < 3; ++i) {
        takken[i]->naam = plannen[i];
        takken[i]->soort = kansknoop;
    }
    for (int p = 0; p < 2; ++p) {
        for (int i = 0; i < 3; ++i) {
            tbeslistak& t = *takken[p]->kinderen[i];
            t.naam = vraag[i];
            leeskans(t, kansen[i]);
            zetwaardetekst(t, waarden[p][i]);
            t.soort = p == 0 ? beslissing : kansknoop;
        }
    }
}

std::unique_ptr<tbeslisboom> tbeslisboom::laadvanurl(const QString& naam, tleesuitkomst& uitkomst)
{
    auto bron = openmodelbron(naam);
    if (!bron) {
        // A net address that cannot be opened still yields a tree, the computed example, while
        // uitkomst says nietgeopend. The caller therefore cannot tell from the pointer alone
        // whether the file was read.
        uitkomst = tleesuitkomst::nietgeopend;
        QString adres = naam;
        if (!isnetadres(adres))
            return nullptr;
        auto voorbeeld = create(3, 2, false);
        voorbeeld->herbereken();
        return voorbeeld;
    }
    std::unique_ptr<tbeslisboom> b(new tbeslisboom());
    b->bestandsnaam = naam;
    BinaryStream s(*bron);
    uitkomst = b->lees(s);
    // Reading ran the probability check with the recomputation.
    if (uitkomst != tleesuitkomst::gelezen)
        return nullptr;
    return b;
}

tleesuitkomst tbeslisboom::lees(BinaryStream& s)
{
    try {
        const std::int32_t versie = s.readI32();
        // The old root is replaced before the file has proved readable, so after beschadigd the
        // tree may be half filled; laadvanurl throws it away.
        wortel = tbeslistak::create(this);
        wortel->leesvanstroom(s, 1);
        reserve1 = s.readBool();
        reserve2 = s.readBool();
        procentweergave = s.readBool();
        // Read only to keep the position in the stream; schrijf puts a fixed 100 here.
        s.readExtended();
        wortel->x = s.readI32();
        wortel->y = s.readI32();
        wortel->wortelgewicht = s.readExtended();
        // Only version 2 has this last field; reading it from another version could run past the
        // end.
        alleenuitbetaling = versie == 2 ? s.readBool() : false;
        toonnamen = tooncosten = toonkansen = toonemv = true;
        beslisversie = versie;
        herbereken();
        stappen = false;
        vuil = true;
    } catch (const StreamError&) {
        return tleesuitkomst::beschadigd;
    } catch (const RangeError&) {
        return tleesuitkomst::beschadigd;
    }
    return tleesuitkomst::gelezen;
}

void tbeslisboom::schrijf(BinaryStream& s) const
{
    // lees expects the closing alleenuitbetaling only after version 2, so this number and the last
    // line belong together.
    s.writeI32(2);
    wortel->schrijfnaarstroom(s);
    s.writeBool(reserve1);
    s.writeBool(reserve2);
    s.writeBool(procentweergave);
    s.writeExtended(100.0L);
    s.writeI32(wortel->x);
    s.writeI32(wortel->y);
    s.writeExtended(wortel->wortelgewicht);
    s.writeBool(alleenuitbetaling);
}

bool tbeslisboom::bewaar(const QString& naam)
{
    if (!bewaarmodel(naam, [this](BinaryStream& s) { schrijf(s); }))
        return false;
    // The tree takes the new name only after a successful save.
    bestandsnaam = naam;
    return true;
}

// The root is linked by hand because bepaaldiepte only links children, and an edit may have put
// another node at the top.
void tbeslisboom::diepten()
{
    maxdiepte = 0;
    wortel->ouder = nullptr;
    wortel->boom = this;
    wortel->bepaaldiepte(1, maxdiepte);
}

// Depths come first because emvstap selects by depth and ongeldigomhoog follows the parent links.
void tbeslisboom::herbereken()
{
    diepten();
    wortel->padkans = 1.0L;
    wortel->cumulatief = 0;
    if (!alleenuitbetaling)
        wortel->cumuleer(alleenuitbetaling);
    wortel->zetgeldig();
    wortel->kanscontrole();
    // Deepest level first, so each node finds its children's values ready.
    for (std::int32_t level = maxdiepte; level >= 0; --level)
        wortel->emvstap(level, alleenuitbetaling);
}

void tbeslisboom::kansencontrole()
{
    wortel->zetgeldig();
    wortel->kanscontrole();
}

// Wipe, number, chain, then link back. The depths must be fresh because stappenvolgorde selects
// nodes by them.
void tbeslisboom::stappenlijst()
{
    wortel->stappenwissen();
    diepten();
    tbeslistak* eerste = nullptr;
    for (std::int32_t d = 1; d <= maxdiepte; ++d)
        wortel->stappenvolgorde(d, alleenuitbetaling, eerste);
    eerstestap = eerste;
    if (eerste)
        eerste->stappenterug();
}

void tbeslisboom::zettoon(bool vlag)
{
    wortel->zettoon(vlag, alleenuitbetaling);
}

std::pair<tbeslistak*, int> tbeslisboom::zoekouder(const tbeslistak& tak)
{
    if (&tak == wortel.get())
        return {nullptr, -1};
    return wortel->zoekouder(tak);
}

// ------------------------------------------------------------------------------- editing

void tbeslisboom::vormveranderd()
{
    vuil = true;
    // A removed node may have been the current step or the hit node.
    huidigestap = nullptr;
    raaktak = nullptr;
    stappenlijst();
}

// `tak` must be in this tree. Returns false, with nothing changed, when the new child would lie
// below the deepest level allowed.
bool tbeslisboom::addBranchAfter(tbeslistak& tak, const QString& naam)
{
    if (niveauvan(*wortel, tak) + 1 > maxniveaus)
        return false;
    auto n = tbeslistak::create(this);
    n->naam = naam;
    n->soort = andersoort(tak.soort);
    n->dx = kolombreedte;
    if (tak.isblad()) {
        // The first child goes half a band above its parent: with a bandhoogte of 40, y changes by
        // 40 - 60 = -20. Later children go one band below the lowest.
        n->y = pixelsom(tak.y, bandhoogte - (3 * bandhoogte) / 2);
    } else {
        std::int32_t laagste = tak.kinderen[0]->y;
        for (const auto& k : tak.kinderen)
            laagste = std::max(laagste, k->y);
        n->y = pixelsom(laagste, bandhoogte);
    }
    // The layout places a node by its offset, so the offset carries the new place.
    n->dy = pixelsom(n->y, -static_cast<long double>(tak.y));
    // The new branch keeps its starting probability only while the total stays within 1; otherwise
    // it gets 0 and the existing branches are left alone.
    long double som = n->kans;
    for (const auto& k : tak.kinderen)
        som += k->kans;
    if (som > 1 + kanstolerantie)
        n->kans = 0;
    n->ouder = &tak;
    tak.kinderen.push_back(std::move(n));
    vormveranderd();
    return true;
}

bool tbeslisboom::addBranchBefore(tbeslistak& tak, const QString& naam)
{
    // The new node pushes the whole subtree one level down.
    if (niveauvan(*wortel, tak) + hoogte(tak) > maxniveaus)
        return false;
    auto n = tbeslistak::create(this);
    // At the root a new node goes on top and the old root becomes its child, with the given name.
    // Elsewhere the new node goes between `tak` and its children and carries the name itself.
    if (&tak == wortel.get()) {
        n->soort = andersoort(tak.soort);
        n->x = tak.x;
        n->y = tak.y;
        n->dx = tak.dx;
        n->dy = tak.dy;
        // The weight moves along because kanscontrole starts from the root's weight and schrijf
        // saves it.
        n->wortelgewicht = tak.wortelgewicht;
        tak.naam = naam;
        tak.dx = kolombreedte;
        tak.dy = pixelgrens(-3.0L * hhoogte);
        tak.ouder = n.get();
        // The old root must be handed over before wortel is assigned, or the assignment would
        // destroy it together with `tak`.
        n->kinderen.push_back(std::move(wortel));
        wortel = std::move(n);
    } else {
        n->naam = naam;
        n->soort = tak.soort;
        n->kinderen = std::move(tak.kinderen);
        tak.kinderen.clear();
        for (auto& k : n->kinderen)
            k->ouder = n.get();
        // The two nodes share the old distance, 100 becoming 50 and 50, so the children stay about
        // where they were.
        tak.dx /= 2;
        n->dx = tak.dx;
        n->dy = 0;
        n->kans = 0;
        n->teller = 0;
        n->noemer = 1;
        n->ouder = &tak;
        tak.kinderen.push_back(std::move(n));
    }
    vormveranderd();
    return true;
}

// A node with children loses those and stays; a leaf is removed itself, after which `tak` no
// longer exists. A root without children stays.
void tbeslisboom::deleteBranches(tbeslistak& tak)
{
    if (!tak.isblad()) {
        tak.kinderen.clear();
    } else {
        auto [ouder, index] = zoekouder(tak);
        if (!ouder)
            return;
        ouder->kinderen.erase(ouder->kinderen.begin() + index);
    }
    vormveranderd();
}

void tbeslisboom::setKind(tbeslistak& tak, std::uint8_t soort)
{
    tak.soort = soort;
    vuil = true;
}

void tbeslisboom::copyNode(const tbeslistak& tak)
{
    // The whole subtree is copied, without a tree, so the clipboard can outlive this one.
    beslisklembord = tak.kopie(nullptr);
    vuil = true;
}

void tbeslisboom::cutNode(tbeslistak& tak)
{
    beslisklembord.reset();
    if (tak.isblad()) {
        auto [ouder, index] = zoekouder(tak);
        if (!ouder)
            return;
        // The leaf itself moves to the clipboard, and this must come before the erase. Its links
        // are then cleared because they point into the tree it left.
        beslisklembord = std::move(ouder->kinderen[static_cast<std::size_t>(index)]);
        ouder->kinderen.erase(ouder->kinderen.begin() + index);
        beslisklembord->ouder = nullptr;
        beslisklembord->vorigestap = beslisklembord->volgendestap = nullptr;
        geenboom(*beslisklembord);
    } else {
        // A node with children stays in place and only they are removed. The copy includes the
        // node, but paste takes just its children.
        beslisklembord = tak.kopie(nullptr);
        tak.kinderen.clear();
    }
    vormveranderd();
}

bool tbeslisboom::paste(tbeslistak& tak)
{
    // An empty clipboard counts as success; false is kept for a tree that would become too deep.
    if (!beslisklembord)
        return true;
    // A leaf is pasted itself, a node by its children.
    const std::int32_t erbij = beslisklembord->isblad() ? 1 : hoogte(*beslisklembord) - 1;
    if (niveauvan(*wortel, tak) + erbij > maxniveaus)
        return false;
    auto plak = [&](const tbeslistak& bron) {
        // Each paste makes a fresh copy, so the clipboard can be pasted again.
        auto k = bron.kopie(this);
        k->ouder = &tak;
        tak.kinderen.push_back(std::move(k));
    };
    if (beslisklembord->isblad()) {
        plak(*beslisklembord);
    } else {
        for (const auto& k : beslisklembord->kinderen)
            plak(*k);
    }
    vormveranderd();
    return true;
}

void tbeslisboom::setName(tbeslistak& tak, const QString& tekst)
{
    tak.naam = tekst;
    vuil = true;
}

void tbeslisboom::setProbability(tbeslistak& tak, const QString& tekst)
{
    auto [ouder, index] = zoekouder(tak);
    // A question mark asks for the remainder: next to 0.3 and 0.5 the node gets 0.2. It has no
    // matching fraction, so exact is cleared. An only child keeps its probability.
    if (tekst == QStringLiteral("?")) {
        if (ouder && ouder->kinderen.size() > 1) {
            long double som = 0;
            for (const auto& k : ouder->kinderen)
                if (k.get() != &tak)
                    som += k->kans;
            tak.kans = 1 - som;
            tak.exact = false;
        }
    } else {
        leeskans(tak, tekst);
    }
    // With two branches the other one always gets the complement: 1/3 here makes it 2/3. The
    // subtraction is done in 64 bits so that it cannot overflow.
    if (ouder && ouder->kinderen.size() == 2) {
        tbeslistak& ander = *ouder->kinderen[static_cast<std::size_t>(1 - index)];
        ander.kans = 1 - tak.kans;
        ander.exact = tak.exact;
        ander.procent = tak.procent;
        ander.noemer = tak.noemer;
        ander.teller = static_cast<std::int32_t>(static_cast<std::int64_t>(tak.noemer) - tak.teller);
    }
    wortel->maaktekst();
    kansencontrole();
    vuil = true;
}

void tbeslisboom::setValue(tbeslistak& tak, const QString& tekst)
{
    zetwaardetekst(tak, tekst);
    vuil = true;
}

// Sets the expected value directly. It lasts only on a leaf with payoffs only; in other cases the
// next herbereken replaces it.
void tbeslisboom::setPayoff(tbeslistak& tak, const QString& tekst)
{
    QString reden;
    long double w = 0;
    if (leesreeel(tekst, w, reden)) {
        tak.resultaattekst = tekst;
        tak.emv = w;
    }
    vuil = true;
}

// The root has an absolute place and other nodes an offset from their parent, so no descendants
// need to be changed here.
void tbeslisboom::moveNode(tbeslistak& tak, std::int32_t ddx, std::int32_t ddy)
{
    if (&tak == wortel.get()) {
        tak.x = pixelsom(tak.x, ddx);
        tak.y = pixelsom(tak.y, ddy);
    } else {
        tak.dx = pixelsom(tak.dx, ddx);
        tak.dy = pixelsom(tak.dy, ddy);
    }
    vuil = true;
}

} // namespace pm
