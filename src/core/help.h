#pragma once
// Help by help-context number. The help file, when it lies in the program's folder, is opened
// with the desktop's default program; otherwise the topic's page of the help site opens in the
// browser. The help site's address is a setting with no default: without it there is no help.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace pm {

struct thulppagina {
    std::int32_t context;
    const char* pagina;
};
// In the order they are searched: the first record with the number wins.
const std::vector<thulppagina>& hulppaginas();

// The help file found at start; none when there is none.
struct thelpsysteem {
    QString bestand;
};
extern std::unique_ptr<thelpsysteem> helpsysteem;

// Folder address of the help site ("https://host/folder/"); empty when not configured.
extern QString hulpadres;

// The help file's name, beside the program.
QString hulpbestandsnaam();

// Hands a document (document true) or an address to the desktop. Tests install their own;
// returns the one that was installed before.
using thulpopener = std::function<void(const QString& doel, bool document)>;
thulpopener zethulpopener(thulpopener opener);

// The number -2147483648 is a RangeError while the help file is in use.
void toonhulp(std::int32_t context);

} // namespace pm
