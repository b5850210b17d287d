#pragma once

// The parish images of one document: its logo in the header, the faint
// watermark behind the page (the logo, else the application's own) and the
// pastor's signature. A reference is followed only where the parish asset
// service follows it (the parish's storage keys under "logos/" and
// "signatures/", the scope's image cache, inline data, the configured back
// end over HTTPS with its time limit); what it gives is decoded within a
// size cap and an allocation limit. Anything else is an absent image.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

namespace sarvel {

struct PrintoutAssets {
  QImage logo;
  QImage watermark;
  QImage signature;
  // No border image is drawn; kept empty.
  QImage certificateBorder;
};

class PrintoutAssetsLoader {
 public:
  // Bytes beyond this are not decoded.
  static constexpr qsizetype kMaxImageBytes = 8 * 1024 * 1024;
  // The decoder's allocation limit, in megabytes.
  static constexpr int kAllocationLimitMb = 64;

  static QCoro::Task<PrintoutAssets> load(std::optional<QString> logoPath, std::optional<QString> signaturePath);
  // Absent for no bytes, too many, or bytes that are no image the decoder takes.
  static QImage decode(const QByteArray &bytes);
  static QImage defaultLogo();
  // Drops the decoded image of one reference; empty does nothing.
  static void invalidate(const QString &reference);
  static void clearCache();

 private:
  static QCoro::Task<QImage> loadImage(QString reference);
};

}  // namespace sarvel
