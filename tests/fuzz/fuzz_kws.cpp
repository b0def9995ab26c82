// A data file of either layout read through a memory stream; a data set that loads must store and
// load again, and reading it from a stream that cannot seek (field by field) must give the same
// data set.
#include <QBuffer>
#include <cstring>

#include "core/setup.h"
#include "fuzzsupport.h"

using namespace pm;

namespace {

std::unique_ptr<tsetup> laadbytes(QByteArray& bytes, bool& gelukt)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BinaryStream s(buffer);
    return tsetup::load(s, &gelukt);
}

class Doorlopend : public QIODevice {
public:
    explicit Doorlopend(const QByteArray& data) : data_(data) {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return data_.size() - bij_ + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* into, qint64 n) override
    {
        n = std::min<qint64>(n, data_.size() - bij_);
        std::memcpy(into, data_.constData() + bij_, static_cast<std::size_t>(n));
        bij_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray& data_;
    qint64 bij_ = 0;
};

QByteArray opgeslagen(tsetup& set)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    BinaryStream w(out);
    set.store(w);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes = fuzz::bytesOf(data, size);
    bool gelukt = false;
    auto set = laadbytes(bytes, gelukt);
    // The oldest layout, without a version word, is told by reading back: it needs a seek.
    const bool versiewoord = size >= 2 && static_cast<std::int16_t>(data[0] | data[1] << 8) <= 0;
    if (versiewoord) {
        Doorlopend d(bytes);
        d.open(QIODevice::ReadOnly);
        BinaryStream s(d);
        bool ookgelukt = false;
        auto veldvoorveld = tsetup::load(s, &ookgelukt);
        if (ookgelukt != gelukt || (gelukt && opgeslagen(*veldvoorveld) != opgeslagen(*set)))
            __builtin_trap();
    }
    if (!gelukt)
        return 0;
    QByteArray bewaard = opgeslagen(*set);
    auto terug = laadbytes(bewaard, gelukt);
    // What we wrote ourselves must read back, with every case.
    if (!gelukt || terug->personen().Count() != set->personen().Count()
        || terug->variabelen().Count() != set->variabelen().Count())
        __builtin_trap();
    return 0;
}
