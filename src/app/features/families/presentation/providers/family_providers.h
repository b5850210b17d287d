#pragma once

// The families register as the screens reach it: its data source, repository
// and audit service over the open database, the households list state with
// its debounced search, the watched household and its members, and every
// live member of the open database.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/error/result.h"
#include "features/families/domain/entities/family.h"
#include "features/families/domain/entities/family_member.h"
#include "data/local/tables/family_card_versions_table.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class FamilyLocalDatasourceImpl;
class FamilyRepository;
class FamilyAuditService;
class FamilyCardLocalDatasource;
class KoledaStorageService;
struct FamilyAuditLog;

enum class FamilyStatus { initial, loading, loaded, error };

// No value equality: every new state redraws its readers.
struct FamilyState {
  FamilyStatus status = FamilyStatus::initial;
  // Shared with the search cache and every copy of the state, never changed.
  std::shared_ptr<const std::vector<Family>> families = std::make_shared<const std::vector<Family>>();
  std::optional<QString> errorMessage;
  bool hasMore = false;

  const std::vector<Family> &rows() const { return *families; }
};

class FamilyNotifier : public platform::state::Notifier<FamilyState>,
                       public std::enable_shared_from_this<FamilyNotifier> {
 public:
  // A list of this many households or more may hold more than it shows.
  static constexpr int kMoreAt = 1000;
  static constexpr int kSearchDebounceMs = 200;

  ~FamilyNotifier() override;
  FamilyState build() override;

  QCoro::Task<> getFamilies(std::optional<QString> parishId = std::nullopt);
  void optimisticallyRemove(const QStringList &ids);
  QCoro::Task<> deleteFamily(QString id);
  QCoro::Task<> undoableDeleteFamily(QString id);
  QCoro::Task<> undoableBulkDeleteFamily(QStringList ids);
  // The repository's result, also set as the error state on failure.
  QCoro::Task<bool> addFamily(Family family);
  QCoro::Task<bool> updateFamily(Family family);
  // A new household with its members in one transaction; the failure's
  // message, or none when it was stored.
  QCoro::Task<std::optional<QString>> addFamilyWithMembers(Family family, std::vector<FamilyMember> members);
  QCoro::Task<ImportStats> addMultipleWithStats(std::vector<Family> families, bool overwriteDuplicates = false);
  // What was stored of the households (a scan's, say); the list is read again.
  QCoro::Task<ImportStats> addMultiple(std::vector<Family> families);
  void registerUndoableImportFamilies(std::vector<Family> families);

 private:
  void scheduleFetch(const QString &parishId);
  void apply(std::shared_ptr<const std::vector<Family>> families);
  void setError(const QString &message);
  // The failure as the error state, else a reload; whether it succeeded.
  QCoro::Task<bool> reloadAfter(Result<Unit> result);
  std::shared_ptr<FamilyRepository> repo() const;
  // The household's live members as stored now (none on a failed read).
  static QCoro::Task<std::vector<FamilyMember>> liveMembersOf(std::shared_ptr<FamilyRepository> repository,
                                                              QString familyId);

  struct Shared;
  std::shared_ptr<Shared> shared_;
};

extern const platform::state::Provider<std::shared_ptr<FamilyLocalDatasourceImpl>> familyLocalDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<FamilyRepository>> familyRepositoryProvider;
extern const platform::state::Provider<std::shared_ptr<FamilyAuditService>> familyAuditServiceProvider;
extern const platform::state::StateProvider<QString> familySearchQueryProvider;
extern const platform::state::NotifierProvider<FamilyNotifier> familyNotifierProvider;
// The household, or none when the row is missing or reading it failed.
extern const platform::state::Family<platform::state::StreamProvider<std::optional<Family>>, QString> singleFamilyProvider;
// The household's live members; empty when reading them failed.
extern const platform::state::Family<platform::state::StreamProvider<std::vector<FamilyMember>>, QString>
    familyMembersProvider;
// Every live member of the open database; empty under the test runner.
extern const platform::state::StreamProvider<std::vector<FamilyMember>> allParishMembersProvider;

// The yearly family cards over the open database (the screens' repository).
extern const platform::state::Provider<std::shared_ptr<FamilyCardLocalDatasource>> familyCardRepositoryProvider;
// A household's live card versions, newest year first; released when nobody watches.
extern const platform::state::Family<platform::state::StreamProvider<std::vector<data::local::FamilyCardVersion>>,
                                     QString>
    familyCardVersionsProvider;
// A household's audit entries, newest first; released when nobody watches.
extern const platform::state::Family<platform::state::StreamProvider<std::vector<FamilyAuditLog>>, QString>
    familyAuditLogsForFamilyProvider;
// The visit statuses and pastoral notes of the pastoral visits, in the preference store.
extern const platform::state::Provider<std::shared_ptr<KoledaStorageService>> koledaStorageServiceProvider;

// One family audit entry of the signed-in user (its e-mail, else the
// anonymous name); the action word is "create", "delete" or any other for an update.
QCoro::Task<> logFamilyAction(platform::state::ProviderContainer &container, QString actionWord, QString description,
                              QString familyId, QString parishId);

}  // namespace sarvel
