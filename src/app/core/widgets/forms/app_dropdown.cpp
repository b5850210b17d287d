/*
 * Stacks a label over a filled combo box and passes the index the user picks to the callback that
 * the derived class installs.
 */
#include "core/widgets/forms/app_dropdown.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/widgets/forms/field_styles.h"

namespace sarvel {

AppDropdownBase::AppDropdownBase(const QString &label, const QStringList &texts, int currentIndex, bool enabled,
                                 QWidget *parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("appDropdown"));
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(field_styles::labelGap());
  column->addWidget(field_styles::floatingLabel(label, this));
  combo_ = new QComboBox(this);
  combo_->setObjectName(QStringLiteral("appDropdownCombo"));
  combo_->addItems(texts);
  combo_->setCurrentIndex(currentIndex);
  combo_->setEnabled(enabled);
  combo_->setAccessibleName(label);
  field_styles::applyFilled(combo_);
  column->addWidget(combo_);
  // The activated signal comes from the user's choice, not from setCurrentIndex, so the initial
  // index calls nothing back. chosen_ is read at that moment because a derived constructor fills
  // it after this one.
  connect(combo_, &QComboBox::activated, this, [this](int index) {
    if (chosen_) chosen_(index);
  });
}

}  // namespace sarvel
