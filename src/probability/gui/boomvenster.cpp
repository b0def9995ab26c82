/*
 * Free functions that hand back a finished widget or work out one small value; they keep no state
 * of their own. The widgets are made with ouder as parent, so Qt deletes them with it, and placing
 * them and connecting their signals is left to the caller. The caption is the one result that also
 * depends on the global settings.
 */
#include "probability/gui/boomvenster.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include "core/algprocs.h"
#include "core/instellingen.h"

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
    // The button group is a child of the group box: the pointer handed back through knoppen holds
    // as long as the box lives.
    knoppen = new QButtonGroup(groep);
    auto* modi = new QGridLayout(groep);
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(groep);
        // The id equals the column, and boommodus() gives that id back as the mode.
        knoppen->addButton(r, i);
        modi->addWidget(r, 0, i);
    }
    groep->setTitle(QStringLiteral("Probabilities"));
    knoppen->button(0)->setText(QStringLiteral("None"));
    knoppen->button(1)->setText(QStringLiteral("Fractions"));
    knoppen->button(2)->setText(QStringLiteral("Percentage"));
    return groep;
}

int boommodus(const QButtonGroup& knoppen)
{
    // QButtonGroup gives -1 when no button is checked.
    const int id = knoppen.checkedId();
    return id < 0 ? 0 : id;
}

QPoint boomscroll(const QScrollArea& vak)
{
    return QPoint(vak.horizontalScrollBar()->value(), vak.verticalScrollBar()->value());
}

void tekensleepband(QPainter& p, QPoint anker, QPoint eind)
{
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawLine(anker, eind);
}

QString boomvenstertitel(const QString& bestandsnaam, const QString& leeg, const QString& voor, const QString& kortvoor)
{
    if (bestandsnaam.isEmpty())
        return leeg;
    // While there are no settings yet, the full name is shown.
    if (!instelling || instelling->aan(sw::selbol_longnaam))
        return voor + bestandsnaam;
    return kortvoor + laatstedeel(bestandsnaam);
}

void handoutcijfers(QCheckBox& cijfers, bool getoond)
{
    cijfers.setEnabled(getoond);
    // Showing the numbers again enables the box but does not tick it.
    if (!getoond)
        cijfers.setChecked(false);
}

QScrollArea* boomvlak(QWidget* ouder)
{
    auto* vak = new QScrollArea(ouder);
    vak->setFrameShape(QFrame::NoFrame);
    vak->setBackgroundRole(QPalette::Base);
    // White is set in this box's own palette, so it does not follow a dark desktop theme.
    QPalette wit = vak->palette();
    wit.setColor(QPalette::Base, Qt::white);
    vak->setPalette(wit);
    vak->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vak->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return vak;
}

QString boomleesfout(const QString& naam, tleesuitkomst uitkomst)
{
    // Outcomes other than beschadigd share the second text.
    return uitkomst == tleesuitkomst::beschadigd ? naam + QStringLiteral(" is not a valid tree file")
                                                 : QStringLiteral("Cannot open ") + naam;
}

} // namespace pm
