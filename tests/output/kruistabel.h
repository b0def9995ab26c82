#pragma once
// A cross table with a title, a group, one line record of each kind and style and a block of
// equal columns, measured with fixed metrics: every character 8 pixels wide, a line 12 high.
#include "output/tabel.h"

namespace pm::test {

class VasteTabelmaat : public ttabelmaat {
public:
    int regelhoogte() const override { return 12; }
    int breedte(const QString& t) const override { return 8 * int(t.size()); }
};

inline void vul(ttabel& t, int rij, const QStringList& teksten)
{
    for (int j = 0; j < teksten.size(); ++j)
        t.cel(rij, j).tekst = teksten[j];
}

inline ttabel kruistabel()
{
    ttabel t(4, 4);
    t.titel = "Smokes by gender";
    vul(t, 0, {"", "Gender", "", "Total"});
    vul(t, 1, {"", "boy", "girl", ""});
    vul(t, 2, {"Yes", "12", "7", "19"});
    vul(t, 3, {"No", "3", "100", "103"});
    for (int i = 2; i < 4; ++i)
        for (int j = 1; j < 4; ++j)
            t.cel(i, j).uitlijning = uitlijningrechts;
    t.cel(0, 3).uitlijning = uitlijninggecentreerd;
    t.cel(0, 3).onderstreept = true;
    t.samenvoegingen.push_back({1, 0, 2, 0});
    t.lijnen.push_back({0, 0, 0, 3, lijnrechts, lijndik});
    t.lijnen.push_back({0, 1, 3, 1, lijnonder, lijndun});
    t.lijnen.push_back({3, 1, 3, 3, lijnlinks, lijnstippel});
    t.lijnen.push_back({1, 3, 3, 3, lijnboven, lijnonzichtbaar});
    t.gelijkvan = 1;
    t.gelijktot = 2;
    t.dikkepen = 2;
    t.dunnepen = 1;
    return t;
}

} // namespace pm::test
