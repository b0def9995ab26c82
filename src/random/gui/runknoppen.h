#pragma once
// What the spinner and the random-numbers windows share around a run: the pause buttons, the
// keys of a running simulation, hiding controls, and the results in a data window.
#include <QString>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>

class QAbstractButton;
class QAction;
class QWidget;

namespace pm {

void verberg(std::initializer_list<QWidget*> w);
void verberg(std::initializer_list<QAction*> a);
void toonfout(const std::exception& e);

// Shows pause state toestand (0 running, 1 a step at a time, 2 paused) on the two buttons; false,
// and the buttons untouched, for any other state.
bool zetpauzeknoppen(QAbstractButton* onderbreek, QAbstractButton* doorgaan, int toestand, bool bezig);

// What the keys of a running simulation do in a window.
struct truntoetsen {
    std::function<void()> stop;
    std::function<void()> pauze;                // pause, or go on
    std::function<void(std::int32_t)> snelheid; // choose a speed from 0 to 2
};

// A key pressed while a simulation runs at speed snelheid: Escape stops, Space pauses or goes on,
// 1 to 3 choose a speed, < and > (or , and .) a slower or faster one; one past the end of the range
// does nothing. False for any other key.
bool runtoets(int toets, const QString& tekst, std::int32_t snelheid, const truntoetsen& doe);

// The results as a data window that opens no files and whose menu's last item closes it.
void toonresultaatdata(QWidget* ouder);

} // namespace pm
