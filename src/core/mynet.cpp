/*
 * Recognises web addresses and fetches them through the transport layer, so callers can treat them
 * as files.
 */
#include "core/mynet.h"

#include "platform/net/transport.h"

namespace pm {

bool isnetadres(QString& naam)
{
    static const char* const voorvoegsels[] = {"http://", "https://", "http:\\", "https:\\"};
    for (const char* v : voorvoegsels) {
        if (naam.startsWith(QLatin1String(v), Qt::CaseInsensitive)) {
            naam.replace(QChar('\\'), QChar('/'));
            return true;
        }
    }
    return false;
}

bool laadnetbestand(const QString& adres, QBuffer& stream)
{
    if (!stream.isOpen())
        stream.open(QIODevice::ReadWrite);
    stream.seek(0);
    net::Ophaling r = net::haal(adres);
    if (r.ok()) {
        // QBuffer ignores setData while it is open, hence the close and reopen; both wait for a
        // successful fetch, which keeps the old content after a failure.
        stream.close();
        stream.setData(r.inhoud);
        stream.open(QIODevice::ReadWrite);
    }
    stream.seek(0);
    return r.ok();
}

bool bestaatnetbestand(const QString& naam)
{
    QString kopie = naam;
    // Tested on a copy, since isnetadres changes its argument.
    if (!isnetadres(kopie))
        return false;
    return net::probeer(kopie).ok();
}

} // namespace pm
