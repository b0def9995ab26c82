#pragma once
// "Divide into groups": checks and names the classes of the data set's first division for an
// analysis of variance. It works on that division in place: "Variable" and "Classes" replace it
// at once, and OK makes it the active split with the typed names as class titles. The caller
// remembers the division it replaced and puts it back when the dialog is cancelled.
#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;
class QTableWidget;

namespace pm {

class tsetup;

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

} // namespace pm
