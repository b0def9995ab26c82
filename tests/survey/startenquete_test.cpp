/*
 * Runs the program's start with a survey file as its parameter and looks at what is left in the
 * global huidigeenquete. The fixture hooks leesstartenquete into the start models; each test then
 * writes a file, sets the parameters and calls leesparameters, in that order. A good file must
 * give a survey without a dialog, a damaged one a single message and no survey.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "shell/startglobals.h"
#include "survey/enqvars.h"

using namespace pm;

namespace {

class StartSurvey : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        // As the program installs it at start.
        startmodellen().enquete = leesstartenquete;
    }
    void TearDown() override
    {
        // The survey is global and would otherwise still be there for the next test, which may
        // expect none.
        huidigeenquete.reset();
        test::StartTest::TearDown();
    }
    QTemporaryDir map;
};

TEST_F(StartSurvey, AReadableFileBecomesTheCurrentSurvey)
{
    const QString pad = map.filePath("klas.poll");
    tenquete e;
    e.webmap = "web";
    ASSERT_TRUE(e.bewaar(pad));
    test::ScriptedDialogs d;
    test::zetparameters({pad});
    leesparameters();
    ASSERT_TRUE(huidigeenquete);
    EXPECT_EQ(huidigeenquete->bestandsnaam, pad);
    EXPECT_EQ(huidigeenquete->webmap, "web");
    EXPECT_TRUE(d.shown().empty());
}

TEST_F(StartSurvey, ADamagedFileGivesOneMessageAndNoSurvey)
{
    const QString pad = map.filePath("kapot.poll");
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The length 6 is needed because the data holds zero bytes: without it the array would end
    // after the first byte.
    f.write(QByteArray("\x0f\x00\x00\x00\x01\x02", 6));
    f.close();
    test::ScriptedDialogs d;
    test::zetparameters({pad});
    leesparameters();
    EXPECT_FALSE(huidigeenquete);
    ASSERT_EQ(d.shown().size(), 1u);
    EXPECT_EQ(d.lastText(), "The file " + pad + " cannot be read: it is damaged or it is no survey file");
}

} // namespace
