#include "core/gui/uitvoerbeeld.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/tekenen.h"
#include "testsupport.h"

namespace pm {
namespace {

QImage proefbeeld()
{
    QImage beeld = maakbitmap(80, 60);
    beeld.setPixelColor(0, 0, Qt::red);
    beeld.setPixelColor(79, 59, Qt::blue);
    return beeld;
}

// Answers the save dialog with a fixed name (empty: cancel) while alive.
class GeschrevenNaam {
public:
    explicit GeschrevenNaam(QString naam)
        : vorige_(zetbewaarvraag([naam, this](QString& uit) {
              ++gevraagd;
              uit = naam;
              return !naam.isEmpty();
          }))
    {
    }
    ~GeschrevenNaam() { zetbewaarvraag(vorige_); }
    int gevraagd = 0;

private:
    tbewaarvraag vorige_;
};

TEST(KopieerBeeld, SavesTheTopLeftPartAsBitmap)
{
    QTemporaryDir map;
    const QString naam = map.filePath(QStringLiteral("plot.bmp"));
    const GeschrevenNaam dialoog(naam);
    kopieerbeeld(proefbeeld(), 40, 30, true);
    EXPECT_EQ(dialoog.gevraagd, 1);
    QImage terug(naam, "BMP");
    ASSERT_FALSE(terug.isNull());
    EXPECT_EQ(terug.size(), QSize(40, 30));
    EXPECT_EQ(terug.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files), QStringList({"plot.bmp"})) << "no temporary file left";
}

TEST(KopieerBeeld, CancelWritesNothing)
{
    const GeschrevenNaam dialoog{QString()};
    const test::ScriptedDialogs meldingen;
    kopieerbeeld(proefbeeld(), 80, 60, true);
    EXPECT_EQ(dialoog.gevraagd, 1);
    EXPECT_TRUE(meldingen.shown().empty());
}

TEST(KopieerBeeld, UnwritableFileIsReported)
{
    QTemporaryDir map;
    const GeschrevenNaam dialoog(map.filePath(QStringLiteral("no/such/folder/plot.bmp")));
    const test::ScriptedDialogs meldingen;
    kopieerbeeld(proefbeeld(), 80, 60, true);
    ASSERT_EQ(meldingen.shown().size(), 1u);
    EXPECT_TRUE(meldingen.lastText().contains(QStringLiteral("plot.bmp")));
}

TEST(KopieerBeeld, ToTheClipboardWithoutAsking)
{
    const GeschrevenNaam dialoog(QStringLiteral("/nowhere.bmp"));
    kopieerbeeld(proefbeeld(), 80, 60, false);
    EXPECT_EQ(dialoog.gevraagd, 0);
    const QImage terug = QGuiApplication::clipboard()->image();
    EXPECT_EQ(terug.size(), QSize(80, 60));
    EXPECT_EQ(terug.pixelColor(79, 59), QColor(Qt::blue));
}

TEST(Printbmpform, OutputsThePictureItWasGiven)
{
    Tprintbmpform venster;
    EXPECT_FALSE(venster.CopyBtn->isEnabled()) << "nothing to output yet";
    venster.zetbeeld(proefbeeld(), QRect(0, 0, 80, 60));
    EXPECT_TRUE(venster.SaveBtn->isEnabled());
    EXPECT_EQ(venster.uitvoer().size(), QSize(80, 60));
    EXPECT_FALSE(venster.Image1->pixmap().isNull());

    QGuiApplication::clipboard()->clear();
    venster.CopyBtn->click();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(80, 60));

    QTemporaryDir map;
    const QString naam = map.filePath(QStringLiteral("uit.bmp"));
    const GeschrevenNaam dialoog(naam);
    venster.SaveBtn->click();
    EXPECT_EQ(QImage(naam, "BMP").size(), QSize(80, 60));
}

} // namespace
} // namespace pm
