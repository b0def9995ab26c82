#pragma once
// Which address the import of web answers asks, and what each answer of the site leads to.
// The access key travels only to a secure address (https, or http to this machine) and only to
// the site's answers.php; earlier web versions are read from their public answer file.
#include <QString>

namespace pm {

// The trimmed site address with "\" as "/", a "/" behind and "https://" in front when it has
// no scheme.
QString websitebasis(const QString& site);

// https, or http to a loopback host (127.0.0.0/8, localhost, ::1).
bool veiligadres(const QString& adres);

enum class twebbron { antwoorden, oudbestand };

struct twebverzoek {
    twebbron bron = twebbron::antwoorden;
    QString adres;
    bool metsleutel = false; // a POST of the field "key"; otherwise a plain read
};

// The first request for the base address.
twebverzoek eersteverzoek(const QString& basis);

enum class twebvervolg {
    klaar,            // the body holds the answers
    vraagsleutel,     // refused without a key of ours: ask the user once and try again
    sleutelgeweigerd, // the key given was refused
    oudbestand,       // an earlier web version: read its public answer file
    alleenhttps,      // a new site on plain http: its answers come over https only
    bestaatniet,      // "File %s does not exist" with the address tried
};

// What the status of a request leads to. sleutelgevraagd: the user already typed a key.
twebvervolg webvervolg(const twebverzoek& gedaan, long status, bool sleutelgevraagd);

// The request after oudbestand.
twebverzoek oudbestandverzoek(const QString& basis);

} // namespace pm

namespace pm {

struct twebantwoorden {
    bool gelukt = false;
    QByteArray inhoud;
    QString melding; // why not; empty when the user cancelled the question for the key
    QString adres;   // the address the answers came from
};

// The answers of the site at the typed address, by the route above: the key of the survey with
// this identifier sent to answers.php, asked once when refused, stored when accepted.
twebantwoorden haalwebantwoorden(const QString& site, const QString& identificatie);

} // namespace pm
