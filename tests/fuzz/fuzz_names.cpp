// A names file of the memory game read as a class list: whatever the bytes, every player is a
// trimmed, non-empty line, one per such line, and the names saved in UTF-8 read back the same.
#include "experiments/geheugen.h"
#include "fuzzsupport.h"

using namespace pm;

namespace {

QStringList playerNames(const tgeheugen& m)
{
    QStringList n;
    for (const tresultaat& s : m.spelers)
        n << s.naam;
    return n;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList lines = leesnamenbestand(fuzz::bytesOf(data, size));
    tgeheugen m;
    m.modus = tgeheugenmodus::klas;
    const std::int32_t n = m.leesspelers(lines);
    qsizetype filled = 0;
    for (const QString& l : lines)
        filled += !l.trimmed().isEmpty();
    if (n != filled || m.spelers.size() != static_cast<std::size_t>(n))
        __builtin_trap();
    const QStringList names = playerNames(m);
    for (const QString& s : names)
        if (s.isEmpty() || s != s.trimmed() || s.contains(QLatin1Char('\n')))
            __builtin_trap();
    // Behind an empty first line, so that a name cannot start the file as a byte-order mark.
    tgeheugen terug;
    terug.modus = tgeheugenmodus::klas;
    terug.leesspelers(leesnamenbestand(("\n" + names.join(QLatin1Char('\n'))).toUtf8()));
    if (playerNames(terug) != names)
        __builtin_trap();
    return 0;
}
