/*
 * Translates between back-end rows and first communion entries. Rows come in through readRemote,
 * which lets readStrict check and convert them and turns its exceptions into a log line and an
 * empty result; entries go out through remoteRow. The kit's remote calls are instantiated for this
 * mapping at the end.
 */
#include "features/sacraments/first_communions/data/datasources/first_communion_remote_datasource_impl.h"

#include "core/error/exceptions.h"
#include "core/registers/kind_json.h"
#include "core/utils/iso8601_text.h"
#include "features/sacraments/first_communions/domain/entities/first_communion_kind.h"

namespace sarvel {

const registers::RemoteTexts &FirstCommunionRemoteRegister::remoteTexts() {
  static const registers::RemoteTexts texts{QStringLiteral("Błąd pobierania wpisów I Komunii z serwera: "),
                                            QStringLiteral("Błąd synchronizacji wpisu I Komunii z serwerem: "),
                                            QStringLiteral("Błąd masowej synchronizacji I Komunii z serwerem: "),
                                            QStringLiteral("Błąd usuwania wpisu I Komunii na serwerze: "),
                                            QStringLiteral("Błąd masowego usuwania wpisów I Komunii na serwerze: "),
                                            false};
  return texts;
}

std::optional<FirstCommunion> FirstCommunionRemoteRegister::readStrict(const Json &row) {
  if (!row.is_object()) throw FormatException(QStringLiteral("first_communions row is not an object"));
  // A missing key and a JSON null count as the same. The contains test must come first, because
  // indexing a const object with an absent key is undefined.
  const auto present = [&row](const char *key) { return row.contains(key) && !row[key].is_null(); };
  const auto bad = [](const char *key, const char *what) {
    return FormatException(QStringLiteral("first_communions row: %1 %2").arg(QLatin1String(key), QLatin1String(what)));
  };
  // Absence gives an empty optional, but a value of another type throws: the number 12 in
  // page_number rejects the row, while the text "12" is read.
  const auto text = [&](const char *key) -> std::optional<QString> {
    if (!present(key)) return std::nullopt;
    if (!row[key].is_string()) throw bad(key, "is not a text");
    return QString::fromStdString(row[key].get<std::string>());
  };
  const auto required = [&](const char *key) {
    if (!present(key)) throw bad(key, "is missing");
    // The dereference holds because text is empty only for an absent key, which was ruled out
    // above; a wrong type has thrown by then.
    return *text(key);
  };
  const auto date = [&](const char *key) -> std::optional<QDateTime> {
    const auto t = text(key);
    if (!t) return std::nullopt;
    const auto parsed = parseIso8601Text(*t);
    // A date that is present but does not parse rejects the row, even for an optional field, so a
    // damaged value is not mistaken for an absent one.
    if (!parsed) throw bad(key, "is not a date");
    return parsed;
  };
  const auto requiredDate = [&](const char *key) {
    if (!present(key)) throw bad(key, "is missing");
    return *date(key);
  };
  const auto flag = [&](const char *key, bool fallback) {
    if (!present(key)) return fallback;
    if (!row[key].is_boolean()) throw bad(key, "is not a boolean");
    return row[key].get<bool>();
  };
  // Tested before the required fields, so a deleted row that lacks its id or dates still counts as
  // deleted and not as an error.
  if (flag("is_deleted", false)) return std::nullopt;
  FirstCommunion e;
  e.id = required("id");
  e.parishId = required("parish_id");
  // Names and the certificate number are not required here: an absent one becomes an empty text,
  // while the optional fields below stay unset.
  e.firstName = text("first_name").value_or(QString());
  e.lastName = text("last_name").value_or(QString());
  e.birthDate = date("birth_date");
  e.birthPlace = text("birth_place");
  e.communionDate = requiredDate("communion_date");
  e.placeOfCommunion = text("place_of_communion");
  e.celebrantName = text("celebrant_name");
  e.certificateNumber = text("certificate_number").value_or(QString());
  e.bookNumber = text("book_number");
  e.pageNumber = text("page_number");
  e.entryNumberInBook = text("entry_number_in_book");
  e.fatherName = text("father_name");
  e.motherName = text("mother_name");
  e.motherMaidenName = text("mother_maiden_name");
  e.baptismDate = date("baptism_date");
  e.baptismParish = text("baptism_parish");
  e.baptismActNumber = text("baptism_act_number");
  e.schoolName = text("school_name");
  e.className = text("class_name");
  e.notes = text("notes");
  e.createdAt = requiredDate("created_at");
  e.updatedAt = requiredDate("updated_at");
  // A row that does not say otherwise counts as synced, since it came from the back end.
  e.isSynced = flag("is_synced", true);
  return e;
}

// An empty result means either a deleted row or one that could not be read; only the second leaves
// a log line. The parish argument is not used, so rows are not filtered by parish here.
std::optional<FirstCommunion> FirstCommunionRemoteRegister::readRemote(const Json &row, const QString &) {
  try {
    return readStrict(row);
  } catch (...) {
    Json line = Json::object();
    line["remote_row_skipped"] = table().toStdString();
    // The row may have failed because it is no object or its id is missing or not a text, so each
    // is checked before the id is logged; otherwise null is written.
    line["id"] = row.is_object() && row.contains("id") && row["id"].is_string() ? row["id"] : Json(nullptr);
    line["error"] = registers::registerErrorText(std::current_exception()).toStdString();
    registers::printJsonLine(line);
    return std::nullopt;
  }
}

Json FirstCommunionRemoteRegister::remoteRow(const FirstCommunion &entry, const QString &deviceId) {
  // These are column names of the back-end row, as readStrict reads them, not member names of the
  // entry.
  return registers::kindjson::directRow(FirstCommunionKind::fields(), entry, deviceId,
                                        {"id", "parish_id", "first_name", "last_name", "certificate_number",
                                         "communion_date"});
}

#include "core/registers/facades/first_communions/remote_source_forwards.h"

}  // namespace sarvel

// Pairs with SARVEL_REMOTE_EXTERN in the header and stands outside the namespace, hence the full
// name.
SARVEL_REMOTE_INSTANCE(sarvel::FirstCommunionRemoteRegister);
