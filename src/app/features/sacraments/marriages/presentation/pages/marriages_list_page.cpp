/*
 * Supplies what the shared register list needs to know about marriages: cell texts, the empty
 * view, print records, the PDF list, scanned entries and CSV. The screen and the printouts use the
 * same small name and date helpers, so both spell an entry alike. generateListPdf and storeScanned
 * are coroutines that may outlast the page and even the container, so after a wait they check a
 * lifetime token before they touch the container again. The longest path is generateListPdf, which
 * reads the register, may ask for the scope, sorts, generates and opens the preview.
 */
#include "features/sacraments/marriages/presentation/pages/marriages_list_page.h"
#include "features/sacraments/marriages/presentation/pages/marriage_printable.h"
#include "features/sacraments/presentation/register_list/register_page_texts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/printouts/generate_sacrament_list_use_case.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/parish/print_parish.h"
#include "core/parish/providers/parish_context_providers.h"
#include "features/sacraments/data/parish_record_mapper.h"
#include "features/sacraments/marriages/data/datasources/marriage_csv_datasource.h"
#include "l10n/office_texts.h"

namespace sarvel {

// Made in its own file (the _description.cpp beside this one).
extern template RegisterListDescription describeRegisterList<MarriagePageTraits>();

namespace {

// The date is printed in the zone the value carries, with no conversion: 23:00 UTC on 1 May gives
// 01.05 everywhere. An invalid date gives an empty text.
QString marriagesPageDate(const QDateTime &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// Trimming the joined text removes the space that a missing part leaves: "" and "Nowak" give
// "Nowak". Two empty parts give an empty text, which printedRow relies on to spot a missing name.
QString marriagesPageName(const QString &first, const QString &last) { return (first + QLatin1Char(' ') + last).trimmed(); }

bool marriagesPageTestMode(platform::state::ProviderContainer &c) {
  return isTestEnvironment() || c.read(testModeProvider);
}

// One tappable choice of the scope dialog: icon, bold title, grey line, chevron.
QPushButton *marriagesPageScopeChoice(const QString &name, UiIcon icon, const QString &title, const QString &line,
                                      QWidget *parent) {
  auto *choice = new QPushButton(parent);
  choice->setObjectName(name);
  choice->setCursor(Qt::PointingHandCursor);
  choice->setStyleSheet(QStringLiteral("QPushButton{border:1px solid palette(mid);border-radius:12px;"
                                       "text-align:left;padding:0;background:palette(base);}"
                                       "QPushButton:hover{border-color:palette(highlight);}"));
  // The button has no text of its own; the labels in this layout draw its whole content.
  auto *row = new QHBoxLayout(choice);
  row->setContentsMargins(14, 12, 14, 12);
  row->setSpacing(12);
  auto *glyph = new QLabel(choice);
  glyph->setPixmap(UiIcon(icon).icon(24, choice->palette().color(QPalette::Highlight)).pixmap(24, 24));
  row->addWidget(glyph);
  auto *texts = new QVBoxLayout;
  texts->setSpacing(2);
  auto *head = new QLabel(title, choice);
  QFont bold = head->font();
  bold.setBold(true);
  head->setFont(bold);
  auto *sub = new QLabel(line, choice);
  sub->setObjectName(name + QStringLiteral("Line"));
  sub->setWordWrap(true);
  QFont small = sub->font();
  small.setPixelSize(12);
  sub->setFont(small);
  sub->setStyleSheet(QStringLiteral("color:grey;"));
  texts->addWidget(head);
  texts->addWidget(sub);
  row->addLayout(texts, 1);
  auto *chevron = new QLabel(choice);
  chevron->setPixmap(UiIcon(WidgetIcon::chevronRight).icon(20, choice->palette().color(QPalette::Mid)).pixmap(20, 20));
  row->addWidget(chevron);
  // Mouse events pass through the labels to the button, so the whole area acts as one target.
  for (QLabel *l : {glyph, head, sub, chevron}) l->setAttribute(Qt::WA_TransparentForMouseEvents);
  // A push button's size hint counts its own text and icon, not a layout placed inside it. Without
  // this minimum the choice could shrink to the height of a plain button and cut its two lines.
  choice->setMinimumHeight(64);
  return choice;
}

}  // namespace

const CustomPresets<MarriageWithSpouses> &MarriagePageTraits::presets() {
  // Marriages have no presets. The static keeps the returned reference valid after the call.
  static const CustomPresets<MarriageWithSpouses> none;
  return none;
}

QString MarriagePageTraits::cellText(const MarriageWithSpouses &e, int column, bool compact) {
  const Marriage &m = e.marriage;
  const QString husband = marriagesPageName(m.husbandFirstName, m.husbandLastName);
  const QString wife = marriagesPageName(m.wifeFirstName, m.wifeLastName);
  if (compact) {
    // The compact list puts both names and the act line into its first column, one above the
    // other, and the date into any other column.
    if (column == 0) return register_page_texts::bothNames(husband, wife) + QLatin1Char('\n') + register_page_texts::actLine(m.certificateNumber);
    return marriagesPageDate(m.marriageDate);
  }
  switch (column) {
    case 0: return m.certificateNumber;
    case 1: return husband;
    case 2: return wife;
    case 3: return marriagesPageDate(m.marriageDate);
    case 4: return m.marriagePlace.value_or(QStringLiteral("—"));
    case 5: {
      // A priest made of blanks only shows the dash, just as an absent one does.
      const QString priest = m.priestPerforming.value_or(QString()).trimmed();
      return priest.isEmpty() ? QStringLiteral("—") : priest;
    }
    default: return {};
  }
}

// The column numbers must stay in step with those of cellText, or the description would name
// another value than the one on screen. The compact layout gets an empty text here.
QString MarriagePageTraits::cellAccessibleText(const MarriageWithSpouses &e, int column, bool compact) {
  if (compact) return {};
  const Marriage &m = e.marriage;
  switch (column) {
    case 0: return QCoreApplication::translate("MarriagesListPage", "Numer aktu małżeństwa: %1").arg(m.certificateNumber);
    case 1: return QCoreApplication::translate("MarriagesListPage", "Mąż: %1").arg(marriagesPageName(m.husbandFirstName, m.husbandLastName));
    case 2: return QCoreApplication::translate("MarriagesListPage", "Żona: %1").arg(marriagesPageName(m.wifeFirstName, m.wifeLastName));
    case 3: return QCoreApplication::translate("MarriagesListPage", "Data ślubu: %1").arg(marriagesPageDate(m.marriageDate));
    case 4: return QCoreApplication::translate("MarriagesListPage", "Miejsce: %1").arg(m.marriagePlace.value_or(QStringLiteral("—")));
    case 5: return QCoreApplication::translate("MarriagesListPage", "Kapłan: %1").arg(m.priestPerforming.value_or(QStringLiteral("—")));
    default: return {};
  }
}

RegisterEmptyView MarriagePageTraits::emptyView(UiLang, bool searching, const QString &, bool, bool presetAll) {
  RegisterEmptyView v;
  const QLocale locale;
  v.title = ZizovoruzI18n::emptyTitle(locale, ZizovoruzI18n::SacramentType::marriages, searching);
  v.message = ZizovoruzI18n::emptyMessage(locale, searching);
  // Adding is offered only when neither a search nor a preset narrows the list. Otherwise the list
  // may be empty just because of the narrowing, so the action is labelled as showing all entries.
  v.addAction = !searching && presetAll;
  v.actionLabel = v.addAction ? ZizovoruzI18n::addLabel(locale, ZizovoruzI18n::SacramentType::marriages)
                              : ZizovoruzI18n::showAllLabel(locale);
  return v;
}

// The order must match the cells of printedRow, which are paired with these headers by position.
QStringList MarriagePageTraits::printHeaders() {
  return {QStringLiteral("Numer Aktu"), QStringLiteral("Mąż"),    QStringLiteral("Żona"),
          QStringLiteral("Data Ślubu"), QStringLiteral("Miejsce"), QStringLiteral("Kapłan")};
}

// With "-" for absent, an entry without a priest or without any wife's name gets "-" in those
// cells. The act number passes through unchanged, so an empty one leaves its cell empty.
QStringList MarriagePageTraits::printedRow(const Marriage &m, const QString &absent) {
  const auto orAbsent = [&absent](const QString &t) { return t.isEmpty() ? absent : t; };
  return {m.certificateNumber,
          orAbsent(marriagesPageName(m.husbandFirstName, m.husbandLastName)),
          orAbsent(marriagesPageName(m.wifeFirstName, m.wifeLastName)),
          marriagesPageDate(m.marriageDate),
          m.marriagePlace ? *m.marriagePlace : absent,
          m.priestPerforming ? *m.priestPerforming : absent};
}

PrintableRecord MarriagePageTraits::printable(const Marriage &m) {
  const QString husband = marriagesPageName(m.husbandFirstName, m.husbandLastName);
  const QString wife = marriagesPageName(m.wifeFirstName, m.wifeLastName);
  // An absent birth date becomes an empty text, so the field list below has the same labels for
  // every entry.
  const auto date = [](const std::optional<QDateTime> &d) { return d ? marriagesPageDate(*d) : QString(); };
  PrintableRecord r;
  r.id = m.id;
  r.source = m;
  const QString act = m.certificateNumber.trimmed();
  // The separator belongs to the act number and goes with it: "12/2024" gives "12/2024 · Jan Nowak
  // i Anna Nowak", a blank number just "Jan Nowak i Anna Nowak".
  r.label = (act.isEmpty() ? QString() : act + QStringLiteral(" · ")) + husband + QStringLiteral(" i ") + wife;
  r.fields = {
      {QStringLiteral("Numer aktu"), m.certificateNumber},
      {QStringLiteral("Data ślubu"), marriagesPageDate(m.marriageDate)},
      {QStringLiteral("Miejsce ślubu"), m.marriagePlace.value_or(QString())},
      {QStringLiteral("Kapłan"), m.priestPerforming.value_or(QString())},
      {QStringLiteral("Mąż"), husband},
      {QStringLiteral("Wyznanie męża"), m.husbandReligion.value_or(QString())},
      {QStringLiteral("Data urodzenia męża"), date(m.husbandBirthDate)},
      {QStringLiteral("Miejsce urodzenia męża"), m.husbandBirthPlace.value_or(QString())},
      {QStringLiteral("Żona"), wife},
      {QStringLiteral("Wyznanie żony"), m.wifeReligion.value_or(QString())},
      {QStringLiteral("Data urodzenia żony"), date(m.wifeBirthDate)},
      {QStringLiteral("Miejsce urodzenia żony"), m.wifeBirthPlace.value_or(QString())},
      {QStringLiteral("Świadek I"), m.husbandWitnessName.value_or(QString())},
      {QStringLiteral("Świadek II"), m.wifeWitnessName.value_or(QString())},
  };
  r.notes = m.notes.value_or(QString());
  return r;
}

PrintableRecord marriagePrintable(const Marriage &entry) { return MarriagePageTraits::printable(entry); }

// Blank parts are left out together with their commas. Without a configuration, or with nothing
// but blank parts, there is no value at all instead of an empty text.
std::optional<QString> MarriagePageTraits::formatParishAddress(const std::optional<ParishConfiguration> &configuration) {
  if (!configuration) return std::nullopt;
  QStringList parts;
  const auto trimmed = [](const std::optional<QString> &v) { return v.value_or(QString()).trimmed(); };
  if (!trimmed(configuration->addressStreet()).isEmpty()) parts << *configuration->addressStreet();
  QStringList town;
  if (!trimmed(configuration->addressPostalCode()).isEmpty()) town << trimmed(configuration->addressPostalCode());
  if (!trimmed(configuration->addressCity()).isEmpty()) town << trimmed(configuration->addressCity());
  // Postal code and city count as one part joined by a space, so no comma comes between them;
  // either may stand alone.
  if (!town.isEmpty()) parts << town.join(QLatin1Char(' '));
  if (!trimmed(configuration->addressCountry()).isEmpty()) parts << trimmed(configuration->addressCountry());
  if (parts.isEmpty()) return std::nullopt;
  return parts.join(QStringLiteral(", "));
}

// Gives true for the whole register, false for the rows now shown and no value when the dialog is
// cancelled. The caller must keep false and no value apart, as only the latter ends the printing.
QCoro::Task<std::optional<bool>> MarriagePageTraits::showPrintScopeSelectionDialog(QWidget *context, int shown,
                                                                                   int total) {
  std::function<QWidget *(ModalRoute *)> builder = [shown, total](ModalRoute *route) -> QWidget * {
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto *intro = new QLabel(
        QCoreApplication::translate("MarriagesPrintScope", "Wykryto aktywne filtry wyszukiwania. Wybierz zakres danych do wydruku:"), content);
    intro->setWordWrap(true);
    column->addWidget(intro);
    // The number passed to translate fills %n and also selects the plural form of the translation.
    auto *all = marriagesPageScopeChoice(
        QStringLiteral("printScopeAll"), AppIcon::menuBook, QCoreApplication::translate("MarriagesPrintScope", "Cała księga"),
        QCoreApplication::translate("MarriagesPrintScope", "Wszystkie akty małżeństwa (%n rekordów)", nullptr, total), content);
    auto *filtered = marriagesPageScopeChoice(
        QStringLiteral("printScopeFiltered"), WidgetIcon::list, QCoreApplication::translate("MarriagesPrintScope", "Przefiltrowana lista"),
        QCoreApplication::translate("MarriagesPrintScope", "Tylko aktualnie widoczne pozycje (%n rekordów)", nullptr, shown), content);
    column->addWidget(all);
    column->addWidget(filtered);
    // The route is the context object of these connections, so a handler can't run once the route
    // it closes is destroyed.
    QObject::connect(all, &QPushButton::clicked, route, [route] { route->pop(true); });
    QObject::connect(filtered, &QPushButton::clicked, route, [route] { route->pop(false); });
    auto *cancel = new QPushButton(QCoreApplication::translate("MarriagesPrintScope", "Anuluj"), content);
    cancel->setObjectName(QStringLiteral("printScopeCancel"));
    cancel->setIcon(UiIcon(AppIcon::close).icon(18, cancel->palette().color(QPalette::ButtonText)));
    // Popping without a value is what marks the cancel.
    QObject::connect(cancel, &QPushButton::clicked, route, [route] { route->pop(); });
    AppDialog::Params p;
    p.title = QCoreApplication::translate("MarriagesPrintScope", "Drukuj listę małżeństw");
    p.subtitle = QCoreApplication::translate("MarriagesPrintScope", "Wybór zakresu danych do zestawienia PDF");
    p.icon = AppIcon::print;
    p.content = content;
    p.actions = std::vector<QWidget *>{cancel};
    p.width = 500;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("printScopeDialog"));
    return dialog;
  };
  auto showing = showPremiumDialog<bool>(context, builder);
  co_return co_await showing;
}

QCoro::Task<> MarriagePageTraits::generateListPdf(QWidget *context, platform::state::ProviderContainer &c,
                                                 PrintFeedback feedback) {
  // The page may close during any wait below, and this pointer then turns null. The list state and
  // the configuration are copied before the first wait, so the held rows and the heading stay
  // those of the moment the print was asked for.
  QPointer<QWidget> shownContext(context);
  platform::state::ProviderContainer *container = &c;
  const std::weak_ptr<bool> life = container->lifetime();
  const MarriageNotifier::State state = container->read(marriageNotifierProvider);
  const std::optional<ParishConfiguration> configuration = container->read(parishConfigurationProvider);
  // Without a configuration the id is empty outside test mode; the read is then skipped and the
  // held rows are used.
  const QString parish = marriagesPageTestMode(c) ? QStringLiteral("test_parish") : configuration ? configuration->id() : QString();
  const auto report = [feedback](const QString &message, const QColor &colour) {
    if (feedback) feedback(message, colour);
  };

  std::vector<Marriage> records;
  if (!parish.isEmpty()) {
    // The held rows may be narrowed by a search or a filter, so the register is read in full from
    // the repository.
    auto reading = container->read(marriageScreenRepositoryProvider)->getMarriages(parish);
    const Result<std::vector<Marriage>> whole = co_await reading;
    if (life.expired()) co_return;
    if (whole.isSuccess()) records = whole.value();  // a failed read falls back to the held rows
  }
  // Unwraps the rows of the copied state, both as the fallback and for the filtered choice.
  const auto held = [&state] {
    std::vector<Marriage> out;
    for (const auto &m : state.rows()) out.push_back(m.marriage);
    return out;
  };
  // Covers a skipped, a failed and an empty read alike.
  if (records.empty() && !state.rows().empty()) records = held();
  if (records.empty()) {
    report(QCoreApplication::translate("MarriagesListPage", "Brak małżeństw do wydruku."), MarriagesListPage::orange());
    co_return;
  }
  const bool filtersActive = !container->read(marriageSearchQueryProvider).trimmed().isEmpty() ||
                             container->read(marriageFilterProvider).has_value();
  const int shown = int(state.rows().size());
  // The question makes sense only when the two answers differ: 12 shown of 340 asks, 340 of 340
  // does not. With no row shown there is no question either, and the whole register is printed.
  if (filtersActive && shown >= 1 && shown < int(records.size())) {
    // The dialog needs its widget, so a closed page ends the printing here instead of settling on
    // a scope unasked.
    if (!shownContext) co_return;
    auto asking = showPrintScopeSelectionDialog(shownContext, shown, int(records.size()));
    const std::optional<bool> whole = co_await asking;
    // A cancelled dialog ends quietly, with no message.
    if (!whole || life.expired()) co_return;
    if (!*whole) records = held();
  }
  // Newest marriage first. The stable sort keeps entries of the same moment in the order they were
  // read.
  std::stable_sort(records.begin(), records.end(),
                   [](const Marriage &a, const Marriage &b) { return a.marriageDate > b.marriageDate; });

  GenerateSacramentListParams params;
  // QT_TRANSLATE_NOOP only marks the text for the translators under the preview dialog's context;
  // the value stored here is still the Polish source text.
  params.title = QStringLiteral(QT_TRANSLATE_NOOP("PdfPreviewDialog", "Lista małżeństw"));
  params.subtitle = office_texts::listSubtitle(QStringLiteral(QT_TRANSLATE_NOOP("PdfPreviewDialog", "Lista małżeństw")), int(records.size()));
  // From here on the rows are finished texts, so the scope and the order must be settled before
  // this loop.
  for (const Marriage &m : records) params.rows.push_back(printedRow(m, QStringLiteral("-")));
  params.columnHeaders = printHeaders();
  if (configuration && !configuration->name().trimmed().isEmpty()) params.parishName = configuration->name().trimmed();
  params.parishAddress = formatParishAddress(configuration);
  if (configuration && configuration->signaturePath() && !configuration->signaturePath()->isEmpty()) {
    // The reference is a synchronised value: only the asset service reads it, never as a local path.
    PrintParish signed_;
    signed_.signaturePath = configuration->signaturePath();
    auto loading = loadPrintParishImages(signed_);
    const PrintParishImages images = co_await loading;
    if (life.expired()) co_return;
    params.signatureBytes = images.signature;
  }
  // Both texts are copied out before params is moved into the use case, as the preview still needs
  // them afterwards.
  const QString title = params.title;
  const QString subtitle = params.subtitle;
  auto generating = container->read(generateSacramentListUseCaseProvider)->call(std::move(params));
  const Result<QByteArray> result = co_await generating;
  if (life.expired()) co_return;
  if (result.isFailure()) {
    report(QCoreApplication::translate("MarriagesListPage", "Błąd generowania: %1").arg(result.failure().message()), MarriagesListPage::red());
    co_return;
  }
  // The bytes are stored before the preview opens. If the page has closed meanwhile they are
  // stored all the same, and only the preview is left out.
  container->notifier(pdfGeneratorNotifierProvider).setPdfBytes(result.value(), subtitle, title);
  if (shownContext) openPdfPreview(shownContext, *container);
}

// Maps the scanned records to marriages of the given parish and adds them in one call. The result
// is the number of records handed over, or no value when the add failed or the container went away
// during it.
QCoro::Task<std::optional<int>> MarriagePageTraits::storeScanned(platform::state::ProviderContainer &c, QString parish,
                                                                 std::vector<ParishRecordDto> records) {
  std::vector<MarriageWithSpouses> marriages;
  for (const auto &r : records) marriages.emplace_back(ParishRecordMapper::toMarriage(r, parish));
  // Counted now, because the vector is moved into the add below.
  const int count = int(marriages.size());
  platform::state::ProviderContainer *container = &c;
  const std::weak_ptr<bool> life = container->lifetime();
  auto storing = container->notifier(marriageNotifierProvider).addMultiple(std::move(marriages));
  co_await storing;
  // A failed add is recorded in the list state: no count of stored entries then.
  if (life.expired() || registerListStatusOf(container->read(marriageNotifierProvider).status) == RegisterListStatus::error)
    co_return std::nullopt;
  co_return count;
}

QCoro::Task<QString> MarriagePageTraits::exportCsv(std::vector<MarriageWithSpouses> entries,
                                                   std::optional<QString> label) {
  // Unwraps the list items to plain marriages, since the CSV writer knows nothing of the spouse
  // names' wrapper.
  return MarriageCsvDataSource::exportMarriagesToCsv(MarriageListTraits::plain(entries), std::move(label));
}

QString MarriagePageTraits::templateText() { return MarriageCsvDataSource::generateEmptyTemplate(); }

QCoro::Task<std::vector<MarriageWithSpouses>> MarriagePageTraits::importCsv(QString parish, QString text,
                                                                            std::shared_ptr<QStringList> rowErrors) {
  // The list of row errors is shared, so the caller can keep its own hold on it and read it once
  // the import is done.
  auto parsing = MarriageCsvDataSource::importMarriagesFromCsv(std::move(parish), std::move(text), std::move(rowErrors));
  const std::vector<Marriage> read = co_await parsing;
  // Wraps each marriage read from the CSV text back into the item type of the list.
  co_return MarriageListTraits::withSpouses(read);
}

}  // namespace sarvel
