#pragma once
// Delimited text in and tab-separated text out: the import reads a byte buffer (Windows-1252)
// into a new data set and guesses each column's type; the export writes a data set as lines of
// "name:value" cells, with an SPSS variant that spreads answer options over 0/1 columns.
// Nothing here touches the current data set: the data window decides when to replace it.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

namespace pm {

class tsetup;

// The separator characters of the import window, in its item order.
inline const QString scheidingstekens = QStringLiteral(";,\"' \t");

// The next field of regel from positie (from 1), which moves past it. Quotes, blanks and the
// missing-value text only mean something when their characters are in scheiding.
QString volgendveld(const QString& regel, int& positie, const QString& scheiding);

// The lines of the buffer, each trimmed of blanks and control characters other than the
// separators among them (a tab that separates stays); lines without content dropped.
QStringList tekstregels(const QByteArray& bytes, const QString& scheiding);

// A new data set from the lines: variables from the first line (names, or V1, V2 … without a
// header row), types guessed from the data, one case per further line. Texts longer than a case
// holds are cut. Throws RangeError when the first line has more columns than a case can hold.
std::unique_ptr<tsetup> leestekstbestand(const QByteArray& bytes, const QString& scheiding, const QString& ontbrekend,
                                         bool kopregel);

// The file read as leestekstbestand does; none, after a warning, when it cannot be read or
// has more columns than a case can hold.
std::unique_ptr<tsetup> importeertekst(const QString& bestandsnaam, const QString& scheiding, const QString& ontbrekend,
                                       bool kopregel);

// The lines of the export, without line ends: the header and one line per case.
QStringList exportregels(const tsetup& set, bool spss);
// The lines with CR LF in Windows-1252, written through a temporary file renamed over naam;
// false (and the message text in fout) when it could not be written.
bool schrijfexport(const QString& naam, const QStringList& regels, QString& fout);
// The proposed export name: the shown name with its last three characters replaced by "txt".
QString exportnaam(const QString& getoondenaam);

} // namespace pm
