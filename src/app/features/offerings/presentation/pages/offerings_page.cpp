#include "features/offerings/presentation/pages/offerings_page.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/commands/command_history.h"
#include "core/commands/undoable_command.h"
#include "core/ui/responsive.h"
#include "core/error/exceptions.h"
#include "core/services/parish/current_parish_provider.h"
#include "core/utils/cross_platform_file_saver.h"
#include "core/utils/file_dialogs.h"
#include "core/utils/universal_file_reader.h"
#include "core/widgets/sarvel_toast.h"
#include "core/widgets/undo_redo_bar.h"
#include "features/fundraising/presentation/widgets/parish_website_sync_card.h"
#include "features/offerings/data/datasources/offering_csv_datasource.h"
#include "features/offerings/data/repositories/offering_repository_impl.h"
#include "features/offerings/domain/entities/payment_method.h"
#include "features/offerings/presentation/providers/offering_providers.h"
#include "features/offerings/presentation/reports/offering_pdf_generator.h"
#include "features/offerings/presentation/widgets/offering_form_dialog.h"
#include "platform/state/provider_future.h"
#include "platform/state/tasks.h"
#include "platform/state/widget_ref.h"

namespace sarvel {

using platform::state::ProviderContainer;

bool offeringIsOnline(const OfferingEntity &o) {
  const PaymentMethod m = PaymentMethods::fromName(o.paymentMethod);
  return m == PaymentMethod::stripe || m == PaymentMethod::blik ||
         (m == PaymentMethod::transfer && o.paymentReference && !o.paymentReference->isEmpty());
}

bool offeringIsIntention(const OfferingEntity &o) {
  return o.intentionId.has_value() || o.description.value_or(QString()).toLower().contains(QStringLiteral("intencj"));
}

QString offeringMoney(double amount) {
  return QLocale(QLocale::Polish, QLocale::Poland).toString(amount, 'f', 2) + QStringLiteral(" PLN");
}

namespace {

template <typename T>
T offeringsPageValue(const platform::state::AsyncValue<T> &v, T fallback) {
  return v.hasValue() ? v.requireValue() : fallback;
}

QString offeringMethodLabel(const QString &key) {
  if (key == QLatin1String("cash")) return QStringLiteral("Gotówka (wpłata bezpośrednia w kancelarii)");
  if (key == QLatin1String("stripe")) return QStringLiteral("Karty płatnicze (Stripe)");
  if (key == QLatin1String("transfer")) return QStringLiteral("Przelew bankowy");
  if (key == QLatin1String("blik")) return QStringLiteral("Płatność BLIK");
  if (key == QLatin1String("other")) return QStringLiteral("Inna forma wpłaty");
  return key;
}

void offeringsClear(QLayout *layout) {
  while (auto *item = layout->takeAt(0)) {
    delete item->widget();
    delete item;
  }
}

QString offeringAmountText(double v) {
  QString t = QString::number(v, 'g', 17);
  if (!t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e'))) t += QStringLiteral(".0");
  return t;
}

QWidget *offeringsCard(const QString &title, QVBoxLayout *&rows) {
  auto *card = new QWidget;
  card->setObjectName(QStringLiteral("offeringsCard"));
  auto *layout = new QVBoxLayout(card);
  auto *heading = new QLabel(title);
  heading->setStyleSheet(QStringLiteral("font-weight: bold;"));
  layout->addWidget(heading);
  rows = new QVBoxLayout;
  layout->addLayout(rows);
  layout->addStretch();
  return card;
}

}  // namespace

OfferingsPage::OfferingsPage(ProviderContainer &container, QWidget *parent) : QWidget(parent), container_(container) {
  setObjectName(QStringLiteral("OfferingsPage"));
  auto *layout = new QVBoxLayout(this);

  auto *bar = new QHBoxLayout;
  auto *titles = new QVBoxLayout;
  auto *title = new QLabel(QStringLiteral("Ofiary i wpływy"));
  title->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: bold;"));
  auto *subtitle = new QLabel(QStringLiteral("Bieżące wpływy, ofiary ze strony WWW oraz z intencji"));
  titles->addWidget(title);
  titles->addWidget(subtitle);
  bar->addLayout(titles, 1);
  const auto button = [this, bar](const char *name, const QString &text, auto slot) {
    auto *b = new QPushButton(text);
    b->setObjectName(QLatin1String(name));
    connect(b, &QPushButton::clicked, this, slot);
    bar->addWidget(b);
    return b;
  };
  button("offeringsExport", QStringLiteral("Eksport CSV"), [this] { exportCsv(); });
  button("offeringsReport", QStringLiteral("Drukuj listę (PDF)"), [this] { printReport(); });
  button("offeringsImport", QStringLiteral("Import CSV"), [this] { importCsv(); });
  button("offeringsTemplate", QStringLiteral("Szablon CSV"), [this] { downloadTemplate(); });
  auto *add = button("addOfferingButton", QStringLiteral("Dodaj ofiarę"), [this] { openForm(); });
  add->setToolTip(QStringLiteral("Zarejestruj nową ofiarę lub wpływ"));
  auto *undoRedo = new UndoRedoBar(container_, [this] { invalidateOfferingFigures(container_); });
  undoRedo->setPage(QStringLiteral("offerings"));
  bar->addWidget(undoRedo);
  layout->addLayout(bar);

  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("offeringsTabs"));
  layout->addWidget(tabs_, 1);

  auto *dashboard = new QWidget;
  auto *dash = new QVBoxLayout(dashboard);
  auto *heading = new QLabel(QStringLiteral("Bieżące wpływy"));
  heading->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold;"));
  dash->addWidget(heading);
  auto *grid = new QGridLayout;
  const char *tileNames[4] = {"tileToday", "tileWeek", "tileMonth", "tileYear"};
  const QString tileLabels[4] = {QStringLiteral("Dziś"), QStringLiteral("W tym tygodniu"), QStringLiteral("W tym miesiącu"),
                                 QStringLiteral("W tym roku")};
  for (int i = 0; i < 4; ++i) {
    auto *tile = new QWidget;
    auto *t = new QVBoxLayout(tile);
    t->addWidget(new QLabel(tileLabels[i]));
    tiles_[i] = new QLabel(offeringMoney(0));
    tiles_[i]->setObjectName(QLatin1String(tileNames[i]));
    tiles_[i]->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold;"));
    t->addWidget(tiles_[i]);
    grid->addWidget(tile, 0, i);
  }
  dash->addLayout(grid);
  auto *cards = new QHBoxLayout;
  cards->addWidget(offeringsCard(QStringLiteral("Kanały i metody wpłat"), methodRows_), 1);
  cards->addWidget(offeringsCard(QStringLiteral("Przeznaczenie i cele ofiar"), categoryRows_), 1);
  dash->addLayout(cards);
  dash->addWidget(new ParishWebsiteSyncCard(container_, isDesktop(this), dashboard));
  dash->addStretch();
  tabs_->addTab(dashboard, QStringLiteral("Podsumowanie i wpływy"));

  auto *book = new QWidget;
  auto *list = new QVBoxLayout(book);
  search_ = new QLineEdit;
  search_->setObjectName(QStringLiteral("offeringsSearch"));
  search_->setPlaceholderText(QStringLiteral("Szukaj ofiarodawcy, opisu, kwoty, numeru operacji..."));
  search_->setClearButtonEnabled(true);
  connect(search_, &QLineEdit::textChanged, this, [this] { refreshList(); });
  list->addWidget(search_);
  auto *filters = new QHBoxLayout;
  const std::vector<std::pair<QString, OfferingSourceFilter>> chips{
      {QStringLiteral("Wszystkie"), OfferingSourceFilter::all},
      {QString::fromUtf8("🌐 Ze strony WWW"), OfferingSourceFilter::online},
      {QString::fromUtf8("\U0001F56F\uFE0F Z intencji"), OfferingSourceFilter::intentions},
      {QString::fromUtf8("💵 Gotówka"), OfferingSourceFilter::cash},
      {QString::fromUtf8("🔄 Zsynchronizowane"), OfferingSourceFilter::synced}};
  for (std::size_t i = 0; i < chips.size(); ++i) {
    auto *chip = new QPushButton(chips[i].first);
    chip->setObjectName(QStringLiteral("offeringsChip%1").arg(i));
    chip->setCheckable(true);
    const OfferingSourceFilter filter = chips[i].second;
    connect(chip, &QPushButton::clicked, this, [this, filter] {
      source_ = filter;
      if (filter == OfferingSourceFilter::all) category_->setCurrentIndex(0);
      refreshList();
    });
    chips_.push_back(chip);
    filters->addWidget(chip);
  }
  category_ = new QComboBox;
  category_->setObjectName(QStringLiteral("offeringsCategoryFilter"));
  category_->addItem(QStringLiteral("Wszystkie cele"), QString());
  connect(category_, &QComboBox::currentIndexChanged, this, [this] { refreshList(); });
  filters->addWidget(category_);
  counter_ = new QLabel;
  counter_->setObjectName(QStringLiteral("offeringsCounter"));
  filters->addWidget(counter_);
  filters->addStretch();
  list->addLayout(filters);
  table_ = new QTableWidget(0, 7);
  table_->setObjectName(QStringLiteral("offeringsTable"));
  table_->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Ofiarodawca"), QStringLiteral("Kanał wpłaty"),
                                     QStringLiteral("Przeznaczenie"), QStringLiteral("Tytuł i opis"),
                                     QStringLiteral("Kwota"), QStringLiteral("Status")});
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->verticalHeader()->hide();
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    if (row >= 0 && row < int(shown_.size())) openForm(shown_[std::size_t(row)]);
  });
  list->addWidget(table_, 1);
  empty_ = new QWidget;
  auto *emptyLayout = new QVBoxLayout(empty_);
  emptyTitle_ = new QLabel;
  emptyTitle_->setObjectName(QStringLiteral("offeringsEmptyTitle"));
  emptyAction_ = new QPushButton;
  emptyAction_->setObjectName(QStringLiteral("offeringsEmptyAction"));
  connect(emptyAction_, &QPushButton::clicked, this, [this] {
    if (emptyAction_->text() == QStringLiteral("Wyczyść filtry")) clearFilters();
    else openForm();
  });
  emptyLayout->addWidget(emptyTitle_, 0, Qt::AlignHCenter);
  emptyLayout->addWidget(emptyAction_, 0, Qt::AlignHCenter);
  list->addWidget(empty_, 1);
  tabs_->addTab(book, QStringLiteral("Księga ofiar"));

  ref_ = std::make_unique<platform::state::WidgetRef>(container_, [this] { refresh(); });
  refresh();
}

OfferingsPage::~OfferingsPage() = default;

void OfferingsPage::refresh() {
  refreshDashboard();
  refreshList();
}

void OfferingsPage::refreshDashboard() {
  const auto quick = offeringsPageValue(ref_->watch(offeringsQuickStatsProvider), OfferingTotalsList{});
  const char *keys[4] = {"today", "week", "month", "year"};
  for (int i = 0; i < 4; ++i) {
    double v = 0;
    for (const auto &[k, total] : quick)
      if (k == QLatin1String(keys[i])) v = total;
    tiles_[i]->setText(offeringMoney(v));
  }
  const auto methods = offeringsPageValue(ref_->watch(offeringsByPaymentMethodProvider), OfferingTotalsList{});
  offeringsClear(methodRows_);
  double volume = 0;
  for (const auto &m : methods) volume += m.second;
  if (methods.empty()) methodRows_->addWidget(new QLabel(QStringLiteral("Brak transakcji w wybranym okresie.")));
  for (const auto &[key, total] : methods) {
    auto *row = new QLabel(QStringLiteral("%1 — %2 (%3% całego wolumenu)")
                               .arg(offeringMethodLabel(key), offeringMoney(total),
                                    QString::number(volume > 0 ? total / volume * 100 : 0.0, 'f', 1)));
    row->setObjectName(QStringLiteral("methodRow_") + key);
    methodRows_->addWidget(row);
  }
  const auto categories = offeringsPageValue(ref_->watch(offeringsByCategoryProvider), OfferingTotalsList{});
  offeringsClear(categoryRows_);
  double sum = 0;
  for (const auto &c : categories) sum += c.second;
  if (categories.empty()) categoryRows_->addWidget(new QLabel(QStringLiteral("Brak przypisanych celów w wybranym okresie.")));
  for (const auto &[name, total] : categories) {
    auto *row = new QLabel(QStringLiteral("%1 — %2 (%3%)")
                               .arg(name, offeringMoney(total), QString::number(sum > 0 ? total / sum * 100 : 0.0, 'f', 1)));
    row->setObjectName(QStringLiteral("categoryRow"));
    categoryRows_->addWidget(row);
  }
}

std::vector<OfferingEntity> OfferingsPage::filtered(const std::vector<OfferingEntity> &all) const {
  const auto categories = offeringsPageValue(container_.read(offeringCategoriesProvider), std::vector<OfferingCategoryEntity>{});
  QHash<QString, QString> names;
  for (const auto &c : categories) names.insert(c.id, c.name);
  const QString needle = search_->text().trimmed().toLower();
  const QString chosen = category_->currentData().toString();
  std::vector<OfferingEntity> out;
  for (const auto &o : all) {
    if (!needle.isEmpty()) {
      const QString hay = (o.donorName.value_or(QString()) + QLatin1Char('\n') + o.description.value_or(QString()) +
                           QLatin1Char('\n') + o.paymentReference.value_or(QString()) + QLatin1Char('\n') +
                           names.value(o.categoryId.value_or(QString())) + QLatin1Char('\n') + offeringAmountText(o.amount))
                              .toLower();
      if (!hay.contains(needle)) continue;
    }
    bool passes = true;
    switch (source_) {
      case OfferingSourceFilter::all: break;
      case OfferingSourceFilter::online: passes = offeringIsOnline(o); break;
      case OfferingSourceFilter::intentions: passes = offeringIsIntention(o); break;
      case OfferingSourceFilter::cash: passes = PaymentMethods::fromName(o.paymentMethod) == PaymentMethod::cash; break;
      case OfferingSourceFilter::synced: passes = o.isSynced; break;
    }
    if (!passes) continue;
    if (!chosen.isEmpty() && o.categoryId.value_or(QString()) != chosen) continue;
    out.push_back(o);
  }
  return out;
}

void OfferingsPage::refreshList() {
  const auto categories = offeringsPageValue(ref_->watch(offeringCategoriesProvider), std::vector<OfferingCategoryEntity>{});
  if (category_->count() != int(categories.size()) + 1) {
    const QString chosen = category_->currentData().toString();
    const QSignalBlocker block(category_);
    category_->clear();
    category_->addItem(QStringLiteral("Wszystkie cele"), QString());
    for (const auto &c : categories) category_->addItem(c.name, c.id);
    category_->setCurrentIndex(std::max(0, category_->findData(chosen)));
  }
  QHash<QString, QString> names;
  for (const auto &c : categories) names.insert(c.id, c.name);
  const auto all = offeringsPageValue(ref_->watch(offeringsListProvider), std::vector<OfferingEntity>{});
  shown_ = filtered(all);
  for (std::size_t i = 0; i < chips_.size(); ++i)
    chips_[i]->setChecked(int(source_) == int(i) &&
                          (source_ != OfferingSourceFilter::all || category_->currentData().toString().isEmpty()));
  double sum = 0;
  for (const auto &o : shown_) sum += o.amount;
  counter_->setText(QStringLiteral("Wpisy: %1 · Razem: %2").arg(shown_.size()).arg(offeringMoney(sum)));
  table_->setRowCount(int(shown_.size()));
  for (int r = 0; r < int(shown_.size()); ++r) {
    const auto &o = shown_[std::size_t(r)];
    QString channel;
    if (offeringIsOnline(o))
      channel = PaymentMethods::fromName(o.paymentMethod) == PaymentMethod::blik ? QStringLiteral("WWW (BLIK)")
                                                                              : QStringLiteral("WWW (Karty / Stripe)");
    else if (offeringIsIntention(o))
      channel = QStringLiteral("Intencja mszalna");
    else
      channel = o.paymentMethod == QLatin1String("cash") ? QStringLiteral("Gotówka (kancelaria)") : o.paymentMethod;
    const QStringList cells{o.offeringDate.toLocalTime().toString(QStringLiteral("dd.MM.yyyy")),
                            o.donorName.value_or(QStringLiteral("Ofiara anonimowa")),
                            channel,
                            names.value(o.categoryId.value_or(QString()), QStringLiteral("Ogólna")),
                            o.description.value_or(QStringLiteral("—")),
                            offeringMoney(o.amount),
                            o.isSynced ? QStringLiteral("Zsynchronizowano") : QStringLiteral("Zapis lokalny")};
    for (int c = 0; c < cells.size(); ++c) table_->setItem(r, c, new QTableWidgetItem(cells[c]));
  }
  const bool nothing = shown_.empty();
  table_->setVisible(!nothing);
  empty_->setVisible(nothing);
  emptyTitle_->setText(all.empty() ? QStringLiteral("Księga ofiar jest pusta") : QStringLiteral("Brak wyników wyszukiwania"));
  emptyAction_->setText(all.empty() ? QStringLiteral("Dodaj ofiarę") : QStringLiteral("Wyczyść filtry"));
}

void OfferingsPage::clearFilters() {
  search_->clear();
  source_ = OfferingSourceFilter::all;
  category_->setCurrentIndex(0);
  refreshList();
}

void OfferingsPage::openForm(std::optional<OfferingEntity> edited) {
  const auto categories = offeringsPageValue(container_.read(offeringCategoriesProvider), std::vector<OfferingCategoryEntity>{});
  auto *dialog = new OfferingFormDialog(container_, std::move(edited), categories, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::finished, this, [this] { invalidateOfferingFigures(container_); });
  dialog->open();
}

void OfferingsPage::exportCsv() {
  QPointer<OfferingsPage> self(this);
  const auto parish = container_.read(currentParishProvider);
  const QString parishName = parish && !parish->name.isEmpty() ? parish->name : QStringLiteral("Parafia");
  const auto offerings = offeringsPageValue(container_.read(offeringsListProvider), std::vector<OfferingEntity>{});
  QHash<QString, QString> names;
  for (const auto &c : offeringsPageValue(container_.read(offeringCategoriesProvider), std::vector<OfferingCategoryEntity>{}))
    names.insert(c.id, c.name);
  platform::state::detach([](QPointer<OfferingsPage> self, std::vector<OfferingEntity> offerings,
                             QHash<QString, QString> names, QString parishName) -> QCoro::Task<> {
    auto saving = platform::state::attempt(OfferingCsvDatasource::exportToCsv(offerings, names, parishName));
    const auto saved = co_await saving;
    if (!self) co_return;
    if (!saved.ok()) {
      SarvelToast::error(self, QStringLiteral("Błąd eksportu ofiar: ") + describeError(saved.error()));
    } else if (!saved.value().isEmpty()) {
      SarvelToast::success(self, QStringLiteral("Pomyślnie wyeksportowano ofiar do: ") + saved.value(), SarvelToast::kLongMs);
    }
  }(self, offerings, names, parishName));
}

// Figures not yet computed on the shown tab are waited for; one that failed
// counts as empty, so the report still prints what is known.
void OfferingsPage::printReport() {
  QPointer<OfferingsPage> self(this);
  const auto parish = container_.read(currentParishProvider);
  OfferingReport report;
  report.parishName = parish && !parish->name.isEmpty() ? parish->name : QStringLiteral("Parafia");
  const OfferingsDateRange range = container_.read(offeringsDateRangeProvider);
  report.start = range.start;
  report.end = range.end;
  platform::state::detach([](QPointer<OfferingsPage> self, ProviderContainer *container, OfferingReport report) -> QCoro::Task<> {
    using platform::state::attempt;
    using platform::state::futureValue;
    auto readingList = attempt(futureValue(*container, offeringsListProvider));
    const auto offerings = co_await readingList;
    auto readingCategories = attempt(futureValue(*container, offeringCategoriesProvider));
    const auto categories = co_await readingCategories;
    auto readingByCategory = attempt(futureValue(*container, offeringsByCategoryProvider));
    const auto byCategory = co_await readingByCategory;
    auto readingByMethod = attempt(futureValue(*container, offeringsByPaymentMethodProvider));
    const auto byMethod = co_await readingByMethod;
    auto readingTotal = attempt(futureValue(*container, offeringsTotalProvider));
    const auto total = co_await readingTotal;
    if (!self) co_return;
    if (offerings.ok()) report.offerings = offerings.value();
    if (categories.ok())
      for (const auto &c : categories.value()) report.categoryNames.insert(c.id, c.name);
    if (byCategory.ok()) report.totalsByCategory = byCategory.value();
    if (byMethod.ok()) report.totalsByPaymentMethod = byMethod.value();
    report.total = total.ok() ? total.value() : 0;
    try {
      OfferingPdfGenerator::previewReport(self, report);
    } catch (...) {
      if (self) SarvelToast::error(self, QStringLiteral("Błąd eksportu ofiar: ") + describeError(std::current_exception()));
    }
  }(self, &container_, std::move(report)));
}

void OfferingsPage::downloadTemplate() {
  QPointer<OfferingsPage> self(this);
  platform::state::detach([](QPointer<OfferingsPage> self) -> QCoro::Task<> {
    auto saving = platform::state::attempt(
        CrossPlatformFileSaver::saveCsv(OfferingCsvDatasource::generateEmptyTemplate(), QStringLiteral("szablon_importu_ofiar")));
    const auto saved = co_await saving;
    if (!self) co_return;
    if (!saved.ok())
      SarvelToast::error(self, QStringLiteral("Błąd eksportu szablonu ofiar: ") + describeError(saved.error()));
    else if (saved.value())
      SarvelToast::success(self, QStringLiteral("Pomyślnie wyeksportowano szablonu ofiar do: ") + *saved.value(),
                           SarvelToast::kLongMs);
  }(self));
}

// A file of the bank or a spreadsheet: read, stored under the current
// parish, its summary shown (rows that did not read counted as errors) and
// its undo recorded. Without a parish nothing is imported.
void OfferingsPage::importCsv() {
  QPointer<OfferingsPage> self(this);
  const auto parish = container_.read(currentParishProvider);
  if (!parish || parish->id.isEmpty()) {
    SarvelToast::error(this, QStringLiteral("Wybierz parafię przed importem ofiar."));
    return;
  }
  QHash<QString, QString> ids;
  for (const auto &c : offeringsPageValue(container_.read(offeringCategoriesProvider), std::vector<OfferingCategoryEntity>{}))
    ids.insert(c.name, c.id);
  platform::state::detach([](QPointer<OfferingsPage> self, ProviderContainer *container, QString parishId,
                             QHash<QString, QString> ids) -> QCoro::Task<> {
    auto picking = FileDialogs::instance().pickOpenFile({QStringLiteral("csv"), QStringLiteral("txt")});
    const auto path = co_await picking;
    if (!self || !path) co_return;
    OfferingCsvParse parsed;
    try {
      parsed = OfferingCsvDatasource::importOfferingsFromCsv(
          parishId, UniversalFileReader::decodeText(UniversalFileReader::readBytes(PickedFile{{}, *path})), ids);
    } catch (...) {
      SarvelToast::error(self, QStringLiteral("Błąd importu ofiar: ") + describeError(std::current_exception()));
      co_return;
    }
    auto storing = addMultipleOfferings(*container, parsed.offerings);
    ImportStats stats = co_await storing;
    if (!self) co_return;
    stats.errors += int(parsed.errors.size());
    if (!parsed.offerings.empty()) {
      auto repository = container->read(offeringRepositoryProvider);
      auto listed = parsed.offerings;
      AsyncAction redo = [container, repository, listed]() -> QCoro::Task<> {
        auto adding = repository->addMultipleOfferings(listed);
        co_await adding;
        invalidateOfferingFigures(*container);
      };
      AsyncAction undo = [container, repository, listed]() -> QCoro::Task<> {
        for (const auto &o : listed) {
          auto removing = repository->deleteOffering(o.id);
          co_await removing;
        }
        invalidateOfferingFigures(*container);
      };
      container->notifier(commandHistoryProvider)
          .push(std::make_shared<CallbackCommand>(
              QStringLiteral("Cofnij import ofiar (%1 rekordów)").arg(parsed.offerings.size()), redo, undo));
    }
    SarvelToast::info(self, QStringLiteral("Import ofiar: dodano %1, zaktualizowano %2, duplikaty %3, błędy %4")
                                .arg(stats.inserted)
                                .arg(stats.updated)
                                .arg(stats.duplicates)
                                .arg(stats.errors),
                      SarvelToast::kLongMs);
  }(self, &container_, parish->id, ids));
}

}  // namespace sarvel
