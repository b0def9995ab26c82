#pragma once
// Reading an http or https address whole into memory, on libcurl. One handle serves the run;
// certificates are verified, redirects followed, a fixed user agent sent. A status of 400 or
// more, a transfer that breaks off, a body larger than the cap and every time-out are failures:
// no partial content is ever handed on.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

namespace pm::net {

enum class Uitkomst {
    ok,
    geenadres, // not an http or https address
    onbekendehost,
    geenverbinding,
    tijdop,
    beveiliging, // certificate or TLS failure
    httpfout,    // status 400 or more
    tegroot,
    afgebroken,
    anders,
};

struct Ophaling {
    Uitkomst uitkomst = Uitkomst::anders;
    long status = 0;   // the HTTP status, when one was received
    QByteArray inhoud; // empty unless the result is ok and the body was asked for
    QString fout;      // libcurl's description, for logs
    bool ok() const { return uitkomst == Uitkomst::ok; }
};

struct Grenzen {
    long verbindmillis = 15000;
    long totaalmillis = 120000;
    std::int64_t maxbytes = 256ll * 1024 * 1024;
};

// Reads the whole body.
Ophaling haal(const QString& adres);
struct Verzoekopties {
    bool post = false;
    QByteArray postvelden; // form-encoded, sent as the POST body
    // Off: a redirect is handed back as it came (its 3xx status, no body), so nothing sent
    // reaches a second address.
    bool volgomleidingen = true;
    // On: a request made over https follows redirects to https only, so what was asked over a
    // verified connection never arrives over a plain one.
    bool veiligblijven = false;
};
// The schemes a redirect of this request may lead to ("http,https" or "https").
const char* omleidingsschemas(const QString& adres, const Verzoekopties& opties);
// The whole body of a request with these options.
Ophaling haal(const QString& adres, const Verzoekopties& opties);

// Opens the address and closes it as soon as the status is known; inhoud stays empty.
Ophaling probeer(const QString& adres);

Grenzen grenzen();
void zetgrenzen(const Grenzen& g);

QByteArray gebruikersagent();

// Test seam: replaces the transfer itself (curl_easy_perform) on the configured handle and
// returns its CURLcode, so resolver failures can be produced without a name look-up.
using Uitvoering = std::function<int(void* curlHandle)>;
void zetuitvoering(Uitvoering u);

} // namespace pm::net
