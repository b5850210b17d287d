#pragma once

// A fresh data set and signed-in clients of the local back end for each test.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QMessageAuthenticationCode>
#include <QUuid>
#include <exception>
#include <memory>
#include <optional>

#include "platform/backend/supabase_client.h"
#include "support/local_backend_fixture.h"
#include "support/test_support.h"

namespace sarvel::test {

// Its members are compiled once, with the back end's fixture
// (support/local_backend/client_fixture.cpp), not in every suite that uses it.
class BackendClientTest : public ::testing::Test {
 protected:
  static LocalBackend &backend() { return LocalBackend::shared(); }

  void SetUp() override;
  void TearDown() override;

  std::unique_ptr<platform::backend::SupabaseClient> newClient(
      std::shared_ptr<platform::backend::SessionStorage> storage = {}, int timeoutMs = 5000);

  // A confirmed user granted the parish, signed in on a new client.
  struct Member {
    QString userId;
    QString email;
    std::unique_ptr<platform::backend::SupabaseClient> client;
  };
  Member member(const QString &name, const QString &parishId);

  // Parish rows made by the superuser, so that grants can point at them.
  void makeParish(const QString &id);

  // An HS256 access token of the user, expiring at now + expiresInSeconds.
  static QString signToken(const QString &userId, qint64 expiresInSeconds);

  static inline const QString kPassword = QStringLiteral("Correct horse battery 7");
};

// Sets up a TOTP factor for the signed-in user of the client and passes it:
// the client's session is then at aal2.
void passSecondFactor(platform::backend::SupabaseClient &client);

}  // namespace sarvel::test
