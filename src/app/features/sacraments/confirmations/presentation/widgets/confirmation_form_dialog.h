#pragma once

// The dialogs in which a confirmation is added (no lock, the parish's place
// and the next act number proposed) or edited (the entry's lock and presence
// while open, the patch after the local save). Both build the entry from the
// fields and store it through the list state.

#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/registers/ui/register_form_dialog.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"
#include "features/sacraments/presentation/register_list/register_entry_form.h"

namespace sarvel {

class RecordCollaborationSession;

class ConfirmationFormDialog : public RegisterFormDialog {
  Q_OBJECT
 public:
  struct Input {
    std::optional<Confirmation> entry;  // set: the edit dialog
    std::optional<QString> parishId;
  };

  ConfirmationFormDialog(platform::state::ProviderContainer &container, ModalRoute *route, Input input,
                         QWidget *parent = nullptr);
  ~ConfirmationFormDialog() override;

  // True when an entry was stored; none when cancelled.
  static QCoro::Task<std::optional<bool>> show(QWidget *context, platform::state::ProviderContainer &container,
                                               Input input);
  // The opening's asynchronous part (place and act number for an add, lock and presence for an edit).
  QCoro::Task<> complete();
  bool isEdit() const { return input_.entry.has_value(); }
  RegisterEntryFields &fields() { return fields_; }
  // The entry the fields describe.
  Confirmation entryFromForm() const;
  // The dictation and scan controls of the form, handed to the shared services.
  QString lastCaptureRequest() const { return lastCapture_; }

 protected:
  std::optional<QString> checkBeforeSave() override;
  QCoro::Task<std::optional<QString>> store() override;

 private:
  QString parishForSave() const;
  Input input_;
  RegisterEntryFields fields_;
  std::unique_ptr<RecordCollaborationSession> collaboration_;
  QString lastCapture_;
};

}  // namespace sarvel
