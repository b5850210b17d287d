/*
 * Maps the parameters of a register list onto the shared styled list layout and wraps the result
 * for callers. The use case fills in missing names, calls the repository and turns exceptions into
 * failures; the repository prepares the fonts on the calling thread and moves the layout to a
 * worker; the generator does the mapping and returns the bytes. Errors travel as exceptions up to
 * the use case and as a Result from there on.
 */
#include "core/printouts/generate_sacrament_list_use_case.h"

#include <QImage>
#include <exception>
#include <stdexcept>

#include "core/printouts/pdf_worker.h"
#include "core/printouts/safe_pdf_font_helper.h"
#include "core/printouts/styled_list_document.h"
#include "platform/pdf/pdf_layout.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

using platform::pdf::PdfLayout;

QImage listPdfImage(const std::optional<QByteArray> &bytes) {
  QImage image;
  // Missing, empty or undecodable bytes all give a null image instead of an error.
  if (bytes && !bytes->isEmpty()) image.loadFromData(*bytes);
  return image;
}

}  // namespace

QString SacramentListPdfGenerator::fontFamily() {
  // The static runs the registration once per process. Only the regular face decides the family
  // name; if it cannot be registered, the name "DejaVu Sans" is returned in its place.
  static const QString family = [] {
    const QString regular = PdfLayout::registerFont(QStringLiteral(":/fonts/DejaVuSans.ttf"));
    PdfLayout::registerFont(QStringLiteral(":/fonts/DejaVuSans-Bold.ttf"));
    return regular.isEmpty() ? QStringLiteral("DejaVu Sans") : regular;
  }();
  return family;
}

QByteArray SacramentListPdfGenerator::generate(const GenerateSacramentListParams &params) {
  StyledListInput in;
  in.documentTitle = params.title;
  in.pageTitle = params.title;
  in.pageSubtitle = params.subtitle;
  in.titleGap = 16;
  in.titleInBodyWithoutHeader = false;
  in.headers = params.columnHeaders;
  in.rows = params.rows;
  // Equal columns, widened where a header word would be split: the pages'
  // first column holds act numbers or names, not a short running number.
  in.style = params.style;
  // A non-blank name counts as a parish even when the flag is unset; a name of spaces alone does
  // not.
  in.hasParish = params.hasParish || !params.parishName.value_or(QString()).trimmed().isEmpty();
  in.parishBlockWithoutParish = false;
  in.parishName = params.parishName.value_or(QString());
  in.address = params.parishAddress.value_or(QString());
  in.diocese = params.diocese.value_or(QString());
  in.phone = params.phone.value_or(QString());
  in.email = params.email.value_or(QString());
  in.logo = listPdfImage(params.logoBytes);
  in.signature = listPdfImage(params.signatureBytes);
  in.printedAt = params.printedAt.isValid() ? params.printedAt : platform::system::nowUtc().toLocalTime();
  return StyledListLayout::layOut(in).bytes;
}

QCoro::Task<QByteArray> PrintoutsRepositoryImpl::generateSacramentList(GenerateSacramentListParams params) {
  SafePdfFontHelper::family();  // the font database is filled on this thread
  // The job owns a copy of the parameters, so the worker does not depend on this coroutine's
  // frame.
  return layOutOnWorker([params] { return SacramentListPdfGenerator::generate(params); });
}

QCoro::Task<Result<QByteArray>> GenerateSacramentListUseCase::call(GenerateSacramentListParams params) const {
  if (!params.parishName) params.parishName = QString();
  if (!params.parishAddress) params.parishAddress = QString();
  // A copy held in the coroutine frame keeps the repository alive even if the use case is
  // destroyed during the wait.
  auto repository = repository_;
  try {
    auto generating = repository->generateSacramentList(std::move(params));
    // The await stays inside the try block because an exception thrown in the task comes out here,
    // not at the call that created it.
    QByteArray bytes = co_await generating;
    co_return Result<QByteArray>(std::move(bytes));
  } catch (const std::exception &e) {
    co_return Result<QByteArray>(ServerFailure(QString::fromUtf8(e.what())));
  } catch (...) {
    co_return Result<QByteArray>(ServerFailure(QStringLiteral("Unknown error")));
  }
}

const platform::state::Provider<std::shared_ptr<PrintoutsRepository>> printoutsRepositoryProvider(
    "printoutsRepositoryProvider",
    [](const platform::state::Ref &) -> std::shared_ptr<PrintoutsRepository> { return std::make_shared<PrintoutsRepositoryImpl>(); });

const platform::state::Provider<std::shared_ptr<GenerateSacramentListUseCase>> generateSacramentListUseCaseProvider(
    "generateSacramentListUseCaseProvider", [](const platform::state::Ref &ref) {
      // The use case is given its repository from the provider, so it depends on the interface and
      // not on the implementation above.
      return std::make_shared<GenerateSacramentListUseCase>(ref.watch(printoutsRepositoryProvider));
    });

}  // namespace sarvel
