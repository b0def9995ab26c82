/*
 * Shows texts and pictures that are mostly made elsewhere. The grid model and the palette call
 * functions given at construction whenever Qt asks for a cell or a repaint, and keep no copy of
 * the data, so whoever changes that data must call ververs or update. The picture and the fraction
 * do hold what they show, and their setters resize and repaint them.
 */
#include "games/gui/slimvakken.h"

#include <QPainter>
#include <algorithm>

#include "games/slim.h"
#include "platform/tcolor.h"

namespace pm {

tslimraster::tslimraster(QObject* ouder, std::function<QString(int, int)> tekst)
    : QAbstractTableModel(ouder), tekst_(std::move(tekst))
{
}

QVariant tslimraster::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return tekst_(index.row(), index.column());
}

QVariant tslimraster::headerData(int section, Qt::Orientation o, int role) const
{
    // An empty grid has no row 0 to take titles from, so it falls back on Qt's default header.
    if (!kopregel_ || o != Qt::Horizontal || role != Qt::DisplayRole || rijen_ == 0)
        return QAbstractTableModel::headerData(section, o, role);
    return tekst_(0, section);
}

// Grows or shrinks at the end, because a model reset would drop the selection in the views. From 3
// to 5 rows it inserts rows 3 and 4. The count has to change between the begin and end calls. An
// equal n does nothing, so changed texts still need ververs.
void tslimraster::zetrijen(int n)
{
    n = std::max(n, 0);
    if (n > rijen_) {
        beginInsertRows({}, rijen_, n - 1);
        rijen_ = n;
        endInsertRows();
    } else if (n < rijen_) {
        beginRemoveRows({}, n, rijen_ - 1);
        rijen_ = n;
        endRemoveRows();
    }
}

void tslimraster::zetkolommen(int n)
{
    n = std::max(n, 0);
    if (n > kolommen_) {
        beginInsertColumns({}, kolommen_, n - 1);
        kolommen_ = n;
        endInsertColumns();
    } else if (n < kolommen_) {
        beginRemoveColumns({}, n, kolommen_ - 1);
        kolommen_ = n;
        endRemoveColumns();
    }
}

void tslimraster::ververs()
{
    if (rijen_ > 0 && kolommen_ > 0)
        emit dataChanged(index(0, 0), index(rijen_ - 1, kolommen_ - 1));
}

void tbeeldvlak::zetbeeld(const QImage& b)
{
    beeld_ = b;
    // The fixed size gives the scroll box its range; update covers a new picture of the same size.
    setFixedSize(b.size());
    update();
}

void tbeeldvlak::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, beeld_);
}

tbreukvak::tbreukvak(QWidget* ouder, bool haakjes) : QWidget(ouder), haakjes_(haakjes) {}

void tbreukvak::zet(const QString& boven, const QString& onder)
{
    boven_ = boven;
    onder_ = onder;
    updateGeometry();
    setMinimumSize(sizeHint());
    update();
}

QSize tbreukvak::sizeHint() const
{
    const QFontMetrics fm(font());
    const int b = std::max(fm.horizontalAdvance(boven_), fm.horizontalAdvance(onder_));
    return {b + (haakjes_ ? 2 * fm.height() : 4), 2 * fm.height() + 6};
}

void tbreukvak::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    const int h = fm.height();
    const int marge = haakjes_ ? h : 2;
    const int b = std::max(fm.horizontalAdvance(boven_), fm.horizontalAdvance(onder_));
    const QRect boven(marge, 0, b, h), onder(marge, h + 6, b, h);
    p.drawText(boven, Qt::AlignHCenter | Qt::AlignTop, boven_);
    p.drawText(onder, Qt::AlignHCenter | Qt::AlignTop, onder_);
    if (haakjes_) {
        QFont groot = font();
        groot.setPixelSize(2 * h + 4);
        p.setFont(groot);
        p.drawText(QRect(0, -4, marge, height() + 4), Qt::AlignCenter, QStringLiteral("("));
        p.drawText(QRect(marge + b, -4, marge, height() + 4), Qt::AlignCenter, QStringLiteral(")"));
    } else {
        // The line runs through the middle of the 6 pixels between the two texts.
        p.drawLine(marge, h + 3, marge + b, h + 3);
    }
}

tpalet::tpalet(QWidget* ouder, std::function<int()> n, std::function<bool()> letters)
    : QWidget(ouder), n_(std::move(n)), letters_(std::move(letters))
{
    // Four cells of 32 pixels, plus one for the last cells' right and bottom border.
    setFixedSize(129, 129);
}

void tpalet::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int n = n_();
    for (int rij = 0; rij < 4; ++rij) {
        for (int kol = 0; kol < 4; ++kol) {
            const int o = rij * 4 + kol;
            const QRect cel(kol * 32, rij * 32, 32, 32);
            p.fillRect(cel, Qt::white);
            if (o < n) {
                if (letters_())
                    p.drawText(cel, Qt::AlignCenter, objectletter(o));
                else
                    p.fillRect(cel, objectkleur(o));
            }
            p.setPen(Qt::gray);
            p.drawRect(cel);
            // Black again for the next cell's letter.
            p.setPen(Qt::black);
        }
    }
}

} // namespace pm
