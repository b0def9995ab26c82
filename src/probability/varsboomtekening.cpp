// Layout and drawing of the regular tree. Placing computes every position and click box from
// the model and the canvas measures; painting draws what placing computed, on whatever painter
// it is given: the window's picture or a printer page. Integer halving truncates, as the
// positions of the click boxes depend on it.
#include <QPainter>
#include <array>
#include <cmath>

#include "core/numbers.h"
#include "core/tekenen.h"
#include "probability/varsboom.h"

namespace pm {

namespace {

// Edge colours by branch index, used modulo the array's size, so the thirteenth branch of a node
// starts again with the first colour.
const std::array<QColor, 12> randkleuren = {
    QColor(0x00, 0x80, 0x00), QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x00, 0xFF), QColor(0x80, 0x00, 0x00),
    QColor(0x00, 0xFF, 0x00), QColor(0x80, 0x80, 0x00), QColor(0x00, 0x00, 0x80), QColor(0x80, 0x00, 0x80),
    QColor(0x00, 0x80, 0x80), QColor(0xFF, 0xFF, 0x00), QColor(0xFF, 0x00, 0xFF), QColor(0x00, 0xFF, 0xFF),
};

const QColor zilver(0xC0, 0xC0, 0xC0);
const QColor geel(0xFF, 0xFF, 0x00);

// Pixel arithmetic of sizes a user can make huge (a large font): in 64 bits, then clamped.
std::int32_t grens(std::int64_t v)
{
    return pixelgrens(static_cast<long double>(v));
}

// A text with its top-left corner at (x, y), in black; with a solid brush on a background of
// that colour, as a canvas writes it. The pen is left as it was.
void tekstuit(QPainter& p, int x, int y, const QString& tekst)
{
    const QFontMetrics fm = p.fontMetrics();
    if (p.brush().style() == Qt::SolidPattern)
        p.fillRect(QRect(x, y, fm.horizontalAdvance(tekst), fm.height()), p.brush().color());
    const QPen pen = p.pen();
    p.setPen(QPen(Qt::black));
    // Qt puts text by its baseline, so the ascent is added to make y the top of the text.
    p.drawText(QPoint(x, y + fm.ascent()), tekst);
    p.setPen(pen);
}

// A rectangle or circle from (l, t) to (r, b), the right and bottom edges outside, as a canvas
// draws them.
QRect vak(int l, int t, int r, int b)
{
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

// Changes the colour alone; the pen keeps the width and style it had.
void kleurpen(QPainter& p, const QColor& kleur)
{
    QPen pen = p.pen();
    pen.setColor(kleur);
    p.setPen(pen);
}

void penbreedte(QPainter& p, int breedte)
{
    QPen pen = p.pen();
    pen.setWidth(breedte);
    p.setPen(pen);
}

} // namespace

// The path probability as a percentage in Percentage mode, else as a fraction. Small case counts
// get more precision: with 1 case geefgetal receives 7, with 10 it receives 6, and above that 5.
QString ttak::tabelkans() const
{
    if (eigenaar->procentmodus())
        return geefgetal(3, padkans * 100) + QStringLiteral(" %");
    int d = 3;
    if (eigenaar->aantallen)
        d = eigenaar->aantal <= 1 ? 5 : eigenaar->aantal <= 10 ? 4 : 3;
    return geefgetal(d + 2, padkans);
}

// The least width the tree needs: a fifteenth of the picture per step plus the node, and the table
// if shown. With a picture of 600, two steps and no count boxes this is (40 + 10) * 2 = 100. A
// print copy has no bitmap and falls back on the available width.
int tboom::breedtekrap() const
{
    const int wb = bitmap ? bitmap->width() : beschikbarebreedte;
    const int t =
        tabel ? 20 + canvas.breedte(QStringLiteral("Result")) + canvas.breedte(QStringLiteral("steps     result")) : 0;
    const std::int64_t n = aantallen ? std::int64_t(hokjesbreedte) + 10 : 10;
    return grens((wb / 15 + n) * stappen + t);
}

// The comfortable width, by the same sum with a tenth of the picture per step: 140 in the example
// of breedtekrap.
int tboom::breedteruim() const
{
    const int wb = bitmap ? bitmap->width() : beschikbarebreedte;
    const int t =
        tabel ? 20 + canvas.breedte(QStringLiteral("Result")) + canvas.breedte(QStringLiteral("steps     result")) : 0;
    const std::int64_t n = aantallen ? std::int64_t(hokjesbreedte) + 10 : 10;
    return grens((wb / 10 + n) * stappen + t);
}

namespace {
// The number of end nodes, takken to the power stappen. It stays in long double because it soon
// passes the int32 range; the height methods clamp only the finished result.
long double uitkomsten(const tboom& b)
{
    return std::pow(static_cast<long double>(b.takken), static_cast<long double>(b.stappen));
}
} // namespace

// The least height: 1.2 text heights per end node plus five, of which tboom::plaats keeps three
// above the tree and two below. Four outcomes at a text height of 13 give 62.4 + 65, about 127.
int tboom::hoogtekrap() const
{
    return pixelgrens(uitkomsten(*this) * teksthoogte * 1.2L + 5.0L * teksthoogte);
}

int tboom::hoogteruim() const
{
    return pixelgrens(uitkomsten(*this) * 3.0L * teksthoogte + 5.0L * teksthoogte);
}

// Chooses between the comfortable and the tight layout, for width and height separately. It reads
// hokjesbreedte and teksthoogte, so both must be up to date before the call.
void tboom::bepaalafmetingen()
{
    const int W = beschikbarebreedte, H = beschikbarehoogte;
    const int wb = bitmap ? bitmap->width() : W;
    const int s = stappen;
    const int B = hokjesbreedte;
    const int T =
        tabel ? 20 + canvas.breedte(QStringLiteral("Result")) + canvas.breedte(QStringLiteral("steps     result")) : 0;
    const int krap = breedtekrap(), ruim = breedteruim();
    if (krap <= W) {
        tekenbreedte = W;
        // The width left beside the table is split into one part per step, one for the left margin
        // and one spare; above eight steps the divisor stays ten. A picture of 610 with two steps
        // and no table gives 600 / 4 = 150. With counts shown, the box width then comes off each
        // part.
        stapbreedte = (wb - 10 - T) / (s > 8 ? 10 : s + 2);
        if (aantallen)
            stapbreedte -= B;
        linkermarge = stapbreedte;
        boombreedte = ruim;
    } else {
        // The tree is wider than the window: the drawing gets its own width, starts at the left
        // edge, and is shifted into view through the dx passed to plaats.
        tekenbreedte = krap;
        stapbreedte = wb / 15;
        if (aantallen)
            stapbreedte -= B;
        linkermarge = 0;
        boombreedte = krap;
    }
    const int hkrap = hoogtekrap(), hruim = hoogteruim();
    if (hkrap <= H) {
        // The new image is assigned into the existing QImage object, so the bitmap pointer stays
        // valid; its old pixels are gone.
        if (bitmap && bitmap->height() != H)
            *bitmap = maakbitmap(bitmap->width(), H);
        tekenhoogte = H;
        // Between the tight and the comfortable height the tree fills the window. With more room
        // it keeps its comfortable height and is centred: 421 available and 221 wanted leaves 100
        // above.
        if (hruim >= H) {
            bovenmarge = 0;
            boomhoogte = H;
        } else {
            bovenmarge = (H - hruim) / 2;
            boomhoogte = hruim;
        }
    } else {
        tekenhoogte = hkrap;
        bovenmarge = 0;
        boomhoogte = hkrap;
    }
}

namespace {
// Visits a node before its children, and the children in branch order.
template <typename F> void elketak(const ttak& t, F&& doe)
{
    doe(t);
    for (const auto& kind : t.kinderen)
        elketak(*kind, doe);
}
} // namespace

// Lays the tree out on nine tenths of the page with a twentieth as margin on each side, then
// corrects the step width, or the scale, for what is really drawn.
void tboom::bepaalprintafmetingen()
{
    boomhoogte = grens(std::int64_t(paginahoogte) * 9 / 10);
    boombreedte = grens(std::int64_t(paginabreedte) * 9 / 10);
    // The texts are derived first because the widths below are measured from them.
    wortel->berekenteksten();
    const int T = tabel ? 3 * canvas.breedte(QStringLiteral("uitkomst")) : 0;
    // At least one step, as s is a divisor below.
    const int s = stappen > 0 ? stappen : 1;
    stapbreedte = grens(
        (std::int64_t(boombreedte) - std::int64_t(s) * hokjesbreedte - canvas.breedte(QStringLiteral(" ")) - T) / s);
    linkermarge = paginabreedte / 20;
    bovenmarge = paginahoogte / 20;
    printschaal = 1;

    // The reserve above counts s boxes and a guess at the table; the drawing has s + 1 nodes and
    // the table as wide as its columns. Where that passes the page's right margin the steps
    // narrow; where they would be too narrow for their labels, names and probabilities, the
    // steps keep that width and the drawing is scaled down to the page.
    const std::int64_t nw = knoopbreedte(), marge = linkermarge;
    std::int64_t tabelruimte = 0;
    if (tabel) {
        // The column width must follow tboom::plaats and ttak::plaats: the same starting width,
        // widened by the outcome texts only when nodes are drawn as circles with probabilities.
        std::int64_t kolom = canvas.breedte(QStringLiteral("Probabilities")) + 20;
        if (!geenkansen && !hokjesweergave())
            elketak(*wortel, [&](const ttak& t) {
                if (t.kinderen.empty())
                    kolom = std::max<std::int64_t>(kolom, canvas.breedte(t.uitkomst));
            });
        // The 5 and 7 are the gaps that plaats leaves between the last node and the first column;
        // with probabilities there are two columns of equal width.
        tabelruimte = geenkansen ? 5 + kolom : 7 + 2 * kolom;
    }
    const std::int64_t ruimte = std::int64_t(paginabreedte) - 2 * marge - (s + 1) * nw - tabelruimte;
    // The room can be negative on a narrow page; the minimum below then takes over.
    std::int64_t stap = std::min<std::int64_t>(stapbreedte, ruimte / s);
    std::int64_t label = 0, naam = 0, kans = 0;
    for (int i = 0; i < s; ++i)
        label = std::max<std::int64_t>(label, canvas.breedte(staplabel(i)));
    if (teksten)
        elketak(*wortel, [&](const ttak& t) {
            // The root has no edge leading to it, so it carries no name or probability to make
            // room for.
            if (&t == wortel.get())
                return;
            naam = std::max<std::int64_t>(naam, canvas.breedte(t.naam));
            if (!geenkansen)
                kans = std::max<std::int64_t>(kans, canvas.breedte(t.kansweergave));
        });
    // A name stands a third along its edge and its probability two thirds, each in a box 10 wider.
    const std::int64_t minimaal = std::max(label + teksthoogte, kans > 0 ? 3 * (naam + 10) + 3 * (kans + 10) / 2 : 0);
    if (stap < minimaal) {
        stap = minimaal;
        const std::int64_t nodig = 2 * marge + (s + 1) * nw + s * stap + tabelruimte;
        printschaal = static_cast<long double>(paginabreedte) /
                      static_cast<long double>(std::max<std::int64_t>(nodig, 1));
        // The scaled drawing fills the page's height as before, as far as coordinates reach.
        const long double hoger = std::min(1 / printschaal, 15500.0L / std::max(bovenmarge + boomhoogte, 1));
        boomhoogte = grens(static_cast<std::int64_t>(boomhoogte * hoger));
        bovenmarge = grens(static_cast<std::int64_t>(bovenmarge * hoger));
    }
    stapbreedte = grens(stap);
}

// The right edge of node column i, where step i begins; column 0 is the root. It reads the root's
// xrechts, so tboom::plaats must have set that first. With xrechts 110, steps of 150 and nodes of
// 10, column 2 is at 430.
int tboom::stapx(int i) const
{
    return grens(std::int64_t(wortel->xrechts) + (std::int64_t(stapbreedte) + knoopbreedte()) * i);
}

QString tboom::staplabel(int i) const
{
    return venster().stapnaam + QLatin1Char(' ') + QString::number(i + 1);
}

// Expects this node's own x, y, boven and onder to be set already; it derives those of the
// children and recurses. Every node overwrites the tree's tabellinks, and the last end node
// visited writes last, so the table starts to the right of the final column.
void ttak::plaats(int nw, int h)
{
    tboom& b = *eigenaar;
    if (b.geenkansen) {
        b.tabellinks = xrechts;
    } else if (b.hokjesweergave()) {
        hokjesboven = y - 3 * h / 2;
        if (this == b.wortel.get())
            b.aantalrechthoek = {xlinks, y - 3 * h / 2, xrechts, y + 3 * h / 2};
        b.tabellinks = xrechts + 2;
    } else {
        b.tabellinks = xlinks + 12;
        // During the recursion kolomgrens holds a width, the widest outcome so far; tboom::plaats
        // turns it into a coordinate afterwards.
        b.kolomgrens = std::max(b.kolomgrens, b.canvas.breedte(uitkomst));
    }
    const int n = static_cast<int>(kinderen.size());
    if (n < 2)
        return;
    // A third of the height each child gets. For 300 pixels and two children the band is 50. Names
    // need more than 2h and probabilities more than h, so as the bands narrow the names disappear
    // first.
    const std::int64_t band = (std::int64_t(onder) - boven) / (3 * n);
    namenpassen = band > 2 * h;
    kansenpassen = band > h;
    for (int i = 0; i < n; ++i) {
        ttak& kind = *kinderen[i];
        kind.xlinks = grens(std::int64_t(xrechts) + b.stapbreedte);
        kind.xrechts = grens(std::int64_t(kind.xlinks) + nw);
        // Child i ends on exactly the value where child i + 1 begins, because both come from the
        // same formula, so rounding leaves no gaps or overlaps. From 30 to 130 with three children
        // the borders are 30, 63, 96 and 130.
        kind.boven = static_cast<std::int32_t>((std::int64_t(n - i) * boven + std::int64_t(i) * onder) / n);
        kind.onder = static_cast<std::int32_t>((std::int64_t(n - 1 - i) * boven + std::int64_t(i + 1) * onder) / n);
        kind.y = static_cast<std::int32_t>((std::int64_t(kind.boven) + kind.onder) / 2);
        kind.plaats(nw, h);

        const int nb = b.canvas.breedte(kind.naam);
        int x, ym;
        // In mode None the name sits halfway along the edge; otherwise it moves to a third,
        // leaving the second third for the probability.
        if (b.geenkansen) {
            x = static_cast<int>((std::int64_t(kind.xlinks) + xrechts - nb) / 2);
            ym = static_cast<int>((std::int64_t(kind.y) + y) / 2);
        } else {
            x = static_cast<int>((std::int64_t(kind.xlinks) + 2 * std::int64_t(xrechts) - nb) / 3);
            ym = static_cast<int>((std::int64_t(kind.y) + 2 * std::int64_t(y)) / 3);
        }
        const int ny = ym - 2 * h;
        // The box is 5 wider and 2 higher than the text on each side. The drawing code adds the
        // same 5 and 2 to get back to the text's corner, so the numbers must change together.
        kind.naamrechthoek = {x - 5, ny - 2, x + nb + 5, ny + 2 * h + 2};

        const int pw = b.canvas.breedte(kind.kansweergave);
        const int px = static_cast<int>((2 * std::int64_t(kind.xlinks) + xrechts - nb) / 3) - pw / 2;
        const int py = static_cast<int>((2 * std::int64_t(kind.y) + y) / 3) - 2 * h;
        kind.kansrechthoek = {px - 5, py - 2, px + pw + 5, py + 2 * h + 2};
    }
}

// Places the root from the margins and scroll position, lets ttak::plaats place the rest, and
// finishes with the table, whose position is known only after that recursion.
void tboom::plaats(int dx, int dy)
{
    const int nw = knoopbreedte();
    const int t = teksthoogte;
    const int h = canvas.hoogte() / 2;
    ttak& w = *wortel;
    w.xlinks = linkermarge - dx;
    w.xrechts = w.xlinks + nw;
    // Three text heights are kept above for the step labels and column titles, two below. With no
    // margin or scrolling, height 221 and text height 13, the nodes share 39 to 195.
    w.boven = grens(std::int64_t(bovenmarge) - dy + 3 * std::int64_t(t));
    w.onder = grens(std::int64_t(bovenmarge) + boomhoogte - dy - 2 * std::int64_t(t));
    w.y = static_cast<std::int32_t>((std::int64_t(w.boven) + w.onder) / 2);
    // The outcome column's width until the table is placed.
    kolomgrens = canvas.breedte(QStringLiteral("Probabilities")) + 20;

    const QString label = staplabel(0);
    const int lw = canvas.breedte(label);
    const int x0 = stapx(0);
    const int y0 = w.boven - 3 * t;
    staprechthoek = {x0 + stapbreedte / 2 - lw / 2 - 2, y0 + t - 2, x0 + stapbreedte / 2 + lw / 2 + 2, y0 + 2 * t + 2};

    w.plaats(nw, h);
    if (tabel) {
        kolomlinks = tabellinks + 5;
        // Here kolomgrens changes from a width to the x of the line between the columns, so
        // kolomlinks has to be set first. The second column mirrors the first: with kolomlinks 305
        // and width 100 the line is at 405 and the table ends at 505.
        kolomgrens = kolomlinks + kolomgrens;
        tabelrechts = geenkansen ? kolomgrens : 2 * kolomgrens - kolomlinks;
    }
}

// Draws this node, then for each child its whole subtree followed by the edge to it and the texts
// on that edge. Positions must come from an earlier plaats.
void ttak::teken(QPainter& p, int nw, int h) const
{
    const tboom& b = *eigenaar;
    p.setBrush(Qt::white);
    if (b.geenkansen) {
        p.drawEllipse(vak(xlinks, y - 5, xrechts, y + 5));
    } else if (b.hokjesweergave()) {
        p.setBrush(geel);
        kleurpen(p, Qt::black);
        p.drawRect(vak(xlinks, y - 3 * h / 2, xrechts, y + 3 * h / 2));
        if (b.getalleninhokjes)
            tekstuit(p, xrechts - 5 - b.canvas.breedte(aantaltekst), y - h, aantaltekst);
        // tekstuit takes its background from the brush: yellow for the count in the box, white
        // again for the texts along the edges.
        p.setBrush(Qt::white);
    } else {
        p.drawEllipse(vak(xlinks, y - 5, xlinks + 10, y + 5));
    }
    const int n = static_cast<int>(kinderen.size());
    if (n < 2)
        return;
    for (int i = 0; i < n; ++i) {
        const ttak& kind = *kinderen[i];
        kind.teken(p, nw, h);
        // The colour is set after the child's subtree is drawn, since that drawing changes the pen
        // too.
        kleurpen(p, randkleuren[static_cast<std::size_t>(i) % randkleuren.size()]);
        p.drawLine(xrechts, y, kind.xlinks, kind.y);
        // In mode None names are drawn however narrow the band is.
        if (b.teksten && (namenpassen || b.geenkansen))
            tekstuit(p, kind.naamrechthoek.left + 5, kind.naamrechthoek.top + 2, kind.naam);
        if (b.teksten && !b.geenkansen && kansenpassen)
            tekstuit(p, kind.kansrechthoek.left + 5, kind.kansrechthoek.top + 2, kind.kansweergave);
    }
}

// Only end nodes draw a table row; the others just pass the call on to their children.
void ttak::tekenuitkomst(QPainter& p) const
{
    if (!kinderen.empty()) {
        for (const auto& kind : kinderen)
            kind->tekenuitkomst(p);
        return;
    }
    const tboom& b = *eigenaar;
    const int t = b.teksthoogte;
    penbreedte(p, 1);
    const int ym = static_cast<int>((std::int64_t(boven) + onder) / 2) - t / 2;
    if (b.teksten)
        tekstuit(p, (b.kolomlinks + b.kolomgrens - b.canvas.breedte(uitkomst)) / 2, ym, uitkomst);
    if (b.teksten && !b.geenkansen)
        tekstuit(p, b.kolomgrens + t, ym, tabelkans());
    // Each row draws its upper line only, as the next row's upper line closes it. The first one
    // also separates the titles from the rows, and the table's frame closes the last.
    p.drawLine(b.tabellinks, boven, b.tabelrechts, boven);
}

void tboom::tekentabel(QPainter& p) const
{
    const ttak& w = *wortel;
    const int t = teksthoogte;
    // Without a brush the frame does not paint over the drawing, and tekstuit writes without a
    // background.
    p.setBrush(Qt::NoBrush);
    QPen pen(Qt::black);
    pen.setWidth(1);
    p.setPen(pen);
    p.drawRect(vak(tabellinks, w.boven - 3 * t, tabelrechts, w.onder));
    if (!geenkansen)
        p.drawLine(kolomgrens, w.boven - 3 * t, kolomgrens, w.onder);
    const QString resultaat = QStringLiteral("Result");
    tekstuit(p, (kolomlinks + kolomgrens - canvas.breedte(resultaat)) / 2, w.boven - 2 * t, resultaat);
    if (!geenkansen) {
        const QString kansen = QStringLiteral("Probabilities");
        tekstuit(p, (kolomgrens + tabelrechts - canvas.breedte(kansen)) / 2, w.boven - 2 * t, kansen);
    }
    w.tekenuitkomst(p);
}

// Places everything for the given scroll position and then paints in layers: step lines and
// labels, the tree, the table, and the first-step boxes on top.
void tboom::teken(QPainter& p, int dx, int dy)
{
    p.save();
    // The painter must use the font the canvas measures with, or the texts would not match the
    // boxes placed for them.
    p.setFont(canvas.font);
    if (!nietwissen && p.device())
        p.fillRect(QRect(0, 0, p.device()->width(), p.device()->height()), Qt::white);
    plaats(dx, dy);
    const int nw = knoopbreedte();
    const int t = teksthoogte;
    const int h = canvas.hoogte() / 2;
    const ttak& w = *wortel;
    const tboom& v = venster();

    p.setBrush(Qt::white);
    kleurpen(p, zilver);
    const int y0 = w.boven - 3 * t;
    for (int i = 0; i <= stappen; ++i) {
        const int x = stapx(i);
        // Only the first step's label gets a frame, drawn where plaats put its click box.
        if (i == 0) {
            kleurpen(p, Qt::black);
            p.drawRect(vak(staprechthoek.left, staprechthoek.top, staprechthoek.right, staprechthoek.bottom));
            kleurpen(p, zilver);
        }
        if (i < stappen && v.teksten) {
            const QString label = staplabel(i);
            tekstuit(p, x + stapbreedte / 2 - canvas.breedte(label) / 2, y0 + t, label);
        }
        // With a table shown, the last vertical line is left out, because the table stands there.
        if (i < stappen || !tabel)
            p.drawLine(x, y0, x, w.onder);
    }
    p.drawLine(w.xrechts, w.boven - 1, stapx(stappen), w.boven - 1);

    kleurpen(p, Qt::black);
    w.teken(p, nw, h);
    if (tabel) {
        penbreedte(p, 1);
        tekentabel(p);
    }

    p.setBrush(Qt::white);
    kleurpen(p, Qt::black);
    // The first-step names and probabilities are drawn once more, in white boxes over the tree, so
    // they appear even where the bands were too narrow for them. The box is already filled, so its
    // text is written without a brush.
    for (const auto& kind : w.kinderen) {
        const tklikvak& n = kind->naamrechthoek;
        p.drawRect(vak(n.left, n.top, n.right, n.bottom));
        if (teksten) {
            p.setBrush(Qt::NoBrush);
            tekstuit(p, n.left + 5, n.top + 2, kind->naam);
            p.setBrush(Qt::white);
        }
        if (!v.geenkansen) {
            const tklikvak& k = kind->kansrechthoek;
            p.drawRect(vak(k.left, k.top, k.right, k.bottom));
            if (teksten) {
                p.setBrush(Qt::NoBrush);
                tekstuit(p, k.left + 5, k.top + 2, kind->kansweergave);
                p.setBrush(Qt::white);
            }
        }
    }
    p.restore();
}

// Makes the print layout and draws it unscrolled. All coordinates stay in layout units; the
// painter alone applies printschaal, and the scale is undone afterwards.
void tboom::print(QPainter& p)
{
    bepaalprintafmetingen();
    QPen pen = p.pen();
    pen.setStyle(Qt::SolidLine);
    p.setPen(pen);
    p.save();
    p.scale(static_cast<double>(printschaal), static_cast<double>(printschaal));
    teken(p, 0, 0);
    p.restore();
}

} // namespace pm
