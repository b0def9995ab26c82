/*
 * Shows a grid whose cells have no stored contents: the model knows only the row and column
 * counts, and painting, edit rights and texts all come from callbacks set on the grid. The
 * delegate asks for the starting text when an editor opens and hands each change straight to
 * zettekst, whose answer colours the editor. So nothing is left to commit when the editor closes.
 * Callbacks may be left unset; each is tested before it is called.
 */
#include "probability/gui/markovgrid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace pm {

namespace {

class tgridmodel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& = {}) const override { return rijen; }
    int columnCount(const QModelIndex& = {}) const override { return kolommen; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (grid->bewerkbaar && grid->bewerkbaar(i.row(), i.column()))
            f |= Qt::ItemIsEditable;
        return f;
    }
    // The reset makes the view drop its current cell and open editors, so zetgrootte calls this
    // only when the size really changes.
    void zet(int r, int k)
    {
        beginResetModel();
        rijen = r;
        kolommen = k;
        endResetModel();
    }
    tmarkovgrid* grid = nullptr;
    int rijen = 0, kolommen = 0;
};

class tgriddelegate : public QStyledItemDelegate {
public:
    tgriddelegate(tmarkovgrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* p, const QStyleOptionViewItem& optie, const QModelIndex& i) const override
    {
        p->save();
        p->setClipRect(optie.rect);
        p->setFont(optie.font);
        if (grid_->tekencel)
            grid_->tekencel(*p, optie.rect, i.row(), i.column());
        if (optie.state & QStyle::State_HasFocus) {
            p->setPen(QPen(Qt::black, 1, Qt::DotLine));
            p->setBrush(Qt::NoBrush);
            // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and
            // height; in a cell 64 wide the right line would fall outside the clip and vanish.
            p->drawRect(optie.rect.adjusted(0, 0, -1, -1));
        }
        p->restore();
    }
    QWidget* createEditor(QWidget* ouder, const QStyleOptionViewItem&, const QModelIndex& i) const override
    {
        auto* e = new tgetaleditor(ouder);
        e->setFrame(false);
        e->setAlignment(Qt::AlignRight);
        const int rij = i.row(), kolom = i.column();
        connect(e, &QLineEdit::textChanged, grid_, [g = grid_, e, rij, kolom](const QString& t) {
            if (e->signalsBlocked() || !g->zettekst)
                return;
            e->zetfout(g->zettekst(rij, kolom, t));
        });
        return e;
    }
    void setEditorData(QWidget* editor, const QModelIndex& i) const override
    {
        auto* e = static_cast<tgetaleditor*>(editor);
        // Once the user has typed, a refresh from the model must not overwrite the text.
        if (e->isModified() || !grid_->edittekst)
            return;
        // Without the blocker the starting text would go through zettekst as if it had been typed.
        const QSignalBlocker stil(e);
        e->setText(grid_->edittekst(i.row(), i.column()));
    }
    // Empty on purpose: textChanged has already delivered the text.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

private:
    tmarkovgrid* grid_;
};

} // namespace

void tgetaleditor::zetfout(const QString& reden)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Text, reden.isEmpty() ? QColor(Qt::black) : QColor(Qt::red));
    setPalette(pal);
    // The tool tip is also the error state: fout() reports an error as long as it is not empty.
    setToolTip(reden);
}

void tgetaleditor::keyPressEvent(QKeyEvent* e)
{
    const QString t = e->text();
    const bool besturing = e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (!besturing && !t.isEmpty() && !(e->modifiers() & Qt::ControlModifier)) {
        for (QChar c : t) {
            if (!c.isDigit() && c != QLatin1Char(',') && c != QLatin1Char('-') && c != QLatin1Char('.')) {
                // Accepting the dropped key keeps it from travelling on to the parent widget.
                e->accept();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(e);
}

tmarkovgrid::tmarkovgrid(QWidget* ouder) : QTableView(ouder)
{
    auto* m = new tgridmodel(this);
    // Must precede setModel, since flags() uses this pointer unchecked.
    m->grid = this;
    setModel(m);
    setItemDelegate(new tgriddelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(64);
    verticalHeader()->setDefaultSectionSize(24);
    horizontalHeader()->setMinimumSectionSize(10);
    verticalHeader()->setMinimumSectionSize(10);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setWordWrap(false);
}

void tmarkovgrid::zetgrootte(int r, int k)
{
    auto* m = static_cast<tgridmodel*>(model());
    if (m->rijen == r && m->kolommen == k)
        return;
    // Taken before the reset, which clears the current cell. With cell (3, 3) current, shrinking
    // from 5x5 to 4x4 restores it and calls gekozen again; shrinking to 3x3 leaves no current
    // cell.
    const QModelIndex was = currentIndex();
    m->zet(r, k);
    if (was.isValid() && was.row() < r && was.column() < k)
        setCurrentIndex(m->index(was.row(), was.column()));
}

int tmarkovgrid::rijen() const
{
    return static_cast<tgridmodel*>(model())->rijen;
}
int tmarkovgrid::kolommen() const
{
    return static_cast<tgridmodel*>(model())->kolommen;
}

void tmarkovgrid::herteken()
{
    viewport()->update();
}

tgetaleditor* tmarkovgrid::editor() const
{
    // A closed editor lingers hidden until it is deleted.
    for (tgetaleditor* e : viewport()->findChildren<tgetaleditor*>())
        if (!e->isHidden())
            return e;
    return nullptr;
}

void tmarkovgrid::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton) {
        if (rechtsklik)
            rechtsklik();
        // The base class never sees a right click, so the current cell stays where it is.
        e->accept();
        return;
    }
    QTableView::mousePressEvent(e);
}

void tmarkovgrid::currentChanged(const QModelIndex& nu, const QModelIndex& was)
{
    QTableView::currentChanged(nu, was);
    if (nu.isValid() && gekozen)
        gekozen(nu.row(), nu.column());
}

} // namespace pm
