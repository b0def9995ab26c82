#pragma once
// The bootstrap window (menu code 2012): one sample, two independent samples or regression
// pairs typed in grids over the data panel, their resamples with replacement in the middle, the
// distribution of the resampled statistic below. The run (states, steps, animation) is a
// tbootstraprun; after each of its handlers the window puts the run's timers, buttons and
// read-outs on its controls (toepassen). The model huidigeboot outlives the window.
//
// The grids hold no copy: each cell is read from the model's lists, and each keystroke in a
// cell's editor is written back at once.
#include <QAbstractTableModel>
#include <QImage>
#include <QStyledItemDelegate>
#include <QTableView>
#include <array>
#include <functional>
#include <memory>

#include "core/assen.h"
#include "output/gui/showedit.h"
#include "resampling/bootstraprun.h"
#include "resampling/gui/randomtest.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QTimer;
class QToolButton;

namespace pm {

class Tbootstrapform;

// The cells of one grid, read from the window's model; row 0 of the lists' grid is the header.
class tbootgridmodel : public QAbstractTableModel {
public:
    tbootgridmodel(Tbootstrapform& venster, tbootgrid soort, QObject* ouder);
    tbootgrid soort() const { return soort_; }
    std::int32_t modus() const;
    bool telkolom() const;

    int rowCount(const QModelIndex& ouder = {}) const override;
    int columnCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol) const override;
    QVariant headerData(int sectie, Qt::Orientation richting, int rol) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // After an edit: the rows that came with it, and the row's cells.
    void volgrijen(int rij);
    // After the model was replaced or the count column came or went.
    void herlaad();

private:
    Tbootstrapform& venster_;
    tbootgrid soort_;
    int rijen_ = 0;
    int kolommen_ = 0;
};

// The cell editor: every change of its text is stored (OnSetEditText).
class tbootgridbewerker : public QStyledItemDelegate {
public:
    tbootgridbewerker(Tbootstrapform& venster, QObject* ouder);
    QWidget* createEditor(QWidget* ouder, const QStyleOptionViewItem& optie, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

private:
    Tbootstrapform& venster_;
};

class tbootgridview : public QTableView {
public:
    tbootgridview(Tbootstrapform& venster, tbootgrid soort, QWidget* ouder);
    tbootgridmodel* cellen() const { return cellen_; }
    // The design widths; the count column gets column 0's width plus 10.
    void zetbreedtes();

private:
    tbootgridmodel* cellen_;
    std::array<int, 3> breedtes_{};
};

class Tbootstrapform : public TshoweditForm {
    Q_OBJECT
public:
    explicit Tbootstrapform(QWidget* parent = nullptr);
    ~Tbootstrapform() override;

    static constexpr std::int32_t helpcontext = 108;

    void prepareform();
    void setform();
    void maakschoon();

    // Handlers, as the controls, keys and timers call them.
    void ComboBox2Change();
    // A radio button of mode m changed its check.
    void RadioButtonClick(std::int32_t m);
    void StartbuttonClick();
    void stopbuttonClick();
    void onderbrbuttonClick();
    void SpeedButton0Click(std::int32_t tag);
    void Timer1Timer();
    void Timer2Timer();
    bool FormKeyPress(int toets, QChar teken);
    void CheckBox1Click();
    void CheckBox3Click();
    void CheckBox6Click();
    void PaintBox3MouseDown();
    void PaintBox3MouseMove(int x);
    void PaintBox3MouseUp();
    void LMDSpinEdit2Change();
    void SpeedButton5Click(); // Open
    void SpeedButton1Click(); // Save
    void BitBtn1Click();      // Output
    void Button1Click();      // Comments
    void infobuttonClick();   // Help
    // A cell editor's new text (row r of the grid, with the header as row 0).
    void zetcel(tbootgrid g, std::int32_t rij, std::int32_t kolom, const QString& tekst);

    // The panels' pictures, drawn where their inputs change; the data panel's routine fills
    // the sample statistics at its end.
    void tekendotplot();
    void tekenshuffle();
    void tekensample();
    void statistiekentonen();

    tbootstraprun& run() { return *run_; }
    tBoot& model() { return *run_->model(); }
    tbootgridview* grid(tbootgrid g) const;
    // The grids of the run's mode show their count column (during a run).
    bool toontelkolom() const { return telkolom_; }

    QImage beeld1, beeld2, beeld3;
    t_as dataas;
    t_assen assen;
    t_assen spreidingsassen;
    t_schuif schuif;
    bool schuifslepen = false;
    std::int32_t cijferbreedte = 0;
    long double schuifschaal = 1, schuifbegin = 0;

    QWidget* Panel1 = nullptr; // top
    QWidget* Panel4 = nullptr; // middle
    QWidget* Panel5 = nullptr; // bottom
    QComboBox* ComboBox2 = nullptr;
    QStackedWidget* Notebook1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    tbootgridview* DrawGrid1 = nullptr;
    tbootgridview* DrawGrid2 = nullptr;
    tbootgridview* DrawGrid3 = nullptr;
    tbootgridview* DrawGrid4 = nullptr;
    trollvak* PaintBox1 = nullptr;
    trollvak* PaintBox2 = nullptr;
    trollvak* PaintBox3 = nullptr;

    QToolButton* SpeedButton5 = nullptr; // Open
    QToolButton* SpeedButton1 = nullptr; // Save
    QToolButton* BitBtn1 = nullptr;      // Output
    QToolButton* inforbutton = nullptr;  // Info
    QToolButton* editorbutton = nullptr;
    QToolButton* infobutton = nullptr; // Help
    QToolButton* OKBtn = nullptr;

    QStackedWidget* Notebook2 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr; // one sample
    QRadioButton *RadioButton3 = nullptr, *RadioButton4 = nullptr; // two samples
    QRadioButton *RadioButton5 = nullptr, *RadioButton6 = nullptr; // regression
    QLabel *Label26 = nullptr, *Label27 = nullptr, *Label28 = nullptr;
    QLabel *Label15 = nullptr, *Label16 = nullptr, *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr;
    QLabel *Label58 = nullptr, *Label81 = nullptr, *Label18 = nullptr, *Label23 = nullptr;
    QLabel *Label55 = nullptr, *Label59 = nullptr, *Label60 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr;
    QPushButton* Button1 = nullptr; // Comments

    QGroupBox* LMDGroupBox1 = nullptr; // Resampling
    QToolButton* Startbutton = nullptr;
    QToolButton* onderbrbutton = nullptr;
    QToolButton* doorgaanbutton = nullptr;
    QToolButton* SpeedButton0 = nullptr; // Tag 0
    QToolButton* SpeedButton2 = nullptr; // Tag 1
    QToolButton* SpeedButton6 = nullptr; // Tag 2
    QToolButton* stopbutton = nullptr;
    QButtonGroup* snelheidsknoppen = nullptr;
    QLabel* Label42 = nullptr;
    QSpinBox* LMDSpinEdit2 = nullptr;

    QStackedWidget* Notebook3 = nullptr;
    QLabel *Label36 = nullptr, *Label37 = nullptr, *Label40 = nullptr;
    QLabel *Label64 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label7 = nullptr, *Label11 = nullptr;
    QLabel *Label6 = nullptr, *Label17 = nullptr;
    QLabel *Label47 = nullptr, *Label49 = nullptr, *Label51 = nullptr;

    QLabel* Label2 = nullptr; // the statistic under "Distribution of"
    QCheckBox* CheckBox6 = nullptr; // Separator
    QLabel *Label66 = nullptr, *Label38 = nullptr, *Label39 = nullptr;

    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void done(int result) override;

private:
    void FormCreate();
    void maakbesturing();
    void zetteksten();
    void FormResize();
    void zetkeuzeteksten(std::int32_t m);
    void toonmodus();
    void herlaadgrids();
    void toepassen();
    void toon(trollvak* vak, const QImage& beeld);
    std::int32_t geplaatsteballen() const;
    void tekenvallendebal(QPainter& p);
    void tekenvliegendedot(QPainter& p);

    std::unique_ptr<tbootstraprun> run_;
    tresampledatabeeld databeeld_;
    QString bestandsnaam_; // shared by Open and Save
    bool spatieopgevangen_ = false;
    bool telkolom_ = false; // the grids show their count column
};

} // namespace pm
