#pragma once
// The per-group count record of the dancing-samples window: per split group the counts over
// fixed classes and the quartiles of each case's first work value, which the window fills with
// the chosen variable before counting.
//
// A record's case list holds cases of the data set; it does not own them. A copy has no case
// list. A ttelgegmat owns its records.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace pm {

class tindeling;
class tpersoon;
class tsetup;

using tgevallenlijst = std::vector<tpersoon*>;

class ttelgeg {
public:
    explicit ttelgeg(std::int32_t klassen);
    static std::unique_ptr<ttelgeg> createcopy(const ttelgeg& bron);

    // Name of group i (from 0) as the cases and tables number the groups:
    // first-split class × classes of the second split + second-split class.
    static void celnaam(const tsetup& set, int i, QString& tekst);

    // From the entries eerste..laatste of a list sorted by work value, counted over the equal
    // classes of the definition; raises grootstetelling to each count above it.
    void vul(const tgevallenlijst& lijst, std::int32_t eerste, std::int32_t laatste, const tindeling& indeling,
             std::int32_t& grootstetelling);
    // Fisher-Yates on the case list with the program generator.
    void schud();

    long double minimum = 0;
    long double maximum = 0;
    long double mediaan = 0;
    long double kwartiel1 = 0;
    long double kwartiel3 = 0;
    std::int32_t aantal = 0;
    std::int32_t eerste = 0;
    std::int32_t laatste = 0;
    std::vector<std::int32_t> tellingen;
    std::unique_ptr<tgevallenlijst> gevallen;
};

class ttelgegmat {
public:
    ttelgegmat() = default;
    // Copies every record (createcopy: without case lists).
    explicit ttelgegmat(const ttelgegmat& bron);
    ttelgegmat& operator=(const ttelgegmat&) = delete;

    std::vector<std::unique_ptr<ttelgeg>> groepen;
};

// Puts the selected cases that have a group into lijst, sorted by (group, work value), and fills
// the record of each group that has cases from its run (the one record from the whole list
// without a split). Records of groups beyond the array are left out. grootstefractie is the
// largest class count of a record divided by its count.
void telpopulatie(tsetup& set, std::vector<std::unique_ptr<ttelgeg>>& groepen, const tindeling& indeling,
                  std::int32_t& grootstetelling, tgevallenlijst& lijst, long double& grootstefractie);

} // namespace pm
