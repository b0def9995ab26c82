#pragma once
// The settings password as the settings file keeps it. New passwords are stored as a salted
// PBKDF2-HMAC-SHA-256 hash behind a marker; files of older versions hold the password under a
// byte-for-byte substitution, which is still read but never written.
#include <QByteArray>
#include <QString>

namespace pm {

class twachtwoord {
public:
    // No password: every text passes and nothing is asked.
    twachtwoord() = default;

    // From the stored value: empty, the hashed form, or the old substituted form.
    static twachtwoord uitopgeslagen(const QString& waarde);
    // A fresh salt and hash; an empty text removes the password.
    static twachtwoord nieuw(const QString& wachtwoord);

    bool leeg() const { return vorm_ == Vorm::geen; }
    // The salted hash: neither empty, nor the old form, nor a value that cannot be read.
    bool gehasht() const { return vorm_ == Vorm::hash; }
    bool klopt(const QString& getypt) const;
    // What the file receives: empty, or the hashed form (an old-form password is hashed first).
    QString opgeslagen() const;

private:
    enum class Vorm { geen, oud, hash, onleesbaar };
    Vorm vorm_ = Vorm::geen;
    QString oud_;
    int rondes_ = 0;
    QByteArray zout_;
    QByteArray hash_;
};

} // namespace pm
