#include "core/registers/ui/register_form_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/error/form_error_state.h"
#include "core/presentation/widgets/form_error_display.h"
#include "core/presentation/widgets/modal_route.h"
#include "core/presentation/widgets/validated_text_field.h"
#include "core/theme/app_theme.h"
#include "platform/state/tasks.h"

namespace sarvel {

RegisterFormDialog::RegisterFormDialog(platform::state::ProviderContainer &container, ModalRoute *route, QWidget *parent)
    : QWidget(parent), container_(&container), route_(route) {
  setObjectName(QStringLiteral("registerFormDialog"));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto *scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("registerFormScroll"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *inner = new QWidget(scroll);
  inner->setObjectName(QStringLiteral("registerFormBody"));
  column_ = new QVBoxLayout(inner);
  column_->setContentsMargins(0, 0, 8, 0);
  column_->setSpacing(10);
  column_->addWidget(new FormErrorDisplay(std::nullopt, nullptr, inner));
  scroll->setWidget(inner);
  outer->addWidget(scroll, 1);
  container.notifier(formErrorProvider).reset();
}

QVBoxLayout *RegisterFormDialog::addSection(const QString &title) {
  auto *heading = new QLabel(title, column_->parentWidget());
  heading->setFont(appFont(15, 700));
  heading->setStyleSheet(QStringLiteral("color:%1;margin-top:8px;").arg(currentTheme().scheme.primary.name()));
  column_->addWidget(heading);
  auto *section = new QVBoxLayout;
  section->setSpacing(8);
  column_->addLayout(section);
  return section;
}

void RegisterFormDialog::finishActions(const QString &saveLabel, QWidget *extraAction) {
  auto *row = new QHBoxLayout;
  row->addStretch(1);
  if (extraAction) row->addWidget(extraAction);
  cancelButton_ = new QPushButton(QStringLiteral("Anuluj"), this);
  cancelButton_->setObjectName(QStringLiteral("formCancel"));
  saveButton_ = new QPushButton(saveLabel, this);
  saveButton_->setObjectName(QStringLiteral("formSave"));
  saveButton_->setDefault(true);
  row->addWidget(cancelButton_);
  row->addWidget(saveButton_);
  static_cast<QVBoxLayout *>(layout())->addLayout(row);
  connect(cancelButton_, &QPushButton::clicked, this, [this] { close(std::nullopt); });
  QPointer<RegisterFormDialog> self(this);
  const auto startSave = [self] {
    if (self && !self->saving_) platform::state::detach(self->saveDetached());
  };
  connect(saveButton_, &QPushButton::clicked, this, startSave);
  auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
  shortcut->setContext(Qt::WidgetWithChildrenShortcut);
  connect(shortcut, &QShortcut::activated, this, startSave);
}

void RegisterFormDialog::close(std::optional<bool> result) {
  *alive_ = false;
  if (!route_) return;
  if (result) route_->pop(std::any(*result));
  else route_->pop();
}

QCoro::Task<> RegisterFormDialog::saveDetached() {
  auto saving = save();
  co_await saving;
}

QCoro::Task<bool> RegisterFormDialog::save() {
  QPointer<RegisterFormDialog> self(this);
  if (saving_) co_return false;
  // Only the fields shown are checked; hidden ones (another place, a listed minister) are not asked for.
  bool valid = true;
  for (auto *field : findChildren<ValidatingField *>())
    if (field->isVisibleTo(this) && field->validate()) valid = false;
  if (!valid) co_return false;
  auto &errors = container_->notifier(formErrorProvider);
  if (const auto stop = checkBeforeSave()) {
    errors.setGeneralError(*stop);
    co_return false;
  }
  writeForm();
  saving_ = true;
  saveButton_->setEnabled(false);
  auto stored = std::make_shared<bool>(false);
  ConsumerFormErrorHandler handler(*container_, [self] { return !self.isNull(); });
  std::function<QCoro::Task<>()> action = [self, stored]() -> QCoro::Task<> {
    if (!self) co_return;
    auto storing = self->store();
    const std::optional<QString> failure = co_await storing;
    if (failure) throw QString(*failure);
    *stored = true;
  };
  auto running = handler.handleFormError(action);
  co_await running;
  if (!self) co_return *stored;
  saving_ = false;
  saveButton_->setEnabled(true);
  if (*stored) close(true);
  co_return *stored;
}

}  // namespace sarvel
