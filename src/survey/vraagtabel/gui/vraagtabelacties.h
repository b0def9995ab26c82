#pragma once
// The question-table actions a survey editor offers beside the editor's own: the cell kinds of
// the selected cells and the table's name text.
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QAction;

namespace pm {

class RichTextEditor;
class tvraagtabelhooks;

class tvraagtabelacties : public QObject {
    Q_OBJECT
public:
    // Neither the editor nor the hooks are owned; both must outlive the actions.
    tvraagtabelacties(RichTextEditor* editor, tvraagtabelhooks* hooks, QObject* parent = nullptr);

    // "Cell properties", "Checkboxes", "Normal cell", "Ranked choices", "Name in Quorvel".
    QAction* action(const QString& caption) const;
    const std::vector<QAction*>& acties() const { return acties_; }
    void updateEnabled();

private:
    QAction* voegtoe(const QString& caption, std::function<void()> run);
    void zetsoort(int soort);
    void naamitem();

    RichTextEditor* editor_;
    tvraagtabelhooks* hooks_;
    std::vector<QAction*> acties_;
};

} // namespace pm
