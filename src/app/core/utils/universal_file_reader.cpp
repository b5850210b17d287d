#include "core/utils/universal_file_reader.h"

#include <QFile>
#include <QStringDecoder>

#include "core/error/exceptions.h"
#include "core/utils/file_dialogs.h"

namespace sarvel {
namespace {

// Windows-1250 from 0x80 to 0xFF; 0xFFFD where the code page defines nothing.
constexpr char16_t kCp1250High[128] = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// ISO-8859-2 from 0xA0 to 0xBF; from 0xC0 up it agrees with Windows-1250,
// and 0x80 to 0x9F are control codes.
constexpr char16_t kIso88592A0[32] = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7,  // A0
    0x00A8, 0x0160, 0x015E, 0x0164, 0x0179, 0x00AD, 0x017D, 0x017B,  // A8
    0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7,  // B0
    0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C,  // B8
};

// Polish text in one of the two code pages: the bytes of "Ą Ś Ź ą ś ź" differ
// between them, and Windows-1250 text may use 0x80 to 0x9F, which are
// control codes in ISO-8859-2. The page whose Polish letters the bytes
// spell more often wins; a tie is Windows-1250.
bool looksIso88592(const QByteArray &bytes) {
  int iso = 0, windows = 0;
  for (const char ch : bytes) {
    switch (static_cast<unsigned char>(ch)) {
      case 0xA1: case 0xA6: case 0xAC: case 0xB1: case 0xB6: case 0xBC: ++iso; break;
      case 0xA5: case 0x8C: case 0x8F: case 0xB9: case 0x9C: case 0x9F: ++windows; break;
      default:
        if (static_cast<unsigned char>(ch) >= 0x80 && static_cast<unsigned char>(ch) <= 0x9F) return false;
    }
  }
  return iso > windows;
}

QString decodeUtf16(QByteArrayView bytes, QStringDecoder::Encoding encoding) {
  QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
  return decoder(bytes);
}

}  // namespace

QString UniversalFileReader::decodeIso88592(const QByteArray &bytes) {
  QString out(bytes.size(), Qt::Uninitialized);
  QChar *dst = out.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    dst[i] = b < 0xA0 ? QChar(b) : b < 0xC0 ? QChar(kIso88592A0[b - 0xA0]) : QChar(kCp1250High[b - 0x80]);
  }
  return out;
}

QString UniversalFileReader::decodeWindows1250(const QByteArray &bytes) {
  QString out(bytes.size(), Qt::Uninitialized);
  QChar *dst = out.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    dst[i] = b < 0x80 ? QChar(b) : QChar(kCp1250High[b - 0x80]);
  }
  return out;
}

QString UniversalFileReader::decodeText(const QByteArray &bytes) {
  if (bytes.isEmpty()) return {};
  QString text;
  if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF &&
      static_cast<unsigned char>(bytes[1]) == 0xBB && static_cast<unsigned char>(bytes[2]) == 0xBF) {
    // Marked as UTF-8: malformed sequences become U+FFFD.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = decoder(QByteArrayView(bytes).sliced(3));
  } else if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
             static_cast<unsigned char>(bytes[1]) == 0xFE) {
    // A spreadsheet's "Unicode text".
    text = decodeUtf16(QByteArrayView(bytes).sliced(2), QStringDecoder::Utf16LE);
  } else if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFE &&
             static_cast<unsigned char>(bytes[1]) == 0xFF) {
    text = decodeUtf16(QByteArrayView(bytes).sliced(2), QStringDecoder::Utf16BE);
  } else {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = decoder(bytes);
    if (decoder.hasError()) text = looksIso88592(bytes) ? decodeIso88592(bytes) : decodeWindows1250(bytes);
  }
  text.remove(QChar(0xFEFF));
  return text;
}

QByteArray UniversalFileReader::readBytes(const PickedFile &file) {
  if (!file.bytes.isEmpty()) return file.bytes;
  QString firstFailure = QStringLiteral("brak danych pliku");
  if (!file.path.isEmpty()) {
    QFile f(file.path);
    if (f.open(QIODevice::ReadOnly)) {
      QByteArray data = f.readAll();
      if (f.error() == QFileDevice::NoError) return data;
    }
    firstFailure = f.errorString();
  }
  throw AppError(QStringLiteral("Nie można odczytać danych wybranego pliku: ") + firstFailure);
}

QCoro::Task<std::optional<QString>> UniversalFileReader::pickAndReadCsv() {
  QStringList extensions;
  extensions << QStringLiteral("csv") << QStringLiteral("txt");
  auto path = co_await FileDialogs::instance().pickOpenFile(extensions);
  if (!path || path->isEmpty()) co_return std::nullopt;
  co_return decodeText(readBytes(PickedFile{{}, *path}));
}

}  // namespace sarvel
