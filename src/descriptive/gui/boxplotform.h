#pragma once
// The box-plot view: one box per chosen variable on a common value axis, or one box per
// subgroup of huidigevariabele while the data set is divided. Its frame (buttons, menu,
// choosers, Divide, lesson pane, docking) is Tweergaveform's.
//
// Calling order: variabelen (and, divided, huidigevariabele) set, maakuitvoer, prepareform,
// then shown; startboxplot does this for the data window's views table.
#include <QImage>
#include <QStringList>
#include <functional>
#include <memory>

#include "core/assen.h"
#include "descriptive/boxplot.h"
#include "descriptive/gui/weergaveform.h"
#include "maths/besstat.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace pm {

struct toverdracht;

class Tboxplotform : public Tweergaveform {
    Q_OBJECT
public:
    explicit Tboxplotform(QWidget* parent = nullptr);
    ~Tboxplotform() override;

    QPushButton* Button1; // Variable
    QPushButton* Button5; // Divide
    QPushButton* Button4; // Title
    QGroupBox* GroupBox1;
    QRadioButton* RadioButton1; // Horizontal
    QRadioButton* RadioButton2; // Vertical
    QCheckBox* CheckBox1;       // Outliers
    QCheckBox* LMDCheckBox2;    // the median's interval
    QMenu* Histogram1;
    QAction* Horizontaal1;
    QAction* Uitschieters1;
    QAction* Titel1;
    QAction* Splitsen1;
    QAction* Variabele1;

    long double minwaarde = 0;
    long double maxwaarde = 0;
    std::unique_ptr<t_as> waardeas;
    std::int32_t titelhoogte = 0;
    long double eerstestreep = 0;
    long double tweedestreep = 0;
    std::int32_t labelbreedte = 0;
    std::int32_t vakmaat = 0;
    tbesstatlijst groepen;
    twaardenlijst waarden; // divided: every group's sorted values, group after group
    QStringList labels;    // one per box
    tboxplotindeling indeling;

    // Runs inside the drawing, after the frame and before the boxes; tests force faults here.
    std::function<void()> voortekenen;

    void maakuitvoer() override;
    void prepareform() override;
    int dokcode() const override { return 4; }

    // The whole picture into uitvoerbitmap, laid out first; false when drawing failed.
    bool drawboxplot(const QColor& achtergrond);
    // The picture of the current layout; throws when it cannot be drawn.
    void tekenbeeld(const QColor& achtergrond);
    void prepareboxplot(QPainter& canvas);
    void tekenboxplot(QPainter& canvas, const twaardenlijst& x, const tbesstat& r, const tvak& vak,
                      long double asminimum, long double asmaximum, const QString& label);

    void FormActivate();
    void PaintBox1Paint(QPainter& p);
    void CheckBox1Click();
    void RadioButton1Click();
    void Horizontaal1Click();
    void Uitschieters1Click();
    void Button1Click();
    void Button4Click();
    void Button5Click();
    void BitBtn4Click();
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void herteken();
    QImage meetbeeld_; // the device the layout measures on: the picture's resolution
};

// The views table's entry: the view made, handed the choice, computed, laid out and shown
// modally; freed after the modal loop. Its modal result.
int startboxplot(toverdracht& o);

} // namespace pm
