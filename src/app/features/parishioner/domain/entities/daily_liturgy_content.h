/*
 * Plain value types that carry a day's liturgy and a built-in prayer to whoever shows them. The
 * two liturgy types compare field by field.
 */
#pragma once

// One day's liturgy and one prayer of the built-in prayer book.

#include <QString>
#include <optional>
#include <vector>

namespace sarvel {

struct LiturgicalContext {
  QString colorName;
  QString dayTitle;
  QString seasonName;
  bool operator==(const LiturgicalContext &) const = default;
};

// Holds title and colour from the day's context but no season name; the second reading's two
// fields are either both set or both empty.
struct DailyLiturgyContent {
  QString dayTitle;
  QString colorName;
  QString firstReadingReference;
  QString firstReadingText;
  QString psalmReference;
  QString psalmRefrain;
  QString psalmText;
  std::optional<QString> secondReadingReference;  // Sundays only
  std::optional<QString> secondReadingText;
  QString gospelReference;
  QString gospelText;
  QString saintName;
  QString saintDescription;
  QString quoteAuthor;
  QString quoteText;
  bool operator==(const DailyLiturgyContent &) const = default;
};

struct CanonicalPrayer {
  QString id;
  QString title;
  QString category;
  QString text;
  QString source;
  QString suggestedIntention;
};

const std::vector<CanonicalPrayer> &canonicalPrayers();

}  // namespace sarvel
