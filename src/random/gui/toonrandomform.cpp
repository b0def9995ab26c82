/*
 * Builds the whole help window in its constructor: one read-only text field that fills the dialog,
 * loaded with a fixed list of sample formula lines and then centred on the primary screen. The
 * dialog owns the layout and the field as their Qt parent, so there is nothing to free by hand.
 */
#include "random/gui/toonrandomform.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace pm {

Ttoonrandomform::Ttoonrandomform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("toonrandomform"));
    setWindowTitle(QStringLiteral("Examples of formulas"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    resize(576, 363);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    l->addWidget(Memo1);
    const char* const regels[] = {
        "Examples of formulas are",
        "",
        "var1 = [v1]+[v2]+[v3]",
        "var2 = count(v=6)",
        "var3= count((v=3) or (v>5))",
        "",
        "It is possible to take a part ofthe variables",
        "var4 = Countpart(v=6;1;4)",
        "These formulas count the number of sixes within the first four variables.",
        "var5 = sum(v) adds up all the results of one simulation.",
        "var6 = sum(v*v-18) a more difficult expression",
        "A part of the variables can be added: var7= Sumpart(v;4;10)",
        "",
        "var7 = gem(v) gives the mean.",
        "var8 = max(v) gives the maximum.",
        "var9 =  min(v) gives the minimum.",
        "var10 = uniquenumbers(v) gives the number of different numbers.",
        "var11 =median(v) gives the median.",
        "var12 =Q1(v) gives the first quartile.",
        "var13= Q3(v) gives the third quartile.",
        "There should be a =-sign in each line and on the left-hand side is the name",
        "After // you can write comments.",
    };
    QStringList tekst;
    for (const char* r : regels)
        tekst << QString::fromUtf8(r);
    Memo1->setPlainText(tekst.join(QLatin1Char('\n')));
    // Centring uses width() and height(), so it has to come after resize. On an available area of
    // 1920 by 1080 at the origin the centre is (959, 539), and the window's corner goes to (671,
    // 358). Without a primary screen the position is left to the system.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

} // namespace pm
