#pragma once

// How a baptism is written to and read from the local table, queued in the
// outbox and described in the audit log.

#include <QString>
#include <exception>

#include "data/local/tables/baptisms_table.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"
#include "platform/json/json.h"

namespace sarvel {

// The full row of an insert or an update: every mapped column, the four
// occupations null; deleted_at, revision and updated_by left out.
data::local::BaptismsCompanion baptismToCompanion(const Baptism &baptism);
Baptism baptismFromRow(const data::local::Baptism &row);

// The 38 members queued for the back-end table, "updated_at" the time of queuing.
Json baptismToOutboxPayload(const Baptism &baptism);

// The same payload as JSON text from its "{" to its last member, without the
// closing brace: the bytes the JSON library writes for it.
void appendBaptismOutboxPayloadText(const Baptism &baptism, QString &out);

// The columns from "father_first_name" to "notes", as the outbox payload
// and the back end's bulk row both write them.
void writeBaptismFamilyColumns(Json &row, const Baptism &baptism);

// {"baptismNumber", "baptized", "baptismDate"} as JSON text.
QString baptismAuditValues(const QString &baptismNumber, const QString &firstName, const QString &lastName,
                           const QDateTime &baptismDate);
inline QString baptismAuditValues(const Baptism &b) {
  return baptismAuditValues(b.baptismNumber(), b.baptizedFirstName(), b.baptizedLastName(), b.baptismDate());
}

// The current time in UTC as ISO 8601 text.
QString baptismNowIsoUtc();

// The text of a caught error: the message of a CacheException or
// ServerException, the error's own description otherwise.
QString baptismErrorText(const std::exception_ptr &error);

}  // namespace sarvel
