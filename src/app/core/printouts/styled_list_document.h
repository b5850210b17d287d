#pragma once

// A list laid out in a print style: the parish header block and the page
// title on every page when the style shows a header (with a 2-point divider
// when it has ornaments), the watermark, the simple footer with the time of
// printing and the page number, one ruled table whose header row stands at
// the top of every page (or a body of the caller's own), and the pastor's
// signature after it. The register book previews, the baptisms list, the
// generic record list and the intentions list are made with it.

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/printouts/pdf_style.h"

namespace sarvel::platform::pdf {
class PdfLayout;
struct Box;
}

namespace sarvel {

struct StyledListInput {
  QString documentTitle;
  // On the pages: in the header, or at the top of the body when the style has none.
  QString pageTitle;
  // Under the title in the header, grey and two points smaller; none when empty.
  QString pageSubtitle;
  // Off: a style without a header prints no title at all.
  bool titleInBodyWithoutHeader = true;
  // Between the parish block and the title.
  qreal titleGap = 10;
  QStringList headers;
  std::vector<QStringList> rows;
  // Points per column (0: shares by weight what the fixed ones leave).
  std::vector<qreal> fixedWidths;
  std::vector<qreal> weights;
  bool repeatHeaderRow = true;
  PdfStyle style = PdfStyle::modern();
  bool landscapeA5 = false;
  QString parishName;
  QString diocese;
  QString address;
  QString phone;
  QString email;
  // Without a parish the header block shows "PARAFIA", or is left out when
  // `parishBlockWithoutParish` is off.
  bool hasParish = false;
  bool parishBlockWithoutParish = true;
  // Off: the footer only where the style has one; the body then ends with
  // the time of printing at the right.
  bool footerOnEveryStyle = true;
  QImage logo;
  QImage signature;
  QDateTime printedAt;
  // In place of the table (laid out on the calling thread, with points as units).
  std::function<void(platform::pdf::PdfLayout &)> body;
  // In place of the page title at the top of the body when the style has no header.
  std::function<std::shared_ptr<platform::pdf::Box>()> titleBlock;
  // Above the table, with a gap of 16 points under it.
  std::function<std::shared_ptr<platform::pdf::Box>()> lead;
  // In place of the simple footer where the style has a footer; the signature
  // is then the footer's own and none follows the table.
  std::function<std::shared_ptr<platform::pdf::Box>(const QString &printed)> footerBlock;
  // The table's look.
  qreal tablePointSize = 10;
  qreal tableHeaderPointSize = 12;
  qreal tablePadding = 8;
  QColor tableGrid = QColor(0x75, 0x75, 0x75);
  QColor tableHeaderFill = QColor(0xEE, 0xEE, 0xEE);
  Qt::Alignment tableHeaderAlign = Qt::AlignLeft;
};

struct StyledListDocument {
  QByteArray bytes;
  int pages = 0;
};

class StyledListLayout {
 public:
  // The text of the watermark on every page.
  static QString watermarkText() { return QStringLiteral("KANCELARIA PARAFIALNA"); }
  // "Strona n / N" at the foot of every page that has a footer.
  static QString pageNumberText(int page, int pages);
  // Throws when the PDF cannot be written.
  static StyledListDocument layOut(const StyledListInput &input);
};

}  // namespace sarvel
