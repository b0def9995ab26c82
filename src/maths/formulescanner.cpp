/*
 * Produces tokens one at a time from the position huidig_, which the reading methods move past
 * what they take. volgendtoken chooses a reader by the first character after the blanks and then
 * stores the token's kind in laatstesoort_, which leesgetal needs to tell a decimal point from a
 * multiplication dot. absolutebalk runs the same scanner ahead to find the partner of a bar. The
 * last two functions tidy blanks in names.
 */
#include "maths/formulescanner.h"

#include <set>
#include <tuple>

#include "maths/balkzoeker.h"
#include "platform/codepage.h"

namespace pm {

namespace {

// Only the ten ASCII digits, so that the subtraction in cijfer gives 0 to 9.
bool iscijfer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
int cijfer(QChar c)
{
    return c.unicode() - '0';
}

// The code-page byte of a character, "?" for one the code page lacks.
int tekencode(QChar c)
{
    const int b = encode1252(c);
    return b < 0 ? '?' : b;
}

bool begintnaam(QChar c)
{
    // These characters send the text to the function table; variables stand in brackets, so a bare
    // name can only be a function or a logical word.
    const int b = tekencode(c);
    return b == '@' || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == 136 || b == 227 || b == 251;
}

} // namespace

TScanner::TScanner(QString& tekst, const tvarlist& variabelen, const TNameTable& tabel)
    : tekst_(tekst), variabelen_(variabelen), tabel_(tabel)
{
}

std::unique_ptr<TToken> TScanner::volgendtoken()
{
    auto t = std::make_unique<TToken>();
    while (teken(huidig_) == QLatin1Char(' '))
        ++huidig_;
    t->positie = huidig_;
    const int begin = huidig_;
    const QChar c = teken(huidig_);
    bool mettekst = true;

    if (c.isNull()) {
        // huidig_ does not move, so further calls give the end again.
        t->soort = tokensoort::einde;
    } else if (iscijfer(c) || c == QLatin1Char('.')) {
        leesgetal(*t);
    } else if (c == QLatin1Char(';')) {
        t->soort = ';';
        ++huidig_;
    } else if (c == QLatin1Char('<') || c == QLatin1Char('=') || c == QLatin1Char('>')) {
        leesvergelijking(*t);
    } else if (c == QLatin1Char('[')) {
        leesvariabele(*t);
        mettekst = t->soort == tokensoort::variabele && t->waarde != onbekendevariabele;
    } else if (begintnaam(c)) {
        // The table gets all the text from here on, not a word cut out beforehand; the length of
        // the name it finds tells how far to move.
        const TFunDesc* f = tabel_.Vind(tekst_.mid(huidig_));
        if (!f) {
            // Not taken: the parser stops here, and the last kind stays that of the token before.
            t->soort = tokensoort::onbekend;
            return t;
        }
        t->soort = tokensoort::functie;
        t->functie = f;
        t->code = f->code;
        t->aantalargumenten = f->aantalargumenten;
        huidig_ += static_cast<int>(f->naam.size());
    } else {
        t->soort = tekencode(c);
        ++huidig_;
    }

    // Copied only now, because the readers have moved huidig_ to the end of the token.
    if (mettekst && t->soort != tokensoort::onbekend)
        t->tekst = tekst_.mid(begin, huidig_ - begin);
    // The logical words are found through the table like functions; only their kind is changed,
    // and they keep the code from the table.
    if (t->soort == tokensoort::functie && (t->tekst.compare(QLatin1String("AND"), Qt::CaseInsensitive) == 0 ||
                                            t->tekst.compare(QLatin1String("OR"), Qt::CaseInsensitive) == 0 ||
                                            t->tekst.compare(QLatin1String("NOT"), Qt::CaseInsensitive) == 0))
        t->soort = tokensoort::logisch;
    laatstesoort_ = t->soort;
    return t;
}

// Reads "12.5" as 12 + 5*0.1. A comma works as a point after a digit, which is possible because
// arguments are separated by ";". A token that starts with a point may turn out to be ".." or a
// multiplication dot instead.
void TScanner::leesgetal(TToken& t)
{
    t.soort = tokensoort::getal;
    t.waarde = 0;
    bool breuk = false;
    if (teken(huidig_) == QLatin1Char('.')) {
        if (teken(huidig_ + 1) == QLatin1Char('.')) {
            t.soort = tokensoort::tweepunten;
            huidig_ += 2;
            return;
        }
        ++huidig_;
        // After a variable, and wherever no digit follows, the point is a multiplication dot.
        if (laatstesoort_ == tokensoort::variabele || !iscijfer(teken(huidig_))) {
            // keer is 42, the code of "*", so the parser treats the dot as a written product:
            // "[a].5" is [a] times 5.
            t.soort = tokensoort::keer;
            return;
        }
        breuk = true;
    } else {
        while (iscijfer(teken(huidig_)))
            t.waarde = t.waarde * 10 + cijfer(teken(huidig_++));
        // Straight after digits a point belongs to the number even if no digit follows: "2.[a]"
        // gives 2 and then [a], which the parser multiplies.
        if (teken(huidig_) == QLatin1Char('.') || teken(huidig_) == QLatin1Char(',')) {
            ++huidig_;
            breuk = true;
        }
    }
    if (breuk) {
        long double factor = 1;
        while (iscijfer(teken(huidig_))) {
            factor *= 0.1L;
            t.waarde += cijfer(teken(huidig_++)) * factor;
        }
    }
}

// Accepts the two-character signs in either order, "=<" as "<=" and "=>" as ">=", but "><" is read
// as two separate signs. A lone "=" gets a kind of its own, since the parser also allows it
// outside conditions.
void TScanner::leesvergelijking(TToken& t)
{
    const QChar eerste = teken(huidig_);
    const QChar tweede = teken(huidig_ + 1);
    t.soort = tokensoort::vergelijking;
    auto neem = [&](std::uint8_t code, int lengte) {
        t.code = code;
        huidig_ += lengte;
    };
    if (eerste == QLatin1Char('<')) {
        if (tweede == QLatin1Char('='))
            neem(172, 2);
        else if (tweede == QLatin1Char('>'))
            neem(174, 2);
        else
            neem(165, 1);
    } else if (eerste == QLatin1Char('>')) {
        if (tweede == QLatin1Char('='))
            neem(173, 2);
        else
            neem(164, 1);
    } else if (tweede == QLatin1Char('>')) {
        neem(173, 2);
    } else if (tweede == QLatin1Char('<')) {
        neem(172, 2);
    } else {
        t.soort = '=';
        ++huidig_;
    }
}

void TScanner::leesvariabele(TToken& t)
{
    ++huidig_;
    const int sluit = static_cast<int>(tekst_.indexOf(QLatin1Char(']'), huidig_));
    // Only the "[" has been passed here.
    if (sluit < 0) {
        t.soort = tokensoort::onbekend;
        return;
    }
    QString naam = tekst_.mid(huidig_, sluit - huidig_);
    trimtekst(naam);
    const int index = variabelen_.zoeknaam(naam);
    t.soort = tokensoort::variabele;
    // An unknown name still gives a variable token, and huidig_ moves past the "]", so the parser
    // can report it and read on.
    t.waarde = index < 0 ? onbekendevariabele : index;
    huidig_ = sluit + 1;
}


bool absolutebalk(TScanner& scanner, const TToken& balk)
{
    auto volgend = [&scanner] {
        const std::unique_ptr<TToken> t = scanner.volgendtoken();
        return tbalktoken{t->soort, t->aantalargumenten, t->positie};
    };
    // The search sees only kind, argument count and position of each token, and is told which
    // kinds mean the end, a function and an unknown name.
    tbalkzoeker zoeker(scanner, volgend, tbalksoorten{tokensoort::einde, tokensoort::functie, tokensoort::onbekend});
    return zoeker.opent(balk.positie);
}

// Strips spaces only, no other white space; a text of nothing but spaces becomes empty, as e stops
// at b.
void trimtekst(QString& tekst)
{
    qsizetype b = 0;
    while (b < tekst.size() && tekst[b] == QLatin1Char(' '))
        ++b;
    qsizetype e = tekst.size();
    while (e > b && tekst[e - 1] == QLatin1Char(' '))
        --e;
    tekst = tekst.mid(b, e - b);
}

void normaliseerhaken(QString& tekst)
{
    if (!tekst.startsWith(QLatin1Char('[')))
        return;
    qsizetype i = 1;
    while (i < tekst.size() && tekst[i] == QLatin1Char(' '))
        ++i;
    tekst.remove(1, i - 1);
    const qsizetype sluit = tekst.indexOf(QLatin1Char(']'));
    if (sluit < 0)
        return;
    // Stops at the "[" at the latest, so "[]" stays as it is. The "]" is then written over the
    // first blank after the name and nothing is removed: the old "]" stays in the text behind it.
    qsizetype j = sluit - 1;
    while (j > 0 && tekst[j] == QLatin1Char(' '))
        --j;
    tekst[j + 1] = QLatin1Char(']');
}

} // namespace pm
