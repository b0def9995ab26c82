/*
 * Appends tables, lines and pictures to the end of one rich-text document and passes that document
 * on to printer, file, clipboard or Word. The three zend methods work alike: they open an undo
 * group, write through a RichAppender with the styles of RVStyle1, and move the caret to the end.
 * The panel's buttons trigger the window's existing print and save actions or call naarclipboard,
 * which the Word transfer also runs first. The first activation puts the caret at the end, and
 * closing stores the document as RTF in geheugen.
 */
#include "output/gui/richviewform.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/bestandsdialogen.h"
#include "output/gui/drukker.h"
#include "output/tabel.h"
#include "output/woordform.h"
#include "platform/richtext/gui/richeditoractions.h"
#include "platform/richtext/gui/richtexteditor.h"

namespace pm {

// Starts null, and the constructor does not fill it in: whoever creates the shared window has to
// set it.
Trichviewform* richviewform = nullptr;

namespace {

// Turns a cell's alignment into the paragraph style number that cellParagraph takes: left 0, right
// 2, and 1 for whatever else the byte holds.
int alineastijl(std::uint8_t uitlijning)
{
    switch (uitlijning) {
    case uitlijninglinks: return 0;
    case uitlijningrechts: return 2;
    default: return 1;
    }
}

// The sides of a cell; Qt's cell format keeps a separate width, style and brush for each.
enum Kant { kLinks, kBoven, kRechts, kOnder };

// Switches one side of one cell and leaves the rest of its format alone. A position outside the
// table gives an invalid cell and is skipped.
void zetrand(QTextTable* t, int rij, int kolom, Kant kant, bool aan)
{
    QTextTableCell cel = t->cellAt(rij, kolom);
    if (!cel.isValid())
        return;
    // Starting from the cell's present format is what lets four calls for four sides add up; a
    // fresh format would wipe the sides set before.
    QTextTableCellFormat f = cel.format().toTableCellFormat();
    // Off is written out as width 0 with no style, so it also removes a line set earlier.
    const qreal breedte = aan ? 1.0 : 0.0;
    const auto stijl = aan ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None;
    switch (kant) {
    case kLinks:
        f.setLeftBorder(breedte);
        f.setLeftBorderStyle(stijl);
        f.setLeftBorderBrush(Qt::black);
        break;
    case kBoven:
        f.setTopBorder(breedte);
        f.setTopBorderStyle(stijl);
        f.setTopBorderBrush(Qt::black);
        break;
    case kRechts:
        f.setRightBorder(breedte);
        f.setRightBorderStyle(stijl);
        f.setRightBorderBrush(Qt::black);
        break;
    case kOnder:
        f.setBottomBorder(breedte);
        f.setBottomBorderStyle(stijl);
        f.setBottomBorderBrush(Qt::black);
        break;
    }
    cel.setFormat(f);
}

// Descriptions for the status bar, as "short|long"; the short part is the caption.
const std::vector<std::pair<const char*, const char*>>& omschrijvingen()
{
    // Built once, at the first call. The first text of a pair is also the key by which zethints
    // looks up the action, so it has to match the caption exactly, dots included.
    static const std::vector<std::pair<const char*, const char*>> lijst = {
        {"New", "Creates a new document"},
        {"Open...", "Opens an existing document"},
        {"Save", "Saves the document to disk"},
        {"Save As...", "Saves the document under a new name"},
        {"Export...", "Exports the document to a file in another format"},
        {"Print Preview", "Shows the pages as they will be printed"},
        {"Print...", "Prints the document"},
        {"Page Setup...", "Changes the page margins and the paper"},
        {"Exit", "Closes the window"},
        {"Undo", "Undoes the last change"},
        {"Redo", "Redoes the last undone change"},
        {"Cut", "Cuts the selection to the clipboard"},
        {"Copy", "Copies the selection to the clipboard"},
        {"Paste", "Inserts the contents of the clipboard"},
        {"Paste Special...", "Inserts the contents of the clipboard in a chosen form"},
        {"Select All", "Selects the whole document"},
        {"Find...", "Finds a text"},
        {"Find Next", "Finds the next occurrence of the text"},
        {"Replace...", "Replaces a text with another"},
        {"Character Case", "Changes the case of the selected characters"},
        {"Object Properties...", "Changes the properties of the selected object"},
        {"Font... (Standard)", "Changes the font of the selection"},
        {"Font... (Advanced)", "Changes the font of the selection"},
        {"Bold", "Makes the selection bold"},
        {"Italic", "Makes the selection italic"},
        {"Underline", "Underlines the selection"},
        {"Strike Out", "Strikes the selection out"},
        {"Overline", "Draws a line over the selection"},
        {"All Capitals", "Shows the selection in capitals"},
        {"Shrink Font", "Decreases the font size"},
        {"Grow Font", "Increases the font size"},
        {"Shrink Font by One Point", "Decreases the font size by one point"},
        {"Grow Font by One Point", "Increases the font size by one point"},
        {"Text Color...", "Changes the colour of the selected text"},
        {"Text Background Color...", "Changes the background colour of the selected text"},
        {"Paragraph...", "Changes the paragraph's indents, spacing and alignment"},
        {"Align Left", "Aligns the paragraph to the left"},
        {"Align Center", "Centres the paragraph"},
        {"Align Right", "Aligns the paragraph to the right"},
        {"Justify", "Aligns the paragraph to both margins"},
        {"Decrease Indent", "Decreases the paragraph's indent"},
        {"Increase Indent", "Increases the paragraph's indent"},
        {"Single Line Spacing", "Sets single line spacing"},
        {"1.5 Line Spacing", "Sets 1.5 line spacing"},
        {"Double Line Spacing", "Sets double line spacing"},
        {"Word Wrap", "Wraps lines at the margin or not"},
        {"Bullets", "Adds or removes bullets"},
        {"Numbering", "Adds or removes numbering"},
        {"Bullets and Numbering...", "Changes the bullets and numbering"},
        {"Paragraph Background Color...", "Changes the background colour of the paragraph"},
        {"Paragraph Borders and Background...", "Changes the paragraph's borders and background"},
        {"Background...", "Changes the document's background"},
        {"Insert Page Break", "Inserts a page break"},
        {"Remove Page Break", "Removes the page break"},
        {"File...", "Inserts the contents of a file"},
        {"Picture...", "Inserts a picture from a file"},
        {"Symbol...", "Inserts a symbol"},
        {"Horizontal Line", "Inserts a horizontal line"},
        {"Hypertext Link...", "Inserts or changes a hypertext link"},
        {"Insert Table...", "Inserts a table"},
        {"Insert Row Above", "Inserts a row above the current one"},
        {"Insert Row Below", "Inserts a row below the current one"},
        {"Insert Column Left", "Inserts a column left of the current one"},
        {"Insert Column Right", "Inserts a column right of the current one"},
        {"Delete Rows", "Deletes the selected rows"},
        {"Delete Columns", "Deletes the selected columns"},
        {"Delete Table", "Deletes the table"},
        {"Merge Cells", "Merges the selected cells"},
        {"Split Cells...", "Splits the selected cells"},
        {"Select Table", "Selects the table"},
        {"Select Columns", "Selects the columns of the selection"},
        {"Select Rows", "Selects the rows of the selection"},
        {"Select Cell", "Selects the cell"},
        {"Align Cell to the Top", "Aligns the cell's contents to the top"},
        {"Align Cell to the Middle", "Aligns the cell's contents to the middle"},
        {"Align Cell to the Bottom", "Aligns the cell's contents to the bottom"},
        {"Default Cell Vertical Alignment", "Gives the cell the table's vertical alignment"},
        {"Left Border", "Shows or hides the left border of the cells"},
        {"Top Border", "Shows or hides the top border of the cells"},
        {"Right Border", "Shows or hides the right border of the cells"},
        {"Bottom Border", "Shows or hides the bottom border of the cells"},
        {"All Borders", "Shows all borders of the cells"},
        {"No Borders", "Hides all borders of the cells"},
        {"Fill Color...", "Changes the background colour of the cells"},
        {"Table Properties...", "Changes the properties of the table"},
        {"Show Grid Lines", "Shows or hides the grid lines of tables without borders"},
    };
    return lijst;
}

} // namespace

Trichviewform::Trichviewform(QWidget* parent, std::unique_ptr<RichEditorDialogs> dialogs)
    : Trichvenster(parent, RichStyleSheet::outputWindow(), std::move(dialogs))
{
    setWindowTitle(QStringLiteral("RichView editor"));
    // The base constructor has already bound the print commands, but these read the hooks when
    // they run, so replacing the hooks here is in time.
    printer = []() -> QPrinter& { return runprinter(); };
    printenmag = [] { return printentoegestaan(); };
    printvraag = [] { return printerinstellingdialoog(); };

    Panel1 = new QWidget(this);
    auto* rij = new QHBoxLayout(Panel1);
    rij->setContentsMargins(6, 4, 6, 4);
    CheckBox1 = new QCheckBox(QStringLiteral("Selectie"), Panel1);
    BitBtn1 = new QPushButton(QStringLiteral("Naar Printer"), Panel1);
    BitBtn2 = new QPushButton(QStringLiteral("Naar Bestand"), Panel1);
    BitBtn3 = new QPushButton(QStringLiteral("Naar Klembord"), Panel1);
    BitBtn4 = new QPushButton(QStringLiteral("Naar Word"), Panel1);
    rij->addWidget(CheckBox1);
    rij->addStretch();
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4}) {
        // Push buttons in a dialog are auto-default, so Enter could otherwise click one of them,
        // for instance the one that prints.
        b->setAutoDefault(false);
        rij->addWidget(b);
    }
    // Slips the panel in before the status bar, the layout's last item. The base leaves five
    // items, as the menu bar does not count, so the panel takes index 4 and the status bar moves
    // to 5.
    inhoud->insertWidget(inhoud->count() - 1, Panel1);

    // Goes through the action, so the button follows the same route as the menu: the permission
    // check first, then the question.
    connect(BitBtn1, &QPushButton::clicked, acties->action(QStringLiteral("Print...")), &QAction::trigger);
    connect(BitBtn2, &QPushButton::clicked, acties->action(QStringLiteral("Save As...")), &QAction::trigger);
    connect(BitBtn3, &QPushButton::clicked, this, &Trichviewform::naarclipboard);
    connect(BitBtn4, &QPushButton::clicked, this, &Trichviewform::BitBtn4Click);
    // Has to follow the base constructor's work, which gives the two font commands the texts that
    // are searched for here.
    zethints();
}

void Trichviewform::zethints()
{
    for (const auto& [caption, lang] : omschrijvingen()) {
        QString kort = QString::fromLatin1(caption);
        QAction* a = nullptr;
        // The two font commands got their texts from the window, not from the layer, so they are
        // sought by text among the window's actions. Other captions go straight to the layer's
        // lookup.
        if (kort.startsWith(QLatin1String("Font... (")))
            for (QAction* b : findChildren<QAction*>())
                if (b->text() == kort)
                    a = b;
        if (!a)
            a = acties->action(kort);
        // Done after the lookup, which needs the full caption: "Open..." becomes "Open" and
        // "Font... (Standard)" becomes "Font (Standard)". The single dot of "1.5 Line Spacing"
        // stays.
        kort.remove(QLatin1String("..."));
        zethint(a, kort + QLatin1Char('|') + QString::fromLatin1(lang));
    }
}

// Works in a fixed order: title, empty paragraph, cell texts with the raster, separate lines,
// merges. Later steps build on earlier ones, as lines are laid over the raster and merging changes
// which cell a position refers to.
void Trichviewform::zendtabel(ttabel& tabel)
{
    const int rijen = tabel.aantalrijen(), kolommen = tabel.aantalkolommen();
    // A table without rows or columns adds nothing, not even its title.
    if (rijen <= 0 || kolommen <= 0)
        return;
    // Declared before the appender and so destroyed after it: everything the method adds, merges
    // included, falls within the group's lifetime.
    RichUndoGroup stap(*editor->document());
    RichAppender erbij(*editor->document(), RVStyle1);
    if (!tabel.titel.isEmpty())
        erbij.paragraph(tabel.titel, 0, 0);
    erbij.paragraph(QString(), 0, 1);
    // If no table comes back the method ends here, and the title and empty paragraph written
    // before it stay.
    QTextTable* t = erbij.table(rijen, kolommen);
    if (!t)
        return;
    QTextTableFormat tf = t->format();
    // The table itself draws no border, so the visible lines come from the cells alone. Without
    // spacing the borders of neighbouring cells meet.
    tf.setBorder(0);
    tf.setCellSpacing(0);
    tf.setBorderBrush(Qt::black);
    t->setFormat(tf);
    for (int r = 0; r < rijen; ++r)
        for (int k = 0; k < kolommen; ++k) {
            const tinfo& c = tabel.cel(r, k);
            // An empty cell gets no paragraph of its own but does get its borders below. Text
            // style 3 goes to underlined cells, 0 to the others.
            if (!c.tekst.isEmpty())
                erbij.cellParagraph(t, r, k, c.tekst, c.onderstreept ? 3 : 0, alineastijl(c.uitlijning));
            // The raster decides all four sides of the cell at once, on or off. The separate lines
            // come later, so they show in a table without raster too.
            for (Kant kant : {kLinks, kBoven, kRechts, kOnder})
                zetrand(t, r, k, kant, tabel.raster);
        }
    // A line stands on the same side as on the drawn, printed and Word table.
    auto binnen = [&](int r, int k) { return r >= 0 && r < rijen && k >= 0 && k < kolommen; };
    // The fields change role with the kind of line. For a line left or right of cells, a is the
    // column and b to d are the rows; for one above or below, b is the row and a to c are the
    // columns.
    for (const tlijn& l : tabel.lijnen) {
        switch (l.soort) {
        case lijnrechts:
        case lijnlinks:
            // Cuts the range to the table: with 4 rows, b = -1 and d = 9 runs over rows 0 to 3. A
            // range whose start lies past its end draws nothing, and a column outside the table is
            // skipped inside the loop.
            for (int r = std::max(0, l.b); r <= std::min(rijen - 1, l.d); ++r) {
                if (!binnen(r, l.a))
                    continue;
                const bool rechts = l.soort == lijnrechts;
                zetrand(t, r, l.a, rechts ? kRechts : kLinks, true);
                // An edge belongs to two cells, so it is set on both: a line right of column 2 is
                // also the left border of column 3. At the table's outer edge there is no
                // neighbour and the one border suffices.
                const int buur = rechts ? l.a + 1 : l.a - 1;
                if (binnen(r, buur))
                    zetrand(t, r, buur, rechts ? kLinks : kRechts, true);
            }
            break;
        case lijnonder:
        case lijnboven:
            // The same for horizontal lines, now along the columns: a line under row 0 sets the
            // bottom of row 0 and the top of row 1.
            for (int k = std::max(0, l.a); k <= std::min(kolommen - 1, l.c); ++k) {
                if (!binnen(l.b, k))
                    continue;
                const bool onder = l.soort == lijnonder;
                zetrand(t, l.b, k, onder ? kOnder : kBoven, true);
                const int buur = onder ? l.b + 1 : l.b - 1;
                if (binnen(buur, k))
                    zetrand(t, buur, k, onder ? kBoven : kOnder, true);
            }
            break;
        default: break;
        }
    }
    if (!tabel.samenvoegingen.empty()) {
        // Merging comes last, because the loops above address cells by their unmerged row and
        // column. Afterwards the covered positions would lead to the merged cell, and border calls
        // for them would change that cell.
        tabel.sorteersamenvoegingen();
        // Bounds are inclusive and mergeCells wants counts, hence the + 1: rows 1 to 3 with
        // columns 0 to 1 become 3 rows by 2 columns from cell (1, 0). Groups that geldig rejects
        // are left unmerged.
        for (const tsamenvoeging& g : tabel.samenvoegingen)
            if (tabel.geldig(g))
                t->mergeCells(g.boven, g.links, g.onder - g.boven + 1, g.rechts - g.links + 1);
    }
    // Also scrolls the editor, so the newest output is in view.
    editor->moveCursor(QTextCursor::End);
}

// Makes one paragraph per string, with text and paragraph style 0. An empty list changes nothing
// and leaves the caret where it is.
void Trichviewform::zendlijst(const QStringList& regels)
{
    if (regels.isEmpty())
        return;
    RichUndoGroup stap(*editor->document());
    RichAppender erbij(*editor->document(), RVStyle1);
    for (const QString& r : regels)
        erbij.paragraph(r, 0, 0);
    editor->moveCursor(QTextCursor::End);
}

void Trichviewform::zendplaatje(const QImage& plaatje)
{
    if (plaatje.isNull())
        return;
    RichUndoGroup stap(*editor->document());
    RichAppender erbij(*editor->document(), RVStyle1);
    // copy makes a deep copy, so the document does not depend on a pixel buffer that the caller
    // may own and reuse. A null image was turned away above.
    erbij.picture(plaatje.copy());
    editor->moveCursor(QTextCursor::End);
}

void Trichviewform::naarclipboard()
{
    QTextDocument* doc = editor->document();
    const QTextCursor keuze = editor->textCursor();
    // A separate cursor selects the whole document, so the user's own caret and selection stay as
    // they are.
    QTextCursor alles(doc);
    alles.select(QTextCursor::Document);
    // The tick counts only when something is selected; ticked without a selection, the whole
    // document is copied.
    const QTextDocumentFragment deel = CheckBox1->isChecked() && keuze.hasSelection() ? keuze.selection()
                                                                                      : alles.selection();
    // The clipboard takes ownership of the data object, hence the release.
    QGuiApplication::clipboard()->setMimeData(richMimeData(*doc, deel).release());
}

void Trichviewform::BitBtn4Click()
{
    // The copy must come first, as the transfer starts from the clipboard; the user's earlier
    // clipboard contents are replaced. The form is made at the first use and kept for later
    // clicks.
    naarclipboard();
    if (!woordform)
        woordform = std::make_unique<TwoordForm>();
    woordform->clipboardnaarword();
}

void Trichviewform::changeEvent(QEvent* e)
{
    Trichvenster::changeEvent(e);
    // This event comes when the window loses activation as well as when it gains it;
    // isActiveWindow picks out the gain.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void Trichviewform::FormActivate()
{
    // Works once per window: later activations leave the caret where the user put it.
    if (!eersteactivering_)
        return;
    eersteactivering_ = false;
    // The editor lays the document out as it changes; only the caret needs to be at the end.
    editor->moveCursor(QTextCursor::End);
}

// Refreshes geheugen at each call and agrees to close in every case, so the ignoring branch in
// closeEvent matters only once this can return false.
bool Trichviewform::FormCloseQuery()
{
    geheugen = editor->rtf();
    return true;
}

void Trichviewform::closeEvent(QCloseEvent* e)
{
    // Runs before the base class handles the close, so the document is stored while the window is
    // still open.
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    Trichvenster::closeEvent(e);
}

} // namespace pm
