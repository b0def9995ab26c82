/*
 * Reads the text lines of a formula list into tlijstregel records and runs them over a data set.
 * leeslijstregel classifies and compiles one line; leeslijst calls it line by line against a
 * working variable list that grows with the definitions, and stops at the first failure.
 * controleerlijst ends there, while pastlijsttoe goes on to rebuild the data set when there are
 * new variables and then runs the lines in order. Checking and applying share one replaceable
 * compiler function, so what zetlijstcompileerder installs holds for both.
 */
#include "datawindow/formulelijst.h"

#include <cmath>
#include <exception>

#include "core/language.h"
#include "datawindow/formuleberekening.h"
#include "datawindow/rasterindeling.h"
#include "maths/formuleevaluator.h"
#include "maths/formuleparser.h"
#include "platform/codepage.h"

namespace pm {

namespace {

tlijstcompileerder& compileerder()
{
    static tlijstcompileerder c = [](const QString& tekst, tformulecode& code, std::int32_t& aantal,
                                     tconstantentabel& constanten, bool& ok, QString& fout, const tvarlist& lijst) {
        ontleedformule(tekst, code, aantal, constanten, ok, fout, lijst);
    };
    return c;
}

const QString inregel = QStringLiteral(" ín line ");

// Fills r.code and r.constanten in place. An exception from the compiler counts as a formula that
// does not compile, and the compiler's own error text is dropped: the caller builds its message
// from the line itself.
bool compileer(const QString& tekst, tlijstregel& r, const tvarlist& lijst)
{
    std::int32_t aantal = 0;
    bool ok = false;
    QString fout;
    try {
        compileerder()(tekst, r.code, aantal, r.constanten, ok, fout, lijst);
    } catch (const std::exception&) {
        ok = false;
    }
    return ok;
}

// Takes the line by value and gives it back marked as failed, so what was already read, such as
// soort and doel, stays in the result.
tlijstregel fout(tlijstregel r, const QString& melding)
{
    r.fout = true;
    r.melding = melding;
    return r;
}

// The run of digits from p; p moves past it.
QString cijfers(const QString& t, int& p)
{
    const int begin = p;
    while (p < t.size() && t[p].isDigit())
        ++p;
    return t.mid(begin, p - begin);
}

void slaovergeencijfers(const QString& t, int& p)
{
    while (p < t.size() && !t[p].isDigit())
        ++p;
}

// Takes type and decimals from the first two runs of digits: CREATEVAR(2,1,'x') gives type 2 and 1
// decimal. The type must follow the parenthesis directly, since a space there makes the first run
// empty and the line fails. Of the quoted text only the presence of a quote is checked.
tlijstregel leesdefinitie(tlijstregel r, const QString& rechts, int nummer, const tvarlist& lijst)
{
    const QString onjuist =
        QStringLiteral("Formula for creating a new variable is not correct\rTry with the aid of the button");
    r.soort = tlijstregelsoort::definitie;
    const int begin = rechts.indexOf(QStringLiteral("CREATEVAR("), 0, Qt::CaseInsensitive);
    if (begin < 0)
        return fout(r, onjuist);
    int p = begin + 10;
    const QString type = cijfers(rechts, p);
    slaovergeencijfers(rechts, p);
    const QString decimalen = cijfers(rechts, p);
    if (type.isEmpty() || decimalen.isEmpty() || !rechts.contains(QChar('\'')))
        return fout(r, onjuist);
    bool ok = false;
    const int t = type.toInt(&ok);
    if (!ok || (t != soortNumber && t != soortInteger && t != soortLabel))
        return fout(r, onjuist);
    const int d = decimalen.toInt(&ok);
    if (!ok || d < 0 || d > 9)
        return fout(r, onjuist);
    if (r.doel.isEmpty())
        return fout(r, onjuist);
    // Two variables of one name could no longer be told apart; a list applied once and checked
    // again meets its own variables here.
    if (lijst.zoeknaam(r.doel) >= 0)
        return fout(r, QStringLiteral("Variable with this name already exists: ") + r.doel + inregel +
                           QString::number(nummer));
    r.type = static_cast<std::int16_t>(t);
    r.decimalen = d;
    return r;
}

// Expects r.doelindex to be a valid index already, which leeslijstregel sees to. For
// TRANSFORMDATE([d],3 , 100 ) the source is d, the format 3 and the origin 100.
tlijstregel leesdatumregel(tlijstregel r, const QString& rechts, int nummer, const tvarlist& lijst)
{
    r.soort = tlijstregelsoort::datum;
    // A day number goes only into a numeric variable: any other target would be emptied.
    const std::int16_t doelsoort = lijst[r.doelindex].soort;
    if (doelsoort != soortNumber && doelsoort != soortInteger && doelsoort != soortLabel)
        return fout(r, QStringLiteral("Variable ") + r.doel + QStringLiteral(" must be a Number or Integer variable") +
                           inregel + QString::number(nummer));
    const int open = rechts.indexOf(QChar('['));
    const int dicht = rechts.indexOf(QChar(']'));
    // With open at 0 or more, the second test also catches a missing closing bracket, where dicht
    // is -1.
    if (open < 0 || dicht < open)
        return fout(r, QString());
    const QString bron = rechts.mid(open + 1, dicht - open - 1).trimmed();
    r.bronindex = lijst.zoeknaam(bron);
    if (r.bronindex < 0 || r.bronindex == zoekrecordnummer)
        return fout(r, QStringLiteral("Undefined variable") + bron);
    int p = dicht + 1;
    slaovergeencijfers(rechts, p);
    if (p >= rechts.size())
        return fout(r, QString());
    r.formaat = rechts[p].digitValue();
    if (r.formaat >= static_cast<int>(datumformaten.size()))
        return fout(r, QStringLiteral("Date format must be 0 to %1 in line %2")
                           .arg(static_cast<int>(datumformaten.size()) - 1)
                           .arg(nummer));
    ++p;
    slaovergeencijfers(rechts, p);
    // Without a closing parenthesis the origin runs to the end of the line.
    int eind = rechts.indexOf(QChar(')'), p);
    if (eind < 0)
        eind = rechts.size();
    const QString origine = rechts.mid(p, eind - p).trimmed();
    if (origine.isEmpty())
        return fout(r, QString());
    bool ok = false;
    r.origine = origine.toInt(&ok);
    if (!ok)
        return fout(r, QStringLiteral("Geen geheel getal"));
    return r;
}

} // namespace

QStringList lijstregels(const QByteArray& bytes)
{
    QString tekst = decode1252(bytes);
    // The pair goes first: replacing lone CRs beforehand would turn each CR LF into two line ends
    // and shift the line numbers. One final line end is dropped further on, so two ended lines
    // give two entries, not three.
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    tekst.replace(QChar('\r'), QChar('\n'));
    if (tekst.endsWith(QChar('\n')))
        tekst.chop(1);
    return tekst.isEmpty() ? QStringList() : tekst.split(QChar('\n'));
}

tlijstcompileerder zetlijstcompileerder(tlijstcompileerder c)
{
    tlijstcompileerder oud = std::move(compileerder());
    compileerder() = std::move(c);
    return oud;
}

// The order of the tests decides what a line is: deletion first, then the need for an =, then
// CREATEVAR before the target is looked up, because that variable does not exist yet.
// TRANSFORMDATE comes before the plain formula, which takes whatever is left.
tlijstregel leeslijstregel(const QString& regel, int nummer, const tvarlist& lijst)
{
    tlijstregel r;
    r.nummer = nummer;
    const QString t = regel.trimmed();
    if (t.isEmpty())
        return r;
    const QString n = QString::number(nummer);
    if (t.startsWith(QStringLiteral("DELETE"), Qt::CaseInsensitive)) {
        // DELETEALL also begins with DELETE, so the longer keyword has to be tested separately; 9
        // and 6 are the two keyword lengths.
        const bool alles = t.startsWith(QStringLiteral("DELETEALL"), Qt::CaseInsensitive);
        r.soort = alles ? tlijstregelsoort::verwijderalles : tlijstregelsoort::verwijder;
        r.tekst = t.mid(alles ? 9 : 6);
        // DELETE(a>5) leaves (a>5) as the text and compiles if((a>5) ;1 ; 0), so a computed
        // condition comes out as 1 or 0 and verwijder can compare with 1.
        if (!compileer(QStringLiteral("if(") + r.tekst + QStringLiteral(" ;1 ; 0)"), r, lijst))
            return fout(r, QStringLiteral("not a formula ") + r.tekst + inregel + n);
        return r;
    }
    const int is = t.indexOf(QChar('='));
    if (is < 0)
        return fout(r, QStringLiteral("No = in line ") + n);
    r.doel = t.left(is).trimmed();
    const QString rechts = t.mid(is + 1);
    if (r.doel.startsWith(QChar('['))) {
        if (!r.doel.contains(QChar(']')))
            return fout(r, QStringLiteral("Missing closing bracket ] in line ") + n);
        r.doel = r.doel.mid(1, r.doel.size() - 2);
    }
    if (rechts.contains(QStringLiteral("CREATEVAR"), Qt::CaseInsensitive))
        return leesdefinitie(r, rechts, nummer, lijst);
    r.doelindex = lijst.zoeknaam(r.doel);
    if (r.doelindex < 0 || r.doelindex == zoekrecordnummer)
        return fout(r, QStringLiteral("Undefined variable :") + r.doel + inregel + n);
    if (rechts.contains(QStringLiteral("TRANSFORMDATE("), Qt::CaseInsensitive))
        return leesdatumregel(r, rechts, nummer, lijst);
    r.soort = tlijstregelsoort::formule;
    r.tekst = rechts;
    if (!compileer(rechts, r, lijst))
        return fout(r, QStringLiteral("not a formula ") + rechts + inregel + n);
    return r;
}

namespace {

std::unique_ptr<tvariabele> nieuwevariabele(const tlijstregel& r)
{
    auto v = std::make_unique<tvariabele>();
    v->naam = r.doel;
    v->soort = r.type;
    v->ndecimalen = static_cast<std::int16_t>(r.decimalen);
    return v;
}

// Reads the lines against werklijst, which gains the defined variables, up to the first failure;
// the lines read, failing one included, go to gelezen when it is given.
tlijstuitkomst leeslijst(const QStringList& regels, tvarlist& werklijst, std::vector<tlijstregel>* gelezen)
{
    tlijstuitkomst u;
    for (int i = 0; i < regels.size(); ++i) {
        tlijstregel r = leeslijstregel(regels[i], i + 1, werklijst);
        if (r.soort != tlijstregelsoort::leeg)
            ++u.instructies;
        // Kept apart because r may be moved into gelezen before the loop tests the outcome again.
        const bool mislukt = r.fout;
        // Added at once, so the lines below can use the variable and a second definition of the
        // same name fails.
        if (!mislukt && r.soort == tlijstregelsoort::definitie)
            werklijst.Add(nieuwevariabele(r));
        if (mislukt) {
            u.gelukt = false;
            u.regel = i + 1;
            u.melding = r.melding;
        }
        if (gelezen)
            gelezen->push_back(std::move(r));
        if (mislukt)
            break;
    }
    return u;
}

// True when a record was removed.
bool verwijder(tsetup& dataset, const tlijstregel& r)
{
    // Copies, because berekenkolomwaarden fills aggregates into the constants and changes markers
    // in the code, while r is const.
    tformulecode code = r.code;
    tconstantentabel constanten = r.constanten;
    berekenkolomwaarden(dataset, code, constanten);
    bool verwijderd = false;
    // From the last case to the first: a removal moves only cases already done.
    tformulepas(code, constanten, dataset)
        .elk(achterwaarts(dataset.personen(), false), [&](int i, long double x, bool ok) {
            const bool berekend = ok && x != ongedefinieerd && std::isfinite(x);
            const bool weg = (berekend && x == 1) || (!berekend && r.soort == tlijstregelsoort::verwijderalles);
            if (weg) {
                dataset.verwijderpersoon(i);
                verwijderd = true;
            }
        });
    return verwijderd;
}

} // namespace

tlijstuitkomst controleerlijst(const tsetup& dataset, const QStringList& regels, std::unique_ptr<tvarlist>& werklijst)
{
    werklijst = tvarlist::createcopy(dataset.variabelen());
    return leeslijst(regels, *werklijst, nullptr);
}

tlijstuitkomst pastlijsttoe(tsetup& dataset, const QStringList& regels, bool alleengeselecteerd)
{
    std::unique_ptr<tvarlist> werklijst = tvarlist::createcopy(dataset.variabelen());
    std::vector<tlijstregel> gelezen;
    tlijstuitkomst u = leeslijst(regels, *werklijst, &gelezen);
    // leeslijst stops at the failing line, so that line is the last one in gelezen and the vector
    // is not empty here.
    if (!u.gelukt)
        gelezen.pop_back();
    const int oud = dataset.variabelen().Count();
    bool gewijzigd = false;
    if (werklijst->Count() > oud) {
        // The working list is handed over here and cannot be used afterwards; from this point the
        // variables are read from dataset.
        dataset.herstructureer(std::move(werklijst));
        for (int i = oud; i < dataset.variabelen().Count(); ++i)
            zetkolompositie(dataset.variabelen()[i], static_cast<std::int16_t>(i + 1));
        gewijzigd = true;
    }
    // The codes were compiled against the working list, which holds the data set's variables in
    // the same order: their indexes hold in the data set's list.
    for (std::size_t k = 0; k < gelezen.size(); ++k) {
        const tlijstregel& r = gelezen[k];
        try {
            switch (r.soort) {
            case tlijstregelsoort::verwijder:
            // verwijder stands before the ||, so it runs even when gewijzigd is already true; the
            // other way round, later deletions would be skipped.
            case tlijstregelsoort::verwijderalles: gewijzigd = verwijder(dataset, r) || gewijzigd; break;
            case tlijstregelsoort::formule: {
                tformulecode code = r.code;
                tconstantentabel constanten = r.constanten;
                // Aggregates are computed when the line's turn comes, so they take in the values
                // and deletions of the lines above.
                berekenkolomwaarden(dataset, code, constanten);
                voertransformatieuit(dataset, dataset.variabelen()[r.doelindex], code, constanten, alleengeselecteerd);
                break;
            }
            case tlijstregelsoort::datum:
                dataset.datumnaargetal(dataset.variabelen()[r.bronindex], dataset.variabelen()[r.doelindex], r.formaat,
                                       r.origine);
                break;
            default: break;
            }
        } catch (const std::exception&) {
            // A fault while the line runs fails that line; the lines above keep their effect.
            u.gelukt = false;
            u.regel = r.nummer;
            u.melding.clear();
            break;
        }
    }
    if (gewijzigd)
        dataset.gewijzigd = 1;
    return u;
}

} // namespace pm
