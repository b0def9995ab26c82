#pragma once
// Text measures of a fixed font for the layout tests: every text 13 pixels high, 8 pixels per
// character.
#include "core/tekstmaat.h"

namespace pm::test {

class Acht : public ttekstmaat {
public:
    int breedte(const QFont&, const QString& t) const override { return 8 * static_cast<int>(t.size()); }
    int hoogte(const QFont&) const override { return 13; }
    int leading(const QFont&) const override { return 0; }
    int ascent(const QFont&) const override { return 10; }
};

} // namespace pm::test
