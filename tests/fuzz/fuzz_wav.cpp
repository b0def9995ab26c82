// Wave sounds as lesson files bring them: the chunks are walked and the samples cut out.
#include "fuzzsupport.h"
#include "platform/sound/soundplayer.h"

using namespace pm;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const WavData w = parseWav(bytes);
    if (w.ok != w.error.isEmpty())
        __builtin_trap();
    if (w.ok && (w.samples.size() > bytes.size() || w.samples.size() % w.format.bytesPerFrame() != 0))
        __builtin_trap();
    return 0;
}
