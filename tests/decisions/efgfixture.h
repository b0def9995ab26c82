#pragma once
// What the .efg tests of the model and of the window share: the prisoner's dilemma as the
// writer puts it out, and files written into a test's folder.
#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pm::test {

// Players "Player 1" and "Player 2", empty names and comment; the two nodes of Player 2 form
// one information set.
inline const QStringList pdregels = {
    QStringLiteral(R"(EFG 2 R ""  { "Player 1"  "Player 2" })"),
    QStringLiteral(R"(p  "" 1 2 "" {  "C"  "D" } 0)"),
    QStringLiteral(R"(p  "" 2 3 "" {  "c"  "d" } 0)"),
    QStringLiteral(R"(t  "" 4 ""  {   3  3 })"),
    QStringLiteral(R"(t  "" 5 ""  {   0  5 })"),
    QStringLiteral(R"(p  "" 2 3 "" {  "c"  "d" } 0)"),
    QStringLiteral(R"(t  "" 6 ""  {   5  0 })"),
    QStringLiteral(R"(t  "" 7 ""  {   1  1 })"),
};

// The lines as the window writes them: CR LF after each.
inline QByteArray pdbytes() { return (pdregels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1(); }

inline QString efgbestand(const QTemporaryDir& map, const QString& naam, const QByteArray& bytes)
{
    const QString pad = map.filePath(naam);
    QFile f(pad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    return pad;
}

} // namespace pm::test
