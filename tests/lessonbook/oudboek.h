/*
 * Writes a whole book of a chosen version into memory: the constructor puts down the version, the
 * item tree and then the header rows through one stream, and bytes() hands over the result. The
 * order of the statements is the order of the bytes, so a row cannot be moved without changing the
 * format. Each test on v_ decides whether that version has the row.
 */
#pragma once
// Books of older versions, built byte by byte from the layout of each version: the rows a
// version lacks are left out. Texts are empty unless set; the values a test looks at are set.
#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "platform/binstream.h"
#include "platform/codepage.h"

namespace pm::lessonbook::test {

struct toudeitem {
    QString titel;
    std::int32_t soort = 0;
    // The children are held by value; a vector of a type still being declared is allowed since
    // C++17.
    std::vector<toudeitem> kinderen;
};

struct toudekop {
    std::uint8_t notitievlag = 0; // version 20 on
    std::int32_t lijstbreedte = 220, maat1 = 79, kophoogte = 51, maat3 = 79, maat4 = 91;
    std::int32_t maat5 = 105;          // versions 7-36
    std::int32_t rechterbreedte = 301; // version 37 on
    std::int32_t tekstbreedte = 105, paneelhoogte = 49;
    // The left and background JPEG fields (version 5 on), as they stand after the present byte.
    std::optional<QByteArray> jpeglinks, jpegachtergrond;
};

class toudboek {
public:
    // Nothing is written after the constructor returns, so bytes() then gives the complete book.
    toudboek(std::int32_t versie, const toudeitem& wortel, const toudekop& kop = {}) : v_(versie)
    {
        // setBuffer() has no effect on an open QBuffer, so it comes before open().
        buf_.setBuffer(&bytes_);
        buf_.open(QIODevice::WriteOnly);
        s.writeI32(v_);
        if (v_ >= 33) s.writeDouble(50000.0);
        item(wortel);
        koprijen(kop);
    }
    QByteArray bytes() const { return bytes_; }

private:
    // The length counts the encoded bytes, not the characters of the QString. An empty text is
    // four zero bytes.
    void str(const QString& t = {})
    {
        const QByteArray b = encode1252(t);
        s.writeI32(std::int32_t(b.size()));
        s.writeBytes(b);
    }
    void font()
    {
        str(QStringLiteral("Arial"));
        for (std::int32_t w : {0, -16, 0, 0})
            s.writeI32(w);
    }
    void i32s(std::initializer_list<std::int32_t> w)
    {
        for (std::int32_t x : w)
            s.writeI32(x);
    }
    void strs(int n)
    {
        for (int i = 0; i < n; ++i)
            str();
    }
    // Without a value this is the single byte 0. With one, versions 5 and 6 put the data straight
    // after the byte 1; from version 7 on its length stands between them.
    void jpeg(const std::optional<QByteArray>& j)
    {
        s.writeU8(j ? 1 : 0);
        if (!j) return;
        if (v_ > 6) s.writeI32(std::int32_t(j->size()));
        s.writeBytes(*j);
    }

    void item(const toudeitem& it)
    {
        str(it.titel);
        s.writeI32(std::int32_t(it.kinderen.size()));
        // The position just past this field itself: a field written at 100 holds 104, where the
        // first child begins.
        s.writeI32(std::int32_t(s.pos() + 4));
        // The children stand in the middle of their parent, before its remaining rows.
        for (const toudeitem& k : it.kinderen)
            item(k);
        if (v_ >= 19) s.writeU8(0);
        s.writeU8(0); // no item text
        // Up to version 18 an item has three zero bytes here, from version 19 on two.
        if (v_ < 19) s.writeU8(0), s.writeU8(0);
        s.writeI32(it.soort);
        i32s({6, 6, 6, 6, -1, -1});
        strs(5);
        i32s({-1, -1});
        str();
        if (v_ >= 2) str();
        if (v_ >= 8) str();
        if (v_ >= 10) s.writeU8(1);
        if (v_ >= 13) str();
        if (v_ >= 15) str();
        if (v_ >= 18) strs(2);
        if (v_ >= 39) strs(2);
        // Rows stand in file order, not in order of version: version 39's texts come before
        // version 21's.
        if (v_ >= 21) str();
        if (v_ >= 22) strs(2);
        if (v_ >= 30) strs(2);
        if (v_ >= 22) i32s({-1, 3, 0});
        if (v_ >= 29) i32s({23, 40, 15, 35});
        if (v_ >= 31) strs(2);
        if (v_ >= 32) s.writeU8(1);
        if (v_ >= 36) strs(2);
        if (v_ >= 38) i32s({1, 2, 3});
        if (v_ >= 40) strs(3), i32s({0, 2147483647}), s.writeU8(0), s.writeU8(1), s.writeU8(1);
        if (v_ >= 42) i32s({-1, -1, 0});
    }

    void koprijen(const toudekop& k)
    {
        if (v_ < 12) strs(3);
        strs(5);
        s.writeU8(0);
        s.writeU8(0);
        strs(2);
        // The number of fonts grows with the version: none in 2, three in 3, six in 6, seven in
        // 27.
        if (v_ >= 3) font(), font(), font();
        if (v_ >= 6) font(), font(), font();
        if (v_ >= 27) font();
        if (v_ >= 3) i32s({0xDFFEFF, 0xFFFF00});
        if (v_ >= 20) s.writeU8(k.notitievlag);
        if (v_ >= 4) s.writeI32(0);
        if (v_ >= 7) {
            s.writeI32(0xDFFEFF);
            s.writeI32(k.lijstbreedte);
            s.writeU8(0);
            i32s({k.maat1, k.kophoogte, k.maat3, k.maat4});
            // One field with two sources: version 36 gets maat5 (105 by default), version 37 gets
            // rechterbreedte (301).
            s.writeI32(v_ >= 37 ? k.rechterbreedte : k.maat5);
            i32s({k.tekstbreedte, k.paneelhoogte, 48, 40});
        }
        if (v_ >= 9) str();
        if (v_ >= 5) jpeg(k.jpeglinks), jpeg(k.jpegachtergrond);
        if (v_ >= 24) s.writeU8(0), s.writeU8(0);
        if (v_ >= 25) s.writeU8(0), s.writeU8(0);
        if (v_ >= 11) i32s({201, 201, 201, 11, 51, 74});
        if (v_ >= 16) s.writeU8(1);
        if (v_ >= 17) s.writeI32(1);
        if (v_ >= 23) s.writeU8(1), i32s({255, 0x800000, 0});
        if (v_ >= 28) s.writeI32(7);
        if (v_ >= 26) str();
        if (v_ >= 34) s.writeU8(0);
        if (v_ >= 35)
            for (int i = 0; i < 17; ++i)
                s.writeU8(1);
        if (v_ >= 40) strs(3), i32s({0, 0}), s.writeU8(1), s.writeU8(1), s.writeU8(1);
        if (v_ >= 41) s.writeI32(0);
    }

    std::int32_t v_;
    QByteArray bytes_;
    QBuffer buf_;
    // Declared after buf_, because members are made in the order of declaration and the stream is
    // built on buf_.
    BinaryStream s{buf_};
};

} // namespace pm::lessonbook::test
