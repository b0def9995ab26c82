/*
 * Draws the menu's animation frames and button icons from SVG resources and hands them out by
 * name. A frame name is split by zoek() into a motif and a step, tekenframe() paints the motif's
 * fixed part and its moving part as it stands at that step, and menuplaatje() caches the outcome.
 * The motif table drives both the lookup and the list of names, and ontbreekt() cuts the same
 * exceptions out of both. Button icons take a shorter path: one file per name, drawn whole and not
 * cached.
 */
#include "shell/menuplaatjes.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <array>
#include <vector>

namespace pm {

namespace {

// How a motif's moving part changes over the six steps; built-up motifs add the parts
// "d0".."dk" at step k instead.
enum tbeweging { draai, slinger, stuiter, val, schuif, groei, knipper, opbouw };

struct tmotief {
    const char* naam; // frame names are naam + number
    // Base name of the SVG under :/menu/. Motifs can share a file, as POLLDESL and POLLDESR do,
    // one of them mirrored.
    const char* bestand;
    int eerste; // number of the first frame
    tbeweging beweging;
    bool gespiegeld = false;
};

const std::vector<tmotief>& motieven()
{
    // Static, so the pointers that zoek() hands out into this table stay valid. zoek() reads a
    // single digit, so a motif's last number, eerste + 5, must not pass 9.
    static const std::vector<tmotief> m = {
        {"statistiek", "statistiek", 1, opbouw},
        {"KANSREK", "kansrek", 1, draai},
        {"simulatie", "simulatie", 0, draai},
        {"simul", "simul", 1, draai},
        {"DATAMK", "datamk", 0, schuif},
        {"PLOT", "plot", 1, opbouw},
        {"boomg", "boomg", 1, opbouw},
        {"verdeling", "verdeling", 0, stuiter},
        {"HYP", "hyp", 0, schuif},
        {"ALTERN", "altern", 1, schuif},
        {"TBINOM", "tbinom", 1, opbouw},
        {"TNORMAAL", "tnormaal", 1, stuiter},
        {"BETROUW", "betrouw", 1, opbouw},
        {"2STKPRF", "2stkprf", 1, schuif},
        {"TTOETS", "ttoets", 1, draai},
        {"TPOIS", "tpois", 1, stuiter},
        {"BETA", "beta", 0, groei},
        {"reserv", "reserv", 1, schuif},
        {"roulet", "roulet", 1, draai},
        {"FRUIT", "fruit", 1, val},
        {"monopol", "monopol", 1, stuiter},
        {"rr", "rr", 1, knipper},
        {"roken", "roken", 1, stuiter},
        {"banken", "banken", 1, val},
        {"snack", "snack", 1, schuif},
        {"BEVOLK", "bevolk", 1, knipper},
        {"BALLENBAK", "ballenbak", 1, stuiter},
        {"RANDGEN", "randgen", 1, opbouw},
        {"munt", "munt", 1, groei},
        {"SDOBBEL", "sdobbel", 1, draai},
        {"REGEN", "regen", 1, val},
        {"galton", "galton", 1, opbouw},
        {"rooster", "rooster", 1, val},
        {"MARKOV", "markov", 1, opbouw},
        {"TELLER", "teller", 1, schuif},
        {"raster", "raster", 1, opbouw},
        {"vrijboom", "vrijboom", 1, opbouw},
        {"vaas", "vaas", 1, stuiter},
        {"TABELBOOM", "tabelboom", 1, opbouw},
        {"METRONOOM", "metronoom", 1, slinger},
        {"REACT", "react", 1, draai},
        {"voorspel", "voorspel", 1, knipper},
        {"GAMES", "games", 0, schuif},
        {"MIXED", "mixed", 0, knipper},
        {"COURNOT", "cournot", 0, stuiter},
        {"BESLIS", "beslis", 0, opbouw},
        {"CALLPUT", "callput", 1, opbouw},
        {"POLLDESL", "polldes", 1, schuif},
        {"POLLDESR", "polldes", 1, schuif, true},
        {"POLLTAKEL", "polltake", 1, opbouw},
        {"POLLTAKER", "polltake", 1, opbouw, true},
    };
    return m;
}

// Steps the picture set never had.
bool ontbreekt(const QString& naam)
{
    static const QStringList geen = {"statistiek6", "TBINOM5", "TNORMAAL5", "TTOETS5", "TPOIS5", "BETA0"};
    return geen.contains(naam, Qt::CaseInsensitive);
}

// Renders the element into its own bounds, so SVG units count as pixels of the 32 × 32 image. An
// id the file lacks draws nothing.
void teken(QPainter& p, QSvgRenderer& r, const QString& id)
{
    if (r.elementExists(id))
        r.render(&p, id, r.boundsOnElement(id));
}

QImage tekenframe(const tmotief& m, int stap)
{
    QSvgRenderer r(QStringLiteral(":/menu/%1.svg").arg(QLatin1String(m.bestand)));
    if (!r.isValid())
        return {};
    QImage beeld(32, 32, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps x to 32 - x. It is set before the motion's own transform, so the movement is mirrored
    // along with the drawing.
    if (m.gespiegeld) {
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    teken(p, r, QStringLiteral("vast"));
    if (m.beweging == opbouw) {
        // Parts pile up: step 2 draws d0, d1 and d2.
        for (int k = 0; k <= stap; ++k)
            teken(p, r, QStringLiteral("d%1").arg(k));
        return beeld;
    }
    const QString id = QStringLiteral("beweeg");
    if (!r.elementExists(id))
        return beeld;
    const QRectF b = r.boundsOnElement(id);
    // Out and back over six steps, so that step 5 leads smoothly into step 0 again. The index stap
    // must be 0 to 5, which zoek() guarantees.
    static constexpr std::array<double, 6> heen = {0, 0.4, 0.8, 1, 0.6, 0.2};
    switch (m.beweging) {
    case draai:
        p.translate(b.center());
        p.rotate(stap * 60.0);
        p.translate(-b.center());
        break;
    case slinger: {
        static constexpr std::array<double, 6> hoek = {-24, -12, 6, 24, 12, -6};
        // The pivot is the middle of the bottom edge, so the top swings.
        const QPointF as(b.center().x(), b.bottom());
        p.translate(as);
        p.rotate(hoek[std::size_t(stap)]);
        p.translate(-as);
        break;
    }
    case stuiter: p.translate(0, -6 * heen[std::size_t(stap)]); break;
    // Falls 3 pixels a step, from -4 at step 0 to 11 at step 5.
    case val: p.translate(0, stap * 3.0 - 4); break;
    case schuif: p.translate(-5 + 10 * heen[std::size_t(stap)], 0); break;
    case groei: {
        // Width only: 0.6 of full size at step 0, 1 at step 3, about its own centre.
        const double f = 0.6 + 0.4 * heen[std::size_t(stap)];
        p.translate(b.center());
        p.scale(f, 1);
        p.translate(-b.center());
        break;
    }
    case knipper: p.setOpacity(1 - 0.8 * heen[std::size_t(stap)]); break;
    case opbouw: break;
    }
    teken(p, r, id);
    return beeld;
}

// Splits "name<number>" and finds the motif; -1 when the name has no picture.
int zoek(const QString& naam, const tmotief*& gevonden)
{
    if (naam.isEmpty() || !naam.back().isDigit() || ontbreekt(naam))
        return -1;
    const QString stam = naam.chopped(1);
    const int nummer = naam.back().digitValue();
    for (const auto& m : motieven())
        if (stam.compare(QLatin1String(m.naam), Qt::CaseInsensitive) == 0) {
            const int stap = nummer - m.eerste;
            if (stap < 0 || stap > 5)
                return -1;
            gevonden = &m;
            return stap;
        }
    return -1;
}

} // namespace

QImage menuplaatje(const QString& naam)
{
    static QHash<QString, QImage> cache;
    // Upper case, because zoek() ignores case too; otherwise one picture could be stored under
    // several spellings.
    const QString sleutel = naam.toUpper();
    if (auto it = cache.constFind(sleutel); it != cache.constEnd())
        return *it;
    const tmotief* m = nullptr;
    const int stap = zoek(naam, m);
    // m is set whenever stap is not negative, so it is dereferenced only then. A null image is
    // cached as well, which spares a second search for a name without a picture.
    QImage beeld = stap < 0 ? QImage() : tekenframe(*m, stap);
    cache.insert(sleutel, beeld);
    return beeld;
}

QImage knopicoon(const QString& naam)
{
    const QString bestand = QStringLiteral(":/menu/icoon-%1.svg").arg(naam.toLower());
    if (naam.isEmpty() || !QFile::exists(bestand))
        return {};
    QSvgRenderer r(bestand);
    if (!r.isValid())
        return {};
    QImage beeld(22, 22, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    r.render(&p);
    return beeld;
}

QStringList menuplaatjenamen()
{
    QStringList namen;
    for (const auto& m : motieven())
        for (int k = 0; k < 6; ++k) {
            // The inverse of zoek(): step k gets number eerste + k, so PLOT yields PLOT1 to PLOT6.
            const QString naam = QLatin1String(m.naam) + QString::number(m.eerste + k);
            if (!ontbreekt(naam))
                namen << naam;
        }
    return namen;
}

} // namespace pm
