/*
 * Carries out http and https requests through one function, voeruit; haal and probeer differ only
 * in the flag and options they pass to it. The curl handle, the limits and the replacement
 * transfer live in one shared Toestand, and its mutex is held during a whole transfer, so requests
 * run one after another and the setters wait for them. The body comes in through schrijf into an
 * Ontvanger local to the call. Afterwards the CURLcode, the marks schrijf left and the HTTP status
 * are combined into one Uitkomst, and the body is handed on only when that is ok.
 */
#include "platform/net/transport.h"

#include <QUrl>
#include <curl/curl.h>
#include <mutex>

#ifndef PM_VERSION
#define PM_VERSION "0"
#endif

namespace pm::net {

namespace {
struct Toestand {
    std::mutex slot;
    CURL* handle = nullptr; // opened on first use and kept for the run
    Grenzen grenzen;
    Uitvoering uitvoering;
};

Toestand& toestand()
{
    // Made at the first call; C++ guarantees that this happens once even when threads race for it.
    static Toestand t;
    return t;
}

struct Ontvanger {
    QByteArray inhoud;
    std::int64_t max = 0;
    bool alleenopenen = false;
    bool geopend = false;
    bool tegroot = false;
};

// Called by libcurl for each piece of the body. Returning less than n makes the transfer end with
// CURLE_WRITE_ERROR; geopend and tegroot let voeruit tell these deliberate stops from a real
// failure.
size_t schrijf(char* data, size_t grootte, size_t aantal, void* doel)
{
    auto* o = static_cast<Ontvanger*>(doel);
    const size_t n = grootte * aantal;
    if (o->alleenopenen) {
        o->geopend = true;
        return 0; // the status is known: close at once
    }
    // Tested before appending, so inhoud never grows past max; a body of exactly max bytes still
    // passes.
    if (static_cast<std::int64_t>(o->inhoud.size()) + static_cast<std::int64_t>(n) > o->max) {
        o->tegroot = true;
        return 0;
    }
    o->inhoud.append(data, static_cast<qsizetype>(n));
    return n;
}

Uitkomst vertaal(CURLcode c)
{
    switch (c) {
    case CURLE_OK: return Uitkomst::ok;
    // A redirect to a scheme that is not allowed ends here too: https to http under veiligblijven
    // is reported as geenadres.
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return Uitkomst::geenadres;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return Uitkomst::onbekendehost;
    case CURLE_COULDNT_CONNECT: return Uitkomst::geenverbinding;
    case CURLE_OPERATION_TIMEDOUT: return Uitkomst::tijdop;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS: return Uitkomst::beveiliging;
    case CURLE_HTTP_RETURNED_ERROR: return Uitkomst::httpfout;
    case CURLE_FILESIZE_EXCEEDED: return Uitkomst::tegroot;
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_WRITE_ERROR:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM: return Uitkomst::afgebroken;
    default: return Uitkomst::anders;
    }
}

Ophaling voeruit(const QString& adres, bool alleenopenen, const Verzoekopties& opties = {})
{
    Ophaling r;
    const QUrl url(adres, QUrl::TolerantMode);
    const QString schema = url.scheme().toLower();
    // Refused before the lock is taken, so a bad address neither waits for a running transfer nor
    // starts libcurl.
    if (!url.isValid() || (schema != QLatin1String("http") && schema != QLatin1String("https"))) {
        r.uitkomst = Uitkomst::geenadres;
        return r;
    }

    Toestand& t = toestand();
    std::lock_guard<std::mutex> slot(t.slot);
    if (!t.handle) {
        // The global start is tried once per run. If it fails, later calls end here as well, with
        // the result left at anders; a failed curl_easy_init is tried again at the next request.
        static const bool globaal = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (globaal)
            t.handle = curl_easy_init();
        if (!t.handle) {
            r.fout = QStringLiteral("libcurl could not be started");
            return r;
        }
    }
    CURL* h = t.handle;
    // Clears the options of the previous request, among them the pointers to its o and fout, but
    // keeps open connections for reuse.
    curl_easy_reset(h);

    Ontvanger o;
    o.max = t.grenzen.maxbytes;
    o.alleenopenen = alleenopenen;
    char fout[CURL_ERROR_SIZE] = {0};
    const QByteArray adresbytes = url.toEncoded();
    const QByteArray agent = gebruikersagent();

    curl_easy_setopt(h, CURLOPT_URL, adresbytes.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, omleidingsschemas(adres, opties));
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, opties.volgomleidingen ? 1L : 0L);
    if (opties.post) {
        // The size must be set before the fields: libcurl copies them at that moment and would
        // otherwise stop at the first zero byte.
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE, static_cast<long>(opties.postvelden.size()));
        curl_easy_setopt(h, CURLOPT_COPYPOSTFIELDS, opties.postvelden.constData());
    }
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, t.grenzen.verbindmillis);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, t.grenzen.totaalmillis);
    // Keeps libcurl from using signals for its time-outs, which does not go together with threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, agent.constData());
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    // A probe takes no body, so a file above the cap must still count as reachable.
    if (!alleenopenen)
        curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.grenzen.maxbytes));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &schrijf);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &o);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, fout);

    // The mutex is held here, so a replacement must not call haal, probeer, grenzen or the
    // setters.
    const CURLcode c = t.uitvoering ? static_cast<CURLcode>(t.uitvoering(h)) : curl_easy_perform(h);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    r.fout = QString::fromUtf8(fout[0] ? fout : curl_easy_strerror(c));

    // The marks go before vertaal, which would turn both deliberate stops into afgebroken. A probe
    // whose answer has no body never reaches schrijf and ends as a plain CURLE_OK.
    if (c == CURLE_WRITE_ERROR && o.geopend)
        r.uitkomst = Uitkomst::ok;
    else if (c == CURLE_WRITE_ERROR && o.tegroot)
        r.uitkomst = Uitkomst::tegroot;
    else
        r.uitkomst = vertaal(c);
    // FAILONERROR can let a 401 or 407 through, so the status has the last word.
    if (r.uitkomst == Uitkomst::ok && status >= 400)
        r.uitkomst = Uitkomst::httpfout;
    if (r.uitkomst == Uitkomst::ok && !alleenopenen)
        r.inhoud = std::move(o.inhoud);
    return r;
}
} // namespace

const char* omleidingsschemas(const QString& adres, const Verzoekopties& opties)
{
    const bool https = QUrl(adres, QUrl::TolerantMode).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) ==
                       0;
    // Both conditions count: a request that starts on http may still be redirected to either
    // scheme with veiligblijven on.
    return opties.veiligblijven && https ? "https" : "http,https";
}

Ophaling haal(const QString& adres)
{
    return voeruit(adres, false);
}

Ophaling probeer(const QString& adres)
{
    return voeruit(adres, true);
}

Ophaling haal(const QString& adres, const Verzoekopties& opties)
{
    return voeruit(adres, false, opties);
}

Grenzen grenzen()
{
    std::lock_guard<std::mutex> slot(toestand().slot);
    return toestand().grenzen;
}

void zetgrenzen(const Grenzen& g)
{
    std::lock_guard<std::mutex> slot(toestand().slot);
    toestand().grenzen = g;
}

QByteArray gebruikersagent()
{
    return QByteArrayLiteral("Pellimor/" PM_VERSION);
}

void zetuitvoering(Uitvoering u)
{
    std::lock_guard<std::mutex> slot(toestand().slot);
    // An empty function brings curl_easy_perform back.
    toestand().uitvoering = std::move(u);
}

} // namespace pm::net
