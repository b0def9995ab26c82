#pragma once
// Helpers for the rich-text tests: a canonical description of a document (text and every
// attribute the stored form keeps) and a document that uses every feature.
#include <QString>
#include <QTextDocument>

namespace pm::test {

QString describeDocument(const QTextDocument& doc);
void buildFeatureDocument(QTextDocument& doc);
QByteArray pngBytes(int w, int h, QColor c);
QByteArray imageBytes(int w, int h, QColor c, const char* format);
// One embedded control of each standard class, named c_<class>, the check box in the cell
// (1, 1) of a 2 x 2 table, the others in paragraphs before and after it.
void buildControlDocument(QTextDocument& doc);
// That document as RTF.
QByteArray controlRtf();
// A 2 x 1 GIF (Qt writes none): red, blue.
QByteArray tinyGif();

} // namespace pm::test
