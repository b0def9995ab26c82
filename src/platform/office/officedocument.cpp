/*
 * Builds text documents and workbooks in memory and writes them to disk, with failures thrown as
 * OfficeError. The text half collects everything in one QTextDocument, where the append methods
 * add at the end, so the order of calls is the order on the page. Its save lets Qt write an ODF
 * package, gathers the cell borders from the document, works them into content.xml and packs the
 * archive again. The workbook half keeps the filled cells of each sheet as text; reading and
 * setting go to the sheet added last, and save decides cell by cell whether the text is written as
 * a number.
 */
#include "platform/office/officedocument.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentWriter>
#include <QTextTable>
#include <QUrl>
#include <cmath>
#include <cstdio>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <xlsxwriter.h>

#include "platform/zip/ziparchive.h"

namespace pm {

namespace {

// Wider pictures are shown scaled to the text width of a portrait A4 page.
constexpr int maxPictureWidth = 600;

QTextFrameFormat::BorderStyle frameStyle(OfficeBorder::Style s)
{
    switch (s) {
    case OfficeBorder::Single: return QTextFrameFormat::BorderStyle_Solid;
    case OfficeBorder::Dashed: return QTextFrameFormat::BorderStyle_Dashed;
    case OfficeBorder::None: break;
    }
    return QTextFrameFormat::BorderStyle_None;
}

// A spreadsheet keeps 15 digits of a number; a longer code (a pupil number, a phone number) is
// kept as text rather than rounded.
int significantDigits(const QString& plainNumber)
{
    QString mantissa = plainNumber.section(QRegularExpression(QStringLiteral("[eE]")), 0, 0);
    mantissa.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    qsizetype lead = 0;
    // Leading zeros do not count, but the last digit stays: "-0012.50" becomes "001250" and counts
    // 4, and "0" counts 1.
    while (lead < mantissa.size() - 1 && mantissa.at(lead) == QLatin1Char('0'))
        ++lead;
    return static_cast<int>(mantissa.size() - lead);
}

} // namespace

// A size below 1 is raised to 1, so a table has at least one cell. cells_ is sized from rows_ and
// columns_ and relies on both being declared before it.
OfficeTable::OfficeTable(int rows, int columns)
    : rows_(std::max(rows, 1)), columns_(std::max(columns, 1)), cells_(static_cast<size_t>(rows_) * columns_)
{
}

OfficeTable::Cell& OfficeTable::cell(int row, int column)
{
    // Cells lie row after row, and the range check is on the combined index only. Callers must
    // keep column below columns(): with three columns, (0, 3) is the same place as (1, 0).
    return cells_.at(static_cast<size_t>(row) * columns_ + column);
}

const OfficeTable::Cell& OfficeTable::cell(int row, int column) const
{
    return cells_.at(static_cast<size_t>(row) * columns_ + column);
}

OfficeTextDocument::OfficeTextDocument() : doc_(std::make_unique<QTextDocument>())
{
    QFont f(QStringLiteral("Arial"), 11);
    doc_->setDefaultFont(f);
}

void OfficeTextDocument::appendEmptyParagraph()
{
    QTextCursor c(doc_.get());
    c.movePosition(QTextCursor::End);
    // The explicit empty formats keep the new paragraph from taking over the alignment or font of
    // the one before it.
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
}

void OfficeTextDocument::appendLines(const QStringList& lines)
{
    appendEmptyParagraph();
    QTextCursor c(doc_.get());
    c.movePosition(QTextCursor::End);
    for (const QString& line : lines) {
        QString text = line;
        // A "\r\n" is first made one character, so "a\r\nb" splits into two parts and not three.
        // Each part is followed by a new block, which leaves an empty paragraph after the last
        // line.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
        const QStringList parts = text.split(QRegularExpression(QStringLiteral("[\r\n]")));
        for (const QString& p : parts) {
            c.insertText(p);
            c.insertBlock(QTextBlockFormat(), QTextCharFormat());
        }
    }
}

void OfficeTextDocument::appendPicture(const QImage& image)
{
    appendEmptyParagraph();
    // A null image leaves just the empty paragraph and uses up no picture number.
    if (image.isNull())
        return;
    // The counter gives each picture its own resource name. The image format refers to the picture
    // by that name alone, so both must stay the same.
    const QUrl name(QStringLiteral("picture%1.png").arg(++pictures_));
    doc_->addResource(QTextDocument::ImageResource, name, image);
    QTextImageFormat f;
    f.setName(name.toString());
    double w = image.width(), h = image.height();
    // 1200 x 800 is shown as 600 x 400. The height is worked out first because it needs the old
    // width; the stored image keeps all its pixels.
    if (w > maxPictureWidth) {
        h = h * maxPictureWidth / w;
        w = maxPictureWidth;
    }
    f.setWidth(w);
    f.setHeight(h);
    QTextCursor c(doc_.get());
    c.movePosition(QTextCursor::End);
    c.insertImage(f);
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
}

void OfficeTextDocument::appendTable(const OfficeTable& t, const QString& title)
{
    appendEmptyParagraph();
    QTextCursor c(doc_.get());
    c.movePosition(QTextCursor::End);
    if (!title.isEmpty()) {
        c.insertText(title);
        c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }
    // The table itself draws no border; the lines come from the cell formats set below.
    QTextTableFormat tf;
    tf.setBorder(0);
    tf.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    tf.setCellSpacing(0);
    tf.setCellPadding(2);
    tf.setBorderCollapse(true);
    // No column widths: the columns fit their contents.
    QTextTable* table = c.insertTable(t.rows(), t.columns(), tf);
    for (int r = 0; r < t.rows(); ++r) {
        for (int col = 0; col < t.columns(); ++col) {
            const OfficeTable::Cell& src = t.cell(r, col);
            QTextTableCell cell = table->cellAt(r, col);
            QTextTableCellFormat cf = cell.format().toTableCellFormat();
            const std::pair<const OfficeBorder*, int> sides[] = {
                {&src.top, 0}, {&src.left, 1}, {&src.bottom, 2}, {&src.right, 3}};
            // A border of 1.5 pt becomes 2 pixels here, and odfBorder turns it back into 1.50pt.
            // The style is set even for a side without a line, because collectCellBorders
            // recognises a cell with its own borders by the presence of that property.
            for (const auto& [b, side] : sides) {
                // Points at 96 dpi, the document's pixel unit.
                const double width = b->style == OfficeBorder::None ? 0 : b->widthPt * 96.0 / 72.0;
                const auto style = frameStyle(b->style);
                switch (side) {
                case 0:
                    cf.setTopBorder(width);
                    cf.setTopBorderStyle(style);
                    cf.setTopBorderBrush(Qt::black);
                    break;
                case 1:
                    cf.setLeftBorder(width);
                    cf.setLeftBorderStyle(style);
                    cf.setLeftBorderBrush(Qt::black);
                    break;
                case 2:
                    cf.setBottomBorder(width);
                    cf.setBottomBorderStyle(style);
                    cf.setBottomBorderBrush(Qt::black);
                    break;
                default:
                    cf.setRightBorder(width);
                    cf.setRightBorderStyle(style);
                    cf.setRightBorderBrush(Qt::black);
                    break;
                }
            }
            cell.setFormat(cf);
            QTextCursor cc = cell.firstCursorPosition();
            QTextBlockFormat bf;
            bf.setAlignment(src.alignment);
            cc.setBlockFormat(bf);
            QTextCharFormat chf;
            chf.setFontUnderline(src.underline);
            cc.insertText(src.text, chf);
        }
    }
    // Right to left within a row keeps the column numbers of the merges still to come valid.
    std::vector<OfficeTable::Merge> merges = t.merges;
    std::sort(merges.begin(), merges.end(), [](const auto& a, const auto& b) {
        return a.row != b.row ? a.row < b.row : a.firstColumn > b.firstColumn;
    });
    for (const auto& m : merges) {
        // A merge that reaches outside the table or covers a single column is passed over without
        // an error.
        if (m.row < 0 || m.row >= t.rows() || m.firstColumn < 0 || m.lastColumn >= t.columns() ||
            m.lastColumn <= m.firstColumn)
            continue;
        table->mergeCells(m.row, m.firstColumn, 1, m.lastColumn - m.firstColumn + 1);
        // Centring replaces the alignment the first paragraph got from its own cell; the rest of
        // its block format is kept.
        QTextCursor cc = table->cellAt(m.row, m.firstColumn).firstCursorPosition();
        QTextBlockFormat bf = cc.blockFormat();
        bf.setAlignment(Qt::AlignHCenter);
        cc.setBlockFormat(bf);
    }
    c.movePosition(QTextCursor::End);
}

void OfficeTextDocument::appendRichText(const QTextDocumentFragment& fragment)
{
    appendEmptyParagraph();
    QTextCursor c(doc_.get());
    c.movePosition(QTextCursor::End);
    c.insertFragment(fragment);
}

namespace {

QString odfBorder(double widthPx, QTextFrameFormat::BorderStyle style)
{
    // A line without a style or without width is written as "none"; a solid one of 2 pixels gives
    // "1.50pt solid #000000".
    if (style == QTextFrameFormat::BorderStyle_None || widthPx <= 0)
        return QStringLiteral("none");
    const QString kind = style == QTextFrameFormat::BorderStyle_Dashed ? QStringLiteral("dashed")
                                                                       : QStringLiteral("solid");
    return QStringLiteral("%1pt %2 #000000").arg(widthPx * 72.0 / 96.0, 0, 'f', 2).arg(kind);
}

void collectCellBorders(QTextFrame* frame, std::map<int, QXmlStreamAttributes>& out)
{
    if (auto* table = qobject_cast<QTextTable*>(frame)) {
        for (int r = 0; r < table->rows(); ++r)
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                const QTextTableCellFormat f = cell.format().toTableCellFormat();
                // Cells without borders of their own, such as those of a table that came in as
                // rich text, keep what Qt writes for them.
                if (!f.hasProperty(QTextFormat::TableCellTopBorderStyle))
                    continue;
                QXmlStreamAttributes a;
                a.append(QStringLiteral("fo:border-top"), odfBorder(f.topBorder(), f.topBorderStyle()));
                a.append(QStringLiteral("fo:border-left"), odfBorder(f.leftBorder(), f.leftBorderStyle()));
                a.append(QStringLiteral("fo:border-bottom"), odfBorder(f.bottomBorder(), f.bottomBorderStyle()));
                a.append(QStringLiteral("fo:border-right"), odfBorder(f.rightBorder(), f.rightBorderStyle()));
                // Cells with the same format share an index, so the map holds one entry for each
                // distinct format. Positions covered by a merge yield the merged cell again and
                // rewrite the same entry.
                out[cell.tableCellFormatIndex()] = a;
            }
    }
    // Tables are frames within frames, so the search goes down through all children, which also
    // finds a table inside a cell.
    for (QTextFrame* child : frame->childFrames())
        collectCellBorders(child, out);
}

// Qt's ODF writer gives table cells only the table's own border; the borders of each cell are
// added to the cell styles it wrote, which it names "T" and the cell format's index.
QByteArray addCellBorders(const QByteArray& contentXml, const std::map<int, QXmlStreamAttributes>& borders)
{
    QByteArray out;
    QXmlStreamReader in(contentXml);
    QXmlStreamWriter w(&out);
    // Points to the borders of the cell style being read, from its start tag until they are
    // written or the style ends; null elsewhere. It points into the map, which must not change
    // during the loop.
    const QXmlStreamAttributes* pending = nullptr;
    while (!in.atEnd()) {
        in.readNext();
        if (in.isStartElement()) {
            if (in.qualifiedName() == QLatin1String("style:style") &&
                in.attributes().value(QLatin1String("style:family")) == QLatin1String("table-cell")) {
                const QString name = in.attributes().value(QLatin1String("style:name")).toString();
                bool ok = false;
                // "T7" looks up 7. A name without the T or with something other than a number
                // after it leaves ok false and finds nothing.
                const int index = name.startsWith(QLatin1Char('T')) ? name.mid(1).toInt(&ok) : -1;
                auto it = ok ? borders.find(index) : borders.end();
                pending = it == borders.end() ? nullptr : &it->second;
            }
            if (pending && in.qualifiedName() == QLatin1String("style:table-cell-properties")) {
                QXmlStreamAttributes attrs;
                // The border attributes Qt wrote are left out before the four sides are added,
                // because an attribute may occur only once in an element.
                for (const auto& a : in.attributes())
                    if (!a.qualifiedName().startsWith(QLatin1String("fo:border")))
                        attrs.append(a);
                attrs += *pending;
                w.writeStartElement(in.qualifiedName().toString());
                w.writeAttributes(attrs);
                pending = nullptr;
                // The start tag has just been written in its new form; copying the token as well
                // would write it twice. The matching end tag is copied as usual.
                continue;
            }
        } else if (in.isEndElement() && in.qualifiedName() == QLatin1String("style:style")) {
            // Without this, a style that has no properties element would pass its borders on to
            // the next style.
            pending = nullptr;
        }
        w.writeCurrentToken(in);
    }
    // A parse error also ends the loop, so only this test tells a complete result from one cut
    // short.
    if (in.hasError())
        throw OfficeError(QStringLiteral("Cannot make the text document: %1").arg(in.errorString()));
    return out;
}

} // namespace

void OfficeTextDocument::save(const QString& path) const
{
    // The package is finished in memory first, so the target is not touched until everything
    // before it has succeeded.
    QByteArray bytes;
    {
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        QTextDocumentWriter w(&buf, "odf");
        if (!w.write(doc_.get()))
            throw OfficeError(QStringLiteral("Cannot make the text document %1").arg(path));
    }
    std::map<int, QXmlStreamAttributes> borders;
    collectCellBorders(doc_->rootFrame(), borders);
    // A document without such cells is written just as Qt packed it.
    if (!borders.empty()) {
        try {
            std::vector<ZipMemoryEntry> entries = readZipEntries(bytes);
            for (ZipMemoryEntry& e : entries)
                if (e.name == QLatin1String("content.xml"))
                    e.data = addCellBorders(e.data, borders);
            // The package's type must come first and uncompressed.
            std::stable_partition(entries.begin(), entries.end(),
                                  [](const ZipMemoryEntry& e) { return e.name == QLatin1String("mimetype"); });
            for (ZipMemoryEntry& e : entries)
                e.stored = e.name == QLatin1String("mimetype");
            bytes = createZipInMemory(entries);
        } catch (const ZipError& e) {
            throw OfficeError(QStringLiteral("Cannot make the text document %1: %2").arg(path, e.text()));
        }
    }
    // QSaveFile writes to a temporary file and puts it in place at commit, so after a failure the
    // earlier file is still there.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw OfficeError(QStringLiteral("Cannot write %1").arg(path));
}

OfficeWorkbook::OfficeWorkbook() = default;

void OfficeWorkbook::addSheet(const QString& wanted)
{
    // The spreadsheet formats allow 31 characters and none of []:*?/\ in a sheet name.
    QString name = wanted;
    name.replace(QRegularExpression(QStringLiteral("[\\[\\]:*?/\\\\]")), QStringLiteral("_"));
    // Trimming after the cut also removes a blank that the cut left at the end; a name of blanks
    // only becomes "Sheet".
    name = name.left(31).trimmed();
    if (name.isEmpty())
        name = QStringLiteral("Sheet");
    // Spreadsheet programs take "Marks" and "marks" for the same sheet, hence the comparison
    // without case.
    auto taken = [this](const QString& n) {
        for (const Sheet& s : sheets_)
            if (s.name.compare(n, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    // Suffixes are added to the unchanged base, so a third "Marks" becomes "Marks (3)" and not
    // "Marks (2) (3)". A base of 31 characters is cut to 27 to make room for " (2)".
    const QString base = name;
    for (int k = 2; taken(name); ++k) {
        const QString suffix = QStringLiteral(" (%1)").arg(k);
        name = base.left(31 - suffix.size()) + suffix;
    }
    sheets_.push_back({name, {}});
}

void OfficeWorkbook::setCellText(int row, int column, const QString& text)
{
    if (sheets_.empty())
        addSheet(QStringLiteral("Sheet 1"));
    // Rows and columns count from 1 here, up to the limits of an xlsx sheet; save subtracts 1 for
    // libxlsxwriter.
    if (row < 1 || column < 1 || row > 1048576 || column > 16384)
        throw OfficeError(QStringLiteral("Cell %1, %2 lies outside a sheet").arg(row).arg(column));
    auto& cells = sheets_.back().cells;
    // Empty text removes the cell, so the map holds filled cells only and cellText answers as if
    // it had never been set.
    if (text.isEmpty())
        cells.erase({row, column});
    else
        cells[{row, column}] = text;
}

QString OfficeWorkbook::cellText(int row, int column) const
{
    if (sheets_.empty())
        return {};
    const auto& cells = sheets_.back().cells;
    // A position outside the sheet is no error here; it is not found and gives an empty string.
    auto it = cells.find({row, column});
    return it == cells.end() ? QString() : it->second;
}

void OfficeWorkbook::save(const QString& path) const
{
    // Only plain notation with a point counts as a number: "-3.5" and "2e3" match, while "+5",
    // "1,5" and ".5" stay text.
    static const QRegularExpression plainNumber(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?$"));
    // The part file stands next to the target, so the rename at the end stays within one file
    // system.
    const QString temp = path + QStringLiteral(".part");
    const QByteArray tempName = QFile::encodeName(temp);
    lxw_workbook* wb = workbook_new(tempName.constData());
    if (!wb)
        throw OfficeError(QStringLiteral("Cannot write %1").arg(path));
    // Works on a copy because save is const and a workbook file needs at least one sheet.
    std::vector<Sheet> sheets = sheets_;
    if (sheets.empty())
        sheets.push_back({QStringLiteral("Sheet 1"), {}});
    bool ok = true;
    for (const Sheet& s : sheets) {
        lxw_worksheet* ws = workbook_add_worksheet(wb, s.name.toUtf8().constData());
        if (!ws) {
            ok = false;
            break;
        }
        for (const auto& [pos, text] : s.cells) {
            const auto r = static_cast<lxw_row_t>(pos.first - 1);
            const auto c = static_cast<lxw_col_t>(pos.second - 1);
            bool isNumber = false;
            double v = 0;
            if (plainNumber.match(text).hasMatch()) {
                v = text.toDouble(&isNumber);
                // A number too large for a double, such as "1e999", stays text, and so does a code
                // of 16 digits.
                isNumber = isNumber && std::isfinite(v) && significantDigits(text) <= 15;
            }
            // A cell holds 32767 characters at most, and libxlsxwriter refuses a longer string, so
            // the text is cut to that length.
            lxw_error e = isNumber ? worksheet_write_number(ws, r, c, v, nullptr)
                                   : worksheet_write_string(ws, r, c, text.left(32767).toUtf8().constData(), nullptr);
            ok = ok && e == LXW_NO_ERROR;
        }
    }
    if (sheets_.size() > 1) {
        // The last sheet added is the one the user is looking for when the file opens.
        lxw_worksheet* last = workbook_get_worksheet_by_name(wb, sheets.back().name.toUtf8().constData());
        if (last)
            worksheet_activate(last);
    }
    // Closing both writes the file and frees the workbook, so it must run after an earlier failure
    // too; wb may not be used after it.
    const lxw_error closed = workbook_close(wb);
    // The tests run from left to right, so the part file takes the target's name only when every
    // cell and the closing went well. In all other cases it is removed and the old target stays.
    if (!ok || closed != LXW_NO_ERROR || std::rename(tempName.constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temp);
        throw OfficeError(QStringLiteral("Cannot write %1").arg(path));
    }
}

} // namespace pm
