/*
 * Tests the settings window against the profile it edits: vulobjects puts the profile into the
 * controls, haalobjects takes the controls back into bewerkprofiel, and OK, the menu entries and
 * the file methods build on that pair. The fixture puts a fresh list of two profiles in the
 * globals and scripts the message, file and password dialogs, whose answers are queued before the
 * click that needs them. Later tests walk through tables that find controls by page, group and
 * caption, so a caption changed in the window must change there too.
 */
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <random>
#include <string>

#include "core/vars.h"
#include "scriptedfiledialogs.h"
#include "scriptedpassword.h"
#include "shell/gui/settingsform.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Turns a field of whatever kind into text, so that two profiles can be compared in one loop over
// instelvelden(). Switches are read by number, the other kinds through the member pointer that the
// descriptor carries.
std::string veldwaarde(const tinstelobject& p, const tinstelveld& v)
{
    switch (v.soort) {
    case tinstelveld::schakelaar: return std::to_string(p.schakelaar(v.nr));
    case tinstelveld::geheel: return std::to_string(p.*v.geheelveld);
    case tinstelveld::tekst: return (p.*v.tekstveld).toStdString();
    // Seventeen significant digits tell two different doubles apart. The cast comes first, so a
    // difference that exists only in the extra digits of a long double does not show.
    case tinstelveld::reeel: return QString::number(static_cast<double>(p.*v.reeelveld), 'g', 17).toStdString();
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a kind added later; this return serves values outside the four cases.
    return {};
}

// A value for every bound field; `eerste` and its opposite differ in every one of them.
void vulvoorbeeld(tinstelobject& p, bool eerste, std::uint32_t zaad)
{
    // The generator starts from zaad on each call, so two calls with the same seed draw the same
    // numbers in the same order. That is what lets a second call with the other `eerste` produce
    // the exact opposite, and it makes a failure repeatable.
    std::mt19937 gen(zaad);
    for (const tinstelbinding& b : instelbindingen()) {
        const int nr = b.veld;
        switch (b.soort) {
        case tbediening::vinkje:
        case tbediening::keuze: {
            // The same bit for both rows of switch 103.
            const bool bit = ((gen() >> 7) ^ static_cast<std::uint32_t>(nr)) & 1;
            p.zetschakelaar(nr, eerste ? bit : !bit);
            break;
        }
        case tbediening::getal:
            // The value must differ from b.min, which the opposite filling uses, and stay inside
            // the range. For a range of 1 to 10 and field number 50 it is min(52, 9) = 9. In wide
            // ranges the field number keeps the values apart, so two swapped controls show up.
            zetgeheelveld(p, nr, eerste ? std::min(b.min + 1 + nr, b.max - 1) : b.min);
            break;
        case tbediening::tekst:
        case tbediening::bestand:
        case tbediening::map:
            // The field number in the text makes each text unique, so an edit bound to the wrong
            // field is noticed; the opposite filling uses the empty string.
            zettekstveld(p, nr, eerste ? QStringLiteral("/les/tekst") + QString::number(nr) : QString());
            break;
        case tbediening::kleur: zetgeheelveld(p, nr, eerste ? 0x00336699 : 255); break;
        case tbediening::marge: p.selbol_steekproef_foutenmarge = eerste ? 2.5L : 7.25L; break;
        // -1 is how the profile stores that no proportion is set; 250 are thousandths, shown as
        // 0.25.
        case tbediening::geheimekans: p.geheime_kans = eerste ? 250 : -1; break;
        // Both counts must be items of the turbo list. Another number selects nothing there, and
        // haalobjects would then not carry it to the target profile.
        case tbediening::turbo: p.selbol_turbo_sampling = eerste ? 2000 : 100; break;
        default: break;
        }
    }
}

// Tells whether some control is bound to the field. The round trip test uses it to choose whose
// value to expect: the shown profile's for a bound field, the target's old one otherwise.
bool isgebonden(int nr)
{
    for (const tinstelbinding& b : instelbindingen())
        if (b.veld == nr)
            return true;
    return false;
}

// Returns the tick boxes in the order of bedieningen(), which matters for a switch with two boxes,
// where the later one decides. The static_cast relies on bindings of kind vinkje having a
// QCheckBox as widget, so the test on the kind must stay in front of it.
std::vector<QCheckBox*> vinkjesvan(const Tsettingsform1& form, int nr)
{
    std::vector<QCheckBox*> uit;
    for (const auto& w : form.bedieningen())
        if (w.binding->veld == nr && w.binding->soort == tbediening::vinkje)
            uit.push_back(static_cast<QCheckBox*>(w.widget));
    return uit;
}

// Gives the first box of a switch, or null if it has none. Callers use the result at once, so pass
// only switches that are bound to a tick box.
QCheckBox* vinkje(const Tsettingsform1& form, int nr)
{
    auto v = vinkjesvan(form, nr);
    return v.empty() ? nullptr : v.front();
}

// Swaps the three globals that the window works on for known ones and puts the old values back
// afterwards. The scripted dialogs are members, so they are installed before SetUp and stay until
// after TearDown; a test that raises a message, file or password question finds its script in
// place.
class SettingsForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The list is moved out and kept, not copied, so TearDown can hand back the same object.
        // The current profile is held separately, because it is a global of its own.
        vorigelijst_ = std::move(instellijst);
        vorigeinstelling_ = instelling;
        vorigbestand_ = bewerkinstellingenbestand;
        instellijst = tinstellijst::create();
        instellijst->add(tinstelobject::create());
        // create() already supplies one profile and one was added, so index 1 is the second.
        // Making that one current lets a test notice code that takes the first profile instead of
        // the chosen one.
        instelling = instellijst->items(1);
        instelling->set_naam = QStringLiteral("Klas 2B");
        // An empty name means that no file is known yet, which makes saving ask for one.
        bewerkinstellingenbestand.clear();
    }
    void TearDown() override
    {
        instellijst = std::move(vorigelijst_);
        instelling = vorigeinstelling_;
        bewerkinstellingenbestand = vorigbestand_;
    }

    // The window is never shown here, so FormActivate is called by hand; after it the tests expect
    // the controls to hold the current profile. Set up `instelling` before calling this.
    std::unique_ptr<Tsettingsform1> open()
    {
        auto form = std::make_unique<Tsettingsform1>();
        form->FormActivate();
        return form;
    }
    QString pad(const QString& naam) const { return dir.filePath(naam); }
    // A settings file of two profiles, the first with start-up file "eerste.kws".
    QString schrijflijst(const QString& naam, const QString& wachtwoord)
    {
        // Uses the plain constructor and not create(), which would bring a profile of its own: the
        // file must hold exactly two, with `eerste` at index 0.
        tinstellijst lijst;
        auto eerste = tinstelobject::create();
        eerste->bestand = QStringLiteral("eerste.kws");
        eerste->zetschakelaar(sw::selbol_printen, false);
        lijst.add(eerste);
        lijst.add(tinstelobject::create());
        // An empty text leaves the file without a password, which the test for unprotected files
        // uses.
        lijst.zetwachtwoord(wachtwoord);
        lijst.bewaar(pad(naam));
        return pad(naam);
    }

    QTemporaryDir dir;
    test::ScriptedDialogs dialogs;
    test::ScriptedFileDialogs files;
    test::ScriptedPasswords passwords;

private:
    std::unique_ptr<tinstellijst> vorigelijst_;
    std::shared_ptr<tinstelobject> vorigeinstelling_;
    QString vorigbestand_;
};

TEST_F(SettingsForm, EveryBoundFieldComesBackAsShownAndNoOtherIsWritten)
{
    // Runs both ways round, because a control stuck on one value could agree with the expected
    // profile in one direction by chance.
    for (bool eerste : {true, false}) {
        SCOPED_TRACE(eerste ? "example to its opposite" : "opposite to the example");
        auto getoond = tinstelobject::create();
        auto ander = tinstelobject::create();
        // Both calls must use the same seed; with different ones the profiles would agree in some
        // switches and a control that writes nothing could pass.
        vulvoorbeeld(*getoond, eerste, 20261221);
        vulvoorbeeld(*ander, !eerste, 20261221);
        // Fields without a control differ too, so writing one would show.
        getoond->algdecimaal = 3;
        // Taken as the opposite of the other profile's value, so the two are sure to differ
        // whatever the default is.
        getoond->zetschakelaar(sw::selbol_goknorm, !ander->aan(sw::selbol_goknorm));
        // A copy from before the transfer, needed as the expected value for fields without a
        // control, since haalobjects writes into the original.
        const tinstelobject anderkopie = *ander;

        instelling = getoond;
        auto form = open();
        // Points the window at another profile after it was filled. Taking the controls back then
        // writes to an object that differs in each bound field; with the same object a control
        // that never wrote would go unnoticed.
        form->bewerkprofiel = ander;
        form->haalobjects();

        for (const tinstelveld& v : instelvelden()) {
            const std::string verwacht = veldwaarde(isgebonden(v.nr) ? *getoond : anderkopie, v);
            EXPECT_EQ(veldwaarde(*ander, v), verwacht) << v.nr << " " << v.sleutel;
        }
    }
}

TEST_F(SettingsForm, TheSecondProbabilityTickDecidesSwitch103)
{
    auto form = open();
    const auto ticks = vinkjesvan(*form, sw::selbol_kansrek);
    ASSERT_EQ(ticks.size(), 2u);
    // The two boxes are set against each other on purpose. Whichever way round, the switch must
    // follow ticks[1], the later one.
    for (bool tweede : {true, false}) {
        ticks[0]->setChecked(!tweede);
        ticks[1]->setChecked(tweede);
        form->haalobjects();
        EXPECT_EQ(form->bewerkprofiel->aan(sw::selbol_kansrek), tweede);
    }
    // The last round left ticks[0] on, so finding it off shows that filling reaches the first box
    // too, although that box has no say when the values are taken back.
    instelling->zetschakelaar(sw::selbol_kansrek, false);
    form->vulobjects();
    EXPECT_FALSE(ticks[0]->isChecked());
    EXPECT_FALSE(ticks[1]->isChecked());
}

TEST_F(SettingsForm, TurboListShowsOnlyItsCountsAndKeepsAnyOther)
{
    // 300 is not among the listed counts (50, 100, 500, 1000, 2000, 5000), so no item is selected,
    // yet the caption still shows the number. Taking the controls back with nothing selected must
    // leave 300 alone.
    instelling->selbol_turbo_sampling = 300;
    auto form = open();
    EXPECT_EQ(form->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(form->CheckBox13->text(), QStringLiteral("Turbo 300"));
    form->haalobjects();
    EXPECT_EQ(instelling->selbol_turbo_sampling, 300);

    // Index 2 is the third item, 500. The caption follows at once, while the profile waits for
    // haalobjects.
    form->ComboBox1->setCurrentIndex(2);
    EXPECT_EQ(form->CheckBox13->text(), QStringLiteral("Turbo 500"));
    EXPECT_EQ(instelling->selbol_turbo_sampling, 300) << "choosing takes nothing back yet";
    form->haalobjects();
    EXPECT_EQ(instelling->selbol_turbo_sampling, 500);
}

TEST_F(SettingsForm, HiddenProportionAndMarginThroughTheirEdits)
{
    instelling->geheime_kans = -1;
    instelling->selbol_steekproef_foutenmarge = 2.0L;
    auto form = open();
    EXPECT_EQ(form->geheimekansedit->text(), QString());
    EXPECT_EQ(form->margeedit->text(), QStringLiteral("2"));

    struct Geval {
        const char* tekst;
        std::int32_t duizendsten;
    };
    // The edit holds a proportion and the profile thousandths: 0.25 becomes 250. The bounds 0 and
    // 1 and text that is no number all end as -1, the value for no proportion.
    for (const Geval& g : {Geval{"0.25", 250}, Geval{"1", -1}, Geval{"0", -1}, Geval{"abc", -1}}) {
        // Reset to 400 for each text, so that a -1 was really written and is not left over from
        // the round before.
        instelling->geheime_kans = 400;
        form->geheimekansedit->setText(QString::fromLatin1(g.tekst));
        form->haalobjects();
        EXPECT_EQ(instelling->geheime_kans, g.duizendsten) << g.tekst;
    }

    // Unreadable text is treated differently here: the margin keeps its old value 2, where the
    // hidden proportion falls back to -1.
    form->margeedit->setText(QStringLiteral("abc"));
    form->haalobjects();
    EXPECT_EQ(instelling->selbol_steekproef_foutenmarge, 2.0L);
    // A comma counts as the decimal sign too, so \"2,5\" is taken as 2.5.
    form->margeedit->setText(QStringLiteral("2,5"));
    form->haalobjects();
    EXPECT_EQ(instelling->selbol_steekproef_foutenmarge, 2.5L);
}

TEST_F(SettingsForm, OpensOnTheFirstPageWithTheHiddenControlsHidden)
{
    bewerkinstellingenbestand = QStringLiteral("/les/klas.ini");
    // Built without FormActivate, so these are the states that the constructor leaves. The title
    // shows just the file name, not the folder.
    Tsettingsform1 form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Settings  klas.ini"));
    EXPECT_EQ(form.PageControl1->currentIndex(), 0);
    EXPECT_EQ(form.PageControl1->tabText(0), QStringLiteral("General"));
    // isHidden() is used since the window is never shown: isVisible() would be false for each
    // control, whereas isHidden() tells which ones were hidden explicitly.
    EXPECT_TRUE(form.findChild<QGroupBox*>(QStringLiteral("RadioGroup1"))->isHidden());
    EXPECT_TRUE(form.Edit10->isHidden());
    EXPECT_FALSE(form.Edit2->isHidden());
    // Compares in both directions: the two named groups must be hidden and the other groups must
    // not be, so a group hidden by accident fails as well.
    for (QGroupBox* g : form.findChildren<QGroupBox*>())
        EXPECT_EQ(g->isHidden(),
                  g->title() == QStringLiteral("What distribution is it?") || g->objectName() == "RadioGroup1")
            << g->title().toStdString();
    for (QCheckBox* c : form.findChild<QGroupBox*>(QStringLiteral("LMDCheckkansrekenen"))->findChildren<QCheckBox*>())
        EXPECT_NE(c->text(), QStringLiteral("What distribution is it?"));
}

TEST_F(SettingsForm, ClickingAPictureSelectsItsDrawing)
{
    auto form = open();
    // Clicks the second picture first and then the first one, so the switch is seen to go to both
    // values and the default cannot make the test pass.
    form->Image2Click();
    form->haalobjects();
    EXPECT_FALSE(instelling->aan(sw::selbol_balken));
    form->Image1Click();
    form->haalobjects();
    EXPECT_TRUE(instelling->aan(sw::selbol_balken));
}

// The window used to drop the ticks on OK; now OK takes them into the profile and asks to save.
TEST_F(SettingsForm, OkTakesTheTicksAndAsksToSave)
{
    // The new value is derived from the present one, so the tick is a real change whatever the
    // default is.
    const bool was = instelling->aan(sw::selbol_histogram);
    auto form = open();
    // Counts closings by the finished signal. The window was never shown, so its visibility could
    // not tell whether OK closed it.
    QSignalSpy klaar(form.get(), &QDialog::finished);
    vinkje(*form, sw::selbol_histogram)->setChecked(!was);
    // No refuses only the writing to a file: the window still closes with mrOk and the profile in
    // memory keeps the new tick.
    dialogs.answer(mrNo);
    form->BitBtn1->click();

    ASSERT_EQ(dialogs.shown().size(), 1u);
    const tmelding& m = dialogs.shown().front();
    EXPECT_EQ(m.tekst, QStringLiteral("Inifile changed. Save? "));
    EXPECT_EQ(m.soort, mtInformation);
    EXPECT_EQ(m.knoppen, mbYesNoCancel);
    ASSERT_EQ(klaar.count(), 1);
    EXPECT_EQ(form->result(), mrOk);
    EXPECT_EQ(instelling->aan(sw::selbol_histogram), !was);
    EXPECT_EQ(instelling->set_naam, QStringLiteral("Klas 2B")) << "the chosen profile stays current";
}

TEST_F(SettingsForm, OkWithoutChangesAndCancelAfterChangesDoNotAsk)
{
    {
        auto form = open();
        form->BitBtn1->click();
        EXPECT_EQ(form->result(), mrOk);
    }
    {
        const bool was = instelling->aan(sw::selbol_histogram);
        auto form = open();
        vinkje(*form, sw::selbol_histogram)->setChecked(!was);
        form->Edit2->setText(QStringLiteral("x.kws"));
        // setText changes the text from code; calling the handler as well stands for a user's
        // typing, so Cancel is tried on a window with changes pending.
        form->Edit1Change();
        form->BitBtn2->click();
        EXPECT_EQ(form->result(), mrCancel);
        EXPECT_EQ(instelling->aan(sw::selbol_histogram), was) << "Cancel takes nothing back";
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SettingsForm, AnsweringCancelKeepsTheWindowOpen)
{
    auto form = open();
    QSignalSpy klaar(form.get(), &QDialog::finished);
    // Sets the flag directly, so the question comes up without touching a control.
    form->gewijzigd = true;
    dialogs.answer(mrCancel);
    form->Hoofdmenu1->trigger();
    // Cancel undoes the closing only. The flag has to stay set, otherwise a next attempt would
    // close without asking.
    EXPECT_EQ(klaar.count(), 0);
    EXPECT_TRUE(form->gewijzigd);
}

TEST_F(SettingsForm, AnsweringYesSavesToTheKnownFile)
{
    bewerkinstellingenbestand = pad(QStringLiteral("klas.ini"));
    auto form = open();
    form->Edit2->setText(QStringLiteral("start.kws"));
    form->Edit1Change();
    dialogs.answer(mrYes);
    form->BitBtn1->click();

    EXPECT_EQ(form->result(), mrOk);
    EXPECT_FALSE(form->gewijzigd);
    EXPECT_TRUE(files.asked().empty()) << "the name was known";
    // Reads the file back from disk instead of looking at the list in memory. Index 1 is the
    // fixture's current profile, so this also shows that the edit went into the right one.
    auto terug = tinstellijst::leesbestand(bewerkinstellingenbestand);
    ASSERT_EQ(terug->count(), 2);
    EXPECT_EQ(terug->items(1)->bestand, QStringLiteral("start.kws"));
}

TEST_F(SettingsForm, SaveWithoutANameAsksAndCancellingSavesNothing)
{
    auto form = open();
    QSignalSpy klaar(form.get(), &QDialog::finished);
    form->gewijzigd = true;
    // Two dialogs follow on one click: the question whether to save, answered Yes, and then the
    // file dialog, which is cancelled. They take their answers from separate scripts, so it does
    // not matter which is queued first.
    files.cancel();
    dialogs.answer(mrYes);
    form->BitBtn1->click();

    ASSERT_EQ(files.asked().size(), 1u);
    EXPECT_EQ(files.asked()[0].soort, tbestandsdialoog::bewaren);
    EXPECT_EQ(klaar.count(), 0) << "nothing was saved, so the window stays";
    EXPECT_TRUE(form->gewijzigd);
    EXPECT_TRUE(bewerkinstellingenbestand.isEmpty());
    // The temporary folder must still be empty: a cancelled name may not lead to a file under some
    // default name.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(SettingsForm, SaveAsWritesTheListToTheChosenFile)
{
    bewerkinstellingenbestand = pad(QStringLiteral("oud.ini"));
    auto form = open();
    vinkje(*form, sw::selbol_printen)->setChecked(false);
    // Chosen without an extension; the dialog's default one is added, so the list ends up in
    // nieuw.ini and that becomes the known file and the title.
    files.choose(pad(QStringLiteral("nieuw")));
    // Called without haalobjects first, so the file can contain the cleared print tick only if
    // saving takes the controls into the profile itself.
    ASSERT_TRUE(form->bewaarAls1Click());

    const tbestandsvraag& v = files.asked().at(0);
    EXPECT_EQ(v.begin, pad(QStringLiteral("oud.ini")));
    EXPECT_EQ(v.standaardextensie, QStringLiteral("ini"));
    EXPECT_EQ(v.filter, QStringLiteral("ini file(*.ini)|*.ini"));
    EXPECT_TRUE(v.overschrijfvraag);
    EXPECT_EQ(bewerkinstellingenbestand, pad(QStringLiteral("nieuw.ini")));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Settings  nieuw.ini"));
    EXPECT_FALSE(form->gewijzigd);
    auto terug = tinstellijst::leesbestand(bewerkinstellingenbestand);
    EXPECT_FALSE(terug->items(1)->aan(sw::selbol_printen));
    // Compares whole profiles, so a field that the file format loses or alters fails here, not
    // just the one that was changed.
    EXPECT_EQ(*terug->items(1), *instelling);
}

TEST_F(SettingsForm, AFileThatCannotBeWrittenIsReportedAndTheWindowStays)
{
    // The folders in this path do not exist, which makes writing fail without depending on access
    // rights.
    bewerkinstellingenbestand = pad(QStringLiteral("geen/map/klas.ini"));
    auto form = open();
    QSignalSpy klaar(form.get(), &QDialog::finished);
    form->gewijzigd = true;
    dialogs.answer(mrYes);
    form->BitBtn1->click();

    // The first message is the question to save, the second the report of the failure. After it
    // the window must stay open with the flag set, so that the changes can still be saved
    // elsewhere.
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_TRUE(dialogs.shown()[1].tekst.startsWith(QStringLiteral("Unable to write to")))
        << dialogs.lastText().toStdString();
    EXPECT_EQ(klaar.count(), 0);
    EXPECT_TRUE(form->gewijzigd);
}

TEST_F(SettingsForm, OpeningAProtectedFileAsksUntilTheRightPasswordOrCancel)
{
    const QString naam = schrijflijst(QStringLiteral("beveiligd.ini"), QStringLiteral("Geheim"));
    // Kept to compare identity only. The second opening replaces the list, so this pointer must
    // not be followed afterwards.
    tinstellijst* oud = instellijst.get();
    auto form = open();

    files.choose(naam);
    passwords.type(QStringLiteral("fout"));
    // Differs from the stored password in one capital only, so this attempt also shows that case
    // counts.
    passwords.type(QStringLiteral("geheim"));
    passwords.cancel();
    form->Open1Click();
    // One element for each showing. With a single entry the first OK closes the dialog, so each
    // wrong password means a new showing, and the cancelled one is the third.
    EXPECT_EQ(passwords.secondShown(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(instellijst.get(), oud) << "cancelling drops the file";
    EXPECT_TRUE(bewerkinstellingenbestand.isEmpty());
    EXPECT_FALSE(form->gewijzigd);

    files.choose(naam);
    passwords.type(QStringLiteral("fout"));
    passwords.type(QStringLiteral("Geheim"));
    form->Open1Click();
    EXPECT_NE(instellijst.get(), oud);
    EXPECT_EQ(instellijst->count(), 2);
    EXPECT_EQ(form->bewerkprofiel, instellijst->items(0));
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("eerste.kws"));
    EXPECT_FALSE(vinkje(*form, sw::selbol_printen)->isChecked());
    EXPECT_EQ(bewerkinstellingenbestand, naam);
    // Opening counts as a change, so OK will ask to save even if no control is touched afterwards.
    EXPECT_TRUE(form->gewijzigd);
    EXPECT_EQ(files.asked()[0].standaardextensie, QStringLiteral("INI"));
    EXPECT_EQ(files.asked()[0].filter, QStringLiteral("ini-files(*.ini)|*.ini"));
    EXPECT_TRUE(dialogs.shown().empty()) << "a wrong password gives no message, only the dialog again";
}

TEST_F(SettingsForm, OpeningAFileWithoutPasswordAsksNone)
{
    const QString naam = schrijflijst(QStringLiteral("open.ini"), QString());
    auto form = open();
    files.choose(naam);
    form->Open1Click();
    EXPECT_TRUE(passwords.secondShown().empty());
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("eerste.kws"));
    form->BitBtn1->click(); // the changed flag asks; the cautious answer is Cancel
    dialogs.answer(mrNo);
    form->BitBtn1->click();
    EXPECT_EQ(form->result(), mrOk);
    EXPECT_EQ(instelling, instellijst->items(0)) << "the opened file's first profile becomes current";
}

TEST_F(SettingsForm, PasswordIsTypedTwiceAndSetOnTheList)
{
    auto form = open();
    passwords.cancel();
    form->Button3Click();
    EXPECT_FALSE(instellijst->heeftwachtwoord());
    EXPECT_FALSE(form->gewijzigd);

    // The differing pair is refused inside the dialog, with its own message, and the second pair
    // closes it. If the first pair had been taken, the check on \"Nieuw\" against \"nieuw\" below
    // could not hold as it does.
    passwords.type(QStringLiteral("Nieuw"), QStringLiteral("nieuw"));
    passwords.type(QStringLiteral("Nieuw"), QStringLiteral("Nieuw"));
    form->Password1->trigger();
    EXPECT_EQ(passwords.secondShown().back(), true);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("De teksten zijn niet gelijk"));
    EXPECT_TRUE(instellijst->wachtwoordklopt(QStringLiteral("Nieuw")));
    EXPECT_FALSE(instellijst->wachtwoordklopt(QStringLiteral("nieuw")));
    EXPECT_TRUE(form->gewijzigd);

    // Two empty entries agree, so OK accepts them and the list loses its password; cancelling,
    // tried first in this test, leaves the list as it was.
    passwords.type(QString(), QString());
    form->Button3Click();
    EXPECT_FALSE(instellijst->heeftwachtwoord()) << "an empty entry removes the password";
}

TEST_F(SettingsForm, BrowseButtonsFillTheirEdits)
{
    auto form = open();
    struct Geval {
        QPushButton* knop;
        QLineEdit* edit;
        const char* gekozen;
        const char* verwacht;
    };
    // The three file buttons add .KWS to a name without an extension and leave /data/plot.kws as
    // it is. The folder button must add nothing.
    const Geval gevallen[] = {
        {form->Button2, form->Edit2, "/data/les1", "/data/les1.KWS"},
        {form->dataplotbutton, form->Edit3, "/data/plot.kws", "/data/plot.kws"},
        {form->dancingbutton, form->Edit6, "/data/dans", "/data/dans.KWS"},
        {form->Button1, form->Edit1, "/data/eigen", "/data/eigen"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.verwacht);
        g.edit->setText(QStringLiteral("begin"));
        // Cleared after setText and for each row, so that a flag seen later comes from this row's
        // button.
        form->gewijzigd = false;
        // Cancels first: neither the text nor the flag may change. The same button then gets a
        // real choice, which must set both.
        files.cancel();
        g.knop->click();
        EXPECT_EQ(g.edit->text(), QStringLiteral("begin"));
        EXPECT_FALSE(form->gewijzigd);
        files.choose(QString::fromLatin1(g.gekozen));
        g.knop->click();
        EXPECT_EQ(g.edit->text(), QString::fromLatin1(g.verwacht));
        EXPECT_TRUE(form->gewijzigd);
        // The text standing in the edit is where the dialog starts.
        EXPECT_EQ(files.asked().back().begin, QStringLiteral("begin"));
        EXPECT_EQ(files.asked().back().soort,
                  g.knop == form->Button1 ? tbestandsdialoog::map : tbestandsdialoog::openen);
    }
}

TEST_F(SettingsForm, TypingInTheFileAndMarginEditsMarksChangedTicksAndFillingDoNot)
{
    auto form = open();
    // Clicks a tick and refills the controls before checking the flag once, so neither a click nor
    // a change made by the program may set it.
    vinkje(*form, sw::selbol_histogram)->click();
    form->vulobjects();
    EXPECT_FALSE(form->gewijzigd);
    for (QLineEdit* e : {form->Edit1, form->Edit2, form->Edit3, form->Edit6, form->margeedit}) {
        form->gewijzigd = false;
        // Sends key events, the way a user types, since setting the text from code would not show
        // that typing marks the profile as changed.
        QTest::keyClicks(e, QStringLiteral("5"));
        EXPECT_TRUE(form->gewijzigd) << e->objectName().toStdString();
    }
    form->gewijzigd = false;
    QTest::keyClicks(form->geheimekansedit, QStringLiteral("0.3"));
    EXPECT_FALSE(form->gewijzigd) << "only the file, folder and margin edits count";
}

TEST_F(SettingsForm, NewShowsAFreshProfileWithoutFileName)
{
    bewerkinstellingenbestand = pad(QStringLiteral("klas.ini"));
    instelling->bestand = QStringLiteral("oud.kws");
    auto form = open();
    form->Nieuw1->trigger();
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("Default.kws"));
    EXPECT_TRUE(bewerkinstellingenbestand.isEmpty());
    // With no file name the title keeps its two blanks at the end.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Settings  "));
    // New has to replace the current profile and the edited one by the same object; otherwise
    // later edits would miss the profile that the program uses.
    EXPECT_EQ(instelling, form->bewerkprofiel);
    // Equal to a default-built profile, so nothing of the old one, such as its start-up file, may
    // be carried over.
    EXPECT_EQ(*instelling, tinstelobject());
    EXPECT_EQ(instellijst->count(), 1);
    EXPECT_TRUE(form->gewijzigd);
}

// The editor's controls as a teacher finds them: page, group caption (empty: anywhere on the
// page), caption and what each one shows.
struct Vink {
    // A path of tab captions joined by slashes: \"Simulations/Menu\" is the tab Menu inside the
    // tab Simulations.
    const char* pagina;
    const char* groep;
    const char* tekst; // a caption ending in a blank is followed by a number
    int nr;
    int n = 0;           // which of the captions so named in the group
    bool beslist = true; // false where a later box of the same switch decides
};

// The same caption occurs in more than one place, for example \"Cumulative\" under Bar chart and
// under Frequency-table, so page and group are part of the key. Texts must equal the captions
// exactly, odd spacing included, as in \"Design  a survey\". Switch 103 has two rows, told apart
// by n, and only the second decides its value.
const Vink kVinkjes[] = {
    {"General", "", "Print", 42},
    {"General", "Main menu", "Data analysis", 72},
    {"General", "Main menu", "Probability", 103, 0, false},
    {"General", "Main menu", "Testing hypotheses", 52},
    {"General", "Main menu", "Simulations", 118},
    {"General", "Main menu", "Applied Simulations", 120},
    {"General", "Main menu", "Samples", 140},
    {"General", "Main menu", "Probability", 103, 1},
    {"General", "Main menu", "Economic applications", 202},
    {"General", "Main menu", "Trees", 98},
    {"General", "Main menu", "Make data", 119},
    {"General", "Main menu", "Profile button", 319},
    {"General", "", "Warning when Quorvel stops", 210},
    {"Data analysis/General", "Variables", "Multiple-response", 95},
    {"Data analysis/General", "Variables", "Unequal classes", 97},
    {"Data analysis/General", "Options View", "Card-tray", 186},
    {"Data analysis/General", "Options View", "Keep text first column on the screen", 187},
    {"Data analysis/General", "Options View", "Select variables", 188},
    {"Data analysis/General", "Divers", "Warning when file data analysis has changed", 211},
    {"Data analysis/General", "Divers", "Warning when file dataplot has changed", 212},
    {"Data analysis/General", "Divers", "High precision", 85},
    {"Data analysis/General", "Divers", "Labels axes bold", 80},
    {"Data analysis/Graph", "Graph", "Bar chart", 101},
    {"Data analysis/Graph", "Graph", "Pie chart", 173},
    {"Data analysis/Graph", "Graph", "Frequency polygon", 172},
    {"Data analysis/Graph", "Graph", "Boxplot", 105},
    {"Data analysis/Graph", "Graph", "Dotplot", 106},
    {"Data analysis/Graph", "Graph", "Scatter plot", 110},
    {"Data analysis/Graph", "Graph", "Time series", 171},
    {"Data analysis/Graph", "Graph", "Lorenz curve", 109},
    {"Data analysis/Graph", "Graph", "Dataplot", 229},
    {"Data analysis/Graph", "Scatter plot", "Regression line", 111},
    {"Data analysis/Graph", "Scatter plot", "Quad. and exp. Regression", 116},
    {"Data analysis/Graph", "Scatter plot", "Confidence and prediction intervals", 117},
    {"Data analysis/Graph", "Scatter plot", "Residual plot", 113},
    {"Data analysis/Graph", "Scatter plot", "Tests", 112},
    {"Data analysis/Graph", "Boxplot", "Outliers", 107},
    {"Data analysis/Graph", "Boxplot", "Only vertical", 108},
    {"Data analysis/Graph", "Bar chart", "Cumulative", 104},
    {"Data analysis/Graph", "Bar chart", "Approximate with a normal distribution", 114},
    {"Data analysis/Graph", "Bar chart", "Normal probability plot", 115},
    // The show-all view's histogram, line diagram, pie chart, frequency table, box plot and
    // descriptive statistics.
    {"Data analysis/Graph", "Show all", "Histogram", 218},
    {"Data analysis/Graph", "Show all", "Line diagram", 219},
    {"Data analysis/Graph", "Show all", "Pie chart", 221},
    {"Data analysis/Graph", "Show all", "Frequency table", 222},
    {"Data analysis/Graph", "Show all", "Boxplot", 223},
    {"Data analysis/Graph", "Show all", "Descriptive statistics", 224},
    {"Data analysis/Graph", "Colour Bar chart", "Colour Each", 67},
    {"Data analysis/Table", "Table", "Frequency-table", 159},
    {"Data analysis/Table", "Table", "Contingency table", 161},
    {"Data analysis/Table", "Table", "Stem and leaf plot", 160},
    {"Data analysis/Table", "Frequency-table", "Percentages", 99},
    {"Data analysis/Table", "Frequency-table", "Cumulative", 100},
    {"Data analysis/Table", "Contingency table", "Chi-square", 174},
    {"Data analysis/Statistics", "More statistics", "Statistical Process Control", 185},
    {"Data analysis/Statistics", "More statistics", "Correlation matrix", 164},
    {"Data analysis/Statistics", "More statistics", "Multiple regression", 165},
    {"Data analysis/Statistics", "More statistics", "Discriminant analysis", 166},
    {"Data analysis/Statistics", "More statistics", "Paired comparison (t-test+)", 167},
    {"Data analysis/Statistics", "More statistics", "Independent samples (t-test+)", 168},
    {"Data analysis/Statistics", "More statistics", "Kendall's tau and Spearman's rho", 169},
    {"Data analysis/Statistics", "More statistics", "ANOVA (one factor)", 170},
    {"Data analysis/Statistics", "Descriptive statistics", "Median", 156},
    {"Data analysis/Statistics", "Descriptive statistics", "Mode", 157},
    {"Data analysis/Statistics", "Descriptive statistics", "Quartiles", 155},
    {"Data analysis/Statistics", "Descriptive statistics", "SD", 158},
    {"Data analysis/Statistics", "Descriptive statistics", "Variance", 148},
    {"Data analysis/Statistics", "Descriptive statistics", "Confidence intervals", 151},
    {"Data analysis/Statistics", "Descriptive statistics", "Skewness", 216},
    {"Data analysis/Statistics", "Descriptive statistics", "Kurtosis", 217},
    {"Data analysis/Statistics", "Menu", "Descriptive statistics", 162},
    {"Data analysis/Statistics", "Menu", "More statistics", 163},
    {"Data analysis/Options", "Options", "Bulk output", 189},
    {"Data analysis/Options", "Options", "Merge", 228},
    {"Data analysis/Options", "Options", "Import", 230},
    {"Data analysis/Options", "Options", "Export", 231},
    {"Data analysis/Options", "Options", "Aggregation", 226},
    {"Data analysis/Options", "Options", "Text variable", 225},
    {"Simulations/Menu", "Simulations", "Coins", 121},
    {"Simulations/Menu", "Simulations", "Dice", 122},
    {"Simulations/Menu", "Simulations", "Random numbers", 191},
    {"Simulations/Menu", "Simulations", "Ball pool", 321},
    {"Simulations/Menu", "Simulations", "Random rain", 125},
    {"Simulations/Menu", "Simulations", "Spinner", 322},
    {"Simulations/Menu", "Applied Simulations", "Reservations", 124},
    {"Simulations/Menu", "Applied Simulations", "Roulette", 132},
    {"Simulations/Menu", "Applied Simulations", "One armed bandit", 133},
    {"Simulations/Menu", "Applied Simulations", "Smoking", 123},
    {"Simulations/Menu", "Applied Simulations", "Banks", 179},
    {"Simulations/Menu", "Applied Simulations", "Fast food shop", 130},
    {"Simulations/Menu", "Applied Simulations", "Randomized response", 180},
    {"Simulations/Menu", "Applied Simulations", "Monopoly", 131},
    {"Simulations/Menu", "Applied Simulations", "The law of small numbers", 127},
    {"Simulations/Menu", "Samples", "Sampling distribution", 184},
    {"Simulations/Menu", "Samples", "Sampling for proportion", 182},
    {"Simulations/Menu", "Samples", "Dancing samples", 400},
    {"Simulations/Menu", "Samples", "Dancing scatterplots", 401},
    {"Simulations/Menu", "Samples", "Many samples from file", 142},
    {"Simulations/Menu", "Samples", "Regression lines", 136},
    {"Simulations/Menu", "Samples", "ANOVA", 64},
    {"Simulations/Menu", "Samples", "Sampling from two populations", 183},
    {"Simulations/Sampling for proportion", "", "Size population", 239},
    {"Simulations/Sampling for proportion", "", "Number of samples", 240},
    {"Simulations/Sampling for proportion", "", "Margin of Error", 246},
    {"Simulations/Sampling for proportion", "", "Normal distribution", 241},
    {"Simulations/Sampling for proportion", "", "Confidence intervals", 235},
    {"Simulations/Sampling for proportion", "", "Testing hypotheses", 236},
    {"Simulations/Sampling for proportion", "", "Compare", 238},
    {"Simulations/Sampling for proportion", "", "Clustering", 256},
    {"Simulations/Sampling for proportion", "", "Significant", 243},
    {"Simulations/Sampling for proportion", "", "Secret proportion", 308},
    {"Simulations/Divers", "Sampling distribution", "Turbo ", 309},
    {"Simulations/Divers", "Sampling distribution", "Tests", 316},
    {"Simulations/Random numbers", "View", "Class count", 86},
    {"Simulations/Random numbers", "View", "Evaluate normality", 94},
    {"Simulations/Random numbers", "View", "Sum", 88},
    {"Simulations/Random numbers", "View", "Mean", 91},
    {"Simulations/Random numbers", "View", "Spread", 92},
    {"Simulations/Random numbers", "View", "Distribution", 93},
    {"Probability", "Probability", "Galton board", 194},
    {"Probability", "Probability", "Grid", 195},
    {"Probability", "Probability", "Frequency-grid", 197},
    {"Probability", "Probability", "Markov processes", 208},
    {"Probability", "Probability", "Combinatorics", 323},
    {"Probability", "Combinatorics", "Show tree", 146},
    {"Probability", "Markov processes", "Random 100", 209},
    {"Probability", "Distributions", "Binomial distribution", 45},
    {"Probability", "Distributions", "Normal distribution", 47},
    {"Probability", "Distributions", "Hyper geometric distribution", 48},
    {"Probability", "Distributions", "Poisson distribution", 49},
    {"Probability", "Distributions", "Plots of distributions", 50},
    {"Probability", "Distributions", "Central Limit theorem", 51},
    {"Probability", "What distribution is it?", "Show simulation info", 372},
    {"Probability", "What distribution is it?", "Odds", 373},
    {"Testing hypotheses", "Testing hypotheses", "Alternative test", 55},
    {"Testing hypotheses", "Testing hypotheses", "Binomial test", 54},
    {"Testing hypotheses", "Testing hypotheses", "z-test", 56},
    {"Testing hypotheses", "Testing hypotheses", "t-test", 58},
    {"Testing hypotheses", "Testing hypotheses", "Randomisation test", 37},
    {"Testing hypotheses", "Testing hypotheses", "Confidence intervals", 150},
    {"Testing hypotheses", "Testing hypotheses", "Power of the binomial test", 190},
    {"Testing hypotheses", "Testing hypotheses", "Poisson test", 66},
    {"Testing hypotheses", "", "State the conclusion for the hypothesis test", 176},
    {"Testing hypotheses", "Randomization and t-test", "Show t-test", 38},
    {"Trees", "Trees", "Regular tree", 192},
    {"Trees", "Trees", "Free tree", 234},
    {"Trees", "Trees", "Urn", 196},
    {"Trees", "Trees", "Table and tree", 200},
    {"Trees", "Fat lines", "Allow fat lines", 65},
    {"Economic applications", "", "Game theory", 203},
    {"Economic applications", "", "Mixed Strategies", 89},
    {"Economic applications", "", "Cournot duopoly", 90},
    {"Economic applications", "", "Decision trees", 201},
    {"Economic applications", "", "Call and put option", 198},
    {"Make data", "Make data", "Metronome", 126},
    {"Make data", "Make data", "Reaction time", 129},
    {"Make data", "Make data", "Artificial intelligence", 137},
    {"Make data", "Make data", "Memory", 138},
    {"Make data", "Make data", "Design  a survey", 139},
    {"Make data", "Make data", "Complete a survey and analyze survey", 143},
};

// A pair of radio buttons for one switch: `een` must be checked when the switch is on and `ander`
// when it is off, so swapping the two texts reverses what the test demands.
struct Keuze {
    const char* pagina;
    const char* groep;
    const char* een;   // the item that means 1; "#name": a button known by its name
    const char* ander; // empty: the group's other button
    int nr;
};

// Blanks at the end matter. In a button text, as in \"Met mediaan  \", they make the search match
// the start of the caption, blanks included; a group such as \"Simulation \" is compared in full
// and needs its blank to be found.
const Keuze kKeuzes[] = {
    {"General", "Show filenames", "Complete path", "Only filename", 43},
    {"Data analysis/General", "Graph data plot", "3 D", "2 D", 318},
    {"Data analysis/General", "Calculate quartile", "with median", "without median", 213},
    {"Data analysis/General", "", "n", "n-1", 145},
    {"Data analysis/General", "Levene", "Met mediaan  ", "Met gemiddelde (SPSS)", 215},
    {"Data analysis/Options", "Import Excel file", "Excel", "Openoffice", 81},
    {"Simulations/Sampling for proportion", "", "Round", "Rectangle", 242},
    {"Simulations/Sampling for proportion", "Simulation ", "Without redrawal", "With redrawal", 244},
    {"Simulations/Sampling for proportion", "Method", "With theory", "Without theory", 245},
    {"Simulations/Divers", "Roulette", "one zero", "two zeroes", 199},
    {"Probability", "Normal distribution", "Probability", "Area", 31},
    {"Probability", "Draw discrete distribution", "#LMDRadioButton3", "#LMDRadioButton4", 102},
    {"Probability", "Central Limit theorem with", "Mean and SD", "", 214},
    {"Testing hypotheses", "Two sided tests and p-value", "Colour two sides", "Colour one side", 233},
};

struct Getal {
    const char* pagina;
    const char* groep;
    const char* label; // empty: none
    // A pointer to the member, so the test sets and reads the field directly without going through
    // a field number.
    std::int32_t tinstelobject::*veld;
    int min, max;
};

// Four rows have no label, three of them alike in page and group. Their spin boxes are recognised
// by the value they show, which works because the test sets one field at a time.
const Getal kGetallen[] = {
    {"Data analysis/General", "Divers", "Enlarge labels and text axis", &tinstelobject::selbol_extra_assen, 0, 12},
    {"Simulations/Sampling for proportion", "", "", &tinstelobject::selbol_steekproef_omvang_populatie_nu, 0, 10000000},
    {"Simulations/Sampling for proportion", "", "", &tinstelobject::selbol_steekproef_aantal_steekproef, 0, 10000000},
    {"Simulations/Sampling for proportion", "", "", &tinstelobject::selbol_steekproef_omvang_steekproef, 0, 1000000},
    {"Simulations/Sampling for proportion", "", "", &tinstelobject::selbol_steekproef_cluster, 0, 5},
    {"Probability", "Combinatorics", "Maximum number of permutations", &tinstelobject::selbol_max_permutatie, 5, 150},
    {"Trees", "View", "Pen width", &tinstelobject::selbol_lijndikte, 1, 10},
};

// Follows the path one caption at a time. For \"Data analysis/Graph\" it finds the first tab,
// takes that page as a tab widget and looks for Graph in it. Returns null if a caption is missing
// or if the path goes on below a page without tabs.
QWidget* pagina(const Tsettingsform1& form, const char* pad)
{
    QTabWidget* tabs = form.PageControl1;
    QWidget* blad = nullptr;
    for (const QString& deel : QString::fromLatin1(pad).split(QLatin1Char('/'))) {
        if (!tabs)
            return nullptr;
        blad = nullptr;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == deel)
                blad = tabs->widget(i);
        if (!blad)
            return nullptr;
        // Null for an ordinary page. That is fine for the last part of a path; if another part
        // follows, the test at the top of the loop ends the search.
        tabs = qobject_cast<QTabWidget*>(blad);
    }
    return blad;
}

// The group box of that caption on the page, or the page itself.
QWidget* plek(const Tsettingsform1& form, const char* pad, const char* groep)
{
    QWidget* blad = pagina(form, pad);
    // An empty group text means the whole page, so a control inside one of its groups can be found
    // as well.
    if (!blad || !*groep)
        return blad;
    QWidget* gevonden = nullptr;
    for (QGroupBox* g : blad->findChildren<QGroupBox*>())
        if (g->title() == QString::fromLatin1(groep)) {
            // A caption used twice on a page would make the rows ambiguous, so it is reported as a
            // failure and not settled by taking one of them.
            EXPECT_FALSE(gevonden) << "two groups " << groep;
            gevonden = g;
        }
    return gevonden;
}

// Finds a button below `plek` by object name if the text starts with #, else by caption. n skips
// matches: with n = 1 the first \"Probability\" box brings it down to 0 and the second is
// returned. Gives null if there are too few.
template <class T>
T* knopmet(QWidget* plek, const char* tekst, int n = 0)
{
    const QString t = QString::fromLatin1(tekst);
    if (t.startsWith(QLatin1Char('#')))
        return plek->findChild<T*>(t.mid(1));
    for (T* k : plek->findChildren<T*>()) {
        // A text ending in a blank is compared as a beginning, so \"Turbo \" finds \"Turbo 300\"
        // whatever the number; other texts have to match in full, which keeps \"Sum\" from finding
        // a longer caption.
        const bool past = t.endsWith(QLatin1Char(' ')) ? k->text().startsWith(t) : k->text() == t;
        // The && stops before n-- if the caption does not match, so only real matches are counted.
        if (past && n-- == 0)
            return k;
    }
    return nullptr;
}

// Puts the switches on one value, bound or not, so that a test can then make a single one stand
// out.
void alleschakelaars(tinstelobject& p, bool aan)
{
    for (const tinstelveld& v : instelvelden())
        if (v.soort == tinstelveld::schakelaar)
            p.zetschakelaar(v.nr, aan);
}

} // namespace

TEST_F(SettingsForm, PagesStandInTheirOrder)
{
    auto form = open();
    QStringList tabs;
    for (int i = 0; i < form->PageControl1->count(); ++i)
        tabs << form->PageControl1->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"General", "Data analysis", "Simulations", "Probability", "Testing hypotheses",
                                 "Trees", "Economic applications", "Make data"}));
    // Order is checked for the outer tabs only; for the inner pages it is enough that their path
    // leads somewhere.
    for (const char* p : {"Data analysis/General", "Data analysis/Graph", "Data analysis/Table",
                          "Data analysis/Statistics", "Data analysis/Options", "Simulations/Menu",
                          "Simulations/Sampling for proportion", "Simulations/Divers", "Simulations/Random numbers"})
        EXPECT_TRUE(pagina(*form, p)) << p;
}

TEST_F(SettingsForm, EveryTickBoxShowsAndTakesBackItsOwnSwitch)
{
    auto form = open();
    for (const Vink& v : kVinkjes) {
        SCOPED_TRACE(std::string(v.pagina) + " / " + v.groep + " / " + v.tekst);
        QWidget* waar = plek(*form, v.pagina, v.groep);
        ASSERT_TRUE(waar);
        QCheckBox* c = knopmet<QCheckBox>(waar, v.tekst, v.n);
        ASSERT_TRUE(c);
        // click() does nothing on a disabled button, so this is checked first; otherwise the
        // failure would show further down as a wrong value.
        EXPECT_TRUE(c->isEnabled());
        for (bool aan : {true, false}) {
            // Sets the other switches to the opposite and then this one to `aan`. A box bound to
            // the wrong switch therefore shows the opposite value and is caught.
            alleschakelaars(*instelling, !aan);
            instelling->zetschakelaar(v.nr, aan);
            form->vulobjects();
            EXPECT_EQ(c->isChecked(), aan);
            // A box without the last word is checked for showing its switch only: on taking back,
            // the later box of the same switch would overwrite its click.
            if (!v.beslist)
                continue;
            // Turns the box over from the value just filled in, so over the two rounds both
            // ticking and clearing are seen to reach the profile.
            c->click();
            form->haalobjects();
            EXPECT_EQ(instelling->aan(v.nr), !aan);
        }
    }
}

TEST_F(SettingsForm, EveryChoiceMeansOneForItsOwnItem)
{
    auto form = open();
    for (const Keuze& k : kKeuzes) {
        SCOPED_TRACE(std::string(k.pagina) + " / " + k.groep + " / " + k.een);
        QWidget* waar = plek(*form, k.pagina, k.groep);
        ASSERT_TRUE(waar);
        QRadioButton* een = knopmet<QRadioButton>(waar, k.een);
        ASSERT_TRUE(een);
        QRadioButton* ander = nullptr;
        if (*k.ander) {
            ander = knopmet<QRadioButton>(waar, k.ander);
        } else {
            // Without a text for the other button it is looked up through the button group, so the
            // first button must belong to one.
            ASSERT_TRUE(een->group());
            for (QAbstractButton* b : een->group()->buttons())
                if (b != een)
                    ander = qobject_cast<QRadioButton*>(b);
        }
        ASSERT_TRUE(ander);
        for (bool aan : {true, false}) {
            instelling->zetschakelaar(k.nr, aan);
            form->vulobjects();
            EXPECT_EQ(een->isChecked(), aan);
            EXPECT_EQ(ander->isChecked(), !aan);
            (aan ? ander : een)->click();
            // The button that was off has just been clicked. If the pair excludes each other as it
            // should, the profile now gets the opposite of `aan`.
            form->haalobjects();
            EXPECT_EQ(instelling->aan(k.nr), !aan);
        }
    }
}

TEST_F(SettingsForm, NumberEditsShowTheirFieldWithinTheirRange)
{
    auto form = open();
    for (const Getal& g : kGetallen) {
        SCOPED_TRACE(std::string(g.pagina) + " / " + g.groep + " / " + std::to_string(g.max));
        QWidget* waar = plek(*form, g.pagina, g.groep);
        ASSERT_TRUE(waar);
        if (*g.label) {
            bool gezien = false;
            for (QLabel* l : waar->findChildren<QLabel*>())
                gezien = gezien || l->text() == QString::fromLatin1(g.label);
            EXPECT_TRUE(gezien) << g.label;
        }
        *instelling = tinstelobject();
        // One below the maximum serves as a marker, for example 9 for a pen width of 1 to 10. The
        // profile was reset to its defaults just before, so no marker from an earlier row is left.
        instelling.get()->*g.veld = g.max - 1;
        form->vulobjects();
        std::vector<QSpinBox*> getoond;
        for (QSpinBox* s : waar->findChildren<QSpinBox*>())
            if (s->value() == g.max - 1)
                getoond.push_back(s);
        // Exactly one spin box may show the marker: none means that the field is not shown here,
        // two that the value does not single out its control. This stops the test before
        // getoond[0] is used.
        ASSERT_EQ(getoond.size(), 1u);
        EXPECT_EQ(getoond[0]->minimum(), g.min);
        EXPECT_EQ(getoond[0]->maximum(), g.max);
        // The lowest value differs from the marker in each row, so reading it back proves that the
        // control wrote to its own field.
        getoond[0]->setValue(g.min);
        form->haalobjects();
        EXPECT_EQ(instelling.get()->*g.veld, g.min);
    }
}

TEST_F(SettingsForm, TextsFilesAndListsAsTheTeacherReadsThem)
{
    auto form = open();
    EXPECT_EQ(form->Memo3->toPlainText(),
              QStringLiteral("In many teaching situations it is desirable that students have limited access to the "
                             "program.\nAnother wish is to start the program with a file instead of an empty screen "
                             "This can be set here.\nAnother possibility is to enter the website, to link to it from "
                             "the program."));
    struct Bestand {
        const char* label;
        QLineEdit* edit;
        QString tinstelobject::*veld;
    };
    // Edit10, for the website, is hidden in the window but still bound, so its text has to make
    // the round trip like the others.
    for (const Bestand& b : {Bestand{"Start-up file for data analysis", form->Edit2, &tinstelobject::bestand},
                             Bestand{"Start-up file for data plot", form->Edit3, &tinstelobject::bestanddataplot},
                             Bestand{"Start-up file for Dancing Samples", form->Edit6, &tinstelobject::bestandveelplot},
                             Bestand{"Save files in directory", form->Edit1, &tinstelobject::set_plekbestanden},
                             Bestand{"Website", form->Edit10, &tinstelobject::www}}) {
        SCOPED_TRACE(b.label);
        bool gezien = false;
        for (QLabel* l : pagina(*form, "General")->findChildren<QLabel*>())
            gezien = gezien || l->text() == QString::fromLatin1(b.label);
        EXPECT_TRUE(gezien);
        // The label is part of the text, which makes it different for each row: an edit filled
        // from a neighbouring field would show the wrong one.
        instelling.get()->*b.veld = QStringLiteral("/les/") + b.label;
        form->vulobjects();
        EXPECT_EQ(b.edit->text(), QStringLiteral("/les/") + b.label);
        b.edit->setText(QStringLiteral("ander"));
        form->haalobjects();
        EXPECT_EQ(instelling.get()->*b.veld, QStringLiteral("ander"));
    }
    QStringList aantallen;
    for (int i = 0; i < form->ComboBox1->count(); ++i)
        aantallen << form->ComboBox1->itemText(i);
    // The order counts too, since the turbo test selects its item by index and expects 500 at
    // index 2.
    EXPECT_EQ(aantallen, (QStringList{"50", "100", "500", "1000", "2000", "5000"}));
    QWidget* markov = plek(*form, "Probability", "Markov processes");
    ASSERT_TRUE(markov);
    EXPECT_EQ(knopmet<QCheckBox>(markov, "Random 100")->toolTip(), QStringLiteral("Show 100 positions"));
    EXPECT_EQ(form->BitBtn1->text(), QStringLiteral("OK"));
    EXPECT_EQ(form->BitBtn2->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(form->BitBtn3->text(), QStringLiteral("Help"));
}

