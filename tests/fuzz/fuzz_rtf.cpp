// Rich-text files from anywhere: whatever is read writes out as RTF that reads back with the same
// text.
#include <QTextDocument>

#include "fuzzsupport.h"
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"

using namespace pm;

namespace {
// Control characters that slip in as text are dropped by the writer; everything else must stay.
QString zichtbaar(const QString& t)
{
    QString uit;
    for (QChar c : t)
        if (c.unicode() >= 0x20 || c == QChar('\t') || c == QChar('\n'))
            uit += c;
    return uit;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QTextDocument doc;
    const RtfReadResult r = readRtf(fuzz::bytesOf(data, size), doc);
    if (!r.ok)
        return 0;
    QTextDocument weer;
    if (!readRtf(writeRtf(doc), weer).ok || zichtbaar(weer.toPlainText()) != zichtbaar(doc.toPlainText()))
        __builtin_trap();
    return 0;
}
