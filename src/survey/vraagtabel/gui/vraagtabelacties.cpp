/*
 * Offers the question-table commands as QActions whose enabled state follows the editor's text
 * cursor. voegtoe wraps each command so that the state is worked out again at the click. zetsoort
 * changes the kind of the selected cells, restores the radio rule and lays out the strips as one
 * undo group, while naamitem edits the table's name text.
 */
#include "survey/vraagtabel/gui/vraagtabelacties.h"

#include <QAction>

#include "core/taal.h"
#include "platform/richtext/gui/richtexteditor.h"
#include "survey/vraagtabel/gui/vraagtabelhooks.h"
#include "survey/vraagtabel/vraagtabel.h"

namespace pm {

namespace {

// r0 stays -1 when the cursor is in no table, or when its selection does not span table cells;
// test it before using the ranges.
struct Cellen {
    QTextTable* tabel = nullptr;
    int r0 = -1, nr = 0, c0 = -1, nc = 0;
};

Cellen geselecteerd(const QTextCursor& c)
{
    Cellen s;
    s.tabel = c.currentTable();
    if (s.tabel)
        c.selectedTableCells(&s.r0, &s.nr, &s.c0, &s.nc);
    return s;
}

} // namespace

tvraagtabelacties::tvraagtabelacties(RichTextEditor* editor, tvraagtabelhooks* hooks, QObject* parent)
    : QObject(parent), editor_(editor), hooks_(hooks)
{
    voegtoe(QStringLiteral("Cell properties"), [this] { zetsoort(rvcRadio); });
    voegtoe(QStringLiteral("Checkboxes"), [this] { zetsoort(rvcCheck); });
    voegtoe(QStringLiteral("Normal cell"), [this] { zetsoort(rvcCDefault); });
    // Rank cells come from the insertion dialog only.
    voegtoe(QStringLiteral("Ranked choices"), [this] { zetsoort(rvcmulti); });
    voegtoe(QStringLiteral("Name in Quorvel"), [this] { naamitem(); });
    connect(editor_, &QTextEdit::cursorPositionChanged, this, &tvraagtabelacties::updateEnabled);
    connect(editor_, &QTextEdit::selectionChanged, this, &tvraagtabelacties::updateEnabled);
    updateEnabled();
}

QAction* tvraagtabelacties::voegtoe(const QString& caption, std::function<void()> run)
{
    auto* a = new QAction(caption, this);
    // An action enabled for an earlier selection does nothing once that selection is gone.
    connect(a, &QAction::triggered, this, [this, a, run = std::move(run)] {
        updateEnabled();
        if (a->isEnabled())
            run();
    });
    acties_.push_back(a);
    return a;
}

// Captions serve as keys here and in updateEnabled, so a changed caption must be changed there
// too. An unknown caption gives nullptr.
QAction* tvraagtabelacties::action(const QString& caption) const
{
    for (QAction* a : acties_)
        if (a->text() == caption)
            return a;
    return nullptr;
}

void tvraagtabelacties::updateEnabled()
{
    const Cellen s = geselecteerd(editor_->textCursor());
    const bool bereik = s.tabel && s.r0 >= 0;
    for (QAction* a : acties_) {
        const QString t = a->text();
        if (t == QLatin1String("Ranked choices"))
            a->setEnabled(false);
        else if (t == QLatin1String("Name in Quorvel"))
            a->setEnabled(s.tabel != nullptr);
        else
            a->setEnabled(bereik);
    }
}

void tvraagtabelacties::zetsoort(int soort)
{
    const Cellen s = geselecteerd(editor_->textCursor());
    if (!s.tabel || s.r0 < 0)
        return;
    {
        // The braces end the group's scope before the viewport is repainted.
        RichUndoGroup groep(*editor_->document());
        for (int r = s.r0; r < s.r0 + s.nr; ++r)
            for (int c = s.c0; c < s.c0 + s.nc; ++c) {
                // cellAt returns a merged cell for every position it covers; this test handles it
                // once, at its top left.
                QTextTableCell cel = s.tabel->cellAt(r, c);
                if (cel.row() == r && cel.column() == c)
                    zetcelsoort(cel, static_cast<trvcelloptions>(soort));
            }
        // Needs the final kinds, so it follows the loop: new radio cells with none selected get
        // their first one marked.
        eenradioregel(*s.tabel);
        applyCellStrips(*editor_->document(), *hooks_);
    }
    editor_->viewport()->update();
}

void tvraagtabelacties::naamitem()
{
    QTextTable* t = editor_->textCursor().currentTable();
    if (!t)
        return;
    QString naam = tabelnaam(*t);
    if (!invoervraag(QStringLiteral("Name item"), QStringLiteral("Name in Quorvel"), naam))
        return;
    // Opened after the question is accepted, so a cancel starts no undo group.
    RichUndoGroup groep(*editor_->document());
    zettabelnaam(*t, naam);
}

} // namespace pm
