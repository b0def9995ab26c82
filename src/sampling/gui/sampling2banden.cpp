// The painting of the sample band, the 2x2 table and the statistic band of the two-population
// window, with the separators and the falling overlays. The geometry is pm_sampling's
// (paren2band.h, samplingbanden.h); this file paints it onto the band pictures and copies them
// onto their boxes.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <algorithm>

#include "core/format.h"
#include "core/numbers.h"
#include "core/tekenen.h"
#include "core/vars.h"
#include "platform/tcolor.h"
#include "sampling/gui/bandtekenen.h"
#include "sampling/gui/sampling2.h"
#include "sampling/gui/samplingbeeldvak.h"
#include "sampling/populaties.h"
#include "sampling/samplingtoetsen.h"
#include "sampling/verdelingsband.h"

namespace pm {

namespace {

// TColor keeps blue in the high byte and red in the low one, the reverse of an RRGGBB literal:
// 0xFF0000 is blue here and 0x0000FF red. Convert these before handing them to Qt.
constexpr TColor blauw2 = 0xFF0000;
constexpr TColor maroon2 = 0x000080;
constexpr TColor limoen2 = 0x00FF00;
constexpr TColor rood2 = 0x0000FF;
constexpr TColor groen2 = 0x008000;
constexpr TColor donkerrood2 = 0x0000C1;
constexpr TColor geel2 = 0x00FFFF;
// Above this many pairs, drawn ahead included, the statistic band is a histogram.
constexpr std::size_t grensdots2 = 500;

using namespace samplingteken;

// The sample band's horizontal axis is that of the one-population band of the same shape.
std::int32_t assoort(std::int32_t soort)
{
    if (soort == populatiesoort2::normaal)
        return populatiesoort::normaal;
    if (soort == populatiesoort2::proporties)
        return populatiesoort::proporties;
    // Every kind other than Normal and Proportions ends here, so a newly added kind gets the
    // left-skewed axis unless it has its own test above.
    return populatiesoort::linksscheef;
}

// Leaves the canvas with the ordinary band font and a black pen, which tekenband relies on for the
// lines and labels that follow.
void tekentitel(QPainter& canvas, const tbandtekst& t)
{
    canvas.setFont(bandtitelfont(bandfont()));
    canvas.setPen(kleur(blauw2));
    tekst(canvas, t);
    canvas.setFont(bandfont());
    canvas.setPen(Qt::black);
}

// Paints a finished layout; all positions were fixed when b was made. The numeric scale is drawn
// only when b asks for it, and font and pen are set again afterwards so that callers can go on
// drawing text whatever the axis left behind.
void tekenband(QPainter& canvas, const tbandindeling& b, t_assen& assen)
{
    tekentitel(canvas, b.titel);
    for (const tlijnstuk& l : b.lijnen)
        lijn(canvas, l);
    for (const tbandtekst& t : b.labels)
        tekst(canvas, t);
    if (b.asschaal)
        assen.horizontaal.teken(canvas, 1, 1, QString());
    canvas.setFont(bandfont());
    canvas.setPen(Qt::black);
}

// An empty m draws nothing. Triangle and median line are tested separately, so a marker may have
// either one. The pen and white brush set at the end are those the callers expect between markers.
void tekenmarker(QPainter& canvas, const std::optional<tmarkering>& m, TColor c)
{
    if (!m)
        return;
    const QColor q = kleur(c);
    if (!m->driehoek.empty()) {
        canvas.setPen(q);
        canvas.setBrush(q);
        canvas.drawPolygon(m->driehoek.data(), static_cast<int>(m->driehoek.size()));
    }
    if (m->mediaanlijn) {
        canvas.setPen(QPen(q, 2));
        lijn(canvas, *m->mediaanlijn);
    }
    canvas.setPen(QPen(Qt::black, 1));
    canvas.setBrush(Qt::white);
}

// A collapsed box still yields a picture of 1 by 1, because QPainter cannot paint on a null image.
// The fill is needed since a new QImage holds uninitialised pixels.
QImage leegbeeld(const QWidget* vak)
{
    QImage beeld(std::max(vak->width(), 1), std::max(vak->height(), 1), QImage::Format_RGB32);
    beeld.fill(Qt::white);
    return beeld;
}

} // namespace

// --- The sample band ---

void Tsampling2Form::tekensteekproefas(QPainter& canvas)
{
    // Renews steekproefband_ and steekproefassen_ from the present box sizes. Both views of the
    // sample band call this first, because their scale, offset and base line come from that
    // layout.
    const tapparaatmaat maat(canvas.device());
    tbandmaat m;
    m.breedte = std::max(PaintBox2->width(), 1);
    m.hoogte = std::max(PaintBox2->height(), 1);
    m.populatiebreedte = std::max(PaintBox1->width(), 1);
    m.th = th_;
    m.w = tw_;
    tyasvraag v;
    v.soort = assoort(ComboBox1->currentIndex());
    v.verdelingsband = true; // 0, 0.1 .. 0.9 and 1 under the Proportions axis
    v.proportiegroen = true;
    steekproefband_ = tekenyas(m, v, QStringLiteral("Sample"), populatieassen_, steekproefassen_, maat, bandfont());
    // The last label becomes a plain "1". Its x is the left edge, so it moves right by half the
    // difference in width to stay centred: a label 18 pixels wide replaced by one of 6 shifts by
    // 6. This has to happen before tekenband paints the labels.
    if (v.soort == populatiesoort::proporties && !steekproefband_.labels.empty()) {
        tbandtekst& een = steekproefband_.labels.back();
        een.x += (maat.breedte(bandfont(), een.tekst) - maat.breedte(bandfont(), QStringLiteral("1"))) / 2;
        een.tekst = QStringLiteral("1");
    }
    canvas.setFont(bandfont());
    tekenband(canvas, steekproefband_, steekproefassen_);
}

// The full redraw of the sample band, in whichever view the check box selects. Dots are always
// laid out anew here, which is needed after the bar view because that view overwrites their
// positions.
void Tsampling2Form::drawsample()
{
    if (!klaar_)
        return;
    if (histogramsample->isChecked())
        tekenhistogramsample();
    else
        tekensample(true);
}

// With indelen false the elements keep the x and y of an earlier layout, so that call only suits a
// band whose scale and size have not changed since. Without a current pair just the empty axis is
// painted.
void Tsampling2Form::tekensample(bool indelen)
{
    if (!klaar_)
        return;
    // This picture is shared with population 2, so nothing drawn earlier may be counted on: it is
    // replaced by a blank one, painted in full and copied to the box before the method returns.
    QImage& beeld = beelden_[1];
    beeld = leegbeeld(PaintBox2);
    QPainter canvas(&beeld);
    tekensteekproefas(canvas);
    tuitkomst2* paar = run_ ? run_->huidige() : nullptr;
    const bool proporties = ComboBox1->currentIndex() == populatiesoort2::proporties;
    const tbandindeling& b = steekproefband_;
    if (paar) {
        tuitkomst& p = *paar->paar;
        if (indelen)
            zetdots2(p, proporties, b.vonder, b.vonder - b.vboven, dotstraal_, b.schaal, b.offset);
        const std::int32_t r = dotstraal_;
        for (const tposition& e : p.waarden) {
            // Elements that are not visible yet are passed over, though zetdots2 has received the
            // whole pair. A falling element is drawn by tekenvallendelement instead.
            if (!e.zichtbaar)
                continue;
            // A proportion element counts as green above 0.5, so 1 is green and 0 is red. Sample 1
            // has bright circles and sample 2 darker squares, which keeps the two apart where they
            // share the axis.
            const TColor vul = proporties ? (e.waarde > 0.5L ? limoen2 : rood2) : maroon2;
            canvas.setPen(proporties ? kleur(vul) : QColor(Qt::black));
            canvas.setBrush(kleur(vul));
            canvas.drawEllipse(QPoint(e.x, e.y), r, r);
        }
        for (const tposition& e : p.waarden2) {
            if (!e.zichtbaar)
                continue;
            const TColor vul = proporties ? (e.waarde > 0.5L ? groen2 : donkerrood2) : limoen2;
            canvas.setPen(proporties ? kleur(vul) : QColor(Qt::black));
            canvas.setBrush(kleur(vul));
            // The two corners are inclusive points, one pixel inside the radius on each side: with
            // r = 4 and e.x = 100 they lie at 97 and 103.
            canvas.drawRect(QRect(QPoint(e.x - r + 1, e.y - r + 1), QPoint(e.x + r - 1, e.y + r - 1)));
        }
        canvas.setPen(Qt::black);
        canvas.setBrush(Qt::white);
        // Markers wait until the run reports the pair complete, and an empty sample is skipped
        // below as it has no mean or median to point at.
        if (CheckBox3->isChecked() && run_->compleet1()) {
            const std::array<std::pair<long double, long double>, 2> stat{std::pair{paar->gemiddelde1, paar->mediaan1},
                                                                          std::pair{paar->gemiddelde2, paar->mediaan2}};
            for (std::size_t s = 0; s < 2; ++s) {
                if ((s == 0 ? p.waarden : p.waarden2).empty())
                    continue;
                const TColor c = s == 0 ? maroon2 : limoen2;
                if (gemiddelde->isChecked())
                    tekenmarker(canvas, tekengemiddelde(0, stat[s].first, b.schaal, b.offset, b.vonder, th_), c);
                if (mediaan->isChecked())
                    tekenmarker(canvas, tekengemiddelde(1, stat[s].second, b.schaal, b.offset, b.vonder, th_), c);
            }
        }
    }
    // The painter is ended before the picture is passed on, so that no painter is still active on
    // the image while it is copied.
    canvas.end();
    kopieer(PaintBox2, beeld);
}

// Axis, element positions, bar maximum and bars follow in that order, each using the result of the
// one before. The pair is passed on whole, without a test on zichtbaar here.
void Tsampling2Form::tekenhistogramsample()
{
    if (!klaar_)
        return;
    QImage& beeld = beelden_[1];
    beeld = leegbeeld(PaintBox2);
    QPainter canvas(&beeld);
    tekensteekproefas(canvas);
    const tbandindeling& b = steekproefband_;
    tuitkomst2* paar = run_ ? run_->huidige() : nullptr;
    if (paar) {
        const bool proporties = ComboBox1->currentIndex() == populatiesoort2::proporties;
        const bool normaal = ComboBox1->currentIndex() == populatiesoort2::normaal;
        tuitkomst& p = *paar->paar;
        // the falling element needs a place; the bars stand on the axis line
        for (auto* rij : {&p.waarden, &p.waarden2})
            for (tposition& e : *rij) {
                // A value without a pixel gets x = 0. The y puts the centre one radius above the
                // axis line, so that a falling circle comes to rest on it. These positions replace
                // those of the dot view.
                e.x = pixelvan(e.waarde * b.schaal + b.offset).value_or(0);
                e.y = b.vonder - dotstraal_;
            }
        staafmaximum_ = staafas2(p, proporties, normaal, populatieonder_, populatieboven_);
        const tapparaatmaat maat(&beeld);
        const std::int32_t hoogte = b.vonder - b.vboven;
        for (int k = 1; k <= 5; ++k) {
            // Multiplying before dividing keeps the rounding from adding up: with hoogte 103 the
            // first tick is 20 above the base line and the fifth exactly 103, at the top of the
            // axis.
            const std::int32_t y = b.vonder - hoogte * k / 5;
            // The cast gives fractions when the maximum is no multiple of five: 25 gives 5, 10 and
            // so on, while 12 gives 2.4 for the first tick.
            const QString t = floattostr(static_cast<long double>(staafmaximum_) * k / 5);
            canvas.drawLine(b.vlinks - 3, y, b.vlinks, y);
            tekst(canvas, {t, b.vlinks - 5 - maat.breedte(bandfont(), t), y - th_ / 2});
        }
        tstaafvraag2 v;
        v.proporties = proporties;
        v.normaal = normaal;
        v.onder = populatieonder_;
        v.boven = populatieboven_;
        v.schaal = b.schaal;
        v.offset = b.offset;
        v.basislijn = b.vonder;
        v.ashoogte = hoogte;
        v.maximum = staafmaximum_;
        // The width is worked out from the present size of PaintBox1 and does not depend on
        // layouts_ being up to date. It is kept at 1 or more for a very narrow box.
        v.populatiebalk = std::max(populatielayout2(PaintBox1->width(), PaintBox1->height(), tw_, th_).balkbreedte, 1);
        for (const tstaaf2& s : staven2(p, v))
            canvas.fillRect(s.vak, kleur(s.kleur));
    }
    canvas.end();
    kopieer(PaintBox2, beeld);
}

void Tsampling2Form::tekenvallendelement(int steekproef, std::int32_t index, std::int32_t fase)
{
    const tuitkomst2* paar = run_ ? run_->huidige() : nullptr;
    if (!paar)
        return;
    const auto& rij = steekproef == 0 ? paar->paar->waarden : paar->paar->waarden2;
    // The negative test must come first, since the cast would turn -1 into a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= rij.size())
        return;
    const tposition e = rij[static_cast<std::size_t>(index)];
    const std::int32_t boven = steekproefband_.vboven;
    // The element waits at the top for phases below 5, then moves in equal steps and arrives at
    // phase 10. With boven 20 and e.y 120, phase 5 gives 20, phase 7 gives (3 * 20 + 2 * 120) / 5
    // = 60 and phase 10 gives 120.
    const std::int32_t y = fase < 5 ? boven : ((10 - fase) * boven + (fase - 5) * e.y) / 5;
    const bool proporties = ComboBox1->currentIndex() == populatiesoort2::proporties;
    QColor vul, rand = Qt::black;
    if (proporties) {
        const bool een = e.waarde > 0.5L;
        vul = kleur(steekproef == 0 ? (een ? groen2 : donkerrood2) : (een ? limoen2 : rood2));
        rand = vul;
    } else {
        vul = steekproef == 0 ? QColor(Qt::white) : kleur(rood2);
    }
    const std::int32_t r = dotstraal_;
    // The closure runs at a later paint event, after this method has returned, so it holds copies
    // of the element, colours and radius and no reference to the pair.
    PaintBox2->bovenop = [=](QPainter& p) {
        p.setPen(rand);
        p.setBrush(vul);
        p.drawEllipse(QPoint(e.x, y), r, r);
    };
    PaintBox2->update();
}

// The grid and row names are always drawn; the counts need a current pair and the Proportions
// kind. Column widths follow from the numbers, so they may differ from pair to pair.
void Tsampling2Form::tekenchikwadraat()
{
    if (!klaar_)
        return;
    QImage& beeld = beelden_[3];
    beeld = leegbeeld(PaintBox4);
    QPainter canvas(&beeld);
    canvas.setFont(bandfont());
    const QFontMetrics fm(canvas.font(), &beeld);
    const int W = beeld.width(), H = beeld.height();
    const int eerste =
        std::max(fm.horizontalAdvance(QStringLiteral("Pop. 1")), fm.horizontalAdvance(QStringLiteral("Pop. 2"))) + 10;
    const int rij = H / 4;
    canvas.setPen(Qt::black);
    canvas.drawLine(eerste, 0, eerste, H);
    for (int i = 1; i <= 3; ++i)
        canvas.drawLine(0, i * rij, W, i * rij);
    // Gives the baseline for text centred in row r, as drawText expects. With rows of 20 pixels, a
    // font height of 14 and an ascent of 11, row 1 gives 20 + 3 + 11 = 34.
    const auto inrij = [&](int r) { return r * rij + (rij - fm.height()) / 2 + fm.ascent(); };
    canvas.drawText(5, inrij(1), QStringLiteral("Pop. 1"));
    canvas.drawText(5, inrij(2), QStringLiteral("Pop. 2"));
    const tuitkomst2* paar = run_ ? run_->huidige() : nullptr;
    if (paar && ComboBox1->currentIndex() == populatiesoort2::proporties) {
        const ttabel2x2 t = tabel2x2(*paar);
        const QString koppen[] = {QStringLiteral("Red"), QStringLiteral("Green"), QString()};
        int x = eerste;
        for (std::size_t k = 0; k < 3; ++k) {
            int telbreedte = fm.horizontalAdvance(koppen[k]);
            int verwachtbreedte = 0;
            for (std::size_t r = 0; r < 3; ++r)
                telbreedte = std::max(telbreedte, fm.horizontalAdvance(QString::number(t.aantal[r][k])));
            if (k < 2)
                for (std::size_t r = 0; r < 2; ++r)
                    verwachtbreedte = std::max(verwachtbreedte, fm.horizontalAdvance(t.verwacht[r][k]) + 5);
            // Expected counts stand at the left of a column and observed ones at the right, so
            // both widths are added. Counts of 18 pixels and expected values of 24 + 5 make a
            // column of 18 + 29 + 10 = 57. The third column has no expected values.
            const int breedte = telbreedte + verwachtbreedte + 10;
            const int rechts = x + breedte;
            canvas.setPen(Qt::black);
            canvas.drawText(rechts - 5 - fm.horizontalAdvance(koppen[k]), inrij(0), koppen[k]);
            for (std::size_t r = 0; r < 3; ++r) {
                const QString n = QString::number(t.aantal[r][k]);
                canvas.setPen(Qt::black);
                canvas.drawText(rechts - 5 - fm.horizontalAdvance(n), inrij(static_cast<int>(r) + 1), n);
                if (k < 2 && r < 2) {
                    canvas.setPen(kleur(rood2));
                    canvas.drawText(x + 5, inrij(static_cast<int>(r) + 1), t.verwacht[r][k]);
                }
            }
            x = rechts;
        }
    }
    canvas.end();
    kopieer(PaintBox4, beeld);
}

// --- The statistic band ---

void Tsampling2Form::drawsamples(bool nieuweindeling)
{
    if (!klaar_ || !run_)
        return;
    QImage& beeld = beelden_[2];
    beeld = leegbeeld(PaintBox3);
    QPainter canvas(&beeld);
    canvas.setFont(bandfont());
    const tapparaatmaat maat(&beeld);
    tbandmaat m;
    m.breedte = beeld.width();
    m.hoogte = beeld.height();
    m.populatiebreedte = m.breedte;
    m.th = th_;
    m.w = tw_;
    const auto& uitkomsten = run_->uitkomsten();
    const tnulkeuze2& nul = run_->nul();
    tyas2vraag y;
    y.uitkomsten = !uitkomsten.empty();
    y.laagste = run_->bereik().laagste;
    y.hoogste = run_->bereik().hoogste;
    y.toetsbereik = {nul.asonder, nul.asboven};
    // The class layout of the previous drawing is handed on, so it must be read before the call
    // below overwrites statistiekband_.
    y.klassen = statistiekband_.klassen;
    y.klassebreedte = statistiekband_.klassebreedte;
    statistiekband_ = tekenyas2(m, y, QStringLiteral("Distribution of statistic"), statistiekassen_, maat, bandfont());
    const tbandindeling& b = statistiekband_;
    Label73->setText(toetsverdelingtekst(nul.verdeling));
    // The axes borrow the local painter just for the null curve. The pointer is cleared again
    // because the painter ends with this method while statistiekassen_ lives on. The curve needs
    // the axes tekenyas2 has set, and is drawn before the band so that the axis lines lie over it.
    statistiekassen_.canvas = &canvas;
    statistiekassen_.schaalfactor = 1;
    statistiekassen_.tekenverdelingy(nul.verdeling, 0x000000);
    statistiekassen_.canvas = nullptr;
    canvas.setPen(Qt::black);
    canvas.setBrush(Qt::white);
    tekenband(canvas, b, statistiekassen_);

    const std::int32_t getoond = run_->getoond();
    // The total decides, not the number shown, so the view does not change halfway while pairs
    // drawn ahead are still appearing: 500 pairs give dots, 501 a histogram.
    histogramgetekend_ = uitkomsten.size() > grensdots2;
    TColor markerkleur = blauw2;
    if (!histogramgetekend_) {
        // All pairs with a statistic are stacked, while n counts those among the first getoond.
        // With getoond 3 and no value for the second pair, n is 2. When no new layout is asked
        // for, the dots keep their places.
        if (nieuweindeling) {
            std::vector<tposition*> lijst;
            std::int32_t n = 0;
            for (std::size_t i = 0; i < uitkomsten.size(); ++i) {
                if (!heeftwaarde(uitkomsten[i]->waarde))
                    continue;
                lijst.push_back(uitkomsten[i].get());
                if (static_cast<std::int64_t>(i) < getoond)
                    ++n;
            }
            stapeldotslijst(lijst, b.vonder, b.vonder - b.vboven, b.schaal, b.offset, n);
        }
        canvas.setPen(kleur(rood2));
        canvas.setBrush(kleur(rood2));
        for (const auto& p : uitkomsten)
            if (p->zichtbaar && heeftwaarde(p->waarde))
                canvas.drawEllipse(QPoint(p->x, p->y), 4, 4);
    } else {
        markerkleur = rood2;
        tstatistiekas2 as;
        as.minimum = b.minimum;
        as.maximum = b.maximum;
        as.klassebreedte = b.klassebreedte;
        // At least two classes, because the bar width and height below work with klassen - 1.
        as.klassen = std::max(b.klassen, 2);
        // the pair still falling is not on the band yet
        const tuitkomst2* huidig = run_->huidige();
        const std::int32_t geland = getoond - (huidig && !huidig->zichtbaar ? 1 : 0);
        const std::vector<std::int32_t> tellingen = klassentellingen2(uitkomsten, geland, as);
        const long double vmax = statistiekassen_.verticaal.maximum;
        const long double bereik = as.maximum - as.minimum;
        // These three are divisors in the height below; if one is zero no bars are drawn.
        if (geland > 0 && vmax > 0 && bereik > 0) {
            const long double breedte = static_cast<long double>(b.hrechts - b.hlinks) / (as.klassen - 1);
            const long double ashoogte = b.vonder - b.vboven;
            canvas.setPen(kleur(rood2));
            canvas.setBrush(kleur(rood2));
            for (std::size_t k = 0; k < tellingen.size(); ++k) {
                if (tellingen[k] == 0)
                    continue;
                // The height is a density, so that the bars compare with the null curve on the
                // same axis: the share of landed pairs divided by the class width. With 50 of 500
                // pairs, 21 classes and a range of 10, that is 0.1 / 0.5 = 0.2; with vmax 0.4 and
                // an axis of 200 pixels the bar is 100 high.
                const long double h = tellingen[k] * (as.klassen - 1) / bereik * ashoogte / vmax / geland;
                const std::int32_t links = lijnpixel(b.hlinks + k * breedte);
                // The right edge is rounded by the same formula as the next bar's left edge, so
                // neighbours neither overlap nor drift apart. A class narrower than a pixel still
                // gets a valid rectangle through the max below.
                const std::int32_t rechts = lijnpixel(b.hlinks + (k + 1) * breedte);
                const std::int32_t top = lijnpixel(b.vonder - h);
                canvas.drawRect(QRect(QPoint(links, top), QPoint(std::max(rechts - 1, links), b.vonder - 1)));
            }
        }
    }
    canvas.setPen(Qt::black);
    canvas.setBrush(Qt::white);
    const tsortlist& lijst = run_->gesorteerd();
    // The count is tested before kentallen is dereferenced, so an empty list draws no markers.
    if (CheckBox4->isChecked() && getoond > 0 && lijst.count() > 0) {
        const tuitkomst& k = *lijst.kentallen;
        if (gemiddelde->isChecked())
            tekenmarker(canvas, tekengemiddelde(0, k.gemiddelde, b.schaal, b.offset, b.vonder, th_), markerkleur);
        if (mediaan->isChecked())
            tekenmarker(canvas, tekengemiddelde(1, k.mediaan, b.schaal, b.offset, b.vonder, th_), markerkleur);
    }
    if (CheckBox6->isChecked())
        tekenschuiven(canvas);
    canvas.end();
    kopieer(PaintBox3, beeld);
}

void Tsampling2Form::tekenschuiven(QPainter& canvas)
{
    const tbandindeling& b = statistiekband_;
    // Comes before the painting, which uses the separators and the texts returned here. gesleept_
    // tells which separator is being dragged and is null otherwise.
    schuifdelen_ = schuiven2(onderschuif_, bovenschuif_, gesleept_, b.minimum, b.maximum, b.schaal, b.offset,
                             run_->uitkomsten(), run_->nul().verdeling);
    const QFontMetrics fm(canvas.font(), canvas.device());
    for (const t_schuif* s : {&onderschuif_, &bovenschuif_}) {
        canvas.setPen(QPen(Qt::black, 1, Qt::DashLine));
        canvas.drawLine(s->pixel, b.vboven, s->pixel, b.vonder);
        canvas.setPen(QPen(Qt::black, 1));
        canvas.setBrush(kleur(geel2));
        canvas.drawRect(s->pixel - 4, b.vonder + 2, 8, std::max(th_ / 2, 4));
    }
    canvas.setBrush(Qt::white);
    const std::int32_t midden = (b.vboven + b.vonder) / 2;
    // Four borders enclose three areas, each with its text in the middle. With borders at 40, 140,
    // 300 and 400 the centres are 90, 220 and 350. The theoretical text stands just above the
    // middle line and the observed one, if there is any, just below it.
    const std::array<std::int32_t, 4> grenzen{b.vlinks, onderschuif_.pixel, bovenschuif_.pixel, b.hrechts};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::int32_t x = (grenzen[i] + grenzen[i + 1]) / 2;
        canvas.setPen(Qt::black);
        const QString& t = schuifdelen_.theorietekst[i];
        canvas.drawText(x - fm.horizontalAdvance(t) / 2, midden - fm.height() + fm.ascent(), t);
        const QString& w = schuifdelen_.waargenomentekst[i];
        if (!w.isEmpty()) {
            canvas.setPen(kleur(blauw2));
            canvas.drawText(x - fm.horizontalAdvance(w) / 2, midden + fm.ascent(), w);
        }
    }
    canvas.setPen(Qt::black);
}

void Tsampling2Form::tekenvallendestatistiek(std::int32_t s)
{
    const tuitkomst2* paar = run_ ? run_->huidige() : nullptr;
    // A pair whose statistic has no value drops no dot, and neither does one whose value has no
    // pixel.
    if (!paar || !heeftwaarde(paar->waarde))
        return;
    const tbandindeling& b = statistiekband_;
    const std::optional<std::int32_t> x = pixelvan(paar->waarde * b.schaal + b.offset);
    if (!x)
        return;
    const std::int32_t y = statistiekval2(s, b.vonder);
    // the band last copied onto the box stays; the dot is drawn over it
    PaintBox3->bovenop = [x = *x, y](QPainter& p) {
        p.setPen(tcolorToQColor(rood2));
        p.setBrush(tcolorToQColor(rood2));
        p.drawEllipse(QPoint(x, y), 4, 4);
    };
    PaintBox3->update();
}

void Tsampling2Form::PaintBox3MouseDown(int x)
{
    gesleept_ = nullptr;
    if (!CheckBox6->isChecked())
        return;
    // Within 5 pixels counts as a hit. The lower separator is tested first and wins where the two
    // lie close together: with separators at 100 and 104, a press at 102 takes the lower.
    if (std::abs(x - onderschuif_.pixel) <= 5)
        gesleept_ = &onderschuif_;
    else if (std::abs(x - bovenschuif_.pixel) <= 5)
        gesleept_ = &bovenschuif_;
}

void Tsampling2Form::PaintBox3MouseMove(int x)
{
    // Without a drag the mouse only changes the cursor, using the same 5 pixels as the press, so
    // the hand appears exactly where a separator can be taken.
    if (!gesleept_) {
        const bool bij = CheckBox6->isChecked() &&
                         (std::abs(x - onderschuif_.pixel) <= 5 || std::abs(x - bovenschuif_.pixel) <= 5);
        if (bij)
            PaintBox3->setCursor(Qt::PointingHandCursor);
        else
            PaintBox3->unsetCursor();
        return;
    }
    // Skips a redraw when the separator is already at x, and avoids dividing by a zero scale
    // before the axis has been laid out.
    if (x == gesleept_->pixel || statistiekband_.schaal == 0)
        return;
    // The inverse of pixel = waarde * schaal + offset: with scale 50 and offset 200, x = 300 gives
    // the value 2. The redraw then renews the areas' texts and leaves the dots where they are.
    gesleept_->waarde = (x - statistiekband_.offset) / statistiekband_.schaal;
    drawsamples(false);
}

void Tsampling2Form::PaintBox3MouseUp()
{
    // No redraw is needed, as each move has already painted its own result. Later moves only
    // affect the cursor.
    gesleept_ = nullptr;
}

} // namespace pm
