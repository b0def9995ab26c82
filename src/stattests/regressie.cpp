/*
 * Adds up powers, products and logarithms of (x, y) pairs and solves four least-squares fits from
 * those sums alone, without going back to the pairs. The order of calls is calculate, which clears
 * and fills the records, then bereken on a record, then beschikbaar before voorspel or
 * vulresiduen. The linear fit is the gate: while its flag is 0, no model of the record is
 * available. Faults travel as FloatError and end as a cleared flag in bereken, or as a false
 * result in logfit. The subgroup functions share one numbering in which the second split runs
 * fastest.
 */
#include "stattests/regressie.h"

#include <algorithm>
#include <cmath>

#include "core/algprocs.h"
#include "core/errors.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "core/vars.h"
#include "maths/mat.h"

namespace pm {

namespace {

// A sum of squares formed by subtraction, taken as 0 within rounding of the sum of squares it
// came from: all-equal values must not end up as a huge statistic. 1000 and 1000.001 still
// count as spread.
long double kwadratensom(long double ss, long double bron)
{
    // For three values of 0.1, bron is 0.03 and the limit 3e-16, so a rounding remnant near 1e-21
    // becomes an exact 0. The tests on a product > 0 further down rely on that exact 0.
    return std::fabs(ss) <= 1e-14L * std::fabs(bron) ? 0.0L : ss;
}

long double deel(long double a, long double b)
{
    return checked(a / b, fpZeroDivide);
}

long double wortel(long double x)
{
    return checked(std::sqrt(x));
}

long double ln(long double x)
{
    return checked(std::log(x), fpZeroDivide);
}

// Works from the sums only and sets oklineair as its last step, so a fault halfway leaves the flag
// at the 0 that bereken gave it. For the pairs (0,0), (1,1), (2,1): ssx = 2, ssy = 2/3 and sxy =
// 1, giving blin = 0.5, alin = 1/6, r2lin = 0.75 and slin = √(1/6) ≈ 0.41.
void lineair(tregression& r)
{
    const long double n = r.n;
    const long double ssx = kwadratensom(checked(r.somxx - deel(r.somx * r.somx, n)), r.somxx);
    const long double ssy = kwadratensom(checked(r.somyy - deel(r.somy * r.somy, n)), r.somyy);
    const long double sxy = checked(r.somxy - deel(r.somx * r.somy, n));
    // Three pairs are the least for which n - 2 leaves a degree of freedom. Writing the test as
    // !(… > 0) also turns away a NaN product.
    if (r.n < 3 || !(ssx * ssy > 0))
        return;
    r.rlin = deel(sxy, wortel(ssx * ssy));
    r.covxy = deel(sxy, n);
    r.blin = deel(sxy, ssx);
    r.alin = deel(r.somy - r.blin * r.somx, n);
    r.sstotlin = ssy;
    r.ssreslin = checked((1 - r.rlin * r.rlin) * ssy);
    // With a perfect fit, rounding can push this difference just below 0. The floor at 0 keeps the
    // square root from faulting and losing the fit.
    r.slin = wortel(std::max(deel(r.somyy - r.alin * r.somy - r.blin * r.somxy, n - 2), 0.0L));
    r.gemx = deel(r.somx, n);
    r.ssx = ssx;
    r.gemy = deel(r.somy, n);
    r.r2lin = r.rlin * r.rlin;
    r.sea = checked(r.slin * wortel(deel(r.somxx, n * ssx)));
    r.seb = deel(r.slin, wortel(ssx));
    r.oklineair = 1;
}

// The exponential and the power fit share their steps: ln y on u (x, resp. ln x).
struct tlogfit {
    long double r = 0, ssu = 0, gemu = 0, b = 0, a = 0, sstot = 0, ssres = 0, s = 0, sea = 0, seb = 0, r2 = 0;
};

// On false, f may be partly filled, so callers copy from it only after true. A fault is caught
// here rather than in bereken, which lets one logarithmic model fail without touching the others.
bool logfit(std::int32_t aantal, long double somu, long double somuu, long double soml, long double somll,
            long double somul, tlogfit& f)
{
    try {
        const long double n = aantal;
        const long double ssu = kwadratensom(checked(somuu - deel(somu * somu, n)), somuu);
        const long double ssl = kwadratensom(checked(somll - deel(soml * soml, n)), somll);
        const long double sul = checked(somul - deel(somu * soml, n));
        if (!(ssu * ssl > 0))
            return false;
        f.r = deel(sul, wortel(ssu * ssl));
        f.ssu = ssu;
        f.gemu = deel(somu, n);
        f.b = deel(sul, ssu);
        f.a = deel(soml - f.b * somu, n);
        f.sstot = ssl;
        f.ssres = checked((1 - f.r * f.r) * ssl);
        const long double v = deel(f.ssres, n - 2);
        // Rounding can carry |r| a little past 1 on a perfect fit, which makes ssres negative; the
        // model is then reported as unavailable.
        if (v < 0)
            return false;
        f.s = wortel(v);
        f.sea = checked(f.s * wortel(deel(somuu, n * ssu)));
        f.seb = deel(f.s, wortel(ssu));
        f.r2 = f.r * f.r;
        return true;
    } catch (const FloatError&) {
        return false;
    }
}

// Solves the normal equations for 1, x and x² by inverting their 3 × 3 matrix into c. The same
// inverse then supplies the standard errors and the variance polynomial.
void kwadratisch(tregression& r)
{
    std::unique_ptr<tmatrix> m1, m2;
    std::unique_ptr<tvector> v1, v2, v3, v4, v5;
    maakregressiematrices(3, m1, m2, v1, v2, v3, v4, v5);
    tmatrix& a = *m1;
    tmatrix& c = *m2;
    r.okkwad = 1;
    const long double rij[4][4] = {{static_cast<long double>(r.n), r.somx, r.somxx, r.somy},
                                   {r.somx, r.somxx, r.somx3, r.somxy},
                                   {r.somxx, r.somx3, r.somx4, r.somxxy},
                                   {r.somy, r.somxy, r.somxxy, r.somyy}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            a[i][j] = rij[i][j];
    const long double g[4] = {r.somy, r.somxy, r.somxxy, r.somyy};
    // A singular matrix, for instance from only two distinct x values, or fewer than four cases
    // drops this model alone. A FloatError from this function instead reaches bereken and takes
    // the linear flag down too.
    if (!inverteermatrix(2, a, c) || r.n <= 3) {
        r.okkwad = 0;
        return;
    }
    for (int i = 0; i < 3; ++i) {
        long double b = 0;
        for (int j = 0; j < 3; ++j)
            b = checked(b + c[i][j] * g[j]);
        r.kwadcoef[static_cast<std::size_t>(i)] = b;
    }
    const long double n = r.n;
    const long double sse =
        checked(r.somyy - (r.kwadcoef[0] * r.somy + r.kwadcoef[1] * r.somxy + r.kwadcoef[2] * r.somxxy));
    const long double sst = checked(r.somyy - deel(r.somy * r.somy, n));
    r.ssreskwad = sse;
    r.sstotkwad = sst;
    r.skwad = wortel(std::max(deel(sse, n - 3), 0.0L));
    // When rounding puts sse above sst, 1 - sse/sst would be negative, so the correlation is taken
    // as 0.
    r.rkwad = sse <= sst ? wortel(1 - deel(sse, sst)) : 0;
    const long double spreiding = sse < 0 ? 0 : wortel(deel(sse, n));
    // The spread √(sse/n) times √(n/(n - 3)) equals √(sse/(n - 3)), so each standard error is
    // √c[i][i] times the residual standard deviation.
    for (int i = 0; i < 3; ++i)
        r.sekwad[static_cast<std::size_t>(i)] = checked(wortel(c[i][i]) * spreiding * wortel(deel(n, n - 3)));
    // These are the coefficients of (1, x, x²)·C·(1, x, x²)ᵀ collected by power of x. The x² term,
    // for example, gets c[0][2] twice and c[1][1] once. bandbij evaluates the polynomial in this
    // order.
    r.varcoef = {c[0][0], 2 * c[0][1], 2 * c[0][2] + c[1][1], 2 * c[1][2], c[2][2]};
    for (long double v : r.varcoef)
        checked(v);
}

} // namespace

// Clearing oklineair is enough to make all models unavailable, because beschikbaar tests it for
// each of them. Old fit results and residulijst stay as they were.
void tregression::wissommen()
{
    somx = somy = somxy = somxx = somyy = somx3 = somx4 = somxxy = 0;
    somlny = somxlny = somxe = somxxe = somlnyy = 0;
    somlnyp = somlnxlny = somlnx = somlnxx = somlnyyp = 0;
    n = nexp = nmacht = 0;
    oklineair = 0;
}

void tregression::voegtoe(long double x, long double y)
{
    ++n;
    somx += x;
    somy += y;
    somxy += x * y;
    somxx += x * x;
    somyy += y * y;
    somx3 += x * x * x;
    somx4 += x * x * x * x;
    somxxy += x * x * y;
    // The exponential and power fits keep their own counts and sums, because each sees a different
    // subset of the pairs. (2, 0) raises only n, (-1, 2) raises n and nexp, and (1, 2) raises all
    // three counts.
    if (y > 0) {
        const long double l = std::log(y);
        ++nexp;
        somlny += l;
        somxlny += x * l;
        somxe += x;
        somxxe += x * x;
        somlnyy += l * l;
        if (x > 0) {
            const long double lx = std::log(x);
            ++nmacht;
            somlnyp += l;
            somlnxlny += lx * l;
            somlnx += lx;
            somlnxx += lx * lx;
            somlnyyp += l * l;
        }
    }
}

void tregression::bereken()
{
    oklineair = okexp = okmacht = okkwad = 0;
    try {
        lineair(*this);
    } catch (const FloatError&) {
        oklineair = 0;
    }
    // Without a linear fit the other models are not tried, and their flags keep the 0 set above.
    if (!oklineair)
        return;
    tlogfit f;
    if (nexp >= 2 && logfit(nexp, somxe, somxxe, somlny, somlnyy, somxlny, f)) {
        rexp = f.r;
        ssxe = f.ssu;
        gemxe = f.gemu;
        bexp = f.b;
        aexp = f.a;
        sstotexp = f.sstot;
        ssresexp = f.ssres;
        sexp = f.s;
        seaexp = f.sea;
        sebexp = f.seb;
        r2exp = f.r2;
        okexp = 1;
    }
    f = {};
    if (nmacht >= 3 && logfit(nmacht, somlnx, somlnxx, somlnyp, somlnyyp, somlnxlny, f)) {
        rmacht = f.r;
        sslnx = f.ssu;
        gemlnx = f.gemu;
        bmacht = f.b;
        amacht = f.a;
        sstotmacht = f.sstot;
        ssresmacht = f.ssres;
        smacht = f.s;
        seamacht = f.sea;
        sebmacht = f.seb;
        r2macht = f.r2;
        okmacht = 1;
    }
    try {
        kwadratisch(*this);
    } catch (const FloatError&) {
        // A fault in the quadratic steps ends the record's fit.
        okkwad = 0;
        oklineair = 0;
    }
}

// okexp, okmacht or okkwad can still be 1 after the quadratic step has cleared oklineair. Callers
// should therefore ask here and not read a single flag.
bool tregression::beschikbaar(std::int32_t model) const
{
    switch (model) {
    case modellineair: return oklineair != 0;
    case modelkwadratisch: return oklineair != 0 && okkwad != 0;
    case modelexponentieel: return oklineair != 0 && okexp != 0;
    case modelmacht: return oklineair != 0 && okmacht != 0;
    default: return false;
    }
}

std::int32_t tregression::aantal(std::int32_t model) const
{
    return model == modelexponentieel ? nexp : model == modelmacht ? nmacht : n;
}

// An x of 0 or less makes the power model's logarithm fault, and a large exponent overflows; both
// come out as a FloatError. An unknown model number is treated as linear here, whereas beschikbaar
// rejects it.
long double tregression::voorspel(std::int32_t model, long double x) const
{
    switch (model) {
    case modelkwadratisch: return kwadcoef[0] + kwadcoef[1] * x + kwadcoef[2] * x * x;
    case modelexponentieel: return checked(std::exp(aexp + bexp * x));
    case modelmacht: return checked(std::exp(amacht + bmacht * ln(x)));
    default: return alin + blin * x;
    }
}

bool tregression::teltmee(std::int32_t model, long double x, long double y)
{
    if (model == modelexponentieel)
        return y > 0;
    if (model == modelmacht)
        return x > 0 && y > 0;
    return true;
}

std::int32_t subgroep(const tsetup& set, const tpersoon& p)
{
    if (!set.gesplitst || !set.indeling1)
        return -1;
    if (p.klasse1 == ontbrekendint || p.klasse1 < 0)
        return -1;
    if (!set.indeling2)
        return p.klasse1;
    if (p.klasse2 == ontbrekendint || p.klasse2 < 0)
        return -1;
    // Classes count from 0. With klassen2 = 3, klasse1 = 2 and klasse2 = 1 give subgroup 2·3 + 1 =
    // 7, the same place as in maakgroepen's records and maakgroepsnamen's names.
    return p.klasse1 * std::max(set.klassen2, 1) + p.klasse2;
}

std::vector<std::unique_ptr<tregression>> maakgroepen(const tsetup& set)
{
    std::vector<std::unique_ptr<tregression>> uit;
    if (!set.gesplitst || !set.indeling1 || set.indeling1->titels.isEmpty())
        return uit;
    const qsizetype k1 = set.indeling1->titels.size();
    const qsizetype k2 = set.indeling2 ? set.indeling2->titels.size() : 1;
    for (qsizetype i = 0; i < k1 * k2; ++i)
        uit.push_back(std::make_unique<tregression>());
    return uit;
}

QStringList maakgroepsnamen(const tsetup& set)
{
    QStringList uit;
    if (!set.gesplitst || !set.indeling1)
        return uit;
    for (const QString& a : set.indeling1->titels) {
        if (!set.indeling2)
            uit << a;
        else
            for (const QString& b : set.indeling2->titels)
                uit << a + QStringLiteral("  ") + b;
    }
    return uit;
}

// Only gathers sums; the flags stay down until bereken runs on each record.
void calculate(const tsetup& set, const tvariabele& x, const tvariabele& y, tregression& totaal,
               std::vector<std::unique_ptr<tregression>>& groepen)
{
    totaal.wissommen();
    for (auto& g : groepen)
        g->wissommen();
    totaal.residulijst.clear();
    const bool gesplitst = set.gesplitst && set.indeling1;
    for (const tpersoon& p : set.personen()) {
        if (!p.geselecteerd)
            continue;
        std::int32_t g = -1;
        if (gesplitst) {
            // A case without a subgroup is left out of the total as well, so under a split the
            // total covers only classified cases.
            g = subgroep(set, p);
            if (g < 0)
                continue;
        }
        long double vx = 0, vy = 0;
        if (!set.geefgetal(x, p, vx) || !set.geefgetal(y, p, vy))
            continue;
        totaal.voegtoe(vx, vy);
        // A subgroup number past the end of groepen, as with an empty vector, still counts in the
        // total.
        if (g >= 0 && static_cast<std::size_t>(g) < groepen.size())
            groepen[static_cast<std::size_t>(g)]->voegtoe(vx, vy);
    }
}

// Needs a record that bereken has already fitted, since it predicts from the stored coefficients.
// An unavailable model gives an empty list and zero statistics.
tresiduoverdracht vulresiduen(const tsetup& set, const tvariabele& x, const tvariabele& y, std::int32_t model,
                              tregression& totaal)
{
    tresiduoverdracht uit;
    totaal.residulijst.clear();
    if (!totaal.beschikbaar(model))
        return uit;
    std::int32_t index = 0;
    for (const tpersoon& p : set.personen()) {
        // The counter moves on before any case is skipped, so index is the place among all cases
        // and not among the listed ones.
        const std::int32_t i = index++;
        if (!p.geselecteerd)
            continue;
        long double vx = 0, vy = 0;
        if (!set.geefgetal(x, p, vx) || !set.geefgetal(y, p, vy) || !tregression::teltmee(model, vx, vy))
            continue;
        tresidupunt r;
        r.persoon = const_cast<tpersoon*>(&p);
        r.index = i;
        r.x = vx;
        r.y = vy;
        try {
            r.voorspeld = totaal.voorspel(model, vx);
        } catch (const FloatError&) {
            continue;
        }
        r.residu = vy - r.voorspeld;
        totaal.residulijst.push_back(r);
    }
    const auto m = static_cast<std::int32_t>(totaal.residulijst.size());
    long double s1 = 0, s2 = 0;
    // The kurtosis divides by m - 3, hence more than three cases. With fewer, s1 and s2 remain 0,
    // which later reads as no spread.
    if (m > 3) {
        long double s3 = 0, s4 = 0;
        for (const tresidupunt& r : totaal.residulijst) {
            const long double e = r.residu;
            s1 += e;
            s2 += e * e;
            s3 += e * e * e;
            s4 += e * e * e * e;
        }
        const long double mm = m;
        if (s2 > 0) {
            // The powers are taken about 0, not about the mean residual. For residuals -1, -1, 1,
            // 1: s2 = s4 = 4, m·s4/s2² = 1, and the kurtosis is 1.5·(5·(1 - 3) + 6) = -6 with
            // skewness 0.
            uit.scheefheid = std::sqrt(mm * (mm - 1)) / (mm - 2) * std::sqrt(mm) * s3 / std::pow(s2, 1.5L);
            uit.kurtosis = (mm - 1) / ((mm - 2) * (mm - 3)) * ((mm + 1) * (mm * s4 / (s2 * s2) - 3) + 6);
        }
        // The stable sort keeps cases with equal residuals in case-list order.
        std::stable_sort(totaal.residulijst.begin(), totaal.residulijst.end(),
                         [](const tresidupunt& a, const tresidupunt& b) { return a.residu < b.residu; });
    }
    // sdsteekproef takes (n, sum of squares, sum).
    // With no spread (all residuals equal, or three or fewer cases) there is no scale to hand over.
    const bool spreiding = m > 1 && kwadratensom(s2 - s1 * s1 / m, s2) > 0;
    const long double sd = spreiding ? sdsteekproef(m, s2, s1) : 0;
    uit.omgekeerdesd = sd > 0 && sd < ongedefinieerd ? 1 / sd : ongedefinieerd;
    return uit;
}

} // namespace pm
