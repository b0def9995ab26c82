// The two pictures of the first tab of the proportion-sampling lesson, painted from the geometry
// of samplebelg.cpp.
#include <QImage>
#include <QPainter>

#include "core/tekenen.h"
#include "core/tekstmaat.h"
#include "resampling/samplebelg.h"

namespace pm {

// A missing run or one without a sample size leaves a blank panel, and paneel keeps what it held
// before the call. Otherwise paneel is filled in first, since the frame, the bars and the texts
// are all placed from it.
void tekensamplepaneel(QPainter& p, t_as& as, tsamplepaneel& paneel, std::int32_t breedte, std::int32_t hoogte,
                       std::int32_t regelhoogte, const tsample* run)
{
    p.fillRect(0, 0, breedte, hoogte, Qt::white);
    if (!run || run->omvang <= 0)
        return;
    paneel = samplepaneel(as, breedte, hoogte, regelhoogte, run->omvang, run->proportie, asfont(),
                          tapparaatmaat(p.device()));
    p.setPen(Qt::black);
    as.teken(p, 0, 1, QStringLiteral("Frequency"));
    p.setBrush(Qt::white);
    tekenblok(paneel.balklinks, paneel.boven, paneel.balkrechts, paneel.onder, p);
    if (run->getrokken <= 0)
        return;
    const tworpbalken b = worpbalken(paneel, hoogte, regelhoogte, run->getrokken, run->blauw);
    const auto vul = [&](const tvlak& v, TColor kleur) {
        // An empty or inverted bar is skipped. Width and height are plain differences, so the
        // right and bottom edges stay outside the fill.
        if (v.rechts > v.links && v.onder > v.boven)
            p.fillRect(QRect(v.links, v.boven, v.rechts - v.links, v.onder - v.boven), tcolorToQColor(kleur));
    };
    vul(b.blauwbalk, kleurblauw);
    vul(b.anderbalk, kleurander);
    p.setFont(asfont());
    const QFontMetrics fm(p.font(), p.device());
    for (const auto& [x, tekst] : {std::pair{b.blauwx, b.blauwtekst}, std::pair{b.anderx, b.andertekst}}) {
        const int w = fm.horizontalAdvance(tekst);
        // The box is centred on the given point and painted white first, so that the text stays
        // readable on top of a bar.
        const QRect vak(x - w / 2, b.teksty - fm.height() / 2, w, fm.height());
        p.fillRect(vak, Qt::white);
        p.setPen(Qt::black);
        p.drawText(vak, Qt::AlignCenter, tekst);
    }
}

void tekendotplot(QImage& beeld, t_assen& assen, std::int32_t teksthoogte, const tsample* run)
{
    beeld.fill(Qt::white);
    if (!run || run->gedaan <= 0 || run->omvang <= 0)
        return;
    QPainter p(&beeld);
    const tproportiedotplot d = dotplot(assen, beeld.width(), beeld.height(), teksthoogte, asfont(),
                                        tapparaatmaat(&beeld), run->omvang, run->proportie, run->aantallen,
                                        run->gedaan);
    p.setPen(Qt::black);
    assen.horizontaal.teken(p, 1, 1, QStringLiteral("Proportion blue"));
    assen.verticaal.teken(p, 1, 1, QString());
    // One dot drawn once and stamped: a run of many thousand samples redraws every tick.
    static const QImage stempel = [] {
        // The side leaves one and a half pixels round the disc for its softened edge: with a
        // dotstraal of 4 the image is 11 pixels wide and the disc runs from 1.5 to 9.5 round the
        // centre 5.5.
        QImage s(2 * dotstraal + 3, 2 * dotstraal + 3, QImage::Format_ARGB32_Premultiplied);
        s.fill(Qt::transparent);
        QPainter sp(&s);
        sp.setRenderHint(QPainter::Antialiasing);
        sp.setPen(Qt::black);
        sp.setBrush(Qt::black);
        sp.drawEllipse(QPointF(dotstraal + 1.5, dotstraal + 1.5), dotstraal, dotstraal);
        return s;
    }();
    for (const tdotpunt& dot : d.dots)
        p.drawImage(dot.x - dotstraal - 1, dot.y - dotstraal - 1, stempel);
}

} // namespace pm
