/*
 * Feeds hand-made key events to venstertoets and checks which ones it reports as taken. The
 * handler in tproefvenster decides per press, while the flag spatie carries a taken Space from its
 * press to its release. Each test makes its own tproefvenster, so neither the flag nor the
 * recorded keys leak between tests.
 */
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

#include "core/gui/venstertoets.h"

using namespace pm;

namespace {

// A window whose filter takes Space and 'x', and notes every key it is handed.
struct tproefvenster {
    QWidget venster;
    // Child of venster, which deletes it; venster must therefore be declared first.
    QPushButton* knop = new QPushButton(&venster);
    // Handed to venstertoets by reference and kept between calls, so a release can be matched to
    // an earlier press.
    bool spatie = false;
    std::vector<int> gekregen;

    bool filter(QObject* object, QEvent& event, bool alleenvenster = false)
    {
        return venstertoets(
            venster, object, &event, spatie,
            [this](int toets, QChar teken) {
                // Noted before the decision, so refused keys such as A are recorded too.
                gekregen.push_back(toets);
                return toets == Qt::Key_Space || teken == QLatin1Char('x');
            },
            alleenvenster);
    }
};

QKeyEvent druk(int toets, const QString& tekst = {}) { return {QEvent::KeyPress, toets, Qt::NoModifier, tekst}; }
QKeyEvent los(int toets, bool herhaling = false)
{
    return {QEvent::KeyRelease, toets, Qt::NoModifier, QString(), herhaling};
}

TEST(Venstertoets, ATakenSpaceSwallowsItsReleaseOnceAndOtherKeysPassOn)
{
    tproefvenster p;
    auto d = druk(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_TRUE(p.filter(p.knop, d));
    // The auto-repeat release is swallowed without ending the taken state; the real release after
    // it is swallowed as well and does end it.
    auto herhaald = los(Qt::Key_Space, true);
    EXPECT_TRUE(p.filter(p.knop, herhaald)) << "an auto-repeat release keeps the press taken";
    auto l = los(Qt::Key_Space);
    EXPECT_TRUE(p.filter(p.knop, l));
    auto nogmaals = los(Qt::Key_Space);
    EXPECT_FALSE(p.filter(p.knop, nogmaals)) << "only the release of the taken press is swallowed";

    auto x = druk(Qt::Key_X, QStringLiteral("x"));
    EXPECT_TRUE(p.filter(&p.venster, x));
    // Only Space has its release swallowed: the x press was taken, yet its release passes on.
    auto lx = los(Qt::Key_X);
    EXPECT_FALSE(p.filter(&p.venster, lx));
    auto ls = los(Qt::Key_Space);
    EXPECT_FALSE(p.filter(p.knop, ls)) << "a taken x leaves a later Space release alone";
    auto a = druk(Qt::Key_A, QStringLiteral("a"));
    EXPECT_FALSE(p.filter(p.knop, a));
    // Three presses reached the handler; none of the releases did.
    EXPECT_EQ(p.gekregen, (std::vector<int>{Qt::Key_Space, Qt::Key_X, Qt::Key_A}));
}

TEST(Venstertoets, KeysOutsideTheWindowOrOfItsWidgetsWhenOnlyTheWindowsAreLeftAlone)
{
    tproefvenster p;
    QWidget ander;
    auto d = druk(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_FALSE(p.filter(&ander, d));
    // The last argument limits the filter to the window itself, so its own button is now ignored,
    // and the handler is not even asked.
    EXPECT_FALSE(p.filter(p.knop, d, true));
    EXPECT_TRUE(p.gekregen.empty());
    EXPECT_FALSE(p.spatie);
    EXPECT_TRUE(p.filter(&p.venster, d, true));
    QEvent anders(QEvent::FocusIn);
    EXPECT_FALSE(p.filter(&p.venster, anders));
    // Still one key, from the Space sent to the window; the focus event never reached the handler.
    EXPECT_EQ(p.gekregen.size(), 1u);
}

} // namespace
