#pragma once

// Puts the process in a given local time zone for the lifetime of the guard,
// so that local-time rules show when they are computed in UTC.

#include <QByteArray>
#include <ctime>
#include <cstdlib>

namespace sarvel::test {

class LocalTimeZone {
 public:
  explicit LocalTimeZone(const char *tz) : had_(qEnvironmentVariableIsSet("TZ")), old_(qgetenv("TZ")) {
    qputenv("TZ", tz);
    tzset();
  }
  ~LocalTimeZone() {
    if (had_)
      qputenv("TZ", old_);
    else
      qunsetenv("TZ");
    tzset();
  }

 private:
  bool had_;
  QByteArray old_;
};

}  // namespace sarvel::test
