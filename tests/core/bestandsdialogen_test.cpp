/*
 * Runs the file and folder dialogs without a window, through a replaceable responder that gets
 * each question as a record and answers with a name or a cancel. The dialog functions fill in that
 * record, pass it on and add the default extension to a chosen file name. ScriptedFileDialogs
 * hands out its prepared answers in the order they were queued and keeps the questions for
 * inspection. The responder and bestandenmap are global, so tests that change them directly put
 * the old value back.
 */
#include <gtest/gtest.h>

#include <utility>

#include "core/bestandsdialogen.h"
#include "core/vars.h"
#include "scriptedfiledialogs.h"

using namespace pm;

TEST(Bestandsdialogen, WithoutResponderEveryDialogIsCancelled)
{
    // The setter returns the responder it replaces, which is what makes the restore at the end
    // possible.
    const tbestandsresponder vorige = zetbestandsresponder(nullptr);
    QString naam = QStringLiteral("start.ini");
    EXPECT_FALSE(openbestandsdialoog(naam, QStringLiteral("ini"), QString()));
    EXPECT_FALSE(bewaarbestandsdialoog(naam, QStringLiteral("ini"), QString(), true));
    EXPECT_FALSE(mapdialoog(naam));
    EXPECT_EQ(naam, QStringLiteral("start.ini"));
    zetbestandsresponder(vorige);
}

TEST(Bestandsdialogen, ResponderSeesTheQuestionAndTheDefaultExtensionIsAdded)
{
    test::ScriptedFileDialogs script;
    script.choose(QStringLiteral("/tmp/klas"));
    script.choose(QStringLiteral("/tmp/map.d/klas"));
    script.cancel();
    script.choose(QStringLiteral("/tmp/eigen"));

    // naam goes both ways: its value on entry becomes the question's starting point, and the
    // chosen name replaces it.
    QString naam = QStringLiteral("oud.ini");
    ASSERT_TRUE(bewaarbestandsdialoog(naam, QStringLiteral("ini"), QStringLiteral("ini file(*.ini)|*.ini"), true));
    EXPECT_EQ(naam, QStringLiteral("/tmp/klas.ini"));
    ASSERT_TRUE(openbestandsdialoog(naam, QStringLiteral("KWS"), QString()));
    EXPECT_EQ(naam, QStringLiteral("/tmp/map.d/klas.KWS")) << "a dot in a folder name is no extension";
    EXPECT_FALSE(openbestandsdialoog(naam, QStringLiteral("KWS"), QString()));
    EXPECT_EQ(naam, QStringLiteral("/tmp/map.d/klas.KWS")) << "Cancel keeps the name";
    ASSERT_TRUE(mapdialoog(naam));
    EXPECT_EQ(naam, QStringLiteral("/tmp/eigen")) << "a folder gets no extension";

    // A cancelled question is recorded too, so the folder question is the fourth, at index 3.
    ASSERT_EQ(script.asked().size(), 4u);
    const tbestandsvraag& bewaren = script.asked()[0];
    EXPECT_EQ(bewaren.soort, tbestandsdialoog::bewaren);
    EXPECT_EQ(bewaren.begin, QStringLiteral("oud.ini"));
    EXPECT_EQ(bewaren.standaardextensie, QStringLiteral("ini"));
    EXPECT_EQ(bewaren.filter, QStringLiteral("ini file(*.ini)|*.ini"));
    EXPECT_TRUE(bewaren.overschrijfvraag);
    EXPECT_EQ(script.asked()[3].soort, tbestandsdialoog::map);
}

TEST(Bestandsdialogen, AWindowsOwnFileStartsAtItsLastNameOrInTheFilesFolder)
{
    const QString map = std::exchange(bestandenmap, QStringLiteral("/tmp/bestanden"));
    test::ScriptedFileDialogs script;
    script.choose(QStringLiteral("/tmp/a"));
    script.choose(QStringLiteral("/tmp/b"));
    script.choose(QStringLiteral("/tmp/c"));
    script.cancel();

    QString naam;
    ASSERT_TRUE(openeigenbestand(naam, QString(), QStringLiteral("SIM"), QStringLiteral("*.SIM|*.SIM")));
    EXPECT_EQ(naam, QStringLiteral("/tmp/a.SIM"));
    // naam still holds /tmp/a.SIM here, yet the dialog must start at the last name passed
    // separately, /tmp/oud.SIM.
    ASSERT_TRUE(openeigenbestand(naam, QStringLiteral("/tmp/oud.SIM"), QStringLiteral("SIM"), QString()));
    ASSERT_TRUE(bewaareigenbestand(naam, QString(), QStringLiteral("prop"), QStringLiteral("*.prop|*.prop"), false));
    EXPECT_EQ(naam, QStringLiteral("/tmp/c.prop"));
    // The final argument is the overwrite question; it is false in the save before and true here,
    // and both must reach the responder unchanged.
    EXPECT_FALSE(bewaareigenbestand(naam, QStringLiteral("/tmp/oud.prop"), QStringLiteral("prop"), QString(), true));

    ASSERT_EQ(script.asked().size(), 4u);
    const tbestandsvraag& open = script.asked()[0];
    EXPECT_EQ(open.soort, tbestandsdialoog::openen);
    EXPECT_EQ(open.begin, QStringLiteral("/tmp/bestanden"));
    EXPECT_EQ(open.filter, QStringLiteral("*.SIM|*.SIM"));
    EXPECT_TRUE(open.bestandmoetbestaan) << "an open accepts only an existing file";
    EXPECT_FALSE(open.overschrijfvraag);
    EXPECT_EQ(script.asked()[1].begin, QStringLiteral("/tmp/oud.SIM"));
    const tbestandsvraag& bewaar = script.asked()[2];
    EXPECT_EQ(bewaar.soort, tbestandsdialoog::bewaren);
    EXPECT_EQ(bewaar.begin, QStringLiteral("/tmp/bestanden"));
    EXPECT_FALSE(bewaar.overschrijfvraag);
    EXPECT_FALSE(bewaar.bestandmoetbestaan);
    EXPECT_EQ(script.asked()[3].begin, QStringLiteral("/tmp/oud.prop"));
    EXPECT_TRUE(script.asked()[3].overschrijfvraag);
    bestandenmap = map;
}

// The input alternates descriptions and patterns, split by bars. Each pair becomes "description
// (patterns)", semicolons between patterns become blanks, and pairs are joined with ";;". A
// pattern already in the description stays, so the first case shows it twice.
TEST(Bestandsdialogen, FilterBecomesQtNameFilters)
{
    EXPECT_EQ(qtbestandsfilter(QStringLiteral("ini-files(*.ini)|*.ini")), QStringLiteral("ini-files(*.ini) (*.ini)"));
    EXPECT_EQ(qtbestandsfilter(QStringLiteral("Data|*.kws;*.KWS|All|*.*")),
              QStringLiteral("Data (*.kws *.KWS);;All (*.*)"));
    EXPECT_EQ(qtbestandsfilter(QString()), QString());
}
