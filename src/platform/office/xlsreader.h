#pragma once
// The first worksheet of a binary .xls workbook: a compound file holding a "Workbook" stream
// (BIFF8, Excel 97 and later) or a "Book" stream (BIFF5/7, Excel 5 and 95). The file comes whole,
// as bytes; every count, length and sector number taken from it is checked before use, so a
// damaged file gives an OfficeError with a message, never a read outside the bytes.
#include <QByteArray>
#include <QString>
#include <map>
#include <utility>

#include "platform/office/officedocument.h"
#include "platform/office/spreadsheetreader.h"

namespace pm {

struct XlsCell {
    enum Kind { Number, Text, Boolean, Error, Date };
    Kind kind = Number;
    double number = 0;    // Number; Date: the day number (serial), fractions are the time of day
    QString text;         // Text
    bool boolean = false; // Boolean
    int errorCode = 0;    // Error: the stored code (7 is #DIV/0!, see xlsErrorText)
    bool hasDate = false; // Date: the format shows the day
    bool hasTime = false; // Date: the format shows the time of day
};

struct XlsSheet {
    bool date1904 = false;                        // day numbers count from 1904-01-01 rather than 1899-12-30
    std::map<std::pair<int, int>, XlsCell> cells; // (row, column) from 0; blank cells left out
};

// The workbook was read but holds no worksheet (only charts or macro sheets, or none at all).
class XlsNoSheetError : public OfficeError {
public:
    using OfficeError::OfficeError;
};

// The most a file may be and the most its streams may add up to; far beyond any class's workbook.
inline constexpr qint64 maxXlsBytes = qint64(256) << 20;

// Throws OfficeError when the bytes are not a workbook this reader understands or are damaged,
// or when the sheet fills more than maxCells cells.
XlsSheet readXlsWorkbook(const QByteArray& file, qint64 maxCells = maxSheetCells);

// "#DIV/0!" and the like; an empty text for a code no spreadsheet program writes.
QString xlsErrorText(int code);

} // namespace pm
