/*
 * Lays out and paints the picture of simulated F values. tekenfpaneel drives the rest:
 * fpaneelindeling fixes the frame and the mapping from F to pixels, and fhistogram, zetdotsamples
 * and fschuifstand place their parts with that same layout, so that bars, dots, curve and slider
 * line up. The layout has to be made first, because the other steps read its scale. Painting also
 * changes its input: dot positions are written into the outcomes, and the clamped position, pixel
 * and counts into the slider.
 */
#include "resampling/anovafpaneel.h"

#include <QPainter>
#include <cmath>

#include "core/format.h"
#include "core/numbers.h"
#include "core/plotten.h"
#include "core/scales.h"
#include "sampling/varssampling.h"

namespace pm {

namespace {

// When pixelvan gives no value, the result is 16000 on the side of x's sign, so a caller still
// gets an integer it can compare and draw with.
std::int32_t rond(long double x)
{
    const std::optional<std::int32_t> p = pixelvan(x);
    return p ? *p : (x < 0 ? -16000 : 16000);
}

QFont panelfont(int punten, bool vet)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(punten);
    f.setBold(vet);
    return f;
}

} // namespace

tverdeling fverdelingvan(std::int32_t df1, std::int32_t df2)
{
    tverdeling f;
    f.soort = verdelingsoort::fverdeling;
    f.geheel1 = df1;
    f.geheel2 = df2;
    return f;
}

// With k groups of n this is F(k - 1, kn - k): 4 groups of 10 give 3 and 36 degrees of freedom.
tverdeling fverdelingvan(const t_anova& m)
{
    return fverdelingvan(m.groepen - 1, m.groepen * m.pergroep - m.groepen);
}

tfpaneel fpaneelindeling(std::int32_t breedte, std::int32_t hoogte, std::int32_t h, std::int32_t titelhoogte,
                         long double fmaximum, const tverdeling& f)
{
    tfpaneel p;
    p.breedte = breedte;
    p.hoogte = hoogte;
    p.h = h;
    p.titelonder = titelhoogte + 10;
    p.aslinks = 3 * h;
    p.boven = 2 * h;
    p.onder = hoogte - 2 * h;
    // F = 0 lies one text height to the right of the vertical axis: h = 15 puts the axis at 45 and
    // zero at 60.
    p.links = 3 * h + h;
    p.rechts = breedte - 2 * h;
    long double m = 0;
    f.maximum(m);
    p.dichtheidmax = m;

    p.minimum = 0;
    // A tenth of room is left beyond the largest F. fmaximum must be above 0, because the range is
    // a divisor further down.
    p.maximum = 1.1L * fmaximum;
    const long double bereik = p.maximum - p.minimum;
    // About 80 classes, with the width snapped to 1 or 0.1 when it is near one of them. For
    // fmaximum = 8 the range is 8.8 and b = 0.11; 10b - 1 = 0.1 is below 0.5, so b becomes 0.1 and
    // klassenaantal 88 + 1 = 89.
    long double b = bereik / 80;
    if (std::fabs(b - 1) < 0.5L)
        b = 1.0L;
    else if (std::fabs(10 * b - 1) < 0.5L)
        b = 0.1L;
    p.klassenbreedte = b;
    p.klassenaantal = rond(bereik / b) + 1;

    p.fschaal = (p.rechts - p.links) / bereik;
    p.fverschuiving = p.links - p.fschaal * p.minimum;
    // The F value at pixel 0, which fvanpixel needs for the inverse mapping. With links = 48 and
    // 50 pixels per unit it is -0.96, so pixel 148 gives 2.96 - 0.96 = 2.
    p.fbegin = -p.fverschuiving / p.fschaal;
    long double start = 0, stap = 0;
    try {
        schaalmetaantal(5, p.minimum, p.maximum, 5, start, stap);
    } catch (const std::exception&) {
        return p; // a range too wide for round ticks gets none
    }
    for (int i = 0; i <= 5; ++i) {
        const long double w = start + i * stap;
        const std::int32_t x = rond(w * p.fschaal + p.fverschuiving);
        // A tick left of F = 0, or on or past the right end of the axis, is dropped, so there may
        // be fewer than six.
        if (p.links <= x && x < p.rechts)
            p.strepen.push_back({w, x, geefgetal(-1, w)});
    }
    return p;
}

// stapeldotslijst gets plain pointers for the length of the call; the list keeps ownership.
// Outcomes that are not geldig are passed along too and are skipped when the dots are painted.
void zetdotsamples(tuitkomstenF& lijst, const tfpaneel& p)
{
    std::vector<tposition*> dots;
    dots.reserve(lijst.size());
    for (auto& u : lijst)
        dots.push_back(u.get());
    stapeldotslijst(dots, p.onder, p.plothoogte(), p.fschaal, p.fverschuiving, static_cast<std::int32_t>(dots.size()));
}

std::vector<tfstaaf> fhistogram(const tuitkomstenF& lijst, const tfpaneel& p)
{
    std::vector<tfstaaf> staven;
    if (p.klassenaantal < 2 || lijst.empty() || !(p.dichtheidmax > 0))
        return staven;
    std::vector<std::int32_t> tellers(static_cast<std::size_t>(p.klassenaantal) + 1, 0);
    for (const auto& u : lijst) {
        // Written as a negated range test, so that a NaN is skipped as well and never reaches the
        // conversion to an index.
        if (!u->geldig || !(p.minimum <= u->waarde && u->waarde <= p.maximum))
            continue;
        const auto i = static_cast<std::size_t>(std::trunc((u->waarde - p.minimum) / p.klassenbreedte));
        if (i < tellers.size())
            ++tellers[i];
    }
    // klassenaantal is one more than the number of classes that fit the axis, hence the - 1 here
    // and in the height factor.
    const long double w = static_cast<long double>(p.rechts - p.links) / (p.klassenaantal - 1);
    // Pixels per counted outcome: 1 / class width, times pixels per unit of density, divided by
    // the number of outcomes. With 88 classes over 8.8, a plot of 300 pixels, a density maximum of
    // 0.75 and 1000 outcomes this is 10 * 300 / 0.75 / 1000 = 4. The divisor is the whole list,
    // including outcomes that were not counted.
    const long double f = (p.klassenaantal - 1) / (p.maximum - p.minimum) * p.plothoogte() / p.dichtheidmax /
                          static_cast<long double>(lijst.size());
    staven.reserve(tellers.size());
    for (std::size_t i = 0; i < tellers.size(); ++i) {
        tfstaaf s;
        s.links = rond(i * w + p.links);
        s.rechts = rond((i + 1) * w + p.links);
        s.aantal = tellers[i];
        s.hoogte = rond(tellers[i] * f);
        staven.push_back(s);
    }
    return staven;
}

tfschuifstand fschuifstand(t_schuif& schuif, const tuitkomstenF& lijst, const tfpaneel& p, const tverdeling& f)
{
    tfschuifstand s;
    // The clamped value is written back, so a slider left beyond a shrunken axis returns to its
    // end. The pixel stored below is what opschuif compares a press with.
    schuif.waarde = std::clamp(schuif.waarde, p.minimum, p.maximum);
    s.positie = schuif.waarde;
    s.pixel = rond(s.positie * p.fschaal + p.fverschuiving);
    schuif.pixel = s.pixel;
    for (const auto& u : lijst) {
        if (!u->geldig)
            continue;
        if (u->waarde <= s.positie)
            ++s.links;
        else
            ++s.rechts;
    }
    schuif.aantal1 = s.links;
    schuif.aantal2 = s.rechts;
    // The theoretical share to the right of the slider, 1 - P(F <= position). An outcome equal to
    // the position is likewise counted on the left.
    s.staart = 1 - f.kanstot(s.positie);
    schuif.aandeel2 = s.staart;
    s.theorie = format(QStringLiteral("%.2f"), {100 * s.staart}) + QLatin1Char('%');
    // An empty list would divide by zero, so the text stays empty and tekenfpaneel leaves it out.
    // With 47 of 1000 outcomes on the right it reads 4.70%.
    if (!lijst.empty())
        s.simulatie = format(QStringLiteral("%.2f"), {100.0L * s.rechts / static_cast<long double>(lijst.size())}) +
                      QLatin1Char('%');
    s.tekstrechts = (p.breedte + s.pixel) / 2;
    const std::int32_t ym = (p.boven + p.onder) / 2;
    s.theoriey = ym - p.h;
    s.simulatiey = ym;
    schuif.teksty = ym;
    return s;
}

tfpaneel tekenfpaneel(QImage& beeld, QSize maat, tuitkomstenF& lijst, long double fmaximum, const tverdeling& f,
                      t_schuif* schuif)
{
    // A picture without pixels cannot be painted on, so the size is at least 1 by 1. Any resizing
    // has to happen before the painter is opened on the image.
    maat = maat.expandedTo(QSize(1, 1));
    if (beeld.size() != maat)
        beeld = QImage(maat, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter c(&beeld);

    const QFont titelfont = panelfont(11, true);
    c.setFont(titelfont);
    const QString titel = QStringLiteral("Distribution of statistic").toUpper();
    const QFontMetrics tm(titelfont, &beeld);
    c.setPen(Qt::blue);
    c.drawText(maat.width() - 10 - tm.horizontalAdvance(titel), 10 + tm.ascent(), titel);
    const QFont font = panelfont(8, false);
    c.setFont(font);
    c.setPen(Qt::black);
    const QFontMetrics fm(font, &beeld);

    tfpaneel p = fpaneelindeling(maat.width(), maat.height(), fm.height(), tm.height(), fmaximum, f);
    c.drawLine(p.aslinks, p.boven, p.aslinks, p.onder);
    c.drawLine(p.aslinks, p.onder, p.rechts, p.onder);
    for (const tfstreep& s : p.strepen) {
        c.drawLine(s.pixel, p.onder, s.pixel, p.onder + p.h / 2);
        c.drawText(s.pixel - fm.horizontalAdvance(s.label) / 2, p.onder + p.h + fm.ascent(), s.label);
    }

    const bool dots = lijst.size() <= anovamaxdots;
    if (!dots) {
        c.setPen(Qt::blue);
        c.setBrush(Qt::blue);
        // The bars go in before the density, which is then drawn over them. Empty classes are
        // skipped, because a rectangle of height 0 would still leave an outline on the axis.
        for (const tfstaaf& s : fhistogram(lijst, p))
            if (s.hoogte > 0)
                c.drawRect(QRect(QPoint(s.links, p.onder - s.hoogte), QPoint(s.rechts, p.onder)));
        c.setBrush(Qt::white);
        c.setPen(Qt::black);
    }

    // The curve gets the same pixel ends and F range as the layout, and its highest value is
    // mapped to the top of the plot.
    t_assen assen;
    assen.canvas = &c;
    assen.horizontaal.minimum = p.minimum;
    assen.horizontaal.maximum = p.maximum;
    assen.horizontaal.links = p.links;
    assen.horizontaal.rechts = p.rechts;
    assen.horizontaal.boven = assen.horizontaal.onder = p.onder;
    assen.verticaal.links = assen.verticaal.rechts = p.aslinks;
    assen.verticaal.boven = p.boven;
    assen.verticaal.onder = p.onder;
    assen.verticaal.maximum = p.dichtheidmax;
    c.setRenderHint(QPainter::Antialiasing);
    assen.tekenverdelingy(f, 0x000000);
    c.setPen(Qt::black);

    if (dots) {
        // This sets the x and y that the loop below reads, so it has to run before the dots are
        // drawn.
        zetdotsamples(lijst, p);
        c.setBrush(Qt::blue);
        for (const auto& u : lijst)
            if (u->geldig)
                c.drawEllipse(QPoint(u->x, u->y), 4, 4);
        c.setBrush(Qt::white);
    }

    if (schuif) {
        const tfschuifstand s = fschuifstand(*schuif, lijst, p, f);
        QFont vet = font;
        vet.setBold(true);
        c.setFont(vet);
        const QFontMetrics vm(vet, &beeld);
        c.setPen(Qt::black);
        c.setBrush(Qt::yellow);
        c.drawEllipse(QRect(s.pixel - 4, p.onder, 8, 8));
        QPen streep(Qt::black);
        streep.setStyle(Qt::DashLine);
        c.setPen(streep);
        c.drawLine(s.pixel, p.onder, s.pixel, p.titelonder);
        c.setPen(Qt::black);
        c.drawText(s.tekstrechts - vm.horizontalAdvance(s.theorie), s.theoriey + vm.ascent(), s.theorie);
        if (!s.simulatie.isEmpty()) {
            c.setPen(Qt::blue);
            c.drawText(s.tekstrechts - vm.horizontalAdvance(s.simulatie), s.simulatiey + vm.ascent(), s.simulatie);
        }
        c.setFont(font);
        c.setPen(Qt::black);
        c.setBrush(Qt::white);
    }
    return p;
}

} // namespace pm
