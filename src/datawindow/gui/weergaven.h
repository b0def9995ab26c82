#pragma once
// The views and analyses of the data window, one row per menu handler. Every handler runs one
// pattern on its row: choose the variables (with the row's chooser, type mask, least count of
// valid values and extra filter), hide the lesson pane where the row says so, hand the choice
// over to the row's window, show the pane again and refresh the caption where the row says so.
//
// The last step, "create the window, hand over, call its operations, show it", is the row's
// start entry. It receives a hand-over record and returns the window's modal result; it builds
// the window from the record and calls the window's operations in the order its row names (see
// the comment at each row in weergaven.cpp).
#include <QColor>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/indeling.h"
#include "core/summaries.h"

namespace pm {

class tvariabele;
class Tppnform;
struct tcommando;

enum class tkiezersoort : std::uint8_t {
    geen,        // the window fills its own lists (handed over in bronlijst)
    E,           // Teenvarform
    V,           // Tveelvarform
    EV,          // E while the data set is split, V otherwise
    T,           // Ttweevarform in the row's modus
    M,           // TmultivarForm, made for this use
    Vvoorvenster // Tveelvarform prepared here, shown by the window itself
};

enum class tlijstfilter : std::uint8_t {
    geen,
    lorenz,    // no variable with a negative minimum
    steelblad, // Integer, and Number with 0 decimals; >= 5 valid, minimum >= 0, range 3..200
};

enum class tcaptionregel : std::uint8_t { nee, ja, nietgesplitst };

struct toverdracht;

struct tweergave {
    const char* handler; // the command table's handler name
    tkiezersoort kiezer;
    std::int32_t modus;  // Ttweevarform's mode, 0 for the other choosers
    const char* caption; // the chooser's caption
    std::int32_t helpcontext;
    std::int32_t masker;   // type mask of the list
    std::int32_t minimum;  // least valid values among the selected cases; 0: no count filter
    std::int32_t minstens; // least listed (T) or chosen (V, M) variables
    tlijstfilter filter;
    bool paneel;           // the lesson pane is hidden around the window
    bool paneelvoorkiezer; // and already before the chooser
    tcaptionregel vernieuwcaption;
    const char* klasse; // the window class, "" for none
    const char* naam;   // the view as the user knows it
    // Every row has one.
    int (*start)(toverdracht&);
    // M: the labels of the single slot and of the selection, and whether the single slot may
    // stay empty.
    const char* label6 = "";
    const char* label7 = "";
    bool zondervariabele = false;
    // The item with tag 0 of a handler that serves two (the frequency polygon).
    const char* caption0 = "";
    std::int32_t helpcontext0 = 0;
    // With no suitable variable the empty chooser is shown (its OK stays disabled) instead of
    // the warning.
    bool legekiezer = false;
};

// What a row hands to its window. The record owns the class-definition copies until the window
// takes them.
struct toverdracht {
    const tweergave* rij = nullptr;
    Tppnform* venster = nullptr; // the data window that runs the row
    int tag = 0;                 // the menu item's tag, where a handler serves several items
    // The chosen variables in order: E one; V and M the selection; T the first and the second.
    std::vector<tvariabele*> variabelen;
    // M: the single slot (dependent or order variable), none for "Record number".
    tvariabele* enkelvariabele = nullptr;
    // New copies of the chosen variables' class definitions, each with its variable as owner
    // (the contingency table: row, then column).
    std::vector<std::unique_ptr<tindeling>> indelingen;
    bool gesplitst = false;
    QString venstercaption;             // the window's caption where the row sets one
    std::int32_t helpcontext = 0;       // the chooser's, where the window takes it
    bool staaf = false;                 // histogram: bar chart (tag 1) or frequency polygon
    QString knopcaption;                // descriptive statistics: its Button1
    bool eenvariabele = false;          // only one variable was suitable (show all hides Variabele1)
    std::int32_t soort = 0;             // bulk kind; the data plot's chart kind (-1 bar, 0 line, 1 pie)
    tnaamlijst bronlijst;               // the window's own lists: combo lists, bulk source list
    bool bulkcheckbox5zichtbaar = true; // TBulkForm
    bool radiogroup1zichtbaar = true;   // Ttweebulkform
    bool panel2zichtbaar = false;       // Ttweebulkform
    std::int32_t uitvoernaar = 0;
    // Scatter plot options by profile switches 111 and 113.
    QString betrouwbaarheid;
    bool panel5zichtbaar = false;
    bool checkbox4zichtbaar = false;
    bool checkbox4uit = false;
    bool checkbox5zichtbaar = false;
    bool checkbox5aan = false;
    // A caller that shows a data set of its own (the simulation's results) sets these.
    QStringList verbergen;                  // the view's buttons and menus hidden after its prepareform, by name
    std::optional<std::uint8_t> groepmodus; // histogram; none: by the data set's split
    bool eigencaption = true;               // histogram: false keeps the handed-over caption at every redraw
    QColor achtergrond;                     // histogram: the chart's ground; invalid: the view's own
};

const std::vector<tweergave>& weergaven();
const tweergave* zoekweergave(const QString& handler);

// Tests install an entry of their own here; an empty function removes it again.
using tweergavestart = std::function<int(toverdracht&)>;
void zetweergavestart(const QString& handler, tweergavestart start);

// The row's last step: an installed entry first, else the row's own.
int startweergave(const tweergave& rij, toverdracht& o);

// Runs the row's pattern for the command; the data window's handlers call it.
void voerweergaveuit(Tppnform& venster, const tweergave& rij, const tcommando& c);
// Binds every row and the chooser commands (sort, select variables) to the window.
void installeerweergaven(Tppnform& venster);

} // namespace pm
