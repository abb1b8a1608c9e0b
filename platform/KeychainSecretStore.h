#pragma once
// Secrets in the platform's credential store through QtKeychain. Where no
// credential store answers (a desktop without one, CI), a secret written in this
// run is kept in memory for the run only: it is never written anywhere in the
// clear (QtKeychain's plain-text fallback stays off).

#include <memory>
#include <set>

#include <QObject>

#include "platform/SecretStore.h"

namespace platform {

class KeychainSecretStore final : public SecretStore {
public:
    // `service` names the app's entries in the credential store.
    explicit KeychainSecretStore(const QString& service);
    ~KeychainSecretStore() override;

    void read(const QString& key, ReadDone done) override;
    void write(const QString& key, const QByteArray& secret, Done done = {}) override;
    void remove(const QString& key, Done done = {}) override;

private:
    QString service_;
    // Parent of the running jobs, so that none answers after the store has gone.
    std::unique_ptr<QObject> jobs_;
    // Secrets of this run that the credential store refused, and keys removed in this
    // run (a read must not answer a secret the user has since removed).
    MemorySecretStore runOnly_;
    std::set<QString> runOnlyKeys_;
};

} // namespace platform
