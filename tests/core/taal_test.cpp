/*
 * Checks the message and input questions without a window. ScriptedDialogs holds the answers given
 * to it in advance and records each question, so an answer has to be set before the call that uses
 * it. The caption for errors and the responder are settings shared by the whole program, so a test
 * that changes them puts them back.
 */
#include <gtest/gtest.h>

#include "core/taal.h"
#include "testsupport.h"

using namespace pm;

TEST(Melding, ScriptedResultAndDefaultCaptions)
{
    test::ScriptedDialogs dialogs;
    struct Case {
        const char* name;
        QString caption;
        std::uint8_t kind;
        tknoppen buttons;
        int answer;
        QString shownCaption;
    };
    const Case cases[] = {
        {"error without caption", QString(), mtError, mbOK, mrOk, QStringLiteral("Mistake")},
        {"warning", QString(), mtWarning, mbOK, mrOk, QStringLiteral("Warning")},
        {"information", QString(), mtInformation, mbOK, mrOk, QStringLiteral("Information")},
        {"confirmation, yes", QString(), mtConfirmation, mbYesNoCancel, mrYes, QStringLiteral("Confirmation")},
        {"confirmation, no", QString(), mtConfirmation, mbYesNoCancel, mrNo, QStringLiteral("Confirmation")},
        {"confirmation, cancel", QString(), mtConfirmation, mbYesNoCancel, mrCancel, QStringLiteral("Confirmation")},
        {"own caption kept", QStringLiteral("Save"), mtError, mbOK, mrOk, QStringLiteral("Save")},
        {"custom kind has no caption", QString(), mtCustom, mbOK, mrOk, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.answer(c.answer);
        EXPECT_EQ(melding(QStringLiteral("text"), c.caption, c.kind, c.buttons), c.answer);
        // Stops the test here if nothing was recorded, because back() on an empty list is
        // undefined.
        ASSERT_FALSE(dialogs.shown().empty());
        EXPECT_EQ(dialogs.shown().back().kop, c.shownCaption);
        EXPECT_EQ(dialogs.shown().back().knoppen, c.buttons);
    }
}

TEST(Melding, CompanionCaptionsErrorsError)
{
    test::ScriptedDialogs dialogs;
    zetfoutkop(QStringLiteral("Error"));
    melding(QStringLiteral("x"), QString(), mtError);
    // Put back because other tests expect Mistake. The recorded caption was fixed when the message
    // was shown, so it can be checked afterwards.
    zetfoutkop(QStringLiteral("Mistake"));
    EXPECT_EQ(dialogs.shown().back().kop, QStringLiteral("Error"));
}

TEST(Melding, WithoutResponderTakesTheCautiousButton)
{
    // Without a responder the answer follows from the buttons: Cancel if there is one, otherwise
    // No, then OK, and mrNone for no buttons. These are EXPECTs, so a failure still reaches the
    // line that restores the responder.
    auto saved = zetmeldingresponder(nullptr);
    EXPECT_EQ(melding(QStringLiteral("Save changes?"), QString(), mtConfirmation, mbYesNoCancel), mrCancel);
    EXPECT_EQ(melding(QStringLiteral("Save changes?"), QString(), mtConfirmation, mbYesNo), mrNo);
    EXPECT_EQ(melding(QStringLiteral("Done"), QString(), mtInformation, mbOK), mrOk);
    EXPECT_EQ(melding(QStringLiteral("Nothing"), QString(), mtInformation, 0), mrNone);
    zetmeldingresponder(saved);
}

TEST(Invoervraag, ScriptedAnswerAndCancel)
{
    test::ScriptedDialogs dialogs;
    QString value = QStringLiteral("old");
    dialogs.type(QStringLiteral("new"));
    EXPECT_TRUE(invoervraag(QStringLiteral("Name"), QStringLiteral("Give a name"), value));
    EXPECT_EQ(value, QStringLiteral("new"));
    // The one typed answer is used up, so this question counts as cancelled and value must stay as
    // it was.
    EXPECT_FALSE(invoervraag(QStringLiteral("Name"), QStringLiteral("Again"), value));
    EXPECT_EQ(value, QStringLiteral("new"));
    EXPECT_EQ(dialogs.asked().size(), 2u);
}
