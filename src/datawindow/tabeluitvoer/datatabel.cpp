/*
 * Collects the records to show, fills a ttabel from them cell by cell and, apart from that,
 * measures the chosen columns. The order of gekozen fixes the order of the columns in both the
 * table and kolommen. The record list holds bare pointers into the setup's case list, so it is
 * good only while that list is unchanged; maakdatatabel uses and drops it within one call.
 */
#include "datawindow/tabeluitvoer/datatabel.h"

#include "core/setup.h"
#include "core/vars.h"
#include "output/tabel.h"

namespace pm {

std::vector<const tpersoon*> genomenrecords(const tsetup& set, bool alleengeselecteerd)
{
    std::vector<const tpersoon*> r;
    for (const tpersoon& p : set.personen())
        if (!alleengeselecteerd || p.geselecteerd)
            r.push_back(&p);
    return r;
}

// The result is twofold: the sum is returned, while the separate widths stay behind in the global
// kolommen until the next call replaces them.
int bepaalbreedte(const std::vector<const tvariabele*>& gekozen)
{
    kolommen.clear();
    int totaal = 0;
    for (const tvariabele* v : gekozen) {
        tmycolumn k;
        k.naam = v->naam;
        k.breedte = v->kolombreedte();
        totaal += k.breedte;
        kolommen.push_back(std::move(k));
    }
    return totaal;
}

std::unique_ptr<ttabel> maakdatatabel(const tsetup& set, const std::vector<const tvariabele*>& gekozen,
                                      bool alleengeselecteerd)
{
    const std::vector<const tpersoon*> records = genomenrecords(set, alleengeselecteerd);
    if (records.empty())
        return nullptr;
    const int kolomtal = static_cast<int>(gekozen.size());
    // Row 0 and column 0 come on top of the data: 20 records and 3 variables give 21 rows by 4
    // columns, with records[0] in row 1 and gekozen[0] in column 1.
    auto t = std::make_unique<ttabel>(static_cast<std::int32_t>(records.size()) + 1, kolomtal + 1);
    t->cel(0, 0).tekst = QStringLiteral("No.");
    t->cel(0, 0).uitlijning = uitlijninggecentreerd;
    for (int j = 0; j < kolomtal; ++j) {
        t->cel(0, j + 1).tekst = gekozen[static_cast<std::size_t>(j)]->naam;
        t->cel(0, j + 1).uitlijning = uitlijninggecentreerd;
    }
    for (std::size_t r = 0; r < records.size(); ++r) {
        for (int j = 0; j < kolomtal; ++j) {
            const tvariabele* v = gekozen[static_cast<std::size_t>(j)];
            tinfo& c = t->cel(static_cast<std::int32_t>(r) + 1, j + 1);
            bool numeriek = false, vast = false;
            set.geeftekst(v, *records[r], c.tekst, numeriek, vast);
            c.uitlijning = v->soort == soortText || v->soort == soortMemo ? uitlijninglinks : uitlijningrechts;
        }
    }
    return t;
}

} // namespace pm
