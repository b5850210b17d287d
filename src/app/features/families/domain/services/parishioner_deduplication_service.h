#pragma once

// The phonetic key of a Polish name: written forms that sound alike ("rz"
// and "ż", "ch" and "h", "ó" and "u", soft syllables and their accented
// letters, accented letters and plain ones, doubled letters) share one key.

#include <QString>

namespace sarvel {

class ParishionerDeduplicationService {
 public:
  static QString polishPhoneticEncode(const QString &name);
};

}  // namespace sarvel
