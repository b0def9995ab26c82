/*
 * Builds sample documents full of formatting, pictures, tables and controls, and turns a document
 * into plain text so that two of them can be compared as strings. The dump starts at the root
 * frame and works down through tables and paragraphs to the fragments, with a line for each. The
 * builders add at the end of the document, partly through RichAppender and partly through their
 * own cursors, so the order of the calls is the order of the content. The dump's wording is a
 * format in itself: a change in it changes the strings that tests compare.
 */
#include "richtextfixture.h"

#include "platform/richtext/richdocument.h"
#include "platform/richtext/rtfwriter.h"

#include <QBuffer>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

namespace pm::test {

namespace {

// Two fixed decimals, so 10.5 reads 10.50 and rounding differences far below a hundredth do not
// normally make two dumps differ.
QString n2(double v)
{
    return QString::number(v, 'f', 2);
}

// A single pair reads {name=chart1}, and no pairs at all read {}.
QString props(const RichProperties& p)
{
    QStringList out;
    for (auto it = p.begin(); it != p.end(); ++it)
        out << it.key() + "=" + it.value();
    return "{" + out.join(",") + "}";
}

// Shows the colour as #rrggbb only; a pattern or a transparency does not appear.
QString brush(const QBrush& b)
{
    return b.style() == Qt::NoBrush ? QStringLiteral("-") : b.color().name();
}

// Pictures come first, then controls, and what is left is text. A bold run in 10.5 point Arial
// without colours starts as ["bold " Arial 10.50 b fg=- bg=-.
QString describeChar(const QTextDocument& doc, const QTextCharFormat& f, const QString& text)
{
    QString s;
    if (f.isImageFormat()) {
        const QTextImageFormat im = f.toImageFormat();
        // The picture is decoded again from its stored bytes, so its real pixel size stands beside
        // the size it is shown at. Bytes that do not load give 0x0 and px0=null; pixel(0, 0) may
        // not be asked of a null image.
        QImage img;
        img.loadFromData(pictureBytes(doc, im.name()));
        s = QString("[img %1x%2 shown %3x%4 px0=%5 %6").arg(img.width()).arg(img.height())
                .arg(n2(im.width()), n2(im.height()))
                .arg(img.isNull() ? QString("null") : QColor(img.pixel(0, 0)).name(), props(namedProperties(im)));
    } else if (f.objectType() == controlObjectType) {
        s = "[control " + props(namedProperties(f));
    } else {
        const QStringList fam = f.fontFamilies().toStringList();
        // All three strings go into one arg call, which fills the places in a single pass. With
        // separate calls a %2 inside the text itself would be taken for a place to fill.
        s = QString("[\"%1\" %2 %3").arg(text, fam.isEmpty() ? "-" : fam.first(), n2(f.fontPointSize()));
        if (f.fontWeight() >= QFont::DemiBold) s += " b";
        if (f.fontItalic()) s += " i";
        if (f.fontUnderline()) s += " u";
        if (f.fontStrikeOut()) s += " s";
        if (f.fontOverline()) s += " o";
        if (f.fontCapitalization() == QFont::AllUppercase) s += " caps";
        if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) s += " sub";
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) s += " super";
        s += " fg=" + brush(f.foreground()) + " bg=" + brush(f.background());
        // Style 0 counts as a style and is shown as ts=0; only a negative number is left out.
        if (textStyleNumber(f) >= 0) s += QString(" ts=%1").arg(textStyleNumber(f));
    }
    if (f.isAnchor()) s += " href=" + f.anchorHref();
    return s + "]";
}

// Gives the paragraph's own line first and then one for each fragment, so an empty paragraph is
// the P line alone. Properties after sa= appear only when they are set, which keeps a plain
// paragraph short. Qt reports left alignment when none was set, hence al=1 for a default
// paragraph.
QString describeBlock(const QTextDocument& doc, const QTextBlock& b)
{
    const QTextBlockFormat f = b.blockFormat();
    QString s = QString("P al=%1 li=%2 ri=%3 fi=%4 sb=%5 sa=%6")
                    .arg(int(f.alignment() & Qt::AlignHorizontal_Mask))
                    .arg(n2(f.leftMargin()), n2(f.rightMargin()), n2(f.textIndent()), n2(f.topMargin()),
                         n2(f.bottomMargin()));
    // Line height at 150 percent reads lh=1:150.00, the type before the colon and the value after
    // it.
    if (f.lineHeightType() != QTextBlockFormat::SingleHeight)
        s += QString(" lh=%1:%2").arg(f.lineHeightType()).arg(n2(f.lineHeight()));
    if (f.background().style() != Qt::NoBrush) s += " bg=" + f.background().color().name();
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) s += " pagebreak";
    if (isHorizontalLine(f)) s += " hr";
    if (paraStyleNumber(f) >= 0) s += QString(" ps=%1").arg(paraStyleNumber(f));
    // The number after "border" is the value of Side, so the loop counts on its sides being 0 to
    // 3.
    for (int side = 0; side < 4; ++side) {
        const ParagraphBorder pb = paragraphBorder(f, static_cast<Side>(side));
        if (pb.widthTwips > 0)
            s += QString(" border%1=%2/%3").arg(side).arg(pb.widthTwips).arg(pb.color.isValid() ? pb.color.name() : "-");
    }
    if (QTextList* l = b.textList())
        s += QString(" list=%1/%2").arg(l->format().style()).arg(l->format().indent());
    s += "\n";
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment fr = it.fragment();
        if (fr.charFormat().isImageFormat() || fr.charFormat().objectType() == controlObjectType) {
            // Qt joins neighbouring objects with equal formats into one fragment, so two identical
            // pictures in a row have length 2. The loop still gives each its own line.
            for (int i = 0; i < fr.length(); ++i)
                s += "  " + describeChar(doc, fr.charFormat(), {}) + "\n";
        } else {
            s += "  " + describeChar(doc, fr.charFormat(), fr.text()) + "\n";
        }
    }
    return s;
}

QString describeFrame(const QTextDocument& doc, const QTextFrame* frame);

QString describeTable(const QTextDocument& doc, const QTextTable* t)
{
    const QTextTableFormat tf = t->format();
    QStringList widths;
    for (const QTextLength& l : tf.columnWidthConstraints())
        widths << QString("%1:%2").arg(l.type()).arg(n2(l.rawValue()));
    // The named properties may hold markers of their own, such as the name 2_q%1%1note. They go in
    // with the last arg call, together with the other two strings, so their %1 is not filled in by
    // a later one.
    QString s = QString("T %1x%2 pad=%3 al=%4 w=%5:%6 grid=%7 %8 cols=%9\n")
                    .arg(t->rows()).arg(t->columns()).arg(n2(tf.cellPadding()))
                    .arg(int(tf.alignment() & Qt::AlignHorizontal_Mask))
                    .arg(tf.width().type()).arg(n2(tf.width().rawValue()))
                    .arg(tf.boolProperty(richprop::GridHidden) ? "hidden" : "shown", props(namedProperties(tf)), widths.join(","));
    for (int r = 0; r < t->rows(); ++r)
        for (int c = 0; c < t->columns(); ++c) {
            const QTextTableCell cell = t->cellAt(r, c);
            // cellAt gives the same merged cell for each position it covers, so a cell is printed
            // only at its top left corner. A 3x3 table with two merges of two cells each prints 7
            // cells.
            if (cell.row() != r || cell.column() != c)
                continue;
            const QTextTableCellFormat cf = cell.format().toTableCellFormat();
            int va = cf.verticalAlignment();
            // A cell without a vertical alignment and one set to top read the same in the dump.
            if (va == QTextCharFormat::AlignNormal) va = QTextCharFormat::AlignTop;
            s += QString(" C %1,%2 span %3x%4 va=%5 bg=%6 pw=%7").arg(r).arg(c).arg(cell.rowSpan()).arg(cell.columnSpan())
                     .arg(va).arg(brush(cf.background())).arg(cf.intProperty(richprop::CellPreferredWidth));
            // Both arrays run left, top, right, bottom and must stay in step, as one index picks
            // the width and its brush. A blue left border of 2 reads b0=2.00/#0000ff; the border
            // style is not shown.
            const int wp[4] = {QTextFormat::TableCellLeftBorder, QTextFormat::TableCellTopBorder,
                               QTextFormat::TableCellRightBorder, QTextFormat::TableCellBottomBorder};
            const int bp[4] = {QTextFormat::TableCellLeftBorderBrush, QTextFormat::TableCellTopBorderBrush,
                               QTextFormat::TableCellRightBorderBrush, QTextFormat::TableCellBottomBorderBrush};
            for (int side = 0; side < 4; ++side)
                if (cf.hasProperty(wp[side]) && cf.doubleProperty(wp[side]) > 0)
                    s += QString(" b%1=%2/%3").arg(side).arg(n2(cf.doubleProperty(wp[side])), brush(cf.brushProperty(bp[side])));
            s += " " + props(namedProperties(cf)) + "\n";
            for (auto it = cell.begin(); !it.atEnd(); ++it)
                if (it.currentBlock().isValid())
                    s += "  " + describeBlock(doc, it.currentBlock());
        }
    return s;
}

QString describeFrame(const QTextDocument& doc, const QTextFrame* frame)
{
    QString s;
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        // A QTextTable is a QTextFrame too, so it must be tested for first or its cells would be
        // walked as an ordinary frame.
        if (auto* t = qobject_cast<QTextTable*>(it.currentFrame()))
            s += describeTable(doc, t);
        else if (it.currentFrame())
            s += describeFrame(doc, it.currentFrame());
        else
            s += describeBlock(doc, it.currentBlock());
    }
    return s;
}

} // namespace

// The text cut off at the end must match what describeBlock writes for a default empty paragraph,
// so the two change together. A last paragraph with text ends in a fragment line and stays.
// Nothing checks that a table came before it: an empty document gives an empty string.
QString describeDocument(const QTextDocument& doc)
{
    QString s = describeFrame(doc, doc.rootFrame());
    // Qt keeps one empty paragraph after a closing table; it carries nothing.
    if (s.endsWith("P al=1 li=0.00 ri=0.00 fi=0.00 sb=0.00 sa=0.00\n"))
        s.chop(QString("P al=1 li=0.00 ri=0.00 fi=0.00 sb=0.00 sa=0.00\n").size());
    return s;
}

// Needs a width and height of at least 1, because the bottom right pixel is made white. The top
// left pixel keeps the colour `c` in a larger picture, and that is the one describeChar prints as
// px0. JPEG is lossy, so there the colour may come back slightly changed.
QByteArray imageBytes(int w, int h, QColor c, const char* format)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    img.setPixelColor(w - 1, h - 1, Qt::white);
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return out;
}

QByteArray pngBytes(int w, int h, QColor c)
{
    return imageBytes(w, h, c, "PNG");
}

// Qt reads GIF but does not write it, so the bytes are spelled out instead of coming from
// imageBytes.
QByteArray tinyGif()
{
    static const unsigned char gif[] = {
        'G', 'I', 'F', '8', '9', 'a', 2, 0, 1, 0, 0x80, 0, 0,     // screen 2x1, 2-colour table
        0xFF, 0, 0, 0, 0, 0xFF,                                    // red, blue
        ',', 0, 0, 0, 0, 2, 0, 1, 0, 0,                            // image 2x1
        2, 2, 0x44, 0x0A, 0, ';'};
    // The length is passed along because the data holds zero bytes, at which a plain C string
    // would end.
    return QByteArray(reinterpret_cast<const char*>(gif), sizeof gif);
}

// Expects an empty document if the dump is to hold just this content, since it adds to what is
// there.
void buildFeatureDocument(QTextDocument& doc)
{
    const RichStyleSheet styles = RichStyleSheet::outputWindow();
    RichAppender app(doc, styles);
    app.paragraph("Heading", 3, 1);

    QTextCursor c(&doc);
    // A new cursor stands at the start of the document; without this move the paragraph would land
    // before the heading.
    c.movePosition(QTextCursor::End);
    QTextBlockFormat bf;
    bf.setLeftMargin(20);
    bf.setRightMargin(10);
    // Negative, so the first line hangs out: with the left margin of 20 it starts at 12.
    bf.setTextIndent(-8);
    bf.setTopMargin(4);
    bf.setBottomMargin(6);
    bf.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    bf.setBackground(QColor(0xEE, 0xEE, 0xFF));
    setParagraphBorder(bf, Side::Left, {30, QColor(Qt::red)});
    setParagraphBorder(bf, Side::Bottom, {15, QColor(Qt::black)});
    c.insertBlock(bf);
    // Each run starts from a fresh format, so a tweak does not carry over to the next one. The
    // differing formats also keep neighbouring runs apart as fragments of their own.
    auto run = [&](const QString& text, auto&& tweak) {
        QTextCharFormat f;
        f.setFontFamilies({QStringLiteral("Arial")});
        f.setFontPointSize(10.5);
        tweak(f);
        c.insertText(text, f);
    };
    run("plain ", [](QTextCharFormat&) {});
    run("bold ", [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); });
    run("italic ", [](QTextCharFormat& f) { f.setFontItalic(true); });
    run("under ", [](QTextCharFormat& f) { f.setFontUnderline(true); });
    run("strike ", [](QTextCharFormat& f) { f.setFontStrikeOut(true); });
    run("over ", [](QTextCharFormat& f) { f.setFontOverline(true); });
    run("caps ", [](QTextCharFormat& f) { f.setFontCapitalization(QFont::AllUppercase); });
    run("red on yellow ", [](QTextCharFormat& f) { f.setForeground(QColor(Qt::red)); f.setBackground(QColor(Qt::yellow)); });
    run("2", [](QTextCharFormat& f) { f.setVerticalAlignment(QTextCharFormat::AlignSubScript); });
    run("3", [](QTextCharFormat& f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); });
    run(" Times 14 ", [](QTextCharFormat& f) { f.setFontFamilies({QStringLiteral("Times New Roman")}); f.setFontPointSize(14); });
    // Characters a writer has to treat specially: letters outside Latin-1, the backslash and
    // braces that RTF uses for its own syntax, a tab, and U+2028, which breaks the line without
    // starting a new paragraph.
    run(QString::fromUtf8("π € é ĳ \\ { } a\tb") + QChar(0x2028) + "next", [](QTextCharFormat&) {});

    app.paragraph("first bullet", 0, 0);
    app.paragraph("second bullet", 0, 0);
    QTextCursor lc(&doc);
    lc.movePosition(QTextCursor::End);
    // Back to the first bullet, where the list is made; the second is then added to that same
    // list. A createList call for each would give two lists of one item.
    lc.movePosition(QTextCursor::PreviousBlock);
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    QTextList* bl = lc.createList(bullets);
    lc.movePosition(QTextCursor::NextBlock);
    bl->add(lc.block());
    app.paragraph("number one", 0, 0);
    QTextCursor nc(&doc);
    nc.movePosition(QTextCursor::End);
    QTextListFormat numbers;
    numbers.setStyle(QTextListFormat::ListDecimal);
    nc.createList(numbers);
    app.paragraph("sub item", 0, 0);
    QTextCursor sc(&doc);
    sc.movePosition(QTextCursor::End);
    QTextListFormat alpha;
    alpha.setStyle(QTextListFormat::ListLowerAlpha);
    // One level deeper than the default indent of 1; the dump shows list=-5/2.
    alpha.setIndent(2);
    sc.createList(alpha);

    app.horizontalLine();
    app.paragraph("See ", 2, 0);
    app.hyperlink("the site", "https://example.org/a?b=1&c=\"q\"", 1);
    app.hyperlink(" top", "#top", 0);
    app.pageBreak();
    app.paragraph("Pictures: ", 0, 2);
    app.pictureBytes(pngBytes(8, 6, QColor(200, 30, 30)), {{"name", "chart1"}});
    app.pictureBytes(imageBytes(10, 8, QColor(30, 90, 200), "JPEG"));
    app.pictureBytes(imageBytes(4, 3, QColor(0, 128, 0), "BMP"));
    app.pictureBytes(tinyGif());
    // The text holds RTF's own characters and letters outside Latin-1, and the tag holds %
    // markers, which describeChar keeps whole by joining the strings with +.
    app.control({{"class", "TEdit"}, {"tag", "1_age%1%1years%2%21"}, {"text", QString::fromUtf8("{x}\\y π ĳ")}});

    app.paragraph("Table below", 0, 0);
    QTextTable* t = app.table(3, 3);
    QTextTableFormat tf = t->format();
    // The columns add up to the table width set below: 100 + 80 + 60 = 240.
    tf.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 100), QTextLength(QTextLength::FixedLength, 80),
                                  QTextLength(QTextLength::FixedLength, 60)});
    tf.setAlignment(Qt::AlignHCenter);
    tf.setWidth(QTextLength(QTextLength::FixedLength, 240));
    tf.setProperty(richprop::GridHidden, true);
    setNamedProperties(tf, {{"name", "2_q%1%1note"}});
    // format() returned a copy, so the changes reach the table only here.
    t->setFormat(tf);
    // One merge across columns and one down rows, so both kinds of span occur. They come before
    // the filling, which looks at the merged layout.
    t->mergeCells(0, 0, 1, 2);
    t->mergeCells(1, 2, 2, 1);
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col) {
            const QTextTableCell cell = t->cellAt(r, col);
            // Writes to a merged cell once, at its top left corner; otherwise position 0,1 would
            // put its text into cell 0,0 as well.
            if (cell.row() == r && cell.column() == col)
                app.cellParagraph(t, r, col, QString("r%1c%2").arg(r).arg(col), r == 0 ? 3 : 0, col == 0 ? 0 : 1);
        }
    app.cellParagraph(t, 0, 2, "second line", 0, 2);
    QTextTableCell c00 = t->cellAt(0, 0);
    // Starts from the cell's present format, so properties that are not set here are kept. The two
    // borders differ in width, colour and style, which shows up a mix-up of sides.
    QTextTableCellFormat cf = c00.format().toTableCellFormat();
    cf.setBackground(QColor(Qt::yellow));
    cf.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    cf.setLeftBorder(2);
    cf.setLeftBorderBrush(QColor(Qt::blue));
    cf.setLeftBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    cf.setBottomBorder(1);
    cf.setBottomBorderBrush(QColor(Qt::black));
    cf.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Dashed);
    cf.setProperty(richprop::CellPreferredWidth, 2700);
    setNamedProperties(cf, {{"rvcelloptions", "0"}, {"rvchecked", "1"}});
    c00.setFormat(cf);
    QTextTableCell c12 = t->cellAt(1, 2);
    QTextTableCellFormat cf2 = c12.format().toTableCellFormat();
    cf2.setVerticalAlignment(QTextCharFormat::AlignBottom);
    cf2.setBackground(QColor(0xCE, 0xFF, 0xFF));
    // Negative here and positive in cell 0,0, so both signs occur; the dump prints the number with
    // its sign.
    cf2.setProperty(richprop::CellPreferredWidth, -2500);
    cf2.setTopBorder(1);
    cf2.setTopBorderBrush(QColor(Qt::red));
    cf2.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    c12.setFormat(cf2);
    // Puts text in the paragraph Qt keeps after the table, so the document does not end in an
    // empty one that describeDocument would cut off.
    QTextCursor end(&doc);
    end.movePosition(QTextCursor::End);
    end.insertText("After the table", styles.textFormat(0));
}

// Uses each control class once, which keeps the names made from the classes unique.
void buildControlDocument(QTextDocument& doc)
{
    const RichStyleSheet styles = RichStyleSheet::surveyDesigner();
    RichAppender app(doc, styles);
    // Derives the name and tag from the class: TEdit becomes c_TEdit with tag 2_tedit%1%1. The
    // properties come in by value, so the additions stay with this control.
    auto control = [](const QString& cls, RichProperties p) {
        p.insert("class", cls);
        p.insert("name", "c_" + cls);
        p.insert("tag", "2_" + cls.toLower() + "%1%1");
        return p;
    };
    app.paragraph("Name: ");
    app.control(control("TEdit", {{"text", "first"}, {"width", "120"}}));
    app.paragraph("Story: ");
    app.control(control("TMemo", {{"lines", "one\ntwo"}, {"width", "160"}, {"height", "60"}}));
    app.paragraph("Pick: ");
    app.control(control("TComboBox", {{"items", "red\ngreen\nblue"}, {"itemindex", "0"}}));
    app.paragraph("Table of answers");
    QTextTable* t = app.table(2, 2);
    app.cellParagraph(t, 0, 0, "Question", 0, 0);
    app.cellParagraph(t, 1, 0, "Agree?", 0, 0);
    // Places a control inside a cell by hand: one object replacement character whose format
    // carries the object type and the properties. Both must be on the format before insertText,
    // which gives the character the format as it is then.
    QTextCursor cell = t->cellAt(1, 1).firstCursorPosition();
    QTextCharFormat f;
    f.setObjectType(controlObjectType);
    setNamedProperties(f, control("TCheckBox", {{"caption", "yes"}, {"checked", "0"}}));
    cell.insertText(QString(QChar::ObjectReplacementCharacter), f);
    app.paragraph("Choose: ");
    app.control(control("TRadioButton", {{"caption", "this one"}, {"checked", "0"}}));
    app.control(control("TLabel", {{"caption", "a label"}}));
    app.paragraph("How much: ");
    app.control(control("TTrackBar", {{"min", "0"}, {"max", "10"}, {"position", "3"}, {"width", "150"}}));
    app.control(control("TSpinEdit", {{"min", "1"}, {"max", "99"}, {"value", "5"}}));
    app.paragraph("Done: ");
    app.control(control("TButton", {{"caption", "Ready"}}));
    app.control(control("TWavButton", {{"caption", "Listen"}, {"filename", "tune.wav"}}));
}

// Builds a new document on each call, so a test that changes the bytes or the document has no
// effect on another.
QByteArray controlRtf()
{
    QTextDocument doc;
    buildControlDocument(doc);
    return writeRtf(doc);
}

} // namespace pm::test
