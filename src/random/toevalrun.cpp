/*
 * Turns checked parameters and formula lines into a new data set and fills it one case per step.
 * startcheck builds the columns in nieuwesetup and compiles the formulas, start hands that setup
 * over to huidigesetup and creates the generator, and volgendestap then draws one step, so they
 * must run in that order. The column pointers, v1_ and the global eerstesimulatievariabele tie a
 * step to the layout that the check produced. The functions at the end map table columns onto
 * those variables and format their cells.
 */
#include "random/toevalrun.h"

#include <cmath>
#include <exception>

#include "core/algprocs.h"
#include "core/persoon.h"
#include "core/taal.h"
#include "core/vars.h"
#include "maths/formuleevaluator.h"
#include "maths/formuleparser.h"
#include "maths/simulatievars.h"

namespace pm {

namespace {

// Decides which value field and which minimum and maximum pair of a variable are in use; verbreed
// and zet must agree on this, so both ask here.
bool isgeheel(std::int16_t soort)
{
    return soort == soortInteger || soort == soortLabel;
}

std::unique_ptr<tvariabele> nieuwevariabele(const QString& naam, std::int16_t soort, std::int16_t decimalen)
{
    auto v = std::make_unique<tvariabele>();
    v->naam = naam;
    v->soort = soort;
    v->ndecimalen = decimalen;
    return v;
}

// A parser exception counts as a plain refusal, and the parser's own text in fout is dropped:
// checkformules words the message itself, with the line number.
bool ontleed(const QString& expressie, tsetup& set, tstatformule& f)
{
    std::int32_t aantal = 0;
    bool ok = false;
    QString fout;
    try {
        ontleedformule(expressie, f.code, aantal, f.constanten, ok, fout, set);
    } catch (const std::exception&) {
        ok = false;
    }
    return ok;
}

// The extremes start at sentinel values, so the first value replaces both: after a single 7 the
// minimum and the maximum are 7. The integer branch truncates, so callers must hand over an
// already rounded x.
void verbreed(tvariabele& v, long double x)
{
    if (isgeheel(v.soort)) {
        const auto i = static_cast<std::int32_t>(x);
        if (v.intminimum == minongedefinieerdint || i < v.intminimum)
            v.intminimum = i;
        if (v.intmaximum == ongedefinieerdint || i > v.intmaximum)
            v.intmaximum = i;
    } else {
        if (v.reeelminimum == -ongedefinieerd || x < v.reeelminimum)
            v.reeelminimum = x;
        if (v.reeelmaximum == ongedefinieerd || x > v.reeelmaximum)
            v.reeelmaximum = x;
    }
}

void zet(tsetup& set, tvariabele& v, tpersoon& p, long double x)
{
    tgegrecord w;
    if (isgeheel(v.soort))
        w.intwaarde = static_cast<std::int32_t>(x);
    else
        w.reeelwaarde = x;
    set.zetwaarde(v, p, w);
}

} // namespace

// Splits one line into name and expression. The line "[a b] = V1*2 // note" loses its tail from
// the first "//", then gives the name "a b" and the expression " V1*2". A blank or comment-only
// line succeeds without a name, so callers must test leeg before using the result.
bool leesformuleregel(const QString& regel, int n, tformuleregel& uit, QString& melding)
{
    uit = tformuleregel{};
    QString r = regel;
    const auto commentaar = r.indexOf(QStringLiteral("//"));
    if (commentaar >= 0)
        r.truncate(commentaar);
    r = r.trimmed();
    if (r.isEmpty())
        return true;
    uit.leeg = false;
    // Only the first = separates; a later one stays in the expression for the parser to judge.
    const auto is = r.indexOf(QLatin1Char('='));
    if (is < 0) {
        melding = QStringLiteral("No = in line ") + QString::number(n);
        return false;
    }
    QString naam = r.left(is).trimmed();
    uit.expressie = r.mid(is + 1);
    if (naam.startsWith(QLatin1Char('['))) {
        if (!naam.contains(QLatin1Char(']'))) {
            melding = QStringLiteral("Missing closing bracket ] in line ") + QString::number(n);
            return false;
        }
        naam = naam.mid(1, naam.size() - 2).trimmed();
    }
    if (naam.isEmpty()) {
        melding = QStringLiteral("No name before = in line ") + QString::number(n);
        return false;
    }
    if (uit.expressie.contains(QLatin1Char('@'))) {
        melding = QStringLiteral("@ not allowed.");
        return false;
    }
    uit.naam = naam;
    return true;
}

// On success formules holds one entry per non-empty line, in line order, and
// eerstesimulatievariabele stands at waardenbegin plus that number, which startcheck keeps as the
// index of V1. On refusal the columns already inserted stay in nieuwesetup, so the caller has to
// discard it.
bool checkformules(const QStringList& regels, tsetup& nieuwesetup, std::int32_t waardenbegin,
                   std::vector<std::unique_ptr<tstatformule>>& formules)
{
    formules.clear();
    const auto weiger = [&](const QString& tekst) {
        formules.clear();
        melding(tekst, QString(), mtWarning, mbOK);
        return false;
    };
    // First pass: every line must read and compile against the columns above it.
    eerstesimulatievariabele = waardenbegin;
    for (int i = 0; i < regels.size(); ++i) {
        tformuleregel r;
        QString tekst;
        if (!leesformuleregel(regels[i], i + 1, r, tekst))
            return weiger(tekst);
        if (r.leeg)
            continue;
        auto f = std::make_unique<tstatformule>();
        if (!ontleed(r.expressie, nieuwesetup, *f))
            return weiger(QStringLiteral("not a formula ") + r.expressie + QStringLiteral(" ") +
                          QStringLiteral("ín line") + QStringLiteral(" ") + QString::number(i + 1));
        // Inserting at the counter and then raising it keeps the formula columns in line order,
        // ahead of the drawn values. With waardenbegin 3 and two formulas, the columns land at 3
        // and 4 and V1 moves from 3 to 5.
        f->kolom = &nieuwesetup.variabelen().Insert(eerstesimulatievariabele, nieuwevariabele(r.naam, soortNumber, 0));
        ++eerstesimulatievariabele;
        formules.push_back(std::move(f));
    }
    // Second pass: now that every formula column exists, V1 has its final place, which the
    // aggregates over the step's values are compiled against.
    eerstesimulatievariabele = waardenbegin;
    std::size_t k = 0;
    for (int i = 0; i < regels.size(); ++i) {
        tformuleregel r;
        QString tekst;
        if (!leesformuleregel(regels[i], i + 1, r, tekst) || r.leeg)
            continue;
        // k counts formulas, not lines. It skips the same empty lines as the first pass, which
        // keeps each line paired with its own entry.
        tstatformule& f = *formules.at(k++);
        f.code.clear();
        if (!ontleed(r.expressie, nieuwesetup, f))
            return weiger(QStringLiteral("not a formula ") + r.expressie + QStringLiteral(" ") +
                          QStringLiteral("ín line") + QStringLiteral(" ") + QString::number(i + 1));
        f.tekst = r.expressie.trimmed();
        ++eerstesimulatievariabele;
    }
    return true;
}

std::int32_t wachttijd(std::int32_t snelheid)
{
    switch (snelheid) {
    case snelNormaal: return 500;
    case snelSnel: return 10;
    default: return 0;
    }
}

// A refused formula returns false without a text in reden, because checkformules has already shown
// its message. Both failures after maaksetup drop the setup and null the column pointers together,
// since those pointers refer to variables that the setup owns.
bool ttoevalrun::startcheck(const ttrekinvoer& invoer, QString& reden)
{
    reden.clear();
    if (!startparameters(invoer, parameters_, reden))
        return false;
    herhalingen = parameters_.herhalingen;
    maaksetup();
    if (!checkformules(formuleregels, *nieuwesetup, waardenbegin, formules)) {
        nieuwesetup.reset();
        somvariabele = gemvariabele = spreidingvariabele = worpenvariabele = nullptr;
        return false;
    }
    tvarlist& lijst = nieuwesetup->variabelen();
    // The formula columns were inserted after maaksetup laid out the record, so the positions must
    // be computed again before recordlengte is compared with the limit.
    lijst.berekenposities();
    // A case record holds at most maxrecordpositie bytes: a layout beyond it could not make a
    // single case.
    if (lijst.recordlengte > maxrecordpositie) {
        reden = QStringLiteral("Too many draws");
        nieuwesetup.reset();
        formules.clear();
        somvariabele = gemvariabele = spreidingvariabele = worpenvariabele = nullptr;
        return false;
    }
    nieuwesetup->maakleegpersoon();
    for (tvariabele& v : lijst)
        nieuwesetup->bijwerkenvariabele(v);
    v1_ = eerstesimulatievariabele;
    return true;
}

// With fewer than two draws per step there is no Sum, Mean or Spread and the values begin at index
// 0; otherwise those three take indexes 0 to 2 and the values begin at 3.
void ttoevalrun::maaksetup()
{
    nieuwesetup = std::make_unique<tsetup>();
    somvariabele = gemvariabele = spreidingvariabele = worpenvariabele = nullptr;
    tvarlist& lijst = nieuwesetup->variabelen();
    const bool heel = heelgetallig(parameters_);
    const std::int32_t k = herhalingen;
    if (k < 2) {
        waardenbegin = 0;
    } else {
        somvariabele = &lijst.Add(heel ? nieuwevariabele(QStringLiteral("Sum"), soortInteger, 0)
                                       : nieuwevariabele(QStringLiteral("Sum"), soortNumber, 2));
        // Mean and Spread get three decimals more than Sum: 3 for whole-number draws, 5 when Sum
        // has 2.
        const std::int16_t d = heel ? 3 : static_cast<std::int16_t>(somvariabele->ndecimalen + 3);
        gemvariabele = &lijst.Add(nieuwevariabele(QStringLiteral("Mean"), soortNumber, d));
        spreidingvariabele = &lijst.Add(nieuwevariabele(QStringLiteral("Spread"), soortNumber, d));
        waardenbegin = 3;
    }
    for (std::int32_t i = 1; i <= k; ++i)
        lijst.Add(heel ? nieuwevariabele(QStringLiteral("V%1").arg(i), soortInteger, 0)
                       : nieuwevariabele(QStringLiteral("V%1").arg(i), soortNumber, 3));
    // Added behind V1, so this column does not shift the index of the drawn value.
    if ((parameters_.soort == kGooitot || parameters_.soort == kUniek) && k == 1)
        worpenvariabele = &lijst.Add(nieuwevariabele(QStringLiteral("Throws"), soortText, 0));
    lijst.berekenposities();
}

// Moving the setup leaves nieuwesetup empty, so a second start without a new successful startcheck
// returns false. The variables themselves do not move, which keeps the column pointers usable. The
// running totals begin at zero, one entry per column.
bool ttoevalrun::start()
{
    if (!nieuwesetup)
        return false;
    huidigesetup = std::move(nieuwesetup);
    // The parameters at Begin are the run's; a later check does not reach the generator.
    trekker_ = std::make_unique<ttrekker>(parameters_);
    stapnummer = 0;
    bezig = true;
    lopend_.assign(static_cast<std::size_t>(huidigesetup->variabelen().Count()), tlopend{});
    return true;
}

const tlopend& ttoevalrun::lopend(int variabele) const
{
    return lopend_.at(static_cast<std::size_t>(variabele));
}

// Matches by address rather than by name, so a variable from another setup gives null, as does a
// null pointer or a call before any setup exists.
const tlopend* ttoevalrun::lopendvan(const tvariabele* v) const
{
    if (!v || !huidigesetup)
        return nullptr;
    const tvarlist& lijst = huidigesetup->variabelen();
    for (int i = 0; i < lijst.Count() && i < static_cast<int>(lopend_.size()); ++i)
        if (&lijst[i] == v)
            return &lopend_[static_cast<std::size_t>(i)];
    return nullptr;
}

// Fills one case in a fixed order: draws, throws text, Sum with Mean and Spread, formulas, running
// totals. Formulas read the case being built, so the values they may use have to be stored first.
void ttoevalrun::volgendestap()
{
    if (!huidigesetup || !trekker_)
        return;
    tsetup& set = *huidigesetup;
    tvarlist& lijst = set.variabelen();
    const tparameters& p = trekker_->parameters();
    const std::int32_t k = p.herhalingen;
    waarden_.assign(static_cast<std::size_t>(k), 0);
    ++stapnummer;
    tpersoon& persoon = set.nieuwpersoon();
    const bool zonderteruglegging = p.soort == kLootjes || p.soort == kLijstzonder;
    // Drawing without replacement is prepared once per step, before the first geefvolgende; the
    // other kinds draw each value independently through geefrandom.
    if (zonderteruglegging)
        trekker_->nieuwestap();
    const bool heel = heelgetallig(p);
    // Another check since the start (or anything else) must not move the values of this run.
    const std::int32_t v1 = v1_;
    eerstesimulatievariabele = v1;
    long double som = 0, kwadraten = 0;
    for (std::int32_t i = 0; i < k; ++i) {
        long double x = zonderteruglegging ? trekker_->geefvolgende(i) : trekker_->geefrandom();
        // Rounding comes before the sums and the integer casts: a draw held as 2.9999999 would
        // otherwise be stored as 2 instead of 3.
        if (heel)
            x = std::nearbyint(x);
        som += x;
        kwadraten += x * x;
        tvariabele& v = lijst[v1 + i];
        verbreed(v, x);
        zet(set, v, persoon, x);
        v.aantalgeldig = stapnummer;
        v.samenvattinggeldig = 0;
    }
    if (worpenvariabele) {
        tgegrecord w;
        w.tekst = trekker_->worpentekst();
        set.zetwaarde(*worpenvariabele, persoon, w);
    }
    if (somvariabele) {
        const long double s = isgeheel(somvariabele->soort) ? std::nearbyint(som) : som;
        // Mean and Spread come from the running sum and sum of squares, so the draws need no
        // second pass. For draws 1, 2 and 6, som is 9, kwadraten is 41 and the mean is 3.
        const long double rij[] = {s, som / k, sdinstelling(k, kwadraten, som)};
        tvariabele* vars[] = {somvariabele, gemvariabele, spreidingvariabele};
        for (int j = 0; j < 3; ++j) {
            verbreed(*vars[j], rij[j]);
            zet(set, *vars[j], persoon, rij[j]);
            vars[j]->aantalgeldig = stapnummer;
            vars[j]->samenvattinggeldig = 0;
        }
        gemvariabele->geheel = 0;
        spreidingvariabele->geheel = 0;
    }
    tgegrecord scratch;
    for (std::size_t i = 0; i < formules.size(); ++i) {
        tstatformule& f = *formules[i];
        bool ok = true;
        long double x = ontbrekendreeel;
        try {
            x = evalueerformule(f.code, f.constanten, ok, static_cast<long double>(i), &persoon, scratch, set);
        } catch (const std::exception&) {
            ok = false;
            x = ontbrekendreeel;
        }
        // An arithmetic fault gives the missing value with ok still set: not computed either way.
        if (ok && x != ontbrekendreeel) {
            verbreed(*f.kolom, x);
            // Counted per success, unlike the drawn columns, which take stapnummer: a formula may
            // yield no value in some steps.
            ++f.kolom->aantalgeldig;
            // The first fractional result, say 2.5 after a series of whole ones, switches the
            // column to 3 decimals, and it stays there for the rest of the run.
            if (f.kolom->ndecimalen == 0 && x != std::trunc(x)) {
                f.kolom->ndecimalen = 3;
                f.kolom->geheel = 0;
            }
        }
        // Also reached after a failure, so an exception stores the missing value in the case while
        // the range and the count stay untouched.
        zet(set, *f.kolom, persoon, x);
        f.kolom->samenvattinggeldig = 0;
    }
    for (int i = 0; i < lijst.Count() && i < static_cast<int>(lopend_.size()); ++i) {
        long double x = 0;
        // A column without a number in this case is skipped, so its aantal can be lower than
        // stapnummer.
        if (set.geefgetal(lijst[i], persoon, x)) {
            tlopend& l = lopend_[static_cast<std::size_t>(i)];
            ++l.aantal;
            l.som += x;
            l.kwadraten += x * x;
        }
    }
}

ttabelindeling bepaalkolommen(std::int32_t herhalingen, std::int32_t aantalvariabelen, bool som, bool gem,
                              bool spreiding)
{
    ttabelindeling t;
    if (herhalingen < 2) {
        t.tabelkolommen = aantalvariabelen + 1;
        return t;
    }
    if (som)
        t.somkolom = ++t.extrakolommen;
    if (gem)
        t.gemkolom = ++t.extrakolommen;
    if (spreiding)
        t.spreidingkolom = ++t.extrakolommen;
    // Of the variables, Sum, Mean and Spread are taken off, then one leading column and the chosen
    // extras are added. Five draws and one formula make 9 variables; with Sum and Spread shown
    // this gives 9 - 2 + 2 = 9 columns.
    t.tabelkolommen = aantalvariabelen - 2 + t.extrakolommen;
    return t;
}

tvariabele* kolomvariabele(const ttabelindeling& t, std::int32_t c, tsetup& set, std::int32_t waardenbegin,
                           tvariabele* som, tvariabele* gem, tvariabele* spreiding)
{
    if (c <= 0)
        return nullptr;
    if (c == t.somkolom)
        return som;
    if (c == t.gemkolom)
        return gem;
    if (c == t.spreidingkolom)
        return spreiding;
    // Skips the leading column and the extras, then starts at waardenbegin. With two extras and
    // waardenbegin 3, column 3 gives index 3 and column 8 gives index 8. Column 0 and columns past
    // the last variable give null, so callers must test the result.
    const std::int32_t i = c + waardenbegin - t.extrakolommen - 1;
    tvarlist& lijst = set.variabelen();
    return i >= 0 && i < lijst.Count() ? &lijst[i] : nullptr;
}

// Puts a space after a leading minus sign: "-5" becomes "- 5".
QString minblank(const QString& tekst)
{
    if (tekst.startsWith(QLatin1Char('-')))
        return QStringLiteral("- ") + tekst.mid(1);
    return tekst;
}

QString celtekst(const tsetup& set, const tvariabele& v, const tpersoon& p)
{
    QString t;
    bool numeriek = false, vast = false;
    set.geeftekst(&v, p, t, numeriek, vast);
    return minblank(t);
}

} // namespace pm
