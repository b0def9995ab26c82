/*
 * Walks a document's text fragments and lists the pictures and controls in them with their
 * positions, properties and innermost table cell. richItems does the walk and richControls filters
 * its result. setItemProperties takes such a position and changes the format of that one character
 * only, so the other positions in a list still hold afterwards.
 */
#include "platform/richtext/richitems.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>

namespace pm {

namespace {

bool isItem(const QTextCharFormat& f)
{
    return f.isImageFormat() || f.objectType() == controlObjectType;
}

} // namespace

std::vector<RichItem> richItems(const QTextDocument& doc)
{
    std::vector<RichItem> items;
    // Blocks come in document order, the blocks of table cells row by row among them.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QTextCharFormat f = frag.charFormat();
            if (!isItem(f))
                continue;
            // Neighbouring characters with equal formats share one fragment, so two identical
            // pictures side by side can arrive as a fragment of length 2 and must give two items.
            for (int i = 0; i < frag.length(); ++i) {
                RichItem item;
                item.kind = f.isImageFormat() ? RichItemKind::Picture : RichItemKind::Control;
                item.position = frag.position() + i;
                item.properties = namedProperties(f);
                // No cursor here: a cursor asks for the layout, and the layout may be asking us.
                QTextFrame* frame = doc.frameAt(item.position);
                while (frame && !qobject_cast<QTextTable*>(frame))
                    frame = frame->parentFrame();
                if (auto* t = qobject_cast<QTextTable*>(frame)) {
                    const QTextTableCell cell = t->cellAt(item.position);
                    item.table = t;
                    item.row = cell.row();
                    item.column = cell.column();
                }
                items.push_back(std::move(item));
            }
        }
    }
    return items;
}

std::vector<RichItem> richControls(const QTextDocument& doc)
{
    std::vector<RichItem> all = richItems(doc);
    std::erase_if(all, [](const RichItem& i) { return i.kind != RichItemKind::Control; });
    return all;
}

bool setItemProperties(QTextDocument& doc, int position, const RichProperties& props)
{
    // The last character is the closing paragraph separator: with characterCount() 5 the highest
    // position accepted is 3.
    if (position < 0 || position + 1 >= doc.characterCount())
        return false;
    QTextCursor c(&doc);
    c.setPosition(position);
    c.setPosition(position + 1, QTextCursor::KeepAnchor);
    // charFormat() reads the character before the cursor, here the selected one. setCharFormat()
    // replaces the whole format, so the change is made on a copy of the present one.
    QTextCharFormat f = c.charFormat();
    if (!isItem(f))
        return false;
    setNamedProperties(f, props);
    c.setCharFormat(f);
    return true;
}

} // namespace pm
