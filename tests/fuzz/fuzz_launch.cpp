// The start of a run from a launch file: its lines become the arguments, and the settings file
// beside the program is read. Input: the launch file, then after a zero byte the settings file.
#include <QDir>
#include <QFile>

#include "core/algprocs.h"
#include "core/instellingen.h"
#include "fuzzsupport.h"

using namespace pm;

namespace {
QString werkmap; // the start makes the program's folder current; the fuzzer's paths are relative
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initProgram();
    werkmap = QDir::currentPath();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const qsizetype nul = bytes.indexOf('\0');
    const QString programma = fuzz::scratchFile(QStringLiteral("pellimor"));
    const QString start = fuzz::scratchFile(QStringLiteral("les.wnkws"));
    const QString ini = fuzz::scratchFile(QStringLiteral("pellimor.ini"));
    fuzz::writeFile(start, nul < 0 ? bytes : bytes.left(nul));
    if (nul < 0)
        QFile::remove(ini);
    else
        fuzz::writeFile(ini, bytes.mid(nul + 1));
    parameters.reset();
    startcode = 0;
    tooninfo = false;
    try {
        initalgprocs(programma, fuzz::scratchFolder(), {start});
    } catch (const InOutError&) {
    }
    QDir::setCurrent(werkmap);
    if (!instellijst || instellijst->count() < 1 || !instelling)
        __builtin_trap();
    return 0;
}
