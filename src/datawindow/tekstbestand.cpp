/*
 * Turns separated text into a data set and a data set back into text lines. On import the bytes
 * become trimmed, non-empty lines, which volgendveld cuts into fields. The first line fixes the
 * number of variables; one pass over the data settles their types, then the record layout is
 * calculated, and a second pass stores the values. Both passes must split the lines alike, as the
 * second relies on what the first found. For export, exportregels builds the lines and
 * schrijfexport writes them in code page 1252.
 */
#include "datawindow/tekstbestand.h"

#include <QFile>
#include <cmath>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/regelbestand.h"
#include "core/streamfields.h"
#include "core/setup.h"
#include "core/taal.h"
#include "platform/codepage.h"

namespace pm {

namespace {

bool isblank(QChar c)
{
    return c == QChar(' ');
}

// Trim as the line reader does: every character up to the blank, control characters included,
// except a separator that ends a field (a tab, when tabs separate): an empty first field stays.
// A line of nothing but such characters is still empty.
QString trimregel(const QString& s, const QString& scheiding)
{
    // A blank goes even when blanks separate, while a tab among the separators stays: "\t5 "
    // becomes "\t5", an empty field and a 5.
    const auto weg = [&](QChar c) { return c.unicode() <= 32 && (isblank(c) || !scheiding.contains(c)); };
    qsizetype a = 0, b = s.size();
    // This first scan only finds out whether the line holds anything at all. It passes over tabs
    // too, so the second scan has to start again from 0.
    while (a < b && s[a].unicode() <= 32)
        ++a;
    if (a == b)
        return QString();
    a = 0;
    while (a < b && weg(s[a]))
        ++a;
    while (b > a && weg(s[b - 1]))
        --b;
    return s.mid(a, b - a);
}

void slablanksover(const QString& regel, int& positie)
{
    while (positie <= regel.size() && isblank(regel[positie - 1]))
        ++positie;
}

// Integer cells must stay clear of the missing marker and of its negative, the unset minimum.
constexpr long double grootstegeheel = 2147483646.0L;

} // namespace

// Takes the field that starts at positie, counted from 1, and leaves positie at the start of the
// next one. The first character decides how the field is read. Within the line every call moves on
// by at least one character, so a caller looping until the end will finish. With ";" as separator,
// "12;;7" gives "12" and positie 4, then an empty field and positie 5, then "7".
QString volgendveld(const QString& regel, int& positie, const QString& scheiding)
{
    const int lengte = static_cast<int>(regel.size());
    if (positie < 1)
        positie = 1;
    if (positie > lengte)
        return QString();
    const QChar c = regel[positie - 1];
    ++positie;
    QString veld;
    if (!scheiding.contains(c)) {
        veld.append(c);
        while (positie <= lengte && !scheiding.contains(regel[positie - 1]))
            veld.append(regel[positie++ - 1]);
        if (positie <= lengte)
            ++positie; // the separator
    } else if (c == QChar(';') || c == QChar(',') || c == QChar('\t')) {
        // an empty field
    } else if (isblank(c)) {
        // A run of blanks counts as one separator, and the field after it ends only at the next
        // blank.
        slablanksover(regel, positie);
        while (positie <= lengte && !isblank(regel[positie - 1]))
            veld.append(regel[positie++ - 1]);
    } else {
        // A quote: the text up to the same quote, then everything up to a tab or a comma.
        while (positie <= lengte && regel[positie - 1] != c)
            veld.append(regel[positie++ - 1]);
        // The closing quote may be absent; the text then runs to the end of the line.
        if (positie <= lengte)
            ++positie;
        while (positie <= lengte && regel[positie - 1] != QChar('\t') && regel[positie - 1] != QChar(','))
            ++positie;
        if (positie <= lengte)
            ++positie;
    }
    // Blanks after a separator do not belong to the next field, so the next call starts at its
    // first real character.
    slablanksover(regel, positie);
    return veld.trimmed();
}

QStringList tekstregels(const QByteArray& bytes, const QString& scheiding)
{
    const QString tekst = decode1252(bytes);
    QStringList regels;
    qsizetype begin = 0;
    const qsizetype n = tekst.size();
    // Runs one step past the last character, so that a last line without a line end is taken too.
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && tekst[i] != QChar('\r') && tekst[i] != QChar('\n'))
            continue;
        const QString r = trimregel(tekst.mid(begin, i - begin), scheiding);
        if (!r.isEmpty())
            regels.append(r);
        // CR LF is one line end; a lone CR or LF counts as well.
        if (i + 1 < n && tekst[i] == QChar('\r') && tekst[i + 1] == QChar('\n'))
            ++i;
        begin = i + 1;
    }
    return regels;
}

std::unique_ptr<tsetup> leestekstbestand(const QByteArray& bytes, const QString& scheiding, const QString& ontbrekend,
                                         bool kopregel)
{
    auto set = std::make_unique<tsetup>();
    const QStringList regels = tekstregels(bytes, scheiding);
    // Without any line the result is an empty data set, not null.
    if (regels.isEmpty())
        return set;

    const auto velden = [&](const QString& regel, int maximum) {
        QStringList v;
        int positie = 1;
        // A negative maximum takes every field; otherwise fields beyond the maximum are dropped. A
        // separator at the very end adds no empty field: "12;" gives one.
        while (positie <= regel.size() && (maximum < 0 || v.size() < maximum))
            v.append(volgendveld(regel, positie, scheiding));
        return v;
    };
    const auto leeg = [&](const QString& veld) {
        return veld.isEmpty() || (!ontbrekend.isEmpty() && veld == ontbrekend);
    };

    // Variables from the first line.
    const QStringList eerste = velden(regels.first(), -1);
    tvarlist& lijst = set->variabelen();
    for (int j = 0; j < eerste.size(); ++j) {
        auto v = std::make_unique<tvariabele>();
        // Without a heading line the variables are named V1, V2 and so on, and the first line is
        // data as well.
        v->naam = kopregel ? eerste[j] : QStringLiteral("V%1").arg(j + 1);
        v->soort = soortNumber;
        v->ndecimalen = 0;
        lijst.Add(std::move(v));
    }
    const int n = static_cast<int>(eerste.size());
    const int start = kopregel ? 1 : 0;

    // Types: a Number stays one while every field reads as a number; its decimals are the most
    // any field shows. A whole-number column becomes Integer unless a value cannot be one.
    std::vector<bool> tegrootvoorgeheel(static_cast<std::size_t>(n), false);
    for (int r = start; r < regels.size(); ++r) {
        const QStringList v = velden(regels[r], n);
        for (int j = 0; j < v.size(); ++j) {
            tvariabele& var = lijst[j];
            const QString& veld = v[j];
            // One field that is not a number makes the column Text for good. Empty and missing
            // fields say nothing about the type, so a column with nothing else ends as Integer.
            if (leeg(veld) || var.soort != soortNumber)
                continue;
            long double x = 0;
            QString fout;
            if (!leesreeel(veld, x, fout)) {
                var.soort = soortText;
                continue;
            }
            // A point is looked for first, then a comma. "3.25" has its point at index 1, so 4 - 1
            // - 1 = 2 decimals; the cap keeps the count within 16 bits.
            qsizetype punt = veld.indexOf(QChar('.'));
            if (punt < 0)
                punt = veld.indexOf(QChar(','));
            if (punt >= 0)
                var.ndecimalen = std::max<std::int16_t>(
                    var.ndecimalen, static_cast<std::int16_t>(std::min<qsizetype>(veld.size() - punt - 1, 32767)));
            // A column holding 2147483647 stays a Number with 0 decimals, as that value is just
            // over the limit.
            if (std::fabs(std::nearbyint(x)) > grootstegeheel)
                tegrootvoorgeheel[static_cast<std::size_t>(j)] = true;
        }
    }
    // The types are final after this step, which must precede the layout and the second pass, as
    // both go by them.
    for (int j = 0; j < n; ++j)
        if (lijst[j].soort == soortNumber && lijst[j].ndecimalen == 0 &&
            !tegrootvoorgeheel[static_cast<std::size_t>(j)])
            lijst[j].soort = soortInteger;

    lijst.berekenposities();
    // Checked before any record is made; importeertekst turns the exception into a message.
    if (lijst.recordlengte > maxrecordpositie)
        throw RangeError();
    set->maakleegpersoon();

    tafgekapteteksten afgekapt;
    for (int r = start; r < regels.size(); ++r) {
        const QStringList v = velden(regels[r], n);
        tpersoon& p = set->nieuwpersoon();
        // Goes by the fields present: on a short line the remaining variables keep what
        // nieuwpersoon gave them.
        for (int j = 0; j < v.size(); ++j) {
            tvariabele& var = lijst[j];
            const QString& veld = v[j];
            tgegrecord w;
            long double x = ontbrekendreeel;
            QString fout;
            const bool getal = !leeg(veld) && var.soort != soortText && leesreeel(veld, x, fout);
            switch (var.soort) {
            case soortInteger:
                // The cast stays in range because the first pass left columns with larger values
                // as Number.
                w.intwaarde = getal ? static_cast<std::int32_t>(std::nearbyint(x)) : ontbrekendint;
                break;
            case soortNumber: w.reeelwaarde = getal ? x : ontbrekendreeel; break;
            // The last argument is the case number from 1: with a heading line regels[1] is case
            // 1, without one regels[0] is.
            default: w.tekst = afgekapt.kap(veld, var, r - start + 1); break;
            }
            set->zetwaarde(var, p, w);
        }
    }
    // Done once per variable after all values are in, not at each cell.
    for (tvariabele& v : lijst)
        set->bijwerkenvariabele(v);
    afgekapt.meld();
    return set;
}

std::unique_ptr<tsetup> importeertekst(const QString& bestandsnaam, const QString& scheiding, const QString& ontbrekend,
                                       bool kopregel)
{
    QFile f(bestandsnaam);
    if (!f.open(QIODevice::ReadOnly)) {
        melding(QStringLiteral("Import has not succeeded. Maybe file is active in Excel"), QString(), mtWarning, mbOK);
        return nullptr;
    }
    const QByteArray bytes = f.readAll();
    // readAll returns what it has even when reading fails, so only the error state tells a partial
    // file from a whole one.
    if (f.error() != QFileDevice::NoError) {
        melding(QStringLiteral("Import has not succeeded. Maybe file is active in Excel"), QString(), mtWarning, mbOK);
        return nullptr;
    }
    try {
        // Only RangeError is handled here; any other exception passes on to the caller.
        return leestekstbestand(bytes, scheiding, ontbrekend, kopregel);
    } catch (const RangeError&) {
        melding(QStringLiteral("The file has more columns than a record can hold."), QString(), mtWarning, mbOK);
        return nullptr;
    }
}

QStringList exportregels(const tsetup& set, bool spss)
{
    const tvarlist& lijst = set.variabelen();
    // The heading and the rows must use this same test, or their column counts would differ. A
    // Multiple variable without options keeps its single column.
    const auto verspreid = [&](const tvariabele& v) {
        return spss && v.soort == soortMultiple && v.indeling().opties.Count() > 0;
    };
    QStringList regels;
    QStringList kop;
    for (const tvariabele& v : lijst) {
        if (verspreid(v)) {
            for (const tmultipunt& o : v.indeling().opties)
                kop.append(o.tekst);
        } else if (v.soort == soortText || v.soort == soortMemo) {
            kop.append(QLatin1Char('"') + v.naam + QLatin1Char('"'));
        } else {
            kop.append(v.naam);
        }
    }
    regels.append(kop.join(QLatin1Char('\t')));
    for (const tpersoon& p : set.personen()) {
        QStringList cellen;
        for (const tvariabele& v : lijst) {
            QString tekst;
            bool numeriek = false, vast = false;
            set.geeftekst(&v, p, tekst, numeriek, vast);
            // One cell per option, in the order of the headings. With codes a, b and c, a shown
            // text "ac" gives 1, 0 and 1.
            if (verspreid(v)) {
                for (const tmultipunt& o : v.indeling().opties)
                    cellen.append(tekst.contains(o.code) ? QStringLiteral("1") : QStringLiteral("0"));
            } else if (v.soort == soortText || v.soort == soortLabel) {
                cellen.append(v.naam + QStringLiteral(":'") + tekst + QLatin1Char('\''));
            } else {
                cellen.append(v.naam + QLatin1Char(':') + tekst);
            }
        }
        regels.append(opeenregel(cellen.join(QLatin1Char('\t'))));
    }
    return regels;
}

bool schrijfexport(const QString& naam, const QStringList& regels, QString& fout)
{
    QString reden;
    tregelverlies verlies;
    switch (schrijfregels1252(naam, regels, reden, verlies)) {
    // Characters lost in code page 1252 are reported, but the export still counts as done. fout is
    // set only when false is returned.
    case tregelschrijven::gelukt: meldverlorenteksten(naam, verlies.aantal, verlies.eerste); return true;
    case tregelschrijven::nietgemaakt:
        fout = QStringLiteral("Cannot create file %1. %2").arg(naam, reden);
        return false;
    case tregelschrijven::nietgeschreven: break;
    }
    fout = QStringLiteral("Cannot write file %1. %2").arg(naam, reden);
    return false;
}

QString exportnaam(const QString& getoondenaam)
{
    // Replaces the last three characters and keeps the dot: "data.sav" becomes "data.txt". A name
    // shorter than three characters becomes just "txt".
    return getoondenaam.left(std::max<qsizetype>(0, getoondenaam.size() - 3)) + QStringLiteral("txt");
}

} // namespace pm
