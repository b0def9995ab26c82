#pragma once
// The models of the ANOVA simulation: one factor (t_anova) and two factors (t_twoanova) over
// normal observations, and the outcome of one simulated sample (tuitkomstF). The observations
// are drawn raw; the window's shifts, effects and interactions are added only when the analysis
// is computed, so one draw can be analysed under other effects. The models check nothing: the
// set-up dialogs keep at least 2 groups, 2 observations per group or cell and a positive sigma.
#include <cstdint>
#include <vector>

#include "core/algprocs.h"

namespace pm {

class t_anova {
public:
    // Draws k groups of n observations with mean mu and standard deviation sigma.
    t_anova(std::int32_t k, long double mu, long double sigma, std::int32_t n);

    long double mu = 0;
    long double sigma = 0;
    std::int32_t groepen = 0;
    std::int32_t pergroep = 0;
    std::int32_t totaal = 0;
    std::vector<long double> waarnemingen; // observation i belongs to group i div n
    std::vector<tposition> punten;
    std::vector<long double> groepsgemiddelden, groepssd, groepssommen, groepskwadraten, groepsvarianties;
    std::vector<long double> verschuivingen; // k + 10 entries; the first k are used
    std::vector<long double> ruwegemiddelden;
    long double totaalgemiddelde = 0, totaalsd = 0;
    long double totaalsom = 0, totaalkwadraten = 0;
    long double sstussen = 0, sstotaal = 0, ssbinnen = 0;
    long double mstussen = 0, msbinnen = 0;
    long double fwaarde = 0;
    long double pwaarde = 0; // written by the window that analyses the model

    // New raw observations in place, from the same population.
    void nieuwesteekproef();
    void bereken();
};

class t_twoanova {
public:
    // Draws I x J cells of n observations; the argument order is rows, mu, sigma, columns, n.
    t_twoanova(std::int32_t rijen, long double mu, long double sigma, std::int32_t kolommen, std::int32_t n);

    long double mu = 0, sigma = 0;
    std::int32_t rijen = 0, kolommen = 0, percel = 0;
    long double mincelgemiddelde = 0, maxcelgemiddelde = 0;
    std::int32_t totaal = 0;
    // Observation (i, j, m) is entry (i * J + j) * n + m.
    std::vector<long double> waarnemingen;
    std::vector<tposition> punten;
    // Per cell, at i * J + j.
    std::vector<long double> celgemiddelden, celsd, celsommen, celkwadraten, celvarianties;
    std::vector<long double> interactie;
    std::vector<long double> ruwecelgemiddelden;
    std::vector<long double> rijgemiddelden, kolomgemiddelden;
    std::vector<long double> ruwerijgemiddelden, ruwekolomgemiddelden;
    long double ruwtotaalgemiddelde = 0;
    std::vector<long double> rijeffecten, kolomeffecten;
    bool kleurlijnen = true;
    long double totaalgemiddelde = 0, totaalsd = 0;
    long double prijen = 0, pkolommen = 0, pinteractie = 0;
    long double totaalsom = 0, totaalkwadraten = 0;
    long double ssrijen = 0, sskolommen = 0, ssinteractie = 0, sstotaal = 0, ssfout = 0;
    long double msrijen = 0, mskolommen = 0, msinteractie = 0, msfout = 0;
    long double frijen = 0, fkolommen = 0, finteractie = 0;
    std::int32_t dfrijen = 0, dfkolommen = 0, dfinteractie = 0, dffout = 0;

    std::size_t cel(std::int32_t i, std::int32_t j) const { return static_cast<std::size_t>(i * kolommen + j); }
    void nieuwesteekproef();
    void ruwekentallen();
    void bereken();
};

// The F value and means of one simulated sample, plotted at its F.
struct tuitkomstF : tposition {
    std::vector<long double> ruwegemiddelden, ruwerijgemiddelden, ruwekolomgemiddelden, ruwecelgemiddelden;
    long double ssbinnen = 0; // ssfout of a two-factor model
    long double frijen = 0, fkolommen = 0, finteractie = 0, fwaarde = 0;
    bool geldig = false;
    long double ruwtotaalgemiddelde = 0;
    long double sstotaal = 0;

    static tuitkomstF create(const t_anova& model);
    // Plots frijen for effect 0, fkolommen for 1, finteractie for 2; another effect plots 0.
    static tuitkomstF createtwee(const t_twoanova& model, std::int32_t effect);
};

} // namespace pm
