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
#include <QStyledItemDelegate>
#include <QTableView>
#include <array>
#include <memory>

#include "resampling/bootstraprun.h"
#include "resampling/gui/resampleform.h"
#include "resampling/gui/resamplepanelentekenen.h"

class QComboBox;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;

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

class Tbootstrapform : public Tresampleform {
    Q_OBJECT
public:
    explicit Tbootstrapform(QWidget* parent = nullptr);
    ~Tbootstrapform() override;

    void setform() override;

    // Handlers, as the window's own controls call them.
    void ComboBox2Change();
    // A radio button of mode m changed its check.
    void RadioButtonClick(std::int32_t m);
    void Timer2Timer() override;
    void CheckBox1Click();
    void CheckBox3Click();
    void SpeedButton5Click() override; // Open
    void SpeedButton1Click() override; // Save
    void Button1Click();               // Comments
    void infobuttonClick();            // Help
    // A cell editor's new text (row r of the grid, with the header as row 0).
    void zetcel(tbootgrid g, std::int32_t rij, std::int32_t kolom, const QString& tekst);

    // The panels' pictures, drawn where their inputs change; the data panel's routine fills
    // the sample statistics at its end.
    void tekendotplot() override;
    void tekenshuffle() override;
    void tekensample() override;
    void statistiekentonen();

    tbootstraprun& run() { return *run_; }
    tBoot& model() { return *run_->model(); }
    tbootgridview* grid(tbootgrid g) const;
    // The grids of the run's mode show their count column (during a run).
    bool toontelkolom() const { return telkolom_; }

    t_assen spreidingsassen;

    QWidget*& Panel4 = midden_; // middle
    QWidget*& Panel5 = onder_;  // bottom
    QComboBox* ComboBox2 = nullptr;
    QStackedWidget* Notebook1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    tbootgridview* DrawGrid1 = nullptr;
    tbootgridview* DrawGrid2 = nullptr;
    tbootgridview* DrawGrid3 = nullptr;
    tbootgridview* DrawGrid4 = nullptr;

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

    QStackedWidget* Notebook3 = nullptr;
    QLabel *Label36 = nullptr, *Label37 = nullptr, *Label40 = nullptr;
    QLabel *Label4 = nullptr, *Label6 = nullptr;
    QLabel *Label47 = nullptr, *Label49 = nullptr, *Label51 = nullptr;

    QLabel* Label2 = nullptr; // the statistic under "Distribution of"

protected:
    tresamplerun& resamplerun() override { return *run_; }
    void toepassen() override;
    void tekenvallendebal(QPainter& p) override;

private:
    void FormCreate();
    void maakbesturing();
    void zetteksten();
    void zetkeuzeteksten(std::int32_t m);
    void toonmodus();
    void herlaadgrids();
    std::int32_t geplaatsteballen() const;

    std::unique_ptr<tbootstraprun> run_;
    tresampledatabeeld databeeld_;
    bool telkolom_ = false; // the grids show their count column
};

} // namespace pm
