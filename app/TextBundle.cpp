#include "app/TextBundle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include "app/FallbackTranslator.h"

namespace {
const QString kBaseLocale = QStringLiteral("en_US");

struct BundleState {
    QPointer<FallbackTranslator> translator; // owned by the application object
    QString locale = kBaseLocale;
};

BundleState& state()
{
    static BundleState s;
    return s;
}

QString compiledFile(const QString& code) { return QStringLiteral(":/i18n/mobile_%1.qm").arg(code); }

// The application object passes the change on to its windows by posting it; the
// posted events are delivered here, so that every view shows the new language when
// setLocale returns rather than after the next turn of the event loop.
void deliverLanguageChange()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void announceLanguageChange()
{
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
}
} // namespace

const QStringList& TextBundle::locales()
{
    static const QStringList codes = {"en_US", "es_ES", "pt_BR", "fr_FR", "de_DE", "it_IT",
                                      "tr_TR", "zh_TW", "ja_JP", "ko_KR", "ru_RU"};
    return codes;
}

bool TextBundle::isLocale(const QString& code) { return locales().contains(code); }

QString TextBundle::setLocale(const QString& code)
{
    const QString chosen = isLocale(code) ? code : kBaseLocale;
    BundleState& s = state();
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return s.locale;

    const bool installed = !s.translator.isNull();
    if (installed && chosen == s.locale)
        return s.locale;
    if (!installed) {
        s.translator = new FallbackTranslator(app);
        s.translator->loadFallback(compiledFile(kBaseLocale));
    }
    // The texts are embedded, so this fails only in a broken build; the previous
    // language then stays in force.
    if (s.translator->loadPrimary(compiledFile(chosen)))
        s.locale = chosen;

    if (installed)
        announceLanguageChange();
    else
        QCoreApplication::installTranslator(s.translator); // announces the change itself
    deliverLanguageChange();
    return s.locale;
}

QString TextBundle::locale() { return state().locale; }

QString TextBundle::text(const char* key) { return qtTrId(key); }

QString TextBundle::text(const QString& key) { return qtTrId(key.toUtf8().constData()); }

QString TextBundle::captionText(const QString& caption)
{
    if (caption.isEmpty())
        return caption;
    QString key;
    if (caption == QLatin1String("Amount"))
        key = QStringLiteral("slider_amount");
    else if (caption == QLatin1String("Position"))
        key = QStringLiteral("slider_position");
    else
        key = QStringLiteral("tool_") + caption.toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
    const QString shown = text(key);
    return shown == key ? caption : shown;
}

QString TextBundle::nativeName(const QString& code)
{
    static const QStringList names = {"English", "Español", "Português (Brasil)", "Français",
                                      "Deutsch", "Italiano", "Türkçe", "繁體中文",
                                      "日本語", "한국어", "Русский"};
    const qsizetype index = locales().indexOf(code);
    return index < 0 ? QString() : names[index];
}
