#pragma once
// The fast-food shop minute by minute: a Poisson stream of customers, assistants who serve in
// a fixed time, a queue, and customers who walk on when the expected wait is too long.
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>

namespace pm {

inline constexpr int snackmaxpersoneel = 20;
inline constexpr int snackmaxduur = 999;

// The gap to the next arrival for an intensity in arrivals per minute.
using taankomstbron = std::function<long double(long double intensiteit)>;
// -ln(U) / intensiteit with U in (0, 1) from the program generator.
long double exponentielegat(long double intensiteit);

// round(queue × duration / staff + duration / 2), ties to even.
std::int32_t verwachtewacht(std::int32_t rij, std::int32_t duur, std::int32_t personeel);

struct twachtrec {
    long double aankomst = 0;
};

struct tmedewerker {
    bool vrij = true;
    long double begin = 0;
    long double eind = 0;
};

class tsnackbar {
public:
    tsnackbar();

    std::int32_t klantenper5 = 3;
    std::int32_t bedieningsduur = 5;
    long double bedieningsduurreeel = 5;
    std::int32_t personeel = 2;
    std::array<std::int32_t, 21> doorlooppercentage{};
    std::array<tmedewerker, snackmaxpersoneel> medewerkers{};
    std::deque<twachtrec> wachtrij;
    long double intensiteit = 0.6L;
    long double volgendeaankomst = 0;
    std::int32_t minuut = 0;
    long double totaalwachttijd = 0;
    long double totaalnietgewerkt = 0, totaalgewerkt = 0;
    std::int32_t geholpen = 0;
    std::int32_t doorgelopen = 0;
    std::int32_t aanhetwerk = 0;
    // The totals with the running stretches, as shown after a minute.
    long double getoondgewerkt = 0, getoondnietgewerkt = 0;

    taankomstbron aankomstbron = exponentielegat;

    void zetduur(std::int32_t d);
    // Clamps to the assistant records there are.
    void zetpersoneel(std::int32_t p);
    // A typed percentage for an expected wait of w minutes; w = 0 and text that is no whole
    // number are refused.
    bool zetdoorlooppercentage(int w, const QString& tekst);

    // Begin: everything to 0, the first arrival drawn. The window seeds and does minute 1.
    void start();
    void volgendestap();
    void speelsimulatie(long double m);
    void bijwerken(long double t);

    // The counters' texts.
    QString gemiddeldewachttekst() const;
    QString gewerkttekst() const;
    QString nietgewerkttekst() const;
    QString lengtetekst() const;
};

// The hands' tips on a clock picture of size s at minute m (hour hand first).
struct tklokwijzers {
    QPointF midden;
    long double straal = 0;
    QPointF uur, minuut;
};
tklokwijzers klokwijzers(QSize s, std::int32_t m);
// Draws the clock into the picture, which keeps its size.
void tekenklok(QImage& beeld, std::int32_t m, const QColor& achtergrond);

} // namespace pm
