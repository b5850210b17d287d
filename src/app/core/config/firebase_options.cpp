/*
 * Builds the push-messaging options from the loaded settings on each call and tells whether they
 * are all filled in.
 */
#include "core/config/firebase_options.h"

#include "core/config/settings.h"

namespace sarvel {
namespace {
QString setting(const char *key) {
  // A missing key turns into "placeholder", so isConfigured treats it just like a value never
  // filled in.
  return LoadedSettings::instance().value(QLatin1String(key)).value_or(QStringLiteral("placeholder")).trimmed();
}
}  // namespace

FirebaseOptions DefaultFirebaseOptions::currentPlatform() {
  return {setting("FIREBASE_API_KEY"),    setting("FIREBASE_APP_ID"),         setting("FIREBASE_MESSAGING_SENDER_ID"),
          setting("FIREBASE_PROJECT_ID"), setting("FIREBASE_STORAGE_BUCKET"), QStringLiteral("app.sarvel.desktop")};
}

bool DefaultFirebaseOptions::isConfigured() {
  const FirebaseOptions o = currentPlatform();
  // The bundle id is left out because it is a constant.
  for (const QString &v : {o.apiKey, o.appId, o.messagingSenderId, o.projectId, o.storageBucket}) {
    if (v.isEmpty() || v == QLatin1String("placeholder")) return false;
  }
  return true;
}

}  // namespace sarvel
