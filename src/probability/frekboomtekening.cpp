/*
 * Measures the frequency tree, divides the available width over its nodes and produces a list of
 * drawing steps that a painter can replay. frekboomindeling has to come first: it stores the box
 * and spacing widths in the rooster and the span of the root in the tree. tekenfrekboom then walks
 * down from the root, giving the children their part of the parent's span while it adds boxes,
 * texts and lines in painting order. schilderfrekboom needs just those steps and the canvas font,
 * not the tree. After a change of name or font the measuring must be repeated, since the stored
 * widths depend on both.
 */
#include "probability/frekboomtekening.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "core/format.h"
#include "core/numbers.h"
#include "core/tekenen.h"

namespace pm {

// Inner nodes count as well as leaves, because the boxes share one width.
std::int32_t maxbreedte(const tbranch& tak, const tboomcanvas& canvas)
{
    std::int32_t m = canvas.breedte(tak.naam);
    for (const auto& k : tak.kinderen)
        if (k)
            m = std::max(m, maxbreedte(*k, canvas));
    return m;
}

void meetboom(tfrektabel& rooster, const tboomcanvas& canvas)
{
    rooster.spatiebreedte = canvas.breedte(QStringLiteral("ww"));
    std::int32_t b = rooster.wortel ? maxbreedte(*rooster.wortel, canvas) : 0;
    // The box must also hold the total. With a widest name of 60, a total of 40 and a spacing of
    // 20, boxbreedte becomes 60 + 2 * 20 = 100.
    b = std::max(b, canvas.breedte(QString::number(rooster.allecellen)));
    rooster.boxbreedte = b + 2 * rooster.spatiebreedte;
}

tfrekboomindeling frekboomindeling(tfrektabel& rooster, const tboomcanvas& canvas, std::int32_t vakbreedte,
                                   std::int32_t vakhoogte)
{
    tfrekboomindeling d;
    meetboom(rooster, canvas);
    // A leaf takes one box plus one spacing: 100 + 20 = 120, so four leaves need 480. In a view of
    // 600 the picture stays 600 wide and the root spans 60 to 540, centred.
    d.bladbreedte = rooster.boxbreedte + rooster.spatiebreedte;
    d.boombreedte = d.bladbreedte * rooster.bladeren;
    d.beeldbreedte = d.boombreedte <= vakbreedte ? vakbreedte : d.boombreedte;
    d.horizontaal = d.beeldbreedte > vakbreedte;
    d.eenheid = canvas.hoogte();
    // Levels are 7 text heights apart, 4 for the box and 3 for the branches, and the extra 2 match
    // the space above the root. A boomdiepte of 2 gives (4 * 7 + 2) = 30 text heights.
    d.beeldhoogte = std::max(((rooster.boomdiepte + 2) * 7 + 2) * d.eenheid, vakhoogte);
    d.verticaal = d.beeldhoogte > vakhoogte;
    if (rooster.wortel) {
        // The paint box fills the panel, which takes the picture's size.
        rooster.wortel->links = (d.beeldbreedte - d.boombreedte) / 2;
        rooster.wortel->rechts = (d.beeldbreedte + d.boombreedte) / 2;
        rooster.wortel->boven = 2 * d.eenheid;
    }
    return d;
}

QString frekaantaltekst(std::int32_t aantal)
{
    return QStringLiteral(" ") + getalduizend2(aantal) + QStringLiteral(" ");
}

QString frekpercentage(std::int32_t kind, std::int32_t ouder)
{
    // Guards the division; schilderfrekboom skips the empty text that results. A child of 1 under
    // a parent of 8 gives " 12.50 %".
    if (ouder < 1)
        return QString();
    return format(QStringLiteral(" %.2f "), {static_cast<long double>(kind) / ouder * 100.0L}) + QStringLiteral("%");
}

namespace {
// The search goes on after a match, since one category can occur under several branches.
void hernoem(tbranch& tak, std::int32_t categorie, const QString& naam)
{
    if (tak.tag == categorie)
        tak.naam = naam;
    for (auto& k : tak.kinderen)
        if (k)
            hernoem(*k, categorie, naam);
}
} // namespace

void zetcategorienaam(tfrektabel& rooster, std::int32_t categorie, const QString& naam)
{
    QString* veld = nullptr;
    switch (categorie) {
    case catblauw: veld = &rooster.blauwnaam; break;
    case catgroen: veld = &rooster.groennaam; break;
    case catcirkel: veld = &rooster.cirkelnaam; break;
    case catkruis: veld = &rooster.kruisnaam; break;
    case catwit: veld = &rooster.witnaam; break;
    case catgeencirkel: veld = &rooster.geencirkelnaam; break;
    case catgeenkruis: veld = &rooster.geenkruisnaam; break;
    // An unknown category returns before veld is used, so the pointer is not null below and the
    // tree stays unchanged.
    default: return;
    }
    *veld = naam;
    if (rooster.wortel)
        hernoem(*rooster.wortel, categorie, naam);
}

// Positions the children as well as drawing: links, rechts and boven of tak must be set by the
// caller, and those of a child are set just before its own call.
void tekentak(tbranch& tak, tfrektabel& rooster, const tboomcanvas& canvas, std::int32_t h, std::int32_t verschuiving,
              tfrektekening& stappen)
{
    const std::int32_t l = tak.links, r = tak.rechts, t = tak.boven;
    const std::int32_t w = rooster.boxbreedte, s = rooster.spatiebreedte;
    stappen.push_back({tfrekstap::vakstap, (l + r - w) / 2, t, (l + r + w) / 2, t + 4 * h, {}, {}});

    const std::int32_t v = canvas.breedte(QStringLiteral("  ") + tak.naam + QStringLiteral("  "));
    stappen.push_back({tfrekstap::tekststap, (l + r - v) / 2, t + h / 2, 0, 0,
                       QStringLiteral(" ") + tak.naam + QStringLiteral(" "), QColor(Qt::white)});
    if (tak.editor > 0 && rooster.editors && rooster.editors->bestaat(tak.editor)) {
        tnaameditors& e = *rooster.editors;
        // The editor lies half a spacing inside the box on both sides: with w = 100 and s = 20 it
        // is 80 wide. verschuiving applies to the editor alone; the steps stay in picture
        // coordinates.
        e.plaats(tak.editor, (l + r - w + s) / 2 - verschuiving, t + h / 2, w - s, 2 * h - 4);
        e.vul(tak.editor, tak.naam);
        e.toon(tak.editor);
    }

    const QString aantal = frekaantaltekst(tak.aantal);
    stappen.push_back(
        {tfrekstap::tekststap, (l + r - canvas.breedte(aantal)) / 2, t + (5 * h) / 2, 0, 0, aantal, knopvlak()});

    const std::int32_t n = tak.aantalkinderen();
    const std::int32_t kt = t + 7 * h;
    if (n == 3) {
        // Neighbours share a boundary, so integer division leaves no gap or overlap: a span from 0
        // to 100 splits at 33 and 66. The children must fill kinderen from index 0.
        const std::int32_t grenzen[4] = {l, (2 * l + r) / 3, (2 * r + l) / 3, r};
        for (std::size_t i = 0; i < 3; ++i) {
            tbranch& k = *tak.kinderen[i];
            k.links = grenzen[i];
            k.rechts = grenzen[i + 1];
            k.boven = kt;
            tekentak(k, rooster, canvas, h, verschuiving, stappen);
        }
    } else if (n == 2) {
        const std::int32_t grenzen[3] = {l, (l + r) / 2, r};
        for (std::size_t i = 0; i < 2; ++i) {
            tbranch& k = *tak.kinderen[i];
            k.links = grenzen[i];
            k.rechts = grenzen[i + 1];
            k.boven = kt;
            tekentak(k, rooster, canvas, h, verschuiving, stappen);
        }
    }
    for (const auto& kp : tak.kinderen) {
        if (!kp)
            continue;
        const tbranch& k = *kp;
        // Runs from the bottom of this box to the top of the child's, and needs the child's span
        // from the step above.
        stappen.push_back({tfrekstap::lijnstap, (l + r) / 2, t + 4 * h, (k.links + k.rechts) / 2, kt, {}, {}});
        if (rooster.takpercentages) {
            const QString label = frekpercentage(k.aantal, tak.aantal);
            const std::int32_t lb = canvas.breedte(label);
            // Centres the label on the middle of the branch: centres at 200 and 100 with a label
            // of 40 give (400 + 200 - 80) / 4 = 130. It follows its line in the list so that its
            // background covers it.
            stappen.push_back({tfrekstap::tekststap, ((l + r) + (k.links + k.rechts) - 2 * lb) / 4,
                               (t + 3 * h + t + 7 * h) / 2, 0, 0, label, knopvlak()});
        }
    }
}

tfrektekening tekenfrekboom(tfrektabel& rooster, const tboomcanvas& canvas, const tfrekboomindeling& indeling)
{
    tfrektekening stappen;
    if (rooster.wortel)
        tekentak(*rooster.wortel, rooster, canvas, indeling.eenheid, 0, stappen);
    return stappen;
}

void schilderfrekboom(QPainter& p, const tfrektekening& stappen, const tboomcanvas& canvas)
{
    // Pen, brush and font change along the way, so the painter's state is saved here and restored
    // at the end.
    p.save();
    p.setFont(canvas.font);
    const QFontMetrics fm(canvas.font, p.device());
    for (const tfrekstap& s : stappen) {
        switch (s.soort) {
        case tfrekstap::vakstap:
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(0x80, 0x80, 0x80));
            p.drawRoundedRect(QRect(QPoint(s.x1, s.y1), QPoint(s.x2 - 1, s.y2 - 1)), 10, 10);
            break;
        case tfrekstap::tekststap: {
            if (s.tekst.isEmpty())
                break;
            const QRect vlak(s.x1, s.y1, canvas.breedte(s.tekst), canvas.hoogte());
            p.fillRect(vlak, s.achtergrond);
            p.setPen(Qt::black);
            p.drawText(s.x1, s.y1 + fm.ascent(), s.tekst);
            break;
        }
        case tfrekstap::lijnstap:
            p.setPen(QPen(Qt::black, 1));
            p.drawLine(s.x1, s.y1, s.x2, s.y2);
            break;
        }
    }
    p.restore();
}

} // namespace pm
