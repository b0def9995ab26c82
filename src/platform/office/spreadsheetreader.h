#pragma once
// Reading the cells of a spreadsheet file: .xlsx and .ods (zip packages of XML) and the older
// binary .xls, told apart by their first bytes. The first sheet is read.
#include <QString>
#include <QStringList>

namespace pm {

// The used range of a sheet (the smallest rectangle holding every non-empty cell) and its cell
// texts column by column: all rows of the first column, then the next column, each trimmed.
struct SpreadsheetRange {
    int firstRow = 1; // from 1
    int rows = 0;
    int firstColumn = 1; // from 1
    int columns = 0;
    QStringList cells;

    QString text(int row, int column) const { return cells.value(column * rows + row); } // 0-based in the range
};

// Far more than a data set of a class holds: a sheet whose used range, or whose count of filled
// cells, goes beyond it is refused before memory runs out (a few repeated cells can claim
// billions).
inline constexpr qint64 maxSheetCells = 2'000'000;

// Throws OfficeError with a message for the user when the file cannot be read.
SpreadsheetRange readSpreadsheet(const QString& path);

// The office export's import call: column count and the column-wise cell texts.
void openexcelfile(const QString& fileName, int& columns, QStringList& cells);

} // namespace pm
