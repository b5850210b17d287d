/*
 * Answers each configuration question by looking its key up again on every call, so nothing is
 * cached and a later load of LoadedSettings shows at once. One group of accessors reads the loaded
 * settings only, either exactly as found or trimmed with blank counting as absent. The mailing and
 * analytics accessors go through resolveWithProcessEnvironment, which also asks the process
 * environment, while the password and the e-mail key skip the settings altogether. Until the
 * settings are loaded the first group gives its defaults, so start-up has to load them before
 * these values are used.
 */
#include "core/config/environment.h"

#include "core/config/settings.h"

namespace sarvel {

const char *const Environment::kDefaultAppUrl = "https://sarvel.app";
const char *const Environment::kDefaultEdgeGatewayUrl = "https://edge.sarvel.app";
const char *const Environment::kDefaultReleasesUrl = "https://releases.sarvel.app";
const char *const Environment::kDefaultListmonkUrl = "https://lists.sarvel.app";
const char *const Environment::kDefaultResendFrom = "Sarvel <no-reply@sarvel.app>";
const char *const Environment::kDefaultOpenPanelUrl = "https://analytics.sarvel.app";

namespace {

std::optional<QString> loaded(const char *key) { return LoadedSettings::instance().value(QLatin1String(key)); }

// The first of the keys that is present, as loaded; else the default.
QString asLoaded(std::initializer_list<const char *> keys, const QString &fallback) {
  // Presence decides here, not content: if GLITCHTIP_DSN is present but empty and SENTRY_DSN is
  // filled, the result is the empty string.
  for (const char *key : keys)
    if (auto v = loaded(key)) return *v;
  return fallback;
}

// Unlike asLoaded, a value of spaces only gives the fallback. The fallback is read as Latin-1, so
// a default must hold no characters beyond that set.
QString trimmedOr(const char *key, const char *fallback) {
  const auto v = loaded(key);
  if (v && !v->trimmed().isEmpty()) return v->trimmed();
  return QString::fromLatin1(fallback);
}

// Secrets: the process environment only, never a settings file.
std::optional<QString> fromProcessOnly(const char *key) {
  // An unset variable reads as an empty string, so unset, empty and blank all end as nullopt.
  const QString v = qEnvironmentVariable(key).trimmed();
  if (v.isEmpty()) return std::nullopt;
  return v;
}

// Takes off one slash at most: "host/" becomes "host", "host//" becomes "host/".
QString withoutTrailingSlash(QString s) {
  if (s.endsWith(u'/')) s.chop(1);
  return s;
}

}  // namespace

QString Environment::envName() { return asLoaded({"APP_ENV"}, QStringLiteral("development")); }
QString Environment::sentryDsn() { return asLoaded({"GLITCHTIP_DSN", "SENTRY_DSN"}, QString()); }
QString Environment::openRouterVisionModel() {
  return asLoaded({"OPENROUTER_VISION_MODEL", "OCR_OPENROUTER_MODEL"},
                  QStringLiteral("nvidia/nemotron-3.5-super-vl:free"));
}
QString Environment::geminiModel() { return asLoaded({"GEMINI_MODEL"}, QStringLiteral("gemini-2.5-flash")); }
QString Environment::openRouterModel() {
  return asLoaded({"OPENROUTER_MODEL"}, QStringLiteral("nvidia/nemotron-3.5-lightning:free"));
}

QString Environment::appUrl() { return trimmedOr("APP_URL", kDefaultAppUrl); }
QString Environment::edgeGatewayUrl() { return trimmedOr("EDGE_GATEWAY_URL", kDefaultEdgeGatewayUrl); }
QString Environment::releasesUrl() { return trimmedOr("RELEASES_URL", kDefaultReleasesUrl); }

std::optional<QString> Environment::resolveWithProcessEnvironment(const QStringList &keys) {
  for (const QString &key : keys) {
    // Both sources are tried for one key before the next key is looked at. An OPENPANEL_URL set
    // only in the process environment therefore wins over an OPDASH_URL in the settings file.
    const auto v = LoadedSettings::instance().value(key);
    if (v && !v->trimmed().isEmpty()) return v->trimmed();
    QString fromProcess;
    try {
      fromProcess = qEnvironmentVariable(key.toLatin1().constData());
    } catch (...) {
      fromProcess.clear();
    }
    if (!fromProcess.trimmed().isEmpty()) return fromProcess.trimmed();
  }
  return std::nullopt;
}

QString Environment::listmonkApiUrl() {
  return withoutTrailingSlash(resolveWithProcessEnvironment({QStringLiteral("LISTMONK_API_URL")}).value_or(QString()));
}
std::optional<QString> Environment::listmonkUsername() {
  return resolveWithProcessEnvironment({QStringLiteral("LISTMONK_USERNAME")});
}
std::optional<QString> Environment::listmonkPassword() { return fromProcessOnly("LISTMONK_PASSWORD"); }
int Environment::listmonkListId() {
  const auto v = resolveWithProcessEnvironment({QStringLiteral("LISTMONK_SARVEL_LIST_ID")});
  bool ok = false;
  const int id = v ? v->toInt(&ok) : 0;
  // The flag tells a real number from a failed conversion: "12" gives 12 and "0" gives 0, while an
  // absent value or "abc" gives 7.
  return ok ? id : 7;
}
QString Environment::resendApiKey() { return fromProcessOnly("RESEND_API_KEY").value_or(QString()); }
QString Environment::resendFromEmail() {
  return resolveWithProcessEnvironment({QStringLiteral("RESEND_FROM_EMAIL")})
      .value_or(QLatin1String(kDefaultResendFrom));
}
// Reads the same key as envName but falls back to "production", not "development", so the two
// differ when APP_ENV is set nowhere.
QString Environment::mailingAppEnv() {
  return resolveWithProcessEnvironment({QStringLiteral("APP_ENV")}).value_or(QStringLiteral("production"));
}
QString Environment::openPanelUrl() {
  return withoutTrailingSlash(resolveWithProcessEnvironment({QStringLiteral("OPENPANEL_URL"), QStringLiteral("OPDASH_URL")})
                                  .value_or(QLatin1String(kDefaultOpenPanelUrl)));
}
QString Environment::openPanelClientSecret() {
  return resolveWithProcessEnvironment({QStringLiteral("OPENPANEL_CLIENT_SECRET"), QStringLiteral("OPDASH_CLIENT_SECRET")})
      .value_or(QString());
}
QString Environment::openPanelProjectId() {
  return resolveWithProcessEnvironment({QStringLiteral("OPENPANEL_PROJECT_ID"), QStringLiteral("OPDASH_PROJECT_ID")})
      .value_or(QStringLiteral("sarvel"));
}

}  // namespace sarvel
