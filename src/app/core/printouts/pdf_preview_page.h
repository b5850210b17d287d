#pragma once

// The preview of the PDF state ("pdfPreview"): the document's title and
// subtitle, its pages, and the actions to save it and to print it on the
// system's printer. It follows the state, so a new document replaces the shown one.

#include <QBuffer>
#include <QWidget>
#include <functional>

#include "platform/state/widget_ref.h"

class QLabel;
class QPdfDocument;
class QPdfView;
class QPushButton;
class QStackedLayout;

namespace sarvel {

class PdfPreviewPage : public QWidget {
  Q_OBJECT
 public:
  explicit PdfPreviewPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~PdfPreviewPage() override;

  QPdfDocument *document() const { return document_; }
  int pageCount() const;
  // Where printing goes instead of the system's dialog (tests); empty restores it.
  using PrintHandler = std::function<void(QPdfDocument &document, const QString &title)>;
  static void setPrintHandler(PrintHandler handler);

  void download();
  void print();

 private:
  void refresh();
  platform::state::WidgetRef ref_;
  QLabel *title_;
  QLabel *subtitle_;
  QLabel *message_;
  QPushButton *download_;
  QPushButton *print_;
  QStackedLayout *stack_;
  QPdfView *view_;
  QPdfDocument *document_;
  QBuffer *buffer_;
  int shownRevision_ = -1;
};

}  // namespace sarvel
