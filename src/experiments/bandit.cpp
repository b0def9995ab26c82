/*
 * Models a three-reel fruit machine whose pay-out is computed exactly, by counting stop
 * combinations instead of simulating. Each edit is tried on the machine, judged by controleer in
 * 64 bits and undone if refused, after which docalculations renews the derived numbers. fruitspel
 * depends on those cumulative counts, so docalculations must have run before a play. A run starts
 * with begin, then boek takes each outcome, and fruitlabels and minuten read the run's counts. The
 * remaining functions turn sizes, angles and minutes into drawing co-ordinates and keep no state.
 */
#include "experiments/bandit.h"

#include <cmath>
#include <limits>

#include "core/format.h"

namespace pm {

namespace {

constexpr std::int64_t grootste = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kleinste = std::numeric_limits<std::int32_t>::min();

const QString geenstops = QStringLiteral("Every roll needs at least one stop");
const QString tegroot = QStringLiteral("The numbers become too large");
const QString geengetal = QStringLiteral("Enter a whole number");

// Whole-number text as int32; false for anything else, out-of-range numbers included.
bool geheel(const QString& tekst, std::int32_t& waarde)
{
    // Parsing in 64 bits lets a number such as 3000000000 be read and then refused by range.
    // waarde is written only on success.
    bool ok = false;
    const qlonglong v = tekst.trimmed().toLongLong(&ok);
    if (!ok || v < kleinste || v > grootste)
        return false;
    waarde = static_cast<std::int32_t>(v);
    return true;
}

// Reduced combinations in 64 bits, so that a change can be judged before it is stored.
// Empty when a total is 0 or a product leaves the int32 range.
QString controleer(const tfruitmachine& m)
{
    std::array<std::int64_t, 3> t{};
    for (const auto& s : m.schijven)
        for (int r = 0; r < 3; ++r)
            t[r] += s->stop[r];
    for (int r = 0; r < 3; ++r)
        if (t[r] < 1)
            return geenstops;
    // Bounding each total first also keeps the product of two totals below 2^62.
    if (t[0] > grootste || t[1] > grootste || t[2] > grootste)
        return tegroot;
    const std::int64_t n = t[0] * t[1] * t[2];
    if (n / t[2] != t[0] * t[1] || n > grootste)
        return tegroot;
    std::vector<std::int64_t> comb(m.prijzen.size());
    for (std::size_t j = 0; j < m.prijzen.size(); ++j) {
        const tprijs& p = *m.prijzen[j];
        std::int64_t c = 1;
        for (int r = 0; r < 3; ++r) {
            const tschijf* s = p.symbolen[r];
            c *= s ? s->stop[r] : t[r];
        }
        // A play pays only the first matching prize, so combinations already claimed by an
        // earlier, narrower pattern are taken off. In the default machine cherry-cherry-any has 1
        // x 2 x 22 = 44 combinations, less the 2 of three cherries, which leaves 42. Subtracting
        // the reduced counts keeps a combination from being taken off twice.
        for (std::size_t k = 0; k < j; ++k) {
            const tprijs& q = *m.prijzen[k];
            bool binnen = true;
            for (int r = 0; r < 3; ++r)
                if (p.symbolen[r] && q.symbolen[r] != p.symbolen[r])
                    binnen = false;
            if (binnen)
                c -= comb[k];
        }
        comb[j] = c;
        const std::int64_t b = c * p.bedrag; // |c| <= n < 2^31, |bedrag| <= 2^31
        if (b > grootste || b < kleinste)
            return tegroot;
    }
    return {};
}

// With d1 and d2 the rises at 15 and 30, a = 15 gives (2 d1 - d2/2) + (d2/2 - d1) = d1, and a = 30
// gives d2, so the curve passes through all three values.
double kwadratisch(double a, double v0, double v15, double v30)
{
    const double d1 = v15 - v0;
    const double d2 = v30 - v0;
    return v0 + (4 * d1 - d2) / 30 * a + (d2 - 2 * d1) / 450 * a * a;
}

} // namespace

const std::array<QString, fruitsymbolen>& fruitplaatjesnamen()
{
    // Built once at the first call, so the returned reference stays valid afterwards.
    static const std::array<QString, fruitsymbolen> namen{
        QStringLiteral("ZEVEN"), QStringLiteral("BAR"),   QStringLiteral("SINAS"), QStringLiteral("KERS"),
        QStringLiteral("BEL"),   QStringLiteral("PRUIM"), QStringLiteral("MELOEN")};
    return namen;
}

void maakfruitmachine(tfruitmachine& m)
{
    // The prizes hold plain pointers to the symbols, so they go first and never point at destroyed
    // ones.
    m.prijzen.clear();
    m.schijven.clear();
    struct rij {
        const char* naam;
        std::int32_t a, b, c;
    };
    // The numbers are the stops on the first, second and third reel. Each reel adds up to 22,
    // which makes 22³ = 10648 combinations.
    static const rij symbolen[fruitsymbolen] = {{"pineapple", 1, 1, 1}, {"bar", 1, 8, 1},   {"orange", 1, 4, 7},
                                                {"cherry", 1, 2, 1},    {"bell", 10, 3, 1}, {"prune", 5, 1, 10},
                                                {"melon", 3, 3, 1}};
    for (const rij& r : symbolen)
        m.schijven.push_back(std::make_unique<tschijf>(QString::fromLatin1(r.naam), r.a, r.b, r.c));
    // The values index m.schijven, so their order must follow the table above. elk comes after the
    // last symbol and becomes a null pointer, which matches any symbol.
    enum { ananas, bar, sinas, kers, bel, pruim, meloen, elk };
    struct prijsrij {
        int a, b, c;
        std::int32_t bedrag;
    };
    // Order decides the pay-out, since the first match wins: three cherries (20) must precede two
    // (5), and two must precede one (2), or the smaller prize would be paid.
    static const prijsrij prijzen[fruitprijzen] = {
        {ananas, ananas, ananas, 200}, {bar, bar, bar, 100},    {meloen, meloen, meloen, 50}, {sinas, sinas, sinas, 20},
        {kers, kers, kers, 20},        {bel, bel, bel, 20},     {pruim, pruim, pruim, 20},    {kers, kers, elk, 5},
        {elk, kers, kers, 5},          {kers, elk, kers, 5},    {kers, elk, elk, 2},          {elk, kers, elk, 2},
        {elk, elk, kers, 2},           {bel, bel, bar, 18},     {bar, bel, bel, 18},          {pruim, pruim, bar, 14},
        {bar, pruim, pruim, 14},       {sinas, sinas, bar, 10}, {bar, sinas, sinas, 10}};
    auto symbool = [&](int i) -> const tschijf* { return i == elk ? nullptr : m.schijven[i].get(); };
    for (const prijsrij& p : prijzen)
        m.prijzen.push_back(std::make_unique<tprijs>(symbool(p.a), symbool(p.b), symbool(p.c), p.bedrag));
    docalculations(m);
}

void docalculations(tfruitmachine& m)
{
    // The running totals divide each reel's numbers among the symbols. The first default reel has
    // stops 1, 1, 1, 1, 10, 5, 3 and so cumulative counts 1, 2, 3, 4, 14, 19, 22.
    m.totaal = {0, 0, 0};
    for (auto& s : m.schijven)
        for (int r = 0; r < 3; ++r) {
            m.totaal[r] += s->stop[r];
            s->cumulatief[r] = m.totaal[r];
        }
    const std::int32_t n = m.totaal[0] * m.totaal[1] * m.totaal[2];
    m.verwacht = 0;
    for (std::size_t j = 0; j < m.prijzen.size(); ++j) {
        tprijs& p = *m.prijzen[j];
        std::int32_t c = 1;
        for (int r = 0; r < 3; ++r)
            c *= p.symbolen[r] ? p.symbolen[r]->stop[r] : m.totaal[r];
        // q.combinaties must already be renewed here, which holds because the prizes are handled
        // in list order.
        for (std::size_t k = 0; k < j; ++k) {
            const tprijs& q = *m.prijzen[k];
            bool binnen = true;
            for (int r = 0; r < 3; ++r)
                if (p.symbolen[r] && q.symbolen[r] != p.symbolen[r])
                    binnen = false;
            if (binnen)
                c -= q.combinaties;
        }
        p.combinaties = c;
        // Each prize adds its amount times its chance: 200 coins for 1 combination in 10648 adds
        // about 0.0188.
        if (n > 0)
            m.verwacht += static_cast<long double>(p.bedrag) * c / n;
    }
}

QString fruitpercentage(const tfruitmachine& m)
{
    return format(QStringLiteral("%.2f"), {m.verwacht * 100}) + QStringLiteral("%");
}

QString zetstop(tfruitmachine& m, int symbool, int rol, std::int32_t waarde)
{
    // at() throws on an index outside the lists, before anything has changed.
    std::int32_t& plek = m.schijven.at(static_cast<std::size_t>(symbool))->stop.at(static_cast<std::size_t>(rol));
    const std::int32_t oud = plek;
    // The new value is stored first because controleer judges the machine as a whole; oud brings
    // back the earlier state on refusal.
    plek = waarde;
    const QString fout = controleer(m);
    if (!fout.isEmpty())
        plek = oud;
    docalculations(m);
    return fout;
}

// Follows the same store, check and undo steps as zetstop. A prize with 42 combinations can take
// at most 51130563, because one coin more pushes the product past the int32 range.
QString zetbedrag(tfruitmachine& m, int prijs, std::int32_t waarde)
{
    std::int32_t& plek = m.prijzen.at(static_cast<std::size_t>(prijs))->bedrag;
    const std::int32_t oud = plek;
    plek = waarde;
    const QString fout = controleer(m);
    if (!fout.isEmpty())
        plek = oud;
    docalculations(m);
    return fout;
}

QString zetstoptekst(tfruitmachine& m, int symbool, int rol, const QString& tekst)
{
    std::int32_t v = 0;
    if (!geheel(tekst, v))
        return geengetal;
    if (v < 0)
        return {};
    return zetstop(m, symbool, rol, v);
}

QString zetbedragtekst(tfruitmachine& m, int prijs, const QString& tekst)
{
    // Tested before geheel, which would reject empty text as not being a number.
    if (tekst.trimmed().isEmpty())
        return {};
    std::int32_t v = 0;
    if (!geheel(tekst, v))
        return geengetal;
    return zetbedrag(m, prijs, v);
}

tfruituitkomst fruitspel(const tfruitmachine& m, const std::array<std::int32_t, 3>& x)
{
    tfruituitkomst u;
    for (int r = 0; r < 3; ++r) {
        // The last symbol is the fallback for a number at or above the reel's total.
        u.symbool[r] = static_cast<int>(m.schijven.size()) - 1;
        // With cumulative counts 1, 2, 3, 4, 14 the numbers 4 to 13 all land on the fifth symbol,
        // matching its 10 stops. A symbol without stops repeats the previous count and is
        // therefore never chosen.
        for (std::size_t i = 0; i < m.schijven.size(); ++i)
            if (m.schijven[i]->cumulatief[r] > x[r]) {
                u.symbool[r] = static_cast<int>(i);
                break;
            }
    }
    for (std::size_t j = 0; j < m.prijzen.size(); ++j) {
        const tprijs& p = *m.prijzen[j];
        bool past = true;
        // A null symbol accepts whatever the reel shows; otherwise the pointers must be the same,
        // so prizes have to point into this machine's own list.
        for (int r = 0; r < 3; ++r)
            if (p.symbolen[r] && p.symbolen[r] != m.schijven[u.symbool[r]].get())
                past = false;
        if (past) {
            u.prijs = static_cast<int>(j);
            break;
        }
    }
    return u;
}

// The win counters live in the machine's prizes and not in the run, so they are reset here too.
void tfruitrun::begin(tfruitmachine& m)
{
    aantalspelen = 0;
    totaaluitgekeerd = 0;
    uurbedrag = 0;
    kostenperuur.assign(6, 0.0L);
    for (auto& p : m.prijzen)
        p->winsten = 0;
}

int tfruitrun::boek(tfruitmachine& m, const tfruituitkomst& u, std::int32_t p)
{
    ++aantalspelen;
    if (u.prijs >= 0) {
        tprijs& prijs = *m.prijzen[static_cast<std::size_t>(u.prijs)];
        totaaluitgekeerd += prijs.bedrag;
        uurbedrag += prijs.bedrag;
        ++prijs.winsten;
    }
    // An hour ends when the number of plays is a multiple of p: at 600 plays per hour, play 1200
    // completes hour 2.
    if (p < 1 || aantalspelen % p != 0)
        return 0;
    const int h = aantalspelen / p;
    // Growing as soon as h reaches the size keeps an empty slot behind the last hour. With a
    // constant p, h rises by one at a time, so five extra slots suffice.
    if (h >= static_cast<int>(kostenperuur.size()))
        kostenperuur.resize(kostenperuur.size() + 5, 0.0L);
    // A play costs one coin, so this is the player's result for the hour: 570 coins paid over 600
    // plays gives -30. The hour's sum then restarts at 0.
    kostenperuur[static_cast<std::size_t>(h - 1)] = uurbedrag - p;
    uurbedrag = 0;
    return h;
}

std::int32_t tfruitrun::minuten(std::int32_t p) const
{
    if (p < 1)
        return 0;
    // Widening before the multiplication avoids int32 overflow. 250 plays at 600 per hour make 25
    // minutes.
    return static_cast<std::int32_t>(roundHalfEven(static_cast<long double>(aantalspelen) * 60 / p));
}

tfruitlabels fruitlabels(const tfruitrun& r, std::int32_t p)
{
    tfruitlabels l;
    const std::int32_t n = r.aantalspelen;
    const std::int32_t u = r.totaaluitgekeerd;
    l.kop = QStringLiteral("Statistics of  ") + QString::number(n) + QStringLiteral(" games.");
    l.uitgekeerd = QStringLiteral(" ") + QString::number(u);
    // The number of plays doubles as the number of coins staked, so comparing u with n tells
    // profit from loss. The differences are taken in 64 bits.
    if (u > n) {
        l.resultaat = QStringLiteral("Total profit ");
        l.resultaatbedrag = QStringLiteral(" ") + QString::number(static_cast<std::int64_t>(u) - n);
    } else if (u == n) {
        l.resultaat = QStringLiteral("Quits");
    } else {
        l.resultaat = QStringLiteral("Total losses ");
        l.resultaatbedrag = QStringLiteral(" ") + QString::number(static_cast<std::int64_t>(n) - u);
    }
    // Before the first play there is nothing to divide by, so both texts stay empty.
    if (n >= 1) {
        l.waargenomen = format(QStringLiteral(" %.2f"), {static_cast<long double>(u) / n * 100}) + QStringLiteral(" %");
        // The result is spread over the hours played: 1200 plays at 600 per hour that paid 1140
        // coins give -60 / 2 = -30.00.
        if (p >= 1)
            l.kosten = format(QStringLiteral("  %.2f"),
                              {(static_cast<long double>(u) - n) / (static_cast<long double>(n) / p)});
    }
    return l;
}

QPoint tfruitschaal::punt(double x, double y) const
{
    return {static_cast<int>(std::trunc(x * s + dx)), static_cast<int>(std::trunc(y * s + dy))};
}

QRect tfruitschaal::rechthoek(double x1, double y1, double x2, double y2) const
{
    return {punt(x1, y1), punt(x2, y2)};
}

tfruitschaal fruitschaal(int w, int h)
{
    tfruitschaal f;
    // Cross-multiplying compares the proportions without dividing. A box of 490 x 700 is
    // relatively tall, so the width sets the scale to 2 and the spare 100 pixels leave 50 above
    // the picture.
    if (static_cast<double>(h) * 245 > static_cast<double>(w) * 300) {
        f.s = w / 245.0;
        f.dy = (h - 300 * f.s) / 2;
    } else {
        f.s = h / 300.0;
        f.dx = (w - 245 * f.s) / 2;
    }
    return f;
}

std::array<std::array<double, 4>, 3> fruitrolvensters()
{
    const double boven = 100 + 120.0 * 3 / 7;
    const double onder = 100 + 120.0 * 6 / 7;
    // The width of 170 is cut into 15 parts, of which each window takes three: the middle one
    // starts at part 6 and runs from 98 to 132.
    const double deel = 170.0 / 15;
    std::array<std::array<double, 4>, 3> v{};
    for (int i = 0; i < 3; ++i) {
        const int eerste = 1 + 5 * i; // parts 2-4, 7-9, 12-14 counted from 1
        v[i] = {30 + deel * eerste, boven, 30 + deel * (eerste + 3), onder};
    }
    return v;
}

tfruithefboom fruithefboom(double a)
{
    // Each co-ordinate is the quadratic in the angle through its positions at 0, 15 and 30
    // degrees: smooth between the frames and exact at the three drawn poses.
    tfruithefboom l;
    // Both top corners share this height, so the rod's top edge stays level at every angle.
    const double y = kwadratisch(a, 40, 38.88, 42.86);
    l.rechtsboven = {kwadratisch(a, 237, 240.13, 243.36), y};
    l.linksboven = {kwadratisch(a, 229, 231.71, 234.51), y};
    l.balx = kwadratisch(a, 225, 227.92, 230.93);
    l.baly = kwadratisch(a, 24, 22.75, 27.19);
    return l;
}

tfruitklok fruitklok(int w, int h, std::int32_t minuten)
{
    tfruitklok k;
    k.midden = {w / 2, h / 2};
    // Only the width sets the radius, in whole pixels: a width of 110 gives 40.
    k.straal = 4 * w / 11;
    const double r = k.straal;
    const double pi = std::acos(-1.0);
    // Subtracting the sine makes the dots run anticlockwise from the top, so index 3 is at nine
    // o'clock.
    for (int i = 0; i < 12; ++i)
        k.stippen[i] = {k.midden.x() - static_cast<int>(roundHalfEven(std::sin(i * pi / 6) * r)),
                        k.midden.y() - static_cast<int>(roundHalfEven(std::cos(i * pi / 6) * r))};
    // Lengths are fractions of the radius. Angle 0 points up and grows clockwise, since pixel y
    // increases downwards.
    auto wijzer = [&](double theta, double tip, double zij, double staart) {
        const double sx = std::sin(theta), cy = std::cos(theta);
        auto p = [&](double fx, double fy) {
            return QPoint(static_cast<int>(roundHalfEven(k.midden.x() + fx * r)),
                          static_cast<int>(roundHalfEven(k.midden.y() + fy * r)));
        };
        return std::array<QPoint, 4>{p(tip * sx, -tip * cy), p(zij * cy, zij * sx), p(-staart * sx, staart * cy),
                                     p(-zij * cy, -zij * sx)};
    };
    // Adding a full turn after the remainder keeps negative minutes in range: -30 becomes 690 for
    // the hour hand. At 450 minutes the hour hand stands at 225 degrees and the minute hand at
    // 180.
    const std::int64_t m = minuten;
    k.uurwijzer = wijzer(2 * pi * static_cast<double>(((m % 720) + 720) % 720) / 720, 0.7, 0.1, 0.1);
    k.minuutwijzer = wijzer(2 * pi * static_cast<double>(((m % 60) + 60) % 60) / 60, 0.9, 0.05, 0.2);
    return k;
}

} // namespace pm
