#pragma once
// Text measures that do not depend on the fonts installed: every character is (points - 2)
// pixels wide, a line is points + 4 high with one pixel of leading.
#include "core/tekstmaat.h"

namespace pm::test {

class VasteMaat : public ttekstmaat {
public:
    static int letter(const QFont& f) { return f.pointSize() - 2; }
    int breedte(const QFont& f, const QString& t) const override { return letter(f) * static_cast<int>(t.size()); }
    int hoogte(const QFont& f) const override { return f.pointSize() + 4; }
    int leading(const QFont&) const override { return 1; }
    int ascent(const QFont& f) const override { return f.pointSize() + 1; }
};

} // namespace pm::test
