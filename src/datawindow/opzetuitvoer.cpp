/*
 * Builds the variable listing as lines of text: two heading lines, then one line per variable in
 * the chosen range, followed by a line of labels or cutting points where the choices ask for it
 * and the variable has them.
 */
#include "datawindow/opzetuitvoer.h"

#include <QLocale>

#include "core/format.h"
#include "core/language.h"
#include "core/variabele.h"
#include "core/vars.h"

namespace pm {

namespace {

// Unequal classes need at least two lines, equal ones a start and a width; any other kind has no
// cutting points.
bool heeftsnijpunten(const tvariabele& v)
{
    if (v.soort != soortInteger && v.soort != soortNumber)
        return false;
    const tindeling& d = v.indeling();
    if (d.soort == 1)
        return d.vrij.Count() >= 2;
    return d.soort == 0 && d.vast.start != ontbrekendreeel && d.vast.breedte != ontbrekendreeel;
}

} // namespace

QStringList opzetregels(const tvarlist& lijst, const QString& naam, const topzetkeuze& keuze, const QDate& datum)
{
    QStringList regels;
    regels.append(QStringLiteral("Set-up file for  ") + naam + QStringLiteral("  ") + QString::number(lijst.Count()) +
                  QStringLiteral(" Variables. Date ") + QLocale::system().toString(datum, QLocale::ShortFormat));
    QString kop = QStringLiteral("Nos.   Name \tType ");
    if (keuze.commentaar)
        kop += QStringLiteral(" \tComment");
    regels.append(kop);
    // Positions count from 1 and are cut to the list. With tot at its default 0 only the headings
    // come out.
    for (int i = std::max(keuze.van, 1); i <= keuze.tot && i <= lijst.Count(); ++i) {
        const tvariabele& v = lijst[i - 1];
        QString r = format(QStringLiteral("%4d\t %s \t %s "),
                           {i, v.naam, soortnamen[static_cast<std::size_t>(soortindex(v.soort))]});
        if (keuze.commentaar)
            r += QStringLiteral("\t ") + v.omschrijving;
        regels.append(r);
        // Labels and cutting points belong to different types, so a variable gets at most one
        // extra line.
        if (keuze.labels && (v.soort == soortLabel || (v.soort == soortMultiple && v.indeling().opties.Count() > 0)))
            regels.append(QStringLiteral("\t\tLabels: ") + v.indeling().geefklassentekst());
        if (keuze.snijpunten && heeftsnijpunten(v))
            regels.append(QStringLiteral("\t\tCutting points ") + v.indeling().geefklassentekst());
    }
    return regels;
}

} // namespace pm
