/*
 * Builds the command that starts an item, and the lines of a launch file with the same values.
 * Commands are put together by one small builder that adds each part to the shown text and to the
 * argument list in the same step, so the two keep one order. A switch on the item's kind picks the
 * program and the sequence of parts. An empty command is the sign that there is nothing to start,
 * and startopdracht honours it.
 */
#include "lessonbook/startregels.h"

#include "core/regelbestand.h"
#include "lessonbook/padenini.h"
#include "lessonbook/programmamap.h"

namespace pm::lessonbook {

QString quoteer(const QString& tekst)
{
    // Only the space character brings quotes; a tab inside the text does not.
    const QString t = tekst.trimmed();
    return t.contains(QChar(' ')) ? QChar('"') + t + QChar('"') : t;
}

bool iswebadres(const QString& tekst)
{
    const QString l = tekst.toLower();
    return l.startsWith(QStringLiteral("http://")) || l.startsWith(QStringLiteral("https://"));
}

QString naarschuine(const QString& tekst)
{
    return QString(tekst).replace(QChar('\\'), QChar('/'));
}

QString urlbestandsnaam(const QString& tekst)
{
    // lastIndexOf gives -1 when a separator is absent, so a text with neither starts at 0 and
    // comes back whole. In "a/b\c.txt" the places are 1 and 3, and the part after 3 is "c.txt".
    const qsizetype plek = std::max(tekst.lastIndexOf(QChar('/')), tekst.lastIndexOf(QChar('\\')));
    return tekst.mid(plek + 1);
}

QString volledigpad(const tstartplanning& boek, const QString& naam)
{
    // Empty stays empty; volledigenaam keeps a web address, with "/" for "\".
    return volledigenaam(naam, boek.map.isEmpty() ? programmamap() : boek.map);
}

QString extrabestand(const tstartplanning& boek, const tstarter& item)
{
    return volledigpad(boek, item.extrabestand);
}

namespace {
// The parts of a line: each part shows quoted in the text and goes unquoted, when not empty, into
// the argument list.
class tregel {
public:
    tregel(const tstartplanning& boek, const QString& programma)
    {
        // The program goes unquoted into the command, because it is handed over as one string
        // without a shell; the quotes are for the reader only.
        o_.programma = programma.trimmed();
        o_.tekst = quoteer(programma);
        o_.werkmap = boek.map.isEmpty() ? programmamap() : boek.map;
    }
    // An empty part still gets its blank.
    void deel(const QString& waarde)
    {
        // The parts "a", "" and "b c" show as a, two blanks and "b c" in quotes, while the
        // argument list holds just the two non-empty ones.
        o_.tekst += QChar(' ') + quoteer(waarde);
        if (!waarde.trimmed().isEmpty())
            o_.argumenten << waarde.trimmed();
    }
    void getal(std::int32_t waarde, bool tonen) { deel(tonen ? QString::number(waarde) : QString()); }
    // A word of the tail: a blank, then the word.
    void woord(const QString& w)
    {
        // Words bypass quoteer, so a caller must pass them without blanks.
        o_.tekst += QChar(' ') + w;
        o_.argumenten << w;
    }
    // The window tail, with the height rule of the caller.
    void venster(const tstarter& item, bool hoogtealsgroterdannul)
    {
        // The value -1 means that nothing was set and gives no word, but 0 is a real position and
        // gives "L0".
        if (item.links != -1)
            woord(QStringLiteral("L%1").arg(item.links));
        if (item.breedte != -1)
            woord(QStringLiteral("W%1").arg(item.breedte));
        if (item.boven != -1)
            woord(QStringLiteral("T%1").arg(item.boven));
        // The two rules differ for a height of 0: it is dropped under the first and written as
        // "H0" under the second.
        if (hoogtealsgroterdannul ? item.hoogte > 0 : item.hoogte != -1)
            woord(QStringLiteral("H%1").arg(item.hoogte));
        if (item.toonvenster == 0)
            woord(QStringLiteral("NOSHOW"));
    }
    // Moves the command out, so this has to be the last call on a builder.
    topdracht klaar() { return std::move(o_); }

private:
    topdracht o_;
};

QString pad(tprogramma p)
{
    return paden.volledig[p];
}
} // namespace

topdracht opdrachtregel(const tstartplanning& boek, const tstarter& item)
{
    const auto F = [&](const QString& naam) { return volledigpad(boek, naam); };
    switch (item.soort) {
    case 1: {
        tregel r(boek, statistiekprogramma(item));
        // Code 0 counts here, whereas a graph code shows only from 1 upwards; a code that is not
        // shown leaves just its blank in the text.
        r.getal(item.statistiekcode, item.statistiekcode >= 0);
        for (const QString* v :
             {&item.statdata, &item.statinstellingen, &item.stattekst1, &item.stattekst2, &item.statles})
            r.deel(F(*v));
        r.venster(item, false);
        return r.klaar();
    }
    case 2: {
        tregel r(boek, pad(pCC));
        r.getal(item.grafiekcode, item.grafiekcode >= 1);
        for (const QString* v : {&item.grafiekbestand, &item.grafiekinstellingen, &item.grafiektekst1,
                                 &item.grafiektekst2, &item.grafiekles})
            r.deel(F(*v));
        r.venster(item, false);
        return r.klaar();
    }
    case 3:
    case 4: {
        // The stored name, opened by the desktop's program for its type.
        const QString& naam = item.soort == 3 ? item.associatiebestand : item.plaatjebestand;
        if (naam.trimmed().isEmpty())
            return {};
        // The name is trimmed but not resolved against the book's folder; the folder travels along
        // in werkmap.
        return tregel(boek, naam).klaar();
    }
    case 5: {
        if (item.extraprogramma.trimmed().isEmpty())
            return {};
        tregel r(boek, item.extraprogramma);
        r.deel(extrabestand(boek, item));
        // A program with a folder part lies where the book says; a bare name is found on PATH.
        const QString opgeslagen = item.extraprogramma.trimmed();
        // The text is finished before the program is replaced, so the user still reads the stored
        // name. With the folder "/books", "tools\run" is started as "/books/tools/run" and shown
        // as "tools\run".
        topdracht o = r.klaar();
        if (opgeslagen.contains(QChar('/')) || opgeslagen.contains(QChar('\\')))
            o.programma = F(opgeslagen);
        return o;
    }
    case 7:
    case 8: {
        const bool mindmap = item.soort == 7;
        tregel r(boek, pad(mindmap ? pTHOUGHTWEB : pVRAGEN));
        r.deel(F(mindmap ? item.mindmap : item.lessen));
        r.deel(F(mindmap ? item.mindmaptekst : item.lessentekst));
        r.venster(item, false);
        return r.klaar();
    }
    case 9: {
        tregel r(boek, pad(pKAART));
        r.deel(F(item.kaart));
        r.deel(F(item.kaarttekst));
        if (item.kaartwaarde != -1)
            r.woord(QString::number(item.kaartwaarde));
        // The mode word is written even for 0, unlike the value and the level around it, which
        // have a setting that leaves them out.
        r.woord(QStringLiteral("P%1").arg(item.kaartmodus));
        if (item.kaartniveau != 0)
            r.woord(QStringLiteral("LEVEL%1").arg(item.kaartniveau));
        r.venster(item, true);
        return r.klaar();
    }
    default: return {};
    }
}

topdracht rvfopdrachtregel(const tstartplanning& boek, const tstarter& item, int welke)
{
    // Any value of welke other than 2 selects the first text.
    tregel r(boek, pad(pRVF));
    r.deel(volledigpad(boek, welke == 2 ? item.stattekst2 : item.stattekst1));
    return r.klaar();
}

QStringList maakwnbestand(const tstarter& item)
{
    // The order is not that of the command line: the settings come last here and second there.
    // Kinds other than 1 and 2 get no more than the window lines.
    QStringList regels;
    const auto voeg = [&](const QString& w) {
        if (!w.isEmpty())
            regels << w;
    };
    if (item.soort == 1) {
        if (item.statistiekcode >= 0)
            regels << QString::number(item.statistiekcode);
        for (const QString* v :
             {&item.statdata, &item.stattekst1, &item.stattekst2, &item.statles, &item.statinstellingen})
            voeg(*v);
    } else if (item.soort == 2) {
        if (item.grafiekcode > 0)
            regels << QString::number(item.grafiekcode);
        for (const QString* v : {&item.grafiekbestand, &item.grafiektekst1, &item.grafiektekst2, &item.grafiekles,
                                 &item.grafiekinstellingen})
            voeg(*v);
    }
    if (item.links != -1)
        regels << QStringLiteral("L%1").arg(item.links);
    if (item.breedte != -1)
        regels << QStringLiteral("W%1").arg(item.breedte);
    if (item.boven != -1)
        regels << QStringLiteral("T%1").arg(item.boven);
    // Here 0 is left out as well as -1, while the command lines of the same kinds 1 and 2 would
    // write "H0".
    if (item.hoogte > 0)
        regels << QStringLiteral("H%1").arg(item.hoogte);
    return regels;
}

bool bewaarwnbestand(const QString& naam, const QStringList& regels, QString& fout)
{
    // The started program reads the file in Windows-1252: a name saved with "?" for what the code
    // page lacks would name no file, so no such file is written.
    if (const tregelverlies verlies = verlies1252(regels); verlies.aantal > 0) {
        // Both values go in through one call of arg, so a "%1" inside a name is not taken for a
        // placeholder.
        fout = QStringLiteral("%1 characters that a launch file cannot hold, so the started program would not "
                              "find the file. The first is \"%2\"; give it a name without them.")
                   .arg(verlies.aantal == 1 ? QStringLiteral("1 name holds")
                                            : QStringLiteral("%1 names hold").arg(verlies.aantal),
                        verlies.eerste);
        return false;
    }
    return schrijfregels1252(naam, regels, fout) == tregelschrijven::gelukt;
}

StartResult startopdracht(const topdracht& opdracht)
{
    // Kinds without a command end here with a default result, and no process is started.
    if (opdracht.leeg())
        return {};
    return startProgram(opdracht.programma, opdracht.argumenten, opdracht.werkmap);
}

} // namespace pm::lessonbook
