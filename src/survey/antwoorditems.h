#pragma once
// The answer items of a page in the one order that the response data set, the answer transfer
// and the web pages share: document order, a question table before the controls in its cells.
// A table (at any depth) is an item; so is every embedded control.
#include <QTextDocument>
#include <QTextTable>
#include <vector>

#include "platform/richtext/richitems.h"

namespace pm {

struct tantwoorditem {
    QTextTable* tabel = nullptr; // a question table; none for a control
    RichItem control;            // the control when tabel is none
};

std::vector<tantwoorditem> antwoorditems(const QTextDocument& doc);

} // namespace pm
