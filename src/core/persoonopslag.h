#pragma once
// Storage for cases: every case, its record and its text list are carved out of large blocks one
// after another, so the cases of a data set made or read in one go lie side by side in memory and
// a pass over all of them reads memory in order. A block is free when the last slice in it is, and is
// then kept for reuse (up to 256 MiB of them) or given back to the system.
// Slices are never reused one by one: a data set that deletes most of its cases keeps the blocks
// of the survivors until those go too. Under the address sanitizer every byte no live slice holds
// is poisoned, so a read through a freed case is reported even while its block lives.
#include <cstddef>
#include <cstdint>

namespace pm::opslag {

// n bytes aligned to uitlijning (a power of two, at most 64) from this thread's current block;
// a slice too large for a block gets a block of its own. Never null (std::bad_alloc instead).
void* neem(std::size_t n, std::size_t uitlijning);
// Gives a slice from neem back; any thread may do so. Null is ignored.
void geefterug(void* p) noexcept;
// Bytes the blocks take from the system now (they are not part of the allocator's heap).
std::int64_t gemaptebytes();

} // namespace pm::opslag
