/*
 * Turns the bytes of a web answer file into cases of a response data set. importeerantwoorden
 * chains the steps: bytes to lines, lines to records of key and value, records to cases. The key
 * does the addressing: antwoordvariabele takes a variable number, and for a check cell the cell
 * number, out of its text, and the kind of that variable decides how the value is read.
 * Recognising memo keys looks at the same variables, so they must be in place before the file is
 * read.
 */
#include "survey/webantwoorden.h"

#include <QFileInfo>

#include "core/regelbestand.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "survey/antwoordwaarden.h"
#include "survey/vraagtabel/vraagtabel.h"

namespace pm {

namespace {

const QString formaatregel = QStringLiteral("answers-format 2");
const QString ingang = QStringLiteral("    [");
const QString scheiding = QStringLiteral("] => ");

// An entry line is four spaces, "[", the key, "] => " and the value. The search starts behind the
// prefix, so an empty key still makes an entry.
bool isingang(const QString& regel)
{
    return regel.startsWith(ingang) && regel.indexOf(scheiding, ingang.size()) > 0;
}

tantwoord ingangvan(const QString& regel)
{
    // Needs a line that isingang has accepted, or s would be -1. The first separator ends the key,
    // so a value may hold "] => " itself.
    const int s = int(regel.indexOf(scheiding, ingang.size()));
    return {regel.mid(ingang.size(), s - ingang.size()), regel.mid(s + scheiding.size())};
}

// The number right after position i, -1 when none starts there.
int getalna(const QString& s, qsizetype i)
{
    qsizetype e = i;
    // isDigit also accepts the digits of other scripts, hence the second test.
    while (e < s.size() && s[e].isDigit() && s[e].unicode() < 128)
        ++e;
    // More than nine digits count as no number, which keeps toInt within the range of an int.
    if (e == i || e - i > 9)
        return -1;
    return s.mid(i, e - i).toInt();
}

bool ismemovariabele(const tsetup& g, const QString& sleutel)
{
    // An underscore marks a check-cell key, which is never taken for a memo.
    if (sleutel.contains(QLatin1Char('_')))
        return false;
    const int v = antwoordvariabele(sleutel);
    return v >= 0 && v < g.variabelen().Count() && g.variabelen()[v].soort == soortMemo;
}

} // namespace

QStringList antwoordregels(const QByteArray& bestand)
{
    return regelsutf8of1252(bestand);
}

std::vector<tantwoordrecord> leesantwoorden(const QStringList& regels,
                                            const std::function<bool(const QString& sleutel)>& ismemo)
{
    std::vector<tantwoordrecord> records;
    qsizetype i = 0;
    // A copy of the safe site's file starts with its guard line.
    if (i < regels.size() && regels[i].startsWith(QLatin1String("<?php")))
        ++i;
    bool nieuw = false;
    // The format line counts only ahead of the first "(", so the same words inside an answer
    // change nothing.
    for (qsizetype j = i; j < regels.size() && regels[j] != QLatin1String("("); ++j)
        if (regels[j].trimmed() == formaatregel)
            nieuw = true;

    while (i < regels.size()) {
        if (regels[i] != QLatin1String("(")) {
            ++i;
            continue;
        }
        ++i;
        tantwoordrecord record;
        while (i < regels.size() && regels[i] != QLatin1String(")")) {
            if (!isingang(regels[i])) {
                ++i;
                continue;
            }
            tantwoord a = ingangvan(regels[i]);
            ++i;
            if (ismemo && ismemo(a.sleutel)) {
                if (nieuw) {
                    // Only the leading "|" is taken off. A memo line that is just ")" stands in
                    // the file as "|)" and so cannot end the record.
                    while (i < regels.size() && regels[i].startsWith(QLatin1Char('|')))
                        a.waarde += QLatin1Char('\n') + regels[i++].mid(1);
                } else {
                    // Earlier sites wrote the lines as they were: the value runs up to the next
                    // entry, or, when it is the record's last, up to the record's last ")".
                    qsizetype e = i;
                    while (e < regels.size() && !isingang(regels[e]))
                        ++e;
                    if (e == regels.size()) {
                        e = i;
                        for (qsizetype k = i; k < regels.size(); ++k)
                            if (regels[k] == QLatin1String(")"))
                                e = k;
                    }
                    for (; i < e; ++i)
                        a.waarde += QLatin1Char('\n') + regels[i];
                }
            }
            record.push_back(std::move(a));
        }
        // When the lines run out before a ")", the record read so far is still kept; i then ends
        // one past the size, which the loop test allows for.
        ++i; // the ")"
        records.push_back(std::move(record));
    }
    return records;
}

int antwoordvariabele(const QString& sleutel, int* cel)
{
    const qsizetype streep = sleutel.indexOf(QLatin1Char('_'));
    if (streep >= 0) {
        if (streep < 2 || sleutel.size() < 1 || !sleutel[0].isLetter())
            return -1;
        const int v = getalna(sleutel, 1);
        const int k = getalna(sleutel, streep + 1);
        // Comparing lengths refuses leading zeros and trailing characters: "c12_3" gives variable
        // 12 and cell 3, while "c012_3" gives 12 with two digits where three stand, so -1.
        if (v < 0 || k < 1 || QString::number(v).size() != streep - 1 ||
            QString::number(k).size() != sleutel.size() - streep - 1)
            return -1;
        if (cel)
            *cel = k;
        return v;
    }
    // The first letter found in the order f, c, r decides, whatever stands before it: "id2f7" and
    // "f7" both give 7. cel is left untouched here, so a caller sets it to 0 beforehand to tell
    // the two key forms apart.
    for (QChar c : {QLatin1Char('f'), QLatin1Char('c'), QLatin1Char('r')}) {
        const qsizetype p = sleutel.indexOf(c);
        if (p >= 0)
            return getalna(sleutel, p + 1);
    }
    return -1;
}

tantwoordimport voegantwoordentoe(tsetup& g, const std::vector<tantwoordrecord>& records, const QString& identificatie,
                                  bool datumvariabele)
{
    tantwoordimport uit;
    // Texts longer than a case holds, in the cases kept, and the first such case (from 1).
    int gekort = 0, eerstegekort = 0;
    for (const tantwoordrecord& record : records) {
        if (record.empty())
            continue;
        // The case is made before its entries are judged, so a refusal halfway takes along what
        // was already stored in it.
        tpersoon& p = g.nieuwpersoon();
        bool houden = true;
        int hiergekort = 0;
        for (const tantwoord& a : record) {
            if (a.sleutel == QLatin1String("identifier")) {
                if (a.waarde == identificatie)
                    continue;
                const int r = melding(QStringLiteral("This data comes from a different survey\rContinue?"), QString(),
                                      mtWarning, mbYesNoCancel);
                if (r == mrYes)
                    continue;
                houden = false;
                uit.gestopt = r != mrNo;
                break;
            }
            tvarlist& vars = g.variabelen();
            if (a.sleutel == QLatin1String("tijd")) {
                if (datumvariabele && vars.Count() > 0) {
                    tgegrecord w;
                    w.tekst = a.waarde;
                    g.zetwaarde(vars[0], p, w);
                }
                continue;
            }
            int cel = 0;
            const int v = antwoordvariabele(a.sleutel, &cel);
            if (v < 0 || v >= vars.Count())
                continue;
            tvariabele& var = vars[v];
            tgegrecord w;
            if (cel > 0) {
                const QString t = a.waarde.trimmed();
                const bool aan = t.endsWith(QLatin1Char('1'));
                if (var.soort == soortMultiple) {
                    if (!aan)
                        continue;
                    // Each ticked cell is an entry of its own, so the set stored so far is read
                    // first and the new member joins it.
                    g.geefwaarde(var, &p, w);
                    // The cell number comes from the page: only cells that have a member add one,
                    // and no list as long as that number is made.
                    const int m = checkcelmember(cel);
                    if (m >= 0)
                        w.set.voegtoe(m);
                    g.zetwaarde(var, p, w);
                } else if (var.soort == soortLabel) {
                    // A one-cell yes/no table, read as the fill-in window reads that cell.
                    w.intwaarde = aan ? 1 : ontbrekendint;
                    g.zetwaarde(var, p, w);
                }
                continue;
            }
            switch (var.soort) {
            case soortText:
            case soortMemo:
                w.tekst = a.waarde;
                // Counted per record, so the texts of a dropped record stay out of the final
                // message.
                hiergekort += a.waarde.size() > maxtekstlengte;
                break;
            case soortNumber: editwaarde(antwoordreeel, QString(a.waarde).remove(QLatin1Char(' ')), w); break;
            case soortInteger:
            case soortLabel: editwaarde(antwoordgeheel, a.waarde.trimmed(), w); break;
            default: continue; // Multiple-response values come from check cells only
            }
            g.zetwaarde(var, p, w);
        }
        if (houden) {
            ++uit.toegevoegd;
            if (hiergekort > 0 && gekort == 0)
                eerstegekort = g.personen().Count();
            gekort += hiergekort;
        } else {
            // The refused case is the last one, because nothing else is added between nieuwpersoon
            // and here.
            g.verwijderpersoon(g.personen().Count() - 1);
        }
        if (uit.gestopt)
            break;
    }
    if (gekort > 0)
        melding(QStringLiteral("Answers cut to %1 characters: %2, the first in case %3")
                    .arg(maxtekstlengte)
                    .arg(gekort)
                    .arg(eerstegekort));
    return uit;
}

tantwoordimport importeerantwoorden(tsetup& g, const QByteArray& bestand, const QString& identificatie,
                                    bool datumvariabele)
{
    const auto records =
        leesantwoorden(antwoordregels(bestand), [&g](const QString& s) { return ismemovariabele(g, s); });
    return voegantwoordentoe(g, records, identificatie, datumvariabele);
}

QString hernoemdnaam(const QString& bestand)
{
    const QFileInfo f(bestand);
    const QString naam = f.fileName().toLower();
    if (naam != QLatin1String("datafile.txt") && naam != QLatin1String("datafile.php"))
        return {};
    const QString extensie = QLatin1Char('.') + f.suffix();
    // Takes the first free number and only returns the name: "datafile.txt" gives
    // "datafile.txt1.txt", or "datafile.txt2.txt" when that one exists. The extension keeps the
    // case it had.
    for (int n = 1;; ++n) {
        const QString kandidaat = bestand + QString::number(n) + extensie;
        if (!QFileInfo::exists(kandidaat))
            return kandidaat;
    }
}

} // namespace pm
