#pragma once

// One photographed or scanned page recognised for a chosen register, opened
// from the OCR test page: the register chips, the running stages, then the
// answer in a result card that shows the records one at a time with their
// confidence, fields, warnings and the raw text read. The recognition's state
// belongs to the shared holder, so a sheet opened later shows the last answer.

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/ocr/data/models/ocr_models.h"
#include "platform/state/provider_container.h"

class QLabel;
class QStackedWidget;
class QVBoxLayout;
class QButtonGroup;

namespace sarvel {

class LiquidHoverExpandButton;

// The confidence's label ("Pewność 88% · Weryfikacja") and colour.
QString ocrConfidenceLabel(double confidence);
QColor ocrConfidenceColour(double confidence);

class ParishRecordResultCard : public QWidget {
  Q_OBJECT
 public:
  ParishRecordResultCard(ProcessParishRecordResponseDto response, std::function<void(ParishRecordDto)> onInsert,
                         std::function<void(std::vector<ParishRecordDto>)> onInsertAll, QWidget *parent = nullptr);
  void showRecord(int index);
  void toggleRawText();
  int shownIndex() const { return index_; }
  bool rawTextShown() const { return rawShown_; }
  // The rows shown for the record: label and value.
  std::vector<std::pair<QString, QString>> fieldRows() const;

 protected:
  void keyPressEvent(QKeyEvent *event) override;

 private:
  void rebuild();
  ProcessParishRecordResponseDto response_;
  std::function<void(ParishRecordDto)> onInsert_;
  std::function<void(std::vector<ParishRecordDto>)> onInsertAll_;
  int index_ = 0;
  bool rawShown_ = false;
  QVBoxLayout *column_ = nullptr;
};

// Picks one image (scaled to at most 4096 × 4096, JPEG quality 95): its bytes and name, or none.
using OcrImagePicker = std::function<QCoro::Task<std::optional<std::pair<QByteArray, QString>>>(bool camera)>;
OcrImagePicker desktopImagePicker();

class OcrUploadSheet : public QWidget {
  Q_OBJECT
 public:
  OcrUploadSheet(platform::state::ProviderContainer &container, OcrImagePicker picker, std::function<void()> onClose,
                 QWidget *parent = nullptr);
  ~OcrUploadSheet() override;
  const QString &selectedSacrament() const { return selected_; }
  void selectSacrament(const QString &code);
  QCoro::Task<> pickAndProcess(bool camera);

  // The widget's own show() stays beside the dialog's opener.
  using QWidget::show;
  static QCoro::Task<> show(QWidget *context, platform::state::ProviderContainer &container);

 private:
  void rebuild();
  platform::state::ProviderContainer *container_;
  OcrImagePicker picker_;
  std::function<void()> onClose_;
  std::shared_ptr<bool> alive_;
  QString selected_ = QStringLiteral("chrzest");
  platform::state::ProviderSubscription subscription_;
  QWidget *chips_ = nullptr;
  QButtonGroup *chipGroup_ = nullptr;
  QStackedWidget *body_ = nullptr;
  QLabel *stage_ = nullptr;
  QLabel *error_ = nullptr;
  QWidget *resultHolder_ = nullptr;
};

}  // namespace sarvel
