#pragma once
// The survey document: a tree of pages, each with its rich-text document, the look of the survey,
// its web texts and, once answers are in, the response data set; stored as a .poll file.
//
// The document owns its tree, its rich-text blocks and its response data set; a node owns its
// children. The page documents are kept as the bytes they were read as and never looked into
// here, so a page nobody edits is written back byte for byte (pages of the original program's
// rich-text component included, which the rich-text layer cannot read).
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/setup.h"
#include "platform/binstream.h"
#include "platform/richtext/richblock.h"
#include "platform/tcolor.h"

class QFont;

namespace pm {

// Program-wide defaults of the survey windows.
inline constexpr TColor standaardpaginakleur = 0xCEFFFF;
inline constexpr TColor standaardrandkleur = 0xD8D8D8;
inline constexpr int standaardaantalkeuzes = 4;
inline constexpr std::int32_t enqueteversie = 15;
// No real survey nests its pages this deep; a deeper tree is a damaged or hostile file.
inline constexpr int maxboomdiepte = 200;

// One rich-text document as the file embeds it: an int32 length and that many bytes.
struct tRVF {
    QByteArray bytes;

    bool leeg() const { return bytes.isEmpty(); }
    void lees(BinaryStream& s) { bytes = readRichBlock(s, 0).document; }
    void bewaar(BinaryStream& s) const { writeRichBlock(s, RichBlock{{}, bytes}, 0); }
    bool operator==(const tRVF&) const = default;
};

// A font as the file stores it. Height and Pitch are kept as the Windows program wrote them: a
// negative Height is the character height in pixels at 96 dpi, a positive one the cell height.
struct tlettertype {
    QString Name = QStringLiteral("Arial");
    std::int32_t Style = 0; // 1 bold, 2 italic, 4 underline, 8 strikeout
    std::int32_t Height = -19;
    std::int32_t Pitch = 0; // 0 default, 1 variable, 2 fixed
    std::int32_t Color = 0;

    // A font of `size` points (at 96 dpi, as the Windows program measured it).
    static tlettertype arial(int size);
    QFont font() const;
    static tlettertype vanfont(const QFont& f, TColor color);
    TColor kleur() const; // system colours (high byte 0x80) show as black
    bool operator==(const tlettertype&) const = default;
};

class tquestion {
public:
    tquestion();
    tquestion(const tquestion&) = delete;
    tquestion& operator=(const tquestion&) = delete;

    // Copy with every stored field, the content and the choice list; with metkinderen also
    // copies of all descendants.
    static std::unique_ptr<tquestion> maakkopie(const tquestion& bron, bool metkinderen);

    // One node and its subtree; versie is the file's. Throws StreamError on a damaged node.
    static std::unique_ptr<tquestion> lees(BinaryStream& s, std::int32_t versie, int diepte = 0);
    void bewaar(BinaryStream& s) const;

    // Sets paginavlag1 and clears paginavlag2 and paginavlag4 on this node and below.
    void herstelvlaggen();

    tquestion& voegkindtoe(std::unique_ptr<tquestion> kind);
    std::vector<std::unique_ptr<tquestion>>& kinderen() { return kinderen_; }
    const std::vector<std::unique_ptr<tquestion>>& kinderen() const { return kinderen_; }

    std::int32_t eerstevariabele = 0;
    std::uint8_t soort = 3;
    tRVF inhoud;
    QString titel;
    TColor paginakleur = standaardpaginakleur;
    bool heeftvragen = false;
    std::optional<QStringList> keuzes; // none: no choice list (stored as count 0)
    QString tweedenaam;
    std::int32_t reserve = 0;
    bool vereist = false;
    std::int32_t itemsvoor = 0;
    std::int32_t itemsna = 0;

    // Runtime flags of the designer and the fill-in window; never stored.
    std::uint8_t paginavlag1 = 0, paginavlag2 = 0, paginavlag3 = 0, paginavlag4 = 0, paginavlag5 = 0;

private:
    std::vector<std::unique_ptr<tquestion>> kinderen_;
};

class tenquete {
public:
    // Not the model files' outcome: a survey that cannot be opened or is damaged gets one message.
    enum class tleesuitkomst { gelezen, nieuwereversie, onleesbaar };

    // The example survey: Startvraag > Opening, Questions (Question 1 to 3), Closure.
    tenquete();
    ~tenquete();
    tenquete(const tenquete&) = delete;
    tenquete& operator=(const tenquete&) = delete;

    // The survey in a local .poll file; none when the file cannot be opened or is damaged (no
    // message: the caller names the file with onleesbaarmelding). A newer file gives the
    // warning and the example survey without a file name; with stil it gives none without a word.
    static std::unique_ptr<tenquete> leesbestand(const QString& naam, bool stil = false);
    static QString onleesbaarmelding(const QString& naam);

    // Reads a .poll stream. On onleesbaar the document is left as it was; on nieuwereversie
    // the warning has been shown (unless stil) and the document is the example survey.
    tleesuitkomst lees(BinaryStream& s, bool stil = false);
    void schrijf(BinaryStream& s);
    // Saves through a temporary file renamed over the target. A failed save is reported with
    // one message naming the file and leaves the file, the name and the flags as they were.
    bool bewaar(const QString& naam);

    // Every setting to its default and the tree Startvraag > Opening, Closure.
    void zetstandaard();
    // Runtime flags of every node reset for the next respondent.
    void herstelvlaggen() { wortel->herstelvlaggen(); }

    QString bestandsnaam;
    std::unique_ptr<tquestion> wortel;
    tlettertype boomfont = tlettertype::arial(14);
    tlettertype controlfont = tlettertype::arial(11);
    TColor controlkleur = 0xFFFFFF;
    std::int32_t controlmaten[5][2] = {{100, 20}, {100, 20}, {100, 20}, {100, 20}, {100, 40}};
    std::int32_t panelbreedte = 118;
    TColor tekstkleur = standaardpaginakleur;
    TColor randkleur = standaardrandkleur;
    bool datumvariabele = true;
    bool beveiligd = false;
    QString identificatie;
    QString webmap;
    QString webdata;
    std::optional<tRVF> openingstekst;
    std::optional<tRVF> slottekst;
    std::unique_ptr<tsetup> gegevens;
    bool zondergegevens = true;
    bool gewijzigd = false;

    // Stored and written back; nothing reads them.
    TColor carriedColour = 0xC0C0C0;
    std::uint8_t carriedByte = 1;
    std::int32_t carriedInt1 = 0;
    std::int32_t carriedInt2 = 70;
    std::int32_t carriedInt3 = 28;

private:
    void maakvoorbeeld();
    void standaardinstellingen();
    void neemover(tenquete& n);
};

tlettertype leeslettertype(BinaryStream& s);
void bewaarlettertype(BinaryStream& s, const tlettertype& f);
// A new survey identifier: a GUID in its 38-character braced form.
QString nieuweidentificatie();

// The current survey; none at start. Whoever replaces it frees the one before.
extern std::unique_ptr<tenquete> huidigeenquete;

// A .poll file named on the command line: becomes huidigeenquete, or is reported once and
// leaves the program without a survey.
void leesstartenquete(const QString& naam);

} // namespace pm
