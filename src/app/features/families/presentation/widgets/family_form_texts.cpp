/*
 * Turns family dates, ages and function words into the text a form shows, and reads dates and
 * function words back from it when the form is saved. It also ties line edits to the controllers
 * that a dictation merge writes. Nothing is kept between calls, but function words depend on the
 * interface language at the moment of the call.
 */
#include "features/families/presentation/widgets/family_form_texts.h"

#include "l10n/generated/app_localizations.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include "core/registers/ui/field_merge_report.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "core/utils/iso8601_text.h"
#include "core/utils/typed_date.h"
#include "core/utils/ui_language.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include <QCoreApplication>

namespace sarvel {

TextEditingController *familyFieldController(QLineEdit *field) {
  auto *c = new TextEditingController(field->text(), field);
  QObject::connect(c, &TextEditingController::textChanged, field, [field](const QString &t) {
    // Typing reaches the controller, which signals back here with the text the field already has.
    // The comparison ends the round; setting the same text again would move the cursor to the end.
    if (field->text() != t) field->setText(t);
  });
  QObject::connect(field, &QLineEdit::textChanged, c, &TextEditingController::setText);
  return c;
}

QString familyDateText(const std::optional<QDateTime> &date, const QString &none) {
  if (!date || !date->isValid()) return none;
  return date->toLocalTime().date().toString(QStringLiteral("dd.MM.yyyy"));
}

std::optional<QDateTime> familyDateFromText(const QString &text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  if (const TypedDate typed = readTypedDate(t); typed.ok()) return QDateTime(*typed.day, QTime(0, 0), Qt::LocalTime);
  // Tried only when the typed reading fails. The parsed value is returned as it is, not set to
  // midnight as above.
  if (const auto iso = parseIso8601Text(t)) return iso;
  return std::nullopt;
}

QString familyAgeText(const std::optional<QDateTime> &birth, const QDate &today) {
  if (!birth || !birth->isValid()) return {};
  const QDate b = birth->toLocalTime().date();
  int years = today.year() - b.year();
  // Takes a year off until the birthday is reached: born 15.06.2000, 14.06.2024 gives 24 and then
  // 23, while 15.06.2024 stays at 24.
  if (today.month() < b.month() || (today.month() == b.month() && today.day() < b.day())) --years;
  return QCoreApplication::translate("FamilyFormTexts", "(%1 l.)").arg(years);
}

QString announceFamilyMerge(QWidget *form, const FieldMergeReport &report) {
  // Retained values count too, so a merge that only kept what was there still gives a message.
  if (report.populated + report.corrected + report.retained == 0) return {};
  const QString code = languageCodeOf(form->locale());
  const QString message = report.generateUserMessage(code.isEmpty() ? QStringLiteral("pl") : code);
  if (form->isVisible()) SarvelToast::info(form, message, 3000);
  return message;
}

namespace {

// The office's own function words, stored in Polish and shown in the interface's language.
constexpr const char *kFamilyFunctionWords[] = {
    QT_TRANSLATE_NOOP("FamilyFunctions", "Rodzic"),
    QT_TRANSLATE_NOOP("FamilyFunctions", "Dziecko"),
    QT_TRANSLATE_NOOP("FamilyFunctions", "Dziadek/Babcia"),
    QT_TRANSLATE_NOOP("FamilyFunctions", "Domownik"),
    QT_TRANSLATE_NOOP("FamilyFunctions", "Członek"),
    QT_TRANSLATE_NOOP("FamilyFunctions", "Ojciec / Mąż"),
    QT_TRANSLATE_NOOP("FamilyFunctions", "Matka / Żona"),
    QT_TRANSLATE_NOOP("FamilyFunctions", "Babcia / Dziadek / Lokator"),
};

QString familyFunctionShown(const char *stored) { return QCoreApplication::translate("FamilyFunctions", stored); }

}  // namespace

QString familyFunctionLabel(const QString &stored) {
  const QString trimmed = stored.trimmed();
  for (const char *word : kFamilyFunctionWords)
    if (trimmed == QString::fromUtf8(word)) return familyFunctionShown(word);
  return stored;
}

// Compares with the labels of the current language, so a label must be read back in the language
// it was shown in. If two words share a translation, the earlier one in the list is returned.
QString familyFunctionStored(const QString &shown) {
  const QString trimmed = shown.trimmed();
  for (const char *word : kFamilyFunctionWords)
    if (trimmed == familyFunctionShown(word)) return QString::fromUtf8(word);
  return shown;
}

}  // namespace sarvel
