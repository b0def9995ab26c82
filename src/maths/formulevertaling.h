#pragma once
// A translation of formula code for evaluation case after case: decoded once, its variables
// resolved to the variable objects, its jumps to instruction numbers. It covers the code that
// reads no random numbers and no repetitions (no aggregates, no min, max or code); for other
// code, and for everything it computes, the byte-code evaluator remains the reference: the
// translation gives the same value and the same ok to the last bit.
//
// Code whose stack holds as many values at each instruction however it is reached (all code the
// parser makes) also runs over a block of cases at once: each instruction for every case of the
// block that stands at it, jumps only going forward.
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

    // Cases a block run takes at most.
    static constexpr int blokgrootte = 256;
    bool blokbaar() const { return blokbaar_; }
    // Scratch space of block runs, kept between them.
    struct twerkblok {
        std::vector<long double> stapel;
        std::vector<std::uint16_t> waar;
        std::vector<std::uint16_t> actief;
        std::vector<std::uint16_t> wachtend; // per instruction, the cases sent to it
        const std::uint8_t* record[blokgrootte];
        int recordlengte[blokgrootte];
        tgegrecord waarde;
    };
    // uitkomst[i] and ok[i] as evalueer gives them for personen[i] (not null) with record number
    // indices[i] + 1, for i < n <= blokgrootte; only for a blokbaar translation. With kolommen
    // (one valid column per entry of variabelen(), holding the values of the cases' list by case
    // index) the values come from them and personen may be null.
    //
    // With sommen, where every case of a run ends at one place (optelbaar), the values that count
    // (ok and not missing) are added into it in the order of the cases instead, and uitkomst and
    // ok are left undefined; gives whether they were.
    struct tsommen {
        long double som = 0, kwadraten = 0;
        std::int32_t aantal = 0;
        bool kwadraat = false; // kwadraten wanted
        // Values as a pass gives them added, in order.
        void tel(const long double* x, const bool* ok, int n);
    };
    bool optelbaar() const { return blokbaar_ && !vertakt_; }
    bool evalueerblok(const tconstantentabel& constanten, const tpersoon* const* personen, const int* indices, int n,
                      const tsetup& dataset, long double* uitkomst, bool* ok, twerkblok& werk,
                      const tkolom* const* kolommen = nullptr, tsommen* sommen = nullptr) const;
    // The variable whose value the code gives as it stands, when that is all the code does; null
    // otherwise.
    const tvariabele* alleenvariabele() const;
    // Whether the code gives one finite constant for every case, c, and nothing else.
    bool alleenconstante(const tconstantentabel& constanten, long double& c) const;
    // The variables the code reads, one entry for each place it reads one, with their indices.
    const std::vector<std::pair<int, const tvariabele*>>& variabelen() const { return variabelen_; }

private:
    enum class top : std::uint8_t { constante, variabele, recordnummer, e, twee, een, als, sprong, fout, einde };
    struct tinstructie {
        top op = top::einde;
        std::uint8_t code = 0;      // the byte: constant number or operation
        std::uint8_t samen = 0;     // the two-operand operation this value goes into at once, if any
        std::uint16_t volgende = 0; // the next instruction
        std::uint16_t sprong = 0;   // where a false condition or a jump goes
        const tvariabele* var = nullptr;
        std::uint16_t varnummer = 0; // its place in variabelen()
        // For block runs: the instructions that come here, to two; a variable's value whose
        // operation takes the value after it (a leaf fused into it) at once; and whether this is
        // a "^2" that the operation before it can take on.
        std::uint8_t voorgangers = 0;
        std::uint16_t paar = 0;
        bool kwadraatbaar = false;
    };
    // How a run ended: stop clears ok, a fault (a thrown error of the evaluator) leaves it.
    enum class teinde { klaar, stop, fout };
    teinde voeruit(const tconstantentabel& constanten, long double recordnummer, const tpersoon* persoon,
                   tgegrecord& waarde, const tsetup& dataset, long double& uitkomst) const;
    // x := l code r and x := code(t), with how the run goes on.
    static teinde twee(std::uint8_t code, long double l, long double r, long double& x);
    static teinde een(std::uint8_t code, long double t, long double& x);
    // The value of v in the case whose record (null: none) is given; may throw as geefwaarde does.
    static teinde lees(const tvariabele& v, const std::uint8_t* record, int recordlengte, const tpersoon* persoon,
                       tgegrecord& waarde, const tsetup& dataset, long double& x);
    void bepaaldiepten();
    void bepaalsamenvoegingen();
    const tinstructie* na(std::size_t p) const;

    std::vector<tinstructie> programma_; // one per byte position of the code, as jumps land anywhere
    std::vector<std::pair<int, const tvariabele*>> variabelen_;
    // The values on the stack before each instruction; -1 where no run comes.
    std::vector<std::int8_t> diepte_;
    int diepst_ = 0;
    bool vertakt_ = false; // a condition can send runs different ways
    int aantalvariabelen_ = 0;
    bool bruikbaar_ = false;
    bool blokbaar_ = false;
};

// The translation of code for dataset, made once and kept for the next calls with the same code
// (a few formulas at a time, per thread); null when the code is not covered.
const tformulevertaling* vertaling(const tformulecode& code, const tsetup& dataset);

} // namespace pm
