// Every module window the launcher starts, opened on a 1,024 x 768 screen: no text of a label,
// button or group caption is wider than its widget or cut by the window, and no two controls of
// one panel lie over each other. Each window is also saved as a picture, to be looked at.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

#include "../startglobals.h"
#include "moduledocumenten.h"
#include "core/gui/modaal.h"
#include "datawindow/gui/ppnform.h"
#include "shell/gui/modulestarts.h"
#include "shell/gui/mysources.h"
#include "venstervakken.h"

using namespace pm;

namespace {

const QSize kScherm(1024, 768);

// Windows left out of the size check until they are mended, with the fault.
const std::map<QString, const char*> kTebreed = {
};

bool isbediening(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QGroupBox*>(w);
}

// Two visible controls of one parent that cover part of each other.
::testing::AssertionResult geenoverlap(const QWidget& venster)
{
    QList<QWidget*> ouders = venster.findChildren<QWidget*>();
    ouders.push_back(const_cast<QWidget*>(&venster));
    for (const QWidget* ouder : ouders) {
        if (!ouder->isVisibleTo(&venster) && ouder != &venster)
            continue;
        // The toolkit's compound widgets place their own parts (a tab bar's arrows, a spin
        // box's edit).
        if (qobject_cast<const QTabBar*>(ouder) || qobject_cast<const QAbstractSpinBox*>(ouder) ||
            qobject_cast<const QComboBox*>(ouder) || qobject_cast<const QAbstractScrollArea*>(ouder))
            continue;
        std::vector<const QWidget*> kinderen;
        for (const QObject* o : ouder->children()) {
            const auto* w = qobject_cast<const QWidget*>(o);
            if (w && !w->isWindow() && w->isVisibleTo(&venster) && isbediening(w) && !w->size().isEmpty())
                kinderen.push_back(w);
        }
        for (std::size_t i = 0; i < kinderen.size(); ++i)
            for (std::size_t j = i + 1; j < kinderen.size(); ++j)
                if (kinderen[i]->geometry().intersects(kinderen[j]->geometry())) {
                    auto naam = [](const QWidget* w) {
                        QString t = w->objectName();
                        if (auto* b = qobject_cast<const QAbstractButton*>(w))
                            t += QLatin1String(" \"") + b->text() + QLatin1Char('"');
                        else if (auto* l = qobject_cast<const QLabel*>(w))
                            t += QLatin1String(" \"") + l->text() + QLatin1Char('"');
                        else if (auto* g = qobject_cast<const QGroupBox*>(w))
                            t += QLatin1String(" \"") + g->title() + QLatin1Char('"');
                        return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + t;
                    };
                    return ::testing::AssertionFailure()
                           << naam(kinderen[i]).toStdString() << " lies over " << naam(kinderen[j]).toStdString();
                }
    }
    return ::testing::AssertionSuccess();
}

class VensterWandeling : public test::StartTest {
protected:
    void SetUp() override
    {
        test::StartTest::SetUp();
        test::schoonstart(kScherm);
        resourcesform = &launcher;
        installeerdatavenster();
        vorige = zetmodaaltoner([this](QDialog& d) {
            bekijk(d);
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        zetmodaaltoner(std::move(vorige));
        zetdatavensterstart({});
        resourcesform = nullptr;
        test::leegdocumenten();
        test::StartTest::TearDown();
    }

    // Opens the window as the screen would: a maximised one fills it, another keeps its own
    // size within it.
    void bekijk(QDialog& d)
    {
        // Some windows maximise themselves when first shown.
        const bool vooraf = d.windowState() & Qt::WindowMaximized;
        d.show();
        QApplication::processEvents();
        const bool groot = vooraf || (d.windowState() & Qt::WindowMaximized);
        d.setWindowState(d.windowState() & ~Qt::WindowMaximized);
        d.resize(groot ? kScherm : d.size().boundedTo(kScherm));
        QApplication::processEvents();
        QApplication::processEvents();
        const QString klasse = QString::fromLatin1(d.metaObject()->className());
        SCOPED_TRACE(klasse.toStdString());
        getoond.insert(klasse);
        if (groot && !kTebreed.count(klasse)) {
            EXPECT_EQ(d.size(), kScherm) << "fits the screen it is maximised on";
        }
        d.grab().save(test::renderFolder(QStringLiteral("walk")) + QLatin1Char('/') + QString::number(code) +
                      QLatin1Char('-') + klasse.section(QLatin1String("::"), -1) + QStringLiteral(".png"));
        EXPECT_TRUE(test::vensterteksten(d));
        EXPECT_TRUE(geenoverlap(d));
        d.hide();
    }
    // The data window runs its own loop: looked at and closed from within it.
    void sluitdatavenster()
    {
        auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!w) {
            QTimer::singleShot(10, [this] { sluitdatavenster(); });
            return;
        }
        bekijk(*w);
        w->reject();
    }

    TresourcesForm launcher;
    tmodaaltoner vorige;
    std::int32_t code = 0;
    std::set<QString> getoond;
};

} // namespace

TEST_F(VensterWandeling, EveryModuleWindowFitsItsTextsAtTheSmallScreen)
{
    std::set<std::string> klassen;
    for (const tmodulestart& m : modulestarts()) {
        // One opening of each window class is enough; the codes of one class differ in content.
        if (!klassen.insert(m.klasse).second)
            continue;
        SCOPED_TRACE(std::to_string(m.code) + " " + m.naam);
        code = m.code;
        test::ScriptedDialogs dialogs;
        if (m.code == 1000 || m.code == 7000)
            QTimer::singleShot(0, [this] { sluitdatavenster(); });
        launcher.startmodule(m.code);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(getoond.count(QStringLiteral("pm::") + QLatin1String(m.klasse)));
        test::leegdocumenten();
        test::schoonstart(kScherm);
    }
}
