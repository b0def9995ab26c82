#pragma once
// The small widgets of the combinatorics window: a grid model filled by a function, a picture
// in a scroll box, a fraction (or two numbers in large parentheses) and the palette of objects.
#include <QAbstractTableModel>
#include <QImage>
#include <QWidget>
#include <functional>

namespace pm {

// A grid whose cells a function gives; its rows and columns are set, so a selection survives.
class tslimraster : public QAbstractTableModel {
public:
    tslimraster(QObject* ouder, std::function<QString(int, int)> tekst);
    int rowCount(const QModelIndex& = {}) const override { return rijen_; }
    int columnCount(const QModelIndex& = {}) const override { return kolommen_; }
    QVariant data(const QModelIndex& index, int role) const override;
    // Row 0 holds the column titles; with kopregel they also title the grid's header, which
    // lets the user widen a column.
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    void kopregel() { kopregel_ = true; }
    void zetrijen(int n);
    void zetkolommen(int n);
    void ververs();

private:
    std::function<QString(int, int)> tekst_;
    int rijen_ = 0, kolommen_ = 0;
    bool kopregel_ = false;
};

// A picture shown at its own size, inside a scroll box.
class tbeeldvlak : public QWidget {
public:
    explicit tbeeldvlak(QWidget* ouder) : QWidget(ouder) {}
    void zetbeeld(const QImage& b);
    const QImage& beeld() const { return beeld_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage beeld_;
};

// A text over another with a line between them as wide as the wider; or, with haakjes, the two
// between a large "(" and ")" without a line.
class tbreukvak : public QWidget {
public:
    tbreukvak(QWidget* ouder, bool haakjes);
    void zet(const QString& boven, const QString& onder);
    QString boven() const { return boven_; }
    QString onder() const { return onder_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool haakjes_;
    QString boven_, onder_;
};

// The 4 × 4 palette of the first n objects.
class tpalet : public QWidget {
public:
    tpalet(QWidget* ouder, std::function<int()> n, std::function<bool()> letters);
    QSize sizeHint() const override { return {128, 128}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<int()> n_;
    std::function<bool()> letters_;
};

} // namespace pm
