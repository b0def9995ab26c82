#pragma once
// Zip archives written byte by byte (stored, no compression), so that a test can put in what
// the zip layer itself would never write: names that climb out, absolute names, drive letters,
// links, and any permission bits.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace pm::lessonbook::test {

struct truwentry {
    QByteArray naam;
    QByteArray inhoud;
    std::uint32_t modus = 0100644; // st_mode; 0120777 makes a link whose target is the content
};

inline std::uint32_t crc32van(const QByteArray& d)
{
    std::uint32_t c = 0xFFFFFFFFu;
    for (char ch : d) {
        c ^= std::uint8_t(ch);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

inline QByteArray ruwezip(const std::vector<truwentry>& entries)
{
    QByteArray uit, centraal;
    const auto w16 = [](QByteArray& b, std::uint32_t v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    const auto w32 = [&](QByteArray& b, std::uint32_t v) {
        w16(b, v & 0xFFFF);
        w16(b, v >> 16);
    };
    for (const truwentry& e : entries) {
        const std::uint32_t crc = crc32van(e.inhoud), plek = std::uint32_t(uit.size());
        const std::uint32_t n = std::uint32_t(e.inhoud.size());
        w32(uit, 0x04034b50);
        w16(uit, 20); w16(uit, 0); w16(uit, 0); w16(uit, 0); w16(uit, 0x21);
        w32(uit, crc); w32(uit, n); w32(uit, n);
        w16(uit, std::uint32_t(e.naam.size())); w16(uit, 0);
        uit += e.naam;
        uit += e.inhoud;
        w32(centraal, 0x02014b50);
        w16(centraal, (3u << 8) | 20); w16(centraal, 20); w16(centraal, 0); w16(centraal, 0);
        w16(centraal, 0); w16(centraal, 0x21);
        w32(centraal, crc); w32(centraal, n); w32(centraal, n);
        w16(centraal, std::uint32_t(e.naam.size())); w16(centraal, 0); w16(centraal, 0);
        w16(centraal, 0); w16(centraal, 0);
        w32(centraal, e.modus << 16);
        w32(centraal, plek);
        centraal += e.naam;
    }
    const std::uint32_t begin = std::uint32_t(uit.size());
    uit += centraal;
    w32(uit, 0x06054b50);
    w16(uit, 0); w16(uit, 0);
    w16(uit, std::uint32_t(entries.size())); w16(uit, std::uint32_t(entries.size()));
    w32(uit, std::uint32_t(centraal.size())); w32(uit, begin);
    w16(uit, 0);
    return uit;
}

} // namespace pm::lessonbook::test
