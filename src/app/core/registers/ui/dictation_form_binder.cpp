/*
 * Each bind method finds its value in fields_, chooses between writing and retaining from the
 * field's present content and from isCorrectionIntended, counts the outcome in report_ and adds
 * the mark of a changed field to the caller's set. previous_ is a copy of that set taken at
 * construction, so marks added during this merge do not permit a second value to replace the
 * first. The binder keeps a pointer to the set, which must outlive it, and setReplacesProposals
 * affects only the binds that follow it.
 */
#include "core/registers/ui/dictation_form_binder.h"

#include <QDateTime>

#include "core/widgets/forms/text_editing_controller.h"
#include "core/utils/register_form_support.h"
#include "core/widgets/forms/typed_by_user.h"

namespace sarvel {

DictationFormBinder::DictationFormBinder(QSet<QString> &dictated, DictationFields fields)
    : dictated_(&dictated), previous_(dictated), fields_(std::move(fields)) {
  // Read from fields_, because the parameter's content has already been moved into it.
  const QVariant listed = fields_.value(kExplicitCorrections);
  for (const QString &k : listed.toStringList()) corrections_.insert(k);
}

DictationFormBinder DictationFormBinder::fromMap(QSet<QString> &dictated, const DictationFields &fields) {
  return DictationFormBinder(dictated, fields);
}

std::optional<QString> DictationFormBinder::textOf(const QVariant &value) {
  if (!value.isValid() || value.isNull()) return std::nullopt;
  if (value.typeId() == QMetaType::QDate) return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
  if (value.typeId() == QMetaType::QDateTime) return value.toDateTime().toString(Qt::ISODateWithMs);
  if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList)
    return value.toStringList().join(QStringLiteral(", "));
  return value.toString();
}

std::optional<QString> DictationFormBinder::extractValue(const QString &key, const QStringList &alternativeKeys) const {
  QStringList keys{key};
  keys << alternativeKeys;
  for (const QString &k : keys) {
    const auto it = fields_.constFind(k);
    if (it == fields_.constEnd()) continue;
    // An empty text still counts as a value and ends the search; only missing or null entries lead
    // on to the next key.
    if (auto text = textOf(it.value())) return text;
  }
  return std::nullopt;
}

bool DictationFormBinder::isCorrectionIntended(const QString &key, const QStringList &alternativeKeys) const {
  QStringList keys{key};
  keys << alternativeKeys;
  for (const QString &k : keys) {
    // Besides the corrections listed by the speaker, a key that was already marked before this
    // merge may be replaced: its text came from an earlier dictation, not from the user.
    if (corrections_.contains(k) || corrections_.contains(k.toLower()) || previous_.contains(k)) return true;
  }
  return false;
}

void DictationFormBinder::applyText(TextEditingController *controller, const QString &key, const QString &highlightKey,
                                    const QStringList &alternativeKeys, const QString &value) {
  if (value.isEmpty() || !controller) return;
  const QString current = controller->text().trimmed();
  const QString mark = highlightKey.isEmpty() ? key : highlightKey;
  // A proposal is text that neither the user nor an earlier merge put there. With "1/2026"
  // proposed and "4/2005" dictated, the field is overwritten and counted as populated, not as
  // corrected.
  const bool proposal = replacesProposals_ && !typedByUser(controller) && !previous_.contains(mark);
  // A proposal that the dictation merely confirms is neither counted nor marked.
  if (proposal && value == current) return;
  if (current.isEmpty() || proposal) {
    controller->setText(value);
    ++report_.populated;
    dictated_->insert(mark);
    return;
  }
  // Tested before equality, so dictating what the user already typed counts as retained, whereas a
  // requested correction to the same text counts as nothing.
  if (!isCorrectionIntended(key, alternativeKeys)) {
    ++report_.retained;
    return;
  }
  if (value == current) return;
  controller->setText(value);
  ++report_.corrected;
  dictated_->insert(mark);
}

void DictationFormBinder::bindText(TextEditingController *controller, const QString &key, const QString &highlightKey,
                                   const QStringList &alternativeKeys) {
  const auto value = extractValue(key, alternativeKeys);
  if (!value) return;
  applyText(controller, key, highlightKey, alternativeKeys, value->trimmed());
}

void DictationFormBinder::bindDate(const QStringList &alternativeKeys, TextEditingController *controller,
                                   const QString &key, const QString &highlightKey) {
  QStringList keys{key};
  keys << alternativeKeys;
  for (const QString &k : keys) {
    const auto it = fields_.constFind(k);
    // The first key with a value decides, even if that value does not read as a date; later keys
    // are not tried.
    if (it == fields_.constEnd() || !textOf(it.value())) continue;
    applyText(controller, key, highlightKey, alternativeKeys, parseFlexibleDate(it.value()).display);
    return;
  }
}

// Notes differ from other texts in that new content is added to what the user wrote instead of
// being dropped. setReplacesProposals has no effect here.
void DictationFormBinder::bindNotes(const QStringList &alternativeKeys, TextEditingController *controller) {
  const QString key = QStringLiteral("notes");
  const auto raw = extractValue(key, alternativeKeys);
  if (!raw || !controller) return;
  const QString value = raw->trimmed();
  if (value.isEmpty()) return;
  const QString current = controller->text();
  if (current.trimmed().isEmpty()) {
    controller->setText(value);
    ++report_.populated;
    dictated_->insert(key);
  } else if (isCorrectionIntended(key, alternativeKeys)) {
    controller->setText(value);
    ++report_.corrected;
    dictated_->insert(key);
  } else if (current.toLower().contains(value.toLower())) {
    // The note already contains the dictated text, ignoring case, so dictating it twice does not
    // repeat it.
    ++report_.retained;
  } else {
    // "A" in the field and "B" dictated become two lines, A then B, counted as populated although
    // the field was not empty.
    controller->setText(current.trimmed() + QLatin1Char('\n') + value);
    ++report_.populated;
    dictated_->insert(key);
  }
}

void DictationFormBinder::bindCustom(const QStringList &alternativeKeys, const QString &key,
                                     const std::function<void(const QString &)> &apply, bool isCurrentEmpty,
                                     const std::optional<QString> &incomingVal, const QString &highlightKey) {
  // A value handed in by the caller wins over the map. Unlike applyText, nothing is trimmed here
  // and an empty text is applied and counted too.
  const std::optional<QString> value = incomingVal ? incomingVal : extractValue(key, alternativeKeys);
  if (!value) return;
  const QString mark = highlightKey.isEmpty() ? key : highlightKey;
  if (isCurrentEmpty) {
    if (apply) apply(*value);
    ++report_.populated;
    dictated_->insert(mark);
  } else if (isCorrectionIntended(key, alternativeKeys)) {
    if (apply) apply(*value);
    ++report_.corrected;
    dictated_->insert(mark);
  } else {
    ++report_.retained;
  }
}

DictationDate DictationFormBinder::parseFlexibleDate(const QVariant &value) {
  if (!value.isValid() || value.isNull()) return {};
  // Valid date values bypass the text parser, and a date-time loses its time of day; the remaining
  // values are read as text.
  if (value.typeId() == QMetaType::QDate && value.toDate().isValid())
    return {value.toDate(), value.toDate().toString(QStringLiteral("dd.MM.yyyy"))};
  if (value.typeId() == QMetaType::QDateTime && value.toDateTime().isValid()) {
    const QDate d = value.toDateTime().date();
    return {d, d.toString(QStringLiteral("dd.MM.yyyy"))};
  }
  const auto text = textOf(value);
  if (!text) return {};
  const registers::FlexibleDate read = registers::RegisterFormSupport::parseFlexibleDate(*text);
  // Unreadable text is kept in display, so bindDate still writes what was said into the field.
  if (!read.date) return {std::nullopt, text->trimmed()};
  return {read.date->date(), read.display};
}

}  // namespace sarvel
