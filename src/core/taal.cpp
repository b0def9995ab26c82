/*
 * Passes messages and questions to the installed responder and supplies an answer itself when
 * there is none. The responders and the error caption are function-local statics, created on first
 * use, so even a static initialiser elsewhere can set them. A message gets its caption before the
 * responder sees it. A hidden question takes the same path as an open one, with a flag raised
 * during the call.
 */
#include "core/taal.h"

#include <cstdio>

namespace pm {

namespace {
tmeldingresponder& meldingResponder()
{
    static tmeldingresponder r;
    return r;
}
tinvoerresponder& invoerResponder()
{
    static tinvoerresponder r;
    return r;
}
QString& foutkop()
{
    static QString k = QStringLiteral("Mistake");
    return k;
}
} // namespace

tmeldingresponder zetmeldingresponder(tmeldingresponder r)
{
    // The swap leaves the former responder in r, so the caller can put it back later.
    std::swap(meldingResponder(), r);
    return r;
}

tinvoerresponder zetinvoerresponder(tinvoerresponder r)
{
    std::swap(invoerResponder(), r);
    return r;
}

void zetfoutkop(const QString& kop)
{
    foutkop() = kop;
}

QString standaardkop(std::uint8_t soort)
{
    switch (soort) {
    case mtWarning: return QStringLiteral("Warning");
    case mtError: return foutkop();
    case mtInformation: return QStringLiteral("Information");
    case mtConfirmation: return QStringLiteral("Confirmation");
    default: return QString();
    }
}

int modaalresultaat(tknoppen knop)
{
    switch (knop) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    default: return mrNone;
    }
}

int voorzichtigantwoord(tknoppen knoppen)
{
    // The first match wins, so mbYesNo gives mrNo; a set of only mbRetry, mbAll, mbYesToAll or
    // mbHelp gives mrNone.
    for (tknoppen k : {mbCancel, mbNo, mbOK, mbNoToAll, mbAbort, mbIgnore, mbYes})
        if (knoppen & k)
            return modaalresultaat(k);
    return mrNone;
}

int melding(const QString& tekst, const QString& kop, std::uint8_t soort, tknoppen knoppen, int helpcontext)
{
    tmelding m{tekst, kop.isEmpty() ? standaardkop(soort) : kop, soort, knoppen, helpcontext};
    if (auto& r = meldingResponder())
        return r(m);
    std::fprintf(stderr, "%s: %s\n", qPrintable(m.kop), qPrintable(m.tekst));
    return voorzichtigantwoord(knoppen);
}

namespace {
bool verborgen = false;
}

bool invoerverborgen()
{
    return verborgen;
}

bool verborgeninvoervraag(const QString& kop, const QString& vraag, QString& waarde)
{
    // Cleared before asking, so a refusal leaves waarde empty rather than as it was.
    waarde.clear();
    const bool eerder = verborgen;
    verborgen = true;
    const bool ok = invoervraag(kop, vraag, waarde);
    // Back to the earlier state, not simply false: a hidden question asked during another must not
    // unmask the outer one.
    verborgen = eerder;
    return ok;
}

bool invoervraag(const QString& kop, const QString& vraag, QString& waarde)
{
    if (auto& r = invoerResponder())
        return r(kop, vraag, waarde);
    return false;
}

} // namespace pm
