/*
 * Keeps the names of the formula language and finds the one a text begins with. Rows of two
 * constant lists become owned entries, appended in order; the first matching name wins, so a
 * lookup depends on where an entry stands. A set of upper-cased first letters goes with the
 * entries, filled as they are appended and rebuilt when the simulation aggregates come or go. User
 * functions stand in square brackets, so that the same prefix search matches their whole name.
 */
#include "maths/functietabel.h"

#include <algorithm>

#include "maths/formulescanner.h"
#include "maths/simulatievars.h"
#include "platform/codepage.h"

namespace pm {

namespace {

// The longer of two names with a common start has to come first to be found: with "sqr" before
// "sqrt", the text "sqrt(4)" would match "sqr" and leave "t(4)".
const std::vector<TNameTable::tingebouwd> ingebouwd = {
    {"min", 133, -1, 0},    {"max", 134, -1, 1},     {"sin", 144, 1, 1},        {"cos", 145, 1, 1},
    {"tan", 146, 1, 1},     {"cot", 147, 1, 1},      {"abs", 137, 1, 1},        {"exp", 148, 1, 0},
    {"ln", 149, 1, 0},      {"log", 150, 1, 1},      {"sqrt", 151, 1, 1},       {"sqr", 152, 1, 1},
    {"sgn", 154, 1, 1},     {"int", 155, 1, 1},      {"\x88", 163, 0, 5}, // the number e
    {"\xfb", 151, 1, 5},                                                  // the root sign
    {"if", 169, 3, 0},      {"if", 169, 3, -1},      {"AND", 166, 1, -1},       {"NOT", 168, 1, 0},
    {"OR", 167, 1, -1},     {"if\xaf", 159, 2, 5},   {"@mean", 191, 1, 2},      {"@sum", 190, 1, 2},
    {"@count", 194, 1, 2},  {"@var", 195, 1, 2},     {"@squaresum", 192, 1, 2}, {"@sd", 193, 1, 2},
    {"@z", 198, 1, 2},      {"@max", 196, 1, 2},     {"@min", 197, 1, 2},       {"and", 166, 1, -1},
    {"not", 168, 1, 0},     {"or", 167, 1, -1},      {"Poisson", 200, 1, 3},    {"Bernouilli", 201, 1, 3},
    {"Random", 202, 1, 3},  {"Binomial", 187, 2, 3}, {"Norm", 203, 2, 3},       {"exponential", 206, 1, 3},
    {"Uniform", 205, 1, 3}, {"code", 184, -1, 5},    {"perm", 188, 2, 1},       {"comb", 189, 2, 1},
    {"fac", 186, 1, 1},
};

// Each "part" name stands before its shorter namesake, as countpart before count, because the
// first prefix match wins. Repeated rows change nothing for a lookup.
const std::vector<TNameTable::tingebouwd> simulaties = {
    {"countpart", 210, 3, -1},
    {"SDpart", 223, 3, -1},
    {"meanpart", 221, 3, -1},
    {"countpart", 210, 3, -1},
    {"sumpart", 227, 3, -1},
    {"sumpart", 227, 3, -1},
    {"meanpart", 221, 3, -1},
    {"SDpart", 223, 3, -1},
    {"medianpart", 235, 3, -1},
    {"q1part", 236, 3, -1},
    {"q3part", 237, 3, -1},
    {"Sum", 213, 1, -1},
    {"V", 211, 0, -1},
    {"mean", 220, 1, -1},
    {"SD", 222, 1, -1},
    {"nvar", 230, 0, -1},
    {"meanpart", 221, 3, -1},
    {"count", 209, 1, -1},
    {"count", 209, 1, -1},
    {"Sum", 213, 1, -1},
    {"mean", 220, 1, -1},
    {"median", 234, 1, -1},
    {"median", 234, 1, -1},
    {"q1", 232, 1, -1},
    {"q3", 233, 1, -1},
    {"uniquenumbers", 231, 1, -1},
    {"uniquenumbers", 231, 1, -1},
    {"SD", 222, 1, -1},
    {"nvar", 230, 0, -1},
    {"skewnesspart", 241, 1, -1},
    {"curtosispart", 242, 1, -1},
    {"skewnesspart", 241, 1, -1},
    {"skewness", 239, 1, -1},
    {"curtosispart", 242, 1, -1},
    {"countpart", 210, 3, -1},
    {"count", 209, 1, -1},
    {"Skewness", 239, 1, -1},
    {"skewness", 239, 1, -1},
    {"Kurtosis", 240, 1, -1},
    {"curtosis", 240, 1, -1},
};

// Names whose entries carry this code are user functions, written in brackets.
constexpr std::uint8_t bracketcode = 175;

std::unique_ptr<TFunDesc> maakentry(const TNameTable::tingebouwd& rij)
{
    auto e = std::make_unique<TFunDesc>();
    e->naam = decode1252(QByteArray(rij.naam));
    e->code = rij.code;
    e->aantalargumenten = rij.aantalargumenten;
    e->menugroep = rij.menugroep;
    return e;
}

QChar beginletter(const QString& naam)
{
    return naam.isEmpty() ? QChar() : naam[0].toUpper();
}

} // namespace

// Has to hold for every code in simulaties and for none in ingebouwd: verwijdersimulaties erases
// whatever this accepts.
bool issimulatiecode(std::uint8_t c)
{
    return c == 209 || c == 210 || c == 211 || c == 213 || (c >= 220 && c <= 223) || c == 227 ||
           (c >= 230 && c <= 237) || (c >= 239 && c <= 242);
}

const std::vector<TNameTable::tingebouwd>& ingebouwdefuncties()
{
    return ingebouwd;
}

QString haaknaam(QString naam)
{
    trimtekst(naam);
    return QLatin1Char('[') + naam + QLatin1Char(']');
}

// Uses voegtoe and not Insertpointer: the names go in as the list has them, and a virtual call
// from a constructor would not reach an override.
TNameTable::TNameTable(const std::vector<tingebouwd>& lijst)
{
    for (const tingebouwd& rij : lijst)
        voegtoe(maakentry(rij));
}

int TNameTable::Compare(const QString& a, const QString& b) const
{
    const qsizetype n = std::min(a.size(), b.size());
    const int c = QStringView(a).left(n).compare(QStringView(b).left(n), Qt::CaseInsensitive);
    if (c != 0)
        return c;
    // Makes the longer name sort first when one begins the other: "sqrt" against "sqr" gives 3 - 4
    // = -1.
    return static_cast<int>(b.size() - a.size());
}

const TFunDesc* TNameTable::Vind(const QString& tekst) const
{
    QString t = tekst;
    if (t.startsWith(QLatin1Char('[')))
        normaliseerhaken(t);
    for (const auto& e : entries_) {
        // An empty name would match every text without consuming any of it.
        if (!e->naam.isEmpty() && t.startsWith(e->naam, Qt::CaseInsensitive))
            return e.get();
    }
    return nullptr;
}

void TNameTable::voegtoe(std::unique_ptr<TFunDesc> entry)
{
    if (!entry->naam.isEmpty())
        beginletters_.insert(beginletter(entry->naam));
    entries_.push_back(std::move(entry));
}

void TNameTable::Insertpointer(std::unique_ptr<TFunDesc> entry)
{
    // The brackets go on before voegtoe, so the first letter recorded is "[" and FindFunctie can
    // find the entry.
    if (entry->code == bracketcode)
        entry->naam = haaknaam(entry->naam);
    voegtoe(std::move(entry));
}

// The closing bracket turns the prefix search into a whole-name one: the text "[rate]" does not
// begin with an entry "[ra]".
const TFunDesc* TNameTable::FindFunctie(QString naam) const
{
    return Vind(haaknaam(std::move(naam)));
}

void TNameTable::VerwijderFunctie(const QString& naam)
{
    if (const TFunDesc* e = FindFunctie(naam))
        Freepointer(e);
}

void TNameTable::verwijderdomein(std::uint8_t code)
{
    for (const auto& e : entries_)
        if (e->code == code) {
            // Erasing invalidates the loop's iterators, so the return must follow at once; a
            // second entry with this code stays.
            Freepointer(e.get());
            return;
        }
}

// Replaces the first entry with this code, if there is one. The new entry goes to the end, so an
// earlier name that begins the same text wins over it.
void TNameTable::Toevoegen(const QString& naam, std::uint8_t code)
{
    verwijderdomein(code);
    auto e = std::make_unique<TFunDesc>();
    e->naam = naam;
    e->code = code;
    Insertpointer(std::move(e));
}

// Destroys the entry, so pointers to it from Vind or FindFunctie are dead afterwards. A pointer
// that is not in the table, null included, does nothing. The first letters are left alone.
void TNameTable::Freepointer(const TFunDesc* entry)
{
    auto it = std::find_if(entries_.begin(), entries_.end(), [entry](const auto& e) { return e.get() == entry; });
    if (it != entries_.end())
        entries_.erase(it);
}

void TNameTable::Deletepointer(const TFunDesc* entry)
{
    // Read before Freepointer destroys the entry.
    const QChar c = entry ? beginletter(entry->naam) : QChar();
    Freepointer(entry);
    if (c.isNull())
        return;
    // The letter goes only with its last user: without "cos", "C" stays because of "cot".
    const bool nogeen =
        std::any_of(entries_.begin(), entries_.end(), [c](const auto& e) { return beginletter(e->naam) == c; });
    if (!nogeen)
        beginletters_.remove(c);
}

void TNameTable::herbouwbeginletters()
{
    beginletters_.clear();
    for (const auto& e : entries_)
        if (!e->naam.isEmpty())
            beginletters_.insert(beginletter(e->naam));
}

// The rows go after all that is there, so existing names win; a second call would append them
// again.
void TNameTable::toevoegensimulaties()
{
    for (const tingebouwd& rij : simulaties)
        entries_.push_back(maakentry(rij));
    herbouwbeginletters();
}

void TNameTable::verwijdersimulaties()
{
    std::erase_if(entries_, [](const auto& e) { return issimulatiecode(e->code); });
    // Rebuilt rather than added to, so the letters of the removed names go too.
    herbouwbeginletters();
    eerstesimulatievariabele = -1;
}

QStringList TNameTable::menuopschriften(std::initializer_list<std::int32_t> groepen) const
{
    QStringList lijst;
    for (const auto& e : entries_) {
        if (std::find(groepen.begin(), groepen.end(), e->menugroep) == groepen.end())
            continue;
        QString t = e->naam;
        // Two arguments give "perm(  ;  )", three "if(   ;   ;  )"; one argument and any number
        // (-1) share "(  )".
        switch (e->aantalargumenten) {
        case 0: break;
        case 2: t += QStringLiteral("(  ;  )"); break;
        case 3: t += QStringLiteral("(   ;   ;  )"); break;
        default: t += QStringLiteral("(  )"); break;
        }
        t = t.trimmed();
        // "not(  )" after "NOT(  )" is the same item to the user.
        if (!lijst.contains(t, Qt::CaseInsensitive))
            lijst << t;
    }
    return lijst;
}

TNameTable& naamtabelstat()
{
    static TNameTable tabel(ingebouwd);
    return tabel;
}

} // namespace pm
