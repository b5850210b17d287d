/*
 * Carries one record document from request to preview: it loads the parish, asks for whatever is
 * missing, lays out the PDF, stores it in the PDF state and opens the preview page. recordDocument
 * and askedDocument only pack their arguments into PrintFlowSteps; the work starts when a
 * definition's handler calls printActionsRun. That coroutine suspends several times, and the
 * container or the widget may be gone when it resumes, so it checks them before going on.
 * printSacramentListRows is the shorter path for tables, where the PDF state generates the
 * document itself. Both paths end in openPdfPreview, which calls whatever function
 * pdfPreviewOpener holds.
 */
#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <exception>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/sacrament_print_definition.h"
#include "core/theme/app_theme.h"
#include "core/theme/sarvel_tokens.h"
#include "core/theme/theme_providers.h"
#include "platform/system/time_source.h"
#include "core/composition/feedback.h"
#include "core/router/app_router.h"
#include "core/utils/ui_language.h"
#include "platform/state/provider_container.h"
#include "l10n/catalogues.h"

namespace sarvel {

namespace {

// True, false, or none when closed without an answer (its close button, a click outside).
QCoro::Task<std::optional<bool>> printActionsAskNotes(QWidget *context) {
  // The texts follow the locale of the widget that asked; without a widget the default locale
  // decides.
  const UiLang lang = byLocalizationClass(languageCodeOf(context ? context->locale() : QLocale()));
  const QString message =
      catalogueOf(lang).translate("RecordPrintFlow", "Czy chcesz dołączyć dodatkowe uwagi (notatki) zapisane w bazie danych do generowanego wydruku?");
  const QString title = catalogueOf(lang).translate("RecordPrintFlow", "Czy dołączyć uwagi?");
  const QString decline = catalogueOf(lang).translate("RecordPrintFlow", "Nie dołączaj");
  const QString accept = catalogueOf(lang).translate("RecordPrintFlow", "Dołącz uwagi");
  // The texts are captured by value because this function is not a coroutine itself: its locals
  // end as soon as it returns the task.
  std::function<QWidget *(ModalRoute *)> builder = [message, title, decline, accept](ModalRoute *route) -> QWidget * {
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    auto *icon = new QLabel(content);
    icon->setPixmap(UiIcon(WidgetIcon::document).pixmap(24, content->palette().color(QPalette::WindowText),
                                                        content->devicePixelRatioF()));
    icon->setAlignment(Qt::AlignTop);
    row->addWidget(icon);
    auto *text = new QLabel(message, content);
    text->setObjectName(QStringLiteral("printNotesMessage"));
    text->setWordWrap(true);
    row->addWidget(text, 1);
    const AppTheme &t = currentTheme();
    auto *no = new QPushButton(decline, content);
    no->setObjectName(QStringLiteral("printNotesDecline"));
    no->setCursor(Qt::PointingHandCursor);
    no->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; color: %1; padding: 8px 14px; "
                                     "font-weight: 600; }")
                          .arg(cssColor(t.scheme.primary)));
    auto *yes = new QPushButton(accept, content);
    yes->setObjectName(QStringLiteral("printNotesAccept"));
    yes->setDefault(true);
    yes->setCursor(Qt::PointingHandCursor);
    yes->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 8px; "
                                      "padding: 8px 16px; font-weight: 600; }")
                           .arg(cssColor(t.scheme.primary), cssColor(t.scheme.onPrimary)));
    // The route is also the context object of both connections, so Qt drops them when the route is
    // destroyed and the captured pointer is not used after that.
    QObject::connect(no, &QPushButton::clicked, route, [route] { route->pop(false); });
    QObject::connect(yes, &QPushButton::clicked, route, [route] { route->pop(true); });
    AppDialog::Params p;
    p.title = title;
    p.icon = WidgetIcon::document;
    p.content = content;
    p.actions = std::vector<QWidget *>{no, yes};
    p.width = 460;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("printNotesDialog"));
    return dialog;
  };
  return showPremiumDialog<bool>(context, builder);
}

// What differs from one document to another in printActionsRun. The factories below fill it by
// position, and the two flags are neighbouring bools, so reordering the fields would still compile
// but swap their meaning.
struct PrintFlowSteps {
  RecordDocumentAsk ask;
  // Asked with the given record too (a form filled from it), not only without one.
  bool alwaysAsks = false;
  // When this is false no question is shown and the maker receives true for the notes.
  bool asksForNotes = false;
  // Called with the parish, the final record and the notes answer. Its result must carry a
  // regenerate function, which does the first layout as well as the later ones.
  RecordDocumentMaker maker;
};

// The order of the steps matters: a missing parish ends the run before the user is asked anything,
// and the PDF state is touched only after the layout has succeeded.
QCoro::Task<> printActionsRun(QWidget *context, platform::state::ProviderContainer &container, PrintFeedback feedback,
                              std::optional<PrintableRecord> record, PrintFlowSteps steps) {
  // Turns null if the widget is destroyed while the coroutine is suspended; the raw context
  // pointer must not be used after the first wait.
  QPointer<QWidget> guard(context);
  platform::state::ProviderContainer *c = &container;
  // The container is held by a plain pointer, which does not keep it alive. The weak pointer tells
  // after a wait whether the container still exists, so test it before using c again.
  const std::weak_ptr<bool> life = container.lifetime();
  // A feedback callback, when given, replaces the app's own messages. Without one the colour picks
  // the kind: red shows an error, any other colour a warning.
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
    // A loader that throws counts as no parish, so both cases lead to the same missing
    // configuration message.
    parish.reset();
  }
  if (life.expired()) co_return;
  if (!parish) {
    report(RecordPrintFlow::missingConfigurationText(), PrintColours::orange());
    co_return;
  }
  // With a record and alwaysAsks false this is skipped and the record is printed as given.
  // Otherwise the answer replaces the record, and an empty answer ends the run without a message.
  if (!record || steps.alwaysAsks) {
    auto asking = steps.ask(guard, *c, record);
    record = co_await asking;
    if (!record || life.expired() || !guard) co_return;
  }
  bool includeNotes = true;
  if (steps.asksForNotes) {
    auto asking = printActionsAskNotes(guard);
    // Closed without an answer: the notes are printed.
    includeNotes = (co_await asking).value_or(true);
    // The widget is not required from here on: the document is still generated and stored without
    // it, and only the messages on failure and the preview depend on it.
    if (life.expired()) co_return;
  }
  PrintDocumentContext document;
  document.language = documentLanguageOrPolish(RecordPrintFlow::documentLanguage(*c));
  document.style = c->read(pdfGeneratorNotifierProvider).selectedStyle;
  // The day of issue is the local day, not the UTC one: at 23:30 UTC on 31 May, a machine two
  // hours ahead of UTC issues the document on 1 June.
  document.issued = platform::system::nowUtc().toLocalTime().date();
  PreparedDocument prepared;
  QByteArray bytes;
  // The error text is kept instead of reported inside the handler, so that the lifetime check
  // below comes first.
  std::optional<QString> failure;
  try {
    auto preparing = steps.maker(*parish, *record, includeNotes);
    prepared = co_await preparing;
    auto laying = prepared.regenerate(document);
    bytes = co_await laying;
  } catch (const std::exception &e) {
    failure = QString::fromUtf8(e.what());
  }
  if (life.expired()) co_return;
  if (failure) {
    if (guard) report(RecordPrintFlow::generationErrorText(*failure), PrintColours::red());
    co_return;
  }
  // Laid out again with the same record and parish, on the day of issue, in the chosen language and style.
  const QDate issued = document.issued;
  const auto layOut = prepared.regenerate;
  // Captures the layout function and the date by value, since this coroutine has ended by the time
  // the preview calls back. The date is put back on each call: a document issued on 31 May and
  // laid out again in another language on 1 June still says 31 May.
  PdfDocumentCallback regenerate = [layOut, issued](PrintDocumentContext again) {
    again.issued = issued;
    return layOut(std::move(again));
  };
  // The state has to hold the document before the preview opens. If the widget has gone, the
  // document stays stored and no page is opened.
  c->notifier(pdfGeneratorNotifierProvider)
      .setPdfDocument(bytes, prepared.subtitle, prepared.title, document.language, regenerate, prepared.readsStyle);
  if (guard) openPdfPreview(guard, *c);
}

}  // namespace

// Returns a reference to one shared function object, so assigning to it changes what later
// openPdfPreview calls do. The default pushes the pdfPreview route and does nothing when there is
// no router.
PdfPreviewOpener &pdfPreviewOpener() {
  static PdfPreviewOpener opener = [](QWidget *, platform::state::ProviderContainer &container) {
    const auto router = container.read(routerProvider);
    if (router) router->push(router->namedLocation(QStringLiteral("pdfPreview")));
  };
  return opener;
}

void openPdfPreview(QWidget *context, platform::state::ProviderContainer &container) {
  // An opener that has been set to an empty function makes this a no-op instead of a throwing
  // call.
  if (const auto &open = pdfPreviewOpener()) open(context, container);
}

// The container must outlive the task, because it is used again after the wait to open the
// preview.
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
  // A widget that was destroyed or hidden during generation gets no preview, so a user who has
  // moved on is not pulled to another page.
  if (guard && guard->isVisible()) openPdfPreview(guard, *container);
}

QString RecordPrintFlow::missingConfigurationText() {
  return QCoreApplication::translate("RecordPrintFlow", "Brak konfiguracji parafii. Uzupełnij dane w ustawieniach.");
}

QString RecordPrintFlow::documentLanguage(platform::state::ProviderContainer &container) {
  const std::optional<QString> chosen = container.read(localeNotifierProvider);
  // Reduces the chosen locale to its language part: "en" becomes the locale name "en_US" and then
  // "en". No choice, or an empty one, gives "pl".
  return chosen && !chosen->isEmpty() ? QLocale(*chosen).name().section(QLatin1Char('_'), 0, 0) : QStringLiteral("pl");
}

QString RecordPrintFlow::generationErrorText(const QString &error) {
  // Drops the text up to the first ": ", so "Exception: No data" is shown as "No data". Later
  // separators stay, and a text that ends right after the first one, such as "Failed: ", is kept
  // whole because nothing would be left.
  const qsizetype at = error.indexOf(QStringLiteral(": "));
  const QString reason = at < 0 || at >= error.size() - 2 ? error : error.mid(at + 2);
  return QCoreApplication::translate("RecordPrintFlow", "Błąd generowania: %1").arg(reason);
}

namespace {

// The handler keeps its own copy of the steps and passes a copy to each run, so one definition can
// be used for printing repeatedly.
SacramentPrintDefinition printFlowDefinition(QString id, QString title, QString description, UiIcon icon,
                                             PrintFlowSteps steps) {
  SacramentPrintDefinition d;
  d.id = std::move(id);
  d.title = std::move(title);
  d.description = std::move(description);
  d.icon = icon;
  d.handler = [steps](QWidget *context, platform::state::ProviderContainer &container, PrintFeedback feedback,
                      std::optional<PrintableRecord> record) {
    return printActionsRun(context, container, std::move(feedback), std::move(record), steps);
  };
  return d;
}

}  // namespace

// Here pick runs only when the handler gets no record; a given record goes straight to the notes
// question, if there is one, and then to the maker.
SacramentPrintDefinition RecordPrintFlow::recordDocument(QString id, QString title, QString description, UiIcon icon,
                                                         RecordDocumentAsk pick, bool asksForNotes,
                                                         RecordDocumentMaker maker) {
  return printFlowDefinition(std::move(id), std::move(title), std::move(description), icon,
                             PrintFlowSteps{std::move(pick), false, asksForNotes, std::move(maker)});
}

// Here ask runs even with a given record, which it receives as a starting point. There is no notes
// question, so the maker gets true for the notes.
SacramentPrintDefinition RecordPrintFlow::askedDocument(QString id, QString title, QString description, UiIcon icon,
                                                        RecordDocumentAsk ask, RecordDocumentMaker maker) {
  return printFlowDefinition(std::move(id), std::move(title), std::move(description), icon,
                             PrintFlowSteps{std::move(ask), true, false, std::move(maker)});
}

}  // namespace sarvel
