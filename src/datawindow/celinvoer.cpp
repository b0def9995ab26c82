/*
 * Carries typed text from a grid cell into the data set. Keys are filtered one by one while
 * typing; the finished text is trimmed, read according to the variable's type and checked against
 * its bounds before it is stored. A cell past the last column first creates variables, and a row
 * past the last case first appends cases. Grid rows count from 1 and cases from 0, hence the rij -
 * 1 on storing.
 */
#include "datawindow/celinvoer.h"

#include "core/format.h"
#include "core/numbers.h"
#include "core/setup.h"
#include "core/streamfields.h"
#include "core/variabele.h"

namespace pm {

// Judges a character without its place in the text, so "1-2" passes key by key for an Integer
// column; the text as a whole is judged when it is stored.
bool toetstoegestaan(std::int16_t soort, QChar c)
{
    if (c == QChar('\b') || c == QChar('\r') || c == QChar(27))
        return true;
    const ushort u = c.unicode();
    const bool cijfer = u >= '0' && u <= '9';
    switch (soort) {
    case soortNumber: return cijfer || c == QChar('*') || c == QChar(',') || c == QChar('-') || c == QChar('.');
    case soortInteger:
    case soortLabel: return cijfer || c == QChar('*') || c == QChar('-');
    case soortMultiple: return c == QChar(' ') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
    default: return true;
    }
}

bool toontlijst(const tvariabele& v, bool labelsaan)
{
    return labelsaan && (v.soort == soortInteger || v.soort == soortLabel) && v.heeftlabels();
}

bool vulaantot(tsetup& set, int rij)
{
    bool erbij = false;
    while (set.personen().Count() < rij) {
        set.nieuwpersoon();
        erbij = true;
    }
    if (erbij)
        set.gewijzigd = 1;
    return erbij;
}

namespace {

// One leading asterisk is enough to make a value missing; whatever follows it is not read.
bool leeg(const QString& t)
{
    return t.isEmpty() || t.startsWith(QChar('*'));
}

// The value of text for v in w; false with the message when it is refused.
bool leeswaarde(const tvariabele& v, const QString& tekst, bool labelsaan, tgegrecord& w, QString& melding,
                bool& nietsdoen)
{
    switch (v.soort) {
    case soortText:
    case soortMemo: w.tekst = tekst; return true;
    case soortInteger:
    case soortLabel: {
        // While labels are shown, typed text is not stored for a variable that has them, and no
        // message is given.
        if (labelsaan && v.heeftlabels()) {
            nietsdoen = true;
            return false;
        }
        if (leeg(tekst)) {
            w.intwaarde = ontbrekendint;
            return true;
        }
        std::int32_t i = 0;
        QString fout;
        if (!leesinteger(tekst, i, fout)) {
            melding = tekst + QStringLiteral(" is not a valid number");
            return false;
        }
        if (i < v.ondergrensint) {
            melding = QString::number(v.ondergrensint) + QStringLiteral("<=") + v.naam;
            return false;
        }
        if (i > v.bovengrensint) {
            melding = v.naam + QStringLiteral(" <= ") + QString::number(v.bovengrensint);
            return false;
        }
        w.intwaarde = i;
        return true;
    }
    case soortNumber: {
        if (leeg(tekst)) {
            w.reeelwaarde = ontbrekendreeel;
            return true;
        }
        long double x = 0;
        QString fout;
        if (!leesreeel(tekst, x, fout)) {
            melding = tekst + QStringLiteral(" is not a valid number");
            return false;
        }
        if (x < v.ondergrensreeel) {
            melding = floattostr(v.ondergrensreeel) + QStringLiteral("<=") + v.naam;
            return false;
        }
        if (x > v.bovengrensreeel) {
            melding = floattostr(v.bovengrensreeel) + QStringLiteral(" >= ") + v.naam;
            return false;
        }
        w.reeelwaarde = x;
        return true;
    }
    case soortMultiple: {
        // Emptied first, so that empty text stores a set without members.
        w.set = legeset;
        if (leeg(tekst))
            return true;
        if (!tekstnaarset(tekst, w.set)) {
            melding = QStringLiteral("Choose characters from A to Z or a to z");
            return false;
        }
        return true;
    }
    default: nietsdoen = true; return false;
    }
}

} // namespace

tcelresultaat zetceltekst(tsetup& set, const trasterindeling& indeling, int kolom, int rij, const QString& ruw,
                          bool labelsaan)
{
    tcelresultaat r;
    const QString tekst = ruw.trimmed();
    if (rij < 1 || kolom < 1)
        return r;
    // The typed text decides the type of the new variables: Number when it reads as a number,
    // otherwise Text.
    if (kolom >= indeling.eerstevrijekolom()) {
        if (tekst.isEmpty())
            return r;
        long double x = 0;
        QString fout;
        const bool getal = leesreeel(tekst, x, fout);
        QString laatste;
        // Fills the gap up to the typed column: with 4 as the first free column and text typed in
        // column 6, three variables of the same type are added and the last receives the value.
        for (int c = indeling.eerstevrijekolom(); c <= kolom; ++c) {
            auto v = std::make_unique<tvariabele>();
            v->naam = set.variabelen().vrijenaam();
            v->soort = static_cast<std::int16_t>(getal ? soortNumber : soortText);
            v->waardebreedte = 10;
            v->toonlabels = 0;
            zetkolompositie(*v, kolompositieachteraan);
            // The name is kept before the variable is moved away; it is the means to find the
            // variable again in the replaced list.
            laatste = v->naam;
            set.wijzigvariabele(nullptr, std::move(v), -2);
        }
        r.nieuwevariabelen = true;
        r.nieuwegevallen = vulaantot(set, rij);
        const int index = set.variabelen().zoeknaam(laatste);
        tvariabele& v = set.variabelen()[index];
        tgegrecord w;
        bool nietsdoen = false;
        if (leeswaarde(v, tekst, labelsaan, w, r.melding, nietsdoen)) {
            set.zetwaarde(v, set.personen()[rij - 1], w);
            r.opgeslagen = true;
        }
        // Also set when the value was refused, because the new variables remain.
        set.gewijzigd = 1;
        return r;
    }
    tvariabele* v = indeling.variabele(kolom);
    if (!v)
        return r;
    tgegrecord w;
    bool nietsdoen = false;
    // The text is read before any case is appended, so refused text does not lengthen the data
    // set.
    if (!leeswaarde(*v, tekst, labelsaan, w, r.melding, nietsdoen))
        return r;
    // With 5 cases, text in row 8 appends three and fills the last. Empty text there appends
    // nothing.
    if (rij > set.personen().Count()) {
        if (tekst.isEmpty())
            return r;
        r.nieuwegevallen = vulaantot(set, rij);
    }
    set.zetwaarde(*v, set.personen()[rij - 1], w);
    r.opgeslagen = true;
    return r;
}

} // namespace pm
