#pragma once
// The rules of the number field (maths/gui/numberedit.h) without the widget: how its text is
// read, how a value is shown, and how large a step is.
#include <QString>
#include <cstdint>
#include <optional>

namespace pm {

// The text a number field shows for x: about seven significant places, at least six decimals
// for small values, trailing zeros cut, and "- " before a negative value with decimals. A
// negative n means 7.
QString waardetekst(int n, long double x);

struct tgetalcontrole {
    bool leeg = false; // no text: isgetal and the value stay as they were
    bool correct = false;
    bool isgetal = false;
    std::optional<long double> value; // empty: the value stays as it was
};

// The check of a field's text: blanks removed, "p" for π, either separator; a plain number is
// correct up to 1e10 in size, anything else is read as a short expression (evalueertekst).
tgetalcontrole controleergetaltekst(const QString& tekst, bool kanleeg);

// The step of the Up key and the spin button. A non-zero increment is the step; without one a
// text that is no plain number steps by 1, and a number steps the digit at the caret (caret =
// characters before the caret). stappositie tells where the caret goes back after the step.
long double stapgrootte(const QString& tekst, int caret, long double increment, bool isgetal,
                        std::int32_t& stappositie);

// Probability steps of 0.1, 0.01 and 0.001 that slow down near 0 and 1; empty where no step
// is taken.
std::optional<long double> kansstap(long double value, bool op);

// 1-based position of the first "," or, without one, of the first "."; 0 when there is none.
int scheidingpositie(const QString& tekst);

} // namespace pm
