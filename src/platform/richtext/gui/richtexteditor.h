#pragma once
// The rich-text editor: a QTextEdit over the document model with live (display-only) embedded
// controls, clipboard forms that keep our own properties, paragraph borders, optional grid
// lines for tables without borders, and the hooks of table-cell extensions. A link is
// reported on Ctrl+click and never opened here.
#include <QTextEdit>

#include "platform/richtext/gui/richcellhooks.h"
#include "platform/richtext/gui/richcontrols.h"
#include "platform/richtext/gui/richeditordialogs.h"

namespace pm {

// Several changes an owner makes to the document as one undo step, for as long as it lives.
class RichUndoGroup {
public:
    explicit RichUndoGroup(QTextDocument& doc) : cursor_(&doc) { cursor_.beginEditBlock(); }
    ~RichUndoGroup() { cursor_.endEditBlock(); }
    RichUndoGroup(const RichUndoGroup&) = delete;
    RichUndoGroup& operator=(const RichUndoGroup&) = delete;

private:
    QTextCursor cursor_;
};

class RichTextEditor : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextEditor(QWidget* parent = nullptr,
                            RichControlRegistry registry = RichControlRegistry::withStandardClasses());

    // Replaces the document; false (and an empty document) when it is no RTF.
    bool loadRtf(const QByteArray& rtf);
    QByteArray rtf() const;

    RichControlHost& controlHost() { return *controls_; }

    // Pastes the clipboard in the chosen form: our RTF (with its properties), HTML or text.
    void pasteAs(PasteForm form);
    QStringList pasteFormsOffered() const;
    // Inserts a document (its text, tables and pictures) at the caret.
    void insertDocument(const QTextDocument& source);

    bool showGridLines() const { return showGridLines_; }
    void setShowGridLines(bool show);

    // Hooks of a table-cell extension; the editor does not own them. None by default.
    void setCellHooks(RichCellHooks* hooks);
    RichCellHooks* cellHooks() const { return hooks_; }

signals:
    void linkActivated(const QString& target);

protected:
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QVariant loadResource(int type, const QUrl& name) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    RichControlHost* controls_;
    RichCellHooks* hooks_ = nullptr;
    bool showGridLines_ = false;
};

} // namespace pm
