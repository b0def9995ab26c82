#pragma once
// The inline items of a document (pictures and embedded controls) in document order, table
// cells included. An item is addressed by the position of its object character; the position
// stays valid until the document is edited.
#include <QString>
#include <QTextDocument>
#include <QTextTable>
#include <vector>

#include "platform/richtext/richdocument.h"

namespace pm {

enum class RichItemKind { Picture, Control };

struct RichItem {
    RichItemKind kind = RichItemKind::Picture;
    int position = 0;
    QTextTable* table = nullptr; // the innermost table holding the item, or none
    int row = -1, column = -1;   // its cell in that table
    RichProperties properties;

    QString controlClass() const { return properties.value(QStringLiteral("class")); }
    QString name() const { return properties.value(QStringLiteral("name")); }
    QString tag() const { return properties.value(QStringLiteral("tag")); }
};

std::vector<RichItem> richItems(const QTextDocument& doc);
std::vector<RichItem> richControls(const QTextDocument& doc);

// Replaces the named properties of the item at `position`, as one undo step; false when no
// item stands there.
bool setItemProperties(QTextDocument& doc, int position, const RichProperties& props);

} // namespace pm
