#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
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

std::string veldwaarde(const tinstelobject& p, const tinstelveld& v)
{
    switch (v.soort) {
    case tinstelveld::schakelaar: return std::to_string(p.schakelaar(v.nr));
    case tinstelveld::geheel: return std::to_string(p.*v.geheelveld);
    case tinstelveld::tekst: return (p.*v.tekstveld).toStdString();
    case tinstelveld::reeel: return QString::number(static_cast<double>(p.*v.reeelveld), 'g', 17).toStdString();
    }
    return {};
}

// A value for every bound field; `eerste` and its opposite differ in every one of them.
void vulvoorbeeld(tinstelobject& p, bool eerste, std::uint32_t zaad)
{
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
            zetgeheelveld(p, nr, eerste ? std::min(b.min + 1 + nr, b.max - 1) : b.min);
            break;
        case tbediening::tekst:
        case tbediening::bestand:
        case tbediening::map:
            zettekstveld(p, nr, eerste ? QStringLiteral("/les/tekst") + QString::number(nr) : QString());
            break;
        case tbediening::kleur: zetgeheelveld(p, nr, eerste ? 0x00336699 : 255); break;
        case tbediening::marge: p.selbol_steekproef_foutenmarge = eerste ? 2.5L : 7.25L; break;
        case tbediening::geheimekans: p.geheime_kans = eerste ? 250 : -1; break;
        case tbediening::turbo: p.selbol_turbo_sampling = eerste ? 2000 : 100; break;
        default: break;
        }
    }
}

bool isgebonden(int nr)
{
    for (const tinstelbinding& b : instelbindingen())
        if (b.veld == nr)
            return true;
    return false;
}

std::vector<QCheckBox*> vinkjesvan(const Tsettingsform1& form, int nr)
{
    std::vector<QCheckBox*> uit;
    for (const auto& w : form.bedieningen())
        if (w.binding->veld == nr && w.binding->soort == tbediening::vinkje)
            uit.push_back(static_cast<QCheckBox*>(w.widget));
    return uit;
}

QCheckBox* vinkje(const Tsettingsform1& form, int nr)
{
    auto v = vinkjesvan(form, nr);
    return v.empty() ? nullptr : v.front();
}

class SettingsForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        vorigelijst_ = std::move(instellijst);
        vorigeinstelling_ = instelling;
        vorigbestand_ = bewerkinstellingenbestand;
        instellijst = tinstellijst::create();
        instellijst->add(tinstelobject::create());
        instelling = instellijst->items(1);
        instelling->set_naam = QStringLiteral("Klas 2B");
        bewerkinstellingenbestand.clear();
    }
    void TearDown() override
    {
        instellijst = std::move(vorigelijst_);
        instelling = vorigeinstelling_;
        bewerkinstellingenbestand = vorigbestand_;
    }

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
        tinstellijst lijst;
        auto eerste = tinstelobject::create();
        eerste->bestand = QStringLiteral("eerste.kws");
        eerste->zetschakelaar(sw::selbol_printen, false);
        lijst.add(eerste);
        lijst.add(tinstelobject::create());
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
    for (bool eerste : {true, false}) {
        SCOPED_TRACE(eerste ? "example to its opposite" : "opposite to the example");
        auto getoond = tinstelobject::create();
        auto ander = tinstelobject::create();
        vulvoorbeeld(*getoond, eerste, 20261221);
        vulvoorbeeld(*ander, !eerste, 20261221);
        // Fields without a control differ too, so writing one would show.
        getoond->algdecimaal = 3;
        getoond->zetschakelaar(sw::selbol_goknorm, !ander->aan(sw::selbol_goknorm));
        const tinstelobject anderkopie = *ander;

        instelling = getoond;
        auto form = open();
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
    for (bool tweede : {true, false}) {
        ticks[0]->setChecked(!tweede);
        ticks[1]->setChecked(tweede);
        form->haalobjects();
        EXPECT_EQ(form->bewerkprofiel->aan(sw::selbol_kansrek), tweede);
    }
    instelling->zetschakelaar(sw::selbol_kansrek, false);
    form->vulobjects();
    EXPECT_FALSE(ticks[0]->isChecked());
    EXPECT_FALSE(ticks[1]->isChecked());
}

TEST_F(SettingsForm, TurboListShowsOnlyItsCountsAndKeepsAnyOther)
{
    instelling->selbol_turbo_sampling = 300;
    auto form = open();
    EXPECT_EQ(form->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(form->CheckBox13->text(), QStringLiteral("Turbo 300"));
    form->haalobjects();
    EXPECT_EQ(instelling->selbol_turbo_sampling, 300);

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
    for (const Geval& g : {Geval{"0.25", 250}, Geval{"1", -1}, Geval{"0", -1}, Geval{"abc", -1}}) {
        instelling->geheime_kans = 400;
        form->geheimekansedit->setText(QString::fromLatin1(g.tekst));
        form->haalobjects();
        EXPECT_EQ(instelling->geheime_kans, g.duizendsten) << g.tekst;
    }

    form->margeedit->setText(QStringLiteral("abc"));
    form->haalobjects();
    EXPECT_EQ(instelling->selbol_steekproef_foutenmarge, 2.0L);
    form->margeedit->setText(QStringLiteral("2,5"));
    form->haalobjects();
    EXPECT_EQ(instelling->selbol_steekproef_foutenmarge, 2.5L);
}

TEST_F(SettingsForm, OpensOnTheFirstPageWithTheHiddenControlsHidden)
{
    bewerkinstellingenbestand = QStringLiteral("/les/klas.ini");
    Tsettingsform1 form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Settings  klas.ini"));
    EXPECT_EQ(form.PageControl1->currentIndex(), 0);
    EXPECT_EQ(form.PageControl1->tabText(0), QStringLiteral("General"));
    EXPECT_TRUE(form.findChild<QGroupBox*>(QStringLiteral("RadioGroup1"))->isHidden());
    EXPECT_TRUE(form.Edit10->isHidden());
    EXPECT_FALSE(form.Edit2->isHidden());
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
    const bool was = instelling->aan(sw::selbol_histogram);
    auto form = open();
    QSignalSpy klaar(form.get(), &QDialog::finished);
    vinkje(*form, sw::selbol_histogram)->setChecked(!was);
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
    form->gewijzigd = true;
    dialogs.answer(mrCancel);
    form->Hoofdmenu1->trigger();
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
    auto terug = tinstellijst::leesbestand(bewerkinstellingenbestand);
    ASSERT_EQ(terug->count(), 2);
    EXPECT_EQ(terug->items(1)->bestand, QStringLiteral("start.kws"));
}

TEST_F(SettingsForm, SaveWithoutANameAsksAndCancellingSavesNothing)
{
    auto form = open();
    QSignalSpy klaar(form.get(), &QDialog::finished);
    form->gewijzigd = true;
    files.cancel();
    dialogs.answer(mrYes);
    form->BitBtn1->click();

    ASSERT_EQ(files.asked().size(), 1u);
    EXPECT_EQ(files.asked()[0].soort, tbestandsdialoog::bewaren);
    EXPECT_EQ(klaar.count(), 0) << "nothing was saved, so the window stays";
    EXPECT_TRUE(form->gewijzigd);
    EXPECT_TRUE(bewerkinstellingenbestand.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(SettingsForm, SaveAsWritesTheListToTheChosenFile)
{
    bewerkinstellingenbestand = pad(QStringLiteral("oud.ini"));
    auto form = open();
    vinkje(*form, sw::selbol_printen)->setChecked(false);
    files.choose(pad(QStringLiteral("nieuw")));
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
    EXPECT_EQ(*terug->items(1), *instelling);
}

TEST_F(SettingsForm, AFileThatCannotBeWrittenIsReportedAndTheWindowStays)
{
    bewerkinstellingenbestand = pad(QStringLiteral("geen/map/klas.ini"));
    auto form = open();
    QSignalSpy klaar(form.get(), &QDialog::finished);
    form->gewijzigd = true;
    dialogs.answer(mrYes);
    form->BitBtn1->click();

    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_TRUE(dialogs.shown()[1].tekst.startsWith(QStringLiteral("Unable to write to")))
        << dialogs.lastText().toStdString();
    EXPECT_EQ(klaar.count(), 0);
    EXPECT_TRUE(form->gewijzigd);
}

TEST_F(SettingsForm, OpeningAProtectedFileAsksUntilTheRightPasswordOrCancel)
{
    const QString naam = schrijflijst(QStringLiteral("beveiligd.ini"), QStringLiteral("Geheim"));
    tinstellijst* oud = instellijst.get();
    auto form = open();

    files.choose(naam);
    passwords.type(QStringLiteral("fout"));
    passwords.type(QStringLiteral("geheim"));
    passwords.cancel();
    form->Open1Click();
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

    passwords.type(QStringLiteral("Nieuw"), QStringLiteral("nieuw"));
    passwords.type(QStringLiteral("Nieuw"), QStringLiteral("Nieuw"));
    form->Password1->trigger();
    EXPECT_EQ(passwords.secondShown().back(), true);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("De teksten zijn niet gelijk"));
    EXPECT_TRUE(instellijst->wachtwoordklopt(QStringLiteral("Nieuw")));
    EXPECT_FALSE(instellijst->wachtwoordklopt(QStringLiteral("nieuw")));
    EXPECT_TRUE(form->gewijzigd);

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
    const Geval gevallen[] = {
        {form->Button2, form->Edit2, "/data/les1", "/data/les1.KWS"},
        {form->dataplotbutton, form->Edit3, "/data/plot.kws", "/data/plot.kws"},
        {form->dancingbutton, form->Edit6, "/data/dans", "/data/dans.KWS"},
        {form->Button1, form->Edit1, "/data/eigen", "/data/eigen"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.verwacht);
        g.edit->setText(QStringLiteral("begin"));
        form->gewijzigd = false;
        files.cancel();
        g.knop->click();
        EXPECT_EQ(g.edit->text(), QStringLiteral("begin"));
        EXPECT_FALSE(form->gewijzigd);
        files.choose(QString::fromLatin1(g.gekozen));
        g.knop->click();
        EXPECT_EQ(g.edit->text(), QString::fromLatin1(g.verwacht));
        EXPECT_TRUE(form->gewijzigd);
        EXPECT_EQ(files.asked().back().begin, QStringLiteral("begin"));
        EXPECT_EQ(files.asked().back().soort,
                  g.knop == form->Button1 ? tbestandsdialoog::map : tbestandsdialoog::openen);
    }
}

TEST_F(SettingsForm, TypingInTheFileAndMarginEditsMarksChangedTicksAndFillingDoNot)
{
    auto form = open();
    vinkje(*form, sw::selbol_histogram)->click();
    form->vulobjects();
    EXPECT_FALSE(form->gewijzigd);
    for (QLineEdit* e : {form->Edit1, form->Edit2, form->Edit3, form->Edit6, form->margeedit}) {
        form->gewijzigd = false;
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
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Settings  "));
    EXPECT_EQ(instelling, form->bewerkprofiel);
    EXPECT_EQ(*instelling, tinstelobject());
    EXPECT_EQ(instellijst->count(), 1);
    EXPECT_TRUE(form->gewijzigd);
}

} // namespace
