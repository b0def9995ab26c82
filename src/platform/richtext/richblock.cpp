/*
 * Reads and writes a document stored as a 32-bit length, a header of fixed size and the bytes; the
 * length counts the document alone.
 */
#include "platform/richtext/richblock.h"

namespace pm {

RichBlock readRichBlock(BinaryStream& in, int headerSize)
{
    RichBlock b;
    const std::int32_t length = in.readI32();
    b.header = in.readBytes(headerSize);
    if (length > 0) {
        in.require(length);
        b.document = in.readBytes(length);
    }
    return b;
}

void writeRichBlock(BinaryStream& out, const RichBlock& block, int headerSize)
{
    // Cut or zero-padded to fit: for a size of 16, 10 bytes gain 6 zeros.
    QByteArray header = block.header.left(headerSize);
    header.append(QByteArray(headerSize - header.size(), '\0'));
    out.writeI32(static_cast<std::int32_t>(block.document.size()));
    out.writeBytes(header);
    if (!block.document.isEmpty())
        out.writeBytes(block.document);
}

} // namespace pm
