/*
 * Builds, edits and stores a probability tree in which the first step holds the settings and the
 * deeper levels repeat it. maakboom shapes the nodes, kopieertakken spreads the names and
 * probabilities of the first step downwards, and berekenteksten multiplies chances and expected
 * counts from the root to the leaves and makes the texts. After a change to a first-step branch
 * the last two must run again, in that order. Files hold the settings and the first step's
 * branches, from which lees rebuilds the rest.
 */
#include "probability/varsboom.h"

#include <cmath>
#include <limits>

#include "core/breuk.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "core/streamfields.h"

namespace pm {

std::unique_ptr<tboom> huidigeboom;

namespace {

// Dimensions the window can make; anything else in a file is damage, before any node exists.
constexpr std::int32_t minstappen = 1, maxstappen = 6;
constexpr std::int32_t mintakken = 2, maxtakken = 6;
// Fixed part of a branch record: two empty short texts, two reals, two int32, two flags.
constexpr qint64 minrecord = 4 + 4 + 10 + 10 + 4 + 4 + 1 + 1;

// The whole number the digits of the text make, other characters skipped; false past int32.
bool cijfers(QStringView tekst, std::int32_t& waarde)
{
    std::int64_t v = 0;
    for (QChar c : tekst) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            continue;
        v = v * 10 + (c.unicode() - '0');
        // Testing after each digit keeps the 64-bit sum itself from overflowing on a long text.
        if (v > std::numeric_limits<std::int32_t>::max())
            return false;
    }
    waarde = static_cast<std::int32_t>(v);
    return true;
}

} // namespace

int tboomcanvas::breedte(const QString& tekst) const
{
    if (maat)
        return maat->breedte(font, tekst);
    return tapparaatmaat().breedte(font, tekst);
}

int tboomcanvas::hoogte() const
{
    if (maat)
        return maat->hoogte(font);
    return tapparaatmaat().hoogte(font);
}

// The exponent comes first: intmacht(3, 5) is 5 * 5 * 5 = 125. An exponent of zero or less gives
// 1.
std::int32_t intmacht(std::int32_t exponent, std::int32_t base)
{
    std::int32_t r = 1;
    for (std::int32_t i = 0; i < exponent; ++i)
        r = mulChecked(r, base);
    return r;
}

// Brings the subtree to aantal children a node over diepte levels. Nodes that fit the new shape
// stay, with their names and probabilities; surplus ones are dropped from the end, and at depth
// zero a node becomes a leaf.
void ttak::herschik(std::int32_t aantal, std::int32_t diepte)
{
    if (diepte <= 0 || aantal <= 0) {
        kinderen.clear();
        return;
    }
    if (static_cast<std::int32_t>(kinderen.size()) > aantal)
        kinderen.resize(static_cast<std::size_t>(aantal));
    while (static_cast<std::int32_t>(kinderen.size()) < aantal)
        kinderen.push_back(std::make_unique<ttak>(eigenaar));
    for (auto& kind : kinderen)
        kind->herschik(aantal, diepte - 1);
}

// Reads a typed probability as a fraction or a decimal, with or without a percent sign. A refused
// text only clears geldig: kans, the fraction and kanstekst keep their last accepted values.
void ttak::zetkans(const QString& tekst, bool procentmodus)
{
    QString t = tekst;
    const qsizetype procentteken = t.indexOf(QLatin1Char('%'));
    const bool procent = procentteken >= 0;
    if (procent)
        t.remove(procentteken, 1);

    long double waarde = 0;
    std::int32_t tel = 0, noe = 0;
    const qsizetype streep = t.indexOf(QLatin1Char('/'));
    const bool breuk = streep >= 0;
    if (breuk) {
        if (!cijfers(QStringView(t).left(streep), tel) || !cijfers(QStringView(t).mid(streep + 1), noe) || noe == 0) {
            geldig = false;
            return;
        }
        // The kept denominator carries the hundred, so value, display and complement agree.
        if (procent && __builtin_mul_overflow(noe, 100, &noe)) {
            geldig = false;
            return;
        }
        // By now 1/2 % has become 1 over 200, so the value is 0.005.
        waarde = static_cast<long double>(tel) / static_cast<long double>(noe);
    } else {
        QString fout;
        if (!leesreeel(t, waarde, fout)) {
            geldig = false;
            return;
        }
        // A percent sign divides by 100 in either mode. In percentage mode a bare number is a
        // percentage only above 1: 25 means 0.25, while 0.25 and 1 are taken as they are.
        if (procent)
            waarde /= 100;
        else if (procentmodus && waarde > 1)
            waarde /= 100;
    }
    // Written as a negation so that a NaN, which fails both comparisons, is refused too.
    if (!(waarde >= 0 && waarde <= 1)) {
        geldig = false;
        return;
    }
    geldig = true;
    kans = waarde;
    isbreuk = breuk;
    // A decimal leaves the old teller and noemer standing, so they count only while isbreuk is
    // set.
    if (breuk) {
        teller = tel;
        noemer = noe;
    }
    inprocenten = procent;
    kanstekst = tekst;
}

void ttak::kopieertakken(const ttak& sjabloon)
{
    // The tree passes its root as its own template, and then this and sjabloon are the same node.
    // The recursive calls are made on children, which copy the values of the first step by index.
    const bool eerstestap = this == &sjabloon;
    // Every first-step name before any level below takes its letter.
    if (eerstestap)
        for (std::size_t i = 0; i < kinderen.size(); ++i)
            if (kinderen[i]->naam.isEmpty())
                kinderen[i]->naam = QChar(static_cast<char16_t>(65 + i));
    for (std::size_t i = 0; i < kinderen.size(); ++i) {
        ttak& kind = *kinderen[i];
        if (i >= sjabloon.kinderen.size())
            break;
        const ttak& bron = *sjabloon.kinderen[i];
        if (!eerstestap) {
            kind.kans = bron.kans;
            kind.teller = bron.teller;
            kind.noemer = bron.noemer;
            kind.isbreuk = bron.isbreuk;
            kind.inprocenten = bron.inprocenten;
            kind.naam = bron.naam.left(1);
        }
        // The parent's outcome plus this branch's first letter: below AB, a branch A becomes ABA.
        kind.uitkomst = uitkomst + bron.naam.left(1);
        kind.kopieertakken(sjabloon);
    }
}

void ttak::berekenteksten()
{
    const int decimalen = verwacht > 10 ? 1 : verwacht > 1 ? 2 : 3;
    aantaltekst = geefgetal(decimalen, verwacht);
    if (eigenaar->procentmodus())
        kansweergave = geefgetal(2, kans * 100) + QStringLiteral(" %");
    else if (isbreuk)
        kansweergave = QString::number(teller) + QLatin1Char('/') + QString::number(noemer);
    else
        kansweergave = geefgetal(3, kans);
    aantalbreedte = eigenaar->canvas.breedte(aantaltekst) + 10;
    if (eigenaar->hokjesbreedte < aantalbreedte)
        eigenaar->hokjesbreedte = aantalbreedte;
    for (auto& kind : kinderen) {
        // A child's numbers are products of its parent's, so they are set before the descent. With
        // 100 expected here and chances of 1/4 and then 1/5, the child gets 25 and the grandchild
        // 5.
        kind->verwacht = verwacht * kind->kans;
        kind->padkans = kind->kans * padkans;
        kind->berekenteksten();
    }
}

// Copies the subtree node by node. The copies point to nieuweeigenaar, not to the source tree, and
// a field added to ttak has to be added here as well.
std::unique_ptr<ttak> ttak::kopie(tboom* nieuweeigenaar) const
{
    auto k = std::make_unique<ttak>(nieuweeigenaar);
    k->naam = naam;
    k->kanstekst = kanstekst;
    k->boven = boven;
    k->onder = onder;
    k->padkans = padkans;
    k->verwacht = verwacht;
    k->kans = kans;
    k->teller = teller;
    k->noemer = noemer;
    k->isbreuk = isbreuk;
    k->inprocenten = inprocenten;
    k->geldig = geldig;
    k->y = y;
    k->hokjesboven = hokjesboven;
    k->xlinks = xlinks;
    k->xrechts = xrechts;
    k->naamrechthoek = naamrechthoek;
    k->kansrechthoek = kansrechthoek;
    k->uitkomst = uitkomst;
    k->kansweergave = kansweergave;
    k->aantaltekst = aantaltekst;
    k->aantalbreedte = aantalbreedte;
    k->namenpassen = namenpassen;
    k->kansenpassen = kansenpassen;
    for (const auto& kind : kinderen)
        k->kinderen.push_back(kind->kopie(nieuweeigenaar));
    return k;
}

tboom::tboom() : wortel(std::make_unique<ttak>(this)) {}

void tboom::nieuweteksten()
{
    // berekenteksten can only raise this width, so without the reset the boxes would never get
    // narrower.
    hokjesbreedte = 0;
    wortel->berekenteksten();
    hokjesbreedte += 10;
}

std::unique_ptr<tboom> tboom::create(QImage* bitmap, tboomcanvas canvas)
{
    std::unique_ptr<tboom> b(new tboom());
    b->bitmap = bitmap;
    b->canvas = std::move(canvas);
    b->teksthoogte = b->canvas.hoogte();
    // The root's expected count must stand before the texts are made, as those of the other nodes
    // are products of it.
    b->wortel->verwacht = b->aantal;
    b->maakboom();
    b->nieuweteksten();
    return b;
}

void leesvak(BinaryStream& s, tklikvak& v)
{
    v.left = s.readI32();
    v.top = s.readI32();
    v.right = s.readI32();
    v.bottom = s.readI32();
}

void schrijfvak(BinaryStream& s, const tklikvak& v)
{
    s.writeI32(v.left);
    s.writeI32(v.top);
    s.writeI32(v.right);
    s.writeI32(v.bottom);
}

std::unique_ptr<tboom> tboom::laadvanurl(const QString& naam, QImage* bitmap, tboomcanvas canvas,
                                         tleesuitkomst& uitkomst)
{
    auto bron = openmodelbron(naam);
    if (!bron) {
        uitkomst = tleesuitkomst::nietgeopend;
        return nullptr;
    }
    std::unique_ptr<tboom> b(new tboom());
    b->bitmap = bitmap;
    b->canvas = std::move(canvas);
    b->teksthoogte = b->canvas.hoogte();
    b->bestandsnaam = naam;
    // The stream reads from *bron, which therefore has to live until lees is done. On damage the
    // half-filled tree is dropped and uitkomst tells why.
    BinaryStream s(*bron);
    uitkomst = b->lees(s);
    if (uitkomst != tleesuitkomst::gelezen)
        return nullptr;
    return b;
}

std::unique_ptr<tboom> tboom::kopie(const tboom& bron)
{
    std::unique_ptr<tboom> b(new tboom());
    b->stappen = bron.stappen;
    b->takken = bron.takken;
    b->gebouwdestappen = bron.gebouwdestappen;
    b->gebouwdetakken = bron.gebouwdetakken;
    b->aantal = bron.aantal;
    b->procenten = bron.procenten;
    b->aantallen = bron.aantallen;
    b->geenkansen = bron.geenkansen;
    b->tabel = bron.tabel;
    b->getalleninhokjes = bron.getalleninhokjes;
    b->reservegetal = 1.0L;
    b->canvas = bron.canvas;
    b->teksthoogte = bron.teksthoogte;
    b->wortel = bron.wortel->kopie(b.get());
    b->vensterboom = &bron.venster();
    return b;
}

void tboom::maakboom()
{
    wortel->eigenaar = this;
    std::int32_t uitkomsten = 0;
    try {
        uitkomsten = intmacht(takken, stappen);
    } catch (const IntOverflowError&) {
        // A power past int32 is certainly too large, so it is refused below like any other. A
        // refusal leaves the nodes and the built sizes as they were.
        uitkomsten = std::numeric_limits<std::int32_t>::max();
    }
    // As it stands: steps to the power of branches, so 5 x 3 is built and 3 x 5 refused.
    if (uitkomsten >= 201) {
        geldig = false;
        boodschap = QStringLiteral("Too many branches");
        return;
    }
    geldig = true;
    if (takken != gebouwdetakken || stappen != gebouwdestappen) {
        // This has to be read before herschik changes the count. With a new number of branches
        // each first-step probability becomes 1/n, such as 1/4 with 4, so that they add up to 1; a
        // change of steps alone keeps the typed ones.
        const bool andereaantallen = static_cast<std::int32_t>(wortel->kinderen.size()) != takken;
        wortel->herschik(takken, stappen);
        gebouwdestappen = stappen;
        gebouwdetakken = takken;
        if (andereaantallen)
            for (auto& kind : wortel->kinderen)
                kind->zetkans(QStringLiteral("1/") + QString::number(takken), false);
    }
    wortel->kopieertakken(*wortel);
    wortel->berekenteksten();
}

void tboom::complementeer(ttak& tak)
{
    auto& kinderen = wortel->kinderen;
    const std::size_t n = kinderen.size();
    if (n == 0)
        return;
    std::size_t k = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (kinderen[i].get() == &tak)
            k = i;
    // The complement goes to the last branch, or to the first when the last was changed. Of three
    // branches, a change to the first or second adjusts the third, and a change to the third
    // adjusts the first.
    const std::size_t c = k == n - 1 ? 0 : n - 1;

    // a/b is the exact sum of the other branches and som the same sum as a decimal, kept as a
    // fallback. With 1/4 and 1/3, a/b goes from 0/1 to 1/4 to 7/12, and the complement becomes
    // 5/12.
    bool exact = true;
    std::int32_t a = 0, b = 1;
    long double som = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i == c)
            continue;
        const ttak& t = *kinderen[i];
        som += t.kans;
        if (!exact)
            continue;
        // A sum past int32 is no longer exact: the complement becomes a decimal.
        std::int32_t ab, tb, na, nb;
        if (!t.isbreuk || t.noemer == 0 || __builtin_mul_overflow(a, t.noemer, &ab) ||
            __builtin_mul_overflow(t.teller, b, &tb) || __builtin_add_overflow(ab, tb, &na) ||
            __builtin_mul_overflow(b, t.noemer, &nb)) {
            exact = false;
            continue;
        }
        std::int32_t g = ggd(na, nb);
        if (g < 0)
            g = -g;
        // Reducing after each step keeps the numbers small, so that sums stay exact within int32
        // for longer.
        if (g > 1) {
            na /= g;
            nb /= g;
        }
        a = na;
        b = nb;
    }
    ttak& comp = *kinderen[c];
    std::int32_t verschil = 0;
    if (exact && !__builtin_sub_overflow(b, a, &verschil)) {
        comp.teller = verschil;
        comp.noemer = verschil == 0 ? 1 : b;
        comp.kans = static_cast<long double>(verschil) / static_cast<long double>(b);
        comp.isbreuk = true;
    } else {
        comp.kans = 1 - som;
        comp.isbreuk = false;
        comp.inprocenten = tak.inprocenten;
    }
}

tleesuitkomst tboom::lees(BinaryStream& s)
{
    try {
        teksten = s.readBool();
        stappen = s.readI32();
        gebouwdestappen = s.readI32();
        takken = s.readI32();
        if (stappen < minstappen || stappen > maxstappen || takken < mintakken || takken > maxtakken)
            return tleesuitkomst::beschadigd;
        reservevlag = s.readBool();
        aantallen = s.readBool();
        tabel = s.readBool();
        geenkansen = s.readBool();
        getalleninhokjes = s.readBool();
        stapnaam = leeskortetekst(s);
        aantal = s.readI32();
        reservegetal = s.readExtended();

        wortel = std::make_unique<ttak>(this);
        wortel->verwacht = aantal;
        // takken is at least 2 here, so this zero makes maakboom see a changed shape and fill the
        // new root, whatever gebouwdestappen the file gave.
        gebouwdetakken = 0;
        maakboom();
        if (geldig) {
            for (auto& kind : wortel->kinderen) {
                s.require(minrecord);
                kind->naam = leeskortetekst(s);
                kind->kanstekst = leeskortetekst(s);
                kind->padkans = s.readExtended();
                kind->kans = s.readExtended();
                kind->teller = s.readI32();
                kind->noemer = s.readI32();
                kind->isbreuk = s.readBool();
                kind->inprocenten = s.readBool();
            }
        }
        // The percentage flag may be missing at the end of a file and then counts as off.
        procenten = s.bytesLeft() > 0 ? s.readBool() : false;
        // The records overwrote the names and equal chances that maakboom had spread, so the
        // deeper levels are filled again before the texts are made.
        wortel->kopieertakken(*wortel);
        nieuweteksten();
    } catch (const StreamError&) {
        return tleesuitkomst::beschadigd;
    } catch (const RangeError&) {
        return tleesuitkomst::beschadigd;
    }
    return tleesuitkomst::gelezen;
}

// The order of the fields is the one lees reads, so the two must change together.
void tboom::schrijf(BinaryStream& s) const
{
    s.writeBool(teksten);
    s.writeI32(stappen);
    s.writeI32(gebouwdestappen);
    s.writeI32(takken);
    s.writeBool(reservevlag);
    s.writeBool(aantallen);
    s.writeBool(tabel);
    s.writeBool(geenkansen);
    s.writeBool(getalleninhokjes);
    schrijfkortetekst(s, stapnaam);
    s.writeI32(aantal);
    s.writeExtended(reservegetal);
    // A refused tree still holds the nodes of its last structure, which a reader would not
    // take: writing them would put their first byte where it looks for the percentage flag.
    if (geldig) {
        for (const auto& kind : wortel->kinderen) {
            schrijfkortetekst(s, kind->naam);
            schrijfkortetekst(s, kind->kanstekst);
            s.writeExtended(kind->padkans);
            s.writeExtended(kind->kans);
            s.writeI32(kind->teller);
            s.writeI32(kind->noemer);
            s.writeBool(kind->isbreuk);
            s.writeBool(kind->inprocenten);
        }
    }
    s.writeBool(procenten);
}

bool tboom::bewaar(const QString& naam)
{
    // The name is taken over only after a successful write, so a failed one leaves the tree tied
    // to its earlier file.
    if (!bewaarmodel(naam, [this](BinaryStream& s) { schrijf(s); }))
        return false;
    bestandsnaam = naam;
    wortel->kopieertakken(*wortel);
    nieuweteksten();
    return true;
}

} // namespace pm
