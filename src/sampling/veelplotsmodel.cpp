/*
 * Computes least-squares lines over value pairs and draws repeated random samples from the pairs
 * of one data set. neemset, kiespaar and berekenpopulatie come first, in that order: the last
 * stores each valid pair in its case's two work values and lists those cases in populatielijst.
 * nieuwerun then starts an empty result set, and each volgendestap picks places from that list,
 * sums the work values in a tregres and turns it into one result row. The free functions for
 * ranges, frame and scaling turn the same values and lines into pixels.
 */
#include "sampling/veelplotsmodel.h"

#include <algorithm>
#include <cmath>

#include "core/algprocs.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/setup.h"
#include "core/tekenen.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "platform/random.h"

namespace pm {

// Only the sums grow here; the results stay as they were until bereken is called.
void tregres::voegtoe(long double x, long double y)
{
    ++aantal;
    somx += x;
    somxx += x * x;
    somy += y;
    somyy += y * y;
    somxy += x * y;
}

// The pairs (1,1), (2,2), (3,2) have sums 6, 14, 5, 9 and 11, so Sxx = 2, Syy = 0.667 and Sxy = 1.
// That gives b1 = 0.5, b0 = 0.667, r = 0.866 and se = 0.408. An undefined regression returns
// before any result is written, so only a fresh record keeps zeros there.
void tregres::bereken()
{
    const long double n = aantal;
    if (aantal <= 0) {
        geldig = 0;
        return;
    }
    const long double Sxx = somxx - somx * somx / n;
    const long double Syy = somyy - somy * somy / n;
    const long double P = Sxx * Syy;
    // P is zero when all x or all y are equal, and rounding can even push it below zero. Three
    // pairs are the minimum because se divides by n - 2.
    geldig = P > 0 && aantal >= 3 ? 1 : 0;
    if (!geldig)
        return;
    sxx = Sxx;
    syy = Syy;
    const long double Sxy = somxy - somx * somy / n;
    r = Sxy / std::sqrt(P);
    covariantie = Sxy / n;
    b1 = Sxy / Sxx;
    b0 = (somy - b1 * somx) / n;
    restkwadraatsom = (1 - r * r) * Syy;
    // For points exactly on a line, rounding can leave the numerator just below zero; the max
    // keeps the root from giving NaN.
    se = std::sqrt(std::max<long double>(0, (somyy - b0 * somy - b1 * somxy) / (n - 2)));
    gemx = somx / n;
    gemy = somy / n;
    r2 = r * r;
    sb0 = std::sqrt(somxx / (n * Sxx)) * se;
    sb1 = se / std::sqrt(Sxx);
}

// The sign of b goes into the joining " + " or " - ", so b itself is printed as an absolute value.
// A constant of exactly 0 is dropped, and with a slope of 0 as well the text is "0".
QString regressietekst(long double b, long double a, const QString& xnaam, bool veeldecimalen)
{
    const int d = veeldecimalen ? -1 : 2;
    const QString A = a == 0 ? QString() : getalmin(d, a);
    const QString B = geefgetal(d, std::fabs(b));
    if (b > 0)
        return A.isEmpty() ? B + QChar(' ') + xnaam : A + QStringLiteral(" + ") + B + QChar(' ') + xnaam;
    if (b < 0)
        return A + QStringLiteral(" - ") + B + QChar(' ') + xnaam;
    return A.isEmpty() ? QStringLiteral("0") : A;
}

std::array<long double, veelplotskolommen> veelplotsrij(const tregres& r)
{
    // A record without pairs divides its zero sums by 1, which makes both means 0.
    const long double n = r.aantal > 0 ? r.aantal : 1;
    return {r.r,
            r.b0,
            r.sb0,
            r.b1,
            r.sb1,
            r.somx / n,
            sdsteekproef(r.aantal, r.somxx, r.somx),
            r.somy / n,
            sdsteekproef(r.aantal, r.somyy, r.somy)};
}

std::unique_ptr<tsetup> maakveelplotssetup()
{
    struct kolom {
        const char* naam;
        const char* omschrijving;
    };
    // The order must match veelplotsrij, because schrijfveelplotsrij pairs values and variables by
    // position alone.
    static const kolom kolommen[veelplotskolommen] = {
        {"r", "Correlation coefficient"},
        {"b0", "CONSTANT"},
        {"sb0", "expected error constant"},
        {"b1", "Slope"},
        {"sb1", "expected error slope"},
        {"Mean x", ""},
        {"SDx", ""},
        {"Mean y", ""},
        {"SDy", ""},
    };
    auto set = std::make_unique<tsetup>();
    for (const kolom& k : kolommen) {
        auto v = std::make_unique<tvariabele>();
        v->naam = QString::fromLatin1(k.naam);
        v->omschrijving = QString::fromLatin1(k.omschrijving);
        v->soort = soortNumber;
        v->ndecimalen = 4;
        set->variabelen().Add(std::move(v));
    }
    set->variabelen().berekenposities();
    set->maakleegpersoon();
    return set;
}

void schrijfveelplotsrij(tsetup& set, const tregres& r)
{
    // A sample whose regression is undefined still gets its row: the regression columns hold the
    // record's zeros, the means and deviations come from the sums.
    const auto rij = veelplotsrij(r);
    tpersoon& p = set.nieuwpersoon();
    tgegrecord w;
    int i = 0;
    for (tvariabele& v : set.variabelen()) {
        if (i >= veelplotskolommen)
            break;
        w.reeelwaarde = rij[static_cast<std::size_t>(i++)];
        set.zetwaarde(v, p, w);
    }
}

// For example 10..20 becomes 9..21, and a single value 5 becomes 4..6. The result has a width
// above zero, which spreidingsafbeelding needs as it divides by it.
tspreidingsbereik spreidingsbereik(long double minimum, long double maximum)
{
    const long double d = maximum - minimum;
    if (d >= 1e-10L)
        return {minimum - 0.1L * d, maximum + 0.1L * d};
    return {minimum - 1, maximum + 1};
}

// A picture of 600 by 400 with h = 20 and w = 50 gets its axes from x 50 to 550 and from y 40 to
// 340.
tspreidingskader spreidingskader(std::int32_t breedte, std::int32_t hoogte, std::int32_t h, std::int32_t w)
{
    return {w, breedte - w, 2 * h, hoogte - 3 * h};
}

std::int32_t tspreidingsafbeelding::px(long double x) const
{
    // Halves go to the even pixel: 12.5 becomes 12 and 13.5 becomes 14.
    return static_cast<std::int32_t>(roundHalfEven(sx * x + ox));
}

std::int32_t tspreidingsafbeelding::py(long double y) const
{
    return static_cast<std::int32_t>(roundHalfEven(sy * y + oy));
}

// With range 9..21 on pixels 50..550, sx is 41.67 and ox is -325, so 9 lands on 50 and 21 on 550.
// As pixel rows count downwards, boven is less than onder and sy comes out negative, which puts
// the largest value at the top.
tspreidingsafbeelding spreidingsafbeelding(const tspreidingskader& k, const tspreidingsbereik& h,
                                           const tspreidingsbereik& v)
{
    tspreidingsafbeelding a;
    a.sx = (k.rechts - k.links) / (h.maximum - h.minimum);
    a.ox = k.links - h.minimum * a.sx;
    a.sy = (k.boven - k.onder) / (v.maximum - v.minimum);
    a.oy = k.onder - v.minimum * a.sy;
    return a;
}

std::optional<QLine> spreidingslijn(const tspreidingsafbeelding& a, const tspreidingskader& k,
                                    const tspreidingsbereik& h, long double b0, long double b1)
{
    // Both ends are rounded to pixels before the clipping.
    return lijnbinnen(a.px(h.minimum), a.py(b1 * h.minimum + b0), a.px(h.maximum), a.py(b1 * h.maximum + b0), k.boven,
                      k.onder);
}

std::vector<std::int32_t> trekparen(std::int32_t N, std::int32_t n, std::vector<std::uint8_t>& gekozen)
{
    N = std::max<std::int32_t>(N, 0);
    n = std::clamp<std::int32_t>(n, 0, N);
    RandomGenerator& r = programRandom();
    const auto bereik = static_cast<std::uint64_t>(N);
    std::vector<std::int32_t> uit;
    uit.reserve(static_cast<std::size_t>(n));
    // With N = 10, n = 4 picks four places and n = 5 leaves out five. While picking, fewer than
    // half the places are marked, so a redraw is needed less than half the time.
    if (N / 2 > n) {
        gekozen.assign(static_cast<std::size_t>(N), 0);
        for (std::int32_t i = 0; i < n; ++i) {
            std::uint64_t j;
            do
                j = r.below(bereik);
            while (gekozen[j]);
            gekozen[j] = 1;
            uit.push_back(static_cast<std::int32_t>(j));
        }
    } else {
        gekozen.assign(static_cast<std::size_t>(N), 1);
        for (std::int32_t i = 0; i < N - n; ++i) {
            std::uint64_t j;
            do
                j = r.below(bereik);
            while (!gekozen[j]);
            gekozen[j] = 0;
        }
        // This branch returns the places ascending, the other one in the order drawn.
        for (std::int32_t j = 0; j < N; ++j)
            if (gekozen[static_cast<std::size_t>(j)])
                uit.push_back(j);
    }
    return uit;
}

tveelplotsmodel::tveelplotsmodel(std::int32_t geheugenlengte) : geheugen(geheugenlengte) {}

tveelplotsmodel::~tveelplotsmodel() = default;

void tveelplotsmodel::neemset(tsetup* s)
{
    // The list holds bare pointers to cases of the old set, so it has to be emptied together with
    // the pair.
    set_ = s;
    x_ = y_ = nullptr;
    populatielijst.clear();
    populatieregressie = tregres{};
    bewaarselectie(bewaardeselectie_, s);
}

void tveelplotsmodel::herstelselectie()
{
    // The pm:: is needed: without it the name finds this member, which takes no arguments, instead
    // of the free function.
    if (set_)
        pm::herstelselectie(bewaardeselectie_, *set_);
}

void tveelplotsmodel::selecteeralles()
{
    if (set_)
        pm::selecteeralles(bewaardeselectie_, *set_);
}

// The list, regression and ranges still belong to the earlier pair until berekenpopulatie runs.
void tveelplotsmodel::kiespaar(tvariabele* x, tvariabele* y)
{
    x_ = x;
    y_ = y;
}

void tveelplotsmodel::berekenpopulatie()
{
    if (!set_ || !x_ || !y_)
        return;
    tsetup& s = *set_;
    populatielijst.clear();
    std::size_t i = 0;
    for (tpersoon& p : s.personen()) {
        bool geldig = false;
        // A case beyond the kept selection counts as not selected.
        if (i < bewaardeselectie_.size() && bewaardeselectie_[i]) {
            long double x = 0, y = 0;
            geldig = s.geefgetal(*x_, p, x) && s.geefgetal(*y_, p, y);
            if (geldig) {
                // Samples read these work values later, so they must stay untouched for as long as
                // populatielijst is in use.
                p.zetwerkwaarde1(x);
                p.zetwerkwaarde2(y);
            }
        }
        p.geselecteerd = geldig ? 1 : 0;
        if (geldig)
            populatielijst.push_back(&p);
        ++i;
    }
    // The valid pairs are still selected while both variables are refreshed; they are deselected
    // only at the end.
    s.wisstatistiek();
    s.bijwerkenvariabele(*x_);
    s.bijwerkenvariabele(*y_);
    populatieregressie = tregres{};
    for (const tpersoon* p : populatielijst)
        populatieregressie.voegtoe(p->werkwaarde1(), p->werkwaarde2());
    populatieregressie.bereken();
    // The pairs' own extremes: the variables' cached summary widens a single value.
    if (populatielijst.empty()) {
        horizontaal = spreidingsbereik(x_->minimum(), x_->maximum());
        verticaal = spreidingsbereik(y_->minimum(), y_->maximum());
    } else {
        long double x0 = populatielijst[0]->werkwaarde1(), x1 = x0, y0 = populatielijst[0]->werkwaarde2(), y1 = y0;
        for (const tpersoon* p : populatielijst) {
            x0 = std::min(x0, p->werkwaarde1());
            x1 = std::max(x1, p->werkwaarde1());
            y0 = std::min(y0, p->werkwaarde2());
            y1 = std::max(y1, p->werkwaarde2());
        }
        horizontaal = spreidingsbereik(x0, x1);
        verticaal = spreidingsbereik(y0, y1);
    }
    for (tpersoon* p : populatielijst)
        p->geselecteerd = 0;
    s.wisstatistiek();
}

QString tveelplotsmodel::populatietekst(bool veeldecimalen) const
{
    if (!x_ || !y_)
        return {};
    return y_->naam + QStringLiteral(" = ") +
           regressietekst(populatieregressie.b1, populatieregressie.b0, x_->naam, veeldecimalen);
}

QString tveelplotsmodel::steekproeftekst(bool veeldecimalen) const
{
    if (!x_ || !y_ || !steekproef_)
        return {};
    return y_->naam + QStringLiteral(" = ") + regressietekst(steekproef_->b1, steekproef_->b0, x_->naam, veeldecimalen);
}

void tveelplotsmodel::nieuwerun()
{
    // Replacing the result set destroys the previous one, so a pointer obtained earlier from
    // resultaatsetup is no longer valid afterwards.
    maakschoon();
    geheugen.index = 0;
    resultaat_ = maakveelplotssetup();
}

void tveelplotsmodel::volgendestap(std::int32_t n)
{
    omvang = n;
    auto rec = std::make_unique<tregres>();
    std::vector<std::uint8_t> gekozen;
    const auto plaatsen = trekparen(paren(), n, gekozen);
    // gekozen has one mark per place of populatielijst, so this also deselects the previous
    // sample.
    for (std::size_t j = 0; j < populatielijst.size(); ++j)
        populatielijst[j]->geselecteerd = gekozen[j];
    for (const std::int32_t j : plaatsen) {
        const tpersoon* p = populatielijst[static_cast<std::size_t>(j)];
        rec->voegtoe(p->werkwaarde1(), p->werkwaarde2());
    }
    rec->aantal = static_cast<std::int32_t>(plaatsen.size());
    rec->bereken();
    if (set_)
        set_->wisstatistiek();
    // Covers a step taken before any nieuwerun.
    if (!resultaat_)
        resultaat_ = maakveelplotssetup();
    schrijfveelplotsrij(*resultaat_, *rec);
    if (geheugenaan)
        geheugen.bewaar(std::make_unique<tregres>(*rec));
    // Moving empties rec, so the row and the memory copy have to be made first.
    steekproef_ = std::move(rec);
}

} // namespace pm
