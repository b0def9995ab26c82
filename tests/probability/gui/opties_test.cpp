// The option-pricing window offscreen, opened through its menu code: the start state, typed
// values, refused sizes, the rates dialog, output, and renders.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QPainter>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>

#include "core/format.h"
#include "core/help.h"
#include "output/gui/printbmpform.h"
#include "probability/gui/opties.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"
#include "probability/boomfixture.h"
#include "testsupport.h"
#include "venstervakken.h"

namespace pm {
namespace {

// Opens code 6008 and runs the test body on the window while the launcher shows it.
void metvenster(const std::function<void(Toptieform&)>& test)
{
    // As the launcher shows its window through a replaceable function, the test body runs inside
    // startmodule. The flag shows that the right window came up. The window is not closed here, so
    // a test can check what its own close button does.
    bool gezien = false;
    auto oud = zetmodaaltoner([&](QDialog& d) {
        auto* f = dynamic_cast<Toptieform*>(&d);
        EXPECT_NE(f, nullptr);
        if (f) {
            f->resize(1200, 800);
            f->show();
            QApplication::processEvents();
            test(*f);
            gezien = true;
        }
        return 1;
    });
    startmodule(6008);
    zetmodaaltoner(oud);
    EXPECT_TRUE(gezien);
}

// Answers the next modal dialog of type T with `antwoord` once it is up.
template <typename T> void beantwoord(const std::function<void(T&)>& antwoord)
{
    // Queue the answer before the click that opens the dialog, because that click waits until the
    // dialog is closed. The function is copied into the timer: the reference may name a temporary
    // that no longer exists when the timer fires.
    QTimer::singleShot(0, [antwoord] {
        if (auto* d = dynamic_cast<T*>(QApplication::activeModalWidget()))
            antwoord(*d);
    });
}

void bewaar(Toptieform& f, const char* naam)
{
    QApplication::processEvents();
    EXPECT_TRUE(f.grab().save(test::renderFolder("probability") + "/" + naam));
}

TEST(Optievenster, OpensWithTheDefaults)
{
    metvenster([](Toptieform& f) {
        EXPECT_EQ(f.windowTitle(), "Call and put option");
        EXPECT_EQ(f.LMDSpinEdit1->value(), 3);
        EXPECT_EQ(f.LMDSpinEdit1->minimum(), 0);
        EXPECT_TRUE(f.RadioGroup2Knoppen->button(1)->isChecked());
        EXPECT_TRUE(f.RadioGroup1Knoppen->button(0)->isChecked());
        EXPECT_EQ(f.Edit1->text(), "0.2");
        EXPECT_EQ(f.Edit2->text(), "-0.1");
        EXPECT_EQ(f.Edit3->text(), "0");
        EXPECT_EQ(f.Edit5->text(), "100");
        EXPECT_EQ(f.Edit4->text(), "100");
        EXPECT_TRUE(f.CheckBoxen[0]->isChecked());
        for (int i = 1; i < 5; ++i)
            EXPECT_FALSE(f.CheckBoxen[static_cast<std::size_t>(i)]->isChecked());
        // Button 1 is the tree in which branches meet again, so layer k has k + 1 nodes: 1 + 2 + 3
        // + 4 = 10 for three layers.
        EXPECT_EQ(f.model->knopen.size(), 10u);
        EXPECT_FALSE(f.faltbutton->isVisible());
        EXPECT_EQ(f.beeld.size(), f.ScrollBox1->viewport()->size());
        EXPECT_EQ(f.model->tekstkleuren[1], QColor(0x800000u));
        EXPECT_EQ(f.model->tekstkleuren[4], QColor(0x0000FFu));
    });
}

TEST(Optievenster, TypedValues)
{
    metvenster([](Toptieform& f) {
        f.Edit1->setText(QStringLiteral("0,15"));
        EXPECT_EQ(f.model->op, 0.15L);
        EXPECT_TRUE(f.Edit1->toolTip().isEmpty());
        f.Edit1->setText(QStringLiteral("abc"));
        // Text that is not a number stays in the box for the user to correct, while the model
        // keeps 0.15 and goes on being drawn with it.
        EXPECT_EQ(f.model->op, 0.15L);
        EXPECT_EQ(f.Edit1->text(), "abc");
        EXPECT_EQ(f.Edit1->palette().color(QPalette::Text), QColor(Qt::red));
        EXPECT_EQ(f.Edit1->toolTip(), "abc is not a valid number");
        f.Edit1->setText(QStringLiteral("0.25"));
        EXPECT_EQ(f.model->op, 0.25L);
        EXPECT_NE(f.Edit1->palette().color(QPalette::Text), QColor(Qt::red));
        EXPECT_TRUE(f.Edit1->toolTip().isEmpty());
        // Equal changes are not valued; a different value draws again.
        f.Edit2->setText(QStringLiteral("0.25"));
        // Both numbers can be read, so neither box turns red. It is the combination that cannot be
        // valued, and the button with the message appears until a value is changed.
        EXPECT_TRUE(f.faltbutton->isVisible());
        EXPECT_EQ(f.faltbutton->text(), "The good and the bad change must differ");
        f.Edit2->setText(QStringLiteral("-0.1"));
        EXPECT_FALSE(f.faltbutton->isVisible());
        f.Edit3->setText(QStringLiteral("-1"));
        EXPECT_EQ(f.faltbutton->text(), "The interest must be greater than -1");
        f.Edit3->setText(QStringLiteral("0"));
        EXPECT_FALSE(f.faltbutton->isVisible());
    });
}

TEST(Optievenster, TooManyBranchesAndBack)
{
    metvenster([](Toptieform& f) {
        f.RadioGroup2Knoppen->button(0)->click();
        // In the full tree each node has two of its own: 1 + 2 + 4 + 8 = 15. At 20 layers that
        // would be 2,097,151 nodes, so the size is refused and the drawing hidden. Going back to 3
        // has to restore both the tree and the drawing.
        EXPECT_EQ(f.model->knopen.size(), 15u);
        f.LMDSpinEdit1->setValue(20);
        EXPECT_TRUE(f.faltbutton->isVisible());
        EXPECT_EQ(f.faltbutton->text(), "Too many branches");
        EXPECT_FALSE(f.PaintBox1->isVisible());
        f.LMDSpinEdit1->setValue(3);
        EXPECT_FALSE(f.faltbutton->isVisible());
        EXPECT_TRUE(f.PaintBox1->isVisible());
        EXPECT_EQ(f.model->knopen.size(), 15u);
        f.LMDSpinEdit1->setValue(4);
        bewaar(f, "optiesvenster_full4.png");
    });
}

TEST(Optievenster, RatesDialog)
{
    metvenster([](Toptieform& f) {
        beantwoord<Tcoxform>([](Tcoxform& d) {
            EXPECT_EQ(d.windowTitle(), "Cox, Ross and Rubenstein");
            EXPECT_EQ(d.Edit6->text(), "0,10");
            EXPECT_EQ(d.Edit7->text(), "0,03");
            EXPECT_EQ(d.Edit8->text(), "0,04");
            EXPECT_EQ(d.LMDSpinEdit1->value(), 10);
            EXPECT_EQ(d.LMDSpinEdit2->value(), 10);
            EXPECT_EQ(d.Label7->text(), QString(QChar(0x03BC)));
            EXPECT_EQ(d.Label8->text(), QString(QChar(0x03C3)));
            d.LMDSpinEdit1->setValue(4);
            d.LMDSpinEdit2->setValue(2);
            d.BitBtn2->click();
        });
        f.Button1->click();
        // Four layers a year for two years makes 8 layers.
        EXPECT_EQ(f.LMDSpinEdit1->value(), 8);
        EXPECT_EQ(f.model->lagen, 8);
        EXPECT_NEAR(static_cast<double>(f.model->op), 0.0408108, 1e-7);
        // With 4 layers a year the exponent is 0.03 x 0.5 + 0.10 / 4 = 0.04, and exp(0.04) - 1 =
        // 0.0408108. The down change uses 0.025 - 0.015 = 0.01, and the interest is the fourth
        // root of 1.04, minus 1. This comparison is exact, so it also depends on the calculation
        // being done in long double.
        EXPECT_EQ(f.model->op, std::exp(0.03L * std::sqrt(0.25L) + 0.10L / 4) - 1);
        EXPECT_EQ(f.Edit1->text(), "0.0408107741923882");
        EXPECT_NEAR(static_cast<double>(f.model->neer), 0.0100502, 1e-7);
        EXPECT_NEAR(static_cast<double>(f.model->rente), 0.00985341, 1e-8);
        EXPECT_FALSE(f.faltbutton->isVisible());
        const Tcoxform* eerst = f.coxform;

        // Cancel changes nothing, and the dialog is kept.
        beantwoord<Tcoxform>([](Tcoxform& d) {
            d.LMDSpinEdit1->setValue(1);
            d.BitBtn1->click();
        });
        f.Button1->click();
        // The same dialog object is used again, so what was typed in it before is still there.
        // That is why the loop further on first sets mu back to a number.
        EXPECT_EQ(f.coxform, eerst);
        EXPECT_EQ(f.LMDSpinEdit1->value(), 8);

        // A mu that is not a number changes nothing and says so once.
        test::ScriptedDialogs meldingen;
        const long double op = f.model->op;
        beantwoord<Tcoxform>([](Tcoxform& d) {
            d.Edit6->setText(QStringLiteral("x1"));
            d.LMDSpinEdit1->setValue(1);
            d.BitBtn2->click();
        });
        f.Button1->click();
        // The single layer a year was valid, but it must not be taken over while another box is
        // wrong: all the boxes are read before anything changes.
        EXPECT_EQ(f.LMDSpinEdit1->value(), 8);
        EXPECT_EQ(f.model->op, op);
        ASSERT_EQ(meldingen.shown().size(), 1u);
        EXPECT_EQ(meldingen.lastText(), "x1 is not a valid number");

        // An empty interest as well, and a yearly interest of -1 has no per-layer rate.
        for (const auto& [tekst, boodschap] :
             {std::pair{QString(), QStringLiteral("A number is missing")},
              std::pair{QStringLiteral("-1"), QStringLiteral("The interest must be greater than -1")}}) {
            // At an interest of -1 the yearly factor is 0, which gives no usable rate for a layer.
            // Each round adds one message, and with the one for mu that makes 3.
            beantwoord<Tcoxform>([tekst](Tcoxform& d) {
                d.Edit6->setText(QStringLiteral("0,10"));
                d.Edit8->setText(tekst);
                d.BitBtn2->click();
            });
            f.Button1->click();
            EXPECT_EQ(f.model->op, op);
            EXPECT_EQ(meldingen.lastText(), boodschap);
        }
        EXPECT_EQ(meldingen.shown().size(), 3u);
    });
}

TEST(Optievenster, OutputHandsOverThePicture)
{
    metvenster([](Toptieform& f) {
        QImage gekregen;
        // The picture is taken from the print dialog while it is open, and rejecting the dialog
        // lets the click below return.
        QTimer::singleShot(0, [&gekregen] {
            if (auto* d = dynamic_cast<Tprintbmpform*>(QApplication::activeModalWidget())) {
                gekregen = d->beeldbron;
                d->reject();
            }
        });
        f.BitBtn4->click();
        EXPECT_FALSE(gekregen.isNull());
        EXPECT_EQ(gekregen, f.beeld);
    });
}

TEST(Optievenster, HelpAndClose)
{
    const QString oudadres = hulpadres;
    // The help system, the address and the opener are shared by the whole program. They are put
    // back before the ASSERT at the end, because a failing ASSERT leaves the test at once and
    // would skip the restoring.
    auto oudsysteem = std::move(helpsysteem);
    hulpadres = QStringLiteral("https://help.example/pages/");
    QStringList geopend;
    auto oudopener = zethulpopener([&](const QString& doel, bool) { geopend << doel; });
    metvenster([](Toptieform& f) {
        f.infobutton->click();
        f.OKBtn->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), 1);
    });
    zethulpopener(oudopener);
    hulpadres = oudadres;
    helpsysteem = std::move(oudsysteem);
    ASSERT_EQ(geopend.size(), 1);
    EXPECT_TRUE(geopend[0].contains(QStringLiteral("callandput"))) << geopend[0].toStdString();
}

// The tree as the window shows it at scroll position 0, every text in the font it is drawn in.
std::vector<test::ttekstvak> boomteksten(Toptieform& f)
{
    // The scroll position goes to zero before the redraw, so that the recorded places are those of
    // the tree itself. The painting then goes to a recorder instead of a picture, and the painter
    // is ended before the recorded texts are read.
    f.ScrollBox1->horizontalScrollBar()->setValue(0);
    f.ScrollBox1->verticalScrollBar()->setValue(0);
    f.tekenopties();
    test::Opname o(f.model->tekenbreedte, f.model->tekenhoogte);
    QPainter p(&o);
    f.model->teken(p);
    p.end();
    return test::tekstvakken(o, tapparaatmaat());
}

TEST(Optievenster, NoTextIsCutOrCrossesAnotherAtTheFirstAndTheSmallestSize)
{
    metvenster([](Toptieform& f) {
        // All five values in each node give the most text and so the tightest fit. The boxes are
        // clicked, because the window reacts to clicks as the user makes them.
        for (QCheckBox* c : f.CheckBoxen)
            if (!c->isChecked())
                c->click();
        test::opelkemaat(f, {QSize(1024, 768), f.minimumSizeHint()}, [&f] {
            for (bool recombinant : {true, false}) {
                // The full tree comes last, so that is the one in the saved picture. Both shapes
                // are checked at both window sizes.
                f.RadioGroup2Knoppen->button(recombinant ? 1 : 0)->click();
                EXPECT_TRUE(test::vrijetekst(boomteksten(f),
                                             QRect(0, 0, f.model->tekenbreedte, f.model->tekenhoogte)));
            }
            bewaar(f, QStringLiteral("optiesvenster-%1x%2.png").arg(f.width()).arg(f.height()).toUtf8().constData());
        });
    });
}

TEST(Optievenster, Renders)
{
    metvenster([](Toptieform& f) {
        for (QCheckBox* c : f.CheckBoxen)
            if (!c->isChecked())
                c->click();
        EXPECT_EQ(f.model->regels, 5);
        bewaar(f, "optiesvenster_default_all.png");
        f.RadioGroup1Knoppen->button(1)->click();
        EXPECT_FALSE(f.model->calloptie);
        f.LMDSpinEdit1->setValue(2);
        f.Edit3->setText(QStringLiteral("0.05"));
        // Two layers from 100 with +20% and -10% end at 144, 108 or 81. At 5% interest the weight
        // of the good change is (0.05 + 0.1) / 0.3 = 0.5. Only 81 pays, 19 for the put, so the
        // first node is worth 0.25 x 19 / 1.05^2 = 4.31.
        EXPECT_EQ(format(QStringLiteral("%.2f"), {f.model->knopen[0].optie}), "4.31");
        bewaar(f, "optiesvenster_put.png");
    });
}

} // namespace
} // namespace pm
