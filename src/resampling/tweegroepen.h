#pragma once
// What the randomisation-test and bootstrap models share: two groups of numbers typed as lines,
// their token parse into values and balls, the five-number summary, the pooled t, the median of
// a resample, and the reading and writing of their files.
//
// A missing statistic is ongedefinieerd (1e100). The balls are owned by ballen; every other
// array of balls in the models holds references into it or owns balls of its own, as each says.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/algprocs.h"
#include "core/mynet.h"
#include "core/vars.h"
#include "platform/binstream.h"

namespace pm {

inline constexpr std::int32_t groepA = 0; // the group code of a ball of group A
inline constexpr std::int32_t groepB = 3;

// The five numbers of a sorted stretch.
struct tvijfgetallen {
    long double minimum = ongedefinieerd;
    long double kwartiel1 = ongedefinieerd;
    long double mediaan = ongedefinieerd;
    long double kwartiel3 = ongedefinieerd;
    long double maximum = ongedefinieerd;
};

// x[0 .. n-1] sorted ascending, n >= 1. For n >= 3 each quartile is the median of a half; an
// odd count puts its middle value in both halves when metmediaan, else in neither.
tvijfgetallen vijfgetallen(const long double* x, std::int32_t n, bool metmediaan);

// The median of x[0 .. n-1] (n >= 1), which it reorders: a selection of the middle values gives
// the median a full sort would.
long double mediaanvan(long double* x, std::int32_t n);

// Student's t with pooled variance; a group of one value adds nothing to the pooled variance.
// Missing without values in both groups, with a standard deviation of 0, or with one value in
// each group.
long double gepoolde_t(std::int32_t nA, std::int32_t nB, long double gemA, long double gemB, long double sdA,
                       long double sdB);

// The derived fields of the token parse of two groups. A parse builds a new set and takes it
// over only when every token read, so a failed parse leaves the last good one in place.
struct ttweegroependata {
    long double minimum = -10.0L; // smallest and largest value of both groups; -10 and 10 without values
    long double maximum = 10.0L;
    std::int32_t decimalen = 0;
    std::int32_t toondecimalen = 3;
    std::int32_t aantalA = 0;
    std::int32_t aantalB = 0;
    long double gemiddeldeA = ongedefinieerd;
    long double gemiddeldeB = ongedefinieerd;
    long double verschil = ongedefinieerd;
    long double mediaanverschil = ongedefinieerd;
    long double sdA = ongedefinieerd;
    long double sdB = ongedefinieerd;
    long double mediaanA = ongedefinieerd;
    long double mediaanB = ongedefinieerd;
    long double q1A = ongedefinieerd;
    long double q1B = ongedefinieerd;
    long double q3A = ongedefinieerd;
    long double q3B = ongedefinieerd;
    long double minA = ongedefinieerd;
    long double minB = ongedefinieerd;
    long double maxA = ongedefinieerd;
    long double maxB = ongedefinieerd;
    long double toets = ongedefinieerd;             // the "t-test" value
    std::vector<long double> waarden;               // all values, A first; each group's stretch sorted
    std::vector<std::unique_ptr<tposition>> ballen; // one per value in typed order, owned
    QStringList waardeteksten;                      // each value's text as typed
};

// Two groups typed as lines, and their token parse.
class ttweegroepen : public ttweegroependata {
public:
    QStringList lijstA;
    QStringList lijstB;
    // True after a parse that returned false, until one succeeds: the derived fields are still
    // those of the last good parse, which belong to other lists.
    bool lijstfout = false;

protected:
    // Per input line, A's lines first: the index of its first value and how many it gave.
    struct tregelwaarden {
        std::int32_t eerste = 0;
        std::int32_t aantal = 0;
    };
    // Parses lijstA and lijstB. On success every derived field is replaced, and perregel (when
    // given) holds one entry per line. On a token that is no number nothing derived changes,
    // foutmelding becomes "Wrong number in list" and the result is false.
    bool leestweegroepen(std::vector<tregelwaarden>* perregel = nullptr);
};

// How reading a file or an address went.
enum class tresamplinglezing : std::uint8_t {
    gelezen,        // read cleanly
    beschadigd,     // cut short, or a count or length beyond the bytes left
    nieuwereversie, // a version above the program's; its warning has been shown
    nietgeopend,    // no name, a file that cannot be opened, or an address not fetched
};

inline constexpr std::int32_t resamplingversie = 2;

// Reads the version; above resamplingversie it shows the warning and gives false.
bool leesresamplingversie(BinaryStream& s);

// Opens the name as a local file, or with adres also as an http(s) address fetched whole, and
// hands it to lees; nietgeopend when it cannot be opened.
tresamplinglezing leesresamplingbron(const QString& naam, bool adres,
                                     const std::function<tresamplinglezing(BinaryStream&)>& lees);

// Writes through a temporary file beside the target that is renamed over it. False, with the
// old file as it was, when the bytes cannot be made (a line over 32767 characters) or the file
// cannot be created, written or renamed.
bool bewaarresampling(const QString& naam, const std::function<void(BinaryStream&)>& schrijf);

// Where bewaarresampling hands its bytes to the temporary file; tests put a write that breaks
// off here. Returns true when every byte was written. The writer installed before is returned.
using tresamplingschrijver = std::function<bool(QIODevice& doel, const QByteArray& bytes)>;
tresamplingschrijver zetresamplingschrijver(tresamplingschrijver schrijver);

// The one message of a failed read (none for a clean read or a newer version, which has warned).
void meldlezing(tresamplinglezing uitkomst, const QString& naam);
// "Cannot save <name>".
void meldnietbewaard(const QString& naam);

// The model a window opens on: the pending start file, read once by address or by name and
// reported once, or else a new model.
template <class M> M& startmodel(std::unique_ptr<M>& huidig, QString& startbestand)
{
    if (huidig)
        return *huidig;
    const QString naam = startbestand;
    if (naam.isEmpty()) {
        huidig = std::make_unique<M>();
        return *huidig;
    }
    startbestand.clear();
    tresamplinglezing uitkomst = tresamplinglezing::gelezen;
    QString adres = naam;
    huidig = isnetadres(adres) ? M::laadvanurl(adres, uitkomst) : M::laadvanbestand(naam, uitkomst);
    meldlezing(uitkomst, naam);
    return *huidig;
}

// Open replaces the model only after a clean read; a failed one is reported and changes nothing.
template <class M> bool openmodel(std::unique_ptr<M>& huidig, const QString& naam)
{
    tresamplinglezing uitkomst = tresamplinglezing::gelezen;
    std::unique_ptr<M> nieuw = M::laadvanbestand(naam, uitkomst);
    if (uitkomst != tresamplinglezing::gelezen) {
        meldlezing(uitkomst, naam);
        return false;
    }
    huidig = std::move(nieuw);
    return true;
}

// Saves with the run's maximum; a failure is reported and the old file stays.
template <class M> bool bewaarmetmaximum(M& model, std::int32_t maxaantal, const QString& naam)
{
    model.maxaantal = maxaantal;
    if (model.bewaar(naam))
        return true;
    meldnietbewaard(naam);
    return false;
}

} // namespace pm
