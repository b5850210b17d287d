/*
 * Generates a PDF from prepared table rows and opens its preview if the page that asked for it is
 * still visible.
 */
#include "features/sacraments/presentation/register_list/register_list_print.h"

#include <QPointer>
#include <QWidget>

#include "core/printouts/pdf_generator_notifier.h"

namespace sarvel {

QCoro::Task<> printRegisterListRows(QWidget *context, platform::state::ProviderContainer *container,
                                    std::vector<QStringList> rows, QStringList headers, QString title, QString subtitle) {
  // The page may be destroyed during the await; the QPointer then turns null and the check below
  // skips the preview.
  QPointer<QWidget> guard(context);
  try {
    auto generating = container->notifier(pdfGeneratorNotifierProvider)
                          .generateSacramentListPdfGeneric(std::move(rows), std::move(headers), title, subtitle);
    co_await generating;
  } catch (...) {
    co_return;  // the PDF state holds the error; no preview
  }
  if (guard && guard->isVisible()) openPdfPreview(guard, *container);
}

}  // namespace sarvel
