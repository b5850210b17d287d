#include "features/sacraments/funerals/presentation/pages/funerals_list_page.h"

#include "core/printouts/pdf_generator_notifier.h"
#include "features/sacraments/data/parish_record_mapper.h"
#include "features/sacraments/funerals/data/datasources/funeral_csv_datasource.h"
#include "features/sacraments/funerals/presentation/widgets/funeral_filter_dialog.h"
#include "features/sacraments/funerals/presentation/widgets/funeral_form_dialog.h"
#include "features/sacraments/funerals/presentation/widgets/funeral_preview_dialog.h"

namespace sarvel {

namespace {

QString funeralPageDate(const QDateTime &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

QString funeralPageName(const Funeral &f) { return (f.deceasedFirstName + QLatin1Char(' ') + f.deceasedLastName).trimmed(); }

QString funeralPagePriest(const Funeral &f) {
  const QString p = f.priestPerforming.value_or(QString()).trimmed();
  return p.isEmpty() ? QStringLiteral("—") : p;
}

bool funeralPageNoPlace(const Funeral &f) { return f.burialPlace.value_or(QString()).trimmed().isEmpty(); }

QCoro::Task<> funeralPageRunListPrintout(QWidget *page, platform::state::ProviderContainer &c,
                                         std::vector<QStringList> rows, std::optional<QString> subtitle) {
  QPointer<QWidget> self(page);
  platform::state::ProviderContainer *container = &c;
  try {
    auto generating = container->notifier(pdfGeneratorNotifierProvider)
                          .generateSacramentListPdfGeneric(std::move(rows), FuneralPageTraits::printHeaders(),
                                                           QStringLiteral("Zizovoruz Pogrzebów"), subtitle);
    co_await generating;
  } catch (...) {
    co_return;  // the PDF state holds the error; no preview
  }
  if (self && self->isVisible()) openPdfPreview(self, *container);
}

}  // namespace

const CustomPresets<Funeral> &FuneralPageTraits::presets() {
  static const CustomPresets<Funeral> presets = {
      {QStringLiteral("noBurialPlace"),
       {ZizovoruzI18n::presetNoBurialPlace(QLocale()), QString(), [](const Funeral &f) { return funeralPageNoPlace(f); }}}};
  return presets;
}

QString FuneralPageTraits::cellText(const Funeral &f, int column, bool compact) {
  if (compact) {
    if (column == 0) return funeralPageName(f) + QStringLiteral("\nAkt: ") + f.funeralActNumber;
    return funeralPageDate(f.funeralDate);
  }
  switch (column) {
    case 0: return f.funeralActNumber;
    case 1: return funeralPageName(f);
    case 2: return funeralPageDate(f.funeralDate);
    case 3: return funeralPageNoPlace(f) ? QStringLiteral("Brak miejsca") : *f.burialPlace;
    case 4: return funeralPagePriest(f);
    default: return {};
  }
}

bool FuneralPageTraits::cellIsBadge(const Funeral &f, int column, bool compact) {
  return !compact && column == 3 && funeralPageNoPlace(f);
}

QString FuneralPageTraits::cellAccessibleText(const Funeral &f, int column, bool compact) {
  if (compact) return {};
  switch (column) {
    case 0: return QStringLiteral("Numer Aktu: ") + f.funeralActNumber;
    case 1: return QStringLiteral("Zmarły: ") + funeralPageName(f);
    case 2: return QStringLiteral("Data pogrzebu: ") + funeralPageDate(f.funeralDate);
    case 3: return QStringLiteral("Miejsce pogrzebu: ") + (funeralPageNoPlace(f) ? QStringLiteral("-") : *f.burialPlace);
    case 4: return QStringLiteral("Kapłan: ") + funeralPagePriest(f);
    default: return {};
  }
}

RegisterEmptyView FuneralPageTraits::emptyView(UiLang, bool searching, const QString &, bool, bool presetAll) {
  const QLocale locale;
  RegisterEmptyView v;
  v.title = ZizovoruzI18n::emptyTitle(locale, ZizovoruzI18n::SacramentType::funerals, searching);
  v.message = ZizovoruzI18n::emptyMessage(locale, searching);
  v.addAction = !searching && presetAll;
  v.actionLabel = v.addAction ? ZizovoruzI18n::addLabel(locale, ZizovoruzI18n::SacramentType::funerals)
                              : ZizovoruzI18n::showAllLabel(locale);
  return v;
}

std::vector<SacramentPrintDefinition> FuneralPageTraits::printActions(platform::state::ProviderContainer &c) {
  platform::state::ProviderContainer *container = &c;
  return SacramentPrintActions::funerals([container] {
    std::vector<PrintableRecord> out;
    for (const Funeral &f : container->read(funeralNotifierProvider).rows()) out.push_back(printable(f));
    return out;
  });
}

QStringList FuneralPageTraits::printHeaders() {
  return {QStringLiteral("Numer Aktu"), QStringLiteral("Zmarły"), QStringLiteral("Data pogrzebu"),
          QStringLiteral("Miejsce pogrzebu"), QStringLiteral("Kapłan")};
}

PrintableRecord FuneralPageTraits::printable(const Funeral &f) {
  const auto dayTime = [](const std::optional<QDateTime> &d) {
    return d ? d->toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString();
  };
  const QString act = f.funeralActNumber.trimmed();
  PrintableRecord r;
  r.id = f.id;
  r.label = (act.isEmpty() ? QString() : act + QStringLiteral(" · ")) + funeralPageName(f);
  QString cemetery = f.cemeteryName.value_or(QString()).trimmed();
  const QString plot = f.cemeteryPlot.value_or(QString()).trimmed();
  if (!plot.isEmpty()) cemetery += (cemetery.isEmpty() ? QString() : QStringLiteral(", ")) + plot;
  r.fields = {
      {QStringLiteral("Numer aktu"), f.funeralActNumber},
      {QStringLiteral("Imię i nazwisko zmarłego"), funeralPageName(f)},
      {QStringLiteral("Data urodzenia"), funeralPageDate(f.birthDate)},
      {QStringLiteral("Miejsce urodzenia"), f.birthPlace},
      {QStringLiteral("Data zgonu"), funeralPageDate(f.deathDate)},
      {QStringLiteral("Miejsce zgonu"), f.deathPlace},
      {QStringLiteral("Przyczyna zgonu"), f.causeOfDeath},
      {QStringLiteral("Data i godzina pogrzebu"), f.funeralDate.toString(QStringLiteral("dd.MM.yyyy HH:mm"))},
      {QStringLiteral("Msza św. w kościele"), dayTime(f.churchCeremonyDateTime)},
      {QStringLiteral("Modlitwa różańcowa"), dayTime(f.rosaryDateTime)},
      {QStringLiteral("Miejsce pochówku"), f.burialPlace.value_or(QString()).trimmed()},
      {QStringLiteral("Cmentarz"), cemetery},
      {QStringLiteral("Kapłan"), f.priestPerforming.value_or(QString()).trimmed()},
  };
  r.notes = f.notes.value_or(QString());
  return r;
}

QStringList FuneralPageTraits::pdfRow(const Funeral &f) {
  return {f.funeralActNumber, funeralPageName(f), funeralPageDate(f.funeralDate), f.burialPlace.value_or(QString()),
          f.priestPerforming.value_or(QString())};
}

std::optional<QString> FuneralPageTraits::printRefusal(const FuneralNotifier::State &s) {
  if (s.status != RegisterListStatus::loaded) return QStringLiteral("Brak pogrzebów do wydruku.");
  return std::nullopt;
}

QCoro::Task<> FuneralPageTraits::printList(QWidget *page, platform::state::ProviderContainer &c) {
  const FuneralState state = c.read(funeralNotifierProvider);
  std::vector<QStringList> rows;
  if (state.status == RegisterListStatus::loaded)
    for (const auto &f : state.rows()) rows.push_back(pdfRow(f));
  auto printing = funeralPageRunListPrintout(page, c, std::move(rows), std::nullopt);
  co_await printing;
}

QCoro::Task<> FuneralPageTraits::printSelected(QWidget *page, platform::state::ProviderContainer &c,
                                               std::vector<Funeral> selected) {
  std::vector<QStringList> rows;
  for (const auto &f : selected) rows.push_back(pdfRow(f));
  const QString subtitle = QStringLiteral("Zaznaczone wpisy: ") + QString::number(rows.size());
  auto printing = funeralPageRunListPrintout(page, c, std::move(rows), subtitle);
  co_await printing;
}

QCoro::Task<> FuneralPageTraits::printDirect(QWidget *page, platform::state::ProviderContainer &c, Funeral row) {
  QPointer<QWidget> self(page);
  PrintFeedback feedback = [self](const QString &m, std::optional<QColor> colour) {
    if (auto *p = dynamic_cast<FuneralsListPage *>(self.data())) p->printMessageHandler(m, colour);
  };
  auto running = printActions(c).front().handler(page, c, feedback, printable(row));
  co_await running;
}

QCoro::Task<std::optional<int>> FuneralPageTraits::storeScanned(platform::state::ProviderContainer &c, QString parish,
                                                                std::vector<ParishRecordDto> records) {
  std::vector<Funeral> entries;
  for (const auto &r : records) entries.push_back(ParishRecordMapper::toFuneral(r, parish));
  const int count = int(entries.size());
  platform::state::ProviderContainer *container = &c;
  auto storing = container->notifier(funeralNotifierProvider).addMultiple(std::move(entries));
  co_await storing;
  // A failed add leaves the list state in error and shows no success.
  if (container->read(funeralNotifierProvider).status == RegisterListStatus::error) co_return std::nullopt;
  co_return count;
}

QCoro::Task<std::optional<bool>> FuneralPageTraits::showDictatedAdd(QWidget *context,
                                                                    platform::state::ProviderContainer &c,
                                                                    QString parish) {
  FuneralFormDialog::Input input;
  input.parishId = parish;
  input.autoStartDictation = true;
  auto showing = FuneralFormDialog::show(context, c, input);
  co_return co_await showing;
}

QCoro::Task<std::optional<FuneralFilterParams>> FuneralPageTraits::showFilter(QWidget *context,
                                                                              std::optional<FuneralFilterParams> f) {
  return FuneralFilterDialog::show(context, std::move(f));
}

QCoro::Task<std::optional<bool>> FuneralPageTraits::showAdd(QWidget *context, platform::state::ProviderContainer &c,
                                                            QString parish) {
  FuneralFormDialog::Input input;
  input.parishId = parish;
  auto showing = FuneralFormDialog::show(context, c, input);
  co_return co_await showing;
}

QCoro::Task<std::optional<bool>> FuneralPageTraits::showEdit(QWidget *context, platform::state::ProviderContainer &c,
                                                             Funeral f) {
  QString parish = isTestEnvironment() || c.read(testModeProvider) ? QStringLiteral("test_parish") : f.parishId;
  if (parish.isEmpty()) parish = c.read(activeParishIdProvider).value_or(QString());
  FuneralFormDialog::Input input;
  input.funeral = std::move(f);
  input.parishId = parish;
  auto showing = FuneralFormDialog::show(context, c, input);
  const std::optional<bool> saved = co_await showing;
  // Only a stored entry reloads the list.
  if (!saved || !*saved) co_return std::nullopt;
  co_return saved;
}

QCoro::Task<> FuneralPageTraits::showPreview(QWidget *context, platform::state::ProviderContainer &c, Funeral f,
                                             std::function<void()> onEdit) {
  return FuneralPreviewDialog::show(context, c, std::move(f), std::move(onEdit));
}

QCoro::Task<QString> FuneralPageTraits::exportCsv(std::vector<Funeral> entries, std::optional<QString> label) {
  return FuneralCsvDataSource::exportFuneralsToCsv(std::move(entries), std::move(label));
}

QString FuneralPageTraits::templateText() { return FuneralCsvDataSource::generateEmptyTemplate(); }

QCoro::Task<std::vector<Funeral>> FuneralPageTraits::importCsv(QString parish, QString text,
                                                               std::shared_ptr<QStringList> rowErrors) {
  return FuneralCsvDataSource::importFuneralsFromCsv(std::move(parish), std::move(text), std::move(rowErrors));
}

QCoro::Task<> FuneralsListPage::printList(bool selectionOnly) {
  if (selectionOnly) {
    auto printing = printSelected();
    co_await printing;
    co_return;
  }
  auto printing = FuneralPageTraits::printList(this, container());
  co_await printing;
}

}  // namespace sarvel
