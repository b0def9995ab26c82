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
        if (x) x->hide();
}

void verberg(std::initializer_list<QAction*> a)
{
    for (QAction* x : a)
        if (x) x->setVisible(false);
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
    case 1:
    case 2:
        doorgaan->setToolTip(toestand == 1 ? QStringLiteral("Next") : QStringLiteral("Continue"));
        doorgaan->setEnabled(bezig);
        onderbreek->setEnabled(false);
        return true;
    default:
        return false;
    }
}

truntoets runtoets(int toets, const QString& tekst, std::int32_t& snelheid)
{
    if (toets == Qt::Key_Escape) return truntoets::stop;
    if (toets == Qt::Key_Space) return truntoets::pauze;
    const QString t = tekst.left(1);
    if (t == QLatin1String("1") || t == QLatin1String("2") || t == QLatin1String("3")) {
        snelheid = t.toInt() - 1;
        return truntoets::snelheid;
    }
    if (t == QLatin1String(".") || t == QLatin1String(">")) {
        if (snelheid >= 2) return truntoets::niets;
        ++snelheid;
        return truntoets::snelheid;
    }
    if (t == QLatin1String(",") || t == QLatin1String("<")) {
        if (snelheid <= 0) return truntoets::niets;
        --snelheid;
        return truntoets::snelheid;
    }
    return truntoets::onbekend;
}

void toonresultaatdata(QWidget* ouder)
{
    Tppnform venster(ouder);
    venster.plotmodus = false;
    venster.bestandenopenen = false;
    venster.prepareform();
    if (QAction* a = venster.actie(QStringLiteral("Hoofdmenu2"))) a->setText(QStringLiteral("Close"));
    venster.prepareformulier();
    toonmodaal(venster);
}

} // namespace pm
