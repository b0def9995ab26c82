/*
 * Describes the menu items, toolbar buttons and popup items of the data window as one flat,
 * constant list. A row ties a name to its place, its captions in Dutch and English, the conditions
 * attached to it and the name of the handler it runs. Menus are trees written flat: a row names
 * its parent, or has an empty text there when it stands at the top level. Callers either walk the
 * whole list in order or look up a single row by name, and both ways lead to the same objects,
 * which do not change while the program runs.
 */
#include "datawindow/commandotabel.h"

#include <cstring>

#include "core/instellingen.h"

namespace pm {

namespace {

using P = tplek;
using R = tregel;
using Z = tzicht;
// The entry for a row that hangs on no settings switch. A switch on a parent is not repeated on
// its children: StatProcesControle1 has one, while Xchart1 and npKaart1 below it carry G. A child
// may also have its own beside the parent's, as Correlatiematrix1 has under Uitvoer3.
constexpr int G = geenschakelaar;

// Keep a parent above its children and in the same place; rows without a handler are the ones that
// serve as parents. A handler name does not identify a command: Oplopend1 and Aflopend1 both run
// Oplopend1Click, and six rows share staafdiagramplotClick. A command that appears in several
// places has a row for each, with its own copy of the rule, so a change to one has to be repeated:
// New and Open carry bestandenopenen in both main menus and on both toolbars. The last two flags
// may be left out, and then take their defaults.
const std::vector<tcommando> tabel = {
    // Analysis mode, File.
    {"Bestand1", P::MainMenu3, "", "&Bestand", "File", G, R::altijd, Z::altijd, "", ""},
    {"Nieuwbestand1", P::MainMenu3, "Bestand1", "Nieuw bestand", "New file", G, R::bestandenopenen, Z::altijd, "Nieuwbestand1Click", ""},
    {"Openenbestand1", P::MainMenu3, "Bestand1", "Openen bestand", "Open file", G, R::bestandenopenen, Z::altijd, "Openenbestand1Click", ""},
    {"ImportExcelbestand1", P::MainMenu3, "Bestand1", "Import Excel-bestand", "Import Excel file", G, R::altijd, Z::altijd, "ImportExcelbestand1Click", ""},
    {"Opslaanbestand1", P::MainMenu3, "Bestand1", "Opslaan", "Save", G, R::altijd, Z::altijd, "Opslaanbestand1Click", ""},
    {"OpslaanbestandAls1", P::MainMenu3, "Bestand1", "Opslaan &als...", "Save &As...", G, R::altijd, Z::altijd, "OpslaanbestandAls1Click", ""},
    {"Bestandsinfo1", P::MainMenu3, "Bestand1", "Info over bestand", "Info about file", G, R::altijd, Z::altijd, "Bestandsinfo1Click", ""},
    {"Sluiten1", P::MainMenu3, "Bestand1", "Sluiten", "Close", G, R::altijd, Z::altijd, "Sluiten1Click", ""},
    {"Uitvoer1", P::MainMenu3, "Bestand1", "Uitvoer", "Output", G, R::altijd, Z::altijd, "Afdrukken2Click", "", true},
    {"Printersetup2", P::MainMenu3, "Bestand1", "Printer instellen", "Set-up printer", G, R::altijd, Z::altijd, "Printersetup1Click", ""},
    {"Hoofdmenu2", P::MainMenu3, "Bestand1", "Hoofdmenu", "Main menu", G, R::altijd, Z::altijd, "Hoofdmenu2Click", "", true},
    // Data.
    {"Data1", P::MainMenu3, "", "&Data", "Data", G, R::altijd, Z::altijd, "", ""},
    {"Variabelen1", P::MainMenu3, "Data1", "Variabelen", "Variables", G, R::altijd, Z::altijd, "Variabelen1Click", ""},
    {"Sorteren1", P::MainMenu3, "Data1", "Sorteren", "Sort", G, R::altijd, Z::altijd, "", ""},
    {"Oplopend1", P::MainMenu3, "Sorteren1", "Oplopend", "Increasing", G, R::altijd, Z::altijd, "Oplopend1Click", ""},
    {"Aflopend1", P::MainMenu3, "Sorteren1", "Aflopend", "Decreasing", G, R::altijd, Z::altijd, "Oplopend1Click", ""},
    {"Splitsen2", P::MainMenu3, "Data1", "Splitsen", "Divide", G, R::altijd, Z::altijd, "Splitsen2Click", ""},
    {"Splitsingopheffen1", P::MainMenu3, "Data1", "Splitsing opheffen", "Undo division", G, R::gesplitst, Z::altijd, "Splitsingopheffen1Click", ""},
    {"Selecteren2", P::MainMenu3, "Data1", "Selecteren", "Selection filter", G, R::altijd, Z::altijd, "", ""},
    {"Filter1", P::MainMenu3, "Selecteren2", "Filter", "Filter", G, R::altijd, Z::altijd, "Filter1Click", ""},
    {"Filterformule1", P::MainMenu3, "Selecteren2", "Filter met formule", "Filter with formula", G, R::altijd, Z::altijd, "Filterformule1Click", ""},
    {"Steekproeftrekken1", P::MainMenu3, "Data1", "Steekproef trekken", "Draw one sample", G, R::altijd, Z::altijd, "Steekproef1Click", ""},
    {"Steekproeventrekken1", P::MainMenu3, "Data1", "Steekproeven trekken", "Draw many samples", G, R::altijd, Z::altijd, "Steekproeventrekken1Click", ""},
    {"Veelsteekproeven1", P::MainMenu3, "Data1", "Dansende steekproeven", "Dancing samples", G, R::altijd, Z::altijd, "Veelsteekproeven1Click", ""},
    {"Dancingscatterplots1", P::MainMenu3, "Data1", "Dansende puntenwolken", "Dancing scatterplots", G, R::altijd, Z::altijd, "Dancingscatterplots1Click", ""},
    {"Selecterenopheffen1", P::MainMenu3, "Data1", "Selectie opheffen", "Undo selection", G, R::nietgeselecteerd, Z::altijd, "Selecterenopheffen1Click", ""},
    {"Omrekenen1", P::MainMenu3, "Data1", "Omrekenen", "Calculate", G, R::altijd, Z::altijd, "Omrekenen1Click", ""},
    {"Hercoderen1", P::MainMenu3, "Data1", "Hercoderen", "Recode", G, R::altijd, Z::altijd, "Hercoderen1Click", ""},
    {"oevoegenrecords1", P::MainMenu3, "Data1", "Toevoegen records", "Add records", G, R::altijd, Z::altijd, "oevoegenrecords1Click", ""},
    {"Verwijderenrecords1", P::MainMenu3, "Data1", "Verwijderen records", "Delete records", G, R::altijd, Z::altijd, "Verwijderenrecords1Click", ""},
    {"Verwijderennietgeselecteerderecords1", P::MainMenu3, "Data1", "Verwijderen niet geselecteerde records", "Delete non selected records", G, R::nietgeselecteerd, Z::altijd, "Verwijderennietgeselecteerderecords1Click", ""},
    // View.
    {"Beeld1", P::MainMenu3, "", "&Beeld", "View", G, R::altijd, Z::altijd, "", ""},
    {"Formulier1", P::MainMenu3, "Beeld1", "Kaartenbak", "Card-tray", sw::selbol_formulier, R::toonvars, Z::altijd, "Formulier1Click", ""},
    {"Autofit1", P::MainMenu3, "Beeld1", "Autofit", "Autofit", G, R::altijd, Z::altijd, "Autofit1Click", ""},
    {"Labels1", P::MainMenu3, "Beeld1", "Labels", "Labels", G, R::altijd, Z::altijd, "Labels1Click", "", false, true},
    {"Vasteeerstekolom1", P::MainMenu3, "Beeld1", "Tekst eerste kolom op scherm houden", "Keep text first column on the screen", sw::selbol_vastekolom, R::altijd, Z::altijd, "Vasteeerstekolom1Click", ""},
    {"Variabelenselecteren1", P::MainMenu3, "Beeld1", "Variabelen selecteren", "Select variables", sw::selbol_verbergen_vars, R::altijd, Z::altijd, "Variabelenselecteren1Click", ""},
    // Graph.
    {"Grafiek1", P::MainMenu3, "", "&Grafiek", "Graph", G, R::altijd, Z::altijd, "", ""},
    {"Dotplot1", P::MainMenu3, "Grafiek1", "Dotplot", "Dotplot", G, R::altijd, Z::altijd, "Dotplot1Click", ""},
    {"Staafdiagram1", P::MainMenu3, "Grafiek1", "Staafdiagram", "Bar chart", sw::selbol_histogram, R::altijd, Z::altijd, "Staafdiagram1Click", ""},
    {"Cirkeldiagram1", P::MainMenu3, "Grafiek1", "Cirkeldiagram", "Pie chart", sw::selbol_cirkel, R::altijd, Z::altijd, "Cirkeldiagram1Click", ""},
    {"Lijndiagram1", P::MainMenu3, "Grafiek1", "Frequentiepolygoon", "Frequency polygon", sw::selbol_lijndiagram, R::altijd, Z::altijd, "Staafdiagram1Click", ""},
    {"Boxplot1", P::MainMenu3, "Grafiek1", "Boxplot", "Boxplot", sw::selbol_boxplot, R::altijd, Z::altijd, "Boxplot1Click", ""},
    {"Puntenwolk1", P::MainMenu3, "Grafiek1", "Puntenwolk", "Scatter plot", sw::selbol_puntenwolk, R::altijd, Z::altijd, "puntenwolk1Click", ""},
    {"Tijdreeks1", P::MainMenu3, "Grafiek1", "Tijdreeks", "Time series", sw::selbol_tijd, R::altijd, Z::altijd, "Tijdreeks1Click", ""},
    {"Lorentzkromme1", P::MainMenu3, "Grafiek1", "Lorentzkromme", "Lorenz curve", sw::selbol_lorentz, R::altijd, Z::altijd, "Lorentzkromme1Click", ""},
    {"Dataplot1", P::MainMenu3, "Grafiek1", "Dataplot", "Data plot", sw::selbol_dataplot, R::altijd, Z::altijd, "Dataplot1Click", ""},
    {"Showall1", P::MainMenu3, "Grafiek1", "Alles tonen", "Show all", G, R::altijd, Z::altijd, "Showall1Click", ""},
    // Table.
    {"Tabel1", P::MainMenu3, "", "&Tabel", "Table", G, R::altijd, Z::altijd, "", ""},
    {"Frequentietabel1", P::MainMenu3, "Tabel1", "Frequentietabel", "Frequency-table", sw::selbol_frequentietabel, R::altijd, Z::altijd, "Frequentietabel1Click", ""},
    {"Kruistabel1", P::MainMenu3, "Tabel1", "Kruistabel", "Contingency table", sw::selbol_kruistabel, R::altijd, Z::altijd, "Kruistabel1Click", ""},
    {"Steelblad1", P::MainMenu3, "Tabel1", "Steel-blad diagram", "Stem and leaf plot", sw::selbol_steelblad, R::altijd, Z::altijd, "Steelblad1Click", ""},
    // Descriptive statistics.
    {"Beschrijvend1", P::MainMenu3, "", "Beschrijvende statistiek", "Descriptive statistics", G, R::altijd, Z::altijd, "", ""},
    {"Centrummaten1", P::MainMenu3, "Beschrijvend1", "Centrummaten", "Descriptive statistics", sw::selbol_centrummaten, R::altijd, Z::altijd, "Centrummaten1Click", ""},
    // More statistics.
    {"Uitvoer3", P::MainMenu3, "", "Meer statistiek", "More statistics", sw::selbol_meerstatistiek, R::altijd, Z::altijd, "", ""},
    {"Correlatiematrix1", P::MainMenu3, "Uitvoer3", "Correlatiematrix", "Correlation matrix", sw::selbol_correlatiematrix, R::altijd, Z::altijd, "Correlatiematrix1Click", ""},
    {"Multipeleregressie1", P::MainMenu3, "Uitvoer3", "Multipele regressie", "Multiple regression", sw::selbol_multipele_regressie, R::altijd, Z::altijd, "Multipeleregressie1Click", ""},
    {"StatProcesControle1", P::MainMenu3, "Uitvoer3", "Statistische procescontrole", "Statistical Process Control", sw::selbol_spc, R::altijd, Z::altijd, "", ""},
    {"Xchart1", P::MainMenu3, "StatProcesControle1", "X-kaart of R-kaart", "X-bar or R chart", G, R::altijd, Z::altijd, "Xchart1Click", ""},
    {"npKaart1", P::MainMenu3, "StatProcesControle1", "p- of c-kaart", "p- or c-chart", G, R::altijd, Z::altijd, "npKaart1Click", ""},
    {"Discriminantanalyse1", P::MainMenu3, "Uitvoer3", "Discriminantanalyse", "Discriminant analysis", sw::selbol_discriminant_analyse, R::altijd, Z::altijd, "Discriminantanalyse1Click", ""},
    {"ttoetsrangsom1", P::MainMenu3, "Uitvoer3", "Paarsgewijze vergelijking (t-toets+)", "Paired comparison (t-test+)", sw::selbol_paarsgewijs, R::altijd, Z::altijd, "TtoetsRangsom1Click", ""},
    {"Onafhanklijkesteekproeventtoets1", P::MainMenu3, "Uitvoer3", "Onafhankelijke steekproeven (t-toets+)", "Independent samples (t-test+)", sw::selbol_onafhanklijk, R::altijd, Z::altijd, "Onafhanklijkesteekproeventtoets1Click", ""},
    {"Kendall1", P::MainMenu3, "Uitvoer3", "Kendall's tau en Spearman's rho", "Kendall's tau and Spearman's rho", sw::selbol_kendall, R::altijd, Z::altijd, "kendall1Click", ""},
    {"Variantieanalyse1", P::MainMenu3, "Uitvoer3", "Variantieanalyse (een factor)", "ANOVA (one factor)", sw::selbol_variantie_analyse, R::altijd, Z::altijd, "Variantieanalyse1Click", ""},
    {"Variantieanalyse2", P::MainMenu3, "Uitvoer3", "Variantieanalyse (twee factoren)", "ANOVA (two factors)", G, R::altijd, Z::altijd, "Variantieanalyse2Click", ""},
    // Options.
    {"Opties1", P::MainMenu3, "", "&Opties", "Options", G, R::altijd, Z::altijd, "", ""},
    {"Naam2", P::MainMenu3, "Opties1", "Naam", "Name", G, R::altijd, Z::altijd, "Naam2Click", ""},
    {"Bulkuitvoer1", P::MainMenu3, "Opties1", "Bulkuitvoer", "Bulk output", sw::selbol_bulk, R::altijd, Z::altijd, "", ""},
    {"Centrummaten2", P::MainMenu3, "Bulkuitvoer1", "Centrummaten", "Descriptive statistics", G, R::altijd, Z::altijd, "Centrummaten2Click", ""},
    {"Frequentietabel2", P::MainMenu3, "Bulkuitvoer1", "Frequentietabel", "Frequency-table", G, R::altijd, Z::altijd, "Centrummaten2Click", ""},
    {"Kruistabel2", P::MainMenu3, "Bulkuitvoer1", "Kruistabel", "Contingency table", G, R::altijd, Z::altijd, "Kruistabel2Click", ""},
    {"Koppelen1", P::MainMenu3, "Opties1", "Koppelen", "Merge", sw::koppelen, R::altijd, Z::altijd, "Koppelen1Click", ""},
    {"Importeren1", P::MainMenu3, "Opties1", "Importeren", "Import", sw::selbol_importeren, R::altijd, Z::altijd, "Importeren1Click", ""},
    {"Exporteren1", P::MainMenu3, "Opties1", "Exporteren", "Export", sw::selbol_exporteren, R::altijd, Z::altijd, "", ""},
    {"ASCII1", P::MainMenu3, "Exporteren1", "ASCII", "ASCII", G, R::altijd, Z::altijd, "ASCII1Click", ""},
    {"ASCIISPSS1", P::MainMenu3, "Exporteren1", "ASCII-SPSS", "ASCII-SPSS", G, R::altijd, Z::altijd, "ASCIISPSS1Click", ""},
    {"aggregatie1", P::MainMenu3, "Opties1", "Aggregatie", "Aggregation", sw::aggregatie, R::altijd, Z::altijd, "aggregatie1Click", ""},
    {"Formulelijst1", P::MainMenu3, "Opties1", "Formulelijst", "List of formulas", sw::formulelijst, R::altijd, Z::altijd, "Formulelijst1Click", ""},
    {"Datumvariabele1", P::MainMenu3, "Opties1", "Tekstvariabele", "Text variable", sw::datumvariabele, R::altijd, Z::altijd, "Datumvariabele1Click", ""},
    {"Multipunt1", P::MainMenu3, "Opties1", "Multipunt", "Multiple-response", sw::selbol_multipunt, R::altijd, Z::altijd, "Multipunt1Click", ""},
    // Help.
    {"Help3", P::MainMenu3, "", "&Help", "Help", G, R::altijd, Z::altijd, "", ""},
    {"Help2", P::MainMenu3, "Help3", "Help", "Help", G, R::altijd, Z::altijd, "Help2Click", ""},
    {"Info1", P::MainMenu3, "Help3", "Info", "Info", G, R::altijd, Z::altijd, "Info1Click", ""},

    // Data-plot mode.
    {"Bestand2", P::MainMenu1, "", "&Bestand", "File", G, R::altijd, Z::altijd, "", ""},
    {"Nieuwbestand2", P::MainMenu1, "Bestand2", "Nieuw bestand", "New file", G, R::bestandenopenen, Z::altijd, "Nieuwbestand1Click", ""},
    {"Openenbestand2", P::MainMenu1, "Bestand2", "Openen bestand", "Open file", G, R::bestandenopenen, Z::altijd, "Openenbestand1Click", ""},
    {"Opslaanbestand2", P::MainMenu1, "Bestand2", "Opslaan", "Save", G, R::altijd, Z::altijd, "Opslaanbestand1Click", ""},
    {"OpslaanbestandAls2", P::MainMenu1, "Bestand2", "Opslaan &als...", "Save &As...", G, R::altijd, Z::altijd, "OpslaanbestandAls1Click", ""},
    {"Bestandsinfo2", P::MainMenu1, "Bestand2", "Info over bestand", "Info about file", G, R::altijd, Z::altijd, "Bestandsinfo1Click", ""},
    {"Sluiten2", P::MainMenu1, "Bestand2", "Sluiten", "Close", G, R::altijd, Z::altijd, "Sluiten1Click", ""},
    {"Printersetup1", P::MainMenu1, "Bestand2", "Printer instellen", "Set-up printer", G, R::altijd, Z::altijd, "Printersetup1Click", "", true},
    {"Hoofdmenu1", P::MainMenu1, "Bestand2", "Hoofdmenu", "Main menu", G, R::altijd, Z::altijd, "Hoofdmenu2Click", "", true},
    {"Data2", P::MainMenu1, "", "&Data", "Data", G, R::altijd, Z::altijd, "", ""},
    {"Variabelen2", P::MainMenu1, "Data2", "Variabelen", "Variables", G, R::altijd, Z::altijd, "Variabelen1Click", ""},
    {"Sorteren3", P::MainMenu1, "Data2", "Sorteren", "Sort", G, R::altijd, Z::altijd, "", ""},
    {"Oplopend3", P::MainMenu1, "Sorteren3", "Oplopend", "Increasing", G, R::altijd, Z::altijd, "Oplopend1Click", ""},
    {"Aflopend3", P::MainMenu1, "Sorteren3", "Aflopend", "Decreasing", G, R::altijd, Z::altijd, "Oplopend1Click", ""},
    {"Verwijderenrecords2", P::MainMenu1, "Data2", "Verwijderen records", "Delete records", G, R::altijd, Z::altijd, "Verwijderenrecords1Click", ""},
    {"Diagram1", P::MainMenu1, "", "&Diagram", "Diagram", G, R::altijd, Z::altijd, "", ""},
    {"staafdiagramplot", P::MainMenu1, "Diagram1", "Staafdiagram", "Bar chart", G, R::altijd, Z::altijd, "staafdiagramplotClick", ""},
    {"cirkeldiagramplot", P::MainMenu1, "Diagram1", "Cirkeldiagram", "Pie chart", G, R::altijd, Z::altijd, "staafdiagramplotClick", ""},
    {"lijndiagramplot", P::MainMenu1, "Diagram1", "Lijndiagram", "Line diagram", G, R::altijd, Z::altijd, "staafdiagramplotClick", ""},
    {"Opties2", P::MainMenu1, "", "&Opties", "Options", G, R::altijd, Z::altijd, "", ""},
    {"Centrummaten3", P::MainMenu1, "Opties2", "Centrummaten", "Descriptive statistics", G, R::altijd, Z::altijd, "Centrummaten3Click", ""},
    {"Kolompercentage1", P::MainMenu1, "Opties2", "Relatieve frequentie", "Relative frequency", G, R::altijd, Z::altijd, "Kolompercentage1Click", ""},
    {"Cumulatievefrequentie1", P::MainMenu1, "Opties2", "Cumulatieve frequentie", "Cumulative Frequency", G, R::altijd, Z::altijd, "Cumulatievefrequentie1Click", ""},
    {"Cumulatievefrequentie3", P::MainMenu1, "Opties2", "Relatieve cumulatieve frequentie", "Relative cumulative frequency", sw::selbol_perc_cum_dataplot, R::altijd, Z::altijd, "Cumulatievefrequentie3Click", ""},
    {"Normalebenadering1", P::MainMenu1, "Opties2", "Normale benadering", "Normal approximation", G, R::altijd, Z::altijd, "Normalebenadering1Click", ""},
    {"Naam1", P::MainMenu1, "Opties2", "Naam", "Name", G, R::altijd, Z::altijd, "Naam2Click", "", true},
    {"Autofit2", P::MainMenu1, "Opties2", "Autofit", "Autofit", G, R::altijd, Z::altijd, "Autofit1Click", ""},
    {"importerenplot", P::MainMenu1, "Opties2", "Importeren", "Import", sw::selbol_importeren, R::altijd, Z::altijd, "Importeren1Click", ""},
    {"exporterenplot", P::MainMenu1, "Opties2", "Exporteren", "Export", sw::selbol_exporteren, R::altijd, Z::altijd, "", ""},
    {"ASCII2", P::MainMenu1, "exporterenplot", "ASCII", "ASCII", G, R::altijd, Z::altijd, "ASCII1Click", ""},
    {"Help4", P::MainMenu1, "", "&Help", "Help", G, R::altijd, Z::altijd, "", ""},
    {"Help1", P::MainMenu1, "Help4", "Help", "Help", G, R::altijd, Z::altijd, "Help2Click", ""},
    {"Info2", P::MainMenu1, "Help4", "Info", "Info", G, R::altijd, Z::altijd, "Info1Click", ""},

    // Analysis toolbar. BitBtn6 and BitBtn7 are New and Open: the survey hides them with those items.
    {"BitBtn6", P::Panel1, "", "Nieuw", "New file", G, R::bestandenopenen, Z::altijd, "Nieuwbestand1Click", "New file"},
    {"BitBtn7", P::Panel1, "", "Openen", "Open file", G, R::bestandenopenen, Z::altijd, "Openenbestand1Click", "Open file"},
    {"BitBtn8", P::Panel1, "", "Opslaan", "Save file", G, R::altijd, Z::altijd, "Opslaanbestand1Click", "Save file"},
    {"BitBtn4", P::Panel1, "", "Uitvoer", "Output", G, R::altijd, Z::altijd, "Afdrukken2Click", "Output"},
    {"HelpBtn", P::Panel1, "", "Help", "Help", G, R::altijd, Z::altijd, "HelpBtnClick", "Help"},
    {"BitBtn2", P::Panel1, "", "Autofit", "Autofit", G, R::altijd, Z::altijd, "Autofit1Click", "Autofit"},
    {"SpeedButton2", P::Panel1, "", "Labels", "Labels", G, R::altijd, Z::altijd, "SpeedButton2Click", "Labels or integers"},
    {"BitBtn3", P::Panel1, "", "Excel", "Excel", G, R::altijd, Z::altijd, "ExcelClick", "Excel"},
    {"SpeedButton14", P::Panel1, "", "Naar Dataplot", "Towards Data plot", G, R::altijd, Z::altijd, "SpeedButton14Click", "Towards Data plot"},
    {"editorbutton", P::Panel1, "", "Opdracht", "Assignment", G, R::altijd, Z::altijd, "editorbuttonclick", "Assignment"},
    {"BitBtn5", P::Panel1, "", "Sluiten", "Close", G, R::altijd, Z::altijd, "Hoofdmenu2Click", "Close"},

    // Data-plot toolbar (ToolBar1 on Panel10).
    {"BitBtn10", P::Panel10, "", "Nieuw", "New file", G, R::bestandenopenen, Z::altijd, "Nieuwbestand1Click", "New file"},
    {"BitBtn11", P::Panel10, "", "Openen", "Open file", G, R::bestandenopenen, Z::altijd, "Openenbestand1Click", "Open file"},
    {"BitBtn13", P::Panel10, "", "Opslaan", "Save file", G, R::altijd, Z::altijd, "Opslaanbestand1Click", "Save file"},
    {"BitBtn12", P::Panel10, "", "Uitvoer", "Output", G, R::altijd, Z::altijd, "Afdrukken2Click", "Output"},
    {"BitBtn14", P::Panel10, "", "Help", "Help", G, R::altijd, Z::altijd, "BitBtn14Click", "Help"},
    {"BitBtn16", P::Panel10, "", "Autofit", "Autofit", G, R::altijd, Z::altijd, "Autofit1Click", "Autofit"},
    {"SpeedButton1", P::Panel10, "", "Labels", "Labels", G, R::altijd, Z::altijd, "SpeedButton2Click", "Labels or integers"},
    {"SpeedButton3", P::Panel10, "", "Staafdiagram", "Bar chart", G, R::altijd, Z::altijd, "staafdiagramplotClick", "Bar chart"},
    {"SpeedButton4", P::Panel10, "", "Cirkeldiagram", "Pie chart", G, R::altijd, Z::altijd, "staafdiagramplotClick", "Pie chart"},
    {"SpeedButton5", P::Panel10, "", "Lijndiagram", "Line diagram", G, R::altijd, Z::altijd, "staafdiagramplotClick", "Line diagram"},
    {"SpeedButton6", P::Panel10, "", "Centrummaten", "Descriptive statistics", G, R::altijd, Z::altijd, "Centrummaten3Click", "Descriptive statistics"},
    {"BitBtn17", P::Panel10, "", "Excel", "Excel", G, R::altijd, Z::altijd, "ExcelClick", "Excel"},
    {"SpeedButton13", P::Panel10, "", "Naar Data-analyse", "Towards Data analysis", G, R::altijd, Z::altijd, "SpeedButton14Click", "Towards Data analysis"},
    {"SpeedButton16", P::Panel10, "", "Opdracht", "Assignment", G, R::altijd, Z::altijd, "editorbuttonclick", "Assignment"},
    {"BitBtn18", P::Panel10, "", "Sluiten", "Close", G, R::altijd, Z::altijd, "Hoofdmenu2Click", "Close"},

    // Column popup; %s is the variable's name.
    {"Sorteren2", P::PopupMenu1, "", "Sorteer %s", "Sort %s", G, R::geenmultipunt, Z::altijd, "", ""},
    {"Oplopend2", P::PopupMenu1, "Sorteren2", "Oplopend", "Increasing", G, R::altijd, Z::altijd, "Oplopend2Click", ""},
    {"Aflopend2", P::PopupMenu1, "Sorteren2", "Aflopend", "Decreasing", G, R::altijd, Z::altijd, "Oplopend2Click", ""},
    {"Splitsen1", P::PopupMenu1, "", "Splitsen", "Divide", G, R::altijd, Z::nietplot, "Splitsen2Click", ""},
    {"Splitsingopheffen2", P::PopupMenu1, "", "Splitsing opheffen", "Undo division", G, R::gesplitst, Z::nietplot, "Splitsingopheffen1Click", ""},
    {"Selecteren1", P::PopupMenu1, "", "Selecteren", "Selection filter", G, R::altijd, Z::nietplot, "", ""},
    {"Filter2", P::PopupMenu1, "Selecteren1", "Filter", "Filter", G, R::altijd, Z::altijd, "Filter1Click", ""},
    {"Filterformule2", P::PopupMenu1, "Selecteren1", "Filter met formule", "Filter with formula", G, R::altijd, Z::altijd, "Filterformule1Click", ""},
    {"Selectieopheffen1", P::PopupMenu1, "", "Selectie opheffen", "Undo selection", G, R::nietgeselecteerd, Z::nietplot, "Selecterenopheffen1Click", ""},
    {"Verwijdernietgeselecteerderecords1", P::PopupMenu1, "", "Verwijder niet geselecteerde records", "Delete non selected records", G, R::nietgeselecteerd, Z::nietplot, "Verwijderennietgeselecteerderecords1Click", ""},
    {"Datatransformatie1", P::PopupMenu1, "", "Omrekenen %s", "Calculate %s", G, R::altijd, Z::getal, "Datatransformatie1Click", ""},
    {"Hercoderen2", P::PopupMenu1, "", "Hercoderen", "Recode", G, R::altijd, Z::nietplot, "Hercoderen1Click", ""},
    {"Relatievefrequentie1", P::PopupMenu1, "", "% frequentie %s", "Relative frequency %s", G, R::altijd, Z::plotgetal, "Relatievefrequentie1Click", ""},
    {"Cumulatievefrequentie2", P::PopupMenu1, "", "Cumulatieve frequentie %s", "Cumulative frequency %s", G, R::altijd, Z::plotgetal, "Cumulatievefrequentie2Click", ""},
    {"Cumfrequentie1", P::PopupMenu1, "", "Cum. % frequentie %s", "Relative cumulative frequency %s", G, R::altijd, Z::plotgetal, "Cumfrequentie1Click", ""},
    {"Wijzigen1", P::PopupMenu1, "", "Wijzigen %s ", "Edit %s ", G, R::geenenquetedata, Z::altijd, "Wijzigen1Click", "", true},
    {"Verwijderkenmerk1", P::PopupMenu1, "", "Verwijder %s", "Delete %s", G, R::geenenquetedata, Z::altijd, "Verwijderkenmerk1Click", ""},
    {"Voorkenmerk1", P::PopupMenu1, "", "Variabele invoegen voor %s ", "Insert variable before %s ", G, R::altijd, Z::altijd, "Voorkenmerk1Click", ""},
    {"Toevoegenkenmerk1", P::PopupMenu1, "", "Variabele invoegen na %s ", "Insert variable after %s ", G, R::altijd, Z::altijd, "Toevoegenkenmerk1Click", ""},

    // Record popup; the row number follows the caption.
    {"Selecterenrecord1", P::PopupMenu2, "", "Deselecteer record  ", "Deselect record  ", G, R::altijd, Z::nietplot, "Selecterenrecord1Click", ""},
    {"Invoegenvoor1", P::PopupMenu2, "", "Record invoegen voor record  ", "Insert record before record  ", G, R::altijd, Z::altijd, "Invoegenvoor1Click", ""},
    {"Invoegenna1", P::PopupMenu2, "", "Record invoegen na record  ", "Insert record after record  ", G, R::altijd, Z::altijd, "Invoegenna1Click", ""},
    {"Verwijderrecord1", P::PopupMenu2, "", "Verwijder record ", "Delete record ", G, R::altijd, Z::altijd, "Verwijderrecord1Click", ""},

    // The card tray's search button runs the handler named BitBtn6Click; BitBtn6 itself is New.
    {"SpeedButton8", P::Panel4, "", "Zoeken", "Search", G, R::altijd, Z::altijd, "BitBtn6Click", "Search"},
};

} // namespace

// Hands out the list itself, not a copy, in the order in which it is written. The list is filled
// during start-up, before main, so an initialiser of a global object elsewhere must not rely on it
// being filled yet. Captions come out raw: %s and & are still in them. Put the variable's name in
// by plain text replacement, since "% frequentie %s" also holds a bare percent sign, which a
// printf-style call would read as a conversion of its own.
const std::vector<tcommando>& commandotabel() { return tabel; }

// Looks a row up by its own name, not by its caption or its handler. The comparison is exact and
// minds capitals, so irregular names such as oevoegenrecords1, ttoetsrangsom1 and aggregatie1 have
// to be passed just as the table spells them. The name must not be null, because strcmp reads it
// without a check. Rows and handlers can look alike and still differ: the row BitBtn6 is New,
// while the handler BitBtn6Click belongs to SpeedButton8.
const tcommando* zoekcommando(const char* naam)
{
    // Walks the rows from the top and stops at the first match, so a later row with a name already
    // in use could not be reached this way. The loop variable has to stay a reference: the address
    // returned is that of the row in the table, which remains valid after the call, whereas a copy
    // would be gone when the function returns.
    for (const tcommando& c : tabel)
        if (std::strcmp(c.naam, naam) == 0)
            return &c;
    // An unknown name is an ordinary outcome, so the caller has to test the pointer before using
    // it. Passing a handler's name ends here too: "Steekproef1Click" finds nothing, as the row
    // that runs it is called Steekproeftrekken1.
    return nullptr;
}

} // namespace pm
