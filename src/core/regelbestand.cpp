#include "core/regelbestand.h"

#include <QSaveFile>

#include "platform/codepage.h"

namespace pm {

tregelschrijven schrijfregels1252(const QString& naam, const QStringList& regels, QString& fout)
{
    QSaveFile f(naam);
    // Unbuffered: a write cut short (a full disk, a size limit) must show in the count, or the
    // commit would rename a truncated file over the old one.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        fout = f.errorString();
        return tregelschrijven::nietgemaakt;
    }
    QByteArray bytes;
    for (const QString& r : regels) {
        bytes += encode1252(r);
        bytes += "\r\n";
    }
    if (f.write(bytes) != bytes.size() || !f.commit()) {
        fout = f.errorString();
        f.cancelWriting();
        return tregelschrijven::nietgeschreven;
    }
    return tregelschrijven::gelukt;
}

} // namespace pm
