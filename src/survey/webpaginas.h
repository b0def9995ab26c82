#pragma once
// The respondent's side of a survey's web version: the pages, scripts and style sheet, and one
// record per answer key the pages post, from the same walk that writes the markup.
#include <QString>
#include <QStringList>
#include <vector>

#include "survey/webversie.h"

namespace pm {

class tenquete;

enum class twebsoort { tekst, geheel, decimaal, memo, lijst, vinkje, radiogroep, vinkcel, rangrij };

struct twebsleutel {
    QString sleutel;
    twebsoort soort = twebsoort::tekst;
    int grens = 0;     // options of a list, cells of a radio group, choices of a rank row
    bool moet = false; // the page's own check asks for an answer
    bool operator==(const twebsleutel&) const = default;
};

struct twebuitvoer {
    std::vector<twebbestand> bestanden; // in the order written
    std::vector<twebsleutel> sleutels;
    QStringList onleesbaar; // captions of pages the layer could not read
};

// PHP statements that send the headers every page of the site carries: nothing is loaded from
// or framed by another site, and no answer is taken for another type than it is sent as.
QString webkoppenphp();

// PHP statements that ready the respondent's session under that name (a PHP expression): only
// ids the server made itself, and a cookie kept from scripts and other sites.
QString websessiephp(const QString& naam);

// "SESSIE" and a number from 0 to 9999: the name of the session cookie, not a secret.
QString maaksessienaam();

// The files of the web version. The survey's response data set must have been built, so that
// every control and answer cell carries its page and variable numbers. The script libraries
// are the compiled-in ones.
twebuitvoer maakwebbestanden(const tenquete& enquete, const QString& sessienaam);

} // namespace pm
