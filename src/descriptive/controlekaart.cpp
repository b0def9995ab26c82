/*
 * Turns the selected cases of a tsetup into control charts: lees collects one sample or count per
 * case and derives the start values, berekengrenzen turns alfa and the spec values into limits and
 * a vertical range, zetgrenzen makes axis scales of the ranges, and teken runs those last two
 * again before it draws. A changed alfa, spec value or chart kind therefore shows at the next
 * teken without a new lees. Both chart classes fill a tkaartbeeld, which one shared routine
 * paints. Samples sit at 0 to laatste of their vector; a laatste of -1 makes berekengrenzen and
 * teken return at once.
 */
#include "descriptive/controlekaart.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/algprocs.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/persoon.h"
#include "core/setup.h"
#include "core/snelsorteer.h"
#include "core/tekenen.h"
#include "core/tekstmaat.h"
#include "core/variabele.h"
#include "descriptive/pixels.h"
#include "descriptive/tijdreeks.h"
#include "maths/rekkans.h"

namespace pm {

namespace {

// Factors for control charts, n = 2 .. 25, as tabulated in the ASTM Manual on Presentation of
// Data and Control Chart Analysis (and in the appendix of Montgomery, Introduction to
// Statistical Quality Control).
constexpr std::array<long double, 24> d2tabel = {1.128L, 1.693L, 2.059L, 2.326L, 2.534L, 2.704L, 2.847L, 2.970L,
                                                 3.078L, 3.173L, 3.258L, 3.336L, 3.407L, 3.472L, 3.532L, 3.588L,
                                                 3.640L, 3.689L, 3.735L, 3.778L, 3.819L, 3.858L, 3.895L, 3.931L};
constexpr std::array<long double, 24> d3tabel = {0.853L, 0.888L, 0.880L, 0.864L, 0.848L, 0.833L, 0.820L, 0.808L,
                                                 0.797L, 0.787L, 0.778L, 0.770L, 0.763L, 0.756L, 0.750L, 0.744L,
                                                 0.739L, 0.733L, 0.729L, 0.724L, 0.720L, 0.716L, 0.712L, 0.708L};

int asdecimalen(const tvariabele* v)
{
    return v ? v->decimalen() : 0;
}

struct tkaartlijn {
    long double waarde;
    QString tekst;
};

// What both charts draw: the axes laid out with onderregels text lines below the plot, the
// samples as circles joined by lines, and three red lines with their texts.
struct tkaartbeeld {
    int onderregels = 4;
    long double xmax = 0;
    QString xtitel, ytitel;
    std::vector<std::pair<long double, long double>> punten;
    std::array<tkaartlijn, 3> lijnen;
};

// The axes must already have their scales, because the left margin is measured from the labels of
// yas. The pixel ends of both axes are set here first, since drawing the axes and converting the
// points and limits to pixels depend on them.
void tekenkaartbeeld(QImage& beeld, const QFont& font, t_as& xas, t_as& yas, const tkaartbeeld& k)
{
    beeld.fill(Qt::white);
    QPainter c(&beeld);
    c.setFont(font);
    c.setPen(Qt::black);
    const tapparaatmaat maat(&beeld);
    const int th = maat.hoogte(font);
    const int hh = th; // the height of "h" is the line height of the font
    const int W = beeld.width(), H = beeld.height();
    yas.links = yas.rechts = yas.labelbreedte(asfont(font), maat) + 2 * th;
    yas.boven = hh;
    yas.onder = H - k.onderregels * hh;
    xas.links = yas.links;
    // Keeps half the width of the xmax text, plus 5 pixels, free at the right, so a label centred
    // on the end of the axis still fits in the image.
    xas.rechts = W - maat.breedte(font, floattostr(k.xmax)) / 2 - 5;
    xas.boven = xas.onder = H - k.onderregels * hh;

    yas.teken(c, 0, 1, k.ytitel);
    xas.teken(c, 0, 1, k.xtitel);
    // The axes have used the same painter, so font and brush are set again before the frame.
    c.setFont(font);
    c.setBrush(Qt::white);
    tekenblok(xas.links, yas.boven, xas.rechts, yas.onder, c);

    std::vector<QPoint> p;
    p.reserve(k.punten.size());
    for (const auto& [x, y] : k.punten)
        p.emplace_back(xpixel(xas, x), ypixel(yas, y));
    // Lines go first and circles second: the white filling of a circle then covers the line ends
    // that meet in its centre.
    c.setPen(Qt::black);
    for (std::size_t i = 1; i < p.size(); ++i)
        c.drawLine(p[i - 1], p[i]);
    c.setBrush(Qt::white);
    for (const QPoint& q : p)
        c.drawEllipse(q, 3, 3);

    c.setPen(Qt::red);
    for (const tkaartlijn& l : k.lijnen) {
        const int y = ypixel(yas, l.waarde);
        c.drawLine(yas.links, y, xas.rechts, y);
        const int x = xas.rechts - 5 - maat.breedte(font, l.tekst);
        // drawText wants the baseline. The top of the text is meant to stand labelhoogte above the
        // line, and adding the ascent turns that top into a baseline.
        c.drawText(x, y - xas.labelhoogte + maat.ascent(font), l.tekst);
    }
    c.setPen(Qt::black);
}

} // namespace

long double kaartd2(int n)
{
    // The table starts at n = 2, so n = 5 reads index 3 and gives 2.326. A size outside the table
    // gives ongedefinieerd, not an error.
    return n < kleinstegroep || n > grootstegroep ? ongedefinieerd : d2tabel[n - kleinstegroep];
}
long double kaartd3(int n)
{
    return n < kleinstegroep || n > grootstegroep ? ongedefinieerd : d3tabel[n - kleinstegroep];
}

QString kaartmelding(tkaartlezing l)
{
    switch (l) {
    case tkaartlezing::goed: return {};
    case tkaartlezing::groepsgrootte: return QStringLiteral("Choose from 2 to 25 variables");
    case tkaartlezing::teweinig: return QStringLiteral("Not enough observations");
    case tkaartlezing::variantie: return QStringLiteral("Variance too small");
    }
    // Reached only by a value outside the enumeration; the switch has no default.
    return {};
}

QStringList betrouwbaarheden()
{
    QStringList l;
    for (long double c : {0.95L, 0.99L, 0.999L, 0.9999L, 0.99999L})
        l << floattostr(c);
    return l;
}

bool leeskaartgetal(const QString& tekst, long double& x, QString& reden)
{
    if (leesreeel(tekst, x, reden))
        return true;
    // A reason that is already filled in is kept; the general text only replaces an empty one.
    if (reden.isEmpty())
        reden = QStringLiteral("Type a number");
    return false;
}

bool leesbetrouwbaarheid(const QString& tekst, long double& alfa, QString& reden)
{
    long double c = 0;
    if (!leeskaartgetal(tekst, c, reden))
        return false;
    // Written as a negated range so that a NaN is refused too. On refusal alfa keeps its old
    // value; a level of 0.95 gives alfa 0.05.
    if (!(c > 0 && c < 1)) {
        reden = QStringLiteral("The confidence level must lie between 0 and 1");
        return false;
    }
    alfa = 1 - c;
    return true;
}

// ---- x-bar and R chart ----

txkaart::txkaart()
{
    xas.horizontaal = 1;
    xas.aantalintervallen = 5;
    yas.aantalintervallen = 5;
}

tkaartlezing txkaart::lees(const tsetup& set)
{
    const int n = static_cast<int>(waarnemingen.size());
    if (n < kleinstegroep || n > grootstegroep)
        return tkaartlezing::groepsgrootte;
    steekproeven.assign(static_cast<std::size_t>(set.personen().Count()), tscpobject{});
    laatste = -1;
    int i = 0;
    for (const tpersoon& p : set.personen()) {
        // Counts before the selection test, so the record number is the place among all cases:
        // with case 1 unselected, the first sample has number 2.
        ++i;
        if (!p.geselecteerd)
            continue;
        long double nummer = i;
        if (ordevariabele && !set.geefgetal(*ordevariabele, p, nummer))
            continue;
        // The slot may hold the remains of a case that was dropped halfway, hence the reset before
        // it is filled.
        tscpobject& s = steekproeven[static_cast<std::size_t>(++laatste)];
        s = tscpobject{};
        s.nummer = nummer;
        for (const tvariabele* v : waarnemingen) {
            decimalen = std::max(decimalen, v->decimalen());
            long double x = 0;
            if (!set.geefgetal(*v, p, x)) {
                // Gives the slot back, and the next case overwrites it. Every sample kept thus has
                // exactly n observations, which berekengrenzen relies on when it takes n from the
                // first one.
                --laatste; // the whole case goes
                break;
            }
            ++s.aantal;
            s.som += x;
            s.minimum = std::min(s.minimum, x);
            s.maximum = std::max(s.maximum, x);
        }
    }
    if (laatste <= 1)
        return tkaartlezing::teweinig;

    const int k = laatste + 1;
    somgemiddelden = somkwadraten = 0;
    long double sombereik = 0;
    long double laagste = ongedefinieerd, hoogste = -ongedefinieerd;
    for (int j = 0; j < k; ++j) {
        tscpobject& s = steekproeven[static_cast<std::size_t>(j)];
        if (s.aantal <= 0)
            continue;
        // The sums run over the means, not over the single observations; the ranges are summed
        // apart for the R chart.
        s.gemiddelde = s.som / s.aantal;
        somgemiddelden += s.gemiddelde;
        somkwadraten += s.gemiddelde * s.gemiddelde;
        sombereik += s.maximum - s.minimum;
        laagste = std::min(laagste, s.gemiddelde);
        hoogste = std::max(hoogste, s.gemiddelde);
    }
    // Means that differ only by rounding have no spread to chart.
    if (!(hoogste - laagste > 1e-12L * std::max(std::fabs(laagste), std::fabs(hoogste))))
        return tkaartlezing::variantie;
    gembereik = origgembereik = sombereik / k;
    // The spread is the standard deviation of the k sample means, taken from their sum of squares
    // and their sum in that order. It isn't derived from the mean range.
    spreiding = origspreiding = sdsteekproef(k, somkwadraten, somgemiddelden);
    if (!std::isfinite(spreiding) || !(spreiding > 0))
        return tkaartlezing::variantie;
    totgemiddelde = somgemiddelden / k;

    // Sorting by order value comes after the statistics, which don't depend on order, and before
    // xmin and xmax, which are read from the two ends. Only slots 0 to laatste take part, as the
    // rest hold no samples.
    quicksortByKey(
        0, laatste, [&](int j) { return steekproeven[static_cast<std::size_t>(j)].nummer; },
        [&](int a, int b) {
        std::swap(steekproeven[static_cast<std::size_t>(a)], steekproeven[static_cast<std::size_t>(b)]);
        });
    xmin = steekproeven.front().nummer;
    xmax = steekproeven[static_cast<std::size_t>(laatste)].nummer;
    ymin = totgemiddelde - 5 * spreiding;
    ymax = totgemiddelde + 5 * spreiding;
    // The spec values start at what the data give and are what the limits of the x-bar chart use,
    // so they can be replaced by a standard while totgemiddelde and spreiding stay as measured.
    specgemiddelde = totgemiddelde;
    specspreiding = spreiding;
    alfa = 0.001L;
    zetgrenzen();
    return tkaartlezing::goed;
}

void txkaart::berekengrenzen()
{
    if (laatste < 0)
        return;
    // The lower limit adds z and the upper one subtracts it, so z has to be negative for the
    // limits to lie the right way round. With mean 10, spread 1 and z = -3 they are 7 and 13.
    const long double z = ZET(alfa);
    ondergrensx = specgemiddelde + z * specspreiding;
    bovengrensx = specgemiddelde - z * specspreiding;
    const int n = steekproeven.front().aantal;
    // The limits of the range are multiples of the mean range. For n = 5 and z = -3, f is -3 *
    // 0.864 / 2.326 = -1.114, which gives factors 0 and 2.114; the lower one is cut at 0 because a
    // range can't be negative. For n = 10 they are 0.223 and 1.777.
    const long double f = z * kaartd3(n) / kaartd2(n);
    factoronder = std::max(1 + f, 0.0L);
    factorboven = 1 - f;
    ondergrensr = factoronder * gembereik;
    bovengrensr = factorboven * gembereik;
    if (rkaart) {
        const long double w = bovengrensr - ondergrensr;
        ymin = ondergrensr - 0.05L * w;
        if (ymin <= 0)
            ymin = 0;
        ymax = bovengrensr + 0.05L * w;
    } else {
        // The view is centred on the measured mean and only grows when a limit falls outside it.
        // With mean 10 and spread 1 it is 5 to 15; a lower limit of 3 moves ymin to 3 - 0.05 * 10
        // = 2.5.
        ymin = totgemiddelde - 5 * spreiding;
        ymax = totgemiddelde + 5 * spreiding;
        if (ondergrensx < ymin)
            ymin = ondergrensx - 0.05L * (ymax - ymin);
        if (bovengrensx > ymax)
            ymax = bovengrensx + 0.05L * (ymax - ymin);
    }
}

void txkaart::zetgrenzen()
{
    zetschaal(xas, asdecimalen(ordevariabele), xmin, xmax);
    // The first observation variable sets the decimals of the vertical axis for all of them.
    zetschaal(yas, asdecimalen(waarnemingen.empty() ? nullptr : waarnemingen.front()), ymin, ymax);
}

long double txkaart::waarde(int i) const
{
    const tscpobject& s = steekproeven[static_cast<std::size_t>(i)];
    return rkaart ? s.maximum - s.minimum : s.gemiddelde;
}

void txkaart::teken(QImage& beeld, const QFont& font)
{
    if (laatste < 0)
        return;
    // The order matters: berekengrenzen sets ymin and ymax, and zetgrenzen scales the axis from
    // them.
    berekengrenzen();
    zetgrenzen();
    tkaartbeeld k;
    k.onderregels = 4;
    k.xmax = xmax;
    k.xtitel = ordevariabele ? ordevariabele->naam : QString();
    for (int i = 0; i <= laatste; ++i)
        k.punten.emplace_back(steekproeven[static_cast<std::size_t>(i)].nummer, waarde(i));
    const long double onder = rkaart ? ondergrensr : ondergrensx;
    const long double boven = rkaart ? bovengrensr : bovengrensx;
    const long double centrum = rkaart ? gembereik : specgemiddelde;
    k.lijnen = {tkaartlijn{onder, format(QStringLiteral("lcl = %f"), {onder})},
                tkaartlijn{boven, format(QStringLiteral("ucl = %f"), {boven})},
                tkaartlijn{centrum, format(QStringLiteral("cl = %f"), {centrum})}};
    tekenkaartbeeld(beeld, font, xas, yas, k);
}

// ---- p-chart and c-chart ----

tpkaart::tpkaart()
{
    xas.horizontaal = 1;
    xas.aantalintervallen = 5;
    yas.aantalintervallen = 5;
}

tkaartlezing tpkaart::lees(const tsetup& set)
{
    tellingen.assign(static_cast<std::size_t>(set.personen().Count()), 0);
    laatste = -1;
    if (telvariabele) {
        for (const tpersoon& p : set.personen()) {
            long double x = 0;
            if (!p.geselecteerd || !set.geefgetal(*telvariabele, p, x))
                continue;
            // Fractions are rounded to whole counts, halves to the even side (2.5 becomes 2), and
            // the clamp comes before the cast so that a huge value can't wrap around.
            const std::int64_t telling = roundHalfEven(x);
            tellingen[static_cast<std::size_t>(++laatste)] = static_cast<std::int32_t>(std::clamp<std::int64_t>(
                telling, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
        }
    }
    const int k = laatste + 1;
    somtelling = 0;
    mintelling = std::numeric_limits<std::int32_t>::max();
    maxtelling = 0;
    for (int j = 0; j < k; ++j) {
        const std::int32_t t = tellingen[static_cast<std::size_t>(j)];
        somtelling += t;
        mintelling = std::min(mintelling, t);
        maxtelling = std::max(maxtelling, t);
    }
    // Without a count variable k is 0 and the reading ends here too. Testing geinspecteerd
    // protects the divisions by it below and in waarde.
    if (k == 0 || geinspecteerd < 1)
        return tkaartlezing::teweinig;
    gemtelling = somtelling / k;
    gemfractie = gemtelling / geinspecteerd;
    specc = gemtelling;
    specp = gemfractie;
    xmin = 1;
    xmax = static_cast<long double>(tellingen.size());
    alfa = 0.001L;
    // Unlike the x-bar chart, ymin and ymax get their values only in berekengrenzen, so it has to
    // run before the axes are scaled.
    berekengrenzen();
    zetgrenzen();
    return tkaartlezing::goed;
}

bool tpkaart::standaardgeldig(bool ckaart, long double waarde, QString& reden)
{
    // The negated tests refuse a NaN as well. They also keep the square roots in berekengrenzen
    // away from negative arguments.
    if (ckaart && !(waarde >= 0)) {
        reden = QStringLiteral("The mean count cannot be negative");
        return false;
    }
    if (!ckaart && !(waarde >= 0 && waarde <= 1)) {
        reden = QStringLiteral("The proportion must lie between 0 and 1");
        return false;
    }
    return true;
}

void tpkaart::berekengrenzen()
{
    if (laatste < 0)
        return;
    const long double z = ZET(alfa);
    if (ckaart) {
        // A count has the square root of its mean as standard deviation. With specc 4 and z = -3
        // the limits are -2, cut to 0 further down, and 10.
        const long double w = std::sqrt(specc);
        ondergrens = specc + z * w;
        bovengrens = specc - z * w;
        if (bovengrens < 0)
            bovengrens = 0;
        ymin = mintelling;
        ymax = maxtelling;
    } else {
        // The standard deviation of a proportion of geinspecteerd items: with specp 0.1 and 100
        // items it is 0.03, so z = -3 gives 0.01 and 0.19.
        const long double sigma = std::sqrt(specp * (1 - specp) / geinspecteerd);
        ondergrens = specp + z * sigma;
        bovengrens = specp - z * sigma;
        ymin = static_cast<long double>(mintelling) / geinspecteerd;
        ymax = static_cast<long double>(maxtelling) / geinspecteerd;
    }
    if (ondergrens < 0)
        ondergrens = 0;
    // The view starts as the span of the counts and is stretched by a twentieth past a limit
    // outside it. The cuts at 0 and 1 come last because this stretching can pass them.
    if (ondergrens < ymin)
        ymin = ondergrens - 0.05L * (ymax - ymin);
    if (bovengrens > ymax)
        ymax = bovengrens + 0.05L * (ymax - ymin);
    if (ymin < 0)
        ymin = 0;
    if (!ckaart && ymax > 1)
        ymax = 1;
}

void tpkaart::zetgrenzen()
{
    zetschaal(xas, asdecimalen(telvariabele), xmin, xmax);
    zetschaal(yas, 2, ymin, ymax);
    // A round scale ends a step above its range; no proportion lies above 1.
    if (!ckaart && yas.maximum > 1 && yas.minimum < 1) {
        // The step has to be taken before the maximum changes. A scale from 0.9 to 1.05 in 3
        // intervals has step 0.05 and becomes 0.9 to 1 in 2 intervals.
        const long double stap = yas.bereik() / yas.aantalintervallen;
        yas.maximum = 1;
        // The small subtraction keeps a quotient such as 2.0000000001 from being rounded up to 3
        // intervals.
        yas.aantalintervallen =
            std::max<std::int32_t>(1, static_cast<std::int32_t>(std::ceil((1 - yas.minimum) / stap - 1e-9L)));
    }
}

long double tpkaart::waarde(int i) const
{
    const long double t = tellingen[static_cast<std::size_t>(i)];
    return ckaart ? t : t / geinspecteerd;
}

void tpkaart::teken(QImage& beeld, const QFont& font)
{
    if (laatste < 0)
        return;
    berekengrenzen();
    zetgrenzen();
    tkaartbeeld k;
    k.onderregels = 3;
    k.xmax = xmax;
    k.ytitel = telvariabele ? telvariabele->naam : QString();
    for (int i = 0; i <= laatste; ++i)
        k.punten.emplace_back(i + 1, waarde(i));
    const long double centrum = ckaart ? specc : specp;
    k.lijnen = {tkaartlijn{ondergrens, format(QStringLiteral("lcl = %.4f"), {ondergrens})},
                tkaartlijn{bovengrens, format(QStringLiteral("ucl = %.4f"), {bovengrens})},
                tkaartlijn{centrum, format(QStringLiteral("cl = %.4f"), {centrum})}};
    tekenkaartbeeld(beeld, font, xas, yas, k);
}

bool telvariabelemogelijk(bool ckaart, const tvariabele& v, std::int32_t geinspecteerd)
{
    // A variable whose highest value is below 1 is refused, so one with nothing but zeros can't be
    // charted. The negated comparisons turn down a NaN too.
    const long double laagste = v.minimum();
    const long double hoogste = v.maximum();
    if (!(laagste >= 0) || !(hoogste >= 1))
        return false;
    // Counts are whole numbers of 32 bits.
    if (ckaart)
        return hoogste <= std::numeric_limits<std::int32_t>::max();
    // The number inspected must exceed the highest count: with 100 inspected, 99 passes and 100
    // doesn't.
    return geinspecteerd > hoogste;
}

} // namespace pm
