#pragma once
// The one way the program tells the user something (melding) and asks for a line of text
// (invoervraag). The model code calls these; what actually answers is a responder: the GUI
// target installs the real dialogs at start, a test installs a script. Without a responder the
// message goes to stderr and the most cautious button is taken (Cancel, else No, else OK).
#include <QString>
#include <cstdint>
#include <functional>

namespace pm {

// Message kinds: the icon, and the caption when none is given.
enum tmeldingsoort : std::uint8_t {
    mtWarning = 0,
    mtError = 1,
    mtInformation = 2,
    mtConfirmation = 3,
    mtCustom = 4,
};

// Button sets.
using tknoppen = std::uint32_t;
inline constexpr tknoppen mbYes = 1u << 0;
inline constexpr tknoppen mbNo = 1u << 1;
inline constexpr tknoppen mbOK = 1u << 2;
inline constexpr tknoppen mbCancel = 1u << 3;
inline constexpr tknoppen mbAbort = 1u << 4;
inline constexpr tknoppen mbRetry = 1u << 5;
inline constexpr tknoppen mbIgnore = 1u << 6;
inline constexpr tknoppen mbAll = 1u << 7;
inline constexpr tknoppen mbNoToAll = 1u << 8;
inline constexpr tknoppen mbYesToAll = 1u << 9;
inline constexpr tknoppen mbHelp = 1u << 10;
inline constexpr tknoppen mbYesNo = mbYes | mbNo;
inline constexpr tknoppen mbYesNoCancel = mbYes | mbNo | mbCancel;
inline constexpr tknoppen mbOKCancel = mbOK | mbCancel;

// Modal results.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrAbort = 3;
inline constexpr int mrRetry = 4;
inline constexpr int mrIgnore = 5;
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;
inline constexpr int mrAll = 8;
inline constexpr int mrNoToAll = 9;
inline constexpr int mrYesToAll = 10;

struct tmelding {
    QString tekst;
    QString kop; // already replaced by the kind's caption when it was empty
    std::uint8_t soort = mtInformation;
    tknoppen knoppen = mbOK;
    int helpcontext = 0;
};

using tmeldingresponder = std::function<int(const tmelding&)>;
// Returns true and the new value for OK; false leaves the value as it was.
using tinvoerresponder = std::function<bool(const QString& kop, const QString& vraag, QString& waarde)>;

// Returns the responder that was installed before.
tmeldingresponder zetmeldingresponder(tmeldingresponder r);
tinvoerresponder zetinvoerresponder(tinvoerresponder r);

// The companion's own copy captions kind 1 "Error" where the main program says "Mistake".
void zetfoutkop(const QString& kop);

// The caption of a kind when the caller gives none; empty for kinds without one.
QString standaardkop(std::uint8_t soort);

int melding(const QString& tekst, const QString& kop = QString(), std::uint8_t soort = mtInformation,
            tknoppen knoppen = mbOK, int helpcontext = 0);
bool invoervraag(const QString& kop, const QString& vraag, QString& waarde);
// The same question for a secret: the answer is hidden while typed (invoerverborgen() tells the
// responder) and the field starts empty.
bool verborgeninvoervraag(const QString& kop, const QString& vraag, QString& waarde);
bool invoerverborgen();

// The modal result of a button, and the cautious default a missing responder takes.
int modaalresultaat(tknoppen knop);
int voorzichtigantwoord(tknoppen knoppen);

} // namespace pm
