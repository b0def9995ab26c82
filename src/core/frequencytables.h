#pragma once
// Frequency and cross tables: counts of the selected cases per class of a class definition, one
// column per split group. Percentages and layout are the views' business; cells hold counts.
//
// A column holds at most 1001 classes (indexes 0 to 1000): a class definition has at most 1000
// classes, and a Label definition's classes are its labels. A value whose class lies beyond a
// column's entries is not counted.
//
// Counting adds to what the structures hold, so every run starts from newly made ones. Lists
// own their columns and tables; a cross table owns its total column, a cross-table list its
// table of totals.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/errors.h"
#include "core/indeling.h"
#include "core/persoon.h"

namespace pm {

inline constexpr int maxfrekklassen = 1001;

class tfrekcolumn {
public:
    // n from 1 to 1001; anything else is a RangeError.
    explicit tfrekcolumn(std::int32_t n);

    void tel(const tgegrecord& w, const tindeling& d);
    // Each answer option whose code is among the members counts once, at its place in the list.
    // Gives the number of counts added.
    int telleden(const tindeling& d, const tset& leden);
    // One more in class k; false (nothing counted) for a class beyond the column.
    bool verhoog(std::int32_t k);
    void cumuleer();

    std::int32_t Count() const { return n; }

    std::vector<std::int32_t> aantallen;
    std::vector<std::int32_t> cumulatief;
    std::int32_t n;
    std::int32_t totaal = 0;
};

// The owning list the tables are made of.
template <class T> class tlijstvan {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    T& Add(std::unique_ptr<T> item)
    {
        items_.push_back(std::move(item));
        return *items_.back();
    }
    T& operator[](int i) { return *items_.at(index(i)); }
    const T& operator[](int i) const { return *items_.at(index(i)); }

private:
    std::size_t index(int i) const
    {
        if (i < 0 || i >= Count())
            throw RangeError();
        return static_cast<std::size_t>(i);
    }
    std::vector<std::unique_ptr<T>> items_;
};

class tfreklist : public tlijstvan<tfrekcolumn> {
public:
    // totaal := the sum of all columns over totaal's entries, then cumulated. The columns
    // themselves are cumulated by the caller.
    void maaktotaal(tfrekcolumn& totaal) const;
};

// Column c holds the row classes of column class c.
class tcross : public tlijstvan<tfrekcolumn> {
public:
    // r rows (1 to 1001), c columns (0 to 1001); a RangeError otherwise.
    tcross(std::int32_t r, std::int32_t c);
    void maaktotaal();

    std::unique_ptr<tfrekcolumn> totaal; // row totals
};

class tcrosslist : public tlijstvan<tcross> {
public:
    std::unique_ptr<tcross> totalen; // the caller makes it; none at creation
};

} // namespace pm
