/*
 * Works out the data window's table from settings packed in each variable's instellingA bytes.
 * MakeShowVarList builds the layout from the stored positions and pixel widths. Autofit and
 * zetlabels change widths only in that layout; bewaarlengte writes them back, and a layout built
 * before that call starts from the old widths. The layout holds plain pointers to the variables,
 * so it is stale once the variable list is rebuilt.
 */
#include "datawindow/rasterindeling.h"

#include <algorithm>

#include "core/setup.h"
#include "core/variabele.h"

namespace pm {

namespace {

std::int16_t leeswoord(const tvariabele& v, int plek)
{
    // The cast restores the sign: bytes FE FF form 0xFFFE, which is -2, a hidden variable.
    return static_cast<std::int16_t>(v.instellingA[static_cast<std::size_t>(plek)] |
                                     (v.instellingA[static_cast<std::size_t>(plek + 1)] << 8));
}

void zetwoord(tvariabele& v, int plek, std::int16_t n)
{
    const auto u = static_cast<std::uint16_t>(n);
    v.instellingA[static_cast<std::size_t>(plek)] = static_cast<std::uint8_t>(u & 0xFF);
    v.instellingA[static_cast<std::size_t>(plek + 1)] = static_cast<std::uint8_t>(u >> 8);
}

std::int16_t klem16(int n)
{
    // Limits the value first, so that a large width does not wrap to a negative one.
    return static_cast<std::int16_t>(std::clamp(n, -32768, 32767));
}

} // namespace

std::int16_t kolompositie(const tvariabele& v)
{
    return leeswoord(v, 0);
}
void zetkolompositie(tvariabele& v, std::int16_t n)
{
    zetwoord(v, 0, n);
}
std::int16_t pixelscodes(const tvariabele& v)
{
    return leeswoord(v, 2);
}
void zetpixelscodes(tvariabele& v, std::int16_t n)
{
    zetwoord(v, 2, n);
}
std::int16_t pixelslabels(const tvariabele& v)
{
    return leeswoord(v, 4);
}
void zetpixelslabels(tvariabele& v, std::int16_t n)
{
    zetwoord(v, 4, n);
}

int tekenbreedtevan(const std::function<int(const QString&)>& tekstbreedte)
{
    // At least 1, so that widths multiplied from it do not become 0.
    return std::max(1, tekstbreedte(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")) / 26);
}

int pixelbreedte(const tvariabele& v)
{
    return v.toonlabels == 1 ? pixelslabels(v) : pixelscodes(v);
}

void zetpixelbreedte(tvariabele& v, int pixels)
{
    if (v.toonlabels == 1)
        zetpixelslabels(v, klem16(pixels));
    else
        zetpixelscodes(v, klem16(pixels));
}

trasterindeling MakeShowVarList(tsetup& set, int tekenbreedte, bool eerstevast)
{
    trasterindeling r;
    for (tvariabele& v : set.variabelen()) {
        const int k = kolompositie(v);
        if (k == kolompositieverborgen)
            continue;
        if (k == kolompositieachteraan) {
            r.toonvars.push_back(&v);
            continue;
        }
        // Placed before the first variable with a higher position, so equal positions keep the
        // list's order: 3, 1, 2 come out as 1, 2, 3.
        const auto hoger = std::find_if(r.toonvars.begin(), r.toonvars.end(),
                                        [k](const tvariabele* w) { return kolompositie(*w) > k; });
        r.toonvars.insert(hoger, &v);
    }
    // Column 0 and the empty columns come on top of the variables: 3 shown variables make 14
    // widths.
    r.breedtes.assign(r.toonvars.size() + 1 + legekolommen, 10 * tekenbreedte);
    r.breedtes[0] = 6 * tekenbreedte;
    for (std::size_t i = 0; i < r.toonvars.size(); ++i) {
        tvariabele& v = *r.toonvars[i];
        int w = pixelbreedte(v);
        // Below 1 means no width was stored; the one made here is kept in the variable for the
        // next layout.
        if (w < 1) {
            w = v.kolombreedte() * tekenbreedte;
            zetpixelbreedte(v, w);
        }
        r.breedtes[i + 1] = w;
        // Renumbered only after every variable has its place, since the search above compares the
        // stored positions. Hidden variables keep theirs.
        zetkolompositie(v, klem16(static_cast<int>(i) + 1));
    }
    r.rijen = set.personen().Count() + 1 + legerijen;
    // The first variable is fixed beside the record numbers only when another one is left to
    // scroll.
    r.vastekolommen = eerstevast && r.toonvars.size() > 1 ? 2 : 1;
    return r;
}

void bewaarlengte(const trasterindeling& indeling, int tekenbreedte)
{
    for (std::size_t i = 0; i < indeling.toonvars.size(); ++i) {
        tvariabele& v = *indeling.toonvars[i];
        const int w = indeling.breedtes[i + 1];
        const auto tekens = klem16(w / std::max(1, tekenbreedte));
        zetpixelbreedte(v, w);
        // The same switch that picks the pixel field in zetpixelbreedte picks the character field,
        // so both describe one display.
        if (v.toonlabels == 1)
            v.labelbreedte = tekens;
        else
            v.waardebreedte = tekens;
    }
}

void autofit(trasterindeling& indeling, const tsetup& set, int tekenbreedte,
             const std::function<int(const QString&)>& tekstbreedte)
{
    tekenbreedte = std::max(1, tekenbreedte);
    for (std::size_t i = 0; i < indeling.toonvars.size(); ++i) {
        const tvariabele& v = *indeling.toonvars[i];
        int lengte = 0;
        // Labels are measured from the definition; without them the text of every case is read,
        // which takes time on a large data set.
        if (v.toonlabels == 1 && v.heeftlabels()) {
            lengte = v.indeling().labels.maxlengte();
        } else {
            QString tekst;
            bool numeriek = false, vast = false;
            for (const tpersoon& p : set.personen()) {
                set.geeftekst(&v, p, tekst, numeriek, vast);
                lengte = std::max(lengte, static_cast<int>(tekst.size()));
            }
        }
        int tekens = lengte + 1;
        const int naam = tekstbreedte(v.naam);
        // The name is measured in pixels, the texts in characters. At 8 pixels a character, a text
        // of 5 gives 6 characters or 48 pixels; a name of 60 pixels raises that to 70 / 8 + 1 = 9,
        // or 72 pixels.
        if (naam > tekens * tekenbreedte)
            tekens = (naam + 10) / tekenbreedte + 1;
        indeling.breedtes[i + 1] = tekens * tekenbreedte;
    }
    for (std::size_t c = indeling.toonvars.size() + 1; c < indeling.breedtes.size(); ++c)
        indeling.breedtes[c] = 10 * tekenbreedte;
}

void zetlabels(trasterindeling& indeling, tsetup& set, bool labels, int tekenbreedte)
{
    // Runs over the whole list, so hidden variables follow the switch too.
    for (tvariabele& v : set.variabelen()) {
        if (v.soort != soortLabel) {
            v.toonlabels = 0;
            continue;
        }
        v.toonlabels = labels ? 1 : 0;
    }
    for (std::size_t i = 0; i < indeling.toonvars.size(); ++i) {
        const tvariabele& v = *indeling.toonvars[i];
        if (v.soort != soortLabel || v.toonlabels != 1)
            continue;
        const int nodig = std::max(2, v.indeling().labels.maxlengte()) * tekenbreedte;
        // Widens only: a column that is already broader keeps its width.
        indeling.breedtes[i + 1] = std::max(indeling.breedtes[i + 1], nodig);
    }
}

void nummergekozen(tvarlist& lijst, const std::vector<tvariabele*>& gekozen, tvariabele* vastevar)
{
    // Compares counts alone, so gekozen must not hold a variable twice.
    const bool allemaal = static_cast<int>(gekozen.size()) >= lijst.Count();
    if (!allemaal) {
        for (tvariabele& v : lijst)
            zetkolompositie(v, kolompositieverborgen);
        // Position 0 sorts before the chosen ones; if vastevar is also in gekozen, the loop below
        // replaces it with its number there.
        if (vastevar)
            zetkolompositie(*vastevar, 0);
    }
    std::int16_t n = 1;
    for (tvariabele* v : gekozen)
        zetkolompositie(*v, n++);
}

int nodigebreedte(int tekstbreedte, int kolombreedte)
{
    // Keeps 10 pixels of margin: a column of 100 holds a text of 90, while 91 asks for 101.
    return tekstbreedte > kolombreedte - 10 ? tekstbreedte + 10 : 0;
}

} // namespace pm
