/*
 * Finds, checks and stages new releases in the background. checkForUpdatesSilently takes the first
 * feed that answers, compares its release with the running one and starts applyUpdateInBackground
 * for a newer one; that method verifies the signed description, downloads the package, compares it
 * with the description and passes it to an UpdateInstaller. Progress lives in one
 * AutoUpdateStatus, changed through publish and offered to the interface by
 * autoUpdateStatusProvider. isChecking_ and isApplying_ keep a new check from starting while
 * earlier work runs. initBackgroundChecks must come first, because it records the current version
 * that checks compare against.
 */
#include "features/updates/data/auto_update_service.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QSaveFile>
#include <QUrl>

#include "core/config/environment.h"
#include "core/config/settings.h"
#include "core/error/exceptions.h"
#include "features/monitoring/data/monitoring_service.h"
#include "core/services/security/secure_logger.h"
#include "platform/backend/http_client.h"
#include "platform/crypto/crypto.h"
#include "platform/state/tasks.h"
#include "platform/system/test_run.h"

namespace sarvel {

namespace {

// These texts are UTF-8 bytes shown to the user, so they pass through QString::fromUtf8 where they
// are used.
constexpr const char *kNoFeed = "Brak połączenia z siecią dystrybucji aktualizacji.";
constexpr const char *kUpToDate = "Sarvel jest w pełni aktualny.";
constexpr const char *kDownloading = "Pobieranie aktualizacji w tle...";
constexpr const char *kCheckFailed = "Błąd sprawdzania aktualizacji.";
constexpr const char *kReady = "Nowa wersja jest gotowa do zaaplikowania.";
constexpr const char *kDownloadFailed = "Błąd podczas pobierania aktualizacji w tle.";
constexpr const char *kBadSignature =
    "Pakiet aktualizacji nie przeszedł weryfikacji podpisu i nie zostanie zainstalowany.";
constexpr const char *kNoKey = "Brak klucza weryfikacji aktualizacji w ustawieniach: aktualizacja nie zostanie pobrana.";
// The first place takes the version and build named by the feed, the second those named by the
// signed description.
constexpr const char *kOtherVersion =
    "Wersja w kanale aktualizacji (%1) różni się od podpisanej (%2): aktualizacja odrzucona.";
constexpr const char *kOtherPackage =
    "Pakiet aktualizacji różni się od podpisanego (%1): aktualizacja odrzucona.";

// What the release's signature covers, once the signature holds.
struct SignedRelease {
  QString version;
  qint64 build = 0;
  QString name;
  qint64 size = -1;
  QByteArray sha256;  // lower-case hex
};

// Accepts the description only when all five members are present with the right type, so the
// comparisons that follow never work on a default. The digest is lowered because it is compared as
// text with toHex(), which writes lower-case letters.
std::optional<SignedRelease> readSignedRelease(const QString &text) {
  const auto parsed = json::tryParse(text.toUtf8());
  if (!parsed || !parsed->is_object()) return std::nullopt;
  const Json &j = *parsed;
  if (!j.contains("version") || !j["version"].is_string() || !j.contains("build_number") ||
      !j["build_number"].is_number_integer() || !j.contains("name") || !j["name"].is_string() || !j.contains("size") ||
      !j["size"].is_number_integer() || !j.contains("sha256") || !j["sha256"].is_string())
    return std::nullopt;
  return SignedRelease{QString::fromStdString(j["version"].get<std::string>()), j["build_number"].get<qint64>(),
                       QString::fromStdString(j["name"].get<std::string>()), j["size"].get<qint64>(),
                       QByteArray::fromStdString(j["sha256"].get<std::string>()).toLower()};
}

// A GET that follows redirects itself, each address checked by the same
// rules as the first; a redirect elsewhere ends it with the redirect's answer.
QCoro::Task<platform::backend::HttpResponse> getFollowing(std::shared_ptr<platform::backend::HttpClient> http, QUrl url,
                                                          int timeoutMs, QByteArray accept, QUrl *finalUrl = nullptr) {
  // The first request is hop 0, so exactly kMaxRedirects redirects are followed and the next one
  // throws. Url, headers and client are held by value in the coroutine frame and stay valid across
  // the awaits.
  for (int hop = 0;; ++hop) {
    platform::backend::HttpRequest request;
    request.url = url;
    request.timeoutMs = timeoutMs;
    if (!accept.isEmpty()) request.setHeader("Accept", accept);
    auto sending = http->send(std::move(request));
    platform::backend::HttpResponse answer = co_await sending;
    const bool redirect = answer.status == 301 || answer.status == 302 || answer.status == 303 ||
                          answer.status == 307 || answer.status == 308;
    if (!redirect) {
      if (finalUrl) *finalUrl = url;
      co_return answer;
    }
    const QUrl next = url.resolved(QUrl(QString::fromUtf8(answer.header("Location"))));
    if (hop >= AutoUpdateService::kMaxRedirects || !AutoUpdateService::isAllowedAddress(next))
      throw AppError(QStringLiteral("Przekierowanie poza dozwolone adresy aktualizacji: ") + next.toDisplayString());
    url = next;
  }
}

// Treats a JSON null like a missing key. The pointer leads into the given object and is valid only
// while that object lives unchanged.
const Json *member(const Json &object, const char *key) {
  if (!object.contains(key) || object[key].is_null()) return nullptr;
  return &object[key];
}

// A text member; another type fails the whole reading.
std::optional<QString> textMember(const Json &object, const char *key) {
  const Json *v = member(object, key);
  if (!v) return std::nullopt;
  if (!v->is_string()) throw FormatException(QStringLiteral("\"%1\" must be a text").arg(QLatin1String(key)));
  return QString::fromStdString(v->get<std::string>());
}

// downloads → <platform> → url
std::optional<QString> nestedUrl(const Json &object, const char *platform) {
  const Json *downloads = member(object, "downloads");
  if (!downloads) return std::nullopt;
  if (!downloads->is_object()) throw FormatException(QStringLiteral("\"downloads\" must be an object"));
  const Json *entry = member(*downloads, platform);
  if (!entry) return std::nullopt;
  if (!entry->is_object()) throw FormatException(QStringLiteral("\"downloads.%1\" must be an object").arg(QLatin1String(platform)));
  return textMember(*entry, "url");
}

// The flat key wins over the nested one, and an empty text under it still counts as present;
// downloads is then not looked at.
std::optional<QString> urlOf(const Json &object, const char *flat, const char *platform) {
  if (auto direct = textMember(object, flat)) return direct;
  return nestedUrl(object, platform);
}

// The second key is read only when the first is missing or null, which lets a feed use either
// spelling.
std::optional<QString> firstText(const Json &object, const char *a, const char *b) {
  if (auto first = textMember(object, a)) return first;
  return textMember(object, b);
}

bool isLoopback(const QString &host) {
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

// The folder is this user's alone: what is staged there is about to be installed.
bool makePrivateFolder(const QString &path) {
  // What an earlier update left is cleared first, so that an old Sarvel.app is not taken for the
  // one from the new package.
  QDir(path).removeRecursively();
  if (!QDir().mkpath(path)) return false;
  return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Wraps a text as one single-quoted shell word. A quote inside closes the word, adds an escaped
// quote and opens it again: it's becomes 'it'\''s'.
QString shellQuoted(const QString &text) {
  QString out = text;
  out.replace(QStringLiteral("'"), QStringLiteral("'\\''"));
  return QLatin1Char('\'') + out + QLatin1Char('\'');
}

// Returns the exit code, or -1 when the program does not start within five seconds or ends by a
// crash, so a caller that tests for 0 covers these cases too. The end is awaited in 50 ms steps,
// which keeps the event loop running. errorOutput is written after the wait, so the variable it
// points to must outlive the task.
QCoro::Task<int> runTool(QString program, QStringList arguments, QString *errorOutput = nullptr) {
  auto process = std::make_shared<QProcess>();
  process->start(program, arguments);
  if (!process->waitForStarted(5000)) co_return -1;
  while (process->state() != QProcess::NotRunning) co_await platform::system::delay(50);
  if (errorOutput) *errorOutput = QString::fromUtf8(process->readAllStandardError());
  co_return process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
}

}  // namespace

// The switch has no default, so a compiler can warn when a new state lacks a text; a value outside
// the enum gives an empty string.
QString autoUpdateStateText(AutoUpdateState state) {
  switch (state) {
    case AutoUpdateState::idle: return QStringLiteral("AutoUpdateState.idle");
    case AutoUpdateState::checking: return QStringLiteral("AutoUpdateState.checking");
    case AutoUpdateState::downloading: return QStringLiteral("AutoUpdateState.downloading");
    case AutoUpdateState::readyToInstall: return QStringLiteral("AutoUpdateState.readyToInstall");
    case AutoUpdateState::upToDate: return QStringLiteral("AutoUpdateState.upToDate");
    case AutoUpdateState::error: return QStringLiteral("AutoUpdateState.error");
    case AutoUpdateState::verificationFailed: return QStringLiteral("AutoUpdateState.verificationFailed");
  }
  return {};
}

// Reads a feed answer that may use either of two spellings. Missing members get defaults, whereas
// a member of the wrong type throws FormatException, which checkForUpdatesSilently turns into the
// error state.
AppReleaseInfo AppReleaseInfo::fromJson(const Json &json) {
  if (!json.is_object()) throw FormatException(QStringLiteral("A release must be a JSON object"));
  AppReleaseInfo r;
  r.version = textMember(json, "version").value_or(QStringLiteral("1.0.0"));
  if (const Json *build = member(json, "build_number")) {
    if (!build->is_number_integer()) throw FormatException(QStringLiteral("\"build_number\" must be an integer"));
    r.buildNumber = build->get<int>();
  } else if (const Json *loose = member(json, "buildNumber")) {
    bool ok = false;
    // This older spelling may hold a number or a text: 57 and "57" both give 57, while "abc" or
    // 5.5 cannot be read as an integer and give 1.
    const QString text = loose->is_string() ? QString::fromStdString(loose->get<std::string>()) : QString::fromStdString(loose->dump());
    const int n = text.toInt(&ok);
    r.buildNumber = ok ? n : 1;
  }
  r.title = textMember(json, "title").value_or(QStringLiteral("Aktualizacja Sarvel"));
  r.downloadUrlMac = urlOf(json, "download_url_mac", "macos");
  r.downloadUrlLinux = urlOf(json, "download_url_linux", "linux");
  // The results of these three reads are dropped on purpose of their checks alone: a wrong type in
  // one of them still throws and rejects the release.
  urlOf(json, "download_url_windows", "windows");
  urlOf(json, "download_url_web", "web");
  firstText(json, "release_notes", "releaseNotes");
  r.signedRelease = textMember(json, "signed_release");
  r.signature = firstText(json, "signature", "package_signature");
  const Json *critical = member(json, "is_critical");
  if (!critical) critical = member(json, "isCritical");
  if (critical) {
    if (!critical->is_boolean()) throw FormatException(QStringLiteral("\"is_critical\" must be a boolean"));
    r.isCritical = critical->get<bool>();
  }
  // The date is only checked, not stored; a text that is no ISO date rejects the whole release.
  if (const auto published = firstText(json, "published_at", "releaseDate"))
    if (!QDateTime::fromString(*published, Qt::ISODateWithMs).isValid())
      throw FormatException(QStringLiteral("\"published_at\" must be an ISO 8601 date"));
  return r;
}

// Chosen when the program is built: every target other than macOS gets the Linux address. An empty
// optional means that the feed offers no package here.
std::optional<QString> AppReleaseInfo::downloadUrl() const {
#ifdef Q_OS_MACOS
  return downloadUrlMac;
#else
  return downloadUrlLinux;
#endif
}

AutoUpdateService &AutoUpdateService::instance() {
  static AutoUpdateService service;
  return service;
}

// Changes a copy and sets it in one step, so a listener sees all fields of a transition together
// and fields that the callback leaves alone keep their values.
void AutoUpdateService::publish(const std::function<void(AutoUpdateStatus &)> &change) {
  AutoUpdateStatus next = statusNotifier_.value();
  change(next);
  statusNotifier_.setValue(std::move(next));
}

// Compares part by part as numbers, so 2.10.0 is higher than 2.9.3 because 10 > 9, which a text
// comparison would get wrong. A part that is no number, as in 2.1-beta, makes the answer false,
// and an unreadable version is thus never offered as an update.
bool AutoUpdateService::isVersionHigher(const QString &latest, const QString &current) {
  const QStringList a = latest.split(QLatin1Char('.')), b = current.split(QLatin1Char('.'));
  std::vector<qint64> x, y;
  for (const auto &part : a) {
    bool ok = false;
    x.push_back(part.toLongLong(&ok));
    if (!ok) return false;
  }
  for (const auto &part : b) {
    bool ok = false;
    y.push_back(part.toLongLong(&ok));
    if (!ok) return false;
  }
  for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i) {
    if (x[i] > y[i]) return true;
    if (x[i] < y[i]) return false;
  }
  // Reached when the shared parts are equal; the longer one then counts as higher, so 2.1.0 is
  // above 2.1 and not the reverse.
  return x.size() > y.size();
}

bool AutoUpdateService::isAllowedAddress(const QUrl &url) {
  if (!url.isValid() || url.host().isEmpty()) return false;
  if (url.scheme() == QLatin1String("https")) return true;
  return url.scheme() == QLatin1String("http") && isLoopback(url.host());
}

QString AutoUpdateService::buildVersion() { return QStringLiteral(SARVEL_VERSION); }

int AutoUpdateService::buildNumber() {
  bool ok = false;
  const int n = QStringLiteral(SARVEL_BUILD_NUMBER).toInt(&ok);
  return ok ? n : 2;
}

// The order is the priority, since a check stops at the first address with a usable answer. A
// blank backend setting falls back to the address built into the program.
QStringList AutoUpdateService::defaultFeeds() {
  QString backend = LoadedSettings::instance().value(QStringLiteral("SUPABASE_URL")).value_or(QString()).trimmed();
  if (backend.isEmpty()) backend = QStringLiteral(SARVEL_DEFAULT_SUPABASE_URL);
  return {Environment::releasesUrl() + QStringLiteral("/latest.json"),
          Environment::releasesUrl() + QStringLiteral("/latest-releases.json"),
          Environment::edgeGatewayUrl() + QStringLiteral("/api/v1/version"),
          Environment::appUrl() + QStringLiteral("/api/releases/latest.json"),
          backend + QStringLiteral("/storage/v1/object/public/releases/latest.json")};
}

QString AutoUpdateService::stagingFolder() { return QDir::tempPath() + QStringLiteral("/sarvel_update_staging"); }

// An installer that was set takes precedence over the one for the platform, which lets a test run
// the whole path without touching the system.
std::shared_ptr<UpdateInstaller> AutoUpdateService::installer() const {
  if (installer_) return installer_;
#ifdef Q_OS_MACOS
  return std::make_shared<MacOsUpdateInstaller>();
#else
  return std::make_shared<PackageManagerUpdateInstaller>();
#endif
}

std::optional<QString> AutoUpdateService::publicKey() const {
  // A key that was set explicitly decides even when it is blank: it then means no key, and the
  // settings are not asked.
  if (publicKey_) return publicKey_->trimmed().isEmpty() ? std::nullopt : publicKey_;
  const auto key = LoadedSettings::instance().value(QStringLiteral("UPDATE_SIGNING_PUBLIC_KEY"));
  if (!key || key->trimmed().isEmpty()) return std::nullopt;
  return key->trimmed();
}

void AutoUpdateService::initBackgroundChecks() {
  try {
    const QString version = buildVersion();
    // Published before the timers start, because a check compares the feed with the version held
    // in the status.
    publish([&](AutoUpdateStatus &s) {
      s.currentVersion = version.isEmpty() ? QStringLiteral("2.0.1") : version;
      s.currentBuildNumber = buildNumber();
    });
    // One check soon after the start, then one per period. The callbacks fetch the service through
    // instance(), so they hold no pointer of their own.
    first_.startSingleShot(kFirstCheckDelayMs, [] { platform::state::detach(AutoUpdateService::instance().runScheduledCheck()); });
    periodic_.startPeriodic(kPeriodicCheckMs, [] { platform::state::detach(AutoUpdateService::instance().runScheduledCheck()); });
  } catch (const std::exception &e) {
    logWarning(QStringLiteral("Nie udało się zainicjalizować AutoUpdateService"), QString::fromUtf8(e.what()));
    MonitoringService::instance().captureException(QString::fromUtf8(e.what()), QStringLiteral("AutoUpdateService.init"), {},
                                                   Json::object(), QStringLiteral("info"));
  }
}

// Drops the release that the check returns; for the timers the published status is the outcome.
QCoro::Task<> AutoUpdateService::runScheduledCheck() {
  auto checking = checkForUpdatesSilently();
  co_await checking;
}

// Returns the release only when a newer one was found and its download started. No answer, nothing
// newer, an unreadable feed and a call during other work all give an empty result, and the status
// tells the first three apart.
QCoro::Task<std::optional<AppReleaseInfo>> AutoUpdateService::checkForUpdatesSilently() {
  if (isChecking_ || isApplying_) co_return std::nullopt;
  isChecking_ = true;
  ++checksRun_;
  // Copied before the first await, so the comparison and the log use one consistent pair even if
  // the status changes meanwhile.
  const QString currentVersion = status().currentVersion;
  const int currentBuild = status().currentBuildNumber;
  // A test process never asks the product's real hosts.
  const QStringList feeds = feeds_ ? *feeds_ : platform::system::isTestRun() ? QStringList() : defaultFeeds();
  std::optional<QByteArray> body;
  auto http = std::make_shared<platform::backend::HttpClient>();
  for (const QString &feed : feeds) {
    const QUrl url(feed);
    if (!isAllowedAddress(url)) continue;
    // attempt turns a thrown error into a failed result, so a feed that cannot be reached moves
    // the loop on to the next one and does not end the check.
    auto sending = platform::state::attempt(getFollowing(http, url, feedTimeoutMs_, "application/json"));
    const auto answer = co_await sending;
    // Only status 200 with a non-blank body counts. The body is not parsed here, so a feed that
    // answers 200 with broken JSON still ends the search and leads to the error state below.
    if (!answer.ok() || answer.value().status != 200 || answer.value().body.trimmed().isEmpty()) continue;
    body = answer.value().body;
    break;
  }
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  // Having no connection is an ordinary condition and returns the state to idle, not to error.
  if (!body) {
    publish([&](AutoUpdateStatus &s) {
      s.state = AutoUpdateState::idle;
      s.lastCheckedAt = now;
      s.statusMessage = QString::fromUtf8(kNoFeed);
    });
    isChecking_ = false;
    co_return std::nullopt;
  }
  try {
    const auto parsed = json::tryParse(*body);
    if (!parsed) throw FormatException(QStringLiteral("The release feed did not answer JSON"));
    const AppReleaseInfo release = AppReleaseInfo::fromJson(*parsed);
    // A newer release has a higher version; the build number decides only
    // between equal versions, so a feed cannot roll the application back.
    const bool newer = isVersionHigher(release.version, currentVersion) ||
                       (release.version == currentVersion && release.buildNumber > currentBuild);
    // With 2.0.1+5 running, 2.0.1+6 and 2.1.0+1 are newer, while 2.0.0+99 is not and ends as up to
    // date.
    if (!newer) {
      publish([&](AutoUpdateStatus &s) {
        s.state = AutoUpdateState::upToDate;
        s.latestVersion = release.version;
        s.latestBuildNumber = release.buildNumber;
        s.lastCheckedAt = now;
        s.statusMessage = QString::fromUtf8(kUpToDate);
      });
      isChecking_ = false;
      co_return std::nullopt;
    }
    publish([&](AutoUpdateStatus &s) {
      s.state = AutoUpdateState::downloading;
      s.latestVersion = release.version;
      s.latestBuildNumber = release.buildNumber;
      s.lastCheckedAt = now;
      s.statusMessage = QString::fromUtf8(kDownloading);
    });
    Json data = Json::object();
    data["current"] = (currentVersion + QLatin1Char('+') + QString::number(currentBuild)).toStdString();
    data["latest"] = (release.version + QLatin1Char('+') + QString::number(release.buildNumber)).toStdString();
    data["is_critical"] = release.isCritical;
    MonitoringService::instance().breadcrumb(
        QStringLiteral("system.update"),
        QStringLiteral("Wykryto nowszą wersję Sarvel: ") + release.version + QLatin1Char('+') + QString::number(release.buildNumber),
        data);
    *applyDone_ = false;
    // applyDone_ was cleared just before, so a waitForApply called after this check really waits.
    // A QCoro task runs at once up to its first suspension, so isApplying_ is already on if the
    // work is still going when isChecking_ is cleared on the next line.
    platform::state::detach(applyUpdateInBackground(release));
    isChecking_ = false;
    co_return release;
  } catch (...) {
    publish([&](AutoUpdateStatus &s) {
      s.state = AutoUpdateState::error;
      s.lastCheckedAt = now;
      s.statusMessage = QString::fromUtf8(kCheckFailed);
    });
  }
  isChecking_ = false;
  co_return std::nullopt;
}

// Keeps its own reference to the flag of the current run, so a reset that replaces applyDone_ does
// not change what this wait is watching. It returns at once when nothing is being applied.
QCoro::Task<> AutoUpdateService::waitForApply() {
  auto done = applyDone_;
  while (!*done) co_await platform::system::delay(10);
}

// Carries a newer release from its signed description to a staged package. The order is
// deliberate: signature, version, file name, download, size and digest, and only then a write to
// disk and the installer.
QCoro::Task<> AutoUpdateService::applyUpdateInBackground(AppReleaseInfo release) {
  isApplying_ = true;
  auto done = applyDone_;
  // Its destructor runs on every co_return and on an exception, so isApplying_ cannot stay on and
  // block later checks, and a waiting caller is released.
  struct Finish {
    AutoUpdateService *self;
    std::shared_ptr<bool> done;
    ~Finish() {
      self->isApplying_ = false;
      *done = true;
    }
  } finish{this, done};
  const std::optional<QString> address = release.downloadUrl();
  if (!address || address->isEmpty()) co_return;
  const QUrl url(*address);
  const auto key = publicKey();
  if (!isAllowedAddress(url) || !key) {
    if (!key) logWarning(QString::fromUtf8(kNoKey));
    co_return;
  }
  // The signed description first: a release it does not vouch for is not
  // downloaded at all.
  const QByteArray signature = QByteArray::fromBase64(release.signature.value_or(QString()).toLatin1());
  // The signature covers these exact bytes, so the description travels as a text inside the feed;
  // parsing and writing it again could change a space and break the match.
  const QByteArray signedText = release.signedRelease.value_or(QString()).toUtf8();
  std::optional<SignedRelease> vouched;
  // The text is parsed only after the signature holds, so its contents have no influence before
  // that. An empty description never reaches the verification.
  if (!signedText.isEmpty() && platform::crypto::verifyEd25519(QByteArray::fromBase64(key->toLatin1()), signedText, signature))
    vouched = readSignedRelease(release.signedRelease.value_or(QString()));
  const auto refuse = [this](const QString &why) {
    logWarning(why);
    publish([&why](AutoUpdateStatus &s) {
      s.state = AutoUpdateState::verificationFailed;
      s.statusMessage = why;
    });
  };
  if (!vouched) {
    refuse(QString::fromUtf8(kBadSignature));
    co_return;
  }
  // The feed itself is not signed, so its numbers must equal the signed ones. A feed that
  // announces 2.1.0+7 with the signed description of 2.0.9+6 is refused; otherwise an old signed
  // package could be passed off as new.
  if (vouched->version != release.version || vouched->build != release.buildNumber) {
    refuse(QString::fromUtf8(kOtherVersion)
               .arg(release.version + QLatin1Char('+') + QString::number(release.buildNumber),
                    vouched->version + QLatin1Char('+') + QString::number(vouched->build)));
    co_return;
  }
  if (vouched->name != url.fileName()) {
    refuse(QString::fromUtf8(kOtherPackage).arg(vouched->name));
    co_return;
  }
  // This decides both the stored file name and the way the macOS installer unpacks it.
  const bool isZip = address->toLower().contains(QLatin1String(".zip"));
  const QString target = QDir::tempPath() + (isZip ? QStringLiteral("/Sarvel-Update.zip") : QStringLiteral("/Sarvel-Update.dmg"));
  QByteArray bytes;
  try {
    auto http = std::make_shared<platform::backend::HttpClient>();
    auto fetching = getFollowing(http, url, kDownloadTimeoutMs, {});
    const platform::backend::HttpResponse answer = co_await fetching;
    if (answer.status != 200) co_return;
    bytes = answer.body;
  } catch (const std::exception &e) {
    logWarning(QStringLiteral("Błąd podczas pobierania aktualizacji w tle"), QString::fromUtf8(e.what()));
    publish([](AutoUpdateStatus &s) {
      s.state = AutoUpdateState::error;
      s.statusMessage = QString::fromUtf8(kDownloadFailed);
    });
    MonitoringService::instance().captureException(QString::fromUtf8(e.what()), QStringLiteral("AutoUpdateService.download"),
                                                   {}, Json::object(), QStringLiteral("warning"));
    co_return;
  }
  // Kept as raw bytes for the comparison with staged_, and turned into hex only for the comparison
  // with the signed text.
  const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
  if (staged_ && std::get<0>(*staged_) == release.version && std::get<1>(*staged_) == release.buildNumber &&
      std::get<2>(*staged_) == digest) {
    // Staged already in this run: a second script must not replace the bundle too.
    publish([&](AutoUpdateStatus &s) {
      s.state = AutoUpdateState::readyToInstall;
      s.statusMessage = QString::fromUtf8(kReady);
    });
    co_return;
  }
  // Checked before anything is written where an installer would take it.
  if (bytes.size() != vouched->size || digest.toHex() != vouched->sha256) {
    refuse(QString::fromUtf8(kOtherPackage).arg(vouched->name));
    co_return;
  }
  const QString staging = stagingFolder();
  QString packagePath = target;
  try {
    if (!makePrivateFolder(staging)) throw AppError(QStringLiteral("Nie można utworzyć folderu aktualizacji: ") + staging);
    // Only the file name of target is used; the package itself is written inside the private
    // staging folder.
    packagePath = staging + QLatin1Char('/') + QFileInfo(target).fileName();
    // QSaveFile writes to a temporary file and renames it in commit(), so a write that fails
    // halfway leaves no partial package under the final name.
    QSaveFile file(packagePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
      throw AppError(file.errorString());
  } catch (const std::exception &e) {
    logWarning(QStringLiteral("Błąd podczas pobierania aktualizacji w tle"), QString::fromUtf8(e.what()));
    publish([](AutoUpdateStatus &s) {
      s.state = AutoUpdateState::error;
      s.statusMessage = QString::fromUtf8(kDownloadFailed);
    });
    co_return;
  }
  MonitoringService::instance().breadcrumb(QStringLiteral("system.update"),
                                           QStringLiteral("Pobrano pakiet aktualizacji w tle: ") + QFileInfo(target).fileName());
  // An exception and a refusal are gathered in these two variables, so one block below handles
  // both; only the exception is also sent to monitoring.
  UpdateInstallOutcome outcome;
  std::optional<QString> failure;
  try {
    auto installing = installer()->install(packagePath, isZip, staging);
    outcome = co_await installing;
  } catch (const std::exception &e) {
    failure = QString::fromUtf8(e.what());
  }
  if (failure || !outcome.staged) {
    if (failure) {
      logWarning(QStringLiteral("Błąd cichej instalacji paczki na macOS"), *failure);
      MonitoringService::instance().captureException(*failure, QStringLiteral("AutoUpdateService.macOSInstall"), {},
                                                     Json::object(), QStringLiteral("warning"));
    }
    publish([&](AutoUpdateStatus &s) {
      s.state = AutoUpdateState::verificationFailed;
      s.statusMessage = outcome.message.isEmpty() ? QString::fromUtf8(kBadSignature) : outcome.message;
    });
    co_return;
  }
  // Remembered only after the installer has staged the package, so a failed attempt is downloaded
  // and tried again at a later check.
  staged_ = std::make_tuple(release.version, release.buildNumber, digest);
  publish([&](AutoUpdateStatus &s) {
    s.state = AutoUpdateState::readyToInstall;
    s.latestVersion = release.version;
    s.latestBuildNumber = release.buildNumber;
    s.statusMessage = outcome.message.isEmpty() ? QString::fromUtf8(kReady) : outcome.message;
  });
}

// Returns the single shared instance to its starting state, so that one test does not affect the
// next. The done flag is replaced, not set, because a run still in progress holds the old one and
// will write to it.
void AutoUpdateService::resetForTests() {
  first_.stop();
  periodic_.stop();
  statusNotifier_.setValue(AutoUpdateStatus{});
  isChecking_ = false;
  isApplying_ = false;
  checksRun_ = 0;
  feeds_.reset();
  installer_.reset();
  publicKey_.reset();
  feedTimeoutMs_ = kFeedTimeoutMs;
  staged_.reset();
  applyDone_ = std::make_shared<bool>(true);
}

// Installs nothing itself: it reports success with the path of the verified package and leaves the
// installation to the system's package manager.
QCoro::Task<UpdateInstallOutcome> PackageManagerUpdateInstaller::install(QString packagePath, bool, QString) {
  co_return UpdateInstallOutcome{
      true, QStringLiteral("Pobrano i zweryfikowano nową wersję (%1). Instalację wykonuje menedżer pakietów systemu.")
                .arg(packagePath)};
}

// Builds the script that replaces the application after it has quit. kill -0 sends no signal and
// only tests whether the process exists, so the loop ends when the application does. The installed
// copy is removed only if the staged folder is present, and the script deletes itself at the end.
// The path is inserted already quoted, so the places for it must not stand inside further quotes.
QString MacOsUpdateInstaller::scriptText(qint64 pid, const QString &stagedBundle) {
  const QString bundle = shellQuoted(stagedBundle);
  return QStringLiteral("#!/bin/bash\n"
                        "PID=%1\n"
                        "while kill -0 \"$PID\" 2>/dev/null; do sleep 1; done\n"
                        "sleep 0.5\n"
                        "if [ -d %2 ]; then\n"
                        "  rm -rf '/Applications/Sarvel.app' 2>/dev/null\n"
                        "  ditto %2 '/Applications/Sarvel.app'\n"
                        "  xattr -cr '/Applications/Sarvel.app' 2>/dev/null\n"
                        "fi\n"
                        "rm -f \"$0\" 2>/dev/null\n")
      .arg(pid)
      .arg(bundle);
}

// Brings Sarvel.app into the staging folder, checks its code signature and starts the replacement
// script. A package that fails a check gives an outcome with a message, while a script that cannot
// be created or started throws; the caller handles both.
QCoro::Task<UpdateInstallOutcome> MacOsUpdateInstaller::install(QString packagePath, bool isZip, QString stagingFolder) {
  const QString bundle = stagingFolder + QStringLiteral("/Sarvel.app");
  if (isZip) {
    auto unpacking = runTool(QStringLiteral("ditto"), {QStringLiteral("-xk"), packagePath, stagingFolder});
    if (co_await unpacking != 0) co_return UpdateInstallOutcome{false, QStringLiteral("Nie udało się rozpakować aktualizacji.")};
  } else {
    const QString mount = QDir::tempPath() + QStringLiteral("/SarvelMount");
    // The exit codes of these three steps are not examined. When the image cannot be mounted or
    // copied, the bundle is missing and the folder test below reports it; the image is detached
    // either way.
    auto attaching = runTool(QStringLiteral("hdiutil"), {QStringLiteral("attach"), packagePath, QStringLiteral("-mountpoint"),
                                                         mount, QStringLiteral("-nobrowse"), QStringLiteral("-quiet")});
    co_await attaching;
    auto copying = runTool(QStringLiteral("ditto"), {mount + QStringLiteral("/Sarvel.app"), bundle});
    co_await copying;
    auto detaching = runTool(QStringLiteral("hdiutil"), {QStringLiteral("detach"), mount, QStringLiteral("-quiet")});
    co_await detaching;
  }
  if (!QFileInfo(bundle).isDir()) co_return UpdateInstallOutcome{false, QStringLiteral("Pakiet nie zawiera aplikacji.")};
  // The bundle's signature must hold for all of it and name our own team.
  QString ours, theirs;
  // The program lies in Sarvel.app/Contents/MacOS, so two levels up is the running bundle.
  // codesign writes its description to the error stream, which is why that stream is collected.
  auto own = runTool(QStringLiteral("codesign"), {QStringLiteral("-dv"), QCoreApplication::applicationDirPath() + QStringLiteral("/../..")}, &ours);
  co_await own;
  auto verifying = runTool(QStringLiteral("codesign"), {QStringLiteral("--verify"), QStringLiteral("--deep"), QStringLiteral("--strict"), bundle});
  const int verified = co_await verifying;
  auto describing = runTool(QStringLiteral("codesign"), {QStringLiteral("-dv"), bundle}, &theirs);
  co_await describing;
  auto team = [](const QString &text) {
    for (const auto &line : text.split(QLatin1Char('\n')))
      if (line.startsWith(QLatin1String("TeamIdentifier="))) return line.mid(15).trimmed();
    return QString();
  };
  // A valid signature alone is not enough, since another developer's bundle would have one too. If
  // the team of the running application cannot be read, the package is refused, because two empty
  // names would otherwise count as equal.
  if (verified != 0 || team(ours).isEmpty() || team(ours) != team(theirs))
    co_return UpdateInstallOutcome{false, QStringLiteral("Podpis aplikacji w pakiecie aktualizacji jest nieprawidłowy.")};
  const QString scriptPath = QDir::tempPath() + QStringLiteral("/sarvel_post_exit_update.sh");
  // A script left by an earlier update has to go first, because the exclusive open below fails on
  // an existing file.
  QFile::remove(scriptPath);
  QFile script(scriptPath);
  // Created anew and only by us: an existing file (a link planted there) is refused.
  if (!script.open(QIODevice::WriteOnly | QIODevice::NewOnly)) throw AppError(script.errorString());
  script.write(scriptText(QCoreApplication::applicationPid(), bundle).toUtf8());
  script.close();
  script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // Started detached, because the script has to go on running after this process has ended; that
  // end is what it waits for.
  if (!QProcess::startDetached(QStringLiteral("/bin/bash"), {scriptPath})) throw AppError(QStringLiteral("Nie można uruchomić skryptu aktualizacji"));
  MonitoringService::instance().breadcrumb(QStringLiteral("system.update"), QStringLiteral("Przygotowano bezpieczną aktualizację macOS w tle"));
  co_return UpdateInstallOutcome{true, QString()};
}

// Gives the current status to code that watches providers. Each published change invalidates the
// provider, and the listener is removed on disposal so that it does not stay registered with the
// long-lived service.
const platform::state::Provider<AutoUpdateStatus> autoUpdateStatusProvider(
    "autoUpdateStatusProvider", [](const platform::state::Ref &ref) {
      auto &notifier = AutoUpdateService::instance().statusNotifier();
      const int id = notifier.addListener([ref] { ref.invalidateSelf(); });
      ref.onDispose([id] { AutoUpdateService::instance().statusNotifier().removeListener(id); });
      return notifier.value();
    });

}  // namespace sarvel
