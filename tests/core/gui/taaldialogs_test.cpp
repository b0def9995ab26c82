/*
 * Runs the message box and the input dialog both as plain objects and through the blocking calls
 * melding and invoervraag. A blocking call returns only after its dialog closes, so those tests
 * first queue a zero-delay timer that finds the active modal widget and clicks a button in it.
 * They also install the dialogs with installeermeldingdialogen and end by setting both responders
 * to null.
 */
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/gui/taaldialogs.h"

using namespace pm;

namespace {
QStringList buttonTexts(QMessageBox& box)
{
    QStringList out;
    // Ampersands mark keyboard shortcuts in button texts, so they are dropped before comparing.
    for (QAbstractButton* b : box.buttons())
        out << b->text().remove('&');
    // The order of buttons() is not something to rely on, hence the sorted list: Cancel, No, Yes.
    out.sort();
    return out;
}
} // namespace

TEST(Meldingsdialoog, CaptionIconAndButtons)
{
    auto box = maakmeldingsdialoog(QStringLiteral("Really?"), QStringLiteral("Confirmation"), mtConfirmation,
                                   mbYesNoCancel, 0, -1, -1);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Confirmation"));
    EXPECT_EQ(box->text(), QStringLiteral("Really?"));
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(buttonTexts(*box), (QStringList{"Cancel", "No", "Yes"}));

    auto placed = maakmeldingsdialoog(QStringLiteral("x"), QString(), mtWarning, mbOK, 0, 40, -1);
    EXPECT_EQ(placed->pos().x(), 40);
    EXPECT_EQ(buttonTexts(*placed), QStringList{"OK"});
}

TEST(Meldingsdialoog, ResponderReturnsThePressedButton)
{
    installeermeldingdialogen();
    // Must be queued before melding: the timer fires inside the modal loop that melding starts.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove('&') == QStringLiteral("No"))
                b->click();
    });
    EXPECT_EQ(melding(QStringLiteral("Save?"), QString(), mtConfirmation, mbYesNoCancel), mrNo);
    zetmeldingresponder(nullptr);
    zetinvoerresponder(nullptr);
}

TEST(Invoerdialoog, LimitsTypingButShowsALongValueWhole)
{
    // 254 characters leave room for one more under the limit of 255, so of the typed "bcd" just
    // one character gets in.
    tinvoerdialoog shortValue(QStringLiteral("Name"), QStringLiteral("Give a name"), QString(254, QChar('a')));
    shortValue.show();
    QLineEdit* edit = shortValue.invoer();
    EXPECT_EQ(edit->selectedText().size(), 254) << "the value is selected";
    // Drops the selection; otherwise the first key would replace all 254 selected characters.
    edit->end(false);
    QTest::keyClicks(edit, QStringLiteral("bcd"));
    EXPECT_EQ(edit->text().size(), 255);

    const QString longValue(300, QChar('z'));
    // A value already past the limit is shown with all its 300 characters, but typing cannot
    // lengthen it.
    tinvoerdialoog longOne(QStringLiteral("Name"), QStringLiteral("Give a name"), longValue);
    longOne.show();
    EXPECT_EQ(longOne.invoer()->text(), longValue);
    longOne.invoer()->end(false);
    QTest::keyClicks(longOne.invoer(), QStringLiteral("q"));
    EXPECT_EQ(longOne.invoer()->text(), longValue);
}

TEST(Invoerdialoog, OkAndCancel)
{
    installeermeldingdialogen();
    auto press = [](const QString& button, const QString& typed) {
        // Captures by value: button and typed refer to temporaries that are gone by the time the
        // timer fires.
        QTimer::singleShot(0, [=] {
            auto* dlg = qobject_cast<tinvoerdialoog*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            dlg->invoer()->setText(typed);
            for (auto* b : dlg->findChildren<QPushButton*>())
                if (b->text() == button)
                    b->click();
        });
    };
    QString value = QStringLiteral("before");
    // The edit field is changed before Cancel is clicked, so this shows that value is written on
    // OK alone.
    press(QStringLiteral("Cancel"), QStringLiteral("typed"));
    EXPECT_FALSE(invoervraag(QStringLiteral("Name"), QStringLiteral("Name?"), value));
    EXPECT_EQ(value, QStringLiteral("before"));
    press(QStringLiteral("OK"), QStringLiteral("typed"));
    EXPECT_TRUE(invoervraag(QStringLiteral("Name"), QStringLiteral("Name?"), value));
    EXPECT_EQ(value, QStringLiteral("typed"));
    zetmeldingresponder(nullptr);
    zetinvoerresponder(nullptr);
}
