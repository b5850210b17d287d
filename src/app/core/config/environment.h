#pragma once

// Read-only accessors over the loaded settings. Each is computed on every
// call; none of them fails.

#include <QString>
#include <QStringList>
#include <optional>

namespace sarvel {

class Environment {
 public:
  // Values as loaded ("as loaded": a present empty value stays empty).
  static QString envName();
  static QString sentryDsn();
  // The model services' keys are no settings: ModelServiceKeys::lookup reads
  // them from the environment and the keychain.
  static QString openRouterVisionModel();
  static QString geminiModel();
  static QString openRouterModel();

  // Trimmed; blank counts as absent and gives the product's default address.
  static QString appUrl();
  static QString edgeGatewayUrl();
  static QString releasesUrl();

  // Mailing-list and usage-analytics keys: the file, else the process
  // environment, else the fallback key, else the default. The two secrets
  // (mailing-list password, e-mail API key) come from the process
  // environment only; the keychain is asked by their client. The
  // mailing-list address has no default (empty: not configured).
  static QString listmonkApiUrl();
  static std::optional<QString> listmonkUsername();
  static std::optional<QString> listmonkPassword();
  static int listmonkListId();
  static QString resendApiKey();
  static QString resendFromEmail();
  static QString mailingAppEnv();
  static QString openPanelUrl();
  static QString openPanelClientSecret();
  static QString openPanelProjectId();

  // The second resolution family for one row of keys.
  static std::optional<QString> resolveWithProcessEnvironment(const QStringList &keys);

  // Defaults of the product's own hosts.
  static const char *const kDefaultAppUrl;
  static const char *const kDefaultEdgeGatewayUrl;
  static const char *const kDefaultReleasesUrl;
  static const char *const kDefaultListmonkUrl;
  static const char *const kDefaultResendFrom;
  static const char *const kDefaultOpenPanelUrl;
};

}  // namespace sarvel
