/*
 * Fetches the answers of a survey's web version by sending requests until one settles the outcome.
 * haalwebantwoorden completes the typed address, sends the request eersteverzoek picks, and lets
 * webvervolg turn its status into the next step. Steps that change the key or the request go round
 * the loop again; the others return. At most three requests are sent: one with the stored key, one
 * with a typed key and one for the older answer file.
 */
#include "survey/webroute.h"

#include <QHostAddress>
#include <QUrl>

#include "core/taal.h"
#include "platform/net/transport.h"
#include "survey/websleutel.h"

namespace pm {

QString websitebasis(const QString& site)
{
    QString a = site.trimmed();
    a.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!a.endsWith(QLatin1Char('/')))
        a += QLatin1Char('/');
    if (!a.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
        !a.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        a.prepend(QLatin1String("https://"));
    return a;
}

bool veiligadres(const QString& adres)
{
    const QUrl u(adres, QUrl::StrictMode);
    if (!u.isValid() || u.host().isEmpty())
        return false;
    const QString schema = u.scheme().toLower();
    if (schema == QLatin1String("https"))
        return true;
    if (schema != QLatin1String("http"))
        return false;
    const QString host = u.host().toLower();
    if (host == QLatin1String("localhost"))
        return true;
    // QHostAddress parses literal addresses and does no lookup. A host name other than localhost
    // gives a null address and is refused, even if it resolves to this machine.
    const QHostAddress h(host);
    return !h.isNull() && h.isLoopback();
}

twebverzoek eersteverzoek(const QString& basis)
{
    if (veiligadres(basis))
        return {twebbron::antwoorden, basis + QLatin1String("answers.php"), true};
    return oudbestandverzoek(basis);
}

twebverzoek oudbestandverzoek(const QString& basis)
{
    return {twebbron::oudbestand, basis + QLatin1String("data/datafile.txt"), false};
}

twebvervolg webvervolg(const twebverzoek& gedaan, long status, bool sleutelgevraagd)
{
    if (status == 200)
        return twebvervolg::klaar;
    // A plain http site starts with this file, so a 404 here may mean a newer site and leads to
    // alleenhttps. Over https, answers.php was tried before it, and nothing is left to try.
    if (gedaan.bron == twebbron::oudbestand)
        return status == 404 && !veiligadres(gedaan.adres) ? twebvervolg::alleenhttps : twebvervolg::bestaatniet;
    if (status == 404)
        return twebvervolg::oudbestand;
    if (status == 403)
        return sleutelgevraagd ? twebvervolg::sleutelgeweigerd : twebvervolg::vraagsleutel;
    return twebvervolg::bestaatniet;
}

twebantwoorden haalwebantwoorden(const QString& site, const QString& identificatie)
{
    twebantwoorden uit;
    const QString basis = websitebasis(site);
    twebverzoek v = eersteverzoek(basis);
    QString sleutel = v.metsleutel ? opgeslagenwebsleutel(identificatie) : QString();
    bool gevraagd = false;
    for (;;) {
        net::Ophaling r;
        if (v.metsleutel) {
            net::Verzoekopties o;
            o.post = true;
            // Following a redirect could carry the key to an address veiligadres never judged.
            o.volgomleidingen = false;
            if (!sleutel.isEmpty())
                o.postvelden = "key=" + QUrl::toPercentEncoding(sleutel);
            r = net::haal(v.adres, o);
        } else {
            r = net::haal(v.adres);
        }
        // A successful transfer without a status counts as 200. A failed one keeps a status from
        // 400 up and otherwise becomes 0, so a 200 that broke off ends in bestaatniet.
        const long status = r.ok() && r.status == 0 ? 200 : r.status;
        switch (webvervolg(v, r.ok() ? status : (status >= 400 ? status : 0), gevraagd)) {
        case twebvervolg::klaar:
            if (gevraagd) {
                QString fout;
                if (!bewaarwebsleutel(identificatie, sleutel, fout))
                    melding(fout, QString(), mtWarning);
            }
            uit.gelukt = true;
            uit.inhoud = std::move(r.inhoud);
            uit.adres = v.adres;
            return uit;
        case twebvervolg::vraagsleutel: {
            gevraagd = true;
            QString getypt;
            if (!verborgeninvoervraag(
                    QStringLiteral("Import data"),
                    QStringLiteral("The web version refused the access key.\r\nKey for fetching the answers:"), getypt))
                return uit;
            // The site compares a hash of the exact text, so a stray blank or capital would make
            // the key fail.
            sleutel = getypt.trimmed().toLower();
            break;
        }
        case twebvervolg::sleutelgeweigerd:
            uit.melding = QStringLiteral("The web version refused the access key");
            return uit;
        case twebvervolg::oudbestand: v = oudbestandverzoek(basis); break;
        case twebvervolg::alleenhttps:
            uit.melding = QStringLiteral("The answers of this web version are fetched over https only.\r\n"
                                         "Its answer file (data/datafile.php, downloaded from the site's folder) "
                                         "can be imported with \"Local file\".");
            return uit;
        case twebvervolg::bestaatniet: uit.melding = QStringLiteral("File %1 does not exist").arg(v.adres); return uit;
        }
    }
}

} // namespace pm
