/*
 * Builds the named actions of a rich text editor and carries them out on the editor's document.
 * The constructor registers each command with add, which wraps it in a check of its enabled state
 * and of the editor's read-only mode; menus and tool bars then fetch the finished actions by
 * caption. A command that needs input asks the dialogs object first and gives up when that returns
 * nothing. Changes to the document mostly go through edit, which makes one undo step and hands the
 * cursor back to the editor. Cursor signals lead back into updateEnabled and followCaret, so that
 * the actions and font boxes match the caret.
 */
#include "platform/richtext/gui/richeditoractions.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>
#include <QToolBar>

#include "platform/richtext/gui/richprint.h"
#include "platform/richtext/gui/richtexteditor.h"
#include "platform/richtext/richhtml.h"
#include "platform/richtext/richitems.h"
#include "platform/richtext/rtfreader.h"

namespace pm {

namespace {

// Must stay in ascending order, because grownSize takes the first entry beyond the current size
// from either end. The same list makes the "Size N" actions, the Size menu and the entries of the
// size box.
const int kFontSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
const QString kRtfFilter = QStringLiteral("Rich text (*.rtf)");
constexpr qreal kIndentStep = 24;

// A format without a point size of its own reports 0, which counts here as 10, so that size steps
// have a number to start from and the size box has one to show.
qreal pointSize(const QTextCharFormat& f)
{
    const qreal s = f.fontPointSize();
    return s > 0 ? s : 10;
}

qreal grownSize(qreal size, int direction)
{
    if (direction > 0) {
        for (int s : kFontSizes)
            if (s > size)
                return s;
        return size;
    }
    for (int i = int(std::size(kFontSizes)) - 1; i >= 0; --i)
        if (kFontSizes[i] < size)
            return kFontSizes[i];
    return size;
}

// Lowers the whole text first, then raises each letter that follows something other than a letter
// or digit. "hELLO 2ND" becomes "Hello 2nd": the N stays small because the digit before it clears
// start. QChar's toUpper gives one character for one, so the raising step does not change the
// length.
QString titleCase(const QString& s)
{
    QString out = s.toLower();
    bool start = true;
    for (QChar& ch : out) {
        if (start && ch.isLetter())
            ch = ch.toUpper();
        start = !ch.isLetterOrNumber();
    }
    return out;
}

// What may run on a read-only document: it reads, selects, shows or writes elsewhere.
bool readsOnly(const QString& caption)
{
    // Matched against the caption under which the action was added, not the text it shows. A
    // renamed command has to be renamed here too, or it stops working on read-only documents.
    static const QStringList safe = {"Copy",        "Select All",      "Find...",   "Find Next",    "Print Preview",
                                     "Print...",    "Page Setup...",   "Save",      "Save As...",   "Export...",
                                     "Exit",        "Show Grid Lines", "Word Wrap", "Select Table", "Select Columns",
                                     "Select Rows", "Select Cell"};
    return safe.contains(caption);
}

} // namespace

// Each entry is a menu title with its captions in order, and an empty caption stands for a
// separator. The captions are the keys of the action map, so they must match the strings given to
// add exactly; fillMenuBar leaves out a caption that has no action. "Style" and "Size" are not
// actions but mark the places of submenus.
const std::vector<std::pair<QString, QStringList>>& RichEditorActions::menus()
{
    static const std::vector<std::pair<QString, QStringList>> m = {
        {"File",
         {"New", "Open...", "Save", "Save As...", "Export...", "", "Print Preview", "Print...", "Page Setup...", "",
          "Exit"}},
        {"Edit",
         {"Undo", "Redo", "", "Cut", "Copy", "Paste", "Paste Special...", "", "Select All", "", "Find...", "Find Next",
          "Replace...", "", "Character Case", "", "Object Properties..."}},
        {"Font",
         {"Font...",
          "Font and Effects...",
          "",
          "Bold",
          "Italic",
          "Underline",
          "Strike Out",
          "Overline",
          "All Capitals",
          "",
          "Style",
          "Size",
          "",
          "Shrink Font",
          "Grow Font",
          "Shrink Font by One Point",
          "Grow Font by One Point",
          "",
          "Text Color...",
          "Text Background Color..."}},
        {"Paragraph",
         {"Paragraph...",
          "",
          "Align Left",
          "Align Center",
          "Align Right",
          "Justify",
          "",
          "Decrease Indent",
          "Increase Indent",
          "",
          "Single Line Spacing",
          "1.5 Line Spacing",
          "Double Line Spacing",
          "",
          "Word Wrap",
          "",
          "Bullets",
          "Numbering",
          "Bullets and Numbering...",
          "",
          "Paragraph Background Color...",
          "Paragraph Borders and Background..."}},
        {"Format", {"Background...", "Background Color...", "", "Insert Page Break", "Remove Page Break"}},
        {"Insert", {"File...", "Picture...", "Symbol...", "Horizontal Line", "Hypertext Link..."}},
        {"Table",
         {"Insert Table...",
          "",
          "Insert Row Above",
          "Insert Row Below",
          "Insert Column Left",
          "Insert Column Right",
          "",
          "Delete Rows",
          "Delete Columns",
          "Delete Table",
          "",
          "Merge Cells",
          "Split Cells...",
          "",
          "Select Table",
          "Select Columns",
          "Select Rows",
          "Select Cell",
          "",
          "Align Cell to the Top",
          "Align Cell to the Middle",
          "Align Cell to the Bottom",
          "Default Cell Vertical Alignment",
          "",
          "Left Border",
          "Top Border",
          "Right Border",
          "Bottom Border",
          "All Borders",
          "No Borders",
          "",
          "Fill Color...",
          "Table Properties...",
          "Show Grid Lines"}},
    };
    return m;
}

// Registers every command first, then connects the signals, and sets the enabled states last. The
// local helper lambdas are copied into the stored callbacks, because these run long after the
// constructor has returned; capturing a helper by reference would leave it dangling.
RichEditorActions::RichEditorActions(RichTextEditor* editor, RichEditorDialogs* dialogs, QObject* parent)
    : QObject(parent), editor_(editor), dialogs_(dialogs)
{
    QTextDocument* doc = editor_->document();
    // File
    add("New", [this] {
        editor_->clear();
        editor_->document()->clearUndoRedoStacks();
        // The emptied file name makes the next Save go through "Save As...", so that the new text
        // does not overwrite the file that was open before.
        setFileName({});
    });
    add("Open...", [this] { open(); });
    add(
        "Save",
        [this] {
        // Goes through the other action rather than calling its code, so the same checks for
        // enabled state and read-only mode apply there as well.
        if (fileName_.isEmpty())
            action("Save As...")->trigger();
        else
            saveTo(fileName_);
        },
        When::Always, QKeySequence::Save);
    add("Save As...", [this] {
        if (const auto path = dialogs_->saveFile("Save As", kRtfFilter))
            saveTo(*path);
    });
    add("Export...", [this] { exportHtml(); });
    add("Print Preview",
        [this] { previewRichDocument(*editor_->document(), QFileInfo(fileName_).fileName(), editor_); });
    add("Print...", [this] {
        QPrinter printer;
        printer.setDocName(QFileInfo(fileName_).fileName());
        QPrintDialog dialog(&printer, editor_);
        if (dialog.exec() == QDialog::Accepted)
            printRichDocument(*editor_->document(), printer);
    });
    add("Page Setup...", [this] {
        QPrinter printer;
        QPageSetupDialog dialog(&printer, editor_);
        dialog.exec();
    });
    add("Exit", [this] { emit exitRequested(); });

    // Edit
    add(
        "Undo", [this] { editor_->undo(); }, When::Always, QKeySequence::Undo);
    add(
        "Redo", [this] { editor_->redo(); }, When::Always, QKeySequence::Redo);
    add(
        "Cut", [this] { editor_->cut(); }, When::Selection, QKeySequence::Cut);
    add(
        "Copy", [this] { editor_->copy(); }, When::Selection, QKeySequence::Copy);
    add(
        "Paste", [this] { editor_->paste(); }, When::Always, QKeySequence::Paste);
    add("Paste Special...", [this] {
        const QStringList forms = editor_->pasteFormsOffered();
        if (forms.isEmpty())
            return;
        // An empty result means the dialog was cancelled. The dialogs used by the other commands
        // follow the same convention, and the document is left untouched.
        if (const auto form = dialogs_->pasteSpecial(forms))
            editor_->pasteAs(*form);
    });
    add(
        "Select All", [this] { editor_->selectAll(); }, When::Always, QKeySequence::SelectAll);
    add(
        "Find...",
        [this] {
        // The request is remembered before the search runs, since findNext takes the text and its
        // options from lastFind_ alone. It also becomes the starting value of the next Find
        // dialog.
        if (const auto f = dialogs_->find(lastFind_)) {
            lastFind_ = *f;
            findNext();
        }
        },
        When::Always, QKeySequence::Find);
    add(
        "Find Next",
        [this] {
        if (lastFind_.text.isEmpty())
            action("Find...")->trigger();
        else
            findNext();
        },
        When::Always, QKeySequence::FindNext);
    add(
        "Replace...", [this] { replace(); }, When::Always, QKeySequence::Replace);
    add(
        "Character Case", [this] { changeCase(); }, When::Selection);
    add(
        "Object Properties...", [this] { objectProperties(); }, When::OnItem);

    // Font
    add("Font...", [this] {
        if (const auto f = dialogs_->font(editor_->currentCharFormat().font())) {
            QTextCharFormat cf;
            // Takes over only the properties explicitly set in the chosen font. With all
            // properties copied, merging would also reset those the user did not choose.
            cf.setFont(*f, QTextCharFormat::FontPropertiesSpecifiedOnly);
            mergeChar(cf);
        }
    });
    add("Font and Effects...", [this] {
        if (const auto c = dialogs_->extendedFont(editor_->currentCharFormat()))
            applyFont(*c);
    });
    add(
        "Bold",
        [this] {
        QTextCharFormat f;
        // Reads the state at the caret and sets the opposite on the whole selection, so a mixed
        // selection ends up uniform. Any weight from Bold upwards counts as bold and goes back to
        // Normal; a lighter one such as DemiBold becomes Bold. The other style toggles below work
        // in the same way.
        f.setFontWeight(editor_->currentCharFormat().fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
        mergeChar(f);
        },
        When::Always, QKeySequence::Bold);
    add(
        "Italic",
        [this] {
        QTextCharFormat f;
        f.setFontItalic(!editor_->currentCharFormat().fontItalic());
        mergeChar(f);
        },
        When::Always, QKeySequence::Italic);
    add(
        "Underline",
        [this] {
        QTextCharFormat f;
        f.setFontUnderline(!editor_->currentCharFormat().fontUnderline());
        mergeChar(f);
        },
        When::Always, QKeySequence::Underline);
    add("Strike Out", [this] {
        QTextCharFormat f;
        f.setFontStrikeOut(!editor_->currentCharFormat().fontStrikeOut());
        mergeChar(f);
    });
    add("Overline", [this] {
        QTextCharFormat f;
        f.setFontOverline(!editor_->currentCharFormat().fontOverline());
        mergeChar(f);
    });
    add("All Capitals", [this] {
        QTextCharFormat f;
        const bool caps = editor_->currentCharFormat().fontCapitalization() == QFont::AllUppercase;
        f.setFontCapitalization(caps ? QFont::MixedCase : QFont::AllUppercase);
        mergeChar(f);
    });
    // Works run by run, because the new size depends on the old one: a selection with 10 and 20
    // point text grows to 11 and 22, where a plain merge would give both the same size. With
    // onePoint the step is exactly 1 point and the result is held within 1 to 1638.
    auto sizeStep = [this](int direction, bool onePoint) {
        mergeEachFragment([=](QTextCharFormat& f) {
            const qreal s = pointSize(f);
            f.setFontPointSize(onePoint ? std::clamp<qreal>(s + direction, 1, 1638) : grownSize(s, direction));
        });
    };
    for (int s : kFontSizes) {
        add(QStringLiteral("Size %1").arg(s), [this, s] {
            QTextCharFormat f;
            f.setFontPointSize(s);
            mergeChar(f);
        });
        // The menu shows just the number, while the action is still looked up as "Size 12".
        action(QStringLiteral("Size %1").arg(s))->setText(QString::number(s));
    }
    add("Shrink Font", [=] { sizeStep(-1, false); });
    add("Grow Font", [=] { sizeStep(1, false); });
    add("Shrink Font by One Point", [=] { sizeStep(-1, true); });
    add("Grow Font by One Point", [=] { sizeStep(1, true); });
    add("Text Color...", [this] {
        if (const auto c =
                pickColor("Text Color...", editor_->currentCharFormat().foreground().color(), "Text Color")) {
            QTextCharFormat f;
            f.setForeground(*c);
            mergeChar(f);
        }
    });
    add("Text Background Color...", [this] {
        if (const auto c = pickColor("Text Background Color...", editor_->currentCharFormat().background().color(),
                                     "Text Background Color")) {
            QTextCharFormat f;
            f.setBackground(*c);
            mergeChar(f);
        }
    });

    // Paragraph
    auto paragraphDialog = [this] {
        // The dialog starts from the paragraph of the caret, but the answer is applied to every
        // paragraph the selection touches.
        if (const auto s = dialogs_->paragraph(paragraphSettings(editor_->textCursor().blockFormat())))
            mergeBlock([&](QTextBlockFormat& f) { applyParagraphSettings(f, *s); });
    };
    add("Paragraph...", paragraphDialog);
    add("Paragraph Borders and Background...", paragraphDialog);
    auto align = [this](Qt::Alignment a) { mergeBlock([a](QTextBlockFormat& f) { f.setAlignment(a); }); };
    add("Align Left", [=] { align(Qt::AlignLeft); });
    add("Align Center", [=] { align(Qt::AlignHCenter); });
    add("Align Right", [=] { align(Qt::AlignRight); });
    add("Justify", [=] { align(Qt::AlignJustify); });
    add("Decrease Indent", [this] {
        // The margin stops at 0, so two steps from 30 give 6 and then 0 instead of a negative
        // margin.
        mergeBlock([](QTextBlockFormat& f) { f.setLeftMargin(std::max<qreal>(0, f.leftMargin() - kIndentStep)); });
    });
    add("Increase Indent",
        [this] { mergeBlock([](QTextBlockFormat& f) { f.setLeftMargin(f.leftMargin() + kIndentStep); }); });
    auto spacing = [this](int percent) {
        mergeBlock([percent](QTextBlockFormat& f) { f.setLineHeight(percent, QTextBlockFormat::ProportionalHeight); });
    };
    add("Single Line Spacing", [=] { spacing(100); });
    add("1.5 Line Spacing", [=] { spacing(150); });
    add("Double Line Spacing", [=] { spacing(200); });
    add("Word Wrap", [this] {
        // A checkable action has already changed its check mark when it reports being triggered,
        // so this reads the new state and not the old one.
        const bool wrap = action("Word Wrap")->isChecked();
        editor_->setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    });
    action("Word Wrap")->setCheckable(true);
    action("Word Wrap")->setChecked(editor_->lineWrapMode() != QTextEdit::NoWrap);
    add("Bullets", [this] { toggleList(QTextListFormat::ListDisc); });
    add("Numbering", [this] { toggleList(QTextListFormat::ListDecimal); });
    add("Bullets and Numbering...", [this] {
        // The style of the caret's list is proposed in the dialog, or a disc where there is no
        // list yet.
        const QTextList* list = editor_->textCursor().currentList();
        const auto style = dialogs_->listStyle(list ? list->format().style() : QTextListFormat::ListDisc);
        if (!style)
            return;
        // Changing the format of an existing list restyles all its items, including those outside
        // the selection. Only where the caret is in no list is a new one made.
        edit([&](QTextCursor& c) {
            if (QTextList* l = c.currentList()) {
                QTextListFormat lf = l->format();
                lf.setStyle(*style);
                l->setFormat(lf);
            } else {
                c.createList(*style);
            }
        });
    });
    add("Paragraph Background Color...", [this] {
        if (const auto c = pickColor("Paragraph Background Color...",
                                     editor_->textCursor().blockFormat().background().color(),
                                     "Paragraph Background Color"))
            mergeBlock([&](QTextBlockFormat& f) { f.setBackground(*c); });
    });

    // Format
    add("Background...", [this] {
        // The background of the whole document is that of its root frame. The format is a copy, so
        // it has to be set back on the frame to take effect.
        QTextFrameFormat root = editor_->document()->rootFrame()->frameFormat();
        if (const auto c = dialogs_->color(root.background().color(), "Background")) {
            edit([&](QTextCursor&) {
                root.setBackground(*c);
                editor_->document()->rootFrame()->setFrameFormat(root);
            });
        }
    });
    // Makes the same change as "Background...", but asks through pickColor, so the signals for a
    // shown and hidden picker are sent around the dialog.
    add("Background Color...", [this] {
        QTextFrameFormat root = editor_->document()->rootFrame()->frameFormat();
        if (const auto c = pickColor("Background Color...", root.background().color(), "Background Color")) {
            edit([&](QTextCursor&) {
                root.setBackground(*c);
                editor_->document()->rootFrame()->setFrameFormat(root);
            });
        }
    });
    add("Insert Page Break", [this] {
        edit([](QTextCursor& c) {
            // The break belongs to the new paragraph: it copies the current paragraph's format and
            // adds the rule to start on a fresh page. "Remove Page Break" therefore has to work on
            // the paragraph after the break.
            QTextBlockFormat f = c.blockFormat();
            f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            c.insertBlock(f, c.charFormat());
        });
    });
    add("Remove Page Break",
        [this] { mergeBlock([](QTextBlockFormat& f) { f.setPageBreakPolicy(QTextFormat::PageBreak_Auto); }); });

    // Insert
    add("File...", [this] { insertFile(); });
    add("Picture...", [this] { insertPicture(); });
    add("Symbol...", [this] {
        if (const auto s = dialogs_->symbol())
            edit([&](QTextCursor& c) { c.insertText(*s); });
    });
    add("Horizontal Line", [this] {
        edit([](QTextCursor& c) {
            // The line is the ruler of an otherwise empty paragraph, as wide as the text. A
            // second, plain paragraph follows it, so that the caret lands below the line and
            // further typing does not go into the ruler's paragraph. The character format is read
            // beforehand and carried over both.
            QTextBlockFormat line;
            line.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                             QTextLength(QTextLength::PercentageLength, 100));
            const QTextCharFormat cf = c.charFormat();
            c.insertBlock(line, cf);
            c.insertBlock(QTextBlockFormat(), cf);
        });
    });
    add("Hypertext Link...", [this] {
        const QTextCursor cur = editor_->textCursor();
        const auto link = dialogs_->hyperlink({cur.selectedText(), cur.charFormat().anchorHref()});
        if (!link)
            return;
        edit([&](QTextCursor& c) {
            // Inserting replaces the selected text. A link without text shows its target instead.
            // Afterwards the link attributes are taken off the cursor's format again, or whatever
            // is typed next would go on as part of the link.
            QTextCharFormat f = c.charFormat();
            f.setAnchor(true);
            f.setAnchorHref(link->target);
            f.setForeground(QColor(Qt::blue));
            f.setFontUnderline(true);
            c.insertText(link->text.isEmpty() ? link->target : link->text, f);
            f.setAnchor(false);
            f.setAnchorHref({});
            f.clearForeground();
            f.setFontUnderline(false);
            c.setCharFormat(f);
        });
    });

    // Table
    add("Insert Table...", [this] { insertTable(); });
    // The commands registered with When::InTable use currentTable() without a null check. They may
    // do so because add refreshes the enabled states right before running a command, which stops
    // it when the caret is outside a table.
    auto rows = [this](bool below) {
        edit([&](QTextCursor& c) {
            QTextTable* t = c.currentTable();
            const QTextTableCell cell = t->cellAt(c);
            // A merged cell is passed as a whole: below a cell in row 1 that spans 2 rows, the new
            // row goes in at 3 and not at 2, where it would cut through the cell. The columns
            // helper does the same with the column span.
            t->insertRows(below ? cell.row() + cell.rowSpan() : cell.row(), 1);
        });
    };
    auto columns = [this](bool right) {
        edit([&](QTextCursor& c) {
            QTextTable* t = c.currentTable();
            const QTextTableCell cell = t->cellAt(c);
            t->insertColumns(right ? cell.column() + cell.columnSpan() : cell.column(), 1);
        });
    };
    add(
        "Insert Row Above", [=] { rows(false); }, When::InTable);
    add(
        "Insert Row Below", [=] { rows(true); }, When::InTable);
    add(
        "Insert Column Left", [=] { columns(false); }, When::InTable);
    add(
        "Insert Column Right", [=] { columns(true); }, When::InTable);
    auto removeSpan = [this](bool rowsNotColumns) {
        edit([&](QTextCursor& c) {
            QTextTable* t = c.currentTable();
            int r0 = -1, nr = 0, c0 = -1, nc = 0;
            c.selectedTableCells(&r0, &nr, &c0, &nc);
            // Without a selected range of cells, Qt reports the first row as -1. The caret's cell
            // then gives the range with its full span, so deleting rows from a cell that spans
            // rows 1 and 2 removes both.
            if (r0 < 0) {
                const QTextTableCell cell = t->cellAt(c);
                r0 = cell.row(), nr = cell.rowSpan(), c0 = cell.column(), nc = cell.columnSpan();
            }
            // Removing the last row or column removes the table.
            if (rowsNotColumns)
                t->removeRows(r0, nr);
            else
                t->removeColumns(c0, nc);
        });
    };
    add(
        "Delete Rows", [=] { removeSpan(true); }, When::InTable);
    add(
        "Delete Columns", [=] { removeSpan(false); }, When::InTable);
    add(
        "Delete Table",
        [this] {
        edit([](QTextCursor& c) {
            QTextTable* t = c.currentTable();
            t->removeRows(0, t->rows());
        });
        },
        When::InTable);
    add(
        "Merge Cells", [this] { edit([](QTextCursor& c) { c.currentTable()->mergeCells(c); }); }, When::CellRange);
    add(
        "Split Cells...",
        [this] {
        QTextCursor cur = editor_->textCursor();
        const QTextTableCell cell = cur.currentTable()->cellAt(cur);
        // The dialog opens with the spans of the cell, which are the largest counts the split
        // below can use.
        const auto size = dialogs_->tableSize("Split Cells", {cell.rowSpan(), cell.columnSpan()});
        if (!size)
            return;
        edit([&](QTextCursor& c) {
            // Table and cell are fetched again from the cursor of this edit. The requested counts
            // are divided into the spans: a span of 4 rows with 2 requested gives 4 / 2 = 2, and
            // with 8 requested gives 0, which is raised to 1. max keeps a request of 0 from
            // dividing by zero. An unmerged cell comes out as 1 by 1.
            QTextTable* t = c.currentTable();
            const QTextTableCell at = t->cellAt(c);
            // A merged cell splits back into the cells it covers.
            t->splitCell(at.row(), at.column(), std::clamp(at.rowSpan() / std::max(1, size->rows), 1, at.rowSpan()),
                         std::clamp(at.columnSpan() / std::max(1, size->columns), 1, at.columnSpan()));
        });
        },
        When::InTable);
    add(
        "Select Table",
        [this] {
        QTextTable* t = editor_->textCursor().currentTable();
        selectCells(0, 0, t->rows() - 1, t->columns() - 1);
        },
        When::InTable);
    // Gives the selected range of cells, or the caret's cell with its spans when none is selected.
    // The callers may pass uninitialised variables, because selectedTableCells sets them to -1
    // where it finds no range.
    auto spanOfSelection = [this](int& r0, int& nr, int& c0, int& nc) {
        QTextCursor c = editor_->textCursor();
        c.selectedTableCells(&r0, &nr, &c0, &nc);
        if (r0 < 0) {
            const QTextTableCell cell = c.currentTable()->cellAt(c);
            r0 = cell.row(), nr = cell.rowSpan(), c0 = cell.column(), nc = cell.columnSpan();
        }
    };
    add(
        "Select Columns",
        [=, this] {
        int r0, nr, c0, nc;
        spanOfSelection(r0, nr, c0, nc);
        // The last column is inclusive: with c0 = 1 and nc = 2 the selection runs to column 1 + 2
        // - 1 = 2. "Select Rows" counts its last row in the same way.
        selectCells(0, c0, editor_->textCursor().currentTable()->rows() - 1, c0 + nc - 1);
        },
        When::InTable);
    add(
        "Select Rows",
        [=, this] {
        int r0, nr, c0, nc;
        spanOfSelection(r0, nr, c0, nc);
        selectCells(r0, 0, r0 + nr - 1, editor_->textCursor().currentTable()->columns() - 1);
        },
        When::InTable);
    add(
        "Select Cell",
        [this] {
        QTextCursor c = editor_->textCursor();
        const QTextTableCell cell = c.currentTable()->cellAt(c);
        // Anchor and position both lie within one cell, so this selects the cell's content as text
        // and not as a range of cells. "Merge Cells" stays disabled after it.
        c.setPosition(cell.firstPosition());
        c.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
        editor_->setTextCursor(c);
        },
        When::InTable);
    // No value removes the property instead of setting some alignment, so the cell falls back to
    // the default.
    auto valign = [this](std::optional<QTextCharFormat::VerticalAlignment> a) {
        forSelectedCells([&](QTextTableCell&, QTextTableCellFormat& f) {
            if (a)
                f.setVerticalAlignment(*a);
            else
                f.clearProperty(QTextFormat::TextVerticalAlignment);
        });
    };
    add(
        "Align Cell to the Top", [=] { valign(QTextCharFormat::AlignTop); }, When::InTable);
    add(
        "Align Cell to the Middle", [=] { valign(QTextCharFormat::AlignMiddle); }, When::InTable);
    add(
        "Align Cell to the Bottom", [=] { valign(QTextCharFormat::AlignBottom); }, When::InTable);
    add(
        "Default Cell Vertical Alignment", [=] { valign(std::nullopt); }, When::InTable);
    // A side's border toggles by the first cell of the selection.
    auto border = [this](std::vector<Side> sides, std::optional<bool> on) {
        QTextCursor cur = editor_->textCursor();
        const QTextTableCellFormat first = cur.currentTable()->cellAt(cur).format().toTableCellFormat();
        // The three arrays are indexed by the value of Side and must list the sides in the same
        // order as that enum; a mismatch would give one side the width and another the style.
        const int props[] = {QTextFormat::TableCellLeftBorder, QTextFormat::TableCellTopBorder,
                             QTextFormat::TableCellRightBorder, QTextFormat::TableCellBottomBorder};
        const int brushes[] = {QTextFormat::TableCellLeftBorderBrush, QTextFormat::TableCellTopBorderBrush,
                               QTextFormat::TableCellRightBorderBrush, QTextFormat::TableCellBottomBorderBrush};
        const int styles[] = {QTextFormat::TableCellLeftBorderStyle, QTextFormat::TableCellTopBorderStyle,
                              QTextFormat::TableCellRightBorderStyle, QTextFormat::TableCellBottomBorderStyle};
        // With no explicit on, the first side of the cell at the cursor decides for all selected
        // cells: a width above 0 clears the border everywhere, a width of 0 or none sets it. Cells
        // that differed before are alike afterwards. "All Borders" and "No Borders" pass the value
        // and do not toggle.
        const bool set = on ? *on : !(first.doubleProperty(props[int(sides[0])]) > 0);
        forSelectedCells([&](QTextTableCell&, QTextTableCellFormat& f) {
            for (Side s : sides) {
                f.setProperty(props[int(s)], set ? 1.0 : 0.0);
                f.setProperty(brushes[int(s)], QBrush(Qt::black));
                f.setProperty(styles[int(s)],
                              set ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
            }
        });
    };
    add(
        "Left Border", [=] { border({Side::Left}, std::nullopt); }, When::InTable);
    add(
        "Top Border", [=] { border({Side::Top}, std::nullopt); }, When::InTable);
    add(
        "Right Border", [=] { border({Side::Right}, std::nullopt); }, When::InTable);
    add(
        "Bottom Border", [=] { border({Side::Bottom}, std::nullopt); }, When::InTable);
    add(
        "All Borders",
        [=] {
        border({Side::Left, Side::Top, Side::Right, Side::Bottom}, true);
        },
        When::InTable);
    add(
        "No Borders",
        [=] {
        border({Side::Left, Side::Top, Side::Right, Side::Bottom}, false);
        },
        When::InTable);
    add(
        "Fill Color...",
        [this] {
        QTextCursor cur = editor_->textCursor();
        const QColor now = cur.currentTable()->cellAt(cur).format().background().color();
        if (const auto c = dialogs_->color(now, "Fill Color"))
            forSelectedCells([&](QTextTableCell&, QTextTableCellFormat& f) { f.setBackground(*c); });
        },
        When::InTable);
    add(
        "Table Properties...",
        [this] {
        QTextTable* t = editor_->textCursor().currentTable();
        QTextTableFormat tf = t->format();
        TableSettings s;
        s.borderWidth = tf.border();
        s.borderColor = tf.borderBrush().color();
        s.cellPadding = tf.cellPadding();
        s.cellSpacing = tf.cellSpacing();
        // In these settings 0 stands for a table whose width is not a percentage. On the way back
        // a value of 0 or less gives a default QTextLength, which lets the layout choose the
        // width.
        s.widthPercent = tf.width().type() == QTextLength::PercentageLength ? int(tf.width().rawValue()) : 0;
        s.alignment = tf.alignment();
        const auto changed = dialogs_->tableProperties(s);
        if (!changed)
            return;
        // The changes go onto the format copied earlier, so table properties that the dialog does
        // not offer keep their values.
        edit([&](QTextCursor&) {
            tf.setBorder(changed->borderWidth);
            tf.setBorderBrush(changed->borderColor);
            tf.setCellPadding(changed->cellPadding);
            tf.setCellSpacing(changed->cellSpacing);
            tf.setWidth(changed->widthPercent > 0 ? QTextLength(QTextLength::PercentageLength, changed->widthPercent)
                                                  : QTextLength());
            tf.setAlignment(changed->alignment);
            t->setFormat(tf);
        });
        },
        When::InTable);
    add("Show Grid Lines", [this] { editor_->setShowGridLines(action("Show Grid Lines")->isChecked()); });
    action("Show Grid Lines")->setCheckable(true);

    connect(editor_, &QTextEdit::cursorPositionChanged, this, &RichEditorActions::updateEnabled);
    connect(editor_, &QTextEdit::selectionChanged, this, &RichEditorActions::updateEnabled);
    connect(editor_, &QTextEdit::currentCharFormatChanged, this, &RichEditorActions::followCaret);
    // Undo and Redo follow the document's own signals instead of updateEnabled. They are tied to
    // the document the editor has now; if the editor were given another one, these connections
    // would have to be made again.
    connect(doc, &QTextDocument::undoAvailable, action("Undo"), &QAction::setEnabled);
    connect(doc, &QTextDocument::redoAvailable, action("Redo"), &QAction::setEnabled);
    // The signals report changes only, so the starting states are fetched once.
    action("Undo")->setEnabled(doc->isUndoAvailable());
    action("Redo")->setEnabled(doc->isRedoAvailable());
    updateEnabled();
}

// Creates the action, owned by this object, and files it with its condition under the caption. The
// caption must be unique, since a second add with the same one would replace the first in both
// maps. The callback does not run directly but behind a fresh check of the states.
void RichEditorActions::add(const QString& caption, std::function<void()> run, When when, const QKeySequence& keys)
{
    auto* a = new QAction(caption, this);
    if (!keys.isEmpty()) {
        a->setShortcut(keys);
        // Limits the shortcut to the editor and its children, so that other widgets in the window
        // keep their own use of the keys. The action has to be added to the editor for this, as
        // the context refers to the widgets that hold the action.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        editor_->addAction(a);
    }
    connect(a, &QAction::triggered, this, [this, a, caption, run = std::move(run)] {
        // The caret may have moved since the states were last set.
        updateEnabled();
        // A shortcut reaches the action even where its menu is out of reach.
        if (a->isEnabled() && (!editor_->isReadOnly() || readsOnly(caption)))
            run();
    });
    actions_[caption] = a;
    when_[caption] = when;
}

// Gives null for an unknown caption. The constructor uses the result unchecked, so there a command
// must be added before it is looked up.
QAction* RichEditorActions::action(const QString& caption) const
{
    const auto it = actions_.find(caption);
    return it == actions_.end() ? nullptr : it->second;
}

// Menus hold the very actions kept in the map, so an enabled state or check mark set once shows
// wherever the action appears.
void RichEditorActions::fillMenuBar(QMenuBar* bar) const
{
    for (const auto& [title, items] : menus()) {
        QMenu* menu = bar->addMenu(title);
        for (const QString& caption : items) {
            if (caption.isEmpty()) {
                menu->addSeparator();
            } else if (caption == "Style") {
                QMenu* style = menu->addMenu(caption);
                for (const char* quick : {"Bold", "Italic", "Underline", "Strike Out", "Overline", "All Capitals"})
                    style->addAction(action(quick));
            } else if (caption == "Size") {
                QMenu* size = menu->addMenu(caption);
                for (int s : kFontSizes)
                    size->addAction(action(QStringLiteral("Size %1").arg(s)));
            } else if (QAction* a = action(caption)) {
                menu->addAction(a);
            }
        }
    }
}

// Works out the facts about the cursor once, then goes through every command's condition. Runs
// after each move of the caret or selection and again before each command.
void RichEditorActions::updateEnabled()
{
    const QTextCursor c = editor_->textCursor();
    const bool inTable = c.currentTable() != nullptr;
    int r0 = -1, nr = 0, c0 = -1, nc = 0;
    c.selectedTableCells(&r0, &nr, &c0, &nc);
    // Merging needs at least two cells. A selection inside a single cell leaves r0 at -1 and does
    // not count.
    const bool cellRange = inTable && r0 >= 0 && nr * nc > 1;
    // Without a selection the character after the caret is examined. charFormat describes the
    // character before the cursor's position, so the probe has to step over the character to read
    // its format. It is a copy, and the visible caret does not move.
    QTextCursor item = c;
    if (!item.hasSelection())
        item.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    const QTextCharFormat f = item.charFormat();
    // A picture or control is exactly one character. Being in a table is enough as well, because
    // objectProperties then shows the table's properties.
    const bool onItem =
        (item.selectedText().size() == 1 && (f.isImageFormat() || f.objectType() == controlObjectType)) || inTable;
    for (const auto& [caption, when] : when_) {
        bool enabled = true;
        switch (when) {
        case When::Always: break;
        case When::Selection: enabled = c.hasSelection(); break;
        case When::InTable: enabled = inTable; break;
        case When::CellRange: enabled = cellRange; break;
        case When::OnItem: enabled = onItem; break;
        }
        if (editor_->isReadOnly() && !readsOnly(caption))
            enabled = false;
        // Undo and Redo are left to the document's signals. On a read-only document they may thus
        // look enabled, and the check in add keeps them from running.
        if (caption != "Undo" && caption != "Redo")
            actions_.at(caption)->setEnabled(enabled);
    }
}

// Runs a change as a single undo step. textCursor gives a copy, so the cursor must be set back for
// its new position or selection to show. The change may assign another cursor to c, but it must be
// one of the same document, because endEditBlock is called on it. The block covers the whole
// document, so changes made through other cursors or a frame belong to the same step.
void RichEditorActions::edit(const std::function<void(QTextCursor&)>& change)
{
    QTextCursor c = editor_->textCursor();
    c.beginEditBlock();
    change(c);
    c.endEditBlock();
    editor_->setTextCursor(c);
}

// Sets just the properties present in f and leaves the others alone. Without a selection it takes
// the word at the caret, which stays selected afterwards because edit hands the cursor back.
void RichEditorActions::mergeChar(const QTextCharFormat& f)
{
    edit([&](QTextCursor& c) {
        if (!c.hasSelection())
            c.select(QTextCursor::WordUnderCursor);
        // Without a word under the caret this sets the format of what is typed next.
        c.mergeCharFormat(f);
    });
}

// Sends both signals even when the dialog is cancelled, so a listener that marks the button on the
// first can rely on the second. The action is looked up by caption and is null for an unknown one.
std::optional<QColor> RichEditorActions::pickColor(const QString& caption, const QColor& current, const QString& title)
{
    QAction* a = action(caption);
    emit colorPickerShown(a);
    const auto c = dialogs_->color(current, title);
    emit colorPickerHidden(a);
    return c;
}

// Applies only the fields that hold a value, so a selection with mixed fonts keeps whatever the
// user left open. A point size outside 1 to 1638 is ignored, while the other fields still apply.
void RichEditorActions::applyFont(const FontChange& change)
{
    auto apply = [&](QTextCharFormat& f) {
        if (change.family)
            f.setFontFamilies({*change.family});
        if (change.pointSize && *change.pointSize >= 1 && *change.pointSize <= 1638)
            f.setFontPointSize(*change.pointSize);
        if (change.bold)
            f.setFontWeight(*change.bold ? QFont::Bold : QFont::Normal);
        if (change.italic)
            f.setFontItalic(*change.italic);
        if (change.underline)
            f.setFontUnderline(*change.underline);
        if (change.strikeOut)
            f.setFontStrikeOut(*change.strikeOut);
        if (change.overline)
            f.setFontOverline(*change.overline);
        if (change.allCapitals)
            f.setFontCapitalization(*change.allCapitals ? QFont::AllUppercase : QFont::MixedCase);
        if (change.color)
            f.setForeground(*change.color);
    };
    // A trial run of the word selection that mergeEachFragment makes itself. It is needed because
    // that method has nothing to loop over when the selection is empty and would drop the change.
    QTextCursor word = editor_->textCursor();
    if (!word.hasSelection())
        word.select(QTextCursor::WordUnderCursor);
    if (!word.hasSelection()) {
        // Nothing to change yet: what is typed next takes it.
        QTextCharFormat f = editor_->currentCharFormat();
        apply(f);
        editor_->setCurrentCharFormat(f);
        return;
    }
    mergeEachFragment(apply);
}

// Calls change once for each run of equal format, with that run's full format. This suits changes
// that depend on the old value or must leave differences between runs in place. Only formats
// change, not text, so start and end stay valid throughout.
void RichEditorActions::mergeEachFragment(const std::function<void(QTextCharFormat&)>& change)
{
    edit([&](QTextCursor& c) {
        if (!c.hasSelection())
            c.select(QTextCursor::WordUnderCursor);
        const int start = c.selectionStart(), end = c.selectionEnd();
        QTextCursor part(c.document());
        for (int pos = start; pos < end;) {
            part.setPosition(pos);
            part.setPosition(pos + 1, QTextCursor::KeepAnchor);
            // The run of characters that share this format.
            const QTextBlock block = c.document()->findBlock(pos);
            // The run is cut off at the end of the selection. The separator between two paragraphs
            // belongs to no fragment, so there the run stays one character long and the loop still
            // moves on.
            int runEnd = pos + 1;
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fr = it.fragment();
                if (fr.contains(pos))
                    runEnd = std::min(end, fr.position() + fr.length());
            }
            part.setPosition(pos);
            part.setPosition(runEnd, QTextCursor::KeepAnchor);
            QTextCharFormat f = part.charFormat();
            change(f);
            // Replaces the format instead of merging it, so change can also remove a property.
            part.setCharFormat(f);
            pos = runEnd;
        }
    });
}

// Covers every paragraph the selection touches, from the one holding its start to the one holding
// its end, even if only the very beginning of the last is reached. Without a selection that is the
// caret's paragraph. Each paragraph's own format is the starting point, so relative changes such
// as an indent step keep the differences between them.
void RichEditorActions::mergeBlock(const std::function<void(QTextBlockFormat&)>& change)
{
    edit([&](QTextCursor& c) {
        const QTextBlock first = c.document()->findBlock(c.selectionStart());
        const QTextBlock last = c.document()->findBlock(c.selectionEnd());
        for (QTextBlock b = first; b.isValid(); b = b.next()) {
            QTextCursor bc(b);
            QTextBlockFormat f = b.blockFormat();
            change(f);
            bc.setBlockFormat(f);
            if (b == last)
                break;
        }
    });
}

// Calls change for each selected cell, or for the caret's cell when no range is selected. Outside
// a table it does nothing.
void RichEditorActions::forSelectedCells(const std::function<void(QTextTableCell&, QTextTableCellFormat&)>& change)
{
    edit([&](QTextCursor& c) {
        QTextTable* t = c.currentTable();
        if (!t)
            return;
        int r0 = -1, nr = 0, c0 = -1, nc = 0;
        c.selectedTableCells(&r0, &nr, &c0, &nc);
        if (r0 < 0) {
            const QTextTableCell cell = t->cellAt(c);
            r0 = cell.row(), nr = 1, c0 = cell.column(), nc = 1;
        }
        for (int r = r0; r < r0 + nr; ++r)
            for (int col = c0; col < c0 + nc; ++col) {
                QTextTableCell cell = t->cellAt(r, col);
                // A merged cell is returned for every position it covers but reports its top left
                // one. Handling it only there changes it once: a cell over rows 0 to 1 and columns
                // 0 to 1 is met four times and changed at (0, 0).
                if (cell.row() != r || cell.column() != col)
                    continue;
                QTextTableCellFormat f = cell.format().toTableCellFormat();
                change(cell, f);
                cell.setFormat(f);
            }
    });
}

void RichEditorActions::insertTable()
{
    const auto size = dialogs_->tableSize("Insert Table", {2, 2});
    if (!size)
        return;
    edit([&](QTextCursor& c) {
        QTextTableFormat tf;
        tf.setBorderCollapse(true);
        tf.setBorder(1);
        tf.setBorderBrush(QBrush(Qt::black));
        tf.setCellSpacing(0);
        tf.setCellPadding(108 / twipsPerPixel);
        // Whatever the dialog returns is held to 1 to 1000 rows and 1 to 64 columns.
        QTextTable* t = c.insertTable(std::clamp(size->rows, 1, 1000), std::clamp(size->columns, 1, 64), tf);
        // The cursor is replaced so that edit places the caret in the first cell, ready for
        // typing.
        c = t->cellAt(0, 0).firstCursorPosition();
    });
}

// Selects a rectangle given by its two corner cells, both included. A selection that starts in one
// cell and ends in another is treated by QTextCursor as a range of cells.
void RichEditorActions::selectCells(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    QTextCursor c = editor_->textCursor();
    QTextTable* t = c.currentTable();
    if (!t)
        return;
    c.setPosition(t->cellAt(firstRow, firstColumn).firstPosition());
    c.setPosition(t->cellAt(lastRow, lastColumn).lastPosition(), QTextCursor::KeepAnchor);
    editor_->setTextCursor(c);
}

// The caret's list decides among three cases: a list of this style is taken off the selected
// paragraphs, a list of another style is restyled as a whole, and without a list a new one is
// made.
void RichEditorActions::toggleList(QTextListFormat::Style style)
{
    edit([&](QTextCursor& c) {
        QTextList* list = c.currentList();
        if (list && list->format().style() == style) {
            const QTextBlock first = c.document()->findBlock(c.selectionStart());
            const QTextBlock last = c.document()->findBlock(c.selectionEnd());
            for (QTextBlock b = first; b.isValid(); b = b.next()) {
                if (QTextList* l = b.textList())
                    l->remove(b);
                QTextCursor bc(b);
                // Read only after the paragraph has left its list. A format fetched earlier would
                // still refer to the list and put the paragraph back into it. The indent is
                // cleared because leaving a list can turn the list's indent into one of the
                // paragraph.
                QTextBlockFormat f = b.blockFormat();
                f.setIndent(0);
                bc.setBlockFormat(f);
                if (b == last)
                    break;
            }
        } else if (list) {
            QTextListFormat lf = list->format();
            lf.setStyle(style);
            list->setFormat(lf);
        } else {
            c.createList(style);
        }
    });
}

namespace {

QTextDocument::FindFlags findFlags(const FindRequest& r)
{
    QTextDocument::FindFlags f;
    if (r.caseSensitive)
        f |= QTextDocument::FindCaseSensitively;
    if (r.wholeWords)
        f |= QTextDocument::FindWholeWords;
    if (r.backwards)
        f |= QTextDocument::FindBackward;
    return f;
}

} // namespace

// Searches from the current selection, so repeated calls go from hit to hit. The hit becomes the
// editor's selection, which is also where the next search starts.
void RichEditorActions::findNext()
{
    QTextDocument* doc = editor_->document();
    QTextCursor found = doc->find(lastFind_.text, editor_->textCursor(), findFlags(lastFind_));
    if (found.isNull()) {
        // Round the end once.
        QTextCursor wrap(doc);
        // A backward search has to begin again at the end; a new cursor stands at the start, which
        // suits a forward one.
        if (lastFind_.backwards)
            wrap.movePosition(QTextCursor::End);
        found = doc->find(lastFind_.text, wrap, findFlags(lastFind_));
    }
    if (found.isNull())
        dialogs_->message(QStringLiteral("Search string \"%1\" not found").arg(lastFind_.text));
    else
        editor_->setTextCursor(found);
}

// Replaces one hit or all of them in a single undo step. The request is kept for the next dialog
// and also becomes lastFind_, so "Find Next" goes on with the same text. Unlike findNext it does
// not start over when it reaches the end.
void RichEditorActions::replace()
{
    ReplaceRequest last = lastReplace_;
    // With no earlier request, the selected text is proposed as the search text.
    if (last.find.text.isEmpty())
        last.find.text = editor_->textCursor().selectedText();
    const auto r = dialogs_->replace(last);
    if (!r)
        return;
    lastReplace_ = *r;
    lastFind_ = r->find;
    QTextDocument* doc = editor_->document();
    int count = 0;
    edit([&](QTextCursor& c) {
        QTextCursor from = r->all ? QTextCursor(doc) : c;
        // Starts at the beginning of the selection, so that a hit just selected by "Find Next" is
        // itself the one replaced and not skipped.
        if (!r->all)
            from.setPosition(c.selectionStart());
        for (;;) {
            QTextCursor hit = doc->find(r->find.text, from, findFlags(r->find));
            if (hit.isNull())
                break;
            // The inserted text takes the format of the hit it replaces.
            hit.insertText(r->replacement, hit.charFormat());
            ++count;
            // The cursor now stands behind the replacement. A forward search therefore does not
            // look into the text just inserted, and replacing "a" with "aa" comes to an end.
            from = hit;
            if (!r->all)
                break;
        }
        if (!r->all)
            c = from;
    });
    if (count == 0)
        dialogs_->message(QStringLiteral("Search string \"%1\" not found").arg(r->find.text));
}

void RichEditorActions::changeCase()
{
    const auto how = dialogs_->characterCase();
    if (!how)
        return;
    edit([&](QTextCursor& c) {
        const int start = c.selectionStart(), end = c.selectionEnd();
        QTextCursor part(c.document());
        // Run by run, so that every run keeps its format.
        for (int pos = start; pos < end;) {
            const QTextBlock block = c.document()->findBlock(pos);
            // A block's length includes its paragraph separator, hence the 1 taken off. At the
            // separator itself this gives runEnd equal to pos, which the check below steps over.
            int runEnd = std::min(end, block.position() + block.length() - 1);
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fr = it.fragment();
                if (fr.contains(pos))
                    runEnd = std::min(end, fr.position() + fr.length());
            }
            if (runEnd <= pos) {
                ++pos; // the paragraph's end
                continue;
            }
            part.setPosition(pos);
            part.setPosition(runEnd, QTextCursor::KeepAnchor);
            const QString text = part.selectedText();
            const QString changed = *how == CharacterCase::Lower   ? text.toLower()
                                    : *how == CharacterCase::Upper ? text.toUpper()
                                                                   : titleCase(text);
            // Only a result of equal length is put in, because pos and end are positions in the
            // original text. Upper case can be longer, as "ß" becomes "SS"; such a run stays
            // unchanged. So does a run with an object character, since inserting it as text would
            // not keep the embedded object.
            if (changed != text && changed.size() == text.size() && !text.contains(QChar::ObjectReplacementCharacter)) {
                const QTextCharFormat f = part.charFormat();
                part.insertText(changed, f);
            }
            pos = runEnd;
        }
        // The insertions disturb the selection, so it is set again from the saved ends, which
        // still hold because no length has changed.
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
    });
}

// Finds the picture or control with the same probe as updateEnabled, and the two must agree on
// what counts as one. An item takes precedence over the table around it, whose properties are
// shown only when there is no item at the caret.
void RichEditorActions::objectProperties()
{
    QTextCursor c = editor_->textCursor();
    QTextCursor item = c;
    if (!item.hasSelection())
        item.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    const QTextCharFormat f = item.charFormat();
    if (item.selectedText().size() == 1 && (f.isImageFormat() || f.objectType() == controlObjectType)) {
        const QString kind = f.isImageFormat() ? QStringLiteral("Image") : namedProperties(f).value("class");
        if (const auto props = dialogs_->itemProperties(kind, namedProperties(f)))
            setItemProperties(*editor_->document(), item.selectionStart(), *props);
        return;
    }
    if (QTextTable* t = c.currentTable()) {
        QTextTableFormat tf = t->format();
        if (const auto props = dialogs_->itemProperties(QStringLiteral("Table"), namedProperties(tf))) {
            edit([&](QTextCursor&) {
                // Works on the copied format, so properties outside the named ones remain as they
                // were.
                setNamedProperties(tf, *props);
                t->setFormat(tf);
            });
        }
    }
}

void RichEditorActions::insertPicture()
{
    const auto path = dialogs_->openFile("Open Picture", "Pictures (*.png *.jpg *.jpeg *.bmp *.gif)");
    if (!path)
        return;
    QFile f(*path);
    // A file that cannot be opened is passed on as empty bytes, so that failures to open and to
    // decode meet in the one check for an empty name below.
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    const QString name = addPictureResource(*editor_->document(), bytes);
    if (name.isEmpty()) {
        dialogs_->message(QStringLiteral("Cannot read the picture %1").arg(*path));
        return;
    }
    // The image format holds only the name, so the picture must already be among the document's
    // resources at this point.
    edit([&](QTextCursor& c) {
        QTextImageFormat img;
        img.setName(name);
        c.insertImage(img);
    });
}

void RichEditorActions::insertFile()
{
    const auto path = dialogs_->openFile("Insert File", kRtfFilter);
    if (!path)
        return;
    QFile f(*path);
    // The file is read into a document of its own first. If that fails, the edited document has
    // not been touched.
    QTextDocument source;
    if (!f.open(QIODevice::ReadOnly) || !readRtf(f.readAll(), source).ok) {
        dialogs_->message(QStringLiteral("Cannot read the file %1").arg(*path));
        return;
    }
    edit([&](QTextCursor&) { editor_->insertDocument(source); });
}

// The content is checked before anything is loaded, so an unreadable file leaves the current
// document and its file name in place.
void RichEditorActions::open()
{
    const auto path = dialogs_->openFile("Open", kRtfFilter);
    if (!path)
        return;
    QFile f(*path);
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    if (!looksLikeRtf(bytes)) {
        dialogs_->message(QStringLiteral("Cannot read the file %1").arg(*path));
        return;
    }
    editor_->loadRtf(bytes);
    setFileName(*path);
    emit fileNameChanged(*path);
}

// Returns false after telling the user when any step fails. The file name and the modified mark
// change only after success, so a failed save still counts as unsaved.
bool RichEditorActions::saveTo(const QString& path)
{
    QSaveFile out(path);
    // QSaveFile writes beside the target and puts the new content in place on commit. If a step
    // before that fails, the existing file keeps its old content.
    if (!out.open(QIODevice::WriteOnly) || out.write(editor_->rtf()) < 0 || !out.commit()) {
        dialogs_->message(QStringLiteral("Cannot write the file %1").arg(path));
        return false;
    }
    editor_->document()->setModified(false);
    setFileName(path);
    emit fileNameChanged(path);
    return true;
}

void RichEditorActions::exportHtml()
{
    const auto path = dialogs_->saveFile("Export", "HTML (*.html *.htm)");
    if (!path)
        return;
    QString error;
    // The name passed along is that of the open document without its last suffix, so
    // "letter.v2.rtf" gives "letter.v2"; an unnamed document takes it from the export path.
    // Exporting does not change the current file name or the modified mark.
    if (!writeRichHtml(*editor_->document(), *path,
                       QFileInfo(fileName_.isEmpty() ? *path : fileName_).completeBaseName(), QStringLiteral("img"),
                       htmlHooks_, &error))
        dialogs_->message(error);
}

// Adds the two boxes to the bar, which owns them, and fills them from the caret. The members then
// let followCaret keep them up to date; a second call would leave the first pair of boxes no
// longer following.
void RichEditorActions::addFontBoxes(QToolBar* bar)
{
    fontBox_ = new QFontComboBox(bar);
    sizeBox_ = new QComboBox(bar);
    sizeBox_->setEditable(true);
    for (int s : kFontSizes)
        sizeBox_->addItem(QString::number(s));
    bar->addWidget(fontBox_);
    bar->addWidget(sizeBox_);
    connect(fontBox_, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
        if (following_)
            return;
        QTextCharFormat f;
        f.setFontFamilies({font.family()});
        mergeChar(f);
    });
    connect(sizeBox_, &QComboBox::textActivated, this, [this](const QString& text) {
        bool ok = false;
        const qreal size = text.toDouble(&ok);
        // The size box takes free text, so anything that is not a number from 1 to 1638 is
        // ignored.
        if (following_ || !ok || size < 1 || size > 1638)
            return;
        QTextCharFormat f;
        f.setFontPointSize(size);
        mergeChar(f);
    });
    followCaret();
}

// Shows the font at the caret in the boxes. It may be called before the boxes exist, as the
// constructor connects it right away, and then does nothing.
void RichEditorActions::followCaret()
{
    if (!fontBox_)
        return;
    // Showing the caret's font must not apply it again.
    following_ = true;
    const QTextCharFormat f = editor_->currentCharFormat();
    // Setting the font emits currentFontChanged at once, while following_ is still true, so the
    // handler returns early. Without the flag, moving the caret would apply the font to the word
    // under it.
    fontBox_->setCurrentFont(f.font());
    sizeBox_->setCurrentText(QString::number(pointSize(f)));
    following_ = false;
}

} // namespace pm
