/*
 * A line edit for numbers with up and down buttons, which shows by its background whether the text
 * is correct. While the field is enabled, a change of text reaches Change, which runs controleer
 * to renew the value and the flags and then emits OnChange. The buttons and the arrow keys go
 * through stap, which rewrites the text with that signal held back and emits it once itself. With
 * editorenabled_ off the ways to edit are blocked one by one, while stepping still works.
 */
#include "maths/gui/numberedit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

#include "core/format.h"
#include "core/vars.h"
#include "maths/numbereditmodel.h"

namespace pm {

namespace {

constexpr int knopbreedte = 15;
constexpr TColor wit = 0xFFFFFF;
constexpr TColor rood = 0x0000FF;

bool isstuurteken(QChar c)
{
    // Backspace gives character 8 and Delete 127 as key text; such keys belong to the line edit,
    // not to the character filter.
    return c.unicode() < 32 || c.unicode() == 127;
}

// The keys that leave the text as it is: moving, selecting and copying.
bool laattekststaan(const QKeyEvent* e)
{
    static const QKeySequence::StandardKey veilig[] = {
        QKeySequence::MoveToNextChar,
        QKeySequence::MoveToPreviousChar,
        QKeySequence::MoveToNextWord,
        QKeySequence::MoveToPreviousWord,
        QKeySequence::MoveToStartOfLine,
        QKeySequence::MoveToEndOfLine,
        QKeySequence::MoveToStartOfBlock,
        QKeySequence::MoveToEndOfBlock,
        QKeySequence::MoveToStartOfDocument,
        QKeySequence::MoveToEndOfDocument,
        QKeySequence::SelectNextChar,
        QKeySequence::SelectPreviousChar,
        QKeySequence::SelectNextWord,
        QKeySequence::SelectPreviousWord,
        QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine,
        QKeySequence::SelectStartOfBlock,
        QKeySequence::SelectEndOfBlock,
        QKeySequence::SelectStartOfDocument,
        QKeySequence::SelectEndOfDocument,
        QKeySequence::SelectAll,
        QKeySequence::Copy,
        QKeySequence::Deselect,
    };
    for (QKeySequence::StandardKey k : veilig)
        if (e->matches(k))
            return true;
    switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr: return true;
    default: return false;
    }
}

} // namespace

tnumberedit::tnumberedit(QWidget* parent) : QLineEdit(parent)
{
    spinbutton_ = new QWidget(this);
    spinbutton_->setCursor(Qt::ArrowCursor);
    op_ = new QToolButton(spinbutton_);
    af_ = new QToolButton(spinbutton_);
    for (QToolButton* b : {op_, af_}) {
        b->setAutoRepeat(true);
        // A click must leave the focus in the field, whose caret position goes into the step size.
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(QSize(7, 7));
    }
    op_->setArrowType(Qt::UpArrow);
    af_->setArrowType(Qt::DownArrow);
    connect(op_, &QToolButton::clicked, this, &tnumberedit::stapop);
    connect(af_, &QToolButton::clicked, this, &tnumberedit::stapaf);
    connect(this, &QLineEdit::textChanged, this, &tnumberedit::Change);
    zetkleur(wit);
    setMinimumHeight(minimumhoogte());
    plaatsknoppen();
}

void tnumberedit::zettekst(const QString& tekst)
{
    setText(tekst);
    // Setting the same text sends no textChanged, and Change does nothing while the field is
    // disabled; checking here keeps value and colour up to date in both cases.
    controleer();
}

void tnumberedit::zetwaarde(long double x)
{
    zettekst(waardetekst(-1, x));
}

void tnumberedit::controleer()
{
    const tgetalcontrole c = controleergetaltekst(text(), kanleeg_);
    correct_ = c.correct;
    // An empty text leaves isgetal_ as it was, and a text without a value leaves value_ at the
    // last one known.
    if (!c.leeg)
        isgetal_ = c.isgetal;
    if (c.value)
        value_ = *c.value;
    // Change stays quiet while the palette is set; the old value is put back, not false, so an
    // outer holder of the flag keeps it.
    const bool oud = automatic_;
    automatic_ = true;
    const TColor kleur = correct_ ? wit : rood;
    if (Color() != kleur)
        zetkleur(kleur);
    automatic_ = oud;
}

void tnumberedit::Change()
{
    if (automatic_ || !isEnabled())
        return;
    controleer();
    if (!stappend_)
        Q_EMIT OnChange();
}

long double tnumberedit::Increment()
{
    // Reads the text and the caret as they stand, so stap has to call it before it changes the
    // text.
    return stapgrootte(text(), cursorPosition(), increment_, isgetal_, stappositie_);
}

void tnumberedit::stapop()
{
    stap(true);
}
void tnumberedit::stapaf()
{
    stap(false);
}

void tnumberedit::stap(bool op)
{
    if (isReadOnly()) {
        waarschuw();
        return;
    }
    if (!correct_)
        return;
    // The new text's own change notice is held back: one step is one OnChange.
    stappend_ = true;
    if (kans_) {
        const std::optional<long double> nieuw = kansstap(value_, op);
        if (!nieuw) {
            stappend_ = false;
            return;
        }
        zetwaarde(*nieuw);
    } else {
        const long double stap = Increment();
        const int s = scheidingpositie(text());
        // Here s counts from 1: "12.50" has s = 3 and size 5, so 2 decimals, and a step of 0.25 up
        // is written as "12.75".
        const int decimalen = s > 0 ? static_cast<int>(text().size()) - s : 0;
        value_ += op ? stap : -stap;
        if (s > 0)
            setText(format(QStringLiteral("%.*f"), {decimalen, value_}));
        else
            zetwaarde(value_);
        // The caret keeps its distance from the separator, not from the left end: with
        // stappositie_ 1 it stands at 1 in "9.5" and at 2 in "10.5", just before the separator
        // both times.
        const int s2 = scheidingpositie(text());
        if (s2 > 0)
            setCursorPosition(std::max(s2 - stappositie_, 0));
        else
            setCursorPosition(std::max(static_cast<int>(text().size()) - stappositie_, 0));
    }
    // Cleared before the signal, so a text change made by a receiver is reported again.
    stappend_ = false;
    Q_EMIT OnChange();
}

void tnumberedit::settospin(bool aan)
{
    tospin_ = aan;
    plaatsknoppen();
}

void tnumberedit::setkanleeg(bool aan)
{
    kanleeg_ = aan;
    // The check takes this setting, so the present text is judged anew; no OnChange follows.
    controleer();
}

TColor tnumberedit::Color() const
{
    return qcolorToTColor(palette().color(QPalette::Base));
}

void tnumberedit::zetkleur(TColor c)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, tcolorToQColor(c));
    setPalette(p);
}

int tnumberedit::minimumhoogte() const
{
    const int eigen = QFontMetrics(font()).height();
    const int systeem = QFontMetrics(QApplication::font()).height();
    const int rand = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    // With own height 16, system height 20 and frame 2 this is 4 + 16 + 8 + 2 = 30. The smaller of
    // the two font heights limits the extra room.
    return std::min(eigen, systeem) / 4 + eigen + 4 * rand + 2;
}

void tnumberedit::plaatsknoppen()
{
    spinbutton_->setVisible(tospin_);
    const int ruimte = tospin_ ? knopbreedte : 0;
    const bool rechtsnaarlinks = layoutDirection() == Qt::RightToLeft;
    // The margin keeps the text from running under the buttons, which lie over the field.
    setTextMargins(rechtsnaarlinks ? ruimte : 0, 0, rechtsnaarlinks ? 0 : ruimte, 0);
    const int x = rechtsnaarlinks ? 0 : width() - knopbreedte;
    spinbutton_->setGeometry(x, 0, knopbreedte, height());
    const int half = height() / 2;
    op_->setGeometry(0, 0, knopbreedte, half);
    af_->setGeometry(0, half, knopbreedte, height() - half);
}

void tnumberedit::resizeEvent(QResizeEvent* e)
{
    QLineEdit::resizeEvent(e);
    plaatsknoppen();
}

void tnumberedit::changeEvent(QEvent* e)
{
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        setMinimumHeight(minimumhoogte());
    else if (e->type() == QEvent::LayoutDirectionChange)
        plaatsknoppen();
}

void tnumberedit::showEvent(QShowEvent* e)
{
    // As the field's window is made: the caret-based step, whatever increment the window's
    // design set before.
    if (!aangemaakt_) {
        aangemaakt_ = true;
        isgetal_ = true;
        increment_ = 0;
    }
    QLineEdit::showEvent(e);
}

void tnumberedit::mouseReleaseEvent(QMouseEvent* e)
{
    // On X11 the middle button pastes the selection on release, past keyPressEvent.
    if (e->button() == Qt::MiddleButton && !editorenabled_) {
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void tnumberedit::dragEnterEvent(QDragEnterEvent* e)
{
    if (!editorenabled_) {
        e->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(e);
}

void tnumberedit::dragMoveEvent(QDragMoveEvent* e)
{
    if (!editorenabled_) {
        e->ignore();
        return;
    }
    QLineEdit::dragMoveEvent(e);
}

void tnumberedit::dropEvent(QDropEvent* e)
{
    if (!editorenabled_) {
        e->ignore();
        return;
    }
    QLineEdit::dropEvent(e);
}

void tnumberedit::inputMethodEvent(QInputMethodEvent* e)
{
    // Composed text comes in here and not as key presses, so keyPressEvent could not stop it.
    if (!editorenabled_) {
        e->accept();
        return;
    }
    QLineEdit::inputMethodEvent(e);
}

void tnumberedit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // With a mouse button down the click is about to place the caret, so nothing is selected then.
    if (autoselect_ && QGuiApplication::mouseButtons() == Qt::NoButton)
        selectAll();
    else if (!autoselect_ && e->reason() != Qt::MouseFocusReason)
        deselect(); // the line edit selects on its own when tabbed into
}

void tnumberedit::contextMenuEvent(QContextMenuEvent* e)
{
    // With editing off, the menu a read-only field has: copying and selecting only.
    const bool alleenlezen = isReadOnly();
    if (!editorenabled_)
        setReadOnly(true);
    QMenu* menu = createStandardContextMenu();
    // What the menu offers is settled when it is made, so the field's own setting can go back
    // before the menu shows.
    setReadOnly(alleenlezen);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

void tnumberedit::keyPressEvent(QKeyEvent* e)
{
    // Comes before the editing checks: stepping works with editing off, and stap itself refuses a
    // read-only field.
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
        stap(e->key() == Qt::Key_Up);
        return;
    }
    if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut)) {
        // Pasted text skips the character filter below; Change judges it afterwards.
        if (editorenabled_ && !isReadOnly())
            QLineEdit::keyPressEvent(e);
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Left to the window, so that its default button answers.
        e->ignore();
        return;
    }
    if (!editorenabled_ && !isReadOnly() && !laattekststaan(e)) {
        // Undo, redo and the line edit's own deletions change the text as much as typing does.
        const QString t = e->text();
        if (!t.isEmpty() && !isstuurteken(t[0]))
            waarschuw();
        return;
    }
    const bool typen = editorenabled_ && !isReadOnly();
    // Has to precede the control-character test, as Ctrl+P can come with character 16 as its text
    // and would then go to the line edit.
    if (e->key() == Qt::Key_P && (e->modifiers() & Qt::ControlModifier)) {
        if (typen)
            insert(QStringLiteral("p"));
        return;
    }
    const QString t = e->text();
    if (t.isEmpty() || isstuurteken(t[0])) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // Both separators become decimaalteken, so either key works whichever of them is in use.
    QChar c = t[0];
    if (c == QLatin1Char(',') || c == QLatin1Char('.'))
        c = decimaalteken;
    else if (c == QLatin1Char('P'))
        c = QLatin1Char('p');
    // The filter looks at single characters only: "1/-" can be typed, and controleer then judges
    // the text as a whole.
    const bool toegestaan = c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('/') ||
                            c == QLatin1Char('p') || c == decimaalteken;
    if (!typen || !toegestaan) {
        waarschuw();
        return;
    }
    insert(QString(c));
}

void tnumberedit::waarschuw()
{
    QApplication::beep();
}

} // namespace pm
