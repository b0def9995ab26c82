/*
 * Writes Excel binary workbooks byte by byte and checks what the reader makes of them. There are
 * two layers: record helpers produce the workbook stream, with its globals, sheet list and one
 * sheet, and `compound` wraps that stream in a container file of sectors. Tests read the result
 * directly as cells, or through a temporary file and the spreadsheet import to see the texts
 * shown. Damage is done either in the records or by overwriting container fields whose offsets
 * were kept while building. The reader must answer damage with an OfficeError and not with any
 * other exception.
 */
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "platform/office/spreadsheetreader.h"
#include "platform/office/xlsreader.h"
#include "support/testsupport.h"

using namespace pm;

namespace {

// ---- a tiny writer of the two layers, enough to build the cases below ----

struct Le {
    QByteArray b;
    // Keeps the low eight bits, which lets the wider writers pass shifted values without masking
    // them first.
    Le& u8(int v)
    {
        b += static_cast<char>(v & 0xFF);
        return *this;
    }
    // Low byte first, and anything above 16 bits is dropped without notice, so a length over 65535
    // would wrap.
    Le& u16(int v) { return u8(v).u8(v >> 8); }
    Le& u32(quint32 v) { return u16(static_cast<int>(v & 0xFFFF)).u16(static_cast<int>(v >> 16)); }
    Le& f64(double v)
    {
        quint64 bits;
        // The bit pattern is copied, not converted, and then written low half first. A NaN
        // therefore reaches the file as it is.
        std::memcpy(&bits, &v, sizeof v);
        return u32(static_cast<quint32>(bits)).u32(static_cast<quint32>(bits >> 32));
    }
    Le& raw(const QByteArray& bytes)
    {
        b += bytes;
        return *this;
    }
    Le& utf16(const QString& s)
    {
        // Writes bare code units, with neither count nor terminator; callers put those in
        // themselves.
        for (const QChar c : s)
            u16(c.unicode());
        return *this;
    }
    // Lets a chain of writes be passed straight to helpers that take a byte array, such as `rec`.
    operator QByteArray() const { return b; }
};

// A record is a type, the length of its body and the body. Without data it is a bare four-byte
// header, as for the end record 0x000A.
QByteArray rec(int type, const QByteArray& data = {})
{
    return Le().u16(type).u16(static_cast<int>(data.size())).raw(data);
}

QByteArray bof(int version, int type)
{
    Le d;
    d.u16(version).u16(type).u16(0x0DBB).u16(1996);
    // The newer version has a body of 16 bytes, the older one ends after 8.
    if (version == 0x0600)
        d.u32(0).u32(0x0600);
    return rec(0x0809, d);
}

// BIFF8 text as LABEL and STRING hold it: count, option byte, characters.
QByteArray text8(const QString& s, bool wide = false)
{
    // The count is in characters, not bytes: "Σ sum" written wide has count 5 and ten bytes of
    // text. Narrow text goes through Latin-1, so characters outside it need `wide`.
    Le d;
    d.u16(static_cast<int>(s.size())).u8(wide ? 1 : 0);
    return wide ? d.utf16(s) : d.raw(s.toLatin1());
}

// The six bytes that open each cell record built here. `xf` is an index into the xf records of the
// globals, counted from zero in the order they are written.
QByteArray cell(int row, int column, int xf = 0) { return Le().u16(row).u16(column).u16(xf); }
QByteArray number(int row, int column, double v, int xf = 0) { return rec(0x0203, Le().raw(cell(row, column, xf)).f64(v)); }
QByteArray label(int row, int column, const QString& s) { return rec(0x0204, cell(row, column) + text8(s)); }
QByteArray labelSst(int row, int column, quint32 k) { return rec(0x00FD, Le().raw(cell(row, column)).u32(k)); }
QByteArray rk(int row, int column, quint32 v) { return rec(0x027E, Le().raw(cell(row, column)).u32(v)); }
// Just the number format is filled in, since that is what decides whether a cell's number is a
// date.
QByteArray xf(int format) { return rec(0x00E0, Le().u16(0).u16(format).u16(0).u16(0).u32(0).u32(0).u32(0).u16(0)); }
QByteArray format8(int id, const QString& code) { return rec(0x041E, Le().u16(id) + text8(code)); }

// `result8` must be exactly eight bytes, either a double or the output of `special`. The formula
// itself is left empty, with a length of 0, so the reader has to rely on the stored result.
QByteArray formula(int row, int column, const QByteArray& result8, int xf = 0)
{
    return rec(0x0006, Le().raw(cell(row, column, xf)).raw(result8).u16(0).u32(0).u16(0));
}
// The closing 0xFFFF marks a result that is not a number; read as a double, the eight bytes would
// be a NaN. The first byte gives the kind: 0 for a text in the record that follows, 1 for a
// boolean, 2 for an error code, 3 for an empty text. The value sits in the third byte.
QByteArray special(int kind, int value = 0) { return Le().u8(kind).u8(0).u8(value).u8(0).u8(0).u8(0).u16(0xFFFF); }

// Globals, the sheet list (one sheet of the given type) and the sheet itself.
QByteArray workbook(const QByteArray& globals, const QByteArray& sheet, bool biff8 = true, int sheetType = 0)
{
    const int version = biff8 ? 0x0600 : 0x0500;
    QByteArray g = bof(version, 0x0005) + globals;
    // The newer version has an option byte between the length and the characters.
    const QByteArray name = biff8 ? Le().u8(6).u8(0).raw("Sheet1") : Le().u8(6).raw("Sheet1");
    // The sheet list entry must hold the position of the sheet's first record, which lies after
    // that very entry, so it is worked out beforehand: entry header 4, fixed fields 6, name, and
    // the end record 4. With empty globals in the newer version this is 20 + 4 + 6 + 8 + 4 = 42.
    const qsizetype sheetAt = g.size() + 4 + 6 + name.size() + 4;
    g += rec(0x0085, Le().u32(static_cast<quint32>(sheetAt)).u8(0).u8(sheetType).raw(name)) + rec(0x000A);
    return g + bof(version, 0x0010) + sheet + rec(0x000A);
}

// A compound file holding one stream: FAT sectors first, then the directory, then either the
// mini FAT and the mini stream (a stream under 4096 bytes) or the stream's own sectors. Where
// things lie is kept so that a case can damage them.
struct Compound {
    QByteArray file;
    int sectorSize = 512;
    // Offsets in the file, filled in by `compound`. The mini FAT offset is set just for streams
    // under 4096 bytes, so `setMiniFat` must not be used on larger ones.
    qsizetype fatAt = 0, dirAt = 0, miniFatAt = -1;
    // A mini sector number for a stream under 4096 bytes, otherwise an ordinary sector number.
    quint32 streamStart = 0;

    void patch32(qsizetype at, quint32 v)
    {
        for (int i = 0; i < 4; ++i)
            file[at + i] = static_cast<char>(v >> (8 * i));
    }
    // Works for any sector of the table because the FAT sectors are laid out first and without
    // gaps.
    void setFat(quint32 sector, quint32 next) { patch32(fatAt + 4 * sector, next); }
    void setMiniFat(quint32 sector, quint32 next) { patch32(miniFatAt + 4 * sector, next); }
    // The stream is the second directory entry, hence the 128; within an entry the start sector is
    // at 116 and the size at 120.
    void setStreamStart(quint32 s) { patch32(dirAt + 128 + 116, s); }
    void setStreamSize(quint32 n) { patch32(dirAt + 128 + 120, n); }
};

constexpr quint32 endOfChain = 0xFFFFFFFE, freeSect = 0xFFFFFFFF;

Compound compound(const QByteArray& stream, const QString& name = "Workbook", int shift = 9, int fatSectors = 1)
{
    Compound c;
    const int ss = 1 << shift;
    c.sectorSize = ss;
    const int perSector = ss / 4;
    // These empty places reserve the lowest sector numbers for the FAT, whose contents are known
    // only when everything else has been placed.
    std::vector<QByteArray> sectors(static_cast<size_t>(fatSectors)); // filled in at the end
    // One entry for each sector the table can describe: 128 per FAT sector of 512 bytes. Placing
    // more sectors than that makes `fat.at` throw instead of writing past the end.
    std::vector<quint32> fat(static_cast<size_t>(fatSectors * perSector), freeSect);
    for (int i = 0; i < fatSectors; ++i)
        fat[static_cast<size_t>(i)] = 0xFFFFFFFD;
    // Appends data as consecutive sectors and links them. With 512-byte sectors, 1100 bytes are
    // padded by 436 to fill three sectors, linked s to s + 1 to s + 2 to the end mark. Empty data
    // takes no sector and gives the end mark itself.
    auto addChain = [&](QByteArray data) -> quint32 {
        if (data.isEmpty())
            return endOfChain;
        const auto start = static_cast<quint32>(sectors.size());
        // The outer remainder keeps data that already fills its sectors from getting one more
        // sector of zeros.
        data.append(QByteArray((ss - data.size() % ss) % ss, '\0'));
        for (qsizetype at = 0; at < data.size(); at += ss) {
            const auto s = static_cast<quint32>(sectors.size());
            sectors.push_back(data.mid(at, ss));
            fat.at(s) = at + ss < data.size() ? s + 1 : endOfChain;
        }
        return start;
    };
    quint32 difat = endOfChain;
    // The header has room for 109 FAT sector numbers. The rest go in one extra sector whose last
    // four bytes would point to a further one, so with 512-byte sectors this holds up to 109 + 127
    // = 236.
    if (fatSectors > 109) {
        difat = static_cast<quint32>(sectors.size());
        Le d;
        for (int i = 109; i < fatSectors; ++i)
            d.u32(static_cast<quint32>(i));
        while (d.b.size() < ss - 4)
            d.u32(freeSect);
        d.u32(endOfChain);
        sectors.push_back(d);
        fat.at(difat) = 0xFFFFFFFC;
    }
    const auto dirSector = static_cast<quint32>(sectors.size());
    // Its number is taken now because the header needs it, but the entries depend on where the
    // streams end up.
    sectors.emplace_back(); // the directory, written once the streams are placed
    fat.at(dirSector) = endOfChain;

    quint32 rootStart = endOfChain, rootSize = 0, miniFatStart = endOfChain, miniFatCount = 0;
    if (stream.size() < 4096) {
        Le mf;
        // Rounded up to mini sectors of 64 bytes: a stream of 130 bytes takes 3, linked 0 to 1 to
        // 2 to the end mark.
        const qsizetype minis = (stream.size() + 63) / 64;
        for (qsizetype i = 0; i < minis; ++i)
            mf.u32(i + 1 < minis ? static_cast<quint32>(i + 1) : endOfChain);
        miniFatStart = addChain(mf);
        // One sector is enough: at most 64 mini sectors give 256 bytes of table.
        miniFatCount = miniFatStart == endOfChain ? 0 : 1;
        // The header fills the space of one sector, so sector n begins at (n + 1) times the sector
        // size.
        c.miniFatAt = qsizetype(miniFatStart + 1) * ss;
        QByteArray mini = stream;
        mini.append(QByteArray((64 - mini.size() % 64) % 64, '\0'));
        rootSize = static_cast<quint32>(mini.size());
        // The mini sectors together form an ordinary chain that belongs to the root entry, which
        // is why the root has a start and a size.
        rootStart = addChain(mini);
        c.streamStart = minis ? 0 : endOfChain;
    } else {
        c.streamStart = addChain(stream);
    }

    // Produces one entry of 128 bytes. The name field is 64 bytes wide, and the length stored
    // after it is in bytes with the terminator included: 18 for "Workbook".
    auto entry = [&](const QString& n, int type, quint32 start, quint32 size, quint32 child) {
        Le e;
        e.utf16(n);
        while (e.b.size() < 64)
            e.u8(0);
        e.u16(static_cast<int>(2 * n.size() + 2)).u8(type).u8(1).u32(freeSect).u32(freeSect).u32(child);
        while (e.b.size() < 116)
            e.u8(0);
        return QByteArray(e.u32(start).u32(size).u32(0));
    };
    // The root names entry 1 as its child, and that is how a reader finds the stream.
    QByteArray dir = entry("Root Entry", 5, rootStart, rootSize, 1)
                     + entry(name, 2, c.streamStart, static_cast<quint32>(stream.size()), freeSect);
    dir.append(QByteArray(ss - dir.size(), '\0'));
    sectors[dirSector] = dir;

    // Has to come after the last change to `fat`; a chain added later would not be in the file.
    for (int i = 0; i < fatSectors; ++i) {
        Le f;
        for (int k = 0; k < perSector; ++k)
            f.u32(fat.at(static_cast<size_t>(i * perSector + k)));
        sectors[static_cast<size_t>(i)] = f;
    }

    // The field order fixes the offsets that cases patch directly: the sector shift lands at 0x1E
    // and the list of FAT sectors at 0x4C.
    Le h;
    h.raw(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)).raw(QByteArray(16, '\0'));
    h.u16(0x3E).u16(shift == 9 ? 3 : 4).u16(0xFFFE).u16(shift).u16(6).raw(QByteArray(6, '\0'));
    h.u32(shift == 9 ? 0 : 1).u32(static_cast<quint32>(fatSectors)).u32(dirSector).u32(0).u32(4096);
    h.u32(miniFatStart).u32(miniFatCount).u32(difat).u32(difat == endOfChain ? 0 : 1);
    for (int i = 0; i < 109; ++i)
        h.u32(i < fatSectors ? static_cast<quint32>(i) : freeSect);
    // At 512 bytes the header is already full; with 4096-byte sectors it is padded so that sector
    // 0 starts at 4096.
    h.b.append(QByteArray(ss - h.b.size(), '\0'));
    c.file = h;
    for (const QByteArray& s : sectors)
        c.file += s;
    c.fatAt = ss;
    c.dirAt = qsizetype(dirSector + 1) * ss;
    return c;
}

// Unknown records that make a sheet too large for the mini stream.
QByteArray padding(int bytes)
{
    QByteArray out;
    // Each record takes 204 bytes, so the result is at least as long as asked: 9000 gives 45
    // records, 9180 bytes.
    while (out.size() < bytes)
        out += rec(0x0099, QByteArray(200, 'p'));
    return out;
}

QString textAt(const XlsSheet& s, int row, int column)
{
    // An absent cell and a cell of another kind both give the marker, so a comparison fails with a
    // readable text instead of an exception.
    auto it = s.cells.find({row, column});
    return it == s.cells.end() || it->second.kind != XlsCell::Text ? QStringLiteral("<none>") : it->second.text;
}

double numberAt(const XlsSheet& s, int row, int column)
{
    // The kind of the cell is not looked at; -12345 stands for an absent cell and must not be used
    // as a test value.
    auto it = s.cells.find({row, column});
    return it == s.cells.end() ? -12345 : it->second.number;
}

QString writeTemp(QTemporaryDir& tmp, const QByteArray& bytes)
{
    const QString path = tmp.filePath("book.xls");
    QFile f(path);
    // A second call with the same folder replaces the earlier book.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    f.write(bytes);
    return path;
}

} // namespace

TEST(XlsReader, SharedTextsRunOnAcrossContinueRecords)
{
    // "Hello wörld" starts with one-byte characters and goes on in two-byte ones after the
    // split; the second text carries formatting runs and a phonetic block to pass over; the
    // third is split again, back to one-byte characters.
    Le first;
    // Eleven characters are announced, but only six fit before this record ends.
    first.u32(3).u32(3).u16(11).u8(0).raw("Hello ");
    Le second;
    // A continued text begins with a fresh option byte, here 1 for two-byte characters, and
    // supplies the five characters still owed.
    second.u8(1).utf16(QString::fromUtf8("wörld"));
    // Option 0x0C announces both extras. Their sizes, 2 runs and 5 bytes, come before the text;
    // the runs of four bytes each and the block follow it. Passing over too few or too many bytes
    // would garble the third text.
    second.u16(3).u8(0x0C).u16(2).u32(5).raw("abc").u32(0x00010000).u32(0x00020001).raw("phone");
    second.u16(4).u8(1).utf16("Zo");
    Le third;
    third.u8(0).raw("\xEB!");
    const QByteArray globals = rec(0x00FC, first) + rec(0x003C, second) + rec(0x003C, third);
    const QByteArray sheet = labelSst(0, 0, 0) + labelSst(1, 0, 1) + labelSst(2, 0, 2);
    const XlsSheet s = readXlsWorkbook(compound(workbook(globals, sheet)).file);
    EXPECT_EQ(textAt(s, 0, 0), QString::fromUtf8("Hello wörld"));
    EXPECT_EQ(textAt(s, 1, 0), "abc");
    EXPECT_EQ(textAt(s, 2, 0), QString::fromUtf8("Zoë!"));
}

TEST(XlsReader, NumbersInEveryStoredForm)
{
    // The two lowest bits choose the form: bit 1 marks a whole number held in the upper 30 bits,
    // bit 0 a division by 100. So (150 << 2) | 3 is 150 / 100 = 1.5, while 0x3FF40000 | 1 is the
    // double 1.25 divided by 100.
    const struct {
        const char* name;
        quint32 rk;
        double value;
    } rks[] = {
        {"whole number", (12u << 2) | 2, 12},
        {"negative whole number", static_cast<quint32>(-7 * 4) | 2, -7},
        {"whole number in hundredths", (150u << 2) | 3, 1.5},
        {"high half of a double", 0x40040000, 2.5},
        {"high half of a double in hundredths", 0x3FF40000 | 1, 0.0125},
    };
    QByteArray sheet;
    Le mul;
    // Row 1, starting at column 2. The same values then follow as pairs of format index and
    // number, and the record closes with its last column, 2 + 5 - 1 = 6.
    mul.u16(1).u16(2);
    for (const auto& c : rks) {
        sheet += rk(0, static_cast<int>(&c - rks), c.rk);
        mul.u16(0).u32(c.rk);
    }
    sheet += rec(0x00BD, mul.u16(2 + static_cast<int>(std::size(rks)) - 1));
    sheet += number(2, 0, 0.1) + number(2, 1, -1e-300);
    const XlsSheet s = readXlsWorkbook(compound(workbook({}, sheet)).file);
    for (const auto& c : rks) {
        SCOPED_TRACE(c.name);
        const int k = static_cast<int>(&c - rks);
        EXPECT_DOUBLE_EQ(numberAt(s, 0, k), c.value);
        EXPECT_DOUBLE_EQ(numberAt(s, 1, 2 + k), c.value);
    }
    // Stored as whole doubles, these must come back bit for bit, so the comparison is exact.
    EXPECT_EQ(numberAt(s, 2, 0), 0.1);
    EXPECT_EQ(numberAt(s, 2, 1), -1e-300);
}

TEST(XlsReader, ASheetFillingMoreCellsThanAllowedIsRefused)
{
    Le mul;
    mul.u16(0).u16(0);
    for (int c = 0; c < 11; ++c)
        mul.u16(0).u32((1u << 2) | 2);
    const QByteArray file = compound(workbook({}, rec(0x00BD, mul.u16(10)))).file;
    // Eleven cells in columns 0 to 10 pass a limit of 11 and fail one of 10, so the limit itself
    // is still allowed.
    EXPECT_EQ(readXlsWorkbook(file, 11).cells.size(), 11u);
    EXPECT_THROW(readXlsWorkbook(file, 10), OfficeError);
}

TEST(XlsReader, FormulaResultsAndDatesComeBackAsTheirTexts)
{
    // Read through the data window's import, so that each kind of cell shows the text a pupil sees.
    const QByteArray globals = rec(0x0022, Le().u16(0)) + format8(164, "dd/mm/yyyy") + format8(165, "0.0 \"days\"")
                               + xf(0) + xf(164) + xf(20) + xf(22) + xf(165);
    QByteArray sheet;
    // The formula record says only that its result is a text; the text itself is in the record
    // right after it, so the order matters.
    sheet += formula(0, 0, special(0)) + rec(0x0207, text8(QString::fromUtf8("Σ sum"), true));
    sheet += formula(1, 0, special(1, 1)) + formula(2, 0, special(1, 0)) + formula(3, 0, special(2, 0x07));
    sheet += formula(4, 0, Le().f64(0.25)) + formula(5, 0, special(3));
    // The last argument picks an xf record: 1 is dd/mm/yyyy, 2 and 3 are the built-in formats 20
    // (time) and 22 (date and time), and 4 is the format with "days" in quotes. The quoted letters
    // must not turn that 3 into a date.
    sheet += number(6, 0, 45352, 1) + number(7, 0, 0.75, 2) + number(8, 0, 45352.5, 3) + number(9, 0, 3, 4);
    // The last byte tells the two uses of this record apart: 0 for a boolean, 1 for an error code.
    sheet += rec(0x0205, Le().raw(cell(10, 0)).u8(1).u8(0)) + rec(0x0205, Le().raw(cell(11, 0)).u8(0x2A).u8(1));
    sheet += number(12, 0, 5e6, 1) + label(13, 0, "end");
    QTemporaryDir tmp;
    const SpreadsheetRange r = readSpreadsheet(writeTemp(tmp, compound(workbook(globals, sheet)).file));
    const QStringList expected{
        QString::fromUtf8("Σ sum"), "TRUE", "FALSE", "#DIV/0!", "0.25", "", // an empty text result
        "2024-03-01", "18:00:00", "2024-03-01 12:00:00", "3", "TRUE", "#N/A",
        "5000000", // beyond the calendar
        "end"};
    // One column of 14 rows, so the list runs straight down the sheet; the empty text in the sixth
    // place still takes up a cell.
    EXPECT_EQ(r.cells, expected);
}

TEST(XlsReader, DayNumbersOfThe1904DateSystem)
{
    const QByteArray globals = rec(0x0022, Le().u16(1)) + xf(0) + xf(14);
    // In this system day 0 is 1 January 1904. That year is a leap year, so day 366 is 1 January
    // 1905.
    const QByteArray sheet = number(0, 0, 0, 1) + number(1, 0, 366, 1);
    const XlsSheet s = readXlsWorkbook(compound(workbook(globals, sheet)).file);
    EXPECT_TRUE(s.date1904);
    ASSERT_EQ(s.cells.size(), 2u);
    EXPECT_EQ(s.cells.at({0, 0}).kind, XlsCell::Date);
    EXPECT_TRUE(s.cells.at({0, 0}).hasDate);
    EXPECT_FALSE(s.cells.at({0, 0}).hasTime);
    QTemporaryDir tmp;
    const SpreadsheetRange r = readSpreadsheet(writeTemp(tmp, compound(workbook(globals, sheet)).file));
    EXPECT_EQ(r.cells, (QStringList{"1904-01-01", "1905-01-01"}));
}

TEST(XlsReader, Excel95BookStreamTextsInItsCodePage)
{
    const struct {
        const char* name;
        int codePage;
        QByteArray bytes;
        const char* text;
    } cases[] = {
        {"Windows-1252", 1252, "Caf\xE9 \x80", "Café €"},
        {"Cyrillic", 1251, "\xCF\xF0\xE8", "При"},
        {"code page no one knows, read as Windows-1252", 9999, "Caf\xE9", "Café"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the option byte of the newer version, a format code has a one-byte length and a
        // cell text a two-byte one, each followed directly by bytes in the code page.
        const QByteArray globals = rec(0x0042, Le().u16(c.codePage))
                                   + rec(0x041E, Le().u16(164).u8(10).raw("yyyy-mm-dd")) + xf(0) + xf(164);
        const QByteArray sheet = rec(0x0204, Le().raw(cell(0, 0)).u16(static_cast<int>(c.bytes.size())).raw(c.bytes))
                                 + rec(0x00D6, Le().raw(cell(0, 1)).u16(3).raw("\x93q\x94").u8(0))
                                 + number(1, 0, 45352, 1);
        const XlsSheet s = readXlsWorkbook(compound(workbook(globals, sheet, false), "Book").file);
        EXPECT_EQ(textAt(s, 0, 0), QString::fromUtf8(c.text));
        EXPECT_EQ(textAt(s, 0, 1), QString::fromUtf8("“q”")); // the same bytes in both code pages
        // The cell is a date only if the format record in its older layout was read correctly and
        // linked through the second xf record.
        EXPECT_EQ(s.cells.at({1, 0}).kind, XlsCell::Date);
    }
}

TEST(XlsReader, EveryContainerLayoutHoldsTheSameSheet)
{
    // A small workbook lies in the mini stream; a large one in sectors of its own, of 512 or
    // 4096 bytes; a sector table longer than the header's list goes on in a chained sector.
    const QByteArray small = workbook({}, label(0, 0, "here") + number(3, 2, 7));
    // The padding lifts the stream over the 4096 bytes at which it leaves the mini stream.
    const QByteArray large = workbook({}, padding(9000) + label(0, 0, "here") + number(3, 2, 7));
    const struct {
        const char* name;
        Compound c;
    } cases[] = {
        {"mini stream", compound(small)},
        {"512-byte sectors", compound(large)},
        {"4096-byte sectors", compound(large, "Workbook", 12)},
        {"mini stream in 4096-byte sectors", compound(small, "Workbook", 12)},
        {"sector table continued", compound(large, "Workbook", 9, 110)},
        {"stream name in other case", compound(small, "WORKBOOK")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const XlsSheet s = readXlsWorkbook(c.c.file);
        // Two cells and no more: the padding records must be passed over without leaving anything
        // behind.
        EXPECT_EQ(s.cells.size(), 2u);
        EXPECT_EQ(textAt(s, 0, 0), "here");
        EXPECT_EQ(numberAt(s, 3, 2), 7);
    }
    // Some writers leave off the unused tail of the last sector.
    Compound cut = compound(large);
    // The stream is 9281 bytes long, so its last sector holds 65 bytes and 447 zeros; the cut
    // takes away padding alone.
    cut.file.chop(100);
    EXPECT_EQ(textAt(readXlsWorkbook(cut.file), 0, 0), "here");
}

TEST(XlsReader, WorkbookWithoutWorksheetSaysSo)
{
    QTemporaryDir tmp;
    const QString path = writeTemp(tmp, compound(workbook({}, {}, true, 2)).file); // a chart sheet only
    try {
        readSpreadsheet(path);
        FAIL() << "no error";
    } catch (const OfficeError& e) {
        // The exact text sets this apart from a damaged file, for which the import gives another
        // message.
        EXPECT_EQ(e.text(), QStringLiteral("%1 holds no readable sheet").arg(path));
    }
}

TEST(XlsReader, DamagedFilesGiveAMessage)
{
    const QByteArray small = workbook({}, label(0, 0, "x") + number(1, 0, 2) + label(2, 0, "y") + number(3, 0, 4));
    const QByteArray large = workbook({}, padding(5000) + label(0, 0, "x"));
    auto withStream = [](const QByteArray& stream) { return compound(stream).file; };
    // Promises 200 characters and supplies five, with no continuing record after it.
    const QByteArray sstGlobals = rec(0x00FC, Le().u32(1).u32(1).u16(200).u8(0).raw("short"));
    // Most of these break a single rule in an otherwise valid file. The row of numbers that starts
    // at column 255 with two values would reach column 256, one beyond the last; the other one
    // starts at column 1 with two values, so its last column would have to be 2 and not 9.
    const struct {
        const char* name;
        // A function rather than the bytes, so each file is built when its case runs.
        std::function<QByteArray()> file;
    } cases[] = {
        {"truncated", [&] { return compound(large).file.left(2000); }},
        {"header only", [&] { return compound(large).file.left(512); }},
        {"sector chain in a loop",
         [&] {
             Compound c = compound(large);
             c.setFat(c.streamStart + 1, c.streamStart);
             return c.file;
         }},
        {"small-stream chain in a loop",
         [&] {
             Compound c = compound(small);
             // The stream takes mini sectors 0, 1 and 2; with 1 leading back to 0 the third is
             // never reached.
             c.setMiniFat(1, 0);
             return c.file;
         }},
        {"sector number past the end",
         [&] {
             Compound c = compound(large);
             c.setStreamStart(5000);
             return c.file;
         }},
        {"stream larger than the file",
         [&] {
             Compound c = compound(large);
             // Close to 2 GB claimed in a file of a few kilobytes. The size has to be refused with
             // an OfficeError, not end in a failed allocation.
             c.setStreamSize(0x7FFFFFF0);
             return c.file;
         }},
        {"chain ends before the stream does",
         [&] {
             Compound c = compound(large);
             // Leaves three sectors, 1536 bytes, for a stream whose directory entry says 5180.
             c.setFat(c.streamStart + 2, endOfChain);
             return c.file;
         }},
        {"sector table listed past the end",
         [&] {
             Compound c = compound(large);
             c.patch32(0x4C, 9999);
             return c.file;
         }},
        {"sector size of 1024 bytes",
         [&] {
             Compound c = compound(small);
             c.file[0x1E] = 10;
             return c.file;
         }},
        {"no workbook stream", [&] { return compound(small, "Other").file; }},
        {"shared text longer than its record", [&] { return withStream(workbook(sstGlobals, labelSst(0, 0, 0))); }},
        {"shared text table cut short", [&] { return withStream(workbook(rec(0x00FC, Le().u32(1)), {})); }},
        {"cell text longer than its record",
         [&] { return withStream(workbook({}, rec(0x0204, Le().raw(cell(0, 0)).u16(50).u8(0).raw("abc")))); }},
        {"two-byte text with an odd byte",
         [&] { return withStream(workbook({}, rec(0x0204, Le().raw(cell(0, 0)).u16(2).u8(1).raw("abc")))); }},
        {"Excel 95 text longer than its record",
         [&] { return withStream(workbook({}, rec(0x0204, Le().raw(cell(0, 0)).u16(9).raw("abc")), false)); }},
        {"shared text index past the table", [&] { return withStream(workbook({}, labelSst(0, 0, 0))); }},
        {"column past the sheet", [&] { return withStream(workbook({}, number(0, 256, 1))); }},
        {"numbers row past the sheet",
         [&] { return withStream(workbook({}, rec(0x00BD, Le().u16(0).u16(255).u16(0).u32(2).u16(0).u32(2).u16(256)))); }},
        {"numbers row with a wrong last column",
         [&] { return withStream(workbook({}, rec(0x00BD, Le().u16(0).u16(1).u16(0).u32(2).u16(9)))); }},
        {"number that is not a number", [&] { return withStream(workbook({}, number(0, 0, std::nan("")))); }},
        {"record past the end of the stream", [&] { return withStream(workbook({}, {}).chopped(4) + rec(0x0099).left(2) + "\xFF\xFF"); }},
        {"sheet without its end", [&] { return withStream(workbook({}, label(0, 0, "x")).chopped(4)); }},
        {"sheet list pointing elsewhere",
         [&] {
             QByteArray w = workbook({}, label(0, 0, "x"));
             // Skips the record's four-byte header to the low byte of the sheet position, which
             // changes it from 42 to 3, the middle of the first record.
             w[w.indexOf(QByteArray("\x85\x00", 2)) + 4] = 3;
             return withStream(w);
         }},
        {"locked with a password", [&] { return withStream(workbook(rec(0x002F, Le().u16(1).u16(1)), label(0, 0, "x"))); }},
        {"not a workbook first", [&] { return withStream(bof(0x0600, 0x0010) + rec(0x000A)); }},
        {"empty stream", [&] { return withStream({}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(readXlsWorkbook(c.file()), OfficeError);
    }
    // The import names the file in its message.
    QTemporaryDir tmp;
    const QString path = writeTemp(tmp, cases[0].file());
    try {
        readSpreadsheet(path);
        FAIL() << "no error";
    } catch (const OfficeError& e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("%1 is not a readable Excel file").arg(path))) << e.text().toStdString();
    }
}
