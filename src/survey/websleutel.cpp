/*
 * Keeps an access key per survey identifier in a small text file below the user's application data
 * folder. Reading and writing derive the path with websleutelbestand, so a key saved under an
 * identifier is found again under the same one. Both readers trim the newline that the writers add
 * and take a key only when isgeldig accepts it. For a damaged file websleutel reports an error,
 * while opgeslagenwebsleutel just returns an empty string.
 */
#include "survey/websleutel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <openssl/rand.h>

namespace pm {

namespace {

// Upper-case digits are refused as well, since toHex, which writes the new keys, gives lower case.
bool isgeldig(const QString& sleutel)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    return hex.match(sleutel).hasMatch();
}

} // namespace

QString nieuwewebsleutel()
{
    unsigned char b[32];
    // RAND_bytes returns 1 for success; after another result the buffer may hold no random data,
    // so no key is built from it.
    if (RAND_bytes(b, sizeof b) != 1)
        return {};
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(b), sizeof b).toHex());
}

QString websleutelbestand(const QString& identificatie)
{
    // The identifier comes from the survey file: only a plain identifier may name the file.
    static const QRegularExpression guid(QStringLiteral("^\\{([0-9A-Fa-f-]{1,64})\\}$"));
    // For example {AB-12} gives ab-12.key, while a/b is hashed to 64 hex digits, so no slash from
    // the survey reaches the path.
    const auto m = guid.match(identificatie);
    const QString naam =
        m.hasMatch()
            ? m.captured(1).toLower()
            : QString::fromLatin1(QCryptographicHash::hash(identificatie.toUtf8(), QCryptographicHash::Sha256).toHex());
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("webkeys/") + naam + QStringLiteral(".key"));
}

QString websleutel(const QString& identificatie, QString& fout)
{
    const QString pad = websleutelbestand(identificatie);
    const QString toon = QDir::toNativeSeparators(pad);
    QFile f(pad);
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly)) {
            fout = QStringLiteral("The access key in %1 cannot be read").arg(toon);
            return {};
        }
        // A good file is 65 bytes long; the limit keeps a large stray file from being loaded
        // whole.
        const QString sleutel = QString::fromLatin1(f.read(200)).trimmed();
        if (!isgeldig(sleutel)) {
            // Never replaced on its own: a site made earlier may still hold its hash.
            fout = QStringLiteral("The access key in %1 cannot be read").arg(toon);
            return {};
        }
        return sleutel;
    }
    const QString map = QFileInfo(pad).absolutePath();
    if (!QDir().mkpath(map)) {
        fout = QStringLiteral("Folder %1 cannot be created").arg(QDir::toNativeSeparators(map));
        return {};
    }
    QFile::setPermissions(map, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString sleutel = nieuwewebsleutel();
    const QByteArray inhoud = sleutel.toLatin1() + '\n';
    // NewOnly makes the open fail when the file has appeared since the exists check, so a key
    // stored meanwhile is not overwritten.
    if (sleutel.isEmpty() ||
        !f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        f.write(inhoud) != inhoud.size() || !f.flush()) {
        // Only a file that this call created is open here, so the removal cannot hit a key stored
        // by another process.
        if (f.isOpen()) {
            f.close();
            f.remove();
        }
        fout = QStringLiteral("The access key cannot be written to %1").arg(toon);
        return {};
    }
    f.close();
    return sleutel;
}

QString opgeslagenwebsleutel(const QString& identificatie)
{
    QFile f(websleutelbestand(identificatie));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString sleutel = QString::fromLatin1(f.read(200)).trimmed();
    return isgeldig(sleutel) ? sleutel : QString();
}

bool bewaarwebsleutel(const QString& identificatie, const QString& sleutel, QString& fout)
{
    const QString pad = websleutelbestand(identificatie);
    const QString map = QFileInfo(pad).absolutePath();
    if (!QDir().mkpath(map)) {
        fout = QStringLiteral("Folder %1 cannot be created").arg(QDir::toNativeSeparators(map));
        return false;
    }
    QFile::setPermissions(map, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Written beside the old one and renamed over it, so a failed write keeps the old key.
    const QString tijdelijk = pad + QStringLiteral(".new");
    // A leftover from an interrupted save would make the NewOnly open below fail.
    QFile::remove(tijdelijk);
    QFile f(tijdelijk);
    const QByteArray regel = sleutel.toLatin1() + '\n';
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        f.write(regel) != regel.size() || !f.flush()) {
        f.close();
        QFile::remove(tijdelijk);
        fout = QStringLiteral("The access key cannot be written to %1").arg(QDir::toNativeSeparators(pad));
        return false;
    }
    f.close();
    QFile::remove(pad);
    if (!QFile::rename(tijdelijk, pad)) {
        QFile::remove(tijdelijk);
        fout = QStringLiteral("The access key cannot be written to %1").arg(QDir::toNativeSeparators(pad));
        return false;
    }
    return true;
}

} // namespace pm
