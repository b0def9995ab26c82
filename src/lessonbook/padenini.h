#pragma once
// Where the programs that items start live: "guide.INI" beside the companion, section
// "PATHBINDER", shared by every book on the machine. Each program path is held as stored
// (possibly relative) and expanded against the program's folder; launch lines use the expanded
// forms, the paths window shows and changes the stored ones.
#include <QString>
#include <array>
#include <cstdint>

namespace pm::lessonbook {

class tstarter;
class tstartplanning;

// The text keys, in the order the file is read.
enum tprogramma : std::uint8_t { pCC, pRVF, pMAKECOURSEFOLIO, pQUORVEL, pTHOUGHTWEB, pKAART, pVRAGEN, pPOLL };
inline constexpr int aantalprogrammas = 8;

struct tpaden {
    std::array<QString, aantalprogrammas> opgeslagen;
    std::array<QString, aantalprogrammas> volledig;
    std::uint8_t menu = 1;           // MENUPATHBINDER
    std::uint8_t bewaarrelatief = 0; // BEWAARRELATIEF
    // AUTEURWOORD as stored: the hashed form lets the author word through, any other none.
    QString auteurwoord;
    // UPDATEFOLDER: the update address books older than version 26 receive.
    QString updatemap;
    // SOMMENHUIS, ALGEBRAWERK, WISKUNDEPLEIN: where the web exercises of the three services
    // live (the Sommenhuis and Wiskundeplein root folders, the Algebrawerk page up to its
    // audience query). Empty until set.
    QString sommenhuisadres, algebrawerkadres, wiskundepleinadres;
    // VRAGENBESTAND: what a double-click on an empty lesson edit starts when the question-making
    // program is not there (relative to the program's folder). Empty starts nothing.
    QString vragenbestand;

    tpaden();
    // True only when the stored author word is in the hashed form and the text matches it.
    bool isauteurwoord(const QString& tekst) const;
    // Every text key expanded against the program's folder again.
    void vernieuwvolledig();
};

// The program-wide paths: the defaults until leespadenini has read the file.
extern tpaden paden;

// The key, its default.
const char* sleutelnaam(tprogramma p);
QString standaardpad(tprogramma p);

// "guide.INI" in the program's folder, and the user's own copy in the user's settings folder
// ("Coursefolio/guide.INI"), made when the program's folder cannot be written.
QString programmapadenini();
QString gebruikerspadenini();
// The file that is read: the user's copy when there is one, else the program folder's.
QString padenini();
// Blanks around a value are dropped; a file that is valid UTF-8 is read as UTF-8, any other as
// Windows-1252.
void leespadenini();
// Into the file that is read; without a user's copy into the program's folder, and when that
// fails into a new user's copy. The file stays Windows-1252 until a text needs UTF-8 (then it
// is written as UTF-8 with its byte-order mark). False when nothing could be written: the user
// is told which files and why, the values in memory stay and the expanded forms are not
// refreshed.
bool bewaarpadenini();

// 6 October 2003: a program file older than this is no installed program of ours.
inline constexpr double vroegstedatum = 37900.0;

// The program's own folder, where the wanted name or that name without ".EXE" counts in any
// case, then each folder of PATH, where only the name as written counts; no subfolders. The
// first such file that is a regular file, executable, writable by its owner only and changed
// after the earliest date. Empty when there is none.
QString zoekprogramma(const QString& naam, double vroegste = vroegstedatum);
// After a book is opened: the statistics and graphing programs it uses, when their expanded
// paths name no program that can be started; a match is stored and the file saved.
void zoekprogrammas(const tstartplanning& boek);

// An existing regular file that may be started.
bool isuitvoerbaar(const QString& bestand);
// The statistics program an item of kind 1 starts: Pellimor, unless the item asks for the old
// statistics program (main program 1) and its expanded path names an executable file.
QString statistiekprogramma(const tstarter& item);

} // namespace pm::lessonbook
