#pragma once
// Opens a window through the launcher as a user does, with Begin's seeding from the clock
// replaced by a fixed seed so that a run repeats exactly; the body runs while the window is
// shown. Other modal dialogs it opens go to `ander`; without one such a dialog fails the test.
#include <QApplication>
#include <QDialog>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>

#include "games/simvensters.h"
#include "platform/random.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"

namespace pm::test {

template <std::uint64_t zaad> void vastzaad() { programRandom().seed(zaad); }

template <typename F, std::uint64_t zaad>
void viastart(std::int32_t code, const std::function<void(F&)>& body, const std::function<int(QDialog&)>& ander = {})
{
    const tzaaier vorigezaaier = zetzaaier(vastzaad<zaad>);
    bool gezien = false;
    const tmodaaltoner vorigetoner = zetmodaaltoner([&](QDialog& d) {
        if (auto* f = dynamic_cast<F*>(&d)) {
            f->show();
            QApplication::processEvents();
            body(*f);
            gezien = true;
            return 2;
        }
        if (!ander) {
            ADD_FAILURE() << "an unexpected dialog: " << d.metaObject()->className();
            return 2;
        }
        return ander(d);
    });
    startmodule(code);
    zetmodaaltoner(vorigetoner);
    zetzaaier(vorigezaaier);
    EXPECT_TRUE(gezien) << "the launcher showed the window of code " << code;
}

} // namespace pm::test
