#pragma once
// The walks over every item of a book that concern its files: the file test, relative and
// adjusted names, read-only marks, the files of the archive, the text listing, the overview and
// the replacement of fonts and backgrounds.
//
// Each walk works on the child lists, which the caller has rebuilt from the tree. Walks that
// follow sub-books keep the books they entered (by canonical absolute name) and enter none
// twice, nor one at a web address. A sub-book item without a sub-book name ends the walk of its
// own subtree in the listing, the overview and the replacement.
#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <cstdint>
#include <functional>
#include <vector>

#include "lessonbook/boek.h"
#include "platform/richtext/richdocument.h"

namespace pm::lessonbook {

// One file of the archive list.
struct tbestand {
    QString naam;    // the file-name part
    QString pad;     // its folder relative to the book's file, with a trailing "/"; empty beside it
    QDateTime datum; // modified
    std::int32_t grootte = 0;
    QString bestand; // the absolute name
};

// The books a walk entered, by canonical absolute name (names compare with case).
class tbezocht {
public:
    // False when it was there already; a book without a file name is never recorded.
    bool voegtoe(const QString& bestandsnaam);
    bool bevat(const QString& bestandsnaam) const;

private:
    QStringList namen_;
};

// The programs the items of a tested book start.
struct tprogrammagebruik {
    bool statistiek = false; // the old statistics program (QUORVEL)
    bool hoofdprogramma = false;
    bool grafiek = false;
    bool mindmap = false;
    bool lessen = false;
    bool kaart = false;
};

// Every item below the book's root, parent before children, over the child lists: the one walk
// of the book-wide commands, each changing or collecting its own fields of an item.
void elkboekitem(const tstartplanning& boek, const std::function<void(tstarter&)>& doe);

// A non-empty name that names nothing: a web address through bestaatnetbestand, any other name
// as an absolute file name against the book's folder.
bool ontbreekt(const tstartplanning& boek, const QString& naam);

// Appends a line for each missing file of the book and of the sub-books it enters.
void testbestanden(const tstartplanning& boek, QStringList& regels, tbezocht& bezocht, tprogrammagebruik& gebruik);

// The file's name relative to the base file's folder, written with "/". Folders are split at
// "/" and "\" and compared with case; a web address and a name with a drive letter come back
// unchanged.
QString relatiefpad(const QString& basisbestand, const QString& bestand);
// An absolute local name (beginning with "/") relative to the book's file; others unchanged.
QString maakrelatief(const tstartplanning& boek, const QString& naam);
// Makes the chosen groups of the item's names relative; the number of names changed. Each
// change is recorded in wijzigingen when given, so that it can be undone.
struct tnaamwijziging {
    QString* veld;
    QString oud;
};
int maakrelatiefitem(const tstartplanning& boek, tstarter& item, bool bestanden, bool instellingen, bool extra,
                     std::vector<tnaamwijziging>* wijzigingen = nullptr);
// The same for the item and all its descendants.
int maakrelatiefnode(const tstartplanning& boek, tstarter& item, bool bestanden, bool instellingen, bool extra,
                     std::vector<tnaamwijziging>* wijzigingen = nullptr);

// The path adjustments of the adjust-paths window, by its results.
enum tpadbewerking : int { pbToevoegen = 1, pbVerwijderen = 2, pbAlleennaam = 3, pbKleineletters = 4 };
// Over the item's seventeen file fields; the number of names changed.
int pasnamenaanitem(tstarter& item, tpadbewerking bewerking, const QString& tekst);
// The same for the item and all its descendants.
int pasnamenaan(tstarter& item, tpadbewerking bewerking, const QString& tekst);

// Whether the file lies inside the book's folder, both with every link followed: the book-wide
// commands change no file elsewhere. A book without a folder of its own (one from the web) has
// no file inside.
bool inboekmap(const tstartplanning& boek, const QString& bestand);

// Sets or clears the read-only mark of the item's linked files. Each existing file outside the
// book's folder is left alone and its name appended to buiten (when given).
void alleenlezenvelden(const tstartplanning& boek, const tstarter& item, bool alleenlezen,
                       QStringList* buiten = nullptr);
// The same for the item and its descendants.
void alleenlezenitem(const tstartplanning& boek, const tstarter& item, bool alleenlezen,
                     QStringList* buiten = nullptr);
// Read-only takes every write permission away; clearing gives the owner his back. Empty names,
// names beginning with "WWW." and network names ("//", two backslashes) are skipped, and so is a
// file that does not exist.
void zetalleenlezen(const tstartplanning& boek, bool alleenlezen, const QString& naam, QStringList* buiten = nullptr);

// The book's own file, then the existing linked files of every item; map files once. Sub-book
// files are listed, not entered.
std::vector<tbestand> zipbestanden(const tstartplanning& boek);

// One line per item, names as stored; sub-books entered once.
void tekstregels(const tstartplanning& boek, QStringList& regels, tbezocht& bezocht);

// The editor's style set: 0 "Normal" (Arial), 1 and 2 blue, 3 Arial 14 bold blue, 4 Arial 12 blue.
RichStyleSheet rvfstijlen();

struct toverzichtopties {
    bool teksten = false;        // "Text of items"
    bool bestandsnamen = false;  // "Name files"
    bool tekstbestanden = false; // "RVF-files"
    bool subboeken = false;      // "Sub guides"
};
// Appends the overview of the book to the document. A text file the layer cannot read is left
// out and its name added to overgeslagen.
void overzicht(const tstartplanning& boek, QTextDocument& doc, const toverzichtopties& opties, tbezocht& bezocht,
               QStringList& overgeslagen);

struct tfontopties {
    bool teksten = false;
    bool tekstbestanden = false;
    bool subboeken = false;
    QString fontnaam; // empty keeps the fonts
    QColor achtergrond;
};
// Changes a document's text styles to the font and its background to the colour.
void vervangfontdocument(QTextDocument& doc, const tfontopties& opties);
// Replaces over the book; the first file that cannot be read or written stops the walk with a
// message naming it (false). What was done before stays done. Text files and sub-books outside
// the folder of this book are left alone, their names appended to buiten (when given).
bool vervangfont(tstartplanning& boek, const tfontopties& opties, tbezocht& bezocht, QStringList* buiten = nullptr);

} // namespace pm::lessonbook
