/*
 * Keeps a tab bar and a stack of pages on the same index, with a callback that can refuse a tab
 * the user picks.
 */
#include "stattests/gui/tabpaginas.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>

namespace pm {

QTabBar* maaktabs(QWidget* ouder, int aantal)
{
    auto* tabs = new QTabBar(ouder);
    tabs->setShape(QTabBar::RoundedSouth);
    for (int i = 0; i < aantal; ++i)
        tabs->addTab(QString());
    return tabs;
}

void verbindtabs(QStackedWidget* stapel, QTabBar* tabs, std::function<bool(int)> mag)
{
    QObject::connect(tabs, &QTabBar::currentChanged, tabs, [stapel, tabs, mag = std::move(mag)](int i) {
        if (i < 0 || i == stapel->currentIndex())
            return;
        if (!mag(i)) {
            // The bar has already moved to tab i when this signal arrives, so a refusal has to put
            // it back on the page still shown, with its signals held meanwhile.
            const QSignalBlocker stil(tabs);
            tabs->setCurrentIndex(stapel->currentIndex());
            return;
        }
        toonpagina(stapel, tabs, i);
    });
}

void toonpagina(QStackedWidget* stapel, QTabBar* tabs, int pagina)
{
    if (pagina < 0 || pagina >= stapel->count())
        return;
    tabs->setCurrentIndex(pagina);
    stapel->setCurrentIndex(pagina);
}

void naareerstepagina(QStackedWidget* stapel, QTabBar* tabs)
{
    if (stapel->currentIndex() == 0)
        return;
    // Unblocked, moving the bar while the stack is still on the old page would run the handler of
    // verbindtabs and ask mag(0).
    const QSignalBlocker stil(tabs);
    tabs->setCurrentIndex(0);
    stapel->setCurrentIndex(0);
}

std::function<void()>& weigerpiep()
{
    // Handed out by reference, so assigning to the result replaces the beep for every later
    // caller.
    static std::function<void()> b = [] { QApplication::beep(); };
    return b;
}

} // namespace pm
