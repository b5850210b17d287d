#pragma once

// The shapes a first communion takes outside memory: the local row and its
// companion, the outbox payloads, the audit values and the back-end row both ways.

#include <QString>
#include <optional>

#include "data/local/tables/first_communions_table.h"
#include "features/sacraments/first_communions/domain/entities/first_communion.h"
#include "platform/json/json.h"

namespace sarvel {

class FirstCommunionMapper {
 public:
  static constexpr const char *kTable = "first_communions";

  // Every field present (an absent optional clears its column); an update
  // leaves created_at alone; updated_at is now.
  static data::local::FirstCommunionsCompanion toCompanion(const FirstCommunion &entry, bool isUpdate = false);
  static FirstCommunion fromLocalRow(const data::local::FirstCommunionEntry &row);

  // The 24 keys the outbox keeps; updated_at is the moment of the call.
  static Json toOutboxPayload(const FirstCommunion &entry);
  // The import's payload: the 22 data keys, is_deleted and is_synced false.
  static Json toImportPayload(const FirstCommunion &entry);
  static QString auditValuesJson(const QString &certificateNumber, const std::optional<QString> &bookNumber,
                                 const std::optional<QString> &pageNumber,
                                 const std::optional<QString> &entryNumberInBook);
  static QString auditValuesJson(const FirstCommunion &entry);

  // The 27 keys of the direct upsert.
  static Json toDirectRow(const FirstCommunion &entry, const QString &deviceId);
  // None for a row marked deleted; throws std::runtime_error for a row that
  // does not read (a missing id, parish or required date, a wrong type).
  static std::optional<FirstCommunion> fromRemoteRow(const Json &row);
};

}  // namespace sarvel
