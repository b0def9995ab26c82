/*
 * Compares the command table with the menus, toolbars and popups it has to describe. Expected
 * entries go through vergelijk, which looks each one up by name with zoekcommando and compares its
 * place, caption and switch. Whole menus go through captions, which walks commandotabel and
 * collects the captions under one parent in table order, so a missing, extra or moved item shows.
 * The last tests check the table against itself: who owns a handler, unique names and valid
 * parents.
 */
#include <QString>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "datawindow/commandotabel.h"

using namespace pm;

namespace {

// One expected row; the fields are compared with those of the same name in tcommando. A schakelaar
// of -1 stands for a command without a switch.
struct Verwacht {
    const char* naam;
    const char* caption;
    int schakelaar;
};

// The analysis menu as the window's description gives it: item, caption, switch (-1 none).
const Verwacht analysemenu[] = {
    {"Nieuwbestand1", "New file", -1}, {"Openenbestand1", "Open file", -1},
    {"ImportExcelbestand1", "Import Excel file", -1}, {"Opslaanbestand1", "Save", -1},
    {"OpslaanbestandAls1", "Save &As...", -1}, {"Bestandsinfo1", "Info about file", -1},
    {"Sluiten1", "Close", -1}, {"Uitvoer1", "Output", -1}, {"Printersetup2", "Set-up printer", -1},
    {"Hoofdmenu2", "Main menu", -1}, {"Variabelen1", "Variables", -1}, {"Sorteren1", "Sort", -1},
    {"Splitsen2", "Divide", -1}, {"Splitsingopheffen1", "Undo division", -1},
    {"Selecteren2", "Selection filter", -1}, {"Steekproeftrekken1", "Draw one sample", -1},
    {"Selecterenopheffen1", "Undo selection", -1}, {"Omrekenen1", "Calculate", -1}, {"Hercoderen1", "Recode", -1},
    {"oevoegenrecords1", "Add records", -1}, {"Verwijderenrecords1", "Delete records", -1},
    {"Verwijderennietgeselecteerderecords1", "Delete non selected records", -1},
    {"Formulier1", "Card-tray", 186}, {"Autofit1", "Autofit", -1}, {"Labels1", "Labels", -1},
    {"Vasteeerstekolom1", "Keep text first column on the screen", 187},
    {"Variabelenselecteren1", "Select variables", 188}, {"Dotplot1", "Dotplot", -1},
    {"Staafdiagram1", "Bar chart", 101}, {"Cirkeldiagram1", "Pie chart", 173},
    {"Lijndiagram1", "Frequency polygon", 172}, {"Boxplot1", "Boxplot", 105}, {"Puntenwolk1", "Scatter plot", 110},
    {"Tijdreeks1", "Time series", 171}, {"Lorentzkromme1", "Lorenz curve", 109}, {"Dataplot1", "Data plot", 229},
    {"Showall1", "Show all", -1}, {"Frequentietabel1", "Frequency-table", 159},
    {"Kruistabel1", "Contingency table", 161}, {"Steelblad1", "Stem and leaf plot", 160},
    {"Centrummaten1", "Descriptive statistics", 162}, {"Uitvoer3", "More statistics", 163},
    {"Correlatiematrix1", "Correlation matrix", 164}, {"Multipeleregressie1", "Multiple regression", 165},
    {"StatProcesControle1", "Statistical Process Control", 185},
    {"Discriminantanalyse1", "Discriminant analysis", 166}, {"ttoetsrangsom1", "Paired comparison (t-test+)", 167},
    {"Onafhanklijkesteekproeventtoets1", "Independent samples (t-test+)", 168},
    {"Kendall1", "Kendall's tau and Spearman's rho", 169}, {"Variantieanalyse1", "ANOVA (one factor)", 170},
    {"Variantieanalyse2", "ANOVA (two factors)", -1}, {"Naam2", "Name", -1}, {"Bulkuitvoer1", "Bulk output", 189},
    {"Koppelen1", "Merge", 228}, {"Importeren1", "Import", 230}, {"Exporteren1", "Export", 231},
    {"aggregatie1", "Aggregation", 226}, {"Formulelijst1", "List of formulas", 227},
    {"Datumvariabele1", "Text variable", 225}, {"Multipunt1", "Multiple-response", 95}, {"Help2", "Help", -1},
    {"Info1", "Info", -1},
};

// The captions are compared as stored: %s is still unfilled and the blank after it in some of them
// belongs to the text.
const Verwacht kolompopup[] = {
    {"Sorteren2", "Sort %s", -1}, {"Splitsen1", "Divide", -1}, {"Splitsingopheffen2", "Undo division", -1},
    {"Selecteren1", "Selection filter", -1}, {"Selectieopheffen1", "Undo selection", -1},
    {"Verwijdernietgeselecteerderecords1", "Delete non selected records", -1},
    {"Datatransformatie1", "Calculate %s", -1}, {"Hercoderen2", "Recode", -1},
    {"Relatievefrequentie1", "Relative frequency %s", -1}, {"Cumulatievefrequentie2", "Cumulative frequency %s", -1},
    {"Cumfrequentie1", "Relative cumulative frequency %s", -1}, {"Wijzigen1", "Edit %s ", -1},
    {"Verwijderkenmerk1", "Delete %s", -1}, {"Voorkenmerk1", "Insert variable before %s ", -1},
    {"Toevoegenkenmerk1", "Insert variable after %s ", -1},
};

// Checks one way only: each expected row must be in the table, but an extra row in the table
// passes unnoticed here. The order is not looked at either; the comparisons through captions cover
// both for the menus they list.
void vergelijk(const Verwacht* begin, const Verwacht* end, tplek plek)
{
    for (const Verwacht* v = begin; v != end; ++v) {
        const tcommando* c = zoekcommando(v->naam);
        // Guards the reads below. In a helper this leaves vergelijk and not the calling test, so
        // the remaining rows are skipped while the test goes on.
        ASSERT_NE(c, nullptr) << v->naam;
        EXPECT_EQ(c->plek, plek) << v->naam;
        EXPECT_EQ(std::string(c->caption), v->caption) << v->naam;
        EXPECT_EQ(c->schakelaar, v->schakelaar) << v->naam;
    }
}

// Returns the captions of the direct children of ouder within one place, in table order. An empty
// ouder selects the top level. A misspelt parent gives an empty list and no error, so the
// comparison with the expected list has to catch it.
std::vector<std::string> captions(tplek plek, const char* ouder)
{
    std::vector<std::string> r;
    for (const tcommando& c : commandotabel())
        if (c.plek == plek && std::string(c.ouder) == ouder) r.push_back(c.caption);
    return r;
}

using L = std::vector<std::string>;

TEST(CommandTable, AnalysisMenuItemsCaptionsAndSwitches)
{
    vergelijk(std::begin(analysemenu), std::end(analysemenu), tplek::MainMenu3);
    // The parentheses around L{...} are needed: the macro would otherwise split its arguments at
    // the commas between the braces.
    EXPECT_EQ(captions(tplek::MainMenu3, ""),
              (L{"File", "Data", "View", "Graph", "Table", "Descriptive statistics", "More statistics", "Options", "Help"}));
    // Submenus are found by the name of the parent item and not by its caption, since captions
    // such as "Descriptive statistics" occur more than once.
    EXPECT_EQ(captions(tplek::MainMenu3, "Sorteren1"), (L{"Increasing", "Decreasing"}));
    EXPECT_EQ(captions(tplek::MainMenu3, "Selecteren2"), (L{"Filter", "Filter with formula"}));
    EXPECT_EQ(captions(tplek::MainMenu3, "StatProcesControle1"), (L{"X-bar or R chart", "p- or c-chart"}));
    EXPECT_EQ(captions(tplek::MainMenu3, "Bulkuitvoer1"), (L{"Descriptive statistics", "Frequency-table", "Contingency table"}));
    EXPECT_EQ(captions(tplek::MainMenu3, "Exporteren1"), (L{"ASCII", "ASCII-SPSS"}));
    EXPECT_TRUE(zoekcommando("Labels1")->aangevinkt);
}

TEST(CommandTable, DataPlotMenu)
{
    EXPECT_EQ(captions(tplek::MainMenu1, ""), (L{"File", "Data", "Diagram", "Options", "Help"}));
    EXPECT_EQ(captions(tplek::MainMenu1, "Bestand2"),
              (L{"New file", "Open file", "Save", "Save &As...", "Info about file", "Close", "Set-up printer", "Main menu"}));
    EXPECT_EQ(captions(tplek::MainMenu1, "Data2"), (L{"Variables", "Sort", "Delete records"}));
    EXPECT_EQ(captions(tplek::MainMenu1, "Diagram1"), (L{"Bar chart", "Pie chart", "Line diagram"}));
    EXPECT_EQ(captions(tplek::MainMenu1, "Opties2"),
              (L{"Descriptive statistics", "Relative frequency", "Cumulative Frequency", "Relative cumulative frequency",
                 "Normal approximation", "Name", "Autofit", "Import", "Export"}));
    // This item has a child and, further down, also a switch of its own: being a parent rules out
    // a handler, not a switch.
    EXPECT_EQ(captions(tplek::MainMenu1, "exporterenplot"), (L{"ASCII"}));
    EXPECT_EQ(captions(tplek::MainMenu1, "Help4"), (L{"Help", "Info"}));
    EXPECT_EQ(zoekcommando("Cumulatievefrequentie3")->schakelaar, 87);
    // The same switches, 230 and 231, as Importeren1 and Exporteren1 in the analysis menu. Names
    // must be unique in the table, so the items of the two menus differ in name while sharing a
    // switch.
    EXPECT_EQ(zoekcommando("importerenplot")->schakelaar, 230);
    EXPECT_EQ(zoekcommando("exporterenplot")->schakelaar, 231);
}

TEST(CommandTable, ToolbarsWithTheirHints)
{
    EXPECT_EQ(captions(tplek::Panel1, ""), (L{"New file", "Open file", "Save file", "Output", "Help", "Autofit", "Labels",
                                              "Excel", "Towards Data plot", "Assignment", "Close"}));
    // This bar has the buttons of Panel1 plus three charts and the descriptive statistics, and its
    // way to the other window reads "Towards Data analysis" instead of "Towards Data plot".
    EXPECT_EQ(captions(tplek::Panel10, ""),
              (L{"New file", "Open file", "Save file", "Output", "Help", "Autofit", "Labels", "Bar chart", "Pie chart",
                 "Line diagram", "Descriptive statistics", "Excel", "Towards Data analysis", "Assignment", "Close"}));
    // Each bar has its own Labels button under its own name, so the shared hint is checked on
    // both.
    EXPECT_EQ(std::string(zoekcommando("SpeedButton2")->hint), "Labels or integers");
    EXPECT_EQ(std::string(zoekcommando("SpeedButton1")->hint), "Labels or integers");
    // Names other commands reach these buttons by.
    EXPECT_EQ(std::string(zoekcommando("BitBtn6")->caption), "New file");
    EXPECT_EQ(std::string(zoekcommando("BitBtn7")->caption), "Open file");
    // Two buttons and the menu item Uitvoer1 lead to one handler; changing its name in a single
    // row would separate them.
    EXPECT_EQ(std::string(zoekcommando("BitBtn4")->handler), "Afdrukken2Click");
    EXPECT_EQ(std::string(zoekcommando("BitBtn12")->handler), "Afdrukken2Click");
    EXPECT_EQ(std::string(zoekcommando("Uitvoer1")->handler), "Afdrukken2Click");
    EXPECT_EQ(std::string(zoekcommando("BitBtn14")->handler), "BitBtn14Click");
    // The numbers in the names say nothing about the bar: 14 is on Panel1 and 13 on Panel10.
    EXPECT_EQ(zoekcommando("SpeedButton14")->plek, tplek::Panel1);
    EXPECT_EQ(zoekcommando("SpeedButton13")->plek, tplek::Panel10);
}

TEST(CommandTable, PopupMenus)
{
    vergelijk(std::begin(kolompopup), std::end(kolompopup), tplek::PopupMenu1);
    EXPECT_EQ(captions(tplek::PopupMenu1, "Sorteren2"), (L{"Increasing", "Decreasing"}));
    // The blanks at the end are part of the captions and must be kept when the table is edited.
    EXPECT_EQ(captions(tplek::PopupMenu2, ""), (L{"Deselect record  ", "Insert record before record  ",
                                                  "Insert record after record  ", "Delete record "}));
    // The caption tests do not look at regel and zicht, so these lines pin them. The four zicht
    // checks each expect a different value, which keeps number-only, plot-only and general items
    // apart.
    EXPECT_EQ(zoekcommando("Sorteren2")->regel, tregel::geenmultipunt);
    EXPECT_EQ(zoekcommando("Datatransformatie1")->zicht, tzicht::getal);
    EXPECT_EQ(zoekcommando("Cumfrequentie1")->zicht, tzicht::plotgetal);
    EXPECT_EQ(zoekcommando("Hercoderen2")->zicht, tzicht::nietplot);
    EXPECT_EQ(zoekcommando("Wijzigen1")->zicht, tzicht::altijd);
}

// The handler BitBtn6Click does not belong to the button BitBtn6. That button is "New file" and
// runs Nieuwbestand1Click, while SpeedButton8 runs BitBtn6Click. Pairing buttons and handlers by
// the likeness of their names would make New start a search.
TEST(CommandTable, SearchHandlerIsBoundToTheSearchButtonNotToNew)
{
    const tcommando* zoek = zoekcommando("SpeedButton8");
    ASSERT_NE(zoek, nullptr);
    EXPECT_EQ(std::string(zoek->handler), "BitBtn6Click");
    EXPECT_EQ(std::string(zoek->hint), "Search");
    EXPECT_EQ(std::string(zoekcommando("BitBtn6")->handler), "Nieuwbestand1Click");
    // Walks the whole table, so a second command bound to the search handler fails as well.
    for (const tcommando& c : commandotabel()) {
        if (std::string(c.handler) == "BitBtn6Click") {
            EXPECT_EQ(std::string(c.naam), "SpeedButton8");
        }
    }
}

TEST(CommandTable, NamesAreUniqueAndEveryParentExists)
{
    std::set<std::string> namen;
    for (const tcommando& c : commandotabel()) {
        // insert reports false in second when the name was already there. Names are the key of
        // zoekcommando, so two rows with one name could not be told apart.
        EXPECT_TRUE(namen.insert(c.naam).second) << c.naam;
        // An empty ouder marks a top-level item, which has no parent to look up.
        if (*c.ouder) {
            const tcommando* o = zoekcommando(c.ouder);
            ASSERT_NE(o, nullptr) << c.naam;
            // captions filters on place and parent together, so a child whose parent stands in
            // another place would be listed under a menu that does not hold it.
            EXPECT_EQ(o->plek, c.plek) << c.naam;
            EXPECT_EQ(std::string(o->handler), "") << "a parent only opens its submenu: " << c.ouder;
        }
        EXPECT_TRUE(*c.ontwerp) << c.naam;
    }
}

} // namespace
