#include "core/registers/ui/register_form_fields.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/dictation/ai_field_highlight.h"
#include "core/presentation/widgets/text_editing_controller.h"
#include "core/presentation/widgets/validated_date_field.h"
#include "core/presentation/widgets/validated_text_field.h"
#include "core/registers/ui/register_form_support.h"
#include "core/validation/form_validators.h"

namespace sarvel::registers {

namespace {

bool formShowsTime(const FormField &field) {
  return field.type == FieldType::DateTime && field.widget != QLatin1String("date");
}

}  // namespace

QString formTextOf(const FieldValue &value, const FormField &field) {
  if (const auto *text = std::get_if<QString>(&value)) return *text;
  if (const auto *moment = std::get_if<QDateTime>(&value))
    return moment->toString(formShowsTime(field) ? QStringLiteral("dd.MM.yyyy HH:mm") : QStringLiteral("dd.MM.yyyy"));
  if (const auto *flag = std::get_if<bool>(&value)) return *flag ? QStringLiteral("true") : QStringLiteral("false");
  if (const auto *number = std::get_if<qint64>(&value)) return QString::number(*number);
  if (const auto *real = std::get_if<double>(&value)) return QString::number(*real);
  return QString();
}

FieldValue formValueOf(const QString &text, const FormField &field, const QDateTime &now) {
  switch (field.type) {
    case FieldType::Text:
      if (field.optional && text.isEmpty()) return std::monostate{};
      return text;
    case FieldType::DateTime: {
      const auto moment = RegisterFormSupport::readDateTime(text);
      if (moment) return *moment;
      if (field.optional) return std::monostate{};
      return now;
    }
    case FieldType::Boolean:
      return text == QLatin1String("true");
    case FieldType::Integer: {
      bool ok = false;
      const qint64 v = text.trimmed().toLongLong(&ok);
      if (ok) return v;
      return field.optional ? FieldValue(std::monostate{}) : FieldValue(qint64(0));
    }
    case FieldType::Real: {
      bool ok = false;
      const double v = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
      if (ok) return v;
      return field.optional ? FieldValue(std::monostate{}) : FieldValue(0.0);
    }
  }
  return std::monostate{};
}

RegisterFormFields::RegisterFormFields(QWidget *owner, std::vector<FormField> described)
    : owner_(owner), described_(std::move(described)) {
  for (const auto &field : described_) {
    auto *c = new TextEditingController(QString(), owner_);
    c->setObjectName(field.key + QStringLiteral("Controller"));
    controllers_.insert(field.key, c);
  }
}

QWidget *RegisterFormFields::widgetFor(const FormField &field, TextEditingController *c) {
  if (field.widget == QLatin1String("actNumber")) return new ValidatedSacramentNumberField(field.key, field.label, c);
  if (field.widget == QLatin1String("name")) return new ValidatedNameField(field.key, field.label, c);
  if (field.widget == QLatin1String("date") || field.widget == QLatin1String("datetime"))
    return new ValidatedDateField(field.key, field.label, c);
  ValidatedTextField::Options o;
  o.maxLines = field.lines;
  if (!field.hint.isEmpty()) o.hintText = field.hint;
  if (field.validator.startsWith(QLatin1String("required:")))
    o.validator = FormValidators::required(field.validator.mid(int(qstrlen("required:"))));
  return new ValidatedTextField(field.key, field.label, c, o);
}

void RegisterFormFields::build(const SectionAdder &addSection) {
  QString sectionTitle;
  QVBoxLayout *section = nullptr;
  QHBoxLayout *row = nullptr;
  QString rowName;
  for (const auto &field : described_) {
    if (field.widget == QLatin1String("hidden")) continue;
    if (!section || field.section != sectionTitle) {
      sectionTitle = field.section;
      section = addSection(sectionTitle);
      row = nullptr;
    }
    TextEditingController *c = controllers_.value(field.key);
    QWidget *input = widgetFor(field, c);
    auto *box = new AiFieldHighlight(input, AiFieldHighlight::kDefaultBadge, owner_);
    box->setObjectName(field.key + QStringLiteral("Highlight"));
    highlightBoxes_.insert(field.key, box);
    if (!field.row.isEmpty() && row && rowName == field.row) {
      row->addWidget(box, 1);
      continue;
    }
    row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(box, 1);
    section->addLayout(row);
    rowName = field.row;
  }
}

QString RegisterFormFields::text(const QString &key) const {
  const auto *c = controllers_.value(key);
  return c ? c->text() : QString();
}

void RegisterFormFields::setText(const QString &key, const QString &value) {
  if (auto *c = controllers_.value(key)) c->setText(value);
}

QMap<QString, QString> RegisterFormFields::texts() const {
  QMap<QString, QString> out;
  for (auto it = controllers_.cbegin(); it != controllers_.cend(); ++it) out.insert(it.key(), it.value()->text());
  return out;
}

DictationMerge RegisterFormFields::merge(const std::vector<FormField> &described, const QVariantMap &fields,
                                         const QMap<QString, QString> &current) {
  DictationMerge out;
  if (fields.isEmpty()) return out;
  for (const auto &field : described) {
    std::optional<QVariant> found;
    for (const auto &k : field.dictationKeys) {
      const auto it = fields.constFind(k);
      if (it != fields.constEnd() && it->isValid() && !it->isNull()) {
        found = *it;
        break;
      }
    }
    if (!found || RegisterFormSupport::dictatedText(*found).trimmed().isEmpty()) continue;
    if (field.type == FieldType::DateTime) {
      out.put(field.key, formShowsTime(field) ? RegisterFormSupport::parseFlexibleDateTimeValue(*found).display
                                            : RegisterFormSupport::parseFlexibleDateValue(*found).display);
      continue;
    }
    const QString value = RegisterFormSupport::dictatedText(*found).trimmed();
    if (field.lines > 1) {
      const QString present = current.value(field.key).trimmed();
      if (!present.contains(value, Qt::CaseInsensitive))
        out.put(field.key, present.isEmpty() ? value : present + QLatin1Char('\n') + value);
      continue;
    }
    out.put(field.key, value);
  }
  return out;
}

void RegisterFormFields::takeSnapshot(const QMap<QString, QString> &snapshot) {
  if (!snapshot_) snapshot_ = snapshot;
}

std::optional<QMap<QString, QString>> RegisterFormFields::releaseSnapshot() {
  auto out = std::move(snapshot_);
  snapshot_.reset();
  return out;
}

void RegisterFormFields::refreshHighlights() {
  for (auto it = highlightBoxes_.cbegin(); it != highlightBoxes_.cend(); ++it)
    it.value()->setLit(highlights_.contains(it.key()));
}

}  // namespace sarvel::registers
