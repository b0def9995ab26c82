// Pictures from files and documents, in every format the sniffing knows.
#include "fuzzsupport.h"
#include "platform/picture/picture.h"

using namespace pm;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const QImage img = decodePicture(fuzz::bytesOf(data, size));
        if (img.isNull())
            __builtin_trap();
    } catch (const PictureError&) {
    }
    return 0;
}
