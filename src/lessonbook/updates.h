#pragma once
// Fetching a newer version of a book from its update address: the archive named after the book
// is downloaded whole into memory, checked entry by entry and only then unpacked into the
// book's folder. Nothing that arrives is started. The books an update brought are kept in a
// small register in the user's configuration folder, so that their kind-5 items ask first.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace pm::lessonbook {

class tstartplanning;

// The archive's name: the book's file name without folder, with the extension ".zip".
QString updatearchief(const QString& boekbestand);
// The address of the archive: "\" turned into "/", "http://" in front when no scheme is named,
// a "/" between folder and archive, the whole in lower case.
QString updateadres(const QString& adres, const QString& boekbestand);

// What an archive may unpack into; ours, since neither the download cap nor the zip layer
// bounds it.
struct tarchiefgrenzen {
    int bestanden = 10000;
    std::int64_t bytes = 1ll << 30;
};
tarchiefgrenzen archiefgrenzen();
void zetarchiefgrenzen(const tarchiefgrenzen& g);

// Empty when the archive may be unpacked into the folder; otherwise the reason, naming the
// entry. Refused: names that leave the folder, links, too many entries or bytes, the files the
// companion and Qt read their settings from, shared libraries, and an entry over an existing
// file with execute permission. A file that is no zip archive gives geenzip.
QString weigerarchief(const QString& archief, const QString& map, bool* geenzip = nullptr);

enum class tupdateuitkomst { geladen, nietbeschikbaar, geweigerd };
struct tupdate {
    tupdateuitkomst uitkomst = tupdateuitkomst::nietbeschikbaar;
    QString melding;       // for the user when not geladen
    QStringList bestanden; // written, relative to the book's folder
};
// Downloads, checks and unpacks the archive of the book (which has a file of its own); every
// ".pbd" it brought is registered. The folder is unchanged unless the result is geladen.
tupdate haalupdate(const tstartplanning& boek);

inline const char* const kGeenupdate = "No update yet available from the website. Please try later";

// The register of books brought by updates: their full names and the SHA-256 of their bytes.
QString updateregister();
void registreerupdate(const QString& bestand);
// True when the file's bytes are those an update brought under this name.
bool uitupdate(const QString& bestand);
// The author saved the book: from now on it is his own.
void vergeetupdate(const QString& bestand);

} // namespace pm::lessonbook
