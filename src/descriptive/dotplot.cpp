/*
 * Works out the geometry and the counts of a dot plot without painting anything. dotindeling
 * divides the picture into cells, dotpaneel places one panel in its cell, and bepaalpositie goes
 * back from a mouse point to a panel. dotplotx and stapeldots give the dots their places along and
 * above the axis. The sliders live in a list that owns them and point to each other as neighbours:
 * telschuif must have set their pixels before sorteerschuiven orders and links them, and the
 * interval counts and texts build on those links. A box plot, title lines and a legend complete
 * the picture.
 */
#include "descriptive/dotplot.h"

#include <QFont>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/errors.h"
#include "core/format.h"
#include "core/scales.h"
#include "core/tekstmaat.h"
#include "core/vars.h"
#include "descriptive/pixels.h"

namespace pm {

// Keeps the grid about square from 4 groups on (4 as 2 by 2, 9 as 3 by 3, 16 as 4 by 4), while 2
// or 3 groups are stacked so that their axes lie below each other.
std::int32_t dotkolommen(std::int32_t groepen)
{
    if (groepen == 2 || groepen == 3)
        return 1;
    if (groepen == 4)
        return 2;
    if (groepen >= 5 && groepen <= 9)
        return 3;
    if (groepen >= 10 && groepen <= 16)
        return 4;
    return 5;
}

tdotindeling dotindeling(bool pergroep, std::int32_t groepen, std::int32_t klassen2, bool tweede, std::int32_t H,
                         std::int32_t rand, std::int32_t rasterbreedte, std::int32_t lh, std::int32_t titelhoogte)
{
    tdotindeling d;
    d.pergroep = pergroep;
    d.groepen = groepen;
    // At least 1, because dotpaneel divides by it.
    d.klassen2 = std::max<std::int32_t>(klassen2, 1);
    d.tweede = tweede;
    d.lh = lh;
    d.titelhoogte = titelhoogte;
    if (!pergroep) {
        d.kolomaantal = 1;
        d.rijen = 1;
        d.rijhoogte = H - 2 * lh - titelhoogte;
        d.kolombreedte = rand - rasterbreedte - 10;
    } else {
        d.kolomaantal = dotkolommen(groepen);
        // Division rounded up: 7 groups in 3 columns take (7 + 2) / 3 = 3 rows, the last one
        // partly empty.
        d.rijen = groepen > 0 ? (groepen + d.kolomaantal - 1) / d.kolomaantal : 0;
        d.rijhoogte = d.rijen > 0 ? (H - 3 * lh - titelhoogte) / d.rijen : 0;
        d.kolombreedte = (rand - rasterbreedte) / d.kolomaantal;
    }
    d.rechtergrens = d.kolombreedte - 20;
    // Guards the other functions: dotpaneel and bepaalpositie stop on a layout that fails this, so
    // their divisions by row height and column width never meet a zero.
    d.bruikbaar = d.rijen > 0 && d.rijhoogte > 0 && d.kolombreedte > 0 && d.rechtergrens - d.linkermarge >= 1;
    return d;
}

std::optional<tdotpaneel> dotpaneel(const tdotindeling& d, std::int32_t g)
{
    if (!d.bruikbaar)
        return std::nullopt;
    tdotpaneel p;
    if (!d.pergroep) {
        p.links = d.linkermarge;
        p.rechts = d.rechtergrens;
        p.asy = d.rijhoogte - 5 * d.lh + d.titelhoogte;
        p.boven = std::max(30, d.kophoogte + 2);
        return p;
    }
    if (g < 0 || g >= d.groepen)
        return std::nullopt;
    // Groups fill the grid row by row. In 3 columns group 7 stands in row 2, column 1, both
    // counted from 0; with klassen2 = 2 it is class 3 of the first variable and class 1 of the
    // second, the reverse of dotgroep.
    const std::int32_t rij = g / d.kolomaantal;
    const std::int32_t kolom = g % d.kolomaantal;
    p.groep = g;
    p.rij = rij;
    p.klasse1 = d.tweede ? g / d.klassen2 : g;
    p.klasse2 = d.tweede ? g % d.klassen2 : 0;
    p.links = d.linkermarge + d.kolombreedte * kolom;
    p.rechts = d.rechtergrens + d.kolombreedte * kolom;
    p.asy = (rij + 1) * d.rijhoogte + d.titelhoogte - 3 * d.lh;
    // The top never rises into the heading, however small the row height is.
    p.boven = std::max(d.rijhoogte * rij + 20, d.kophoogte + 2);
    return p;
}

std::vector<tdotpaneel> dotpanelen(const tdotindeling& d)
{
    std::vector<tdotpaneel> uit;
    if (!d.pergroep) {
        // The single panel belongs to no group, so the -1 is not looked at there.
        if (auto p = dotpaneel(d, -1))
            uit.push_back(*p);
        return uit;
    }
    for (std::int32_t g = 0; g < d.groepen; ++g)
        if (auto p = dotpaneel(d, g))
            uit.push_back(*p);
    return uit;
}

std::optional<tdotpaneel> bepaalpositie(const tdotindeling& d, std::int32_t X, std::int32_t Y)
{
    if (!d.bruikbaar)
        return std::nullopt;
    if (!d.pergroep)
        return dotpaneel(d, -1);
    // Integer division cuts towards zero, so a point less than one row above the first row still
    // counts as row 0, and likewise for columns at the left. Only a full row or column further
    // does the result turn negative and get refused.
    const std::int32_t rij = (Y - d.titelhoogte - 3 * d.lh) / d.rijhoogte;
    const std::int32_t kolom = (X - d.linkermarge) / d.kolombreedte;
    if (rij < 0 || kolom < 0 || kolom >= d.kolomaantal)
        return std::nullopt;
    // Computed in 64 bits, since a far-off Y can give a large row number. The test that follows
    // refuses the empty cells at the end of the last row.
    const std::int64_t g = std::int64_t{rij} * d.kolomaantal + kolom;
    if (g >= d.groepen)
        return std::nullopt;
    return dotpaneel(d, static_cast<std::int32_t>(g));
}

void dotasbereik(t_as& as, std::int16_t soort, int decimalen, long double minimum, long double maximum)
{
    // Without a usable range, which includes a NaN or a minimum above the maximum, the axis falls
    // back to 0 to 1.
    if (minimum == ongedefinieerd || maximum == ongedefinieerd || !(minimum <= maximum)) {
        minimum = 0;
        maximum = 1;
    }
    as.horizontaal = 1;
    as.aantalintervallen = 5;
    long double lo = 0, tweede = 0;
    std::int32_t aantal = 1;
    schaalbereik(decimalen, minimum, maximum, lo, tweede, aantal);
    const long double stap = tweede - lo;
    if ((soort == soortInteger || soort == soortLabel || soort == soortMultiple) && stap <= 1.0L) {
        // Whole-number values get half a unit of space on both sides, so dots on the outer values
        // don't stand on the ends of the axis. With lo 1 and maximum 4 the axis runs from 0.5 to
        // 4.5 with ticks from 1 in steps of 1.
        as.minimum = lo - 0.5L;
        as.maximum = maximum + 0.5L;
        as.stap = 1;
        as.eerstestreep = lo;
        as.gelijkeintervallen = 0;
    } else {
        as.minimum = lo;
        // The end follows from the scale, not from the data: lo 0, step 20 and 5 intervals give
        // 100.
        as.maximum = lo + aantal * stap;
        // Ticks on the round values of the scale.
        as.aantalintervallen = std::max<std::int32_t>(aantal, 1);
        as.eerstestreep = lo;
        as.stap = stap;
        as.gelijkeintervallen = 1;
    }
}

std::int32_t dotplotx(long double waarde, long double asmin, long double asmax, std::int32_t breedte)
{
    // The result counts from the left end of the axis, not of the picture: 25 on an axis from 0 to
    // 100 that is 400 pixels wide gives 100.
    return naarpixel(deling(waarde - asmin, asmax - asmin) * breedte);
}

std::int32_t dotgroep(std::int32_t klasse1, std::int32_t klasse2, bool tweede, std::int32_t klassen2)
{
    if (klasse1 == ongedefinieerdint || (tweede && klasse2 == ongedefinieerdint))
        return ongedefinieerdint;
    if (!tweede)
        return klasse1;
    // The product is made in 64 bits, and a group number that doesn't fit in 32 counts as
    // undefined.
    const std::int64_t g = std::int64_t{klassen2} * klasse1 + klasse2;
    if (g < std::numeric_limits<std::int32_t>::min() || g > std::numeric_limits<std::int32_t>::max())
        return ongedefinieerdint;
    return static_cast<std::int32_t>(g);
}

// Stacks circles of radius straal so that they rest against each other; ploth is the height of a
// centre above the axis, and the result is the highest one. The outcome depends on the order of
// dots, because earlier ones choose their place first. Dots in different panels don't hinder each
// other.
std::int32_t stapeldots(std::vector<tdotitem>& dots, std::int32_t straal, bool pergroep, bool tweede)
{
    const std::int64_t r = straal;
    const auto zelfde = [&](const tdotitem& a, const tdotitem& b) {
        return !pergroep || (a.klasse1 == b.klasse1 && (!tweede || a.klasse2 == b.klasse2));
    };
    const auto afstand = [](const tdotitem& a, const tdotitem& b) {
        return std::int64_t{a.plotx} - std::int64_t{b.plotx};
    };
    std::int64_t maxhoogte = r;
    // Clears an earlier stacking, so the same dots can be stacked again with another radius.
    for (tdotitem& d : dots)
        d.geplaatst = 0;
    // The base row.
    for (std::size_t i = 0; i < dots.size(); ++i) {
        bool vrij = true;
        for (std::size_t j = 0; j < i && vrij; ++j)
            if (dots[j].geplaatst && zelfde(dots[i], dots[j]) && std::llabs(afstand(dots[i], dots[j])) < 2 * r)
                vrij = false;
        if (vrij) {
            dots[i].ploth = straal;
            dots[i].geplaatst = 1;
        }
    }
    // Rows above it, lower places first.
    std::int64_t limiet = r;
    // Each round lifts the ceiling by one radius, and a dot that would end above it waits. Low
    // places are therefore filled before high ones, and a dot placed in this round already counts
    // for those after it. With radius 0 nothing overlaps, so all dots are in the base row and one
    // round is enough.
    bool compleet = true;
    do {
        limiet += r;
        compleet = true;
        for (tdotitem& d : dots) {
            if (d.geplaatst)
                continue;
            std::int64_t h = r;
            bool past = true;
            for (const tdotitem& c : dots) {
                if (!c.geplaatst || !zelfde(d, c))
                    continue;
                const std::int64_t dx = afstand(d, c);
                if (std::llabs(dx) < 2 * r && h - r < c.ploth) {
                    // Where two circles of radius r touch; 4 r r overflows 32 bits above r = 23170.
                    const long double radicand = 4.0L * static_cast<long double>(r) * static_cast<long double>(r) -
                                                 static_cast<long double>(dx) * static_cast<long double>(dx);
                    // Lifts the dot until it touches circle c. With r = 5 and dx = 6 the centres
                    // differ 8 in height, so above a base dot at 5 this gives 13: past the ceiling
                    // of 10 in the first round, placed in the second at 15.
                    h = c.ploth + roundHalfEven(std::sqrt(radicand));
                    if (h > limiet) {
                        past = false;
                        break;
                    }
                }
            }
            if (!past) {
                compleet = false;
                continue;
            }
            if (h > std::numeric_limits<std::int32_t>::max())
                throw RangeError();
            d.ploth = static_cast<std::int32_t>(h);
            d.geplaatst = 1;
            maxhoogte = std::max(maxhoogte, h);
        }
    } while (!compleet);
    return static_cast<std::int32_t>(maxhoogte);
}

long double dotschaal(std::int32_t rijhoogte, std::int32_t lh, std::int32_t maxhoogte)
{
    // A stack higher than the row minus five text lines is pressed together. With row height 400,
    // lh 20 and a stack of 600, the room is 300 and the factor 0.5.
    const std::int64_t ruimte = std::int64_t{rijhoogte} - 5 * std::int64_t{lh};
    if (ruimte < maxhoogte && maxhoogte > 0)
        return static_cast<long double>(ruimte) / maxhoogte;
    return 1;
}

void schoneschuiven(t_schuiven& lijst, bool pergroep, std::int32_t klassen1, std::int32_t klassen2, bool tweede)
{
    // Destroys the old sliders, so pointers to them kept elsewhere are invalid from here on.
    lijst.clear();
    const std::int32_t K = tweede ? klassen2 : 1;
    const std::int32_t G = klassen1 * K;
    const auto nieuw = [&](std::int32_t c1, std::int32_t c2, std::int32_t sleutel) {
        auto s = std::make_unique<t_schuif>();
        s->positie = 0.5L;
        s->klasse1 = c1;
        s->klasse2 = c2;
        s->groepsleutel = sleutel;
        s->aantaltotaal = 0;
        // The new slider has a position but no pixel or counts yet; telschuif has to run before it
        // is sorted or drawn.
        s->opnieuwtellen = 1;
        lijst.push_back(std::move(s));
    };
    if (pergroep) {
        for (std::int32_t c1 = 0; c1 < klassen1; ++c1)
            for (std::int32_t c2 = 0; c2 < K; ++c2)
                nieuw(c1, c2, G * c1 + c2);
    } else {
        nieuw(-1, -1, -1);
    }
}

void telschuif(t_schuif& s, long double asmin, long double asmax, std::int32_t links, std::int32_t rechts,
               const std::vector<long double>& waarden)
{
    s.schuifwaarde = asmin + s.positie * (asmax - asmin);
    s.pixel = naarpixel(links + deling(s.schuifwaarde - asmin, asmax - asmin) * (rechts - links));
    // The position is taken back from the rounded pixel, so it matches what is drawn: between 100
    // and 200, position 0.503 gives pixel 150 and becomes 0.5. The slider's value still comes from
    // the position before rounding.
    s.positie = deling(static_cast<long double>(s.pixel) - links, static_cast<long double>(rechts) - links);
    s.aantaltotaal = 0;
    s.aantalonder = 0;
    for (long double w : waarden) {
        if (w == ongedefinieerd)
            continue;
        ++s.aantaltotaal;
        // Strictly below: a value equal to that of the slider counts to its right.
        if (w < s.schuifwaarde)
            ++s.aantalonder;
    }
    s.opnieuwtellen = 0;
}

namespace {

bool kleiner(const t_schuif& a, const t_schuif& b, bool opsleutel)
{
    if (opsleutel && a.groepsleutel != b.groepsleutel)
        return a.groepsleutel < b.groepsleutel;
    return a.pixel < b.pixel;
}

// Needs at least one element, as the middle one is read before anything is tested. Swapping
// exchanges owning pointers only, so each slider keeps its address and pointers to it stay valid.
void quicksort(t_schuiven& a, std::int64_t lo, std::int64_t hi, bool opsleutel)
{
    std::int64_t i = lo, j = hi;
    const t_schuif spil = *a[static_cast<std::size_t>((lo + hi) / 2)];
    do {
        while (kleiner(*a[static_cast<std::size_t>(i)], spil, opsleutel))
            ++i;
        while (kleiner(spil, *a[static_cast<std::size_t>(j)], opsleutel))
            --j;
        if (i <= j) {
            std::swap(a[static_cast<std::size_t>(i)], a[static_cast<std::size_t>(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (lo < j)
        quicksort(a, lo, j, opsleutel);
    if (i < hi)
        quicksort(a, i, hi, opsleutel);
}

} // namespace

void sorteerschuiven(t_schuiven& lijst, bool pergroep, bool gesplitst, std::int32_t groepen)
{
    for (auto& s : lijst) {
        if (!pergroep) {
            s->groepsleutel = 0;
        } else {
            // Puts the sliders of one panel next to each other, which linkschuiven needs because
            // it only looks at adjacent elements. The clamp keeps an oversized key within 32 bits.
            const std::int64_t k = std::int64_t{groepen} * s->klasse1 + s->klasse2;
            s->groepsleutel = static_cast<std::int32_t>(std::clamp<std::int64_t>(
                k, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
        }
    }
    if (lijst.size() > 1)
        quicksort(lijst, 0, static_cast<std::int64_t>(lijst.size()) - 1, gesplitst);
    // The old links describe the order before sorting, so they are laid again each time.
    linkschuiven(lijst, pergroep);
}

void linkschuiven(t_schuiven& lijst, bool pergroep)
{
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        t_schuif& s = *lijst[i];
        s.linkerbuur = i > 0 ? lijst[i - 1].get() : nullptr;
        s.rechterbuur = i + 1 < lijst.size() ? lijst[i + 1].get() : nullptr;
        if (pergroep) {
            if (s.linkerbuur && s.linkerbuur->groepsleutel != s.groepsleutel)
                s.linkerbuur = nullptr;
            if (s.rechterbuur && s.rechterbuur->groepsleutel != s.groepsleutel)
                s.rechterbuur = nullptr;
        }
    }
}

std::int32_t linkerinterval(const t_schuif& s)
{
    // aantalonder counts from the low end, so the left neighbour's count is taken off. Sliders
    // with 4 and 9 of 12 values below them have 4 and 5 in their left intervals, and 3 remain to
    // the right of the last.
    return s.linkerbuur ? s.aantalonder - s.linkerbuur->aantalonder : s.aantalonder;
}

std::int32_t rechterinterval(const t_schuif& s)
{
    // Runs to the end of the axis whatever stands to the right, so it describes an interval only
    // for the last slider of a panel.
    return s.aantaltotaal - s.aantalonder;
}

QString schuiffiguur(std::int32_t aantal, std::int32_t totaal, bool percentages)
{
    if (!percentages)
        return QString::number(aantal);
    if (totaal == 0)
        return QString();
    return format(QStringLiteral("%.2f"), {static_cast<long double>(aantal) / totaal * 100}) + QStringLiteral(" %");
}

bool hoortbijpaneel(const t_schuif& s, const tdotpaneel& p, bool pergroep)
{
    return !pergroep || (s.klasse1 == p.klasse1 && s.klasse2 == p.klasse2);
}

QStringList dottitelregels(const QString& titel, const QFont& font, const ttekstmaat& maat, std::int32_t breedte)
{
    QStringList regels;
    if (titel.isEmpty())
        return regels;
    QString regel;
    for (const QString& woord : titel.split(QChar(' '), Qt::SkipEmptyParts)) {
        const QString langer = regel.isEmpty() ? woord : regel + QChar(' ') + woord;
        // A line is closed only when it already holds a word, so a single word wider than the
        // space gets its own line unbroken.
        if (!regel.isEmpty() && maat.breedte(font, langer) > breedte) {
            regels << regel;
            regel = woord;
        } else {
            regel = langer;
        }
    }
    // A title of blanks alone still gives one empty line, whereas an empty title gives none.
    if (!regel.isEmpty() || regels.isEmpty())
        regels << regel;
    return regels;
}

std::vector<tlegendaitem> dotlegenda(const QStringList& namen, std::int32_t x0, std::int32_t y0, std::int32_t lh,
                                     std::int32_t grens, const QFont& font, const ttekstmaat& maat)
{
    std::vector<tlegendaitem> uit;
    std::int32_t x = x0, y = y0;
    for (const QString& naam : namen) {
        const std::int32_t w = lh + 5 + maat.breedte(font, naam);
        // The test on x0 keeps a name that is too wide at the start of its line; without it the
        // line before would stay empty.
        if (x > x0 && x + w > grens) {
            x = x0;
            y += lh + 2;
        }
        uit.push_back({QPoint(x, y), naam});
        x += w + 25;
    }
    return uit;
}

std::int32_t legendahoogte(const std::vector<tlegendaitem>& items, std::int32_t lh)
{
    if (items.empty())
        return 0;
    // Counts from the first to the last line and adds one line: three lines with lh 16 lie 18
    // apart and take 36 + 18 = 54 pixels.
    return items.back().plek.y() - items.front().plek.y() + lh + 2;
}

std::int32_t dotmaxstraal(const tdotindeling& d)
{
    // Takes the same room as dotschaal, so eight dots of this radius stacked straight up just fit:
    // (400 - 100) / 16 gives 18.
    return std::max(1, (d.rijhoogte - 5 * d.lh) / 16);
}

// Expects the sliders of one panel, counted, linked and ordered from left to right. Each one
// writes the figure of the interval at its left; one without a right neighbour also writes the
// figure at its right.
std::vector<tschuiftekst> schuifteksten(const std::vector<const t_schuif*>& schuiven, const tdotpaneel& p,
                                        std::int32_t lh, std::int32_t extra, bool percentages, const QFont& font,
                                        const ttekstmaat& maat)
{
    std::vector<tschuiftekst> uit;
    std::int32_t k = 1;
    std::int32_t e = -100;
    const std::int32_t y0 = p.boven + 15 + extra;
    for (const t_schuif* s : schuiven) {
        if (s->aantaltotaal <= 0)
            continue;
        QString t = schuiffiguur(linkerinterval(*s), s->aantaltotaal, percentages);
        std::int32_t w = maat.breedte(font, t);
        std::int32_t x = s->linkerbuur ? (s->linkerbuur->pixel + s->pixel - w) / 2 : (p.links + s->pixel - w) / 2 - w;
        k = x < e ? k + 1 : 1;
        // Its place stands one width left of the interval's centre: kept inside the panel.
        uit.push_back({QPoint(std::max(x + 4, p.links - dotlinkermarge), y0 + lh * k), t});
        e = x + w + 12;
        if (!s->rechterbuur) {
            t = schuiffiguur(rechterinterval(*s), s->aantaltotaal, percentages);
            w = maat.breedte(font, t);
            x = (p.rechts + s->pixel - w) / 2;
            k = x < e ? k + 1 : 1;
            uit.push_back({QPoint(x, y0 + lh * k), t});
        }
    }
    return uit;
}

t_schuif* vindschuif(const t_schuiven& lijst, const tdotpaneel& p, std::int32_t rijhoogte, bool pergroep,
                     std::int32_t X, std::int32_t Y)
{
    if (!(p.asy - rijhoogte < Y && Y < p.asy && p.links < X && X < p.rechts))
        return nullptr;
    for (const auto& s : lijst) {
        if (!hoortbijpaneel(*s, p, pergroep))
            continue;
        // One laid beyond an axis end stays out of reach.
        if (s->pixel < p.links || s->pixel > p.rechts)
            continue;
        // Within 4 pixels on either side; of two sliders close together, the first in the list is
        // taken.
        if (std::abs(s->pixel - X) < 5)
            return s.get();
    }
    return nullptr;
}

bool inlijst(const t_schuiven& lijst, const t_schuif* s)
{
    // Compares addresses without following s, so a null pointer or one to a slider that is gone
    // simply isn't found.
    return s && std::any_of(lijst.begin(), lijst.end(), [s](const auto& e) { return e.get() == s; });
}

void verwijderschuif(t_schuiven& lijst, t_schuif* s, std::initializer_list<t_schuif**> verwijzingen)
{
    if (!inlijst(lijst, s))
        return;
    // Links and the caller's pointers are cleared before the erase, since that destroys the
    // slider. The neighbours aren't joined to each other here; linkschuiven does that.
    for (auto& e : lijst) {
        if (e->linkerbuur == s)
            e->linkerbuur = nullptr;
        if (e->rechterbuur == s)
            e->rechterbuur = nullptr;
    }
    for (t_schuif** v : verwijzingen)
        if (v && *v == s)
            *v = nullptr;
    std::erase_if(lijst, [s](const auto& e) { return e.get() == s; });
}

tdotboxplot dotboxplot(const twaardenlijst& x, const tbesstat& r, const tdotpaneel& p, long double asmin,
                       long double asmax, std::int32_t lh, bool uitschieters, bool interval)
{
    tdotboxplot b;
    // x must be sorted over eerste to laatste. An empty or impossible range returns before leeg is
    // cleared.
    if (r.laatste < r.eerste || r.eerste < 0 || static_cast<std::size_t>(r.laatste) >= x.size())
        return b;
    b.leeg = false;
    const std::int32_t f = r.eerste, l = r.laatste;
    const auto w = [&x](std::int32_t i) { return x[static_cast<std::size_t>(i)].waarde; };
    const auto xpos = [&](long double v) {
        const double d = static_cast<double>(v);
        return naarpixel(p.links + deling((d - asmin) * (p.rechts - p.links), asmax - asmin));
    };
    const long double iqr = r.kwartiel3 - r.kwartiel1;
    std::int32_t laag = f, hoog = l;
    if (uitschieters) {
        // With quartiles 10 and 20 the fences are -5 and 35. The whiskers end at the outermost
        // values within them, and what lies beyond becomes crosses; without uitschieters they
        // reach the extremes and no crosses remain.
        const long double onder = r.kwartiel1 - 1.5L * iqr;
        const long double boven = r.kwartiel3 + 1.5L * iqr;
        while (laag < l && w(laag) < onder)
            ++laag;
        while (hoog > f && w(hoog) > boven)
            --hoog;
    }
    b.hoogte = 3 * lh;
    // The box is three text lines high and begins four above the axis, which leaves one line free
    // under it.
    b.boven = p.asy - 4 * lh;
    b.half = b.hoogte / 2;
    // Needs five values or more; with fewer, each value is drawn as a cross.
    if (l - f > 3) {
        b.metbox = true;
        b.q1 = xpos(r.kwartiel1);
        b.q3 = xpos(r.kwartiel3);
        b.mediaan = xpos(r.mediaan);
        b.laag = xpos(w(laag));
        b.hoog = xpos(w(hoog));
        for (std::int32_t i = f; i < laag; ++i)
            b.kruisen.push_back(xpos(w(i)));
        for (std::int32_t i = hoog + 1; i <= l; ++i)
            b.kruisen.push_back(xpos(w(i)));
        if (interval) {
            // Half the width of the interval around the median: an interquartile range of 8 over
            // 16 values gives 1.5 * 8 / 4 = 3.
            const long double d = 1.5L * iqr / std::sqrt(static_cast<long double>(l - f + 1));
            b.interval = true;
            b.intervalvan = xpos(r.mediaan - d);
            b.intervaltot = xpos(r.mediaan + d);
        }
    } else {
        for (std::int32_t i = f; i <= l; ++i)
            b.kruisen.push_back(xpos(w(i)));
    }
    return b;
}

} // namespace pm
