/*
 * Estimates the gap between the device clock and the server clock from HTTP Date headers, and adds
 * it to device time on request. Each accepted sample is corrected for travel time, then either
 * blended into the kept offset or put in its place, and the result is published on a stream.
 */
#include "core/services/network/ntp_drift_guard.h"

#include <QLocale>
#include <cmath>

#include "platform/system/time_source.h"

namespace sarvel {

NtpDriftGuard &NtpDriftGuard::instance() {
  static NtpDriftGuard guard;
  return guard;
}

QDateTime NtpDriftGuard::parseServerDate(const QString &raw) {
  // The asctime form pads a one-digit day with a second space; collapsing it lets the single "d"
  // pattern match.
  const QString text = raw.simplified();
  const QLocale c = QLocale::c();
  // RFC 1123, RFC 850 (two-digit year) and the asctime form.
  QDateTime parsed = c.toDateTime(text, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
  if (!parsed.isValid()) {
    parsed = c.toDateTime(text, QStringLiteral("dddd, dd-MMM-yy HH:mm:ss 'GMT'"));
    // Qt reads a two-digit year as 19xx, so "24" gives 1924 and is moved to 2024, while "94" stays
    // 1994.
    if (parsed.isValid() && parsed.date().year() < 1970) parsed = parsed.addYears(100);
  }
  if (!parsed.isValid()) parsed = c.toDateTime(text, QStringLiteral("ddd MMM d HH:mm:ss yyyy"));
  if (parsed.isValid()) {
    // GMT was matched as plain text, so the parsed value is marked as local time. This relabels it
    // as UTC without shifting the clock reading, which toUTC() would do.
    parsed.setTimeSpec(Qt::UTC);
    return parsed;
  }
  QDateTime iso = QDateTime::fromString(text, Qt::ISODateWithMs);
  if (iso.isValid()) return iso.toUTC();
  return {};
}

void NtpDriftGuard::recordServerResponse(const std::optional<QString> &dateHeader, const QDateTime &requestStart,
                                         const QDateTime &answerTime) {
  if (!dateHeader || dateHeader->trimmed().isEmpty()) return;
  const QDateTime server = parseServerDate(*dateHeader);
  if (!server.isValid()) return;
  // Example: a trip of 301 ms gives a half trip of 151, so a Date of 10:00:00.000 becomes
  // 10:00:00.151 at the answer. If the device then showed 09:59:58.651, the sample is +1500 ms.
  const qint64 trip = requestStart.msecsTo(answerTime);
  // Half the trip, halves away from zero.
  const qint64 halfTrip = trip >= 0 ? (trip + 1) / 2 : -((-trip + 1) / 2);
  const QDateTime serverAtAnswer = server.addMSecs(halfTrip);
  const qint64 sample = answerTime.toUTC().msecsTo(serverAtAnswer);
  const qint64 wholeSeconds = sample / 1000;  // toward zero
  // Samples under 3000 ms either way are blended to damp jitter: a kept 1000 and a sample of 1500
  // give 1100. Larger ones replace the offset at once, as does the first sample, which must not be
  // mixed with the initial zero.
  if (hasOffset_ && wholeSeconds >= -2 && wholeSeconds <= 2) {
    offsetMs_ = std::llround(0.8 * static_cast<double>(offsetMs_.load()) + 0.2 * static_cast<double>(sample));
  } else {
    offsetMs_ = sample;
  }
  hasOffset_ = true;
  drift_.add(offsetMs_.load());
}

QDateTime NtpDriftGuard::now() const { return platform::system::nowUtc().toLocalTime().addMSecs(offsetMs_.load()); }
QDateTime NtpDriftGuard::nowUtc() const { return platform::system::nowUtc().addMSecs(offsetMs_.load()); }

// Listeners of the stream are not told of the reset.
void NtpDriftGuard::resetForTests() {
  offsetMs_ = 0;
  hasOffset_ = false;
}

const platform::state::Provider<NtpDriftGuard *> ntpDriftGuardProvider(
    "ntpDriftGuardProvider", [](const platform::state::Ref &) { return &NtpDriftGuard::instance(); });

const platform::state::StreamProvider<qint64> ntpDriftOffsetProvider(
    "ntpDriftOffsetProvider",
    [](const platform::state::Ref &ref) { return ref.watch(ntpDriftGuardProvider)->onDriftUpdated(); });

}  // namespace sarvel
