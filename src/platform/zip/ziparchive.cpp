/*
 * Makes, lists, reads and unpacks zip archives with libzip, on disk or in memory, and reports
 * failures by throwing ZipError. Reading goes through a handle that discards the archive when it
 * goes out of scope, and entry data passes through one copying routine that holds it to its
 * declared size. Writing to disk builds a temporary file and renames it over the target. Unpacking
 * checks names and the target folder first, then writes into a staging folder, and moves files
 * into place after the whole archive has been read.
 */
#include "platform/zip/ziparchive.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <zip.h>

namespace pm {

namespace {

// Discarding closes an archive without writing changes. That suits reading, and on a throw it
// drops a half-built archive; a finished one must be released from the pointer and given to
// zip_close() instead.
struct ArchiveCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// zip_open() reports a bare number, which needs a zip_error_t to become text. The text is copied
// into the QString before the error is released.
QString libzipMessage(int code)
{
    zip_error_t err;
    zip_error_init_with_code(&err, code);
    QString text = QString::fromUtf8(zip_error_strerror(&err));
    zip_error_fini(&err);
    return text;
}

// ZIP_CHECKCONS makes libzip compare its records with each other while opening, so an inconsistent
// archive is refused here and not halfway through reading.
Archive openForReading(const QString& archive)
{
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!z)
        throw ZipError(QStringLiteral("Cannot open zip file %1: %2").arg(archive, libzipMessage(code)));
    return Archive(z);
}

Archive openFromMemory(const QByteArray& bytes)
{
    zip_error_t err;
    zip_error_init(&err);
    // The source does not copy; bytes outlive the archive in every caller.
    zip_source_t* src = zip_source_buffer_create(bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0, &err);
    if (!src) {
        zip_error_fini(&err);
        throw ZipError(QStringLiteral("Cannot read zip data"));
    }
    // On success the archive takes over the source and frees it when discarded. On failure the
    // source still belongs to this function, so it is freed below, after the message has been
    // copied out of err.
    zip_t* z = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!z) {
        QString text = QString::fromUtf8(zip_error_strerror(&err));
        zip_source_free(src);
        zip_error_fini(&err);
        throw ZipError(QStringLiteral("Cannot read zip data: %1").arg(text));
    }
    zip_error_fini(&err);
    return Archive(z);
}

// Unix systems keep the file mode in the upper 16 bits of the attributes: 0xA1FF0000 shifted down
// gives 0xA1FF, a symbolic link with mode 0777. Entries from other systems, or whose attributes
// cannot be read, count as no link.
bool entryIsLink(zip_t* z, zip_uint64_t i)
{
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(z, i, 0, &opsys, &attributes) != 0)
        return false;
    if (opsys != ZIP_OPSYS_UNIX)
        return false;
    return S_ISLNK(attributes >> 16);
}

// A size that is not recorded is an error, because copyEntry() needs one to compare the data with.
zip_uint64_t entrySize(zip_t* z, zip_uint64_t i, const QString& name)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        throw ZipError(QStringLiteral("Cannot read %1 in the zip file").arg(name));
    return st.size;
}

// Streams an entry into out block by block, so memory follows what the entry really holds and
// not the size its header claims; more or fewer bytes than that size is damage.
void copyEntry(zip_t* z, zip_uint64_t i, const QString& name, zip_uint64_t size, QIODevice& out)
{
    zip_file_t* f = zip_fopen_index(z, i, 0);
    if (!f)
        throw ZipError(
            QStringLiteral("Cannot read %1 in the zip file: %2").arg(name, QString::fromUtf8(zip_strerror(z))));
    QByteArray block(64 * 1024, Qt::Uninitialized);
    zip_uint64_t total = 0;
    for (;;) {
        const zip_int64_t got = zip_fread(f, block.data(), static_cast<zip_uint64_t>(block.size()));
        if (got < 0) {
            zip_fclose(f);
            throw ZipError(QStringLiteral("%1 in the zip file is damaged").arg(name));
        }
        if (got == 0)
            break;
        total += static_cast<zip_uint64_t>(got);
        // The size is tested before the write, so a block that goes over it is not written. With a
        // size of 100000, a block of 65536 leaves 34464; if the next holds 40000, the total is
        // 105536 and the copy ends there.
        if (total > size || out.write(block.constData(), got) != got) {
            zip_fclose(f);
            throw ZipError(total > size ? QStringLiteral("%1 in the zip file is damaged").arg(name)
                                        : QStringLiteral("Cannot write %1").arg(name));
        }
    }
    zip_fclose(f);
    // Catches an entry that ended early; too much data was caught in the loop.
    if (total != size)
        throw ZipError(QStringLiteral("%1 in the zip file is damaged").arg(name));
}

// The limit is compared with the declared size before unpacking starts, and copyEntry() then holds
// the data to that size, so both together bound the memory used.
QByteArray readIndex(zip_t* z, zip_uint64_t i, const QString& name, qint64 maxBytes)
{
    const zip_uint64_t size = entrySize(z, i, name);
    if (size > static_cast<zip_uint64_t>(maxBytes))
        throw ZipError(QStringLiteral("%1 in the zip file is too large").arg(name));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    copyEntry(z, i, name, size, buffer);
    return data;
}

QByteArray readNamed(zip_t* z, const QString& name, qint64 maxBytes)
{
    zip_int64_t i = zip_name_locate(z, name.toUtf8().constData(), ZIP_FL_ENC_GUESS);
    if (i < 0)
        throw ZipError(QStringLiteral("%1 is missing from the zip file").arg(name));
    return readIndex(z, static_cast<zip_uint64_t>(i), name, maxBytes);
}

} // namespace

// Returns the name with forward slashes, or an empty string when it must be refused, so callers
// have to test for empty. "a\b" becomes "a/b" and "dir/" keeps its slash, which marks a folder;
// "/a", "C:x", "a//b" and "a/../b" are refused.
QString safeZipName(const QString& name)
{
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (n.isEmpty() || n.startsWith(QLatin1Char('/')))
        return {};
    // A colon in second place reads as a drive letter. A plain name such as "a:b" is refused as
    // well.
    if (n.size() >= 2 && n.at(1) == QLatin1Char(':'))
        return {};
    const QStringList parts = n.split(QLatin1Char('/'));
    for (qsizetype k = 0; k < parts.size(); ++k) {
        const QString& p = parts.at(k);
        if (p == QLatin1String(".."))
            return {};
        // An empty component is only allowed as the end of a folder entry ("dir/").
        if ((p.isEmpty() || p == QLatin1String(".")) && k != parts.size() - 1)
            return {};
        // File system calls end a name at a NUL, so the name used would be shorter than the one
        // checked here.
        if (p.contains(QChar(0)))
            return {};
    }
    // The loop lets a dot pass as the last component, so a name that is nothing but a dot is
    // caught here.
    if (n == QLatin1String("."))
        return {};
    return n;
}

// Refuses folder entries, repeated names and unreadable files by throwing. Until the final rename
// an existing archive stays as it was.
void createZip(const QString& archive, const std::vector<ZipSource>& sources)
{
    // Built beside the target under a temporary name so a failure leaves any old archive intact.
    const QString temp = archive + QStringLiteral(".part");
    // Clears away what an interrupted run may have left under the temporary name.
    QFile::remove(temp);
    int code = 0;
    zip_t* raw = zip_open(QFile::encodeName(temp).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!raw)
        throw ZipError(QStringLiteral("Cannot create zip file %1: %2").arg(archive, libzipMessage(code)));
    Archive z(raw);
    QSet<QString> seen;
    for (const ZipSource& s : sources) {
        const QString name = safeZipName(s.nameInArchive);
        if (name.isEmpty() || name.endsWith(QLatin1Char('/')))
            throw ZipError(QStringLiteral("%1 cannot be stored in a zip file").arg(s.nameInArchive));
        // Compared after normalising, so "a\b" and "a/b" count as the same name.
        if (seen.contains(name))
            throw ZipError(QStringLiteral("%1 is named twice for the zip file").arg(name));
        seen.insert(name);
        QFileInfo fi(s.file);
        if (!fi.isFile() || !fi.isReadable())
            throw ZipError(QStringLiteral("Cannot read %1").arg(s.file));
        // The range 0 and -1 means the whole file. libzip reads it when the archive is closed, so
        // the source files must still be there at zip_close().
        zip_source_t* src = zip_source_file(z.get(), QFile::encodeName(s.file).constData(), 0, -1);
        if (!src)
            throw ZipError(QStringLiteral("Cannot read %1").arg(s.file));
        // Once added, the source belongs to the archive. If adding fails it does not, and has to
        // be freed here.
        zip_int64_t idx = zip_file_add(z.get(), name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8);
        if (idx < 0) {
            zip_source_free(src);
            throw ZipError(QStringLiteral("Cannot add %1 to the zip file: %2")
                               .arg(name, QString::fromUtf8(zip_strerror(z.get()))));
        }
        zip_file_set_mtime(z.get(), static_cast<zip_uint64_t>(idx), fi.lastModified().toSecsSinceEpoch(), 0);
    }
    if (sources.empty()) {
        // libzip writes nothing for an empty archive; an empty zip is still a valid file.
        z.reset();
        QSaveFile out(archive);
        // The array is 22 bytes long, the size of a zip file without entries; the language fills
        // those not given with zeros.
        static const char emptyZip[22] = {'P', 'K', 5, 6};
        if (!out.open(QIODevice::WriteOnly) || out.write(emptyZip, sizeof emptyZip) != sizeof emptyZip || !out.commit())
            throw ZipError(QStringLiteral("Cannot create zip file %1").arg(archive));
        return;
    }
    // Released first, because zip_close() frees the archive when it succeeds. When it fails the
    // handle stays valid, so its message can be read before it is discarded.
    zip_t* closing = z.release();
    if (zip_close(closing) != 0) {
        QString text = QString::fromUtf8(zip_strerror(closing));
        zip_discard(closing);
        QFile::remove(temp);
        throw ZipError(QStringLiteral("Cannot write zip file %1: %2").arg(archive, text));
    }
    // The temporary file lies in the same folder as the target, so the rename stays within one
    // file system and replaces an old archive in one step.
    if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(archive).constData()) != 0) {
        QFile::remove(temp);
        throw ZipError(QStringLiteral("Cannot write zip file %1").arg(archive));
    }
}

// Names are stored relative to the folder, and hidden files are included. Since files alone are
// gathered, an empty folder leaves no trace in the result.
std::vector<ZipSource> zipSourcesOfFolder(const QString& folder, const QStringList& excludedSuffixes)
{
    std::vector<ZipSource> out;
    QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files << it.next();
    // Directory order differs between file systems; sorting gives the same archive order for the
    // same files.
    files.sort();
    for (const QString& f : files) {
        bool excluded = false;
        // A suffix is matched against the end of the full path without regard to case, so it need
        // not be a file extension: "_old.txt" works too.
        for (const QString& suffix : excludedSuffixes)
            excluded = excluded || f.endsWith(suffix, Qt::CaseInsensitive);
        if (!excluded)
            out.push_back({f, root.relativeFilePath(f)});
    }
    return out;
}

// Names are given as the archive holds them, without going through safeZipName(). A size that is
// not recorded is shown as 0, and a missing time leaves the field at its default.
std::vector<ZipEntryInfo> listZip(const QString& archive)
{
    Archive z = openForReading(archive);
    std::vector<ZipEntryInfo> out;
    const zip_int64_t n = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0)
            throw ZipError(QStringLiteral("Zip file %1 is damaged").arg(archive));
        ZipEntryInfo e;
        e.name = QString::fromUtf8(st.name);
        e.size = (st.valid & ZIP_STAT_SIZE) ? static_cast<qint64>(st.size) : 0;
        if (st.valid & ZIP_STAT_MTIME)
            e.modified = QDateTime::fromSecsSinceEpoch(st.mtime);
        e.isFolder = e.name.endsWith(QLatin1Char('/'));
        e.isLink = entryIsLink(z.get(), static_cast<zip_uint64_t>(i));
        out.push_back(e);
    }
    return out;
}

QByteArray readZipEntry(const QString& archive, const QString& name, qint64 maxBytes)
{
    Archive z = openForReading(archive);
    return readNamed(z.get(), name, maxBytes);
}

// The archive refers to archiveBytes without copying, which works because it is closed before this
// function returns.
QByteArray readZipEntry(const QByteArray& archiveBytes, const QString& name, qint64 maxBytes)
{
    Archive z = openFromMemory(archiveBytes);
    return readNamed(z.get(), name, maxBytes);
}

// Builds the archive into a memory source, then reads that source back once libzip has written it.
// Names are stored as given, without the checks createZip() makes.
QByteArray createZipInMemory(const std::vector<ZipMemoryEntry>& entries)
{
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &err);
    if (!target) {
        zip_error_fini(&err);
        throw ZipError(QStringLiteral("Cannot make zip data"));
    }
    // Opening hands one reference to the archive, and zip_close() drops it. The extra reference
    // keeps the source alive so the finished bytes can be read afterwards.
    zip_source_keep(target);
    zip_t* z = zip_open_from_source(target, ZIP_TRUNCATE, &err);
    zip_error_fini(&err);
    if (!z) {
        zip_source_free(target);
        throw ZipError(QStringLiteral("Cannot make zip data"));
    }
    bool ok = true;
    for (const ZipMemoryEntry& e : entries) {
        // libzip reads the data at close time; the entries outlive that.
        zip_source_t* src = zip_source_buffer(z, e.data.constData(), static_cast<zip_uint64_t>(e.data.size()), 0);
        // A source that could not be made gives -1 as well, so one test covers both failures; a
        // source that was made but not added is still ours to free.
        zip_int64_t idx = src ? zip_file_add(z, e.name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8) : -1;
        if (idx < 0) {
            if (src)
                zip_source_free(src);
            ok = false;
            break;
        }
        // Entries not marked as stored are left to libzip's default compression.
        if (e.stored)
            zip_set_file_compression(z, static_cast<zip_uint64_t>(idx), ZIP_CM_STORE, 0);
    }
    // When an entry failed, zip_close() is skipped and nothing is written. A failed close leaves
    // the archive open, so both cases need the discard, which drops its reference, before ours is
    // freed.
    if (!ok || zip_close(z) != 0) {
        zip_discard(z);
        zip_source_free(target);
        throw ZipError(QStringLiteral("Cannot make zip data"));
    }
    QByteArray out;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(target, &st) == 0 && zip_source_open(target) == 0) {
        out.resize(static_cast<qsizetype>(st.size));
        const zip_int64_t got = zip_source_read(target, out.data(), st.size);
        zip_source_close(target);
        // A short read is turned into an empty result, which the test below reports as an error.
        // Even a zip without entries takes 22 bytes, so empty cannot be a valid outcome.
        if (got < 0 || static_cast<zip_uint64_t>(got) != st.size)
            out.clear();
    }
    zip_source_free(target);
    if (out.isEmpty())
        throw ZipError(QStringLiteral("Cannot make zip data"));
    return out;
}

// Folder entries are returned too, and names come unchecked. One entry that cannot be read, or
// that goes over the limit, makes the whole call fail.
std::vector<ZipMemoryEntry> readZipEntries(const QByteArray& archiveBytes, qint64 maxTotal)
{
    Archive z = openFromMemory(archiveBytes);
    std::vector<ZipMemoryEntry> out;
    const zip_int64_t n = zip_get_num_entries(z.get(), 0);
    qint64 total = 0;
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* name = zip_get_name(z.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        ZipMemoryEntry e;
        e.name = QString::fromUtf8(name ? name : "");
        // The limit covers the entries together, so each gets what the earlier ones left: with a
        // maxTotal of 100 and a first entry of 30 bytes, the second may hold at most 70.
        e.data = readIndex(z.get(), static_cast<zip_uint64_t>(i), e.name, maxTotal - total);
        total += e.data.size();
        zip_stat_t st;
        zip_stat_init(&st);
        // Keeps the storage method, so that passing the entries to createZipInMemory() stores the
        // same ones uncompressed again.
        e.stored = zip_stat_index(z.get(), static_cast<zip_uint64_t>(i), 0, &st) == 0 &&
                   (st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method == ZIP_CM_STORE;
        out.push_back(std::move(e));
    }
    return out;
}

// Returns the relative names of the files written, in archive order and without folders. The first
// loops only check, so a bad name, a link or a forbidden overwrite is found before a file is
// unpacked.
QStringList extractZip(const QString& archive, const QString& targetFolder, ZipOverwrite overwrite)
{
    Archive z = openForReading(archive);
    const zip_int64_t n = zip_get_num_entries(z.get(), 0);

    struct Planned {
        zip_uint64_t index;
        QString name;
        bool folder;
    };
    // Holds the checked names, without the slash of a folder, for the later loops to use in place
    // of the raw ones.
    std::vector<Planned> plan;
    QSet<QString> names;
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* rawName = zip_get_name(z.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        const QString raw = rawName ? QString::fromUtf8(rawName) : QString();
        const QString name = safeZipName(raw);
        if (name.isEmpty())
            throw ZipError(QStringLiteral("The zip file holds an unsafe name: %1").arg(raw));
        if (entryIsLink(z.get(), static_cast<zip_uint64_t>(i)))
            throw ZipError(QStringLiteral("The zip file holds a link: %1").arg(raw));
        const bool folder = name.endsWith(QLatin1Char('/'));
        // The slash is dropped so that "dir/" and a file "dir" share one key. A file whose key is
        // already taken is refused, while a folder may be listed again.
        const QString key = folder ? name.chopped(1) : name;
        if (!folder && names.contains(key))
            throw ZipError(QStringLiteral("The zip file holds %1 twice").arg(name));
        names.insert(key);
        plan.push_back({static_cast<zip_uint64_t>(i), key, folder});
    }

    QDir target(targetFolder);
    if (!target.mkpath(QStringLiteral(".")))
        throw ZipError(QStringLiteral("Cannot make folder %1").arg(targetFolder));

    // Before anything is written: an existing link inside the target could lead a file elsewhere,
    // and an existing file may only be replaced when the caller said so.
    for (const Planned& p : plan) {
        QString partial;
        const QStringList parts = p.name.split(QLatin1Char('/'));
        // Tests the path one level at a time: for "a/b/c.txt" that is "a", "a/b" and "a/b/c.txt".
        for (qsizetype k = 0; k < parts.size(); ++k) {
            partial = partial.isEmpty() ? parts.at(k) : partial + QLatin1Char('/') + parts.at(k);
            QFileInfo fi(target.filePath(partial));
            // Tested apart from exists(), which follows links and so reports a dangling one as
            // absent.
            if (fi.isSymLink())
                throw ZipError(QStringLiteral("%1 in the target folder is a link").arg(partial));
            const bool last = k == parts.size() - 1;
            // Whatever exists on the way must be a folder. The last part of a file's path is let
            // through here, since the test below decides about replacing it.
            if (fi.exists() && !(last && !p.folder) && !fi.isDir())
                throw ZipError(QStringLiteral("%1 in the target folder is not a folder").arg(partial));
        }
        if (!p.folder) {
            QFileInfo fi(target.filePath(p.name));
            if (fi.isDir())
                throw ZipError(QStringLiteral("%1 in the target folder is a folder").arg(p.name));
            if (fi.exists() && overwrite == ZipOverwrite::Never)
                throw ZipError(QStringLiteral("%1 already exists").arg(target.filePath(p.name)));
        }
    }

    // Made inside the target so the later renames stay on one file system. The folder is removed
    // when staging goes out of scope, also after a throw.
    QTemporaryDir staging(target.filePath(QStringLiteral(".unzip-XXXXXX")));
    if (!staging.isValid())
        throw ZipError(QStringLiteral("Cannot write in folder %1").arg(targetFolder));
    QDir stage(staging.path());
    for (const Planned& p : plan) {
        if (p.folder)
            continue;
        const QString path = stage.filePath(p.name);
        // The parent is made from the entry's own path, so archives that list no folder entries
        // unpack too. For "b.txt" the path is ".", which already exists.
        if (!stage.mkpath(QFileInfo(p.name).path()))
            throw ZipError(QStringLiteral("Cannot make folder for %1").arg(p.name));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly))
            throw ZipError(QStringLiteral("Cannot write %1").arg(p.name));
        copyEntry(z.get(), p.index, p.name, entrySize(z.get(), p.index, p.name), out);
        // QFile buffers its writes, so a full disk may not show until the data is flushed.
        if (!out.flush())
            throw ZipError(QStringLiteral("Cannot write %1").arg(p.name));
        out.close();
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z.get(), p.index, 0, &st) == 0 && (st.valid & ZIP_STAT_MTIME)) {
            // Done after closing, as a later write would change the time again. ReadWrite is used
            // because opening for writing alone would empty the file. A time that cannot be set is
            // let pass.
            QFile f(path);
            if (f.open(QIODevice::ReadWrite))
                f.setFileTime(QDateTime::fromSecsSinceEpoch(st.mtime), QFileDevice::FileModificationTime);
        }
    }

    // Starts once every file has been unpacked and has matched its size, so damaged data does not
    // reach the target. Files are moved one at a time; if one move fails, those before it stay in
    // place.
    QStringList written;
    for (const Planned& p : plan) {
        if (p.folder) {
            target.mkpath(p.name);
            continue;
        }
        const QString dest = target.filePath(p.name);
        if (!target.mkpath(QFileInfo(p.name).path()))
            throw ZipError(QStringLiteral("Cannot make folder for %1").arg(p.name));
        // rename() replaces atomically; it is only reached for existing files when allowed.
        if (::rename(QFile::encodeName(stage.filePath(p.name)).constData(), QFile::encodeName(dest).constData()) != 0)
            throw ZipError(QStringLiteral("Cannot write %1").arg(dest));
        written << p.name;
    }
    return written;
}

} // namespace pm
