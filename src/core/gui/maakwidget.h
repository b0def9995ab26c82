#pragma once
// Controls made with their object name, which the window tests and the hand-over of hidden parts
// find them by.
#include <QLabel>
#include <QSpinBox>
#include <QString>
#include <QToolButton>
#include <QWidget>

namespace pm {

template <class W> W* maak(QWidget* ouder, const char* naam)
{
    auto* w = new W(ouder);
    w->setObjectName(QString::fromLatin1(naam));
    return w;
}

inline QToolButton* knop(QWidget* ouder, const char* naam)
{
    auto* k = maak<QToolButton>(ouder, naam);
    k->setAutoRaise(false);
    return k;
}

inline QLabel* label(QWidget* ouder, const char* naam, const QString& tekst = QString())
{
    auto* l = maak<QLabel>(ouder, naam);
    l->setText(tekst);
    return l;
}

// A window's title line: its font 4 points larger, bold.
inline QLabel* titellabel(QWidget* ouder, const QString& tekst)
{
    auto* l = label(ouder, "titel", tekst);
    QFont f = l->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    l->setFont(f);
    return l;
}

inline QSpinBox* spin(QWidget* ouder, const char* naam, int min, int max, int waarde)
{
    auto* s = maak<QSpinBox>(ouder, naam);
    s->setRange(min, max);
    s->setValue(waarde);
    return s;
}

} // namespace pm
