/*
 * Maps free religion text to a combo entry and back. The controller's text decides the first
 * choice; after that a pick writes its Polish value to the controller, while the entry for other
 * religions opens a line edit whose typing goes there instead. Corrections to the initial text are
 * queued until the event loop runs, so the constructor itself never changes the controller. Only
 * the free text is validated.
 */
#include "core/widgets/forms/validated_religion_select_field.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "core/widgets/forms/field_styles.h"
#include "core/widgets/forms/form_error_display.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "core/theme/app_theme.h"
#include "core/theme/widget_metrics.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {
namespace widget_m = widget_metrics;
namespace {

const QString kRoman = QStringLiteral("Rzymskokatolickie");

// Ignores case but not surrounding spaces, so callers trim first.
bool matches(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The stored value stays Polish; the list shows it in the interface language.
QString religionShown(const QString &value) {
  if (value == kRoman) return QCoreApplication::translate("ValidatedReligionSelectField", "Rzymskokatolickie");
  if (value == QLatin1String("Grekokatolickie"))
    return QCoreApplication::translate("ValidatedReligionSelectField", "Grekokatolickie");
  if (value == QStringLiteral("Prawosławne")) return QCoreApplication::translate("ValidatedReligionSelectField", "Prawosławne");
  // A value outside the three named ones is shown as it stands.
  return value;
}

}  // namespace

QStringList ValidatedReligionSelectField::namedOptions() {
  return {kRoman, QStringLiteral("Grekokatolickie"), QStringLiteral("Prawosławne")};
}

ValidatedReligionSelectField::ValidatedReligionSelectField(const QString &fieldKey, const QString &label,
                                                           TextEditingController *controller,
                                                           std::function<void(const QString &)> onChanged,
                                                           QWidget *parent)
    : ValidatingField(parent), fieldKey_(fieldKey), label_(label), controller_(controller), onChanged_(std::move(onChanged)) {
  setObjectName(fieldKey + QStringLiteral("Field"));
  auto [field, column] = field_styles::fieldColumn(label, this);
  combo_ = new QComboBox(field);
  combo_->setObjectName(fieldKey);
  combo_->setAccessibleName(label);
  // The translated label is only for display; the Polish value travels as item data, which picking
  // and findData use. Reading the item's text instead would store a translated word.
  for (const QString &o : namedOptions()) combo_->addItem(religionShown(o), o);
  combo_->addItem(QCoreApplication::translate("ValidatedReligionSelectField", "Inne"), kOtherValue);
  field_styles::applyOutlined(combo_);
  column->addWidget(combo_);
  otherBox_ = new QWidget(field);
  auto *otherColumn = new QVBoxLayout(otherBox_);
  otherColumn->setContentsMargins(0, widget_m::kReligionOtherGap, 0, 0);
  otherColumn->setSpacing(field_styles::labelGap());
  otherColumn->addWidget(field_styles::floatingLabel(QCoreApplication::translate("ValidatedReligionSelectField", "%1 (inne)").arg(label), otherBox_));
  // Takes the controller's text even when a named religion is chosen and the box is about to be
  // hidden.
  other_ = new QLineEdit(controller_ ? controller_->text() : QString(), otherBox_);
  other_->setObjectName(fieldKey + QStringLiteral("Other"));
  other_->setAccessibleName(QCoreApplication::translate("ValidatedReligionSelectField", "%1 (inne)").arg(label));
  field_styles::applyOutlined(other_);
  otherColumn->addWidget(other_);
  validation_ = field_styles::validationLabel(fieldKey, otherBox_);
  otherColumn->addWidget(validation_);
  column->addWidget(otherBox_);
  field_styles::placeInErrorDisplay(this, fieldKey, field);

  connect(combo_, &QComboBox::activated, this, [this](int index) { pick(combo_->itemData(index).toString()); });
  // textEdited reports typing only, so the setText in the controller's handler below does not come
  // back through here.
  connect(other_, &QLineEdit::textEdited, this, [this](const QString &t) {
    if (controller_) controller_->setText(t);
    validation_->hide();
    clearSharedFieldError(fieldKey_);
    if (onChanged_) onChanged_(t);
  });
  if (controller_) {
    connect(controller_, &TextEditingController::textChanged, this, [this](const QString &t) {
      // The comparison leaves the line edit alone when the text came from it; setting it again
      // would move the cursor to the end while the user types.
      if (other_->text() != t) other_->setText(t);
    });
  }
  decideInitialChoice();
}

// Sorts the initial text into a choice. Blank text and "katolickie" become kRoman, and unknown
// text such as "Buddyjskie" selects kOtherValue and is left unchanged. For " prawosławne " the
// trimmed text matches "Prawosławne" without regard to case, and since the raw text differs from
// that spelling, it is queued as a correction.
void ValidatedReligionSelectField::decideInitialChoice() {
  const QString raw = controller_ ? controller_->text() : QString();
  const QString t = raw.trimmed();
  std::optional<QString> correction;  // text to set after the first frame
  bool onlyIfBlank = false;
  if (t.isEmpty()) {
    choice_ = kRoman;
    correction = kRoman;
    onlyIfBlank = true;
  } else if (matches(t, QStringLiteral("katolickie"))) {
    choice_ = kRoman;
    correction = kRoman;
  } else if (matches(t, kRoman)) {
    choice_ = kRoman;
  } else {
    choice_ = kOtherValue;
    // mid(1) skips the first option, kRoman, which the branches above have already handled.
    for (const QString &o : namedOptions().mid(1))
      if (matches(t, o)) {
        choice_ = o;
        if (raw != o) correction = o;
      }
  }
  showChoice();
  if (!correction) return;
  QPointer<ValidatedReligionSelectField> self(this);
  const QString value = *correction;
  // After the first frame, and only while the field is still there.
  QMetaObject::invokeMethod(
      this,
      [self, value, onlyIfBlank] {
        if (!self) return;
        // Text may have reached the controller between queuing and running. A default meant for a
        // blank field gives way to it, while a spelling correction is written regardless.
        if (self->controller_ && (!onlyIfBlank || self->controller_->text().trimmed().isEmpty()))
          self->controller_->setText(value);
        if (self->onChanged_) self->onChanged_(value);
      },
      Qt::QueuedConnection);
}

void ValidatedReligionSelectField::showChoice() {
  // choice_ must equal some item's data; otherwise findData gives -1 and the combo shows nothing.
  // Setting the index does not fire activated, so this cannot loop back into pick.
  combo_->setCurrentIndex(combo_->findData(choice_));
  otherBox_->setVisible(choice_ == kOtherValue);
  if (choice_ != kOtherValue) validation_->hide();
}

void ValidatedReligionSelectField::pick(const QString &value) {
  choice_ = value;
  showChoice();
  clearSharedFieldError(fieldKey_);
  if (value != kOtherValue) {
    if (controller_) controller_->setText(value);
    if (onChanged_) onChanged_(value);
    return;
  }
  // Starting on "Inne" from a named religion clears the text for typing afresh.
  if (controller_) {
    // Only a named religion is cleared: "Grekokatolickie" goes, while free text such as
    // "Buddyjskie" survives choosing the entry again.
    const QString t = controller_->text().trimmed();
    for (const QString &o : namedOptions())
      if (matches(t, o)) {
        controller_->clear();
        break;
      }
  }
}

std::optional<QString> ValidatedReligionSelectField::validate() {
  // A named choice needs no check, and its message label sits in the hidden box anyway.
  if (choice_ != kOtherValue) return std::nullopt;
  const auto message = FormValidators::religion(label_)(controller_ ? controller_->text() : other_->text());
  field_styles::showValidation(validation_, message);
  return message;
}

}  // namespace sarvel
