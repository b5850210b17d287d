/*
 * Prints the first communion documents, which can be filled in by hand and so need no list of
 * records to choose from. A definition's handler starts communionPrintRun, which loads the parish,
 * shows a form when there is no record or the document requires one, and generates the PDF. The
 * form's answers come back as a PrintableRecord, so typed and stored data take the same path from
 * there on. The result goes into the PDF state with a callback for later layouts, and then the
 * preview opens.
 */
#include <QDate>
#include <QFormLayout>
#include <QLineEdit>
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
#include "core/utils/ui_language.h"
#include "platform/state/provider_container.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

// The fields a document's dialog asks for, filled from the record where it has them.
QCoro::Task<std::optional<PrintableRecord>> communionPrintAsk(QWidget *context, QString title, QStringList labels,
                                                              std::optional<PrintableRecord> from) {
  // The builder holds copies of the labels and the source record, and the button handler copies
  // them again, since it runs long after the builder has returned.
  std::function<QWidget *(ModalRoute *)> builder = [title, labels, from](ModalRoute *route) -> QWidget * {
    auto *content = new QWidget;
    auto *form = new QFormLayout(content);
    form->setContentsMargins(0, 0, 0, 0);
    // Keeps the edits in the order of the labels. The handler below reads the first one without a
    // check, so the labels must not be empty and the person's name has to come first.
    std::vector<QLineEdit *> edits;
    for (int i = 0; i < labels.size(); ++i) {
      auto *edit = new QLineEdit(content);
      edit->setObjectName(QStringLiteral("printField%1").arg(i));
      // Fields are matched by their exact label text, so a label that differs from the record's in
      // a single character leaves its edit blank. If the record repeats a label, the last value
      // wins.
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
      // A new record is built instead of changing the old one: it keeps the id and takes the name
      // as its label. Fields of the source record that the form does not show are not carried
      // over.
      PrintableRecord r;
      r.id = from ? from->id : QString();
      r.label = edits.front()->text().trimmed();
      // Blank answers are kept as fields with an empty value, so the fields match the labels in
      // number and order.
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
  // Cancelling pops no value, which reaches the caller as an empty result.
  auto showing = showPremiumDialog<PrintableRecord>(context, builder);
  co_return co_await showing;
}

// Taking everything by value lets the task run after the callback that created it has returned;
// the generator itself is synchronous.
QCoro::Task<QByteArray> communionPrintRegenerate(PrintDocumentGenerator<PrintableRecord> generate, PrintableRecord record,
                                                 PrintParish parish, PrintParishImages images,
                                                 PrintDocumentContext context) {
  co_return generate(record, parish, images, context).bytes;
}

// `asks`: the fields of the dialog; the record's own fields are printed when
// there is a record and the document does not always ask.
QCoro::Task<> communionPrintRun(QWidget *context, platform::state::ProviderContainer &container, PrintFeedback feedback,
                                std::optional<PrintableRecord> record, QString title, QStringList asks,
                                bool alwaysAsks) {
  // The widget may be destroyed while the form is open or the data is loading; the guard then
  // reads as null.
  QPointer<QWidget> guard(context);
  platform::state::ProviderContainer *c = &container;
  // Watches the container without owning it. After each wait it must be tested before c is used.
  const std::weak_ptr<bool> life = container.lifetime();
  const auto report = [feedback, guard](const QString &message, const QColor &colour) {
    if (feedback) feedback(message, colour);
    else if (colour == PrintColours::red()) showInfoError(guard, message);
    else showWarning(guard, message);
  };
  std::optional<PrintParish> parish;
  try {
    // Reading the provider is inside the try block too, so a failure there also ends in the
    // missing configuration message.
    const PrintParishLoader loader = c->read(printParishProvider);
    auto loading = loader();
    parish = co_await loading;
  } catch (...) {
    parish.reset();
  }
  if (life.expired()) co_return;
  if (!parish) {
    report(SacramentPrintActions::missingConfigurationText(), PrintColours::orange());
    co_return;
  }
  // The memento with a given record skips the form and prints the record's own fields. Without a
  // record the form opens blank, and the consent opens it in both cases, filled from the record if
  // there is one.
  if (!record || alwaysAsks) {
    auto asking = communionPrintAsk(guard, title, asks, record);
    record = co_await asking;
    if (!record || life.expired()) co_return;
  }
  // Comes after the form, so cancelling it does not load any images.
  auto readingImages = loadPrintParishImages(*parish);
  const PrintParishImages images = co_await readingImages;
  if (life.expired()) co_return;
  PrintDocumentContext document;
  document.language = documentLanguageOrPolish(languageCodeOf(QLocale()));
  document.style = c->read(pdfGeneratorNotifierProvider).selectedStyle;
  // The local calendar day, which can be one day away from the UTC date around midnight.
  document.issued = platform::system::nowUtc().toLocalTime().date();
  // These documents are generated without notes, so there is no question about them in this
  // sequence.
  const PrintDocumentGenerator<PrintableRecord> generate = SacramentRecordDocument::generator(title, false);
  QByteArray bytes;
  try {
    // Nothing suspends between the last lifetime check and the storing of the document, so c stays
    // usable on this path.
    bytes = generate(*record, *parish, images, document).bytes;
  } catch (const std::exception &e) {
    report(QStringLiteral("Błąd generowania: ") + QString::fromUtf8(e.what()), PrintColours::red());
    co_return;
  }
  const PrintableRecord chosen = *record;
  const PrintParish from = *parish;
  const QDate issued = document.issued;
  // Holds copies, because the coroutine's locals are gone when the preview asks for another
  // layout. The language and style may change then, but the day of issue is put back to the first
  // one.
  PdfDocumentCallback regenerate = [generate, chosen, from, images, issued](PrintDocumentContext again) {
    again.issued = issued;
    return communionPrintRegenerate(generate, chosen, from, images, std::move(again));
  };
  // The label is the name typed into the form, or the record's own label when the form was
  // skipped.
  c->notifier(pdfGeneratorNotifierProvider).setPdfDocument(bytes, chosen.label, title, document.language, regenerate);
  if (guard) openPdfPreview(guard, *c);
}

// The title has three uses, as the definition's title, the form's heading and the document's
// title, so it is copied here while the id and the description are moved.
SacramentPrintDefinition communionPrintDefinition(QString id, QString title, QString description, UiIcon icon,
                                                  QStringList asks, bool alwaysAsks) {
  SacramentPrintDefinition d;
  d.id = std::move(id);
  d.title = title;
  d.description = std::move(description);
  d.icon = icon;
  d.handler = [title, asks, alwaysAsks](QWidget *context, platform::state::ProviderContainer &container,
                                        PrintFeedback feedback, std::optional<PrintableRecord> record) {
    return communionPrintRun(context, container, std::move(feedback), std::move(record), title, asks, alwaysAsks);
  };
  return d;
}

}  // namespace

// The record source is unused: printing without a record opens a blank form instead of a picker.
std::vector<SacramentPrintDefinition> SacramentPrintActions::firstCommunions(PrintableRecordsSource) {
  // The memento is made of these fields of a record; the consent asks for its own.
  const QStringList memento = {QStringLiteral("Imię i nazwisko"), QStringLiteral("Data I Komunii"),
                               QStringLiteral("Celebrans"), QStringLiteral("Parafia chrztu"),
                               QStringLiteral("Data chrztu")};
  // A label shared with the record is filled in beforehand. A record with the memento's fields
  // fills the name and the communion date here, and leaves the communion parish and the parents
  // blank for typing.
  const QStringList consent = {QStringLiteral("Imię i nazwisko"), QStringLiteral("Parafia I Komunii"),
                               QStringLiteral("Data I Komunii"), QStringLiteral("Rodzice")};
  return {
      communionPrintDefinition(QStringLiteral("first_communion_certificate"), QStringLiteral("Pamiątka I Komunii Świętej"),
                               QStringLiteral("Elegancka pamiątka I Komunii Świętej (A4)"), AppIcon::volunteerActivism,
                               memento, false),
      communionPrintDefinition(QStringLiteral("first_communion_consent"),
                               QStringLiteral("Zgoda na I Komunię poza parafią"),
                               QStringLiteral("Zgoda proboszcza na przystąpienie do I Komunii poza parafią (A4)"),
                               AppIcon::church, consent, true),
  };
}

}  // namespace sarvel
