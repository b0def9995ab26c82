#include "core/simstand.h"

#include "core/format.h"
#include "core/simklok.h"

namespace pm {

void tsimhaken::inhaalslot()
{
    if (aandrijving)
        aandrijving->stap(true);
    else
        volgendestap(true);
}

tknopstand knoppenstand(std::uint8_t toestand, bool bezig, bool vooraf)
{
    tknopstand k;
    if (!bezig) {
        k.begin = true;
        k.interrupt = vooraf;
        return k;
    }
    k.stop = true;
    switch (toestand) {
    case 0:
        k.interrupt = true;
        break;
    case 1:
        k.verder = true;
        k.verderhint = QStringLiteral("Next");
        break;
    default:
        k.verder = true;
        k.verderhint = QStringLiteral("Continue");
        break;
    }
    return k;
}

ttoetsactie simtoets(int toets, QChar teken, bool bezig, std::int32_t snelheid, ttoetsmodus modus)
{
    using A = ttoetsactie;
    if (modus == ttoetsmodus::geen)
        return {};
    if (!bezig)
        return {modus == ttoetsmodus::rustweg ? A::opvangen : A::doorlaten, 0};
    const bool spatie = toets == Qt::Key_Space || teken == QChar(' ');
    if (modus == ttoetsmodus::spatie)
        return {spatie ? A::onderbreken : A::doorlaten, 0};
    if (toets == Qt::Key_Escape)
        return {A::stoppen, 0};
    if (spatie)
        return {A::onderbreken, 0};
    const char c = teken.toLatin1();
    switch (c) {
    case ',':
    case '<':
        return {A::kiessnelheid, snelheid > 0 ? snelheid - 1 : 0};
    case '.':
    case '>':
        return {A::kiessnelheid, snelheid < 2 ? snelheid + 1 : 2};
    case '1':
    case '2':
    case '3':
        return {A::kiessnelheid, c - '1'};
    default:
        return {};
    }
}

tsimstand::tsimstand(tsimhaken& haken, const tsimsnelheden& sn, std::int32_t startsnelheid)
    : snelheden(sn), snelheid(startsnelheid), vooraf(sn.interruptvooraf), haken_(haken)
{
    haken_.aandrijving = this;
}

void tsimstand::gewijzigd() { haken_.standgewijzigd(); }

void tsimstand::zettoestand(std::uint8_t s)
{
    toestand = s;
    if (snelheden.snelsoort == tsnelsoort::inhalen) {
        starttijd = simklok();
        startaantal = stappen;
    }
    gewijzigd();
}

void tsimstand::onderbreken(std::uint8_t s)
{
    if (s == 1)
        verderhint = QStringLiteral("Next");
    else if (s == 2)
        verderhint = QStringLiteral("Continue");
    zettoestand(s);
}

void tsimstand::zetwachttellen()
{
    switch (snelheid) {
    case 0:
        switch (snelheden.stap) {
        case tstapsoort::volgende:
            timeraan = false;
            onderbreken(1);
            break;
        case tstapsoort::itemperitem:
            interval = itemstapinterval;
            timeraan = true;
            onderbreken(0);
            break;
        case tstapsoort::bankinterval:
            interval = bankstapinterval;
            timeraan = true;
            onderbreken(1);
            break;
        }
        break;
    case 1:
        interval = snelheden.normaal;
        timeraan = true;
        onderbreken(0);
        break;
    default:
        interval = snelheden.snel;
        timeraan = true;
        onderbreken(0);
        break;
    }
}

bool tsimstand::kiessnelheid(std::int32_t tag)
{
    if (tag == snelheid)
        return false;
    snelheid = tag;
    zetwachttellen();
    return true;
}

void tsimstand::onderbrbuttonClick()
{
    if (!bezig) {
        // Before a run an enabled Interrupt only disables itself.
        vooraf = false;
        gewijzigd();
        return;
    }
    switch (toestand) {
    case 0:
        onderbreken(2);
        break;
    case 1:
        stap(true);
        break;
    default:
        onderbreken(0);
        break;
    }
}

bool tsimstand::begin()
{
    if (bezig)
        return false;
    if (!haken_.startsimuleren())
        return false;
    vooraf = false;
    bezig = true;
    zetwachttellen();
    if (snelheden.eerstestap)
        stap(true);
    return true;
}

void tsimstand::stop()
{
    if (!bezig)
        return;
    bezig = false;
    timeraan = false;
    haken_.stopsimuleren();
    gewijzigd();
}

void tsimstand::stap(bool getekend)
{
    ++stappen;
    haken_.volgendestap(getekend);
}

void tsimstand::tik()
{
    if (!bezig || toestand != 0)
        return;
    if (snelheid == 2 && snelheden.snelsoort == tsnelsoort::inhalen)
        inhalen();
    else
        stap(true);
}

void tsimstand::inhalen()
{
    const std::int64_t begintik = simklok();
    const long double verstreken = static_cast<long double>(begintik - starttijd);
    const std::int64_t k =
        roundHalfEven(verstreken / (interval > 0 ? interval : 1) - static_cast<long double>(stappen - startaantal));
    bool afgebroken = false;
    for (std::int64_t i = 0; i <= k && bezig; ++i) {
        // A step slower than the interval would make every tick's backlog longer than the last.
        if (simklok() - begintik >= inhaalgrens) {
            afgebroken = true;
            break;
        }
        stap(false);
    }
    if (!bezig)
        return;
    haken_.inhaalslot();
    if (afgebroken) {
        starttijd = simklok();
        startaantal = stappen;
    }
}

} // namespace pm
