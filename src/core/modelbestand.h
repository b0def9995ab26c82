#pragma once
// What the model files of the modules share: how a name is opened for reading and
// how a file is written safely. A reader reports one of its outcomes and shows no message (but
// the warning of a newer version); the window turns a failure into one message naming the file
// and keeps the model it had.
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/binstream.h"

namespace pm {

enum class tleesuitkomst : std::uint8_t {
    gelezen,        // read cleanly
    beschadigd,     // the bytes are not a file of this kind, or end too early
    nietgeopend,    // the file could not be opened, or the address not fetched
    nieuwereversie, // made by a newer version; the reader has shown its warning
};

// An address (isnetadres) fetched whole through laadnetbestand, or the local file opened for
// reading. Null when neither can be done.
std::unique_ptr<QIODevice> openmodelbron(const QString& naam);

// The local file naam opened for reading; null when it cannot be.
std::unique_ptr<QIODevice> openlokaalmodel(const QString& naam);

// Writes through a temporary file beside the target that is renamed over it, so a failure
// leaves the old file whole. False when the file could not be created, written or renamed.
bool bewaarmodel(const QString& naam, const std::function<void(BinaryStream&)>& schrijf);
// The same, telling a failure as "Cannot save " and the name.
bool bewaarmodelofmeld(const QString& naam, const std::function<void(BinaryStream&)>& schrijf);

// A new T read from bron by T::lees(BinaryStream&); null, with the outcome, when there is no
// source or the bytes are not read cleanly.
template <class T> std::unique_ptr<T> leesmodeluit(std::unique_ptr<QIODevice> bron, tleesuitkomst& uitkomst)
{
    if (!bron) {
        uitkomst = tleesuitkomst::nietgeopend;
        return nullptr;
    }
    BinaryStream s(*bron);
    auto d = std::make_unique<T>();
    uitkomst = d->lees(s);
    if (uitkomst != tleesuitkomst::gelezen)
        return nullptr;
    return d;
}

// The message of a file that could not be opened or is damaged; none for the other outcomes.
void meldmodelleesfout(const QString& naam, tleesuitkomst uitkomst);

// True, after the warning that the file is made with a newer version, when versie is beyond
// eigen: the reader then gives nieuwereversie and changes nothing.
bool meldnieuwereversie(std::int32_t versie, std::int32_t eigen);

// The local file naam read into a new T that remembers it in T::bestandsnaam; null and the
// outcome when it cannot be read.
template <class T> std::unique_ptr<T> laadmodelbestand(const QString& naam, tleesuitkomst& uitkomst)
{
    auto d = leesmodeluit<T>(openlokaalmodel(naam), uitkomst);
    if (d)
        d->bestandsnaam = naam;
    return d;
}

// What the settings documents of the modules share, for a T with lees(BinaryStream&) and
// schrijf(BinaryStream&) const: the name it was read from, its save and its loads.
template <class T> class tmodeldocument {
public:
    QString bestandsnaam; // not stored

    // Through a temporary file renamed over the target; a failure is reported naming the file,
    // and the old file stays whole.
    bool bewaar(const QString& naam) const
    {
        return bewaarmodelofmeld(naam, [this](BinaryStream& s) { static_cast<const T&>(*this).schrijf(s); });
    }
    // A local file read into a new document that remembers its name; null and the outcome when
    // it cannot be read.
    static std::unique_ptr<T> laadvanbestand(const QString& naam, tleesuitkomst& uitkomst)
    {
        return laadmodelbestand<T>(naam, uitkomst);
    }
    // The same from a local file or an http(s) address; the name is not kept.
    static std::unique_ptr<T> laadvanurl(const QString& naam, tleesuitkomst& uitkomst)
    {
        return leesmodeluit<T>(openmodelbron(naam), uitkomst);
    }
    // One message naming the file for damage or a failed open; nothing for the other outcomes.
    static void meldleesfout(const QString& naam, tleesuitkomst uitkomst) { meldmodelleesfout(naam, uitkomst); }
};

// A start file, or an address when adres, read into slot. A failure is told once and leaves
// slot as it was; false then.
template <class T> bool leesstartmodel(std::unique_ptr<T>& slot, const QString& naam, bool adres)
{
    tleesuitkomst uitkomst = tleesuitkomst::gelezen;
    auto d = adres ? leesmodeluit<T>(openmodelbron(naam), uitkomst) : laadmodelbestand<T>(naam, uitkomst);
    if (!d) {
        meldmodelleesfout(naam, uitkomst);
        return false;
    }
    slot = std::move(d);
    return true;
}


} // namespace pm
