/*
 * Walks the document block by block and merges two sources, the tables around each block and the
 * list from richControls, into one list.
 */
#include "survey/antwoorditems.h"

#include <QTextBlock>
#include <QTextFrame>
#include <set>

namespace pm {

std::vector<tantwoorditem> antwoorditems(const QTextDocument& doc)
{
    std::vector<RichItem> controls = richControls(doc);
    std::vector<tantwoorditem> out;
    std::set<const QTextTable*> gezien;
    size_t volgende = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // The tables around this block, outermost first, each the first time it is met.
        std::vector<QTextTable*> keten;
        for (QTextFrame* f = doc.frameAt(b.position()); f; f = f->parentFrame())
            if (auto* t = qobject_cast<QTextTable*>(f))
                keten.push_back(t);
        // keten runs from the inside out, so it is read backwards; gezien stops later cells from
        // adding their table again.
        for (auto it = keten.rbegin(); it != keten.rend(); ++it)
            if (gezien.insert(*it).second)
                out.push_back({*it, {}});
        // The end is exclusive: a block at 10 with length 5 takes controls at 10 to 14. volgende
        // only moves forward, which relies on ascending positions.
        const int einde = b.position() + b.length();
        while (volgende < controls.size() && controls[volgende].position < einde) {
            tantwoorditem item;
            item.control = controls[volgende++];
            out.push_back(std::move(item));
        }
    }
    return out;
}

} // namespace pm
