/*
 * Keeps secrets in an in-memory map and answers each call before it returns, so a caller's
 * callback runs inside its own call.
 */
#include "platform/SecretStore.h"

namespace platform {

void MemorySecretStore::read(const QString& key, ReadDone done)
{
    const auto it = secrets_.find(key);
    std::optional<QByteArray> secret;
    if (it != secrets_.end())
        secret = it->second;
    // An empty callback is allowed; calling one would throw std::bad_function_call.
    if (done)
        done(secret);
}

void MemorySecretStore::write(const QString& key, const QByteArray& secret, Done done)
{
    secrets_[key] = secret;
    if (done)
        done(persists);
}

void MemorySecretStore::remove(const QString& key, Done done)
{
    secrets_.erase(key);
    if (done)
        done(persists);
}

} // namespace platform
