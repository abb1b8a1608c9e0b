/*
 * Looks a key up in two inner translators, the primary first, and gives Qt a single answer.
 * Loading swaps a whole translator into its slot, so a failed load cannot disturb the texts in
 * use.
 */
#include "app/FallbackTranslator.h"

namespace {
// A failed QTranslator::load empties the translator, so load into a new one and
// keep it only when the load succeeded.
bool replaceWithLoaded(std::unique_ptr<QTranslator>& slot, const QString& file)
{
    auto loaded = std::make_unique<QTranslator>();
    if (!loaded->load(file))
        return false;
    slot = std::move(loaded);
    return true;
}
} // namespace

FallbackTranslator::FallbackTranslator(QObject* parent)
    : QTranslator(parent), primary_(std::make_unique<QTranslator>()), fallback_(std::make_unique<QTranslator>())
{
}

FallbackTranslator::~FallbackTranslator() = default;

bool FallbackTranslator::loadPrimary(const QString& file) { return replaceWithLoaded(primary_, file); }

bool FallbackTranslator::loadFallback(const QString& file) { return replaceWithLoaded(fallback_, file); }

QString FallbackTranslator::translate(const char* context, const char* sourceText, const char* disambiguation,
                                      int n) const
{
    QString text = primary_->translate(context, sourceText, disambiguation, n);
    // Tests for null, not for empty: an empty but non-null text from the primary is returned as it
    // stands.
    if (text.isNull())
        text = fallback_->translate(context, sourceText, disambiguation, n);
    return text;
}

// The base class would judge by its own data, which is not loaded here, so both slots are asked.
bool FallbackTranslator::isEmpty() const { return primary_->isEmpty() && fallback_->isEmpty(); }
