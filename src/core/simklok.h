#pragma once
// The one millisecond clock of the simulation and experiment windows. It is monotonic, so a
// run's catch-up and the timed experiments cannot jump when the system clock is set. Tests
// install a manual clock and move it by hand.
#include <cstdint>
#include <functional>

namespace pm {

using tklokbron = std::function<std::int64_t()>;

// Milliseconds since an arbitrary start; only differences mean anything.
std::int64_t simklok();
// Returns the source that was installed before; an empty one means the monotonic clock.
tklokbron zetsimklok(tklokbron bron);

} // namespace pm
