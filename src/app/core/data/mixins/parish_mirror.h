#pragma once

// Makes sure the local parishes table holds the parish a record belongs to
// before the record is written, taken from the local configuration or, when
// there is none, a placeholder. Errors pass to the caller.

#include <QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/json/json.h"
#include "platform/system/log.h"

namespace sarvel {

// The configuration columns the mirror copies.
struct ParishConfigurationSource {
  QString name;
  std::optional<QString> addressCity;
  std::optional<QString> addressPostalCode;
  std::optional<QString> phoneNumber;
  std::optional<QString> email;
  std::optional<QString> website;
};

// The parishes row written; contact fields absent are not written.
struct ParishMirrorRow {
  QString id;
  QString name;
  QString city;
  QString postalCode;
  std::optional<QString> phoneNumber;
  std::optional<QString> email;
  std::optional<QString> website;
  bool fromConfiguration = false;
};

template <typename Tx>
class ParishMirror {
 public:
  std::function<QCoro::Task<bool>(Tx &, QString)> parishExists;
  std::function<QCoro::Task<std::optional<ParishConfigurationSource>>(Tx &, QString)> findConfiguration;
  std::function<QCoro::Task<>(Tx &, ParishMirrorRow)> insertParish;

  static ParishMirrorRow rowFor(const QString &parishId, const std::optional<ParishConfigurationSource> &config) {
    ParishMirrorRow row;
    row.id = parishId;
    if (!config) {
      row.name = QStringLiteral("Parafia");
      row.city = QStringLiteral("-");
      row.postalCode = QStringLiteral("-");
      return row;
    }
    auto orDash = [](const std::optional<QString> &v) {
      return v && !v->isEmpty() ? *v : QStringLiteral("-");
    };
    row.name = config->name;
    row.city = orDash(config->addressCity);
    row.postalCode = orDash(config->addressPostalCode);
    row.phoneNumber = config->phoneNumber;
    row.email = config->email;
    row.website = config->website;
    row.fromConfiguration = true;
    return row;
  }

  QCoro::Task<> ensureParishExists(Tx &tx, QString parishId) const {
    if (co_await parishExists(tx, parishId)) co_return;
    const auto config = co_await findConfiguration(tx, parishId);
    const ParishMirrorRow row = rowFor(parishId, config);
    co_await insertParish(tx, row);
    Json line = Json(Json::value_t::object);
    line[row.fromConfiguration ? "local_mirror" : "local_mirror_fallback"] = "parishes";
    line["id"] = parishId.toStdString();
    platform::system::printLine(json::dump(line));
  }
};

}  // namespace sarvel
