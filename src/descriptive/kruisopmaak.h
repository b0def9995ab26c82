#pragma once
// Where the cross-table view puts its measured tables: on screen (the picture's size, the
// horizontal offset, the scroll bars and every table's top) and on the printer (the page and top
// of every table and chi-square line). Plain arithmetic on the sizes that ttabel::meten gave,
// so the window only measures and draws.
#include <cstdint>
#include <vector>

namespace pm {

struct tkruismaat {
    std::int32_t breedte = 0, hoogte = 0; // totalebreedte, totalehoogte
    std::int32_t regelhoogte = 0;         // one row
    bool heefttitel = false;              // two rows more below the table
};

struct tkruisscherm {
    std::int32_t beeldbreedte = 0, beeldhoogte = 0;
    std::int32_t x0 = 0;
    bool horbalk = false, vertbalk = false;
    std::vector<std::int32_t> tabely; // top of each table
    std::int32_t chiy = 0;            // top of the first chi-square line
    std::int32_t chiregelhoogte = 0;  // the last table's row height
};

// titelhoogte: the drawn title's height (0 without a title); client: the scroll box's client
// area; buitenhoogte: its outer height.
tkruisscherm kruisscherm(std::int32_t titelhoogte, const std::vector<tkruismaat>& tabellen, std::int32_t chiregels,
                         std::int32_t clientbreedte, std::int32_t clienthoogte, std::int32_t buitenhoogte);

struct tpaginaplek {
    std::int32_t pagina = 0; // from 0
    std::int32_t y = 0;
    bool operator==(const tpaginaplek&) const = default;
};

struct tkruispaginas {
    std::vector<tpaginaplek> tabellen;
    std::vector<tpaginaplek> chiregels;
};

// The printout: a table that does not fit below the one before starts a new page, never the
// first table; the chi-square lines follow the last table, one row apart, and a line that would
// run off the page goes to the next one.
tkruispaginas kruispaginas(const std::vector<tkruismaat>& tabellen, std::int32_t chiregels, std::int32_t paginahoogte);

// The frequency-table batch printout: the first table 3·h from the top, each next one 3·h
// below the one before; a table whose bottom passes page height − 2·h starts at the top of a
// new page, unless it is the first or already stands at the top.
std::vector<tpaginaplek> bulkpaginas(const std::vector<std::int32_t>& hoogtes, std::int32_t h,
                                     std::int32_t paginahoogte);

} // namespace pm
