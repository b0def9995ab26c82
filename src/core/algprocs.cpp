/*
 * Holds the shared numeric, text and file-name helpers and the start-up that uses several of them.
 * initalgprocs fixes the settings file name, makes the arguments absolute, changes the current
 * folder, gathers the parameters and then loads the profiles. The order matters, since relative
 * names mean something else after the folder change. Functions that read the current profile
 * through `instelling` also work before it is loaded and then fall back on a default.
 */
#include "core/algprocs.h"

#include "core/inifile.h"
#include "core/instellingen.h"
#include "core/mynet.h"
#include "core/vars.h"
#include "platform/codepage.h"
#include "platform/random.h"
#include "platform/desktop/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <numbers>

namespace pm {

// For the values 1, 2, 3, 4 the sums are n = 4, q = 30, s = 10, so d = 30 - 100 / 4 = 5 and the
// result is sqrt(5 / 4), about 1.118.
long double sdpopulatie(std::int64_t n, long double q, long double s)
{
    if (n < 1)
        return ongedefinieerd;
    const long double d = q - s * s / n;
    // With nearly equal values rounding can push d just below 0, and the square root would then
    // give a NaN.
    return d < 0 ? 0.0L : std::sqrt(d / n);
}

namespace {
// Shared by the two deviations below, which differ only in deler. Both refuse n = 1, even when the
// divisor is n.
long double sdmetdeler(std::int64_t n, long double q, long double s, long double deler)
{
    if (n < 2)
        return ongedefinieerd;
    const long double d = q - s * s / n;
    return d < 0 ? 0.0L : std::sqrt(d / deler);
}
} // namespace

long double sdsteekproef(std::int64_t n, long double q, long double s)
{
    return sdmetdeler(n, q, s, n - 1.0L);
}

long double sdinstelling(std::int64_t n, long double q, long double s)
{
    // Without a loaded profile the divisor is n - 1.
    const bool metn = instelling && instelling->aan(sw::selboL_sdn);
    return sdmetdeler(n, q, s, metn ? static_cast<long double>(n) : n - 1.0L);
}

// Takes two uniform numbers and uses only the cosine half of the pair, so nothing is kept between
// calls. ok is left alone on success; the caller must set it to true beforehand.
long double normaalrandom(bool& ok, long double s, long double m)
{
    if (s <= 0) {
        ok = false;
        return ongedefinieerd;
    }
    long double u1 = programRandom().uniform();
    while (u1 == 0) // ln 0 has no value; a zero is drawn once in 2^53
        u1 = programRandom().uniform();
    const long double u2 = programRandom().uniform();
    return s * std::cos(2 * std::numbers::pi_v<long double> * u2) * std::sqrt(-2 * std::log(u1)) + m;
}

// With basis "data" the first candidate is data0001.kws. The counter is padded to four digits but
// not limited to them, so 10000 follows 9999. No file is created here, so a second call before the
// first name is used returns the same name.
QString vrijebestandsnaam(const QString& basis)
{
    QString map = instelling ? instelling->set_plekbestanden : QString();
    if (!map.isEmpty() && !map.endsWith(QChar('/')) && !map.endsWith(QChar('\\')))
        map += QChar('/');
    for (int i = 1;; ++i) {
        const QString naam = map + basis + QStringLiteral("%1").arg(i, 4, 10, QChar('0')) + QStringLiteral(".kws");
        if (!QFileInfo::exists(naam))
            return naam;
    }
}

void maakrtf(QStringList& regels)
{
    // Done before the header lines go in, so that only the text lines get a paragraph end.
    for (QString& r : regels)
        r += QStringLiteral(" \\par");
    // Each insert goes to the front, so the header is built from its last line to its first. The
    // braces span several lines: the \f2 line closes the font table opened by the \rtf1 line, and
    // the final "}" closes the document.
    regels.insert(0, QStringLiteral("\\deflang1033\\pard\\plain\\f2\\fs20"));
    regels.insert(0, QStringLiteral("{\\colortbl\\red0\\green0\\blue0;}"));
    regels.insert(0, QStringLiteral("{\\f2\\froman Times New Roman;}}"));
    regels.insert(0, QStringLiteral("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}"
                                    "{\\f1\\froman\\fcharset2 Symbol;}"));
    regels.append(QStringLiteral("}"));
}

// For example "{é}" becomes "\{\'e9\}". The escaped characters are tested first because they are
// also below 128 and would otherwise pass unchanged.
QString rtftekst(const QString& tekst)
{
    QString uit;
    uit.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        if (c == QChar('\\') || c == QChar('{') || c == QChar('}')) {
            uit += QChar('\\');
            uit += c;
        } else if (c.unicode() < 128) {
            uit += c;
        } else if (const int b = encode1252(c); b >= 0) {
            uit += QStringLiteral("\\'%1").arg(b, 2, 16, QChar('0'));
        } else {
            // RTF counts \u in signed 16-bit units; a pair of surrogates stays a pair.
            uit += QStringLiteral("\\u%1?").arg(static_cast<std::int16_t>(c.unicode()));
        }
    }
    return uit;
}

bool isurl(const QString& tekst)
{
    return tekst.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           tekst.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

QString laatstedeel(const QString& naam)
{
    // A backslash separates folders in a path but is an ordinary character in an address.
    const bool adres = isurl(naam);
    qsizetype plek = -1;
    for (qsizetype i = naam.size() - 1; i >= 0 && plek < 0; --i) {
        const QChar c = naam[i];
        if (c == QChar('/') || c == QChar(':') || (!adres && c == QChar('\\')))
            plek = i;
    }
    // Without a separator plek is still -1, so the whole name is returned.
    return naam.mid(plek + 1);
}

tschijf::tschijf(const QString& naam_, std::int32_t stop1, std::int32_t stop2, std::int32_t stop3)
    : naam(naam_), stop{stop1, stop2, stop3}, plaatje(64, 20, QImage::Format_RGB32)
{
    // A new QImage has uninitialised pixels.
    plaatje.fill(Qt::white);
}

tprijs::tprijs(const tschijf* rol1, const tschijf* rol2, const tschijf* rol3, std::int32_t bedrag_)
    : symbolen{rol1, rol2, rol3}, bedrag(bedrag_)
{
}

QString extensie(const QString& naam)
{
    for (qsizetype i = naam.size() - 1; i >= 0; --i) {
        const QChar c = naam[i];
        if (c == QChar('.'))
            return naam.mid(i);
        // Stops at a separator so that a dot in a folder name is not taken: "map.x/data" has no
        // extension.
        if (c == QChar('/') || c == QChar('\\') || c == QChar(':'))
            break;
    }
    return QString();
}

namespace {
bool heeftscheiding(const QString& naam)
{
    return naam.contains(QChar('/')) || naam.contains(QChar('\\'));
}

void maakhuidig(const QString& map)
{
    if (!QDir::setCurrent(map))
        throw InOutError(("I/O error: cannot make " + map + " the current folder").toStdString());
}

// A launch file is written beside its book, with the book's names as they are stored: a relative
// name counts from the launch file's folder, and only where no such file lies there from the
// program's folder (the current one), as launch files made for the Windows program expect.
QString vanstartbestand(const QString& regel, const QDir& bestandsmap)
{
    // isnetadres may turn the slashes of its argument, so it gets a copy and the line itself can
    // be returned as written.
    QString kopie = regel;
    if (extensie(regel).isEmpty() || isnetadres(kopie) || QDir::isAbsolutePath(regel))
        return regel;
    const QFileInfo f(bestandsmap, QString(regel).replace(QChar('\\'), QChar('/')));
    return f.isFile() ? QDir::cleanPath(f.absoluteFilePath()) : regel;
}

// CR, LF and CR LF each end one line. Empty lines are kept, but a break at the very end adds none:
// "a\r\n\r\nb\r\n" gives "a", "" and "b".
QStringList leesstartbestand(const QString& naam)
{
    QFile f(naam);
    if (!f.open(QIODevice::ReadOnly))
        throw InOutError(("I/O error: cannot read " + naam).toStdString());
    const QString tekst = decode1252(f.readAll());
    QStringList regels;
    qsizetype begin = 0;
    while (begin < tekst.size()) {
        qsizetype eind = begin;
        while (eind < tekst.size() && tekst[eind] != QChar('\r') && tekst[eind] != QChar('\n'))
            ++eind;
        regels.append(vanstartbestand(tekst.mid(begin, eind - begin), QFileInfo(naam).absoluteDir()));
        begin = eind;
        if (begin < tekst.size() && tekst[begin] == QChar('\r'))
            ++begin;
        if (begin < tekst.size() && tekst[begin] == QChar('\n'))
            ++begin;
    }
    return regels;
}

// A relative name of an existing file counts from the folder the program was started from; once
// the program's folder is current it would no longer be found. A settings file without a folder
// is looked for beside the program, so it is left for that rule.
QString vanstartmap(const QString& argument, const QDir& startmap)
{
    QString kopie = argument;
    // A number stays as it is even when a file of that name exists, because it can be the start
    // code.
    if (argument.isEmpty() || isnetadres(kopie) || QDir::isAbsolutePath(argument) ||
        leesrtlinteger(argument).has_value())
        return argument;
    if (extensie(argument).compare(QLatin1String(".ini"), Qt::CaseInsensitive) == 0 && !heeftscheiding(argument))
        return argument;
    const QFileInfo f(startmap, argument);
    return f.isFile() ? QDir::cleanPath(f.absoluteFilePath()) : argument;
}
} // namespace

void initalgprocs(const QString& programma, const QString& startmap, const QStringList& argumenten)
{
    const QFileInfo prog(programma);
    const QString programmap = prog.absolutePath();
    const QString ext = extensie(prog.fileName());
    // An extension such as ".exe" is replaced; a program name without one just gets ".ini" added.
    instellingenbestand = programmap + QChar('/') + prog.fileName().chopped(ext.size()) + QStringLiteral(".ini");

    QStringList args;
    const QDir start(startmap);
    for (const QString& a : argumenten)
        args.append(vanstartmap(a, start));

    // From here on relative names, including those in the file tests below, count from the
    // program's folder.
    maakhuidig(programmap);

    if (!args.isEmpty()) {
        parameters = std::make_unique<QStringList>();
        for (const QString& a : args) {
            parameters->append(a);
            if (extensie(a).toUpper() == QLatin1String(".WNKWS") && QFileInfo(a).isFile()) {
                *parameters = leesstartbestand(a);
                // The lines of the launch file replace everything collected so far, and later
                // arguments are not read.
                break;
            }
        }
        // There is no early exit, so with several settings files or numbers the last usable one
        // wins.
        for (const QString& p : *parameters) {
            if (extensie(p).toLower() == QLatin1String(".ini")) {
                if (bestaatnetbestand(p)) {
                    // With its slashes turned, so the address test of the read below knows it.
                    QString adres = p;
                    isnetadres(adres);
                    instellingenbestand = adres;
                } else {
                    const QString naam = heeftscheiding(p) ? p : programmap + QChar('/') + p;
                    // A settings file that does not exist is passed over and the earlier choice
                    // stands.
                    if (QFileInfo(naam).isFile())
                        instellingenbestand = naam;
                }
            }
            if (const auto getal = leesrtlinteger(p))
                startcode = *getal;
            if (p == QLatin1String("TOONINFO"))
                tooninfo = true;
        }
    }

    if (isurl(instellingenbestand))
        instellijst = tinstellijst::leesurl(instellingenbestand);
    else if (QFileInfo(instellingenbestand).isFile())
        instellijst = tinstellijst::leesbestand(instellingenbestand);
    else
        instellijst = tinstellijst::create();
    // Guarantees a first profile for items(0), also when the settings that were read hold none.
    if (instellijst->count() == 0)
        instellijst->add(tinstelobject::create());
    instelling = instellijst->items(0);

    bestandenmap = writableFolder(programmap);
    if (!instelling->set_plekbestanden.isEmpty()) {
        maakhuidig(programmap);
        // A relative folder counts from the program's folder; an absolute one is kept.
        bestandenmap = QDir::cleanPath(QDir(programmap).absoluteFilePath(instelling->set_plekbestanden));
    }
    instellingengeladen = true;
}

} // namespace pm
