/*
 * Keeps a prior and a likelihood as one number per half-unit position, derives a posterior and
 * draws all three as bars. A shape fill, an arrow or a drag on a bar changes one list and ends in
 * berekeningen, which renews the densities and the posterior. That step reads the likelihood from
 * b.likelihoodkopie, so a changed likelihood is copied there first. The layout depends on the plot
 * maxima and the prior total, so it is made after the recalculation; drawing and mouse handling
 * then use it.
 */
#include "probability/bayesdiscreet.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "maths/rekkans.h"
#include "platform/tcolor.h"

namespace pm {

// Relative weights for positions 0 to 79. They do not sum to 1: berekeningen divides a prior by
// its total, and a constant factor in a likelihood drops out of the posterior.
const std::array<std::int32_t, 80> scheeftabel = {
    3,   3,   4,   4,   4,   5,   5,   5,   6,   6,   6,   7,   7,   7,   8,   8,   8,   9,   9,   10,
    10,  11,  11,  12,  12,  13,  13,  14,  14,  15,  16,  17,  19,  21,  23,  25,  27,  29,  31,  33,
    35,  38,  41,  44,  46,  52,  58,  64,  70,  84,  92,  100, 108, 116, 125, 134, 143, 152, 162, 172,
    182, 187, 191, 193, 196, 196, 195, 193, 191, 182, 172, 162, 152, 143, 129, 115, 101, 82,  60,  40};

const std::array<std::int32_t, 80> tweetoppentabel = {
    17,  20,  24,  30,  40,  60,  82,  101, 115, 129, 143, 152, 162, 172, 182, 187, 191, 193, 191, 187,
    182, 172, 162, 152, 143, 129, 120, 110, 108, 106, 103, 102, 101, 101, 100, 100, 101, 101, 102, 103,
    104, 106, 112, 118, 125, 134, 143, 152, 162, 172, 182, 187, 191, 193, 195, 196, 196, 195, 193, 191,
    187, 182, 172, 162, 152, 143, 129, 115, 101, 82,  60,  40,  30,  24,  20,  17,  13,  11,  9,   7};

const std::array<std::int32_t, 80> vvormtabel = {
    400, 390, 380, 370, 360, 350, 340, 330, 320, 310, 300, 290, 280, 270, 260, 250, 240, 230, 220, 210,
    200, 190, 180, 170, 160, 150, 140, 130, 120, 110, 100, 90,  80,  70,  60,  50,  40,  30,  20,  10,
    10,  20,  30,  40,  50,  60,  70,  80,  90,  100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200,
    210, 220, 230, 240, 250, 260, 270, 280, 290, 300, 310, 320, 320, 330, 340, 350, 360, 370, 380, 390};

namespace {

constexpr std::int32_t laag = tbayesreeks::laag, hoog = tbayesreeks::hoog;

long double grootste(const tbayesreeks& a)
{
    long double m = a[laag];
    for (std::int32_t i = laag + 1; i <= hoog; ++i)
        m = std::max(m, a[i]);
    return m;
}

// Writes positions 0 to 79 and leaves the rest alone. Backwards, position 0 takes t[79].
void tabel(tbayesreeks& a, const std::array<std::int32_t, 80>& t, bool achterstevoren)
{
    for (std::int32_t i = 0; i <= 79; ++i)
        a[i] = t[static_cast<std::size_t>(achterstevoren ? 79 - i : i)];
}

// A difference of two exponential tails, at i/2 and (i + 1)/2. With mean 5, position 0 gets 1 -
// exp(-0.1) = 0.095.
void exponentcellen(tbayesreeks& a, long double gemiddelde)
{
    for (std::int32_t i = 0; i <= hoog; ++i)
        a[i] = std::exp(-i / gemiddelde / 2) - std::exp(-(i + 1) / gemiddelde / 2);
}

long double som(const tbayesreeks& a)
{
    long double s = 0;
    for (std::int32_t i = laag; i <= hoog; ++i)
        s += a[i];
    return s;
}

} // namespace

// Each cell is the right tail at its lower edge minus the one at its upper edge. With m = 20 and s
// = 5, cell 40 runs from z = 0 to z = 0.1 and gets about 0.0398.
void normaalcellen(tbayesreeks& a, long double m, long double s)
{
    for (std::int32_t i = laag; i <= hoog; ++i)
        a[i] = normaalrechts((i / 2.0L - m) / s) - normaalrechts(((i + 1) / 2.0L - m) / s);
}

// Whole cells between the bounds count fully and the two end cells by the part covered: 2.25 to
// 4.5 gives 0.75 c[2] + c[3] + 0.5 c[4].
long double integraal(const tbayesreeks& c, long double lo, long double hi)
{
    if (hi < laag || lo > hoog)
        return 0;
    lo = std::max<long double>(lo, laag);
    hi = std::min<long double>(hi, hoog + 1);
    // floor and not a plain cast, because positions can be negative: -0.5 belongs to cell -1,
    // where a cast would give cell 0.
    const auto jlo = static_cast<std::int32_t>(std::floor(lo));
    auto jhi = static_cast<std::int32_t>(std::floor(hi));
    // Beyond the last cell there is nothing: a lower bound inside it takes that one cell once.
    if (jhi == hoog + 1)
        jhi = hoog;
    if (jlo == jhi)
        return (std::min<long double>(hi, jhi + 1) - lo) * c[jlo];
    long double r = 0;
    for (std::int32_t j = jlo + 1; j <= jhi - 1; ++j)
        r += c[j];
    return r + (jlo + 1 - lo) * c[jlo] + (hi - jhi) * c[jhi];
}

void vulgmat(tdiscreet& d, tbayesdist& b, int vorm)
{
    tbayesreeks& p = d.priorkansen;
    // Cleared first, because the exponential, the tables and the own shape leave the negative
    // positions alone.
    p = tbayesreeks();
    b.priormaximum = 0.0001L;
    switch (vorm) {
    case bayesvorm::uniform:
        for (std::int32_t i = 0; i <= 79; ++i)
            p[i] = 0.0125L;
        b.priormaximum = 0.075L;
        break;
    case bayesvorm::normaal:
        d.priorgemiddelde = 20;
        d.priorsd = 5;
        normaalcellen(p, 20, 5);
        // The bar scale runs to 2 * priormaximum, so the tallest bar of this shape takes a quarter
        // of the plot height.
        b.priormaximum = std::max(0.0001L, 2 * grootste(p));
        break;
    case bayesvorm::exponentieel:
        exponentcellen(p, 5);
        b.priormaximum = 1.8L * p[0];
        break;
    case bayesvorm::linksscheef:
    case bayesvorm::rechtsscheef:
    case bayesvorm::tweetoppen:
    case bayesvorm::vvorm:
        tabel(p,
              vorm == bayesvorm::tweetoppen ? tweetoppentabel
              : vorm == bayesvorm::vvorm    ? vvormtabel
                                            : scheeftabel,
              vorm == bayesvorm::rechtsscheef);
        b.priormaximum = std::max(0.0001L, 1.8L * grootste(p));
        break;
    case bayesvorm::eigen:
        for (std::int32_t i = 0; i <= 80; ++i)
            p[i] = b.eigenprior[i];
        b.priormaximum = 1.3L * b.eigenpriormaximum;
        break;
    default: break;
    }
    berekeningen(d, b);
}

void vulgmat2(tdiscreet& d, tbayesdist& b, int vorm)
{
    tbayesreeks& l = d.likelihoodkansen;
    l = tbayesreeks();
    b.likelihoodmaximum = 0.01L;
    switch (vorm) {
    case bayesvorm::uniform:
        for (std::int32_t i = 20; i <= 79; ++i)
            l[i] = 30;
        b.likelihoodmaximum = 50;
        break;
    case bayesvorm::normaal:
        d.likelihoodgemiddelde = 15;
        d.likelihoodsd = 5;
        normaalcellen(l, 15, 5);
        b.likelihoodmaximum = std::max(0.01L, 1.4L * grootste(l));
        break;
    case bayesvorm::exponentieel:
        exponentcellen(l, 7.5L);
        b.likelihoodmaximum = 1.8L * l[0];
        break;
    case bayesvorm::linksscheef:
    case bayesvorm::rechtsscheef:
    case bayesvorm::tweetoppen:
    case bayesvorm::vvorm:
        tabel(l,
              vorm == bayesvorm::tweetoppen ? tweetoppentabel
              : vorm == bayesvorm::vvorm    ? vvormtabel
                                            : scheeftabel,
              vorm == bayesvorm::rechtsscheef);
        b.likelihoodmaximum = std::max(0.01L, 1.8L * grootste(l));
        break;
    case bayesvorm::eigen:
        for (std::int32_t i = 0; i <= 80; ++i)
            l[i] = b.eigenlikelihood[i];
        b.likelihoodmaximum = b.eigenlikelihoodmaximum;
        break;
    default: break;
    }
    // Without this copy the posterior would still follow the previous likelihood.
    b.likelihoodkopie = l;
    berekeningen(d, b);
}

// A cell is 0.5 wide, so a density is a mass times 2. Prior masses 1 and 3 with likelihoods 2 and
// 1 give densities 0.5 and 1.5, t = 1 + 1.5 = 2.5 and posterior densities 0.8 and 1.2, whose sum
// times 0.5 is 1.
void berekeningen(const tdiscreet& d, tbayesdist& b)
{
    long double s = som(d.priorkansen);
    b.priortotaal = s;
    if (s == 0)
        s = 1;
    long double t = 0;
    for (std::int32_t i = laag; i <= hoog; ++i) {
        b.priordichtheid[i] = 2 * d.priorkansen[i] / s;
        t += b.priordichtheid[i] * b.likelihoodkopie[i];
    }
    // In this form the test also stops on NaN. priortotaal and priordichtheid have already been
    // renewed by now.
    if (!(t > 0))
        return;
    for (std::int32_t i = laag; i <= hoog; ++i)
        b.posteriordichtheid[i] = 2 * b.priordichtheid[i] * b.likelihoodkopie[i] / t;
    // These add densities, so a complete sum is 2 and not 1; half of it is the probability.
    long double cp = 0, cq = 0;
    for (std::int32_t i = laag; i <= hoog; ++i) {
        cp += b.priordichtheid[i];
        cq += b.posteriordichtheid[i];
        b.cumprior[i] = cp;
        b.cumposterior[i] = cq;
    }
}

void horizontalepijl(tdiscreet& d, tbayesdist& b, bool prior, int vorm, bool rechts)
{
    tbayesreeks& a = prior ? d.priorkansen : d.likelihoodkansen;
    // Computed anew from the moved mean, so mass that left the range returns when the arrow is
    // reversed.
    if (vorm == bayesvorm::normaal) {
        long double& m = prior ? d.priorgemiddelde : d.likelihoodgemiddelde;
        m += rechts ? 1 : -1;
        normaalcellen(a, m, prior ? d.priorsd : d.likelihoodsd);
    } else if (rechts) {
        // From the top down, so each cell reads a neighbour that is not yet overwritten. The value
        // pushed off the end is lost.
        for (std::int32_t i = hoog; i >= laag + 1; --i)
            a[i] = a[i - 1];
        a[laag] = 0;
    } else {
        for (std::int32_t i = laag; i <= hoog - 1; ++i)
            a[i] = a[i + 1];
        a[hoog] = 0;
    }
    if (!prior)
        b.likelihoodkopie = a;
    berekeningen(d, b);
}

void verticalepijl(tdiscreet& d, tbayesdist& b, bool prior, int vorm, bool omhoog)
{
    // The factors are reciprocal, so up and then down restores the SD: 5 / 1.2 = 4.17, and 4.17 /
    // (5/6) = 5.
    const long double f = omhoog ? 1.2L : 5.0L / 6.0L;
    tbayesreeks& a = prior ? d.priorkansen : d.likelihoodkansen;
    long double& sd = prior ? d.priorsd : d.likelihoodsd;
    sd /= f;
    if (vorm == bayesvorm::normaal) {
        normaalcellen(a, prior ? d.priorgemiddelde : d.likelihoodgemiddelde, sd);
    } else {
        long double s = 0, si = 0;
        for (std::int32_t i = laag; i <= hoog; ++i) {
            s += a[i];
            si += i * a[i];
        }
        if (s != 0) {
            const long double m = si / s;
            const tbayesreeks c = a;
            // Each new cell collects a stretch of the old ones, f cells wide, so f above 1 makes
            // the shape narrower and higher. With m = 40 and f = 1.2, cell 45 spans 46 to 47.2 and
            // becomes c[46] + 0.2 c[47].
            for (std::int32_t i = laag; i <= hoog - 1; ++i)
                a[i] = integraal(c, (i - m) * f + m, (i + 1 - m) * f + m);
        }
    }
    if (!prior)
        b.likelihoodkopie = a;
    berekeningen(d, b);
}

// The scales are negative, as boven has a smaller y than onder, so a larger value ends higher on
// the screen.
std::int32_t tdiscreetindeling::staaf(long double v, long double schaal) const
{
    return pixelgrens(onder + v * schaal);
}

tdiscreetindeling discreetindeling(std::int32_t breedte, std::int32_t hoogte, std::int32_t tw, std::int32_t th,
                                   const tbayesdist& b)
{
    tdiscreetindeling r;
    r.breedte = breedte;
    r.hoogte = hoogte;
    r.tw = tw;
    r.th = th;
    // Whole pixels for the 81 positions 0 to 80. Width 1000 and tw = 10 give w = 940 / 81 = 11,
    // links = 60 and rechts = 951, which is also x(80).
    r.w = (breedte - 6 * tw) / 81;
    r.links = (breedte - 80 * r.w) / 2;
    r.rechts = r.links + 81 * r.w;
    r.onder = hoogte - 3 * th;
    r.boven = 2 * th;
    r.sP = (r.boven - r.onder) / (2 * b.priormaximum);
    r.sL = (r.boven - r.onder) / b.likelihoodmaximum;
    // Puts posterior densities on the scale of the prior masses: a mass p has density 2p /
    // priortotaal, and times sQ that is p * sP.
    r.sQ = r.sP * b.priortotaal / 2;
    return r;
}

bool staafaanpassen(tdiscreet& d, tbayesdist& b, const tdiscreetindeling& ind, bool prior, int& vorm, int X, int Y)
{
    // Both limits are excluded, which keeps k within 0 to 80.
    if (ind.w <= 0 || !(ind.links < X && X < ind.rechts))
        return false;
    const std::int32_t k = (X - ind.links) / ind.w;
    Y = std::clamp(Y, ind.boven, ind.onder);
    const long double schaal = prior ? ind.sP : ind.sL;
    if (schaal == 0 || !std::isfinite(schaal))
        return false;
    const long double v = std::max(0.0L, (Y - ind.onder) / schaal);
    tbayesreeks& a = prior ? d.priorkansen : d.likelihoodkansen;
    tbayesreeks& eigen = prior ? b.eigenprior : b.eigenlikelihood;
    if (v == a[k])
        return false;
    if (vorm == bayesvorm::eigen) {
        a[k] = v;
        eigen[k] = v;
    } else {
        // The plot maximum in use is stored with the own shape and is not changed here, so the
        // scale does not jump during a drag.
        vorm = bayesvorm::eigen;
        if (prior) {
            b.eigenpriormaximum = b.priormaximum;
            eigen = tbayesreeks();
        } else {
            b.eigenlikelihoodmaximum = b.likelihoodmaximum;
        }
        a[k] = v;
        for (std::int32_t i = 0; i <= 80; ++i)
            eigen[i] = a[i];
    }
    if (!prior)
        b.likelihoodkopie = a;
    berekeningen(d, b);
    return true;
}

void tekendiscreet(QPainter& p, const tdiscreetindeling& ind, const tdiscreet& d, const tbayesdist& b, int muismodus,
                   std::int32_t basislinks, std::int32_t basisrechts, const QFont& font, const ttekstmaat& maat)
{
    const int tw = ind.tw, th = ind.th;
    p.setFont(font);
    const int ascent = maat.ascent(font);
    auto tekst = [&](int x, int y, const QString& t) { p.drawText(x, y + ascent, t); };

    const int lw =
        std::max(maat.breedte(font, QStringLiteral("Posterior")), maat.breedte(font, QStringLiteral("Likelihood")));
    // The legend's texts end one unit before the right edge.
    const int x0 = ind.breedte - lw - 6 * tw;
    const std::pair<QColor, const char*> legenda[] = {
        {QColor(255, 0, 0), "Prior"}, {QColor(0, 255, 0), "Likelihood"}, {QColor(0, 0, 255), "Posterior"}};
    for (int r = 0; r < 3; ++r) {
        p.setPen(QPen(legenda[r].first, 2));
        const int y = (2 * r + 1) * th / 2;
        p.drawLine(x0, y, x0 + 4 * tw, y);
        p.setPen(Qt::black);
        tekst(x0 + 5 * tw, r * th, QString::fromLatin1(legenda[r].second));
    }

    p.setPen(QPen(Qt::black, 1));
    p.drawLine(ind.links, ind.boven, ind.links, ind.onder);
    p.drawLine(ind.links, ind.onder, ind.rechts, ind.onder);
    for (std::int32_t k = 0; k <= 80; k += 2) {
        const int x = ind.x(k);
        if (k % 20 == 0) {
            p.drawLine(x, ind.onder, x, ind.onder + th / 2);
            const QString l = QString::number(k / 2);
            tekst(x - maat.breedte(font, l) / 2, ind.onder + th, l);
        } else {
            p.drawLine(x, ind.onder, x, ind.onder + th / 4);
        }
    }

    // Shifts of -3, 0 and 3 pixels put the bars of one position side by side. The flat cap makes a
    // bar end at its value instead of past it.
    const auto reeks = [&](const QColor& kleur, int dikte, int dx, auto waarde, long double schaal) {
        p.setPen(QPen(kleur, dikte, Qt::SolidLine, Qt::FlatCap));
        for (std::int32_t k = 0; k <= 80; ++k) {
            const int top = ind.staaf(waarde(k), schaal);
            if (top != ind.onder)
                p.drawLine(ind.x(k) + dx, ind.onder, ind.x(k) + dx, top);
        }
    };
    reeks(
        QColor(255, 0, 0), muismodus == 1 ? 3 : 2, -3, [&](std::int32_t k) { return d.priorkansen[k]; }, ind.sP);
    reeks(
        QColor(0, 255, 0), muismodus == 2 ? 3 : 2, 0, [&](std::int32_t k) { return b.likelihoodkopie[k]; }, ind.sL);
    reeks(
        QColor(0, 0, 255), 2, 3, [&](std::int32_t k) { return b.posteriordichtheid[k]; }, ind.sQ);

    // Drawn last, so that it lies over the feet of the bars.
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(basislinks, ind.onder, basisrechts, ind.onder);
}

} // namespace pm
