#pragma once
// The pie-chart view: one pie per group of the chosen variable's frequencies, in a grid, with
// a title strip, a caption strip and, while the data set is divided, a legend of its own under
// the buttons. The counting is the frequency table's; the charts come from the chart layer and
// their settings from descriptive/taartdiagram.h. Its frame is Tweergaveform's.
//
// Calling order: indeling set (a copy of the variable's definition, owned by the variable),
// huidigevariabele and variabelen, maakuitvoer, prepareform, then shown; startcirkeldiagram
// does this for the data window's views table. Every resize rebuilds the charts.
#include <QImage>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/frequencytables.h"
#include "core/indeling.h"
#include "descriptive/gui/weergaveform.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPainter;
class QPushButton;

namespace pm {

class ChartWidget;
class Tstatplotform;
struct toverdracht;

class Tshowtaartform : public Tweergaveform {
    Q_OBJECT
public:
    explicit Tshowtaartform(QWidget* parent = nullptr);
    ~Tshowtaartform() override;

    QPushButton* Button2; // Variable
    QPushButton* Button5; // Divide
    QPushButton* Button1; // Classes
    QPushButton* Button4; // Title
    QCheckBox* CheckBox1; // 3D
    QCheckBox* checkbox2; // Round
    QLabel* Label1;
    QComboBox* ComboBox1; // labelling
    QPushButton* BitBtn1; // Dataplot
    QWidget* vlak;        // the client area left of the button panel
    tverfvak* PaintBox2;  // title strip
    tverfvak* PaintBox3;  // caption strip
    QMenu* Histogram1;
    QAction* Drie1;
    QAction* Rond1;
    QAction* Splitsen1;
    QAction* Klassen1;
    QAction* Variabele1;

    std::int32_t legendaregel = 0;
    std::int32_t legendavak = 0;
    std::int32_t rasterkolommen = 1;
    std::int32_t taartbreedte = 0;
    std::int32_t taarthoogte = 0;
    std::int32_t titelhoogte = 0;
    std::int32_t bijschrifthoogte = 0;
    std::vector<std::unique_ptr<ChartWidget>> taarten;
    QImage titelbitmap;
    std::unique_ptr<tindeling> indeling;
    std::unique_ptr<tfreklist> freklijst;
    std::int32_t herbouwd = 0;        // rebuilds after a resize
    QPointer<Tstatplotform> dataplot; // while the data plot is open

    void maakuitvoer() override;
    void prepareform() override;
    void refreshcalculations() override;
    int dokcode() const override { return 3; }
    void tekenlegenda(QPainter& canvas);
    // The charts' picture as Output and Word hand it on.
    QImage plaatje() const;

    void ComboBox1Change();
    void CheckBox1Click();
    void checkbox2Click();
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void Button5Click();
    void BitBtn4Click();
    void BitBtn2Click();
    void BitBtn1Click();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // The charts of another definition; the old one stays after the 1001 limit's message.
    void nieuweindeling(std::unique_ptr<tindeling> nieuw);
    void tekenbijschrift(QPainter& p);
    QStringList groepnamen() const;
    bool gesplitst() const;
    QTimer herbouw_;
    std::int32_t volgnummer_ = 0;
};

// The views table's entry: the view made with the row's class definition, computed, laid out
// and shown maximised; freed after the modal loop. A definition the table cannot hold is told
// and opens no view.
int startcirkeldiagram(toverdracht& o);

} // namespace pm
