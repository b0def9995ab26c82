#include <QDir>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/desktop/display.h"

using namespace pm;

namespace {
// Messages are compared in full, so a change of wording in the product has to be made here too.
// The name at the front is the first argument passed to missingDisplayMessage.
const char* const kNotSet =
    "Pellimor needs a graphical desktop: no display was found (DISPLAY and WAYLAND_DISPLAY are not set)";
}

TEST(Display, FoundOrChosenOrTheOneLine)
{
    struct Case {
        const char* what;
        QStringList arguments;
        QStringList environment; // NAME=value
        const char* message;     // empty: the program starts
    };
    // Only ":0" and the socket /run/w/wayland-0 answer.
    const DisplayProbe probe = [](const QString& platform, const QString& name) {
        // The Wayland name has to arrive as a full path. WAYLAND_DISPLAY=wayland-0 with
        // XDG_RUNTIME_DIR=/run/w passes only when the two are joined to /run/w/wayland-0 before
        // the probe is asked.
        return (platform == "xcb" && name == ":0") || (platform == "wayland" && name == "/run/w/wayland-0");
    };
    // The rows also fix which source wins. With -display :98 and DISPLAY=:0 the message names :98,
    // although :0 would answer. A platform such as offscreen or vnc starts with no display named,
    // while xcb still needs one. With several candidates a single answering one is enough, and a
    // gone display is named only if its platform was allowed.
    const Case cases[] = {
        {"nothing set", {}, {"HOME=/root"}, kNotSet},
        {"empty DISPLAY", {}, {"DISPLAY="}, kNotSet},
        {"an X display", {}, {"DISPLAY=:0"}, ""},
        {"a Wayland display", {}, {"WAYLAND_DISPLAY=wayland-0", "XDG_RUNTIME_DIR=/run/w"}, ""},
        {"a Wayland socket by its path", {}, {"WAYLAND_DISPLAY=/run/w/wayland-0"}, ""},
        {"platform in the environment", {}, {"QT_QPA_PLATFORM=offscreen"}, ""},
        {"platform on the command line", {"-platform", "offscreen"}, {}, ""},
        {"double-dash platform", {"--platform", "offscreen"}, {}, ""},
        {"a file argument only", {"lesson.kws"}, {}, kNotSet},
        {"X11 asked for, none there", {}, {"QT_QPA_PLATFORM=xcb;wayland"}, kNotSet},
        {"X11 asked for on the command line", {"-platform", "xcb"}, {}, kNotSet},
        {"X11 asked for and there", {}, {"QT_QPA_PLATFORM=xcb;wayland", "DISPLAY=:0"}, ""},
        {"the command line overrides the environment", {"-platform", "offscreen"}, {"QT_QPA_PLATFORM=xcb"}, ""},
        {"a platform with options", {}, {"QT_QPA_PLATFORM=vnc:size=800x600"}, ""},
        {"a display that is gone", {}, {"DISPLAY=:99"},
         "Pellimor needs a graphical desktop: the display :99 cannot be opened"},
        {"gone, with X11 and Wayland asked for", {}, {"QT_QPA_PLATFORM=xcb;wayland", "DISPLAY=:99"},
         "Pellimor needs a graphical desktop: the display :99 cannot be opened"},
        {"both gone", {}, {"DISPLAY=:99", "WAYLAND_DISPLAY=wayland-9", "XDG_RUNTIME_DIR=/run/w"},
         "Pellimor needs a graphical desktop: neither the display :99 nor /run/w/wayland-9 can be opened"},
        {"X gone, Wayland there", {}, {"DISPLAY=:99", "WAYLAND_DISPLAY=/run/w/wayland-0"}, ""},
        {"Wayland there but only X11 asked for", {}, {"QT_QPA_PLATFORM=xcb", "DISPLAY=:99",
                                                      "WAYLAND_DISPLAY=/run/w/wayland-0"},
         "Pellimor needs a graphical desktop: the display :99 cannot be opened"},
        {"-platform with nothing after it", {"-platform"}, {}, kNotSet},
        {"-display names the X display", {"-display", ":0"}, {"DISPLAY=:99"}, ""},
        {"-display names a gone one", {"-display", ":98"}, {"DISPLAY=:0"},
         "Pellimor needs a graphical desktop: the display :98 cannot be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts empty, so the DISPLAY of the machine running the test cannot slip in. Each entry
        // is split at its first equals sign: QT_QPA_PLATFORM=vnc:size=800x600 keeps
        // vnc:size=800x600 as its value.
        QProcessEnvironment env;
        for (const QString& kv : c.environment)
            env.insert(kv.section('=', 0, 0), kv.section('=', 1));
        EXPECT_EQ(missingDisplayMessage("Pellimor", c.arguments, env, probe).toStdString(), c.message);
    }
}

TEST(Display, ProbeConnectsForReal)
{
    // An X display number nobody serves, and a Wayland socket that is there and one that is not.
    EXPECT_FALSE(displayAnswers("xcb", ":7391"));
    // Removes the socket file with the folder when the test ends.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray path = dir.filePath("wayland-test").toLocal8Bit();
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less leaves room for a closing zero byte. The copy below brings none along; it
    // comes from the zero-initialised address.
    ASSERT_LT(path.size(), qsizetype(sizeof address.sun_path));
    std::memcpy(address.sun_path, path.constData(), path.size());
    ASSERT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Without listen a connect to the bound path would be refused. No accept is needed, since the
    // connection completes in the waiting queue.
    ASSERT_EQ(::listen(s, 1), 0);
    EXPECT_TRUE(displayAnswers("wayland", QString::fromLocal8Bit(path)));
    EXPECT_FALSE(displayAnswers("wayland", dir.filePath("wayland-none")));
    {
        // Beside the socket, its bare name would reach it; only a full path counts.
        const QString cwd = QDir::currentPath();
        // The current folder belongs to the whole process, so it is put back right after the
        // check.
        QDir::setCurrent(dir.path());
        EXPECT_FALSE(displayAnswers("wayland", "wayland-test")) << "a name, not a path";
        QDir::setCurrent(cwd);
    }
    // The name starts with a slash, so it is its length of 301 characters that must get it
    // refused, not a missing path.
    EXPECT_FALSE(displayAnswers("wayland", "/" + QString(300, 'w'))) << "longer than a socket address holds";
    ::close(s);
}
