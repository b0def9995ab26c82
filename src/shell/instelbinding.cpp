/*
 * Describes the settings screens as one flat table and holds the small conversions between what a
 * control shows and what the settings object stores. Each row ties a control on a page to a field
 * by number, and the helper functions at the top fill in the parts that differ per kind of
 * control. The table is built once, on first use, and its row order also gives the page order.
 * Values are reached through a second list, instelvelden(), which maps a field number to a pointer
 * to member of tinstelobject. A number that is unknown there, or is of another kind than the
 * accessor expects, ends in a RangeError. The text functions further down cover the fields whose
 * stored form differs from what the user types or sees.
 */
#include "shell/instelbinding.h"

#include "core/errors.h"
#include "core/format.h"
#include "core/numbers.h"

#include <cmath>

namespace pm {

namespace {
using B = tinstelbinding;
using S = tbediening;

// Pages.
constexpr const char* kAlgemeen = "General";
// The five data analysis pages share the part before the slash, and the four simulation pages do
// the same with theirs. The text is handed out whole by instelpaginas, so a caller that wants a
// tree of pages has to split it itself.
constexpr const char* kDaAlgemeen = "Data analysis/General";
constexpr const char* kDaGrafiek = "Data analysis/Graph";
constexpr const char* kDaTabel = "Data analysis/Table";
constexpr const char* kDaStatistiek = "Data analysis/Statistics";
constexpr const char* kDaOpties = "Data analysis/Options";
constexpr const char* kSimMenu = "Simulations/Menu";
constexpr const char* kSimProportie = "Simulations/Sampling for proportion";
constexpr const char* kSimDivers = "Simulations/Divers";
constexpr const char* kSimToeval = "Simulations/Random numbers";
constexpr const char* kKans = "Probability";
constexpr const char* kToetsen = "Testing hypotheses";
constexpr const char* kBomen = "Trees";
constexpr const char* kEconomie = "Economic applications";
constexpr const char* kDataMaken = "Make data";

// Builds a tick box row for the switch with number nr. The control's own name comes last here
// because most tick boxes have none, while their group does.
B V(const char* pag, const char* groep, const char* groepnaam, const char* tekst, int nr, const char* naam = "")
{
    // The order of the values differs from the parameters: naam goes in fourth, before tekst. All
    // of these are plain strings, so swapping two of them still compiles and only shows up as a
    // wrong caption or a wrong control name.
    return B{pag, groep, groepnaam, naam, tekst, S::vinkje, nr};
}

// Builds a choice between two items that is stored in a single switch. The captions travel in one
// string with a bar between them, so "2 D|3 D" is two items, and a lone "|" gives two items
// without text.
B K(const char* pag, const char* groep, const char* groepnaam, const char* items, int nr, int een)
{
    B b{pag, groep, groepnaam, "", items, S::keuze, nr};
    // The choice needs this extra number besides the switch itself; the rows in the table pass 0
    // or 1, such as 1 for "2 D|3 D" and 0 for "n|n-1". When the two captions are swapped, this
    // number has to be looked at again as well.
    b.een = een;
    return b;
}

// Builds a row for a whole number with its lowest and highest value. Neither the group nor the
// control gets a name, so such a row can only be told apart by its field number.
B G(const char* pag, const char* groep, const char* tekst, int nr, std::int32_t min, std::int32_t max)
{
    B b{pag, groep, "", "", tekst, S::getal, nr};
    // The bounds are only recorded here. zetgeheelveld does not consult them, so they have to be
    // applied before a value is stored.
    b.min = min;
    b.max = max;
    return b;
}

// Builds a row for the kinds that need more than a tick box, a choice or a plain number: files, a
// directory, text, a colour, the margin, the secret proportion and the turbo count. The caller
// passes soort itself, and it must agree with the kind of field behind nr, as nodigeveldsoort lays
// down.
B E(const char* pag, const char* groep, const char* naam, const char* tekst, S soort, int nr, const char* knop = "")
{
    B b{pag, groep, "", naam, tekst, soort, nr};
    // Names the button that goes with the edit box. In the table the file and directory rows fill
    // it in; the other rows made here leave it empty.
    b.knop = knop;
    return b;
}

// Builds a row that only shows text: a short label by default, or a longer explanation when
// S::uitleg is passed.
B L(const char* pag, const char* groep, const char* tekst, S soort = S::label)
{
    // No field number is given, so nr keeps the default of the struct. Such a row must not be used
    // to read or write a field; nodigeveldsoort answers -1 for both of its kinds.
    return B{pag, groep, "", "", tekst, soort};
}

// Wraps the result of another helper and marks the row as hidden. The row is taken by value and
// returned, so it can be used inside the table's initializer, and the row keeps its place and its
// field number in the list.
B verborgen(B b)
{
    b.verborgen = true;
    return b;
}

// This is 2^31 - 1, the largest value a std::int32_t can hold. The hidden counters of right and
// wrong answers use it as their maximum, which leaves them no limit beyond that of the type.
constexpr std::int32_t kMaxGeheel = 2147483647;

// Lists the rows page by page and, within a page, in the order of the controls. All rows of one
// page must stay together, because instelpaginas only compares a row with the page before it; a
// row added under another page's block would make its page appear twice.
std::vector<B> maakbindingen()
{
    // A row with an empty text belongs with the row just before it: the number 300 follows the
    // tick box "Size population", and the secret proportion 292 follows its own tick box. Moving
    // one without the other separates a value from its caption. Rows of kind S::los are written
    // out with B directly, since they have a caption but no field number. A new row with a number
    // needs an entry in instelvelden() of the kind that nodigeveldsoort gives for it.
    return {
        // General
        L(kAlgemeen, "",
          "In many teaching situations it is desirable that students have limited access to the program.\n"
          "Another wish is to start the program with a file instead of an empty screen This can be set here.\n"
          "Another possibility is to enter the website, to link to it from the program.",
          S::uitleg),
        V(kAlgemeen, "", "", "Print", sw::selbol_printen, "CheckBox23"),
        V(kAlgemeen, "Main menu", "LMDCheckhoofdmenu", "Data analysis", sw::selbol_statistiek),
        V(kAlgemeen, "Main menu", "LMDCheckhoofdmenu", "Probability", sw::selbol_kansrek),
        V(kAlgemeen, "Main menu", "LMDCheckhoofdmenu", "Testing hypotheses", sw::selbol_hypothese),
        V(kAlgemeen, "Main menu", "LMDCheckhoofdmenu", "Simulations", sw::selbol_simulaties),
        V(kAlgemeen, "Main menu", "LMDCheckhoofdmenu", "Applied Simulations", sw::selbol_simulaties2),
        V(kAlgemeen, "Main menu", "LMDCheckhoofdmenu", "Samples", sw::selbol_steekproevennu),
        // The design lists Probability twice; taking the controls back in order lets the second decide.
        V(kAlgemeen, "Main menu", "LMDCheckhoofdmenu", "Probability", sw::selbol_kansrek),
        V(kAlgemeen, "Main menu", "LMDCheckhoofdmenu", "Economic applications", sw::selbol_economie),
        V(kAlgemeen, "Main menu", "LMDCheckhoofdmenu", "Trees", sw::selbol_bomen),
        V(kAlgemeen, "Main menu", "LMDCheckhoofdmenu", "Make data", sw::selbol_data_maken),
        V(kAlgemeen, "Main menu", "LMDCheckhoofdmenu", "Profile button", sw::profiel),
        V(kAlgemeen, "", "", "Warning when Quorvel stops", sw::stoppen, "LMDCheckBox1"),
        verborgen(K(kAlgemeen, "Show filenames", "RadioGroup1", "Complete path|Only filename", sw::selbol_longnaam, 0)),
        E(kAlgemeen, "Start-up files", "Edit2", "Start-up file for data analysis", S::bestand, 8, "Button2"),
        E(kAlgemeen, "Start-up files", "Edit3", "Start-up file for data plot", S::bestand, 12, "dataplotbutton"),
        E(kAlgemeen, "Start-up files", "Edit6", "Start-up file for Dancing Samples", S::bestand, 16, "dancingbutton"),
        E(kAlgemeen, "Start-up files", "Edit1", "Save files in directory", S::map, 4, "Button1"),
        verborgen(E(kAlgemeen, "Start-up files", "Edit10", "Website", S::tekst, 204)),

        // Data analysis, General
        V(kDaAlgemeen, "Variables", "LMDCheckvariabelen", "Multiple-response", sw::selbol_multipunt),
        V(kDaAlgemeen, "Variables", "LMDCheckvariabelen", "Unequal classes", sw::selbol_vrijeindeling),
        V(kDaAlgemeen, "Options View", "LMDcheckbeeld", "Card-tray", sw::selbol_formulier),
        V(kDaAlgemeen, "Options View", "LMDcheckbeeld", "Keep text first column on the screen", sw::selbol_vastekolom),
        V(kDaAlgemeen, "Options View", "LMDcheckbeeld", "Select variables", sw::selbol_verbergen_vars),
        K(kDaAlgemeen, "Graph data plot", "LMDRadioGroup6", "2 D|3 D", sw::driedee, 1),
        L(kDaAlgemeen, "Calculate quartile", "In case of an odd number of observations use"),
        K(kDaAlgemeen, "Calculate quartile", "", "with median|without median", sw::selbol_kwartned, 0),
        L(kDaAlgemeen, "Standard deviation", "Calculate standard deviation with"),
        K(kDaAlgemeen, "Standard deviation", "", "n|n-1", sw::selboL_sdn, 0),
        G(kDaAlgemeen, "Divers", "Enlarge labels and text axis", 76, 0, 12),
        V(kDaAlgemeen, "Divers", "", "Warning when file data analysis has changed", sw::wijzigen),
        V(kDaAlgemeen, "Divers", "", "Warning when file dataplot has changed", sw::plotwijzigen),
        V(kDaAlgemeen, "Divers", "", "High precision", sw::selbol_veeldecimalen),
        V(kDaAlgemeen, "Divers", "", "Labels axes bold", sw::selbol_asbold),
        K(kDaAlgemeen, "Levene", "LMDRadioGroup8", "Met mediaan  |Met gemiddelde (SPSS)", sw::selbol_levene, 0),

        // Data analysis, Graph
        V(kDaGrafiek, "Graph", "LMDCheckGrafiek", "Bar chart", sw::selbol_histogram),
        V(kDaGrafiek, "Graph", "LMDCheckGrafiek", "Pie chart", sw::selbol_cirkel),
        V(kDaGrafiek, "Graph", "LMDCheckGrafiek", "Frequency polygon", sw::selbol_lijndiagram),
        V(kDaGrafiek, "Graph", "LMDCheckGrafiek", "Boxplot", sw::selbol_boxplot),
        V(kDaGrafiek, "Graph", "LMDCheckGrafiek", "Dotplot", sw::selbol_dotplot),
        V(kDaGrafiek, "Graph", "LMDCheckGrafiek", "Scatter plot", sw::selbol_puntenwolk),
        V(kDaGrafiek, "Graph", "LMDCheckGrafiek", "Time series", sw::selbol_tijd),
        V(kDaGrafiek, "Graph", "LMDCheckGrafiek", "Lorenz curve", sw::selbol_lorentz),
        V(kDaGrafiek, "Graph", "LMDCheckGrafiek", "Dataplot", sw::selbol_dataplot),
        V(kDaGrafiek, "Scatter plot", "LMDCheckpuntenwolk", "Regression line", sw::selbol_regressielijn),
        V(kDaGrafiek, "Scatter plot", "LMDCheckpuntenwolk", "Quad. and exp. Regression", sw::selbol_regres_kwad),
        V(kDaGrafiek, "Scatter plot", "LMDCheckpuntenwolk", "Confidence and prediction intervals",
          sw::selbol_regres_betrouwbaar),
        V(kDaGrafiek, "Scatter plot", "LMDCheckpuntenwolk", "Residual plot", sw::selbol_regressie_residu),
        V(kDaGrafiek, "Scatter plot", "LMDCheckpuntenwolk", "Tests", sw::selbol_regressie_toetsen),
        V(kDaGrafiek, "Boxplot", "LMDCheckboxplot", "Outliers", sw::selbol_boxplot_uitschieters),
        V(kDaGrafiek, "Boxplot", "LMDCheckboxplot", "Only vertical", sw::selbol_verticaal),
        V(kDaGrafiek, "Bar chart", "LMDCheckstaafdiagram", "Cumulative", sw::selbol_hist_cumulatief),
        V(kDaGrafiek, "Bar chart", "LMDCheckstaafdiagram", "Approximate with a normal distribution",
          sw::selbol_hist_normaal),
        V(kDaGrafiek, "Bar chart", "LMDCheckstaafdiagram", "Normal probability plot", sw::selbol_hist_normaliteit),
        V(kDaGrafiek, "Show all", "LMDCheckshowall", "Histogram", sw::showall_hist),
        V(kDaGrafiek, "Show all", "LMDCheckshowall", "Line diagram", sw::showall_lijn),
        V(kDaGrafiek, "Show all", "LMDCheckshowall", "Pie chart", sw::showall_cirkel),
        V(kDaGrafiek, "Show all", "LMDCheckshowall", "Frequency table", sw::showall_freq),
        V(kDaGrafiek, "Show all", "LMDCheckshowall", "Boxplot", sw::showall_boxplot),
        V(kDaGrafiek, "Show all", "LMDCheckshowall", "Descriptive statistics", sw::showall_bessta),
        V(kDaGrafiek, "Colour Bar chart", "", "Colour Each", sw::showallcolor),
        E(kDaGrafiek, "Colour Bar chart", "", "Colour", S::kleur, 68),

        // Data analysis, Table
        V(kDaTabel, "Table", "LMDChecktabel", "Frequency-table", sw::selbol_frequentietabel),
        V(kDaTabel, "Table", "LMDChecktabel", "Contingency table", sw::selbol_kruistabel),
        V(kDaTabel, "Table", "LMDChecktabel", "Stem and leaf plot", sw::selbol_steelblad),
        V(kDaTabel, "Frequency-table", "LMDCheckfrequentietabel", "Percentages", sw::selbol_frek_percentages),
        V(kDaTabel, "Frequency-table", "LMDCheckfrequentietabel", "Cumulative", sw::selbol_frek_cumulatief),
        V(kDaTabel, "Contingency table", "LMDCheckkruistabel", "Chi-square", sw::selbol_sim_chikwadraat),

        // Data analysis, Statistics
        V(kDaStatistiek, "More statistics", "LMDCheckstatistiek", "Statistical Process Control", sw::selbol_spc),
        V(kDaStatistiek, "More statistics", "LMDCheckstatistiek", "Correlation matrix", sw::selbol_correlatiematrix),
        V(kDaStatistiek, "More statistics", "LMDCheckstatistiek", "Multiple regression",
          sw::selbol_multipele_regressie),
        V(kDaStatistiek, "More statistics", "LMDCheckstatistiek", "Discriminant analysis",
          sw::selbol_discriminant_analyse),
        V(kDaStatistiek, "More statistics", "LMDCheckstatistiek", "Paired comparison (t-test+)",
          sw::selbol_paarsgewijs),
        V(kDaStatistiek, "More statistics", "LMDCheckstatistiek", "Independent samples (t-test+)",
          sw::selbol_onafhanklijk),
        V(kDaStatistiek, "More statistics", "LMDCheckstatistiek", "Kendall's tau and Spearman's rho",
          sw::selbol_kendall),
        V(kDaStatistiek, "More statistics", "LMDCheckstatistiek", "ANOVA (one factor)", sw::selbol_variantie_analyse),
        B{kDaStatistiek, "More statistics", "LMDCheckstatistiek", "", "ANOVA (two factors)", S::los},
        V(kDaStatistiek, "Descriptive statistics", "LMDCheckcentrummaten", "Median", sw::selbol_mediaan),
        V(kDaStatistiek, "Descriptive statistics", "LMDCheckcentrummaten", "Mode", sw::selbol_modus),
        V(kDaStatistiek, "Descriptive statistics", "LMDCheckcentrummaten", "Quartiles", sw::selbol_kwartiel),
        V(kDaStatistiek, "Descriptive statistics", "LMDCheckcentrummaten", "SD", sw::selbol_sd),
        V(kDaStatistiek, "Descriptive statistics", "LMDCheckcentrummaten", "Variance", sw::selbol_variantie),
        V(kDaStatistiek, "Descriptive statistics", "LMDCheckcentrummaten", "Confidence intervals", sw::selbol_conf),
        V(kDaStatistiek, "Descriptive statistics", "LMDCheckcentrummaten", "Skewness", sw::selbol_skewness),
        V(kDaStatistiek, "Descriptive statistics", "LMDCheckcentrummaten", "Kurtosis", sw::selbol_kurtosis),
        V(kDaStatistiek, "Menu", "LMDhoofdmenustatistiek", "Descriptive statistics", sw::selbol_centrummaten),
        V(kDaStatistiek, "Menu", "LMDhoofdmenustatistiek", "More statistics", sw::selbol_meerstatistiek),

        // Data analysis, Options
        V(kDaOpties, "Options", "LMDCheckopties", "Bulk output", sw::selbol_bulk),
        V(kDaOpties, "Options", "LMDCheckopties", "Merge", sw::koppelen),
        V(kDaOpties, "Options", "LMDCheckopties", "Import", sw::selbol_importeren),
        V(kDaOpties, "Options", "LMDCheckopties", "Export", sw::selbol_exporteren),
        V(kDaOpties, "Options", "LMDCheckopties", "Aggregation", sw::aggregatie),
        V(kDaOpties, "Options", "LMDCheckopties", "Text variable", sw::datumvariabele),
        K(kDaOpties, "Import Excel file", "LMDRadioGroup7", "Excel|Openoffice", sw::selbol_excel, 0),

        // Simulations, Menu
        V(kSimMenu, "Simulations", "LMDChecksimulaties1", "Coins", sw::selbol_munten),
        V(kSimMenu, "Simulations", "LMDChecksimulaties1", "Dice", sw::selbol_dobbel),
        V(kSimMenu, "Simulations", "LMDChecksimulaties1", "Random numbers", sw::selbol_random),
        V(kSimMenu, "Simulations", "LMDChecksimulaties1", "Ball pool", sw::selbol_ballen),
        V(kSimMenu, "Simulations", "LMDChecksimulaties1", "Random rain", sw::selbol_regen),
        V(kSimMenu, "Simulations", "LMDChecksimulaties1", "Spinner", sw::selbol_spinner),
        V(kSimMenu, "Applied Simulations", "LMDChecksimulaties2", "Reservations", sw::selbol_no_show),
        V(kSimMenu, "Applied Simulations", "LMDChecksimulaties2", "Roulette", sw::selbol_roulette),
        V(kSimMenu, "Applied Simulations", "LMDChecksimulaties2", "One armed bandit", sw::selbol_fruitautomaat),
        V(kSimMenu, "Applied Simulations", "LMDChecksimulaties2", "Smoking", sw::selbol_roken),
        V(kSimMenu, "Applied Simulations", "LMDChecksimulaties2", "Banks", sw::selbol_banken),
        V(kSimMenu, "Applied Simulations", "LMDChecksimulaties2", "Fast food shop", sw::selbol_snackbar),
        V(kSimMenu, "Applied Simulations", "LMDChecksimulaties2", "Randomized response", sw::selbol_rr),
        V(kSimMenu, "Applied Simulations", "LMDChecksimulaties2", "Monopoly", sw::selbol_monopoly),
        // The tile of this simulation has a switch, so its tick box decides it like the others.
        V(kSimMenu, "Applied Simulations", "LMDChecksimulaties2", "The law of small numbers", sw::selbol_counties),
        V(kSimMenu, "Samples", "LMDCheckSimulaties3", "Sampling distribution", sw::selbol_samplingdist),
        V(kSimMenu, "Samples", "LMDCheckSimulaties3", "Sampling for proportion", sw::selbol_sampling),
        V(kSimMenu, "Samples", "LMDCheckSimulaties3", "Dancing samples", sw::selbol_dancing),
        V(kSimMenu, "Samples", "LMDCheckSimulaties3", "Dancing scatterplots", sw::selbol_dancing_plots),
        V(kSimMenu, "Samples", "LMDCheckSimulaties3", "Many samples from file", sw::selbol_veelsteekproeven),
        V(kSimMenu, "Samples", "LMDCheckSimulaties3", "Regression lines", sw::selbol_demoregressie),
        V(kSimMenu, "Samples", "LMDCheckSimulaties3", "ANOVA", sw::selbol_sim_anova),
        V(kSimMenu, "Samples", "LMDCheckSimulaties3", "Sampling from two populations", sw::selbol_sampling2),

        // Simulations, Sampling for proportion
        V(kSimProportie, "Population and samples", "", "Size population", sw::selbol_steekproef_omvang_populatie_true),
        G(kSimProportie, "Population and samples", "", 300, 0, 10000000),
        V(kSimProportie, "Population and samples", "", "Number of samples", sw::selbol_steekproef_aantal_steekproeven),
        G(kSimProportie, "Population and samples", "", 272, 0, 10000000),
        V(kSimProportie, "Population and samples", "", "Sample size", sw::selbol_sample_steekproef),
        G(kSimProportie, "Population and samples", "", 268, 0, 1000000),
        V(kSimProportie, "Population and samples", "", "Margin of Error", sw::selbol_steekproef_foutenmarge_true),
        E(kSimProportie, "Population and samples", "", "%", S::marge, 280),
        V(kSimProportie, "Options", "", "Normal distribution", sw::selbol_steekproef_normale_verdeling),
        V(kSimProportie, "Options", "", "Confidence intervals", sw::selbol_steekproef_trouw),
        V(kSimProportie, "Options", "", "Testing hypotheses", sw::selbol_steekproef_hypothese),
        V(kSimProportie, "Options", "", "Compare", sw::selbol_steekproef_vergelijken),
        V(kSimProportie, "Options", "", "Clustering", sw::selbol_steekproef_clustering),
        G(kSimProportie, "Options", "", 260, 0, 5),
        V(kSimProportie, "Options", "", "Significant", sw::selbol_steekproef_significantie),
        V(kSimProportie, "Options", "", "Secret proportion", sw::steekproef_geheim),
        E(kSimProportie, "Options", "", "", S::geheimekans, 292),
        V(kSimProportie, "Population picture", "", "Show  Hide colours", sw::selbol_sample_kleuren_visible),
        V(kSimProportie, "Population picture", "", "With startup colour population gray", sw::selbol_sample_kleuren),
        K(kSimProportie, "Population picture", "", "Round|Rectangle", sw::selbol_steekproef_rond, 0),
        K(kSimProportie, "Simulation ", "LMDRadioGroup3", "With redrawal|Without redrawal",
          sw::selbol_steekproef_zonder_teruglegging, 1),
        K(kSimProportie, "Method", "LMDRadioGroup4", "With theory|Without theory", sw::selbol_steekproef_theorie, 0),

        // Simulations, Divers
        K(kSimDivers, "Roulette", "LMDRadioGroup1", "one zero|two zeroes", sw::selbol_nul, 0),
        L(kSimDivers, "Sampling distribution", "Show turbo button"),
        V(kSimDivers, "Sampling distribution", "", "Turbo ", sw::selbol_sampling1000, "CheckBox13"),
        L(kSimDivers, "Sampling distribution", "Number of times"),
        E(kSimDivers, "Sampling distribution", "ComboBox1", "", S::turbo, 312),
        V(kSimDivers, "Sampling distribution", "", "Tests", sw::selbol_samplingtesten),
        B{kSimDivers, "Sampling for proportion", "", "", "Hide population at startup", S::los},

        // Simulations, Random numbers
        V(kSimToeval, "View", "", "Class count", sw::selbol_toeval_aantalintervallen),
        V(kSimToeval, "View", "", "Evaluate normality", sw::selbol_toeval_normaal),
        V(kSimToeval, "View", "", "Sum", sw::selbol_toeval_som),
        V(kSimToeval, "View", "", "Mean", sw::selbol_toeval_gemiddelde),
        V(kSimToeval, "View", "", "Spread", sw::selbol_toeval_spreiding),
        V(kSimToeval, "View", "", "Distribution", sw::selbol_toeval_verdeling),

        // Probability
        V(kKans, "Probability", "LMDCheckkansrekenen", "Galton board", sw::selbol_galton),
        V(kKans, "Probability", "LMDCheckkansrekenen", "Grid", sw::selbol_rooster),
        V(kKans, "Probability", "LMDCheckkansrekenen", "Frequency-grid", sw::selbol_raster),
        V(kKans, "Probability", "LMDCheckkansrekenen", "Markov processes", sw::selbol_markov),
        V(kKans, "Probability", "LMDCheckkansrekenen", "Combinatorics", sw::selbol_slimtellen),
        G(kKans, "Combinatorics", "Maximum number of permutations", 264, 5, 150),
        V(kKans, "Combinatorics", "", "Show tree", sw::selbol_toonperm),
        V(kKans, "Markov processes", "", "Random 100", sw::selbol_markovsim),
        V(kKans, "Distributions", "LMDCheckkansverdelingen", "Binomial distribution", sw::selbol_binomiaal_verdeling),
        V(kKans, "Distributions", "LMDCheckkansverdelingen", "Normal distribution", sw::selbol_normaal_verdeling),
        V(kKans, "Distributions", "LMDCheckkansverdelingen", "Hyper geometric distribution",
          sw::selbol_hyper_verdeling),
        V(kKans, "Distributions", "LMDCheckkansverdelingen", "Poisson distribution", sw::selbol_poisson_verdeling),
        V(kKans, "Distributions", "LMDCheckkansverdelingen", "Plots of distributions", sw::selbol_verdelingenshow),
        V(kKans, "Distributions", "LMDCheckkansverdelingen", "Central Limit theorem", sw::selbol_centrale_limiet),
        K(kKans, "Normal distribution", "LMDRadioGroup5", "Probability|Area", sw::oppervlakte, 0),
        // Two pictures, each with its radio button; the construction gives them their pictures.
        K(kKans, "Draw discrete distribution", "", "|", sw::selbol_balken, 0),
        K(kKans, "Central Limit theorem with", "", "Mean and SD|Sum", sw::selbol_gem_sd, 0),
        verborgen(V(kKans, "What distribution is it?", "", "Show simulation info", sw::selbol_gokinfo)),
        verborgen(V(kKans, "What distribution is it?", "", "Odds", sw::selbol_gokodds)),
        verborgen(G(kKans, "What distribution is it?", "Right, number pool", 376, 0, kMaxGeheel)),
        verborgen(G(kKans, "What distribution is it?", "Wrong, number pool", 380, 0, kMaxGeheel)),
        verborgen(G(kKans, "What distribution is it?", "Right, normal distribution", 384, 0, kMaxGeheel)),
        verborgen(G(kKans, "What distribution is it?", "Wrong, normal distribution", 388, 0, kMaxGeheel)),
        verborgen(G(kKans, "What distribution is it?", "Right, proportion", 392, 0, kMaxGeheel)),
        verborgen(G(kKans, "What distribution is it?", "Wrong, proportion", 396, 0, kMaxGeheel)),

        // Testing hypotheses
        V(kToetsen, "Testing hypotheses", "LMDCheckhypothese", "Alternative test", sw::selbol_alternativ),
        V(kToetsen, "Testing hypotheses", "LMDCheckhypothese", "Binomial test", sw::selbol_binomiaal_toets),
        V(kToetsen, "Testing hypotheses", "LMDCheckhypothese", "z-test", sw::selbol_normaal_toets),
        V(kToetsen, "Testing hypotheses", "LMDCheckhypothese", "t-test", sw::selbol_ttoets),
        V(kToetsen, "Testing hypotheses", "LMDCheckhypothese", "Randomisation test", sw::selbol_randomtest),
        V(kToetsen, "Testing hypotheses", "LMDCheckhypothese", "Confidence intervals", sw::selbol_trouw),
        V(kToetsen, "Testing hypotheses", "LMDCheckhypothese", "Power of the binomial test", sw::selbol_beta),
        V(kToetsen, "Testing hypotheses", "LMDCheckhypothese", "Poisson test", sw::selbol_poisson_toets),
        V(kToetsen, "Conclusion", "LMDCheckhypotheseextra", "State the conclusion for the hypothesis test",
          sw::selbol_conclusiehypothese),
        K(kToetsen, "Two sided tests and p-value", "LMDRadioGroup2", "Colour two sides|Colour one side",
          sw::selbol_twosidedcolors, 0),
        V(kToetsen, "Randomization and t-test", "", "Show t-test", sw::selbol_randomttest),

        // Trees
        V(kBomen, "Trees", "LMDcheckbomen", "Regular tree", sw::selbol_kansboom),
        V(kBomen, "Trees", "LMDcheckbomen", "Free tree", sw::selbol_freediagram),
        V(kBomen, "Trees", "LMDcheckbomen", "Urn", sw::selbol_vaas),
        V(kBomen, "Trees", "LMDcheckbomen", "Table and tree", sw::selbol_tabelboom),
        G(kBomen, "View", "Pen width", 296, 1, 10),
        V(kBomen, "Fat lines", "", "Allow fat lines", sw::selbol_fat_lines),

        // Economic applications
        V(kEconomie, "Economic applications", "LMDCheckeconomie", "Game theory", sw::selbol_games),
        V(kEconomie, "Economic applications", "LMDCheckeconomie", "Mixed Strategies", sw::selbol_mixed),
        V(kEconomie, "Economic applications", "LMDCheckeconomie", "Cournot duopoly", sw::selbol_cournot),
        V(kEconomie, "Economic applications", "LMDCheckeconomie", "Decision trees", sw::selbol_besliskunde),
        V(kEconomie, "Economic applications", "LMDCheckeconomie", "Call and put option", sw::selbol_call),

        // Make data
        V(kDataMaken, "Make data", "lmdcheckdatamaken", "Metronome", sw::selbol_metronoom),
        V(kDataMaken, "Make data", "lmdcheckdatamaken", "Reaction time", sw::selbol_reactiesnelheid),
        V(kDataMaken, "Make data", "lmdcheckdatamaken", "Artificial intelligence", sw::selbol_leren),
        V(kDataMaken, "Make data", "lmdcheckdatamaken", "Memory", sw::selbol_memory),
        V(kDataMaken, "Make data", "lmdcheckdatamaken", "Design  a survey", sw::selbol_enqmaak),
        V(kDataMaken, "Make data", "lmdcheckdatamaken", "Complete a survey and analyze survey", sw::selbol_enqtoon),
    };
}

// Finds the description of a field and checks its kind before anyone uses the pointer to member in
// it. A tinstelveld carries separate pointers for whole numbers and for text, so the kind decides
// which of them may be followed.
const tinstelveld& veldvan(int nr, tinstelveld::Soort soort)
{
    const tinstelveld* v = zoekinstelveld(nr);
    // The null test has to come first, since the second half reads through v. An unknown number
    // and a number of the wrong kind are treated alike: asking for a text field through geheelveld
    // throws just as a number that is not in the list does.
    if (!v || v->soort != soort)
        throw RangeError();
    return *v;
}
} // namespace

// Gives the one shared table. Callers get a reference to constant data, so they may keep pointers
// to rows for as long as the program runs, but cannot change a row.
const std::vector<tinstelbinding>& instelbindingen()
{
    // A static inside the function is built at the first call, and the language guarantees that
    // this happens once even when threads arrive together. It also avoids depending on the order
    // in which globals of different source files are initialized.
    static const std::vector<tinstelbinding> bindingen = maakbindingen();
    return bindingen;
}

// Derives the pages from the table instead of keeping a second list, so a new page appears as soon
// as it has a row. The result is a fresh vector in table order: General first, Make data last.
std::vector<QString> instelpaginas()
{
    std::vector<QString> uit;
    for (const tinstelbinding& b : instelbindingen()) {
        const QString p = QString::fromLatin1(b.pagina);
        // Comparing with the last page alone is enough because the rows of a page are consecutive.
        // Three rows on General followed by one on Data analysis/General give two entries. The
        // empty test guards back(), which may not be called on an empty vector.
        if (uit.empty() || uit.back() != p)
            uit.push_back(p);
    }
    return uit;
}

// Looks a field up by its number, going through the list from the front, so the first match counts
// if a number occurs twice. The pointer refers to the entry in the list itself; the caller does
// not own it and must not delete it.
const tinstelveld* zoekinstelveld(int nr)
{
    for (const tinstelveld& v : instelvelden())
        if (v.nr == nr)
            return &v;
    // An unknown number is an ordinary answer here and not an error. veldvan turns it into an
    // exception for callers that cannot go on without the field.
    return nullptr;
}

// Tells which kind of field a control needs, so that a row of the table can be checked against
// instelvelden(). The result is an int and not the enumeration, which leaves room for -1 as "no
// field at all".
int nodigeveldsoort(tbediening soort)
{
    switch (soort) {
    case tbediening::vinkje:
    // A choice has two items but still fits in a switch, which is why it shares this answer with
    // the tick box.
    case tbediening::keuze: return tinstelveld::schakelaar;
    case tbediening::getal:
    case tbediening::kleur:
    case tbediening::geheimekans:
    // Colour, secret proportion and turbo count look different on the screen but are all stored as
    // whole numbers, so they go through geheelveld and zetgeheelveld. The proportion is kept in
    // thousandths for this reason.
    case tbediening::turbo: return tinstelveld::geheel;
    case tbediening::tekst:
    case tbediening::bestand:
    case tbediening::map: return tinstelveld::tekst;
    // The margin is the one control that needs a real number; margetekst and leesmarge convert it
    // to and from text.
    case tbediening::marge: return tinstelveld::reeel;
    case tbediening::los:
    case tbediening::label:
    case tbediening::uitleg: return -1;
    }
    // The switch has no default on purpose of coverage: each kind is named, so a compiler can warn
    // when a new one is left out. This return then serves a value outside the named kinds.
    return -1;
}

// Reads a whole-number field by number, by applying the pointer to member from the field list to
// p. Throws RangeError when nr is unknown or belongs to a field of another kind, switches
// included.
std::int32_t geheelveld(const tinstelobject& p, int nr)
{
    return p.*(veldvan(nr, tinstelveld::geheel).geheelveld);
}

// Writes a whole-number field in the same way as geheelveld reads it. The field is looked up
// before anything is assigned, so p is unchanged when the lookup throws.
void zetgeheelveld(tinstelobject& p, int nr, std::int32_t waarde)
{
    p.*(veldvan(nr, tinstelveld::geheel).geheelveld) = waarde;
}

// Reads a text field, such as a start-up file or the directory, and returns it by value; later
// changes to p do not affect the returned text.
QString tekstveld(const tinstelobject& p, int nr)
{
    return p.*(veldvan(nr, tinstelveld::tekst).tekstveld);
}

// Stores the text exactly as given. Whether a file or directory of that name exists is not looked
// at here.
void zettekstveld(tinstelobject& p, int nr, const QString& waarde)
{
    p.*(veldvan(nr, tinstelveld::tekst).tekstveld) = waarde;
}

QString margetekst(long double marge)
{
    return floattostr(marge);
}

// Turns the typed margin into a number and falls back on oud when that fails, so a typing error
// leaves the setting as it was. With oud at 2.5, text that leesreeel refuses gives 2.5 again.
// There is no check on sign or size: zero and negative numbers are passed on.
long double leesmarge(const QString& tekst, long double oud)
{
    long double waarde = 0;
    QString melding;
    // The order matters: waarde only has a meaning after leesreeel has succeeded. The second test
    // keeps infinity and NaN out of the settings. The message in melding is not used, because the
    // caller only gets a number back.
    if (!leesreeel(tekst, waarde, melding) || !std::isfinite(waarde))
        return oud;
    return waarde;
}

// Shows a proportion that is stored in thousandths, with -1 standing for "none filled in". A
// stored 250 is passed on as 0.25, and -1 gives an empty text.
QString geheimekanstekst(std::int32_t duizendsten)
{
    if (duizendsten == -1)
        return QString();
    // The conversion to long double comes before the division; dividing the integers would turn
    // 250 / 1000 into 0. The 3 matches the thousandths in which the value is stored.
    return geefgetal(3, static_cast<long double>(duizendsten) / 1000.0L);
}

// The reverse of geheimekanstekst: text to thousandths, or -1 when there is no usable proportion.
// Unlike leesmarge it does not keep the old value, so a wrong entry clears the setting.
std::int32_t leesgeheimekans(const QString& tekst)
{
    long double x = 0;
    QString melding;
    // Both ends are excluded, so 0 and 1 give -1. The condition is written as a negated range
    // because every comparison with NaN is false; this way NaN is refused too, which x <= 0 || x
    // >= 1 would let through.
    if (!leesreeel(tekst, x, melding) || !(x > 0 && x < 1))
        return -1;
    // Typing 0.25 gives 250. A fourth decimal is lost: 0.1234 becomes 123.4 and is stored as 123.
    // A tie such as 0.0625, which gives 62.5, is settled by roundHalfEven. The result fits easily,
    // since x is below 1.
    return static_cast<std::int32_t>(roundHalfEven(x * 1000.0L));
}

// The counts that can be picked for turbo, from low to high. The setting stores the count itself
// and not its position, so adding a value in the middle shifts positions but leaves stored
// settings valid.
const std::vector<std::int32_t>& turbowaarden()
{
    static const std::vector<std::int32_t> waarden = {50, 100, 500, 1000, 2000, 5000};
    return waarden;
}

// Translates a stored count into its position in turbowaarden(), counted from 0: 1000 gives 3. A
// count that is not in the list, such as 250, gives -1, so the result must be tested before it is
// used as an index.
int turbo_index(std::int32_t aantal)
{
    const auto& w = turbowaarden();
    for (std::size_t i = 0; i < w.size(); ++i)
        if (w[i] == aantal)
            return static_cast<int>(i);
    return -1;
}

// Makes the caption for a count, so 500 becomes "Turbo 500". The count is not compared with
// turbowaarden(), so a stored value outside the list still gets a caption.
QString turbocaption(std::int32_t aantal)
{
    return QStringLiteral("Turbo ") + QString::number(aantal);
}

} // namespace pm
