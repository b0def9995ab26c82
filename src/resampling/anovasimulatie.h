#pragma once
// The ANOVA simulation without its window: the two shared models, the outcomes collected on
// each page, the shared F maximum, and what one sample, one shift step and the re-evaluation
// of the stored outcomes do. The F panel's geometry is in anovafpaneel.h, the pictures in
// anovatekenen.h.
//
// An outcome keeps the raw group means of its sample, so a shift re-evaluates its F without new
// random numbers. The outcomes of a page all belong to one design (groups and observations per
// group, or rows, columns and observations per cell); a model of another design discards them.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "sampling/anovamodellen.h"

namespace pm {

// Made by the first ANOVA window of the run and kept until the program ends; the set-up
// dialogs replace them through tanovasimulatie::vervangmodel1 / vervangmodel2.
extern std::unique_ptr<t_anova> anovamodel;
extern std::unique_ptr<t_twoanova> twoanovamodel;

// The list owns its outcomes.
using tuitkomstenF = std::vector<std::unique_ptr<tuitkomstF>>;

class tanovasimulatie {
public:
    static constexpr long double startmaximum = 3.0L;

    // Makes the models that are missing, each with its first outcome; a model that is already
    // there is kept and the lists start empty.
    void prepareer();

    t_anova& model1() const { return *anovamodel; }
    t_twoanova& model2() const { return *twoanovamodel; }

    // One factor. Each sample draws every raw observation anew; the shifts stay.
    void maakanova(std::int32_t aantal);
    // Tag 1..10 names group Tag - 1; the right arrow adds sigma / 20, the left one subtracts it.
    void verschuif(std::int32_t tag, bool rechts);
    void verschuivingennul();
    void verschuiftotlist();
    // Empties the list and restarts the F maximum; no new sample.
    void wis1();
    void vervangmodel1(std::unique_ptr<t_anova> nieuw);

    // Two factors; effect 0 rows, 1 columns, 2 interaction.
    void maaktwoanova(std::int32_t aantal);
    // One step of sigma / 20 (the right arrow adds): Tag >= 100 the interaction of cell
    // ((Tag - 100) div 5, (Tag - 100) mod 5), Tag <= c the effect of column Tag - 1, otherwise
    // that of row Tag - c - 1. A Tag outside the design changes nothing.
    void verschuiftwee(std::int32_t tag, bool rechts);
    void verschuivingennultwee();
    // Every stored outcome gets the F values its raw sample gives under the current effects.
    void verschuiftotlisttwo();
    // Every outcome plots its F of the effect; the maximum restarts at 3.0 and rises to theirs.
    void kieseffect(std::int32_t nieuw);
    void wis2();
    void vervangmodel2(std::unique_ptr<t_twoanova> nieuw);

    tuitkomstenF uitkomsten1;
    tuitkomstenF uitkomsten2;
    long double fmaximum = startmaximum;
    std::int32_t effect = 0;

private:
    void verhoog(long double f);
    std::int32_t groepen1_ = 0, pergroep1_ = 0;
    std::int32_t rijen2_ = 0, kolommen2_ = 0, percel2_ = 0;
};

// The model's p-value: P(F(k - 1, N - k) >= F).
void berekenpwaarde(t_anova& model);

// The text of one cell of the one-factor table (4 rows x 6 columns, row 0 the header); numbers
// "%.4f". The header of column 3 is "Mean square" in the grid and "Mean sum of squares " in the
// document.
QString geefcel1(const t_anova& model, std::int32_t kolom, std::int32_t rij, bool voorword = true);

// The two-factor table (6 x 6): rows, columns, interaction, error and total. The header of
// column 3 is "Mean sum of squares", with a trailing blank for the document.
QString geefcel2(const t_twoanova& model, std::int32_t kolom, std::int32_t rij, bool voorword = true);

} // namespace pm
