/*
 * Packs files into archives, lists and extracts them, and compares what lands on disk with what
 * went in. The tests work in temporary folders, so a file written where it should not be shows up
 * when the folder is listed afterwards. Besides the round trip they fix the rules for failure: a
 * refused extraction leaves the target's files as they were, and a failed creation leaves an
 * existing archive byte for byte the same. Ready-made fixture archives supply entry names and
 * links that extraction must refuse.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/zip/ziparchive.h"
#include "support/testsupport.h"

using namespace pm;

namespace {

// Creates the parent folders first. The assertion leaves just this helper, not the test that
// called it, so a test goes on after a failed write.
void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A file that cannot be opened looks the same as an empty one, so this proves something only when
// the expected content is not empty.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Paths are relative to the folder and sorted, ready to compare with a list. Hidden files are
// included so that leftovers show up; empty folders are not listed.
QStringList filesUnder(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}

} // namespace

TEST(Zip, CreateListExtractRoundTrip)
{
    QTemporaryDir tmp;
    const QString src = tmp.filePath("src");
    QByteArray binary;
    // 7919 leaves 239 when divided by 256, an odd number, so the bytes run through all 256 values,
    // zero included, before they repeat.
    for (int i = 0; i < 70000; ++i)
        binary.append(static_cast<char>((i * 7919) % 256));
    writeFile(src + "/book.pbd", "book");
    writeFile(src + "/pictures/één foto.jpg", binary);
    writeFile(src + "/data/empty.txt", "");

    const QString archive = tmp.filePath("book.zip");
    // Each source is a path on disk and the name to store. The second name has a backslash on
    // purpose.
    createZip(archive, {{src + "/book.pbd", "book.pbd"},
                        {src + "/pictures/één foto.jpg", "pictures\\één foto.jpg"},
                        {src + "/data/empty.txt", "data/empty.txt"}});

    std::vector<ZipEntryInfo> entries = listZip(archive);
    // Stops the test here if the count is wrong, since the entries are indexed below.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].name, "pictures/één foto.jpg") << "backslashes are stored as /";
    EXPECT_EQ(entries[1].size, binary.size());
    EXPECT_FALSE(entries[1].isLink);

    const QString out = tmp.filePath("out");
    QStringList written = extractZip(archive, out, ZipOverwrite::Never);
    // Sorted because the order of the returned names is not part of what is checked.
    written.sort();
    EXPECT_EQ(written, (QStringList{"book.pbd", "data/empty.txt", "pictures/één foto.jpg"}));
    EXPECT_EQ(filesUnder(out), written) << "no staging folder left behind";
    EXPECT_EQ(readFile(out + "/pictures/één foto.jpg"), binary);
    EXPECT_EQ(readZipEntry(archive, "book.pbd"), "book");
}

TEST(Zip, ExistingFilesReplacedOnlyWhenAllowed)
{
    QTemporaryDir tmp;
    writeFile(tmp.filePath("new.txt"), "new");
    writeFile(tmp.filePath("other.txt"), "other");
    const QString archive = tmp.filePath("a.zip");
    createZip(archive, {{tmp.filePath("new.txt"), "book.pbd"}, {tmp.filePath("other.txt"), "extra.txt"}});

    const QString out = tmp.filePath("out");
    writeFile(out + "/book.pbd", "old");
    // One name already taken is enough to refuse the whole archive, including the entry that would
    // have been new.
    EXPECT_THROW(extractZip(archive, out, ZipOverwrite::Never), ZipError);
    EXPECT_EQ(readFile(out + "/book.pbd"), "old");
    EXPECT_FALSE(QFile::exists(out + "/extra.txt")) << "a refused extraction writes nothing";

    extractZip(archive, out, ZipOverwrite::Replace);
    EXPECT_EQ(readFile(out + "/book.pbd"), "new");
    EXPECT_EQ(readFile(out + "/extra.txt"), "other");
}

TEST(Zip, HostileArchivesRefusedWithNothingWritten)
{
    struct Case {
        const char* archive;
        const char* reason;
    };
    const Case cases[] = {{"zip-dotdot.zip", "unsafe name: ../evil"},
                          {"zip-absolute.zip", "unsafe name: /abs"},
                          {"zip-link.zip", "link: link"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive);
        QTemporaryDir tmp;
        // Two levels down, so that "../evil" would still land inside the temporary folder, where
        // the listing below finds it.
        const QString target = tmp.filePath("inside/target");
        try {
            // Replacing is allowed here, so a refusal cannot come from files already there.
            extractZip(test::fixture(c.archive), target, ZipOverwrite::Replace);
            ADD_FAILURE() << "extracted";
        } catch (const ZipError& e) {
            // Only the end of the message is compared, which leaves open what stands before the
            // reason.
            EXPECT_TRUE(e.text().endsWith(c.reason)) << e.what();
        }
        EXPECT_TRUE(filesUnder(tmp.path()).isEmpty()) << filesUnder(tmp.path()).join(", ").toStdString();
        // An absolute name would escape the temporary folder, so its place is looked at directly.
        EXPECT_FALSE(QFile::exists("/abs"));
    }
}

TEST(Zip, LinkInsideTargetFolderIsNotFollowed)
{
    QTemporaryDir tmp;
    const QString outside = tmp.filePath("outside");
    QDir().mkpath(outside);
    const QString target = tmp.filePath("target");
    QDir().mkpath(target);
    // The entry "sub/f.txt" has a harmless name, but through this link it would be written to the
    // outside folder. Checking names alone would not stop it.
    ASSERT_TRUE(QFile::link(outside, target + "/sub"));
    writeFile(tmp.filePath("f.txt"), "x");
    const QString archive = tmp.filePath("a.zip");
    createZip(archive, {{tmp.filePath("f.txt"), "sub/f.txt"}});

    EXPECT_THROW(extractZip(archive, target, ZipOverwrite::Replace), ZipError);
    EXPECT_TRUE(filesUnder(outside).isEmpty());
}

TEST(Zip, UnsafeNames)
{
    struct Case {
        const char* name;
        const char* stored; // empty: refused
    };
    // Backslashes count as separators before the check, so drive and server paths are refused as
    // well. A trailing slash is kept, while an empty part as in "a//b" or a dot part as in "./x"
    // leads to refusal.
    const Case cases[] = {
        {"a/b.txt", "a/b.txt"}, {"a\\b.txt", "a/b.txt"}, {"dir/", "dir/"},  {"../x", ""},
        {"a/../../x", ""},      {"/etc/x", ""},          {"C:\\x", ""},     {"\\\\server\\x", ""},
        {"a//b", ""},           {"", ""},                {"./x", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(safeZipName(QString::fromUtf8(c.name)), QString::fromUtf8(c.stored)) << c.name;
}

TEST(Zip, DamagedOrMissingArchiveThrows)
{
    QTemporaryDir tmp;
    // Begins with the signature of a real zip entry, so a look at the first four bytes would not
    // be enough to reject it.
    writeFile(tmp.filePath("bad.zip"), "PK\x03\x04 this is not really a zip file");
    EXPECT_THROW(listZip(tmp.filePath("bad.zip")), ZipError);
    EXPECT_THROW(extractZip(tmp.filePath("bad.zip"), tmp.filePath("out"), ZipOverwrite::Never), ZipError);
    EXPECT_THROW(listZip(tmp.filePath("absent.zip")), ZipError);
    EXPECT_THROW(readZipEntry(test::fixture("zip-dotdot.zip"), "absent.txt"), ZipError);
}

TEST(Zip, FailedCreateKeepsOldArchive)
{
    QTemporaryDir tmp;
    writeFile(tmp.filePath("f.txt"), "x");
    const QString archive = tmp.filePath("a.zip");
    createZip(archive, {{tmp.filePath("f.txt"), "f.txt"}});
    // Kept as raw bytes, so that even a rewritten archive with the same entries would probably be
    // noticed.
    const QByteArray before = readFile(archive);
    // The first source is valid in both calls, so the failure comes from the second: a file that
    // does not exist, then a name used twice.
    EXPECT_THROW(createZip(archive, {{tmp.filePath("f.txt"), "f.txt"}, {tmp.filePath("missing.txt"), "m.txt"}}), ZipError);
    EXPECT_THROW(createZip(archive, {{tmp.filePath("f.txt"), "f.txt"}, {tmp.filePath("f.txt"), "f.txt"}}), ZipError);
    EXPECT_EQ(readFile(archive), before);
}

TEST(Zip, FolderSourcesSkipExcludedSuffixes)
{
    QTemporaryDir tmp;
    writeFile(tmp.filePath("web/index.php"), "<?php");
    writeFile(tmp.filePath("web/data/datafile.txt"), "");
    writeFile(tmp.filePath("web/old.ZIP"), "z");
    // The suffix is given in lower case and must also match "old.ZIP".
    std::vector<ZipSource> s = zipSourcesOfFolder(tmp.filePath("web"), {".zip"});
    ASSERT_EQ(s.size(), 2u);
    // Names are relative to the folder, without "web/", and use forward slashes. The empty data
    // file is included like any other.
    EXPECT_EQ(s[0].nameInArchive, "data/datafile.txt");
    EXPECT_EQ(s[1].nameInArchive, "index.php");
}
