#pragma once

// The preview of the PDF state ("pdfPreview"): the document's title and
// subtitle, its pages, and the actions to print, save and share it; for a
// sacrament document that can be laid out again, a switch of its language.
// It follows the state, so a new document replaces the shown one.

#include <QBuffer>
#include <QByteArray>
#include <QDateTime>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/printouts/pdf_style.h"
#include "platform/state/widget_ref.h"

class QLabel;
class QPdfDocument;
class QPdfView;
class QAbstractButton;
class QAction;
class QShortcut;
class QStackedLayout;
class QToolButton;

namespace sarvel {

struct PdfGeneratorState;

// What the share action hands to the system: the bytes as a PDF file of that
// name, the subject, the text and the button's rectangle in window coordinates.
struct PdfShareRequest {
  QByteArray bytes;
  QString fileName;
  QString subject;
  QString text;
  std::optional<QRect> anchor;
};

class PdfPreviewPage : public QWidget {
  Q_OBJECT
 public:
  explicit PdfPreviewPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~PdfPreviewPage() override;

  QPdfDocument *document() const { return document_; }
  int pageCount() const;
  // Where sharing goes instead of the desktop's share (tests); throws on failure.
  using ShareHandler = std::function<void(const PdfShareRequest &request)>;
  static void setShareHandler(ShareHandler handler);

  // subtitle (else "dokument") as a slug, "_" and the parish's slug when not
  // empty, "_yyyyMMdd-HHmm" of the local time, ".pdf".
  static QString suggestedFileName(const QString &subtitle, const std::optional<QString> &parishName,
                                   const QDateTime &localTime);
  static PdfShareRequest shareRequest(const PdfGeneratorState &state, const QString &fileName);

  void download();
  void print();
  void share();
  void close();
  // The language toggle's tap.
  void chooseLanguage(const QString &code);
  // The style toggle's tap: the document laid out again in that preset.
  void chooseStyle(PdfStyleType type);

 private:
  void refresh();
  QString suggestedName(const PdfGeneratorState &state);
  platform::state::WidgetRef ref_;
  QLabel *badge_;
  QLabel *title_;
  QLabel *subtitle_;
  QLabel *message_;
  QWidget *languageBox_;
  QWidget *languageDivider_;
  std::vector<QToolButton *> languageTabs_;
  QWidget *styleBox_;
  QWidget *styleDivider_;
  std::vector<QAction *> styleTabs_;
  QAbstractButton *download_;
  QAbstractButton *print_;
  QAbstractButton *share_;
  QWidget *header_;
  QWidget *empty_;
  QStackedLayout *stack_;
  QPdfView *view_;
  QPdfDocument *document_;
  QBuffer *buffer_;
  std::vector<QShortcut *> keys_;
  int shownRevision_ = -1;
};

}  // namespace sarvel
