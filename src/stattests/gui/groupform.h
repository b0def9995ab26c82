#pragma once
// "Divide into groups": checks and names the classes of the data set's first division for an
// analysis of variance. It works on that division in place: "Variable" and "Classes" replace it
// at once, and OK makes it the active split with the typed names as class titles. The caller
// remembers the division it replaced and puts it back when the dialog is cancelled.
#include <QDialog>
#include <cstdint>
#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;

namespace pm {

class tindeling;
class tsetup;
class tvariabele;

class Tgroupform : public QDialog {
    Q_OBJECT
public:
    // The data set whose first division is edited; the current one by default.
    explicit Tgroupform(QWidget* parent = nullptr, tsetup* set = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QTableWidget* StringGrid1; // "Number" and "Name class"; the names may be typed over
    QPushButton* Button2;      // "Variable"
    QPushButton* Button1;      // "Classes"
    QPushButton* HelpBtn;
    QPushButton* CancelBtn;
    QPushButton* OKBtn;
    std::int32_t helpcontext = 1240;

    void FormCreate();
    void prepareform();
    void Button2Click();
    void Button1Click();
    void OKBtnClick();
    void HelpBtnClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    tsetup* set_;
};

// The dialog over v's division, lent the data set's first division: the division made on OK, or
// none. Either way the data set keeps the first division, split and statistics it had.
std::unique_ptr<tindeling> vraagindeling(QWidget* ouder, tsetup& set, tvariabele& v);

// The same, the division made becoming the active first division with the cases' classes.
bool kiesindeling1(QWidget* ouder, tsetup& set, tvariabele& v);

} // namespace pm
