#pragma once
// The editor's action set: the menus of the rich-text windows with their captions, each action
// one undo step, enabled as the caret and the selection allow. Questions go through the
// RichEditorDialogs seam. Actions are found by their caption ("Bold", "Insert Table..."); the
// entries of the Font menu's Size submenu by "Size 12" and the like.
#include <QObject>
#include <QString>
#include <map>

#include "platform/richtext/gui/richeditordialogs.h"
#include "platform/richtext/richhtml.h"

class QAction;
class QComboBox;
class QFontComboBox;
class QMenuBar;
class QTextCursor;
class QToolBar;

namespace pm {

class RichTextEditor;

class RichEditorActions : public QObject {
    Q_OBJECT
public:
    // Neither the editor nor the dialogs are owned; both must outlive the actions.
    RichEditorActions(RichTextEditor* editor, RichEditorDialogs* dialogs, QObject* parent = nullptr);

    QAction* action(const QString& caption) const;
    // The menus in their order, each with its captions ("" for a separator).
    static const std::vector<std::pair<QString, QStringList>>& menus();
    void fillMenuBar(QMenuBar* bar) const;

    // The font and size boxes of a tool bar; they follow the caret.
    void addFontBoxes(QToolBar* bar);
    QFontComboBox* fontBox() const { return fontBox_; }
    QComboBox* sizeBox() const { return sizeBox_; }

    // The file the document was last opened from or saved to.
    QString fileName() const { return fileName_; }
    void setFileName(const QString& name) { fileName_ = name; }

    // The owner's additions to what "Export..." writes.
    void setHtmlHooks(HtmlExportHooks hooks) { htmlHooks_ = std::move(hooks); }

    // Writes the document as RTF through a temporary file renamed over `path`.
    bool saveTo(const QString& path);

    // What "Font and Effects..." does with the dialog's answer: the set fields go onto the
    // selection (or the word at the caret), each run keeping the rest of its format.
    void applyFont(const FontChange& change);

signals:
    void exitRequested();
    void fileNameChanged(const QString& name);
    // Around the colour dialog of "Text Color...", "Text Background Color...", "Paragraph
    // Background Color..." and "Background Color...", with the action that asked.
    void colorPickerShown(QAction* action);
    void colorPickerHidden(QAction* action);

private:
    enum class When { Always, Selection, InTable, CellRange, OnItem };
    void add(const QString& caption, std::function<void()> run, When when = When::Always,
             const QKeySequence& keys = {});
    void updateEnabled();
    void followCaret();
    // Runs `change` as one undo step on the editor's cursor.
    void edit(const std::function<void(QTextCursor&)>& change);
    void mergeChar(const QTextCharFormat& f);
    std::optional<QColor> pickColor(const QString& caption, const QColor& current, const QString& title);
    void mergeEachFragment(const std::function<void(QTextCharFormat&)>& change);
    void mergeBlock(const std::function<void(QTextBlockFormat&)>& change);
    void forSelectedCells(const std::function<void(QTextTableCell&, QTextTableCellFormat&)>& change);
    void insertTable();
    void selectCells(int firstRow, int firstColumn, int lastRow, int lastColumn);
    void toggleList(QTextListFormat::Style style);
    void findNext();
    void replace();
    void changeCase();
    void objectProperties();
    void insertPicture();
    void insertFile();
    void open();
    void exportHtml();

    RichTextEditor* editor_;
    RichEditorDialogs* dialogs_;
    std::map<QString, QAction*> actions_;
    std::map<QString, When> when_;
    QFontComboBox* fontBox_ = nullptr;
    QComboBox* sizeBox_ = nullptr;
    bool following_ = false;
    FindRequest lastFind_;
    ReplaceRequest lastReplace_;
    QString fileName_;
    HtmlExportHooks htmlHooks_;
};

} // namespace pm
