/*
 * Paints the two pictures of a two-way analysis of variance into a QImage: the grid of cells with
 * their densities and dots, and the plot of means. Both drawing functions let beginbeeld clear the
 * picture and clamp the size, then ask a layout function for positions and paint from those.
 * tekentwoanova also writes the pixel positions of the dots into m.punten and returns the layout
 * with the spots of the column buttons added, so its caller gets more than a picture. Colours and
 * markers go through the shared helpers rijkleur and marker.
 */
#include <QPainter>

#include "core/assen.h"
#include "core/format.h"
#include "core/vars.h"
#include "platform/tcolor.h"
#include "resampling/anovatwee.h"
#include "sampling/varssampling.h"

namespace pm {

namespace {

QColor rijkleur(std::int32_t i)
{
    // The index wraps round the palette: with 8 colours, index 9 gives kleuren[1]. A negative i
    // has no colour of its own, so tekenmeans tests the kleur of a line before it calls this.
    return tcolorToQColor(kleuren[static_cast<std::size_t>(i) % kleuren.size()]);
}

// Takes the line width from the pen already on the painter and changes its colour, so a caller
// sets the width first. The brush is emptied at the end; otherwise shapes drawn later would be
// filled too.
void marker(QPainter& c, QPoint p, tanova2vorm vorm, const QColor& rand, const QColor& vulling)
{
    c.setPen(QPen(rand, c.pen().widthF()));
    c.setBrush(vulling);
    switch (vorm) {
    case tanova2vorm::cirkel: c.drawEllipse(p, 4, 4); break;
    case tanova2vorm::vierkant: c.drawRect(p.x() - 3, p.y() - 3, 6, 6); break;
    case tanova2vorm::ruit: {
        const QPoint hoeken[] = {{p.x() - 4, p.y()}, {p.x(), p.y() - 4}, {p.x() + 4, p.y()}, {p.x(), p.y() + 4}};
        c.drawPolygon(hoeken, 4);
        break;
    }
    }
    c.setBrush(Qt::NoBrush);
}

// maat comes back at least 1 by 1 and the caller must lay out with that value. The image may be
// replaced here, so this has to run before a QPainter is opened on it.
void beginbeeld(QImage& beeld, QSize& maat)
{
    maat = maat.expandedTo(QSize(1, 1));
    if (beeld.size() != maat)
        beeld = QImage(maat, QImage::Format_RGB32);
    beeld.fill(Qt::white);
}

// Text centred on x with its top at y.
void gecentreerd(QPainter& c, std::int32_t x, std::int32_t y, const QString& tekst)
{
    const QFontMetrics fm = c.fontMetrics();
    c.drawText(x - fm.horizontalAdvance(tekst) / 2, y + fm.ascent(), tekst);
}

// A bold "." at x, with its top at y; returns the x after it.
std::int32_t vetpunt(QPainter& c, std::int32_t x, std::int32_t y)
{
    const QFont oud = c.font();
    QFont vet = oud;
    vet.setBold(true);
    c.setFont(vet);
    c.drawText(x, y + c.fontMetrics().ascent(), QStringLiteral("."));
    x += c.fontMetrics().horizontalAdvance(QStringLiteral("."));
    c.setFont(oud);
    return x;
}

// Returns the x after the text, so that an index and its dots can be chained on one line.
std::int32_t tekst(QPainter& c, std::int32_t x, std::int32_t y, const QString& t)
{
    c.drawText(x, y + c.fontMetrics().ascent(), t);
    return x + c.fontMetrics().horizontalAdvance(t);
}

} // namespace

tanova2rooster tekentwoanova(QImage& beeld, QSize maat, t_twoanova& m)
{
    beginbeeld(beeld, maat);
    QPainter c(&beeld);
    const QFont font = anovabeeldfont(), vet = anovabeeldfont(true);
    QFont klein = font;
    klein.setPointSize(font.pointSize() - 2);
    c.setFont(font);
    const QFontMetrics fm(font, &beeld), vm(vet, &beeld);
    const std::int32_t h = fm.height();
    const std::int32_t r = m.rijen, k = m.kolommen, n = m.percel;
    const QString xruimte = QStringLiteral("X    = %.3f");
    // The margin fits the widest row mean, with 5 pixels before it and 6 after, but is at least
    // 60: a text 70 wide gives 5 + 70 + 6 = 81. It must be known before the layout is made.
    std::int32_t marge = 60;
    for (std::int32_t i = 0; i < r; ++i)
        marge = std::max(
            marge, 5 + fm.horizontalAdvance(format(xruimte, {m.rijgemiddelden[static_cast<std::size_t>(i)]})) + 6);
    tanova2rooster g = anova2rooster(m, maat.width(), maat.height(), h, marge);
    const std::int32_t knopbreedte = 32;

    c.setPen(Qt::black);
    for (std::int32_t i = 0; i <= r; ++i)
        c.drawLine(g.links, g.boven + i * g.rijhoogte, g.rechts(), g.boven + i * g.rijhoogte);
    for (std::int32_t j = 0; j <= k; ++j)
        c.drawLine(g.links + j * g.kolombreedte, g.boven, g.links + j * g.kolombreedte, g.onder());

    for (std::int32_t i = 0; i < r; ++i)
        for (std::int32_t j = 0; j < k; ++j) {
            const tanova2cel& cel = g.cellen[m.cel(i, j)];
            const QColor kleur = rijkleur(i);
            c.setPen(Qt::black);
            c.setFont(font);
            const QString mu = anova2mutekst(m, i, j);
            // Aligned to the right, with 32 pixels kept free for a button: a cell at x 100, 200
            // wide, with a text of 40 starts it at 100 + 200 - 32 - 40 = 228.
            const std::int32_t xmu = cel.x + g.kolombreedte - knopbreedte - fm.horizontalAdvance(mu);
            tekst(c, xmu, cel.y + 1, mu);
            c.setFont(klein);
            tekst(c, xmu + fm.horizontalAdvance(QStringLiteral("µ ")) - 2, cel.y + 1 + h / 2,
                  QString::number(i + 1) + QString::number(j + 1));
            c.setFont(font);

            anovadichtheid(c, cel.as, cel.boven, cel.aslijn, cel.mu, m.sigma);
            c.setPen(Qt::black);
            anovatekenas(c, cel.as, cel.aslijn, true);
            c.setFont(font);
            anovadriehoek(c, cel.as.pixel(m.celgemiddelden[m.cel(i, j)]), cel.aslijn, h, kleur);

            // The observations of a cell lie next to each other: with n = 5, cell index 2 owns
            // entries 10 to 14.
            const std::int32_t eerste = static_cast<std::int32_t>(m.cel(i, j)) * n, laatste = eerste + n - 1;
            // The stored observations do not contain the shift of the cell, so it is added when
            // drawing: with m.mu 10 and cel.mu 12, a stored 9.5 is drawn at 11.5.
            const long double effect = cel.mu - m.mu;
            for (std::int32_t q = eerste; q <= laatste; ++q)
                m.punten[static_cast<std::size_t>(q)].x =
                    cel.as.pixel(m.waarnemingen[static_cast<std::size_t>(q)] + effect);
            // Needs the x values just stored, and the markers read their positions after it, so
            // these three steps keep their order.
            stapeldots(cel.aslijn, cel.aslijn - cel.boven, eerste, laatste, m.punten, 4);
            c.setRenderHint(QPainter::Antialiasing);
            for (std::int32_t q = eerste; q <= laatste; ++q) {
                const tposition& p = m.punten[static_cast<std::size_t>(q)];
                marker(c, QPoint(p.x, p.y), anova2vorm(j), kleur, anova2gevuld(j) ? kleur : QColor(Qt::white));
            }
            // Off again, else the curve and axis of the next cell would start with smoothing on.
            c.setRenderHint(QPainter::Antialiasing, false);
        }

    c.setPen(Qt::black);
    for (std::int32_t j = 0; j < k; ++j) {
        const std::int32_t midden = g.kolommidden[static_cast<std::size_t>(j)];
        c.setFont(font);
        const long double beta = m.kolomeffecten[static_cast<std::size_t>(j)];
        if (beta != 0)
            gecentreerd(c, midden, h / 2, anova2effecttekst(beta));
        c.setFont(vet);
        const QString naam = QStringLiteral("Column ") + QString::number(j + 1);
        gecentreerd(c, midden, 2 * h, naam);
        // The button goes 10 pixels right of the centred name, so the name is measured in the bold
        // font it is drawn in.
        g.kolomknoppen.push_back(QPoint(midden + vm.horizontalAdvance(naam) / 2 + 10, 2 * h));
        c.setFont(font);
        const QString x = format(xruimte, {m.kolomgemiddelden[static_cast<std::size_t>(j)]});
        const std::int32_t xl = midden - fm.horizontalAdvance(x) / 2, y = (7 * h) / 2;
        const std::int32_t xb = anovastreepx(c, xl, y, x, 2);
        // A dot stands for an index that was averaged over: the mean of column 2 gets the index
        // ".2.", and the mean of row 2 below gets "2..".
        std::int32_t xs = vetpunt(c, xl + xb, y + h / 2);
        xs = tekst(c, xs, y + h / 2, QString::number(j + 1));
        vetpunt(c, xs, y + h / 2);
    }
    for (std::int32_t i = 0; i < r; ++i) {
        const std::int32_t yr = g.rijlabely[static_cast<std::size_t>(i)];
        c.setFont(font);
        const long double alfa = m.rijeffecten[static_cast<std::size_t>(i)];
        if (alfa != 0)
            tekst(c, 5, yr - 2 * h, anova2effecttekst(alfa));
        c.setFont(vet);
        tekst(c, 5, yr, QStringLiteral("Row ") + QString::number(i + 1));
        c.setFont(font);
        const std::int32_t y = yr + (3 * h) / 2;
        const std::int32_t xb =
            anovastreepx(c, 5, y, format(xruimte, {m.rijgemiddelden[static_cast<std::size_t>(i)]}), 0, -1);
        std::int32_t xs = tekst(c, xb + 7, y + h / 2, QString::number(i + 1));
        xs = vetpunt(c, xs, y + h / 2);
        vetpunt(c, xs, y + h / 2);
    }
    return g;
}

void tekenmeans(QImage& beeld, QSize maat, const t_twoanova& m)
{
    beginbeeld(beeld, maat);
    QPainter c(&beeld);
    c.setFont(anovabeeldfont());
    c.setPen(Qt::black);
    t_as as;
    as.horizontaal = 0;
    as.aantalintervallen = 4;
    as.gelijkeintervallen = 1;
    // The range comes first because labelbreedte measures the labels of the axis. That width goes
    // into the layout, and the layout gives the axis its place.
    meansbereik(m, as.minimum, as.maximum);
    const std::int32_t labelhoogte = QFontMetrics(asfont(c.font()), &beeld).height();
    const tmeansindeling d = meansindeling(m, maat.width(), maat.height(), as.labelbreedte(c), labelhoogte);
    as.links = as.rechts = d.links;
    as.boven = d.boven;
    as.onder = d.onder;
    as.teken(c, 1, 1, d.ytitel);

    c.setFont(anovabeeldfont());
    const QFontMetrics fm = c.fontMetrics();
    c.drawLine(d.links, d.onder, maat.width() - 1, d.onder);
    for (std::size_t p = 0; p < d.categoriex.size(); ++p) {
        const std::int32_t x = d.categoriex[p];
        c.drawLine(x, d.onder, x, d.onder + 5);
        gecentreerd(c, x, d.onder + 6, QString::number(p + 1));
    }
    gecentreerd(c, (d.links + maat.width()) / 2, d.onder + labelhoogte + 5, d.xtitel);

    c.setRenderHint(QPainter::Antialiasing);
    for (const tmeanslijn& l : d.lijnen) {
        // A negative kleur means a black line. With fewer than two points the loop below draws
        // nothing.
        c.setPen(QPen(l.kleur < 0 ? QColor(Qt::black) : rijkleur(l.kleur), 2));
        for (std::size_t p = 1; p < l.punten.size(); ++p)
            c.drawLine(l.punten[p - 1].plek, l.punten[p].plek);
    }
    // A second pass, so that the markers cover the ends of the lines of every series.
    for (const tmeanslijn& l : d.lijnen)
        for (const tmeanspunt& p : l.punten) {
            const QColor kleur = rijkleur(p.kleur);
            // marker keeps this width of 2 for its outline.
            c.setPen(QPen(kleur, 2));
            marker(c, p.plek, p.vorm, kleur, p.gevuld ? kleur : QColor(Qt::white));
        }
}

} // namespace pm
