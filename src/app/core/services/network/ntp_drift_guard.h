#pragma once

// The process-wide estimate of how far the device clock is from the back
// end's, from the Date header of health probe answers. now() and nowUtc()
// give device time corrected by it. Never persisted.

#include <QDateTime>
#include <QString>
#include <atomic>
#include <optional>

#include "platform/state/provider_container.h"
#include "platform/state/stream.h"

namespace sarvel {

class NtpDriftGuard {
 public:
  static NtpDriftGuard &instance();

  // dateHeader: the raw header; requestStart and answerTime: device times
  // taken just before the request and just after the answer.
  void recordServerResponse(const std::optional<QString> &dateHeader, const QDateTime &requestStart,
                            const QDateTime &answerTime);

  QDateTime now() const;     // device local time plus the offset
  QDateTime nowUtc() const;  // device UTC time plus the offset
  qint64 offsetMs() const { return offsetMs_; }
  bool hasOffset() const { return hasOffset_; }
  // The new offset (milliseconds) after every accepted sample.
  platform::state::Stream<qint64> onDriftUpdated() const { return drift_.stream(); }

  // HTTP dates (the three forms HTTP allows), else ISO 8601; invalid when neither.
  static QDateTime parseServerDate(const QString &text);

  // Tests start each case from a clean guard.
  void resetForTests();

 private:
  // Read by the outbox writer wherever it runs; replaced whole.
  std::atomic<qint64> offsetMs_{0};
  bool hasOffset_ = false;
  platform::state::StreamController<qint64> drift_;
};

extern const platform::state::Provider<NtpDriftGuard *> ntpDriftGuardProvider;
// No value until the first sample; readers then fall back to offsetMs().
extern const platform::state::StreamProvider<qint64> ntpDriftOffsetProvider;

}  // namespace sarvel
