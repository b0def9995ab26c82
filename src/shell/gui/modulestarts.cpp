/*
 * Couples numeric start codes to functions that open a module's window. startmodule looks the code
 * up in the table of modulestarts() and calls the starter found there with that same code, so one
 * starter can serve several rows and branch on it. A typical starter makes its window as a local
 * object, prepares it and hands it to toonmodaal. Other starters leave the making of the window to
 * a function of the module and pass toonmodaal along as the way to show it.
 */
#include "shell/gui/modulestarts.h"

#include "descriptive/gui/tabelboomform.h"
#include "distributions/gui/beta.h"
#include "distributions/gui/hypoth.h"
#include "distributions/gui/verdelingsform.h"
#include "experiments/gui/reactieform.h"
#include "experiments/gui/rouletteform.h"
#include "experiments/gui/bankform.h"
#include "experiments/gui/countiesform.h"
#include "experiments/gui/fruitform.h"
#include "experiments/gui/geheugenform.h"
#include "experiments/gui/lerenform.h"
#include "experiments/gui/metronoomform.h"
#include "experiments/gui/noshowform.h"
#include "experiments/gui/regenform.h"
#include "experiments/gui/rrform.h"
#include "experiments/gui/sigaretform.h"
#include "experiments/gui/snackform.h"
#include "games/gui/ballenform.h"
#include "games/gui/dobbelenform.h"
#include "games/gui/galtonform.h"
#include "games/gui/kiezenform.h"
#include "games/gui/monopolyform.h"
#include "games/gui/muntenform.h"
#include "games/gui/roosterform.h"
#include "games/gui/slimform.h"
#include "probability/gui/freediagram.h"
#include "probability/gui/kansboom.h"
#include "probability/gui/bayesform.h"
#include "probability/gui/markovform.h"
#include "probability/gui/opties.h"
#include "probability/gui/rasterform.h"
#include "probability/gui/vaasform.h"
#include "random/gui/spinners.h"
#include "random/gui/toevalform.h"
#include "resampling/gui/hypoalternativ.h"
#include "resampling/gui/bootstrap.h"
#include "resampling/gui/randomtest.h"
#include "resampling/gui/simanova.h"
#include "resampling/gui/samplebelgform.h"
#include "sampling/gui/sampling2.h"
#include "sampling/gui/samplingform.h"
#include "sampling/gui/samplingprop.h"
#include "sampling/gui/steekproeven2.h"
#include "sampling/gui/trouw.h"
#include "sampling/gui/veelgraf.h"
#include "sampling/gui/veelplots.h"
#include "decisions/gui/beslis.h"
#include "decisions/gui/games.h"
#include "decisions/gui/cournot.h"
#include "decisions/gui/mixed.h"
#include "core/gui/modaal.h"
#include "shell/launcher.h"
#include "stattests/gui/regresptform.h"
#include "survey/gui/enqmaak.h"
#include "survey/gui/toonenquete.h"

namespace pm {

namespace {

// The designer frees itself once closed; the launcher has no embedded mode, so it is modal.
void enquetemaken(std::int32_t)
{
    Tenqmaakform venster;
    venster.start();
    venster.prepareform();
    // "Try survey" shows the fill-in window through the same seam.
    const tproefvenster vorige = zetproefvenster([](Tenqmaakform& f) { proefinvullen(f, toonmodaal); });
    // While this call runs, a try-out started in the designer opens a second modal window on top
    // of it. The lambda behind it captures nothing and gets the designer as its argument.
    toonmodaal(venster);
    // Puts back whatever was set before, so the lambda serves just this one showing of the
    // designer.
    zetproefvenster(vorige);
}

void enqueteinvullen(std::int32_t code)
{
    Ttoonenqueteform venster;
    venster.start();
    venster.startvragen();
    // True for 8007 and false for 8006, the two codes that lead here. It is assigned before
    // PREPAREFORM and the showing, so both run with the mode already in place.
    venster.webmodus = code == 8007;
    venster.PREPAREFORM();
    toonmodaal(venster);
}

// No window is made here and toonmodaal is not passed on: startenppn is left to do both the making
// and the showing. The same goes for startendataplot in the next starter.
void dataanalyse(std::int32_t)
{
    startenppn();
}
void dataplot(std::int32_t)
{
    startendataplot();
}
// The parameter has no name because a single row, 6008, leads here; it is present to fit the
// starter type that the table stores.
void opties(std::int32_t)
{
    // Freed when it closes, as the window asks.
    Toptieform venster;
    venster.prepareform();
    toonmodaal(venster);
}
// As the window is a local object, each opening begins with a newly constructed one, and its
// members do not carry over from an earlier showing.
void vaas(std::int32_t)
{
    // Freed when it closes, as the window asks.
    Tvaasform venster;
    venster.prepareform();
    toonmodaal(venster);
}
void kansboom(std::int32_t)
{
    // Freed when it closes, as the window asks.
    Tkansboomform venster;
    venster.prepareform();
    toonmodaal(venster);
}
// What has to outlast a showing cannot be an ordinary member of venster, since that object is
// destroyed when this function returns.
void freediagram(std::int32_t)
{
    // Freed when it closes; the tree and the clipboard stay for the next opening.
    TfreediagramForm venster;
    venster.prepareform();
    toonmodaal(venster);
}
void frekraster(std::int32_t)
{
    // Freed when it closes, as the window asks.
    TRasterform venster;
    venster.prepareform();
    toonmodaal(venster);
}
void markov(std::int32_t)
{
    // Freed when it closes, as the window asks.
    Tmarkovform venster;
    // This window is set up with starten instead of prepareform; the call keeps the same place,
    // before the showing.
    venster.starten();
    toonmodaal(venster);
}
void bayes(std::int32_t)
{
    // Freed when it closes, as the window asks.
    Tbayesform venster;
    // The name is in capitals in this class, as in Ttoonenqueteform. C++ distinguishes case, so it
    // cannot be respelled here alone.
    venster.PREPAREFORM();
    toonmodaal(venster);
}
// Serves 2001, 2002, 2003, 2005, 2006 and 2007. The code is passed on because it is the one thing
// that tells startverdelingen which of the six was asked for.
void verdelingen(std::int32_t code)
{
    startverdelingen(code, toonmodaal);
}
// Shared by 3001, 3002, 3005 and 3006, which startyhypothese can tell apart by the code it is
// given.
void hypothesen(std::int32_t code)
{
    starthypothese(code, toonmodaal);
}
// Row 3007 alone leads here, so startbeta is given the way to show its window but no code.
// alternatief does the same for 3008.
void toetsmacht(std::int32_t)
{
    startbeta(toonmodaal);
}
void alternatief(std::int32_t)
{
    startalternativ(toonmodaal);
}
// Freed when it closes, as the simulation windows ask.
void munten(std::int32_t)
{
    // The pattern of the starters that follow: construct, prepare, show. It relies on toonmodaal
    // returning after the window has closed, because venster ceases to exist at the closing brace.
    Tmuntenform venster;
    venster.prepareform();
    toonmodaal(venster);
}
// A further module of this kind needs a starter like this one and a row in the table with a code
// not yet in use; startmodule then finds it without other changes here.
void dobbelen(std::int32_t)
{
    Tdobbelenform venster;
    venster.prepareform();
    toonmodaal(venster);
}
void galton(std::int32_t)
{
    Tgaltonform venster;
    venster.prepareform();
    toonmodaal(venster);
}
void rooster(std::int32_t)
{
    TroosterForm venster;
    venster.prepareform();
    toonmodaal(venster);
}
void noshow(std::int32_t)
{
    Tshownoshowform venster;
    venster.prepareform();
    toonmodaal(venster);
}
void randomresponse(std::int32_t)
{
    Trrform venster;
    venster.prepareform();
    toonmodaal(venster);
}
void monopoly(std::int32_t)
{
    Tmonopolyform venster;
    venster.prepareform();
    toonmodaal(venster);
}
void regen(std::int32_t)
{
    Tregenform venster;
    venster.prepareform();
    toonmodaal(venster);
}
void banks(std::int32_t)
{
    Tbankform venster;
    venster.prepareform();
    toonmodaal(venster);
}
void counties(std::int32_t)
{
    Tcountiesform venster;
    venster.prepareform();
    toonmodaal(venster);
}
void geheugen(std::int32_t)
{
    Tgeheugenform venster;
    venster.prepareform();
    toonmodaal(venster);
}
void leren(std::int32_t)
{
    Tlerenform venster;
    venster.prepareform();
    toonmodaal(venster);
}
void sigaret(std::int32_t)
{
    Tsigaretform venster;
    venster.prepareform();
    toonmodaal(venster);
}
void snackbar(std::int32_t)
{
    Tshowsnackform venster;
    venster.prepareform();
    toonmodaal(venster);
}
void metronoom(std::int32_t)
{
    Tmetronoomform venster;
    venster.prepareform();
    toonmodaal(venster);
}
void reactie(std::int32_t)
{
    TreactieForm venster;
    venster.prepareform();
    toonmodaal(venster);
}
void fruitautomaat(std::int32_t)
{
    Tspeelfruitform venster;
    // The first preparation has a method of its own in this window, so the call differs from the
    // prepareform of its neighbours.
    venster.eersteprepareform();
    toonmodaal(venster);
}
void roulette(std::int32_t)
{
    Tshowrouletteform venster;
    venster.prepareform();
    toonmodaal(venster);
}
void ballen(std::int32_t)
{
    Tballenform venster;
    venster.prepareform();
    toonmodaal(venster);
}
// The place of a starter says nothing about its code: this one and spelbomen belong to 6012 and
// 6013, while mixed and cournot after them belong to 5030 and 5031.
void beslis(std::int32_t)
{
    TbeslisForm venster;
    venster.prepareform();
    toonmodaal(venster);
}
void spelbomen(std::int32_t)
{
    TgamesForm venster;
    venster.prepareform();
    toonmodaal(venster);
}
void mixed(std::int32_t)
{
    Tmixedform venster;
    venster.prepareform();
    toonmodaal(venster);
}
void cournot(std::int32_t)
{
    TcournotForm venster;
    venster.prepareform();
    toonmodaal(venster);
}
// 6010 opens on the Group page, 6011 on Sequences.
void combinatoriek(std::int32_t code)
{
    Tslimform venster;
    venster.prepareform();
    // Comes after prepareform, so the page is switched on a window that is already prepared. For
    // 6011 the page that prepareform leaves in front stays.
    if (code == 6010)
        venster.naargroepen();
    toonmodaal(venster);
}
void kiezen(std::int32_t)
{
    Tkiezenform venster;
    venster.prepareform();
    toonmodaal(venster);
}
// Opened by 2004. The next starter, for 2010, uses a different class with a nearly equal name, so
// a change to one window does not reach the other.
void sampling(std::int32_t)
{
    TsamplingForm venster;
    venster.prepareform();
    toonmodaal(venster);
}
void sampling2(std::int32_t)
{
    Tsampling2Form venster;
    venster.prepareform();
    toonmodaal(venster);
}
void randomtest(std::int32_t)
{
    TrandomTestform venster;
    venster.prepareform();
    toonmodaal(venster);
}
// Page 0 for 3009, page 1 for any other code.
void simanova(std::int32_t code)
{
    TsimanovaForm venster;
    venster.prepareform();
    // Called last before the showing, so that prepareform cannot undo the choice of page. 3009
    // gives page 0 and 3010, the other code in the table, page 1.
    venster.toonpagina(code == 3009 ? 0 : 1);
    toonmodaal(venster);
}
void bootstrap(std::int32_t)
{
    Tbootstrapform venster;
    venster.prepareform();
    toonmodaal(venster);
}
void spinner(std::int32_t)
{
    Tspinnerform venster;
    venster.prepareform();
    toonmodaal(venster);
}
// Code 5016 comes here and 5018 goes to samplingprop; their captions are much alike, so go by the
// class name when changing one of them.
void samplebelg(std::int32_t)
{
    Tsamplebelgform venster;
    venster.prepareform();
    toonmodaal(venster);
}
void samplingprop(std::int32_t)
{
    TsamplingpropForm venster;
    venster.prepareform();
    toonmodaal(venster);
}
// 3003 has a window of its own, although 3001, 3002, 3005 and 3006 around it all go to hypothesen.
void trouw(std::int32_t)
{
    TtrouwForm venster;
    venster.prepareform();
    toonmodaal(venster);
}
void toeval(std::int32_t)
{
    Ttoevalform venster;
    venster.prepareform();
    toonmodaal(venster);
}
void veelsteekproeven(std::int32_t)
{
    // The window is made, shown and destroyed inside the lambda, so its whole life falls within
    // the call of metdataplotset. Declared outside, it would be constructed before that call and
    // destroyed after it.
    metdataplotset([] {
        Tsteekproeven2form venster;
        venster.prepareform();
        toonmodaal(venster);
    });
}
// The window holds the data-plot set current itself, from prepareform to its close.
void dansendesteekproeven(std::int32_t)
{
    // For that reason there is no metdataplotset around this window, unlike the starters before
    // and after it.
    Tveelgrafform venster;
    venster.prepareform();
    toonmodaal(venster);
}
// The launcher's guard is the outer one; the window's own nests inside it.
void dansendeplots(std::int32_t)
{
    // venster is destroyed at the end of the lambda, before metdataplotset returns, so what the
    // window holds is given up before the outer guard ends.
    metdataplotset([] {
        Tveelplotsform venster;
        venster.prepareform();
        toonmodaal(venster);
    });
}

} // namespace

// The table is built at the first call and the same object is returned from then on, so pointers
// to its rows stay valid for the rest of the run.
const std::vector<tmodulestart>& modulestarts()
{
    // Codes must be unique, because the search stops at the first match and a later duplicate
    // would not be reached. The order of the rows is free. Rows 5010, 5022, 5026 and 5027 use a
    // small lambda because startregrespt also wants toonmodaal, whereas starttabelboom already
    // fits the starter type and is entered directly. Of each row, the functions below read just
    // the code and the starter.
    static const std::vector<tmodulestart> tabel = {
        {1000, "Tppnform", "Data analysis", dataanalyse},
        {2001, "Tverdelingsform", "Binomial distribution", verdelingen},
        {2002, "Tverdelingsform", "Normal distribution", verdelingen},
        {2003, "Tverdelingsform", "Plots of distributions", verdelingen},
        {2004, "TsamplingForm", "Sampling distributions", sampling},
        {2005, "Tverdelingsform", "Hyper geometric distribution", verdelingen},
        {2006, "Tverdelingsform", "Poisson distribution", verdelingen},
        {2007, "Tverdelingsform", "Central Limit theorem", verdelingen},
        {2010, "Tsampling2Form", "Sampling from two populations", sampling2},
        {2011, "TrandomTestform", "Randomisation test", randomtest},
        {2012, "Tbootstrapform", "Bootstrap", bootstrap},
        {3001, "Thypotheseform1", "Binomial test", hypothesen},
        {3002, "Thypotheseform1", "z-test", hypothesen},
        {3003, "TtrouwForm", "Confidence intervals", trouw},
        {3005, "Thypotheseform1", "t-test", hypothesen},
        {3006, "Thypotheseform1", "Poisson test", hypothesen},
        {3007, "Tbetaform", "Power of a test", toetsmacht},
        {3008, "Talternativform", "Test against an alternative", alternatief},
        {3009, "TsimanovaForm", "One-way ANOVA simulation", simanova},
        {3010, "TsimanovaForm", "Two-way ANOVA simulation", simanova},
        {5001, "Tmuntenform", "Coins", munten},
        {5002, "Tdobbelenform", "Dice", dobbelen},
        {5003, "Tsigaretform", "Smoking and life expectancy", sigaret},
        {5004, "Tshownoshowform", "No-shows", noshow},
        {5005, "TreactieForm", "Reaction time", reactie},
        {5006, "Tshowsnackform", "Fast-food queue", snackbar},
        {5007, "Tmonopolyform", "Monopoly", monopoly},
        {5008, "Tshowrouletteform", "Roulette", roulette},
        {5009, "Tspeelfruitform", "One-armed bandit", fruitautomaat},
        {5010, "TregresptForm", "Regression lines", [](std::int32_t c) { startregrespt(c, toonmodaal); }},
        {5011, "Tlerenform", "Typing prediction", leren},
        {5012, "Tgeheugenform", "Memory game", geheugen},
        {5013, "Tbankform", "Banks", banks},
        {5014, "Trrform", "Randomised response", randomresponse},
        {5015, "Ttoevalform", "Random numbers", toeval},
        {5016, "Tsamplebelgform", "Sampling for a proportion", samplebelg},
        {5017, "Tregenform", "Random rain", regen},
        {5018, "TsamplingpropForm", "Sampling of proportions", samplingprop},
        {5020, "Tmetronoomform", "Metronome", metronoom},
        {5021, "Tcountiesform", "Law of small numbers", counties},
        {5022, "TregresptForm", "Regression lines", [](std::int32_t c) { startregrespt(c, toonmodaal); }},
        {5025, "Tballenform", "Ball pool", ballen},
        {5026, "TregresptForm", "Regression lines", [](std::int32_t c) { startregrespt(c, toonmodaal); }},
        {5027, "TregresptForm", "Regression lines", [](std::int32_t c) { startregrespt(c, toonmodaal); }},
        {5029, "Tspinnerform", "Spinner", spinner},
        {5030, "Tmixedform", "Mixed strategies", mixed},
        {5031, "TcournotForm", "Cournot duopoly", cournot},
        {5051, "Tveelgrafform", "Dancing samples", dansendesteekproeven},
        {5052, "Tveelplotsform", "Dancing scatter plots", dansendeplots},
        {5053, "Tsteekproeven2form", "Many samples from file", veelsteekproeven},
        {6001, "Tkansboomform", "Probability tree", kansboom},
        {6002, "Tgaltonform", "Galton board", galton},
        {6003, "TroosterForm", "Grid routes", rooster},
        {6004, "Tmarkovform", "Markov chains", markov},
        {6005, "TfreediagramForm", "Free probability tree", freediagram},
        {6006, "Tvaasform", "Urns", vaas},
        {6007, "TRasterform", "Frequency grid", frekraster},
        {6008, "Toptieform", "Option pricing tree", opties},
        {6009, "Ttabelboomform", "Table and tree", starttabelboom},
        {6010, "Tslimform", "Counting", combinatoriek},
        {6011, "Tslimform", "Counting", combinatoriek},
        {6012, "TbeslisForm", "Decision trees", beslis},
        {6013, "TgamesForm", "Game trees", spelbomen},
        {6015, "Tbayesform", "Bayes", bayes},
        {6019, "Tkiezenform", "Which distribution?", kiezen},
        {7000, "Tppnform", "Data plot", dataplot},
        {8002, "Tenqmaakform", "Survey designer", enquetemaken},
        {8006, "Ttoonenqueteform", "Survey", enqueteinvullen},
        {8007, "Ttoonenqueteform", "Survey web data", enqueteinvullen},
    };
    return tabel;
}

// Gives a pointer into the static table, which the caller must not delete, or null for a code
// without a row. 5001 yields the row of Tmuntenform, 3004 yields null.
const tmodulestart* zoekmodulestart(std::int32_t code)
{
    for (const tmodulestart& m : modulestarts()) {
        if (m.code == code)
            return &m;
    }
    return nullptr;
}

void startmodule(std::int32_t code)
{
    const tmodulestart* m = zoekmodulestart(code);
    // A code without a row is passed over silently. That includes the submenu codes such as 2000
    // and 5000, which the main form sends to submenu instead.
    if (m)
        m->start(code);
}

} // namespace pm
