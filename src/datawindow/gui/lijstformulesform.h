#pragma once
// The formula-list window: a list of instructions over the current data set (datawindow/
// formulelijst.h) that the user edits, checks and applies, saves as a text file and prints. Made
// per use by the data window; showing it checks the list at once, and every edit disables
// "Apply formulas" until the next successful check.
#include <QStringList>
#include <functional>
#include <memory>

#include "datawindow/gui/formulebouwer.h"

class QAction;
class QMenuBar;
class QPlainTextEdit;
class QToolBar;
class QToolButton;

namespace pm {

class tvarlist;

class Tlijstformulesform : public Tformulebouwer {
    Q_OBJECT
public:
    explicit Tlijstformulesform(QWidget* parent = nullptr);
    ~Tlijstformulesform() override;

    QPlainTextEdit* Memo1;
    QToolBar* ToolBar1;
    QToolButton* BitBtn6; // New
    QToolButton* BitBtn7; // Open
    QToolButton* BitBtn8; // Save
    QToolButton* BitBtn4; // Print
    QToolButton* BitBtn1help;
    QToolButton* SpeedButton12; // Close, dropping the lines
    QMenuBar* MainMenu1;
    QAction* Nieuw1;
    QAction* Open1;
    QAction* Bewaar1;
    QAction* bewaarAls1;
    QAction* Afdrukken1;
    QAction* Hoofdmenu1;  // Close, keeping the lines
    QPushButton* Button2; // Check formulas
    QPushButton* OKBtn;   // Apply formulas
    QPushButton* CancelBtn;
    QPushButton* Button3; // New variable
    QPushButton* BitBtn5; // Delete records

    // The caller's renewal right after the apply changed the variables or records, while the
    // window is still open (the grids behind it must not paint freed variables).
    std::function<void()> navariabelewijziging;
    // The working list of the last check; owned here, none after an apply.
    std::unique_ptr<tvarlist> werklijst;

    void prepareform();
    QStringList regels() const;
    void zetregels(const QStringList& r);
    // Check mode, or apply mode; false when a line failed.
    bool checkformules(bool toepassen);
    void Button2Click();
    void OKBtnClick();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void bewaarAls1Click();
    void BitBtn4Click();
    void Afdrukken1Click();
    void Button3Click();
    void BitBtn5Click();
    void zendtext(const QString& tekst) override;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    bool schrijf(const QString& naam);
    QString& bestandsnaam();
    QString geenbestand_;
};

} // namespace pm
