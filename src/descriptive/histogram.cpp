/*
 * Counts a data set into frequency columns and derives the states of the histogram view's controls
 * from plain input values. The counting brings the class titles and bounds up to date first, fills
 * and cumulates the columns in a list of its own, and hands them over as its last step. The
 * control states are worked out in a fixed order, since some menu items copy the state of the
 * button or check box they go with.
 */
#include "descriptive/histogram.h"

#include "core/indeling.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "descriptive/splitsgroepen.h"

namespace pm {

void telhistogram(tsetup& set, tindeling& indeling, tfreklist& freklijst, std::unique_ptr<tfrekcolumn>& totaalkolom)
{
    // A split or an edit since the last count leaves the summary the classes are made from stale.
    if (indeling.eigenaar)
        set.bijwerkenvariabele(*indeling.eigenaar);
    indeling.klaarmaken();
    indeling.maakgrenzen();
    const auto n = static_cast<std::int32_t>(indeling.titels.size()) + 1;
    // Built aside: a definition with too many classes throws before anything is replaced.
    tfreklist lijst;
    // Stays null without a division, so that a total column left from an earlier count is dropped
    // at the end.
    std::unique_ptr<tfrekcolumn> totaal;
    const auto groepen = splitsgroepen(set);
    if (groepen.empty()) {
        lijst.Add(std::make_unique<tfrekcolumn>(n));
    } else {
        for (std::size_t g = 0; g < groepen.size(); ++g)
            lijst.Add(std::make_unique<tfrekcolumn>(n));
        totaal = std::make_unique<tfrekcolumn>(n);
    }
    indeling.maakgrenzen();
    set.vulfreklist(lijst, indeling);
    for (int i = 0; i < lijst.Count(); ++i)
        lijst[i].cumuleer();
    if (totaal)
        lijst.maaktotaal(*totaal);
    freklijst = std::move(lijst);
    totaalkolom = std::move(totaal);
}

QString histnaam(bool staven)
{
    return staven ? QStringLiteral("Bar chart") : QStringLiteral("Frequency polygon");
}

QString histcaption(bool staven, const QString& setcaption)
{
    return histnaam(staven) + QStringLiteral(" | ") + setcaption;
}

std::uint8_t histgroepmodus(int tag)
{
    switch (tag) {
    case 1:
    case 6: return 2;
    case 2:
    case 5: return 3;
    default: return 1;
    }
}

thistbediening histbediening(const thistinvoer& in)
{
    thistbediening b;
    const bool categorie = in.soort == soortLabel || in.soort == soortMultiple;
    if (in.gesplitst) {
        b.checknormaal = {false, false, false};
        b.button3.zichtbaar = false;
    } else {
        b.checknormaal = {in.histnormaal, !categorie, in.normaal};
        b.button3.ingeschakeld = !categorie;
    }
    // In modes 2 and 3 the groups share one plot area and get no markers, so the mean and median
    // boxes are hidden there.
    const bool statistiek = !(in.gesplitst && in.groepmodus != 1) && in.soort != soortLabel;
    b.checkbox1 = {statistiek, true, in.gemiddelde};
    b.checkbox2 = {statistiek, true, in.mediaan};
    b.menucaption = histnaam(in.staven);
    // Cleared before the copy to normaleverdeling1, so that the menu item carries no tick for a
    // curve that cannot be chosen.
    if (!b.checknormaal.zichtbaar || !b.checknormaal.ingeschakeld)
        b.checknormaal.aangevinkt = false;
    b.normaleverdeling1 = b.checknormaal;
    b.checkcumul = {in.histcumulatief, true, in.histcumulatief && in.cumul};
    b.cumulatief1 = {in.staven && in.histcumulatief, true, b.checkcumul.aangevinkt};
    // Has to come before the copy to waarschijnlijkheid1.
    if (!in.histnormaliteit)
        b.button3.zichtbaar = false;
    b.waarschijnlijkheid1 = b.button3;
    b.checkprocent = {true, true, in.procent};
    b.bitbtn1.ingeschakeld = !b.checkcumul.aangevinkt && !in.procent && (!in.gesplitst || in.groepmodus == 2);
    b.button2.ingeschakeld = !categorie;
    b.indeling1 = b.button2;
    b.panel1 = in.knoppen;
    for (int i = 0; i < 6; ++i)
        b.speedzichtbaar[static_cast<std::size_t>(i)] = in.gesplitst && (i < 3 ? in.staven : !in.staven);
    if (in.gesplitst) {
        // Indexed by groepmodus, the reverse of histgroepmodus: mode 3 presses Tag 2 for bars and
        // Tag 5 for the polygon, and both tags lead back to 3.
        static constexpr int staaf[] = {0, 3, 1, 2};
        static constexpr int lijn[] = {0, 4, 6, 5};
        if (in.groepmodus >= 1 && in.groepmodus <= 3)
            b.speedingedrukt = in.staven ? staaf[in.groepmodus] : lijn[in.groepmodus];
    }
    return b;
}

} // namespace pm
