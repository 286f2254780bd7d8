#pragma once
#include <QString>
#include <QVariant>

namespace shell {

// Stored form of a password: a marker, then a salted Argon2id hash string.
// A stored value without the marker is an older clear-text password.
QString HashPassword(const QString& entry);

struct PasswordCheck {
    bool matches = false;
    bool needsRewrite = false;   // matched a clear-text value: store HashPassword(entry)
};
// A missing (null) or empty stored value matches nothing; a hashed value matches when
// the hash agrees; clear text matches exactly, letter case included.
PasswordCheck CheckPassword(const QString& entry, const QVariant& stored);

// Hashing work: interactive for real use; tests choose the minimum so that
// hundreds of hashes stay fast. Verification reads the cost from the stored value.
enum class HashCost { Interactive, Minimum };
void setHashCost(HashCost cost);

} // namespace shell
