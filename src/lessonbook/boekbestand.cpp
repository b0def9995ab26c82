// The .pbd file: version 42 is written; every version from 1 is read, older ones taking fixed
// values for what they lack. The reader trusts no length: each is checked against the bytes
// left before anything is read for it, and damage stops the reading where it is found.
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <limits>

#include "core/mynet.h"
#include "core/taal.h"
#include "lessonbook/boek.h"
#include "lessonbook/boekbestanden.h"
#include "lessonbook/padenini.h"
#include "lessonbook/programmamap.h"
#include "platform/codepage.h"
#include "platform/richtext/richblock.h"

namespace pm::lessonbook {

namespace {
// Deeper files are damage, so that reading can never exhaust the stack.
constexpr int maxdiepte = 1000;
// Title length, child count and position check: no item record is smaller.
constexpr qint64 kleinsterecord = 12;

// Throws the same StreamError that leesstream catches, so a failed check anywhere in the readers
// leads to one recovery path: the rows already read are kept and the rest gets default values.
[[noreturn]] void schade(const char* wat)
{
    throw StreamError(wat);
}

// Brings an item kind from an older file to the present numbering. The steps run in version order
// and each works on the result of the one before, so they cannot be reordered or turned into an
// else chain. Kind 7 of version 12 goes 8, 7, 8, 9 and ends as 100; kind 5 of version 12 goes 6,
// then 5, and stays there.
std::int32_t hernummer(std::int32_t soort, std::int32_t v)
{
    // A kind no version knows wraps as the 32-bit field would.
    if (v < 13 && soort > 4)
        soort = std::int32_t(std::uint32_t(soort) + 1u);
    if (v < 14 && soort > 3)
        --soort;
    if (v < 15 && soort == 7)
        soort = 8;
    if (v < 22 && soort == 8)
        soort = 9;
    if (v < 29 && soort == 9)
        soort = 100;
    return soort;
}

// The carriage return puts the book's name on a line of its own in the message; without a name the
// text stands alone.
QString meldtekst(const QString& tekst, const QString& naam)
{
    return naam.isEmpty() ? tekst : tekst + QChar('\r') + naam;
}
} // namespace

// ---- blocks

QString leesstring(BinaryStream& s)
{
    // The length counts bytes, not characters. Zero and negative lengths both give a null string
    // and consume nothing beyond the length itself.
    const std::int32_t n = s.readI32();
    if (n <= 0)
        return QString();
    if (n > s.bytesLeft())
        schade("a text runs past the end");
    return s.readText(n);
}

void bewaarstring(BinaryStream& s, const QString& tekst)
{
    // The text is encoded before its length is written, because the length must be that of the
    // stored bytes. An empty text is just a length of 0.
    const QByteArray b = encode1252(tekst);
    s.writeI32(static_cast<std::int32_t>(b.size()));
    if (!b.isEmpty())
        s.writeBytes(b);
}

tlettertype leesfont(BinaryStream& s)
{
    tlettertype f;
    f.naam = leesstring(s);
    f.stijl = s.readI32();
    f.hoogte = s.readI32();
    f.pitch = s.readI32();
    f.kleur = s.readI32();
    return f;
}

// Writes the fields in the order leesfont reads them. Only the low seven bits of the pitch reach
// the file.
void bewaarfont(BinaryStream& s, const tlettertype& f)
{
    bewaarstring(s, f.naam);
    s.writeI32(f.stijl);
    s.writeI32(f.hoogte);
    s.writeI32(f.pitch & 0x7F);
    s.writeI32(f.kleur);
}

// The layer's block checks its length against the bytes left before it reads.
tRVF leesrvf(BinaryStream& s)
{
    // Of the block only the document part is kept; bewaarrvf writes the block again with its other
    // part empty.
    return tRVF{readRichBlock(s, 0).document};
}

void bewaarrvf(BinaryStream& s, const tRVF& t)
{
    writeRichBlock(s, RichBlock{QByteArray(), t.inhoud}, 0);
}

// The field has no length of its own: a flag byte, then the bitmap file itself, whose header says
// how long it is. So 18 bytes are read first, the size is taken from them and the remainder is
// fetched.
std::optional<QByteArray> leesbitmapveld(BinaryStream& s)
{
    if (s.readU8() == 0)
        return std::nullopt;
    // The file header and the size of the info header.
    constexpr qint64 kop = 18;
    if (s.bytesLeft() < kop)
        schade("a bitmap runs past the end");
    QByteArray b = s.readBytes(kop);
    // Builds a little-endian number from four bytes. The step through quint8 keeps a byte of 0x80
    // or more from being sign-extended where char is signed.
    const auto u32 = [&](int at) {
        return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16 |
               quint32(quint8(b[at + 3])) << 24;
    };
    // Offset 2 holds the size of the whole bitmap file, offset 14 the size of the info header that
    // follows the 14-byte file header.
    const quint32 grootte = u32(2);
    const quint32 infogrootte = u32(14);
    // The smallest info header is 12 bytes, so a bitmap has at least 26. The last comparison is in
    // 64 bits, since 14 plus an info size near the 32-bit limit would wrap to a small number and
    // pass. With 26 as the minimum, the remainder computed below is at least 8 and never negative.
    if (!b.startsWith("BM") || infogrootte < 12 || grootte < 14 + 12 || quint64(grootte) < 14 + quint64(infogrootte))
        schade("no bitmap");
    if (qint64(grootte) - kop > s.bytesLeft())
        schade("a bitmap runs past the end");
    // The 18 header bytes count towards the size: a bitmap of 1078 bytes has 1060 left to read
    // here.
    b += s.readBytes(qint64(grootte) - kop);
    return b;
}

// No length is written, because the reader takes it from the bitmap's own header; the bytes must
// therefore be a whole bitmap file whose size field is right.
void bewaarbitmapveld(BinaryStream& s, const std::optional<QByteArray>& bmp)
{
    s.writeU8(bmp ? 1 : 0);
    if (bmp)
        s.writeBytes(*bmp);
}

namespace {
// Versions 5 and 6 store a JPEG without its size: its markers tell where it ends.
QByteArray leesjpegzondergrootte(BinaryStream& s)
{
    QByteArray uit;
    // Each byte fetched here is also appended to the result, fill bytes and markers included, so
    // the picture comes out exactly as stored. Bytes read past this helper must be added by hand,
    // as the segment body is.
    const auto byte = [&] {
        const std::uint8_t b = s.readU8();
        uit.append(char(b));
        return b;
    };
    // Called when an FF has just been read; returns the first byte after it that is not FF.
    const auto marker = [&] {
        std::uint8_t m = byte();
        while (m == 0xFF)
            m = byte(); // fill bytes
        return m;
    };
    if (byte() != 0xFF || byte() != 0xD8)
        schade("no JPEG picture");
    // Holds a marker that has been read but not yet handled, or -1 when there is none. The scan
    // loop below finds the next marker by consuming it, and so has to hand it over to the next
    // round.
    int m = -1;
    for (;;) {
        if (m < 0) {
            if (byte() != 0xFF)
                schade("a JPEG marker is missing");
            m = marker();
        }
        // The end marker is the one normal way out of the loop; the stream then stands just after
        // the picture, where the next field of the book begins.
        if (m == 0xD9)
            return uit;
        // These markers stand alone, with no length after them. Reading one here would take bytes
        // of the next marker for a length.
        if (m == 0x01 || m == 0xD8 || (m >= 0xD0 && m <= 0xD7)) {
            m = -1;
            continue;
        }
        const int lengte = (int(byte()) << 8) | int(byte());
        // The length includes its own two bytes, which are already read: 16 leaves 14 to fetch,
        // and less than 2 is impossible.
        if (lengte < 2 || lengte - 2 > s.bytesLeft())
            schade("a JPEG segment runs past the end");
        uit += s.readBytes(lengte - 2);
        const bool scan = m == 0xDA;
        m = -1;
        if (!scan)
            continue;
        // Entropy-coded data, with stuffed FF 00 and restart markers inside, up to the next marker.
        for (;;) {
            // Scan data has no length, so it is searched byte by byte. FF 00 is a data byte of FF
            // and FF D0 to FF D7 are restart markers; both belong to the scan. Another marker ends
            // it, for instance the FF C4 of a table before the next scan of a progressive picture.
            if (byte() != 0xFF)
                continue;
            const std::uint8_t d = marker();
            if (d == 0x00 || (d >= 0xD0 && d <= 0xD7))
                continue;
            m = d;
            break;
        }
    }
}
} // namespace

// A flag byte, then the picture: with its length from version 7, without one before. A stored
// length of 0 gives a picture that is present but empty, which is not the same as an absent one;
// bewaarjpegveld keeps the two apart.
std::optional<QByteArray> leesjpegveld(BinaryStream& s, std::int32_t versie)
{
    if (s.readU8() == 0)
        return std::nullopt;
    if (versie <= 6)
        return leesjpegzondergrootte(s);
    const std::int32_t n = s.readI32();
    if (n < 0 || n > s.bytesLeft())
        schade("a JPEG runs past the end");
    return s.readBytes(n);
}

void bewaarjpegveld(BinaryStream& s, const std::optional<QByteArray>& jpeg)
{
    s.writeU8(jpeg ? 1 : 0);
    if (!jpeg)
        return;
    s.writeI32(static_cast<std::int32_t>(jpeg->size()));
    if (!jpeg->isEmpty())
        s.writeBytes(*jpeg);
}

// ---- item records

namespace {
// Reads one record into an item the book already owns: title, child count, position check, the
// children in full, and only then the item's other fields. The fields stand in file order, not in
// order of version; the texts of version 39, for example, come before the one of version 21. A
// field the version lacks either gets a value here or keeps what tstarter::create gave it.
void leesitem(BinaryStream& s, tstartplanning& boek, tstarter& item, int diepte)
{
    const std::int32_t v = boek.leesversie;
    item.titel = leesstring(s);
    const std::int32_t aantal = s.readI32();
    const std::int32_t controle = s.readI32();
    // The check holds the stream position just after itself, as tstarter::bewaar writes it. A
    // wrong length in anything read earlier shows up here, before the child count is used. It also
    // means the book has to begin at the same stream position as when it was written.
    if (controle != s.pos())
        schade("an item is out of step");
    // A count of zero or less means no children.
    if (aantal > 0) {
        // With 1200 bytes left, at most 100 children are accepted, so a damaged count cannot start
        // a huge loop.
        if (aantal > s.bytesLeft() / kleinsterecord)
            schade("more items than the file holds");
        // The root is at depth 1, so items may exist down to level 1000, and one at that level may
        // not have children.
        if (diepte >= maxdiepte)
            schade("items nest too deep");
        for (std::int32_t i = 0; i < aantal; ++i) {
            // The child is created in the book and linked to its parent before it is read. If
            // damage interrupts it, what was read of it stays in the hierarchy and the book still
            // owns it.
            tstarter* kind = tstarter::create(boek);
            item.kinderen.push_back(kind);
            leesitem(s, boek, *kind, diepte + 1);
        }
    }
    item.tekstisrtf = v >= 19 ? s.readU8() : 1;
    if (s.readU8())
        item.tekst = std::make_unique<tRVF>(leesrvf(s));
    // Records before version 19 have two more bytes here; they are passed over to stay in step.
    if (v < 19)
        s.skip(2);
    item.soort = hernummer(s.readI32(), v);
    for (std::int32_t& r : item.reserve4)
        r = s.readI32();
    for (std::int32_t& r : item.reserve2)
        r = s.readI32();
    for (QString* t : {&item.statdata, &item.statinstellingen, &item.grafiekbestand, &item.grafiekinstellingen,
                       &item.extraprogramma})
        *t = leesstring(s);
    item.grafiekcode = s.readI32();
    item.statistiekcode = s.readI32();
    item.extrabestand = leesstring(s);
    if (v >= 2)
        item.associatiebestand = leesstring(s);
    if (v >= 8)
        item.subboek = leesstring(s);
    item.heefttekst = v >= 10 ? s.readU8() : 1;
    if (v >= 13)
        item.plaatjebestand = leesstring(s);
    if (v >= 15)
        item.mindmap = leesstring(s);
    if (v >= 18) {
        item.grafiektekst1 = leesstring(s);
        item.stattekst1 = leesstring(s);
    }
    if (v >= 39) {
        item.grafiektekst2 = leesstring(s);
        item.stattekst2 = leesstring(s);
    }
    if (v >= 21)
        item.mindmaptekst = leesstring(s);
    if (v >= 22) {
        item.lessentekst = leesstring(s);
        item.lessen = leesstring(s);
    }
    if (v >= 30) {
        item.kaarttekst = leesstring(s);
        item.kaart = leesstring(s);
    }
    if (v >= 22) {
        item.kaartwaarde = s.readI32();
        item.kaartmodus = s.readI32();
        item.kaartniveau = s.readI32();
    } else {
        // Not the values of a new item, which are -1, 3 and 0.
        item.kaartwaarde = -2;
        item.kaartmodus = 2;
        item.kaartniveau = 0;
    }
    if (v >= 29) {
        for (std::int32_t* w : {&item.links, &item.breedte, &item.boven, &item.hoogte})
            *w = s.readI32();
    } else {
        item.links = item.breedte = item.boven = item.hoogte = -1;
    }
    if (v >= 31) {
        item.statstartbestand = leesstring(s);
        item.grafiekstartbestand = leesstring(s);
    }
    item.toonvenster = v >= 32 ? s.readU8() : 1;
    if (v >= 36) {
        item.grafiekles = leesstring(s);
        item.statles = leesstring(s);
    }
    // Older files have no item layout. It depends on widths in the header, which follows the
    // items, so leesstream fills it in with oudelayout once the header is done.
    if (v >= 38)
        for (std::int32_t& l : item.layout)
            l = s.readI32();
    if (v >= 40) {
        for (QString& t : item.diensttekst)
            t = leesstring(s);
        item.wiskundepleinindex = s.readI32();
        item.catalogusindexb = s.readI32();
        item.hoofdprogramma = s.readU8();
        item.dienstvlag[0] = s.readU8();
        item.dienstvlag[1] = s.readU8();
    } else {
        item.wiskundepleinindex = 0;
        item.catalogusindexb = ontbrekendint;
        // Books of these versions were made for the old statistics program.
        item.hoofdprogramma = 1;
        item.dienstvlag = {1, 1};
    }
    if (v >= 42) {
        item.algebrawerkindex = s.readI32();
        item.sommenhuisindex = s.readI32();
        item.algebrawerkmodus = s.readI32();
    } else {
        item.algebrawerkindex = item.sommenhuisindex = -1;
        item.algebrawerkmodus = 0;
    }
}
} // namespace

// The version in the book's leesversie decides how the record is read, so it must be set
// beforehand. When reading fails the exception passes through, and the partly read item remains in
// the book's store.
tstarter* tstarter::createuitstream(BinaryStream& s, tstartplanning& boek)
{
    tstarter* item = create(boek);
    leesitem(s, boek, *item, 1);
    return item;
}

// Writes the record exactly as leesitem reads it for version 42. A change of order or type here
// needs the same change there, under a new version number, or existing files fall out of step.
void tstarter::bewaar(BinaryStream& s) const
{
    bewaarstring(s, titel);
    s.writeI32(static_cast<std::int32_t>(kinderen.size()));
    // The position after this number, which itself takes 4 bytes: written at position 100, it
    // holds 104. It is absolute, so a record cannot be copied to another place in a stream as raw
    // bytes.
    s.writeI32(static_cast<std::int32_t>(s.pos() + 4));
    for (const tstarter* k : kinderen)
        k->bewaar(s);
    s.writeU8(tekstisrtf);
    s.writeU8(tekst ? 1 : 0);
    if (tekst)
        bewaarrvf(s, *tekst);
    s.writeI32(soort);
    for (std::int32_t r : reserve4)
        s.writeI32(r);
    for (std::int32_t r : reserve2)
        s.writeI32(r);
    for (const QString* t : {&statdata, &statinstellingen, &grafiekbestand, &grafiekinstellingen, &extraprogramma})
        bewaarstring(s, *t);
    s.writeI32(grafiekcode);
    s.writeI32(statistiekcode);
    for (const QString* t : {&extrabestand, &associatiebestand, &subboek})
        bewaarstring(s, *t);
    s.writeU8(heefttekst);
    for (const QString* t : {&plaatjebestand, &mindmap, &grafiektekst1, &stattekst1, &grafiektekst2, &stattekst2,
                             &mindmaptekst, &lessentekst, &lessen, &kaarttekst, &kaart})
        bewaarstring(s, *t);
    for (std::int32_t w : {kaartwaarde, kaartmodus, kaartniveau, links, breedte, boven, hoogte})
        s.writeI32(w);
    bewaarstring(s, statstartbestand);
    bewaarstring(s, grafiekstartbestand);
    s.writeU8(toonvenster);
    bewaarstring(s, grafiekles);
    bewaarstring(s, statles);
    for (std::int32_t l : layout)
        s.writeI32(l);
    for (const QString& t : diensttekst)
        bewaarstring(s, t);
    s.writeI32(wiskundepleinindex);
    s.writeI32(catalogusindexb);
    s.writeU8(hoofdprogramma);
    s.writeU8(dienstvlag[0]);
    s.writeU8(dienstvlag[1]);
    s.writeI32(algebrawerkindex);
    s.writeI32(sommenhuisindex);
    s.writeI32(algebrawerkmodus);
}

// ---- the book

void tstartplanning::leeskop(BinaryStream& s, int& rij)
{
    const std::int32_t v = leesversie;
    rij = 4;
    // Three texts that older versions have here are read only to move past them.
    if (v < 12)
        for (int i = 0; i < 3; ++i)
            leesstring(s);
    regel1 = leesstring(s);
    regel2 = leesstring(s);
    subtitel = leesstring(s);
    regel3 = leesstring(s);
    titel = leesstring(s);
    rij = 5;
    plaatjes[plLinks].bitmap = leesbitmapveld(s);
    plaatjes[plAchtergrond].bitmap = leesbitmapveld(s);
    rij = 6;
    tekstA = leesstring(s);
    tekstB = leesstring(s);
    const QString sans = QStringLiteral("MS Sans Serif");
    rij = 7;
    if (v >= 3) {
        regel1font = leesfont(s);
        regel2font = leesfont(s);
        regel3font = leesfont(s);
    } else {
        regel1font = tlettertype::maak(sans, 12);
        regel2font = regel3font = tlettertype::maak(sans, 10);
    }
    rij = 8;
    if (v >= 6) {
        subtitelfont = leesfont(s);
        titelfont = leesfont(s);
        lijstfont = leesfont(s);
    } else {
        subtitelfont = tlettertype::maak(sans, 12, 1);
        titelfont = tlettertype::maak(sans, 12, 2);
        lijstfont = tlettertype::maak(QStringLiteral("Arial"), 12);
    }
    rij = 9;
    // Versions 6 to 26 share the title's font, which was read just above. Versions 1 to 5 end up
    // with the same 12-point italic font by either of the two remaining branches.
    if (v >= 27)
        kopfont = leesfont(s);
    else if (v >= 6 || v <= 2)
        kopfont = titelfont;
    else
        kopfont = tlettertype::maak(sans, 12, 2);
    rij = 10;
    if (v >= 3) {
        lijstkleur = s.readI32();
        kopkleur = s.readI32();
    } else {
        lijstkleur = 0xFFFF00;
        kopkleur = 0xC0EF05;
    }
    rij = 11;
    if (v >= 20)
        notitievlag = s.readU8();
    else
        notitievlag = (v >= 4 && v <= 18) ? 1 : 0;
    rij = 12;
    if (v >= 4)
        notities = leesrvf(s);
    if (v >= 7) {
        rij = 13;
        achtergrondkleur = s.readI32();
        rij = 14;
        lijstbreedte = s.readI32();
        if (lijstbreedte < 10)
            lijstbreedte = 220;
        rij = 15;
        notitiestonen = s.readU8();
        rij = 16;
        maat1 = s.readI32();
        kophoogte = s.readI32();
        maat3 = s.readI32();
        maat4 = s.readI32();
        // For versions 7 to 10 this is overruled further down, where the height becomes 51
        // whatever the file said.
        if (kophoogte == 0)
            kophoogte = 20;
        rij = 17;
        // One number in the file with two meanings: the right-hand width from version 37, maat5
        // before that. This is why schrijf writes no maat5.
        if (v >= 37)
            rechterbreedte = s.readI32();
        else
            maat5 = s.readI32();
        rij = 18;
        tekstbreedte = s.readI32();
        paneelhoogte = s.readI32();
        if (v <= 36) {
            // In 64 bits: sizes from a damaged file would overflow, and the width is held to int32.
            const qint64 rest = 1040LL - maat4 - tekstbreedte - maat3 - maat5 - lijstbreedte;
            rechterbreedte = std::int32_t(std::clamp<qint64>(rest, 310, std::numeric_limits<std::int32_t>::max()));
        }
        // Matters for version 37 and later, where the width comes straight from the file and may
        // be tiny or negative.
        rechterbreedte = std::max(50, rechterbreedte);
        rij = 19;
        hoogte9 = s.readI32();
        hoogte10 = s.readI32();
    } else {
        achtergrondkleur = 0;
        notitiestonen = 0;
        lijstbreedte = 320;
        maat1 = 79;
        kophoogte = 51;
        maat3 = 79;
        maat4 = 91;
        maat5 = 105;
        tekstbreedte = 105;
        paneelhoogte = 49;
        rechterbreedte = 301;
        hoogte9 = 40;
        hoogte10 = 40;
    }
    if (v < 11)
        kophoogte = 51;
    rij = 20;
    studieadvies = v >= 9 ? leesstring(s) : QStringLiteral("Study_advise_wiskunde.htm");
    rij = 21;
    if (v >= 5) {
        plaatjes[plLinks].jpeg = leesjpegveld(s, v);
        plaatjes[plAchtergrond].jpeg = leesjpegveld(s, v);
    }
    rij = 22;
    if (v >= 24) {
        plaatjes[plMidden].bitmap = leesbitmapveld(s);
        plaatjes[plMidden].jpeg = leesjpegveld(s, v);
    }
    rij = 23;
    if (v >= 25) {
        plaatjes[plRechts].bitmap = leesbitmapveld(s);
        plaatjes[plRechts].jpeg = leesjpegveld(s, v);
    }
    rij = 24;
    if (v >= 11) {
        // All three x values come first, then the three y values; schrijf does the same.
        for (QPoint& p : regelpositie)
            p.setX(s.readI32());
        for (QPoint& p : regelpositie)
            p.setY(s.readI32());
    } else {
        regelpositie = {QPoint(201, 11), QPoint(201, 41), QPoint(201, 74)};
    }
    rij = 25;
    centreerkop = v >= 16 ? s.readU8() : 0;
    rij = 26;
    reservebreedte = v >= 17 ? s.readI32() : 2;
    rij = 27;
    if (v >= 23) {
        toonklok = s.readU8();
        for (std::int32_t& k : klokkleuren)
            k = s.readI32();
    } else {
        toonklok = 1;
        klokkleuren = {255, 0x800000, 0};
    }
    rij = 28;
    // The number is read to stay in step but not used: icoonnummer is 0 after reading, whatever
    // the file holds.
    if (v >= 28)
        s.readI32();
    icoonnummer = 0;
    rij = 29;
    // Older books take this address, and the relative-saving flag below, from the program's
    // settings, so the same file can read differently under other settings.
    updateadres = v >= 26 ? leesstring(s) : paden.updatemap;
    rij = 30;
    bewaarrelatief = v >= 34 ? s.readU8() : paden.bewaarrelatief;
    rij = 31;
    if (v >= 35) {
        for (std::uint8_t& b : beperkingen)
            b = s.readU8();
    } else {
        beperkingen.fill(1);
    }
    rij = 32;
    if (v >= 40) {
        for (QString& t : catalogusteksten)
            t = leesstring(s);
        for (std::int32_t& i : catalogusindex)
            i = s.readI32();
        for (std::uint8_t& f : catalogusvlag)
            f = s.readU8();
    } else {
        for (QString& t : catalogusteksten)
            t.clear();
        catalogusindex.fill(ontbrekendint);
        catalogusvlag.fill(1);
    }
    rij = 33;
    if (v >= 41)
        commentaar = leesrvf(s);
    // Past the last row, so kopstandaardvanaf would have nothing left to replace.
    rij = 34;
}

// Gives the header the values of a new book from the given row onwards. The row where reading
// stopped may be half filled, so it is replaced as a whole. Damage in row 7 keeps the heading
// texts, the first two bitmaps and the two texts of row 6, and resets the fonts and what follows.
// Called with 1 it fills the whole header, which a book from leeg() needs when nothing could be
// read.
void tstartplanning::kopstandaardvanaf(int rij)
{
    const tstartplanning d;
    // Each row takes the new book's values, and so does every row after it.
    switch (rij) {
    case 1:
    case 2:
    // Damage in the items (row 3) also resets the end date, although it was read before them; the
    // items themselves are not touched here.
    case 3: einddatum = d.einddatum; [[fallthrough]];
    case 4:
        regel1 = d.regel1;
        regel2 = d.regel2;
        subtitel = d.subtitel;
        regel3 = d.regel3;
        titel = d.titel;
        [[fallthrough]];
    case 5:
        plaatjes[plLinks].bitmap = d.plaatjes[plLinks].bitmap;
        plaatjes[plAchtergrond].bitmap = d.plaatjes[plAchtergrond].bitmap;
        [[fallthrough]];
    case 6:
        tekstA = d.tekstA;
        tekstB = d.tekstB;
        [[fallthrough]];
    case 7:
        regel1font = d.regel1font;
        regel2font = d.regel2font;
        regel3font = d.regel3font;
        [[fallthrough]];
    case 8:
        subtitelfont = d.subtitelfont;
        titelfont = d.titelfont;
        lijstfont = d.lijstfont;
        [[fallthrough]];
    case 9: kopfont = d.kopfont; [[fallthrough]];
    case 10:
        lijstkleur = d.lijstkleur;
        kopkleur = d.kopkleur;
        [[fallthrough]];
    case 11: notitievlag = d.notitievlag; [[fallthrough]];
    case 12: notities = d.notities; [[fallthrough]];
    case 13: achtergrondkleur = d.achtergrondkleur; [[fallthrough]];
    case 14: lijstbreedte = d.lijstbreedte; [[fallthrough]];
    case 15: notitiestonen = d.notitiestonen; [[fallthrough]];
    case 16:
        maat1 = d.maat1;
        kophoogte = d.kophoogte;
        maat3 = d.maat3;
        maat4 = d.maat4;
        [[fallthrough]];
    case 17:
        maat5 = d.maat5;
        rechterbreedte = d.rechterbreedte;
        [[fallthrough]];
    // When reading stops in this row, rechterbreedte has not yet been computed or held to its
    // minimum of 50, so it is reset again with the two sizes.
    case 18:
        tekstbreedte = d.tekstbreedte;
        paneelhoogte = d.paneelhoogte;
        // Its fix-up follows this row.
        rechterbreedte = d.rechterbreedte;
        [[fallthrough]];
    case 19:
        hoogte9 = d.hoogte9;
        hoogte10 = d.hoogte10;
        [[fallthrough]];
    case 20: studieadvies = d.studieadvies; [[fallthrough]];
    case 21:
        plaatjes[plLinks].jpeg = d.plaatjes[plLinks].jpeg;
        plaatjes[plAchtergrond].jpeg = d.plaatjes[plAchtergrond].jpeg;
        [[fallthrough]];
    case 22: plaatjes[plMidden] = d.plaatjes[plMidden]; [[fallthrough]];
    case 23: plaatjes[plRechts] = d.plaatjes[plRechts]; [[fallthrough]];
    case 24: regelpositie = d.regelpositie; [[fallthrough]];
    case 25: centreerkop = d.centreerkop; [[fallthrough]];
    case 26: reservebreedte = d.reservebreedte; [[fallthrough]];
    case 27:
        toonklok = d.toonklok;
        klokkleuren = d.klokkleuren;
        [[fallthrough]];
    case 28: icoonnummer = 0; [[fallthrough]];
    case 29: updateadres = d.updateadres; [[fallthrough]];
    case 30: bewaarrelatief = d.bewaarrelatief; [[fallthrough]];
    case 31: beperkingen = d.beperkingen; [[fallthrough]];
    case 32:
        catalogusteksten = d.catalogusteksten;
        catalogusindex = d.catalogusindex;
        catalogusvlag = d.catalogusvlag;
        [[fallthrough]];
    case 33: commentaar = d.commentaar; break;
    default: break;
    }
}

// Turns the book into a small one that only says it is out of date. The header is reset first:
// that also replaces the end date that had passed, and the heading texts set below would otherwise
// be overwritten.
void tstartplanning::werdverlopen()
{
    verlopen = true;
    kopstandaardvanaf(1);
    // This frees the items, so both pointers into the store are cleared before new items are made.
    opslag_.clear();
    wortel = nullptr;
    onthouden = nullptr;
    wortel = tstarter::create(*this);
    wortel->titel = QStringLiteral("First exercise");
    tstarter* item = tstarter::create(*this);
    item->titel = QStringLiteral("Item 1");
    wortel->kinderen.push_back(item);
    regel1 = QStringLiteral("This Coursefolio is out of date");
    regel2.clear();
    regel3.clear();
    subtitel.clear();
    titel.clear();
    gewijzigd = 0;
}

// Reads version, end date, items and header, in that order. Only StreamError is handled here;
// another exception passes to the caller. A refused file also returns beschadigd, so callers tell
// it apart by geweigerd.
tleesuitkomst tstartplanning::leesstream(BinaryStream& s)
{
    int rij = 1;
    try {
        leesversie = s.readI32();
        // Checked before anything else is read, since the layout of a newer version is unknown.
        // The book stays empty and leesuit drops it.
        if (leesversie > versie) {
            geweigerd = true;
            melding(meldtekst(QStringLiteral("This file is made with a more recent version of the Coursefolio\r"
                                             "Cannot load file"),
                              naam),
                    QString(), mtError, mbOK);
            return tleesuitkomst::beschadigd;
        }
        if (leesversie < 1)
            schade("no lesson book");
        rij = 2;
        if (leesversie >= 33) {
            einddatum = s.readDouble();
            // An expired book stops here, before its items are read, and counts as gelezen;
            // verlopen tells the difference. The time of day counts too: an end date of 45000.0
            // has passed when the clock gives 45000.5.
            if (einddatum < naardatumtijd(huidigedatumtijd())) {
                werdverlopen();
                return tleesuitkomst::gelezen;
            }
        } else {
            einddatum = 50000.0;
        }
        rij = 3;
        // The root is set before its record is read, so that after damage the book still holds the
        // items read so far.
        wortel = tstarter::create(*this);
        leesitem(s, *this, *wortel, 1);
        leeskop(s, rij);
    } catch (const StreamError&) {
        // The stream is out of step: no later length can be trusted, so reading stops here.
        kopstandaardvanaf(rij);
        gewijzigd = 0;
        if (leesversie < 38)
            oudelayout(wortel, tekstbreedte, rechterbreedte, paneelhoogte);
        for (tplaatje& p : plaatjes)
            p.decodeer();
        melding(meldtekst(QStringLiteral("Error while loading"), naam), QString(), mtError, mbOK);
        return tleesuitkomst::beschadigd;
    }
    gewijzigd = 0;
    if (leesversie < 38)
        oudelayout(wortel, tekstbreedte, rechterbreedte, paneelhoogte);
    for (tplaatje& p : plaatjes)
        p.decodeer();
    return tleesuitkomst::gelezen;
}

// Writes version 42 whatever version was read, so an older book is converted by saving it. The
// order is that of leesstream and leeskop with all their version conditions true.
void tstartplanning::schrijf(BinaryStream& s) const
{
    s.writeI32(versie);
    s.writeDouble(einddatum);
    if (wortel) {
        wortel->bewaar(s);
    } else {
        // The format has no way to say that there is no root, and the reader expects a record
        // here. A default item, local and not in the store, takes its place, so the book reads
        // back with an empty root.
        const tstarter leegitem;
        leegitem.bewaar(s);
    }
    for (const QString* t : {&regel1, &regel2, &subtitel, &regel3, &titel})
        bewaarstring(s, *t);
    bewaarbitmapveld(s, plaatjes[plLinks].bitmap);
    bewaarbitmapveld(s, plaatjes[plAchtergrond].bitmap);
    bewaarstring(s, tekstA);
    bewaarstring(s, tekstB);
    for (const tlettertype* f :
         {&regel1font, &regel2font, &regel3font, &subtitelfont, &titelfont, &lijstfont, &kopfont})
        bewaarfont(s, *f);
    s.writeI32(lijstkleur);
    s.writeI32(kopkleur);
    s.writeU8(notitievlag);
    bewaarrvf(s, notities);
    s.writeI32(achtergrondkleur);
    s.writeI32(lijstbreedte);
    s.writeU8(notitiestonen);
    for (std::int32_t w :
         {maat1, kophoogte, maat3, maat4, rechterbreedte, tekstbreedte, paneelhoogte, hoogte9, hoogte10})
        s.writeI32(w);
    bewaarstring(s, studieadvies);
    bewaarjpegveld(s, plaatjes[plLinks].jpeg);
    bewaarjpegveld(s, plaatjes[plAchtergrond].jpeg);
    // For these two places the JPEG directly follows the bitmap, while the JPEGs of the first two
    // places come long after their bitmaps.
    for (tplaatsplek p : {plMidden, plRechts}) {
        bewaarbitmapveld(s, plaatjes[p].bitmap);
        bewaarjpegveld(s, plaatjes[p].jpeg);
    }
    for (const QPoint& p : regelpositie)
        s.writeI32(p.x());
    for (const QPoint& p : regelpositie)
        s.writeI32(p.y());
    s.writeU8(centreerkop);
    s.writeI32(reservebreedte);
    s.writeU8(toonklok);
    for (std::int32_t k : klokkleuren)
        s.writeI32(k);
    s.writeI32(icoonnummer);
    bewaarstring(s, updateadres);
    s.writeU8(bewaarrelatief);
    for (std::uint8_t b : beperkingen)
        s.writeU8(b);
    for (const QString& t : catalogusteksten)
        bewaarstring(s, t);
    for (std::int32_t i : catalogusindex)
        s.writeI32(i);
    for (std::uint8_t f : catalogusvlag)
        s.writeU8(f);
    bewaarrvf(s, commentaar);
}

bool tstartplanning::bewaar()
{
    const auto meld = [this] {
        melding(QStringLiteral("The Coursefolio ") + bestandsnaam + QStringLiteral(" cannot be saved"), QString(),
                mtError, mbOK);
        return false;
    };
    // Also stops the saving of an expired book, whose file name leesuit has cleared.
    if (bestandsnaam.isEmpty())
        return meld();
    // Store-relative writes the item names relative to the file being written; a failed save
    // gives them back as they were.
    std::vector<tnaamwijziging> relatief;
    if (bewaarrelatief && wortel)
        maakrelatiefnode(*this, *wortel, true, true, true, &relatief);
    if (!bewaarmodel(bestandsnaam, [this](BinaryStream& s) { schrijf(s); })) {
        // Undone from last to first, so that a name changed more than once ends at its oldest
        // value: after A to B to C the list holds A and B, and going backwards sets B, then A.
        // After a successful save the relative names stay in memory.
        for (auto it = relatief.rbegin(); it != relatief.rend(); ++it)
            *it->veld = it->oud;
        return meld();
    }
    map = mapvan(bestandsnaam);
    gewijzigd = 0;
    return true;
}

namespace {
void meldonleesbaar(const tstartplanning& b)
{
    if (b.onleesbareteksten() == 0)
        return;
    melding(QStringLiteral("Some texts of ") + b.naam +
                QStringLiteral(" were made with the Windows program or are damaged: they show empty here "
                               "and are saved unchanged"),
            QString(), mtWarning, mbOK);
}
} // namespace

// Shared end of both ways to open a book. It takes over the book and returns null only when the
// version was refused; a damaged or expired book is still returned, with uitkomst set.
std::unique_ptr<tstartplanning> tstartplanning::leesuit(std::unique_ptr<tstartplanning> b, QIODevice& bron,
                                                        tleesuitkomst& uitkomst)
{
    BinaryStream s(bron);
    uitkomst = b->leesstream(s);
    if (b->geweigerd)
        return nullptr;
    if (b->verlopen) {
        // So that no Save can write the empty book over the real one.
        b->bestandsnaam.clear();
        b->map.clear();
    }
    meldonleesbaar(*b);
    return b;
}

std::unique_ptr<tstartplanning> tstartplanning::createuitbestand(const QString& bestand, tleesuitkomst& uitkomst)
{
    std::unique_ptr<tstartplanning> b = leeg();
    // The names are set before reading, because the messages of leesstream use naam. That stays as
    // the caller gave it, while bestandsnaam becomes an absolute path with forward slashes.
    b->naam = bestand;
    b->bestandsnaam = QFileInfo(QString(bestand).replace(QChar('\\'), QChar('/'))).absoluteFilePath();
    b->map = mapvan(b->bestandsnaam);
    QFile f(b->bestandsnaam);
    if (!f.open(QIODevice::ReadOnly)) {
        // The book from leeg() has zeros and empty texts, so the header gets the values of a new
        // book. There is still no root, and callers must expect wortel to be null.
        b->kopstandaardvanaf(1);
        uitkomst = tleesuitkomst::nietgeopend;
        return b;
    }
    return leesuit(std::move(b), f, uitkomst);
}

std::unique_ptr<tstartplanning> tstartplanning::createuiturl(const QString& adres, tleesuitkomst& uitkomst)
{
    std::unique_ptr<tstartplanning> b = leeg();
    QString a = adres;
    isnetadres(a);
    b->naam = b->bestandsnaam = a;
    b->map = programmamap();
    // Reading does not touch this flag, so it also holds for a book that turns out damaged or
    // expired.
    b->vanweb = 1;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    if (!laadnetbestand(a, buffer)) {
        b->kopstandaardvanaf(1);
        uitkomst = tleesuitkomst::nietgeopend;
        return b;
    }
    return leesuit(std::move(b), buffer, uitkomst);
}

} // namespace pm::lessonbook
