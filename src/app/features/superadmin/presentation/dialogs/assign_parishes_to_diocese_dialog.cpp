/*
 * Lets the operator tick the parishes of one diocese and sends the ticked ids to the service in a
 * single call. The state that counts is selected_: the search box, the bulk buttons and the row
 * boxes change search_ or selected_, and redraw() builds the rows from both. handleSave() locks
 * the row boxes and the two action buttons through saving_, then either closes the route with true
 * or unlocks them and shows the error. show() puts the widget into an AppDialog together with its
 * buttons.
 */
#include "features/superadmin/presentation/dialogs/assign_parishes_to_diocese_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/feedback/error_handlers.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/superadmin/domain/services/superadmin_service.h"
#include "features/superadmin/presentation/providers/superadmin_providers.h"
#include "features/superadmin/presentation/widgets/console_widgets.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

AssignParishesToDioceseDialog::AssignParishesToDioceseDialog(platform::state::ProviderContainer &container, ModalRoute *route,
                                                             QList<SuperadminParishOverview> parishes, QString diocese, QWidget *parent)
    : QWidget(parent), container_(container), route_(route), parishes_(std::move(parishes)), diocese_(std::move(diocese)) {
  setObjectName(QStringLiteral("AssignParishesToDioceseDialog"));
  setMinimumSize(580, 520);
  // Starts from the stored assignment. Outer spaces are ignored but case counts: a stored
  // "Diecezja A " matches "Diecezja A", while "diecezja a" does not. A parish without a diocese
  // starts unticked.
  for (const auto &p : parishes_)
    if (p.diocese && p.diocese->trimmed() == diocese_.trimmed()) selected_.append(p.parishId);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(console::label(QCoreApplication::translate("AssignParishesToDioceseDialog", "Zaznacz parafie podlegające jurysdykcji tej diecezji. Konto Kurii będzie miało wgląd wyłącznie w zaznaczone jednostki."),
                                   10, false, console::kMuted));
  searchField_ = new QLineEdit;
  searchField_->setObjectName(QStringLiteral("assign_search"));
  searchField_->setPlaceholderText(QStringLiteral("Szukaj..."));
  searchField_->setClearButtonEnabled(true);
  connect(searchField_, &QLineEdit::textChanged, this, [this](const QString &t) {
    search_ = t;
    redraw();
  });
  layout->addWidget(searchField_);
  auto *bar = new QHBoxLayout;
  counter_ = console::label(QString(), 10, true);
  counter_->setObjectName(QStringLiteral("assign_counter"));
  bar->addWidget(counter_, 1);
  auto *tickAll = new QPushButton(QCoreApplication::translate("AssignParishesToDioceseDialog", "Zaznacz widoczne"));
  tickAll->setProperty("variant", QStringLiteral("text"));
  tickAll->setObjectName(QStringLiteral("assign_tick_visible"));
  connect(tickAll, &QPushButton::clicked, this, [this] {
    // Works on the rows the search leaves visible and adds to the ticks already there. With 40
    // parishes, 3 ticked, and a search showing 5 of which 1 is ticked, 4 ids are added and the
    // counter reads 7 of 40. The contains() test keeps an id from entering the list twice, which
    // would inflate the counter and the save caption.
    for (const auto *p : filteredParishes())
      if (!selected_.contains(p->parishId)) selected_.append(p->parishId);
    redraw();
  });
  auto *untickAll = new QPushButton(QCoreApplication::translate("AssignParishesToDioceseDialog", "Odznacz widoczne"));
  untickAll->setProperty("variant", QStringLiteral("text"));
  untickAll->setObjectName(QStringLiteral("assign_untick_visible"));
  connect(untickAll, &QPushButton::clicked, this, [this] {
    // Ticks hidden by the search survive; only visible parishes lose theirs.
    for (const auto *p : filteredParishes()) selected_.removeAll(p->parishId);
    redraw();
  });
  bar->addWidget(tickAll);
  bar->addWidget(untickAll);
  layout->addLayout(bar);
  auto *scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  auto *inner = new QWidget;
  list_ = new QVBoxLayout(inner);
  scroll->setWidget(inner);
  layout->addWidget(scroll, 1);
  errorLabel_ = console::label(QString(), 10, false, console::kRed);
  errorLabel_->setObjectName(QStringLiteral("assign_error"));
  layout->addWidget(errorLabel_);
  cancel_ = new QPushButton(QCoreApplication::translate("AssignParishesToDioceseDialog", "Anuluj"));
  cancel_->setObjectName(QStringLiteral("assign_cancel"));
  // The way out reads apart from the primary action.
  cancel_->setProperty("variant", QStringLiteral("outlined"));
  // The button is given to the AppDialog in show() and is in no layout here. The route is closed
  // with false, and not while a save is running, so the outcome of the call can still be shown.
  connect(cancel_, &QPushButton::clicked, this, [this] {
    if (!saving_ && route_) route_->pop(false);
  });
  save_ = new QPushButton;
  save_->setObjectName(QStringLiteral("assign_save"));
  connect(save_, &QPushButton::clicked, this, [this] {
    if (!saving_) ErrorHandlers::runDetached(handleSave());
  });
  // Must stay last: redraw() writes to the counter, the list, the error label and both buttons, so
  // all of them have to exist by now.
  redraw();
}

// The parishes whose name, deanery, e-mail or diocese contains the search text, ignoring case and
// outer spaces; " KRAK " finds "Kraków". A blank search matches every parish. The pointers lead
// into parishes_, so they hold only as long as that list is left unchanged.
QList<const SuperadminParishOverview *> AssignParishesToDioceseDialog::filteredParishes() const {
  QList<const SuperadminParishOverview *> out;
  const QString query = search_.trimmed().toLower();
  for (const auto &p : parishes_) {
    if (query.isEmpty() || p.name.toLower().contains(query) || p.deanery.value_or(QString()).toLower().contains(query) ||
        p.email.toLower().contains(query) || p.diocese.value_or(QString()).toLower().contains(query))
      out.append(&p);
  }
  return out;
}

// Rebuilds the rows and brings the counter, error text and buttons in line with the current state.
// Call it after changing search_, saving_ or error_, or after changing selected_ in bulk.
void AssignParishesToDioceseDialog::redraw() {
  counter_->setText(QCoreApplication::translate("AssignParishesToDioceseDialog", "Przypisano: %1 z %2").arg(selected_.size()).arg(parishes_.size()));
  // takeAt() hands the layout item to the caller, so the item is deleted here, while its widget
  // goes through deleteLater(). The closing stretch is an item without a widget, hence the test.
  while (QLayoutItem *item = list_->takeAt(0)) {
    if (item->widget()) item->widget()->deleteLater();
    delete item;
  }
  const auto shown = filteredParishes();
  if (shown.isEmpty()) {
    QLabel *none = console::label(QCoreApplication::translate("AssignParishesToDioceseDialog", "Brak parafii spełniających kryteria wyszukiwania."), 10, false, console::kMuted);
    none->setObjectName(QStringLiteral("assign_none"));
    list_->addWidget(none);
  }
  for (const auto *p : shown) {
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("assign_row"));
    auto *rl = new QHBoxLayout(row);
    rl->setContentsMargins(0, 2, 0, 2);
    auto *box = new QCheckBox;
    box->setObjectName(QStringLiteral("assign_box_") + p->parishId);
    box->setChecked(selected_.contains(p->parishId));
    box->setEnabled(!saving_);
    const QString id = p->parishId;
    // Connected after setChecked() above, so filling in the initial state does not run this
    // handler. A single tick refreshes just the two captions and leaves the rows standing; the
    // name takes its new weight at the next redraw().
    connect(box, &QCheckBox::toggled, this, [this, id](bool on) {
      if (on && !selected_.contains(id)) selected_.append(id);
      if (!on) selected_.removeAll(id);
      counter_->setText(QCoreApplication::translate("AssignParishesToDioceseDialog", "Przypisano: %1 z %2").arg(selected_.size()).arg(parishes_.size()));
      save_->setText(QCoreApplication::translate("AssignParishesToDioceseDialog", "Zapisz (%1)").arg(selected_.size()));
    });
    rl->addWidget(box);
    auto *texts = new QVBoxLayout;
    texts->addWidget(console::label(p->name, 10, selected_.contains(p->parishId)));
    QString sub;
    if (p->deanery && !p->deanery->isEmpty()) sub += QCoreApplication::translate("AssignParishesToDioceseDialog", "Dekanat: %1").arg(*p->deanery) + QStringLiteral(" • ");
    sub += p->email;
    texts->addWidget(console::label(sub, 9, false, console::kMuted));
    rl->addLayout(texts, 1);
    // The badge follows the stored diocese and not the tick, so it stays on a row that has just
    // been unticked. A parish of another diocese shows that diocese's name instead.
    if (p->diocese && p->diocese->trimmed() == diocese_.trimmed())
      rl->addWidget(console::pill(QCoreApplication::translate("AssignParishesToDioceseDialog", "Aktualna diecezja"), console::kGreen, QStringLiteral("assign_current_badge")));
    else if (p->diocese && !p->diocese->isEmpty())
      rl->addWidget(console::pill(*p->diocese, console::kMuted));
    list_->addWidget(row);
  }
  list_->addStretch(1);
  errorLabel_->setVisible(error_.has_value());
  errorLabel_->setText(error_.value_or(QString()));
  cancel_->setEnabled(!saving_);
  save_->setEnabled(!saving_);
  save_->setText(saving_ ? QStringLiteral("Zapisywanie...") : QCoreApplication::translate("AssignParishesToDioceseDialog", "Zapisz (%1)").arg(selected_.size()));
}

// Sends the ticked set and closes the dialog on success. The save handler starts it only when
// saving_ is false, and saving_ is set before the first suspension, so a second click cannot start
// another call. After success it stays true while the route closes.
QCoro::Task<> AssignParishesToDioceseDialog::handleSave() {
  QPointer<AssignParishesToDioceseDialog> self(this);
  saving_ = true;
  error_.reset();
  redraw();
  auto service = container_.read(superadminServiceProvider);
  // Copied because the bulk buttons stay usable during the call: the closing message then counts
  // what was sent, not what is ticked by that time. An empty set is sent like any other.
  const QStringList ids = selected_;
  const int count = int(ids.size());
  const QString diocese = diocese_;
  QPointer<QWidget> page = parentWidget();
  try {
    auto call = service->assignParishesToDiocese(diocese, ids);
    const Json answer = co_await std::move(call);
    container_.invalidate(superadminParishesOverviewProvider);
    if (!self) co_return;
    // The server's own message is preferred when the answer carries one as text; otherwise the
    // count and the diocese name make up the sentence.
    const auto message = superadmin_json::member(answer, "message").is_string()
                             ? superadmin_json::text(answer, "message")
                             : std::optional<QString>(QCoreApplication::translate("AssignParishesToDioceseDialog", "Pomyślnie przyporządkowano %1 parafii do %2.").arg(count).arg(diocese));
    // Fetched before pop(), since the toast needs a widget that does not depend on the route being
    // closed.
    QWidget *context = route_ ? route_->parentWidget() : nullptr;
    if (route_) route_->pop(true);
    SarvelToast::success(context, *message);
  } catch (...) {
    // The dialog may have been destroyed during the call; its members may be touched only while
    // self is set. Otherwise the ticks are kept and the buttons come back, so the operator can try
    // again.
    if (!self) co_return;
    saving_ = false;
    error_ = QCoreApplication::translate("AssignParishesToDioceseDialog", "Błąd zapisu przyporządkowania: %1").arg(console::errorText(std::current_exception()));
    redraw();
  }
}

// Opens the dialog and waits for its result: true after a save, false after cancelling. The
// container is captured by address, so it must outlive the dialog; the parishes and the diocese
// are copied into the builder.
QCoro::Task<std::optional<bool>> AssignParishesToDioceseDialog::show(QWidget *context, platform::state::ProviderContainer &container,
                                                                     QList<SuperadminParishOverview> parishes, QString diocese) {
  platform::state::ProviderContainer *c = &container;
  auto builder = [c, parishes, diocese](ModalRoute *route) -> QWidget * {
    // A click beside the dialog does not close it, so ticks are not lost by accident.
    route->setBarrierDismissible(false);
    auto *content = new AssignParishesToDioceseDialog(*c, route, parishes, diocese);
    AppDialog::Params params;
    params.title = QCoreApplication::translate("AssignParishesToDioceseDialog", "Przypisywanie parafii");
    params.subtitle = diocese;
    params.icon = AppIcon::accountBalance;
    params.content = content;
    params.actions = content->actions();
    params.width = 640;
    return new AppDialog(params);
  };
  return showPremiumDialog<bool>(context, builder);
}

}  // namespace sarvel
