// The proportion-sampling lesson's results: the results view, the list and its sorting, the
// confidence intervals with their grid and the calculation-method window, the test picture, and
// the samples as a saved data set, in the data window and on a spreadsheet.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include "core/assen.h"
#include "core/gui/invoermarkering.h"
#include "core/format.h"
#include "core/instellingen.h"
#include "core/numbers.h"
#include "core/setup.h"
#include "core/taal.h"
#include "datawindow/gui/ppnform.h"
#include "games/gui/simframe.h"
#include "maths/gui/numberedit.h"
#include "maths/rekkans.h"
#include "output/gui/printbmpform.h"
#include "output/woordform.h"
#include "resampling/gui/sample_toonrekenwijze.h"
#include "resampling/gui/samplebelgform.h"
#include "sampling/trouwintervallen.h"
#include "core/gui/modaal.h"

namespace pm {

// --- The grids ---

tsamplebelglijst::tsamplebelglijst(QWidget* ouder, std::vector<std::int32_t> kolombreedtes, tcelteken teken,
                                   int kopregels, bool verstelbaar)
    : QAbstractScrollArea(ouder), breedtes_(std::move(kolombreedtes)), teken_(std::move(teken)),
      kopregels_(std::max(kopregels, 1)), verstelbaar_(verstelbaar)
{
    // The vertical bar stays visible even when all rows fit, so the viewport keeps its width and
    // the last column, which celvak stretches to the right edge, does not jump when rows are
    // added.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(1);
    // Qt no longer clears the viewport before painting, so paintEvent has to cover the whole area
    // itself; it does so with its white fill.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // With tracking on, moves arrive without a pressed button, which mouseMoveEvent needs to show
    // the split cursor over a column border.
    viewport()->setMouseTracking(verstelbaar_);
}

// Two header lines in a font 15 pixels high ask for 2 * 15 + 4 = 34 pixels; rijhoogte is used when
// that is larger.
int tsamplebelglijst::kophoogte() const
{
    // Lines of the grid's own font, so a larger font never makes them overlap.
    return std::max(rijhoogte, kopregels_ * QFontMetrics(viewport()->font()).height() + 4);
}

int tsamplebelglijst::zichtbarerijen() const
{
    // Counts only rows that fit completely, and reports at least 1 even when the viewport is lower
    // than the header, so page step and scroll sums keep working in a tiny window.
    return std::max(1, (viewport()->height() - kophoogte()) / rijhoogte);
}

void tsamplebelglijst::schuifbereik()
{
    // Scrolled by whole rows under the fixed header.
    const int zichtbaar = zichtbarerijen();
    QScrollBar* s = verticalScrollBar();
    s->setPageStep(zichtbaar);
    // rijen_ includes the header, so there are rijen_ - 1 data rows. With rijen_ 101 and 20 rows
    // visible the range is 0 to 80, and value 80 puts rows 81 to 100 in view.
    s->setRange(0, std::max(0, rijen_ - 1 - zichtbaar));
}

void tsamplebelglijst::zetrijen(std::int32_t rijen)
{
    // The count passed in includes the header row, so an empty list is 1 and not 0; lower values
    // are raised to that.
    rijen_ = std::max(rijen, 1);
    schuifbereik();
    viewport()->update();
}

void tsamplebelglijst::zethuidigerij(std::int32_t rij)
{
    // Row numbers start at 1 because 0 is the header. In an empty list the current row is still 1,
    // although no such row is painted.
    huidig_ = std::clamp(rij, 1, std::max(1, rijen_ - 1));
    const int zichtbaar = zichtbarerijen();
    QScrollBar* s = verticalScrollBar();
    // Scrolls no further than needed to bring the row into view. With 20 rows visible and value 0,
    // row 25 gives 24 >= 20, so the value becomes 5 and rows 6 to 25 show.
    if (huidig_ - 1 < s->value())
        s->setValue(huidig_ - 1);
    else if (huidig_ - 1 >= s->value() + zichtbaar)
        s->setValue(huidig_ - zichtbaar);
    viewport()->update();
}

QRect tsamplebelglijst::celvak(std::int32_t kolom, std::int32_t rij) const
{
    // The result is in viewport coordinates. The header ignores the scroll position, while a data
    // row scrolled out of view gets a rectangle above or below the visible area.
    int x = 0;
    for (std::int32_t k = 0; k < kolom && k < static_cast<std::int32_t>(breedtes_.size()); ++k)
        x += breedtes_[static_cast<std::size_t>(k)];
    // The last column takes what is left of the viewport but keeps at least its own width. Its
    // width is read with back(), so the list of widths must not be empty.
    const bool laatste = kolom + 1 >= static_cast<std::int32_t>(breedtes_.size());
    const int b = laatste ? std::max(breedtes_.back(), viewport()->width() - x)
                          : breedtes_[static_cast<std::size_t>(kolom)];
    if (rij == 0)
        return QRect(x, 0, b, kophoogte());
    // With scroll value 5, row 6 lands at offset (6 - 1 - 5) = 0, directly under the header.
    return QRect(x, kophoogte() + (rij - 1 - verticalScrollBar()->value()) * rijhoogte, b, rijhoogte);
}

void tsamplebelglijst::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    // The new height changes how many rows fit, so page step and maximum are recalculated before
    // the scroll position is corrected.
    schuifbereik();
    // Rows scrolled away while the grid was small come back once it has room for them and the
    // current row.
    QScrollBar* s = verticalScrollBar();
    // The minimum means this can only scroll towards the top. With current row 30 and 20 rows
    // visible the value is at most 10, which shows rows 11 to 30.
    s->setValue(std::min(s->value(), std::max(0, huidig_ - zichtbarerijen())));
}

int tsamplebelglijst::randbij(QPoint p) const
{
    // Borders can be grabbed in the header only; below it, or in a grid with fixed widths, the
    // answer is -1.
    if (!verstelbaar_ || p.y() < 0 || p.y() >= kophoogte())
        return -1;
    int x = 0;
    // The last column's right border is left out, because celvak makes it follow the viewport.
    // With widths 40, 60 and 200 an x of 98 lies within 3 pixels of the border at 100 and returns
    // column 1.
    for (std::size_t k = 0; k + 1 < breedtes_.size(); ++k) {
        x += breedtes_[k];
        if (std::abs(p.x() - x) <= 3)
            return static_cast<int>(k);
    }
    return -1;
}

void tsamplebelglijst::mousePressEvent(QMouseEvent* e)
{
    // Another button than the left one is treated as missing every border, so it goes to the base
    // class.
    const int k = e->button() == Qt::LeftButton ? randbij(e->position().toPoint()) : -1;
    if (k < 0) {
        QAbstractScrollArea::mousePressEvent(e);
        return;
    }
    // The pointer and width at the press are kept, so that each move calculates the width from the
    // start of the drag instead of adding up small steps.
    versleept_ = k;
    sleepbegin_ = e->position().toPoint().x();
    breedtebegin_ = breedtes_[static_cast<std::size_t>(k)];
}

void tsamplebelglijst::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    // During a drag versleept_ alone decides, so the pointer may leave the header without losing
    // the border.
    if (versleept_ >= 0) {
        // A column 60 wide, grabbed at x 100, becomes 90 with the pointer at 130. Past the minimum
        // it stays at kleinstekolom, and coming back it resumes exactly under the pointer.
        breedtes_[static_cast<std::size_t>(versleept_)] = std::max(kleinstekolom, breedtebegin_ + p.x() - sleepbegin_);
        viewport()->update();
        return;
    }
    if (verstelbaar_)
        viewport()->setCursor(randbij(p) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
    QAbstractScrollArea::mouseMoveEvent(e);
}

void tsamplebelglijst::mouseReleaseEvent(QMouseEvent* e)
{
    // Releasing another button does not end the drag.
    if (versleept_ >= 0 && e->button() == Qt::LeftButton) {
        versleept_ = -1;
        return;
    }
    QAbstractScrollArea::mouseReleaseEvent(e);
}

void tsamplebelglijst::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), Qt::white);
    const int eerste = verticalScrollBar()->value() + 1;
    // One row more than fits completely is painted, so that a partly visible row at the bottom is
    // not left blank. At value 0 with 20 whole rows these are rows 1 to 21.
    const int laatste = std::min(rijen_ - 1, eerste + zichtbarerijen());
    const auto rij = [&](std::int32_t r) {
        for (std::int32_t k = 0; k < static_cast<std::int32_t>(breedtes_.size()); ++k) {
            const QRect v = celvak(k, r);
            const bool vast = r == 0 || k == 0;
            // Header and first column keep their grey even in the current row, so the highlight
            // starts at the second column.
            p.fillRect(v, vast ? QColor(240, 240, 240) : r == huidig_ ? QColor(204, 232, 255) : QColor(Qt::white));
            p.setPen(QColor(192, 192, 192));
            p.drawLine(v.right(), v.top(), v.right(), v.bottom());
            p.drawLine(v.left(), v.bottom(), v.right(), v.bottom());
            // The cell callback may change pen and brush, and the clip must hold for one cell
            // only; saving and restoring keeps both from reaching the next cell.
            p.save();
            p.setClipRect(v);
            p.setPen(Qt::black);
            if (teken_)
                teken_(p, k, r, v);
            p.restore();
        }
    };
    for (std::int32_t r = eerste; r <= laatste; ++r)
        rij(r);
    // Row 0 is painted after the data rows, so a cell callback cannot count on something the
    // header calculated in the same round.
    rij(0);
}

namespace {

void rechts(QPainter& p, const QRect& v, std::int32_t marge, const QString& tekst)
{
    // QRect::right() is the last pixel inside the cell, hence the + 1. drawText places the
    // baseline, so the ascent is added to put the top of the text 5 pixels below the cell's top.
    const QFontMetrics fm(p.font());
    p.drawText(v.right() + 1 - marge - fm.horizontalAdvance(tekst), v.top() + 5 + fm.ascent(), tekst);
}

void midden(QPainter& p, const QRect& v, std::int32_t y, const QString& tekst)
{
    // The y passed in is the top of the text line; the ascent turns it into the baseline that
    // drawText expects.
    const QFontMetrics fm(p.font());
    p.drawText(v.left() + (v.width() - fm.horizontalAdvance(tekst)) / 2, y + fm.ascent(), tekst);
}

bool profielaanuitslag(int nr)
{
    // Without a settings object each number counts as switched on.
    return !instelling || instelling->aan(nr);
}

} // namespace

void Tsamplebelgform::DrawGrid2DrawCell(QPainter& p, std::int32_t kolom, std::int32_t rij, const QRect& v)
{
    if (rij == 0) {
        // The header is two lines high: the first line at its top, the second from the middle.
        const int h = QFontMetrics(p.font()).height();
        // The two-line headings meet at this middle line, while the single heading of the first
        // column is centred across it.
        const int mid = v.top() + v.height() / 2;
        if (kolom == 0)
            midden(p, v, mid - h / 2, QStringLiteral("No."));
        else {
            midden(p, v, mid - h, kolom == 1 ? QStringLiteral("Number") : QStringLiteral("Proportion"));
            midden(p, v, mid, QStringLiteral("blue"));
        }
        return;
    }
    // The grid can hold more rows than there are samples. Rows beyond the ones taken stay blank,
    // and the test also keeps the index into aantallen within the samples done.
    if (!steekproefdata || rij > steekproefnummer || rij > steekproefdata->gedaan)
        return;
    // Row 1 holds the first sample, so its index is rij - 1. With 12 blue in a sample of 40 the
    // last column shows 12 / 40 to three decimals.
    const std::int32_t k = steekproefdata->aantallen[static_cast<std::size_t>(rij - 1)];
    QString tekst;
    if (kolom == 0)
        tekst = QString::number(rij);
    else if (kolom == 1)
        tekst = QString::number(k);
    else
        tekst = format(QStringLiteral("%.3f"), {static_cast<long double>(k) / std::max(steekproefdata->omvang, 1)});
    rechts(p, v, 10, tekst);
}

void Tsamplebelgform::DrawGrid3DrawCell(QPainter& p, std::int32_t kolom, std::int32_t rij, const QRect& v)
{
    const QFontMetrics fm(p.font());
    // The scale of the picture column, from the column itself: the rows are painted before the
    // header, and each must use the axis of this run at this width.
    const int w = fm.horizontalAdvance(QStringLiteral("WWW"));
    // The picture column keeps the width of "WWW" free on both sides, because the labels are
    // centred on their marks and stick out beyond the ends of the axis.
    const int links = v.left() + w, rechtsx = v.right() - w;
    // Equal minimum and maximum mean that there is no axis; the scale is then left alone, as it
    // would divide by zero.
    if (kolom == 3 && intervalas.minimum != intervalas.maximum) {
        intervalschaal = (rechtsx - links) / (intervalas.maximum - intervalas.minimum);
        // Pixel = scale * value + shift. For an axis from 0.3 to 0.7 between pixels 100 and 300
        // the scale is 500 and the shift 100 - 150 = -50, so 0.5 lands on pixel 200.
        intervalverschuiving = links - intervalschaal * intervalas.minimum;
    }
    if (rij == 0) {
        static const char* const koppen[] = {"No.", "Sample proportion", "Interval"};
        if (kolom < 3) {
            midden(p, v, v.top() + 5, QString::fromLatin1(koppen[kolom]));
            return;
        }
        if (intervalas.minimum == intervalas.maximum)
            return;
        t_as as;
        as.horizontaal = 1;
        as.minimum = intervalas.minimum;
        as.maximum = intervalas.maximum;
        as.aantalintervallen = intervalas.aantalintervallen;
        as.links = links;
        as.rechts = rechtsx;
        as.boven = as.onder = v.bottom() - 5;
        as.tekenschaal(p, 1);
        const std::int32_t intervallen = std::max(as.aantalintervallen, 1);
        const long double stap = (intervalas.maximum - intervalas.minimum) / intervallen;
        // The distance between marks stays a fraction of pixels and each mark is calculated from
        // i, so rounding does not pile up along the axis.
        const long double pixelstap = (rechtsx - links) / static_cast<long double>(intervallen);
        p.drawLine(links, v.bottom() - 5, rechtsx, v.bottom() - 5);
        // Holds the right edge of the last label written. Half the lowest integer stands for "no
        // label yet" and leaves room for adding half a label width without overflow.
        int vorige = std::numeric_limits<int>::min() / 2;
        for (std::int32_t i = 0; i <= intervallen; ++i) {
            const int x = lijnpixel(i * pixelstap + links);
            if (x > rechtsx)
                break;
            // Each mark gets its line, also when its label is dropped below for lack of room.
            p.drawLine(x, v.bottom() - 10, x, v.bottom());
            const QString label = streeplabel(intervalas.minimum + i * stap);
            const int b = fm.horizontalAdvance(label);
            // A label needs more than 4 pixels of space after the previous one. With that one
            // ending at 120 and a label 30 wide, x has to be above 139. The first label is written
            // regardless.
            if (i == 0 || x - 4 > vorige + b / 2) {
                p.drawText(x - b / 2, v.top() + 2 + fm.ascent(), label);
                vorige = x + b / 2;
            }
        }
        return;
    }
    if (!steekproefdata || rij > steekproefnummer || rij > steekproefdata->gedaan)
        return;
    if (kolom == 0) {
        rechts(p, v, 5, QString::number(rij));
        return;
    }
    const std::size_t i = static_cast<std::size_t>(rij - 1);
    // A sample without stored values leaves the rest of its row blank.
    if (i >= steekproefwaarden.size() || !steekproefwaarden[i])
        return;
    const tsample& run = *steekproefdata;
    const std::int32_t k = run.aantallen[i];
    const long double ph = steekproefwaarden[i]->steekproefproportie;
    // The interval is worked out from the count at each painting and is not stored, so after a
    // change of level or margin a repaint of the grid is enough.
    const tsbinterval iv = intervalvan(k);
    if (kolom == 1) {
        rechts(p, v, 5, format(QStringLiteral("%.3f"), {ph}));
        return;
    }
    if (kolom == 2) {
        rechts(p, v, 5, samplebelgintervaltekst(iv));
        return;
    }
    const auto x = [&](long double w) { return lijnpixel(w * intervalschaal + intervalverschuiving); };
    // The bar fills the middle third of the row: top 30 and bottom 60 give 40 to 50.
    const int boven = (2 * v.top() + v.bottom()) / 3, onder = (v.top() + 2 * v.bottom()) / 3;
    p.setPen(Qt::black);
    // Green when the interval contains the run's true proportion and red when it misses, the same
    // test with which berekencorrect counts.
    p.setBrush(iv.bevat(run.proportie) ? QColor(0, 128, 0) : QColor(255, 0, 0));
    p.drawRect(QRect(QPoint(x(iv.onder), boven), QPoint(x(iv.boven), onder)));
    // Both lines come after the bar, which would otherwise cover them. The sample's own proportion
    // stops 4 pixels short of the row edges; the true proportion fills the row height, so it
    // continues from row to row.
    p.drawLine(x(ph), v.top() + 4, x(ph), v.bottom() - 4);
    p.drawLine(x(run.proportie), v.top(), x(run.proportie), v.bottom());
}

// --- Intervals ---

tsbintervalinstelling Tsamplebelgform::intervalinstelling() const
{
    // Put together from the present state of the form at each call, so a changed check box, margin
    // or bound counts at the next interval without further bookkeeping.
    tsbintervalinstelling s;
    s.theorie = Mettheorie1->isChecked();
    s.marge = empirischemarge;
    s.zonderteruglegging = zonderteruglegging;
    s.grenzen = trouwgrenzen;
    return s;
}

tsbinterval Tsamplebelgform::intervalvan(std::int32_t k) const
{
    // Without a run the result is a default interval.
    if (!steekproefdata)
        return {};
    return samplebelginterval(intervalinstelling(), *steekproefdata, k);
}

void Tsamplebelgform::calculategrenzen()
{
    if (!steekproefdata)
        return;
    const tsample& r = *steekproefdata;
    try {
        // Works with the level in betrouwbaarheidsniveau, so a new level has to be stored before
        // the call. The assignment happens only when the calculation returns, which leaves the old
        // bounds whole after an exception.
        trouwgrenzen = grenzentrouwbepalen(betrouwbaarheidsniveau, r.omvang);
        // Kept apart because BitBtn1Click falls back on it when it cannot calculate a z of its
        // own.
        zwaarde = trouwgrenzen.zfactor;
        samplebelgintervalas(intervalas, r.omvang, r.proportie);
    } catch (...) {
        // A level the quantile refuses keeps the previous bounds.
    }
}

void Tsamplebelgform::berekencorrect(std::int32_t k)
{
    // Adds one sample to the running count, so it must be called once for each new sample. After a
    // change of level ComboBox3Change replaces the whole count instead.
    if (steekproefdata && intervalvan(k).bevat(steekproefdata->proportie))
        ++steekproefdata->correct;
}

bool Tsamplebelgform::bepalengrenzen(long double c)
{
    if (!steekproefdata)
        return false;
    // The qualification is needed: inside the class the plain name finds this method and not the
    // free function that does the search.
    const auto a = pm::bepalengrenzen(*steekproefdata, c);
    if (!a)
        return false;
    // Nothing is assigned before the search has succeeded, so after a false return margin, bounds
    // and count are still the previous ones.
    empirischemarge = a->marge;
    ondergrensaantal = a->laag;
    bovengrensaantal = a->hoog;
    empirischbekend = true;
    Label28->setVisible(false);
    Label29->setVisible(false);
    Label29->setText(format(QStringLiteral("%.3f"), {a->marge}));
    // With theory the count stays that of the normal or exact intervals.
    if (!Mettheorie1->isChecked())
        steekproefdata->correct = a->binnen;
    return true;
}

void Tsamplebelgform::ComboBox3Change()
{
    const auto c = leesbetrouwbaarheid(ComboBox3->currentText());
    if (QLineEdit* e = ComboBox3->lineEdit())
        markeerinvoer(*e, c ? QString() : QStringLiteral("Choose a percentage between 0 and 100"));
    // No number, or a level whose search could not end: the level stays.
    if (!c)
        return;
    betrouwbaarheidsniveau = *c;
    // Reads steekproefdata without a check of its own, so it may be called only after the null
    // tests below.
    const auto labels = [&] {
        const tsample& r = *steekproefdata;
        // With no samples done the dots also avoid a division by zero; 19 correct out of 20 gives
        // 95.0.
        Label10->setText(r.gedaan == 0
                             ? QStringLiteral("...")
                             : format(QStringLiteral("%.1f"), {r.correct * 100.0L / r.gedaan}) + QStringLiteral(" %"));
        Label11->setText(QString::number(r.correct));
    };
    if (Mettheorie1->isChecked()) {
        calculategrenzen();
        DrawGrid3->viewport()->update();
        if (!steekproefdata)
            return;
        // The count follows calculategrenzen because the settings passed here carry the bounds
        // just renewed there. With theory a run that is still under way can be counted too.
        steekproefdata->correct = telcorrect(intervalinstelling(), *steekproefdata);
        labels();
        return;
    }
    if (!steekproefdata)
        return;
    // The empirical margin is derived from the complete set of samples, so until all have been
    // taken the labels show dots.
    if (steekproefdata->gedaan < aantalsteekproeven) {
        Label10->setText(QStringLiteral("...."));
        Label11->setText(QStringLiteral("..."));
        return;
    }
    // If the search gives no margin, the previous margin and count remain, and the labels show
    // those.
    bepalengrenzen(*c);
    DrawGrid3->viewport()->update();
    labels();
}

void Tsamplebelgform::tnumberedit1Change()
{
    long double v = 0;
    QString fout;
    const bool getal = leesreeel(tnumberedit1->text(), v, fout);
    // A negative margin is refused where it is typed; the margin taken before stays. A text that
    // is no number the field marks itself.
    const bool negatief = getal && v < 0;
    if (negatief) {
        markeerinvoer(*tnumberedit1, QStringLiteral("The margin of error cannot be negative"));
    } else if (invoergeweigerd(*tnumberedit1)) {
        // Runs only when this field carries a refusal: the mark is cleared first, and then the
        // field judges its own text again.
        markeerinvoer(*tnumberedit1, QString());
        tnumberedit1->controleer();
    }
    if (!steekproefdata || !getal || negatief)
        return;
    // Stored before the drawing, because tekentrekking reads the margin back from the run.
    steekproefdata->foutenmarge = v;
    tekentrekking();
}

// --- The results view and the list ---

void Tsamplebelgform::tekentrekking()
{
    // At least one pixel each way, since an image of size zero is null and cannot be painted on.
    // The image is made anew only when the size changes.
    const QSize maat(std::max(PaintBox2->width(), 1), std::max(PaintBox2->height(), 1));
    if (resultaatbeeld.size() != maat)
        resultaatbeeld = QImage(maat, QImage::Format_RGB32);
    tsbresultaatopties o;
    o.rond = Rond1->isChecked();
    o.marge = Foutenmarge1->isChecked();
    o.procent = steekproefdata ? steekproefdata->foutenmarge : 2.0L;
    o.normaal = LMDCheckBox1->isChecked();
    o.geheim = profielaanuitslag(sw::steekproef_geheim);
    o.regelhoogte = regelhoogte;
    // Drawing also counts the samples inside the margin, so binnenmarge is brought up to date here
    // by a redraw and not by a separate calculation.
    const std::int32_t binnen =
        tekenresultaten(resultaatbeeld, assen, QFontMetrics(asfont()).height(), steekproefdata.get(), o);
    if (steekproefdata)
        steekproefdata->binnenmarge = binnen;
    PaintBox2->update();
}

void Tsamplebelgform::Button2Click()
{
    if (!steekproefdata)
        return;
    // Counts and stored values go in together: the grids read both with the same index rij - 1, so
    // their order has to stay equal.
    samplebelgsorteer(*steekproefdata, steekproefwaarden);
    DrawGrid2->viewport()->update();
    DrawGrid3->viewport()->update();
}

// --- The test picture ---

std::int32_t Tsamplebelgform::zijde() const
{
    // With no button checked checkedId() is -1, which becomes the first choice, 0.
    return std::max(0, RadioGroup3knoppen->checkedId());
}

void Tsamplebelgform::tekenhypothese()
{
    if (!PaintBox1)
        return;
    // Without theory the picture rests on the full set of samples; until then the method returns
    // and the earlier picture stays.
    if (!Mettheorie1->isChecked() && (!steekproefdata || steekproefdata->gedaan < aantalsteekproeven))
        return;
    const QSize maat(std::max(PaintBox1->width(), 1), std::max(PaintBox1->height(), 1));
    if (toetsbeeld.size() != maat)
        toetsbeeld = QImage(maat, QImage::Format_RGB32);
    tsbtoetsopties o;
    o.rond = Rond1->isChecked();
    o.theorie = Mettheorie1->isChecked();
    o.significant = Significantie1->isChecked();
    // The level is empty when the text is refused. The field is then marked, and the drawing still
    // runs with the empty level.
    o.alpha = leessignificantie(ComboBox2->currentText());
    if (QLineEdit* e = ComboBox2->lineEdit())
        markeerinvoer(*e, o.alpha ? QString() : QStringLiteral("Choose a level above 0 and below 90"));
    o.zijde = static_cast<tsbzijde>(zijde());
    o.vergelijken = Vergelijken1->isChecked();
    o.K = LMDSpinEdit3->value();
    o.regelhoogte = regelhoogte;
    toetsuitslag_ = tekentoets(toetsbeeld, assen, QFontMetrics(asfont()).height(), steekproefdata.get(), o);
    // The sentence is renewed only after a real drawing with a valid level; otherwise the old one
    // stays.
    if (toetsuitslag_.getekend && o.alpha)
        Label22->setText(vergelijkzin(toetsuitslag_.vergelijking, o.K, steekproefdata->gedaan, o.zijde));
    // The sample size is the divisor, so a size of zero shows dots. K = 12 with n = 40 gives 0.3
    // to three decimals.
    const std::int32_t n = LMDSpinEdit1->value();
    Label23->setText(n <= 0 ? QStringLiteral("...")
                            : format(QStringLiteral("(Proportion  %.3f )"), {static_cast<long double>(o.K) / n}));
    PaintBox1->update();
}

void Tsamplebelgform::ComboBox2Change()
{
    tekenhypothese();
}
void Tsamplebelgform::RadioGroup3Change()
{
    tekenhypothese();
}
void Tsamplebelgform::Vergelijken1Click()
{
    tekenhypothese();
}
void Tsamplebelgform::Significantie1Click()
{
    tekenhypothese();
}

void Tsamplebelgform::LMDSpinEdit3Change()
{
    // The proportion is written here as well, because tekenhypothese can return before it reaches
    // the label when the samples are not complete.
    const std::int32_t n = LMDSpinEdit1->value();
    Label23->setText(
        n <= 0 ? QStringLiteral("...")
               : format(QStringLiteral("(Proportion  %.3f )"), {static_cast<long double>(LMDSpinEdit3->value()) / n}));
    tekenhypothese();
}

// --- The calculation-method window ---

void Tsamplebelgform::BitBtn1Click()
{
    Tsample_toonrekenwijzeform venster(this);
    venster.setWindowTitle(PageControl1->tabText(2));
    long double v = 0;
    QString fout;
    const bool getal = leesreeel(ComboBox3->currentText(), v, fout);
    if (Mettheorie1->isChecked()) {
        // The text 95 gives level 0.95, and ZET is then asked for 1 - 0.05 / 2 = 0.975. Only
        // values strictly between 0 and 100 replace the level.
        long double z = 0;
        try {
            if (getal && v / 100 > 0 && v / 100 < 1)
                betrouwbaarheidsniveau = v / 100;
            // Another text writes z of the level in use.
            z = ZET(1 - (1 - betrouwbaarheidsniveau) / 2);
        } catch (...) {
            z = zwaarde;
        }
        venster.toonformule(z);
    } else {
        QString tekst = format(QStringLiteral("The confidence intervals are calculated based on %d samples."),
                               {LMDSpinEdit2->value()}) +
                        QStringLiteral(" ") +
                        format(QStringLiteral("The size of each sample is %d."), {LMDSpinEdit1->value()}) +
                        QStringLiteral(" ");
        // The margin can be explained only once all samples are in; before that the text says so
        // instead of quoting empirischemarge.
        if (steekproefdata && steekproefdata->gedaan >= aantalsteekproeven) {
            const QString niveau = ComboBox3->currentText() + QStringLiteral("%");
            const long double p = steekproefdata->proportie;
            tekst += format(QStringLiteral("For a %s confidence interval the program is looking for the smallest value "
                                           "f such that at least %s of the samples are inside the interval (%.3f - f "
                                           ", %.3f + f). Here is %.3f the \"secret\" proportion blue. In this case "
                                           "the margin of error f= %.3f."),
                            {niveau, niveau, p, p, p, empirischemarge});
        } else {
            tekst += QStringLiteral("These samples are not all taken.");
        }
        venster.toontekst(tekst);
    }
    // Hiding and showing the editor form a pair around the modal window.
    verdwijneditor();
    toonmodaal(venster);
    showeditor();
}

// --- The samples as a data set ---

void Tsamplebelgform::zetuitvoerknoppen()
{
    const bool heeft = steekproefdata != nullptr;
    // The data window additionally waits until no sampling is under way; the other two outputs
    // need only a run.
    SpeedButton3->setEnabled(heeft && !bezig());
    SpeedButton15->setEnabled(heeft);
    Excel1->setEnabled(heeft);
}

void Tsamplebelgform::SpeedButton6Click()
{
    if (!steekproefdata) {
        melding(QStringLiteral("Too few observations, at least 10"), QString(), mtWarning);
        return;
    }
    // The data set is built when the lambda is called, from the run as it stands at that moment.
    bewaarresultaten(QStringLiteral("Sample"), [this] { return samplebelgsetup(*steekproefdata); });
}

void Tsamplebelgform::SpeedButton3Click()
{
    if (!steekproefdata)
        return;
    // The data set found before comes back on every way out, whatever the data window left current.
    struct twissel {
        std::unique_ptr<tsetup> vorige;
        ~twissel() { huidigesetup = std::move(vorige); }
    } wissel{std::move(huidigesetup)};
    // May be filled only after the move above, which has put the previous set away in wissel.
    huidigesetup = samplebelgsetup(*steekproefdata);
    huidigesetup->wisstatistiek();
    try {
        // Declared after wissel and inside the try, so the window is destroyed before the previous
        // data set returns.
        Tppnform venster(this);
        venster.sluiten = false;
        venster.bestandenopenen = false;
        if (QAction* a = venster.actie(QStringLiteral("Hoofdmenu2")))
            a->setText(QStringLiteral("Close"));
        venster.prepareform();
        venster.prepareformulier();
        verdwijneditor();
        toonmodaal(venster);
        showeditor();
    } catch (const std::exception& e) {
        melding(QString::fromUtf8(e.what()), QString(), mtWarning, mbOK);
    }
}

void Tsamplebelgform::SpeedButton15Click()
{
    if (!steekproefdata || !woordform)
        return;
    // A separate set owned by this method; huidigesetup is not touched, so nothing has to be put
    // back afterwards.
    const std::unique_ptr<tsetup> set = samplebelgsetup(*steekproefdata);
    woordform->naarnieuwsheet(*set);
}

QImage Tsamplebelgform::uitvoerbeeld()
{
    // The picture starts 2 pixels below the start button, measured in window coordinates: a button
    // ending at 58 gives 60. The height is kept at 1 or more so that the rectangle is not empty.
    const int y = Startbutton->mapTo(this, QPoint(0, Startbutton->height())).y() + 2;
    return grab(QRect(0, y, width(), std::max(1, height() - y))).toImage();
}

void Tsamplebelgform::BitBtn4Click()
{
    toonuitvoerbeeld(uitvoerbeeld());
}

} // namespace pm
