#pragma once

// A register's list laid out in a print style: the parish header block and
// the page title on every page when the style shows a header (with a 2-point
// divider when it has ornaments), the simple footer with the time of
// printing and the page number, the watermark, one ruled table whose header
// row stands at the top of every page, and the pastor's signature after it.
// The register book previews and the baptisms list are made with it.

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/printouts/pdf_style.h"

namespace sarvel {

struct StyledListInput {
  QString documentTitle;
  // On the pages: in the header, or at the top of the body when the style has none.
  QString pageTitle;
  QStringList headers;
  std::vector<QStringList> rows;
  // Points per column (0: shares by weight what the fixed ones leave).
  std::vector<qreal> fixedWidths;
  std::vector<qreal> weights;
  PdfStyle style = PdfStyle::modern();
  bool landscapeA5 = false;
  QString parishName;
  QString diocese;
  QString address;
  QString phone;
  QString email;
  // Without a parish the header block shows "PARAFIA".
  bool hasParish = false;
  QImage logo;
  QImage signature;
  QDateTime printedAt;
};

struct StyledListDocument {
  QByteArray bytes;
  int pages = 0;
};

class StyledListLayout {
 public:
  // The text of the watermark on every page.
  static QString watermarkText() { return QStringLiteral("KANCELARIA PARAFIALNA"); }
  // Throws when the PDF cannot be written.
  static StyledListDocument layOut(const StyledListInput &input);
};

}  // namespace sarvel
