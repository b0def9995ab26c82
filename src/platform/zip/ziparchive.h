#pragma once
// Zip archives on libzip: packing a list of files under names of our choosing, listing, reading
// one entry and extracting into a folder. Names inside an archive use "/" separators.
//
// Extraction is all or nothing: an archive holding an entry whose name climbs out of the target
// ("..", an absolute name, a drive letter) or a symbolic link is refused before anything is
// written; files are unpacked into a temporary folder inside the target and only then moved into
// place, and an existing file is replaced only when the caller allows it.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace pm {

class ZipError : public std::runtime_error {
public:
    explicit ZipError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

struct ZipSource {
    QString file;          // file on disk
    QString nameInArchive; // relative, "/" separators ("\" is taken as one too)
};

struct ZipEntryInfo {
    QString name;
    qint64 size = 0; // uncompressed
    QDateTime modified;
    bool isFolder = false;
    bool isLink = false;
};

enum class ZipOverwrite { Never, Replace };

// Writes a new archive (replacing one of that name only once it is complete). Throws ZipError
// when a source cannot be read, a name is unsafe or doubled, or the archive cannot be written.
void createZip(const QString& archive, const std::vector<ZipSource>& sources);

// Every file under folder, named relative to it; files whose names end (case-insensitively) in
// one of excludedSuffixes are left out.
std::vector<ZipSource> zipSourcesOfFolder(const QString& folder, const QStringList& excludedSuffixes = {});

std::vector<ZipEntryInfo> listZip(const QString& archive);

// The bytes of one entry; throws ZipError when it is missing or larger than maxBytes.
QByteArray readZipEntry(const QString& archive, const QString& name, qint64 maxBytes = 256 * 1024 * 1024);
// The same for an archive held in memory.
QByteArray readZipEntry(const QByteArray& archiveBytes, const QString& name, qint64 maxBytes = 256 * 1024 * 1024);

// Archives built and read whole in memory, for file formats that are zip packages.
struct ZipMemoryEntry {
    QString name;
    QByteArray data;
    bool stored = false; // without compression (an ODF package's mimetype must be)
};
QByteArray createZipInMemory(const std::vector<ZipMemoryEntry>& entries);
std::vector<ZipMemoryEntry> readZipEntries(const QByteArray& archiveBytes, qint64 maxTotal = 512 * 1024 * 1024);

// Unpacks every entry under targetFolder (made when missing) and returns the files written, as
// names relative to it. Throws ZipError, with nothing written, for an unsafe entry, for an
// existing file under ZipOverwrite::Never, or for a damaged archive.
QStringList extractZip(const QString& archive, const QString& targetFolder, ZipOverwrite overwrite);

// The name as stored, with "\" turned into "/"; empty when it is not a safe relative name.
QString safeZipName(const QString& name);

} // namespace pm
