#pragma once

// The road from a screen to the bytes of a register book or a family card: a repository that
// never throws (a PdfGenerationFailure with the data source's message, or
// "Nieoczekiwany błąd podczas generowania PDF: " and the error for anything
// else), use cases of one operation each, and their providers.

#include <QByteArray>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/error/result.h"
#include "core/printouts/pdf_style.h"
#include "features/printouts/domain/entities/register_book_inputs.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class PdfGeneratorDataSource;

class PdfGeneratorRepository {
 public:
  virtual ~PdfGeneratorRepository() = default;
  virtual QCoro::Task<Result<QByteArray>> generateBaptismsBook(BaptismsListData data, PdfStyle style) = 0;
  virtual QCoro::Task<Result<QByteArray>> generateMarriagesBook(MarriagesListData data, PdfStyle style) = 0;
  virtual QCoro::Task<Result<QByteArray>> generateFuneralsBook(FuneralsListData data, PdfStyle style) = 0;
  virtual QCoro::Task<Result<QByteArray>> generateConfirmationsBook(ConfirmationsListData data) = 0;
  virtual QCoro::Task<Result<QByteArray>> generateFirstCommunionsBook(FirstCommunionsListData data) = 0;
  virtual QCoro::Task<Result<QByteArray>> generateFamilyCard(QVariantMap card, PdfStyle style) = 0;
};

class PdfGeneratorRepositoryImpl : public PdfGeneratorRepository {
 public:
  explicit PdfGeneratorRepositoryImpl(std::shared_ptr<PdfGeneratorDataSource> dataSource)
      : dataSource_(std::move(dataSource)) {}
  QCoro::Task<Result<QByteArray>> generateBaptismsBook(BaptismsListData data, PdfStyle style) override;
  QCoro::Task<Result<QByteArray>> generateMarriagesBook(MarriagesListData data, PdfStyle style) override;
  QCoro::Task<Result<QByteArray>> generateFuneralsBook(FuneralsListData data, PdfStyle style) override;
  QCoro::Task<Result<QByteArray>> generateConfirmationsBook(ConfirmationsListData data) override;
  QCoro::Task<Result<QByteArray>> generateFirstCommunionsBook(FirstCommunionsListData data) override;
  QCoro::Task<Result<QByteArray>> generateFamilyCard(QVariantMap card, PdfStyle style) override;

 private:
  std::shared_ptr<PdfGeneratorDataSource> dataSource_;
};

// One book operation over the repository; the logo and signature paths are
// accepted and not used (a register book carries neither).
template <typename Data>
class GenerateRegisterBookUseCase {
 public:
  using Operation = QCoro::Task<Result<QByteArray>> (PdfGeneratorRepository::*)(Data, PdfStyle);
  GenerateRegisterBookUseCase(std::shared_ptr<PdfGeneratorRepository> repository, Operation operation)
      : repository_(std::move(repository)), operation_(operation) {}
  QCoro::Task<Result<QByteArray>> call(Data data, PdfStyle style, std::optional<QString> logoPath = std::nullopt,
                                       std::optional<QString> signaturePath = std::nullopt) const {
    (void)logoPath;
    (void)signaturePath;
    return ((*repository_).*operation_)(std::move(data), std::move(style));
  }

 private:
  std::shared_ptr<PdfGeneratorRepository> repository_;
  Operation operation_;
};

using GenerateBaptismsBookUseCase = GenerateRegisterBookUseCase<BaptismsListData>;
using GenerateMarriagesBookUseCase = GenerateRegisterBookUseCase<MarriagesListData>;
using GenerateFuneralsBookUseCase = GenerateRegisterBookUseCase<FuneralsListData>;

extern const platform::state::Provider<std::shared_ptr<PdfGeneratorDataSource>> pdfGeneratorDataSourceProvider;
extern const platform::state::Provider<std::shared_ptr<PdfGeneratorRepository>> pdfGeneratorRepositoryProvider;
extern const platform::state::Provider<std::shared_ptr<GenerateBaptismsBookUseCase>> generateBaptismsBookUseCaseProvider;
extern const platform::state::Provider<std::shared_ptr<GenerateMarriagesBookUseCase>> generateMarriagesBookUseCaseProvider;
extern const platform::state::Provider<std::shared_ptr<GenerateFuneralsBookUseCase>> generateFuneralsBookUseCaseProvider;

}  // namespace sarvel
