/*
 * Checks the services that guard local data: the encryption key and device id kept in the
 * keychain, the log lines, and the database scope of the current user. Storage is replaced by
 * in-memory or refusing versions. A second service object over the same storage plays the next
 * program start, and the read and write counters show what reached the storage. The scope
 * controller is shared by the process, so its test sets a known state before it counts.
 */
#include <gtest/gtest.h>

#include "core/error/failures.h"
#include "core/services/security/data_encryption_service.h"
#include "core/services/security/device_id_service.h"
#include "core/services/security/secure_logger.h"
#include "core/services/security/user_scope_controller.h"
#include "platform/state/provider_container.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secure_storage.h"
#include "platform/system/device_info.h"
#include "support/test_support.h"

using namespace sarvel;
using namespace sarvel::platform;
namespace st = sarvel::test;

namespace {
// With guid unset the device has no hardware id, which pushes DeviceIdServiceImpl to make one of
// its own.
class FakeDevice : public system::DeviceInfo {
 public:
  std::optional<QString> guid;
  std::optional<QString> systemGuid() const override { return guid; }
  QString platformName() const override { return "test"; }
};
}  // namespace

TEST(DataEncryptionService, FirstStartStoresKeySecondStartReadsIt) {
  storage::InMemorySecureStorage keychain;
  DataEncryptionServiceImpl first(keychain);
  st::await(first.init());
  EXPECT_TRUE(first.isPersistent());
  EXPECT_EQ(keychain.entries().value(DataEncryptionServiceImpl::kKeyEntry).size(), 44);
  EXPECT_EQ(keychain.entries().value(DataEncryptionServiceImpl::kIvEntry).size(), 24);
  const QByteArray sealed = first.encrypt("Akt 5/2026");

  // Taken after the first start, so the comparison below sees just the writes of the second.
  const int writes = keychain.writeCount();
  DataEncryptionServiceImpl second(keychain);
  st::await(second.init());
  st::await(second.init());  // again: nothing happens
  EXPECT_EQ(keychain.writeCount(), writes) << "the second start writes nothing";
  // Opening text sealed by the other object shows that the key was read back and not made anew.
  EXPECT_EQ(second.decrypt(sealed), QByteArray("Akt 5/2026"));
  EXPECT_NE(second.encrypt("x"), second.encrypt("x")) << "fresh nonce per message";
}

TEST(DataEncryptionService, KeyWithoutVectorKeepsTheKey) {
  storage::InMemorySecureStorage keychain;
  DataEncryptionServiceImpl first(keychain);
  st::await(first.init());
  const QString key = keychain.entries().value(DataEncryptionServiceImpl::kKeyEntry);
  const QByteArray sealed = first.encrypt("dane");
  // Leaves half of the pair. Making both afresh would be simpler, but everything sealed under the
  // old key would then be lost.
  keychain.entries().remove(DataEncryptionServiceImpl::kIvEntry);

  DataEncryptionServiceImpl second(keychain);
  st::await(second.init());
  EXPECT_EQ(keychain.entries().value(DataEncryptionServiceImpl::kKeyEntry), key);
  EXPECT_TRUE(keychain.entries().contains(DataEncryptionServiceImpl::kIvEntry));
  // The text opens although the vector entry stored when it was sealed is gone, so decryption does
  // not depend on that entry.
  EXPECT_EQ(second.decrypt(sealed), QByteArray("dane"));
}

TEST(DataEncryptionService, UnusableKeychainOrBadEntryGivesSessionKey) {
  {
    // Captured per block, so the lines checked here cannot come from another case.
    st::LogCapture log;
    storage::FailingSecureStorage keychain(/*failReads=*/true, /*failWrites=*/true);
    DataEncryptionServiceImpl service(keychain);
    st::await(service.init());
    // Initialized and persistent are separate states: the service has a key and startup can go on,
    // yet encrypt throws because that key ends with the process.
    EXPECT_TRUE(service.isInitialized());
    EXPECT_FALSE(service.isPersistent());
    EXPECT_TRUE(log.contains("[WARNING] "));
    EXPECT_THROW(service.encrypt("x"), SecurityFailure) << "nothing is stored under a session key";
  }
  {
    // Readable but refusing writes: the fresh key serves this run only.
    storage::FailingSecureStorage keychain(/*failReads=*/false, /*failWrites=*/true);
    DataEncryptionServiceImpl service(keychain);
    st::await(service.init());
    EXPECT_FALSE(service.isPersistent());
  }
  {
    st::LogCapture log;
    storage::InMemorySecureStorage keychain;
    // The asterisk is outside the base64 alphabet, so this entry cannot be decoded. The vector
    // entry is filled in, which leaves the key as the one fault.
    keychain.entries().insert(DataEncryptionServiceImpl::kKeyEntry, "not*base64");
    keychain.entries().insert(DataEncryptionServiceImpl::kIvEntry, "AAAAAAAAAAAAAAAAAAAAAA==");
    DataEncryptionServiceImpl service(keychain);
    st::await(service.init());
    EXPECT_TRUE(service.isInitialized());
    EXPECT_FALSE(service.isPersistent());
    EXPECT_EQ(keychain.entries().value(DataEncryptionServiceImpl::kKeyEntry), "not*base64") << "left as it was";
    EXPECT_TRUE(log.contains("Encryption init warning: "));
    EXPECT_TRUE(log.contains(" - generating emergency session key"));
  }
}

TEST(DeviceIdService, KeychainThenPreferencesThenNewId) {
  FakeDevice device;
  device.guid = "HW-GUID-1";
  {
    storage::InMemorySecureStorage keychain;
    storage::InMemoryPreferences prefs;
    DeviceIdServiceImpl service(keychain, prefs, device);
    EXPECT_EQ(st::await(service.getDeviceId()), "HW-GUID-1");
    // The hardware id is also stored, so a later start can find it in the keychain.
    EXPECT_EQ(keychain.entries().value("device_id"), "HW-GUID-1");
    const int reads = keychain.readCount();
    EXPECT_EQ(st::await(service.getDeviceId()), "HW-GUID-1");
    EXPECT_EQ(keychain.readCount(), reads) << "second call answers from memory";
  }
  {
    // A keychain that refuses writes: the id goes to the preferences and is found there next time.
    storage::FailingSecureStorage keychain(/*failReads=*/false, /*failWrites=*/true);
    // Both service objects below share this store and the keychain, so the second finds what the
    // first left behind.
    storage::InMemoryPreferences prefs;
    // Without a hardware id the service has to make an id. If it were not kept, the next start
    // would get a different one.
    device.guid.reset();
    DeviceIdServiceImpl first(keychain, prefs, device);
    const QString id = st::await(first.getDeviceId());
    EXPECT_EQ(id.size(), 36);
    EXPECT_EQ(prefs.getString("device_id"), id);
    DeviceIdServiceImpl again(keychain, prefs, device);
    EXPECT_EQ(st::await(again.getDeviceId()), id);
    // backing() is the store behind the refusing wrapper; empty means the refused write left
    // nothing there.
    EXPECT_TRUE(keychain.backing().entries().isEmpty());
  }
}

TEST(SecureLogger, WritesMessageAndErrorNeverData) {
  st::LogCapture log;
  Json data;
  data["password"] = "hunter2";
  logError("Save failed", data, QString("disk full"));
  logWarning("Slow sync", QString("timeout"));
  logError("No details");
  // The whole list is compared, so an extra line carrying the password would fail the test as
  // surely as a wrong one.
  EXPECT_EQ(log.lines(), (QStringList{"[ERROR] Save failed", "[ERROR_DETAILS] disk full", "[WARNING] Slow sync",
                                      "[ERROR] timeout", "[ERROR] No details"}));
}

TEST(UserScope, ScopeNamesAndNotifications) {
  auto &controller = UserScopeController::instance();
  // Done before the listener is added, so this reset is not counted.
  controller.updateUserId(std::nullopt);
  int notified = 0;
  const int id = controller.scopeNotifier().addListener([&] { ++notified; });

  struct Case {
    std::optional<QString> id;
    QString scope;
  };
  // Dots and slashes become underscores, while letters, digits, hyphens and underscores stay:
  // "ab.c/d-E_9" gives "ab_c_d-E_9". An empty id counts as no user.
  const Case cases[] = {
      {QString("ab.c/d-E_9"), "user_ab_c_d-E_9"},
      {QString("3f2a1c9e-0000-4000-8000-000000000001"), "user_3f2a1c9e-0000-4000-8000-000000000001"},
      {QString(""), "guest"},
      {std::nullopt, "guest"},
  };
  for (const auto &c : cases) {
    controller.updateUserId(c.id);
    EXPECT_EQ(controller.databaseScope(), c.scope);
  }
  // The three are guest to the first user, first to second user, and second user back to guest.
  EXPECT_EQ(notified, 3);  // "" and none give the same scope
  controller.updateUserId(QString("u1"));
  controller.updateUserId(QString("u1"));
  EXPECT_EQ(notified, 4) << "the same id twice notifies once";
  // The listener refers to the local counter, while the controller lives on after this test.
  controller.scopeNotifier().removeListener(id);

  // A provider created after the change starts with the current scope and follows later ones.
  state::ProviderContainer container;
  EXPECT_EQ(container.read(currentDatabaseScopeProvider), "user_u1");
  QStringList seen;
  // sub is declared after seen, so it is destroyed first and its callback cannot outlive the list
  // it writes to.
  auto sub = container.listen(currentDatabaseScopeProvider,
                              [&](const auto &, const QString &scope) { seen << scope; });
  controller.updateUserId(std::nullopt);
  // "user_u1" is not in the list: listening reports changes, not the value already there.
  EXPECT_EQ(seen, QStringList{"guest"});
}
