#pragma once
// Protected storage for secrets (sign-in records holding access tokens): the
// platform's credential store. Answers arrive through callbacks, since a
// credential store may answer later (or ask the user first); calls on one store
// are answered in the order they were made.

#include <functional>
#include <map>
#include <optional>

#include <QByteArray>
#include <QString>

namespace platform {

class SecretStore {
public:
    using ReadDone = std::function<void(std::optional<QByteArray>)>;
    using Done = std::function<void(bool stored)>;

    virtual ~SecretStore() = default;

    // Answers the secret under `key`, or nothing when none is kept (or the store cannot be read).
    virtual void read(const QString& key, ReadDone done) = 0;
    // `stored` is false when the secret could only be kept for this run.
    virtual void write(const QString& key, const QByteArray& secret, Done done = {}) = 0;
    virtual void remove(const QString& key, Done done = {}) = 0;
};

// Secrets kept in memory for the run only: the test double, and what the app keeps
// when no credential store answers. Answers at once.
class MemorySecretStore final : public SecretStore {
public:
    void read(const QString& key, ReadDone done) override;
    void write(const QString& key, const QByteArray& secret, Done done = {}) override;
    void remove(const QString& key, Done done = {}) override;

    const std::map<QString, QByteArray>& secrets() const { return secrets_; }
    // Tests: what write() and remove() report.
    bool persists = true;

private:
    std::map<QString, QByteArray> secrets_;
};

} // namespace platform
