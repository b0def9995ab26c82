/*
 * Checks which folder writableFolder picks for the user's files: the program's own when it can be
 * written, otherwise the documents folder under the user's home. Each case builds a fresh pair of
 * folders, sets the access and the desktop's settings, asks as an ordinary user with the home
 * folder replaced, and then looks at both the answer and what was left on disk.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "gewonegebruiker.h"
#include "platform/desktop/folders.h"

using namespace pm;

namespace {

// A home folder and a program folder under one temporary folder the other user may enter.
struct Mappen {
    QTemporaryDir tmp;
    QString thuis, programma;
    Mappen()
    {
        test::openvooranderen(tmp.path(), false);
        QDir(tmp.path()).mkpath("home");
        QDir(tmp.path()).mkpath("prog");
        thuis = QDir::cleanPath(tmp.filePath("home"));
        programma = QDir::cleanPath(tmp.filePath("prog"));
        test::openvooranderen(thuis, true);
        test::openvooranderen(programma, true);
    }
    // The body runs before the member tmp is destroyed, so the program folder's access is reset
    // before the whole tree is deleted.
    ~Mappen() { test::openvooranderen(programma, true); }
};

} // namespace

TEST(Folders, TheProgramsFolderOrWhenItCannotBeWrittenTheUsersDocuments)
{
    struct Case {
        const char* what;
        bool alleenlezen;
        bool weg;               // the program folder does not exist
        bool geen;              // no folder is named at all
        const char* userdirs;   // the desktop's user-dirs.dirs, or nullptr
        const char* verwacht;   // "prog", or the folder under the home folder
    };
    const Case cases[] = {
        {"a folder that can be written", false, false, false, nullptr, "prog"},
        {"a read-only folder", true, false, false, nullptr, "home/Documents"},
        {"a folder that is gone", false, true, false, nullptr, "home/Documents"},
        {"no folder at all, not the current one", false, false, true, nullptr, "home/Documents"},
        {"the desktop names the documents folder", true, false, false, "XDG_DOCUMENTS_DIR=\"$HOME/Eigen bestanden\"\n",
         "home/Eigen bestanden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mappen m;
        if (c.userdirs) {
            QDir(m.thuis).mkpath(".config");
            QFile f(m.thuis + "/.config/user-dirs.dirs");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.userdirs);
            f.close();
            test::openvooranderen(m.thuis + "/.config", true);
            QFile::setPermissions(f.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadGroup | QFileDevice::ReadOther);
        }
        // The missing folder lies inside a program folder that can be written, so it could be
        // created; the expected answer is still the documents folder.
        const QString programma = c.geen ? QString() : c.weg ? m.programma + "/gone" : m.programma;
        const QString cwd = QDir::currentPath();
        // Makes the current folder a writable one. If an empty name were taken as the current
        // folder, the answer would be prog and the case without a folder would fail.
        QDir::setCurrent(m.programma);
        if (c.alleenlezen)
            test::alleenlezen(m.programma);
        // Permission bits do not hold back root, so the read-only case means something only when
        // asked as an ordinary user.
        const QString gekozen = test::alsgewonegebruiker([&] {
            return test::metthuis(m.thuis, [&] { return writableFolder(programma); });
        });
        QDir::setCurrent(cwd);
        const QString verwacht = QDir::cleanPath(m.tmp.filePath(c.verwacht));
        EXPECT_EQ(gekozen.toStdString(), verwacht.toStdString());
        EXPECT_TRUE(QFileInfo(verwacht).isDir()) << "made when missing";
        // Hidden entries are listed as well, so a leftover dot file counts. For the folder that is
        // gone this also shows that it was not created.
        EXPECT_EQ(QDir(m.programma).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList())
            << "the write test leaves nothing behind";
    }
}
