// The chart window on its own, filled as the views fill it.
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "core/bestandsdialogen.h"
#include "output/gui/statplotform.h"
#include "platform/chart/gui/chartwidget.h"

using namespace pm;

// Ten points at 4 per page make three pages of 4, 4 and 2, so two clicks on Next reach the end. A
// limit of 0 means no paging, and the buttons stay hidden.
TEST(Statplotform, PagingButtonsShowOnlyForALimitedNumberOfPointsPerPageAndFollowThePage)
{
    struct Geval {
        int perpagina;
        bool zichtbaar;
    };
    for (const Geval g : {Geval{0, false}, Geval{4, true}}) {
        SCOPED_TRACE(g.perpagina);
        Tstatplotform w;
        Chart& c = w.Chart1->chart();
        ChartSeries& s = c.addSeries();
        for (int i = 0; i < 10; ++i) s.add(i + 1);
        c.setMaxPointsPerPage(g.perpagina);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_EQ(w.windowTitle(), "Data plot");
        EXPECT_EQ(c.titleFontPixels(), 19);
        EXPECT_EQ(c.backWallColor(), QColor(Qt::white));
        EXPECT_EQ(w.ButtonNext->isVisible(), g.zichtbaar);
        EXPECT_EQ(w.ButtonPrevious->isVisible(), g.zichtbaar);
        if (!g.zichtbaar) continue;
        EXPECT_FALSE(w.ButtonPrevious->isEnabled());
        EXPECT_TRUE(w.ButtonNext->isEnabled());
        w.ButtonNext->click();
        w.ButtonNext->click();
        EXPECT_EQ(c.page(), 3);
        EXPECT_FALSE(w.ButtonNext->isEnabled()) << "the last of three pages";
        EXPECT_TRUE(w.ButtonPrevious->isEnabled());
        w.ButtonPrevious->click();
        EXPECT_EQ(c.page(), 2);
        EXPECT_TRUE(w.ButtonNext->isEnabled());
    }
}

TEST(Statplotform, TheExportDialogSavesThePictureUnderTheChosenName)
{
    QTemporaryDir map;
    const QString pad = map.filePath("plot"); // the default extension is added
    // Answers the file dialog in place of a user. The responder is global and this one refers to
    // local variables, so the previous one is kept to be put back.
    const tbestandsresponder eerder = zetbestandsresponder([&](tbestandsvraag& vraag, QString& gekozen) {
        EXPECT_EQ(vraag.soort, tbestandsdialoog::bewaren);
        gekozen = pad;
        return true;
    });
    Tstatplotform w;
    w.Chart1->chart().addSeries().add(3);
    w.resize(400, 300);
    w.Button1Click();
    // Put back before the checks, because a failing ASSERT leaves the test at once.
    zetbestandsresponder(eerder);
    // The image is null when no such file can be read, so this also checks that ".png" was added.
    QImage beeld(pad + ".png");
    ASSERT_FALSE(beeld.isNull());
    // The picture has the size of the chart widget, not the 400 by 300 of the window.
    EXPECT_EQ(beeld.size(), w.Chart1->size());
}
