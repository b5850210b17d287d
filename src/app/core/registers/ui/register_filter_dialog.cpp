/*
 * Holds a date range and one or more texts while the user edits them, and hands them back as one
 * Criteria value. The date buttons open a picker, and its answer goes into from_ or to_; refresh()
 * then brings the labels and the clear buttons in line with those two. The texts stay in their
 * line edits until apply() reads them. Nothing reaches the caller before apply() or clearAll()
 * pops the route with a result, which show() returns from its awaited dialog.
 */
#include "core/registers/ui/register_filter_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/forms/validated_date_field.h"
#include "core/widgets/visuals/app_icons.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

namespace {
// The bounds given to the picker for an end of the range that is still open.
const QDate kFilterFirst(1900, 1, 1);
const QDate kFilterLast(2100, 1, 1);
// The day is taken after the change to local time: 23:30 UTC on 31 May is already 1 June at UTC+2.
QDate filterToday() { return platform::system::nowUtc().toLocalTime().date(); }
}  // namespace

// With 5 March 2024 the button reads "Od: 05.03.2024"; without a date it shows the bare prompt.
QString RegisterFilterDialog::fromLabel(const std::optional<QDate> &d) {
  return d ? QCoreApplication::translate("RegisterFilterDialog", "Od: %1").arg(d->toString(QStringLiteral("dd.MM.yyyy")))
           : QCoreApplication::translate("RegisterFilterDialog", "Data od");
}

QString RegisterFilterDialog::toLabel(const std::optional<QDate> &d) {
  return d ? QCoreApplication::translate("RegisterFilterDialog", "Do: %1").arg(d->toString(QStringLiteral("dd.MM.yyyy")))
           : QCoreApplication::translate("RegisterFilterDialog", "Data do");
}

// A null route is accepted: the fields still work, but apply() and clearAll() then have nowhere to
// send a result.
RegisterFilterDialog::RegisterFilterDialog(Texts texts, Criteria initial, ModalRoute *route, QWidget *parent)
    : QWidget(parent), route_(route), from_(initial.from), to_(initial.to) {
  setObjectName(QStringLiteral("registerFilterDialog"));
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  auto *heading = new QLabel(pickDescribed(texts.heading), this);
  QFont f = heading->font();
  f.setWeight(QFont::DemiBold);
  heading->setFont(f);
  column->addWidget(heading);
  auto *row = new QHBoxLayout;
  fromButton_ = new QPushButton(this);
  fromButton_->setObjectName(QStringLiteral("filterDateFrom"));
  clearFrom_ = new QToolButton(this);
  clearFrom_->setObjectName(QStringLiteral("filterClearFrom"));
  clearFrom_->setText(QStringLiteral("✕"));
  clearFrom_->setToolTip(QCoreApplication::translate("RegisterFilterDialog", "Wyczyść datę początkową"));
  toButton_ = new QPushButton(this);
  toButton_->setObjectName(QStringLiteral("filterDateTo"));
  clearTo_ = new QToolButton(this);
  clearTo_->setObjectName(QStringLiteral("filterClearTo"));
  clearTo_->setText(QStringLiteral("✕"));
  clearTo_->setToolTip(QCoreApplication::translate("RegisterFilterDialog", "Wyczyść datę końcową"));
  row->addWidget(fromButton_, 1);
  row->addWidget(clearFrom_);
  row->addWidget(toButton_, 1);
  row->addWidget(clearTo_);
  column->addLayout(row);
  auto *label = new QLabel(pickDescribed(texts.textLabel), this);
  column->addWidget(label);
  text_ = new QLineEdit(initial.text.value_or(QString()), this);
  text_->setObjectName(QStringLiteral("filterText"));
  text_->setPlaceholderText(pickDescribed(texts.textHint));
  column->addWidget(text_);
  // texts.moreFields sets how many fields there are. A shorter initial.moreTexts leaves the
  // remaining fields blank, and surplus entries are ignored. The first further field is named
  // "filterText1", since the plain "filterText" is the main one.
  for (std::size_t i = 0; i < texts.moreFields.size(); ++i) {
    column->addWidget(new QLabel(pickDescribed(texts.moreFields[i].first), this));
    auto *field = new QLineEdit(i < initial.moreTexts.size() ? initial.moreTexts[i].value_or(QString()) : QString(), this);
    field->setObjectName(QStringLiteral("filterText") + QString::number(i + 1));
    field->setPlaceholderText(pickDescribed(texts.moreFields[i].second));
    connect(field, &QLineEdit::returnPressed, this, [this] { apply(); });
    column->addWidget(field);
    // Kept in the order of texts.moreFields, because apply() gives its results by position.
    moreTexts_.push_back(field);
  }
  QPointer<RegisterFilterDialog> self(this);
  connect(fromButton_, &QPushButton::clicked, this, [self] {
    if (self) platform::state::detach(self->pickFrom());
  });
  connect(toButton_, &QPushButton::clicked, this, [self] {
    if (self) platform::state::detach(self->pickTo());
  });
  // Clearing changes only the dialog's own date; the caller learns of it when apply() runs.
  connect(clearFrom_, &QToolButton::clicked, this, [this] {
    from_.reset();
    refresh();
  });
  connect(clearTo_, &QToolButton::clicked, this, [this] {
    to_.reset();
    refresh();
  });
  connect(text_, &QLineEdit::returnPressed, this, [this] { apply(); });
  // Gives the date buttons their first labels and hides the clear button of an end without a date.
  refresh();
}

// Must follow every change of from_ or to_, as the buttons don't watch those values.
void RegisterFilterDialog::refresh() {
  fromButton_->setText(fromLabel(from_));
  toButton_->setText(toLabel(to_));
  clearFrom_->setVisible(from_.has_value());
  clearTo_->setVisible(to_.has_value());
}

QCoro::Task<> RegisterFilterDialog::pickFrom() {
  QPointer<RegisterFilterDialog> self(this);
  // The chosen end of the range is the latest start offered, so a start picked here can't pass it.
  const QDate last = to_.value_or(kFilterLast);
  QDate initial = from_.value_or(filterToday());
  // Without a start the picker opens at today, pulled back to the limit: with an end of 10.03.2020
  // it opens at 10.03.2020.
  if (!from_ && initial > last) initial = last;
  auto picking = ValidatedDateField::picker()(this, initial, kFilterFirst, last);
  const std::optional<QDate> picked = co_await picking;
  // The dialog may be destroyed while the picker is open, so self is tested before any member is
  // touched. A picker left without a choice keeps the old date.
  if (!self || !picked) co_return;
  from_ = *picked;
  refresh();
}

QCoro::Task<> RegisterFilterDialog::pickTo() {
  QPointer<RegisterFilterDialog> self(this);
  const QDate first = from_.value_or(kFilterFirst);
  QDate initial = to_.value_or(filterToday());
  // The mirror case: with a start later than today and no end yet, the picker opens at that start.
  if (!to_ && initial < first) initial = first;
  auto picking = ValidatedDateField::picker()(this, initial, first, kFilterLast);
  const std::optional<QDate> picked = co_await picking;
  if (!self || !picked) co_return;
  to_ = *picked;
  refresh();
}

void RegisterFilterDialog::apply() {
  Criteria c;
  c.from = from_;
  c.to = to_;
  const QString t = text_->text().trimmed();
  if (!t.isEmpty()) c.text = t;
  // Blank fields still add an entry, so positions keep matching the fields: "" and " Ewa " give
  // none and "Ewa".
  for (auto *field : moreTexts_) {
    const QString more = field->text().trimmed();
    c.moreTexts.push_back(more.isEmpty() ? std::nullopt : std::optional<QString>(more));
  }
  if (route_) route_->pop(std::any(c));
}

void RegisterFilterDialog::clearAll() {
  Criteria none;
  // Sized as apply() would size it, so that clearing equals applying a blank form; Criteria
  // compares its vectors too, and an empty one differs from one holding two nones.
  none.moreTexts.resize(moreTexts_.size());
  if (route_) route_->pop(std::any(none));
}

QCoro::Task<std::optional<RegisterFilterDialog::Criteria>> RegisterFilterDialog::show(QWidget *context, Texts texts,
                                                                                     Criteria initial) {
  // The texts and the initial criteria are captured by value, so the builder does not depend on
  // the caller's objects.
  std::function<QWidget *(ModalRoute *)> builder = [texts, initial](ModalRoute *route) -> QWidget * {
    auto *content = new RegisterFilterDialog(texts, initial, route);
    auto *clear = new QPushButton(QCoreApplication::translate("RegisterFilterDialog", "Wyczyść"));
    clear->setObjectName(QStringLiteral("filterClearAll"));
    clear->setToolTip(QCoreApplication::translate("RegisterFilterDialog", "Resetuj wszystkie kryteria filtrów"));
    auto *apply = new QPushButton(QCoreApplication::translate("RegisterFilterDialog", "Filtruj"));
    apply->setObjectName(QStringLiteral("filterApply"));
    apply->setToolTip(QCoreApplication::translate("RegisterFilterDialog", "Zastosuj wybrane filtry"));
    apply->setDefault(true);
    // The buttons are placed in the frame, outside the content, so the content is the connection's
    // context: once it is destroyed, a click no longer calls into it.
    QObject::connect(clear, &QPushButton::clicked, content, [content] { content->clearAll(); });
    QObject::connect(apply, &QPushButton::clicked, content, [content] { content->apply(); });
    AppDialog::Params p;
    p.title = pickDescribed(texts.title);
    p.subtitle = pickDescribed(texts.subtitle);
    p.icon = texts.icon;
    p.content = content;
    p.actions = std::vector<QWidget *>{clear, apply};
    p.width = 480;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("filterDialogFrame"));
    return dialog;
  };
  // The type asked for here has to match the Criteria that apply() and clearAll() put into
  // std::any.
  auto showing = showPremiumDialog<Criteria>(context, builder);
  co_return co_await showing;
}

}  // namespace sarvel
