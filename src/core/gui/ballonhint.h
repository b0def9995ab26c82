#pragma once
// A small frameless tip with a red border, shown at a point or beside a widget and closed by a
// click on it. Several may be open at once; each reports its closing.
#include <QFrame>
#include <QPoint>

class QLabel;

namespace pm {

class tballonhint : public QFrame {
    Q_OBJECT
public:
    explicit tballonhint(QWidget* owner);

    // At a point of the owner's coordinates.
    void toon(const QString& tekst, QPoint plek);
    // Just right of and below the widget's top left corner, so the widget stays readable.
    void toonbij(const QString& tekst, QWidget* bij);
    QString tekst() const;
    // An oval balloon in place of the rectangle: the text stands in its middle.
    void zetellips(bool ellips);
    bool ellips() const { return ellips_; }

signals:
    void gesloten();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* owner_;
    QLabel* label_;
    bool ellips_ = false;
};

} // namespace pm
