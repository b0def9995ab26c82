/*
 * Turns the open tab's model and control values into sectors and ticks, and paints these, the
 * needle and the outcome box with QPainter. bouwschijf does the first half and writes parsed
 * parameters into the model and waarden on the way, so it has to run before anything relies on
 * those values. tekenschijf and the needle functions only read. Positions on the rim go through
 * hoekvan, and the needle meets the disc only if its points come from the same tschijfmaat that
 * schijfmaat gives for the picture.
 */
#include "random/spinnerschijf.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/scales.h"
#include "core/vars.h"
#include "games/varsbal.h"
#include "maths/rekkans.h"
#include "platform/tcolor.h"

namespace pm {

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

std::int32_t rond(long double x)
{
    return static_cast<std::int32_t>(std::nearbyint(x));
}

// A scale of a wide range over tiny steps would never end; far more ticks than the rim has
// pixels show nothing more.
constexpr std::int32_t maxstrepen = 100000;

void uniform(tspinner& model, const tschijfinvoer& invoer, tspinnerschijf& schijf, tschijfwaarden& waarden)
{
    model.van = invoer.van;
    model.tot = invoer.tot;
    // Set before the returns below, so the caller also gets the width of a range that has no
    // scale.
    waarden.waardebereik = model.tot - model.van;
    model.decimalen = 3;
    // An empty range has no scale: the bare circle with its hub.
    if (!(waarden.waardebereik > 0) || !std::isfinite(waarden.waardebereik))
        return;
    long double start = 0, eerste = 0;
    std::int32_t aantal = 0;
    try {
        // Only the distance between the first two scale positions is used further on. A RangeError
        // leaves a disc without ticks but with its hub.
        schaalbereik(3, model.van, model.tot, start, eerste, aantal);
    } catch (const RangeError&) {
        return;
    }
    const long double stap = eerste - start;
    // Written as a negation so that NaN is refused too. A zero step would put maxstrepen ticks on
    // one spot.
    if (!(stap > 0))
        return;
    // Each tick from its index, and "to" itself left out with a margin far below a step: summed
    // steps drift, and a tick a hair below "to" would write a second label over "from".
    const long double grens = model.tot - stap * 1e-9L;
    for (std::int32_t j = 0; j < maxstrepen; ++j) {
        const long double t = start + j * stap;
        if (!(t < grens))
            break;
        // The scale may begin below "from"; those positions would fall before twelve o'clock and
        // are skipped. With a range of 0 to 4, t = 1 lies at a quarter turn, which is angle 0,
        // three o'clock.
        if (t >= model.van)
            schijf.strepen.push_back({hoekvan((t - model.van) / waarden.waardebereik), getaldecimalen2(-1, t), false});
    }
}

void uniformdiscreet(tspinner& model, const tschijfinvoer& invoer, tspinnerschijf& schijf, tschijfwaarden& waarden)
{
    model.vangeheel = invoer.vangeheel;
    model.totgeheel = invoer.totgeheel;
    // Widened to 64 bits because tot - van + 1 can exceed 32 bits. When tot is below van the loop
    // does not run, so the divisions by n are never reached with n = 0.
    const std::int64_t van = model.vangeheel, tot = model.totgeheel;
    const std::int64_t n = tot - van + 1;
    waarden.aantalwaarden = static_cast<std::int32_t>(n);
    const std::int64_t d = tot - van;
    // The label step grows with the range. For 1 to 6, d = 5 gives s = 1: a white sector and a
    // label for each value. For 1 to 100, d = 99 gives s = 10: labels at 10, 20 up to 100, short
    // ticks elsewhere and no sectors.
    const std::int64_t s = d < 50 ? 1 : d < 100 ? 10 : d < 250 ? 25 : d < 1000 ? 50 : 100;
    for (std::int64_t v = van; v <= tot; ++v) {
        const long double f1 = static_cast<long double>(v - van) / n;
        const long double f2 = static_cast<long double>(v + 1 - van) / n;
        // The tick stands in the middle of the value's share of the turn. For 1 to 6, value 1 owns
        // 0 to 1/6 and its tick is at 1/12.
        const long double midden = hoekvan((static_cast<long double>(v - van) + 0.5L) / n);
        if (s == 1) {
            schijf.sectoren.push_back({f1, f2, Qt::white});
            schijf.strepen.push_back({midden, QString::number(v), false});
        } else if (v % s == 0) {
            schijf.strepen.push_back({midden, QString::number(v), false});
        } else {
            schijf.strepen.push_back({midden, QString(), true});
        }
    }
    model.decimalen = 0;
}

// waarde is written only on success, so a field that cannot be read leaves the model's earlier
// value in place.
bool leesveld(const QString& tekst, long double& waarde)
{
    QString melding;
    long double w = 0;
    if (!leesreeel(tekst, w, melding))
        return false;
    waarde = w;
    return true;
}

} // namespace

const std::array<QColor, 7>& spinnerkleuren()
{
    static const std::array<QColor, 7> k = {QColor(255, 0, 0),   QColor(0, 255, 0), QColor(0, 0, 255),
                                            QColor(255, 255, 0), QColor(0, 128, 0), QColor(128, 128, 128),
                                            QColor(0, 255, 255)};
    return k;
}

tschijfmaat schijfmaat(std::int32_t breedte, std::int32_t hoogte)
{
    return {std::min(breedte, hoogte) / 2 - 20, breedte / 2, hoogte / 2};
}

// Linear and never wrapped: f = 0 gives pi/2 and f = 1 gives -3 pi/2. The sector middles in
// bouwschijf are averages of two such angles and depend on this.
long double hoekvan(long double f)
{
    return pi / 2 - 2 * pi * f;
}

// The sine is subtracted because pixel rows grow downwards.
QPoint schijfpunt(const tschijfmaat& m, long double r, long double a)
{
    return {m.middenx + rond(r * std::cos(a)), m.middeny - rond(r * std::sin(a))};
}

tspinnerschijf bouwschijf(tspinner& model, const tschijfinvoer& invoer, tschijfwaarden& waarden)
{
    tspinnerschijf schijf;
    switch (invoer.tab) {
    case 0: {
        // The total read on the next line comes from this call, so the order matters.
        model.bouwcumulatief();
        const long double totaal = model.totaal;
        // Summed as integers, so that each sector starts exactly where the one before ended.
        // Counts 2, 0 and 3 with total 5 give sectors 0 to 0.4 and 0.4 to 1.
        std::int64_t lopend = 0;
        for (const tbal& b : model.klassen) {
            if (b.aantal <= 0)
                continue;
            const long double f1 = lopend / totaal;
            lopend += b.aantal;
            const long double f2 = lopend / totaal;
            const auto k = static_cast<std::size_t>(std::clamp<std::int32_t>(b.kleur, 0, 6));
            schijf.sectoren.push_back({f1, f2, spinnerkleuren()[k]});
        }
        break;
    }
    case 1: {
        if (!model.leesgetallen()) {
            schijf.naaf = false;
            break;
        }
        // m is the index of the last sector, which touches sector 0 at twelve o'clock. The loop
        // looks for a number of colours that does not divide m, so that those two differ: with 7
        // values m = 6, 2 and 3 divide it, and k = 4 colours the last sector with index 2. Up to
        // three values keep k = 2; without the guard m = 0 would loop forever.
        const auto m = static_cast<std::int32_t>(model.verschillend.size()) - 1;
        std::int32_t k = 2;
        if (m > 2)
            while (m % k == 0)
                ++k;
        const long double aantal = model.aantalwaarden;
        std::int64_t lopend = 0;
        for (std::size_t i = 0; i < model.verschillend.size(); ++i) {
            const long double f1 = lopend / aantal;
            lopend += model.frequenties[i];
            const long double f2 = lopend / aantal;
            schijf.sectoren.push_back({f1, f2, tcolorToQColor(kleuren[i % static_cast<std::size_t>(k)])});
            schijf.strepen.push_back(
                {(hoekvan(f1) + hoekvan(f2)) / 2, getaldecimalen2(-1, model.verschillend[i]), false});
        }
        break;
    }
    default:
        switch (invoer.verdeling) {
        case 0: uniform(model, invoer, schijf, waarden); break;
        case 1: uniformdiscreet(model, invoer, schijf, waarden); break;
        case 2: {
            // Outcome 1 takes the first p of the turn and 0 the rest. With p = 0.3 the labels
            // stand at 0.15 and 0.65 of a turn.
            if (!leesveld(invoer.kans, model.kans)) {
                schijf.naaf = false;
                break;
            }
            const long double p = model.kans;
            schijf.sectoren.push_back({0, p, QColor(0, 255, 0)});
            schijf.strepen.push_back({(hoekvan(0) + hoekvan(p)) / 2, QStringLiteral("1"), false});
            schijf.sectoren.push_back({p, 1, QColor(255, 0, 0)});
            schijf.strepen.push_back({(hoekvan(p) + hoekvan(1)) / 2, QStringLiteral("0"), false});
            model.decimalen = 3;
            break;
        }
        default: {
            long double mu = 0, sigma = 0;
            // Read into locals first, so that the model's mu and sigma change together or not at
            // all.
            if (!leesveld(invoer.mu, mu) || !leesveld(invoer.sigma, sigma)) {
                schijf.naaf = false;
                break;
            }
            model.mu = mu;
            model.sigma = sigma;
            // Ticks run over z from -3 to 3 in tenths, counted in integers to avoid drift. Each
            // stands at its cumulative probability, so z = 0 is at six o'clock and the tails crowd
            // together near twelve. Labels show mu + z sigma at whole z and at plus and minus 0.5
            // and 1.5.
            for (std::int32_t i = -30; i <= 30; ++i) {
                const long double z = i / 10.0L;
                const bool label = i % 10 == 0 || i == -15 || i == -5 || i == 5 || i == 15;
                schijf.strepen.push_back(
                    {hoekvan(normaalcum(z)), label ? getaldecimalen2(4, mu + z * sigma) : QString(), !label});
            }
            model.decimalen = 3;
            break;
        }
        }
        break;
    }
    return schijf;
}

QLine streeplijn(const tschijfmaat& m, std::int32_t r, long double a, std::int32_t lengte)
{
    return {schijfpunt(m, r, a), schijfpunt(m, r + lengte, a)};
}

// The label grows away from the disc: to the right of ticks on the right half, otherwise to the
// left, above or below the tick in the outer quarters of the height and centred on it in between.
// At twelve o'clock x1 is 0, which counts as left: r = 100, w = 20 and h = 12 give the corner
// (middenx - 20, middeny - 122).
QPoint labelplek(const tschijfmaat& m, std::int32_t r, long double a, std::int32_t w, std::int32_t h)
{
    const std::int32_t x1 = rond(r * std::cos(a));
    const std::int32_t y1 = -rond(r * std::sin(a));
    const std::int32_t x2 = rond((r + 10) * std::cos(a));
    const std::int32_t y2 = -rond((r + 10) * std::sin(a));
    const std::int32_t x = x1 > 0 ? m.middenx + x2 : m.middenx + x2 - w;
    std::int32_t y = m.middeny + y2 - h / 2;
    if (y1 > r / 2)
        y = m.middeny + y2;
    else if (y1 < -(r / 2))
        y = m.middeny + y2 - h;
    return {x, y};
}

void tekenschijf(QImage& beeld, const tspinnerschijf& schijf, const QFont& font)
{
    beeld.fill(Qt::white);
    const tschijfmaat m = schijfmaat(beeld.width(), beeld.height());
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    const QRect cirkel(m.middenx - m.straal, m.middeny - m.straal, 2 * m.straal, 2 * m.straal);
    p.drawEllipse(cirkel);
    for (const tspinnersector& s : schijf.sectoren) {
        p.setBrush(s.kleur);
        const long double graden = 180 / pi;
        // drawPie takes sixteenths of a degree and turns counterclockwise, while sectors run
        // clockwise, so the slice starts at its end fraction. Sector 0 to 0.25 gives begin 0 and
        // length 1440, the upper right quarter.
        const int begin = rond(hoekvan(s.tot) * graden * 16);
        const int lengte = rond((s.tot - s.van) * 360 * 16);
        p.drawPie(cirkel, begin, lengte);
    }
    p.setBrush(Qt::white);
    const QFontMetrics fm(font);
    // Remembers short ticks only. Comparing rounded pixels with just the previous one is enough,
    // because the ticks come in order round the rim.
    QLine vorige;
    for (const tspinnerstreep& s : schijf.strepen) {
        if (s.kort) {
            // A wide discrete range has far more ticks than the rim has pixels: a tick on the
            // pixels of the one before adds nothing.
            const QLine lijn = streeplijn(m, m.straal, s.hoek, 5);
            if (lijn != vorige)
                p.drawLine(lijn);
            vorige = lijn;
            continue;
        }
        p.drawLine(streeplijn(m, m.straal, s.hoek, 10));
        const int w = fm.horizontalAdvance(s.tekst);
        const int h = fm.height();
        const QPoint plek = labelplek(m, m.straal, s.hoek, w, h);
        p.drawText(QRect(plek, QSize(w, h)), Qt::AlignLeft | Qt::AlignTop, s.tekst);
    }
    // Last, so that the hub covers the point where the sectors meet.
    if (schijf.naaf) {
        p.setBrush(Qt::black);
        p.drawEllipse(QRect(m.middenx - 5, m.middeny - 5, 10, 10));
    }
}

// A rotation over pi - theta. At theta = 0 the cosine is -1, so the point (0, 65) lands 65 pixels
// above the centre; at theta = pi/2 it lands 65 pixels to the right, which makes the turn
// clockwise.
QPoint draaipunt(const tschijfmaat& m, long double theta, std::int32_t x, std::int32_t y)
{
    const long double c = std::cos(pi - theta);
    const long double s = std::sin(pi - theta);
    return {m.middenx - rond(x * c - y * s), m.middeny + rond(x * s + y * c)};
}

std::array<QPoint, 4> naaldpunten(const tschijfmaat& m, long double theta)
{
    const std::int32_t half = m.straal / 2;
    return {draaipunt(m, theta, 0, half), draaipunt(m, theta, 15, half), draaipunt(m, theta, -15, half),
            draaipunt(m, theta, 0, half + 30)};
}

QString uitkomsttekst(const QString& tekst)
{
    return QLatin1Char(' ') + tekst + QLatin1Char(' ');
}

QFont uitkomstfont(const QFont& font)
{
    QFont f = font;
    // Qt gives a point size of -1 for a font that was set in pixels; such a font grows in pixels
    // instead.
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() + 6);
    else
        f.setPixelSize(f.pixelSize() + 8);
    f.setBold(true);
    return f;
}

// Measures the same padded text in the same enlarged font that tekennaald paints; change one and
// the text no longer fits its box.
QRect uitkomstvak(QSize beeld, const QString& tekst, const QFont& font)
{
    const QFontMetrics fm(uitkomstfont(font));
    const QString t = uitkomsttekst(tekst);
    const int w = fm.horizontalAdvance(t);
    const int h = fm.height();
    return {beeld.width() - w - 10, beeld.height() - h - 10, w, h};
}

// Nothing is erased here, so each new angle needs a fresh copy of the disc, or the earlier needle
// stays visible. punten must keep the order of naaldpunten: shaft end first, then the three
// corners of the head.
void tekennaald(QImage& beeld, const tschijfmaat& m, const std::array<QPoint, 4>& punten, bool toontekst,
                const QString& tekst, const QFont& font)
{
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPoint(m.middenx, m.middeny), punten[0]);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    const QPoint driehoek[3] = {punten[1], punten[2], punten[3]};
    p.drawPolygon(driehoek, 3);
    if (!toontekst || tekst.isEmpty())
        return;
    const QRect vak = uitkomstvak(beeld.size(), tekst, font);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(vak);
    p.setPen(Qt::black);
    p.setFont(uitkomstfont(font));
    p.drawText(vak, Qt::AlignLeft | Qt::AlignTop, uitkomsttekst(tekst));
}

} // namespace pm
