// The confidence-interval window's picture (the population with the last sample and its
// interval), its dot cloud and its interval table.
#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <cmath>

#include "core/gui/kansedit.h"
#include "core/numbers.h"
#include "core/tekenen.h"
#include "core/tekstmaat.h"
#include "core/vars.h"
#include "platform/symbolfont.h"
#include "platform/tcolor.h"
#include "sampling/gui/trouw.h"
#include "sampling/varssampling.h"

namespace pm {

namespace {

// The bytes run blue, green, red: rood 0x0000FF fills the lowest byte and is red, geel 0x00FFFF is
// red plus green. Written in RGB order, red and blue would change places.
constexpr TColor zilver = 0xC0C0C0, limoen = 0x00FF00, geel = 0x00FFFF, violet = 0xFF00FF, groen = 0x008000,
                 rood = 0x0000FF;

QColor kleur(TColor c)
{
    return tcolorToQColor(c);
}

// False for NaN, infinity and sizes from 1e100 up. The cast to double turns a long double beyond
// the range of double into infinity, so that is refused too.
bool heeftwaarde(long double v)
{
    return std::isfinite(static_cast<double>(v)) && std::fabs(v) < 1e100L;
}

} // namespace

// --- The table ---

ttrouwtabel::ttrouwtabel(TtrouwForm& venster, QWidget* ouder) : QAbstractScrollArea(ouder), venster_(venster)
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(1);
}

// Adds the widths before column k and one pixel of grid line for each: with widths 64, 64, 64
// column 3 starts at 195. k may equal the number of columns; the result is then the right end of
// the table, which paintEvent uses.
int ttrouwtabel::kolomlinks(int k) const
{
    int x = 0;
    for (int i = 0; i < k && i < static_cast<int>(breedten.size()); ++i)
        x += breedten[static_cast<std::size_t>(i)] + 1;
    return x;
}

int ttrouwtabel::eersterij() const
{
    // Row 0 is the header and does not scroll, so scroll value 0 makes row 1 the first one below
    // it.
    return 1 + verticalScrollBar()->value();
}

QRect ttrouwtabel::celvak(int k, int r) const
{
    const int x = kolomlinks(k);
    const int w = breedten[static_cast<std::size_t>(k)];
    if (r == 0)
        return QRect(x, 0, w, koprijhoogte);
    // With a header of 40 pixels and row 1 first, row 1 starts at 41 and row 2 at 62. Rows before
    // eersterij would land behind the header or higher, so paintEvent starts at eersterij.
    return QRect(x, koprijhoogte + 1 + (r - eersterij()) * (rijhoogte + 1), w, rijhoogte);
}

void ttrouwtabel::bijwerken()
{
    // Counts the whole rows that fit: a viewport of 461 pixels with a header of 40 gives 420 / 21
    // = 20. The scroll range then ends at 199 - 20 = 179, which puts row 180 first and row 199
    // last. A very low viewport still counts as one row.
    const int zichtbaar = std::max(1, (viewport()->height() - koprijhoogte - 1) / (rijhoogte + 1));
    verticalScrollBar()->setRange(0, std::max(0, rijen - 1 - zichtbaar));
    verticalScrollBar()->setPageStep(zichtbaar);
    viewport()->update();
}

void ttrouwtabel::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    bijwerken();
}

QStringList ttrouwtabel::kop(int k) const
{
    // A normal population has five columns and a proportion four, so the same k can carry another
    // header. The last column is the graph; its "m" or "p" goes through symbolToUnicode when it is
    // drawn, the other headers are drawn as they are.
    const bool normaal = venster_.normaal();
    switch (k) {
    case 0: return {QStringLiteral("exp.")};
    case 1: return {QStringLiteral("Mean")};
    case 2:
        if (normaal)
            return {QStringLiteral("Standard deviation"),
                    venster_.CheckBox1->isChecked() ? QStringLiteral("Population") : QStringLiteral("Sample")};
        return {QStringLiteral("Interval")};
    case 3:
        if (normaal)
            return {QStringLiteral("Interval")};
        return {QStringLiteral("p = ") + getaldecimalen2(3, venster_.RVSpinEdit1->value())};
    default: return {QStringLiteral("m = ") + venster_.Edit4->text()};
    }
}

void ttrouwtabel::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), Qt::white);
    p.setFont(kleinfont);
    const int kolommen = static_cast<int>(breedten.size());
    const int onder = viewport()->height();
    // The header is added apart because it stays in view at every scroll position. After it come
    // the rows from eersterij on, including one that is cut off by the bottom edge.
    std::vector<int> rijen_{0};
    for (int r = eersterij(); r < rijen && celvak(0, r).top() < onder; ++r)
        rijen_.push_back(r);
    for (int r : rijen_)
        for (int k = 0; k < kolommen; ++k) {
            const QRect vak = celvak(k, r);
            // DrawGrid1DrawCell changes the pen, brush and font, and its bars and texts can be
            // wider than the cell. The clip keeps them inside, and restore gives the next cell a
            // fresh state.
            p.save();
            p.setClipRect(vak);
            if (r == 0)
                p.fillRect(vak, QColor(0xF0, 0xF0, 0xF0));
            p.setPen(Qt::black);
            venster_.DrawGrid1DrawCell(k, r, vak, p);
            p.restore();
        }
    // The grid comes after the cells and uses the single pixels that kolomlinks and celvak leave
    // free between them.
    p.setPen(kleur(zilver));
    for (int k = 1; k <= kolommen; ++k)
        p.drawLine(kolomlinks(k) - 1, 0, kolomlinks(k) - 1, onder);
    for (int r : rijen_) {
        // QRect::bottom() is top + height - 1, so one more is the free pixel: row 1 from 41 to 60
        // has its line at 61.
        const int y = celvak(0, r).bottom() + 1;
        p.drawLine(0, y, kolomlinks(kolommen), y);
    }
}

void TtrouwForm::DrawGrid1DrawCell(int kolom, int rij, const QRect& vak, QPainter& p)
{
    const int grafiek = static_cast<int>(DrawGrid1->breedten.size()) - 1;
    const QFontMetrics fm(p.font());
    if (rij == 0) {
        const QStringList regels = DrawGrid1->kop(kolom);
        if (kolom == grafiek) {
            // The true value stands above the graph column while a run is busy; otherwise that
            // header stays empty.
            if (!bezig())
                return;
            const QFont oud = p.font();
            QFont grieks = oud;
            grieks.setPointSize(oud.pointSize() + 2);
            p.setFont(grieks);
            const QString tekst = symbolToUnicode(regels.value(0));
            // The text is centred on the same pixel column where each graph cell draws its line
            // for the true value, so it stands right above that line.
            const int x = vak.left() + schaal.kolom(waarewaarde());
            const int w = QFontMetrics(grieks).horizontalAdvance(tekst);
            p.drawText(x - w / 2, vak.top() + 2 + QFontMetrics(grieks).ascent(), tekst);
            p.setFont(oud);
            return;
        }
        for (int i = 0; i < regels.size(); ++i) {
            const int w = fm.horizontalAdvance(regels[i]);
            p.drawText(vak.left() + (vak.width() - w) / 2, vak.top() + 3 + 20 * i + fm.ascent(), regels[i]);
        }
        return;
    }
    // Rows beyond the intervals drawn so far have no index and stay blank.
    const std::optional<std::int32_t> index = tabelindex(aantalsteekproeven(), rij);
    if (!index)
        return;
    const tintervalwaarde& w = reeks.steekproeven()[static_cast<std::size_t>(*index)];
    // zetkolommen writes pixel columns into the interval, so it gets a copy and the one in the run
    // stays as it was. The pm:: prefix is needed because the form has a member of the same name
    // that hides the free function.
    tintervalwaarde c = w;
    ::pm::zetkolommen(schaal, c);
    if (kolom == grafiek) {
        const int L = vak.left(), boven = vak.top(), beneden = vak.top() + vak.height();
        // The bar fills about the middle third of the row: from 41 to 61 this gives 47 and 54.
        const int y1 = (2 * boven + beneden) / 3, y2 = (boven + 2 * beneden) / 3;
        p.setPen(Qt::black);
        p.setBrush(kleur(w.goed ? groen : rood));
        p.drawRect(QRect(QPoint(L + std::min(c.xonder, c.xboven), y1), QPoint(L + std::max(c.xonder, c.xboven), y2)));
        p.drawLine(L + c.xschatting, boven + 4, L + c.xschatting, beneden - 4);
        // Drawn after the bar, so that the true value stays visible where the interval covers it.
        const int waar = L + schaal.kolom(waarewaarde());
        p.drawLine(waar, boven, waar, beneden);
        return;
    }
    const QString tekst = celtekst(kolom, rij);
    p.drawText(QRect(vak.left(), vak.top(), vak.width() - 5, vak.height()), Qt::AlignRight | Qt::AlignTop, tekst);
}

QString TtrouwForm::celtekst(int kolom, int rij) const
{
    const std::optional<std::int32_t> index = tabelindex(aantalsteekproeven(), rij);
    const int grafiek = static_cast<int>(DrawGrid1->breedten.size()) - 1;
    if (!index || kolom >= grafiek)
        return QString();
    const tintervalwaarde& w = reeks.steekproeven()[static_cast<std::size_t>(*index)];
    // The kind of population comes from the run here, not from the controls.
    const bool norm = !reeks.populatie().proportie;
    if (kolom == 0)
        return QString::number(*index + 1);
    if (kolom == 1)
        return schattingtekst(w.schatting);
    // With a known sigma every row shows that same value; otherwise each row shows the deviation
    // of its own sample. For a proportion column 2 falls through to the interval.
    if (norm && kolom == 2)
        return sdtekst(reeks.populatie().sigmabekend ? reeks.populatie().sigma : w.steekproefsd);
    return intervaltekst(w.ondergrens, w.bovengrens);
}

// --- The picture ---

void TtrouwForm::tekendriehoek(QPainter& p, int x, int y, int h)
{
    // The point (x, y) is the top of the triangle: with h = 15 the base lies 10 pixels lower and
    // reaches 5 pixels to either side. The pen is black again afterwards, but the brush stays
    // violet.
    const QPoint punten[] = {{x, y}, {x - h / 3, y + 2 * h / 3}, {x + h / 3, y + 2 * h / 3}};
    p.setPen(kleur(violet));
    p.setBrush(kleur(violet));
    p.drawPolygon(punten, 3);
    QPen zwart(Qt::black);
    zwart.setWidth(1);
    p.setPen(zwart);
}

void TtrouwForm::tekenbeeld()
{
    // At least one pixel each way, because QPainter cannot paint on an empty image.
    const int W = std::max(1, PaintBox1->width()), H = std::max(1, PaintBox1->height());
    beeld = QImage(W, H, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    p.setFont(kleinfont);
    p.setPen(Qt::black);
    const tapparaatmaat maat(&beeld);
    const int h = maat.hoogte(kleinfont);
    // Three text heights stay free below the axis for its numbers, the triangle and the interval
    // bar. With H = 300 and h = 15 the axis is at 255 and the bar runs from 285 to 293.
    const int basis = H - 3 * h;
    const tintervalwaarde* laatste = reeks.laatste();
    t_as& hor = assen.horizontaal;
    t_as& ver = assen.verticaal;
    hor.horizontaal = 1;
    ver.horizontaal = 0;
    hor.gelijkeintervallen = 1;
    hor.boven = hor.onder = basis;
    ver.boven = h;
    ver.onder = basis;
    ver.minimum = 0;
    // assen borrows the local painter. The pointer is cleared at the end, before p is destroyed.
    assen.canvas = &p;
    if (normaal()) {
        long double mu = 0, sd = 1;
        // While the typed values give no population, verdeling keeps its previous mean and
        // deviation and the picture is drawn with those.
        if (leesnormaal(mu, sd)) {
            verdeling.reeel1 = mu;
            verdeling.reeel2 = sd;
        }
        verdeling.soort = verdelingsoort::normaal;
        schaal = normaleschaal(verdeling.reeel1, verdeling.reeel2, W);
        hor.minimum = schaal.minimum;
        hor.maximum = schaal.maximum;
        hor.aantalintervallen = schaal.aantal;
        hor.links = ver.links = ver.rechts = schaal.links;
        hor.rechts = schaal.rechts;
        ver.maximum = 0;
        assen.tekenverdelingy(verdeling, zilver);
        p.setPen(Qt::black);
        hor.teken(p, 1, 1, QString());
        p.drawLine(schaal.links, basis, schaal.links, h);
        if (laatste) {
            const std::vector<long double>& waarden = reeks.steekproefwaarden();
            // The value and x of each dot are filled in here. stapeldots must run before the
            // circles are drawn, as their y is not set in this loop; its last index is inclusive.
            posities.resize(waarden.size());
            for (std::size_t i = 0; i < waarden.size(); ++i) {
                posities[i].waarde = waarden[i];
                posities[i].x = schaal.kolom(waarden[i]);
            }
            stapeldots(basis, basis - h, 0, static_cast<std::int32_t>(posities.size()) - 1, posities, 4);
            p.setPen(Qt::black);
            p.setBrush(kleur(limoen));
            for (const tposition& d : posities)
                p.drawEllipse(QPoint(d.x, d.y), 4, 4);
        }
    } else {
        schaal = proportieschaal(W);
        hor.minimum = 0;
        hor.maximum = 1;
        hor.aantalintervallen = 10;
        hor.links = ver.links = ver.rechts = schaal.links;
        hor.rechts = schaal.rechts;
        ver.maximum = reeks.omvang();
        hor.teken(p, 1, 1, QString());
        // The base line goes 40 pixels past 0 and 1, since the bars centred there are 15 pixels
        // wide on each side.
        p.drawLine(schaal.links - 40, basis, schaal.rechts + 40, basis);
        if (laatste) {
            const long double m = laatste->schatting;
            const std::int32_t n = reeks.omvang();
            const auto staaf = [&](int x, long double deel, TColor c) {
                // A share of 1 reaches height h, which leaves just one text line above the bar for
                // its count. With the axis at 255 and h = 15, a share of 0.25 is 60 pixels high;
                // for n = 20 its count is 5.
                const int top = basis - pixelgrens(deel * (basis - h));
                p.setPen(Qt::black);
                p.setBrush(kleur(c));
                p.drawRect(QRect(QPoint(x - 15, top), QPoint(x + 15, basis)));
                const QString t = QString::number(pixelgrens(deel * n));
                const int tw = maat.breedte(kleinfont, t);
                const QRect tekstvak(x - tw / 2, top - h, tw, h);
                p.fillRect(tekstvak, Qt::white);
                p.drawText(tekstvak, Qt::AlignCenter, t);
            };
            staaf(schaal.links, 1 - m, geel);
            staaf(schaal.rechts, m, violet);
        }
    }
    if (laatste) {
        // A copy again, as zetkolommen fills in the columns for the present scale, which changes
        // with the width of the picture.
        tintervalwaarde c = *laatste;
        ::pm::zetkolommen(schaal, c);
        if (heeftwaarde(c.schattingkopie))
            tekendriehoek(p, c.xschatting, basis, h);
        p.setPen(Qt::black);
        p.setBrush(kleur(c.goed ? groen : rood));
        p.drawRect(QRect(QPoint(std::min(c.xonder, c.xboven), H - h), QPoint(std::max(c.xonder, c.xboven), H - h / 2)));
        p.drawLine(c.xschatting, H - h - 4, c.xschatting, H - 4);
    }
    assen.canvas = nullptr;
}

void TtrouwForm::tekentop()
{
    // update() lets Qt paint later, so beeld has to be complete before it is called.
    tekenbeeld();
    PaintBox1->update();
}

void TtrouwForm::tekenwolk()
{
    // Takes the size and the proportion of this moment; a change in either shows after the next
    // call.
    tekenpuntenwolk(0, QString(), wolkbeeld, true, zilver, violet, geel, PaintBox3->size(), RVSpinEdit1->value());
    PaintBox3->update();
}

} // namespace pm
