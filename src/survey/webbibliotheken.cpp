/*
 * Lets only the two listed names through to the Qt resources, so no other resource path can be
 * read here.
 */
#include "survey/webbibliotheken.h"

#include <QFile>

namespace pm {

QStringList webbibliotheeknamen()
{
    return {QStringLiteral("jquery.js"), QStringLiteral("knockout.js")};
}

QByteArray webbibliotheek(const QString& naam)
{
    if (!webbibliotheeknamen().contains(naam))
        return {};
    QFile f(QStringLiteral(":/web/") + naam);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace pm
