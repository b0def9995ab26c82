#pragma once
// Smoking and life expectancy: two groups of 100 young people aged 15, each with a sex and a
// number of cigarettes a day; an experiment draws every person's age at death from a life
// table raised by a smoking risk and marks the deaths that were smoking-related.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/vars.h"

namespace pm {

class RandomGenerator;
class tsetup;

inline constexpr int sigaretpersonen = 100;
inline constexpr int sigaretmaxleeftijd = 110;
inline constexpr int sigaretmaxsigaretten = 100;

// Survivors out of 10,000,000 born at the ages 15 to 110: 96 values for men, then for women.
const std::array<double, 192>& levenstabel();

// Per age (index 15 .. 110): survivors out of 1000 non-smokers and smokers, and the share of
// natural deaths among the smokers' deaths at that age.
struct toverleving {
    std::array<long double, sigaretmaxleeftijd + 1> S0{}, S1{}, H{};
};
toverleving overleving(bool vrouw, std::int32_t sigaretten);
// The first age from 15 on with S1 at or below u (0 <= u < 1000).
std::int32_t sterfleeftijd(const toverleving& t, long double u);

QString sigarettentekst(std::int32_t c);
QString groepstekst(bool vrouw);

struct tblad {
    std::int8_t cijfer; // the last digit of the age
    bool roken;         // a smoking-related death
};

struct trookgroep {
    bool vrouw = false;
    std::int32_t sigaretten = 20;
    toverleving tabel;
    long double somleeftijd = 0;
    std::int32_t rookdoden = 0;
    std::array<std::int32_t, 12> perdecennium{};
    // Rows 1 .. 11 of the stem-and-leaf plot (11 holds a death at 110).
    std::array<std::vector<tblad>, 12> rijen;
    long double sommiddelden = 0;
    std::int32_t totaalrookdoden = 0;
};

class tsigaret {
public:
    tsigaret() { groepen[0].vrouw = true; }

    std::array<trookgroep, 2> groepen;
    std::int32_t persoon = 0;    // people of each group done in this experiment
    std::int32_t experiment = 0; // finished experiments
    // Per experiment: the sums of ages of both groups, then their smoking-related deaths.
    std::vector<ttelsom> records;

    void start();
    // One person of each group; true when that ended the experiment.
    bool persoonstap(RandomGenerator& toeval);
    void heelexperiment(RandomGenerator& toeval);
    bool experimentklaar() const { return persoon >= sigaretpersonen; }
    // A death of group i for the draws u (times 1000) and v.
    void sterf(int i, long double u, long double v);

    // The statistics table: columns this experiment's group 1, 2, then the totals; rows
    // life expectancy and smoking deaths.
    QString statistiek(int kolom, int rij) const;
    std::unique_ptr<tsetup> maaksetup() const;

private:
    void nieuwexperiment();
    void eindexperiment();
};

} // namespace pm
