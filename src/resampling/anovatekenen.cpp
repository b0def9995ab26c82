/*
 * Paints the one-factor sample picture as a stack of bands, one per group, on a value axis they
 * share so that positions can be compared between groups. tekenanova1 sizes and clears the image,
 * measures the text, gets the mapping from values to pixels from anova1as and the heights from
 * anova1banden, then paints band by band. Measuring comes before layout because the axis starts to
 * the right of a label and the shift buttons stand beside the names. The smaller drawing functions
 * work on the painter and the finished axis they are given and keep no state of their own.
 */
#include "resampling/anovatekenen.h"

#include <QPainter>
#include <cmath>

#include "core/assen.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/scales.h"
#include "core/vars.h"
#include "maths/verdeling.h"
#include "platform/tcolor.h"
#include "sampling/varssampling.h"

namespace pm {

namespace {

// When pixelvan yields no pixel, the sign picks -16000 or 16000, so a drawing call still gets an
// ordinary integer. NaN is not below 0 and would take the 16000 branch.
std::int32_t rond(long double x)
{
    const std::optional<std::int32_t> p = pixelvan(x);
    return p ? *p : (x < 0 ? -16000 : 16000);
}

void zetwaardeas(t_as& h, const tanova1as& as, std::int32_t aslijn)
{
    h.horizontaal = 1;
    h.minimum = as.minimum;
    h.maximum = as.maximum;
    h.links = as.links;
    h.rechts = as.rechts;
    h.boven = h.onder = aslijn;
}

QString groepnaam(std::int32_t g)
{
    return QStringLiteral("Group ") + QString::number(g + 1);
}

} // namespace

QFont anovabeeldfont(bool vet)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    f.setBold(vet);
    return f;
}

void anovadichtheid(QPainter& c, const tanova1as& as, std::int32_t boven, std::int32_t aslijn, long double mu,
                    long double sigma)
{
    tverdeling normaal;
    normaal.soort = verdelingsoort::normaal;
    normaal.reeel1 = mu;
    normaal.reeel2 = sigma;
    t_assen assen;
    assen.canvas = &c;
    zetwaardeas(assen.horizontaal, as, aslijn);
    // Equal left and right ends make the vertical axis a line at the left end of the horizontal
    // one; boven to aslijn is the height the curve may use.
    assen.verticaal.links = assen.verticaal.rechts = as.links;
    assen.verticaal.boven = boven;
    assen.verticaal.onder = aslijn;
    // Save and restore keep the antialiasing, and whatever the curve drawing sets on the painter,
    // out of the caller's later lines.
    c.save();
    c.setRenderHint(QPainter::Antialiasing);
    assen.tekenverdelingy(normaal, 0x000000);
    c.restore();
}

// With lh = 15 the base runs from x - 5 to x + 5, 10 pixels below the axis, so the triangle hangs
// under the line and leaves the space above it to the dots. The caller's pen and brush are
// restored.
void anovadriehoek(QPainter& c, std::int32_t x, std::int32_t aslijn, std::int32_t lh, const QColor& kleur)
{
    const QPoint driehoek[] = {{x, aslijn}, {x - lh / 3, aslijn + (2 * lh) / 3}, {x + lh / 3, aslijn + (2 * lh) / 3}};
    c.save();
    c.setPen(kleur);
    c.setBrush(kleur);
    c.drawPolygon(driehoek, 3);
    c.restore();
}

void anovatekenas(QPainter& c, const tanova1as& as, std::int32_t aslijn, bool lijn)
{
    t_as h;
    zetwaardeas(h, as, aslijn);
    h.gelijkeintervallen = 1;
    h.aantalintervallen = as.intervallen;
    h.teken(c, lijn ? 1 : 0, 1, QString());
}

// The font must be set on the painter beforehand, as the width of X is measured in it. drawText
// expects a baseline, so the ascent is added to the text top y. The returned width lets the caller
// put a subscript right after the X.
std::int32_t anovastreepx(QPainter& c, std::int32_t x, std::int32_t y, const QString& tekst, std::int32_t streepboven,
                          std::int32_t rechtsextra)
{
    const QFontMetrics fm = c.fontMetrics();
    const std::int32_t xb = fm.horizontalAdvance(QStringLiteral("X"));
    c.drawText(x, y + fm.ascent(), tekst);
    c.drawLine(x - 2, y - streepboven, x + xb + rechtsextra, y - streepboven);
    return xb;
}

std::int32_t tanova1as::pixel(long double v) const
{
    return rond(v * schaal + offset);
}

// The scale maps minimum to links and maximum to rechts. For an axis from 4 to 16 between pixels
// 100 and 580, schaal is 480 / 12 = 40 and offset 580 - 640 = -60, so the value 10 lands on 340.
// Values outside the axis are not clamped and fall beyond its ends.
tanova1as anova1as(const t_anova& m, std::int32_t breedte, std::int32_t spreadbreedte)
{
    tanova1as a;
    long double start = 0, tweede = 0;
    std::int32_t aantal = 1;
    try {
        schaalbereik(3, m.mu - 3 * m.sigma, m.mu + 3 * m.sigma, start, tweede, aantal);
    } catch (const std::exception&) {
        // All three are set again, since the failed call may have changed some of them; one
        // interval then spans the plain range.
        start = m.mu - 3 * m.sigma;
        tweede = m.mu + 3 * m.sigma;
        aantal = 1;
    }
    a.minimum = start;
    a.maximum = start + aantal * (tweede - start);
    a.intervallen = std::max(aantal, 1);
    // Equal ends, which a sigma of 0 can give, would make the scale below divide by zero.
    if (!(a.maximum > a.minimum))
        a.maximum = a.minimum + 1;
    a.links = spreadbreedte + 60;
    a.rechts = breedte - 20;
    a.schaal = (a.rechts - a.links) / (a.maximum - a.minimum);
    a.offset = a.rechts - a.schaal * a.maximum;
    return a;
}

std::vector<tanova1band> anova1banden(const t_anova& m, std::int32_t hoogte, std::int32_t lh,
                                      const std::vector<std::int32_t>& naambreedten)
{
    std::vector<tanova1band> banden;
    const std::int32_t k = std::max(m.groepen, 1);
    const std::int32_t H = hoogte / k;
    for (std::int32_t g = 0; g < k; ++g) {
        tanova1band b;
        b.y0 = g * H + 2 + lh / 2;
        b.aslijn = (g + 1) * H - 3 * lh;
        b.scheiding = g * H - lh;
        // The list may be shorter than the number of groups; a missing width counts as 0 and puts
        // the button at x = 15.
        const std::int32_t naam =
            g < static_cast<std::int32_t>(naambreedten.size()) ? naambreedten[static_cast<std::size_t>(g)] : 0;
        b.knop = QPoint(naam + 15, b.y0);
        banden.push_back(b);
    }
    return banden;
}

std::vector<tanova1band> tekenanova1(QImage& beeld, QSize maat, t_anova& m)
{
    // A QPainter cannot paint on an empty image, so both sides are at least one pixel.
    maat = maat.expandedTo(QSize(1, 1));
    if (beeld.size() != maat)
        beeld = QImage(maat, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter c(&beeld);
    c.setPen(Qt::black);
    c.drawRect(0, 0, maat.width() - 1, maat.height() - 1);
    const QFont font = anovabeeldfont(), vet = anovabeeldfont(true);
    c.setFont(font);
    const QFontMetrics fm(font, &beeld), vm(vet, &beeld);
    const std::int32_t lh = fm.height();
    const std::int32_t n = m.pergroep;

    const tanova1as as = anova1as(m, maat.width(), fm.horizontalAdvance(QStringLiteral("Spread")));
    std::vector<std::int32_t> naambreedten;
    for (std::int32_t g = 0; g < m.groepen; ++g)
        naambreedten.push_back(5 + vm.horizontalAdvance(groepnaam(g)));
    const std::vector<tanova1band> banden = anova1banden(m, maat.height(), lh, naambreedten);

    for (std::int32_t g = 0; g < m.groepen && g < static_cast<std::int32_t>(banden.size()); ++g) {
        const tanova1band& b = banden[static_cast<std::size_t>(g)];
        const auto gi = static_cast<std::size_t>(g);
        const long double shift = m.verschuivingen[gi];
        const QColor kleur = tcolorToQColor(kleuren[static_cast<std::size_t>(g) % kleuren.size()]);

        c.setPen(QColor(0xC0, 0xC0, 0xC0));
        c.drawLine(1, b.scheiding, maat.width() - 2, b.scheiding);
        c.setPen(Qt::black);

        c.setFont(vet);
        c.drawText(5, b.y0 + vm.ascent(), groepnaam(g));
        c.setFont(font);

        // The sample mean: X with a bar over it and the group number as its subscript.
        const std::int32_t yx = b.y0 + 2 * lh + 3;
        // The two blanks after the X leave room for the group number, which is drawn half a line
        // lower.
        const std::int32_t xb =
            anovastreepx(c, 5, yx, format(QStringLiteral("X  = %.3f"), {m.groepsgemiddelden[gi]}), 0);
        c.drawText(5 + xb, yx + lh / 2 + fm.ascent(), QString::number(g + 1));

        // The population mean of the group.
        const std::int32_t ym = yx + lh + 3;
        const QString mu = QString(QChar(0x03BC));
        c.drawText(5, ym + fm.ascent(), mu);
        const std::int32_t xs = 5 + fm.horizontalAdvance(mu);
        const QString sub = QString::number(g + 1);
        c.drawText(xs, ym + lh / 2 + fm.ascent(), sub);
        c.drawText(xs + fm.horizontalAdvance(sub), ym + fm.ascent(), format(QStringLiteral(" = %.3f"), {m.mu + shift}));

        anovadichtheid(c, as, b.y0, b.aslijn, m.mu + shift, m.sigma);
        c.setPen(Qt::black);
        anovatekenas(c, as, b.aslijn, false);
        c.setFont(font);
        c.drawLine(as.links, b.y0, as.links, b.aslijn);
        c.drawLine(as.links, b.aslijn, as.rechts, b.aslijn);

        // The mean's triangle, its apex on the axis line.
        anovadriehoek(c, as.pixel(m.groepsgemiddelden[gi]), b.aslijn, lh, kleur);
        // anovadriehoek has put back the black pen, so the colour is set again for the dots.
        c.setPen(kleur);
        c.setBrush(kleur);

        // The observations, stacked from the axis line up to y0.
        const std::int32_t eerste = g * n, laatste = g * n + n - 1;
        for (std::int32_t j = eerste; j <= laatste; ++j)
            m.punten[static_cast<std::size_t>(j)].x = as.pixel(m.waarnemingen[static_cast<std::size_t>(j)] + shift);
        stapeldots(b.aslijn, b.aslijn - b.y0, eerste, laatste, m.punten, 4);
        c.setRenderHint(QPainter::Antialiasing);
        for (std::int32_t j = eerste; j <= laatste; ++j) {
            const tposition& p = m.punten[static_cast<std::size_t>(j)];
            c.drawEllipse(QPoint(p.x, p.y), 4, 4);
        }
        c.setRenderHint(QPainter::Antialiasing, false);
        c.setBrush(Qt::NoBrush);
        c.setPen(Qt::black);
    }
    return banden;
}

} // namespace pm
