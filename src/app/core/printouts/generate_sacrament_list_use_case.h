#pragma once

// The list PDF of a register in the parish's print style: the parish block,
// the title and subtitle on every page (none in the minimalist style), the
// rows as a table whose header row repeats on every page, the watermark,
// the footer with the time of printing and the page numbers, and the parish
// signature under the table.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/error/result.h"
#include "core/printouts/pdf_style.h"
#include "platform/state/provider_container.h"

namespace sarvel {

struct GenerateSacramentListParams {
  QString title;
  QString subtitle;
  std::vector<QStringList> rows;
  QStringList columnHeaders;
  std::optional<QString> parishName;
  std::optional<QString> parishAddress;
  std::optional<QString> diocese;
  std::optional<QString> phone;
  std::optional<QString> email;
  // Without a parish the pages have no parish block.
  bool hasParish = false;
  PdfStyle style = PdfStyle::modern();
  // The footer's time of printing; now when invalid.
  QDateTime printedAt;
  // The images behind the parish's references, read by the asset service: a
  // reference is a synchronised value and is never opened as a local path.
  std::optional<QByteArray> signatureBytes;
  std::optional<QByteArray> logoBytes;
};

// Draws the list PDF; throws std::exception on a failure.
class SacramentListPdfGenerator {
 public:
  static QByteArray generate(const GenerateSacramentListParams &params);
  // The family of the bundled TrueType font (registered on first use).
  static QString fontFamily();
};

class PrintoutsRepository {
 public:
  virtual ~PrintoutsRepository() = default;
  // The bytes of the list PDF; throws on a failure.
  virtual QCoro::Task<QByteArray> generateSacramentList(GenerateSacramentListParams params) = 0;
};

// Draws on a worker thread so that a long register does not freeze the window.
class PrintoutsRepositoryImpl : public PrintoutsRepository {
 public:
  QCoro::Task<QByteArray> generateSacramentList(GenerateSacramentListParams params) override;
};

class GenerateSacramentListUseCase {
 public:
  explicit GenerateSacramentListUseCase(std::shared_ptr<PrintoutsRepository> repository)
      : repository_(std::move(repository)) {}
  // A missing parish name or address goes on as the empty text; any error is a ServerFailure.
  QCoro::Task<Result<QByteArray>> call(GenerateSacramentListParams params) const;

 private:
  std::shared_ptr<PrintoutsRepository> repository_;
};

extern const platform::state::Provider<std::shared_ptr<PrintoutsRepository>> printoutsRepositoryProvider;
extern const platform::state::Provider<std::shared_ptr<GenerateSacramentListUseCase>> generateSacramentListUseCaseProvider;

}  // namespace sarvel
