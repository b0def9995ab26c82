/*
 * Reads two variables of the selected persons into points in time order, fits a moving average and
 * two seasonal patterns, and turns these into table cells, text, axes, lines and a legend.
 * bereidvoor drives the first half: lees, tijdencontroleren, calculate and then tijdstaat, which
 * decides what the view shows. For a drawing, tijdassen sets the scales and tijdindeling the pixel
 * edges before tijdlijnen and tijdlegenda use them. All of them share the ttijdreeks object, whose
 * teweinig and modelmogelijk tell which results may be used.
 */
#include "descriptive/tijdreeks.h"

#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/numbers.h"
#include "core/persoon.h"
#include "core/scales.h"
#include "core/setup.h"
#include "core/tekstmaat.h"
#include "core/variabele.h"
#include "descriptive/pixels.h"

namespace pm {

ttijdreeks::ttijdreeks()
{
    xas.horizontaal = 1;
    yas.horizontaal = 0;
    // Holds until zetschaal puts in the count that fits the data.
    xas.aantalintervallen = 5;
    yas.aantalintervallen = 5;
}

void ttijdreeks::lees(const tsetup& set)
{
    punten.clear();
    // An inverted start range, so that the first point replaces both ends; this relies on
    // ongedefinieerd being larger than the data. Without points the range stays inverted.
    ymin = ongedefinieerd;
    ymax = -ongedefinieerd;
    if (!tijdvariabele || !vertvariabele)
        return;
    for (const tpersoon& p : set.personen()) {
        if (!p.geselecteerd)
            continue;
        tpunt3 punt;
        // A person who lacks either value is left out as a whole, and the extremes are updated
        // only after both reads succeed.
        if (!set.geefgetal(*tijdvariabele, p, punt.tijd))
            continue;
        if (!set.geefgetal(*vertvariabele, p, punt.waarde))
            continue;
        ymin = std::min(ymin, punt.waarde);
        ymax = std::max(ymax, punt.waarde);
        punten.push_back(punt);
    }
    // Everything after this works by position: the time check compares neighbours and the season
    // of a point follows from its index.
    sorteerop(punten, [](const tpunt3& p) { return p.tijd; });
}

// Needs the points sorted by time. Returns whether all steps equal the first one; gelijk reports
// that two times coincide. Fewer than two points count as equally spaced.
bool ttijdreeks::tijdencontroleren(bool& gelijk)
{
    gelijk = false;
    bool resultaat = true;
    const std::size_t n = punten.size();
    if (n == 0)
        return true;
    eerstetijd = punten.front().tijd;
    laatstetijd = punten.back().tijd;
    if (n < 2)
        return true;
    const long double d = punten[1].tijd - punten[0].tijd;
    // From the first pair on: two equal first times are equal times too.
    for (std::size_t i = 1; i < n; ++i) {
        const long double vorige = punten[i - 1].tijd;
        const long double t = punten[i].tijd;
        // After sorting, equal times are neighbours, so comparing adjacent pairs finds them. They
        // rule out a model altogether, hence the immediate return.
        if (std::fabs(t - vorige) < 1e-11L) {
            gelijk = true;
            return false;
        }
        // Each step is compared with the first: for times 1, 2, 3, 5 the step is 1 and the last
        // pair fails by 1. The loop goes on after a failure, because equal times may still follow.
        if (std::fabs(vorige + d - t) > 1e-5L)
            resultaat = false;
    }
    return resultaat;
}

// Works in stages: centred averages, additive pattern, multiplicative pattern, and last the
// trailing averages that are shown. Point i belongs to season i mod p. The earlier results are
// cleared first, so an early return leaves nothing of a previous period behind.
void ttijdreeks::calculate(std::int32_t p)
{
    teweinig = false;
    seizoenaantal.clear();
    additief.clear();
    multiplicatief.clear();
    for (tpunt3& punt : punten)
        punt.gemiddelde = ongedefinieerd;
    periode = p;
    halveperiode = p / 2;
    const std::int64_t n = static_cast<std::int64_t>(punten.size());
    // Decided before anything of the period's length is made: a typed period may be huge.
    if (p < 1 || n <= p) {
        // The patterns stay empty here, so their size differs from the period and additiefwaarde
        // and multiplicatiefwaarde return false.
        teweinig = true;
        return;
    }
    const std::int64_t h = halveperiode;
    auto y = [&](std::int64_t i) { return punten[static_cast<std::size_t>(i)].waarde; };
    auto m = [&](std::int64_t i) -> long double& { return punten[static_cast<std::size_t>(i)].gemiddelde; };
    seizoenaantal.assign(static_cast<std::size_t>(p), 0);
    additief.assign(static_cast<std::size_t>(p), 0);
    multiplicatief.assign(static_cast<std::size_t>(p), 0);

    // Centred moving average.
    if (h <= n - 1 - h) {
        long double s1 = 0;
        for (std::int64_t k = 0; k < p; ++k)
            s1 += y(k);
        // An odd period has a middle point: with p = 3 the average at i covers i - 1 to i + 1.
        if (p % 2 == 1) {
            for (std::int64_t i = h; i <= n - 1 - h; ++i) {
                // Out first, then in: with period 1 each average is then its value exactly.
                if (i > h) {
                    s1 -= y(i - h - 1);
                    s1 += y(i + h);
                }
                m(i) = s1 / p;
            }
        } else {
            for (std::int64_t i = h; i <= n - 1 - h; ++i) {
                // An even period has no middle point, so two windows one step apart are averaged.
                // With p = 4 and i = 2, s1 holds y0 to y3 and s2 holds y1 to y4; their sum is
                // divided by 8, which gives y0 and y4 half the weight of the others.
                const long double s2 = s1 - y(i - h) + y(i + h);
                m(i) = (s1 + s2) / (2.0L * p);
                s1 = s2;
            }
        }
    }

    // Additive pattern, centred to sum 0.
    for (std::int64_t i = h; i <= n - 1 - h; ++i) {
        const std::size_t s = static_cast<std::size_t>(i % p);
        additief[s] += y(i) - m(i);
        ++seizoenaantal[s];
    }
    long double som = 0;
    for (std::size_t s = 0; s < additief.size(); ++s) {
        // A season without contributions has no mean. With p = 4 and 5 points only i = 2 takes
        // part, so seasons 0, 1 and 3 are empty and the data are too few.
        if (seizoenaantal[s] > 0)
            additief[s] /= seizoenaantal[s];
        else
            teweinig = true;
        som += additief[s];
    }
    // Subtracting the mean of the pattern keeps the differences between seasons: 3, 1, -1, 1 has
    // mean 1 and becomes 2, 0, -2, 0.
    for (long double& a : additief)
        a -= som / p;

    // Multiplicative pattern: a moving average of exactly 0 adds nothing, but counts.
    for (std::int64_t i = h; i <= n - 1 - h; ++i)
        if (m(i) != 0)
            multiplicatief[static_cast<std::size_t>(i % p)] += y(i) / m(i);
    for (std::size_t s = 0; s < multiplicatief.size(); ++s) {
        if (seizoenaantal[s] > 0)
            multiplicatief[s] /= seizoenaantal[s];
        else
            teweinig = true;
    }
    // The points still hold centred averages at this return, so tijdcel and tijdlijnen test
    // teweinig before they use gemiddelde.
    if (teweinig)
        return;

    long double factoren = 0;
    for (long double f : multiplicatief)
        factoren += f;
    // Scales the factors to sum p, so that they average 1: with p = 2, factors 0.6 and 1.0 become
    // 0.75 and 1.25. A sum that is not positive leaves them unscaled.
    if (factoren > 0)
        for (long double& f : multiplicatief)
            f = f / factoren * p;

    // Trailing averages replace the centred ones for the plot and the table.
    for (tpunt3& punt : punten)
        punt.gemiddelde = ongedefinieerd;
    // A running sum over the last p values. With p = 3 the first average is at index 2, over
    // points 0 to 2; the points before it stay undefined.
    long double r = 0;
    for (std::int64_t i = 0; i < n; ++i) {
        if (i >= p)
            r -= y(i - p);
        r += y(i);
        if (i >= p - 1)
            m(i) = r / p;
    }
}

// Gives the value with its seasonal effect subtracted. The size test fails when no pattern of the
// current period's length exists; y is then left untouched.
bool ttijdreeks::additiefwaarde(std::size_t i, long double& y) const
{
    if (periode < 1 || additief.size() != static_cast<std::size_t>(periode) || i >= punten.size())
        return false;
    y = punten[i].waarde - additief[i % static_cast<std::size_t>(periode)];
    return true;
}

bool ttijdreeks::multiplicatiefwaarde(std::size_t i, long double& y) const
{
    if (periode < 1 || multiplicatief.size() != static_cast<std::size_t>(periode) || i >= punten.size())
        return false;
    const long double f = multiplicatief[i % static_cast<std::size_t>(periode)];
    // A season whose factor is 0 has no adjusted value, and the division is avoided.
    if (f == 0)
        return false;
    y = punten[i].waarde / f;
    return true;
}

ttijdstaatuit ttijdreeks::bereidvoor(const tsetup* set, bool periodegeldig, std::int32_t p, const ttijdopties& gevinkt,
                                     const ttijdopties& aan)
{
    ttijdstaatinvoer in;
    in.tijdvariabele = tijdvariabele != nullptr;
    in.vertvariabele = vertvariabele != nullptr;
    in.periodegeldig = periodegeldig && p >= 1;
    in.periode = p;
    in.gevinkt = gevinkt;
    in.aan = aan;
    // Reset first, so that a call with incomplete input does not leave an earlier model marked as
    // usable.
    modelmogelijk = false;
    if (in.periodegeldig && in.tijdvariabele && in.vertvariabele && set) {
        lees(*set);
        bool gelijk = false;
        gelijkeafstanden = tijdencontroleren(gelijk);
        gelijketijden = gelijk;
        in.aantal = static_cast<std::int32_t>(punten.size());
        in.gelijketijden = gelijketijden;
        in.gelijkeafstanden = gelijkeafstanden;
        // Fewer than two points or equal times end in a state of their own in tijdstaat, before it
        // looks at teweinig, so no model is computed for them.
        if (in.aantal >= 2 && !gelijketijden) {
            calculate(p);
            in.teweinig = teweinig;
        }
    }
    const ttijdstaatuit uit = tijdstaat(in);
    modelmogelijk = uit.modelmogelijk;
    // A possible model implies that both variables are set, so they can be dereferenced here.
    if (uit.modelmogelijk) {
        decimalentijd = tijdvariabele->decimalen();
        decimalenwaarde = vertvariabele->decimalen();
        periode = p;
    }
    return uit;
}

// A pure decision: the first condition that holds sets the state, from incomplete input through
// too few points and equal times to the cases with a model. The order matters, since input with a
// missing variable also has a count below 2.
ttijdstaatuit tijdstaat(const ttijdstaatinvoer& in)
{
    ttijdstaatuit uit;
    uit.gevinkt = in.gevinkt;
    uit.aan = in.aan;
    if (!in.periodegeldig || !in.tijdvariabele || !in.vertvariabele) {
        uit.staat = ttijdstaat::onvolledig;
        return uit;
    }
    if (in.aantal < 2) {
        uit.staat = ttijdstaat::tekortpunten;
        uit.panel3 = true;
        return uit;
    }
    if (in.gelijketijden) {
        uit.staat = ttijdstaat::gelijketijden;
        uit.panel3 = true;
        uit.label3 = true;
        return uit;
    }
    uit.modelmogelijk = true;
    uit.tabs = true;
    uit.tabelrijen = in.aantal + 1;
    // One heading row plus one row per season; none when the period is not shorter than the
    // series.
    uit.seizoenrijen = in.periode < in.aantal ? in.periode + 1 : 0;
    uit.label8 = !in.gelijkeafstanden;
    // The seasonal patterns assume equal steps, so unequal ones clear both ticks whatever was
    // chosen.
    if (!in.gelijkeafstanden)
        uit.gevinkt.additief = uit.gevinkt.multiplicatief = false;
    if (in.teweinig) {
        uit.staat = ttijdstaat::teweinig;
        uit.panel3 = true;
        uit.gevinkt = {false, false, true};
        uit.aan = {false, false, false};
    } else {
        uit.staat = in.gelijkeafstanden ? ttijdstaat::modelleren : ttijdstaat::ongelijk;
        uit.aan = {in.gelijkeafstanden, in.gelijkeafstanden, true};
    }
    // Taken from the final ticks, so this must follow the branches above that change them.
    uit.grid2 = uit.gevinkt.additief;
    uit.grid3 = uit.gevinkt.multiplicatief;
    return uit;
}

// Fixes the column order in one place; maakoutputlist2 uses it for its heading line as well as its
// rows.
std::vector<ttijdkolom> tijdkolommen(const ttijdopties& o)
{
    std::vector<ttijdkolom> k{ttijdkolom::tijd, ttijdkolom::waarde};
    if (o.bewegend)
        k.push_back(ttijdkolom::gemiddelde);
    if (o.additief)
        k.push_back(ttijdkolom::additief);
    if (o.multiplicatief)
        k.push_back(ttijdkolom::multiplicatief);
    return k;
}

namespace {
QString kolomtitel(ttijdkolom k)
{
    switch (k) {
    case ttijdkolom::gemiddelde: return QStringLiteral("Moving average");
    case ttijdkolom::additief: return QStringLiteral("Additive");
    case ttijdkolom::multiplicatief: return QStringLiteral("Multiplicative");
    default: return QString();
    }
}
QString naamvan(const tvariabele* v)
{
    return v ? v->naam : QString();
}
} // namespace

QString tijdkoptekst(const ttijdreeks& m, ttijdkolom k)
{
    if (k == ttijdkolom::tijd)
        return naamvan(m.tijdvariabele);
    if (k == ttijdkolom::waarde)
        return naamvan(m.vertvariabele);
    QString t = kolomtitel(k);
    const qsizetype blank = t.indexOf(QChar(' '));
    // Breaks the title in front of its first blank, which only "Moving average" has.
    // maakoutputlist2 takes kolomtitel directly, because a break would split its heading line.
    if (blank >= 0)
        t.insert(blank, QChar('\n'));
    return t;
}

QString tijdcel(const ttijdreeks& m, ttijdkolom k, std::size_t positie)
{
    if (positie >= m.punten.size())
        return QString();
    const tpunt3& p = m.punten[positie];
    long double y = 0;
    switch (k) {
    case ttijdkolom::tijd: return geefgetal(m.decimalentijd, p.tijd);
    case ttijdkolom::waarde: return geefgetal(m.decimalenwaarde, p.waarde);
    case ttijdkolom::gemiddelde:
        // With too little data no trailing average was computed: the column stays empty.
        if (m.teweinig || static_cast<std::int64_t>(positie) < static_cast<std::int64_t>(m.periode) - 1 ||
            p.gemiddelde == ongedefinieerd)
            return QString();
        return geefgetal(-1, p.gemiddelde);
    case ttijdkolom::additief: return m.additiefwaarde(positie, y) ? geefgetal(-1, y) : QString();
    case ttijdkolom::multiplicatief: return m.multiplicatiefwaarde(positie, y) ? geefgetal(-1, y) : QString();
    }
    return QString();
}

QString seizoencel(const ttijdreeks& m, bool multi, int rij, int kolom)
{
    if (!m.modelmogelijk)
        return QString();
    if (rij == 0) {
        if (kolom == 0)
            return QStringLiteral("Period");
        return multi ? QStringLiteral("Multiplicative") : QStringLiteral("Additive");
    }
    // Row r shows season r from index r - 1, so season 1 is the one the first point belongs to.
    // Rows past the pattern are empty.
    const std::vector<long double>& w = multi ? m.multiplicatief : m.additief;
    if (rij < 1 || static_cast<std::size_t>(rij) > w.size())
        return QString();
    if (kolom == 0)
        return QString::number(rij);
    return multi ? geefgetal(4, w[static_cast<std::size_t>(rij - 1)])
                 : geefgetal(-1, w[static_cast<std::size_t>(rij - 1)]);
}

QStringList maakoutputlist0(const ttijdreeks& m, const ttijdopties& o)
{
    QStringList r{QStringLiteral("Time series analysis"), QString()};
    // A negative period is raised to 0 before the cast, which would otherwise make it a huge
    // count. The loops also stop at the pattern's own size, as calculate may have left it empty.
    const std::size_t p = static_cast<std::size_t>(std::max(m.periode, 0));
    if (o.additief) {
        r << QStringLiteral("The additive seasonal model") << QStringLiteral("season \t") + naamvan(m.vertvariabele);
        for (std::size_t s = 1; s <= std::min(p, m.additief.size()); ++s)
            r << QString::number(s) + QChar('\t') + geefgetal(-1, m.additief[s - 1]);
        r << QString();
    }
    if (o.multiplicatief) {
        r << QStringLiteral("The multiplicative seasonal model") << QString();
        for (std::size_t s = 1; s <= std::min(p, m.multiplicatief.size()); ++s)
            r << QString::number(s) + QChar('\t') + geefgetal(-1, m.multiplicatief[s - 1]);
        r << QString();
    }
    return r;
}

QStringList maakoutputlist2(const ttijdreeks& m, const ttijdopties& o)
{
    QStringList r = maakoutputlist0(m, o);
    r << QString();
    const std::vector<ttijdkolom> kolommen = tijdkolommen(o);
    // One header line with the Table page's columns, each over its own field.
    QStringList kop;
    for (ttijdkolom k : kolommen)
        kop << (k == ttijdkolom::tijd     ? naamvan(m.tijdvariabele)
                : k == ttijdkolom::waarde ? naamvan(m.vertvariabele)
                                          : kolomtitel(k));
    r << kop.join(QChar('\t'));
    for (std::size_t i = 0; i < m.punten.size(); ++i) {
        QStringList regel;
        // An empty cell still adds its field, so later columns stay under their headings.
        for (ttijdkolom k : kolommen)
            regel << tijdcel(m, k, i);
        r << regel.join(QChar('\t'));
    }
    return r;
}

void zetschaal(t_as& as, int decimalen, long double lo, long double hi)
{
    long double start = 0, tweede = 0;
    std::int32_t aantal = 1;
    schaalbereik(decimalen, lo, hi, start, tweede, aantal);
    as.minimum = start;
    // The end is rebuilt from the first two ticks and the interval count: start 10, second tick 15
    // and 4 intervals give 30.
    as.maximum = start + aantal * (tweede - start);
    as.aantalintervallen = aantal;
}

// Needs the extremes from lees, the first and last time from tijdencontroleren and the decimals
// that bereidvoor sets when a model is possible.
void tijdassen(ttijdreeks& m)
{
    zetschaal(m.xas, m.decimalentijd, m.eerstetijd, m.laatstetijd);
    zetschaal(m.yas, m.decimalenwaarde, m.ymin, m.ymax);
}

void tijdindeling(ttijdreeks& m, int breedte, int hoogte, const QFont& font, const ttekstmaat& maat)
{
    const int th = maat.hoogte(font);
    const int hh = th; // the height of "h" is the line height of the font
    // The left margin fits the value labels plus two line heights. The value axis is vertical, so
    // its left and right are the same pixel.
    m.yas.links = m.yas.labelbreedte(asfont(font), maat) + 2 * th;
    m.yas.rechts = m.yas.links;
    m.yas.boven = hh;
    m.yas.onder = hoogte - 3 * hh;
    m.xas.links = m.yas.links;
    // Leaves room for half the text of the last time plus 5 pixels, as a label centred at the end
    // of the axis would stick out that far.
    m.xas.rechts = breedte - maat.breedte(font, floattostr(m.laatstetijd)) / 2 - 5;
    m.xas.boven = m.xas.onder = hoogte - 3 * hh;
    m.tekenhoogte = th;
}

std::int32_t xpixel(const t_as& as, long double t)
{
    // From left 50 to right 250 for times 0 to 10, the scale is 20 pixels per unit and time 4
    // lands on 130. An axis with equal minimum and maximum makes deling throw.
    return naarpixel(as.links + (t - as.minimum) * deling(as.rechts - as.links, as.maximum - as.minimum));
}
std::int32_t ypixel(const t_as& as, long double v)
{
    // Pixels count downward, so the scale is negative: with bottom 300, top 20 and range 0 to 100,
    // value 25 lands on 300 - 70 = 230.
    return naarpixel(as.onder + (v - as.minimum) * deling(as.boven - as.onder, as.maximum - as.minimum));
}

// Returns the segments in drawing order, per step the values first and then the chosen curves, so
// a curve comes after the black line of its own step.
std::vector<ttijdlijn> tijdlijnen(const ttijdreeks& m, const ttijdopties& o)
{
    std::vector<ttijdlijn> uit;
    const auto& pt = m.punten;
    auto lijn = [&](const QColor& kleur, std::size_t i, long double a, long double b) {
        uit.push_back({kleur, QLine(xpixel(m.xas, pt[i - 1].tijd), ypixel(m.yas, a), xpixel(m.xas, pt[i].tijd),
                                    ypixel(m.yas, b))});
    };
    for (std::size_t i = 1; i < pt.size(); ++i) {
        lijn(Qt::black, i, pt[i - 1].waarde, pt[i].waarde);
        if (m.teweinig)
            continue;
        // The first average is at index periode - 1, so the first segment that has both ends is
        // the one ending at index periode.
        if (o.bewegend && static_cast<std::int64_t>(i) >= m.periode && pt[i - 1].gemiddelde != ongedefinieerd &&
            pt[i].gemiddelde != ongedefinieerd)
            lijn(tijdrood, i, pt[i - 1].gemiddelde, pt[i].gemiddelde);
        long double a = 0, b = 0;
        if (o.additief && m.additiefwaarde(i - 1, a) && m.additiefwaarde(i, b))
            lijn(tijdblauw, i, a, b);
        // A factor of 0 leaves that end undefined: the segment is not drawn.
        if (o.multiplicatief && m.multiplicatiefwaarde(i - 1, a) && m.multiplicatiefwaarde(i, b))
            lijn(tijdlimoen, i, a, b);
    }
    return uit;
}

std::vector<ttijdlegendapost> tijdlegenda(const ttijdreeks& m, const ttijdopties& o, const QFont& font,
                                          const ttekstmaat& maat)
{
    std::vector<ttijdlegendapost> uit;
    if (m.teweinig)
        return uit;
    const int lh = maat.hoogte(asfont(font));
    const int ly = m.yas.onder + 2 * lh;
    // The text starts half a line height above the sample line, which therefore runs through the
    // middle of a text of one line height.
    const int ty = m.yas.onder + (3 * lh) / 2;
    int x = 10;
    if (o.bewegend) {
        const QString t = QStringLiteral("Moving average");
        // This sample runs from pixel 10 to the value axis and its text starts at the axis; the
        // next entry follows 10 pixels after the text.
        uit.push_back({tijdrood, QLine(x, ly, m.xas.links, ly), QPoint(m.xas.links, ty), t});
        x = m.xas.links + maat.breedte(font, t) + 10;
    }
    if (o.additief) {
        const QString t = QStringLiteral("Additive");
        // With a line height of 16 the sample is 32 pixels long and the text starts 48 from x, a
        // gap of 16. Moving x on afterwards lets a missing entry leave no hole.
        const QLine l(x, ly, x + 2 * lh, ly);
        x += 3 * lh;
        uit.push_back({tijdblauw, l, QPoint(x, ty), t});
        x += maat.breedte(font, t) + 20;
    }
    if (o.multiplicatief) {
        const QString t = QStringLiteral("Multiplicative");
        const QLine l(x, ly, x + 2 * lh, ly);
        x += 3 * lh;
        uit.push_back({tijdlimoen, l, QPoint(x, ty), t});
    }
    return uit;
}

} // namespace pm
