#pragma once

// The dialogs in which a confirmation is added (no lock, the parish's place
// and the next act number proposed) or edited (the entry's lock and presence
// while open, the patch after the local save). Both show the described
// fields; the place choice and the candidate's names are this register's own.

#include <QSet>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/registers/ui/register_form_dialog.h"
#include "core/registers/ui/register_form_fields.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"

class QComboBox;

namespace sarvel {

class AiFieldHighlight;
class InlineDictationButton;
class RecordCollaborationSession;

class ConfirmationFormDialog : public RegisterFormDialog {
  Q_OBJECT
 public:
  struct Input {
    std::optional<Confirmation> entry;  // set: the edit dialog
    std::optional<QString> parishId;
    // The add form listens as soon as it is shown.
    bool autoStartDictation = false;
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
  registers::RegisterFormFields &fields() { return fields_; }
  // The entry the fields describe.
  Confirmation entryFromForm() const;
  // Merges a dictated or recognised map: the snapshot before the first merge, the highlights and the toast.
  void applyDictatedFields(const QVariantMap &map);
  // Back to the form before the first merge since the last undo.
  void undoDictation();
  // The fields' texts under the keys the dictation parser knows.
  QVariantMap formSnapshot() const { return fields_.snapshot(); }
  // One scanned page into the form, merged like a dictation.
  QCoro::Task<> openOcrSheet();
  InlineDictationButton *dictationControl() const { return dictation_; }
  AiFieldHighlight *highlight(const QString &key) const { return fields_.highlight(key); }
  const QSet<QString> &dictatedFields() const { return dictated_; }
  QString lastMergeMessage() const { return lastMerge_; }
  // The edit's place choice: "__parish__" or "__other_place__".
  QComboBox *placeOption() const { return placeOption_; }
  bool isOtherPlace() const { return otherPlace_; }
  void choosePlaceOption(const QString &value);

 protected:
  std::optional<QString> checkBeforeSave() override;
  QCoro::Task<std::optional<QString>> store() override;

 private:
  QString parishForSave() const;
  QString parishPlaceName() const;
  void setOtherPlace(bool on);
  Input input_;
  registers::RegisterFormFields fields_;
  std::unique_ptr<RecordCollaborationSession> collaboration_;
  InlineDictationButton *dictation_ = nullptr;
  QComboBox *placeOption_ = nullptr;
  QWidget *placeText_ = nullptr;
  bool otherPlace_ = false;
  QSet<QString> dictated_;
  std::optional<QVariantMap> snapshot_;
  QString lastMerge_;
};

}  // namespace sarvel
