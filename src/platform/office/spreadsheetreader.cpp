/*
 * Reads the first sheet of an .xlsx, .ods or .xls file into a block of texts that is just large
 * enough for its filled cells. readSpreadsheet() loads the file and picks the format by content,
 * not by file name. The reader for that format returns a flat list of cells with rows and columns
 * from 1, and rangeOf() turns the list into the block. Numbers and dates become text on the way,
 * through numberText() and serialDateText(). Damaged or oversized input ends in an OfficeError,
 * and no partial sheet is returned.
 */
#include "platform/office/spreadsheetreader.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>
#include <cmath>
#include <algorithm>
#include <map>
#include <vector>

#include "platform/office/numberformat.h"
#include "platform/office/officedocument.h"
#include "platform/office/xlsreader.h"
#include "platform/zip/ziparchive.h"

namespace pm {

namespace {

// Beyond the largest sheet either program makes: a repeat count above it is a damaged file.
constexpr int maxRows = 1048576;
constexpr int maxColumns = 16384;

// Filled cells in reading order (rows and columns from 1); a later cell at the same place
// replaces an earlier one.
struct Cell {
    int row;
    int column;
    QString text;
};
using CellMap = std::vector<Cell>;

[[noreturn]] void tooLarge()
{
    throw OfficeError(QStringLiteral("The sheet is too large to read"));
}

// Lays the cells out column by column, with empty texts in the gaps. For B2 and C4 the block
// covers rows 2 to 4 and columns 2 to 3, six places, and C4 lands at (3 - 2) * 3 + (4 - 2) = 5. No
// cells give a default range.
SpreadsheetRange rangeOf(CellMap cells)
{
    SpreadsheetRange r;
    if (cells.empty())
        return r;
    // The sort must be stable: cells at the same place keep their reading order, on which the rule
    // that the later one wins depends. Sorting by column also puts the column limits at the two
    // ends, while the row limits need the scan below.
    std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
        return a.column != b.column ? a.column < b.column : a.row < b.row;
    });
    int minR = maxRows, maxR = 0;
    for (const Cell& c : cells) {
        minR = std::min(minR, c.row);
        maxR = std::max(maxR, c.row);
    }
    r.firstRow = minR;
    r.rows = maxR - minR + 1;
    r.firstColumn = cells.front().column;
    r.columns = cells.back().column - r.firstColumn + 1;
    // A few cells far apart can span a huge block, so the area is checked here as well as the
    // number of cells, in 64 bits because the product can exceed an int.
    const qint64 total = qint64(r.rows) * r.columns;
    if (total > maxSheetCells)
        tooLarge();
    r.cells.resize(static_cast<qsizetype>(total));
    for (const Cell& c : cells) // sorted, so the last of equal places wins
        r.cells[qsizetype(c.column - r.firstColumn) * r.rows + (c.row - minR)] = c.text;
    return r;
}

// Blank texts are dropped, so cells that are merely formatted do not widen the range that
// rangeOf() finds.
void put(CellMap& cells, int row, int column, const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return;
    if (qint64(cells.size()) >= maxSheetCells)
        tooLarge();
    cells.push_back({row, column, t});
}

// Whole numbers below 1e15 are written in full, without an exponent. Others get 15 significant
// digits, which hides the tail of binary fractions: the sum of 0.1 and 0.2 shows as 0.3.
QString numberText(double v)
{
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        return QString::number(static_cast<qint64>(v));
    return QString::number(v, 'g', 15);
}

// The serial counts days from the base date, with the time of day as the fraction: 45292.5 from
// 1899-12-30 gives 2024-01-01 12:00:00. With date1904 set, day 0 is 1904-01-01. The test is
// written as a negation so that a NaN also takes the way out to numberText().
QString serialDateText(double serial, bool date1904, bool withDate, bool withTime)
{
    // Day numbers of the years 1 to 9999 only; anything else is no date and shows as its number.
    if (!(std::fabs(serial) < 3'000'000.0))
        return numberText(serial);
    // UTC has no daylight saving changes, so adding milliseconds never shifts the clock time.
    const QDateTime base(QDate(date1904 ? 1904 : 1899, date1904 ? 1 : 12, date1904 ? 1 : 30), QTime(0, 0), Qt::UTC);
    // Rounding matters because the formats below cut off milliseconds. A fraction stored slightly
    // too small would otherwise show the second before.
    const qint64 ms = static_cast<qint64>(std::nearbyint(serial * 86400000.0));
    const QDateTime dt = base.addMSecs(ms);
    if (withDate && withTime)
        return dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (withTime)
        return dt.toString(QStringLiteral("hh:mm:ss"));
    return dt.toString(QStringLiteral("yyyy-MM-dd"));
}

// ---- .xlsx ----

QString resolveTarget(const QString& target)
{
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    return QStringLiteral("xl/") + target;
}

// "AB12" -> column 28, row 12.
bool parseCellRef(QStringView ref, int& row, int& column)
{
    int c = 0, r = 0;
    qsizetype i = 0;
    auto letter = [](QChar ch) { return (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z'); };
    while (i < ref.size() && letter(ref[i])) {
        // Letters are digits from 1 to 26 with no zero: in "AB", A gives 1 and B makes it 1 * 26 +
        // 2 = 28. The limit is tested after each letter, so a long run of letters fails before the
        // int can overflow. XFD is 16384 and still passes.
        c = c * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        if (c > maxColumns)
            return false;
        ++i;
    }
    // Both parts are required: "12" and "AB" alone are refused.
    if (i == 0 || i == ref.size())
        return false;
    for (; i < ref.size(); ++i) {
        if (ref[i] < u'0' || ref[i] > u'9')
            return false;
        r = r * 10 + (ref[i].unicode() - '0');
        if (r > maxRows)
            return false;
    }
    row = r;
    column = c;
    return r >= 1;
}

// Text of a <si> or <is>: its <t> elements, leaving out phonetic runs.
QString readRichString(QXmlStreamReader& x)
{
    QString text;
    // The reader already stands on the start tag of the <si> or <is>, so depth 1 is that element
    // and the loop ends at its end tag.
    int depth = 1;
    bool phonetic = false;
    while (depth > 0 && !x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            ++depth;
            if (x.name() == QLatin1String("rPh"))
                phonetic = true;
            else if (x.name() == QLatin1String("t") && !phonetic)
                text += x.readElementText(QXmlStreamReader::IncludeChildElements), --depth;
        } else if (x.isEndElement()) {
            --depth;
            if (x.name() == QLatin1String("rPh"))
                phonetic = false;
        }
    }
    return text;
}

// The result has one entry per <xf> of cellXfs, dates or not, because a cell's style number is an
// index into that list. The custom formats come earlier in the file and are therefore known when
// an <xf> refers to them.
std::vector<DateFormatParts> readDateStyles(const QByteArray& stylesXml)
{
    std::map<int, DateFormatParts> custom;
    std::vector<DateFormatParts> xfs;
    QXmlStreamReader x(stylesXml);
    // Other parts of the file, such as cellStyleXfs, hold <xf> elements too. Counting those would
    // shift the style numbers.
    bool inCellXfs = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == QLatin1String("numFmt")) {
                const QString code = x.attributes().value(QLatin1String("formatCode")).toString();
                if (const DateFormatParts p = dateFormatParts(code); p.date || p.time)
                    custom[x.attributes().value(QLatin1String("numFmtId")).toInt()] = p;
            } else if (x.name() == QLatin1String("cellXfs")) {
                inCellXfs = true;
            } else if (inCellXfs && x.name() == QLatin1String("xf")) {
                const int id = x.attributes().value(QLatin1String("numFmtId")).toInt();
                const auto it = custom.find(id);
                xfs.push_back(it != custom.end() ? it->second : builtinDateFormat(id));
            }
        } else if (x.isEndElement() && x.name() == QLatin1String("cellXfs")) {
            inCellXfs = false;
        }
    }
    return xfs;
}

// For parts a workbook can do without. Empty bytes make the XML loops end at once, so missing
// shared strings give an empty list and missing styles leave dates as plain numbers.
QByteArray optionalEntry(const QByteArray& zip, const QString& name)
{
    try {
        return readZipEntry(zip, name);
    } catch (const ZipError&) {
        return {};
    }
}

// Goes from the workbook to the first sheet's relationship id, from there to the path of its part,
// and reads the cells last, since they need the shared strings and styles loaded before.
CellMap readXlsx(const QByteArray& zip)
{
    const QByteArray workbook = readZipEntry(zip, QStringLiteral("xl/workbook.xml"));
    QString sheetRel;
    bool date1904 = false;
    {
        QXmlStreamReader x(workbook);
        while (!x.atEnd()) {
            x.readNext();
            if (!x.isStartElement())
                continue;
            if (x.name() == QLatin1String("workbookPr")) {
                const auto v = x.attributes().value(QLatin1String("date1904"));
                date1904 = v == QLatin1String("1") || v == QLatin1String("true");
            } else if (x.name() == QLatin1String("sheet") && sheetRel.isEmpty()) {
                // The id is matched by its local name, as the namespace prefix is the file's own
                // choice.
                for (const auto& a : x.attributes())
                    if (a.name() == QLatin1String("id"))
                        sheetRel = a.value().toString();
            }
        }
    }
    if (sheetRel.isEmpty())
        throw OfficeError(QStringLiteral("The workbook holds no sheet"));
    QString sheetPath;
    {
        QXmlStreamReader x(readZipEntry(zip, QStringLiteral("xl/_rels/workbook.xml.rels")));
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("Relationship") &&
                x.attributes().value(QLatin1String("Id")) == sheetRel)
                sheetPath = resolveTarget(x.attributes().value(QLatin1String("Target")).toString());
        }
    }
    if (sheetPath.isEmpty())
        throw OfficeError(QStringLiteral("The workbook's first sheet is missing"));

    QStringList shared;
    {
        QXmlStreamReader x(optionalEntry(zip, QStringLiteral("xl/sharedStrings.xml")));
        while (!x.atEnd()) {
            x.readNext();
            // An empty <si> still adds an entry, because cells refer to shared strings by
            // position.
            if (x.isStartElement() && x.name() == QLatin1String("si"))
                shared << readRichString(x);
        }
    }
    const std::vector<DateFormatParts> styles = readDateStyles(optionalEntry(zip, QStringLiteral("xl/styles.xml")));

    CellMap cells;
    QXmlStreamReader x(readZipEntry(zip, sheetPath));
    int row = 0, column = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == QLatin1String("row")) {
            const auto r = x.attributes().value(QLatin1String("r"));
            // The position attributes of rows and cells are optional. A row without one follows
            // the row before it, and a cell without one takes the next column: after C5 comes D5.
            row = r.isEmpty() ? row + 1 : r.toInt();
            column = 0;
            if (row < 1 || row > maxRows)
                throw OfficeError(QStringLiteral("The sheet is damaged"));
        } else if (x.name() == QLatin1String("c")) {
            const auto ref = x.attributes().value(QLatin1String("r"));
            int r = row, c = column + 1;
            if (!ref.isEmpty() && !parseCellRef(ref, r, c))
                throw OfficeError(QStringLiteral("The sheet is damaged"));
            row = r;
            column = c;
            const QString type = x.attributes().value(QLatin1String("t")).toString();
            const int style = x.attributes().value(QLatin1String("s")).toInt();
            QString value, inlineText;
            bool hasInline = false;
            // Only <v> and <is> are picked up. The text of a formula is passed over, so a formula
            // cell shows the result stored with it.
            while (!x.atEnd()) {
                x.readNext();
                if (x.isEndElement() && x.name() == QLatin1String("c"))
                    break;
                if (x.isStartElement() && x.name() == QLatin1String("v"))
                    value = x.readElementText();
                else if (x.isStartElement() && x.name() == QLatin1String("is"))
                    inlineText = readRichString(x), hasInline = true;
            }
            QString text;
            if (type == QLatin1String("s")) {
                bool ok = false;
                const int k = value.toInt(&ok);
                if (!ok || k < 0 || k >= shared.size())
                    throw OfficeError(QStringLiteral("The sheet is damaged"));
                text = shared.at(k);
            } else if (type == QLatin1String("inlineStr")) {
                text = hasInline ? inlineText : value;
            } else if (type == QLatin1String("b")) {
                text = value.trimmed() == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
                text = value;
            } else if (!value.isEmpty()) {
                bool ok = false;
                const double v = value.toDouble(&ok);
                // A value that is no number, such as a date written out as text, is kept as it
                // stands.
                if (!ok)
                    text = value;
                else if (style >= 0 && static_cast<size_t>(style) < styles.size() &&
                         (styles[static_cast<size_t>(style)].date || styles[static_cast<size_t>(style)].time))
                    text = serialDateText(v, date1904, styles[static_cast<size_t>(style)].date,
                                          styles[static_cast<size_t>(style)].time);
                else
                    text = numberText(v);
            }
            put(cells, row, column, text);
        }
    }
    // A parse error also makes atEnd() true, so without this test a sheet that is cut off would
    // pass for a complete one.
    if (x.hasError())
        throw OfficeError(QStringLiteral("The sheet is damaged: %1").arg(x.errorString()));
    return cells;
}

// ---- .ods ----

// The attribute of that local name, whatever prefix the file gives its namespace.
QString odfAttribute(const QXmlStreamReader& x, QLatin1String name)
{
    const QXmlStreamAttributes attributes = x.attributes();
    for (const auto& a : attributes)
        if (a.name() == name)
            return a.value().toString();
    return {};
}

// The most a cell of either program holds; a run of blanks written as a count stops there.
constexpr qsizetype maxCellText = 32767;
// Spans inside spans: real files nest a few deep, a damaged one could exhaust the stack.
constexpr int maxOdfDepth = 64;

// Adds to what out already holds, so the limit on blanks counts the whole cell, earlier paragraphs
// included. Called with the reader on a start tag, it returns on the matching end tag.
void appendOdfText(QXmlStreamReader& x, QString& out, int depth = 0)
{
    if (depth > maxOdfDepth)
        throw OfficeError(QStringLiteral("The sheet is damaged"));
    // Reads the children of the current element up to its end.
    while (!x.atEnd()) {
        x.readNext();
        if (x.isEndElement())
            return;
        if (x.isCharacters()) {
            out += x.text();
        } else if (x.isStartElement()) {
            const auto n = x.name();
            if (n == QLatin1String("s")) {
                const auto c = odfAttribute(x, QLatin1String("c"));
                const qsizetype blanks = c.isEmpty() ? 1 : std::clamp(c.toInt(), 1, 1000);
                // The room left in the cell caps the blanks: with 32760 characters present, a
                // count of 20 adds 7, and a full cell gets none.
                out += QString(std::clamp(maxCellText - out.size(), qsizetype(0), blanks), QLatin1Char(' '));
                // Skipping to the element's own end is needed even when it is empty. Its end tag
                // would otherwise be taken for the end of the paragraph.
                x.skipCurrentElement();
            } else if (n == QLatin1String("tab")) {
                out += QLatin1Char('\t');
                x.skipCurrentElement();
            } else if (n == QLatin1String("line-break")) {
                out += QLatin1Char('\n');
                x.skipCurrentElement();
            } else if (n == QLatin1String("annotation") || n == QLatin1String("note")) {
                // Comments and notes are attached to the text and are not part of what the cell
                // shows.
                x.skipCurrentElement();
            } else {
                appendOdfText(x, out, depth + 1);
            }
        }
    }
}

// Reads the first table and stops at its end. Rows are recognised at whatever depth they lie, so
// those inside row groups or header rows count as well. Here row and column hold how many have
// been passed, and the cells get numbers from 1.
CellMap readOds(const QByteArray& zip)
{
    CellMap cells;
    QXmlStreamReader x(readZipEntry(zip, QStringLiteral("content.xml")));
    bool inTable = false;
    int row = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isEndElement() && x.name() == QLatin1String("table") && inTable)
            break;
        if (!x.isStartElement())
            continue;
        if (x.name() == QLatin1String("table") && !inTable) {
            inTable = true;
            continue;
        }
        if (!inTable || x.name() != QLatin1String("table-row"))
            continue;
        const auto rr = odfAttribute(x, QLatin1String("number-rows-repeated"));
        // A count that is not a number reads as 0 and is refused below.
        const int rowRepeat = rr.isEmpty() ? 1 : rr.toInt();
        if (rowRepeat < 1)
            throw OfficeError(QStringLiteral("The sheet is damaged"));
        std::vector<std::pair<int, QString>> rowCells;
        int column = 0;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isEndElement() && x.name() == QLatin1String("table-row"))
                break;
            if (!x.isStartElement())
                continue;
            // Cells hidden under a merged one still take up columns. Skipping them would move the
            // cells after them to the left.
            const bool covered = x.name() == QLatin1String("covered-table-cell");
            if (x.name() != QLatin1String("table-cell") && !covered) {
                x.skipCurrentElement();
                continue;
            }
            const auto cr = odfAttribute(x, QLatin1String("number-columns-repeated"));
            const int colRepeat = cr.isEmpty() ? 1 : cr.toInt();
            if (colRepeat < 1)
                throw OfficeError(QStringLiteral("The sheet is damaged"));
            QString text;
            bool firstParagraph = true;
            while (!x.atEnd()) {
                x.readNext();
                // Each child element is consumed whole below, so the first end tag met here is
                // that of the cell itself.
                if (x.isEndElement())
                    break;
                if (!x.isStartElement())
                    continue;
                if (x.name() == QLatin1String("p")) {
                    if (!firstParagraph)
                        text += QLatin1Char('\n');
                    firstParagraph = false;
                    appendOdfText(x, text);
                } else {
                    x.skipCurrentElement();
                }
            }
            text = text.trimmed();
            if (!text.isEmpty()) {
                if (column + colRepeat > maxColumns)
                    throw OfficeError(QStringLiteral("The sheet is damaged"));
                // With two columns passed and a repeat of 3, the text goes to columns 3, 4 and 5.
                for (int k = 0; k < colRepeat; ++k)
                    rowCells.emplace_back(column + k + 1, text);
            }
            column = std::min(column + colRepeat, maxColumns + 1);
        }
        // The row limit applies only where there is text, as sheets often end in one empty row
        // repeated down to the bottom.
        if (!rowCells.empty()) {
            if (row + rowRepeat > maxRows)
                throw OfficeError(QStringLiteral("The sheet is damaged"));
            // Checked before the copies are made, so that a small file with large repeat counts
            // cannot fill the memory. The product needs 64 bits: full rows and columns give about
            // 17 billion.
            if (qint64(cells.size()) + qint64(rowRepeat) * qint64(rowCells.size()) > maxSheetCells)
                tooLarge();
            for (int k = 0; k < rowRepeat; ++k)
                for (const auto& [c, t] : rowCells)
                    cells.push_back({row + k + 1, c, t});
        }
        row = std::min(row + rowRepeat, maxRows + 1);
    }
    if (x.hasError())
        throw OfficeError(QStringLiteral("The sheet is damaged: %1").arg(x.errorString()));
    return cells;
}

// ---- .xls ----

CellMap readXls(const QByteArray& file, const QString& path)
{
    XlsSheet sheet;
    try {
        sheet = readXlsWorkbook(file, maxSheetCells);
    } catch (const XlsNoSheetError&) {
        throw OfficeError(QStringLiteral("%1 holds no readable sheet").arg(path));
    } catch (const OfficeError& e) {
        throw OfficeError(QStringLiteral("%1 is not a readable Excel file: %2").arg(path, e.text()));
    }
    CellMap cells;
    for (const auto& [pos, cell] : sheet.cells) {
        QString text;
        switch (cell.kind) {
        case XlsCell::Number: text = numberText(cell.number); break;
        case XlsCell::Date: text = serialDateText(cell.number, sheet.date1904, cell.hasDate, cell.hasTime); break;
        case XlsCell::Text: text = cell.text; break;
        case XlsCell::Boolean: text = cell.boolean ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); break;
        case XlsCell::Error: text = xlsErrorText(cell.errorCode); break;
        }
        // The .xls reader counts rows and columns from 0, while the list counts from 1.
        put(cells, pos.first + 1, pos.second + 1, text);
    }
    return cells;
}

} // namespace

SpreadsheetRange readSpreadsheet(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw OfficeError(QStringLiteral("Cannot open %1").arg(path));
    // Every format is read whole into memory; no class's workbook comes near this.
    if (f.size() > maxXlsBytes)
        throw OfficeError(QStringLiteral("%1 is too large to be read").arg(path));
    const QByteArray bytes = f.readAll();
    try {
        if (bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
            return rangeOf(readXls(bytes, path));
        if (bytes.startsWith("PK\x03\x04")) {
            const QByteArray mimetype = optionalEntry(bytes, QStringLiteral("mimetype"));
            // Only the start is compared, so spreadsheet templates, whose type has a suffix, are
            // read too.
            if (mimetype.startsWith("application/vnd.oasis.opendocument.spreadsheet"))
                return rangeOf(readOds(bytes));
            // A zip file with neither mark falls through to the message at the end.
            if (!optionalEntry(bytes, QStringLiteral("[Content_Types].xml")).isEmpty())
                return rangeOf(readXlsx(bytes));
        }
    } catch (const ZipError& e) {
        throw OfficeError(QStringLiteral("%1 is damaged: %2").arg(path, e.text()));
    }
    throw OfficeError(QStringLiteral("%1 is not a spreadsheet file that can be read (.xlsx, .ods or .xls)").arg(path));
}

// The texts come column by column, so the number of rows is the size of cells divided by columns.
// Where the block lay on the sheet is not passed on. If reading throws, both outputs keep their
// old values.
void openexcelfile(const QString& fileName, int& columns, QStringList& cells)
{
    SpreadsheetRange r = readSpreadsheet(fileName);
    columns = r.columns;
    cells = std::move(r.cells);
}

} // namespace pm
