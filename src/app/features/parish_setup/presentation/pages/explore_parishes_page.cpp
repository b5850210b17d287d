/*
 * Runs a paged, filtered search over the remote parish directory and draws the entries as cards.
 * User input goes to the notifier, which first writes the new filter into its state and then calls
 * fetchInitial, which reads the filter back from that state. The page watches the provider, so a
 * state change leads to rebuild, which draws the chips and the result list afresh. The counter
 * generation_ rises with each first-page fetch, and answers that belong to an older count are
 * dropped. The home parish stays outside this cycle: it lives in the page and changes only through
 * switchActiveParish.
 */
#include "features/parish_setup/presentation/pages/explore_parishes_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/error/exceptions.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/router/app_router.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/parish_setup/data/datasources/parish_directory_remote_datasource.h"
#include "core/parish/domain/services/parish_polish_directory.h"
#include "features/parish_setup/presentation/widgets/steps/setup_step_ui.h"
#include "platform/state/tasks.h"

namespace sarvel {

// ---- state ----------------------------------------------------------------

ExploreParishesState ExploreParishesState::copyWith(Changes c) const {
  // Starts from a full copy, so a field left out of the changes keeps its old value, with error as
  // the one exception.
  ExploreParishesState s = *this;
  if (c.parishes) s.parishes = std::move(*c.parishes);
  if (c.isLoading) s.isLoading = *c.isLoading;
  if (c.isLoadingMore) s.isLoadingMore = *c.isLoadingMore;
  if (c.hasMore) s.hasMore = *c.hasMore;
  if (c.query) s.query = *c.query;
  // An empty optional means "no change" here, so it cannot express "no diocese"; the clearDiocese
  // flag does that.
  if (c.selectedDiocese) s.selectedDiocese = c.selectedDiocese;
  // Runs after the assignment above, so clearDiocese wins if both are given.
  if (c.clearDiocese) s.selectedDiocese.reset();
  // Taken even when empty, so any copyWith that names no error removes the previous one. Starting
  // a new fetch therefore also clears an old failure.
  s.error = c.error;
  return s;
}

// The names are split once, on the first call, and the same list is returned afterwards. The order
// matters: rebuild numbers the chips by position, so the first name becomes exploreDiocese0. The
// text of a name is also the filter value handed to searchParishes.
const QStringList &ExploreParishesNotifier::dioceses() {
  static const QStringList list = QStringLiteral(
      "Archidiecezja Białostocka|Archidiecezja Częstochowska|Archidiecezja Gdańska|Archidiecezja Gnieźnieńska|"
      "Archidiecezja Katowicka|Archidiecezja Krakowska|Archidiecezja Lubelska|Archidiecezja Łódzka|"
      "Archidiecezja Poznańska|Archidiecezja Przemyska|Archidiecezja Szczecińsko-Kamieńska|Archidiecezja Warmińska|"
      "Archidiecezja Warszawska|Archidiecezja Wrocławska|Diecezja Bydgoska|Diecezja Drohiczyńska|Diecezja Elbląska|"
      "Diecezja Ełcka|Diecezja Gliwicka|Diecezja Kaliska|Diecezja Kielecka|Diecezja Koszalińsko-Kołobrzeska|"
      "Diecezja Legnicka|Diecezja Łomżyńska|Diecezja Łowicka|Diecezja Opolska|Diecezja Pelplińska|Diecezja Płocka|"
      "Diecezja Radomska|Diecezja Rzeszowska|Diecezja Sandomierska|Diecezja Siedlecka|Diecezja Sosnowiecka|"
      "Diecezja Świdnicka|Diecezja Tarnowska|Diecezja Toruńska|Diecezja Warszawsko-Praska|Diecezja Włocławska|"
      "Diecezja Zamojsko-Lubaczowska|Diecezja Zielonogórsko-Gorzowska|Diecezja Testowa|Ordynariat Polowy Wojska Polskiego")
                                      .split(u'|');
  return list;
}

// Returns the default state, which is already marked as loading, and leaves the first fetch to a
// deferred callback. fetchInitial reads and replaces the state, and that state is what this method
// is still producing.
ExploreParishesState ExploreParishesNotifier::build() {
  container_ = &ref().container();
  alive_ = container_->lifetime();
  ExploreParishesState initial;
  auto *self = this;
  // The callback holds a raw pointer, so the container's lifetime token is checked before self is
  // touched.
  container_->defer([self, life = alive_] {
    if (!life.expired()) platform::state::detach(self->shared_from_this()->fetchInitial());
  });
  return initial;
}

// Loads the first page for the filters now in the state and replaces the list with it. Callers
// must store the new query or diocese first, because this method takes no arguments.
QCoro::Task<> ExploreParishesNotifier::fetchInitial() {
  // Holds a reference to the notifier across the co_await, so the members used after it still
  // exist when the answer arrives.
  auto self = shared_from_this();
  // Makes every fetch already under way outdated, including a loadMore, which compares against the
  // same counter.
  const int generation = ++generation_;
  setState(state().copyWith({.isLoading = true}));
  // The request is built from this copy, so its filters stay the same even if the state changes
  // while it runs.
  const ExploreParishesState at = state();
  std::exception_ptr failure;
  std::vector<PolishParishDirectoryEntry> found;
  try {
    auto source = container_->read(parishDirectoryRemoteDatasourceProvider);
    auto searching = source->searchParishes(at.selectedDiocese, 0, at.query);
    found = co_await searching;
  } catch (...) {
    // The failure is only stored here, so that the check for an outdated answer below covers
    // errors as well as results.
    failure = std::current_exception();
  }
  // Example: one search runs as generation 2 and the next as 3. When the first answer comes, 2 !=
  // 3 and it is discarded, whichever reply is faster. isLoading stays true, since generation 3
  // will reset it.
  if (alive_.expired() || generation != generation_) co_return;  // a newer search answers instead
  if (failure) {
    // The entries loaded earlier are kept; only the loading flag and the error change.
    setState(state().copyWith({.isLoading = false, .error = describeError(failure)}));
    co_return;
  }
  // A full page is taken as a sign that more may follow. With pages of 20 and exactly 40 matches,
  // the second page is still full, so hasMore stays true until a third request at offset 40
  // returns nothing.
  const bool full = int(found.size()) == ParishDirectoryRemoteDatasource::kPageSize;
  setState(state().copyWith({.parishes = std::move(found), .isLoading = false, .hasMore = full}));
}

// An unchanged query starts no request. Otherwise the query is stored before fetchInitial runs, as
// that is where the request takes it from.
QCoro::Task<> ExploreParishesNotifier::search(QString query) {
  auto self = shared_from_this();
  if (query == state().query) co_return;
  setState(state().copyWith({.isLoading = true, .query = query}));
  auto fetching = fetchInitial();
  co_await fetching;
}

// An empty optional stands for all dioceses. It has to be turned into clearDiocese, because
// copyWith would read an empty selectedDiocese as "keep the current one".
QCoro::Task<> ExploreParishesNotifier::selectDiocese(std::optional<QString> diocese) {
  auto self = shared_from_this();
  if (diocese == state().selectedDiocese) co_return;
  ExploreParishesState::Changes changes{.isLoading = true};
  if (diocese)
    changes.selectedDiocese = diocese;
  else
    changes.clearDiocese = true;
  setState(state().copyWith(changes));
  auto fetching = fetchInitial();
  co_await fetching;
}

// Appends the next page to the list. It reads generation_ without raising it, so a first-page
// fetch can outdate this call but this call never outdates a first-page fetch.
QCoro::Task<> ExploreParishesNotifier::loadMore() {
  auto self = shared_from_this();
  const ExploreParishesState at = state();
  // Only one further page is requested at a time, and none during a first-page load, when the
  // offset would refer to a list about to be replaced.
  if (at.isLoading || at.isLoadingMore || !at.hasMore) co_return;
  const int generation = generation_;
  setState(at.copyWith({.isLoadingMore = true}));
  std::exception_ptr failure;
  std::vector<PolishParishDirectoryEntry> found;
  try {
    auto source = container_->read(parishDirectoryRemoteDatasourceProvider);
    // The number of entries already loaded serves as the offset: after two full pages of 20 the
    // request starts at 40.
    auto searching = source->searchParishes(at.selectedDiocese, int(at.parishes.size()), at.query);
    found = co_await searching;
  } catch (...) {
    failure = std::current_exception();
  }
  if (alive_.expired()) co_return;
  // An outdated page must not be appended to the list of another filter. The flag is still reset
  // here, because fetchInitial does not touch isLoadingMore and the guard at the top would
  // otherwise refuse every later call.
  if (failure || generation != generation_) {
    setState(state().copyWith({.isLoadingMore = false,
                               .error = failure ? std::optional(describeError(failure)) : std::nullopt}));
    co_return;
  }
  const bool full = int(found.size()) == ParishDirectoryRemoteDatasource::kPageSize;
  // The generation is unchanged at this point, so the list is still the one the offset was counted
  // from and the new page follows on directly.
  std::vector<PolishParishDirectoryEntry> all = state().parishes;
  all.insert(all.end(), found.begin(), found.end());
  setState(state().copyWith({.parishes = std::move(all), .isLoadingMore = false, .hasMore = full}));
}

// Repeats the first-page fetch with the current filters. Further pages loaded before are replaced
// by that first page once it arrives.
QCoro::Task<> ExploreParishesNotifier::refresh() {
  auto self = shared_from_this();
  auto fetching = fetchInitial();
  co_await fetching;
}

const platform::state::NotifierProvider<ExploreParishesNotifier> exploreParishesNotifierProvider(
    "exploreParishesNotifierProvider");

// ---- page -----------------------------------------------------------------

namespace {

// Does nothing when the provider yields no router.
void exploreGo(platform::state::ProviderContainer &container, const QString &path) {
  if (auto router = container.read(routerProvider)) router->go(path);
}

}  // namespace

// Gives, for example, "Długa 5, 00-001 Warszawa • Diecezja Testowa" from the street, postal code,
// city and diocese.
QString ExploreParishesPage::addressLine(const PolishParishDirectoryEntry &e) {
  return e.street + QStringLiteral(", ") + e.postalCode + u' ' + e.city + QStringLiteral(" • ") + e.diocese;
}

// Creates the widgets that last as long as the page; the chips, cards and changing texts are
// filled in by rebuild. The callback given to ref_ runs rebuild again when the watched state
// changes.
ExploreParishesPage::ExploreParishesPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container), ref_(container, [this] { rebuild(); }) {
  setObjectName(QStringLiteral("exploreParishesPage"));
  // The starting home parish comes from the built-in entries, not from the remote directory. If no
  // entry has this id, home_ stays as default-constructed.
  for (const auto &e : ParishPolishDirectory::builtInEntries())
    if (e.id == QLatin1String("pl-test-01")) home_ = e;

  auto *outer = new QVBoxLayout(this);
  auto *titleRow = new QHBoxLayout;
  titleRow->addWidget(setup_ui::label(QCoreApplication::translate("ExploreParishesPage", "Eksploruj Parafie w Polsce"), this, QStringLiteral("exploreTitle"),
                                      QStringLiteral("font-size: 20px; font-weight: 700;")),
                      1);
  auto *refresh = new QPushButton(QStringLiteral("⟳"), this);
  refresh->setObjectName(QStringLiteral("exploreRefresh"));
  refresh->setToolTip(QCoreApplication::translate("ExploreParishesPage", "Odśwież dane z chmury"));
  connect(refresh, &QPushButton::clicked, this,
          [this] { platform::state::detach(container_.notifier(exploreParishesNotifierProvider).refresh()); });
  titleRow->addWidget(refresh);
  outer->addLayout(titleRow);

  auto *scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *inner = new QWidget(scroll);
  auto *column = new QVBoxLayout(inner);
  scroll->setWidget(inner);
  outer->addWidget(scroll, 1);

  QVBoxLayout *homeBody = nullptr;
  // The card hands its inner layout back through homeBody, which the following lines fill.
  column->addWidget(setup_ui::card(inner, QCoreApplication::translate("ExploreParishesPage", "Twoja Parafia Domowa (Aktywna)"), &homeBody,
                                   QStringLiteral("exploreHomeCard")));
  homeName_ = setup_ui::label(QString(), inner, QStringLiteral("exploreHomeName"), QStringLiteral("font-weight: 700; font-size: 16px;"));
  homeName_->setWordWrap(false);
  homeBody->addWidget(homeName_);
  homeBody->addWidget(setup_ui::label(QCoreApplication::translate("ExploreParishesPage", "✓ Połączona z kancelarią"), inner, {}, QStringLiteral("color: #2e7d32;")));
  homeAddress_ = setup_ui::label(QString(), inner, QStringLiteral("exploreHomeAddress"));
  homeBody->addWidget(homeAddress_);
  auto *homeButtons = new QHBoxLayout;
  auto *order = new QPushButton(QCoreApplication::translate("ExploreParishesPage", "Zamów intencję"), inner);
  order->setObjectName(QStringLiteral("exploreHomeOrder"));
  connect(order, &QPushButton::clicked, this, [this] { exploreGo(container_, QStringLiteral("/intentions/add")); });
  homeButtons->addWidget(order);
  auto *schedule = new QPushButton(QCoreApplication::translate("ExploreParishesPage", "Harmonogram Mszy"), inner);
  schedule->setObjectName(QStringLiteral("exploreHomeSchedule"));
  connect(schedule, &QPushButton::clicked, this, [this] { exploreGo(container_, QStringLiteral("/calendar")); });
  homeButtons->addWidget(schedule);
  auto *offering = new QPushButton(QCoreApplication::translate("ExploreParishesPage", "Ofiara online"), inner);
  offering->setObjectName(QStringLiteral("exploreHomeOffering"));
  connect(offering, &QPushButton::clicked, this, [this] {
    SarvelToast::info(this, QCoreApplication::translate("ExploreParishesPage", "Przekierowanie do modułu ofiar online..."), SarvelToast::kLongMs);
  });
  homeButtons->addWidget(offering);
  homeButtons->addStretch(1);
  homeBody->addLayout(homeButtons);

  auto *headingRow = new QHBoxLayout;
  auto *heading = new QVBoxLayout;
  heading->addWidget(setup_ui::label(QCoreApplication::translate("ExploreParishesPage", "Wyszukaj i Odwiedź Inne Parafie w Polsce"), inner, {},
                                     QStringLiteral("font-weight: 700; font-size: 16px;")));
  heading->addWidget(setup_ui::label(QCoreApplication::translate("ExploreParishesPage", "Baza połączona z centralnym rejestrem parafii w chmurze Sarvel."), inner));
  headingRow->addLayout(heading, 1);
  headingRow->addWidget(setup_ui::label(QCoreApplication::translate("ExploreParishesPage", "Chmura Sarvel"), inner, {}, QStringLiteral("background: #e8f0fe; border-radius: 8px; padding: 4px 8px;")));
  column->addLayout(headingRow);

  search_ = new QLineEdit(inner);
  search_->setObjectName(QStringLiteral("exploreSearch"));
  search_->setPlaceholderText(QCoreApplication::translate("ExploreParishesPage", "Wpisz miasto (np. Kraków, Poznań, Wrocław), nazwę parafii lub ulicę..."));
  search_->setClearButtonEnabled(true);
  // textChanged also fires when code changes the text, which is why the handler that clears the
  // filters blocks the signals of this field.
  connect(search_, &QLineEdit::textChanged, this, [this](const QString &text) { onSearchChanged(text); });
  column->addWidget(search_);

  // The diocese chips form one row that scrolls sideways: the height is fixed and the vertical bar
  // is switched off.
  auto *chipScroll = new QScrollArea(inner);
  chipScroll->setWidgetResizable(true);
  chipScroll->setFixedHeight(46);
  chipScroll->setFrameShape(QFrame::NoFrame);
  chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto *chipRow = new QWidget(chipScroll);
  chips_ = new QHBoxLayout(chipRow);
  chips_->setContentsMargins(0, 0, 0, 0);
  chipScroll->setWidget(chipRow);
  column->addWidget(chipScroll);

  // Besides showing the count, this label gives rebuild its host: the parent of the result widgets
  // is taken from resultsLine_.
  resultsLine_ = setup_ui::label(QString(), inner, QStringLiteral("exploreResultsLine"));
  column->addWidget(resultsLine_);
  results_ = new QVBoxLayout;
  results_->setSpacing(14);
  column->addLayout(results_);
  column->addStretch(1);
  // Must come last, since rebuild writes to the labels and layouts created above without checking
  // them for null.
  rebuild();
}

// Stops the timer and the watching first, so that neither can call into the page while its members
// and child widgets are being destroyed.
ExploreParishesPage::~ExploreParishesPage() {
  debounce_.stop();
  ref_.unwatchAll();
}

// Clearing the field searches at once, while any other text waits for kSearchDebounceMs and each
// further edit starts the timer again.
void ExploreParishesPage::onSearchChanged(const QString &text) {
  if (text.isEmpty()) {
    // Without this, a text typed just before the field was emptied could still be searched
    // afterwards.
    debounce_.stop();
    platform::state::detach(container_.notifier(exploreParishesNotifierProvider).search(QString()));
    return;
  }
  // The callback runs later, so it goes through a QPointer, which turns null when the page is
  // destroyed.
  QPointer<ExploreParishesPage> self(this);
  debounce_.startSingleShot(kSearchDebounceMs, [self, text] {
    if (self) platform::state::detach(self->container_.notifier(exploreParishesNotifierProvider).search(text));
  });
}

// Changes the home parish for this page only; neither the notifier nor a provider is told. home_
// has to be set before rebuild, which compares each card with it and writes its name and address
// at the top.
void ExploreParishesPage::switchActiveParish(const PolishParishDirectoryEntry &entry) {
  home_ = entry;
  rebuild();
  SarvelToast::success(this, QCoreApplication::translate("ExploreParishesPage", "Przełączono aktywny widok parafii na: %1").arg(entry.shortName) +
                                 QStringLiteral(" (") + entry.city + u')');
}

// Builds the card of one entry. The home parish, recognised by its id, gets a badge instead of the
// visit button.
QWidget *ExploreParishesPage::buildCard(const PolishParishDirectoryEntry &e, QWidget *parent) {
  QVBoxLayout *body = nullptr;
  auto *card = setup_ui::card(parent, {}, &body, QStringLiteral("exploreCard_") + e.id);
  const bool isHome = e.id == home_.id;
  auto *nameRow = new QHBoxLayout;
  auto *name = setup_ui::label(QString() + e.name, card, QStringLiteral("exploreCardName"), QStringLiteral("font-weight: 700;"));
  name->setWordWrap(false);
  nameRow->addWidget(name, 1);
  if (isHome)
    nameRow->addWidget(setup_ui::label(QCoreApplication::translate("ExploreParishesPage", "TWOJA DOMOWA"), card, QStringLiteral("exploreCardHome"),
                                       QStringLiteral("background: #e8f5e9; color: #2e7d32; border-radius: 6px; padding: 2px 6px;")));
  body->addLayout(nameRow);
  body->addWidget(setup_ui::label(addressLine(e), card));
  auto *massRow = new QHBoxLayout;
  massRow->addWidget(setup_ui::label(
      QCoreApplication::translate("ExploreParishesPage", "Msze św. Niedziela: 7:00, 9:00, 10:30, 12:00, 18:00 • Dni powszednie: 7:00, 18:00"), card), 1);
  massRow->addWidget(setup_ui::label(QCoreApplication::translate("ExploreParishesPage", "Live Stream"), card, {}, QStringLiteral("background: #fde7e9; border-radius: 6px; padding: 2px 6px;")));
  body->addLayout(massRow);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  if (!isHome) {
    auto *visit = new QPushButton(QCoreApplication::translate("ExploreParishesPage", "Odwiedź tę parafię"), card);
    visit->setObjectName(QStringLiteral("exploreCardVisit"));
    // The entry is captured by value, because e refers to an element of the state copy local to
    // rebuild, which is gone by the time of a click.
    connect(visit, &QPushButton::clicked, this, [this, e] { switchActiveParish(e); });
    buttons->addWidget(visit);
  }
  auto *order = new QPushButton(QCoreApplication::translate("ExploreParishesPage", "Zamów intencję"), card);
  order->setObjectName(QStringLiteral("exploreCardOrder"));
  connect(order, &QPushButton::clicked, this, [this] { exploreGo(container_, QStringLiteral("/intentions/add")); });
  buttons->addWidget(order);
  body->addLayout(buttons);
  return card;
}

// Draws the page from the state and home_. It leaves the text in search_ alone, so a state change
// does not disturb typing.
void ExploreParishesPage::rebuild() {
  // Watching, rather than reading, is what subscribes the page to later changes.
  const auto state = ref_.watch(exploreParishesNotifierProvider);
  homeName_->setText(home_.name);
  homeAddress_->setText(addressLine(home_));

  setup_ui::clear(chips_);
  QWidget *chipHost = chips_->parentWidget();
  auto *all = new QPushButton(QCoreApplication::translate("ExploreParishesPage", "Wszystkie diecezje"), chipHost);
  all->setObjectName(QStringLiteral("exploreDioceseAll"));
  all->setCheckable(true);
  // The checked chip is derived from the state each time, with this one standing for no filter.
  all->setChecked(!state.selectedDiocese);
  connect(all, &QPushButton::clicked, this, [this] {
    platform::state::detach(container_.notifier(exploreParishesNotifierProvider).selectDiocese(std::nullopt));
  });
  chips_->addWidget(all);
  int i = 0;
  for (const QString &d : ExploreParishesNotifier::dioceses()) {
    auto *chip = new QPushButton(d, chipHost);
    chip->setObjectName(QStringLiteral("exploreDiocese%1").arg(i++));
    chip->setCheckable(true);
    const bool selected = state.selectedDiocese == d;
    chip->setChecked(selected);
    // The chip remembers whether it was selected when built: clicking the selected diocese removes
    // the filter, clicking another one sets it.
    connect(chip, &QPushButton::clicked, this, [this, d, selected] {
      auto &n = container_.notifier(exploreParishesNotifierProvider);
      platform::state::detach(n.selectDiocese(selected ? std::nullopt : std::optional<QString>(d)));
    });
    chips_->addWidget(chip);
  }

  // Counts the entries loaded so far, not all matches: after two full pages of 20 it shows 40.
  resultsLine_->setText(QCoreApplication::translate("ExploreParishesPage", "Wyniki (%1)").arg(state.parishes.size()) +
                        (state.isLoading ? QStringLiteral("  ") : QString()));
  setup_ui::clear(results_);
  QWidget *host = resultsLine_->parentWidget();
  // The placeholder appears only when there is nothing to show. During a new search over a filled
  // list, the old cards stay until the answer arrives.
  if (state.isLoading && state.parishes.empty()) {
    results_->addWidget(setup_ui::label(QStringLiteral("…"), host, QStringLiteral("exploreLoading")));
    return;
  }
  if (state.parishes.empty()) {
    QVBoxLayout *body = nullptr;
    results_->addWidget(setup_ui::card(host, {}, &body, QStringLiteral("exploreEmpty")));
    body->addWidget(setup_ui::label(QCoreApplication::translate("ExploreParishesPage", "Nie znaleziono parafii w wybranym kryterium."), host));
    auto *clearFilters = new QPushButton(QCoreApplication::translate("ExploreParishesPage", "Wyczyść filtry"), host);
    clearFilters->setObjectName(QStringLiteral("exploreClearFilters"));
    connect(clearFilters, &QPushButton::clicked, this, [this] {
      // A pending search would otherwise bring the old text back as the query after the reset.
      debounce_.stop();
      // With signals on, clearing the field would call onSearchChanged and start a search of its
      // own beside the refresh below.
      search_->blockSignals(true);
      search_->clear();
      search_->blockSignals(false);
      auto &n = container_.notifier(exploreParishesNotifierProvider);
      // Both filters are reset in one state change and followed by one fetch. Going through search
      // and selectDiocese would start two.
      n.setState(n.state().copyWith({.isLoading = true, .query = QString(), .clearDiocese = true}));
      platform::state::detach(n.refresh());
    });
    body->addWidget(clearFilters);
    return;
  }
  for (const auto &e : state.parishes) results_->addWidget(buildCard(e, host));
  // The list ends with a button for the next page or, while that page loads, with a placeholder in
  // its place, so the button cannot be pressed twice.
  if (state.hasMore) {
    if (state.isLoadingMore) {
      results_->addWidget(setup_ui::label(QStringLiteral("…"), host, QStringLiteral("exploreLoadingMore")));
    } else {
      auto *more = new QPushButton(QCoreApplication::translate("ExploreParishesPage", "Załaduj więcej parafii"), host);
      more->setObjectName(QStringLiteral("exploreLoadMore"));
      connect(more, &QPushButton::clicked, this,
              [this] { platform::state::detach(container_.notifier(exploreParishesNotifierProvider).loadMore()); });
      results_->addWidget(more);
    }
  }
}

}  // namespace sarvel
