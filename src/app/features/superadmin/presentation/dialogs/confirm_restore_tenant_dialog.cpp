/*
 * Asks for the parish's name to be typed before a backup is restored over its data. Each edit of
 * the field runs refresh(), which enables the red button once the name matches and no restore is
 * running. handleRestore() then awaits the callback given to show(), closing the route with true
 * on success and showing the error in place on failure.
 */
#include "features/superadmin/presentation/dialogs/confirm_restore_tenant_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/feedback/error_handlers.h"
#include "features/superadmin/presentation/widgets/console_widgets.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

ConfirmRestoreTenantDialog::ConfirmRestoreTenantDialog(ModalRoute *route, QString parishName, ParishBackupSnapshot snapshot,
                                                       Restore onConfirm, QWidget *parent)
    : QWidget(parent), route_(route), parishName_(std::move(parishName)), snapshot_(std::move(snapshot)), onConfirm_(std::move(onConfirm)) {
  setObjectName(QStringLiteral("ConfirmRestoreTenantDialog"));
  setMinimumWidth(460);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(console::label(QCoreApplication::translate("ConfirmRestoreTenantDialog", "Parafia: %1").arg(parishName_), 11, true));
  auto *panel = new QWidget;
  auto *pl = new QVBoxLayout(panel);
  pl->addWidget(console::label(QCoreApplication::translate("ConfirmRestoreTenantDialog", "Gwarancja bezpieczeństwa (pre-restore snapshot)"), 10, true, console::kGreen));
  // This text describes what the restore behind onConfirm_ does. The class makes no copy itself,
  // so the wording and the 14 days must be kept in step with that operation.
  pl->addWidget(console::label(QCoreApplication::translate("ConfirmRestoreTenantDialog", "Przed rozpoczęciem odtwarzania system automatycznie utworzy kopię ratunkową obecnego stanu z 14-dniowym okresem retencji i odnotuje zdarzenie w rejestrze incydentów."),
                               9, false, console::kMuted));
  QLabel *when = console::label(QCoreApplication::translate("ConfirmRestoreTenantDialog", "Data punktu przywracania: %1").arg(snapshot_.createdAt.toString(QStringLiteral("dd.MM.yyyy HH:mm"))), 10);
  when->setObjectName(QStringLiteral("restore_point"));
  pl->addWidget(when);
  QLabel *size = console::label(QCoreApplication::translate("ConfirmRestoreTenantDialog", "Liczba rekordów w kopii: %1 rekordów (%2)").arg(snapshot_.totalRecordsSum()).arg(snapshot_.formattedSize()), 10);
  size->setObjectName(QStringLiteral("restore_size"));
  pl->addWidget(size);
  layout->addWidget(console::glassCard(panel, 12));
  layout->addWidget(console::label(QCoreApplication::translate("ConfirmRestoreTenantDialog", "Aby potwierdzić, wpisz pełną nazwę parafii:"), 10));
  layout->addWidget(console::label(parishName_, 11, true, QColor(0xB4, 0x53, 0x09)));
  typed_ = new QLineEdit;
  typed_->setObjectName(QStringLiteral("restore_typed_name"));
  typed_->setPlaceholderText(QCoreApplication::translate("ConfirmRestoreTenantDialog", "Wpisz nazwę parafii..."));
  typed_->setStyleSheet(QStringLiteral("QLineEdit:focus { border: 2px solid #DC2626; border-radius: 6px; }"));
  connect(typed_, &QLineEdit::textChanged, this, [this] { refresh(); });
  layout->addWidget(typed_);
  // Focus is requested from the event loop, after the constructor has returned and the field can
  // be placed in its window. The guarded pointer covers a field destroyed before then.
  QTimer::singleShot(0, typed_, [t = QPointer<QLineEdit>(typed_)] {
    if (t) t->setFocus();
  });
  error_ = console::label(QString(), 10, false, console::kRed);
  error_->setObjectName(QStringLiteral("restore_error"));
  layout->addWidget(error_);
  cancel_ = new QPushButton(QCoreApplication::translate("ConfirmRestoreTenantDialog", "Anuluj"));
  cancel_->setObjectName(QStringLiteral("restore_cancel"));
  // The way out reads apart from the primary action.
  cancel_->setProperty("variant", QStringLiteral("outlined"));
  connect(cancel_, &QPushButton::clicked, this, [this] {
    if (!restoring_ && route_) route_->pop(false);
  });
  restore_ = new QPushButton(QCoreApplication::translate("ConfirmRestoreTenantDialog", "Przywróć"));
  restore_->setObjectName(QStringLiteral("restore_confirm"));
  restore_->setStyleSheet(QStringLiteral("QPushButton { background: #DC2626; color: white; border-radius: 8px; padding: 6px 14px; } QPushButton:disabled { background: #FCA5A5; }"));
  connect(restore_, &QPushButton::clicked, this, [this] { ErrorHandlers::runDetached(handleRestore()); });
  error_->hide();
  // Runs once everything exists, because it reads the field and writes to both buttons; it leaves
  // the restore button disabled until the name is typed.
  refresh();
}

// Ignores case and outer spaces, but not spacing or punctuation inside: " św. anna " matches "Św.
// Anna", "Św Anna" does not.
bool ConfirmRestoreTenantDialog::namesMatch(const QString &typed, const QString &parishName) {
  return typed.trimmed().toLower() == parishName.trimmed().toLower();
}

bool ConfirmRestoreTenantDialog::isConfirmed() const { return namesMatch(typed_->text(), parishName_); }

// Both conditions matter: the field stays editable during a restore, and typing there must not
// enable the button again.
void ConfirmRestoreTenantDialog::refresh() {
  restore_->setEnabled(isConfirmed() && !restoring_);
  restore_->setText(restoring_ ? QStringLiteral("…") : QCoreApplication::translate("ConfirmRestoreTenantDialog", "Przywróć"));
  cancel_->setEnabled(!restoring_);
}

QCoro::Task<> ConfirmRestoreTenantDialog::handleRestore() {
  // Tested again here so that the rule does not rest on the button's state alone. restoring_ is
  // set before the first suspension, which turns away a second call.
  if (!isConfirmed() || restoring_) co_return;
  QPointer<ConfirmRestoreTenantDialog> self(this);
  restoring_ = true;
  error_->hide();
  refresh();
  try {
    auto run = onConfirm_();
    co_await std::move(run);
    // self is tested first because route_ is a member and may be read only while the dialog lives.
    // restoring_ stays true here, so both buttons remain locked while the route closes.
    if (self && route_) route_->pop(true);
  } catch (...) {
    if (!self) co_return;
    // SuperadminException puts "Exception: " before its message; the operator sees the text
    // without it. The typed name is kept, so refresh() enables the button for another try.
    error_->setText(console::errorText(std::current_exception()).replace(QStringLiteral("Exception: "), QString()));
    error_->show();
    restoring_ = false;
    refresh();
  }
}

// Resolves to true after a finished restore and false after cancelling. The builder holds its own
// copies of the name, the snapshot and the callback; whatever the callback refers to must live
// until the restore ends.
QCoro::Task<std::optional<bool>> ConfirmRestoreTenantDialog::show(QWidget *context, QString parishName, ParishBackupSnapshot snapshot,
                                                                  Restore onConfirm) {
  auto builder = [parishName, snapshot, onConfirm](ModalRoute *route) -> QWidget * {
    route->setBarrierDismissible(false);
    auto *content = new ConfirmRestoreTenantDialog(route, parishName, snapshot, onConfirm);
    AppDialog::Params params;
    params.title = QCoreApplication::translate("ConfirmRestoreTenantDialog", "Przywracanie bazy");
    params.icon = WidgetIcon::warning;
    params.content = content;
    params.actions = content->actions();
    params.width = 520;
    return new AppDialog(params);
  };
  return showPremiumDialog<bool>(context, builder);
}

}  // namespace sarvel
