/*
 * Shows the current data set in a table that holds no items: prepareform sets only the counts and
 * widths, and the delegate asks datacel for a cell's text each time it paints. Changed values
 * therefore appear at the next repaint, but a changed number of variables or records needs
 * prepareform again.
 */
#include "random/gui/showdataform.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/setup.h"
#include "core/vars.h"
#include "random/datacel.h"

namespace pm {

namespace {

class tdatadelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        const QRect r = o.rect;
        // The names and record numbers are ordinary cells of the table, painted as headers and
        // never highlighted.
        const bool kop = i.row() == 0 || i.column() == 0;
        const bool gekozen = !kop && (o.state & (QStyle::State_Selected | QStyle::State_HasFocus));
        p->save();
        p->fillRect(r, kop       ? o.palette.color(QPalette::Button)
                       : gekozen ? o.palette.color(QPalette::Highlight)
                                 : QColor(Qt::white));
        // The background is already filled, so the cell stays blank; the restore matches the save
        // above.
        if (!huidigesetup) {
            p->restore();
            return;
        }
        const tdatacel cel = datacel(*huidigesetup, i.column(), i.row());
        const QColor inkt = gekozen ? Qt::white : Qt::black;
        p->setPen(QPen(inkt, 1, Qt::SolidLine));
        const int breedte = o.fontMetrics.horizontalAdvance(cel.tekst);
        const QRect tekstvak(r.left() + 5, r.top(), r.width() - 5, r.height());
        switch (celvorm(cel, breedte, r.width())) {
        case tcelvorm::links: p->drawText(tekstvak, Qt::AlignLeft | Qt::AlignVCenter, cel.tekst); break;
        case tcelvorm::rechts:
            // In a cell from 0 to 99 a text 40 wide starts at 99 - 40 - 5 = 54.
            p->drawText(QRect(r.right() - breedte - 5, r.top(), breedte + 1, r.height()),
                        Qt::AlignLeft | Qt::AlignVCenter, cel.tekst);
            break;
        case tcelvorm::pijl: {
            // Both tips lie 2 pixels inside the cell at half height, with heads 10 pixels long.
            const int m = r.top() + r.height() / 2;
            const QPoint l(r.left() + 2, m), re(r.right() - 2, m);
            p->drawLine(l, QPoint(r.left() + 12, r.top() + 2));
            p->drawLine(l, QPoint(r.left() + 12, r.bottom() - 2));
            p->drawLine(re, QPoint(r.right() - 12, r.top() + 2));
            p->drawLine(re, QPoint(r.right() - 12, r.bottom() - 2));
            p->drawLine(l, re);
            break;
        }
        case tcelvorm::afgekapt:
            // The text may run past the cell here; the restore below lifts the clip again.
            p->setClipRect(r);
            p->drawText(tekstvak, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, cel.tekst);
            break;
        }
        p->restore();
    }
};

} // namespace

Tshowdataform::Tshowdataform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tshowdataform"));
    setWindowTitle(QStringLiteral("Data experiment"));
    resize(480, 420);
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    DrawGrid1 = new QTableWidget(this);
    DrawGrid1->horizontalHeader()->hide();
    DrawGrid1->verticalHeader()->hide();
    DrawGrid1->verticalHeader()->setDefaultSectionSize(20);
    DrawGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    DrawGrid1->horizontalHeader()->setDefaultSectionSize(64);
    DrawGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The table does not take ownership of a delegate, so the grid is also made its parent, which
    // frees it.
    DrawGrid1->setItemDelegate(new tdatadelegate(DrawGrid1));
    kolom->addWidget(DrawGrid1);
}

Tshowdataform::~Tshowdataform() = default;

void Tshowdataform::prepareform()
{
    const int variabelen = huidigesetup ? huidigesetup->variabelen().Count() : 0;
    const int records = huidigesetup ? huidigesetup->personen().Count() : 0;
    // One extra column and row for the headers: 4 variables and 30 records give 5 columns and 31
    // rows.
    DrawGrid1->setColumnCount(variabelen + 1);
    DrawGrid1->setRowCount(records + 1);
    static constexpr int breedtes[] = {64, 103, 96, 145};
    // Columns after the fourth keep the default width of 64.
    for (int k = 0; k < DrawGrid1->columnCount() && k < 4; ++k)
        DrawGrid1->setColumnWidth(k, breedtes[k]);
}

} // namespace pm
