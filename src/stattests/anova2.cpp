/*
 * Computes a two-way analysis of variance for cells of unequal size by fitting six regression
 * models and comparing their error sums of squares. berekenanova2 gathers cases into cells, forms
 * means and totals, marks the cells that carry an interaction term, and lets tpasser fit the
 * models. The tables with and without interaction and two Levene tests follow from those fits. The
 * order is fixed: marking precedes the fitting object, and the model-based Levene tests need the
 * fitted cell values. The remaining functions turn the result record into text for the grids.
 */
#include "stattests/anova2.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/algprocs.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/indeling.h"
#include "core/persoon.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/variabele.h"
#include "maths/mat.h"
#include "maths/rekkans.h"

namespace pm {

namespace {

// A sum of squares formed by subtraction, taken as 0 within rounding of the sum it came from.
long double kwadratensom(long double ss, long double bron)
{
    return std::fabs(ss) <= 1e-14L * std::fabs(bron) ? 0.0L : ss;
}

long double deel(long double a, long double b)
{
    return checked(a / b, fpZeroDivide);
}

// Separate bits, so a model is a combination of terms and each term can be tested on its own.
enum tterm : std::uint8_t { rijen = 1, kolommen = 2, interactie = 4 };

// Terms of models 1..6.
constexpr std::uint8_t modeltermen[7] = {
    0, rijen, kolommen, rijen | kolommen, rijen | kolommen | interactie, rijen | interactie, kolommen | interactie};

// Row and column of a cell with an interaction term, both counted from 0 and at least 1.
struct tcelplek {
    std::int32_t a, b;
};

// Fits the models by least squares through the normal equations. It refers to the result record,
// which must outlive it, and is reused for the Levene tests, where the deviations replace the
// values.
class tpasser {
public:
    tpasser(tanova2resultaat& r) : r_(r)
    {
        // Collects the marked cells row by row. The interaction columns follow this order, and
        // pasmodellen reads the coefficients back in the same order.
        for (std::int32_t a = 1; a < r.R; ++a)
            for (std::int32_t b = 1; b < r.C; ++b)
                if (r.cel(a, b).interactieterm)
                    gemarkeerd_.push_back({a, b});
    }

    std::int32_t aantalkolommen(int model) const
    {
        const std::uint8_t t = modeltermen[model];
        // A constant, one column less than the number of classes for each factor, and one per
        // marked cell. With R = 3, C = 4 and 4 marked cells, model 3 has 1 + 2 + 3 = 6 columns and
        // model 4 has 10.
        return 1 + (t & rijen ? r_.R - 1 : 0) + (t & kolommen ? r_.C - 1 : 0) +
               (t & interactie ? static_cast<std::int32_t>(gemarkeerd_.size()) : 0);
    }

    // Fits one model on y or, in Levene mode, on the deviations. False when it is skipped or its
    // sums matrix cannot be inverted; then nothing is stored.
    bool pas(int model, bool levenemodus, long double& sse, long double& ssr, long double* sst,
             std::vector<long double>* coefficienten)
    {
        const std::int32_t p = aantalkolommen(model);
        // More columns than cases cannot be fitted. As p is at least 1, this also turns away an
        // empty list, so the mean and front() below have a case to work with.
        if (p > r_.N)
            return false;
        std::unique_ptr<tmatrix> sommenmatrix, inversematrix;
        std::unique_ptr<tvector> xyvector, coef, sommenvector, v4, v5;
        maakregressiematrices(p, sommenmatrix, inversematrix, xyvector, coef, sommenvector, v4, v5);
        // The fit is made on the values less their mean, found in a pass of its own: sums of y
        // and y² far from 0 lose every digit of a small spread, and a shift of all values
        // would change the verdict "no spread". The constant column takes the mean back.
        const auto waarde = [levenemodus](const tanova2waarneming& w) { return levenemodus ? w.afwijking : w.waarde; };
        long double som = 0;
        bool gelijk = true;
        for (const tanova2waarneming& w : r_.waarnemingen) {
            // Exact comparison with the first value: rounding in the sums can then not make equal
            // values look spread.
            gelijk = gelijk && waarde(w) == waarde(r_.waarnemingen.front());
            som += waarde(w);
        }
        const long double gemiddelde = deel(som, r_.N);
        // Entries 0..p-1 take the case's model columns and entry p its centred value, so a single
        // pass builds the normal matrix and the response's products together.
        tvector x(p);
        for (const tanova2waarneming& w : r_.waarnemingen) {
            vul(model, w, x);
            x[p] = waarde(w) - gemiddelde;
            for (std::int32_t a = 0; a <= p; ++a) {
                (*sommenvector)[a] += x[a];
                // Fills the upper triangle alone; the loops after the pass mirror it, because the
                // check of the inverse reads whole rows.
                for (std::int32_t b = a; b <= p; ++b)
                    (*sommenmatrix)[a][b] += x[a] * x[b];
            }
        }
        for (std::int32_t a = 0; a <= p; ++a)
            for (std::int32_t b = 0; b < a; ++b)
                (*sommenmatrix)[a][b] = (*sommenmatrix)[b][a];
        if (!maakuitvoer(p - 1, *sommenmatrix, *inversematrix, *xyvector, *coef))
            return false;
        const long double syy = (*sommenmatrix)[p][p];
        // Close to 0 after centring; subtracting its square over N below removes what rounding
        // left of it.
        const long double sy = (*sommenvector)[p];
        long double verklaard = 0;
        // Coefficients times the response's products give the part of the sum of squares that the
        // model accounts for, and the error sum is what remains.
        for (std::int32_t a = 0; a < p; ++a)
            verklaard += (*coef)[a] * (*xyvector)[a];
        const long double totaal = gelijk ? 0 : checked(syy - deel(sy * sy, r_.N));
        // Without spread there is nothing left to explain.
        sse = totaal > 0 ? kwadratensom(checked(syy - verklaard), totaal) : 0;
        // Taken from the total and the adjusted error sum, so the two parts add up to the total
        // even when the error was set to 0.
        ssr = checked(totaal - sse);
        if (sst)
            *sst = totaal;
        if (coefficienten) {
            coefficienten->assign(static_cast<std::size_t>(p), 0);
            for (std::int32_t a = 0; a < p; ++a)
                (*coefficienten)[static_cast<std::size_t>(a)] = (*coef)[a] + (a == 0 ? gemiddelde : 0);
        }
        return true;
    }

    const std::vector<tcelplek>& gemarkeerd() const { return gemarkeerd_; }

private:
    // Row entry a (1..R − 1) of a case in row i; the same rule for the columns.
    static long double code(std::int32_t i, std::int32_t a) { return i == 0 ? -1.0L : i == a ? 1.0L : 0.0L; }

    // Writes one case's row as constant, rows, columns, interaction, skipping terms the model
    // lacks. effecten and pasmodellen find their coefficients by this order. With three rows,
    // class 0 is coded -1 -1, class 1 is 1 0 and class 2 is 0 1, which makes the effects of a
    // factor sum to 0.
    void vul(int model, const tanova2waarneming& w, tvector& x) const
    {
        // Undoes the cell number row * C + column: with C = 4, cell 6 is row 1, column 2.
        const std::int32_t i = w.cel / r_.C, j = w.cel % r_.C;
        const std::uint8_t t = modeltermen[model];
        std::int32_t k = 0;
        x[k++] = 1;
        if (t & rijen)
            for (std::int32_t a = 1; a < r_.R; ++a)
                x[k++] = code(i, a);
        if (t & kolommen)
            for (std::int32_t b = 1; b < r_.C; ++b)
                x[k++] = code(j, b);
        // An interaction column is the product of the row code and the column code of its cell.
        if (t & interactie)
            for (const tcelplek& c : gemarkeerd_)
                x[k++] = code(i, c.a) * code(j, c.b);
    }

    // Solves the block 0..q; the response's sums stand in column q + 1.
    static bool maakuitvoer(std::int32_t q, const tmatrix& S, tmatrix& inverse, tvector& xy, tvector& b)
    {
        for (std::int32_t a = 0; a <= q; ++a)
            xy[a] = S[a][q + 1];
        if (!inverteermatrix(q, S, inverse))
            return false;
        // A second guard after the inversion's own refusal of a singular block: an "inverse" too
        // inexact to use shows in the product.
        for (std::int32_t a = 0; a <= q; ++a)
            for (std::int32_t c = 0; c <= q; ++c) {
                // Each element of matrix times inverse should be 1 on the diagonal and 0
                // elsewhere, within 1e-8. The test for a finite value is needed separately, since
                // a comparison with NaN is false and would let it through.
                long double s = 0;
                for (std::int32_t k = 0; k <= q; ++k)
                    s += S[a][k] * inverse[k][c];
                if (!std::isfinite(s) || std::fabs(s - (a == c ? 1.0L : 0.0L)) > 1e-8L)
                    return false;
            }
        for (std::int32_t a = 0; a <= q; ++a) {
            long double s = 0;
            for (std::int32_t c = 0; c <= q; ++c)
                s += inverse[a][c] * xy[c];
            b[a] = checked(s);
        }
        return true;
    }

    tanova2resultaat& r_;
    std::vector<tcelplek> gemarkeerd_;
};

// Chooses which cells get an interaction term when some cells are empty, and counts the empty
// ones. The counts become degrees of freedom later, so this must run again whenever the cell
// counts change.
void markeerinteracties(tanova2resultaat& r)
{
    r.legecellen = 0;
    r.gemarkeerd = 0;
    for (std::int32_t i = 0; i < r.R; ++i)
        for (std::int32_t j = 0; j < r.C; ++j) {
            tstatanova2& c = r.cellen[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            c.interactieterm = 0;
            if (c.aantal == 0) {
                ++r.legecellen;
                continue;
            }
            if (i == 0 || j == 0)
                continue;
            // A term needs a filled cell earlier in the same column and one earlier in the same
            // row. In a full 2 by 2 table cell (1,1) qualifies; with (0,1) empty it does not, and
            // the three filled cells are already described by constant, row and column.
            bool boven = false, links = false;
            for (std::int32_t a = 0; a < i; ++a)
                boven = boven || r.cel(a, j).aantal > 0;
            for (std::int32_t b = 0; b < j; ++b)
                links = links || r.cel(i, b).aantal > 0;
            if (boven && links) {
                c.interactieterm = 1;
                ++r.gemarkeerd;
            }
        }
}

// Turns coefficients into effects per class; the first class gets minus the sum of the others.
// With R = 3, C = 2 and b = 10, 2, -1, 3 the constant is 10, the row effects are -1, 2, -1 and the
// column effects -3, 3. It expects a model with both factors.
void effecten(const std::vector<long double>& b, std::int32_t R, std::int32_t C, long double& constante,
              std::vector<long double>& rij, std::vector<long double>& kolom)
{
    constante = b[0];
    rij.assign(static_cast<std::size_t>(R), 0);
    kolom.assign(static_cast<std::size_t>(C), 0);
    for (std::int32_t i = 1; i < R; ++i) {
        rij[static_cast<std::size_t>(i)] = b[static_cast<std::size_t>(i)];
        rij[0] -= b[static_cast<std::size_t>(i)];
    }
    for (std::int32_t j = 1; j < C; ++j) {
        // Column coefficients come after the constant and the R - 1 row coefficients, so class j =
        // 1 stands at position R.
        kolom[static_cast<std::size_t>(j)] = b[static_cast<std::size_t>(R - 1 + j)];
        kolom[0] -= b[static_cast<std::size_t>(R - 1 + j)];
    }
}

// Models 1..6 on y, their effects and fitted cell values after models 3 and 4.
void pasmodellen(tanova2resultaat& r, tpasser& passer)
{
    for (int m = 1; m <= 6; ++m) {
        std::vector<long double> b;
        const bool uitkomsten = m == 3 || m == 4;
        // Each model that fits writes the same total sum of squares, as the total depends on the
        // values and not on the terms. Coefficients are requested for just the two models whose
        // cell values are used later.
        r.gepast[m] = passer.pas(m, false, r.sse[m], r.ssr[m], &r.sst, uitkomsten ? &b : nullptr) ? 1 : 0;
        if (!r.gepast[m] || !uitkomsten)
            continue;
        if (m == 3) {
            effecten(b, r.R, r.C, r.constantezonder, r.rijeffectenzonder, r.kolomeffectenzonder);
            for (std::int32_t i = 0; i < r.R; ++i)
                for (std::int32_t j = 0; j < r.C; ++j)
                    r.cellen[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].fitzonderinteractie =
                        checked(r.constantezonder + r.rijeffectenzonder[static_cast<std::size_t>(i)] +
                                r.kolomeffectenzonder[static_cast<std::size_t>(j)]);
            r.fitzondergezet = 1;
        } else {
            effecten(b, r.R, r.C, r.constantemet, r.rijeffectenmet, r.kolomeffectenmet);
            auto& e = r.interactieeffecten;
            e.assign(static_cast<std::size_t>(r.R), std::vector<long double>(static_cast<std::size_t>(r.C), 0));
            // The first interaction coefficient follows the constant, R - 1 row and C - 1 column
            // coefficients, which makes R + C - 1.
            std::size_t k = static_cast<std::size_t>(r.R + r.C - 1);
            const auto& gemarkeerd = passer.gemarkeerd();
            std::size_t g = 0;
            for (std::int32_t a = 1; a < r.R; ++a) {
                // The marked cells are in row order, so g and k step forward together and b[k]
                // belongs to cell g. Cells without a term keep the 0 they were given.
                for (; g < gemarkeerd.size() && gemarkeerd[g].a == a; ++g, ++k) {
                    const auto bb = static_cast<std::size_t>(gemarkeerd[g].b);
                    const long double beta = b[k];
                    e[static_cast<std::size_t>(a)][bb] = beta;
                    e[static_cast<std::size_t>(a)][0] -= beta;
                    e[0][bb] -= beta;
                }
                // Completes the corner so that every row and column of effects sums to 0. In a 2
                // by 2 table with coefficient 1.5 the corner and (1,1) are 1.5 and the other two
                // cells are -1.5.
                e[0][0] -= e[static_cast<std::size_t>(a)][0];
            }
            for (std::int32_t i = 0; i < r.R; ++i)
                for (std::int32_t j = 0; j < r.C; ++j)
                    r.cellen[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].fitmetinteractie =
                        checked(r.constantemet + r.rijeffectenmet[static_cast<std::size_t>(i)] +
                                r.kolomeffectenmet[static_cast<std::size_t>(j)] +
                                e[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
            r.fitmetgezet = 1;
        }
    }
}

// Fills one effect line of a table. The mean square of the error line must be set beforehand, as F
// divides by it; a zero there or in df ends the step through deel.
void vulrij(tanova2rij& rij, std::int32_t df, long double ss, const tanova2rij& fout)
{
    rij.df = df;
    rij.ss = ss;
    rij.ms = deel(ss, df);
    rij.f = deel(rij.ms, fout.ms);
    rij.p = fverdelingrechts(df, fout.df, rij.f);
}

// Both tables into the result; the flags tell which ones had every model they need.
void maakanovatabellen(tanova2resultaat& r, std::uint8_t& met, std::uint8_t& zonder)
{
    const auto& s = r.sse;
    // The table with interaction compares the full model with the three that each lack one term;
    // the additive table needs just models 1 to 3.
    met = r.gepast[3] && r.gepast[4] && r.gepast[5] && r.gepast[6];
    zonder = r.gepast[1] && r.gepast[2] && r.gepast[3];
    const tanova2rij totaal{r.N - 1, r.sst, 0, 0, 0};
    if (met) {
        tanova2rij& fout = r.met[3];
        // Cases less the number of columns in model 4: with N = 20, R = 2, C = 3 and 2 marked
        // cells this leaves 20 - 6 = 14.
        fout = {r.N - (r.R + r.C - 1 + r.gemarkeerd), s[4], 0, 0, 0};
        fout.ms = deel(fout.ss, fout.df);
        // An effect's sum of squares is the rise in error when that term is left out of the full
        // model: model 6 lacks the rows, 5 the columns and 3 the interaction. So each effect is
        // adjusted for the others, which matters with unequal cell sizes.
        vulrij(r.met[0], r.R - 1, checked(s[6] - s[4]), fout);
        vulrij(r.met[1], r.C - 1, checked(s[5] - s[4]), fout);
        vulrij(r.met[2], r.gemarkeerd, checked(s[3] - s[4]), fout);
        r.met[4] = totaal;
    }
    if (zonder) {
        tanova2rij& fout = r.zonder[2];
        fout = {r.N - r.R - r.C + 1, s[3], 0, 0, 0};
        fout.ms = deel(fout.ss, fout.df);
        // The same idea against the additive model: model 2 lacks the rows and model 1 the
        // columns.
        vulrij(r.zonder[0], r.R - 1, checked(s[2] - s[3]), fout);
        vulrij(r.zonder[1], r.C - 1, checked(s[1] - s[3]), fout);
        r.zonder[3] = totaal;
    }
}

// The deviations about the cell medians, or about the full (met) or the additive model's fitted
// cell values, and model 4 fitted on them. Degrees of freedom count the non-empty cells only.
tanova2levene levenetoets(tanova2resultaat& r, tpasser& passer, bool met, bool mediaan)
{
    tanova2levene l;
    // Fitted centres exist only if their model was fitted; medians do not depend on a model. With
    // mediaan the choice of model plays no part, so both calls use the same centres.
    if (!mediaan && !(met ? r.fitmetgezet : r.fitzondergezet))
        return l;
    for (tanova2waarneming& w : r.waarnemingen) {
        const tstatanova2& c = r.cel(w.cel / r.C, w.cel % r.C);
        const long double centrum = mediaan ? c.mediaan : met ? c.fitmetinteractie : c.fitzonderinteractie;
        // The field is shared by both tests and overwritten each time, so it has to be filled for
        // all cases before the fit that reads it.
        w.afwijking = checked(std::fabs(w.waarde - centrum));
    }
    long double sse = 0, ssr = 0;
    // Results go into local sums, leaving those of the fits on the values themselves untouched.
    if (!passer.pas(4, true, sse, ssr, nullptr, nullptr))
        return l;
    // In a 2 by 3 table with one empty cell and 20 cases there are 5 cells, so df1 is 4 and df2 is
    // 15.
    const std::int32_t cellen = r.R * r.C - r.legecellen;
    l.df1 = cellen - 1;
    l.df2 = r.N - cellen;
    const long double noemer = static_cast<long double>(l.df1) * sse;
    // Fewer than two filled cells, no cases beyond one per cell, or deviations without remaining
    // spread give no statistic, and the record goes back with geldig still 0.
    if (l.df1 < 1 || l.df2 < 1 || !(noemer > 0))
        return l;
    l.waarde = deel(static_cast<long double>(l.df2) * ssr, noemer);
    l.kans = fverdelingrechts(l.df1, l.df2, l.waarde);
    l.geldig = 1;
    return l;
}

// Orders by cell number and then by value. Cell numbers run row by row, the same way the median
// loop visits the cells, so each cell's cases form the next run in the list.
void sorteerpercel(std::vector<tanova2waarneming>& w)
{
    std::sort(w.begin(), w.end(), [](const tanova2waarneming& a, const tanova2waarneming& b) {
        return a.cel < b.cel || (a.cel == b.cel && a.waarde < b.waarde);
    });
}

QString getal(long double x)
{
    return format(QStringLiteral("%.4f"), {x});
}

} // namespace

// Returns false when a division is absent or a class has no cases. True means that the means could
// be made; whether the tables and Levene tests hold is told by their own flags.
bool berekenanova2(tsetup& set, const tvariabele& afhankelijke, bool mediaan, tanova2resultaat& r)
{
    r = tanova2resultaat();
    r.decimalen = afhankelijke.decimalen();
    if (!set.indeling1 || !set.indeling2)
        return false;
    if (!set.statistiekgeldig1)
        set.maakgroepen();
    if (!set.statistiekgeldig2)
        set.maakgroepen2();
    r.rijtitels = set.indeling1->titels;
    r.kolomtitels = set.indeling2->titels;
    r.rijnaam = set.indeling1->eigenaar ? set.indeling1->eigenaar->naam : QString();
    r.kolomnaam = set.indeling2->eigenaar ? set.indeling2->eigenaar->naam : QString();
    r.R = static_cast<std::int32_t>(r.rijtitels.size());
    r.C = static_cast<std::int32_t>(r.kolomtitels.size());
    if (r.R == 0 || r.C == 0)
        return false;
    // One row and one column more than there are classes: row R holds the column totals, column C
    // the row totals and their crossing the grand total.
    r.cellen.assign(static_cast<std::size_t>(r.R + 1), std::vector<tstatanova2>(static_cast<std::size_t>(r.C + 1)));

    for (tpersoon& p : set.personen()) {
        long double y = 0;
        if (!p.geselecteerd || p.klasse1 < 0 || p.klasse1 >= r.R || p.klasse2 < 0 || p.klasse2 >= r.C ||
            !set.geefgetal(afhankelijke, p, y))
            continue;
        tstatanova2& c = r.cellen[static_cast<std::size_t>(p.klasse1)][static_cast<std::size_t>(p.klasse2)];
        ++c.aantal;
        c.som += y;
        c.kwadratensom += y * y;
        // Row and column are packed into one cell number, from which vul and levenetoets recover
        // both. The deviation starts at 0 and is filled in later.
        r.waarnemingen.push_back({&p, p.klasse1 * r.C + p.klasse2, y, 0});
    }
    r.N = static_cast<std::int32_t>(r.waarnemingen.size());

    if (mediaan) {
        sorteerpercel(r.waarnemingen);
        std::int32_t s = 0;
        for (std::int32_t i = 0; i < r.R; ++i)
            for (std::int32_t j = 0; j < r.C; ++j) {
                tstatanova2& c = r.cellen[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
                if (c.aantal == 0)
                    continue;
                // The cell's cases occupy s..e. An odd count makes both indexes below the same
                // middle case, an even count the two around the middle.
                const std::int32_t e = s + c.aantal - 1;
                c.mediaan = (r.waarnemingen[static_cast<std::size_t>((s + e) / 2)].waarde +
                             r.waarnemingen[static_cast<std::size_t>((s + e + 1) / 2)].waarde) /
                            2;
                s = e + 1;
            }
    }

    // Every mean and total before any message, so that the table of means shows the empty class.
    tstatanova2& groot = r.cellen[static_cast<std::size_t>(r.R)][static_cast<std::size_t>(r.C)];
    bool legerij = false, legekolom = false;
    for (std::int32_t i = 0; i < r.R; ++i) {
        tstatanova2& rijtotaal = r.cellen[static_cast<std::size_t>(i)][static_cast<std::size_t>(r.C)];
        for (std::int32_t j = 0; j < r.C; ++j) {
            tstatanova2& c = r.cellen[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            if (c.aantal == 0)
                continue;
            c.gemiddelde = c.som / c.aantal;
            r.laagstegemiddelde = std::min(r.laagstegemiddelde, c.gemiddelde);
            r.hoogstegemiddelde = std::max(r.hoogstegemiddelde, c.gemiddelde);
            tstatanova2& kolomtotaal = r.cellen[static_cast<std::size_t>(r.R)][static_cast<std::size_t>(j)];
            // Totals are gathered from counts and sums, not from cell means, so larger cells weigh
            // more in the marginal means.
            rijtotaal.aantal += c.aantal;
            rijtotaal.som += c.som;
            kolomtotaal.aantal += c.aantal;
            kolomtotaal.som += c.som;
            c.standaardafwijking = sdsteekproef(c.aantal, c.kwadratensom, c.som);
        }
        if (rijtotaal.aantal > 0) {
            rijtotaal.gemiddelde = rijtotaal.som / rijtotaal.aantal;
            groot.aantal += rijtotaal.aantal;
            groot.som += rijtotaal.som;
        } else {
            legerij = true;
        }
    }
    // Runs up to and including column C to give the grand total its mean too; only the real
    // columns can count as empty.
    for (std::int32_t j = 0; j <= r.C; ++j) {
        tstatanova2& t = r.cellen[static_cast<std::size_t>(r.R)][static_cast<std::size_t>(j)];
        if (t.aantal > 0)
            t.gemiddelde = t.som / t.aantal;
        else if (j < r.C)
            legekolom = true;
    }
    // An empty class leaves its effect without data, so no model is tried. When rows and columns
    // are both affected, the message speaks of the rows.
    if (legerij || legekolom) {
        melding(legerij ? QStringLiteral("Empty rows") : QStringLiteral("Empty columns"));
        return false;
    }

    markeerinteracties(r);
    // Copies the list of marked cells when built, so the marking has to be finished before this
    // point.
    tpasser passer(r);
    try {
        pasmodellen(r, passer);
        std::uint8_t met = 0, zonder = 0;
        // The flags are copied to the result only after both tables are done; a fault in either
        // withdraws both.
        maakanovatabellen(r, met, zonder);
        r.metgeldig = met;
        r.zondergeldig = zonder;
    } catch (const FloatError&) {
        r.metgeldig = r.zondergeldig = 0;
    } catch (const RangeError&) {
        r.metgeldig = r.zondergeldig = 0;
    }
    // Each test has its own guard, so a fault clears that one record and leaves the tables and the
    // other test alone.
    for (const bool met : {true, false}) {
        tanova2levene& l = met ? r.levenemet : r.levenezonder;
        try {
            l = levenetoets(r, passer, met, mediaan);
        } catch (const FloatError&) {
            l = tanova2levene();
        } catch (const RangeError&) {
            l = tanova2levene();
        }
    }
    return true;
}

namespace {

// Serves both tables: one of the two pointers is given and the other is null. Row 0 holds the
// headings and column 0 the sources, which appear even when the table is not valid; its number
// cells then stay empty.
QString tabelcel(const std::array<tanova2rij, 5>* met, const std::array<tanova2rij, 4>* zonder, bool geldig,
                 const QStringList& bronnen, int kolom, int rij)
{
    static const QStringList kop = {QStringLiteral("Source"),
                                    QStringLiteral("df"),
                                    QStringLiteral("Sum of squares"),
                                    QStringLiteral("Mean sum of squares"),
                                    QStringLiteral("F"),
                                    QStringLiteral("p-value")};
    if (rij == 0)
        return kop.value(kolom);
    if (kolom == 0)
        return bronnen.value(rij - 1);
    const int n = static_cast<int>(bronnen.size());
    if (!geldig || rij > n)
        return QString();
    const tanova2rij& t = met ? (*met)[static_cast<std::size_t>(rij - 1)]
                              : (*zonder)[static_cast<std::size_t>(rij - 1)];
    // The error line is second to last and the total last: rows 4 and 5 of the five-line table, 3
    // and 4 of the other. Neither has an F or p-value, and the total has no mean square either.
    const bool fout = rij == n - 1, totaal = rij == n;
    switch (kolom) {
    case 1: return QString::number(t.df);
    case 2: return getal(t.ss);
    case 3: return totaal ? QString() : getal(t.ms);
    case 4: return totaal || fout ? QString() : getal(t.f);
    case 5: return totaal || fout ? QString() : getal(t.p);
    default: return QString();
    }
}

// One heading row and one row of values. Without a valid test all four values show as dots rather
// than as zeros that could be taken for results.
QString levenecel(const tanova2levene& l, int kolom, int rij)
{
    static const QStringList kop = {QStringLiteral("Levene statistic"), QStringLiteral("p-value"),
                                    QStringLiteral("df1"), QStringLiteral("df2")};
    if (rij == 0)
        return kop.value(kolom);
    if (rij != 1 || kolom > 3)
        return QString();
    if (!l.geldig)
        return QStringLiteral("...");
    switch (kolom) {
    case 0: return getal(l.waarde);
    case 1: return getal(l.kans);
    case 2: return QString::number(l.df1);
    default: return QString::number(l.df2);
    }
}

} // namespace

QString geefcelgrid4(const tanova2resultaat& r, int kolom, int rij)
{
    return tabelcel(
        &r.met, nullptr, r.metgeldig,
        {r.rijnaam, r.kolomnaam, QStringLiteral("Interaction"), QStringLiteral("Error"), QStringLiteral("Total")},
        kolom, rij);
}

QString geefcelgrid5(const tanova2resultaat& r, int kolom, int rij)
{
    return tabelcel(nullptr, &r.zonder, r.zondergeldig,
                    {r.rijnaam, r.kolomnaam, QStringLiteral("Error"), QStringLiteral("Total")}, kolom, rij);
}

QString geefcel6(const tanova2resultaat& r, int kolom, int rij)
{
    return levenecel(r.levenemet, kolom, rij);
}

QString geefcel7(const tanova2resultaat& r, int kolom, int rij)
{
    return levenecel(r.levenezonder, kolom, rij);
}

// Returns the lines of one grid cell. The headings take row 0 and column 0, so classes are shifted
// by one, and the corner names the column factor first.
QStringList gemiddeldecel(const tanova2resultaat& r, int kolom, int rij)
{
    if (kolom == 0 && rij == 0)
        return {r.kolomnaam, r.rijnaam};
    if (rij == 0)
        return {kolom <= r.C ? r.kolomtitels.value(kolom - 1) : QStringLiteral("Total")};
    if (kolom == 0)
        return {rij <= r.R ? r.rijtitels.value(rij - 1) : QStringLiteral("Total")};
    if (rij > r.R + 1 || kolom > r.C + 1 || r.cellen.empty())
        return {};
    // Position R + 1 or C + 1 in the grid lands on the extra row or column of the cell table, so
    // totals need no separate path.
    const tstatanova2& c = r.cel(rij - 1, kolom - 1);
    // Means get two decimals more than the variable itself; an empty cell shows a star, with its
    // count of 0 beneath.
    const QString gemiddelde = c.aantal == 0 ? QStringLiteral("*")
                                             : format(QStringLiteral("%.*f"), {r.decimalen + 2, c.gemiddelde});
    return {gemiddelde, QStringLiteral("(") + QString::number(c.aantal) + QStringLiteral(")")};
}

} // namespace pm
