#pragma once
// Offscreen tests of the two overview windows: a small data set of pupils, the launcher that
// makes the windows, and the profile switches that decide which views they dock.
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QSplitter>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>

#include "modalen.h"
#include "viewtest.h"

#include "core/datasetfixture.h"
#include "core/indeling.h"
#include "core/instellingen.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datawindow/splitsing.h"
#include "descriptive/gui/weergavehub.h"
#include "output/opdracht.h"
#include "shell/gui/mysources.h"
#include "testsupport.h"

namespace pm::weergavetest {

// Deletions that wait for the event loop happen now.
inline void ruimop()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

class HubTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        launcher = std::make_unique<TresourcesForm>();
        resourcesform = launcher.get();
    }
    void TearDown() override
    {
        for (QDialog* d : {launcher->showallvenster.data(), launcher->normaalplotvenster.data()})
            if (d) d->close();
        ruimop();
        EXPECT_TRUE(launcher->showallvenster.isNull());
        EXPECT_TRUE(launcher->normaalplotvenster.isNull());
        resourcesform = nullptr;
        launcher.reset();
        ViewTest::TearDown();
    }

    // length (Number, classes of 10 from 150), group (Label a, b, c), score (Integer 0..3) of
    // eight pupils; with meer, that many further pupils with lengths going up by one from 150.
    tsetup& pupillen(int meer = 0)
    {
        huidigesetup = std::make_unique<tsetup>();
        tsetup& s = *huidigesetup;
        tvariabele& lengte = test::voegvariabeletoe(s, "length", soortNumber, 0);
        lengte.indeling().vast = {3, 150, 10};
        tvariabele& groep = test::voegvariabeletoe(s, "group", soortInteger, 0);
        groep.soort = soortLabel;
        groep.indeling().labels.voegtoe(1, "a");
        groep.indeling().labels.voegtoe(2, "b");
        groep.indeling().labels.voegtoe(3, "c");
        tvariabele& score = test::voegvariabeletoe(s, "score", soortInteger, 0);
        const long double lengtes[] = {152, 155, 163, 167, 171, 175, 158, 161};
        for (int i = 0; i < 8 + meer; ++i) {
            tpersoon& p = s.nieuwpersoon();
            test::zetreeel(s, lengte, p, i < 8 ? lengtes[i] : 150 + (i - 8));
            test::zetgeheel(s, groep, p, i % 3 + 1);
            test::zetgeheel(s, score, p, i % 4);
        }
        s.gewijzigd = 0;
        return s;
    }
    tvariabele& var(const char* naam) { return huidigesetup->variabelen()[huidigesetup->variabelen().zoeknaam(naam)]; }
    void verdeel(const char* naam)
    {
        tsetup& s = *huidigesetup;
        zetsplitsing(s, nieuwesplitsing(s, var(naam)), nullptr);
    }
    // Every switch of the list on, every other switch of the hubs off.
    void schakel(std::initializer_list<int> aan)
    {
        for (int nr : {sw::showall_hist, sw::showall_lijn, sw::showall_cirkel, sw::showall_freq, sw::showall_boxplot,
                       sw::showall_bessta, sw::showall_startreeks})
            instelling->zetschakelaar(nr, std::find(aan.begin(), aan.end(), nr) != aan.end());
    }
    void alles()
    {
        schakel({sw::showall_hist, sw::showall_lijn, sw::showall_cirkel, sw::showall_freq, sw::showall_boxplot,
                 sw::showall_bessta, sw::showall_startreeks});
    }
    template <class H> H& toon(H& hub)
    {
        hub.resize(1000, 700);
        hub.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&hub));
        QApplication::processEvents();
        return hub;
    }
    // The view classes docked in a row, in their order there.
    static QStringList rij(const QSplitter* rij)
    {
        QStringList uit;
        for (int i = 0; i < rij->count(); ++i)
            if (auto* vak = qobject_cast<tdokvak*>(rij->widget(i)); vak && !vak->isHidden())
                uit << QString::fromLatin1(vak->weergave()->metaObject()->className());
        return uit;
    }
    // The view closed as a user does: the close button of its frame.
    static void sluit(QWidget* weergave)
    {
        ASSERT_NE(weergave, nullptr);
        auto* vak = qobject_cast<tdokvak*>(weergave->parentWidget());
        ASSERT_NE(vak, nullptr);
        vak->sluitknop->click();
        ruimop();
    }

    Modalen modalen;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<TresourcesForm> launcher;
};

} // namespace pm::weergavetest
