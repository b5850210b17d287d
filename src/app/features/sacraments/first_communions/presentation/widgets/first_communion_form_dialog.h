#pragma once

// The one dialog in which a first communion is added or edited: the described
// fields (the child, the ceremony, the book, the parents, the baptism), the
// child's names taken from a dictated full name, the next act number
// proposed, and the entry stored through the list state.

#include <optional>
#include <qcoro/qcorotask.h>

#include <QSet>
#include <QVariantMap>

#include "core/registers/ui/register_form_dialog.h"
#include "core/registers/ui/register_form_fields.h"
#include "features/sacraments/first_communions/domain/entities/first_communion.h"

namespace sarvel {

class AiFieldHighlight;
class InlineDictationButton;

class FirstCommunionFormDialog : public RegisterFormDialog {
  Q_OBJECT
 public:
  struct Input {
    std::optional<FirstCommunion> entry;
    std::optional<QString> parishId;
    // The new entry listens as soon as it is shown.
    bool autoStartDictation = false;
  };

  FirstCommunionFormDialog(platform::state::ProviderContainer &container, ModalRoute *route, Input input,
                           QWidget *parent = nullptr);

  static QCoro::Task<std::optional<bool>> show(QWidget *context, platform::state::ProviderContainer &container,
                                               Input input);
  QCoro::Task<> complete();
  bool isEdit() const { return input_.entry.has_value(); }
  registers::RegisterFormFields &fields() { return fields_; }
  FirstCommunion entryFromForm() const;
  // Merges a dictated or recognised map: the snapshot before the first merge, the highlights and the toast.
  void applyDictatedFields(const QVariantMap &map);
  void undoDictation();
  // The twenty fields' texts under their keys, for the dictation parser.
  QVariantMap formSnapshot() const { return fields_.snapshot(); }
  QCoro::Task<> openOcrSheet();
  InlineDictationButton *dictationControl() const { return dictation_; }
  AiFieldHighlight *highlight(const QString &key) const { return fields_.highlight(key); }
  const QSet<QString> &dictatedFields() const { return dictated_; }
  QString lastMergeMessage() const { return lastMerge_; }

 protected:
  std::optional<QString> checkBeforeSave() override;
  QCoro::Task<std::optional<QString>> store() override;

 private:
  QString parishForSave() const;
  Input input_;
  registers::RegisterFormFields fields_;
  InlineDictationButton *dictation_ = nullptr;
  QSet<QString> dictated_;
  std::optional<QVariantMap> snapshot_;
  QString lastMerge_;
};

}  // namespace sarvel
