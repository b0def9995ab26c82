// The sampling-distribution window offscreen, opened through menu code 2004: defaults, the
// settings transfer through Save and Open, the start file, the Info balloons and the bands.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "core/gui/ballonhint.h"
#include "core/gui/kansedit.h"
#include "core/simklok.h"
#include "core/vars.h"
#include "platform/random.h"
#include "sampling/distsampling.h"
#include "sampling/gui/samplingform.h"
#include "sampling/samplingtoetsen.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "support/scriptedfiledialogs.h"
#include "venstervakken.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Opens the window through menu code 2004 and runs body on it. The global settings and start file
// are left as the test set them, because several tests hand settings from one window to the next.
// A test that wants a fresh window has to empty both beforehand.
void metvenster(const std::function<void(TsamplingForm&)>& body)
{
    programRandom().seed(99);
    bool gezien = false;
    const tmodaaltoner vorige = zetmodaaltoner([&](QDialog& d) {
        auto* f = dynamic_cast<TsamplingForm*>(&d);
        EXPECT_NE(f, nullptr);
        if (f) {
            // Checked before the next line takes the maximized state away. The fixed size after
            // that makes the geometry the same on any screen.
            EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
            f->setWindowState(Qt::WindowNoState);
            f->resize(1200, 800);
            f->show();
            QApplication::processEvents();
            body(*f);
            // Also reached after a failed ASSERT in body, which returns from body only. The old
            // shower is therefore put back in that case too.
            gezien = true;
        }
        return 1;
    });
    startmodule(2004);
    zetmodaaltoner(vorige);
    EXPECT_TRUE(gezien);
}

// A helper of its own because ASSERT needs a function that returns void. A failed write ends this
// helper, not the test that called it.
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
        // The four radio buttons are the spread choices; the settings hold the index of the
        // checked one.
        EXPECT_TRUE(f.LMDRadioButton[3]->isChecked());
        EXPECT_FALSE(f.LMDCheckBox1->isChecked()) << "no zoom by default";
        EXPECT_EQ(f.Notebook2->currentIndex(), 0);
        EXPECT_EQ(f.Notebook1->currentIndex(), 0);
        // Asks whether the notebook would be seen inside f, so the answer does not depend on the
        // window itself being on screen.
        EXPECT_TRUE(f.Notebook1->isVisibleTo(&f));
        EXPECT_EQ(f.LMDGroupBox7->title(), "Statistics: mean");
        EXPECT_EQ(f.Button3->text(), "Turbo 1000");
        // the view group: where the markers show, then which
        const std::pair<QCheckBox*, const char*> vakken[] = {{f.CheckBox2, "In Population"},
                                                             {f.CheckBox3, "In Sample"},
                                                             {f.CheckBox4, "In Sampling Distribution"},
                                                             {f.gemiddelde, "Mean"},
                                                             {f.mediaan, "Median"}};
        for (const auto& [vak, tekst] : vakken)
            EXPECT_EQ(vak->text(), tekst);
        EXPECT_TRUE(f.Startbutton->isEnabled());
        EXPECT_FALSE(f.Stopbutton->isEnabled());
        f.grab().save(test::renderFolder("sampling") + "/sampling-window.png");
    });
    EXPECT_NE(huidigesampling, nullptr) << "the settings outlive the window";
}

// Moves the controls away from their defaults, saves, drops the settings and reads the file into a
// second window. Whatever the file fails to carry then shows up as a default.
TEST(SamplingWindow, SaveAndOpenGiveBackEveryControl)
{
    test::WithProfile profiel;
    huidigesampling.reset();
    startbestandsampling2.clear();
    QTemporaryDir map;
    // The folder lives in the test and not in a window, since the second window reads what the
    // first one wrote. It is removed when the test ends.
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
        // 0.15 has no exact binary form, and the check after reopening is exact. It holds only if
        // neither the edit nor the file loses any precision on the way.
        f.RVSpinEdit1->setValue(0.15L);
        for (QCheckBox* c : {f.Histogramsample, f.histogram, f.gemiddelde, f.mediaan, f.CheckBox1, f.CheckBox5,
                             f.CheckBox6, f.LMDCheckBox1})
            c->setChecked(true);
        // Set the other way from the boxes above, so a read that simply ticks or unticks
        // everything cannot pass.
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

        // Answers the file dialogs from a prepared list and records what was asked. It has to
        // exist before the button handler runs, or a real dialog would wait for a user.
        test::ScriptedFileDialogs dialogen;
        // Given without an extension; the file that appears is proef.sample, so saving adds it.
        dialogen.choose(pad);
        f.BitBtn10Click();
        ASSERT_EQ(dialogen.asked().size(), 1u);
        EXPECT_EQ(dialogen.asked()[0].filter, "*.SAMPLE|*.SAMPLE");
        EXPECT_EQ(dialogen.asked()[0].standaardextensie, "sample");
    });
    ASSERT_TRUE(QFile::exists(pad + ".sample"));

    // Without this the second window would take over the settings still in memory, and the checks
    // would say nothing about the file. The first check in it, size 6, shows that it really starts
    // from the defaults.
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
        // Index 3 is the default, so this shows that it gave way to the stored choice.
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
        // The list keeps growing over the life of the object: entry 0 is the Open dialog and entry
        // 1 the cancelled Save.
        ASSERT_EQ(dialogen.asked().size(), 2u);
        EXPECT_EQ(dialogen.asked()[1].begin, pad + ".sample");
    });
    huidigesampling.reset();
}

// A file that breaks off must change nothing, neither the controls nor the settings behind them.
TEST(SamplingWindow, AFailedOpenKeepsTheSettingsInUse)
{
    test::WithProfile profiel;
    huidigesampling.reset();
    startbestandsampling2.clear();
    QTemporaryDir map;
    const QString pad = map.filePath("kort.sample");
    {
        // The inner block closes the file, so its bytes are on disk before the window opens it.
        QFile k(pad);
        ASSERT_TRUE(k.open(QIODevice::WriteOnly));
        // The file starts with a version number and goes on with 100 filler bytes, too few for the
        // settings. The damage only shows while reading is under way.
        const std::int32_t versie = 5;
        k.write(reinterpret_cast<const char*>(&versie), 4);
        k.write(QByteArray(100, '\1'));
    }
    metvenster([&](TsamplingForm& f) {
        // A value other than the default of 6, so a fall back to the defaults would be noticed as
        // well.
        f.LMDSpinEdit5->setValue(40);
        test::ScriptedFileDialogs dialogen;
        test::ScriptedDialogs meldingen;
        dialogen.choose(pad);
        f.BitBtn9Click();
        // Exactly one message. The ASSERT also protects lastText, which needs a message to have
        // been shown.
        ASSERT_EQ(meldingen.shown().size(), 1u);
        EXPECT_EQ(meldingen.lastText(), "Cannot read " + pad + ": the file is damaged");
        EXPECT_EQ(f.LMDSpinEdit5->value(), 40);
        // The settings are checked besides the control: had the filler been read straight into
        // them, the spin box could still show 40.
        EXPECT_EQ(huidigesampling->steekproefomvang, 40);
    });
    huidigesampling.reset();
}

TEST(SamplingWindow, ValuesOutOfRangeAreClampedAndWrittenBackSo)
{
    test::WithProfile profiel;
    // The settings exist before the window opens, so it shows these instead of making its own.
    huidigesampling = std::make_unique<tdistsampling>();
    huidigesampling->populatiesoort = 12;
    huidigesampling->steekproefomvang = 20000;
    huidigesampling->spreiding = 7;
    huidigesampling->kental = -1;
    startbestandsampling2.clear();
    metvenster([](TsamplingForm& f) {
        // Choices outside the lists, 12 and -1, both fall back to the first item, while the size
        // of 20000 goes to the nearest bound, 10000.
        EXPECT_EQ(f.ComboBox1->currentIndex(), 0);
        EXPECT_EQ(f.ComboBox2->currentIndex(), 0);
        EXPECT_EQ(f.LMDSpinEdit5->value(), 10000);
        // 7 belongs to none of the buttons, so none is checked.
        for (QRadioButton* r : f.LMDRadioButton)
            EXPECT_FALSE(r->isChecked());
        // Copies the controls back into the settings, which is how the corrected values get there.
        // With no spread button checked there is nothing to copy for spreiding, and it keeps its
        // 7.
        f.getform();
        EXPECT_EQ(huidigesampling->populatiesoort, 0);
        EXPECT_EQ(huidigesampling->kental, 0);
        EXPECT_EQ(huidigesampling->steekproefomvang, 10000);
        EXPECT_EQ(huidigesampling->spreiding, 7) << "no spread checked leaves the field";
    });
    // The lower bound: a sample has at least one value, so 0 comes up as 1.
    huidigesampling->steekproefomvang = 0;
    metvenster([](TsamplingForm& f) { EXPECT_EQ(f.LMDSpinEdit5->value(), 1); });
    huidigesampling.reset();
}

TEST(SamplingWindow, AStartFileIsTakenOnce)
{
    test::WithProfile profiel;
    QTemporaryDir map;
    const QString pad = map.filePath("les.sampling");
    // Differs from a fresh object in its sample size alone, which is enough to recognise the file
    // by.
    tdistsampling d;
    d.steekproefomvang = 33;
    schrijfbestand(pad, d);
    huidigesampling.reset();
    startbestandsampling2 = pad;
    metvenster([](TsamplingForm& f) {
        EXPECT_EQ(f.LMDSpinEdit5->value(), 33);
        // Edited after loading, so the next window can tell kept settings, 44, from a file that is
        // read a second time, 33.
        f.LMDSpinEdit5->setValue(44);
    });
    EXPECT_TRUE(startbestandsampling2.isEmpty());
    metvenster([](TsamplingForm& f) { EXPECT_EQ(f.LMDSpinEdit5->value(), 44); });

    // Installed before the window opens, because the message about the missing file comes while it
    // is opening.
    test::ScriptedDialogs meldingen;
    startbestandsampling2 = map.filePath("weg.sampling");
    // The outcome is 6 and not 44: a start file that cannot be opened gives the defaults, and the
    // settings of the previous window are not carried on.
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
        // Collected after the click, when the balloons have been made. The same pointers are used
        // again after closing, so a closed balloon has to be hidden and not deleted.
        const std::vector<tballonhint*> alle{f.shintalgemeen, f.shintomvang, f.shintkental, f.shintpopulatie};
        for (tballonhint* h : alle) {
            ASSERT_NE(h, nullptr);
            EXPECT_TRUE(h->isVisible());
        }
        EXPECT_EQ(f.shintkental->tekst(), "Choose the statistic of the samples.");
        f.grab().save(test::renderFolder("sampling") + "/sampling-info.png");
        f.shintomvang->close();
        EXPECT_TRUE(f.shintalgemeen->isVisible()) << "closing another balloon closes only itself";
        // This is the balloon that takes the others along: closing it hides all four, whereas
        // closing shintomvang hid only itself.
        f.shintpopulatie->close();
        // Lets the closing of the other balloons take effect before they are checked.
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
        // The second height does not divide evenly: (800 - 9) / 3 gives 263 and (701 - 9) / 3
        // gives 230, both rounded down.
        for (int h : {800, 701}) {
            f.resize(1200, h);
            QApplication::processEvents();
            // A minimum size above h would silently give another height, and the sums below would
            // then be about the wrong number.
            ASSERT_EQ(f.height(), h);
            EXPECT_EQ(f.Panel1->height(), (h - 9) / 3);
            EXPECT_EQ(f.Panel2->height(), (h - 9) / 3);
        }
    });
    huidigesampling.reset();
}

namespace {

// Sends one left-button mouse event straight to a widget, at p in its own coordinates. sendEvent
// returns only after the widget has handled it, so a test can check the effect at once.
void muis(QWidget* w, QEvent::Type soort, QPoint p)
{
    // Qt reports here the buttons that are down after the event: the left one during a press or a
    // drag, none once it is released.
    const Qt::MouseButtons knoppen = soort == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(soort, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, knoppen, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A manual clock for the run while it lives.
struct Klok {
    // The lambda reads nu through this, so changing the member moves the clock. The earlier source
    // is kept for the destructor; the object must stay where it is and outlive the window.
    Klok() { vorige = zetsimklok([this] { return nu; }); }
    ~Klok() { zetsimklok(vorige); }
    std::int64_t nu = 5000;
    tklokbron vorige;
};

} // namespace

TEST(SamplingWindow, AFastRunThroughTheTimersStepMethod)
{
    test::WithProfile profiel;
    huidigesampling.reset();
    startbestandsampling2.clear();
    Klok klok;
    metvenster([&](TsamplingForm& f) {
        ASSERT_EQ(f.ComboBox1->currentText(), "Normal");
        f.SpeedButton[2]->click();
        // Start takes the first sample at once, which is why the counter stands at 1 before a
        // timer has ticked.
        f.Startbutton->click();
        EXPECT_TRUE(f.run().bezig());
        EXPECT_EQ(f.Label42->text(), "1");
        EXPECT_TRUE(f.Label42->isVisible());
        EXPECT_FALSE(f.Startbutton->isEnabled());
        EXPECT_TRUE(f.Stopbutton->isEnabled());
        EXPECT_TRUE(f.onderbrbutton->isEnabled());
        EXPECT_FALSE(f.doorgaanbutton->isEnabled());
        // The parameters are locked during a run, so that all its samples come from the same
        // population and have the same size.
        for (QWidget* w : std::initializer_list<QWidget*>{f.ComboBox1, f.LMDSpinEdit5, f.gemnormaal, f.sprnormaal, f.TrackBar1})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.Timer1->interval(), 100);
        // The slot is called by hand after moving the clock, and no events are processed in
        // between, so the real timer cannot add ticks. One sample from Start and ten ticks of two
        // make 21.
        for (int i = 0; i < 10; ++i) {
            klok.nu += 100;
            f.Timer1Timer();
        }
        EXPECT_EQ(f.Label42->text(), "21") << "two samples per 100 ms tick";
        f.grab().save(test::renderFolder("sampling") + "/sampling-run.png");
        f.Stopbutton->click();
        EXPECT_FALSE(f.run().bezig());
        EXPECT_TRUE(f.Startbutton->isEnabled());
        EXPECT_FALSE(f.Stopbutton->isEnabled());
        EXPECT_FALSE(f.onderbrbutton->isEnabled());
        EXPECT_TRUE(f.SpeedButton4->isEnabled());
        EXPECT_TRUE(f.ComboBox1->isEnabled());
        EXPECT_FALSE(f.Timer1->isActive());
        // Stopping keeps the results and their count; only SpeedButton4 below clears them.
        EXPECT_EQ(f.Label42->text(), "21");
        f.SpeedButton4->click();
        EXPECT_FALSE(f.Label42->isVisible()) << "the results are cleared";
        EXPECT_TRUE(f.run().uitkomsten().empty());
    });
    huidigesampling.reset();
}

TEST(SamplingWindow, ANormalPopulationWithoutSpreadStartsNothingAndSaysSo)
{
    test::WithProfile profiel;
    huidigesampling.reset();
    startbestandsampling2.clear();
    metvenster([](TsamplingForm& f) {
        test::ScriptedDialogs dialogen;
        // The refusal has to come before the run begins: one message, Start still enabled and the
        // counter hidden, so no sample was taken.
        f.sprnormaal->setValue(0);
        f.Startbutton->click();
        ASSERT_EQ(dialogen.shown().size(), 1u);
        EXPECT_TRUE(dialogen.lastText().contains("standard deviation"));
        EXPECT_FALSE(f.run().bezig());
        EXPECT_TRUE(f.Startbutton->isEnabled());
        EXPECT_FALSE(f.Label42->isVisible());
    });
    huidigesampling.reset();
}

TEST(SamplingWindow, TurboRunsInSlicesUntilItsCountIsShown)
{
    test::WithProfile profiel;
    huidigesampling.reset();
    startbestandsampling2.clear();
    metvenster([](TsamplingForm& f) {
        // Turbo starts a run by itself, without Start being pressed first.
        f.Button3->click();
        EXPECT_FALSE(f.Startbutton->isEnabled());
        // The burst does its work in slices from the event loop, so events have to be processed
        // for it to advance. The limit of 10000 rounds keeps a burst that does not end from
        // hanging the test.
        for (int i = 0; i < 10000 && f.run().turbobezig(); ++i) {
            EXPECT_FALSE(f.Button3->isEnabled()) << "only Stop works during a burst";
            QApplication::processEvents();
        }
        ASSERT_FALSE(f.run().turbobezig());
        EXPECT_EQ(f.Label42->text(), "1000");
        EXPECT_TRUE(f.Button3->isEnabled());
        // The end of the burst does not end the run: it stays open until Stop is pressed.
        EXPECT_TRUE(f.Stopbutton->isEnabled());
        f.Stopbutton->click();
    });
    huidigesampling.reset();
}

TEST(SamplingWindow, DrawingOverAShapeMakesItTheOwnDistribution)
{
    test::WithProfile profiel;
    huidigesampling.reset();
    startbestandsampling2.clear();
    metvenster([](TsamplingForm& f) {
        // An earlier own shape with a height that is easy to recognise. After the drawing no 17
        // may be left, since the own shape starts as a copy of the one drawn over.
        huidigesampling->hoogten.fill(17);
        f.ComboBox1->setCurrentIndex(populatiesoort::linksscheef);
        const long double schaal = huidigesampling->schaalmaximum;
        EXPECT_EQ(schaal, 196 * 1.4L);
        // the picture lays itself out; the mouse edits by that layout
        const tpopulatielayout l = f.populatielayout;
        // The clicks below go one pixel past the left edge of a bar, which is inside it only if a
        // bar is wider than one pixel.
        ASSERT_GT(l.balkbreedte, 1);
        const int y = (l.boven + l.onder) / 2;
        // The height belonging to a row runs linearly from 0 at onder to schaal at boven. With
        // boven 20 and onder 220, y is 120 and the height 100 / 200 of 274.4, so 137.2. It is
        // compared exactly below, hence long double throughout.
        const long double helft = static_cast<long double>(l.onder - y) / (l.onder - l.boven) * schaal;
        // Pressing in bar 2 and dragging to bar 3 sets both to the same height, as y does not
        // change.
        muis(f.PaintBox1, QEvent::MouseButtonPress, {l.links + 2 * l.balkbreedte + 1, y});
        muis(f.PaintBox1, QEvent::MouseMove, {l.links + 3 * l.balkbreedte + 1, y});
        muis(f.PaintBox1, QEvent::MouseButtonRelease, {l.links + 3 * l.balkbreedte + 1, y});
        EXPECT_EQ(f.ComboBox1->currentIndex(), populatiesoort::eigen);
        EXPECT_EQ(f.Notebook1->currentIndex(), 5);
        EXPECT_EQ(huidigesampling->eigenmaximum, schaal);
        // The two drawn bars carry the new height and the other 78 still have the left-skewed
        // shape.
        for (std::size_t i = 0; i < 80; ++i)
            EXPECT_EQ(huidigesampling->hoogten[i], i == 2 || i == 3 ? helft : linksscheefvorm()[i]) << "bar " << i;
        // The run draws from its own table, which has to be filled again when the heights change.
        EXPECT_EQ(f.run().tabel.hoogten[2], helft) << "the table keeps the drawn shape";
        // After the release, moves change nothing.
        muis(f.PaintBox1, QEvent::MouseMove, {150, 20});
        EXPECT_EQ(huidigesampling->hoogten[10], linksscheefvorm()[10]);
        EXPECT_NE(f.Label19->text(), "29.65") << "the labels follow the edit";
        f.grab().save(test::renderFolder("sampling") + "/sampling-own-distribution.png");
    });
    huidigesampling.reset();
}

TEST(SamplingWindow, TheTestAndProportionSlidersStartWhereTheTestsSay)
{
    test::WithProfile profiel;
    huidigesampling.reset();
    startbestandsampling2.clear();
    metvenster([](TsamplingForm& f) {
        f.ComboBox3->setCurrentIndex(1);
        f.Button1Click();
        EXPECT_EQ(f.Notebook2->currentIndex(), 1);
        EXPECT_EQ(f.Notebook3->currentIndex(), 1);
        // The two sliders may stand in either order, so the smaller and the larger value are
        // compared. They are the two-sided 5% limits of Student's t with 5 degrees of freedom,
        // which leave 2.5% in each tail.
        EXPECT_NEAR(static_cast<double>(std::min(f.toetsonder().waarde, f.toetsboven().waarde)), -2.570581836, 1e-6);
        EXPECT_NEAR(static_cast<double>(std::max(f.toetsonder().waarde, f.toetsboven().waarde)), 2.570581836, 1e-6);
        // The default sample size of 6 less one.
        EXPECT_EQ(vrijheidsgraden(f.run().toetsverdeling()), 5);
        f.Button2Click();
        EXPECT_EQ(f.Notebook2->currentIndex(), 0);

        // The size, the statistic and the population are set in turn, and the sliders have to suit
        // the last combination: counts from 0 to 20, with the sliders one in from either end.
        f.LMDSpinEdit5->setValue(20);
        f.ComboBox5->setCurrentIndex(1); // Count Green
        f.ComboBox1->setCurrentIndex(populatiesoort::proporties);
        EXPECT_EQ(f.verdelingonder().waarde, 1);
        EXPECT_EQ(f.verdelingboven().waarde, 19);
        EXPECT_EQ(f.Label4->text(), "0.30");
        EXPECT_EQ(f.Label5->text(), "0.70");
        // The slider counts in hundredths, so 45 is a proportion of 0.45, and the label and the
        // settings both follow at once.
        f.TrackBar1->setValue(45);
        EXPECT_EQ(f.Label4->text(), "0.45");
        EXPECT_EQ(huidigesampling->proportie, 0.45L);
    });
    huidigesampling.reset();
}

TEST(SamplingWindow, NoTextIsCutOrCrossesAnotherAtTheFirstAndTheSmallestSize)
{
    test::WithProfile profiel;
    huidigesampling.reset();
    startbestandsampling2.clear();
    metvenster([](TsamplingForm& f) {
        // The smallest size is asked of the window itself, so the test follows the layout when
        // that changes.
        const QSize maten[] = {QSize(1024, 768), f.minimumSize()};
        for (const QSize& maat : maten) {
            SCOPED_TRACE(std::to_string(maat.width()) + "x" + std::to_string(maat.height()));
            f.resize(maat);
            QApplication::processEvents();
            EXPECT_TRUE(test::vensterteksten(f));
            // Named after the size the window really got, which can differ from the one asked for.
            f.grab().save(test::renderFolder("sampling") +
                          QStringLiteral("/sampling-window-%1x%2.png").arg(f.width()).arg(f.height()));
        }
    });
}

// Escape during a run stops the run and keeps the window; idle, it closes the window.
TEST(SamplingWindow, EscapeStopsARunAndKeepsTheWindow)
{
    test::WithProfile profiel;
    huidigesampling.reset();
    startbestandsampling2.clear();
    Klok klok;
    metvenster([&](TsamplingForm& f) {
        // Each speed in turn, starting at once after the previous stop. The clock stands still, so
        // Escape comes before the first sample has been run out by a timer.
        for (const int snelheid : {1, 0, 2}) {
            f.SpeedButton[static_cast<std::size_t>(snelheid)]->click();
            f.Startbutton->click();
            ASSERT_TRUE(f.run().bezig());
            // The key goes to the widget with the focus, as it would for a user, so a control that
            // kept Escape to itself would be noticed. Without a focus the window gets it.
            QWidget* doel = f.focusWidget() ? f.focusWidget() : &f;
            QTest::keyClick(doel, Qt::Key_Escape);
            EXPECT_TRUE(f.isVisible()) << snelheid;
            EXPECT_FALSE(f.run().bezig()) << snelheid;
            EXPECT_TRUE(f.Startbutton->isEnabled());
            EXPECT_FALSE(f.Stopbutton->isEnabled());
            const tuitkomst* s = f.run().huidige();
            ASSERT_NE(s, nullptr);
            // Stopping midway does not drop the current sample: its remaining values are put in
            // place at once.
            EXPECT_TRUE(std::all_of(s->waarden.begin(), s->waarden.end(), [](const tposition& w) { return w.zichtbaar; }));
            // Also 1 in the second and third round, although nothing was cleared in between: Start
            // begins counting afresh.
            EXPECT_EQ(f.Label42->text(), "1");
        }
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible()) << "idle, Escape closes";
    });
    huidigesampling.reset();
}
