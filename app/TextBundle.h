#pragma once
// The text bundle "mobile": every text the views show, looked up by key
// ("applying_changes", "apply", "tool_crop"...), in the one locale chosen.
//
// Choosing a locale takes effect at once: text() and qtTrId() answer in the new
// language and every widget receives QEvent::LanguageChange, on which a view sets
// its texts again. A key that the chosen locale lacks answers in en_US. The texts
// are compiled into the program; an application object must exist.

#include <QString>
#include <QStringList>

class TextBundle {
public:
    TextBundle() = delete;

    // The eleven locales, in the order in which the start-up default checks them.
    static const QStringList& locales();
    static bool isLocale(const QString& code);

    // Makes `code` the bundle's one locale; a code that is not one of the eleven
    // gives en_US. Returns the locale now in force.
    static QString setLocale(const QString& code);
    static QString locale();

    // The text of `key` in the locale in force (the key itself when no locale has it).
    static QString text(const char* key);
    static QString text(const QString& key);

    // The shown text of a slider caption: "Amount", "Position" or an edit tool's
    // name ("Fill Light"); any other caption (an effect or frame name) is shown as it is.
    static QString captionText(const QString& caption);

    // The language's own name for a locale ("Deutsch"), the same in every locale,
    // for the language list; empty for a code that is not one of the eleven.
    static QString nativeName(const QString& code);
};
