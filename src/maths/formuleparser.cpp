/*
 * Turns the text of a formula into formula code in three stages: parse it into a graph, check the
 * graph, generate code from it. ontleedformule runs the stages on its own copy of the text.
 * tontleder does the parse with one token in hand, a method for each level of precedence from sums
 * down to factors, and a second ladder for conditions. The reading methods start with token_ at
 * their first token and leave it at the first one they do not use. After an error they read on and
 * may return null nodes, so the graph counts only when leesformule returns true.
 */
#include "maths/formuleparser.h"

#include <memory>

#include "maths/formulescanner.h"
#include "platform/codepage.h"

namespace pm {

namespace {

namespace ts = tokensoort;

// The end of the text is named by nothing.
QString soortteken(int soort)
{
    return soort == ts::einde ? QString() : QString(decode1252(static_cast<unsigned char>(soort)));
}

bool iswoord(const TToken& t, const char* woord)
{
    // The kind logisch covers AND, OR and NOT alike, so the word itself has to be compared.
    return t.soort == ts::logisch && t.tekst.compare(QLatin1String(woord), Qt::CaseInsensitive) == 0;
}

// One parse: the recursive descent over the scanner's tokens, building the graph.
class tontleder {
public:
    tontleder(QString& tekst, const tvarlist& variabelen) : scanner_(tekst, variabelen) {}

    // Takes a sum, at most one "=" with a second sum, and then the end of the text. The first
    // volgende is needed because token_ is null until then.
    bool leesformule()
    {
        volgende();
        TNode* wortel = leessom();
        if (soort() == '=') {
            volgende();
            TNode* rechts = leessom();
            wortel = voegknooptoe(graaf_, QStringLiteral("="), 162, 0, wortel, rechts);
        }
        // The scanner skips blanks, so no token has the kind ' ' and this call always reports an
        // error: it names whatever is left over after a complete formula.
        if (soort() != ts::einde)
            verwacht(' ');
        graaf_.wortel = wortel;
        return !heeftfout_;
    }

    tdag& graaf() { return graaf_; }
    const QString& fouttekst() const { return fouttekst_; }
    std::int32_t foutpositie() const { return foutpositie_; }

private:
    int soort() const { return token_->soort; }
    // Replaces the current token and so frees it: text, code and position that are needed later
    // must be copied out first.
    void volgende() { token_ = scanner_.volgendtoken(); }

    // The first error stays; later ones leave text and position alone.
    bool noteer(const QString& tekst)
    {
        if (heeftfout_)
            return false;
        heeftfout_ = true;
        fouttekst_ = tekst.left(255);
        return true;
    }
    void fout(const QString& tekst)
    {
        // Has to come before volgende, which puts another token in place of the one at fault.
        if (noteer(tekst))
            foutpositie_ = token_->positie;
        volgende();
    }
    void verwacht(int c)
    {
        if (soort() != c)
            fout(soortteken(c) + QStringLiteral(" expected instead of ") + soortteken(soort()));
        else
            volgende();
    }

    static bool begintoperand(int s)
    {
        // The kinds that make an implicit product when they follow an operand. "+", "-" and "^"
        // are left out because there they are operators, and an unknown name is left out so that
        // it ends the term and gets reported.
        return s == ts::variabele || s == ts::functie || s == ts::getal || s == '(' || s == '{' || s == '|';
    }

    TNode* knoop(const QString& naam, std::uint8_t code, TNode* links, TNode* rechts = nullptr)
    {
        return voegknooptoe(graaf_, naam, code, 0, links, rechts);
    }

    // Groups from the left: 5-3-1 is (5-3)-1 = 1.
    TNode* leessom()
    {
        TNode* r = leesterm();
        while (soort() == '+' || soort() == '-') {
            const std::uint8_t code = soort() == '+' ? 129 : 128;
            const QString naam = token_->tekst;
            volgende();
            TNode* b = leesterm();
            r = knoop(naam, code, r, b);
        }
        return r;
    }

    // An implicit product ranks with "*" and "/" and groups from the left: 6/2(3) is (6/2)*3 = 9.
    // It takes no token, since the current one already starts the right operand.
    TNode* leesterm()
    {
        TNode* r = leesmacht();
        for (;;) {
            QString naam;
            std::uint8_t code;
            if (soort() == '*' || soort() == '/') {
                naam = token_->tekst;
                code = soort() == '*' ? 130 : 131;
                volgende();
            } else if (begintoperand(soort())) {
                naam = QStringLiteral("*");
                code = 130;
            } else {
                return r;
            }
            TNode* b = leesmacht();
            r = knoop(naam, code, r, b);
        }
    }

    // Takes one power only: in 2^3^2 the second "^" stays unread and becomes an error at the next
    // check. The exponent is a factor and may have a sign, so 2^-3 is accepted.
    TNode* leesmacht()
    {
        TNode* r = leesfactor();
        if (soort() == '^') {
            volgende();
            TNode* b = leesfactor();
            r = knoop(QStringLiteral("^"), 132, r, b);
        }
        return r;
    }

    TNode* leesfactor()
    {
        switch (soort()) {
        case ts::getal: {
            TNode* r = voegbladtoe(graaf_, knoopsoort::getal, token_->tekst, token_->waarde);
            volgende();
            return r;
        }
        case ts::variabele: {
            TNode* r = voegbladtoe(graaf_, knoopsoort::variabele, token_->tekst, token_->waarde);
            // The leaf is made and the token taken even for an unknown name, so that the parse can
            // go on behind it.
            if (token_->waarde == onbekendevariabele)
                noteer(QStringLiteral("[ is not followed by a valid user function"));
            volgende();
            return r;
        }
        case '+':
        case '-': {
            const std::uint8_t code = soort() == '+' ? 161 : 158;
            const QString naam = token_->tekst;
            volgende();
            // The sign covers a whole power but not a product: -2^2 is -(2^2) = -4, while -2*3 is
            // (-2)*3.
            TNode* op = leesmacht();
            return knoop(naam, code, op);
        }
        case '(': {
            volgende();
            TNode* r = leessom();
            verwacht(')');
            return r;
        }
        case '{':
        case '|': {
            // The closing bar must have become "}" before it is scanned: as "|" it would pass for
            // the start of an implicit factor in leesterm. A "{" needs no search and goes straight
            // on to its "}".
            if (soort() == '|' && !absolutebalk(scanner_, *token_)) {
                fout(QStringLiteral("wrong absolute symbol"));
                return nullptr;
            }
            volgende();
            TNode* som = leessom();
            TNode* r = knoop(QStringLiteral("|"), 137, som);
            verwacht('}');
            return r;
        }
        // A "^" where an operand should start belongs to a logarithm with its base in front. The
        // argument becomes the left child and the base the right one, the reverse of the written
        // order.
        case '^': {
            volgende();
            TNode* grondtal = leesfactor();
            if (soort() == ts::functie && token_->code == 150) {
                const QString naam = token_->tekst;
                verwacht(ts::functie);
                int aantal = 0;
                TNode* argument = leesfunctie(1, aantal);
                return knoop(naam, 150, argument, grondtal);
            }
            fout(QStringLiteral("expected logarithm"));
            return nullptr;
        }
        case ts::functie: return leesfunctieaanroep();
        // Neither reported nor taken here: the token stays current, and the next check that meets
        // it, at the latest the one at the end of leesformule, records the error.
        case ts::onbekend: return nullptr;
        default:
            // The position is read after the step, so for "2+)3" the text names ")" and the offset
            // is 3, that of the token behind it. The end of the text has no symbol to show and
            // gets the general message.
            if (!heeftfout_ && !token_->tekst.isEmpty() && token_->tekst[0] != QLatin1Char(' ')) {
                noteer(QStringLiteral("unexpected symbol: ") + token_->tekst);
                volgende();
                foutpositie_ = token_->positie;
            } else {
                noteer(QStringLiteral("fault formula"));
                volgende();
            }
            return nullptr;
        }
    }

    // The argument count is checked here: the grammar takes fewer arguments than a function
    // needs, and one value too many after the condition of if and countpart.
    void telargumenten(const QString& naam, int gevraagd, int gekregen, std::int32_t positie)
    {
        // A negative gevraagd means one or more arguments.
        if (gevraagd < 0 ? gekregen >= 1 : gekregen == gevraagd)
            return;
        const QString tekst = (gekregen < gevraagd ? QStringLiteral("too few arguments for ")
                                                   : QStringLiteral("too many arguments for ")) +
                              naam;
        if (noteer(tekst))
            foutpositie_ = positie;
    }

    TNode* leesfunctieaanroep()
    {
        const QString naam = token_->tekst;
        const int n = token_->aantalargumenten;
        const std::uint8_t code = token_->code;
        const std::int32_t positie = token_->positie;
        volgende();
        switch (code) {
        case 169:   // if
        case 210: { // countpart
            verwacht('(');
            TNode* voorwaarde = leeslogisch();
            verwacht(';');
            int aantal = 0;
            TNode* waarden = leesargumenten(n - 1, aantal);
            verwacht(')');
            // The condition is not in aantal, so exactly two values are asked for.
            telargumenten(naam, 2, aantal, positie);
            return knoop(naam, code, voorwaarde, waarden);
        }
        case 209: { // count
            verwacht('(');
            TNode* voorwaarde = leeslogisch();
            verwacht(')');
            return knoop(naam, code, voorwaarde);
        }
        default: {
            TNode* macht = nullptr;
            // A power between name and argument applies to the function's value: f^2(x) is built
            // as f(x)^2.
            if (soort() == '^') {
                volgende();
                macht = leesfactor();
            }
            int aantal = 0;
            TNode* argumenten = leesfunctie(n, aantal);
            telargumenten(naam, n, aantal, positie);
            TNode* f = knoop(naam, code, argumenten);
            return macht ? knoop(QStringLiteral("^"), 132, f, macht) : f;
        }
        }
    }

    // Reads the arguments of a function that takes n of them. With n = 0 nothing is read, so a "("
    // after such a function starts an implicit product. With n = 1 the parentheses may be left
    // out.
    TNode* leesfunctie(int n, int& aantal)
    {
        aantal = 0;
        if (n == 0)
            return nullptr;
        if (n == 1 && soort() != '(') {
            TNode* argument = leesmacht();
            aantal = 1;
            // Without parentheses the argument runs on over implicit products: f 2[a] is f(2*[a]),
            // but f 2*[a] is f(2)*[a].
            if (begintoperand(soort())) {
                int verder = 0;
                TNode* rest = leesfunctie(1, verder);
                argument = knoop(QStringLiteral("*"), 130, argument, rest);
            }
            return argument;
        }
        verwacht('(');
        TNode* argumenten = leesargumenten(n - 1, aantal);
        verwacht(')');
        return argumenten;
    }

    // Right-nested: f(a;b;c) is 181(a, 181(b, c)); m = -2 takes any number.
    TNode* leesargumenten(int m, int& aantal)
    {
        TNode* e = leessom();
        aantal = 1;
        // m is how many more arguments may follow. With n = 2 and f(a;b;c), m goes from 1 to 0,
        // the second ";" stays unread, and the caller's check for ")" reports it.
        if (m != 0 && soort() == ';') {
            volgende();
            int verder = 0;
            TNode* rest = leesargumenten(m - 1, verder);
            aantal += verder;
            return knoop(QStringLiteral(","), 181, e, rest);
        }
        return e;
    }

    // AND and OR have the same rank and group from the left: 1 OR 0 AND 0 is (1 OR 0) AND 0 = 0.
    TNode* leeslogisch()
    {
        TNode* r = leesvergelijking();
        while (iswoord(*token_, "AND") || iswoord(*token_, "OR")) {
            const std::uint8_t code = iswoord(*token_, "AND") ? 166 : 167;
            const QString naam = token_->tekst;
            volgende();
            TNode* b = leesvergelijking();
            r = knoop(naam, code, r, b);
        }
        return r;
    }

    // Comparisons group from the left on values of 1 and 0: 3>2>1 is (3>2)>1, that is 1>1 = 0.
    TNode* leesvergelijking()
    {
        TNode* r = leesniet();
        while (soort() == ts::vergelijking || soort() == '=') {
            const std::uint8_t code = soort() == '=' ? 162 : token_->code;
            const QString naam = token_->tekst;
            volgende();
            TNode* b = leesniet();
            r = knoop(naam, code, r, b);
        }
        return r;
    }

    // NOT binds tighter than a comparison: NOT a = b is (NOT a) = b.
    TNode* leesniet()
    {
        if (iswoord(*token_, "NOT")) {
            const QString naam = token_->tekst;
            volgende();
            TNode* op = leesniet();
            return knoop(naam, 168, op);
        }
        // A "(" here opens a nested condition, not a sum, so behind its ")" a comparison, AND, OR
        // or the end of the condition can follow, but no arithmetic operator.
        if (soort() == '(') {
            volgende();
            TNode* r = leeslogisch();
            verwacht(')');
            return r;
        }
        return leessom();
    }

    TScanner scanner_;
    tdag graaf_;
    std::unique_ptr<TToken> token_;
    QString fouttekst_;
    std::int32_t foutpositie_ = 0;
    bool heeftfout_ = false;
};

} // namespace

// The results are reset first, so that every way out leaves them defined. On failure
// aantalconstanten goes back to 0, but constanten itself is not emptied here.
void ontleedformule(const QString& tekst, tformulecode& code, std::int32_t& aantalconstanten,
                    tconstantentabel& constanten, bool& ok, QString& fouttekst, const tvarlist& variabelen,
                    std::int32_t* foutpositie)
{
    aantalconstanten = 0;
    code.clear();
    ok = false;
    fouttekst.clear();
    std::int32_t positie = 0;

    // The text ends at a zero character, as the stored formulas do.
    QString kopie = tekst;
    if (const qsizetype nul = kopie.indexOf(QChar(0)); nul >= 0)
        kopie.truncate(nul);
    // Measured after the cut, so characters behind a zero character do not count towards the
    // limit.
    if (kopie.size() > maxformulelengte) {
        fouttekst = QStringLiteral("formula too long");
    } else {
        try {
            tontleder ontleder(kopie, variabelen);
            if (!ontleder.leesformule()) {
                fouttekst = ontleder.fouttekst();
                positie = ontleder.foutpositie();
            } else if (controleerformule(ontleder.graaf()) && controleeraggregaten(ontleder.graaf(), fouttekst)) {
                // Reached only when both checks pass. controleerformule is given no text to fill,
                // so its refusal leaves fouttekst empty. For failures after the parse the position
                // stays 0.
                ok = genereercode(ontleder.graaf(), code, aantalconstanten, constanten, fouttekst);
            }
        } catch (const std::exception&) {
            ok = false;
            if (fouttekst.isEmpty())
                fouttekst = QStringLiteral("fault formula");
        }
    }
    // Code generation may fail or throw halfway, so whatever it had written by then is dropped.
    if (!ok) {
        code.clear();
        aantalconstanten = 0;
    }
    if (foutpositie)
        *foutpositie = positie;
}

} // namespace pm
