// The companion's launch line of a statistics item, as the main program's start reads it.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/algprocs.h"
#include "lessonbook/boek.h"
#include "lessonbook/padenini.h"
#include "lessonbook/startregels.h"
#include "output/lesschrijver.h"
#include "startglobals.h"

using namespace pm;

namespace {

// Returns void because ASSERT_TRUE needs that. A failure leaves this helper, while the calling
// test goes on.
void schrijf(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

class LaunchContract : public test::StartTest {
protected:
    void TearDown() override
    {
        // The test's temporary folders are gone by now. Going back to the folder noted at
        // construction keeps relative paths valid in later tests.
        QDir::setCurrent(cwd_);
        test::StartTest::TearDown();
    }
    QString cwd_ = QDir::currentPath();
};

TEST_F(LaunchContract, TheMainProgramTakesTheFilesTheLessonPaneAndTheStartCode)
{
    QTemporaryDir boekmap, programmamap;
    // File names are appended directly, so the closing slash is needed.
    const QString map = QDir::cleanPath(boekmap.path()) + QChar('/');
    QDir(map).mkpath(QStringLiteral("data"));
    test::maakdatabestand(map + QStringLiteral("data/klas.KWS"));
    schrijf(map + QStringLiteral("een.rtf"), "{\\rtf1 een}");
    schrijf(map + QStringLiteral("twee text.rtf"), "{\\rtf1 twee}");
    schrijf(map + QStringLiteral("les.les"),
            test::Lesschrijver().bestand(test::Lesvraag{.kinderen = {test::Lesvraag{.naam = "Een"}}}));

    auto boek = lessonbook::tstartplanning::create();
    boek->map = map;
    lessonbook::tstarter& item = *boek->wortel->kinderen[0];
    item.soort = 1;
    item.statistiekcode = 2001;
    // Written with a backslash; the data set's path is expected with a slash further on.
    item.statdata = QStringLiteral("data\\klas.KWS");
    item.stattekst1 = QStringLiteral("een.rtf");
    // The space checks that the name arrives as one argument.
    item.stattekst2 = QStringLiteral("twee text.rtf");
    item.statles = QStringLiteral("les.les");
    item.links = 10;
    item.breedte = 50;
    item.boven = 20;
    item.hoogte = 60;
    const lessonbook::topdracht o = lessonbook::opdrachtregel(*boek, item);

    // The reset comes before initalgprocs, which takes the place of zetparameters here: a later
    // reset would wipe the arguments it was given.
    test::schoonstart(QSize(1000, 800));
    test::ScriptedDialogs dialogs;
    initalgprocs(programmamap.filePath(QStringLiteral("pellimor")), o.werkmap, o.argumenten);
    leesparameters();

    EXPECT_EQ(startcode, 15000) << "every code but the survey's opens the survey level";
    ASSERT_TRUE(huidigesetup);
    EXPECT_EQ(huidigesetup->volledigpad, map + QStringLiteral("data/klas.KWS"));
    ASSERT_TRUE(huidigeopdracht);
    // From the percentages above on 1000 x 800: left 10% is 100, top 20% is 160, right is 100 +
    // 500 = 600 and bottom is 160 + 480 = 640.
    EXPECT_EQ(huidigeopdracht->venster, (trect{100, 160, 600, 640}));
    EXPECT_TRUE(huidigeopdracht->toontaak);
    ASSERT_TRUE(huidigeopdracht->les);
    EXPECT_EQ(huidigeopdracht->les->vragenlijst.size(), 1u);
    ASSERT_TRUE(huidigeopdracht->tekst1 && huidigeopdracht->tekst2);
    EXPECT_EQ(huidigeopdracht->tekst1->inhoud, QByteArray("{\\rtf1 een}"));
    EXPECT_EQ(huidigeopdracht->tekst2->inhoud, QByteArray("{\\rtf1 twee}"));
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.lastText().toStdString();
}

} // namespace
