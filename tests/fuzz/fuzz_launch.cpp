// The start of a run from a launch file: its lines become the arguments, and the settings file
// beside the program is read. Input: the launch file, then after a zero byte the settings file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/algprocs.h"
#include "core/instellingen.h"
#include "fuzzsupport.h"

using namespace pm;

namespace {
QTemporaryDir* map = nullptr;
QString werkmap; // the start makes the program's folder current; the fuzzer's paths are relative

void schrijf(const QString& naam, const QByteArray& inhoud)
{
    QFile f(naam);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhoud) != inhoud.size())
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initProgram();
    werkmap = QDir::currentPath();
    map = new QTemporaryDir();
    if (!map->isValid())
        __builtin_trap();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const qsizetype nul = bytes.indexOf('\0');
    const QString programma = map->filePath(QStringLiteral("pellimor"));
    const QString start = map->filePath(QStringLiteral("les.wnkws"));
    const QString ini = map->filePath(QStringLiteral("pellimor.ini"));
    schrijf(start, nul < 0 ? bytes : bytes.left(nul));
    if (nul < 0)
        QFile::remove(ini);
    else
        schrijf(ini, bytes.mid(nul + 1));
    parameters.reset();
    startcode = 0;
    tooninfo = false;
    try {
        initalgprocs(programma, map->path(), {start});
    } catch (const InOutError&) {
    }
    QDir::setCurrent(werkmap);
    if (!instellijst || instellijst->count() < 1 || !instelling)
        __builtin_trap();
    return 0;
}
