#pragma once
// The statistical process control windows: the x-bar and R chart, the chooser of the p-chart
// and c-chart and their chart window. Each chart window holds its model (descriptive/
// controlekaart.h) as its fields, keeps the settings the user types, and draws the model's
// picture on every paint.
//
// Calling order: the window made, its variables handed over, prepareform (false after a
// warning: the window is not shown), exec.
#include <QDialog>
#include <QImage>

#include "core/summaries.h"
#include "descriptive/controlekaart.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;

namespace pm {

struct toverdracht;
class tverfvak;

// A field whose text is refused turns red, with the reason as its tool tip, while typing goes on.
void toonweigering(QLineEdit& veld, const QString& reden);

// What both chart windows share: the chart choice, the confidence box, the buttons and the paint box.
class tkaartvenster : public QDialog {
    Q_OBJECT
public:
    tkaartvenster(QWidget* parent, const QString& keuze0, const QString& keuze1);

    QGroupBox* RadioGroup1;
    QButtonGroup* keuzes;
    QLabel* Label3; // "Confidence level"
    QComboBox* ComboBox1;
    QToolButton *SpeedButton1, *BitBtn4, *BitBtn2, *helpbtn, *OKBtn;
    tverfvak* PaintBox1;
    QImage beeld; // the last picture that drew without fault
    bool bezig = false;
    std::int32_t helpcontext = 1545;

    int keuze() const;
    void zetkeuze(int i);
    void tekenkaart();

protected:
    // The row of the panel where a window puts its own edits.
    QWidget* eigenvak;
    virtual void tekenmodel(QImage& b) = 0;
    virtual void zetalfa(long double a) = 0;
    virtual void keuzegewijzigd() = 0;
    virtual void herstel() = 0;

private:
    void ComboBox1Change();
};

class Txkaartform : public tkaartvenster, public txkaart {
    Q_OBJECT
public:
    explicit Txkaartform(QWidget* parent = nullptr);

    QStackedWidget* Notebook1; // 0 the x-bar chart's edits, 1 the R chart's
    QLabel *Label1, *Label2, *Label4;
    QLineEdit *Edit1, *Edit2, *Edit3;

    // Reads the samples; false after its warning.
    bool prepareform();

protected:
    void tekenmodel(QImage& b) override;
    void zetalfa(long double a) override { alfa = a; }
    void keuzegewijzigd() override;
    void herstel() override;

private:
    void schrijfvelden();
    void veldgewijzigd(QLineEdit& veld, long double& doel);
};

class Tselpkaartform : public QDialog {
    Q_OBJECT
public:
    explicit Tselpkaartform(QWidget* parent = nullptr);

    QGroupBox* RadioGroup1;
    QButtonGroup* keuzes;
    QLabel* Label3; // "Number inspected"
    QSpinBox* LMDSpinEdit1;
    QLabel* Label2;
    QListWidget* ListBox1;
    QLabel* Label1; // the description
    QPushButton *OKBtn, *CancelBtn, *HelpBtn;
    tvariabele* gekozen = nullptr;
    std::int32_t helpcontext = 1545;

    void vul(const tnaamlijst& lijst);
    bool ckaart() const;
    void prepareform();
    void ListBox1Click();
    void RadioGroup1Click();
    // The check when OK closes it: false keeps it open after the warning.
    bool FormCloseQuery();
    void done(int r) override;
};

class Tpkaartform : public tkaartvenster, public tpkaart {
    Q_OBJECT
public:
    explicit Tpkaartform(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* Edit1;

    // Reads the counts; false after its warning.
    bool prepareform();

protected:
    void tekenmodel(QImage& b) override;
    void zetalfa(long double a) override { alfa = a; }
    void keuzegewijzigd() override;
    void herstel() override;

private:
    void Edit1Change();
    void schrijfveld();
};

// The views table's entries of the two menu items; their modal result.
int startxkaart(toverdracht& o);
int startpkaart(toverdracht& o);

} // namespace pm
