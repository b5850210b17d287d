/*
 * Reads and changes parish data for the operators' console through one back-end client. Requests
 * for data or changes first pass ensureAuthorized, which decides from the session and from the
 * answer askServer has stored, so askServer has to finish before that answer can count. The
 * overview and directory reads try a server procedure first and end with table reads put together
 * here, while most writes go through objectCall, which logs and rethrows failures and refuses an
 * answer that is not an object. The parish overview is kept in cached_ with its time in loadedAt_;
 * getDiocesesOverview builds on it, and getStatsVerificationStatus describes its age.
 */
#include "features/superadmin/domain/services/superadmin_service.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <algorithm>

#include "core/config/settings.h"
#include "platform/backend/supabase_client.h"
#include "platform/state/async_value.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

// Translated at each call, so the text follows the language installed at that moment.
// ensureAuthorized puts it into the exception it throws.
QString superadminGuardMessage() {
  return QCoreApplication::translate("SuperadminService", "Brak uprawnień Superadministratora. Ta operacja jest "
             "zarezerwowana wyłącznie dla Konta Centralnego "
             "Superadministratora.");
}

namespace {
using superadmin_json::member;
using superadmin_json::text;

// The one server function that callFunction invokes; the "action" key of the body selects the
// operation.
const char *kFunction = "admin-tenant-backup";

// The phrase is UTF-8 and brings its own ": " at the end, since the description is appended
// directly. Callers pass std::current_exception(), which holds an exception only inside a catch
// block.
void logFailure(const char *phrase, const std::exception_ptr &error) {
  qInfo().noquote() << QString::fromUtf8(phrase) + platform::state::describeException(error);
}

// Json keeps its texts as UTF-8 std::string, so a QString has to be converted before it can serve
// as a filter value.
Json qs(const QString &s) { return Json(s.toStdString()); }

// A whole number from a procedure's answer; nullopt for anything else.
std::optional<int> wholeNumber(const Json &answer) {
  if (answer.is_number_integer()) return int(answer.get<qint64>());
  if (answer.is_number_unsigned()) return int(answer.get<quint64>());
  // A count that arrives as 12.0 is accepted as 12; the cast drops any fraction.
  if (answer.is_number_float()) return int(answer.get<double>());
  // Null, a boolean, an object and even the text "12" end here, and purgeExpiredBackups turns that
  // into an exception.
  return std::nullopt;
}
}  // namespace

// Leaves the options at their defaults; the constructor below then supplies the reader of the
// operators' addresses.
SuperadminService::SuperadminService(std::shared_ptr<platform::backend::SupabaseClient> client)
    : SuperadminService(std::move(client), Options{}) {}

SuperadminService::SuperadminService(std::shared_ptr<platform::backend::SupabaseClient> client, Options options)
    : client_(std::move(client)), options_(std::move(options)) {
  // A reader passed in by the caller is kept. The default one asks the settings at each check
  // instead of once here, and it has to be set because isSuperadmin calls it without testing it.
  if (!options_.operatorEmails)
    options_.operatorEmails = [] { return LoadedSettings::instance().value(QStringLiteral("SUPERADMIN_EMAILS")); };
}

// The time stamp of the cache and the test of its age both use this clock, so a clock given in the
// options governs both.
QDateTime SuperadminService::now() const { return options_.now ? options_.now() : QDateTime::currentDateTime(); }

// Decides from what is already in memory, without a request. A client, a session with a user id
// and the level aal2 are all required; after that one of three grounds is enough: a stored yes
// from the server, a listed and confirmed address, or the role in the app metadata. A stored no
// does not end the check, because the other two grounds are still tried.
bool SuperadminService::isSuperadmin() const {
  if (!client_) return false;
  const auto &session = client_->auth().currentSession();
  if (!session || session->user.id.isEmpty()) return false;
  const auto &user = session->user;
  // A password alone opens no console: the server refuses an operator's
  // requests below aal2 too.
  const QString aal = client_->auth().currentAal();
  if (aal != QLatin1String("aal2")) return false;
  // The stored answer counts only for the account and level it was given for, so after a change of
  // account it no longer matches and needs no clearing.
  if (serverAnswer_ && serverAnswer_->userId == user.id && serverAnswer_->aal == aal && serverAnswer_->isOperator) return true;
  // The configured addresses open the screens only for a confirmed address;
  // the server decides every request on its own.
  const QString email = user.email.trimmed().toLower();
  // The key is tested before it is read, because reading a missing key of a const Json is
  // undefined. A missing or null email_confirmed_at means the address is not confirmed.
  const bool confirmed = user.raw.is_object() && user.raw.contains("email_confirmed_at") &&
                         user.raw["email_confirmed_at"].is_string();
  if (!email.isEmpty() && confirmed) {
    // The setting is a comma-separated list. Spaces around an entry and letter case do not matter,
    // but the whole address has to match; an unset setting lists nobody.
    const QString listed = options_.operatorEmails().value_or(QString());
    for (const QString &entry : listed.split(QLatin1Char(',')))
      if (!entry.trimmed().isEmpty() && entry.trimmed().toLower() == email) return true;
  }
  // The role is read from the app metadata, which the auth service controls. User metadata can be
  // changed by the account's owner, so a role found there must not count.
  const Json &app = user.appMetadata;
  return app.is_object() && app.contains("role") && app["role"] == "superadmin";
}

// Puts the question to the server and stores the answer for isSuperadmin, which cannot wait for a
// request itself. It does not call ensureAuthorized, since its answer is one of the grounds that
// check uses. A failed call is logged and stored as a no, replacing an earlier yes for the same
// account.
QCoro::Task<bool> SuperadminService::askServer() {
  auto client = client_;
  if (!client) co_return false;
  const auto &session = client->auth().currentSession();
  if (!session || session->user.id.isEmpty()) co_return false;
  // The id and the level are copied before the wait, because the client's session may belong to
  // another account by the time the answer arrives.
  const QString userId = session->user.id;
  const QString aal = client->auth().currentAal();
  bool answer = false;
  try {
    auto call = callRpc(QStringLiteral("is_operator"), Json::object());
    // Only the JSON value true is a yes; the number 1, the text "true" and null all compare
    // unequal to it.
    answer = (co_await std::move(call)) == Json(true);
  } catch (...) {
    logFailure("SuperadminService: operator question: ", std::current_exception());
  }
  // Kept only for the account and level it was asked for.
  const auto &now = client->auth().currentSession();
  // After a sign-out, a change of account or a new level during the wait, the answer is dropped
  // and serverAnswer_ keeps what it held before.
  if (!now || now->user.id != userId || client->auth().currentAal() != aal) co_return false;
  serverAnswer_ = ServerAnswer{userId, aal, answer};
  co_return answer;
}

// Call this before touching the cache or sending a request. Inside a coroutine the exception is
// held by the task, so the caller meets it at co_await and not at the call.
void SuperadminService::ensureAuthorized() const {
  if (!isSuperadmin()) throw SuperadminException(superadminGuardMessage());
}

// The name sent to the server as p_caller or p_admin_email: the session's address exactly as
// stored, or a fixed word when there is none.
QString SuperadminService::operatorIdentity() const {
  if (client_) {
    const auto &session = client_->auth().currentSession();
    if (session && !session->user.email.isEmpty()) return session->user.email;
  }
  return QStringLiteral("superadmin");
}

// Both values go together, since getParishesOverview uses the cache only when both are set. The
// writes below do not call this, so a caller that wants new figures straight after a write has to
// do it.
void SuperadminService::clearParishesCache() {
  cached_.reset();
  loadedAt_.reset();
}

// Describes the cache without loading anything. Both branches fill the same four keys, so a reader
// can rely on them; lastUpdated is null until a first load has succeeded.
Json SuperadminService::getStatsVerificationStatus() const {
  Json status = Json::object();
  if (!loadedAt_) {
    status["lastUpdated"] = nullptr;
    status["isCacheValid"] = false;
    status["isPendingCron"] = true;
    status["statusText"] = QCoreApplication::translate("SuperadminService", "Oczekuje na synchronizację wg harmonogramu (cron)")
                               .toStdString();
    return status;
  }
  // The same test as in getParishesOverview, so the status shown agrees with what the next read
  // will do. With cacheSeconds at 300, an age of 299 seconds is still valid and 300 is not.
  const bool valid = loadedAt_->secsTo(now()) < options_.cacheSeconds;
  // The sentence for the screen shows only the hour and minute; the full date is in lastUpdated.
  const QString t = loadedAt_->toString(QStringLiteral("HH:mm"));
  status["lastUpdated"] = loadedAt_->toString(Qt::ISODateWithMs).toStdString();
  status["isCacheValid"] = valid;
  status["isPendingCron"] = !valid;
  status["statusText"] = (valid ? QCoreApplication::translate("SuperadminService", "Dane zaktualizowane: %1 • Status: Aktualne (pamięć podręczna)")
                                      .arg(t)
                                : QCoreApplication::translate("SuperadminService", "Dane z %1 • Oczekuje na harmonogram cron lub wymuszenie")
                                      .arg(t))
                             .toStdString();
  return status;
}

// Returns the answer's data in whatever shape it came, so each caller tests the shape. It uses
// client_ without a null test: callers run ensureAuthorized first, and that refuses a missing
// client.
QCoro::Task<Json> SuperadminService::callFunction(Json body) {
  // A share of the client held in the coroutine's frame, so the client stays alive until the
  // answer is in.
  auto client = client_;
  const QString name = QString::fromLatin1(kFunction);
  auto call = client->functions().invoke(name, body);
  const platform::backend::FunctionResponse response = co_await std::move(call);
  co_return response.data;
}

// The counterpart of callFunction for database procedures, with the answer equally untested. It
// needs a client too: askServer tests for one itself, the other callers through ensureAuthorized.
QCoro::Task<Json> SuperadminService::callRpc(QString name, Json args) {
  auto client = client_;
  auto query = client->rpc(name, std::move(args));
  // The query stays a named local, so it lives in the frame until the call has finished.
  auto call = query.execute();
  const platform::backend::PostgrestResponse response = co_await std::move(call);
  co_return response.data;
}

// --- Reads -------------------------------------------------------------------

QCoro::Task<QList<SuperadminParishOverview>> SuperadminService::getParishesOverview() {
  // The check comes before the cache, so a list loaded earlier is not handed out once the session
  // has lost its rights. After that three sources are tried in turn: the procedure, the server
  // function and the tables. A failure in one is logged and leads to the next.
  ensureAuthorized();
  // Both values must be present and younger than the limit. An older list is not returned even if
  // all three sources then fail.
  if (cached_ && loadedAt_ && loadedAt_->secsTo(now()) < options_.cacheSeconds)
    co_return QList<SuperadminParishOverview>(*cached_);
  // Every source that succeeds ends here, so list and time are set together. The time is that of
  // the end of the load, not of its start.
  auto store = [this](QList<SuperadminParishOverview> list) {
    cached_ = list;
    loadedAt_ = now();
    return list;
  };
  try {
    auto call = callRpc(QStringLiteral("get_superadmin_parish_overview"), Json::object());
    const Json answer = co_await std::move(call);
    // An empty array from the procedure is not taken as an answer; the server function is asked
    // next. An empty "parishes" list from that function, by contrast, is accepted and cached.
    if (answer.is_array() && !answer.empty()) {
      QList<SuperadminParishOverview> list;
      for (const Json &p : answer) {
        // One bad entry gives up the whole answer and moves on to the next source, so a partial
        // list is not cached.
        if (!p.is_object()) throw std::invalid_argument("overview entry is not an object");
        list.append(SuperadminParishOverview::fromJson(p));
      }
      co_return store(std::move(list));
    }
  } catch (...) {
    logFailure("SuperadminService: direct RPC fallback: ", std::current_exception());
  }
  try {
    auto call = callFunction(Json{{"action", "get-overview"}});
    const Json answer = co_await std::move(call);
    if (answer.is_object() && answer.contains("parishes") && answer["parishes"].is_array()) {
      QList<SuperadminParishOverview> list;
      for (const Json &p : answer["parishes"]) list.append(SuperadminParishOverview::fromJson(p));
      co_return store(std::move(list));
    }
  } catch (...) {
    logFailure("SuperadminService: Edge function fallback: ", std::current_exception());
  }
  try {
    auto rebuild = reconstructOverview();
    QList<SuperadminParishOverview> list = co_await std::move(rebuild);
    co_return store(std::move(list));
  } catch (...) {
    logFailure("SuperadminService: direct PostgREST table fallback failed: ", std::current_exception());
  }
  // Reached when the last source has failed too. The empty list is not cached, so the next call
  // tries all sources again instead of showing no parishes for the whole cache period.
  co_return QList<SuperadminParishOverview>();
}

namespace {
// A parish of the overview from its configuration row, before its counts.
SuperadminParishOverview overviewFromConfiguration(const Json &row) {
  SuperadminParishOverview p;
  p.parishId = text(row, "id").value_or(QString());
  p.name = text(row, "name").value_or(QStringLiteral("Parafia"));
  p.shortName = text(row, "short_name");
  p.parishCode = text(row, "parish_code");
  p.diocese = text(row, "diocese");
  p.deanery = text(row, "deanery");
  p.email = text(row, "email").value_or(QString::fromUtf8(kNoAccountEmail));
  p.city = text(row, "address_city");
  p.street = text(row, "address_street");
  p.postalCode = text(row, "address_postal_code");
  p.phone = text(row, "phone_number");
  p.priestName = text(row, "parish_priest_name");
  p.accountNumber = text(row, "account_number");
  // Starts at 20 and adds 10 for each of the eight fields below that is filled, so it runs from 20
  // to 100. Five filled fields give 70, the value from which finishHealth no longer reports
  // onboarding; four give 60. Name, code and email do not count.
  int completeness = 20;
  for (const auto *v : {&p.diocese, &p.deanery, &p.city, &p.street, &p.postalCode, &p.phone, &p.priestName, &p.accountNumber})
    if (v->has_value() && !(*v)->isEmpty()) completeness += 10;
  p.onboardingProgress = completeness;
  return p;
}

// The figures that follow from the counts, the backups and the incidents.
void finishOverview(SuperadminParishOverview &p, const int (&counts)[7]) {
  // The positions have to match the table names in the counted array of reconstructOverview; a
  // change of order in one place alone would put figures under the wrong heading. The total is
  // added to the existing value, so call this once per parish.
  p.baptismsCount = counts[0];
  p.confirmationsCount = counts[1];
  p.marriagesCount = counts[2];
  p.funeralsCount = counts[3];
  p.intentionsCount = counts[4];
  p.offeringsCount = counts[5];
  p.familiesCount = counts[6];
  for (int c : counts) p.totalRecords += c;
}

// Needs the total, the completeness, the latest backup date and the open incidents, so it runs
// last. A parish is healthy only with no open incident and a known backup date.
void finishHealth(SuperadminParishOverview &p) {
  p.healthStatus = p.openIncidentsCount == 0 && p.latestBackupDate ? QStringLiteral("healthy") : QStringLiteral("warning");
  // Onboarding requires both no records and a completeness below 70: a parish with a single record
  // is active however little of its configuration is filled.
  p.registrationStatus = p.totalRecords == 0 && p.onboardingProgress < 70 ? QStringLiteral("onboarding") : QStringLiteral("active");
  // Without any records the score is a fixed 50. Otherwise each of the four sacraments with at
  // least one record brings 25, so baptisms and marriages alone give 50 and all four give 100; the
  // number of records plays no part.
  if (p.totalRecords == 0) p.canon535Score = 50;
  else p.canon535Score = 25 * ((p.baptismsCount > 0) + (p.confirmationsCount > 0) + (p.marriagesCount > 0) + (p.funeralsCount > 0));
}
}  // namespace

// Builds the overview from the tables, one request after another: one for the configurations and
// nine for each parish, so ten parishes take 91. A failure of the first request goes up to
// getParishesOverview, while one inside a parish costs only that figure.
QCoro::Task<QList<SuperadminParishOverview>> SuperadminService::reconstructOverview() {
  auto client = client_;
  auto configsQuery = client->from(QStringLiteral("parish_configurations"));
  configsQuery.select().eq(QStringLiteral("is_deleted"), false).order(QStringLiteral("name"), {false, false});
  auto configsCall = configsQuery.execute();
  const Json configs = (co_await std::move(configsCall)).data;
  QList<SuperadminParishOverview> list;
  // The order is the contract with finishOverview, which assigns the counts by position.
  static const char *const counted[] = {"baptisms", "confirmations", "marriages", "funerals", "intentions", "offerings", "families"};
  for (const Json &row : configs) {
    SuperadminParishOverview p = overviewFromConfiguration(row);
    int counts[7] = {0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 7; ++i) {
      try {
        auto q = client->from(QString::fromLatin1(counted[i]));
        // Only the ids are fetched, because just the number of rows is used.
        q.select(QStringLiteral("id")).eq(QStringLiteral("parish_id"), qs(p.parishId)).eq(QStringLiteral("is_deleted"), false);
        auto call = q.execute();
        const Json rows = (co_await std::move(call)).data;
        counts[i] = rows.is_array() ? int(rows.size()) : 0;
      } catch (...) {
        // A table that cannot be read counts as 0, so the parish stays in the list with its other
        // figures.
        counts[i] = 0;
      }
    }
    finishOverview(p, counts);
    try {
      auto q = client->from(QStringLiteral("parish_daily_backups"));
      q.select(QStringLiteral("backup_date")).eq(QStringLiteral("parish_id"), qs(p.parishId))
          .eq(QStringLiteral("status"), "completed").order(QStringLiteral("backup_date"), {false, {}});
      auto call = q.execute();
      const Json rows = (co_await std::move(call)).data;
      p.backupCount7d = rows.is_array() ? int(rows.size()) : 0;
      // The first row is taken as the latest backup, which rests on the order by backup_date
      // requested above. The test for a count above 0 also keeps rows[0] from being read on an
      // empty answer.
      if (p.backupCount7d > 0) p.latestBackupDate = superadmin_json::dateTime(member(rows[0], "backup_date"));
    } catch (...) {
      // Both are put back, because the count may already be set when reading the date throws.
      p.backupCount7d = 0;
      p.latestBackupDate.reset();
    }
    try {
      auto q = client->from(QStringLiteral("system_incidents"));
      q.select(QStringLiteral("id")).eq(QStringLiteral("parish_id"), qs(p.parishId)).eq(QStringLiteral("resolved"), false);
      auto call = q.execute();
      const Json rows = (co_await std::move(call)).data;
      p.openIncidentsCount = rows.is_array() ? int(rows.size()) : 0;
    } catch (...) {
      p.openIncidentsCount = 0;
    }
    // Only now are the counts, the backups and the incidents all in place.
    finishHealth(p);
    list.append(p);
  }
  co_return list;
}

// Works on the two lists alone, without requests or shared state. Each name in the fixed list gets
// a row even with no parish, and any other diocese found among the parishes gets a row of its own.
QList<SuperadminDioceseOverview> dioceseStatistics(const QList<SuperadminParishOverview> &parishes,
                                                   const QList<UserAccountEntry> &directory) {
  QHash<QString, int> curia;
  for (const auto &u : directory) {
    // Part of the role is enough, in any letter case: "Kuria Diecezjalna" counts and "Proboszcz"
    // does not. The account is counted under its diocese exactly as written, and a diocese known
    // only from an account gets no row.
    const QString role = u.role.toLower();
    if (role.contains(QLatin1String("kuria")) || role.contains(QLatin1String("biskup")) || role.contains(QLatin1String("kanclerz")))
      ++curia[u.diocese];
  }
  QStringList names = polishDioceseNames();
  QHash<QString, QList<const SuperadminParishOverview *>> groups;
  for (const auto &p : parishes) {
    // Spaces around the name are ignored, and a missing or blank diocese is gathered under one
    // fixed name, so no parish drops out of the figures. The comparison is otherwise exact, so a
    // different spelling forms a separate row.
    QString d = p.diocese.value_or(QString()).trimmed();
    if (d.isEmpty()) d = QStringLiteral("Nieprzypisana");
    if (!names.contains(d)) names.append(d);
    // The groups hold pointers into parishes, which must not change while this function runs.
    groups[d].append(&p);
  }
  QList<SuperadminDioceseOverview> out;
  for (const QString &name : names) {
    SuperadminDioceseOverview d;
    d.dioceseName = name;
    for (const auto *p : groups.value(name)) {
      ++d.registeredParishesCount;
      // A parish whose status is neither active nor onboarding is counted as registered only, so
      // these two need not add up to the registered count.
      if (p->isActive()) ++d.activeParishesCount;
      if (p->isOnboarding()) ++d.onboardingParishesCount;
      d.baptismsCount += p->baptismsCount;
      d.confirmationsCount += p->confirmationsCount;
      d.marriagesCount += p->marriagesCount;
      d.funeralsCount += p->funeralsCount;
      d.intentionsCount += p->intentionsCount;
      d.offeringsCount += p->offeringsCount;
      d.familiesCount += p->familiesCount;
      // Counts parishes that have a backup, not backups: one parish with seven adds 1.
      if (p->backupCount7d >= 1) ++d.healthyBackupsCount;
      d.totalIncidentsCount += p->openIncidentsCount;
    }
    // Intentions, offerings and families are left out of this sum, unlike totalRecords of a
    // parish, which includes them.
    d.totalSacramentsCount = d.baptismsCount + d.confirmationsCount + d.marriagesCount + d.funeralsCount;
    d.curiaAccountsCount = curia.value(name);
    d.isArchdiocese = name.startsWith(QLatin1String("Archidiecezja"));
    out.append(d);
  }
  // Dioceses with most parishes come first, and those with none end up last, sorted by name.
  // Comparing codes puts Polish letters after the plain ones, so a name with "ł" follows one with
  // "z" at the same place.
  std::stable_sort(out.begin(), out.end(), [](const auto &a, const auto &b) {
    if (a.registeredParishesCount != b.registeredParishesCount) return a.registeredParishesCount > b.registeredParishesCount;
    return a.dioceseName < b.dioceseName;  // character code by character code
  });
  return out;
}

// The parishes may come from the cache, while the directory is read anew at each call. When no
// parishes could be read, the rows of the fixed list still appear, with their parish figures at 0.
QCoro::Task<QList<SuperadminDioceseOverview>> SuperadminService::getDiocesesOverview() {
  ensureAuthorized();
  auto parishesCall = getParishesOverview();
  const QList<SuperadminParishOverview> parishes = co_await std::move(parishesCall);
  auto directoryCall = getUsersDirectory();
  const QList<UserAccountEntry> directory = co_await std::move(directoryCall);
  co_return dioceseStatistics(parishes, directory);
}

// Asks the procedure and, if it fails or returns an empty array, rebuilds the directory from
// tables. One entry that fromJson rejects gives up the procedure's whole answer. Nothing is cached
// here.
QCoro::Task<QList<UserAccountEntry>> SuperadminService::getUsersDirectory() {
  ensureAuthorized();
  try {
    auto call = callRpc(QStringLiteral("get_superadmin_users_directory"), Json::object());
    const Json answer = co_await std::move(call);
    if (answer.is_array() && !answer.empty()) {
      QList<UserAccountEntry> list;
      for (const Json &u : answer) list.append(UserAccountEntry::fromJson(u));
      co_return list;
    }
  } catch (...) {
    logFailure("SuperadminService: get_superadmin_users_directory RPC error, falling back: ", std::current_exception());
  }
  auto rebuild = reconstructDirectory();
  co_return co_await std::move(rebuild);
}

namespace {
// The directory's parish owners: each configuration's account, once.
void addParishOwners(const Json &rows, const QSet<QString> &secondFactor, QHash<QString, Json> &parishById,
                     QSet<QString> &listed, QList<UserAccountEntry> &list) {
  for (const Json &row : rows) {
    // Stored before the test that may skip the row, because addPriests looks up names and dioceses
    // even for parishes whose owner is not listed.
    parishById.insert(text(row, "id").value_or(QString()), row);
    const auto userId = text(row, "user_id");
    const auto email = text(row, "email");
    // An account that owns two parishes appears once, under the row that comes first, and the
    // signed-in operator, listed earlier, is not repeated as an owner. Rows without an account or
    // address are left out.
    if (!userId || listed.contains(*userId) || !email || email->isEmpty()) continue;
    UserAccountEntry u;
    u.id = *userId;
    u.name = text(row, "parish_priest_name").value_or(QString());
    if (u.name.isEmpty()) u.name = QStringLiteral("Proboszcz / Administrator");
    u.email = *email;
    u.role = QStringLiteral("Proboszcz");
    u.parishName = text(row, "name").value_or(QStringLiteral("Parafia"));
    u.diocese = text(row, "diocese").value_or(QStringLiteral("Diecezja n/d"));
    u.parishId = text(row, "id");
    u.isTwoFactorEnabled = secondFactor.contains(u.id);
    list.append(u);
    listed.insert(u.id);
  }
}

// The directory's priests with an address, with their parish's name and diocese.
void addPriests(const Json &rows, const QSet<QString> &secondFactor, const QHash<QString, Json> &parishById,
                QList<UserAccountEntry> &list) {
  for (const Json &row : rows) {
    const auto email = text(row, "email");
    if (!email || email->isEmpty()) continue;
    UserAccountEntry u;
    u.id = text(row, "id").value_or(QString());
    // Trimming removes the space that would be left when one of the two names is missing, and
    // yields an empty text when both are.
    u.name = (text(row, "first_name").value_or(QString()) + QLatin1Char(' ') + text(row, "last_name").value_or(QString())).trimmed();
    if (u.name.isEmpty()) u.name = QStringLiteral("Duszpasterz");
    u.email = *email;
    // Reduces the stored role to three. The test for "proboszcz" comes first and so wins over
    // "kuria" when a role contains both; a missing role and any other text, such as "Kapelan",
    // become "Wikariusz".
    const QString role = text(row, "role").value_or(QStringLiteral("Wikariusz")).toLower();
    u.role = role.contains(QLatin1String("proboszcz")) ? QStringLiteral("Proboszcz")
             : role.contains(QLatin1String("kuria"))  ? QStringLiteral("Kuria Diecezjalna")
                                                      : QStringLiteral("Wikariusz");
    u.parishId = text(row, "parish_id");
    // A copy, not a reference: value returns a null Json when the parish id is absent or unknown.
    const Json parish = parishById.value(u.parishId.value_or(QString()));
    u.parishName = text(parish, "name").value_or(QStringLiteral("Parafia"));
    u.diocese = text(parish, "diocese").value_or(QStringLiteral("Diecezja n/d"));
    u.isTwoFactorEnabled = secondFactor.contains(u.id);
    list.append(u);
  }
}
}  // namespace

// Lists the signed-in operator, then the parish owners, then the priests. The order matters: the
// second-factor set serves both later steps, and the configurations fill parishById for the
// priests. Each read has its own try block, so a failure loses only that part.
QCoro::Task<QList<UserAccountEntry>> SuperadminService::reconstructDirectory() {
  auto client = client_;
  QList<UserAccountEntry> list;
  QSet<QString> listed;
  const auto &session = client->auth().currentSession();
  if (session && !session->user.email.isEmpty()) {
    UserAccountEntry me;
    me.id = session->user.id;
    me.name = text(session->user.userMetadata, "name").value_or(QStringLiteral("Administrator Centralny Sarvel"));
    me.email = session->user.email;
    me.role = QStringLiteral("Superadmin");
    me.parishName = QStringLiteral("Wszystkie instancje parafialne");
    me.diocese = QStringLiteral("Zarząd Główny Platformy");
    // Set without reading the table, because getUsersDirectory lets only a session at level aal2
    // get this far, and that level takes a second factor.
    me.isTwoFactorEnabled = true;
    list.append(me);
    listed.insert(me.id);
  }
  // If this read fails the set stays empty, and the owners and priests below are listed as having
  // no second factor.
  QSet<QString> secondFactor;
  try {
    auto q = client->from(QStringLiteral("two_factor_auth"));
    q.select(QStringLiteral("user_id,is_enabled")).eq(QStringLiteral("is_enabled"), true);
    auto call = q.execute();
    for (const Json &row : (co_await std::move(call)).data) secondFactor.insert(text(row, "user_id").value_or(QString()));
  } catch (...) {
  }
  QHash<QString, Json> parishById;
  try {
    auto q = client->from(QStringLiteral("parish_configurations"));
    q.select().eq(QStringLiteral("is_deleted"), false);
    auto call = q.execute();
    const Json rows = (co_await std::move(call)).data;
    addParishOwners(rows, secondFactor, parishById, listed, list);
  } catch (...) {
    logFailure("SuperadminService: getUsersDirectory parish_configurations error: ", std::current_exception());
  }
  try {
    auto q = client->from(QStringLiteral("priests"));
    q.select().eq(QStringLiteral("is_deleted"), false);
    auto call = q.execute();
    const Json rows = (co_await std::move(call)).data;
    addPriests(rows, secondFactor, parishById, list);
  } catch (...) {
    logFailure("SuperadminService: getUsersDirectory priests error: ", std::current_exception());
  }
  co_return list;
}

// Has no second source: an error of the procedure goes straight to the caller.
QCoro::Task<SuperadminFinancialSummary> SuperadminService::getFinancialSummary() {
  ensureAuthorized();
  // Summed on the server; a failure stays a failure (never zero figures).
  auto call = callRpc(QStringLiteral("get_superadmin_financial_summary"), Json::object());
  const Json answer = co_await std::move(call);
  // A list, a number or null is refused here, before any figure is read from it.
  if (!answer.is_object()) throw SuperadminException(QCoreApplication::translate("SuperadminService", "Nie udało się pobrać danych finansowych"));
  SuperadminFinancialSummary s;
  s.totalAmount = superadmin_json::real(member(answer, "total_amount"));
  s.averageAmount = superadmin_json::real(member(answer, "average_amount"));
  s.connectedPaymentAccounts = superadmin_json::integer(member(answer, "connected_payment_accounts"));
  co_return s;
}

// Measures one small read and reports the outcome as a value: a failed probe yields "offline", not
// an exception. Only a missing authorization throws.
QCoro::Task<SystemTelemetry> SuperadminService::getSystemTelemetry() {
  ensureAuthorized();
  auto client = client_;
  QElapsedTimer watch;
  watch.start();
  bool connected = false;
  try {
    auto q = client->from(QStringLiteral("parish_configurations"));
    q.select(QStringLiteral("id")).eq(QStringLiteral("is_deleted"), false);
    auto call = q.execute();
    co_await std::move(call);
    // Any answer that arrives without an exception proves the connection; its rows are not looked
    // at, so an empty table counts as well.
    connected = true;
  } catch (...) {
  }
  // The second table is asked only if the first read failed. The watch keeps running, so the
  // latency then includes the failed attempt.
  if (!connected) {
    try {
      auto q = client->from(QStringLiteral("parishes"));
      q.select(QStringLiteral("id")).limit(1);
      auto call = q.execute();
      co_await std::move(call);
      connected = true;
    } catch (...) {
    }
  }
  SystemTelemetry t;
  // Kept between 1 and 9999: an answer within the same millisecond shows 1, and one after 12
  // seconds shows 9999.
  t.latencyMs = int(std::clamp<qint64>(watch.elapsed(), 1, 9999));
  t.status = connected ? QStringLiteral("connected") : QStringLiteral("offline");
  // Connected but slow is not healthy: 499 ms passes and 500 does not, although the status reads
  // "connected" in both cases.
  t.isHealthy = connected && t.latencyMs < 500;
  co_return t;
}

// The shared shape of the three per-parish lists: the server function's
// action and list, and the table read when the function fails.
struct SuperadminParishList {
  // The constants below fill these fields by position, and as they share one type a swapped pair
  // would still compile. The pointers are not owned and refer to string literals. A limit of 0
  // means none.
  const char *action, *listKey, *notObject, *logPhrase, *table, *orderColumn;
  int limit;
};

namespace {

const SuperadminParishList kIncidents{"get-parish-incidents", "incidents", "incident is not an object",
                            "SuperadminService: getParishIncidents fallback to direct table: ", "system_incidents",
                            "created_at", 100};
const SuperadminParishList kAuditLogs{"get-parish-audit-logs", "audit_logs", "audit entry is not an object",
                            "SuperadminService: audit logs fallback: ", "audit_logs", "created_at", 100};
// The 0 leaves the table read unlimited, while the two lists above stop at 100 rows. The limit
// applies to the table read only, not to the function's answer.
const SuperadminParishList kBackups{"get-parish-backups", "backups", "snapshot is not an object",
                          "SuperadminService: getParishBackups via Edge Function failed: ", "parish_daily_backups",
                          "backup_date", 0};

// Converts after parishList has finished, so an entry that fromJson rejects fails the whole call
// and no longer leads to the table read. The order of the rows is kept.
template <typename Entry>
QList<Entry> entriesOf(const QList<Json> &rows) {
  QList<Entry> list;
  list.reserve(rows.size());
  for (const Json &e : rows) list.append(Entry::fromJson(e));
  return list;
}
}  // namespace

// Asks the server function and reads the table only when that throws. Without a parish id neither
// way filters by parish, so the list covers all parishes.
QCoro::Task<QList<Json>> SuperadminService::parishList(const SuperadminParishList &shape, std::optional<QString> parishId) {
  ensureAuthorized();
  Json body{{"action", shape.action}};
  if (parishId) body["parish_id"] = parishId->toStdString();
  try {
    auto call = callFunction(std::move(body));
    const Json answer = co_await std::move(call);
    QList<Json> list;
    // An answer without the expected list gives an empty list and not the table read; only an
    // exception leads there.
    if (answer.is_object() && answer.contains(shape.listKey) && answer[shape.listKey].is_array()) {
      for (const Json &e : answer[shape.listKey]) {
        // The exception is caught below, so one bad entry discards the function's list and the
        // table is read instead.
        if (!e.is_object()) throw std::invalid_argument(shape.notObject);
        list.append(e);
      }
    }
    co_return list;
  } catch (...) {
    logFailure(shape.logPhrase, std::current_exception());
  }
  // Outside the try block, so when the table read fails as well the caller gets the exception and
  // not an empty list.
  auto q = client_->from(QString::fromLatin1(shape.table));
  q.select();
  if (parishId) q.eq(QStringLiteral("parish_id"), qs(*parishId));
  q.order(QString::fromLatin1(shape.orderColumn), {false, {}});
  if (shape.limit > 0) q.limit(shape.limit);
  auto call = q.execute();
  const Json rows = (co_await std::move(call)).data;
  QList<Json> list;
  for (const Json &e : rows) list.append(e);
  co_return list;
}

// Called without a parish id it returns the incidents of all parishes.
QCoro::Task<QList<SystemIncidentEntry>> SuperadminService::getParishIncidents(std::optional<QString> parishId) {
  auto reading = parishList(kIncidents, std::move(parishId));
  co_return entriesOf<SystemIncidentEntry>(co_await std::move(reading));
}

// No coroutine of its own: it hands on the task of parishList, which also makes the check. The
// entries stay Json, as no record type is built from them.
QCoro::Task<QList<Json>> SuperadminService::getParishAuditLogs(QString parishId) {
  return parishList(kAuditLogs, std::move(parishId));
}

QCoro::Task<QList<ParishBackupSnapshot>> SuperadminService::getParishBackups(QString parishId) {
  auto reading = parishList(kBackups, std::move(parishId));
  co_return entriesOf<ParishBackupSnapshot>(co_await std::move(reading));
}

// Nullopt stands both for an unknown id and for a failed read; only the log tells them apart. The
// query does not filter on is_deleted, so a parish missing from the lists can still be found here.
QCoro::Task<std::optional<Json>> SuperadminService::getParishConfiguration(QString parishId) {
  ensureAuthorized();
  try {
    auto q = client_->from(QStringLiteral("parish_configurations"));
    q.select().eq(QStringLiteral("id"), qs(parishId)).limit(1);
    auto call = q.execute();
    const Json rows = (co_await std::move(call)).data;
    if (rows.is_array() && !rows.empty() && rows[0].is_object()) co_return std::optional<Json>(rows[0]);
  } catch (...) {
    logFailure("SuperadminService: getParishConfiguration error: ", std::current_exception());
  }
  co_return std::nullopt;
}

// --- Writes ------------------------------------------------------------------

// An empty rpc name calls the server function with args as its body.
QCoro::Task<Json> SuperadminService::objectCall(QString rpc, Json args, const char *logPhrase, const char *notObject) {
  // Checked here, so a write that only returns this task needs no check of its own. Since this is
  // a coroutine, the refusal is held by the task and appears when the caller awaits it.
  ensureAuthorized();
  Json answer;
  try {
    auto call = rpc.isEmpty() ? callFunction(std::move(args)) : callRpc(rpc, std::move(args));
    answer = co_await std::move(call);
  } catch (...) {
    logFailure(logPhrase, std::current_exception());
    // Rethrown unchanged, so the caller still sees the original type and text; the log entry is
    // only an addition.
    throw;
  }
  // An answer that is not an object is a failure, never a success.
  if (!answer.is_object()) throw SuperadminException(pickDescribed(QString::fromUtf8(notObject)));
  co_return answer;
}

// Does not go through objectCall: the answer is not looked at, so any call that returns without an
// exception counts as done. A failure is not logged here.
QCoro::Task<> SuperadminService::resolveIncident(QString incidentId) {
  ensureAuthorized();
  auto call = callFunction(Json{{"action", "resolve-incident"}, {"incident_id", incidentId.toStdString()}});
  co_await std::move(call);
}

QCoro::Task<ParishBackupSnapshot> SuperadminService::createParishSnapshot(QString parishId) {
  ensureAuthorized();
  // QT_TRANSLATE_NOOP only marks the text for the translation tools and passes it on as it stands;
  // objectCall gives it to pickDescribed when it has to throw.
  auto call = objectCall(QStringLiteral("create_parish_daily_backup"),
                         Json{{"p_parish_id", parishId.toStdString()}, {"p_caller", operatorIdentity().toStdString()}},
                         "SuperadminService: createParishSnapshot RPC error: ", QT_TRANSLATE_NOOP("DescribedTexts", "Nie udało się utworzyć kopii zapasowej"));
  const Json answer = co_await std::move(call);
  co_return ParishBackupSnapshot::fromJson(answer);
}

// The writes below are the answer of objectCall, which checks the operator
// before it sends anything.
QCoro::Task<Json> SuperadminService::createAllSnapshots() {
  // The task passes through as it is, so the caller receives the server's object unread.
  return objectCall(QStringLiteral("create_all_parish_snapshots"), Json{{"p_caller", operatorIdentity().toStdString()}},
                    "SuperadminService: createAllSnapshots RPC error: ", QT_TRANSLATE_NOOP("DescribedTexts", "Błąd podczas uruchamiania masowych kopii"));
}

QCoro::Task<int> SuperadminService::purgeExpiredBackups() {
  // The answer here is a number, which objectCall would refuse, so the check, the log entry and
  // the rethrow are repeated.
  ensureAuthorized();
  Json answer;
  try {
    auto call = callRpc(QStringLiteral("purge_expired_daily_backups"), Json::object());
    answer = co_await std::move(call);
  } catch (...) {
    // A refused purge is a failure the operator sees, not "0 removed".
    logFailure("SuperadminService: purgeExpiredBackups RPC failed: ", std::current_exception());
    throw;
  }
  // 0 is a valid result, meaning nothing had expired; only an answer that is no number is refused.
  const std::optional<int> count = wholeNumber(answer);
  if (!count) throw SuperadminException(QCoreApplication::translate("SuperadminService", "Nieoczekiwana odpowiedź procedury czyszczenia kopii"));
  co_return *count;
}

QCoro::Task<Json> SuperadminService::restoreParishSnapshot(QString snapshotId, QString parishId) {
  // The snapshot is the first parameter and the parish the second. Both are QString, so a swapped
  // pair would compile and reach the server under the wrong keys.
  return objectCall(QStringLiteral("restore_parish_from_snapshot"),
                    Json{{"p_parish_id", parishId.toStdString()}, {"p_backup_id", snapshotId.toStdString()},
                         {"p_admin_email", operatorIdentity().toStdString()}},
                    "SuperadminService: restoreParishSnapshot RPC error: ",
                    QT_TRANSLATE_NOOP("DescribedTexts", "Błąd podczas procedury przywracania danych parafii"));
}

QCoro::Task<Json> SuperadminService::cleanupEmptyParishes() {
  // Takes no arguments: which parishes count as empty is decided on the server, not by the totals
  // of the cached overview.
  return objectCall(QStringLiteral("admin_cleanup_empty_parishes"), Json::object(),
                    "SuperadminService: admin_cleanup_empty_parishes RPC error: ",
                    QT_TRANSLATE_NOOP("DescribedTexts", "Błąd podczas czyszczenia pustych instancji parafialnych"));
}

QCoro::Task<Json> SuperadminService::unlockParishClaim(QString directoryId) {
  // Expects a directory id, sent as p_directory_id, where the neighbouring calls take a parish id.
  return objectCall(QStringLiteral("unlock_parish_claim"), Json{{"p_directory_id", directoryId.toStdString()}},
                    "SuperadminService: unlockParishClaim direct RPC error: ",
                    QT_TRANSLATE_NOOP("DescribedTexts", "Nieoczekiwana odpowiedź procedury zdjęcia blokady"));
}

QCoro::Task<Json> SuperadminService::transferParishOwnership(QString newEmail, QString parishId) {
  // The address comes before the parish id in the parameters. It is trimmed and put in lower case,
  // so typed spaces or capitals do not make it a different address.
  return objectCall(QStringLiteral("transfer_parish_ownership"),
                    Json{{"p_parish_id", parishId.toStdString()},
                         {"p_new_user_email", newEmail.trimmed().toLower().toStdString()}},
                    "SuperadminService: transferParishOwnership RPC error: ",
                    QT_TRANSLATE_NOOP("DescribedTexts", "Nieoczekiwana odpowiedź procedury przepisania parafii"));
}

QCoro::Task<Json> SuperadminService::updateParishDetails(QString parishId, ParishDetailsUpdate details) {
  // The name is sent in every call, the other fields only when set. An unset city sends no p_city
  // at all, while a city set to an empty text sends "", so the server can tell the two apart.
  Json args{{"p_parish_id", parishId.toStdString()}, {"p_name", details.name.toStdString()}};
  // The pointers refer to the details parameter, which outlives the loop below. A new optional
  // field has to be added to this table, or its value is not sent.
  const std::pair<const char *, const std::optional<QString> *> optional[] = {
      {"p_parish_code", &details.parishCode}, {"p_diocese", &details.diocese}, {"p_deanery", &details.deanery},
      {"p_city", &details.city}, {"p_street", &details.street}, {"p_postal_code", &details.postalCode},
      {"p_phone", &details.phone}, {"p_email", &details.email}, {"p_priest_name", &details.priestName},
      {"p_account_number", &details.accountNumber}};
  for (const auto &[key, value] : optional)
    if (value->has_value()) args[key] = (*value)->toStdString();
  return objectCall(QStringLiteral("admin_update_parish_details"), std::move(args),
                    "SuperadminService: admin_update_parish_details RPC error: ",
                    QT_TRANSLATE_NOOP("DescribedTexts", "Błąd podczas aktualizacji danych parafii"));
}

// One call on the server, which replaces the diocese's set in one
// transaction; no piecemeal table writes from here.
QCoro::Task<Json> SuperadminService::assignParishesToDiocese(QString diocese, QStringList parishIds) {
  // Made as an array from the start, so an empty selection is sent as [] and not as null; the
  // server then receives an explicit empty set.
  Json ids = Json::array();
  for (const QString &id : parishIds) ids.push_back(id.toStdString());
  Json body = Json::object();
  body["action"] = "assign-parishes-to-diocese";
  body["diocese"] = diocese.toStdString();
  body["parish_ids"] = std::move(ids);
  return objectCall(QString(), std::move(body), "SuperadminService: assignParishesToDiocese edge function error: ",
                    QT_TRANSLATE_NOOP("DescribedTexts", "Nieoczekiwana odpowiedź przy przypisywaniu parafii"));
}

// Made by the server function through the auth service; the password is
// sent in this request only and kept nowhere.
QCoro::Task<Json> SuperadminService::createManualAccount(QString email, QString name, QString password, QString role,
                                                         Json metadata) {
  // Only the address is normalised, in the same way as in transferParishOwnership. Password, role
  // and name go out exactly as given, spaces included.
  Json body = Json::object();
  body["action"] = "create-account";
  body["email"] = email.trimmed().toLower().toStdString();
  body["password"] = password.toStdString();
  body["role"] = role.toStdString();
  body["name"] = name.toStdString();
  body["metadata"] = std::move(metadata);
  password.fill(QLatin1Char(' '));
  return objectCall(QString(), std::move(body), "SuperadminService: admin_create_account RPC error: ",
                    QT_TRANSLATE_NOOP("DescribedTexts", "Nieoczekiwana odpowiedź przy tworzeniu konta"));
}

QCoro::Task<Json> SuperadminService::exportParishData(QString parishId, QStringList scopes) {
  Json args{{"p_parish_id", parishId.toStdString()}};
  // With no scopes chosen the key is left out instead of sending an empty list, so the extent of
  // the export is left to the server.
  if (!scopes.isEmpty()) {
    Json list = Json::array();
    for (const QString &s : scopes) list.push_back(s.toStdString());
    args["p_scopes"] = list;
  }
  return objectCall(QStringLiteral("export_parish_data"), std::move(args), "SuperadminService: exportParishData RPC error: ",
                    QT_TRANSLATE_NOOP("DescribedTexts", "Nie udało się wyeksportować danych parafii"));
}

QCoro::Task<Json> SuperadminService::importParishData(Json dump, QString targetParishId) {
  // The dump is moved in as received, with no test of its shape here. The target parish travels
  // beside it under its own key, whatever ids the dump itself contains.
  Json args = Json::object();
  args["p_parish_id"] = targetParishId.toStdString();
  args["p_dump"] = std::move(dump);
  return objectCall(QStringLiteral("import_parish_data"), std::move(args),
                    "SuperadminService: importParishData RPC error: ", QT_TRANSLATE_NOOP("DescribedTexts", "Nie udało się zaimportować danych parafii"));
}

}  // namespace sarvel
