#include "features/sacraments/baptisms/presentation/pages/baptisms_list_page.h"

#include "features/sacraments/baptisms/data/datasources/baptism_csv_datasource.h"
#include "features/sacraments/baptisms/presentation/widgets/baptism_filter_dialog.h"
#include "features/sacraments/baptisms/presentation/widgets/baptism_form_dialog.h"
#include "features/sacraments/baptisms/presentation/widgets/baptism_preview_dialog.h"
#include "features/sacraments/data/parish_record_mapper.h"

namespace sarvel {

namespace {

QString baptismPageDate(const QDateTime &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

QString baptismPageName(const Baptism &b) { return (b.baptizedFirstName() + QLatin1Char(' ') + b.baptizedLastName()).trimmed(); }

QString baptismPageMinister(const Baptism &b) {
  const QString m = (b.priest().firstName() + QLatin1Char(' ') + b.priest().lastName()).trimmed();
  return m.isEmpty() ? QStringLiteral("—") : m;
}

bool baptismPageNoPlace(const Baptism &b) { return b.birthPlace().trimmed().isEmpty(); }

bool baptismPageTestMode(platform::state::ProviderContainer &c) { return isTestEnvironment() || c.read(testModeProvider); }

QCoro::Task<> baptismPageRunListPrintout(QWidget *page, platform::state::ProviderContainer &c,
                                         std::vector<QStringList> rows, std::optional<QString> subtitle) {
  auto printing = printSacramentListRows(page, &c, std::move(rows), BaptismPageTraits::printHeaders(),
                                         QStringLiteral("Księga Chrztów"), std::move(subtitle));
  co_await printing;
}

}  // namespace

const CustomPresets<Baptism> &BaptismPageTraits::presets() {
  static const CustomPresets<Baptism> presets = {
      {QStringLiteral("noBirthPlace"),
       {ZizovoruzI18n::presetNoBirthPlace(QLocale()), QString(), [](const Baptism &b) { return baptismPageNoPlace(b); }}}};
  return presets;
}

QString BaptismPageTraits::cellText(const Baptism &b, int column, bool compact) {
  if (compact) {
    if (column == 0) return baptismPageName(b) + QStringLiteral("\nAkt: ") + b.baptismNumber();
    return baptismPageDate(b.baptismDate());
  }
  switch (column) {
    case 0: return b.baptismNumber();
    case 1: return b.baptizedFirstName() + QLatin1Char(' ') + b.baptizedLastName();
    case 2: return baptismPageDate(b.baptismDate());
    case 3: return baptismPageNoPlace(b) ? QStringLiteral("Brak miejsca") : b.birthPlace();
    case 4: return baptismPageMinister(b);
    default: return {};
  }
}

bool BaptismPageTraits::cellIsBadge(const Baptism &b, int column, bool compact) {
  return !compact && column == 3 && baptismPageNoPlace(b);
}

QString BaptismPageTraits::cellAccessibleText(const Baptism &b, int column, bool compact) {
  if (compact) return {};
  switch (column) {
    case 0: return QStringLiteral("Numer aktu chrztu: ") + b.baptismNumber();
    case 1:
      return QStringLiteral("Imię i nazwisko ochrzczonego: ") + b.baptizedFirstName() + QLatin1Char(' ') +
             b.baptizedLastName();
    case 2: return QStringLiteral("Data chrztu: ") + baptismPageDate(b.baptismDate());
    case 3: return QStringLiteral("Miejsce chrztu: ") + b.birthPlace();
    case 4: return QStringLiteral("Szafarz: ") + b.priest().fullName();
    default: return {};
  }
}

RegisterEmptyView BaptismPageTraits::emptyView(UiLang lang, bool searching, const QString &, bool, bool presetAll) {
  RegisterEmptyView v;
  v.title = searching ? tr4(lang, "Nie znaleziono pasujących chrztów", "No matching baptisms found",
                            "Nessun battesimo corrispondente trovato", "Aucun baptême correspondant trouvé")
                      : tr4(lang, "Brak chrztów w kartotece", "No baptisms in the registry", "Nessun battesimo nel registro",
                            "Aucun baptême dans le registre");
  v.message = searching ? QStringLiteral("Spróbuj zmienić kryteria wyszukiwania.")
                        : QStringLiteral("Zmień kartotekę lub dodaj nowy wpis.");
  v.addAction = !searching && presetAll;
  v.actionLabel = v.addAction ? QStringLiteral("Dodaj chrzest") : QStringLiteral("Pokaż wszystkie");
  return v;
}

std::optional<QString> BaptismPageTraits::retryParish(platform::state::ProviderContainer &c) {
  if (baptismPageTestMode(c)) return QStringLiteral("test_parish");
  const auto parish = c.read(currentParishProvider);
  if (!parish) return std::nullopt;
  return parish->id;
}

std::vector<SacramentPrintDefinition> BaptismPageTraits::printActions(platform::state::ProviderContainer &c) {
  platform::state::ProviderContainer *container = &c;
  return SacramentPrintActions::baptisms([container] {
    std::vector<PrintableRecord> out;
    for (const Baptism &b : container->read(baptismNotifierProvider).rows()) out.push_back(printable(b));
    return out;
  });
}

QStringList BaptismPageTraits::printHeaders() {
  return {QStringLiteral("Numer Aktu"), QStringLiteral("Ochrzczony"), QStringLiteral("Data chrztu"),
          QStringLiteral("Miejsce"), QStringLiteral("Szafarz")};
}

QStringList BaptismPageTraits::printedRow(const Baptism &b) {
  return {b.baptismNumber(), baptismPageName(b), baptismPageDate(b.baptismDate()), b.birthPlace(), b.priest().fullName()};
}

PrintableRecord BaptismPageTraits::printable(const Baptism &b) {
  const auto person = [](const QString &first, const QString &last) { return (first + QLatin1Char(' ') + last).trimmed(); };
  PrintableRecord r;
  r.id = b.id();
  r.label = (b.baptismNumber().trimmed().isEmpty() ? QString() : b.baptismNumber().trimmed() + QStringLiteral(" · ")) +
            baptismPageName(b);
  QString mother = person(b.mother().firstName(), b.mother().lastName());
  if (b.mother().maidenName() && !b.mother().maidenName()->trimmed().isEmpty())
    mother += QStringLiteral(" z d. ") + b.mother().maidenName()->trimmed();
  r.fields = {
      {QStringLiteral("Numer aktu"), b.baptismNumber()},
      {QStringLiteral("Imię i nazwisko"), baptismPageName(b)},
      {QStringLiteral("Data urodzenia"), b.birthDate() ? baptismPageDate(*b.birthDate()) : QString()},
      {QStringLiteral("Data chrztu"), baptismPageDate(b.baptismDate())},
      {QStringLiteral("Miejsce chrztu"), b.birthPlace()},
      {QStringLiteral("Numer aktu urodzenia"), b.birthCertificateNumber()},
      {QStringLiteral("Ojciec"), person(b.father().firstName(), b.father().lastName())},
      {QStringLiteral("Matka"), mother},
      {QStringLiteral("Ojciec chrzestny"), person(b.godfather().firstName(), b.godfather().lastName())},
      {QStringLiteral("Matka chrzestna"), person(b.godmother().firstName(), b.godmother().lastName())},
      {QStringLiteral("Szafarz"), b.priest().fullName()},
  };
  if (b.priestEntries() && !b.priestEntries()->trimmed().isEmpty())
    r.fields.emplace_back(QStringLiteral("Adnotacje"), b.priestEntries()->trimmed());
  r.notes = b.notes().value_or(QString());
  return r;
}

std::optional<QString> BaptismPageTraits::printRefusal(const BaptismState &s) {
  if (s.status == BaptismStatus::loaded) return std::nullopt;
  return tr4(byLocalizationClass(languageCodeOf(QLocale())), "Brak rekordów do wydruku.", "No records to print.",
             "Nessun record da stampare.", "Aucun enregistrement à imprimer.");
}

QCoro::Task<> BaptismPageTraits::printList(QWidget *page, platform::state::ProviderContainer &c) {
  const BaptismState state = c.read(baptismNotifierProvider);
  std::vector<QStringList> rows;
  if (state.status == BaptismStatus::loaded)
    for (const Baptism &b : state.rows()) rows.push_back(printedRow(b));
  auto printing = baptismPageRunListPrintout(page, c, std::move(rows), std::nullopt);
  co_await printing;
}

QCoro::Task<> BaptismPageTraits::printSelected(QWidget *page, platform::state::ProviderContainer &c,
                                               std::vector<Baptism> selected) {
  std::vector<QStringList> rows;
  for (const Baptism &b : selected) rows.push_back(printedRow(b));
  const QString subtitle = QStringLiteral("Zaznaczone wpisy: ") + QString::number(rows.size());
  auto printing = baptismPageRunListPrintout(page, c, std::move(rows), subtitle);
  co_await printing;
}

QCoro::Task<> BaptismPageTraits::printDirect(QWidget *page, platform::state::ProviderContainer &c, Baptism row) {
  QPointer<QWidget> self(page);
  PrintFeedback feedback = [self](const QString &m, std::optional<QColor> colour) {
    if (auto *p = dynamic_cast<BaptismsListPage *>(self.data())) p->showFeedback(m, colour.value_or(BaptismsListPage::blueGrey()));
  };
  auto running = printActions(c).front().handler(page, c, feedback, printable(row));
  co_await running;
}

QCoro::Task<std::optional<int>> BaptismPageTraits::storeScanned(platform::state::ProviderContainer &c, QString parish,
                                                                std::vector<ParishRecordDto> records) {
  std::vector<Baptism> baptisms;
  for (const auto &r : records) baptisms.push_back(ParishRecordMapper::toBaptism(r, parish));
  const int count = int(baptisms.size());
  platform::state::ProviderContainer *container = &c;
  auto storing = container->notifier(baptismNotifierProvider).addMultiple(std::move(baptisms));
  co_await storing;
  // A failed add leaves the list state in error and shows no success.
  if (container->read(baptismNotifierProvider).status == BaptismStatus::error) co_return std::nullopt;
  co_return count;
}

QCoro::Task<std::optional<bool>> BaptismPageTraits::showDictatedAdd(QWidget *context, platform::state::ProviderContainer &c,
                                                                    QString) {
  BaptismFormDialog::Input input;
  input.startDictation = true;
  auto showing = BaptismFormDialog::show(context, c, input);
  co_return co_await showing;
}

QCoro::Task<std::optional<BaptismFilterParams>> BaptismPageTraits::showFilter(QWidget *context,
                                                                              std::optional<BaptismFilterParams> f) {
  return BaptismFilterDialog::show(context, std::move(f));
}

QCoro::Task<std::optional<bool>> BaptismPageTraits::showAdd(QWidget *context, platform::state::ProviderContainer &c,
                                                            QString parish) {
  BaptismFormDialog::Input input;
  input.parishId = parish;
  auto showing = BaptismFormDialog::show(context, c, input);
  co_return co_await showing;
}

QCoro::Task<std::optional<bool>> BaptismPageTraits::showEdit(QWidget *context, platform::state::ProviderContainer &c,
                                                             Baptism b) {
  BaptismFormDialog::Input input;
  input.record = std::move(b);
  auto showing = BaptismFormDialog::show(context, c, input);
  const std::optional<bool> saved = co_await showing;
  // The list reloads whatever the dialog returned.
  co_return saved.value_or(false);
}

QCoro::Task<> BaptismPageTraits::showPreview(QWidget *context, platform::state::ProviderContainer &c, Baptism b,
                                             std::function<void()> onEdit) {
  return BaptismPreviewDialog::show(context, c, std::move(b), std::move(onEdit));
}

QCoro::Task<QString> BaptismPageTraits::exportCsv(std::vector<Baptism> entries, std::optional<QString> label) {
  return BaptismCsvDataSource::exportBaptismsToCsv(std::move(entries), std::move(label));
}

QString BaptismPageTraits::templateText() { return BaptismCsvDataSource::generateEmptyTemplate(); }

QCoro::Task<std::vector<Baptism>> BaptismPageTraits::importCsv(QString parish, QString text) {
  return BaptismCsvDataSource::importBaptismsFromCsv(std::move(parish), std::move(text));
}

}  // namespace sarvel
