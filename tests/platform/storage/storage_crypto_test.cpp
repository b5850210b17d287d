/*
 * Checks encryption, the secure stores, the settings file and the application's folders, each in a
 * case of its own. The secure stores answer with tasks, which st::await runs to their end, while
 * the other calls return directly. Files and folders are made under a temporary folder.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "platform/crypto/crypto.h"
#include "platform/storage/app_folders.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secure_storage.h"
#include "support/test_support.h"

using namespace sarvel::platform;
namespace st = sarvel::test;

TEST(Crypto, GcmRoundTripWithFreshNonceAndTamperDetection) {
  const QByteArray key = crypto::secureRandomBytes(32);
  const QByteArray a = crypto::aesGcmEncrypt(key, "Chrzest 12/2026", "aad");
  const QByteArray b = crypto::aesGcmEncrypt(key, "Chrzest 12/2026", "aad");
  EXPECT_NE(a, b) << "every message gets its own nonce";
  EXPECT_EQ(crypto::aesGcmDecrypt(key, a, "aad"), QByteArray("Chrzest 12/2026"));
  // An empty message is a valid one and comes back empty, without an error.
  EXPECT_EQ(crypto::aesGcmDecrypt(key, crypto::aesGcmEncrypt(key, {}), {}), QByteArray());

  // Changes a copy, since the checks below still need the intact message.
  QByteArray altered = a;
  // One flipped bit is enough for decryption to throw instead of returning altered text.
  altered[crypto::kGcmNonceBytes] = altered[crypto::kGcmNonceBytes] ^ 1;
  EXPECT_THROW(crypto::aesGcmDecrypt(key, altered, "aad"), crypto::CryptoError);
  // From here each call spoils one input: the additional data, the key, the message (5 bytes),
  // then a 13-byte key for encryption.
  EXPECT_THROW(crypto::aesGcmDecrypt(key, a, "other"), crypto::CryptoError);
  EXPECT_THROW(crypto::aesGcmDecrypt(crypto::secureRandomBytes(32), a, "aad"), crypto::CryptoError);
  EXPECT_THROW(crypto::aesGcmDecrypt(key, "short", {}), crypto::CryptoError);
  EXPECT_THROW(crypto::aesGcmEncrypt("too-short-key", "x"), crypto::CryptoError);
}

TEST(SecureStorage, InMemoryAndFailingStores) {
  storage::InMemorySecureStorage mem;
  EXPECT_EQ(st::await(mem.read("device_id")), std::nullopt);
  st::await(mem.write("device_id", "abc"));
  EXPECT_EQ(st::await(mem.read("device_id")), QString("abc"));
  st::await(mem.remove("device_id"));
  EXPECT_EQ(st::await(mem.read("device_id")), std::nullopt);

  // Reads are left working, so the error below can come from the write alone.
  storage::FailingSecureStorage failing(/*failReads=*/false, /*failWrites=*/true);
  EXPECT_EQ(st::await(failing.read("k")), std::nullopt);
  EXPECT_THROW(st::await(failing.write("k", "v")), storage::SecureStorageError);
}

TEST(Preferences, SettingsFileKeepsTypedValues) {
  st::TempDir dir;
  const QString file = dir.file("prefs.ini");
  {
    // The block ends this store before another opens the same path, so the values read below have
    // outlived the object that set them.
    storage::SettingsPreferences prefs(file);
    prefs.setString("app_user_locale_code", "fr");
    prefs.setBool("sync_enabled", true);
    prefs.setInt("priest_order_x", 3);
  }
  storage::SettingsPreferences again(file);
  EXPECT_EQ(again.getString("app_user_locale_code"), QString("fr"));
  EXPECT_EQ(again.getBool("sync_enabled"), true);
  EXPECT_EQ(again.getInt("priest_order_x"), 3);
  // A missing key gives nullopt, which differs from a stored empty string.
  EXPECT_EQ(again.getString("missing"), std::nullopt);
  again.remove("sync_enabled");
  EXPECT_FALSE(again.contains("sync_enabled"));
}

TEST(AppFolders, OverrideAndPrivateFolder) {
  st::TempDir dir;
  storage::AppFolders::setOverride(dir.path());
  EXPECT_EQ(storage::AppFolders::documentsPath(), dir.path() + "/documents");
  const QString db = storage::AppFolders::documentsPath() + "/databases/guest";
  ASSERT_TRUE(storage::AppFolders::ensurePrivateFolder(db));
  const auto perms = QFileInfo(db).permissions();
  EXPECT_TRUE(perms & QFileDevice::ReadOwner);
  EXPECT_FALSE(perms & QFileDevice::ReadOther);
  EXPECT_FALSE(perms & QFileDevice::ReadGroup);
  // The override is static and would outlast this case, pointing later ones at the temporary
  // folder.
  storage::AppFolders::setOverride({});
}
