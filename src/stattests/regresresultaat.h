#pragma once
// The fitted lines of the regression simulation as a temporary data set: one case per line with
// b0, b1, their standard errors, r, r² and s. While a view shows it, it is the current data set;
// tresultaatsetwissel puts the remembered one back and frees the temporary one on every way out.
#include <memory>
#include <vector>

#include "stattests/regressiesimulatie.h"

namespace pm {

class tsetup;

inline constexpr int minimumresultaatlijnen = 10;

// Seven Number variables "b0", "b1", "sb0", "sb1", "r", "r^2", "s", each of 25 equal classes.
std::unique_ptr<tsetup> maakresultaatset(const std::vector<std::unique_ptr<tlijn>>& lijnen);

// Makes the set current for its lifetime; the current set comes back even when an exception
// leaves the scope.
class tresultaatsetwissel {
public:
    explicit tresultaatsetwissel(std::unique_ptr<tsetup> tijdelijk);
    ~tresultaatsetwissel();
    tresultaatsetwissel(const tresultaatsetwissel&) = delete;
    tresultaatsetwissel& operator=(const tresultaatsetwissel&) = delete;

private:
    std::unique_ptr<tsetup> onthouden_;
};

} // namespace pm
