// Zip archives held in memory (document packages) and on disk (lesson books and updates): listed,
// read whole, and unpacked into a folder of their own.
#include <QDir>
#include <QFileInfo>

#include "fuzzsupport.h"
#include "platform/zip/ziparchive.h"

using namespace pm;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    try {
        for (const ZipMemoryEntry& e : readZipEntries(bytes))
            (void)readZipEntry(bytes, e.name);
    } catch (const ZipError&) {
    }

    const QString archief = fuzz::scratchFile(QStringLiteral("boek.zip"));
    const QString doel = fuzz::scratchFile(QStringLiteral("uit"));
    fuzz::writeFile(archief, bytes);
    try {
        (void)listZip(archief);
        for (const QString& naam : extractZip(archief, doel, ZipOverwrite::Never)) {
            const QString pad = QDir::cleanPath(doel + QChar('/') + naam);
            if (!pad.startsWith(doel + QChar('/')) || QFileInfo(pad).isSymLink())
                __builtin_trap();
        }
    } catch (const ZipError&) {
    }
    QDir(doel).removeRecursively();
    return 0;
}
