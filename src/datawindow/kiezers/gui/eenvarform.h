#pragma once
// The one-variable chooser. One program-wide instance, eenvarform, lives for the run; every
// caller sets the caption and help context, fills ListBox1 (vullijst of
// core/gui/naamlijstitems.h with tsetup::vulvariabelen), and with more than one item shows it
// modally and reads keuze() after OK. With exactly one item the caller takes it without showing
// the dialog (neem()). The dialog never copies or frees a variable.
#include <QDialog>
#include <QPointer>
#include <cstdint>

#include "core/serienummer.h"
#include "core/variabele.h"

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace pm {

class Teenvarform : public QDialog {
    Q_OBJECT
public:
    explicit Teenvarform(QWidget* parent = nullptr);

    QLabel* Label2; // heading
    QListWidget* ListBox1;
    QLabel* Label1; // description of the highlighted variable
    QWidget* Panel1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    // The variable chosen when the dialog last closed with OK (or was taken without showing it);
    // kept between uses, and never matching a freed variable.
    tverwijzing<tvariabele> gekozen;
    std::int32_t helpcontext = 0;

    // gekozen in the current data set; none when it is gone.
    tvariabele* keuze() const;
    // Takes v as gekozen without showing the dialog.
    void neem(tvariabele* v);

    void prepareform();
    void FormActivate();
    void ListBox1Click();
    void ListBox1DblClick();
    void HelpBtnClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override; // FormClose

private:
    tvariabele* gemarkeerd() const;
};

// Made at start (the shell's list of start-up windows) with the main form as owner; none
// before that and after the owner has gone.
extern QPointer<Teenvarform> eenvarform;
void maakeenvarform(QWidget* eigenaar);

} // namespace pm
