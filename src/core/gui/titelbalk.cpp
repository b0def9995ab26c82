/*
 * Builds the title row from the outside in: panel, bar, buttons, title label. The buttons come
 * from one helper that appends to the bar's layout, so the order of the calls is their order on
 * screen.
 */
#include "core/gui/titelbalk.h"

#include <QHBoxLayout>

#include "core/gui/maakwidget.h"

namespace pm {

namespace {

QToolButton* balkknop(QWidget* balk, const char* naam, const QString& tekst, const QString& hint)
{
    auto* k = maak<QToolButton>(balk, naam);
    k->setText(tekst);
    k->setToolTip(hint);
    // Goes through the layout already installed on balk, which therefore has to exist before the
    // first call.
    balk->layout()->addWidget(k);
    return k;
}

} // namespace

ttitelbalk maaktitelbalk(QWidget* venster, QBoxLayout* hoofd, const QString& titel)
{
    ttitelbalk t{};
    t.panel = maak<QWidget>(venster, "titelpanel");
    t.panel->setFixedHeight(41);
    auto* tl = new QHBoxLayout(t.panel);
    tl->setContentsMargins(6, 0, 6, 0);
    t.balk = maak<QWidget>(t.panel, "ToolBar1");
    auto* bl = new QHBoxLayout(t.balk);
    bl->setContentsMargins(0, 0, 0, 0);
    t.uitvoer = balkknop(t.balk, "BitBtn4", QStringLiteral("Output"), QStringLiteral("Output"));
    t.info = balkknop(t.balk, "inforbutton", QStringLiteral("Info"), QStringLiteral("Info"));
    t.les = balkknop(t.balk, "editorbutton", QStringLiteral("Lesson"), QString());
    t.hulp = balkknop(t.balk, "HelpBtn", QStringLiteral("Help"), QStringLiteral("Help"));
    t.sluit = balkknop(t.balk, "BitBtn1", QStringLiteral("Close"), QStringLiteral("Close"));
    tl->addWidget(t.balk);
    t.titel = maak<QLabel>(t.panel, "titellabel");
    t.titel->setText(titel);
    QFont tf(QStringLiteral("Arial"));
    tf.setPointSize(14);
    tf.setBold(true);
    t.titel->setFont(tf);
    // Stretch 1 gives the title the width that the bar leaves over.
    tl->addWidget(t.titel, 1);
    // Appends to hoofd, so the row lands on top when the window adds it before its other content.
    hoofd->addWidget(t.panel);
    return t;
}

} // namespace pm
