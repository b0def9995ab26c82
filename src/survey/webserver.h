#pragma once
// The server side of a survey's web version: config.php with the survey's identifier, session
// name, the hash of the access key, what the data set can hold and the list of answer fields,
// and the pages that keep, check, store and hand out the answers. Answers are kept only for the
// visit that index.php started last in the browser (its token travels with every post), and a
// visit stores at most one record.
//
// The answer file data/datafile.php starts with a line that ends any request for it, then the
// format line, then one record per submission:
//   Array
//   (
//       [key] => value
//   )
//   <empty line>
// A memo's lines after the first start with "|", so no value line can pass for a record line.
#include <QString>
#include <vector>

#include "survey/webpaginas.h"

namespace pm {

class tenquete;

// The line before the first record in the answer file and in what answers.php sends.
inline constexpr const char* kAntwoordformaat = "answers-format 2";

// The form in which config.php holds the key: SHA-256 as 64 lower-case hex digits.
QString websleutelhash(const QString& sleutel);

// config.php, verwerk.php, process_naam.php, process_leeg.php, answers.php, and the .htaccess
// and web.config that Apache and IIS read.
std::vector<twebbestand> maakserverbestanden(const QString& identificatie, const QString& sessienaam,
                                             const QString& sleutelhash, const std::vector<twebsleutel>& velden);

// The whole site: the respondent's pages and the server pages, for the key with that hash.
twebuitvoer maakwebsite(const tenquete& enquete, const QString& sessienaam, const QString& sleutelhash);

} // namespace pm
