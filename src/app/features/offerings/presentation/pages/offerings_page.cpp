/*
 * Shows the book of offerings as a dashboard of totals and a filterable list, and starts its
 * forms, CSV files, PDF report and scans. The constructor builds the widgets, then refresh() fills
 * them from the providers watched through ref_ and runs again when one of them changes.
 * refreshList() keeps the filtered gifts in shown_, which the table, the cards and the counter
 * share, and stops early when listFrom_ already holds the same inputs. File work runs in detached
 * coroutines that hold the page by QPointer, since it may close before they end.
 */
#include "features/offerings/presentation/pages/offerings_page.h"

#include <QFontMetrics>
#include <algorithm>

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
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/error/database_error_handler.h"
#include "core/widgets/visuals/ui_icon.h"
#include "core/commands/command_history.h"
#include "core/commands/undoable_command.h"
#include "core/theme/app_theme.h"
#include "core/widgets/layout/responsive.h"
#include "core/error/exceptions.h"
#include "core/parish/current_parish_provider.h"
#include "core/registers/new_record_parish.h"
#include "core/utils/cross_platform_file_saver.h"
#include "core/utils/file_dialogs.h"
#include "core/utils/universal_file_reader.h"
#include "features/csv_import/import_handler_data_env.h"
#include "features/csv_import/import_summary_dialog.h"
#include "features/csv_import/universal_import_handler.h"
#include "features/csv_import/import_handler_ui_env.h"
#include "core/widgets/lists/records_data_menu_button.h"
#include "features/ocr/data/record_scan_service.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/sacraments/data/parish_record_mapper.h"
#include "core/widgets/buttons/undo_redo_bar.h"
#include "features/fundraising/presentation/widgets/parish_website_sync_card.h"
#include "features/offerings/data/datasources/offering_csv_datasource.h"
#include "features/offerings/data/repositories/offering_repository_impl.h"
#include "features/offerings/domain/entities/payment_method.h"
#include "features/offerings/presentation/providers/offering_providers.h"
#include "features/offerings/presentation/reports/offering_pdf_generator.h"
#include "features/offerings/presentation/widgets/offering_form_dialog.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/provider_future.h"
#include "platform/state/tasks.h"
#include "platform/state/widget_ref.h"
#include <QCoreApplication>
#include "l10n/catalogues.h"

namespace sarvel {

using platform::state::ProviderContainer;

// The reference is trimmed first, so one made of spaces counts as none: a BLIK gift with the
// reference "  " is passed on as having no reference. A method text that names no value reaches
// cameOnline as cash.
bool offeringIsOnline(const OfferingEntity &o) {
  return PaymentMethods::cameOnline(PaymentMethods::fromName(o.paymentMethod),
                                    o.paymentReference && !o.paymentReference->trimmed().isEmpty());
}

// A gift without a linked intention still counts when its description holds the stem "intencj" in
// upper or lower case, so "Ofiara za Intencję" and "z intencji" both match. The stem stops before
// the ending because Polish inflects it.
bool offeringIsIntention(const OfferingEntity &o) {
  return o.intentionId.has_value() || o.description.value_or(QString()).toLower().contains(QStringLiteral("intencj"));
}

// The Polish locale is fixed whatever the language of the interface, so 12.5 reads "12,50 PLN" on
// the tiles, the cards and the table alike.
QString offeringMoney(double amount) {
  return QLocale(QLocale::Polish, QLocale::Poland).toString(amount, 'f', 2) + QStringLiteral(" PLN");
}

namespace {

// Gives the value a provider holds, or the fallback while it has none, for instance during the
// first load. requireValue() is reached only after hasValue(), so drawing the page does not depend
// on the data having arrived.
template <typename T>
T offeringsPageValue(const platform::state::AsyncValue<T> &v, T fallback) {
  return v.hasValue() ? v.requireValue() : fallback;
}

// The text also serves as a mark: the button of the empty list compares its own text with this one
// to decide what a click does. Both uses must go through this function.
QString clearFiltersText() { return QCoreApplication::translate("OfferingsPage", "Wyczyść filtry"); }

// The keys are those of the totals by payment method. Besides the method names they can include
// paidIntentionsChannel(), which is no PaymentMethod and so has its own case. A key that matches
// nothing is shown as it stands, so its total still gets a row.
QString offeringMethodLabel(const QString &key) {
  if (key == QLatin1String("cash")) return QCoreApplication::translate("OfferingsPage", "Gotówka (wpłata bezpośrednia w kancelarii)");
  if (key == QLatin1String("stripe")) return QCoreApplication::translate("OfferingsPage", "Karty płatnicze (Stripe)");
  if (key == QLatin1String("transfer")) return QCoreApplication::translate("OfferingsPage", "Przelew bankowy");
  if (key == QLatin1String("blik")) return QCoreApplication::translate("OfferingsPage", "Płatność BLIK");
  if (key == QLatin1String("other")) return QCoreApplication::translate("OfferingsPage", "Inna forma wpłaty");
  if (key == paidIntentionsChannel()) return QCoreApplication::translate("OfferingsPage", "Intencja mszalna");
  return key;
}

// Empties a layout, deleting widgets at once and not through deleteLater(). takeAt(0) gives null
// when nothing is left, which ends the loop, and a stretch has no widget, so the first delete does
// nothing for it. Meant for flat layouts: widgets inside a nested layout would not be deleted.
void offeringsClear(QLayout *layout) {
  while (auto *item = layout->takeAt(0)) {
    delete item->widget();
    delete item;
  }
}

// The amount as the search sees it, with a decimal point and at least one decimal: 50 gives "50"
// and then "50.0", while 12.5 stays "12.5". A number written with an exponent is left alone, as
// ".0" after it would make no number.
QString offeringAmountText(double v) {
  QString t = QString::number(v, 'g', 17);
  if (!t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e'))) t += QStringLiteral(".0");
  return t;
}

// The order of the tests decides what a gift that fits several is called. An online payment for an
// intention reads as WWW, and an intention paid in cash reads as "Intencja mszalna", because the
// intention is tested before the cash.
QString offeringChannelText(const OfferingEntity &o) {
  if (offeringIsOnline(o))
    return PaymentMethods::fromName(o.paymentMethod) == PaymentMethod::blik ? QStringLiteral("WWW (BLIK)")
                                                                           : QCoreApplication::translate("OfferingsPage", "WWW (Karty / Stripe)");
  if (offeringIsIntention(o)) return QCoreApplication::translate("OfferingsPage", "Intencja mszalna");
  if (o.paymentMethod == QLatin1String("cash"))
    return QCoreApplication::translate("OfferingsPage", "Gotówka (kancelaria)");
  // Tested before fromName(), which would turn an unknown text into cash: a stored "przelew" is
  // therefore shown as "przelew" and not as a cash gift.
  if (!PaymentMethods::isName(o.paymentMethod)) return o.paymentMethod;
  const PaymentMethod m = PaymentMethods::fromName(o.paymentMethod);
  return PaymentMethods::label(m, interfaceCatalogueLanguage());
}

// Writes a colour for a style sheet with the opacity as a fraction: red 2, green 132, blue 199 at
// 0.12 gives "rgba(2,132,199,0.12)".
QString offeringsTint(const QColor &c, double opacity) {
  return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(opacity);
}

// One entry of the book in the cards view.
QFrame *offeringEntryCard(const OfferingEntity &o, const QString &category) {
  const ColorScheme &scheme = currentTheme().scheme;
  // The two flags are independent, so a gift can carry both. The badge has room for one and
  // prefers the online look, while the tags in the bottom row are added separately and can both
  // appear.
  const bool online = offeringIsOnline(o);
  const bool intention = offeringIsIntention(o);
  const QColor blue(0x02, 0x84, 0xC7);
  const QColor violet(0x8B, 0x5C, 0xF6);
  // Made without a parent: the caller puts the card into a layout, and the widget that holds the
  // layout then owns it.
  auto *card = new QFrame;
  card->setObjectName(QLatin1StringView("offeringCard"));
  card->setCursor(Qt::PointingHandCursor);
  // The height is capped at the size hint, so a card does not stretch when the column has room to
  // spare.
  card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  // The rule names the frame by its object name. Labels are frames as well, so a bare QFrame rule
  // would draw the border around the texts inside the card too.
  card->setStyleSheet(QStringLiteral("QFrame#offeringCard { border: 1px solid %1; border-radius: 12px; }")
                          .arg(offeringsTint(scheme.outline, 0.35)));
  auto *row = new QHBoxLayout(card);
  row->setContentsMargins(12, 10, 12, 10);
  const QColor badgeColour = online ? blue : (intention ? violet : scheme.primary);
  const UiIcon badgeIcon = online ? UiIcon(AppIcon::dns) : (intention ? UiIcon(AppIcon::church) : UiIcon(WidgetIcon::document));
  auto *badge = new QLabel;
  badge->setPixmap(badgeIcon.pixmap(20, badgeColour));
  badge->setFixedSize(40, 40);
  badge->setAlignment(Qt::AlignCenter);
  // A radius of 20 is half of the fixed 40 by 40 size, which makes the badge a circle. Change the
  // two together.
  badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 20px;").arg(offeringsTint(badgeColour, 0.12)));
  row->addWidget(badge, 0, Qt::AlignTop);
  auto *texts = new QVBoxLayout;
  texts->setSpacing(2);
  auto *first = new QHBoxLayout;
  auto *donor = new QLabel(o.donorName.value_or(QCoreApplication::translate("OfferingsPage", "Ofiara anonimowa")));
  donor->setObjectName(QLatin1StringView("offeringCardDonor"));
  // Without this QLabel guesses the format, and a donor's name that looks like markup would be
  // rendered instead of shown letter for letter. The description and the category are set to plain
  // text for the same reason.
  donor->setTextFormat(Qt::PlainText);
  donor->setStyleSheet(QStringLiteral("font-weight: bold;"));
  first->addWidget(donor, 1);
  auto *amount = new QLabel(offeringMoney(o.amount));
  amount->setObjectName(QLatin1StringView("offeringCardAmount"));
  amount->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15pt; color: %1;").arg(scheme.primary.name()));
  first->addWidget(amount);
  texts->addLayout(first);
  const QString description = o.description.value_or(QString());
  // A missing and an empty description are treated alike, and the category takes the line so that
  // it is not left blank. The category then appears twice on the card, here and in its own label
  // below.
  auto *second = new QLabel(description.isEmpty() ? category : description);
  second->setObjectName(QLatin1StringView("offeringCardDescription"));
  second->setTextFormat(Qt::PlainText);
  second->setWordWrap(true);
  second->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(scheme.onSurfaceVariant.name()));
  texts->addWidget(second);
  auto *third = new QHBoxLayout;
  // Converted to local time before the day is taken: a gift kept as 22:30 UTC on 1 May shows as
  // 02.05 where the clock is two hours ahead.
  auto *date = new QLabel(o.offeringDate.toLocalTime().toString(QStringLiteral("dd.MM.yyyy")));
  date->setStyleSheet(QStringLiteral("color: %1; font-size: 11px;").arg(scheme.onSurfaceVariant.name()));
  third->addWidget(date);
  auto *categoryLabel = new QLabel(category);
  categoryLabel->setObjectName(QLatin1StringView("offeringCardCategory"));
  categoryLabel->setTextFormat(Qt::PlainText);
  categoryLabel->setStyleSheet(QStringLiteral("background: %1; border-radius: 6px; padding: 1px 6px; font-size: 11px;")
                                   .arg(offeringsTint(scheme.primary, 0.1)));
  third->addWidget(categoryLabel);
  if (online) {
    auto *tag = new QLabel(QStringLiteral("Online (WWW)"));
    tag->setObjectName(QLatin1StringView("offeringCardOnline"));
    tag->setStyleSheet(QStringLiteral("color: %1; font-size: 11px; font-weight: bold;").arg(blue.name()));
    third->addWidget(tag);
  }
  if (intention) {
    auto *tag = new QLabel(QCoreApplication::translate("OfferingsPage", "Intencja"));
    tag->setObjectName(QLatin1StringView("offeringCardIntention"));
    tag->setStyleSheet(QStringLiteral("color: %1; font-size: 11px; font-weight: bold;").arg(violet.name()));
    third->addWidget(tag);
  }
  third->addStretch();
  texts->addLayout(third);
  row->addLayout(texts, 1);
  return card;
}

// A card of the book opens its gift in the form when clicked.
class OfferingCardClick : public QObject {
 public:
  // The card is the parent of the filter, so the filter is deleted with it and the caller keeps no
  // pointer. It must be given a live card.
  OfferingCardClick(QWidget *card, std::function<void()> onClick) : QObject(card), onClick_(std::move(onClick)) {
    card->installEventFilter(this);
  }

 protected:
  // Acts on the release of the button and consumes that event. Other events, and releases when
  // there is no callback, go on to the card as usual.
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::MouseButtonRelease && onClick_) {
      onClick_();
      return true;
    }
    return false;
  }

 private:
  std::function<void()> onClick_;
};

// Returns the card and hands its inner layout back through rows, which the page keeps to refill
// later. The heading sits outside that layout, so clearing the rows leaves it in place, and the
// stretch below keeps a short list at the top.
QWidget *offeringsCard(const QString &title, QVBoxLayout *&rows) {
  auto *card = new QWidget;
  card->setObjectName(QLatin1StringView("offeringsCard"));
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

// The order of construction matters: the widgets come first, then ref_, then the first refresh(),
// which uses both. Signals that lead to refreshList() must not fire before ref_ exists, so the
// controls get their first contents before they are connected.
OfferingsPage::OfferingsPage(ProviderContainer &container, QWidget *parent) : QWidget(parent), container_(container) {
  setObjectName(QLatin1StringView("OfferingsPage"));
  auto *layout = new QVBoxLayout(this);

  auto *bar = new QHBoxLayout;
  auto *titles = new QVBoxLayout;
  auto *title = new QLabel(QCoreApplication::translate("OfferingsPage", "Ofiary i wpływy"));
  title->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: bold;"));
  auto *subtitle = new QLabel(QCoreApplication::translate("OfferingsPage", "Bieżące wpływy, ofiary ze strony WWW oraz z intencji"));
  // The actions keep their room in every language; the subtitle wraps instead.
  subtitle->setWordWrap(true);
  titles->addWidget(title);
  titles->addWidget(subtitle);
  bar->addLayout(titles, 1);
  // Makes a button of the top bar and connects it with the page as context, so the connection ends
  // with the page. Buttons appear in the order of the calls.
  const auto button = [this, bar](const char *name, const QString &text, auto slot) {
    auto *b = new QPushButton(text);
    b->setObjectName(QLatin1String(name));
    connect(b, &QPushButton::clicked, this, slot);
    bar->addWidget(b);
    return b;
  };
  // The data menu of the registers: scans, the report, CSV out and in, the template.
  QPointer<OfferingsPage> menuOwner(this);
  // The menu's action is a coroutine, which may run when the page has gone. It therefore holds a
  // QPointer and does nothing once that is null.
  auto *data = new RecordsDataMenuButton(
      [menuOwner](RecordsDataMenuAction action) -> QCoro::Task<> {
        if (menuOwner) menuOwner->runDataMenuAction(action);
        co_return;
      },
      std::nullopt, nullptr, QCoreApplication::translate("OfferingsPage", "Wczytaj ze zdjęcia lub pliku"));
  data->setObjectName(QLatin1StringView("offeringsDataMenu"));
  bar->addWidget(data);
  // No gift to edit and dictation switched on: the form opens for a new gift, ready to be
  // dictated.
  auto *dictate = button("dictateOfferingButton", QCoreApplication::translate("OfferingsPage", "Dyktuj ofiarę"),
                         [this] { openForm(std::nullopt, true); });
  // The dictation button's own mark, as in the forms.
  dictate->setIcon(UiIcon(WidgetIcon::sparkle).icon(16, dictate->palette().color(QPalette::ButtonText)));
  dictate->setToolTip(QCoreApplication::translate("OfferingsPage", "Podyktuj głosowo treść nowej ofiary"));
  // Wrapped in a lambda so that openForm() gets its default arguments: a new gift, without
  // dictation.
  auto *add = button("addOfferingButton", QCoreApplication::translate("OfferingsPage", "Dodaj ofiarę"), [this] { openForm(); });
  add->setToolTip(QCoreApplication::translate("OfferingsPage", "Zarejestruj nową ofiarę lub wpływ"));
  // An undo or a redo changes the book without going through the form, so the figures are
  // invalidated here as they are after a form closes.
  auto *undoRedo = new UndoRedoBar(container_, [this] { invalidateOfferingFigures(container_); });
  undoRedo->setPage(QStringLiteral("offerings"));
  bar->addWidget(undoRedo);
  layout->addLayout(bar);

  tabs_ = new QTabWidget;
  tabs_->setObjectName(QLatin1StringView("offeringsTabs"));
  layout->addWidget(tabs_, 1);

  auto *dashboard = new QWidget;
  auto *dash = new QVBoxLayout(dashboard);
  auto *heading = new QLabel(QCoreApplication::translate("OfferingsPage", "Bieżące wpływy"));
  heading->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold;"));
  dash->addWidget(heading);
  auto *grid = new QGridLayout;
  // The order of today, week, month and year is shared with the keys in refreshDashboard(), which
  // fills tiles_ by index. Reordering one array alone would put a total under the wrong label.
  const char *tileNames[4] = {"tileToday", "tileWeek", "tileMonth", "tileYear"};
  const QString tileLabels[4] = {QCoreApplication::translate("OfferingsPage", "Dziś"), QCoreApplication::translate("OfferingsPage", "W tym tygodniu"), QCoreApplication::translate("OfferingsPage", "W tym miesiącu"),
                                 QCoreApplication::translate("OfferingsPage", "W tym roku")};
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
  cards->addWidget(offeringsCard(QCoreApplication::translate("OfferingsPage", "Kanały i metody wpłat"), methodRows_), 1);
  cards->addWidget(offeringsCard(QCoreApplication::translate("OfferingsPage", "Przeznaczenie i cele ofiar"), categoryRows_), 1);
  dash->addLayout(cards);
  dash->addWidget(new ParishWebsiteSyncCard(container_, isDesktop(this), dashboard));
  dash->addStretch();
  tabs_->addTab(dashboard, QCoreApplication::translate("OfferingsPage", "Podsumowanie i wpływy"));

  auto *book = new QWidget;
  auto *list = new QVBoxLayout(book);
  search_ = new QLineEdit;
  search_->setObjectName(QLatin1StringView("offeringsSearch"));
  search_->setPlaceholderText(QCoreApplication::translate("OfferingsPage", "Szukaj ofiarodawcy, opisu, kwoty, numeru operacji..."));
  search_->setClearButtonEnabled(true);
  connect(search_, &QLineEdit::textChanged, this, [this] { refreshList(); });
  auto *searchRow = new QHBoxLayout;
  searchRow->addWidget(search_, 1);
  // Makes one of the two view buttons. The table flag is captured by value, so the click tells
  // setTableMode() which view its button stands for.
  const auto modeButton = [this, searchRow](const char *name, UiIcon icon, const QString &tip, bool table) {
    auto *b = new QToolButton;
    b->setObjectName(QLatin1String(name));
    b->setIcon(icon.icon(18, currentTheme().scheme.primary));
    b->setToolTip(tip);
    b->setCheckable(true);
    b->setAutoRaise(true);
    connect(b, &QToolButton::clicked, this, [this, table] { setTableMode(table); });
    searchRow->addWidget(b);
    return b;
  };
  tableModeButton_ = modeButton("offeringsTableMode", WidgetIcon::table, QCoreApplication::translate("OfferingsPage", "Widok tabelaryczny"), true);
  cardsModeButton_ = modeButton("offeringsCardsMode", AppIcon::dashboard, QCoreApplication::translate("OfferingsPage", "Widok kart (Apple Card)"), false);
  list->addLayout(searchRow);
  // The chips scroll sideways when the window is too narrow for them.
  auto *filterStrip = new QWidget;
  auto *filters = new QHBoxLayout(filterStrip);
  filters->setContentsMargins(0, 0, 0, 0);
  // The position of a chip has a meaning: refreshList() compares its index with the integer value
  // of source_. A new filter must take the same place here as in OfferingSourceFilter.
  const std::vector<std::pair<QString, OfferingSourceFilter>> chips{
      {QCoreApplication::translate("OfferingsPage", "Wszystkie"), OfferingSourceFilter::all},
      {QCoreApplication::translate("OfferingsPage", "🌐 Ze strony WWW"), OfferingSourceFilter::online},
      {QCoreApplication::translate("OfferingsPage", "\U0001F56F\uFE0F Z intencji"), OfferingSourceFilter::intentions},
      {QCoreApplication::translate("OfferingsPage", "💵 Gotówka"), OfferingSourceFilter::cash},
      {QCoreApplication::translate("OfferingsPage", "🔄 Zsynchronizowane"), OfferingSourceFilter::synced}};
  for (std::size_t i = 0; i < chips.size(); ++i) {
    auto *chip = new QPushButton(chips[i].first);
    chip->setObjectName(QStringLiteral("offeringsChip%1").arg(i));
    chip->setCheckable(true);
    // Copied out of the list because the click handler outlives it: chips is a local of the
    // constructor, and a reference into it would dangle at the first click.
    const OfferingSourceFilter filter = chips[i].second;
    connect(chip, &QPushButton::clicked, this, [this, filter] {
      source_ = filter;
      // "Wszystkie" drops the category as well. source_ is already set, so if the index changes,
      // the list is redrawn from the combo's own signal with both filters reset, and the
      // refreshList() that follows finds the same inputs and returns.
      if (filter == OfferingSourceFilter::all) category_->setCurrentIndex(0);
      refreshList();
    });
    chips_.push_back(chip);
    filters->addWidget(chip);
  }
  category_ = new QComboBox;
  category_->setObjectName(QLatin1StringView("offeringsCategoryFilter"));
  // Added before the signal is connected. The first item of an empty combo becomes the current one
  // and emits currentIndexChanged, which would call refreshList() while counter_ and ref_ do not
  // exist yet. Its empty data stands for no choice of category.
  category_->addItem(QCoreApplication::translate("OfferingsPage", "Wszystkie cele"), QString());
  connect(category_, &QComboBox::currentIndexChanged, this, [this] { refreshList(); });
  filters->addWidget(category_);
  counter_ = new QLabel;
  counter_->setObjectName(QLatin1StringView("offeringsCounter"));
  filters->addWidget(counter_);
  filters->addStretch();
  auto *filterScroll = new QScrollArea;
  filterScroll->setObjectName(QLatin1StringView("offeringsFilterStrip"));
  filterScroll->setWidget(filterStrip);
  filterScroll->setWidgetResizable(true);
  filterScroll->setFrameShape(QFrame::NoFrame);
  filterScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Room for the chips and for the horizontal scroll bar beneath them. With the height of the
  // chips alone, the bar would cover part of them as soon as it appeared.
  filterScroll->setFixedHeight(filterStrip->sizeHint().height() + filterScroll->horizontalScrollBar()->sizeHint().height());
  list->addWidget(filterScroll);
  // The seven columns are addressed by number further on: the widths here and the alignment in
  // refreshList() rely on 5 being the amount and 6 the status.
  table_ = new QTableWidget(0, 7);
  table_->setObjectName(QLatin1StringView("offeringsTable"));
  table_->setHorizontalHeaderLabels({QCoreApplication::translate("OfferingsPage", "Data"), QCoreApplication::translate("OfferingsPage", "Ofiarodawca"), QCoreApplication::translate("OfferingsPage", "Kanał wpłaty"),
                                     QCoreApplication::translate("OfferingsPage", "Przeznaczenie"), QCoreApplication::translate("OfferingsPage", "Tytuł i opis"),
                                     QCoreApplication::translate("OfferingsPage", "Kwota"), QStringLiteral("Status")});
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The date, the amount and the status keep narrow widths of their own; the
  // four texts share the rest, so no column is cut while another idles.
  auto *header = table_->horizontalHeader();
  header->setStretchLastSection(false);
  header->setMinimumSectionSize(60);
  // The status as wide as its longer text, never less than a narrow badge.
  const QFontMetrics metrics = table_->fontMetrics();
  // Both translated texts are measured, so the column fits the longer one in the current language.
  // With 24 pixels of margin, a text of 130 gives 154, while one of 60 gives 84 and the minimum of
  // 100 applies.
  const int statusWidth =
      std::max({100, metrics.horizontalAdvance(QCoreApplication::translate("OfferingsPage", "Zsynchronizowano")) + 24,
                metrics.horizontalAdvance(QCoreApplication::translate("OfferingsPage", "Zapis lokalny")) + 24});
  // With a status of 100 the fixed columns take 90 + 110 + 100 = 300 pixels, so in a table 1000
  // wide the four stretched columns get about 175 each.
  const std::pair<int, int> fixedColumns[] = {{0, 90}, {5, 110}, {6, statusWidth}};
  for (int c = 1; c <= 4; ++c) header->setSectionResizeMode(c, QHeaderView::Stretch);
  for (const auto &[column, width] : fixedColumns) {
    header->setSectionResizeMode(column, QHeaderView::Fixed);
    table_->setColumnWidth(column, width);
  }
  table_->setTextElideMode(Qt::ElideRight);
  table_->verticalHeader()->hide();
  // The row number is used as an index into shown_, so the rows must stay in the order of shown_.
  // Turning on sorting in the table itself would open the wrong gift. The range check covers a row
  // that shown_ no longer has.
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    if (row >= 0 && row < int(shown_.size())) openForm(shown_[std::size_t(row)]);
  });
  list->addWidget(table_, 1);
  cards_ = new QScrollArea;
  cards_->setObjectName(QLatin1StringView("offeringsCards"));
  cards_->setWidgetResizable(true);
  cards_->setFrameShape(QFrame::NoFrame);
  cardsBody_ = new QWidget;
  // fillCards() casts the layout of cardsBody_ back to QVBoxLayout without a check, so the body
  // must keep a layout of this type.
  auto *cardsColumn = new QVBoxLayout(cardsBody_);
  cardsColumn->setContentsMargins(0, 0, 0, 0);
  cardsColumn->setSpacing(10);
  cardsColumn->setAlignment(Qt::AlignTop);
  cards_->setWidget(cardsBody_);
  list->addWidget(cards_, 1);
  empty_ = new QWidget;
  auto *emptyLayout = new QVBoxLayout(empty_);
  emptyTitle_ = new QLabel;
  emptyTitle_->setObjectName(QLatin1StringView("offeringsEmptyTitle"));
  emptyAction_ = new QPushButton;
  emptyAction_->setObjectName(QLatin1StringView("offeringsEmptyAction"));
  // One button serves two states of the empty list. refreshList() sets its text, and the click
  // reads that text back: the clear text resets the filters, the other opens a new form.
  connect(emptyAction_, &QPushButton::clicked, this, [this] {
    if (emptyAction_->text() == clearFiltersText()) clearFilters();
    else openForm();
  });
  emptyLayout->addWidget(emptyTitle_, 0, Qt::AlignHCenter);
  emptyLayout->addWidget(emptyAction_, 0, Qt::AlignHCenter);
  list->addWidget(empty_, 1);
  tabs_->addTab(book, QCoreApplication::translate("OfferingsPage", "Księga ofiar"));
  // The tabs on the page's own colour: the pane's default fill is the navy of
  // buttons, under the dark text of the page.
  for (QWidget *tab : {dashboard, book}) {
    QPalette look = tab->palette();
    look.setColor(QPalette::Window, palette().color(QPalette::Base));
    tab->setPalette(look);
    tab->setAutoFillBackground(true);
  }

  // The callback runs when a provider watched through ref_ changes. Nothing is watched until the
  // refresh() below makes the first watch() calls, so that call both fills the page and subscribes
  // it.
  ref_ = std::make_unique<platform::state::WidgetRef>(container_, [this] { refresh(); });
  refresh();
}

OfferingsPage::~OfferingsPage() = default;

// Both halves run on any change, whichever provider it came from. The dashboard is drawn again
// each time, while the list compares its inputs first and may stop there.
void OfferingsPage::refresh() {
  refreshDashboard();
  refreshList();
}

void OfferingsPage::refreshDashboard() {
  const auto quick = offeringsPageValue(ref_->watch(offeringsQuickStatsProvider), OfferingTotalsList{});
  const char *keys[4] = {"today", "week", "month", "year"};
  // A period missing from the totals, or totals not yet loaded, leaves v at 0, so the tile shows
  // "0,00 PLN" and not the figure of an earlier refresh.
  for (int i = 0; i < 4; ++i) {
    double v = 0;
    for (const auto &[k, total] : quick)
      if (k == QLatin1String(keys[i])) v = total;
    tiles_[i]->setText(offeringMoney(v));
  }
  const auto methods = offeringsPageValue(ref_->watch(offeringsByPaymentMethodProvider), OfferingTotalsList{});
  // The old rows go before new ones are added, otherwise each refresh would append another set.
  offeringsClear(methodRows_);
  double volume = 0;
  for (const auto &m : methods) volume += m.second;
  if (methods.empty()) methodRows_->addWidget(new QLabel(QCoreApplication::translate("OfferingsPage", "Brak transakcji w wybranym okresie.")));
  for (const auto &[key, total] : methods) {
    // The share is of the sum of the listed methods: 300 of 1200 reads 25.0%. With a sum of zero
    // the share is set to 0, which avoids a division by zero.
    auto *row = new QLabel(QCoreApplication::translate("OfferingsPage", "%1 — %2 (%3% całego wolumenu)")
                               .arg(offeringMethodLabel(key), offeringMoney(total),
                                    QString::number(volume > 0 ? total / volume * 100 : 0.0, 'f', 1)));
    row->setObjectName(QStringLiteral("methodRow_") + key);
    methodRows_->addWidget(row);
  }
  const auto categories = offeringsPageValue(ref_->watch(offeringsByCategoryProvider), OfferingTotalsList{});
  offeringsClear(categoryRows_);
  // Summed apart from the methods above, so these shares are of the categories' own total.
  double sum = 0;
  for (const auto &c : categories) sum += c.second;
  if (categories.empty()) categoryRows_->addWidget(new QLabel(QCoreApplication::translate("OfferingsPage", "Brak przypisanych celów w wybranym okresie.")));
  for (const auto &[name, total] : categories) {
    // The book's totals name gifts without a category in Polish; shown in the interface's language.
    const QString shownName = name == QLatin1String("Bez kategorii")
                                  ? QCoreApplication::translate("OfferingsPage", "Bez kategorii")
                                  : name;
    // The three values go into one arg() call, which replaces the places in a single pass. In
    // chained calls a category name holding "%2" would itself be filled in with the amount.
    auto *row = new QLabel(QStringLiteral("%1 — %2 (%3%)")
                               .arg(shownName, offeringMoney(total), QString::number(sum > 0 ? total / sum * 100 : 0.0, 'f', 1)));
    row->setObjectName(QLatin1StringView("categoryRow"));
    categoryRows_->addWidget(row);
  }
}

// Keeps the gifts that pass the search, the source and the category together, in the order they
// came. The categories are taken with read() and not watch(): refreshList(), which calls this, has
// already subscribed to them.
std::vector<OfferingEntity> OfferingsPage::filtered(const std::vector<OfferingEntity> &all) const {
  const auto categories = offeringsPageValue(container_.read(offeringCategoriesProvider), std::vector<OfferingCategoryEntity>{});
  QHash<QString, QString> names;
  for (const auto &c : categories) names.insert(c.id, c.name);
  const QString needle = search_->text().trimmed().toLower();
  const QString chosen = category_->currentData().toString();
  std::vector<OfferingEntity> out;
  for (const auto &o : all) {
    if (!needle.isEmpty()) {
      // The fields are joined with line breaks so that no match runs from one into the next: the
      // donor "Jan" and the description "Nowy dach" are not found by "jannowy". The needle comes
      // from a single-line field and holds no line break. A gift without a known category adds an
      // empty field.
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
      // Decided by fromName(), which reads a text that names no method as cash, so gifts with such
      // a text pass this filter as well.
      case OfferingSourceFilter::cash: passes = PaymentMethods::fromName(o.paymentMethod) == PaymentMethod::cash; break;
      case OfferingSourceFilter::synced: passes = o.isSynced; break;
    }
    if (!passes) continue;
    // Once a category is chosen, a gift without one is left out, since its empty id differs from
    // the chosen id.
    if (!chosen.isEmpty() && o.categoryId.value_or(QString()) != chosen) continue;
    out.push_back(o);
  }
  return out;
}

// Brings the category combo up to date, gathers what the list depends on, and redraws only if that
// changed. It is called from the search field, the chips, the combo, a resize and the providers,
// often twice for one action, and the comparison of inputs makes the repeats cheap.
void OfferingsPage::refreshList() {
  const auto categories = offeringsPageValue(ref_->watch(offeringCategoriesProvider), std::vector<OfferingCategoryEntity>{});
  if (category_->count() != int(categories.size()) + 1) {
    // Remembered by id and not by position, because the positions may shift when the combo is
    // filled again.
    const QString chosen = category_->currentData().toString();
    // Clearing and filling the combo changes its index. Without the blocker each change would call
    // refreshList() again in the middle of the filling.
    const QSignalBlocker block(category_);
    category_->clear();
    category_->addItem(QCoreApplication::translate("OfferingsPage", "Wszystkie cele"), QString());
    for (const auto &c : categories) category_->addItem(c.name, c.id);
    // findData() gives -1 when the chosen category is no longer there. max() turns that into 0,
    // the entry for all categories, where -1 would leave the combo without a selection.
    category_->setCurrentIndex(std::max(0, category_->findData(chosen)));
  }
  QHash<QString, QString> names;
  for (const auto &c : categories) names.insert(c.id, c.name);
  const auto all = offeringsPageValue(ref_->watch(offeringsListProvider), std::vector<OfferingEntity>{});
  // Every figure of the dashboard that follows a change of the book redraws
  // the page: the list is made again only when what it shows from changed.
  ListInputs inputs{all,     names,   search_->text().trimmed().toLower(), category_->currentData().toString(),
                    source_, tableMode_, isDesktop(this)};
  if (listFrom_ && *listFrom_ == inputs) return;
  // inputs holds copies of all and names, so both can still be used below after this move. It is
  // stored before the drawing, so listFrom_ describes the list about to be shown.
  listFrom_ = std::move(inputs);
  shown_ = filtered(all);
  // The first chip is checked only when no category is chosen either, as the list then really
  // shows everything. With the source on all and a category picked, no chip is checked.
  for (std::size_t i = 0; i < chips_.size(); ++i)
    chips_[i]->setChecked(int(source_) == int(i) &&
                          (source_ != OfferingSourceFilter::all || category_->currentData().toString().isEmpty()));
  // The counter covers the gifts that passed the filters, not the whole book: two shown gifts of
  // 50 and 20 read as 2 entries and 70,00 PLN.
  double sum = 0;
  for (const auto &o : shown_) sum += o.amount;
  counter_->setText(QCoreApplication::translate("OfferingsPage", "Wpisy: %1 · Razem: %2").arg(shown_.size()).arg(offeringMoney(sum)));
  // Kept for resizeEvent() and showsCards(), which need the width the list was last drawn for.
  wideShown_ = isDesktop(this);
  const bool nothing = shown_.empty();
  // A narrow window gets cards whatever the chosen mode. tableMode_ itself is not changed, so the
  // table comes back when the window is wide again.
  const bool asTable = tableMode_ && wideShown_;
  tableModeButton_->setVisible(wideShown_);
  cardsModeButton_->setVisible(wideShown_);
  tableModeButton_->setChecked(tableMode_);
  cardsModeButton_->setChecked(!tableMode_);
  // The three conditions exclude one another, so exactly one of the table, the cards and the empty
  // notice is visible.
  table_->setVisible(!nothing && asTable);
  cards_->setVisible(!nothing && !asTable);
  empty_->setVisible(nothing);
  // An empty book and filters that match nothing look the same in shown_, so all tells them apart.
  // The first offers a new gift, the second offers to clear the filters.
  emptyTitle_->setText(all.empty() ? QCoreApplication::translate("OfferingsPage", "Księga ofiar jest pusta") : QCoreApplication::translate("OfferingsPage", "Brak wyników wyszukiwania"));
  emptyAction_->setText(all.empty() ? QCoreApplication::translate("OfferingsPage", "Dodaj ofiarę")
                                    : clearFiltersText());
  if (!asTable) {
    table_->setRowCount(0);
    // Forgotten together with the rows. If tableRows_ stayed, a return to the table with the same
    // gifts would count as sameRows, and neither the row count nor the cells would be set again.
    tableRows_.clear();
    fillCards(names, true);
    return;
  }
  // Cards left from an earlier view are removed, so hidden widgets do not pile up beside the
  // table.
  fillCards({}, false);
  // The same gifts in the same order (a change of one of them, a delivery
  // of the book as it is): only the rows that differ are written again.
  const bool sameRows = tableNames_ == names && tableRows_.size() == shown_.size() &&
                        std::equal(tableRows_.begin(), tableRows_.end(), shown_.begin(),
                                   [](const OfferingEntity &a, const OfferingEntity &b) { return a.id == b.id; });
  if (!sameRows) table_->setRowCount(int(shown_.size()));
  for (int r = 0; r < int(shown_.size()); ++r) {
    const auto &o = shown_[std::size_t(r)];
    // With ten gifts of which one changed, nine are skipped here and one row gets new cells. The
    // skip needs sameRows, as otherwise row r may still hold another gift's texts.
    if (sameRows && tableRows_[std::size_t(r)] == o) continue;
    const QString channel = offeringChannelText(o);
    // The cells stand in the order of the header labels. Missing values get a text of their own,
    // so that no cell is blank for lack of a donor, category or description.
    const QStringList cells{o.offeringDate.toLocalTime().toString(QStringLiteral("dd.MM.yyyy")),
                            o.donorName.value_or(QCoreApplication::translate("OfferingsPage", "Ofiara anonimowa")),
                            channel,
                            names.value(o.categoryId.value_or(QString()), QCoreApplication::translate("OfferingsPage", "Ogólna")),
                            o.description.value_or(QStringLiteral("—")),
                            offeringMoney(o.amount),
                            o.isSynced ? QCoreApplication::translate("OfferingsPage", "Zsynchronizowano") : QCoreApplication::translate("OfferingsPage", "Zapis lokalny")};
    for (int c = 0; c < cells.size(); ++c) {
      auto *item = new QTableWidgetItem(cells[c]);
      if (c == 5) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (c == 6) item->setTextAlignment(Qt::AlignCenter);
      // The table takes ownership of the item and deletes the one that was in the cell, so
      // rewriting a row needs no clean-up here.
      table_->setItem(r, c, item);
    }
  }
  // Recorded after the rows are written, as the state the next refresh compares with. Recorded
  // earlier, the gifts would match themselves and changed rows would be skipped.
  tableRows_ = shown_;
  tableNames_ = names;
}

// Makes the cards anew from shown_, or with build false just removes them. Unlike the table it has
// no row-by-row comparison, so a redraw replaces every card.
void OfferingsPage::fillCards(const QHash<QString, QString> &categoryNames, bool build) {
  auto *column = static_cast<QVBoxLayout *>(cardsBody_->layout());
  offeringsClear(column);
  if (!build) return;
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    const auto &o = shown_[i];
    auto *card = offeringEntryCard(o, categoryNames.value(o.categoryId.value_or(QString()), QCoreApplication::translate("OfferingsPage", "Ogólna")));
    // A copy for the click, since shown_ is replaced by the next refresh and a reference into it
    // would no longer be valid.
    const OfferingEntity gift = o;
    QPointer<OfferingsPage> self(this);
    // Not stored anywhere on purpose: the object belongs to the card and goes with it.
    new OfferingCardClick(card, [self, gift] {
      // Opened once the click has been handled: the form redraws the book.
      if (!self) return;
      // Opening directly would be risky inside the card's own event filter, because a redraw
      // deletes the cards at once. With the page as context, a queued call is dropped if the page
      // is destroyed first, and self is checked once more when it runs.
      QMetaObject::invokeMethod(
          self.data(), [self, gift] { if (self) self->openForm(gift); }, Qt::QueuedConnection);
    });
    column->addWidget(card);
    card->show();
  }
  column->addStretch();
}

// The mode is one of the list's inputs, so changing it gets past the early return in
// refreshList().
void OfferingsPage::setTableMode(bool on) {
  tableMode_ = on;
  refreshList();
}

// Tells what the last refresh drew: cards in card mode, and cards also in table mode when the
// window was too narrow for the table.
bool OfferingsPage::showsCards() const { return !(tableMode_ && wideShown_); }

void OfferingsPage::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  // A redraw is needed only when the window crosses the desktop limit. Other resizes are left to
  // the layouts, so dragging the edge does not rebuild the cards.
  if (isDesktop(this) != wideShown_) refreshList();
}

// Called from the menu's coroutine. The file work started here goes on in detached coroutines, so
// the call returns without waiting for a file to be written or read.
void OfferingsPage::runDataMenuAction(RecordsDataMenuAction action) {
  switch (action) {
    case RecordsDataMenuAction::printList: printReport(); break;
    case RecordsDataMenuAction::exportCsv: exportCsv(); break;
    case RecordsDataMenuAction::importCsv: importCsv(); break;
    case RecordsDataMenuAction::downloadTemplate: downloadTemplate(); break;
    case RecordsDataMenuAction::scanOcr: scanOfferings(); break;
  }
}

void OfferingsPage::clearFilters() {
  // Clearing a filled field emits textChanged and redraws the list while the source and the
  // category still apply. The last call below is needed for the case where the text and the
  // category were already clear and only source_ has changed.
  search_->clear();
  source_ = OfferingSourceFilter::all;
  category_->setCurrentIndex(0);
  refreshList();
}

// Without a gift the form starts a new one, with a gift it edits it. The gift is taken by value,
// so a redraw of the list while the form is open does not affect it.
void OfferingsPage::openForm(std::optional<OfferingEntity> edited, bool dictate) {
  const auto categories = offeringsPageValue(container_.read(offeringCategoriesProvider), std::vector<OfferingCategoryEntity>{});
  auto *dialog = new OfferingFormDialog(container_, std::move(edited), categories, this, dictate);
  // The dialog deletes itself when closed, as open() returns at once and nobody here waits for it.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // finished comes after a cancel as well as after a save, so the figures are invalidated in both
  // cases.
  connect(dialog, &QDialog::finished, this, [this] { invalidateOfferingFigures(container_); });
  dialog->open();
}

// Exports the gifts of the watched list as loaded, without the search, the chips or the category
// filter. A list not yet loaded counts as empty. The values are read now, before the first wait,
// so later changes on the page do not reach the file.
void OfferingsPage::exportCsv() {
  QPointer<OfferingsPage> self(this);
  const auto parish = container_.read(currentParishProvider);
  const QString parishName = parish && !parish->name.isEmpty() ? parish->name : QStringLiteral("Parafia");
  const auto offerings = offeringsPageValue(container_.read(offeringsListProvider), std::vector<OfferingEntity>{});
  QHash<QString, QString> names;
  for (const auto &c : offeringsPageValue(container_.read(offeringCategoriesProvider), std::vector<OfferingCategoryEntity>{}))
    names.insert(c.id, c.name);
  // The coroutine gets its data as parameters and not as captures. Parameters are copied into the
  // coroutine's frame, while captures would live in this temporary lambda, which is gone after the
  // statement although the coroutine still runs.
  platform::state::detach([](QPointer<OfferingsPage> self, std::vector<OfferingEntity> offerings,
                             QHash<QString, QString> names, QString parishName) -> QCoro::Task<> {
    // The failure is caught here, not through attempt(): no second coroutine for the path's type.
    auto saving = OfferingCsvDatasource::exportToCsv(offerings, names, parishName);
    QString saved;
    // The failure is kept and reported later, once it is known that the page still exists to show
    // it.
    std::exception_ptr error;
    try {
      saved = co_await saving;
    } catch (...) {
      error = std::current_exception();
    }
    // The file may have been written by now; without the page just the message is dropped.
    if (!self) co_return;
    if (error) {
      SarvelToast::error(self, QCoreApplication::translate("OfferingsPage", "Błąd eksportu ofiar: %1").arg(describeError(error)));
    } else if (!saved.isEmpty()) {
      SarvelToast::success(self, QCoreApplication::translate("OfferingsPage", "Pomyślnie wyeksportowano ofiar do: %1").arg(saved), SarvelToast::kLongMs);
    }
  }(self, offerings, names, parishName));
}

// Figures not yet computed on the shown tab are waited for; one that failed
// counts as empty, so the report still prints what is known.
void OfferingsPage::printReport() {
  QPointer<OfferingsPage> self(this);
  // The parish and the range are read before any waiting, so the heading of the report belongs to
  // the moment of the click.
  const auto parish = container_.read(currentParishProvider);
  OfferingReport report;
  report.parishName = parish && !parish->name.isEmpty() ? parish->name : QStringLiteral("Parafia");
  const OfferingsDateRange range = container_.read(offeringsDateRangeProvider);
  report.start = range.start;
  report.end = range.end;
  platform::state::detach([](QPointer<OfferingsPage> self, ProviderContainer *container, OfferingReport report) -> QCoro::Task<> {
    using platform::state::futureValue;
    // Each read's failure is caught here rather than through attempt(): no
    // second coroutine per figure's type. The report is drawn only after all five.
    auto readingList = futureValue(*container, offeringsListProvider);
    try {
      report.offerings = co_await readingList;
    } catch (...) {
      // Cleared so that a failure leaves an empty list, and the code goes on to the next figure.
      // The blocks below do the same for theirs.
      report.offerings.clear();
    }
    auto readingCategories = futureValue(*container, offeringCategoriesProvider);
    try {
      const std::vector<OfferingCategoryEntity> categories = co_await readingCategories;
      for (const auto &c : categories) report.categoryNames.insert(c.id, c.name);
    } catch (...) {
      report.categoryNames.clear();
    }
    auto readingByCategory = futureValue(*container, offeringsByCategoryProvider);
    try {
      report.totalsByCategory = co_await readingByCategory;
    } catch (...) {
      report.totalsByCategory.clear();
    }
    auto readingByMethod = futureValue(*container, offeringsByPaymentMethodProvider);
    try {
      report.totalsByPaymentMethod = co_await readingByMethod;
    } catch (...) {
      report.totalsByPaymentMethod.clear();
    }
    auto readingTotal = futureValue(*container, offeringsTotalProvider);
    report.total = 0;
    try {
      report.total = co_await readingTotal;
    } catch (...) {
      report.total = 0;
    }
    // Checked after the last wait, because the preview takes the page as its first argument.
    if (!self) co_return;
    try {
      OfferingPdfGenerator::previewReport(self, report);
    } catch (...) {
      if (self) SarvelToast::error(self, QCoreApplication::translate("OfferingsPage", "Błąd eksportu ofiar: %1").arg(describeError(std::current_exception())));
    }
  }(self, &container_, std::move(report)));
}

void OfferingsPage::downloadTemplate() {
  QPointer<OfferingsPage> self(this);
  platform::state::detach([](QPointer<OfferingsPage> self) -> QCoro::Task<> {
    auto saving =
        CrossPlatformFileSaver::saveCsv(OfferingCsvDatasource::generateEmptyTemplate(), QStringLiteral("szablon_importu_ofiar"));
    // The saver may give no path, which leads to no message at all: neither a failure nor a
    // success is reported.
    std::optional<QString> saved;
    std::exception_ptr error;
    try {
      saved = co_await saving;
    } catch (...) {
      error = std::current_exception();
    }
    if (!self) co_return;
    if (error)
      SarvelToast::error(self, QCoreApplication::translate("OfferingsPage", "Błąd eksportu szablonu ofiar: %1").arg(describeError(error)));
    else if (saved)
      SarvelToast::success(self, QCoreApplication::translate("OfferingsPage", "Pomyślnie wyeksportowano szablonu ofiar do: %1").arg(*saved),
                           SarvelToast::kLongMs);
  }(self));
}

// A file of the bank or a spreadsheet, through the registers' import: read,
// stored under the current parish, its summary shown with the rows that did
// not read and the choice to overwrite duplicates, and an undo of the gifts
// it created (never those stored before). Without a parish nothing is imported.
void OfferingsPage::importCsv() {
  QPointer<OfferingsPage> self(this);
  // The parish is settled before the file is chosen and used for the whole import, so changing the
  // current parish in between does not split the gifts.
  const auto parish = registers::newRecordParishId(container_);
  if (!parish || parish->isEmpty()) {
    SarvelToast::error(this, QCoreApplication::translate("OfferingsPage", "Wybierz parafię przed importem ofiar."));
    return;
  }
  // Keyed by name, the other way round from the export, because the file names categories and the
  // gifts keep ids. If two categories share a name, the one inserted last is used.
  QHash<QString, QString> ids;
  for (const auto &c : offeringsPageValue(container_.read(offeringCategoriesProvider), std::vector<OfferingCategoryEntity>{}))
    ids.insert(c.name, c.id);
  auto *container = &container_;
  // The import can outlast the container. The raw pointer says nothing about that, so the storing
  // and the undo registration below check this weak_ptr before they use it.
  const std::weak_ptr<bool> containerLife = container->lifetime();
  const QString label = QStringLiteral("ofiar");
  const QString parishId = *parish;
  // The environment is built in steps, each taking the result of the one before. The parish is set
  // after withImportHandlerData(), so that the one fixed above is in place for the steps that
  // follow.
  ImportHandlerEnv env;
  env.mounted = [self] { return !self.isNull(); };
  env = withImportHandlerData(env, *container);
  env.currentParishId = [parishId] { return std::optional<QString>(parishId); };
  env = withImportHandlerUi(env, this, *container, label, [self]() -> QCoro::Task<> {
    if (self) self->downloadTemplate();
    co_return;
  });
  // The rows that did not read reach the summary with their lines and reasons.
  auto rowErrors = std::make_shared<QStringList>();
  env = withListedRowErrors(env, this, rowErrors);
  // Reads the chosen file into gifts. The captures live inside this std::function, not in the
  // coroutine's frame, so the function must stay alive until the coroutine it started has
  // finished.
  std::function<QCoro::Task<std::vector<OfferingEntity>>()> load = [parishId, ids,
                                                                   rowErrors]() -> QCoro::Task<std::vector<OfferingEntity>> {
    auto picking = FileDialogs::instance().pickOpenFile({QStringLiteral("csv"), QStringLiteral("txt")});
    const auto path = co_await picking;
    // No file chosen is not an error: an empty list goes back and nothing is thrown.
    if (!path || path->isEmpty()) co_return std::vector<OfferingEntity>{};
    const OfferingCsvParse parsed = OfferingCsvDatasource::importOfferingsFromCsv(
        parishId, UniversalFileReader::decodeText(UniversalFileReader::readBytes(PickedFile{{}, *path})), ids);
    // Emptied in place and not replaced by a new list, because the environment points to this one.
    rowErrors->clear();
    for (const auto &e : parsed.errors)
      *rowErrors << QCoreApplication::translate("CsvCodec", "Wiersz %1: %2").arg(e.line).arg(e.reason);
    // Not one row read: say why instead of ending without a word.
    if (parsed.offerings.empty() && !rowErrors->isEmpty())
      throw FormatException(DatabaseErrorHandler::noRowImported(*rowErrors));
    // Reached even when some rows failed: with eight rows read and two not, the eight go on to be
    // stored and the two stay in rowErrors.
    co_return parsed.offerings;
  };
  // Sets the parish on a copy, leaving the gift it was given unchanged.
  std::function<OfferingEntity(const OfferingEntity &, const QString &)> assign = [](const OfferingEntity &o,
                                                                                     const QString &p) {
    OfferingEntity copy = o;
    copy.parishId = p;
    return copy;
  };
  std::function<QCoro::Task<ImportStats>(std::vector<OfferingEntity>, bool)> batch =
      [container, containerLife](std::vector<OfferingEntity> offerings, bool overwrite) -> QCoro::Task<ImportStats> {
    // With the container gone there is no repository to ask, so nothing is stored and the result
    // reports no inserted gifts, just the size of the batch.
    if (containerLife.expired()) co_return ImportStats{0, 0, int(offerings.size()), 0};
    auto repository = container->read(offeringRepositoryProvider);
    auto storing = repository->addMultipleOfferingsWithStats(std::move(offerings), overwrite);
    const ImportStats stats = co_await storing;
    // Checked a second time, since the container may have gone while the gifts were being stored.
    // The stats are returned either way.
    if (!containerLife.expired()) invalidateOfferingFigures(*container);
    co_return stats;
  };
  std::function<void(const std::vector<OfferingEntity> &, const std::vector<OfferingEntity> &)> after =
      [container, containerLife](const std::vector<OfferingEntity> &, const std::vector<OfferingEntity> &created) {
    // An import that created nothing, for instance one made up of duplicates, leaves no entry in
    // the history, so an undo does not meet a step without effect.
    if (containerLife.expired() || created.empty()) return;
    auto repository = container->read(offeringRepositoryProvider);
    // One list for both actions, kept alive by the command as long as it stays in the history. It
    // is const, so neither action can alter what the other will use.
    auto listed = std::make_shared<const std::vector<OfferingEntity>>(created);
    // The redo brings the same gifts back under their ids (the undo only marked them deleted).
    AsyncAction redo = [container, repository, listed]() -> QCoro::Task<> {
      // Taken by value because the two flags are changed: the deletion mark is lifted, and the
      // gift counts as not synced again since this is a new local change.
      for (OfferingEntity o : *listed) {
        o.isDeleted = false;
        o.isSynced = false;
        auto restoring = repository->updateOffering(o);
        const Result<Unit> restored = co_await restoring;
        // The first failure ends the loop. Gifts restored before it stay restored, and the figures
        // are not invalidated from here.
        if (restored.isFailure()) throw AppError(QCoreApplication::translate("OfferingsPage", "Nie udało się przywrócić importu ofiar."));
      }
      invalidateOfferingFigures(*container);
    };
    AsyncAction undo = [container, repository, listed]() -> QCoro::Task<> {
      // Goes by the ids of the created gifts one at a time. As in the redo, the first failure
      // throws and leaves the rest as they are.
      for (const auto &o : *listed) {
        auto removing = repository->deleteOffering(o.id);
        const Result<Unit> removed = co_await removing;
        if (removed.isFailure()) throw AppError(QCoreApplication::translate("OfferingsPage", "Nie udało się cofnąć importu ofiar."));
      }
      invalidateOfferingFigures(*container);
    };
    const int count = int(listed->size());
    // The command is only recorded here, not run: the gifts are already in the book when this is
    // called. The count fills %n and lets the translation choose the plural form.
    container->notifier(commandHistoryProvider)
        .push(std::make_shared<CallbackCommand>(
            QCoreApplication::translate("OfferingsPage", "Cofnij import ofiar (%n rekordów)", nullptr, count), redo, undo));
  };
  platform::state::detach(UniversalImportHandler::importData<OfferingEntity>(env, label, load, assign, batch, after));
}

// Reviewed records of scanned offering cards, stored as one import.
void OfferingsPage::scanOfferings() {
  // The same rule as for the CSV import: without a parish the scan does not start, as the records
  // would have nowhere to belong.
  const auto parish = registers::newRecordParishId(container_);
  if (!parish || parish->isEmpty()) {
    SarvelToast::error(this, QCoreApplication::translate("OfferingsPage", "Wybierz parafię przed importem ofiar."));
    return;
  }
  platform::state::detach([](QPointer<OfferingsPage> self, ProviderContainer *container, QString parishId) -> QCoro::Task<> {
    // Handed to the scan, which calls it with the records to store. Its captures live in this
    // local, which stays in the frame until the awaited scan ends, so a call made during the scan
    // finds them valid.
    std::function<QCoro::Task<>(std::vector<ParishRecordDto>)> store =
        [self, container, parishId](std::vector<ParishRecordDto> records) -> QCoro::Task<> {
      std::vector<OfferingEntity> offerings;
      // The gifts get the parish fixed at the start, not the one that is current when the records
      // arrive.
      for (const auto &r : records) offerings.push_back(ParishRecordMapper::toOffering(r, parishId));
      auto storing = addMultipleOfferings(*container, offerings);
      const ImportStats stats = co_await storing;
      // Comes after the storing, so a page closed in the meantime loses the message but not the
      // gifts.
      if (!self) co_return;
      SarvelToast::info(self, QCoreApplication::translate("OfferingsPage", "Odczyt ofiar: dodano %1, błędy %2").arg(stats.inserted).arg(stats.errors),
                        SarvelToast::kLongMs);
    };
    if (!self) co_return;
    auto scanning = pickAndProcessBatchOcr(self, *container, store, parishId, QStringLiteral("ofiara"));
    // Waiting here keeps store and the other locals alive. If the coroutine ended sooner, the scan
    // could be left with a callback whose captures are gone.
    co_await scanning;
  }(QPointer<OfferingsPage>(this), &container_, *parish));
}

}  // namespace sarvel
