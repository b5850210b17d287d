#pragma once

// The local back end for tests: PostgreSQL 15 and sarvel-local-backend on
// 127.0.0.1. Under CTest a few back ends serve the whole run (started by the
// sarvel-test-backend fixture, which names their index file in
// SARVEL_TEST_BACKEND_FILE); a test process takes a free one and keeps it to
// itself until it ends. A test executable run on its own starts its own back
// end and stops it at exit.
// SARVEL_LOCAL_BACKEND_JWT_EXPIRY (seconds) shortens the token lifetime of
// the server; a process that sets it always starts its own.

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/json/json.h"

namespace sarvel::test {

class LocalBackend {
 public:
  static LocalBackend &shared();  // the run's back end, or one started for this process and stopped at exit
  // A back end of the caller's own, started with further server options
  // ("--jwt-expiry-seconds", "4"); stopped when released.
  static std::unique_ptr<LocalBackend> startOwn(const QStringList &serverArgs);
  // The same with the signing secret given (an executable built with a fixed
  // anonymous key talks to it); with "--port" in the options, on that port.
  static std::unique_ptr<LocalBackend> startOwn(const QStringList &serverArgs, const QByteArray &secret);
  QString url() const;            // "http://127.0.0.1:<port>"
  QString anonKey() const;        // HS256 JWT, role "anon", signed with the start-time secret
  QString serviceKey() const;     // HS256 JWT, role "service_role"
  QString jwtSecret() const;
  QString createUser(const QString &email, const QString &password, const sarvel::Json &metadata = {},
                     const QString &phone = {});  // confirmed user; returns its id
  void grantParish(const QString &userId, const QString &parishId, const QString &role = "owner");
  sarvel::Json sql(const QString &statement);  // superuser SQL, rows as a JSON array of objects
  void failNext(const QString &pathPrefix, int status, const sarvel::Json &body = {}, int count = 1);
  void delayNext(const QString &pathPrefix, int ms, int count = 1);
  void dropNext(const QString &pathPrefix, int count = 1);  // close the connection without an answer
  // (the status line and headers go out first, so that a client cannot resend
  // the request silently; the body never comes)
  void failNth(const QString &pathPrefix, int n, int status);
  void clearFaults();
  // Cuts every realtime socket at once; the clients rejoin as after a lost network.
  void abortRealtime();
  void resetData();  // empties data tables, users and stored objects between tests; confirmation off
  // On: e-mail sign-up returns no session until confirmEmail (the mailed link).
  void setEmailConfirmationRequired(bool on);
  void confirmEmail(const QString &email);

  ~LocalBackend();
  LocalBackend(const LocalBackend &) = delete;
  LocalBackend &operator=(const LocalBackend &) = delete;

  // For the fixture program: the index file that SARVEL_TEST_BACKEND_FILE
  // names, and writing this back end's address and keys to a slot file.
  static QString sharedFile();
  bool writeSharedFile(const QString &path) const;
  // The data folder of a fresh back end (made once per server build and
  // schema) for another starter to copy; empty when none can be made.
  static QString freshDataTemplate();

 private:
  explicit LocalBackend(bool mayShare = true, const QStringList &serverArgs = {}, const QByteArray &secret = {});
  bool attachShared();
  void control(const QString &action, const sarvel::Json &body);
  struct State;
  State *state_;
};

}  // namespace sarvel::test
