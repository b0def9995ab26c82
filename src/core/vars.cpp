/*
 * Defines the program-wide variables with the values they hold before start-up, and resets part of
 * them from the system locale and the screen. initvars() takes the width from schermgrootte and
 * hands it to initvars(int), which does the work, so a size fixed with zetschermgrootte counts
 * there too. Separators, fonts, output lists and leesversie are set again; start files, colours
 * and folders keep what they hold. The type index and power-of-ten helpers do not depend on this
 * state.
 */
#include "core/vars.h"

#include "core/errors.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <optional>

namespace pm {

namespace {
QString buildCodealfabet()
{
    QString s;
    for (char c = '0'; c <= '9'; ++c)
        s += QChar(c);
    for (char c = 'A'; c <= 'U'; ++c)
        s += QChar(c);
    s += QChar(0x00FF); // the byte 0xFF of the stored table
    for (char c = 'V'; c <= 'Z'; ++c)
        s += QChar(c);
    for (char c = 'a'; c <= 'h'; ++c)
        s += QChar(c);
    // The repeated character fills index 45 and puts i at 46; without it every later code would
    // move down one place and stored values would read as other members.
    s += QChar('e');
    s += QChar('i');
    for (char c = 'k'; c <= 'z'; ++c)
        s += QChar(c);
    return s;
}

// Written as literals, so each power is the nearest long double and carries no error from repeated
// multiplication.
constexpr std::array<long double, 41> kMachten = {
    1e-20L, 1e-19L, 1e-18L, 1e-17L, 1e-16L, 1e-15L, 1e-14L, 1e-13L, 1e-12L, 1e-11L, 1e-10L, 1e-9L, 1e-8L, 1e-7L,
    1e-6L,  1e-5L,  1e-4L,  1e-3L,  1e-2L,  1e-1L,  1e0L,   1e1L,   1e2L,   1e3L,   1e4L,   1e5L,  1e6L,  1e7L,
    1e8L,   1e9L,   1e10L,  1e11L,  1e12L,  1e13L,  1e14L,  1e15L,  1e16L,  1e17L,  1e18L,  1e19L, 1e20L};

// Takes the first character of the short date pattern that is neither a letter nor a space, so a
// pattern like dd/MM/yyyy gives the slash.
QChar localeDateSeparator()
{
    const QString f = QLocale::system().dateFormat(QLocale::ShortFormat);
    for (QChar c : f)
        if (!c.isLetter() && !c.isSpace())
            return c;
    return QChar('-');
}
} // namespace

// Built at run time during static initialisation, so initialisers of globals in other source files
// cannot count on it being filled.
const QString codealfabet = buildCodealfabet();

// Matches whole words, not bits: a combination such as 3 (Integer and Number) gives 0, which
// waardegrootte maps to 0 bytes.
int soortindex(std::int32_t soort)
{
    switch (soort) {
    case soortNumber: return 1;
    case soortLabel: return 2;
    case soortText: return 3;
    case soortMultiple: return 4;
    case soortInteger: return 5;
    case soortMemo: return 6;
    default: return 0;
    }
}

// tvariabele::load compares this with -1 to choose the old layout, so it must be right before a
// list is read.
std::int16_t leesversie = formaatversie;

long double machtvantien(int e)
{
    // Keeps the index within the 41 entries: e = -3 reads entry 17, and e = 0 reads entry 20.
    if (e < -20 || e > 20)
        throw RangeError();
    return kMachten[static_cast<std::size_t>(e + 20)];
}

QFont grootfont;
QFont kleinfont;
QFont symboolfont;
QImage uitvoerbitmap;
QStringList uitvoerregels;
std::vector<tmycolumn> kolommen;
QStringList formuleregels;

std::int32_t uitvoernaar = 0;
std::int32_t printerletterbreedte = 0;
std::unique_ptr<QFile> uitvoerbestand;
QString uitvoerbestandsnaam;
QString gebruikersnaam;
std::array<TColor, 13> kleuren = {0x0000FF, 0xFF0000, 0xFF00FF, 0x808000, 0x800000, 0x000080, 0x00FF00,
                                  0x008080, 0x800080, 0xC0C0C0, 0xFFFF00, 0x008000, 0x000000};
bool staafdiagram = false;
bool metbanden = false;
bool metregressiekromme = true;
QString betrouwbaarheid = QStringLiteral("0.95");
bool regresoptie = true;
bool wordbeschikbaar = true;
std::array<bool, 10> steekproefkeuzes = {true, false, false, false, false, false, false, false, false, false};

bool instellingengeladen = false;
QString instellingenbestand;
QString bewerkinstellingenbestand;
std::unique_ptr<QStringList> parameters;
std::int32_t startcode = -1;
std::int32_t startcodekopie = 0;
std::int32_t menukeuze = -1;
std::int32_t menuniveau = 0;
bool ingebed = false;
bool ingebedstart = false;
bool tooninfo = false;
tvensterprocenten vensterprocenten = {0, 100, 300, 300};
QString documentmap;
QString basismap;
QString bestandenmap;
bool startbestandengeladen = false;
bool dataplotmodus = true;
QChar startdecimaalteken = QChar('.');
QString foutmelding;

QChar decimaalteken = QChar('.');
QChar duizendtalteken = QChar(',');
QChar datumscheidingsteken = QChar('-');

QString startbestandverdeling;
QString startbestandtabelboom;
QString startbestandkansboom;
QString startbestandmarkov;
QString startbestandraster;
QString startbestandsampling2;
QString startbestandsamplingprop;
QString startbestandmixed;
QString startbestandfreediagram;
QString startbestandbeslis;
QString startbestandgames;
QString startbestandballen;
QString startbestandspinner;
QString startbestandkiezen;
QString startbestandbootstrap;
QString startbestandrandomtest;

void initvars(int schermbreedte)
{
    const QLocale locale = QLocale::system();
    // The emptiness test must come before at(0), which needs at least one character. Of a longer
    // separator only the first character is kept.
    decimaalteken = locale.decimalPoint().isEmpty() ? QChar('.') : locale.decimalPoint().at(0);
    duizendtalteken = locale.groupSeparator().isEmpty() ? QChar(',') : locale.groupSeparator().at(0);
    datumscheidingsteken = localeDateSeparator();

    uitvoerbitmap = QImage();
    instellingengeladen = false;
    // Has to follow the assignment of decimaalteken, whose start value it remembers.
    startdecimaalteken = decimaalteken;
    menukeuze = -1;
    // The left edge lies 400 pixels from the right side of the screen: a width of 1024 gives 624,
    // and the 300 wide pane then ends at 924.
    vensterprocenten = {schermbreedte - 400, 100, 300, 300};
    leesversie = formaatversie;

    grootfont = QFont(QStringLiteral("Arial"), 18);
    steekproefkeuzes.fill(false);
    steekproefkeuzes[0] = true;
    kleinfont = QFont(QStringLiteral("Arial"), 8);
    // Greek letters are drawn as Unicode from a text font; no font named Symbol is asked for.
    symboolfont = QFont(QStringLiteral("Times New Roman"), 12);

    uitvoerregels.clear();
    kolommen.clear();
    formuleregels.clear();
    parameters.reset();
}

namespace {
// A local static is created on first use, so it is ready however early schermgrootte is called.
std::optional<QSize>& vasteschermgrootte()
{
    static std::optional<QSize> g;
    return g;
}
} // namespace

// A fixed size goes before the real screen. Without an application object or a primary screen the
// answer is 1024 by 768, so the function can be called without a display.
QSize schermgrootte()
{
    if (vasteschermgrootte())
        return *vasteschermgrootte();
    if (qGuiApp) {
        if (const QScreen* s = QGuiApplication::primaryScreen())
            return s->geometry().size();
    }
    return QSize(1024, 768);
}

void zetschermgrootte(std::optional<QSize> grootte)
{
    vasteschermgrootte() = grootte;
}

void initvars()
{
    initvars(schermgrootte().width());
}

} // namespace pm
