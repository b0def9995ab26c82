#pragma once
// Opens a timing experiment through the launcher with a clock moved by hand: the frame's
// clock and the window's stopwatch both read `ms`, so a test says exactly how long a reaction
// or an interval took. The body runs while the window is shown; other modal dialogs it opens go
// to `ander` (cancelled without one).
#include <QApplication>
#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

#include "core/simklok.h"
#include "experiments/stopwatch.h"
#include "core/gui/modaal.h"
#include "shell/gui/modulestarts.h"

namespace pm::test {

struct thandklok {
    std::int64_t ms = 200000;
};

template <typename F>
void viahandklok(std::int32_t code, const std::function<void(F&, thandklok&)>& body,
                 const std::function<int(QDialog&)>& ander = {})
{
    auto klok = std::make_shared<thandklok>();
    const tklokbron vorigeklok = zetsimklok([klok] { return klok->ms; });
    bool gezien = false;
    const tmodaaltoner vorige = zetmodaaltoner([&](QDialog& d) {
        auto* f = dynamic_cast<F*>(&d);
        if (!f)
            return ander ? ander(d) : 2;
        if (gezien)
            return 2;
        gezien = true;
        f->stopwatch = TStopWatch(false, tstempelbron{[klok] { return klok->ms; }, 1000, false});
        f->show();
        QApplication::processEvents();
        body(*f, *klok);
        return 2;
    });
    startmodule(code);
    zetmodaaltoner(vorige);
    zetsimklok(vorigeklok);
    EXPECT_TRUE(gezien) << "the launcher showed the window of code " << code;
}

} // namespace pm::test
