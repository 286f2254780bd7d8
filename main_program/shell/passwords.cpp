/*
 * Turns a typed password into text that can be stored, and checks an entry against such text. The
 * marker that hashing puts in front tells the check whether to verify a hash or to compare plain
 * text. Both paths that use libsodium initialise it first.
 */
#include "shell/passwords.h"

#include <sodium.h>
#include <stdexcept>

namespace shell {

namespace {
const QString kMarker = "#pw1#";
HashCost g_cost = HashCost::Interactive;

void initSodium()
{
    // The static makes the initialisation run once. sodium_init() returns 1 when the library was
    // already started, so only a negative result is a failure.
    static const bool ok = sodium_init() >= 0;
    if (!ok) throw std::runtime_error("The password library could not be started.");
}
} // namespace

void setHashCost(HashCost cost) { g_cost = cost; }

QString HashPassword(const QString& entry)
{
    initSodium();
    const QByteArray pw = entry.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const bool min = g_cost == HashCost::Minimum;
    if (crypto_pwhash_str(out, pw.constData(), pw.size(),
                          min ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          min ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("Out of memory while storing the password.");
    return kMarker + QString::fromLatin1(out);
}

PasswordCheck CheckPassword(const QString& entry, const QVariant& stored)
{
    PasswordCheck r;
    // No value and an empty text alike: a slot without a password is closed.
    if (stored.isNull()) return r;
    const QString s = stored.toString();
    if (s.isEmpty()) return r;
    if (s.startsWith(kMarker)) {
        initSodium();
        const QByteArray hash = s.mid(kMarker.size()).toLatin1();
        const QByteArray pw = entry.toUtf8();
        // The salt and cost are read from the hash string itself, so hashes made at either cost
        // setting verify here.
        r.matches = crypto_pwhash_str_verify(hash.constData(), pw.constData(), pw.size()) == 0;
        return r;
    }
    r.matches = (s == entry);
    r.needsRewrite = r.matches;
    return r;
}

} // namespace shell
