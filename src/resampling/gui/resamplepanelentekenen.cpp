/*
 * Draws the still pictures of the three resampling panels into QImages: the data, the reshuffle or
 * resample, and the distribution of the collected statistic. A panel function clears its picture,
 * fixes measures and a linear scale from value to pixel, writes pixel positions into the model's
 * balls or the run's dots, and draws from those positions. The data panel has to be drawn first,
 * because the animation panel takes its range and line height from the result. Helpers that change
 * the pen put back black of width 1, on which the quick stamped dots depend. The distribution
 * panel works from one state struct filled from either run, so both windows share its code.
 */
#include "resampling/gui/resamplepanelentekenen.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

#include "core/tekenen.h"
#include "descriptive/pixels.h"
#include "platform/random.h"
#include "resampling/bootstraprun.h"
#include "resampling/randomtestrun.h"

namespace pm {

namespace {

// A dot of radius 6 with a black outline, drawn once per colour into a picture whose other
// pixels are transparent and cut to the drawn ones; without antialiasing each pixel is the
// ellipse's or untouched, so the stamp gives the pixels of drawing it in place.
constexpr int dotrand = 2, dotmaat = 12 + 2 * dotrand + 1;

// One cached dot: the cut-out picture with the colour it was made for as its search key. The flag
// dekkend decides whether the pixels may be copied straight into a picture or have to go through
// the painter.
struct tdotstempel {
    QRgb kleur = 0;
    QImage beeld;
    QPoint hoek;          // of the picture, from the dot's centre
    bool dekkend = false; // every pixel opaque or untouched
};

// Draws the dot once on a transparent square of 17 by 17 pixels (12 + 2 * 2 + 1), finds the box of
// touched pixels from their alpha, and keeps just that part.
tdotstempel maakdotstempel(const QColor& kleur)
{
    QImage s(dotmaat, dotmaat, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the alpha scan below takes a pixel with alpha 0 as
    // untouched.
    s.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read back.
        QPainter p(&s);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(kleur);
        p.drawEllipse(QRect(dotrand, dotrand, 12, 12));
    }
    QRect getekend;
    bool dekkend = true;
    for (int y = 0; y < dotmaat; ++y)
        for (int x = 0; x < dotmaat; ++x) {
            const int a = qAlpha(s.pixel(x, y));
            if (a != 0)
                getekend |= QRect(x, y, 1, 1);
            // One half-transparent pixel is enough to make this false for the whole stamp, which
            // then goes through drawImage instead of the pixel copy.
            dekkend = dekkend && (a == 0 || a == 255);
        }
    // The ellipse's rectangle starts at (2, 2), so the dot's centre is at (8, 8). If the first
    // touched pixel were at (2, 2), hoek would be (-6, -6), the same offset as the rectangle at x
    // - 6, y - 6 of the drawn ellipse.
    return {kleur.rgba(), s.copy(getekend), getekend.topLeft() - QPoint(6 + dotrand, 6 + dotrand), dekkend};
}

// Copies the opaque pixels of the stamp into the picture the painter draws on, which is what
// drawing it over them gives, where nothing but the picture's edge clips it. False where the
// painter's picture is not such a plain image.
bool stempelin(QPainter& c, QPoint hoek, const tdotstempel& s)
{
    // A plain copy knows nothing of clipping or blending, and the cast below is valid just for a
    // device that is a QImage.
    if (!s.dekkend || c.hasClipping() || !c.device() || c.device()->devType() != QInternal::Image)
        return false;
    auto* doel = static_cast<QImage*>(c.device());
    const QImage::Format f = doel->format();
    // In these three formats an opaque pixel has the same 32 bits, so it can be copied
    // unconverted. The picture has to be detached, because scanLine on shared data first makes a
    // deep copy, and the write would then miss the pixels the painter is working on.
    if ((f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied) ||
        doel->devicePixelRatio() != 1.0 || !doel->isDetached())
        return false;
    // The stamp is cut to the picture, so a dot half over the edge loses the outer part and one
    // wholly outside gives an empty rectangle and no loop step.
    const QRect vlak = QRect(hoek, s.beeld.size()) & doel->rect();
    for (int y = vlak.top(); y <= vlak.bottom(); ++y) {
        // Shifting the source pointer by hoek.x() lets both rows use the picture's x: with the
        // corner at 94, van[94] is column 0 of the stamp.
        const auto* van = reinterpret_cast<const QRgb*>(s.beeld.constScanLine(y - hoek.y())) - hoek.x();
        auto* naar = reinterpret_cast<QRgb*>(doel->scanLine(y));
        for (int x = vlak.left(); x <= vlak.right(); ++x)
            if (qAlpha(van[x]) == 255)
                naar[x] = van[x];
    }
    return true;
}

// Searches the few stamps by colour and makes a missing one on first use. The pointer returned
// stays owned by the static vector, and a null result tells the caller to draw the ellipse itself.
const tdotstempel* dotstempel(const QColor& kleur)
{
    static std::vector<tdotstempel> stempels = [] {
        std::vector<tdotstempel> v;
        v.reserve(8); // never grows past this, so the pictures handed out stay where they are
        return v;
    }();
    for (const tdotstempel& t : stempels)
        if (t.kleur == kleur.rgba())
            return &t;
    // The limit equals the reserved capacity. A ninth push_back could move the elements and leave
    // pointers handed out earlier dangling.
    if (stempels.size() >= 8)
        return nullptr;
    stempels.push_back(maakdotstempel(kleur));
    return &stempels.back();
}

} // namespace

// Draws a dot centred on (x, y), by stamp where that gives the same pixels and by ellipse
// otherwise. The brush is left at kleur. The pen is the caller's: with any but black of width 1
// the outline follows that pen, by the slower ellipse.
void tekenresampledot(QPainter& c, std::int32_t x, std::int32_t y, const QColor& kleur)
{
    // a thousand dots a step: neither pen nor brush is made anew when it already stands
    static const QPen zwart(Qt::black, 1);
    // A brush with another style can still report the right colour, so the style is compared too.
    if (c.brush().style() != Qt::SolidPattern || c.brush().color() != kleur)
        c.setBrush(kleur);
    const tdotstempel* s = kleur.alpha() == 255 ? dotstempel(kleur) : nullptr;
    // The stamp was drawn with this pen, unscaled and without antialiasing, so it replaces the
    // ellipse just where the painter stands the same way. The bounds on x and y keep the sum with
    // the stamp's offset far from integer overflow.
    const bool alsgetekend = s && c.pen() == zwart && !c.testRenderHint(QPainter::Antialiasing) &&
                             c.worldTransform().isIdentity() &&
                             c.compositionMode() == QPainter::CompositionMode_SourceOver && c.opacity() == 1.0 &&
                             x > -1000000 && x < 1000000 && y > -1000000 && y < 1000000;
    if (!alsgetekend) {
        c.drawEllipse(QRect(x - 6, y - 6, 12, 12));
        return;
    }
    const QPoint hoek = QPoint(x, y) + s->hoek;
    // drawImage takes over when the target is not a plain detached picture or when clipping is on,
    // as it goes through the painter and respects both.
    if (!stempelin(c, hoek, *s))
        c.drawImage(hoek, s->beeld);
}

namespace {

// The colours carry meaning across the panels: lime is group A or a single sample, yellow group B,
// red the observed difference or value, blue the new difference and the collected values, fuchsia
// the separator. A change here has to hold for all the panels together.
const QColor limoenkleur(0, 255, 0);
const QColor geelkleur(255, 255, 0);
const QColor roodkleur(255, 0, 0);
const QColor blauwkleur(0, 0, 255);
const QColor grijskleur(128, 128, 128);
const QColor zilverkleur(192, 192, 192);
const QColor fuchsiakleur(255, 0, 255);

QFont paneelfont(int punten, bool vet)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(punten);
    f.setBold(vet);
    return f;
}

const QFont& gewoonfont()
{
    static const QFont f = paneelfont(8, false);
    return f;
}

// Gives a white picture of the asked size and reuses the existing one when the size is unchanged.
// A width or height of 0 becomes 1, since a painter cannot begin on an empty image: 0 by 300 turns
// into 1 by 300.
void maakbeeld(QImage& beeld, QSize maat)
{
    maat = maat.expandedTo(QSize(1, 1));
    if (beeld.size() != maat)
        beeld = maakbitmap(maat);
    else
        beeld.fill(Qt::white);
}

// A text with its top-left corner at (x, y), as the canvas of the panels places it.
void schrijf(QPainter& c, int x, int y, const QString& t)
{
    // drawText places the baseline at y, so the ascent is added to make y the top: with y = 10 and
    // an ascent of 12 the baseline is at 22.
    c.drawText(x, y + c.fontMetrics().ascent(), t);
}

// Puts font and pen back to the panels' normal state but leaves the brush alone. Helpers that
// switch to bold or to a coloured pen end with it, so that later measurements and dots do not
// inherit their settings.
void gewoon(QPainter& c)
{
    c.setFont(gewoonfont());
    c.setPen(QPen(Qt::black, 1));
}

// Bold blue at (panel width - its width - 10, 10); afterwards the normal font.
void paneeltitel(QPainter& c, std::int32_t breedte, const QString& tekst, int punten)
{
    c.setFont(paneelfont(punten, true));
    c.setPen(blauwkleur);
    schrijf(c, breedte - c.fontMetrics().horizontalAdvance(tekst) - 10, 10, tekst);
    gewoon(c);
}

void tekendot(QPainter& c, std::int32_t x, std::int32_t y, const QColor& kleur)
{
    tekenresampledot(c, x, y, kleur);
}

// Draws a filled triangle from the three corners markerdriehoek works out for the point and R. The
// brush is left at kleur, so a following filled shape has to set its own.
void tekenmarker(QPainter& c, std::int32_t x, std::int32_t y, std::int32_t R, const QColor& kleur)
{
    const auto p = markerdriehoek(x, y, R);
    c.setBrush(kleur);
    c.setPen(QPen(Qt::black, 1));
    c.drawPolygon(QPolygon({p[0], p[1], p[2]}));
}

// Joins four points as a bracket: thin uprights from p[0] to p[1] and from p[2] to p[3], with a
// bar of width 3 between them. Without the black pen at the end, later dots would get an outline
// in the bar's colour.
void tekenbalk(QPainter& c, const std::array<QPoint, 4>& p, const QColor& kleur)
{
    c.setPen(QPen(kleur, 1));
    c.drawLine(p[0], p[1]);
    c.setPen(QPen(kleur, 3));
    c.drawLine(p[1], p[2]);
    c.setPen(QPen(kleur, 1));
    c.drawLine(p[2], p[3]);
    c.setPen(QPen(Qt::black, 1));
}

// Whisker, box from the quartiles, median, whisker.
void tekenboxdiagram(QPainter& c, std::int32_t y, std::int32_t h, const std::array<long double, 5>& v,
                     const tpaneelschaal& s)
{
    // The five values have to come in the order minimum, first quartile, median, third quartile,
    // maximum. Nothing here sorts them.
    std::array<std::int32_t, 5> x{};
    for (std::size_t i = 0; i < 5; ++i)
        x[i] = s.pixel(v[i]);
    c.drawLine(x[0], y - h, x[0], y + h);
    c.drawLine(x[0], y, x[1], y);
    c.setBrush(geelkleur);
    c.drawRect(QRect(QPoint(x[1], y - h), QPoint(x[3], y + h)));
    // The median comes after the box, whose yellow fill would otherwise cover it.
    c.drawLine(x[2], y - h, x[2], y + h);
    c.drawLine(x[3], y, x[4], y);
    c.drawLine(x[4], y - h, x[4], y + h);
}

// Sets the axis flat at height y with its two ends and its range. Other fields keep their values,
// and the caller still has to call tekenschaal after it.
void legas(t_as& as, std::int32_t links, std::int32_t rechts, std::int32_t y, const tasbereik& b)
{
    as.horizontaal = 1;
    as.links = links;
    as.rechts = rechts;
    as.boven = as.onder = y;
    as.minimum = b.minimum;
    as.maximum = b.maximum;
}

// Moves the axis to y for one drawing and puts it back, so one axis with one scale can be drawn
// under both groups while dataas keeps its own height.
void tekenas(QPainter& c, t_as& as, std::int32_t y)
{
    const std::int32_t was = as.boven;
    as.boven = as.onder = y;
    as.teken(c, 1, 1, QString());
    as.boven = as.onder = was;
    gewoon(c);
}

void groepletter(QPainter& c, std::int32_t x, std::int32_t y, const QString& letter)
{
    // The height is measured before the bold font is set, so the letter's top lies half a line of
    // the normal font above y.
    const int h = c.fontMetrics().height();
    c.setFont(paneelfont(12, true));
    schrijf(c, x, y - h / 2, letter);
    gewoon(c);
}

tresampledatabeeld datamaten(QPainter& c, QSize maat)
{
    // The font has to be set before it is measured, since the line height and the width of six
    // digits go into the panel's measures.
    gewoon(c);
    const QFontMetrics fm = c.fontMetrics();
    tresampledatabeeld d;
    d.maten = datapaneelmaten(maat.width(), maat.height(), fm.height(), fm.horizontalAdvance(QStringLiteral("123456")));
    return d;
}

// Gives one range and one pair of ends to the drawn axis, to d.as and to d.schaal, so that the
// dots agree with the axis beneath them. The axis is placed before tekenschaal, which works on
// those ends.
void zetschaal(QPainter& c, tresampledatabeeld& d, t_as& dataas, const tasbereik& as)
{
    d.as = as;
    legas(dataas, d.maten.links, d.maten.rechts, d.maten.aslijn, as);
    dataas.tekenschaal(c, 1);
    d.schaal = paneelschaal(d.maten.links, d.maten.rechts, as);
}

// The animation panel's own measures over the data panel's range: with panels of one width a
// value lies at one x in both, and a narrower panel still shows every dot.
tresampledatabeeld animatiematen(QPainter& c, QSize maat, const tresampledatabeeld& data, t_as& as)
{
    tresampledatabeeld d = datamaten(c, maat);
    // The line height R comes from the data panel, so the offsets for stacks, markers and titles
    // that are built from it match there. The range comes from it too, which is why data has to be
    // the result of a finished data panel.
    d.maten.regelhoogte = data.maten.regelhoogte;
    as.gelijkeintervallen = 0;
    zetschaal(c, d, as, data.as);
    return d;
}

// The centres of the two groups, shown where the group has values.
struct tcentra {
    bool A = false, B = false;
    long double a = 0, b = 0;
};

// The dot plots of two groups: B on the axis line, A on bovenbasis, each with its letter, box
// plot, marker and the red bar between the two centres.
void tekentweedotplots(QPainter& c, ttweegroepen& m, t_as& dataas, const tresampledatabeeld& d, bool boxplot,
                       const tcentra& centra)
{
    const tdatapaneelmaten& t = d.maten;
    const std::int32_t R = t.regelhoogte;
    tekenas(c, dataas, t.aslijn);
    // The balls have to be laid out before the dot loop below, which draws at the x and y stored
    // in them.
    legdotplotsuit(m, t, d.schaal);
    tekenas(c, dataas, t.bovenbasis);
    groepletter(c, t.rechts + 3, t.aslijn, QStringLiteral("B"));
    groepletter(c, t.rechts + 3, t.bovenbasis, QStringLiteral("A"));
    // The box plots come before the dots, so dots lie over them. A box is centred 2R above its
    // line with half height R: for R = 12 and a line at 200 it runs from 188 up to 164.
    if (boxplot) {
        if (m.aantalA > 0)
            tekenboxdiagram(c, t.bovenbasis - 2 * R, R, {m.minA, m.q1A, m.mediaanA, m.q3A, m.maxA}, d.schaal);
        if (m.aantalB > 0)
            tekenboxdiagram(c, t.aslijn - 2 * R, R, {m.minB, m.q1B, m.mediaanB, m.q3B, m.maxB}, d.schaal);
    }
    // The vector may hold more balls than are in use: with 50 balls, 12 values in A and 10 in B,
    // the first 22 are drawn.
    const auto n = std::min<std::size_t>(m.ballen.size(), static_cast<std::size_t>(m.aantalA + m.aantalB));
    for (std::size_t i = 0; i < n; ++i) {
        const tposition& b = *m.ballen[i];
        tekendot(c, b.x, b.y, (b.groep % 2) != 0 ? geelkleur : limoenkleur);
    }
    // A centre counts when its group has values and the number itself is defined. The x of 0 given
    // to a missing one is never drawn, because both markers and the bar test the same flags.
    const bool A = centra.A && centra.a != ongedefinieerd, B = centra.B && centra.b != ongedefinieerd;
    const std::int32_t xA = A ? d.schaal.pixel(centra.a) : 0, xB = B ? d.schaal.pixel(centra.b) : 0;
    if (A)
        tekenmarker(c, xA, t.bovenbasis, R, limoenkleur);
    if (B)
        tekenmarker(c, xB, t.aslijn, R, geelkleur);
    if (A && B)
        tekenbalk(c, verschilbalk(xA, t.bovenbasis, xB, t.aslijn, R), roodkleur);
}

// The new groups of a reshuffle or resample: places nA .. n - 1 on the axis line, 0 .. nA - 1
// on the line halfway up.
void stapelnieuwegroepen(const std::vector<tposition*>& plekken, std::int32_t nA, std::int32_t aslijn, std::int32_t R)
{
    // With the axis line at 200 the upper group stands at 100. For R = 12 the last arguments
    // become 88 for the lower stack and 76 for the upper one, so the lower is given less than the
    // 100 pixels between the lines.
    const std::int32_t boven = aslijn / 2;
    // The clamp covers a list shorter than nA: with no places yet and nA = 12 both groups are
    // empty instead of the iterator running past the end. The temporary vectors hold pointers, so
    // new positions land on the balls themselves.
    const auto splits = plekken.begin() + std::clamp<std::int32_t>(nA, 0, static_cast<std::int32_t>(plekken.size()));
    stapelballen(std::vector<tposition*>(splits, plekken.end()), aslijn, (aslijn - 2 * R) / 2);
    stapelballen(std::vector<tposition*>(plekken.begin(), splits), boven, boven - 2 * R);
}

// The letters and both axis lines of the animation panel's two groups.
void tekennieuweassen(QPainter& c, t_as& dataas, const tdatapaneelmaten& t, std::int32_t aslijn, const QString& onder,
                      const QString& boven)
{
    tekenas(c, dataas, aslijn);
    tekenas(c, dataas, aslijn / 2);
    groepletter(c, t.rechts + 3, aslijn, onder);
    groepletter(c, t.rechts + 3, aslijn / 2, boven);
}

void tekennieuwemarkers(QPainter& c, const tpaneelschaal& s, std::int32_t aslijn, std::int32_t R, long double I,
                        long double II)
{
    // It is both markers or none, as the bar needs two ends.
    if (I == ongedefinieerd || II == ongedefinieerd)
        return;
    const std::int32_t x1 = s.pixel(I), x2 = s.pixel(II);
    tekenmarker(c, x1, aslijn / 2, R, grijskleur);
    tekenmarker(c, x2, aslijn, R, grijskleur);
    tekenbalk(c, verschilbalk(x1, aslijn / 2, x2, aslijn, R), blauwkleur);
}

// Measures in the font the painter has now, so the normal font has to be set first. An empty list
// gives 0.
std::int32_t breedstetekst(QPainter& c, const QStringList& teksten)
{
    std::int32_t b = 0;
    const QFontMetrics fm = c.fontMetrics();
    for (const QString& t : teksten)
        b = std::max<std::int32_t>(b, fm.horizontalAdvance(t));
    return b;
}

// The scatter axes: horizontal on the axis line between the data axis' ends, vertical at its
// left end from 2R down.
struct tspreiding {
    tpaneelschaal x, y;
};
// Places both axes over their ranges and returns the matching scales, so points and lines are
// computed from the same ends as the drawn axes.
tspreiding legspreidingsassen(t_assen& a, const tdatapaneelmaten& t, std::int32_t aslijn,
                              const std::array<tasbereik, 2>& b)
{
    legas(a.horizontaal, t.links, t.rechts, aslijn, b[0]);
    t_as& v = a.verticaal;
    v.horizontaal = 0;
    v.links = v.rechts = t.links;
    v.boven = 2 * t.regelhoogte;
    v.onder = aslijn;
    v.minimum = b[1].minimum;
    v.maximum = b[1].maximum;
    // The vertical scale runs from the axis line to the top, so larger values get smaller y. With
    // the line at 200, the top at 24 and a range of 0 to 100, the value 0 falls on 200, 50 on 112
    // and 100 on 24.
    return {paneelschaal(t.links, t.rechts, b[0]), paneelschaal(aslijn, v.boven, b[1])};
}

void tekenspreidingsassen(QPainter& c, t_assen& a)
{
    a.horizontaal.tekenschaal(c, 1);
    a.verticaal.tekenschaal(c, 1);
    a.horizontaal.teken(c, 1, 1, QString());
    a.verticaal.teken(c, 1, 1, QString());
    gewoon(c);
}

// A line y = a + b x across the horizontal axis, clipped to the plot's band. Pixels far beyond
// the band are held at a million, so a steep or undefined resample line stays drawable.
void tekenregressielijn(QPainter& c, const t_assen& a, const tspreiding& s, long double constante, long double helling)
{
    if (constante == ongedefinieerd || helling == ongedefinieerd)
        return;
    // The scale is applied in long double and held within a million before naarpixel makes an
    // integer of it. Going through the scale's own pixel call would round first, when the number
    // may already be too large.
    const auto ypixel = [&](long double x) {
        const long double y = (constante + helling * x) * s.y.s + s.y.o;
        return naarpixel(std::clamp<long double>(y, -1e6L, 1e6L));
    };
    const t_as& h = a.horizontaal;
    // Two ends are enough for a straight line: the heights at the axis' minimum and maximum,
    // joined from its left to its right pixel and cut between the top of the vertical axis and the
    // axis line.
    tekenlijnbinnen(h.links, ypixel(h.minimum), h.rechts, ypixel(h.maximum), a.verticaal.boven, h.onder, c);
}

} // namespace

// ---- Randomisation window --------------------------------------------------------------------

tresampledatabeeld tekenrolldata(QImage& beeld, QSize maat, tRoll& m, t_as& dataas, const trolldatastand& st)
{
    maakbeeld(beeld, maat);
    QPainter c(&beeld);
    tresampledatabeeld d = datamaten(c, maat);
    const tasbereik as = rolldatabereik(m);
    zetschaal(c, d, dataas, as);
    const auto n = std::min<std::size_t>(m.ballen.size(), static_cast<std::size_t>(m.aantalA + m.aantalB));
    // The balls keep their x from here on; the pool moves the entries of volgorde instead.
    for (std::size_t i = 0; i < n; ++i)
        m.ballen[i]->x = d.schaal.pixel(m.ballen[i]->waarde);
    const std::int32_t w = maat.width(), h = maat.height();
    tcentra centra;
    centra.A = m.aantalA > 0;
    centra.B = m.aantalB > 0;
    // A centrummaat of 0 compares means, any other value medians; the reshuffle panel and the
    // distribution follow the same rule.
    centra.a = m.centrummaat == 0 ? m.gemiddeldeA : m.mediaanA;
    centra.b = m.centrummaat == 0 ? m.gemiddeldeB : m.mediaanB;
    if (!st.pool) {
        paneeltitel(c, w, QStringLiteral("Dotplots").toUpper(), 10);
        tekentweedotplots(c, m, dataas, d, st.boxplot, centra);
        return d;
    }
    // The balls are sized to the widest value text, measured in the normal font that datamaten has
    // set.
    d.pool = balpool(w, h, breedstetekst(c, m.waardeteksten));
    paneeltitel(c, w, QStringLiteral("Ball pool A + B").toUpper(), 10);
    // randomposities: a new scatter on every drawing of the panel.
    RandomGenerator& rnd = programRandom();
    // Each entry takes two numbers from programRandom, so redrawing the panel also advances that
    // generator. A tray width or height of 0 or less is raised to 1 before the unsigned cast,
    // which would turn a negative one into a huge bound.
    for (auto& plek : m.volgorde) {
        plek->x = d.pool.baklinks +
                  static_cast<std::int32_t>(rnd.below(static_cast<std::uint64_t>(std::max(d.pool.bakbreedte, 1))));
        plek->y = d.pool.bakboven +
                  static_cast<std::int32_t>(rnd.below(static_cast<std::uint64_t>(std::max(d.pool.bakhoogte, 1))));
    }
    // tekenrollpool opens its own painter on the same picture, and Qt allows one active painter
    // per image.
    c.end();
    tekenrollpool(beeld, m, d, st.verbergplaatst);
    {
        // A fresh painter draws the bar over the balls without antialiasing. Its block closes
        // before cacheKey is read, because drawing changes the key.
        QPainter b(&beeld);
        gewoon(b);
        if (centra.A && centra.B && centra.a != ongedefinieerd && centra.b != ongedefinieerd) {
            const std::int32_t xA = d.schaal.pixel(centra.a), xB = d.schaal.pixel(centra.b);
            const std::int32_t R = d.maten.regelhoogte, y = d.maten.aslijn;
            // The bar hangs under the axis: with R = 12 and the line at 200 its uprights run from
            // 212 to 224.
            tekenbalk(b, {QPoint(xA, y + R), QPoint(xA, y + 2 * R), QPoint(xB, y + 2 * R), QPoint(xB, y + R)},
                      roodkleur);
        }
    }
    // the picture holds the whole pool now, with the bar over its frame
    d.poolheel = st.verbergplaatst ? 0 : beeld.cacheKey();
    return d;
}

namespace {

void tekenpoolballen(QImage& beeld, const tRoll& m, const tresampledatabeeld& d, bool verbergplaatst)
{
    QPainter c(&beeld);
    c.setRenderHint(QPainter::Antialiasing);
    c.setPen(QPen(zilverkleur, 4));
    c.setBrush(Qt::white);
    // The white fill wipes the balls of the last drawing, so the pool can be redrawn alone without
    // clearing the rest of the panel.
    c.drawRect(d.pool.kader());
    gewoon(c);
    const std::int32_t r = d.pool.balstraal;
    const int th = c.fontMetrics().height();
    // One index k runs through ballen, volgorde and the value texts, so the shortest list and the
    // number of values in use bound the loop. A missing text becomes an empty one.
    const auto n = std::min({m.ballen.size(), m.volgorde.size(), static_cast<std::size_t>(m.aantalA + m.aantalB)});
    for (std::size_t k = 0; k < n; ++k) {
        // A ball that already has its place in the panel below disappears from the pool.
        if (verbergplaatst && m.ballen[k]->geplaatst)
            continue;
        const tuitbreiding& p = *m.volgorde[k];
        c.setBrush(static_cast<std::int32_t>(k) < m.aantalA ? limoenkleur : geelkleur);
        c.drawEllipse(QRect(p.x - r, p.y - r, 2 * r, 2 * r));
        const QString t = k < static_cast<std::size_t>(m.waardeteksten.size())
                              ? m.waardeteksten[static_cast<qsizetype>(k)]
                              : QString();
        schrijf(c, p.x - c.fontMetrics().horizontalAdvance(t) / 2, p.y - th / 2, t);
    }
}

} // namespace

// Redraws the pool inside an existing data picture. Qt's cacheKey changes when an image is
// altered, so a key equal to the stored one means the full pool is still there and the work is
// skipped. With balls hidden it is always drawn anew.
void tekenrollpool(QImage& beeld, const tRoll& m, tresampledatabeeld& d, bool verbergplaatst)
{
    if (beeld.isNull() || (!verbergplaatst && d.poolheel != 0 && d.poolheel == beeld.cacheKey()))
        return;
    tekenpoolballen(beeld, m, d, verbergplaatst);
    // Zero marks a pool with balls left out, so the next request for the full pool does redraw.
    d.poolheel = verbergplaatst ? 0 : beeld.cacheKey();
}

void tekenrollschud(QImage& beeld, QSize maat, tRoll& m, const tresampledatabeeld& data, bool metschud,
                    std::int32_t getekendI)
{
    maakbeeld(beeld, maat);
    QPainter c(&beeld);
    t_as dataas;
    const tresampledatabeeld d = animatiematen(c, maat, data, dataas);
    // The axis line lies 3R above the bottom: a picture of 236 high with R = 12 puts it at 200 and
    // the upper group at 100.
    const std::int32_t R = d.maten.regelhoogte, aslijn = beeld.height() - 3 * R;
    const auto aantal = std::min<std::size_t>(m.ballen.size(), static_cast<std::size_t>(m.aantalA + m.aantalB));
    // The balls hold a single x that the data panel also writes, so it is set again for this
    // panel's own width before stacking.
    for (std::size_t i = 0; i < aantal; ++i)
        m.ballen[i]->x = d.schaal.pixel(m.ballen[i]->waarde);
    std::vector<tposition*> plekken(m.geschud.begin(), m.geschud.end());
    // The list can become shorter but not longer, so no null places are added.
    plekken.resize(std::min<std::size_t>(plekken.size(), static_cast<std::size_t>(m.aantalA + m.aantalB)));
    if (m.aantalB > 0 || m.aantalA > 0)
        stapelnieuwegroepen(plekken, m.aantalA, aslijn, R);
    tekennieuweassen(c, dataas, d.maten, aslijn, QStringLiteral("II"), QStringLiteral("I"));
    paneeltitel(c, maat.width(), QStringLiteral("Dotplot samples").toUpper(), 10);
    // Stays true when a reshuffle is shown and no ball is missing; the first one skipped clears it
    // and holds back the new markers.
    bool alle = metschud;
    const auto n = std::min(plekken.size(), m.volgorde.size());
    for (std::size_t p = 0; p < n; ++p) {
        const tposition& b = *plekken[p];
        // A ball of group I from getekendI on is still falling over the picture.
        if (!b.geplaatst || (static_cast<std::int32_t>(p) < m.aantalA && static_cast<std::int32_t>(p) >= getekendI)) {
            alle = false;
            continue;
        }
        // The place decides the new group, but the colour follows bron, the source: a ball from A
        // stays lime wherever it lands. With 12 values in A, a getekendI of 5 and every ball
        // placed, places 0 to 4 and those from 12 on are drawn, and 5 to 11 are left to the
        // falling ball.
        tekendot(c, b.x, b.y, m.volgorde[p]->bron < m.aantalA ? limoenkleur : geelkleur);
    }
    if (alle) {
        const bool mediaan = m.centrummaat != 0;
        tekennieuwemarkers(c, d.schaal, aslijn, R, mediaan ? m.schudmediaanI : m.schudgemiddeldeI,
                           mediaan ? m.schudmediaanII : m.schudgemiddeldeII);
    }
}

// ---- Bootstrap window ------------------------------------------------------------------------

tresampledatabeeld tekenbootdata(QImage& beeld, QSize maat, tBoot& m, t_as& dataas, t_assen& spreidingsassen,
                                 const tbootdatastand& st)
{
    maakbeeld(beeld, maat);
    QPainter c(&beeld);
    tresampledatabeeld d = datamaten(c, maat);
    const tdatapaneelmaten& t = d.maten;
    const std::int32_t R = t.regelhoogte;
    // The number of balls depends on the mode and is bounded by the stored ones, so the indexing
    // below stays in range. The list borrows raw pointers; the model keeps ownership.
    const std::int32_t n =
        std::min<std::int32_t>(bootstrapballen(m, st.modus), static_cast<std::int32_t>(m.ballen.size()));
    std::vector<tposition*> ballen;
    for (std::int32_t i = 0; i < n; ++i)
        ballen.push_back(m.ballen[static_cast<std::size_t>(i)].get());
    // Mode 2 is the scatter plot, with a second scale for waarde2. Mode 0 shows one dot plot, and
    // the remaining branch two groups.
    if (st.modus == 2) {
        const auto b = spreidingsbereik(m);
        d.as = b[0];
        const tspreiding s = legspreidingsassen(spreidingsassen, t, t.aslijn, b);
        // The animation panel's resample lines share the data axis' scale.
        legas(dataas, t.links, t.rechts, t.aslijn, b[0]);
        d.schaal = s.x;
        for (tposition* p : ballen) {
            p->x = s.x.pixel(p->waarde);
            p->y = s.y.pixel(p->waarde2);
        }
        tekenspreidingsassen(c, spreidingsassen);
        for (tposition* p : ballen)
            tekendot(c, p->x, p->y, limoenkleur);
        if (st.regressielijn && m.aantal > 0) {
            c.setPen(QPen(limoenkleur, 3));
            tekenregressielijn(c, spreidingsassen, s, m.constante, m.helling);
            gewoon(c);
        }
    } else {
        zetschaal(c, d, dataas, bootstrapdatabereik(m, st.modus));
        // The x positions are filled in before the balls are handed on for stacking.
        for (tposition* p : ballen)
            p->x = d.schaal.pixel(p->waarde);
        if (st.modus == 0) {
            tekenas(c, dataas, t.aslijn);
            stapelballen(ballen, t.aslijn, t.aslijn - 2 * R);
            if (st.boxplot && n > 0)
                tekenboxdiagram(c, t.aslijn - 2 * R, R, {m.laagste, m.q1, m.mediaan, m.q3, m.hoogste}, d.schaal);
            for (tposition* p : ballen)
                tekendot(c, p->x, p->y, (p->groep % 2) != 0 ? geelkleur : limoenkleur);
        } else {
            tcentra centra;
            centra.A = m.aantalA > 0;
            centra.B = m.aantalB > 0;
            centra.a = m.keuzetwee == 0 ? m.gemiddeldeA : m.mediaanA;
            centra.b = m.keuzetwee == 0 ? m.gemiddeldeB : m.mediaanB;
            tekentweedotplots(c, m, dataas, d, st.boxplot, centra);
        }
    }
    static const std::array<QString, 3> titels = {QStringLiteral("Dotplot"), QStringLiteral("Dotplots"),
                                                  QStringLiteral("Scatter plot")};
    // The clamp keeps the index within the three titles.
    paneeltitel(c, maat.width(), titels[static_cast<std::size_t>(std::clamp(st.modus, 0, 2))], 11);
    return d;
}

// Copies the most recent outcomes, from the index eerstevagelijn gives up to the last. The count
// is first cut to what is stored, so 120 asked with 100 present ends at index 99.
std::vector<std::array<long double, 2>> vageresamplelijnen(const std::vector<std::array<long double, 2>>& uitkomsten,
                                                           std::int32_t aantal)
{
    aantal = std::min<std::int32_t>(aantal, static_cast<std::int32_t>(uitkomsten.size()));
    std::vector<std::array<long double, 2>> r;
    for (std::int32_t k = eerstevagelijn(aantal); k < aantal; ++k)
        r.push_back(uitkomsten[static_cast<std::size_t>(k)]);
    return r;
}

void tekenbootschud(QImage& beeld, QSize maat, tBoot& m, t_assen& spreidingsassen, const tresampledatabeeld& data,
                    const tbootschudstand& st)
{
    maakbeeld(beeld, maat);
    QPainter c(&beeld);
    t_as dataas;
    const tresampledatabeeld d = animatiematen(c, maat, data, dataas);
    const std::int32_t R = d.maten.regelhoogte, aslijn = beeld.height() - 3 * R;
    // A scatter plot starts as complete even without a resample, so the line of the sample itself
    // already shows. The other modes need at least one resample.
    bool alle = st.aantalresamples > 0 || st.modus == 2;
    const std::int32_t n =
        std::min<std::int32_t>(bootstrapballen(m, st.modus), static_cast<std::int32_t>(m.steekproef.size()));
    std::vector<tposition*> punten;
    // Before the first resample the list stays empty, and the same code then draws just axes and
    // title.
    if (st.aantalresamples > 0)
        for (std::int32_t i = 0; i < n; ++i)
            punten.push_back(m.steekproef[static_cast<std::size_t>(i)].get());
    // In mode 1 the index tells the group: with aantalA = 12, point 11 is lime and point 12
    // yellow.
    const auto kleur = [&](std::int32_t i) { return st.modus == 1 && i >= m.aantalA ? geelkleur : limoenkleur; };
    // Besides drawing, this clears alle when a point is still on its way, so it has to run before
    // alle is tested for lines or markers.
    const auto tekengeplaatst = [&] {
        for (std::size_t i = 0; i < punten.size(); ++i) {
            if (!punten[i]->geplaatst) {
                alle = false;
                continue;
            }
            tekendot(c, punten[i]->x, punten[i]->y, kleur(static_cast<std::int32_t>(i)));
        }
    };
    if (st.modus == 2) {
        const tspreiding s = legspreidingsassen(spreidingsassen, d.maten, aslijn, spreidingsbereik(m));
        for (tposition* p : punten) {
            p->x = s.x.pixel(p->waarde);
            p->y = s.y.pixel(p->waarde2);
        }
        tekenspreidingsassen(c, spreidingsassen);
        tekengeplaatst();
        if (alle && st.regressielijn) {
            // The lines go from faint to strong: earlier resamples in thin silver, then the
            // sample's line in lime, then the current resample in black on top. In each outcome,
            // element 0 is the constant and element 1 the slope.
            if (st.uitkomsten) {
                c.setPen(QPen(zilverkleur, 1));
                for (const auto& u : vageresamplelijnen(*st.uitkomsten, st.aantalresamples))
                    tekenregressielijn(c, spreidingsassen, s, u[0], u[1]);
            }
            if (m.aantal > 0) {
                c.setPen(QPen(limoenkleur, 3));
                tekenregressielijn(c, spreidingsassen, s, m.constante, m.helling);
            }
            if (st.aantalresamples > 0) {
                c.setPen(QPen(Qt::black, 3));
                tekenregressielijn(c, spreidingsassen, s, m.trekconstante, m.trekhelling);
            }
            gewoon(c);
        }
    } else {
        for (tposition* p : punten)
            p->x = d.schaal.pixel(p->waarde);
        if (st.modus == 0) {
            tekenas(c, dataas, aslijn);
            stapelballen(punten, aslijn, aslijn - 2 * R);
            tekengeplaatst();
        } else {
            stapelnieuwegroepen(punten, m.aantalA, aslijn, R);
            tekennieuweassen(c, dataas, d.maten, aslijn, QStringLiteral("B"), QStringLiteral("A"));
            tekengeplaatst();
            if (alle) {
                const bool mediaan = m.keuzetwee != 0;
                tekennieuwemarkers(c, d.schaal, aslijn, R, mediaan ? m.trekmediaanA : m.trekgemiddeldeA,
                                   mediaan ? m.trekmediaanB : m.trekgemiddeldeB);
            }
        }
    }
    static const std::array<QString, 3> titels = {QStringLiteral("Resampling from dotplot"),
                                                  QStringLiteral("Resampling from each dotplot"),
                                                  QStringLiteral("Resampling from scatterplot")};
    paneeltitel(c, maat.width(), titels[static_cast<std::size_t>(std::clamp(st.modus, 0, 2))], 11);
}

// ---- Distribution panel ----------------------------------------------------------------------

tverdelingstand rollverdelingstand(const tRoll& m, trandomtestrun& run)
{
    // Fills the shared state from the randomisation run. Dots and outcomes are passed as pointers
    // into the run, not copied, so the state may not outlive it.
    const bool mediaan = m.centrummaat != 0;
    tverdelingstand st;
    st.erzijndata = m.aantalA > 0 && m.aantalB > 0;
    st.aantal = run.aantalschud;
    st.klaar = run.klaaraantal;
    st.dots = &run.dots;
    st.uitkomsten = &run.uitkomsten;
    // The choice is also the column of each outcome pair: 0 for means and 1 for medians. The
    // observed value and the axis title switch with it.
    st.keuze = mediaan ? 1 : 0;
    st.asmin = m.asmin;
    st.asmax = m.asmax;
    st.waargenomen = mediaan ? m.mediaanverschil : m.verschil;
    st.waardedecimalen = mediaan ? m.decimalen + 1 : m.toondecimalen;
    st.schuifdecimalen = m.toondecimalen;
    st.astitel = mediaan ? QStringLiteral("Difference of medians") : QStringLiteral("Difference of means");
    st.regelhoogte = run.regelhoogte;
    return st;
}

// Fills the same state from the bootstrap run, with a side effect: the observed statistic is
// computed again for the current mode and choice and stored in both the model and the run. Dots
// and outcomes stay owned by the run.
tverdelingstand bootverdelingstand(tBoot& m, tbootstraprun& run, const QString& titel)
{
    const std::int32_t modus = run.modus;
    const std::int32_t keuze = bootstrapkeuze(m, modus) == 1 ? 1 : 0;
    m.waargenomen = bootstrapwaargenomen(m, modus, bootstrapkeuze(m, modus));
    run.waargenomen = m.waargenomen;
    // Indexed by mode and then choice: mode 2 with choice 1 gives "Slope", mode 0 with choice 0
    // "Mean".
    static const std::array<std::array<const char*, 2>, 3> astitels = {
        {{"Mean", "Median"}, {"Difference of means", "Difference of medians"}, {"Constant", "Slope"}}};
    tverdelingstand st;
    st.bootstrap = true;
    st.erzijndata = bootstraperzijndata(m, modus);
    st.aantal = run.aantalresamples;
    st.klaar = run.klaaraantal;
    st.dots = &run.dots;
    st.uitkomsten = &run.uitkomsten;
    st.keuze = keuze;
    st.asmin = m.asmin;
    st.asmax = m.asmax;
    st.waargenomen = m.waargenomen;
    st.waardedecimalen = m.toondecimalen + 2;
    st.schuifdecimalen = m.toondecimalen + 2;
    st.astitel = QString::fromLatin1(
        astitels[static_cast<std::size_t>(std::clamp(modus, 0, 2))][static_cast<std::size_t>(keuze)]);
    st.titel = titel;
    st.regelhoogte = run.regelhoogte;
    st.aantallinks = run.aantallinks;
    st.aantalrechts = run.aantalrechts;
    return st;
}

// Draws in layers: axes, histogram or dots, observed value, tail shares, separator. It also writes
// back: the axis gets its place, the separator its corrected position and counts, and the dots
// their layout. The result holds the measures and scale that belong to this picture.
tverdelingbeeld tekenverdelingpaneel(QImage& beeld, QSize maat, const tverdelingstand& st, t_as& as, t_schuif& schuif)
{
    maakbeeld(beeld, maat);
    QPainter c(&beeld);
    gewoon(c);
    const QFontMetrics fm = c.fontMetrics();
    const std::int32_t W = maat.width(), R = st.regelhoogte;
    tverdelingbeeld v;
    v.maten = verdelingmaten(W, maat.height(), R, fm.horizontalAdvance(QChar('h')));
    const tverdelingmaten& t = v.maten;
    v.as = verdelingbereik(st.asmin, st.asmax);
    v.schaal = paneelschaal(t.links, t.rechts, v.as);
    legas(as, t.links, t.rechts, t.aslijn, v.as);

    // tekenassen
    c.drawLine(t.vertx, t.asboven, t.vertx, t.aslijn);
    c.drawLine(t.vertx, t.aslijn, t.rechts + t.stap / 2, t.aslijn);
    // Without data the panel keeps its bare lines, and the separator's fields stay as they were.
    if (!st.erzijndata) {
        c.drawLine(t.links, t.aslijn, t.rechts, t.aslijn);
        return v;
    }
    as.tekenschaal(c, 1);
    as.teken(c, 1, 1, st.astitel);
    gewoon(c);

    // The empty list stands in for a null pointer, so the classes and the separator's counts need
    // no separate test.
    const std::vector<std::array<long double, 2>> geen;
    const auto& uitkomsten = st.uitkomsten ? *st.uitkomsten : geen;
    // The total decides between the two forms, while the classes below count just the finished
    // values.
    v.histogram = toonhistogram(st.aantal);
    if (v.histogram) {
        const tverdelingklassen k = verdelingklassen(uitkomsten, st.keuze, st.klaar, v.as);
        const int th = fm.height();
        for (std::int32_t j = 1; j <= 5; ++j) {
            const std::int32_t y = telschaaly(t, j);
            const QString label = QString::number(telschaallabel(k, j));
            // The count ends where its tick begins: with the vertical line at 60 and a label 20
            // wide, the text starts at 35 and the tick runs from 55 to 60.
            schrijf(c, t.vertx - fm.horizontalAdvance(label) - 5, y - th / 2, label);
            c.drawLine(t.vertx - 5, y, t.vertx, y);
        }
        c.setBrush(blauwkleur);
        for (std::int32_t i = 0; i < 80; ++i) {
            const thistogrambalk b = histogrambalk(t, k, i);
            c.drawRect(QRect(QPoint(b.links, b.boven), QPoint(b.rechts, t.aslijn)));
        }
    } else if (st.dots) {
        // The layout uses the full number, while the drawing stops at klaar: with 40 collected and
        // 39 finished, dot 39 has its place but is not yet in the picture.
        legverdelingdotsuit(*st.dots, st.aantal, t, v.schaal);
        const std::int32_t klaar = std::min<std::int32_t>(st.klaar, static_cast<std::int32_t>(st.dots->size()));
        for (std::int32_t i = 0; i < klaar; ++i)
            tekendot(c, (*st.dots)[static_cast<std::size_t>(i)].x, (*st.dots)[static_cast<std::size_t>(i)].y,
                     blauwkleur);
    }
    if (!st.bootstrap)
        paneeltitel(c, W, QStringLiteral("Distribution of differences").toUpper(), 10);
    // Where the title stands (drawn last in the bootstrap window), for the tail texts to keep clear.
    const QString titeltekst = st.bootstrap ? st.titel : QStringLiteral("Distribution of differences").toUpper();
    // The box repeats the sums of paneeltitel, so size and margins have to change in both places.
    // A title 120 wide in a panel of 600 starts at x = 470.
    const QFontMetrics titelmaat(paneelfont(st.bootstrap ? 11 : 10, true));
    const QRect titelvak(W - titelmaat.horizontalAdvance(titeltekst) - 10, 10, titelmaat.horizontalAdvance(titeltekst),
                         titelmaat.height());

    const bool gedefinieerd = st.waargenomen != ongedefinieerd;
    const QString waarde = resamplewaarde(st.waargenomen, st.waardedecimalen);
    c.setFont(paneelfont(8, true));
    // An undefined value has no pixel, so line and text are left out. With R = 12 the red line
    // ends at y = 24 and its text has its top at 12, just above.
    if (gedefinieerd) {
        v.waargenomenx = v.schaal.pixel(st.waargenomen);
        c.setPen(QPen(roodkleur, 3));
        c.drawLine(v.waargenomenx, t.aslijn, v.waargenomenx, 2 * R);
        c.setPen(roodkleur);
        schrijf(c, v.waargenomenx - c.fontMetrics().horizontalAdvance(waarde) / 2, R, waarde);
    }
    gewoon(c);
    // In the bootstrap window these shares and those of the separator are placed at the same
    // height, 2R, so the observed ones give way while the separator is visible.
    if (st.bootstrap && gedefinieerd && st.aantal > 0 && !schuif.zichtbaar) {
        const QString l = resamplepercentage(st.aantallinks, st.aantal),
                      r = resamplepercentage(st.aantalrechts, st.aantal);
        const QString lt = QStringLiteral("<=") + waarde, rt = QStringLiteral(">=") + waarde;
        tschuiftekstplekken p = schuiftekstplekken(v.waargenomenx, t.links, t.rechts, W, 2 * R, R, false,
                                                   fm.horizontalAdvance(l), fm.horizontalAdvance(r),
                                                   fm.horizontalAdvance(lt), fm.horizontalAdvance(rt));
        // The places are worked out first from the line and the panel's edges, then moved clear of
        // the title's box; both steps need the same four text widths.
        ontwijktitel(p, titelvak, fm.height(), fm.horizontalAdvance(l), fm.horizontalAdvance(r),
                     fm.horizontalAdvance(lt), fm.horizontalAdvance(rt));
        schrijf(c, p.linksaandeel.x(), p.linksaandeel.y(), l);
        schrijf(c, p.linkstekst.x(), p.linkstekst.y(), lt);
        schrijf(c, p.rechtsaandeel.x(), p.rechtsaandeel.y(), r);
        schrijf(c, p.rechtstekst.x(), p.rechtstekst.y(), rt);
    }
    if (schuif.zichtbaar) {
        // Position, value and the counts on both sides come from one call and are stored in
        // schuif, so the next drawing starts from the corrected position and other readers see the
        // counts that match this picture.
        const tschuiftelling s =
            schuiftellingen(schuif.pixel, schuif.waarde, t.links, t.rechts, v.schaal, uitkomsten, st.keuze, st.aantal);
        schuif.pixel = s.x;
        schuif.waarde = s.waarde;
        schuif.aantal1 = s.links;
        schuif.aantal2 = s.rechts;
        // This waarde is the separator's own value and hides the observed one of the same name
        // within the block.
        const QString waarde = resamplewaarde(s.waarde, st.schuifdecimalen);
        c.setPen(QPen(fuchsiakleur, 2));
        c.drawLine(s.x, t.aslijn, s.x, 2 * R);
        gewoon(c);
        if (st.aantal > 0) {
            const QString l = resamplepercentage(s.links, st.aantal), r = resamplepercentage(s.rechts, st.aantal);
            const QString lt = QStringLiteral("<=") + waarde, rt = QStringLiteral(">=") + waarde;
            // In the randomisation window the texts start at 3R instead of 2R, one line lower: 36
            // instead of 24 for R = 12.
            tschuiftekstplekken p = schuiftekstplekken(s.x, t.links, t.rechts, W, st.bootstrap ? 2 * R : 3 * R, R,
                                                       st.bootstrap, fm.horizontalAdvance(l), fm.horizontalAdvance(r),
                                                       fm.horizontalAdvance(lt), fm.horizontalAdvance(rt));
            ontwijktitel(p, titelvak, fm.height(), fm.horizontalAdvance(l), fm.horizontalAdvance(r),
                         fm.horizontalAdvance(lt), fm.horizontalAdvance(rt));
            schrijf(c, p.linksaandeel.x(), p.linksaandeel.y(), l);
            schrijf(c, p.linkstekst.x(), p.linkstekst.y(), lt);
            schrijf(c, p.rechtsaandeel.x(), p.rechtsaandeel.y(), r);
            schrijf(c, p.rechtstekst.x(), p.rechtstekst.y(), rt);
        }
    }
    // As the last layer, the bootstrap title stays readable over the lines and dots drawn before
    // it.
    if (st.bootstrap)
        paneeltitel(c, W, st.titel, 11);
    return v;
}

} // namespace pm
