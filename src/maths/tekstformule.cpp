/*
 * Turns the text of a formula into a graph of nodes and, for a text without variables, into a
 * number. The scanner cuts the text into tokens on demand, asking the name table where a function
 * name starts, and the recursive-descent parser builds nodes from them while looking one token
 * ahead. Scanner and parser are coupled: the parser switches the scanner's comma setting and moves
 * its position, so tokens must be read strictly in step with the parsing. The graph owns the
 * nodes, and evaluation stores each result in the node itself. Syntax errors travel as an internal
 * exception that becomes a message and a position at the entry point.
 */
#include "maths/tekstformule.h"

#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <tuple>

#include "core/vars.h"
#include "maths/balkzoeker.h"
#include "platform/codepage.h"

namespace pm {
namespace tekstformule {

namespace {

// One row of the name table. An argument count of -1 means a list of one or more; haakje marks a
// name that only counts as a function when an opening parenthesis follows.
struct trij {
    const char* naam; // Windows-1252 bytes
    std::uint8_t code;
    std::int32_t argumenten;
    bool haakje;
};

// The order of rows does not decide between sin and sinh, since the lookup takes the longest
// match. The codes are the ones the parser and rekenknoop test as bare numbers, so change them
// together.
const trij rijen[] = {
    {"sinh", 138, 1, false},     {"cosh", 139, 1, false},     {"tanh", 140, 1, false},   {"coth", 141, 1, false},
    {"arcsin", 156, 1, false},   {"\x1e", 180, 0, false},     {"min", 133, -1, true},    {"max", 134, -1, true},
    {"arccos", 157, 1, false},   {"arctan", 135, 1, false},   {"arccot", 136, 1, false}, {"sin", 144, 1, false},
    {"cos", 145, 1, false},      {"tan", 146, 1, false},      {"cot", 147, 1, false},    {"abs", 137, 1, true},
    {"_abs", 137, 1, true},      {"cosec", 142, 1, false},    {"sec", 143, 1, false},    {"exp", 148, 1, false},
    {"ln", 149, 1, false},       {"log", 150, 1, false},      {"sqrt", 151, 1, false},   {"sqr", 152, 1, false},
    {"bl", 153, 1, false},       {"sgn", 154, 1, false},      {"int", 155, 1, false},    {"\x88", 163, 0, false},
    {"\xfb", 151, 1, false},     {"if", 169, 3, true},        {"if\xaf", 159, 2, false}, {"_breuk", 182, 2, false},
    {"_wortel", 151, 1, false},  {"_nwortel", 201, 2, false}, {"_nlog", 190, 2, false},  {"absoluut", 203, 1, false},
    {"rational", 176, 3, false}, {"rat", 177, 1, false},      {"grad", 178, 3, false},   {"area", 179, 4, false},
    {"fac", 186, 1, true},       {"bin", 187, 2, true},       {"norm", 188, 3, true},    {"cnorm", 189, 1, true},
};

constexpr std::uint8_t codelog = 150;
constexpr std::uint8_t codemacht = 94;

bool isletter(QChar c)
{
    return c.isLetter();
}

// Character 30 is no letter but is a name in the table, so it has to be let through here to reach
// the lookup.
bool beginnaam(QChar c)
{
    return isletter(c) || c == QLatin1Char('_') || c == QChar(30) || c == QLatin1Char('[');
}

struct tparsefout {
    QString tekst;
    std::int32_t positie;
};

// Each parse method expects tok_ to hold the first token of its construct and leaves in it the
// first token after that. From loose to tight binding the chain is som, term, macht, factor.
class tparser {
public:
    tparser(TScanner& s, TDag& g) : s_(s), g_(g) {}

    void ontleed()
    {
        volgende();
        TNode* w = som();
        if (tok_.soort == '=') {
            volgende();
            // A single comparison is allowed at the top level. Code 174, the <> sign, is left out,
            // so it ends as an unexpected symbol below.
            w = g_.nieuw(knoop::functie, 162, w, som());
        } else if (s_.relatiemodus() && tok_.soort == soort::relatie && tok_.code != 174) {
            const std::uint8_t code = tok_.code;
            volgende();
            w = g_.nieuw(knoop::functie, code, w, som());
        }
        if (tok_.soort != soort::einde)
            onverwacht();
        // The root is set only once the whole text has been consumed; after an error it is not
        // assigned.
        g_.wortel = w;
    }

private:
    void volgende() { tok_ = s_.volgendtoken(); }

    [[noreturn]] void fout(const QString& tekst)
    {
        // The scanner is moved to the end before the throw; the reported position is that of the
        // current token, not of the scanner.
        s_.naareinde();
        throw tparsefout{tekst, tok_.positie};
    }
    [[noreturn]] void onverwacht()
    {
        if (tok_.tekst.trimmed().isEmpty())
            fout(QStringLiteral("fault formula"));
        fout(QStringLiteral("unexpected symbol: ") + tok_.tekst);
    }
    void verwacht(char c)
    {
        if (tok_.soort != c)
            fout(QChar(QLatin1Char(c)) + QStringLiteral(" expected instead of ") + tok_.tekst);
        volgende();
    }

    // Tells whether a token can start a factor with no operator before it, which means
    // multiplication. Plus and minus are absent, otherwise a-b would become a times -b.
    bool begintoperand() const
    {
        switch (tok_.soort) {
        case soort::naam:
        case soort::functie:
        case soort::getal:
        case '(':
        case '{':
        case '|': return true;
        default: return false;
        }
    }

    // Builds to the left, so 8-3-2 becomes (8-3)-2 = 3.
    TNode* som()
    {
        TNode* t = term();
        while (tok_.soort == '+' || tok_.soort == '-') {
            const std::uint8_t code = tok_.soort == '+' ? 129 : 128;
            volgende();
            t = g_.nieuw(knoop::functie, code, t, term());
        }
        return t;
    }

    // Written and implied multiplication rank equally with division and group from the left: 6/2x
    // is (6/2)*x.
    TNode* term()
    {
        TNode* t = macht();
        for (;;) {
            if (tok_.soort == '*' || tok_.soort == '/') {
                const std::uint8_t code = tok_.soort == '*' ? 130 : 131;
                volgende();
                t = g_.nieuw(knoop::functie, code, t, macht());
            } else if (begintoperand()) {
                t = g_.nieuw(knoop::functie, 130, t, macht());
            } else {
                return t;
            }
        }
    }

    // Takes one exponent, itself a factor, so 2^3x is (2^3)*x. A chain such as 2^3^2 is not
    // grouped here and needs parentheses.
    TNode* macht()
    {
        TNode* f = factor();
        if (tok_.soort == '^') {
            volgende();
            f = g_.nieuw(knoop::functie, codemacht, f, factor());
        }
        return f;
    }

    TNode* factor()
    {
        switch (tok_.soort) {
        case soort::getal: {
            TNode* k = g_.nieuw(knoop::getal, 0);
            k->waarde = tok_.waarde;
            volgende();
            return k;
        }
        case soort::naam: {
            TNode* k = g_.variabele(tok_.tekst);
            volgende();
            return k;
        }
        case soort::functie: return functie();
        case '+':
        case '-': {
            const std::uint8_t code = tok_.soort == '+' ? 161 : 158;
            volgende();
            // The sign applies to a whole power: -2^2 is -(2^2) = -4.
            return g_.nieuw(knoop::functie, code, macht());
        }
        case '(': {
            volgende();
            TNode* k = som();
            verwacht(')');
            return k;
        }
        case '{': {
            volgende();
            TNode* k = som();
            verwacht('}');
            // Braces give the same code as abs.
            return g_.nieuw(knoop::functie, 137, k);
        }
        case '|':
            // The search for the role of this bar reads ahead through the same scanner. The
            // position is therefore put back on the bar, and the factor is parsed again from
            // there.
            if (!absolutebalk(s_, tok_))
                fout(QStringLiteral("wrong absolute symbol"));
            s_.zethuidig(tok_.positie);
            volgende();
            return factor();
        // A leading ^ introduces the base of a logarithm: ^2log 8 gives a log node with 8 on the
        // left and 2 on the right.
        case '^': {
            volgende();
            TNode* basis = factor();
            if (tok_.soort != soort::functie || tok_.code != codelog)
                fout(QStringLiteral("expected logarithm"));
            TNode* log = functie();
            log->rechts = basis;
            return log;
        }
        case '[': fout(QStringLiteral("[ is not followed by a valid user function"));
        default: onverwacht();
        }
    }

    // Accepts an exponent between name and argument: sin^2 x is parsed as (sin x)^2. The token is
    // copied first because reading on overwrites tok_.
    TNode* functie()
    {
        const TToken f = tok_;
        volgende();
        TNode* exponent = nullptr;
        if (tok_.soort == '^') {
            volgende();
            exponent = factor();
        }
        TNode* k = nullptr;
        if (f.aantalargumenten == 0) {
            k = g_.nieuw(knoop::functie, f.code);
        } else if (f.aantalargumenten == 1 && tok_.soort != '(') {
            TNode* arg = macht();
            // Without parentheses the argument runs on over factors that touch it: sin 2x is
            // sin(2x), but in sin 2 x the blank ends the argument and the result is sin(2)*x.
            while (begintoperand() && !tok_.blankvoor)
                arg = g_.nieuw(knoop::functie, 130, arg, macht());
            k = g_.nieuw(knoop::functie, f.code, arg);
        } else {
            const bool isif = f.code == 169;
            // The switch must come before the opening parenthesis is consumed, because that step
            // already scans the first token of the condition. For the same reason it is set again
            // before the closing one is consumed.
            if (isif)
                s_.komma = false;
            verwacht('(');
            std::vector<TNode*> args;
            args.push_back(isif ? voorwaarde() : som());
            while (tok_.soort == ';') {
                volgende();
                args.push_back(som());
            }
            // Checks the minimum only; a count of -1 skips the check.
            if (f.aantalargumenten > 0 && static_cast<int>(args.size()) < f.aantalargumenten)
                fout(QStringLiteral("fault formula"));
            if (isif)
                s_.komma = true;
            verwacht(')');
            // Arguments are chained from the back with code 181: a, b, c becomes 181(a, 181(b,
            // c)). A single argument is passed on without a list node.
            TNode* lijst = args.back();
            for (auto it = args.rbegin() + 1; it != args.rend(); ++it)
                lijst = g_.nieuw(knoop::functie, 181, *it, lijst);
            k = g_.nieuw(knoop::functie, f.code, lijst);
        }
        if (exponent)
            k = g_.nieuw(knoop::functie, codemacht, k, exponent);
        return k;
    }

    // AND and OR have equal rank and group from the left, so a OR b AND c means (a OR b) AND c.
    TNode* voorwaarde()
    {
        TNode* v = vergelijking();
        while (tok_.soort == soort::woord &&
               (tok_.tekst == QLatin1String("AND") || tok_.tekst == QLatin1String("OR"))) {
            const std::uint8_t code = tok_.tekst == QLatin1String("AND") ? 166 : 167;
            volgende();
            v = g_.nieuw(knoop::functie, code, v, vergelijking());
        }
        return v;
    }

    TNode* vergelijking()
    {
        TNode* l = operand();
        if (tok_.soort == soort::relatie || tok_.soort == '=') {
            const std::uint8_t code = tok_.soort == '=' ? 162 : tok_.code;
            volgende();
            return g_.nieuw(knoop::functie, code, l, operand());
        }
        return l;
    }

    // NOT binds tighter than a comparison: NOT a = b is (NOT a) = b, so negating the comparison
    // takes parentheses.
    TNode* operand()
    {
        if (tok_.soort == soort::woord && tok_.tekst == QLatin1String("NOT")) {
            volgende();
            return g_.nieuw(knoop::functie, 168, operand());
        }
        if (tok_.soort == '(') {
            // A parenthesis holds a condition here; a sum in it is a condition too.
            volgende();
            TNode* v = voorwaarde();
            verwacht(')');
            return v;
        }
        return som();
    }

    TScanner& s_;
    TDag& g_;
    TToken tok_;
};

} // namespace

TNameTable::TNameTable()
{
    for (const trij& r : rijen)
        entries_.push_back(TFunDesc{decode1252(QByteArray(r.naam)), r.code, r.argumenten, r.haakje});
}

// Finds the longest name starting at positie, ignoring case, or returns nullptr. The result points
// into the table, so it must not outlive it.
const TFunDesc* TNameTable::Vind(const QString& tekst, qsizetype positie) const
{
    const QStringView rest = QStringView(tekst).mid(positie);
    const TFunDesc* beste = nullptr;
    for (const TFunDesc& e : entries_) {
        if (beste && e.naam.size() <= beste->naam.size())
            continue;
        if (!rest.startsWith(e.naam, Qt::CaseInsensitive))
            continue;
        // Blanks may stand between name and parenthesis. Without the parenthesis, min is not a
        // function here and its letters can be read as variable names.
        if (e.haakje) {
            qsizetype i = e.naam.size();
            while (i < rest.size() && rest[i] == QLatin1Char(' '))
                ++i;
            if (i >= rest.size() || rest[i] != QLatin1Char('('))
                continue;
        }
        beste = &e;
    }
    return beste;
}

const TNameTable& naamtabel()
{
    static const TNameTable tabel;
    return tabel;
}

void TScanner::leesgetal(TToken& t)
{
    const auto isscheiding = [&](QChar c) { return c == QLatin1Char('.') || (komma && c == QLatin1Char(',')); };
    // A separator right after a name is a multiplication sign: x.5 is x times 5, while x .5 has a
    // blank and yields the number 0.5.
    if (isscheiding(teken(huidig_)) && laatstesoort_ == soort::naam && !t.blankvoor) {
        t.soort = '*';
        ++huidig_;
        return;
    }
    long double w = 0;
    bool voor = false;
    while (teken(huidig_).isDigit()) {
        w = w * 10 + teken(huidig_).digitValue();
        voor = true;
        ++huidig_;
    }
    bool na = false;
    if (isscheiding(teken(huidig_))) {
        ++huidig_;
        long double schaal = 0.1L;
        while (teken(huidig_).isDigit()) {
            // Decimals are added with a shrinking weight: 2.75 is 2 + 0.7 + 0.05.
            w += schaal * teken(huidig_).digitValue();
            schaal /= 10;
            na = true;
            ++huidig_;
        }
    }
    // A separator with no digit on either side is a multiplication sign as well.
    if (!voor && !na) {
        t.soort = '*';
        return;
    }
    t.soort = soort::getal;
    t.waarde = w;
}

TToken TScanner::volgendtoken()
{
    TToken t;
    const qsizetype begin = huidig_;
    while (teken(huidig_) == QLatin1Char(' '))
        ++huidig_;
    t.blankvoor = huidig_ > begin;
    t.positie = static_cast<std::int32_t>(huidig_);
    const QChar c = teken(huidig_);
    if (huidig_ >= tekst_.size()) {
        t.soort = soort::einde;
    } else if (c.isDigit() || c == QLatin1Char('.') || (komma && c == QLatin1Char(','))) {
        leesgetal(t);
    } else if (c == QLatin1Char('<') || c == QLatin1Char('=') || c == QLatin1Char('>')) {
        const QChar d = teken(huidig_ + 1);
        const auto twee = [&](std::uint8_t code) {
            t.soort = soort::relatie;
            t.code = code;
            huidig_ += 2;
        };
        if ((c == QLatin1Char('<') && d == QLatin1Char('=')) || (c == QLatin1Char('=') && d == QLatin1Char('<')))
            twee(172);
        else if ((c == QLatin1Char('>') && d == QLatin1Char('=')) || (c == QLatin1Char('=') && d == QLatin1Char('>')))
            twee(173);
        else if (c == QLatin1Char('<') && d == QLatin1Char('>'))
            twee(174);
        else {
            // A lone = keeps its own kind, so the parser accepts it at the top level even when
            // relation mode is off.
            t.soort = c == QLatin1Char('=') ? int('=') : int(soort::relatie);
            t.code = c == QLatin1Char('<') ? 165 : c == QLatin1Char('>') ? 164 : 0;
            ++huidig_;
        }
    } else if (beginnaam(c)) {
        if (const TFunDesc* f = naamtabel().Vind(tekst_, huidig_)) {
            t.soort = soort::functie;
            t.code = f->code;
            t.aantalargumenten = f->aantalargumenten;
            huidig_ += f->naam.size();
        } else if (c == QLatin1Char('[')) {
            t.soort = '[';
            ++huidig_;
        } else {
            ++huidig_;
            // A name stops where a function name begins, so xsin y gives x and then sin. Digits
            // end it too: x2 is x times 2.
            while (huidig_ < tekst_.size() && (isletter(teken(huidig_)) || teken(huidig_) == QLatin1Char('\'')) &&
                   !naamtabel().Vind(tekst_, huidig_))
                ++huidig_;
            t.soort = soort::naam;
        }
    } else {
        // Other characters become their own kind, which is why the parser can compare soort with
        // character literals.
        t.soort = c.unicode();
        ++huidig_;
    }
    t.tekst = tekst_.mid(t.positie, huidig_ - t.positie);
    // Only these exact capitals are logical words; and in lower case stays a name.
    if (t.soort == soort::naam &&
        (t.tekst == QLatin1String("AND") || t.tekst == QLatin1String("OR") || t.tekst == QLatin1String("NOT")))
        t.soort = soort::woord;
    laatstesoort_ = t.soort;
    return t;
}

bool absolutebalk(TScanner& scanner, const TToken& balk)
{
    auto volgend = [&scanner] {
        const TToken t = scanner.volgendtoken();
        return tbalktoken{t.soort, t.aantalargumenten, t.positie};
    };
    tbalkzoeker zoeker(scanner, volgend, tbalksoorten{soort::einde, soort::functie, -1});
    return zoeker.opent(balk.positie);
}

// The graph owns every node and the links are plain pointers. Each node has its own allocation, so
// pointers stay valid while knopen_ grows, and all nodes die with the graph.
TNode* TDag::nieuw(std::uint8_t soort, std::uint8_t code, TNode* links, TNode* rechts)
{
    auto k = std::make_unique<TNode>();
    k->soort = soort;
    k->code = code;
    k->links = links;
    k->rechts = rechts;
    knopen_.push_back(std::move(k));
    return knopen_.back().get();
}

// One node per name, compared with case: in x+x both links point to the same node, which makes
// this a graph and not a tree.
TNode* TDag::variabele(const QString& naam)
{
    for (const auto& k : knopen_)
        if (k->soort == knoop::variabele && k->naam == naam)
            return k.get();
    TNode* k = nieuw(knoop::variabele, 0);
    k->naam = naam;
    return k;
}

// Works from the leaves up: for 2+3*4 the product node gets 12 first, then the sum gets 14. ok is
// only ever cleared here, so the caller must set it to true beforehand.
void rekenknoop(TNode& k, bool& ok)
{
    if (k.soort == knoop::functie) {
        if (k.links)
            rekenknoop(*k.links, ok);
        if (k.rechts)
            rekenknoop(*k.rechts, ok);
    }
    if (!ok)
        return;
    switch (k.soort) {
    case knoop::variabele: ok = false; return;
    // The cast keeps the division in long double: 1 over 2 gives 0.5.
    case knoop::breuk: k.waarde = static_cast<long double>(k.teller) / k.noemer; return;
    case knoop::getal: return;
    default: break;
    }
    // A missing operand counts as 0. Comparisons and logical codes yield 1 or 0, and both sides
    // have been computed by then, without short-circuiting.
    const long double l = k.links ? k.links->waarde : 0;
    const long double r = k.rechts ? k.rechts->waarde : 0;
    switch (k.code) {
    case 128: k.waarde = l - r; break;
    case 129: k.waarde = l + r; break;
    case 130: k.waarde = l * r; break;
    case 131: k.waarde = l / r; break;
    case 144: k.waarde = std::sin(l); break;
    case 145: k.waarde = std::cos(l); break;
    case 151: k.waarde = std::sqrt(l); break;
    case 158: k.waarde = -l; break;
    case 161: k.waarde = l; break;
    case 162: k.waarde = l == r; break;
    case 163: k.waarde = std::numbers::e_v<long double>; break;
    case 164: k.waarde = l > r; break;
    case 165: k.waarde = l < r; break;
    case 166: k.waarde = l != 0 && r != 0; break;
    case 167: k.waarde = l != 0 || r != 0; break;
    case 168: k.waarde = l == 0; break;
    case 180: k.waarde = std::numbers::pi_v<long double>; break;
    // A code without a case, such as 94 for a power, has no value here and clears ok.
    default: ok = false; break;
    }
}

// fout and foutpositie are written only when the result is false.
bool ontleed(TScanner& scanner, TDag& graaf, QString& fout, std::int32_t& foutpositie)
{
    try {
        tparser(scanner, graaf).ontleed();
        return true;
    } catch (const tparsefout& f) {
        fout = f.tekst;
        foutpositie = f.positie;
        return false;
    }
}

} // namespace tekstformule

long double evalueertekst(const QString& tekst, bool& ok)
{
    using namespace tekstformule;
    // Only the first 255 characters take part; anything beyond them is dropped without an error.
    QString buffer = tekst.left(255);
    TScanner scanner(buffer);
    TDag graaf;
    QString fout;
    std::int32_t positie = 0;
    if (!ontleed(scanner, graaf, fout, positie) || !graaf.wortel) {
        ok = false;
        return ongedefinieerd;
    }
    ok = true;
    rekenknoop(*graaf.wortel, ok);
    // A division by zero or a root of a negative number is no value a number field can hold.
    if (!ok || !std::isfinite(graaf.wortel->waarde)) {
        ok = false;
        return ongedefinieerd;
    }
    return graaf.wortel->waarde;
}

} // namespace pm
