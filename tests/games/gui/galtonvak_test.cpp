// The frame the Galton board (menu code 6002) and the grid (6003) share, through both windows:
// where the picture sits, that it follows the window's size, and that Stop draws the last state.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "games/gui/galtonvak.h"
#include "testsupport.h"
#include "viastart.h"

using namespace pm;

namespace {

// Opens each window by its menu code through metvenster and checks it as the shared
// tgaltonvenster, so one body of checks serves both rows of the table. The layout and resize tests
// walk the whole table, with a trace that names the row that failed; the Stop test takes only the
// first row. The checks read the widgets, the bitmap and the model directly, and rely on the
// picture and the bitmap keeping one size.
struct Venster {
    const char* naam;
    std::int32_t code;
    const char* kop;
};
constexpr Venster vensters[] = {{"Galton board", 6002, "Galton board"}, {"grid", 6003, "Grid"}};

void metvenster(const Venster& v, const std::function<void(tgaltonvenster&)>& body)
{
    test::viastart<tgaltonvenster, 7>(v.code, body);
}

// Looks only among the direct children of the main panel and needs the exact text, so a label
// inside a group box is not found. The result is null when nothing matches; test it before use.
QLabel* kop(tgaltonvenster& f, const QString& tekst)
{
    for (QLabel* l : f.hoofdpaneel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->text() == tekst)
            return l;
    return nullptr;
}

} // namespace

TEST(GaltonFrame, ThePictureSitsInItsScrollBoxRightOfTheSettingsUnderTheTitle)
{
    test::WithProfile profile;
    for (const Venster& v : vensters) {
        SCOPED_TRACE(v.naam);
        metvenster(v, [&](tgaltonvenster& f) {
            EXPECT_EQ(f.ScrollBox1->widget(), f.PaintBox3);
            // A scroll area that may not resize its widget leaves the picture at its own size,
            // which the next check needs.
            EXPECT_FALSE(f.ScrollBox1->widgetResizable());
            EXPECT_EQ(f.PaintBox3->size(), f.bitmap.size());
            QLabel* titel = kop(f, QString::fromUtf8(v.kop));
            ASSERT_NE(titel, nullptr);
            const auto groepen = f.hoofdpaneel->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly);
            // A failed ASSERT leaves only this lambda, so the loop still goes on to the next
            // window.
            ASSERT_EQ(groepen.size(), 2);
            const QRect beeld = f.ScrollBox1->geometry();
            for (const QGroupBox* g : groepen) {
                // QRect::right() is the last column inside the rectangle, so strictly less means
                // that no column is shared.
                EXPECT_LT(g->geometry().right(), beeld.left()) << "the settings in the left column";
                EXPECT_GE(g->geometry().top(), beeld.top());
                EXPECT_LE(g->geometry().bottom(), beeld.bottom()) << "the picture spans the settings' rows";
                EXPECT_EQ(g->geometry().left(), titel->geometry().left());
            }
            EXPECT_LT(titel->geometry().bottom(), beeld.top()) << "the title above";
            EXPECT_GT(titel->geometry().right(), beeld.left()) << "over both columns";
            EXPECT_GT(beeld.width(), f.hoofdpaneel->width() / 2) << "the picture takes the room";
        });
    }
}

TEST(GaltonFrame, AResizedWindowLaysTheBoardOutInItsNewRoom)
{
    test::WithProfile profile;
    for (const Venster& v : vensters) {
        SCOPED_TRACE(v.naam);
        metvenster(v, [&](tgaltonvenster& f) {
            const std::int32_t breed = f.model->zichtbreedte, hoog = f.model->zichthoogte;
            f.resize(f.width() + 200, f.height() + 100);
            EXPECT_GE(f.model->zichtbreedte, breed + 200);
            EXPECT_GE(f.model->zichthoogte, hoog + 100);
            EXPECT_EQ(f.PaintBox3->size(), f.bitmap.size());
        });
    }
}

TEST(GaltonFrame, StopDrawsTheLastStateAndOpensTheSettings)
{
    test::WithProfile profile;
    metvenster(vensters[0], [&](tgaltonvenster& f) {
        f.Startbutton->click();
        EXPECT_FALSE(f.Edit4->isEnabled());
        EXPECT_FALSE(f.LMDSpinEdit2->isEnabled());
        EXPECT_TRUE(f.lopend);
        for (int i = 0; i < 10; ++i)
            f.volgendestap(false); // balls that fall undrawn
        // Taken after the undrawn steps, so the bitmap can differ from this copy only if Stop
        // draws.
        const QImage voor = f.bitmap.copy();
        f.Stopbutton->click();
        EXPECT_NE(f.bitmap, voor);
        EXPECT_TRUE(f.Edit4->isEnabled());
        EXPECT_TRUE(f.LMDSpinEdit2->isEnabled());
        EXPECT_FALSE(f.lopend);
        EXPECT_FALSE(f.Timer1->isActive());
    });
}
