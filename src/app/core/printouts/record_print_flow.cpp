#include <QDate>
#include <QFormLayout>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "core/presentation/widgets/app_dialog.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/sacrament_print_definition.h"
#include "core/theme/theme_providers.h"
#include "platform/system/time_source.h"
#include "core/ui/app_icons.h"
#include "core/ui/feedback.h"
#include "core/ui/router/app_router.h"
#include "core/utils/ui_language.h"
#include "platform/state/provider_container.h"

namespace sarvel {

namespace {

// The list of records to print one of; the index of the chosen one.
QCoro::Task<std::optional<PrintableRecord>> printActionsChoose(QWidget *context, QString title,
                                                               std::vector<PrintableRecord> records) {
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
    QObject::connect(cancel, &QPushButton::clicked, route, [route] { route->pop(); });
    QObject::connect(choose, &QPushButton::clicked, route, [route, list] {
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
  if (!index || *index < 0 || *index >= int(records.size())) co_return std::nullopt;
  co_return records[std::size_t(*index)];
}

// The fields a document's form asks for, filled from the record where it has them.
QCoro::Task<std::optional<PrintableRecord>> printActionsAsk(QWidget *context, QString title, QStringList labels,
                                                            std::optional<PrintableRecord> from) {
  std::function<QWidget *(ModalRoute *)> builder = [title, labels, from](ModalRoute *route) -> QWidget * {
    auto *content = new QWidget;
    auto *form = new QFormLayout(content);
    form->setContentsMargins(0, 0, 0, 0);
    std::vector<QLineEdit *> edits;
    for (int i = 0; i < labels.size(); ++i) {
      auto *edit = new QLineEdit(content);
      edit->setObjectName(QStringLiteral("printField%1").arg(i));
      if (from)
        for (const auto &[label, value] : from->fields)
          if (label == labels[i]) edit->setText(value);
      form->addRow(labels[i], edit);
      edits.push_back(edit);
    }
    auto *cancel = new QPushButton(QStringLiteral("Anuluj"), content);
    cancel->setObjectName(QStringLiteral("printFieldsCancel"));
    auto *generate = new QPushButton(QStringLiteral("Generuj"), content);
    generate->setObjectName(QStringLiteral("printFieldsGenerate"));
    QObject::connect(cancel, &QPushButton::clicked, route, [route] { route->pop(); });
    QObject::connect(generate, &QPushButton::clicked, route, [route, edits, labels, from] {
      // The document is about a person: without the name there is nothing to print.
      if (edits.front()->text().trimmed().isEmpty()) {
        edits.front()->setFocus();
        return;
      }
      PrintableRecord r;
      if (from) {
        r.id = from->id;
        r.source = from->source;
      }
      r.label = edits.front()->text().trimmed();
      for (std::size_t i = 0; i < edits.size(); ++i) r.fields.emplace_back(labels[int(i)], edits[i]->text().trimmed());
      route->pop(r);
    });
    AppDialog::Params p;
    p.title = title;
    p.icon = AppIcon::print;
    p.content = content;
    p.actions = std::vector<QWidget *>{cancel, generate};
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("printFieldsDialog"));
    return dialog;
  };
  auto showing = showPremiumDialog<PrintableRecord>(context, builder);
  co_return co_await showing;
}

// True, false, or none when closed without an answer.
QCoro::Task<std::optional<bool>> printActionsAskNotes(QWidget *context) {
  const UiLang lang = byLocalizationClass(languageCodeOf(context ? context->locale() : QLocale()));
  ConfirmDialogOptions options;
  options.message = tr4(lang, "Czy chcesz dołączyć dodatkowe uwagi (notatki) zapisane w bazie danych do generowanego wydruku?",
                        "Do you want to include database marginal notes and comments in the generated certificate?",
                        "Desideri includere le annotazioni e note registrate nel database nel documento generato?",
                        "Souhaitez-vous inclure les mentions marginales et remarques enregistrées dans le document généré ?");
  options.confirmText = tr4(lang, "Dołącz uwagi", "Include notes", "Includi note", "Inclure les notes");
  options.cancelText = tr4(lang, "Nie dołączaj", "Do not include", "Non includere", "Ne pas inclure");
  options.isDestructive = false;
  auto asking = showCustomConfirmDialog(
      context, tr4(lang, "Czy dołączyć uwagi?", "Include Notes / Annotations?", "Includere le Note / Annotazioni?",
                   "Inclure les Notes / Annotations ?"),
      options);
  co_return co_await asking;
}

struct PrintFlowSteps {
  PrintableRecordsSource records;
  bool asksForNotes = false;
  QString chooseTitle;
  RecordDocumentAsk ask;
  bool alwaysAsks = false;
  RecordDocumentMaker maker;
};

QCoro::Task<> printActionsRun(QWidget *context, platform::state::ProviderContainer &container, PrintFeedback feedback,
                              std::optional<PrintableRecord> record, PrintFlowSteps steps) {
  QPointer<QWidget> guard(context);
  platform::state::ProviderContainer *c = &container;
  const std::weak_ptr<bool> life = container.lifetime();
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
    parish.reset();
  }
  if (life.expired()) co_return;
  if (!parish) {
    report(RecordPrintFlow::missingConfigurationText(), PrintColours::orange());
    co_return;
  }
  if (steps.ask) {
    if (!record || steps.alwaysAsks) {
      auto asking = steps.ask(guard, record);
      record = co_await asking;
      if (!record || life.expired() || !guard) co_return;
    }
  } else if (!record) {
    std::vector<PrintableRecord> list = steps.records ? steps.records() : std::vector<PrintableRecord>{};
    if (list.empty()) {
      report(tr4(byLocalizationClass(languageCodeOf(QLocale())), "Brak rekordów do wydruku.", "No records to print.",
                 "Nessun record da stampare.", "Aucun enregistrement à imprimer."),
             PrintColours::orange());
      co_return;
    }
    auto choosing = printActionsChoose(guard, steps.chooseTitle, std::move(list));
    record = co_await choosing;
    if (!record || life.expired() || !guard) co_return;
  }
  // A record without notes prints the register's "no notes" line without a question.
  bool includeNotes = true;
  if (steps.asksForNotes && !record->notes.trimmed().isEmpty()) {
    auto asking = printActionsAskNotes(guard);
    // Closed without an answer: the notes are printed.
    includeNotes = (co_await asking).value_or(true);
    if (life.expired()) co_return;
  }
  PrintDocumentContext document;
  document.language = documentLanguageOrPolish(RecordPrintFlow::documentLanguage(*c));
  document.style = c->read(pdfGeneratorNotifierProvider).selectedStyle;
  document.issued = platform::system::nowUtc().toLocalTime().date();
  PreparedDocument prepared;
  QByteArray bytes;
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
  PdfDocumentCallback regenerate = [layOut, issued](PrintDocumentContext again) {
    again.issued = issued;
    return layOut(std::move(again));
  };
  c->notifier(pdfGeneratorNotifierProvider)
      .setPdfDocument(bytes, prepared.subtitle, prepared.title, document.language, regenerate);
  if (guard) openPdfPreview(guard, *c);
}

}  // namespace

PdfPreviewOpener &pdfPreviewOpener() {
  static PdfPreviewOpener opener = [](QWidget *, platform::state::ProviderContainer &container) {
    const auto router = container.read(routerProvider);
    if (router) router->push(router->namedLocation(QStringLiteral("pdfPreview")));
  };
  return opener;
}

void openPdfPreview(QWidget *context, platform::state::ProviderContainer &container) {
  if (const auto &open = pdfPreviewOpener()) open(context, container);
}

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
  if (guard && guard->isVisible()) openPdfPreview(guard, *container);
}

QString RecordPrintFlow::missingConfigurationText() {
  return QStringLiteral("Brak konfiguracji parafii. Uzupełnij dane w ustawieniach.");
}

QString RecordPrintFlow::documentLanguage(platform::state::ProviderContainer &container) {
  const std::optional<QString> chosen = container.read(localeNotifierProvider);
  return chosen && !chosen->isEmpty() ? QLocale(*chosen).name().section(QLatin1Char('_'), 0, 0) : QStringLiteral("pl");
}

QString RecordPrintFlow::generationErrorText(const QString &error) {
  const qsizetype at = error.indexOf(QStringLiteral(": "));
  const QString reason = at < 0 || at >= error.size() - 2 ? error : error.mid(at + 2);
  return QStringLiteral("Błąd generowania: ") + reason;
}

SacramentPrintDefinition RecordPrintFlow::recordDocument(QString id, QString title, QString description, UiIcon icon,
                                                         PrintableRecordsSource records, bool asksForNotes,
                                                         QString chooseTitle, RecordDocumentMaker maker) {
  SacramentPrintDefinition d;
  d.id = std::move(id);
  d.title = std::move(title);
  d.description = std::move(description);
  d.icon = icon;
  PrintFlowSteps steps{std::move(records), asksForNotes, std::move(chooseTitle), {}, false, std::move(maker)};
  d.handler = [steps](QWidget *context, platform::state::ProviderContainer &container, PrintFeedback feedback,
                      std::optional<PrintableRecord> record) {
    return printActionsRun(context, container, std::move(feedback), std::move(record), steps);
  };
  return d;
}

SacramentPrintDefinition RecordPrintFlow::askedDocument(QString id, QString title, QString description, UiIcon icon,
                                                        RecordDocumentAsk ask, bool alwaysAsks,
                                                        RecordDocumentMaker maker) {
  SacramentPrintDefinition d;
  d.id = std::move(id);
  d.title = std::move(title);
  d.description = std::move(description);
  d.icon = icon;
  PrintFlowSteps steps{{}, false, {}, std::move(ask), alwaysAsks, std::move(maker)};
  d.handler = [steps](QWidget *context, platform::state::ProviderContainer &container, PrintFeedback feedback,
                      std::optional<PrintableRecord> record) {
    return printActionsRun(context, container, std::move(feedback), std::move(record), steps);
  };
  return d;
}

QCoro::Task<std::optional<PrintableRecord>> askPrintFields(QWidget *context, QString title, QStringList labels,
                                                           std::optional<PrintableRecord> from) {
  return printActionsAsk(context, std::move(title), std::move(labels), std::move(from));
}

}  // namespace sarvel
