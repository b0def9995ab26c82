// The look of an in-place editor whose typed text a parser refused.
#include <QLineEdit>
#include <gtest/gtest.h>

#include "core/breuk.h"
#include "core/numbers.h"
#include "core/vars.h"
#include "decisions/gui/weigering.h"

namespace pm {
namespace {

QColor tekstkleur(const QLineEdit& e)
{
    return e.palette().color(QPalette::Text);
}

TEST(RefusedEditor, ShowsTheParsersReasonElseOurs)
{
    struct Geval {
        const char* naam;
        const char* tekst;
        const char* tip;
    };
    // The parser leaves its reason in the global foutmelding for "half" but not for the other two,
    // where the window's own text has to step in. A reason left standing from the first row would
    // show up in the second.
    const Geval gevallen[] = {
        {"no number: the parser's text", "half", "half is not a valid number"},
        {"zero denominator: our text", "1/0", "Not a probability"},
        {"empty: our text", "", "Not a probability"},
    };
    QLineEdit edit;
    // Taken before the first refusal, to compare with after wisweigering.
    const QColor normaal = tekstkleur(edit);
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // What a window does on commit: the reason cleared before the parser runs.
        foutmelding.clear();
        long double w = 0;
        std::int32_t t = 0, n = 0;
        QString z;
        bool p = false, e = false;
        ASSERT_FALSE(leesbreuk(QString::fromUtf8(g.tekst), w, t, n, z, p, e));
        toonweigering(edit, foutmelding, QStringLiteral("Not a probability"));
        EXPECT_EQ(tekstkleur(edit), QColor(Qt::red));
        EXPECT_EQ(edit.toolTip(), QString::fromUtf8(g.tip));
    }
    // Must undo both marks, the colour and the tip.
    wisweigering(edit);
    EXPECT_EQ(tekstkleur(edit), normaal);
    EXPECT_TRUE(edit.toolTip().isEmpty());

    // This parser returns its reason through a parameter, not through the global.
    QString reden;
    long double w = 0;
    ASSERT_FALSE(leesreeel(QStringLiteral("5 euro"), w, reden));
    toonweigering(edit, reden, QStringLiteral("Not a number"));
    // Only the end is compared; how the number is quoted is left open.
    EXPECT_TRUE(edit.toolTip().endsWith(QStringLiteral(" is not a valid number")));
}

} // namespace
} // namespace pm
