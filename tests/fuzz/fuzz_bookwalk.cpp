// A book from outside bytes, walked as the book-wide commands walk it: the file test, the text
// listing, the archive list and the overview, in an empty folder of its own.
#include <QBuffer>
#include <QTemporaryDir>
#include <QTextDocument>

#include "fuzzsupport.h"
#include "lessonbook/boek.h"
#include "lessonbook/boekbestanden.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pm::fuzz::initProgram();
    using namespace pm::lessonbook;
    static QTemporaryDir map;
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    pm::BinaryStream s(in);
    auto boek = tstartplanning::leeg();
    boek->bestandsnaam = map.filePath(QStringLiteral("fuzz.pbd"));
    boek->map = map.path() + QChar('/');
    boek->leesstream(s);
    if (!boek->wortel) return 0;
    // No address is fetched: the transfers fail at once.
    QStringList regels;
    tbezocht b1, b2, b3;
    tprogrammagebruik gebruik;
    testbestanden(*boek, regels, b1, gebruik);
    tekstregels(*boek, regels, b2);
    (void)zipbestanden(*boek);
    QTextDocument doc;
    QStringList overgeslagen;
    overzicht(*boek, doc, {true, true, true, true}, b3, overgeslagen);
    return 0;
}
