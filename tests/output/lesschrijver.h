/*
 * Turns a tree of Lesvraag values into the bytes of a lesson file: the version, the questions
 * depth first, two fonts, and the layout values with their flags. Counts in a Lesvraag can be set
 * apart from the real lists, so the same writer also makes damaged files.
 */
#pragma once
// Builds ".les" files as the authoring program writes them, for the lesson tests and the pane.
#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/binstream.h"

namespace pm::test {

// Tests fill this with designated initialisers, which must follow the order of declaration, so
// moving a field breaks them.
struct Lesvraag {
    QString naam{};
    QByteArray pagina{};
    std::uint8_t soort = 1;
    std::int32_t kleur = 0xFFFFFF;
    bool controleerbaar = true;
    std::optional<std::int32_t> keuzeaantal{}; // what the file says; the texts follow
    QStringList keuzes{};
    QString tweedenaam{};
    std::int32_t extra = 7;
    std::vector<Lesvraag> kinderen{};
    std::optional<std::int32_t> kinderaantal{}; // a lie about the children, for damaged files
};

class Lesschrijver {
public:
    explicit Lesschrijver(std::int32_t versie = 11) : versie_(versie) {}

    QByteArray bestand(const Lesvraag& wortel) const
    {
        QByteArray bytes;
        QBuffer b(&bytes);
        b.open(QIODevice::WriteOnly);
        BinaryStream s(b);
        s.writeI32(versie_);
        vraag(s, wortel);
        for (int f = 0; f < 2; ++f) {
            tekst(s, f == 0 ? QStringLiteral("Arial") : QStringLiteral("Times New Roman"));
            s.writeI32(f + 1);
            s.writeI32(12 + f);
            s.writeI32(0);
            s.writeI32(0x0000FF * f);
        }
        for (int i = 1; i <= 13; ++i) s.writeI32(100 + i);
        s.writeU8(3);
        // The eighteenth value is 5 instead of 118, to reach the loader's rule for values below
        // 10.
        for (int i = 14; i <= 19; ++i) s.writeI32(i == 18 ? 5 : 100 + i);
        // Older versions end right after the nineteenth value.
        if (versie_ >= 11) s.writeU8(0);
        return bytes;
    }

    static void tekst(BinaryStream& s, const QString& t)
    {
        s.writeI32(std::int32_t(t.size()));
        s.writeText(t);
    }

private:
    void vraag(BinaryStream& s, const Lesvraag& v) const
    {
        s.writeU8(v.soort);
        s.writeI32(std::int32_t(v.pagina.size()));
        s.writeBytes(v.pagina);
        tekst(s, v.naam);
        s.writeI32(v.kleur);
        s.writeU8(v.controleerbaar ? 1 : 0);
        // The count is not derived from keuzes; a test that adds texts must set it as well.
        s.writeI32(v.keuzeaantal.value_or(0));
        for (const QString& k : v.keuzes) tekst(s, k);
        tekst(s, v.tweedenaam);
        s.writeI32(v.kinderaantal.value_or(std::int32_t(v.kinderen.size())));
        // extra stands between the child count and the children, so it is written before the
        // recursion.
        s.writeI32(v.extra);
        for (const Lesvraag& k : v.kinderen) vraag(s, k);
    }

    std::int32_t versie_;
};

} // namespace pm::test
