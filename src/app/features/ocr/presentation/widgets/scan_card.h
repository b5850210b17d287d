#pragma once

// An archived scan as a card (register, mode, preview, name, time, size and
// its three actions) and at full size in a lightbox that zooms and pans. Both
// only show: they read the plain bytes once when shown and hand every request
// back to the archive dialog.

#include <QByteArray>
#include <QFrame>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "features/ocr/data/uploaded_scans_history_service.h"

class QLabel;
class QGraphicsView;
class QStackedWidget;

namespace sarvel {

using ScanBytesLoader = std::function<QCoro::Task<std::optional<QByteArray>>(UploadedScanRecord)>;

class ScanCard : public QFrame {
  Q_OBJECT
 public:
  ScanCard(UploadedScanRecord record, ScanBytesLoader loader, std::function<void()> onOpen,
           std::function<void()> onDownload, std::function<void()> onDelete, QWidget *parent = nullptr);
  ~ScanCard() override;

  // Another record: its preview is loaded afresh, and an answer for the old one is dropped.
  void setRecord(UploadedScanRecord record);
  const UploadedScanRecord &record() const { return record_; }
  bool isLoading() const { return loading_; }
  bool isHovered() const { return hovered_; }
  // "image", "pdf" or "placeholder": what the preview shows once loaded.
  QString previewKind() const;

 protected:
  void showEvent(QShowEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void load();
  void showPreview();
  void setHovered(bool on);

  UploadedScanRecord record_;
  ScanBytesLoader loader_;
  std::function<void()> onOpen_;
  std::shared_ptr<int> generation_;
  bool loading_ = true;
  bool requested_ = false;
  bool hovered_ = false;
  std::optional<QByteArray> bytes_;
  QLabel *preview_ = nullptr;
  QLabel *veil_ = nullptr;
  QLabel *name_ = nullptr;
  QLabel *meta_ = nullptr;
  QLabel *mode_ = nullptr;
  QLabel *registerBadge_ = nullptr;
};

class ScanLightbox : public QFrame {
  Q_OBJECT
 public:
  ScanLightbox(UploadedScanRecord record, ScanBytesLoader loader, std::function<void()> onDownload,
               std::function<void()> onClose, QWidget *parent = nullptr);
  ~ScanLightbox() override;
  bool isLoading() const { return loading_; }
  // "image", "file" or "error" once loaded.
  QString bodyKind() const { return kind_; }
  QString footerText() const;
  QGraphicsView *imageView() const { return view_; }

  // The widget's own show() stays beside the dialog's opener.
  using QWidget::show;
  static QCoro::Task<> show(QWidget *context, UploadedScanRecord record, ScanBytesLoader loader,
                            std::function<void()> onDownload);

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void showBody(const std::optional<QByteArray> &bytes);

  UploadedScanRecord record_;
  ScanBytesLoader loader_;
  std::function<void()> onDownload_;
  std::shared_ptr<bool> alive_;
  bool loading_ = true;
  bool requested_ = false;
  QString kind_;
  QStackedWidget *body_ = nullptr;
  QGraphicsView *view_ = nullptr;
  QLabel *footer_ = nullptr;
};

}  // namespace sarvel
