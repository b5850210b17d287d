#pragma once

#include <memory>

#include "core/utils/uuid_generator.h"
#include "features/masses/domain/repositories/mass_repository.h"

namespace sarvel {
namespace data::local {
class AppDatabase;
}

class MassRepositoryImpl : public MassRepository {
 public:
  // The generator is kept for the shell's construction; reading masses makes no identifiers.
  explicit MassRepositoryImpl(std::shared_ptr<data::local::AppDatabase> database,
                              UuidGenerator uuid = randomUuidGenerator());
  QCoro::Task<std::vector<Mass>> getAllMasses() override;

 private:
  std::shared_ptr<data::local::AppDatabase> database_;
  UuidGenerator uuid_;
};

}  // namespace sarvel
