// The contingency table window offscreen, opened as its openers do (drawn, then shown): the
// placeholder as seen, placing and taking back through the mouse, the views, the places of a
// tall table, output and renders.
#include <QFile>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "../frekfixture.h"
#include "core/instellingen.h"
#include "core/vars.h"
#include "output/gui/printselform.h"
#include "output/tekstuitvoer.h"
#include "output/woordform.h"
#include "platform/zip/ziparchive.h"
#include "probability/gui/rasterkruisform.h"
#include "testsupport.h"

namespace pm {
namespace {

class RasterKruis : public ::testing::Test {
protected:
    void SetUp() override
    {
        g = test::vasteraster();
        w = new Trasterkruisform;
        w->rooster = g.get();
        w->beschikbaar = {{"Blue/Green/White", kenmerkkleur}, {"Circle/No circle", kenmerkcirkel},
                          {"Cross/No cross", kenmerkkruis}};
        w->prepareform();
        w->vultabel();
        w->naarcanvas();
        w->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        if (w)
            w->close();
        QCoreApplication::processEvents();
    }
    // A press on the placement list's cell (row, column).
    void lijst(int rij, int kolom)
    {
        int x = 2 + 5;
        for (int k = 0; k < kolom; ++k)
            x += w->lijstkolombreedte[k];
        QTest::mouseClick(w->DrawGrid1, Qt::LeftButton, {}, QPoint(x, 2 + rij * Trasterkruisform::lijstrijhoogte + 10));
    }
    // A press inside the top-left cell, at the fraction f of its width.
    void hoek(double f)
    {
        const ttabel& t = *w->tabel;
        const int b0 = t.kolompositie[1] - t.kolompositie[0];
        const int h0 = t.rijpositie[1] - t.rijpositie[0];
        QTest::mouseClick(w->PaintBox1, Qt::LeftButton, {},
                          QPoint(w->tabellinks + static_cast<int>(b0 * f), w->tabelboven + h0 / 2));
    }
    // A press in the table's header row, y pixels below the table's top.
    void kopklik(double f, int y)
    {
        if (!w->tabel)
            return;
        const ttabel& t = *w->tabel;
        const int b0 = t.kolompositie[1] - t.kolompositie[0];
        QTest::mouseClick(w->PaintBox1, Qt::LeftButton, {}, QPoint(w->tabellinks + static_cast<int>(b0 * f), w->tabelboven + y));
    }
    void bewaar(const char* naam) { ASSERT_TRUE(w->tabelbeeld.save(test::renderFolder("probability") + "/" + naam)); }
    // What the user sees of the table area.
    QImage gezien() const { return w->ScrollBox1->viewport()->grab().toImage(); }

    std::unique_ptr<tfrektabel> g;
    QPointer<Trasterkruisform> w;
};

TEST_F(RasterKruis, OpensWithThePlaceholder)
{
    EXPECT_EQ(w->windowTitle(), "Contingency table");
    EXPECT_EQ(w->items[0]->text(), "Counts");
    EXPECT_EQ(w->items[3]->text(), "Total percentages");
    EXPECT_TRUE(w->items[0]->isChecked());
    EXPECT_EQ(w->uitvoerknop->toolTip(), "Output");
    EXPECT_EQ(w->woordknop->toolTip(), "Word");
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->tabel, nullptr);
    // Drawn before it was shown, yet the paint box fills the visible area and shows the picture.
    EXPECT_EQ(w->PaintBox1->size(), w->ScrollBox1->viewport()->size());
    EXPECT_GT(w->PaintBox1->width(), 290);
    EXPECT_EQ(w->tabelbeeld.size(), w->PaintBox1->size());
    const QImage b = gezien();
    EXPECT_EQ(b.pixelColor(50, 50), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(b.pixelColor(290, 140), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(b.pixelColor(170, 80), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(b.pixelColor(200, 100), QColor(Qt::white));
    EXPECT_EQ(b.pixelColor(60, 67), QColor(0x80, 0x80, 0x80)); // the downward triangle
    bewaar("contingency-placeholder.png");
    ASSERT_TRUE(w->grab().save(test::renderFolder("probability") + "/contingency-opened.png"));
}

TEST_F(RasterKruis, PlacingAndTakingBack)
{
    lijst(0, 1); // colour to the rows
    ASSERT_EQ(w->rijen.size(), 1u);
    EXPECT_EQ(w->rijen[0].code, kenmerkkleur);
    ASSERT_EQ(w->beschikbaar.size(), 2u);
    lijst(1, 2); // cross, now in row 1, to the columns
    ASSERT_EQ(w->kolommen.size(), 1u);
    EXPECT_EQ(w->kolommen[0].code, kenmerkkruis);
    lijst(2, 1); // an empty row: nothing
    lijst(0, 0); // the text column: nothing
    EXPECT_EQ(w->beschikbaar.size(), 1u);
    ASSERT_NE(w->tabel, nullptr);
    const ttabel& t = *w->tabel;
    EXPECT_EQ(t.cel(0, 1).tekst, "Cross");
    EXPECT_EQ(t.cel(1, 0).tekst, "Blue");
    EXPECT_EQ(t.cel(1, 1).tekst, "2");
    EXPECT_EQ(t.cel(4, 3).tekst, "7");
    bewaar("contingency-colour-cross-counts.png");
    ASSERT_TRUE(w->grab().save(test::renderFolder("probability") + "/contingency-window.png"));

    // Only the header row takes back: not its first pixel row (exclusive), nor row 1 below it.
    const int h0 = t.rijpositie[1] - t.rijpositie[0];
    for (int y : {0, h0, h0 + 3, h0 + 10})
        for (double f : {0.25, 0.75}) {
            kopklik(f, y);
            EXPECT_EQ(w->kolommen.size(), 1u) << "a press " << y << " below the top at " << f;
            EXPECT_EQ(w->rijen.size(), 1u) << "a press " << y << " below the top at " << f;
        }
    kopklik(0.75, h0 - 1); // the header row's last pixel row
    EXPECT_TRUE(w->kolommen.empty());
    lijst(1, 2);
    ASSERT_EQ(w->kolommen.size(), 1u);

    hoek(0.75); // right half: the column characteristic goes back
    EXPECT_TRUE(w->kolommen.empty());
    ASSERT_EQ(w->beschikbaar.size(), 2u);
    EXPECT_EQ(w->beschikbaar.back().code, kenmerkkruis);
    hoek(0.75); // no column characteristic left: nothing
    EXPECT_EQ(w->rijen.size(), 1u);
    hoek(0.25); // left half: the row characteristic
    EXPECT_TRUE(w->rijen.empty());
    EXPECT_EQ(w->tabel, nullptr);
    EXPECT_EQ(w->beschikbaar.size(), 3u);
    EXPECT_EQ(w->tabelbeeld.pixelColor(50, 50), QColor(0xC0, 0xC0, 0xC0));
}

TEST_F(RasterKruis, RowPercentagesOfTwoColumnLevels)
{
    lijst(0, 2);
    lijst(0, 2); // colour, then circle, in the columns
    w->items[1]->click();
    const ttabel& t = *w->tabel;
    EXPECT_EQ(t.cel(0, 1).tekst, "Blue");
    EXPECT_EQ(t.cel(1, 2).tekst, "No circle");
    EXPECT_EQ(t.cel(2, 1).tekst, "14.29 %");
    EXPECT_EQ(t.cel(2, 7).tekst, "100.00 %");
    bewaar("contingency-two-column-levels-row-percentages.png");
}

TEST_F(RasterKruis, ATallTableStartsAtTheMarginAndScrollsToItsLastRow)
{
    w->resize(853, 332);
    QCoreApplication::processEvents();
    lijst(0, 1);
    lijst(0, 1);
    lijst(0, 1);
    ASSERT_EQ(w->tabel->aantalrijen(), 14);
    QScrollBar* v = w->ScrollBox1->verticalScrollBar();
    const int zicht = w->ScrollBox1->viewport()->height();
    ASSERT_GT(w->tabel->totalehoogte, zicht) << "the table is taller than the window";
    // Centred across, and 20 pixels from the top where centring would start above the area.
    EXPECT_EQ(w->tabelboven, 20);
    EXPECT_EQ(w->tabellinks, (w->ScrollBox1->viewport()->width() - w->tabel->totalebreedte) / 2);
    w->resize(760, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->tabelboven, 20) << "after resizing";
    EXPECT_EQ(w->tabellinks, (w->ScrollBox1->viewport()->width() - w->tabel->totalebreedte) / 2);
    w->resize(300, 300);
    QCoreApplication::processEvents();
    ASSERT_GT(w->tabel->totalebreedte, w->ScrollBox1->viewport()->width());
    EXPECT_EQ(w->tabellinks, 20) << "a table wider than the area";
    w->resize(853, 332);
    QCoreApplication::processEvents();
    EXPECT_GE(w->PaintBox1->height(), w->tabelboven + w->tabel->totalehoogte);
    v->setValue(v->maximum());
    EXPECT_GE(v->value() + zicht, w->tabelboven + w->tabel->totalehoogte);
    // The last row's text is on the picture.
    EXPECT_EQ(w->tabel->cel(13, 0).tekst, "Total");
    EXPECT_GE(w->tabelbeeld.height(), w->tabelboven + w->tabel->rijpositie[14]);
}

TEST_F(RasterKruis, OutputToFileWordAndARefusedPrinter)
{
    lijst(0, 1);
    lijst(1, 2);
    QTemporaryDir tmp;
    const QString naam = tmp.filePath("tabel.txt");
    ASSERT_TRUE(openuitvoerbestand(naam));
    uitvoernaar = 1;
    {
        Tprintselform kiezer;
        w->voeruit(kiezer);
    }
    QFile f(naam);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray tekst = f.readAll();
    EXPECT_TRUE(tekst.startsWith("\r\n\r\n")) << tekst.toStdString(); // the empty line, then the table's title line
    EXPECT_TRUE(tekst.contains("Blue\t2\t1\t3")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("Total\t4\t3\t7"));

    // The run's document is made in the own-files folder.
    const QString oudemap = bestandenmap;
    bestandenmap = tmp.path();
    woordform = std::make_unique<TwoordForm>();
    QStringList geopend;
    woordform->opener = [&](const QString& p) {
        geopend << p;
        return true;
    };
    w->woordknop->click();
    ASSERT_EQ(geopend.size(), 1);
    const QByteArray xml = readZipEntry(geopend[0], "content.xml");
    EXPECT_TRUE(xml.contains("No cross")) << xml.toStdString();
    EXPECT_TRUE(xml.contains(">Green<"));
    woordform.reset();
    bestandenmap = oudemap;

    test::WithProfile profiel;
    profiel.profile().zetschakelaar(sw::selbol_printen, false);
    test::ScriptedDialogs meldingen;
    uitvoernaar = 0;
    {
        Tprintselform kiezer;
        w->voeruit(kiezer);
    }
    ASSERT_EQ(meldingen.shown().size(), 1u);
    EXPECT_EQ(meldingen.lastText(), "Printing not allowed");
    EXPECT_EQ(w->tabel->dikkepen, 2);
}

TEST_F(RasterKruis, ClosingTellsTheOpener)
{
    QSignalSpy spy(w.data(), &Trasterkruisform::gesloten);
    w->sluitknop->click();
    EXPECT_EQ(spy.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull()) << "the window frees itself";
}

} // namespace
} // namespace pm
