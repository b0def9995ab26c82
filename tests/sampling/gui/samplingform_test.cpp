// The sampling-distribution window offscreen, opened through menu code 2004: defaults, the
// settings transfer through Save and Open, the start file, the Info balloons and the bands.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/gui/ballonhint.h"
#include "core/gui/kansedit.h"
#include "core/vars.h"
#include "platform/random.h"
#include "sampling/distsampling.h"
#include "sampling/gui/samplingform.h"
#include "shell/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "support/scriptedfiledialogs.h"
#include "testsupport.h"

using namespace pm;

namespace {

void metvenster(const std::function<void(TsamplingForm&)>& body)
{
    programRandom().seed(99);
    bool gezien = false;
    const tmodaaltoner vorige = zetmodaaltoner([&](QDialog& d) {
        auto* f = dynamic_cast<TsamplingForm*>(&d);
        EXPECT_NE(f, nullptr);
        if (f) {
            EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
            f->setWindowState(Qt::WindowNoState);
            f->resize(1200, 800);
            f->show();
            QApplication::processEvents();
            body(*f);
            gezien = true;
        }
        return 1;
    });
    startmodule(2004);
    zetmodaaltoner(vorige);
    EXPECT_TRUE(gezien);
}

void schrijfbestand(const QString& pad, const tdistsampling& d)
{
    ASSERT_TRUE(d.bewaar(pad));
}

} // namespace

TEST(SamplingWindow, OpensWithTheDefaults)
{
    test::WithProfile profiel;
    huidigesampling.reset();
    startbestandsampling2.clear();
    metvenster([](TsamplingForm& f) {
        EXPECT_EQ(f.windowTitle(), "Sampling distribution");
        ASSERT_NE(huidigesampling, nullptr);
        EXPECT_EQ(f.LMDSpinEdit5->value(), 6);
        EXPECT_EQ(f.ComboBox1->currentText(), "Normal");
        EXPECT_EQ(f.ComboBox2->currentText(), "Mean");
        EXPECT_EQ(f.TrackBar1->value(), 30);
        EXPECT_TRUE(f.LMDRadioButton[3]->isChecked());
        EXPECT_FALSE(f.LMDCheckBox1->isChecked()) << "no zoom by default";
        EXPECT_EQ(f.Notebook2->currentIndex(), 0);
        EXPECT_EQ(f.Notebook1->currentIndex(), 0);
        EXPECT_TRUE(f.Notebook1->isVisibleTo(&f));
        EXPECT_EQ(f.LMDGroupBox7->title(), "Statistics: mean");
        EXPECT_EQ(f.Button3->text(), "Turbo 1000");
        EXPECT_FALSE(f.Startbutton->isEnabled());
        f.grab().save(test::renderFolder("sampling") + "/sampling-window.png");
    });
    EXPECT_NE(huidigesampling, nullptr) << "the settings outlive the window";
}

TEST(SamplingWindow, SaveAndOpenGiveBackEveryControl)
{
    test::WithProfile profiel;
    huidigesampling.reset();
    startbestandsampling2.clear();
    QTemporaryDir map;
    const QString pad = map.filePath("proef");
    metvenster([&](TsamplingForm& f) {
        f.LMDSpinEdit5->setValue(25);
        f.ComboBox1->setCurrentIndex(3);
        f.ComboBox2->setCurrentIndex(7);
        f.ComboBox3->setCurrentIndex(2);
        f.ComboBox5->setCurrentIndex(0);
        f.TrackBar1->setValue(42);
        f.RVSpinEdit2->setValue(2.5L);
        f.RVSpinEdit3->setValue(-1.25L);
        f.RVSpinEdit4->setValue(3);
        f.RVSpinEdit6->setValue(4.5L);
        f.RVSpinEdit1->setValue(0.15L);
        for (QCheckBox* c : {f.Histogramsample, f.histogram, f.gemiddelde, f.mediaan, f.CheckBox1, f.CheckBox5,
                             f.CheckBox6, f.LMDCheckBox1})
            c->setChecked(true);
        for (QCheckBox* c : {f.CheckBox2, f.CheckBox3, f.CheckBox4})
            c->setChecked(false);
        f.LMDRadioButton[1]->setChecked(true);
        f.Notebook2->setCurrentIndex(1);
        f.gemnormaal->setValue(12.5L);
        f.sprnormaal->setValue(3.5L);
        f.lambda->setValue(0.25L);
        f.vangeheel->setValue(-3);
        f.totgeheel->setValue(17);
        f.vanreal->setValue(-2.5L);
        f.totreal->setValue(7.75L);
        f.Notebook1->setVisible(false);

        test::ScriptedFileDialogs dialogen;
        dialogen.choose(pad);
        f.BitBtn10Click();
        ASSERT_EQ(dialogen.asked().size(), 1u);
        EXPECT_EQ(dialogen.asked()[0].filter, "*.SAMPLE|*.SAMPLE");
        EXPECT_EQ(dialogen.asked()[0].standaardextensie, "sample");
    });
    ASSERT_TRUE(QFile::exists(pad + ".sample"));

    huidigesampling.reset();
    metvenster([&](TsamplingForm& f) {
        EXPECT_EQ(f.LMDSpinEdit5->value(), 6);
        test::ScriptedFileDialogs dialogen;
        dialogen.choose(pad + ".sample");
        f.BitBtn9Click();
        EXPECT_EQ(f.LMDSpinEdit5->value(), 25);
        EXPECT_EQ(f.ComboBox1->currentIndex(), 3);
        EXPECT_EQ(f.ComboBox2->currentIndex(), 7);
        EXPECT_EQ(f.ComboBox3->currentIndex(), 2);
        EXPECT_EQ(f.ComboBox5->currentIndex(), 0);
        EXPECT_EQ(f.TrackBar1->value(), 42);
        EXPECT_EQ(f.RVSpinEdit2->value(), 2.5L);
        EXPECT_EQ(f.RVSpinEdit3->value(), -1.25L);
        EXPECT_EQ(f.RVSpinEdit4->value(), 3);
        EXPECT_EQ(f.RVSpinEdit6->value(), 4.5L);
        EXPECT_EQ(f.RVSpinEdit1->value(), 0.15L);
        for (QCheckBox* c : {f.Histogramsample, f.histogram, f.gemiddelde, f.mediaan, f.CheckBox1, f.CheckBox5,
                             f.CheckBox6, f.LMDCheckBox1})
            EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
        for (QCheckBox* c : {f.CheckBox2, f.CheckBox3, f.CheckBox4})
            EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
        EXPECT_TRUE(f.LMDRadioButton[1]->isChecked());
        EXPECT_FALSE(f.LMDRadioButton[3]->isChecked());
        EXPECT_EQ(f.Notebook2->currentIndex(), 1);
        EXPECT_EQ(f.gemnormaal->value(), 12.5L);
        EXPECT_EQ(f.sprnormaal->value(), 3.5L);
        EXPECT_EQ(f.lambda->value(), 0.25L);
        EXPECT_EQ(f.vangeheel->value(), -3);
        EXPECT_EQ(f.totgeheel->value(), 17);
        EXPECT_EQ(f.vanreal->value(), -2.5L);
        EXPECT_EQ(f.totreal->value(), 7.75L);
        EXPECT_TRUE(f.Notebook1->isHidden());
        EXPECT_FALSE(huidigesampling->geenzoom) << "Zoom on is stored as 0";
        // the save dialog starts at the file just opened
        dialogen.cancel();
        f.BitBtn10Click();
        ASSERT_EQ(dialogen.asked().size(), 2u);
        EXPECT_EQ(dialogen.asked()[1].begin, pad + ".sample");
    });
    huidigesampling.reset();
}

TEST(SamplingWindow, AFailedOpenKeepsTheSettingsInUse)
{
    test::WithProfile profiel;
    huidigesampling.reset();
    startbestandsampling2.clear();
    QTemporaryDir map;
    const QString pad = map.filePath("kort.sample");
    {
        QFile k(pad);
        ASSERT_TRUE(k.open(QIODevice::WriteOnly));
        const std::int32_t versie = 5;
        k.write(reinterpret_cast<const char*>(&versie), 4);
        k.write(QByteArray(100, '\1'));
    }
    metvenster([&](TsamplingForm& f) {
        f.LMDSpinEdit5->setValue(40);
        test::ScriptedFileDialogs dialogen;
        test::ScriptedDialogs meldingen;
        dialogen.choose(pad);
        f.BitBtn9Click();
        ASSERT_EQ(meldingen.shown().size(), 1u);
        EXPECT_EQ(meldingen.lastText(), "Cannot read " + pad + ": the file is damaged");
        EXPECT_EQ(f.LMDSpinEdit5->value(), 40);
        EXPECT_EQ(huidigesampling->steekproefomvang, 40);
    });
    huidigesampling.reset();
}

TEST(SamplingWindow, ValuesOutOfRangeAreClampedAndWrittenBackSo)
{
    test::WithProfile profiel;
    huidigesampling = std::make_unique<tdistsampling>();
    huidigesampling->populatiesoort = 12;
    huidigesampling->steekproefomvang = 20000;
    huidigesampling->spreiding = 7;
    huidigesampling->kental = -1;
    startbestandsampling2.clear();
    metvenster([](TsamplingForm& f) {
        EXPECT_EQ(f.ComboBox1->currentIndex(), 0);
        EXPECT_EQ(f.ComboBox2->currentIndex(), 0);
        EXPECT_EQ(f.LMDSpinEdit5->value(), 10000);
        for (QRadioButton* r : f.LMDRadioButton)
            EXPECT_FALSE(r->isChecked());
        f.getform();
        EXPECT_EQ(huidigesampling->populatiesoort, 0);
        EXPECT_EQ(huidigesampling->kental, 0);
        EXPECT_EQ(huidigesampling->steekproefomvang, 10000);
        EXPECT_EQ(huidigesampling->spreiding, 7) << "no spread checked leaves the field";
    });
    huidigesampling->steekproefomvang = 0;
    metvenster([](TsamplingForm& f) { EXPECT_EQ(f.LMDSpinEdit5->value(), 1); });
    huidigesampling.reset();
}

TEST(SamplingWindow, AStartFileIsTakenOnce)
{
    test::WithProfile profiel;
    QTemporaryDir map;
    const QString pad = map.filePath("les.sampling");
    tdistsampling d;
    d.steekproefomvang = 33;
    schrijfbestand(pad, d);
    huidigesampling.reset();
    startbestandsampling2 = pad;
    metvenster([](TsamplingForm& f) {
        EXPECT_EQ(f.LMDSpinEdit5->value(), 33);
        f.LMDSpinEdit5->setValue(44);
    });
    EXPECT_TRUE(startbestandsampling2.isEmpty());
    metvenster([](TsamplingForm& f) { EXPECT_EQ(f.LMDSpinEdit5->value(), 44); });

    test::ScriptedDialogs meldingen;
    startbestandsampling2 = map.filePath("weg.sampling");
    metvenster([](TsamplingForm& f) { EXPECT_EQ(f.LMDSpinEdit5->value(), 6); });
    ASSERT_EQ(meldingen.shown().size(), 1u);
    EXPECT_EQ(meldingen.lastText(), "Cannot open " + map.filePath("weg.sampling"));
    huidigesampling.reset();
}

TEST(SamplingWindow, TheInfoBalloonsCloseTogether)
{
    test::WithProfile profiel;
    huidigesampling.reset();
    startbestandsampling2.clear();
    metvenster([](TsamplingForm& f) {
        f.inforbutton->click();
        QApplication::processEvents();
        const std::vector<tballonhint*> alle{f.shintalgemeen, f.shintomvang, f.shintkental, f.shintpopulatie};
        for (tballonhint* h : alle) {
            ASSERT_NE(h, nullptr);
            EXPECT_TRUE(h->isVisible());
        }
        EXPECT_EQ(f.shintkental->tekst(), "Choose the statistic of the samples.");
        f.grab().save(test::renderFolder("sampling") + "/sampling-info.png");
        f.shintomvang->close();
        EXPECT_TRUE(f.shintalgemeen->isVisible()) << "closing another balloon closes only itself";
        f.shintpopulatie->close();
        QApplication::processEvents();
        for (tballonhint* h : alle)
            EXPECT_FALSE(h->isVisible());
    });
    huidigesampling.reset();
}

TEST(SamplingWindow, TheBandHeightsFollowAResize)
{
    test::WithProfile profiel;
    huidigesampling.reset();
    startbestandsampling2.clear();
    metvenster([](TsamplingForm& f) {
        for (int h : {800, 609}) {
            f.resize(1200, h);
            QApplication::processEvents();
            ASSERT_EQ(f.height(), h);
            EXPECT_EQ(f.Panel1->height(), (h - 9) / 3);
            EXPECT_EQ(f.Panel2->height(), (h - 9) / 3);
        }
    });
    huidigesampling.reset();
}
