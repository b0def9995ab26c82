/*
 * Checks an edited variable list and installs it in the data set. The checks stop at the first
 * problem and return its message; the installation itself checks nothing, so controleeropzet has
 * to come first.
 */
#include "datawindow/variabelenopzet.h"

#include "core/setup.h"
#include "core/variabele.h"
#include "datawindow/rasterindeling.h"

namespace pm {

QString controleeropzet(tvarlist& lijst)
{
    for (int i = 0; i < lijst.Count(); ++i) {
        const tvariabele& v = lijst[i];
        if (v.naam.isEmpty())
            return QStringLiteral("Variable number ") + QString::number(i + 1) + QStringLiteral(" has no name.");
        // Only earlier variables are compared, so the second of two equal names is the one
        // reported.
        for (int j = 0; j < i; ++j)
            if (lijst[j].naam.compare(v.naam, Qt::CaseInsensitive) == 0)
                return QStringLiteral("Name") + v.naam + QStringLiteral(" occurs more than once. Choose another name");
        if (v.soort == 0)
            return QStringLiteral("Type of variable  ") + v.naam + QStringLiteral(" ") + QStringLiteral("is unknown. ");
    }
    // A separate loop, because controleervariabele can alter a variable: a list refused above is
    // still untouched.
    for (tvariabele& v : lijst) {
        QString melding;
        if (!controleervariabele(v, melding))
            return melding;
    }
    return QString();
}

void neemopzetover(tsetup& set, std::unique_ptr<tvarlist> lijst, bool herbouwen)
{
    lijst->berekenposities();
    if (herbouwen)
        set.herstructureer(std::move(lijst));
    else
        set.vervangvariabelen(std::move(lijst));
    // Runs after the list has been handed over, since variabelen() must give the new variables.
    for (tvariabele& v : set.variabelen())
        zetkolompositie(v, kolompositieachteraan);
    set.maakleegpersoon();
    set.gewijzigd = 1;
}

} // namespace pm
