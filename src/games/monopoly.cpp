/*
 * Simulates the pawn's walk and keeps its statistics. A throw has two halves: gooi rolls the dice
 * and opens a turn when no double is pending, then verplaats moves the pawn, handles doubles and
 * follows cards and the jail square until the pawn rests. dubbel carries over from one throw to
 * the next, so each gooi needs its verplaats before the next gooi. Every move goes through bezoek,
 * which keeps bezoeken and posities in step.
 */
#include "games/monopoly.h"

#include <QStringList>

#include "core/format.h"
#include "core/language.h"
#include "platform/random.h"

namespace pm {

namespace {

// The platform's colour values are blue, green, red from high to low.
constexpr QRgb bgr(unsigned v)
{
    // 0x4080FF becomes red 255, green 128, blue 64.
    return qRgb(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

constexpr QRgb zilver = bgr(0xC0C0C0);

constexpr unsigned kleuren[monopolyvelden] = {
    0xC0C0C0, 0xFF80FF, 0xC0C0C0, 0xFF80FF, 0xC0C0C0, 0xC0C0C0, 0xFFFF00, 0xC0C0C0, 0xFFFF00, 0xFFFF00,
    0xC0C0C0, 0xFF00FF, 0xC0C0C0, 0xFF00FF, 0xFF00FF, 0xC0C0C0, 0x4080FF, 0xC0C0C0, 0x4080FF, 0x4080FF,
    0xC0C0C0, 0x0000FF, 0xC0C0C0, 0x0000FF, 0x0000FF, 0xC0C0C0, 0x00FFFF, 0x00FFFF, 0xC0C0C0, 0x00FFFF,
    0xC0C0C0, 0x008080, 0x008080, 0xC0C0C0, 0x008080, 0xC0C0C0, 0xC0C0C0, 0xFF0000, 0xC0C0C0, 0xFF0000};

bool kansveld(std::int32_t v)
{
    return v == 7 || v == 22 || v == 36;
}
bool fondsveld(std::int32_t v)
{
    return v == 2 || v == 17 || v == 33;
}

// Positions 1..16 drawn without replacement, in the cards' order.
template <std::size_t N> void deel(std::array<std::int32_t, N>& posities, RandomGenerator& toeval)
{
    // The numbers still to be dealt. Erasing each drawn one keeps the positions distinct; N may be
    // at most 16, or the list runs empty.
    std::vector<std::int32_t> over;
    for (std::int32_t i = 1; i <= 16; ++i)
        over.push_back(i);
    for (std::int32_t& p : posities) {
        const auto i = static_cast<std::size_t>(toeval.below(over.size()));
        p = over[i];
        over.erase(over.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace

const std::array<tmonopolyveld, monopolyvelden>& monopolybord()
{
    // Built at the first call and kept, so the names are copied once.
    static const std::array<tmonopolyveld, monopolyvelden> bord = [] {
        std::array<tmonopolyveld, monopolyvelden> b;
        for (int i = 0; i < monopolyvelden; ++i)
            b[static_cast<std::size_t>(i)] = {veldnamen[static_cast<std::size_t>(i)].left(25),
                                              veldsuffixen[static_cast<std::size_t>(i)].left(25),
                                              kleuren[i] == 0xC0C0C0 ? zilver : bgr(kleuren[i])};
        return b;
    }();
    return bord;
}

const std::array<tmonopolykaart, 7>& kanskaarten()
{
    // The index of a card here is its index in kansposities, so the two must keep the same order
    // and length. The same holds for fondskaarten and fondsposities.
    static const std::array<tmonopolykaart, 7> k = {{
        {tmonopolykaart::voorbij, 24, "Chance: Continue to Illinois Avenue"},
        {tmonopolykaart::nooit, 39, "Chance: Continue to Boardwalk"},
        {tmonopolykaart::altijd, 0, "Chance: Go directly to GO"},
        {tmonopolykaart::voorbij, 15, "Chance: Continue to Pennsylvania Railroad"},
        {tmonopolykaart::nooit, -1, "Chance: Back three places"},
        {tmonopolykaart::voorbij, 11, "Chance: Continue to St Charles Place"},
        {tmonopolykaart::nooit, monopolyjail, "Chance: Go directly to jail"},
    }};
    return k;
}

const std::array<tmonopolykaart, 3>& fondskaarten()
{
    static const std::array<tmonopolykaart, 3> k = {{
        {tmonopolykaart::altijd, 0, "Community: Go  directly to GO"},
        {tmonopolykaart::voorbij, 1, "Community: Return to Meditarean Avenue"},
        {tmonopolykaart::nooit, monopolyjail, "Funds: Go directly to jail"},
    }};
    return k;
}

void tmonopoly::init(RandomGenerator& toeval)
{
    deel(kansposities, toeval);
    deel(fondsposities, toeval);
}

void tmonopoly::start()
{
    worpen = beurten = posities = langsstart = 0;
    veld = 0;
    bezoeken.fill(0);
    pad.clear();
    melding.clear();
}

// The path stops growing at monopolymaxpad, but the visit is still counted. Since both counters
// rise together, posities stays the sum of bezoeken and the percentages add up to 100, apart from
// rounding.
void tmonopoly::bezoek(std::int32_t v, bool tekenen)
{
    veld = v;
    if (tekenen && pad.size() < monopolymaxpad)
        pad.push_back(v);
    ++bezoeken[static_cast<std::size_t>(v)];
    ++posities;
}

tmonopoly::tworp tmonopoly::gooi(RandomGenerator& toeval, bool tekenen)
{
    tworp w;
    // Only the first throw of a turn restarts the path; throws after a double extend it.
    if (tekenen && dubbel == 0)
        pad = {veld};
    melding.clear();
    if (dubbel == 0) {
        ++beurten;
        w.nieuwebeurt = true;
    }
    w.d1 = static_cast<std::int32_t>(toeval.below(6)) + 1;
    w.d2 = static_cast<std::int32_t>(toeval.below(6)) + 1;
    ++worpen;
    return w;
}

// Works out the target and whether Go was passed, then moves. A voorbij card counts Go when the
// pawn stands beyond its target: Illinois (24) drawn on 36 counts, drawn on 22 it does not. Back
// three places leads from 7 to 4, from 22 to 19 and from 36 to 33.
bool tmonopoly::kaart(const tmonopolykaart& k, bool tekenen)
{
    const std::int32_t voor = veld;
    const std::int32_t doel = k.doel < 0 ? voor - 3 : k.doel;
    if (k.langs == tmonopolykaart::altijd || (k.langs == tmonopolykaart::voorbij && voor > doel))
        ++langsstart;
    melding = QString::fromLatin1(k.melding);
    if (doel == voor)
        return false;
    bezoek(doel, tekenen);
    return true;
}

bool tmonopoly::trekkanskaart(bool tekenen)
{
    // Runs 1 to 16 and round again. A number that no move card holds is a card without a move: it
    // uses up its turn in the deck, leaves the pawn and melding alone and returns false.
    kansteller = kansteller % 16 + 1;
    for (std::size_t i = 0; i < kansposities.size(); ++i)
        if (kansposities[i] == kansteller)
            return kaart(kanskaarten()[i], tekenen);
    return false;
}

bool tmonopoly::trekfondskaart(bool tekenen)
{
    fondsteller = fondsteller % 16 + 1;
    for (std::size_t i = 0; i < fondsposities.size(); ++i)
        if (fondsposities[i] == fondsteller)
            return kaart(fondskaarten()[i], tekenen);
    return false;
}

// Visits the square thrown first, then deals with doubles and last with cards, so a third double
// goes to jail without drawing a card on the square it reached.
void tmonopoly::verplaats(const tworp& w, bool tekenen)
{
    const std::int32_t som = veld + w.d1 + w.d2;
    // Landing exactly on Go counts as well: 38 with a throw of 5 gives 43, so square 3 and one
    // more pass.
    if (som >= monopolyvelden)
        ++langsstart;
    bezoek(som % monopolyvelden, tekenen);
    if (w.d1 == w.d2) {
        if (++dubbel == 3) {
            // A pawn that already landed on the jail square is not counted there twice.
            if (veld != monopolyjail)
                bezoek(monopolyjail, tekenen);
            melding = QStringLiteral("Double three times. Go to jail");
            dubbel = 0;
        }
    } else {
        dubbel = 0;
    }
    // Repeats because a card can lead to another card square: from Chance on 36, back three places
    // ends on 33, where a Community card is drawn. That is the one such link between the decks, so
    // the loop ends.
    for (bool bewogen = true; bewogen;) {
        bewogen = false;
        if (kansveld(veld))
            bewogen = trekkanskaart(tekenen);
        else if (fondsveld(veld))
            bewogen = trekfondskaart(tekenen);
        // Square 30 has already been counted as a visit, and the jail square is then counted too.
        if (veld == 30) {
            bezoek(monopolyjail, tekenen);
            melding = QStringLiteral("Go to jail");
        }
    }
    // Drops squares left from a turn that began while drawing was on.
    if (!tekenen)
        pad.clear();
}

tmonopoly::tworp tmonopoly::volgendestap(RandomGenerator& toeval, bool tekenen)
{
    const tworp w = gooi(toeval, tekenen);
    verplaats(w, tekenen);
    return w;
}

QString tmonopoly::punten(int i, bool procenten) const
{
    const std::int32_t b = bezoeken[static_cast<std::size_t>(i)];
    if (!procenten)
        return QString::number(b);
    if (posities == 0)
        return {};
    // The long double factor keeps the division from being done in integers: 3 visits out of 40
    // positions give 7.50.
    return format(QStringLiteral("%.2f"), {b * 100.0L / posities});
}

QStringList tmonopoly::uitvoerregels(bool procenten) const
{
    QStringList r{QStringLiteral("Monopoly "), format(QStringLiteral("Number of turns %7d"), {beurten}),
                  format(QStringLiteral("Number of throws  %7d"), {worpen}),
                  format(QStringLiteral("Number of positions %7d"), {posities}),
                  format(QStringLiteral("Number of times past Go %7d"), {langsstart})};
    if (posities > 0)
        for (int i = 0; i < monopolyvelden; ++i) {
            const tmonopolyveld& v = monopolybord()[static_cast<std::size_t>(i)];
            r << v.naam + QLatin1Char(' ') + v.suffix + QLatin1Char('\t') + punten(i, procenten);
        }
    return r;
}

} // namespace pm
