/*
 * Shows the stored versions of one record and lets the user put one of them back. refresh()
 * watches the history provider, copies its result into entries_ and fills the timeline; picking a
 * row sets selectedId_, and buildDetails() draws that entry's fields with AuditFieldTranslator.
 * The restore button starts confirmRollback(), which asks first, runs the rollback service and, on
 * success, invalidates the history and the audit list and closes the dialog. rollingBack_ keeps
 * the button disabled meanwhile. The selection is held by entry id, not by row, so it survives a
 * reload.
 */
#include "features/audit_logs/presentation/dialogs/record_history_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/widgets/app_dialog.h"
#include "core/widgets/modal_route.h"
#include "core/widgets/sarvel_circle_logo.h"
#include "core/widgets/ui_icon.h"
#include "core/theme/app_theme.h"
#include "core/theme/sarvel_tokens.h"
#include "core/widgets/sarvel_toast.h"
#include "features/audit_logs/domain/services/record_rollback_service.h"
#include "features/audit_logs/domain/utils/audit_field_translator.h"
#include "features/audit_logs/presentation/providers/audit_log_providers.h"
#include "platform/state/tasks.h"
#include "platform/state/widget_ref.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

using platform::state::ProviderContainer;

namespace {

// In Qt formats MM is the month and mm the minute, and HH counts to 24.
const QString kHistoryTimeFormat = QStringLiteral("dd.MM.yyyy HH:mm:ss");

struct VersionLook {
  UiIcon icon;
  QColor colour;
};

// Matching ignores case, so "BULK_DELETE" gets the deletion look. An action not listed here still
// gets an icon, in the theme's primary colour.
VersionLook lookOf(const QString &action) {
  const QString a = action.toLower();
  if (a == QLatin1String("create") || a == QLatin1String("import")) return {AppIcon::addCircle, QColor(0x2E7D32)};
  if (a == QLatin1String("update")) return {WidgetIcon::edit, QColor(0x1565C0)};
  if (a == QLatin1String("delete") || a == QLatin1String("bulk_delete")) return {WidgetIcon::deleteBin, QColor(0xC62828)};
  if (a == QLatin1String("rollback") || a == QLatin1String("restore")) return {WidgetIcon::history, QColor(0xEF6C00)};
  return {WidgetIcon::info, currentTheme().scheme.primary};
}

// Used for both the timeline and the confirm question, so the user can match the two texts.
QString historyTime(const QDateTime &t) { return t.toLocalTime().toString(kHistoryTimeFormat); }

}  // namespace

// The container is kept by reference and must outlive the dialog. The route may be null, in which
// case the close button does nothing.
RecordHistoryDialog::RecordHistoryDialog(ProviderContainer &container, ModalRoute *route, QString recordId,
                                         QString title, QString table, QWidget *parent)
    : QFrame(parent),
      container_(container),
      route_(route),
      recordId_(std::move(recordId)),
      title_(std::move(title)),
      table_(std::move(table)) {
  // The style sheet below selects by this name, which keeps the background and rounded corners off
  // the child widgets. Change both together.
  setObjectName(QStringLiteral("recordHistoryDialog"));
  setAttribute(Qt::WA_StyledBackground);
  const auto &scheme = currentTheme().scheme;
  setStyleSheet(QStringLiteral("#recordHistoryDialog { background: %1; border-radius: 18px; }")
                    .arg(cssColor(currentTheme().dialogBackground)));
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(20, 16, 20, 16);

  auto *header = new QHBoxLayout;
  header->addWidget(new SarvelCircleLogo(32, std::nullopt, 1.2, this));
  auto *icon = new QLabel(this);
  icon->setPixmap(UiIcon(WidgetIcon::history).pixmap(22, scheme.primary, devicePixelRatioF()));
  header->addWidget(icon);
  auto *titles = new QVBoxLayout;
  auto *heading = new QLabel(QCoreApplication::translate("RecordHistoryDialog", "Historia edycji rekordu (do 10 wersji wstecz)"), this);
  QFont bold = heading->font();
  bold.setBold(true);
  bold = scaledFont(bold, 1.15);
  heading->setFont(bold);
  auto *subtitle = new QLabel(this);
  subtitle->setObjectName(QStringLiteral("historySubtitle"));
  // Cut by pixel width, so a long title cannot stretch the dialog. The cut falls on the right, so
  // the id is lost first.
  subtitle->setText(subtitle->fontMetrics().elidedText(title_ + QStringLiteral(" • ID: ") + recordId_, Qt::ElideRight, 640));
  subtitle->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(scheme.onSurfaceVariant)));
  titles->addWidget(heading);
  titles->addWidget(subtitle);
  header->addLayout(titles, 1);
  auto *close = new QToolButton(this);
  close->setObjectName(QStringLiteral("historyClose"));
  close->setText(QStringLiteral("×"));
  close->setToolTip(AppDialog::closeTooltip());
  close->setAutoRaise(true);
  connect(close, &QToolButton::clicked, this, [this] {
    if (route_) route_->pop();
  });
  header->addWidget(close);
  column->addLayout(header);

  body_ = new QStackedWidget(this);
  message_ = new QLabel(body_);
  message_->setObjectName(QStringLiteral("historyMessage"));
  message_->setAlignment(Qt::AlignCenter);
  message_->setWordWrap(true);
  auto *split = new QWidget(body_);
  auto *row = new QHBoxLayout(split);
  row->setContentsMargins(0, 8, 0, 0);
  timeline_ = new QListWidget(split);
  timeline_->setObjectName(QStringLiteral("historyTimeline"));
  timeline_->setFixedWidth(320);
  timeline_->setSpacing(4);
  timeline_->setFrameShape(QFrame::NoFrame);
  // The row is -1 when nothing is current, and must be tested before the cast turns it into a huge
  // index. The id test avoids a rebuild when the same entry is picked again.
  connect(timeline_, &QListWidget::currentRowChanged, this, [this](int r) {
    if (r < 0 || std::size_t(r) >= entries_.size()) return;
    if (selectedId_ == entries_[std::size_t(r)].id) return;
    selectedId_ = entries_[std::size_t(r)].id;
    buildDetails();
  });
  row->addWidget(timeline_);
  auto *divider = new QFrame(split);
  divider->setFrameShape(QFrame::VLine);
  row->addWidget(divider);
  auto *scroll = new QScrollArea(split);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  details_ = new QWidget(scroll);
  details_->setObjectName(QStringLiteral("historyDetails"));
  detailsLayout_ = new QVBoxLayout(details_);
  scroll->setWidget(details_);
  row->addWidget(scroll, 1);
  // refresh() switches pages by number: 0 is the message, 1 the timeline with details. These two
  // calls must keep their order.
  body_->addWidget(message_);
  body_->addWidget(split);
  column->addWidget(body_, 1);

  // Comes last because refresh() uses ref_ and writes to the widgets built above. The direct call
  // makes the first watch; later ones come through the callback.
  ref_ = std::make_unique<platform::state::WidgetRef>(container_, [this] { refresh(); });
  refresh();
}

// Defaulted here, where widget_ref.h is included, as destroying the unique_ptr ref_ needs the
// complete type.
RecordHistoryDialog::~RecordHistoryDialog() = default;

void RecordHistoryDialog::refresh() {
  const auto history = ref_->watch(recordHistoryProvider({recordId_, table_}));
  // A reload that still has its earlier value passes on, so the list does not flicker to the
  // loading text.
  if (history.isLoading() && !history.hasValue()) {
    message_->setText(QCoreApplication::translate("RecordHistoryDialog", "Wczytywanie historii..."));
    body_->setCurrentIndex(0);
    return;
  }
  if (history.hasError()) {
    message_->setText(QCoreApplication::translate("RecordHistoryDialog", "Błąd pobierania historii: %1").arg(history.errorText()));
    body_->setCurrentIndex(0);
    return;
  }
  entries_ = history.valueOrNull().value_or(std::vector<AuditLogEntry>{});
  if (entries_.empty()) {
    message_->setText(QCoreApplication::translate("RecordHistoryDialog", "Brak zarejestrowanych wcześniejszych wersji dla tego rekordu."));
    body_->setCurrentIndex(0);
    return;
  }
  body_->setCurrentIndex(1);
  // Without the block, clear() and setCurrentRow() would run the row handler, which could
  // overwrite selectedId_ during the refill. That is also why buildDetails() is called by hand at
  // the end.
  const QSignalBlocker block(timeline_);
  timeline_->clear();
  const int n = int(entries_.size());
  int selectedRow = 0;
  for (int i = 0; i < n; ++i) {
    const auto &e = entries_[std::size_t(i)];
    const VersionLook look = lookOf(e.action);
    // Numbers come from the position, taking the list as newest first: three entries read #3, #2,
    // #1, and the top one is marked as current.
    QString text = QCoreApplication::translate("RecordHistoryDialog", "Wersja #%1").arg(n - i);
    if (i == 0) text += QStringLiteral("   ") + QCoreApplication::translate("RecordHistoryDialog", "Bieżąca");
    text += QLatin1Char('\n') + e.actionLabel() + QLatin1Char('\n') + historyTime(e.createdAt);
    auto *item = new QListWidgetItem(look.icon.icon(18, look.colour), text, timeline_);
    item->setForeground(look.colour.darker(110));
    item->setData(Qt::UserRole, e.id);
    // If the chosen entry moves from row 1 to row 2 after a reload, the selection moves with it.
    // An id no longer listed leaves row 0, the same entry buildDetails() falls back to.
    if (selectedId_ && *selectedId_ == e.id) selectedRow = i;
  }
  timeline_->setCurrentRow(selectedRow);
  buildDetails();
}

// Rebuilds the whole pane from entries_, selectedId_ and rollingBack_. entries_ must not be empty,
// since front() is taken first.
void RecordHistoryDialog::buildDetails() {
  while (QLayoutItem *item = detailsLayout_->takeAt(0)) {
    // deleteLater() waits for the event loop, so a widget whose signal is still being handled is
    // not destroyed under it. Deleting the layout item does not delete its widget.
    if (QWidget *w = item->widget()) w->deleteLater();
    delete item;
  }
  const AuditLogEntry *selected = &entries_.front();
  for (const auto &e : entries_)
    if (selectedId_ && e.id == *selectedId_) selected = &e;
  // Presence decides, not content: old values are shown only when the entry has no new ones, and
  // new values that are present but empty lead to the "no fields" text.
  const std::optional<Json> shown = selected->newValues ? selected->newValues : selected->oldValues;

  auto *head = new QWidget(details_);
  auto *headRow = new QHBoxLayout(head);
  headRow->setContentsMargins(0, 0, 0, 0);
  auto *headTexts = new QVBoxLayout;
  auto *h = new QLabel(QCoreApplication::translate("RecordHistoryDialog", "Szczegóły wybranej wersji"), head);
  QFont bold = h->font();
  bold.setBold(true);
  h->setFont(bold);
  auto *by = new QLabel(QCoreApplication::translate("RecordHistoryDialog", "Zmodyfikowano przez: %1").arg(selected->userLabel()), head);
  by->setObjectName(QStringLiteral("historyAuthor"));
  headTexts->addWidget(h);
  headTexts->addWidget(by);
  headRow->addLayout(headTexts, 1);
  auto *restore = new QPushButton(rollingBack_ ? QStringLiteral("Przywracanie...") : QCoreApplication::translate("RecordHistoryDialog", "Przywróć tę wersję"), head);
  restore->setObjectName(QStringLiteral("historyRestore"));
  restore->setIcon(UiIcon(WidgetIcon::history).icon(16, currentTheme().scheme.primary));
  restore->setEnabled(!rollingBack_);
  // selected points into entries_, which refresh() replaces, so the button's handler keeps its own
  // copy.
  const AuditLogEntry entry = *selected;
  connect(restore, &QPushButton::clicked, this, [this, entry] { platform::state::detach(confirmRollback(entry)); });
  headRow->addWidget(restore);
  detailsLayout_->addWidget(head);
  auto *line = new QFrame(details_);
  line->setFrameShape(QFrame::HLine);
  detailsLayout_->addWidget(line);

  if (!shown || shown->empty()) {
    auto *none = new QLabel(QCoreApplication::translate("RecordHistoryDialog", "Brak szczegółowych danych pól dla tego wpisu."), details_);
    none->setObjectName(QStringLiteral("historyNoFields"));
    detailsLayout_->addWidget(none);
  } else {
    detailsLayout_->addWidget(new QLabel(QCoreApplication::translate("RecordHistoryDialog", "Zapisany stan pól w tej wersji:"), details_));
    auto *grid = new QWidget(details_);
    grid->setObjectName(QStringLiteral("historyFields"));
    auto *g = new QGridLayout(grid);
    g->setContentsMargins(0, 0, 0, 0);
    int r = 0;
    // The values must form a JSON object, as only its members have keys.
    for (auto it = shown->begin(); it != shown->end(); ++it, ++r) {
      auto *label = new QLabel(AuditFieldTranslator::translate(QString::fromStdString(it.key())), grid);
      label->setFixedWidth(220);
      label->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(currentTheme().scheme.onSurfaceVariant)));
      auto *value = new QLabel(AuditFieldTranslator::formatValue(it.value()), grid);
      value->setWordWrap(true);
      value->setTextInteractionFlags(Qt::TextSelectableByMouse);
      g->addWidget(label, r, 0);
      g->addWidget(value, r, 1);
    }
    detailsLayout_->addWidget(grid);
  }
  detailsLayout_->addStretch(1);
}

// The entry is taken by value because the coroutine outlives the click that started it. The dialog
// can be destroyed during either wait, so self is tested after each one before members are
// touched.
QCoro::Task<> RecordHistoryDialog::confirmRollback(AuditLogEntry entry) {
  QPointer<RecordHistoryDialog> self(this);
  ConfirmDialogOptions options;
  options.message = QCoreApplication::translate("RecordHistoryDialog", "Czy na pewno chcesz przywrócić stan rekordu z dnia %1?\n\nObecny stan zostanie zarchiwizowany i "
                        "nadpisany danymi z wybranej wersji.")
                        .arg(historyTime(entry.createdAt));
  options.confirmLabel = QCoreApplication::translate("RecordHistoryDialog", "Przywróć wersję");
  options.cancelLabel = QCoreApplication::translate("RecordHistoryDialog", "Anuluj");
  options.isDestructive = false;
  auto asking = showCustomConfirmDialog(this, QCoreApplication::translate("RecordHistoryDialog", "Potwierdzenie przywrócenia wersji"), options);
  const auto answer = co_await asking;
  // A question closed without an answer is no consent: only an explicit true goes on.
  if (!self || answer != std::optional<bool>(true)) co_return;
  // Set before the rebuild, which then draws the button disabled, so a second click cannot start
  // another rollback.
  rollingBack_ = true;
  buildDetails();
  ProviderContainer *container = &container_;
  std::optional<Result<Unit>> result;
  try {
    auto service = container->read(recordRollbackServiceProvider);
    auto rolling = service->rollbackToVersion(entry);
    result.emplace(co_await rolling);
  } catch (...) {
    // Gives the button back before the error travels on. As this path rethrows, result is always
    // filled below.
    if (self) {
      self->rollingBack_ = false;
      self->buildDetails();
    }
    throw;
  }
  if (!self) co_return;
  if (result->isFailure()) {
    // Shown where the dialog is: its own page keeps the banner.
    SarvelToast::error(this, QCoreApplication::translate("RecordHistoryDialog", "Błąd cofania wersji: %1").arg(result->failure().message()));
  } else {
    SarvelToast::success(this, QCoreApplication::translate("RecordHistoryDialog", "Pomyślnie przywrócono wybraną wersję rekordu!"), SarvelToast::kLongMs);
    invalidateRecordHistory(*container);
    container->invalidate(filteredAuditLogsProvider);
    if (route_) route_->pop(true);
  }
  // Closing the route may have destroyed the dialog, so self is tested once more.
  if (self) {
    rollingBack_ = false;
    buildDetails();
  }
}

// The builder holds copies of the texts and a pointer to the container, which must live until the
// dialog closes. The dialog's bool result is not used.
QCoro::Task<> RecordHistoryDialog::show(QWidget *context, ProviderContainer &container, QString recordId, QString title,
                                        QString table) {
  ProviderContainer *c = &container;
  auto builder = [c, recordId, title, table](ModalRoute *route) -> QWidget * {
    return new RecordHistoryDialog(*c, route, recordId, title, table);
  };
  auto showing = showPremiumDialog<bool>(context, builder);
  co_await showing;
}

}  // namespace sarvel
