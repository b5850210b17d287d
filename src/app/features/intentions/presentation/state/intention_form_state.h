#pragma once

// The state behind the intention form: one value per field, the setters,
// and the two undoable saves (a new intention, an edit).

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

#include "features/intentions/domain/entities/intention.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class CreateIntention;
class IntentionRepository;
class UpdateIntention;

struct IntentionFormState {
  std::optional<QString> id;
  QDateTime intentionDate;
  QString massTime;
  QString description;
  QString orderedBy;
  double amount = 0;
  bool isPaid = false;
  bool isRecorded = false;
  bool isSaving = false;
  std::optional<QString> errorMessage;
  std::optional<QString> intentionTypeId;
  std::optional<QString> priestId;

  static IntentionFormState initial();
  // Both texts hold something other than white space.
  bool isValid() const;
  Intention toEntity(const QString &parishId) const;
  bool operator==(const IntentionFormState &) const = default;
};

class IntentionFormStateNotifier : public platform::state::Notifier<IntentionFormState>,
                                   public std::enable_shared_from_this<IntentionFormStateNotifier> {
 public:
  IntentionFormState build() override;

  void initialize(std::optional<Intention> intention, std::optional<QDateTime> date, std::optional<QString> time);
  void updateDate(QDateTime date);
  void updateMassTime(std::optional<QString> time);
  void updatePriest(std::optional<QString> priestId);
  void updateIntentionType(std::optional<QString> typeId);
  void updateDescription(QString text);
  void updateOrderedBy(QString text);
  void updateAmount(QString text);
  void updateIsPaid(bool value);
  void updateIsRecorded(std::optional<bool> value);
  Intention buildEntity() const;
  const QString &parishId() const { return parishId_; }

  // True when saved. A failed save (no time, a taken time, or a failure of
  // the repository) records no command and leaves its text in errorMessage.
  QCoro::Task<bool> undoableSave();
  QCoro::Task<bool> undoableUpdate(Intention opened);

 private:
  QCoro::Task<bool> save(std::optional<Intention> opened);
  QString parishId_;
  std::shared_ptr<CreateIntention> create_;
  std::shared_ptr<UpdateIntention> update_;
  std::shared_ptr<IntentionRepository> repository_;
};

extern const platform::state::NotifierProvider<IntentionFormStateNotifier> intentionFormStateNotifierProvider;

}  // namespace sarvel
