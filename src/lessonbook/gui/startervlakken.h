#pragma once
// The small painted parts of the companion's main window: the analogue clock of the header, the
// paint boxes that carry the window-wide background, the intro page and the splitters.
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace pm::lessonbook {

struct tlettertype;

// A book colour (TColor); system colours (high byte set) show as the window's own.
QColor boekkleur(std::int32_t tcolor);
// Fills the widget's background (window and base roles) with the colour.
void vulkleur(QWidget* w, const QColor& c);
// The book font and its colour on the widget's text.
void zetfont(QWidget* w, const tlettertype& f);
// The settings windows' "OK", "Cancel" and "Help" row: accept, reject, the companion's help.
QHBoxLayout* boekokrij(QDialog* venster, QPushButton*& ok, QPushButton*& annuleer, QPushButton*& hulp);
// A push button that does not take Enter for the window's default.
QPushButton* losknop(const QString& tekst, QWidget* ouder);
// A button showing a colour sample; its caption stays readable on a dark sample.
void kleurstaal(QWidget* knop, const QColor& c);

// Face colour and the three hand colours; the hands show the local time, redrawn every second.
class Tklok : public QWidget {
    Q_OBJECT
public:
    explicit Tklok(QWidget* parent = nullptr);
    QColor gezicht{Qt::cyan};
    QColor uurwijzer{Qt::red}, minuutwijzer{Qt::darkBlue}, secondewijzer{Qt::black};
    QSize sizeHint() const override { return {100, 100}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QTimer tik_;
};

// A paint box that shows its part of the background picture: the picture's origin is the
// origin of `basis`, so neighbouring boxes show one picture.
class Tachtergrondvlak : public QWidget {
    Q_OBJECT
public:
    Tachtergrondvlak(const QImage* achtergrond, QWidget* basis, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const QImage* achtergrond_;
    QPointer<QWidget> basis_;
};

// Where the intro page draws its picture and texts (plain geometry, so tests can check it).
struct tintroplan {
    QRect beeld;
    int titelpunten = 0;
    int regelpunten = 0;
};
// scale = window client width / 800; the picture keeps its aspect ratio over the box's width and
// is centred vertically.
tintroplan introplan(QSize vlak, QSize plaatje, int vensterbreedte);

// The intro page (PaintBox9): the picture, the title "Coursefolio" and two credit lines.
class Tintrovlak : public QWidget {
    Q_OBJECT
public:
    Tintrovlak(const QImage* plaatje, QWidget* venster, QWidget* parent);
    static const QStringList& regels();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const QImage* plaatje_;
    QPointer<QWidget> venster_;
};

// A splitter between two panes: dragging it sizes the pane it belongs to (its width, or its
// height for a horizontal one); `verschoven` follows each move.
class Tsplitter : public QWidget {
    Q_OBJECT
public:
    Tsplitter(Qt::Orientation richting, QWidget* paneel, bool paneelvoor, QWidget* parent);
    std::function<void()> verschoven;

protected:
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    Qt::Orientation richting_;
    QPointer<QWidget> paneel_;
    bool paneelvoor_;
    QPoint start_;
    int startmaat_ = 0;
};

} // namespace pm::lessonbook
