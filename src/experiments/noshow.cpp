/*
 * Simulates overbooked flights and compares them with a calculated expected loss. start clears the
 * totals and fixes the no-show chance; each volgendestap then adds one flight, from which the
 * result texts and table cells are derived on request. Separately, cost computes the expected loss
 * from a normal distribution, using P1 and phi. verliesvorm samples cost into a curve with axes,
 * and tekenverlies paints that layout.
 */
#include "experiments/noshow.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "core/numbers.h"
#include "core/scales.h"
#include "core/tekstmaat.h"
#include "core/vars.h"
#include "platform/random.h"

namespace pm {

namespace {

// Holds one divided by the root of 2 pi, about 0.3989, so phi multiplies by it.
const double wortel2pi = std::sqrt(1.0 / (2.0 * 3.14159265358979323846));

double phi(double z)
{
    return static_cast<double>(expo(-static_cast<long double>(z) * z / 2)) * wortel2pi;
}

// The flights shown: the last 198 when there are more.
int eerstegetoond(const tnoshow& m)
{
    // With 250 flights this gives 52, so row 1 shows flight 53 and row 198 shows flight 250. Up to
    // 198 flights it gives 0.
    return std::max(0, m.aantalvluchten() - (noshowmaxrijen - 1));
}

} // namespace

long double expo(long double y)
{
    return y < -40 ? 0.0L : std::exp(y);
}

double P1(double x)
{
    const double a = std::fabs(x);
    const double t = 1.0 / (1.0 + 0.2316419 * a);
    const double p = t * (0.31938153 + t * (-0.356563782 + t * (1.781477937 + t * (-1.821255978 + t * 1.330274429))));
    const double r = 1.0 - phi(a) * p;
    // The polynomial is evaluated for the absolute value; the symmetry of the normal curve gives
    // the negative side as 1 - r.
    return x >= 0 ? r : 1.0 - r;
}

long double cost(std::int32_t stoelen, long double extra, long double percentage, long double compensatie,
                 long double opbrengst)
{
    const double S = stoelen;
    const double N = S + static_cast<double>(extra);
    const double s = 1.0 - static_cast<double>(percentage) / 100.0;
    // Mean and spread of a binomial count of arrivals. For 100 seats, 25 extra tickets and 20%
    // no-shows, mu is 100 and sigma the root of 20, about 4.47.
    const double mu = N * s;
    const double sigma = std::sqrt(std::max(0.0, N * s * (1.0 - s)));
    // Without spread the number of arrivals is fixed at mu, and dividing by sigma below would
    // fail. With 0% no-shows and 5 extra tickets the loss is exactly 5 compensations.
    if (sigma < 0.001)
        return S > mu ? (S - mu) * opbrengst : (mu - S) * compensatie;
    const double z1 = (S - 0.5 - mu) / sigma;
    const double z0 = (S - mu) / sigma;
    // No more than N passengers can arrive, so the oversold part is integrated from S up to N and
    // not to infinity.
    const double z2 = (N - mu) / sigma;
    // Both lines are partial expectations of a normal variable: the average number of empty seats,
    // and the average number of passengers beyond the seats.
    const double leeg = (S - mu) * P1(z1) + sigma * phi(z1);
    const double over = (mu - S) * (P1(z2) - P1(z0)) + sigma * (phi(z0) - phi(z2));
    return opbrengst * leeg + compensatie * over;
}

void tnoshow::start()
{
    vluchten.clear();
    leegtotaal = 0;
    overboekttotaal = 0;
    // Fixed here for the whole run: a percentage changed later reaches the simulated flights at
    // the next start, while cost is given the current percentage.
    q = percentage / 100.0L;
}

void tnoshow::volgendestap(RandomGenerator& toeval)
{
    std::int32_t gekomen = 0;
    const std::int32_t houders = stoelen + extra;
    for (std::int32_t i = 0; i < houders; ++i)
        if (toeval.uniform() > q)
            ++gekomen;
    vluchten.push_back(gekomen);
    // A flight adds to one total at most; an exactly full one adds to neither.
    if (gekomen > stoelen)
        overboekttotaal += gekomen - stoelen;
    else if (gekomen < stoelen)
        leegtotaal += stoelen - gekomen;
}

QString tnoshow::resultaat(int i) const
{
    const std::int32_t n = aantalvluchten();
    if (n == 0)
        return {};
    const long double plaatsen = static_cast<long double>(n) * stoelen;
    switch (i) {
    case 0: return QString::number(leegtotaal);
    case 1: return QString::number(overboekttotaal);
    case 2:
        // Three empty chairs at 500 and one oversold passenger at 800 over two flights give 2300 /
        // 2 = "1150.00".
        return format(QStringLiteral("%.2f"), {(static_cast<long double>(leegtotaal) * opbrengst +
                                                static_cast<long double>(overboekttotaal) * compensatie) /
                                               n});
    case 3: return format(QStringLiteral("%.2f"), {leegtotaal * 100.0L / plaatsen});
    case 4: return format(QStringLiteral("%.2f"), {overboekttotaal * 100.0L / plaatsen});
    default: return {};
    }
}

QString tnoshow::resultaatkop() const
{
    if (vluchten.empty())
        return QStringLiteral("Result");
    return format(QStringLiteral("Result of %d simulations"), {aantalvluchten()});
}

int tnoshow::tabelrijen() const
{
    return std::min(aantalvluchten(), noshowmaxrijen - 1) + 1;
}

std::int32_t tnoshow::vluchtnummer(int rij) const
{
    return eerstegetoond(*this) + rij;
}

QString tnoshow::cel(int kolom, int rij) const
{
    if (rij < 1 || rij >= tabelrijen())
        return {};
    const std::int32_t nummer = vluchtnummer(rij);
    const std::int32_t P = vluchten[static_cast<std::size_t>(nummer - 1)];
    const std::int32_t S = stoelen;
    switch (kolom) {
    case 0: return QString::number(nummer);
    case 1: return QString::number(S + extra - P);
    case 2: return QString::number(P < S ? S - P : 0);
    case 3: return QString::number(P > S ? P - S : 0);
    case 4:
        // The difference is widened before multiplying, so the product is computed in 64 bits.
        // With 100 seats and 102 arrivals at 800 each, the loss is 1600.
        return QString::number(P >= S ? static_cast<std::int64_t>(P - S) * compensatie
                                      : static_cast<std::int64_t>(S - P) * opbrengst);
    default: return {};
    }
}

QString vluchtkop(int kolom, int regel)
{
    static const char* const koppen[5][2] = {{"exp.", ""},
                                             {"Number of", "no-shows"},
                                             {"Number of", "empty chairs"},
                                             {"Number of", "oversold"},
                                             {"Loss", "per flight"}};
    if (kolom < 0 || kolom > 4 || regel < 0 || regel > 1)
        return {};
    return QString::fromLatin1(koppen[kolom][regel]);
}

tverliesvorm verliesvorm(const tnoshow& m, int breedte, int hoogte, const QFont& font, const ttekstmaat& maat)
{
    tverliesvorm v;
    v.breedte = breedte;
    v.hoogte = hoogte;
    t_as& h = v.assen.horizontaal;
    t_as& vert = v.assen.verticaal;
    h.horizontaal = 1;
    const auto kosten = [&m](long double k) { return cost(m.stoelen, k, m.percentage, m.compensatie, m.opbrengst); };

    // The extra tickets at which the expected passengers equal the seats.
    const long double S = m.stoelen;
    // With 100 seats and 20% no-shows, 125 tickets fill the seats on average, so this is 25. The
    // percentage must stay below 100.
    const long double evenwicht = S * 100 / (100 - m.percentage) - S;
    long double start = 0, tweede = 0;
    std::int32_t stappen = 0;
    // The graph reaches to twice the break-even point, but at least 10 beyond it, so the range is
    // not empty when there are no no-shows.
    schaalbereik(0, 0, std::max(2 * evenwicht, evenwicht + 10), start, tweede, stappen);
    h.minimum = start;
    h.maximum = start + stappen * (tweede - start);
    h.aantalintervallen = stappen;
    h.gelijkeintervallen = 1;

    // The loss is taken at both ends of the horizontal range, so h.maximum has to be known first.
    schaalbereik(0, 0, std::max(kosten(0), kosten(h.maximum)), start, tweede, stappen);
    vert.minimum = start;
    vert.maximum = start + stappen * (tweede - start);
    vert.aantalintervallen = stappen;
    vert.gelijkeintervallen = 1;

    v.assen.zethoogte(maat);
    vert.links = vert.rechts = 2 * vert.labelbreedte(font, maat);
    vert.boven = 10;
    vert.onder = hoogte - 3 * vert.labelhoogte;
    h.links = vert.links;
    h.rechts = breedte - maat.breedte(font, QStringLiteral("10000"));
    h.boven = h.onder = vert.onder;

    v.titelfont = font;
    // Qt reports a point size of -1 for a font set in pixels; the title then falls back to 16
    // points.
    v.titelfont.setPointSizeF(font.pointSizeF() > 0 ? 2 * font.pointSizeF() : 16);
    const QString titel = QStringLiteral("Expected loss");
    v.titelplek = QPoint((h.links + h.rechts) / 2 - maat.breedte(v.titelfont, titel) / 2, vert.boven + 5);

    const long double links = h.links, rechts = h.rechts;
    // Negative, since pixels count downwards. With boven 10, onder 310 and a range of 0 to 3000 it
    // is -0.1 and basis is 310, so a loss of 1000 is drawn at 210.
    const long double schaal = (vert.boven - vert.onder) / (vert.maximum - vert.minimum);
    const long double basis = vert.onder - vert.minimum * schaal;
    v.kromme.reserve(101);
    v.kromme.emplace_back(h.links, lijnpixel(kosten(0) * schaal + basis));
    for (int i = 1; i <= 100; ++i) {
        const long double k = i * h.maximum / 100;
        v.kromme.emplace_back(lijnpixel(links + i * (rechts - links) / 100), lijnpixel(kosten(k) * schaal + basis));
    }
    return v;
}

void tekenverlies(QPainter& p, tverliesvorm& v)
{
    p.fillRect(QRect(0, 0, v.breedte, v.hoogte), Qt::white);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    t_assen& a = v.assen;
    a.canvas = &p;
    a.horizontaal.teken(p, 1, 1, QStringLiteral("Number oversold"));
    a.verticaal.teken(p, 1, 1, QStringLiteral("Loss per flight"));
    a.zetklip();
    p.setFont(v.titelfont);
    // drawText expects the baseline, while titelplek is the top of the text, so the ascent is
    // added.
    p.drawText(QPoint(v.titelplek.x(), v.titelplek.y() + p.fontMetrics().ascent()), QStringLiteral("Expected loss"));
    p.save();
    p.setClipRect(
        QRect(QPoint(a.horizontaal.links, a.verticaal.boven), QPoint(a.horizontaal.rechts, a.horizontaal.onder)));
    p.setPen(QPen(Qt::red, 2));
    p.drawPolyline(v.kromme.data(), static_cast<int>(v.kromme.size()));
    p.restore();
    // The painter is only lent to the axes, so the layout keeps no pointer to it after painting.
    a.canvas = nullptr;
}

} // namespace pm
