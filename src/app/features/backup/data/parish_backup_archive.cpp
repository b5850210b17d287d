/*
 * Writes a parish backup as a ZIP of manifest, JSON table data, CSV sheets and images, and reads
 * one back. On the way out a packer turns rows into JSON and CSV text, deflated as it comes or
 * later, and the parts are joined into one archive without inflating the deflated ones again. On
 * the way in a reader loads the manifest and images at once but keeps only the places of the table
 * files, whose rows are streamed on request. Archive handles read from byte arrays they do not
 * own, so those arrays must outlive them. The completeness check belongs before any row is
 * restored.
 */
#include "features/backup/data/parish_backup_archive.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <istream>
#include <memory>
#include <streambuf>
#include <utility>
#include <zip.h>
#include <zlib.h>

#include "core/error/exceptions.h"

namespace sarvel {

namespace {

// An absent key and an explicit null both give none; a value of another type is an error rather
// than none, so a damaged manifest is not taken for one without the field.
std::optional<QString> optionalText(const Json &object, const char *key, const char *what) {
  if (!object.contains(key) || object[key].is_null()) return std::nullopt;
  if (!object[key].is_string()) throw FormatException(QStringLiteral("%1 must be a text or null").arg(QLatin1String(what)));
  return QString::fromStdString(object[key].get<std::string>());
}

Json optionalJson(const std::optional<QString> &value) {
  return value ? Json(value->toStdString()) : Json(nullptr);
}

QString zipErrorText(zip_error_t *error) { return QString::fromUtf8(zip_error_strerror(error)); }

// Converts a cell for the data file: date-times as epoch milliseconds, maps and
// lists converted item by item; a non-finite real cannot be written.
void checkWritable(const Json &value) {
  // JSON has no infinity or NaN, and the dump would write them as null. Throwing here keeps a
  // number from turning into an empty value in the backup. Arrays and objects are searched to
  // their full depth.
  if (value.is_number_float() && !std::isfinite(value.get<double>()))
    throw AppError(QStringLiteral("Wartość liczbowa nie może być zapisana w kopii zapasowej"));
  if (value.is_structured())
    for (const auto &item : value) checkWritable(item);
}

// Discards instead of closing: zip_close would write changes out, while an archive dropped on an
// error path must leave nothing behind. An archive closed with success has to be released from its
// handle first.
struct ZipArchiveCloser {
  void operator()(zip_t *z) const {
    if (z) zip_discard(z);
  }
};

struct ZipSourceFreer {
  void operator()(zip_source_t *s) const {
    if (s) zip_source_free(s);
  }
};

using ZipHandle = std::unique_ptr<zip_t, ZipArchiveCloser>;

// The source reads the caller's bytes in place, so they must stay alive and unchanged as long as
// the returned handle. The caller also declares its source holder before the archive, so that the
// archive goes first on destruction.
ZipHandle openForReading(const QByteArray &bytes, std::unique_ptr<zip_source_t, ZipSourceFreer> &sourceOut) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
  if (!source) {
    // The message is copied before zip_error_fini, which may free the text it comes from.
    const QString text = zipErrorText(&error);
    zip_error_fini(&error);
    throw AppError(text);
  }
  // The consistency flag makes libzip compare the directory with the local headers at opening, so
  // a cut or altered file tends to fail here and not halfway through a restore.
  zip_t *archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!archive) {
    // An archive begins with a local header: one that does and cannot be
    // opened is damaged; anything else is a file of another kind.
    const bool zipped = bytes.startsWith(QByteArrayLiteral("PK\x03\x04")) || bytes.startsWith(QByteArrayLiteral("PK\x05\x06"));
    const QString text =
        zipped ? QStringLiteral("Plik kopii zapasowej jest uszkodzony lub niekompletny (np. przerwane pobieranie lub "
                                "kopiowanie). Użyj innej kopii. Szczegóły: ") +
                     zipErrorText(&error)
               : QStringLiteral("Wybrany plik nie jest kopią zapasową Sarvel (ani archiwum ZIP, ani zaszyfrowaną "
                                "kopią).");
    zip_error_fini(&error);
    // A failed open does not take over the source, so it is still ours to free; after a successful
    // one the archive frees its own reference.
    zip_source_free(source);
    throw AppError(text);
  }
  zip_error_fini(&error);
  // The archive holds its own reference to the source from here on.
  zip_source_keep(source);
  sourceOut.reset(source);
  return ZipHandle(archive);
}

struct EntryInfo {
  zip_uint64_t index;
  QString name;
  qint64 size;
};

// Checks the directory's claims before anything is inflated: the number of entries, each entry's
// size and their sum. The buffers and streams used later rely on these sizes being within the
// limits.
std::vector<EntryInfo> listEntries(zip_t *archive) {
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  if (count < 0 || count > ParishBackupZip::kMaxEntries)
    throw AppError(QStringLiteral("Archiwum kopii zapasowej ma zbyt wiele plików"));
  std::vector<EntryInfo> out;
  qint64 total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
        !(st.valid & ZIP_STAT_SIZE))
      throw AppError(QStringLiteral("Uszkodzony wpis archiwum kopii zapasowej"));
    // Compared as unsigned before the cast: a huge claimed size would otherwise become a negative
    // qint64 and pass the limit. Testing each entry before adding it also keeps the running total
    // from overflowing.
    if (st.size > zip_uint64_t(ParishBackupZip::kMaxEntryBytes))
      throw AppError(QStringLiteral("Plik archiwum kopii zapasowej jest zbyt duży: ") + QString::fromUtf8(st.name));
    total += qint64(st.size);
    if (total > ParishBackupZip::kMaxTotalBytes)
      throw AppError(QStringLiteral("Archiwum kopii zapasowej jest zbyt duże po rozpakowaniu"));
    out.push_back({zip_uint64_t(i), QString::fromUtf8(st.name), qint64(st.size)});
  }
  return out;
}

// Reads at most the size the directory gives: a deflate stream that claims
// less than it holds stops at the cap instead of filling memory.
QByteArray readEntry(zip_t *archive, const EntryInfo &entry) {
  zip_file_t *file = zip_fopen_index(archive, entry.index, 0);
  if (!file) throw AppError(QStringLiteral("Nie można odczytać pliku archiwum: ") + entry.name);
  QByteArray out;
  out.resize(entry.size);
  qint64 done = 0;
  // One read may return less than was asked for, so reading goes on until the claimed size is
  // reached. A zero means the stream ended early, and the size test below reports it.
  while (done < entry.size) {
    const zip_int64_t n = zip_fread(file, out.data() + done, zip_uint64_t(entry.size - done));
    if (n < 0) {
      const QString text = QString::fromUtf8(zip_strerror(archive));
      zip_fclose(file);
      throw AppError(QStringLiteral("Nie można odczytać pliku archiwum: ") + entry.name + QStringLiteral(": ") + text);
    }
    if (n == 0) break;
    done += n;
  }
  char extra;
  // One byte more is asked for at the end. A 1 means the entry holds more than the directory says;
  // a negative result is a read error, such as a checksum mismatch, which libzip notices only on
  // reaching the end.
  const zip_int64_t more = zip_fread(file, &extra, 1);
  const int closed = zip_fclose(file);
  if (done != entry.size || more != 0 || closed != 0)
    throw AppError(QStringLiteral("Uszkodzony plik archiwum: ") + entry.name);
  return out;
}

// How many bytes the character that begins with this byte takes; a byte that
// begins none counts as one, and the decoder refuses it.
int utf8Length(uchar lead) {
  // Bytes from 0x80 to 0xBF only continue a character, so they count as one here too. For example,
  // 0xC5, which begins the two bytes of the letter ł, gives 2.
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  if (lead < 0xF8) return 4;
  return 1;
}

// UTF-8 checked a slice at a time: a character cut at a slice's end waits
// for the next slice, so no file is ever held a second time as text.
class Utf8Check {
 public:
  explicit Utf8Check(QString name) : name_(std::move(name)) {}
  void add(QByteArrayView slice) {
    if (!carry_.isEmpty()) {
      carry_.append(slice.data(), slice.size());
      // The carry is emptied before the check because check() writes a new carry while it is still
      // reading the joined bytes.
      const QByteArray joined = std::exchange(carry_, {});
      check(joined);
    } else {
      check(slice);
    }
  }
  // The end of the file: a character begun and not finished is an error.
  void finish() {
    if (!carry_.isEmpty()) decode(std::exchange(carry_, {}));
  }

 private:
  void check(QByteArrayView bytes) {
    qsizetype cut = bytes.size();
    // Looks back over at most four bytes, the longest UTF-8 character, for the last byte that
    // begins one. If a slice ends in 0xC5, that byte needs 2 and only 1 is there, so the cut falls
    // before it and it is carried over. If no beginning is found, everything is decoded and the
    // decoder refuses it.
    for (qsizetype at = bytes.size() - 1; at >= 0 && at >= bytes.size() - 4; --at) {
      const uchar b = uchar(bytes[at]);
      if ((b & 0xC0) == 0x80) continue;
      if (at + utf8Length(b) > bytes.size()) cut = at;
      break;
    }
    decode(bytes.first(cut));
    carry_ = bytes.sliced(cut).toByteArray();
  }
  void decode(QByteArrayView bytes) {
    // The decoder hands back a lazy result, and it is the conversion to QString that does the
    // decoding. Without this variable hasError() would have nothing to report, even though the
    // text itself is not used.
    const QString text = decoder_(bytes);
    Q_UNUSED(text);
    if (decoder_.hasError()) throw FormatException(name_ + QStringLiteral(": nieprawidłowe kodowanie UTF-8"));
  }
  QString name_;
  // Stateless, so that each call stands alone and an unfinished character is an error at once.
  // That is why check() has to hold back a cut character itself.
  QStringDecoder decoder_{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
  QByteArray carry_;
};

void checkUtf8(const QByteArray &bytes, const QString &name) {
  constexpr qsizetype kSlice = 1 << 20;
  Utf8Check check(name);
  for (qsizetype at = 0; at < bytes.size(); at += kSlice)
    check.add(QByteArrayView(bytes).sliced(at, std::min(kSlice, bytes.size() - at)));
  check.finish();
}

// An entry inflated a slice at a time as its reader asks, each slice checked
// as UTF-8 first, never past the size the directory gives: a data file is
// parsed without being held whole.
class EntryStream : public std::streambuf {
 public:
  // Keeps a reference to the entry, not a copy, so the entry must outlive the stream, as must the
  // archive.
  EntryStream(zip_t *archive, const EntryInfo &entry) : archive_(archive), entry_(entry), check_(entry.name) {
    file_ = zip_fopen_index(archive, entry.index, 0);
    if (!file_) throw AppError(QStringLiteral("Nie można odczytać pliku archiwum: ") + entry.name);
    buffer_.resize(kSlice);
  }
  ~EntryStream() override {
    if (file_) zip_fclose(file_);
  }
  EntryStream(const EntryStream &) = delete;
  EntryStream &operator=(const EntryStream &) = delete;

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    // The file is closed and null once the end has been verified, so asking again after the end
    // gives the end again instead of a second check.
    if (!file_) return traits_type::eof();
    const qint64 left = entry_.size - done_;
    // An entry of size zero comes here on its first read, so it too gets the check for surplus
    // bytes and a clean checksum.
    if (left == 0) {
      finish();
      return traits_type::eof();
    }
    const zip_int64_t n = zip_fread(file_, buffer_.data(), zip_uint64_t(std::min<qint64>(left, kSlice)));
    if (n < 0)
      throw AppError(QStringLiteral("Nie można odczytać pliku archiwum: ") + entry_.name + QStringLiteral(": ") +
                     QString::fromUtf8(zip_strerror(archive_)));
    // The directory promised more bytes than the stream gave. Returning the end here would let a
    // shortened table pass for a whole one.
    if (n == 0) throw AppError(QStringLiteral("Uszkodzony plik archiwum: ") + entry_.name);
    done_ += n;
    check_.add(QByteArrayView(buffer_.data(), qsizetype(n)));
    // The buffer is opened to the reader only after its UTF-8 check, so no unchecked byte reaches
    // a parser.
    setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
    return traits_type::to_int_type(*gptr());
  }

 private:
  static constexpr qint64 kSlice = 1 << 18;
  // All the directory gave is read: a stream that holds more, or whose
  // check fails at its end, is damaged.
  void finish() {
    char extra;
    const zip_int64_t more = zip_fread(file_, &extra, 1);
    // The member is set to null before the close, so the destructor does not close the file a
    // second time if one of the tests below throws.
    const int closed = zip_fclose(std::exchange(file_, nullptr));
    if (more != 0 || closed != 0) throw AppError(QStringLiteral("Uszkodzony plik archiwum: ") + entry_.name);
    check_.finish();
  }
  zip_t *archive_;
  const EntryInfo &entry_;
  Utf8Check check_;
  zip_file_t *file_ = nullptr;
  std::vector<char> buffer_;
  qint64 done_ = 0;
};

// The encoding is checked first, so bad bytes are reported as such; parser errors are turned into
// a FormatException that names the file.
Json parseUtf8Json(const QByteArray &bytes, const QString &name) {
  checkUtf8(bytes, name);
  try {
    return json::parse(bytes);
  } catch (const std::exception &e) {
    throw FormatException(name + QStringLiteral(": ") + QString::fromUtf8(e.what()));
  }
}

}  // namespace

Json ParishBackupModule::toJson() const {
  Json out = Json::object();
  out["key"] = key.toStdString();
  out["count"] = count;
  return out;
}

ParishBackupModule ParishBackupModule::fromJson(const Json &json) {
  // The count must be written as a whole number: 12 is accepted, while 12.0 is parsed as a real
  // number and refused. checkComplete compares this count exactly with the rows it finds.
  if (!json.is_object() || !json.contains("key") || !json["key"].is_string() || !json.contains("count") ||
      !json["count"].is_number_integer())
    throw FormatException(QStringLiteral("Moduł manifestu musi mieć tekst \"key\" i liczbę całkowitą \"count\""));
  return {QString::fromStdString(json["key"].get<std::string>()), json["count"].get<qint64>()};
}

Json ParishBackupAssets::toJson() const {
  Json out = Json::object();
  out["logo_path"] = optionalJson(logoPath);
  out["signature_path"] = optionalJson(signaturePath);
  return out;
}

ParishBackupAssets ParishBackupAssets::fromJson(const Json &json) {
  if (!json.is_object()) throw FormatException(QStringLiteral("\"assets\" musi być obiektem"));
  return {optionalText(json, "logo_path", "logo_path"), optionalText(json, "signature_path", "signature_path")};
}

// Converts to UTC before adding the Z, so the letter is true whatever zone the argument has: 14:00
// at +02:00 is written as 12:00:00.000Z. ParishBackupManifest::fromJson reads this form back.
QString backupUtcStamp(const QDateTime &utc) {
  return utc.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

Json ParishBackupManifest::toJson() const {
  Json out = Json::object();
  out["backupVersion"] = backupVersion;
  out["createdAt"] = backupUtcStamp(createdAt).toStdString();
  out["parishId"] = parishId.toStdString();
  out["createdByUserId"] = optionalJson(createdByUserId);
  Json list = Json::array();
  for (const auto &m : modules) list.push_back(m.toJson());
  out["modules"] = std::move(list);
  out["assets"] = assets.toJson();
  return out;
}

// Checks the fields one by one and throws at the first that is absent or of the wrong type;
// unknown keys are ignored. Only createdByUserId and the two asset paths may be absent or null.
ParishBackupManifest ParishBackupManifest::fromJson(const Json &json) {
  if (!json.is_object()) throw FormatException(QStringLiteral("Manifest kopii zapasowej musi być obiektem JSON"));
  ParishBackupManifest m;
  if (!json.contains("backupVersion") || !json["backupVersion"].is_number_integer())
    throw FormatException(QStringLiteral("\"backupVersion\" musi być liczbą całkowitą"));
  // Only the type is checked here; the number is passed on without being compared with any
  // supported version.
  m.backupVersion = json["backupVersion"].get<int>();
  if (!json.contains("createdAt") || !json["createdAt"].is_string())
    throw FormatException(QStringLiteral("\"createdAt\" musi być tekstem"));
  const QString created = QString::fromStdString(json["createdAt"].get<std::string>());
  m.createdAt = QDateTime::fromString(created, Qt::ISODateWithMs);
  if (!m.createdAt.isValid()) throw FormatException(QStringLiteral("Nieprawidłowa data \"createdAt\": ") + created);
  // A date text that carries no zone is read by Qt as local time, and this brings every accepted
  // form to UTC.
  m.createdAt = m.createdAt.toUTC();
  if (!json.contains("parishId") || !json["parishId"].is_string())
    throw FormatException(QStringLiteral("\"parishId\" musi być tekstem"));
  m.parishId = QString::fromStdString(json["parishId"].get<std::string>());
  m.createdByUserId = optionalText(json, "createdByUserId", "createdByUserId");
  if (!json.contains("modules") || !json["modules"].is_array())
    throw FormatException(QStringLiteral("\"modules\" musi być tablicą"));
  for (const auto &item : json["modules"]) m.modules.push_back(ParishBackupModule::fromJson(item));
  if (!json.contains("assets")) throw FormatException(QStringLiteral("\"assets\" musi być obiektem"));
  m.assets = ParishBackupAssets::fromJson(json["assets"]);
  return m;
}

// This list decides two things: the reader passes over data files whose table is not named here,
// and checkComplete demands a manifest line and a data file for each name. Adding a name therefore
// makes archives written without that table fail the check.
const QStringList &parishBackupTables() {
  static const QStringList tables = {
      QStringLiteral("parishes"), QStringLiteral("parish_configurations"), QStringLiteral("sync_outbox"),
      QStringLiteral("priests"), QStringLiteral("families"), QStringLiteral("family_members"),
      QStringLiteral("family_card_versions"), QStringLiteral("family_card_people"),
      QStringLiteral("family_card_couples"), QStringLiteral("family_card_children"),
      QStringLiteral("family_card_other_residents"), QStringLiteral("baptisms"), QStringLiteral("first_communions"),
      QStringLiteral("funerals"), QStringLiteral("marriages"), QStringLiteral("confirmations"),
      QStringLiteral("intention_types"), QStringLiteral("masses"), QStringLiteral("intentions"),
      QStringLiteral("sync_timestamps"), QStringLiteral("mass_schedules"), QStringLiteral("audit_logs"),
      QStringLiteral("two_factor_auth"), QStringLiteral("family_roles"), QStringLiteral("family_audit_logs"),
      QStringLiteral("offering_categories"), QStringLiteral("offerings"), QStringLiteral("user_device_tokens"),
      QStringLiteral("fundraising_campaigns"), QStringLiteral("newsletter_campaigns")};
  return tables;
}

namespace ParishBackupPath {

// Gives, for instance, sarvel_backup_p1_20240501T120000Z.zip. The stamp has to stay last before
// the extension, in UTC and without separators, because parseCreatedAt finds it by that shape.
QString buildFileName(const QDateTime &createdAt, const QString &parishId, bool encrypted) {
  const QDateTime utc = createdAt.toUTC();
  const QString stamp = QString::number(utc.date().year()) + utc.toString(QStringLiteral("MMdd'T'HHmmss'Z'"));
  return QStringLiteral("sarvel_backup_") + parishId + QLatin1Char('_') + stamp +
         (encrypted ? QLatin1Char('.') + kEncryptedExtension : QStringLiteral(".zip"));
}

QString buildStoragePath(const QString &fileName, const QString &parishId) {
  return QStringLiteral("parishes/") + parishId + QStringLiteral("/backups/") + fileName;
}

std::optional<QDateTime> parseCreatedAt(const QString &fileName) {
  // Anchored at the end of the name, so underscores or digits within the parish id cannot be
  // mistaken for the stamp.
  static const QRegularExpression pattern(QStringLiteral("_(\\d{8}T\\d{6}Z)\\.(zip|enc)$"));
  const auto match = pattern.match(fileName);
  if (!match.hasMatch()) return std::nullopt;
  const QString s = match.captured(1);
  const int year = s.mid(0, 4).toInt(), month = s.mid(4, 2).toInt(), day = s.mid(6, 2).toInt();
  // The T stands at position 8 of the captured text, so the time digits begin at 9.
  const int hour = s.mid(9, 2).toInt(), minute = s.mid(11, 2).toInt(), second = s.mid(13, 2).toInt();
  // Out-of-range parts carry into the next unit, as a calendar's arithmetic does.
  QDate date(year, 1, 1);
  // Counted from 1 January: 20240231 becomes 1 February plus 30 days, that is 2 March 2024. An
  // hour of 25 would then carry it on to 01:00 on 3 March. A year of 0000 gives no valid date and
  // so no result.
  date = date.addMonths(month - 1).addDays(day - 1);
  if (!date.isValid()) return std::nullopt;
  QDateTime out(date, QTime(0, 0), QTimeZone::utc());
  out = out.addSecs(qint64(hour) * 3600 + qint64(minute) * 60 + second);
  if (!out.isValid()) return std::nullopt;
  return out;
}

}  // namespace ParishBackupPath

namespace {

// Null gives an empty cell, a string its own text, and anything else its JSON form, so a nested
// object stays readable as one cell. Text with a comma, quote or line break is wrapped in quotes
// with inner quotes doubled: a"b becomes "a""b".
void appendCsvCell(std::string &out, const Json &value) {
  if (value.is_null()) return;
  const std::string text = value.is_string() ? value.get_ref<const std::string &>() : value.dump();
  if (text.find_first_of(",\n\"") == std::string::npos) {
    out += text;
    return;
  }
  out += '"';
  for (char ch : text) {
    if (ch == '"') out += '"';
    out += ch;
  }
  out += '"';
}

}  // namespace

QString backupCsvEscape(const Json &value) {
  std::string out;
  appendCsvCell(out, value);
  return QString::fromStdString(out);
}

namespace {

// QByteArray's own append grows by the amount added, which would copy a large
// table's text again and again: the room is doubled when it runs out.
void appendDoubling(QByteArray &out, std::string_view text) {
  const qsizetype needed = out.size() + qsizetype(text.size());
  // With 990 bytes held, room for 1000 and 20 to add, 2000 are reserved instead of 1010. Copies
  // thus stay few however many small pieces arrive.
  if (needed > out.capacity()) out.reserve(std::max(needed, 2 * out.capacity()));
  out.append(text.data(), qsizetype(text.size()));
}

}  // namespace

namespace {

// Lowest byte first, as ZIP requires on every machine: 0x0800 is written as 00 08. Bits above the
// sixteenth are dropped, which putLe32 relies on by passing the two halves separately.
void putLe16(QByteArray &out, quint32 v) {
  out.append(char(v & 0xff));
  out.append(char((v >> 8) & 0xff));
}

void putLe32(QByteArray &out, quint32 v) {
  putLe16(out, v & 0xffff);
  putLe16(out, v >> 16);
}

}  // namespace

// One file deflated as its text comes, into the one-entry archive that
// deflateBackupTable would make of it.
class BackupFileDeflater {
 public:
  explicit BackupFileDeflater(QString name) : name_(std::move(name)) {
    // Raw deflate at the fastest level, as the archive's own entries.
    if (deflateInit2(&stream_, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
      throw AppError(QStringLiteral("Nie można spakować kopii zapasowej"));
    pending_.reserve(kSlice);
  }
  ~BackupFileDeflater() { deflateEnd(&stream_); }
  // Not copyable or movable: zlib's inner state points back at this very z_stream, so one at
  // another address would be refused. An object therefore has to be built where it will stay.
  BackupFileDeflater(const BackupFileDeflater &) = delete;
  BackupFileDeflater &operator=(const BackupFileDeflater &) = delete;

  // Text is gathered until there are 256 KiB, so many short rows cost one call to deflate instead
  // of one each.
  void add(std::string_view text) {
    pending_.append(text);
    if (pending_.size() >= kSlice) flush(Z_NO_FLUSH);
  }

  // Ends the stream and wraps it as a complete archive: local header, name, data, one directory
  // record and the end record. Call it once and add nothing afterwards.
  QByteArray finish() {
    flush(Z_FINISH);
    // The records below have only 32 bits for sizes, so a larger file is refused here instead of
    // being written with a size cut short.
    if (size_ > 0xffffffffu || compressed_.size() > qsizetype(0xffffffffu))
      throw AppError(QStringLiteral("Plik archiwum kopii zapasowej jest zbyt duży: ") + name_);
    const QByteArray name = name_.toUtf8();
    // 1980-01-01 00:00: the backup's archive gives its entries their own time.
    constexpr quint32 kDosTime = 0, kDosDate = (1 << 5) | 1;
    QByteArray out;
    // The fixed parts take 30, 46 and 22 bytes, 98 in all, and the name appears twice, so 128
    // spare bytes are enough to avoid growing the array.
    out.reserve(compressed_.size() + 2 * name.size() + 128);
    putLe32(out, 0x04034b50);
    putLe16(out, 20);
    putLe16(out, 0x0800);  // UTF-8 name
    putLe16(out, 8);
    putLe16(out, kDosTime);
    putLe16(out, kDosDate);
    putLe32(out, crc_);
    putLe32(out, quint32(compressed_.size()));
    putLe32(out, quint32(size_));
    putLe16(out, quint32(name.size()));
    putLe16(out, 0);
    out.append(name);
    out.append(compressed_);
    // Frees the deflated data as soon as it has been copied. From here on its size is no longer
    // available from this member and is worked out from positions instead.
    compressed_ = QByteArray();
    const quint32 directoryAt = quint32(out.size());
    putLe32(out, 0x02014b50);
    putLe16(out, (3 << 8) | 20);
    putLe16(out, 20);
    putLe16(out, 0x0800);
    putLe16(out, 8);
    putLe16(out, kDosTime);
    putLe16(out, kDosDate);
    putLe32(out, crc_);
    // The compressed size again, being all that lies before the directory less the 30-byte header
    // and the name. With data/priests.json, 17 bytes long, and 100 bytes of data, the directory
    // starts at 147, and 147 - 30 - 17 gives 100.
    putLe32(out, quint32(directoryAt - 30 - quint32(name.size())));
    putLe32(out, quint32(size_));
    putLe16(out, quint32(name.size()));
    putLe16(out, 0);
    putLe16(out, 0);
    putLe16(out, 0);
    putLe16(out, 0);
    // The Unix file mode goes in the upper 16 bits, the same value that zipEntries sets on its
    // entries.
    putLe32(out, quint32(0100644) << 16);
    putLe32(out, 0);
    out.append(name);
    const quint32 directorySize = quint32(out.size()) - directoryAt;
    putLe32(out, 0x06054b50);
    putLe16(out, 0);
    putLe16(out, 0);
    putLe16(out, 1);
    putLe16(out, 1);
    putLe32(out, directorySize);
    putLe32(out, directoryAt);
    putLe16(out, 0);
    return out;
  }

 private:
  static constexpr std::size_t kSlice = 1 << 18;
  void flush(int mode) {
    // Checksum and size are those of the text before compression and run on from one flush to the
    // next, so every byte must pass through here exactly once and in order.
    crc_ = quint32(crc32(crc_, reinterpret_cast<const Bytef *>(pending_.data()), uInt(pending_.size())));
    size_ += pending_.size();
    stream_.next_in = reinterpret_cast<Bytef *>(pending_.data());
    stream_.avail_in = uInt(pending_.size());
    int rc = Z_OK;
    // One round may not be enough. While text is still coming, it repeats until zlib has taken all
    // the input; at the end, until zlib reports the stream finished, since it may still hold back
    // earlier output.
    do {
      const qsizetype at = compressed_.size();
      const qsizetype room = qsizetype(deflateBound(&stream_, stream_.avail_in)) + 64;
      if (compressed_.capacity() < at + room) compressed_.reserve(std::max(at + room, 2 * compressed_.capacity()));
      compressed_.resize(at + room);
      stream_.next_out = reinterpret_cast<Bytef *>(compressed_.data() + at);
      stream_.avail_out = uInt(room);
      rc = deflate(&stream_, mode);
      // Cuts off the room deflate did not use, so the next round, or the next flush, continues
      // right behind the last real byte.
      compressed_.resize(at + room - qsizetype(stream_.avail_out));
      if (rc == Z_STREAM_ERROR) throw AppError(QStringLiteral("Nie można spakować kopii zapasowej"));
    } while (mode == Z_FINISH ? rc != Z_STREAM_END : stream_.avail_in > 0);
    pending_.clear();
  }
  QString name_;
  z_stream stream_{};
  std::string pending_;
  QByteArray compressed_;
  quint32 crc_ = 0;
  quint64 size_ = 0;
};

struct BackupTablePacker::Deflating {
  BackupFileDeflater json;
  BackupFileDeflater csv;
};

BackupTablePacker::BackupTablePacker(QString table, bool deflating) : table_(std::move(table)) {
  // Both deflaters are built directly inside the new object from temporaries, with no move, as
  // their zlib streams require.
  if (deflating)
    deflating_.reset(new Deflating{BackupFileDeflater(QStringLiteral("data/") + table_ + QStringLiteral(".json")),
                                   BackupFileDeflater(QStringLiteral("csv/") + table_ + QStringLiteral(".csv"))});
  // The bracket is written before any row, so a table without rows still ends as the valid array
  // [].
  appendJson("[");
}

BackupTablePacker::~BackupTablePacker() = default;

void BackupTablePacker::appendJson(std::string_view text) {
  if (deflating_) deflating_->json.add(text);
  else appendDoubling(json_, text);
}

void BackupTablePacker::appendCsv(std::string_view text) {
  if (deflating_) deflating_->csv.add(text);
  else appendDoubling(csv_, text);
}

// Takes rows that are already text. The header is used on the first call only, and csvLine must
// bring its own line end, as none is added. Do not mix with add() on one table: the column list
// that add() fills its lines from is not set here.
void BackupTablePacker::addWritten(std::string_view json, std::string_view csvLine, std::string_view header) {
  if (count_ > 0) appendJson(",");
  appendJson(json);
  ++count_;
  if (!headed_) {
    headed_ = true;
    appendCsv(header);
    appendCsv("\n");
  }
  appendCsv(csvLine);
}

void BackupTablePacker::add(const Json &row) {
  // Checked before anything is written, so a refused row leaves neither half a row in the JSON nor
  // a changed count.
  checkWritable(row);
  line_.clear();
  if (count_ > 0) line_ += ',';
  // Compact and on one line, with letters such as ł kept as they are. Bytes that are not valid
  // UTF-8 are replaced by the replacement character, where the default setting would throw.
  line_ += row.dump(-1, ' ', false, Json::error_handler_t::replace);
  appendJson(line_);
  ++count_;
  line_.clear();
  // A sheet holds objects only: anything else leaves its line empty.
  if (!row.is_object()) {
    line_ += '\n';
    appendCsv(line_);
    return;
  }
  if (!headed_) {
    headed_ = true;
    // The first object row fixes the columns and their order for the whole sheet. A key that
    // appears only in a later row is in the JSON but gets no column.
    for (auto it = row.begin(); it != row.end(); ++it) header_.push_back(it.key());
    for (std::size_t i = 0; i < header_.size(); ++i) {
      if (i) line_ += ',';
      line_ += header_[i];
    }
    line_ += '\n';
  }
  // Rows of one table share their columns and order: read side by side, a
  // key out of place is looked up.
  auto it = row.begin();
  // With columns a, b, c and a row holding only a and c, a matches and the iterator moves to c; b
  // is neither there nor found, so its cell stays empty; then c matches. The iterator moves only
  // on a match, so one absent key does not upset the rest.
  for (std::size_t i = 0; i < header_.size(); ++i) {
    if (i) line_ += ',';
    if (it != row.end() && it.key() == header_[i]) {
      appendCsvCell(line_, it.value());
      ++it;
    } else if (const auto found = row.find(header_[i]); found != row.end()) {
      appendCsvCell(line_, found.value());
    }
  }
  line_ += '\n';
  appendCsv(line_);
}

// Closes the array and hands over the texts, leaving the packer empty; call it once, after the
// last row.
PackedBackupTable BackupTablePacker::finish() {
  appendJson("]");
  if (deflating_) {
    const auto deflating = std::move(deflating_);
    // A table without rows has an empty sheet, deflated all the same.
    return PackedBackupTable{table_, count_, deflating->json.finish(), deflating->csv.finish(), true};
  }
  return PackedBackupTable{table_, count_, std::exchange(json_, {}), std::exchange(csv_, {})};
}

// Gives an empty text when there are no rows, since the header is known only from the first one.
QString backupCsv(const std::vector<Json> &rows) {
  BackupTablePacker packer({});
  for (const auto &row : rows) packer.add(row);
  return QString::fromUtf8(packer.finish().csv);
}

struct ParishBackupReader::State {
  // The source reads these bytes in place: they outlive it and the archive.
  QByteArray bytes;
  // Declared between the bytes and the archive because members are destroyed in reverse order: the
  // archive goes first, then its source, then the bytes.
  std::unique_ptr<zip_source_t, ZipSourceFreer> source;
  ZipHandle archive;
  ParishBackupManifest manifest;
  // Holds where each table file is, not its content. A name may stand here twice if the archive
  // has two such files; checkComplete refuses that.
  std::vector<std::pair<QString, EntryInfo>> data;
  std::vector<std::pair<QString, QByteArray>> images;
};

// Fails if the archive, its manifest or an image cannot be read. Table files are not opened yet,
// so damage in them shows only in checkComplete or while rows are read.
ParishBackupReader::ParishBackupReader(QByteArray zipBytes) : d_(std::make_unique<State>()) {
  d_->bytes = std::move(zipBytes);
  d_->archive = openForReading(d_->bytes, d_->source);
  const auto entries = listEntries(d_->archive.get());
  // Points into the list of entries, which therefore must not be changed while the pointer is in
  // use.
  const EntryInfo *manifestEntry = nullptr;
  for (const auto &e : entries)
    if (e.name == QLatin1String("manifest.json")) manifestEntry = &e;
  if (!manifestEntry) throw AppError(QStringLiteral("Brak manifest.json w kopii zapasowej"));
  d_->manifest = ParishBackupManifest::fromJson(
      parseUtf8Json(readEntry(d_->archive.get(), *manifestEntry), QStringLiteral("manifest.json")));
  const QStringList &known = parishBackupTables();
  for (const auto &e : entries) {
    if (e.name.endsWith(QLatin1Char('/'))) continue;
    if (e.name.startsWith(QLatin1String("data/")) && e.name.endsWith(QLatin1String(".json"))) {
      // The prefix and the extension are five characters each: data/priests.json has 17, so 7 are
      // taken from position 5, giving priests.
      const QString table = e.name.mid(5, e.name.size() - 10);
      if (known.contains(table)) d_->data.emplace_back(table, e);
    } else if (e.name.startsWith(QLatin1String("assets/logo/")) ||
               e.name.startsWith(QLatin1String("assets/signature/"))) {
      // Drops the seven characters of assets/, so assets/logo/a.png is kept as logo/a.png. The
      // encoders put the prefix back, so these names can be passed to them unchanged.
      d_->images.emplace_back(e.name.mid(7), readEntry(d_->archive.get(), e));
    }
  }
}

ParishBackupReader::~ParishBackupReader() = default;

const ParishBackupManifest &ParishBackupReader::manifest() const { return d_->manifest; }

// Moves the images out to spare a copy; a second call gives an empty list.
std::vector<std::pair<QString, QByteArray>> ParishBackupReader::takeImages() { return std::move(d_->images); }

// Names each table once, in archive order. forEachRowText goes through every file of a given name,
// so a name listed twice would make a caller receive its rows twice.
QStringList ParishBackupReader::tables() const {
  QStringList out;
  for (const auto &[table, entry] : d_->data)
    if (!out.contains(table)) out << table;
  return out;
}

namespace {

// The objects at the top level of a JSON array, counted from its bytes
// without building them; strings are skipped with their escapes.
qint64 countTopLevelObjects(std::istream &in) {
  qint64 count = 0;
  int depth = 0;
  bool inString = false, escaped = false;
  char buffer[1 << 16];
  // The last read usually comes up short and ends the loop, but its bytes are still counted,
  // because the count comes from gcount and not from the stream's state.
  while (in) {
    in.read(buffer, sizeof buffer);
    const std::streamsize n = in.gcount();
    for (std::streamsize i = 0; i < n; ++i) {
      const char ch = buffer[i];
      if (inString) {
        if (escaped) escaped = false;
        else if (ch == '\\') escaped = true;
        else if (ch == '"') inString = false;
        continue;
      }
      if (ch == '"') inString = true;
      else if (ch == '{' || ch == '[') {
        // Tested before the depth is raised. In [{"a":{}},{"b":1}] the outer bracket makes the
        // depth 1, both rows open at 1 and are counted, and the inner object opens at 2 and is
        // not, giving 2.
        if (ch == '{' && depth == 1) ++count;
        ++depth;
      } else if (ch == '}' || ch == ']') {
        --depth;
      }
    }
  }
  return count;
}

}  // namespace

// Requires, for each known table, a manifest line, exactly one data file and as many rows as the
// manifest states. Reading each file to its end also verifies its checksum and encoding. The
// message says that nothing was changed, so call this before writing any row.
void ParishBackupReader::checkComplete() const {
  const auto incomplete = [](const QString &detail) {
    return AppError(QStringLiteral("Kopia zapasowa jest niekompletna: ") + detail +
                    QStringLiteral(". Przywracanie przerwane, nic nie zmieniono."));
  };
  for (const QString &table : parishBackupTables()) {
    const ParishBackupModule *module = nullptr;
    for (const auto &m : d_->manifest.modules)
      if (m.key == table) module = &m;
    if (!module) throw incomplete(QStringLiteral("manifest nie wymienia tabeli ") + table);
    const EntryInfo *file = nullptr;
    for (const auto &[name, entry] : d_->data) {
      if (name != table) continue;
      if (file) throw incomplete(QStringLiteral("plik data/") + table + QStringLiteral(".json występuje dwa razy"));
      file = &entry;
    }
    if (!file)
      throw incomplete(QStringLiteral("brak pliku data/%1.json (według manifestu %2 wierszy)").arg(table).arg(module->count));
    EntryStream stream(d_->archive.get(), *file);
    std::istream input(&stream);
    // An istream normally swallows an exception from its buffer and just sets badbit, which would
    // look like the end of the file. With this mask the buffer's own error is thrown on to the
    // caller.
    input.exceptions(std::ios::badbit);
    qint64 rows = 0;
    try {
      rows = countTopLevelObjects(input);
    } catch (const std::ios_base::failure &) {
      throw AppError(QStringLiteral("Uszkodzony plik archiwum: ") + file->name);
    }
    // An exact comparison: surplus rows are refused as well as lost ones.
    if (rows != module->count)
      throw incomplete(QStringLiteral("plik data/%1.json ma %2 wierszy, a manifest podaje %3")
                           .arg(table)
                           .arg(rows)
                           .arg(module->count));
  }
}

QString ParishBackupReader::entryName(const QString &table) { return QStringLiteral("data/") + table + QStringLiteral(".json"); }

// Parses each row that forEachRowText cuts out and passes it as a changeable value, so the handler
// may move from it. The row lives only for that one call.
void ParishBackupReader::forEachRow(const QString &table, const std::function<void(Json &row)> &onRow) const {
  const QString entryName = ParishBackupReader::entryName(table);
  forEachRowText(table, [&](std::string_view text, const std::vector<std::string_view> *) {
    Json row;
    try {
      // The cutting looks only at strings and nesting and treats } and ] alike, so a row such as
      // {"a":1] gets this far and is refused by the parser.
      row = Json::parse(text.begin(), text.end());
    } catch (const Json::exception &e) {
      throw FormatException(entryName + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
    if (!row.is_object()) throw FormatException(entryName + QStringLiteral(": wiersz musi być obiektem"));
    onRow(row);
  });
}

// Hands over each row's text as soon as its closing brace is read. The text and the key views are
// valid only during the call. A fault further on throws after earlier rows were delivered, so a
// caller that stores rows must be able to undo them. Rows are not checked as JSON here.
void ParishBackupReader::forEachRowText(const QString &table, const RowTextHandler &onRow) const {
  for (const auto &[name, entry] : d_->data) {
    if (name != table) continue;
    EntryStream stream(d_->archive.get(), entry);
    const auto fault = [&entry](const char *what) { return FormatException(entry.name + QLatin1String(what)); };
    // The array's rows are found in its bytes (strings skipped with their
    // escapes) and each parsed from its own text as soon as it is complete;
    // only the text not yet handed over is kept.
    enum class Place { beforeArray, beforeFirst, afterRow, beforeRow, inRow, afterArray } place = Place::beforeArray;
    std::string text;
    std::size_t rowStart = 0, at = 0;
    int depth = 0;
    bool inString = false, escaped = false;
    // The row's keys as places in text: strings at its own level after its
    // brace or a comma. Any nested value or escaped key makes it not plain.
    bool plain = true, expectKey = false;
    std::size_t keyAt = std::string::npos;
    // Kept as positions and not as views, because the text moves when it grows or is trimmed
    // between slices; views are made only when the row is complete.
    std::vector<std::pair<std::size_t, std::size_t>> keySpans;
    std::vector<std::string_view> keys;
    char slice[1 << 16];
    for (;;) {
      const std::streamsize n = stream.sgetn(slice, sizeof slice);
      if (n <= 0) break;
      text.append(slice, std::size_t(n));
      for (; at < text.size(); ++at) {
        const char ch = text[at];
        if (place == Place::inRow) {
          if (inString) {
            if (escaped) {
              escaped = false;
            } else if (ch == '\\') {
              escaped = true;
              // A backslash in a key means its bytes differ from the name they spell, so the
              // handler gets no key list for this row. Escapes in values do not matter.
              if (keyAt != std::string::npos) plain = false;
            } else if (ch == '"') {
              inString = false;
              if (keyAt != std::string::npos) {
                // In {"id":5,"n":"a"} the brace and the comma each announce a key, so id is noted
                // as position 2, length 2, and n likewise. The string "a" follows no comma of the
                // row and is not noted.
                keySpans.emplace_back(keyAt, at - keyAt);
                keyAt = std::string::npos;
              }
            }
          } else if (ch == '"') {
            inString = true;
            if (expectKey && depth == 1) keyAt = at + 1;
            expectKey = false;
          } else if (ch == '{' || ch == '[') {
            ++depth;
            plain = false;
          } else if ((ch == '}' || ch == ']') && --depth == 0) {
            // The depth has just returned to zero, so the row runs from its opening brace up to
            // and including this character.
            const std::string_view row(text.data() + rowStart, at + 1 - rowStart);
            if (plain) {
              keys.clear();
              for (const auto &[from, length] : keySpans) keys.emplace_back(text.data() + from, length);
              onRow(row, &keys);
            } else {
              onRow(row, nullptr);
            }
            place = Place::afterRow;
          } else if (ch == ',' && depth == 1) {
            expectKey = true;
          }
          continue;
        }
        if (ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t') continue;
        switch (place) {
          case Place::beforeArray:
            if (ch != '[') throw fault(": oczekiwano tablicy wierszy");
            place = Place::beforeFirst;
            break;
          case Place::beforeFirst:
          case Place::beforeRow:
            // An end right after the opening bracket is an empty table. After a comma it is an
            // error, which is why the two places are kept apart: [] is accepted and [{},] is not.
            if (ch == ']' && place == Place::beforeFirst) {
              place = Place::afterArray;
            } else if (ch == '{') {
              place = Place::inRow;
              rowStart = at;
              depth = 1;
              plain = true;
              expectKey = true;
              keyAt = std::string::npos;
              keySpans.clear();
            } else {
              throw fault(ch == ']' || ch == ',' ? ": nieprawidłowy JSON" : ": wiersz musi być obiektem");
            }
            break;
          case Place::afterRow:
            if (ch == ',') place = Place::beforeRow;
            else if (ch == ']') place = Place::afterArray;
            else throw fault(": nieprawidłowy JSON");
            break;
          case Place::afterArray:
            throw fault(": nieprawidłowy JSON");
          case Place::inRow:
            break;
        }
      }
      // What was handed over goes; an unfinished row stays whole.
      const std::size_t keep = place == Place::inRow ? rowStart : at;
      text.erase(0, keep);
      at -= keep;
      rowStart -= place == Place::inRow ? keep : 0;
      for (auto &span : keySpans) span.first -= place == Place::inRow ? keep : 0;
      if (keyAt != std::string::npos) keyAt -= keep;
    }
    // Reached by a file that is empty or holds only white space; the next test catches one that
    // ends before its closing bracket.
    if (place == Place::beforeArray) throw fault(": oczekiwano tablicy wierszy");
    if (place != Place::afterArray) throw fault(": nieprawidłowy JSON");
  }
}

namespace ParishBackupZip {

QByteArray encodeRows(const std::vector<Json> &rows) {
  BackupTablePacker packer({});
  for (const auto &row : rows) packer.add(row);
  return packer.finish().json;
}

namespace {
// An entry's bytes, or (deflated) a one-entry archive whose entry is copied
// compressed under the entry's name.
struct ZipItem {
  QString name;
  QByteArray bytes;
  bool deflated = false;
};
QByteArray zipEntries(const std::vector<ZipItem> &entries);
}  // namespace

QByteArray encode(const std::vector<std::pair<QString, QByteArray>> &images,
                  const std::vector<std::pair<QString, QString>> &csvFiles, const std::vector<BackupTableRows> &tables,
                  const ParishBackupManifest &manifest) {
  // Entries in the archive's order; the bytes live here until zip_close.
  std::vector<ZipItem> entries;
  entries.push_back({QStringLiteral("manifest.json"), json::dumpUtf8(manifest.toJson())});
  for (const auto &t : tables) entries.push_back({QStringLiteral("data/") + t.table + QStringLiteral(".json"), encodeRows(t.rows)});
  for (const auto &[table, text] : csvFiles) entries.push_back({QStringLiteral("csv/") + table + QStringLiteral(".csv"), text.toUtf8()});
  for (const auto &[name, bytes] : images) entries.push_back({QStringLiteral("assets/") + name, bytes});
  return zipEntries(entries);
}

// Takes the tables by value and moves their texts into the entries, so a caller that moves them in
// does not hold large tables twice. All data files come first and then all sheets, hence the two
// loops.
QByteArray encode(const std::vector<std::pair<QString, QByteArray>> &images, std::vector<PackedBackupTable> tables,
                  const ParishBackupManifest &manifest) {
  std::vector<ZipItem> entries;
  entries.push_back({QStringLiteral("manifest.json"), json::dumpUtf8(manifest.toJson())});
  for (auto &t : tables)
    entries.push_back({QStringLiteral("data/") + t.table + QStringLiteral(".json"), std::move(t.json), t.deflated});
  for (auto &t : tables)
    entries.push_back({QStringLiteral("csv/") + t.table + QStringLiteral(".csv"), std::move(t.csv), t.deflated});
  for (const auto &[name, bytes] : images) entries.push_back({QStringLiteral("assets/") + name, bytes});
  tables.clear();
  return zipEntries(entries);
}

}  // namespace ParishBackupZip

PackedBackupTable deflateBackupTable(PackedBackupTable table) {
  // A table already deflated is returned as it is; wrapping it again would put an archive inside
  // an archive, which the final joining would then copy as if it were the data.
  if (table.deflated) return table;
  table.json = ParishBackupZip::zipEntries({{QStringLiteral("data/") + table.table + QStringLiteral(".json"), std::exchange(table.json, {})}});
  table.csv = ParishBackupZip::zipEntries({{QStringLiteral("csv/") + table.table + QStringLiteral(".csv"), std::exchange(table.csv, {})}});
  table.deflated = true;
  return table;
}

namespace ParishBackupZip {

namespace {
QByteArray zipEntries(const std::vector<ZipItem> &entries) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t *target = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!target) {
    const QString text = zipErrorText(&error);
    zip_error_fini(&error);
    throw AppError(text);
  }
  std::unique_ptr<zip_source_t, ZipSourceFreer> targetOwner(target);
  // Now there are two references to the target: opening hands one to the archive, and the owner
  // above keeps the other. Without it the finished bytes would be freed by zip_close before they
  // could be read.
  zip_source_keep(target);
  // The one-entry archives stay open until the close has copied them, and
  // are let go after the archive that reads them.
  std::vector<std::pair<std::unique_ptr<zip_source_t, ZipSourceFreer>, ZipHandle>> parts;
  zip_t *archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
  if (!archive) {
    const QString text = zipErrorText(&error);
    zip_error_fini(&error);
    // A failed open leaves the archive's reference with us, so it is dropped here; the owner drops
    // its own as the exception leaves.
    zip_source_free(target);
    throw AppError(text);
  }
  zip_error_fini(&error);
  ZipHandle handle(archive);
  const time_t now = time_t(QDateTime::currentSecsSinceEpoch());
  auto fail = [&](const QString &what) {
    // The message is read while the archive still exists, since the exception then discards it on
    // the way out.
    const QString text = what + QStringLiteral(": ") + QString::fromUtf8(zip_strerror(handle.get()));
    throw AppError(text);
  };
  for (const auto &[name, bytes, deflated] : entries) {
    zip_source_t *data = nullptr;
    if (deflated) {
      std::unique_ptr<zip_source_t, ZipSourceFreer> partSource;
      ZipHandle part = openForReading(bytes, partSource);
      // Asks for the entry's data still compressed, from its start to its end, so large tables
      // deflated earlier are copied and not inflated and packed anew.
      data = zip_source_zip(handle.get(), part.get(), 0, ZIP_FL_COMPRESSED, 0, -1);
      parts.emplace_back(std::move(partSource), std::move(part));
    } else {
      // Refers to the bytes without copying them. They are read only at zip_close, so the caller's
      // entries must stay unchanged until then.
      data = zip_source_buffer(handle.get(), bytes.constData(), zip_uint64_t(bytes.size()), 0);
    }
    if (!data) fail(name);
    const QByteArray utf8 = name.toUtf8();
    // A successful call gives the source to the archive; after a failed one it is still ours, so
    // it is freed below. A second entry of the same name replaces the first instead of failing.
    const zip_int64_t index = zip_file_add(handle.get(), utf8.constData(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
      zip_source_free(data);
      fail(name);
    }
    // The fastest deflate: a parish's text still shrinks to a third of the
    // database's size, at a fraction of the default level's time.
    if (zip_set_file_compression(handle.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, 1) != 0 ||
        zip_file_set_external_attributes(handle.get(), zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                         zip_uint32_t(0100644) << 16) != 0 ||
        zip_file_set_mtime(handle.get(), zip_uint64_t(index), now, 0) != 0)
      fail(name);
  }
  // The real work happens here: the sources added above are read, compressed and written. If it
  // fails the handle stays valid, so its error text can be read and the archive is discarded
  // afterwards.
  if (zip_close(handle.get()) != 0) fail(QStringLiteral("zip"));
  // A successful close has already freed the archive, so the handle must let go of it or it would
  // be discarded a second time.
  handle.release();

  if (zip_source_open(target) != 0) throw AppError(QStringLiteral("Nie można odczytać zapisanego archiwum"));
  zip_stat_t st;
  zip_stat_init(&st);
  QByteArray out;
  if (zip_source_stat(target, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
    out.resize(qsizetype(st.size));
    const zip_int64_t n = zip_source_read(target, out.data(), st.size);
    // A short or failed read empties the result, so it ends in the same error as an unknown size
    // and a partial archive is never returned.
    if (n != zip_int64_t(st.size)) out.clear();
  }
  zip_source_close(target);
  if (out.isEmpty()) throw AppError(QStringLiteral("Nie można odczytać zapisanego archiwum"));
  return out;
}
}  // namespace

QStringList entryNames(const QByteArray &zipBytes) {
  std::unique_ptr<zip_source_t, ZipSourceFreer> source;
  auto archive = openForReading(zipBytes, source);
  QStringList out;
  for (const auto &e : listEntries(archive.get())) out << e.name;
  return out;
}

// Gives the first entry with exactly this name and throws when there is none. The whole directory
// is listed first, so its limits apply even when only one file is wanted.
QByteArray entry(const QByteArray &zipBytes, const QString &name) {
  std::unique_ptr<zip_source_t, ZipSourceFreer> source;
  auto archive = openForReading(zipBytes, source);
  for (const auto &e : listEntries(archive.get()))
    if (e.name == name) return readEntry(archive.get(), e);
  throw AppError(QStringLiteral("Brak pliku w archiwum: ") + name);
}

// Holds all rows and images in memory at once, where ParishBackupReader hands rows over one at a
// time. It does not call checkComplete, so absent tables or differing counts go unreported here.
ParishBackupContents read(const QByteArray &zipBytes) {
  ParishBackupReader reader(zipBytes);
  ParishBackupContents out;
  out.manifest = reader.manifest();
  for (const QString &table : reader.tables()) {
    BackupTableRows t{table, {}};
    reader.forEachRow(table, [&t](Json &row) { t.rows.push_back(std::move(row)); });
    out.tables.push_back(std::move(t));
  }
  out.images = reader.takeImages();
  return out;
}

}  // namespace ParishBackupZip

}  // namespace sarvel
