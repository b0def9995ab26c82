// The update's check of a downloaded archive: whatever it lets through must unpack inside the
// book's folder, as plain files that cannot be started, and none of the files it refuses by name.

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "fuzzsupport.h"
#include "lessonbook/updates.h"
#include "platform/zip/ziparchive.h"

using namespace pm;
using namespace pm::lessonbook;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initProgram();
    zetarchiefgrenzen({1000, 16ll * 1024 * 1024});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString archief = fuzz::scratchFile(QStringLiteral("update.zip"));
    fuzz::writeFile(archief, fuzz::bytesOf(data, size));
    const QString doel = fuzz::scratchFile(QStringLiteral("book"));
    QDir(doel).removeRecursively();
    QDir().mkpath(doel);
    if (!weigerarchief(archief, doel).isEmpty()) return 0;
    try {
        extractZip(archief, doel, ZipOverwrite::Replace);
    } catch (const ZipError&) {
        return 0;
    }
    const QString binnen = QFileInfo(doel).canonicalFilePath() + QLatin1Char('/');
    QDirIterator it(doel, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        const QString naam = f.fileName().toLower();
        if (f.isSymLink() || !f.canonicalFilePath().startsWith(binnen)) __builtin_trap();
        if (f.isFile() && (f.isExecutable() || naam == QLatin1String("guide.ini") || naam == QLatin1String("qt.conf") ||
                           naam.endsWith(QLatin1String(".so")) || naam.contains(QLatin1String(".so."))))
            __builtin_trap();
    }
    return 0;
}
