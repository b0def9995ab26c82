#pragma once
// Compiles a data formula into formula code (maths/formulecode.h).
//
// The language: numbers with a point or comma, variables as [name], functions of the table
// naamtabelstat(), + - * / ^ with implicit products, |x| for absolute values, ^b log(x) for a
// logarithm to base b, and at the top level only an equality; comparisons and AND, OR, NOT are
// written inside if(...), count(...) and countpart(...). The first error found is reported.
#include <QString>
#include <cstdint>

#include "core/setup.h"
#include "core/variabele.h"
#include "maths/formulecode.h"

namespace pm {

inline constexpr int maxformulelengte = 255;

// On failure ok is false, code is empty, aantalconstanten 0 and fouttekst holds the first
// error (it may be empty: V alone is refused without a text). variabelen resolves the names in
// square brackets. foutpositie, when given, gets the offset that the error refers to.
void ontleedformule(const QString& tekst, tformulecode& code, std::int32_t& aantalconstanten,
                    tconstantentabel& constanten, bool& ok, QString& fouttekst, const tvarlist& variabelen,
                    std::int32_t* foutpositie = nullptr);
// The names of the data set's variables.
inline void ontleedformule(const QString& tekst, tformulecode& code, std::int32_t& aantalconstanten,
                           tconstantentabel& constanten, bool& ok, QString& fouttekst, const tsetup& dataset,
                           std::int32_t* foutpositie = nullptr)
{
    ontleedformule(tekst, code, aantalconstanten, constanten, ok, fouttekst, dataset.variabelen(), foutpositie);
}

} // namespace pm
