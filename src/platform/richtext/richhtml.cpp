/*
 * Turns a rich-text document into one HTML page plus a list of picture files, and can write both
 * to disk. HtmlWriter walks the frame tree downwards, from frames to tables and cells, then
 * blocks, then runs of equal formatting, appending to a single string as it goes. The open list is
 * state shared by the whole walk, so it is closed wherever a frame, a table or a cell would cut
 * through it. Hooks supply finished markup for the head, the body, cells and embedded controls.
 * writeRichHtml saves the pictures first and the page last.
 */
#include "platform/richtext/richhtml.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <map>

namespace pm {

namespace {

QString escaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // The result serves both as text and inside double-quoted attributes, hence the quote. Qt's
    // line separator becomes a line break, object characters vanish because runs writes pictures
    // and controls itself, and control characters other than the tab are dropped.
    for (QChar ch : text) {
        switch (ch.unicode()) {
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '&': out += QLatin1String("&amp;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case 0x2028: out += QLatin1String("<br/>"); break;
        case 0x00A0: out += QLatin1String("&#160;"); break;
        case QChar::ObjectReplacementCharacter: break;
        default:
            if (ch.unicode() >= 0x20 || ch == '\t')
                out += ch;
        }
    }
    return out;
}

QString px(qreal v)
{
    // Rounded to whole pixels: a padding of 7.2 gives 7px. Anything under a half gives 0px, so
    // callers with borders raise the width to 1 first.
    return QString::number(v, 'f', 0) + QLatin1String("px");
}

QString cssColor(const QColor& c)
{
    // The alpha part of the colour is not carried over.
    return c.name(QColor::HexRgb);
}

bool safeLink(const QString& href)
{
    const QUrl url(href);
    const QString scheme = url.scheme().toLower();
    // A relative link has no scheme and is accepted. For any scheme not listed the caller writes
    // the text without a link.
    return url.isValid() && (scheme.isEmpty() || scheme == "http" || scheme == "https" || scheme == "mailto");
}

QString extensionFor(const QByteArray& bytes)
{
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    // The format is read from the content, since resource names carry no extension; unrecognised
    // bytes are named png.
    const QByteArray f = QImageReader::imageFormat(&buf);
    if (f == "jpeg")
        return QStringLiteral("jpg");
    return f.isEmpty() ? QStringLiteral("png") : QString::fromLatin1(f);
}

class HtmlWriter {
public:
    // Document and hooks are held by reference and must live until run returns. Output, pictures
    // and file numbers pile up in the members, so one writer serves one export.
    HtmlWriter(const QTextDocument& doc, const QString& prefix, const HtmlExportHooks& hooks)
        : doc_(doc), prefix_(prefix), hooks_(hooks)
    {
    }

    HtmlExport run(const QString& title)
    {
        out_ += "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\"/>\n<title>" + escaped(title) + "</title>\n";
        // An unset hook is passed over. What a hook returns goes into the page as it is, so it has
        // to escape its own text; the title is escaped here.
        if (hooks_.head)
            out_ += hooks_.head() + '\n';
        out_ += "</head>\n<body";
        const QTextFrameFormat root = doc_.rootFrame()->frameFormat();
        if (root.background().style() != Qt::NoBrush)
            out_ += " style=\"background-color:" + cssColor(root.background().color()) + "\"";
        out_ += ">\n";
        if (hooks_.bodyStart)
            out_ += hooks_.bodyStart() + '\n';
        frame(doc_.rootFrame());
        if (hooks_.bodyEnd)
            out_ += hooks_.bodyEnd() + '\n';
        out_ += "</body>\n</html>\n";
        return {out_, pictures_};
    }

private:
    void frame(const QTextFrame* f)
    {
        // The iterator stands either on a child frame or on a block, in document order. Tables are
        // frames too and have to be told apart before the plain recursion.
        for (auto it = f->begin(); !it.atEnd(); ++it) {
            if (const QTextFrame* child = it.currentFrame()) {
                if (const auto* t = qobject_cast<const QTextTable*>(child))
                    table(t);
                else
                    frame(child);
            } else {
                block(it.currentBlock());
            }
        }
        // A list left open by the last block would otherwise swallow what follows the frame.
        closeList();
    }

    void closeList()
    {
        // Does nothing when no list is open, so it can be called at any boundary.
        if (list_) {
            out_ += listOrdered_ ? "</ol>\n" : "</ul>\n";
            list_ = nullptr;
        }
    }

    void block(const QTextBlock& b)
    {
        const QTextBlockFormat bf = b.blockFormat();
        QTextList* l = b.textList();
        // Neighbouring blocks of the same QTextList share one list element. A block of another
        // list, or of none, closes the open one first, so lists follow one another and are not
        // nested.
        if (l != list_) {
            closeList();
            if (l) {
                const auto style = l->format().style();
                listOrdered_ = style != QTextListFormat::ListDisc && style != QTextListFormat::ListCircle &&
                               style != QTextListFormat::ListSquare;
                static const std::map<int, const char*> types = {
                    {QTextListFormat::ListDecimal, "decimal"},        {QTextListFormat::ListLowerAlpha, "lower-alpha"},
                    {QTextListFormat::ListUpperAlpha, "upper-alpha"}, {QTextListFormat::ListLowerRoman, "lower-roman"},
                    {QTextListFormat::ListUpperRoman, "upper-roman"}, {QTextListFormat::ListCircle, "circle"},
                    {QTextListFormat::ListSquare, "square"},          {QTextListFormat::ListDisc, "disc"}};
                const auto t = types.find(style);
                out_ += QString(listOrdered_ ? "<ol" : "<ul") +
                        " style=\"list-style-type:" + (t == types.end() ? "disc" : t->second) + "\">\n";
                list_ = l;
            }
        }
        // The list has been settled above, so the rule is written after a finished list. A ruler
        // block ends here, without a paragraph around it.
        if (bf.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
            out_ += "<hr/>\n";
            return;
        }
        QStringList css;
        const Qt::Alignment a = bf.alignment();
        if (a & Qt::AlignHCenter)
            css << "text-align:center";
        else if (a & Qt::AlignRight)
            css << "text-align:right";
        else if (a & Qt::AlignJustify)
            css << "text-align:justify";
        // A list item gets its indent from the list element, so its own left margin is left out.
        if (bf.leftMargin() > 0 && !l)
            css << "margin-left:" + px(bf.leftMargin());
        if (bf.rightMargin() > 0)
            css << "margin-right:" + px(bf.rightMargin());
        // May be negative, for a hanging first line.
        if (bf.textIndent() != 0)
            css << "text-indent:" + px(bf.textIndent());
        // Written even when 0, because browsers give paragraphs margins of their own.
        css << "margin-top:" + px(bf.topMargin()) << "margin-bottom:" + px(bf.bottomMargin());
        // The format holds a percentage: 150 becomes a line height of 1.5.
        if (bf.lineHeightType() == QTextBlockFormat::ProportionalHeight && bf.lineHeight() != 100)
            css << "line-height:" + QString::number(bf.lineHeight() / 100.0);
        if (bf.background().style() != Qt::NoBrush)
            css << "background-color:" + cssColor(bf.background().color());
        if (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            css << "page-break-before:always";
        // In the order of Side, as the index is cast to it below.
        const char* sides[] = {"left", "top", "right", "bottom"};
        for (int s = 0; s < 4; ++s) {
            const ParagraphBorder border = paragraphBorder(bf, Side(s));
            // 30 twips give 2px. 5 twips would round to 0px and vanish, so the width is at least
            // 1.
            if (border.widthTwips > 0)
                css << QString("border-%1:%2 solid %3")
                           .arg(sides[s], px(std::max(1.0, border.widthTwips / twipsPerPixel)),
                                cssColor(border.color.isValid() ? border.color : QColor(Qt::black)));
        }
        const QString tag = l ? QStringLiteral("li") : QStringLiteral("p");
        out_ += '<' + tag + " style=\"" + css.join(';') + "\">";
        // Comparing lengths shows whether runs wrote anything. This also catches a paragraph
        // holding just a control or picture for which no markup came out.
        const int before = int(out_.size());
        runs(b);
        if (int(out_.size()) == before)
            out_ += "&#160;"; // an empty paragraph keeps its height
        out_ += "</" + tag + ">\n";
    }

    void runs(const QTextBlock& b)
    {
        QString openHref;
        bool inLink = false;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QTextCharFormat f = frag.charFormat();
            const QString href = f.isAnchor() ? f.anchorHref() : QString();
            // The link stays open across fragments with the same target, so a link with one bold
            // word remains a single anchor.
            if (inLink && href != openHref) {
                out_ += "</a>";
                inLink = false;
            }
            // A target that is refused leaves inLink false, and the text is then written like any
            // other.
            if (!inLink && !href.isEmpty() && safeLink(href)) {
                out_ += "<a href=\"" + escaped(href) + "\">";
                inLink = true;
                openHref = href;
            }
            if (f.isImageFormat()) {
                // Equal neighbours share one fragment, with one object character each, so three
                // copies of a picture in a row come as length 3.
                for (int i = 0; i < frag.length(); ++i)
                    image(f.toImageFormat());
                continue;
            }
            if (f.objectType() == controlObjectType) {
                // The position has to advance too, as the control is identified by its place in
                // the document.
                for (int i = 0; i < frag.length(); ++i)
                    control(frag.position() + i, f);
                continue;
            }
            out_ += "<span style=\"" + charCss(f) + "\">" + escaped(frag.text()) + "</span>";
        }
        if (inLink)
            out_ += "</a>";
    }

    static QString charCss(const QTextCharFormat& f)
    {
        QStringList css;
        const QStringList families = f.fontFamilies().toStringList();
        // Only the first family is named. Quotes are removed because the name stands in single
        // quotes inside a double-quoted attribute and would end either one early.
        if (!families.isEmpty())
            css << "font-family:'" + QString(families.first()).remove('\'').remove('"') + "'";
        if (f.fontPointSize() > 0)
            css << "font-size:" + QString::number(f.fontPointSize()) + "pt";
        // Weights below bold, including demi-bold, are written as normal text.
        if (f.fontWeight() >= QFont::Bold)
            css << "font-weight:bold";
        if (f.fontItalic())
            css << "font-style:italic";
        // Gathered into one declaration, since a second text-decoration would replace the first
        // instead of adding to it.
        QStringList deco;
        if (f.fontUnderline())
            deco << "underline";
        if (f.fontStrikeOut())
            deco << "line-through";
        if (f.fontOverline())
            deco << "overline";
        if (!deco.isEmpty())
            css << "text-decoration:" + deco.join(' ');
        if (f.fontCapitalization() == QFont::AllUppercase)
            css << "text-transform:uppercase";
        if (f.foreground().style() != Qt::NoBrush)
            css << "color:" + cssColor(f.foreground().color());
        if (f.background().style() != Qt::NoBrush)
            css << "background-color:" + cssColor(f.background().color());
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            css << "vertical-align:super";
        else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
            css << "vertical-align:sub";
        return css.join(';');
    }

    void image(const QTextImageFormat& f)
    {
        const QByteArray bytes = pictureBytes(doc_, f.name());
        // A picture whose bytes cannot be found leaves no trace in the page.
        if (bytes.isEmpty())
            return;
        // A picture used several times is stored once, and later uses refer to the same file. With
        // the prefix pic the first two files may be pic1.png and pic2.jpg; the number comes from
        // the pictures collected so far.
        auto known = files_.find(f.name());
        if (known == files_.end()) {
            const QString file = prefix_ + QString::number(pictures_.size() + 1) + '.' + extensionFor(bytes);
            pictures_.push_back({file, bytes});
            known = files_.emplace(f.name(), file).first;
        }
        out_ += "<img src=\"" + escaped(known->second) + "\"";
        // Without a set size the attribute is left out and the browser uses the picture's own.
        if (f.width() > 0)
            out_ += " width=\"" + QString::number(f.width(), 'f', 0) + "\"";
        if (f.height() > 0)
            out_ += " height=\"" + QString::number(f.height(), 'f', 0) + "\"";
        out_ += " alt=\"\"/>";
    }

    void control(int position, const QTextCharFormat& f)
    {
        // Without the hook, controls are left out of the page.
        if (!hooks_.control)
            return;
        RichItem item;
        item.kind = RichItemKind::Control;
        item.position = position;
        item.properties = namedProperties(f);
        QTextFrame* fr = doc_.frameAt(position);
        // The control may stand in a plain frame inside a cell, so the search climbs until it
        // meets the innermost table. Outside tables it ends at null, and the item's table, row and
        // column stay at their defaults.
        while (fr && !qobject_cast<QTextTable*>(fr))
            fr = fr->parentFrame();
        if (auto* t = qobject_cast<QTextTable*>(fr)) {
            const QTextTableCell cell = t->cellAt(position);
            item.table = t;
            item.row = cell.row();
            item.column = cell.column();
        }
        // The hook may return nothing, and the control is then skipped.
        if (const auto markup = hooks_.control(item))
            out_ += *markup;
    }

    void table(const QTextTable* t)
    {
        // A table is not written inside a list element. If the same list goes on after the table,
        // block opens a new element for it, as list_ is null by then.
        closeList();
        const QTextTableFormat tf = t->format();
        QStringList css{"border-collapse:collapse"};
        // Only a percentage width is passed on; with any other kind the browser sizes the table
        // from its cells.
        if (tf.width().type() == QTextLength::PercentageLength)
            css << "width:" + QString::number(tf.width().rawValue()) + "%";
        if (tf.alignment() & Qt::AlignHCenter)
            css << "margin-left:auto;margin-right:auto";
        out_ += "<table style=\"" + css.join(';') + "\">\n";
        // Hidden grid lines switch off the table's border for its cells, but not the borders a
        // cell has of its own.
        const bool tableBorder = tf.border() > 0 && !tf.boolProperty(richprop::GridHidden);
        for (int r = 0; r < t->rows(); ++r) {
            out_ += "<tr>\n";
            for (int c = 0; c < t->columns(); ++c) {
                const QTextTableCell cell = t->cellAt(r, c);
                // cellAt returns a merged cell for each grid place it covers. A cell at column 0
                // spanning two columns comes again at column 1, still reporting column 0, and is
                // skipped there, because its span already fills the place.
                if (cell.row() != r || cell.column() != c)
                    continue;
                cellHtml(t, cell, tableBorder, tf);
            }
            out_ += "</tr>\n";
        }
        out_ += "</table>\n";
    }

    void cellHtml(const QTextTable* t, const QTextTableCell& cell, bool tableBorder, const QTextTableFormat& tf)
    {
        const QTextTableCellFormat cf = cell.format().toTableCellFormat();
        QStringList css;
        css << "padding:" + px(tf.cellPadding());
        if (cf.background().style() != Qt::NoBrush)
            css << "background-color:" + cssColor(cf.background().color());
        switch (cf.verticalAlignment()) {
        case QTextCharFormat::AlignMiddle: css << "vertical-align:middle"; break;
        case QTextCharFormat::AlignBottom: css << "vertical-align:bottom"; break;
        default: css << "vertical-align:top"; break;
        }
        // The sign tells the unit: 1500 twips give 100px, while -2500 gives 50%. 0 means no
        // preference and writes nothing.
        const int width = cf.intProperty(richprop::CellPreferredWidth);
        if (width > 0)
            css << "width:" + px(width / twipsPerPixel);
        else if (width < 0)
            css << "width:" + QString::number(-width / 50.0) + "%";
        // The three arrays share one order, since a single index runs through names, widths and
        // brushes.
        const char* sides[] = {"left", "top", "right", "bottom"};
        const qreal widths[] = {cf.leftBorder(), cf.topBorder(), cf.rightBorder(), cf.bottomBorder()};
        const QBrush brushes[] = {cf.leftBorderBrush(), cf.topBorderBrush(), cf.rightBorderBrush(),
                                  cf.bottomBorderBrush()};
        for (int s = 0; s < 4; ++s) {
            const bool own = widths[s] > 0;
            if (own || tableBorder) {
                // A cell's own brush counts only together with its own width. Failing that the
                // table's brush is used, and black when that has none either.
                const QColor color = own && brushes[s].style() != Qt::NoBrush  ? brushes[s].color()
                                     : tf.borderBrush().style() != Qt::NoBrush ? tf.borderBrush().color()
                                                                               : QColor(Qt::black);
                css << QString("border-%1:%2 solid %3")
                           .arg(sides[s], px(std::max<qreal>(1, own ? widths[s] : tf.border())), cssColor(color));
            }
        }
        out_ += "<td";
        if (cell.rowSpan() > 1)
            out_ += " rowspan=\"" + QString::number(cell.rowSpan()) + "\"";
        if (cell.columnSpan() > 1)
            out_ += " colspan=\"" + QString::number(cell.columnSpan()) + "\"";
        out_ += " style=\"" + css.join(';') + "\">";
        // The hook's markup comes right after the opening tag, ahead of the cell's text, and
        // receives the cell's named properties.
        if (hooks_.cellStart)
            out_ += hooks_.cellStart(HtmlCell{t, cell.row(), cell.column(), namedProperties(cf)});
        out_ += '\n';
        // A cell is no frame of its own, so the walk from frame is repeated here over the cell's
        // content.
        for (auto it = cell.begin(); !it.atEnd(); ++it) {
            if (const QTextFrame* child = it.currentFrame()) {
                if (const auto* inner = qobject_cast<const QTextTable*>(child))
                    table(inner);
                else
                    frame(child);
            } else {
                block(it.currentBlock());
            }
        }
        // Closes a list before the cell ends, so the list element does not run over into the next
        // cell.
        closeList();
        out_ += "</td>\n";
    }

    const QTextDocument& doc_;
    const QString prefix_;
    const HtmlExportHooks& hooks_;
    QString out_;
    std::vector<HtmlPicture> pictures_;
    std::map<QString, QString> files_; // resource name -> file name
    // Null while no list element is open; listOrdered_ has a meaning only while this is set, and
    // picks the matching closing tag.
    QTextList* list_ = nullptr;
    bool listOrdered_ = false;
};

bool writeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure at any of
    // the three steps leaves an existing file untouched.
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit())
        return true;
    // The caller may pass null when it does not want the message.
    if (error)
        *error = QStringLiteral("Cannot write %1: %2").arg(path, f.errorString());
    return false;
}

} // namespace

HtmlExport richHtml(const QTextDocument& doc, const QString& title, const QString& picturePrefix,
                    const HtmlExportHooks& hooks)
{
    return HtmlWriter(doc, picturePrefix, hooks).run(title);
}

bool writeRichHtml(const QTextDocument& doc, const QString& path, const QString& title, const QString& picturePrefix,
                   const HtmlExportHooks& hooks, QString* error)
{
    // The prefix names files beside the page, never elsewhere.
    if (picturePrefix.contains('/') || picturePrefix.contains('\\') || picturePrefix.contains(QLatin1String(".."))) {
        if (error)
            *error = QStringLiteral("Unusable picture prefix %1").arg(picturePrefix);
        return false;
    }
    const HtmlExport out = richHtml(doc, title, picturePrefix, hooks);
    // Pictures go into the page's own folder, because the page refers to them by bare file name.
    // The folder has to exist; it is not created here.
    const QDir folder = QFileInfo(path).absoluteDir();
    // The page is written last, so a new page never appears without its pictures. When one fails
    // the export stops, and pictures already written stay on disk.
    for (const HtmlPicture& p : out.pictures)
        if (!writeFile(folder.filePath(p.fileName), p.bytes, error))
            return false;
    return writeFile(path, out.html.toUtf8(), error);
}

} // namespace pm
