#pragma once
// Where the companion's own files lie, and how stored names become names on this system.
// Stored names may use "\" or "/" between folders (books made on Windows hold "\"). Relative
// names resolve against an explicit folder; no code changes the process's current folder.
#include <QString>

namespace pm::lessonbook {

// The running program's file name; tests put their own in a temporary folder. An empty name
// goes back to the running program.
QString programmabestand();
void zetprogrammabestand(const QString& bestand);
// Its folder, with a trailing "/".
QString programmamap();

// Empty stays empty; a web address keeps its text with "\" turned into "/"; a name beginning
// with a drive letter stays as it is (it names no file here); any other name, with "\" read as
// "/", is made absolute against the folder and cleaned of "." and "..".
QString volledigenaam(const QString& naam, const QString& map);

// The folder of a file name, with a trailing "/".
QString mapvan(const QString& bestand);

// The help file beside the program, named after it with ".hlp", opened at its start through
// core's help; without one the user is told that no help is available.
void toonboekhulp();

} // namespace pm::lessonbook
