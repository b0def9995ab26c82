#pragma once
// Bayes' law as a table of categories, and the distribution object of the discrete Bayes page.
// Both live in program-wide variables for the whole run once the Bayes window has made them, so
// a later opening of the window shows the same categories and the same own shapes.
//
// Ownership: a list owns its categories and its two sums; a category owns its four fractions.
// The Bayes window is the one owner of bayescategorieen and bayesverdeling: it creates them,
// replaces the list after a successful Open (the old list is freed then) and never frees the
// distribution object.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/breuk.h"
#include "platform/binstream.h"
#include "platform/random.h"
#include "core/modelbestand.h"

namespace pm {

inline constexpr std::int32_t bayesversie = 2;

struct tbayescat {
    tbreuk prior;
    tbreuk likelihood;
    tbreuk posterior; // product / product sum
    tbreuk product;   // prior * likelihood

    // The prior, then the likelihood; the posterior and the product start empty.
    // Short read: StreamError; a bad text length: RangeError.
    static std::unique_ptr<tbayescat> leesvanstroom(BinaryStream& s);
    void schrijf(BinaryStream& s) const;
};

// One line of the list: the name, with its category attached.
struct tbayesregel {
    QString naam;
    std::unique_ptr<tbayescat> categorie;
};

class tbayescatlist {
public:
    // The default list ("Disease", "No disease"), already computed.
    tbayescatlist();
    static std::unique_ptr<tbayescatlist> leeg();

    // Reads a local .bayes file into a new list. Null on failure: the caller keeps its list.
    static std::unique_ptr<tbayescatlist> leesbestand(const QString& naam, tleesuitkomst& uitkomst);
    // Version, count and categories, then berekenen. On damage the list is left empty.
    tleesuitkomst lees(BinaryStream& s);
    void schrijf(BinaryStream& s) const;
    // Through a temporary file; false when the file could not be written (the old one stays).
    bool schrijf(const QString& naam) const;

    // Recomputes the sums, and while the priors sum to 1 the products and posteriors; then every
    // fraction is reduced and its text remade. Exact arithmetic that leaves int32 is done wide
    // and reduced, and goes on as a decimal when even that does not fit.
    void berekenen();
    // A new empty category at index (voor) or after index; a list that is empty, or an index past
    // the end, appends.
    void invoegen(bool voor, std::int32_t index);
    // Removes the category at index; false when it is out of range.
    bool verwijderen(std::int32_t index);

    std::int32_t aantal() const { return static_cast<std::int32_t>(namen.size()); }
    tbayescat& categorie(std::int32_t i) { return *namen[static_cast<std::size_t>(i)].categorie; }
    const tbayescat& categorie(std::int32_t i) const { return *namen[static_cast<std::size_t>(i)].categorie; }

    QString bestandsnaam;
    std::vector<tbayesregel> namen;
    bool priorsomeen = false;
    tbreuk priorsom;
    tbreuk productsom;

private:
    struct leegtag {};
    explicit tbayescatlist(leegtag) {}
};

// 241 values on the positions -80 … 160 of the discrete page.
class tbayesreeks {
public:
    static constexpr std::int32_t laag = -80, hoog = 160;
    long double& operator[](std::int32_t i) { return w_[static_cast<std::size_t>(i - laag)]; }
    long double operator[](std::int32_t i) const { return w_[static_cast<std::size_t>(i - laag)]; }

private:
    std::array<long double, hoog - laag + 1> w_{};
};

struct tbayesdist {
    // Draws the own shapes from the generator.
    explicit tbayesdist(RandomGenerator& r);

    tbayesreeks priordichtheid;
    tbayesreeks likelihoodkopie;
    tbayesreeks posteriordichtheid;
    tbayesreeks cumprior;
    tbayesreeks cumposterior;
    tbayesreeks eigenprior;
    tbayesreeks eigenlikelihood;
    long double priormaximum = 0;
    long double eigenpriormaximum = 40.0L;
    long double eigenlikelihoodmaximum = 40.0L;
    long double likelihoodmaximum = 0;
    long double priortotaal = 0;
};

// The categories table: row 0 the header, rows 1 … n the categories, row n + 1 the sums.
// Products and posteriors show only while the priors sum to 1.
QString bayescel(const tbayescatlist& l, std::int32_t rij, std::int32_t kolom);
// Only a category's name, prior and likelihood are edited; nothing else may be selected.
bool bayesbewerkbaar(std::int32_t aantal, std::int32_t rij, std::int32_t kolom);
// The prior (kolom 2) or likelihood (kolom 3) of a category row that does not read as a number.
bool bayesongeldig(const tbayescatlist& l, std::int32_t rij, std::int32_t kolom);

extern std::unique_ptr<tbayesdist> bayesverdeling;
extern std::unique_ptr<tbayescatlist> bayescategorieen;

// Exact fraction arithmetic that cannot overflow: wide, reduced when the plain result leaves
// int32, and a decimal when even the reduced one does not fit. The values go as in tbreuk.
void veiligoptellen(tbreuk& a, const tbreuk& b);
void veiligmaal(tbreuk& a, const tbreuk& b);
void veiligdelen(tbreuk& a, const tbreuk& b);
void veiligvereenvoudig(tbreuk& a);

} // namespace pm
