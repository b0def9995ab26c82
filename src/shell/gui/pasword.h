#pragma once
// The password dialog: asks for the settings password, or, with its second entry shown, for a
// new password typed twice alike.
#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pm {

class TPasswordDlg;
// Shows the dialog modally and returns its modal result. Tests install one that types into the
// entries and closes the dialog without showing it.
using twachtwoordtoner = std::function<int(TPasswordDlg&)>;

class TPasswordDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPasswordDlg(QWidget* parent = nullptr);

    // Through the installed shower; exec() when none is installed.
    int ShowModal();
    // Returns the shower that was installed before.
    static twachtwoordtoner zettoner(twachtwoordtoner t);

    // Asking for the existing password: the second entry and its label are hidden.
    void verbergtweede();
    // Whether the dialog may close with this result; sets ingevoerdwachtwoord for OK.
    bool FormCloseQuery(int resultaat);

    void done(int resultaat) override;
    void reject() override;

    QLabel* Label1;
    QLineEdit* Password;
    QLabel* Label2;
    QLineEdit* Edit1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    QString ingevoerdwachtwoord;

private:
    void FormCreate();
};

} // namespace pm
