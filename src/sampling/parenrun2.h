#pragma once
// The run of the two-population window as a state machine without widgets, the twin of
// tsamplingrun. Pairs are drawn ahead in stocks of 25 and shown one or more at a time:
//   idle          bezig() false
//   running       onderbreking() 0: Timer1 ticks make steps
//   stepping      onderbreking() 1: each Next shows one pair
//   interrupted   onderbreking() 2: ticks do nothing until Continue
// In Step and Normal speed Timer2 animates each pair: the elements of sample 1 fall one by one,
// then those of sample 2, then the statistic falls in 10 ticks of 100 ms. Timer1 steps only
// while Timer2 is off. Only the newest shown pair and the pairs drawn ahead keep their samples.
//
// The window hands the run what a pair is drawn from (haken.bron) and applies bediening and the
// two timers after every transition; the drawings are the hooks'. Time comes from simklok.
#include <cstdint>
#include <memory>
#include <vector>

#include "sampling/paren2.h"
#include "sampling/samplingrun.h"

namespace pm {

class tparenhaken2 {
public:
    virtual ~tparenhaken2() = default;
    virtual tparenbron bron() const = 0;
    // The sample band, with a new dot layout of the current pair when asked.
    virtual void tekensteekproef(bool /*indelen*/) {}
    // The falling element (index, phase 0..9) over the sample band, and the falling statistic.
    virtual void tekenvallendelement(int /*steekproef*/, std::int32_t /*index*/, std::int32_t /*fase*/) {}
    virtual void tekenvallendestatistiek(std::int32_t /*s*/) {}
    virtual void tekenstatistieken(bool /*nieuweindeling*/) {}
    virtual void paarlabels() {}
    virtual void statistieklabels() {}
};

// Why Start refuses the populations: a Normal population that its picture cannot draw.
QString weigerreden2(const tparenbron& b);

class tparenrun2 : public tsamplingrunkern {
public:
    explicit tparenrun2(tparenhaken2& haken);

    // Clears every pair and sets the null distribution and the range of the chosen statistic.
    void schoonmaken();
    // aanpassenverdeling and grenzenbepalen; the lower separator's start is the caller's to keep.
    const tnulkeuze2& kiesstatistiek();
    // ComboBox2Change: every pair plots the newly chosen statistic.
    void herplotten();

    bool startsimuleren();
    void stopsimuleren();
    void zetwachttellen() override;
    void Timer1Timer();
    void volgendestap() override;
    void toonuitvoer();
    void Timer2Timer();
    // "Bar chart" switched: the animation stops and the current pair shows all its elements.
    void histogramsampleChange();
    void turbobegin() override;
    void turbostap(std::int64_t ms) override;
    bool turbobezig() const override { return burst_.actief; }

    std::int32_t getoond() const { return getoond_; }
    std::int32_t n1() const { return n1_; }
    std::int32_t n2() const { return n2_; }
    std::int32_t voorraad() const { return voorraad_; }
    std::int32_t stap() const { return s_; }
    bool vallend() const { return vallend_; }
    bool vallend1() const { return vallend1_; }
    bool compleet1() const { return compleet1_; }
    bool geplaatst() const { return geplaatst_; }
    tuitkomst2* huidige() const { return huidige_; }
    const std::vector<std::unique_ptr<tuitkomst2>>& uitkomsten() const { return uitkomsten_; }
    std::vector<std::unique_ptr<tuitkomst2>>& uitkomsten() { return uitkomsten_; }
    const tsortlist& gesorteerd() const { return gesorteerd_; }
    const tnulkeuze2& nul() const { return nul_; }
    const tstatistiekbereik& bereik() const { return bereik_; }

private:
    void opvoorraad(std::int32_t k);
    void herstelturbo();

    tparenhaken2& haken_;
    std::int32_t getoond_ = 0;
    std::int32_t n1_ = 0, n2_ = 0;
    std::int32_t wachtend_ = 0; // the pending-steps list: only its count matters
    std::int32_t voorraad_ = 25;
    std::int32_t eerstebewaard_ = 0;
    std::int64_t snelklok_ = 0;
    std::int64_t animklok_ = 0;
    long double animsnelheid_ = 0; // ticks per ms
    std::int32_t s_ = 0;
    bool vallend_ = false, vallend1_ = false, compleet1_ = false, geplaatst_ = false;
    bool nieuweindeling_ = false;
    tuitkomst2* huidige_ = nullptr;
    std::vector<std::unique_ptr<tuitkomst2>> uitkomsten_;
    tsortlist gesorteerd_;
    tnulkeuze2 nul_;
    tstatistiekbereik bereik_;

    struct tburst {
        bool actief = false;
        std::int32_t snelheid = 0, onderbreking = 0;
        bool timer1 = false;
    } burst_;
};

} // namespace pm
