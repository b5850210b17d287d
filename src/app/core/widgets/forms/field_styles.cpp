/*
 * Builds the parts of a form field from the current theme: the small label, the input's style
 * sheet, the validation message and the wrapper that shows shared errors. A field starts with
 * fieldColumn, adds its input and validation label to the returned column, and ends with
 * placeInErrorDisplay, which moves the whole field into the owner. Colours are read when each part
 * is made, so a part keeps the colours of that moment.
 */
#include "core/widgets/forms/field_styles.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/widgets/forms/form_error_display.h"
#include "core/theme/widget_metrics.h"

#include "core/theme/app_theme.h"

namespace sarvel::field_styles {
namespace {

QString css(const QColor &fill) {
  const AppTheme &t = currentTheme();
  const SarvelTokens k = tokens();
  const QString body =
      QStringLiteral("background: %1; color: %2; border: 1px solid %3; border-radius: %4px; padding: %5px %6px;")
          .arg(cssColor(fill), cssColor(t.scheme.onSurface), cssColor(t.fieldBorder))
          .arg(int(k.radiusSm))
          .arg(int(k.space6))
          .arg(int(k.space8));
  const QString focus = QStringLiteral("border: 1.5px solid %1;").arg(cssColor(t.fieldFocusedBorder));
  const QString error = QStringLiteral("border: 1.5px solid %1;").arg(cssColor(t.fieldErrorBorder));
  QString out;
  // One sheet serves all three input types, as the type selector picks the rule that fits. The
  // invalid rule comes after the focus rule with equal weight, so a refused field keeps its error
  // border while focused.
  for (const char *type : {"QLineEdit", "QPlainTextEdit", "QComboBox"}) {
    const QString n = QString::fromLatin1(type);
    out += QStringLiteral("%1 { %2 } %1:focus { %3 } %1[invalid=\"true\"] { %4 }\n").arg(n, body, focus, error);
  }
  return out;
}

}  // namespace

int labelGap() { return int(tokens().space4); }

QLabel *floatingLabel(const QString &text, QWidget *parent) {
  auto *label = new QLabel(text, parent);
  label->setObjectName(QStringLiteral("fieldLabel"));
  label->setFont(appFont(currentTheme().labelSmall.size, 600));
  label->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(currentTheme().fieldLabel)));
  return label;
}

void applyOutlined(QWidget *input) { input->setStyleSheet(css(Qt::transparent)); }

void applyFilled(QWidget *input) { input->setStyleSheet(css(currentTheme().fieldFill)); }

FieldColumn fieldColumn(const QString &label, QWidget *owner) {
  auto *field = new QWidget(owner);
  auto *column = new QVBoxLayout(field);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(labelGap());
  column->addWidget(floatingLabel(label, field));
  return {field, column};
}

void markRequiredWhen(QWidget *field,
                      const std::function<std::optional<QString>(const std::optional<QString> &)> &rule) {
  // The rule is tried on an empty text, and a returned message means the field is required. The
  // check on the label's ending below keeps a second call from adding another star.
  if (!rule || !rule(QString())) return;
  auto *label = field->findChild<QLabel *>(QStringLiteral("fieldLabel"), Qt::FindDirectChildrenOnly);
  if (!label || label->text().endsWith(QLatin1String(" *"))) return;
  label->setText(label->text() + QStringLiteral(" *"));
  field->setProperty("required", true);
}

QLabel *validationLabel(const QString &fieldKey, QWidget *parent) {
  auto *label = new QLabel(parent);
  label->setObjectName(fieldKey + QStringLiteral("ValidationError"));
  label->setWordWrap(true);
  label->setFont(appFont(widget_metrics::kFieldErrorText, 400));
  label->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(currentTheme().scheme.error)));
  label->hide();
  return label;
}

void showValidation(QLabel *label, const std::optional<QString> &message) {
  label->setText(message.value_or(QString()));
  // The presence of a message decides, not its length: nullopt empties and hides the label, while
  // a present but empty text leaves it visible.
  label->setVisible(message.has_value());
}

// The owner must not have a layout yet, since a widget accepts one only. The display's own layout
// takes over the field as its child.
void placeInErrorDisplay(QWidget *owner, const QString &fieldKey, QWidget *field) {
  auto *layout = new QVBoxLayout(owner);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new FormErrorDisplay(fieldKey, field, owner));
}

}  // namespace sarvel::field_styles
