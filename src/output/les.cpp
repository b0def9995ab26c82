#include "output/les.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include "core/mynet.h"
#include "core/setup.h"

namespace pm {

QByteArray leesbestandgeheel(const QString& naam)
{
    QFile f(naam);
    if (!f.open(QIODevice::ReadOnly))
        throw FileOpenError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(naam, f.errorString()).toStdString());
    return f.readAll();
}

std::unique_ptr<tles> tles::laadvanurl(const QString& naam)
{
    auto l = std::make_unique<tles>();
    QString adres = naam;
    if (isnetadres(adres)) {
        QBuffer b;
        b.open(QIODevice::ReadWrite);
        if (laadnetbestand(adres, b)) l->inhoud = b.data();
    } else {
        QFile f(naam);
        if (f.open(QIODevice::ReadOnly)) l->inhoud = f.readAll();
    }
    l->bestandsnaam = naam;
    return l;
}

std::unique_ptr<tles> tles::laadvanbestand(const QString& naam)
{
    auto l = std::make_unique<tles>();
    l->inhoud = leesbestandgeheel(naam);
    l->bestandsnaam = naam;
    l->volledigpad = QFileInfo(naam).absoluteFilePath();
    return l;
}

void tles::herstart()
{
    voortgang.fill(0);
}

} // namespace pm
