/*
 * Keeps the settings profiles and moves them between memory and ini text by means of one table of
 * fields. A row of the table ties a number and an ini key to a member or switch and to two
 * defaults, and the constructor, leesini and schrijfini walk the same rows, so a new setting needs
 * a row and no code of its own. tinstellijst holds the profiles with the password: laad builds it
 * from the general section and the numbered profile sections, and bewaar merges it back into the
 * file that is there. Switches have no member of their own but are reached by number, which is
 * checked against the table.
 */
#include "core/instellingen.h"

#include "core/errors.h"
#include "core/mynet.h"
#include "core/format.h"
#include "core/numbers.h"

#include <QBuffer>
#include <QFile>
#include <algorithm>

namespace pm {

std::unique_ptr<tinstellijst> instellijst;
// Empty until it is assigned. The pointer is shared, so the profile it refers to lives on while it
// is held here, even when other holders let go.
std::shared_ptr<tinstelobject> instelling;

namespace {
using P = tinstelobject;

// Makes a row for a switch. ontbreekt is the value when a file lacks the key, nieuw the value in a
// newly made profile. Number 53 has 1 and 0: on for a file without the key, off in a new profile.
// Numbers 146 and 147 have it the other way round.
tinstelveld S(int nr, const char* sleutel, int ontbreekt = 1, int nieuw = 1)
{
    tinstelveld v{nr, sleutel, tinstelveld::schakelaar};
    v.ontbreekt = ontbreekt;
    v.nieuw = nieuw;
    return v;
}

// Makes a row for an integer member, with separate defaults for a missing key and for a new
// profile. selbol_foutbak uses this: 10000 when a file lacks the key, 1000 in a new profile.
tinstelveld I(int nr, const char* sleutel, std::int32_t P::*veld, std::int32_t ontbreekt, std::int32_t nieuw)
{
    tinstelveld v{nr, sleutel, tinstelveld::geheel};
    v.geheelveld = veld;
    v.ontbreekt = ontbreekt;
    v.nieuw = nieuw;
    return v;
}

tinstelveld I(int nr, const char* sleutel, std::int32_t P::*veld, std::int32_t standaard)
{
    return I(nr, sleutel, veld, standaard, standaard);
}

// Makes a row for a text member. The defaults are turned into QString as Latin-1 later on, so they
// must be written in that character set.
tinstelveld T(int nr, const char* sleutel, QString P::*veld, const char* ontbreekt, const char* nieuw)
{
    tinstelveld v{nr, sleutel, tinstelveld::tekst};
    v.tekstveld = veld;
    v.tekstontbreekt = ontbreekt;
    v.tekstnieuw = nieuw;
    return v;
}

tinstelveld T(int nr, const char* sleutel, QString P::*veld, const char* standaard)
{
    return T(nr, sleutel, veld, standaard, standaard);
}

// Makes a row for a real member; a missing key and a new profile share one default.
tinstelveld R(int nr, const char* sleutel, long double P::*veld, long double standaard)
{
    tinstelveld v{nr, sleutel, tinstelveld::reeel};
    v.reeelveld = veld;
    v.ontbreekt = standaard;
    v.nieuw = standaard;
    return v;
}

// The older population key held an index into these sizes; it is read, never written.
constexpr const char* kOudePopulatie = "selbol_steekproef_omvang_populatie";
// The position in the list is what old files hold, so the order and the values must stay as they
// are: index 3 has to remain 10000.
constexpr std::array<std::int32_t, 10> kOudePopulaties = {500,   1000,   5000,   10000,  20000,
                                                          50000, 100000, 200000, 500000, 1000000};

constexpr std::int32_t kMaxProfielen = 1000;

// Builds the table of fields. A switch's number is also its index in schakelaars_ and in the table
// of isschakelaar, so it must lie within 0..401 and may not be changed lightly: code that asks for
// a switch by number would get another one. The key is what files hold; renaming it makes existing
// files fall back on the missing-key default.
std::vector<tinstelveld> maakvelden()
{
    std::vector<tinstelveld> v = {
        T(4, "set_plekbestanden", &P::set_plekbestanden, ""),
        T(8, "bestand", &P::bestand, "", "Default.kws"),
        T(12, "bestanddataplot", &P::bestanddataplot, ""),
        T(16, "bestandveelplot", &P::bestandveelplot, ""),
        T(20, "set_naam", &P::set_naam, "", "<Name>"),
        I(24, "algdecimaal", &P::algdecimaal, 12),
        I(68, "clkleur", &P::clkleur, 255),
        I(76, "selbol_extra_assen", &P::selbol_extra_assen, 0),
        T(204, "www", &P::www, ""), // no site until one is set: nothing guessed is opened
        T(248, "char1", &P::char1, "k"),
        T(252, "char2", &P::char2, "n"),
        I(260, "selbol_steekproef_cluster", &P::selbol_steekproef_cluster, 3),
        I(264, "selbol_max_permutatie", &P::selbol_max_permutatie, 50),
        I(268, "selbol_steekproef_omvang_steekproef", &P::selbol_steekproef_omvang_steekproef, 200),
        I(272, "selbol_steekproef_aantal_steekproef", &P::selbol_steekproef_aantal_steekproef, 10000),
        R(280, "selbol_steekproef_foutenmarge", &P::selbol_steekproef_foutenmarge, 2.0L),
        I(292, "geheime kans", &P::geheime_kans, -1),
        I(296, "selbol_lijndikte", &P::selbol_lijndikte, 2),
        I(300, "selbol_steekproef_omvang_populatie_nu", &P::selbol_steekproef_omvang_populatie_nu, 1000),
        I(304, "selbol_geheugen", &P::selbol_geheugen, 20),
        I(312, "selbol_turbo_sampling", &P::selbol_turbo_sampling, 1000),
        T(324, "binnen groepen", &P::binnen_groepen, "Within groups"),
        T(328, "tussen groepen", &P::tussen_groepen, "Between groups"),
        T(332, "anova kort SSR", &P::anova_kort_SSR, "SSBetween"),
        T(336, "anova kort SSE", &P::anova_kort_SSE, "SSError"),
        T(340, "anova kort SST", &P::anova_kort_SST, "SSTotal"),
        T(344, "anova kort SSA", &P::anova_kort_SSA, "SSA"),
        T(348, "anova kort SSB", &P::anova_kort_SSB, "SSB"),
        T(352, "anova kort SSAB", &P::anova_kort_SSAB, "SSAB"),
        T(356, "anova rijen", &P::anova_rijen, "Rows"),
        T(360, "anova kolommen", &P::anova_kolommen, "Columns"),
        T(364, "anova interactie", &P::anova_interactie, "Interaction"),
        T(368, "anova error", &P::anova_error, "Error"),
        I(376, "selbol_goedbak", &P::selbol_goedbak, 2000),
        I(380, "selbol_foutbak", &P::selbol_foutbak, 10000, 1000),
        I(384, "selbol_goednorm", &P::selbol_goednorm, 1000),
        I(388, "selbol_foutnorm", &P::selbol_foutnorm, 5000),
        I(392, "selbol_goedprop", &P::selbol_goedprop, 1000),
        I(396, "selbol_foutprop", &P::selbol_foutprop, 5000),

        // Four keys are written with a capital L, as files of older versions hold them.
        S(28, "selbol_toonresidulijn"),
        S(29, "selbol_benadering"),
        S(30, "selbol_loterij"),
        S(31, "oppervlakte"),
        S(32, "selbol_kanker"),
        S(33, "selbol_screening"),
        S(34, "selbol_discreet"),
        S(35, "selbol_bayes"),
        S(36, "selbol_gokbal"),
        S(37, "selbol_randomtest"),
        S(38, "selbol_randomttest", 0, 0),
        S(39, "selbol_bootstrap"),
        S(40, "selbol_goknorm"),
        S(41, "invbeta", 0, 0),
        S(42, "selbol_printen"),
        S(43, "selbol_longnaam"),
        S(44, "selbol_verdelingen"),
        S(45, "selbol_binomiaal_verdeling"),
        S(46, "selbol_toongrid"),
        S(47, "selbol_normaal_verdeling"),
        S(48, "selbol_hyper_verdeling"),
        S(49, "selbol_poisson_verdeling"),
        S(50, "selbol_verdelingenshow"),
        S(51, "selbol_centrale_limiet"),
        S(52, "selbol_hypothese"),
        S(53, "selbol_sim_hypothese", 1, 0),
        S(54, "selbol_binomiaal_toets"),
        S(55, "selbol_alternativ"),
        S(56, "selbol_normaal_toets"),
        S(57, "selbol_enquete"),
        S(58, "selbol_ttoets"),
        S(59, "selbol_simttoets"),
        S(60, "selbol_simztoets"),
        S(61, "selbol_simbintoets"),
        S(62, "selbol_simtwottoets"),
        S(63, "selbol_anova"),
        S(64, "selbol_sim_anova"),
        S(65, "selbol_fat_lines"),
        S(66, "selbol_poisson_toets"),
        S(67, "showallcolor", 0, 0),
        S(72, "selbol_statistiek"),
        S(80, "selbol_asbold", 0, 0),
        S(81, "selbol_excel"),
        S(82, "selbol_sample_kleuren", 0, 0),
        S(83, "selbol_sample_kleuren_visible"),
        S(84, "selbol_sample_steekproef"),
        S(85, "selbol_veeldecimalen", 0, 0),
        S(86, "selbol_toeval_aantalintervallen"),
        S(87, "selbol_perc_cum_dataplot"),
        S(88, "selbol_toeval_som"),
        S(89, "selbol_mixed"),
        S(90, "selbol_cournot"),
        S(91, "selbol_toeval_gemiddelde"),
        S(92, "selbol_toeval_spreiding"),
        S(93, "selbol_toeval_verdeling"),
        S(94, "selbol_toeval_normaal"),
        S(95, "selbol_multipunt"),
        S(96, "selbol_spss", 0, 0),
        S(97, "selbol_vrijeindeling"),
        S(98, "selbol_bomen"),
        S(99, "selbol_frek_percentages"),
        S(100, "selbol_frek_cumulatief"),
        S(101, "selbol_histogram"),
        S(102, "selbol_balken"),
        S(103, "selbol_kansrek"),
        S(104, "selbol_hist_cumulatief"),
        S(105, "selbol_boxplot"),
        S(106, "selbol_dotplot"),
        S(107, "selbol_boxplot_uitschieters"),
        S(108, "selbol_verticaal"),
        S(109, "selbol_lorentz"),
        S(110, "selbol_puntenwolk"),
        S(111, "selbol_regressielijn"),
        S(112, "selbol_regressie_toetsen"),
        S(113, "selbol_regressie_residu"),
        S(114, "selbol_hist_normaal"),
        S(115, "selbol_hist_normaliteit"),
        S(116, "selbol_regres_kwad"),
        S(117, "selbol_regres_betrouwbaar"),
        S(118, "selbol_simulaties"),
        S(119, "selbol_data_maken"),
        S(120, "selbol_simulaties2"),
        S(121, "selbol_munten"),
        S(122, "selbol_dobbel"),
        S(123, "selbol_dobbel"),
        S(124, "selbol_no_show"),
        S(125, "selbol_regen"),
        S(126, "selbol_metronoom"),
        S(127, "selbol_counties"),
        S(128, "selbol_metronoom_caption"),
        S(129, "selbol_reactiesnelheid"),
        S(130, "selbol_snackbar"),
        S(131, "selbol_monopoly"),
        S(132, "selbol_roulette"),
        S(133, "selbol_fruitautomaat"),
        S(134, "selbol_kritiekewaarden"),
        S(135, "selbol_plot"),
        S(136, "selbol_demoregressie"),
        S(137, "selbol_leren"),
        S(138, "selbol_memory"),
        S(139, "selbol_enqmaak"),
        S(140, "selbol_steekproevennu"),
        S(141, "selbol_eensteekproef"),
        S(142, "selbol_veelsteekproeven"),
        S(143, "selbol_enqtoon"),
        S(144, "selbol_enqweb"),
        S(145, "selboL_sdn", 0, 0),
        S(146, "selbol_toonperm", 0, 1),
        S(147, "selbol_toonvar", 0, 1),
        S(148, "selboL_variantie"),
        S(149, "selbol_integer"),
        S(150, "selbol_trouw"),
        S(151, "selbol_conf"),
        S(152, "selbol_showanova"),
        S(153, "selbol_paired_sample"),
        S(154, "selbol_worteln"),
        S(155, "selbol_kwartiel"),
        S(156, "selbol_mediaan"),
        S(157, "selbol_modus"),
        S(158, "selbol_sd"),
        S(159, "selbol_frequentietabel"),
        S(160, "selbol_steelblad"),
        S(161, "selbol_kruistabel"),
        S(162, "selbol_centrummaten"),
        S(163, "selbol_meerstatistiek"),
        S(164, "selbol_correlatiematrix"),
        S(165, "selbol_multipele_regressie"),
        S(166, "selbol_discriminant_analyse"),
        S(167, "selbol_paarsgewijs"),
        S(168, "selbol_onafhanklijk"),
        S(169, "selbol_kendall"),
        S(170, "selbol_variantie_analyse"),
        S(171, "selbol_tijd"),
        S(172, "selbol_lijndiagram"),
        S(173, "selbol_cirkel"),
        S(174, "selbol_sim_chikwadraat"),
        S(175, "selbol_chikwadraat"),
        S(176, "selbol_conclusiehypothese"),
        S(177, "selbol_labels"),
        S(178, "selbol_indeling"),
        S(179, "selbol_banken"),
        S(180, "selbol_rr"),
        S(181, "selbol_thoughtweb"),
        S(182, "selbol_sampling"),
        S(183, "selbol_sampling2"),
        S(184, "selbol_samplingdist"),
        S(185, "selbol_spc"),
        S(186, "selbol_formulier"),
        S(187, "selbol_vastekolom"),
        S(188, "selbol_verbergen_vars"),
        S(189, "selbol_bulk"),
        S(190, "selbol_beta"),
        S(191, "selbol_random"),
        S(192, "selbol_kansboom"),
        S(193, "selbol_freekansboom"),
        S(194, "selbol_galton"),
        S(195, "selbol_rooster"),
        S(196, "selbol_vaas"),
        S(197, "selbol_raster"),
        S(198, "selbol_call"),
        S(199, "selbol_nul"),
        S(200, "selbol_tabelboom"),
        S(201, "selbol_besliskunde"),
        S(202, "selbol_economie"),
        S(203, "selbol_games"),
        S(208, "selbol_markov"),
        S(209, "selbol_markovsim"),
        S(210, "stoppen"),
        S(211, "wijzigen"),
        S(212, "plotwijzigen"),
        S(213, "selboL_kwartned", 1, 0),
        S(214, "selboL_gem_sd"),
        S(215, "selbol_levene", 0, 0),
        S(216, "selbol_skewness", 0, 0),
        S(217, "selbol_kurtosis", 0, 0),
        S(218, "showall_hist"),
        S(219, "showall_lijn"),
        S(220, "showall_startreeks"),
        S(221, "showall_cirkel"),
        S(222, "showall_freq"),
        S(223, "showall_boxplot"),
        S(224, "showall_bessta"),
        S(225, "datumvariabele"),
        S(226, "aggregatie"),
        S(227, "formulelijst"),
        S(228, "koppelen"),
        S(229, "selbol_dataplot"),
        S(230, "selbol_importeren"),
        S(231, "selbol_exporteren"),
        S(232, "selbol_match"),
        S(233, "selbol_twosidedcolors"),
        S(234, "selbol_freediagram"),
        S(235, "selbol_steekproef_trouw"),
        S(236, "selbol_steekproef_hypothese"),
        S(237, "selbol_gamble_infoset"),
        S(238, "selbol_steekproef_vergelijken"),
        S(239, "selbol_steekproef_omvang_populatie_true"),
        S(240, "selbol_steekproef_aantal_steekproeven"),
        S(241, "selbol_steekproef_normale_verdeling"),
        S(242, "selbol_steekproef_rond"),
        S(243, "selbol_steekproef_significantie"),
        S(244, "selbol_steekproef_zonder_teruglegging"),
        S(245, "selbol_steekproef_theorie"),
        S(246, "selbol_steekproef_foutenmarge_true"),
        S(256, "selbol_steekproef_clustering"),
        S(308, "steekproef geheim"),
        S(309, "selbol_sampling1000"),
        S(316, "selbol_samplingtesten"),
        S(317, "selbol_toeval"),
        S(318, "3d", 0, 0),
        S(319, "profiel"),
        S(320, "boom"),
        S(321, "selbol_ballen"),
        S(322, "selbol_spinner"),
        S(323, "selbol_slimtellen"),
        S(372, "selbol_gokinfo"),
        S(373, "selbol_gokodds", 0, 0),
        S(374, "selbol_baknorm"),
        S(400, "selbol_dancing"),
        S(401, "selbol_dancing_plots"),
    };
    // The rows stand grouped by kind above and are put in number order here. That order is also
    // the order in which schrijfini adds keys to a new section: algdecimaal (24) comes before the
    // switch selbol_toonresidulijn (28), though it stands in another group.
    std::stable_sort(v.begin(), v.end(), [](const tinstelveld& a, const tinstelveld& b) { return a.nr < b.nr; });
    return v;
}

// Tells whether a number belongs to a switch. Numbers of other kinds, such as 24 for an integer,
// and numbers without a row give false, which is what lets schakelaar and zetschakelaar refuse
// them.
bool isschakelaar(int nr)
{
    // Filled once, at the first call, so that later checks need no walk through the rows. The size
    // follows from the highest switch number, 401; a row with a higher number needs a larger
    // array, as the fill does not check its index.
    static const std::array<bool, 402> tabel = [] {
        std::array<bool, 402> t{};
        for (const tinstelveld& v : instelvelden())
            if (v.soort == tinstelveld::schakelaar)
                t[static_cast<std::size_t>(v.nr)] = true;
        return t;
    }();
    // The sign is tested before the cast, which would turn a negative number into a huge index.
    return nr >= 0 && nr < static_cast<int>(tabel.size()) && tabel[static_cast<std::size_t>(nr)];
}
} // namespace

const std::vector<tinstelveld>& instelvelden()
{
    // Built at the first call and kept until the program ends, so references to it stay good.
    // Being local, it is also ready for a profile made while globals are still being initialised.
    static const std::vector<tinstelveld> velden = maakvelden();
    return velden;
}

// Profiles count from 0. Reading and writing both take the section name from here, so a change to
// it cuts existing files off from their profiles.
QString profielsectie(int i)
{
    return QStringLiteral("Quorvel_") + QString::number(i);
}

// Gives the field its value for a new profile or its value for a missing key. soort decides which
// member pointer is set, so the others may not be touched.
void tinstelveld::zetstandaard(tinstelobject& p, bool nieuwprofiel) const
{
    // One number type carries the defaults of switches, integers and reals; a long double holds
    // any int32 exactly, so the cast below gives back the same integer.
    const long double w = nieuwprofiel ? nieuw : ontbreekt;
    switch (soort) {
    case schakelaar: p.schakelaars_[static_cast<std::size_t>(nr)] = w != 0 ? 1 : 0; break;
    case geheel: p.*geheelveld = static_cast<std::int32_t>(w); break;
    case tekst: p.*tekstveld = QString::fromLatin1(nieuwprofiel ? tekstnieuw : tekstontbreekt); break;
    case reeel: p.*reeelveld = w; break;
    }
}

// Reads one field, falling back on its missing-key default whatever p held before. A text key that
// is present but empty gives an empty text, not the default: "anova error=" clears the label.
void tinstelveld::lees(tinstelobject& p, const tinifile& ini, const QString& sectie) const
{
    const QString k = QString::fromLatin1(sleutel);
    switch (soort) {
    case schakelaar:
        // Any integer other than 0 means on and is stored as 1; text that is no integer counts as
        // a missing key.
        p.schakelaars_[static_cast<std::size_t>(nr)] = ini.readinteger(sectie, k, static_cast<int>(ontbreekt)) != 0;
        break;
    case geheel: p.*geheelveld = ini.readinteger(sectie, k, static_cast<std::int32_t>(ontbreekt)); break;
    case tekst: p.*tekstveld = ini.readstring(sectie, k, QString::fromLatin1(tekstontbreekt)); break;
    case reeel: p.*reeelveld = leesreeelini(ini, sectie, k, ontbreekt); break;
    }
}

// Puts one field into the ini in memory; the disk is not touched until bewaar saves it. A switch
// goes out as 1 or 0 and a real as text, which leesreeelini reads back.
void tinstelveld::schrijf(const tinstelobject& p, tinifile& ini, const QString& sectie) const
{
    const QString k = QString::fromLatin1(sleutel);
    switch (soort) {
    case schakelaar: ini.writeinteger(sectie, k, p.schakelaars_[static_cast<std::size_t>(nr)] ? 1 : 0); break;
    case geheel: ini.writeinteger(sectie, k, p.*geheelveld); break;
    case tekst: ini.writestring(sectie, k, p.*tekstveld); break;
    case reeel: ini.writestring(sectie, k, floattostr(p.*reeelveld)); break;
    }
}

// Reads a real number and gives the default when the key is absent or its text cannot be read. The
// message of leesreeel is dropped, so a bad value in a file goes by without notice.
long double leesreeelini(const tinifile& ini, const QString& sectie, const QString& sleutel, long double standaard)
{
    if (!ini.valueexists(sectie, sleutel))
        return standaard;
    long double waarde = standaard;
    QString melding;
    // On failure standaard is returned rather than waarde, so it does not matter what the parser
    // left in it.
    if (!leesreeel(ini.readstring(sectie, sleutel, QString()), waarde, melding))
        return standaard;
    return waarde;
}

// Starts as a new profile: the fields in the table get their nieuw value, so selbol_foutbak is
// 1000 and set_naam "<Name>".
tinstelobject::tinstelobject()
{
    for (const tinstelveld& v : instelvelden())
        v.zetstandaard(*this, true);
}

// Builds profile i from its section. The constructor first fills in the values of a new profile,
// then lees replaces them one by one, with the missing-key default where the file has nothing. So
// selbol_foutbak goes from 1000 to 10000 when its key is absent. A section that does not exist
// gives a profile made wholly of those defaults, not an error.
std::shared_ptr<tinstelobject> tinstelobject::leesini(const tinifile& ini, int i)
{
    auto p = std::make_shared<tinstelobject>();
    const QString sectie = profielsectie(i);
    for (const tinstelveld& v : instelvelden())
        v.lees(*p, ini, sectie);
    // -1 stands for an absent key. An index outside 0..9 is passed over and leaves the size as it
    // is.
    const std::int32_t oud = ini.readinteger(sectie, QString::fromLatin1(kOudePopulatie), -1);
    if (oud >= 0 && oud < static_cast<std::int32_t>(kOudePopulaties.size()))
        p->selbol_steekproef_omvang_populatie_nu = kOudePopulaties[static_cast<std::size_t>(oud)];
    return p;
}

// Writes the whole table, including fields that still have their default. From then on the section
// holds these keys, and the missing-key defaults no longer play a part in reading it.
void tinstelobject::schrijfini(tinifile& ini, int i) const
{
    const QString sectie = profielsectie(i);
    for (const tinstelveld& v : instelvelden())
        v.schrijf(*this, ini, sectie);
}

// Throws RangeError for a number that is no switch, so a wrong number shows up at once instead of
// reading as off.
std::uint8_t tinstelobject::schakelaar(int nr) const
{
    if (!isschakelaar(nr))
        throw RangeError();
    return schakelaars_[static_cast<std::size_t>(nr)];
}

// Keeps to the same numbers as schakelaar and stores just 0 or 1.
void tinstelobject::zetschakelaar(int nr, bool aan)
{
    if (!isschakelaar(nr))
        throw RangeError();
    schakelaars_[static_cast<std::size_t>(nr)] = aan ? 1 : 0;
}

// Finds a switch number by its ini key, without regard to case, and gives -1 when there is none.
// Keys of other kinds are skipped, so "clkleur" gives -1 too. The first match in number order is
// returned.
int tinstelobject::schakelaarnummer(const QString& sleutel)
{
    for (const tinstelveld& v : instelvelden())
        if (v.soort == tinstelveld::schakelaar && sleutel.compare(QLatin1String(v.sleutel), Qt::CaseInsensitive) == 0)
            return v.nr;
    return -1;
}

// An unknown key throws, as an unknown number does. The table is searched at every call; code that
// asks often does better to keep the number.
bool tinstelobject::aan(const QString& sleutel) const
{
    const int nr = schakelaarnummer(sleutel);
    if (nr < 0)
        throw RangeError();
    return aan(nr);
}

// A list made without a file has one new profile, so it is not empty.
std::unique_ptr<tinstellijst> tinstellijst::create()
{
    auto l = std::make_unique<tinstellijst>();
    l->add(tinstelobject::create());
    return l;
}

// Reads a list from a net address or a local file. An empty list means that the text could not be
// fetched or opened; after a successful read there is at least one profile, because laad adds one
// when the text has none.
std::unique_ptr<tinstellijst> tinstellijst::leesurl(const QString& naam)
{
    auto l = std::make_unique<tinstellijst>();
    QByteArray tekst;
    QString adres = naam;
    if (isnetadres(adres)) {
        QBuffer buffer;
        if (!laadnetbestand(adres, buffer))
            return l;
        tekst = buffer.data();
    } else {
        // Opened here and not through vanbestand, which would turn a failure into an ini without
        // keys and so into a list with one new profile.
        QFile f(naam);
        if (!f.open(QIODevice::ReadOnly))
            return l;
        tekst = f.readAll();
    }
    l->laad(tinifile::vantekst(tekst));
    return l;
}

// Unlike leesurl, a file that is missing or unreadable gives a list with one new profile and not
// an empty one.
std::unique_ptr<tinstellijst> tinstellijst::leesbestand(const QString& naam)
{
    auto l = std::make_unique<tinstellijst>();
    l->laad(tinifile::vanbestand(naam));
    return l;
}

// Adds the profiles of an ini to the list without clearing it first, so it is meant for a list
// just made.
void tinstellijst::laad(const tinifile& ini)
{
    const QString algemeen = QStringLiteral("ALGEMEEN");
    wachtwoord_ = twachtwoord::uitopgeslagen(ini.readstring(algemeen, QStringLiteral("wachtwoord"), QString()));
    // The count decides what is read, not the sections present. With a count of 3 and two
    // sections, the third profile consists of missing-key defaults; sections beyond the count are
    // ignored.
    const std::int32_t aantal = ini.readinteger(algemeen, QStringLiteral("aantal"), 0);
    // A count that is absent, no integer or below 1 gives one new profile. The password has been
    // taken over by then, so it is kept in this case as well.
    if (aantal < 1) {
        add(tinstelobject::create());
        return;
    }
    // The tile menu numbers profiles from code 1000 up to the submenu codes at 2000; a larger
    // count is a damaged file and would only exhaust memory.
    for (std::int32_t i = 0; i < std::min(aantal, kMaxProfielen); ++i)
        add(tinstelobject::leesini(ini, i));
}

// Saves the list into the file it finds, so that keys, comments and sections which are not ours
// survive. The changes are gathered in memory and written in one go at the end; an exception on
// the way leaves the file as it was.
void tinstellijst::bewaar(const QString& naam)
{
    // A file that is there but cannot be read would be replaced by our keys alone.
    QFile bestaand(naam);
    if (bestaand.exists() && !bestaand.open(QIODevice::ReadOnly))
        throw IniWriteError(naam);
    // For a file that does not exist yet the text is empty, and the ini starts with our keys
    // alone.
    tinifile ini = tinifile::vantekst(bestaand.isOpen() ? bestaand.readAll() : QByteArray());
    // Closed before the new file is renamed over it, since Windows does not let an open file be
    // replaced.
    bestaand.close();
    const QString opgeslagen = wachtwoord_.opgeslagen();
    const QString algemeen = QStringLiteral("ALGEMEEN");
    ini.writestring(algemeen, QStringLiteral("wachtwoord"), opgeslagen);
    // When the list has become shorter, sections of dropped profiles stay in the file, but laad
    // stops at this count. After going from 3 profiles to 2, section number 2 is still there and
    // is not read.
    ini.writeinteger(algemeen, QStringLiteral("aantal"), count());
    for (int i = 0; i < count(); ++i)
        items(i)->schrijfini(ini, i);
    ini.bewaar(naam);
    // Comes after the save, so the password in memory takes the form that reading the file would
    // give, and stays untouched when saving throws. The same stored text serves for both.
    wachtwoord_ = twachtwoord::uitopgeslagen(opgeslagen);
}

} // namespace pm
