/*
 * Asks for a password in one entry, or in two that must be alike. The buttons and reject all end
 * in done, which closes only when FormCloseQuery agrees. Whether the text fits the settings
 * password is left to the caller, who reads the entry after ShowModal has returned mrOk.
 */
#include "shell/gui/pasword.h"

#include "core/taal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

namespace pm {

namespace {
// Shared by all dialogs of the process and empty at first, which ShowModal takes as the sign to
// use exec().
twachtwoordtoner& toner()
{
    static twachtwoordtoner t;
    return t;
}
} // namespace

TPasswordDlg::TPasswordDlg(QWidget* parent) : QDialog(parent)
{
    setFixedSize(236, 155);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Label1 = new QLabel(QStringLiteral("Enter password"), this);
    Label1->move(8, 9);
    Password = new QLineEdit(this);
    Password->setGeometry(8, 27, 220, 21);
    Password->setEchoMode(QLineEdit::Password);
    Label2 = new QLabel(QStringLiteral("Again"), this);
    Label2->move(8, 65);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(8, 83, 220, 21);
    Edit1->setEchoMode(QLineEdit::Password);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setGeometry(133, 115, 95, 27);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setGeometry(8, 115, 109, 27);

    Label1->setObjectName(QStringLiteral("Label1"));
    Password->setObjectName(QStringLiteral("Password"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));

    connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
    FormCreate();
    Password->setFocus();
}

void TPasswordDlg::FormCreate()
{
    setWindowTitle(QStringLiteral("Enter password"));
    Label1->setText(QStringLiteral("Enter password"));
    OKBtn->setText(QStringLiteral("OK"));
    CancelBtn->setText(QStringLiteral("Cancel"));
    Label2->setText(QStringLiteral("Again"));
}

int TPasswordDlg::ShowModal()
{
    if (toner())
        return toner()(*this);
    return exec();
}

twachtwoordtoner TPasswordDlg::zettoner(twachtwoordtoner t)
{
    // Handing the returned function back in later restores the earlier situation.
    return std::exchange(toner(), std::move(t));
}

void TPasswordDlg::verbergtweede()
{
    Label2->hide();
    Edit1->hide();
}

bool TPasswordDlg::FormCloseQuery(int resultaat)
{
    if (resultaat != mrOk)
        return true;
    // Stored before the comparison, so it counts only after mrOk: a dialog cancelled after a
    // refused OK still holds the refused text.
    ingevoerdwachtwoord = Password->text();
    // isHidden() is true only after verbergtweede. isVisible() would not do: it is also false when
    // the dialog itself is not on screen, and the comparison would then be skipped.
    if (Edit1->isHidden() || ingevoerdwachtwoord == Edit1->text())
        return true;
    melding(QStringLiteral("De teksten zijn niet gelijk"), QString(), mtWarning, mbOK);
    return false;
}

void TPasswordDlg::done(int resultaat)
{
    if (FormCloseQuery(resultaat))
        QDialog::done(resultaat);
}

// The close box and Escape close as Cancel does.
void TPasswordDlg::reject()
{
    done(mrCancel);
}

} // namespace pm
