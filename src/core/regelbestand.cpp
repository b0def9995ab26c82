/*
 * Turns lists of text lines into file bytes and file bytes back into lines. Each writer hands its
 * own line encoder to schrijfregels, which joins the encoded lines in memory and writes them in
 * one go. The 1252 encoder can tally lossy lines during a write or on its own.
 */
#include "core/regelbestand.h"

#include <QSaveFile>
#include <QStringDecoder>
#include <functional>

#include "platform/codepage.h"

namespace pm {

namespace {

tregelschrijven schrijfregels(const QString& naam, const QStringList& regels, QString& fout,
                              const std::function<QByteArray(const QString&)>& codeer)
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
        bytes += codeer(r);
        bytes += "\r\n";
    }
    // The commit runs only when the byte count matched. The reason is stored in fout before
    // cancelWriting discards the temporary file.
    if (f.write(bytes) != bytes.size() || !f.commit()) {
        fout = f.errorString();
        f.cancelWriting();
        return tregelschrijven::nietgeschreven;
    }
    return tregelschrijven::gelukt;
}

} // namespace

tregelschrijven schrijfregels1252(const QString& naam, const QStringList& regels, QString& fout)
{
    return schrijfregels(naam, regels, fout, [](const QString& r) { return encode1252(r); });
}

namespace {
QByteArray codeer1252(const QString& regel, tregelverlies& verlies)
{
    bool verloren = false;
    QByteArray b = encode1252(regel, &verloren);
    // The post-increment runs only for a lossy line, so aantal counts lines, not characters, and
    // eerste keeps the first one.
    if (verloren && verlies.aantal++ == 0)
        verlies.eerste = regel;
    return b;
}
} // namespace

tregelverlies verlies1252(const QStringList& regels)
{
    tregelverlies verlies;
    for (const QString& r : regels)
        codeer1252(r, verlies);
    return verlies;
}

tregelschrijven schrijfregels1252(const QString& naam, const QStringList& regels, QString& fout,
                                  tregelverlies& verlies)
{
    // codeer1252 only adds to the tally, so an earlier call's result must be cleared.
    verlies = {};
    return schrijfregels(naam, regels, fout, [&verlies](const QString& r) { return codeer1252(r, verlies); });
}

tregelschrijven schrijfregelsutf8(const QString& naam, const QStringList& regels, QString& fout)
{
    return schrijfregels(naam, regels, fout, [](const QString& r) { return r.toUtf8(); });
}

QString opeenregel(const QString& regel)
{
    QString uit;
    uit.reserve(regel.size());
    for (qsizetype i = 0; i < regel.size(); ++i) {
        const QChar c = regel[i];
        if (c != QChar('\r') && c != QChar('\n')) {
            uit += c;
            continue;
        }
        uit += QChar(' ');
        // Skips the LF of a CR LF pair, which gives one blank; LF CR gives two.
        if (c == QChar('\r') && i + 1 < regel.size() && regel[i + 1] == QChar('\n'))
            ++i;
    }
    return uit;
}

QStringList regelsutf8of1252(const QByteArray& bestand)
{
    // Stateless also makes a sequence cut off at the end an error, which sends the whole file to
    // decode1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString tekst = utf8(bestand);
    if (utf8.hasError())
        tekst = decode1252(bestand);
    if (tekst.startsWith(QChar(0xFEFF)))
        tekst.remove(0, 1);
    // A final line end leaves an empty last item, and an empty file gives one empty line.
    QStringList regels = tekst.split(QLatin1Char('\n'));
    for (QString& r : regels)
        if (r.endsWith(QLatin1Char('\r')))
            r.chop(1);
    return regels;
}

} // namespace pm
