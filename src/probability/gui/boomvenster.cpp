#include "probability/gui/boomvenster.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>

namespace pm {

QToolButton* boomknop(QWidget* ouder, QStyle::StandardPixmap plaatje, const QString& hint)
{
    auto* b = new QToolButton(ouder);
    b->setIcon(ouder->style()->standardIcon(plaatje));
    b->setToolTip(hint);
    b->setAutoRaise(true);
    return b;
}

QLabel* boomtitel(QWidget* ouder)
{
    auto* titel = new QLabel(ouder);
    QFont f = titel->font();
    f.setBold(true);
    f.setPixelSize(19);
    titel->setFont(f);
    return titel;
}

QGroupBox* boommodi(QWidget* ouder, QButtonGroup*& knoppen)
{
    auto* groep = new QGroupBox(ouder);
    knoppen = new QButtonGroup(groep);
    auto* modi = new QGridLayout(groep);
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(groep);
        knoppen->addButton(r, i);
        modi->addWidget(r, 0, i);
    }
    return groep;
}

QScrollArea* boomvlak(QWidget* ouder)
{
    auto* vak = new QScrollArea(ouder);
    vak->setFrameShape(QFrame::NoFrame);
    vak->setBackgroundRole(QPalette::Base);
    QPalette wit = vak->palette();
    wit.setColor(QPalette::Base, Qt::white);
    vak->setPalette(wit);
    vak->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vak->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return vak;
}

QString boomleesfout(const QString& naam, tleesuitkomst uitkomst)
{
    return uitkomst == tleesuitkomst::beschadigd ? naam + QStringLiteral(" is not a valid tree file")
                                                 : QStringLiteral("Cannot open ") + naam;
}

} // namespace pm
