#pragma once
// What the spinner and the random-numbers windows share around a run: the pause buttons, the
// keys of a running simulation, hiding controls, and the results in a data window.
#include <QString>
#include <cstdint>
#include <exception>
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

// A key pressed while a simulation runs: Escape stops, Space pauses or goes on, 1 to 3 choose a
// speed, < and > (or , and .) a slower or faster one; a speed key at the end of the range does
// nothing. For snelheid, the speed to choose is written back.
enum class truntoets { onbekend, niets, stop, pauze, snelheid };
truntoets runtoets(int toets, const QString& tekst, std::int32_t& snelheid);

// The results as a data window that opens no files and whose menu's last item closes it.
void toonresultaatdata(QWidget* ouder);

} // namespace pm
