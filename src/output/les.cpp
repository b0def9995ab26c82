/*
 * Builds a lesson's question tree from bytes and judges the answers given on its pages. The
 * loaders fetch the bytes and pass them to leesbytes, which turns errors in the contents into a
 * message. From there lees reads the tree through the recursive leesvraag, and herstart flattens
 * it into vragenlijst. That list holds bare pointers into the tree, so it has to be rebuilt
 * whenever startvraag changes. Checking goes through controleer, which reads the live controls and
 * leaves the comparison of typed text to antwoordklopt.
 */
#include "output/les.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QVariant>
#include <cctype>
#include <charconv>
#include <cstring>

#include "core/mynet.h"
#include "core/setup.h"
#include "core/taal.h"
#include "core/vars.h"
#include "platform/binstream.h"
#include "platform/richtext/richblock.h"

namespace pm {

QByteArray leesbestandgeheel(const QString& naam)
{
    QFile f(naam);
    if (!f.open(QIODevice::ReadOnly))
        throw FileOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(naam, f.errorString()).toStdString());
    return f.readAll();
}

namespace lesson {

namespace {

// The least a question record takes: its fixed fields and five empty lengths.
constexpr qint64 kKleinsterecord = 1 + 4 + 4 + 4 + 1 + 4 + 4 + 4 + 4;

QString leestekst(BinaryStream& in)
{
    const std::int32_t n = in.readI32();
    if (n < 1)
        return QString();
    // The length comes from the file, so the stream is asked for n bytes before a text of that
    // size is read.
    in.require(n);
    return in.readText(n);
}

// Refuses a count before a loop relies on it: perstuk is the least number of bytes one item takes.
// Three child records need at least 3 * 30 = 90 bytes, so with 80 left the count is refused. The
// product is taken in 64 bits, where a 32-bit count times 30 cannot overflow.
void telgenoeg(const BinaryStream& in, std::int64_t aantal, qint64 perstuk)
{
    if (aantal < 0 || aantal * perstuk > in.bytesLeft())
        throw StreamError("a count beyond the end of the lesson");
}

// Fields are read strictly in file order, and the children follow their parent's fields directly,
// so the recursion consumes the stream depth first. The root has depth 0; depth 256 is still
// accepted and 257 throws, which bounds the call stack on a damaged file.
std::unique_ptr<tquestion> leesvraag(BinaryStream& in, std::int32_t versie, int diepte)
{
    if (diepte > tles::maxdiepte)
        throw StreamError("the lesson's questions are nested too deep");
    auto v = std::make_unique<tquestion>();
    v->soort = in.readU8();
    v->inhoud.inhoud = readRichBlock(in, 0).document;
    // The second copy is what herstel puts back after the page has been changed.
    v->origineel = v->inhoud;
    v->naam = leestekst(in);
    v->kleur = in.readI32();
    v->controleerbaar = in.readU8() != 0;
    // The stored number is one more than the number of texts: 4 means three texts, and 1 gives a
    // list that is present but empty. It is widened before the subtraction, so the lowest int32
    // cannot overflow; a negative count throws.
    const std::int32_t keuzes = in.readI32();
    if (keuzes != 0) {
        telgenoeg(in, std::int64_t(keuzes) - 1, 4);
        QStringList lijst;
        for (std::int32_t i = 1; i < keuzes; ++i)
            lijst << leestekst(in);
        v->keuzes = lijst;
    }
    v->tweedenaam = leestekst(in);
    if (v->naam.isEmpty())
        v->naam = v->tweedenaam;
    const std::int32_t kinderen = in.readI32();
    // The field is in the stream for older versions too, so it must be read to stay in step; only
    // its value is dropped.
    v->extra = in.readI32();
    if (versie < 9)
        v->extra = 0;
    telgenoeg(in, kinderen, kKleinsterecord);
    for (std::int32_t i = 0; i < kinderen; ++i)
        v->kinderen.push_back(leesvraag(in, versie, diepte + 1));
    return v;
}

tlettertype leeslettertype(BinaryStream& in)
{
    tlettertype f;
    f.naam = leestekst(in);
    f.stijl = in.readI32();
    f.hoogte = in.readI32();
    f.pitch = in.readI32();
    f.kleur = in.readI32();
    return f;
}

// Lists a parent before its children: a root with A (child A1) and B gives A, A1, B, without the
// root itself. The pointers stay valid when a kinderen vector moves, because each question is a
// separate heap object.
void voegtoe(tquestion& v, std::vector<tquestion*>& lijst)
{
    for (auto& kind : v.kinderen) {
        kind->nieuw = true;
        lijst.push_back(kind.get());
        voegtoe(*kind, lijst);
    }
}

void meldbeschadigd(const QString& naam)
{
    melding(QStringLiteral("The lesson ") + naam + QStringLiteral(" is damaged and cannot be loaded"), QString(),
            mtWarning);
}

} // namespace

// The answer records, goed, fout, compleet and allesgoed keep their values here.
void tquestion::herstel()
{
    inhoud = origineel;
    gecontroleerd = false;
    nieuw = true;
}

// Both flags start true and each answer can only clear them, so a page without answers counts as
// complete and correct. A control that has been destroyed reads as a null QPointer and is treated
// as an empty text or as no selection.
void tquestion::controleer()
{
    compleet = true;
    allesgoed = true;
    for (auto& a : antwoorden) {
        QObject* c = a->control;
        switch (a->soort) {
        case tantwoordsoort::edit: {
            const QString getypt = c ? c->property("text").toString() : QString();
            // An empty answer is unfilled whatever the option; the numeric rule would only
            // count it wrong.
            if (bereidantwoord(getypt, a->optie).isEmpty())
                compleet = false;
            a->goed = antwoordklopt(getypt, a->goedeteksten, a->optie);
            break;
        }
        case tantwoordsoort::keuzelijst: {
            const int index = c ? c->property("currentIndex").toInt() : -1;
            if (index == -1)
                compleet = false;
            a->goed = index == a->goedeindex;
            break;
        }
        case tantwoordsoort::label: {
            // A label is compared exactly, without the trimming or case rules of an edit.
            const QString tekst = c ? c->property("text").toString() : QString();
            a->goed = tekst == a->tekst;
            a->huidig = tekst;
            if (tekst.isEmpty())
                compleet = false;
            break;
        }
        }
        if (a->goed)
            ++goed;
        else {
            ++fout;
            allesgoed = false;
        }
    }
}

// The file is read outside the try block of leesbytes, so FileOpenError reaches the caller, while
// damaged contents do not throw.
std::unique_ptr<tles> tles::laadvanbestand(const QString& naam)
{
    const QByteArray bytes = leesbestandgeheel(naam);
    auto l = std::make_unique<tles>();
    l->bestandsnaam = naam;
    l->pad = QFileInfo(naam).absolutePath();
    l->leesbytes(bytes, naam);
    return l;
}

// The result is never null; after a reported failure it is a lesson whose startvraag is empty.
std::unique_ptr<tles> tles::laadvanurl(const QString& adres)
{
    auto l = std::make_unique<tles>();
    l->pad = QCoreApplication::applicationDirPath();
    // The network calls work on this copy; the messages name the address as it was given.
    QString naam = adres;
    if (!isnetadres(naam)) {
        // Not an address after all: a local file, told once when it cannot be opened.
        try {
            l->bestandsnaam = adres;
            l->leesbytes(leesbestandgeheel(adres), adres);
        } catch (const FileOpenError& e) {
            melding(QString::fromStdString(e.what()), QString(), mtError);
        }
        return l;
    }
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    // The loader tells nobody when the address fails.
    if (!laadnetbestand(naam, b)) {
        melding(QStringLiteral("The address ") + adres + QStringLiteral(" cannot be read"), QString(), mtError);
        return l;
    }
    l->leesbytes(b.data(), adres);
    return l;
}

// After either message the lesson has no questions, because lees drops the old tree before reading
// and stores the new one only at the end.
void tles::leesbytes(const QByteArray& bytes, const QString& naam)
{
    QBuffer b;
    b.setData(bytes);
    b.open(QIODevice::ReadOnly);
    BinaryStream in(b);
    try {
        lees(in);
    } catch (const NieuwereVersie&) {
        melding(QStringLiteral("This file has been make with a newer version of %1. \r\nThe file cannot be loaded.")
                    .arg(QStringLiteral("lessons")),
                QString(), mtWarning, mbOK);
    } catch (const StreamError&) {
        meldbeschadigd(naam);
    }
}

// Everything is read into locals and moved into the members after the last byte, so an exception
// halfway leaves no partial tree. The list is emptied together with the tree it points into.
void tles::lees(BinaryStream& in)
{
    startvraag.reset();
    vragenlijst.clear();
    const std::int32_t v = in.readI32();
    if (v > versie)
        throw NieuwereVersie{};
    auto wortel = leesvraag(in, v, 0);
    wortel->naam = QStringLiteral("Startvraag");
    tlettertype f1 = leeslettertype(in);
    tlettertype f2 = leeslettertype(in);
    topmaak o;
    for (int i = 0; i < 13; ++i)
        o.waarden[i] = in.readI32();
    o.vlag1 = in.readU8();
    for (int i = 0; i < 6; ++i) {
        std::int32_t w = in.readI32();
        if (i == 4 && w < 10)
            w = 185;
        // Indexes 0, 1 and 2 go to 13, 14 and 15, index 3 overwrites 12, and 4 and 5 go to 17 and
        // 18, so waarden[16] is never filled. At index 4 a 7 becomes 185 and a 10 stays.
        o.waarden[i == 3 ? 12 : 13 + i] = w;
    }
    o.vlag2 = v >= 11 ? in.readU8() : 1;
    // Only a lesson read whole is kept.
    startvraag = std::move(wortel);
    lettertype1 = f1;
    lettertype2 = f2;
    opmaak = o;
    // Has to follow the move into startvraag, since the list is built from that member.
    herstart();
}

void tles::herstart()
{
    vragenlijst.clear();
    if (startvraag)
        voegtoe(*startvraag, vragenlijst);
    goedevragen = foutevragen = goedeitems = fouteitems = 0;
}

// For " de Kat " option 0 gives "de Kat", 1 gives "deKat", 2 gives "DE KAT" and 3 gives "DEKAT".
// Only the space character is removed inside the text; a tab there stays.
QString bereidantwoord(const QString& tekst, std::int32_t optie)
{
    QString t = tekst.trimmed();
    if (optie > 3)
        return t;
    if (optie > 1)
        t = t.toUpper();
    if (optie % 2 != 0)
        t.remove(QLatin1Char(' '));
    return t;
}

std::int32_t optievanhint(const QString& hint)
{
    bool ok = false;
    const int v = hint.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// An accepted answer that is no number is passed over under the numeric rule. Numbers must be
// exactly equal, without tolerance: "2,50" matches "2.5". A typed text that is empty after
// preparation is wrong even when the list holds an empty answer.
bool antwoordklopt(const QString& getypt, const QStringList& goedeteksten, std::int32_t optie)
{
    if (optie > 3) {
        long double x = 0, y = 0;
        if (!antwoordgetal(getypt, x))
            return false;
        for (const QString& g : goedeteksten)
            if (antwoordgetal(g, y) && y == x)
                return true;
        return false;
    }
    const QString t = bereidantwoord(getypt, optie);
    if (t.isEmpty())
        return false;
    for (const QString& g : goedeteksten)
        if (bereidantwoord(g, optie) == t)
            return true;
    return false;
}

// The order of the steps matters. With "," as decimaalteken, "1 234.5-" becomes "1234.5-", then
// "1234,5-", loses its minus, is turned into "1234.5" for the conversion and ends as -1234.5.
bool antwoordgetal(const QString& tekst, long double& waarde)
{
    waarde = 1e100L;
    QString t = tekst.trimmed();
    t.remove(QLatin1Char(' '));
    const QChar scheiding = decimaalteken == QLatin1Char(',') ? QLatin1Char(',') : QLatin1Char('.');
    const QChar ander = scheiding == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    // Only the first foreign separator is converted. With ",", "1.234,5" becomes "1,234,5" and is
    // refused later for its two separators, so thousands separators are not accepted.
    if (const qsizetype i = t.indexOf(ander); i >= 0)
        t[i] = scheiding;
    if (t.endsWith(scheiding))
        t.chop(1);
    bool min = false;
    if (t.endsWith(QLatin1Char('-'))) {
        t.chop(1);
        min = true;
    }
    // A lone separator or a lone "-" ends up here as well.
    if (t.isEmpty())
        return false;
    // The conversion reads "." only; a separator left over after the one above is no number.
    if (scheiding == QLatin1Char(',')) {
        if (t.contains(QLatin1Char('.')))
            return false;
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    QByteArray b = t.toLatin1();
    const char* begin = b.constData();
    const char* end = begin + b.size();
    // std::from_chars does not accept a leading plus sign, so it is stepped over.
    if (begin != end && *begin == '+')
        ++begin;
    // Signs only at the front (and the trailing one taken above), as the platform reads numbers.
    if (begin != end && (*begin == '+' || (*begin == '-' && begin + 1 != end && (begin[1] == '+' || begin[1] == '-'))))
        return false;
    for (const char* p = begin; p != end; ++p)
        if (!std::isdigit(static_cast<unsigned char>(*p)) && !std::strchr(".eE+-", *p))
            return false; // no "inf"
    long double x = 0;
    const auto r = std::from_chars(begin, end, x, std::chars_format::general);
    // The whole text must be consumed, so "12e" or "1.2.3" fails; a value out of range fails
    // through ec. waarde then still holds 1e100.
    if (r.ec != std::errc() || r.ptr != end)
        return false;
    waarde = min ? -x : x;
    return true;
}

} // namespace lesson

} // namespace pm
