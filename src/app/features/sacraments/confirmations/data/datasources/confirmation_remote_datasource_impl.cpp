#include "features/sacraments/confirmations/data/datasources/confirmation_remote_datasource_impl.h"

#include "core/registers/kind_json.h"
#include "core/sync/sync_schema_mapper.h"
#include "core/utils/iso8601_text.h"
#include "features/sacraments/confirmations/domain/entities/confirmation_kind.h"
#include "platform/system/time_source.h"

namespace sarvel {

const registers::RemoteTexts &ConfirmationRemoteRegister::remoteTexts() {
  static const registers::RemoteTexts texts{QStringLiteral("Błąd pobierania bierzmowań z serwera: "),
                                            QStringLiteral("Błąd synchronizacji bierzmowania z serwerem: "),
                                            QStringLiteral("Błąd synchronizacji bierzmowań z serwerem: "),
                                            QStringLiteral("Błąd usuwania bierzmowania z serwerem: "),
                                            QStringLiteral("Błąd masowego usuwania bierzmowań z serwera: ")};
  return texts;
}

// The back end keeps some data under several names: an alias is tried only
// where the one before it is null, so an empty text is a value. Every value
// but a flag is read in its text form.
std::optional<Confirmation> ConfirmationRemoteRegister::readRemote(const Json &row, const QString &parishId) {
  if (!row.is_object()) return std::nullopt;
  const auto present = [&row](const char *key) { return row.contains(key) && !row[key].is_null(); };
  const auto first = [&](std::initializer_list<const char *> keys) -> std::optional<QString> {
    for (const char *k : keys)
      if (present(k)) return SyncSchemaMapper::textForm(row[k]);
    return std::nullopt;
  };
  const auto text = [&](const char *key, const QString &fallback = {}) { return first({key}).value_or(fallback); };
  const auto date = [&](const char *key) -> std::optional<QDateTime> {
    const auto t = first({key});
    return t ? parseIso8601Text(*t) : std::nullopt;
  };
  const auto flag = [&row](const char *key, bool fallback) {
    return row.contains(key) && row[key].is_boolean() ? row[key].get<bool>() : fallback;
  };
  if (flag("is_deleted", false)) return std::nullopt;
  const QDateTime now = platform::system::nowUtc();
  Confirmation e;
  e.id = text("id");
  e.parishId = text("parish_id", parishId);
  e.firstName = text("first_name");
  e.lastName = text("last_name");
  e.confirmationName = text("confirmation_name");
  e.dateOfConfirmation = date(present("confirmation_date") ? "confirmation_date" : "date_of_confirmation").value_or(now);
  e.birthDate = date("birth_date");
  e.birthPlace = text("birth_place");
  e.placeOfConfirmation = text("place_of_confirmation");
  e.certificateNumber = text("certificate_number");
  e.bookNumber = first({"book_number"});
  e.pageNumber = first({"page_number"});
  e.entryNumberInBook = first({"entry_number_in_book"});
  e.givenBy = first({"bishop_performing", "given_by", "minister"});
  e.witness = first({"witness_name", "witness"}).value_or(QString());
  e.witnessOriginParish = first({"witness_origin_parish"});
  e.notes = first({"notes"});
  e.createdAt = date("created_at").value_or(now);
  e.updatedAt = date("updated_at").value_or(now);
  e.isSynced = flag("is_synced", true);
  return e;
}

// Every alias column of the back end, beside the register's own names.
Json ConfirmationRemoteRegister::remoteRow(const Confirmation &e, const QString &deviceId) {
  Json r = registers::kindjson::directRow(ConfirmationKind::fields(), e, deviceId,
                                          {"id", "parish_id", "first_name", "last_name", "certificate_number",
                                           "confirmation_name", "date_of_confirmation"});
  const auto after = [&r](const char *key, const char *alias, Json value) {
    Json out = Json::object();
    for (auto it = r.begin(); it != r.end(); ++it) {
      out[it.key()] = it.value();
      if (it.key() == key) out[alias] = value;
    }
    r = std::move(out);
  };
  after("date_of_confirmation", "confirmation_date", r["date_of_confirmation"]);
  after("given_by", "bishop_performing", r["given_by"]);
  after("bishop_performing", "minister", Json(e.givenBy.value_or(QString()).toStdString()));
  after("witness", "witness_name", r["witness"]);
  return r;
}

ConfirmationRemoteDatasourceImpl::ConfirmationRemoteDatasourceImpl(std::shared_ptr<PostgrestApi> api,
                                                                   platform::backend::SupabaseClient *client,
                                                                   std::shared_ptr<DeviceIdService> deviceIds)
    : remote_(std::move(api), client, std::move(deviceIds)) {}

SARVEL_REMOTE_SOURCE_FORWARDS(ConfirmationRemoteDatasourceImpl, Confirmation, Confirmation, Confirmations, remote_)

platform::state::Stream<std::vector<Confirmation>> ConfirmationRemoteDatasourceImpl::watchConfirmations(
    QString parishId) {
  const QString tag = QStringLiteral("[ConfirmationRemoteDebug] watchConfirmations: ");
  const auto listening = [tag, parishId] {
    platform::system::printLine(tag + QStringLiteral("Streaming confirmations for parish ID: ") + parishId);
  };
  const auto errorLine = [tag](const QString &text) {
    platform::system::printLine(tag + QStringLiteral("Error in stream: ") + text);
  };
  return remote_.watch(parishId, listening, errorLine);
}

}  // namespace sarvel
