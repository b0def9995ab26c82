// The table page of the data window: drawing, in-place editing, the value list of labelled
// variables and the two popup menus.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

#include "core/format.h"
#include "core/setup.h"
#include "core/vars.h"
#include "datawindow/celinvoer.h"
#include "datawindow/gui/drawgrid.h"
#include "datawindow/gui/kaartbak.h"
#include "datawindow/gui/ppnform.h"

namespace pm {

namespace {

const QColor grijs(0x80, 0x80, 0x80);
// TColor keeps blue in its high byte, so D9 is the blue part here and comes last in the QColor.
const QColor lichtgeel(0xFF, 0xFF, 0xD9); // TColor 0xD9FFFF

} // namespace

// The menu item's check mark is the one source of this state; the toolbar buttons are set after it
// in zetlabels.
bool Tppnform::labelsaan() const
{
    return actie(QStringLiteral("Labels1"))->isChecked();
}

void Tppnform::MakeShowVarList()
{
    tekenbreedte = tekenbreedtevan([this](const QString& t) { return DrawGrid1->fontMetrics().horizontalAdvance(t); });
    if (!huidigesetup) {
        indeling = {};
        return;
    }
    const QAction* vast = actie(QStringLiteral("Vasteeerstekolom1"));
    // The pm:: is needed, since inside the class the member of the same name hides the free
    // function.
    indeling = pm::MakeShowVarList(*huidigesetup, tekenbreedte, vast->isChecked());
    zetkolombreedtes();
    DrawGrid1->setRowCount(indeling.rijen);
    DrawGrid1->setFixedCols(indeling.vastekolommen);
    // The old list may be gone: look the column's variable up again.
    huidigevar = indeling.variabele(DrawGrid1->Col());
    if (!kolomvar.in(huidigesetup->variabelen()))
        kolomvar.wis();
}

void Tppnform::zetkolombreedtes()
{
    // The column count goes first, so that each width set below has its column. breedtes must hold
    // an entry for each of kolommen().
    DrawGrid1->setColCount(indeling.kolommen());
    for (int c = 0; c < indeling.kolommen(); ++c)
        DrawGrid1->setColWidth(c, indeling.breedtes[static_cast<std::size_t>(c)]);
}

void Tppnform::bewaarlengte()
{
    // Stops at the smaller of the two counts, since grid and layout can differ until
    // zetkolombreedtes has run.
    for (int c = 0; c < indeling.kolommen() && c < DrawGrid1->ColCount(); ++c)
        indeling.breedtes[static_cast<std::size_t>(c)] = DrawGrid1->ColWidth(c);
    pm::bewaarlengte(indeling, tekenbreedte);
}

void Tppnform::autofit()
{
    if (!huidigesetup)
        return;
    // Page 1 is the card tray, which fits its own columns.
    if (Notebook1->currentIndex() == 1) {
        kaartbak->autofit();
        return;
    }
    const QFontMetrics fm = DrawGrid1->fontMetrics();
    pm::autofit(indeling, *huidigesetup, tekenbreedte, [&fm](const QString& t) { return fm.horizontalAdvance(t); });
    zetkolombreedtes();
    // Reads the widths back from the grid, so the layout keeps what the grid took over.
    bewaarlengte();
}

void Tppnform::zetlabels()
{
    if (!huidigesetup)
        return;
    const bool aan = labelsaan();
    pm::zetlabels(indeling, *huidigesetup, aan, tekenbreedte);
    zetkolombreedtes();
    for (QToolButton* b : {SpeedButton1, SpeedButton2})
        b->defaultAction()->setChecked(aan);
    invalidategrids();
}

void Tppnform::Labels1Click()
{
    // The menu item is checkable; a button's click comes here with the item unchanged.
    QAction* labels = actie(QStringLiteral("Labels1"));
    // sender() is the object whose signal is being handled. Only the menu item has already toggled
    // itself; with another sender, or none, it is toggled here.
    const bool vanmenu = sender() == labels;
    if (!vanmenu)
        labels->setChecked(!labels->isChecked());
    Panel2->hide();
    zetlabels();
    // Selecting the same cell again makes its editing permission follow the new label state.
    DrawGrid1SelectCell(DrawGrid1->Col(), DrawGrid1->Row());
}

void Tppnform::Vasteeerstekolom1Click()
{
    QAction* vast = actie(QStringLiteral("Vasteeerstekolom1"));
    // With one variable or none the choice is refused and the check mark taken back.
    if (toonvars().size() <= 1) {
        vast->setChecked(false);
        return;
    }
    // Column 0 with the record numbers stays fixed in both cases; 2 adds the first variable.
    DrawGrid1->setFixedCols(vast->isChecked() ? 2 : 1);
    indeling.vastekolommen = DrawGrid1->FixedCols();
}

void Tppnform::Oplopend2Click(const tcommando& c)
{
    tvariabele* v = huidigesetup ? kolomvar.in(huidigesetup->variabelen()) : nullptr;
    if (!v)
        return;
    // Sorting alone must not count as a change to the file, so the flag is put back after sorteer.
    const std::uint8_t gewijzigd = huidigesetup->gewijzigd;
    // The command's name picks the direction: Oplopend2 passes 1, another name passes 0.
    huidigesetup->sorteer(*v, QLatin1String(c.naam) == QLatin1String("Oplopend2") ? 1 : 0);
    huidigesetup->gewijzigd = gewijzigd;
    invalidategrids();
}

void Tppnform::invalidategrids()
{
    // update() only queues a paint, so several calls in a row end in one repaint.
    DrawGrid1->viewport()->update();
    DrawGrid2->viewport()->update();
    kaartbak->invalidategrids();
}

void Tppnform::verbredenagepaint(int col, int breedte)
{
    auto& w = teverbreden_[col];
    // Keeps the widest request for a column: cells that need 80, 120 and 95 in one paint leave
    // 120. One timer then serves all waiting columns.
    w = std::max(w, breedte);
    if (verbredinggepland_)
        return;
    verbredinggepland_ = true;
    // Widened after the paint, never during it: the paint draws the layout it was given.
    QTimer::singleShot(0, this, [this] {
        verbredinggepland_ = false;
        // Empties the map before widths change, so requests from a following paint start a new
        // round.
        const auto wachtend = std::exchange(teverbreden_, {});
        // By now a column may be gone or already wide enough, so both are tested again; a column
        // is never made narrower here.
        for (const auto& [c, b] : wachtend)
            if (c < DrawGrid1->ColCount() && DrawGrid1->ColWidth(c) < b) {
                DrawGrid1->setColWidth(c, b);
                // The layout must carry the same width, or the next zetkolombreedtes would undo
                // the widening.
                if (c < indeling.kolommen())
                    indeling.breedtes[static_cast<std::size_t>(c)] = b;
            }
    });
}

// Draws one cell: column 0 holds the record numbers, row 0 the variable names, and row n belongs
// to record n, at index n - 1. Text that does not fit is not drawn; the cell asks for a wider
// column and gets its text in the paint that follows.
void Tppnform::DrawGrid1DrawCell(int col, int row, const QRect& rect, QPainter& p)
{
    if (bezigmetladen || !huidigesetup)
        return;
    const tppnlist& personen = huidigesetup->personen();
    const QFontMetrics fm = p.fontMetrics();
    const QRect tekstvak = rect.adjusted(5, 4, -5, 0);
    if (col == 0 && row == 0) {
        p.drawText(tekstvak, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("No."));
        return;
    }
    if (col == 0) {
        // Rows past the last record are the empty rows for new input and stay blank.
        if (row > personen.Count())
            return;
        p.drawText(tekstvak, Qt::AlignLeft | Qt::AlignTop, QString::number(row));
        // A diagonal line through the number marks a record that is not selected.
        if (!personen[row - 1].geselecteerd) {
            p.setPen(Qt::black);
            p.drawLine(rect.bottomLeft(), rect.topRight());
        }
        return;
    }
    const tvariabele* v = indeling.variabele(col);
    if (!v)
        return;
    if (row == 0) {
        // A name wider than its column widens it, as a cell's text does.
        const int nodig = nodigebreedte(fm.horizontalAdvance(v->naam), rect.width());
        if (nodig > 0) {
            verbredenagepaint(col, nodig);
            return;
        }
        p.drawText(tekstvak, Qt::AlignRight | Qt::AlignTop, v->naam);
        return;
    }
    if (row > personen.Count())
        return;
    const tpersoon& persoon = personen[row - 1];
    QString tekst;
    bool numeriek = false, vast = false;
    huidigesetup->geeftekst(v, persoon, tekst, numeriek, vast);
    // A memo is cut off at the cell's edge: it returns before the width test, so a long text
    // cannot stretch the column. It also gets no grey for a deselected record.
    if (v->soort == soortMemo) {
        p.fillRect(rect.adjusted(0, 0, -1, -1), Qt::white);
        p.setPen(Qt::black);
        p.drawText(tekstvak, Qt::AlignLeft | Qt::AlignTop, tekst);
        return;
    }
    // The fill must precede the text, which it would cover. Leaving one pixel at the right and
    // bottom spares the grid lines.
    if (!persoon.geselecteerd)
        p.fillRect(rect.adjusted(0, 0, -1, -1), grijs);
    const int nodig = nodigebreedte(fm.horizontalAdvance(tekst), rect.width());
    if (nodig > 0) {
        verbredenagepaint(col, nodig);
        return;
    }
    const bool links = v->soort == soortText;
    p.drawText(tekstvak, (links ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop, tekst);
}

void Tppnform::toonomschrijving()
{
    // Looked up in the present list, so a variable that has been removed gives an empty label
    // instead of a stale pointer.
    const tvariabele* v = huidigesetup ? huidigevar.in(huidigesetup->variabelen()) : nullptr;
    QPalette pal = Label1->palette();
    if (v && !v->omschrijving.isEmpty()) {
        Label1->setText(QStringLiteral("Variable: ") + v->naam + QStringLiteral("\n\r") + v->omschrijving);
        pal.setColor(QPalette::Window, lichtgeel);
    } else {
        Label1->clear();
        pal.setColor(QPalette::Window, palette().color(QPalette::Button));
    }
    Label1->setPalette(pal);
}

// Sets what the newly chosen cell allows: in-place editing, the memo button or neither. It returns
// true in each case, so a move is not refused.
bool Tppnform::DrawGrid1SelectCell(int col, int row)
{
    if (!huidigesetup)
        return true;
    tvariabele* v = indeling.variabele(col);
    // Must be set before toonomschrijving, which reads it.
    huidigevar = v;
    toonomschrijving();
    bool bewerken = !enquetedata;
    // Memo cells and cells with a value list have their own way of input, so the in-place editor
    // stays off.
    if (v && (v->soort == soortMemo || toontlijst(*v, labelsaan())))
        bewerken = false;
    DrawGrid1->setEditing(bewerken);
    const bool memo = v && v->soort == soortMemo && row >= 1 && row <= huidigesetup->personen().Count();
    if (memo) {
        // Placed once the grid has moved to the cell.
        QTimer::singleShot(0, this, [this, col, row] {
            // The selection may have moved on or the cell scrolled away before the timer fires;
            // then no button is placed.
            const QRect r = DrawGrid1->CellRect(col, row);
            if (r.isNull() || DrawGrid1->Col() != col || DrawGrid1->Row() != row)
                return;
            // For a cell with right edge 200, top 40 and height 20 the button starts at 177, 41
            // and measures 22 by 18, just inside the cell.
            Button1->setGeometry(r.right() - 23, r.top() + 1, 22, r.height() - 2);
            Button1->show();
            Button1->raise();
        });
    } else {
        Button1->hide();
    }
    return true;
}

void Tppnform::DrawGrid1TopLeftChanged()
{
    Button1->hide();
    // After scrolling the button's old place is wrong; selecting the cell again puts it back if
    // the cell is a memo in view.
    DrawGrid1SelectCell(DrawGrid1->Col(), DrawGrid1->Row());
}

// Besides giving the text, this keeps the cell's value, variable and row, from which Escape in
// rastertoets restores the record.
QString Tppnform::DrawGrid1GetEditText(int col, int row)
{
    tvariabele* v = indeling.variabele(col);
    if (!huidigesetup || !v || row < 1 || row > huidigesetup->personen().Count()) {
        // Without a record behind the cell there is nothing to restore, so an older snapshot must
        // not remain.
        oudevar_.wis();
        return QString();
    }
    const tpersoon& p = huidigesetup->personen()[row - 1];
    QString tekst;
    bool numeriek = false, vast = false;
    huidigesetup->geeftekst(v, p, tekst, numeriek, vast);
    huidigesetup->geefwaarde(*v, &p, oudewaarde);
    oudevar_ = v;
    oudrij_ = row;
    return tekst;
}

void Tppnform::DrawGrid1KeyPress(QChar& key)
{
    rastertoets(*DrawGrid1, indeling.variabele(DrawGrid1->Col()), DrawGrid1->Row(), key,
                [this] { DrawGrid1->setCol(DrawGrid1->Col() + 1); });
}

// Handles Escape and Enter first, then tests the key against the variable's kind. Setting key to a
// null QChar means it is used up; a key left as it is goes on to the grid.
void Tppnform::rastertoets(TDrawGrid& g, const tvariabele* v, int row, QChar& key,
                           const std::function<void()>& volgende)
{
    if (!huidigesetup) {
        key = QChar();
        return;
    }
    if (key == QChar(27)) {
        if (g.EditorMode()) {
            g.endEdit(false);
            tvariabele* oud = oudevar_.in(huidigesetup->variabelen());
            // The snapshot is written back only when it belongs to this row and its variable still
            // exists.
            if (oud && oudrij_ == row && row >= 1 && row <= huidigesetup->personen().Count()) {
                // Restoring the old value is no change of its own, so the flag keeps its state.
                const std::uint8_t gewijzigd = huidigesetup->gewijzigd;
                huidigesetup->zetwaarde(*oud, huidigesetup->personen()[row - 1], oudewaarde);
                huidigesetup->gewijzigd = gewijzigd;
            }
            invalidategrids();
        }
        key = QChar();
        return;
    }
    // Comes before the enquetedata test, so Enter still moves on where typing is refused.
    if (key == QChar('\r')) {
        g.endEdit(true);
        volgende();
        key = QChar();
        return;
    }
    if (enquetedata) {
        key = QChar();
        return;
    }
    // A free column has no variable yet, so there is no kind to test the key against.
    if (!v)
        return;
    if (!toetstoegestaan(v->soort, key)) {
        beep()();
        key = QChar();
        return;
    }
    if ((v->soort == soortInteger || v->soort == soortLabel) && toontlijst(*v, labelsaan())) {
        // A permitted key opens the value list, except Tab. lijstrij_ has to be set first, since
        // maketablistbox stores for that row.
        if (key != QChar('\t')) {
            g.setEditing(false);
            lijstrij_ = row;
            maketablistbox();
        }
        key = QChar();
    }
}

void Tppnform::DrawGrid1SetEditText(int col, int row, const QString& tekst)
{
    if (enquetedata || !huidigesetup)
        return;
    const tcelresultaat r = zetceltekst(*huidigesetup, indeling, col, row, tekst, labelsaan());
    // New variables change the columns and need a new layout; new records only add rows.
    if (r.nieuwevariabelen) {
        MakeShowVarList();
        zetlabels();
    } else if (r.nieuwegevallen) {
        // One row for the names, one for each record and the empty rows: 50 records give 51 plus
        // legerijen.
        indeling.rijen = huidigesetup->personen().Count() + 1 + legerijen;
        DrawGrid1->setRowCount(indeling.rijen);
    }
    if (r.nieuwevariabelen || r.nieuwegevallen) {
        geeftelling();
        maakcaption();
    }
    // Set after each entry, so the message of an earlier one does not stay.
    zetstatustekst(1, r.melding);
    invalidategrids();
}

void Tppnform::maketablistbox()
{
    if (enquetedata || !huidigesetup)
        return;
    const tvariabele* v = huidigevar.in(huidigesetup->variabelen());
    if (!v)
        return;
    const bool kaart = Notebook1->currentIndex() == 1;
    TDrawGrid* g = kaart ? DrawGrid2 : DrawGrid1;
    // Below 1 means no caller chose a row. kaartnummer counts from 0, so card 4 is row 5.
    if (lijstrij_ < 1)
        lijstrij_ = kaart ? kaartnummer + 1 : DrawGrid1->Row();
    ListBox1->clear();
    const tlabellist& labels = v->indeling().labels;
    std::int32_t huidig = ontbrekendint;
    // A row past the last record has no value yet and counts as missing.
    if (lijstrij_ <= huidigesetup->personen().Count())
        huidig = huidigesetup->personen()[lijstrij_ - 1].geheel(*v);
    int gekozen = -1;
    for (int i = 0; i < labels.Count(); ++i) {
        ListBox1->addItem(format(QStringLiteral("%6d  %s"), {labels[i].waarde, labels[i].tekst}));
        // When two labels share a value, the first one is chosen.
        if (gekozen < 0 && labels[i].waarde == huidig)
            gekozen = i;
    }
    // The star stands for a missing value. It comes after the labels, at index labels.Count(), and
    // is also chosen when the value has no label.
    ListBox1->addItem(QStringLiteral("   *"));
    ListBox1->setCurrentRow(gekozen < 0 ? labels.Count() : gekozen);
    const int hoogte = std::max(1, ListBox1->sizeHintForRow(0));
    // Room for the labels and the star, up to 20 lines: 5 labels give 6 lines, 19 give 20, and
    // from 20 labels on the list scrolls.
    const int lijsthoogte = (labels.Count() < 20 ? labels.Count() + 1 : 20) * hoogte + 2 * ListBox1->frameWidth();
    ListBox1->setFixedHeight(lijsthoogte);
    Panel2kop->setText(v->naam);
    const int breedte = std::max(ListBox1->sizeHintForColumn(0) + 40, 160);
    Panel2->resize(breedte, lijsthoogte + Panel2kop->sizeHint().height() + 16);
    // At the cell: below it when it fits in the window, else above it; kept inside the window.
    const QRect cel = g->CellRect(g->Col(), g->Row());
    const QPoint linksonder = g->viewport()->mapTo(this, cel.bottomLeft());
    const QPoint linksboven = g->viewport()->mapTo(this, cel.topLeft());
    int y = linksonder.y() + 1;
    if (y + Panel2->height() > height())
        y = linksboven.y() - Panel2->height();
    int x = linksonder.x();
    if (x + Panel2->width() > width())
        x = g->viewport()->mapTo(this, cel.bottomRight()).x() - Panel2->width();
    // The inner max keeps the upper bound from falling below 0 when the panel is larger than the
    // window; std::clamp needs bounds in order.
    Panel2->move(std::clamp(x, 0, std::max(0, width() - Panel2->width())),
                 std::clamp(y, 0, std::max(0, height() - Panel2->height())));
    Panel2->show();
    Panel2->raise();
    // With the focus here, Enter and Escape reach eventFilter, and losing it closes the list.
    ListBox1->setFocus();
}

// Stores the chosen value in row lijstrij_ and closes the list. It does nothing when the list is
// not showing.
void Tppnform::add_selection()
{
    if (!huidigesetup || !Panel2->isVisible())
        return;
    tvariabele* v = huidigevar.in(huidigesetup->variabelen());
    const int rij = lijstrij_;
    if (v && rij >= 1) {
        const tlabellist& labels = v->indeling().labels;
        const int i = ListBox1->currentRow();
        tgegrecord w;
        // With 3 labels, rows 0 to 2 give their values; row 3, the star, or no choice at all gives
        // the missing value.
        w.intwaarde = i >= 0 && i < labels.Count() ? labels[i].waarde : ontbrekendint;
        // Must run before the record is indexed: with 10 records and row 13 the list is first
        // filled up to 13, so index 12 exists.
        const bool erbij = vulaantot(*huidigesetup, rij);
        huidigesetup->zetwaarde(*v, huidigesetup->personen()[rij - 1], w);
        if (erbij) {
            indeling.rijen = huidigesetup->personen().Count() + 1 + legerijen;
            DrawGrid1->setRowCount(indeling.rijen);
            geeftelling();
        }
    }
    // Otherwise the next list opened without a row of its own would store into this one.
    lijstrij_ = -1;
    invalidategrids();
    (Notebook1->currentIndex() == 1 ? DrawGrid2 : DrawGrid1)->setFocus();
    Panel2->hide();
}

bool Tppnform::eventFilter(QObject* o, QEvent* e)
{
    if (o == ListBox1) {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                add_selection();
                // True ends the handling here, so the list itself does not see the key.
                return true;
            }
            if (key == Qt::Key_Escape) {
                lijstrij_ = -1;
                (Notebook1->currentIndex() == 1 ? DrawGrid2 : DrawGrid1)->setFocus();
                Panel2->hide();
                return true;
            }
        } else if (e->type() == QEvent::FocusOut) {
            // ListBox1Exit: leaving the list hides it.
            const auto* f = static_cast<QFocusEvent*>(e);
            // A popup or a switch to another window takes the focus only for a while, so the list
            // stays open then.
            if (f->reason() != Qt::PopupFocusReason && f->reason() != Qt::ActiveWindowFocusReason)
                Panel2->hide();
        }
    }
    return TshoweditForm::eventFilter(o, e);
}

// Column 0 selects a record, a column's name or a right click selects a variable, and the columns
// after the last variable lead to making new ones. A left click inside the table only has its cell
// noted.
void Tppnform::DrawGrid1MouseDown(Qt::MouseButton button, int col, int row, const QPoint& pos)
{
    if (enquetedata || !huidigesetup)
        return;
    laatstekolom_ = col;
    laatsterij_ = row;
    if (col == 0 && row >= 1) {
        // A row and a column are not marked together; -1 clears the other one.
        DrawGrid1->selectedRow = row;
        DrawGrid1->selectedCol = -1;
        DrawGrid1->viewport()->update();
        if (button == Qt::RightButton && row <= huidigesetup->personen().Count())
            openrecordmenu(row);
        return;
    }
    if (col < 1 || (row != 0 && button != Qt::RightButton))
        return;
    const int vrij = indeling.eerstevrijekolom();
    // Beyond the first free column more than one variable may be needed, so newvars takes over; on
    // that column itself the ordinary add command does.
    if (col > vrij) {
        static const tcommando nieuw{
            "newvars",      tplek::PopupMenu1, "", "Nieuwe variabelen", "New variables", geenschakelaar, tregel::altijd,
            tzicht::altijd, "newvars",         ""};
        const auto h = handlers_.constFind(QStringLiteral("newvars"));
        // Calling an empty std::function throws, so the stored handler is tested as well as found.
        if (h != handlers_.constEnd() && *h)
            (*h)(nieuw);
        return;
    }
    if (col == vrij) {
        voeruit(QStringLiteral("Toevoegenkenmerk1"));
        return;
    }
    // The commands of the column menu work on kolomvar, so it is set before the menu opens.
    kolomvar = indeling.variabele(col);
    DrawGrid1->selectedCol = col;
    DrawGrid1->selectedRow = -1;
    DrawGrid1->viewport()->update();
    opendkolommenu(col, pos);
}

void Tppnform::opendkolommenu(int col, const QPoint& pos)
{
    const tvariabele* v = indeling.variabele(col);
    if (!v)
        return;
    const bool getal = v->soort == soortInteger || v->soort == soortNumber;
    for (const tcommando& c : commandotabel()) {
        if (c.plek != tplek::PopupMenu1)
            continue;
        QAction* a = actie(QString::fromLatin1(c.naam));
        // Taken from the table each time, because the text set earlier no longer contains %s: for
        // a variable AGE, "Delete %s" becomes "Delete AGE".
        QString caption = QString::fromUtf8(c.caption);
        a->setText(caption.replace(QStringLiteral("%s"), v->naam));
        bool zicht = true;
        switch (c.zicht) {
        case tzicht::nietplot: zicht = !plotmodus; break;
        case tzicht::getal: zicht = getal; break;
        case tzicht::plotgetal: zicht = plotmodus && getal; break;
        default: break;
        }
        a->setVisible(zicht);
        // This rule depends on the clicked variable, so it is settled for each opening.
        if (c.regel == tregel::geenmultipunt)
            a->setEnabled(v->soort != soortMultiple);
    }
    pasregelstoe();
    PopupMenu1->popup(DrawGrid1->viewport()->mapToGlobal(pos));
}

void Tppnform::openrecordmenu(int row)
{
    // The record commands read recordrij when chosen. The caller has checked that row lies within
    // the records, as the index below requires.
    recordrij = row;
    const bool gekozen = huidigesetup->personen()[row - 1].geselecteerd;
    QAction* sel = actie(QStringLiteral("Selecterenrecord1"));
    sel->setText((gekozen ? QStringLiteral("Deselect record  ") : QStringLiteral("Select record  ")) +
                 QString::number(row));
    sel->setVisible(!plotmodus);
    actie(QStringLiteral("Invoegenvoor1"))
        ->setText(QStringLiteral("Insert record before record  ") + QString::number(row));
    actie(QStringLiteral("Invoegenna1"))
        ->setText(QStringLiteral("Insert record after record  ") + QString::number(row));
    actie(QStringLiteral("Verwijderrecord1"))->setText(QStringLiteral("Delete record ") + QString::number(row));
    const QRect r = DrawGrid1->CellRect(0, row);
    // popup() returns at once, so the chosen command runs later, after this function has ended.
    PopupMenu2->popup(DrawGrid1->viewport()->mapToGlobal(QPoint(r.right() - 10, r.bottom() - 4)));
}

void Tppnform::DrawGrid1DblClick(int col, int row)
{
    if (!huidigesetup)
        return;
    tvariabele* v = indeling.variabele(col);
    // A double click on a name in the table edits that variable, through kolomvar as the menu
    // does.
    if (row == 0 && col >= 1 && Notebook1->currentIndex() == 0) {
        if (enquetedata || !v)
            return;
        kolomvar = v;
        voeruit(QStringLiteral("Wijzigen1"));
        return;
    }
    if (!v || row < 1)
        return;
    if (toontlijst(*v, labelsaan())) {
        if (enquetedata)
            return;
        // Names the clicked row for maketablistbox, which would otherwise keep a row set earlier.
        lijstrij_ = row;
        maketablistbox();
    } else if (v->soort == soortMultiple && v->indeling().opties.Count() >= 2) {
        // Ends the in-place editor and keeps its text before the chooser opens on the same cell.
        DrawGrid1->endEdit(true);
        static const tcommando dubbel{"makemultipuntbox",
                                      tplek::PopupMenu1,
                                      "",
                                      "Multipunt",
                                      "Multiple-response",
                                      geenschakelaar,
                                      tregel::altijd,
                                      tzicht::altijd,
                                      "makemultipuntbox",
                                      ""};
        const auto h = handlers_.constFind(QStringLiteral("makemultipuntbox"));
        if (h != handlers_.constEnd() && *h)
            (*h)(dubbel);
    }
}

} // namespace pm
