#pragma once
// The confidence-interval window (menu code 3003): sample after sample from a normal population
// or from violet and yellow members, each sample's interval in the picture and in a table, and
// how many of them hold the true mean or proportion. The intervals and the run's speeds are the
// model's (trouwintervallen.h); the window owns them.
#include <QAbstractScrollArea>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/algprocs.h"
#include "core/assen.h"
#include "maths/verdeling.h"
#include "output/gui/showedit.h"
#include "sampling/trouwintervallen.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QStackedWidget;
class QTimer;
class QToolButton;

namespace pm {

class TtrouwForm;
class tballonhint;
class tkansedit;

// The interval table: a fixed header row over 199 rows of 20 pixels, the newest interval on top.
class ttrouwtabel : public QAbstractScrollArea {
public:
    ttrouwtabel(TtrouwForm& venster, QWidget* ouder);
    static constexpr int rijen = 200;
    static constexpr int rijhoogte = 20;
    std::vector<int> breedten{64, 64, 64, 100, 100};
    int koprijhoogte = 40;
    int huidigerij = 1;

    // The left edge of column k, each column followed by a grid line of one pixel.
    int kolomlinks(int k) const;
    // The cell of row r and column k in the viewport; the header row stays on top.
    QRect celvak(int k, int r) const;
    int eersterij() const;
    void bijwerken();
    // The header texts of a column: one or two lines.
    QStringList kop(int k) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TtrouwForm& venster_;
};

class TtrouwForm : public TshoweditForm {
    Q_OBJECT
public:
    explicit TtrouwForm(QWidget* parent = nullptr);
    ~TtrouwForm() override;

    void prepareform();
    void toonproporties();
    void wisresultaten();
    void startsimuleren();
    void stopsimuleren();
    void volgendestap();
    void recalculate();
    void Timer1Timer() { volgendestap(); }
    void onderbrbuttonClick();
    void SpeedButtonClick(std::int32_t nieuw);

    void ComboBox1Change();
    void RVSpinEdit1Change();
    void ComboBox3Change();
    void CheckBox1Click();
    void SpeedButton4Click();
    void SpeedButton6Click();
    void BitBtn4Click();
    void inforbuttonClick();
    void shintalgemeenCloseHintWindow();

    // Draws the picture into beeld and shows it.
    void tekentop();
    void tekenwolk();
    void DrawGrid1DrawCell(int kolom, int rij, const QRect& vak, QPainter& p);
    // The data text of a cell (not the graph column); empty beyond the intervals.
    QString celtekst(int kolom, int rij) const;

    bool normaal() const;
    bool bezig() const { return besturing.bezig; }
    std::int32_t aantalsteekproeven() const { return static_cast<std::int32_t>(reeks.steekproeven().size()); }
    // The true parameter the table and the picture mark: the run's, else the one typed.
    long double waarewaarde() const;
    // Column widths for the population, widened for their headers; Panel4 follows.
    void zetkolommen();
    const QImage& wolk() const { return wolkbeeld; }

    tverdeling verdeling;
    t_assen assen;
    QImage beeld, wolkbeeld;
    ttrouwreeks reeks;
    ttrouwbesturing besturing;
    std::vector<tposition> posities;
    long double niveau = 0.95L;
    QString niveautekst;
    ttrouwschaal schaal;

    QTimer* Timer1 = nullptr;
    QWidget *Panel1 = nullptr, *Panel4 = nullptr, *Panel3 = nullptr, *tekenvak = nullptr;
    QLabel* titellabel = nullptr;
    QWidget* GroupBox2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QStackedWidget* Notebook2 = nullptr;
    QLineEdit *Edit4 = nullptr, *Edit6 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QWidget *PaintBox1 = nullptr, *PaintBox2 = nullptr, *PaintBox3 = nullptr, *PaintBox4 = nullptr;
    tkansedit* RVSpinEdit1 = nullptr;
    QLabel *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
    QWidget* GroupBox1 = nullptr;
    QLabel *Label18 = nullptr, *Label19 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QToolButton *Startbutton = nullptr, *onderbrbutton = nullptr, *doorgaanbutton = nullptr, *Stopbutton = nullptr;
    std::array<QToolButton*, 3> SpeedButton{};
    QLabel *Label8 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    ttrouwtabel* DrawGrid1 = nullptr;
    QToolButton *SpeedButton4 = nullptr, *SpeedButton6 = nullptr, *BitBtn4 = nullptr, *inforbutton = nullptr,
                *infobutton = nullptr, *editorbutton = nullptr, *okbtn = nullptr;
    tballonhint *shintexperiment = nullptr, *shintgegevens = nullptr, *shintalgemeen = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void FormCreate();
    void maakbesturing();
    void FormResize();
    void stap();
    void toonbesturing();
    void toonresultaat();
    void tekenbeeld();
    void tekendriehoek(QPainter& p, int x, int y, int h);
    bool leesnormaal(long double& mu, long double& sd) const;
    // Why the text of the mean or standard deviation edit gives no population; empty when it does.
    QString normaalfout(const QLineEdit* e) const;
    bool ingesteld_ = false;
    bool geactiveerd_ = false;
};

} // namespace pm
