#pragma once
// The spinner window (menu code 5029): a disc of coloured classes, of typed numbers or scaled by
// a distribution, with a needle. The model is the program-wide huidigespinner, which this
// window makes when it opens (from the pending start file, else the default) and frees when it
// closes: a spinner outlives the window only in a file the user saved.
//
// The disc is drawn into schijfbeeld once per change; a needle frame copies it into werkbeeld,
// draws the needle on top and shows werkbeeld. The geometry is random/spinnerschijf.h.
#include <QGroupBox>
#include <QImage>
#include <QPoint>
#include <QTableWidget>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/assen.h"
#include "core/persoon.h"
#include "core/setup.h"
#include "output/gui/showedit.h"
#include "random/spinnerrun.h"
#include "random/spinnerschijf.h"

class QButtonGroup;
class QComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QTimer;
class QToolButton;

namespace pm {

class tballonhint;
class tkansedit;
class tfreklist;
class tspinner;
class Tspinnerform;

// The colours of the results pictures per colour class; all black when the program starts.
extern std::array<QColor, 16> klassekleuren;

// A paint box that shows a picture of its window and asks for a new one when its size changed.
class tspinnervak : public QWidget {
public:
    tspinnervak(QWidget* ouder, const QImage& beeld, std::function<void()> opnieuw);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    const QImage& beeld_;
    std::function<void()> opnieuw_;
};

// The colour classes grid: painted cells, a click selects a cell.
class tklassenraster : public QWidget {
public:
    explicit tklassenraster(Tspinnerform& venster, QWidget* ouder);
    static constexpr int rijhoogte = 21;
    static constexpr std::array<int, 2> breedtes{139, 115};
    int rijen = 1;
    QRect celrect(int kolom, int rij) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    Tspinnerform& venster_;
};

// The results grid: the window paints every cell; its row 0 is the header, so it stays in view.
class tresultatenraster : public QTableWidget {
public:
    tresultatenraster(Tspinnerform& venster, QWidget* ouder);
    // The row count with row 0.
    void zetrijen(int rijen);
    void herteken();
};

// Item groups of radio buttons with one index, as the radio-group component keeps it.
class tradiogroep : public QGroupBox {
public:
    tradiogroep(QWidget* ouder, const char* naam);
    void zetitems(const QStringList& items);
    int ItemIndex() const;
    void setItemIndex(int i);
    QButtonGroup* groep = nullptr;
};

class Tspinnerform : public TshoweditForm {
    Q_OBJECT
public:
    explicit Tspinnerform(QWidget* parent = nullptr);
    ~Tspinnerform() override;

    static constexpr std::int32_t hulpcontext = 108;

    tspinner& model();

    void prepareform();
    void setform();
    // Controls to model; a probability, mean or standard deviation that cannot be read falls
    // back to 0.5, 0 and 1 without a message.
    void getform();
    void setupafsluiten();

    // The run. A series is decided whole at its start; in Step and Normal its spins are then
    // shown by the frame timer (framestap) on the run clock, and nothing starts another series
    // until the show has ended.
    void startsimuleren();
    void maaksetup();
    void volgendestap();
    void stopsimuleren();
    void zetwachttellen();
    void onderbreken(std::uint8_t toestand);
    void Timer1Timer();
    void framestap();
    void StartbuttonClick() { startsimuleren(); }
    void stopbuttonClick() { stopsimuleren(); }
    void onderbrbuttonClick();
    void SpeedButton0Click(std::int32_t tag);
    // A key typed while the window itself has the focus; true when it was consumed.
    bool FormKeyPress(int toets, const QString& tekst);
    bool toontserie() const { return show_.actief(); }

    // The results.
    void maakshowvarlist();
    void LMDRadioGroup1Change();
    void DrawGrid4DrawCell(QPainter& p, int kolom, int rij, const QRect& rect);
    tspinnercel DrawGrid4Cel(int kolom, int rij);
    void tekensample();
    void tekendots();
    void tekenhist();
    void PaintBox2Paint();
    void UpDown1MouseUp();
    void CheckBox1Click();
    void SpeedButton7Click(); // Frequency-table
    void BitBtn15Click();     // Descriptive statistics
    void BitBtn5Click();      // Data analysis
    void BitBtn7Click();      // Dotplot

    // Disc and needle.
    void tekenspinner(bool opnieuw = true);
    void tekenspin(bool toontekst, const QString& tekst, long double theta);

    // Handlers.
    void OKBtnClick();
    void SpeedButton4Click(); // New
    void SpeedButton5Click(); // Open
    void SpeedButton1Click(); // Save
    void BitBtn1Click();      // Output
    void inforbuttonClick();
    void infobuttonClick();
    void DrawGrid1DrawCell(QPainter& p, int kolom, int rij, const QRect& rect);
    void DrawGrid1SelectCell(int kolom, int rij);
    void ComboBox1DrawItem(QPainter& p, int index, const QRect& rect);
    void ComboBox1Change();
    void LMDSpinEdit3Change();
    void Memo1Change();
    void ComboBox2Change();
    void RVSpinEdittotChange();
    void PaintBox1Paint();
    void PageControl1Changing();
    void PageControl1Change();
    void LMDSpinEdit1Change();
    void LMDSpinEdit2Change();

    // Components.
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet2 = nullptr;
    tklassenraster* DrawGrid1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QSpinBox* LMDSpinEdit3 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QStackedWidget* Notebook2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    tkansedit* RVSpinEditvan = nullptr;
    tkansedit* RVSpinEdittot = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QSpinBox* vangeheel = nullptr;
    QSpinBox* totgeheel = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit6 = nullptr;

    QGroupBox* LMDGroupBox1 = nullptr; // Experiment
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QSpinBox* LMDSpinEdit1 = nullptr;
    QSpinBox* LMDSpinEdit2 = nullptr;
    QGroupBox* LMDGroupBox2 = nullptr; // Simulate
    QToolButton* Startbutton = nullptr;
    QToolButton* stopbutton = nullptr;
    QToolButton* onderbrbutton = nullptr;
    QToolButton* doorgaanbutton = nullptr;
    QToolButton* SpeedButton0 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton6 = nullptr;

    tspinnervak* PaintBox1 = nullptr;

    QWidget* ToolBar1 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* BitBtn1 = nullptr;
    QToolButton* inforbutton = nullptr;
    QToolButton* editorbutton = nullptr;
    QToolButton* infobutton = nullptr;
    QToolButton* OKBtn = nullptr;
    QGroupBox* LMDGroupBox3 = nullptr; // What do you want to know?
    QStackedWidget* Notebook1 = nullptr;
    tradiogroep* LMDRadioGroup1 = nullptr;
    tradiogroep* LMDRadioGroup2 = nullptr;
    QGroupBox* LMDGroupBox4 = nullptr; // Analysis
    QToolButton* SpeedButton7 = nullptr;
    QToolButton* BitBtn15 = nullptr;
    QToolButton* BitBtn7 = nullptr; // Dotplot
    QPushButton* BitBtn5 = nullptr;

    tresultatenraster* DrawGrid4 = nullptr;
    tspinnervak* PaintBox2 = nullptr;
    QSpinBox* UpDown1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr; // the frame timer of a series' show, about 16 ms

    tballonhint* shintalgemeen = nullptr;
    tballonhint* shinttabel = nullptr;
    tballonhint* shintanalyse = nullptr;

    // State.
    QImage schijfbeeld;
    QImage werkbeeld;
    QImage resultaatbeeld;
    std::int32_t snelheid = 0;
    std::uint8_t bezig = 0;
    std::uint8_t pauzestand = 0;
    std::unique_ptr<tsetup> bewaardesetup;
    tsetup* resultaatsetup = nullptr; // owned by huidigesetup while it exists
    std::uint8_t resultaatgeldig = 0;
    std::int32_t gekozenklasse = -1;
    std::int32_t straal = 0, middenx = 0, middeny = 0;
    std::array<QPoint, 4> naaldpunten{};
    long double waardebereik = 0;
    std::int32_t aantalwaarden = 0;
    std::uint8_t vormgeladen = 1;
    // The disc as last drawn, for the run and the tests.
    tspinnerschijf schijf;

    // The run and its results; the data set itself is huidigesetup's.
    tspinnersetup resultaat;
    tgegrecord waarderecord;
    std::int32_t spinsperserie = 0, spinteller = 0, getoondespins = 0;
    std::vector<long double> spinposities;
    QStringList spinteksten;
    std::int32_t eerstespinvariabele = 0;
    tvariabele* variabeleuniek = nullptr;
    tvariabele* variabeleminimum = nullptr;
    tvariabele* variabelemaximum = nullptr;
    tvariabele* variabelesom = nullptr;
    tvariabele* variabelegemiddelde = nullptr;
    std::int64_t starttik = 0;
    long double doelduur = 0;
    std::vector<tvariabele*> toonlijst;
    std::int32_t aantalkentallen = 0;
    std::unique_ptr<tfreklist> frekwentielijst;
    t_as dotsas;
    // What the picture last showed, for the tests: the dot diagram or the histogram with its
    // axis top, y labels and bars.
    bool dotsgetekend = false;
    std::int32_t histogramtop = 0;
    QStringList histogramlabels;
    std::vector<tspinnerbalk> histogrambalken;
    QString getoondevariabele;

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void maakbesturing();
    void zetteksten();
    void FormClose(bool basis);
    tschijfinvoer schijfinvoer() const;
    // The three texts getform reads; false with a message naming the first that is no number.
    bool parametersleesbaar();
    void maakrunbesturing();
    void eindeserie();
    void toonframe(const tspinshow::tbeeld& b);
    void tekentitels(QPainter& p, const tvariabele& v);
    tspinnerregel regel() const;

    tspinshow show_;

    bool gesloten_ = false;
    bool voorbereid_ = false;
    int vorigetab_ = 0;
};

} // namespace pm
