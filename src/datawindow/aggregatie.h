#pragma once
// Aggregation: a new data set with one case per value of an aggregation variable and, per
// chosen variable, its mean, sum, count and category counts per group (and per division cell
// while the data set is divided). Without windows; Taggregateform collects the choices.
#include <cstdint>
#include <memory>
#include <vector>

namespace pm {

class tsetup;
class tvariabele;

enum taggregatiebit : std::uint32_t {
    aggGemiddelde = 1,
    aggSom = 2,
    aggAantal = 4,
    aggAantalcat = 8,
    aggProcentcat = 16,
};

struct tkandidaat {
    tvariabele* variabele = nullptr; // of the data set being aggregated
    std::uint32_t aggregatiekeuze = 0;
};

// Every Integer, Number, Multiple-response and Label variable with a valid value, in data-set order.
std::vector<tkandidaat> aggregatiekandidaten(tsetup& set);
// Whether the statistic bit can be chosen for the variable.
bool keuzebruikbaar(const tvariabele& v, std::uint32_t bit);

// The aggregated data set of the selected cases of set; its first variable is a copy of
// aggregatievariabele holding each group's key.
std::unique_ptr<tsetup> aggregeer(tsetup& set, const tvariabele& aggregatievariabele,
                                  const std::vector<tkandidaat>& kandidaten);

} // namespace pm
