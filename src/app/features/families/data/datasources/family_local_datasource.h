#pragma once

// The only reader and writer of the tables families and family_members for
// the families register: watches, a cached search, single writes queued in
// the outbox, a household written with its members in one transaction, the
// bulk deletion and the import with its duplicate rule.

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/registers/register_search.h"
#include "features/families/domain/entities/family.h"
#include "features/families/domain/entities/family_member.h"
#include "platform/state/stream.h"

namespace sarvel::data::local {
class AppDatabase;
class DatabaseRequestQueue;
}  // namespace sarvel::data::local

namespace sarvel {

struct FamilyRegister;
struct FamilyMemberRegister;
namespace registers {
template <typename Traits>
class RegisterLocalStore;
}  // namespace registers

// A list of households shared read-only by the search cache and the screens.
using FamilyList = std::shared_ptr<const std::vector<Family>>;

class FamilyLocalDatasource {
 public:
  virtual ~FamilyLocalDatasource() = default;
  virtual platform::state::Stream<std::vector<Family>> watchFamilies(QString parishId) = 0;
  virtual QCoro::Task<FamilyList> searchFamilies(QString parishId, QString query) = 0;
  virtual QCoro::Task<std::optional<Family>> getFamilyById(QString id) = 0;
  virtual platform::state::Stream<std::optional<Family>> watchFamilyById(QString id) = 0;
  virtual QCoro::Task<> addFamily(Family family) = 0;
  virtual QCoro::Task<> updateFamily(Family family) = 0;
  // The household and its members in one transaction: both are stored or neither.
  virtual QCoro::Task<> saveFamilyWithMembers(Family family, std::vector<FamilyMember> members) = 0;
  virtual QCoro::Task<> deleteFamily(QString id) = 0;
  virtual QCoro::Task<> deleteMultipleFamilies(QStringList ids) = 0;
  virtual QCoro::Task<ImportStats> addMultipleWithStats(std::vector<Family> families, bool overwriteDuplicates) = 0;
  virtual platform::state::Stream<std::vector<FamilyMember>> watchMembers(QString familyId) = 0;
  // Every live member of the open database, households of any parish.
  virtual platform::state::Stream<std::vector<FamilyMember>> watchAllMembers() = 0;
  virtual QCoro::Task<> addMember(FamilyMember member) = 0;
  virtual QCoro::Task<> updateMember(FamilyMember member) = 0;
  virtual QCoro::Task<> deleteMember(QString id) = 0;
};

class FamilyLocalDatasourceImpl : public FamilyLocalDatasource,
                                  public std::enable_shared_from_this<FamilyLocalDatasourceImpl> {
 public:
  static constexpr int kSearchCacheSize = 50;
  static constexpr int kFamiliesLimit = 5000;
  static constexpr int kMembersLimit = 200;

  explicit FamilyLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                     std::shared_ptr<data::local::DatabaseRequestQueue> queue = {});

  platform::state::Stream<std::vector<Family>> watchFamilies(QString parishId) override;
  // A search that only adds to a cached one of the parish (a letter typed,
  // a word more) is answered from that one's folded texts, not the database.
  QCoro::Task<FamilyList> searchFamilies(QString parishId, QString query) override;
  QCoro::Task<std::optional<Family>> getFamilyById(QString id) override;
  platform::state::Stream<std::optional<Family>> watchFamilyById(QString id) override;
  QCoro::Task<> addFamily(Family family) override;
  QCoro::Task<> updateFamily(Family family) override;
  QCoro::Task<> saveFamilyWithMembers(Family family, std::vector<FamilyMember> members) override;
  QCoro::Task<> deleteFamily(QString id) override;
  QCoro::Task<> deleteMultipleFamilies(QStringList ids) override;
  QCoro::Task<ImportStats> addMultipleWithStats(std::vector<Family> families, bool overwriteDuplicates) override;
  platform::state::Stream<std::vector<FamilyMember>> watchMembers(QString familyId) override;
  platform::state::Stream<std::vector<FamilyMember>> watchAllMembers() override;
  QCoro::Task<> addMember(FamilyMember member) override;
  QCoro::Task<> updateMember(FamilyMember member) override;
  QCoro::Task<> deleteMember(QString id) override;

  // The number of cached searches (for the tests of the cache's bound).
  int cachedSearches() const { return int(cache_.size()); }
  bool isCached(const QString &parishId, const QString &query) const;
  // The searches answered from a cached one (for the tests of that path).
  int narrowedSearches() const { return narrowed_; }

 private:
  // The live members of the households, read once.
  QCoro::Task<std::vector<FamilyMember>> liveMembersOf(QStringList familyIds);

  struct CachedSearch {
    QString key;
    QString parishId;
    registers::RegisterSearchAnswer<Family> answer;
  };
  // An answer read before a write is not cached after it.
  void invalidateSearchCache() {
    cache_.clear();
    ++writes_;
  }
  static QString cacheKey(const QString &parishId, const QString &query) {
    return parishId + QLatin1Char(':') + query.trimmed();
  }

  std::shared_ptr<data::local::AppDatabase> database_;
  std::shared_ptr<registers::RegisterLocalStore<FamilyRegister>> families_;
  std::shared_ptr<registers::RegisterLocalStore<FamilyMemberRegister>> members_;
  QList<CachedSearch> cache_;
  quint64 writes_ = 0;
  int narrowed_ = 0;
};

}  // namespace sarvel
