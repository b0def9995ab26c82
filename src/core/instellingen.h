#pragma once
// Settings profiles and the settings file.
//
// A profile (tinstelobject) is one named set of options: 220 one-byte switches, each named by a
// switch number (the constants of pm::sw) and by its key in the settings file, plus texts,
// integers and one real, which are plain members named after their keys. One table of fields
// (instelvelden) drives reading and writing, with two sets of defaults: the value a key takes
// when it is missing from the file, and the value of a new profile.
//
// The list (tinstellijst) holds the profiles in file order and the settings password. Profiles
// are shared: the list holds them and the current profile `instelling` may be one of them or a
// new profile the settings editor made, so a profile lives as long as either still uses it.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/inifile.h"
#include "core/wachtwoord.h"

namespace pm {

namespace sw {
// Switch numbers. Switch 123 (Smoking) has no key of its own: it is stored under selbol_dobbel.
enum : int {
    selbol_toonresidulijn = 28,
    selbol_benadering = 29,
    selbol_loterij = 30,
    oppervlakte = 31,
    selbol_kanker = 32,
    selbol_screening = 33,
    selbol_discreet = 34,
    selbol_bayes = 35,
    selbol_gokbal = 36,
    selbol_randomtest = 37,
    selbol_randomttest = 38,
    selbol_bootstrap = 39,
    selbol_goknorm = 40,
    invbeta = 41,
    selbol_printen = 42,
    selbol_longnaam = 43,
    selbol_verdelingen = 44,
    selbol_binomiaal_verdeling = 45,
    selbol_toongrid = 46,
    selbol_normaal_verdeling = 47,
    selbol_hyper_verdeling = 48,
    selbol_poisson_verdeling = 49,
    selbol_verdelingenshow = 50,
    selbol_centrale_limiet = 51,
    selbol_hypothese = 52,
    selbol_sim_hypothese = 53,
    selbol_binomiaal_toets = 54,
    selbol_alternativ = 55,
    selbol_normaal_toets = 56,
    selbol_enquete = 57,
    selbol_ttoets = 58,
    selbol_simttoets = 59,
    selbol_simztoets = 60,
    selbol_simbintoets = 61,
    selbol_simtwottoets = 62,
    selbol_anova = 63,
    selbol_sim_anova = 64,
    selbol_fat_lines = 65,
    selbol_poisson_toets = 66,
    showallcolor = 67,
    selbol_statistiek = 72,
    selbol_asbold = 80,
    selbol_excel = 81,
    selbol_sample_kleuren = 82,
    selbol_sample_kleuren_visible = 83,
    selbol_sample_steekproef = 84,
    selbol_veeldecimalen = 85,
    selbol_toeval_aantalintervallen = 86,
    selbol_perc_cum_dataplot = 87,
    selbol_toeval_som = 88,
    selbol_mixed = 89,
    selbol_cournot = 90,
    selbol_toeval_gemiddelde = 91,
    selbol_toeval_spreiding = 92,
    selbol_toeval_verdeling = 93,
    selbol_toeval_normaal = 94,
    selbol_multipunt = 95,
    selbol_spss = 96,
    selbol_vrijeindeling = 97,
    selbol_bomen = 98,
    selbol_frek_percentages = 99,
    selbol_frek_cumulatief = 100,
    selbol_histogram = 101,
    selbol_balken = 102,
    selbol_kansrek = 103,
    selbol_hist_cumulatief = 104,
    selbol_boxplot = 105,
    selbol_dotplot = 106,
    selbol_boxplot_uitschieters = 107,
    selbol_verticaal = 108,
    selbol_lorentz = 109,
    selbol_puntenwolk = 110,
    selbol_regressielijn = 111,
    selbol_regressie_toetsen = 112,
    selbol_regressie_residu = 113,
    selbol_hist_normaal = 114,
    selbol_hist_normaliteit = 115,
    selbol_regres_kwad = 116,
    selbol_regres_betrouwbaar = 117,
    selbol_simulaties = 118,
    selbol_data_maken = 119,
    selbol_simulaties2 = 120,
    selbol_munten = 121,
    selbol_dobbel = 122,
    selbol_roken = 123,
    selbol_no_show = 124,
    selbol_regen = 125,
    selbol_metronoom = 126,
    selbol_counties = 127,
    selbol_metronoom_caption = 128,
    selbol_reactiesnelheid = 129,
    selbol_snackbar = 130,
    selbol_monopoly = 131,
    selbol_roulette = 132,
    selbol_fruitautomaat = 133,
    selbol_kritiekewaarden = 134,
    selbol_plot = 135,
    selbol_demoregressie = 136,
    selbol_leren = 137,
    selbol_memory = 138,
    selbol_enqmaak = 139,
    selbol_steekproevennu = 140,
    selbol_eensteekproef = 141,
    selbol_veelsteekproeven = 142,
    selbol_enqtoon = 143,
    selbol_enqweb = 144,
    selboL_sdn = 145,
    selbol_toonperm = 146,
    selbol_toonvar = 147,
    selbol_variantie = 148,
    selbol_integer = 149,
    selbol_trouw = 150,
    selbol_conf = 151,
    selbol_showanova = 152,
    selbol_paired_sample = 153,
    selbol_worteln = 154,
    selbol_kwartiel = 155,
    selbol_mediaan = 156,
    selbol_modus = 157,
    selbol_sd = 158,
    selbol_frequentietabel = 159,
    selbol_steelblad = 160,
    selbol_kruistabel = 161,
    selbol_centrummaten = 162,
    selbol_meerstatistiek = 163,
    selbol_correlatiematrix = 164,
    selbol_multipele_regressie = 165,
    selbol_discriminant_analyse = 166,
    selbol_paarsgewijs = 167,
    selbol_onafhanklijk = 168,
    selbol_kendall = 169,
    selbol_variantie_analyse = 170,
    selbol_tijd = 171,
    selbol_lijndiagram = 172,
    selbol_cirkel = 173,
    selbol_sim_chikwadraat = 174,
    selbol_chikwadraat = 175,
    selbol_conclusiehypothese = 176,
    selbol_labels = 177,
    selbol_indeling = 178,
    selbol_banken = 179,
    selbol_rr = 180,
    selbol_thoughtweb = 181,
    selbol_sampling = 182,
    selbol_sampling2 = 183,
    selbol_samplingdist = 184,
    selbol_spc = 185,
    selbol_formulier = 186,
    selbol_vastekolom = 187,
    selbol_verbergen_vars = 188,
    selbol_bulk = 189,
    selbol_beta = 190,
    selbol_random = 191,
    selbol_kansboom = 192,
    selbol_freekansboom = 193,
    selbol_galton = 194,
    selbol_rooster = 195,
    selbol_vaas = 196,
    selbol_raster = 197,
    selbol_call = 198,
    selbol_nul = 199,
    selbol_tabelboom = 200,
    selbol_besliskunde = 201,
    selbol_economie = 202,
    selbol_games = 203,
    selbol_markov = 208,
    selbol_markovsim = 209,
    stoppen = 210,
    wijzigen = 211,
    plotwijzigen = 212,
    selbol_kwartned = 213,
    selbol_gem_sd = 214,
    selbol_levene = 215,
    selbol_skewness = 216,
    selbol_kurtosis = 217,
    showall_hist = 218,
    showall_lijn = 219,
    showall_startreeks = 220,
    showall_cirkel = 221,
    showall_freq = 222,
    showall_boxplot = 223,
    showall_bessta = 224,
    datumvariabele = 225,
    aggregatie = 226,
    formulelijst = 227,
    koppelen = 228,
    selbol_dataplot = 229,
    selbol_importeren = 230,
    selbol_exporteren = 231,
    selbol_match = 232,
    selbol_twosidedcolors = 233,
    selbol_freediagram = 234,
    selbol_steekproef_trouw = 235,
    selbol_steekproef_hypothese = 236,
    selbol_gamble_infoset = 237,
    selbol_steekproef_vergelijken = 238,
    selbol_steekproef_omvang_populatie_true = 239,
    selbol_steekproef_aantal_steekproeven = 240,
    selbol_steekproef_normale_verdeling = 241,
    selbol_steekproef_rond = 242,
    selbol_steekproef_significantie = 243,
    selbol_steekproef_zonder_teruglegging = 244,
    selbol_steekproef_theorie = 245,
    selbol_steekproef_foutenmarge_true = 246,
    selbol_steekproef_clustering = 256,
    steekproef_geheim = 308,
    selbol_sampling1000 = 309,
    selbol_samplingtesten = 316,
    selbol_toeval = 317,
    driedee = 318,
    profiel = 319,
    boom = 320,
    selbol_ballen = 321,
    selbol_spinner = 322,
    selbol_slimtellen = 323,
    selbol_gokinfo = 372,
    selbol_gokodds = 373,
    selbol_baknorm = 374,
    selbol_dancing = 400,
    selbol_dancing_plots = 401,
};
} // namespace sw

class tinstelobject {
public:
    // A new profile: the "new" defaults.
    tinstelobject();
    static std::shared_ptr<tinstelobject> create() { return std::make_shared<tinstelobject>(); }
    // The profile in the section of number i; every absent key takes its "missing" default.
    static std::shared_ptr<tinstelobject> leesini(const tinifile& ini, int i);
    void schrijfini(tinifile& ini, int i) const;

    // Switches by number; a number that is no switch is a RangeError.
    std::uint8_t schakelaar(int nr) const;
    bool aan(int nr) const { return schakelaar(nr) != 0; }
    void zetschakelaar(int nr, bool aan);
    // Switches by settings key (compared without case); -1 for a key that is no switch.
    static int schakelaarnummer(const QString& sleutel);
    bool aan(const QString& sleutel) const;

    QString set_plekbestanden;
    QString bestand;
    QString bestanddataplot;
    QString bestandveelplot;
    QString set_naam;
    std::int32_t algdecimaal;
    std::int32_t clkleur;
    std::int32_t selbol_extra_assen;
    QString www;
    QString char1;
    QString char2;
    std::int32_t selbol_steekproef_cluster;
    std::int32_t selbol_max_permutatie;
    std::int32_t selbol_steekproef_omvang_steekproef;
    std::int32_t selbol_steekproef_aantal_steekproef;
    long double selbol_steekproef_foutenmarge;
    std::int32_t geheime_kans;
    std::int32_t selbol_lijndikte;
    std::int32_t selbol_steekproef_omvang_populatie_nu;
    std::int32_t selbol_geheugen;
    std::int32_t selbol_turbo_sampling;
    QString binnen_groepen;
    QString tussen_groepen;
    QString anova_kort_SSR;
    QString anova_kort_SSE;
    QString anova_kort_SST;
    QString anova_kort_SSA;
    QString anova_kort_SSB;
    QString anova_kort_SSAB;
    QString anova_rijen;
    QString anova_kolommen;
    QString anova_interactie;
    QString anova_error;
    std::int32_t selbol_goedbak;
    std::int32_t selbol_foutbak;
    std::int32_t selbol_goednorm;
    std::int32_t selbol_foutnorm;
    std::int32_t selbol_goedprop;
    std::int32_t selbol_foutprop;

    bool operator==(const tinstelobject&) const = default;

private:
    std::array<std::uint8_t, 402> schakelaars_{};
    friend struct tinstelveld;
};

// One field of a profile: its number, the key it is written under and its two defaults.
struct tinstelveld {
    enum Soort { schakelaar, geheel, tekst, reeel };
    int nr;
    const char* sleutel;
    Soort soort;
    std::int32_t tinstelobject::*geheelveld = nullptr;
    QString tinstelobject::*tekstveld = nullptr;
    long double tinstelobject::*reeelveld = nullptr;
    long double ontbreekt = 0; // switch, integer or real
    long double nieuw = 0;
    const char* tekstontbreekt = "";
    const char* tekstnieuw = "";

    void zetstandaard(tinstelobject& p, bool nieuwprofiel) const;
    void lees(tinstelobject& p, const tinifile& ini, const QString& sectie) const;
    void schrijf(const tinstelobject& p, tinifile& ini, const QString& sectie) const;
};

// Every field in the profile's order.
const std::vector<tinstelveld>& instelvelden();

// The section of profile i.
QString profielsectie(int i);

// The one real: the number reader's rules on the key's text, the default for an absent key or
// text that does not parse.
long double leesreeelini(const tinifile& ini, const QString& sectie, const QString& sleutel, long double standaard);

class tinstellijst {
public:
    tinstellijst() = default; // empty
    // One new profile.
    static std::unique_ptr<tinstellijst> create();
    // A file name or an http(s) address read whole through the stream loader; empty when that fails.
    static std::unique_ptr<tinstellijst> leesurl(const QString& naam);
    // A local file; one that does not exist reads as a file without keys.
    static std::unique_ptr<tinstellijst> leesbestand(const QString& naam);
    void laad(const tinifile& ini);
    // Keys already in the file stay unless written again; IniWriteError when it cannot be written.
    // An old-form password is written, and from then on held, as a hash.
    void bewaar(const QString& naam);

    int count() const { return static_cast<int>(items_.size()); }
    const std::shared_ptr<tinstelobject>& items(int i) const { return items_.at(static_cast<std::size_t>(i)); }
    void add(std::shared_ptr<tinstelobject> p) { items_.push_back(std::move(p)); }

    bool heeftwachtwoord() const { return !wachtwoord_.leeg(); }
    bool wachtwoordklopt(const QString& getypt) const { return wachtwoord_.klopt(getypt); }
    void zetwachtwoord(const QString& wachtwoord) { wachtwoord_ = twachtwoord::nieuw(wachtwoord); }

private:
    std::vector<std::shared_ptr<tinstelobject>> items_;
    twachtwoord wachtwoord_;
};

// The profiles of the run and the current one; set at start (algprocs) and by the launcher and
// the settings editor.
extern std::unique_ptr<tinstellijst> instellijst;
extern std::shared_ptr<tinstelobject> instelling;

} // namespace pm
