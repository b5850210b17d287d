/*
 * Declares the families repository as an abstract interface, with an implementation that works
 * over FamilyLocalDatasource. One-shot operations return a task ending in a Result, and watches
 * return a stream of Results. Plain writes yield Unit, while the import yields its statistics. The
 * implementation shares ownership of the datasource and also hands it out through local().
 */
#pragma once

// The families register as the screens reach it: every operation returns a
// failure (a DatabaseFailure of its Polish phrase and the error's text) or
// its value, and never throws.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/error/result.h"
#include "features/families/data/datasources/family_local_datasource.h"
#include "features/families/domain/entities/family.h"
#include "features/families/domain/entities/family_member.h"
#include "platform/state/stream.h"

namespace sarvel {


// Callers that know only this class can be given another implementation. Ids and entities are
// taken by value, so a coroutine or a stream can own them after the caller's copies are gone.
class FamilyRepository {
 public:
  // Virtual, so that deleting through a FamilyRepository pointer also runs the implementation's
  // destructor and releases its hold on the datasource.
  virtual ~FamilyRepository() = default;
  // The parish's live households; each delivery's list is made once and shared from there.
  virtual platform::state::Stream<Result<FamilyList>> watchFamilies(QString parishId) = 0;
  // One answer per call; unlike watchFamilies it does not deliver again.
  virtual QCoro::Task<Result<FamilyList>> searchFamilies(QString parishId, QString query) = 0;
  // An id without a household is a failure here, while watchFamily has an empty optional for it.
  virtual QCoro::Task<Result<Family>> getFamily(QString id) = 0;
  virtual platform::state::Stream<Result<std::optional<Family>>> watchFamily(QString id) = 0;
  virtual QCoro::Task<Result<Unit>> addFamily(Family family) = 0;
  virtual QCoro::Task<Result<Unit>> updateFamily(Family family) = 0;
  // A new household with its members, in one transaction.
  virtual QCoro::Task<Result<Unit>> addFamilyWithMembers(Family family, std::vector<FamilyMember> members) = 0;
  virtual QCoro::Task<Result<Unit>> deleteFamily(QString id) = 0;
  // An empty list succeeds at once and does not reach the datasource.
  virtual QCoro::Task<Result<Unit>> deleteMultipleFamilies(QStringList ids) = 0;
  virtual QCoro::Task<Result<ImportStats>> addMultipleWithStats(std::vector<Family> families, bool overwriteDuplicates) = 0;
  virtual platform::state::Stream<Result<std::vector<FamilyMember>>> watchMembers(QString familyId) = 0;
  virtual QCoro::Task<Result<Unit>> addMember(FamilyMember member) = 0;
  virtual QCoro::Task<Result<Unit>> updateMember(FamilyMember member) = 0;
  virtual QCoro::Task<Result<Unit>> deleteMember(QString id) = 0;
};

class FamilyRepositoryImpl : public FamilyRepository {
 public:
  // The operations dereference the pointer, so it must not be null.
  explicit FamilyRepositoryImpl(std::shared_ptr<FamilyLocalDatasource> local) : local_(std::move(local)) {}

  platform::state::Stream<Result<FamilyList>> watchFamilies(QString parishId) override;
  QCoro::Task<Result<FamilyList>> searchFamilies(QString parishId, QString query) override;
  QCoro::Task<Result<Family>> getFamily(QString id) override;
  platform::state::Stream<Result<std::optional<Family>>> watchFamily(QString id) override;
  QCoro::Task<Result<Unit>> addFamily(Family family) override;
  QCoro::Task<Result<Unit>> updateFamily(Family family) override;
  QCoro::Task<Result<Unit>> addFamilyWithMembers(Family family, std::vector<FamilyMember> members) override;
  QCoro::Task<Result<Unit>> deleteFamily(QString id) override;
  QCoro::Task<Result<Unit>> deleteMultipleFamilies(QStringList ids) override;
  QCoro::Task<Result<ImportStats>> addMultipleWithStats(std::vector<Family> families, bool overwriteDuplicates) override;
  platform::state::Stream<Result<std::vector<FamilyMember>>> watchMembers(QString familyId) override;
  QCoro::Task<Result<Unit>> addMember(FamilyMember member) override;
  QCoro::Task<Result<Unit>> updateMember(FamilyMember member) override;
  QCoro::Task<Result<Unit>> deleteMember(QString id) override;

  // A reference to the member itself: a caller that may outlive the repository has to copy the
  // pointer.
  const std::shared_ptr<FamilyLocalDatasource> &local() const { return local_; }

 private:
  std::shared_ptr<FamilyLocalDatasource> local_;
};

}  // namespace sarvel
