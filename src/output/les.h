#pragma once
// A lesson: a tree of questions, each a rich-text page that may hold answer controls, read from
// a ".les" file or an http(s) address. The pane walks the questions in tree order (vragenlijst),
// the student fills them in and has them checked. This program only reads lesson files.
//
// ".les" layout, little-endian; a text is an int32 length n and n bytes of Windows-1252 (n below
// 1: empty):
//   int32 version (11 now; a higher one is refused), the root question record, two font
//   records, 13 int32 layout values, a flag byte, 6 more int32 values (the 4th of them lands on
//   value 13, the 5th becomes 185 below 10), and from version 11 on a second flag byte (1 before).
// Question record: byte soort, int32 page length L and L page bytes, text naam, int32 kleur,
// byte controleerbaar, int32 choice count n (0: no list, else n - 1 texts), text tweedenaam,
// int32 child count c, int32 extra (0 below version 9), then c question records.
// Font record: text name, int32 style, height, pitch and colour.
//
// The survey has classes of the same names with other fields; these live in pm::lesson.
#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace pm {

class BinaryStream;

namespace lesson {

// One page in the rich-text layer's stored form.
struct tRVF {
    QByteArray inhoud;
    bool leeg() const { return inhoud.isEmpty(); }
};

struct tlettertype {
    QString naam;
    std::int32_t stijl = 0; // bit 0 bold, 1 italic, 2 underline, 3 strike-out
    std::int32_t hoogte = 0;
    std::int32_t pitch = 0;
    std::int32_t kleur = 0;
};

// The header values of the authoring program, kept as read.
struct topmaak {
    std::array<std::int32_t, 19> waarden{}; // values 1 to 19; value 17 stays 0, it is read into value 13
    std::uint8_t vlag1 = 0;
    std::uint8_t vlag2 = 1;
};

enum class tantwoordsoort { edit, keuzelijst, label };

// One answer item of a page.
class tantwoord {
public:
    tantwoordsoort soort = tantwoordsoort::edit;
    QString tekst;                // a label's designed text
    QString huidig;               // a label's text at the last check
    QStringList goedeteksten;     // an edit's accepted answers, prepared with bereidantwoord
    std::int32_t optie = 0;       // an edit's option number (its hint)
    std::int32_t goedeindex = -1; // a combo box's designed item
    bool goed = false;
    // The control on the page now: its "text" (edit, label) or "currentIndex" (combo box) is
    // what the student gave. None while the page is not shown.
    QPointer<QObject> control;
};

class tquestion {
public:
    // Back to the page as loaded, unchecked, to be prepared again.
    void herstel();
    // Sets compleet, allesgoed, goed and fout from the answer records (goed and fout are added
    // to; the caller zeroes them).
    void controleer();

    std::uint8_t soort = 0;
    tRVF inhoud;    // the page as it is now
    tRVF origineel; // the page as loaded
    QString naam;
    std::int32_t kleur = 0;
    bool controleerbaar = false;
    std::int32_t extra = 0;
    std::optional<QStringList> keuzes; // extra drag texts; none when the file gives none
    QString tweedenaam;
    std::vector<std::unique_ptr<tquestion>> kinderen;

    std::int32_t goed = 0, fout = 0;
    bool compleet = false;
    bool allesgoed = false;
    bool nieuw = true;
    bool gecontroleerd = false;
    std::int32_t laatstelabel = -1;
    std::vector<std::unique_ptr<tantwoord>> antwoorden;
    bool getoondfout = false; // a page the pane could not show has been reported
};

class tles {
public:
    static constexpr std::int32_t versie = 11;
    static constexpr int maxdiepte = 256;

    // A local file; FileOpenError when it cannot be opened. A file that is damaged or too new is
    // reported once and gives a lesson without questions.
    static std::unique_ptr<tles> laadvanbestand(const QString& naam);
    // An http(s) address read whole; pad is the program's folder. An address that cannot be
    // read is reported once and gives a lesson without questions.
    static std::unique_ptr<tles> laadvanurl(const QString& adres);
    // Reads the layout above; StreamError when the stream is damaged, NieuwereVersie when its
    // version is above ours. Runs herstart.
    void lees(BinaryStream& in);
    // Every question below the root in tree order, each marked new; no progress.
    void herstart();

    struct NieuwereVersie {};

    QString bestandsnaam;
    QString pad;
    tlettertype lettertype1, lettertype2;
    topmaak opmaak;
    std::unique_ptr<tquestion> startvraag;
    std::vector<tquestion*> vragenlijst; // owned through startvraag
    std::int32_t goedevragen = 0, foutevragen = 0;
    std::int32_t goedeitems = 0, fouteitems = 0;

private:
    // Reads the whole bytes; reports what goes wrong with the name given.
    void leesbytes(const QByteArray& bytes, const QString& naam);
};

// The answer rules of an edit, by option number: 0 exact text, 1 blanks ignored, 2 case
// ignored, 3 both, 4 and above numbers compared.
//
// A text as the rules compare it: trimmed, then for options 0 to 3 upper-cased above 1 and
// without blanks when odd. Typed and accepted answers both pass through it.
QString bereidantwoord(const QString& tekst, std::int32_t optie);
// The typed text against the accepted answers (prepared or not: preparing is idempotent).
bool antwoordklopt(const QString& getypt, const QStringList& goedeteksten, std::int32_t optie);
// The option number an edit's hint holds; 0 when it holds none.
std::int32_t optievanhint(const QString& hint);

// A typed number: blanks removed, either "," or "." as the decimal separator (decimaalteken),
// a trailing separator dropped and a trailing "-" read as a minus sign ("5-" is -5). False and
// 1e100 for an empty text or one that is no number.
bool antwoordgetal(const QString& tekst, long double& waarde);

} // namespace lesson

using lesson::tles;

// The whole local file; FileOpenError when it cannot be opened.
QByteArray leesbestandgeheel(const QString& naam);

} // namespace pm
