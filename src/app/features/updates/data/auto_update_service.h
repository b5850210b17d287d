#pragma once

// Background update checks: one shortly after start, then every four hours.
// A newer release from the release feeds is downloaded, its signature checked
// against the public key of the settings, and handed to the platform's
// installer (on Linux the package manager installs; nothing is staged).

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <tuple>

#include "platform/json/json.h"
#include "platform/state/provider_container.h"
#include "platform/state/value_notifier.h"
#include "platform/system/time_source.h"

namespace sarvel {

enum class AutoUpdateState { idle, checking, downloading, readyToInstall, upToDate, error, verificationFailed };
QString autoUpdateStateText(AutoUpdateState state);

struct AutoUpdateStatus {
  AutoUpdateState state = AutoUpdateState::idle;
  QString currentVersion = QStringLiteral("2.0.1");
  int currentBuildNumber = 2;
  std::optional<QString> latestVersion;
  int latestBuildNumber = 0;
  std::optional<QDateTime> lastCheckedAt;
  std::optional<QString> statusMessage;
  bool operator==(const AutoUpdateStatus &) const = default;
};

struct AppReleaseInfo {
  QString version;
  int buildNumber = 1;
  QString title;
  std::optional<QString> downloadUrlMac;
  std::optional<QString> downloadUrlLinux;
  // The signed description of the package ("signed_release"), a compact
  // JSON object of version, build_number, name, size and sha256 (hex), and
  // the base64 Ed25519 signature of its UTF-8 bytes.
  std::optional<QString> signedRelease;
  std::optional<QString> signature;
  bool isCritical = false;

  // Throws FormatException for a value of another type than expected.
  static AppReleaseInfo fromJson(const Json &json);
  std::optional<QString> downloadUrl() const;
};

// What an installer made of a verified package.
struct UpdateInstallOutcome {
  bool staged = false;  // ready to be applied when the application ends
  QString message;
};

// The platform's installation of a downloaded, signature-checked package.
class UpdateInstaller {
 public:
  virtual ~UpdateInstaller() = default;
  // Throws on a failure; an outcome that is not staged is no installation.
  virtual QCoro::Task<UpdateInstallOutcome> install(QString packagePath, bool isZip, QString stagingFolder) = 0;
};

class AutoUpdateService {
 public:
  static constexpr qint64 kFirstCheckDelayMs = 15 * 1000;
  static constexpr qint64 kPeriodicCheckMs = 14400LL * 1000;
  static constexpr int kFeedTimeoutMs = 4000;
  static constexpr int kDownloadTimeoutMs = 300 * 1000;

  static AutoUpdateService &instance();

  // Reads the installed version and schedules the silent checks. Never fails.
  void initBackgroundChecks();
  // One check; the newer release found (its download then runs), else none.
  QCoro::Task<std::optional<AppReleaseInfo>> checkForUpdatesSilently();

  const AutoUpdateStatus &status() const { return statusNotifier_.value(); }
  platform::state::ValueNotifier<AutoUpdateStatus> &statusNotifier() { return statusNotifier_; }
  int checksRun() const { return checksRun_; }
  bool hasPeriodicTimer() const { return periodic_.isActive(); }
  // Resolves once the download and installation started by the last check ended.
  QCoro::Task<> waitForApply();

  static bool isVersionHigher(const QString &latest, const QString &current);
  // Feed and download addresses: HTTPS, or plain HTTP to this machine only;
  // every address a redirect leads to as well.
  static bool isAllowedAddress(const QUrl &url);
  static constexpr int kMaxRedirects = 5;
  // The running build: its version and build number as the build system gave them.
  static QString buildVersion();
  static int buildNumber();
  static QStringList defaultFeeds();
  static QString stagingFolder();

  // Tests: other feeds, installer, public key (base64) and feed time limit.
  void setFeedsForTests(std::optional<QStringList> feeds) { feeds_ = std::move(feeds); }
  void setInstallerForTests(std::shared_ptr<UpdateInstaller> installer) { installer_ = std::move(installer); }
  void setPublicKeyForTests(std::optional<QString> key) { publicKey_ = std::move(key); }
  void setFeedTimeoutForTests(int ms) { feedTimeoutMs_ = ms; }
  void resetForTests();

 private:
  AutoUpdateService() = default;
  void publish(const std::function<void(AutoUpdateStatus &)> &change);
  QCoro::Task<> applyUpdateInBackground(AppReleaseInfo release);
  QCoro::Task<> runScheduledCheck();
  std::shared_ptr<UpdateInstaller> installer() const;
  std::optional<QString> publicKey() const;

  platform::state::ValueNotifier<AutoUpdateStatus> statusNotifier_{AutoUpdateStatus{}};
  platform::system::Timer first_;
  platform::system::Timer periodic_;
  bool isChecking_ = false;
  bool isApplying_ = false;
  int checksRun_ = 0;
  std::optional<QStringList> feeds_;
  std::shared_ptr<UpdateInstaller> installer_;
  std::optional<QString> publicKey_;
  int feedTimeoutMs_ = kFeedTimeoutMs;
  // The release staged in this run: not downloaded and staged again.
  std::optional<std::tuple<QString, int, QByteArray>> staged_;
  std::shared_ptr<bool> applyDone_ = std::make_shared<bool>(true);
};

// The service's status for watchers (the system status dialog); rebuilt at each change.
extern const platform::state::Provider<AutoUpdateStatus> autoUpdateStatusProvider;

// The installer of macOS: unpacks with ditto or hdiutil into the private
// staging folder, checks the bundle's code signature against the running
// application's team and leaves a script that replaces the bundle after exit.
class MacOsUpdateInstaller : public UpdateInstaller {
 public:
  QCoro::Task<UpdateInstallOutcome> install(QString packagePath, bool isZip, QString stagingFolder) override;
  // The script's text; every path is quoted for the shell.
  static QString scriptText(qint64 pid, const QString &stagedBundle);
};

// Elsewhere the system's package manager installs; the verified package stays.
class PackageManagerUpdateInstaller : public UpdateInstaller {
 public:
  QCoro::Task<UpdateInstallOutcome> install(QString packagePath, bool isZip, QString stagingFolder) override;
};

}  // namespace sarvel
