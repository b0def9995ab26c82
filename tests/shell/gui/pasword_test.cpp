/*
 * Checks when the password dialog lets OK close it and what it leaves in ingevoerdwachtwoord. Most
 * tests show the dialog without a modal loop, fill both entries and click; the last one queues
 * attempts in ScriptedPasswords and goes through ShowModal. ScriptedDialogs records the warnings
 * and has to exist before a click can raise one.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "scriptedpassword.h"
#include "shell/gui/pasword.h"
#include "testsupport.h"

using namespace pm;

namespace {
// Both texts are filled in even if the second entry is hidden, so the first row, with \"wrong\"
// and \"other\", proves that a hidden entry is not compared.
struct Geval {
    const char* naam;
    bool tweede; // second entry shown
    const char* wachtwoord;
    const char* nogmaals;
    bool sluit;
};

const Geval kGevallen[] = {
    {"asking: anything closes", false, "wrong", "other", true},
    {"new: the same twice", true, "Geheim1", "Geheim1", true},
    {"new: one letter differs", true, "Geheim1", "Geheim2", false},
    {"new: only the case differs", true, "geheim", "Geheim", false},
    {"new: both empty", true, "", "", true},
    {"new: second empty", true, "geheim", "", false},
};
} // namespace

TEST(TPasswordDlg, OkClosesOnlyWhenTheEntriesAgree)
{
    for (const Geval& g : kGevallen) {
        SCOPED_TRACE(g.naam);
        test::ScriptedDialogs dialogs;
        TPasswordDlg dlg;
        if (!g.tweede)
            dlg.verbergtweede();
        dlg.show();
        dlg.Password->setText(QString::fromLatin1(g.wachtwoord));
        dlg.Edit1->setText(QString::fromLatin1(g.nogmaals));
        dlg.OKBtn->click();

        EXPECT_EQ(dlg.isVisible(), !g.sluit);
        // The first entry is taken before the comparison decides, also when the dialog stays open.
        // The value alone therefore does not tell that the password was accepted; the result does.
        EXPECT_EQ(dlg.ingevoerdwachtwoord, QString::fromLatin1(g.wachtwoord));
        if (g.sluit) {
            EXPECT_EQ(dlg.result(), mrOk);
            EXPECT_TRUE(dialogs.shown().empty());
        } else {
            ASSERT_EQ(dialogs.shown().size(), 1u);
            const tmelding& m = dialogs.shown().front();
            EXPECT_EQ(m.tekst, QStringLiteral("De teksten zijn niet gelijk"));
            EXPECT_EQ(m.kop, QStringLiteral("Warning"));
            EXPECT_EQ(m.soort, mtWarning);
            EXPECT_EQ(m.knoppen, mbOK);
        }
        dlg.close();
    }
}

TEST(TPasswordDlg, CancelAndTheCloseBoxAlwaysClose)
{
    test::ScriptedDialogs dialogs;
    // QDialog turns the Escape key into reject(), so calling it stands for the key. The entries
    // differ on purpose: that would hold back OK but must not hold back cancelling.
    for (bool escape : {false, true}) {
        TPasswordDlg dlg;
        dlg.show();
        dlg.Password->setText(QStringLiteral("a"));
        dlg.Edit1->setText(QStringLiteral("b"));
        if (escape)
            dlg.reject();
        else
            dlg.CancelBtn->click();
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), mrCancel);
        EXPECT_TRUE(dlg.ingevoerdwachtwoord.isEmpty()) << "only OK takes the entry";
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST(TPasswordDlg, DesignTexts)
{
    TPasswordDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Enter password"));
    EXPECT_EQ(dlg.Label1->text(), QStringLiteral("Enter password"));
    EXPECT_EQ(dlg.Label2->text(), QStringLiteral("Again"));
    EXPECT_EQ(dlg.OKBtn->text(), QStringLiteral("OK"));
    EXPECT_EQ(dlg.CancelBtn->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(dlg.Password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dlg.Edit1->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dlg.size(), QSize(236, 155));
}

TEST(TPasswordDlg, ShowModalGoesThroughTheInstalledShower)
{
    test::ScriptedDialogs dialogs;
    test::ScriptedPasswords script;
    script.type(QStringLiteral("abc"), QStringLiteral("abd"));
    script.type(QStringLiteral("abc"), QStringLiteral("abc"));
    TPasswordDlg dlg;
    EXPECT_EQ(dlg.ShowModal(), mrOk);
    EXPECT_EQ(dlg.ingevoerdwachtwoord, QStringLiteral("abc"));
    EXPECT_EQ(dialogs.shown().size(), 1u) << "the first pair differed";
    // Both attempts belong to one showing: the refused pair keeps the dialog up and the next pair
    // is typed into it, hence a single element.
    EXPECT_EQ(script.secondShown(), std::vector<bool>{true});
}
