#pragma once
// What an item starts: the command line by kind, the line that opens a text in the rich-text
// editor program, and the launch files (.wnkws, .wncrv) that hold the same values one a line.
//
// Nothing runs a text line. A command is the program and its argument list, started without a
// shell in the book's folder; its text is what the user and the tests see, joined from the same
// parts. The arguments are the parts as the started program receives them: every non-empty
// part, without the quotes of quoteer, in order.
#include <QString>
#include <QStringList>

#include "lessonbook/boek.h"
#include "platform/desktop/desktop.h"

namespace pm::lessonbook {

// Trimmed; between double quotes when it then holds a blank. Empty stays empty.
QString quoteer(const QString& tekst);
// Lower-cased, it begins with "http://" or "https://".
bool iswebadres(const QString& tekst);
QString naarschuine(const QString& tekst);
// The part after the last "/" or "\" (the whole text when it has neither).
QString urlbestandsnaam(const QString& tekst);

// A stored name as an absolute name: empty stays empty, a web address keeps its text with "/"
// for "\", anything else is taken against the book's folder ("\" and "/" both separate
// folders). A book from the web has the program's folder as its folder.
QString volledigpad(const tstartplanning& boek, const QString& naam);
QString extrabestand(const tstartplanning& boek, const tstarter& item);

struct topdracht {
    QString programma;      // as started: a path, or a bare name looked up on PATH
    QStringList argumenten; // exactly what the program receives
    QString tekst;          // the line as the user reads it
    QString werkmap;        // the book's folder
    bool leeg() const { return programma.isEmpty(); }
};

// By kind; kinds 0, 6, 10, 11, 12 and 100 give an empty command. Kinds 3 and 4 give the stored
// file itself as the program: they are opened by the desktop, not started.
topdracht opdrachtregel(const tstartplanning& boek, const tstarter& item);
// Opens the item's statistics text file 1 or 2 in the rich-text editor program.
topdracht rvfopdrachtregel(const tstartplanning& boek, const tstarter& item, int welke);

// The lines of a launch file: names as stored, empty fields left out.
QStringList maakwnbestand(const tstarter& item);
// Writes them in Windows-1252 with CR LF; false (and the reason in fout) when it fails, with
// an existing file left as it was. A line with a character the code page lacks is refused
// before anything is written: the started program could not find that name.
bool bewaarwnbestand(const QString& naam, const QStringList& regels, QString& fout);

// Starts the command in its folder, never through a shell.
StartResult startopdracht(const topdracht& opdracht);

} // namespace pm::lessonbook
