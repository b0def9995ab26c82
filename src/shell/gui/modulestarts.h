#pragma once
// Menu code to module window: one row per code that opens something. A code without a row
// starts nothing.
#include <cstdint>
#include <vector>

namespace pm {

struct tmodulestart {
    std::int32_t code;
    const char* klasse; // the window class
    const char* naam;   // the module, as the user knows it
    void (*start)(std::int32_t code);
};

const std::vector<tmodulestart>& modulestarts();
// None for a code that starts nothing.
const tmodulestart* zoekmodulestart(std::int32_t code);

// Starts the module of the code and returns when its window has closed.
void startmodule(std::int32_t code);

} // namespace pm
