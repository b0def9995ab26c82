/*
 * Turns the switches of the current profile into the tiles, buttons and title of one menu level,
 * finds what lies under a point, and decides whether a choice closes the window or opens another
 * level. Two static tables describe the main menu and the group levels; bouwniveau copies one
 * level into the slots and pakkolommen then moves the shown tiles together. The chosen code
 * travels through menukeuze, which lives outside the class: sluitvraag reads it and either changes
 * niveau and calls bouwniveau again or lets the window close. The tiles follow niveau only once
 * bouwniveau has run.
 */
#include "shell/menumodel.h"

#include <initializer_list>

#include "core/instellingen.h"
#include "core/taal.h"
#include "core/vars.h"

namespace pm {

namespace {

// An entry of a group tile's pop-up list. It reaches the list only when the profile has switch
// `schakelaar` on.
struct tlijstdef {
    const char* tekst;
    std::int32_t code;
    int schakelaar;
};

// One tile as the tables below write it. They fill it by position, so the order of the fields is
// part of their format and a new field belongs at the end with a default. `slot` is the place
// before packing; the tile can end up elsewhere.
struct ttegeldef {
    int slot;
    const char* tekst;
    std::int32_t code;
    int schakelaar;
    const char* plaatje = nullptr; // frames are plaatje + (eerste .. eerste + 5)
    int eerste = 1;
    // Prefix of a second series of frames, numbered from the same `eerste`; nullptr leaves
    // plaatjerechts empty.
    const char* rechts = nullptr;
    // Used on the main menu only: a tile with entries here gets a keuzelijst.
    std::vector<tlijstdef> lijst = {};
};

// A level behind a group tile. sluitvraag copies the clicked code into tmenumodel::niveau and
// bouwniveau looks that number up here, so `niveau` must equal the code of the tile that opens the
// level.
struct tniveaudef {
    std::int32_t niveau;
    const char* titel;
    std::vector<ttegeldef> tegels;
};

// The main menu, one tile for each of the slots 1 to 9. The code of a group tile must also be
// known to isgroepniveau and have a row in groepniveaus. The pop-up entries repeat captions, codes
// and switches of the group levels, so a change to one usually has to be made in both tables.
const std::vector<ttegeldef>& hoofdmenu()
{
    static const std::vector<ttegeldef> t = {
        {1, "Data analysis", 1000, sw::selbol_statistiek, "statistiek"},
        {2,
         "Probability ...",
         6000,
         sw::selbol_kansrek,
         "KANSREK",
         1,
         nullptr,
         {{"Distributions", 2002, sw::selbol_verdelingen},
          {"Galton board", 6002, sw::selbol_galton},
          {"Grid", 6003, sw::selbol_rooster},
          {"Markov processes", 6004, sw::selbol_markov},
          {"Combinatorics", 6011, sw::selbol_slimtellen},
          {"Frequency-grid", 6007, sw::selbol_raster},
          {"Bayes", 6015, sw::selbol_bayes}}},
        {3,
         "Simulations ...",
         5000,
         sw::selbol_simulaties,
         "simulatie",
         0,
         nullptr,
         {{"Ball pool", 5025, sw::selbol_ballen},
          {"Spinner", 5029, sw::selbol_spinner},
          {"Random numbers", 5015, sw::selbol_random},
          {"Coins", 5001, sw::selbol_munten},
          {"Dice", 5002, sw::selbol_dobbel},
          {"Random rain", 5017, sw::selbol_regen}}},
        {4,
         "Applied Simulations ...",
         4000,
         sw::selbol_simulaties2,
         "simul",
         1,
         nullptr,
         {{"Reservations", 5004, sw::selbol_no_show},
          {"Roulette", 5008, sw::selbol_roulette},
          {"One armed bandit", 5009, sw::selbol_fruitautomaat},
          {"Monopoly", 5007, sw::selbol_monopoly},
          {"Banks", 5013, sw::selbol_banken},
          {"Fast food shop", 5006, sw::selbol_snackbar},
          {"Randomized response", 5014, sw::selbol_rr},
          {"Smoking", 5003, sw::selbol_roken},
          {"The law of small numbers", 5021, sw::selbol_counties}}},
        {5,
         "Samples...",
         17000,
         sw::selbol_steekproevennu,
         "DATAMK",
         0,
         nullptr,
         {{"Sampling distribution", 2004, sw::selbol_samplingdist},
          {"Sampling for proportion", 5016, sw::selbol_sampling},
          {"Dancing samples", 5051, sw::selbol_dancing},
          {"Dancing scatterplots", 5052, sw::selbol_dancing_plots},
          {"Many samples from file", 5053, sw::selbol_veelsteekproeven},
          {"Sampling from two populations", 2010, sw::selbol_sampling2},
          {"Regression lines", 5010, sw::selbol_demoregressie},
          {"ANOVA", 3009, sw::selbol_sim_anova}}},
        {6,
         "Economic applications ...",
         13000,
         sw::selbol_economie,
         "PLOT",
         1,
         nullptr,
         {{"Decision trees", 6012, sw::selbol_besliskunde},
          {"Game theory", 6013, sw::selbol_games},
          {"Mixed Strategies", 5030, sw::selbol_mixed},
          {"Cournot duopoly", 5031, sw::selbol_cournot},
          {"Call and put option", 6008, sw::selbol_call}}},
        {7,
         "Trees ...",
         10000,
         sw::selbol_bomen,
         "boomg",
         1,
         nullptr,
         {{"Regular tree", 6001, sw::selbol_kansboom},
          {"Free tree", 6005, sw::selbol_freediagram},
          {"Urn", 6006, sw::selbol_vaas},
          {"Table and tree", 6009, sw::selbol_tabelboom}}},
        {8,
         "Make data ...",
         11000,
         sw::selbol_data_maken,
         "verdeling",
         0,
         nullptr,
         {{"Reaction time", 5005, sw::selbol_reactiesnelheid},
          {"Metronome", 5020, sw::selbol_metronoom},
          {"Artificial intelligence", 5011, sw::selbol_leren},
          {"Memory", 5012, sw::selbol_memory},
          {"Design  a survey", 8002, sw::selbol_enqmaak},
          {"Complete a survey and analyze survey", 8006, sw::selbol_enqtoon},
          {"Retrieve webdata and analyze survey ", 8007, sw::selbol_enqweb}}},
        {9,
         "Testing hypotheses ...",
         3000,
         sw::selbol_hypothese,
         "HYP",
         0,
         nullptr,
         {{"Alternative test", 3008, sw::selbol_alternativ},
          {"Binomial test", 3001, sw::selbol_binomiaal_toets},
          {"z-test", 3002, sw::selbol_normaal_toets},
          {"t-test", 3005, sw::selbol_ttoets},
          {"Randomisation test", 2011, sw::selbol_randomtest},
          {"Bootstrap", 2012, sw::selbol_bootstrap},
          {"Poisson test", 3006, sw::selbol_poisson_toets},
          {"Confidence intervals", 3003, sw::selbol_trouw},
          {"Power of the binomial test", 3007, sw::selbol_beta}}},
    };
    return t;
}

// A switch number no profile ever has on: the probability level's tile for guessing the
// distribution stays hidden whatever the profile says.
constexpr int nooit = -1;

// The group levels with their tiles. Slots may be skipped, since pakkolommen closes the gaps: with
// all its switches on, Simulations fills 1, 3, 5 and 6 to 8, and its tiles from slots 3 and 5 end
// up in 2 and 3.
const std::vector<tniveaudef>& groepniveaus()
{
    static const std::vector<tniveaudef> t = {
        {6000,
         "Probability",
         {{1, "Distributions", 2002, sw::selbol_verdelingen, "galton"},
          {2, "Galton board", 6002, sw::selbol_galton, "rooster"},
          {3, "Grid", 6003, sw::selbol_rooster, "MARKOV"},
          {4, "Markov processes", 6004, sw::selbol_markov},
          {5, "Bayes", 6015, sw::selbol_bayes},
          {6, "Combinatorics", 6011, sw::selbol_slimtellen, "TELLER"},
          {7, "Frequency-grid", 6007, sw::selbol_raster, "raster"},
          {8, "What distribution is it?", 6019, nooit}}},
        {5000,
         "Simulations",
         {{1, "Ball pool", 5025, sw::selbol_ballen, "BALLENBAK"},
          {3, "Random numbers", 5015, sw::selbol_random, "RANDGEN"},
          {5, "Spinner", 5029, sw::selbol_spinner},
          {6, "Coins", 5001, sw::selbol_munten, "munt"},
          {7, "Dice", 5002, sw::selbol_dobbel, "SDOBBEL"},
          {8, "Random rain", 5017, sw::selbol_regen, "REGEN"}}},
        {4000,
         "Applied Simulations",
         {{1, "Reservations", 5004, sw::selbol_no_show, "reserv"},
          {2, "Roulette", 5008, sw::selbol_roulette, "roulet"},
          {3, "One armed bandit", 5009, sw::selbol_fruitautomaat, "FRUIT"},
          {4, "Monopoly", 5007, sw::selbol_monopoly, "monopol"},
          {5, "Randomized response", 5014, sw::selbol_rr, "rr"},
          {6, "Smoking", 5003, sw::selbol_roken, "roken"},
          {7, "Banks", 5013, sw::selbol_banken, "banken"},
          {8, "Fast food shop", 5006, sw::selbol_snackbar, "snack"},
          {9, "The law of small numbers", 5021, sw::selbol_counties, "BEVOLK"}}},
        {17000,
         "Samples",
         {{1, "Sampling distribution", 2004, sw::selbol_samplingdist},
          {3, "Sampling from two populations", 2010, sw::selbol_sampling2},
          {4, "Regression lines", 5010, sw::selbol_demoregressie},
          {5, "ANOVA", 3009, sw::selbol_sim_anova},
          {6, "Sampling for proportion", 5016, sw::selbol_sampling},
          {7, "Dancing samples", 5051, sw::selbol_dancing},
          {8, "Dancing scatterplots", 5052, sw::selbol_dancing_plots},
          {9, "Many samples from file", 5053, sw::selbol_veelsteekproeven}}},
        {13000,
         "Economy",
         {{1, "Game theory", 6013, sw::selbol_games, "GAMES", 0},
          {2, "Mixed Strategies", 5030, sw::selbol_mixed, "MIXED", 0},
          {3, "Cournot duopoly", 5031, sw::selbol_cournot, "COURNOT", 0},
          {6, "Decision trees", 6012, sw::selbol_besliskunde, "BESLIS", 0},
          {7, "Call and put option", 6008, sw::selbol_call, "CALLPUT"}}},
        {10000,
         "Trees",
         {{1, "Regular tree", 6001, sw::selbol_kansboom, "boomg"},
          {2, "Free tree", 6005, sw::selbol_freediagram, "vrijboom"},
          {3, "Urn", 6006, sw::selbol_vaas, "vaas"},
          {6, "Table and tree", 6009, sw::selbol_tabelboom, "TABELBOOM"}}},
        {11000,
         "Make data",
         {{1, "Metronome", 5020, sw::selbol_metronoom, "METRONOOM"},
          {2, "Reaction time", 5005, sw::selbol_reactiesnelheid, "REACT"},
          {3, "Artificial intelligence", 5011, sw::selbol_leren, "voorspel"},
          {6, "Memory", 5012, sw::selbol_memory},
          {7, "Design  a survey", 8002, sw::selbol_enqmaak},
          {8, "Complete a survey and analyze survey", 8006, sw::selbol_enqtoon},
          {9, "Retrieve webdata and analyze survey ", 8007, sw::selbol_enqweb}}},
        {3000,
         "Testing hypotheses",
         {{1, "Alternative test", 3008, sw::selbol_alternativ, "ALTERN"},
          {2, "Binomial test", 3001, sw::selbol_binomiaal_toets, "TBINOM"},
          {3, "z-test", 3002, sw::selbol_normaal_toets, "TNORMAAL"},
          {4, "Confidence intervals", 3003, sw::selbol_trouw, "BETROUW"},
          {5, "Power of the binomial test", 3007, sw::selbol_beta, "2STKPRF"},
          {6, "Randomisation test", 2011, sw::selbol_randomtest, "TTOETS"},
          {7, "Bootstrap", 2012, sw::selbol_bootstrap, "TPOIS"},
          {8, "t-test", 3005, sw::selbol_ttoets, "BETA", 0},
          {9, "Poisson test", 3006, sw::selbol_poisson_toets}}},
        {15000,
         "Survey",
         {{1, "Design", 8002, sw::selbol_enqmaak, "POLLDESL", 1, "POLLDESR"},
          {2, "Complete and analyze", 8006, sw::selbol_enqtoon, "POLLTAKEL", 1, "POLLTAKER"},
          {3, "Retrieve webdata and analyze", 8007, sw::selbol_enqweb}}},
    };
    return t;
}

// Button numbers to the bit mask of `knoppen`, bit k for button k. Info, Help and Stop (1, 2 and
// 5) give 2 + 4 + 32 = 38. Numbers must stay below 8 to fit the byte.
constexpr std::uint8_t knopset(std::initializer_list<int> k)
{
    std::uint8_t s = 0;
    for (int i : k)
        s |= std::uint8_t(1u << i);
    return s;
}

// Without a profile every switch counts as off, so the switched tiles stay hidden. `nooit` is
// tested first, so that -1 is not passed to aan().
bool schakelaaraan(const tinstelobject* p, int nr)
{
    return nr != nooit && p && p->aan(nr);
}

// Names the six frames of a tile: "KANSREK" from 1 gives KANSREK1 to KANSREK6, "simulatie" from 0
// gives simulatie0 to simulatie5. Without a prefix the names are left alone, which relies on
// bouwniveau having emptied them.
void vulplaatjes(tmenukeuze& t, const ttegeldef& d)
{
    for (int k = 0; k < 6; ++k) {
        if (d.plaatje)
            t.plaatje[std::size_t(k)] = QString::fromLatin1(d.plaatje) + QString::number(d.eerste + k);
        if (d.rechts)
            t.plaatjerechts[std::size_t(k)] = QString::fromLatin1(d.rechts) + QString::number(d.eerste + k);
    }
}

// Fills text and code even when the switch is off; `zichtbaar` alone decides whether the tile
// counts in the packing. The pop-up list is not made here but in bouwniveau.
void vultegel(tmenukeuze& t, const ttegeldef& d, const tinstelobject* p)
{
    t.tekst = QString::fromLatin1(d.tekst);
    t.code = d.code;
    t.zichtbaar = schakelaaraan(p, d.schakelaar);
    vulplaatjes(t, d);
}

// Bottom-most shown position (1-5) of the column starting at slot `eerste`, 0 when empty.
int onderste(const std::array<tmenukeuze, 11>& t, int eerste)
{
    int a = 0;
    for (int i = 0; i < 5; ++i)
        if (t[std::size_t(eerste + i)].zichtbaar)
            a = i + 1;
    return a;
}

// Swaps whole tiles, including the code, the pop-up list and the rectangle. The code therefore
// stays with its caption, but the rectangles no longer belong to their slots until the window lays
// them out again.
void wissel(std::array<tmenukeuze, 11>& t, int a, int b)
{
    std::swap(t[std::size_t(a)], t[std::size_t(b)]);
}

} // namespace

// Built at the first call, so it can be used whatever the order in which other statics are set up.
// The callbacks are empty until they are filled.
tmenudiensten& menudiensten()
{
    static tmenudiensten d;
    return d;
}

// A code missing here is taken by sluitvraag as a final choice and closes the window, as happens
// with 1000, Data analysis.
bool isgroepniveau(std::int32_t code)
{
    switch (code) {
    case 3000:
    case 4000:
    case 5000:
    case 6000:
    case 8000:
    case 9000:
    case 10000:
    case 11000:
    case 13000:
    case 17000: return true;
    default: return false;
    }
}

tmenumodel::tmenumodel() = default;

int tmenumodel::knopaantal() const
{
    int n = 0;
    for (int k = 1; k <= 5; ++k)
        n += knopzichtbaar(k);
    return n;
}

int tmenumodel::zichtbaaraantal() const
{
    int n = 0;
    for (int i = 1; i <= 10; ++i)
        n += tegels[std::size_t(i)].zichtbaar;
    return n;
}

// Only `zichtbaar` is looked at, and tiles change place by swapping, so hidden ones are moved
// aside and not lost.
bool pakkolommen(std::array<tmenukeuze, 11>& t)
{
    // First each column is closed up on its own, keeping its order. After this a column has no
    // gaps, so its bottom position is also its number of tiles, on which the balancing below
    // depends.
    for (int eerste : {1, 6}) {
        int vrij = eerste;
        for (int i = eerste; i < eerste + 5; ++i)
            if (t[std::size_t(i)].zichtbaar) {
                if (i != vrij)
                    wissel(t, i, vrij);
                ++vrij;
            }
    }
    int n = 0;
    for (int i = 1; i <= 10; ++i)
        n += t[std::size_t(i)].zichtbaar;
    if (n >= 4) {
        // Moves one bottom tile at a time until the left column has as many tiles as the right or
        // one more. Position b on the right is slot 5 + b. With 5 left and 2 right, slot 5 goes to
        // slot 8, giving 4 and 3. With 1 and 4, slot 9 goes to 2 and then slot 8 to 3, giving 3
        // and 2.
        for (;;) {
            const int a = onderste(t, 1);
            const int b = onderste(t, 6);
            if (b + 1 < a)
                wissel(t, a, 5 + b + 1);
            else if (b > a)
                wissel(t, 5 + b, a + 1);
            else
                break;
        }
        // Two rows of two move down one row, to slots 2, 3, 7 and 8. The lower tile goes first to
        // free the place for the upper one. On the Trees level with all four tiles on, Urn first
        // moves from slot 3 to 7 to balance the columns and then ends in slot 8, below Table and
        // tree.
        if (onderste(t, 1) == 2 && onderste(t, 6) == 2) {
            wissel(t, 2, 3);
            wissel(t, 1, 2);
            wissel(t, 7, 8);
            wissel(t, 6, 7);
        }
        return false;
    }
    // Up to three tiles go into slots 1 to 3, left column first. No tiles at all also gives true.
    int doel = 1;
    for (int i = 1; i <= 10; ++i)
        if (t[std::size_t(i)].zichtbaar) {
            if (i != doel)
                wissel(t, i, doel);
            ++doel;
        }
    return true;
}

void tmenumodel::bouwniveau()
{
    // -2 means that nothing has been chosen yet; sluitvraag treats it as a request to leave.
    menukeuze = -2;
    actieftegel = -1;
    stap = 0;
    // Text and code of an unfilled slot keep their old values, so `zichtbaar` has to be tested
    // before they are used. The pop-up list must go here because only the main menu makes one, and
    // it would otherwise stay on a tile of the next level.
    for (int i = 1; i <= 10; ++i) {
        auto& t = tegels[std::size_t(i)];
        t.zichtbaar = false;
        t.actief = false;
        t.keuzelijst.reset();
        t.plaatje.fill(QString());
        t.plaatjerechts.fill(QString());
    }
    const tinstelobject* p = instelling.get();
    // Non-zero when the program was started directly on a level. There is then no main menu to go
    // back to, so a group level shows Stop in place of the main menu button.
    const bool startopniveau = startcodekopie != 0;
    if (niveau == -2) {
        titel.clear();
        knoppen = knopset({knopInfo, knopHelp, knopHoofdmenu});
    } else if (niveau == -1) {
        // The profile choice: at most ten profiles, one per slot.
        titel.clear();
        knoppen = knopset({knopInfo, knopHelp, knopStop});
        const int n = instellijst ? std::min(instellijst->count(), 10) : 0;
        for (int i = 1; i <= n; ++i) {
            auto& t = tegels[std::size_t(i)];
            t.tekst = instellijst->items(i - 1)->set_naam;
            t.zichtbaar = true;
            // The code carries the index in the list, because packing may move the tile. With
            // seven profiles the fifth goes from slot 5 to slot 8, but its code stays 1004 and
            // sluitvraag still finds index 4.
            t.code = 1000 + i - 1;
        }
    } else if (niveau == 0) {
        titel = QStringLiteral("Main menu");
        knoppen = knopset({knopInfo, knopHelp, knopStop});
        if (schakelaaraan(p, sw::profiel))
            knoppen |= knopset({knopProfielen});
        for (const auto& d : hoofdmenu()) {
            auto& t = tegels[std::size_t(d.slot)];
            vultegel(t, d, p);
            if (!d.lijst.empty()) {
                // The list is made even when all its entries are switched off, so on a group tile
                // it can be empty but not null.
                t.keuzelijst = std::make_unique<std::vector<tlijstkeuze>>();
                for (const auto& e : d.lijst)
                    if (schakelaaraan(p, e.schakelaar))
                        t.keuzelijst->emplace_back(QString::fromLatin1(e.tekst), e.code);
            }
        }
    } else {
        for (const auto& n : groepniveaus()) {
            if (n.niveau != niveau)
                continue;
            titel = QString::fromLatin1(n.titel);
            knoppen = startopniveau ? knopset({knopInfo, knopHelp, knopStop})
                                    : knopset({knopInfo, knopHelp, knopHoofdmenu});
            for (const auto& d : n.tegels)
                vultegel(tegels[std::size_t(d.slot)], d, p);
        }
    }
    // Must come last, when the visibility of all slots is known.
    weinigtegels = pakkolommen(tegels);
}

// Tiles go before buttons, the reverse of hovertreffer, so where the two overlap the tile wins.
// Slots (1 to 10) and button codes (101 to 105) cannot be confused in the result.
int tmenumodel::treffer(int x, int y, bool alleenzichtbaar, const std::array<trechthoek, 6>& knopvlakken) const
{
    for (int i = 1; i <= 10; ++i) {
        const auto& t = tegels[std::size_t(i)];
        if ((!alleenzichtbaar || t.zichtbaar) && t.vlak.bevat(x, y))
            return i;
    }
    for (int k = 1; k <= 5; ++k)
        if (knopzichtbaar(k) && knopvlakken[std::size_t(k)].bevat(x, y))
            return knopcode(k);
    return -1;
}

// Buttons are tested first and slot 10 is left out, so a tile there has no hover although treffer
// does find it.
int tmenumodel::hovertreffer(int x, int y, const std::array<trechthoek, 6>& knopvlakken) const
{
    for (int k = 1; k <= 5; ++k)
        if (knopzichtbaar(k) && knopvlakken[std::size_t(k)].bevat(x, y))
            return knopcode(k);
    for (int i = 1; i <= 9; ++i) {
        const auto& t = tegels[std::size_t(i)];
        if (t.zichtbaar && t.vlak.bevat(x, y))
            return i;
    }
    return -1;
}

// Handles leaving, then the choice of a profile, then a group level; what remains is a final
// choice that closes the window.
bool tmenumodel::sluitvraag(bool& herbouwd)
{
    herbouwd = false;
    if (menukeuze == -2 || menukeuze == -1) {
        // Leaving a group level leads back to the main menu without a question, unless the program
        // was started on that level.
        if (niveau > 0 && startcodekopie == 0) {
            niveau = 0;
            bouwniveau();
            herbouwd = true;
            return false;
        }
        const tinstelobject* p = instelling.get();
        const auto& d = menudiensten();
        // The callback is tested before the call, since calling an empty std::function throws.
        // Changes count only when the profile has the matching switch on.
        const bool huidig = d.huidigesetupgewijzigd && d.huidigesetupgewijzigd() && schakelaaraan(p, sw::wijzigen);
        const bool plot = d.tweedesetupgewijzigd && d.tweedesetupgewijzigd() && schakelaaraan(p, sw::plotwijzigen);
        QString vraag;
        if (huidig || plot)
            vraag = QStringLiteral("Quorvel going to stop. Change in file are lost.\nContinue?");
        else if (schakelaaraan(p, sw::stoppen))
            vraag = QStringLiteral("Do you really want to quit this program?");
        // The question about changes takes the place of the plain one, so at most one is asked.
        // With neither, the program stops at once. An answer other than Yes leaves menukeuze and
        // the level as they were.
        if (!vraag.isEmpty() && melding(vraag, QString(), mtInformation, mbYesNo) != mrYes)
            return false;
        menukeuze = -1;
        return true;
    }
    // The level has to be tested as well, because 1000 is the first profile here but Data analysis
    // on the main menu. An index past the end of the list keeps the current profile and still
    // opens the main menu.
    if (niveau == -1 && menukeuze >= 1000) {
        const int k = menukeuze - 1000;
        if (instellijst && k < instellijst->count())
            instelling = instellijst->items(k);
        niveau = 0;
        bouwniveau();
        herbouwd = true;
        return false;
    }
    // The code itself becomes the level: choosing 6000 makes niveau 6000, and bouwniveau then sets
    // menukeuze back to -2.
    if (isgroepniveau(menukeuze)) {
        niveau = menukeuze;
        bouwniveau();
        herbouwd = true;
        return false;
    }
    // A final choice: menukeuze keeps its code, and the level it was made on is recorded beside
    // it.
    menuniveau = niveau;
    return true;
}

} // namespace pm
