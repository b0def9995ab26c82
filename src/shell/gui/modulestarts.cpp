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
    toonmodaal(venster);
    zetproefvenster(vorige);
}

void enqueteinvullen(std::int32_t code)
{
    Ttoonenqueteform venster;
    venster.start();
    venster.startvragen();
    venster.webmodus = code == 8007;
    venster.PREPAREFORM();
    toonmodaal(venster);
}

void dataanalyse(std::int32_t)
{
    startenppn();
}
void dataplot(std::int32_t)
{
    startendataplot();
}
void opties(std::int32_t)
{
    // Freed when it closes, as the window asks.
    Toptieform venster;
    venster.prepareform();
    toonmodaal(venster);
}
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
    venster.starten();
    toonmodaal(venster);
}
void bayes(std::int32_t)
{
    // Freed when it closes, as the window asks.
    Tbayesform venster;
    venster.PREPAREFORM();
    toonmodaal(venster);
}
void verdelingen(std::int32_t code)
{
    startverdelingen(code, toonmodaal);
}
void hypothesen(std::int32_t code)
{
    starthypothese(code, toonmodaal);
}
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
    Tmuntenform venster;
    venster.prepareform();
    toonmodaal(venster);
}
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
    metdataplotset([] {
        Tsteekproeven2form venster;
        venster.prepareform();
        toonmodaal(venster);
    });
}
// The window holds the data-plot set current itself, from prepareform to its close.
void dansendesteekproeven(std::int32_t)
{
    Tveelgrafform venster;
    venster.prepareform();
    toonmodaal(venster);
}
// The launcher's guard is the outer one; the window's own nests inside it.
void dansendeplots(std::int32_t)
{
    metdataplotset([] {
        Tveelplotsform venster;
        venster.prepareform();
        toonmodaal(venster);
    });
}

} // namespace

const std::vector<tmodulestart>& modulestarts()
{
    static const std::vector<tmodulestart> tabel = {
        {1000, "Tppnform", dataanalyse},
        {2001, "Tverdelingsform", verdelingen},
        {2002, "Tverdelingsform", verdelingen},
        {2003, "Tverdelingsform", verdelingen},
        {2004, "TsamplingForm", sampling},
        {2005, "Tverdelingsform", verdelingen},
        {2006, "Tverdelingsform", verdelingen},
        {2007, "Tverdelingsform", verdelingen},
        {2010, "Tsampling2Form", sampling2},
        {2011, "TrandomTestform", randomtest},
        {2012, "Tbootstrapform", bootstrap},
        {3001, "Thypotheseform1", hypothesen},
        {3002, "Thypotheseform1", hypothesen},
        {3003, "TtrouwForm", trouw},
        {3005, "Thypotheseform1", hypothesen},
        {3006, "Thypotheseform1", hypothesen},
        {3007, "Tbetaform", toetsmacht},
        {3008, "Talternativform", alternatief},
        {3009, "TsimanovaForm", simanova},
        {3010, "TsimanovaForm", simanova},
        {5001, "Tmuntenform", munten},
        {5002, "Tdobbelenform", dobbelen},
        {5003, "Tsigaretform", sigaret},
        {5004, "Tshownoshowform", noshow},
        {5005, "TreactieForm", reactie},
        {5006, "Tshowsnackform", snackbar},
        {5007, "Tmonopolyform", monopoly},
        {5008, "Tshowrouletteform", roulette},
        {5009, "Tspeelfruitform", fruitautomaat},
        {5010, "TregresptForm", [](std::int32_t c) { startregrespt(c, toonmodaal); }},
        {5011, "Tlerenform", leren},
        {5012, "Tgeheugenform", geheugen},
        {5013, "Tbankform", banks},
        {5014, "Trrform", randomresponse},
        {5015, "Ttoevalform", toeval},
        {5016, "Tsamplebelgform", samplebelg},
        {5017, "Tregenform", regen},
        {5018, "TsamplingpropForm", samplingprop},
        {5020, "Tmetronoomform", metronoom},
        {5021, "Tcountiesform", counties},
        {5022, "TregresptForm", [](std::int32_t c) { startregrespt(c, toonmodaal); }},
        {5025, "Tballenform", ballen},
        {5026, "TregresptForm", [](std::int32_t c) { startregrespt(c, toonmodaal); }},
        {5027, "TregresptForm", [](std::int32_t c) { startregrespt(c, toonmodaal); }},
        {5029, "Tspinnerform", spinner},
        {5030, "Tmixedform", mixed},
        {5031, "TcournotForm", cournot},
        {5051, "Tveelgrafform", dansendesteekproeven},
        {5052, "Tveelplotsform", dansendeplots},
        {5053, "Tsteekproeven2form", veelsteekproeven},
        {6001, "Tkansboomform", kansboom},
        {6002, "Tgaltonform", galton},
        {6003, "TroosterForm", rooster},
        {6004, "Tmarkovform", markov},
        {6005, "TfreediagramForm", freediagram},
        {6006, "Tvaasform", vaas},
        {6007, "TRasterform", frekraster},
        {6008, "Toptieform", opties},
        {6009, "Ttabelboomform", starttabelboom},
        {6010, "Tslimform", combinatoriek},
        {6011, "Tslimform", combinatoriek},
        {6012, "TbeslisForm", beslis},
        {6013, "TgamesForm", spelbomen},
        {6015, "Tbayesform", bayes},
        {6019, "Tkiezenform", kiezen},
        {7000, "Tppnform", dataplot},
        {8002, "Tenqmaakform", enquetemaken},
        {8006, "Ttoonenqueteform", enqueteinvullen},
        {8007, "Ttoonenqueteform", enqueteinvullen},
    };
    return tabel;
}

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
    if (m)
        m->start(code);
}

} // namespace pm
