/*
 * Checks the backup format from both ends: rows go through ParishBackupZip::encode into a ZIP, and
 * entry, entryNames and read take it apart again, so a change of layout shows up as a changed
 * name, byte or message. Hand-written data files go in as PackedBackupTable, which is how
 * malformed JSON and UTF-8 reach the reader. The encrypted container wraps such a ZIP, and its
 * tests cut and alter bytes at fixed offsets within it.
 */
#include <gtest/gtest.h>

#include <QTimeZone>
#include <limits>

#include "core/error/exceptions.h"
#include "features/backup/data/parish_backup_archive.h"
#include "features/backup/data/parish_encrypted_backup.h"
#include "platform/crypto/crypto.h"

using namespace sarvel;

namespace {

// The time carries milliseconds and the logo path a space, so the tests see both survive. The
// signature path stays unset and must be written as null; modules stay empty until a test fills
// them.
ParishBackupManifest manifestOf(const QString &parish) {
  ParishBackupManifest m;
  m.createdAt = QDateTime(QDate(2025, 3, 14), QTime(9, 5, 7, 123), QTimeZone::utc());
  m.parishId = parish;
  m.createdByUserId = QStringLiteral("user-1");
  m.assets.logoPath = QStringLiteral("logos/parish 1/crest.png");
  return m;
}

// Gives each backup table an empty row list and an empty sheet. The modules of the manifest are
// not filled in here, so a caller who wants counts adds them first.
QByteArray emptyArchive(const ParishBackupManifest &m) {
  std::vector<BackupTableRows> tables;
  std::vector<std::pair<QString, QString>> csv;
  for (const auto &t : parishBackupTables()) {
    tables.push_back({t, {}});
    csv.emplace_back(t, QString());
  }
  return ParishBackupZip::encode({}, csv, tables, m);
}

// Turns the outcome of a call into text, so that a refusal and its wording are compared in one
// step. FormatException is caught first for its message(); other exceptions give what(), and a
// normal return gives "no failure".
QByteArray messageOf(const std::function<void()> &f) {
  try {
    f();
  } catch (const FormatException &e) {
    return e.message().toUtf8();
  } catch (const std::exception &e) {
    return e.what();
  }
  return "no failure";
}

}  // namespace

// One manifest, 30 data files and 30 sheets make 1 + 30 + 30 = 61 entries. Index 0 is the
// manifest, 1 to 30 are the data files and 31 to 60 the sheets.
TEST(ParishBackupArchive, EmptyDatabaseGivesTheManifestThirtyDataAndThirtyCsvFiles) {
  auto m = manifestOf("p1");
  for (const auto &t : parishBackupTables()) m.modules.push_back({t, 0});
  const QByteArray zip = emptyArchive(m);
  const QStringList names = ParishBackupZip::entryNames(zip);
  ASSERT_EQ(names.size(), 61);
  EXPECT_EQ(names[0], "manifest.json");
  EXPECT_EQ(names[1], "data/parishes.json");
  EXPECT_EQ(names[30], "data/newsletter_campaigns.json");
  EXPECT_EQ(names[31], "csv/parishes.csv");
  // A table without rows still gets both files. The data file is an empty JSON array, but the
  // sheet has no bytes, as there is no row to take a heading from.
  EXPECT_EQ(ParishBackupZip::entry(zip, "data/baptisms.json"), "[]");
  EXPECT_EQ(ParishBackupZip::entry(zip, "csv/baptisms.csv"), "");
  const QByteArray manifest = ParishBackupZip::entry(zip, "manifest.json");
  EXPECT_TRUE(manifest.startsWith(
      "{\"backupVersion\":1,\"createdAt\":\"2025-03-14T09:05:07.123Z\",\"parishId\":\"p1\",\"createdByUserId\":\"user-1\","
      "\"modules\":[{\"key\":\"parishes\",\"count\":0},"))
      << manifest.toStdString();
  EXPECT_TRUE(manifest.endsWith(
      "{\"key\":\"newsletter_campaigns\",\"count\":0}],\"assets\":{\"logo_path\":\"logos/parish 1/crest.png\","
      "\"signature_path\":null}}"));
  const auto read = ParishBackupZip::read(zip);
  EXPECT_EQ(read.manifest, m);
  EXPECT_EQ(read.tables.size(), 30u);
}

TEST(ParishBackupArchive, RowsKeepStoredValuesAndColumnOrder) {
  std::vector<BackupTableRows> tables{{"baptisms", {}}};
  // The keys are not in alphabetical order: id stands before amount. The expected text keeps that
  // order, so nothing on the way may sort them, and 100.0 must keep its decimal part to read back
  // as floating point.
  Json row = Json::object();
  row["id"] = "b1";
  row["amount"] = 100.0;
  row["is_deleted"] = 1;
  row["notes"] = nullptr;
  tables[0].rows.push_back(row);
  const QByteArray zip = ParishBackupZip::encode({{"logo/crest.png", "PNG"}}, {}, tables, manifestOf("p"));
  EXPECT_EQ(ParishBackupZip::entry(zip, "data/baptisms.json"), "[{\"id\":\"b1\",\"amount\":100.0,\"is_deleted\":1,\"notes\":null}]");
  EXPECT_EQ(ParishBackupZip::entryNames(zip).last(), "assets/logo/crest.png");
  const auto read = ParishBackupZip::read(zip);
  ASSERT_EQ(read.images.size(), 1u);
  EXPECT_EQ(read.images[0].first, "logo/crest.png");
  EXPECT_EQ(read.images[0].second, "PNG");

  // JSON cannot write infinity, so the encoder must throw instead of storing something else for
  // the amount.
  row["amount"] = std::numeric_limits<double>::infinity();
  tables[0].rows = {row};
  EXPECT_THROW(ParishBackupZip::encode({}, {}, tables, manifestOf("p")), AppError);
}

// Three characters decide about quoting. In the first case each quote is doubled and the whole
// cell wrapped, so a,"b""c becomes "a,""b""""c". A lone carriage return or a leading equals sign
// leaves the cell as it is, and null gives an empty cell.
TEST(ParishBackupArchive, CsvQuotesOnlyCommasLineFeedsAndQuotes) {
  struct Case {
    Json value;
    const char *cell;
  } cases[] = {
      {Json("a,\"b\"\"c"), "\"a,\"\"b\"\"\"\"c\""},
      {Json("line\rreturn"), "line\rreturn"},
      {Json("two\nlines"), "\"two\nlines\""},
      {Json("=SUM(A1)"), "=SUM(A1)"},
      {Json(nullptr), ""},
      {Json(12), "12"},
      {Json(2.5), "2.5"},
  };
  for (const auto &c : cases) EXPECT_EQ(backupCsvEscape(c.value).toStdString(), c.cell) << c.value.dump();
  Json a = Json::object();
  a["id"] = "x";
  a["n"] = 1;
  Json b = Json::object();
  b["id"] = "y";
  b["n"] = nullptr;
  // The heading comes from the rows' keys, and each row ends with a line feed, the last one too.
  // Null leaves nothing after the comma in y's row.
  EXPECT_EQ(backupCsv({a, b}), "id,n\nx,1\ny,\n");
  EXPECT_EQ(backupCsv({}), "");
}

TEST(ParishBackupArchive, FileNamesAndTheirTimes) {
  // The 900 milliseconds are cut off, not rounded: the name says 090507, not 090508.
  const QDateTime at(QDate(2025, 3, 14), QTime(9, 5, 7, 900), QTimeZone::utc());
  EXPECT_EQ(ParishBackupPath::buildFileName(at, "abc"), "sarvel_backup_abc_20250314T090507Z.zip");
  EXPECT_EQ(ParishBackupPath::buildStoragePath("f.zip", "abc"), "parishes/abc/backups/f.zip");
  // Fields out of range carry over. Second 60 of 23:59 on 31 December gives midnight on 1 January,
  // and 30 February 2025, in a month of 28 days, gives 2 March. A name without a timestamp, or
  // ending in .ZIP, gives no time.
  struct Case {
    const char *name;
    std::optional<QDateTime> at;
  } cases[] = {
      {"sarvel_backup_abc_20250314T090507Z.zip", QDateTime(QDate(2025, 3, 14), QTime(9, 5, 7), QTimeZone::utc())},
      {"sarvel_backup_abc_20250314T090507Z.ZIP", std::nullopt},
      {"sarvel_backup_abc.zip", std::nullopt},
      {"x_20251231T235960Z.zip", QDateTime(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc())},
      {"x_20250230T000000Z.zip", QDateTime(QDate(2025, 3, 2), QTime(0, 0), QTimeZone::utc())},
  };
  for (const auto &c : cases) EXPECT_EQ(ParishBackupPath::parseCreatedAt(c.name), c.at) << c.name;
}

TEST(ParishBackupArchive, ReaderRefusesWhatIsNoBackupAndPassesOverTheRest) {
  EXPECT_EQ(QString::fromUtf8(messageOf([] { ParishBackupZip::read("not a zip at all"); })),
            QString("Wybrany plik nie jest kopią zapasową Sarvel (ani archiwum ZIP, ani zaszyfrowaną kopią)."));
  // A ZIP made elsewhere holding a data file and no manifest.
  const QByteArray noManifest = QByteArray::fromHex(
      "504b03041400000000007728915d29bb4c0d020000000200000012000000646174612f6261707469736d732e6a736f6e5b5d504b0102"
      "14031400000000007728915d29bb4c0d0200000002000000120000000000000000000000800100000000646174612f6261707469736d"
      "732e6a736f6e504b0506000000000100010040000000320000000000");
  EXPECT_EQ(ParishBackupZip::entryNames(noManifest), QStringList{"data/baptisms.json"});
  EXPECT_EQ(messageOf([&] { ParishBackupZip::read(noManifest); }), QByteArray("Brak manifest.json w kopii zapasowej"));

  // Unknown tables, folders named like data files and broken CSV are passed over.
  const QByteArray zip = ParishBackupZip::encode({}, {{"baptisms", "\"\"\",broken"}},
                                                 {{"notes", {}}, {"sqlite_master", {}}, {"baptisms", {}}}, manifestOf("p"));
  // Of the three data files only baptisms is a backup table, so the others yield no rows. The
  // unbalanced quotes in the sheet do not stop the read, which takes its rows from the JSON.
  const auto read = ParishBackupZip::read(zip);
  ASSERT_EQ(read.tables.size(), 1u);
  EXPECT_EQ(read.tables[0].table, "baptisms");
  const QByteArray badJson = ParishBackupZip::encode({}, {}, {{"baptisms", {Json(1)}}}, manifestOf("p"));
  EXPECT_TRUE(messageOf([&] { ParishBackupZip::read(badJson); }).contains("data/baptisms.json"));

  // Manifest shapes: a higher version number reads, a version as text does not.
  struct Case {
    const char *manifest;
    bool reads;
  } cases[] = {
      {R"({"backupVersion":2,"createdAt":"2025-03-14T09:05:07.123Z","parishId":"p","modules":[],"assets":{}})", true},
      {R"({"backupVersion":"1","createdAt":"2025-03-14T09:05:07.123Z","parishId":"p","modules":[],"assets":{}})", false},
      {R"({"backupVersion":1,"createdAt":"yesterday","parishId":"p","modules":[],"assets":{}})", false},
      {R"({"backupVersion":1,"createdAt":"2025-03-14T09:05:07Z","parishId":"p","modules":[{"key":"a"}],"assets":{}})", false},
      {R"({"backupVersion":1,"createdAt":"2025-03-14T09:05:07Z","parishId":"p","modules":[],"assets":{"logo_path":3}})", false},
      {R"([1,2])", false},
  };
  for (const auto &c : cases) {
    // FormatException alone counts as a refusal. An exception of another type leaves the loop and
    // fails the test, which holds fromJson to one kind of error for each malformed manifest here.
    bool read = true;
    try {
      ParishBackupManifest::fromJson(json::parse(QByteArray(c.manifest)));
    } catch (const FormatException &) {
      read = false;
    }
    EXPECT_EQ(read, c.reads) << c.manifest;
  }
}

TEST(ParishBackupArchive, ReadsCharactersThatCrossTheReadersSlices) {
  // A data file is inflated and checked as UTF-8 a slice at a time: two-,
  // three- and four-byte characters, shifted by the key's length, fall
  // across the cuts.
  for (const std::string ch : {"ż", "€", "𝄞"}) {
    std::string text;
    while (text.size() < (1u << 20) + 16) text += ch;
    // Each x added to the id moves the text by one byte. Four shifts reach each position a cut can
    // take within a character of up to four bytes, whatever the slice size.
    for (int shift = 0; shift < 4; ++shift) {
      Json row = Json::object();
      row["id"] = std::string(std::size_t(shift), 'x');
      row["notes"] = text;
      const auto read = ParishBackupZip::read(ParishBackupZip::encode({}, {}, {{"baptisms", {row}}}, manifestOf("p")));
      ASSERT_EQ(read.tables.size(), 1u);
      ASSERT_EQ(read.tables[0].rows.size(), 1u);
      EXPECT_EQ(read.tables[0].rows[0]["notes"], text) << ch << " " << shift;
    }
  }
}

TEST(ParishBackupArchive, RefusesADataFileThatIsNoUtf8WhereverItBreaks) {
  // Its bytes as they stand: a lone continuation byte, a character cut by the
  // end of the file, and a bad byte well past the first slice.
  const std::string far(600 * 1024, 'a');
  // The letter ż is the bytes C5 BC. The first case is the valid control, with ż after 614,400
  // letters; the last lacks BC there, so a quote follows C5. The third also ends inside a string,
  // yet the encoding must be the reason given.
  const struct {
    std::string json;
    bool reads;
  } cases[] = {
      {"[{\"notes\":\"" + far + "\xC5\xBC\"}]", true},
      {"[{\"notes\":\"\x80\"}]", false},
      {"[{\"notes\":\"ab\xC5", false},
      {"[{\"notes\":\"" + far + "\xC5\"}]", false},
  };
  for (const auto &c : cases) {
    // A packed table brings its data file as finished bytes, so the broken UTF-8 enters the
    // archive as it stands, without passing through a JSON writer.
    PackedBackupTable table{"baptisms", 1, QByteArray::fromStdString(c.json), QByteArray()};
    std::vector<PackedBackupTable> tables;
    tables.push_back(table);
    const QByteArray zip = ParishBackupZip::encode({}, std::move(tables), manifestOf("p"));
    const QByteArray message = messageOf([&] { ParishBackupZip::read(zip); });
    EXPECT_EQ(message, c.reads ? QByteArray("no failure") : QByteArray("data/baptisms.json: nieprawidłowe kodowanie UTF-8"))
        << c.json.size();
  }
}

// The reader must find the end of a row without being misled by brackets inside a text: a}] is one
// whole id, and an escaped quote does not end its string. White space may surround the array, but
// a second array or other text after it is refused, as are stray or missing commas and files that
// end early.
TEST(ParishBackupArchive, ReadsADataFileOnlyAsAnArrayOfRowObjects) {
  // Data files as another program may have written them: spacing, braces and
  // quotes inside texts, nested values; and the shapes that are no list of rows.
  const struct {
    std::string json;
    std::vector<std::string> ids;  // none: refused
    bool reads;
  } cases[] = {
      {"[]", {}, true},
      {" \n[ {\"id\":\"a\"} ,\r\n\t{\"id\":\"b\"} ]\n", {"a", "b"}, true},
      {R"([{"id":"a}]"}])", {"a}]"}, true},
      {R"([{"id":"q\"}\\","n":{"x":[1,{"y":"]"}]}}])", {"q\"}\\"}, true},
      {"", {}, false},
      {R"({"id":"a"})", {}, false},
      {"[1]", {}, false},
      {R"([[{"id":"a"}]])", {}, false},
      {R"([,{"id":"a"}])", {}, false},
      {R"([{"id":"a"},])", {}, false},
      {R"([{"id":"a"}{"id":"b"}])", {}, false},
      {R"([{"id":"a"}] x)", {}, false},
      {R"([{"id":"a"}][])", {}, false},
      {R"([{"id":"a"})", {}, false},
      {R"([{"id":"a")", {}, false},
      {R"([{"id":"a"]])", {}, false},
      {R"([{"id" "a"}])", {}, false},
  };
  for (const auto &c : cases) {
    std::vector<PackedBackupTable> tables;
    tables.push_back({"baptisms", qint64(c.ids.size()), QByteArray::fromStdString(c.json), QByteArray()});
    const QByteArray zip = ParishBackupZip::encode({}, std::move(tables), manifestOf("p"));
    std::vector<std::string> ids;
    const QByteArray message = messageOf([&] {
      for (const auto &t : ParishBackupZip::read(zip).tables)
        for (const auto &row : t.rows) ids.push_back(row.value("id", std::string()));
    });
    if (c.reads) {
      EXPECT_EQ(message, "no failure") << c.json;
      EXPECT_EQ(ids, c.ids) << c.json;
    } else {
      EXPECT_TRUE(message.startsWith("data/baptisms.json: ")) << c.json << " -> " << message.toStdString();
    }
  }
}

TEST(ParishBackupArchive, TablesDeflatedOneAtATimeMakeTheSameArchive) {
  Json row = Json::object();
  row["id"] = "b-1";
  row["notes"] = "Zażółć, \"gęślą\"\njaźń";
  std::vector<PackedBackupTable> plain, deflated;
  for (const auto &[table, rows] : std::vector<std::pair<QString, std::vector<Json>>>{{"baptisms", {row, row}}, {"masses", {}}}) {
    // The packer takes the rows of one table one by one, and finish() hands over its data file and
    // sheet. The deflated twin made from that must go through the same encode with the same
    // contents.
    BackupTablePacker packer(table);
    for (const auto &r : rows) packer.add(r);
    plain.push_back(packer.finish());
    deflated.push_back(deflateBackupTable(plain.back()));
    EXPECT_TRUE(deflated.back().deflated);
  }
  const QByteArray a = ParishBackupZip::encode({{"logo/crest.png", "PNG"}}, std::move(plain), manifestOf("p"));
  const QByteArray b = ParishBackupZip::encode({{"logo/crest.png", "PNG"}}, std::move(deflated), manifestOf("p"));
  const QStringList names = ParishBackupZip::entryNames(b);
  EXPECT_EQ(names, ParishBackupZip::entryNames(a));
  EXPECT_EQ(names, (QStringList{"manifest.json", "data/baptisms.json", "data/masses.json", "csv/baptisms.csv",
                                "csv/masses.csv", "assets/logo/crest.png"}));
  for (const auto &name : names) EXPECT_EQ(ParishBackupZip::entry(b, name), ParishBackupZip::entry(a, name)) << name.toStdString();
  const auto read = ParishBackupZip::read(b);
  ASSERT_EQ(read.tables.size(), 2u);
  EXPECT_EQ(read.tables[0].rows, (std::vector<Json>{row, row}));
}

TEST(ParishBackupArchive, CapsTheSizeOfWhatItInflates) {
  // Sixteen megabytes of zeros deflate to a few kilobytes.
  std::vector<BackupTableRows> tables{{"baptisms", {}}};
  Json row = Json::object();
  row["notes"] = std::string(16 << 20, '0');
  tables[0].rows.push_back(row);
  const QByteArray zip = ParishBackupZip::encode({}, {}, tables, manifestOf("p"));
  // The content is more than sixteen times the size of the archive and must still be read: a high
  // ratio alone is no reason to refuse.
  EXPECT_LT(zip.size(), 1 << 20);
  EXPECT_EQ(ParishBackupZip::read(zip).tables[0].rows.size(), 1u);
  // An entry limit at or above the total could never be the first one reached, so their order is
  // fixed at compile time.
  static_assert(ParishBackupZip::kMaxEntryBytes < ParishBackupZip::kMaxTotalBytes);
}

TEST(ParishEncryptedBackup, MatchesTheKnownAnswer) {
  // Fixed salt and iv make the container the same on each run: 21 bytes of signature, 16 of salt,
  // 16 of iv, 32 of tag, then 45 bytes of text padded to 48, in all 133. A change to the key
  // derivation, the padding or the field order fails here, and would leave existing backups
  // unreadable.
  QByteArray salt, iv;
  for (int i = 0; i < 16; ++i) {
    salt.append(char(i));
    iv.append(char(16 + i));
  }
  const QByteArray plain = "PK fixture archive bytes for the known answer";
  const QByteArray expected = QByteArray::fromHex(
      "53415256454c5f454e435f4241434b55505f56310a000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"
      "3260cc4db935388aff08ad9b3e2e269f5f93e97a5b655a61fde7f417332fa1c27aae4fd2bec4b30e508fba4d987fbee836567fc49a"
      "ee09f1de9879653a36b681edc2f63cc8ae86c38f50855d22ea84f9");
  const QByteArray container = ParishEncryptedBackup::encryptWith("Parafia-2025!", plain, salt, iv);
  EXPECT_EQ(container.toHex(), expected.toHex());
  EXPECT_EQ(ParishEncryptedBackup::decrypt(expected, "Parafia-2025!"), plain);
}

TEST(ParishEncryptedBackup, RefusesWrongPasswordsAndEveryAlteration) {
  const QByteArray plain = emptyArchive(manifestOf("p"));
  EXPECT_EQ(ParishEncryptedBackup::encrypt("   ", plain), plain);
  const QByteArray a = ParishEncryptedBackup::encrypt("secret", plain);
  const QByteArray b = ParishEncryptedBackup::encrypt("secret", plain);
  EXPECT_NE(a, b);
  EXPECT_TRUE(ParishEncryptedBackup::isEncrypted(a));
  EXPECT_EQ(ParishEncryptedBackup::decrypt(a, "secret"), plain);
  EXPECT_THROW(ParishEncryptedBackup::decrypt(a, "Secret"), ParishBackupInvalidPasswordException);
  EXPECT_THROW(ParishEncryptedBackup::decrypt(a, "  "), ParishBackupPasswordRequiredException);
  // A bit of the salt, of the iv, of the tag and of the ciphertext.
  for (int at : {21, 40, 60, 90, int(a.size()) - 1}) {
    // The fields begin at 21, 37, 53 and 85, so the offsets fall in the salt, iv, tag and
    // ciphertext, with the very last byte among them. A single flipped bit must give the same
    // exception as a wrong password.
    QByteArray altered = a;
    altered[at] = char(altered[at] ^ 0x01);
    EXPECT_THROW(ParishEncryptedBackup::decrypt(altered, "secret"), ParishBackupInvalidPasswordException) << at;
  }
  QByteArray signature = a;
  signature[0] = 'T';
  EXPECT_FALSE(ParishEncryptedBackup::isEncrypted(signature));
  EXPECT_EQ(ParishEncryptedBackup::decrypt(signature, "secret"), signature);
  EXPECT_EQ(ParishEncryptedBackup::decrypt(plain, "anything"), plain);

  // 84 bytes behind the signature are no container.
  const QByteArray short84 = ParishEncryptedBackup::magicBytes() + QByteArray(63, 'x');
  // The 21 bytes of signature and 63 more make 84, one short of the 85 that come before the
  // ciphertext.
  EXPECT_FALSE(ParishEncryptedBackup::isEncrypted(short84));
  // ... but a cut container, which no password opens: told as damaged.
  EXPECT_THROW(ParishEncryptedBackup::decrypt(short84, "secret"), AppError);

  // A ciphertext cut to 15 bytes with its tag made again still fails, as a
  // damaged file: no whole cipher block.
  QByteArray salt = a.mid(21, 16), iv = a.mid(37, 16);
  // The derived bytes from 32 on are the key of the tag. A tag made with them over salt, iv and
  // the cut ciphertext is valid, so decrypt gets past that check and must fail on the length: 15
  // is no multiple of 16.
  const QByteArray keys = ParishEncryptedBackup::deriveKeys("secret", salt);
  const QByteArray cut = a.mid(85, 15);
  const QByteArray tag = ParishEncryptedBackup::computeHmac(keys.mid(32), salt + iv + cut);
  const QByteArray recomputed = ParishEncryptedBackup::magicBytes() + salt + iv + tag + cut;
  try {
    ParishEncryptedBackup::decrypt(recomputed, "secret");
    ADD_FAILURE() << "a cut ciphertext was opened";
  } catch (const AppError &e) {
    EXPECT_EQ(e.message(), ParishEncryptedBackup::damagedText());
  }
}
