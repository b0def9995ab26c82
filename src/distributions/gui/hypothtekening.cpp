/*
 * Draws the picture of each of the four test pages and fills in the verdict and p-value that go
 * with it. A page's entry method calls beginbeeld, reads the fields, has the axes, coloured areas
 * and movable line drawn, and reports through eindbeeld whether there is a result. Model functions
 * such as ztoets and binkritiekgebied supply the statistics; the code here turns them into pixels.
 * The pages share assen, beeld, pixelfactor, pixeloffset and lijnpositie, so these serve one page
 * at a time, and beeldpagina_ tells whose picture beeld holds.
 */
#include "distributions/gui/hypoth.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "core/errors.h"
#include "core/formuletekst.h"
#include "core/numbers.h"
#include "core/scales.h"
#include "core/tekenen.h"
#include "core/vars.h"
#include "distributions/gui/hypothhulp.h"
#include "platform/symbolfont.h"

namespace pm {

using namespace hypothhulp;

namespace {

// Rounds to a pixel and limits the result to plus or minus a million, so the cast to int cannot
// overflow. The first test is a negation, which sends NaN to -1000000 as well.
int rond(long double x)
{
    if (!(x > -1e6L))
        return -1000000;
    if (x > 1e6L)
        return 1000000;
    return static_cast<int>(std::nearbyint(x));
}

// The column of a value on a horizontal axis, kept on the axis.
int kolom(const t_as& h, long double v)
{
    // On an axis from -0.5 to 10.5 over columns 40 to 260, the value 5 gives 40 + 5.5 / 11 * 220 =
    // 150. Values beyond an end get the end column, and NaN gets the left one.
    const long double c = h.links + std::nearbyint((v - h.minimum) / (h.maximum - h.minimum) * (h.rechts - h.links));
    if (!(c >= h.links))
        return h.links;
    if (c > h.rechts)
        return h.rechts;
    return static_cast<int>(c);
}

// Every picture starts alike: the axes draw on `p` with the small font.
int begin(t_assen& assen, QPainter& p, const QFont& kleinfont)
{
    // The axes keep a pointer to the painter, so it is only usable while that painter exists. The
    // font is set before zethoogte so that the text height is measured for the small font.
    assen.canvas = &p;
    p.setFont(kleinfont);
    assen.zethoogte();
    return assen.teksthoogte;
}

// The vertical axis of a count distribution, from 0 over round steps to above `piek`.
void verticaalnaarpiek(t_as& v, QPainter& p, long double piek, int onder)
{
    long double start = 0, tweede = 0;
    std::int32_t stappen = 0;
    // The first two ticks and the number of steps fix the whole scale: ticks at 0 and 0.1 with 4
    // steps give a step of 0.1 and a maximum of 0.4.
    schaalbereik(4, 0, piek, start, tweede, stappen);
    v.gelijkeintervallen = 0;
    v.minimum = 0;
    v.eerstestreep = start;
    v.stap = tweede - start;
    v.aantalintervallen = stappen;
    v.maximum = start + v.stap * stappen;
    v.links = v.rechts = v.labelbreedte(p);
    v.boven = 10;
    v.onder = onder;
}

// The horizontal axis of the counts 0 .. hoogste, on the vertical axis's foot.
void horizontaaltellingen(t_as& h, const t_as& v, QPainter& p, int breedte, std::int32_t hoogste)
{
    h.links = v.links;
    // The right margin is as wide as the largest label, which is centred under the last count and
    // so needs room beside it.
    h.rechts = breedte - p.fontMetrics().horizontalAdvance(QString::number(hoogste));
    h.boven = h.onder = v.onder;
    // Half a unit on both sides gives each count a column of equal width with the count in its
    // middle. With hoogste = 10 the axis spans 11 units, so 220 pixels give 20 per count and 0
    // lies 10 pixels from the left end.
    h.minimum = -0.5L;
    h.maximum = hoogste + 0.5L;
}

// The axes of a density: ticks on the round steps the model chose, so that every label is a
// round number.
template <typename U> void dichtheidsassen(t_assen& assen, QPainter& p, const U& u, int breedte, int vonder, int honder)
{
    // U is the outcome of the z or the t test; it must offer vmax, vstap, minimum, maximum and
    // stap. The two foot heights are separate because the t page puts its t axis below the base
    // line of the curve, while the z page passes the same height twice.
    t_as& v = assen.verticaal;
    t_as& h = assen.horizontaal;
    v.gelijkeintervallen = 0;
    v.minimum = v.eerstestreep = 0;
    v.maximum = u.vmax;
    v.stap = u.vstap;
    v.links = v.rechts = v.labelbreedte(p);
    v.boven = 10;
    v.onder = vonder;
    h.gelijkeintervallen = 0;
    h.minimum = h.eerstestreep = u.minimum;
    h.maximum = u.maximum;
    h.stap = u.stap;
    h.links = v.links;
    h.rechts = breedte - p.fontMetrics().horizontalAdvance(QStringLiteral("10000"));
    h.boven = h.onder = honder;
}

} // namespace

// --- Binomial page ---

void Thypotheseform1::bintoets(TColor kleur)
{
    nultekens[0]->setText(QString(symbolToUnicode(u'p')) + QStringLiteral(" ") + nulteken(RadioGroup2->itemindex()));
    verbergfout();
    beginbeeld(0);
    // Only trekconclusie sets this to true, after the p-value has been written, so leaving early
    // on the first round reports no result to eindbeeld.
    binconclusie_ = false;
    QString waarom;
    try {
        // Draws again when the spin edits no longer show the n and k that were just used. The
        // limit of five rounds keeps a value that goes on changing from holding the loop forever.
        for (int ronde = 0; ronde < 5; ++ronde) {
            if (!leesgetal(Edit1, pnul))
                break;
            if (!(pnul >= 0 && pnul <= 1)) {
                toonfout(QStringLiteral("Choose probability between 0 and 1"));
                break;
            }
            std::int32_t n = 0, k = 0;
            if (!heel(LMDSpinEdit1, n) || !heel(LMDSpinEdit2, k)) {
                toonfout(QStringLiteral("Warning"));
                break;
            }
            bezig = true;
            // This page paints directly in beeld, whereas the other three finish a separate image
            // and then swap it in.
            beeld = maakbitmap(vakken[0]->size());
            beeld.fill(tcolorToQColor(kleur));
            beeldpagina_ = 0;
            // For n below 2 the picture stays an even background, and the reason goes to eindbeeld
            // instead of to toonfout.
            if (n >= 2)
                tekenbin(n, kleur, pnul);
            else
                waarom = QStringLiteral("Choose a whole number of observations of at least 2");
            long double a = 0;
            if (!leesreeel(ComboBox2->currentText(), a, fouttekst)) {
                toonfout(fouttekst);
                break;
            }
            // The picture is still shown for k above n; trekconclusie withholds the p-value in
            // that case.
            if (k > n)
                toonfout(QStringLiteral("Number of successes exceeds size of sample"));
            const tbinbenadering b = binbenadering(n, pnul);
            gemiddeldelabel->setText(b.gemiddelde);
            sdlabel->setText(b.sd);
            sdlabel->setVisible(CheckBox1->isChecked() && b.sdzichtbaar);
            vakken[0]->update();
            // A spin edit that has become unreadable does not end the loop here; the next round
            // meets it again and gives the warning.
            std::int32_t n2 = 0, k2 = 0;
            if (heel(LMDSpinEdit1, n2) && heel(LMDSpinEdit2, k2) && n2 == n && k2 == k)
                break;
        }
    } catch (...) {
        gemiddeldelabel->hide();
        sdlabel->hide();
        toonfout(QStringLiteral("failed to plot"));
    }
    bezig = false;
    eindbeeld(0, binconclusie_, waarom);
}

void Thypotheseform1::tekenbin(std::int32_t n, TColor kleur, long double p0)
{
    QPainter p(&beeld);
    const int lh = begin(assen, p, kleinfont);
    if (!leesreeel(ComboBox2->currentText(), alfa, fouttekst)) {
        toonfout(fouttekst);
        return;
    }
    // The region found last time goes in as the final argument, and the answer replaces it in the
    // members, where trekconclusie and the formulate button read it.
    const tkritiekgebied g =
        binkritiekgebied(n, p0, alfa, RadioGroup2->itemindex(), tkritiekgebied{linkergrens, rechtergrens});
    linkergrens = g.linkergrens;
    rechtergrens = g.rechtergrens;

    t_as& v = assen.verticaal;
    t_as& h = assen.horizontaal;
    // A fifth is added to the highest probability so that the bars stay below the top of the
    // picture.
    verticaalnaarpiek(v, p, 1.2L * binpiek(n, p0), beeld.height() - 3 * lh);
    horizontaaltellingen(h, v, p, beeld.width(), n);
    // A paint box too small for axes gets no drawing, but the verdict does not depend on pixels
    // and is still given.
    if (h.rechts <= h.links + 1 || v.onder <= v.boven + 1) {
        trekconclusie();
        return;
    }
    p.setBrush(tcolorToQColor(kleur));
    p.setPen(Qt::black);
    v.teken(p, 0, 1, QString());
    p.setFont(asfont());
    p.setPen(Qt::black);
    p.drawLine(h.links, h.onder, h.rechts, h.onder);
    // The inverse of the drawing scale, used by dragging. For n = 10 over columns 40 to 260 the
    // factor is 11 / 220 = 0.05 and the offset -0.5 - 40 * 0.05 = -2.5, so column 40 gives back
    // -0.5.
    pixelfactor = (h.maximum - h.minimum) / (h.rechts - h.links);
    pixeloffset = h.minimum - h.links * pixelfactor;
    const QFontMetrics fm = p.fontMetrics();
    for (const tbinstreep& s : binstrepen(n, h.links, h.rechts)) {
        p.drawLine(s.x, h.onder, s.x, h.onder + (s.label ? 5 : 2));
        if (s.label) {
            const QString t = QString::number(s.k);
            p.drawText(s.x - fm.horizontalAdvance(t) / 2, h.onder + 15 + fm.ascent(), t);
        }
    }
    std::int32_t k = 0;
    if (!heel(LMDSpinEdit2, k))
        return;
    // What is coloured depends on the choice in RadioGroup10 and stays local. The members keep the
    // critical region, so switching the colouring cannot change the verdict.
    const tkritiekgebied rood =
        binroodgebied(n, p0, k, RadioGroup2->itemindex(), RadioGroup10->itemindex(), {linkergrens, rechtergrens});
    tekenrechthoeken(p, n, rood.linkergrens, p0, rood.rechtergrens);
    p.setBrush(Qt::white);
    assen.zetklip();
    p.setPen(Qt::black);
    p.drawLine(h.links, h.onder, h.rechts, h.onder);
    if (n > 2)
        treknormaallijn(p, k);
    trekconclusie();
}

void Thypotheseform1::tekenrechthoeken(QPainter& canvas, std::int32_t n, std::int32_t L, long double p0, std::int32_t R)
{
    const t_as& v = assen.verticaal;
    const t_as& h = assen.horizontaal;
    // Each bar arrives with its columns, top and colours worked out; only the foot, v.onder, is
    // added here.
    for (const tbinstaaf& s : binstaven(n, {L, R}, p0, h.links, h.rechts, v.boven, v.onder, v.maximum)) {
        canvas.setPen(tcolorToQColor(s.rand));
        canvas.setBrush(tcolorToQColor(s.vulling));
        canvas.drawRect(QRect(QPoint(s.x0, s.top), QPoint(s.x1, v.onder)));
    }
    // The approximating normal curve has mean n * p0 and standard deviation sqrt(n * p0 * (1 -
    // p0)): n = 100 and p0 = 0.2 give 20 and 4.
    if (CheckBox1->isChecked())
        assen.tekennormaalkromme(0, 0x008000, n * p0, std::sqrt(n * p0 * (1 - p0)), 0);
}

// Draws the movable line over the full height of the vertical axis, with an arrowhead at the top,
// and records its column for dragging. All pages use it, with a count, a mean or a t value in the
// units of the current horizontal axis, which must therefore be set up first.
void Thypotheseform1::treknormaallijn(QPainter& canvas, long double waarde)
{
    const t_as& h = assen.horizontaal;
    const t_as& v = assen.verticaal;
    // Uses rond and not kolom, so a value beyond the axis gives a column beyond it too instead of
    // a line at the edge that would suggest another value.
    const int c = h.links + rond((waarde - h.minimum) / (h.maximum - h.minimum) * (h.rechts - h.links));
    canvas.setPen(QPen(Qt::black, 2));
    canvas.drawLine(c, v.onder, c, v.boven);
    canvas.setPen(QPen(Qt::black, 1));
    canvas.setBrush(Qt::black);
    const int w = canvas.fontMetrics().horizontalAdvance(QStringLiteral("h"));
    // The triangle has its flat side at the top and its point 2 * w lower, so it points down.
    canvas.drawPolygon(QPolygon({QPoint(c - w, v.boven), QPoint(c, v.boven + 2 * w), QPoint(c + w, v.boven)}));
    // drukop compares a press with this column, and the hint for dragging is placed at it.
    lijnpositie = c;
}

// Writes the binomial verdict and p-value from the stored critical region and pnul, so both must
// be up to date before the call. It catches its own exceptions: a p-value that fails gives a
// message and a disabled button, while the picture remains.
void Thypotheseform1::trekconclusie()
{
    const tresultaatvak& r = resultaat[0];
    try {
        if (!heel(LMDSpinEdit1, aantal) || !heel(LMDSpinEdit2, waarneming))
            return;
        const bool verworpen = binverworpen(waarneming, {linkergrens, rechtergrens});
        // More successes than observations is impossible, so old results are wiped and
        // binconclusie_ stays as it was.
        if (waarneming > aantal) {
            r.formuleer->setEnabled(false);
            r.pwaarde->clear();
            r.badge->clear();
            r.badge->setStyleSheet(QString());
            return;
        }
        toonconclusie(r, verworpen);
        r.pwaarde->setText(binpwaardetekst(aantal, pnul, waarneming, RadioGroup2->itemindex()));
        r.formuleer->setEnabled(true);
        // Comes last, so that an exception in the p-value text cannot mark the page as having a
        // result.
        binconclusie_ = true;
    } catch (...) {
        r.formuleer->setEnabled(false);
        toonfout(QStringLiteral("The p-value could not be computed"));
    }
}

// --- z page ---

void Thypotheseform1::tekennormaal(TColor kleur)
{
    nultekens[1]->setText(nulteken(RadioGroup1->itemindex()));
    beginbeeld(1);
    std::int32_t n = 0;
    // This exit lies before the shared ending, so it has to call eindbeeld itself to match
    // beginbeeld.
    if (!heel(LMDSpinEdit4, n) || n < 1) {
        toonfout(QStringLiteral("Choose a whole number of observations of at least 1"));
        eindbeeld(1, false);
        return;
    }
    bezignormaal = true;
    bool gelukt = false;
    try {
        for (int ronde = 0; ronde < 5; ++ronde) {
            // A redraw that fails after one that worked leaves the page without results.
            gelukt = tekennormaalbeeld(kleur, n);
            if (!gelukt)
                break;
            std::int32_t n2 = 0;
            // An unreadable spin edit ends the loop with the picture just made; a changed n starts
            // another round.
            if (!heel(LMDSpinEdit4, n2) || n2 == n)
                break;
            n = n2;
        }
    } catch (const FloatError& e) {
        // The test's own refusal of its inputs, in its words.
        toonfout(QString::fromUtf8(e.what()));
    } catch (...) {
        toonfout(QStringLiteral("failed to plot"));
    }
    bezignormaal = false;
    eindbeeld(1, gelukt);
}

// Fills the area between curve and base line from column van up to and including tot. The function
// hoogte returns the y coordinate of the curve at a column, not a distance above the base.
void Thypotheseform1::staartvlak(QPainter& canvas, int van, int tot, const std::function<int(int)>& hoogte, int basis)
{
    // An empty range draws nothing.
    if (tot < van)
        return;
    QPolygon vlak;
    vlak << QPoint(van, basis);
    for (int c = van; c <= tot; ++c)
        vlak << QPoint(c, hoogte(c));
    vlak << QPoint(tot, basis);
    // Without a pen the polygon gets no outline; the base line is then drawn in red on its own.
    // The painter is left with a red pen and brush, so callers set their own again.
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(Qt::red);
    canvas.drawPolygon(vlak);
    canvas.setPen(QPen(Qt::red, 1));
    canvas.drawLine(van, basis, tot, basis);
}

// Reads the z page, runs the test and draws into a new image. False means that no new picture was
// made, and beeld then still holds the earlier one. The test results are stored in members before
// drawing, since the formulate button reads them later.
bool Thypotheseform1::tekennormaalbeeld(TColor kleur, std::int32_t n)
{
    verbergfout();
    tzinvoer in;
    if (!leesgetal(Edit2, in.mu0) || !leesgetal(Edit3, in.sigma) || !leesgetal(Edit4, in.gemiddelde))
        return false;
    if (!leesreeel(ComboBox7->currentText(), in.alfa, fouttekst)) {
        toonfout(fouttekst);
        return false;
    }
    // A zero or negative sigma would divide by zero below.
    if (!(in.sigma > 0)) {
        toonfout(QStringLiteral("Choose sigma>0"));
        return false;
    }
    in.gemiddeldetekst = Edit4->text();
    in.n = n;
    in.zijde = RadioGroup1->itemindex();
    in.tweezijdigkleuren = schakelaan(sw::selbol_twosidedcolors);
    in.gemiddeldewoord = gemiddeldewoord;
    const tzuitkomst u = ztoets(in);
    nulgemiddelde = in.mu0;
    standaardfout = u.standaardfout;
    kritiekslinks = u.kritiekslinks;
    kritieksrechts = u.kritieksrechts;

    QImage nieuw = maakbitmap(vakken[1]->size());
    nieuw.fill(tcolorToQColor(kleur));
    QPainter p(&nieuw);
    const int lh = begin(assen, p, kleinfont);
    t_as& v = assen.verticaal;
    t_as& h = assen.horizontaal;
    dichtheidsassen(assen, p, u, nieuw.width(), nieuw.height() - 4 * lh, nieuw.height() - 4 * lh);
    // Too little room for axes; stopping here also avoids a division by zero in pixelfactor.
    if (h.rechts <= h.links + 1 || v.onder <= v.boven + 1)
        return false;
    p.setPen(Qt::black);
    v.teken(p, 0, 1, QString());
    h.teken(p, 0, 1, QString());
    p.setFont(asfont());
    int xuit = 0;
    tekenformule(h.rechts + 20, h.onder - lh / 2, p, xuit, xbalk);
    pixelfactor = (h.maximum - h.minimum) / (h.rechts - h.links);
    pixeloffset = h.minimum - h.links * pixelfactor;

    const long double mu0 = in.mu0, se = u.standaardfout, x = in.gemiddelde;
    // Screen rows grow downwards, hence boven minus onder. With boven 10, onder 210, maximum 0.4
    // and a density of 0.2 the row is 210 - 200 / 0.4 * 0.2 = 110.
    const auto hoogte = [&](int c) {
        const long double w = c * pixelfactor + pixeloffset;
        return rond(v.onder + (v.boven - v.onder) / v.maximum * normaalhoogte(w, mu0, se));
    };
    assen.tekennormaalkromme(0, 0x000000, mu0, se, 0);
    p.setBrush(Qt::white);
    assen.zetklip();
    p.setPen(Qt::black);
    p.drawLine(h.links, h.onder, h.rechts, h.onder);
    p.drawLine(h.links, h.onder, h.links, hoogte(h.links));
    p.drawLine(h.rechts, h.onder, h.rechts, hoogte(h.rechts));

    if (RadioGroup11->itemindex() == tekenpwaarde) {
        // The second argument is x mirrored in mu0, the equally extreme mean on the other side:
        // mu0 = 50 and x = 53 give 47.
        const tstaartgrenzen g = pwaardestaarten(x, 2 * mu0 - x, in.zijde, u.roodlinks, u.roodrechts);
        // Because kolom stops at the ends of the axis, a limit past the right end gives h.rechts
        // and no left tail is drawn. The right tail has the mirrored test.
        if (g.links && kolom(h, *g.links) < h.rechts)
            staartvlak(p, h.links, kolom(h, *g.links), hoogte, h.onder);
        if (g.rechts && kolom(h, *g.rechts) > h.links)
            staartvlak(p, kolom(h, *g.rechts), h.rechts, hoogte, h.onder);
    } else {
        // The marker ongedefinieerd means that there is no critical limit on that side, so it must
        // not be converted to a column.
        if (u.kritiekslinks != ongedefinieerd)
            staartvlak(p, h.links, kolom(h, u.kritiekslinks), hoogte, h.onder);
        if (u.kritieksrechts != ongedefinieerd)
            staartvlak(p, kolom(h, u.kritieksrechts), h.rechts, hoogte, h.onder);
    }
    p.setPen(Qt::black);
    treknormaallijn(p, x);

    toonconclusie(resultaat[1], u.verworpen);
    pwaardetekst = u.pwaardetekst;
    pwaardeformule = u.pwaardeformule;
    pwaardevak->update();
    resultaat[1].formuleer->setEnabled(true);

    // The z axis.
    const int yz = h.onder + 2 * lh;
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(h.links, yz, h.rechts, yz);
    const QFontMetrics fm = p.fontMetrics();
    p.drawText(h.rechts + 10, yz + fm.ascent() / 2, QStringLiteral("z"));
    // The ends of the mean axis are expressed in standard errors from mu0, so both axes share
    // their columns: with mu0 = 50 and a standard error of 2, a mean of 42 stands above z = -4.
    for (const tzstreep& s : zstrepen((h.minimum - mu0) / se, (h.maximum - mu0) / se, h.links, h.rechts)) {
        p.drawLine(s.x, yz, s.x, yz - 5);
        const QString t = geefgetal(0, s.z);
        p.drawText(s.x - fm.horizontalAdvance(t) / 2, yz + lh / 2 + fm.ascent(), t);
    }
    // Painting ends and the axes let go of the local painter before the finished image replaces
    // beeld.
    p.end();
    assen.canvas = nullptr;
    beeld = nieuw;
    beeldpagina_ = 1;
    vakken[1]->update();
    return true;
}

// --- t page ---

void Thypotheseform1::tekenttoets(TColor kleur)
{
    bezigteken = true;
    nultekens[2]->setText(nulteken(RadioGroup3->itemindex()));
    beginbeeld(2);
    bool gelukt = false;
    try {
        std::int32_t n = 0;
        // The flag is set only after a successful return, so both a refusal and an exception reach
        // eindbeeld as no result.
        if (tekentverdeling(kleur, n)) {
            gelukt = true;
            vakken[2]->update();
            tvak->update();
        }
    } catch (...) {
        toonfout(QStringLiteral("failed to plot"));
    }
    bezigteken = false;
    eindbeeld(2, gelukt);
}

// Reads the t page, tests and draws in a new image that replaces beeld only at the end. The base
// line carries a scale of sample means, and the t axis lies two text lines lower over the same
// columns. The caller gets n back through the reference.
bool Thypotheseform1::tekentverdeling(TColor kleur, std::int32_t& n)
{
    // The spread of a single observation is undefined: t has n - 1 degrees of freedom, which would
    // be 0.
    if (!heel(LMDSpinEdit3, n) || n < 2) {
        toonfout(QStringLiteral("Choose a whole number of observations of at least 2"));
        return false;
    }
    verbergfout();
    ttinvoer in;
    in.n = n;
    if (!leesgetal(Edit8, in.gemiddelde) || !leesgetal(Edit6, in.mu0) || !leesgetal(Edit7, in.s))
        return false;
    if (!(in.s > 0)) {
        toonfout(QStringLiteral("Choose sigma>0"));
        return false;
    }
    if (!leesreeel(ComboBox3->currentText(), in.alfa, fouttekst)) {
        toonfout(fouttekst);
        return false;
    }
    in.zijde = RadioGroup3->itemindex();
    in.tweezijdigkleuren = schakelaan(sw::selbol_twosidedcolors);
    const ttuitkomst u = ttoets(in);

    QImage nieuw = maakbitmap(vakken[2]->size());
    nieuw.fill(tcolorToQColor(kleur));
    QPainter p(&nieuw);
    const int lh = begin(assen, p, kleinfont);
    t_as& v = assen.verticaal;
    t_as& h = assen.horizontaal;
    dichtheidsassen(assen, p, u, nieuw.width(), nieuw.height() - 4 * lh, nieuw.height() - 2 * lh);
    const int basis = v.onder;
    if (h.rechts <= h.links + 1 || basis <= v.boven + 1)
        return false;
    p.setPen(Qt::black);
    v.teken(p, 0, 1, QString());
    h.teken(p, 1, 1, QString());
    p.setFont(asfont());
    const QFontMetrics fm = p.fontMetrics();
    p.drawText(h.rechts + 10, h.onder + fm.ascent() / 2, QStringLiteral("t"));

    // The sample-mean axis on the base line, over the same pixels.
    const long double se = in.s / std::sqrt(static_cast<long double>(n));
    t_as m;
    m.horizontaal = 1;
    m.minimum = in.mu0 + u.minimum * se;
    m.maximum = in.mu0 + u.maximum * se;
    m.links = h.links;
    m.rechts = h.rechts;
    m.boven = m.onder = basis;
    m.gelijkeintervallen = 0;
    m.tekenschaal(p, 1);
    m.teken(p, 1, 1, QString());
    p.setFont(asfont());
    // Covers what the mean axis drew at its right end with the background colour, before the
    // symbol for the mean is placed beside it.
    p.fillRect(QRect(QPoint(h.rechts - 30, basis + 5), QPoint(nieuw.width(), basis + 20)), tcolorToQColor(kleur));
    int xuit = 0;
    tekenformule(h.rechts + 10, basis - lh / 2, p, xuit, xbalk);

    // Reads pixelfactor and pixeloffset at the moment of the call, so it may be defined here but
    // must not be called until both are set below.
    const auto hoogte = [&](int c) {
        const long double t = c * pixelfactor + pixeloffset;
        return rond(basis - tdichtheid(t, u.df) / v.maximum * (basis - v.boven));
    };
    pixelfactor = (h.maximum - h.minimum) / (h.rechts - h.links);
    pixeloffset = h.minimum - h.links * pixelfactor;
    QPolygonF kromme;
    // 201 points at equal distances, 0.04 apart on an axis from -4 to 4. They keep their
    // fractions, whereas hoogte rounds to whole rows for the fills.
    for (int i = 0; i <= 200; ++i) {
        const long double t = h.minimum + i * (h.maximum - h.minimum) / 200;
        kromme << QPointF(static_cast<double>(h.pixelreeel(t)),
                          static_cast<double>(basis - tdichtheid(t, u.df) / v.maximum * (basis - v.boven)));
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawPolyline(kromme);
    p.setBrush(Qt::white);
    tekenblok(h.links, v.boven, h.rechts, basis, p);
    p.setPen(Qt::black);
    p.drawLine(h.links, basis, h.rechts, basis);
    p.drawLine(h.links, basis, h.links, hoogte(h.links));
    p.drawLine(h.rechts, basis, h.rechts, hoogte(h.rechts));

    tlinks = u.tlinks;
    trechts = u.trechts;
    if (radiogroup12->itemindex() == tekenpwaarde) {
        const int c = kolom(h, u.t);
        // The t distribution is symmetric around 0, so the equally extreme value on the other side
        // is simply -t.
        const tstaartgrenzen g = pwaardestaarten(u.t, -u.t, in.zijde, u.roodlinks, u.roodrechts);
        if (g.links && kolom(h, *g.links) < h.rechts)
            staartvlak(p, h.links, kolom(h, *g.links), hoogte, basis);
        if (g.rechts && kolom(h, *g.rechts) > h.links)
            staartvlak(p, kolom(h, *g.rechts), h.rechts, hoogte, basis);
        // Set again because staartvlak leaves a red pen.
        p.setPen(Qt::black);
        p.drawLine(c, basis, c, hoogte(c));
    } else {
        // A critical value outside the axis is skipped entirely; kolom would otherwise put its
        // black line at the edge, as if the limit lay there.
        if (u.tlinks != ongedefinieerd && u.tlinks > h.minimum) {
            const int c = kolom(h, u.tlinks);
            staartvlak(p, h.links, c, hoogte, basis);
            p.setPen(Qt::black);
            p.drawLine(c, basis, c, hoogte(c));
        }
        if (u.trechts != ongedefinieerd && u.trechts < h.maximum) {
            const int c = kolom(h, u.trechts);
            staartvlak(p, c, h.rechts, hoogte, basis);
            p.setPen(Qt::black);
            p.drawLine(c, basis, c, hoogte(c));
        }
    }

    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(9);
    p.setFont(arial);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    tekenformule(v.links + 10, lh, p, xuit, tgrafiektekst1(Edit6->text(), n));
    tekenformule(v.links + 10, lh * 5 / 2, p, xuit, tgrafiektekst2(u.df));
    p.setFont(asfont());

    if (CheckBox2->isChecked()) {
        // The normal curve stands on the base line, not on the t axis below it.
        h.onder = h.boven = basis;
        assen.tekennormaalkromme(0, 0x008000, 0, 1, 0);
        h.onder = h.boven = nieuw.height() - 2 * lh;
    }

    toonconclusie(resultaat[2], u.verworpen);
    resultaat[2].pwaarde->setText(u.plabel);
    resultaat[2].formuleer->setEnabled(true);
    // The line runs from the base line up, like the other pages'.
    h.onder = h.boven = basis;
    p.setPen(Qt::black);
    treknormaallijn(p, u.t);
    h.onder = h.boven = nieuw.height() - 2 * lh;
    tberekend = u.t;
    p.end();
    assen.canvas = nullptr;
    beeld = nieuw;
    beeldpagina_ = 2;
    return true;
}

// --- Poisson page ---

void Thypotheseform1::tekenpoissontoets(TColor kleur)
{
    bezigteken = true;
    nultekens[3]->setText(nulteken(RadioGroup4->itemindex()));
    beginbeeld(3);
    bool gelukt = false;
    try {
        // An exception skips the assignment, so gelukt stays false and eindbeeld is told that
        // there is no result.
        gelukt = tekenpoisson(kleur);
        if (gelukt)
            vakken[3]->update();
    } catch (...) {
        toonfout(QStringLiteral("failed to plot"));
    }
    bezigteken = false;
    eindbeeld(3, gelukt);
}

// Draws the Poisson page, again for at most five rounds while the spin edit shows another count
// than the one drawn. Lambda and alfa are read anew in each round, and beeld is replaced after
// each finished picture.
bool Thypotheseform1::tekenpoisson(TColor kleur)
{
    std::int32_t k = 0;
    if (!heel(LMDSpinEdit5, k)) {
        toonfout(QStringLiteral("Choose a whole number of observations from 0 to 1000"));
        return false;
    }
    for (int ronde = 0; ronde < 5; ++ronde) {
        verbergfout();
        long double lambda0 = 0;
        if (!leesgetal(Edit5, lambda0))
            return false;
        if (!(lambda0 > 0)) {
            toonfout(QStringLiteral("Choose mean>0"));
            return false;
        }
        // A Poisson count has no upper bound, so the model chooses the last count on the axis from
        // both lambda0 and k.
        const std::int32_t m = poissonhoogste(lambda0, k);
        if (!leesreeel(ComboBox4->currentText(), alfa, fouttekst)) {
            toonfout(fouttekst);
            return false;
        }
        const int zijde = RadioGroup4->itemindex();
        const tpoissongebied gebied = poissonkritiekgebied(lambda0, alfa, zijde);

        QImage nieuw = maakbitmap(vakken[3]->size());
        nieuw.fill(tcolorToQColor(kleur));
        QPainter p(&nieuw);
        const int lh = begin(assen, p, kleinfont);
        t_as& v = assen.verticaal;
        t_as& h = assen.horizontaal;
        verticaalnaarpiek(v, p, poissonpiek(lambda0), nieuw.height() - 4 * lh);
        horizontaaltellingen(h, v, p, nieuw.width(), m);
        if (h.rechts <= h.links + 1 || v.onder <= v.boven + 1)
            return false;
        p.setPen(Qt::black);
        v.teken(p, 0, 1, QString());
        p.setFont(asfont());
        p.drawLine(h.links, h.onder, h.rechts, h.onder);
        const QFontMetrics fm = p.fontMetrics();
        for (const tbinstreep& s : poissonstrepen(m, h.links, h.rechts)) {
            p.drawLine(s.x, h.onder, s.x, h.onder + (s.label ? 5 : 2));
            if (s.label) {
                const QString t = QString::number(s.k);
                p.drawText(s.x - fm.horizontalAdvance(t) / 2, h.onder + 15 + fm.ascent(), t);
            }
        }
        // These members must be filled before trekconclusiepoisson runs, because it takes the mean
        // and the critical region from them.
        poissongemiddelde = lambda0;
        kritiekpoissonlinks = gebied.links;
        kritiekpoissonrechts = gebied.rechts;
        // Only the colouring uses this region; the verdict keeps to the critical one stored above.
        const tpoissongebied rood = poissonroodgebied(k, lambda0, zijde, RadioGroup13->itemindex(), gebied);
        tekenpoissonrechthoeken(p, m, rood.links, lambda0, rood.rechts);
        p.setBrush(Qt::white);
        assen.zetklip();
        p.setPen(Qt::black);
        p.drawLine(h.links, h.onder, h.rechts, h.onder);
        trekconclusiepoisson();

        const bool benader = CheckBox4->isChecked();
        const tpoissonbenadering b = poissonnormaallabels(lambda0, Edit5->text());
        poissonlabel1->setText(b.eerste);
        poissonlabel2->setText(b.tweede);
        poissonlabel1->setVisible(benader);
        poissonlabel2->setVisible(benader && b.tweedezichtbaar);
        p.setPen(Qt::black);
        treknormaallijn(p, k);
        p.end();
        assen.canvas = nullptr;
        beeld = nieuw;
        beeldpagina_ = 3;
        pixelfactor = (h.maximum - h.minimum) / (h.rechts - h.links);
        pixeloffset = h.minimum - h.links * pixelfactor;
        std::int32_t k2 = 0;
        // An unreadable spin edit also ends the loop, and the picture for the last good k stays.
        if (!heel(LMDSpinEdit5, k2) || k2 == k)
            break;
        k = k2;
    }
    return true;
}

void Thypotheseform1::tekenpoissonrechthoeken(QPainter& canvas, std::int32_t m, std::int32_t L, long double lambda0,
                                              std::int32_t R)
{
    const t_as& v = assen.verticaal;
    const t_as& h = assen.horizontaal;
    for (const tbinstaaf& s : poissonstaven(m, {L, R}, lambda0, h.links, h.rechts, v.boven, v.onder, v.maximum)) {
        canvas.setPen(tcolorToQColor(s.rand));
        canvas.setBrush(tcolorToQColor(s.vulling));
        // Keeps the right side from falling left of the left side when the counts are packed
        // closely, so each bar is at least one pixel column wide.
        canvas.drawRect(QRect(QPoint(s.x0, s.top), QPoint(std::max(s.x0, s.x1), v.onder)));
    }
    // For a Poisson distribution the variance equals the mean, so the normal curve has standard
    // deviation sqrt(lambda0): a mean of 9 gives 3.
    if (CheckBox4->isChecked())
        assen.tekennormaalkromme(0, 0x008000, lambda0, std::sqrt(lambda0), 0);
}

// Writes the verdict and p-value from the members that tekenpoisson has just stored. Exceptions
// are handled here, so a failing p-value does not stop the picture from being completed.
void Thypotheseform1::trekconclusiepoisson()
{
    const tresultaatvak& r = resultaat[3];
    try {
        // An unreadable count leaves the verdict, the p-value and the button as they were.
        if (!heel(LMDSpinEdit5, waarneming))
            return;
        const int zijde = RadioGroup4->itemindex();
        const bool verworpen = poissonverworpen(waarneming, {kritiekpoissonlinks, kritiekpoissonrechts}, zijde);
        toonconclusie(r, verworpen);
        r.pwaarde->setText(poissonpwaardetekst(waarneming, poissongemiddelde, zijde));
        r.formuleer->setEnabled(true);
    } catch (...) {
        // No document is formulated from half a result.
        r.pwaarde->clear();
        r.formuleer->setEnabled(false);
        toonfout(QStringLiteral("The p-value could not be computed"));
    }
}

} // namespace pm
