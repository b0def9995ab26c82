#pragma once
// The open, save and folder dialogs, asked for the way melding asks its questions: the model and
// the windows call these functions, a responder answers. The GUI target installs the real file
// dialogs at start; a test installs a script. Without a responder every dialog is cancelled.
#include <QString>
#include <functional>

namespace pm {

enum class tbestandsdialoog { openen, bewaren, map };

struct tbestandsvraag {
    tbestandsdialoog soort = tbestandsdialoog::openen;
    QString begin;             // the file name or folder the dialog starts at
    QString standaardextensie; // without the dot; added to a chosen name that has none
    QString filter;            // "description|pattern|description|pattern…"
    bool overschrijfvraag = false;
    bool bestandmoetbestaan = false; // open dialogs: only an existing file is accepted
    bool mapmoetbestaan = false;     // the chosen file's folder must exist
    bool geenalleenlezen = false;    // a read-only file is refused
    // From 1, the filter shown first; the responder sets it to the one the user left chosen.
    int filterindex = 1;
    QString titel{}; // the dialog's caption; empty for the standard one
};

// True and the chosen name for OK; false for Cancel. The responder may set vraag.filterindex.
using tbestandsresponder = std::function<bool(tbestandsvraag& vraag, QString& gekozen)>;

// Returns the responder that was installed before.
tbestandsresponder zetbestandsresponder(tbestandsresponder r);

// The whole question: naam holds the start name (vraag.begin is set from it) and, after OK, the
// chosen one with the default extension; unchanged after Cancel. vraag.filterindex comes back.
bool bestandsdialoog(tbestandsvraag& vraag, QString& naam);

// naam holds the start name and, after OK, the chosen one; it is unchanged after Cancel.
bool openbestandsdialoog(QString& naam, const QString& standaardextensie, const QString& filter);
bool bewaarbestandsdialoog(QString& naam, const QString& standaardextensie, const QString& filter,
                           bool overschrijfvraag);
bool mapdialoog(QString& map);

// The open and save questions of a window's own file: they start at vorige, or in the files
// folder while the window has no name yet. The open accepts only an existing file. naam is the
// chosen name after OK.
bool openeigenbestand(QString& naam, const QString& vorige, const QString& standaardextensie, const QString& filter);
bool bewaareigenbestand(QString& naam, const QString& vorige, const QString& standaardextensie, const QString& filter,
                        bool overschrijfvraag);

// The name with ".ext" added when its file-name part has no extension.
QString metstandaardextensie(const QString& naam, const QString& extensie);
// The extension of the index-th pattern (from 1) when it is a plain "*.ext"; else empty.
QString filterextensie(const QString& filter, int index);
// "description|pattern|…" as a Qt name filter list: "description (pattern);;…".
QString qtbestandsfilter(const QString& filter);

// The printer set-up dialog, on the run's printer. The GUI installs the real one; without a
// responder the dialog is cancelled.
using tprinterresponder = std::function<bool()>;
tprinterresponder zetprinterresponder(tprinterresponder r);
bool printerinstellingdialoog();

} // namespace pm
