/*
 * Paints the sums-of-squares formulas as rows of typeset pieces in a scrollable dialog. The paint
 * event of the inner widget hands its painter to the form, which builds the formula list afresh
 * from the stored texts and the current model's design and then walks the pieces of each formula
 * from left to right. Each drawing routine takes x by reference and moves it past what it drew, so
 * the order of the pieces is the layout. The two fonts they share are set when a painting starts
 * and reset when it ends, so the routines work only within PaintBox1Paint.
 */
#include "resampling/gui/anovaformules.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/gui/maakwidget.h"
#include "resampling/anovasimulatie.h"

namespace pm {

namespace {

class tformulevlak : public QWidget {
public:
    tformulevlak(Tanovaformulesform* vorm, QWidget* ouder) : QWidget(ouder), vorm_(vorm) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // PaintBox1Paint takes its normal font from the painter, so the widget's font has to be on
        // it before the call.
        p.setFont(font());
        vorm_->PaintBox1Paint(p);
    }

private:
    Tanovaformulesform* vorm_;
};

} // namespace

Tanovaformulesform::Tanovaformulesform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("anovaformulesform"));
    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    ScrollBox1 = maak<QScrollArea>(this, "ScrollBox1");
    PaintBox1 = new tformulevlak(this, ScrollBox1);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setFixedSize(800, 400);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(20);
    PaintBox1->setFont(f);
    ScrollBox1->setWidget(PaintBox1);
    ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hoofd->addWidget(ScrollBox1);
    resize(820, 420);
    FormCreate();
}

void Tanovaformulesform::FormCreate()
{
    setWindowTitle(QStringLiteral("Formulas of analysis of variance"));
}

std::vector<tanovaformule> Tanovaformulesform::formules() const
{
    tanovaformuleteksten t;
    t.namenuitprofiel();
    t.ssr = tekstssr;
    t.sse = tekstsse;
    t.sst = tekstsst;
    t.ssa = tekstssa;
    t.ssb = tekstssb;
    t.ssab = tekstssab;
    // These stay 0 when the model for soort is absent; the list is then still built, with zeros
    // for the design.
    std::int32_t n = 0, r = 0, c = 0;
    if (soort == 1 && anovamodel)
        n = anovamodel->pergroep;
    if (soort == 2 && twoanovamodel) {
        n = twoanovamodel->percel;
        r = twoanovamodel->rijen;
        c = twoanovamodel->kolommen;
    }
    return anovaformulelijst(soort, t, n, r, c);
}

void Tanovaformulesform::PaintBox1Paint(QPainter& c)
{
    normaalfont = c.font();
    indexfont = QFont(QStringLiteral("Arial"));
    indexfont.setPointSize(9);
    c.setPen(QPen(Qt::black, 2));
    c.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(normaalfont, c.device());
    teksthoogte = fm.height();
    // Two and a half text heights per formula, in whole pixels: a height of 23 gives 115 / 2 = 57.
    // The extra room takes the index below a sum sign and the square above the text.
    const int stap = (5 * fm.height()) / 2;
    int y = 20;
    for (const tanovaformule& f : formules()) {
        int x = 20;
        for (const tanovastuk& s : f)
            switch (s.soort) {
            case tanovastuksoort::tekst: tekstschrijven(c, x, y, s.tekst); break;
            case tanovastuksoort::som: somteken(c, x, y, s.tekst); break;
            case tanovastuksoort::index: schrijfindex(c, x, y, s.tekst); break;
            case tanovastuksoort::gemiddelde: schrijfstreep(c, x, y, 1); break;
            case tanovastuksoort::totaal: schrijfstreep(c, x, y, 2); break;
            case tanovastuksoort::punt: schrijfpunt(c, x, y); break;
            case tanovastuksoort::kwadraat: schrijfkwadraat(c, x, y); break;
            }
        y += stap;
    }
    normaalfont = QFont();
    indexfont = QFont();
}

void Tanovaformulesform::tekstschrijven(QPainter& c, int& x, int y, const QString& tekst)
{
    c.setFont(normaalfont);
    const QFontMetrics fm = c.fontMetrics();
    c.drawText(x, y + fm.ascent(), tekst);
    x += fm.horizontalAdvance(tekst);
}

void Tanovaformulesform::somteken(QPainter& c, int& x, int y, const QString& index)
{
    c.setFont(normaalfont);
    const QFontMetrics fm = c.fontMetrics();
    sombreedte = (3 * fm.horizontalAdvance(QStringLiteral("S"))) / 2;
    const int w = sombreedte, h = fm.height();
    const int top = y - h / 6;
    // The sum sign as one open line: top right, top left, the middle, bottom left, bottom right.
    // With y 20, w 19 and h 23 the top is at 17, the middle point at x + 9, 28 and the bottom at
    // 40.
    const QPoint lijn[] = {{x + w, top}, {x, top}, {x + w / 2, top + h / 2}, {x, top + h}, {x + w, top + h}};
    c.drawPolyline(lijn, 5);
    c.setFont(indexfont);
    const QFontMetrics im = c.fontMetrics();
    c.drawText(x + (w - im.horizontalAdvance(index)) / 2, top + h + 1 + im.ascent(), index);
    x += w + 3;
}

void Tanovaformulesform::schrijfindex(QPainter& c, int& x, int y, const QString& index)
{
    c.setFont(indexfont);
    const QFontMetrics im = c.fontMetrics();
    // y is the top of the text line, while drawText wants a baseline, hence the added ascent. The
    // index starts 10 pixels above the bottom of the normal text.
    c.drawText(x, y + teksthoogte - 10 + im.ascent(), index);
    x += im.horizontalAdvance(index);
}

void Tanovaformulesform::schrijfstreep(QPainter& c, int& x, int y, int strepen)
{
    c.setFont(normaalfont);
    const QFontMetrics fm = c.fontMetrics();
    const int w = fm.horizontalAdvance(QStringLiteral("X"));
    c.drawText(x, y + fm.ascent(), QStringLiteral("X"));
    // One bar lies at y and a second 3 pixels higher. Both stick out 2 pixels on either side of
    // the X.
    for (int i = 0; i < strepen; ++i)
        c.drawLine(x - 2, y - 3 * i, x + w + 2, y - 3 * i);
    x += w + 2;
}

void Tanovaformulesform::schrijfpunt(QPainter& c, int& x, int y)
{
    QFont vet = normaalfont;
    vet.setBold(true);
    c.setFont(vet);
    const QFontMetrics fm = c.fontMetrics();
    c.drawText(x, y + teksthoogte / 5 + fm.ascent(), QStringLiteral("."));
    x += fm.horizontalAdvance(QStringLiteral("."));
}

void Tanovaformulesform::schrijfkwadraat(QPainter& c, int& x, int y)
{
    QFont half = normaalfont;
    // pixelSize() is -1 for a font sized in points, so the halving uses whichever unit the font
    // has: 20 pixels become 10. The lower bound keeps the size above zero, which Qt requires.
    if (normaalfont.pixelSize() > 0)
        half.setPixelSize(std::max(1, normaalfont.pixelSize() / 2));
    else
        half.setPointSizeF(std::max(1.0, normaalfont.pointSizeF() / 2));
    c.setFont(half);
    const QFontMetrics fm = c.fontMetrics();
    c.drawText(x, y - fm.height() + fm.ascent(), QStringLiteral("2"));
    x += fm.horizontalAdvance(QStringLiteral("2"));
    c.setFont(normaalfont);
}

} // namespace pm
