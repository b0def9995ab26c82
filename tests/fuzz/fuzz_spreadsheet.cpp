// Spreadsheet files as the data window's import reads them. The first byte chooses the form: the
// rest as a whole file (an .xls, or a zip package as it stands), as the content of an .ods
// package, or as the parts of an .xlsx package (sheet, shared strings, styles, workbook, split at
// "\n##\n"), so the XML readers are reached without the fuzzer having to build zip archives.
#include <vector>

#include "fuzzsupport.h"
#include "platform/office/officedocument.h"
#include "platform/office/spreadsheetreader.h"
#include "platform/zip/ziparchive.h"

using namespace pm;

namespace {

QByteArray odsPackage(const QByteArray& content)
{
    return createZipInMemory({
        {QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet", true},
        {QStringLiteral("content.xml"), content, true},
    });
}

QByteArray xlsxPackage(const QByteArray& parts)
{
    // Up to four parts; whatever follows a third separator stays in the last.
    QByteArray deel[4];
    qsizetype begin = 0;
    for (int k = 0; k < 4; ++k) {
        const qsizetype sep = k < 3 ? parts.indexOf("\n##\n", begin) : -1;
        deel[k] = parts.mid(begin, sep < 0 ? -1 : sep - begin);
        if (sep < 0)
            break;
        begin = sep + 4;
    }
    if (deel[3].isEmpty())
        deel[3] = R"(<workbook xmlns:r="r"><sheets><sheet name="Data" r:id="rId1"/></sheets></workbook>)";
    std::vector<ZipMemoryEntry> entries{
        {QStringLiteral("[Content_Types].xml"), "<Types/>", true},
        {QStringLiteral("xl/workbook.xml"), deel[3], true},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>)", true},
        {QStringLiteral("xl/worksheets/sheet1.xml"), deel[0], true},
    };
    if (!deel[1].isEmpty())
        entries.push_back({QStringLiteral("xl/sharedStrings.xml"), deel[1], true});
    if (!deel[2].isEmpty())
        entries.push_back({QStringLiteral("xl/styles.xml"), deel[2], true});
    return createZipInMemory(entries);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest = fuzz::bytesOf(data + 1, size - 1);
    QByteArray bestand;
    switch (data[0] % 3) {
    case 0:
        bestand = rest;
        break;
    case 1:
        bestand = odsPackage(rest);
        break;
    default:
        bestand = xlsxPackage(rest);
        break;
    }
    const QString pad = fuzz::scratchFile(QStringLiteral("blad"));
    fuzz::writeFile(pad, bestand);
    try {
        const SpreadsheetRange r = readSpreadsheet(pad);
        if (r.rows < 0 || r.columns < 0 || r.cells.size() != qsizetype(r.rows) * r.columns)
            __builtin_trap();
        for (const QString& cel : r.cells)
            if (cel != cel.trimmed())
                __builtin_trap();
    } catch (const OfficeError&) {
    }
    return 0;
}
