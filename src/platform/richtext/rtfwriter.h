#pragma once
// Writes a document as RTF: what word processors exchange (fonts, colours, paragraph and
// character formatting, tables with merges and borders, pictures, hyperlinks, page breaks,
// bullets and numbering), plus {\*\pm...} groups that other readers skip for what RTF has no
// word for (style numbers, named properties, embedded controls, overline, horizontal lines,
// hidden grid lines). Text is Windows-1252 with \u escapes for everything else.
//
// The output of a document read back from this writer's own output is the same bytes.
// Nested tables are written as the paragraphs of their cells.
#include <QByteArray>
#include <QTextDocument>

namespace pm {

QByteArray writeRtf(const QTextDocument& doc);

} // namespace pm
