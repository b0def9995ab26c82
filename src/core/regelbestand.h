#pragma once
// A text file of lines in Windows-1252, each ended by CR LF, as the exports and the answer
// lists write it: through a temporary file that replaces the old one only when written whole.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pm {

enum class tregelschrijven { gelukt, nietgemaakt, nietgeschreven };

// fout gets the system's reason when it fails.
tregelschrijven schrijfregels1252(const QString& naam, const QStringList& regels, QString& fout);
// The lines that lost characters to the code page (written as '?'): how many, and the first.
struct tregelverlies {
    int aantal = 0;
    QString eerste;
};
tregelverlies verlies1252(const QStringList& regels);
// The same writer, and what it lost in verlies, for meldverlorenteksten.
tregelschrijven schrijfregels1252(const QString& naam, const QStringList& regels, QString& fout,
                                  tregelverlies& verlies);
// The same in UTF-8, which regelsutf8of1252 reads back.
tregelschrijven schrijfregelsutf8(const QString& naam, const QStringList& regels, QString& fout);

// A line of such a file that holds one record: every line break inside it (CR LF, CR or LF) as
// one blank, so that a value of several lines keeps its record on one line. Tabs stay.
QString opeenregel(const QString& regel);

// A text file from outside as lines: UTF-8 when it is valid UTF-8 (a leading byte-order mark
// dropped), else Windows-1252, in which every byte is a character; LF or CR LF ends a line.
QStringList regelsutf8of1252(const QByteArray& bestand);

} // namespace pm
