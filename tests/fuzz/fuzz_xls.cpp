// Binary .xls workbooks as the data window's import reads them: the compound file, its sector
// chains and the records of the first worksheet, straight from the bytes.
#include "fuzzsupport.h"
#include "platform/office/xlsreader.h"

using namespace pm;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const XlsSheet sheet = readXlsWorkbook(fuzz::bytesOf(data, size));
        for (const auto& [pos, cell] : sheet.cells) {
            if (pos.first < 0 || pos.first >= 65536 || pos.second < 0 || pos.second >= 256)
                __builtin_trap();
            if (cell.kind == XlsCell::Error)
                (void)xlsErrorText(cell.errorCode);
        }
    } catch (const OfficeError&) {
    }
    return 0;
}
