/*
 * Keeps numbered styles, named properties, paragraph borders, pictures and embedded controls
 * inside an ordinary QTextDocument, as format properties and resources of its own. RichAppender
 * builds on these helpers: each call takes a new cursor at the end, and a flag carried between
 * calls tells whether the last block is the empty one Qt puts after a table. Pictures go through
 * addPictureResource, whose hash-based name leads back to the original bytes when they are copied
 * or stored. Drawing borders and making clipboard data read the same properties back.
 */
#include "platform/richtext/richdocument.h"

#include <QFontMetrics>
#include <algorithm>

#include "platform/picture/picture.h"
#include "platform/richtext/rtfwriter.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <utility>
#include <QCryptographicHash>
#include <QTextBlock>
#include <QTextFrame>
#include <QUrl>

namespace pm {

namespace {
// Both tables are indexed by Side, so their order has to stay left, top, right, bottom.
constexpr int kBorderWidth[4] = {richprop::BorderLeftWidth, richprop::BorderTopWidth, richprop::BorderRightWidth,
                                 richprop::BorderBottomWidth};
constexpr int kBorderColor[4] = {richprop::BorderLeftColor, richprop::BorderTopColor, richprop::BorderRightColor,
                                 richprop::BorderBottomColor};

QTextCharFormat arial(double size)
{
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(size);
    return f;
}

QTextBlockFormat aligned(Qt::Alignment a)
{
    QTextBlockFormat f;
    f.setAlignment(a);
    return f;
}
} // namespace

ParagraphBorder paragraphBorder(const QTextBlockFormat& f, Side side)
{
    const int i = static_cast<int>(side);
    ParagraphBorder b;
    // A side that was never set reads as width 0 and an invalid colour, which means no border.
    b.widthTwips = f.intProperty(kBorderWidth[i]);
    b.color = f.colorProperty(kBorderColor[i]);
    return b;
}

void setParagraphBorder(QTextBlockFormat& f, Side side, const ParagraphBorder& border)
{
    const int i = static_cast<int>(side);
    // Width and colour go together, so a removed border leaves no stray colour behind and the
    // format equals one that never had it. A valid width with an invalid colour is kept without
    // colour, and drawParagraphBorders then uses black.
    if (border.widthTwips <= 0) {
        f.clearProperty(kBorderWidth[i]);
        f.clearProperty(kBorderColor[i]);
        return;
    }
    f.setProperty(kBorderWidth[i], border.widthTwips);
    if (border.color.isValid())
        f.setProperty(kBorderColor[i], border.color);
    else
        f.clearProperty(kBorderColor[i]);
}

RichProperties namedProperties(const QTextFormat& f)
{
    RichProperties out;
    const QVariantMap m = f.property(richprop::Named).toMap();
    for (auto it = m.begin(); it != m.end(); ++it)
        out.insert(it.key(), it.value().toString());
    return out;
}

namespace {

int propInt(const RichProperties& p, const QString& name)
{
    // A missing or unreadable value gives 0, which for the placement properties means bottom
    // alignment, no shift and percent as the unit.
    return p.value(name).toInt();
}

// Whether a control of these properties may reach below the base line (its height unknown).
bool mayReachBelow(const RichProperties& p)
{
    bool ok = false;
    const int h = p.value(QStringLiteral("height")).toInt(&ok);
    if (ok && h > 0)
        return controlBottomBelowBaseline(p, h) > 0;
    // Without a height only the sign can be judged. In percent the height cancels out: middle
    // alignment puts 50 percent below the line and the shift lifts it, so a shift of 30 still
    // reaches below and one of 60 does not. In pixels a middle control may always be tall enough
    // to reach below, any other only with a negative shift.
    const bool middle = propInt(p, QStringLiteral("valign")) == 1;
    const int shift = propInt(p, QStringLiteral("vshift"));
    if (propInt(p, QStringLiteral("vshiftunit")) == 1)
        return middle || shift < 0;
    return (middle ? 50 : 0) > shift;
}

} // namespace

qreal controlBottomBelowBaseline(const RichProperties& p, qreal height, qreal scale)
{
    // The height comes in already scaled, so a percent shift follows it and only a pixel shift
    // needs the scale. A height of 20 in the middle with a shift of 25 percent gives 10 - 5 = 5
    // below the base line; a negative result means the bottom hangs above it.
    const qreal shift = propInt(p, QStringLiteral("vshift"));
    const qreal raise = propInt(p, QStringLiteral("vshiftunit")) == 1 ? shift * scale : shift * height / 100.0;
    return (propInt(p, QStringLiteral("valign")) == 1 ? height / 2 : 0) - raise;
}

ControlBox controlBox(const RichProperties& p, qreal h, bool middleAligned, qreal hx, qreal scale)
{
    const qreal b = controlBottomBelowBaseline(p, h, scale);
    // Without middle alignment the object stands on the base line. A control raised by 6 with
    // height 20 gets a box of 26 and sits at its top, the 6 below staying empty; one that would
    // reach below is simply set on the line.
    if (!middleAligned)
        return b <= 0 ? ControlBox{h - b, 0} : ControlBox{h, 0};
    // The layout gives the object ascent - descent = hx; the control spans h - b above the base
    // line and b below it.
    const qreal descent = std::max({b, h - b - hx, qreal(0)});
    // The descent is the larger of what the control needs below the line and what its upper part
    // demands through the fixed difference hx. With h = 20, b = 10 and hx = 4 the descent is 10
    // and the ascent 14, so the object is 24 high and the control starts 4 below its top.
    const qreal ascent = descent + hx;
    return {ascent + descent, ascent - (h - b)};
}

qreal layoutHalfXHeight(const QTextFormat& f)
{
    // The metrics come as whole pixels and are halved as a real number, so an x-height of 7 gives
    // 3.5.
    return QFontMetrics(f.toCharFormat().font()).xHeight() / 2.0;
}

void setNamedProperties(QTextFormat& f, const RichProperties& props)
{
    // The alignment follows from the properties, so the object type has to be set on the format
    // before this is called. Other formats, such as pictures, keep the alignment they have.
    if (f.objectType() == controlObjectType) {
        if (mayReachBelow(props))
            f.setProperty(QTextFormat::TextVerticalAlignment, int(QTextCharFormat::AlignMiddle));
        else
            f.clearProperty(QTextFormat::TextVerticalAlignment);
    }
    // The given set replaces the old one as a whole; an empty set removes the property instead of
    // storing an empty map.
    if (props.isEmpty()) {
        f.clearProperty(richprop::Named);
        return;
    }
    QVariantMap m;
    for (auto it = props.begin(); it != props.end(); ++it)
        m.insert(it.key(), it.value());
    f.setProperty(richprop::Named, m);
}

void setNamedProperty(QTextFormat& f, const QString& name, const QString& value)
{
    // Reading the whole set and writing it back through setNamedProperties also renews a control's
    // alignment when, say, its vshift changes.
    RichProperties p = namedProperties(f);
    p.insert(name, value);
    setNamedProperties(f, p);
}

int textStyleNumber(const QTextCharFormat& f)
{
    // The presence test is needed because a missing property reads as 0, and 0 is a real style
    // number.
    return f.hasProperty(richprop::TextStyle) ? f.intProperty(richprop::TextStyle) : -1;
}

int paraStyleNumber(const QTextBlockFormat& f)
{
    return f.hasProperty(richprop::ParaStyle) ? f.intProperty(richprop::ParaStyle) : -1;
}

bool isHorizontalLine(const QTextBlockFormat& f)
{
    // Only the presence of the ruler counts, not its width.
    return f.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
}

RichStyleSheet RichStyleSheet::outputWindow()
{
    RichStyleSheet s;
    QTextCharFormat fuchsia = arial(10);
    fuchsia.setForeground(QColor(255, 0, 255));
    QTextCharFormat blue = arial(10);
    blue.setForeground(QColor(0, 0, 255));
    QTextCharFormat bold = arial(10);
    bold.setFontWeight(QFont::Bold);
    // The place in the list is the style's number, so reordering or inserting changes the look of
    // text that asks for a number. Number 0 also serves for numbers out of range.
    s.textStyles = {{QStringLiteral("Normal"), arial(10)},
                    {QStringLiteral("Fuchsia"), fuchsia},
                    {QStringLiteral("Blue"), blue},
                    {QStringLiteral("Bold"), bold}};
    s.paraStyles = {{QStringLiteral("Left"), aligned(Qt::AlignLeft)},
                    {QStringLiteral("Center"), aligned(Qt::AlignHCenter)},
                    {QStringLiteral("Right"), aligned(Qt::AlignRight)}};
    return s;
}

RichStyleSheet RichStyleSheet::surveyDesigner()
{
    RichStyleSheet s;
    s.textStyles = {{QStringLiteral("Normal"), arial(12)}};
    QTextBlockFormat tabel100 = aligned(Qt::AlignLeft);
    // 200 pixels at 96 dpi, which is 3000 twips in the stored form.
    tabel100.setLeftMargin(200);
    s.paraStyles = {{QStringLiteral("Left"), aligned(Qt::AlignLeft)},
                    {QStringLiteral("center"), aligned(Qt::AlignHCenter)},
                    {QStringLiteral("right"), aligned(Qt::AlignRight)},
                    {QStringLiteral("tabel100"), tabel100}};
    return s;
}

QTextCharFormat RichStyleSheet::textFormat(int number) const
{
    if (textStyles.empty())
        return {};
    // The number stored is the one actually used: asking for 9 in a sheet of four gives style 0
    // marked as 0. An empty sheet gives a plain format without a number, which textStyleNumber
    // reports as -1.
    const int n = number >= 0 && number < static_cast<int>(textStyles.size()) ? number : 0;
    QTextCharFormat f = textStyles[n].format;
    f.setProperty(richprop::TextStyle, n);
    return f;
}

QTextBlockFormat RichStyleSheet::paraFormat(int number) const
{
    if (paraStyles.empty())
        return {};
    const int n = number >= 0 && number < static_cast<int>(paraStyles.size()) ? number : 0;
    QTextBlockFormat f = paraStyles[n].format;
    f.setProperty(richprop::ParaStyle, n);
    return f;
}

// Document and style sheet are held by reference, so both have to outlive the appender.
RichAppender::RichAppender(QTextDocument& doc, const RichStyleSheet& styles) : doc_(doc), styles_(styles) {}

QTextCursor RichAppender::endCursor()
{
    QTextCursor c(&doc_);
    c.movePosition(QTextCursor::End);
    return c;
}

namespace {
// The document's one empty first paragraph is used before a new one is added.
// Qt keeps an empty paragraph after every table; it is the next paragraph, not a blank line.
bool afterTable(const QTextCursor& c)
{
    // A block's length counts its separator, so 1 means empty. A picture or link put into the
    // paragraph after the table makes it longer, and it is then no longer taken for the unused
    // one.
    const QTextBlock b = c.block();
    if (b.length() > 1 || !b.previous().isValid())
        return false;
    // The block before lies in a table and this one does not, so the cursor stands just behind the
    // table.
    return QTextCursor(b.previous()).currentTable() != nullptr && c.currentTable() == nullptr;
}

// naTabel: the appender's last addition was a table, so the empty paragraph at the end is the
// one Qt keeps, not an empty line that was written.
void startParagraph(QTextCursor& c, const QTextBlockFormat& bf, const QTextCharFormat& cf, bool naTabel = false)
{
    // An empty document counts one character, its closing separator. The position alone cannot
    // tell Qt's paragraph from a blank line written after a table, since both are empty; the flag
    // makes the difference, and without it the second of two paragraphs after a table would
    // overwrite a blank first one.
    const bool fresh = (c.document()->characterCount() <= 1 && c.block() == c.document()->firstBlock()) ||
                       (naTabel && afterTable(c));
    if (fresh) {
        c.setBlockFormat(bf);
        c.setBlockCharFormat(cf);
    } else {
        c.insertBlock(bf, cf);
    }
    c.setCharFormat(cf);
}
} // namespace

void RichAppender::paragraph(const QString& text, int textStyle, int paraStyle)
{
    QTextCursor c = endCursor();
    const QTextCharFormat cf = styles_.textFormat(textStyle);
    // The exchange hands over the flag and clears it in one step, so just one paragraph can take
    // over the empty block after a table.
    startParagraph(c, styles_.paraFormat(paraStyle), cf, std::exchange(tabelAchteraan_, false));
    c.insertText(text, cf);
}

QTextTable* RichAppender::table(int rows, int cols)
{
    // A null result may be passed on to cellParagraph, which then does nothing.
    if (rows <= 0 || cols <= 0)
        return nullptr;
    QTextCursor c = endCursor();
    QTextTableFormat tf;
    tf.setBorder(0);
    tf.setBorderCollapse(true);
    tf.setCellSpacing(0);
    // 108 twips make 7.2 pixels of padding.
    tf.setCellPadding(108 / twipsPerPixel);
    tabelAchteraan_ = true;
    return c.insertTable(rows, cols, tf);
}

void RichAppender::cellParagraph(QTextTable* table, int row, int col, const QString& text, int textStyle, int paraStyle)
{
    if (!table)
        return;
    // A row or column outside the table gives an invalid cell, and the text is dropped.
    const QTextTableCell cell = table->cellAt(row, col);
    if (!cell.isValid())
        return;
    QTextCursor c = cell.lastCursorPosition();
    const QTextCharFormat cf = styles_.textFormat(textStyle);
    // The char format of a cell's first block is the cell's own format: leave it alone.
    if (cell.firstPosition() == cell.lastPosition()) {
        c.setBlockFormat(styles_.paraFormat(paraStyle));
    } else {
        c.insertBlock(styles_.paraFormat(paraStyle), cf);
    }
    c.insertText(text, cf);
}

namespace {
const QString kImagePrefix = QStringLiteral("pmimage:");
const QString kDataPrefix = QStringLiteral("pmimagedata:");
} // namespace

QString addPictureResource(QTextDocument& doc, const QByteArray& encoded)
{
    QImage image;
    // Decoding comes first, so unreadable bytes leave the document without a half-registered
    // picture.
    try {
        image = decodePicture(encoded);
    } catch (const PictureError&) {
        return {};
    }
    // The name depends on the bytes alone: adding the same picture twice gives the same name and
    // one pair of resources.
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(encoded, QCryptographicHash::Sha1).toHex());
    // The layout shows the decoded picture; the stored form writes back the bytes as they came.
    doc.addResource(QTextDocument::ImageResource, QUrl(kImagePrefix + hash), image);
    doc.addResource(QTextDocument::UserResource, QUrl(kDataPrefix + hash), encoded);
    return kImagePrefix + hash;
}

QByteArray pictureBytes(const QTextDocument& doc, const QString& name)
{
    // The stored bytes are preferred, so a JPEG is not encoded anew. The name's hash part is moved
    // to the other prefix: pmimage:ab is looked up as pmimagedata:ab.
    if (name.startsWith(kImagePrefix)) {
        const QVariant data =
            doc.resource(QTextDocument::UserResource, QUrl(kDataPrefix + name.mid(kImagePrefix.size())));
        if (data.userType() == QMetaType::QByteArray && !data.toByteArray().isEmpty())
            return data.toByteArray();
    }
    // Names from elsewhere, or ones without stored bytes, fall back on the image resource, which
    // may itself hold encoded bytes, as richMimeData leaves them.
    const QVariant v = doc.resource(QTextDocument::ImageResource, QUrl(name));
    if (v.userType() == QMetaType::QByteArray)
        return v.toByteArray();
    if (v.userType() != QMetaType::QImage || v.value<QImage>().isNull())
        return {}; // pixmaps need a GUI thread to convert; callers add QImage or bytes
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    v.value<QImage>().save(&buf, "PNG");
    return out;
}

void RichAppender::pictureBytes(const QByteArray& encoded, const RichProperties& props)
{
    const QString name = addPictureResource(doc_, encoded);
    if (name.isEmpty())
        return;
    // The decoded image gives the size, and its pixels are taken as the format's 96 dpi pixels.
    // The picture is added inline to the last paragraph and starts none of its own.
    const QImage img = doc_.resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
    QTextImageFormat f;
    f.setName(name);
    f.setWidth(img.width());
    f.setHeight(img.height());
    f.setVerticalAlignment(QTextCharFormat::AlignBaseline);
    setNamedProperties(f, props);
    QTextCursor c = endCursor();
    c.insertImage(f);
}

void RichAppender::picture(const QImage& image, const RichProperties& props)
{
    if (image.isNull())
        return;
    // PNG loses nothing, and going through pictureBytes gives the image a hash name and stored
    // bytes like any other picture.
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    image.save(&buf, "PNG");
    pictureBytes(png, props);
}

void RichAppender::control(const RichProperties& props)
{
    QTextCharFormat f;
    // The type has to be set before the properties, as setNamedProperties only adjusts the
    // alignment of formats that are already controls.
    f.setObjectType(controlObjectType);
    setNamedProperties(f, props);
    QTextCursor c = endCursor();
    c.insertText(QString(QChar::ObjectReplacementCharacter), f);
}

void RichAppender::pageBreak()
{
    QTextCursor c = endCursor();
    QTextBlockFormat bf = styles_.paraFormat(0);
    // The break is a property of an empty paragraph in style 0, not a character of its own. A
    // picture, control or link appended next lands in that paragraph.
    bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    startParagraph(c, bf, styles_.textFormat(0), std::exchange(tabelAchteraan_, false));
}

void RichAppender::horizontalLine()
{
    QTextCursor c = endCursor();
    QTextBlockFormat bf = styles_.paraFormat(0);
    // The line is a ruler of full width on an empty paragraph; isHorizontalLine recognises it by
    // this property.
    bf.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
    startParagraph(c, bf, styles_.textFormat(0), std::exchange(tabelAchteraan_, false));
}

void RichAppender::hyperlink(const QString& text, const QString& target, int textStyle)
{
    QTextCursor c = endCursor();
    // The link adds no colour or underline of its own; its look is that of the text style. It
    // continues the last paragraph.
    QTextCharFormat f = styles_.textFormat(textStyle);
    f.setAnchor(true);
    f.setAnchorHref(target);
    c.insertText(text, f);
}

void drawParagraphBorders(QPainter& painter, const QTextDocument& doc, const QRectF& clip)
{
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    // A layout on a printer works in its pixels; format lengths are in 96-dpi pixels.
    const QPaintDevice* device = layout->paintDevice();
    const double scale = device ? device->logicalDpiY() / 96.0 : 1.0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat f = b.blockFormat();
        ParagraphBorder sides[4];
        bool any = false;
        for (int s = 0; s < 4; ++s) {
            sides[s] = paragraphBorder(f, static_cast<Side>(s));
            any = any || sides[s].widthTwips > 0;
        }
        // Most of the work is skipped for a paragraph without borders before the layout is asked
        // for its place.
        if (!any)
            continue;
        const QRectF r = layout->blockBoundingRect(b);
        if (!r.intersects(clip))
            continue;
        // The layout's rectangle is in device pixels and the margins are not, so they are scaled
        // before being taken off; the lines then stand at the text's edge, not the margin's.
        const QRectF box(r.left() + f.leftMargin() * scale, r.top() + f.topMargin() * scale,
                         r.width() - (f.leftMargin() + f.rightMargin()) * scale,
                         r.height() - (f.topMargin() + f.bottomMargin()) * scale);
        // Same order as Side, since the index below picks both the border and its line.
        const QLineF lines[4] = {{box.topLeft(), box.bottomLeft()},
                                 {box.topLeft(), box.topRight()},
                                 {box.topRight(), box.bottomRight()},
                                 {box.bottomLeft(), box.bottomRight()}};
        for (int s = 0; s < 4; ++s) {
            if (sides[s].widthTwips <= 0)
                continue;
            QPen pen(sides[s].color.isValid() ? sides[s].color : QColor(Qt::black));
            // A border of 30 twips is 2 pixels at 96 dpi and 12.5 at 600 dpi; thinner ones are
            // raised to one device pixel. Square caps run past the ends by half the width, which
            // closes the corners where two sides meet. The painter keeps the last pen set here.
            pen.setWidthF(std::max(1.0, sides[s].widthTwips / twipsPerPixel * scale));
            pen.setCapStyle(Qt::SquareCap);
            painter.setPen(pen);
            painter.drawLine(lines[s]);
        }
    }
}

std::unique_ptr<QMimeData> richMimeData(const QTextDocument& source, const QTextDocumentFragment& fragment)
{
    // The fragment only names its pictures, so a scratch document takes the text and the loop
    // below fetches the bytes from the source.
    QTextDocument copy;
    QTextCursor c(&copy);
    c.insertFragment(fragment);
    QString html = fragment.toHtml();
    for (QTextBlock b = copy.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat())
                continue;
            const QString name = f.toImageFormat().name();
            const QByteArray bytes = pictureBytes(source, name);
            if (bytes.isEmpty())
                continue;
            // A picture under a foreign name gets a different, hash-based name here, while the
            // copied text still uses the old one, so the bytes are added under that too.
            if (addPictureResource(copy, bytes) != name)
                copy.addResource(QTextDocument::ImageResource, QUrl(name), bytes);
            // Other programs cannot look up our resource names: the HTML carries the picture.
            const char* type = bytes.startsWith("\xFF\xD8") ? "jpeg"
                               : bytes.startsWith("GIF8")   ? "gif"
                               : bytes.startsWith("BM")     ? "bmp"
                                                            : "png";
            // The replacement covers each place where the name occurs, so a picture met a second
            // time finds nothing left to replace.
            html.replace(QStringLiteral("src=\"") + name + '"', QStringLiteral("src=\"data:image/") +
                                                                    QLatin1String(type) + QStringLiteral(";base64,") +
                                                                    QString::fromLatin1(bytes.toBase64()) + '"');
        }
    }
    auto mime = std::make_unique<QMimeData>();
    mime->setText(fragment.toPlainText());
    mime->setHtml(html);
    // The RTF is made after the loop because the copy holds its pictures only then. Both type
    // names carry the same bytes, as programs differ in which one they ask for.
    const QByteArray rtf = writeRtf(copy);
    mime->setData(QStringLiteral("text/rtf"), rtf);
    mime->setData(QStringLiteral("application/rtf"), rtf);
    return mime;
}

} // namespace pm
