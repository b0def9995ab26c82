/*
 * Fetches the update archive of a book, judges its entries, unpacks it and remembers which books
 * arrived that way. haalupdate runs the whole chain: download into memory, a temporary file beside
 * the book, the check by weigerarchief, the unpacking, and last the registration. The check reads
 * limits that are shared by the whole module. The register is read from disk again for each
 * question or change, and a book counts as brought by an update only while its bytes still match
 * the stored fingerprint.
 */
#include "lessonbook/updates.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <map>

#include "lessonbook/boek.h"
#include "platform/desktop/desktop.h"
#include "platform/net/transport.h"
#include "platform/zip/ziparchive.h"

namespace pm::lessonbook {

namespace {
tarchiefgrenzen grenzen_;

QString naamdeel(const QString& naam)
{
    QString n = naam;
    n.replace(QChar('\\'), QChar('/'));
    return n.mid(n.lastIndexOf(QChar('/')) + 1);
}

QString weigering(const QString& entry, const QString& reden)
{
    return QStringLiteral("The update cannot be used: the entry \"%1\" of the archive %2").arg(entry, reden);
}

bool isbibliotheek(const QString& naam)
{
    // The second test catches versioned names such as "libx.so.6", which do not end in ".so".
    const QString n = naamdeel(naam).toLower();
    return n.endsWith(QLatin1String(".so")) || n.contains(QLatin1String(".so.")) ||
           mimeTypeForFileName(n) == QLatin1String("application/x-sharedlib");
}

QByteArray vingerafdruk(const QString& bestand)
{
    // An unreadable file gives an empty result. registreerupdate then stores nothing, and
    // uitupdate finds no match, since stored fingerprints have 64 characters.
    QFile f(bestand);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f))
        return {};
    return h.result().toHex();
}

// Name -> fingerprint, as the register file holds them ("fingerprint TAB name" lines).
std::map<QString, QByteArray> leesregister()
{
    std::map<QString, QByteArray> r;
    QFile f(updateregister());
    if (!f.open(QIODevice::ReadOnly))
        return r;
    for (const QByteArray& regel : f.readAll().split('\n')) {
        const qsizetype tab = regel.indexOf('\t');
        // A SHA-256 in hexadecimal has 64 characters, so a tab at another place marks a line that
        // is not an entry. The empty piece after the last line end drops out here too.
        if (tab == 64)
            r[QString::fromUtf8(regel.mid(tab + 1))] = regel.left(tab);
    }
    return r;
}

void bewaarregister(const std::map<QString, QByteArray>& r)
{
    QDir().mkpath(QFileInfo(updateregister()).path());
    // QSaveFile writes beside the register and replaces it at commit, so a failed write leaves the
    // old register in place.
    QSaveFile f(updateregister());
    if (!f.open(QIODevice::WriteOnly))
        return;
    for (const auto& [naam, afdruk] : r)
        f.write(afdruk + '\t' + naam.toUtf8() + '\n');
    f.commit();
}

QString volledig(const QString& bestand)
{
    // Register keys are absolute, so a book is found again whether it is named relatively or in
    // full.
    return QFileInfo(bestand).absoluteFilePath();
}
} // namespace

QString updatearchief(const QString& boekbestand)
{
    const QString n = naamdeel(boekbestand);
    // Only the last extension goes: "maths.v2.pbd" gives "maths.v2.zip". A dot in first place does
    // not start an extension, so ".maths" gives ".maths.zip".
    const qsizetype punt = n.lastIndexOf(QChar('.'));
    return (punt > 0 ? n.left(punt) : n) + QStringLiteral(".zip");
}

QString updateadres(const QString& adres, const QString& boekbestand)
{
    QString a = adres;
    a.replace(QChar('\\'), QChar('/'));
    const QString hoofd = a.toUpper();
    if (!hoofd.contains(QLatin1String("HTTP://")) && !hoofd.contains(QLatin1String("HTTPS://")))
        a.prepend(QStringLiteral("http://"));
    if (!a.endsWith(QChar('/')))
        a += QChar('/');
    return (a + updatearchief(boekbestand)).toLower();
}

tarchiefgrenzen archiefgrenzen()
{
    return grenzen_;
}

void zetarchiefgrenzen(const tarchiefgrenzen& g)
{
    grenzen_ = g;
}

QString weigerarchief(const QString& archief, const QString& map, bool* geenzip)
{
    // Cleared first, so that it is true only when the listing itself failed and not when an entry
    // was refused.
    if (geenzip)
        *geenzip = false;
    std::vector<ZipEntryInfo> lijst;
    try {
        lijst = listZip(archief);
    } catch (const ZipError& e) {
        if (geenzip)
            *geenzip = true;
        return e.text();
    }
    // Folders and links count towards this limit, because the whole listing is measured before the
    // entries are looked at.
    if (lijst.size() > std::size_t(grenzen_.bestanden))
        return QStringLiteral("The update cannot be used: the archive holds more than %1 entries")
            .arg(grenzen_.bestanden);
    std::int64_t totaal = 0;
    const QDir doel(map);
    for (const ZipEntryInfo& e : lijst) {
        const QString veilig = safeZipName(e.name);
        if (veilig.isEmpty())
            return weigering(e.name, QStringLiteral("would be written outside the book's folder"));
        if (e.isLink)
            return weigering(e.name, QStringLiteral("is a link"));
        // Folders leave the loop after the name and link tests; the size and file rules below
        // concern files alone.
        if (e.isFolder)
            continue;
        // A negative size counts as 0, so it cannot lower the total. A total equal to the limit
        // still passes.
        totaal += std::max<qint64>(0, e.size);
        if (totaal > grenzen_.bytes)
            return weigering(e.name,
                             QStringLiteral("makes the archive larger than %1 bytes unpacked").arg(grenzen_.bytes));
        // Only the last part of the name is compared, in lower case, so these files are refused in
        // subfolders as well.
        const QString naam = naamdeel(veilig).toLower();
        if (naam == QLatin1String("guide.ini") || naam == QLatin1String("qt.conf"))
            return weigering(e.name, QStringLiteral("would change the settings of the programs"));
        if (isbibliotheek(veilig))
            return weigering(e.name, QStringLiteral("is a shared library"));
        const QFileInfo bestaand(doel.filePath(veilig));
        if (bestaand.exists() && bestaand.isExecutable())
            return weigering(e.name, QStringLiteral("would replace a program"));
    }
    return {};
}

tupdate haalupdate(const tstartplanning& boek)
{
    tupdate u;
    // The result starts as "not available" with its message, so a failed download can return it
    // unchanged.
    u.melding = QString::fromLatin1(kGeenupdate);
    net::Verzoekopties opties;
    opties.veiligblijven = true;
    const net::Ophaling o = net::haal(updateadres(boek.updateadres, boek.bestandsnaam), opties);
    if (!o.ok())
        return u;

    const QString map = QFileInfo(boek.bestandsnaam).absolutePath();
    // Beside the book, not over "<book>.zip": that may be the author's own archive.
    QTemporaryFile tijdelijk(map + QStringLiteral("/.update-XXXXXX.zip"));
    // The flush is part of the test so that a full disk shows up here and not as a damaged archive
    // later on.
    if (!tijdelijk.open() || tijdelijk.write(o.inhoud) != o.inhoud.size() || !tijdelijk.flush()) {
        u.melding = QStringLiteral("The update cannot be written into ") + map;
        return u;
    }
    // The file keeps its name after closing, so the zip functions can open it by that name; it is
    // removed when the object goes out of scope.
    tijdelijk.close();
    bool geenzip = false;
    const QString reden = weigerarchief(tijdelijk.fileName(), map, &geenzip);
    if (!reden.isEmpty()) {
        // Something that is no zip, such as a web page sent in place of the archive, is reported
        // as no update yet and not as a refusal.
        if (!geenzip) {
            u.uitkomst = tupdateuitkomst::geweigerd;
            u.melding = reden;
        }
        return u;
    }
    try {
        u.bestanden = extractZip(tijdelijk.fileName(), map, ZipOverwrite::Replace);
    } catch (const ZipError& e) {
        u.uitkomst = tupdateuitkomst::geweigerd;
        u.melding = e.text();
        return u;
    }
    // The list is relative to the book's folder, so each name is joined to it before its
    // fingerprint is taken.
    for (const QString& b : std::as_const(u.bestanden))
        if (b.endsWith(QLatin1String(".pbd"), Qt::CaseInsensitive))
            registreerupdate(QDir(map).filePath(b));
    u.uitkomst = tupdateuitkomst::geladen;
    return u;
}

QString updateregister()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Coursefolio/updates.txt");
}

void registreerupdate(const QString& bestand)
{
    const QByteArray afdruk = vingerafdruk(bestand);
    if (afdruk.isEmpty())
        return;
    auto r = leesregister();
    r[volledig(bestand)] = afdruk;
    bewaarregister(r);
}

bool uitupdate(const QString& bestand)
{
    if (bestand.isEmpty())
        return false;
    const auto r = leesregister();
    const auto it = r.find(volledig(bestand));
    // The file is hashed only when its name is in the register. A book changed since the update no
    // longer matches.
    return it != r.end() && it->second == vingerafdruk(bestand);
}

void vergeetupdate(const QString& bestand)
{
    if (bestand.isEmpty())
        return;
    auto r = leesregister();
    // erase returns the number removed, so the register is rewritten only if the book was in it.
    if (r.erase(volledig(bestand)))
        bewaarregister(r);
}

} // namespace pm::lessonbook
