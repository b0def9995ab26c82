#pragma once
// The ANOVA simulation window (menu codes 3009 and 3010): samples from normal populations whose
// group means the student shifts, their ANOVA table, and the collected F values against the F
// distribution. Page 0 is the one-factor page; page 1, the two-factor page, is built and drawn in
// simanovatwee.cpp.
//
// The models and the collected outcomes are a tanovasimulatie over the program-wide anovamodel
// and twoanovamodel, which outlive the window. Each panel draws into a picture of its own; the
// "Output" and Word buttons take the picture drawn last.
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "core/assen.h"
#include "core/gui/grafiekvak.h"
#include "maths/verdeling.h"
#include "output/gui/showedit.h"
#include "resampling/anovafpaneel.h"
#include "resampling/anovasimulatie.h"
#include "resampling/anovatwee.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableWidget;
class QTimer;
class QToolButton;

namespace pm {

class tballonhint;

// A white paint box: shows its picture and hands its mouse to the window.
class tanovavak : public tgrafiekvak {
public:
    explicit tanovavak(QWidget* ouder = nullptr);
    std::function<void()> opnieuw; // paint with a new size
    std::function<void(QMouseEvent*)> muisneer, muisbeweeg, muisop;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// An up-down control with a left and a right arrow; Tag names what it shifts.
class tupdown : public QWidget {
    Q_OBJECT
public:
    tupdown(QWidget* ouder, int tag);
    int tag = 0;
    QToolButton* links = nullptr;
    QToolButton* rechts = nullptr;

signals:
    void geklikt(int tag, bool rechts);
};

class TsimanovaForm : public TshoweditForm {
    Q_OBJECT
public:
    explicit TsimanovaForm(QWidget* parent = nullptr);
    ~TsimanovaForm() override;

    static constexpr std::int32_t helpcontext = 10;

    void prepareform();
    // The launcher's page: 0 for code 3009, 1 otherwise.
    void toonpagina(int pagina);
    void toonanova1();
    void toontwoanova();

    // Handlers, as the controls call them.
    // Many samples of a large design run as a burst of slices on a zero-interval timer, with
    // the controls that change the model or its outcomes off and one redraw at the end.
    void maakanova(std::int32_t aantal);
    void maaktwoanova(std::int32_t aantal);
    bool stootbezig() const { return stootresterend_ > 0; }
    void stootstap();
    void stootstoppen();
    void BitBtn1Click(std::int32_t tag);
    void SpeedButton2Click();
    void Timer1Timer();
    void wisbuttonClick();
    void UpDown1Click(int tag, bool rechts);
    void BitBtn4Click();
    void BitBtn3Click();
    void Button3Click();
    // Page 1.
    void BitBtn2Click(std::int32_t tag);
    void wisbuttontwoClick();
    void BitBtn7Click();
    void BitBtn6Click();
    void Button2Click();
    void ComboBox2Change();
    void CheckBox1Click();
    void CheckBox2Click();
    void Button7Click();
    void PageControl1Change();
    void wordbuttonClick();
    void BitBtn5Click();
    void helpbtnClick();
    void inforbuttonClick();
    void PaintBox2MouseDown(int x);
    void PaintBox2MouseMove(int x);
    void PaintBox3MouseDown(int x);
    void PaintBox3MouseMove(int x);
    void schuifloslaten();

    void tekenanova1();
    void tekenanovas();
    void tekentwoanova();
    void tekenmeans();
    void tekentwoanovas();

    tanovasimulatie sim;
    t_schuif schuif1, schuif2;
    t_schuif* gesleepteschuif = nullptr;
    tfpaneel fpaneel1, fpaneel2; // the layouts each F panel was last drawn with
    tanova2rooster rooster2;     // the grid the two-factor sample picture was last drawn with
    tverdeling fverdeling;
    std::int32_t letterhoogte = 0;
    QImage uitvoerbeeld; // the picture drawn last

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet2 = nullptr; // page 0
    QWidget* TabSheet1 = nullptr; // page 1

    QGroupBox* GroupBox10 = nullptr;
    QLabel *Label1 = nullptr, *Label9 = nullptr, *Label3 = nullptr, *Label10 = nullptr;
    QLabel *Label4 = nullptr, *Label6 = nullptr, *Label14 = nullptr, *Label7 = nullptr;
    QPushButton *BitBtn3 = nullptr, *BitBtn4 = nullptr, *Button3 = nullptr;
    QGroupBox* GroupBox11 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QPushButton *Button4 = nullptr, *Button5 = nullptr, *wisbutton = nullptr;
    QLabel *Label13 = nullptr, *Label17 = nullptr;
    QToolButton *inforbutton = nullptr, *okbtn = nullptr, *BitBtn11 = nullptr, *BitBtn5 = nullptr,
                *wordbutton = nullptr, *editorbutton = nullptr;
    QSplitter* Splitter1 = nullptr;
    tanovavak* PaintBox1 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QTableWidget* DrawGrid1 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QLabel* Label12 = nullptr;
    tanovavak* PaintBox2 = nullptr;

    // Page 1.
    QToolButton *BitBtn8 = nullptr, *BitBtn9 = nullptr, *BitBtn10 = nullptr, *helpbtn = nullptr, *BitBtn12 = nullptr,
                *SpeedButton1 = nullptr;
    QGroupBox* GroupBox7 = nullptr;
    QLabel *Label2 = nullptr, *Label18 = nullptr, *Label25 = nullptr, *Label26 = nullptr, *Label5 = nullptr,
           *Label19 = nullptr;
    QLabel *Label20 = nullptr, *Label15 = nullptr, *Label21 = nullptr, *Label16 = nullptr;
    QPushButton *BitBtn6 = nullptr, *BitBtn7 = nullptr, *Button2 = nullptr;
    QGroupBox* GroupBox8 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QToolButton* SpeedButton3 = nullptr; // page 1's run toggle
    QPushButton *Button1 = nullptr, *Button6 = nullptr, *wisbuttontwo = nullptr;
    QLabel *Label11 = nullptr, *Label8 = nullptr;
    QGroupBox* GroupBox9 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
    QPushButton* Button7 = nullptr;
    QSplitter* Splitter2 = nullptr;
    tanovavak* PaintBox5 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QTableWidget* DrawGrid2 = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    tanovavak* PaintBox6 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QLabel* Label24 = nullptr;
    tanovavak* PaintBox3 = nullptr;

    std::array<tupdown*, 10> groepknoppen{};
    std::array<std::array<tupdown*, 5>, 5> celknoppen{};
    QTimer* Timer1 = nullptr;
    QTimer* stootklok = nullptr;
    tballonhint *shintalgemeen = nullptr, *shinttabel = nullptr, *shintbutton = nullptr;

protected:
    void done(int result) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void FormCreate();
    void maakpagina0();
    void maakpagina1();
    void verbindpagina1();
    void zetteksten();
    void zettekstenpagina1();
    void vulgrid();
    void vulgrid2();
    // The shift buttons stand on the picture of the page that shows them.
    void zetknoppenop(QWidget* beeld);
    static QToolButton* balkknop(QWidget* ouder, QHBoxLayout* rij, const char* naam);
    static QPushButton* tagknop(QWidget* ouder, const char* naam, int tag = 0);
    static QTableWidget* maakgrid(QWidget* ouder, const char* naam, int rijen, const std::array<int, 6>& breedten);
    static void vulanovagrid(QTableWidget* grid, int rijen, const std::function<QString(int, int)>& cel);
    // Values right-aligned 30 pixels right of the widest caption; mu = and sigma = 30 pixels
    // right of the values (beside the first two rows), their values 15 pixels further; then the buttons.
    static void legwaardenuit(QGroupBox* groep, const std::vector<std::pair<QLabel*, QLabel*>>& rijen, QLabel* mukop,
                              QLabel* mu, QLabel* sigmakop, QLabel* sigma, const std::vector<QPushButton*>& knoppen);
    void stoptimer();
    void stootbegin(int pagina, std::int32_t aantal);
    void zetbediening();

    std::int32_t stootresterend_ = 0;
    int stootpagina_ = 0;
};

} // namespace pm
