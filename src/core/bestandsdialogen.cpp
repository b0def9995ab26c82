/*
 * Carries a file, folder or printer question to the responder installed for it and turns the
 * answer into a file name. The open, save and folder functions fill a tbestandsvraag and all end
 * in bestandsdialoog, which asks the file responder and writes the caller's name after an accepted
 * answer that isn't empty. The helpers for filters and extensions are pure text work and need no
 * responder. Both responders are state shared by the whole program and start out empty, so one has
 * to be installed before a question can be answered with OK.
 */
#include "core/bestandsdialogen.h"

#include <QFileInfo>
#include <QStringList>
#include <utility>

#include "core/vars.h"

namespace pm {

namespace {
tbestandsresponder& responder()
{
    static tbestandsresponder r;
    return r;
}

tprinterresponder& printerresponder()
{
    static tprinterresponder r;
    return r;
}
} // namespace

bool bestandsdialoog(tbestandsvraag& v, QString& naam)
{
    v.begin = naam;
    if (!responder())
        return false;
    // The responder works on a copy, which keeps naam intact on Cancel. Since the copy starts as
    // the start name, a responder that returns true without choosing accepts that name.
    QString gekozen = v.begin;
    if (!responder()(v, gekozen) || gekozen.isEmpty())
        return false;
    if (v.soort == tbestandsdialoog::map) {
        naam = gekozen;
        return true;
    }
    // As the system's dialogs do: a name typed without an extension takes the one of the filter
    // the user left chosen, and the default extension when that filter names none of its own.
    QString extensie = filterextensie(v.filter, v.filterindex);
    // When the two differ in case alone, the default's spelling wins: pattern "*.TXT" with default
    // "txt" adds ".txt".
    if (extensie.isEmpty() || extensie.compare(v.standaardextensie, Qt::CaseInsensitive) == 0)
        extensie = v.standaardextensie;
    naam = metstandaardextensie(gekozen, extensie);
    return true;
}

QString filterextensie(const QString& filter, int index)
{
    // Descriptions stand at even places and patterns at odd ones, so index 1 reads part 1 and
    // index 2 reads part 3.
    const QStringList delen = filter.split(QChar('|'));
    const qsizetype i = 2 * qsizetype(index) - 1;
    if (index < 1 || i >= delen.size())
        return {};
    const QString patroon = delen[i].trimmed();
    if (!patroon.startsWith(QStringLiteral("*.")))
        return {};
    const QString extensie = patroon.mid(2);
    // Refuses patterns that name no single extension: "*.*" stops at the star and "*.txt;*.csv" at
    // the semicolon.
    for (QChar c : extensie)
        if (!c.isLetterOrNumber())
            return {};
    return extensie;
}

tbestandsresponder zetbestandsresponder(tbestandsresponder r)
{
    return std::exchange(responder(), std::move(r));
}

bool openbestandsdialoog(QString& naam, const QString& standaardextensie, const QString& filter)
{
    tbestandsvraag v{tbestandsdialoog::openen, naam, standaardextensie, filter};
    return bestandsdialoog(v, naam);
}

bool bewaarbestandsdialoog(QString& naam, const QString& standaardextensie, const QString& filter,
                           bool overschrijfvraag)
{
    tbestandsvraag v{tbestandsdialoog::bewaren, naam, standaardextensie, filter, overschrijfvraag};
    return bestandsdialoog(v, naam);
}

bool openeigenbestand(QString& naam, const QString& vorige, const QString& standaardextensie, const QString& filter)
{
    // naam is overwritten before the question is asked, so after Cancel it holds the start name
    // and the caller has to look at the result.
    naam = vorige.isEmpty() ? bestandenmap : vorige;
    tbestandsvraag v{tbestandsdialoog::openen, naam, standaardextensie, filter};
    v.bestandmoetbestaan = true;
    return bestandsdialoog(v, naam);
}

bool bewaareigenbestand(QString& naam, const QString& vorige, const QString& standaardextensie, const QString& filter,
                        bool overschrijfvraag)
{
    naam = vorige.isEmpty() ? bestandenmap : vorige;
    return bewaarbestandsdialoog(naam, standaardextensie, filter, overschrijfvraag);
}

bool mapdialoog(QString& map)
{
    tbestandsvraag v;
    v.soort = tbestandsdialoog::map;
    v.begin = map;
    return bestandsdialoog(v, map);
}

QString metstandaardextensie(const QString& naam, const QString& extensie)
{
    // A dot in a folder name doesn't count: "map.oud/lijst" with "txt" becomes
    // "map.oud/lijst.txt", while "lijst.v2" stays as it is.
    if (extensie.isEmpty() || naam.isEmpty() || QFileInfo(naam).fileName().contains(QChar('.')))
        return naam;
    return naam + QChar('.') + extensie;
}

QString qtbestandsfilter(const QString& filter)
{
    const QStringList delen = filter.split(QChar('|'));
    QStringList uit;
    // Takes pairs, so a last description without a pattern is dropped. "Text|*.txt;*.csv" becomes
    // "Text (*.txt *.csv)".
    for (qsizetype i = 0; i + 1 < delen.size(); i += 2)
        uit << delen[i] + QStringLiteral(" (") + QString(delen[i + 1]).replace(QChar(';'), QChar(' ')) + QChar(')');
    return uit.join(QStringLiteral(";;"));
}

tprinterresponder zetprinterresponder(tprinterresponder r)
{
    return std::exchange(printerresponder(), std::move(r));
}

bool printerinstellingdialoog()
{
    // The first test is needed because calling an empty std::function throws.
    return printerresponder() && printerresponder()();
}

} // namespace pm
