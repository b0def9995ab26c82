/*
 * Counts a grid of coded cells, edits and sorts it, derives a tree and the sizes of a table from
 * the counts, and reads and writes the grid. The numbers in the tree come from codeaantallen,
 * which tellen fills from the cells and loadstream takes from the file when the grid has none.
 * After the cells change the order is tellen, zetvolgorde, maakboom, telboom, because each step
 * uses what earlier ones left behind. For the table, zetrijen and zetkolommen choose the
 * characteristics and maakindeling sizes them with the colour count of tellen. bewerkgebied and
 * loadstream do not recount, so that is left to their caller.
 */
#include "probability/frektabel.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "core/algprocs.h"
#include "core/errors.h"
#include "core/instellingen.h"
#include "core/streamfields.h"

namespace pm {

std::unique_ptr<tfrektabel> huidigefrektabel;

namespace {

bool iskleur(std::uint8_t code, std::uint8_t kleur)
{
    // The mask drops the marks: code 7, blue with cross and circle, gives 7 & 12 = 4.
    return (code & kleurbits) == kleur;
}

// The code counts of an empty grid come from its file as they stand, so their sums are held to
// the int32 range.
std::int32_t somcodes(const std::array<std::int32_t, 12>& aantallen, const tcodeset& codes)
{
    // Twelve int32 values cannot overflow 64 bits, so clamping once after the loop is enough.
    std::int64_t som = 0;
    for (std::size_t c = 0; c < 12; ++c)
        if (codes[c])
            som += aantallen[c];
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(som, INT32_MIN, INT32_MAX));
}

std::int32_t somcodes(const std::array<std::int32_t, 12>& aantallen)
{
    return somcodes(aantallen, tcodeset().set());
}

} // namespace

// Tries the twelve unexcluded codes one by one: catblauw gives 4 to 7, catkruis the odd codes 1 to
// 11. Codes from 12 up are never set, so excluded cells belong to no category, and an unknown
// category gives the empty set.
tcodeset categoriecodes(std::int32_t categorie)
{
    tcodeset s;
    for (std::uint8_t c = 0; c < 12; ++c) {
        bool in = false;
        switch (categorie) {
        case catblauw: in = iskleur(c, celblauw); break;
        case catgroen: in = iskleur(c, celgroen); break;
        case catwit: in = iskleur(c, celwit); break;
        case catcirkel: in = (c & celcirkel) != 0; break;
        case catkruis: in = (c & celkruis) != 0; break;
        case catgeencirkel: in = (c & celcirkel) == 0; break;
        case catgeenkruis: in = (c & celkruis) == 0; break;
        default: break;
        }
        s[c] = in;
    }
    return s;
}

std::int32_t tbranch::aantalkinderen() const
{
    std::int32_t n = 0;
    for (const auto& k : kinderen)
        n += k ? 1 : 0;
    return n;
}

tfrektabel::tfrektabel()
    : blauwnaam(QStringLiteral("Blue")), groennaam(QStringLiteral("Green")), cirkelnaam(QStringLiteral("Circle")),
      kruisnaam(QStringLiteral("Cross")), witnaam(QStringLiteral("White")), geencirkelnaam(QStringLiteral("No circle")),
      geenkruisnaam(QStringLiteral("No cross")), commentaar{QStringLiteral("Comments grid")}
{
}

void tfrektabel::nieuw(std::int32_t r, std::int32_t k)
{
    // Negative sizes become 0. Each cell starts as code 0, white without marks; the counts keep
    // their old values until tellen runs.
    rijen = std::max(r, 0);
    kolommen = std::max(k, 0);
    cellen.assign(static_cast<std::size_t>(kolommen), std::vector<std::uint8_t>(static_cast<std::size_t>(rijen), 0));
}

void tfrektabel::tellen()
{
    // Starts from the full rectangle and loses one for each excluded cell, so rijen and kolommen
    // must match the size of cellen.
    ingebruik = rijen * kolommen;
    blauwaantal = groenaantal = witaantal = kruisaantal = cirkelaantal = uitgesloten = 0;
    // On a grid without cells this wipes the code counts that came from its file.
    codeaantallen.fill(0);
    for (const auto& kolom : cellen)
        for (std::uint8_t c : kolom) {
            // An excluded cell still carries colour and mark bits, so it has to leave the loop
            // before those are looked at.
            if (c >= celuitgesloten) {
                ++uitgesloten;
                --ingebruik;
                continue;
            }
            if (c & celkruis)
                ++kruisaantal;
            if (c & celcirkel)
                ++cirkelaantal;
            if (c <= 3)
                ++witaantal;
            else if (c <= 7)
                ++blauwaantal;
            else
                ++groenaantal;
            // The colour bits can both be set in a byte from a file, giving 12 to 15; the array
            // has no slot for those.
            if (c < 12)
                ++codeaantallen[c];
        }
    allecellen = rijen * kolommen;
    // Each comparison adds 0 or 1, so blue and white without green gives 2.
    kleurenaanwezig = (blauwaantal > 0) + (groenaantal > 0) + (witaantal > 0);
    kleurvarieert = kleurenaanwezig > 1;
    cirkelvarieert = cirkelaantal > 0 && cirkelaantal < allecellen;
    kruisvarieert = kruisaantal > 0 && kruisaantal < allecellen;
    totaal = somcodes(codeaantallen);
}

void tfrektabel::bewerkgebied(std::int32_t links, std::int32_t boven, std::int32_t rechts, std::int32_t onder,
                              std::int32_t tool)
{
    // Tools 0, 4 and 8 put a colour, 1, 2 and 16 flip a single bit; another number leaves the grid
    // alone.
    const bool kleur = tool == 0 || tool == 4 || tool == 8;
    const bool wissel = tool == 1 || tool == 2 || tool == 16;
    if (!kleur && !wissel)
        return;
    // The corners are inclusive and cut to the grid, so a drag may end outside it. Corners in
    // reversed order select nothing.
    links = std::max(links, 0);
    boven = std::max(boven, 0);
    rechts = std::min(rechts, static_cast<std::int32_t>(cellen.size()) - 1);
    for (std::int32_t k = links; k <= rechts; ++k) {
        auto& kolom = cellen[static_cast<std::size_t>(k)];
        const std::int32_t laatste = std::min(onder, static_cast<std::int32_t>(kolom.size()) - 1);
        for (std::int32_t r = boven; r <= laatste; ++r) {
            auto& c = kolom[static_cast<std::size_t>(r)];
            // Only the marks survive, so painting a colour also lifts an exclusion: code 22 (16 +
            // 4 + 2) with tool 8 becomes 2 | 8 = 10. The flip below is its own inverse: tool 16
            // turns 5 into 21 and back into 5.
            if (kleur)
                c = static_cast<std::uint8_t>((c & (celkruis | celcirkel)) | tool);
            else
                c = static_cast<std::uint8_t>(c ^ tool);
        }
    }
}

// Orders by colour (blue, green, white), then cross before no cross, then circle before no circle,
// with excluded cells last: 7, 5, 6, 4, 11, 9, 10, 8, 3, 1, 2, 0. It must stay a strict order,
// false for equals, or the scans in quicksort run past the pivot.
bool gaatvoor(std::uint8_t a, std::uint8_t b)
{
    if (a == b)
        return false;
    // Testing a first makes two excluded cells equal in rank whatever their other bits.
    if (a >= celuitgesloten)
        return false;
    if (b >= celuitgesloten)
        return true;
    if ((a & kleurbits) == (b & kleurbits)) {
        const bool ka = a & celkruis, kb = b & celkruis;
        if (ka && !kb)
            return true;
        if (kb && !ka)
            return false;
        // Colour and cross agree here while the codes differ, so exactly one of the two has the
        // circle.
        return (a & celcirkel) != 0;
    }
    if (iskleur(a, celblauw))
        return true;
    if (iskleur(b, celblauw))
        return false;
    // The colours differ and neither is blue, so what remains is green before white.
    return iskleur(a, celgroen);
}

std::uint8_t tfrektabel::lineair(std::int32_t k) const
{
    // With 3 rows, k = 7 is column 2, row 1. rijen must not be 0; sorteer sees to that.
    return cel(k / rijen, k % rijen);
}
std::uint8_t& tfrektabel::lineair(std::int32_t k)
{
    return cel(k / rijen, k % rijen);
}

void tfrektabel::quicksort(std::int32_t lo, std::int32_t hi)
{
    std::int32_t i = lo, j = hi;
    // The pivot is a copy, since the swaps may move the cell it came from.
    const std::uint8_t spil = lineair((lo + hi) / 2);
    do {
        while (gaatvoor(lineair(i), spil))
            ++i;
        while (gaatvoor(spil, lineair(j)))
            --j;
        // Equal indices also count, so both move past the last cell and the two remaining parts do
        // not overlap.
        if (i <= j) {
            std::swap(lineair(i), lineair(j));
            ++i;
            --j;
        }
    } while (i <= j);
    if (lo < j)
        quicksort(lo, j);
    if (i < hi)
        quicksort(i, hi);
}

void tfrektabel::sorteer()
{
    // Every column holds rows cells (nieuw and the reader make them so).
    if (rijen > 0 && kolommen > 0 && static_cast<std::int32_t>(cellen.size()) == kolommen)
        quicksort(0, rijen * kolommen - 1);
}

QString tfrektabel::bestandtekst() const
{
    if (bestandsnaam.isEmpty())
        return QString();
    // Without settings the full name is shown, as with the long-name option on.
    if (!instelling || instelling->aan(sw::selbol_longnaam))
        return QStringLiteral("  File ") + bestandsnaam;
    return QStringLiteral("   File  ") + laatstedeel(bestandsnaam);
}

void tfrektabel::zetvolgorde()
{
    // A characteristic that does not vary would not split the tree, so it is skipped. With colour
    // and cross varying the order becomes 0, 1, 3. At most three entries precede the end mark,
    // which therefore fits in the fourth slot; what stands after it is old and not read.
    std::size_t i = 0;
    if (kleurvarieert)
        volgorde[i++] = volgordekleur;
    if (cirkelvarieert)
        volgorde[i++] = volgordecirkel;
    if (kruisvarieert)
        volgorde[i++] = volgordekruis;
    volgorde[i] = volgordeeinde;
}

void tfrektabel::telbladeren()
{
    // The product of the branches per level: three colours with both marks give 3 x 2 x 2 = 12
    // leaves, and an empty order leaves 1, the root itself.
    bladeren = 1;
    for (std::uint8_t v : volgorde) {
        if (v >= volgordeeinde)
            break;
        bladeren *= (v == volgordekleur && kleurenaanwezig == 3) ? 3 : 2;
    }
}

std::unique_ptr<tbranch> tfrektabel::nieuwetak(const tbranch& ouder, const QString& naam, std::int32_t categorie,
                                               std::int32_t& teller)
{
    auto t = std::make_unique<tbranch>();
    // Counted before use, so the first branch is 1. The number is used up even when no such editor
    // exists, which keeps the numbers tied to the building order. Three colours with both marks
    // make 3 + 6 + 12 = 21 branches; any branch past 30 keeps editor 0.
    ++teller;
    if (teller <= aantalnaameditors && (!editors || editors->bestaat(teller))) {
        t->editor = teller;
        if (editors)
            editors->zettag(teller, categorie);
    }
    t->naam = naam;
    t->tag = categorie;
    // A branch holds what its parent holds and its own category allows: Cross under Blue is {4, 5,
    // 6, 7} cut down to {5, 7}.
    t->codes = ouder.codes & categoriecodes(categorie);
    return t;
}

// Builds depth first: the whole subtree of one child is made before the next child, so the editor
// numbers run down a branch before going to its sibling. Changing the order of these calls
// renumbers the editors.
void tfrektabel::bouwkinderen(tbranch& tak, std::int32_t niveau, std::int32_t& teller)
{
    // An order read from a file may hold any byte: anything but the three characteristics ends it.
    if (niveau >= 4 || volgorde[static_cast<std::size_t>(niveau)] >= volgordeeinde)
        return;
    const std::uint8_t kenmerk = volgorde[static_cast<std::size_t>(niveau)];
    if (kenmerk == volgordekleur) {
        tak.kinderen[0] = blauwaantal > 0 ? nieuwetak(tak, blauwnaam, catblauw, teller)
                                          : nieuwetak(tak, groennaam, catgroen, teller);
    } else if (kenmerk == volgordekruis) {
        tak.kinderen[0] = nieuwetak(tak, kruisnaam, catkruis, teller);
    } else {
        tak.kinderen[0] = nieuwetak(tak, cirkelnaam, catcirkel, teller);
    }
    bouwkinderen(*tak.kinderen[0], niveau + 1, teller);
    if (kenmerk == volgordekleur) {
        // Green is second only when blue took the first place; with either colour absent, white is
        // the second one. So blue and white give Blue, White, and green and white give Green,
        // White.
        tak.kinderen[1] = (blauwaantal == 0 || groenaantal == 0) ? nieuwetak(tak, witnaam, catwit, teller)
                                                                 : nieuwetak(tak, groennaam, catgroen, teller);
    } else if (kenmerk == volgordekruis) {
        tak.kinderen[1] = nieuwetak(tak, geenkruisnaam, catgeenkruis, teller);
    } else {
        tak.kinderen[1] = nieuwetak(tak, geencirkelnaam, catgeencirkel, teller);
    }
    bouwkinderen(*tak.kinderen[1], niveau + 1, teller);
    if (kenmerk == volgordekleur && kleurenaanwezig == 3) {
        tak.kinderen[2] = nieuwetak(tak, witnaam, catwit, teller);
        bouwkinderen(*tak.kinderen[2], niveau + 1, teller);
    }
}

void tfrektabel::maakboom()
{
    // All editors are hidden first, because the new tree may have fewer branches than the old one
    // and nieuwetak only tags them.
    if (editors)
        for (std::int32_t i = 1; i <= aantalnaameditors; ++i)
            if (editors->bestaat(i))
                editors->verberg(i);
    // This destroys the old tree, so pointers to its branches do not survive a rebuild.
    wortel = std::make_unique<tbranch>();
    wortel->naam = QStringLiteral("Total");
    for (std::size_t c = 0; c < 12; ++c)
        wortel->codes[c] = true;
    std::int32_t teller = 0;
    if (volgorde[0] < volgordeeinde)
        bouwkinderen(*wortel, 0, teller);
    // Following the first children is enough, since every branch of a level is split in the same
    // way. One level below the root gives 0, two give 1, three or more give 2.
    const tbranch* eerste = wortel->kinderen[0].get();
    if (eerste) {
        const tbranch* klein = eerste->kinderen[0].get();
        if (!klein)
            boomdiepte = 0;
        else if (klein->kinderen[0])
            boomdiepte = 2;
        else
            boomdiepte = 1;
    }
}

void tfrektabel::telboom(tbranch& tak)
{
    // Each branch sums the code counts through its own set instead of adding up its children, so
    // codeaantallen must be current but the order of the visits is free.
    tak.aantal = somcodes(codeaantallen, tak.codes);
    for (auto& k : tak.kinderen)
        if (k)
            telboom(*k);
}

void tfrektabel::telboom()
{
    // The total is refreshed even when there is no tree yet.
    totaal = somcodes(codeaantallen);
    if (!wortel)
        return;
    wortel->aantal = totaal;
    telboom(*wortel);
}

void tfrektabel::zetrijen(std::int32_t a, std::int32_t b, std::int32_t c)
{
    rijkenmerken = {a, b, c};
}
void tfrektabel::zetkolommen(std::int32_t a, std::int32_t b, std::int32_t c)
{
    kolomkenmerken = {a, b, c};
}

std::int32_t tfrektabel::aantalcategorieen(std::int32_t kenmerk) const
{
    // No characteristic counts as one category, which keeps the products in maakindeling right.
    switch (kenmerk) {
    case kenmerkkleur: return kleurenaanwezig;
    case kenmerkcirkel:
    case kenmerkkruis: return 2;
    default: return 1;
    }
}

void tfrektabel::maakindeling()
{
    // Levels count from the front: a gap in second place leaves one level, whatever stands third.
    // With no characteristic at all there is still one level for the heading.
    auto niveaus = [](const std::array<std::int32_t, 3>& k) {
        if (k[0] != kenmerkgeen && k[1] != kenmerkgeen && k[2] != kenmerkgeen)
            return 3;
        if (k[0] != kenmerkgeen && k[1] != kenmerkgeen)
            return 2;
        return 1;
    };
    for (std::size_t i = 0; i < 3; ++i) {
        rijcategorieen[i] = aantalcategorieen(rijkenmerken[i]);
        kolomcategorieen[i] = aantalcategorieen(kolomkenmerken[i]);
    }
    rijniveaus = niveaus(rijkenmerken);
    kolomniveaus = niveaus(kolomkenmerken);
    // Rows by circle and columns by three colours and cross give 3 x 2 x 1 = 6 data columns and 2
    // data rows. With one row level, two column levels and both totals the table is 6 + 1 + 1 = 8
    // columns by 2 + 2 + 1 = 5 rows.
    const std::int32_t datakolommen = kolomcategorieen[0] * kolomcategorieen[1] * kolomcategorieen[2];
    const std::int32_t datarijen = rijcategorieen[0] * rijcategorieen[1] * rijcategorieen[2];
    tabelkolommen = datakolommen + rijniveaus;
    tabelrijen = datarijen + kolomniveaus;
    // With a single category a total would only repeat the data, so there is none.
    totaalrij = rijcategorieen[0] > 1;
    totaalkolom = kolomcategorieen[0] > 1;
    tabelrijen += totaalrij ? 1 : 0;
    tabelkolommen += totaalkolom ? 1 : 0;
    // One span per first- and second-level group of the columns; one line per data row and
    // column plus the level lines and the two total lines.
    spanruimte = kolomcategorieen[0] + kolomcategorieen[0] * kolomcategorieen[1];
    lijnruimte = datakolommen + datarijen + kolomniveaus + rijniveaus + 2;
}

QString tfrektabel::categorienaam(std::int32_t kenmerk, std::int32_t index) const
{
    if (kenmerk == kenmerkcirkel)
        return index == 1 ? geencirkelnaam : cirkelnaam;
    if (kenmerk == kenmerkkruis)
        return index == 1 ? geenkruisnaam : kruisnaam;
    if (kenmerk == kenmerkkleur) {
        const std::array<std::pair<std::int32_t, const QString*>, 3> kleuren{
            {{blauwaantal, &blauwnaam}, {groenaantal, &groennaam}, {witaantal, &witnaam}}};
        // The index counts only colours that occur, matching the number from aantalcategorieen:
        // with green and white, 0 is green and 1 is white. n goes up only for a colour with cells,
        // and an index beyond them falls through to the empty name.
        std::int32_t n = 0;
        for (const auto& [aantal, naam] : kleuren)
            if (aantal > 0 && n++ == index)
                return *naam;
    }
    return QString();
}

tkwfuitkomst tfrektabel::loadstream(BinaryStream& s)
{
    try {
        // Everything is read into locals and assigned after the last read, so a failure halfway
        // leaves the grid as it was. The names come in the order in which schrijf puts them, green
        // before blue.
        QString gr = leeskortetekst(s), bl = leeskortetekst(s), wi = leeskortetekst(s), ci = leeskortetekst(s),
                kr = leeskortetekst(s), gc = leeskortetekst(s), gk = leeskortetekst(s);
        const std::int32_t r = s.readI32();
        const std::int32_t k = s.readI32();
        if (r < 0 || k < 0)
            return tkwfuitkomst::beschadigd;
        if (r > maxrasterrijen || k > maxrasterkolommen)
            return tkwfuitkomst::tegroot;
        const qint64 aantal = static_cast<qint64>(r) * k;
        // Each cell takes one byte, so a size the rest of the stream cannot fill is refused before
        // the columns are made.
        if (aantal > s.bytesLeft())
            return tkwfuitkomst::beschadigd;
        std::vector<std::vector<std::uint8_t>> c(static_cast<std::size_t>(k));
        for (auto& kolom : c) {
            QByteArray b = s.readBytes(r);
            kolom.assign(b.begin(), b.end());
        }
        // Starting from the present values lets a grid with cells keep them, as its file does not
        // hold these fields.
        std::array<std::uint8_t, 4> vo = volgorde;
        std::array<std::int32_t, 12> ca = codeaantallen;
        std::array<std::uint8_t, 36> ge = gereserveerd;
        // This test must agree with the cellen.empty() branch of schrijf, or everything after it
        // is read from the wrong place.
        if (r == 0 && k == 0) {
            s.readBytes(reinterpret_cast<char*>(vo.data()), 4);
            for (auto& a : ca)
                a = s.readI32();
            s.readBytes(reinterpret_cast<char*>(ge.data()), 36);
        }
        QStringList co;
        leeslijst(s, co);
        groennaam = gr;
        blauwnaam = bl;
        witnaam = wi;
        cirkelnaam = ci;
        kruisnaam = kr;
        geencirkelnaam = gc;
        geenkruisnaam = gk;
        rijen = r;
        kolommen = k;
        cellen = std::move(c);
        volgorde = vo;
        codeaantallen = ca;
        gereserveerd = ge;
        commentaar = std::move(co);
        // This setting is not in the stream, so a newly read grid starts with it off.
        takpercentages = false;
        return tkwfuitkomst::gelezen;
    } catch (const StreamError&) {
    } catch (const RangeError&) {
    }
    return tkwfuitkomst::beschadigd;
}

void tfrektabel::schrijf(BinaryStream& s) const
{
    for (const QString* n :
         {&groennaam, &blauwnaam, &witnaam, &cirkelnaam, &kruisnaam, &geencirkelnaam, &geenkruisnaam})
        schrijfkortetekst(s, *n);
    // The sizes come from the cells themselves, so the header fits the bytes that follow even if
    // rijen and kolommen differ.
    s.writeI32(cellen.empty() ? 0 : static_cast<std::int32_t>(cellen.front().size()));
    s.writeI32(static_cast<std::int32_t>(cellen.size()));
    for (const auto& kolom : cellen)
        s.writeBytes(reinterpret_cast<const char*>(kolom.data()), static_cast<qint64>(kolom.size()));
    if (cellen.empty()) {
        s.writeBytes(reinterpret_cast<const char*>(volgorde.data()), 4);
        for (std::int32_t a : codeaantallen)
            s.writeI32(a);
        s.writeBytes(reinterpret_cast<const char*>(gereserveerd.data()), 36);
    }
    try {
        schrijflijst(commentaar, s);
    } catch (const RangeError&) {
        throw StreamError("Stream write error"); // a comment line too long for its field
    }
}

std::unique_ptr<tfrektabel> tfrektabel::load(const QString& naam, tkwfuitkomst& uitkomst)
{
    auto bron = openmodelbron(naam);
    if (!bron) {
        uitkomst = tkwfuitkomst::nietgeopend;
        return nullptr;
    }
    auto t = std::make_unique<tfrektabel>();
    BinaryStream s(*bron);
    uitkomst = t->loadstream(s);
    if (uitkomst != tkwfuitkomst::gelezen)
        return nullptr;
    t->bestandsnaam = naam;
    // Gives a grid without cells its total from the stored counts. A grid with cells still has
    // zero counts here and gets its total from tellen.
    t->totaal = somcodes(t->codeaantallen);
    return t;
}

bool tfrektabel::store(const QString& naam)
{
    if (!bewaarmodel(naam, [this](BinaryStream& s) { schrijf(s); }))
        return false;
    // The name changes only after a successful write, so a failed one keeps the old name.
    bestandsnaam = naam;
    return true;
}

QString kwfleesfout(const QString& naam, tkwfuitkomst uitkomst)
{
    switch (uitkomst) {
    case tkwfuitkomst::gelezen: return QString();
    case tkwfuitkomst::nietgeopend: return QStringLiteral("Cannot open ") + naam;
    case tkwfuitkomst::beschadigd: return naam + QStringLiteral(" is not a valid frequency-grid file");
    // The limits are spelled out in this text, so it has to change along with maxrasterrijen and
    // maxrasterkolommen.
    case tkwfuitkomst::tegroot: return naam + QStringLiteral(": a grid has at most 200 rows and 200 columns here");
    }
    return QString();
}

} // namespace pm
