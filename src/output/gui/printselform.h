#pragma once
// The window through which a module sends a block of text lines to the printer, a text file,
// the clipboard or the word processor. Callers fill Memo1 of the shared instance, show a
// window modally and, after OK, call doit. The destination is the program-wide uitvoernaar:
// shown on entry, changed when the user picks another item.
#include <QDialog>
#include <QStringList>

#include "core/dialogform.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace pm {

// The lines to output; callers fill Lines.
struct tmemo {
    QStringList Lines;
};

class Tprintselform : public QDialog {
    Q_OBJECT
public:
    explicit Tprintselform(QWidget* parent = nullptr);
    ~Tprintselform() override;
    void FormCreate();

    // Writes the lines of the shared instance's Memo1 to the destination in uitvoernaar; with
    // the file, sluiten closes it afterwards.
    void doit(bool sluiten);
    // Asks for the output file and opens it for appending.
    void Button1Click();

    int itemindex() const;
    void zetitemindex(int index);

    tmemo Memo1;
    QGroupBox* RadioGroup1;
    QRadioButton* items[4];
    QPushButton* BitBtn4;
    QPushButton* BitBtn1;
    QPushButton* HelpBtn;
    tgedeeldedialoog SaveDialog1;

protected:
    void showEvent(QShowEvent* e) override;
    // FormCloseQuery: OK with the file chosen closes only once a file name is there.
    void done(int r) override;

private:
    void FormActivate();
    void RadioGroup1Click();
    void HelpBtnClick();
    QButtonGroup* knoppen_;
};

// The shared instance, created at start; its Memo1 holds the lines every instance outputs.
extern Tprintselform* printselform;

} // namespace pm
