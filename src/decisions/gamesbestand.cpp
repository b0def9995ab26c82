// The .games file: every open game with its players, its tree in pre-order, zoom, assignment
// text, comment and (from version 3) name. Information-set links travel as serial numbers along
// the breadth-first chain, the root as 0.
//
// Nothing read is trusted for a size: every count is held against the bytes left before room is
// made for it, a tree nests at most 1,000 levels, and a link must name another node that is there
// and links back.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "core/algprocs.h"
#include "core/errors.h"
#include "core/mynet.h"
#include "core/streamfields.h"
#include "core/vars.h"
#include "decisions/varsgames.h"
#include "probability/varsboom.h"

namespace pm {

namespace {

constexpr int maxniveaus = 1000;
// The zooms, in per cent, a file may set.
constexpr long double minzoom = 10, maxzoom = 1000;
// The least a record can take: a node with empty texts, a fraction with an empty text, a
// player with an empty name.
constexpr qint64 knoopminimum = 130;
constexpr qint64 breukminimum = 28;
constexpr qint64 spelerminimum = 8;
// Node count, player count, a player, a root, the byte, the zoom, an empty assignment text and
// two empty short texts.
constexpr qint64 spelminimum = 4 + 4 + spelerminimum + knoopminimum + 1 + 10 + 44 + 4 + 4;

template <class F> void overal(tgamestak& t, F&& f)
{
    f(t);
    for (auto& k : t.kinderen)
        overal(*k, f);
}

void telling(std::int32_t n, qint64 minimum, BinaryStream& s, const char* wat)
{
    if (n > s.bytesLeft() / minimum)
        throw RangeError(wat);
}

// Whether the text reads as the fraction's value, as exact as it is.
bool leestals(const QString& tekst, const tbreuk& b)
{
    tbreuk t;
    const QString melding = foutmelding; // a save is no input: the last input's message stays
    t.zettekst(tekst);
    foutmelding = melding;
    return t.geldig && t.waarde == b.waarde && t.exact == b.exact;
}

// A payoff is read with the value stored beside its text, but shown and edited as its text: a
// text cut at 255 characters, one that a chance node's sum left at "0", or one with characters
// the code page lacks would show another number than the one computed with.
void schrijfuitbetaling(BinaryStream& s, const tbreuk& b)
{
    const QString& t = b.invoertekst;
    const bool kort = t.size() <= 255 && std::all_of(t.begin(), t.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!b.geldig || (kort && leestals(b.procent ? t + u'%' : t, b))) {
        b.schrijf(s);
        return;
    }
    tbreuk c = tbreuk::kopie(b);
    c.invoertekst = terugleesbaarwoord(b);
    c.procent = false;
    c.schrijf(s);
}

// The text is stored without its "%"; shown without it, 50% would read as 50.
tbreuk leesuitbetaling(BinaryStream& s)
{
    tbreuk b = tbreuk::leesvanstroom(s);
    if (b.procent && b.geldig)
        b.toontekst = b.invoertekst + u'%';
    return b;
}

} // namespace

QString terugleesbaarwoord(const tbreuk& b)
{
    if (b.exact && b.noemer != 0) {
        std::int64_t t = b.teller, n = b.noemer;
        if (n < 0) {
            t = -t;
            n = -n;
        }
        return n == 1 ? QString::number(t) : QString::number(t) + u'/' + QString::number(n);
    }
    QString w;
    for (int cijfers = 1; cijfers <= 21; ++cijfers) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*Lg", cijfers, b.waarde);
        // The process locale may write a comma.
        w = QString::fromLatin1(buf).replace(u',', u'.');
        if (leestals(w, b))
            break;
    }
    return w;
}

// What reading one game record collects before the links can be resolved.
struct tgameslezer {
    std::int32_t versie = spelformaatversie;
    std::int32_t spelersaantal = 0;
    std::vector<tgamestak*> tabel;
    std::vector<std::pair<tgamestak*, std::vector<std::int32_t>>> links;
};

// ---------------------------------------------------------------------------------- players

void tspeler::schrijfnaarstroom(BinaryStream& s) const
{
    schrijfkortetekst(s, naam);
    s.writeI32(kleur);
}

std::unique_ptr<tspeler> tspeler::leesvanstroom(BinaryStream& s)
{
    auto p = create();
    p->naam = leeskortetekst(s);
    p->kleur = s.readI32();
    return p;
}

// ------------------------------------------------------------------------------------ nodes

void tgamestak::schrijfnaarstroom(BinaryStream& s, const std::unordered_set<const tgamestak*>& boom) const
{
    s.writeI32(volgnummer);
    s.writeI32(x);
    s.writeI32(y);
    s.writeI32(dx);
    s.writeI32(dy);
    schrijfkortetekst(s, naam);
    schrijfkortetekst(s, knoopnaam);
    schrijfkortetekst(s, setnaam);
    kans.schrijf(s);
    s.writeI32(bandboven);
    s.writeI32(bandonder);
    schrijfvak(s, labelvak);
    schrijfvak(s, symboolvak);
    s.writeI32(reserve);
    s.writeI32(speler ? speler->index : -1);
    std::vector<std::int32_t> nummers;
    for (const tgamestak* m : infosetlinks)
        if (boom.count(m))
            nummers.push_back(m->volgnummer);
    s.writeI32(static_cast<std::int32_t>(nummers.size()));
    for (std::int32_t n : nummers)
        s.writeI32(n);
    s.writeI32(static_cast<std::int32_t>(uitbetalingen.size()));
    for (const tbreuk& b : uitbetalingen)
        schrijfuitbetaling(s, b);
    s.writeExtended(reservewaarde);
    s.writeU8(gemengd ? 1 : 0);
    if (gemengd) {
        s.writeI32(static_cast<std::int32_t>(gemengdekansen.size()));
        for (const tbreuk& b : gemengdekansen)
            b.schrijf(s);
    }
    s.writeI32(static_cast<std::int32_t>(kinderen.size()));
    for (const auto& k : kinderen)
        k->schrijfnaarstroom(s, boom);
}

void tgamestak::leesvanstroom(BinaryStream& s, tgameslezer& lezer, std::int32_t niveau)
{
    if (niveau > maxniveaus)
        throw RangeError("game tree nested too deep");
    volgnummer = s.readI32();
    if (volgnummer < 0 || static_cast<std::size_t>(volgnummer) >= lezer.tabel.size())
        throw RangeError("serial number outside the node count");
    if (lezer.tabel[volgnummer])
        throw RangeError("serial number used twice");
    lezer.tabel[volgnummer] = this;
    x = s.readI32();
    y = s.readI32();
    dx = s.readI32();
    dy = s.readI32();
    naam = leeskortetekst(s);
    knoopnaam = leeskortetekst(s);
    setnaam = leeskortetekst(s);
    kans = tbreuk::leesvanstroom(s);
    bandboven = s.readI32();
    bandonder = s.readI32();
    leesvak(s, labelvak);
    leesvak(s, symboolvak);
    reserve = s.readI32();
    spelerindex = s.readI32();

    const std::int32_t l = s.readI32();
    if (l > 0) {
        telling(l, 4, s, "more links than the file holds");
        std::vector<std::int32_t> nummers(static_cast<std::size_t>(l));
        for (std::int32_t& n : nummers)
            n = s.readI32();
        lezer.links.emplace_back(this, std::move(nummers));
    }

    // Payoff i is player i's wherever it is drawn or compared.
    const std::int32_t p = s.readI32();
    if (p != 0 && p != lezer.spelersaantal)
        throw RangeError("payoffs for another number of players");
    telling(p, breukminimum, s, "more payoffs than the file holds");
    uitbetalingen.reserve(static_cast<std::size_t>(p));
    for (std::int32_t i = 0; i < p; ++i)
        uitbetalingen.push_back(leesuitbetaling(s));
    reservewaarde = s.readExtended();

    gemengd = lezer.versie >= 2 && s.readU8() != 0;
    if (gemengd) {
        const std::int32_t m = s.readI32();
        if (m > 0) {
            telling(m, breukminimum, s, "more mixed probabilities than the file holds");
            gemengdekansen.reserve(static_cast<std::size_t>(m));
            for (std::int32_t i = 0; i < m; ++i)
                gemengdekansen.push_back(tbreuk::leesvanstroom(s));
        }
    }

    const std::int32_t c = s.readI32();
    if (c <= 0)
        return;
    telling(c, knoopminimum + (lezer.versie >= 2 ? 1 : 0), s, "more children than the file holds");
    kinderen.reserve(static_cast<std::size_t>(c));
    for (std::int32_t i = 0; i < c; ++i) {
        auto kind = create();
        kind->ouder = this;
        tgamestak& k = *kind;
        kinderen.push_back(std::move(kind));
        k.leesvanstroom(s, lezer, niveau + 1);
    }
}

// ------------------------------------------------------------------------------------ games

std::int32_t tgamesboom::nummeren()
{
    std::int32_t n = 0;
    for (tgamestak* t = wortel.get(); t; t = t->volgende)
        t->volgnummer = n++;
    return n;
}

void tgamesboom::schrijfnaarstroom(BinaryStream& s)
{
    strategieenmaken();
    const std::int32_t n = nummeren();
    std::unordered_set<const tgamestak*> knopen;
    overal(*wortel, [&](tgamestak& t) { knopen.insert(&t); });
    s.writeI32(n);
    s.writeI32(static_cast<std::int32_t>(spelers.size()));
    for (const auto& p : spelers)
        p->schrijfnaarstroom(s);
    wortel->schrijfnaarstroom(s, knopen);
    s.writeU8(reservebyte);
    s.writeExtended(zoom);
    if (opdracht)
        opdracht->schrijfnaarstroom(s);
    else
        trtf::create()->schrijfnaarstroom(s);
    schrijfkortetekst(s, commentaar);
    schrijfkortetekst(s, naam);
}

std::unique_ptr<tgamesboom> tgamesboom::leesvanstroom(BinaryStream& s, std::int32_t versie)
{
    std::unique_ptr<tgamesboom> g(new tgamesboom);
    g->hertekenen = true;
    g->normaalvormopen = false;
    tgameslezer lezer;
    lezer.versie = versie;

    const std::int32_t knopen = s.readI32();
    const std::int32_t spelers = s.readI32();
    if (spelers <= 0)
        throw RangeError("a game without chance");
    telling(spelers, spelerminimum, s, "more players than the file holds");
    g->spelers.reserve(static_cast<std::size_t>(spelers));
    for (std::int32_t i = 0; i < spelers; ++i) {
        g->spelers.push_back(tspeler::leesvanstroom(s));
        g->spelers.back()->index = i;
    }
    lezer.spelersaantal = spelers;
    if (knopen <= 0)
        throw RangeError("a game without nodes");
    telling(knopen, knoopminimum, s, "more nodes than the file holds");
    lezer.tabel.assign(static_cast<std::size_t>(knopen), nullptr);

    g->wortel = tgamestak::create();
    g->wortel->leesvanstroom(s, lezer, 1);
    g->reservebyte = s.readU8();
    g->zoom = s.readExtended();
    // The scale and its inverse divide by the zoom, and nothing in the window sets it back: a
    // zoom that would shrink the tree to a dot or blow one node past the screen is no zoom.
    if (!(g->zoom >= minzoom && g->zoom <= maxzoom))
        g->zoom = 100;
    g->opdracht = trtf::leesvanstroom(s);
    g->commentaar = leeskortetekst(s);
    if (versie >= 3)
        g->naam = leeskortetekst(s);

    // As many places as the file says, but only those a node took can be linked to.
    std::set<std::pair<const tgamestak*, const tgamestak*>> paren;
    for (auto& [knoop, nummers] : lezer.links)
        for (std::int32_t n : nummers) {
            if (n < 0 || static_cast<std::size_t>(n) >= lezer.tabel.size() || !lezer.tabel[n])
                throw RangeError("a link to no node");
            if (lezer.tabel[n] == knoop)
                throw RangeError("a node linked to itself");
            knoop->infosetlinks.push_back(lezer.tabel[n]);
            paren.emplace(knoop, lezer.tabel[n]);
        }
    // The sets are left and joined through both ends of a link; one the other end does not
    // return would outlive the node it names.
    for (const auto& [a, b] : paren)
        if (!paren.count({b, a}))
            throw RangeError("a link that is not returned");

    // An inner node must have someone to move; a leaf has no player anyway.
    overal(*g->wortel, [](tgamestak& t) {
        if (!t.kinderen.empty() && t.spelerindex < 0)
            t.spelerindex = 1;
    });
    g->heeftgemengd = g->wortel->heeftgemengd();
    g->wortel->spelkoppelen(g.get());
    g->wortel->spelerskoppelen();
    return g;
}

// ------------------------------------------------------------------------------ open games

void tgamesarray::schrijf(BinaryStream& s)
{
    s.writeI32(spelformaatversie);
    s.writeI32(static_cast<std::int32_t>(spellen.size()));
    for (auto& g : spellen) {
        // The strategy preparation rebuilds the chain, so the numbering never follows an old one.
        g->strategieenmaken();
        g->nummeren();
        g->schrijfnaarstroom(s);
    }
}

tleesuitkomst tgamesarray::lees(BinaryStream& s)
{
    spellen.clear();
    try {
        const std::int32_t versie = s.readI32();
        spelleesversie = versie;
        if (versie >= 3) {
            const std::int32_t aantal = s.readI32();
            if (aantal <= 0)
                throw RangeError("a file without games");
            telling(aantal, spelminimum, s, "more games than the file holds");
            spellen.reserve(static_cast<std::size_t>(aantal));
            for (std::int32_t i = 0; i < aantal; ++i)
                spellen.push_back(tgamesboom::leesvanstroom(s, versie));
        } else {
            spellen.push_back(tgamesboom::leesvanstroom(s, versie));
            const QString deel = laatstedeel(bestandsnaam);
            spellen.back()->naam = deel.left(deel.indexOf(QLatin1Char('.')));
        }
    } catch (const StreamError&) {
        spellen.clear();
        return tleesuitkomst::beschadigd;
    } catch (const RangeError&) {
        spellen.clear();
        return tleesuitkomst::beschadigd;
    }
    for (auto& g : spellen)
        g->analyselijst.clear();
    return tleesuitkomst::gelezen;
}

std::unique_ptr<tgamesarray> tgamesarray::laadvanurl(const QString& naam, const QImage* bitmap, tleesuitkomst& uitkomst)
{
    std::unique_ptr<tgamesarray> a;
    auto bron = openmodelbron(naam);
    if (!bron) {
        uitkomst = tleesuitkomst::nietgeopend;
        QString adres = naam;
        if (!isnetadres(adres))
            return nullptr;
        a = create(false, bitmap);
    } else {
        a = std::make_unique<tgamesarray>();
        a->bestandsnaam = naam;
        BinaryStream s(*bron);
        uitkomst = a->lees(s);
        if (uitkomst != tleesuitkomst::gelezen)
            return nullptr;
    }
    for (auto& g : a->spellen) {
        g->analyselijst.clear();
        g->bitmap = bitmap;
        g->canvas = bitmap;
        g->wortel->spelkoppelen(g.get());
    }
    spelschuifx = 0;
    spelschuify = 0;
    return a;
}

bool tgamesarray::bewaar(const QString& naam)
{
    if (!bewaarmodel(naam, [this](BinaryStream& s) { schrijf(s); }))
        return false;
    bestandsnaam = naam;
    return true;
}

} // namespace pm
