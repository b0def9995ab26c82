#pragma once
// Every command of the data window in one table: the items of both main menus, both toolbars,
// both popup menus and the card tray's buttons. The window builds its menus and buttons from it,
// shows each by its profile switch, enables each by its rule and binds each to the handler the
// entry names; later work replaces a stand-in by giving the window a handler of that name.
//
// A handler is bound by the name in the entry, never by the item's name: the card tray's search
// button SpeedButton8 runs BitBtn6Click, while BitBtn6 is the New button.
#include <cstdint>
#include <vector>

namespace pm {

enum class tplek : std::uint8_t {
    MainMenu3,  // analysis mode
    MainMenu1,  // data-plot mode
    Panel1,     // analysis toolbar
    Panel10,    // data-plot toolbar
    PopupMenu1, // column header
    PopupMenu2, // record number
    Panel4,     // card tray's record toolbar
};

enum class tregel : std::uint8_t {
    altijd,
    bestandenopenen,  // New and Open
    nietgeselecteerd, // some cases are not selected
    gesplitst,        // a division is active
    toonvars,         // at least one variable shown
    geenmultipunt,    // the popup's variable is not Multiple-response
    geenenquetedata,  // not while the data are a survey's responses
};

// Visibility of popup items beyond their switch.
enum class tzicht : std::uint8_t {
    altijd,
    nietplot,  // not in data-plot mode
    getal,     // Integer and Number variables
    plotgetal, // data-plot mode, Integer and Number variables
};

inline constexpr int geenschakelaar = -1;

struct tcommando {
    const char* naam;
    tplek plek;
    const char* ouder;   // the menu or submenu it stands in; "" at the top of its place
    const char* ontwerp; // design caption
    const char* caption; // English caption of FormCreate; %s the popup's variable
    int schakelaar;      // profile switch that shows it, geenschakelaar: always shown
    tregel regel;
    tzicht zicht;
    const char* handler;     // "" for a menu that only opens a submenu
    const char* hint;        // toolbar hint; "" for menu items
    bool lijn = false;       // a separator line before the item
    bool aangevinkt = false; // a check item, checked at start
};

// In menu order within each place.
const std::vector<tcommando>& commandotabel();
const tcommando* zoekcommando(const char* naam);

} // namespace pm
