/*
 * Lays out a cross table of counts and later writes its numbers and texts. bouwkruistabel stores
 * the chosen characteristics in the grid, has it compute the layout and makes the headers, lines
 * and merged cells. vulkruistabel reads the same layout fields back from the grid, so the grid's
 * layout must not change between the two calls. It collects the counts in a cube with margins and
 * looks up each cell there by the categories of its row and column. Another view needs only a new
 * call of vulkruistabel, which rebuilds the cube and overwrites the texts.
 */
#include "probability/kruistabel.h"

#include "core/format.h"

namespace pm {

namespace {

// A list may hold fewer than three characteristics: the levels past its end become kenmerkgeen.
std::int32_t code(const std::vector<std::int32_t>& lijst, std::size_t i)
{
    return i < lijst.size() ? lijst[i] : kenmerkgeen;
}

tlijn lijn(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, tlijnsoort soort)
{
    return tlijn{a, b, c, d, soort, lijndun};
}

QString procent(std::int32_t waarde, std::int32_t noemer)
{
    // An empty row or column has no percentage and shows a point, which also avoids dividing by
    // zero. Otherwise 3 of 8 gives "37.50 %"; the cast comes before the multiplication, so neither
    // overflow nor integer division spoils it.
    if (noemer == 0)
        return QStringLiteral(".");
    return format(QStringLiteral("%4.2f"), {static_cast<long double>(waarde) * 100 / noemer}) + QStringLiteral(" %");
}

} // namespace

std::unique_ptr<ttabel> bouwkruistabel(tfrektabel& g, const std::vector<std::int32_t>& rijcodes,
                                       const std::vector<std::int32_t>& kolomcodes)
{
    // Both setters run before the test for empty lists, so the grid takes over the new choice even
    // when the result is null.
    g.zetrijen(code(rijcodes, 0), code(rijcodes, 1), code(rijcodes, 2));
    g.zetkolommen(code(kolomcodes, 0), code(kolomcodes, 1), code(kolomcodes, 2));
    if (rijcodes.empty() && kolomcodes.empty())
        return nullptr;
    // Has to follow the setters and precede the reads below, which take the layout for the new
    // choice.
    g.maakindeling();
    const std::int32_t kR1 = g.rijcategorieen[0], kR2 = g.rijcategorieen[1], kR3 = g.rijcategorieen[2];
    const std::int32_t kC1 = g.kolomcategorieen[0], kC2 = g.kolomcategorieen[1], kC3 = g.kolomcategorieen[2];
    const std::int32_t LR = g.rijniveaus, LC = g.kolomniveaus;
    auto t = std::make_unique<ttabel>(g.tabelrijen, g.tabelkolommen);
    t->samenvoegingen.reserve(static_cast<std::size_t>(g.spanruimte));
    t->lijnen.reserve(static_cast<std::size_t>(g.lijnruimte));
    const std::int32_t laatsterij = g.tabelrijen - 1, laatstekolom = g.tabelkolommen - 1;

    // Column headers.
    if (kC1 == 1) {
        t->cel(0, laatstekolom).tekst = QStringLiteral("Count");
    } else {
        for (std::int32_t a = 0; a < kC1; ++a)
            for (std::int32_t b = 0; b < kC2; ++b)
                for (std::int32_t c = 0; c < kC3; ++c) {
                    // The three levels count like digits, the innermost fastest, after the LR
                    // columns of row headers. With 3, 2 and 1 categories and LR = 1, a = 2 and b =
                    // 1 give groep = 5 and q = 6.
                    const std::int32_t groep = a * kC2 * kC3 + LR;
                    const std::int32_t q = groep + b * kC3 + c;
                    // A line starts at the header row of the outermost level that changes here:
                    // row 0 for a new a, 1 for a new b, 2 for a new c. Starting higher would cut
                    // through a merged header cell.
                    const std::int32_t van = (b == 0 && c == 0) ? 0 : (c == 0 ? 1 : 2);
                    t->lijnen.push_back(lijn(q, van, q, laatsterij, lijnlinks));
                    t->cel(0, groep).tekst = g.categorienaam(g.kolomkenmerken[0], a);
                    if (LC >= 2)
                        t->cel(1, groep + b * kC3).tekst = g.categorienaam(g.kolomkenmerken[1], b);
                    if (LC == 3)
                        t->cel(2, q).tekst = g.categorienaam(g.kolomkenmerken[2], c);
                }
        for (std::int32_t r = 1; r <= LC; ++r)
            t->lijnen.push_back(lijn(0, r, laatstekolom, r, lijnboven));
        for (std::int32_t a = 0; a < kC1; ++a) {
            const std::int32_t groep = a * kC2 * kC3 + LR;
            // A merge is given as first column, first row, last column, last row, both ends
            // included. With kC2 = kC3 = 2 and LR = 1, group a = 1 spans columns 5 to 8 and its b
            // = 1 spans 7 to 8. The name stands in the first cell of the span.
            if (LC >= 2)
                t->samenvoegingen.push_back({groep, 0, groep + kC2 * kC3 - 1, 0});
            if (kC3 > 1)
                for (std::int32_t b = 0; b < kC2; ++b)
                    t->samenvoegingen.push_back({groep + b * kC3, 1, groep + (b + 1) * kC3 - 1, 1});
        }
        if (g.totaalkolom) {
            t->lijnen.push_back(lijn(laatstekolom, 0, laatstekolom, laatsterij, lijnlinks));
            t->cel(0, laatstekolom).tekst = QStringLiteral("Total");
        }
    }

    // Row headers.
    if (kR1 == 1) {
        t->cel(laatsterij, 0).tekst = QStringLiteral("Count");
    } else {
        // Mirrors the column headers with rows and columns exchanged, so `van` is now the column
        // where the line starts. Row headers are not merged; a name stands only in the first row
        // of its group.
        for (std::int32_t a = 0; a < kR1; ++a)
            for (std::int32_t b = 0; b < kR2; ++b)
                for (std::int32_t c = 0; c < kR3; ++c) {
                    const std::int32_t groep = a * kR2 * kR3 + LC;
                    const std::int32_t r = groep + b * kR3 + c;
                    const std::int32_t van = (b == 0 && c == 0) ? 0 : (c == 0 ? 1 : 2);
                    t->lijnen.push_back(lijn(van, r, laatstekolom, r, lijnboven));
                    t->cel(groep, 0).tekst = g.categorienaam(g.rijkenmerken[0], a);
                    if (kR2 > 1)
                        t->cel(groep + b * kR3, 1).tekst = g.categorienaam(g.rijkenmerken[1], b);
                    if (kR3 > 1)
                        t->cel(r, 2).tekst = g.categorienaam(g.rijkenmerken[2], c);
                }
        for (std::int32_t k = 1; k <= LR; ++k)
            t->lijnen.push_back(lijn(k, 0, k, laatsterij, lijnlinks));
        if (g.totaalrij) {
            t->lijnen.push_back(lijn(0, laatsterij, laatstekolom, laatsterij, lijnboven));
            t->cel(laatsterij, 0).tekst = QStringLiteral("Total");
        }
        for (std::int32_t r = 0; r <= laatsterij; ++r) {
            t->cel(r, 0).uitlijning = uitlijninglinks;
            for (std::int32_t k = LR; k <= laatstekolom; ++k)
                t->cel(r, k).uitlijning = uitlijningrechts;
        }
    }

    // When the table has both a total row and a total column, vulkruistabel does not write this
    // corner's number; it makes the text from the value set here.
    t->cel(laatsterij, laatstekolom).getal = g.totaal;
    t->dikkepen = 2;
    t->dunnepen = 1;
    return t;
}

void vulkruistabel(ttabel& t, const tfrektabel& g, std::int32_t weergave, tteltkubus& kubus)
{
    // The margins below are accumulated with +=, so counts left from an earlier fill would be
    // added again.
    for (auto& a : kubus)
        for (auto& b : a)
            b.fill(0);
    const std::array<std::int32_t, 3> kleurcodes{celblauw, celgroen, celwit};
    // Within a colour, having the circle adds 2 to the code and having the cross adds 1, while
    // index 0 in the cube means "with". So [k][0][1], circle without cross, reads the colour's
    // code plus 2.
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t ci = 0; ci < 2; ++ci)
            for (std::size_t cr = 0; cr < 2; ++cr)
                kubus[k][ci][cr] = g.codeaantallen[static_cast<std::size_t>(kleurcodes[k]) + (1 - ci) * 2 + (1 - cr)];
    // Colour categories are numbered over the present colours only, so the gap of a missing one is
    // closed. Without blue, green moves to 0 and white to 1; without green, white moves to 1. A
    // missing white is already last and needs no move.
    if (g.kleurenaanwezig == 2) {
        if (g.blauwaantal == 0) {
            kubus[0] = kubus[1];
            kubus[1] = kubus[2];
            kubus[2] = {};
        }
        if (g.groenaantal == 0) {
            kubus[1] = kubus[2];
            kubus[2] = {};
        }
    }
    // Reads indices 0 to 2 and adds only to cells with a 3 in some place, so no margin is counted
    // into another. A count of 4 at [0][1][0] goes to seven margins, among them [3][1][0],
    // [0][3][3] and [3][3][3].
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t ci = 0; ci < 3; ++ci)
            for (std::size_t cr = 0; cr < 3; ++cr) {
                const std::int32_t w = kubus[k][ci][cr];
                kubus[3][ci][cr] += w;
                kubus[k][3][cr] += w;
                kubus[k][ci][3] += w;
                kubus[3][3][cr] += w;
                kubus[3][ci][3] += w;
                kubus[k][3][3] += w;
                // The grand total is the margin over all three; a table with characteristics on
                // one side only reads it in its total cell.
                kubus[3][3][3] += w;
            }

    const std::int32_t kR1 = g.rijcategorieen[0], kR2 = g.rijcategorieen[1], kR3 = g.rijcategorieen[2];
    const std::int32_t kC1 = g.kolomcategorieen[0], kC2 = g.kolomcategorieen[1], kC3 = g.kolomcategorieen[2];
    const std::int32_t LR = g.rijniveaus, LC = g.kolomniveaus;
    const std::int32_t laatsterij = t.aantalrijen() - 1, laatstekolom = t.aantalkolommen() - 1;
    // Index 0 colour, 1 circle, 2 cross, from the characteristics' codes 1, 2 and 3.
    auto zet = [](std::array<std::int32_t, 3>& idx, std::int32_t kenmerk, std::int32_t waarde) {
        // A level without a characteristic has a code outside this range and leaves the index
        // untouched.
        if (kenmerk >= kenmerkkleur && kenmerk <= kenmerkkruis)
            idx[static_cast<std::size_t>(kenmerk - 1)] = waarde;
    };
    // Undoes the column numbering of bouwkruistabel. With kC2 = kC3 = 2, offset 5 gives 5 / 4 = 1,
    // (5 / 2) % 2 = 0 and 5 % 2 = 1. A level with a single category is skipped, so its index stays
    // on the margin.
    auto kolomindex = [&](std::array<std::int32_t, 3>& idx, std::int32_t qq) {
        if (kC1 > 1)
            zet(idx, g.kolomkenmerken[0], qq / (kC2 * kC3));
        if (kC2 > 1)
            zet(idx, g.kolomkenmerken[1], (qq / kC3) % kC2);
        if (kC3 > 1)
            zet(idx, g.kolomkenmerken[2], qq % kC3);
    };
    auto rijindex = [&](std::array<std::int32_t, 3>& idx, std::int32_t rr) {
        if (kR1 > 1)
            zet(idx, g.rijkenmerken[0], rr / (kR2 * kR3));
        if (kR2 > 1)
            zet(idx, g.rijkenmerken[1], (rr / kR3) % kR2);
        if (kR3 > 1)
            zet(idx, g.rijkenmerken[2], rr % kR3);
    };
    auto waarde = [&](const std::array<std::int32_t, 3>& idx) {
        return kubus[static_cast<std::size_t>(idx[0])][static_cast<std::size_t>(idx[1])]
                    [static_cast<std::size_t>(idx[2])];
    };
    const std::int32_t datarijen = kR1 * kR2 * kR3, datakolommen = kC1 * kC2 * kC3;
    for (std::int32_t r = LC; r < LC + datarijen; ++r)
        for (std::int32_t q = LR; q < LR + datakolommen; ++q) {
            // Starting at 3 sums over each characteristic that neither the row nor the column
            // sets.
            std::array<std::int32_t, 3> idx{3, 3, 3};
            kolomindex(idx, q - LR);
            rijindex(idx, r - LC);
            t.cel(r, q).getal = waarde(idx);
        }
    // Only the row sets indices here, so what stands in the columns stays at 3 and the cell gets
    // the row's sum.
    if (g.totaalkolom)
        for (std::int32_t r = LC; r < LC + datarijen; ++r) {
            std::array<std::int32_t, 3> idx{3, 3, 3};
            rijindex(idx, r - LC);
            t.cel(r, laatstekolom).getal = waarde(idx);
        }
    if (g.totaalrij)
        for (std::int32_t q = LR; q < LR + datakolommen; ++q) {
            std::array<std::int32_t, 3> idx{3, 3, 3};
            kolomindex(idx, q - LR);
            t.cel(laatsterij, q).getal = waarde(idx);
        }

    // Texts come last because the percentages divide by numbers in the last row or column, which
    // must be filled first. A row of 3 and 5 with total 8 shows 37.50 %, 62.50 % and 100.00 % in
    // the row view.
    for (std::int32_t r = LC; r <= laatsterij; ++r)
        for (std::int32_t q = LR; q <= laatstekolom; ++q) {
            const std::int32_t v = t.cel(r, q).getal;
            QString& tekst = t.cel(r, q).tekst;
            switch (weergave) {
            case weergaverijprocenten: tekst = procent(v, t.cel(r, laatstekolom).getal); break;
            case weergavekolomprocenten: tekst = procent(v, t.cel(laatsterij, q).getal); break;
            case weergavetotaalprocenten: tekst = procent(v, g.totaal); break;
            default: tekst = QString::number(v); break;
            }
        }
}

} // namespace pm
