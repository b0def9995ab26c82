#pragma once
// What the model files of the modules share: how a name is opened for reading and
// how a file is written safely. A reader reports one of three outcomes and shows no message;
// the window turns a failure into one message naming the file and keeps the model it had.
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/binstream.h"

namespace pm {

enum class tleesuitkomst : std::uint8_t {
    gelezen,     // read cleanly
    beschadigd,  // the bytes are not a file of this kind, or end too early
    nietgeopend, // the file could not be opened, or the address not fetched
};

// An address (isnetadres) fetched whole through laadnetbestand, or the local file opened for
// reading. Null when neither can be done.
std::unique_ptr<QIODevice> openmodelbron(const QString& naam);

// Writes through a temporary file beside the target that is renamed over it, so a failure
// leaves the old file whole. False when the file could not be created, written or renamed.
bool bewaarmodel(const QString& naam, const std::function<void(BinaryStream&)>& schrijf);

} // namespace pm
