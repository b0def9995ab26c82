// The pictures of the proportion window: the sample, the sampling distribution with its
// sliders, the test page and the interval table. The geometry comes from propmodel; this file
// only paints it.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QTabBar>
#include <algorithm>
#include <cmath>

#include "core/algprocs.h"
#include "core/format.h"
#include "core/numbers.h"
#include "maths/rekkans.h"
#include "platform/symbolfont.h"
#include "sampling/gui/samplingprop.h"
#include "sampling/varssampling.h"

namespace pm {

namespace {

QFont titelfont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(11);
    f.setBold(true);
    return f;
}

QFont tekstfont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    return f;
}

QColor kleur(TColor c)
{
    return tcolorToQColor(c);
}

// A blank follows each minus sign, so that negative bounds read apart from the brackets.
QString metblank(QString s)
{
    return s.replace(QLatin1Char('-'), QStringLiteral("- "));
}

QImage nieuwbeeld(const QWidget* vak)
{
    // At least 50 by 50, since a box without a size would give a null image that QPainter can't
    // paint on. The fill is needed because a new QImage holds uninitialised pixels.
    QImage b(std::max(vak->width(), 50), std::max(vak->height(), 50), QImage::Format_RGB32);
    b.fill(Qt::white);
    return b;
}

} // namespace

void TsamplingpropForm::kopieer(tbeeldvak* vak, const QImage& beeld)
{
    vak->toon(beeld);
}

// Right-aligns the title 10 pixels from the edge, then leaves the painter with the small font and
// a black pen. Callers rely on that: they take their font metrics after this call, and metrics
// don't follow a later font change.
void TsamplingpropForm::tekentitel(QPainter& p, const QString& titel, int breedte)
{
    p.setFont(titelfont());
    p.setPen(kleur(0xFF0000));
    const QFontMetrics fm = p.fontMetrics();
    const QString t = titel.toUpper();
    p.drawText(breedte - 10 - fm.horizontalAdvance(t), 10 + fm.ascent(), t);
    p.setFont(tekstfont());
    p.setPen(Qt::black);
}

void TsamplingpropForm::tekenpopulatietitel()
{
    QImage beeld = nieuwbeeld(PaintBox1);
    QPainter p(&beeld);
    tekentitel(p, QStringLiteral("Population"), beeld.width());
    // The painter has to let go of the image before it is handed to the picture box.
    p.end();
    kopieer(PaintBox1, beeld);
}

bool TsamplingpropForm::proportieitem() const
{
    // Only index 1 means counts; an empty selection (-1) therefore counts as proportion.
    return ComboBox5->currentIndex() != 1;
}

// Turns a blue count into the unit of the axis: 10 blue out of 25 gives 0.4, or just 10 when
// counts are plotted. A sample size of 0 divides by 1 instead.
long double TsamplingpropForm::plotwaarde(std::int32_t blauw) const
{
    return proportieitem() ? static_cast<long double>(blauw) / std::max(1, n()) : blauw;
}

std::vector<std::int32_t> TsamplingpropForm::tellingen() const
{
    std::vector<std::int32_t> t;
    t.reserve(model.steekproeven.size());
    for (const auto& s : model.steekproeven)
        t.push_back(s->aantalblauw);
    return t;
}

// Draws six ticks that split the axis in five equal parts, the top one standing for maximum.
// Without labels, or with a maximum of 0, the ticks stay bare, as for dots, which have no
// frequency scale.
void TsamplingpropForm::tekenvertas(QPainter& p, const tpropindeling& l, std::int32_t maximum, bool labels)
{
    p.setPen(Qt::black);
    p.drawLine(l.x0, l.boven, l.x0, l.onder);
    const QFontMetrics fm = p.fontMetrics();
    for (int i = 0; i <= 5; ++i) {
        const int y = static_cast<int>(std::nearbyint(l.onder - (l.onder - l.boven) * i / 5.0L));
        p.drawLine(l.x0 - 3, y, l.x0, y);
        if (labels && maximum > 0) {
            // Widened before multiplying so that a large maximum can't overflow. The division
            // drops the fraction: a maximum of 20 gives 12 at i = 3, a maximum of 12 gives 2 at i
            // = 1.
            const QString t = QString::number(static_cast<std::int64_t>(i) * maximum / 5);
            p.drawText(l.x0 - 5 - fm.horizontalAdvance(t), y + fm.ascent() / 2, t);
        }
    }
}

void TsamplingpropForm::tekenhoras(QPainter& p, const tpropas& as, const tpropindeling& l)
{
    p.setPen(Qt::black);
    p.drawLine(l.lijnlinks, l.onder, l.lijnrechts, l.onder);
    const QFontMetrics fm = p.fontMetrics();
    for (const tpropstreep& s : as.strepen) {
        // The lower limits keep ticks visible when the text height is very small.
        const int lengte = s.lang ? std::max(2, tekenhoogte / 2) : std::max(1, tekenhoogte / 4);
        p.drawLine(s.x, l.onder, s.x, l.onder + lengte);
        if (!s.label.isEmpty())
            p.drawText(s.x - fm.horizontalAdvance(s.label) / 2, l.onder + lengte + fm.ascent(), s.label);
    }
}

void TsamplingpropForm::tekensample()
{
    // The image must have its new size first, because tekenstaven derives its own layout from
    // samplebeeld_.
    samplebeeld_ = nieuwbeeld(PaintBox2);
    QPainter p(&samplebeeld_);
    tekentitel(p, QStringLiteral("Sample"), samplebeeld_.width());
    const tpropindeling l = propindeling(samplebeeld_.width(), samplebeeld_.height(), tekenbreedte, tekenhoogte);
    const QFontMetrics fm = p.fontMetrics();
    p.drawLine(l.lijnlinks, l.onder, l.lijnrechts, l.onder);
    for (int i = 0; i <= 10; ++i) {
        // Eleven ticks from 0 to 1: i = 4 lands at 0.4 of the axis length. The two ends carry the
        // colour names instead of a plain number.
        const int x = static_cast<int>(std::nearbyint(l.links + l.lengte() * i / 10.0L));
        p.drawLine(x, l.onder, x, l.onder + 4);
        QString t;
        if (i == 0)
            t = QStringLiteral("Pink (0)");
        else if (i == 10)
            t = QStringLiteral("Blue (1)");
        else
            t = format(QStringLiteral("%.1f"), {i / 10.0L});
        p.drawText(x - fm.horizontalAdvance(t) / 2, l.onder + 4 + fm.ascent(), t);
    }
    // Uses the same binomasmax as the bars, so that the heights of tekenstaven can be read off
    // this axis.
    tekenvertas(p, l, binomasmax(n(), propinstellingen->proportie), true);
    tekenstaven(p, model.rozegetrokken, model.blauwgetrokken);
    p.end();
    kopieer(PaintBox2, samplebeeld_);
}

// Draws the two bars at the ends of the axis from the counts drawn so far. Numbers and the
// triangle wait until roze and blauw add up to the sample size. The painter must be working on
// samplebeeld_.
void TsamplingpropForm::tekenstaven(QPainter& p, std::int32_t roze, std::int32_t blauw)
{
    const tpropindeling l = propindeling(samplebeeld_.width(), samplebeeld_.height(), tekenbreedte, tekenhoogte);
    // Never below 1, as the bar height is divided by it.
    const std::int32_t maximum = std::max(1, binomasmax(n(), propinstellingen->proportie));
    const long double ashoogte = l.onder - l.boven;
    const QFontMetrics fm = p.fontMetrics();
    const auto staaf = [&](int midden, std::int32_t aantal, TColor c) {
        // With a maximum of 10 and an axis of 200 pixels, 8 members give a bar of 160. A count
        // above the maximum is cut off at the top of the axis.
        const int h = static_cast<int>(std::nearbyint(std::min<long double>(aantal, maximum) * ashoogte / maximum));
        const QRect r(midden - 2 * l.u, l.onder - h, 4 * l.u, h);
        p.fillRect(r, kleur(c));
        p.setPen(Qt::black);
        p.drawRect(r);
        if (roze + blauw == n()) {
            const QString t = QString::number(aantal);
            p.drawText(midden - fm.horizontalAdvance(t) / 2, l.onder - h - fm.height() + fm.ascent() / 2, t);
        }
    };
    staaf(l.links, roze, kleurroze);
    staaf(l.rechts, blauw, kleurblauw);
    if (roze + blauw == n() && n() > 0) {
        // The tip of the triangle marks the sample proportion: 8 blue out of 20 puts it at 0.4 of
        // the way from the pink bar to the blue one. The cast prevents an integer division.
        const long double x = l.links + static_cast<long double>(blauw) / n() * l.lengte();
        const long double th = fm.height();
        const QPolygonF driehoek({QPointF(x, l.onder), QPointF(x - th / 3, l.onder + 4 * th / 3),
                                  QPointF(x + th / 3, l.onder + 4 * th / 3)});
        p.setPen(kleur(0xFF0000));
        p.setBrush(kleur(0xFF0000));
        p.drawPolygon(driehoek);
        p.setBrush(Qt::NoBrush);
        p.setPen(Qt::black);
    }
}

// Paints one dot per sample, at most 250, from model.eerstewaarden, which must hold that many
// entries. The horizontal place is set here; the vertical one is read back after stapeldots.
void TsamplingpropForm::tekendots(QPainter& p, const tpropas& as, const tpropindeling& l, std::int32_t aantal)
{
    const std::int32_t k = std::min<std::int32_t>(aantal, 250);
    for (std::int32_t i = 0; i < k; ++i) {
        tposition& e = model.eerstewaarden[static_cast<std::size_t>(i)];
        e.x = as.pixel(plotwaarde(static_cast<std::int32_t>(e.waarde)));
        // The same entries are stacked again at each redraw, so the height left by the previous
        // one has to go.
        e.hoogte = 0;
    }
    // With no samples the last index would be -1, hence the test.
    if (k > 0)
        stapeldots(l.onder - 4, l.onder - l.boven - 8, 0, k - 1, model.eerstewaarden, 4);
    p.setPen(kleur(0xFF0000));
    p.setBrush(kleur(0xFF0000));
    for (std::int32_t i = 0; i < k; ++i) {
        const tposition& e = model.eerstewaarden[static_cast<std::size_t>(i)];
        p.drawEllipse(QPoint(e.x, e.y), 4, 4);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::black);
}

// Counts the samples per class from lo upwards and paints a bar for each class that isn't empty.
// The scale goes back through fmax, so the caller can draw the vertical axis only afterwards.
void TsamplingpropForm::tekenhistogram(QPainter& p, const tpropas& as, const tpropindeling& l, std::int32_t lo,
                                       std::int32_t hi, std::int32_t& fmax)
{
    const std::vector<std::int32_t> klassen = maakklassen(tellingen(), as, lo);
    // max_element returns the end iterator for an empty range, which may not be read.
    const std::int32_t m = klassen.empty() ? 0 : *std::max_element(klassen.begin(), klassen.end());
    fmax = frequentiemaximum(m);
    p.setPen(kleur(0xFF0000));
    p.setBrush(kleur(0xFF0000));
    // Empty classes are skipped because drawRect would still leave a line on the axis; a very
    // narrow class keeps a width of 1 pixel.
    for (const tpropstaaf& s : histogramstaven(klassen, as, l, lo, hi, fmax))
        if (s.hoogte > 0)
            p.drawRect(QRect(s.links, l.onder - s.hoogte, std::max(1, s.rechts - s.links), s.hoogte));
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::black);
}

// Fills the labels and sets gemiddelde and standaarddeviatie in the unit of ComboBox5. With 4
// samples of 20 members and 38 blue in total, the mean is 38 / 4 = 9.5, or 0.475 as a proportion.
void TsamplingpropForm::toonkentallen()
{
    const std::int32_t k = model.aantalsteekproeven;
    // Without samples there is nothing to divide by; labels and fields keep what they had.
    if (k < 1)
        return;
    const bool prop = proportieitem();
    const long double deler = prop ? std::max(1, n()) : 1;
    gemiddelde = static_cast<long double>(model.somblauw) / k / deler;
    // A single sample has no spread: the sd stays 0, which also makes tekenschuiven skip the
    // normal shares.
    standaarddeviatie = 0;
    if (prop) {
        Label38->setText(format(QStringLiteral("%.3f"), {gemiddelde}));
        Label21->setText(format(QStringLiteral("%.3f"), {model.minblauw / deler}));
        Label23->setText(format(QStringLiteral("%.3f"), {model.maxblauw / deler}));
    } else {
        Label38->setText(format(QStringLiteral("%.2f"), {gemiddelde}));
        Label21->setText(QString::number(model.minblauw));
        Label23->setText(QString::number(model.maxblauw));
    }
    if (k >= 2) {
        // The sums are over blue counts, so the sd comes out in counts and is divided afterwards
        // to match the axis.
        standaarddeviatie = sdsteekproef(k, static_cast<long double>(model.somkwadraatblauw),
                                         static_cast<long double>(model.somblauw)) /
                            deler;
        Label27->setText(format(prop ? QStringLiteral("%.3f") : QStringLiteral("%.2f"), {standaarddeviatie}));
    }
}

// Builds the whole picture anew in a fixed order: range, layout, axis, dots or bars, summary
// figures, normal curve, sliders. Each step uses results of the ones before it.
void TsamplingpropForm::tekensamples()
{
    verdelingbeeld_ = nieuwbeeld(PaintBox3);
    QPainter p(&verdelingbeeld_);
    tekentitel(p, QStringLiteral("Sampling Distribution"), verdelingbeeld_.width());
    const std::int32_t aantal = model.aantalsteekproeven;
    std::int32_t lo = 0, hi = 0;
    telbereik(n(), propinstellingen->proportie, LMDCheckBox1->isChecked(), aantal, model.minblauw, model.maxblauw, lo,
              hi);
    verdelingindeling = propindeling(verdelingbeeld_.width(), verdelingbeeld_.height(), tekenbreedte, tekenhoogte);
    const tpropindeling& l = verdelingindeling;
    verdelingas = proportieas(l, n(), lo, hi, proportieitem());
    tekenhoras(p, verdelingas, l);
    // tekendots paints no more than 250 dots, so sample 251 switches to a histogram even if the
    // box isn't checked.
    const bool alshistogram = histogram->isChecked() || aantal > 250;
    histogramgetekend = alshistogram;
    krommegetekend = false;
    std::int32_t fmax = 0;
    if (!alshistogram) {
        tekenvertas(p, l, 0, false);
        tekendots(p, verdelingas, l, aantal);
    } else {
        // The classes start at the lowest count of the range when proportions are plotted, and at
        // the start of the axis when counts are.
        const std::int32_t asbegin = proportieitem() ? lo : verdelingas.start;
        tekenhistogram(p, verdelingas, l, asbegin, hi, fmax);
        // The numbers are left out when the normal curve is asked for. This comes after
        // tekenhistogram, which sets fmax.
        tekenvertas(p, l, fmax, !Checknormaal->isChecked());
    }
    // Has to precede the curve and the sliders, as both use the mean and sd it computes.
    toonkentallen();
    normaleverdeling.reeel1 = gemiddelde;
    normaleverdeling.reeel2 = standaarddeviatie;
    // The curve needs a spread, so two samples or more, and the frequency scale that only the
    // histogram provides.
    if (Checknormaal->isChecked() && Checknormaal->isVisible() && aantal >= 2 && alshistogram) {
        t_assen assen;
        assen.canvas = &p;
        assen.horizontaal.minimum = verdelingas.minimum;
        assen.horizontaal.maximum = verdelingas.maximum;
        assen.horizontaal.links = l.links;
        assen.horizontaal.rechts = l.rechts;
        assen.horizontaal.onder = l.onder;
        assen.horizontaal.boven = l.onder;
        assen.horizontaal.horizontaal = 1;
        assen.verticaal.minimum = 0;
        assen.verticaal.maximum = fmax;
        assen.verticaal.links = l.x0;
        assen.verticaal.rechts = l.x0;
        assen.verticaal.boven = l.boven;
        assen.verticaal.onder = l.onder;
        // Class width times number of samples, which takes a density to expected counts per class.
        // An axis from 0 to 1 with klassen 19 and 200 samples gives 1 * 200 / 20 = 10.
        assen.schaalfactor = (verdelingas.maximum - verdelingas.minimum) * aantal / (verdelingas.klassen + 1);
        assen.tekennormaalkromme(0, 0x000000, gemiddelde, standaarddeviatie, 0);
        krommegetekend = true;
    }
    if (CheckBox5->isChecked()) {
        if (!schuivengeplaatst_) {
            // First places are at one fifth and four fifths of the axis: 0.2 and 0.8 on an axis
            // from 0 to 1, or 7 and 13 on one from 5 to 15.
            schuiflinks.waarde = (4 * verdelingas.minimum + verdelingas.maximum) / 5;
            schuifrechts.waarde = (verdelingas.minimum + 4 * verdelingas.maximum) / 5;
            schuivengeplaatst_ = true;
        }
        tekenschuiven(p);
    }
    p.end();
    kopieer(PaintBox3, verdelingbeeld_);
}

// Puts the sliders in order and inside the axis, counts the samples in both tails and paints
// lines, handles and texts. It needs the axis, layout and normal distribution that tekensamples
// has just set.
void TsamplingpropForm::tekenschuiven(QPainter& p)
{
    // When one slider is dragged past the other the values change places. The drag pointer changes
    // with them, so the mouse keeps hold of the value it was moving.
    if (schuifrechts.waarde < schuiflinks.waarde) {
        std::swap(schuiflinks.waarde, schuifrechts.waarde);
        if (gesleept == &schuiflinks)
            gesleept = &schuifrechts;
        else if (gesleept == &schuifrechts)
            gesleept = &schuiflinks;
    }
    for (t_schuif* s : {&schuiflinks, &schuifrechts}) {
        // The range may have changed since the last drawing. Both ends are clamped alike, so the
        // order stays right, and the new pixels are the ones the mouse handlers compare with.
        s->waarde = std::clamp(s->waarde, verdelingas.minimum, verdelingas.maximum);
        s->pixel = verdelingas.pixel(s->waarde);
    }
    schuiflinks.aantal1 = schuifrechts.aantal1 = 0;
    for (const auto& s : model.steekproeven) {
        const long double v = plotwaarde(s->aantalblauw);
        // Both limits are inclusive, in line with the <= and >= in the labels. If the sliders
        // coincide, a sample exactly on them counts on the left only.
        if (v <= schuiflinks.waarde)
            ++schuiflinks.aantal1;
        else if (v >= schuifrechts.waarde)
            ++schuifrechts.aantal1;
    }
    const bool tab0 = TabSet1->currentIndex() == 0;
    // Only the first tab shows the normal shares, and they need a positive sd; in other cases both
    // are 0.
    if (tab0 && normaleverdeling.reeel2 > 0) {
        schuiflinks.aandeel1 = normaleverdeling.kanstot(schuiflinks.waarde);
        schuifrechts.aandeel1 = 1 - normaleverdeling.kanstot(schuifrechts.waarde);
    } else {
        schuiflinks.aandeel1 = schuifrechts.aandeel1 = 0;
    }
    const tpropindeling& l = verdelingindeling;
    const QFontMetrics fm = p.fontMetrics();
    const int titelhoogte = QFontMetrics(titelfont()).height();
    const int midden = (l.boven + l.onder) / 2;
    for (t_schuif* s : {&schuiflinks, &schuifrechts}) {
        QPen streep(Qt::black);
        streep.setStyle(Qt::DashLine);
        p.setPen(streep);
        // Stops just below the title, which starts 10 pixels from the top.
        p.drawLine(s->pixel, l.onder, s->pixel, 10 + titelhoogte);
        p.setPen(Qt::black);
        p.setBrush(kleur(0x00FFFF));
        p.drawEllipse(QPoint(s->pixel, l.onder + 5), 4, 4);
        p.setBrush(Qt::NoBrush);
        const bool links = s == &schuiflinks;
        const QString t = (links ? QStringLiteral("<=") : QStringLiteral(">=")) + geefgetal(-1, s->waarde);
        // Each label is centred in its own tail. In a picture 600 wide, a left slider at 300
        // centres its text on 150 and a right slider at 400 centres it on 500.
        int x = links ? std::max(s->pixel / 2, l.x0 + 10) : (s->pixel + verdelingbeeld_.width()) / 2;
        x -= fm.horizontalAdvance(t) / 2;
        // Centring may have pushed a wide text over the vertical axis again, so the left limit is
        // applied a second time.
        if (links)
            x = std::max(x, l.x0 + 10);
        int y = midden;
        p.drawText(x, y, t);
        if (tab0) {
            y += fm.height();
            p.drawText(x, y, format(QStringLiteral("%.2f"), {100 * s->aandeel1}) + QStringLiteral("%"));
            // Below the normal share comes the observed one, in blue: 12 of 80 samples give
            // 15.00%. Without samples there is no share to compute.
            if (model.aantalsteekproeven > 0) {
                y += fm.height();
                p.setPen(kleur(0xFF0000));
                p.drawText(x, y,
                           format(QStringLiteral("%.2f"), {100.0L * s->aantal1 / model.aantalsteekproeven}) +
                               QStringLiteral("%"));
                p.setPen(Qt::black);
            }
        }
    }
}

void TsamplingpropForm::PaintBox3MouseDown(int x)
{
    // A new press starts without a slider, so a miss doesn't carry on an earlier drag.
    gesleept = nullptr;
    if (!CheckBox5->isChecked())
        return;
    // Grabs within 4 pixels on either side; where both are in reach, the left one wins.
    if (std::abs(x - schuiflinks.pixel) < 5)
        gesleept = &schuiflinks;
    else if (std::abs(x - schuifrechts.pixel) < 5)
        gesleept = &schuifrechts;
}

void TsamplingpropForm::PaintBox3MouseMove(int x)
{
    if (gesleept) {
        // Without movement a redraw would be wasted, and with a scale of 0 a pixel can't be turned
        // into a value.
        if (x != gesleept->pixel && verdelingas.schaal != 0) {
            gesleept->waarde = verdelingas.waarde(x);
            gesleept->pixel = x;
            // The sliders are part of the picture, so everything is drawn again. On the way
            // tekenschuiven clamps the value and may make gesleept point to the other slider.
            tekensamples();
        }
        return;
    }
    // No drag in progress: only the cursor changes, with the same reach of 4 pixels as a press.
    const bool bij = CheckBox5->isChecked() &&
                     (std::abs(x - schuiflinks.pixel) < 5 || std::abs(x - schuifrechts.pixel) < 5);
    PaintBox3->setCursor(bij ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

void TsamplingpropForm::PaintBox3MouseUp()
{
    gesleept = nullptr;
}

// Draws the samples on an axis of counts whose range takes in the null hypothesis as well as the
// true proportion. It works like tekensamples, but changes to a histogram above 200 samples and
// keeps its layout local.
void TsamplingpropForm::tekenhypo()
{
    hypobeeld_ = nieuwbeeld(PaintBox4);
    QPainter p(&hypobeeld_);
    tekentitel(p, QStringLiteral("Distribution under null hypothesis"), hypobeeld_.width());
    const std::int32_t aantal = model.aantalsteekproeven;
    std::int32_t lo = 0, hi = 0;
    hypobereik(n(), propinstellingen->nulhypothese, propinstellingen->proportie, aantal, model.minblauw, model.maxblauw,
               lo, hi);
    const tpropindeling l = propindeling(hypobeeld_.width(), hypobeeld_.height(), tekenbreedte, tekenhoogte);
    hypoas = proportieas(l, n(), lo, hi, false);
    tekenhoras(p, hypoas, l);
    hypohistogram = aantal > 200;
    if (!hypohistogram) {
        tekenvertas(p, l, 0, false);
        // A list of its own, so that stacking here leaves the positions in model.eerstewaarden
        // alone. model.steekproeven must hold at least aantal entries.
        std::vector<tposition> dots(static_cast<std::size_t>(aantal));
        for (std::int32_t i = 0; i < aantal; ++i)
            dots[static_cast<std::size_t>(i)].x =
                hypoas.pixel(model.steekproeven[static_cast<std::size_t>(i)]->aantalblauw);
        if (aantal > 0)
            stapeldots(l.onder - 4, l.onder - l.boven - 8, 0, aantal - 1, dots, 4);
        p.setPen(kleur(0xFF0000));
        p.setBrush(kleur(0xFF0000));
        for (const tposition& d : dots)
            p.drawEllipse(QPoint(d.x, d.y), 4, 4);
        p.setBrush(Qt::NoBrush);
    } else {
        std::int32_t fmax = 0;
        tekenhistogram(p, hypoas, l, hypoas.start, hi, fmax);
        tekenvertas(p, l, fmax, true);
    }
    // The figures follow the unit of ComboBox5, even though this axis is in counts.
    toonkentallen();
    p.end();
    kopieer(PaintBox4, hypobeeld_);
}

// --- The interval table ---

tpropintervaltabel::tpropintervaltabel(TsamplingpropForm& venster, QWidget* ouder) : QWidget(ouder), venster_(venster)
{
    // 381 by 4000 pixels at the default widths. The size is fixed once, so the surrounding scroll
    // area has to do the moving.
    setFixedSize(36 + 50 + 95 + breedten[3], 200 * 20);
}

void tpropintervaltabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    teken(p);
}

void tpropintervaltabel::teken(QPainter& p)
{
    p.fillRect(rect(), Qt::white);
    p.setFont(tekstfont());
    const QFontMetrics fm = p.fontMetrics();
    auto& m = venster_.model;
    const int aantal = static_cast<int>(m.steekproeven.size());
    const long double pw = venster_.propinstellingen ? venster_.propinstellingen->proportie : 0;
    const QImage& sample = venster_.sampleplaatje();
    // Takes the length of the axis in the sample picture, so that a proportion covers equally many
    // pixels here and there.
    const long double lengte =
        propindeling(sample.width(), sample.height(), venster_.tekenbreedte, venster_.tekenhoogte).lengte();
    std::array<int, 5> x{0, 0, 0, 0, 0};
    for (int k = 0; k < 4; ++k)
        x[static_cast<std::size_t>(k + 1)] = x[static_cast<std::size_t>(k)] + breedten[static_cast<std::size_t>(k)];
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    for (int r = 0; r <= 200; ++r)
        p.drawLine(0, r * 20, x[4], r * 20);
    for (int k = 0; k <= 4; ++k)
        p.drawLine(x[static_cast<std::size_t>(k)], 0, x[static_cast<std::size_t>(k)], 200 * 20);
    p.setPen(Qt::black);
    const char* koppen[] = {"exp.", "p", "Interval"};
    for (int k = 0; k < 3; ++k)
        p.drawText(QRect(x[static_cast<std::size_t>(k)], 0, breedten[static_cast<std::size_t>(k)], 20), Qt::AlignCenter,
                   QString::fromLatin1(koppen[k]));
    // Column of the true proportion: with x[3] at 181, a length of 200 and a proportion of 0.4 it
    // is 261.
    const int pkolom = x[3] + static_cast<int>(std::nearbyint(pw * lengte));
    if (venster_.bezig) {
        // The symbol above that column appears only during a run and is 2 points larger. The small
        // font is put back because the rows are aligned with fm, which was measured on it.
        QFont f = tekstfont();
        f.setPointSize(f.pointSize() + 2);
        p.setFont(f);
        const QString pi = symbolToUnicode(QStringLiteral("p"));
        p.drawText(pkolom - p.fontMetrics().horizontalAdvance(pi) / 2, 10 + p.fontMetrics().ascent() / 2, pi);
        p.setFont(tekstfont());
    }
    // Row 0 is the heading, which leaves 199 rows. With 500 samples, row 1 shows index 499 as
    // number 500 and row 199 shows index 301 as number 302; older ones drop out.
    for (int r = 1; r < 200 && r <= aantal; ++r) {
        varsprop::twaarde& w = *m.steekproeven[static_cast<std::size_t>(aantal - r)];
        const int top = r * 20;
        const auto rechts = [&](int k, const QString& t) {
            p.drawText(x[static_cast<std::size_t>(k + 1)] - 5 - fm.horizontalAdvance(t), top + 10 + fm.ascent() / 2, t);
        };
        rechts(0, QString::number(aantal - r + 1));
        rechts(1, metblank(format(QStringLiteral("%.3f"), {w.proportie})));
        rechts(2, metblank(format(QStringLiteral("(%.3f ; "), {w.ondergrens})) +
                      metblank(format(QStringLiteral("%.3f )"), {w.bovengrens})));
        const auto kolom = [&](long double v) { return x[3] + static_cast<int>(std::nearbyint(v * lengte)); };
        w.intervalx = {kolom(w.ondergrens), kolom(w.bovengrens), kolom(w.proportie)};
        p.save();
        // Bounds below 0 or far above 1 fall outside the column; the clip keeps their bar out of
        // the neighbouring text. The save and restore around it limit the clip to this row.
        p.setClipRect(QRect(x[3], top, breedten[3], 20));
        const QRect balk(w.intervalx[0], top + 20 / 3, std::max(1, w.intervalx[1] - w.intervalx[0]), 20 / 3);
        // Green if bevatp is set, red if not.
        p.fillRect(balk, kleur(w.bevatp ? 0x008000 : 0x0000FF));
        p.drawRect(balk);
        p.drawLine(w.intervalx[2], top + 4, w.intervalx[2], top + 16);
        p.drawLine(pkolom, top, pkolom, top + 20);
        p.restore();
    }
}

} // namespace pm
