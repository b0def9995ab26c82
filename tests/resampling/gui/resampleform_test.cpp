// The frame the randomisation-test and bootstrap windows share, through both windows opened by
// their menu codes: where the frame's controls sit in the bands, the red observed difference,
// the Continue button's text, the separator, the pictures that follow the panels' sizes and the
// file questions.
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <utility>
#include <gtest/gtest.h>

#include "core/bestandsdialogen.h"
#include "core/gui/modaal.h"
#include "core/vars.h"
#include "platform/random.h"
#include "resampling/gui/resampleform.h"
#include "resampling/varsbootstrap.h"
#include "resampling/varsroll.h"
#include "shell/gui/modulestarts.h"
#include "support/scriptedfiledialogs.h"
#include "testsupport.h"

using namespace pm;

namespace {

// Both windows on their example models at a fixed size.
void metbeide(const std::function<void(Tresampleform&)>& body)
{
    for (const int code : {2011, 2012}) {
        SCOPED_TRACE(code == 2011 ? "randomisation test" : "bootstrap");
        huidigeroll.reset();
        startbestandrandomtest.clear();
        huidigeboot.reset();
        startbestandbootstrap.clear();
        programRandom().seed(31);
        bool gezien = false;
        const tmodaaltoner vorige = zetmodaaltoner([&](QDialog& d) {
            auto* f = dynamic_cast<Tresampleform*>(&d);
            if (!f)
                return int(mrCancel);
            f->setWindowState(Qt::WindowNoState);
            f->resize(1200, 810);
            f->show();
            QApplication::processEvents();
            body(*f);
            gezien = true;
            f->OKBtn->click();
            EXPECT_EQ(f->result(), QDialog::Accepted) << "Close closes";
            return f->result();
        });
        startmodule(code);
        zetmodaaltoner(vorige);
        EXPECT_TRUE(gezien);
        huidigeroll.reset();
        huidigeboot.reset();
    }
}

QRect inhetvenster(const QWidget& w, const QWidget& venster) { return {w.mapTo(&venster, QPoint(0, 0)), w.size()}; }

QLabel* label(Tresampleform& f, const char* naam) { return f.findChild<QLabel*>(QString::fromLatin1(naam)); }

} // namespace

TEST(ResampleFrame, TheFramesControlsSitInTheirBandsInRowsFromTheTop)
{
    test::WithProfile profiel;
    metbeide([](Tresampleform& f) {
        // The run's count stands on the row of its name, left of the maximum.
        const QRect naam = inhetvenster(*label(f, "Label41"), f), aantal = inhetvenster(*f.Label42, f);
        EXPECT_EQ(aantal.center().y(), naam.center().y());
        EXPECT_GT(aantal.left(), naam.right());
        EXPECT_LT(aantal.bottom(), inhetvenster(*f.LMDSpinEdit2, f).top());

        // "Distribution of", the panel and the statistics side by side in the bottom band.
        const QRect onder = inhetvenster(*f.PaintBox3->parentWidget(), f);
        const QRect verdeling = inhetvenster(*f.findChild<QGroupBox*>("LMDGroupBox4"), f);
        const QRect vak = inhetvenster(*f.PaintBox3, f), telling = inhetvenster(*f.Label66, f);
        EXPECT_TRUE(onder.contains(verdeling));
        EXPECT_LT(verdeling.right(), vak.left());
        EXPECT_LT(vak.right(), telling.left());
        // The three statistics keep to the top of their group, a row apart.
        const QRect gemiddelde = inhetvenster(*f.Label38, f), sd = inhetvenster(*f.Label39, f);
        const int regel = f.Label66->fontMetrics().height();
        EXPECT_LT(gemiddelde.top() - telling.top(), 2 * regel);
        EXPECT_LT(sd.top() - gemiddelde.top(), 2 * regel);

        // The pictures take the width the groups leave.
        EXPECT_GT(f.PaintBox2->width(), f.width() / 3);
        EXPECT_GT(f.PaintBox3->width(), f.width() / 3);
    });
}

TEST(ResampleFrame, TheFramesTextsTheBoldRedObservedDifferenceAndTheLessonToggle)
{
    test::WithProfile profiel;
    metbeide([](Tresampleform& f) {
        EXPECT_EQ(label(f, "Label43")->text(), "Maximum number of times");
        EXPECT_EQ(f.findChild<QGroupBox*>("LMDGroupBox4")->title(), "Distribution of");
        EXPECT_EQ(f.CheckBox6->text(), "Separator");
        EXPECT_EQ(f.editorbutton->text(), "Lesson");
        const QLabel* verschil = label(f, "Label81");
        EXPECT_EQ(verschil->palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_TRUE(verschil->font().bold());
        const QLabel* schud = label(f, "Label17");
        EXPECT_NE(schud->palette().color(QPalette::WindowText), QColor(Qt::red)) << "only the observed one";
        EXPECT_TRUE(f.editorbutton->isCheckable());
    });
}

TEST(ResampleFrame, AtStepSpeedTheContinueButtonSaysNextAndKeysToTheWindowDriveTheRun)
{
    test::WithProfile profiel;
    metbeide([](Tresampleform& f) {
        f.SpeedButton0->click();
        f.Startbutton->click();
        EXPECT_EQ(f.doorgaanbutton->text(), "Next");
        EXPECT_EQ(f.doorgaanbutton->toolTip(), "Next");
        ASSERT_FALSE(f.Startbutton->isEnabled());
        // The typed data and Open wait while the run moves its balls.
        EXPECT_FALSE(f.SpeedButton5->isEnabled());
        for (const QPlainTextEdit* memo : f.findChildren<QPlainTextEdit*>())
            EXPECT_FALSE(memo->isEnabled()) << memo->objectName().toStdString();
        // A key of another window is that window's: 3 (Fast) is typed there.
        QLineEdit ander;
        const auto drie = [](QWidget& w) {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
            QApplication::sendEvent(&w, &e);
        };
        drie(ander);
        EXPECT_EQ(ander.text(), "3");
        EXPECT_FALSE(f.Timer1->isActive());
        // A key the window itself receives counts as much as one of a child's.
        drie(f);
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.Timer1->interval(), 5);
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_TRUE(f.Startbutton->isEnabled());
        EXPECT_FALSE(f.stopbutton->isEnabled());
        EXPECT_TRUE(f.isVisible()) << "Escape stopped the run, it did not close the window";
        for (const QPlainTextEdit* memo : f.findChildren<QPlainTextEdit*>())
            EXPECT_TRUE(memo->isEnabled()) << memo->objectName().toStdString();
    });
}

TEST(ResampleFrame, EachGroupsStatisticsStandUnderTheirHeads)
{
    test::WithProfile profiel;
    metbeide([](Tresampleform& f) {
        // The heads over the columns: A and B of the data, I and II or A' and B' of the one on show.
        const QList<QLabel*> labels = f.findChildren<QLabel*>();
        const auto kop = [&](const QString& tekst, const QWidget* groep) -> QLabel* {
            for (QLabel* l : labels)
                if (l->text() == tekst && l->parentWidget() == groep)
                    return l;
            return nullptr;
        };
        const QWidget* schud = f.Label64->parentWidget();
        const bool bootstrap = kop(QStringLiteral("A'"), schud) != nullptr;
        const QLabel* links = kop(bootstrap ? QStringLiteral("A'") : QStringLiteral("I"), schud);
        const QLabel* rechts = kop(bootstrap ? QStringLiteral("B'") : QStringLiteral("II"), schud);
        ASSERT_TRUE(links && rechts);
        EXPECT_EQ(inhetvenster(*links, f).right(), inhetvenster(*f.Label64, f).right());
        EXPECT_EQ(inhetvenster(*rechts, f).right(), inhetvenster(*f.Label3, f).right());
        const QWidget* data = label(f, "Label15")->parentWidget();
        EXPECT_TRUE(kop(QStringLiteral("A"), data));
        EXPECT_TRUE(kop(QStringLiteral("B"), data));
    });
}

TEST(ResampleFrame, TheSeparatorIsDrawnWhenTickedAndThePicturesFollowThePanelsSizes)
{
    test::WithProfile profiel;
    metbeide([](Tresampleform& f) {
        const QImage zonder = f.beeld3;
        f.CheckBox6->click();
        const QImage met = f.beeld3;
        EXPECT_NE(met, zonder) << "the separator is drawn";
        // Dragged, it is drawn where the mouse is.
        f.PaintBox3MouseDown();
        f.PaintBox3MouseMove(f.PaintBox3->width() / 3);
        f.PaintBox3MouseUp();
        EXPECT_NE(f.beeld3, met);
        f.CheckBox6->click();
        EXPECT_EQ(f.beeld3, zonder);

        f.resize(1000, 700);
        QApplication::processEvents();
        EXPECT_EQ(f.beeld1.size(), f.PaintBox1->size());
        EXPECT_EQ(f.beeld2.size(), f.PaintBox2->size());
        EXPECT_EQ(f.beeld3.size(), f.PaintBox3->size());
    });
}

TEST(ResampleFrame, TheFileQuestionsStartInTheFilesFolderThenAtTheLastNameAndTheOpenTakesAnyName)
{
    test::WithProfile profiel;
    QTemporaryDir map;
    const QString oudemap = std::exchange(bestandenmap, map.path());
    metbeide([&](Tresampleform& f) {
        test::ScriptedFileDialogs bestanden;
        bestanden.cancel();
        f.SpeedButton5->click();
        ASSERT_EQ(bestanden.asked().size(), 1u);
        const tbestandsvraag open = bestanden.asked()[0];
        const QString ext = open.standaardextensie;
        ASSERT_TRUE(ext == "roll" || ext == "boot") << ext.toStdString();
        EXPECT_EQ(open.soort, tbestandsdialoog::openen);
        EXPECT_EQ(open.begin, map.path());
        EXPECT_EQ(open.filter, QStringLiteral("*.%1|*.%1").arg(ext));
        EXPECT_FALSE(open.bestandmoetbestaan) << "a missing file is the read's to report";
        EXPECT_FALSE(open.overschrijfvraag);

        // A name typed without its extension gets it; the window keeps the name for both questions.
        const QString gekozen = map.filePath(QStringLiteral("Проба 🎲"));
        bestanden.choose(gekozen);
        f.SpeedButton1->click();
        const QString bewaard = gekozen + QChar('.') + ext;
        EXPECT_TRUE(QFileInfo::exists(bewaard));
        bestanden.cancel();
        f.SpeedButton1->click();
        bestanden.cancel();
        f.SpeedButton5->click();
        ASSERT_EQ(bestanden.asked().size(), 4u);
        for (const tbestandsvraag& v : {bestanden.asked()[1], bestanden.asked()[2]}) {
            EXPECT_EQ(v.soort, tbestandsdialoog::bewaren);
            EXPECT_EQ(v.standaardextensie, ext);
            EXPECT_EQ(v.filter, open.filter);
            EXPECT_TRUE(v.overschrijfvraag);
        }
        EXPECT_EQ(bestanden.asked()[1].begin, map.path());
        EXPECT_EQ(bestanden.asked()[2].begin, bewaard);
        EXPECT_EQ(bestanden.asked()[3].begin, bewaard);
        EXPECT_EQ(bestanden.asked()[3].soort, tbestandsdialoog::openen);
    });
    bestandenmap = oudemap;
}
