#include "core/registers/register_repository.h"

namespace sarvel::registers {

namespace register_repository_detail {

QCoro::Task<> sendLogged(std::function<QCoro::Task<>()> send, std::function<void(const std::exception_ptr &)> failed) {
  auto sending = platform::state::attempt(send);
  const auto sent = co_await sending;
  if (!sent.ok() && failed) failed(sent.error());
}

}  // namespace register_repository_detail

using register_repository_detail::sendLogged;

QCoro::Task<Result<Unit>> writeThenSend(WriteThenSend steps) {
  auto writing = platform::state::attempt(steps.write);
  const auto written = co_await writing;
  if (!written.ok()) co_return steps.failure(written.error());
  if (!steps.send) co_return Unit{};
  auto sending = sendLogged(std::move(steps.send), std::move(steps.sendFailed));
  if (steps.sendInBackground) {
    platform::state::detach(std::move(sending));
    co_return Unit{};
  }
  co_await sending;
  co_return Unit{};
}

}  // namespace sarvel::registers
