#pragma once
// The two-way table of the table-and-tree tool: counts of a row variable against a column
// variable with category names, a comment, margins computed from the inner cells, a check of
// typed margins, and the .crs file it is kept in (read and written nowhere else).
//
// cellen has R + 2 rows of C + 2 values: the inner cells at rows 1..R and columns 1..C, the row
// totals in column C + 1, the column totals in row R + 1 and the grand total in their corner;
// row 0 and column 0 mean nothing. rijlabels has R + 2 lines and kolomlabels C + 2, line i
// naming category i; lines 0 and R + 1 (C + 1) are placeholders.
//
// The .crs file, little-endian, without a header: int32 R and C; (R + 2) x (C + 2) int32 cells
// (written -1, read as the values of the oldest files); the row labels, the column labels and
// the comment as lists (schrijflijst); the transposed byte; the two variable names as short
// texts; int32 version 2; (R + 2) x (C + 2) 10-byte extended cells. A file may end after the
// transposed byte (the oldest layout); a version below 2 ends reading after the names; a later
// version is read as far as version 2 reaches.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/binstream.h"

namespace pm {

class tvulmat {
public:
    // R x C zero cells, labels "B0" .. "B" + (R + 1) and "A0" .. "A" + (C + 1), the comment
    // "Comments grid". Negative sizes count as 0.
    tvulmat(std::int32_t rijen, std::int32_t kolommen);

    QString bestandsnaam; // as given to leesbestand; empty for a new, example or handed-over table
    QString rijvariabele;
    QString kolomvariabele;
    std::int32_t aantalrijen = 0;
    std::int32_t aantalkolommen = 0;
    long double grootstecel = 0;
    std::uint8_t omgedraaid = 0;
    std::vector<std::vector<long double>> cellen;
    std::vector<std::uint8_t> rijklopt;   // at least R + 2 entries
    std::vector<std::uint8_t> kolomklopt; // at least C + 2 entries
    QStringList rijlabels;
    QStringList kolomlabels;
    QStringList toelichting;
    long double grootstekolomaandeel = 0;
    long double grootsterijaandeel = 0;

    // Becomes the example: "Sex" (Girl, Boy) by "School" (Gymnasium, Other school type).
    void maakvoorbeeld();
    void berekentotalen();
    // Typed margins against the cells, 0.00001 apart at most; fills rijklopt and kolomklopt.
    bool controleertotalen();
    // The text of grid cell (r, c) in mode 0 counts, 1 total, 2 row, 3 column percentages.
    // The header cell (0, 0) and cells before the grid keep the text that came in.
    void geeftekst(std::int32_t r, std::int32_t c, QString& tekst, bool omgekeerd, std::int32_t modus) const;
    void voegrijtoe(std::int32_t k);   // k from 1 to R + 1
    void voegkolomtoe(std::int32_t k); // k from 1 to C + 1
    void verwijderrij(std::int32_t k); // k from 1 to R
    void verwijderkolom(std::int32_t k);

    // The table of a .crs file or an http(s) address (by its lower-cased prefix), margins
    // recomputed. A name that cannot be opened or fetched, or a damaged file, is reported with
    // melding naming it and gives none; the caller keeps the table it has.
    static std::unique_ptr<tvulmat> leesbestand(const QString& naam);
    // The .crs fields from the stream into this table; no margins computed. False when the bytes
    // are no table: sizes below 0, blocks larger than the bytes left, or an end inside a field.
    // The table is then half read and only fit to be dropped.
    bool lees(BinaryStream& s);
    void schrijf(BinaryStream& s) const;
    // Through a temporary file renamed over the target, so a failure keeps the old file; the
    // failure is reported with melding naming the file. bestandsnaam stays as it is.
    bool bewaar(const QString& naam) const;

private:
    void maakleeg(std::int32_t rijen, std::int32_t kolommen);
    long double rijsom(std::int32_t i) const;
    long double kolomsom(std::int32_t j) const;
};

// The table the table-and-tree tool shows. Owned by the slot; whoever puts another table in
// frees the one it replaces, or keeps it aside (the hand-over helper that opens the tool on a
// table of its own puts the previous one back afterwards). The tool replaces it on New, Open
// and when it needs the example, and never clears it, so the table is there at the next
// opening. Cleared with the program.
extern std::unique_ptr<tvulmat> huidigevulmat;

} // namespace pm
