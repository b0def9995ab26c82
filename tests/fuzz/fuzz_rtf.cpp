// Rich-text files from anywhere: whatever is read writes out as RTF that reads back with the same
// text.
#include <QTextDocument>

#include "fuzzsupport.h"
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"

using namespace pm;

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
    if (!readRtf(writeRtf(doc), weer).ok || weer.toPlainText() != doc.toPlainText())
        __builtin_trap();
    return 0;
}
