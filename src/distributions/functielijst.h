#pragma once
// The list of distribution plots: the curves of the plots page and the ranges of its chart, one
// document that is stored as a .dst file (six extended settings, an int32 count, then the
// 51-byte items). The list owns its items. Loading and saving report how they went and show
// nothing; the window turns a failure into a message.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/modelbestand.h"
#include "maths/verdeling.h"
#include "platform/binstream.h"

namespace pm {

class tfunctielijst {
public:
    // The size of the settings and the count before the items.
    static constexpr qint64 kopgrootte = 64;

    long double afstandstrepen = 0;
    long double eerstestreep = 0;
    long double xvan = 0;
    long double xtot = 0;
    long double yvan = 0;
    long double ytot = 0;

    // An empty list with the chart's defaults: x from -3 to 3, y from 0, ticks and y maximum
    // left to the program.
    static std::unique_ptr<tfunctielijst> create();
    // A list read from a file or an http(s) address. An empty name gives an empty list with all
    // settings zero; a name that cannot be opened or fetched gives the defaults of create.
    static std::unique_ptr<tfunctielijst> laadvanurl(const QString& naam, tleesuitkomst* uitkomst = nullptr);
    // Reads what the stream holds into this list; items are read while whole ones remain.
    tleesuitkomst lees(BinaryStream& s);
    void schrijf(BinaryStream& s) const;
    // Writes through a temporary file renamed over the target; false when that failed, and the
    // old file is then as it was.
    bool bewaar(const QString& naam) const;

    int count() const { return static_cast<int>(items_.size()); }
    tverdeling& item(int i) { return *items_.at(static_cast<std::size_t>(i)); }
    const tverdeling& item(int i) const { return *items_.at(static_cast<std::size_t>(i)); }
    void add(const tverdeling& v) { items_.push_back(std::make_unique<tverdeling>(v)); }
    void remove(int i) { items_.erase(items_.begin() + i); }
    void clear() { items_.clear(); }

    // Called after each item bewaar writes; a test makes it throw StreamError to break a write off.
    static std::function<void(int)> naitem;

private:
    std::vector<std::unique_ptr<tverdeling>> items_;
};

} // namespace pm

namespace pm {

// What the window's Open, start file and Save do with the list, each telling the user once
// through melding what went wrong.
// Open: a name that cannot be read at all leaves the current list; a damaged file replaces it
// with what was read. True when the list was replaced.
bool openfunctielijst(std::unique_ptr<tfunctielijst>& lijst, const QString& naam);
// The start file: anything unreadable falls back to the defaults.
std::unique_ptr<tfunctielijst> startfunctielijst(const QString& naam);
// False, after the message, when the file was not written.
bool bewaarfunctielijst(const tfunctielijst& lijst, const QString& naam);

} // namespace pm
