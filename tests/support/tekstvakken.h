#pragma once
// Text rectangles measured with the fonts they are drawn in, and the check that none leaves
// its area or crosses another. Pictures are never compared.
#include <QRect>
#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pm::test {

struct ttekstvak {
    QString tekst;
    QRect vak;
};

inline std::string beschrijf(const ttekstvak& v)
{
    return "\"" + v.tekst.toStdString() + "\" at (" + std::to_string(v.vak.x()) + "," + std::to_string(v.vak.y()) +
           " " + std::to_string(v.vak.width()) + "x" + std::to_string(v.vak.height()) + ")";
}

// Each box inside `binnen` and no two crossing.
inline ::testing::AssertionResult vrijetekst(const std::vector<ttekstvak>& vakken, const QRect& binnen)
{
    for (std::size_t i = 0; i < vakken.size(); ++i) {
        if (!binnen.contains(vakken[i].vak))
            return ::testing::AssertionFailure() << beschrijf(vakken[i]) << " leaves " << binnen.width() << "x"
                                                 << binnen.height() << " at (" << binnen.x() << "," << binnen.y()
                                                 << ")";
        for (std::size_t j = i + 1; j < vakken.size(); ++j)
            if (vakken[i].vak.intersects(vakken[j].vak))
                return ::testing::AssertionFailure() << beschrijf(vakken[i]) << " crosses " << beschrijf(vakken[j]);
    }
    return ::testing::AssertionSuccess();
}

} // namespace pm::test
