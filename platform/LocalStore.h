#pragma once
// One named record of the local key-value store: a JSON object kept in a file of
// the app's data folder. Every change is written at once and atomically, so a
// crash while writing leaves the previous file whole. A file that cannot be read
// as a JSON object is set aside under a new name (never overwritten, never
// deleted) and the record starts empty, so the app starts with its defaults.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace platform {

class LocalStore {
public:
    // `folder` empty: the app's data folder (see dataFolder()).
    explicit LocalStore(const QString& name, const QString& folder = QString());

    const QString& name() const { return name_; }
    QString filePath() const;

    bool contains(const QString& key) const { return data_.contains(key); }
    // Undefined when the key is absent.
    QJsonValue value(const QString& key) const { return data_.value(key); }
    const QJsonObject& data() const { return data_; }

    // Each change is kept in memory and written at once; the result says whether the
    // file now holds it (a failed write leaves the value in memory for the run).
    bool setValue(const QString& key, const QJsonValue& value);
    bool remove(const QString& key);
    bool clear();
    bool flush();

    // Where an unreadable file was moved when the record was opened, or empty.
    const QString& setAsidePath() const { return setAside_; }
    // Why the file on disk was not used, or empty when it was read (or absent).
    const QString& problem() const { return problem_; }

    // The app's own data folder; ZANDREL_DATA_DIR overrides it (tests).
    static QString dataFolder();

private:
    void load();
    void setAside(const QString& why);

    QString name_;
    QString folder_;
    QJsonObject data_;
    QString setAside_;
    QString problem_;
    // Set when an unreadable file could not be moved away: writing would destroy it.
    bool writeBlocked_ = false;
};

} // namespace platform
