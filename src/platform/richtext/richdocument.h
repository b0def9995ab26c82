#pragma once
// The rich-text document model: a QTextDocument plus the few things it has no place for.
//
// - Text and paragraph styles are numbered, as the windows' style sheets number them. A run or
//   paragraph made from a style keeps the style's number (textStyleNumber / paraStyleNumber)
//   beside the formatting copied from it, so the number survives storing and reading.
// - Named properties (texts) sit on table cells, on tables and on inline items (pictures and
//   embedded controls). Later layers keep in them what the windows attach to a cell or an item:
//   answer-cell options, item names and tags.
// - Paragraph borders, preferred cell widths and a table's hidden grid lines are kept as format
//   properties of our own; horizontal lines use Qt's trailing ruler.
// - A picture is a document resource "pmimage:<hash>" holding the decoded image, beside a
//   resource "pmimagedata:<hash>" with the bytes it came in (PNG, JPEG, BMP or GIF), so a stored
//   picture is written back as it was read. Use addPictureResource and pictureBytes.
// - An embedded control is an object character of type controlObjectType; all it holds are its
//   named properties (its class and its settings). A later layer shows it as a live widget.
//
// Lengths in formats are pixels at 96 dpi; the stored form counts twips (15 to a pixel).
#include <QColor>
#include <QImage>
#include <QMap>
#include <QMimeData>
#include <QPainter>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <memory>
#include <vector>

namespace pm {

using RichProperties = QMap<QString, QString>;

namespace richprop {
enum : int {
    TextStyle = QTextFormat::UserProperty + 1, // int, on char formats
    ParaStyle,                                 // int, on block formats
    Named,                                     // QVariantMap of texts, on cell, table, image and control formats
    GridHidden,                                // bool, on table formats
    CellPreferredWidth,                        // int twips (> 0) or -percent*50 (< 0), on cell formats
    BorderLeftWidth,                           // paragraph borders: twips, on block formats
    BorderTopWidth,
    BorderRightWidth,
    BorderBottomWidth,
    BorderLeftColor, // QColor
    BorderTopColor,
    BorderRightColor,
    BorderBottomColor,
};
}

constexpr int controlObjectType = QTextFormat::UserObject + 1;
constexpr double twipsPerPixel = 15.0;

enum class Side { Left = 0, Top, Right, Bottom };

struct ParagraphBorder {
    int widthTwips = 0; // 0: no border on that side
    QColor color;
};
ParagraphBorder paragraphBorder(const QTextBlockFormat& f, Side side);
void setParagraphBorder(QTextBlockFormat& f, Side side, const ParagraphBorder& border);

RichProperties namedProperties(const QTextFormat& f);
void setNamedProperties(QTextFormat& f, const RichProperties& props);
void setNamedProperty(QTextFormat& f, const QString& name, const QString& value);

int textStyleNumber(const QTextCharFormat& f);  // -1 when not made from a style
int paraStyleNumber(const QTextBlockFormat& f); // -1 likewise

bool isHorizontalLine(const QTextBlockFormat& f);

// Where an embedded control stands on its line, from its named properties "valign" (0 bottom to
// the base line, 1 middle to the base line), "vshift" (a positive shift raises it) and
// "vshiftunit" (0 percent of the control's height, 1 pixels). A control that reaches below the
// base line takes its object character's middle alignment, so that the line gives it room
// there; setNamedProperties keeps that alignment in step.
qreal controlBottomBelowBaseline(const RichProperties& props, qreal height, qreal scale = 1);
struct ControlBox {
    qreal height = 0; // of the object on its line
    qreal top = 0;    // of the control within it
};
// halfXHeight is what the layout puts the middle of a middle-aligned object above the base line.
ControlBox controlBox(const RichProperties& props, qreal height, bool middleAligned, qreal halfXHeight,
                      qreal scale = 1);
// The half x-height the text layout uses for a middle-aligned object of this format.
qreal layoutHalfXHeight(const QTextFormat& f);

struct RichTextStyle {
    QString name;
    QTextCharFormat format;
};
struct RichParaStyle {
    QString name;
    QTextBlockFormat format;
};

// The numbered styles of one window. Asking for a number the sheet lacks gives style 0.
class RichStyleSheet {
public:
    std::vector<RichTextStyle> textStyles;
    std::vector<RichParaStyle> paraStyles;

    // Normal Arial, Arial fuchsia, Arial blue, bold Arial; paragraphs Left, Center, Right.
    static RichStyleSheet outputWindow();
    // Normal Arial 12; paragraphs Left, center, right and tabel100 (left indent 200).
    static RichStyleSheet surveyDesigner();

    QTextCharFormat textFormat(int number) const;
    QTextBlockFormat paraFormat(int number) const;
};

// Appending as the output routines do: each call adds at the end of the document.
class RichAppender {
public:
    RichAppender(QTextDocument& doc, const RichStyleSheet& styles);

    void paragraph(const QString& text, int textStyle = 0, int paraStyle = 0);
    // Adds `rows` x `cols` empty cells after the last paragraph; the caller fills them with
    // cellParagraph. The table has collapsed borders, no spacing and no borders of its own.
    QTextTable* table(int rows, int cols);
    void cellParagraph(QTextTable* table, int row, int col, const QString& text, int textStyle, int paraStyle);
    void picture(const QImage& image, const RichProperties& props = {});
    void pictureBytes(const QByteArray& encoded, const RichProperties& props = {});
    void control(const RichProperties& props);
    void pageBreak();
    void horizontalLine();
    void hyperlink(const QString& text, const QString& target, int textStyle = 0);

private:
    QTextCursor endCursor();
    QTextDocument& doc_;
    const RichStyleSheet& styles_;
    // The last addition was a table: Qt's empty paragraph after it takes the next paragraph.
    bool tabelAchteraan_ = false;
};

// Registers the encoded picture with the document and returns its resource name; an empty name
// when the bytes are no picture Qt can read.
QString addPictureResource(QTextDocument& doc, const QByteArray& encoded);
// The encoded bytes of a picture resource (a QImage resource is encoded as PNG); empty when
// the document has no such picture.
QByteArray pictureBytes(const QTextDocument& doc, const QString& name);

// Qt lays out no paragraph borders: screen and printer draw them over the text with this, in
// document coordinates, for the blocks that meet `clip`.
void drawParagraphBorders(QPainter& painter, const QTextDocument& doc, const QRectF& clip);

// Clipboard forms of a selection of `source` (or all of it): plain text, RTF and HTML.
std::unique_ptr<QMimeData> richMimeData(const QTextDocument& source, const QTextDocumentFragment& fragment);

} // namespace pm
