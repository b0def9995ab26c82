#pragma once
// A list of formulas: a small program over a data set, one instruction per line, that creates
// variables, computes them from formulas, turns dates written as text into day numbers and
// deletes records. Lines are numbered from 1 over the whole list, empty lines included; each is
// trimmed, and keywords are found without regard to case:
//
//   DELETE(condition)            the records for which the condition holds go
//   DELETEALL(condition)         also those for which it cannot be computed
//   name = CREATEVAR(t,d,'text') a new variable: type 2 Number, 1 Integer, 16 Label; d decimals
//   name = TRANSFORMDATE([source],f , origin )  date texts in format f (0..7) as day numbers,
//                                the origin a day number of dagnummer's count (the origin gives 1)
//   name = formula               the formula computed into name for every record
//
// A target is written with or without square brackets. A line that begins with "DELETE" is a
// deletion whatever follows, so a variable whose name begins with "delete" cannot be a target.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/setup.h"
#include "maths/formulecode.h"

namespace pm {

enum class tlijstregelsoort { leeg, verwijder, verwijderalles, definitie, datum, formule };

struct tlijstregel {
    tlijstregelsoort soort = tlijstregelsoort::leeg;
    int nummer = 0;        // from 1
    QString doel;          // the target as written, without brackets
    int doelindex = -1;    // the target in the list the line was read against (date, formula)
    std::int16_t type = 0; // definition: the variable's type word
    int decimalen = 0;
    int bronindex = -1; // date: the source
    int formaat = 0;
    std::int32_t origine = 0;
    QString tekst;     // the formula or the condition as written
    tformulecode code; // compiled; a condition as "if(condition ;1 ; 0)"
    tconstantentabel constanten;
    // A failed line: fout set, with the message to show (empty for a failure without one).
    bool fout = false;
    QString melding;
};

// The lines of a list file in Windows-1252: CR LF, LF or CR end a line; the last needs no end.
QStringList lijstregels(const QByteArray& bytes);

// The line (numbered nummer) read against the variables of lijst, compiled where it holds a
// formula or a condition. A definition line does not add its variable to lijst.
tlijstregel leeslijstregel(const QString& regel, int nummer, const tvarlist& lijst);

struct tlijstuitkomst {
    bool gelukt = true;
    int regel = 0;       // the failing line, from 1
    QString melding;     // its message, empty when it stops without one
    int instructies = 0; // lines that are not empty, up to the end or the failing line
    bool toepasbaar() const { return gelukt && instructies > 0; }
};

// Check mode: every line read in order against werklijst, a fresh copy of the data set's list
// that gains the variables of the definition lines; nothing is computed and the data set is not
// touched. werklijst stays with the caller.
tlijstuitkomst controleerlijst(const tsetup& dataset, const QStringList& regels, std::unique_ptr<tvarlist>& werklijst);

// Apply mode: the lines run in order, each over every record before the next begins, up to the
// first line that fails; the lines above it keep their effect. When definition lines come before
// that line the data set is rebuilt with their variables (missing values). With
// alleengeselecteerd a formula line leaves the records that are not selected alone. Deletions go
// through tsetup::verwijderpersoon. The data set is marked changed when a variable was created
// or a record deleted (a formula line marks it through zetwaarde).
tlijstuitkomst pastlijsttoe(tsetup& dataset, const QStringList& regels, bool alleengeselecteerd);

// What compiles the formulas and conditions of a list: ontleedformule on a variable list. Tests
// put another in its place; returns the one that was installed.
using tlijstcompileerder =
    std::function<void(const QString& tekst, tformulecode& code, std::int32_t& aantal, tconstantentabel& constanten,
                       bool& ok, QString& fout, const tvarlist& lijst)>;
tlijstcompileerder zetlijstcompileerder(tlijstcompileerder c);

} // namespace pm
