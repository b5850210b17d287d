#pragma once

// The office's window onto the parish's encrypted scan archive: the scans
// as cards, filtered by upload mode, register and text, sorted; a scan opened
// in the lightbox, deleted, or saved as a plain copy after the user proved who
// they are again; new scans filed from the disk; the whole archive cleared.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/ocr/data/uploaded_scans_history_service.h"
#include "features/ocr/presentation/dialogs/scan_download_auth_dialog.h"

class QButtonGroup;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QPushButton;

namespace sarvel {

namespace platform::state {
class ProviderContainer;
}
class LiquidHoverExpandButton;

struct ScanUploadConfig {
  QString registerCode;
  ScanUploadMode mode = ScanUploadMode::single;
};

class UploadedScansArchiveDialog : public QWidget {
  Q_OBJECT
 public:
  UploadedScansArchiveDialog(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~UploadedScansArchiveDialog() override;

  // The nine register filters: code and label, "all" first.
  static std::vector<std::pair<QString, QString>> registryFilters();

  void setModeFilter(const QString &mode);
  void setRegistryFilter(const QString &code);
  void setSearch(const QString &text);
  void setSort(const QString &key);
  void resetFilters();
  void loadScans();
  std::vector<UploadedScanRecord> filteredScans() const;
  int modeCount(const QString &mode) const;
  int registryCount(const QString &code) const;
  const std::vector<UploadedScanRecord> &loaded() const { return records_; }

  QCoro::Task<> pickAndUploadScans();
  QCoro::Task<> deleteScan(UploadedScanRecord record);
  QCoro::Task<> clearAll();
  QCoro::Task<> downloadScan(UploadedScanRecord record);
  QCoro::Task<> openLightbox(UploadedScanRecord record);

  // Stand-ins for tests: the proof of identity and the upload's configuration question.
  void setCredentials(ScanDownloadCredentials credentials) { credentials_ = std::move(credentials); }
  void setConfigAsker(std::function<QCoro::Task<std::optional<ScanUploadConfig>>(int files)> asker) {
    askConfig_ = std::move(asker);
  }

  // The widget's own show() stays beside the dialog's opener.
  using QWidget::show;
  static QCoro::Task<> show(QWidget *context, platform::state::ProviderContainer &container);
  // The configuration of an upload, or none when cancelled.
  static QCoro::Task<std::optional<ScanUploadConfig>> askUploadConfig(QWidget *context, int files);

 private:
  void rebuild();
  QString parishId() const;

  platform::state::ProviderContainer *container_;
  std::shared_ptr<bool> alive_;
  std::shared_ptr<UploadedScansHistoryService> archive_;
  ScanDownloadCredentials credentials_;
  std::function<QCoro::Task<std::optional<ScanUploadConfig>>(int)> askConfig_;
  std::vector<UploadedScanRecord> records_;
  QString mode_ = QStringLiteral("all");
  QString registry_ = QStringLiteral("all");
  QString search_;
  QString sort_ = QStringLiteral("newest");
  bool loading_ = true;

  QLabel *total_ = nullptr;
  QButtonGroup *modes_ = nullptr;
  QButtonGroup *registries_ = nullptr;
  QLineEdit *searchField_ = nullptr;
  QComboBox *sortBox_ = nullptr;
  QStackedWidget *body_ = nullptr;
  QWidget *grid_ = nullptr;
  QGridLayout *gridLayout_ = nullptr;
  QPushButton *reset_ = nullptr;
  QWidget *clear_ = nullptr;
};

}  // namespace sarvel
