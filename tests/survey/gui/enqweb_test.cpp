/*
 * Tests the dialog that asks for the folder of a web version: when OK is available, what the
 * make-folder button reports, and which help text is shown. The folder chooser is answered by a
 * responder installed for as long as a helper object lives, while messages and the help window are
 * caught by hooks. Files are made only in temporary folders, apart from the saved screenshots.
 */
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/bestandsdialogen.h"
#include "output/gui/richviewform.h"
#include "platform/richtext/gui/richtexteditor.h"
#include "survey/gui/enqweb.h"
#include "testsupport.h"

using namespace pm;

namespace {

// While alive, the folder dialog answers with the given folder (Cancel when empty).
class GescripteMap {
public:
    // The responder holds a pointer to this object, so it must stay where it was built. The
    // previous responder is kept and put back on destruction, which lets scopes be nested or
    // follow one another.
    explicit GescripteMap(QString map) : map_(std::move(map))
    {
        vorige_ = zetbestandsresponder([this](tbestandsvraag& v, QString& gekozen) {
            soort = v.soort;
            if (map_.isEmpty())
                return false;
            gekozen = map_;
            return true;
        });
    }
    ~GescripteMap() { zetbestandsresponder(vorige_); }
    // Starts as another kind than map, so finding map afterwards proves that the chooser was
    // really asked for a folder.
    tbestandsdialoog soort = tbestandsdialoog::openen;

private:
    QString map_;
    tbestandsresponder vorige_;
};

void bewaar(QWidget& w, const char* naam)
{
    w.show();
    // A failed ASSERT leaves only this helper, not the test that called it, and it requires a
    // function returning void.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(w.grab().save(QDir(test::renderFolder("survey")).filePath(naam)));
}

} // namespace

TEST(WebFolderDialog, OkOnlyWithAFolderTypedOrBrowsed)
{
    Tenqwebform f;
    EXPECT_EQ(f.windowTitle(), "Create webversion");
    EXPECT_FALSE(f.OKBtn->isEnabled());

    QTest::keyClicks(f.filename, "/tmp/w");
    EXPECT_TRUE(f.OKBtn->isEnabled());
    f.filename->clear();
    EXPECT_FALSE(f.OKBtn->isEnabled());

    {
        // Lives only in this block, so the cancelling responder is gone before the next one is
        // installed.
        GescripteMap cancel{QString()};
        f.filenameKnop->click();
        EXPECT_EQ(cancel.soort, tbestandsdialoog::map);
        EXPECT_FALSE(f.OKBtn->isEnabled());
    }
    GescripteMap gekozen{QStringLiteral("/srv/enquete")};
    f.filenameKnop->click();
    EXPECT_EQ(f.filename->text(), "/srv/enquete");
    EXPECT_TRUE(f.OKBtn->isEnabled());

    // Only the first help button has a text to show.
    EXPECT_TRUE(f.BitBtn1->isEnabled());
    for (QPushButton* b : {f.BitBtn2, f.BitBtn3, f.BitBtn4}) {
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    }
    bewaar(f, "webfolderdialog.png");
}

TEST(WebFolderDialog, MakeFolderReportsWhatHappened)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString bestaat = tmp.filePath("bestaat");
    ASSERT_TRUE(QDir().mkdir(bestaat));
    const QString nieuw = tmp.filePath("nieuw");
    // Its parent geen does not exist, so making it would take two levels at once, which the dialog
    // has to refuse.
    const QString zonderouder = tmp.filePath("geen/dieper");

    struct Geval {
        QString map;
        QString bericht;
        bool bestaatna;
    };
    const Geval gevallen[] = {
        {QString(), "Name survey is empty", false},
        {bestaat, "Folder " + bestaat + " already exists", true},
        {nieuw, "Folder " + nieuw + " is created", true},
        {zonderouder, "Folder " + zonderouder + " cannot be created", false},
    };
    // A new form and message recorder per case keep the count at exactly one message.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.map.toStdString());
        test::ScriptedDialogs meldingen;
        Tenqwebform f;
        f.filename->setText(g.map);
        f.Button1->click();
        ASSERT_EQ(meldingen.shown().size(), 1u);
        EXPECT_EQ(meldingen.lastText(), g.bericht);
        // An empty name gives no path to look up, so bestaatna is not used in that case.
        if (!g.map.isEmpty()) {
            EXPECT_EQ(QFileInfo(g.map).isDir(), g.bestaatna);
        }
    }
    // The parent of the refused folder was not made along the way.
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath("geen")));
}

TEST(WebFolderDialog, InstallationHelpShowsItsEightLines)
{
    Tenqwebform f;
    QString titel;
    QString tekst;
    bool modaal = false;
    f.toondialoog = [&](QDialog& d) {
        auto* venster = qobject_cast<Trichviewform*>(&d);
        EXPECT_NE(venster, nullptr);
        // The lambda returns a number, so ASSERT cannot be used in it; the check is followed by a
        // return by hand.
        if (!venster)
            return 0;
        titel = venster->windowTitle();
        tekst = venster->editor->toPlainText();
        modaal = true;
        venster->resize(640, 360);
        bewaar(*venster, "webinstallationhelp.png");
        return 0;
    };
    f.BitBtn1->click();
    ASSERT_TRUE(modaal);
    EXPECT_EQ(titel, "Uploaden naar eigen website");
    const QStringList verwacht{
        "Nodig voor installatie:",
        "- Een website waarop de bestanden kunenn worden gezet",
        "- Deze website moet PHP begrijpen. Vrijwel elke website kan dat.",
        "",
        "Unzip de aangemaakte zip file in een directory",
        "Minimaal 6 bestanden worden aangemaakt",
        "Al deze bestanden moet je uploaden naar een map op je website",
        "Geef de respondenten het adres van deze website. Ze kunnen dan de enquête invullen",
    };
    QStringList regels = tekst.split(QChar::ParagraphSeparator).join('\n').split('\n');
    // Only empty lines at the start are dropped. The one in the middle belongs to the expected
    // text.
    while (!regels.isEmpty() && regels.first().isEmpty())
        regels.removeFirst();
    EXPECT_EQ(regels, verwacht);
}
