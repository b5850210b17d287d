#pragma once

// What a register form takes from the current parish when it opens: the
// parish text (name and address) and its active priests.

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/error/result.h"
#include "core/registers/ui/minister_choice.h"
#include "platform/state/provider_container.h"

namespace sarvel {

using RegisterFormContextLoader = std::function<QCoro::Task<registers::RegisterFormContext>()>;
extern const platform::state::Provider<RegisterFormContextLoader> registerFormContextProvider;
// The context once loaded; an empty one when the loading failed (the form opens without defaults).
QCoro::Task<registers::RegisterFormContext> loadRegisterFormContext(platform::state::ProviderContainer &container);

// The act number a new entry is offered: the next free number of this year in
// the parish (the current one, else the active one while its configuration is
// still missing), "1/<year>" when no parish is known or its numbers cannot be
// read. Empty under the test harness and in test mode.
using RegisterActNumbers = std::function<QCoro::Task<Result<QStringList>>(QString parishId)>;
QCoro::Task<QString> proposeRegisterActNumber(platform::state::ProviderContainer &container, RegisterActNumbers read);
// The parish's act numbers the proposal is made from (empty when none can be
// read); none under the test harness and in test mode, where nothing is proposed.
QCoro::Task<std::optional<QStringList>> readRegisterActNumbers(platform::state::ProviderContainer &container,
                                                               RegisterActNumbers read);
// The same through a register's repository (its getAllActNumbers).
template <typename Repository>
QCoro::Task<std::optional<QStringList>> registerActNumbersOf(platform::state::ProviderContainer &container,
                                                             std::shared_ptr<Repository> repository) {
  RegisterActNumbers read = [repository](QString parishId) { return repository->getAllActNumbers(parishId); };
  return readRegisterActNumbers(container, std::move(read));
}

}  // namespace sarvel
