/*
 * Shows one register's latest entries by rebuilding its whole content for every state that the
 * provider reports. The constructor subscribes first and then draws the current value itself, so
 * the page has content before any change arrives. Each drawing empties the layout before it adds
 * the widgets of one state, so two states never mix. The state key is stored along with them and
 * also names the error and empty texts.
 */
#include "features/dashboard_data/presentation/widgets/recent_sacrament_list_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include "features/dashboard_data/presentation/providers/dashboard_providers.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {
namespace {

// The default row. The time is converted to local before the date is taken, so an entry stamped
// 23:30 UTC shows the next day in a zone two hours ahead. An invalid date becomes a dash.
QWidget *plainRow(const SacramentInfo &entry, const QString &format) {
  auto *row = new QWidget;
  auto *h = new QHBoxLayout(row);
  h->setContentsMargins(8, 4, 8, 4);
  auto *title = new QLabel(entry.title);
  title->setTextFormat(Qt::PlainText);
  h->addWidget(title, 1);
  const QString date = entry.date.isValid() ? QLocale().toString(entry.date.toLocalTime().date(), format)
                                            : QStringLiteral("—");
  h->addWidget(new QLabel(date));
  return row;
}

// A grey block of a row's size while the first result loads.
QWidget *skeletonRow() {
  auto *row = new QWidget;
  row->setFixedHeight(36);
  row->setStyleSheet(QStringLiteral("background: #E2E8F0; border-radius: 8px;"));
  return row;
}

}  // namespace

// An empty factory is replaced by plainRow here, so show() can call rows_ without testing it.
RecentSacramentListView::RecentSacramentListView(platform::state::ProviderContainer &container, SacramentType type,
                                                 RowFactory rows, QWidget *parent)
    : QWidget(parent), container_(container), type_(type), rows_(rows ? std::move(rows) : RowFactory(&plainRow)) {
  setObjectName(QStringLiteral("recentList_") + sacramentTypeName(type));
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(kRowGap);
  const auto &provider = recentSacramentsProvider(type);
  subscription_ = container_.listen(
      provider, [this](const auto &, const platform::state::AsyncValue<QList<SacramentInfo>> &next) { show(next); });
  show(container_.read(provider));
}

// takeAt() hands over the layout item but not its widget, so the two are disposed of separately.
// deleteLater() keeps a row alive until control is back in the event loop, which matters when the
// rebuild began in that row's own handler.
void RecentSacramentListView::clear() {
  while (auto *item = layout_->takeAt(0)) {
    if (auto *w = item->widget()) {
      // Hidden first: a widget taken out of the tree while its queued show is
      // pending would appear as a window of its own and take the keyboard.
      w->hide();
      w->setParent(nullptr);
      w->deleteLater();
    }
    delete item;
  }
}

// The order of the tests decides what wins: an error hides a value that is also present, and
// placeholders appear only when there is neither.
void RecentSacramentListView::show(const platform::state::AsyncValue<QList<SacramentInfo>> &value) {
  clear();
  const QString base = sacramentTypeName(type_);
  if (value.hasError()) {
    stateKey_ = base + QStringLiteral("_error");
    auto *text = new QLabel(QCoreApplication::translate("RecentSacramentListView", "Błąd podczas ładowania danych"));
    text->setObjectName(stateKey_);
    text->setAlignment(Qt::AlignCenter);
    layout_->addWidget(text);
    return;
  }
  if (!value.hasValue()) {
    stateKey_ = base + QStringLiteral("_loading");
    for (int i = 0; i < kShown; ++i) {
      auto *row = skeletonRow();
      row->setObjectName(base + QStringLiteral("_skeleton_") + QString::number(i));
      layout_->addWidget(row);
    }
    return;
  }
  // mid() copes with short lists: five entries give three rows, two give two.
  const auto entries = value.valueOrNull()->mid(0, kShown);
  if (entries.isEmpty()) {
    stateKey_ = base + QStringLiteral("_empty");
    auto *text = new QLabel(QCoreApplication::translate("RecentSacramentListView", "Brak danych."));
    text->setObjectName(stateKey_);
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(QStringLiteral("color: #64748B;"));
    layout_->addWidget(text);
    return;
  }
  stateKey_ = base + QStringLiteral("_data");
  int i = 0;
  for (const auto &entry : entries) {
    QWidget *row = rows_(entry, QStringLiteral("dd.MM.yyyy"));
    // Named after the factory returns, so this name replaces one the factory may have set. The
    // numbers run from 0 in list order.
    row->setObjectName(base + u'_' + QString::number(i++));
    layout_->addWidget(row);
  }
}

}  // namespace sarvel
