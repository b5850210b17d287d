#pragma once

// The register's live records of a parish that this device flagged for an
// act number another device gave too (core/sync/act_number_clash.h), for the
// list to mark: their ids now and after every change of the table.

#include <QSet>
#include <QString>
#include <functional>

#include "core/utils/ui_language.h"
#include "platform/sql/database.h"

namespace sarvel {

namespace platform::state {
class ProviderContainer;
}

// Nothing is watched (an empty subscription) for a register without act
// numbers, nor before the container opened its database.
platform::sql::WatchSubscription watchActNumberClashes(platform::state::ProviderContainer &container,
                                                       const QString &table, const QString &parishId,
                                                       std::function<void(const QSet<QString> &)> onIds);

// The act number's cell of a flagged record, and what it reads out.
QString actNumberClashCellText(UiLang lang, const QString &number);
QString actNumberClashAccessibleText(UiLang lang, const QString &spoken);

}  // namespace sarvel
