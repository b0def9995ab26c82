/*
 * Helpers around a simulation run that keep no state of their own. The caller passes in the pause
 * state or speed, and learns from the bool whether the state or key was recognised.
 */
#include "random/gui/runknoppen.h"

#include <QAbstractButton>
#include <QAction>
#include <QWidget>

#include "core/gui/modaal.h"
#include "core/taal.h"
#include "datawindow/gui/ppnform.h"

namespace pm {

void verberg(std::initializer_list<QWidget*> w)
{
    for (QWidget* x : w)
        if (x)
            x->hide();
}

void verberg(std::initializer_list<QAction*> a)
{
    for (QAction* x : a)
        if (x)
            x->setVisible(false);
}

void toonfout(const std::exception& e)
{
    melding(QString::fromUtf8(e.what()), QString(), mtWarning, mbOK);
}

bool zetpauzeknoppen(QAbstractButton* onderbreek, QAbstractButton* doorgaan, int toestand, bool bezig)
{
    switch (toestand) {
    case 0:
        onderbreek->setEnabled(bezig);
        doorgaan->setEnabled(false);
        return true;
    // States 1 and 2 differ only in the tooltip. When bezig is false both buttons end up disabled,
    // as in state 0.
    case 1:
    case 2:
        doorgaan->setToolTip(toestand == 1 ? QStringLiteral("Next") : QStringLiteral("Continue"));
        doorgaan->setEnabled(bezig);
        onderbreek->setEnabled(false);
        return true;
    default: return false;
    }
}

bool runtoets(int toets, const QString& tekst, std::int32_t snelheid, const truntoetsen& doe)
{
    if (toets == Qt::Key_Escape) {
        doe.stop();
        return true;
    }
    if (toets == Qt::Key_Space) {
        doe.pauze();
        return true;
    }
    // A key without text gives an empty string here, matches nothing and ends in false. "3" gives
    // speed 2.
    const QString t = tekst.left(1);
    if (t == QLatin1String("1") || t == QLatin1String("2") || t == QLatin1String("3")) {
        doe.snelheid(t.toInt() - 1);
        return true;
    }
    if (t == QLatin1String(".") || t == QLatin1String(">")) {
        // At speed 2 no callback runs, yet the key still counts as handled.
        if (snelheid < 2)
            doe.snelheid(snelheid + 1);
        return true;
    }
    if (t == QLatin1String(",") || t == QLatin1String("<")) {
        if (snelheid > 0)
            doe.snelheid(snelheid - 1);
        return true;
    }
    return false;
}

void toonresultaatdata(QWidget* ouder)
{
    Tppnform venster(ouder);
    venster.plotmodus = false;
    venster.bestandenopenen = false;
    venster.prepareform();
    // The caption changes only if the window has an action of this name.
    if (QAction* a = venster.actie(QStringLiteral("Hoofdmenu2")))
        a->setText(QStringLiteral("Close"));
    venster.prepareformulier();
    toonmodaal(venster);
}

} // namespace pm
