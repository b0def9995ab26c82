// The colour question through its responder: the start colour goes in, OK gives the chosen one,
// Cancel (or an invalid answer) leaves the colour as it was.
#include <QColor>
#include <gtest/gtest.h>

#include "core/gui/fontdialoog.h"

namespace pm {
namespace {

TEST(ColourDialog, TheResponderSeesTheStartColourAndDecides)
{
    struct Geval {
        const char* wat;
        bool ok;
        QColor antwoord;
        bool verwacht;
        QColor daarna;
    };
    const QColor start(10, 20, 30);
    const Geval gevallen[] = {
        {"OK with a colour", true, QColor(Qt::yellow), true, QColor(Qt::yellow)},
        {"Cancel", false, QColor(Qt::yellow), false, start},
        {"OK without a valid colour", true, QColor(), false, start},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        QColor gezien;
        auto oud = zetkleurresponder([&](QColor& k) {
            gezien = k;
            k = g.antwoord;
            return g.ok;
        });
        QColor kleur = start;
        EXPECT_EQ(kleurdialoog(kleur), g.verwacht);
        zetkleurresponder(oud);
        EXPECT_EQ(gezien, start);
        EXPECT_EQ(kleur, g.daarna);
    }
}

} // namespace
} // namespace pm
