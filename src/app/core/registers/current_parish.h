#pragma once

// The parish a repository works in when its callers do not name one: read
// once and kept until it is cleared. Callers that arrive while it is being
// read share the one read.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace sarvel::registers {

class CurrentParish {
 public:
  using Load = std::function<QCoro::Task<std::optional<QString>>()>;

  explicit CurrentParish(Load load);
  ~CurrentParish();

  // The kept parish, else what load() gives (kept when it is not empty). A
  // read that a clear() overtook answers its callers but is not kept.
  QCoro::Task<std::optional<QString>> get() const;
  // The next get() reads again.
  void clear();

 private:
  struct State;
  static QCoro::Task<std::optional<QString>> read(std::shared_ptr<State> state);
  std::shared_ptr<State> state_;
};

}  // namespace sarvel::registers
