#include "core/persoonopslag.h"

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <unordered_map>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define PM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PM_ASAN 1
#endif
#endif

namespace pm::opslag {

namespace {

// Blocks are aligned to their size, so a slice finds its block by masking its address. They are
// mapped from the system directly: the allocator would waste most of a block on its alignment.
constexpr std::size_t blokgrootte = std::size_t(1) << 16;
constexpr std::size_t kop = 64; // the header, so slices keep alignments up to 64
// Blocks are mapped this many bytes at a time, on huge-page bounds and asking for huge pages: a
// pass over the cases in another order than they were made in then misses the page tables far
// less often.
constexpr std::size_t gebiedgrootte = std::size_t(32) << 20;
constexpr std::size_t grotepagina = std::size_t(2) << 20;

// Freed blocks kept for the next ones, up to this many bytes: fresh pages cost a fault each, and a
// data set read again (or rebuilt) would otherwise pay them all again.
constexpr std::size_t bewaargrens = std::size_t(256) << 20;

std::atomic<std::int64_t> gemapt{0};

// Under the address sanitizer every byte of a block that no live slice holds is poisoned, so a
// read through a freed case, or past the end of a live one, is reported like any heap fault. The
// macros do nothing in other builds.
#ifdef PM_ASAN
// The sizes of the live slices, which geefterug is not told.
std::mutex& maatslot()
{
    static auto* m = new std::mutex;
    return *m;
}
std::unordered_map<const void*, std::size_t>& maten()
{
    static auto* m = new std::unordered_map<const void*, std::size_t>;
    return *m;
}
void onthoudmaat(const void* p, std::size_t n)
{
    std::lock_guard<std::mutex> l(maatslot());
    maten()[p] = n;
}
void vergiftigslice(const void* p)
{
    std::size_t n = 0;
    {
        std::lock_guard<std::mutex> l(maatslot());
        const auto it = maten().find(p);
        if (it == maten().end())
            return;
        n = it->second;
        maten().erase(it);
    }
    ASAN_POISON_MEMORY_REGION(p, n);
}
#else
void onthoudmaat(const void*, std::size_t) {}
void vergiftigslice(const void*) {}
#endif

std::mutex& blokslot()
{
    static auto* m = new std::mutex;
    return *m;
}

struct blok {
    // Live slices, plus one while the block is some thread's current block.
    std::atomic<std::int64_t> levend;
    std::size_t grootte;
};

std::vector<void*>& bewaard()
{
    static auto* v = [] {
        auto* w = new std::vector<void*>;
        w->reserve(bewaargrens / blokgrootte); // so keeping one never allocates
        return w;
    }();
    return *v;
}

void* mapuitgelijnd(std::size_t grootte, std::size_t uitlijning = blokgrootte)
{
    const std::size_t ruim = grootte + uitlijning;
    void* p = mmap(nullptr, ruim, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    const auto begin = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t a = (begin + uitlijning - 1) & ~(uitlijning - 1);
    if (a > begin)
        munmap(p, a - begin);
    if (const std::size_t na = ruim - (a - begin) - grootte; na > 0)
        munmap(reinterpret_cast<void*>(a + grootte), na);
    return reinterpret_cast<void*>(a);
}

blok* maakblok(std::size_t grootte)
{
    void* p = nullptr;
    if (grootte == blokgrootte) {
        static char* gebied = nullptr;
        static std::size_t over = 0;
        std::lock_guard<std::mutex> l(blokslot());
        if (!bewaard().empty()) {
            p = bewaard().back();
            bewaard().pop_back();
        } else if (over == 0) {
            gebied = static_cast<char*>(mapuitgelijnd(gebiedgrootte, grotepagina));
            madvise(gebied, gebiedgrootte, MADV_HUGEPAGE); // only advice: without it all still works
            over = gebiedgrootte;
        }
        if (!p) {
            p = gebied;
            gebied += blokgrootte;
            over -= blokgrootte;
        }
    } else {
        p = mapuitgelijnd(grootte);
    }
    gemapt.fetch_add(static_cast<std::int64_t>(grootte), std::memory_order_relaxed);
    ASAN_UNPOISON_MEMORY_REGION(p, kop);
    if (grootte == blokgrootte)
        ASAN_POISON_MEMORY_REGION(static_cast<char*>(p) + kop, grootte - kop);
    return new (p) blok{{1}, grootte};
}

void laatlos(blok* b) noexcept
{
    if (b->levend.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        const std::size_t grootte = b->grootte;
        b->~blok();
        gemapt.fetch_sub(static_cast<std::int64_t>(grootte), std::memory_order_relaxed);
        if (grootte == blokgrootte) {
            std::lock_guard<std::mutex> l(blokslot());
            if (bewaard().size() < bewaargrens / blokgrootte) {
                ASAN_POISON_MEMORY_REGION(b, grootte);
                bewaard().push_back(b);
                return;
            }
        }
        // The addresses may be mapped again for anything else.
        ASAN_UNPOISON_MEMORY_REGION(b, grootte);
        munmap(b, grootte);
    }
}

struct huidig {
    blok* b = nullptr;
    std::size_t vrij = kop; // offset of the first free byte
    ~huidig();
};

thread_local bool voorbij = false; // this thread's current block was already let go
thread_local huidig dezedraad;

huidig::~huidig()
{
    voorbij = true;
    if (b)
        laatlos(b);
    b = nullptr;
}

// A block for one slice, freed with it: too large to share, or asked for after the thread let
// its current block go.
void* eigenblok(std::size_t n)
{
    const std::size_t grootte = (kop + n + blokgrootte - 1) / blokgrootte * blokgrootte;
    blok* b = maakblok(grootte);
    char* slice = reinterpret_cast<char*>(b) + kop; // the block's own count is this slice's
    ASAN_UNPOISON_MEMORY_REGION(slice, n);
    ASAN_POISON_MEMORY_REGION(slice + n, grootte - kop - n);
    return slice;
}

} // namespace

void* neem(std::size_t n, std::size_t uitlijning)
{
    if (n == 0)
        n = 1;
    if (n > (blokgrootte - kop) / 4 || voorbij)
        return eigenblok(n);
    huidig& h = dezedraad;
    std::size_t begin = (h.vrij + uitlijning - 1) & ~(uitlijning - 1);
    if (!h.b || begin + n > blokgrootte) {
        blok* nieuw = maakblok(blokgrootte);
        if (h.b)
            laatlos(h.b);
        h.b = nieuw;
        begin = kop;
    }
    h.b->levend.fetch_add(1, std::memory_order_relaxed);
    h.vrij = begin + n;
    char* slice = reinterpret_cast<char*>(h.b) + begin;
    ASAN_UNPOISON_MEMORY_REGION(slice, n);
    onthoudmaat(slice, n);
    return slice;
}

void geefterug(void* p) noexcept
{
    if (!p)
        return;
    vergiftigslice(p);
    const auto adres = reinterpret_cast<std::uintptr_t>(p);
    laatlos(reinterpret_cast<blok*>(adres & ~(blokgrootte - 1)));
}

std::int64_t gemaptebytes()
{
    return gemapt.load(std::memory_order_relaxed);
}

} // namespace pm::opslag
