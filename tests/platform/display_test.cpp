#include <gtest/gtest.h>

#include "platform/desktop/display.h"

using namespace pm;

TEST(Display, FoundOrChosenOrTheOneLine)
{
    struct Case {
        const char* what;
        QStringList arguments;
        QStringList environment; // NAME=value
        bool shows;
    };
    const Case cases[] = {
        {"nothing set", {}, {"HOME=/root"}, false},
        {"empty DISPLAY", {}, {"DISPLAY="}, false},
        {"an X display", {}, {"DISPLAY=:0"}, true},
        {"a Wayland display", {}, {"WAYLAND_DISPLAY=wayland-0"}, true},
        {"platform in the environment", {}, {"QT_QPA_PLATFORM=offscreen"}, true},
        {"platform on the command line", {"-platform", "offscreen"}, {}, true},
        {"double-dash platform", {"--platform", "offscreen"}, {}, true},
        {"a file argument only", {"lesson.kws"}, {}, false},
        {"X11 asked for, none there", {}, {"QT_QPA_PLATFORM=xcb;wayland"}, false},
        {"X11 asked for on the command line", {"-platform", "xcb"}, {}, false},
        {"X11 asked for and there", {}, {"QT_QPA_PLATFORM=xcb;wayland", "DISPLAY=:1"}, true},
        {"the command line overrides the environment", {"-platform", "offscreen"}, {"QT_QPA_PLATFORM=xcb"}, true},
        {"a platform with options", {}, {"QT_QPA_PLATFORM=vnc:size=800x600"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QProcessEnvironment env;
        for (const QString& kv : c.environment)
            env.insert(kv.section('=', 0, 0), kv.section('=', 1));
        const QString message = missingDisplayMessage("Pellimor", c.arguments, env);
        EXPECT_EQ(message.isEmpty(), c.shows);
        if (!c.shows) {
            EXPECT_EQ(message.toStdString(), "Pellimor needs a graphical desktop: no display was found (DISPLAY and "
                                             "WAYLAND_DISPLAY are not set)");
        }
    }
}
