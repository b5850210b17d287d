/*
 * Runs the documents of the printouts workspace as coroutines that start from a page and a
 * provider container. A run first needs a parish configuration with an id, then gathers its input:
 * a picked record, a whole register, coming intentions or yearly statistics. Record documents go
 * through recordHandler to a print definition, register books through bookMaker and bookHandler.
 * Books and booklets put their bytes into the shared PDF notifier before the preview opens,
 * because the preview call itself gets no bytes. The page can be destroyed at any suspension, so
 * code that touches it after a co_await tests a QPointer first, while the container is a raw
 * pointer that must outlive the run.
 */
#include "features/printouts/presentation/pages/printouts_page_handlers.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <limits>

#include "core/error/exceptions.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/pdf_preview_dialog.h"
#include "core/printouts/pdf_worker.h"
#include "core/printouts/sacrament_print_definition.h"
#include "core/providers/repository_providers.h"
#include "features/intentions/intention_providers.h"
#include "core/composition/feedback.h"
#include "core/utils/act_number_sort_utils.h"
#include "features/intentions/data/repositories/intention_repository_impl.h"
#include "features/intentions/gregorian/gregorian_series_wizard_dialog.h"
#include "core/parish/domain/entities/parish_configuration.h"
#include "core/parish/providers/parish_context_providers.h"
#include "features/printouts/data/repositories/pdf_generator_repository.h"
#include "features/printouts/presentation/notifiers/register_book_previews.h"
#include "features/printouts/presentation/dialogs/report_year_dialogs.h"
#include "features/printouts/presentation/dialogs/select_record_dialogs.h"
#include "features/printouts/presentation/services/diocesan_annual_report_pdf_generator.h"
#include "features/printouts/presentation/services/marriage_announcements_booklet_generator.h"
#include "features/printouts/presentation/utils/sacrament_print_actions.h"
#include "features/sacraments/baptisms/presentation/pages/baptism_printable.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "features/sacraments/confirmations/presentation/pages/confirmation_printable.h"
#include "features/sacraments/confirmations/presentation/providers/confirmation_list_providers.h"
#include "features/sacraments/first_communions/presentation/providers/first_communion_list_providers.h"
#include "features/sacraments/funerals/presentation/pages/funeral_printable.h"
#include "features/sacraments/funerals/presentation/providers/funeral_providers.h"
#include "features/sacraments/marriages/presentation/pages/marriage_printable.h"
#include "features/sacraments/marriages/presentation/providers/marriage_providers.h"
#include "platform/state/provider_future.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include "core/registers/register_field_roles.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"
#include "features/sacraments/marriages/domain/entities/marriage_kind.h"

namespace sarvel {

namespace {

using Container = platform::state::ProviderContainer;

// A configuration with an empty id counts as none, so callers have one test for "no parish chosen"
// and can use the id in queries without checking it again.
std::optional<ParishConfiguration> handlerConfiguration(Container *c) {
  std::optional<ParishConfiguration> configuration = c->read(parishConfigurationProvider);
  if (configuration && configuration->id().isEmpty()) configuration.reset();
  return configuration;
}

// Takes its arguments by value because the loop holds a reference into the vector while the
// document is being made; the coroutine frame has to own the definitions until the awaited handler
// ends. An id that matches no definition finishes quietly, without a message.
QCoro::Task<> runPrintDefinition(QWidget *page, Container *c, std::vector<SacramentPrintDefinition> definitions,
                                 QString id, std::optional<PrintableRecord> record) {
  for (const SacramentPrintDefinition &d : definitions) {
    if (d.id != id) continue;
    // The record can be moved inside the loop because the first match returns, so no later turn
    // sees the emptied value.
    auto running = d.handler(page, *c, PrintFeedback(), std::move(record));
    co_await running;
    co_return;
  }
}

using PickPrintable = std::function<QCoro::Task<std::optional<PrintableRecord>>()>;

// The register's picker, and the printable record of what it gave: the one part that knows the record's type.
template <typename Record>
QCoro::Task<std::optional<PrintableRecord>> pickPrintable(QWidget *page, Container *c,
                                                          QCoro::Task<std::optional<Record>> (*pick)(QWidget *, Container &),
                                                          PrintableRecord (*printable)(const Record &)) {
  // The page is not used after this await, so there is no guard here; recordHandler tests its own
  // once the record is back. An exception from the picker also travels there.
  auto picking = pick(page, *c);
  const std::optional<Record> chosen = co_await picking;
  // Nothing chosen stays an empty optional, which recordHandler takes as a cancelled run and ends
  // without a message.
  if (!chosen) co_return std::nullopt;
  co_return printable(*chosen);
}

// Picks a record in the register's picker and prints the definition's document of it.
QCoro::Task<> recordHandler(QWidget *page, Container *c, std::vector<SacramentPrintDefinition> definitions, QString id,
                            PickPrintable pick) {
  // Set before the first suspension, while the page is certainly alive. From the first co_await
  // on, the raw pointer may dangle and the guard is used instead.
  QPointer<QWidget> guard(page);
  // Checked before the picker opens, so the user does not choose a record for a document that
  // cannot be printed.
  if (!handlerConfiguration(c)) {
    showInfoError(page, PrintoutsHandlers::missingConfigurationText());
    co_return;
  }
  // Declared outside the try block because printing happens after it.
  std::optional<PrintableRecord> record;
  try {
    auto picking = pick();
    record = co_await picking;
    // Either the page went away during the picking or the user cancelled; both end the run
    // silently.
    if (!guard || !record) co_return;
  } catch (...) {
    // The failure may arrive after the page is gone, and then there is nowhere to show it.
    if (guard) showInfoError(guard, QCoreApplication::translate("PrintoutsPageHandlers", "Błąd: %1").arg(describeError(std::current_exception())));
    co_return;
  }
  // Runs outside the try block, so an exception from the print definition is not turned into the
  // message above but leaves through this task to whoever awaits it.
  auto running = runPrintDefinition(guard, c, std::move(definitions), id, std::move(record));
  co_await running;
}

// A register book as far as its bytes: nothing when the page went away, `empty` when the register has no entries.
struct BookRun {
  bool empty = false;
  std::optional<Result<QByteArray>> result;
};
using MakeBook = std::function<QCoro::Task<BookRun>(QPointer<QWidget> guard, RegisterBookParish parish)>;

// Works for any register: the entry type, the list type the generator takes, the two sort keys and
// the generator call are passed in. It shows no messages and lets exceptions through, so
// bookHandler decides what the user sees. The provider comes as a pointer and must live until the
// run ends; the handlers below pass the global providers.
template <typename Entry, typename Data>
QCoro::Task<BookRun> makeBook(QPointer<QWidget> guard, Container *c,
                              const platform::state::FutureProvider<std::vector<Entry>> *all,
                              std::function<QString(const Entry &)> act, std::function<int(const Entry &)> year,
                              std::function<QCoro::Task<Result<QByteArray>>(Container *, Data)> produce,
                              RegisterBookParish parish) {
  // The register as it is now, not as it was when the parish was opened.
  c->invalidate(*all);
  auto reading = platform::state::futureValue(*c, *all);
  std::vector<Entry> entries = co_await reading;
  // A default BookRun, with empty false and no result, means the page is gone. The sorting and the
  // PDF work are then skipped.
  if (!guard) co_return BookRun{};
  // Told apart from a vanished page because the user gets a message for this one.
  if (entries.empty()) co_return BookRun{.empty = true};
  // The entries are moved away here, so the emptiness test has to come before. What comes back is
  // ordered by the act and year keys and is the list the book prints.
  auto sorting = sortForBookOnWorker(std::move(entries), act, year);
  std::vector<Entry> sorted = co_await sorting;
  if (!guard) co_return BookRun{};
  Data data(std::move(sorted), parish);
  auto producing = produce(c, std::move(data));
  // No page test follows, since nothing here touches the page afterwards; bookHandler tests its
  // guard as soon as this returns.
  Result<QByteArray> result = co_await producing;
  co_return BookRun{.result = std::move(result)};
}

// Binds everything that depends on the register type and leaves a MakeBook, so that bookHandler
// needs no template. Callers spell out both type arguments because a lambda does not let the
// compiler deduce the parameters of a std::function.
template <typename Entry, typename Data>
MakeBook bookMaker(Container *c, const platform::state::FutureProvider<std::vector<Entry>> *all,
                   std::function<QString(const Entry &)> act, std::function<int(const Entry &)> year,
                   std::function<QCoro::Task<Result<QByteArray>>(Container *, Data)> produce) {
  // This lambda is not a coroutine itself. It calls makeBook, whose frame takes its own copies of
  // the captures, so the running task does not depend on the closure staying alive.
  return [c, all, act, year, produce](QPointer<QWidget> guard, RegisterBookParish parish) {
    return makeBook<Entry, Data>(std::move(guard), c, all, act, year, produce, std::move(parish));
  };
}

// The shared course of the register books: configuration, bytes, then messages or preview. The
// title comes as untranslated Polish source text and serves twice, as the name given to the
// notifier and as the key asked of isBookTitle, so a translated title must not be passed here.
QCoro::Task<> bookHandler(QWidget *page, Container *c, MakeBook make, QString title) {
  QPointer<QWidget> guard(page);
  const std::optional<ParishConfiguration> configuration = handlerConfiguration(c);
  if (!configuration) {
    showInfoError(page, PrintoutsHandlers::missingConfigurationText());
    co_return;
  }
  try {
    // The parish details are taken from the configuration read at the start, so a change of parish
    // during the run does not mix into the book.
    auto making = make(guard, RegisterBookParish::of(*configuration));
    const BookRun run = co_await making;
    // Must come before the outcomes are read, because each of the messages and both previews need
    // a living page.
    if (!guard) co_return;
    if (run.empty) {
      showInfoError(guard, PrintoutsHandlers::emptyRegisterText());
      co_return;
    }
    // Protects the dereference below from a run that ended without a result.
    if (!run.result) co_return;
    const Result<QByteArray> &result = *run.result;
    // A generator reports its failure as a value and its message is shown as it stands; the catch
    // below is for thrown errors and adds the "Błąd" prefix.
    if (result.isFailure()) {
      showInfoError(guard, result.failure().message());
      co_return;
    }
    auto &pdf = c->notifier(pdfGeneratorNotifierProvider);
    // A book the preview dialog can lay out in another print style waits there for confirmation.
    if (RegisterBookPreviews::isBookTitle(title)) {
      // Preview mode and the bytes are both set before the dialog is opened, so it finds them in
      // place.
      pdf.enablePreviewMode();
      pdf.setPdfBytes(result.value(), QCoreApplication::translate("PrintoutsPageHandlers", "Format kancelaryjny (Landscape)"), title);
      // The dialog is not awaited: the handler ends while it may still be open, and an error
      // raised in it later does not reach the catch below.
      platform::state::detach(PdfPreviewDialog::open(guard, *c));
      co_return;
    }
    pdf.setPdfBytes(result.value(), QCoreApplication::translate("PrintoutsPageHandlers", "Format kancelaryjny (Landscape)"), title);
    openPdfPreview(guard, *c);
  } catch (...) {
    if (guard) showInfoError(guard, QCoreApplication::translate("PrintoutsPageHandlers", "Błąd: %1").arg(describeError(std::current_exception())));
  }
}

// Documents opened here carry the page's short preview titles.
constexpr PrintPreviewNaming onPage = PrintPreviewNaming::printoutsPage;

// The year sort key of a book, 0 for a missing date. The date is turned to local time first
// because the year can differ: 2023-12-31 23:30 UTC is already 2024 in Poland.
int bookYear(const QDateTime &date) { return date.isValid() ? date.toLocalTime().date().year() : 0; }

// The act key for registers whose entry number is optional. A missing or blank entry number gives
// way to the certificate number; otherwise it is returned untrimmed, so " 12 " stays " 12 ".
QString bookSecondKey(const std::optional<QString> &entry, const QString &certificate) {
  return entry && !entry->trimmed().isEmpty() ? *entry : certificate;
}

}  // namespace

// Not a coroutine: it forwards the task of recordHandler, which keeps the picking lambda in its
// own frame. The lambda holds the raw page pointer, which is fine because recordHandler calls it
// before its first suspension.
QCoro::Task<> PrintoutsHandlers::baptismDocument(QWidget *page, Container *container, QString definitionId) {
  return recordHandler(page, container, SacramentPrintActions::baptismsFor(onPage), std::move(definitionId),
                       [page, container] {
                         return pickPrintable<Baptism>(page, container, &SelectBaptismDialog::show, &baptismPrintable);
                       });
}

// Same course as the baptism document, with the confirmation picker and definitions. An id that is
// not among those definitions prints nothing, and this shows only after the user has picked a
// record.
QCoro::Task<> PrintoutsHandlers::confirmationDocument(QWidget *page, Container *container, QString definitionId) {
  return recordHandler(page, container, SacramentPrintActions::confirmationsFor(onPage), std::move(definitionId),
                       [page, container] {
                         return pickPrintable<Confirmation>(page, container, &SelectConfirmationDialog::show,
                                                            &confirmationPrintable);
                       });
}

QCoro::Task<> PrintoutsHandlers::marriageDocument(QWidget *page, Container *container, QString definitionId) {
  // The typed pointer settles the signature of marriagePrintable here, before the lambda captures
  // it.
  PrintableRecord (*printable)(const Marriage &) = &marriagePrintable;
  return recordHandler(page, container, SacramentPrintActions::marriagesFor(onPage), std::move(definitionId),
                       [page, container, printable] {
                         return pickPrintable<Marriage>(page, container, &SelectMarriageDialog::show, printable);
                       });
}

// Picker, printable and definitions must all belong to funerals. The template checks that the
// first two share the record type, but nothing ties them to the definition list.
QCoro::Task<> PrintoutsHandlers::funeralDocument(QWidget *page, Container *container, QString definitionId) {
  return recordHandler(page, container, SacramentPrintActions::funeralsFor(onPage), std::move(definitionId),
                       [page, container] {
                         return pickPrintable<Funeral>(page, container, &SelectFuneralDialog::show, &funeralPrintable);
                       });
}

// Unlike the other sacrament documents, this one opens no picker here and starts the definition
// with no record, so the handler of the definition has to manage without one. Exceptions are not
// caught here either.
QCoro::Task<> PrintoutsHandlers::firstCommunionDocument(QWidget *page, Container *container, QString definitionId) {
  if (!handlerConfiguration(container)) {
    showInfoError(page, missingConfigurationText());
    // This function is not a coroutine, so it needs a finished task to return. The lambda captures
    // nothing, so its coroutine cannot refer to a closure that is already destroyed.
    return []() -> QCoro::Task<> { co_return; }();
  }
  return runPrintDefinition(page, container, SacramentPrintActions::firstCommunionsFor(onPage), std::move(definitionId),
                            std::nullopt);
}

// Sorts by the baptism number and the year of baptism. The lambdas capture nothing and take the
// container as an argument, so they can be stored and called after this function has returned.
QCoro::Task<> PrintoutsHandlers::baptismBook(QWidget *page, Container *container) {
  return bookHandler(
      page, container,
      bookMaker<Baptism, BaptismsListData>(
          container, &allBaptismsProvider, [](const Baptism &b) { return b.baptismNumber(); },
          [](const Baptism &b) { return bookYear(b.baptismDate()); },
          [](Container *c, BaptismsListData data) {
            return c->read(generateBaptismsBookUseCaseProvider)->call(std::move(data), PdfStyle::classic());
          }),
      QStringLiteral(QT_TRANSLATE_NOOP("PdfPreviewDialog", "Księga ochrzczonych")));
}

// The act number is looked up through the field list of the marriage register instead of a named
// member, while the year comes from the wedding date.
QCoro::Task<> PrintoutsHandlers::marriageBook(QWidget *page, Container *container) {
  return bookHandler(
      page, container,
      bookMaker<Marriage, MarriagesListData>(
          container, &allMarriagesProvider, registers::actNumberOf(MarriageKind::fields()),
          [](const Marriage &m) { return bookYear(m.marriageDate); },
          [](Container *c, MarriagesListData data) {
            return c->read(generateMarriagesBookUseCaseProvider)->call(std::move(data), PdfStyle::classic());
          }),
      QStringLiteral(QT_TRANSLATE_NOOP("PdfPreviewDialog", "Księga małżeństw")));
}

// The year key is that of the death, not of the burial, so a death on 31 December sorts under the
// old year even if the funeral was in January.
QCoro::Task<> PrintoutsHandlers::funeralBook(QWidget *page, Container *container) {
  return bookHandler(
      page, container,
      bookMaker<Funeral, FuneralsListData>(
          container, &allFuneralsProvider, registers::actNumberOf(FuneralKind::fields()),
          [](const Funeral &f) { return bookYear(f.deathDate); },
          [](Container *c, FuneralsListData data) {
            return c->read(generateFuneralsBookUseCaseProvider)->call(std::move(data), PdfStyle::classic());
          }),
      QStringLiteral(QT_TRANSLATE_NOOP("PdfPreviewDialog", "Księga zmarłych")));
}

// Uses the entry number with the certificate number as its stand-by, see bookSecondKey. This
// generator takes no print style, unlike the three books above, which ask for the classic one.
QCoro::Task<> PrintoutsHandlers::confirmationBook(QWidget *page, Container *container) {
  return bookHandler(
      page, container,
      bookMaker<Confirmation, ConfirmationsListData>(
          container, &allConfirmationsProvider,
          [](const Confirmation &e) { return bookSecondKey(e.entryNumberInBook, e.certificateNumber); },
          [](const Confirmation &e) { return bookYear(e.dateOfConfirmation); },
          [](Container *c, ConfirmationsListData data) {
            return c->read(pdfGeneratorRepositoryProvider)->generateConfirmationsBook(std::move(data));
          }),
      QStringLiteral(QT_TRANSLATE_NOOP("PdfPreviewDialog", "Księga bierzmowanych")));
}

// Keys work as in the confirmation book: an entry without its own number in the book is sorted by
// its certificate number.
QCoro::Task<> PrintoutsHandlers::firstCommunionBook(QWidget *page, Container *container) {
  return bookHandler(
      page, container,
      bookMaker<FirstCommunion, FirstCommunionsListData>(
          container, &allFirstCommunionsProvider,
          [](const FirstCommunion &e) { return bookSecondKey(e.entryNumberInBook, e.certificateNumber); },
          [](const FirstCommunion &e) { return bookYear(e.communionDate); },
          [](Container *c, FirstCommunionsListData data) {
            return c->read(pdfGeneratorRepositoryProvider)->generateFirstCommunionsBook(std::move(data));
          }),
      QStringLiteral(QT_TRANSLATE_NOOP("PdfPreviewDialog", "Księga I Komunii Świętej")));
}

// Picks the intentions for the dead by words in their description and turns them into booklet
// lines. The result is never empty, because a fixed entry is added when nothing matches. The order
// of the incoming list is kept.
std::vector<MemorialEntry> PrintoutsHandlers::memorialEntries(const std::vector<Intention> &coming,
                                                              const QString &parishId) {
  std::vector<MemorialEntry> out;
  for (const Intention &i : coming) {
    if (i.parishId != parishId) continue;  // another parish's intentions never reach this booklet
    // Lower-cased just for the search, so "Śp. Jan" is found by "śp."; the booklet prints the
    // description as it was written. The shortened words catch endings too: "zmarł" finds "zmarła"
    // and "zmarłych", "wypom" finds "wypominki".
    const QString text = i.description.toLower();
    if (!text.contains(QStringLiteral("śp.")) && !text.contains(QStringLiteral("zmarł")) &&
        !text.contains(QStringLiteral("wypom")))
      continue;
    // A missing time and a blank one are treated alike and give "Wypominki Roczne". A time of "
    // 18:00 " gives "Wypominki przed Mszą Św. (18:00)".
    const QString time = i.time.value_or(QString()).trimmed();
    out.push_back({i.description, i.orderedBy.trimmed().isEmpty() ? QStringLiteral("Parafianie") : i.orderedBy,
                   time.isEmpty() ? QStringLiteral("Wypominki Roczne")
                                  : QStringLiteral("Wypominki przed Mszą Św. (") + time + QLatin1Char(')')});
  }
  if (out.empty())
    out.push_back({QStringLiteral("Za zmarłych duszpasterzy, budowniczych kościoła i poległych w obronie Ojczyzny"),
                   QStringLiteral("Wspólnota Parafialna"), QStringLiteral("Wypominki Roczne")});
  return out;
}

// Reading the intentions and making the booklet fail differently: a failed read still leads to a
// booklet, while an error in the generator or the preview is shown to the user. The nested try
// block keeps the two apart.
QCoro::Task<> PrintoutsHandlers::memorialsBooklet(QWidget *page, Container *c) {
  QPointer<QWidget> guard(page);
  const std::optional<ParishConfiguration> configuration = handlerConfiguration(c);
  if (!configuration) {
    showInfoError(page, missingConfigurationText());
    co_return;
  }
  try {
    std::vector<Intention> coming;
    try {
      // Every coming intention, however many there are.
      auto reading = c->read(intentionRepositoryProvider)->getUpcomingIntentions(std::numeric_limits<int>::max());
      const Result<std::vector<Intention>> read = co_await reading;
      // A failure returned as a value leaves the list empty, with the same outcome as a thrown
      // one.
      if (!read.isFailure()) coming = read.value();
    } catch (...) {
      coming.clear();  // unreadable intentions print the fixed entry
    }
    // Tested after the inner try block, so it covers both a finished and a failed read.
    if (!guard) co_return;
    const QByteArray bytes = MemorialsBookletGenerator::generate(memorialEntries(coming, configuration->id()), *configuration);
    c->notifier(pdfGeneratorNotifierProvider)
        .setPdfBytes(bytes, QCoreApplication::translate("PrintoutsPageHandlers", "Wypominki roczne i oktawalne"), QStringLiteral(QT_TRANSLATE_NOOP("PdfPreviewDialog", "Księga wypominkowa")));
    openPdfPreview(guard, *c);
  } catch (...) {
    if (guard) showInfoError(guard, QCoreApplication::translate("PrintoutsPageHandlers", "Błąd: %1").arg(describeError(std::current_exception())));
  }
}

// For 15 May 2024 this gives "Śluby od 15.05.2024 do 31.07.2024". Both dates belong to the period,
// as in bannsOfPeriod.
QString PrintoutsHandlers::bannsPeriodLabel(const QDate &today) {
  return QStringLiteral("Śluby od ") + today.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" do ") +
         bannsPeriodEnd(today).toString(QStringLiteral("dd.MM.yyyy"));
}

// The last day of the second month after this one. From 15 May 2024: 1 May, plus three months is 1
// August, less a day is 31 July. Starting from the first of the month avoids the shortening of
// long months: 30 November plus three months would land at the end of February, while this way
// gives 31 January.
QDate PrintoutsHandlers::bannsPeriodEnd(const QDate &today) {
  return QDate(today.year(), today.month(), 1).addMonths(3).addDays(-1);
}

// Keeps the weddings from today to the end of the period, both days included, in order of date.
// Weddings without a valid date are left out.
std::vector<Marriage> PrintoutsHandlers::bannsOfPeriod(const std::vector<Marriage> &marriages, const QDate &today) {
  const QDate last = bannsPeriodEnd(today);
  std::vector<Marriage> out;
  for (const Marriage &m : marriages) {
    if (!m.marriageDate.isValid()) continue;
    // Compared as local calendar days, so a wedding earlier today still counts and one stored late
    // in the evening in UTC falls on its local day.
    const QDate wedding = m.marriageDate.toLocalTime().date();
    if (wedding >= today && wedding <= last) out.push_back(m);
  }
  // Stable, so weddings with the same date and time stay in the order of the register.
  std::stable_sort(out.begin(), out.end(),
                   [](const Marriage &a, const Marriage &b) { return a.marriageDate < b.marriageDate; });
  return out;
}

QCoro::Task<> PrintoutsHandlers::marriageAnnouncementsBooklet(QWidget *page, Container *c) {
  QPointer<QWidget> guard(page);
  const std::optional<ParishConfiguration> configuration = handlerConfiguration(c);
  if (!configuration) {
    showInfoError(page, missingConfigurationText());
    co_return;
  }
  try {
    // Drops the cached list so that a marriage entered since the last reading is included.
    c->invalidate(allMarriagesProvider);
    auto reading = platform::state::futureValue(*c, allMarriagesProvider);
    const std::vector<Marriage> marriages = co_await reading;
    if (!guard) co_return;
    // One local date, taken after the wait, feeds both the label and the selection. Read twice
    // around midnight, the printed period could differ from the weddings listed under it.
    const QDate today = platform::system::nowUtc().toLocalTime().date();
    const QString period = bannsPeriodLabel(today);
    // There is no test for an empty selection: a period without weddings still produces a booklet,
    // unlike an empty register in bookHandler.
    const QByteArray bytes =
        MarriageAnnouncementsBookletGenerator::generate(bannsOfPeriod(marriages, today), *configuration, period);
    c->notifier(pdfGeneratorNotifierProvider).setPdfBytes(bytes, period, QStringLiteral(QT_TRANSLATE_NOOP("PdfPreviewDialog", "Zapowiedzi przedślubne")));
    openPdfPreview(guard, *c);
  } catch (...) {
    if (guard) showInfoError(guard, QCoreApplication::translate("PrintoutsPageHandlers", "Błąd: %1").arg(describeError(std::current_exception())));
  }
}

// Needs no guard because the page is not used after the wizard is awaited. Nothing is caught here,
// so an error in the wizard passes to the awaiting code.
QCoro::Task<> PrintoutsHandlers::gregorianSchedule(QWidget *page, Container *c) {
  if (!handlerConfiguration(c)) {
    showInfoError(page, missingConfigurationText());
    co_return;
  }
  auto wizard = openGregorianSeriesWizard(page, *c);
  co_await wizard;
}

// Newest first: in 2024 the list is 2024, 2023, 2022. The running year is offered although it is
// not over.
std::vector<int> PrintoutsHandlers::reportYears(const QDate &today) {
  return {today.year(), today.year() - 1, today.year() - 2};
}

// The narrative comes first, then a blank line, the heading and the table. The heading is fixed
// Polish text and does not follow the interface language.
QString PrintoutsHandlers::synthesisClipboardText(const CuriaReportSummary &summary) {
  return summary.narrativeText + QStringLiteral("\n\nZESTAWIENIE TABELARYCZNE ISKK/KEP:\n") + summary.tableText;
}

// Adds the plus sign that QString::number leaves out: 5 gives "+5", 0 stays "0" and -3 brings its
// own minus.
QString PrintoutsHandlers::balanceTileText(qint64 balance) {
  return balance >= 1 ? QStringLiteral("+") + QString::number(balance) : QString::number(balance);
}

namespace {

// The part shared by the annual report and the pastoral synthesis: asks for the year, counts, and
// returns both. An empty result means cancelled or page gone, and callers stop silently on it.
// Exceptions are left to the callers because each words its own message. The configuration is held
// by value so that it lasts through both waits.
QCoro::Task<std::optional<std::pair<int, DiocesanAnnualStats>>> reportStatistics(QWidget *page, Container *c,
                                                                                 ParishConfiguration configuration,
                                                                                 QString title, QString subtitle) {
  QPointer<QWidget> guard(page);
  auto asking = ReportYearDialog::show(page, title, subtitle, platform::system::nowUtc().toLocalTime().date());
  const std::optional<int> year = co_await asking;
  // Cancelled: no report at all.
  if (!guard || !year) co_return std::nullopt;
  const auto calculator = c->read(diocesanStatisticsCalculatorProvider);
  // The general words stand in when the diocese or deanery is absent; a value that is present but
  // empty is passed on as it is.
  auto counting = calculator->calculateStatsForYear(configuration.id(), *year,
                                                    configuration.diocese().value_or(QStringLiteral("Diecezja")),
                                                    configuration.deanery().value_or(QStringLiteral("Dekanat")));
  DiocesanAnnualStats stats = co_await counting;
  // The parish name is filled in here, after the counting, because the calculator is given just
  // the parish id.
  stats.parishName = configuration.name();
  if (!guard) co_return std::nullopt;
  co_return std::make_pair(*year, stats);
}

}  // namespace

// Two long waits, the statistics and the layout of the PDF, each followed by a test of the page.
// The configuration stays in this frame, so it remains valid while the generator works.
QCoro::Task<> PrintoutsHandlers::diocesanAnnualReport(QWidget *page, Container *c) {
  QPointer<QWidget> guard(page);
  const std::optional<ParishConfiguration> configuration = handlerConfiguration(c);
  if (!configuration) {
    showInfoError(page, missingConfigurationText());
    co_return;
  }
  try {
    auto gathering = reportStatistics(page, c, *configuration, QCoreApplication::translate("ReportYearDialogs", "Rok sprawozdawczy"),
                                      QCoreApplication::translate("ReportYearDialogs",
                                                                  "Wybierz rok kalendarzowy do kalkulacji statystyk diecezjalnych"));
    const auto chosen = co_await gathering;
    if (!chosen || !guard) co_return;
    auto laying = DiocesanAnnualReportPdfGenerator::generate(*configuration, chosen->second);
    const QByteArray bytes = co_await laying;
    if (!guard) co_return;
    // The chosen year goes into the subtitle, for example "Rok 2024 · Formularz KEP", while the
    // title is the same for every year.
    c->notifier(pdfGeneratorNotifierProvider)
        .setPdfBytes(bytes, QCoreApplication::translate("PrintoutsPageHandlers", "Rok %1 · Formularz KEP").arg(chosen->first),
                     QStringLiteral(QT_TRANSLATE_NOOP("PdfPreviewDialog", "Sprawozdanie kurialne")));
    openPdfPreview(guard, *c);
  } catch (...) {
    if (guard)
      showInfoError(guard, QCoreApplication::translate("PrintoutsPageHandlers", "Błąd generowania sprawozdania: %1").arg(describeError(std::current_exception())));
  }
}

// Shows the synthesis in a dialog and does not touch the PDF notifier itself. The dialog's answer
// tells whether the annual report should be printed next.
QCoro::Task<> PrintoutsHandlers::pastoralSynthesis(QWidget *page, Container *c) {
  QPointer<QWidget> guard(page);
  const std::optional<ParishConfiguration> configuration = handlerConfiguration(c);
  if (!configuration) {
    showInfoError(page, missingConfigurationText());
    co_return;
  }
  // Lives outside the try block because it is read after it; it stays false unless the dialog asks
  // for printing.
  bool print = false;
  try {
    auto gathering = reportStatistics(page, c, *configuration, QCoreApplication::translate("ReportYearDialogs", "Wybór roku sprawozdawczego"),
                                      QCoreApplication::translate("ReportYearDialogs",
                                                                  "Wybierz rok kalendarzowy do sporządzenia syntezy duszpasterskiej"));
    const auto chosen = co_await gathering;
    if (!chosen || !guard) co_return;
    // Made from the counted statistics without another wait, so the page test just above still
    // holds when the dialog opens.
    const CuriaReportSummary summary = c->read(curiaAnnualReportServiceProvider)->generateSummary(chosen->second);
    auto showing = PastoralSynthesisDialog::show(guard, chosen->first, configuration->name(), summary);
    print = co_await showing;
  } catch (...) {
    if (guard)
      showInfoError(guard, QCoreApplication::translate("PrintoutsPageHandlers", "Błąd przygotowania syntezy: %1").arg(describeError(std::current_exception())));
    // Ends here after an error, so the report is not started.
    co_return;
  }
  // "Drukuj PDF": the report asks for its year again, on its own.
  if (print && guard) platform::state::detach(diocesanAnnualReport(guard, c));
}

}  // namespace sarvel
