/*
 * Converts a ticket between its C++ form and the back end's row, including the status texts and
 * the UTC time format. Writing is strict, with one spelling per status and one time format, while
 * reading is lenient: missing, null or unknown values fall back to defaults, so an odd row still
 * gives a ticket.
 */
#include "features/help/domain/entities/support_ticket.h"

#include "platform/system/time_source.h"

namespace sarvel {

QString ticketStatusName(TicketStatus status) {
  switch (status) {
    case TicketStatus::nowy: return QStringLiteral("Nowy");
    case TicketStatus::wTrakcie: return QStringLiteral("W trakcie");
    case TicketStatus::zamkniety: return QStringLiteral("Zamknięty");
  }
  return QStringLiteral("Nowy");
}

// Lower-casing keeps the Polish letters, so zamkniety is stored as "zamknięty", which
// parseTicketStatus reads back.
QString ticketStatusStored(TicketStatus status) { return ticketStatusName(status).toLower(); }

TicketStatus parseTicketStatus(const QString &text) {
  const QString t = text.toLower();
  // Takes the stored form with a space as well as the underscored and joined spellings;
  // "W_Trakcie" is lower-cased first and matches the second.
  if (t == QLatin1String("w trakcie") || t == QLatin1String("w_trakcie") || t == QLatin1String("wtrakcie"))
    return TicketStatus::wTrakcie;
  if (t == QStringLiteral("zamknięty") || t == QLatin1String("zamkniety")) return TicketStatus::zamkniety;
  return TicketStatus::nowy;
}

QString SupportTicket::isoUtc(const QDateTime &time) {
  // With the zone: the back end's column keeps an instant, and a local text
  // without one would be read in the server's zone.
  return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QStringLiteral("000Z");
}

// Absent optional values become null, except the id, whose key is left out altogether. An optional
// holding an empty text is written as "", not null.
Json SupportTicket::toMap() const {
  const auto optional = [](const std::optional<QString> &v) { return v ? Json(v->toStdString()) : Json(nullptr); };
  Json row = Json::object();
  if (id) row["id"] = id->toStdString();
  row["user_id"] = userId.toStdString();
  row["user_email"] = userEmail.toStdString();
  row["user_name"] = optional(userName);
  row["parish_id"] = optional(parishId);
  row["category"] = category.toStdString();
  row["subject"] = subject.toStdString();
  row["message"] = message.toStdString();
  row["status"] = ticketStatusStored(status).toStdString();
  row["created_at"] = isoUtc(createdAt).toStdString();
  row["reporter_name"] = optional(reporterName);
  return row;
}

SupportTicket SupportTicket::fromMap(const Json &row) {
  // Every value as text; a number or a flag through its text form.
  const auto text = [&row](const char *key) -> std::optional<QString> {
    const auto it = row.find(key);
    if (it == row.end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    // dump() gives the JSON text of the value: 42 becomes "42" and true becomes "true".
    return QString::fromStdString(it->dump());
  };
  SupportTicket t;
  t.id = text("id");
  t.userId = text("user_id").value_or(QString());
  t.userEmail = text("user_email").value_or(QString());
  t.userName = text("user_name");
  t.parishId = text("parish_id");
  t.category = text("category").value_or(QString());
  t.subject = text("subject").value_or(QString());
  t.message = text("message").value_or(QString());
  t.status = parseTicketStatus(text("status").value_or(QString()));
  t.reporterName = text("reporter_name");
  QDateTime created;
  if (const auto at = text("created_at")) created = QDateTime::fromString(*at, Qt::ISODateWithMs);
  // A missing or unreadable time becomes the present moment, so such a ticket comes near the top
  // of a newest-first list.
  t.createdAt = created.isValid() ? created.toLocalTime() : platform::system::nowUtc().toLocalTime();
  return t;
}

}  // namespace sarvel
