/*
 * Turns the three counters into one message for the user. Which of them are zero selects the
 * sentence, and a count passed to translate fills %n and lets the catalogue choose the plural
 * form.
 */
#include "core/registers/ui/field_merge_report.h"

#include "core/utils/ui_language.h"
#include "l10n/catalogues.h"

namespace sarvel {

QString FieldMergeReport::generateUserMessage(const QString &languageCode) const {
  const Catalogue c = catalogueOf(byLanguageCode(languageCode.toLower()));
  const int p = populated, k = corrected, r = retained;
  // Past this return at least one of p and k is above zero, which the branches below rely on.
  if (!changedAnything())
    return r > 0 ? c.translate("FieldMergeReport", "Nie zmieniono żadnego pola. Pozostawiono bez zmian: %n pól.", nullptr, r)
                 : c.translate("FieldMergeReport", "Nie rozpoznano danych do uzupełnienia.");
  QString out;
  if (k == 0) {
    out = c.translate("FieldMergeReport", "⚡ Uzupełniono %n z dyktowania.", nullptr, p);
  } else if (p == 0) {
    out = c.translate("FieldMergeReport", "⚡ Poprawiono %n pól z dyktowania.", nullptr, k);
  } else {
    // Two counts, each with its own plural form.
    out = c.translate("FieldMergeReport", "⚡ Uzupełniono %1, poprawiono %2 z dyktowania.")
              .arg(c.translate("FieldMergeReport", "%n", "filled fields, %1 of: Uzupełniono %1, poprawiono %2", p),
                   c.translate("FieldMergeReport", "%n pól", "corrected fields, %2 of: Uzupełniono %1, poprawiono %2", k));
  }
  // With p 2, k 1 and r 3 the combined sentence is followed by a space and the retained count.
  if (r > 0) out += QLatin1Char(' ') + c.translate("FieldMergeReport", "Pozostawiono bez zmian: %n pól.", nullptr, r);
  return out;
}

}  // namespace sarvel
