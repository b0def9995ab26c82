/*
 * Turns a help-context number into something the desktop can open. toonhulp takes one of two
 * routes: with helpsysteem set it opens that file, whatever the topic; otherwise it looks the
 * number up in the page table and builds a web address from hulpadres. Both routes end in the
 * function held by opener(), so a replacement set through zethulpopener sees the documents as well
 * as the addresses.
 */
#include "core/help.h"

#include <limits>
#include <utility>

#include "core/algprocs.h"
#include "core/errors.h"
#include "core/taal.h"
#include "platform/desktop/desktop.h"

namespace pm {

// Null selects the web route in toonhulp; a set pointer wins over hulpadres, even when that is
// configured.
std::unique_ptr<thelpsysteem> helpsysteem;
QString hulpadres;

const std::vector<thulppagina>& hulppaginas()
{
    // Built at the first call and kept for the rest of the program, so the returned reference
    // stays valid. The numbers are not fully sorted (315 stands before 310 and 312), which rules
    // out a binary search. A page is a bare name: toonhulp adds the ".htm".
    static const std::vector<thulppagina> tabel = {
        {1, "algemeen"},
        {10, "anova"},
        {100, "bestand"},
        {105, "aggregatie"},
        {106, "beslisbomen"},
        {108, "ballenbak"},
        {112, "bayes"},
        {140, "betrouwbaarheidsintervallen"},
        {150, "banken"},
        {160, "binomialetoets"},
        {170, "binomialeverdeling"},
        {175, "bordgalton"},
        {180, "boxplot"},
        {190, "bulkuitvoer"},
        {200, "centralelimietstelling"},
        {210, "centrummaten"},
        {220, "cirkeldiagram"},
        {230, "correlatiematrix"},
        {240, "callandput"},
        {250, "cournot_duopoly"},
        {315, "dataplot"},
        {310, "dancing_boxplots"},
        {312, "dancing_scatterplots"},
        {320, "dataplotvormgeving"},
        {325, "datumvariabele"},
        {330, "delerendecomputer"},
        {340, "demoregressie"},
        {350, "discriminantanalyse"},
        {360, "dobbelstenen"},
        {370, "dotplot"},
        {400, "exporteren"},
        {410, "importeren_excel_bestand"},
        {501, "een_steekproef"},
        {505, "filter"},
        {506, "enqmaak"},
        {507, "enqinvullen"},
        {508, "enqweb"},
        {510, "frequentietabel"},
        {515, "freqraster"},
        {520, "fruitautomaat"},
        {525, "faculteitsboom"},
        {530, "formulemaker"},
        {620, "grafiekenvanverdelingen"},
        {700, "hercoderen"},
        {710, "aandeslag"},
        {730, "hypergeometrischeverdeling"},
        {800, "importeren"},
        {805, "indeling"},
        {810, "statistiekalg"},
        {820, "printen"},
        {830, "instellingen"},
        {900, "kendallstauenspearmansrho"},
        {910, "knoppen"},
        {920, "koppelen"},
        {930, "kruistabel"},
        {940, "kiezen"},
        {1000, "label"},
        {1010, "labelsofgetallen"},
        {1015, "lijndiagram"},
        {1020, "lorentzkromme"},
        {1025, "machtsboom"},
        {1035, "mixed_strategies"},
        {1040, "veel_steekproeven_trekken"},
        {1045, "monopoly"},
        {1050, "multipeleregressie"},
        {1060, "multipunt"},
        {1065, "multipuntomzet"},
        {1070, "munten"},
        {1080, "markov"},
        {1100, "normaleverdeling"},
        {1110, "namen"},
        {1120, "normaliteitsplot"},
        {1130, "metronoom"},
        {1200, "omrekenen_van_variabelen"},
        {1210, "onafhanklijkesteekproeven"},
        {1240, "opsplitsen"},
        {1250, "onderscheidingsvermogen"},
        {1270, "opzetprinten"},
        {1300, "paarsgewijzeverschillen"},
        {1310, "statistiekdataplot"},
        {1320, "poissontoets"},
        {1330, "poissonverdeling"},
        {1350, "statistiekuitvoer"},
        {1360, "puntenwolk2"},
        {1390, "statistiekinvoer"},
        {1400, "reactiesnelheid"},
        {1410, "randomizer"},
        {1415, "randomgenerator"},
        {1420, "reserveringen"},
        {1430, "roken"},
        {1440, "roulette"},
        {1450, "rooster"},
        {1500, "selectievanvariabelen"},
        {1505, "showall"},
        {1510, "slimtellen"},
        {1530, "snackbar"},
        {1535, "sampling_two"},
        {1540, "sorteren"},
        {1545, "spc"},
        {1548, "spelbomen"},
        {1550, "staafdiagram"},
        {1555, "sampling"},
        {1570, "data_analyse"},
        {1580, "steelblad"},
        {1590, "steekproevenverdeling"},
        {1600, "tabel"},
        {1610, "tekst"},
        {1620, "tijdreeks"},
        {1630, "ttoets"},
        {1640, "toevalsregen"},
        {1650, "test2alternatieven"},
        {1660, "tabelenboom"},
        {1700, "variabelen"},
        {1710, "variantieanalyse"},
        {1750, "verwijdernietgeselecteerderecords"},
        {1760, "freetree"},
        {1800, "specialefuncties"},
        {1900, "ztoets"},
    };
    return tabel;
}

QString hulpbestandsnaam()
{
    return QStringLiteral("quorvelpluseng") + QStringLiteral(".chm");
}

namespace {
thulpopener& opener()
{
    // A static inside the function exists from its first use, so the opener can be replaced at any
    // point in the start-up. The default sends files and addresses to different desktop calls.
    static thulpopener o = [](const QString& doel, bool document) {
        if (document)
            openDocument(doel);
        else
            openAddress(doel);
    };
    return o;
}
} // namespace

thulpopener zethulpopener(thulpopener o)
{
    // Hands back the previous opener, so that a caller can put it back afterwards with a second
    // call. An empty function is accepted here, but the next help request that reaches it throws
    // std::bad_function_call.
    return std::exchange(opener(), std::move(o));
}

void toonhulp(std::int32_t context)
{
    if (helpsysteem) {
        // Checked on this route alone. On the web route the same number is simply not in the
        // table, and nothing happens.
        if (context == std::numeric_limits<std::int32_t>::min())
            throw RangeError();
        // The desktop's viewer has no way in to a topic; it opens on the file's own start page.
        opener()(helpsysteem->bestand, true);
        return;
    }
    // A number that is not in the table runs out of the loop without a message, whether or not a
    // help site is configured. The message below is for known topics that have no address to go
    // to.
    for (const thulppagina& p : hulppaginas()) {
        if (p.context != context)
            continue;
        // Only a configured web address goes to the browser; a guessed one would be worse than none.
        if (!isurl(hulpadres)) {
            melding(QStringLiteral("No help is available"), QString(), mtInformation, mbOK);
            return;
        }
        // Works on a copy, so the setting itself does not gain a slash.
        QString adres = hulpadres;
        if (!adres.endsWith(QChar('/')))
            adres += QChar('/');
        // With a help site folder "hulp" and context 10, the address ends in
        // "hulp/index.html?anova.htm"; the slash is the same whether the setting had one or not.
        opener()(adres + QStringLiteral("index.html?") + QString::fromLatin1(p.pagina) + QStringLiteral(".htm"), false);
        return;
    }
}

} // namespace pm
