#pragma once
// The frequency grid window (menu code 6007): the cells of huidigefrektabel as coloured boxes
// with crosses and circles. The user names the seven categories, paints rectangles of cells
// with the chosen tool, changes the size, sorts and shuffles, loads and saves .KWF files,
// edits the comments and opens the frequency tree (modal) and the contingency table (not modal;
// the grid is locked until it closes).
//
// The window owns huidigefrektabel from creation until it is destroyed.
#include <QDateTime>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <array>

#include "output/gui/showedit.h"
#include "probability/rastertekening.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QToolButton;

namespace pm {

class Trasterkruisform;
class tballonhint;

class TRasterform : public TshoweditForm {
    Q_OBJECT
public:
    explicit TRasterform(QWidget* eigenaar = nullptr);
    ~TRasterform() override;

    void prepareform();
    void maakfrek();
    void bepaalafmetingen();
    void prepfrek();
    void kruisafsluiten();

    void PaintBox1MouseDown(int x, int y);
    void PaintBox1MouseMove(int x, int y);
    void PaintBox1MouseUp(int x, int y);

    void sorteerklik();
    void schudklik();
    void nieuwklik();
    void openklik();
    void bewaarklik();
    void uitvoerklik();
    void infoklik();
    void hulpklik();
    void sluitklik();
    void boomklik();
    void kruistabelklik();
    void commentaarklik();

    // The tool of the chosen selector, as a cell code for bewerkgebied.
    std::int32_t gekozentool() const;

    QImage rasterbeeld;
    trasterafmetingen afmetingen;
    bool bewerkentoegestaan = true;
    bool banddrawn = false, pressed = false;
    QPoint drukpunt, sleeppunt;
    QDateTime laatstedialoogtijd;
    QPointer<Trasterkruisform> tabelvenster;
    QString kwffilter = QStringLiteral("Frequency-grid(*.KWF)|*.KWF");
    QString kwfextensie = QStringLiteral("KWF");
    QString dialoogmap; // the folder both file dialogs start in

    QWidget* Panel1; // top
    QLabel* Label1;  // title
    QToolButton* nieuwknop;
    QToolButton* openknop;
    QToolButton* bewaarknop;
    QToolButton* uitvoerknop;
    QToolButton* infoknop;
    QToolButton* editorbutton;
    QToolButton* hulpknop;
    QToolButton* sluitknop;
    QWidget* Panel2; // right
    QLabel* rijenlabel;
    QSpinBox* rijenedit;
    QLabel* kolommenlabel;
    QSpinBox* kolommenedit;
    QLabel* cellenlabel;
    QLabel* cellenaantal;
    QButtonGroup* selectors;
    QRadioButton* blauwknop;
    QRadioButton* groenknop;
    QRadioButton* witknop;
    QRadioButton* kruisknop;
    QRadioButton* cirkelknop;
    QRadioButton* uitgeslotenknop;
    QLabel* geenkruislabel;
    QLabel* geencirkellabel;
    QLabel* uitgeslotenlabel;
    QLineEdit* blauwedit;
    QLineEdit* groenedit;
    QLineEdit* witedit;
    QLineEdit* kruisedit;
    QLineEdit* geenkruisedit;
    QLineEdit* cirkeledit;
    QLineEdit* geencirkeledit;
    QLabel* blauwaantal;
    QLabel* groenaantal;
    QLabel* witaantal;
    QLabel* kruisaantal;
    QLabel* geenkruisaantal;
    QLabel* cirkelaantal;
    QLabel* geencirkelaantal;
    QLabel* uitgeslotenaantal;
    QPushButton* sorteerknop;
    QPushButton* schudknop;
    QPushButton* boomknop;
    QPushButton* kruistabelknop;
    QPushButton* commentaarknop;
    QScrollArea* ScrollBox1;
    QWidget* PaintBox1;
    tballonhint* hintalgemeen;
    tballonhint* hinttabel;

protected:
    void done(int result) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void FormCreate();
    void toonnamen();
    void naamgewijzigd(QLineEdit* edit, QString tfrektabel::*naam);
    void rijengewijzigd(int v);
    void kolommengewijzigd(int v);
    void zetvergrendeld(bool vergrendeld);
    void zetknoppen();
    bool dialoogrecent() const;
};

} // namespace pm
