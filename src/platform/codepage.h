#pragma once
// Texts in files are single bytes of Windows-1252. Every byte maps to one character and back;
// the five bytes the code page leaves undefined map to their C1 control code points.
#include <QByteArray>
#include <QString>

namespace pm {

QString decode1252(const QByteArray& bytes);
QChar decode1252(unsigned char byte);

// Characters the code page lacks are written as '?'; *lossy (when given) tells whether that happened.
QByteArray encode1252(const QString& text, bool* lossy = nullptr);
// -1 when the character has no byte in the code page.
int encode1252(QChar c);

} // namespace pm
