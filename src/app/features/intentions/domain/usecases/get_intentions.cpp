/*
 * Reads all intentions through the repository and turns a failed result into a thrown Failure, so
 * the caller receives only the plain list.
 */
#include "features/intentions/domain/usecases/get_intentions.h"

#include "features/intentions/domain/repositories/intention_repository.h"

namespace sarvel {

QCoro::Task<std::vector<Intention>> GetIntentions::call() const {
  auto repository = repository_;
  auto reading = repository->getAllIntentions();
  auto result = co_await reading;
  if (result.isFailure()) throw Failure(result.failure());
  co_return result.takeValue();
}

}  // namespace sarvel
