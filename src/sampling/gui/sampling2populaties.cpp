// The two populations of the two-population window: the kind, its pages, the normal edits, the
// track bars, the mouse editor, the shift of population 2, and their pictures. The tables and
// the geometry are pm_sampling's (populaties2.h); this file keeps the controls in step with
// them and paints.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <algorithm>

#include "core/format.h"
#include "core/gui/kansedit.h"
#include "core/tekenen.h"
#include "core/vars.h"
#include "platform/tcolor.h"
#include "sampling/distsampling.h"
#include "sampling/gui/sampling2.h"
#include "sampling/gui/samplingbeeldvak.h"

namespace pm {

namespace {

// A TColor holds blue in its high byte and red in its low byte, the reverse of the usual RGB
// order: 0xFF0000 is blue and 0x0000FF red. tcolorToQColor turns them round for Qt.
constexpr TColor blauw = 0xFF0000;
constexpr TColor maroon = 0x000080;
constexpr TColor limoen = 0x00FF00;
constexpr TColor rood = 0x0000FF;
constexpr TColor teal = 0x808000;
constexpr TColor groen = 0x008000;
constexpr TColor donkerrood = 0x0000C1;

// Works on a copy, so that the shared kleinfont keeps its own size.
QFont labelfont()
{
    QFont f = kleinfont;
    f.setPointSize(8);
    return f;
}

// True for the kinds drawn as bars and editable with the mouse. It leans on the numbering of
// populatiesoort2: a kind numbered above proporties counts as a bar kind.
bool staafsoort(std::int32_t soort)
{
    return soort > populatiesoort2::proporties;
}

} // namespace

// --- The populations ---

void Tsampling2Form::naarbediening()
{
    // While bezig_ is set the track bar handlers return at once, so a rounded position is not
    // written back over the proportion: 0.125 gives 12.5, rounded half-even to 12, and would come
    // back as 0.12. The old value is put back instead of false, so that a call made inside another
    // guarded stretch leaves that guard standing.
    const bool was = bezig_;
    bezig_ = true;
    const tdistsampling& r = *huidigesampling2;
    TrackBar1->setValue(static_cast<int>(roundHalfEven(std::clamp(r.proportie * 100, 0.0L, 100.0L))));
    TrackBar2->setValue(static_cast<int>(roundHalfEven(std::clamp(r.proportie2 * 100, 0.0L, 100.0L))));
    gemnormaal2->setValue(r.normaalgemiddelde2);
    sprnormaal2->setValue(r.normaalsd2);
    bezig_ = was;
}

// Fills the tables for the current kind, then brings the controls and the labels in line with the
// result. The tables go first because the other two steps read what they leave behind.
void Tsampling2Form::vulgmat()
{
    populaties_.vulgmat(*huidigesampling2);
    naarbediening();
    vullabels();
}

// The statistics labels are not refreshed here; Button1Click has that done by calling berekeningen
// afterwards.
void Tsampling2Form::gelijken()
{
    populaties_.gelijken(*huidigesampling2);
    naarbediening();
}

void Tsampling2Form::berekeningen()
{
    populaties_.berekeningen(*huidigesampling2);
    vullabels();
}

// Proportions take their labels straight from the record and return, leaving the labels of the
// other kinds alone. The other kinds read the kentallen of both populations, so these must be up
// to date before the call.
void Tsampling2Form::vullabels()
{
    const tdistsampling& r = *huidigesampling2;
    if (r.populatiesoort == populatiesoort2::proporties) {
        const auto [g1, r1] = proportielabels(r.proportie);
        const auto [g2, r2] = proportielabels(r.proportie2);
        Label4->setText(g1);
        Label5->setText(r1);
        Label50->setText(g2);
        Label51->setText(r2);
        return;
    }
    // Both rows keep the same order (mean, sd, variance, skewness), so that one loop serves both
    // populations.
    const std::array<QLabel*, 4> labels[2] = {{Label19, Label20, Label21, Label22},
                                              {Label69, Label70, Label71, Label72}};
    for (std::size_t i = 0; i < 2; ++i) {
        const tpopulatielabels l = populatielabels2(populaties_.pop[i].kentallen);
        labels[i][0]->setText(l.gemiddelde);
        labels[i][1]->setText(l.sd);
        labels[i][2]->setText(l.variantie);
        labels[i][3]->setText(l.scheefheid);
    }
}

// Switches the form to another kind. The kind is stored in the record first, since vullabels and
// vulgmat read it from there. The pages, tables and labels follow, and schoonmaken comes last,
// when these agree.
void Tsampling2Form::ComboBox1Change()
{
    const std::int32_t soort = std::max(ComboBox1->currentIndex(), 0);
    huidigesampling2->populatiesoort = soort;
    const bool normaal = soort == populatiesoort2::normaal;
    const bool proporties = soort == populatiesoort2::proporties;
    // Normal has page 0, the bar kinds share page 1 and Proportions has page 2.
    const int pagina = normaal ? 0 : proporties ? 2 : 1;
    Notebook1->setCurrentIndex(pagina);
    Notebook2->setCurrentIndex(pagina);
    Notebook3->setCurrentIndex(proporties ? 0 : 1);
    TrackBar1->setVisible(proporties);
    TrackBar2->setVisible(proporties);
    Memo3->setVisible(staafsoort(soort));
    if (proporties)
        vullabels();
    zettitel();
    // Every kind but Normal is filled afresh, so that choosing Proportions too makes the two
    // populations equal.
    if (!normaal)
        vulgmat();
    ComboBox3->setVisible(proporties);
    // Exactly one of the two choice boxes is shown, the same one that bron() reads for this kind.
    // isHidden gives the box's own flag, also while the window itself is not on screen; isVisible
    // would then be false for ComboBox3 and bring up both.
    ComboBox2->setVisible(ComboBox3->isHidden());
    UpDown1->setVisible(staafsoort(soort));
    Label74->setVisible(staafsoort(soort));
    Label42->hide();
    Label44->hide();
    schoonmaken();
}

// Serves the edits of both populations and reads the four values afresh, whichever one changed.
// Both pictures are redrawn, because the range and the height of the normal curves depend on the
// two populations together.
void Tsampling2Form::gemnormaalChange()
{
    tdistsampling& r = *huidigesampling2;
    r.normaalgemiddelde = gemnormaal->value();
    r.normaalsd = sprnormaal->value();
    r.normaalgemiddelde2 = gemnormaal2->value();
    r.normaalsd2 = sprnormaal2->value();
    if (r.populatiesoort == populatiesoort2::normaal)
        populaties_.berekeningen(r);
    tekenverdeling();
    tekenverdeling2();
}

// Stores the position as a proportion, 37 becoming 0.37, and redraws population 1 alone, as the
// other picture has its own track bar. A change made by naarbediening is ignored.
void Tsampling2Form::TrackBar1Change()
{
    if (bezig_)
        return;
    huidigesampling2->proportie = TrackBar1->value() / 100.0L;
    vullabels();
    tekenverdeling();
}

void Tsampling2Form::TrackBar2Change()
{
    if (bezig_)
        return;
    huidigesampling2->proportie2 = TrackBar2->value() / 100.0L;
    vullabels();
    tekenverdeling2();
}

// Edits a bar while the button is held down. The pointer is read against layouts_, which
// tekenpopulatie saved when it last drew this population, so the picture must be drawn before an
// edit can land on the right bar.
void Tsampling2Form::muisbeweging(int populatie, int x, int y)
{
    if (!klaar_ || !muisneer_[static_cast<std::size_t>(populatie)])
        return;
    tdistsampling& r = *huidigesampling2;
    const auto w = muiswijziging2(x, y, lopend_, r.populatiesoort, populaties_.pop[static_cast<std::size_t>(populatie)],
                                  r.schaalmaximum, layouts_[static_cast<std::size_t>(populatie)]);
    if (!w)
        return;
    // When the edit makes the population one of the user's own, the combo box has to follow. The
    // blocker keeps that from setting off ComboBox1Change, whose vulgmat would fill the tables
    // afresh over the edit just made.
    if (populaties_.pasbalktoe(populatie, *w, r)) {
        const QSignalBlocker stil(ComboBox1);
        ComboBox1->setCurrentIndex(populatiesoort2::eigen);
    }
    vullabels();
    tekenpopulatie(populatie);
}

// A press edits the bar under the pointer at once, as the one-population window does.
void Tsampling2Form::PaintBox1MouseDown(int x, int y)
{
    // A press arms the drag for the bar kinds alone; with another kind the flag is false and
    // muisbeweging returns at once.
    muisneer_[0] = staafsoort(ComboBox1->currentIndex());
    muisbeweging(0, x, y);
}

void Tsampling2Form::PaintBox1MouseMove(int x, int y)
{
    muisbeweging(0, x, y);
}

void Tsampling2Form::PaintBox1MouseUp()
{
    muisneer_[0] = false;
}

void Tsampling2Form::PaintBox6MouseDown(int x, int y)
{
    muisneer_[1] = staafsoort(ComboBox1->currentIndex());
    muisbeweging(1, x, y);
}

void Tsampling2Form::PaintBox6MouseMove(int x, int y)
{
    muisbeweging(1, x, y);
}

void Tsampling2Form::PaintBox6MouseUp()
{
    muisneer_[1] = false;
}

// Moves population 2 one step right or left; population 1 stays where it is. The shift is refused
// during a run and for kinds without bars. berekeningen comes before the picture, because the
// markers are drawn from the statistics.
void Tsampling2Form::UpDown1Click(bool rechts)
{
    if (lopend_ || !staafsoort(ComboBox1->currentIndex()))
        return;
    populaties_.pop[1].schuif(rechts ? 1 : -1);
    schoonmaken();
    berekeningen();
    tekenverdeling2();
}

// The statistics are computed after gelijken, so that the labels and markers belong to the
// populations as they now are.
void Tsampling2Form::Button1Click()
{
    gelijken();
    schoonmaken();
    berekeningen();
    tekenverdeling();
    tekenverdeling2();
}

// The markers are painted into the pictures, so switching them on or off takes a redraw.
void Tsampling2Form::CheckBox2Click()
{
    tekenverdeling();
    tekenverdeling2();
    drawsample();
    drawsamples();
}

// --- The pictures ---

void Tsampling2Form::tekenverdeling()
{
    tekenpopulatie(0);
}

// Skipped while the controls are being filled by naarbediening; tekenverdeling has no such guard.
void Tsampling2Form::tekenverdeling2()
{
    if (!bezig_)
        tekenpopulatie(1);
}

void Tsampling2Form::kopieer(tbeeldvak* vak, const QImage& beeld)
{
    // a hidden box keeps its picture in the bitmap only
    if (!vak->isHidden())
        vak->toon(beeld);
}

// Paints whichever parts the marking has, a filled triangle or a thick median line. Pen and brush
// end as black and white, so that the caller can go on drawing without setting them again.
void Tsampling2Form::tekenmarkering(QPainter& canvas, const tmarkering& m, TColor kleur)
{
    const QColor c = tcolorToQColor(kleur);
    if (!m.driehoek.empty()) {
        canvas.setPen(c);
        canvas.setBrush(c);
        canvas.drawPolygon(m.driehoek.data(), static_cast<int>(m.driehoek.size()));
    }
    if (m.mediaanlijn) {
        canvas.setPen(QPen(c, 2));
        canvas.drawLine(m.mediaanlijn->x1, m.mediaanlijn->y1, m.mediaanlijn->x2, m.mediaanlijn->y2);
    }
    canvas.setPen(QPen(Qt::black, 1));
    canvas.setBrush(Qt::white);
}

// CheckBox2 switches the markers as a whole, the other two boxes the mean and the median apart.
// The first argument of tekengemiddelde picks between them, 0 for the mean and 1 for the median;
// when it gives no marking, nothing is drawn.
void Tsampling2Form::tekenmarkers(QPainter& canvas, const tpopulatiekentallen& k, long double schaal,
                                  long double offset, std::int32_t y, TColor kleur)
{
    if (!CheckBox2->isChecked())
        return;
    if (gemiddelde->isChecked())
        if (const auto m = tekengemiddelde(0, k.gemiddelde, schaal, offset, y, th_))
            tekenmarkering(canvas, *m, kleur);
    if (mediaan->isChecked())
        if (const auto m = tekengemiddelde(1, k.mediaan, schaal, offset, y, th_))
            tekenmarkering(canvas, *m, kleur);
}

void Tsampling2Form::tekenpopulatie(int populatie)
{
    if (!klaar_ || !huidigesampling2)
        return;
    // The work splits by kind: a cloud of points for Proportions, a curve for Normal, bars for the
    // rest. The last two also save the transform in schalen_ and offsets_, where pixel = value *
    // scale + offset; Proportions returns before the layout and the transform are touched.
    const auto i = static_cast<std::size_t>(populatie);
    const bool een = populatie == 0;
    tbeeldvak* vak = een ? PaintBox1 : PaintBox6;
    // population 2 shares its bitmap with the sample band
    QImage& beeld = een ? beelden_[0] : beelden_[1];
    tdistsampling& r = *huidigesampling2;
    // A box without a size would give a null QImage, on which a QPainter cannot begin, so both
    // sides are at least 1.
    const int W = std::max(vak->width(), 1), H = std::max(vak->height(), 1);
    const QFont font = labelfont();
    const TColor kleur = een ? maroon : limoen;
    const QString titel = een ? QStringLiteral("Population 1") : QStringLiteral("Population 2");

    if (r.populatiesoort == populatiesoort2::proporties) {
        const long double p = (een ? TrackBar1 : TrackBar2)->value() / 100.0L;
        tekenpuntenwolk(0, QString(), beeld, een, een ? maroon : teal, een ? limoen : groen, een ? rood : donkerrood,
                        QSize(W, H), p);
        kopieer(vak, beeld);
        return;
    }

    const tpopulatielayout l = populatielayout2(W, H, tw_, th_);
    layouts_[i] = l;
    // Reads beeld by reference, so it must be called after the new bitmap is in place. drawText
    // wants the baseline while t.y is the top of the text, hence the ascent: a top of 4 and an
    // ascent of 9 give 13. The font and pen are put back for what follows.
    const auto schrijftitel = [&](QPainter& canvas) {
        const tapparaatmaat maat(&beeld);
        canvas.setFont(bandtitelfont(font));
        canvas.setPen(tcolorToQColor(blauw));
        const tbandtekst t = bandtitel(titel, W, maat, font);
        canvas.drawText(t.x, t.y + QFontMetrics(canvas.font(), &beeld).ascent(), t.tekst);
        canvas.setFont(font);
        canvas.setPen(Qt::black);
    };

    if (r.populatiesoort == populatiesoort2::normaal) {
        const tnormaalbereik b = normaalbereik(r);
        // With parameters that cannot be drawn population 1 keeps its old picture, while
        // population 2 gets a white one with just its title. The saved transform stays as it was
        // in both cases.
        if (!b.tekenbaar) {
            if (een)
                return;
            beeld = QImage(W, H, QImage::Format_RGB32);
            beeld.fill(Qt::white);
            QPainter canvas(&beeld);
            schrijftitel(canvas);
            canvas.end();
            kopieer(vak, beeld);
            return;
        }
        populatieonder_ = b.onder;
        populatieboven_ = b.boven;
        normaal1_.reeel1 = r.normaalgemiddelde;
        normaal1_.reeel2 = r.normaalsd;
        normaal2_.reeel1 = r.normaalgemiddelde2;
        normaal2_.reeel2 = r.normaalsd2;
        // A normal distribution is symmetric, so its median equals its mean. These statistics feed
        // the markers, which this branch draws for population 1.
        tpopulatiekentallen& k1 = populaties_.pop[0].kentallen;
        k1.gemiddelde = k1.mediaan = r.normaalgemiddelde;
        k1.sd = r.normaalsd;
        // Both peaks are needed, whichever population is being drawn, because the two pictures
        // share one vertical scale.
        long double m1 = 0, m2 = 0;
        normaal1_.maximum(m1);
        normaal2_.maximum(m2);

        beeld = QImage(W, H, QImage::Format_RGB32);
        beeld.fill(Qt::white);
        QPainter canvas(&beeld);
        canvas.setFont(font);
        t_as& h = populatieassen_.horizontaal;
        h.horizontaal = 1;
        h.minimum = b.onder;
        h.maximum = b.boven;
        h.links = l.links;
        h.rechts = l.rechts;
        h.boven = h.onder = l.onder;
        h.gelijkeintervallen = 0;
        h.tekenschaal(canvas, 1);
        t_as& v = populatieassen_.verticaal;
        v.horizontaal = 0;
        v.minimum = 0;
        // The higher peak fills 1/1.2 of the height, and the lower curve keeps its true proportion
        // to it. With peaks of 0.4 and 0.2 the axis ends at 0.48, so the second curve rises to
        // about 42% of the height.
        v.maximum = 1.2L * std::max(m1, m2);
        v.links = v.rechts = l.links;
        v.boven = l.boven;
        v.onder = l.onder;
        populatieassen_.schaalfactor = 1;
        populatieassen_.canvas = &canvas;
        populatieassen_.tekennormaalkromme(0, kleur, een ? r.normaalgemiddelde : r.normaalgemiddelde2,
                                           een ? r.normaalsd : r.normaalsd2, 1);
        // The painter is local to this call, so the axes must not keep its address.
        populatieassen_.canvas = nullptr;
        canvas.setPen(Qt::black);
        canvas.setBrush(Qt::white);
        h.teken(canvas, 1, 1, QString());
        canvas.setFont(font);
        // The transform that maps a value to a pixel. With a range of -10 to 10 between pixels 40
        // and 440 the scale is 20 and the offset 240, so -10 lands on 40 and 0 on 240.
        schalen_[i] = (l.rechts - l.links) / (b.boven - b.onder);
        offsets_[i] = l.links - b.onder * schalen_[i];
        if (een)
            tekenmarkers(canvas, k1, schalen_[i], offsets_[i], l.onder, kleur);
        schrijftitel(canvas);
        canvas.end();
        kopieer(vak, beeld);
        return;
    }

    beeld = QImage(W, H, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter canvas(&beeld);
    canvas.setFont(font);
    const tapparaatmaat maat(&beeld);
    // The same schaalmaximum goes to both populations and to muiswijziging2, so that the bars are
    // drawn on the scale by which the mouse edits them.
    const tbalkenbeeld2 d = balkenbeeld2(populaties_.pop[i], r.schaalmaximum, l, th_, maat, font);
    schalen_[i] = d.schaal;
    offsets_[i] = d.offset;
    // The axes are shared with the Normal branch, which leaves its own range in them, so the range
    // of the bar kinds is set again at each drawing.
    populatieassen_.horizontaal.minimum = 0;
    populatieassen_.horizontaal.maximum = 40;
    const QColor c = tcolorToQColor(kleur);
    for (const QRect& balk : d.balken)
        canvas.fillRect(balk, c);
    canvas.setPen(Qt::black);
    for (const tlijnstuk& s : d.lijnen)
        canvas.drawLine(s.x1, s.y1, s.x2, s.y2);
    // The labels too are placed by their top, and the ascent brings them to the baseline.
    const int ascent = QFontMetrics(font, &beeld).ascent();
    for (const tbandtekst& t : d.labels)
        canvas.drawText(t.x, t.y + ascent, t.tekst);
    tekenmarkers(canvas, populaties_.pop[i].kentallen, d.schaal, d.offset, l.onder, kleur);
    schrijftitel(canvas);
    // The painter is closed first, so that the finished bitmap is handed to the box.
    canvas.end();
    kopieer(vak, beeld);
}

} // namespace pm
