#pragma once
// Value labels (an int32 code with a text, 1 "Yes") and answer options of Multiple-response
// variables (a member-code character with a text). Both live in a variable's class definition.
//
// A label without a value holds ongedefinieerdint; an option without a code holds a blank.
// Values need not be unique: the first label with a value wins. Texts hold at most 255
// characters. Readers take the oldest layout (fixed 31- and 63-byte text fields) when leesversie
// is -1 and the current one (short texts) otherwise; they refuse a count that the bytes left
// cannot hold with a StreamError.
#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/mylist.h"
#include "core/vars.h"
#include "platform/binstream.h"

namespace pm {

struct tlabelrec {
    std::int32_t waarde = ongedefinieerdint;
    QString tekst;

    static std::unique_ptr<tlabelrec> createcopy(const tlabelrec& bron) { return std::make_unique<tlabelrec>(bron); }
    static std::unique_ptr<tlabelrec> load(BinaryStream& s);
    void store(BinaryStream& s) const;
    void storeold(BinaryStream& s) const;
};

class tlabellist : public tlijst<tlabelrec> {
public:
    bool isleeg(int index) const override;
    bool isgeldig(int index) const override;
    std::unique_ptr<tlabelrec> nieuwitem() const override { return std::make_unique<tlabelrec>(); }

    static std::unique_ptr<tlabellist> createcopy(const tlabellist& bron);
    // A negative count reads as 0.
    static std::unique_ptr<tlabellist> load(BinaryStream& s);
    void store(BinaryStream& s) const;
    void storeold(BinaryStream& s) const;

    tlabelrec& voegtoe(std::int32_t waarde, const QString& tekst);
    // At least two labels: enough to make classes from.
    bool gevuld() const { return Count() >= 2; }
    // The text of the first label with the value, else the value in decimals.
    QString geeflabel(std::int32_t waarde) const;
    int maxlengte() const;
    QString geefall_tekst() const;
    void vultitels(QStringList& titels) const;
    // By value, with quicksortList (core/snelsorteer.h).
    void sorteer();
    // One bound per label (its value, at most 1000 labels) and a closing 2147483647.
    std::vector<long double> maakgrenzen() const;
};

struct tmultipunt {
    QChar code = QChar(' ');
    QString tekst;

    static std::unique_ptr<tmultipunt> createcopy(const tmultipunt& bron) { return std::make_unique<tmultipunt>(bron); }
    static std::unique_ptr<tmultipunt> load(BinaryStream& s);
    void store(BinaryStream& s) const;
    void storeold(BinaryStream& s) const;
};

class tmultipuntlist : public tlijst<tmultipunt> {
public:
    bool isleeg(int index) const override;
    bool isgeldig(int index) const override;
    std::unique_ptr<tmultipunt> nieuwitem() const override { return std::make_unique<tmultipunt>(); }

    static std::unique_ptr<tmultipuntlist> createcopy(const tmultipuntlist& bron);
    // A count outside 0..100 reads as an empty list (and no options are read).
    static std::unique_ptr<tmultipuntlist> load(BinaryStream& s);
    void store(BinaryStream& s) const;
    void storeold(BinaryStream& s) const;

    tmultipunt& voegtoe(QChar code, const QString& tekst);
    int maxlengte() const;
    QString geefall_tekst() const;
    void vultitels(QStringList& titels) const;
    // By code character in character order (capitals first), with quicksortList.
    void sorteer();
    // One bound per option (the code's byte value, at most 1000 options) and a closing 2147483647.
    std::vector<long double> maakgrenzen() const;
};

} // namespace pm
