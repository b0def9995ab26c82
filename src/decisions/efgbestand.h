#pragma once
// The extensive-form text files (.efg, header "EFG 2 R") through which single games are
// exchanged with a game-theory package. A file is a header line naming the players and one line
// per node in pre-order: "p" a player's node, "c" a chance node, "t" a final node.
//
// The text is Windows-1252 like every text file of the program; lines end with CR LF when
// written and with CR LF, LF or CR when read. Quoted texts have no escape, so a name holding a
// double quote or a line break cannot be written.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "core/modelbestand.h"
#include "decisions/varsgames.h"

namespace pm {

// A file that cannot be read or a game that cannot be written; regel is the 1-based line the
// reading stopped at, 0 for the writing.
class tefgfout : public std::runtime_error {
public:
    tefgfout(std::int32_t regel, const QString& reden);
    std::int32_t regel = 0;
    QString reden;
};

// Texts that the code page lacks characters of, as the writing met them.
struct tefgverlies {
    int aantal = 0;
    QString eerste;
};

// The largest file read: it is refused before it is read whole.
constexpr qint64 efggrens = 16 * 1024 * 1024;

// The bytes of a file as lines, each byte one Windows-1252 character; CR LF, LF and CR end one.
QStringList efgregels(const QByteArray& bytes);

// Reads one node line from index on (advanced past it), stepping over lines of at most three
// characters, and then its subtree; n players besides chance. tefgfout on damage.
void efgknoop(tgamestak& knoop, const QStringList& regels, qsizetype& index, std::int32_t n, std::int32_t niveau = 1);

// Joins the marked nodes of one player and one information-set number that have branches into
// one set: the first of them in pre-order linked to each of the others, both ways, once.
void efginformatiesets(tgamestak& wortel);

// The game of an .efg file (tgamesboom::uitefg), named after the file without its folder, cut
// before its first ".". Null when the file cannot be opened (nietgeopend) or read (beschadigd);
// melding then holds the message naming the file, and the line where there is one.
std::unique_ptr<tgamesboom> leesefgbestand(const QString& naam, const QImage* bitmap, tleesuitkomst& uitkomst,
                                           QString& melding);

} // namespace pm
