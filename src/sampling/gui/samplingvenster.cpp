/*
 * Builds shared widgets for several windows, loads a start file and sends a window's picture to
 * the output. Nothing is kept here except through the caller's own pointers and the variable
 * startbestandsampling2, which is emptied once it has been used. Marker boxes must be made before
 * they are given their texts, because the second step follows pointers that the first step sets.
 */
#include "sampling/gui/samplingvenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QImage>
#include <QToolButton>

#include "core/format.h"
#include "core/gui/maakwidget.h"
#include "core/vars.h"
#include "output/gui/printbmpform.h"
#include "sampling/distsampling.h"

namespace pm {

// The fields of v are references to pointers, so these assignments set the caller's own pointers
// although v is const.
void maakmarkeringvakken(QWidget* groep, QGridLayout* rooster, const tmarkeringvakken& v)
{
    v.populatie = maak<QCheckBox>(groep, "CheckBox2");
    v.steekproef = maak<QCheckBox>(groep, "CheckBox3");
    v.verdeling = maak<QCheckBox>(groep, "CheckBox4");
    v.gemiddelde = maak<QCheckBox>(groep, "gemiddelde");
    v.mediaan = maak<QCheckBox>(groep, "mediaan");
    rooster->addWidget(v.populatie, 0, 0);
    rooster->addWidget(v.steekproef, 1, 0);
    rooster->addWidget(v.verdeling, 2, 0);
    rooster->addWidget(v.gemiddelde, 0, 1);
    rooster->addWidget(v.mediaan, 1, 1);
}

void zetmarkeringteksten(const tmarkeringvakken& v)
{
    v.populatie->setText(QStringLiteral("In Population"));
    v.steekproef->setText(QStringLiteral("In Sample"));
    v.verdeling->setText(QStringLiteral("In Sampling Distribution"));
    v.gemiddelde->setText(QStringLiteral("Mean"));
    v.mediaan->setText(QStringLiteral("Median"));
}

void laadstartsampling(std::unique_ptr<tdistsampling>& doel)
{
    if (startbestandsampling2.isEmpty())
        return;
    const QString naam = startbestandsampling2;
    // Cleared before loading, so a second call returns early even when this load fails.
    startbestandsampling2.clear();
    tleesuitkomst uitkomst = tleesuitkomst::gelezen;
    auto d = tdistsampling::laadvanurl(naam, uitkomst);
    if (!d) {
        tdistsampling::meldleesfout(naam, uitkomst);
        // After a failed load doel is still replaced, by default settings, so nothing of its
        // former contents remains.
        d = std::make_unique<tdistsampling>();
    }
    doel = std::move(d);
}

void toonvensterbeeld(QWidget& venster)
{
    QImage beeld(venster.size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before the window is rendered on it.
    beeld.fill(Qt::white);
    venster.render(&beeld);
    toonuitvoerbeeld(beeld);
}

void vulniveaus(QComboBox* box)
{
    box->addItems({QStringLiteral("90%"), QStringLiteral("95%"), QStringLiteral("99%"),
                   floattostr(99.5L) + QStringLiteral("%"), floattostr(99.9L) + QStringLiteral("%")});
    // Index 1 is the second item, "95%"; putting a level in front of it would change the default.
    box->setCurrentIndex(1);
}

QToolButton* knop(QWidget* ouder, const char* naam, const QString& hint)
{
    auto* k = maak<QToolButton>(ouder, naam);
    k->setText(hint);
    k->setToolTip(hint);
    return k;
}

} // namespace pm
