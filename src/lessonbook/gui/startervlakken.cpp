/*
 * Gives the main window its colour, font and button helpers and the widgets that paint themselves
 * or resize a pane. The palette helpers copy a widget's palette, change a few roles and put it
 * back, so the other roles keep their values. The painting widgets store no drawing: each
 * paintEvent works everything out again from the current size, the time or a picture that is only
 * pointed to and must outlive its widget. The splitter needs a press first, which records where
 * the drag begins.
 */
#include "lessonbook/gui/startervlakken.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTime>
#include <cmath>

#include "core/gui/knoppenrij.h"
#include "lessonbook/boek.h"
#include "lessonbook/programmamap.h"
#include "platform/tcolor.h"

namespace pm::lessonbook {

QColor boekkleur(std::int32_t c)
{
    // Made unsigned so that the high byte can be tested as plain bits: the negative -16777201 is
    // 0xFF00000F and gives the palette's window colour, while 0x000000FF goes through the TColor
    // conversion.
    const auto u = static_cast<std::uint32_t>(c);
    return (u & 0xFF000000u) ? QApplication::palette().color(QPalette::Window) : tcolorToQColor(u);
}

void vulkleur(QWidget* w, const QColor& c)
{
    // Without this a plain child widget lets its parent show through and the Window role has no
    // visible effect; Base is the role that text fields and lists fill with.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

QHBoxLayout* boekokrij(QDialog* venster, QPushButton*& ok, QPushButton*& annuleer, QPushButton*& hulp)
{
    QHBoxLayout* rij = okrij(venster, ok, annuleer, hulp);
    ok->setText(QStringLiteral("OK"));
    annuleer->setText(QStringLiteral("Cancel"));
    hulp->setText(QStringLiteral("Help"));
    QObject::connect(ok, &QPushButton::clicked, venster, &QDialog::accept);
    QObject::connect(annuleer, &QPushButton::clicked, venster, &QDialog::reject);
    QObject::connect(hulp, &QPushButton::clicked, venster, [] { toonboekhulp(); });
    return rij;
}

QPushButton* losknop(const QString& tekst, QWidget* ouder)
{
    auto* k = new QPushButton(tekst, ouder);
    k->setAutoDefault(false);
    return k;
}

void kleurstaal(QWidget* knop, const QColor& c)
{
    QPalette p = knop->palette();
    p.setColor(QPalette::Button, c);
    // Lightness is the mean of the largest and smallest RGB component, from 0 to 255: dark blue
    // (0, 0, 128) gives 64 and gets white text, yellow (255, 255, 0) gives 127 and keeps black.
    p.setColor(QPalette::ButtonText, c.lightness() < 110 ? Qt::white : Qt::black);
    knop->setPalette(p);
}

void zetfont(QWidget* w, const tlettertype& f)
{
    w->setFont(f.font());
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, f.qkleur());
    p.setColor(QPalette::Text, f.qkleur());
    w->setPalette(p);
}

Tklok::Tklok(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LMDClock1"));
    tik_.setInterval(1000);
    // The tick only asks for a repaint. The time is read while painting, so a late or skipped tick
    // never makes the clock run behind.
    connect(&tik_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    tik_.start();
}

void Tklok::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Leaves two pixels on each side so that the outline's pen is not cut off; a widget of four
    // pixels or less draws nothing.
    const int d = std::min(width(), height()) - 4;
    if (d <= 0)
        return;
    p.translate(width() / 2.0, height() / 2.0);
    const double r = d / 2.0;
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(gezicht);
    p.drawEllipse(QPointF(0, 0), r, r);
    for (int i = 0; i < 12; ++i) {
        // Angles run clockwise from twelve o'clock, hence sine for x and minus cosine for y, as y
        // grows downwards.
        const double a = i * M_PI / 6;
        p.drawLine(QPointF(std::sin(a) * r * 0.85, -std::cos(a) * r * 0.85),
                   QPointF(std::sin(a) * r * 0.95, -std::cos(a) * r * 0.95));
    }
    const QTime t = QTime::currentTime();
    const auto wijzer = [&](double hoek, double lengte, double dikte, const QColor& kleur) {
        p.setPen(QPen(kleur, dikte, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 0), QPointF(std::sin(hoek) * r * lengte, -std::cos(hoek) * r * lengte));
    };
    // The minutes move the hour hand along: at 15:30 it stands at 3.5 twelfths of the circle, 105
    // degrees. The second hand comes last and so lies on top.
    wijzer((t.hour() % 12 + t.minute() / 60.0) * M_PI / 6, 0.5, 3.5, uurwijzer);
    wijzer((t.minute() + t.second() / 60.0) * M_PI / 30, 0.75, 2.5, minuutwijzer);
    wijzer(t.second() * M_PI / 30, 0.85, 1, secondewijzer);
}

Tachtergrondvlak::Tachtergrondvlak(const QImage* achtergrond, QWidget* basis, QWidget* parent)
    : QWidget(parent), achtergrond_(achtergrond), basis_(basis)
{
}

void Tachtergrondvlak::paintEvent(QPaintEvent*)
{
    if (!achtergrond_ || achtergrond_->isNull() || !basis_)
        return;
    QPainter p(this);
    // Both origins are taken in window coordinates, so this box and basis_ must lie in the same
    // window. A box at (200, 50) with its basis at (0, 30) draws the picture at (-200, -20), and
    // its corner shows picture pixel (200, 20).
    const QPoint verschil = mapTo(window(), QPoint(0, 0)) - basis_->mapTo(window(), QPoint(0, 0));
    p.drawImage(-verschil, *achtergrond_);
}

tintroplan introplan(QSize vlak, QSize plaatje, int vensterbreedte)
{
    tintroplan plan;
    const double schaal = vensterbreedte / 800.0;
    // Halves round to the even number in the default rounding mode: a window 1000 wide gives 100
    // points for the title and 12, from 12.5, for the lines.
    plan.titelpunten = static_cast<int>(std::nearbyint(80 * schaal));
    plan.regelpunten = static_cast<int>(std::nearbyint(10 * schaal));
    // Guards the division by the picture's width below.
    if (plaatje.width() <= 0 || plaatje.height() <= 0) {
        plan.beeld = QRect(0, 0, vlak.width(), 0);
        return plan;
    }
    const int hoogte = static_cast<int>(std::nearbyint(double(vlak.width()) * plaatje.height() / plaatje.width()));
    // The top is negative when the scaled picture is taller than the box: 400 by 300 in a box of
    // 800 by 500 becomes 600 high and starts at -50, losing as much above as below.
    plan.beeld = QRect(0, (vlak.height() - hoogte) / 2, vlak.width(), hoogte);
    return plan;
}

Tintrovlak::Tintrovlak(const QImage* plaatje, QWidget* venster, QWidget* parent)
    : QWidget(parent), plaatje_(plaatje), venster_(venster)
{
    setObjectName(QStringLiteral("PaintBox9"));
}

const QStringList& Tintrovlak::regels()
{
    static const QStringList r{QStringLiteral("Lesson books for statistics and probability"),
                               QStringLiteral("Made for teachers and their pupils")};
    return r;
}

void Tintrovlak::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int vensterbreedte = venster_ ? venster_->width() : width();
    const QImage leeg;
    const QImage& beeld = plaatje_ ? *plaatje_ : leeg;
    const tintroplan plan = introplan(size(), beeld.size(), vensterbreedte);
    if (!beeld.isNull())
        p.drawImage(plan.beeld, beeld);
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the edge the
    // texts are measured from.
    const int onder = plan.beeld.bottom() + 1;
    QFont titel = font();
    titel.setBold(true);
    titel.setPointSize(std::max(1, plan.titelpunten));
    p.setFont(titel);
    p.setPen(tcolorToQColor(0xA00000));
    const QFontMetrics tm(titel);
    const QString naam = QStringLiteral("Coursefolio");
    const int titelbreedte = tm.horizontalAdvance(naam);
    // Centred in the window, whose left edge may lie left of this box.
    const int links = (vensterbreedte - titelbreedte) / 2 - (venster_ ? mapTo(venster_, QPoint(0, 0)).x() : 0);
    // The height of "h" as the text cell measures it: ascent and descent.
    const int boven = onder - tm.height() - 60;
    p.drawText(links, boven + tm.ascent(), naam);
    QFont klein = font();
    // A point size must be above zero, and a window 30 wide would round to 0.
    klein.setPointSize(std::max(1, plan.regelpunten));
    p.setFont(klein);
    const QFontMetrics km(klein);
    const int regelboven = onder - 50 + km.ascent();
    p.drawText(links, regelboven, regels()[0]);
    // Ends level with the title's right edge, as the first line begins level with its left edge.
    p.drawText(links + titelbreedte - km.horizontalAdvance(regels()[1]), regelboven, regels()[1]);
}

Tsplitter::Tsplitter(Qt::Orientation richting, QWidget* paneel, bool paneelvoor, QWidget* parent)
    : QWidget(parent), richting_(richting), paneel_(paneel), paneelvoor_(paneelvoor)
{
    if (richting == Qt::Vertical) {
        setFixedWidth(4);
        setCursor(Qt::SplitHCursor);
    } else {
        setFixedHeight(4);
        setCursor(Qt::SplitVCursor);
    }
}

void Tsplitter::mousePressEvent(QMouseEvent* e)
{
    // Kept in screen coordinates, because the splitter itself shifts as the pane changes size.
    start_ = e->globalPosition().toPoint();
    startmaat_ = paneel_ ? (richting_ == Qt::Vertical ? paneel_->width() : paneel_->height()) : 0;
}

void Tsplitter::mouseMoveEvent(QMouseEvent* e)
{
    if (!paneel_ || !(e->buttons() & Qt::LeftButton))
        return;
    const QPoint d = e->globalPosition().toPoint() - start_;
    int stap = richting_ == Qt::Vertical ? d.x() : d.y();
    // A pane behind the splitter grows when the mouse goes back: 30 pixels to the left turns a
    // width of 200 into 230.
    if (!paneelvoor_)
        stap = -stap;
    // Counted from the size at the press, not from the last move, so a drag past the minimum of 10
    // and back meets the mouse again.
    const int maat = std::max(10, startmaat_ + stap);
    if (richting_ == Qt::Vertical)
        paneel_->setFixedWidth(maat);
    else
        paneel_->setFixedHeight(maat);
    if (verschoven)
        verschoven();
}

} // namespace pm::lessonbook
