/*
 * Keeps a password in one of four forms and checks typed text against it. uitopgeslagen turns
 * stored text into a form, nieuw makes a salted hash from a new password, klopt compares, and
 * opgeslagen gives the text to store. A value in the old form can still be checked, but is written
 * out as a hash.
 */
#include "core/wachtwoord.h"

#include "platform/codepage.h"

#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace pm {

namespace {
// Text without this prefix is taken for the old form, so changing the prefix would make existing
// hashes read as old passwords.
const QString kMerk = QStringLiteral("{PBKDF2-SHA256}");
// The count is stored with each hash, so raising it leaves existing hashes checkable; it must stay
// within the two limits below.
constexpr int kRondes = 600000;
// A stored count outside this range is not ours; refusing it keeps a doctored file from
// stalling the check for minutes.
constexpr int kMinRondes = 100000;
constexpr int kMaxRondes = 10000000;
constexpr int kZoutBytes = 16;
constexpr int kHashBytes = 32;

// Hashes the UTF-8 bytes, so setting and checking agree on accented letters. A failure throws
// instead of returning the zero-filled buffer as a hash.
QByteArray pbkdf2(const QString& wachtwoord, const QByteArray& zout, int rondes)
{
    const QByteArray tekst = wachtwoord.toUtf8();
    QByteArray uit(kHashBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(tekst.constData(), static_cast<int>(tekst.size()),
                          reinterpret_cast<const unsigned char*>(zout.constData()), static_cast<int>(zout.size()),
                          rondes, EVP_sha256(), kHashBytes, reinterpret_cast<unsigned char*>(uit.data())) != 1)
        throw std::runtime_error("password hashing failed");
    return uit;
}

bool gelijk(const QByteArray& a, const QByteArray& b)
{
    // CRYPTO_memcmp takes a time that does not depend on where the bytes differ; it needs equal
    // lengths, hence the size test first.
    return a.size() == b.size() && CRYPTO_memcmp(a.constData(), b.constData(), static_cast<size_t>(a.size())) == 0;
}

// The old form turns each printable character c (33..126) into 33 + (c - 33 + 47) mod 94 and
// keeps every other byte; the substitution is its own inverse.
unsigned char oudeSubstitutie(unsigned char c)
{
    if (c < 33 || c > 126)
        return c;
    // For example 65 becomes 33 + 79 mod 94 = 112, and 112 becomes 33 + 126 mod 94 = 65 again.
    return static_cast<unsigned char>(33 + (c - 33 + 47) % 94);
}
} // namespace

twachtwoord twachtwoord::uitopgeslagen(const QString& waarde)
{
    twachtwoord w;
    if (waarde.isEmpty())
        return w;
    if (!waarde.startsWith(kMerk)) {
        QByteArray b = encode1252(waarde);
        for (char& c : b)
            c = static_cast<char>(oudeSubstitutie(static_cast<unsigned char>(c)));
        w.vorm_ = Vorm::oud;
        w.oud_ = decode1252(b);
        return w;
    }
    // Set before parsing, so each early return below yields a value that klopt refuses and
    // opgeslagen writes back unchanged.
    w.vorm_ = Vorm::onleesbaar;
    w.oud_ = waarde;
    // The parts are count, salt and hash; base64 has no dollar sign, so the split cannot cut
    // through one.
    const QStringList delen = waarde.mid(kMerk.size()).split(QChar('$'));
    if (delen.size() != 3)
        return w;
    bool ok = false;
    const int rondes = delen[0].toInt(&ok);
    const auto zout = QByteArray::fromBase64Encoding(delen[1].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto hash = QByteArray::fromBase64Encoding(delen[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // A longer salt is accepted, but the hash must be exactly 32 bytes, the length pbkdf2
    // produces.
    if (!ok || rondes < kMinRondes || rondes > kMaxRondes || !zout || !hash || zout.decoded.size() < kZoutBytes ||
        hash.decoded.size() != kHashBytes)
        return w;
    w.vorm_ = Vorm::hash;
    w.oud_.clear();
    w.rondes_ = rondes;
    w.zout_ = zout.decoded;
    w.hash_ = hash.decoded;
    return w;
}

// An empty password means no password, and klopt then accepts any input.
twachtwoord twachtwoord::nieuw(const QString& wachtwoord)
{
    twachtwoord w;
    if (wachtwoord.isEmpty())
        return w;
    w.zout_.resize(kZoutBytes);
    // A fresh salt makes two hashes of the same password differ.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(w.zout_.data()), kZoutBytes) != 1)
        throw std::runtime_error("no random bytes for the password salt");
    w.vorm_ = Vorm::hash;
    w.rondes_ = kRondes;
    w.hash_ = pbkdf2(wachtwoord, w.zout_, kRondes);
    return w;
}

bool twachtwoord::klopt(const QString& getypt) const
{
    switch (vorm_) {
    case Vorm::geen: return true;
    case Vorm::oud: return gelijk(getypt.toUtf8(), oud_.toUtf8());
    case Vorm::hash: return gelijk(pbkdf2(getypt, zout_, rondes_), hash_);
    case Vorm::onleesbaar: return false;
    }
    return false;
}

// For the old form each call makes a new salt and runs the full hashing, so it is slow, can throw
// and gives different text each time; the object itself stays in the old form.
QString twachtwoord::opgeslagen() const
{
    switch (vorm_) {
    case Vorm::geen: return QString();
    case Vorm::oud: return nieuw(oud_).opgeslagen();
    case Vorm::hash:
        return kMerk + QString::number(rondes_) + QChar('$') + QString::fromLatin1(zout_.toBase64()) + QChar('$') +
               QString::fromLatin1(hash_.toBase64());
    case Vorm::onleesbaar: return oud_;
    }
    return QString();
}

} // namespace pm
