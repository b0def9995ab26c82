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
};

// True and the chosen name for OK; false for Cancel.
using tbestandsresponder = std::function<bool(const tbestandsvraag& vraag, QString& gekozen)>;

// Returns the responder that was installed before.
tbestandsresponder zetbestandsresponder(tbestandsresponder r);

// naam holds the start name and, after OK, the chosen one; it is unchanged after Cancel.
bool openbestandsdialoog(QString& naam, const QString& standaardextensie, const QString& filter);
bool bewaarbestandsdialoog(QString& naam, const QString& standaardextensie, const QString& filter,
                           bool overschrijfvraag);
bool mapdialoog(QString& map);

// The name with ".ext" added when its file-name part has no extension.
QString metstandaardextensie(const QString& naam, const QString& extensie);
// "description|pattern|…" as a Qt name filter list: "description (pattern);;…".
QString qtbestandsfilter(const QString& filter);

} // namespace pm
