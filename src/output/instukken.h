#pragma once
// A long job on the GUI thread that the user can stop: it runs in pieces, and the run's event
// loop delivers what is pending (the abort window's button) between two pieces.
#include <functional>

namespace pm {

// Calls stuk until it returns false. Each next piece is queued behind the events pending when
// the piece before it ended, so a click made during a piece is seen before the next one. An
// exception from a piece ends the job and leaves this function.
void loopinstukken(const std::function<bool()>& stuk);

} // namespace pm
