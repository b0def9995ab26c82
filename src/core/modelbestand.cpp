/*
 * Opens model sources and writes model files, with the messages that go with failures. Reading
 * hands back an open device, a filled buffer for an address or a QFile for a local name, and null
 * on failure. Saving builds the whole content in memory before the target is touched.
 */
#include "core/modelbestand.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

#include "core/mynet.h"
#include "core/streamfields.h"
#include "core/taal.h"

namespace pm {

std::unique_ptr<QIODevice> openmodelbron(const QString& naam)
{
    // isnetadres rewrites its argument; the copy keeps naam as given for the local route.
    QString adres = naam;
    if (isnetadres(adres)) {
        auto buffer = std::make_unique<QBuffer>();
        buffer->open(QIODevice::ReadWrite);
        if (!laadnetbestand(adres, *buffer))
            return nullptr;
        return buffer;
    }
    return openlokaalmodel(naam);
}

std::unique_ptr<QIODevice> openlokaalmodel(const QString& naam)
{
    auto bestand = std::make_unique<QFile>(naam);
    if (naam.isEmpty() || !bestand->open(QIODevice::ReadOnly))
        return nullptr;
    return bestand;
}

void meldmodelleesfout(const QString& naam, tleesuitkomst uitkomst)
{
    if (uitkomst == tleesuitkomst::nietgeopend)
        melding(QStringLiteral("Cannot open ") + naam, QString(), mtWarning, mbOK);
    else if (uitkomst == tleesuitkomst::beschadigd)
        melding(QStringLiteral("Cannot read ") + naam + QStringLiteral(": the file is damaged"), QString(), mtWarning,
                mbOK);
}

bool meldnieuwereversie(std::int32_t versie, std::int32_t eigen)
{
    // Equal versions are accepted: with eigen 5, files of version 5 or lower pass and 6 gives the
    // warning.
    if (versie <= eigen)
        return false;
    melding(QStringLiteral("File is made with a more recent version of quorvel"), QString(), mtWarning, mbOK);
    return true;
}

bool bewaarmodelofmeld(const QString& naam, const std::function<void(BinaryStream&)>& schrijf)
{
    if (bewaarmodel(naam, schrijf))
        return true;
    melding(QStringLiteral("Cannot save ") + naam, QString(), mtWarning, mbOK);
    return false;
}

bool bewaarmodel(const QString& naam, const std::function<void(BinaryStream&)>& schrijf)
{
    if (naam.isEmpty())
        return false;
    // A StreamError from schrijf ends the save before a file is opened, so a half-built model
    // cannot reach the disk.
    QBuffer inhoud;
    inhoud.open(QIODevice::WriteOnly);
    BinaryStream s(inhoud);
    try {
        schrijf(s);
    } catch (const StreamError&) {
        return false;
    }
    // Unbuffered, so that a short write (a full disk, a size limit) shows here: a buffered
    // flush let a cut-off file be committed as a success. The temporary file is dropped with
    // the QSaveFile.
    QSaveFile bestand(naam);
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray& bytes = inhoud.data();
    if (bestand.write(bytes) != bytes.size() || !bestand.commit())
        return false;
    // Runs only once the commit has succeeded, so a failed save yields no more than the failure
    // message of bewaarmodelofmeld.
    meldverlorenteksten(s, naam);
    return true;
}

} // namespace pm
