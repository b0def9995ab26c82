/*
 * Writes the report of four hypothesis tests as lists of RTF lines. Each builder decides on
 * rejection, words the critical region, and then adds the lines in reading order, with the region
 * last and only on request. The decision follows the chosen side, whereas the region's wording
 * follows which bounds exist, so the caller must supply bounds that fit the side. The p-value
 * texts are printed as received and play no part in the decision.
 */
#include "distributions/formulering.h"

#include <cmath>

#include "core/algprocs.h"
#include "core/format.h"
#include "core/vars.h"

namespace pm {

namespace {
QString getal(std::int32_t n)
{
    return QString::number(n);
}

// Picks the tail that counts for the chosen side: a statistic in the left region does not reject a
// right-sided test. Any value other than the two named sides is treated as two-sided.
bool verworpenbijzijde(int zijde, bool links, bool rechts)
{
    switch (zijde) {
    case zijdelinks: return links;
    case zijderechts: return rechts;
    default: return links || rechts;
    }
}

// The region line, with its empty line before it where the document has one.
void gebiedregels(QStringList& r, bool aan, bool leegervoor, const QString& voor, const QString& gebied)
{
    if (!aan)
        return;
    // An empty string in the list is a blank line in the report.
    if (leegervoor)
        r << QString();
    r << voor + gebied;
}
} // namespace

QString binalternatief(int zijde)
{
    // \f1 switches to font 1 for the p and \f0 switches back; without the latter the text that
    // follows would stay in font 1.
    switch (zijde) {
    case zijdelinks: return QStringLiteral(" \\f1 p \\f0 < ");
    case zijderechts: return QStringLiteral(" \\f1 p \\f0 > ");
    default: return QStringLiteral(" \\f1 p \\f0 <> ");
    }
}

QString zalternatief(int zijde)
{
    // The symbol is an ordinary Unicode character here, so no font switch is needed.
    switch (zijde) {
    case zijdelinks: return QStringLiteral(" \u00B5 < ");
    case zijderechts: return QStringLiteral(" \u00B5 > ");
    default: return QStringLiteral(" \u00B5 <> ");
    }
}

QString poissonalternatief(int zijde)
{
    // Gives just the sign, because poissonformulering writes the word Mean in front of it.
    switch (zijde) {
    case zijdelinks: return QStringLiteral(" < ");
    case zijderechts: return QStringLiteral(" > ");
    default: return QStringLiteral(" <> ");
    }
}

QString beslissingtekst(bool verworpen)
{
    // Shared by all four reports; the z report appends it to the line with the significance level,
    // the others give it a line of its own.
    return verworpen ? QStringLiteral("the null hypothesis is rejected.")
                     : QStringLiteral("the null hypothesis is not rejected");
}

QStringList binformulering(const tbinformulering& f)
{
    const QString p0 = rtftekst(f.p0);
    const QString statistiek = rtftekst(f.statistiek);
    const tkritiekgebied g = f.gebied;
    // A missing bound needs no separate test as long as k lies in 0 .. n: a left bound below 0 is
    // under every k, and a right bound above n is over every k. With n = 10 and bounds 1 and 9, k
    // = 9 rejects two-sided and right-sided but not left-sided.
    const bool verworpen = verworpenbijzijde(f.zijde, f.k <= g.linkergrens, f.k >= g.rechtergrens);
    QString gebied;
    // Both bounds lie within 0 .. n, so the region has two parts. With just one of them the
    // branches below write one half-open part, and with neither gebied stays empty.
    if (g.linkergrens >= 0 && g.rechtergrens <= f.n)
        gebied = QStringLiteral("( ") + symboolveld(172) +
                 format(QStringLiteral(";%d] or [ %d;"), {g.linkergrens, g.rechtergrens}) + symboolveld(174) +
                 QStringLiteral(" )");
    else if (g.linkergrens >= 0)
        gebied = QStringLiteral("( ") + symboolveld(172) + format(QStringLiteral(";%d ]"), {g.linkergrens});
    else if (g.rechtergrens <= f.n)
        gebied = format(QStringLiteral("[%d;"), {g.rechtergrens}) + symboolveld(174) + QStringLiteral(" )");

    QStringList r;
    // Each << adds one report line, and + binds tighter, so the pieces joined by it share a line.
    // The brace that opens the italic group and the one that closes it are separate lines and must
    // stay paired. f.titel goes in as it stands and may therefore carry its own RTF.
    r << f.titel << QStringLiteral("{\\i ") << QStringLiteral("Subject ") + rtftekst(f.onderwerp) << QStringLiteral("}")
      << QString()
      << QStringLiteral("Null hypothesis H{\\sub 0} : \\f1 p \\f0 ") + nulteken(f.zijde) + QStringLiteral(" ") + p0 +
             QStringLiteral(".")
      << QStringLiteral("Alternative hypothesis  H{\\sub 1} : ") + binalternatief(f.zijde) + p0
      << QStringLiteral("Number of observations n = ") + getal(f.n) << QString()
      << QStringLiteral("The test statistic X is the  ") + statistiek + QStringLiteral(" ") +
             QStringLiteral(" in the sample.")
      << QStringLiteral(" According to the null hypothesis the statistic X is ")
      << QStringLiteral("binomially distributed with \\f1 p \\f0 =   ") + p0 + QStringLiteral(" ") +
             QStringLiteral(" and n  =  ") + QStringLiteral(" ") + getal(f.n)
      << QString() << format(QStringLiteral("The observed %s is %d"), {statistiek, f.k}) << rtftekst(f.pwaardelabel)
      << QString() << QStringLiteral("With significance level (alpha) of  ") + rtftekst(f.niveau)
      << beslissingtekst(verworpen);
    // The blank line belongs to the region, so both disappear together when critical values are
    // not wanted.
    gebiedregels(r, f.kritiekewaarden, true, QStringLiteral("The critical region is  "), gebied);
    return r;
}

QStringList zformulering(const tzformulering& f)
{
    const QString mu0 = rtftekst(f.mu0), sigma = rtftekst(f.sigma);
    // ongedefinieerd is itself a number, so a missing bound must be ruled out before x is compared
    // with it; otherwise the comparison could reject on a bound that does not exist. The test is
    // for exact equality, so the caller has to store the constant itself.
    const bool linksaanwezig = f.kritiekslinks != ongedefinieerd, rechtsaanwezig = f.kritieksrechts != ongedefinieerd;
    const bool verworpen =
        verworpenbijzijde(f.zijde, linksaanwezig && f.x <= f.kritiekslinks, rechtsaanwezig && f.x >= f.kritieksrechts);
    QString gebied;
    // The region is described from the bounds that exist, whatever the side. Without any bound the
    // text stays empty, though its line is still written when critical values are requested.
    if (linksaanwezig && rechtsaanwezig)
        gebied = QStringLiteral("( ") + symboolveld(172) +
                 format(QStringLiteral(" ; %f] or [%f ; "), {f.kritiekslinks, f.kritieksrechts}) + symboolveld(174) +
                 QStringLiteral(") ");
    else if (linksaanwezig)
        gebied = QStringLiteral(" ( ") + symboolveld(172) + format(QStringLiteral("; %f]"), {f.kritiekslinks});
    else if (rechtsaanwezig)
        gebied = format(QStringLiteral(" [%f ;"), {f.kritieksrechts}) + symboolveld(174) + QStringLiteral(")");

    QStringList r;
    // f.x decides on rejection, while f.gemiddelde and f.standaardfout are only printed, so the
    // caller has to keep them consistent with each other.
    r << f.titel << QString() << QStringLiteral("{\\i ")
      << QStringLiteral(" The statistic X{\\sub i} is normal distributed with \\f1 s \\f0 = ") + sigma
      << QStringLiteral("}") << QString()
      << QStringLiteral("Null hypothesis H{\\sub 0} : \u00B5 ") + nulteken(f.zijde) + QStringLiteral(" ") + mu0 +
             QStringLiteral(".")
      << QStringLiteral("Alternative hypothesis  H{\\sub 1} : ") + zalternatief(f.zijde) + mu0
      << QStringLiteral("Number of observations n = ") + getal(f.n) << QString()
      << QStringLiteral("The test statistic is the observed mean.")
      << QStringLiteral("Test statistic  X{\\sub ") + f.gemiddeldewoord +
             format(QStringLiteral("} = (X{\\sub 1}+X{\\sub 2}+X{\\sub 3}+ ...... +X{\\sub %d})/%d"), {f.n, f.n})
      << QStringLiteral("The statistic X {\\sub mean} is according the null hypothesis normally distributed with mean")
      << QStringLiteral("\u00B5 =  ") + mu0 + QStringLiteral(" ") + QStringLiteral("and") + QStringLiteral(" ") +
             format(QStringLiteral("\\f1 s \\f0 = %s/"), {sigma}) + symboolveld(214) +
             format(QStringLiteral("%d =%f"), {f.n, f.standaardfout})
      << QString() << QStringLiteral("The mean of the observed sample is  ") + rtftekst(f.gemiddelde) << QString()
      << f.pwaardetekst << QStringLiteral(" ")
      << QStringLiteral("With significance level (alpha) of  ") + rtftekst(f.niveau) + QStringLiteral(": ") +
             beslissingtekst(verworpen);
    // This report puts no blank line before the region, unlike the other three.
    gebiedregels(r, f.kritiekewaarden, false, QStringLiteral("The critical region is "), gebied);
    return r;
}

QStringList tformulering(const ttformulering& f)
{
    const QString mu0 = rtftekst(f.mu0);
    // t is computed here from the numeric fields, while the report prints the text fields beside
    // it, so both must describe the same sample. A mean of 52 against 50 with SD 4 and n = 16
    // gives 2 / (4 / 4) = 2. n must be at least 1 and the SD not 0.
    const long double t = (f.gemiddeldewaarde - f.mu0waarde) / (f.swaarde / std::sqrt(static_cast<long double>(f.n)));
    const bool linksaanwezig = f.tlinks != ongedefinieerd, rechtsaanwezig = f.trechts != ongedefinieerd;
    // The presence flags come first in each condition, so t is not compared with the placeholder
    // of a missing bound.
    const bool verworpen = verworpenbijzijde(f.zijde, linksaanwezig && t <= f.tlinks, rechtsaanwezig && t >= f.trechts);
    QString gebied;
    if (linksaanwezig && rechtsaanwezig)
        gebied = QStringLiteral("( ") + symboolveld(172) +
                 format(QStringLiteral(" ; %f] or [%f ; "), {f.tlinks, f.trechts}) + symboolveld(174) +
                 QStringLiteral(" ) ");
    else if (linksaanwezig)
        gebied = QStringLiteral("( ") + symboolveld(172) + format(QStringLiteral(" ; %f]"), {f.tlinks});
    else if (rechtsaanwezig)
        gebied = format(QStringLiteral("[%f ;"), {f.trechts}) + symboolveld(174) + QStringLiteral(" )");

    QStringList r;
    // The italic group opens before the title here, so the title falls inside it, unlike in the
    // other reports.
    r << QStringLiteral("{\\i ") << f.titel << QString()
      << QStringLiteral(" The statistic X{\\sub i} is normal distributed.") << QStringLiteral("}")
      << QStringLiteral("Null hypothesis H{\\sub 0} : \u00B5 ") + nulteken(f.zijde) + QStringLiteral(" ") + mu0 +
             QStringLiteral(".")
      << QStringLiteral("Alternative hypothesis  H{\\sub 1} : ") + zalternatief(f.zijde) + QStringLiteral(" ") + mu0
      << QStringLiteral("Number of observations n = ") + getal(f.n)
      << QStringLiteral("The mean of the observations is  ") + rtftekst(f.gemiddelde)
      << QStringLiteral("The standard deviation of the observations is  ") + rtftekst(f.s) << QString()
      << format(QStringLiteral("Test statistic t = (X{\\sub Mean} - %s)/( %s / "), {mu0, QStringLiteral("SD")}) +
             symboolveld(214) + format(QStringLiteral("%d)"), {f.n})
      << QStringLiteral("According to the  null hypothesis the statistic t ")
      << format(QStringLiteral(" has a Student's t distribution with %d degrees of freedom"), {f.n - 1}) << QString()
      << format(QStringLiteral("Based on the observations is t  =  %.5f"), {t})
      << QStringLiteral("The p-value is  ") + rtftekst(f.pwaardelabel) << QString()
      << QStringLiteral("With significance level (alpha) of   ") + rtftekst(f.niveau) + QStringLiteral(":")
      << beslissingtekst(verworpen);
    gebiedregels(r, f.kritiekewaarden, true, QStringLiteral("The critical region is  "), gebied);
    return r;
}

QStringList poissonformulering(const tpoissonformulering& f)
{
    const QString lambda0 = rtftekst(f.lambda0);
    const tpoissongebied g = f.gebied;
    const bool linksaanwezig = g.links != geenlinks, rechtsaanwezig = g.rechts != geenrechts;
    // The decision is left to poissonverworpen, which gets the region and the side; the two
    // presence flags above serve only the wording of the region.
    const bool verworpen = poissonverworpen(f.k, g, f.zijde);
    // Remains when neither bound exists, so the region line then reads "empty" and not a blank, as
    // in the binomial, z and t reports.
    QString gebied = QStringLiteral("empty");
    if (linksaanwezig && rechtsaanwezig)
        gebied = QStringLiteral("( ") + symboolveld(172) +
                 format(QStringLiteral(", %d ] or [ %d,"), {g.links, g.rechts}) + symboolveld(174) +
                 QStringLiteral(")");
    else if (linksaanwezig)
        gebied = QStringLiteral("( ") + symboolveld(172) + format(QStringLiteral(", %d]"), {g.links});
    else if (rechtsaanwezig)
        gebied = format(QStringLiteral("[%d,"), {g.rechts}) + symboolveld(174) + QStringLiteral(" ) ");

    QStringList r;
    // lambda0 is the text of the mean under the null hypothesis and is only printed; the bounds in
    // f.gebied must have been worked out for that same mean.
    r << f.titel << QStringLiteral("{\\i ") << QStringLiteral("Subject ") + rtftekst(f.onderwerp) << QStringLiteral("}")
      << QStringLiteral("Null hypothesis H{\\sub 0} : Mean ") + nulteken(f.zijde) + QStringLiteral(" ") + lambda0 +
             QStringLiteral(".")
      << QStringLiteral("Alternative hypothesis  H{\\sub 1} : ") + QStringLiteral("Mean  ") +
             poissonalternatief(f.zijde) + lambda0
      << QString() << QStringLiteral("Test statistic X is the number of observations during a period.")
      << QStringLiteral(" According to the null hypothesis the statistic X is ")
      << QStringLiteral(" Poisson distributed with mean  =   ") + lambda0 << QString()
      << QStringLiteral("The number of observations during a period is :  ") + getal(f.k) << rtftekst(f.pwaardelabel)
      << QString() << QStringLiteral("With significance level (alpha) of  ") + rtftekst(f.niveau) + QStringLiteral(":")
      << beslissingtekst(verworpen);
    gebiedregels(r, f.kritiekewaarden, true, QStringLiteral("The critical region is  "), gebied);
    return r;
}

} // namespace pm
