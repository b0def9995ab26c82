#pragma once
// Many simple random samples from a data set: the population is the data set's case list, each
// sample is drawn without replacement, and the result is a new data set with one row per sample
// and one variable per chosen source variable, split group and checked statistic.
//
// The run keeps the population's values it needs in its own arrays, so a sample costs about its
// own size, not the population's; the statistics of a group are those of the descriptive-
// statistics record (maths/besstat.h) over the sample's values of that group.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "maths/besstat.h"

namespace pm {

class tpersoon;
class tsetup;
class tvariabele;

// The statistics in the order of the check group and of the result's variables.
enum tkental : int {
    kGemiddelde,
    kMediaan,
    kMinimum,
    kMaximum,
    kKwartiel1,
    kKwartiel3,
    kKwartielafstand,
    kSd,
    kVariantie,
    kVerschil,
    kAantal,
    kSom,
};
inline constexpr int aantalkentallen = 12;
using tkentalkeuzes = std::array<bool, aantalkentallen>;

// The check group's texts, the result name prefixes.
const QString& kentaltekst(int k);
const QString& kentalprefix(int k);

// Program-wide, shared by both many-samples windows: the marks of the last run, all off at start.
tkentalkeuzes& kentalkeuzes();

// The proposed sample size of a population of N cases.
std::int32_t standaardsteekproefgrootte(std::int32_t N);

// The result data set's variables for these sources and checked statistics, with the record
// positions and the empty-case template made; no rows. With a split of bron every group gets
// its block, named with the group's name in front.
std::unique_ptr<tsetup> maakresultaatset(const tsetup& bron, const std::vector<const tvariabele*>& variabelen,
                                         const tkentalkeuzes& keuzes);

// The number of split groups of the data set (1 without a split), and the 0-based group of a
// case, -1 when it belongs to none. Group g is named by tsetup::splitsnaam(g + 1).
std::int32_t aantalgroepen(const tsetup& set);
std::int32_t groepvan(const tsetup& set, const tpersoon& p);

// Draws n distinct indices below N from the program generator: for n <= N div 2 by drawing
// until an undrawn index comes up, else by drawing the N - n left out the same way. The
// indices come out in increasing order.
class tsteekproeftrekker {
public:
    explicit tsteekproeftrekker(std::int32_t N);
    const std::vector<std::int32_t>& trek(std::int32_t n);
    const std::vector<std::int32_t>& laatste() const { return getrokken_; }

private:
    std::int32_t N_;
    std::vector<std::uint8_t> gekozen_;
    std::vector<std::int32_t> getrokken_;
};

// One sample marked in the data set's selected flags, its cached summaries invalidated.
void trekeensteekproef(tsetup& set, std::int32_t n);

// While alive, the data set's unselected cases are out of its case list, so that the population
// is the selected cases; afterwards they are back at their places, still unselected, and the
// cases that stayed are selected. The data set must outlive the guard.
class tnietgeselecteerdenapart {
public:
    explicit tnietgeselecteerdenapart(tsetup& set);
    ~tnietgeselecteerdenapart();
    tnietgeselecteerdenapart(const tnietgeselecteerdenapart&) = delete;
    tnietgeselecteerdenapart& operator=(const tnietgeselecteerdenapart&) = delete;
    std::int32_t aantalapart() const { return static_cast<std::int32_t>(apart_.size()); }

private:
    tsetup& set_;
    std::int32_t nietgeselecteerd_;
    std::vector<std::pair<std::int32_t, std::unique_ptr<tpersoon>>> apart_; // by increasing place
};

// A run of S samples of size n. The population's data set must outlive the run and keep its
// cases and variables while it lasts; the result is a new data set.
class tveelsteekproeven {
public:
    tveelsteekproeven(tsetup& populatie, const std::vector<const tvariabele*>& variabelen, const tkentalkeuzes& keuzes,
                      std::int32_t n, std::int32_t S);
    ~tveelsteekproeven();

    // Draws up to aantal more samples; true once all S are drawn.
    bool stap(std::int32_t aantal);
    // The whole run at once.
    void voeruit();
    bool klaar() const { return gedaan_ >= S_; }
    std::int32_t gedaan() const { return gedaan_; }
    std::int32_t aantalsteekproeven() const { return S_; }
    // The result data set, handed over once the run is done (null before).
    std::unique_ptr<tsetup> neemresultaat();
    // The indices of the last sample drawn.
    const std::vector<std::int32_t>& laatstesteekproef() const { return trekker_.laatste(); }

private:
    struct tbron;
    void eensteekproef();

    tsetup& populatie_;
    tkentalkeuzes keuzes_;
    std::int32_t n_;
    std::int32_t S_;
    std::int32_t gedaan_ = 0;
    std::int32_t k_ = 0;              // checked statistics
    std::int32_t G_ = 1;              // groups
    bool gesorteerd_ = false;         // the record's sorted values are needed
    std::vector<std::int32_t> groep_; // per case
    std::vector<std::unique_ptr<tbron>> bronnen_;
    std::unique_ptr<tsetup> resultaat_;
    tsteekproeftrekker trekker_;
    std::vector<twaardenlijst> pergroep_;
    std::vector<tvariabele*> kolommen_;
    tbesstat record_;
};

} // namespace pm
