// The ball pool's results table and chart.
#include <QCheckBox>
#include <QPainter>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableView>

#include "core/format.h"
#include "core/indeling.h"
#include "core/plotten.h"
#include "core/setup.h"
#include "core/tekstmaat.h"
#include "core/variabele.h"
#include "descriptive/assen.h"
#include "descriptive/frekwentietabel.h"
#include "games/gui/ballenform.h"
#include "platform/tcolor.h"

namespace pm {

// Presents the cases of a run as table cells and as a chart. Both read the result set through
// resultaatset and pick their variable from toonlijst, where the summaries precede the balls, so
// aantalsamenvatting is the border between the two. The newest case is already complete in the set
// while its balls are still being revealed; both sides compare onthul with n to hold back what has
// not been shown yet. In the table, cel decides the content, data spreads it over the roles and
// the delegate paints the balls; tekensample chooses between dots and the bars of tekenhist.
QColor balkleur(std::int32_t index);

namespace {

// A role of its own lets the delegate tell a ball from a text cell: data returns a colour here for
// a ball and an invalid value otherwise.
constexpr int kleurrol = Qt::UserRole + 1;
const QColor samenvattinggroen(213, 255, 170);
const QColor getalbal(255, 221, 255);
// Headings before a run stop here; the run's own table has every column.
constexpr int maxvoorafkolommen = 1000;

// Coloured balls are drawn as a filled circle of radius 10 in their class colour.
class tbaldelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& optie, const QModelIndex& index) const override
    {
        const QVariant k = index.data(kleurrol);
        if (!k.isValid()) {
            QStyledItemDelegate::paint(p, optie, index);
            return;
        }
        // The view paints its cells with one shared painter, so the pen, brush and antialiasing
        // must be put back or they would carry over into later cells.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::black);
        p->setBrush(k.value<QColor>());
        p->drawEllipse(optie.rect.center(), 10, 10);
        p->restore();
    }
};

} // namespace

tballentabel::tballentabel(Tballenform& venster) : venster_(venster) {}

// Gives 0 rows as soon as resultaatset returns null, so the cells vanish while another data set is
// current, although the result may still exist.
int tballentabel::rowCount(const QModelIndex&) const
{
    const tsetup* set = venster_.resultaatset();
    return set ? set->personen().Count() : 0;
}

int tballentabel::columnCount(const QModelIndex&) const
{
    // The extra column is the row number. Without a run the headings follow the spin box: 5 balls
    // at a time gives 6 columns.
    if (venster_.resultaat && !venster_.toonlijst.empty())
        return static_cast<int>(venster_.toonlijst.size()) + 1;
    return std::min(venster_.SpinEdit1->value(), maxvoorafkolommen) + 1;
}

QString tballentabel::kop(int kolom) const
{
    if (kolom == 0)
        return QStringLiteral("No.");
    if (venster_.resultaat && kolom - 1 < static_cast<int>(venster_.toonlijst.size()))
        return venster_.toonlijst[static_cast<std::size_t>(kolom - 1)]->naam;
    // Before a run there are no summary columns, so the column number is also the ball number:
    // column 3 is CB3 or NB3.
    return (venster_.kleurpagina() ? QStringLiteral("CB%1") : QStringLiteral("NB%1")).arg(kolom);
}

// Works out one cell from the run state and the stored case. A cell without content, such as a
// ball not yet revealed, comes back as an empty tcel with kleurklasse -1.
tballentabel::tcel tballentabel::cel(int kolom, int rij) const
{
    tcel c;
    tsetup* set = venster_.resultaatset();
    if (kolom == 0) {
        c.tekst = QString::number(rij + 1);
        return c;
    }
    if (!set || rij < 0 || rij >= set->personen().Count() || kolom - 1 >= static_cast<int>(venster_.toonlijst.size()))
        return c;
    tvariabele* v = venster_.toonlijst[static_cast<std::size_t>(kolom - 1)];
    const tpersoon& p = set->personen()[rij];
    tball& m = venster_.model();
    // Shown variables: the summaries first (colour counts in class order), then the balls.
    const int index = kolom - 1;
    // With 3 summaries, column 4 has index 3 and is therefore ball 0, the first ball of the
    // sample.
    const bool bal = index >= venster_.aantalsamenvatting;
    const int balnr = index - venster_.aantalsamenvatting;
    c.samenvatting = !bal;
    // Only the last row can be incomplete, and only at Step or Normal while onthul has not passed
    // n; at speed 2 a sample appears whole.
    const bool deels = venster_.stand.bezig && venster_.stand.snelheid != 2 && venster_.onthul <= venster_.n &&
                       rij == set->personen().Count() - 1;
    if (deels) {
        // onthul runs one ahead of the balls shown: at 1 the sample has been drawn but nothing is
        // visible, at 3 the balls 0 and 1 are.
        const std::int32_t getoond = venster_.onthul - 1;
        if (bal) {
            if (balnr >= getoond)
                return c;
        } else {
            // The statistic of the balls shown so far.
            m.berekensteekproef(getoond);
            // These values come from the model's working fields, which the call above has just
            // overwritten for the partial sample. The stored case keeps the figures of the full
            // sample, because trekmonster wrote them before the first ball was shown.
            if (v->naam == QStringLiteral("Unique")) {
                c.tekst = QString::number(m.uniek);
            } else if (m.kleurmodel == 1) {
                // The column index serves directly as class index. That holds because maaksetup
                // moves the empty classes to the back and adds the count variables in class order.
                if (index >= 0 && index < static_cast<int>(m.klassen.size()))
                    c.tekst = QString::number(m.klassen[static_cast<std::size_t>(index)].getrokken);
            } else {
                const long double x = v->naam == QStringLiteral("Minimum")   ? m.minimum
                                      : v->naam == QStringLiteral("Maximum") ? m.maximum
                                      : v->naam == QStringLiteral("Sum")     ? m.som
                                                                             : m.gemiddelde;
                // The value 1e100 marks a statistic that has no number to show, and it appears as
                // two asterisks.
                c.tekst = x == 1e100L ? QStringLiteral("**") : format(QStringLiteral("%.*f"), {v->decimalen(), x});
            }
            return c;
        }
    }
    if (bal && m.kleurmodel == 1) {
        tgegrecord w;
        set->geefwaarde(*v, &p, w);
        // A value outside the class list leaves kleurklasse at -1, so the cell stays blank and the
        // colour table is not indexed with it.
        if (w.intwaarde >= 0 && w.intwaarde < static_cast<std::int32_t>(m.klassen.size()))
            c.kleurklasse = w.intwaarde;
        return c;
    }
    bool numeriek = false, vast = false;
    set->geeftekst(v, p, c.tekst, numeriek, vast);
    // The space goes in after the first character, so -5 is shown as - 5.
    if (c.tekst.contains(QLatin1Char('-')))
        c.tekst.insert(1, QLatin1Char(' '));
    return c;
}

QVariant tballentabel::data(const QModelIndex& index, int role) const
{
    // Answered before cel is called, because cel reads the data set and may recompute the partial
    // statistics, which alignment does not need.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    const tcel c = cel(index.column(), index.row());
    switch (role) {
    // A ball cell returns no text; its class reaches the delegate through kleurrol instead.
    case Qt::DisplayRole: return c.kleurklasse >= 0 ? QVariant() : QVariant(c.tekst);
    case Qt::BackgroundRole: return c.samenvatting ? QVariant(samenvattinggroen) : QVariant();
    case Qt::FontRole:
        if (c.samenvatting) {
            QFont f = venster_.DrawGrid1->font();
            f.setBold(true);
            return f;
        }
        return {};
    case kleurrol:
        if (c.kleurklasse >= 0)
            return venster_.kleurtabel[static_cast<std::size_t>(c.kleurklasse) % venster_.kleurtabel.size()];
        return {};
    default: return {};
    }
}

QVariant tballentabel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    return kop(section);
}

// Tells the view what changed since the previous call. A reset makes the view drop its selection,
// so it is kept for a change in the number of rows or columns; otherwise the cells are just
// reported as changed. The remembered sizes start at -1, which makes the first call a reset.
void tballentabel::ververs()
{
    // The delegate is installed on the first call and has the grid as parent, which deletes it.
    if (!venster_.DrawGrid1->itemDelegate() || !dynamic_cast<tbaldelegate*>(venster_.DrawGrid1->itemDelegate()))
        venster_.DrawGrid1->setItemDelegate(new tbaldelegate(venster_.DrawGrid1));
    const int r = rowCount(), k = columnCount();
    if (r != rijen_ || k != kolommen_) {
        beginResetModel();
        rijen_ = r;
        kolommen_ = k;
        endResetModel();
        return;
    }
    if (r > 0 && k > 0)
        Q_EMIT dataChanged(index(0, 0), index(r - 1, k - 1));
    // The headings can change while the column count stays equal, for example when another summary
    // is chosen.
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, k - 1);
}

// Rounds up to a step of 5, 25 or 50 and always ends above m, so the largest bar stays below the
// top and tekenhist never divides by zero. For example 0 gives 5, 5 gives 10, 30 gives 50, 79
// gives 100 and 100 gives 150.
std::int32_t Tballenform::histtop(std::int32_t m)
{
    if (m < 30)
        return (m / 5 + 1) * 5;
    if (m < 80)
        return (m / 25 + 1) * 25;
    return (m / 50 + 1) * 50;
}

// Redraws the chart image for the variable chosen with UpDown1. It may blank the newest case in
// the result set for the duration of the drawing, so each path after that point has to reach the
// restore near the end.
void Tballenform::tekensample()
{
    const QSize maat = PaintBox2->size();
    if (maat.width() < 1 || maat.height() < 1)
        return;
    if (grafiekbeeld.size() != maat)
        grafiekbeeld = QImage(maat, QImage::Format_RGB32);
    grafiekbeeld.fill(Qt::white);
    tsetup* set = resultaatset();
    const int keuze = UpDown1->value();
    if (!set || toonlijst.empty() || set->personen().Count() == 0) {
        CheckBox1->hide();
        PaintBox2->update();
        return;
    }
    tvariabele& v =
        *toonlijst[static_cast<std::size_t>(std::clamp<int>(keuze, 0, static_cast<int>(toonlijst.size()) - 1))];
    const tball& m = model();
    const int index = std::clamp<int>(keuze, 0, static_cast<int>(toonlijst.size()) - 1);
    const bool bal = index >= aantalsamenvatting;
    // While a sample is being shown, the current case stays out unless this ball is shown.
    const bool deels = stand.bezig && stand.snelheid != 2 && onthul <= n;
    // With onthul at 3, balls 0 and 1 already count in the chart; ball 2 and the summaries still
    // leave the newest case out.
    const bool weglaten = deels && !(bal && index - aantalsamenvatting < onthul - 1);
    tpersoon* laatste = weglaten ? &set->personen()[set->personen().Count() - 1] : nullptr;
    tgegrecord bewaard;
    if (laatste) {
        // The value is saved first and then replaced by the missing codes in both number fields,
        // whichever of the two the variable uses.
        set->geefwaarde(v, laatste, bewaard);
        tgegrecord leeg;
        leeg.intwaarde = ontbrekendint;
        leeg.reeelwaarde = ontbrekendreeel;
        set->zetwaarde(v, *laatste, leeg);
    }
    const int gevallen = set->personen().Count() - (laatste ? 1 : 0);
    try {
        // The blanked case does not count here: with 50 cases of which the last is held back, the
        // chart is still a dot plot.
        if (gevallen < 50) {
            CheckBox1->hide();
            std::uint8_t kleuroptie = 0;
            if (m.kleurmodel == 1 && (bal || m.vraagkleur == 1)) {
                kleuroptie = 1;
                // The dot colour travels in the groep field of each case. A colour count has one
                // colour for the whole chart, that of its class, while a ball variable takes the
                // colour of the class drawn in that case.
                for (tpersoon& p : set->personen()) {
                    QColor c = kleurtabel[static_cast<std::size_t>(std::clamp(index, 0, 15))];
                    if (bal) {
                        tgegrecord w;
                        set->geefwaarde(v, &p, w);
                        c = w.intwaarde >= 0 && w.intwaarde < 16 ? kleurtabel[static_cast<std::size_t>(w.intwaarde)]
                                                                 : QColor(Qt::black);
                    }
                    p.groep = static_cast<std::int32_t>(qcolorToTColor(c));
                }
            }
            long double mn = 0, mx = 0;
            tekendots(grafiekbeeld, as, *set, v, 5, mn, mx, 1e100L, kleuroptie);
        } else {
            CheckBox1->show();
            QPainter p(&grafiekbeeld);
            tekenhist(p, v);
        }
    } catch (const std::exception&) {
        // A chart that cannot be laid out stays blank; the table still shows the results.
    }
    // Without this the newest case would lose its value for good, and the table and the analyses
    // would miss it. Drawing errors derived from std::exception are caught above, so they end up
    // here too.
    if (laatste)
        set->zetwaarde(v, *laatste, bewaard);
    PaintBox2->update();
}

// Draws one bar per class of v, with counts or percentages. It uses resultaat without a check,
// which relies on tekensample having obtained the set through resultaatset.
void Tballenform::tekenhist(QPainter& p, tvariabele& v)
{
    tsetup& set = *resultaat;
    const tball& m = model();
    const int W = grafiekbeeld.width(), H = grafiekbeeld.height();
    set.bijwerkenvariabele(v);
    // A copy of the class division is used, so that counting and laying out the axes work on an
    // object of this chart and not on the variable's own.
    std::unique_ptr<tindeling> indeling = tindeling::createcopy(v.indeling());
    indeling->eigenaar = &v;
    std::unique_ptr<tfreklist> lijst;
    std::unique_ptr<tfrekcolumn> som;
    frekberekenen(set, *indeling, lijst, som);
    if (!lijst || lijst->Count() == 0)
        return;
    const tfrekcolumn& kolom = (*lijst)[0];
    const int klassen = static_cast<int>(indeling->titels.size());
    std::int64_t totaal = 0;
    for (int i = 0; i < klassen; ++i)
        totaal += kolom.aantallen[static_cast<std::size_t>(i)];
    // With no counted values the chart falls back to counts, which avoids a division by zero
    // below. As an example, 12 of 60 becomes a height of 20.
    const bool procent = CheckBox1->isChecked() && totaal > 0;
    std::vector<long double> hoogte(static_cast<std::size_t>(klassen), 0);
    long double grootste = 0;
    for (int i = 0; i < klassen; ++i) {
        const long double a = kolom.aantallen[static_cast<std::size_t>(i)];
        hoogte[static_cast<std::size_t>(i)] = procent ? a * 100 / totaal : a;
        grootste = std::max(grootste, hoogte[static_cast<std::size_t>(i)]);
    }
    const std::int32_t top = histtop(static_cast<std::int32_t>(std::nearbyint(grootste)));

    QFont font = p.font();
    const tapparaatmaat maat(&grafiekbeeld);
    const int regel = maat.hoogte(font) + maat.leading(font);
    QFont dubbel = font;
    dubbel.setPointSize(std::max(1, font.pointSize()) * 2);
    const QString omschrijving = v.geefomschrijving();
    const int onderschrift = maat.hoogte(dubbel) + (omschrijving.isEmpty() ? 0 : regel) + 6;
    t_xas xas;
    t_yas yas;
    xas.teksthoogte = regel;
    yas.teksthoogte = regel;
    yas.procent = procent;
    // The order matters: the width of the count labels decides where the x axis begins, the
    // laid-out x axis gives the bottom of the y axis, and from that follows the plot height used
    // for the bars.
    yas.meetlabels(font, *indeling, top, maat);
    xas.maakindeling(yas.labelbreedte, W - 10, H - onderschrift, *indeling, font, maat);
    yas.onder = xas.asyeind;
    xas.plothoogte = yas.onder - yas.boven;
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    yas.teken(p, 0, 0, xas.rechts, *indeling, maat);
    xas.teken(p, 0, 0, true, maat);
    const bool kleurbal = m.kleurmodel == 1 && m.vraagkleur == 0;
    const bool kleurtelling = m.kleurmodel == 1 && m.vraagkleur == 1;
    const int keuze = std::clamp(UpDown1->value(), 0, 15);
    const QFontMetrics fm(font);
    for (int i = 0; i < klassen; ++i) {
        tasinterval iv;
        // A class for which the axis has no interval is skipped; the other bars are still drawn.
        try {
            iv = xas.interval(i);
        } catch (const std::exception&) {
            continue;
        }
        const long double h = hoogte[static_cast<std::size_t>(i)];
        // Heights scale with the axis top: 10 on an axis to 25 with a plot height of 200 puts the
        // bar's upper edge 80 pixels above the axis.
        const int y = yas.onder - static_cast<int>(std::nearbyint(h * xas.plothoogte / top));
        QColor kleur = getalbal;
        // For a ball variable the label value is the class index that maaksetup stored, so each
        // bar gets its ball's colour. For a colour count the whole chart has the colour of the
        // selected class.
        if (kleurbal && i < indeling->labels.Count())
            kleur = kleurtabel[static_cast<std::size_t>(std::clamp(indeling->labels[i].waarde, 0, 15))];
        else if (kleurtelling)
            kleur = kleurtabel[static_cast<std::size_t>(keuze)];
        p.setBrush(kleur);
        p.setPen(Qt::black);
        if (yas.onder - y > 0)
            p.drawRect(QRect(iv.links, y, std::max(1, iv.rechts - iv.links), yas.onder - y));
        const QString t = procent ? format(QStringLiteral("%.1f"), {h}) + QStringLiteral("%")
                                  : QString::number(kolom.aantallen[static_cast<std::size_t>(i)]);
        // A caption wider than its bar is left out, since it would run into the neighbouring ones.
        if (fm.horizontalAdvance(t) <= iv.rechts - iv.links)
            p.drawText(QRect(iv.links, y - regel, iv.rechts - iv.links, regel), Qt::AlignCenter, t);
    }
    p.setFont(dubbel);
    const int naamy = H - onderschrift + 2;
    p.drawText(QRect(0, naamy, W, maat.hoogte(dubbel)), Qt::AlignHCenter | Qt::AlignTop, v.naam);
    p.setFont(font);
    if (!omschrijving.isEmpty())
        p.drawText(QRect(0, naamy + maat.hoogte(dubbel), W, regel), Qt::AlignHCenter | Qt::AlignTop, omschrijving);
}

} // namespace pm
