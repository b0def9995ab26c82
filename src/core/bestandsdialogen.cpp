#include "core/bestandsdialogen.h"

#include <QFileInfo>
#include <QStringList>
#include <utility>

namespace pm {

namespace {
tbestandsresponder& responder()
{
    static tbestandsresponder r;
    return r;
}

bool vraag(const tbestandsvraag& v, QString& naam)
{
    if (!responder())
        return false;
    QString gekozen = v.begin;
    if (!responder()(v, gekozen) || gekozen.isEmpty())
        return false;
    naam = v.soort == tbestandsdialoog::map ? gekozen : metstandaardextensie(gekozen, v.standaardextensie);
    return true;
}
} // namespace

tbestandsresponder zetbestandsresponder(tbestandsresponder r)
{
    return std::exchange(responder(), std::move(r));
}

bool openbestandsdialoog(QString& naam, const QString& standaardextensie, const QString& filter)
{
    return vraag({tbestandsdialoog::openen, naam, standaardextensie, filter, false}, naam);
}

bool bewaarbestandsdialoog(QString& naam, const QString& standaardextensie, const QString& filter,
                           bool overschrijfvraag)
{
    return vraag({tbestandsdialoog::bewaren, naam, standaardextensie, filter, overschrijfvraag}, naam);
}

bool mapdialoog(QString& map)
{
    return vraag({tbestandsdialoog::map, map, QString(), QString(), false}, map);
}

QString metstandaardextensie(const QString& naam, const QString& extensie)
{
    if (extensie.isEmpty() || naam.isEmpty() || QFileInfo(naam).fileName().contains(QChar('.')))
        return naam;
    return naam + QChar('.') + extensie;
}

QString qtbestandsfilter(const QString& filter)
{
    const QStringList delen = filter.split(QChar('|'));
    QStringList uit;
    for (qsizetype i = 0; i + 1 < delen.size(); i += 2)
        uit << delen[i] + QStringLiteral(" (") + QString(delen[i + 1]).replace(QChar(';'), QChar(' ')) + QChar(')');
    return uit.join(QStringLiteral(";;"));
}

} // namespace pm
