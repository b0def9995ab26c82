/*
 * Turns a QTextDocument into the bytes of an RTF file. One pass over the document's frames appends
 * paragraphs, table rows, runs and pictures to a body buffer, and enters each font and colour it
 * meets in a table, writing only the index into the body. The header holds those tables, so it is
 * put together after the body and placed in front of it. What plain RTF has no word for goes into
 * {\*\pm...} groups, which other readers skip.
 */
#include "platform/richtext/rtfwriter.h"

#include "platform/codepage.h"
#include "platform/picture/picture.h"
#include "platform/richtext/richdocument.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <cmath>
#include <vector>

namespace pm {

namespace {

// Text width of an A4 page with 2 cm margins, for tables whose columns have no fixed width.
constexpr int kTableWidthTwips = 9638;

// Rounds to the nearest twip instead of cutting off the fraction, so a length is off by at most
// half a twip.
int twips(double px)
{
    return static_cast<int>(std::nearbyint(px * twipsPerPixel));
}

QByteArray num(qint64 v)
{
    return QByteArray::number(v);
}

// Property texts keep their line breaks (the lines of a memo, the items of a list) as \u
// escapes, which every destination reads; in body text a break is a paragraph of its own.
void escapeText(QByteArray& out, const QString& text, bool keepBreaks = false)
{
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (keepBreaks && (u == '\n' || u == '\r')) {
            out += "\\u" + QByteArray::number(int(u)) + "?";
            continue;
        }
        // These cases must come before the control character test below, which would otherwise
        // drop the tab. The words \tab and \line carry their own closing space, which a reader
        // swallows; \~, \- and \_ are control symbols and need none.
        switch (u) {
        case '\\': out += "\\\\"; continue;
        case '{': out += "\\{"; continue;
        case '}': out += "\\}"; continue;
        case '\t': out += "\\tab "; continue;
        case 0x2028: out += "\\line "; continue;
        case 0x00A0: out += "\\~"; continue;
        case 0x00AD: out += "\\-"; continue;
        case 0x2011: out += "\\_"; continue;
        default: break;
        }
        // Other control characters have no meaning in body text, and the object replacement
        // character only marks the place of an embedded object, so both are left out.
        if (u < 0x20 || u == QChar::ObjectReplacementCharacter)
            continue;
        if (u < 0x80) {
            out += static_cast<char>(u);
            continue;
        }
        const int b = encode1252(ch);
        if (b >= 0 && !(b >= 0x80 && b <= 0x9F && u < 0x100)) {
            out += "\\'" + QByteArray::number(b, 16).rightJustified(2, '0');
        } else {
            const int signedCode = u > 32767 ? static_cast<int>(u) - 65536 : static_cast<int>(u);
            out += "\\u" + num(signedCode) + "?";
        }
    }
}

// A space ends a control word that text or another word could otherwise run into.
void delimit(QByteArray& out)
{
    // After \cf2 the text "5" would read as \cf25, so a letter or digit at the end gets a space.
    // After a brace or a symbol no space is added, because there it would show up as text.
    if (!out.isEmpty() && std::isalnum(static_cast<unsigned char>(out.back())))
        out += ' ';
}

// Holds the state of one conversion: the body written so far and the font and colour tables its
// indexes point into. It keeps only a reference to the document, which must outlive it. An object
// is good for one run(), since the body is not cleared between calls.
class Writer {
public:
    explicit Writer(const QTextDocument& doc) : doc_(doc)
    {
        defaultFamily_ = doc.defaultFont().family();
        if (defaultFamily_.isEmpty())
            defaultFamily_ = QStringLiteral("Arial");
        // Entering the default family first gives it index 0, the font that \deff0 in the header
        // names.
        fontIndex(defaultFamily_);
    }

    QByteArray run()
    {
        // The body has to be written before the header, because writing it is what fills fonts_
        // and colors_.
        writeFrame(doc_.rootFrame(), true);
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
        for (int i = 0; i < fonts_.size(); ++i) {
            out += "{\\f" + num(i) + "\\fnil ";
            escapeText(out, fonts_[i]);
            out += ";}";
        }
        // The lone semicolon is an empty first entry, the automatic colour. It is why colorIndex
        // counts from 1.
        out += "}\r\n{\\colortbl;";
        for (const QColor& c : colors_)
            out += "\\red" + num(c.red()) + "\\green" + num(c.green()) + "\\blue" + num(c.blue()) + ";";
        out += "}\r\n";
        // The page colour, as 0xRRGGBB.
        const QBrush page = doc_.rootFrame()->frameFormat().background();
        if (page.style() != Qt::NoBrush)
            out += "{\\*\\pmbackground" + num(int(page.color().rgb() & 0xFFFFFF)) + "}";
        out += body_;
        out += "}\r\n";
        return out;
    }

private:
    // Returns the number for \f, adding the family at the end when it is new. Entries are never
    // moved or removed, since the body already refers to them by position.
    int fontIndex(const QString& family)
    {
        int i = fonts_.indexOf(family);
        if (i < 0) {
            fonts_.append(family);
            i = fonts_.size() - 1;
        }
        return i;
    }

    // Index in the colour table; 0 is the automatic colour.
    int colorIndex(const QColor& c)
    {
        // The colour table has no transparency, so alpha is dropped before the search; two colours
        // that differ only in alpha share one entry.
        const QColor opaque(c.red(), c.green(), c.blue());
        int i = colors_.indexOf(opaque);
        if (i < 0) {
            colors_.append(opaque);
            i = colors_.size() - 1;
        }
        return i + 1;
    }

    // Writes a group of the form {\*\name{key}{value}{key}{value}}. The \* lets readers that don't
    // know the name skip the whole group. An empty set writes nothing, so a caller that needs the
    // group as a marker must pass at least one pair.
    void writeProps(const char* destination, const RichProperties& props)
    {
        if (props.isEmpty())
            return;
        body_ += "{\\*\\";
        body_ += destination;
        for (auto it = props.begin(); it != props.end(); ++it) {
            body_ += "{";
            escapeText(body_, it.key(), true);
            body_ += "}{";
            escapeText(body_, it.value(), true);
            body_ += "}";
        }
        body_ += "}";
    }

    // Walks a frame in document order. Only a table directly in the root frame becomes RTF rows;
    // child frames, and tables inside them, are flattened into plain paragraphs by the recursive
    // call with topLevel false.
    void writeFrame(const QTextFrame* frame, bool topLevel)
    {
        // The iterators are collected first because the test for the trailing paragraph needs to
        // know both the item before and whether this one is the last.
        std::vector<QTextFrame::iterator> items;
        for (auto it = frame->begin(); !it.atEnd(); ++it)
            items.push_back(it);
        for (size_t i = 0; i < items.size(); ++i) {
            const QTextFrame::iterator& it = items[i];
            if (QTextFrame* child = it.currentFrame()) {
                if (auto* table = qobject_cast<QTextTable*>(child); table && topLevel)
                    writeTable(table);
                else
                    writeFrame(child, false);
                continue;
            }
            const QTextBlock b = it.currentBlock();
            // Qt keeps an empty paragraph after a closing table; RTF needs none.
            const bool trailing = topLevel && i + 1 == items.size() && i > 0 && items[i - 1].currentFrame() &&
                                  b.length() <= 1;
            if (!trailing)
                writeParagraph(b, false, false);
        }
    }

    // Writes one paragraph: its format words, its list marker, its runs and its end mark. \pard
    // resets whatever the previous paragraph set, which is why values equal to the default can be
    // left out below.
    void writeParagraph(const QTextBlock& b, bool inTable, bool lastInCell)
    {
        const QTextBlockFormat bf = b.blockFormat();
        body_ += "\\pard";
        if (inTable)
            body_ += "\\intbl";
        switch (bf.alignment() & Qt::AlignHorizontal_Mask) {
        case Qt::AlignHCenter: body_ += "\\qc"; break;
        case Qt::AlignRight: body_ += "\\qr"; break;
        case Qt::AlignJustify: body_ += "\\qj"; break;
        default: body_ += "\\ql"; break;
        }
        if (bf.leftMargin() != 0)
            body_ += "\\li" + num(twips(bf.leftMargin()));
        if (bf.rightMargin() != 0)
            body_ += "\\ri" + num(twips(bf.rightMargin()));
        if (bf.textIndent() != 0)
            body_ += "\\fi" + num(twips(bf.textIndent()));
        if (bf.topMargin() != 0)
            body_ += "\\sb" + num(twips(bf.topMargin()));
        if (bf.bottomMargin() != 0)
            body_ += "\\sa" + num(twips(bf.bottomMargin()));
        switch (bf.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            // With \slmult1 a single line counts as 240, so a percentage is multiplied by 2.4: 150
            // % gives \sl360.
            body_ += "\\sl" + num(static_cast<int>(std::nearbyint(bf.lineHeight() * 2.4))) + "\\slmult1";
            break;
        // The sign of \sl tells the two kinds apart: a positive value is a least height, a
        // negative one an exact height.
        case QTextBlockFormat::MinimumHeight: body_ += "\\sl" + num(twips(bf.lineHeight())) + "\\slmult0"; break;
        case QTextBlockFormat::FixedHeight: body_ += "\\sl-" + num(twips(bf.lineHeight())) + "\\slmult0"; break;
        default: break;
        }
        if (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            body_ += "\\pagebb";
        if (bf.background().style() != Qt::NoBrush)
            body_ += "\\cbpat" + num(colorIndex(bf.background().color()));
        const bool ruler = isHorizontalLine(bf);
        // The loop index is also cast to Side, so the order of these words must stay in step with
        // the values of that enum.
        static const char* sides[4] = {"\\brdrl", "\\brdrt", "\\brdrr", "\\brdrb"};
        for (int s = 0; s < 4; ++s) {
            const ParagraphBorder pb = paragraphBorder(bf, static_cast<Side>(s));
            // The bottom side of a horizontal line is skipped here because the ruler branch below
            // writes its own \brdrb.
            if (pb.widthTwips > 0 && !(ruler && s == 3)) {
                body_ += sides[s];
                body_ += "\\brdrs\\brdrw" + num(pb.widthTwips);
                if (pb.color.isValid())
                    body_ += "\\brdrcf" + num(colorIndex(pb.color));
            }
        }
        if (ruler)
            body_ += "{\\*\\pmhr}\\brdrb\\brdrs\\brdrw15\\brsp20";
        if (paraStyleNumber(bf) >= 0)
            body_ += "{\\*\\pmps" + num(paraStyleNumber(bf)) + "}";
        if (QTextList* list = b.textList())
            writeListItem(list, b);
        delimit(body_);
        writeRuns(b);
        // In a table \cell ends the last paragraph of the cell. A \par before it would add an
        // empty paragraph to the cell.
        body_ += lastInCell ? "\\cell\r\n" : "\\par\r\n";
    }

    // Marks the paragraph as a list item twice: \pntext holds the marker as ready text for readers
    // without list support, and the \pn group describes the numbering for those that have it.
    void writeListItem(QTextList* list, const QTextBlock& b)
    {
        const QTextListFormat lf = list->format();
        QByteArray kind;
        bool bullet = false;
        switch (lf.style()) {
        case QTextListFormat::ListDecimal: kind = "\\pndec"; break;
        case QTextListFormat::ListLowerAlpha: kind = "\\pnlcltr"; break;
        case QTextListFormat::ListUpperAlpha: kind = "\\pnucltr"; break;
        case QTextListFormat::ListLowerRoman: kind = "\\pnlcrm"; break;
        case QTextListFormat::ListUpperRoman: kind = "\\pnucrm"; break;
        // Disc, circle and square all end up here and are written as the same round bullet.
        default: bullet = true; break;
        }
        body_ += "{\\pntext ";
        escapeText(body_, bullet ? QString(QChar(0x2022)) : list->itemText(b));
        body_ += "\\tab}";
        // \'95 is the bullet in code page 1252, the same sign as the U+2022 used in \pntext.
        if (bullet)
            body_ += "{\\*\\pn\\pnlvlblt\\pnindent360{\\pntxtb\\'95}}";
        else
            body_ += "{\\*\\pn\\pnlvlbody" + kind + "\\pnstart1\\pnindent360{\\pntxta.}}";
        // Level 1 is what a missing group stands for, so only deeper levels are written.
        if (lf.indent() > 1)
            body_ += "{\\*\\pmlistlevel" + num(lf.indent()) + "}";
    }

    // Writes the format words of one run. The caller has just opened a group for the run, so
    // formats are only switched on here; the closing brace switches them off again.
    void writeCharFormat(const QTextCharFormat& f)
    {
        if (f.fontOverline())
            body_ += "{\\*\\pmol}";
        if (textStyleNumber(f) >= 0)
            body_ += "{\\*\\pmts" + num(textStyleNumber(f)) + "}";
        const QStringList families = f.fontFamilies().toStringList();
        const QString family = !families.isEmpty() ? families.first() : QString();
        if (!family.isEmpty())
            body_ += "\\f" + num(fontIndex(family));
        // \fs counts half points: 10.5 pt becomes \fs21.
        if (f.fontPointSize() > 0)
            body_ += "\\fs" + num(static_cast<int>(std::nearbyint(f.fontPointSize() * 2)));
        // RTF knows only bold or not bold, so each weight from DemiBold up becomes \b and lighter
        // ones are written as normal.
        if (f.fontWeight() >= QFont::DemiBold)
            body_ += "\\b";
        if (f.fontItalic())
            body_ += "\\i";
        if (f.fontUnderline())
            body_ += "\\ul";
        if (f.fontStrikeOut())
            body_ += "\\strike";
        if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
            body_ += "\\sub";
        else if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            body_ += "\\super";
        if (f.foreground().style() != Qt::NoBrush)
            body_ += "\\cf" + num(colorIndex(f.foreground().color()));
        if (f.background().style() != Qt::NoBrush)
            body_ += "\\chcbpat" + num(colorIndex(f.background().color()));
        if (f.fontCapitalization() == QFont::AllUppercase)
            body_ += "\\caps";
        // The run's text follows directly, and text starting with a digit or letter would
        // otherwise join the last control word.
        delimit(body_);
    }

    // Writes one picture as hex digits in a \pict group. PNG and JPEG bytes go out unchanged;
    // other kinds are adapted or converted.
    void writePicture(const QTextImageFormat& f)
    {
        QByteArray bytes = pictureBytes(doc_, f.name());
        QImage img;
        try {
            // The picture is decoded even when its bytes are kept, because its pixel size is
            // needed below. One that can't be decoded is left out, and as nothing has been written
            // yet, no group stays open.
            img = decodePicture(bytes);
        } catch (const PictureError&) {
            return;
        }
        QByteArray kind;
        QByteArray gif;
        if (bytes.startsWith("\x89PNG")) {
            kind = "\\pngblip";
        } else if (bytes.startsWith("\xFF\xD8")) {
            kind = "\\jpegblip";
        } else if (bytes.startsWith("BM") && bytes.size() > 14) {
            kind = "\\dibitmap0";
            // \dibitmap holds the bitmap without its file header, which is the first 14 bytes of a
            // BMP file.
            bytes = bytes.mid(14);
        } else {
            // RTF has no word for GIF and other kinds; PNG keeps every pixel. A GIF also keeps its
            // own bytes (its animation, its palette) in a group of ours that other readers skip.
            if (bytes.startsWith("GIF8"))
                gif = bytes;
            bytes.clear();
            QBuffer buf(&bytes);
            buf.open(QIODevice::WriteOnly);
            img.save(&buf, "PNG");
            kind = "\\pngblip";
        }
        // A width or height missing from the format falls back to the picture's own size in
        // pixels, each on its own.
        const double w = f.width() > 0 ? f.width() : img.width();
        const double h = f.height() > 0 ? f.height() : img.height();
        writeProps("pmitemprops", namedProperties(f));
        // \picw and \pich give the picture's own pixels, \picwgoal and \pichgoal the size to show
        // it at, in twips. The line break at the end also closes the last number, which the hex
        // digits would otherwise run into.
        body_ += "{\\pict" + kind + "\\picw" + num(img.width()) + "\\pich" + num(img.height()) + "\\picwgoal" +
                 num(twips(w)) + "\\pichgoal" + num(twips(h)) + "\r\n";
        if (!gif.isEmpty()) {
            body_ += "{\\*\\pmgif\r\n";
            const QByteArray gifhex = gif.toHex();
            // 128 hex digits are 64 bytes of the picture to a line; readers ignore the line
            // breaks.
            for (qsizetype i = 0; i < gifhex.size(); i += 128) {
                body_ += gifhex.mid(i, 128);
                body_ += "\r\n";
            }
            body_ += "}";
        }
        const QByteArray hex = bytes.toHex();
        for (qsizetype i = 0; i < hex.size(); i += 128) {
            body_ += hex.mid(i, 128);
            body_ += "\r\n";
        }
        body_ += "}";
    }

    // Writes the fragments of a paragraph, each text fragment in a group of its own. Neighbouring
    // fragments with the same link target share one field, so a link with a bold word in it stays
    // a single link.
    void writeRuns(const QTextBlock& b)
    {
        QString openHref;
        bool inLink = false;
        auto closeLink = [&] {
            // Closes the three groups still open while a link runs: \field, \fldrslt and the plain
            // group inside it.
            if (inLink)
                body_ += "}}}";
            inLink = false;
        };
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QTextCharFormat f = frag.charFormat();
            const QString href = f.isAnchor() ? f.anchorHref() : QString();
            // This also ends the link when the fragment has no target at all, since its empty href
            // differs from the open one.
            if (inLink && href != openHref)
                closeLink();
            if (!href.isEmpty() && !inLink) {
                body_ += "{\\field{\\*\\fldinst{HYPERLINK ";
                QString target = href;
                if (target.startsWith('#')) {
                    // The file gets two backslashes, which RTF reads as one, so the field
                    // instruction sees the switch \l for a place inside the document: #top becomes
                    // HYPERLINK \\l "top".
                    body_ += "\\\\l ";
                    target = target.mid(1);
                }
                // The target stands between quotes in the field instruction, so a quote inside it
                // would end it too early.
                target.replace('"', QStringLiteral("%22"));
                body_ += '"';
                escapeText(body_, target);
                body_ += "\"}}{\\fldrslt{";
                inLink = true;
                openHref = href;
            }
            if (f.isImageFormat()) {
                // Equal neighbouring pictures share one fragment, with one character for each, so
                // the picture is written once per character. The control branch below counts the
                // same way.
                for (int i = 0; i < frag.length(); ++i)
                    writePicture(f.toImageFormat());
                continue;
            }
            if (f.objectType() == controlObjectType) {
                for (int i = 0; i < frag.length(); ++i) {
                    RichProperties props = namedProperties(f);
                    // writeProps writes nothing for an empty set, and the control would vanish
                    // from the file. One pair of empty strings keeps its group.
                    if (props.isEmpty())
                        props.insert(QString(), QString());
                    writeProps("pmcontrol", props);
                }
                continue;
            }
            body_ += '{';
            writeCharFormat(f);
            escapeText(body_, frag.text());
            body_ += '}';
        }
        // A link that reaches the end of the paragraph is closed here, before the caller writes
        // \par or \cell.
        closeLink();
    }

    // Appends one border after the word for its side; without a width or style not even that word
    // is written. Styles other than dotted, dashed and double become a single line.
    void writeBorder(const char* side, double width, const QBrush& brush, QTextFrameFormat::BorderStyle style)
    {
        if (width <= 0 || style == QTextFrameFormat::BorderStyle_None)
            return;
        body_ += side;
        switch (style) {
        case QTextFrameFormat::BorderStyle_Dotted: body_ += "\\brdrdot"; break;
        case QTextFrameFormat::BorderStyle_Dashed: body_ += "\\brdrdash"; break;
        case QTextFrameFormat::BorderStyle_Double: body_ += "\\brdrdb"; break;
        default: body_ += "\\brdrs"; break;
        }
        // A very thin line could round to 0 twips and disappear, so the width is at least 1.
        body_ += "\\brdrw" + num(std::max(1, twips(width)));
        if (brush.style() != Qt::NoBrush)
            body_ += "\\brdrcf" + num(colorIndex(brush.color()));
    }

    // Returns the right edge of each column in twips, counted from the table's left edge. Fixed
    // and percentage columns are set first, and the rest share what is left. With the default 9638
    // twips, one column of 50 % and two open ones, the widths are 4819, 2409 and 2409, and the
    // edges 4819, 7228 and 9637.
    std::vector<int> columnRights(const QTextTable* table)
    {
        const QTextTableFormat tf = table->format();
        const int cols = table->columns();
        const QList<QTextLength> lengths = tf.columnWidthConstraints();
        int total = kTableWidthTwips;
        if (tf.width().type() == QTextLength::FixedLength)
            total = twips(tf.width().rawValue());
        // -1 marks a column without a width of its own. Resolved widths are at least 1, so the
        // tests for > 0 tell the two apart.
        std::vector<int> width(cols, -1);
        int used = 0;
        int open = 0;
        for (int c = 0; c < cols; ++c) {
            if (c < lengths.size() && lengths[c].type() == QTextLength::FixedLength)
                width[c] = std::max(1, twips(lengths[c].rawValue()));
            else if (c < lengths.size() && lengths[c].type() == QTextLength::PercentageLength)
                width[c] = std::max(1, static_cast<int>(std::nearbyint(lengths[c].rawValue() * total / 100.0)));
            if (width[c] > 0)
                used += width[c];
            else
                ++open;
        }
        // When the set columns already use up the whole width, the open ones still get 1 twip, so
        // the edges keep rising from column to column.
        const int share = open > 0 ? std::max(1, (total - used) / open) : 0;
        std::vector<int> rights(cols);
        int x = 0;
        for (int c = 0; c < cols; ++c) {
            x += width[c] > 0 ? width[c] : share;
            rights[c] = x;
        }
        return rights;
    }

    // Writes each row in two passes: first the definitions of its cells, each ended by \cellx,
    // then their contents, each ended by \cell. Both passes must give the same cells in the same
    // order, because a reader pairs them by position.
    void writeTable(const QTextTable* table)
    {
        const QTextTableFormat tf = table->format();
        // Cell edges are counted from the page's left, the row's indent included.
        const int links = twips(tf.leftMargin());
        std::vector<int> rights = columnRights(table);
        for (int& x : rights)
            x += links;
        const bool tableBorder = tf.border() > 0 && tf.borderStyle() != QTextFrameFormat::BorderStyle_None;
        for (int r = 0; r < table->rows(); ++r) {
            body_ += "\\trowd\\trgaph" + num(twips(tf.cellPadding())) + "\\trleft" + num(links);
            if (tf.alignment() & Qt::AlignHCenter)
                body_ += "\\trqc";
            else if (tf.alignment() & Qt::AlignRight)
                body_ += "\\trqr";
            // The width, the hidden grid and the named properties belong to the whole table, so
            // they are written with the first row only.
            if (r == 0) {
                if (tf.width().type() == QTextLength::FixedLength)
                    body_ += "\\trwWidth" + num(twips(tf.width().rawValue())) + "\\trftsWidth3";
                else if (tf.width().type() == QTextLength::PercentageLength)
                    body_ += "\\trwWidth" + num(static_cast<int>(std::nearbyint(tf.width().rawValue() * 50))) +
                             "\\trftsWidth2";
                if (tf.boolProperty(richprop::GridHidden))
                    body_ += "{\\*\\pmnogrid}";
                writeProps("pmtableprops", namedProperties(tf));
            }
            body_ += "\r\n";
            std::vector<QTextTableCell> order;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                // A cell spanning several columns comes back for each of them. It is defined once,
                // at its first column.
                if (cell.column() != c)
                    continue;
                const QTextTableCellFormat cf = cell.format().toTableCellFormat();
                // A cell that began in a higher row is defined again in each row it covers, as
                // \clvmrg; the row where it starts has \clvmgf.
                if (cell.row() != r)
                    body_ += "\\clvmrg";
                else if (cell.rowSpan() > 1)
                    body_ += "\\clvmgf";
                switch (cf.verticalAlignment()) {
                case QTextCharFormat::AlignMiddle: body_ += "\\clvertalc"; break;
                case QTextCharFormat::AlignBottom: body_ += "\\clvertalb"; break;
                default: body_ += "\\clvertalt"; break;
                }
                // A border set on the cell wins over the table's, even one of width 0, which then
                // leaves that side without a line. The table border serves only for sides where
                // the cell sets no width.
                auto side = [&](const char* word, int widthProp, int brushProp, int styleProp) {
                    if (cf.hasProperty(widthProp))
                        writeBorder(word, cf.doubleProperty(widthProp), cf.brushProperty(brushProp),
                                    cf.hasProperty(styleProp)
                                        ? static_cast<QTextFrameFormat::BorderStyle>(cf.intProperty(styleProp))
                                        : QTextFrameFormat::BorderStyle_Solid);
                    else if (tableBorder)
                        writeBorder(word, tf.border(), tf.borderBrush(), tf.borderStyle());
                };
                side("\\clbrdrl", QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderBrush,
                     QTextFormat::TableCellLeftBorderStyle);
                side("\\clbrdrt", QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderBrush,
                     QTextFormat::TableCellTopBorderStyle);
                side("\\clbrdrr", QTextFormat::TableCellRightBorder, QTextFormat::TableCellRightBorderBrush,
                     QTextFormat::TableCellRightBorderStyle);
                side("\\clbrdrb", QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderBrush,
                     QTextFormat::TableCellBottomBorderStyle);
                if (cf.background().style() != Qt::NoBrush)
                    body_ += "\\clcbpat" + num(colorIndex(cf.background().color()));
                if (cf.hasProperty(richprop::CellPreferredWidth)) {
                    const int pw = cf.intProperty(richprop::CellPreferredWidth);
                    // The sign of the stored value picks the unit: above 0 it is twips, otherwise
                    // fiftieths of a percent. -2500 is written as \clwWidth2500\clftsWidth2, which
                    // is 50 %.
                    body_ += "\\clwWidth" + num(std::abs(pw)) + (pw > 0 ? "\\clftsWidth3" : "\\clftsWidth2");
                }
                // A vertically merged cell is defined in several rows, but its properties go only
                // into the row where it starts.
                if (cell.row() == r)
                    writeProps("pmcellprops", namedProperties(cf));
                // The edge is that of the last column the cell covers: a cell at column 0 spanning
                // 2 columns takes rights[1].
                body_ += "\\cellx" + num(rights[c + cell.columnSpan() - 1]) + "\r\n";
                order.push_back(cell);
            }
            for (const QTextTableCell& cell : order) {
                if (cell.row() != r) {
                    // The lower part of a merged cell has no content of its own, but it was
                    // defined above, so it still needs its \cell.
                    body_ += "\\pard\\intbl \\cell\r\n";
                    continue;
                }
                std::vector<QTextBlock> blocks;
                for (auto it = cell.begin(); !it.atEnd(); ++it) {
                    // Rows are not nested, so the paragraphs of a table or frame inside the cell
                    // are lined up with the cell's own.
                    if (QTextFrame* nested = it.currentFrame()) {
                        for (QTextBlock nb = nested->firstCursorPosition().block();
                             nb.isValid() && nb.position() < nested->lastPosition(); nb = nb.next())
                            blocks.push_back(nb);
                    } else {
                        blocks.push_back(it.currentBlock());
                    }
                }
                if (blocks.empty())
                    body_ += "\\pard\\intbl \\cell\r\n";
                for (size_t i = 0; i < blocks.size(); ++i)
                    writeParagraph(blocks[i], true, i + 1 == blocks.size());
            }
            body_ += "\\row\r\n";
        }
    }

    const QTextDocument& doc_;
    QString defaultFamily_;
    // The position in the list is the number written after \f.
    QStringList fonts_;
    // Opaque colours; the number in the body is the position plus one.
    QList<QColor> colors_;
    // Everything after the header except the final closing brace; run() sets the header in front
    // of it.
    QByteArray body_;
};

} // namespace

QByteArray writeRtf(const QTextDocument& doc)
{
    return Writer(doc).run();
}

} // namespace pm
