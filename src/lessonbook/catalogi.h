#pragma once
// The three exercise catalogues of the outside web services, built into the program: one
// record a line (level, title, identifier, separated by TABs). Books store record numbers, so
// the records and their order are fixed: record n is node n of the catalogue's tree, counted
// depth first. The addresses an item of kind 10, 11 or 12 opens are built from them.
#include <QByteArray>
#include <QString>
#include <vector>

#include "core/modelbestand.h"

namespace pm::lessonbook {

enum class tcatalogus { algebrawerk, sommenhuis, wiskundeplein };

struct tcatalogusrecord {
    int niveau = 1; // 1 = top
    QString titel;
    QString identificatie;
    int ouder = -1; // the record it hangs under; -1 at the top
    bool heeftkinderen = false;
};

// Reads the lines of a table: blank lines and lines that begin with "#" are skipped; a line
// that is not a positive level and two texts is damage, and reading stops there (what was
// read stays).
tleesuitkomst leescatalogusregels(const QByteArray& bytes, std::vector<tcatalogusrecord>& records);

// Hangs each record under the last record of the level above it that came before it; a top
// record, a level the catalogue does not nest (above 3, or above 4 for Sommenhuis) and a record
// without such a record stay at the top. Sommenhuis swaps title and identifier of a record
// whose title holds ".html" first.
void plaatsrecords(tcatalogus c, std::vector<tcatalogusrecord>& records);

// The loaded records of a built-in table, placed: Algebrawerk its first 131, the others all.
const std::vector<tcatalogusrecord>& catalogus(tcatalogus c);
// The records in the table itself (Algebrawerk 136, Sommenhuis 434, Wiskundeplein 171).
int recordsintabel(tcatalogus c);

// The path of a record: a blank, then the titles from the top down joined by " >". Empty for
// a record number outside the catalogue.
QString cataloguspad(const std::vector<tcatalogusrecord>& records, int record);

// The address an exercise opens, from the service's address in the settings and the item's
// record number (-1 none). Sommenhuis without a record gives an empty address.
QString sommenhuisadres(const QString& basis, const std::vector<tcatalogusrecord>& records, int record);
QString algebrawerkadres(const QString& adres, const std::vector<tcatalogusrecord>& records, int record);
QString wiskundepleinadres(const QString& basis, const std::vector<tcatalogusrecord>& records, int record);

} // namespace pm::lessonbook
