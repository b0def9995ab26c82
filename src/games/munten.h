#pragma once
// The coin experiments: a run is a series of experiments of n throws of one or two coins with
// probability p of a head. Each experiment leaves a record (ttelsom, cells 1 to 3):
//   one coin:  cell 1 heads, cell 2 tails, and cell 3 of record i the i-th smallest heads count
//              of all experiments (kept sorted by insertion);
//   two coins: cells 1, 2, 3 the throws with 0, 1 and 2 heads.
// The window draws from this model and rebuilds the data set from the records whenever one is
// needed; the model owns its records.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/vars.h"

namespace pm {

class tsetup;

// The one-coin summary of sorted heads counts (at least one).
struct tmuntenkwartielen {
    long double onderkwartiel = 0, mediaan = 0, bovenkwartiel = 0;
    long double ondergrens = 0, bovengrens = 0;       // the fences at 1.5 IQR
    long double onderwhisker = 0, bovenwhisker = 0;   // the values the whiskers reach
    std::int32_t eerstebinnen = 0, laatstebinnen = 0; // sorted positions inside the whiskers
};
tmuntenkwartielen muntenkwartielen(const std::vector<std::int32_t>& gesorteerd);

// The grid row r (1 to 199) shows this experiment of N, or 0 for an empty row.
std::int32_t rasterexperiment(std::int32_t rij, std::int32_t aantal);

class tmuntenmodel {
public:
    // Settings.
    std::int32_t munten = 1;
    std::int32_t n = 100;
    long double p = 0.5L;

    // Run.
    std::int32_t runmunten = 1;
    std::int32_t runn = 100;
    std::int32_t experiment = 0;             // completed experiments
    std::int32_t worp = 0;                   // throw index in the current experiment
    std::int32_t kop = 0;                    // heads of the current experiment (one coin)
    std::array<std::int32_t, 3> categorie{}; // two coins: throws with 0, 1, 2 heads
    std::vector<ttelsom> records;

    long double som = 0, kwadratensom = 0;
    tmuntenkwartielen kwartielen;
    std::array<long double, 3> som2{}, kwadratensom2{};
    std::array<std::int32_t, 3> min2{}, max2{};

    // The running heads counts of the current group of 10 experiments, for the chart.
    std::array<std::vector<std::int32_t>, 11> groep;
    std::int32_t groeppositie = 0;
    std::int32_t groepeerste = 0; // records before the group's first experiment
    bool groepherstart = false;   // set when the last throw began a new group

    std::int32_t puntgrootte() const { return n < 10 ? 3 : n < 30 ? 2 : 1; }

    void begin();
    // One throw; true when it completed the experiment.
    bool gooi();
    // Algorithms 2 at Normal and Fast: the remaining throws of the experiment.
    void heelexperiment();
    bool experimentklaar() const { return worp >= runn; }
    // The experiment number (1-based) of a group position, for its colour.
    std::int32_t groepexperiment(std::int32_t positie) const { return groepeerste + positie + 1; }

    // The sorted heads counts (one coin).
    std::vector<std::int32_t> gesorteerd() const;

    // The data set of the experiments, one case per record.
    std::unique_ptr<tsetup> maaksetup() const;

private:
    void experimentafgerond();
};

// The one-coin summary labels (Numbers or Percentages).
struct tmuntenlabels {
    QString minimum, maximum, onderkwartiel, mediaan, bovenkwartiel, gemiddelde, sd;
};
tmuntenlabels muntenlabels(const tmuntenmodel& m, bool procenten);
// A two-coin box: mean, SD, minimum, maximum of category c.
struct tmuntbox {
    QString gemiddelde, sd, minimum, maximum;
};
tmuntbox muntbox(const tmuntenmodel& m, int c);

inline constexpr char tekstTeWeinig[] = "Too few observations, at least 10";

} // namespace pm
