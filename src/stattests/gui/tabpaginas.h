#pragma once
// A stack of pages with a tab bar of its own below it, as the two-group windows show them: a
// tab the window refuses beeps and the bar stays on the page shown.
#include <functional>

class QStackedWidget;
class QTabBar;
class QWidget;

namespace pm {

// A bar of aantal tabs, at the bottom.
QTabBar* maaktabs(QWidget* ouder, int aantal);

// mag decides whether a tab the user picks may show; it beeps itself when it refuses.
void verbindtabs(QStackedWidget* stapel, QTabBar* tabs, std::function<bool(int)> mag);

void toonpagina(QStackedWidget* stapel, QTabBar* tabs, int pagina);

// Back to the first page without asking mag, as after a computation that failed.
void naareerstepagina(QStackedWidget* stapel, QTabBar* tabs);

// The system beep of a refused tab; tests count it.
std::function<void()>& weigerpiep();

} // namespace pm
