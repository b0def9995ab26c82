/*
 * Reads and writes the settings of a simulation as a binary stream, keeps the one document the
 * program shares, and compares two documents. Reading follows the version number at the front and
 * fills in defaults where an older version has no field; writing knows the newest layout only. The
 * stream has no names or tags between the fields, so lees and schrijf must go through them in the
 * same order.
 */
#include "random/simulatie.h"

#include <cmath>
#include <exception>
#include <tuple>

#include "core/streamfields.h"
#include "core/taal.h"
#include "core/modelbestand.h"

namespace pm {

// Set as soon as the number has been read, before it is judged, so after a refused file it holds
// that file's number. A stream too short for a version leaves the previous value.
std::int32_t leesversiesimulatie = 0;

namespace {

// The version has grown one at a time, to 6: a newer file stays far below this, while the first
// four bytes of a text (each 9 or more) read as at least 150 million.
constexpr std::int32_t hoogstedenkbareversie = 1000;

} // namespace
std::unique_ptr<tsimulatie> huidigesimulatie;

// Kept apart from the .sample reader (distsampling.cpp): alike in manner, the two files share no field.
tleesuitkomst tsimulatie::lees(BinaryStream& s)
{
    try {
        const std::int32_t versie = s.readI32();
        leesversiesimulatie = versie;
        // The first bytes of some other file read as a version no program has written: such
        // a file is damaged, not newer.
        if (versie < 1 || versie > hoogstedenkbareversie)
            return tleesuitkomst::beschadigd;
        // Versions 7 to 1000 get this far and count as newer; 0 or 1001 has already been turned
        // away as damaged, without the warning.
        if (meldnieuwereversie(versie, simulatieversie))
            return tleesuitkomst::nieuwereversie;

        // Read into a copy, so that a file that ends too early changes nothing.
        tsimulatie t = *this;
        t.soort = s.readI32();
        t.formules = leestekstlijst(s);
        t.kanssucces = s.readExtended();
        t.heelvan = s.readI32();
        t.heeltot = s.readI32();
        t.uniformvan = s.readExtended();
        t.uniformtot = s.readExtended();
        t.normaalgem = s.readExtended();
        t.normaalsd = s.readExtended();
        t.binomiaalkans = s.readExtended();
        const std::int32_t n = s.readI32();
        t.binomiaaln = n >= 1 && n <= 1000 ? static_cast<long double>(n) : 0.0L;
        t.expgem = s.readExtended();
        t.lambda = s.readExtended();
        t.aantalpertrekking = s.readI32();
        t.toonsom = s.readBool();
        t.toongem = s.readBool();
        t.toonspreiding = s.readBool();
        t.weergave = s.readI32();
        t.aantalkeer = s.readI32();
        if (versie > 1) {
            t.grootheid = s.readI32();
            t.klassen = s.readI32();
            t.normaalbenadering = s.readBool();
            t.gereserveerd1 = s.readU8();
            t.gereserveerd2 = s.readU8();
        } else {
            // t began as a copy of the present document, so what version 1 lacks is set here;
            // otherwise the settings of the document that was open would remain in it.
            t.grootheid = t.klassen = 0;
            t.normaalbenadering = false;
            t.gereserveerd1 = t.gereserveerd2 = 0;
        }
        if (versie >= 3) {
            t.gooivan = s.readI32();
            t.gooitot = s.readI32();
            t.gooigetal = s.readI32();
        } else if (versie == 2) {
            t.gooivan = 1;
            t.gooitot = 1;
            t.gooigetal = 6;
        }
        if (versie < 3) {
            t.lootjestot = 10;
            t.lootjesvan = 1;
            t.getallenlijst = QStringList{QStringLiteral("73;85;89.2")};
        } else {
            t.lootjestot = s.readI32();
            t.lootjesvan = s.readI32();
            // The copy still holds the present document's lines, so they are removed before the
            // file's own lines are read. Version 6 has a list form of its own, the one schrijf
            // uses; versions 3 to 5 share the other form.
            t.getallenlijst.clear();
            if (versie == 6)
                leeslijst2(s, t.getallenlijst);
            else
                leeslijst(s, t.getallenlijst);
        }
        if (versie < 5) {
            t.uniekvan = 1;
            t.uniektot = 6;
            t.uniekaantal = 6;
            t.gooikeer = 1;
            t.ruism1 = 0.0L;
            t.ruiss1 = 1.0L;
            t.ruism2 = 0.0L;
            t.ruiss2 = 10.0L;
            t.ruiskans = 0.9L;
        } else {
            t.uniekvan = s.readI32();
            t.uniektot = s.readI32();
            t.uniekaantal = s.readI32();
            t.gooikeer = s.readI32();
            t.ruism1 = s.readExtended();
            t.ruiss1 = s.readExtended();
            t.ruism2 = s.readExtended();
            t.ruiss2 = s.readExtended();
            t.ruiskans = s.readExtended();
        }
        // Files of version 5 or 6 can end just before these fields, and the version does not tell,
        // so the bytes left decide. The block takes 42 bytes, three reals of 10 and three integers
        // of 4. With nothing left the defaults below apply; with 20 bytes left the read runs out
        // halfway and the file counts as damaged.
        if (versie >= 5 && s.bytesLeft() > 0) {
            t.driehoekmin = s.readExtended();
            t.driehoektop = s.readExtended();
            t.driehoekmax = s.readExtended();
            t.hyperpopulatie = s.readI32();
            t.hyperdeelgroep = s.readI32();
            t.hypersteekproef = s.readI32();
        } else {
            t.driehoekmin = 1.0L;
            t.driehoektop = 3.0L;
            t.driehoekmax = 4.0L;
            t.hyperpopulatie = 40;
            t.hyperdeelgroep = 10;
            t.hypersteekproef = 15;
        }
        t.bestandsnaam = bestandsnaam;
        *this = std::move(t);
        return tleesuitkomst::gelezen;
    } catch (const std::exception&) {
        // StreamError for bytes that end too early, RangeError for a count or length that does
        // not fit its form
        return tleesuitkomst::beschadigd;
    }
}

// Writes the version 6 layout whatever version the document was read from, so saving an old file
// brings it up to date. A new field needs a new version number and a place in lees, schrijf and
// operator==.
void tsimulatie::schrijf(BinaryStream& s) const
{
    s.writeI32(simulatieversie);
    s.writeI32(soort);
    schrijftekstlijst(s, formules);
    s.writeExtended(kanssucces);
    s.writeI32(heelvan);
    s.writeI32(heeltot);
    for (long double x : {uniformvan, uniformtot, normaalgem, normaalsd, binomiaalkans})
        s.writeExtended(x);
    // The count is a real in memory and an int32 in the file: 12.6 is stored as 13, and 0.4 or
    // 1001 as 0. The range is tested before the cast, which also keeps a NaN out of it.
    const long double n = std::nearbyint(binomiaaln);
    s.writeI32(n >= 1 && n <= 1000 ? static_cast<std::int32_t>(n) : 0);
    s.writeExtended(expgem);
    s.writeExtended(lambda);
    s.writeI32(aantalpertrekking);
    s.writeBool(toonsom);
    s.writeBool(toongem);
    s.writeBool(toonspreiding);
    for (std::int32_t x : {weergave, aantalkeer, grootheid, klassen})
        s.writeI32(x);
    s.writeBool(normaalbenadering);
    // The two reserved bytes keep their place in the layout but go out as 0, whatever lees found
    // in them.
    s.writeU8(0);
    s.writeU8(0);
    for (std::int32_t x : {gooivan, gooitot, gooigetal, lootjestot, lootjesvan})
        s.writeI32(x);
    schrijflijst2(getallenlijst, s);
    for (std::int32_t x : {uniekvan, uniektot, uniekaantal, gooikeer})
        s.writeI32(x);
    for (long double x : {ruism1, ruiss1, ruism2, ruiss2, ruiskans, driehoekmin, driehoektop, driehoekmax})
        s.writeExtended(x);
    for (std::int32_t x : {hyperpopulatie, hyperdeelgroep, hypersteekproef})
        s.writeI32(x);
}

void leesstartsimulatie(const QString& naam, bool adres)
{
    // Unlike the sampling slots, a failed read leaves this one as it was: the window shows its own defaults.
    leesstartmodel(huidigesimulatie, naam, adres);
}

// Compares the settings exactly, through tuples of references, so nothing is copied. The file name
// and the two reserved bytes are left out: the same settings under another name are equal. A field
// missing from this list could change without the comparison noticing.
bool operator==(const tsimulatie& a, const tsimulatie& b)
{
    const auto velden = [](const tsimulatie& d) {
        return std::tie(d.soort, d.formules, d.kanssucces, d.heelvan, d.heeltot, d.uniformvan, d.uniformtot,
                        d.normaalgem, d.normaalsd, d.binomiaalkans, d.binomiaaln, d.expgem, d.lambda,
                        d.aantalpertrekking, d.toonsom, d.toongem, d.toonspreiding, d.weergave, d.aantalkeer,
                        d.grootheid, d.klassen, d.normaalbenadering, d.gooivan, d.gooitot, d.gooigetal, d.lootjestot,
                        d.lootjesvan, d.getallenlijst, d.uniekvan, d.uniektot, d.uniekaantal, d.gooikeer, d.ruism1,
                        d.ruiss1, d.ruism2, d.ruiss2, d.ruiskans, d.driehoekmin, d.driehoektop, d.driehoekmax,
                        d.hyperpopulatie, d.hyperdeelgroep, d.hypersteekproef);
    };
    return velden(a) == velden(b);
}

} // namespace pm
