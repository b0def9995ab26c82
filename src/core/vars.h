#pragma once
// State the whole main program shares: the missing and undefined markers, the member-code table
// of Multiple-response values, the shared fonts, picture and lists, the output destination, the
// start-up and menu state and the start files that module windows take when they open.
//
// Missing values: a Number cell holds ontbrekendreeel (1e100), an Integer or Label cell
// ontbrekendint (2147483647). ongedefinieerd marks a real that was never set or a statistic that
// cannot be computed; its negative is the unset minimum.
//
// The constants are fixed at load time; initvars() sets up the rest and must run once, after
// the Q(Gui)Application exists (it reads the screen width). The shared objects live for the run.
#include <QChar>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/smallrecords.h"
#include "platform/tcolor.h"

namespace pm {

inline constexpr long double ongedefinieerd = 1e100L;
inline constexpr long double ontbrekendreeel = ongedefinieerd;
inline constexpr std::int32_t ongedefinieerdint = 2147483647;
inline constexpr std::int32_t minongedefinieerdint = -ongedefinieerdint;
inline constexpr std::int32_t ontbrekendint = ongedefinieerdint;

// A Multiple-response value: members 0..63, member m is bit (m mod 32) of word (m div 32).
struct tset {
    std::array<std::uint32_t, 2> woorden{0, 0};
    bool bevat(int m) const { return (woorden[m / 32] >> (m % 32)) & 1u; }
    void voegtoe(int m) { woorden[m / 32] |= 1u << (m % 32); }
    void verwijder(int m) { woorden[m / 32] &= ~(1u << (m % 32)); }
    bool leeg() const { return woorden[0] == 0 && woorden[1] == 0; }
    bool operator==(const tset&) const = default;
};
inline constexpr tset legeset{};

// The code character of member m stands at index m (position m + 1 of the stored table).
// "e" stands twice (members 41 and 45) and "j" not at all: stored member codes rely on it.
extern const QString codealfabet;

// Variable type words and their place in the list of type names.
enum tsoort : std::int32_t {
    soortInteger = 1,
    soortNumber = 2,
    soortMultiple = 4,
    soortText = 8,
    soortLabel = 16,
    soortMemo = 32,
};
// Index in the list of type names (Number 1, Label 2, Text 3, Multiple-response 4, Integer 5,
// Memo 6); 0 for a word that is no type.
int soortindex(std::int32_t soort);
// Bytes a value of the type with that index takes in a case record.
inline constexpr std::array<int, 7> waardegrootte = {0, 10, 4, 4, 8, 4, 4};

inline constexpr std::int32_t numeriekesoorten = 19; // Integer, Number, Label
inline constexpr std::int32_t soortenmasker2 = 23;   // Integer, Number, Multiple-response, Label

inline constexpr std::int16_t formaatversie = -4;
extern std::int16_t leesversie;

// 10^e for e in -20..20; anything else is a range error.
long double machtvantien(int e);
inline constexpr std::int32_t standaarddecimalen = 12;

// Shared objects, created by initvars().
extern QFont grootfont;
extern QFont kleinfont;
extern QFont symboolfont;
extern QImage uitvoerbitmap;
extern QStringList uitvoerregels;
extern std::vector<tmycolumn> kolommen; // the chosen columns of the data-table output
extern QStringList formuleregels;

// Output settings.
extern std::int32_t uitvoernaar; // 0 printer, 1 file, 2 clipboard, 3 Word
// The average character width on the printer in printer pixels; 0 until it is measured.
extern std::int32_t printerletterbreedte;
extern std::unique_ptr<QFile> uitvoerbestand; // open while output goes to a file
extern QString uitvoerbestandsnaam;
extern QString gebruikersnaam;
extern std::array<TColor, 13> kleuren;
extern bool staafdiagram;
extern bool metbanden;
extern bool metregressiekromme; // the regression window draws its curve; initially true
extern QString betrouwbaarheid;
extern bool regresoptie;
extern bool wordbeschikbaar;
extern std::array<bool, 10> steekproefkeuzes;

// Start-up and menu state.
extern bool instellingengeladen;
extern QString instellingenbestand;
extern QString bewerkinstellingenbestand;
extern std::unique_ptr<QStringList> parameters; // none until there is a parameter
extern std::int32_t startcode;
extern std::int32_t startcodekopie;
extern std::int32_t menukeuze; // -1 quit, -2 none yet
extern std::int32_t menuniveau;
extern bool ingebed;
extern bool ingebedstart;
extern bool tooninfo;
struct tvensterprocenten {
    std::int32_t left, top, width, height;
};
extern tvensterprocenten vensterprocenten;
extern QString documentmap;
extern QString basismap;
extern QString bestandenmap;
extern bool startbestandengeladen;
extern bool dataplotmodus;
extern QChar startdecimaalteken;
extern QString foutmelding;

// The separators the formatting writes with; the locale's at start.
extern QChar decimaalteken;
extern QChar duizendtalteken;
extern QChar datumscheidingsteken;

// Start files a module window takes, and mostly empties, when it opens.
extern QString startbestandverdeling;
extern QString startbestandtabelboom;
extern QString startbestandkansboom;
extern QString startbestandmarkov;
extern QString startbestandraster;
extern QString startbestandsampling2;
extern QString startbestandsamplingprop;
extern QString startbestandmixed;
extern QString startbestandfreediagram;
extern QString startbestandbeslis;
extern QString startbestandgames;
extern QString startbestandballen;
extern QString startbestandspinner;
extern QString startbestandkiezen;
extern QString startbestandbootstrap;
extern QString startbestandrandomtest;

// Nineteen outcome counters of the classroom simulations.
struct ttelsom {
    std::array<std::int32_t, 19> tellers{};
};

// The primary screen's size in pixels, unless a test fixed another (nullopt ends that).
QSize schermgrootte();
void zetschermgrootte(std::optional<QSize> grootte);

// Sets up the shared state; the screen width (when there is a screen) places the lesson pane.
void initvars();
void initvars(int schermbreedte);

} // namespace pm
