// The ball pool's run: Begin, the result data set, one step, and the picture of the pool.
#include <QFontMetrics>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "core/format.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "games/gui/ballenform.h"
#include "platform/random.h"
#include "platform/tcolor.h"

namespace pm {

// Runs the sampling: startsimuleren checks the settings, fixes the sample size n and builds a new
// result set, after which volgendestap is called once per step. A step either draws a complete
// sample with trekmonster, which writes it as one case at once, or reveals the next ball of it.
// The counter onthul links the steps to the picture, table and chart: up to n the sample is still
// being revealed, at n + 1 it is complete. The order in which maaksetup adds the variables is a
// fixed agreement with maakshowvarlist and trekmonster, which find them by position.
QColor balkleur(std::int32_t index);

namespace {

// Gives a number from 0 to n - 1, usable as an index; for n of 0 or less it returns 0 without
// using the generator.
std::int32_t willekeurig(std::int32_t n)
{
    return n <= 0 ? 0 : static_cast<std::int32_t>(programRandom().below(static_cast<std::uint64_t>(n)));
}

// The list owns the new variable and the caller gets a reference to fill it further. The order of
// the calls becomes the order of the columns, on which the rest of the run depends.
tvariabele& voegtoe(tvarlist& lijst, const QString& naam, std::int16_t soort, int decimalen = 0)
{
    auto v = std::make_unique<tvariabele>();
    v->naam = naam;
    v->soort = soort;
    v->ndecimalen = static_cast<std::int16_t>(decimalen);
    return lijst.Add(std::move(v));
}

// Bytes a case holds per variable type, as the data set lays them out.
constexpr int geheelmaat = 4;
constexpr int reeelmaat = 10;

} // namespace

// Must follow the same layout as maaksetup. Three filled colours take 3 * 4 + 4 = 16 bytes before
// the balls; numbers take 4 * 10 + 4 = 44, after which each ball needs 4 or 10. The division
// rounds down, so a ball that fits partly does not count.
std::int32_t Tballenform::maxpertrekking() const
{
    // The case holds the summary variables, then one column per ball.
    std::int32_t vast = 0, perbal = geheelmaat;
    if (kleurpagina()) {
        for (const tbal& b : model().klassen)
            if (b.aantal > 0)
                vast += geheelmaat;
        vast += geheelmaat;
    } else {
        vast = 4 * reeelmaat + geheelmaat;
        perbal = model().allegeheel == 1 ? geheelmaat : reeelmaat;
    }
    return (maxrecordpositie - vast) / perbal;
}

// Locks the controls for the number list, the sample size and replacement during a run, since the
// arrays and the result set are sized from them at Begin.
void Tballenform::instellingenaan(bool aan)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Memo1, SpinEdit1, RadioButton1, RadioButton2})
        w->setEnabled(aan);
}

// The checks come before any change to the run state, so a refused start leaves the previous
// results as they were.
bool Tballenform::startsimuleren()
{
    getform();
    tball& m = model();
    const std::int32_t nieuw = SpinEdit1->value();
    if (nieuw < 1 || SpinEdit2->value() < 1) {
        melding(QStringLiteral("Choose at least one ball at a time and at least one series"), QString(), mtWarning,
                mbOK);
        return false;
    }
    if (!kleurpagina() && !m.leesgetallen() && !foutmelding.isEmpty()) {
        melding(foutmelding, QString(), mtWarning, mbOK);
        return false;
    }
    const std::int32_t pool = poolaantal();
    // Without replacement a sample cannot exceed the pool: 6 at a time from 5 balls is refused.
    // With replacement one ball is enough.
    if (pool < 1 || (m.terugleggen == 0 && pool < nieuw)) {
        melding(QStringLiteral("Too few balls in bowl"), QString(), mtInformation, mbOK);
        return false;
    }
    if (nieuw > maxpertrekking()) {
        melding(format(QStringLiteral("At most %d balls at a time fit in one case of the results"), {maxpertrekking()}),
                QString(), mtWarning, mbOK);
        return false;
    }
    zaaiuitklok();
    n = nieuw;
    instellingenaan(false);
    Startbutton->setEnabled(false);
    reeks = 0;
    onthul = 0;
    verbergeditors();
    // With replacement this holds the n picks; without, it holds the whole pool in shuffled order,
    // of which the first n are the sample.
    trekking.assign(static_cast<std::size_t>(m.terugleggen ? n : pool), 0);
    m.steekproef.assign(static_cast<std::size_t>(n), 0);
    m.steekproefwaarden.assign(static_cast<std::size_t>(n), 0.0L);
    // The variables have to exist before the list of shown ones can point to them.
    maaksetup();
    maakshowvarlist();
    tabelvlag = true;
    // Marks the previous sample as complete, so the first step draws a new one instead of
    // revealing a ball.
    onthul = n + 1;
    return true;
}

// Replaces the result set by an empty one whose variables fit the kind of balls: the summaries
// first, then n ball columns. It also settles the class order and the colours for the run.
void Tballenform::maaksetup()
{
    // The old set is released only when it is the current one; another set that happens to be
    // current is not thrown away here. The plain pointers to it, in resultaat and toonlijst, are
    // cleared directly after.
    if (resultaat && huidigesetup.get() == resultaat)
        huidigesetup.reset();
    resultaat = nullptr;
    toonlijst.clear();
    UpDown1->setValue(0);
    tball& m = model();
    m.kleurmodel = kleurpagina() ? 1 : 0;
    auto set = std::make_unique<tsetup>();
    tvarlist& lijst = set->variabelen();
    if (m.kleurmodel == 1) {
        // Empty classes move behind the others.
        bool geruild = true;
        // Neighbours are swapped until no empty class stands before a filled one, so counts 3, 0,
        // 2, 0 become 3, 2, 0, 0. The filled classes keep their mutual order, and count column i
        // then belongs to class i, as the table and chart assume.
        while (geruild) {
            geruild = false;
            for (std::size_t i = 0; i + 1 < m.klassen.size(); ++i)
                if (m.klassen[i].aantal == 0 && m.klassen[i + 1].aantal > 0) {
                    std::swap(m.klassen[i], m.klassen[i + 1]);
                    geruild = true;
                }
        }
        for (std::size_t i = 0; i < m.klassen.size() && i < kleurtabel.size(); ++i)
            kleurtabel[i] = balkleur(m.klassen[i].kleur);
        // The positions follow the new order whatever the numbers text holds.
        m.leesgetallen();
        // Has to come after the reordering, because klassevan must translate pool positions with
        // the new class order.
        m.bouwcumulatief();
        vulsamenstelling();
        for (const tbal& b : m.klassen)
            if (b.aantal > 0)
                voegtoe(lijst, kleurnamen()[static_cast<std::size_t>(b.kleur)], soortInteger);
        voegtoe(lijst, QStringLiteral("Unique"), soortInteger);
        // Equals the number of summary variables, Unique included: with three filled colours it is
        // 4, and ball i is found at eerstebal + i.
        eerstebal = lijst.Count();
        for (std::int32_t i = 1; i <= n; ++i) {
            tvariabele& v = voegtoe(lijst, QStringLiteral("CB%1").arg(i), soortLabel);
            // The label value is the class index, the same number trekmonster stores for a ball,
            // and not the colour number.
            for (std::size_t k = 0; k < m.klassen.size(); ++k)
                if (m.klassen[k].aantal > 0) {
                    auto l = std::make_unique<tlabelrec>();
                    l->waarde = static_cast<std::int32_t>(k);
                    l->tekst = kleurnamen()[static_cast<std::size_t>(m.klassen[k].kleur)];
                    v.indeling().labels.Add(std::move(l));
                }
        }
    } else {
        // trekmonster fills these by position, so the order Minimum, Maximum, Sum, Mean, Unique
        // must stay the same there.
        voegtoe(lijst, QStringLiteral("Minimum"), soortNumber, m.decimalen);
        voegtoe(lijst, QStringLiteral("Maximum"), soortNumber, m.decimalen);
        voegtoe(lijst, QStringLiteral("Sum"), soortNumber, m.decimalen);
        voegtoe(lijst, QStringLiteral("Mean"), soortNumber, m.decimalen + 2);
        voegtoe(lijst, QStringLiteral("Unique"), soortInteger);
        eerstebal = lijst.Count();
        for (std::int32_t i = 1; i <= n; ++i)
            voegtoe(lijst, QStringLiteral("NB%1").arg(i), m.allegeheel == 1 ? soortInteger : soortNumber, m.decimalen);
    }
    // The positions in a case can be calculated only when the last variable has been added, and
    // they are needed before cases are made.
    lijst.berekenposities();
    set->maakleegpersoon();
    // The pointer is taken before the move, because set is empty afterwards.
    resultaat = set.get();
    huidigesetup = std::move(set);
}

// Builds the list of columns for the chosen question: the matching summaries, then the balls. It
// also sets which of them the chart selector can reach, and hides the selector when there is
// nothing to choose.
void Tballenform::maakshowvarlist()
{
    toonlijst.clear();
    aantalsamenvatting = 0;
    if (!resultaat)
        return;
    tvarlist& lijst = resultaat->variabelen();
    const tball& m = model();
    auto zoek = [&](const QString& naam) -> tvariabele* {
        const int i = lijst.zoeknaam(naam);
        return i >= 0 && i < lijst.Count() ? &lijst[i] : nullptr;
    };
    std::int32_t bereik = 0;
    if (m.kleurmodel == 1) {
        if (m.vraagkleur == 1) {
            // Stops one short of eerstebal because Unique is the last summary. With three colours
            // the counts are 0 to 2, which is also the selector's range.
            for (int i = 0; i < eerstebal - 1; ++i)
                toonlijst.push_back(&lijst[i]);
            bereik = eerstebal - 2;
        } else if (m.vraagkleur == 2) {
            toonlijst.push_back(zoek(QStringLiteral("Unique")));
        }
    } else if (m.vraaggetal >= 1) {
        static const char* namen[] = {"", "Minimum", "Maximum", "Sum", "Mean", "Unique"};
        toonlijst.push_back(zoek(QString::fromLatin1(namen[std::clamp(m.vraaggetal, 1, 5)])));
    }
    // zoek gives null for a name that is not in the list; such entries must go before the
    // summaries are counted.
    std::erase(toonlijst, nullptr);
    aantalsamenvatting = static_cast<std::int32_t>(toonlijst.size());
    for (int i = eerstebal; i < lijst.Count(); ++i)
        toonlijst.push_back(&lijst[i]);
    // Without a summary the selector walks along the balls. With a single summary it stays at 0,
    // so the chart shows that summary.
    if (aantalsamenvatting == 0)
        bereik = n - 1;
    UpDown1->setRange(0, std::max(0, bereik));
    UpDown1->setVisible(bereik > 0 && (m.kleurmodel == 1 || m.vraaggetal == 0));
    tabelkolommen();
}

// Gives each ball in the picture a random place inside poolrect and shuffles which ball lies at
// which place. This affects the picture only; the sample comes from trekking.
void Tballenform::nieuweplekken(std::int32_t aantal)
{
    volgorde.resize(static_cast<std::size_t>(aantal));
    plekx.resize(static_cast<std::size_t>(aantal));
    pleky.resize(static_cast<std::size_t>(aantal));
    for (std::int32_t i = 0; i < aantal; ++i)
        volgorde[static_cast<std::size_t>(i)] = i;
    for (std::int32_t i = 0; i < aantal; ++i) {
        const auto a = static_cast<std::size_t>(i);
        std::swap(volgorde[a], volgorde[static_cast<std::size_t>(willekeurig(aantal))]);
        plekx[a] = poolrect.left() + willekeurig(poolrect.width());
        pleky[a] = poolrect.top() + willekeurig(poolrect.height());
    }
}

// Draws the bowl and the balls still in it. A teller of 0 allows a fresh mix at Step even during a
// run; other values keep the balls where they lie.
void Tballenform::tekenvaas(std::int32_t teller)
{
    const QSize maat = PaintBox1->size();
    const int W = maat.width(), H = maat.height();
    if (W < 1 || H < 1)
        return;
    tball& m = model();
    std::int32_t N = 0;
    const bool kleur = kleurpagina();
    QFont font = PaintBox1->font();
    if (!kleur) {
        // A list that does not parse leaves the picture as it was.
        if (!m.leesgetallen())
            return;
        const QFontMetrics fm(font);
        // The radius is the width of the widest number, with a minimum of 10, so each text fits
        // inside its ball.
        straal = 10;
        for (const QString& w : m.woorden)
            straal = std::max(straal, fm.horizontalAdvance(w));
        N = m.aantalwaarden;
    } else {
        m.bouwcumulatief();
        N = m.totaal;
        straal = N < 30 ? 20 : (N < 50 ? 10 : 5);
    }
    if (vaasbeeld.size() != maat)
        vaasbeeld = QImage(maat, QImage::Format_RGB32);
    vaasbeeld.fill(Qt::white);
    QPainter p(&vaasbeeld);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::black);
    pen.setWidth(10);
    p.setPen(pen);
    const QPoint bak[] = {{W / 5, H / 10},           {W / 20, H / 10},      {W / 20, 9 * H / 10},
                          {19 * W / 20, 9 * H / 10}, {19 * W / 20, H / 10}, {4 * W / 5, H / 10}};
    p.drawPolyline(bak, 6);
    // The rectangle holds ball centres, so it is inset by half the pen width and the radius. For a
    // width of 400 and radius 20 the left edge is 20 + 5 + 20 = 45.
    const int links = W / 20 + 5 + straal, boven = H / 10 + 5 + straal;
    poolrect = QRect(links, boven, std::max(1, 19 * W / 20 - 5 - straal - links),
                     std::max(1, 9 * H / 10 - 5 - straal - boven));
    const bool vasthouden = stand.bezig && (teller != 0 || stand.snelheid != 0);
    // A different number of balls forces new places even during a run, since the loop below
    // indexes the three arrays up to N.
    if (!vasthouden || N != static_cast<std::int32_t>(volgorde.size()))
        nieuweplekken(N);
    pen.setWidth(1);
    p.setPen(pen);
    p.setFont(font);
    const QFontMetrics fm(font);
    for (std::int32_t i = 0; i < N; ++i) {
        const std::int32_t e = volgorde[static_cast<std::size_t>(i)];
        // A drawn ball is marked with -1 by volgendestap and leaves its place empty.
        if (e < 0)
            continue;
        const QPoint c(plekx[static_cast<std::size_t>(i)], pleky[static_cast<std::size_t>(i)]);
        if (kleur) {
            std::int32_t klasse = 0;
            try {
                klasse = m.klassevan(e);
            } catch (const std::exception&) {
                continue;
            }
            p.setBrush(balkleur(m.klassen[static_cast<std::size_t>(klasse)].kleur));
            p.drawEllipse(c, straal, straal);
        } else {
            p.setBrush(QColor(255, 221, 255));
            p.drawEllipse(c, straal, straal);
            const QString t = m.woorden.value(e);
            p.drawText(c.x() - fm.horizontalAdvance(t) / 2, c.y() + fm.height() / 2 - fm.descent(), t);
        }
    }
    p.end();
    PaintBox1->update();
}

// Draws one sample and stores it as a new case, balls and summaries together. The display code
// hides what has not been revealed yet.
void Tballenform::trekmonster()
{
    tball& m = model();
    const std::int32_t N = poolaantal();
    if (m.terugleggen) {
        trekking.resize(static_cast<std::size_t>(n));
        for (std::int32_t i = 0; i < n; ++i)
            trekking[static_cast<std::size_t>(i)] = willekeurig(N);
    } else {
        trekking.resize(static_cast<std::size_t>(N));
        for (std::int32_t i = 0; i < N; ++i)
            trekking[static_cast<std::size_t>(i)] = i;
        // A shuffle that stops after n places: place i gets a ball from the N - i not yet chosen.
        // With 5 balls and n = 2 the first pick is from places 0 to 4, the second from 1 to 4, so
        // no ball comes up twice.
        for (std::int32_t i = 0; i < n; ++i)
            if (N - i > 1)
                std::swap(trekking[static_cast<std::size_t>(i)],
                          trekking[static_cast<std::size_t>(i + willekeurig(N - i))]);
    }
    tsetup& set = *resultaat;
    tvarlist& lijst = set.variabelen();
    tpersoon& p = set.nieuwpersoon();
    for (tbal& b : m.klassen)
        b.getrokken = 0;
    m.uniek = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        const auto a = static_cast<std::size_t>(i);
        const std::int32_t pos = trekking[a];
        tgegrecord w;
        // A position in the pool means a class for coloured balls and an index in the number list
        // otherwise; whole numbers and reals go to separate arrays and fields.
        if (m.kleurmodel == 1) {
            m.steekproef[a] = m.klassevan(pos);
            w.intwaarde = m.steekproef[a];
        } else if (m.allegeheel == 1) {
            m.steekproef[a] = static_cast<std::int32_t>(std::nearbyint(m.waarden[static_cast<std::size_t>(pos)]));
            w.intwaarde = m.steekproef[a];
        } else {
            m.steekproefwaarden[a] = m.waarden[static_cast<std::size_t>(pos)];
            w.reeelwaarde = m.steekproefwaarden[a];
        }
        set.zetwaarde(lijst[eerstebal + i], p, w);
    }
    m.berekensteekproef(n);
    int v = 0;
    // Walks through the summary columns from the first, so the values must be passed in the order
    // of maaksetup, with the same skipping of empty classes.
    auto zet = [&](const tgegrecord& w) { set.zetwaarde(lijst[v++], p, w); };
    if (m.kleurmodel == 1) {
        for (const tbal& b : m.klassen)
            if (b.aantal > 0) {
                tgegrecord w;
                w.intwaarde = b.getrokken;
                zet(w);
            }
    } else {
        for (long double x : {m.minimum, m.maximum, m.som, m.gemiddelde}) {
            tgegrecord w;
            w.reeelwaarde = x;
            zet(w);
        }
    }
    tgegrecord u;
    u.intwaarde = m.uniek;
    zet(u);
}

// With n = 2, onthul is 1 after the draw, then 2 and 3, so a sample takes n + 1 steps at Step and
// Normal. At Fast each step draws a whole sample.
void Tballenform::volgendestap(bool)
{
    if (!resultaat)
        return;
    tball& m = model();
    if (stand.snelheid == 1) {
        // At Normal a sample is spread over roughly half a second: 5 balls give 100 ms per step,
        // and the interval never drops below 1 ms.
        stand.interval = std::max(1, 500 / std::max(1, n));
        Timer1->setInterval(stand.interval);
    }
    if (stand.snelheid != 2 && onthul <= n) {
        // The ball leaves the bowl in the same step in which it appears in the table. It is
        // overwritten with -1 and not erased, so the other balls keep their places.
        if (!m.terugleggen && onthul >= 1) {
            const std::int32_t uit = trekking[static_cast<std::size_t>(onthul - 1)];
            for (std::int32_t& e : volgorde)
                if (e == uit)
                    e = -1;
        }
    } else {
        ++reeks;
        onthul = 0;
        nieuweplekken(poolaantal());
        // Tested when a next sample is due, so the last one has been shown completely before the
        // run stops.
        if (resultaat->personen().Count() >= m.aantalreeksen) {
            StopbuttonClick();
            onthul = n + 1;
            tabel_->ververs();
            return;
        }
        trekmonster();
    }
    resultaat->wisstatistiek();
    if (stand.snelheid != 2) {
        ++onthul;
        tekenvaas(onthul);
    }
    tekensample();
    tabel_->ververs();
    // Keeps the newest case in sight, since it is in the last row.
    DrawGrid1->scrollToBottom();
}

void Tballenform::stopsimuleren()
{
    Timer1->stop();
    instellingenaan(true);
    Startbutton->setEnabled(true);
    tekenvaas(0);
    if (resultaat)
        for (QPushButton* b : {Button1, Button2, Button3, Button4})
            b->setEnabled(true);
    // Has to precede the redraws below: a run stopped halfway through a sample then shows that
    // case in full, as it is stored.
    onthul = n + 1;
    tekensample();
    tabel_->ververs();
}

} // namespace pm
