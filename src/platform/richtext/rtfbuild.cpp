/*
 * Turns collected RTF paragraphs, table rows and bitmaps into document content. insertTable needs
 * the rows of a table together, because its columns come from the cell boundaries of them all; it
 * resolves merges into spans, creates the table and fills each span through emitParagraph.
 * emitParagraph keeps its place in the Target, so consecutive paragraphs of one text flow must
 * share a Target, while each table cell gets its own. bmpFromDib stands apart and works on bytes
 * alone.
 */
#include "platform/richtext/rtfbuild.h"

#include <QTextBlock>
#include <QTextTable>
#include <algorithm>

namespace pm::rtf {

namespace {
// Bullet takes the default branch; emitParagraph does not call this for None.
QTextListFormat::Style listStyle(ListKind k)
{
    switch (k) {
    case ListKind::Decimal: return QTextListFormat::ListDecimal;
    case ListKind::LowerAlpha: return QTextListFormat::ListLowerAlpha;
    case ListKind::UpperAlpha: return QTextListFormat::ListUpperAlpha;
    case ListKind::LowerRoman: return QTextListFormat::ListLowerRoman;
    case ListKind::UpperRoman: return QTextListFormat::ListUpperRoman;
    default: return QTextListFormat::ListDisc;
    }
}

// One cell of the finished table, merges included, in grid rows and columns. `def` points into the
// rows held by insertTable, so those must not be resized while spans exist.
struct Span {
    int row = 0, col = 0, rows = 1, cols = 1;
    const CellDef* def = nullptr;
    std::vector<Paragraph> paras;
};
} // namespace

QColor colorAt(const std::vector<QColor>& colors, int index)
{
    if (index < 0 || index >= static_cast<int>(colors.size()))
        return {};
    return colors[index];
}

void emitParagraph(Target& t, const Paragraph& p)
{
    QTextCursor& c = t.cursor;
    // A new document or cell already has one empty block. The first paragraph takes it over, since
    // inserting another would leave a blank line on top.
    if (t.fresh) {
        c.setBlockFormat(p.fmt);
        t.fresh = false;
    } else {
        c.insertBlock(p.fmt);
    }
    if (p.list.kind != ListKind::None) {
        // Going back up a level ends the deeper lists; the outer one goes on counting.
        std::erase_if(t.lists, [&](const OpenList& l) { return l.level > p.list.level; });
        auto open = std::find_if(t.lists.begin(), t.lists.end(),
                                 [&](const OpenList& l) { return l.level == p.list.level && l.kind == p.list.kind; });
        if (open != t.lists.end()) {
            open->list->add(c.block());
        } else {
            // Another kind at the same level ends the list there: after decimal items, a bullet at
            // level 1 opens a new list, and a later decimal item at that level counts from the
            // start again.
            std::erase_if(t.lists, [&](const OpenList& l) { return l.level == p.list.level; });
            QTextListFormat lf;
            lf.setStyle(listStyle(p.list.kind));
            lf.setIndent(p.list.level);
            t.lists.push_back(OpenList{p.list.kind, p.list.level, c.createList(lf)});
        }
    } else {
        // A paragraph outside any list closes all levels, so the next list item begins a new list.
        t.lists.clear();
    }
    for (const Run& r : p.runs) {
        // A control is not an image format, so it goes in as text: its object character carrying
        // the control's format.
        if (r.object && r.fmt.isImageFormat())
            c.insertImage(r.fmt.toImageFormat());
        else
            c.insertText(r.text, r.fmt);
    }
}

QByteArray bmpFromDib(const QByteArray& dib)
{
    if (dib.size() < 40)
        return {};
    auto u32 = [&](int at) {
        return static_cast<quint32>(static_cast<unsigned char>(dib[at])) |
               static_cast<quint32>(static_cast<unsigned char>(dib[at + 1])) << 8 |
               static_cast<quint32>(static_cast<unsigned char>(dib[at + 2])) << 16 |
               static_cast<quint32>(static_cast<unsigned char>(dib[at + 3])) << 24;
    };
    const quint32 headerSize = u32(0);
    if (headerSize < 40 || headerSize > static_cast<quint32>(dib.size()))
        return {};
    const int bits = static_cast<unsigned char>(dib[14]) | static_cast<unsigned char>(dib[15]) << 8;
    const quint32 compression = u32(16);
    const quint32 used = u32(32);
    // A colour count of 0 means the full palette for the depth: 8 bits give 256 entries of 4
    // bytes, so pixels start at 14 + 40 + 1024 = 1078. The 64-bit type keeps a huge count from
    // wrapping past the size check below.
    quint64 palette = used != 0 ? quint64(used) * 4 : (bits <= 8 ? (quint64(1) << bits) * 4 : 0);
    // With bit-field compression, a 40-byte header is followed by three 4-byte colour masks, which
    // also lie before the pixels.
    if (headerSize == 40 && compression == 3)
        palette += 12;
    const quint64 offset = 14 + headerSize + palette;
    const quint64 size = 14 + static_cast<quint64>(dib.size());
    if (offset > size)
        return {};
    QByteArray bmp("BM");
    auto put32 = [&](quint64 v) {
        for (int i = 0; i < 4; ++i)
            bmp += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put32(size);
    put32(0);
    put32(offset);
    bmp += dib;
    return bmp;
}

void insertTable(Target& main, std::vector<Row> rows, const std::vector<QColor>& colors, int maxColumns)
{
    if (rows.empty())
        return;

    // Every row gets a definition per cell; boundaries go strictly right.
    std::vector<int> grid;
    for (Row& r : rows) {
        if (r.cells.size() > static_cast<size_t>(maxColumns))
            r.cells.resize(maxColumns);
        // Cells without a definition get 1440 twips each, counted from the last known boundary.
        while (r.def.cells.size() < r.cells.size()) {
            CellDef d;
            d.right = (r.def.cells.empty() ? 0 : r.def.cells.back().right) + 1440;
            r.def.cells.push_back(d);
        }
        // Boundaries 1000, 1000, 900 become 1000, 1001, 1002, so no cell has zero width. The first
        // may be negative, down to -kMaxTwips.
        int prev = -kMaxTwips - 1;
        for (CellDef& d : r.def.cells) {
            d.right = std::max(d.right, prev + 1);
            prev = d.right;
        }
        // A boundary beyond what the reader takes would be cut back when the table is written and
        // read again, merging columns; the tail is pulled under the cap, still strictly rising.
        int limit = kMaxCellRight;
        for (auto d = r.def.cells.rbegin(); d != r.def.cells.rend(); ++d) {
            d->right = std::min(d->right, limit);
            limit = d->right - 1;
        }
        for (const CellDef& d : r.def.cells)
            grid.push_back(d.right);
    }
    // Rows ending at 1000, 3000 and at 2000, 3000 give the grid 1000, 2000, 3000: the first row's
    // second cell then covers two columns, as does the second row's first.
    std::sort(grid.begin(), grid.end());
    grid.erase(std::unique(grid.begin(), grid.end()), grid.end());
    if (grid.size() > static_cast<size_t>(maxColumns))
        grid.resize(maxColumns);
    if (grid.empty())
        return;
    const int ncols = static_cast<int>(grid.size());
    const int nrows = static_cast<int>(rows.size());
    // Boundaries cut off by maxColumns fall into the last column.
    auto colOf = [&](int right) {
        const auto it = std::lower_bound(grid.begin(), grid.end(), right);
        return it == grid.end() ? ncols - 1 : static_cast<int>(it - grid.begin());
    };

    std::vector<Span> spans;
    // Holds the index in `spans` of the cell covering each grid slot, or -1 where a row ends
    // early; such slots stay plain empty cells.
    std::vector<std::vector<int>> owner(nrows, std::vector<int>(ncols, -1));
    for (int r = 0; r < nrows; ++r) {
        Row& row = rows[r];
        int start = 0;
        int last = -1;
        for (size_t i = 0; i < row.def.cells.size() && start < ncols; ++i) {
            const CellDef& d = row.def.cells[i];
            const int end = std::max(start, colOf(d.right));
            std::vector<Paragraph> paras = i < row.cells.size() ? std::move(row.cells[i]) : std::vector<Paragraph>{};
            if (d.hmerge && last >= 0) {
                // The span to the left grows up to this cell's right edge; the merged cell's own
                // paragraphs are not kept.
                Span& s = spans[last];
                s.cols = end - s.col + 1;
                for (int c = start; c <= end; ++c)
                    owner[r][c] = last;
            } else if (d.vmerge && r > 0 && owner[r - 1][start] >= 0 && spans[owner[r - 1][start]].col == start &&
                       spans[owner[r - 1][start]].col + spans[owner[r - 1][start]].cols - 1 == end) {
                // Joins the cell above only if that covers exactly the same columns, as a merge
                // must be a rectangle; otherwise the cell stands alone. Since the slots take the
                // upper index, the next row can continue the chain: a span from row 1 reaching row
                // 3 gets 3 - 1 + 1 = 3 rows.
                const int up = owner[r - 1][start];
                spans[up].rows = r - spans[up].row + 1;
                for (int c = start; c <= end; ++c)
                    owner[r][c] = up;
            } else {
                spans.push_back(Span{r, start, 1, end - start + 1, &d, std::move(paras)});
                last = static_cast<int>(spans.size()) - 1;
                for (int c = start; c <= end; ++c)
                    owner[r][c] = last;
            }
            start = end + 1;
        }
    }

    // Padding, alignment, left edge and width are taken from the first row for the whole table.
    const RowDef& first = rows.front().def;
    QTextTableFormat tf;
    tf.setBorder(0);
    tf.setBorderCollapse(true);
    tf.setCellSpacing(0);
    tf.setCellPadding(first.gap / twipsPerPixel);
    tf.setAlignment(first.align);
    const int left = first.left;
    if (left > 0)
        tf.setLeftMargin(left / twipsPerPixel);
    QList<QTextLength> widths;
    for (int c = 0; c < ncols; ++c) {
        widths.append(QTextLength(QTextLength::FixedLength,
                                  std::max(1, grid[c] - (c == 0 ? left : grid[c - 1])) / twipsPerPixel));
    }
    // When the first boundary is not right of the left edge, column 0 has no usable width and gets
    // 1440 twips.
    if (grid[0] <= left)
        widths[0] = QTextLength(QTextLength::FixedLength, 1440 / twipsPerPixel);
    tf.setColumnWidthConstraints(widths);
    // Unit 3 is in twips; unit 2 is in fiftieths of a percent, so 5000 means 100 percent.
    if (first.widthUnit == 3 && first.width > 0)
        tf.setWidth(QTextLength(QTextLength::FixedLength, first.width / twipsPerPixel));
    else if (first.widthUnit == 2 && first.width > 0)
        tf.setWidth(QTextLength(QTextLength::PercentageLength, std::min(100.0, first.width / 50.0)));
    RichProperties tableProps;
    bool gridHidden = false;
    // The first non-empty property set wins, while one row with a hidden grid hides it for the
    // table.
    for (const Row& r : rows) {
        if (!r.def.props.isEmpty() && tableProps.isEmpty())
            tableProps = r.def.props;
        gridHidden = gridHidden || r.def.gridHidden;
    }
    setNamedProperties(tf, tableProps);
    if (gridHidden)
        tf.setProperty(richprop::GridHidden, true);

    QTextTable* table = main.cursor.insertTable(nrows, ncols, tf);
    // Merging comes before filling, while the cells are still empty, so the text goes into the
    // merged cell.
    for (const Span& s : spans)
        if (s.rows > 1 || s.cols > 1)
            table->mergeCells(s.row, s.col, s.rows, s.cols);
    for (const Span& s : spans) {
        QTextTableCell cell = table->cellAt(s.row, s.col);
        QTextTableCellFormat cf = cell.format().toTableCellFormat();
        const CellDef& d = *s.def;
        cf.setVerticalAlignment(d.valign);
        const QColor bg = colorAt(colors, d.background);
        if (d.background > 0 && bg.isValid())
            cf.setBackground(bg);
        static const int widthProp[4] = {QTextFormat::TableCellLeftBorder, QTextFormat::TableCellTopBorder,
                                         QTextFormat::TableCellRightBorder, QTextFormat::TableCellBottomBorder};
        static const int brushProp[4] = {QTextFormat::TableCellLeftBorderBrush, QTextFormat::TableCellTopBorderBrush,
                                         QTextFormat::TableCellRightBorderBrush,
                                         QTextFormat::TableCellBottomBorderBrush};
        static const int styleProp[4] = {QTextFormat::TableCellLeftBorderStyle, QTextFormat::TableCellTopBorderStyle,
                                         QTextFormat::TableCellRightBorderStyle,
                                         QTextFormat::TableCellBottomBorderStyle};
        // Borders are indexed left, top, right, bottom; the three property arrays and
        // CellDef::borders must keep this order.
        for (int side = 0; side < 4; ++side) {
            const CellBorder& b = d.borders[side];
            if (!b.set)
                continue;
            cf.setProperty(widthProp[side], b.width / twipsPerPixel);
            cf.setProperty(styleProp[side], static_cast<int>(b.style));
            const QColor c = colorAt(colors, b.color);
            cf.setProperty(brushProp[side], QBrush(c.isValid() ? c : QColor(Qt::black)));
        }
        // The sign carries the unit: 2500 in unit 3 is stored as 2500, in unit 2 as -2500.
        if (d.prefWidth > 0 && (d.prefUnit == 3 || d.prefUnit == 2))
            cf.setProperty(richprop::CellPreferredWidth, d.prefUnit == 3 ? d.prefWidth : -d.prefWidth);
        setNamedProperties(cf, d.props);
        cell.setFormat(cf);
        // A new Target per cell keeps lists from running on from one cell into the next.
        Target t;
        t.cursor = cell.firstCursorPosition();
        for (const Paragraph& p : s.paras)
            emitParagraph(t, p);
    }
    // Steps out of the last cell to the block behind the table. Marking it fresh lets the next
    // paragraph reuse it, and clearing the lists stops numbering from continuing across the table.
    main.cursor = table->lastCursorPosition();
    main.cursor.movePosition(QTextCursor::NextBlock);
    main.fresh = true;
    main.lists.clear();
}

} // namespace pm::rtf
