#pragma once
// The recode window: if-then rules that recode one numeric variable into another (datawindow/
// hercodering.h). One program-wide instance, hercodeform, made at start and kept, so its source,
// target and rules survive from one use to the next while the data set still has both.
#include <QDialog>
#include <QPointer>
#include <functional>
#include <vector>

#include "core/serienummer.h"
#include "datawindow/hercodering.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pm {

class TDrawGrid;
class tsetup;

class Thercodeform : public QDialog {
    Q_OBJECT
public:
    explicit Thercodeform(QWidget* parent = nullptr);

    QLabel* Label8;
    QLabel* Label1;
    QComboBox* ComboBox1; // the source
    QComboBox* ComboBox3; // the comparison
    QLabel* Label10;
    QLineEdit* Edit1;
    QLabel* Label11;
    QLabel* Label2;
    QComboBox* ComboBox2; // "<New variable>", then the variables
    QLabel* Label12;
    QLabel* Label4;
    QLineEdit* Edit2;
    QPushButton* LMD3DShapeLabelButton1; // Add
    QLabel* Label3;
    TDrawGrid* DrawGrid2; // the rules
    QPushButton* button2; // Delete
    TDrawGrid* DrawGrid1; // the target's labels
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    tsetup* dataset = nullptr; // set by the caller before showing; not owned
    tverwijzing<tvariabele> bronvariabele;
    tverwijzing<tvariabele> doelvariabele;
    std::vector<tomzet> regels;
    // The caller's renewal right after a variable was added, while the window stays open.
    std::function<void()> navariabelewijziging;

    // Fills both lists from the data set (the caller's part before showing).
    void vullijsten();
    void prepareform();
    void FormActivate();
    void ComboBox1Change();
    void ComboBox2Change();
    void Button3Click();
    void Button1Click();
    void Button2Click();
    void setbuttons();
    void OKBtnClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    tvariabele* bron() const;
    tvariabele* doel() const;
    void kies(QComboBox* lijst, const tvariabele* v);
};

extern QPointer<Thercodeform> hercodeform;
void maakhercodeform(QWidget* eigenaar);

} // namespace pm
