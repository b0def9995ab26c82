/*
 * Runs formula byte code on a small stack of long doubles: one pass over the bytes pushes
 * constants and variable values, and operators replace their operands by the result. An aggregate
 * over repetitions cuts out its sub-expression and runs it in a nested evaluator per repetition,
 * with a stack of its own but the same ok flag and the same scratch cell. Missing values travel
 * through all of this as the ordinary number ongedefinieerd, so operators test for it themselves.
 * The pass over many cases tries the fastest route first: whole columns, then a bare constant,
 * then blocks of records, then case after case. The random generators at the end serve the one-
 * and two-operand codes.
 */
#include "maths/formuleevaluator.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/algprocs.h"
#include "core/errors.h"
#include "core/instellingen.h"
#include "core/vars.h"
#include "maths/formulebewerking.h"
#include "maths/formulevertaling.h"
#include "maths/rekkans.h"
#include "maths/simulatievars.h"
#include "platform/random.h"

namespace pm {

namespace {

// Depth for one evaluator; a nested repetition starts with an empty stack of its own and does not
// count against the outer one.
constexpr int stapelgrootte = 25;
// A part range this long reads far beyond any run: refused rather than evaluated for minutes.
constexpr long double maxdeelbereik = 1'000'000;
// Marks an evaluator that is not running a repetition. herhaling keeps this value out of the
// indices it passes on.
constexpr int geenvervanging = INT_MIN;

long double rond(long double x)
{
    // Uses the current rounding mode, by default half to even: 2.5 gives 2 and 3.5 gives 4.
    // Several range computations below depend on this.
    return std::nearbyint(x);
}

long double uniform()
{
    return programRandom().uniform();
}

// The aggregates that find two bounds on the stack, first and last repetition, both counted from
// 1.
bool isdeelaggregaat(std::uint8_t c)
{
    return c == 210 || c == 221 || c == 223 || c == 227 || c == 241 || c == 242;
}

// Two-operand functions written with ";": their separator is theirs, not a min's or a code's.
bool isfunctiemetscheiding(std::uint8_t c)
{
    return c == 187 || c == 188 || c == 189 || c == 203;
}

// push puts a value through checked, but top and vanboven hand out references that bypass it, so
// code writing through them calls checked itself. A stack fault is thrown and becomes a missing
// value in voeruit.
class tstapel {
public:
    void push(long double x)
    {
        if (n_ >= stapelgrootte)
            throw RangeError("formula stack overflow");
        w_[static_cast<std::size_t>(n_++)] = checked(x);
    }
    long double pop()
    {
        if (n_ <= 0)
            throw RangeError();
        return w_[static_cast<std::size_t>(--n_)];
    }
    long double& top()
    {
        if (n_ <= 0)
            throw RangeError();
        return w_[static_cast<std::size_t>(n_ - 1)];
    }
    long double& vanboven(int i) // 0 is the top
    {
        if (i < 0 || i >= n_)
            throw RangeError();
        return w_[static_cast<std::size_t>(n_ - 1 - i)];
    }
    // Drops k values without a test: the caller must already know that k is at most grootte().
    void laat(int k) { n_ -= k; }
    int grootte() const { return n_; }
    // The outcome is the bottom of the stack, not the top. Code that pushed nothing throws here
    // and so gives the missing value with ok still true.
    long double eerste() const
    {
        if (n_ <= 0)
            throw RangeError();
        return w_[0];
    }

private:
    std::array<long double, stapelgrootte> w_{};
    int n_ = 0;
};

// Holds references only, so what it refers to must outlive the evaluation. waarde is overwritten
// at each variable read, also by nested evaluators: take the value out before reading another.
struct tcontext {
    const tconstantentabel& constanten;
    long double recordnummer;
    const tpersoon* persoon;
    tgegrecord& waarde;
    const tsetup& dataset;
};

bool kwartned()
{
    return instelling && instelling->aan(sw::selbol_kwartned);
}

// Median of the sorted y[lo..hi], both ends included. It averages the two middle elements, which
// coincide for an odd count: lo 0 and hi 3 average y[1] and y[2], lo 0 and hi 2 take y[1] twice.
long double mediaan(const std::vector<long double>& y, std::size_t lo, std::size_t hi)
{
    const std::size_t m = hi - lo + 1;
    return (y[lo + (m - 1) / 2] + y[lo + m / 2]) / 2;
}

long double ordestatistiek(std::uint8_t code, std::vector<long double>& y)
{
    if (y.empty())
        throw RangeError();
    // Sorts the caller's vector in place; the distinct count and the medians below rely on the
    // order.
    std::sort(y.begin(), y.end());
    const std::size_t n = y.size();
    // For an odd count this setting decides whether the middle value belongs to both halves or to
    // neither. An even count splits cleanly and ignores it.
    const bool zonder = n % 2 == 1 && kwartned();
    switch (code) {
    case 231: {
        // After sorting, equal values are neighbours, so each change starts a new value. Starting
        // at 1 is right because y is not empty here.
        long double verschillend = 1;
        for (std::size_t i = 1; i < n; ++i)
            if (y[i] != y[i - 1])
                ++verschillend;
        return verschillend;
    }
    case 232:
    case 236: {
        // Last index of the lower half. With n = 5 this is 2, so the middle value takes part;
        // leaving it out gives 1. For n = 1 it stays 0, so the half is not empty.
        std::size_t hi = (n - 1) / 2;
        if (zonder)
            hi = hi > 0 ? hi - 1 : 0;
        return mediaan(y, 0, hi);
    }
    case 233:
    case 237: {
        // First index of the upper half: for n = 5 it is 2, or 3 without the middle value. The min
        // keeps n = 1 on its single element.
        std::size_t lo = n / 2;
        if (zonder)
            lo = std::min(lo + 1, n - 1);
        return mediaan(y, lo, n - 1);
    }
    default: return mediaan(y, 0, n - 1);
    }
}

long double momenten(std::uint8_t code, const std::vector<long double>& y)
{
    // For an empty range the count of non-zero values and the sum are 0, while the mean divides by
    // n = 0 and leaves that to checked.
    const long double n = static_cast<long double>(y.size());
    long double som = 0, kwadraten = 0;
    for (long double v : y) {
        som += v;
        kwadraten += v * v;
    }
    switch (code) {
    case 210: {
        long double aantal = 0;
        for (long double v : y)
            if (v != 0)
                ++aantal;
        return aantal;
    }
    case 227: return som;
    case 221: return checked(som / n, fpZeroDivide);
    case 223: return sdsteekproef(static_cast<std::int32_t>(y.size()), kwadraten, som);
    default: break;
    }
    const long double gem = checked(som / n, fpZeroDivide);
    long double m2 = 0, m3 = 0, m4 = 0;
    for (long double v : y) {
        const long double d = v - gem;
        m2 += d * d;
        m3 += d * d * d;
        m4 += d * d * d * d;
    }
    // Equal values have no spread. Returning 0 here keeps m2 out of the denominators below.
    if (m2 == 0)
        return 0;
    // Skewness with the sample correction. For 0, 0, 3 the mean is 1, m2 = 6 and m3 = 6, which
    // gives about 0.707 times sqrt(6) / 1, or 1.73. Two different values make n - 2 zero.
    if (code == 241)
        return checked(std::sqrt(n) * m3 / (m2 * std::sqrt(m2)) * std::sqrt(n * (n - 1)) / (n - 2), fpZeroDivide);
    // Excess kurtosis with the sample correction. For 0, 0, 0, 4 the mean is 1, m2 = 12 and m4 =
    // 84, so n m4 / m2² - 3 = -0.667 and the result is (5 * -0.667 + 6) * 3 / 2 = 4. With n = 2 or
    // 3 the denominator is zero.
    return checked(((n + 1) * (n * m4 / (m2 * m2) - 3) + 6) * (n - 1) / ((n - 2) * (n - 3)), fpZeroDivide);
}

// One evaluation of one stretch of code. Nested instances share ok_ and c_ with the outer one but
// have their own stack and separator count, so a sub-expression cannot disturb the operands
// waiting outside it.
class tuitvoerder {
public:
    tuitvoerder(const std::uint8_t* code, std::size_t lengte, int vervanging, bool& ok, const tcontext& c)
        : code_(code), lengte_(lengte), v_(vervanging), ok_(ok), c_(c)
    {
    }

    // ok is set true first; false when the evaluation stopped on a value it cannot take.
    long double voeruit()
    {
        // The flag is shared, so each nested run starts it at true again and the outer evaluation
        // sees what the last run left in it.
        ok_ = true;
        try {
            if (!loop())
                ok_ = false;
            if (!ok_)
                return ongedefinieerd;
            return stapel_.eerste();
        } catch (const std::exception&) {
            return ongedefinieerd;
        }
    }

private:
    // Past the end this reads as 0, so an instruction cut off before its operands does not read
    // outside the code.
    std::uint8_t byte(std::size_t p) const { return p < lengte_ ? code_[p] : 0; }

    long double variabele(long long i)
    {
        // Handled before the range test and without touching the data set, since the record number
        // is not a variable.
        if (i == zoekrecordnummer)
            return c_.recordnummer;
        if (i < 0 || i > INT_MAX)
            throw RangeError();
        const tvariabele& var = c_.dataset.variabelen()[static_cast<int>(i)];
        // Fills the shared scratch cell; which field of it holds the value depends on var.soort.
        c_.dataset.geefwaarde(var, c_.persoon, c_.waarde);
        switch (var.soort) {
        case soortNumber: return c_.waarde.reeelwaarde;
        case soortInteger:
        case soortLabel:
            // Integers have their own missing code. It must become ongedefinieerd here, or the
            // operators would calculate with it as a number.
            return c_.waarde.intwaarde == ontbrekendint ? ongedefinieerd
                                                        : static_cast<long double>(c_.waarde.intwaarde);
        default:
            // A text or a set has no number.
            return ongedefinieerd;
        }
    }

    // The 215 that ends the sub-expression starting at p; the walk goes by instructions, so an
    // operand byte of 215 or a z-score group does not end it early.
    std::size_t einde(std::size_t p) const
    {
        while (p < lengte_ && code_[p] != 0 && !isherhalingseinde(code_, lengte_, p))
            p = volgendeinstructie(code_, lengte_, p);
        // The walk ran into a 0 byte or the end of the code before a closing 215.
        if (!isherhalingseinde(code_, lengte_, p))
            throw RangeError();
        return p;
    }

    // Runs the code in [begin, eind), without its closing 215, for repetition j counted from 0.
    // The nested evaluator reads variable eerstesimulatievariabele + j wherever the code has 211 1
    // 1.
    long double herhaling(std::size_t begin, std::size_t eind, long long j)
    {
        const long long v = static_cast<long long>(eerstesimulatievariabele) + j;
        // Keeps the cast within int. INT_MIN itself is excluded too, because the nested evaluator
        // would take it for geenvervanging.
        const int vervanging = v < INT_MIN + 1 || v > INT_MAX ? -1 : static_cast<int>(v);
        tuitvoerder sub(code_ + begin, eind - begin, vervanging, ok_, c_);
        return sub.voeruit();
    }

    // Both bounds are included and count from 0; laatste below eerste gives an empty vector and
    // runs nothing.
    std::vector<long double> waarden(std::size_t begin, std::size_t eind, long long eerste, long long laatste)
    {
        std::vector<long double> y;
        if (laatste >= eerste)
            y.reserve(static_cast<std::size_t>(laatste - eerste + 1));
        for (long long j = eerste; j <= laatste; ++j)
            y.push_back(herhaling(begin, eind, j));
        return y;
    }

    // The aggregates over repetitions; p is at the code byte. False when ok ends cleared.
    bool aggregaat(std::size_t& p)
    {
        const std::uint8_t code = code_[p];
        const std::size_t begin = p + 1;
        const std::size_t eind = einde(begin);
        // Set before any repetition runs, so each branch below leaves p just past the closing
        // byte.
        p = eind + 1;
        const long long alle = static_cast<long long>(herhalingen) - 1;
        if (isdeelaggregaat(code)) {
            const long double b = stapel_.pop();
            long double& a = stapel_.top();
            // The bounds count from 1 on the stack and from 0 here, clamped to the run: with 10
            // repetitions, 2 and 5 become 1 and 4, four repetitions. A last bound of 0 gives -1,
            // and the first is then held at 0, which makes the range empty. The clamping also
            // keeps a missing bound, a huge number, within range for the casts.
            const long double laatste = b > herhalingen ? alle : std::max(rond(b - 1), -1.0L);
            const long double eerste = a > 0.5L ? std::min(rond(a - 1), laatste + 1) : 0;
            const std::vector<long double> y =
                waarden(begin, eind, static_cast<long long>(eerste), static_cast<long long>(laatste));
            if (ok_)
                a = checked(momenten(code, y));
            return ok_;
        }
        if (code == 235 || code == 236 || code == 237) {
            const long double b = stapel_.pop();
            const long double a = stapel_.pop();
            // Unlike the bounds above, these are rounded before the 1 is taken off and are not
            // clamped to herhalingen: 2.5 becomes index 1 here but 2 above. An empty range makes
            // ordestatistiek throw, where a count or a sum gives 0.
            const long double eerste = rond(a) - 1;
            const long double laatste = rond(b) - 1;
            if (laatste - eerste >= maxdeelbereik)
                throw RangeError();
            std::vector<long double> y =
                waarden(begin, eind, static_cast<long long>(eerste), static_cast<long long>(laatste));
            if (ok_)
                stapel_.push(ordestatistiek(code, y));
            return ok_;
        }
        if (code == 224 || code == 226) {
            // Needed because the first usable value must be taken whatever its size. Without
            // repetitions the loop does not run and the missing value is pushed.
            bool gevonden = false;
            long double uiterste = ongedefinieerd;
            for (long long j = 0; j <= alle; ++j) {
                const long double w = herhaling(begin, eind, j);
                // A repetition that cleared ok does not compete. The next one sets the flag again,
                // so after the loop it speaks for the last repetition.
                if (!ok_)
                    continue;
                if (!gevonden || (code == 224 ? w > uiterste : w < uiterste))
                    uiterste = w;
                gevonden = true;
            }
            if (ok_)
                stapel_.push(uiterste);
            return ok_;
        }
        // The remaining codes take no bounds from the stack and work over all repetitions.
        std::vector<long double> y = waarden(begin, eind, 0, alle);
        if (ok_)
            stapel_.push(ordestatistiek(code, y));
        return ok_;
    }

    // min, max, code: the arguments are the top of the stack, the first deepest.
    void meerargumenten(std::uint8_t code)
    {
        // Each 181 passed since the last use counts one separator, so two of them mean three
        // arguments. The count goes back to 0 for the next function.
        const int n = scheidingen_ + 1;
        scheidingen_ = 0;
        if (n > stapel_.grootte())
            throw RangeError();
        long double r;
        if (code == 184) {
            const long double x = stapel_.vanboven(n - 1);
            r = x;
            // The arguments after x come in threes: low, high, replacement. With x = 4 and the
            // groups 1, 3, 10 and 4, 6, 20 the second matches and gives 20. Bounds are inclusive,
            // the first match wins, an incomplete last group is ignored, and without a match x
            // itself is the result.
            for (int i = 1; i + 2 < n; i += 3) {
                const long double l = stapel_.vanboven(n - 1 - i);
                const long double h = stapel_.vanboven(n - 2 - i);
                if (l <= x && x <= h) {
                    r = stapel_.vanboven(n - 3 - i);
                    break;
                }
            }
        } else {
            r = stapel_.vanboven(0);
            for (int i = 1; i < n; ++i) {
                const long double w = stapel_.vanboven(i);
                r = code == 133 ? std::min(r, w) : std::max(r, w);
            }
        }
        stapel_.laat(n);
        stapel_.push(r);
    }

    // False when the operation cannot take its operands (ok is then cleared).
    bool tweeoperanden(std::uint8_t code)
    {
        // The right operand was pushed last and so comes off first.
        const long double r = stapel_.pop();
        const long double l = stapel_.pop();
        if (l == ongedefinieerd || r == ongedefinieerd)
            return false;
        // Takes back the separator this function's own ";" added. In a maximum of (187 of 10 and
        // 0.5) and 3, the inner one is removed here, which leaves one and so two arguments for the
        // maximum.
        if (isfunctiemetscheiding(code) && scheidingen_ > 0)
            --scheidingen_;
        long double w = 0;
        if (code == 187) {
            w = binomiaalgetal(l, r);
        } else if (code == 203) {
            bool normok = true;
            // The operands go in reversed: the right one first, then the left.
            w = normaalrandom(normok, r, l);
            if (!normok)
                return false;
        } else if (!formulebewerking::twee(code, l, r, w)) {
            return false;
        }
        stapel_.push(w);
        return true;
    }

    bool eenoperand(std::uint8_t code)
    {
        // A reference into the stack: the result replaces the operand in place, and w holds it
        // until it has been checked.
        long double& x = stapel_.top();
        if (x == ongedefinieerd)
            return false;
        long double w = x;
        switch (code) {
        case 200: w = poissongetal(x); break;
        case 201: w = uniform() < x ? 1 : 0; break;
        case 202:
            // 0 asks for a draw from uniform(), a positive x for a whole number from below(): 6
            // passes 6. Up to 0.5 x rounds to 0, so that case is answered without a draw. A
            // negative or larger x gives the missing value but leaves ok set.
            if (x == 0)
                w = uniform();
            else if (x > 0 && x <= 0.5L)
                w = 0; // rounds to no range at all
            else if (x > 0 && x <= 2147483647.0L)
                w = static_cast<long double>(programRandom().below(static_cast<std::uint64_t>(rond(x))));
            else
                w = ongedefinieerd;
            break;
        case 205: w = uniform() * x; break;
        default:
            if (!formulebewerking::een(code, x, w))
                return false;
            break;
        }
        x = checked(w);
        return true;
    }

    // False when the evaluation stops with ok cleared.
    bool loop()
    {
        std::size_t p = 0;
        while (p < lengte_ && code_[p] != 0) {
            const std::uint8_t b = code_[p];
            // The 0 byte already ended the loop, so 1 to 31 arrive here and index the constant
            // table directly.
            if (b <= 31) {
                stapel_.push(c_.constanten[b]);
                ++p;
                continue;
            }
            switch (b) {
            case 255: {
                // Low byte first, both counting from 1, in groups of 200: the bytes 5 and 2 give
                // (2 - 1) * 200 + 5 - 1 = 204.
                const long long i = (static_cast<long long>(byte(p + 2)) - 1) * 200 + byte(p + 1) - 1;
                stapel_.push(variabele(i));
                p += 3;
                break;
            }
            case 211:
                // Within a repetition 211 1 1 is one instruction that reads the substituted
                // variable. Otherwise only the 211 is passed and the bytes after it run as
                // ordinary code.
                if (v_ != geenvervanging && byte(p + 1) == 1 && byte(p + 2) == 1) {
                    stapel_.push(variabele(v_));
                    p += 3;
                } else {
                    ++p;
                }
                break;
            case 181:
                ++scheidingen_;
                ++p;
                break;
            case 170: {
                const long double x = stapel_.pop();
                if (x == ongedefinieerd)
                    return false;
                // A false condition jumps, any other value goes on after the operand byte. With
                // the 170 at position 10 and operand 6, zero continues at 17 and the rest at 12.
                p = x == 0 ? p + byte(p + 1) + 1 : p + 2;
                break;
            }
            case 171:
            // An unconditional jump counted the same way: operand 6 at position 10 continues at
            // 17.
            case 212: p += byte(p + 1) + 1u; break;
            case 215: p += 2; break;
            case 163:
                stapel_.push(std::numbers::e_v<long double>);
                ++p;
                break;
            case 133:
            case 134:
            case 184:
                meerargumenten(b);
                ++p;
                break;
            case 230:
                stapel_.push(herhalingen);
                ++p;
                break;
            default:
                if (isaggregaatcode(b)) {
                    // aggregaat moves p past the whole sub-expression itself, so nothing is added
                    // here.
                    if (!aggregaat(p))
                        return false;
                    break;
                }
                // A byte that belongs to neither group has no effect and is stepped over.
                if (formulebewerking::istweeoperanden(b) && !tweeoperanden(b))
                    return false;
                if (formulebewerking::iseenoperand(b) && !eenoperand(b))
                    return false;
                ++p;
                break;
            }
        }
        return true;
    }

    const std::uint8_t* code_;
    std::size_t lengte_;
    // Index of the variable that 211 1 1 stands for in this repetition, or geenvervanging.
    int v_;
    bool& ok_;
    const tcontext& c_;
    tstapel stapel_;
    // Separators seen and not yet claimed by a function.
    int scheidingen_ = 0;
};

// Inversion from 0 upward, for small means.
std::int32_t poissoninversie(long double lambda)
{
    // f is the cumulative probability up to k, and each term follows from the last by lambda / k.
    // For lambda = 2 and u = 0.5 the sums are 0.135, 0.406 and 0.677, so the draw is 2. The test
    // on p ends the loop when rounding keeps f below u and the terms have shrunk to 0.
    const long double u = uniform();
    long double p = std::exp(-lambda);
    long double f = p;
    std::int32_t k = 0;
    while (u > f && p > 0) {
        ++k;
        p *= lambda / k;
        f += p;
    }
    return k;
}

// PTRS: Hoermann, "The transformed rejection method for generating Poisson random variables",
// Insurance: Mathematics and Economics 12 (1993); exact, for means of 10 and more.
long double poissonptrs(long double lambda)
{
    const long double slam = std::sqrt(lambda);
    const long double loglam = std::log(lambda);
    const long double b = 0.931L + 2.53L * slam;
    const long double a = -0.059L + 0.02483L * b;
    const long double invalpha = 1.1239L + 1.1328L / (b - 3.4L);
    const long double vr = 0.9277L - 3.6224L / (b - 2);
    for (;;) {
        const long double u = uniform() - 0.5L;
        const long double v = uniform();
        const long double us = 0.5L - std::fabs(u);
        // us is the distance to the edge of the interval and is divided by below.
        if (us <= 0)
            continue;
        const long double k = std::floor((2 * a / us + b) * u + lambda + 0.43L);
        // Quick acceptance for the bulk of the draws, which saves the logarithms and lgamma of the
        // exact test.
        if (us >= 0.07L && v <= vr)
            return k;
        // Also keeps a negative k away from the lgamma of the exact test.
        if (k < 0 || (us < 0.013L && v > us))
            continue;
        // The exact test, in logarithms because lambda^k and k! would overflow for large means;
        // the right side is the log of the Poisson probability of k.
        if (std::log(v) + std::log(invalpha) - std::log(a / (us * us) + b) <= -lambda + k * loglam - std::lgamma(k + 1))
            return k;
    }
}

// p at most 0.5. Inversion with the recurrence of the probabilities for n p < 10.
std::int64_t binomiaalinversie(std::int64_t n, long double p)
{
    const long double q = 1 - p;
    const long double s = p / q;
    const long double a = (n + 1) * s;
    // With n p below 10 and p at most 0.5 this stays above 2^-20, so the recurrence does not start
    // from an underflowed 0.
    const long double r0 = std::pow(q, static_cast<long double>(n));
    for (;;) {
        long double u = uniform();
        long double r = r0;
        std::int64_t k = 0;
        while (u > r && r > 0 && k <= n) {
            u -= r;
            ++k;
            // Turns the probability of k - 1 into that of k. For n = 2 and p = 0.5, s = 1 and a =
            // 3, so the factors 2 and 0.5 give 0.25, 0.5, 0.25; at k = n + 1 the factor reaches 0.
            r *= a / k - s;
        }
        if (u <= r && k <= n)
            return k;
        // Rounding left u above the whole distribution: draw again.
    }
}

// BTRS: Hoermann, "The generation of binomial random variates", Journal of Statistical
// Computation and Simulation 46 (1993); exact, for p at most 0.5 and n p of 10 and more.
std::int64_t binomiaalbtrs(std::int64_t n, long double p)
{
    const long double q = 1 - p;
    const long double spq = std::sqrt(n * p * q);
    const long double b = 1.15L + 2.53L * spq;
    const long double a = -0.0873L + 0.0248L * b + 0.01L * p;
    const long double c = n * p + 0.5L;
    const long double vr = 0.92L - 4.2L / b;
    const long double alpha = (2.83L + 5.1L / b) * spq;
    const long double lpq = std::log(p / q);
    // The most likely outcome. The exact test compares the probability of k with the one at m,
    // whose log factorials h are computed once, outside the loop.
    const long double m = std::floor((n + 1) * p);
    const long double h = std::lgamma(m + 1) + std::lgamma(n - m + 1);
    for (;;) {
        const long double u = uniform() - 0.5L;
        long double v = uniform();
        const long double us = 0.5L - std::fabs(u);
        if (us <= 0)
            continue;
        const long double k = std::floor((2 * a / us + b) * u + c);
        // Before the exact test, as its log factorials of k and n - k need both to be at least 0.
        if (k < 0 || k > n)
            continue;
        if (us >= 0.07L && v <= vr)
            return static_cast<std::int64_t>(k);
        v = std::log(v * alpha / (a / (us * us) + b));
        if (v <= h - std::lgamma(k + 1) - std::lgamma(n - k + 1) + (k - m) * lpq)
            return static_cast<std::int64_t>(k);
    }
}

} // namespace

long double evalueerformule(const tformulecode& code, const tconstantentabel& constanten, bool& ok,
                            long double recordnummer, const tpersoon* persoon, tgegrecord& waarde,
                            const tsetup& dataset)
{
    // A column is the same code case after case: its translation reads the records directly.
    if (const tformulevertaling* vertaald = vertaling(code, dataset))
        return vertaald->evalueer(constanten, ok, recordnummer, persoon, waarde, dataset);
    return evalueerbytecode(code, constanten, ok, recordnummer, persoon, waarde, dataset);
}

long double evalueerbytecode(const tformulecode& code, const tconstantentabel& constanten, bool& ok,
                             long double recordnummer, const tpersoon* persoon, tgegrecord& waarde,
                             const tsetup& dataset)
{
    const tcontext c{constanten, recordnummer, persoon, waarde, dataset};
    tuitvoerder uitvoerder(code.data(), code.size(), geenvervanging, ok, c);
    return uitvoerder.voeruit();
}

namespace {

// Whether every index lies in [0, aantal): the largest as unsigned (a negative one is larger than
// any count), found in vectors, against the count once.
bool binnen(const int* indices, int n, int aantal)
{
    unsigned hoogste = 0;
    for (int i = 0; i < n; ++i)
        hoogste = std::max(hoogste, static_cast<unsigned>(indices[i]));
    // No indices at all is fine even for a list of 0 cases, where the starting value 0 would fail
    // the comparison.
    return n <= 0 || hoogste < static_cast<unsigned>(aantal);
}

} // namespace

// Keeps references to the code, the constants and the data set, so these must outlive the pass.
// What is left unset steers evalueer: no vertaling_ means byte code, no werk_ means no blocks, no
// columns means reading the records.
tformulepas::tformulepas(const tformulecode& code, const tconstantentabel& constanten, const tsetup& dataset)
    : code_(code), constanten_(constanten), dataset_(dataset),
      vertaling_(std::make_unique<tformulevertaling>(code, dataset))
{
    if (!vertaling_->bruikbaar()) {
        vertaling_.reset();
        return;
    }
    if (!vertaling_->blokbaar())
        return;
    werk_ = std::make_unique<tformulevertaling::twerkblok>();
    alleenconstante_ = vertaling_->alleenconstante(constanten, constante_);
    for (const auto& [i, v] : vertaling_->variabelen()) {
        // All or nothing, in the order of variabelen(): one variable without a column empties the
        // list.
        std::shared_ptr<const tkolom> k = dataset.personen().kolom(*v);
        if (!k) {
            kolommen_.clear();
            break;
        }
        kolommen_.push_back(std::move(k));
    }
    // Plain pointers for evalueerblok, owned by kolommen_; the two lists must be filled and
    // cleared together.
    for (const auto& k : kolommen_)
        kolomwijzers_.push_back(k.get());
    alleenvariabele_ = !kolommen_.empty() && vertaling_->alleenvariabele();
}

const tkolom* tformulepas::enkelekolom() const
{
    // alleenvariabele_ stays set when evalueer drops the columns, hence the second test. For the
    // same reason the pointer given out should not be kept across a later evalueer.
    if (!alleenvariabele_ || kolommen_.empty())
        return nullptr;
    const tkolom& k = *kolommen_.front();
    return k.geldig() && k.aantal == dataset_.personen().Count() ? &k : nullptr;
}

bool tformulepas::alleenconstante(const int* indices, int n) const
{
    if (!alleenconstante_)
        return false;
    if (!binnen(indices, n, dataset_.personen().Count()))
        throw RangeError();
    return true;
}

// n may not exceed blok, the size of the result arrays. Gives true only when evalueerblok has put
// the values into sommen.
bool tformulepas::evalueer(const int* indices, int n, tformulevertaling::tsommen* sommen)
{
    const tppnlist& personen = dataset_.personen();
    if (werk_ && !kolommen_.empty()) {
        // A write since (the caller's, between blocks) sends the rest of the pass to the records.
        const int aantal = kolommen_.front()->aantal;
        // Tested for every block, since values may change between calls. The index test belongs
        // with it because the columns are read below without one; on failure the columns are
        // dropped for good and the records take over.
        if (std::all_of(kolommen_.begin(), kolommen_.end(), [](const auto& k) { return k->geldig(); }) &&
            binnen(indices, n, aantal)) {
            if (alleenvariabele_) {
                // As the run gives it: the value pushed is the outcome, missing or not.
                const tkolom& k = *kolommen_.front();
                if (k.soort == soortNumber) {
                    // Numbers lie packed at 10 bytes each, so index 3 starts at byte 30. Copying
                    // bytes avoids reading a long double from an unaligned address.
                    for (int i = 0; i < n; ++i)
                        std::memcpy(&uitkomst_[i], k.getallen.data() + 10 * static_cast<std::size_t>(indices[i]), 10);
                } else {
                    for (int i = 0; i < n; ++i) {
                        const std::int32_t g = k.gehelen[static_cast<std::size_t>(indices[i])];
                        uitkomst_[i] = g == ontbrekendint ? ongedefinieerd : static_cast<long double>(g);
                    }
                }
                // Missing values count as ok too: reading a missing variable is not a refused
                // operation.
                std::fill(ok_, ok_ + n, true);
                return false;
            }
            return vertaling_->evalueerblok(constanten_, nullptr, indices, n, dataset_, uitkomst_, ok_, *werk_,
                                            kolomwijzers_.data(), sommen);
        }
        kolommen_.clear();
        kolomwijzers_.clear();
    }
    if (alleenconstante(indices, n)) {
        // Copied as bytes: an extended store costs more than the value's move.
        for (int i = 0; i < n; ++i)
            std::memcpy(&uitkomst_[i], &constante_, sizeof(long double));
        std::fill(ok_, ok_ + n, true);
        return false;
    }
    if (werk_) {
        // Without columns the block reads through these record pointers; evalueerblok gets one
        // source or the other.
        const tpersoon* gevallen[blok];
        for (int i = 0; i < n; ++i)
            gevallen[i] = &personen[indices[i]];
        return vertaling_->evalueerblok(constanten_, gevallen, indices, n, dataset_, uitkomst_, ok_, *werk_, nullptr,
                                        sommen);
    }
    for (int i = 0; i < n; ++i) {
        // Taken outside the try, so an index beyond the list ends the pass with its exception
        // instead of becoming one case's missing value.
        const tpersoon* p = &personen[indices[i]];
        const long double nummer = indices[i] + 1.0L;
        try {
            uitkomst_[i] = vertaling_ ? vertaling_->evalueer(constanten_, ok_[i], nummer, p, waarde_, dataset_)
                                      : evalueerbytecode(code_, constanten_, ok_[i], nummer, p, waarde_, dataset_);
        } catch (const std::exception&) {
            uitkomst_[i] = ongedefinieerd;
            ok_[i] = false;
        }
    }
    return false;
}

void tformulepas::telop(std::span<const int> indices, tformulevertaling::tsommen& sommen)
{
    for (std::size_t begin = 0; begin < indices.size(); begin += blok) {
        const int n = static_cast<int>(std::min<std::size_t>(blok, indices.size() - begin));
        // When the values did not go into sommen on the way, they are in uitkomst_ and ok_ and are
        // added from there, which keeps the order of the cases.
        if (!evalueer(indices.data() + begin, n, &sommen))
            sommen.tel(uitkomst_, ok_, n);
    }
}

long double formulemacht(bool& ok, long double x, long double y)
{
    ok = true;
    try {
        // A broken exponent goes through the logarithm, so a zero or negative x ends as a
        // FloatError and gives the missing value.
        if (y != std::trunc(y))
            return checked(std::exp(y * checked(std::log(x), fpZeroDivide)));
        long double r = 1;
        // Kept as a long double, so a huge exponent needs no integer type. For 3^5: r = 3, x
        // becomes 9 and then 81, and the last bit gives r = 243.
        long double e = std::fabs(rond(y));
        while (e != 0) {
            if (std::fmod(e, 2.0L) == 1)
                r *= x;
            e = std::floor(e / 2);
            // Not squared after the last bit, so x^1 of a large x does not overflow.
            if (e != 0)
                x *= x;
        }
        // A negative power is the reciprocal of the positive one, so 2^-3 is 1 / 8 and a zero base
        // divides by zero here.
        if (y < 0)
            r = checked(1 / r, fpZeroDivide);
        return checked(r);
    } catch (const FloatError&) {
        return ongedefinieerd;
    }
}

std::int32_t poissongetal(long double lambda)
{
    // Written as a negation so that a NaN also gives 0.
    if (!(lambda > 0))
        return 0;
    if (lambda < 10)
        return poissoninversie(lambda);
    // Refuses means too close to the int32 limit. A draw can still land above its mean, so the
    // result is tested again before the cast.
    if (lambda > 2e9L)
        throw RangeError();
    const long double k = poissonptrs(lambda);
    if (k > INT32_MAX)
        throw RangeError();
    return static_cast<std::int32_t>(k);
}

std::int32_t binomiaalgetal(long double n, long double p)
{
    const long double m = rond(n);
    if (!(m > 0) || !(p > 0))
        return 0;
    if (m > INT32_MAX)
        throw RangeError();
    const auto mi = static_cast<std::int64_t>(m);
    if (p >= 1)
        return static_cast<std::int32_t>(mi);
    // Both generators need p at most 0.5, so for a larger p the failures are drawn and subtracted:
    // n = 100 and p = 0.8 draws k with p = 0.2, mean 20, and returns 100 - k.
    const bool gespiegeld = p > 0.5L;
    const long double pp = gespiegeld ? 1 - p : p;
    const std::int64_t k = mi * pp < 10 ? binomiaalinversie(mi, pp) : binomiaalbtrs(mi, pp);
    return static_cast<std::int32_t>(gespiegeld ? mi - k : k);
}

} // namespace pm
