// The painting of the sampling-distribution band and the test page of the sampling window, their
// handlers, the falling statistic and the formula panels. The geometry is pm_sampling's
// (verdelingsband.h); this file paints it onto the band pictures and copies them onto their boxes.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QStackedWidget>
#include <algorithm>

#include "core/gui/kansedit.h"
#include "core/numbers.h"
#include "core/vars.h"
#include "platform/tcolor.h"
#include "sampling/distsampling.h"
#include "sampling/gui/bandtekenen.h"
#include "sampling/gui/samplingbeeldvak.h"
#include "sampling/gui/samplingform.h"
#include "sampling/samplingtoetsen.h"

namespace pm {

namespace {

// These colours hold blue in the high byte and red in the low one, the reverse of a QRgb. They
// therefore go through kleur or tcolorToQColor and never straight into a QColor.
constexpr TColor blauw = 0xFF0000;
constexpr TColor rood = 0x0000FF;
constexpr TColor geel = 0x00FFFF;
constexpr std::int32_t dotstraal = 4;
constexpr std::int32_t grensdots = 500; // the test page shows at most this many outcomes as dots

using namespace samplingteken;

// Leaves a white brush and a black pen behind, which the drawing steps after it start from.
void tekenstaven(QPainter& canvas, const std::vector<QRect>& staven)
{
    canvas.setPen(kleur(blauw));
    canvas.setBrush(kleur(blauw));
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height.
    // Taking one off makes a bar of width 10 cover exactly 10 pixels, so neighbouring bars do not
    // overlap.
    for (const QRect& r : staven)
        canvas.drawRect(r.adjusted(0, 0, -1, -1));
    canvas.setBrush(Qt::white);
    canvas.setPen(Qt::black);
}

} // namespace

// The formula layouts measure with this font and tekenpaneel paints with it; a different font in
// one of the two would shift texts and edit boxes.
QFont TsamplingForm::paneelfont() const
{
    QFont f = font();
    f.setPointSize(10);
    f.setBold(true);
    return f;
}

// Collects the controls' choices and the run's range into one value for the layout functions, so
// that those need no widgets. run_ must exist.
tverdelingsvraag TsamplingForm::verdelingsvraag() const
{
    tverdelingsvraag v;
    v.soort = ComboBox1->currentIndex();
    v.zoom = LMDCheckBox1->isChecked();
    v.kental = ComboBox2->currentIndex();
    v.proportiegroen = ComboBox5->currentIndex() == 0;
    // An existing sampling decides the sample size; the spin box counts only while there is none.
    v.steekproefomvang = huidigesampling ? huidigesampling->steekproefomvang : LMDSpinEdit5->value();
    v.laagste = run_->laagste();
    v.hoogste = run_->hoogste();
    v.uitkomsten = !run_->uitkomsten().empty();
    // The class count and width come from the band laid out last, so each layout builds on the
    // previous one.
    v.klassen = verdelingsband_.klassen;
    v.klassebreedte = verdelingsband_.klassebreedte;
    return v;
}

// Gives each outcome that has a value its place in the stacks; tekendots later paints from those
// places. Outcomes without a value are left out of the list and of the count.
void TsamplingForm::legdots(const tbandindeling& band)
{
    // The shown outcomes are stacked under the band's height; the stock drawn ahead above them,
    // so that it has its places when it is shown before the next layout.
    std::vector<tposition*> lijst;
    const auto& alle = run_->uitkomsten();
    // Clamped at both ends: a negative count becomes 0, and a count beyond the list becomes its
    // size.
    const auto getoond = std::min<std::size_t>(static_cast<std::size_t>(std::max(run_->getoond(), 0)), alle.size());
    std::int32_t n = 0;
    for (std::size_t i = 0; i < alle.size(); ++i)
        if (heeftwaarde(alle[i]->waarde)) {
            // n counts shown outcomes within the filtered list, not within alle. With three shown
            // outcomes of which the second has no value, getoond is 3 but n is 2.
            lijst.push_back(alle[i].get());
            if (i < getoond)
                ++n;
        }
    stapeldotslijst(lijst, band.vonder, band.vonder - band.vboven, band.schaal, band.offset, n);
}

// Serves both the distribution band and the test page. Each caller passes its own pair of
// separators and its own band; model may be null.
void TsamplingForm::tekenschuifpaar(QPainter& canvas, t_schuif& boven, t_schuif& onder, const tbandindeling& band,
                                    const tverdeling* model)
{
    tschuivenband sb;
    // The range is read from verdelingsassen_, which both pages overwrite when they lay out their
    // frame. The caller must therefore have laid out the given band last, or range and scale would
    // not belong together.
    sb.minimum = verdelingsassen_.horizontaal.minimum;
    sb.maximum = verdelingsassen_.horizontaal.maximum;
    sb.schaal = band.schaal;
    sb.offset = band.offset;
    sb.breedte = canvas.device()->width();
    sb.asx = band.vlinks;
    sb.midden = (band.vboven + band.vonder) / 2;
    sb.teksthoogte = th_;
    const QFontMetrics fm(canvas.font());
    sb.tekstbreedte = [fm](const QString& t) { return fm.horizontalAdvance(t); };
    const tschuivenbeeld b = tekenschuiven(boven, onder, gesleept_, sb, run_->uitkomsten(), model);
    // The upper separator is drawn last, so it lies on top where the two meet.
    for (const tschuifbeeld* s : {&b.onder, &b.boven}) {
        canvas.setPen(QPen(Qt::black, 1, Qt::DashLine));
        canvas.drawLine(s->x, band.vonder, s->x, th_ + 10);
        canvas.setPen(QPen(Qt::black, 1));
        canvas.setBrush(kleur(geel));
        // Centre 4 below the base line with radius 4: the handle hangs from the line, from vonder
        // to vonder + 8.
        canvas.drawEllipse(QPoint(s->x, band.vonder + 4), 4, 4);
        canvas.setBrush(Qt::white);
        // drawText wants the baseline while t.y is the top of the text, hence the added ascent.
        const auto schrijf = [&](const tschuiftekst& t) { canvas.drawText(t.x, t.y + fm.ascent(), t.tekst); };
        schrijf(s->waarde);
        if (s->model)
            schrijf(*s->model);
        if (s->blauw) {
            canvas.setPen(kleur(blauw));
            schrijf(*s->blauw);
            canvas.setPen(Qt::black);
        }
    }
}

// --- The sampling-distribution band ---

tbandmaat TsamplingForm::volbandmaat(const QWidget* vak) const
{
    tbandmaat m = bandmaat(vak);
    // The population part is stretched over the full width of the box.
    m.populatiebreedte = m.breedte;
    return m;
}

// Replaces the picture in slot i by a new one at the box's size. No painter may still be open on
// that slot. Slot 1 holds the distribution band and slot 4 the test page.
QImage& TsamplingForm::witbeeld(std::size_t i, const tbandmaat& m)
{
    QImage& beeld = beelden_[i];
    beeld = QImage(m.breedte, m.hoogte, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    return beeld;
}

void TsamplingForm::tekendots(QPainter& canvas)
{
    canvas.setPen(Qt::black);
    canvas.setBrush(kleur(blauw));
    // Relies on places given earlier by legdots; the stock that is not yet visible has places too
    // but is skipped.
    for (const auto& u : run_->uitkomsten())
        if (u->zichtbaar && heeftwaarde(u->waarde))
            canvas.drawEllipse(QPoint(u->x, u->y), dotstraal, dotstraal);
    canvas.setBrush(Qt::white);
}

void TsamplingForm::tekentoetsmarkeringen(QPainter& canvas)
{
    const tsortlist& lijst = run_->gesorteerd();
    // The count is tested before kentallen is followed, so an empty list draws no markers.
    if (CheckBox4->isChecked() && lijst.count() > 0) {
        const tuitkomst& k = *lijst.kentallen;
        tekenmarkeringen(canvas, markeringen(markerkeuze(), k.gemiddelde, k.mediaan, k.sd, k.q1, k.q3,
                                             toetsband_.schaal, toetsband_.offset, toetsband_.vonder, th_));
    }
}

void TsamplingForm::tekentoetsschuiven(QPainter& canvas)
{
    plaatsschuiven(toetsboven_, toetsonder_, verdelingsassen_.horizontaal.minimum,
                   verdelingsassen_.horizontaal.maximum);
    // The test distribution goes along as the model, unlike on the dot band, which passes null.
    tekenschuifpaar(canvas, toetsboven_, toetsonder_, toetsband_, &run_->toetsverdeling());
}

// Redraws the band in the mode chosen by histogram. relayout matters for dots alone: true stacks
// them again, false repaints them where they are.
void TsamplingForm::drawsamples(bool relayout)
{
    if (histogram->isChecked()) {
        tekenhistogramsamples();
        return;
    }
    if (relayout) {
        // A one-pixel picture is enough here, since it serves for measuring text and nothing is
        // painted on it. The axes are a local too, so this trial layout leaves verdelingsassen_
        // and verdelingsband_ to tekensamples.
        QImage maat(1, 1, QImage::Format_RGB32);
        tbandmaat m = volbandmaat(PaintBox3);
        const tapparaatmaat tm(&maat);
        t_assen assen;
        legdots(verdelingsas(m, verdelingsvraag(), populatieassen_, assen, tm, bandfont()));
    }
    tekensamples();
}

// Paints the dot picture without stacking the dots again, which is why dragging a separator can
// call it directly.
void TsamplingForm::tekensamples()
{
    tbandmaat m = volbandmaat(PaintBox3);
    QImage& beeld = witbeeld(1, m);
    QPainter canvas(&beeld);
    canvas.setFont(bandfont());
    const tapparaatmaat maat(&beeld);
    // verdelingsvraag reads the old verdelingsband_ before the result replaces it. Everything
    // drawn below uses the new band and axes, so this has to come first.
    verdelingsband_ = verdelingsas(m, verdelingsvraag(), populatieassen_, verdelingsassen_, maat, bandfont());
    tekenband(canvas, verdelingsband_, verdelingsassen_);
    tekendots(canvas);
    tekenextraassamples(canvas);
    if (CheckBox5->isChecked()) {
        // The separators are placed after the layout because they need the axis limits it has just
        // set.
        plaatsschuiven(verdelingboven_, verdelingonder_, verdelingsassen_.horizontaal.minimum,
                       verdelingsassen_.horizontaal.maximum);
        tekenschuifpaar(canvas, verdelingboven_, verdelingonder_, verdelingsband_, nullptr);
    }
    canvas.end();
    kopieer(PaintBox3, beeld);
}

void TsamplingForm::tekenhistogramsamples()
{
    tbandmaat m = volbandmaat(PaintBox3);
    QImage& beeld = witbeeld(1, m);
    QPainter canvas(&beeld);
    canvas.setFont(bandfont());
    const tapparaatmaat maat(&beeld);
    const tsortlist& lijst = run_->gesorteerd();
    // The pm:: is needed: inside this method the plain name finds the member itself, which hides
    // the free function.
    verdelingsstaven_ = pm::tekenhistogramsamples(m, verdelingsvraag(), populatieassen_, verdelingsassen_,
                                                  lijst.kentallen.get(), lijst.count(), run_->uitkomsten(), maat,
                                                  bandfont());
    verdelingsband_ = verdelingsstaven_.band;
    tekenband(canvas, verdelingsband_, verdelingsassen_);
    // A box that is ticked but hidden does not count. isHidden looks at the box's own state,
    // whereas isVisible would also be false while a parent window is not shown.
    const bool benadering = CheckBox1->isChecked() && !CheckBox1->isHidden();
    if (!verdelingsstaven_.leeg) {
        canvas.setPen(Qt::black);
        for (const tlijnstuk& l : verdelingsstaven_.as.lijnen)
            lijn(canvas, l);
        for (const tbandtekst& t : verdelingsstaven_.as.labels)
            tekst(canvas, t);
        tekenstaven(canvas, verdelingsstaven_.staven);
        const tuitkomst* k = lijst.kentallen.get();
        // The values kept in normaalbenadering_ are also what the separators use as their model
        // further down.
        if (benadering && pm::normaalbenadering(verdelingsstaven_, k, lijst.count(), verdelingsassen_)) {
            normaalbenadering_.soort = verdelingsoort::normaal;
            normaalbenadering_.reeel1 = k->gemiddelde;
            normaalbenadering_.reeel2 = k->sd;
            // The axes draw through a borrowed pointer to this local painter. It is set back to
            // null straight after, since verdelingsassen_ outlives the painter.
            verdelingsassen_.canvas = &canvas;
            verdelingsassen_.tekennormaalkromme(0, rood, k->gemiddelde, k->sd, 0);
            verdelingsassen_.canvas = nullptr;
        }
    }
    tekenextraassamples(canvas);
    if (CheckBox5->isChecked()) {
        plaatsschuiven(verdelingboven_, verdelingonder_, verdelingsassen_.horizontaal.minimum,
                       verdelingsassen_.horizontaal.maximum);
        tekenschuifpaar(canvas, verdelingboven_, verdelingonder_, verdelingsband_,
                        benadering ? &normaalbenadering_ : nullptr);
    }
    canvas.end();
    kopieer(PaintBox3, beeld);
}

// Draws the markers from kentallenkopie, not from kentallen as the test page's own drawing does,
// and only when that copy is valid.
void TsamplingForm::tekenextraassamples(QPainter& canvas)
{
    const tuitkomst& k = *run_->gesorteerd().kentallenkopie;
    if (!k.geldig || !CheckBox4->isChecked())
        return;
    // Index 1 is the test page. The markers then go onto its picture in slot 4 with its own band,
    // and the canvas passed in gets none.
    if (Notebook2->currentIndex() == 1) {
        QPainter toets(&beelden_[4]);
        tekenmarkeringen(toets, markeringen(markerkeuze(), k.gemiddelde, k.mediaan, k.sd, k.q1, k.q3, toetsband_.schaal,
                                            toetsband_.offset, toetsband_.vonder, th_));
        return;
    }
    tekenmarkeringen(canvas, markeringen(markerkeuze(), k.gemiddelde, k.mediaan, k.sd, k.q1, k.q3,
                                         verdelingsband_.schaal, verdelingsband_.offset, verdelingsband_.vonder, th_));
}

void TsamplingForm::tekenlabelssample(bool tonen)
{
    const tsortlist& lijst = run_->gesorteerd();
    // A null pointer asks for the labels without statistics. The pairs below point into l, so l
    // must live until the loop has ended.
    const tverdelingslabels l = pm::verdelingslabels(tonen ? lijst.kentallen.get() : nullptr, lijst.count());
    const std::pair<QLabel*, const QString*> paren[] = {
        {Label66, &l.aantal},    {Label38, &l.gemiddelde}, {Label39, &l.sd},
        {Label40, &l.variantie}, {Label41, &l.scheefheid}, {Label43, &l.iqr},
        {Label60, &l.minimum},   {Label62, &l.maximum},    {Label48, &l.mediaan}};
    for (const auto& [label, t] : paren)
        label->setText(*t);
}

void TsamplingForm::zettitel()
{
    LMDGroupBox7->setTitle(pm::zettitel(ComboBox1->currentIndex() == populatiesoort::proporties,
                                        ComboBox5->currentIndex() == 0, ComboBox2->currentText()));
}

void TsamplingForm::ComboBox2Change()
{
    // The old places were values of the previous statistic and mean nothing on the new axis, so
    // both separators forget them.
    verdelingonder_.geplaatst = verdelingboven_.geplaatst = 0;
    zettitel();
    run_->herplotten();
    // laid out on the new statistic's axis
    drawsamples(true);
    tekenlabels(run_->huidige() != nullptr);
    tekenlabelssample(true);
}

void TsamplingForm::histogramChange()
{
    // Going back from the histogram to dots with more than 2000 outcomes shown calls schoonmaken
    // first; with exactly 2000 they stay.
    if (!histogram->isChecked() && run_->getoond() > 2000)
        schoonmaken();
    CheckBox1->setVisible(histogram->isChecked());
    drawsamples(true);
}

void TsamplingForm::CheckBox1Change()
{
    // histogramChange shows this box only while the histogram is on, so the mode is not tested
    // again.
    tekenhistogramsamples();
}

void TsamplingForm::LMDCheckBox1Change()
{
    // Changes that arrive before formklaar_ is set draw nothing.
    if (formklaar_)
        drawsamples(true);
}

void TsamplingForm::CheckBox5Click()
{
    drawsamples(true);
}

void TsamplingForm::PaintBox3MouseDown(int x)
{
    // Null means that no separator was grabbed, and the move handler then treats the mouse as
    // hovering. The test page uses the same gesleept_, so one separator at a time can be dragged.
    gesleept_ = grijpschuif(x, verdelingonder_, verdelingboven_);
}

void TsamplingForm::PaintBox3MouseMove(int x)
{
    if (!gesleept_) {
        // Near means less than 5 pixels away: for a separator at pixel 100 the hand shows from 96
        // to 104.
        const bool bij = std::abs(x - verdelingonder_.pixel) < 5 || std::abs(x - verdelingboven_.pixel) < 5;
        PaintBox3->setCursor(bij ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    // Skips the redraw when the mouse is still on the separator's pixel, and keeps the division
    // below from a zero scale before a band has been laid out.
    if (x == gesleept_->pixel || verdelingsband_.schaal == 0)
        return;
    gesleept_->waarde = verdelingsband_.waardebij0 + x / verdelingsband_.schaal;
    // The dots keep their places during a drag, so tekensamples is called instead of
    // drawsamples(true).
    if (histogram->isChecked())
        tekenhistogramsamples();
    else
        tekensamples();
}

void TsamplingForm::PaintBox3MouseUp()
{
    gesleept_ = nullptr;
}

void TsamplingForm::tekenverdeling(bool nieuwepartij)
{
    drawsamples(nieuwepartij);
}

void TsamplingForm::verdelingslabels()
{
    tekenlabelssample(true);
}

// Draws the falling dot on top of the box of the page in view, leaving the stored band picture
// untouched. Nothing happens without a current outcome that has a value, or when the box is
// hidden.
void TsamplingForm::tekenvallendestatistiek()
{
    const tuitkomst* u = run_->huidige();
    if (!u || !heeftwaarde(u->waarde))
        return;
    const bool test = Notebook2->currentIndex() == 1;
    tbeeldvak* vak = test ? PaintBox11 : PaintBox3;
    const tbandindeling& b = test ? toetsband_ : verdelingsband_;
    if (vak->isHidden())
        return;
    // A value for which pixelvan gives no pixel is not drawn.
    const auto x = pixelvan(u->waarde * b.schaal + b.offset);
    if (!x)
        return;
    // The test page repeats the choice made in tekenentest, and the two must stay equal. Over bars
    // the dot falls to the base line, over dots to the place legdots gave it.
    const bool staven = test ? run_->getoond() > grensdots || run_->getoond() < 1 : histogram->isChecked();
    const std::int32_t doel = staven ? b.vonder : u->y;
    const std::int32_t top = test ? 4 : b.vboven;
    const QPoint plek(*x, valhoogte(run_->dotteller(), top, doel));
    // The painter function runs later, at the repaint, so it holds its own copy of the point; a
    // reference to the local would no longer be valid then.
    vak->bovenop = [plek](QPainter& p) {
        p.setPen(Qt::black);
        p.setBrush(tcolorToQColor(blauw));
        p.drawEllipse(plek, dotstraal, dotstraal);
    };
    vak->update();
}

// --- The test page ---

void TsamplingForm::tekentest()
{
    tekenentest();
}

void TsamplingForm::toetslabels()
{
    tekenlabelstest(true);
}

namespace {

// The frame of the test page: the own-scale axis, the test distribution's name and its density.
tbandindeling toetsframe(const tbandmaat& m, const tsamplingrun& run, t_assen& assen, const ttekstmaat& maat,
                         const tbandindeling& vorige)
{
    tyas2vraag y;
    y.uitkomsten = !run.uitkomsten().empty();
    y.laagste = run.laagste();
    y.hoogste = run.hoogste();
    y.toetsbereik = {run.laagste(), run.hoogste()};
    y.klassen = vorige.klassen;
    y.klassebreedte = vorige.klassebreedte;
    tbandindeling b = tekenyas2(m, y, QStringLiteral("Distribution of statistic"), assen, maat, bandfont());
    // Inverse of pixel = value * schaal + offset, used when a separator is dragged. With schaal 20
    // and offset 60 this is -3; a mouse at x = 160 then gives -3 + 160 / 20 = 5, and 5 * 20 + 60
    // is 160 again. A zero scale gives 0 instead of a division by zero.
    b.waardebij0 = b.schaal != 0 ? -b.offset / b.schaal : 0;
    return b;
}

} // namespace

void TsamplingForm::tekenentest()
{
    const std::int32_t aantal = run_->getoond();
    // Dots for 1 to 500 shown outcomes, bars otherwise: 500 still gives dots, 501 gives bars, and
    // so does 0.
    if (aantal >= 1 && aantal <= grensdots) {
        QImage maat(1, 1, QImage::Format_RGB32);
        tbandmaat m = volbandmaat(PaintBox11);
        t_assen assen;
        const tapparaatmaat tm(&maat);
        // Stacks the dots on a trial frame with local axes. toetsband_ is passed only for its
        // classes and is not changed until the real drawing.
        legdots(toetsframe(m, *run_, assen, tm, toetsband_));
        tekensampletest();
    } else {
        tekenhistogramtest();
    }
}

namespace {

// Step 1 of both test drawings; gives the vertical maximum of the density.
long double tekentoetsframe(QPainter& canvas, const tbandmaat& m, tsamplingrun& run, t_assen& assen,
                            tbandindeling& band, QLabel* label78, const ttekstmaat& maat)
{
    // band goes in as the previous layout and comes back as the new one.
    band = toetsframe(m, run, assen, maat, band);
    const tverdeling& v = run.toetsverdeling();
    label78->setText(toetsverdelingtekst(v));
    // Stays 0 when no density can be drawn, which tells the histogram to find the maximum in
    // another way.
    long double vmax = 0;
    if (modelkanstot(v, 0)) {
        assen.canvas = &canvas;
        assen.tekenverdelingy(v, rood);
        assen.canvas = nullptr;
        vmax = assen.verticaal.maximum;
    }
    return vmax;
}

} // namespace

void TsamplingForm::tekensampletest()
{
    tbandmaat m = volbandmaat(PaintBox11);
    QImage& beeld = witbeeld(4, m);
    QPainter canvas(&beeld);
    canvas.setFont(bandfont());
    const tapparaatmaat maat(&beeld);
    // Must come first: the steps below read the band and axes that it sets, and the density ends
    // up underneath the dots and markers.
    tekentoetsframe(canvas, m, *run_, verdelingsassen_, toetsband_, Label78, maat);
    tekenband(canvas, toetsband_, verdelingsassen_);
    tekendots(canvas);
    tekentoetsmarkeringen(canvas);
    // only the dot picture forgets the separators' places while they are off
    if (!CheckBox6->isChecked())
        toetsonder_.geplaatst = toetsboven_.geplaatst = 0;
    else
        tekentoetsschuiven(canvas);
    canvas.end();
    kopieer(PaintBox11, beeld);
}

void TsamplingForm::tekenhistogramtest()
{
    tbandmaat m = volbandmaat(PaintBox11);
    QImage& beeld = witbeeld(4, m);
    QPainter canvas(&beeld);
    canvas.setFont(bandfont());
    const tapparaatmaat maat(&beeld);
    long double vmax = tekentoetsframe(canvas, m, *run_, verdelingsassen_, toetsband_, Label78, maat);
    // Written as a negation so that a NaN is caught as well as 0. The bars are scaled with vmax,
    // so the distribution is asked for its maximum when the frame drew no density.
    if (!(vmax > 0))
        run_->toetsverdeling().maximum(vmax);
    tekenband(canvas, toetsband_, verdelingsassen_);
    ttoetsvraag v;
    v.proporties = ComboBox1->currentIndex() == populatiesoort::proporties;
    // Same choice as in verdelingsvraag: the sampling's own size goes before the spin box.
    v.n = huidigesampling ? huidigesampling->steekproefomvang : LMDSpinEdit5->value();
    v.p0 = RVSpinEdit1->value();
    v.laagstegroen = run_->laagstegroen();
    v.hoogstegroen = run_->hoogstegroen();
    toetsstaven_ = pm::tekenhistogramtest(toetsband_, v, vmax, run_->uitkomsten());
    tekenstaven(canvas, toetsstaven_.staven);
    tekentoetsmarkeringen(canvas);
    // the histogram keeps the separators' places while they are off, as the dot picture does not
    if (CheckBox6->isChecked())
        tekentoetsschuiven(canvas);
    canvas.end();
    kopieer(PaintBox11, beeld);
}

void TsamplingForm::verschuiftest()
{
    // The run is shifted before the redraw, which reads its range and outcomes.
    run_->verschuiftest();
    tekenentest();
}

void TsamplingForm::tekenlabelstest(bool tonen)
{
    const tsortlist& lijst = run_->gesorteerd();
    // Without a current outcome the labels are made without statistics, even when tonen is true.
    const bool metwaarden = tonen && run_->huidige() != nullptr;
    tverdelingslabels l = pm::verdelingslabels(metwaarden ? lijst.kentallen.get() : nullptr, lijst.count());
    if (metwaarden && lijst.count() > 0)
        l.aantal = QString::number(run_->getoond());
    const std::pair<QLabel*, const QString*> paren[] = {
        {Label71, &l.aantal},    {Label53, &l.gemiddelde}, {Label54, &l.sd},
        {Label67, &l.variantie}, {Label68, &l.scheefheid}, {Label69, &l.iqr},
        {Label73, &l.minimum},   {Label75, &l.maximum},    {Label77, &l.mediaan}};
    for (const auto& [label, t] : paren)
        label->setText(*t);
}

void TsamplingForm::ComboBox3Change()
{
    schuivenbepalen();
    paginabepalen();
    LMDGroupBox9->setTitle(QStringLiteral("Statistics: %1").arg(ComboBox3->currentText().toLower()));
    // Both run calls come before the drawing, since the frame reads the run's test distribution
    // and its range.
    run_->verdelingaanpassen();
    run_->grenzenbepalen();
    tekenentest();
    tekenlabelstest(true);
}

void TsamplingForm::LMDSpinEdit4Change()
{
    // Besides the unfinished form, this guards the write to huidigesampling, which may be null.
    if (!formklaar_ || !huidigesampling)
        return;
    // The new value is stored first, ahead of the calls that adapt the run and redraw the test
    // page.
    huidigesampling->tmu0 = RVSpinEdit4->value();
    tekenpaintbox6();
    run_->verdelingaanpassen();
    verschuiftest();
    tekenlabelstest(run_->getoond() > 0);
}

void TsamplingForm::CheckBox6Click()
{
    // The separators are part of the page's picture, so switching them on or off redraws the whole
    // page.
    tekenentest();
}

void TsamplingForm::PaintBox11MouseDown(int x)
{
    gesleept_ = grijpschuif(x, toetsonder_, toetsboven_);
}

void TsamplingForm::PaintBox11MouseMove(int x)
{
    if (!gesleept_) {
        const bool bij = std::abs(x - toetsonder_.pixel) < 5 || std::abs(x - toetsboven_.pixel) < 5;
        PaintBox11->setCursor(bij ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    if (x == gesleept_->pixel || toetsband_.schaal == 0)
        return;
    gesleept_->waarde = toetsband_.waardebij0 + x / toetsband_.schaal;
    // Unlike a drag on the distribution band, this goes through tekenentest and so also stacks the
    // dots again when there are 1 to 500.
    tekenentest();
}

void TsamplingForm::PaintBox11MouseUp()
{
    gesleept_ = nullptr;
}

// --- The formula panels ---

void TsamplingForm::tekenpaneel(tbeeldvak* vak, const tformulepaneel& p, const std::vector<QWidget*>& edits)
{
    // All panels share slot 3. The caller must just have put a picture of this box's size in it,
    // because nothing is resized here.
    QImage& beeld = beelden_[3];
    {
        // The block ends the painter's life before the picture is handed to the box.
        QPainter canvas(&beeld);
        canvas.setFont(paneelfont());
        canvas.setPen(Qt::black);
        beeld.fill(Qt::white);
        for (const tformulebeeld& f : p.formules)
            tekenformule(canvas, f);
        canvas.setPen(QPen(Qt::black, 1));
        for (const tlijnstuk& l : p.lijnen)
            lijn(canvas, l);
    }
    // Edits and places are matched by index, so callers list the edits in the order of the
    // formula's places. The shorter list sets the limit.
    for (std::size_t i = 0; i < edits.size() && i < p.spinedits.size(); ++i)
        edits[i]->move(p.spinedits[i]);
    vak->toon(beeld);
}

namespace {

QImage paneelbeeld(const QWidget* vak)
{
    // A box without width or height still gets a picture of at least one pixel; a QImage of size
    // zero is null and cannot be painted on.
    QImage b(std::max(vak->width(), 1), std::max(vak->height(), 1), QImage::Format_RGB32);
    b.fill(Qt::white);
    return b;
}

} // namespace

void TsamplingForm::tekenpaintbox10()
{
    // The picture has to exist before maat, which measures on it. The other panels keep the same
    // order.
    beelden_[3] = paneelbeeld(PaintBox10);
    const tapparaatmaat maat(&beelden_[3]);
    tekenpaneel(PaintBox10, pm::tekenpaintbox10(paneelfont(), maat, RVSpinEdit3->value(), LMDSpinEdit5->value()),
                {RVSpinEdit2, RVSpinEdit3});
}

void TsamplingForm::tekenpaintbox6()
{
    beelden_[3] = paneelbeeld(PaintBox6);
    const tapparaatmaat maat(&beelden_[3]);
    tekenpaneel(PaintBox6, pm::tekenpaintbox6(paneelfont(), maat, RVSpinEdit4->value(), LMDSpinEdit5->value()),
                {RVSpinEdit4});
}

void TsamplingForm::tekenPaintBox7()
{
    beelden_[3] = paneelbeeld(PaintBox7);
    const tapparaatmaat maat(&beelden_[3]);
    // Follows the existing sampling, whereas the panels of PaintBox10 and PaintBox6 take the spin
    // box's value directly.
    const std::int32_t n = huidigesampling ? huidigesampling->steekproefomvang : LMDSpinEdit5->value();
    tekenpaneel(PaintBox7, pm::tekenPaintBox7(paneelfont(), maat, n), {RVSpinEdit6});
}

void TsamplingForm::tekenpaintbox8()
{
    beelden_[3] = paneelbeeld(PaintBox8);
    const tapparaatmaat maat(&beelden_[3]);
    const std::int32_t n = huidigesampling ? huidigesampling->steekproefomvang : LMDSpinEdit5->value();
    // Also reads steekproefband_, so this panel depends on the sample band's state as well as on
    // the edits.
    tekenpaneel(PaintBox8, pm::tekenpaintbox8(paneelfont(), maat, RVSpinEdit1->value(), n, steekproefband_.c),
                {RVSpinEdit1});
}

} // namespace pm
