#include "features/superadmin/presentation/dialogs/confirm_restore_tenant_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/widgets/app_dialog.h"
#include "core/widgets/error_handlers.h"
#include "features/superadmin/presentation/widgets/console_widgets.h"
#include "l10n/generated/app_localizations.h"

namespace sarvel {

ConfirmRestoreTenantDialog::ConfirmRestoreTenantDialog(ModalRoute *route, QString parishName, ParishBackupSnapshot snapshot,
                                                       Restore onConfirm, QWidget *parent)
    : QWidget(parent), route_(route), parishName_(std::move(parishName)), snapshot_(std::move(snapshot)), onConfirm_(std::move(onConfirm)) {
  setObjectName(QStringLiteral("ConfirmRestoreTenantDialog"));
  setMinimumWidth(460);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(console::label(tr4("Parafia: ", "Parish: ", "Paroisse : ", "Parrocchia: ") + parishName_, 11, true));
  auto *panel = new QWidget;
  auto *pl = new QVBoxLayout(panel);
  pl->addWidget(console::label(tr4("Gwarancja bezpieczeństwa (pre-restore snapshot)", "Safety guarantee (pre-restore snapshot)", "Garantie de sécurité (instantané avant restauration)", "Garanzia di sicurezza (istantanea prima del ripristino)"), 10, true, console::kGreen));
  pl->addWidget(console::label(tr4("Przed rozpoczęciem odtwarzania system automatycznie utworzy kopię ratunkową obecnego stanu z 14-dniowym okresem retencji i odnotuje zdarzenie w rejestrze incydentów.", "Before restoring, the system makes a rescue copy of the current state, kept for 14 days, and records the event in the incident log.", "Avant la restauration, le système crée une copie de secours de l'état actuel, conservée 14 jours, et consigne l'événement dans le registre des incidents.", "Prima del ripristino il sistema crea una copia di emergenza dello stato attuale, conservata 14 giorni, e registra l'evento nel registro degli incidenti."),
                               9, false, console::kMuted));
  QLabel *when = console::label(tr4("Data punktu przywracania: ", "Restore point date: ", "Date du point de restauration : ", "Data del punto di ripristino: ") + snapshot_.createdAt.toString(QStringLiteral("dd.MM.yyyy HH:mm")), 10);
  when->setObjectName(QStringLiteral("restore_point"));
  pl->addWidget(when);
  QLabel *size = console::label(tr4("Liczba rekordów w kopii: %1 rekordów (%2)", "Records in the copy: %1 records (%2)", "Enregistrements dans la copie : %1 (%2)", "Record nella copia: %1 record (%2)").arg(snapshot_.totalRecordsSum()).arg(snapshot_.formattedSize()), 10);
  size->setObjectName(QStringLiteral("restore_size"));
  pl->addWidget(size);
  layout->addWidget(console::glassCard(panel, 12));
  layout->addWidget(console::label(tr4("Aby potwierdzić, wpisz pełną nazwę parafii:", "To confirm, type the parish's full name:", "Pour confirmer, saisissez le nom complet de la paroisse :", "Per confermare, scrivi il nome completo della parrocchia:"), 10));
  layout->addWidget(console::label(parishName_, 11, true, QColor(0xB4, 0x53, 0x09)));
  typed_ = new QLineEdit;
  typed_->setObjectName(QStringLiteral("restore_typed_name"));
  typed_->setPlaceholderText(tr4("Wpisz nazwę parafii...", "Type the parish name...", "Saisissez le nom de la paroisse...", "Scrivi il nome della parrocchia..."));
  typed_->setStyleSheet(QStringLiteral("QLineEdit:focus { border: 2px solid #DC2626; border-radius: 6px; }"));
  connect(typed_, &QLineEdit::textChanged, this, [this] { refresh(); });
  layout->addWidget(typed_);
  QTimer::singleShot(0, typed_, [t = QPointer<QLineEdit>(typed_)] {
    if (t) t->setFocus();
  });
  error_ = console::label(QString(), 10, false, console::kRed);
  error_->setObjectName(QStringLiteral("restore_error"));
  layout->addWidget(error_);
  cancel_ = new QPushButton(tr4("Anuluj", "Cancel", "Annuler", "Annulla"));
  cancel_->setObjectName(QStringLiteral("restore_cancel"));
  // The way out reads apart from the primary action.
  cancel_->setProperty("variant", QStringLiteral("outlined"));
  connect(cancel_, &QPushButton::clicked, this, [this] {
    if (!restoring_ && route_) route_->pop(false);
  });
  restore_ = new QPushButton(tr4("Przywróć", "Restore", "Restaurer", "Ripristina"));
  restore_->setObjectName(QStringLiteral("restore_confirm"));
  restore_->setStyleSheet(QStringLiteral("QPushButton { background: #DC2626; color: white; border-radius: 8px; padding: 6px 14px; } QPushButton:disabled { background: #FCA5A5; }"));
  connect(restore_, &QPushButton::clicked, this, [this] { ErrorHandlers::runDetached(handleRestore()); });
  error_->hide();
  refresh();
}

bool ConfirmRestoreTenantDialog::namesMatch(const QString &typed, const QString &parishName) {
  return typed.trimmed().toLower() == parishName.trimmed().toLower();
}

bool ConfirmRestoreTenantDialog::isConfirmed() const { return namesMatch(typed_->text(), parishName_); }

void ConfirmRestoreTenantDialog::refresh() {
  restore_->setEnabled(isConfirmed() && !restoring_);
  restore_->setText(restoring_ ? QStringLiteral("…") : tr4("Przywróć", "Restore", "Restaurer", "Ripristina"));
  cancel_->setEnabled(!restoring_);
}

QCoro::Task<> ConfirmRestoreTenantDialog::handleRestore() {
  if (!isConfirmed() || restoring_) co_return;
  QPointer<ConfirmRestoreTenantDialog> self(this);
  restoring_ = true;
  error_->hide();
  refresh();
  try {
    auto run = onConfirm_();
    co_await std::move(run);
    if (self && route_) route_->pop(true);
  } catch (...) {
    if (!self) co_return;
    error_->setText(console::errorText(std::current_exception()).replace(tr4("Exception: ", "Exception: ", "Exception : ", "Eccezione: "), QString()));
    error_->show();
    restoring_ = false;
    refresh();
  }
}

QCoro::Task<std::optional<bool>> ConfirmRestoreTenantDialog::show(QWidget *context, QString parishName, ParishBackupSnapshot snapshot,
                                                                  Restore onConfirm) {
  auto builder = [parishName, snapshot, onConfirm](ModalRoute *route) -> QWidget * {
    route->setBarrierDismissible(false);
    auto *content = new ConfirmRestoreTenantDialog(route, parishName, snapshot, onConfirm);
    AppDialog::Params params;
    params.title = tr4("Przywracanie bazy", "Restoring the database", "Restauration de la base", "Ripristino del database");
    params.icon = WidgetIcon::warning;
    params.content = content;
    params.actions = content->actions();
    params.width = 520;
    return new AppDialog(params);
  };
  return showPremiumDialog<bool>(context, builder);
}

}  // namespace sarvel
