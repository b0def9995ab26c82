#pragma once
// The rules of the two-variable chooser that need no window: the texts of each purpose and where
// a double-clicked variable goes.
#include <cstdint>

namespace pm {

// The caller's purpose (modus 1 to 6) and the texts it gives the dialog.
struct ttweevarmodus {
    const char* caption;
    const char* eerste; // title of the first slot
    const char* tweede; // title of the second slot
    std::int32_t helpcontext;
};
// None for a number outside 1..6: the dialog then keeps the texts it has.
const ttweevarmodus* tweevarmodus(std::int32_t modus);

enum class tslotkeuze : std::uint8_t { eerste, tweede, geen, vol };
// A double-click fills the first empty slot; the first slot's own variable does not go into the
// second one, and with both full nothing changes (vol: the dialog beeps).
tslotkeuze dubbelklikslot(bool eerstegevuld, bool tweedegevuld, bool zelfdealseerste);

} // namespace pm
