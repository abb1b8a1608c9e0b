// The "zdData" preferences: first run, Facebook sign-in record, language, output
// size and rating counter. Every change is written at once.

#include <QJsonDocument>
#include <QPointer>

#include "app/OutputSizes.h"
#include "app/SettingsPanel.h"
#include "app/TextBundle.h"
#include "app/ratePanel.h"
#include "app/ZandrelPad.h"
#include "platform/Device.h"
#include "platform/LocalStore.h"
#include "platform/Scheduler.h"
#include "platform/SecretStore.h"

namespace {
const QString kStoreName = QStringLiteral("zdData");
const QString kFirstOpened = QStringLiteral("firstOpened");
const QString kFacebookService = QStringLiteral("facebookService");
const QString kLanguage = QStringLiteral("language");
const QString kDpi = QStringLiteral("dpi");
const QString kSaveCount = QStringLiteral("saveCount");
const QString kNothanks = QStringLiteral("nothanks");

// The sign-in record holds an access token, so the plain record keeps only this
// marker; the record itself lives in the secret store under the same key.
const QString kInSecretStore = QStringLiteral("in-secret-store");

// The prompt opens from this many counted saves on.
constexpr int kRateAfterSaves = 6;

std::optional<QJsonObject> parseRecord(const std::optional<QByteArray>& secret)
{
    if (!secret)
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(*secret);
    if (!doc.isObject())
        return std::nullopt;
    return doc.object();
}
} // namespace

platform::SecretStore& ZandrelPad::secrets()
{
    if (platform_.secrets)
        return *platform_.secrets;
    if (!ownSecrets_)
        ownSecrets_ = std::make_unique<platform::MemorySecretStore>();
    return *ownSecrets_;
}

platform::LocalStore& ZandrelPad::preferences()
{
    if (!zdSharedObj)
        zdSharedObj = std::make_unique<platform::LocalStore>(kStoreName, platform_.dataFolder);
    return *zdSharedObj;
}

void ZandrelPad::getZdSharedObj()
{
    zdSharedObj.reset();
    platform::LocalStore& store = preferences();

    firstCame = store.contains(kFirstOpened) && store.value(kFirstOpened).toBool();

    const QJsonValue facebook = store.value(kFacebookService);
    if (facebook.isObject()) {
        // A record found in the clear (written by hand or by an older build) moves
        // into the secret store before anything else reads the file again.
        const QJsonObject record = facebook.toObject();
        setFacebookStageAndSaredObj(record, true);
        setFacebookStageAndSaredObj(record, false);
    } else if (facebook.toString() == kInSecretStore) {
        facebookService.reset();
        QPointer<ZandrelPad> self(this);
        const int changesBefore = facebookRecordChanges_;
        secrets().read(kFacebookService, [self, changesBefore](std::optional<QByteArray> secret) {
            // A sign-in or log-out made while the secret store was answering wins over the
            // old record: the answer is what the store held before it.
            if (self && !self->facebookService && self->facebookRecordChanges_ == changesBefore)
                self->setFacebookStageAndSaredObj(parseRecord(secret), false);
        });
    } else {
        facebookService.reset();
    }

    if (store.contains(kLanguage)) {
        setLanguageSaredObj(store.value(kLanguage).toString(), false);
    } else {
        QString first = platform_.device->locales().value(0);
        first.replace(QLatin1Char('-'), QLatin1Char('_'));
        setLanguageSaredObj(TextBundle::isLocale(first) ? first : QStringLiteral("en_US"));
    }

    if (store.contains(kDpi))
        setDpiSharedObj(store.value(kDpi).toString());
    else
        setDpiSharedObj(defaultOutputSize(platform_.device->hasCamera(), int(width_)));
}

void ZandrelPad::setFirstOpened()
{
    preferences().setValue(kFirstOpened, true);
    firstCame = true;
}

void ZandrelPad::setFacebookStageAndSaredObj(const std::optional<QJsonObject>& record, bool persist)
{
    if (!persist) {
        facebookService = record;
        return;
    }
    ++facebookRecordChanges_;
    if (record) {
        secrets().write(kFacebookService, QJsonDocument(*record).toJson(QJsonDocument::Compact));
        preferences().setValue(kFacebookService, kInSecretStore);
    } else {
        secrets().remove(kFacebookService);
        preferences().setValue(kFacebookService, QJsonValue::Null);
    }
}

void ZandrelPad::setLanguageSaredObj(const QString& lang, bool)
{
    // Stored whatever the flag says; a code that is not one of the eleven gives en_US.
    // Every view takes its texts again at once.
    language = TextBundle::setLocale(lang);
    preferences().setValue(kLanguage, language);
    if (_settingsPanel)
        _settingsPanel->languageSelecting();
}

void ZandrelPad::setDpiSharedObj(const QString& size)
{
    preferences().setValue(kDpi, size);
    QPointer<ZandrelPad> self(this);
    platform_.scheduler->nextFrame([self, size] {
        if (self)
            self->setOnlyDpi(size);
    });
}

void ZandrelPad::setOnlyDpi(const QString& size)
{
    _dpi = size;
    const int index = outputSizeIndex(size);
    if (index < 0)
        return;
    const OutputSize& row = outputSizes()[std::size_t(index)];
    defaultResizeWidth = row.width;
    defaultResizeHeight = row.height;
    dpiSelectedIndex = index;
}

void ZandrelPad::iRateManager()
{
    platform::LocalStore& store = preferences();
    const QJsonValue answered = store.value(kNothanks);
    if (answered.isBool() && !answered.toBool())
        return;
    const int stored = store.value(kSaveCount).toInt(0);
    const int count = (stored > 0 ? stored : 0) + 1;
    store.setValue(kSaveCount, count);
    // One prompt at a time: a save counted while it is open does not stack a second one.
    if (count > kRateAfterSaves && !_ratePanel)
        openRatePanel();
}

void ZandrelPad::setRateCount(int count)
{
    preferences().setValue(kSaveCount, count);
}

void ZandrelPad::setRateNothanks()
{
    preferences().setValue(kNothanks, false);
}
