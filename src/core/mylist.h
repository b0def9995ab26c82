#pragma once
// The base of every list the user edits row by row in a list grid (variables, value labels,
// answer options, cases). The grid knows items only through these operations: whether one is
// empty or complete enough to be followed by another, and how to put a new empty one in place.
// A list owns its items; removing an item frees it.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/errors.h"

namespace pm {

class tmylist {
public:
    virtual ~tmylist() = default;
    virtual int Count() const = 0;
    virtual bool isleeg(int index) const = 0;
    virtual bool isgeldig(int index) const = 0;
    // Puts a new empty item (the list's nieuwitem) at index; index Count() appends.
    virtual void voegnieuwitemin(int index) = 0;
    virtual void Delete(int index) = 0;
    void voegnieuwitemtoe() { voegnieuwitemin(Count()); }
};

template <class T> class tlijst : public tmylist {
public:
    tlijst() = default;
    tlijst(const tlijst&) = delete;
    tlijst& operator=(const tlijst&) = delete;
    tlijst(tlijst&& o) noexcept : items_(std::move(o.items_)) { gewijzigd(); }
    tlijst& operator=(tlijst&& o) noexcept
    {
        gewijzigd();
        items_ = std::move(o.items_);
        return *this;
    }

    int Count() const override { return static_cast<int>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    // Index outside 0..Count()-1 is a RangeError.
    T& operator[](int i) { return *items_.at(checked(i)); }
    const T& operator[](int i) const { return *items_.at(checked(i)); }

    virtual std::unique_ptr<T> nieuwitem() const = 0;
    void voegnieuwitemin(int index) override { Insert(index, nieuwitem()); }

    T& Add(std::unique_ptr<T> item)
    {
        gewijzigd();
        items_.push_back(std::move(item));
        return *items_.back();
    }
    T& Insert(int index, std::unique_ptr<T> item)
    {
        if (index < 0 || index > Count())
            throw RangeError();
        gewijzigd();
        return **items_.insert(items_.begin() + index, std::move(item));
    }
    void Delete(int index) override
    {
        const std::size_t i = checked(index);
        gewijzigd();
        items_.erase(items_.begin() + i);
    }
    // Removes the item from the list without freeing it.
    std::unique_ptr<T> Extract(int index)
    {
        std::unique_ptr<T> item = std::move(items_.at(checked(index)));
        gewijzigd();
        items_.erase(items_.begin() + index);
        return item;
    }
    void Exchange(int i, int j)
    {
        gewijzigd();
        std::swap(items_.at(checked(i)), items_.at(checked(j)));
    }
    // Puts item orde[i] at place i. orde must name every place once (RangeError otherwise, with
    // nothing changed).
    void herschik(const std::vector<std::int32_t>& orde)
    {
        if (orde.size() != items_.size())
            throw RangeError();
        std::vector<bool> gezien(orde.size());
        for (const std::int32_t j : orde) {
            if (j < 0 || j >= Count() || gezien[static_cast<std::size_t>(j)])
                throw RangeError();
            gezien[static_cast<std::size_t>(j)] = true;
        }
        std::vector<std::unique_ptr<T>> nieuw;
        nieuw.reserve(items_.size());
        for (const std::int32_t j : orde)
            nieuw.push_back(std::move(items_[static_cast<std::size_t>(j)]));
        gewijzigd();
        items_.swap(nieuw);
    }
    void Clear()
    {
        gewijzigd();
        items_.clear();
    }
    void reserve(int n) { items_.reserve(static_cast<std::size_t>(n)); }

    // Iteration over the items themselves.
    template <class P> struct iter {
        P p;
        auto& operator*() const { return **p; }
        iter& operator++()
        {
            ++p;
            return *this;
        }
        bool operator!=(const iter& o) const { return p != o.p; }
    };
    auto begin() { return iter<typename std::vector<std::unique_ptr<T>>::iterator>{items_.begin()}; }
    auto end() { return iter<typename std::vector<std::unique_ptr<T>>::iterator>{items_.end()}; }
    auto begin() const { return iter<typename std::vector<std::unique_ptr<T>>::const_iterator>{items_.begin()}; }
    auto end() const { return iter<typename std::vector<std::unique_ptr<T>>::const_iterator>{items_.end()}; }

protected:
    // Items that keep something derived from their list's order hear of every change to it.
    static void gewijzigd()
    {
        if constexpr (requires { T::lijstgewijzigd(); })
            T::lijstgewijzigd();
    }
    std::size_t checked(int i) const
    {
        if (i < 0 || i >= Count())
            throw RangeError();
        return static_cast<std::size_t>(i);
    }

private:
    std::vector<std::unique_ptr<T>> items_;
};

} // namespace pm
