#pragma once
// The histogram view: the frequency distribution of one variable over the classes of its own
// class definition `indeling` (whose owner is the variable shown), as bars or as a frequency
// polygon, with one distribution per group while the data set is divided. Its frame (buttons,
// menu, choosers, Divide, lesson pane, docking) is Tweergaveform's; it keeps no variable list.
//
// Calling order: staven, helpcontext, indeling (a copy with the default class count),
// groepmodus and titel set, maakuitvoer, prepareform, then shown; starthistogram does this for
// the data window's views table.
#include <QColor>
#include <QPointer>
#include <memory>

#include "core/frequencytables.h"
#include "descriptive/assen.h"
#include "descriptive/gui/weergaveform.h"
#include "descriptive/histogram.h"
#include "maths/besstat.h"

class QCheckBox;
class QPushButton;

namespace pm {

class Chart;
struct toverdracht;

class Tshowhistform : public Tweergaveform {
    Q_OBJECT
public:
    explicit Tshowhistform(QWidget* parent = nullptr);
    ~Tshowhistform() override;

    QPushButton* Button1; // Variable
    QPushButton* Button5; // Divide
    QPushButton* Button2; // Classes
    QPushButton* Button4; // Title
    QPushButton* Button3; // Prob.plot
    QCheckBox* Checkprocent;
    QCheckBox* Checkcumul;
    QCheckBox* CheckBox1; // Mean
    QCheckBox* CheckBox2; // Median
    QCheckBox* Checknormaal;
    QPushButton* BitBtn1;                      // Data plot
    std::array<QToolButton*, 6> SpeedButton{}; // SpeedButton1 .. 6, Tags 1 .. 6
    QMenu* Histogram1;
    QAction* Cumulatief1;
    QAction* Normaleverdeling1;
    QAction* Normaalwaarschijnlijkheidspapier1;
    QAction* Splitsen1;
    QAction* Indeling1;
    QAction* Titel1;
    QAction* Variabele1;

    std::int32_t ymaxaantal = 0;
    std::int32_t maxaantal = 0;
    long double maxprocent = 0;
    std::unique_ptr<t_yas> yas;
    std::unique_ptr<t_xas> xas;
    bool zetcaption = true;
    QColor achtergrond = Qt::white; // the chart's ground on screen; output stays white
    std::int32_t titelhoogte = 0;
    std::unique_ptr<tfrekcolumn> totaalkolom;
    twaardenlijst waardelijst;
    tbesstatlijst kengetallen;
    std::unique_ptr<tindeling> indeling;
    bool staven = true;
    tfreklist freklijst;
    std::uint8_t groepmodus = 0;
    QPointer<QWidget> normaalform; // a TNormaalform, which deletes itself when it closes

    // RangeError when the definition has more classes than a column holds; then the columns
    // are those of before.
    void maakuitvoer() override;
    // The control states and the statistics records; the picture follows at the next paint.
    void prepareform() override;
    // The same, then the chart drawn into uitvoerbitmap; throws when the drawing fails.
    void prepareform(const QColor& achtergrond);
    int dokcode() const override { return staven ? 1 : 2; }
    // Sizes and clears uitvoerbitmap, draws the title and the chart; false when drawing failed.
    bool tekenhist(const QColor& achtergrond);
    // The subgroups' names, or none while the data set is not divided.
    QStringList groepnamen() const;

    void PaintBox1Paint(QPainter& p);
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void CheckcumulClick();
    void Cumulatief1Click();
    void CheckprocentClick();
    void Normaleverdeling1Click();
    void SpeedButtonClick(int tag);
    void BitBtn1Click();
    void BitBtn4Click();
    void BitBtn2Click();

protected:
    void done(int result) override;

private:
    void herteken();
    // The open normal plot gets the class definition, the first record and its values again:
    // it shares them, and they are rebuilt whenever the view recomputes.
    void geefnormaalplot();
    // "lineseries" + g + a number below 10000 that no series of the chart has yet.
    QString seriesnaam(int g, const Chart& chart);
    int seriesteller_ = 0;
    // maakuitvoer with its fault shown; false then.
    bool reken();
    thistinvoer invoer() const;
};

// The views table's entry: the view made for the chosen variable (bars for menu tag 1),
// computed and shown modally. A definition with too many classes opens no view: its message
// is shown instead.
int starthistogram(toverdracht& o);

} // namespace pm
