/*
 * Keeps one lesson pane in step with up to three toggle buttons. A click, or a show of the window
 * while the show flag is set, ends in editorbuttonclick, which copies one button's state to the
 * others and then shows or hides the pane by the first button. The flag in huidigeopdracht is the
 * shared state: showeditor does nothing while it is false, so it has to be set first. Closing or
 * minimising the window goes through verdwijneditor, which frees the pane and writes the flag
 * back.
 */
#include "output/gui/showedit.h"

#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>
#include <QWindowStateChangeEvent>

#include "output/gui/editorform.h"
#include "output/opdracht.h"

namespace pm {

bool eersteeditor = true;

namespace {

bool omlaag(const QToolButton* knop)
{
    return knop && knop->isChecked();
}

// A button placed in a tool bar shows through its action there: hiding the widget alone
// leaves it on the bar.
void toonknop(QToolButton* knop, bool zichtbaar)
{
    if (!knop)
        return;
    if (auto* balk = qobject_cast<QToolBar*>(knop->parentWidget()))
        for (QAction* a : balk->actions())
            if (balk->widgetForAction(a) == knop) {
                a->setVisible(zichtbaar);
                return;
            }
    knop->setVisible(zichtbaar);
}

void zet(QToolButton* knop, bool down)
{
    // setChecked raises toggled but not clicked, so copying the state to the other buttons does
    // not come back into editorbuttonclick.
    if (knop)
        knop->setChecked(down);
}

} // namespace

TshoweditForm::TshoweditForm(QWidget* parent) : QDialog(parent) {}

TshoweditForm::~TshoweditForm() = default;

void TshoweditForm::koppeleditorknoppen(QToolButton* knop1, QToolButton* knop2, QToolButton* knop3)
{
    editorknop1 = knop1;
    editorknop2 = knop2;
    editorknop3 = knop3;
    for (QToolButton* knop : {knop1, knop2, knop3}) {
        if (!knop)
            continue;
        knop->setCheckable(true);
        // The unique connection keeps one click from running the slot twice when the same buttons
        // are coupled again.
        connect(knop, &QToolButton::clicked, this, &TshoweditForm::editorknopgeklikt, Qt::UniqueConnection);
    }
    toonknop(knop1, huidigeopdracht != nullptr);
}

void TshoweditForm::editorknopgeklikt()
{
    editorbuttonclick(sender());
}

void TshoweditForm::FormShow()
{
    if (!huidigeopdracht) {
        toonknop(editorknop1, false);
        toonknop(editorknop2, false);
        return;
    }
    if (huidigeopdracht->toontaak) {
        zet(editorknop1, true);
        editorbuttonclick(editorknop1);
    }
}

void TshoweditForm::editorbuttonclick(QObject* sender)
{
    // Buttons 3 and 2 are tested for null first, because a null sender would otherwise match a
    // missing button. A sender that is neither of them makes button 1 the leader.
    if (editorknop3 && sender == editorknop3) {
        zet(editorknop2, omlaag(editorknop3));
        zet(editorknop1, omlaag(editorknop3));
    } else if (!editorknop2 || sender != editorknop2) {
        zet(editorknop3, omlaag(editorknop1));
        zet(editorknop2, omlaag(editorknop1));
    } else {
        zet(editorknop1, omlaag(editorknop2));
        zet(editorknop3, omlaag(editorknop2));
    }
    if (omlaag(editorknop1)) {
        if (huidigeopdracht)
            huidigeopdracht->toontaak = true;
        showeditor();
    } else if (editor) {
        editor->hide();
        if (huidigeopdracht)
            huidigeopdracht->toontaak = false;
    }
}

void TshoweditForm::showeditor()
{
    if (!huidigeopdracht || !huidigeopdracht->toontaak)
        return;
    // Showing the pane loads its first page afresh, which scrolls it to the top.
    const std::int32_t scroll = huidigeopdracht->scrollpositie;
    if (!editor) {
        editor = new Teditorform(this);
        editor->editorknop = editorknop1;
    }
    const trect& r = huidigeopdracht->venster;
    editor->plaats(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
    editor->show();
    if (eersteeditor) {
        eersteeditor = false;
        // With a pane 600 high, a text of 300 passes 300 < 550 and the pane shrinks to 370; a text
        // of 560 leaves it alone. A lesson keeps its size.
        const int hoogte = editor->documenthoogte();
        if (!huidigeopdracht->les && hoogte < editor->height() - 50)
            editor->resize(editor->width(), hoogte + 70);
    }
    if (scroll != 0)
        editor->scrollnaar(scroll);
    zet(editorknop1, huidigeopdracht->toontaak);
}

void TshoweditForm::verdwijneditor()
{
    if (!huidigeopdracht || !editor)
        return;
    // Read before the close, which hides the pane and would make the answer false.
    const bool zichtbaar = editor->isVisible();
    editor->close();
    delete editor.data();
    huidigeopdracht->toontaak = zichtbaar;
}

void TshoweditForm::FormClose()
{
    if (editor)
        verdwijneditor();
}

void TshoweditForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window the desktop brings back from its icon is no new show.
    if (!event->spontaneous())
        FormShow();
}

void TshoweditForm::changeEvent(QEvent* event)
{
    // Qt tells of a minimise after the fact; the pane goes with it.
    if (event->type() == QEvent::WindowStateChange) {
        const auto* e = static_cast<QWindowStateChangeEvent*>(event);
        if (windowState().testFlag(Qt::WindowMinimized) && !e->oldState().testFlag(Qt::WindowMinimized))
            verdwijneditor();
    }
    QDialog::changeEvent(event);
}

void TshoweditForm::done(int result)
{
    // The pane goes before QDialog::done hides the window, so its visibility is still read as the
    // user left it.
    FormClose();
    QDialog::done(result);
}

} // namespace pm
