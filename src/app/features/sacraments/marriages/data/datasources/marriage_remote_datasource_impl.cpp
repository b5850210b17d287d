/*
 * Maps marriages to and from back-end rows for the register kit's remote calls. Incoming rows pass
 * through readRemote, which drops deleted ones, and outgoing rows are built by directRow, which
 * remoteRow also uses, so both routes send the same shape.
 */
#include "features/sacraments/marriages/data/datasources/marriage_remote_datasource_impl.h"

#include "features/sacraments/marriages/data/models/marriage_model.h"

namespace sarvel {

std::optional<Marriage> MarriageRemoteRegister::readRemote(const Json &row, const QString &) {
  // Only a boolean true marks a deletion; a row without the key counts as live. The object check
  // comes first because value() works only on objects.
  if (row.is_object() && row.value("is_deleted", Json()) == Json(true)) return std::nullopt;
  return MarriageModel::fromJson(row).toEntity();
}

Json MarriageRemoteRegister::remoteRow(const Marriage &marriage, const QString &deviceId) {
  return MarriageRemoteDatasourceImpl::directRow(marriage, deviceId);
}

const registers::RemoteTexts &MarriageRemoteRegister::remoteTexts() {
  static const registers::RemoteTexts texts{
      .lines = registers::RemoteStepLines{QStringLiteral("[MarriageRemoteDebug] "), QStringLiteral("marriage"),
                                          QStringLiteral("Marriage"), QStringLiteral("marriages"),
                                          QStringLiteral("Marriages")}};
  return texts;
}

#include "core/registers/facades/marriages/remote_source_forwards.h"

Json MarriageRemoteDatasourceImpl::directRow(const Marriage &marriage, const QString &deviceId) {
  Json row = MarriageModel::fromEntity(marriage).toJson();
  row["updated_by"] = deviceId.toStdString();
  const Json &priest = row["priest_performing"];
  // With no priest, minister is sent as "" while priest_performing itself stays null; otherwise
  // both carry the same name.
  row["minister"] = priest.is_null() ? Json("") : priest;
  // A record without a banns list leaves the back end's list as it is.
  if (!marriage.bannsPublishedDates) row.erase("banns_published_dates");
  return row;
}

QCoro::Task<> MarriageRemoteDatasourceImpl::addMarriage(Marriage marriage) {
  // Copied out before the marriage is moved into add, since the log lines still need the number.
  const QString number = QLatin1Char('"') + marriage.certificateNumber + QLatin1Char('"');
  return remote_.add(std::move(marriage),
                     {QStringLiteral("🌐 REMOTE ADD STARTED"), QStringLiteral("📋 Certificate Number: ") + number,
                      QStringLiteral("📤 PAYLOAD to Supabase:"), QStringLiteral("📤 certificate_number: ") + number});
}

}  // namespace sarvel

SARVEL_REMOTE_INSTANCE(sarvel::MarriageRemoteRegister);
