/*
 * Produces PDF bytes for an intention's receipt or a series' card and passes them to the printer
 * or the shared preview. The receipt is drawn synchronously, while the card is drawn in a detached
 * coroutine, because its document context has to be loaded first. For a preview the bytes go into
 * the PDF notifier before the dialog opens, since the dialog is given only the widget and the
 * container. Exceptions while drawing end in an error toast, provided the widget still exists.
 */
#include "features/intentions/printouts/intention_print_actions.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/pdf_system_print.h"
#include "core/printouts/sacrament_print_definition.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/intentions/printouts/gregorian_schedule_pdf_generator.h"
#include "features/intentions/printouts/intention_receipt_pdf_generator.h"
#include "core/parish/providers/parish_context_providers.h"
#include "features/printouts/presentation/utils/printout_standards.h"
#include "platform/state/tasks.h"

namespace sarvel {

namespace {

// The card with the parish's logo, watermark and signature in the language.
QCoro::Task<QByteArray> gregorianCardRegenerate(QString deceased, QString orderedBy, ParishConfiguration parish,
                                                std::optional<QString> celebrant, std::vector<GregorianDayEntry> days,
                                                QString seriesId, QString language) {
  // The context is loaded anew for each call, because it depends on the language as well as on the
  // parish.
  auto loading = loadDocumentContext(parish, language, PdfStyle::modern());
  const DocumentContext context = co_await loading;
  co_return printouts::GregorianSchedulePdfGenerator::generateDocument(deceased, orderedBy, parish, celebrant, days,
                                                                       seriesId, context)
      .bytes;
}

// The data arrives by value so that it lives in the coroutine while it is suspended; references
// could outlast the caller's objects. The guard turns null if the widget is destroyed meanwhile,
// but the container is a plain pointer and must outlive the drawing.
QCoro::Task<> gregorianCardPreview(QPointer<QWidget> guard, platform::state::ProviderContainer *container,
                                   QString deceased, QString orderedBy, ParishConfiguration parish,
                                   std::optional<QString> celebrant, std::vector<GregorianDayEntry> days,
                                   QString seriesId) {
  QByteArray bytes;
  try {
    // The first drawing is Polish, and the "pl" given to the notifier below must match it, as it
    // describes these bytes.
    auto drawing = gregorianCardRegenerate(deceased, orderedBy, parish, celebrant, days, seriesId, QStringLiteral("pl"));
    bytes = co_await drawing;
  } catch (const std::exception &e) {
    if (guard) SarvelToast::error(guard, QCoreApplication::translate("IntentionPrintActions", "Błąd generowania PDF: %1").arg(QString::fromUtf8(e.what())));
    co_return;
  }
  // The widget may have gone during the wait. Leaving here keeps the notifier's current document
  // and does not touch the container.
  if (!guard) co_return;
  // The callback copies all it needs, because it is called after this coroutine has ended. A
  // failure in a later redraw travels through the returned task to whoever awaits it, not to the
  // catch above.
  PdfRegenerateCallback regenerate = [deceased, orderedBy, parish, celebrant, days, seriesId](QString language) {
    return gregorianCardRegenerate(deceased, orderedBy, parish, celebrant, days, seriesId, language);
  };
  // The subtitle is translated now, but the title is stored as source text that is only marked for
  // translation in the preview dialog's context.
  container->notifier(pdfGeneratorNotifierProvider)
      .setPdfBytes(bytes, QCoreApplication::translate("IntentionPrintActions", "Seria: %1").arg(seriesId), QStringLiteral(QT_TRANSLATE_NOOP("PdfPreviewDialog", "Karta Mszy Gregoriańskich")),
                   QStringLiteral("pl"), true, regenerate);
  openPdfPreview(guard, *container);
}

}  // namespace

void printIntentionReceipt(QWidget *context, platform::state::ProviderContainer &container, const Intention &intention,
                           const std::optional<ParishConfiguration> &parish, bool thermal, bool preview) {
  if (!parish) return;
  // The calls below may outlast the widget, so the preview and the toast test this guard rather
  // than the raw pointer.
  QPointer<QWidget> guard(context);
  try {
    const QByteArray bytes = IntentionReceiptPdfGenerator::generate(intention, thermal, *parish);
    if (!preview) {
      printPdfBytes(context, bytes, QStringLiteral("Potwierdzenie_Intencji_") + IntentionReceiptPdfGenerator::shortNumber(intention) +
                                        QStringLiteral(".pdf"));
      return;
    }
    // No language or redraw callback is passed here, in contrast to the series' card.
    container.notifier(pdfGeneratorNotifierProvider)
        .setPdfBytes(bytes,
                     intention.orderedBy + QStringLiteral(" · ") +
                         intention.intentionDate.toLocalTime().toString(QStringLiteral("dd.MM.yyyy")),
                     QStringLiteral(QT_TRANSLATE_NOOP("PdfPreviewDialog", "Potwierdzenie Przyjęcia Intencji Mszalnej")));
    // If the widget has been hidden or destroyed, the bytes stay in the notifier but no dialog
    // opens.
    if (guard && guard->isVisible()) openPdfPreview(guard, container);
  } catch (const std::exception &e) {
    // A throw out of a button's slot would end the program; the user sees it instead.
    if (guard) SarvelToast::error(guard, QCoreApplication::translate("IntentionPrintActions", "Błąd generowania PDF: %1").arg(QString::fromUtf8(e.what())));
  }
}

void showGregorianSchedulePreview(QWidget *context, platform::state::ProviderContainer &container, QString deceased,
                                  QString orderedBy, std::optional<QString> celebrant, std::vector<GregorianDayEntry> days,
                                  QString seriesId) {
  // The parish is read once and copied into the task, so later changes to it do not affect this
  // card or its redraws in other languages.
  const std::optional<ParishConfiguration> parish = container.read(parishConfigurationProvider);
  if (!parish) return;
  // The task is detached, so this function can return before the card is ready; the strings and
  // days are moved because the coroutine keeps its own.
  platform::state::detach(gregorianCardPreview(QPointer<QWidget>(context), &container, std::move(deceased),
                                               std::move(orderedBy), *parish, std::move(celebrant), std::move(days),
                                               std::move(seriesId)));
}

}  // namespace sarvel
