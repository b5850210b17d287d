#pragma once

// Creating a new account's first parish at the back end.

#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>

#include "core/error/result.h"
#include "platform/state/provider_container.h"

namespace sarvel {
namespace platform::backend {
class SupabaseClient;
}

class ParishService {
 public:
  virtual ~ParishService() = default;
  virtual QCoro::Task<Result<Unit>> initializeDefaultParish(QString email, QString userId) = 0;
};

class ParishServiceImpl : public ParishService {
 public:
  explicit ParishServiceImpl(std::shared_ptr<platform::backend::SupabaseClient> client);
  // Each step on its own, its failure only logged: the parish row and its
  // configuration (the back end grants the owner level itself).
  QCoro::Task<Result<Unit>> initializeDefaultParish(QString email, QString userId) override;

 private:
  std::shared_ptr<platform::backend::SupabaseClient> client_;
};

extern const platform::state::Provider<std::shared_ptr<ParishService>> parishServiceProvider;

}  // namespace sarvel
