#pragma once
// What the tile menu shows and decides, without a window: the levels and their tiles from the
// profile switches, the column packing, the hit tests and the close query. The window of
// gui/menustat.h draws this state and feeds it the user's clicks.
//
// Slots are numbered 1 to 10 (index 0 is unused): 1-5 the left column from the top, 6-10 the
// right column. A tile's rectangle is inclusive on all four sides, as the hit tests use it.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace pm {

class tinstelobject;

struct trechthoek {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool bevat(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    bool operator==(const trechthoek&) const = default;
};

// One entry of a group tile's pop-up list: its caption and menu code.
using tlijstkeuze = std::pair<QString, std::int32_t>;

struct tmenukeuze {
    QString tekst;
    std::array<QString, 6> plaatje;
    std::array<QString, 6> plaatjerechts;
    bool actief = false;
    bool zichtbaar = false;
    trechthoek vlak;
    std::int32_t code = 0;
    std::int32_t tekstx = 0, teksty = 0;
    std::unique_ptr<std::vector<tlijstkeuze>> keuzelijst; // only on the main menu's group tiles
};

// Bottom buttons by number.
enum tmenuknop : int { knopInfo = 1, knopHelp = 2, knopProfielen = 3, knopHoofdmenu = 4, knopStop = 5 };
inline constexpr int knopcode(int knop)
{
    return 100 + knop;
}

// What the menu asks of the rest of the program. The launcher fills it; an empty callback means
// "no data set" for the questions and "nothing to do" for the actions.
struct tmenudiensten {
    std::function<bool()> huidigesetupgewijzigd; // the current data set exists and has changed
    std::function<bool()> tweedesetupgewijzigd;  // the same for the data-plot data set
    std::function<void()> toonover;              // the about box, modal
    std::function<void(int)> toonhulp;           // help for a help context
    std::function<void()> instellingenmetwachtwoord;
};
// The program's one instance; the launcher fills it at start.
tmenudiensten& menudiensten();

class tmenumodel {
public:
    tmenumodel();

    std::int32_t niveau = 0;
    std::array<tmenukeuze, 11> tegels;
    std::uint8_t knoppen = 0; // bit k set when button k is shown
    QString titel;
    QString productregel = QStringLiteral("Quorvel +");
    std::int32_t actieftegel = -1;
    std::int32_t stap = 0;
    bool weinigtegels = false;

    bool knopzichtbaar(int k) const { return (knoppen >> k) & 1u; }
    int knopaantal() const;
    int zichtbaaraantal() const;

    // Fills the level `niveau` from the current profile and packs the columns. Sets menukeuze
    // to -2. Ending a running hover is the window's part.
    void bouwniveau();

    // Item under a point: a tile slot 1-10, 100 + a button, or -1. `alleenzichtbaar` limits the
    // tiles to shown ones (mouse-up); mouse-down also hits a hidden tile's rectangle.
    int treffer(int x, int y, bool alleenzichtbaar, const std::array<trechthoek, 6>& knopvlakken) const;
    // The hover target: a shown tile among slots 1-9, overridden by a shown button.
    int hovertreffer(int x, int y, const std::array<trechthoek, 6>& knopvlakken) const;

    // The close query for the current menukeuze. True: the window may close (menukeuze and
    // menuniveau are set for the launcher). False: it stays open; when `herbouwd` the level
    // changed and the window must lay out and repaint.
    bool sluitvraag(bool& herbouwd);
};

// Packs the shown tiles of a level into their columns and balances them; true when fewer than
// four tiles are shown (one centred column in slots 1-3).
bool pakkolommen(std::array<tmenukeuze, 11>& tegels);

// Level codes that open another level in the same window instead of closing it.
bool isgroepniveau(std::int32_t code);

} // namespace pm
