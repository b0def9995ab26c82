/*
 * Builds tile-menu levels from a prepared set of globals and checks what the model then shows,
 * what a point hits and when the window may close. Every test first calls menustart, because
 * bouwniveau reads the current profile, the profile list and startcodekopie; a test that changes
 * one of these afterwards has to build again. sluitvraag takes the choice from menukeuze and
 * either lets the window close, with the level left in menuniveau for a module, or moves the model
 * to another level. With two columns, slots 1 to 5 run down the left side and 6 to 10 down the
 * right.
 */
#include <gtest/gtest.h>
#include <map>
#include <vector>

#include "core/instellingen.h"
#include "core/taal.h"
#include "core/vars.h"
#include "menuprofiel.h"
#include "shell/menumodel.h"
#include "testsupport.h"

using namespace pm;
using pm::test::menustart;
using pm::test::profiel;

namespace {

// Slot -> code of every shown tile.
std::map<int, int> getoond(const tmenumodel& m)
{
    // Hidden slots get no key at all, so comparing this map with the expected one catches a tile
    // too many as well as a missing one. Slots count from 1; index 0 is outside the numbering.
    std::map<int, int> r;
    for (int i = 1; i <= 10; ++i)
        if (m.tegels[std::size_t(i)].zichtbaar)
            r[i] = m.tegels[std::size_t(i)].code;
    return r;
}

// The globals must have been set by menustart. niveau goes in before bouwniveau, which picks
// tiles, title and buttons by it.
tmenumodel gebouwd(int niveau)
{
    tmenumodel m;
    m.niveau = niveau;
    m.bouwniveau();
    return m;
}

// Button k is bit k, so {1, 2, 5} gives 2 + 4 + 32 = 38. A number given twice changes nothing; one
// above 7 would fall outside the byte.
std::uint8_t knoppen(std::initializer_list<int> k)
{
    std::uint8_t s = 0;
    for (int i : k)
        s |= std::uint8_t(1u << i);
    return s;
}

} // namespace

TEST(TileMenuLevels, ProfileLevelPacksAndBalancesOneToTenProfiles)
{
    struct Case {
        int profielen;
        bool weinig;
        std::map<int, int> plaatsen; // slot -> profile number (1-based)
    };
    // The expected slots can be worked out by hand. Profiles start in the slot of their own
    // number, then the lowest left tile goes below the last right one until the columns differ by
    // at most one. With 5 profiles, 5 goes to slot 6 and 4 to slot 7. With 4, two tiles remain on
    // either side and both columns drop one row, to slots 2, 3, 7 and 8. Up to three stay in one
    // column, and of 12 the last two get no slot.
    const std::vector<Case> cases = {
        {1, true, {{1, 1}}},
        {2, true, {{1, 1}, {2, 2}}},
        {3, true, {{1, 1}, {2, 2}, {3, 3}}},
        {4, false, {{2, 1}, {3, 2}, {7, 4}, {8, 3}}},
        {5, false, {{1, 1}, {2, 2}, {3, 3}, {6, 5}, {7, 4}}},
        {6, false, {{1, 1}, {2, 2}, {3, 3}, {6, 6}, {7, 5}, {8, 4}}},
        {7, false, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {6, 6}, {7, 7}, {8, 5}}},
        {8, false, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {6, 6}, {7, 7}, {8, 8}, {9, 5}}},
        {9, false, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}}},
        {10, false, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}}},
        {12, false, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profielen);
        menustart(c.profielen);
        const tmenumodel m = gebouwd(-1);
        std::map<int, int> verwacht;
        // A profile tile's code is 1000 plus the zero-based place in the list, so P3 has code
        // 1002.
        for (const auto& [slot, p] : c.plaatsen)
            verwacht[slot] = 1000 + p - 1;
        EXPECT_EQ(getoond(m), verwacht);
        EXPECT_EQ(m.weinigtegels, c.weinig);
        for (const auto& [slot, p] : c.plaatsen)
            EXPECT_EQ(m.tegels[std::size_t(slot)].tekst, QStringLiteral("P%1").arg(p));
        EXPECT_EQ(m.knoppen, knoppen({knopInfo, knopHelp, knopStop}));
        EXPECT_TRUE(m.titel.isEmpty());
    }
}

TEST(TileMenuLevels, SwitchesDecideTilesAndColumnsArePacked)
{
    struct Case {
        const char* naam;
        int niveau;
        // profiel(true, {...}) turns the listed switches off, while profiel(false, {...}) turns
        // just those on.
        std::shared_ptr<tinstelobject> p;
        std::map<int, int> plaatsen;
        bool weinig;
    };
    // In the second case the tiles 13000, 10000, 11000 and 3000 stand in slots 6 to 9. The lowest,
    // 3000, goes to the left column first and 11000 follows below it; then both pairs drop one
    // row. In the third case slots 2, 4 and 7 fall empty and the tiles below them move up within
    // their own column, three on either side, so nothing has to cross over.
    const std::vector<Case> cases = {
        {"main menu, all on: nothing moves", 0, profiel(true),
         {{1, 1000}, {2, 6000}, {3, 5000}, {4, 4000}, {5, 17000}, {6, 13000}, {7, 10000}, {8, 11000}, {9, 3000}},
         false},
        {"main menu, right column only: balanced and moved down", 0,
         profiel(false, {sw::selbol_economie, sw::selbol_bomen, sw::selbol_data_maken, sw::selbol_hypothese}),
         {{2, 3000}, {3, 11000}, {7, 13000}, {8, 10000}}, false},
        {"main menu, holes close up", 0,
         profiel(true, {sw::selbol_kansrek, sw::selbol_simulaties2, sw::selbol_bomen}),
         {{1, 1000}, {2, 5000}, {3, 17000}, {6, 13000}, {7, 11000}, {8, 3000}}, false},
        {"main menu, two tiles: one column", 0, profiel(false, {sw::selbol_bomen, sw::selbol_statistiek}),
         {{1, 1000}, {2, 10000}}, true},
        {"survey level: one column of three", 15000, profiel(true), {{1, 8002}, {2, 8006}, {3, 8007}}, true},
        {"testing hypotheses without the Poisson test: the fifth left tile moves right", 3000,
         profiel(true, {sw::selbol_poisson_toets}),
         {{1, 3008}, {2, 3001}, {3, 3002}, {4, 3003}, {6, 2011}, {7, 2012}, {8, 3005}, {9, 3007}}, false},
        {"samples without ANOVA: the left column gets a right-hand tile", 17000, profiel(true, {sw::selbol_sim_anova}),
         {{1, 2004}, {2, 2010}, {3, 5010}, {4, 5053}, {6, 5016}, {7, 5051}, {8, 5052}}, false},
        {"probability keeps the guessing tile hidden", 6000, profiel(true),
         {{1, 2002}, {2, 6002}, {3, 6003}, {4, 6004}, {6, 6011}, {7, 6007}, {8, 6015}}, false},
        {"applied simulations: smoking has a switch of its own", 4000,
         profiel(false, {sw::selbol_roken, sw::selbol_banken}), {{1, 5003}, {2, 5013}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        menustart(1, c.p);
        const tmenumodel m = gebouwd(c.niveau);
        EXPECT_EQ(getoond(m), c.plaatsen);
        EXPECT_EQ(m.weinigtegels, c.weinig);
    }
}

TEST(TileMenuLevels, EveryLevelBuildsWithEverySwitchOnAndOff)
{
    // The two extremes of the switches are tried on every level listed, to show that packing copes
    // with full columns as well as with none.
    for (bool aan : {true, false})
        for (int niveau : {-2, -1, 0, 3000, 4000, 5000, 6000, 10000, 11000, 13000, 15000, 17000}) {
            SCOPED_TRACE(niveau);
            menustart(2, profiel(aan));
            const tmenumodel m = gebouwd(niveau);
            // The profile level is left out because its tiles come from the list of profiles, not
            // from switches: two profiles still give two tiles.
            if (!aan && niveau != -1) {
                EXPECT_TRUE(getoond(m).empty());
            }
            // menustart put -2 here. Building a level must leave the pending choice alone.
            EXPECT_EQ(menukeuze, -2);
        }
}

TEST(TileMenuLevels, TitlesButtonsAndUnknownLevels)
{
    menustart(1, profiel(true, {sw::profiel}));
    tmenumodel m = gebouwd(0);
    EXPECT_EQ(m.titel, "Main menu");
    EXPECT_EQ(m.knoppen, knoppen({knopInfo, knopHelp, knopStop}));
    // The model holds a worked-out set of buttons, so the Profiles button appears after the next
    // bouwniveau.
    instelling->zetschakelaar(sw::profiel, true);
    m.bouwniveau();
    EXPECT_EQ(m.knoppen, knoppen({knopInfo, knopHelp, knopProfielen, knopStop}));

    // The Profiles switch is on by now, yet this level and the group level below show Main menu
    // without Profiles.
    EXPECT_EQ(gebouwd(-2).knoppen, knoppen({knopInfo, knopHelp, knopHoofdmenu}));
    tmenumodel groep = gebouwd(13000);
    EXPECT_EQ(groep.titel, "Economy");
    EXPECT_EQ(groep.knoppen, knoppen({knopInfo, knopHelp, knopHoofdmenu}));
    // With a start code set, a group level offers Stop in place of Main menu. The code need not
    // equal the level: here it is 15000 against 13000.
    startcodekopie = 15000;
    EXPECT_EQ(gebouwd(13000).knoppen, knoppen({knopInfo, knopHelp, knopStop}));

    // A code without a level keeps title and buttons and shows no tiles.
    for (int code : {2000, 7000, 8000, 9000}) {
        // startcodekopie is still 15000, so buttons worked out afresh would include Stop. Finding
        // the old Main menu bit shows that an unknown code leaves them untouched.
        groep.niveau = code;
        groep.bouwniveau();
        EXPECT_TRUE(getoond(groep).empty()) << code;
        EXPECT_EQ(groep.titel, "Economy");
        EXPECT_EQ(groep.knoppen, knoppen({knopInfo, knopHelp, knopHoofdmenu}));
    }
    // A new model has nothing to keep, so an unknown code leaves it with its initial empty title
    // and no buttons.
    EXPECT_TRUE(gebouwd(9000).titel.isEmpty());
    EXPECT_EQ(gebouwd(9000).knoppen, 0);
}

TEST(TileMenuLevels, GroupTilesCarryTheirSwitchedPopupLists)
{
    menustart(1, profiel(true));
    tmenumodel m = gebouwd(0);
    // This reference points into the model's own list and must not be used after the rebuild
    // further down; from there on the list is fetched from the tile again.
    const auto& lijst = *m.tegels[2].keuzelijst;
    // Captions and codes have to match in this order. The codes are those of the tiles on level
    // 6000.
    const std::vector<tlijstkeuze> kans = {{"Distributions", 2002}, {"Galton board", 6002}, {"Grid", 6003},
                                          {"Markov processes", 6004}, {"Combinatorics", 6011},
                                          {"Frequency-grid", 6007}, {"Bayes", 6015}};
    EXPECT_EQ(lijst, kans);
    // Tile 1 has code 1000, which starts a module directly, so there is nothing to list.
    EXPECT_EQ(m.tegels[1].keuzelijst, nullptr);
    // The double space here and the trailing space in the next caption belong to the expected
    // text.
    EXPECT_EQ(m.tegels[8].keuzelijst->at(4).first, "Design  a survey");
    EXPECT_EQ(m.tegels[8].keuzelijst->at(6).first, "Retrieve webdata and analyze survey ");
    EXPECT_EQ(m.tegels[5].tekst, "Samples...");

    instelling->zetschakelaar(sw::selbol_galton, false);
    instelling->zetschakelaar(sw::selbol_bayes, false);
    instelling->zetschakelaar(sw::selbol_roken, false);
    m.bouwniveau();
    // Two of the seven entries, 6002 and 6015, are switched off, which leaves five with the first
    // one unchanged.
    EXPECT_EQ(m.tegels[2].keuzelijst->size(), 5u);
    EXPECT_EQ(m.tegels[2].keuzelijst->front().first, "Distributions");
    EXPECT_EQ(m.tegels[4].keuzelijst->size(), 8u);
    for (const auto& [tekst, code] : *m.tegels[4].keuzelijst)
        EXPECT_NE(code, 5003);

    // Group levels have no lists; a rebuild frees them.
    m.niveau = 6000;
    m.bouwniveau();
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(m.tegels[std::size_t(i)].keuzelijst, nullptr);
}

TEST(TileMenuLevels, PicturesTravelWithTheirTiles)
{
    menustart(1, profiel(true, {sw::selbol_statistiek, sw::selbol_kansrek}));
    const tmenumodel m = gebouwd(0);
    // "Simulations ..." moved from slot 3 to slot 1 and keeps frames 0 to 5.
    EXPECT_EQ(m.tegels[1].code, 5000);
    EXPECT_EQ(m.tegels[1].plaatje.front(), "simulatie0");
    EXPECT_EQ(m.tegels[1].plaatje.back(), "simulatie5");

    menustart(1, profiel(true));
    const tmenumodel s = gebouwd(15000);
    // Names in this set count from 1, so index 5 holds the frame ending in 6; the simulatie set
    // above counts from 0.
    EXPECT_EQ(s.tegels[1].plaatjerechts[5], "POLLDESR6");
    EXPECT_EQ(s.tegels[2].plaatje[0], "POLLTAKEL1");
    EXPECT_TRUE(s.tegels[3].plaatje[0].isEmpty());
}

TEST(TileMenuHitTests, InclusiveRectanglesHiddenTilesAndButtons)
{
    menustart(1, profiel(true, {sw::profiel}));
    tmenumodel m = gebouwd(0);
    // The rectangles are filled in by hand so that the hit test does not depend on the layout.
    m.tegels[1].vlak = {10, 10, 20, 20};
    m.tegels[10].vlak = {30, 30, 40, 40}; // hidden
    std::array<trechthoek, 6> knop{};
    knop[knopStop] = {50, 50, 60, 60};
    knop[knopProfielen] = {70, 70, 80, 80}; // not shown
    // Right and bottom edges belong to the rectangle: x = 20 hits and x = 21 misses.
    EXPECT_EQ(m.treffer(20, 20, true, knop), 1);
    EXPECT_EQ(m.treffer(21, 20, true, knop), -1);
    // The third argument restricts the search to shown tiles; with false the hidden tile 10 is
    // found as well.
    EXPECT_EQ(m.treffer(35, 35, false, knop), 10);
    EXPECT_EQ(m.treffer(35, 35, true, knop), -1);
    // A button is reported as 100 plus its number, which keeps it apart from slots 1 to 10.
    EXPECT_EQ(m.treffer(50, 60, true, knop), 105);
    EXPECT_EQ(m.treffer(75, 75, true, knop), -1);

    menustart(10);
    tmenumodel p = gebouwd(-1);
    p.tegels[10].vlak = {30, 30, 40, 40};
    EXPECT_EQ(p.hovertreffer(35, 35, knop), -1) << "slot 10 never reacts to hovering";
    EXPECT_EQ(p.treffer(35, 35, true, knop), 10);
}

TEST(TileMenuCloseQuery, QuitQuestionsFollowTheChangedDataSetsAndSwitches)
{
    const QString gewijzigd = "Quorvel going to stop. Change in file are lost.\nContinue?";
    const QString stoppen = "Do you really want to quit this program?";
    struct Case {
        const char* naam;
        bool huidig, plot;            // data sets that exist and have changed
        bool wijzigen, plotwijzigen, stop;
        int antwoord;                 // scripted answer, 0 for none
        const char* vraag;            // nullptr: no question
        bool sluit;
    };
    // At most one question appears in these cases. A watched change is asked about before the
    // general stop question, and a change whose switch is off is passed over, so the sixth case
    // falls through to the stop question.
    const Case cases[] = {
        {"nothing changed, no stop question", false, false, true, true, false, 0, nullptr, true},
        {"stop question, yes", false, false, true, true, true, mrYes, "stop", true},
        {"stop question, no", false, false, true, true, true, mrNo, "stop", false},
        {"current set changed comes first", true, false, true, true, true, mrNo, "changed", false},
        {"current set changed, yes", true, false, true, false, false, mrYes, "changed", true},
        {"current set changed but not watched", true, false, false, true, true, mrYes, "stop", true},
        {"data-plot set changed", false, true, false, true, false, mrNo, "changed", false},
        {"data-plot set changed but not watched", false, true, true, false, false, 0, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        menustart(1, profiel(true));
        instelling->zetschakelaar(sw::wijzigen, c.wijzigen);
        instelling->zetschakelaar(sw::plotwijzigen, c.plotwijzigen);
        instelling->zetschakelaar(sw::stoppen, c.stop);
        // menustart clears these callbacks, so they have to be set after it and before sluitvraag
        // asks them.
        menudiensten().huidigesetupgewijzigd = [&] { return c.huidig; };
        menudiensten().tweedesetupgewijzigd = [&] { return c.plot; };
        pm::test::ScriptedDialogs dialogen;
        if (c.antwoord)
            dialogen.answer(c.antwoord);
        tmenumodel m = gebouwd(0);
        menukeuze = -1;
        // Starting from true makes sure that sluitvraag really writes false, also when the user
        // refuses to quit.
        bool herbouwd = true;
        EXPECT_EQ(m.sluitvraag(herbouwd), c.sluit);
        EXPECT_FALSE(herbouwd);
        if (!c.vraag) {
            EXPECT_TRUE(dialogen.shown().empty());
        } else {
            ASSERT_EQ(dialogen.shown().size(), 1u);
            EXPECT_EQ(dialogen.lastText(), QString(c.vraag) == "stop" ? stoppen : gewijzigd);
            EXPECT_EQ(dialogen.shown()[0].knoppen, mbYesNo);
            EXPECT_EQ(dialogen.shown()[0].soort, mtInformation);
        }
        if (c.sluit) {
            EXPECT_EQ(menukeuze, -1);
        }
    }
}

TEST(TileMenuCloseQuery, ChoicesLevelsAndModules)
{
    struct Case {
        const char* naam;
        int niveau, startcode, keuze;
        bool sluit;
        int niveauna;   // level shown afterwards
        int menuniveau; // when it closes
    };
    // The choice decides what follows: -2 on a group level goes back to level 0, 6000 becomes the
    // new level, and 5001 closes with menuniveau 5000 so that the menu can return there. Round
    // thousands are not all levels, since 1000 closes as a module. Stopping with -1 leaves
    // menuniveau at 0.
    const Case cases[] = {
        {"close box on a group level returns to the main menu", 3000, 0, -2, false, 0, 0},
        {"stop on a level started directly asks to quit", 15000, 15000, -1, true, 15000, 0},
        {"group tile opens its level", 0, 0, 6000, false, 6000, 0},
        {"level 8000 opens in the window too", 0, 0, 8000, false, 8000, 0},
        {"module closes and remembers the level", 5000, 0, 5001, true, 5000, 5000},
        {"data analysis is a module", 0, 0, 1000, true, 0, 0},
        {"a key on the profile level", -1, 0, 0, true, -1, -1},
        {"survey designer from the survey level", 15000, 15000, 8002, true, 15000, 15000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.naam);
        // The stop question is switched off, so any dialog that still appears is an error.
        menustart(1, profiel(true, {sw::stoppen}));
        startcodekopie = c.startcode;
        pm::test::ScriptedDialogs dialogen;
        tmenumodel m = gebouwd(c.niveau);
        menukeuze = c.keuze;
        menuniveau = 0;
        bool herbouwd = false;
        EXPECT_EQ(m.sluitvraag(herbouwd), c.sluit);
        EXPECT_EQ(herbouwd, !c.sluit);
        EXPECT_EQ(m.niveau, c.niveauna);
        // When the window stays open the handled choice is put back to -2, the value of a fresh
        // start.
        if (c.sluit)
            EXPECT_EQ(menuniveau, c.menuniveau);
        else
            EXPECT_EQ(menukeuze, -2);
        EXPECT_TRUE(dialogen.shown().empty());
    }
}

TEST(TileMenuCloseQuery, ChoosingAProfileMakesItCurrent)
{
    menustart(3);
    const auto derde = instellijst->items(2);
    tmenumodel m = gebouwd(-1);
    bool herbouwd = false;
    // On the profile level 1002 means list index 2, the third profile; on the main menu the same
    // range begins with the data analysis module.
    menukeuze = 1002;
    EXPECT_FALSE(m.sluitvraag(herbouwd));
    EXPECT_EQ(instelling, derde);
    EXPECT_EQ(m.niveau, 0);
    EXPECT_EQ(m.titel, "Main menu");

    // A code past the list still goes to the main menu, with the profile unchanged.
    m.niveau = -1;
    m.bouwniveau();
    // Index 5 lies beyond a list of three, so there is no profile to switch to.
    menukeuze = 1005;
    EXPECT_FALSE(m.sluitvraag(herbouwd));
    EXPECT_EQ(instelling, derde);
    EXPECT_EQ(m.niveau, 0);
}
