/*
 * Builds a binomial tree of share prices, values a call or put on it and draws the result.
 * maakboom puts the nodes in one vector with parents before their children; bereken walks it
 * forward for prices and backward for option values, and plaats relies on the same order. create
 * builds and values; a picture then needs plaats before teken, because plaats sizes the bitmap and
 * sets the coordinates. A change of layers or tree kind needs maakboom before bereken. When
 * waardefout reports a message, bereken does nothing and the bitmap stays white.
 */
#include "probability/varsopties.h"

#include <QPainter>
#include <algorithm>
#include <limits>

#include "core/format.h"
#include "core/instellingen.h"

namespace pm {

namespace {

// Allows 13 layers in a full tree (16383 nodes) and 198 in a recombinant one (19900 nodes).
constexpr std::int64_t maxknopen = 20000;

// Pixel sums are made in 64 bits and limited here, so a very large tree ends at the edge of the
// range instead of wrapping to the other sign.
std::int32_t int32grens(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Pascal's div: toward zero, as C++ does.
std::int64_t deel(std::int64_t a, std::int64_t b)
{
    return b == 0 ? 0 : a / b;
}

} // namespace

// Gives 2 to the power n + 1, so 16 for n = 3, and 2 for n below 1. The shift stops at 62 to keep
// the result positive.
std::int64_t tweemacht(std::int32_t n)
{
    if (n < 1)
        return 2;
    return std::int64_t{1} << std::min(n + 1, 62);
}

// Three layers take 10 nodes when branches rejoin and 15 when they do not. From 21 layers on a
// full tree simply reports 20001, one more than maxknopen, which is enough for maakboom to refuse
// it without a large shift.
std::int64_t toption::aantalknopen(std::int32_t lagen, bool recombinant)
{
    const std::int64_t n = std::max(lagen, 0);
    if (recombinant)
        return (n + 2) * (n + 1) / 2;
    return n < 21 ? (std::int64_t{1} << (n + 1)) - 1 : 20001;
}

// Building comes before valuing, and the canvas must be in place before its text height is asked.
// A height of 15 gives a halvehoogte of 8. Placing and drawing are left to the caller.
std::unique_ptr<toption> toption::create(QImage* bitmap, tboomcanvas canvas)
{
    auto o = std::make_unique<toption>();
    o->bitmap = bitmap;
    o->canvas = std::move(canvas);
    o->maakboom();
    o->bereken();
    // Rounded up: the value lines of a node stand two halves apart, and a text of odd height
    // would otherwise cross the next.
    o->halvehoogte = (o->canvas.hoogte() + 1) / 2;
    return o;
}

void toption::maakboom()
{
    const std::int32_t n = std::max(lagen, 0);
    const std::int64_t aantal = aantalknopen(n, recombinant);
    // A refused tree leaves the previous nodes and the built layer count untouched, so those two
    // still agree with each other. geldig is what marks them as not belonging to the present
    // settings.
    if (aantal > maxknopen) {
        geldig = false;
        boodschap = QStringLiteral("Too many branches");
        return;
    }
    geldig = true;
    boodschap.clear();
    // The nodes keep a pointer to this object, so it has to stay at the same address as long as
    // they are used.
    std::vector<tknot> nieuw(static_cast<std::size_t>(aantal), tknot(this));
    if (!recombinant) {
        // The children of node i stand at 2i + 1 and 2i + 2. With two layers there are 7 nodes: 0
        // to 2 get children, 3 to 6 stay leaves with null links.
        for (std::int64_t i = 0; 2 * i + 2 < aantal; ++i) {
            nieuw[static_cast<std::size_t>(i)].op = &nieuw[static_cast<std::size_t>(2 * i + 1)];
            nieuw[static_cast<std::size_t>(i)].neer = &nieuw[static_cast<std::size_t>(2 * i + 2)];
        }
    } else {
        for (std::int64_t k = 0; k < n; ++k)
            for (std::int64_t j = 0; j <= k; ++j) {
                // Layer k starts at index k(k + 1) / 2. Neighbours share a child: node 1 points to
                // 3 and 4, node 2 to 4 and 5.
                tknot& t = nieuw[static_cast<std::size_t>(k * (k + 1) / 2 + j)];
                const std::int64_t eerste = (k + 1) * (k + 2) / 2 + j;
                t.op = &nieuw[static_cast<std::size_t>(eerste)];
                t.neer = &nieuw[static_cast<std::size_t>(eerste + 1)];
            }
    }
    // Moving keeps the buffer, so the links stay valid.
    knopen = std::move(nieuw);
    gebouwdelagen_ = n;
    gebouwdrecombinant_ = recombinant;
}

// Returns the first problem found, or an empty text when the values can be used. The order
// matters, as a tree that was not built has to be reported before its values.
QString toption::waardefout() const
{
    if (!geldig)
        return boodschap;
    // Equal changes would give both children one price, and bereken divides by the difference of
    // those prices.
    if (op == neer)
        return QStringLiteral("The good and the bad change must differ");
    // At -1 the discount factor would divide by zero, and below it the factors would change sign
    // from layer to layer.
    if (rente <= -1)
        return QStringLiteral("The interest must be greater than -1");
    return {};
}

void toption::bereken()
{
    if (!waardefout().isEmpty() || knopen.empty())
        return;
    eersteblad = 0;
    // Finds the end of the inner nodes. This works because both layouts put the last layer behind
    // the others.
    while (eersteblad < static_cast<std::int32_t>(knopen.size()) && knopen[static_cast<std::size_t>(eersteblad)].op)
        ++eersteblad;
    for (tknot& t : knopen) {
        t.koers = 0;
        t.ouder = nullptr;
        t.optiehw = 0;
    }
    knopen.front().koers = koers;
    knopen.front().niveau = 1;
    // One forward pass is enough, since a node's price is set before the loop reaches it. In a
    // recombinant tree a shared child is written by both parents; the later one, for which it is
    // the up child, remains as ouder.
    for (tknot& t : knopen) {
        if (t.op) {
            t.op->niveau = t.niveau + 1;
            t.op->ouder = &t;
            t.op->koers = (1 + op) * t.koers;
        }
        if (t.neer) {
            t.neer->niveau = t.niveau + 1;
            t.neer->ouder = &t;
            t.neer->koers = (1 + neer) * t.koers;
        }
    }
    for (tknot& t : knopen)
        if (t.blad()) {
            if (calloptie)
                t.optie = t.koers >= uitoefenprijs ? t.koers - uitoefenprijs : 0;
            else
                t.optie = t.koers <= uitoefenprijs ? uitoefenprijs - t.koers : 0;
        }
    const std::int32_t n = gebouwdelagen_;
    // Indexed by niveau, which is 1 at the root and n + 1 at the leaves, hence n + 2 entries. With
    // a rente of 0.25 the entries from 1 on are 1, 0.8 and 0.64.
    disconto.assign(static_cast<std::size_t>(n) + 2, 1.0L);
    for (std::int32_t k = 2; k <= n + 1; ++k)
        disconto[static_cast<std::size_t>(k)] = disconto[static_cast<std::size_t>(k - 1)] / (1 + rente);
    auto factor = [this](const tknot& t) { return disconto[static_cast<std::size_t>(t.niveau)]; };
    for (tknot& t : knopen)
        t.koershw = t.koers * factor(t);
    for (tknot& t : knopen)
        if (t.blad())
            t.optiehw = t.optie * factor(t);
    // Backward, so that both children have their option value before the parent needs it.
    for (auto it = knopen.rbegin(); it != knopen.rend(); ++it) {
        tknot& t = *it;
        if (t.blad())
            continue;
        // q is the weight at which the discounted child prices average to the node's own. With
        // koers 100, op 0.2, neer -0.1 and rente 0.05 it is (100 - 85.71) / (114.29 - 85.71) =
        // 0.5. A call at 100 is then worth 0.5 * 19.05 = 9.52.
        t.q = (t.koershw - t.neer->koershw) / (t.op->koershw - t.neer->koershw);
        t.optiehw = t.q * t.op->optiehw + (1 - t.q) * t.neer->optiehw;
    }
    for (tknot& t : knopen) {
        if (t.blad()) {
            t.obligatie = t.optie;
            continue;
        }
        // Takes the discounted value back to the node's own moment. delta and obligatie are the
        // shares and the bond that copy the option: in the example above 0.67 shares and a bond of
        // -57.14, together 9.52 at a price of 100. Leaves skip this, having no children to
        // compare.
        t.optie = t.optiehw / factor(t);
        t.delta = (t.op->optiehw - t.neer->optiehw) / (t.op->koershw - t.neer->koershw);
        t.obligatiehw = t.op->optiehw - t.delta * t.op->koershw;
        t.obligatie = t.obligatiehw / factor(t);
    }
}

// Counts by the tree as built, not by the current settings, which may have changed since maakboom.
std::int64_t toption::rijen() const
{
    return gebouwdrecombinant_ ? std::int64_t{gebouwdelagen_} + 1 : tweemacht(gebouwdelagen_);
}

// The least height that keeps the texts apart; regels must be current. Four rows, one line and a
// halvehoogte of 8 give 4 * 5 * 8 + 16 = 176, where hoogteruim gives 4 * 8 * 8 + 16 = 272.
std::int32_t toption::hoogtekrap() const
{
    const std::int64_t h = halvehoogte;
    return int32grens(rijen() * (regels > 2 ? 2 * regels + 1 : 5) * h + 2 * regels * h);
}

std::int32_t toption::hoogteruim() const
{
    const std::int64_t h = halvehoogte;
    return int32grens(rijen() * (regels > 3 ? 2 * regels + 2 : 8) * h + 2 * regels * h);
}

// Needs a knoopbreedte that plaats has already computed. For wb = 600, nodes 56 wide and three
// layers the result is (40 + 56) * 4 = 384, and 464 in breedteruim.
std::int32_t toption::breedtekrap(std::int32_t wb) const
{
    return int32grens((std::int64_t{wb} / 15 + knoopbreedte) * (std::int64_t{gebouwdelagen_} + 1));
}

std::int32_t toption::breedteruim(std::int32_t wb) const
{
    return int32grens((std::int64_t{wb} / 10 + knoopbreedte) * (std::int64_t{gebouwdelagen_} + 1));
}

void toption::plaats(std::int32_t dx, std::int32_t dy)
{
    // Comes first because the margins and both height functions use it.
    regels = int(toonkoers) + int(toonkoershw) + int(toonoptie) + int(toonoptiehw) + int(toonportefeuille);
    const std::int32_t w = std::max(beschikbarebreedte, 0);
    const std::int32_t hh = std::max(beschikbarehoogte, 0);
    if (bitmap && (bitmap->width() != w || bitmap->height() != hh))
        *bitmap = QImage(w, hh, QImage::Format_ARGB32_Premultiplied);
    const std::int32_t wb = bitmap ? bitmap->width() : w;
    const std::int32_t h = halvehoogte;
    const std::int32_t n = gebouwdelagen_;

    const std::int32_t krap = hoogtekrap();
    const std::int32_t ruim = hoogteruim();
    // With limits 176 and 272, a view of 200 is filled by the tree, and one of 400 shows a tree of
    // 272 with a margin of 64 above it. A view of 150 keeps the tree at 176 and makes the drawing
    // 276 high, larger than what is visible.
    if (krap <= hh) {
        tekenhoogte = hh;
        if (ruim >= hh) {
            boomhoogte = hh;
            bovenmarge = regels * h;
        } else {
            boomhoogte = ruim;
            bovenmarge = std::max((hh - ruim) / 2, regels * h);
        }
    } else {
        boomhoogte = krap;
        tekenhoogte = int32grens(std::int64_t{krap} + 100);
        bovenmarge = regels * h;
    }

    // The sample of W's sets a least width, so short values do not make the nodes narrow; longer
    // real texts widen them. The width functions below depend on the result.
    tekstbreedte = std::max(canvas.breedte(toonportefeuille ? QStringLiteral("WWWWWWW") : QStringLiteral("WWWW")),
                            breedstetekst());
    knoopbreedte = 2 * h + tekstbreedte;

    const std::int32_t bkrap = breedtekrap(wb);
    const std::int32_t bruim = breedteruim(wb);
    if (bkrap <= w) {
        tekenbreedte = w;
        if (bruim >= w) {
            linkermarge = 0;
            // Between the two limits the step takes the space the nodes leave over: a width of 360
            // with four columns of 56 gives (360 - 224) / 4 = 34.
            stapafstand = int32grens(deel(std::int64_t{wb} - (std::int64_t{n} + 1) * knoopbreedte, n + 1));
        } else {
            stapafstand = wb / 10;
            linkermarge = (w - bruim) / 2;
        }
    } else {
        linkermarge = 0;
        stapafstand = wb / 15;
        tekenbreedte = bkrap;
    }

    if (knopen.empty())
        return;
    // The root spans the full height of the tree. dx and dy are subtracted here, and the other
    // nodes inherit the horizontal shift through their parent's x.
    tknot& wortel = knopen.front();
    wortel.boven = int32grens(std::int64_t{bovenmarge} - dy);
    wortel.onder = int32grens(std::int64_t{bovenmarge} + boomhoogte - dy);
    wortel.y = int32grens((std::int64_t{wortel.boven} + wortel.onder) / 2);
    wortel.x = int32grens(std::int64_t{linkermarge} - dx);
    if (gebouwdrecombinant_) {
        for (std::int64_t k = 1; k <= n; ++k)
            for (std::int64_t j = 0; j <= k; ++j) {
                tknot& t = knopen[static_cast<std::size_t>(k * (k + 1) / 2 + j)];
                // Layer k is cut into k + 1 equal bands. The lower edge of band j and the upper
                // edge of band j + 1 come from the same expression, so rounding leaves no gap
                // between them.
                t.boven = int32grens(j * boomhoogte / (k + 1) + bovenmarge - dy);
                t.onder = int32grens((j + 1) * boomhoogte / (k + 1) + bovenmarge - dy);
                t.y = int32grens((std::int64_t{t.boven} + t.onder) / 2);
            }
    } else {
        // Each inner node halves its own band between its children. The vector order ensures that
        // a band is set before it is divided.
        for (tknot& t : knopen) {
            if (t.blad())
                continue;
            const std::int32_t midden = int32grens((std::int64_t{t.boven} + t.onder) / 2);
            t.op->boven = t.boven;
            t.op->onder = midden;
            t.neer->boven = midden;
            t.neer->onder = t.onder;
            t.op->y = int32grens((std::int64_t{t.op->boven} + t.op->onder) / 2);
            t.neer->y = int32grens((std::int64_t{t.neer->boven} + t.neer->onder) / 2);
        }
    }
    const std::int64_t stap = std::int64_t{knoopbreedte} + stapafstand;
    // Parents come first, so t.x is final when its children are set. Shared children get the same
    // x from both parents, as these are in one layer.
    for (tknot& t : knopen) {
        for (tknot* kind : {t.op, t.neer})
            if (kind)
                kind->x = int32grens(t.x + stap);
        t.xrechts = int32grens(std::int64_t{t.x} + knoopbreedte);
    }
}

std::int32_t toption::breedstetekst() const
{
    // A "%.2f" text grows with the value's size, and digits are of one width in these fonts: the
    // widest text of a line is that of its largest or its smallest value.
    struct tbereik {
        long double laag = std::numeric_limits<long double>::infinity();
        long double hoog = -std::numeric_limits<long double>::infinity();
        void neem(long double v)
        {
            laag = std::min(laag, v);
            hoog = std::max(hoog, v);
        }
        std::vector<QString> teksten() const
        {
            // Nothing was taken in, which happens for delta and obligatie when the root is the
            // only node. The infinities must not reach format.
            if (laag > hoog)
                return {};
            return {format(QStringLiteral("%.2f"), {laag}), format(QStringLiteral("%.2f"), {hoog})};
        }
    };
    tbereik koersen, koershws, opties, optiehws, deltas, obligaties;
    for (const tknot& t : knopen) {
        koersen.neem(t.koers);
        koershws.neem(t.koershw);
        opties.neem(t.optie);
        optiehws.neem(t.optiehw);
        if (!t.blad()) {
            deltas.neem(t.delta);
            obligaties.neem(t.obligatie);
        }
    }
    std::vector<QString> kandidaten;
    const std::pair<bool, const tbereik*> regels[] = {
        {toonkoers, &koersen}, {toonkoershw, &koershws}, {toonoptie, &opties}, {toonoptiehw, &optiehws}};
    for (const auto& [getoond, bereik] : regels)
        if (getoond)
            for (const QString& t : bereik->teksten())
                kandidaten.push_back(t);
    // Pairs the extremes of both parts, although they may stem from different nodes, so the width
    // can come out larger than needed. The text must keep the shape that tknot::teksten produces.
    if (toonportefeuille)
        for (const QString& d : deltas.teksten())
            for (const QString& b : obligaties.teksten())
                kandidaten.push_back(QStringLiteral("(S: ") + d + QStringLiteral(",B: ") + b + QLatin1Char(')'));
    std::int32_t breedste = 0;
    for (const QString& t : kandidaten)
        breedste = std::max(breedste, canvas.breedte(t));
    return breedste;
}

// The number with each text is its index in tekstkleuren, so a kind keeps its colour when others
// are hidden. A leaf has no portfolio and returns an empty text for it, which still takes up a
// row.
std::vector<std::pair<int, QString>> tknot::teksten() const
{
    const toption& o = *eigenaar;
    std::vector<std::pair<int, QString>> r;
    auto getal = [](long double v) { return format(QStringLiteral("%.2f"), {v}); };
    if (o.toonkoers)
        r.emplace_back(0, getal(koers));
    if (o.toonkoershw)
        r.emplace_back(1, getal(koershw));
    if (o.toonoptie)
        r.emplace_back(2, getal(optie));
    if (o.toonoptiehw)
        r.emplace_back(3, getal(optiehw));
    if (o.toonportefeuille)
        r.emplace_back(4, blad() ? QString() : format(QStringLiteral("(S: %.2f,B: %.2f)"), {delta, obligatie}));
    return r;
}

void tknot::teken(QPainter& p) const
{
    const toption& o = *eigenaar;
    const int h = o.halvehoogte;
    const int hoogte = p.device() ? p.device()->height() : 0;
    // Texts far outside the picture are not drawn: a full tree has thousands of nodes.
    if (y + (o.regels + 2) * h >= -h && y - (o.regels + 2) * h <= hoogte + h) {
        // Counted in half text heights from y and raised by two per text. With three lines and a
        // halvehoogte of 8 the tops are at y - 32, y - 16 and y.
        std::int64_t regel = -o.regels - 1;
        const QPen pen = p.pen();
        for (const auto& [kleur, tekst] : teksten()) {
            if (!tekst.isEmpty()) {
                QPen kleurpen = pen;
                kleurpen.setColor(o.tekstkleuren[static_cast<std::size_t>(kleur)]);
                p.setPen(kleurpen);
                const int rechts = x + o.tekstbreedte;
                const int boven = static_cast<int>(y + regel * h);
                // The rectangle reaches far to the left, so a right-aligned text is not cut off at
                // the node's own x.
                p.drawText(QRect(rechts - 100000, boven, 100000, 4 * h + 100), Qt::AlignRight | Qt::AlignTop, tekst);
            }
            regel += 2;
        }
        p.setPen(pen);
    }
    QPen zwart = p.pen();
    zwart.setColor(Qt::black);
    p.setPen(zwart);
    // The lines are drawn even when the texts were skipped, since a line from a node outside the
    // picture can still cross it.
    for (const tknot* kind : {op, neer})
        if (kind)
            p.drawLine(QPoint(xrechts, y), QPoint(kind->x, kind->y));
}

void toption::teken(QPainter& p) const
{
    // The font must be that of the canvas, because plaats measured the texts with it. Without
    // settings the lines are 2 wide.
    p.setFont(canvas.font);
    QPen pen(Qt::black);
    pen.setWidth(instelling ? instelling->selbol_lijndikte : 2);
    p.setPen(pen);
    for (const tknot& t : knopen)
        t.teken(p);
}

void toption::teken()
{
    if (!bitmap || bitmap->isNull())
        return;
    // Cleared before the values are checked, so wrong input shows an empty picture and not the
    // previous tree.
    bitmap->fill(Qt::white);
    if (!waardefout().isEmpty())
        return;
    QPainter p(bitmap);
    teken(p);
}

} // namespace pm
