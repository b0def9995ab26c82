#pragma once
// The text document and the workbook that office output of one run goes to, as files the
// desktop's word processor and spreadsheet program open: an ODF text document and an .xlsx
// workbook. Both are kept in memory and written whole (to a temporary file renamed over the
// target) after every change, so the file always holds everything sent so far, in order.
#include <QImage>
#include <QString>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace pm {

class OfficeError : public std::runtime_error {
public:
    explicit OfficeError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

struct OfficeBorder {
    enum Style { None, Single, Dashed };
    Style style = None;
    double widthPt = 0;
};

// A table as a word processor gets it: texts with alignment and underline, per-cell borders and
// cells merged within one row.
struct OfficeTable {
    struct Cell {
        QString text;
        Qt::Alignment alignment = Qt::AlignLeft;
        bool underline = false;
        OfficeBorder top, left, bottom, right;
    };
    struct Merge {
        int row, firstColumn, lastColumn; // 0-based
    };

    OfficeTable(int rows, int columns);
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    Cell& cell(int row, int column);
    const Cell& cell(int row, int column) const;
    std::vector<Merge> merges;

private:
    int rows_, columns_;
    std::vector<Cell> cells_;
};

class OfficeTextDocument {
public:
    OfficeTextDocument();
    const QTextDocument& document() const { return *doc_; }

    // Every append starts with an empty paragraph at the end, then adds its content after it.
    void appendEmptyParagraph();
    // One paragraph per line; a carriage return inside a line also starts a paragraph.
    void appendLines(const QStringList& lines);
    void appendPicture(const QImage& image);
    // A non-empty title goes in a paragraph of its own above the table.
    void appendTable(const OfficeTable& table, const QString& title = {});
    void appendRichText(const QTextDocumentFragment& fragment);

    // Writes the document as ODF text; throws OfficeError.
    void save(const QString& path) const;

private:
    std::unique_ptr<QTextDocument> doc_;
    int pictures_ = 0;
};

class OfficeWorkbook {
public:
    OfficeWorkbook();
    int sheetCount() const { return static_cast<int>(sheets_.size()); }
    QString sheetName(int index) const { return sheets_.at(static_cast<size_t>(index)).name; }
    // Adds a sheet and makes it the active one; a name the spreadsheet would refuse is adapted.
    void addSheet(const QString& name);
    // Row and column from 1, on the active sheet. A text that reads as a plain decimal number
    // is stored as a number, as a spreadsheet does with a typed cell.
    void setCellText(int row, int column, const QString& text);
    QString cellText(int row, int column) const;

    void save(const QString& path) const;

private:
    struct Sheet {
        QString name;
        std::map<std::pair<int, int>, QString> cells;
    };
    std::vector<Sheet> sheets_;
};

} // namespace pm
