/*
 * Shows the parish settings as three tabs over a stack of step widgets, with one save button for
 * all of them. rebuild() derives the button, the status line and the banner from the setup
 * provider's value and runs again when that value changes. A save goes the other way, from the
 * button through save() to a detached task that asks the provider's notifier to store, and shows a
 * toast if no error came back. That task can outlive the page, so it carries guarded handles and
 * checks them after its wait.
 */
#include "features/parish_setup/presentation/pages/parish_setup_stepper_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "l10n/generated/app_localizations.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "features/parish_setup/presentation/widgets/steps/masses_step.h"
#include "features/parish_setup/presentation/widgets/steps/parish_details_step.h"
#include "features/parish_setup/presentation/widgets/steps/priests_step.h"
#include "platform/state/tasks.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// Runs detached, so the page and the container may both be gone when the save ends. The raw
// container pointer is valid only while life has not expired, so both checks come before its next
// use.
QCoro::Task<> stepperSave(QPointer<QWidget> page, platform::state::ProviderContainer *container, std::weak_ptr<bool> life) {
  auto saving = container->notifier(parishSetupNotifierProvider).saveParishConfiguration();
  co_await saving;
  if (!page || life.expired()) co_return;
  const auto value = container->read(parishSetupNotifierProvider);
  // A failed save can show up in two ways, as error text inside the state or as an error of the
  // provider itself. Either one ends here without the toast; rebuild() shows the message.
  if (value.valueOrNull() && value.valueOrNull()->error) co_return;
  if (value.hasError()) co_return;
  SarvelToast::success(page,
                       QCoreApplication::translate("ParishSetupStepperPage", "Zapisano ustawienia parafii"),
                       SarvelToast::kLongMs);
}

}  // namespace

ParishSetupStepperPage::ParishSetupStepperPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container), ref_(container, [this] { rebuild(); }) {
  setObjectName(QStringLiteral("parishSetupStepperPage"));
  // Its own background: the page before it does not show through.
  setAutoFillBackground(true);
  auto *layout = new QVBoxLayout(this);
  auto *title = new QLabel(QCoreApplication::translate("ParishSetupStepperPage", "Ustawienia parafii"), this);
  title->setObjectName(QStringLiteral("stepperTitle"));
  title->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 700;"));
  layout->addWidget(title);
  tabs_ = new QTabBar(this);
  tabs_->setObjectName(QStringLiteral("stepperTabs"));
  tabs_->addTab(QCoreApplication::translate("ParishSetupStepperPage", "Dane parafii"));
  tabs_->addTab(QCoreApplication::translate("ParishSetupStepperPage", "Godziny mszy"));
  tabs_->addTab(QCoreApplication::translate("ParishSetupStepperPage", "Księża"));
  tabs_->setUsesScrollButtons(true);
  layout->addWidget(tabs_);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("stepperStatus"));
  status_->setAlignment(Qt::AlignCenter);
  layout->addWidget(status_);
  banner_ = new QLabel(this);
  banner_->setObjectName(QStringLiteral("stepperBanner"));
  banner_->setWordWrap(true);
  banner_->setStyleSheet(QStringLiteral("background: #fde7e9; color: #8c1d18; padding: 10px;"));
  layout->addWidget(banner_);
  stack_ = new QStackedWidget(this);
  details_ = new ParishDetailsStep(container_, stack_);
  stack_->addWidget(details_);
  stack_->addWidget(new MassesStep(container_, stack_));
  stack_->addWidget(new PriestsStep(container_, stack_));
  layout->addWidget(stack_, 1);
  // Tab index and stack index are the same number, so tabs and steps must be added in the same
  // order: tab 1 shows the second widget added.
  connect(tabs_, &QTabBar::currentChanged, stack_, &QStackedWidget::setCurrentIndex);
  auto *row = new QHBoxLayout;
  row->addStretch(1);
  save_ = new QPushButton(this);
  save_->setObjectName(QStringLiteral("stepperSave"));
  connect(save_, &QPushButton::clicked, this, [this] { save(); });
  row->addWidget(save_);
  layout->addLayout(row);
  rebuild();
}

ParishSetupStepperPage::~ParishSetupStepperPage() { ref_.unwatchAll(); }

void ParishSetupStepperPage::rebuild() {
  const auto value = ref_.watch(parishSetupNotifierProvider);
  // Counts the provider's own loading as well as the flag inside its state.
  const bool loading = value.isLoading() || (value.valueOrNull() && value.valueOrNull()->isLoading);
  save_->setEnabled(!loading);
  save_->setText(loading ? QCoreApplication::translate("ParishSetupStepperPage", "Zapisywanie...")
                         : QCoreApplication::translate("ParishSetupStepperPage", "Zapisz zmiany"));
  // Nothing has arrived yet. A reload that still holds a value skips this branch, so the form
  // stays visible.
  if (value.isLoading() && !value.hasValue()) {
    status_->setText(QStringLiteral("…"));
    status_->show();
    stack_->hide();
    banner_->hide();
    return;
  }
  if (value.hasError()) {
    status_->setText(QCoreApplication::translate("ParishSetupStepperPage", "Błąd: %1").arg(value.errorText()));
    status_->show();
    stack_->hide();
    banner_->hide();
    return;
  }
  status_->hide();
  stack_->show();
  // An error inside the state leaves the steps visible under the banner, unlike a provider error,
  // which hides them.
  const auto error = value.valueOrNull() ? value.valueOrNull()->error : std::nullopt;
  banner_->setText(error.value_or(QString()));
  banner_->setVisible(error.has_value());
}

void ParishSetupStepperPage::save() {
  // The form check belongs to tab 0, so this index depends on the details tab being added first.
  if (tabs_->currentIndex() == 0 && details_ && !details_->validate()) return;
  platform::state::detach(stepperSave(QPointer<QWidget>(this), &container_, container_.lifetime()));
}

}  // namespace sarvel
