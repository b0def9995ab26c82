/*
 * Renders the chosen dice graph into an image at every paint and copies that image to the widget.
 * The paint callback runs tekengrafiek, which takes the checked button, has grafdobbelbeeld
 * compute curve, dots and ticks, and places them through the two axes. Nothing is cached between
 * paints, so a new choice only has to request an update. The same holds for the public grafaantal,
 * grafmu and grafsigma: after changing them PaintBox1 must be updated before the picture follows.
 */
#include "distributions/gui/grafdobbelform.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/numbers.h"
#include "core/scales.h"
#include "core/tekenen.h"
#include "core/vars.h"
#include "distributions/dobbelsom.h"
#include "distributions/gui/verdelingsform.h"

namespace pm {

namespace {
// The position is the button id, the soort passed to grafdobbelbeeld and the title of the y axis,
// so the order must stay in step with that calculation.
const char* const items[6] = {"Expectation Mean", "SD Mean", "Variance Mean",
                              "Expectation Sum",  "SD Sum",  "Variance Sum"};
} // namespace

TgrafdobbelForm::TgrafdobbelForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), assen_(std::make_unique<t_assen>())
{
    setWindowTitle(QStringLiteral("Graphs mean, standard deviation , variance"));
    // Closing deletes the object, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(612, 480);
    auto* l = new QVBoxLayout(this);
    RadioGroup1 = new QGroupBox(QStringLiteral("Graphs"), this);
    auto* rl = new QGridLayout(RadioGroup1);
    knoppen_ = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(items[i]), RadioGroup1);
        // Id 4, "SD Sum", lands in row 4 % 3 = 1 and column 4 / 3 = 1.
        knoppen_->addButton(r, i);
        // Two columns, filled down first.
        rl->addWidget(r, i % 3, i / 3);
    }
    knoppen_->button(0)->setChecked(true);
    l->addWidget(RadioGroup1);
    PaintBox1 = new tverftvak(this);
    PaintBox1->opverf = [this] {
        tekengrafiek();
        QPainter p(PaintBox1);
        p.drawImage(0, 0, beeld);
    };
    l->addWidget(PaintBox1, 1);
    // idClicked answers to the user's clicks only, not to setChecked, which is why zetkeuze
    // requests its own update.
    connect(knoppen_, &QButtonGroup::idClicked, this, [this] { PaintBox1->update(); });
}

TgrafdobbelForm::~TgrafdobbelForm() = default;

int TgrafdobbelForm::keuze() const
{
    // checkedId gives -1 when no button is checked; that becomes 0, a valid index into items.
    return std::max(0, knoppen_->checkedId());
}

void TgrafdobbelForm::zetkeuze(int i)
{
    // i must be 0 to 5: button() returns null for an unknown id.
    knoppen_->button(i)->setChecked(true);
    PaintBox1->update();
}

void TgrafdobbelForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Qt defers the deletion on close, so the form still exists while the receivers of this signal
    // run.
    emit gesloten();
}

void TgrafdobbelForm::tekengrafiek()
{
    const int soort = keuze();
    const tgrafdobbelbeeld b = grafdobbelbeeld(soort, std::max(1, grafaantal), grafmu, grafsigma);
    beeld = maakbitmap(std::max(PaintBox1->width(), 1), std::max(PaintBox1->height(), 1));
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    p.setFont(kleinfont);
    const QFontMetrics fm(kleinfont, &beeld);
    const int h = fm.boundingRect(QStringLiteral("h")).height();
    const int m = fm.horizontalAdvance(QStringLiteral("12656576"));
    t_as& x = assen_->horizontaal;
    t_as& y = assen_->verticaal;
    x.minimum = 0;
    x.maximum = b.N;
    x.links = m;
    x.rechts = beeld.width() - m;
    x.boven = x.onder = beeld.height() - 3 * h;
    y.minimum = 0;
    y.maximum = b.ymax;
    y.links = y.rechts = m;
    y.boven = h;
    y.onder = x.onder;
    // Too little room leaves a plain white image, as does a failing schaalbereik below.
    if (x.rechts <= x.links + 10 || y.onder <= y.boven + 10)
        return;
    long double lo = 0, tweede = 0;
    std::int32_t aantal = 0;
    try {
        schaalbereik(4, 0, b.ymax, lo, tweede, aantal);
    } catch (...) {
        return;
    }
    y.gelijkeintervallen = 0;
    y.eerstestreep = lo;
    // schaalbereik yields the first two tick values; their difference is the step.
    y.stap = tweede - lo;
    p.setPen(Qt::black);
    y.teken(p, 1, 1, QString::fromLatin1(items[soort]));
    p.drawLine(x.links, x.onder, x.rechts, x.onder);

    auto punt = [&](const std::pair<long double, long double>& v) {
        return QPointF(x.pixelreeel(v.first), y.pixelreeel(v.second));
    };
    QPolygonF kromme;
    for (const auto& v : b.kromme)
        kromme << punt(v);
    p.setPen(tcolorToQColor(0xC0C0C0));
    p.drawPolyline(kromme);

    p.setPen(Qt::black);
    p.setBrush(tcolorToQColor(0x000080));
    // Drawn after the curve, so that the dots lie on top of it.
    for (const auto& v : b.dots)
        p.drawEllipse(punt(v), 4, 4);
    p.setBrush(Qt::NoBrush);

    p.setFont(kleinfont);
    for (const tgrafstreep& s : b.strepen) {
        const int px = x.pixel(s.k);
        p.drawLine(px, x.onder, px, x.onder + (s.label ? 5 : 2));
        if (s.label) {
            const QString t = QString::number(s.k);
            p.drawText(px - fm.horizontalAdvance(t) / 2, x.onder + 5 + fm.ascent(), t);
        }
    }
    const QString titel = QStringLiteral("Number of dice");
    p.drawText(x.rechts - fm.horizontalAdvance(titel), x.onder + fm.height() + 3 + fm.ascent(), titel);
}

} // namespace pm
