/*
 * Computes a single operator or function of formula code, chosen by its opcode, from operands the
 * caller supplies. The two predicates tell how many operands an opcode takes; twee and een then
 * put the result in w and return whether the operands were acceptable. No state is kept between
 * calls. Comparisons and logical operations give 1 or 0, and the logical ones take a non-zero
 * operand as true.
 */
#include "maths/formulebewerking.h"

#include <cmath>

#include "core/errors.h"
#include "maths/formuleevaluator.h"
#include "maths/rekkans.h"

namespace pm::formulebewerking {

// Includes 187 and 203, for which twee has no case and would give 0, so a caller must handle those
// two before calling it.
bool istweeoperanden(std::uint8_t c)
{
    switch (c) {
    case 128:
    case 129:
    case 130:
    case 131:
    case 132:
    case 162:
    case 164:
    case 165:
    case 166:
    case 167:
    case 172:
    case 173:
    case 174:
    case 187:
    case 188:
    case 189:
    case 203: return true;
    default: return false;
    }
}

bool iseenoperand(std::uint8_t c)
{
    switch (c) {
    case 137:
    case 144:
    case 145:
    case 146:
    case 147:
    case 148:
    case 149:
    case 150:
    case 151:
    case 152:
    case 154:
    case 155:
    case 158:
    case 168:
    case 186:
    case 200:
    case 201:
    case 202:
    case 205: return true;
    default: return false;
    }
}

bool twee(std::uint8_t code, long double l, long double r, long double& w)
{
    switch (code) {
    case 128: w = l - r; break;
    case 129: w = l + r; break;
    case 130: w = l * r; break;
    case 131: w = checked(l / r, fpZeroDivide); break;
    case 132: {
        bool machtok = true;
        w = formulemacht(machtok, l, r);
        break;
    }
    case 162: w = l == r; break;
    case 164: w = l > r; break;
    case 165: w = l < r; break;
    case 172: w = l <= r; break;
    case 173: w = l >= r; break;
    case 174: w = l != r; break;
    case 166: w = (l == 0 || r == 0) ? 0 : 1; break;
    case 167: w = (l != 0 || r != 0) ? 1 : 0; break;
    case 188:
    case 189:
        // A negative operand leaves w untouched. Working with logarithms, where n! = gamma(n + 1),
        // keeps large factorials from overflowing midway: l = 5, r = 2 gives exp(ln 120 - ln 6),
        // about 20, for 188, and about 10 for 189, which also divides by 2!.
        if (l < 0 || r < 0)
            return false;
        w = code == 188 ? std::exp(gammln(l + 1) - gammln(l - r + 1))
                        : std::exp(gammln(l + 1) - gammln(r + 1) - gammln(l - r + 1));
        break;
    default: w = 0; break;
    }
    return true;
}

bool een(std::uint8_t code, long double x, long double& w)
{
    switch (code) {
    case 137: w = std::fabs(x); break;
    case 144: w = std::sin(x); break;
    case 145: w = std::cos(x); break;
    case 146: w = checked(std::sin(x) / std::cos(x), fpZeroDivide); break;
    case 147: w = checked(std::cos(x) / std::sin(x), fpZeroDivide); break;
    case 148: w = std::exp(x); break;
    case 149: w = checked(std::log(x), fpZeroDivide); break;
    case 150: w = checked(std::log(x), fpZeroDivide) / std::log(10.0L); break;
    case 151: w = std::sqrt(x); break;
    case 152: w = x * x; break;
    case 154: w = x > 0 ? 1 : x < 0 ? -1 : 0; break;
    case 155: w = std::floor(x); break;
    case 158: w = -x; break;
    case 168: w = x == 0 ? 1 : 0; break;
    case 186:
        // Negating the range test also refuses NaN, which fails both comparisons.
        if (!(x >= 0 && x < 30))
            return false;
        w = std::exp(gammln(x + 1));
        break;
    default: w = x; break;
    }
    return true;
}

} // namespace pm::formulebewerking
