/*
 * Gives the print form a small picture and follows it to the preview, the clipboard and a BMP
 * file, comparing sizes on the way out.
 */
#include "core/gui/uitvoerbeeld.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/tekenen.h"
#include "scriptedfiledialogs.h"
#include "testsupport.h"

namespace pm {
namespace {

QImage proefbeeld()
{
    QImage beeld = maakbitmap(80, 60);
    beeld.setPixelColor(0, 0, Qt::red);
    // Pixel 79,59 is the last one of an 80 by 60 image.
    beeld.setPixelColor(79, 59, Qt::blue);
    return beeld;
}

TEST(Printbmpform, OutputsThePictureItWasGiven)
{
    Tprintbmpform venster;
    EXPECT_FALSE(venster.CopyBtn->isEnabled()) << "nothing to output yet";
    venster.zetbeeld(proefbeeld(), QRect(0, 0, 80, 60));
    EXPECT_TRUE(venster.SaveBtn->isEnabled());
    EXPECT_EQ(venster.uitvoer().size(), QSize(80, 60));
    EXPECT_FALSE(venster.Image1->pixmap().isNull());

    // Emptied first, so that the image read back can only come from the click.
    QGuiApplication::clipboard()->clear();
    venster.CopyBtn->click();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(80, 60));

    QTemporaryDir map;
    const QString naam = map.filePath(QStringLiteral("uit.bmp"));
    test::ScriptedFileDialogs dialoog;
    // The file name has to be ready before the click, which asks for it.
    dialoog.choose(naam);
    venster.SaveBtn->click();
    EXPECT_EQ(QImage(naam, "BMP").size(), QSize(80, 60));
}

} // namespace
} // namespace pm
