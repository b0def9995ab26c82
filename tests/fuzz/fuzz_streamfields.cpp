// The text and list fields every file of the program is made of, and member codes.
#include <QBuffer>

#include "core/errors.h"
#include "core/streamfields.h"
#include "fuzzsupport.h"
#include "platform/codepage.h"

using namespace pm;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    QByteArray bytes = fuzz::bytesOf(data + 1, size - 1);
    if (data[0] % 8 == 7) {
        tset set{};
        (void)tekstnaarset(decode1252(bytes), set);
        (void)setnaartekst(set);
        return 0;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BinaryStream s(buffer);
    QStringList lijst;
    try {
        // Fields follow one another in a file: read the chosen kind until the bytes run out.
        while (!s.atEnd()) {
            switch (data[0] % 8) {
            case 0: (void)leeskortetekst(s); break;
            case 1: (void)leespchar(s); break;
            case 2: (void)leestekst(s); break;
            case 3: (void)leestekstlijst(s); break;
            case 4: leeslijst(s, lijst); break;
            case 5: leeslijst2(s, lijst); break;
            case 6: {
                const std::uint8_t k = s.readU8();
                (void)((k & 1) ? leeskortetekst(s) : leestekst(s));
                break;
            }
            }
        }
    } catch (const StreamError&) {
    } catch (const RangeError&) {
    }
    return 0;
}
