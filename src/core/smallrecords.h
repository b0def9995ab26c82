#pragma once
// Small records that other windows build from variables: an entry of a sorted value list, a
// column of the printed data table and the examination of an imported spreadsheet column.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace pm {

struct tsort {
    tsort(long double w, std::int32_t k1, std::int32_t k2) : waarde(w), klasse1(k1), klasse2(k2) {}
    long double waarde;
    std::int32_t klasse1; // class under the first split
    std::int32_t klasse2; // class under the second split
};

struct tmycolumn {
    QString naam;
    std::uint8_t vlag = 0;
    std::int32_t breedte = 0; // in characters
    std::array<std::uint8_t, 4> vlaggen{};
};

struct Tpoll {
    QString naam;                       // the column's first cell
    std::int32_t mogelijkesoorten = 27; // Integer, Number, Text and Label
    std::int32_t gekozensoort = 0;
    QStringList teksten;       // the distinct cell texts
    QStringList antwoorddelen; // the distinct answer parts
};

} // namespace pm
