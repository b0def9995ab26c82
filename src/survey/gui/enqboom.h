#pragma once
// The page tree of a survey in a tree view and back. Each item holds a copy of its node without
// the node's children; the view's tree is the order and nesting.
#include <QTreeWidgetItem>
#include <memory>

#include "survey/enqvars.h"

class QTreeWidget;

namespace pm {

class tquestionitem : public QTreeWidgetItem {
public:
    explicit tquestionitem(std::unique_ptr<tquestion> vraag) : vraag_(std::move(vraag)) {}
    tquestion& vraag() { return *vraag_; }
    const tquestion& vraag() const { return *vraag_; }

private:
    std::unique_ptr<tquestion> vraag_;
};

// Clears the view and adds an item per node under the root, each copy with paginavlag1,
// paginavlag3 and paginavlag5 set and paginavlag4 cleared.
void vulboom(const tenquete& enquete, QTreeWidget& boom);
// Rebuilds the survey's tree from the view: every item's node takes the item's text as caption.
void leesboom(tenquete& enquete, const QTreeWidget& boom);

} // namespace pm
