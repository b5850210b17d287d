#pragma once

// The shapes a confirmation takes outside memory: the local row and its
// companion, the outbox payload, the audit values, and the back-end row both
// ways.

#include <QString>
#include <optional>

#include "data/local/tables/confirmations_table.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"
#include "platform/json/json.h"

namespace sarvel {

class ConfirmationMapper {
 public:
  static constexpr const char *kTable = "confirmations";

  // Every field present, optional ones as NULL when empty; an update leaves
  // created_at alone. updated_at is now; revision, deleted_at and updated_by
  // are left to the table.
  static data::local::ConfirmationsCompanion toCompanion(const Confirmation &entry, bool isUpdate = false);
  static Confirmation fromLocalRow(const data::local::Confirmation &row);

  // The row as the outbox keeps it; updated_at is the moment of the call.
  static Json toOutboxPayload(const Confirmation &entry);
  // The audited numbers; an absent one is the text "null".
  static QString auditValuesJson(const QString &certificateNumber, const std::optional<QString> &bookNumber,
                                 const std::optional<QString> &pageNumber,
                                 const std::optional<QString> &entryNumberInBook);
  static QString auditValuesJson(const Confirmation &entry);

  // The row of the direct upserts, with every alias column of the back end.
  static Json toDirectRow(const Confirmation &entry, const QString &deviceId);
  // None for a row marked deleted. A row without parish takes the one asked for.
  static std::optional<Confirmation> fromRemoteRow(const Json &row, const QString &requestedParishId);
};

}  // namespace sarvel
