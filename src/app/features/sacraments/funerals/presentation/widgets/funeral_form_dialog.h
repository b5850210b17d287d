#pragma once

// The dialog in which one funeral register entry is added or edited: the
// described fields (four sections, two hidden texts: the priest's title, the diocese),
// the parish's defaults (diocese, burial place, main priest, next act number),
// the date-time fields read when saving, the merge of dictated or scanned
// fields with its undo, and the record lock while editing.

#include <QMap>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/registers/ui/minister_choice.h"
#include "core/registers/ui/register_form_dialog.h"
#include "core/registers/ui/register_form_fields.h"
#include "features/sacraments/funerals/domain/entities/funeral.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class InlineDictationButton;
class TextEditingController;
class RecordCollaborationSession;

// The generator of new identifiers (random version 4 UUIDs; tests fix it).
extern const platform::state::Provider<std::function<QString()>> uuidProvider;

class FuneralFormDialog : public RegisterFormDialog {
  Q_OBJECT
 public:
  struct Input {
    std::optional<Funeral> funeral;
    std::optional<QString> parishId;
    bool autoStartDictation = false;
  };

  FuneralFormDialog(platform::state::ProviderContainer &container, ModalRoute *route, Input input,
                    QWidget *parent = nullptr);
  ~FuneralFormDialog() override;

  // Opens the dialog; true when an entry was stored.
  static QCoro::Task<std::optional<bool>> show(QWidget *context, platform::state::ProviderContainer &container,
                                               Input input);
  // The opening's completion (parish defaults, act number, collaboration).
  QCoro::Task<> complete();
  bool isCompleted() const { return completed_; }

  // Dictation and scan input.
  void applyDictatedFields(const QVariantMap &fields);
  void undoDictation();
  QMap<QString, QString> formSnapshot() const;
  const QSet<QString> &highlights() const { return fields_.highlights(); }
  bool hasDictationSnapshot() const { return fields_.hasSnapshot(); }
  // One record read from a scanned page ("zgon") merged as a dictation.
  QCoro::Task<> openOcrSheet();
  InlineDictationButton *dictation() const { return dictation_; }

  TextEditingController *controller(const QString &key) const { return fields_.controller(key); }
  // The entry the form holds now, as the save builds it.
  Funeral buildEntry() const;
  // The identifier of this dialog's entry, made once when it opens.
  const QString &entryId() const { return id_; }
  bool allowOnlineIntentions() const { return allowOnline_; }
  bool isPublishedOnWeb() const { return published_; }
  // The body of the back-end patch of an edited entry.
  static Json patchOf(const Funeral &entry);

 protected:
  QCoro::Task<std::optional<QString>> store() override;

 private:
  void fillFrom(const Funeral &f);
  std::optional<QString> resolveParish() const;

  Input input_;
  bool isEdit_;
  QString id_;
  registers::RegisterFormFields fields_;
  InlineDictationButton *dictation_ = nullptr;
  std::vector<registers::MinisterOption> priests_;
  bool allowOnline_ = true;
  bool published_ = true;
  std::unique_ptr<RecordCollaborationSession> collaboration_;
  bool completed_ = false;
};

}  // namespace sarvel
