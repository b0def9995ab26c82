#pragma once
// References that must never dangle. Windows keep plain references to variables and data sets
// across commands and later ask whether the object is still there. A freed object's address can
// come back as a new object, so the pointer alone can match the wrong one: every variable and
// data set gets a serial number at creation that is never given again, and a reference holds
// both. It is looked up, never read through, until the lookup has found it again.
#include <atomic>
#include <cstdint>

namespace pm {

// A number no earlier call of this run has given.
inline std::uint64_t nieuwserienummer()
{
    static std::atomic<std::uint64_t> volgende{1};
    return volgende.fetch_add(1, std::memory_order_relaxed);
}

template <class T> class tverwijzing {
public:
    tverwijzing() = default;
    tverwijzing(T* object) : object_(object), serie_(object ? object->serienummer : 0) {}

    // The object when it is still the one referred to, else none. Lijst is any range of T
    // (a tlijst iterates over its items); the object must stand in it.
    template <class L> T* in(L& lijst) const
    {
        if (!object_)
            return nullptr;
        for (auto& item : lijst)
            if (&item == object_ && item.serienummer == serie_)
                return object_;
        return nullptr;
    }
    // For a single slot (a data set held by a unique_ptr or a plain pointer).
    bool is(const T* kandidaat) const { return object_ && kandidaat == object_ && kandidaat->serienummer == serie_; }
    bool leeg() const { return object_ == nullptr; }
    void wis() { object_ = nullptr, serie_ = 0; }
    // The address only, for comparing; never read through it.
    const T* adres() const { return object_; }

private:
    T* object_ = nullptr;
    std::uint64_t serie_ = 0;
};

} // namespace pm
