/*
 * Runs the shared file and printer dialogs with a script or a responder function in the place of
 * the user. A dialog keeps its settings in plain members; Execute turns them into a question,
 * which the script records, and the user's answer is written back into the dialog. Name and filter
 * therefore survive from one Execute to the next, and the tests that use dialogs start from a new
 * Tdialogform. The script is set up before the first Execute, so that it gets the question.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "core/bestandsdialogen.h"
#include "core/dialogform.h"
#include "scriptedfiledialogs.h"

using namespace pm;

namespace {

TEST(GedeeldeDialogen, HoldTheFiltersExtensionsAndOptionsOfTheProgram)
{
    Tdialogform d;
    // dialoog refers to a member of d, so the form has to outlive the table.
    struct Geval {
        const char* naam;
        const tgedeeldedialoog& dialoog;
        bool bewaren;
        QString extensie, filter;
        std::uint32_t opties;
    };
    const QString kws = "Files Quorvel (*.kws)|*.kws";
    const QString txt = "Text file (*.TXT)|*.TXT|All files (*.*)|*.*";
    const Geval gevallen[] = {
        {"kwsOpenDialog", d.kwsOpenDialog, false, "kws", kws, ofOverwritePrompt | ofPathMustExist | ofFileMustExist},
        {"kwsSaveDialog", d.kwsSaveDialog, true, "kws", kws, ofOverwritePrompt | ofNoReadOnlyReturn},
        {"txtOpenDialog", d.txtOpenDialog, false, "txt", txt, ofPathMustExist | ofFileMustExist},
        {"txtSaveDialog", d.txtSaveDialog, true, "txt", txt, ofOverwritePrompt},
        {"SaveDialog1", d.SaveDialog1, true, "jpg", "BMP-bestanden(*.bmp)|*.bmp|JPEG-bestanden(*.jpg)|*.jpg",
         ofOverwritePrompt},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(g.dialoog.bewaren, g.bewaren);
        EXPECT_EQ(g.dialoog.DefaultExt, g.extensie);
        EXPECT_EQ(g.dialoog.Filter, g.filter);
        EXPECT_EQ(g.dialoog.Options, g.opties);
    }
}

TEST(GedeeldeDialogen, ScriptedSaveAndCancel)
{
    Tdialogform d;
    test::ScriptedFileDialogs script;
    // The name is given without an extension; the dialog's DefaultExt, kws, completes it to
    // /data/klas.kws.
    script.choose("/data/klas");
    script.cancel();
    d.kwsSaveDialog.InitialDir = "/data";
    ASSERT_TRUE(d.kwsSaveDialog.Execute());
    EXPECT_EQ(d.kwsSaveDialog.FileName, "/data/klas.kws");
    EXPECT_FALSE(d.kwsSaveDialog.Execute());
    EXPECT_EQ(d.kwsSaveDialog.FileName, "/data/klas.kws") << "Cancel keeps the name";
}

TEST(GedeeldeDialogen, DataSetQuestionsCarryTheirOptions)
{
    Tdialogform d;
    test::ScriptedFileDialogs script;
    // The results are ignored, since only the questions matter here. asked() keeps them in calling
    // order, so the indexes 0, 1 and 2 below depend on the order of these three calls.
    d.kwsSaveDialog.Execute();
    d.kwsOpenDialog.Execute();
    d.txtSaveDialog.Execute();
    ASSERT_EQ(script.asked().size(), 3u);
    const tbestandsvraag& bewaren = script.asked()[0];
    EXPECT_EQ(bewaren.soort, tbestandsdialoog::bewaren);
    EXPECT_TRUE(bewaren.overschrijfvraag);
    EXPECT_TRUE(bewaren.geenalleenlezen);
    EXPECT_FALSE(bewaren.bestandmoetbestaan);
    const tbestandsvraag& openen = script.asked()[1];
    EXPECT_EQ(openen.soort, tbestandsdialoog::openen);
    EXPECT_TRUE(openen.bestandmoetbestaan);
    EXPECT_TRUE(openen.mapmoetbestaan);
    EXPECT_FALSE(script.asked()[2].geenalleenlezen);
}

TEST(GedeeldeDialogen, TheNextUserSeesTheLastNameAndFilter)
{
    Tdialogform d;
    test::ScriptedFileDialogs script;
    // The 2 is the filter the user leaves chosen, counted from 1: "All files" in the txt filter.
    script.choose("/data/uit.txt", 2);
    ASSERT_TRUE(d.txtSaveDialog.Execute());
    EXPECT_EQ(d.txtSaveDialog.FilterIndex, 2) << "the filter the user left chosen comes back";
    d.txtSaveDialog.Execute(); // the next user, who sets nothing
    ASSERT_EQ(script.asked().size(), 2u);
    // The question is recorded before its answer, so the first one still shows filter 1.
    EXPECT_EQ(script.asked()[0].filterindex, 1);
    EXPECT_EQ(script.asked()[1].begin, "/data/uit.txt");
    EXPECT_EQ(script.asked()[1].filterindex, 2);
}

TEST(GedeeldeDialogen, InitialFolderAndNameMakeTheStart)
{
    Tdialogform d;
    test::ScriptedFileDialogs script;
    d.txtOpenDialog.InitialDir = "/home/klas";
    d.txtOpenDialog.Execute();
    d.txtOpenDialog.FileName = "a.txt";
    d.txtOpenDialog.Execute();
    ASSERT_EQ(script.asked().size(), 2u);
    EXPECT_EQ(script.asked()[0].begin, "/home/klas");
    EXPECT_EQ(script.asked()[1].begin, "/home/klas/a.txt");
}

TEST(GedeeldeDialogen, PrinterSetUpAsksItsOwnResponder)
{
    Tdialogform d;
    // The responder is shared by all forms, so the previous one is kept and put back at the end.
    // The one set below captures gevraagd by reference and must not stay behind after this test.
    const tprinterresponder vorige = zetprinterresponder(nullptr);
    EXPECT_FALSE(d.PrinterSetupDialog1.Execute()) << "without a responder the dialog is cancelled";
    int gevraagd = 0;
    zetprinterresponder([&] { return ++gevraagd == 1; });
    EXPECT_TRUE(d.PrinterSetupDialog1.Execute());
    EXPECT_FALSE(d.PrinterSetupDialog1.Execute());
    EXPECT_EQ(gevraagd, 2);
    zetprinterresponder(vorige);
}

TEST(GedeeldeDialogen, ExtensionOfTheChosenFilter)
{
    // Descriptions and patterns alternate between the bars, and the index counts the pairs from 1.
    // Index 2 thus takes the fourth field, *.jpg, and gives jpg; 0 and 4 fall outside the three
    // pairs and give an empty text.
    const QString f = "BMP-bestanden(*.bmp)|*.bmp|JPEG-bestanden(*.jpg)|*.jpg|All|*.*";
    EXPECT_EQ(filterextensie(f, 1), "bmp");
    EXPECT_EQ(filterextensie(f, 2), "jpg");
    EXPECT_EQ(filterextensie(f, 3), "") << "*.* names no extension";
    EXPECT_EQ(filterextensie(f, 0), "");
    EXPECT_EQ(filterextensie(f, 4), "");
}

} // namespace
