/*
 * Puts a boundary between the throwing data source and callers that expect a Result. Each
 * repository method starts the matching data source task and passes it to documentResult(), which
 * awaits it and turns an exception into a PdfGenerationFailure. The providers at the end build the
 * chain from data source to repository to use case, each taking the previous one through
 * ref.watch().
 */
#include "features/printouts/data/repositories/pdf_generator_repository.h"

#include "core/error/exceptions.h"
#include "features/printouts/data/datasources/pdf_generator_data_source.h"

namespace sarvel {

namespace {

// Takes the task by value, so the coroutine frame owns it until it finishes. An exception thrown
// inside the task is kept there and rethrown by co_await, which is why the await must stay inside
// the try.
QCoro::Task<Result<QByteArray>> documentResult(QCoro::Task<QByteArray> running) {
  try {
    QByteArray bytes = co_await running;
    co_return Result<QByteArray>(std::move(bytes));
  } catch (const PdfGenerationException &e) {
    // Must come before the catch-all. It passes on message(), which already names the document,
    // and not what(), which would add the general "Błąd generowania PDF: " prefix.
    co_return Result<QByteArray>(PdfGenerationFailure(e.message()));
  } catch (...) {
    co_return Result<QByteArray>(PdfGenerationFailure(QStringLiteral("Nieoczekiwany błąd podczas generowania PDF: ") +
                                                      describeError(std::current_exception())));
  }
}

}  // namespace

QCoro::Task<Result<QByteArray>> PdfGeneratorRepositoryImpl::generateBaptismsBook(BaptismsListData data, PdfStyle style) {
  // Not a coroutine itself: it returns the task of documentResult(), which holds no reference to
  // this repository. QCoro tasks start at once, so work begins with the call and not when the
  // result is awaited.
  return documentResult(dataSource_->generateBaptismsBook(std::move(data), std::move(style)));
}

QCoro::Task<Result<QByteArray>> PdfGeneratorRepositoryImpl::generateMarriagesBook(MarriagesListData data,
                                                                                  PdfStyle style) {
  return documentResult(dataSource_->generateMarriagesBook(std::move(data), std::move(style)));
}

QCoro::Task<Result<QByteArray>> PdfGeneratorRepositoryImpl::generateFuneralsBook(FuneralsListData data, PdfStyle style) {
  return documentResult(dataSource_->generateFuneralsBook(std::move(data), std::move(style)));
}

QCoro::Task<Result<QByteArray>> PdfGeneratorRepositoryImpl::generateConfirmationsBook(ConfirmationsListData data) {
  return documentResult(dataSource_->generateConfirmationsBook(std::move(data)));
}

QCoro::Task<Result<QByteArray>> PdfGeneratorRepositoryImpl::generateFirstCommunionsBook(FirstCommunionsListData data) {
  return documentResult(dataSource_->generateFirstCommunionsBook(std::move(data)));
}

// With PdfGeneratorDataSourceImpl the card is already laid out when documentResult() receives the
// task, so its co_await has nothing left to wait for.
QCoro::Task<Result<QByteArray>> PdfGeneratorRepositoryImpl::generateFamilyCard(QVariantMap card, PdfStyle style) {
  return documentResult(dataSource_->generateFamilyCard(std::move(card), std::move(style)));
}

// Built with the default font paths. The loaded font family lives in the instance, so those who
// share it also share one font load. It is handed out as the interface, which has no
// setRepeatHeaderRow().
const platform::state::Provider<std::shared_ptr<PdfGeneratorDataSource>> pdfGeneratorDataSourceProvider(
    "pdfGeneratorDataSourceProvider",
    [](const platform::state::Ref &) -> std::shared_ptr<PdfGeneratorDataSource> {
      return std::make_shared<PdfGeneratorDataSourceImpl>();
    });

const platform::state::Provider<std::shared_ptr<PdfGeneratorRepository>> pdfGeneratorRepositoryProvider(
    "pdfGeneratorRepositoryProvider", [](const platform::state::Ref &ref) -> std::shared_ptr<PdfGeneratorRepository> {
      return std::make_shared<PdfGeneratorRepositoryImpl>(ref.watch(pdfGeneratorDataSourceProvider));
    });

// The use case keeps a pointer to a virtual member function, so the call still reaches the
// override of the repository it holds. That pointer type requires a data argument and a PdfStyle,
// a shape the confirmations and First Communion methods do not have.
const platform::state::Provider<std::shared_ptr<GenerateBaptismsBookUseCase>> generateBaptismsBookUseCaseProvider(
    "generateBaptismsBookUseCaseProvider", [](const platform::state::Ref &ref) {
      return std::make_shared<GenerateBaptismsBookUseCase>(ref.watch(pdfGeneratorRepositoryProvider),
                                                           &PdfGeneratorRepository::generateBaptismsBook);
    });

const platform::state::Provider<std::shared_ptr<GenerateMarriagesBookUseCase>> generateMarriagesBookUseCaseProvider(
    "generateMarriagesBookUseCaseProvider", [](const platform::state::Ref &ref) {
      return std::make_shared<GenerateMarriagesBookUseCase>(ref.watch(pdfGeneratorRepositoryProvider),
                                                            &PdfGeneratorRepository::generateMarriagesBook);
    });

// The data type in the alias and the method passed here must agree, since the method has to
// convert to the use case's Operation type.
const platform::state::Provider<std::shared_ptr<GenerateFuneralsBookUseCase>> generateFuneralsBookUseCaseProvider(
    "generateFuneralsBookUseCaseProvider", [](const platform::state::Ref &ref) {
      return std::make_shared<GenerateFuneralsBookUseCase>(ref.watch(pdfGeneratorRepositoryProvider),
                                                           &PdfGeneratorRepository::generateFuneralsBook);
    });

}  // namespace sarvel
