#pragma once
// While alive, the password dialog is not shown: each showing takes scripted attempts, typing
// both entries and pressing OK or Cancel, until one closes the dialog. Running out of attempts
// cancels.
#include <QLabel>
#include <QLineEdit>
#include <deque>
#include <vector>

#include "core/taal.h"
#include "shell/gui/pasword.h"

namespace pm::test {

class ScriptedPasswords {
public:
    struct Poging {
        QString wachtwoord;
        QString nogmaals;
        int knop = mrOk;
    };

    ScriptedPasswords()
    {
        previous_ = TPasswordDlg::zettoner([this](TPasswordDlg& dlg) {
            tweedezichtbaar_.push_back(!dlg.Edit1->isHidden() && !dlg.Label2->isHidden());
            while (!pogingen_.empty()) {
                const Poging p = pogingen_.front();
                pogingen_.pop_front();
                dlg.Password->setText(p.wachtwoord);
                dlg.Edit1->setText(p.nogmaals);
                if (dlg.FormCloseQuery(p.knop))
                    return p.knop;
            }
            return mrCancel;
        });
    }
    ~ScriptedPasswords() { TPasswordDlg::zettoner(std::move(previous_)); }
    ScriptedPasswords(const ScriptedPasswords&) = delete;
    ScriptedPasswords& operator=(const ScriptedPasswords&) = delete;

    void type(const QString& wachtwoord, const QString& nogmaals = QString()) { pogingen_.push_back({wachtwoord, nogmaals, mrOk}); }
    void cancel() { pogingen_.push_back({QString(), QString(), mrCancel}); }

    // Per showing: whether the second entry and its label were shown.
    const std::vector<bool>& secondShown() const { return tweedezichtbaar_; }
    bool exhausted() const { return pogingen_.empty(); }

private:
    std::deque<Poging> pogingen_;
    std::vector<bool> tweedezichtbaar_;
    twachtwoordtoner previous_;
};

} // namespace pm::test
