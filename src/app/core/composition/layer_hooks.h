#pragma once

// What the lower libraries of the application need from the ones above them,
// handed down as calls. The libraries link downward only (core, sync, the
// account layer, the registers, the composition): a provider or notifier that
// a higher layer defines is reached through one of these, which its feature
// fills when it registers. Each call is given the container (or the Ref of the
// provider being built, so that a watch inside it is that provider's own).
// An empty call means the feature that answers it is not composed.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <qcoro/qcorotask.h>

#include "core/domain/role_columns.h"
#include "core/services/parish/current_parish_provider.h"
#include "core/services/parish/print_parish.h"
#include "platform/state/provider_container.h"

class QWidget;

namespace sarvel::platform::router {
class Router;
}

namespace sarvel {

class AppWindow;
class RecordRecognitionService;
struct ParishRecordDto;

// Where the parish set-up stands, as the full synchronisation waits on it.
enum class ParishSetupProgress { loading, failed, noParish, parishKnown };

struct LayerHooks {
  using Ref = platform::state::Ref;
  using ProviderContainer = platform::state::ProviderContainer;
  using ContainerTask = std::function<QCoro::Task<>(ProviderContainer &)>;

  // The composition's (src/app): the router over the route table, and the
  // application's start once the window exists.
  std::function<std::shared_ptr<platform::router::Router>(const Ref &)> router;
  std::function<void(ProviderContainer &, AppWindow &)> runApp;

  // The parish set-up's: the current parish, the chosen parish's id, the
  // printouts' view of the parish and the steps of the synchronisation.
  std::function<std::optional<CurrentParishInfo>(const Ref &)> currentParish;
  std::function<std::optional<QString>(ProviderContainer &)> selectedParishId;
  std::function<PrintParishLoader(const Ref &)> printParish;
  std::function<ParishSetupProgress(ProviderContainer &)> parishSetupProgress;
  ContainerTask reloadParishSetup;
  // Reads the parish configuration afresh, then its logo and signature paths.
  ContainerTask refreshParishConfiguration;
  ContainerTask pushUnsyncedParishConfiguration;

  // The settings': the stored logo reference and the images' reloads.
  std::function<std::optional<QString>(const Ref &)> storedLogoPath;
  ContainerTask reloadLogo;
  ContainerTask reloadSignature;

  // The scan recognition's: the recogniser behind the forms' and lists' scans,
  // and a list's scan of pages (picked, read, reviewed, then handed to onRecords).
  std::function<std::shared_ptr<RecordRecognitionService>(const Ref &)> recordRecognition;
  using ScannedRecords = std::function<QCoro::Task<>(std::vector<ParishRecordDto>)>;
  std::function<QCoro::Task<>(QWidget *context, ProviderContainer &, ScannedRecords onRecords, QString parishId,
                              QString registerCode)>
      scanRecords;

  // The monitoring's and the updates': started once at launch.
  std::function<QCoro::Task<>()> startMonitoring;
  std::function<void()> startUpdateChecks;

  // The registers': each kind's columns of its act number, person and main
  // date, in registration order, as a dictated map names them.
  std::vector<registers::RoleColumns> dictatedKinds;
};

}  // namespace sarvel
