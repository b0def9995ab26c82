#pragma once
// The dot-plot view: one dot per selected case with a valid value of huidigevariabele, piled
// above a value axis, with separators that count the values between them, a box-plot overlay
// and a grid with the values of the case clicked last. Divided, the groups share one plot in
// their colours (groepenapart 0) or get one panel each (groepenapart 1). Its geometry is the
// plain functions of descriptive/dotplot.h.
//
// Calling order: huidigevariabele (its summary refreshed), groepenapart and titel set, then
// maakuitvoer, prepform and prepareform (white), then shown; startdotplot does this for the data
// window's views table. The separators live in xas's list, which the view owns.
#include <QColor>
#include <functional>
#include <memory>

#include "core/assen.h"
#include "descriptive/dotplot.h"
#include "descriptive/gui/weergaveform.h"
#include "maths/besstat.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace pm {

class tpersoon;
struct toverdracht;

// The paint box of the view, with its pointer events handed on.
class tdotverfvak : public tverfvak {
    Q_OBJECT
public:
    using tverfvak::tverfvak;
    std::function<void(QMouseEvent*)> opdruk, opbeweeg, oplos, opdubbel;
    std::function<void()> opmaat;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};

class Tdotplotform : public Tweergaveform {
    Q_OBJECT
public:
    explicit Tdotplotform(QWidget* parent = nullptr);
    ~Tdotplotform() override;

    QPushButton* Button1;      // Variable
    QPushButton* Button2;      // Divide
    QPushButton* Button3;      // Title
    QToolButton* SpeedButton1; // Tag 2: shared layout
    QToolButton* SpeedButton2; // Tag 1: per-group layout
    QGroupBox* GroupBox1;      // View
    QGroupBox* GroupBox2;      // Dots
    QCheckBox* CheckBox1;      // dots visible
    QLabel* Label1;            // Radius
    QSpinBox* SpinEdit1;
    QGroupBox* GroupBox3;       // Separators
    QCheckBox* CheckBox2;       // separators visible
    QRadioButton* RadioButton1; // Counts
    QRadioButton* RadioButton2; // Percentages
    QGroupBox* GroupBox5;       // Boxplot
    QCheckBox* CheckBox3;       // box plot visible
    QCheckBox* CheckBox4;       // Outliers
    QCheckBox* CheckBox5;       // Interval median population
    QWidget* Panel2;            // the plot panel: paint box and record grid
    QGroupBox* GroupBox4;       // "Recno %d of %d"
    QTableWidget* DrawGrid1;
    QMenu* Dotplot1;
    QAction* Variabele1;
    QAction* Splitsen1;
    QAction* Titel1;
    QMenu* PopupMenu1;
    QAction* Verwijderschuif1;

    std::unique_ptr<t_as> xas;
    std::int32_t titelhoogte = 0;
    std::uint8_t groepenapart = 0;
    std::int32_t straal = 5;
    tpersoon* huidigrecord = nullptr; // not owned
    tbesstatlijst besstatlijst;
    twaardenlijst waardelijst;
    std::int32_t aantalgeldig = 0;
    t_schuif* actieveschuif = nullptr; // into xas's list
    t_schuif* laatsteschuif = nullptr; // into xas's list
    std::int32_t muisx = 0, muisy = 0;

    // Layout.
    std::int32_t kolomaantal = 1;
    std::int32_t rijhoogte = 0;
    std::int32_t kolombreedte = 0;
    std::int32_t linkermarge = dotlinkermarge;
    std::int32_t rechtergrens = 0;
    std::int32_t aantalklassen2 = 1;
    std::int32_t maxhoogte = 0;
    long double schaal = 1;
    tdotindeling indeling;
    QStringList titelregels;           // the title as drawn, in lines beside the record grid
    std::vector<tlegendaitem> legenda; // the shared layout's group legend
    QString indelingfout;              // why the values could not be laid out, drawn instead

    // Runs after the shared layout's statistics were made with the division off, before it is
    // back; tests force a failure there.
    std::function<void()> inbesstats;

    void maakuitvoer() override;
    void prepareform() override;
    int dokcode() const override { return 0; }
    void prepform();
    // Layout, stacking and drawing; false when drawing failed (the picture keeps what it had).
    bool prepareform(const QColor& achtergrond);
    bool tekendotplot(const QColor& achtergrond);
    bool drawdotplot(const QColor& achtergrond);
    void schoneschuiven();
    bool pergroep() const;
    // The statistics record and the group of panel p.
    const tbesstat* panelrecord(const tdotpaneel& p) const;
    bool inpaneel(const tpersoon& c, const tdotpaneel& p) const;
    void vulraster();

    void PaintBox1MouseDown(Qt::MouseButton knop, Qt::KeyboardModifiers toetsen, int X, int Y);
    void PaintBox1MouseMove(Qt::MouseButtons knoppen, int X, int Y);
    void PaintBox1MouseUp(int X, int Y);
    void PaintBox1DblClick();
    void PaintBox1Paint(QPainter& p);
    void Panel2Resize();
    void Verwijderschuif1Click();
    void SpeedButtonClick(int tag);
    void OptieClick();
    void BoxplotoptieClick();
    void SpinEdit1Change(int waarde);
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void BitBtn4Click();
    void BitBtn2Click();

private:
    void tekenpicture(QPainter& p, const QColor& achtergrond);
    void tekendots(QPainter& p, const tdotpaneel& paneel);
    void tekenboxplot(QPainter& p, const tdotpaneel& paneel);
    void titelsgroepen(QPainter& p);
    void tekentitel(QPainter& p);
    QStringList groepsnamen() const;
    void tekennaam(QPainter& p);
    void kopieer();
    std::int32_t groepenaantal() const;
    std::int32_t klassen1() const;
    std::int32_t klassen2() const;
    bool tweede() const;
};

// The views table's entry: the view made, handed the variable, computed, laid out and shown
// modally; freed after the modal loop. Its modal result.
int startdotplot(toverdracht& o);

// A simulation window's view of its own results: v of the current data set, with every cached
// summary marked stale first, laid out under the hourglass; the caller shows it.
std::unique_ptr<Tdotplotform> maakdotplot(tvariabele& v, QWidget* ouder);

} // namespace pm
