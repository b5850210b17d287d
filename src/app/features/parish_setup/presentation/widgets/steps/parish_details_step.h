#pragma once

#include <functional>

// The parish details step: twelve fields written into the setup state as
// they are typed, suggestions from the parish directory, the claim check of
// a chosen parish and a bar of how complete the data is.

#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "features/parish_setup/data/services/parish_claim_service.h"
#include "features/parish_setup/presentation/wizard/parish_wizard_logic.h"
#include "platform/state/widget_ref.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QUrl;
class QVBoxLayout;

namespace sarvel {

class ParishDetailsStep : public QWidget {
 public:
  explicit ParishDetailsStep(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~ParishDetailsStep() override;

  // The frame's validation: runs the field checks and shows their messages.
  bool validate();
  // Chooses a directory entry as the user's tap on a suggestion does.
  void chooseEntry(const PolishParishDirectoryEntry &entry);

  // The completeness of a configuration: items counted out of ten.
  static int completenessCount(const ParishConfiguration &configuration);
  // The postal code field's rule applied to an edit.
  static QString postalCodeEdit(const QString &typed);

  // Hands a mailto address to the system's mail program; false when none took it.
  using MailLauncher = std::function<bool(const QUrl &)>;
  // Replaces the system's launcher (empty: the system's again).
  static void setMailLauncher(MailLauncher launcher);

  const std::optional<ParishClaimStatus> &claimStatus() const { return claim_; }
  bool claimRunning() const { return claimRunning_; }
  QLineEdit *field(ParishDetailsForm::Field f) const { return fields_[f]; }

 private:
  std::optional<ParishConfiguration> configuration() const;
  void edited(ParishDetailsForm::Field f, const QString &text);
  void pullFromForm();
  void syncWith(const std::optional<ParishConfiguration> &configuration);
  void refresh();
  void refreshSuggestions();
  bool eventFilter(QObject *watched, QEvent *event) override;
  void refreshCompleteness();
  void openContactDialog();
  static QCoro::Task<> runClaimCheck(QPointer<ParishDetailsStep> self, std::shared_ptr<ParishClaimService> service,
                                     PolishParishDirectoryEntry entry);
  void finishClaimCheck(const ParishClaimStatus &status, const PolishParishDirectoryEntry &entry);

  platform::state::WidgetRef ref_;
  ParishDetailsForm form_;
  std::array<QLineEdit *, ParishDetailsForm::kFieldCount> fields_{};
  QLabel *nameError_ = nullptr;
  QLabel *emailError_ = nullptr;
  QLabel *accountError_ = nullptr;
  QWidget *formArea_ = nullptr;
  QLabel *status_ = nullptr;
  QWidget *claimWarning_ = nullptr;
  // Floats under the name's box (not in the layout): suggestions arriving
  // late move no field from under the pointer.
  QWidget *suggestionPanel_ = nullptr;
  QWidget *nameBox_ = nullptr;
  QLabel *suggestionHeader_ = nullptr;
  QVBoxLayout *suggestionRows_ = nullptr;
  QWidget *completeness_ = nullptr;
  QLabel *completenessText_ = nullptr;
  QProgressBar *completenessBar_ = nullptr;
  QPushButton *nameTrailing_ = nullptr;
  std::optional<ParishClaimStatus> claim_;
  bool claimRunning_ = false;
  bool writing_ = false;
};

}  // namespace sarvel
