#pragma once
// Runs formula code (maths/formulecode.h) for one record, and the random numbers the formulas
// and the simulations draw.
//
// A value that cannot be computed is the missing value 1e100. Two kinds of failure are told
// apart, as the callers rely on it: a missing operand, a condition that is missing, or an
// argument outside a function's domain (fac, perm, comb, Norm) clears ok and ends the
// evaluation; an arithmetic fault (a division by zero, the logarithm of 0, the root of a
// negative number, an overflow), a variable outside the data set or a stack overflow gives 1e100
// with ok left as it was.
//
// "@" groups must have been through the column-aggregate pass first, which turns their leading
// 210 into 212 (take the constant) or 215 (z-score); unpatched, 210 is the count over
// repetitions. The aggregates over repetitions read herhalingen and eerstesimulatievariabele.
//
// All random numbers come from programRandom().
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/persoon.h"
#include "core/setup.h"
#include "maths/formulecode.h"
#include "maths/formulevertaling.h"

namespace pm {

// persoon may be null: every variable is then missing. waarde is scratch space for reading
// cells. recordnummer is what "[Record number]" gives (callers pass the 1-based number).
long double evalueerformule(const tformulecode& code, const tconstantentabel& constanten, bool& ok,
                            long double recordnummer, const tpersoon* persoon, tgegrecord& waarde,
                            const tsetup& dataset);
// The same by the byte code alone, without the translation evalueerformule keeps per formula:
// the reference the translation is checked against.
long double evalueerbytecode(const tformulecode& code, const tconstantentabel& constanten, bool& ok,
                             long double recordnummer, const tpersoon* persoon, tgegrecord& waarde,
                             const tsetup& dataset);

// One code evaluated over many cases of a data set, each case as evalueerformule gives it with
// record number index + 1: translated once for the whole pass, run over blocks of cases where the
// code allows, case after case otherwise, so code that draws random numbers draws them in the
// order of the cases given. A fault thrown for a case clears its ok. The data set's variable
// list must stay as it is during the pass; the values may change between calls.
class tformulepas {
public:
    tformulepas(const tformulecode& code, const tconstantentabel& constanten, const tsetup& dataset);

    // f(index, value, ok) for each case index of indices, in their order.
    template <class F> void elk(std::span<const int> indices, F&& f)
    {
        for (std::size_t begin = 0; begin < indices.size(); begin += blok) {
            const int n = static_cast<int>(std::min<std::size_t>(blok, indices.size() - begin));
            if (alleenconstante(indices.data() + begin, n)) {
                // Handed over as it is: a copy per case first would write every value twice. In a
                // local, which f's stores cannot change, so it is not read again for every case.
                const long double c = constante_;
                for (int i = 0; i < n; ++i)
                    f(indices[begin + static_cast<std::size_t>(i)], c, true);
                continue;
            }
            evalueer(indices.data() + begin, n);
            for (int i = 0; i < n; ++i)
                f(indices[begin + static_cast<std::size_t>(i)], uitkomst_[i], ok_[i]);
        }
    }

    // The same a block at a time: f(n, values, oks) for the next n cases of indices, in order.
    template <class F> void elkblok(std::span<const int> indices, F&& f)
    {
        for (std::size_t begin = 0; begin < indices.size(); begin += blok) {
            const int n = static_cast<int>(std::min<std::size_t>(blok, indices.size() - begin));
            evalueer(indices.data() + begin, n);
            f(n, static_cast<const long double*>(uitkomst_), static_cast<const bool*>(ok_));
        }
    }

    // Whether telop can add the values up in the pass itself.
    bool optelbaar() const { return werk_ && vertaling_->optelbaar(); }
    // The values that count (ok and not missing) of the cases of indices added into sommen, in
    // their order, as elk would give them; only where optelbaar.
    void telop(std::span<const int> indices, tformulevertaling::tsommen& sommen);

    // Where the code only gives one variable's value and that variable's column is valid for
    // the whole list, the column: the pass would give each case's value from it as it stands
    // (missing code included), with ok set. Null otherwise.
    const tkolom* enkelekolom() const;

private:
    static constexpr int blok = tformulevertaling::blokgrootte;
    // With sommen, gives whether the values went into it rather than into uitkomst_ and ok_.
    bool evalueer(const int* indices, int n, tformulevertaling::tsommen* sommen = nullptr);
    // Whether the code gives its one constant for these cases; a RangeError for a case beyond
    // the list, as evalueer gives.
    bool alleenconstante(const int* indices, int n) const;

    const tformulecode& code_;
    const tconstantentabel& constanten_;
    const tsetup& dataset_;
    std::unique_ptr<tformulevertaling> vertaling_; // null where it does not cover the code
    std::unique_ptr<tformulevertaling::twerkblok> werk_;
    // Per variable the translation reads, its column while all are valid; empty where one has none.
    std::vector<std::shared_ptr<const tkolom>> kolommen_;
    std::vector<const tkolom*> kolomwijzers_;
    // Code that only reads one variable, or only gives a constant, needs no run at all.
    bool alleenvariabele_ = false;
    bool alleenconstante_ = false;
    long double constante_ = 0;
    tgegrecord waarde_;
    long double uitkomst_[blok];
    bool ok_[blok];
};

// x to the power y: repeated squaring for a whole y (so 0^0 = 1 and (-2)^3 = -8), else
// exp(y ln x). 1e100 where that has no value: 0 to a negative power, a negative or zero base of
// a broken power, an overflow. ok is set true; it is the formula language's flag, kept for the
// callers that pass one.
long double formulemacht(bool& ok, long double x, long double y);

// Exact draws on the program generator, in time independent of the mean: inversion below a
// mean of 10, Hoermann's transformed rejection (PTRS, BTRS) above. A mean of 0 or less gives 0.
// A result beyond the int32 range is a RangeError.
std::int32_t poissongetal(long double lambda);
// n is rounded half to even; p at or below 0 gives 0, at or above 1 gives n.
std::int32_t binomiaalgetal(long double n, long double p);

} // namespace pm
