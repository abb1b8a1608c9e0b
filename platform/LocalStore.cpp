/*
 * Loads one JSON object into memory on construction and rewrites the whole file after each change.
 * load() leaves the record empty when the file is absent or unusable; bad content is moved away by
 * setAside(), while a file that cannot be opened or moved sets writeBlocked_, and flush() then
 * refuses for the life of the object. The changing methods update memory first and return the
 * result of flush(), so after a false the file may lag behind data().
 */
#include "platform/LocalStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {

LocalStore::LocalStore(const QString& name, const QString& folder)
    : name_(name)
    , folder_(folder.isEmpty() ? dataFolder() : folder)
{
    load();
}

QString LocalStore::dataFolder()
{
    const QString overridden = qEnvironmentVariable("ZANDREL_DATA_DIR");
    if (!overridden.isEmpty())
        return overridden;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString LocalStore::filePath() const
{
    return QDir(folder_).filePath(name_ + QStringLiteral(".json"));
}

void LocalStore::load()
{
    QFile file(filePath());
    // An absent file is no problem: the record starts empty and the first flush() creates the
    // file.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        // Unreadable but present: keep it as it is and never write over it.
        problem_ = QStringLiteral("cannot be read: ") + file.errorString();
        writeBlocked_ = true;
        qWarning("LocalStore %s: %s", qPrintable(name_), qPrintable(problem_));
        return;
    }
    const QByteArray bytes = file.readAll();
    // Closed here because setAside() may rename the file next, which some platforms refuse while
    // it is open.
    file.close();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        setAside(QStringLiteral("not valid JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset));
        return;
    }
    if (!doc.isObject()) {
        setAside(QStringLiteral("not a JSON object"));
        return;
    }
    data_ = doc.object();
}

void LocalStore::setAside(const QString& why)
{
    problem_ = why;
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = filePath() + QStringLiteral(".broken-") + stamp;
    QString target = base;
    // The stamp counts whole seconds, so a second bad file within the same second gets "-1" after
    // the stamp, the next "-2".
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    if (QFile::rename(filePath(), target)) {
        setAside_ = target;
        qWarning("LocalStore %s: the stored file is %s; kept as %s, starting with defaults", qPrintable(name_),
                 qPrintable(why), qPrintable(target));
    } else {
        // The bad file still has the record's own name, so the next flush() would replace it.
        writeBlocked_ = true;
        qWarning("LocalStore %s: the stored file is %s and cannot be moved aside; changes stay in memory",
                 qPrintable(name_), qPrintable(why));
    }
}

bool LocalStore::setValue(const QString& key, const QJsonValue& value)
{
    data_.insert(key, value);
    return flush();
}

bool LocalStore::remove(const QString& key)
{
    data_.remove(key);
    return flush();
}

bool LocalStore::clear()
{
    // The file is not deleted; it is rewritten with an empty object.
    data_ = QJsonObject();
    return flush();
}

bool LocalStore::flush()
{
    if (writeBlocked_)
        return false;
    // mkpath() also succeeds when the folder already exists.
    if (!QDir().mkpath(folder_)) {
        qWarning("LocalStore %s: cannot create %s", qPrintable(name_), qPrintable(folder_));
        return false;
    }
    // QSaveFile writes a temporary file and renames it over the old one on commit,
    // so the file on disk is always either the old record or the new one.
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning("LocalStore %s: cannot write: %s", qPrintable(name_), qPrintable(file.errorString()));
        return false;
    }
    // The result needs no check here: QSaveFile remembers a failed write, and commit() then
    // returns false and keeps the old file.
    file.write(QJsonDocument(data_).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        qWarning("LocalStore %s: cannot write: %s", qPrintable(name_), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

} // namespace platform
