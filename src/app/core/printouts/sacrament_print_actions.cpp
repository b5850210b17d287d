/*
 * Prints a sacrament record through a fixed sequence: load the parish, pick a record if none was
 * given, ask about its notes, load the parish images, generate the bytes, store them in the PDF
 * state and open the preview. The baptism and marriage lists are built with recordDocument, whose
 * handler starts that sequence in printActionsRun. The sequence suspends at its dialogs and loads,
 * so the container's lifetime is tested before the container is used again. Along with the bytes,
 * the PDF state gets a callback that repeats the layout from copies of the same data.
 * printSacramentListRows leaves generation to the PDF state and shares only the preview step.
 */
#include <QDate>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "core/presentation/widgets/app_dialog.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/sacrament_print_definition.h"
#include "core/printouts/sacrament_record_document.h"
#include "core/ui/app_icons.h"
#include "core/ui/feedback.h"
#include "core/ui/router/app_router.h"
#include "core/utils/ui_language.h"
#include "platform/state/provider_container.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

// The list of records to print one of; the index of the chosen one.
QCoro::Task<std::optional<PrintableRecord>> printActionsChoose(QWidget *context, QString title,
                                                               std::vector<PrintableRecord> records) {
  // Rows are added in the order of the records, so a row number is also an index into the vector
  // kept by this coroutine. Sorting the list widget would break that link.
  std::function<QWidget *(ModalRoute *)> builder = [title, records](ModalRoute *route) -> QWidget * {
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto *list = new QListWidget(content);
    list->setObjectName(QStringLiteral("printRecordList"));
    for (const auto &r : records) list->addItem(r.label);
    if (!records.empty()) list->setCurrentRow(0);
    column->addWidget(list);
    auto *cancel = new QPushButton(QStringLiteral("Anuluj"), content);
    cancel->setObjectName(QStringLiteral("printRecordCancel"));
    auto *choose = new QPushButton(QStringLiteral("Wybierz"), content);
    choose->setObjectName(QStringLiteral("printRecordChoose"));
    // Popping without a value gives the caller an empty result, which it treats as a cancelled
    // choice.
    QObject::connect(cancel, &QPushButton::clicked, route, [route] { route->pop(); });
    QObject::connect(choose, &QPushButton::clicked, route, [route, list] {
      // The current row is -1 when nothing is selected; the button then leaves the dialog open.
      if (list->currentRow() >= 0) route->pop(list->currentRow());
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, route, [route, list] { route->pop(list->currentRow()); });
    AppDialog::Params p;
    p.title = title;
    p.icon = AppIcon::print;
    p.content = content;
    p.actions = std::vector<QWidget *>{cancel, choose};
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("printRecordPicker"));
    return dialog;
  };
  auto showing = showPremiumDialog<int>(context, builder);
  const std::optional<int> index = co_await showing;
  // The bounds are tested while the index is still signed; -1 converted to size_t would become a
  // huge index.
  if (!index || *index < 0 || *index >= int(records.size())) co_return std::nullopt;
  co_return records[std::size_t(*index)];
}

// Wraps the synchronous generator in a task, the form the PDF state's callback returns. The
// parameters are taken by value so that the coroutine owns them; references could dangle once the
// callback has returned. An exception from the generator reaches whoever awaits the task.
QCoro::Task<QByteArray> printActionsRegenerate(PrintDocumentGenerator<PrintableRecord> generate, PrintableRecord record,
                                               PrintParish parish, PrintParishImages images, PrintDocumentContext context) {
  co_return generate(record, parish, images, context).bytes;
}

// Each early return leaves the PDF state as it was, so a cancelled or failed run does not replace
// the document stored before.
QCoro::Task<> printActionsRun(QWidget *context, platform::state::ProviderContainer &container, PrintFeedback feedback,
                              std::optional<PrintableRecord> record, QString title, PrintableRecordsSource records,
                              bool asksForNotes, QString chooseTitle) {
  // Reads as null once the widget is destroyed, which can happen during any of the waits below.
  QPointer<QWidget> guard(context);
  platform::state::ProviderContainer *c = &container;
  // Does not keep the container alive, it only reveals whether it still exists. A new co_await
  // needs its own check before c is used.
  const std::weak_ptr<bool> life = container.lifetime();
  // The caller's callback takes precedence. Otherwise red is shown as an error and other colours
  // as a warning.
  const auto report = [feedback, guard](const QString &message, const QColor &colour) {
    if (feedback) {
      feedback(message, colour);
      return;
    }
    if (colour == PrintColours::red()) showInfoError(guard, message);
    else showWarning(guard, message);
  };
  const PrintParishLoader loader = c->read(printParishProvider);
  std::optional<PrintParish> parish;
  try {
    auto loading = loader();
    parish = co_await loading;
  } catch (...) {
    // A failed load is handled like an absent parish and gives the same message.
    parish.reset();
  }
  if (life.expired()) co_return;
  if (!parish) {
    report(SacramentPrintActions::missingConfigurationText(), PrintColours::orange());
    co_return;
  }
  if (!record) {
    // The source is asked only when no record was given, and at the time of printing, so it can
    // return the current records. An empty source function counts as an empty list, which avoids a
    // call that would throw.
    std::vector<PrintableRecord> list = records ? records() : std::vector<PrintableRecord>{};
    if (list.empty()) {
      report(tr4(byLocalizationClass(languageCodeOf(QLocale())), "Brak rekordów do wydruku.", "No records to print.",
                 "Nessun record da stampare.", "Aucun enregistrement à imprimer."),
             PrintColours::orange());
      co_return;
    }
    auto choosing = printActionsChoose(guard, chooseTitle, std::move(list));
    record = co_await choosing;
    // Cancelling the picker ends the run silently, since it is not an error.
    if (!record || life.expired()) co_return;
  }
  bool includeNotes = false;
  // Notes made only of spaces count as none: no question is asked and includeNotes stays false.
  // With real notes, "Tak" prints them, "Nie" prints without them, and closing the question
  // without an answer stops the run.
  if (asksForNotes && !record->notes.trimmed().isEmpty()) {
    ConfirmDialogOptions options;
    options.content = record->notes.trimmed();
    options.confirmText = QStringLiteral("Tak");
    options.cancelText = QStringLiteral("Nie");
    options.isDestructive = false;
    auto asking = showCustomConfirmDialog(guard, QStringLiteral("Dołączyć uwagi do dokumentu?"), options);
    const std::optional<bool> answer = co_await asking;
    if (!answer || life.expired()) co_return;
    includeNotes = *answer;
  }
  // Loaded once, after the questions, so a cancelled dialog costs no image loading. Later layouts
  // reuse these images through the callback below.
  auto readingImages = loadPrintParishImages(*parish);
  const PrintParishImages images = co_await readingImages;
  if (life.expired()) co_return;
  PrintDocumentContext document;
  document.language = documentLanguageOrPolish(languageCodeOf(QLocale()));
  document.style = c->read(pdfGeneratorNotifierProvider).selectedStyle;
  // Converted to local time before the date is taken, because near midnight the UTC day can differ
  // from the day on the user's calendar.
  document.issued = platform::system::nowUtc().toLocalTime().date();
  // The title and the notes answer are fixed in the generator here, so a new layout does not ask
  // about the notes again.
  const PrintDocumentGenerator<PrintableRecord> generate = SacramentRecordDocument::generator(title, includeNotes);
  QByteArray bytes;
  try {
    // This call does not suspend, so the lifetime check above still holds both in the handler
    // below and when the document is stored.
    bytes = generate(*record, *parish, images, document).bytes;
  } catch (const std::exception &e) {
    report(QStringLiteral("Błąd generowania: ") + QString::fromUtf8(e.what()), PrintColours::red());
    co_return;
  }
  // Plain copies for the callback, which outlives this coroutine and its locals.
  const PrintableRecord chosen = *record;
  const PrintParish from = *parish;
  const QDate issued = document.issued;
  // Laid out again with the same record, parish and notes, in the chosen language and style.
  PdfDocumentCallback regenerate = [generate, chosen, from, images, issued](PrintDocumentContext again) {
    again.issued = issued;
    return printActionsRegenerate(generate, chosen, from, images, std::move(again));
  };
  // Stored before the preview is opened, and also when the widget has gone; only opening the page
  // needs the widget.
  c->notifier(pdfGeneratorNotifierProvider).setPdfDocument(bytes, chosen.label, title, document.language, regenerate);
  if (guard) openPdfPreview(guard, *c);
}

}  // namespace

// One function object shared by all callers. Because it is returned by reference, it can be
// replaced, and openPdfPreview looks it up on each call.
PdfPreviewOpener &pdfPreviewOpener() {
  static PdfPreviewOpener opener = [](QWidget *, platform::state::ProviderContainer &container) {
    const auto router = container.read(routerProvider);
    if (router) router->push(router->namedLocation(QStringLiteral("pdfPreview")));
  };
  return opener;
}

// Does nothing when the opener is an empty function.
void openPdfPreview(QWidget *context, platform::state::ProviderContainer &container) {
  if (const auto &open = pdfPreviewOpener()) open(context, container);
}

// Only the widget is guarded here: the caller has to keep the container alive until the task is
// done.
QCoro::Task<> printSacramentListRows(QWidget *context, platform::state::ProviderContainer *container,
                                     std::vector<QStringList> rows, QStringList headers, QString title,
                                     std::optional<QString> subtitle) {
  QPointer<QWidget> guard(context);
  try {
    auto generating = container->notifier(pdfGeneratorNotifierProvider)
                          .generateSacramentListPdfGeneric(std::move(rows), std::move(headers), title, subtitle);
    co_await generating;
  } catch (...) {
    co_return;  // the PDF state holds the error; no preview
  }
  // Opens the preview only if the widget still exists and is on screen after generation.
  if (guard && guard->isVisible()) openPdfPreview(guard, *container);
}

QString SacramentPrintActions::missingConfigurationText() {
  return QStringLiteral("Brak konfiguracji parafii. Uzupełnij dane w ustawieniach.");
}

// The title is copied, not moved, because it is needed twice: in the definition and in the
// handler, where it becomes the document's title. Moving it into d.title first would leave the
// handler with an unspecified string.
SacramentPrintDefinition SacramentPrintActions::recordDocument(QString id, QString title, QString description,
                                                               UiIcon icon, PrintableRecordsSource records,
                                                               bool asksForNotes, QString chooseTitle) {
  SacramentPrintDefinition d;
  d.id = std::move(id);
  d.title = title;
  d.description = std::move(description);
  d.icon = icon;
  d.handler = [title, records, asksForNotes, chooseTitle](QWidget *context, platform::state::ProviderContainer &container,
                                                          PrintFeedback feedback, std::optional<PrintableRecord> record) {
    return printActionsRun(context, container, std::move(feedback), std::move(record), title, records, asksForNotes,
                           chooseTitle);
  };
  return d;
}

// The entries share one record source and one picker title, and each handler holds its own copy of
// both. The certificate alone passes true, so it is the one document here that asks about notes. A
// document's title also goes to the generator, so changing it affects more than the menu text.
std::vector<SacramentPrintDefinition> SacramentPrintActions::baptisms(PrintableRecordsSource records) {
  const QString choose = QStringLiteral("Wybierz chrzest");
  return {
      recordDocument(QStringLiteral("baptism_certificate"), QStringLiteral("Świadectwo chrztu"),
                     QStringLiteral("Oficjalny dokument z pieczęcią parafii (A4)"), AppIcon::waterDrop, records, true,
                     choose),
      recordDocument(QStringLiteral("baptism_office_card"), QStringLiteral("Kancelaryjna karta chrztu świętego"),
                     QStringLiteral("Prosty formularz kancelaryjny (A5)"), AppIcon::print, records, false, choose),
      recordDocument(QStringLiteral("baptism_ad_sacra"), QStringLiteral("Ad sacra"),
                     QStringLiteral("Wyciąg z aktu chrztu (A4)"), AppIcon::menuBook, records, false, choose),
      recordDocument(QStringLiteral("godparent_certificate"), QStringLiteral("Świadectwo rodzica chrzestnego"),
                     QStringLiteral("Dokument dla rodziców chrzestnych (2x A5)"), AppIcon::people, records, false,
                     choose),
      recordDocument(QStringLiteral("baptism_preparation"), QStringLiteral("Przygotowanie do chrztu świętego"),
                     QStringLiteral("Dokumenty dla rodziców i rodziców chrzestnych (4x A5)"), AppIcon::familyRestroom,
                     records, false, choose),
      recordDocument(QStringLiteral("baptism_consent"), QStringLiteral("Zgoda na chrzest poza parafią zamieszkania"),
                     QStringLiteral("Dokument zgody na przyjęcie chrztu poza parafią (A4)"), AppIcon::church, records,
                     false, choose),
  };
}

// Follows the same pattern as the baptisms: the certificate asks about notes, the notification
// prints without them.
std::vector<SacramentPrintDefinition> SacramentPrintActions::marriages(PrintableRecordsSource records) {
  const QString choose = QStringLiteral("Wybierz małżeństwo");
  return {
      recordDocument(QStringLiteral("marriage_certificate"), QStringLiteral("Świadectwo ślubu"),
                     QStringLiteral("Oficjalny dokument z pieczęcią parafii (A4)"), AppIcon::favoriteBorder, records,
                     true, choose),
      recordDocument(QStringLiteral("marriage_notification"), QStringLiteral("Zawiadomienie o zawarciu małżeństwa"),
                     QStringLiteral("Zawiadomienie dla parafii chrztu małżonków (A4)"), AppIcon::markEmailRead, records,
                     false, choose),
  };
}

}  // namespace sarvel
