#pragma once

// A document awaiting confirmation shown in a dialog that fills the window:
// print it, save it, close it or, for a register book, lay it out again in
// another print style ("Styl"). It follows the PDF state: while a book is
// laid out again it shows that it is generating, then the new document.

#include <QFrame>
#include <QPointer>
#include <functional>
#include <qcoro/qcorotask.h>

#include "core/widgets/motion/motion.h"
#include "platform/state/provider_container.h"

class QBuffer;
class QGraphicsOpacityEffect;
class QVBoxLayout;
class QLabel;
class QPdfDocument;
class QPdfView;
class QStackedLayout;

namespace sarvel {

class ModalRoute;

// The books that can be laid out again in another style, by the state's
// title, and the start of that layout (in the stored style). The printouts
// feature installs them.
struct PdfBookRestyler {
  std::function<bool(const QString &title)> offers;
  std::function<void(platform::state::ProviderContainer &container, const QString &title)> restyle;
};
PdfBookRestyler &pdfBookRestyler();

class PdfPreviewDialog : public QFrame {
  Q_OBJECT
 public:
  PdfPreviewDialog(platform::state::ProviderContainer &container, ModalRoute *route, QWidget *parent = nullptr);
  ~PdfPreviewDialog() override;

  // Opens the dialog over the context and waits until it is closed.
  static QCoro::Task<> open(QWidget *context, platform::state::ProviderContainer &container);

  // "classic", "modern" or "minimalist": stored, then the book laid out again.
  void chooseStyle(const QString &key);
  void print();
  QCoro::Task<> download();
  void closeDialog();
  void showStyleSelector();
  // Of the opening fade (1 once it has ended).
  double headerOpacity() const;
  double documentOpacity() const;
  // The whole of the route it is shown in (the window), not a box in its middle.
  QSize sizeHint() const override;

 private:
  void refresh();
  void enter();
  platform::state::ProviderContainer &container_;
  platform::state::ProviderSubscription subscription_;
  QPointer<ModalRoute> route_;
  QLabel *title_;
  QLabel *subtitle_;
  QWidget *styleButton_;
  QWidget *printButton_;
  QWidget *downloadButton_;
  QStackedLayout *stack_;
  QWidget *errorFrame_;
  QWidget *generating_;
  // While the pane renders the document, and when it cannot display it.
  QWidget *rendering_;
  QWidget *displayError_;
  QPdfView *view_;
  QPdfDocument *document_;
  QBuffer *buffer_;
  int shownRevision_ = -1;
  QVBoxLayout *column_;
  QWidget *headerBar_;
  QWidget *body_;
  QGraphicsOpacityEffect *headerFade_ = nullptr;
  QGraphicsOpacityEffect *bodyFade_ = nullptr;
  Tween headerIn_;
  Tween bodyIn_;
};

}  // namespace sarvel
