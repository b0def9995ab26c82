/*
 * Edits one rich text document in a window, with file handling for opening, saving and exporting.
 * The state that matters is the file name in bestandsnaam_ and the document's own modified flag:
 * loading, saving and starting anew clear the flag, and gewijzigd reads it. New, Open and closing
 * first pass through saveifneeded, which may call save and from there saveas. FormCreate replaces
 * the file actions of the underlying editor layer with this window's methods. A file named on the
 * command line is loaded at the first activation, not during construction.
 */
#include "lessonbook/gui/rvfeditor.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QSaveFile>
#include <QTextDocumentWriter>

#include "core/bestandsdialogen.h"
#include "core/taal.h"
#include "lessonbook/boekbestanden.h"
#include "platform/richtext/gui/richeditoractions.h"
#include "platform/richtext/gui/richtexteditor.h"
#include "platform/richtext/richhtml.h"
#include "platform/richtext/rtfreader.h"

namespace pm::lessonbook {

namespace {

const QString kOpenfilter = QStringLiteral("RichView Format Files (*.rvf)|*.rvf");
const QString kBewaarfilter = QStringLiteral("RichView Format Files (*.rvf)|*.rvf|Richview Format(*.rtf)|*.rtf");
// What the layer writes, by the save dialog's filter index.
const QString kExportfilter = QStringLiteral(
    "Rich text (*.rtf)|*.rtf|HTML (*.html)|*.html|OpenDocument text (*.odt)|*.odt|Plain text (*.txt)|*.txt");

// The menu captions with their access keys; found by the caption without "&".
const char* const kCaptions[] = {"&File",
                                 "&Edit",
                                 "Fo&nt",
                                 "&Paragraph",
                                 "F&ormat",
                                 "&Insert",
                                 "&Table",
                                 "E&xit",
                                 "&New",
                                 "&Open...",
                                 "P&rint Preview",
                                 "&Print...",
                                 "Cu&t",
                                 "&Copy",
                                 "&Paste",
                                 "&Bold",
                                 "&Italic",
                                 "&Underline",
                                 "&Strike Out",
                                 "&Overline",
                                 "&Word Wrap",
                                 "&Undo",
                                 "&Redo",
                                 "&Save",
                                 "Save &As...",
                                 "&Export...",
                                 "&Insert Table...",
                                 "Select &All",
                                 "Align &Left",
                                 "Align &Center",
                                 "Align &Right",
                                 "&Justify",
                                 "&Decrease Indent",
                                 "&Increase Indent",
                                 "Character Case",
                                 "Insert Row &Above",
                                 "Insert Row &Below",
                                 "Insert Column &Left",
                                 "Insert Column &Right",
                                 "Delete R&ows",
                                 "Delete &Columns",
                                 "&Merge Cells",
                                 "&Split Cells...",
                                 "&Bullets and Numbering...",
                                 "Paragraph &Background Color...",
                                 "Select &Table",
                                 "Select Col&umns",
                                 "Select Ro&ws",
                                 "Select C&ell",
                                 "Style",
                                 "&Size",
                                 "S&hrink Font",
                                 "&Grow Font",
                                 "Shri&nk Font by One Point",
                                 "G&row Font by One Point",
                                 "&All Capitals",
                                 "&Find...",
                                 "Find &Next",
                                 "&Replace...",
                                 "Text &Color...",
                                 "Text Bac&kground Color...",
                                 "&Delete Table",
                                 "&Paragraph...",
                                 "&Fill Color...",
                                 "&File...",
                                 "&Picture...",
                                 "Paste &Special...",
                                 "&Single Line Spacing",
                                 "1.5 Li&ne Spacing",
                                 "&Double Line Spacing",
                                 "&Insert Page Break",
                                 "&Remove Page Break",
                                 "Align Cell to the &Top",
                                 "Align Cell to the &Middle",
                                 "Align Cell to the &Bottom",
                                 "&Default Cell Vertical Alignment",
                                 "Paragraph &Borders and Background...",
                                 "Object &Properties...",
                                 "&Horizontal Line",
                                 "Hypertext &Link...",
                                 "Table &Properties...",
                                 "Show &Grid Lines",
                                 "&Symbol...",
                                 "&Left Border",
                                 "&Top Border",
                                 "&Right Border",
                                 "&Bottom Border",
                                 "&All Borders",
                                 "&No Borders",
                                 "&Bullets",
                                 "&Numbering",
                                 "&Background..."};

// The tool-button hints, "short|long"; the action is found by the short part.
const char* const kHints[] = {"New|Creates a new blank document",
                              "Open|Opens a document from disk",
                              "Save|Saves the document to disk",
                              "Print Preview|Shows the document as it will be printed",
                              "Print|Sets print settings and prints the document",
                              "Cut|Cuts the selection and puts it on the Clipboard",
                              "Copy|Copies the selection and puts it on the Clipboard",
                              "Paste|Inserts the Clipboard contents",
                              "Undo|Reverts the last action",
                              "Redo|Redoes the last undone action",
                              "Bold|Changes the style of selected text to bold",
                              "Italic|Changes the style of selected text to italic",
                              "Underline|Changes the style of selected text to underline",
                              "Strike Out|Strikes out the selected text",
                              "Align Left|Aligns the selected text to the left",
                              "Align Center|Centers the selected text",
                              "Align Right|Aligns the selected text to the right",
                              "Justify|Aligns the selected text to both left and right sides",
                              "Decrease Indent|Dereases left indent of the selected paragraphs",
                              "Increase Indent|Increases left indent of the selected paragraphs",
                              "Insert Column Left|Insert a new column to the left of selected cells",
                              "Insert Table|Inserts a new table",
                              "Insert Column Right|Insert a new column to the right of selected cells",
                              "Insert Row Above|Inserts a new row above the selected cells",
                              "Insert Row Below|Inserts a new row below the selected cells",
                              "Delete Rows|Deletes rows with the selected cells",
                              "Delete Columns|Deletes columns with the selected cells",
                              "Merge Cells|Merges the selected cells",
                              "Split Cells|Splits the selected cells",
                              "Overline|Adds line over the selected text",
                              "Grow Font by One Point|Grows height of the selected text by 1 point",
                              "Shrink Font by One Point|Shrinks height of the selected text by 1 point",
                              "Find|Finds specified text in the document",
                              "Text Color|Changes color of the selected text",
                              "Text Background Color|Changes background color of the selected text",
                              "Paragraph Background Color|Sets background color of paragraphs",
                              "Delete Table|Deletes the table",
                              "Insert Picture|Inserts a picture from disk",
                              "Insert Hyperlink|Inserts a hypertext link",
                              "Left Border|Shows or hides left cell border",
                              "Right Border|Shows or hides right cell border",
                              "Top Border|Shows or hides top cell border",
                              "All Borders|Shows or hides all cell borders",
                              "No Borders|Hides all cell borders",
                              "Numbering|Adds or removes numberings for the paragraph",
                              "Bullets|Adds or removes bullets for the paragraph"};

// The layer's caption of a button whose hint names it otherwise.
QString laagcaption(const QString& kort)
{
    if (kort == QLatin1String("Insert Picture"))
        return QStringLiteral("Picture...");
    if (kort == QLatin1String("Insert Hyperlink"))
        return QStringLiteral("Hypertext Link...");
    if (kort == QLatin1String("Paragraph Background Color") || kort == QLatin1String("Text Color") ||
        kort == QLatin1String("Text Background Color"))
        return kort + QStringLiteral("...");
    return kort;
}

// Parses into a throwaway document as a trial, so that laad can refuse a damaged file while the
// text in the editor is still intact. On failure bytes may already be filled and should not be
// used.
bool leesrtf(const QString& bestand, QByteArray& bytes)
{
    QFile in(bestand);
    // isFile also turns down a folder, not just a missing path.
    if (!QFileInfo(bestand).isFile() || !in.open(QIODevice::ReadOnly))
        return false;
    bytes = in.readAll();
    QTextDocument proef;
    return looksLikeRtf(bytes) && readRtf(bytes, proef).ok;
}

} // namespace

// mid(1) drops the program's own name. The current folder is recorded now, so a later change of
// working directory does not alter where a relative argument points. FormCreate runs in the body
// because it needs the editor, menus and actions of the base class.
Trichviewform::Trichviewform(QWidget* parent, std::unique_ptr<RichEditorDialogs> dialogs)
    : Trichvenster(parent, rvfstijlen(), std::move(dialogs)), argumenten_(QCoreApplication::arguments().mid(1)),
      startmap_(QDir::currentPath())
{
    setObjectName(QStringLiteral("richviewform"));
    FormCreate();
}

// Has effect only before the first activation, since FormActivate reads both values once.
void Trichviewform::zetopdrachtregel(const QStringList& argumenten, const QString& startmap)
{
    argumenten_ = argumenten;
    startmap_ = startmap;
}

bool Trichviewform::gewijzigd() const
{
    return editor->document()->isModified();
}

void Trichviewform::FormCreate()
{
    // No name means an untitled document: save then turns to saveas, and the title shows
    // "untitled".
    bestandsnaam_.clear();
    bindbestandsacties();
    // The font boxes complete nothing while typed: a half-typed name is no font.
    if (cmbFont->completer())
        cmbFont->setCompleter(nullptr);
    if (cmbFontSize->completer())
        cmbFontSize->setCompleter(nullptr);
    // The text is cleared before style 0 is applied, so that the empty document starts typing in
    // that style, both as its default font and as the current format.
    editor->clear();
    editor->document()->setDefaultFont(RVStyle1.textFormat(0).font());
    editor->setCurrentCharFormat(RVStyle1.textFormat(0));
    // The flag is raised only for the duration of this call, as in laad, and must drop again
    // directly afterwards so that later actions of the user do not run under it.
    terugkoppeling_ = true;
    editorCurTextStyleChanged();
    terugkoppeling_ = false;
    zetcaptions();
    zetkop();
    // Clearing and formatting above can count as changes. Resetting the flag after them keeps an
    // untouched new window from asking about saving.
    editor->document()->setModified(false);
    eersteactivering_ = true;
}

// Points the file actions at this window's methods. It looks actions up by caption without "&" but
// with the dots, and passes over a caption the layer does not have.
void Trichviewform::bindbestandsacties()
{
    const auto bind = [this](const char* caption, void (Trichviewform::*doe)()) {
        QAction* a = acties->action(QString::fromLatin1(caption));
        if (!a)
            return;
        // Removes every existing receiver of the action first; otherwise one click would run the
        // layer's own handling as well as this window's.
        disconnect(a, &QAction::triggered, nullptr, nullptr);
        connect(a, &QAction::triggered, this, [this, doe] { (this->*doe)(); });
    };
    bind("New", &Trichviewform::New1Click);
    bind("Open...", &Trichviewform::Load1Click);
    bind("Save", &Trichviewform::Save1Click);
    bind("Save As...", &Trichviewform::SaveAs1Click);
    bind("Export...", &Trichviewform::Export1Click);
    // Only connections to this window are removed, so other receivers of the signal stay, and
    // binding again does not make Exit run twice.
    disconnect(acties, &RichEditorActions::exitRequested, this, nullptr);
    connect(acties, &RichEditorActions::exitRequested, this, &Trichviewform::mitExitClick);
}

void Trichviewform::zetcaptions()
{
    for (const char* c : kCaptions) {
        const QString caption = QString::fromLatin1(c);
        // The key is the caption without access marks: "Save &As..." is looked up as "Save As...".
        const QString sleutel = QString(caption).remove(QChar('&'));
        if (QAction* a = acties->action(sleutel))
            a->setText(caption);
        // The top menus are not in the action table, so they are matched by their shown text.
        // After the change "File" reads "&File" and no longer matches, so a second run leaves it
        // alone.
        for (QAction* m : MainMenu1->actions())
            if (m->text() == sleutel)
                m->setText(caption);
    }
    for (const char* h : kHints) {
        const QString hint = QString::fromLatin1(h);
        // The part before the bar is the button's name: "New|Creates a new blank document" gives
        // "New".
        const QString kort = hint.left(hint.indexOf(QChar('|')));
        QAction* a = acties->action(laagcaption(kort));
        // Hints leave out the dots that many captions carry, so "Open" gets a second try as
        // "Open...".
        if (!a)
            a = acties->action(kort + QStringLiteral("..."));
        zethint(a, hint);
    }
}

// The title for a new or opened document, with the folder left out of the name.
// bestandsnaamgewijzigd sets a differently worded title after Save As.
void Trichviewform::zetkop()
{
    const QString deel = QFileInfo(bestandsnaam_).fileName();
    setWindowTitle(QStringLiteral("RVF editor  ") + (deel.isEmpty() ? QStringLiteral("untitled") : deel));
}

// Also passes the new name on to the actions. saveas calls it after the write has cleared the
// modified flag, so the title then reads like "note.rvf - RVF texteditor", without the star.
void Trichviewform::bestandsnaamgewijzigd()
{
    const QString deel = QFileInfo(bestandsnaam_).fileName();
    acties->setFileName(bestandsnaam_);
    setWindowTitle(deel + (gewijzigd() ? QStringLiteral(" (*)") : QString()) + QStringLiteral(" - RVF texteditor"));
}

void Trichviewform::changeEvent(QEvent* e)
{
    Trichvenster::changeEvent(e);
    // The event comes both when the window gains and when it loses activation; isActiveWindow lets
    // only the first kind through.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

// Opens the file from the command line, once. Only the first argument is considered, and its
// extension may be in either case, so NOTE.RVF works too.
void Trichviewform::FormActivate()
{
    if (!eersteactivering_)
        return;
    // Cleared before anything else: an error message from laad takes the activation and gives it
    // back, which would otherwise start the load again.
    eersteactivering_ = false;
    if (argumenten_.isEmpty())
        return;
    const QString eerste = argumenten_.first();
    if (!eerste.toLower().endsWith(QLatin1String(".rvf")))
        return;
    // An absolute path stays as it is; "notes/a.rvf" with start folder "/work" becomes
    // "/work/notes/a.rvf".
    const QString bestand = QDir(startmap_).absoluteFilePath(eerste);
    // A missing file is passed over silently here, whereas laad would show a message.
    if (!QFileInfo(bestand).isFile())
        return;
    if (laad(bestand))
        zetkop();
}

// Replaces the document by the file's contents, or leaves text and name as they were when the file
// cannot be read. It does not ask about unsaved changes and does not set the title; callers do
// both where needed.
bool Trichviewform::laad(const QString& bestand)
{
    QByteArray bytes;
    if (!leesrtf(bestand, bytes)) {
        melding(QStringLiteral("The file ") + bestand + QStringLiteral(" cannot be read"), QString(), mtError, mbOK);
        return false;
    }
    editor->clear();
    editor->loadRtf(bytes);
    // Without this, Undo could step back past the load into the previous text. The modified flag
    // is reset after loading too, since inserting the text counts as a change.
    editor->document()->clearUndoRedoStacks();
    editor->document()->setModified(false);
    bestandsnaam_ = bestand;
    acties->setFileName(bestand);
    // The cursor goes to the start first, so that the style feedback below describes the beginning
    // of the text.
    editor->moveCursor(QTextCursor::Start);
    terugkoppeling_ = true;
    editorCurTextStyleChanged();
    terugkoppeling_ = false;
    return true;
}

bool Trichviewform::openen()
{
    // False means the user cancelled or the save failed, and then nothing is opened. After a No,
    // cancelling the file dialog still leaves the changed text in the editor, marked as modified.
    if (!saveifneeded())
        return false;
    tbestandsvraag vraag;
    vraag.soort = tbestandsdialoog::openen;
    vraag.filter = kOpenfilter;
    vraag.standaardextensie = QStringLiteral("rvf");
    vraag.bestandmoetbestaan = true;
    QString naam = bestandsnaam_;
    if (!bestandsdialoog(vraag, naam))
        return false;
    if (!laad(naam))
        return false;
    zetkop();
    return true;
}

// QSaveFile writes to a temporary file and replaces the target only at commit, so a failure
// halfway leaves the old file intact. The name and the modified flag are left alone, which lets
// Export1Click use it as well.
bool Trichviewform::schrijf(const QString& bestand)
{
    QSaveFile uit(bestand);
    return uit.open(QIODevice::WriteOnly) && uit.write(editor->rtf()) >= 0 && uit.commit();
}

// Saves under the current name. Without one it calls saveas, which sets the chosen name and calls
// save again, so the second pass goes on to write.
bool Trichviewform::save()
{
    if (bestandsnaam_.isEmpty())
        return saveas();
    // Both filters write the layer's stored form, RTF.
    if (!schrijf(bestandsnaam_)) {
        melding(QStringLiteral("The file ") + bestandsnaam_ + QStringLiteral(" cannot be written"), QString(), mtError,
                mbOK);
        return false;
    }
    // Reached only after a successful write; after a failure the document stays modified and
    // closing will ask again.
    editor->document()->setModified(false);
    return true;
}

bool Trichviewform::saveas()
{
    tbestandsvraag vraag;
    vraag.soort = tbestandsdialoog::bewaren;
    vraag.filter = kBewaarfilter;
    vraag.standaardextensie = QStringLiteral("rvf");
    vraag.overschrijfvraag = true;
    vraag.filterindex = filterindex_;
    QString naam = bestandsnaam_;
    if (!bestandsdialoog(vraag, naam))
        return false;
    // save writes to bestandsnaam_, so the new name has to be in place before the call. The old
    // name is kept to put back if writing fails; otherwise the next Save would go to a file that
    // was never written. The chosen filter is remembered either way, for the next dialog.
    const QString vorige = bestandsnaam_;
    filterindex_ = vraag.filterindex;
    bestandsnaam_ = naam;
    if (!save()) {
        bestandsnaam_ = vorige;
        return false;
    }
    bestandsnaamgewijzigd();
    return true;
}

void Trichviewform::nieuw()
{
    if (!saveifneeded())
        return;
    // The name is dropped along with the text; if it stayed, the next Save would overwrite the
    // previous file with the new document.
    bestandsnaam_.clear();
    acties->setFileName(QString());
    zetkop();
    editor->clear();
    editor->document()->clearUndoRedoStacks();
    editor->setCurrentCharFormat(RVStyle1.textFormat(0));
    editor->document()->setModified(false);
}

// True means the caller may go on and discard the text. An unmodified document passes without a
// question.
bool Trichviewform::saveifneeded()
{
    if (!gewijzigd())
        return true;
    switch (
        melding(QStringLiteral("Save file now?"), QStringLiteral("File was modified"), mtConfirmation, mbYesNoCancel)) {
    // The result of save is passed on, so a cancelled Save As or a failed write stops the closing,
    // opening or clearing that asked.
    case mrYes: return save();
    case mrNo: return true;
    // Cancel, or any answer other than Yes and No, counts as staying in the document.
    default: return false;
    }
}

// Writes a copy in another format. Neither the file name nor the modified flag changes, so an
// exported document still counts as unsaved.
void Trichviewform::Export1Click()
{
    tbestandsvraag vraag;
    vraag.soort = tbestandsdialoog::bewaren;
    vraag.filter = kExportfilter;
    vraag.overschrijfvraag = true;
    // Suggests the current name without its last extension: "note.v2.rvf" becomes "note.v2". An
    // untitled document gives no suggestion.
    QString naam = bestandsnaam_.isEmpty() ? QString() : QFileInfo(bestandsnaam_).completeBaseName();
    if (!bestandsdialoog(vraag, naam))
        return;
    const QTextDocument& doc = *editor->document();
    bool gelukt = false;
    // The filter index counts from 1 in the order of kExportfilter. RTF is entry 1 and is handled
    // by the default branch, so adding or moving a filter there means changing these cases too.
    switch (vraag.filterindex) {
    case 2: gelukt = writeRichHtml(doc, naam, QFileInfo(naam).completeBaseName(), QStringLiteral("img")); break;
    case 3: {
        // The ODF writer closes its device: it writes to memory first.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSaveFile uit(naam);
        // The target is opened only once the conversion in memory has succeeded, and replaced only
        // at commit, so a failed export keeps an existing file.
        gelukt = QTextDocumentWriter(&buffer, "odf").write(&doc) && uit.open(QIODevice::WriteOnly) &&
                 uit.write(bytes) >= 0 && uit.commit();
        break;
    }
    case 4: {
        // UTF-8: a plain-text export keeps every character the document holds.
        QSaveFile uit(naam);
        // Each step runs only if the one before it succeeded; without the commit at the end
        // QSaveFile would discard what was written.
        gelukt = uit.open(QIODevice::WriteOnly) && uit.write(doc.toPlainText().toUtf8()) >= 0 && uit.commit();
        break;
    }
    default: gelukt = schrijf(naam); break;
    }
    if (!gelukt)
        melding(QStringLiteral("SAVE NOT SUCCESS"), QString(), mtError, mbOK);
}

bool Trichviewform::FormCloseQuery()
{
    return saveifneeded();
}

void Trichviewform::mitExitClick()
{
    // Asks nothing itself: closing leads to reject, which does, and a question here would appear
    // twice.
    close();
}

void Trichviewform::reject()
{
    // Closing, Escape and Exit all ask about unsaved changes first.
    if (!FormCloseQuery())
        return;
    // Reached only with consent; after a Cancel or a failed save the window simply stays open with
    // its text.
    Trichvenster::reject();
}

} // namespace pm::lessonbook
