#pragma once
// The random-numbers window (menu code 5015): the kind of draw and its parameters, the run
// controls, the view options, the formula lines, and the result table and picture. Its
// settings live in huidigesimulatie, which outlives the window. While the window is open its
// result data set is the current data set; the one that was current comes back when it closes.
#include <QImage>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

#include "core/assen.h"
#include "core/setup.h"
#include "descriptive/assen.h"
#include "output/gui/showedit.h"
#include "random/toevalbeeld.h"
#include "random/toevalrun.h"
#include "random/trekkingen.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QKeyEvent;
class QMenu;
class QAction;
class QTableView;
class QTimer;
class QToolButton;
class QWidget;

namespace pm {

class tballonhint;
class tkansedit;
class ttoevaltabel;
class tindeling;
class Ttoonrandomform;

// The examples window of the formula lines, kept in a program-wide slot while it is shown.
extern QPointer<Ttoonrandomform> toonrandomform;

class Ttoevalform : public TshoweditForm {
    Q_OBJECT
public:
    explicit Ttoevalform(QWidget* parent = nullptr);
    ~Ttoevalform() override;

    void prepareform();
    void setform();
    void getform();

    void ComboBox1Change();
    void BitBtn9Click();  // Open
    void BitBtn10Click(); // Save
    void inforbuttonClick();
    void infobuttonClick();
    void CheckBox1Click();
    void RVSpinEdit3Change();
    void RVSpinEdit4Change();
    void SpinEdit1Change();

    // Formula tool bar.
    void BitBtn2Click();  // Check formulas
    void BitBtn6Click();  // Empty list of formulas
    void BitBtn14Click(); // Print
    void BitBtn1Click();  // Examples

    // The run.
    bool startcheck(QString& reden);
    void startsimuleren();
    void volgendestap(bool tekenen);
    void stopsimuleren();
    void zetwachttellen();
    void onderbreken(std::int32_t toestand);
    void Timer1Timer();
    void onderbrbuttonClick();
    void SpeedButton0Click(std::int32_t s);
    // A key of the run; true when it was handled.
    bool FormKeyPress(int toets, const QString& tekst);
    void Button3Click(); // 1000 X
    void LMDSpinEdit4Change();

    // Table and quantity chooser.
    void bepaalkolommen();
    tvariabele* tabelvariabele(int kolom) const;
    QString celtekst(int rij, int kolom) const;
    void DrawGrid1MouseDown(int kolom);
    void PopupMenu1Popup();
    void Sorteren1Click();
    void CheckBox5Click();
    void CheckBox9Click();
    void vulcombobox();
    void ComboBox3Change();
    void UpDown1Change(int positie);
    tvariabele* gekozenvariabele();

    // Analyses.
    // The chosen variable, its summaries made stale, to toon for an analysis window; toon's
    // failure is told.
    void analyseer(const std::function<void(tvariabele&)>& toon);
    void SpeedButton3Click(); // bar chart
    void SpeedButton7Click(); // frequency table
    void BitBtn15Click();     // descriptive statistics
    void BitBtn7Click();      // dot plot
    void BitBtn3Click();      // evaluate normality
    void BitBtn5Click();      // > Analyze results
    void SpeedButton6Click(); // Excel
    void BitBtn4Click();      // output

    // The picture.
    void tekenresultaat(bool bewaarpixels);
    void tekenhist();
    void tekendots();
    void tekenschuiven(QImage& bitmap);
    void toonpanelen();
    void PaintBox1MouseDown(int x);
    void PaintBox1MouseMove(int x);
    void PaintBox1MouseUp();
    // The preview.
    void tekenuniform();
    const QImage& beeld() const { return beeldbitmap_; }
    const QImage& voorbeeldbeeld() const { return voorbeeldbitmap_; }
    const tvoorbeeld& laatstevoorbeeld() const { return laatstevoorbeeld_; }
    QString bijschrift;        // the caption under the picture
    QStringList schuifteksten; // the separators' texts, as last drawn

    // What the parameter controls hold, for the start check and the preview.
    ttrekinvoer invoer() const;
    // The check at Begin and in "Check formulas": on success the run's parameter record and the
    // program-wide herhalingen.
    bool startcontrole(QString& reden);
    // The preview's check, into its own record; the run's record and herhalingen stay.
    bool voorbeeldcontrole();
    const tparameters& runparameters() const { return run.parameters(); }
    const tparameters& voorbeeldparameters() const { return voorbeeldparameters_; }

    std::int32_t snelheid = 0; // 0 Step, 1 Normal, 2 Fast
    std::int32_t aantalkeer = 0;
    std::int32_t onderbroken = 0;
    std::unique_ptr<tsetup> bewaardesetup;
    // The run owns the data set under construction (run.nieuwesetup) and its formulas.
    ttoevalrun run;
    bool tabelactief = false;
    ttabelindeling tabel;
    tvariabele* sorteervariabele = nullptr;
    tvariabele* getoondevariabele = nullptr;
    std::unique_ptr<tindeling> laatsteindeling;
    t_xas xashistogram;
    t_schuif* sleepschuif = nullptr;
    tbeeldschaal schaal;
    long double normaalgem = 0, normaalsd = 0; // of the last normal curve drawn
    bool normaalgetekend = false;
    QTimer* Timer1 = nullptr;
    QSpinBox* UpDown1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Sorteren1 = nullptr;
    QLabel* Label38 = nullptr;
    QWidget* PaintBox8 = nullptr;
    bool kansbijwerken = true;
    bool schuifbijwerken = false;
    t_assen assenresultaat;
    t_schuif linkerschuif, rechterschuif;

    QLabel* titellabel = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QGroupBox* LMDGroupBox3 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* LMDGroupBox2 = nullptr;
    QGroupBox* LMDGroupBox1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QStackedWidget* notebook1 = nullptr;

    // Parameter controls, page by page.
    tkansedit* RVSpinEditvan = nullptr;
    tkansedit* RVSpinEdittot = nullptr;
    QSpinBox* vangeheel = nullptr;
    QSpinBox* totgeheel = nullptr;
    QSpinBox* minirandom = nullptr;
    QSpinBox* maxirandom = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Editkansp = nullptr;
    QSpinBox* binaantal = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit6 = nullptr;
    tkansedit* RVSpinEditpoisson = nullptr;
    tkansedit* RVSpinEditexp = nullptr;
    QSpinBox* keereen = nullptr;
    QSpinBox* totdespinedit = nullptr;
    QSpinBox* LMDSpinEdit3 = nullptr;
    QSpinBox* LMDSpinEdit5 = nullptr;
    QLabel* Label3 = nullptr; // the List label
    QPlainTextEdit* Memo2 = nullptr;
    QSpinBox* LMDSpinEdit2 = nullptr;
    QSpinBox* LMDSpinEdit6 = nullptr;
    QSpinBox* LMDSpinEdit7 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QLineEdit* Edit10 = nullptr;
    tkansedit* RVSpinEdit1 = nullptr;
    tkansedit* RVSpinEdit2 = nullptr;
    tkansedit* RVSpinEdit5 = nullptr;
    tkansedit* RVSpinEdit6 = nullptr;
    tkansedit* RVSpinEdit7 = nullptr;
    tkansedit* RVSpinEdit8 = nullptr;

    // Simulate.
    QLabel* Label2 = nullptr;
    QSpinBox* Aantalkeertrekken = nullptr;
    QLabel* Label18 = nullptr;
    QSpinBox* LMDSpinEdit4 = nullptr;
    QToolButton* Startbutton = nullptr;
    QToolButton* Stopbutton = nullptr;
    QToolButton* onderbrbutton = nullptr;
    QToolButton* doorgaanbutton = nullptr;
    std::array<QToolButton*, 3> SpeedButton{};
    QPushButton* Button3 = nullptr; // 1000 X

    // View.
    QCheckBox* CheckBox8 = nullptr; // Graph
    QCheckBox* CheckBox9 = nullptr; // Table
    QCheckBox* CheckBox5 = nullptr; // Sum
    QCheckBox* CheckBox6 = nullptr; // Mean
    QCheckBox* CheckBox7 = nullptr; // Spread
    QLabel* Label16 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QLabel* Label10 = nullptr;
    QCheckBox* CheckBox3 = nullptr; // Normal approximation
    QComboBox* ComboBox3 = nullptr;
    QCheckBox* CheckBox2 = nullptr; // Show distribution

    // Analysis.
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton7 = nullptr;
    QToolButton* BitBtn15 = nullptr;
    QToolButton* BitBtn7 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QPushButton* BitBtn3 = nullptr;

    // Picture and separators.
    QCheckBox* CheckBox1 = nullptr;
    QLabel* Label32 = nullptr;
    tkansedit* RVSpinEdit3 = nullptr;
    QLabel* Label33 = nullptr;
    tkansedit* RVSpinEdit4 = nullptr;
    QWidget* PaintBox1 = nullptr;
    QWidget* Panel9 = nullptr; // the distribution preview
    QTableView* DrawGrid1 = nullptr;

    // Formulas.
    QPlainTextEdit* Memo1 = nullptr;
    QToolButton* BitBtn6 = nullptr;
    QToolButton* BitBtn14 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

    // Tool bar.
    QWidget* Panel1 = nullptr; // the top panel
    QToolButton* SpeedButton6 = nullptr;
    QToolButton* BitBtn9 = nullptr;
    QToolButton* BitBtn10 = nullptr;
    QToolButton* BitBtn4 = nullptr;
    QToolButton* inforbutton = nullptr;
    QToolButton* editorbutton = nullptr;
    QToolButton* infobutton = nullptr;
    QToolButton* okbtn = nullptr;

    tballonhint* shintalgemeen = nullptr;
    tballonhint* shintverdeling = nullptr;
    tballonhint* shintaantal = nullptr;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    void schuifgewijzigd(tkansedit* van, t_schuif& deze, t_schuif& andere, tkansedit* naar);
    void FormCreate();
    void maakbesturing();
    void zetteksten();
    void plaatsgooitot();
    void plaatsaantal();
    void zetextrakolommen();
    void kanswijziging(QLineEdit* van, QLineEdit* naar);
    void maakrunbesturing();
    void zetparameterbesturing(bool aan);
    void herteken_tabel();
    // The six analysis buttons disabled: there are no results to analyse.
    void geenanalyses();
    void plaatsupdown();
    void zetschuiventekst();
    // basis: also the base window's close, which only a window that was shown needs.
    void FormClose(bool basis);

    bool klaar_ = false; // false while setform fills the controls
    bool gesloten_ = false;
    bool voorbereid_ = false; // prepareform took the current data set aside
    QString bestandsnaam_;    // shared by the Open and Save dialogs
    tparameters voorbeeldparameters_;
    QImage beeldbitmap_;
    QImage voorbeeldbitmap_;
    tvoorbeeld laatstevoorbeeld_;
    ttoevaltabel* tabelmodel_ = nullptr;
    bool eensgestart_ = false;
    QWidget* parameterpaginas_[14] = {};
};

} // namespace pm
