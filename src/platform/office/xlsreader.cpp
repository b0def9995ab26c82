/*
 * Turns the bytes of a binary .xls into the filled cells of its first worksheet, in layers.
 * CompoundFile joins the sectors of the workbook stream into one byte array, Records cuts that
 * array into records, and RecordData reads fields from a record and its continuations. Workbook
 * takes the globals first, since the code page, formats, shared texts and sheet position found
 * there are needed to make sense of the cells. Records and RecordData only point into the stream,
 * so it has to outlive them. A failed check throws OfficeError, so the caller gets no half-read
 * sheet.
 */
#include "platform/office/xlsreader.h"

#include <QStringDecoder>
#include <QStringList>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/codepage.h"
#include "platform/office/numberformat.h"

namespace pm {

namespace {

constexpr int maxColumns = 256; // rows are 16-bit, so the 65536-row limit holds by itself
// Taken as fixed, not read from the header. A stream of 4095 bytes lies in the small-stream store,
// one of 4096 in ordinary sectors.
constexpr qint64 miniStreamCutoff = 4096;
// Matches the shift of 6 that the header check demands: 1 << 6 is 64.
constexpr int miniSectorSize = 64;

// Both marks lie far above any real sector number: maxXlsBytes at 512 bytes a sector gives at most
// 524288 sectors. A plain range check therefore rejects them too, and miniChain relies on that.
constexpr quint32 endOfChain = 0xFFFFFFFE;
constexpr quint32 freeSector = 0xFFFFFFFF;

// Being [[noreturn]], it lets a check stand as a plain if: the code after it may take the
// condition as met.
[[noreturn]] void damaged(const char* what)
{
    throw OfficeError(QString::fromLatin1(what));
}

// Reads little-endian on any machine and from unaligned places. Without the casts, a byte of 0xFF
// would become -1 where char is signed and fill the upper bits. The caller makes sure that both
// bytes exist.
quint16 u16At(const char* p)
{
    return static_cast<quint16>(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8);
}

quint32 u32At(const char* p)
{
    return static_cast<quint32>(u16At(p)) | static_cast<quint32>(u16At(p + 2)) << 16;
}

// ---- the compound-file container ----

class CompoundFile {
public:
    // Checks the header and loads the sector table and the directory; stream contents are fetched
    // later, on request. It keeps a reference to the bytes, so the array must outlive the object.
    explicit CompoundFile(const QByteArray& file);

    // The stream of that name (any case) anywhere in the directory; nullopt when there is none.
    std::optional<QByteArray> stream(const QString& name);

private:
    // One used slot of the directory. For the root, start and size describe the small-stream
    // store.
    struct Entry {
        QString name;
        int type = 0; // 1 storage, 2 stream, 5 root
        quint32 start = 0;
        qint64 size = 0;
    };

    QByteArray chain(quint32 start, qint64 size); // size < 0: the whole chain
    QByteArray miniChain(quint32 start, qint64 size);
    void count(qint64 bytes);

    const QByteArray& file_;
    int shift_ = 9;
    qint64 sectorSize_ = 512;
    quint32 sectors_ = 0;
    // Bytes copied by chain() so far, summed over its calls.
    qint64 readTotal_ = 0;
    std::vector<quint32> fat_;
    // Unused slots are left out, so an index here need not be the slot number in the directory.
    // The root is at the front.
    std::vector<Entry> entries_;
    quint32 firstMiniFat_ = endOfChain;
    // The small-stream store and its table are loaded when the first small stream is asked for,
    // which is why stream() is not const.
    bool miniLoaded_ = false;
    std::vector<quint32> miniFat_;
    QByteArray miniStream_;
};

CompoundFile::CompoundFile(const QByteArray& file) : file_(file)
{
    const char* h = file.constData();
    if (file.size() > maxXlsBytes)
        throw OfficeError(QStringLiteral("the file is too large"));
    if (file.size() < 512)
        damaged("the file is too short");
    if (std::memcmp(h, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) != 0)
        damaged("the file is not an Office compound file");
    const quint16 major = u16At(h + 0x1A);
    if ((major != 3 && major != 4) || u16At(h + 0x1C) != 0xFFFE)
        damaged("the file's header is damaged");
    shift_ = u16At(h + 0x1E);
    // Only sectors of 512 bytes (shift 9) and 4096 bytes (shift 12) are accepted, which also keeps
    // the shifts below in range.
    if ((shift_ != 9 && shift_ != 12) || u16At(h + 0x20) != 6)
        damaged("the file's header is damaged");
    sectorSize_ = qint64(1) << shift_;
    // The header takes up the first sector, so sector s starts at (s + 1) << shift_: with 512-byte
    // sectors, sector 2 starts at 1536. A file no longer than the header would leave no sector at
    // all.
    if (file.size() <= sectorSize_)
        damaged("the file is too short");
    // A last sector cut short still counts: some writers leave the tail off.
    sectors_ = static_cast<quint32>((file.size() - sectorSize_ + sectorSize_ - 1) / sectorSize_);

    const quint32 fatCount = u32At(h + 0x2C);
    const quint32 firstDir = u32At(h + 0x30);
    firstMiniFat_ = u32At(h + 0x3C);
    quint32 difat = u32At(h + 0x44);
    // The table cannot take more sectors than the file has; this also bounds the reserves below by
    // the file's size.
    if (fatCount == 0 || fatCount > sectors_)
        damaged("the file's sector table is damaged");

    std::vector<quint32> fatSectors;
    fatSectors.reserve(fatCount);
    // The header has room for the first 109 table sector numbers; the others come from a chain of
    // extra sectors. With 120 table sectors, 11 are left for the loop below.
    for (int i = 0; i < 109 && fatSectors.size() < fatCount; ++i)
        fatSectors.push_back(u32At(h + 0x4C + 4 * i));
    std::vector<bool> seen(sectors_);
    // The last four bytes of such a sector give the next one, so 512 bytes hold 127 numbers and a
    // link.
    const qint64 perDifat = sectorSize_ / 4 - 1;
    while (fatSectors.size() < fatCount) {
        if (difat >= sectors_)
            damaged("the file's sector table is incomplete");
        if (seen[difat])
            damaged("the file's sector table runs in a loop");
        seen[difat] = true;
        const qint64 off = (qint64(difat) + 1) << shift_;
        if (off + sectorSize_ > file.size())
            damaged("the file is cut short");
        for (qint64 i = 0; i < perDifat && fatSectors.size() < fatCount; ++i)
            fatSectors.push_back(u32At(h + off + 4 * i));
        difat = u32At(h + off + 4 * perDifat);
    }

    fat_.reserve(fatCount * static_cast<size_t>(sectorSize_ / 4));
    for (const quint32 s : fatSectors) {
        if (s >= sectors_)
            damaged("a sector number lies past the end of the file");
        const qint64 off = (qint64(s) + 1) << shift_;
        // A table sector must be complete because it is read to its end; chain() is the place that
        // puts up with a short last sector.
        if (off + sectorSize_ > file.size())
            damaged("the file is cut short");
        // Entry s of fat_ names the sector that follows sector s, so the table sectors have to be
        // appended in the order listed.
        for (qint64 i = 0; i < sectorSize_ / 4; ++i)
            fat_.push_back(u32At(h + off + 4 * i));
    }

    // Needs sectors_, shift_ and fat_ in place. No length is passed for the directory, so it is
    // read up to its end mark.
    const QByteArray dir = chain(firstDir, -1);
    for (qsizetype off = 0; off + 128 <= dir.size(); off += 128) {
        const char* e = dir.constData() + off;
        Entry entry;
        entry.type = static_cast<unsigned char>(e[66]);
        if (entry.type == 0)
            continue;
        // The byte length counts the closing zero character, which the loop leaves out: "Workbook"
        // is stored with length 18, the last i is 14, and 8 characters result. The cap of 64 keeps
        // the reads inside the name field.
        const int nameBytes = std::min<int>(u16At(e + 64), 64);
        for (int i = 0; i + 1 < nameBytes - 1; i += 2)
            entry.name += QChar(u16At(e + i));
        entry.start = u32At(e + 116);
        // Version 3 files may leave garbage in the high half of the size.
        entry.size = major == 3 ? qint64(u32At(e + 120))
                                : qint64(u32At(e + 120)) | qint64(u32At(e + 124) & 0x7FFFFFFF) << 32;
        entries_.push_back(entry);
    }
    // The first slot itself must be the root: entries_.front() alone could be a later slot if the
    // first was skipped as unused. miniChain() and stream() count on the root at index 0.
    if (entries_.empty() || entries_.front().type != 5 || dir.size() < 128 || dir.at(66) != 5)
        damaged("the file's directory is damaged");
}

// Each chain is bounded by the file, but several chains may run over the same sectors, so their
// sum is bounded as well.
void CompoundFile::count(qint64 bytes)
{
    readTotal_ += bytes;
    if (readTotal_ > maxXlsBytes)
        throw OfficeError(QStringLiteral("the file is too large"));
}

// Follows fat_ from start and joins the sectors. With a known size it stops once enough bytes are
// there and cuts the surplus: 1000 bytes take two sectors of 512 and lose 24. An end mark before
// that is an error, while with size < 0 it is the normal way out. A size of 0 gives an empty array
// without looking at start.
QByteArray CompoundFile::chain(quint32 start, qint64 size)
{
    // Comes before the reserve, so that a false size cannot ask for a huge block.
    if (size > qint64(sectors_) * sectorSize_)
        damaged("a stream is larger than the file");
    QByteArray out;
    if (size > 0)
        out.reserve(static_cast<qsizetype>(size));
    std::vector<bool> seen(sectors_);
    quint32 s = start;
    while (size < 0 || out.size() < size) {
        if (s == endOfChain && size < 0)
            break;
        if (s == endOfChain || s == freeSector)
            damaged("a stream is shorter than its directory entry says");
        if (s >= sectors_ || s >= fat_.size())
            damaged("a sector number lies past the end of the file");
        if (seen[s])
            damaged("a sector chain runs in a loop");
        seen[s] = true;
        const qint64 off = (qint64(s) + 1) << shift_;
        // The last sector may be short: a file of 1512 bytes has two sectors after its 512-byte
        // header, the second with 488 bytes. Since s < sectors_, n is at least 1.
        const qint64 n = std::min(sectorSize_, qint64(file_.size()) - off);
        count(n);
        out.append(file_.constData() + off, static_cast<qsizetype>(n));
        s = fat_[s];
    }
    if (size >= 0)
        out.truncate(static_cast<qsizetype>(size));
    return out;
}

// Does for small streams what chain() does for large ones, but with 64-byte pieces of miniStream_
// linked by miniFat_. The caller passes a size that is not negative.
QByteArray CompoundFile::miniChain(quint32 start, qint64 size)
{
    if (!miniLoaded_) {
        miniLoaded_ = true;
        // The store is itself an ordinary chain that starts at the root entry, and its link table
        // is another one, so count() covers both.
        miniStream_ = chain(entries_.front().start, entries_.front().size);
        const QByteArray table = chain(firstMiniFat_, -1);
        miniFat_.reserve(static_cast<size_t>(table.size() / 4));
        for (qsizetype i = 0; i + 4 <= table.size(); i += 4)
            miniFat_.push_back(u32At(table.constData() + i));
    }
    const qint64 miniSectors = (miniStream_.size() + miniSectorSize - 1) / miniSectorSize;
    if (size > miniSectors * miniSectorSize)
        damaged("a stream is larger than the file's small-stream store");
    QByteArray out;
    out.reserve(static_cast<qsizetype>(size));
    std::vector<bool> seen(static_cast<size_t>(miniSectors));
    quint32 s = start;
    while (out.size() < size) {
        // End and free marks fail this range check, so a chain that stops before size bytes are
        // there is reported here.
        if (s >= miniSectors || s >= miniFat_.size())
            damaged("a small-stream sector number lies past the end of its store");
        if (seen[s])
            damaged("a sector chain runs in a loop");
        seen[s] = true;
        const qint64 off = qint64(s) * miniSectorSize;
        const qint64 n = std::min<qint64>(miniSectorSize, miniStream_.size() - off);
        out.append(miniStream_.constData() + off, static_cast<qsizetype>(n));
        s = miniFat_[s];
    }
    out.truncate(static_cast<qsizetype>(size));
    return out;
}

std::optional<QByteArray> CompoundFile::stream(const QString& name)
{
    // Starts behind the root; the first match in directory order wins.
    for (size_t i = 1; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.type != 2 || e.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (e.size > qint64(sectors_) * sectorSize_)
            damaged("a stream is larger than the file");
        // The size alone decides which store start refers to; the same number means different
        // bytes in the two.
        return e.size < miniStreamCutoff ? miniChain(e.start, e.size) : chain(e.start, e.size);
    }
    return std::nullopt;
}

// ---- record data ----

// Bytes of one record, or of a record and the CONTINUE records after it. Fields may cross from
// one part to the next; characters of a text may too, and then the next part starts with a byte
// that says again whether they are one or two bytes wide.
class RecordData {
public:
    // Keeps the pointer, not the bytes. Empty parts are dropped because chars() takes the first
    // byte of a new part as an option byte, and an empty part has none.
    void add(const char* data, qsizetype size)
    {
        if (size > 0) {
            parts_.push_back({data, size});
            left_ += size;
        }
    }

    bool atEnd()
    {
        settle();
        return part_ == parts_.size();
    }

    quint8 u8()
    {
        settle();
        if (part_ == parts_.size())
            damaged("a record is shorter than its contents");
        --left_;
        return static_cast<quint8>(parts_[part_].data[pos_++]);
    }
    quint16 u16()
    {
        // The low byte gets its own statement because C++ leaves open which operand of | is
        // evaluated first.
        const quint16 lo = u8();
        return static_cast<quint16>(lo | u8() << 8);
    }
    quint32 u32()
    {
        const quint32 lo = u16();
        return lo | static_cast<quint32>(u16()) << 16;
    }
    double f64()
    {
        // Low half first; the eight bytes are then copied bit for bit into a double.
        quint64 bits = u32();
        bits |= static_cast<quint64>(u32()) << 32;
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }

    // Runs over part boundaries without taking an option byte there, unlike chars(). A length
    // beyond the data ends in an error at the last part.
    void skip(qint64 n)
    {
        while (n > 0) {
            settle();
            if (part_ == parts_.size())
                damaged("a record is shorter than its contents");
            const qint64 k = std::min<qint64>(n, parts_[part_].size - pos_);
            pos_ += static_cast<qsizetype>(k);
            left_ -= k;
            n -= k;
        }
    }

    // BIFF8 characters: Latin-1 bytes (compressed) or UTF-16LE.
    QString chars(qint64 count, bool wide)
    {
        QString out;
        out.reserve(static_cast<qsizetype>(std::min<qint64>(count, remaining())));
        while (count > 0) {
            // settle() would lose the boundary, where the next byte is an option byte and not a
            // character. Say 5 characters are wanted and 3 narrow ones end the part: if the next
            // part starts with 1, the other 2 take 4 bytes, and left_ falls by 3 + 1 + 4 = 8.
            if (part_ < parts_.size() && pos_ == parts_[part_].size) {
                ++part_;
                pos_ = 0;
                if (part_ < parts_.size()) {
                    wide = (parts_[part_].data[pos_++] & 1) != 0;
                    --left_;
                }
                continue;
            }
            if (part_ == parts_.size())
                damaged("a text runs past the end of its record");
            const Part& p = parts_[part_];
            const qint64 avail = (p.size - pos_) / (wide ? 2 : 1);
            // Also hit when a wide text has a single byte left in the part: both bytes of a
            // character must lie in the same part.
            if (avail == 0)
                damaged("a text runs past the end of its record");
            const qint64 k = std::min(count, avail);
            const char* c = p.data + pos_;
            for (qint64 i = 0; i < k; ++i)
                out += wide ? QChar(u16At(c + 2 * i)) : QChar(static_cast<unsigned char>(c[i]));
            pos_ += static_cast<qsizetype>(k * (wide ? 2 : 1));
            left_ -= k * (wide ? 2 : 1);
            count -= k;
        }
        return out;
    }

    // Bytes not yet read in all parts together, including option bytes still to come. Callers use
    // it to bound lengths and reserves.
    qint64 remaining() const { return left_; }

private:
    struct Part {
        const char* data;
        qsizetype size;
    };
    // Moves past parts that are used up, so that plain fields run on into the next part.
    void settle()
    {
        while (part_ < parts_.size() && pos_ == parts_[part_].size) {
            ++part_;
            pos_ = 0;
        }
    }
    std::vector<Part> parts_;
    size_t part_ = 0;
    qsizetype pos_ = 0;
    qint64 left_ = 0;
};

// A view into the workbook stream; data and size leave out the four header bytes that hold type
// and length.
struct Record {
    quint16 type = 0;
    const char* data = nullptr;
    qsizetype size = 0;
    qint64 offset = 0;
};

class Records {
public:
    explicit Records(const QByteArray& stream) : s_(stream) {}

    void seek(qint64 offset) { pos_ = offset; }
    // A record header takes four bytes, so up to three stray bytes count as the end.
    bool atEnd() const { return pos_ + 4 > s_.size(); }

    Record next()
    {
        if (atEnd())
            damaged("the workbook ends in the middle of a sheet");
        Record r;
        r.offset = pos_;
        r.type = u16At(s_.constData() + pos_);
        r.size = u16At(s_.constData() + pos_ + 2);
        // A returned Record therefore spans only bytes that exist, and callers need to check just
        // r.size before indexing data.
        if (pos_ + 4 + r.size > s_.size())
            damaged("a record runs past the end of the workbook");
        r.data = s_.constData() + pos_ + 4;
        pos_ += 4 + r.size;
        return r;
    }

    // The record and every CONTINUE record straight after it.
    RecordData withContinues(const Record& r)
    {
        // Has to be called right after next() returned r, because it looks at the record at pos_,
        // whatever r is. Afterwards pos_ stands behind the last CONTINUE.
        RecordData d;
        d.add(r.data, r.size);
        while (!atEnd() && u16At(s_.constData() + pos_) == 0x003C) {
            const Record c = next();
            d.add(c.data, c.size);
        }
        return d;
    }

private:
    const QByteArray& s_;
    qint64 pos_ = 0;
};

RecordData single(const Record& r)
{
    RecordData d;
    d.add(r.data, r.size);
    return d;
}

// ---- the workbook ----

enum : quint16 {
    recFormula = 0x0006,
    recEof = 0x000A,
    recDateMode = 0x0022,
    recFilePass = 0x002F,
    recCodePage = 0x0042,
    recBoundSheet = 0x0085,
    recMulRk = 0x00BD,
    recRString = 0x00D6,
    recXf = 0x00E0,
    recSst = 0x00FC,
    recLabelSst = 0x00FD,
    recNumber = 0x0203,
    recLabel = 0x0204,
    recBoolErr = 0x0205,
    recString = 0x0207,
    recRk = 0x027E,
    recFormat = 0x041E,
    recBof = 0x0809,
};

constexpr quint16 bofGlobals = 0x0005;
constexpr quint16 bofWorksheet = 0x0010;

// Gives a name to try with QStringDecoder, or an empty text for a page it does not know. 1251
// gives "windows-1251", 850 gives "IBM850"; whether a decoder exists is tested in text8.
QString decoderName(int codePage)
{
    switch (codePage) {
    case 874: return QStringLiteral("windows-874");
    case 932: return QStringLiteral("Shift_JIS");
    case 936: return QStringLiteral("GBK");
    case 949: return QStringLiteral("windows-949");
    case 950: return QStringLiteral("Big5");
    case 10000:
    case 32768: return QStringLiteral("macintosh");
    default: break;
    }
    if (codePage >= 1250 && codePage <= 1258)
        return QStringLiteral("windows-%1").arg(codePage);
    if (codePage >= 437 && codePage <= 869)
        return QStringLiteral("IBM%1").arg(codePage);
    return {};
}

// Unpacks a number stored in 32 bits. Bit 1 chooses a signed 30-bit integer over the top 30 bits
// of a double, and bit 0 asks for division by 100. 0xC0E7 is 49383, both bits set: 49383 >> 2 is
// 12345, which gives 123.45. 0x3FF00000 has neither bit set and gives 1.0.
double rkValue(quint32 rk)
{
    double v;
    if (rk & 2) {
        v = static_cast<double>(static_cast<qint32>(rk) >> 2);
    } else {
        const quint64 bits = static_cast<quint64>(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&v, &bits, sizeof v);
    }
    return (rk & 1) ? v / 100 : v;
}

// Good for one read(): the result is moved out of sheet_, and the tables gathered on the way stay
// filled.
class Workbook {
public:
    Workbook(const QByteArray& stream, bool biff8Stream, qint64 maxCells)
        : stream_(stream), records_(stream), biff8_(biff8Stream), maxCells_(maxCells)
    {
    }
    XlsSheet read();

private:
    void readGlobals();
    void readSheet();
    QString text8(RecordData& d, qint64 length);
    QString unicodeString(RecordData& d, bool shortLength);
    QString biffString(RecordData& d); // LABEL, RSTRING and STRING
    void readSst(RecordData d);
    void putNumber(int row, int column, int xf, double value);
    void put(int row, int column, XlsCell cell);

    const QByteArray& stream_;
    Records records_;
    // Starts as a guess from the stream's name; the version in the first BOF record overrules it
    // if it is 0x0600 or 0x0500.
    bool biff8_;
    qint64 maxCells_;
    int codePage_ = 1252;
    std::optional<QStringDecoder> decoder_;
    std::map<int, DateFormatParts> formats_;
    // One entry for each XF record, in stream order, because cells name their format by this
    // position.
    std::vector<DateFormatParts> xfs_;
    QStringList sst_;
    // Stream offset of the first listed worksheet's BOF record, -1 while there is none.
    qint64 firstSheet_ = -1;
    XlsSheet sheet_;
};

XlsSheet Workbook::read()
{
    // Must come first: readSheet() uses the code page, formats and shared texts gathered here.
    readGlobals();
    if (firstSheet_ >= 0) {
        if (firstSheet_ + 4 > stream_.size())
            damaged("the first sheet lies past the end of the workbook");
        records_.seek(firstSheet_);
        const Record bof = records_.next();
        // The offset comes from the file, so the record found there must prove to be the start of
        // a worksheet. readSheet() then begins behind this BOF.
        if (bof.type != recBof || bof.size < 4 || u16At(bof.data + 2) != bofWorksheet)
            damaged("the first sheet is not where the workbook says");
        readSheet();
        return std::move(sheet_);
    }
    // No sheet list: the first worksheet among the substreams after the globals.
    while (!records_.atEnd()) {
        const Record bof = records_.next();
        if (bof.type != recBof)
            continue;
        if (bof.size >= 4 && u16At(bof.data + 2) == bofWorksheet) {
            readSheet();
            return std::move(sheet_);
        }
        // Passes over a substream of another kind up to its own end. A BOF nested inside raises
        // depth to 2, so the inner EOF brings it back to 1 and only the outer one ends the loop.
        int depth = 1;
        while (depth > 0) {
            const Record r = records_.next();
            depth += r.type == recBof ? 1 : r.type == recEof ? -1 : 0;
        }
    }
    throw XlsNoSheetError(QStringLiteral("the workbook holds no worksheet"));
}

void Workbook::readGlobals()
{
    if (records_.atEnd())
        damaged("the workbook is empty");
    const Record bof = records_.next();
    if (bof.type != recBof || bof.size < 4)
        damaged("the workbook does not start as a workbook does");
    const quint16 version = u16At(bof.data);
    if (version == 0x0600)
        biff8_ = true;
    else if (version == 0x0500)
        biff8_ = false;
    if (u16At(bof.data + 2) != bofGlobals)
        damaged("the workbook does not start as a workbook does");
    bool haveSheetList = false;
    for (;;) {
        const Record r = records_.next();
        if (r.type == recEof)
            break;
        switch (r.type) {
        // The records behind this one are encrypted, so reading on would yield garbage.
        case recFilePass: throw OfficeError(QStringLiteral("the workbook is locked with a password"));
        case recCodePage:
            if (r.size >= 2)
                codePage_ = u16At(r.data);
            break;
        case recDateMode:
            if (r.size >= 2)
                sheet_.date1904 = u16At(r.data) == 1;
            break;
        case recFormat: {
            RecordData d = single(r);
            const int id = d.u16();
            // BIFF8 stores a 16-bit count and an option byte before the characters, the older
            // format a single length byte.
            const QString code = biff8_ ? unicodeString(d, false) : text8(d, d.u8());
            formats_[id] = dateFormatParts(code);
            break;
        }
        case recXf: {
            if (r.size < 4)
                damaged("a cell format record is too short");
            const int id = u16At(r.data + 2);
            // Looked up on the spot, so a FORMAT record counts only if it came before this one. An
            // id without such a record goes to builtinDateFormat.
            const auto it = formats_.find(id);
            xfs_.push_back(it != formats_.end() ? it->second : builtinDateFormat(id));
            break;
        }
        case recBoundSheet:
            if (r.size < 6)
                damaged("a sheet list record is too short");
            haveSheetList = true;
            // Byte 5 is the sheet type, with 0 for a worksheet; charts and macro sheets are passed
            // over. The first match is kept, whatever the byte before it says about visibility.
            if (firstSheet_ < 0 && static_cast<unsigned char>(r.data[5]) == 0)
                firstSheet_ = u32At(r.data);
            break;
        case recSst: readSst(records_.withContinues(r)); break;
        default: break;
        }
    }
    // With a list that names no worksheet, the search in read() is not tried; it is for workbooks
    // without any list.
    if (haveSheetList && firstSheet_ < 0)
        throw XlsNoSheetError(QStringLiteral("the workbook holds no worksheet"));
}

// Decodes the 8-bit text of the older format. The decoder is made at the first text that needs one
// and then kept. A text it reports as faulty is decoded as Windows-1252 instead, for that text
// alone.
QString Workbook::text8(RecordData& d, qint64 length)
{
    if (length > d.remaining())
        damaged("a text runs past the end of its record");
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(length));
    for (qint64 i = 0; i < length; ++i)
        bytes += static_cast<char>(d.u8());
    if (codePage_ != 1252 && !decoder_) {
        const QString name = decoderName(codePage_);
        if (!name.isEmpty()) {
            QStringDecoder dec(name.toLatin1().constData());
            if (dec.isValid())
                decoder_.emplace(std::move(dec));
        }
        // No decoder for this page: switching to 1252 spares the lookup for later texts.
        if (!decoder_)
            codePage_ = 1252;
    }
    if (decoder_) {
        const QString s = decoder_->decode(bytes);
        if (!decoder_->hasError())
            return s;
        decoder_->resetState();
    }
    return decode1252(bytes);
}

// A BIFF8 text: character count (8 or 16 bits), option byte, optional run count and phonetic
// size, the characters, then the runs and the phonetic block, both passed over.
QString Workbook::unicodeString(RecordData& d, bool shortLength)
{
    const qint64 count = shortLength ? d.u8() : d.u16();
    const quint8 options = d.u8();
    const qint64 runs = (options & 0x08) ? d.u16() : 0;
    const qint64 phonetic = (options & 0x04) ? d.u32() : 0;
    QString s = d.chars(count, (options & 0x01) != 0);
    // Both blocks must be passed over although nothing is kept of them, since in the shared table
    // the next text starts right behind. Each run takes 4 bytes.
    d.skip(runs * 4);
    d.skip(phonetic);
    return s;
}

// Unlike unicodeString() it leaves d right behind the characters; the callers read nothing more
// from it.
QString Workbook::biffString(RecordData& d)
{
    if (!biff8_)
        return text8(d, d.u16());
    const qint64 count = d.u16();
    const quint8 options = d.u8();
    return d.chars(count, (options & 0x01) != 0);
}

void Workbook::readSst(RecordData d)
{
    d.u32(); // references in the workbook
    const quint32 unique = d.u32();
    // Every text takes at least three bytes: a count that cannot fit is not believed.
    sst_.reserve(static_cast<qsizetype>(std::min<qint64>(unique, d.remaining() / 3)));
    // Stops quietly if the data ends before the promised count. A cell that refers to a text left
    // out this way is caught in readSheet().
    for (quint32 i = 0; i < unique && !d.atEnd(); ++i)
        sst_ << unicodeString(d, false);
}

void Workbook::put(int row, int column, XlsCell cell)
{
    if (row < 0 || row >= 65536 || column < 0 || column >= maxColumns)
        damaged("a cell lies outside the sheet");
    // Tested before the insertion, so exactly maxCells_ cells fit. Once full, a second value for a
    // filled cell is refused too; before that, the later value replaces the earlier one.
    if (qint64(sheet_.cells.size()) >= maxCells_)
        throw OfficeError(QStringLiteral("the sheet is too large to read"));
    sheet_.cells[{row, column}] = std::move(cell);
}

void Workbook::putNumber(int row, int column, int xf, double value)
{
    if (!std::isfinite(value))
        damaged("a cell holds no valid number");
    XlsCell c;
    c.number = value;
    // A format number outside xfs_ is not an error: the cell just stays a plain number. For a
    // date, number keeps the serial day.
    if (xf >= 0 && static_cast<size_t>(xf) < xfs_.size() && (xfs_[xf].date || xfs_[xf].time)) {
        c.kind = XlsCell::Date;
        c.hasDate = xfs_[xf].date;
        c.hasTime = xfs_[xf].time;
    }
    put(row, column, std::move(c));
}

// Reads records up to the EOF that matches the BOF the caller has already taken. Substreams
// embedded in the sheet, such as charts, raise depth and are ignored whole, so their cells do not
// mix with the sheet's.
void Workbook::readSheet()
{
    int depth = 0;
    // A formula whose text result comes in the STRING record that follows it.
    int pendingRow = -1, pendingColumn = -1;
    for (;;) {
        const Record r = records_.next();
        if (r.type == recBof) {
            ++depth;
            continue;
        }
        if (r.type == recEof) {
            if (depth == 0)
                return;
            --depth;
            continue;
        }
        if (depth > 0)
            continue;
        RecordData d = single(r);
        const bool cell = r.type == recLabelSst || r.type == recLabel || r.type == recRString || r.type == recNumber ||
                          r.type == recRk || r.type == recMulRk || r.type == recBoolErr || r.type == recFormula;
        if (!cell) {
            // Other records may stand between the formula and its text, as they leave pendingRow
            // alone. Clearing it after use means a further STRING record is ignored.
            if (r.type == recString && pendingRow >= 0) {
                RecordData s = records_.withContinues(r);
                XlsCell c;
                c.kind = XlsCell::Text;
                c.text = biffString(s);
                put(pendingRow, pendingColumn, std::move(c));
                pendingRow = -1;
            }
            continue;
        }
        // The next cell record ends the wait; a formula whose text did not come by then leaves no
        // cell.
        pendingRow = -1;
        const int row = d.u16();
        const int column = d.u16();
        if (r.type == recMulRk) {
            // The record holds row and first column (4 bytes), 6 bytes a cell, and the last column
            // (2 bytes). For 24 bytes n is 18 / 6 = 3, so from column 4 the stored last column
            // must be 6.
            const qint64 n = (r.size - 6) / 6;
            if (r.size < 6 || u16At(r.data + r.size - 2) != column + n - 1)
                damaged("a row of numbers is damaged");
            for (qint64 k = 0; k < n; ++k) {
                const int xf = d.u16();
                putNumber(row, column + static_cast<int>(k), xf, rkValue(d.u32()));
            }
            continue;
        }
        const int xf = d.u16();
        XlsCell c;
        switch (r.type) {
        case recLabelSst: {
            const quint32 k = d.u32();
            // The index counts texts in table order from 0, so one equal to the size is already
            // out of range.
            if (k >= static_cast<quint32>(sst_.size()))
                damaged("a cell refers to a text the workbook does not hold");
            c.kind = XlsCell::Text;
            c.text = sst_.at(k);
            put(row, column, std::move(c));
            break;
        }
        case recLabel:
        case recRString:
            c.kind = XlsCell::Text;
            c.text = biffString(d);
            put(row, column, std::move(c));
            break;
        case recNumber: putNumber(row, column, xf, d.f64()); break;
        case recRk: putNumber(row, column, xf, rkValue(d.u32())); break;
        case recBoolErr: {
            const quint8 value = d.u8();
            // The second byte tells what the first one means: 7 then 1 is the error #DIV/0!, 1
            // then 0 is the boolean true.
            if (d.u8()) {
                c.kind = XlsCell::Error;
                c.errorCode = value;
            } else {
                c.kind = XlsCell::Boolean;
                c.boolean = value != 0;
            }
            put(row, column, std::move(c));
            break;
        }
        case recFormula: {
            // Row, column and format take 6 bytes and the result 8. The check is needed because v
            // reads the record directly, without the bounds checks of RecordData.
            if (r.size < 14)
                damaged("a formula record is too short");
            const char* v = r.data + 6;
            // A double ending in 0xFFFF would be a NaN, so this mark cannot hide a real number.
            // Otherwise d stands at the same byte as v and reads the result as a double.
            if (u16At(v + 6) != 0xFFFF) {
                putNumber(row, column, xf, d.f64());
                break;
            }
            switch (static_cast<unsigned char>(v[0])) {
            case 0:
                // Checked now because put() only sees the position once the STRING record arrives,
                // if one does.
                if (column >= maxColumns)
                    damaged("a cell lies outside the sheet");
                pendingRow = row;
                pendingColumn = column;
                break;
            case 1:
                c.kind = XlsCell::Boolean;
                c.boolean = v[2] != 0;
                put(row, column, std::move(c));
                break;
            case 2:
                c.kind = XlsCell::Error;
                c.errorCode = static_cast<unsigned char>(v[2]);
                put(row, column, std::move(c));
                break;
            // No cell is stored, so an empty result looks like a blank cell.
            default: // an empty text
                break;
            }
            break;
        }
        default: break;
        }
    }
}

} // namespace

// The stream is a copy held here until the Workbook is done with it, which matters because
// Workbook keeps only a reference. If both stream names are present, "Workbook" wins and "Book" is
// not opened.
XlsSheet readXlsWorkbook(const QByteArray& file, qint64 maxCells)
{
    CompoundFile cf(file);
    bool biff8 = true;
    std::optional<QByteArray> stream = cf.stream(QStringLiteral("Workbook"));
    if (!stream) {
        biff8 = false;
        stream = cf.stream(QStringLiteral("Book"));
    }
    if (!stream)
        damaged("the file holds no workbook");
    return Workbook(*stream, biff8, maxCells).read();
}

QString xlsErrorText(int code)
{
    switch (code) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    case 0x2A: return QStringLiteral("#N/A");
    default: return {};
    }
}

} // namespace pm
