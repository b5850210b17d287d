#pragma once

// A question or problem report sent to the service's support staff. It lives
// in the back end only (table support_tickets); nothing is kept on the device.

#include <QDateTime>
#include <QString>
#include <optional>

#include "platform/json/json.h"

namespace sarvel {

enum class TicketStatus { nowy, wTrakcie, zamkniety };

// "Nowy", "W trakcie", "Zamknięty"
QString ticketStatusName(TicketStatus status);
// The stored text: the display name in lower case.
QString ticketStatusStored(TicketStatus status);
// Case-insensitive; an unknown or empty text is `nowy`.
TicketStatus parseTicketStatus(const QString &text);

struct SupportTicket {
  std::optional<QString> id;
  QString userId;
  QString userEmail;
  std::optional<QString> userName;
  std::optional<QString> parishId;
  QString category;
  QString subject;
  QString message;
  TicketStatus status = TicketStatus::nowy;
  QDateTime createdAt;
  // The name typed in the form, in a column of its own (reporter_name).
  std::optional<QString> reporterName;

  // The back-end row, in column order; no "id" key on a new ticket.
  Json toMap() const;
  static SupportTicket fromMap(const Json &row);
  // The creation time in UTC with microseconds and "Z".
  static QString isoUtc(const QDateTime &time);

  // The parish takes no part in equality.
  bool operator==(const SupportTicket &o) const {
    return id == o.id && userId == o.userId && userEmail == o.userEmail && userName == o.userName &&
           category == o.category && subject == o.subject && message == o.message && status == o.status &&
           createdAt == o.createdAt && reporterName == o.reporterName;
  }
};

// What became of the notice of a stored ticket to the support staff: mailed,
// still waiting for the back end's mail worker, or not sent.
enum class SupportNotice { sent, queued, failed };

// The state of one send. A stored ticket is a success whatever its notice.
struct SupportTicketState {
  enum class Kind { initial, loading, success, error };
  Kind kind = Kind::initial;
  QString message;  // of an error
  SupportNotice notice = SupportNotice::sent;
  static SupportTicketState initial() { return {}; }
  static SupportTicketState loading() { return {Kind::loading, {}}; }
  static SupportTicketState success(SupportNotice notice = SupportNotice::sent) { return {Kind::success, {}, notice}; }
  static SupportTicketState error(QString text) { return {Kind::error, std::move(text)}; }
  bool operator==(const SupportTicketState &) const = default;
};

}  // namespace sarvel
