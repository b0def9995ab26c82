/*
 * Turns counted frequency columns into the geometry of a chart: bars, lines, bands, markers,
 * legend and captions in pixel coordinates. histtekening leads: it finds the largest count and
 * percentage, rounds them up to the ends of the axis, divides the picture into plot areas, lays
 * out the axes and then builds the parts that the layout in groepmodus asks for. The axes passed
 * in are changed on the way and read by the later steps, so the order matters. Pixel y grows
 * downward: a higher bar has a smaller y, and the density scale is negative.
 */
#include "descriptive/histogramtekening.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/errors.h"
#include "core/format.h"
#include "core/indeling.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "descriptive/pixels.h"
#include "maths/besstat.h"
#include "maths/rekkans.h"

namespace pm {

namespace {

const long double wortel2pi = std::sqrt(2 * std::numbers::pi_v<long double>);

// A statistic that was computed: the records keep ongedefinieerd for one that could not be.
bool bekend(long double x)
{
    // A value of either sign at or beyond half of ongedefinieerd counts as not computed, and so do
    // NaN and the infinities.
    return std::isfinite(x) && std::fabs(x) < ongedefinieerd / 2;
}

std::int32_t aantal(const tfrekcolumn& c, int i)
{
    // An index outside the column counts as zero, so a caller may walk the intervals of the axis
    // even where the column is shorter.
    return i >= 0 && i < c.Count() ? c.aantallen[static_cast<std::size_t>(i)] : 0;
}

std::int32_t cum(const tfrekcolumn& c, int i)
{
    return i >= 0 && i < c.Count() ? c.cumulatief[static_cast<std::size_t>(i)] : 0;
}

int klassen(const tfrekcolumn& c)
{
    // A column has one entry more than there are classes; that last entry is not a class and is
    // left out of the maxima.
    return std::max(c.Count() - 1, 0);
}

// The width of class i; bounds that are not there are the range fault of the Part's arrays.
long double klassebreedte(const std::vector<long double>& b, int i)
{
    // Bounds 0, 10, 20 give widths for classes 0 and 1; class 2 has no upper bound and throws.
    if (i < 0 || static_cast<std::size_t>(i) + 1 >= b.size())
        throw RangeError();
    return b[static_cast<std::size_t>(i) + 1] - b[static_cast<std::size_t>(i)];
}

// h * H div ymax in 64 bits, truncating as the integer division does.
std::int32_t deelhoogte(std::int64_t h, std::int32_t H, std::int32_t ymax)
{
    if (ymax == 0)
        throw FloatError(fpZeroDivide);
    // The product is made before the division and in 64 bits: 10000000 cases times 500 pixels no
    // longer fits in 32. With h 7, H 100 and ymax 15 the result is 46, not 47.
    const std::int64_t p = h * H / ymax;
    return naarpixel(static_cast<long double>(p));
}

// The sums of the subgroups per class, cumulated.
tfrekcolumn klassesommen(const tfreklist& kolommen)
{
    // As long as the longest column, and at least one entry, so that an empty list still gives a
    // valid column of sums.
    int n = 0;
    for (int g = 0; g < kolommen.Count(); ++g)
        n = std::max(n, kolommen[g].Count());
    tfrekcolumn som(std::max(n, 1));
    kolommen.maaktotaal(som);
    return som;
}

// The intervals the axis has labels for: bound labels have one more than intervals, and an
// axis without labels has none to draw in.
int intervallen(const t_xas& xas)
{
    return std::min<int>(xas.aantalintervallen, xas.labels.size());
}

TColor subgroepkleur(int g)
{
    // The palette repeats after 13 colours: subgroup 13 has the colour of subgroup 0.
    return kleuren[static_cast<std::size_t>(g % 13)];
}

} // namespace

bool bruikbaresigma(long double sigma)
{
    return bekend(sigma) && sigma > 0;
}

std::optional<long double> normaalpiek(std::int32_t N, const std::vector<long double>& grenzen, long double sigma)
{
    if (!bruikbaresigma(sigma) || grenzen.size() < 2)
        return std::nullopt;
    // The top of the normal curve in cases per class: N times the class width times the density at
    // the mean. With N 100, width 10 and sigma 20 this is about 19.9. The first class stands for
    // the width of them all.
    return N * (grenzen[1] - grenzen[0]) / (sigma * wortel2pi);
}

thistmaxima histmaxima(const tfreklist& kolommen, std::uint8_t groepmodus, bool cumul, std::optional<long double> piek)
{
    thistmaxima m;
    // Outside mode 3 each column is drawn from the axis, so the largest single column decides. In
    // mode 3 the subgroups are piled up, so the sums per class decide.
    if (groepmodus != 3) {
        for (int g = 0; g < kolommen.Count(); ++g) {
            const tfrekcolumn& c = kolommen[g];
            if (cumul) {
                // A cumulated column ends at its own total, which is 100 percent.
                m.maxaantal = std::max(m.maxaantal, c.totaal);
                m.maxprocent = 1;
                continue;
            }
            for (int i = 0; i < klassen(c); ++i) {
                m.maxaantal = std::max(m.maxaantal, aantal(c, i));
                // An empty column has no percentages; skipping it avoids a division by zero.
                if (c.totaal > 0)
                    m.maxprocent = std::max(m.maxprocent, static_cast<long double>(aantal(c, i)) / c.totaal);
            }
        }
    } else {
        // A stack in percentages shows shares within its class, so it reaches the full 100.
        m.maxprocent = 1;
        const tfrekcolumn som = klassesommen(kolommen);
        if (cumul) {
            m.maxaantal = som.totaal;
        } else {
            for (int i = 0; i < klassen(som); ++i)
                m.maxaantal = std::max(m.maxaantal, aantal(som, i));
        }
    }
    // The curve may rise above the highest bar; the axis is then made to fit the curve.
    if (piek && m.maxaantal < *piek)
        m.maxaantal = naarpixel(*piek + 0.5L);
    // Kept as a fraction up to here, a percentage from here on.
    m.maxprocent *= 100;
    return m;
}

std::int32_t histymaxaantal(std::int32_t maxaantal)
{
    // Goes to the next multiple strictly above the count, so the highest bar stays below the end
    // of the axis: 29 gives 30, 30 gives 50, 79 gives 100 and 100 gives 150. A count of 0 gives 5,
    // so the result can serve as a divisor.
    if (maxaantal < 30)
        return (maxaantal / 5 + 1) * 5;
    if (maxaantal < 80)
        return (maxaantal / 25 + 1) * 25;
    return (maxaantal / 50 + 1) * 50;
}

long double histmaxprocent(long double maxprocent)
{
    // The same steps as for counts up to 80, but from there the axis ends at 100, since a share
    // cannot pass it: 12.5 gives 15, 30 gives 50, 75 gives 100.
    if (maxprocent < 30)
        return (std::trunc(maxprocent / 5) + 1) * 5;
    if (maxprocent < 80)
        return (std::trunc(maxprocent / 25) + 1) * 25;
    return 100;
}

int histpanelkolommen(int groepen)
{
    // From 2 to 16 groups this is the smallest square grid that holds them: 4 groups fit in 2 by
    // 2, 5 need 3 columns. From 17 on there are five to a row and the rows grow in number.
    if (groepen >= 2 && groepen <= 4)
        return 2;
    if (groepen >= 5 && groepen <= 9)
        return 3;
    if (groepen >= 10 && groepen <= 16)
        return 4;
    return 5;
}

std::vector<tplotvak> histplotvakken(std::uint8_t groepmodus, int groepen, std::int32_t W, std::int32_t V,
                                     std::int32_t titelhoogte)
{
    if (groepmodus != 1)
        return {{0, titelhoogte, W, V}};
    std::vector<tplotvak> vakken;
    // No groups means no plot areas, and histtekening then stops before it lays out axes.
    if (groepen <= 0)
        return vakken;
    const int k = histpanelkolommen(groepen);
    // Rounded up so that the last, partly filled row counts too. Seven groups in 3 columns need 3
    // rows; with W 600 and V 300 each area is 200 by 100, and group 4 starts at x 200 and y 100
    // plus the title height.
    const int r = (groepen + k - 1) / k;
    const std::int32_t pb = W / k;
    const std::int32_t ph = V / r;
    for (int g = 0; g < groepen; ++g)
        vakken.push_back({(g % k) * pb, (g / k) * ph + titelhoogte, pb, ph});
    return vakken;
}

void histassen(t_xas& xas, t_yas& yas, bool laag0, bool procent, long double maxprocent, std::int32_t ymaxaantal,
               std::int32_t breedte, std::int32_t hoogte, std::int32_t th, tindeling& indeling, QFont& font,
               const ttekstmaat& maat)
{
    xas.teksthoogte = th;
    yas.teksthoogte = th;
    yas.procent = procent;
    // The y labels are measured first, because their width is where the x axis starts. The x axis
    // in turn fixes the line on which the y axis ends, and only then is the plot height known.
    yas.meetlabels(font, indeling, procent ? maxprocent : static_cast<long double>(ymaxaantal), maat);
    // The undivided picture has 10 pixels more at the left; they are taken off the width handed to
    // the x axis.
    if (laag0) {
        yas.labelbreedte += 10;
        yas.asx += 10;
        breedte -= 10;
    }
    xas.maakindeling(yas.labelbreedte, breedte, hoogte, indeling, font, maat);
    yas.onder = xas.asyeind;
    xas.plothoogte = yas.onder - yas.boven;
}

long double histdichtheidsschaal(const tfreklist& kolommen, std::uint8_t groepmodus, bool procent,
                                 const std::vector<long double>& grenzen, std::int32_t boven, std::int32_t onder)
{
    // With classes of unequal width the height shows cases per unit of width, so that the area
    // stands for the count. Counts of 10 and 30 in classes 5 and 20 wide give 2 and 1.5: the first
    // class is the higher one.
    long double d = 0;
    auto meet = [&](const tfrekcolumn& c, long double noemer) {
        // Ends at the shorter of the column and the bounds, so klassebreedte is not asked for a
        // class without bounds.
        for (int i = 0; i < klassen(c) && static_cast<std::size_t>(i) + 1 < grenzen.size(); ++i)
            d = std::max(d, checked(aantal(c, i) / klassebreedte(grenzen, i) / noemer));
    };
    // One scale must hold the whole stack, so the sums per class are measured. Stacks in
    // percentages do not use this scale.
    if (groepmodus == 3) {
        meet(klassesommen(kolommen), 1);
    } else {
        for (int g = 0; g < kolommen.Count(); ++g) {
            const tfrekcolumn& c = kolommen[g];
            if (!procent)
                meet(c, 1);
            else if (c.totaal > 0) // an empty column draws nothing
                meet(c, c.totaal);
        }
    }
    // Without any cases the scale still needs a divisor other than zero.
    if (d == 0)
        d = 1;
    // Negative, because boven lies above onder. With a plot of 200 pixels and a largest density of
    // 2 it is -100 per unit, so a density of 1.5 is drawn 150 pixels above the axis.
    return (boven - onder) / d;
}

void histwaardebereik(t_xas& xas, const tindeling& indeling)
{
    if (indeling.grenzen.empty()) {
        xas.minwaarde = 0;
        xas.maxwaarde = 0;
        return;
    }
    xas.minwaarde = indeling.grenzen.front();
    xas.maxwaarde = indeling.grenzen.back();
    const tvariabele* v = indeling.eigenaar;
    // Whole numbers are shown half a unit further to the right, in the middle of the unit they
    // stand for. A class from 0 to 5 holds 0 to 4 and is drawn as -0.5 to 4.5, centred on 2.
    if (v && (v->geheel || v->soort == soortInteger)) {
        xas.minwaarde -= 0.5L;
        xas.maxwaarde -= 0.5L;
    }
}

std::int32_t histwaardex(const t_xas& xas, long double v)
{
    // Linear between the ends of the axis: for a range of 0 to 50 drawn from x 40 to x 540, the
    // value 20 lands on 240. A value outside the range is not held back at the ends.
    return naarpixel(deling(v - xas.minwaarde, xas.maxwaarde - xas.minwaarde) * (xas.rechts - xas.links) + xas.links);
}

std::optional<std::int32_t> histstaaftop(const thistschaal& s, const t_xas& xas, const t_yas& yas, const tfrekcolumn& c,
                                         int i)
{
    const std::int32_t asy = xas.asy;
    const std::int32_t H = xas.plothoogte;
    if (s.procent) {
        // No percentage exists for an empty column; the caller skips the bar.
        if (c.totaal == 0)
            return std::nullopt;
        // Pixels per percent, negative because up is a smaller y. With boven 50, onder 300 and
        // maxprocent 50 it is -5, so 10 of 40 cases, 25 percent, end 125 pixels above the axis
        // line.
        const long double q = deling(yas.boven - yas.onder, s.maxprocent);
        if (s.cumul)
            return naarpixel(static_cast<long double>(cum(c, i)) / c.totaal * 100 * q + asy);
        // The share is divided by the class width because histdichtheidsschaal measured the same
        // quotient; the two must stay in step.
        if (s.ongelijk)
            return naarpixel(static_cast<long double>(aantal(c, i)) / c.totaal / klassebreedte(s.grenzen, i) *
                             xas.dichtheidsschaal) +
                   asy;
        return naarpixel(static_cast<long double>(aantal(c, i)) / c.totaal * 100 * q + asy);
    }
    // deelhoogte gives a positive height, which is subtracted from the axis line; the density
    // scale carries its own minus sign and is added.
    if (s.cumul)
        return asy - deelhoogte(cum(c, i), H, s.ymaxaantal);
    if (s.ongelijk)
        return naarpixel(deling(aantal(c, i), klassebreedte(s.grenzen, i)) * xas.dichtheidsschaal) + asy;
    return asy - deelhoogte(aantal(c, i), H, s.ymaxaantal);
}

QString histwaardelabel(const thistschaal& s, const tfrekcolumn& c, int i)
{
    // Divides by the column total, so the callers skip empty columns before they ask for a label
    // in percentages.
    if (s.procent) {
        if (s.cumul)
            return format(QStringLiteral("%.1f "), {100 * static_cast<long double>(cum(c, i)) / c.totaal}) +
                   QStringLiteral("%");
        return format(QStringLiteral("%.1f"), {100 * static_cast<long double>(aantal(c, i)) / c.totaal}) +
               QStringLiteral("%");
    }
    return QString::number(s.cumul ? cum(c, i) : aantal(c, i));
}

tkolombeeld histkolom(const thistschaal& s, const t_xas& xas, const t_yas& yas, std::int32_t x0, std::int32_t y0,
                      const tfrekcolumn& c, bool staven, TColor staafkleur, bool showallcolor, TColor clkleur,
                      std::int32_t th, const QFont& font, const ttekstmaat& maat)
{
    tkolombeeld k;
    const std::int32_t asy = xas.asy;
    for (int i = 0; i < intervallen(xas); ++i) {
        const std::optional<std::int32_t> top = histstaaftop(s, xas, yas, c, i);
        if (!top)
            continue;
        const std::int32_t t = *top;
        const tasinterval iv = xas.interval(i);
        const std::int32_t L = iv.links, R = iv.rechts;
        TColor kleur = staafkleur;
        // White as staafkleur means that the column has no colour of its own: the classes then get
        // either the palette in turn or the one colour clkleur.
        if (kleur == 0xFFFFFF)
            kleur = showallcolor ? subgroepkleur(i) : clkleur;
        if (staven) {
            // Centred classes stand apart, with a tenth of the interval free on both sides: an
            // interval of 50 pixels has a bar of 40. Other classes adjoin, so their bars give up a
            // single pixel at the left.
            if (xas.gecentreerd) {
                const std::int32_t e = static_cast<std::int32_t>(std::trunc(0.1L * (R - L)));
                k.staven.push_back({{x0 + L + e, y0 + asy, x0 + R - e, y0 + t}, kleur});
            } else {
                k.staven.push_back({{x0 + L + 1, y0 + asy, x0 + R, y0 + t}, kleur});
            }
            const QString tekst = histwaardelabel(s, c, i);
            const int w = maat.breedte(font, tekst);
            // A label as wide as its interval would run into the next one and is left out.
            if (w < R - L)
                k.labels.push_back({tekst, QPoint(x0 + (L + R - w) / 2, y0 + t - th)});
        } else if (s.cumul) {
            // The cumulative line starts at zero on the left bound of the first class. Its later
            // points stand on right bounds, since the cumulated count is reached only at the end
            // of a class; a plain polygon has its points in the middle.
            if (k.lijn.isEmpty()) {
                k.lijn << QPoint(x0 + L, y0 + asy);
                k.stippen.push_back({QPoint(x0 + L, y0 + asy), kleur});
            }
            k.lijn << QPoint(x0 + R, y0 + t);
            k.stippen.push_back({QPoint(x0 + R, y0 + t), kleur});
        } else {
            const QPoint p(x0 + (L + R) / 2, y0 + t);
            k.lijn << p;
            k.stippen.push_back({p, kleur});
        }
    }
    return k;
}

tslot histslot(const tasinterval& iv, int g, int G)
{
    // Multiplying before dividing makes the slots join without gaps, as the end of one is the
    // start of the next. An interval from 10 to 42 keeps 2 pixels free and gives three groups 10
    // to 20, 20 to 30 and 30 to 40.
    const std::int64_t w = iv.rechts - iv.links - 2;
    return {static_cast<std::int32_t>(iv.links + w * g / G), static_cast<std::int32_t>(iv.links + w * (g + 1) / G)};
}

std::vector<tkolombeeld> histnaastelkaar(const thistschaal& s, const t_xas& xas, const t_yas& yas,
                                         const tfreklist& kolommen, bool staven, std::int32_t th, const QFont& font,
                                         const ttekstmaat& maat)
{
    (void)yas;
    std::vector<tkolombeeld> uit;
    const std::int32_t B0 = xas.asy + s.titelhoogte;
    const std::int32_t H = xas.plothoogte;
    const int G = kolommen.Count();
    for (int g = 0; g < G; ++g) {
        const tfrekcolumn& c = kolommen[g];
        const TColor kleur = subgroepkleur(g);
        tkolombeeld k;
        k.lijnkleur = kleur;
        // Both kinds of line leave from the axis at the left edge, but only the cumulative one
        // marks that start with a dot, because zero is a real value there.
        if (!staven) {
            k.lijn << QPoint(xas.links, B0);
            if (s.cumul)
                k.stippen.push_back({QPoint(xas.links, B0), kleur});
        }
        for (int i = 0; i < intervallen(xas); ++i) {
            std::int32_t t = 0;
            if (s.procent) {
                if (c.totaal == 0)
                    continue;
                // The cumulative axis ends at 100 percent, so the share times the plot height is
                // enough; the plain shares have to be scaled by maxprocent.
                if (s.cumul)
                    t = B0 - naarpixel(static_cast<long double>(cum(c, i)) / c.totaal * H);
                else
                    t = B0 -
                        naarpixel(deling(static_cast<long double>(aantal(c, i)) / c.totaal * H * 100, s.maxprocent));
            } else {
                t = B0 - deelhoogte(s.cumul ? cum(c, i) : aantal(c, i), H, s.ymaxaantal);
            }
            const tasinterval iv = xas.interval(i);
            const tslot slot = histslot(iv, g, G);
            if (staven) {
                k.staven.push_back({{slot.a, B0, slot.b, t}, kleur});
                const QString tekst = histwaardelabel(s, c, i);
                const int w = maat.breedte(font, tekst);
                if (w < slot.b - slot.a)
                    k.labels.push_back({tekst, QPoint((slot.a + slot.b - w) / 2, t - th)});
            } else {
                const QPoint p(s.cumul ? iv.rechts : (iv.links + iv.rechts) / 2, t);
                k.lijn << p;
                k.stippen.push_back({p, kleur});
            }
        }
        uit.push_back(std::move(k));
    }
    return uit;
}

namespace {

// The height of subgroup g's segment in class i of a stacked picture, in pixels upward; none for
// a class without cases in percentages.
std::optional<std::int32_t> stapelhoogte(const thistschaal& s, const t_xas& xas, const tfrekcolumn& c,
                                         const tfrekcolumn& som, int i)
{
    const std::int32_t H = xas.plothoogte;
    // Percentages here are shares within one class, not within a subgroup, so a class with cases
    // fills the plot height. Subgroups of 6 and 2 cases in a plot of 200 pixels get 150 and 50.
    if (s.procent) {
        if (s.cumul)
            return cum(som, i) == 0 ? std::nullopt
                                    : std::optional(naarpixel(static_cast<long double>(cum(c, i)) / cum(som, i) * H));
        return aantal(som, i) == 0
                   ? std::nullopt
                   : std::optional(naarpixel(static_cast<long double>(aantal(c, i)) / aantal(som, i) * H));
    }
    if (s.cumul)
        return deelhoogte(cum(c, i), H, s.ymaxaantal);
    // The density scale is negative while this function returns heights upward, hence the minus
    // sign.
    if (s.ongelijk)
        return -naarpixel(deling(aantal(c, i), klassebreedte(s.grenzen, i)) * xas.dichtheidsschaal);
    return deelhoogte(aantal(c, i), H, s.ymaxaantal);
}

} // namespace

std::vector<tgekleurdblok> histgestapeld(const thistschaal& s, const t_xas& xas, const t_yas& yas,
                                         const tfreklist& kolommen)
{
    (void)yas;
    std::vector<tgekleurdblok> uit;
    const tfrekcolumn som = klassesommen(kolommen);
    for (int i = 0; i < intervallen(xas); ++i) {
        const tasinterval iv = xas.interval(i);
        // Each class starts again at the axis line; every segment then begins where the one below
        // it ended.
        std::int32_t y = xas.asy + s.titelhoogte;
        for (int g = 0; g < kolommen.Count(); ++g) {
            // A missing height depends on the sum of the class alone, so the other subgroups have
            // none either and the class can be left.
            const std::optional<std::int32_t> h = stapelhoogte(s, xas, kolommen[g], som, i);
            if (!h)
                break;
            const std::int32_t t = y - *h;
            uit.push_back({{iv.links + 1, y, iv.rechts - 1, t}, subgroepkleur(g)});
            y = t;
        }
    }
    return uit;
}

std::vector<tband> histbanden(const thistschaal& s, const t_xas& xas, const t_yas& yas, const tfreklist& kolommen)
{
    (void)yas;
    std::vector<tband> uit;
    const tfrekcolumn som = klassesommen(kolommen);
    std::int32_t vorigerechts = 0;
    for (int i = 0; i < intervallen(xas); ++i) {
        const tasinterval iv = xas.interval(i);
        // Cumulated bands run from bound to bound within a class, plain ones from the middle of
        // the previous class to the middle of this one.
        const std::int32_t rx = s.cumul ? iv.rechts : (iv.links + iv.rechts) / 2;
        const std::int32_t lx = s.cumul ? iv.links : vorigerechts;
        vorigerechts = rx;
        std::int32_t onderlinks = xas.asy + s.titelhoogte;
        std::int32_t onderrechts = onderlinks;
        for (int g = 0; g < kolommen.Count(); ++g) {
            const tfrekcolumn& c = kolommen[g];
            // A class without cases counts as height zero here, so the bands narrow to the axis
            // there instead of breaking off.
            const std::int32_t boven_r = onderrechts - stapelhoogte(s, xas, c, som, i).value_or(0);
            const std::int32_t boven_l = i == 0 ? onderlinks
                                                : onderlinks - stapelhoogte(s, xas, c, som, i - 1).value_or(0);
            // The first class of a plain picture has no middle to its left and gets no band; it
            // only supplies the left side of the next ones. A cumulated picture rises from zero
            // within that class.
            if (i > 0 || s.cumul) {
                tband b;
                b.hoeken << QPoint(lx, onderlinks) << QPoint(lx, boven_l) << QPoint(rx, boven_r)
                         << QPoint(rx, onderrechts);
                b.kleur = subgroepkleur(g);
                uit.push_back(std::move(b));
            }
            // The top of this band is the bottom of the next subgroup's band, on both sides.
            onderlinks = boven_l;
            onderrechts = boven_r;
        }
    }
    return uit;
}

std::vector<QPoint> histnormaalkromme(const thistschaal& s, const t_xas& xas, const t_yas& yas, const tfrekcolumn& c0,
                                      std::int32_t maxaantal, std::int32_t N, long double mu, long double sigma)
{
    std::vector<QPoint> punten;
    if (!bruikbaresigma(sigma) || !bekend(mu))
        return punten;
    if (s.procent && c0.totaal == 0)
        return punten;
    const long double H = xas.plothoogte;
    const bool ongelijk = s.ongelijk;
    // The equal-class formulas use the width of the first class. With fewer than two bounds the
    // width is 0 and the plain curve lies flat on the axis.
    const long double breedte = s.grenzen.size() >= 2 ? s.grenzen[1] - s.grenzen[0] : 0;
    // Pixels per unit of f, negative so that the curve goes up. It also holds the constant factors
    // of the density, since f below is the bare exponential. With H 200, N 100, width 10, sigma 20
    // and an axis to 25 it is about -160: the top of 19.9 cases on that axis.
    long double schaal = 0;
    if (s.procent) {
        if (s.cumul)
            schaal = deling(-100 * H, s.maxprocent * c0.totaal);
        else if (ongelijk)
            schaal = deling(N * xas.dichtheidsschaal, wortel2pi * sigma * c0.totaal);
        else
            schaal = deling(-100 * N * H * breedte, wortel2pi * sigma * s.maxprocent * c0.totaal);
    } else {
        if (s.cumul)
            schaal = deling(-H, s.ymaxaantal);
        else if (ongelijk)
            schaal = deling(N * xas.dichtheidsschaal, wortel2pi * sigma);
        else
            schaal = deling(-N * H * breedte, wortel2pi * sigma * s.ymaxaantal);
    }
    const long double basis = yas.onder + s.titelhoogte;
    // Splits the range into 100 equal steps. The same j sets both the value and the x, so the
    // curve lies on the scale that histwaardex uses for the markers.
    for (int j = 0; j <= 100; ++j) {
        const long double u = xas.minwaarde + j * (xas.maxwaarde - xas.minwaarde) / 100 - mu;
        const long double f = s.cumul ? maxaantal * normaalcum(u / sigma) : std::exp(-u * u / (2 * sigma * sigma));
        punten.emplace_back(naarpixel(xas.links + j * static_cast<long double>(xas.rechts - xas.links) / 100),
                            naarpixel(basis + schaal * f));
    }
    return punten;
}

thistmarkers histmarkers(const t_xas& xas, std::int32_t x0, std::int32_t a, std::int32_t m, bool metgemiddelde,
                         long double gemiddelde, bool metmediaan, long double mediaan)
{
    thistmarkers k;
    // An unknown mean or median leaves its marker empty, while the other one can still be drawn.
    if (metgemiddelde && bekend(gemiddelde)) {
        const std::int32_t x = x0 + histwaardex(xas, gemiddelde);
        QPolygon d;
        // The tip of the triangle points at the mean from 2 pixels below the axis line.
        d << QPoint(x, a + 2) << QPoint(x - m, a + 4 * m) << QPoint(x + m, a + 4 * m);
        k.gemiddelde = d;
    }
    if (metmediaan && bekend(mediaan)) {
        const std::int32_t x = x0 + histwaardex(xas, mediaan);
        k.mediaanlijn = QLine(x, a + 2, x, a + 4 * m);
        // The circle is 2 * m across and lies on the line. With m 4 the line runs from 2 to 16
        // pixels below the axis and the circle from 6 to 14.
        k.mediaancirkel = tblok{x - m, a + m + 2, x + m, a + 3 * m + 2};
    }
    return k;
}

std::vector<tlegendapost> histlegenda(const QStringList& namen, std::int32_t labelbreedte, std::int32_t y,
                                      std::int32_t th, const QFont& font, const ttekstmaat& maat)
{
    std::vector<tlegendapost> uit;
    // The entries stand in one row without wrapping. With squares of 12 and a name 40 pixels wide,
    // the next entry begins 12 + 5 + 40 + 25 = 82 pixels further on.
    std::int32_t x = labelbreedte + 10;
    for (int g = 0; g < namen.size(); ++g) {
        tlegendapost p;
        p.vierkant = {x, y, x + th, y + th};
        p.kleur = subgroepkleur(g);
        x += th + 5;
        p.naam = {namen[g], QPoint(x, y)};
        x += maat.breedte(font, namen[g]) + 25;
        uit.push_back(p);
    }
    return uit;
}

tonderschrift histonderschrift(const QString& naam, const QString& omschrijving, std::int32_t breedte,
                               std::int32_t hoogte, const QFont& font, const ttekstmaat& maat)
{
    tonderschrift o;
    QFont dubbel = font;
    dubbel.setPointSize(font.pointSize() * 2);
    const int hn = maat.hoogte(dubbel);
    // The name moves up to make room for a description. In a picture 400 high, with a name of 30
    // and a description of 15 pixels, the name runs from 345 to 375 and the description from 380
    // to 395.
    const int y = omschrijving.isEmpty() ? hoogte - hn - 5 : hoogte - (3 * hn) / 2 - 10;
    o.naam = {naam, QPoint((breedte - maat.breedte(dubbel, naam)) / 2, y)};
    if (!omschrijving.isEmpty())
        o.omschrijving = {omschrijving,
                          QPoint((breedte - maat.breedte(font, omschrijving)) / 2, hoogte - maat.hoogte(font) - 5)};
    return o;
}

thistplaatje histtekening(const thistbron& bron, t_xas& xas, t_yas& yas, QFont& font, const ttekstmaat& maat)
{
    thistplaatje p;
    if (!bron.freklijst || !bron.indeling || bron.freklijst->Count() == 0)
        return p;
    const tfreklist& kol = *bron.freklijst;
    tindeling& indeling = *bron.indeling;
    const int G = kol.Count();
    const std::vector<long double>& grenzen = indeling.grenzen;
    // The first record serves the undivided picture; small charts take the record with their own
    // group number instead.
    const tbesstat* heel = bron.kengetallen && bron.kengetallen->Count() > 0 ? &(*bron.kengetallen)[0] : nullptr;
    const std::int32_t N = heel ? heel->aantal : 0;
    const long double mu = heel ? heel->gemiddelde : ongedefinieerd;
    const long double sigma = heel ? heel->sdprofiel : ongedefinieerd;
    // The curve belongs to the undivided picture only, so a division switches it off even where
    // normaal is set.
    const bool kromme = bron.normaal && bron.groepmodus == 0;

    // Steps 2 and 3.
    p.maxima = histmaxima(kol, bron.groepmodus, bron.cumul,
                          kromme && !bron.cumul ? normaalpiek(N, grenzen, sigma) : std::nullopt);
    p.ymaxaantal = histymaxaantal(p.maxima.maxaantal);
    p.maxprocent = histmaxprocent(p.maxima.maxprocent);

    // Steps 4 to 8.
    p.th = maat.hoogte(font) + maat.leading(font);
    // The title and two lines of text are taken off the height before it is divided: 400 pixels
    // with a title of 20 and a th of 15 leave 350.
    const std::int32_t V = bron.bitmaphoogte - 2 * p.th - bron.titelhoogte;
    const std::vector<tplotvak> vakken = histplotvakken(bron.groepmodus, G, bron.W, V, bron.titelhoogte);
    if (vakken.empty())
        return p;
    // Laid out once, for the first area; the others have the same size, and their x0 and y0 shift
    // the result.
    histassen(xas, yas, bron.groepmodus == 0, bron.procent, p.maxprocent, p.ymaxaantal, vakken.front().breedte,
              vakken.front().hoogte, p.th, indeling, font, maat);
    // Cumulated heights are not divided by a class width, so they need no density scale.
    const bool ongelijk = indeling.soort == 1 && !bron.cumul;
    // Has to follow histassen, which settles where the y axis ends.
    if (ongelijk)
        xas.dichtheidsschaal = histdichtheidsschaal(kol, bron.groepmodus, bron.procent, grenzen, yas.boven, yas.onder);
    histwaardebereik(xas, indeling);
    p.m = histmarkermaat(p.th);

    thistschaal s;
    s.procent = bron.procent;
    s.cumul = bron.cumul;
    s.ongelijk = ongelijk;
    s.maxprocent = p.maxprocent;
    s.ymaxaantal = p.ymaxaantal;
    s.titelhoogte = bron.titelhoogte;
    s.grenzen = grenzen;

    auto naam = [&](int g) { return g < bron.groepnamen.size() ? bron.groepnamen[g] : QString(); };
    const tvariabele* var = indeling.eigenaar;
    auto onderschrift = [&] {
        p.onderschrift = histonderschrift(var ? var->naam : QString(), var ? var->geefomschrijving() : QString(),
                                          bron.bitmapbreedte, bron.bitmaphoogte, font, maat);
    };

    switch (bron.groepmodus) {
    case 1:
        for (int g = 0; g < G; ++g) {
            const tplotvak& vak = vakken[static_cast<std::size_t>(g)];
            thistpaneel paneel{vak, xas, yas, std::nullopt};
            tlegendapost kop;
            kop.vierkant = {yas.labelbreedte + vak.x0, vak.y0 + 3, yas.labelbreedte + vak.x0 + p.th, vak.y0 + 3 + p.th};
            kop.kleur = subgroepkleur(g);
            kop.naam = {naam(g) + QStringLiteral("(") + QString::number(kol[g].totaal) + QStringLiteral(")"),
                        QPoint(yas.labelbreedte + vak.x0 + p.th + 5, vak.y0 + 3)};
            paneel.kop = kop;
            p.panelen.push_back(std::move(paneel));
            p.kolommen.push_back(histkolom(s, xas, yas, vak.x0, vak.y0, kol[g], bron.staven, subgroepkleur(g),
                                           bron.showallcolor, bron.clkleur, p.th, font, maat));
            // There may be fewer records than groups; the last charts then have no markers, and
            // the markers present still match their panels by index.
            if (bron.kengetallen && g < bron.kengetallen->Count()) {
                const tbesstat& b = (*bron.kengetallen)[g];
                p.markers.push_back(histmarkers(xas, vak.x0, xas.asy + vak.y0, p.m, bron.gemiddelde, b.gemiddelde,
                                                bron.mediaan, b.mediaan));
            }
        }
        onderschrift();
        break;
    case 2:
    case 3: {
        p.panelen.push_back({vakken.front(), xas, yas, std::nullopt});
        if (bron.groepmodus == 2)
            p.kolommen = histnaastelkaar(s, xas, yas, kol, bron.staven, p.th, font, maat);
        else if (bron.staven)
            p.stapels = histgestapeld(s, xas, yas, kol);
        else
            p.banden = histbanden(s, xas, yas, kol);
        QStringList namen;
        for (int g = 0; g < G; ++g)
            namen << naam(g);
        p.legenda = histlegenda(namen, yas.labelbreedte, bron.titelhoogte, p.th, font, maat);
        onderschrift();
        break;
    }
    default: {
        p.panelen.push_back({vakken.front(), xas, yas, std::nullopt});
        const tfrekcolumn& c0 = kol[0];
        p.kolommen.push_back(histkolom(s, xas, yas, 0, bron.titelhoogte, c0, bron.staven, bron.achtergrond,
                                       bron.showallcolor, bron.clkleur, p.th, font, maat));
        // Placed before the early exit below, so that an empty column keeps its caption.
        onderschrift();
        // An empty first column in percentages has no curve and no markers.
        if (bron.procent && c0.totaal == 0)
            break;
        // Receives the maximum before rounding: cumulated, that is the column total, the level the
        // curve climbs to.
        if (kromme)
            p.kromme = histnormaalkromme(s, xas, yas, c0, p.maxima.maxaantal, N, mu, sigma);
        if (heel)
            p.markers.push_back(histmarkers(xas, 0, xas.asy + bron.titelhoogte, p.m, bron.gemiddelde, heel->gemiddelde,
                                            bron.mediaan, heel->mediaan));
        break;
    }
    }
    return p;
}

} // namespace pm
