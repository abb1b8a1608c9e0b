#pragma once
// Scriptable native extensions for tests: every call is recorded, results are set
// per function, statuses are injected, and any extension can be made missing.

#include <algorithm>
#include <map>
#include <stdexcept>
#include <memory>
#include <set>
#include <vector>

#include <QPointer>

#include "platform/ExtensionContext.h"

class FakeExtensionHost final : public platform::ExtensionHost {
public:
    FakeExtensionHost() = default;
    // A context that outlives its host records nothing more and answers nothing.
    ~FakeExtensionHost() override { *script_ = Script{nullptr, nullptr}; }

    struct Call {
        QString extension;
        QString function;
        QVariantList arguments;
    };

    // Extensions answered with no context.
    std::set<QString> missing;
    // Results by "extension id/function name"; an unset function answers an invalid QVariant.
    std::map<QString, QVariant> results;
    // Functions that throw, by "extension id/function name".
    std::set<QString> throwing;

    std::vector<Call> calls() const { return log_->calls; }
    // The names of the functions called on `extension`, in order.
    QStringList functions(const QString& extension) const
    {
        QStringList names;
        for (const Call& c : log_->calls)
            if (c.extension == extension)
                names << c.function;
        return names;
    }
    const Call* lastCall(const QString& extension, const QString& function) const
    {
        for (auto it = log_->calls.rbegin(); it != log_->calls.rend(); ++it)
            if (it->extension == extension && it->function == function)
                return &*it;
        return nullptr;
    }
    int created(const QString& extension) const { return count(log_->created, extension); }
    int disposed(const QString& extension) const { return count(log_->disposed, extension); }
    void setResult(const QString& extension, const QString& function, const QVariant& value)
    {
        results[extension + QLatin1Char('/') + function] = value;
    }

    // Sends a status event from every live, undisposed context of `extension`.
    void emitStatus(const QString& extension, const QString& code, const QString& level = QString())
    {
        for (const QPointer<Context>& c : contexts_)
            if (c && c->id == extension && !c->disposedFlag)
                emit c->status(code, level);
    }

    std::unique_ptr<platform::ExtensionContext> createExtensionContext(const QString& id, const QString&) override
    {
        if (missing.count(id))
            return nullptr;
        log_->created.push_back(id);
        auto context = std::make_unique<Context>(id, this);
        contexts_.push_back(context.get());
        return context;
    }

private:
    struct Log {
        std::vector<Call> calls;
        std::vector<QString> created;
        std::vector<QString> disposed;
    };

    struct Script {
        std::map<QString, QVariant>* results;
        std::set<QString>* throwing;
    };

    class Context final : public platform::ExtensionContext {
    public:
        Context(QString i, FakeExtensionHost* h) : id(std::move(i)), log(h->log_), script(h->script_) {}
        QVariant call(const QString& function, const QVariantList& arguments) override
        {
            if (disposedFlag || !script->results)
                return {};
            log->calls.push_back({id, function, arguments});
            const QString key = id + QLatin1Char('/') + function;
            if (script->throwing->count(key))
                throw std::runtime_error("native call failed");
            const auto it = script->results->find(key);
            return it == script->results->end() ? QVariant() : it->second;
        }
        void dispose() override
        {
            disposedFlag = true;
            log->disposed.push_back(id);
        }
        QString id;
        bool disposedFlag = false;
        std::shared_ptr<Log> log;
        std::shared_ptr<Script> script;
    };

    static int count(const std::vector<QString>& ids, const QString& id)
    {
        return int(std::count(ids.begin(), ids.end(), id));
    }

    std::shared_ptr<Log> log_ = std::make_shared<Log>();
    std::shared_ptr<Script> script_ = std::make_shared<Script>(Script{&results, &throwing});
    std::vector<QPointer<Context>> contexts_;
};
