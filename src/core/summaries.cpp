/*
 * Derives summaries of variables and groups from the cases. bijwerkenvariabele summarises one
 * variable over the selected cases and keeps the result until samenvattinggeldig is cleared. The
 * group functions give each case a class under one or two divisions and gather statistics per
 * class behind separate valid flags, after which telgroepen combines the classes into one group
 * number. The naming functions turn a combined index back into titles, each in its own order.
 */
#include "core/summaries.h"

#include "core/algprocs.h"
#include "core/errors.h"
#include "core/scales.h"
#include "core/setup.h"
#include "core/statistic.h"
#include "core/streamfields.h"
#include "core/telgeg.h"
#include "core/variabele.h"

#include <algorithm>
#include <cmath>

namespace pm {

namespace {

constexpr std::int32_t geen = ongedefinieerdint;

// A member code as the option lists keep it. Codes outside "0".."z" are what the option grid
// leaves behind (a blank, a stray character) and are dropped; the one member code outside
// that range, member 31's, must stay or its option would vanish at every refresh.
// Dropped options are freed: nothing else refers to them.
bool weggooien(QChar code)
{
    const ushort c = code.unicode();
    return (c < '0' || c > 'z') && !codealfabet.contains(code);
}

// Adds an option for each member in the union that has none yet. Existing options with a usable
// code stay as they are, even if no case uses them now.
void vulopties(tvariabele& v)
{
    tmultipuntlist& opties = v.indeling().opties;
    for (QChar code : setnaartekst(v.ledenunie)) {
        bool bekend = false;
        for (const tmultipunt& o : opties)
            if (o.code == code) {
                bekend = true;
                break;
            }
        if (!bekend)
            opties.voegtoe(code, QString(code));
    }
    // Going backwards keeps the indexes still to be visited valid after a Delete.
    for (int i = opties.Count() - 1; i >= 0; --i)
        if (weggooien(opties[i].code))
            opties.Delete(i);
}

// klasse points to the tpersoon field to fill, so one routine serves both divisions. A nonzero
// geldig returns at once, so a caller that needs new classes must clear it first.
void maakgroependeel(tsetup& set, const tindeling* d, std::vector<std::unique_ptr<tstatistic>>& statistiek,
                     std::uint8_t& geldig, std::int32_t tpersoon::*klasse)
{
    if (geldig || !d)
        return;
    statistiek.clear();
    for (qsizetype i = 0; i < d->titels.size(); ++i)
        statistiek.push_back(std::make_unique<tstatistic>());
    const tvariabele* v = d->eigenaar;
    tgegrecord w;
    for (tpersoon& p : set.personen()) {
        if (!v) {
            p.*klasse = geen;
            continue;
        }
        set.geefwaarde(*v, &p, w);
        const std::int32_t k = klassenummer(w, *d);
        p.*klasse = k;
        // The class is stored for unselected cases too, but only selected cases with a class enter
        // the sums.
        if (!p.geselecteerd || k == geen || k < 0 || static_cast<std::size_t>(k) >= statistiek.size())
            continue;
        const long double x = v->soort == soortNumber ? w.reeelwaarde : static_cast<long double>(w.intwaarde);
        tstatistic& s = *statistiek[static_cast<std::size_t>(k)];
        ++s.aantal;
        s.som += x;
        s.kwadratensom += x * x;
    }
    for (auto& s : statistiek) {
        // An empty class keeps the undefined mean. Values 2 and 4 give aantal 2, som 6,
        // kwadratensom 20 and a mean of 3.
        if (s->aantal > 0)
            s->gemiddelde = s->som / s->aantal;
        s->standaardafwijking = sdpopulatie(s->aantal, s->kwadratensom, s->som);
    }
    geldig = 1;
}

bool heefttitel(const tindeling* d, qsizetype i)
{
    return d && i >= 0 && i < d->titels.size();
}

// Two titles joined, or no name when the group lies outside either split.
QString naam(const tindeling* d1, qsizetype i1, QChar scheiding, const tindeling* d2, qsizetype i2)
{
    if (!heefttitel(d1, i1) || !heefttitel(d2, i2))
        return QString();
    return d1->titels[i1] + scheiding + d2->titels[i2];
}

} // namespace

// Gives the zero-based class of a value, or geen when it is missing or fits no class. A label's
// class is its position in the division's label list; numbers are placed between the bounds.
std::int32_t klassenummer(const tgegrecord& w, const tindeling& d)
{
    const tvariabele* v = d.eigenaar;
    if (!v)
        return geen;
    long double x = 0;
    if (v->soort == soortLabel) {
        if (w.intwaarde == ontbrekendint)
            return geen;
        for (int i = 0; i < d.labels.Count(); ++i)
            if (d.labels[i].waarde == w.intwaarde)
                return i;
        return geen;
    }
    if (v->soort == soortInteger) {
        if (w.intwaarde == ontbrekendint)
            return geen;
        x = w.intwaarde;
    } else {
        x = w.reeelwaarde;
        if (x == ongedefinieerd)
            return geen;
    }
    const std::int32_t n = d.klassenaantal;
    // The bound and count arrays end at index 1000.
    if (n < 1 || n > maxklassen || d.grenzen.size() < static_cast<std::size_t>(n) + 1)
        return geen;
    const std::vector<long double>& b = d.grenzen;
    if (b[0] > x || x >= b[static_cast<std::size_t>(n)])
        return geen;
    // A value on an inner bound goes to the class above it: with bounds 0, 10 and 20 the value 10
    // fails k = 1, passes k = 2 and gets class 1.
    for (std::int32_t k = 1; k <= n; ++k)
        if (x < b[static_cast<std::size_t>(k)] - 1e-15L)
            return k - 1;
    return geen;
}

void tsetup::bijwerkenvariabele(tvariabele& v)
{
    if (v.samenvattinggeldig || v.soort == soortText || v.soort == soortMemo)
        return;
    // The ends start reversed so that the first valid value replaces both; without one they stay
    // reversed and aantalgeldig stays 0.
    v.intminimum = 2147483647;
    v.intmaximum = -2147483647;
    v.reeelminimum = 1e100L;
    v.reeelmaximum = -1e100L;
    v.ledenunie = legeset;
    v.aantalgeldig = 0;
    if (v.soort == 0) {
        v.samenvattinggeldig = 1;
        return;
    }
    v.geheel = 1;
    tgegrecord w;
    for (const tpersoon& p : *personen_) {
        if (!p.geselecteerd)
            continue;
        geefwaarde(v, &p, w);
        switch (v.soort) {
        case soortInteger:
        case soortLabel:
            if (w.intwaarde == ontbrekendint)
                break;
            v.intminimum = std::min(v.intminimum, w.intwaarde);
            v.intmaximum = std::max(v.intmaximum, w.intwaarde);
            ++v.aantalgeldig;
            break;
        case soortNumber: {
            const long double x = w.reeelwaarde;
            if (x == ongedefinieerd)
                break;
            if (x < v.reeelminimum)
                v.reeelminimum = x;
            if (x > v.reeelmaximum)
                v.reeelmaximum = x;
            // geheel survives only if each value is whole and within this range: 2 keeps it, 2.5
            // clears it.
            if (!(x > -2147483647.0L && x <= 2147483647.0L && std::nearbyint(x) == x))
                v.geheel = 0;
            ++v.aantalgeldig;
            break;
        }
        case soortMultiple:
            if (w.set.leeg())
                break;
            ++v.aantalgeldig;
            v.ledenunie.woorden[0] |= w.set.woorden[0];
            v.ledenunie.woorden[1] |= w.set.woorden[1];
            break;
        default: break;
        }
    }
    // Equal values leave a range of a single point, which the rounding is to widen. Without valid
    // values the ends still differ, 1e100 and -1e100, and are left alone.
    if (v.soort == soortNumber && v.reeelminimum == v.reeelmaximum) {
        try {
            v.reeelminimum = afrondmin(v.ndecimalen, v.reeelminimum);
            v.reeelmaximum = afrondplus(v.ndecimalen, v.reeelmaximum);
        } catch (const RangeError&) {
            // decimals beyond what can be rounded: the range stays one point wide
        }
    }
    if (v.soort == soortMultiple)
        vulopties(v);
    v.samenvattinggeldig = 1;
}

// Only marks the summaries stale; the work waits for the next bijwerkenvariabele of a variable.
void tsetup::wisstatistiek()
{
    for (tvariabele& v : *variabelen_)
        v.samenvattinggeldig = 0;
}

// When the value is missing, x still receives the missing code, so x counts only if the result is
// true.
bool tsetup::geefgetal(const tvariabele& v, const tpersoon& p, long double& x) const
{
    switch (v.soort) {
    case soortNumber: x = p.reeel(v); return x != ontbrekendreeel;
    case soortInteger:
    case soortLabel: {
        const std::int32_t i = p.geheel(v);
        x = i;
        return i != ontbrekendint;
    }
    default: return false;
    }
}

void tsetup::vulvariabelen(tnaamlijst& lijst, bool metminimum, std::int32_t masker, std::int32_t minimum)
{
    lijst.Clear();
    for (tvariabele& v : *variabelen_) {
        if ((v.soort & masker) <= 0)
            continue;
        if (metminimum) {
            // The valid count may be stale, so the summary is refreshed before the comparison.
            bijwerkenvariabele(v);
            if (v.aantalgeldig < minimum)
                continue;
        }
        lijst.AddObject(v.naam, &v);
    }
}

void tsetup::maakgroepen()
{
    maakgroependeel(*this, indeling1.get(), statistiek1, statistiekgeldig1, &tpersoon::klasse1);
    telgroepen();
}

void tsetup::maakgroepen2()
{
    maakgroependeel(*this, indeling2.get(), statistiek2, statistiekgeldig2, &tpersoon::klasse2);
    telgroepen();
}

// Readers of the crossed groups take these counts and the cases' groups instead of the
// divisions, so whatever changes a division's classes ends here.
void tsetup::telgroepen()
{
    const bool eerste = gesplitst && indeling1;
    // An absent division counts as one class, which leaves the product of the two counts
    // unchanged.
    klassen1 = eerste ? static_cast<std::int32_t>(indeling1->titels.size()) : 1;
    klassen2 = indeling2 ? static_cast<std::int32_t>(indeling2->titels.size()) : 1;
    for (tpersoon& p : *personen_) {
        // With 2 by 3 classes, klasse1 1 and klasse2 2 give group 1 * 3 + 2 = 5, the last of 0 to
        // 5. A case without a class in a division that counts has no group.
        const std::int32_t k1 = eerste ? p.klasse1 : 0;
        if (!indeling2)
            p.groep = k1;
        else if (k1 != geen && p.klasse2 != geen)
            p.groep = k1 * klassen2 + p.klasse2;
        else
            p.groep = geen;
    }
    groepen = klassen1 * klassen2;
}

void tsetup::vernieuwsplitsing()
{
    // maakgroependeel returns at once while its flag is set, so both are cleared first.
    statistiekgeldig1 = 0;
    statistiekgeldig2 = 0;
    if (gesplitst && indeling1)
        maakgroependeel(*this, indeling1.get(), statistiek1, statistiekgeldig1, &tpersoon::klasse1);
    else
        for (tpersoon& p : *personen_)
            p.klasse1 = 0;
    if (indeling2)
        maakgroependeel(*this, indeling2.get(), statistiek2, statistiekgeldig2, &tpersoon::klasse2);
    else
        for (tpersoon& p : *personen_)
            p.klasse2 = 0;
    telgroepen();
}

void tsetup::splitsnaam(int i, QString& tekst) const
{
    tekst.clear();
    if (!gesplitst || !indeling1)
        return;
    if (indeling2) {
        const qsizetype k1 = indeling1->titels.size();
        if (k1 == 0 || i < 1)
            return;
        // i counts from 1 and the first division runs fastest: with two titles there, i = 3 gives
        // 2 % 2 = 0 and 2 / 2 = 1, its first title joined to the second title of the other.
        tekst = naam(indeling1.get(), (i - 1) % k1, '_', indeling2.get(), (i - 1) / k1);
    } else if (heefttitel(indeling1.get(), i - 1)) {
        tekst = indeling1->titels[i - 1];
    }
}

void ttelgeg::celnaam(const tsetup& set, int i, QString& tekst)
{
    tekst.clear();
    const tindeling* d1 = set.indeling1.get();
    if (set.indeling2) {
        const qsizetype k2 = set.indeling2->titels.size();
        if (k2 == 0 || i < 0)
            return;
        // i counts from 0 and the second division runs fastest, as in telgroepen: with three
        // titles there, i = 5 gives 5 / 3 = 1 and 5 % 3 = 2.
        tekst = naam(d1, i / k2, ' ', set.indeling2.get(), i % k2);
    } else if (heefttitel(d1, i)) {
        tekst = d1->titels[i];
    }
}

} // namespace pm
