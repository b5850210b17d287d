#pragma once

// The priests of the current parish in the office's chosen order, loaded
// whenever the current parish's configuration changes.

#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/parish/domain/entities/priest.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class AddPriest;
class UpdatePriest;
class DeletePriest;
class ListPriests;

inline constexpr char kPriestOrderPrefix[] = "priest_order_";

struct PriestListState {
  std::vector<Priest> priests;
  bool isLoading = false;
  std::optional<QString> error;

  // An omitted error clears it.
  PriestListState copyWith(std::optional<std::vector<Priest>> priests = std::nullopt,
                           std::optional<bool> isLoading = std::nullopt,
                           std::optional<QString> error = std::nullopt) const;
};

class PriestListNotifier : public platform::state::Notifier<PriestListState>,
                           public std::enable_shared_from_this<PriestListNotifier> {
 public:
  PriestListState build() override;

  QCoro::Task<> fetchPriests(QString parishId);
  QCoro::Task<> addPriest(Priest priest);
  QCoro::Task<> updatePriest(Priest priest);
  QCoro::Task<> deletePriest(QString priestId, QString parishId);
  // Updates the main priest with the given data (keeping its id), or adds it as main.
  QCoro::Task<> upsertMainPriest(Priest priest);
  void reorderPriests(int oldIndex, int newIndex);

  // The priests in the saved order; unlisted ones after, in their own order.
  static std::vector<Priest> ordered(std::vector<Priest> priests, const QStringList &savedOrder);

 private:
  QCoro::Task<> clearOtherMains(QString keepId);
  std::shared_ptr<AddPriest> add_;
  std::shared_ptr<UpdatePriest> update_;
  std::shared_ptr<DeletePriest> delete_;
  std::shared_ptr<ListPriests> list_;
  bool live() const { return container_ && !alive_.expired(); }
  platform::state::ProviderContainer *container_ = nullptr;
  std::weak_ptr<bool> alive_;
};

extern const platform::state::NotifierProvider<PriestListNotifier> priestListNotifierProvider;
// Schedules a load for every present configuration of the current parish.
extern const platform::state::Provider<bool> priestsAutoLoaderProvider;
extern const platform::state::Provider<std::vector<Priest>> activePriestsProvider;

}  // namespace sarvel
