#pragma once
// A translation of formula code for evaluation case after case: decoded once, its variables
// resolved to the variable objects, its jumps to instruction numbers. It covers the code that
// reads no random numbers and no repetitions (no aggregates, no min, max or code); for other
// code, and for everything it computes, the byte-code evaluator remains the reference: the
// translation gives the same value and the same ok to the last bit.
#include <cstdint>
#include <vector>

#include "core/persoon.h"
#include "core/setup.h"
#include "maths/formulecode.h"

namespace pm {

class tformulevertaling {
public:
    // Empty (not bruikbaar) when the code holds anything the translation does not cover.
    tformulevertaling(const tformulecode& code, const tsetup& dataset);

    bool bruikbaar() const { return bruikbaar_; }
    // Still valid for dataset: the same variable objects stand at the indices it resolved.
    bool geldigvoor(const tsetup& dataset) const;
    // As evalueerformule; only for a bruikbaar translation.
    long double evalueer(const tconstantentabel& constanten, bool& ok, long double recordnummer,
                         const tpersoon* persoon, tgegrecord& waarde, const tsetup& dataset) const;

private:
    enum class top : std::uint8_t { constante, variabele, recordnummer, e, twee, een, als, sprong, fout, einde };
    struct tinstructie {
        top op = top::einde;
        std::uint8_t code = 0;      // the byte: constant number or operation
        std::uint8_t samen = 0;     // the two-operand operation this value goes into at once, if any
        std::uint16_t volgende = 0; // the next instruction
        std::uint16_t sprong = 0;   // where a false condition or a jump goes
        const tvariabele* var = nullptr;
    };
    // How a run ended: stop clears ok, a fault (a thrown error of the evaluator) leaves it.
    enum class teinde { klaar, stop, fout };
    teinde voeruit(const tconstantentabel& constanten, long double recordnummer, const tpersoon* persoon,
                   tgegrecord& waarde, const tsetup& dataset, long double& uitkomst) const;

    std::vector<tinstructie> programma_; // one per byte position of the code, as jumps land anywhere
    std::vector<std::pair<int, const tvariabele*>> variabelen_;
    int aantalvariabelen_ = 0;
    bool bruikbaar_ = false;
};

// The translation of code for dataset, made once and kept for the next calls with the same code
// (a few formulas at a time, per thread); null when the code is not covered.
const tformulevertaling* vertaling(const tformulecode& code, const tsetup& dataset);

} // namespace pm
