#pragma once
// Reads RTF into a document: the RTF 1.x core that word processors exchange and the
// {\*\pm...} groups our writer adds. Runs in a Symbol font (\fcharset2, or a font named Symbol)
// become the Greek letters and signs they show.
//
// The reader never crashes or loops: groups nested deeper than the limit are skipped whole,
// numbers are clamped, counts and sizes are bounded, and whatever it does not understand is
// skipped. Malformed input gives as much of the document as could be read.
#include <QByteArray>
#include <QString>
#include <QTextDocument>

namespace pm {

struct RtfLimits {
    qsizetype maxBytes = 64 * 1024 * 1024;
    int maxDepth = 100;
    int maxColumns = 64;
};

struct RtfReadResult {
    bool ok = false;       // false: not RTF, or too large; the document is then left empty
    QString error;         // what was wrong, when not ok
    int skippedGroups = 0; // groups dropped for nesting too deep
};

// Replaces the content of `doc` (its text, formats and picture resources).
RtfReadResult readRtf(const QByteArray& rtf, QTextDocument& doc, const RtfLimits& limits = {});

// True when the bytes start like an RTF document.
bool looksLikeRtf(const QByteArray& bytes);

} // namespace pm
