/*
 * Applies if-then rules to the cases of a data set and words those rules for display. hercodeer
 * sorts the caller's rule list in place, then passes each case through hercodeerwaarde, which
 * stops at the first rule that holds. That search relies on the order sorteeromzettingen leaves,
 * so the same rules unsorted can give another result. A missing value travels through it as the
 * number ongedefinieerd.
 */
#include "datawindow/hercodering.h"

#include <cmath>
#include <utility>

#include "core/numbers.h"
#include "core/snelsorteer.h"

namespace pm {

// Kept in the order of the vgl constants, because omzettekst uses a rule's comparison as the index
// here.
const std::vector<QString> vergelijkingen = {"<", "<=", "=", ">=", ">", "**"};

void sorteeromzettingen(std::vector<tomzet>& regels)
{
    for (tomzet& r : regels) {
        switch (r.vergelijking) {
        case vglKleiner:
        case vglKleinerGelijk: r.groep = 1; break;
        case vglGroterGelijk:
        case vglGroter: r.groep = 2; break;
        default: r.groep = 0; break;
        }
    }
    if (regels.size() <= 1)
        return;
    // With "< 10" and "< 5" the 5 comes first, so 3 gets the narrower rule. The negated key does
    // the same for lower limits: ">= 20" comes before ">= 10", and 25 gets the former.
    quicksortByKey(
        0, static_cast<int>(regels.size()) - 1,
        [&](int i) {
        const tomzet& r = regels[static_cast<std::size_t>(i)];
        return std::pair<std::int32_t, long double>(r.groep, r.groep == 2 ? -r.alswaarde : r.alswaarde);
        },
        [&](int i, int j) { std::swap(regels[static_cast<std::size_t>(i)], regels[static_cast<std::size_t>(j)]); });
}

long double hercodeerwaarde(const std::vector<tomzet>& gesorteerd, long double x)
{
    const bool ontbreekt = x == ongedefinieerd;
    for (const tomzet& r : gesorteerd) {
        bool geldt = false;
        switch (r.vergelijking) {
        case vglKleiner: geldt = x < r.alswaarde; break;
        case vglKleinerGelijk: geldt = x <= r.alswaarde; break;
        case vglGelijk: geldt = x == r.alswaarde; break;
        // The undefined real compares like any other number, so a lower limit has to exclude a
        // missing x explicitly.
        case vglGroterGelijk: geldt = r.alswaarde <= x && !ontbreekt; break;
        case vglGroter: geldt = r.alswaarde < x && !ontbreekt; break;
        case vglOntbrekend: geldt = ontbreekt; break;
        default: break;
        }
        if (geldt)
            return r.danwaarde;
    }
    return x;
}

void hercodeer(tsetup& dataset, const tvariabele& bron, tvariabele& doel, std::vector<tomzet>& regels)
{
    sorteeromzettingen(regels);
    const bool geheel = doel.soort == soortInteger || doel.soort == soortLabel;
    tgegrecord w;
    for (tpersoon& p : dataset.personen()) {
        long double x = ongedefinieerd;
        // A failed read counts as missing, whatever it left in x.
        if (!dataset.geefgetal(bron, p, x))
            x = ongedefinieerd;
        const long double y = hercodeerwaarde(regels, x);
        if (geheel) {
            // Beyond the 32-bit range a result cannot be stored: missing, as the compute window does.
            w.intwaarde = y == ongedefinieerd || !std::isfinite(y) || std::fabs(y) > 2147483647.0L
                              ? ontbrekendint
                              : static_cast<std::int32_t>(std::nearbyint(y));
        } else {
            w.reeelwaarde = y;
        }
        dataset.zetwaarde(doel, p, w);
    }
    // The stored values have changed, so a summary made from the old ones no longer counts.
    doel.samenvattinggeldig = 0;
}

QString omzettekst(const tomzet& r, const tvariabele& bron, const tvariabele& doel)
{
    QString tekst;
    if (r.vergelijking == vglOntbrekend)
        tekst = QStringLiteral(" If  ") + bron.naam + QStringLiteral(" ") + QStringLiteral(" is *");
    else
        tekst = QStringLiteral("If  ") + bron.naam + vergelijkingen[static_cast<std::size_t>(r.vergelijking)] +
                QStringLiteral(" ") + getalkort(10, bron.decimalen(), r.alswaarde);
    // The result is printed with the target's decimals, the condition above with the source's.
    if (r.danwaarde == ongedefinieerd)
        tekst += QStringLiteral(" then ") + doel.naam + QStringLiteral(" *");
    else
        tekst += QStringLiteral(" then ") + doel.naam + QStringLiteral(" ") + QStringLiteral(" = ") +
                 getalkort(10, doel.decimalen(), r.danwaarde);
    return tekst;
}

} // namespace pm
