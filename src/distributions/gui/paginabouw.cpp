/*
 * Creates ready-made labels, group boxes, grids and drawing areas for pages that place their
 * controls by position. Each maker hands its widget to the given parent, which then owns it. Sizes
 * are taken from the contents, so texts and children have to be in place before a group is fitted
 * around them.
 */
#include "distributions/gui/paginabouw.h"

#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>

#include "distributions/gui/verdelingsform.h"

namespace pm {

QString regels(const QString& tekst)
{
    // The pairs go first; otherwise each "\r\n" would turn into two line breaks.
    return QString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

QLabel* maaklabel(QWidget* ouder, const QString& tekst, int x, int y)
{
    auto* l = new QLabel(regels(tekst), ouder);
    l->adjustSize();
    l->move(x, y);
    return l;
}

void pasgroepaan(QGroupBox* groep, int m)
{
    const QRect r = groep->childrenRect();
    // QRect::right() and bottom() name the last pixel inside, hence the extra 1 before the margin.
    groep->setFixedSize(r.right() + 1 + m, r.bottom() + 1 + m);
}

QGroupBox* maakkentallen(QWidget* ouder, const QString& titel, const QString& kop1, const QString& kop2,
                         QLabel*& label1, QLabel*& label2, QLabel*& waarde1, QLabel*& waarde2)
{
    auto* g = new QGroupBox(titel, ouder);
    label1 = maaklabel(g, kop1, 10, 26);
    label2 = maaklabel(g, kop2, 10, 50);
    // The values start right of the wider caption, so that both line up.
    const int x = std::max(label1->width(), label2->width()) + 24;
    waarde1 = maaklabel(g, QString(), x, 26);
    waarde2 = maaklabel(g, QString(), x, 50);
    for (QLabel* w : {waarde1, waarde2})
        w->setMinimumWidth(60);
    pasgroepaan(g);
    return g;
}

QTableWidget* maakgrid(QWidget* ouder, const QStringList& koppen, std::initializer_list<int> breedtes, int rijen)
{
    auto* g = new QTableWidget(std::max(rijen, 0), static_cast<int>(koppen.size()), ouder);
    g->setHorizontalHeaderLabels(koppen);
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    g->setStyleSheet(QStringLiteral("QTableWidget::item:selected { background: blue; color: white; }"));
    int i = 0, totaal = 0;
    for (int b : breedtes) {
        g->setColumnWidth(i++, b);
        totaal += b;
    }
    g->verticalHeader()->setDefaultSectionSize(20);
    g->setMinimumWidth(totaal + 24);
    return g;
}

tverftvak* maakverfvak(QWidget* ouder)
{
    auto* vak = new tverftvak(ouder);
    vak->setMinimumSize(300, 250);
    // A white surface until the page sets its own opverf. The lambda is kept by the box it points
    // to.
    vak->opverf = [vak] {
        QPainter p(vak);
        p.fillRect(vak->rect(), Qt::white);
    };
    return vak;
}

QWidget* maakvlak(QWidget* ouder, TColor kleur, int x, int y, int zijde)
{
    auto* v = new QFrame(ouder);
    v->setGeometry(x, y, zijde, zijde);
    v->setStyleSheet(
        QStringLiteral("QFrame { background: %1; border: 1px solid black; }").arg(tcolorToQColor(kleur).name()));
    return v;
}

} // namespace pm
