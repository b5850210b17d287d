#pragma once

// The pickers of the record a document is printed for: baptisms,
// confirmations, marriages and funerals of the current parish, each under a
// search field. Each opens as a modal dialog and gives the record tapped, or
// none when it was closed without a choice.

#include <optional>
#include <qcoro/qcorotask.h>

#include "features/printouts/presentation/dialogs/record_picker.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"
#include "features/sacraments/funerals/domain/entities/funeral.h"
#include "features/sacraments/marriages/domain/entities/marriage.h"
#include "features/sacraments/marriages/domain/entities/marriage_with_spouses.h"

class QWidget;

namespace sarvel {

// The pickers' texts follow the interface language ("pl", "en", "it", "fr").
class SelectBaptismDialog {
 public:
  static QCoro::Task<std::optional<Baptism>> show(QWidget *context, platform::state::ProviderContainer &container);
  static RecordPickerTexts texts(const QString &language);
  static RecordPickerRow row(const Baptism &baptism, const QString &language);
};

class SelectConfirmationDialog {
 public:
  static QCoro::Task<std::optional<Confirmation>> show(QWidget *context, platform::state::ProviderContainer &container);
  static RecordPickerTexts texts(const QString &language);
  static RecordPickerRow row(const Confirmation &confirmation, const QString &language);
};

// Gives the marriage itself, not its wrapper.
class SelectMarriageDialog {
 public:
  static QCoro::Task<std::optional<Marriage>> show(QWidget *context, platform::state::ProviderContainer &container);
  static RecordPickerTexts texts(const QString &language);
  static RecordPickerRow row(const MarriageWithSpouses &marriage, const QString &language);
};

class SelectFuneralDialog {
 public:
  static QCoro::Task<std::optional<Funeral>> show(QWidget *context, platform::state::ProviderContainer &container);
  static RecordPickerTexts texts(const QString &language);
  static RecordPickerRow row(const Funeral &funeral, const QString &language);
};

}  // namespace sarvel
