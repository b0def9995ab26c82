#pragma once
// The deterministic operations of formula code, shared by the byte-code evaluator and the
// translation that runs case after case, so both compute one value the same way.
#include <cstdint>

namespace pm::formulebewerking {

bool istweeoperanden(std::uint8_t code);
bool iseenoperand(std::uint8_t code);

// w := l code r for a two-operand code other than the random ones (187, 203). False where the
// operation cannot take its operands (the evaluation then stops with ok cleared); an arithmetic
// fault is a FloatError.
bool twee(std::uint8_t code, long double l, long double r, long double& w);
// w := code(x) for a one-operand code other than the random ones (200, 201, 202, 205).
bool een(std::uint8_t code, long double x, long double& w);

} // namespace pm::formulebewerking
