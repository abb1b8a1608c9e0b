/*
 * Reads, writes and deletes secrets through asynchronous QtKeychain jobs, with a memory store that
 * takes over for each key changed in this run. write() and remove() mark the key before their job
 * starts, and read() sends a marked key to memory without asking the credential store. The jobs
 * are children of one QObject, which is also the context of their handlers, so destroying the
 * store drops the answers still pending.
 */
#include "platform/KeychainSecretStore.h"

#include <qt6keychain/keychain.h>

namespace platform {

namespace {
template <typename JobT>
JobT* makeJob(const QString& service, const QString& key, QObject* parent)
{
    auto* job = new JobT(service, parent);
    // The job deletes itself after it has finished, so no caller keeps the pointer and the
    // handlers can still read the result from it.
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}
} // namespace

KeychainSecretStore::KeychainSecretStore(const QString& service)
    : service_(service)
    , jobs_(std::make_unique<QObject>())
{
}

KeychainSecretStore::~KeychainSecretStore() = default;

void KeychainSecretStore::read(const QString& key, ReadDone done)
{
    if (runOnlyKeys_.count(key)) {
        runOnly_.read(key, std::move(done));
        return;
    }
    auto* job = makeJob<QKeychain::ReadPasswordJob>(service_, key, jobs_.get());
    QObject::connect(job, &QKeychain::Job::finished, jobs_.get(), [job, done = std::move(done)](QKeychain::Job*) {
        std::optional<QByteArray> secret;
        // A missing entry and a failed read both answer an empty optional; only the failure is
        // logged.
        if (job->error() == QKeychain::NoError)
            secret = job->binaryData();
        else if (job->error() != QKeychain::EntryNotFound)
            qWarning("SecretStore: the credential store cannot be read (%s)", qPrintable(job->errorString()));
        if (done)
            done(secret);
    });
    job->start();
}

void KeychainSecretStore::write(const QString& key, const QByteArray& secret, Done done)
{
    // Kept for the run at once, so a read made before the credential store answers
    // sees the new secret.
    runOnlyKeys_.insert(key);
    runOnly_.write(key, secret);
    auto* job = makeJob<QKeychain::WritePasswordJob>(service_, key, jobs_.get());
    job->setBinaryData(secret);
    QObject::connect(job, &QKeychain::Job::finished, jobs_.get(), [job, done = std::move(done)](QKeychain::Job*) {
        const bool stored = job->error() == QKeychain::NoError;
        if (!stored)
            qWarning("SecretStore: no credential store answered (%s); the secret is kept for this run only",
                     qPrintable(job->errorString()));
        // False speaks of the credential store alone: read() still goes to the copy in memory.
        if (done)
            done(stored);
    });
    job->start();
}

void KeychainSecretStore::remove(const QString& key, Done done)
{
    // The mark stays even if the delete job fails, so the old entry is not read back in this run.
    runOnlyKeys_.insert(key);
    runOnly_.remove(key);
    auto* job = makeJob<QKeychain::DeletePasswordJob>(service_, key, jobs_.get());
    QObject::connect(job, &QKeychain::Job::finished, jobs_.get(), [job, done = std::move(done)](QKeychain::Job*) {
        // An entry that was not there counts as removed.
        const bool removed = job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
        if (done)
            done(removed);
    });
    job->start();
}

} // namespace platform
