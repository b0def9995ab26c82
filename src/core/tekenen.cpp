/*
 * Draws bars, clipped lines, titles, dot clouds and banners, and sends finished pictures to the
 * clipboard or a file. Routines given a painter work with the pen, brush and font set on it, while
 * the cloud and the banner replace the caller's picture with a new one from maakbitmap and open
 * their own painter. Text is placed by its top-left corner through tekstlinksboven, which measures
 * the current font, so the font has to be set first. Saving chooses the file format from the name,
 * and failures come back as false until kopieerbeeld reports them.
 */
#include "core/tekenen.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <QSaveFile>
#include <algorithm>

#include "core/dialogform.h"
#include "core/taal.h"
#include "core/vars.h"
#include "platform/picture/picture.h"
#include "platform/random.h"

namespace pm {

namespace {
// 96 dots per 0.0254 m is 3779.5, rounded up.
constexpr int dotsPerMeter96 = 3780; // 96 dpi

void lijnen(QPainter& canvas, std::initializer_list<QPoint> punten)
{
    // A polyline is neither closed nor filled, so callers repeat the first point for a closed
    // shape and the brush has no effect.
    const QPolygon p(punten);
    canvas.drawPolyline(p);
}

QPoint tekstlinksboven(QPainter& canvas, int x, int y)
{
    // drawText takes the baseline at its point, so the ascent moves it down until y is the top of
    // the text.
    return QPoint(x, y + canvas.fontMetrics().ascent());
}
} // namespace

QImage maakbitmap(int breedte, int hoogte)
{
    // Negative sizes become 0, which gives a null image. The fill below is needed because a new
    // QImage has uninitialised pixels.
    QImage beeld(std::max(breedte, 0), std::max(hoogte, 0), QImage::Format_RGB32);
    beeld.setDotsPerMeterX(dotsPerMeter96);
    beeld.setDotsPerMeterY(dotsPerMeter96);
    beeld.fill(Qt::white);
    return beeld;
}

QColor knopschaduw()
{
    return QColor(0xA0, 0xA0, 0xA0);
}

QColor knopvlak()
{
    return QColor(0xF0, 0xF0, 0xF0);
}

void tekenblok(int links, int boven, int rechts, int onder, QPainter& canvas)
{
    QPen pen = canvas.pen();
    const QColor pennekleur = pen.color();
    pen.setWidth(1);
    if (canvas.brush().color() != QColor(Qt::white)) {
        pen.setColor(knopschaduw());
        canvas.setPen(pen);
        lijnen(canvas, {{links, onder}, {links, boven}, {rechts, boven}, {rechts, onder}});
        pen.setColor(Qt::black);
        canvas.setPen(pen);
        // Drawn after the shadow, so that the black line covers the lower ends of both sides.
        lijnen(canvas, {{rechts, onder}, {links, onder}});
    } else {
        pen.setColor(Qt::black);
        canvas.setPen(pen);
        lijnen(canvas, {{links, onder}, {links, boven}, {rechts, boven}, {rechts, onder}, {links, onder}});
    }
    pen.setColor(pennekleur);
    canvas.setPen(pen);
}

std::optional<QLine> lijnbinnen(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t ymin,
                                std::int32_t ymax)
{
    // Past this test at least one end is inside the band or the ends lie on opposite sides of it.
    // A horizontal line that gets through needs no clipping, so the divisions below never see
    // equal heights, provided ymin <= ymax.
    if ((y1 < ymin && y2 < ymin) || (y1 > ymax && y2 > ymax))
        return std::nullopt;
    // Both coordinates swap together; the clipping below relies on y1 being the upper end.
    if (y1 > y2) {
        wissel(x1, x2);
        wissel(y1, y2);
    }
    // In 64 bits: the products of two pixel distances may leave the int32 range.
    if (y1 < ymin) {
        x1 = static_cast<std::int32_t>(x1 + std::int64_t(ymin - y1) * (x2 - x1) / (std::int64_t(y2) - y1));
        y1 = ymin;
    }
    // Starts from the end already clipped above. For (0, 0)-(10, 100) and band 20..50 the first
    // step gives (2, 20), and this one x2 = 10 + (-50 * -8) / -80 = 5, so the result is (2,
    // 20)-(5, 50).
    if (y2 > ymax) {
        x2 = static_cast<std::int32_t>(x2 + std::int64_t(ymax - y2) * (x1 - x2) / (std::int64_t(y1) - y2));
        y2 = ymax;
    }
    return QLine(x1, y1, x2, y2);
}

void tekenlijnbinnen(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t ymin,
                     std::int32_t ymax, QPainter& canvas)
{
    if (const auto lijn = lijnbinnen(x1, y1, x2, y2, ymin, ymax))
        canvas.drawLine(*lijn);
}

void tekentitel(QPainter& canvas, int breedte, const QString& tekst, std::int32_t& hoogte)
{
    if (tekst.isEmpty()) {
        hoogte = 0;
        return;
    }
    const QFont font = canvas.font();
    canvas.setFont(grootfont);
    const QFontMetrics fm = canvas.fontMetrics();
    hoogte = fm.height();
    // A text wider than breedte gets a negative x and is cut off on both sides.
    canvas.drawText(tekstlinksboven(canvas, (breedte - fm.horizontalAdvance(tekst)) / 2, 0), tekst);
    canvas.setFont(font);
}

void tekentitel(QImage& bitmap, const QString& tekst, std::int32_t& hoogte)
{
    // Tested here as well, so that no painter is opened on the picture for an empty text.
    if (tekst.isEmpty()) {
        hoogte = 0;
        return;
    }
    QPainter canvas(&bitmap);
    tekentitel(canvas, bitmap.width(), tekst, hoogte);
}

void tekenschuin(QPainter& canvas, int x, int y, int hoek, const QString& tekst)
{
    // Set before save() and before the test for an empty text, so the brush is clear afterwards in
    // every case.
    canvas.setBrush(Qt::NoBrush);
    if (tekst.isEmpty())
        return;
    const int ascent = canvas.fontMetrics().ascent();
    canvas.save();
    canvas.setBackgroundMode(Qt::TransparentMode);
    canvas.translate(x, y);
    // QPainter turns clockwise for positive angles, hence the minus. The translation comes first,
    // so that the turn is about (x, y).
    canvas.rotate(-hoek);
    canvas.drawText(QPoint(0, ascent), tekst);
    canvas.restore();
}

QString puntjesopvullen(const QString& tekst, const QFont& font, const ttekstmaat& maat, int breedte)
{
    if (maat.breedte(font, tekst) > breedte)
        return tekst;
    // With 7 pixels for each character, "abc" in a width of 40 becomes "ab...": dots are added
    // while the next candidate measures 21, 28 and 35, and the one of 42 is refused.
    QString s = tekst;
    s.chop(1);
    // A font without a width for "." must not hold the loop forever.
    int vorige = -1;
    for (int b = maat.breedte(font, s + QChar('.')); b < breedte && b > vorige;
         vorige = b, b = maat.breedte(font, s + QChar('.')))
        s += QChar('.');
    return s;
}

QString puntjesopvullen(const QString& tekst, QPainter& canvas, int breedte)
{
    return puntjesopvullen(tekst, canvas.font(), tapparaatmaat(canvas.device()), breedte);
}

void tekenrechthoek(int x1, int y1, int x2, int y2, QPainter& canvas)
{
    lijnen(canvas, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}});
}

tpuntenwolkvak puntenwolkvak(int W, int H, int boven)
{
    tpuntenwolkvak v;
    // For W = 400, H = 300 and boven = 30 the frame runs from (20, 30) to (380, 270), x0 is 29 and
    // xbereik 347, so x stays within 29..375. A small picture can give negative ranges, which
    // tekenpuntenwolk raises to 0.
    const int l = W / 20, r = 19 * W / 20, o = 9 * H / 10;
    v.kader = QPolygon({QPoint(l, o), QPoint(l, boven), QPoint(r, boven), QPoint(r, o), QPoint(l, o)});
    v.x0 = l + 9;
    v.y0 = boven + 9;
    v.xbereik = r - 4 - v.x0;
    v.ybereik = o - 4 - v.y0;
    return v;
}

void tekenpuntenwolk(int boven, const QString& titel, QImage& bitmap, bool cirkels, TColor kaderkleur, TColor kleur1,
                     TColor kleur2, QSize grootte, long double p)
{
    // Has to come before the painter is opened, as it replaces the whole image.
    bitmap = maakbitmap(grootte);
    const int W = bitmap.width(), H = bitmap.height();
    if (boven == 0)
        boven = H / 10;
    QPainter canvas(&bitmap);

    QFont font = kleinfont;
    font.setPointSize(11);
    font.setBold(true);
    canvas.setFont(font);
    canvas.setPen(Qt::blue);
    canvas.drawText(tekstlinksboven(canvas, grootte.width() - canvas.fontMetrics().horizontalAdvance(titel) - 10, 10),
                    titel);

    const tpuntenwolkvak vak = puntenwolkvak(W, H, boven);
    canvas.setPen(QPen(tcolorToQColor(kaderkleur), 5));
    canvas.drawPolyline(vak.kader);
    canvas.setPen(QPen(Qt::black, 1));

    RandomGenerator& gen = programRandom();
    for (int n = 0; n < puntenwolkaantal; ++n) {
        // Each dot takes x, y and colour from the generator in this order; another order gives a
        // different picture from the same generator state.
        const int x = vak.x0 + static_cast<int>(gen.below(static_cast<std::uint64_t>(std::max(vak.xbereik, 0))));
        const int y = vak.y0 + static_cast<int>(gen.below(static_cast<std::uint64_t>(std::max(vak.ybereik, 0))));
        canvas.setBrush(tcolorToQColor(gen.uniform() <= p ? kleur1 : kleur2));
        if (cirkels)
            canvas.drawEllipse(QRect(x - 4, y - 4, 8, 8));
        else
            canvas.drawRect(QRect(x - 3, y - 3, 6, 6));
    }
}

QFont banierfont()
{
    QFont font = kleinfont;
    font.setPointSize(17);
    font.setBold(true);
    return font;
}

QPoint banierplek(QSize vak, int tekstbreedte)
{
    // A text 100 wide in a box of 300 by 90 starts at (100, 30).
    return QPoint((vak.width() - tekstbreedte) / 2, vak.height() / 3);
}

void tekenbanier(QPaintDevice& vak, QImage& bitmap, const QString& tekst)
{
    bitmap = maakbitmap(vak.width(), vak.height());
    {
        QPainter canvas(&bitmap);
        canvas.setFont(banierfont());
        canvas.setPen(Qt::red);
        const QPoint plek = banierplek(bitmap.size(), canvas.fontMetrics().horizontalAdvance(tekst));
        canvas.drawText(tekstlinksboven(canvas, plek.x(), plek.y()), tekst);
    }
    // The painter on the bitmap has ended with its block, so the picture is complete before it is
    // copied to the box.
    QPainter doel(&vak);
    doel.drawImage(0, 0, bitmap);
}

namespace {
bool bewaarbmp(const QImage& beeld, const QString& naam)
{
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed
    // save leaves an existing file as it was.
    QSaveFile bestand(naam);
    if (!bestand.open(QIODevice::WriteOnly))
        return false;
    if (!beeld.save(&bestand, "BMP")) {
        bestand.cancelWriting();
        return false;
    }
    return bestand.commit();
}

// JPEG for a .jpg or .jpeg name, a Windows bitmap for any other: the bytes match the name.
bool bewaarbeeld(const QImage& beeld, const QString& naam)
{
    const QString extensie = QFileInfo(naam).suffix().toLower();
    // A name without a suffix, or with another such as "plot.dat", is written with the BMP format
    // named explicitly.
    if (extensie != QLatin1String("jpg") && extensie != QLatin1String("jpeg") && extensie != QLatin1String("bmp"))
        return bewaarbmp(beeld, naam);
    // The exception becomes false, so both ways of saving report failure alike.
    try {
        savePicture(beeld, naam, 90);
    } catch (const PictureError&) {
        return false;
    }
    return true;
}
} // namespace

void kopieerbeeld(const QImage& bron, int breedte, int hoogte, bool naarbestand)
{
    // The copy has the size asked for even where that exceeds bron; the pixels outside it are 0.
    const QImage beeld = bron.copy(0, 0, breedte, hoogte);
    if (!naarbestand) {
        QGuiApplication::clipboard()->setImage(beeld);
        return;
    }
    tgedeeldedialoog& dialoog = gedeeldedialogen().SaveDialog1;
    // A cancelled dialog is not an error and ends without a message.
    if (!dialoog.Execute())
        return;
    if (!bewaarbeeld(beeld, dialoog.FileName))
        melding(QStringLiteral("The picture could not be saved as ") + dialoog.FileName, QString(), mtError, mbOK);
}

} // namespace pm
