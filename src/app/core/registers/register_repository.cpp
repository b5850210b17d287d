#include "core/registers/register_repository.h"

namespace sarvel::registers {

QCoro::Task<Result<Unit>> writeThenSend(WriteThenSend steps) {
  auto writing = platform::state::attempt(steps.write);
  const auto written = co_await writing;
  if (!written.ok()) co_return steps.failure(written.error());
  if (!steps.send) co_return Unit{};
  auto sending = platform::state::attempt(steps.send);
  const auto sent = co_await sending;
  if (!sent.ok() && steps.sendFailed) steps.sendFailed(sent.error());
  co_return Unit{};
}

}  // namespace sarvel::registers
