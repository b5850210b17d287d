#pragma once

// Options of the push-messaging service. They come from the settings file
// (never compiled in); a value that is empty or still "placeholder" leaves
// push messaging unconfigured.

#include <QString>

namespace sarvel {

struct FirebaseOptions {
  QString apiKey;
  QString appId;
  QString messagingSenderId;
  QString projectId;
  QString storageBucket;
  QString bundleId;
};

class DefaultFirebaseOptions {
 public:
  static FirebaseOptions currentPlatform();
  static bool isConfigured();
};

}  // namespace sarvel
