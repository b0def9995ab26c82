/*
 * Reads assignment texts and lessons as raw bytes and defines the program-wide slot for the
 * current assignment. Loaders for local files throw when the file cannot be opened, while loaders
 * that also take an address return an object with empty contents, so their callers learn of a
 * failure only from the contents.
 */
#include "shell/opdracht.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include "core/mynet.h"
#include "core/setup.h"

namespace pm {

std::unique_ptr<topdracht> huidigeopdracht;
bool opdracht1rvf = false;
bool opdracht2rvf = false;

namespace {
QByteArray leesgeheel(const QString& naam)
{
    QFile f(naam);
    if (!f.open(QIODevice::ReadOnly))
        throw FileOpenError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(naam, f.errorString()).toStdString());
    return f.readAll();
}

// Empty when nothing can be read.
QByteArray leesnaamofadres(const QString& naam)
{
    QString adres = naam;
    if (isnetadres(adres)) {
        QBuffer b;
        b.open(QIODevice::ReadWrite);
        // Whatever the buffer holds after a failed download is dropped.
        return laadnetbestand(adres, b) ? b.data() : QByteArray();
    }
    QFile f(naam);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

std::unique_ptr<trtf> trtf::laadvanurl(const QString& naam)
{
    auto t = create();
    t->inhoud = leesnaamofadres(naam);
    return t;
}

void trtf::laadvanbestand(const QString& naam)
{
    inhoud = leesgeheel(naam);
}

std::unique_ptr<tles> tles::laadvanurl(const QString& naam)
{
    auto l = std::make_unique<tles>();
    l->inhoud = leesnaamofadres(naam);
    l->bestandsnaam = naam;
    return l;
}

std::unique_ptr<tles> tles::laadvanbestand(const QString& naam)
{
    auto l = std::make_unique<tles>();
    l->inhoud = leesgeheel(naam);
    l->bestandsnaam = naam;
    // Made absolute at load time, so a later change of working directory does not alter it.
    l->volledigpad = QFileInfo(naam).absoluteFilePath();
    return l;
}

void tles::herstart()
{
    voortgang.fill(0);
}

} // namespace pm
