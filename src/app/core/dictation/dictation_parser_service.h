#pragma once

// Turns a dictated text into a form's field map. The quick phase reads the
// text by rules (spoken field names such as "numer aktu", "data chrztu",
// "ojciec", "matka chrzestna", "uwagi"; dates in figures or with Polish month
// names; "popraw" marks the field that follows as an explicit correction).
// The refined phase belongs to a language-model service; without one it
// gives nothing and the control uses the quick result again.

#include <QString>
#include <functional>
#include <optional>

#include "core/dictation/dictation_form_binder.h"

namespace sarvel {

struct DictationParseResult {
  DictationFields quick;
  std::optional<DictationFields> refined;
};

// A register's own reading of a dictated text, given the form's current
// values; it takes the place of the spoken-field-name rules for its form type.
using DictationFormParser = std::function<DictationFields(const QString &text, const QVariantMap &currentValues)>;

class DictationParserService {
 public:
  // Registered once per form type, by the register that owns the form.
  static void registerFormParser(const QString &formType, DictationFormParser parser);

  // `formType` is "baptism", "marriage", "confirmation", "first_communion" or "funeral";
  // `currentValues` are the form's values (a refiner reads them; the rules do not need them).
  static DictationParseResult parseDictationTwoPhase(const QString &text, const QString &formType,
                                                     const QVariantMap &currentValues = {});
  static DictationFields parseRuleBased(const QString &text, const QString &formType);
  // "5 marca 2024", "5.3.2024" and the like as "d.M.yyyy"; the text itself when it holds no date.
  static QString normaliseSpokenDate(const QString &text);
};

}  // namespace sarvel
