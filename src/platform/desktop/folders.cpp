/*
 * Finds a folder that can be written to: the given one when a trial file can be made in it,
 * otherwise the documents folder or, failing that, home.
 */
#include "platform/desktop/folders.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace pm {

QString ownFilesFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/Documents");
    if (!QDir().mkpath(folder))
        return QDir::homePath();
    return QDir::cleanPath(folder);
}

bool folderWritable(const QString& folder)
{
    if (folder.isEmpty() || !QDir(folder).exists())
        return false;
    // QTemporaryFile deletes its file when it goes out of scope, so the trial leaves nothing
    // behind.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-test-XXXXXX")));
    return probe.open();
}

QString writableFolder(const QString& folder)
{
    return folderWritable(folder) ? folder : ownFilesFolder();
}

} // namespace pm
