#pragma once
// What the two dancing windows share without widgets: their row of the run frame, the class
// count of classes never designed, and the memory ring of remembered samples.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/simstand.h"

namespace pm {

class tindeling;
class tsetup;

// Step waits for Next with the timer off; Normal 500 ms; Fast 150 ms. No keys.
tsimsnelheden danssnelheden();
inline constexpr ttoetsmodus danstoetsen = ttoetsmodus::geen;

// The class count of a variable whose equal classes have no start yet: veel above boven valid
// values, else the larger of valid div 3 and 2.
std::int32_t klassenaantalregel(std::int32_t geldig, std::int32_t boven, std::int32_t veel);
// The dancing windows' rule (10 above 20) and the many-samples opener's (30 above 30).
inline std::int32_t dansklassenaantal(std::int32_t geldig)
{
    return klassenaantalregel(geldig, 20, 10);
}
inline std::int32_t veelklassenaantal(std::int32_t geldig)
{
    return klassenaantalregel(geldig, 30, 30);
}
// Sets the rule's count on a definition that was never designed, then prepares it.
void zetdansklassen(tindeling& indeling, std::int32_t aantal);

// The data set's own selection, kept case by case while a dancing window draws its samples in
// the same marks. bewaarselectie keeps s's (none: nothing); herstelselectie gives it back to the
// cases it covers; selecteeralles selects every case and keeps that.
void bewaarselectie(std::vector<std::uint8_t>& bewaard, const tsetup* s);
void herstelselectie(const std::vector<std::uint8_t>& bewaard, tsetup& s);
void selecteeralles(std::vector<std::uint8_t>& bewaard, tsetup& s);

// The remembered samples: a fixed number of slots, the newest at index. A length below 1 keeps
// nothing.
template <class T> class tgeheugenring {
public:
    explicit tgeheugenring(std::int32_t lengte) : slots_(static_cast<std::size_t>(lengte > 0 ? lengte : 0)) {}
    std::int32_t lengte() const { return static_cast<std::int32_t>(slots_.size()); }
    bool actief() const { return !slots_.empty(); }
    std::int32_t index = 0;

    // The next slot, overwriting the oldest.
    void bewaar(std::unique_ptr<T> item)
    {
        if (slots_.empty())
            return;
        index = (index + 1) % lengte();
        slots_[static_cast<std::size_t>(index)] = std::move(item);
    }
    void leeg()
    {
        for (auto& s : slots_)
            s.reset();
    }
    const T* slot(std::int32_t i) const { return slots_.at(static_cast<std::size_t>(i)).get(); }
    // Every filled slot but the newest, in slot order.
    template <class F> void oudere(F&& f) const
    {
        for (std::int32_t i = 0; i < lengte(); ++i)
            if (i != index && slots_[static_cast<std::size_t>(i)])
                f(*slots_[static_cast<std::size_t>(i)]);
    }

private:
    std::vector<std::unique_ptr<T>> slots_;
};

} // namespace pm
