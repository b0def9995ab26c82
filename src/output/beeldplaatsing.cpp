/*
 * Fits a picture on a scaled preview of a printer page and turns mouse drags on that preview into
 * a placement in centimetres. meetprinter stores the printer's measures, calculateform derives the
 * page rectangle and scales from them, and makeimage limits the placement and works out the pixel
 * rectangles. A drag runs from sleepbijdruk through sleepomtrek to sleeplos, which writes the
 * placement and calls makeimage again. The state lives in the values passed in, so the measures
 * must be filled before anything is fitted.
 */
#include "output/beeldplaatsing.h"

#include <cmath>

namespace pm {

std::int32_t rondaf(long double x)
{
    // The default rounding mode rounds halves to even.
    return static_cast<std::int32_t>(std::nearbyintl(x));
}

void meetprinter(tbeeldgeometrie& g, int dpix, int dpiy, int breedte, int hoogte)
{
    // Truncated, not rounded: 600 pixels per inch gives 238, not 239. A resolution below 3 gives
    // 0, which the tests on these fields have to catch.
    g.pixelspercmx = static_cast<std::int32_t>(std::trunc(dpix / 2.514L));
    g.pixelspercmy = static_cast<std::int32_t>(std::trunc(dpiy / 2.514L));
    g.paginabreedte = breedte;
    g.paginahoogte = hoogte;
    // The ratio compares centimetres, not pixels, so a printer with different resolutions across
    // and down still gets a page of the right shape.
    if (g.pixelspercmx > 0 && g.pixelspercmy > 0 && hoogte > 0)
        g.paginaverhouding = (static_cast<long double>(breedte) / g.pixelspercmx) /
                             (static_cast<long double>(hoogte) / g.pixelspercmy);
    else
        g.paginaverhouding = 1;
}

void calculateform(tbeeldgeometrie& g, tbeeldplaats& p, int vensterbreedte, int clienthoogte, int panelhoogte)
{
    std::int32_t w = vensterbreedte - 20;
    std::int32_t h = clienthoogte - panelhoogte - 10;
    // The page takes the full width or the full height, whichever fits. With 600 by 400 pixels of
    // room and a ratio of 0.75, 600 is more than 300, so the page becomes 300 by 400.
    if (w > h * g.paginaverhouding)
        w = rondaf(h * g.paginaverhouding);
    else
        h = rondaf(w / g.paginaverhouding);
    // Preview pixels per printer pixel. An empty page gives 0, and makeimage and sleeplos then
    // skip their divisions.
    g.schaalx = g.paginabreedte > 0 ? static_cast<long double>(w) / g.paginabreedte : 0;
    g.schaaly = g.paginahoogte > 0 ? static_cast<long double>(h) / g.paginahoogte : 0;
    g.pagina.left = (vensterbreedte - w) / 2;
    g.pagina.top = 5;
    g.pagina.right = g.pagina.left + w;
    g.pagina.bottom = 5 + h;
    makeimage(g, p);
}

void makeimage(tbeeldgeometrie& g, long double factor, long double& links, long double& boven, long double& breedte,
               long double& hoogte)
{
    // The room for the picture is the page less one handle width on each side.
    const std::int32_t m = g.handvatmaat;
    const long double binnenw = (g.pagina.right - g.pagina.left) - 2 * m;
    const long double binnenh = (g.pagina.bottom - g.pagina.top) - 2 * m;
    const long double bw = g.printbron.right - g.printbron.left;
    const long double bh = g.printbron.bottom - g.printbron.top;
    // A picture of one row or column has no ratio; it is shown as a square.
    const long double a = (bw > 0 && bh > 0 ? bw / bh : 1) * (factor > 0 ? factor : 1);
    // Preview pixels per centimetre, the one conversion between the placement and the preview.
    const long double sx = g.pixelspercmx * g.schaalx;
    const long double sy = g.pixelspercmy * g.schaaly;
    long double x = links * sx;
    long double y = boven * sy;
    // The incoming hoogte is not read: the height follows from width and ratio, and hoogte is only
    // written back.
    long double w = breedte * sx;
    if (w > binnenw)
        w = binnenw;
    long double h = w / a;
    // The width is limited first, then both sides shrink together to keep the ratio. With 280 by
    // 380 of room and ratio 0.5, a width of 300 becomes 280, the height 560, and the result is 190
    // by 380.
    if (h > binnenh) {
        w = w * binnenh / h;
        h = binnenh;
    }
    // The right and bottom sides of the picture stay one handle width inside the page, while the
    // left and top may touch its edge.
    if (x + w > binnenw + m)
        x = m + binnenw - w;
    if (x < 0)
        x = 0;
    if (y + h > binnenh + m)
        y = m + binnenh - h;
    if (y < 0)
        y = 0;
    // The limited values go back to the caller, so doelrechthoek prints what the preview shows.
    if (sx > 0 && sy > 0) {
        links = x / sx;
        boven = y / sy;
        breedte = w / sx;
        hoogte = h / sy;
    }
    g.beeld.left = g.pagina.left + rondaf(x);
    // The size is rounded apart from the position, so moving the picture never changes its size by
    // a pixel.
    g.beeld.right = g.beeld.left + rondaf(w);
    g.beeld.top = g.pagina.top + rondaf(y);
    g.beeld.bottom = g.beeld.top + rondaf(h);
    g.grijprand = {g.beeld.left - m, g.beeld.top - m, g.beeld.right + m, g.beeld.bottom + m};
    // Lies half a handle before the true centre: a frame from 100 to 310 with m 10 gives 200, not
    // 205.
    g.middenx = (g.grijprand.left + g.grijprand.right - m) / 2;
    g.middeny = (g.grijprand.top + g.grijprand.bottom - m) / 2;
}

namespace {
bool dichtbij(int a, int b, int m)
{
    // Strict: with m 10 a distance of 9 hits and 10 does not.
    return std::abs(a - b) < m;
}
bool ishoek(int soort)
{
    return soort == sleeplinksboven || soort == sleeprechtsboven || soort == sleeplinksonder ||
           soort == sleeprechtsonder;
}
} // namespace

tsleep sleepbijdruk(const tbeeldgeometrie& g, bool middenhandvatten, int x, int y)
{
    const int m = g.handvatmaat;
    const trect& r = g.grijprand;
    tsleep s;
    if (dichtbij(x, r.left, m)) {
        if (dichtbij(y, r.top, m))
            s.soort = sleeplinksboven;
        else if (dichtbij(y, r.bottom, m))
            s.soort = sleeplinksonder;
        else if (middenhandvatten && dichtbij(y, g.middeny, m))
            s.soort = sleeplinks;
    } else if (dichtbij(x, r.right, m)) {
        if (dichtbij(y, r.top, m))
            s.soort = sleeprechtsboven;
        else if (dichtbij(y, r.bottom, m))
            s.soort = sleeprechtsonder;
        else if (middenhandvatten && dichtbij(y, g.middeny, m))
            s.soort = sleeprechts;
    } else if (middenhandvatten && dichtbij(x, g.middenx, m)) {
        if (dichtbij(y, r.top, m))
            s.soort = sleepboven;
        else if (dichtbij(y, r.bottom, m))
            s.soort = sleeponder;
    }
    const trect& b = g.beeld;
    // The handles were tried first, so a press that hits one near the picture's edge sizes the
    // picture instead of moving it.
    if (s.soort == sleepgeen && x > b.left && x < b.right && y > b.top && y < b.bottom) {
        s.soort = sleepverplaats;
        s.startx = x;
        s.starty = y;
    }
    if (ishoek(s.soort)) {
        // A picture without width or height has no diagonal to follow.
        if (b.right == b.left || b.bottom == b.top) {
            s.soort = sleepgeen;
            return s;
        }
        const long double hoogte = b.bottom - b.top;
        const long double breedte = b.right - b.left;
        // The diagonal is kept as y = helling * x + snijpunt, with y growing downwards. For a
        // picture from (100, 50) to (300, 150) helling is 0.5 and snijpunt 0; the other diagonal
        // has -0.5 and 200.
        if (s.soort == sleeplinksboven || s.soort == sleeprechtsonder) {
            s.helling = hoogte / breedte;
            s.snijpunt = b.bottom - s.helling * b.right;
        } else {
            s.helling = -hoogte / breedte;
            s.snijpunt = b.top - s.helling * b.right;
        }
    }
    return s;
}

std::optional<trect> sleepomtrek(const tbeeldgeometrie& g, const tsleep& s, int x, int y)
{
    const int m = g.handvatmaat;
    const trect& pg = g.pagina;
    // The pointer is held one pixel inside the page, so dragging beyond it acts as dragging along
    // its edge.
    x = std::max(x, pg.left + 1);
    x = std::min(x, pg.right - 1);
    y = std::max(y, pg.top + 1);
    y = std::min(y, pg.bottom - 1);
    int cx = 0, cy = 0;
    if (ishoek(s.soort)) {
        const bool links = s.soort == sleeplinksboven || s.soort == sleeplinksonder;
        const bool bovenaan = s.soort == sleeplinksboven || s.soort == sleeprechtsboven;
        // The pointer holds a corner of the frame, but the diagonal runs through the corners of
        // the picture, m further inwards. The point is shifted in, put on the diagonal and shifted
        // out again.
        const int ix = links ? m : -m;
        const int iy = bovenaan ? m : -m;
        const long double px = x + ix;
        const long double py = y + iy;
        const long double d = s.helling * px + s.snijpunt - py;
        long double hx, hy;
        // Of the two points on the diagonal level with the pointer, this takes the one that gives
        // the larger outline. For the top left corner with y = 0.5x and (120, 80), d is -20 and
        // the result is (120, 60), not (160, 80).
        if (bovenaan ? d < 0 : d > 0) {
            hx = px;
            hy = rondaf(s.helling * px + s.snijpunt);
        } else {
            hx = rondaf((py - s.snijpunt) / s.helling);
            hy = py;
        }
        cx = static_cast<int>(hx) - ix;
        cy = static_cast<int>(hy) - iy;
        // Following the diagonal can carry the corner off the page even though the pointer was
        // held inside it.
        if (cx < pg.left || cx > pg.right || cy < pg.top || cy > pg.bottom)
            return std::nullopt;
    }
    const trect& gr = g.grijprand;
    trect r = gr;
    switch (s.soort) {
    case sleepverplaats: {
        int dx = x - s.startx, dy = y - s.starty;
        // The offset is cut so that the frame stays on the page. A frame that already sticks out
        // at the left is pulled in, even when the pointer has not moved.
        if (gr.left + dx < pg.left)
            dx = pg.left - gr.left;
        if (gr.right + dx > pg.right)
            dx = pg.right - gr.right;
        if (gr.top + dy < pg.top)
            dy = pg.top - gr.top;
        if (gr.bottom + dy > pg.bottom)
            dy = pg.bottom - gr.bottom;
        r = {gr.left + dx, gr.top + dy, gr.right + dx, gr.bottom + dy};
        break;
    }
    case sleeplinksboven:
        // The frame must stay more than four handles wide and high, so with m 10 the picture keeps
        // over 20 pixels. Otherwise the frame from before the drag is returned.
        if (gr.right - 4 * m > cx && gr.bottom - 4 * m > cy) {
            r.left = cx;
            r.top = cy;
        }
        break;
    case sleeprechtsboven:
        if (gr.left + 4 * m < cx && gr.bottom - 4 * m > cy) {
            r.right = cx;
            r.top = cy;
        }
        break;
    case sleeplinksonder:
        if (gr.right - 4 * m > cx && gr.top + 4 * m < cy) {
            r.left = cx;
            r.bottom = cy;
        }
        break;
    case sleeprechtsonder:
        if (gr.left + 4 * m < cx && gr.top + 4 * m < cy) {
            r.right = cx;
            r.bottom = cy;
        }
        break;
    case sleeplinks:
        if (gr.right - 4 * m > x)
            r.left = x;
        break;
    case sleeprechts:
        if (gr.left + 4 * m < x)
            r.right = x;
        break;
    case sleepboven:
        if (gr.bottom - 4 * m > y)
            r.top = y;
        break;
    case sleeponder:
        if (gr.top + 4 * m < y)
            r.bottom = y;
        break;
    default: break;
    }
    return r;
}

void sleeplos(tbeeldgeometrie& g, tbeeldplaats& p, const tsleep& s)
{
    if (s.soort != sleepgeen && s.heeftomtrek()) {
        const int m = g.handvatmaat;
        const trect& f = s.omtrek;
        const trect& gr = g.grijprand;
        const long double fw = f.right - f.left - 2 * m, fh = f.bottom - f.top - 2 * m;
        const long double gw = gr.right - gr.left - 2 * m, gh = gr.bottom - gr.top - 2 * m;
        // A side handle changes the ratio but not the other dimension. Widening from 100 to 150
        // multiplies factor by 1.5; halving the height doubles it. A corner follows the diagonal
        // and leaves factor alone.
        if ((s.soort == sleeplinks || s.soort == sleeprechts) && gw > 0)
            p.factor = p.factor * fw / gw;
        else if ((s.soort == sleepboven || s.soort == sleeponder) && fh > 0)
            p.factor = p.factor * gh / fh;
        const long double sx = g.pixelspercmx * g.schaalx;
        const long double sy = g.pixelspercmy * g.schaaly;
        if (sx > 0 && sy > 0) {
            // hoogte is not set here, because makeimage derives it from the new width and factor.
            p.links = (f.left + m - g.pagina.left) / sx;
            p.boven = (f.top + m - g.pagina.top) / sy;
            p.breedte = fw / sx;
        }
    }
    makeimage(g, p);
}

trect doelrechthoek(const tbeeldgeometrie& g, const tbeeldplaats& p)
{
    // Both edges are rounded from the page corner. With 238 pixels per centimetre, links 3 and
    // breedte 15 give 714 and 4284.
    return {rondaf(g.pixelspercmx * p.links), rondaf(g.pixelspercmy * p.boven),
            rondaf(g.pixelspercmx * (p.links + p.breedte)), rondaf(g.pixelspercmy * (p.boven + p.hoogte))};
}

} // namespace pm
