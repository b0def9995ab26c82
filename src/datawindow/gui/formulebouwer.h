#pragma once
// What the formula windows share: the one-line formula edit with its digit, operator and
// variable buttons, the function menus and the overview of variables and labels beside the
// window. Every button and menu item inserts its text at the caret of the edit (zendtext).
#include <QDialog>
#include <QPointer>
#include <vector>

#include "core/serienummer.h"
#include "core/variabele.h"

class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QScrollBar;
class QToolButton;
class QGridLayout;

namespace pm {

class tsetup;
class TtoonallForm;

class Tformulebouwer : public QDialog {
    Q_OBJECT
public:
    // The names of the digit buttons "1" to "9" and "0", of the variable buttons and of the
    // operator buttons with their Tags, as the window names them.
    struct tonderdelen {
        std::vector<const char*> cijfers;
        std::vector<const char*> variabelen;
        std::vector<std::pair<const char*, int>> operatoren;
        const char* functieknop;
    };
    Tformulebouwer(const tonderdelen& onderdelen, QWidget* parent);
    ~Tformulebouwer() override;

    QLineEdit* combobox2;
    std::vector<QPushButton*> cijferknoppen;
    std::vector<QToolButton*> operatorknoppen;
    std::vector<QPushButton*> variabeleknoppen;
    QScrollBar* ScrollBar1;
    QPushButton* functieknop; // "Special functions"
    QMenu* PopupMenu1;
    QMenu* menufun1; // Generate random numbers
    QMenu* menufun2; // Statistical functions
    QMenu* menufun3; // Mathematical functions
    QMenu* menufun5; // Logical functions
    QAction* AND1;
    QAction* OR1;
    QPushButton* BitBtn1; // clears the formula
    QPushButton* BitBtn3; // the overview

    tsetup* dataset = nullptr; // set by the caller before showing; not owned
    // Behind the variable buttons: the computable variables, then an empty entry for the
    // record number.
    std::vector<tverwijzing<tvariabele>> knoplijst;
    QPointer<TtoonallForm> toonallform; // the overview this window opened, while it is open

    virtual void zendtext(const QString& tekst);
    void filllistbox();
    void ScrollBar1Change();
    void SpeedButton1Click(int tag);
    void LMDButton1Click();
    void BitBtn1Click();
    void BitBtn3Click();
    // The text an operator button inserts.
    static QString operatortekst(int tag);

protected:
    // The grid the window puts the shared parts on, for the window's own controls beside them.
    QGridLayout* knoppenraster() const { return raster_; }

private:
    QGridLayout* raster_ = nullptr;
};

} // namespace pm
