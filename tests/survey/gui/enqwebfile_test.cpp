/*
 * Drives the dialog that imports answers collected on the web, and checks both its opening state
 * and the cases it leaves in the survey. The helpers make a survey with one case named "on screen"
 * and an answer file holding "Anna", so the names found afterwards tell whether an import
 * replaced, extended or left the data. An import starts through the OK button or through
 * FormCloseQuery directly, and the message texts are read back from the scripted dialogs, which
 * must exist before the import starts.
 */
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/bestandsdialogen.h"
#include "core/datasetfixture.h"
#include "core/setup.h"
#include "core/taal.h"
#include "survey/enqvars.h"
#include "survey/gui/enqwebfile.h"
#include "testsupport.h"

using namespace pm;
using pm::test::voegvariabeletoe;

namespace {

// Used by both enquete and schrijf, so the identifier in the written answer file equals that of
// the survey it is imported into.
const QString kId = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");

// A survey whose response data set is the date and a name, with one case entered on screen.
std::unique_ptr<tenquete> enquete()
{
    auto e = std::make_unique<tenquete>();
    e->identificatie = kId;
    e->datumvariabele = true;
    e->gegevens = std::make_unique<tsetup>();
    voegvariabeletoe(*e->gegevens, QStringLiteral("Date"), soortText);
    voegvariabeletoe(*e->gegevens, QStringLiteral("name"), soortText);
    tpersoon& p = e->gegevens->nieuwpersoon();
    tgegrecord w;
    w.tekst = QStringLiteral("on screen");
    // Index 1 is name, because Date was added first. Date gets no value in this case.
    e->gegevens->zetwaarde(e->gegevens->variabelen()[1], p, w);
    return e;
}

QString naam(const tenquete& e, int persoon)
{
    // The caller must know that the person exists, which is why the tests assert the count before
    // they read a name.
    tgegrecord w;
    e.gegevens->geefwaarde(e.gegevens->variabelen()[1], &e.gegevens->personen()[persoon], w);
    return w.tekst;
}

QString schrijf(const QTemporaryDir& d, const QString& bestand)
{
    const QString pad = d.filePath(bestand);
    QFile f(pad);
    f.open(QIODevice::WriteOnly);
    // One record in the layout of a printed PHP array. The value of id1f1 is expected to end up in
    // the variable name, which is where naam looks for it.
    f.write("Array\n(\n    [id1f1] => Anna\n    [identifier] => " + kId.toUtf8() + "\n)\n\n");
    return pad;
}

} // namespace

TEST(WebAnswerImport, OpensOnTheWebWithItsTextsAndSwitchesSources)
{
    auto e = enquete();
    e->webdata = QStringLiteral("example.org/s");
    Tenqwebfileform f(*e);
    EXPECT_EQ(f.windowTitle(), "Import data");
    EXPECT_EQ(f.Label1->text(), "Importing Web completed surveys");
    EXPECT_EQ(f.RadioButton2->text(), "File on web");
    EXPECT_EQ(f.RadioButton1->text(), "Local file");
    EXPECT_EQ(f.Label3->text(), "Name website");
    EXPECT_EQ(f.Label2->text(), "Name file");
    EXPECT_EQ(f.CheckBox1->text(), "Delete old data");
    EXPECT_TRUE(f.RadioButton2->isChecked());
    EXPECT_TRUE(f.CheckBox1->isChecked());
    EXPECT_EQ(f.Edit1->text(), "example.org/s");
    EXPECT_TRUE(f.Edit1->isEnabled());
    // Only the fields of the chosen source are enabled. The web is chosen at the start, so the
    // local file name and its browse button are off until RadioButton1 is clicked.
    EXPECT_FALSE(f.LMDFileOpenEdit1->isEnabled());
    EXPECT_FALSE(f.LMDFileOpenEdit1Knop->isEnabled());

    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_TRUE(f.grab().save(QDir(test::renderFolder("survey")).filePath("import-web-answers.png")));

    f.RadioButton1->click();
    EXPECT_TRUE(f.LMDFileOpenEdit1->isEnabled());
    EXPECT_TRUE(f.Label2->isEnabled());
    EXPECT_FALSE(f.Edit1->isEnabled());
    EXPECT_FALSE(f.Label3->isEnabled());

    // The browse button asks through the shared file dialog.
    QString gevraagd;
    // Returning true stands for a file having been chosen. The lambda holds a reference to a local
    // variable, so the previous responder has to be put back before the test returns.
    const tbestandsresponder vorige = zetbestandsresponder([&](tbestandsvraag&, QString& gekozen) {
        gekozen = QStringLiteral("/tmp/datafile.txt");
        gevraagd = gekozen;
        return true;
    });
    QTest::mouseClick(f.LMDFileOpenEdit1Knop, Qt::LeftButton);
    zetbestandsresponder(vorige);
    EXPECT_EQ(f.LMDFileOpenEdit1->text(), "/tmp/datafile.txt");
}

TEST(WebAnswerImport, ALocalFileReplacesTheCasesAndIsRenamedSoItIsNotReadTwice)
{
    QTemporaryDir d;
    const QString pad = schrijf(d, QStringLiteral("datafile.txt"));
    auto e = enquete();
    test::ScriptedDialogs dialogen;
    Tenqwebfileform f(*e);
    f.RadioButton1->setChecked(true);
    // The blanks around the path must be dropped by the dialog: the messages and the renamed file
    // below use the bare path.
    f.LMDFileOpenEdit1->setText(QStringLiteral("  ") + pad + QStringLiteral(" "));
    f.show();
    QTest::mouseClick(f.OKBtn, Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    ASSERT_EQ(e->gegevens->personen().Count(), 1);
    EXPECT_EQ(naam(*e, 0), "Anna") << "the case entered on screen is gone";
    EXPECT_TRUE(e->gewijzigd);
    // The suffix comes after the full name, extension included, so datafile.txt becomes
    // datafile.txt1.txt.
    const QString nieuw = pad + QStringLiteral("1.txt");
    EXPECT_TRUE(QFileInfo::exists(nieuw));
    EXPECT_FALSE(QFileInfo::exists(pad));
    EXPECT_EQ(dialogen.lastText(), "File " + pad + " is renamed to " + nieuw + "\r\nAdded 1 persons");

    // The same name once more: it is gone, and the dialog stays open.
    Tenqwebfileform twee(*e);
    twee.RadioButton1->setChecked(true);
    twee.LMDFileOpenEdit1->setText(pad);
    twee.show();
    QTest::mouseClick(twee.OKBtn, Qt::LeftButton);
    EXPECT_TRUE(twee.isVisible());
    EXPECT_EQ(dialogen.lastText(), "File " + pad + " does not exist");
    EXPECT_EQ(e->gegevens->personen().Count(), 1);
}

TEST(WebAnswerImport, UncheckedDeleteOldDataAppends)
{
    QTemporaryDir d;
    const QString pad = schrijf(d, QStringLiteral("answers.txt"));
    auto e = enquete();
    test::ScriptedDialogs dialogen;
    Tenqwebfileform f(*e);
    f.RadioButton1->setChecked(true);
    f.CheckBox1->setChecked(false);
    f.LMDFileOpenEdit1->setText(pad);
    // Calls the close check without showing the window. True means that the import succeeded and
    // the dialog may close.
    ASSERT_TRUE(f.FormCloseQuery());
    ASSERT_EQ(e->gegevens->personen().Count(), 2);
    EXPECT_EQ(naam(*e, 0), "on screen");
    EXPECT_EQ(naam(*e, 1), "Anna");
    EXPECT_TRUE(QFileInfo::exists(pad)) << "only an answer file of the site is renamed";
    EXPECT_EQ(dialogen.lastText(), "Added 1 persons");
}

TEST(WebAnswerImport, AFailedFetchKeepsTheDialogOpenAndTheData)
{
    auto e = enquete();
    test::ScriptedDialogs dialogen;
    Tenqwebfileform f(*e);
    // Nothing listens on port 9 of this machine.
    f.Edit1->setText(QStringLiteral("http://127.0.0.1:9/s"));
    // RadioButton2 is still checked from the start, so the address in Edit1 is the source.
    EXPECT_FALSE(f.FormCloseQuery());
    EXPECT_EQ(dialogen.lastText(), "File http://127.0.0.1:9/s/answers.php does not exist");
    ASSERT_EQ(e->gegevens->personen().Count(), 1);
    EXPECT_EQ(naam(*e, 0), "on screen");
    // The address that failed is not stored in the survey, although it was typed into the dialog.
    EXPECT_TRUE(e->webdata.isEmpty());
}
