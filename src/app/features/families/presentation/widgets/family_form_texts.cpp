#include "features/families/presentation/widgets/family_form_texts.h"

#include "l10n/generated/app_localizations.h"

#include <QLineEdit>
#include <QWidget>

#include "core/registers/ui/field_merge_report.h"
#include "core/widgets/text_editing_controller.h"
#include "core/utils/iso8601_text.h"
#include "core/utils/typed_date.h"
#include "core/utils/ui_language.h"
#include "core/widgets/sarvel_toast.h"

namespace sarvel {

TextEditingController *familyFieldController(QLineEdit *field) {
  auto *c = new TextEditingController(field->text(), field);
  QObject::connect(c, &TextEditingController::textChanged, field, [field](const QString &t) {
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
  if (const auto iso = parseIso8601Text(t)) return iso;
  return std::nullopt;
}

QString familyAgeText(const std::optional<QDateTime> &birth, const QDate &today) {
  if (!birth || !birth->isValid()) return {};
  const QDate b = birth->toLocalTime().date();
  int years = today.year() - b.year();
  if (today.month() < b.month() || (today.month() == b.month() && today.day() < b.day())) --years;
  return QStringLiteral("(") + QString::number(years) + tr4(" l.)", " y.)", " ans)", " anni)");
}

QString announceFamilyMerge(QWidget *form, const FieldMergeReport &report) {
  if (report.populated + report.corrected + report.retained == 0) return {};
  const QString code = languageCodeOf(form->locale());
  const QString message = report.generateUserMessage(code.isEmpty() ? QStringLiteral("pl") : code);
  if (form->isVisible()) SarvelToast::info(form, message, 3000);
  return message;
}

}  // namespace sarvel
