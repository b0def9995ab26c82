#pragma once
// The module codes an item of the statistics program (kind 1) or the graphing program (kind 2)
// passes on its command line, as the author picks them from the item's page. Leading blanks
// of a text show the nesting in the drop-down list and are part of the text.
#include <QString>
#include <QStringList>
#include <span>

namespace pm::lessonbook {

struct tmenucode {
    int code;
    const char* tekst;
    int inspringing; // leading blanks
    // The entry as the list shows it: the blanks, then the text.
    QString regel() const;
};

std::span<const tmenucode> statistiekcodes();
std::span<const tmenucode> grafiekcodes();

// The lines of "nummercodes.txt": code, a TAB and the entry per statistics entry, one empty
// line, then the graphing entries.
QStringList nummercoderegels();
// Writes "nummercodes.txt" into the folder (CR LF, Windows-1252, through a temporary file);
// false and the reason in fout when it fails. naam gets the file's full name.
bool schrijfnummercodes(const QString& map, QString& naam, QString& fout);

} // namespace pm::lessonbook
