/*
 * Compares, merges, copies and exports response data sets. Merging rests on the strict comparison
 * in zelfdeopzet, because the copied cases are pointed at another variable list and read through
 * its positions; zelfdestructuur is the looser test that looks at types alone. The text export has
 * two steps: txtregels builds the lines in memory with tabs between cells, and schrijftxt writes
 * them and then splits on those same tabs to find the cells that lost characters. The functions
 * share no state.
 */
#include "survey/enqgegevens.h"

#include <QBuffer>

#include "core/persoon.h"
#include "core/regelbestand.h"
#include "core/setup.h"
#include "core/streamfields.h"
#include "core/variabele.h"
#include "platform/binstream.h"
#include "platform/codepage.h"

namespace pm {

bool zelfdeopzet(const tsetup& a, const tsetup& b)
{
    const tvarlist& x = a.variabelen();
    const tvarlist& y = b.variabelen();
    if (x.Count() != y.Count())
        return false;
    for (int i = 0; i < x.Count(); ++i) {
        const tvariabele& v = x[i];
        const tvariabele& w = y[i];
        if (v.soort != w.soort || v.naam != w.naam)
            return false;
        // The types are already known to be equal here, so both variables have the same kind of
        // indeling to count in.
        if (v.soort == soortLabel && v.indeling().labels.Count() != w.indeling().labels.Count())
            return false;
        if (v.soort == soortMultiple && v.indeling().opties.Count() != w.indeling().opties.Count())
            return false;
    }
    // The copied records are read through doel's positions.
    return zelfdeindeling(x, y);
}

int voegrespondententoe(tsetup& doel, const tsetup& bron)
{
    if (!zelfdeopzet(doel, bron))
        return 0;
    // Copied into a list of their own first, so that the layout check and the re-pointing at
    // doel's variables happen before doel holds any of them.
    tppnlist kopieen;
    for (const tpersoon& p : bron.personen()) {
        std::unique_ptr<tpersoon> k = tpersoon::createcopy(p);
        k->geselecteerd = 1;
        kopieen.Add(std::move(k));
    }
    kopieen.verwijsnaar(doel.variabelen());
    // Taken before the loop, because every Extract shortens kopieen; taking index 0 each time
    // keeps the cases in bron's order.
    const int n = kopieen.Count();
    for (int i = 0; i < n; ++i)
        doel.personen().Add(kopieen.Extract(0));
    if (n > 0)
        doel.wisstatistiek();
    return n;
}

std::unique_ptr<tsetup> kopieviastroom(tsetup& bron)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    BinaryStream s(buffer);
    bron.store(s);
    // Back to the start, since store left the position at the end and load reads from where the
    // buffer stands.
    buffer.seek(0);
    std::unique_ptr<tsetup> kopie = tsetup::load(s);
    kopie->bestandsnaam = bron.bestandsnaam;
    kopie->volledigpad = bron.volledigpad;
    kopie->gewijzigd = bron.gewijzigd;
    kopie->nietgeselecteerd = bron.nietgeselecteerd;
    return kopie;
}

bool zelfdestructuur(const tsetup& a, const tsetup& b)
{
    const tvarlist& x = a.variabelen();
    const tvarlist& y = b.variabelen();
    if (x.Count() != y.Count())
        return false;
    for (int i = 0; i < x.Count(); ++i)
        if (x[i].soort != y[i].soort)
            return false;
    return true;
}

QString txtnaam(const QString& getoond)
{
    // Cuts by length, not at a dot: groep.dat gives groep.txt, and a name of three characters or
    // fewer gives just txt.
    return getoond.left(qMax<qsizetype>(0, getoond.size() - 3)) + QStringLiteral("txt");
}

QStringList txtregels(const tsetup& set)
{
    const tvarlist& vars = set.variabelen();
    QStringList regels;
    QStringList kop;
    for (const tvariabele& v : vars)
        kop.append(v.soort == soortText || v.soort == soortMemo ? QChar('"') + v.naam + QChar('"') : v.naam);
    regels.append(kop.join(QChar('\t')));
    for (const tpersoon& p : set.personen()) {
        QStringList cellen;
        for (const tvariabele& v : vars) {
            QString tekst;
            bool numeriek = false;
            bool vast = false;
            set.geeftekst(&v, p, tekst, numeriek, vast);
            // A label as its text, whatever the data window's Labels switch was left at.
            if (v.soort == soortLabel && p.geheel(v) != ontbrekendint)
                tekst = v.indeling().labels.geeflabel(p.geheel(v));
            // Text and Label values are quoted here, while the header line quotes Text and Memo
            // names; a missing label gets its quotes around whatever geeftekst gave.
            if (v.soort == soortText || v.soort == soortLabel)
                tekst = QChar('\'') + tekst + QChar('\'');
            // A tab or line break inside a text would start another cell or case.
            cellen.append(v.naam + QChar(':') + opeenregel(tekst).replace(QChar('\t'), QChar(' ')));
        }
        regels.append(cellen.join(QChar('\t')));
    }
    return regels;
}

bool schrijftxt(const QString& naam, const QStringList& regels, QString& fout)
{
    if (schrijfregels1252(naam, regels, fout) != tregelschrijven::gelukt)
        return false;
    int verloren = 0;
    QString eerste, plek;
    for (qsizetype r = 0; r < regels.size(); ++r) {
        for (const QString& cel : regels[r].split(QChar('\t'))) {
            bool verlies = false;
            encode1252(cel, &verlies);
            if (!verlies)
                continue;
            if (verloren++ == 0) {
                eerste = cel;
                plek = r == 0 ? QStringLiteral("the line of variable names") : QStringLiteral("case %1").arg(r);
            }
        }
    }
    meldverlorenteksten(naam, verloren, eerste, plek);
    return true;
}

} // namespace pm
