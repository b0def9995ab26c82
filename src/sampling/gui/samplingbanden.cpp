// The painting of the population picture and the sample band, the view options and the
// showing and hiding of the bands. The geometry is pm_sampling's (samplingbanden.h); this file
// only paints it onto the band pictures and copies them onto their boxes.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <algorithm>

#include "core/numbers.h"
#include "core/tekenen.h"
#include "core/vars.h"
#include "platform/tcolor.h"
#include "sampling/distsampling.h"
#include "sampling/gui/bandtekenen.h"
#include "sampling/gui/samplingbeeldvak.h"
#include "sampling/gui/samplingform.h"

namespace pm {

namespace {

// A TColor has blue in the high byte and red in the low one, so 0x000080 is a dark red and
// 0xFF0000 blue.
constexpr TColor maroon = 0x000080;
constexpr TColor blauw = 0xFF0000;
constexpr TColor rood = 0x0000FF;
constexpr TColor limoen = 0x00FF00;
constexpr TColor teal = 0x808000;
constexpr TColor zilver = 0xC0C0C0;

using namespace samplingteken;

} // namespace

tbandmaat TsamplingForm::bandmaat(const QWidget* vak) const
{
    // The picture fills its box; the controls beside it have their own boxes, so each band's
    // columns follow its own width (the bands are not equally wide here).
    tbandmaat m;
    // The minimum keeps the geometry workable for a box that is still very small: one of 40 by 20
    // is laid out as 100 by 60.
    m.breedte = std::max(vak->width(), 100);
    m.hoogte = std::max(vak->height(), 60);
    m.populatiebreedte = m.breedte;
    // The text height and letter width are measured by tekenpopulatie, which must have run before
    // a band is laid out.
    m.th = th_;
    m.w = w_;
    return m;
}

// The spread is 1 to 3 for the radio button that is checked, so the second button gives 2. It
// stays 4 when none of the three is checked.
tmarkerkeuze TsamplingForm::markerkeuze() const
{
    tmarkerkeuze k;
    k.gemiddelde = gemiddelde->isChecked();
    k.mediaan = mediaan->isChecked();
    k.spreiding = 4;
    for (std::size_t i = 0; i < 3; ++i)
        if (LMDRadioButton[i]->isChecked())
            k.spreiding = static_cast<std::int32_t>(i) + 1;
    return k;
}

// A marking can hold a triangle, a median line and a bracket; an absent part is skipped. Pen and
// brush are put back after each marking, so that the fill of a triangle does not carry over into
// the next shape.
void TsamplingForm::tekenmarkeringen(QPainter& canvas, const std::vector<tmarkering>& lijst)
{
    for (const tmarkering& m : lijst) {
        if (!m.driehoek.empty()) {
            canvas.setPen(kleur(maroon));
            canvas.setBrush(kleur(maroon));
            canvas.drawPolygon(m.driehoek.data(), static_cast<int>(m.driehoek.size()));
        }
        if (m.mediaanlijn) {
            canvas.setPen(QPen(kleur(teal), 2));
            lijn(canvas, *m.mediaanlijn);
        }
        if (!m.haak.empty()) {
            canvas.setPen(QPen(kleur(0x0000FF), 1));
            canvas.drawPolyline(m.haak.data(), static_cast<int>(m.haak.size()));
        }
        canvas.setPen(QPen(Qt::black, 1));
        canvas.setBrush(Qt::white);
    }
}

// Borrows the painter for the title and gives it back with the band font and a black pen, on which
// the callers rely for their own labels.
void TsamplingForm::tekentitel(QPainter& canvas, const tbandtekst& t)
{
    canvas.setFont(bandtitelfont(bandfont()));
    canvas.setPen(kleur(blauw));
    tekst(canvas, t);
    canvas.setFont(bandfont());
    canvas.setPen(Qt::black);
}

// The title goes first because tekentitel leaves the font and pen that the labels need. The axis
// is drawn just when the layout asks for it, and the band font is set again afterwards.
void TsamplingForm::tekenband(QPainter& canvas, const tbandindeling& b, t_assen& assen)
{
    tekentitel(canvas, b.titel);
    canvas.setPen(Qt::black);
    for (const tlijnstuk& l : b.lijnen)
        lijn(canvas, l);
    for (const tbandtekst& t : b.labels)
        tekst(canvas, t);
    if (b.asschaal)
        assen.horizontaal.teken(canvas, 1, 1, QString());
    canvas.setFont(bandfont());
}

void TsamplingForm::kopieer(tbeeldvak* vak, const QImage& beeld)
{
    // a hidden band keeps its picture in the bitmap only
    if (!vak->isHidden())
        vak->toon(beeld);
}

// The population picture; it also sets the statistics of a parametric population. A population
// whose parameters cannot be drawn leaves the picture and the statistics as they were.
void TsamplingForm::tekenpopulatie()
{
    // Besides painting, this call prepares what the sample band uses: the text measures th_ and
    // w_, the axes in populatieassen_ and the statistics.
    const std::int32_t soort = ComboBox1->currentIndex();
    QImage& beeld = beelden_[0];
    const tpopulatieparameters p = parameters();
    {
        // The font is measured on a scratch image, since the band's own bitmap may still be null
        // and could not take a painter. This has to come before bandmaat, which copies both
        // measures. The block also closes the painter before its image goes away.
        QImage maat(1, 1, QImage::Format_RGB32);
        QPainter meet(&maat);
        meet.setFont(bandfont());
        th_ = QFontMetrics(meet.font(), &maat).height();
        w_ = QFontMetrics(meet.font(), &maat).horizontalAdvance(QLatin1Char('h'));
    }
    tbandmaat m = bandmaat(PaintBox1);
    const tapparaatmaat maat(&beeld);

    if (soort == populatiesoort::proporties) {
        // Clears the statistics, so that those of the kind drawn before do not linger.
        populatiekentallen_ = {};
        if (RadioButton1->isChecked()) {
            tekenpuntenwolk(40, QStringLiteral("POPULATION"), beeld, true, zilver, limoen, rood,
                            QSize(m.breedte, m.hoogte), p.proportie);
        } else {
            beeld = QImage(m.breedte, m.hoogte, QImage::Format_RGB32);
            beeld.fill(Qt::white);
            QPainter canvas(&beeld);
            canvas.setFont(bandfont());
            const tproportievorm d = tekendiscreet(p.proportie, m, maat, bandfont());
            canvas.setPen(Qt::black);
            for (const tlijnstuk& l : d.kader)
                lijn(canvas, l);
            canvas.setPen(kleur(zilver));
            for (const tlijnstuk& l : d.raster)
                lijn(canvas, l);
            canvas.setPen(Qt::black);
            for (const tlijnstuk& l : d.strepen)
                lijn(canvas, l);
            for (const tbandtekst& t : d.labels)
                tekst(canvas, t);
            // The thick red and green lines go over the frame and the grid, so they are drawn
            // after them. The pen goes back to one pixel before the title.
            canvas.setPen(QPen(kleur(rood), 3));
            lijn(canvas, d.rood);
            canvas.setPen(QPen(kleur(limoen), 3));
            lijn(canvas, d.groen);
            canvas.setPen(QPen(Qt::black, 1));
            tekentitel(canvas, bandtitel(QStringLiteral("Population"), m.breedte, maat, bandfont()));
            populatieassen_.horizontaal.minimum = 0;
            populatieassen_.horizontaal.maximum = 1;
        }
        // The bitmap is painted even when the population is hidden; just the copy to the box is
        // skipped.
        if (!Notebook1->isHidden())
            PaintBox1->toon(beeld);
        return;
    }

    m.populatiebreedte = m.breedte;
    const auto v = populatievorm(soort, p, run_->tabel, m);
    if (!v)
        return;
    // A kind numbered from linksscheef up is defined by the table and takes its statistics there;
    // a parametric kind gets them from the shape computed from its parameters.
    populatiekentallen_ = soort >= populatiesoort::linksscheef ? run_->tabel.kentallen : v->kentallen;
    populatielayout = v->layout;
    if (soort < populatiesoort::linksscheef) {
        const auto [ml, sl] = parameterlabels(populatiekentallen_);
        // The empty first pair lets the kind serve as the index: kind 2 writes to Label93 and
        // Label94. The test on 1 to 3 keeps kind 0 away from the null pointers and other values
        // out of the array.
        QLabel* paar[][2] = {{nullptr, nullptr}, {Label89, Label91}, {Label93, Label94}, {Label97, Label98}};
        if (soort >= 1 && soort <= 3) {
            paar[soort][0]->setText(ml);
            paar[soort][1]->setText(sl);
        }
    }

    beeld = QImage(m.breedte, m.hoogte, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter canvas(&beeld);
    canvas.setFont(bandfont());
    t_as& h = populatieassen_.horizontaal;
    if (soort < populatiesoort::linksscheef) {
        // The range and the pixel ends must be in place before tekenschaal is called. They also
        // stay behind in populatieassen_, which the sample band is laid out from.
        h.horizontaal = 1;
        h.minimum = v->minimum;
        h.maximum = v->maximum;
        h.links = v->layout.links;
        h.rechts = v->layout.rechts;
        h.boven = h.onder = v->layout.onder;
        h.gelijkeintervallen = 0;
        h.tekenschaal(canvas, 1);
        tekentitel(canvas, bandtitel(QStringLiteral("Population"), m.breedte, maat, bandfont()));
        canvas.setPen(kleur(maroon));
        canvas.setBrush(kleur(maroon));
        // the outline filled as a polygon gives the flood fill's picture
        if (!v->veelhoek.empty())
            canvas.drawPolygon(v->veelhoek.data(), static_cast<int>(v->veelhoek.size()));
        for (const tlijnstuk& l : v->lijnen)
            lijn(canvas, l);
        if (v->blok)
            canvas.drawRect(*v->blok);
        canvas.setPen(Qt::black);
        canvas.setBrush(Qt::white);
        // Drawn after the filled shape, so that the axis line and its marks lie on top of it.
        h.teken(canvas, 1, 1, QString());
    } else {
        // The table kinds have a fixed axis from 0 to 40 in four steps of 10, with marks at 0, 10,
        // 20, 30 and 40. It is set before tekenyas, which receives these axes.
        h.minimum = 0;
        h.maximum = 40;
        h.eerstestreep = 0;
        h.stap = 10;
        h.aantalintervallen = 4;
        const tbandindeling b =
            tekenyas(m, {soort}, QStringLiteral("Population"), populatieassen_, populatieassen_, maat, bandfont());
        tekenband(canvas, b, populatieassen_);
        canvas.setPen(kleur(maroon));
        canvas.setBrush(kleur(maroon));
        // With a pen, drawRect paints one pixel more to the right and below than the rectangle's
        // size. Taking one off both makes a bar of width 10 cover 10 pixels. A bar of height 1 or
        // less is skipped, so that an empty class leaves no stripe on the axis.
        for (const QRect& r : v->balken)
            if (r.height() > 1)
                canvas.drawRect(r.adjusted(0, 0, -1, -1));
        canvas.setPen(Qt::black);
        canvas.setBrush(Qt::white);
        // The bars can paint over the axis line, so it is drawn once more on top.
        canvas.drawLine(h.links, h.onder, h.rechts, h.onder);
    }
    if (CheckBox2->isChecked()) {
        const tpopulatiekentallen& k = populatiekentallen_;
        // The markers use the scale and offset of the shape just drawn, which puts them at the
        // right place above its axis.
        tekenmarkeringen(canvas, markeringen(markerkeuze(), k.gemiddelde, k.mediaan, k.sd, k.q1, k.q3, v->schaal,
                                             v->offset, v->layout.onder, th_));
    }
    canvas.end();
    if (!Notebook1->isHidden())
        PaintBox1->toon(beeld);
}

// Puts the values of the current sample on the baseline at their own x and marks them as not yet
// placed. It reads steekproefband_, so the band must be drawn first. With a scale of 12 and an
// offset of 40 the value 10 comes at 160; a position that pixelvan cannot give becomes -1, just
// outside the picture.
void TsamplingForm::possample()
{
    tuitkomst* s = run_->huidige();
    if (!s)
        return;
    for (tposition& w : s->waarden) {
        w.geplaatst = false;
        w.x = static_cast<std::int32_t>(
            pixelvan(w.waarde * steekproefband_.schaal + steekproefband_.offset).value_or(-1));
        w.y = steekproefband_.vonder;
    }
}

// With relayout the values get new positions; without it the picture is painted again from the
// stored ones, so that the stacks stay as they are. Without a current sample just the empty band
// is drawn.
void TsamplingForm::drawsample(bool relayout, bool markers)
{
    tuitkomst* s = run_->huidige();
    if (!s) {
        tekenhistogramsample(markers);
        return;
    }
    steekproefband_.vonder = PaintBox2->height() - 3 * th_;
    if (Histogramsample->isChecked()) {
        tekenhistogramsample(markers);
        // A new sample's values fall onto the baseline at their own places.
        if (relayout) {
            possample();
            gelegd_ = s;
        }
        return;
    }
    if (!relayout) {
        tekensample(markers);
        return;
    }
    // lay the band out first, so that the transform is this drawing's
    tekensample(false);
    // The x positions come from the transform that the pass above has stored; the stacking below
    // then works on them, and the last call paints the result. A value without a usable pixel goes
    // to -100, out of sight on the left.
    const tbandindeling& b = steekproefband_;
    for (tposition& w : s->waarden)
        w.x = pixelvan(w.waarde * b.schaal + b.offset).value_or(-100);
    // The stacks may use the height between the top and the baseline of the band. The index range
    // includes its last value, hence the size less one. Proportions have their own way of
    // stacking, as their values fall into two groups.
    if (ComboBox1->currentIndex() != populatiesoort::proporties) {
        stapeldots(b.vonder, b.vonder - b.vboven, 0, static_cast<std::int32_t>(s->waarden.size()) - 1, s->waarden,
                   dotstraal_);
    } else {
        proportiestapels(s->waarden, b.vonder, b.vonder - b.vboven, dotstraal_);
    }
    // Remembers which sample has been laid out; tekensteekproef compares it with the current one
    // to decide whether a new layout is needed.
    gelegd_ = s;
    tekensample(markers);
}

// Paints the dots at the positions they already have and stores the band's layout in
// steekproefband_, from which the positions, the markers and the falling dot are worked out.
void TsamplingForm::tekensample(bool markers)
{
    // The band is laid out from the population's axes and text measures. When the population is
    // hidden it is drawn here first, so that these belong to the current settings.
    if (PaintBox1->isHidden() || Notebook1->isHidden())
        tekenpopulatie();
    QImage& beeld = beelden_[2];
    const tbandmaat m = bandmaat(PaintBox2);
    beeld = QImage(m.breedte, m.hoogte, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter canvas(&beeld);
    canvas.setFont(bandfont());
    const tapparaatmaat maat(&beeld);
    tyasvraag v;
    v.soort = ComboBox1->currentIndex();
    steekproefband_ = tekenyas(m, v, QStringLiteral("Sample"), populatieassen_, steekproefassen_, maat, bandfont());
    tekenband(canvas, steekproefband_, steekproefassen_);
    const tuitkomst* s = run_->huidige();
    if (s) {
        canvas.setPen(Qt::black);
        const bool proporties = v.soort == populatiesoort::proporties;
        // Dots that are not yet visible are passed over, which lets a sample appear bit by bit.
        // Green is for the nonzero values of a proportion; the rest are red.
        for (const tposition& w : s->waarden) {
            if (!w.zichtbaar)
                continue;
            canvas.setBrush(kleur(proporties && w.waarde != 0 ? limoen : rood));
            canvas.drawEllipse(QPoint(w.x, w.y), dotstraal_, dotstraal_);
        }
        canvas.setBrush(Qt::white);
        if (markers)
            tekenextraassample(canvas);
    }
    canvas.end();
    kopieer(PaintBox2, beeld);
}

// The counterpart of tekensample with bars. The band is laid out in the same way, so that the axis
// stays put when the user switches between dots and bars.
void TsamplingForm::tekenhistogramsample(bool markers)
{
    // As with the dots, a hidden population is drawn first for its axes and text measures.
    if (PaintBox1->isHidden() || Notebook1->isHidden())
        tekenpopulatie();
    QImage& beeld = beelden_[2];
    const tbandmaat m = bandmaat(PaintBox2);
    beeld = QImage(m.breedte, m.hoogte, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter canvas(&beeld);
    canvas.setFont(bandfont());
    const tapparaatmaat maat(&beeld);
    tyasvraag v;
    v.soort = ComboBox1->currentIndex();
    steekproefband_ = tekenyas(m, v, QStringLiteral("Sample"), populatieassen_, steekproefassen_, maat, bandfont());
    tekenband(canvas, steekproefband_, steekproefassen_);
    const tuitkomst* s = run_->huidige();
    if (s) {
        const tpopulatieparameters p = parameters();
        // The classes are worked out over the range of the sample axis, which tekenyas has been
        // given just above, so the order of the two matters.
        const tklassevraag k{v.soort, p.vangeheel, p.totgeheel, steekproefassen_.horizontaal.minimum,
                             steekproefassen_.horizontaal.maximum};
        // The band's own transform: its axis is not the population picture's here.
        const tstaafbeeld b = pm::tekenhistogramsample(s->waarden, k, steekproefband_, steekproefband_.schaal,
                                                       steekproefband_.offset, maat, bandfont());
        canvas.setPen(Qt::black);
        for (const tlijnstuk& l : b.strepen)
            lijn(canvas, l);
        for (const tbandtekst& t : b.labels)
            tekst(canvas, t);
        for (const tstaaf& st : b.staven) {
            // The outline takes the colour of the fill, and the rectangle is one pixel smaller
            // each way because drawRect adds that pixel with its pen.
            const QColor c = kleur(st.groen ? limoen : rood);
            canvas.setPen(c);
            canvas.setBrush(c);
            canvas.drawRect(st.vak.adjusted(0, 0, -1, -1));
        }
        // The coloured pen and brush of the last bar must not reach the markers.
        canvas.setPen(Qt::black);
        canvas.setBrush(Qt::white);
        if (markers)
            tekenextraassample(canvas);
    }
    canvas.end();
    kopieer(PaintBox2, beeld);
}

// Draws the sample's own mean, median and spread with the same choices as the population's
// markers, but through the transform of the sample band. Without a sample, with an empty one or
// with CheckBox3 off nothing is drawn.
void TsamplingForm::tekenextraassample(QPainter& canvas)
{
    const tuitkomst* s = run_->huidige();
    if (!s || s->waarden.empty() || !CheckBox3->isChecked())
        return;
    const tbandindeling& b = steekproefband_;
    tekenmarkeringen(canvas, markeringen(markerkeuze(), s->gemiddelde, s->mediaan, s->sd, s->q1, s->q3, b.schaal,
                                         b.offset, b.vonder, th_));
    // The box plot must be both checked and not hidden, since a hidden check box can keep its
    // mark.
    if (boxplot->isChecked() && !boxplot->isHidden()) {
        // The first argument is a fixed distance from the bottom of the picture: a height of 150
        // gives 139. Without a result the box plot is left out.
        const auto d = tekenboxplot(beelden_[2].height() - 11, s->maximum, s->q3, s->mediaan, s->q1, s->minimum,
                                    b.schaal, b.offset);
        if (d) {
            canvas.setPen(QPen(kleur(rood), 2));
            // No fill, so that what lies under the box stays visible.
            canvas.setBrush(Qt::NoBrush);
            for (const tlijnstuk& l : d->lijnen)
                lijn(canvas, l);
            canvas.drawRect(*d->doos);
            canvas.setPen(QPen(Qt::black, 1));
            canvas.setBrush(Qt::white);
        }
    }
}

void TsamplingForm::tekensteekproef()
{
    // a new current sample is laid out; the same one only redrawn (its dots falling)
    drawsample(run_->huidige() != gelegd_, true);
}

// Shows the dot that is falling now. The counter picks it by tens, so 37 gives the dot with index
// 3; past the end of the sample nothing is drawn. The fall ends at the y that the layout has given
// the dot.
void TsamplingForm::tekenvallendedot()
{
    const tuitkomst* s = run_->huidige();
    if (!s || PaintBox2->isHidden())
        return;
    const std::int32_t teller = run_->dotteller();
    const std::size_t i = static_cast<std::size_t>(teller / 10);
    if (i >= s->waarden.size())
        return;
    const tposition& w = s->waarden[i];
    const bool groen = ComboBox1->currentIndex() == populatiesoort::proporties && w.waarde != 0;
    const QPoint plek(w.x, valhoogte(teller % 20, steekproefband_.vboven, w.y));
    const std::int32_t r = dotstraal_;
    // The dot is handed to the box as a drawing on top and is not painted into the bitmap, so
    // moving it needs no redraw of the band. The function holds copies of the place, colour and
    // radius, because it runs later, when the box repaints, and the sample may have changed by
    // then.
    PaintBox2->bovenop = [plek, groen, r](QPainter& p) {
        p.setPen(Qt::black);
        p.setBrush(tcolorToQColor(groen ? limoen : rood));
        p.drawEllipse(plek, r, r);
    };
    PaintBox2->update();
}

void TsamplingForm::steekproeflabels()
{
    tekenlabels(run_->huidige() != nullptr);
}

// Without tonen a null sample is passed, so that the labels are made for no sample at all.
void TsamplingForm::tekenlabels(bool tonen)
{
    // The pm:: is needed: the member of the same name would otherwise hide the free function.
    const tsteekproeflabels l = pm::steekproeflabels(tonen ? run_->huidige() : nullptr, LMDSpinEdit5->value());
    Label64->setText(l.aantal);
    Label6->setText(l.aantal);
    Label28->setText(l.gemiddelde);
    Label11->setText(l.gemiddelde);
    Label29->setText(l.sd);
    Label80->setText(l.se);
    Label30->setText(l.variantie);
    Label31->setText(l.scheefheid);
    Label32->setText(l.iqr);
    Label56->setText(l.minimum);
    Label58->setText(l.maximum);
    Label46->setText(l.mediaan);
    Label79->setText(l.groen);
}

void TsamplingForm::boxplotClick()
{
    drawsample(true, true);
}

// Clicks before the form is ready are ignored. When the histogram is switched off with a sample
// size above 3000, schoonmaken runs before the redraw; 3001 sets it off, 3000 does not.
void TsamplingForm::HistogramsampleClick()
{
    if (!formklaar_)
        return;
    if (LMDSpinEdit5->value() > 3000 && !Histogramsample->isChecked())
        schoonmaken();
    drawsample(true, true);
}

// The population goes first, because the sample band is laid out from its axes and text measures.
// The test is drawn just when its page of Notebook2 is in front.
void TsamplingForm::CheckBox2Click()
{
    if (!formklaar_)
        return;
    tekenpopulatie();
    drawsample(true, true);
    tekenverdeling(false);
    if (Notebook2->currentIndex() == 1)
        tekentest();
}

void TsamplingForm::RadioButton2Click()
{
    if (formklaar_)
        tekenpopulatie();
}

// The hidden flag of Notebook1 is the one record of the state here; the picture, the button text,
// Memo3 and ComboBox1 follow it. isHidden also answers correctly before the window itself is on
// screen.
void TsamplingForm::populatietonen()
{
    const bool zichtbaar = !Notebook1->isHidden();
    PaintBox1->setVisible(zichtbaar);
    Button4->setText(zichtbaar ? QStringLiteral("Hide population") : QStringLiteral("Show population"));
    Memo3->setVisible(zichtbaar && ComboBox1->currentIndex() != populatiesoort::proporties);
    ComboBox1->setVisible(zichtbaar);
}

// Without a current sampling the band counts as shown.
void TsamplingForm::sampletonen()
{
    const bool zichtbaar = !huidigesampling || huidigesampling->toonsteekproef;
    PaintBox2->setVisible(zichtbaar);
    Button5->setText(zichtbaar ? QStringLiteral("Hide sample") : QStringLiteral("Show sample"));
}

void TsamplingForm::samplestonen()
{
    const bool zichtbaar = !huidigesampling || huidigesampling->toonverdeling;
    // The box is looked up by its object name; when there is no such child the step is skipped and
    // just the button text changes.
    if (auto* vak = findChild<QWidget*>(QStringLiteral("PaintBox3")))
        vak->setVisible(zichtbaar);
    Button6->setText(zichtbaar ? QStringLiteral("Hide distribution") : QStringLiteral("Show distribution"));
}

// The notebook is switched first, because both calls at the end read its flag. The redraw comes
// last, so that a population shown again gets a picture with the current settings.
void TsamplingForm::Button4Click()
{
    Notebook1->setVisible(Notebook1->isHidden());
    if (huidigesampling)
        huidigesampling->toonpopulatie = !Notebook1->isHidden();
    populatietonen();
    tekenpopulatie();
}

void TsamplingForm::Button5Click()
{
    if (huidigesampling)
        huidigesampling->toonsteekproef = !huidigesampling->toonsteekproef;
    // The box is shown or hidden before the redraw, as kopieer passes over a hidden box: in the
    // reverse order a band shown again would miss its new picture.
    sampletonen();
    drawsample(true, true);
}

void TsamplingForm::Button6Click()
{
    if (huidigesampling)
        huidigesampling->toonverdeling = !huidigesampling->toonverdeling;
    samplestonen();
    tekenverdeling(false);
}

} // namespace pm
