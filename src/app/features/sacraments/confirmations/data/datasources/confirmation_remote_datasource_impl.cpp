/*
 * Maps confirmations to and from the back end's JSON rows and forwards the data source's calls to
 * the register kit. Reading chooses among the several names of a column and passes over deleted
 * rows. Writing takes the kit's row for the field table and adds the other names, so a reader of
 * either name finds the value.
 */
#include "features/sacraments/confirmations/data/datasources/confirmation_remote_datasource_impl.h"

#include "core/registers/kind_json.h"
#include "core/registers/lenient_row.h"
#include "core/registers/register_remote_calls.h"
#include "features/sacraments/confirmations/domain/entities/confirmation_kind.h"
#include "platform/system/time_source.h"

namespace sarvel {

const registers::RemoteTexts &ConfirmationRemoteRegister::remoteTexts() {
  // The texts go by position: fetch, send one, send several, delete one, delete several. Each ends
  // in a colon and a space so that a detail can follow.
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
  using registers::lenient::date;
  using registers::lenient::text;
  if (!row.is_object()) return std::nullopt;
  // Only a JSON boolean counts: a 1 or a "true" gives the fallback, just as a missing key does.
  const auto flag = [&row](const char *key, bool fallback) {
    return row.contains(key) && row[key].is_boolean() ? row[key].get<bool>() : fallback;
  };
  // A deleted row gives no entry at all, so isDeleted needs no assignment below.
  if (flag("is_deleted", false)) return std::nullopt;
  // Taken once, so that a row lacking several dates gets the same moment for each.
  const QDateTime now = platform::system::nowUtc();
  // Presence alone picks the name. When confirmation_date is present but yields no date, the entry
  // is dated now and date_of_confirmation is not tried.
  const bool newName = registers::lenient::present(row, "confirmation_date");
  Confirmation e;
  e.id = text(row, {"id"}).value_or(QString());
  e.parishId = text(row, {"parish_id"}).value_or(parishId);
  e.firstName = text(row, {"first_name"}).value_or(QString());
  e.lastName = text(row, {"last_name"}).value_or(QString());
  e.confirmationName = text(row, {"confirmation_name"}).value_or(QString());
  e.dateOfConfirmation = date(row, {newName ? "confirmation_date" : "date_of_confirmation"}).value_or(now);
  e.birthDate = date(row, {"birth_date"});
  e.birthPlace = text(row, {"birth_place"}).value_or(QString());
  e.placeOfConfirmation = text(row, {"place_of_confirmation"}).value_or(QString());
  e.certificateNumber = text(row, {"certificate_number"}).value_or(QString());
  e.bookNumber = text(row, {"book_number"});
  e.pageNumber = text(row, {"page_number"});
  e.entryNumberInBook = text(row, {"entry_number_in_book"});
  // With bishop_performing null and given_by "" the result is the empty text, and minister is not
  // looked at.
  e.givenBy = text(row, {"bishop_performing", "given_by", "minister"});
  e.witness = text(row, {"witness_name", "witness"}).value_or(QString());
  e.witnessOriginParish = text(row, {"witness_origin_parish"});
  e.notes = text(row, {"notes"});
  e.createdAt = date(row, {"created_at"}).value_or(now);
  e.updatedAt = date(row, {"updated_at"}).value_or(now);
  // A row that says nothing about it counts as synced, since it came from the back end.
  e.isSynced = flag("is_synced", true);
  return e;
}

// Every alias column of the back end, beside the register's own names.
Json ConfirmationRemoteRegister::remoteRow(const Confirmation &e, const QString &deviceId) {
  Json r = registers::kindjson::directRow(ConfirmationKind::fields(), e, deviceId,
                                          {"id", "parish_id", "first_name", "last_name", "certificate_number",
                                           "confirmation_name", "date_of_confirmation"});
  // Rebuilds the row with alias directly behind key; if key is missing, nothing is added. The
  // value is passed as a copy because r, where it comes from, is replaced at the end.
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
  // Must follow the line above, which creates the key it is placed behind: given_by,
  // bishop_performing, minister. An absent minister is sent as an empty text here, not as null.
  after("bishop_performing", "minister", Json(e.givenBy.value_or(QString()).toStdString()));
  after("witness", "witness_name", r["witness"]);
  return r;
}

#include "core/registers/facades/confirmations/remote_source_forwards.h"

platform::state::Stream<std::vector<Confirmation>> ConfirmationRemoteDatasourceImpl::watchConfirmations(
    QString parishId) {
  const registers::RemoteStepLines lines{QStringLiteral("[ConfirmationRemoteDebug] "), QStringLiteral("confirmation"),
                                         QStringLiteral("Confirmation"), QStringLiteral("confirmations"),
                                         QStringLiteral("Confirmations")};
  // The stream comes from the same remote calls as the other methods; watched only receives it
  // with this register's wording and the parish.
  return lines.watched(remote_.remote().watch(parishId), parishId);
}

}  // namespace sarvel

SARVEL_REMOTE_INSTANCE(sarvel::ConfirmationRemoteRegister);
