#include "features/sacraments/baptisms/data/datasources/baptism_register.h"

#include "core/registers/register_audit.h"
#include "core/registers/register_description_kit.h"
#include "core/registers/register_local_store_impl.h"
#include "core/utils/iso8601_text.h"

namespace sarvel {

const registers::RegisterDescription &BaptismRegister::description() {
  static const auto d = registers::sacramentRegister<BaptismKind>(
      "baptisms", "[Baptisms]", "baptism_number", "baptism_date", QStringLiteral("chrztu"), QStringLiteral("chrztów"),
      QStringLiteral("Numer aktu chrztu"));
  return d;
}

namespace {
QString baptismAuditJson(const QString &number, const QString &first, const QString &last, const QDateTime &date) {
  return registers::auditJson(
      {{"baptismNumber", number}, {"baptized", first + QLatin1Char(' ') + last}, {"baptismDate", toIso8601Text(date)}});
}
}  // namespace

QString BaptismRegister::auditValues(const Baptism &b) {
  return baptismAuditJson(b.baptismNumber(), b.baptizedFirstName(), b.baptizedLastName(), b.baptismDate());
}

QString BaptismRegister::auditValues(const Table::Row &s) {
  return baptismAuditJson(s.baptismNumber, s.baptizedFirstName, s.baptizedLastName, s.baptismDate);
}

}  // namespace sarvel

SARVEL_LOCAL_STORE_INSTANCE(sarvel::BaptismRegister);
