/*
 * Keeps the games and results of the memory game, steps the word show and offers the results as
 * grid texts, as a data set and as input for a t-test. nieuwspel adds a game with zeroed results
 * and picks the words, tik advances the show until it opens entry, and zetcel then stores typed
 * counts for the newest game only. Individual play uses spellen and individueel, while class and
 * anonymous play share klasspellen and spelers. Each result array must stay as long as the game
 * list of its mode, because the grid and the export find a result by its game's index.
 */
#include "experiments/geheugen.h"

#include <algorithm>

#include "core/algprocs.h"
#include "core/format.h"
#include "core/regelbestand.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "platform/random.h"

namespace pm {

namespace {

// The list takes ownership and the caller gets a reference to the stored variable.
// vertaalexperiment holds such references while it adds more variables and fills the cases.
tvariabele& geheugenvariabele(tvarlist& lijst, const QString& naam, std::int16_t soort)
{
    auto v = std::make_unique<tvariabele>();
    v->naam = naam;
    v->soort = soort;
    return lijst.Add(std::move(v));
}

// Starts a player with a 0 for each game already played, so someone who joins after 3 games has
// entries 0 to 2 and the next game becomes entry 3.
tresultaat nieuwespeler(const QString& naam, std::size_t spellen)
{
    tresultaat r;
    r.naam = naam;
    r.goed.assign(spellen, 0);
    r.fout.assign(spellen, 0);
    return r;
}

} // namespace

void tgeheugen::herstart(std::int32_t anoniemen)
{
    spellen.clear();
    klasspellen.clear();
    individueel.goed.clear();
    individueel.fout.clear();
    for (tresultaat& s : spelers) {
        s.goed.clear();
        s.fout.clear();
    }
    // klasspellen is already empty at this point, so the new anonymous players start without
    // results. In the other modes the players and their names stay and only their counts go.
    if (modus == tgeheugenmodus::anoniem) {
        spelers.clear();
        zetanoniemen(anoniemen);
    }
}

std::int32_t tgeheugen::leesspelers(const QStringList& regels)
{
    QStringList namen;
    for (const QString& r : regels)
        if (const QString n = r.trimmed(); !n.isEmpty())
            namen << n;
    const auto aantal = static_cast<std::int32_t>(namen.size());
    for (std::size_t i = 0; i < spelers.size() && i < static_cast<std::size_t>(aantal); ++i)
        spelers[i].naam = namen[static_cast<qsizetype>(i)];
    // With an unchanged number of names the players are only renamed and keep their results, so a
    // corrected spelling costs nothing. Another number replaces all players, with a 0 for every
    // class game so far: going from 20 to 21 names clears the counts of all 20.
    if (static_cast<std::size_t>(aantal) != spelers.size()) {
        spelers.clear();
        for (const QString& n : namen)
            spelers.push_back(nieuwespeler(n, klasspellen.size()));
    }
    aantalnamen = aantal;
    return aantal;
}

void tgeheugen::zetanoniemen(std::int32_t aantal)
{
    aantal = std::clamp<std::int32_t>(aantal, 0, geheugenmaxanoniem);
    // Lowering the number drops the last players together with their results. Raising it again
    // brings them back with zeros.
    if (static_cast<std::size_t>(aantal) < spelers.size())
        spelers.resize(static_cast<std::size_t>(aantal));
    while (spelers.size() < static_cast<std::size_t>(aantal))
        spelers.push_back(nieuwespeler(QString(), klasspellen.size()));
}

const std::vector<tplay>& tgeheugen::huidigespellen() const
{
    return modus == tgeheugenmodus::individueel ? spellen : klasspellen;
}

// Records the game before any word is shown. All results of the mode grow by one 0 together with
// the game list, so a count nobody types in remains 0.
void tgeheugen::nieuwspel(long double tijd, std::int32_t K, RandomGenerator& r)
{
    K = std::clamp(K, geheugenminwoorden, geheugenmaxwoorden);
    if (modus == tgeheugenmodus::individueel) {
        spellen.push_back({tijd, K});
        individueel.goed.push_back(0);
        individueel.fout.push_back(0);
    } else {
        klasspellen.push_back({tijd, K});
        for (tresultaat& s : spelers) {
            s.goed.push_back(0);
            s.fout.push_back(0);
        }
    }
    gekozen.clear();
    // Draws again on a repeat until K different indexes are found. This ends because K is at most
    // 1000 of the 1001 words, so even the last draw has two free words left.
    while (static_cast<std::int32_t>(gekozen.size()) < K) {
        const auto i = static_cast<std::int32_t>(r.below(geheugenaantalwoorden));
        if (std::find(gekozen.begin(), gekozen.end(), i) == gekozen.end())
            gekozen.push_back(i);
    }
    // Entry stays closed while the words are on show, and toonstand 0 points at the first of them.
    invoer = false;
    toonstand = 0;
}

// For 3 words toonstand goes from 0 to 1 and 2, and the third tick blanks the show, opens entry
// and returns true. Tick only during a show: from the blank state -2 a tick would step to -1, the
// value for all words.
bool tgeheugen::tik()
{
    ++toonstand;
    if (toonstand < static_cast<std::int32_t>(gekozen.size()))
        return false;
    toonstand = -2;
    invoer = true;
    return true;
}

// Individual play shows at least one row, blank before the first game. The other modes have a row
// per player and can have none.
int tgeheugen::gridrijen() const
{
    if (modus == tgeheugenmodus::individueel)
        return std::max<int>(1, static_cast<int>(spellen.size()));
    return static_cast<int>(spelers.size());
}

int tgeheugen::gridkolommen() const
{
    if (modus == tgeheugenmodus::individueel)
        return 5;
    // At least two columns, so that a result column is there before the first game. gridcel fills
    // it with two dots.
    return std::max<int>(2, static_cast<int>(klasspellen.size()) + 1);
}

QString tgeheugen::gridkop(int kolom) const
{
    if (modus == tgeheugenmodus::individueel) {
        static const char* const koppen[] = {"No.", "Good", "False", "Number of words", "Time"};
        return kolom >= 0 && kolom < 5 ? QString::fromLatin1(koppen[kolom]) : QString();
    }
    if (kolom == 0)
        return modus == tgeheugenmodus::klas ? QStringLiteral("Name") : QStringLiteral("No.");
    const auto n = static_cast<int>(klasspellen.size());
    // The newest game stands in column 1 and older ones move to the right: after 3 games the
    // columns read Good 3, Good 2 and Good 1.
    return n == 0 ? QStringLiteral("Good") : QStringLiteral("Good ") + QString::number(n + 1 - kolom);
}

QString tgeheugen::gridcel(int rij, int kolom) const
{
    if (rij < 0 || kolom < 0)
        return {};
    if (modus == tgeheugenmodus::individueel) {
        if (static_cast<std::size_t>(rij) >= spellen.size())
            return {};
        const auto r = static_cast<std::size_t>(rij);
        switch (kolom) {
        case 0: return QString::number(rij + 1);
        case 1: return QString::number(individueel.goed[r]);
        case 2: return QString::number(individueel.fout[r]);
        case 3: return QString::number(spellen[r].aantal);
        case 4: return format(QStringLiteral("%.2f"), {spellen[r].tijd});
        default: return {};
        }
    }
    if (static_cast<std::size_t>(rij) >= spelers.size())
        return {};
    const tresultaat& s = spelers[static_cast<std::size_t>(rij)];
    if (kolom == 0)
        return modus == tgeheugenmodus::klas ? s.naam : QString::number(rij + 1);
    const auto n = static_cast<int>(klasspellen.size());
    if (n == 0)
        return QStringLiteral("..");
    // Turns the column back into a game index, newest first: with 3 games column 1 is entry 2 and
    // column 3 is entry 0. Columns beyond the first game give a negative index and an empty text.
    const int spel = n - kolom;
    return spel >= 0 && static_cast<std::size_t>(spel) < s.goed.size()
               ? QString::number(s.goed[static_cast<std::size_t>(spel)])
               : QString();
}

// Only the newest game can be edited, and only after its show has ended. That is the last row with
// the good and false columns in individual play, and column 1 for each player otherwise.
bool tgeheugen::bewerkbaar(int rij, int kolom) const
{
    if (!invoer || rij < 0)
        return false;
    if (modus == tgeheugenmodus::individueel)
        return !spellen.empty() && rij == static_cast<int>(spellen.size()) - 1 && (kolom == 1 || kolom == 2);
    return !klasspellen.empty() && kolom == 1 && static_cast<std::size_t>(rij) < spelers.size();
}

std::int32_t tgeheugen::invoermaximum(int rij, int kolom) const
{
    if (modus == tgeheugenmodus::individueel)
        return rij >= 0 && static_cast<std::size_t>(rij) < spellen.size()
                   ? spellen[static_cast<std::size_t>(rij)].aantal
                   : 0;
    // The same column to game step as in gridcel. Column 0 gives an index just past the last game
    // and so a maximum of 0.
    const int spel = static_cast<int>(klasspellen.size()) - kolom;
    return spel >= 0 && static_cast<std::size_t>(spel) < klasspellen.size()
               ? klasspellen[static_cast<std::size_t>(spel)].aantal
               : 0;
}

// bewerkbaar has checked the row and column, so the indexing below needs no tests of its own. The
// pointer goes into a result vector and must be used before that vector grows or is cleared.
std::int32_t* tgeheugen::celwaarde(int rij, int kolom)
{
    if (!bewerkbaar(rij, kolom))
        return nullptr;
    const auto r = static_cast<std::size_t>(rij);
    if (modus == tgeheugenmodus::individueel)
        return kolom == 1 ? &individueel.goed[r] : &individueel.fout[r];
    // Column 1 is the only editable one here, hence the last entry.
    return &spelers[r].goed[klasspellen.size() - 1];
}

bool tgeheugen::zetcel(int rij, int kolom, const QString& tekst)
{
    std::int32_t* w = celwaarde(rij, kolom);
    if (!w)
        return false;
    bool ok = false;
    const int waarde = tekst.trimmed().toInt(&ok, 10);
    // After a game of 15 words, 15 is accepted while 16, -1 and an empty text are refused.
    if (!ok || waarde < 0 || waarde > invoermaximum(rij, kolom))
        return false;
    *w = waarde;
    return true;
}

// One row remains when there are no class games, and spelcel leaves it blank.
int tgeheugen::spelrijen() const
{
    return std::max<int>(1, static_cast<int>(klasspellen.size()));
}

QString tgeheugen::spelcel(int rij, int kolom) const
{
    if (rij < 0 || static_cast<std::size_t>(rij) >= klasspellen.size())
        return {};
    const tplay& p = klasspellen[static_cast<std::size_t>(rij)];
    switch (kolom) {
    case 0: return QString::number(rij + 1);
    case 1: return QString::number(p.aantal);
    case 2: return format(QStringLiteral("%.2f"), {p.tijd});
    default: return {};
    }
}

// Builds a new data set owned by the caller. Variables come first, then the positions and the
// empty case, and only then the cases, because the values are written into variables that must
// already be laid out. Only class play gets a name variable, and only individual play a count of
// false words.
std::unique_ptr<tsetup> tgeheugen::vertaalexperiment() const
{
    auto set = std::make_unique<tsetup>();
    tvarlist& lijst = set->variabelen();
    const bool alleen = modus == tgeheugenmodus::individueel;
    tvariabele* naam = nullptr;
    if (modus == tgeheugenmodus::klas) {
        naam = &geheugenvariabele(lijst, QStringLiteral("Name"), soortLabel);
        // The label value is the player's index, the same number that geval stores in the name
        // variable of that player's cases.
        for (std::size_t i = 0; i < spelers.size(); ++i)
            naam->indeling().labels.voegtoe(static_cast<std::int32_t>(i), spelers[i].naam);
    }
    tvariabele& goed = geheugenvariabele(lijst, QStringLiteral("Good"), soortInteger);
    tvariabele* fout = alleen ? &geheugenvariabele(lijst, QStringLiteral("False"), soortInteger) : nullptr;
    tvariabele& woorden = geheugenvariabele(lijst, QStringLiteral("Number of words"), soortInteger);
    tvariabele& tijd = geheugenvariabele(lijst, QStringLiteral("Time"), soortNumber);
    tvariabele& nummer = geheugenvariabele(lijst, QStringLiteral("No exp."), soortInteger);
    lijst.berekenposities();
    set->maakleegpersoon();

    // Adds one case for one player and one game. It reads the result at the game's index without a
    // test, relying on the equal lengths of results and game list. Counts go through intwaarde and
    // the time through reeelwaarde, in line with the kind of each variable.
    const auto geval = [&](const tresultaat& r, std::int32_t speler, std::size_t spel, const tplay& p) {
        tpersoon& c = set->nieuwpersoon();
        const auto geheel = [&](tvariabele& v, std::int32_t x) {
            tgegrecord g;
            g.intwaarde = x;
            set->zetwaarde(v, c, g);
        };
        if (naam)
            geheel(*naam, speler);
        geheel(goed, r.goed[spel]);
        if (fout)
            geheel(*fout, r.fout[spel]);
        geheel(woorden, p.aantal);
        tgegrecord t;
        t.reeelwaarde = p.tijd;
        set->zetwaarde(tijd, c, t);
        geheel(nummer, static_cast<std::int32_t>(spel) + 1);
    };
    if (alleen) {
        for (std::size_t j = 0; j < spellen.size(); ++j)
            geval(individueel, 0, j, spellen[j]);
    } else {
        // Cases are grouped by player, with the games in playing order: 20 players and 3 games
        // give 60 cases, the first three for player 0.
        for (std::size_t i = 0; i < spelers.size(); ++i)
            for (std::size_t j = 0; j < klasspellen.size(); ++j)
                geval(spelers[i], static_cast<std::int32_t>(i), j, klasspellen[j]);
    }
    return set;
}

// Counts the stored entries, so a result that was never typed in takes part as 0. With players it
// comes to players times games.
std::int32_t tgeheugen::aantalresultaten() const
{
    if (modus == tgeheugenmodus::individueel)
        return static_cast<std::int32_t>(individueel.goed.size());
    std::int32_t n = 0;
    for (const tresultaat& s : spelers)
        n += static_cast<std::int32_t>(s.goed.size());
    return n;
}

std::optional<tgeheugentoets> tgeheugen::ttoets() const
{
    // Sum and sum of squares of the good counts, over all players and games of the mode. For 5, 6,
    // 7, 8 and 9 they are 35 and 255, which gives a mean of 7 and a sample standard deviation of
    // about 1.58.
    long double s = 0, ss = 0;
    const auto tel = [&](const tresultaat& r) {
        for (std::int32_t g : r.goed) {
            s += g;
            ss += static_cast<long double>(g) * g;
        }
    };
    if (modus == tgeheugenmodus::individueel)
        tel(individueel);
    else
        for (const tresultaat& r : spelers)
            tel(r);
    const std::int32_t n = aantalresultaten();
    if (n < 5)
        return std::nullopt;
    // The page computes t = (mean - 7) / (s / sqrt(n)) with n - 1 degrees of freedom, so it
    // needs the sample standard deviation.
    return tgeheugentoets{n, s / n, sdsteekproef(n, ss, s)};
}

std::vector<QPoint> geheugenwoordplaatsen(int breedte, int hoogte, int h, std::int32_t K, int breedstewoord)
{
    // Keeps the divisions by h and r valid when the line height is 0 or the area is lower than one
    // line.
    h = std::max(h, 1);
    const int r = std::max(hoogte / h, 1);
    // Words fill a column from top to bottom before the next starts. With hoogte 400, h 20 and K
    // 45 there are 20 rows and 46 / 20 + 1 = 3 columns. With breedte 610 and a widest word of 100,
    // w is the smaller of 200 and 130, so word 25 lands at x = 140, y = 100. The column count can
    // be one more than needed, which only narrows the spacing.
    const int c = (K + 1) / r + 1;
    const int w = std::min((breedte - 10) / c, breedstewoord + 30);
    std::vector<QPoint> plaatsen;
    plaatsen.reserve(static_cast<std::size_t>(std::max(K, 0)));
    for (std::int32_t i = 0; i < K; ++i)
        plaatsen.emplace_back(10 + (i / r) * w, h * (i % r));
    return plaatsen;
}

// The lines can go to leesspelers as they are, since it trims them and drops the blank ones.
QStringList leesnamenbestand(const QByteArray& bytes)
{
    return regelsutf8of1252(bytes);
}

} // namespace pm
