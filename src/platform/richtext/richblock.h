#pragma once
// A document as files embed it: an int32 length L, a header of fixed size that travels
// unchanged (0 bytes for a plain block, 40 for an assignment text), then L document bytes.
#include <QByteArray>

#include "platform/binstream.h"

namespace pm {

struct RichBlock {
    QByteArray header;
    QByteArray document;
};

// A length below 1 reads as an empty document. Throws StreamError when the stream holds fewer
// bytes than the header and the length claim.
RichBlock readRichBlock(BinaryStream& in, int headerSize);
// The header is padded with zero bytes or cut to headerSize.
void writeRichBlock(BinaryStream& out, const RichBlock& block, int headerSize);

} // namespace pm
