/*
 * Produces the PDF previews of four register books and reports their course through the state of
 * pdfGeneratorNotifierProvider. Each public preview method pairs a reader, which turns the
 * register's records into table rows, with a PreviewBook of texts and column widths, and passes
 * both to the one coroutine runPreview. That coroutine reads, lays out and publishes the bytes, or
 * saves them if the preview was closed meanwhile. Runs share a global ticket and the container's
 * lifetime token; both must be checked after every wait before the state is touched. Titles can
 * also start a preview through previewByTitle.
 */
#include "features/printouts/presentation/notifiers/register_book_previews.h"

#include <QCoreApplication>

#include "core/error/exceptions.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/print_text_look.h"
#include "core/parish/domain/entities/parish_configuration.h"
#include "core/parish/providers/parish_context_providers.h"
#include "core/printouts/styled_list_document.h"
#include "features/printouts/presentation/utils/printout_i18n.h"
#include "features/printouts/presentation/utils/printout_standards.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "features/sacraments/confirmations/presentation/providers/confirmation_list_providers.h"
#include "features/sacraments/funerals/presentation/providers/funeral_providers.h"
#include "features/sacraments/marriages/presentation/providers/marriage_providers.h"
#include "platform/pdf/pdf_page.h"
#include "platform/state/provider_future.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include "core/registers/register_field_roles.h"
#include "features/sacraments/marriages/domain/entities/marriage_kind.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"

namespace sarvel {

namespace {

using Container = platform::state::ProviderContainer;

// The number of the last preview started; a run that is no longer the last keeps its result to itself.
quint64 &previewTicket() {
  // One counter for the whole process, shared by all books and containers, so starting any preview
  // retires the one before it. It is a plain number without locking, so starts and checks belong
  // on one thread.
  static quint64 ticket = 0;
  return ticket;
}

// All that sets one book apart from another, apart from its rows. It is passed to runPreview by
// value and so lives in the coroutine's frame. The headers, fixed widths and weights are parallel
// lists: each needs one entry per column, in the order in which the book's row function returns
// its cells.
struct PreviewBook {
  QString title;          // of the dialog, in the interface language
  QString documentTitle;  // the PDF's own, in Polish as the book is
  // Kept untranslated because the plural form depends on the number of rows, known only after
  // reading. The pointer must refer to a string literal or something else that lives as long.
  const char *countText = "";  // the dialog's subtitle: a numerus text of "RegisterBookPreviews", %n the rows
  QString type;
  QString previewSubtitle;
  QString pageTitle;
  QString noRecords;
  // The failure texts need a %1, which receives the description of the error.
  QString readFailure;
  QString layoutFailure;
  // A book finished after its dialog closed is saved under this name; a failed save is told with this prefix.
  QString baseName;
  QString saveFailure;
  QStringList headers;
  // A column has either a fixed width or a weight, and 0 in the other list: the number column is
  // fixed, the rest share by weight.
  std::vector<qreal> fixed;
  std::vector<qreal> weights;
  bool landscapeA5 = true;
  // The initializer runs whenever a PreviewBook is made, so the text is in the interface language
  // of that moment.
  QString readingMessage = QCoreApplication::translate("RegisterBookPreviews", "Pobieranie danych...");
  // Written once the records are in, before the rows are made (none: skipped).
  QString processingMessage;
  // The book's own page elements, where it has them.
  std::function<void(StyledListInput &)> pageElements;
};

// Missing, empty and blank text all become "-". Any other text is returned untrimmed: " a " keeps
// its spaces.
QString previewDash(const std::optional<QString> &v) {
  return v && !v->trimmed().isEmpty() ? *v : QStringLiteral("-");
}

// A register's rows, read afresh: the one part of a preview that knows the register's entry type.
using PreviewRows = QCoro::Task<std::vector<QStringList>>;

// The provider and the row function are passed as pointers, which are copied into the coroutine's
// frame; the provider must live until the read ends. A failed read throws out of the co_await here
// and reaches runPreview through the returned task.
template <typename Entry>
PreviewRows readPreviewRows(Container *c, const platform::state::FutureProvider<std::vector<Entry>> *all,
                            QStringList (*rowOf)(const Entry &, int)) {
  // Must come before futureValue: without it a provider that has already loaded could answer with
  // the records it holds.
  c->invalidate(*all);
  auto reading = platform::state::futureValue(*c, *all);
  const std::vector<Entry> entries = co_await reading;
  std::vector<QStringList> rows;
  rows.reserve(entries.size());
  int position = 0;
  // The position is raised before use, so the first row is number 1. It counts in the order the
  // provider gives and is not the act number.
  for (const Entry &e : entries) rows.push_back(rowOf(e, ++position));
  co_return rows;
}

// One coroutine for every register's preview; only the reading knows the entry type.
QCoro::Task<> runPreview(Container *c, std::function<PreviewRows()> read, PreviewBook book) {
  // A weak reference to the container's lifetime. Once it has expired, the pointer c must not be
  // used, and that can happen during any co_await below.
  const std::weak_ptr<bool> life = c->lifetime();
  // If this run takes ticket 1 and another preview starts while it waits, the counter becomes 2;
  // on waking, this run finds 1 != 2 and ends without touching the state the newer one now owns.
  const quint64 ticket = ++previewTicket();
  // Used just up to the first co_await. After a wait the notifier is fetched from the container
  // again, once the lifetime has been checked.
  auto *holder = &c->notifier(pdfGeneratorNotifierProvider);
  holder->enablePreviewMode();
  // Clears the bytes, the error and the file path of an earlier book, so nothing of it shows while
  // this one is being made.
  holder->setState(holder->state().copyWith({.status = PdfGenerationStatus::generating,
                                             .title = book.title,
                                             .subtitle = QCoreApplication::translate("RegisterBookPreviews", "Pobieranie danych z bazy..."),
                                             .progress = 0.0,
                                             .progressMessage = QCoreApplication::translate("RegisterBookPreviews", "Inicjalizacja..."),
                                             .clearBytes = true,
                                             .clearErrorMessage = true,
                                             .clearGeneratedFilePath = true}));
  // Publishes an error unless the container is gone or a newer preview has begun, so a catch block
  // can call it without checking first. The lifetime is tested before c is used. It does not end
  // the run: each caller must co_return after it.
  const auto fail = [c, life, ticket](const QString &message) {
    if (life.expired() || ticket != previewTicket()) return;
    auto &h = c->notifier(pdfGeneratorNotifierProvider);
    h.setState(h.state().copyWith({.status = PdfGenerationStatus::error,
                                   .errorMessage = message,
                                   .clearBytes = true,
                                   .clearProgress = true,
                                   .clearProgressMessage = true}));
  };
  // Copied once, so the whole document uses one state of the parish data even if the settings
  // change during the waits. It is checked before the read, as no book can be made without it.
  const std::optional<ParishConfiguration> configuration = c->read(parishConfigurationProvider);
  if (!configuration) {
    fail(QCoreApplication::translate("RegisterBookPreviews", "Brak konfiguracji parafii. Skonfiguruj parafię w ustawieniach."));
    co_return;
  }
  std::vector<QStringList> rows;
  try {
    holder->setState(holder->state().copyWith(
        {.progress = 0.2, .progressMessage = book.readingMessage}));
    // The reader is called inside the try, so an error on starting it is handled like one raised
    // while waiting.
    auto reading = read();
    rows = co_await reading;
  } catch (...) {
    // std::current_exception() yields the error only while it is being handled, so the description
    // is made here inside the catch.
    fail(QString(book.readFailure).arg(describeError(std::current_exception())));
    co_return;
  }
  // The first point after the read where the state may be touched again, hence the check. A
  // retired run ends silently, without an error.
  if (life.expired() || ticket != previewTicket()) co_return;
  if (!book.processingMessage.isEmpty()) {
    auto &h = c->notifier(pdfGeneratorNotifierProvider);
    h.setState(h.state().copyWith({.progress = 0.5, .progressMessage = book.processingMessage}));
  }
  // An empty register is reported as an error with the book's own text, and no PDF is made.
  if (rows.empty()) {
    fail(book.noRecords);
    co_return;
  }
  auto &h = c->notifier(pdfGeneratorNotifierProvider);
  QVariantMap metadata;
  metadata.insert(QStringLiteral("generatedAt"), platform::system::nowUtc().toLocalTime());
  metadata.insert(QStringLiteral("type"), book.type);
  // The count is taken now because the rows are moved into the layout input further down.
  metadata.insert(QStringLiteral("recordsCount"), qlonglong(rows.size()));
  const int count = int(rows.size());
  // Passing the count makes translate() choose the plural form and put the number in place of %n:
  // 12 rows with the Polish funeral text read "Lista 12 pogrzebów".
  h.setState(h.state().copyWith({.subtitle = QCoreApplication::translate("RegisterBookPreviews", book.countText, nullptr, count),
                                 .metadata = metadata,
                                 .progress = 0.7,
                                 .progressMessage = QCoreApplication::translate("RegisterBookPreviews", "Generowanie PDF...")}));
  // Declared outside the try because both endings below, saving and previewing, need the bytes.
  QByteArray bytes;
  try {
    StyledListInput input;
    input.documentTitle = book.documentTitle;
    input.pageTitle = book.pageTitle;
    input.headers = book.headers;
    input.fixedWidths = book.fixed;
    input.weights = book.weights;
    input.landscapeA5 = book.landscapeA5;
    // A style without the page header prints no page title either (the baptisms list has its own title block).
    input.titleInBodyWithoutHeader = false;
    // The style is fixed here: a change made during the waits below does not affect this run. It
    // is read before the next co_await, after which the reference h must not be used.
    input.style = h.state().selectedStyle;
    input.hasParish = true;
    input.parishName = configuration->name();
    input.diocese = configuration->diocese().value_or(QString());
    const QString street = configuration->addressStreet().value_or(QString());
    const QString city = configuration->addressCity().value_or(QString());
    // The address is set only when there is a street or a city; a postal code alone leaves it
    // empty.
    if (!street.isEmpty() || !city.isEmpty())
      input.address = street + QLatin1Char(' ') + city + QLatin1Char(' ') + configuration->addressPostalCode().value_or(QString());
    input.phone = configuration->phoneNumber().value_or(QString());
    input.email = configuration->email().value_or(QString());
    input.printedAt = platform::system::nowUtc().toLocalTime();
    // The context is loaded for Polish whatever the interface language, matching the book's Polish
    // headings.
    auto loading = loadDocumentContext(*configuration, QStringLiteral("pl"), input.style);
    const DocumentContext context = co_await loading;
    if (life.expired() || ticket != previewTicket()) co_return;
    // The logo and the signature must be in place before pageElements runs, as the baptism list's
    // function takes its copy of the signature from the input at that moment.
    input.logo = context.assets.logo;
    input.signature = context.assets.signature;
    if (book.pageElements) book.pageElements(input);
    // Leaves the local list without its contents, so the rows must not be read after this.
    input.rows = std::move(rows);
    bytes = StyledListLayout::layOut(input).bytes;
  } catch (...) {
    fail(QString(book.layoutFailure).arg(describeError(std::current_exception())));
    co_return;
  }
  // No wait lies between the last lifetime check and this read, so c is still valid here. A
  // co_await added in between would need a new check.
  if (!c->read(pdfGeneratorNotifierProvider).isPreviewMode) {
    // The dialog was closed while the book was laid out: it goes to the save dialog instead.
    std::optional<QString> path;
    try {
      auto saving = PdfGeneratorNotifier::saveToDownloads(bytes, book.baseName);
      path = co_await saving;
    } catch (const PdfGeneratorException &e) {
      fail(QString(book.saveFailure).arg(e.message()));
      co_return;
    } catch (...) {
      fail(QString(book.layoutFailure).arg(describeError(std::current_exception())));
      co_return;
    }
    // Saving was another wait, so the run must prove again that it is still the current one.
    if (life.expired() || ticket != previewTicket()) co_return;
    auto &saved = c->notifier(pdfGeneratorNotifierProvider);
    // The path is optional: the run ends in success with the bytes kept even if saving returned no
    // path. The subtitle with the row count stays as it was.
    PdfGeneratorState next = saved.state().copyWith({.status = PdfGenerationStatus::success,
                                                     .pdfBytes = bytes,
                                                     .generatedFilePath = path,
                                                     .clearErrorMessage = true,
                                                     .clearProgress = true,
                                                     .clearProgressMessage = true});
    // Goes up by one for each finished book, so two results can be told apart without comparing
    // their bytes. It is based on the state as it is now, after the waits.
    next.revision = saved.state().revision + 1;
    saved.setState(std::move(next));
    co_return;
  }
  auto &done = c->notifier(pdfGeneratorNotifierProvider);
  // The usual ending, with the dialog still open: the row count in the subtitle gives way to the
  // preview's subtitle, and no file is written.
  PdfGeneratorState next = done.state().copyWith({.status = PdfGenerationStatus::success,
                                                  .pdfBytes = bytes,
                                                  .subtitle = book.previewSubtitle,
                                                  .clearErrorMessage = true,
                                                  .clearProgress = true,
                                                  .clearProgressMessage = true});
  next.revision = done.state().revision + 1;
  done.setState(std::move(next));
}

// Six columns, in the order of funeralRow(). The texts for the dialog are translated; those that
// are printed stay Polish literals.
PreviewBook funeralPreview() {
  PreviewBook b;
  b.title = QCoreApplication::translate("RegisterBookPreviews", "Księga Pogrzebów");
  b.documentTitle = QStringLiteral("Księga Pogrzebów");
  b.baseName = QStringLiteral("ksiega_pogrzebow");
  // The macro just marks the text for the translation tools and returns it unchanged; runPreview
  // translates it with the count.
  b.countText = QT_TRANSLATE_N_NOOP("RegisterBookPreviews", "Lista %n pogrzebów");
  b.type = QStringLiteral("funeral_book");
  b.previewSubtitle = QCoreApplication::translate("RegisterBookPreviews", "Podgląd Księgi Pogrzebów");
  b.pageTitle = QStringLiteral("KSIĘGA POGRZEBÓW");
  b.noRecords = QCoreApplication::translate("RegisterBookPreviews", "Brak danych pogrzebów w bazie danych");
  b.readFailure = QCoreApplication::translate("RegisterBookPreviews", "Błąd pobierania danych pogrzebów: %1");
  b.layoutFailure = QCoreApplication::translate("RegisterBookPreviews", "Błąd generowania księgi pogrzebów: %1");
  // A failed save is told with the same words as a failed layout.
  b.saveFailure = b.layoutFailure;
  b.headers = {QStringLiteral("Lp."), QStringLiteral("Zmarły"), QStringLiteral("Data zgonu"),
               QStringLiteral("Miejsce zgonu"), QStringLiteral("Data pogrzebu"), QStringLiteral("Uwagi")};
  // The first column, the row number, is 40 wide; its weight below is 0, and the other five have
  // weights instead.
  b.fixed = {40, 0, 0, 0, 0, 0};
  b.weights = {0, 2, 1.5, 1.5, 1.5, 2};
  return b;
}

// Six columns, in the order of marriageRow(); the spouses, both in one cell, have the largest
// weight, 2.5.
PreviewBook marriagePreview() {
  PreviewBook b;
  b.title = QCoreApplication::translate("RegisterBookPreviews", "Księga Małżeństw");
  b.documentTitle = QStringLiteral("Księga Małżeństw");
  b.baseName = QStringLiteral("ksiega_malzenstw");
  b.countText = QT_TRANSLATE_N_NOOP("RegisterBookPreviews", "Lista %n małżeństw");
  b.type = QStringLiteral("marriage_book");
  b.previewSubtitle = QCoreApplication::translate("RegisterBookPreviews", "Podgląd Księgi Małżeństw");
  b.pageTitle = QStringLiteral("KSIĘGA MAŁŻEŃSTW");
  b.noRecords = QCoreApplication::translate("RegisterBookPreviews", "Brak danych małżeństw w bazie danych");
  b.readFailure = QCoreApplication::translate("RegisterBookPreviews", "Błąd pobierania danych małżeństw: %1");
  b.layoutFailure = QCoreApplication::translate("RegisterBookPreviews", "Błąd generowania księgi małżeństw: %1");
  b.saveFailure = b.layoutFailure;
  b.headers = {QStringLiteral("Lp."), QStringLiteral("Małżonkowie"), QStringLiteral("Data ślubu"),
               QStringLiteral("Kapłan"), QStringLiteral("Świadkowie"), QStringLiteral("Uwagi")};
  b.fixed = {40, 0, 0, 0, 0, 0};
  b.weights = {0, 2.5, 1.5, 1.5, 2, 1.5};
  return b;
}

// Five columns, in the order of confirmationRow(): a column added here needs a cell there and an
// entry in both width lists.
PreviewBook confirmationPreview() {
  PreviewBook b;
  b.title = QCoreApplication::translate("RegisterBookPreviews", "Księga Bierzmowania");
  b.documentTitle = QStringLiteral("Księga Bierzmowania");
  b.baseName = QStringLiteral("ksiega_bierzmowania");
  b.countText = QT_TRANSLATE_N_NOOP("RegisterBookPreviews", "Lista %n bierzmowanych");
  b.type = QStringLiteral("confirmation_book");
  b.previewSubtitle = QCoreApplication::translate("RegisterBookPreviews", "Podgląd Księgi Bierzmowania");
  b.pageTitle = QStringLiteral("KSIĘGA BIERZMOWANIA");
  b.noRecords = QCoreApplication::translate("RegisterBookPreviews", "Brak danych bierzmowań w bazie danych");
  b.readFailure = QCoreApplication::translate("RegisterBookPreviews", "Błąd pobierania danych bierzmowań: %1");
  b.layoutFailure = QCoreApplication::translate("RegisterBookPreviews", "Błąd generowania księgi bierzmowania: %1");
  b.saveFailure = b.layoutFailure;
  b.headers = {QStringLiteral("Lp."), QStringLiteral("Imię i nazwisko"), QStringLiteral("Data bierzmowania"),
               QStringLiteral("Biskup"), QStringLiteral("Uwagi")};
  b.fixed = {40, 0, 0, 0, 0};
  b.weights = {0, 2, 1.5, 1.5, 2};
  return b;
}

// Five columns, in the order of baptismRow(). Unlike the other three books it turns off landscape
// A5, shows a processing message at progress 0.5 and brings its own page elements.
PreviewBook baptismPreview() {
  PreviewBook b;
  b.title = QCoreApplication::translate("RegisterBookPreviews", "Lista Chrztów");
  b.documentTitle = QStringLiteral("Lista Chrztów");
  b.baseName = QStringLiteral("lista_chrztow");
  b.countText = QT_TRANSLATE_N_NOOP("RegisterBookPreviews", "Lista %n chrztów");
  b.type = QStringLiteral("baptism_list");
  b.previewSubtitle = QCoreApplication::translate("RegisterBookPreviews", "Podgląd Wszystkie rekordy");
  b.pageTitle = QStringLiteral("LISTA CHRZTÓW");
  b.noRecords = QCoreApplication::translate("RegisterBookPreviews", "Brak danych chrztów w bazie danych");
  b.readFailure = QCoreApplication::translate("RegisterBookPreviews", "Błąd pobierania danych chrztów: %1");
  b.layoutFailure = QCoreApplication::translate("RegisterBookPreviews", "Błąd generowania PDF: %1");
  b.saveFailure = b.layoutFailure;
  b.headers = {QStringLiteral("Lp."), QStringLiteral("Imię (imiona) dziecka"), QStringLiteral("Nazwisko dziecka"),
               QStringLiteral("Chrzest święty dnia"), QStringLiteral("Uwagi")};
  b.fixed = {30, 0, 0, 0, 0};
  b.weights = {0, 2.5, 2, 1.5, 2};
  b.landscapeA5 = false;
  b.readingMessage = QCoreApplication::translate("RegisterBookPreviews", "Pobieranie danych chrztów...");
  b.processingMessage = QCoreApplication::translate("RegisterBookPreviews", "Przetwarzanie danych...");
  // Stored as a function and called by runPreview once the images are loaded, not while the book
  // is being described.
  b.pageElements = &RegisterBookPreviews::baptismListElements;
  return b;
}

}  // namespace

// Changes the table's look and installs blocks for the lead, the title and the footer. The blocks
// are functions run later by the layout, so they capture by value what they need and build new
// boxes on each call.
void RegisterBookPreviews::baptismListElements(StyledListInput &input) {
  namespace pdf = platform::pdf;
  const QColor grey(0x75, 0x75, 0x75);
  input.tablePointSize = 9;
  input.tableHeaderPointSize = 10;
  input.tablePadding = 4;
  input.tableGrid = Qt::black;
  input.tableHeaderFill = QColor(0xF5, 0xF5, 0xF5);
  input.tableHeaderAlign = Qt::AlignHCenter;
  // The print style decides the footer; the body ends with the time of printing without one.
  input.footerOnEveryStyle = false;
  input.lead = [] {
    return pdf::frame(pdf::text(QStringLiteral("Nr aktu chrztu: ") + QString(65, QLatin1Char('.')), printTextLook(12)),
                      QMarginsF(16, 0, 16, 0), 0, Qt::transparent);
  };
  input.titleBlock = [grey] {
    // A spacer 1 high with a grey fill makes a horizontal line, here 300 wide; the line above the
    // signature caption is made the same way.
    pdf::BoxPtr rule = pdf::frame(pdf::spacer(1), 0, 0, Qt::transparent);
    rule->fill = grey;
    rule->width = 300;
    return pdf::column({pdf::text(QStringLiteral("KANCELARYJNA KARTA"), printTextLook(16, true, Qt::black, Qt::AlignHCenter)),
                        pdf::text(QStringLiteral("CHRZTÓW ŚWIĘTEGO"), printTextLook(16, true, Qt::black, Qt::AlignHCenter)),
                        pdf::spacer(8), rule},
                       0, {}, pdf::CrossAxis::Center);
  };
  // A copy of its own for the footer function, which then does not depend on the input object.
  // QImage shares its pixels, so the copy is cheap.
  const QImage signature = input.signature;
  input.footerBlock = [signature, grey](const QString &printed) {
    pdf::TextLook notice = printTextLook(10, false, Qt::black, Qt::AlignHCenter);
    notice.italic = true;
    // Without a signature image an equally high gap of 50 is kept, so the line and the caption
    // stay where they are and there is room to sign by hand.
    pdf::BoxPtr place = signature.isNull() ? pdf::spacer(50) : pdf::image(signature, 50);
    place->width = 150;
    pdf::BoxPtr line = pdf::frame(pdf::spacer(1), 0, 0, Qt::transparent);
    line->fill = grey;
    line->width = 150;
    pdf::BoxPtr signing = pdf::column({place, line, pdf::spacer(4), pdf::text(QStringLiteral("podpis duszpasterza"), notice)},
                                      0, {}, pdf::CrossAxis::Center);
    signing->width = 150;
    // Stacks the framed notice, the signature block and the line with the printing time. In the
    // signature row the empty spacer has all the weight, which pushes the signature to the right;
    // the last row is split evenly.
    return pdf::column(
        {pdf::frame(pdf::text(QStringLiteral("Prosimy o przybycie do kościoła 15 min przed Mszą Świętą i przyniesienie "
                                             "białej szaty, świecy oraz niniejszej kartki."),
                              notice),
                    8, 1, QColor(0xE0, 0xE0, 0xE0), 4),
         pdf::spacer(24), pdf::row({pdf::spacer(0), signing}, {1, 0}), pdf::spacer(16),
         pdf::row({pdf::text(QStringLiteral("Wygenerowano: ") + printed, printTextLook(8, false, grey)),
                   pdf::text(QStringLiteral("System Sarvel - Zarządzanie Parafią"), printTextLook(8, false, grey, Qt::AlignRight))},
                  {1, 1})});
  };
}

// Cuts notes longer than 30 characters and adds three dots: 30 characters stay whole, 31 become 30
// plus "...", 33 in all. Missing notes give an empty cell, not a dash.
QString RegisterBookPreviews::shortNotes(const std::optional<QString> &notes) {
  const QString n = notes.value_or(QString());
  return n.size() > 30 ? n.left(30) + QStringLiteral("...") : n;
}

// The cells follow the headers of funeralPreview(). Place of death and notes show "-" when blank;
// the name and the funeral date come through the field roles.
QStringList RegisterBookPreviews::funeralRow(const Funeral &f, int position) {
  const auto &fields = FuneralKind::fields();
  return {QString::number(position),
          registers::personName(fields, f),
          printout::formatDate(f.deathDate),
          previewDash(registers::roleText(fields, f, registers::FieldRole::DeathPlace)),
          printout::formatDate(registers::roleDate(fields, f)),
          previewDash(f.notes)};
}

QStringList RegisterBookPreviews::marriageRow(const Marriage &m, int position) {
  const QString priest = registers::roleOptional(MarriageKind::fields(), m, registers::FieldRole::Minister)
                             .value_or(QStringLiteral("Ks. Proboszcz"));
  // Trimming removes the space left behind when the recorded priest is an empty string. The
  // fallback texts for the witnesses stand in for missing names, not for empty ones.
  return {QString::number(position),
          m.husbandFirstName + QLatin1Char(' ') + m.husbandLastName + QStringLiteral(" i ") + m.wifeFirstName +
              QLatin1Char(' ') + m.wifeLastName,
          printout::formatDate(m.marriageDate), (QStringLiteral("Proboszcz ") + priest).trimmed(),
          m.husbandWitnessName.value_or(QStringLiteral("Świadek męża")) + QStringLiteral(" / ") +
              m.wifeWitnessName.value_or(QStringLiteral("Świadek żony")),
          previewDash(m.notes)};
}

// The cells follow the headers of confirmationPreview(). The fallback for the minister applies
// when none is recorded; an empty string would be printed as it is.
QStringList RegisterBookPreviews::confirmationRow(const Confirmation &c, int position) {
  return {QString::number(position), c.firstName + QLatin1Char(' ') + c.lastName,
          printout::formatDate(c.dateOfConfirmation), c.givenBy.value_or(QStringLiteral("Ks. Proboszcz")),
          previewDash(c.notes)};
}

// The number carries a full stop here, "1." where the other books print "1", and first and last
// name have separate columns.
QStringList RegisterBookPreviews::baptismRow(const Baptism &b, int position) {
  return {QString::number(position) + QLatin1Char('.'), b.baptizedFirstName(), b.baptizedLastName(),
          printout::formatDate(b.baptismDate()), shortNotes(b.notes())};
}

// Returns the task of runPreview without waiting for it. The lambda holds just the container
// pointer; the provider's address and the row function settle the entry type for the reader.
QCoro::Task<> RegisterBookPreviews::previewFuneralBook(Container *c) {
  return runPreview(c, [c] { return readPreviewRows(c, &allFuneralsProvider, &RegisterBookPreviews::funeralRow); }, funeralPreview());
}
QCoro::Task<> RegisterBookPreviews::previewMarriageBook(Container *c) {
  // Takes the plain marriages, since marriageRow() finds the spouses' names in the marriage
  // itself.
  return runPreview(c, [c] { return readPreviewRows(c, &allMarriagesProvider, &RegisterBookPreviews::marriageRow); }, marriagePreview());
}
QCoro::Task<> RegisterBookPreviews::previewConfirmationBook(Container *c) {
  return runPreview(
      c, [c] { return readPreviewRows(c, &allConfirmationsProvider, &RegisterBookPreviews::confirmationRow); },
      confirmationPreview());
}
QCoro::Task<> RegisterBookPreviews::previewBaptismBook(Container *c) {
  return runPreview(c, [c] { return readPreviewRows(c, &allBaptismsProvider, &RegisterBookPreviews::baptismRow); }, baptismPreview());
}

namespace {

enum class PreviewOfTitle { none, baptisms, confirmations, marriages, funerals };

// The previews' own titles, and those of the printouts page's books of the same registers.
PreviewOfTitle previewOfTitle(const QString &title) {
  // Matches the whole title without regard to case: "KSIĘGA POGRZEBÓW" is found, a title with an
  // extra word or space is not. Only the Polish titles listed here are known.
  const QString t = title.toLower();
  if (t == QStringLiteral("księga chrztów") || t == QStringLiteral("lista chrztów") || t == QStringLiteral("księga ochrzczonych"))
    return PreviewOfTitle::baptisms;
  if (t == QStringLiteral("księga bierzmowania") || t == QStringLiteral("księga bierzmowanych"))
    return PreviewOfTitle::confirmations;
  if (t == QStringLiteral("księga małżeństw")) return PreviewOfTitle::marriages;
  if (t == QStringLiteral("księga pogrzebów") || t == QStringLiteral("księga zmarłych")) return PreviewOfTitle::funerals;
  return PreviewOfTitle::none;
}

}  // namespace

// Uses the same lookup as previewByTitle, so a title accepted here is one that a preview can be
// started for.
bool RegisterBookPreviews::isBookTitle(const QString &title) { return previewOfTitle(title) != PreviewOfTitle::none; }

// True means that a preview was started, not that it succeeded: its outcome appears in the
// generator's state. An unknown title returns false and starts nothing.
bool RegisterBookPreviews::previewByTitle(Container *c, const QString &title) {
  std::function<QCoro::Task<>()> start;
  switch (previewOfTitle(title)) {
    case PreviewOfTitle::baptisms: start = [c] { return previewBaptismBook(c); }; break;
    case PreviewOfTitle::confirmations: start = [c] { return previewConfirmationBook(c); }; break;
    case PreviewOfTitle::marriages: start = [c] { return previewMarriageBook(c); }; break;
    case PreviewOfTitle::funerals: start = [c] { return previewFuneralBook(c); }; break;
    case PreviewOfTitle::none: return false;
  }
  // Nobody awaits the run from here on. It looks after itself through the lifetime and ticket
  // checks in runPreview.
  platform::state::detach(start);
  return true;
}

}  // namespace sarvel
