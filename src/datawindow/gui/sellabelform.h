#pragma once
// The record filter by one variable: by chosen value labels or answer options (page 0), or by
// comparing its value with a number (page 1, with a dot plot of the selected values). Made for
// one use by the data window; the data set's selection changes only on OK.
#include <QDialog>
#include <QWidget>
#include <functional>

#include "core/assen.h"
#include "datawindow/waardenfilter.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace pm {

class tsetup;
class tvariabele;
class Tsellabelform;

// PaintBox1: paints the window's dot plot.
class Tpuntplotvak : public QWidget {
public:
    explicit Tpuntplotvak(Tsellabelform& venster, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    Tsellabelform& venster_;
};

class Tsellabelform : public QDialog {
    Q_OBJECT
public:
    explicit Tsellabelform(QWidget* parent = nullptr);

    QLabel* Label2;
    QComboBox* ComboBox1;
    QStackedWidget* Notebook1;
    QListWidget* SrcList;
    QListWidget* DstList;
    QLabel* SrcLabel;
    QLabel* DstLabel;
    QPushButton* IncludeBtn;
    QPushButton* IncAllBtn;
    QPushButton* ExcludeBtn;
    QPushButton* ExAllBtn;
    QComboBox* ComboBox3;
    QLabel* Label1;
    QLineEdit* Edit1;
    QGroupBox* GroupBox1;
    QLabel* Label30; // count
    QLabel* Label28; // minimum
    QLabel* Label29; // maximum
    Tpuntplotvak* PaintBox1;
    QPushButton* button13;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    tvariabele* variabele = nullptr; // the variable being filtered
    long double drempel = 0;
    bool bezig = false;
    tdotplot punten;
    tsetup* dataset = nullptr;
    std::function<void()> naselectie; // the caller's renewal after "Remove present selection"
    t_as as;

    // The data set and the variable list; the operator "<".
    void prepareform(tsetup& set);
    // Chooses v in ComboBox1; false when it is not in the list.
    bool kiesvariabele(const tvariabele* v);
    void ComboBox1Change();
    void vulpagina();
    void maakdotplot();
    void PaintBox1Paint(QPainter& p);
    void IncludeBtnClick();
    void IncAllBtnClick();
    void ExcludeBtnClick();
    void ExAllBtnClick();
    void setbuttons();
    void Edit1Change();
    void ComboBox3Change();
    void OKBtnClick();
    void button13Click();

    // The dot plot follows the paint box's size.
    void naformaat();

private:
    void MoveSelected(QListWidget& van, QListWidget& naar);
};

} // namespace pm
