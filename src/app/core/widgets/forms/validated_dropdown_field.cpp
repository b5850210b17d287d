/*
 * Builds the combo box and message label behind the typed dropdown, which knows its entries only
 * as indexes. A user's choice goes through chosen_ to the typed subclass, then the field's own
 * message and its shared error are cleared. On save, check_ lets that subclass judge its stored
 * value.
 */
#include "core/widgets/forms/validated_dropdown_field.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/widgets/forms/field_styles.h"
#include "core/widgets/forms/form_error_display.h"
#include "core/theme/app_theme.h"
#include "core/theme/widget_metrics.h"

namespace sarvel {
namespace widget_m = widget_metrics;

ValidatedDropdownBase::ValidatedDropdownBase(const QString &fieldKey, const QString &label, const QStringList &texts,
                                             int currentIndex, QWidget *parent)
    : ValidatingField(parent), fieldKey_(fieldKey) {
  setObjectName(fieldKey + QStringLiteral("Field"));
  auto [field, column] = field_styles::fieldColumn(label, this);
  combo_ = new QComboBox(field);
  combo_->setObjectName(fieldKey);
  combo_->setAccessibleName(label);
  combo_->addItems(texts);
  combo_->setCurrentIndex(currentIndex);
  // Long labels are cut with an ellipsis instead of widening the field.
  combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo_->setMinimumContentsLength(8);
  combo_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  combo_->view()->setTextElideMode(Qt::ElideRight);
  field_styles::applyOutlined(combo_);
  column->addWidget(combo_);
  validation_ = field_styles::validationLabel(fieldKey, field);
  column->addWidget(validation_);
  field_styles::placeInErrorDisplay(this, fieldKey, field);
  // activated fires for a user's choice, not for setCurrentIndex, so showIndex never reaches
  // chosen_. Choosing the entry already shown fires it too.
  connect(combo_, &QComboBox::activated, this, [this](int index) {
    if (chosen_) chosen_(index);
    field_styles::showValidation(validation_, std::nullopt);
    clearSharedFieldError(fieldKey_);
  });
}

void ValidatedDropdownBase::showIndex(int index) { combo_->setCurrentIndex(index); }

std::optional<QString> ValidatedDropdownBase::validate() {
  // The subclass fills check_ after this constructor has run; while it is empty, the field accepts
  // everything. An accepted value passes none on, which clears an earlier message.
  const auto message = check_ ? check_() : std::nullopt;
  field_styles::showValidation(validation_, message);
  return message;
}

}  // namespace sarvel
