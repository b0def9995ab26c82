#pragma once
// The option-pricing window: the binomial tree of a call or a put, with the market, the prices,
// the kind of tree and the shown quantities as controls, and the rates dialog that derives the
// per-layer changes and interest from a drift, a volatility and a yearly interest.
//
// The window owns the picture and the model; the rates dialog is made on first use and is a Qt
// child of the window, so it goes with it.
#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

#include "output/gui/showedit.h"
#include "probability/varsopties.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QToolButton;

namespace pm {

class Toptieform;

// Shows the window's picture at the scroll positions.
class Toptievlak : public QWidget {
public:
    explicit Toptievlak(Toptieform* venster);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Toptieform* venster_;
};

class Tcoxform : public QDialog {
    Q_OBJECT
public:
    explicit Tcoxform(QWidget* parent = nullptr);

    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLineEdit* Edit6;
    QLineEdit* Edit7;
    QLineEdit* Edit8;
    QSpinBox* LMDSpinEdit1;
    QSpinBox* LMDSpinEdit2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
};

class Toptieform : public TshoweditForm {
    Q_OBJECT
public:
    explicit Toptieform(QWidget* parent = nullptr);
    ~Toptieform() override;

    void prepareform();
    void tekenopties();

    QImage beeld;
    std::unique_ptr<toption> model;
    QPointer<Tcoxform> coxform;

    QGroupBox* GroupBox1;
    QLabel* Label1;
    QSpinBox* LMDSpinEdit1;
    QGroupBox* RadioGroup2;
    QButtonGroup* RadioGroup2Knoppen;
    QGroupBox* GroupBox2;
    QLabel* Label2;
    QLineEdit* Edit1;
    QLabel* Label3;
    QLineEdit* Edit2;
    QGroupBox* GroupBox3;
    QLabel* Label4;
    QLineEdit* Edit3;
    QLabel* Label6;
    QLineEdit* Edit5;
    QLabel* Label5;
    QLineEdit* Edit4;
    QGroupBox* GroupBox4;
    std::array<QCheckBox*, 5> CheckBoxen{};
    QPushButton* Button1;
    QGroupBox* RadioGroup1;
    QButtonGroup* RadioGroup1Knoppen;
    QToolButton* BitBtn4;
    QToolButton* infobutton;
    QToolButton* OKBtn;
    QToolButton* editorbutton;
    QScrollArea* ScrollBox1;
    Toptievlak* PaintBox1;
    QPushButton* faltbutton;

    void Button1Click();
    void BitBtn4Click();
    void infobuttonClick();

protected:
    // Closing skips the base's close step.
    void done(int result) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void FormCreate();
    // An edit's text to its model field; other text turns the edit red with the reason.
    void editgewijzigd(QLineEdit* edit, long double toption::*veld);
    void LMDSpinEdit1Change();
    void RadioGroup1Click();
    void RadioGroup2Click();
    void checkboxclick();
};

} // namespace pm
