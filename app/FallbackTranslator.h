#pragma once
// A translator that answers from the chosen locale's texts and, for a key that
// locale lacks, from the base locale's texts, so that a view never shows a raw key.

#include <memory>

#include <QTranslator>

class FallbackTranslator : public QTranslator {
    Q_OBJECT
public:
    explicit FallbackTranslator(QObject* parent = nullptr);
    ~FallbackTranslator() override;

    // Loads the texts of the chosen locale; on failure the previous texts stay.
    bool loadPrimary(const QString& file);
    // Loads the texts every missing key falls back to; on failure the previous texts stay.
    bool loadFallback(const QString& file);

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override;

private:
    std::unique_ptr<QTranslator> primary_;
    std::unique_ptr<QTranslator> fallback_;
};
