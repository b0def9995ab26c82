#pragma once
// The file set-up: a grid of all variables (number, name, type, comment) of a working copy of
// the data set's variable list, in which the user inserts, deletes, reorders, renames and
// changes variables. Nothing in the data set changes while it is open.
//
// Calling order (the data window's "Variables"):
//
//   TontwerpForm f(this);
//   f.variabelen = tvarlist::createcopy(set.variabelen());   // linked to the data set's
//   if (plotmodus) f.variabeleform->Button1->hide();
//   f.prepareform(set.geefcaption());
//   if (f.exec() == mrOk)
//       neemopzetover(set, std::move(f.variabelen), f.herbouwen);  // datawindow/variabelenopzet.h
//   // otherwise the copy goes with the form
//
// OK closes only when controleeropzet finds nothing; herbouwen tells whether the cases must be
// rebuilt (a variable inserted, deleted or moved, a type changed, or the list started empty).
#include <QDialog>
#include <QRect>
#include <cstdint>
#include <memory>

#include "core/variabele.h"

class QPushButton;
class QToolButton;

namespace pm {

class TListGrid;
class Tontwerpvarform;

class TontwerpForm : public QDialog {
    Q_OBJECT
public:
    explicit TontwerpForm(QWidget* parent = nullptr);
    ~TontwerpForm() override;

    QWidget* Panel1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QPushButton* BitBtn4;
    QPushButton* HelpBtn;
    QPushButton* CancelBtn;
    QPushButton* OKBtn;
    TListGrid* ListGrid1;
    QPushButton* Button3;
    Tontwerpvarform* variabeleform;

    std::unique_ptr<tvarlist> variabelen;
    tvariabele* huidigevariabele = nullptr;
    QRect typecel;
    std::uint8_t schrijven = 1;
    std::uint8_t herbouwen = 0;

    void prepareform(const QString& caption);
    void BitBtn2Click();
    void BitBtn3Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void Button3Click();
    void BitBtn4Click();
    void HelpBtnClick();
    void FormResize();
    // The grid position (from 1) of the selected variable.
    int rij() const;

protected:
    // FormCloseQuery for OK: the first failing check is shown and the window stays open.
    void done(int r) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ListGrid1DrawCell(int col, int row, const QRect& rect, QPainter& p);
    bool ListGrid1SelectCell(int col, int row);
    void ListGrid1TopLeftChanged();
    void plaatsknop();
    void wissel(int van, int naar);
    bool klaar_ = false; // prepareform has run: changes of the rows now count
};

} // namespace pm
