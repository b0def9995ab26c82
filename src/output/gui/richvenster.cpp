/*
 * Puts a rich-text editor in a dialog with its menus, tool bars, font boxes, ruler and status bar,
 * and routes events between them. Caret moves reach editorCurTextStyleChanged, which writes font
 * and size into the boxes while stijlweergave_ is set. User input runs the other way: a list
 * choice or Enter goes to cmbFontClick or cmbFontSizeClick, which merge one property into the
 * selection. The print commands call the printer, printenmag and printvraag hooks at the moment
 * they run, so a derived constructor can still replace the defaults set here.
 */
#include "output/gui/richvenster.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/linkopener.h"
#include "platform/richtext/gui/richeditoractions.h"
#include "platform/richtext/gui/richprint.h"
#include "platform/richtext/gui/richruler.h"
#include "platform/richtext/gui/richtexteditor.h"

namespace pm {

namespace {
// Created at the first call and shared by the windows that keep the default hook, so a page setup
// made in one holds in the next. It is not deleted, so no printer destructor runs while the
// program shuts down.
QPrinter& eigenprinter()
{
    static QPrinter* p = new QPrinter(QPrinter::HighResolution);
    return *p;
}
} // namespace

Trichvenster::Trichvenster(QWidget* parent, RichStyleSheet stijlen, std::unique_ptr<RichEditorDialogs> dialogs)
    : QDialog(parent), RVStyle1(std::move(stijlen)), dialogs_(std::move(dialogs))
{
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    // Must come before acties is built: that object gets the bare pointer, while the window stays
    // the owner.
    if (!dialogs_)
        dialogs_ = std::make_unique<StandardRichEditorDialogs>(this);
    printer = []() -> QPrinter& { return eigenprinter(); };
    printenmag = [] { return true; };
    printvraag = [this] {
        QPrintDialog d(&printer(), this);
        return d.exec() == QDialog::Accepted;
    };

    editor = new RichTextEditor(this);
    // Text without a font of its own takes style 0's font; editorCurTextStyleChanged falls back on
    // this same default.
    editor->document()->setDefaultFont(RVStyle1.textFormat(0).font());
    acties = new RichEditorActions(editor, dialogs_.get(), this);
    MainMenu1 = new QMenuBar(this);
    acties->fillMenuBar(MainMenu1);

    ToolBar1 = new QToolBar(QStringLiteral("File"), this);
    ToolBar2 = new QToolBar(QStringLiteral("Format"), this);
    ToolBar3 = new QToolBar(QStringLiteral("Font"), this);
    for (const char* c : {"New", "Open...", "Save", "Print...", "Print Preview"})
        ToolBar1->addAction(acties->action(c));
    ToolBar1->addSeparator();
    for (const char* c : {"Cut", "Copy", "Paste", "Undo", "Redo", "Find..."})
        ToolBar1->addAction(acties->action(c));
    for (const char* c : {"Bold", "Italic", "Underline", "Align Left", "Align Center", "Align Right", "Justify",
                          "Bullets", "Numbering", "Decrease Indent", "Increase Indent"})
        ToolBar2->addAction(acties->action(c));
    ToolBar2->addSeparator();
    for (const char* c : {"Text Color...", "Text Background Color...", "Paragraph Background Color..."})
        ToolBar2->addWidget(kleurknop(QString::fromLatin1(c)));
    acties->addFontBoxes(ToolBar3);
    cmbFont = acties->fontBox();
    cmbFontSize = acties->sizeBox();
    // The layer applies every text the font box shows, typed halfway or unknown; here a name
    // applies when chosen from the list or confirmed with Enter, and only when it is listed.
    disconnect(cmbFont, &QFontComboBox::currentFontChanged, acties, nullptr);
    // textActivated reports a choice by the user, not the setEditText calls that follow the caret.
    connect(cmbFont, &QComboBox::textActivated, this, [this] { cmbFontClick(); });
    // The filter sits on the box and on its line edit, since the key press can be delivered to
    // either.
    cmbFont->installEventFilter(this);
    if (cmbFont->lineEdit())
        cmbFont->lineEdit()->installEventFilter(this);
    cmbFontSize->installEventFilter(this);
    if (cmbFontSize->lineEdit())
        cmbFontSize->lineEdit()->installEventFilter(this);
    // The layer has one font dialog; both of the window's font commands open it.
    if (QAction* font = acties->action(QStringLiteral("Font..."))) {
        // From here on both font commands carry texts that a search among the window's actions can
        // tell apart. The new action triggers the first one, so a handler on that one serves both.
        font->setText(QStringLiteral("Font... (Standard)"));
        auto* uitgebreid = new QAction(QStringLiteral("Font... (Advanced)"), this);
        connect(uitgebreid, &QAction::triggered, font, &QAction::trigger);
        for (QAction* m : MainMenu1->actions())
            if (m->menu() && m->menu()->actions().contains(font)) {
                const QList<QAction*> items = m->menu()->actions();
                const int i = int(items.indexOf(font));
                // Goes right after the existing font command. If that is the last item, say index
                // 4 of 5, then 5 < 5 fails and the null position makes insertAction append.
                m->menu()->insertAction(i + 1 < items.size() ? items[i + 1] : nullptr, uitgebreid);
            }
        ToolBar3->addAction(font);
    }

    RVRuler1 = new RichRuler(editor, this);
    connect(RVRuler1, &RichRuler::marginsChanged, this, &Trichvenster::RVAControlPanel1MarginsChanged);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);

    inhoud = new QVBoxLayout(this);
    inhoud->setContentsMargins(0, 0, 0, 0);
    inhoud->setSpacing(0);
    inhoud->setMenuBar(MainMenu1);
    auto* balken = new QHBoxLayout;
    balken->setSpacing(0);
    balken->addWidget(ToolBar1);
    balken->addWidget(ToolBar3, 1);
    inhoud->addLayout(balken);
    inhoud->addWidget(ToolBar2);
    inhoud->addWidget(RVRuler1);
    // The stretch of 1 gives the editor the height left over. Windows that add panels count on the
    // status bar staying the last item of this layout.
    inhoud->addWidget(editor, 1);
    inhoud->addWidget(StatusBar1);

    connect(editor, &QTextEdit::currentCharFormatChanged, this, [this] { editorCurTextStyleChanged(); });
    connect(editor, &RichTextEditor::linkActivated, this, &Trichvenster::editorJump);
    connect(acties, &RichEditorActions::exitRequested, this, [this] {
        // mitExitClick: ends a modal run with OK, else closes.
        if (isModal())
            accept();
        else
            close();
    });
    // Needs the actions to exist, and it drops receivers already connected to the three print
    // signals, so connect others after this call.
    bindprinten();
    // Fills the boxes for the starting format, without waiting for a change signal.
    editorCurTextStyleChanged();
    // Never narrower than the format bar: its buttons stay on it.
    setMinimumWidth(ToolBar2->sizeHint().width());
    resize(760, 560);
}

Trichvenster::~Trichvenster() = default;

// Splits at the first bar: "Bold|Makes the selection bold" gives the tool tip "Bold" and the rest
// as status tip. Without a bar the whole text serves as both. A null action is ignored, so callers
// may pass a lookup result as it comes.
void Trichvenster::zethint(QAction* a, const QString& hint)
{
    if (!a)
        return;
    const int bar = int(hint.indexOf(QLatin1Char('|')));
    a->setToolTip(bar < 0 ? hint : hint.left(bar));
    a->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

namespace {

// The colour buttons' pictures: a letter over a bar of its colour, a letter on a marked ground,
// a paragraph sign on a filled ground. Drawn here so that they look the same on every desktop.
QIcon kleurplaatje(const QString& caption)
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(13);
    p.setFont(f);
    if (caption.startsWith(QLatin1String("Text Color"))) {
        p.drawText(QRect(0, 0, 20, 16), Qt::AlignCenter, QStringLiteral("A"));
        // The letter is centred in the top 16 rows, which leaves rows 16 to 18 free for the bar.
        p.fillRect(QRect(3, 16, 14, 3), QColor(0xC0, 0x00, 0x00));
    } else if (caption.startsWith(QLatin1String("Text Background"))) {
        p.fillRect(QRect(2, 3, 16, 14), QColor(0xFF, 0xF0, 0x40));
        p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, QStringLiteral("A"));
    } else {
        // The ground is painted before the sign, or it would cover it.
        p.fillRect(QRect(2, 2, 16, 16), QColor(0xA0, 0xD0, 0xFF));
        p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, QString(QChar(0x00B6)));
    }
    return QIcon(pm);
}

} // namespace

// Without an action for the caption the button still appears, with the caption as tool tip, and a
// click then triggers nothing.
QToolButton* Trichvenster::kleurknop(const QString& caption)
{
    auto* knop = new QToolButton(this);
    QAction* a = acties->action(caption);
    knop->setText(caption);
    // A picture with the caption as its tool tip: three captions would push the bar's other
    // buttons into its overflow menu.
    knop->setIcon(kleurplaatje(caption));
    knop->setToolButtonStyle(Qt::ToolButtonIconOnly);
    knop->setToolTip(a ? a->toolTip() : caption);
    knop->setCheckable(true);
    knop->setObjectName(caption);
    // Down while the colour picker is open.
    connect(knop, &QToolButton::clicked, this, [knop, a] {
        // A click toggles a checkable button by itself; setting both states outright leaves it up
        // afterwards whatever it was before.
        knop->setChecked(true);
        if (a)
            a->trigger();
        knop->setChecked(false);
    });
    return knop;
}

void Trichvenster::editorCurTextStyleChanged()
{
    // The layer's boxes already follow the caret; the flag keeps our own handlers quiet.
    stijlweergave_ = true;
    const QTextCharFormat f = editor->currentCharFormat();
    const QStringList families = f.fontFamilies().toStringList();
    const QString familie = families.isEmpty() ? editor->document()->defaultFont().family() : families.first();
    // A box that has the focus is left alone, or a caret update would overwrite a half-typed
    // entry.
    if (cmbFont->lineEdit() && !cmbFont->hasFocus())
        cmbFont->setEditText(familie);
    // fontPointSize gives 0 when the format sets no size; the document's default size is shown
    // then.
    const qreal punt = f.fontPointSize() > 0 ? f.fontPointSize() : editor->document()->defaultFont().pointSizeF();
    if (!cmbFontSize->hasFocus())
        cmbFontSize->setEditText(QString::number(punt));
    // Nothing between setting and clearing the flag may return early, or both boxes would stop
    // applying input.
    stijlweergave_ = false;
}

void Trichvenster::cmbFontClick()
{
    if (stijlweergave_)
        return;
    const QString naam = cmbFont->currentText().trimmed();
    // Matches the whole name without regard to case: " arial " is trimmed and finds "Arial", and
    // the list's own spelling is what gets applied. An unlisted name beeps and leaves the document
    // as it was.
    const int i = cmbFont->findText(naam, Qt::MatchFixedString);
    if (i < 0) {
        QApplication::beep();
        return;
    }
    // The format holds the family alone, so merging it keeps the selection's sizes, weights and
    // colours.
    QTextCharFormat f;
    f.setFontFamilies({cmbFont->itemText(i)});
    editor->mergeCurrentCharFormat(f);
    editor->setFocus();
}

void Trichvenster::cmbFontSizeClick()
{
    if (stijlweergave_)
        return;
    bool ok = false;
    const qreal punt = cmbFontSize->currentText().toDouble(&ok);
    if (!ok || punt < 1 || punt > 1638) {
        QApplication::beep();
        return;
    }
    QTextCharFormat f;
    f.setFontPointSize(punt);
    editor->mergeCurrentCharFormat(f);
    editor->setFocus();
}

bool Trichvenster::eventFilter(QObject* o, QEvent* e)
{
    // cmbKeyPress: Enter in a box applies it as a click does.
    if (e->type() == QEvent::KeyPress) {
        const int toets = static_cast<QKeyEvent*>(e)->key();
        if (toets == Qt::Key_Return || toets == Qt::Key_Enter) {
            if (o == cmbFont || o == cmbFont->lineEdit()) {
                cmbFontClick();
                // Swallows the key; passed on, Enter could press the dialog's default button.
                return true;
            }
            if (o == cmbFontSize || o == cmbFontSize->lineEdit()) {
                cmbFontSizeClick();
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

bool Trichvenster::event(QEvent* e)
{
    if (e->type() == QEvent::StatusTip) {
        // Tips travel up from the child widgets to this window. An empty tip, sent when the
        // pointer leaves an item, clears the bar.
        StatusBar1->showMessage(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QDialog::event(e);
}

// The ruler's own signal ends here, and the two margins are set back on that same ruler before it
// is redrawn.
void Trichvenster::RVAControlPanel1MarginsChanged(qreal links, qreal rechts)
{
    RVRuler1->setMargins(links, rechts);
    RVRuler1->update();
}

void Trichvenster::editorJump(const QString& doel)
{
    // For /docs/a/rapport.rtf the opener gets the folder /docs/a; with an empty file name it gets
    // an empty folder.
    const QString bestand = acties->fileName();
    openLink(doel, bestand.isEmpty() ? QString() : QFileInfo(bestand).absolutePath());
}

void Trichvenster::bindprinten()
{
    auto herbind = [this](const char* caption, void (Trichvenster::*doe)()) {
        QAction* a = acties->action(QString::fromLatin1(caption));
        if (!a)
            return;
        // The layer's own handler prints on a printer of its own.
        disconnect(a, &QAction::triggered, nullptr, nullptr);
        connect(a, &QAction::triggered, this, doe);
    };
    herbind("Print Preview", &Trichvenster::printpreview);
    herbind("Print...", &Trichvenster::printen);
    herbind("Page Setup...", &Trichvenster::pagesetup);
}

void Trichvenster::printpreview()
{
    QPrinter& p = printer();
    // The name without its folder, used as print job name and as the preview's title.
    p.setDocName(QFileInfo(acties->fileName()).fileName());
    QPrintPreviewDialog dialoog(&p, this);
    dialoog.setWindowTitle(p.docName());
    const QTextDocument* doc = editor->document();
    // The preview asks for its pages again whenever its settings change, so the document is
    // rendered anew from the editor each time.
    connect(&dialoog, &QPrintPreviewDialog::paintRequested, &dialoog,
            [doc](QPrinter* pr) { printRichDocument(*doc, *pr); });
    for (QAction* a : dialoog.findChildren<QAction*>()) {
        if (a->text() != QLatin1String("Print"))
            continue;
        // The dialog's own handler would print without asking printenmag. After a refusal or a
        // cancel the preview stays open; after printing it closes.
        disconnect(a, &QAction::triggered, nullptr, nullptr);
        connect(a, &QAction::triggered, &dialoog, [this, &dialoog, &p, doc] {
            if (!printenmag() || !printvraag())
                return;
            printRichDocument(*doc, p);
            dialoog.accept();
        });
    }
    // Points to a dialog on the stack, so it is valid during exec alone and is cleared right
    // after.
    voorbeeld_ = &dialoog;
    dialoog.exec();
    voorbeeld_ = nullptr;
}

void Trichvenster::printen()
{
    // Permission comes first, so a refused user does not see the print dialog. The job name is set
    // before the question, so the dialog already works with the named printer.
    if (!printenmag())
        return;
    QPrinter& p = printer();
    p.setDocName(QFileInfo(acties->fileName()).fileName());
    if (!printvraag())
        return;
    printRichDocument(*editor->document(), p);
}

void Trichvenster::pagesetup()
{
    // The dialog writes the chosen paper and margins into the shared printer object, where a later
    // preview or print finds them; its result needs no check.
    QPageSetupDialog dialoog(&printer(), this);
    dialoog.exec();
}

} // namespace pm
