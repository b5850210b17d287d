#pragma once

#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>

namespace sarvel {

class IntentionRepository;

// Deletes one intention; a failure is not passed on.
class DeleteIntention {
 public:
  explicit DeleteIntention(std::shared_ptr<IntentionRepository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<> call(QString id) const;

 private:
  std::shared_ptr<IntentionRepository> repository_;
};

}  // namespace sarvel
