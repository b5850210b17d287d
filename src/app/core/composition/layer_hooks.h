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
#include "platform/state/provider_container.h"

class QWidget;

namespace sarvel::platform::router {
class Router;
}

namespace sarvel {

class AppWindow;
class PostgrestApi;
struct RegisterImportRun;
class RecordRecognitionService;
struct ParishRecordDto;

// A change of the parish's configuration, logo or signature as the other
// desks hear it; with an action, the extra payload names it (and the path
// under pathKey when one is given).
struct ParishChangeBroadcast {
  QString title;
  QString message;
  QString action;
  QString pathKey;
  QString path;
};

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

  // The parish set-up's: the chosen parish's id and the steps of the
  // synchronisation that wait on the set-up.
  std::function<std::optional<QString>(ProviderContainer &)> selectedParishId;
  std::function<ParishSetupProgress(ProviderContainer &)> parishSetupProgress;
  ContainerTask reloadParishSetup;
  // Reads the parish configuration afresh, then its logo and signature paths.
  ContainerTask refreshParishConfiguration;
  ContainerTask pushUnsyncedParishConfiguration;

  // What the parish context (core/parish) needs from the account and the
  // synchronisation: the signed-in user's id (watched through the Ref, or read),
  // a full synchronisation started without waiting, the back end's tables and
  // the broadcast of a parish change to the parish's other desks.
  std::function<std::optional<QString>(const Ref &)> signedInUserId;
  std::function<std::optional<QString>(ProviderContainer &)> readSignedInUserId;
  std::function<void(ProviderContainer &)> startFullSynchronisation;
  std::function<std::shared_ptr<PostgrestApi>(const Ref &)> postgrestApi;
  std::function<void(ProviderContainer &, const ParishChangeBroadcast &)> broadcastParishChange;

  // The settings': the images' reloads.
  ContainerTask reloadLogo;
  ContainerTask reloadSignature;

  // The scan recognition's: the recogniser behind the forms' and lists' scans,
  // and a list's scan of pages (picked, read, reviewed, then handed to onRecords).
  std::function<std::shared_ptr<RecordRecognitionService>(const Ref &)> recordRecognition;
  using ScannedRecords = std::function<QCoro::Task<>(std::vector<ParishRecordDto>)>;
  std::function<QCoro::Task<>(QWidget *context, ProviderContainer &, ScannedRecords onRecords, QString parishId,
                              QString registerCode)>
      scanRecords;

  // The CSV import's: one import of a register list, its progress, summary and errors.
  std::function<QCoro::Task<>(RegisterImportRun)> importRegisterRecords;

  // The monitoring's and the updates': started once at launch.
  std::function<QCoro::Task<>()> startMonitoring;
  std::function<void()> startUpdateChecks;

  // The registers': each kind's columns of its act number, person and main
  // date, in registration order, as a dictated map names them.
  std::vector<registers::RoleColumns> dictatedKinds;
};

}  // namespace sarvel
