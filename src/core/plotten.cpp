/*
 * Lays out a grid of plots, computes curves and stacked dots in pixels, and paints them with
 * QPainter. plotraster divides the drawing area into cells and must run before t_assen::zetcel,
 * which moves the two axes to one cell; the curve functions then read those axes, so they draw in
 * whichever cell was set last. Geometry is mostly kept apart from painting: functions returning
 * polygons, ticks or positions do the arithmetic, and the drawing methods paint their result. A
 * dot diagram runs in a fixed order: range, axis, offset of each dot, stacking, painting. Pixel y
 * grows downward, so vertical scales are negative, while a dot's hoogte counts upward from the
 * axis.
 */
#include "core/plotten.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

#include "core/numbers.h"
#include "core/scales.h"
#include "core/setup.h"
#include "core/tekenen.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "maths/rekkans.h"
#include "maths/verdeling.h"

namespace pm {

namespace {
// The height of a point of a density; a point where the function faults (an infinite density
// at the edge of its support) is drawn at the top.
long double veiligekans(const tverdeling& v, long double x)
{
    try {
        return v.kans(x);
    } catch (const std::exception&) {
        // The callers multiply this by a negative scale, giving minus infinity, which is upward on
        // the screen; pixelgrens then has to make a pixel of it.
        return std::numeric_limits<long double>::infinity();
    }
}

QPoint punt(long double x, long double y)
{
    return QPoint(pixelgrens(x), pixelgrens(y));
}

// Pixels per unit of height, negative because boven is the smaller y; adding a scaled height to
// the axis' y therefore moves up. A maximum of 0 gives no finite scale, which the callers test
// before they make points.
long double verticaleschaal(const t_assen& a, long double maximum)
{
    return (a.verticaal.boven - a.verticaal.onder) / maximum;
}
} // namespace

// The smallest square grid that holds p plots, up to 4 by 4. Beyond 16 plots the columns stay at 5
// and only the rows grow.
int plotrasterkolommen(int p)
{
    if (p <= 1)
        return 1;
    if (p <= 4)
        return 2;
    if (p <= 9)
        return 3;
    if (p <= 16)
        return 4;
    return 5;
}

int plotrasterrijen(int p)
{
    // No plots lay out as one, where a division by no rows would fault.
    if (p <= 1)
        return 1;
    const int k = plotrasterkolommen(p);
    // Rounds up, so a partly filled last row counts: 7 plots in 3 columns give (7 + 2) / 3 = 3
    // rows.
    return (p + k - 1) / k;
}

// Works back from the area to the size of one plot: margins and reserves come off first, and the
// rest is shared over the columns and rows. The cell sizes include the margins on both sides and
// are the steps zetcel takes, so this must run again whenever the area, a margin or aantalplots
// changes.
void plotraster(t_assen& a)
{
    const int p = a.aantalplots;
    a.kolommen = plotrasterkolommen(p);
    const int rijen = plotrasterrijen(p);
    a.plotbreedte = (a.vlakbreedte - 2 * a.hormarge * a.kolommen - a.linksmarge - a.hormarge) / a.kolommen;
    a.plothoogte = (a.vlakhoogte - a.bovenmarge - 2 * a.vertmarge * rijen - a.vertmarge - a.onderreserve) / rijen;
    a.celbreedte = 2 * a.hormarge + a.plotbreedte;
    a.celhoogte = 2 * a.vertmarge + a.plothoogte;
}

TColor groepskleur(int i)
{
    // The remainder of a negative number is negative in C++, so 13 is added before the second
    // remainder: -1 gives colour 12, and 13 starts again at 0.
    return kleuren[static_cast<std::size_t>(((i % 13) + 13) % 13)];
}

// Moves both axes to cell i, counted from 0 along the rows: with 3 columns, i = 5 is row 1, column
// 2. A negative i uses the first cell. The horizontal axis lies on the bottom of the plot and the
// vertical one on its left side, so they meet in the lower left corner.
void t_assen::zetcel(int i)
{
    // Keeps the division valid while kolommen is still 0.
    const int k = std::max(kolommen, 1);
    const int rij = i < 0 ? 0 : i / k;
    const int kolom = i < 0 ? 0 : i % k;
    horizontaal.links = linksmarge + hormarge + kolom * celbreedte;
    horizontaal.rechts = horizontaal.links + plotbreedte;
    horizontaal.boven = horizontaal.onder = (rij + 1) * celhoogte + bovenmarge;
    verticaal.links = verticaal.rechts = horizontaal.links;
    verticaal.onder = horizontaal.onder;
    verticaal.boven = verticaal.onder - plothoogte;
}

// Spreads n entries evenly over the full width on the bottom text line: a width of 600 with 3
// entries starts them at 0, 200 and 400. The name's place is the top left of its text, so whoever
// draws it adds the font's ascent. With n = 0 the loop never divides.
std::vector<tlegendaplek> legendaplekken(const t_assen& a, int n)
{
    std::vector<tlegendaplek> uit;
    const int s = a.teksthoogte;
    const int y = a.vlakhoogte - s;
    for (int j = 0; j < n; ++j) {
        const int x = j * a.vlakbreedte / n;
        uit.push_back({QRect(QPoint(x, y), QPoint(x + s, y + s)), QPoint(x + 2 * s, y)});
    }
    return uit;
}

// Draws the axes and frame of cell i with its name above it. A negative i stands for one plot
// shared by all groups: it takes the first cell and, if asked, a legend instead of a name.
void t_assen::tekenmettitels(int i, std::uint8_t kleurmerk, std::uint8_t legenda, std::uint8_t horlabels,
                             std::uint8_t vertlabels, const QString& hortitel, const QString& verttitel,
                             const QStringList& namen)
{
    if (!canvas)
        return;
    QPainter& c = *canvas;
    // Taken before the axes are drawn, whereas save comes after them; restore alone would bring
    // back the brush as the axes left it.
    const QBrush kwast = c.brush();
    zetcel(i);
    horizontaal.teken(c, 0, horlabels, hortitel);
    verticaal.teken(c, 0, vertlabels, verttitel);
    tekenblok(horizontaal.links, verticaal.boven, horizontaal.rechts, horizontaal.onder, c);

    c.save();
    c.setFont(asfont());
    const int ascent = c.fontMetrics().ascent();
    // Text is painted on a filled background, so the names stay readable over what is already
    // drawn there.
    c.setBackgroundMode(Qt::OpaqueMode);
    const int s = teksthoogte;
    if (i < 0 && legenda) {
        const auto plekken = legendaplekken(*this, static_cast<int>(namen.size()));
        for (std::size_t j = 0; j < plekken.size(); ++j) {
            c.setBrush(tcolorToQColor(groepskleur(static_cast<int>(j))));
            c.drawRect(plekken[j].vak);
            c.setBackground(knopvlak());
            c.drawText(plekken[j].naam + QPoint(0, ascent), namen[static_cast<qsizetype>(j)]);
        }
    } else if (i >= 0) {
        if (kleurmerk) {
            c.setBrush(tcolorToQColor(groepskleur(i)));
            // The mark ends at boven - 4, which leaves three pixel rows free above the frame.
            c.drawRect(QRect(QPoint(verticaal.links, verticaal.boven - s - 3),
                             QPoint(verticaal.links + s, verticaal.boven - 4)));
        }
        c.setBackground(Qt::white);
        // A plot beyond the end of namen gets an empty name.
        const QString naam = i < namen.size() ? namen[i] : QString();
        c.drawText(QPoint(verticaal.links + s + 3, verticaal.boven - s - 4 + ascent),
                   QStringLiteral(" ") + naam + QStringLiteral(" "));
    }
    c.restore();
    c.setBrush(kwast);
}

// The outline of a normal density or cumulative curve, starting and ending on the axis so that it
// can be filled as a closed shape. It is empty when sigma is too small to divide by or the scale
// or mean has no finite pixel, and the caller then draws nothing.
QPolygon normaalkrommepunten(const t_assen& a, bool verdelingsfunctie, long double mu, long double sigma)
{
    QPolygon uit;
    // Written as a negation so that a sigma that is not a number is refused too.
    if (!(sigma > 1e-10L))
        return uit;
    const t_as& h = a.horizontaal;
    const long double basis = a.verticaal.onder;
    long double v = verticaleschaal(a, a.verticaal.maximum);
    // Puts the density's constant factor into the scale, leaving only the exponential to be
    // computed per point.
    if (!verdelingsfunctie)
        v /= sigma * std::sqrt(2 * std::numbers::pi_v<long double>);
    if (!std::isfinite(v) || !std::isfinite(h.pixelreeel(mu)))
        return uit;
    uit << QPoint(h.links, h.onder);
    for (int i = 0; i <= 100; ++i) {
        long double x, hoogte;
        if (verdelingsfunctie) {
            x = h.minimum + (h.maximum - h.minimum) * i / 100;
            hoogte = normaalcum((x - mu) / sigma) * v;
        } else {
            // The squared step crowds the points around the mean, where the curve bends most: i =
            // 0 gives d = 1 and x = minimum, i = 40 gives d = 0.04, i = 50 is the mean itself and
            // i = 100 the maximum.
            const long double d = static_cast<long double>((i - 50) * (i - 50)) / 2500;
            x = mu + ((i <= 50 ? h.minimum : h.maximum) - mu) * d;
            // Beyond four sigma the curve is drawn on the axis.
            hoogte = std::fabs(x - mu) / sigma > 4
                         ? 0
                         : std::exp(-(x - mu) * (x - mu) / (2 * sigma * sigma)) * a.schaalfactor * v;
        }
        uit << punt(h.pixelreeel(x), basis + hoogte);
    }
    uit << QPoint(h.rechts, h.onder);
    return uit;
}

void t_assen::tekennormaalkromme(std::uint8_t verdelingsfunctie, TColor kleur, long double mu, long double sigma,
                                 std::uint8_t vullen)
{
    if (!canvas)
        return;
    const QPolygon punten = normaalkrommepunten(*this, verdelingsfunctie != 0, mu, sigma);
    if (punten.isEmpty())
        return;
    QPainter& c = *canvas;
    const QPen pen = c.pen();
    const QBrush kwast = c.brush();
    QPen nieuw = pen;
    nieuw.setWidth(1);
    if (vullen) {
        // The area under the curve is known, so it is filled as a shape.
        c.setPen(Qt::NoPen);
        c.setBrush(tcolorToQColor(kleur));
        c.drawPolygon(punten);
        c.setBrush(kwast);
    } else {
        nieuw.setColor(tcolorToQColor(kleur));
    }
    // A filled curve gets its outline in the painter's own colour; an unfilled one is drawn in
    // kleur.
    c.setPen(nieuw);
    c.drawPolyline(punten);
    c.setPen(pen);
}

// Takes 201 points at equal steps, moving value and pixel together from the left to the right end
// of the axis.
QPolygon verdelingpunten(const t_assen& a, const tverdeling& v)
{
    QPolygon uit;
    const t_as& h = a.horizontaal;
    const long double schaal = verticaleschaal(a, a.verticaal.maximum);
    if (!std::isfinite(schaal))
        return uit;
    const long double basis = h.onder;
    for (int i = 0; i <= 200; ++i) {
        const long double x = h.minimum + i * (h.bereik() / 200);
        uit << punt(h.links + i * static_cast<long double>(h.rechts - h.links) / 200,
                    basis + veiligekans(v, x) * schaal);
    }
    return uit;
}

// Lets the distribution adjust the vertical maximum first and stores it in a, so whatever is drawn
// on these axes afterwards uses the new scale. A chi-square or F density has no values below 0;
// when the axis spans 0, all 201 points are therefore spent from 0 to the right end.
QPolygon verdelingypunten(t_assen& a, const tverdeling& v)
{
    long double m = a.verticaal.maximum;
    v.maximum(m);
    a.verticaal.maximum = m;
    const t_as& h = a.horizontaal;
    const bool vanafnul = (v.soort == verdelingsoort::chikwadraat || v.soort == verdelingsoort::fverdeling) &&
                          h.minimum <= 0 && 0 < h.maximum;
    if (!vanafnul)
        return verdelingpunten(a, v);
    QPolygon uit;
    const long double schaal = verticaleschaal(a, m);
    if (!std::isfinite(schaal))
        return uit;
    // The pixel of value 0: an axis from -1 to 3 over pixels 0 to 400 puts it at 100.
    const int X0 = pixelgrens(h.links - h.minimum / h.bereik() * (h.rechts - h.links));
    for (int i = 0; i <= 200; ++i) {
        const long double x = i * h.maximum / 200;
        uit << punt(X0 + i * static_cast<long double>(h.rechts - X0) / 200, h.onder + veiligekans(v, x) * schaal);
    }
    return uit;
}

void t_assen::tekenverdeling(const tverdeling& v, TColor kleur)
{
    if (!canvas)
        return;
    const QPen pen = canvas->pen();
    QPen nieuw = pen;
    nieuw.setColor(tcolorToQColor(kleur));
    canvas->setPen(nieuw);
    canvas->drawPolyline(verdelingpunten(*this, v));
    canvas->setPen(pen);
}

void t_assen::tekenverdelingy(const tverdeling& v, TColor kleur)
{
    if (!canvas)
        return;
    QPen nieuw = canvas->pen();
    nieuw.setColor(tcolorToQColor(kleur));
    canvas->setPen(nieuw);
    canvas->drawPolyline(verdelingypunten(*this, v));
}

// Tries to place one dot as low as it fits, starting with its centre r above the axis so that it
// rests on the line. Only placed dots count as obstacles. If the height reaches limiet, the dot
// stays unplaced and allesgeplaatst tells the caller to make another pass.
void tekendot(std::vector<tdotplek*>& lijst, std::size_t index, int r, int limiet, bool& allesgeplaatst)
{
    tdotplek& dot = *lijst[index];
    const std::int32_t x = dot.offset;
    std::int32_t h = r;
    for (const tdotplek* d : lijst) {
        if (!d->geplaatst)
            continue;
        // Computed in 64 bits, since the difference of two extreme offsets does not fit in 32.
        const std::int64_t dx = std::int64_t(x) - d->offset;
        if (std::llabs(dx) < 2 * r && d->hoogte > h - r) {
            // Lifts the dot until the two circles just touch, their centres 2r apart: with r = 5,
            // a neighbour 6 pixels aside at height 5 gives 5 + sqrt(100 - 36) = 13.
            h = d->hoogte + pixelgrens(std::sqrt(static_cast<long double>(4LL * r * r - dx * dx)));
            if (h > limiet) {
                allesgeplaatst = false;
                return;
            }
        }
    }
    if (h < limiet) {
        dot.hoogte = h;
        dot.geplaatst = 1;
    } else {
        // A dot that lands exactly on the limit waits for the next pass like any other.
        allesgeplaatst = false;
    }
}

// Places the dots layer by layer under a rising limit, so low places fill across the whole axis
// before stacks grow. With r = 5 and two dots at one offset, the first lands at 5 under limit 10;
// the second needs 15, fails at limits 10 and 15, and lands under 20. Callers must clear geplaatst
// first, because dots already marked keep their place.
void plaatsdots(std::vector<tdotplek*>& lijst, int r)
{
    // With a radius of 0 the limit would never rise and the loop would not end.
    if (r <= 0)
        r = 1;
    int limiet = r;
    bool allesgeplaatst;
    do {
        allesgeplaatst = true;
        limiet += r;
        for (std::size_t i = 0; i < lijst.size(); ++i)
            if (!lijst[i]->geplaatst)
                tekendot(lijst, i, r, limiet, allesgeplaatst);
    } while (!allesgeplaatst);
}

// Widens the range to put the reference in the middle: 60 to 100 with reference 90 becomes 60 to
// 120. Data without negative values keep a range from 0 at the lowest, even if that moves the
// reference off centre.
void dotbereik(long double& minimum, long double& maximum, long double referentie)
{
    if (referentie != ongedefinieerd) {
        const bool vanafnul = minimum >= 0;
        minimum = std::min(minimum, 0.9L * referentie);
        maximum = std::max(maximum, 1.1L * referentie);
        if (referentie - minimum > maximum - referentie)
            maximum = 2 * referentie - minimum;
        else
            minimum = 2 * referentie - maximum;
        if (vanafnul && minimum < 0)
            minimum = 0;
    }
    // Equal ends would give an axis without length; a single value 5.5 gets the range 5 to 6.
    if (!(minimum < maximum)) {
        minimum = std::trunc(minimum);
        maximum = minimum + 1;
    }
}

void dotas(t_as& as, long double minimum, long double maximum, bool geheel, int labelhoogte, QSize beeld)
{
    long double eerste = 0, tweede = 0;
    std::int32_t aantal = 0;
    schaalbereik(2, minimum, maximum, eerste, tweede, aantal);
    long double stap = tweede - eerste;
    // An axis for whole numbers gets no fractional ticks, so the step becomes 1 and the intervals
    // are counted again. For 2 to 4 the count starts at 3 and drops to 2, as 4 is already reached;
    // for 2 to 4.5 it stays 3 and the axis ends at 5.
    if (geheel && stap != std::trunc(stap)) {
        stap = 1;
        eerste = std::trunc(minimum);
        aantal = static_cast<std::int32_t>(std::trunc(maximum) - std::trunc(minimum)) + 1;
        if (maximum <= eerste + aantal - 1)
            --aantal;
    }
    as.minimum = eerste;
    as.maximum = eerste + aantal * stap;
    as.aantalintervallen = aantal;
    as.horizontaal = 1;
    as.gelijkeintervallen = 1;
    as.labelhoogte = labelhoogte;
    as.links = 40;
    as.rechts = beeld.width() - 40;
    as.boven = as.onder = beeld.height() - 5 * labelhoogte;
}

// Measured from the left end of the axis, not of the image; tekenstippen adds as.links when
// painting. The axis must have its final range and pixels from dotas before this is called.
std::int32_t dotoffset(const t_as& as, long double waarde)
{
    return pixelgrens((waarde - as.minimum) / as.bereik() * (as.rechts - as.links));
}

std::vector<tstreep> labelwaardestrepen(const t_as& as, const tvariabele& var, const QFont& font,
                                        const ttekstmaat& maat)
{
    std::vector<tstreep> uit;
    const tlabellist& lijst = var.indeling().labels;
    for (int j = 0; j < lijst.Count(); ++j) {
        tstreep s;
        s.pixel = as.pixel(lijst[j].waarde);
        s.label = lijst[j].tekst;
        s.metlabel = true;
        // Centres the text under its tick, using widths measured for the device it will be drawn
        // on.
        s.labelplek = QPoint(s.pixel - maat.breedte(font, s.label) / 2, as.onder + 2);
        uit.push_back(std::move(s));
    }
    return uit;
}

QPoint waardeasnaamplek(const t_as& as, int naambreedte)
{
    // Right-aligns the name with the end of the axis. This is the top left of the text, so drawing
    // adds the ascent.
    return QPoint(as.rechts - naambreedte, as.onder + 15);
}

void tekenwaardeas(QPainter& canvas, const t_as& as, const QString& naam)
{
    canvas.drawLine(as.links, as.boven, as.rechts, as.onder);
    const QPoint plek = waardeasnaamplek(as, canvas.fontMetrics().horizontalAdvance(naam));
    canvas.drawText(plek + QPoint(0, canvas.fontMetrics().ascent()), naam);
}

void tekenlabelwaardeas(QPainter& canvas, const t_as& as, const tvariabele& var)
{
    const int ascent = canvas.fontMetrics().ascent();
    for (const tstreep& s : labelwaardestrepen(as, var, canvas.font(), tapparaatmaat(canvas.device()))) {
        canvas.drawLine(s.pixel, as.onder, s.pixel, as.onder + 5);
        canvas.drawText(s.labelplek + QPoint(0, ascent), s.label);
    }
    tekenwaardeas(canvas, as, var.naam);
}

namespace {
// Without colours every dot is light pink; otherwise kleuren holds one colour per dot.
void tekenstippen(QPainter& c, const t_as& as, const std::vector<tdotplek*>& lijst, std::int32_t r,
                  const std::vector<TColor>& kleuren)
{
    c.setBrush(tcolorToQColor(0xFFDDFF));
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        if (!kleuren.empty())
            c.setBrush(tcolorToQColor(kleuren[i]));
        c.drawEllipse(QPoint(as.links + lijst[i]->offset, as.boven - lijst[i]->hoogte), r, r);
    }
    c.setBrush(Qt::white);
}

// Draws a thick vertical line from the axis to two text heights below the top of the image. The
// height comes from the painter's current font, so the callers set asfont again after drawing the
// axis.
void tekenreferentie(QPainter& c, const t_as& as, long double referentie, const ttekstmaat& maat)
{
    if (referentie == ongedefinieerd)
        return;
    const int x = as.pixel(referentie);
    c.setPen(QPen(Qt::black, 3));
    c.drawLine(x, as.onder, x, 2 * maat.hoogte(c.font()));
    c.setPen(QPen(Qt::black, 1));
}
} // namespace

void tekendots(QImage& bitmap, t_as& as, std::vector<tscore>& scores, std::int32_t r, long double& minimum,
               long double& maximum, long double referentie, std::uint8_t)
{
    bitmap.fill(Qt::white);
    QPainter c(&bitmap);
    c.setFont(asfont());
    const tapparaatmaat maat(&bitmap);

    // Reversed extremes, so the first score replaces both. Without scores they stay reversed, and
    // the test below turns them into 0 to 1.
    minimum = ongedefinieerd;
    maximum = -ongedefinieerd;
    for (const tscore& s : scores) {
        minimum = std::min(minimum, s.tempo);
        maximum = std::max(maximum, s.tempo);
    }
    if (minimum > maximum) {
        minimum = 0;
        maximum = 1;
    }
    dotbereik(minimum, maximum, referentie);
    dotas(as, minimum, maximum, false, maat.hoogte(c.font()) + maat.leading(c.font()), bitmap.size());
    as.teken(c, 1, 1, QStringLiteral("bpm"));
    c.setFont(asfont());

    std::vector<tdotplek*> lijst;
    for (tscore& s : scores) {
        s.dot.offset = dotoffset(as, s.tempo);
        s.dot.hoogte = 0;
        s.dot.geplaatst = 0;
        // Pointers into scores: the vector must not grow or shrink until the dots are painted.
        lijst.push_back(&s.dot);
    }
    plaatsdots(lijst, r);
    tekenstippen(c, as, lijst, r, {});
    tekenreferentie(c, as, referentie, maat);
}

// Draws the dot diagram of one variable over the cases of a data set. The range is handed back
// through minimum and maximum as dotbereik leaves it, before dotas rounds it to ticks. Each case
// keeps its dot's position in its work block after the drawing.
void tekendots(QImage& bitmap, t_as& as, tsetup& set, tvariabele& var, std::int32_t r, long double& minimum,
               long double& maximum, long double referentie, std::uint8_t kleuroptie)
{
    bitmap.fill(Qt::white);
    QPainter c(&bitmap);
    c.setFont(asfont());
    const tapparaatmaat maat(&bitmap);

    set.bijwerkenvariabele(var);
    const bool label = var.soort == soortLabel;
    // Only Number and Integer summaries hold a range; a Label's comes from its labels, and
    // any other type has no values to show.
    const bool metwaarden = (var.soort == soortNumber || var.soort == soortInteger) && var.aantalgeldig > 0;
    const bool metdots = label || metwaarden;
    if (label) {
        minimum = var.minlabelwaarde();
        maximum = var.maxlabelwaarde();
    } else if (metwaarden) {
        minimum = var.minimum();
        maximum = var.maximum();
    }
    if (!metdots || minimum > maximum) {
        minimum = 0;
        maximum = 1;
    }
    dotbereik(minimum, maximum, referentie);
    dotas(as, minimum, maximum, var.soort == soortInteger, maat.hoogte(c.font()) + maat.leading(c.font()),
          bitmap.size());
    if (label)
        tekenlabelwaardeas(c, as, var);
    else if (metwaarden)
        as.teken(c, 1, 1, var.naam);
    else
        tekenwaardeas(c, as, var.naam);
    c.setFont(asfont());

    std::vector<tdotplek*> lijst;
    std::vector<TColor> kleuren;
    for (tpersoon& p : set.personen()) {
        long double x = 0;
        tdotplek& dot = p.dotplek();
        dot.hoogte = 0;
        dot.geplaatst = 0;
        // A case without a value keeps this offset, left of the axis, and stays out of the list,
        // so it is neither stacked nor painted.
        dot.offset = -100;
        if (!metdots || !set.geefgetal(var, p, x))
            continue;
        dot.offset = dotoffset(as, x);
        // A dot keeps its address while its case lives, so the pointer stays valid as later cases
        // get their work blocks.
        lijst.push_back(&dot);
        // Added only together with a dot, which keeps colour i belonging to dot i.
        if (kleuroptie)
            kleuren.push_back(static_cast<TColor>(p.groep));
    }
    plaatsdots(lijst, r);
    tekenstippen(c, as, lijst, r, kleuren);
    tekenreferentie(c, as, referentie, maat);
}

} // namespace pm
