// The .KWS data file: reading every version class, writing the current and the oldest layout.
#include "core/algprocs.h"
#include "core/mynet.h"
#include "core/setup.h"
#include "core/streamfields.h"
#include "core/taal.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace pm {

namespace {
// Shared by both readers, so a damaged local file and a damaged download give the same message.
QString onleesbaar(const QString& naam)
{
    return QStringLiteral("The file ") + naam + QStringLiteral(" cannot be read: it is damaged or it is no data file");
}

// Lines of the file information go in their short form.
QStringList kortelijnen(const QStringList& lijst)
{
    // Only the copy meant for the file is cut: a line of 300 characters goes out as 255, while
    // informatie keeps all 300 in memory.
    QStringList kort;
    kort.reserve(lijst.size());
    for (const QString& r : lijst)
        kort.append(r.left(255));
    return kort;
}
} // namespace

// Variables and cases are built in locals and moved into the members after the last read. Other
// members, such as informatie, change along the way, so after an exception the object is half
// filled; load() then throws it away.
bool tsetup::laad(BinaryStream& s)
{
    // Kept so that the first word can be read twice. If it is 120, no version word exists:
    // leesversie becomes -1 and the stream steps back, so that tvarlist::load meets the 120 again.
    // The label loaders look at leesversie, so it must be settled before the variables are read.
    const qint64 begin = s.pos();
    leesversie = s.readI16();
    if (leesversie > 0) {
        // No version word: it was the record length of the oldest layout.
        leesversie = -1;
        s.seek(begin);
    }
    indeling2 = nullptr;
    auto lijst = tvarlist::load(s);
    // Taken before berekenposities() works out the length anew. The check compares just the low 16
    // bits, so -25536 in the file and a computed 40000 count as equal.
    const std::int32_t opgeslagen = lijst->recordlengte;
    lijst->berekenposities();
    // The layout we compute governs the case bytes; a file that says otherwise is damaged.
    if (lijst->recordlengte > maxrecordpositie + 1 ||
        static_cast<std::uint16_t>(opgeslagen) != static_cast<std::uint16_t>(lijst->recordlengte))
        throw StreamError("Stream read error");
    // The cases are read with the help of the variable list, so its positions must be computed and
    // checked first.
    auto personen = tppnlist::load(s, *lijst);
    leeslijst(s, informatie);
    // Versions count downwards: -4 and -5 have this byte, -3 and the oldest layout (-1) do not and
    // get 1.
    plotoptie = leesversie <= -4 ? s.readU8() : 1;
    s.readU8(); // a split is never restored
    gesplitst = 0;
    gereserveerd = s.readI16();
    // A stored split is read and its result dropped.
    if (s.readU8() != 0)
        tindeling::load(s);
    indeling1.reset();

    variabelen_ = std::move(lijst);
    personen_ = std::move(personen);
    for (tvariabele& v : *variabelen_)
        v.samenvattinggeldig = 0;
    maakleegpersoon();
    gewijzigd = 0;
    waarde_ = std::make_unique<tgegrecord>();
    gekopieerdelabels.reset();
    gekopieerdeopties.reset();
    return true;
}

// Never returns null. Success is reported through gelukt, which may be null, and not by an
// exception.
std::unique_ptr<tsetup> tsetup::load(BinaryStream& s, bool* gelukt)
{
    auto set = std::make_unique<tsetup>();
    bool ok = false;
    try {
        ok = set->laad(s);
    } catch (const std::exception&) {
        // Damaged, truncated or of another kind: what create makes.
        set = std::make_unique<tsetup>();
    }
    if (gelukt)
        *gelukt = ok;
    return set;
}

// A file that cannot be opened throws; one that opens but cannot be read gives a message and a
// new, nameless set. The name and path are filled in only after a successful read.
std::unique_ptr<tsetup> tsetup::leesbestand(const QString& naam)
{
    QFile f(naam);
    if (!f.open(QIODevice::ReadOnly))
        throw FileOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(naam, f.errorString()).toStdString());
    BinaryStream s(f);
    bool ok = false;
    auto set = load(s, &ok);
    if (!ok) {
        melding(onleesbaar(naam), QString(), mtError);
        return set;
    }
    set->bestandsnaam = laatstedeel(naam);
    set->volledigpad = QFileInfo(naam).absoluteFilePath();
    return set;
}

// Unlike a local file that cannot be opened, an address that cannot be fetched does not throw: the
// user gets a message and the caller a new set.
std::unique_ptr<tsetup> tsetup::leesbestandofurl(const QString& naam)
{
    QString adres = naam;
    if (!isnetadres(adres))
        return leesbestand(naam);
    QBuffer buffer;
    if (!laadnetbestand(adres, buffer)) {
        melding(QStringLiteral("The address ") + adres + QStringLiteral(" cannot be read"), QString(), mtError);
        return std::make_unique<tsetup>();
    }
    BinaryStream s(buffer);
    bool ok = false;
    auto set = load(s, &ok);
    if (!ok) {
        melding(onleesbaar(adres), QString(), mtError);
        return set;
    }
    set->bestandsnaam = laatstedeel(adres);
    set->volledigpad = adres;
    return set;
}

// The order of the fields must stay that of laad(), which finds each one by its place alone. The
// split goes out in full even though laad() does not restore it.
void tsetup::store(BinaryStream& s)
{
    s.writeI16(formaatversie);
    variabelen_->store(s);
    personen_->store(s);
    schrijflijst(kortelijnen(informatie), s);
    s.placeLostText([] { return QStringLiteral("the file information"); });
    s.writeU8(plotoptie);
    s.writeU8(gesplitst);
    s.writeI16(gereserveerd);
    s.writeU8(indeling1 ? 1 : 0);
    if (indeling1)
        indeling1->store(s);
}

// QSaveFile replaces the target only at commit(), so a failed save leaves an existing file as it
// was. The oldest layout has no version word and no plotoptie, and its split flag is always 0;
// read back, plotoptie becomes 1.
void tsetup::bewaarnaar(const QString& naam, bool oud)
{
    QSaveFile f(naam);
    // Builds the exception at the moment of the throw, so that errorString() describes the failure
    // at hand.
    auto fout = [&] {
        return FileCreateError(
            QStringLiteral("Cannot create file \"%1\". %2").arg(naam, f.errorString()).toStdString());
    };
    if (!f.open(QIODevice::WriteOnly))
        throw fout();
    BinaryStream s(f);
    try {
        if (oud) {
            variabelen_->storeold(s);
            personen_->store(s);
            schrijflijst(kortelijnen(informatie), s);
            s.placeLostText([] { return QStringLiteral("the file information"); });
            s.writeU8(gesplitst);
            s.writeI16(gereserveerd);
            s.writeU8(0);
        } else {
            store(s);
        }
    } catch (const StreamError&) {
        f.cancelWriting();
        throw fout();
    }
    if (!f.commit())
        throw fout();
    meldverlorenteksten(s, naam);
}

// bewaarnaar() throws on failure, so the name and the changed flag are touched only once the file
// is in place.
void tsetup::bewaar(const QString& naam)
{
    bewaarnaar(naam, false);
    bestandsnaam = laatstedeel(naam);
    gewijzigd = 0;
    melding(QStringLiteral("The file  ") + naam + QStringLiteral(" is saved on disk"), QString(), mtInformation, mbOK);
}

// bestandsnaam stays as it was, so the caption does not switch to the name of this export.
void tsetup::bewaaroud(const QString& naam)
{
    bewaarnaar(naam, true);
    gewijzigd = 0;
    melding(QStringLiteral("The file ") + naam + QStringLiteral(" is saved on disk"), QString(), mtInformation, mbOK);
}

// The second split is named only behind the first; with gesplitst at 0, as after laad(), the
// caption is the file name alone.
QString tsetup::geefcaption() const
{
    QString t = bestandsnaam.isEmpty() ? QStringLiteral("File : <New>") : QStringLiteral("File ") + bestandsnaam;
    if (gesplitst && indeling1) {
        t += QStringLiteral(" | ") + indeling1->splitstekst();
        if (indeling2)
            t += QStringLiteral(" and variable ") + (indeling2->eigenaar ? indeling2->eigenaar->naam : QString());
    }
    return t;
}

} // namespace pm
