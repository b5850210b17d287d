#include "core/registers/register_repository.h"

#include "core/registers/register_remote_source.h"
#include "core/registers/register_repository_kit.h"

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

Failure failureByKind(const std::exception_ptr &error) {
  try {
    std::rethrow_exception(error);
  } catch (const ServerException &e) {
    return ServerFailure(e.message());
  } catch (const CacheException &e) {
    return DatabaseFailure(e.message());
  } catch (...) {
    return UnknownFailure(describeError(std::current_exception()));
  }
}

ErrorLine savedLocally(QString tag, QString what) {
  return [tag = std::move(tag), what = std::move(what)](const std::exception_ptr &error) {
    platform::system::printLine(tag + QLatin1Char(' ') + what +
                                QStringLiteral(" saved locally; the back end did not take it: ") +
                                remoteErrorText(error));
  };
}

}  // namespace sarvel::registers
