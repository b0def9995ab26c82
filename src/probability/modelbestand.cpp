/*
 * Opens a model for reading from a net address or a local file, and saves one so that the existing
 * file is replaced only after the whole write has succeeded.
 */
#include "probability/modelbestand.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

#include "core/mynet.h"

namespace pm {

std::unique_ptr<QIODevice> openmodelbron(const QString& naam)
{
    QString adres = naam;
    if (isnetadres(adres)) {
        auto buffer = std::make_unique<QBuffer>();
        buffer->open(QIODevice::ReadWrite);
        if (!laadnetbestand(adres, *buffer))
            return nullptr;
        return buffer;
    }
    auto bestand = std::make_unique<QFile>(naam);
    if (naam.isEmpty() || !bestand->open(QIODevice::ReadOnly))
        return nullptr;
    return bestand;
}

bool bewaarmodel(const QString& naam, const std::function<void(BinaryStream&)>& schrijf)
{
    if (naam.isEmpty())
        return false;
    QSaveFile bestand(naam);
    if (!bestand.open(QIODevice::WriteOnly))
        return false;
    try {
        // An exception other than StreamError passes on to the caller, also before commit, so the
        // old file stays then too.
        BinaryStream s(bestand);
        schrijf(s);
    } catch (const StreamError&) {
        return false; // the temporary file is dropped with the QSaveFile
    }
    return bestand.commit();
}

} // namespace pm
