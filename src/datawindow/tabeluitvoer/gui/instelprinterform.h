#pragma once
// "Setup printer" of the data-table output: the printer's font and how many characters fit on a
// printed line, beside the width the chosen columns need. The caller sets uitvoervenster and
// nodigebreedte before exec().
#include <QDialog>
#include <QFont>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace pm {

class Tinstelprinterform : public QDialog {
    Q_OBJECT
public:
    explicit Tinstelprinterform(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QPushButton* Button3;
    QPushButton* BitBtn1;
    QLabel* Label5;
    QLabel* Label7;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    QWidget* uitvoervenster = nullptr; // the calling output window; not owned
    int nodigebreedte = 0;

    void FormActivate();
    void maakletters();
    void Button3Click();
    void BitBtn1Click();

    // The font on the printer's canvas, kept for the run.
    static QFont& printerlettertype();
    // Whether a printer can be reached; a test answers for the machine.
    static std::function<bool()>& printerbereikbaar();
    // The font dialog: true with the chosen font; a test answers for the user.
    static std::function<bool(QFont&, QWidget*)>& FontDialog1();

protected:
    void showEvent(QShowEvent* e) override;
};

} // namespace pm
