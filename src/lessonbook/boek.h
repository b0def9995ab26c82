#pragma once
// A lesson book in memory: the book (tstartplanning) with its header, and its items (tstarter).
//
// Ownership. The book owns every item it holds, the root and each descendant, through its store.
// Child lists and tree nodes only refer to items. While a book is shown the child lists are empty
// and the tree holds the hierarchy: leeglijsten empties them, the main window's createtree builds
// them again from the tree. verwijder frees an item and its descendants; overnemen moves items of
// another book into this one, so they outlive the book they came from.
//
// Fonts, pictures and texts keep the bytes of the file as read, so that a book read and written
// comes back the same; they are decoded only for display.
#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/modelbestand.h"
#include "platform/binstream.h"

namespace pm::lessonbook {

inline constexpr std::int32_t ontbrekendint = 2147483647;
// The system's text colour, which a font that was never given a colour holds.
inline constexpr std::int32_t clWindowText = static_cast<std::int32_t>(0x80000008u);

// A font as the file stores it: a negative height is the character height in pixels at 96 dpi.
struct tlettertype {
    QString naam;
    std::int32_t stijl = 0; // 1 bold, 2 italic, 4 underline, 8 strike-out
    std::int32_t hoogte = 0;
    std::int32_t pitch = 0; // 0 default, 1 variable, 2 fixed
    std::int32_t kleur = clWindowText;

    // A font of `punten` points as the Windows program measured it on a 96-dpi screen.
    static tlettertype maak(const QString& naam, int punten, std::int32_t stijl = 0);
    QFont font() const;
    QColor qkleur() const; // system colours show as black
    bool operator==(const tlettertype&) const = default;
};

// The bytes of a text block. The rich-text layer stores RTF; a block it cannot read (the
// Windows component's own format, or damaged bytes) shows empty and is written back unchanged.
struct tRVF {
    QByteArray inhoud;
    bool leeg() const { return inhoud.isEmpty(); }
    // Empty, or a document the layer can read.
    bool leesbaar() const;
    bool operator==(const tRVF&) const = default;
};

// One picture place: the bitmap field and the JPEG field as read or as loaded, and what
// display shows (the bitmap, else the JPEG; nothing when neither decodes).
struct tplaatje {
    std::optional<QByteArray> bitmap;
    std::optional<QByteArray> jpeg;
    QImage beeld;

    void decodeer();
    bool operator==(const tplaatje& o) const { return bitmap == o.bitmap && jpeg == o.jpeg; }
};
enum tplaatsplek { plLinks = 0, plAchtergrond = 1, plMidden = 2, plRechts = 3 };

class tstartplanning;

// One item. Kinds 0-12 and 100 (end).
class tstarter {
public:
    std::vector<tstarter*> kinderen; // display order; not owned
    QString titel;
    std::uint8_t tekstisrtf = 0;
    std::int32_t grafiekcode = -1;
    std::int32_t statistiekcode = -1;
    std::unique_ptr<tRVF> tekst;
    std::int32_t soort = 0;
    std::array<std::int32_t, 4> reserve4{6, 6, 6, 6};
    std::array<std::int32_t, 2> reserve2{-1, -1};
    QString statdata, statinstellingen, grafiekbestand, grafiekinstellingen, extraprogramma;
    QString stattekst1, stattekst2, grafiektekst1, grafiektekst2;
    QString mindmaptekst, kaarttekst, lessentekst;
    QString statles, grafiekles;
    QString mindmap, kaart, lessen, subboek;
    std::uint8_t uitgeklapt = 0, bovenmerk = 0, selectiemerk = 0;
    std::int32_t kaartwaarde = -1, kaartmodus = 3, kaartniveau = 0;
    QString extrabestand, associatiebestand, plaatjebestand;
    std::uint8_t toonvenster = 1;
    std::uint8_t heefttekst = 0;
    std::int32_t links = 23, breedte = 40, boven = 15, hoogte = 35;
    QString statstartbestand, grafiekstartbestand;
    std::array<std::int32_t, 3> layout{}; // text-pane width, right-panel width, pane height
    std::array<QString, 3> diensttekst;
    std::int32_t catalogusindexb = ontbrekendint;
    std::int32_t algebrawerkindex = -1, sommenhuisindex = -1, algebrawerkmodus = 0;
    std::int32_t wiskundepleinindex = 0;
    // 0 starts Pellimor, 1 the old statistics program (see statistiekprogramma).
    std::uint8_t hoofdprogramma = 0;
    std::array<std::uint8_t, 2> dienstvlag{1, 1};

    // A new item with the defaults, owned by the book; its layout is the book's.
    static tstarter* create(tstartplanning& boek);
    // A deep copy owned by the book: the text and, with kinderen, every descendant. The tree
    // state starts at 0.
    static tstarter* createkopie(tstartplanning& boek, const tstarter& bron, bool metkinderen);
    // Reads one item record and its children (version of the book being read).
    static tstarter* createuitstream(BinaryStream& s, tstartplanning& boek);
    void bewaar(BinaryStream& s) const;

    ~tstarter();
    tstarter(const tstarter&) = delete;
    tstarter& operator=(const tstarter&) = delete;

private:
    tstarter() = default;
    friend class tstartplanning;
};

// Empties the child lists of the item and all its descendants; no item is freed.
void leeglijsten(tstarter* item);
// Sets the item layout of the item and every descendant.
void oudelayout(tstarter* item, std::int32_t tekstbreedte, std::int32_t rechterbreedte, std::int32_t paneelhoogte);

struct tgebruikt {
    bool statistiek = false;
    bool grafiek = false;
    bool grafiekcodeboven2000 = false;
};
// Walks the child lists (kind 1 and kind 2 items).
tgebruikt gebruikteprogrammas(const tstartplanning& boek);

// The clock the end date is compared with: the local date and time now. Tests set their own;
// returns the one that was installed before.
using tdatumklok = std::function<QDateTime()>;
tdatumklok zetdatumklok(tdatumklok klok);
QDateTime huidigedatumtijd();
// Days since 30 December 1899, as the file stores dates.
double naardatumtijd(const QDateTime& t);

class tstartplanning {
public:
    static constexpr std::int32_t versie = 42;

    // A new book: "First exercise" holding "Item 1".
    static std::unique_ptr<tstartplanning> create();
    // Opens and reads the file. Null when the file is refused (newer than ours: the message is
    // shown). A file that cannot be opened gives a book without items and nietgeopend; damage
    // gives what was read before it and beschadigd (the message is shown once).
    static std::unique_ptr<tstartplanning> createuitbestand(const QString& bestand, tleesuitkomst& uitkomst);
    // The same for a web address fetched whole; a failed fetch gives a book without items and
    // nietgeopend. The folder is the program's.
    static std::unique_ptr<tstartplanning> createuiturl(const QString& adres, tleesuitkomst& uitkomst);

    // Reads the file layout into this book, which must be fresh from leeg(). Shows "Error while
    // loading" once on damage and keeps what was read; sets geweigerd for a newer version.
    tleesuitkomst leesstream(BinaryStream& s);
    // Writes to bestandsnaam; on success sets the folder and clears the changed flag. A failure
    // is reported and changes nothing.
    bool bewaar();
    void schrijf(BinaryStream& s) const;

    // Items: created through tstarter::create / createkopie, owned here.
    tstarter* nieuwitem();
    // Frees the item and its descendants (by the child lists), and takes it out of every list.
    void verwijder(tstarter* item);
    // Moves the item and its descendants (by the child lists) from the other book into this one.
    void overnemen(tstartplanning& van, tstarter* item);
    bool bezit(const tstarter* item) const { return opslag_.count(item) != 0; }
    std::size_t aantalitems() const { return opslag_.size(); }
    // The texts of the book (notes, comment, items) that the rich-text layer cannot read.
    int onleesbareteksten() const;

    ~tstartplanning();
    tstartplanning(const tstartplanning&) = delete;
    tstartplanning& operator=(const tstartplanning&) = delete;

    std::uint8_t gewijzigd = 0;
    tstarter* wortel = nullptr; // owned through the store; null for a book that could not be read
    QString naam;
    QString bestandsnaam;
    QString map; // with a trailing separator
    std::array<QPoint, 3> regelpositie{QPoint(201, 11), QPoint(201, 51), QPoint(201, 74)};
    std::uint8_t centreerkop = 1;
    QString regel1 = QStringLiteral("Coursefolio");
    QString regel2 = QStringLiteral("Class");
    QString regel3 = QStringLiteral("Subtitle");
    QString subtitel = QStringLiteral("Heading 2");
    QString titel = QStringLiteral("Heading 1");
    std::array<tplaatje, 4> plaatjes; // by tplaatsplek
    std::int32_t lijstbreedte = 220;
    QString tekstA = QStringLiteral("Extra program");
    QString tekstB;
    tstartplanning* ouderboek = nullptr;
    tstarter* onthouden = nullptr;
    QString studieadvies = QStringLiteral("Study_advise_wiskunde.htm");
    std::int32_t lijstkleur = 0xDFFEFF;
    std::int32_t kopkleur = 0xFFFF00;
    std::int32_t achtergrondkleur = 0xDFFEFF;
    tlettertype regel1font = tlettertype::maak(QStringLiteral("MS Sans Serif"), 23, 1);
    tlettertype regel2font = tlettertype::maak(QStringLiteral("MS Sans Serif"), 8);
    tlettertype regel3font = tlettertype::maak(QStringLiteral("MS Sans Serif"), 12);
    tlettertype subtitelfont = tlettertype::maak(QStringLiteral("MS Sans Serif"), 10);
    tlettertype titelfont = tlettertype::maak(QStringLiteral("MS Sans Serif"), 12, 1);
    tlettertype lijstfont = tlettertype::maak(QStringLiteral("Arial"), 12);
    tlettertype kopfont = tlettertype::maak(QStringLiteral("MS Sans Serif"), 12, 1);
    tRVF notities;
    std::uint8_t notitievlag = 0;
    std::uint8_t notitiestonen = 0;
    std::int32_t maat1 = 79, kophoogte = 51, maat3 = 79, maat4 = 91, maat5 = 105;
    std::int32_t tekstbreedte = 105, paneelhoogte = 49, rechterbreedte = 301;
    std::int32_t hoogte9 = 48, hoogte10 = 40;
    std::int32_t reservebreedte = 1;
    std::array<std::int32_t, 3> klokkleuren{255, 0x800000, 0};
    std::uint8_t toonklok = 1;
    QString updateadres;
    std::int32_t icoonnummer = 0;
    double einddatum = 50000.0;
    std::uint8_t bewaarrelatief = 0;
    std::array<std::uint8_t, 17> beperkingen;
    std::array<QString, 3> catalogusteksten;
    std::array<std::int32_t, 2> catalogusindex{ontbrekendint, ontbrekendint};
    std::array<std::uint8_t, 3> catalogusvlag{1, 1, 1};
    std::uint8_t vanweb = 0;
    tRVF commentaar;

    // Set by leesstream: the file is of a newer version than ours; the book was past its end
    // date and became the empty book.
    bool geweigerd = false;
    bool verlopen = false;
    // The version being read; the item and JPEG readers consult it.
    std::int32_t leesversie = versie;

    // A book with every field zero or empty, as reading starts from.
    static std::unique_ptr<tstartplanning> leeg();

private:
    tstartplanning();
    void nulvelden();
    void leeskop(BinaryStream& s, int& rij);
    void kopstandaardvanaf(int rij);
    void werdverlopen();
    static std::unique_ptr<tstartplanning> leesuit(std::unique_ptr<tstartplanning> b, QIODevice& bron,
                                                   tleesuitkomst& uitkomst);
    std::unordered_map<const tstarter*, std::unique_ptr<tstarter>> opslag_;
};

// The blocks of the file.
QString leesstring(BinaryStream& s);
void bewaarstring(BinaryStream& s, const QString& tekst);
tlettertype leesfont(BinaryStream& s);
void bewaarfont(BinaryStream& s, const tlettertype& f);
tRVF leesrvf(BinaryStream& s);
void bewaarrvf(BinaryStream& s, const tRVF& t);
std::optional<QByteArray> leesbitmapveld(BinaryStream& s);
void bewaarbitmapveld(BinaryStream& s, const std::optional<QByteArray>& bmp);
std::optional<QByteArray> leesjpegveld(BinaryStream& s, std::int32_t versie);
void bewaarjpegveld(BinaryStream& s, const std::optional<QByteArray>& jpeg);

} // namespace pm::lessonbook
