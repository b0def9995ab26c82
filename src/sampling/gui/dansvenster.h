#pragma once
// What the two dancing windows share on screen: the paint box that copies its picture, the
// buttons of their tool rows, and a data set shown in a data window while it is current.
#include <QImage>
#include <QStyle>
#include <QWidget>
#include <functional>
#include <memory>

class QButtonGroup;
class QHBoxLayout;
class QTimer;
class QToolButton;

namespace pm {

class tsetup;
class tvariabele;
class Tppnform;

// A paint box: copies its picture.
class tdansvak : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    QImage beeld;
    std::function<void()> opnieuw; // the size changed: draw anew

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};

// A flat tool button of a tool row: the standard icon, or the text when none is given.
QToolButton* dansknop(QWidget* ouder, QHBoxLayout* rij, const char* naam, const QString& hint, const QString& tekst,
                      QStyle::StandardPixmap icoon = QStyle::SP_CustomBase);

// The run controls of a tool row on their own panel: Begin, Interrupt, Next, the three speeds
// in one exclusive group (tags 0 Step, 1 Normal, 2 Fast; Step pressed) and Stop, with their hints.
struct tdansrunpaneel {
    QWidget* Panel7 = nullptr;
    QToolButton* Startbutton = nullptr;
    QToolButton* onderbrbutton = nullptr;
    QToolButton* doorgaanbutton = nullptr;
    QToolButton* SpeedButton0 = nullptr;
    QToolButton* SpeedButton7 = nullptr;
    QToolButton* SpeedButton8 = nullptr;
    QToolButton* Stopbutton = nullptr;
    QButtonGroup* snelheidsknoppen = nullptr;
};
// Added to the row between two stretches, so that it stands in the middle.
tdansrunpaneel maakdansrunpaneel(QWidget* venster, QWidget* balk, QHBoxLayout* rij);
// The run panel centred in its bar again (the window's size changed).
void centreerdansrun(QWidget* paneel, const QWidget* balk);
// The timer as the run state asks: running at the interval, or stopped.
void zetdanstimer(QTimer& timer, bool aan, std::int32_t interval);

// Whether v is one of the data set's variables, compared by address only: a variable of another
// data set is never read through.
bool dansvarinset(const tsetup* set, const tvariabele* v);
// Whether the dancing-samples window will show the current data set: it makes the data-plot set
// current, which the current set already is while the data-plot set's guard lives.
bool dansvensterziethuidigeset();

// After the many-samples chooser, with huidigesetup as the chooser left it and bewaard the data
// set in use: when the user chose (gekozen) in a file of its own, the one in use is offered for
// saving and, unless that is cancelled, let go (true). Otherwise the file opened meanwhile is
// freed and bewaard is current again (false).
bool neemgekozenset(std::unique_ptr<tsetup>& bewaard, bool gekozen);

// The memory length of the profile (selbol_geheugen), 20 without one.
std::int32_t dansgeheugenlengte();

// A copy through the data-file format, with the original's shown name and path.
std::unique_ptr<tsetup> kopieviadatabestand(tsetup& bron);

// The data set current in a data window for as long as it is shown; the data set current before
// comes back on every way out and the shown one is freed. With a text the data window is in its
// result mode: no New and Open file, "Close" for the main menu, the text in its information panel.
void toonindatavensterals(QWidget* ouder, std::unique_ptr<tsetup> set, const QString& resultaattekst = QString());

// A dancing window opened from a data window (none: from elsewhere): the data window draws
// nothing while it is open and is laid out anew afterwards when a file opened in the window took
// its data set's place. toon shows the window with the given parent and returns its result.
int vanuitdatavenster(Tppnform* venster, const std::function<int(QWidget* ouder)>& toon);

} // namespace pm
