/*
 * Shows the office the requests of the active parish as a column of cards and sends its answer to
 * a request back. reload fetches the rows and hands them to rebuild, which clears the cards and
 * draws them anew; answer sends a new status and then reloads, so a card shows it only once the
 * back end has returned it. Both are coroutines that the page may not outlive, so after a wait
 * they check a QPointer before touching a member. answering_ links them: it keeps request ids
 * across the redraw, and showAnswering turns it into disabled buttons.
 */
#include "features/parishioner/presentation/pages/parishioner_requests_office_page.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/error/exceptions.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/layout/outlined_card.h"
#include "core/providers/supabase_provider.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/theme/app_theme.h"
#include "core/composition/shell_hooks.h"
#include "platform/state/tasks.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

using platform::state::ProviderContainer;

namespace {

// The Ignored horizontal policy keeps a long text from widening the page, which matters because
// the scroll area never shows a horizontal bar. The label takes the width it is given and wraps
// inside it.
QLabel *wrapped(const QString &text, QWidget *parent, const QString &style = QString()) {
  auto *l = new QLabel(text, parent);
  l->setWordWrap(true);
  l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  if (!style.isEmpty()) l->setStyleSheet(style);
  return l;
}

}  // namespace

ParishionerRequestsOfficePage::ParishionerRequestsOfficePage(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container) {
  setObjectName(QStringLiteral("ParishionerRequestsOfficePage"));
  // Opened over the portal's home, which stays in the page stack: the page paints its whole area.
  setAutoFillBackground(true);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto *scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  outer->addWidget(scroll);
  auto *body = new QWidget(scroll);
  auto *v = new QVBoxLayout(body);
  v->setContentsMargins(20, 20, 20, 20);
  v->setSpacing(12);
  scroll->setWidget(body);
  auto *top = new QHBoxLayout;
  auto *title = wrapped(QCoreApplication::translate("ParishionerRequestsOfficePage", "Wnioski parafian"), body, QStringLiteral("font-size: 22px; font-weight: 700;"));
  top->addWidget(title, 1);
  QPointer<ParishionerRequestsOfficePage> self(this);
  LiquidHoverExpandButton::Options look;
  look.tooltip = QCoreApplication::translate("ParishionerRequestsOfficePage", "Wczytaj wnioski ponownie");
  auto *refresh = new LiquidHoverExpandButton(WidgetIcon::refresh, QCoreApplication::translate("ParishionerRequestsOfficePage", "Odśwież"),
                                              [self] {
                                                if (self) platform::state::detach(self->reload());
                                              },
                                              look, body);
  refresh->setObjectName(QStringLiteral("officeRequestsRefresh"));
  top->addWidget(refresh);
  v->addLayout(top);
  v->addWidget(wrapped(QCoreApplication::translate("ParishionerRequestsOfficePage", "Intencje mszalne i zaświadczenia, o które parafianie poprosili przez portal parafii."), body));
  heading_ = wrapped(QString(), body, QStringLiteral("font-weight: 700;"));
  heading_->setObjectName(QStringLiteral("officeRequestsHeading"));
  v->addWidget(heading_);
  list_ = new QVBoxLayout;
  list_->setSpacing(10);
  v->addLayout(list_);
  v->addStretch(1);
  // Drawn first with loaded_ still false, so the heading says that loading is under way. The
  // reload has to come last: a QCoro task starts running at once, and without a parish it reaches
  // its own rebuild before this constructor returns, which needs list_ and heading_.
  rebuild();
  platform::state::detach(reload());
}

// Gathers the outcome in locals and writes to the page only after the wait. A missing parish and a
// failed call both end as text in error_, which rebuild puts in the heading.
QCoro::Task<> ParishionerRequestsOfficePage::reload() {
  QPointer<ParishionerRequestsOfficePage> self(this);
  const auto parish = container_.read(activeParishIdProvider);
  std::vector<StoredParishionerRequest> rows;
  QString error;
  if (!parish || parish->isEmpty()) {
    error = QCoreApplication::translate("ParishionerRequestsOfficePage", "Nie wybrano parafii.");
  } else {
    try {
      // The shared pointer stays in the coroutine's frame, so the client behind the raw pointer
      // lives until the listing is finished.
      std::shared_ptr<platform::backend::SupabaseClient> client = container_.read(supabaseProvider);
      auto listing = listParishionerRequests(client.get(), *parish);
      rows = co_await listing;
    } catch (...) {
      error = QCoreApplication::translate("ParishionerRequestsOfficePage", "Nie udało się wczytać wniosków: %1").arg(describeError(std::current_exception()));
    }
  }
  // The page may have been destroyed during the wait; from here on members are touched.
  if (!self) co_return;
  error_ = error;
  // After a failure the earlier rows stay, so the error stands above the last list that did load.
  if (error.isEmpty()) requests_ = std::move(rows);
  loaded_ = true;
  rebuild();
}

// Both strings are taken by value. The reload below redraws the cards and with them the button
// whose handler passed these strings, while id is still needed afterwards.
QCoro::Task<> ParishionerRequestsOfficePage::answer(QString id, QString status) {
  QPointer<ParishionerRequestsOfficePage> self(this);
  // Marked before the first wait, so the buttons are already off when control returns to the event
  // loop.
  answering_.insert(id);
  showAnswering();
  QString failure;
  try {
    std::shared_ptr<platform::backend::SupabaseClient> client = container_.read(supabaseProvider);
    auto answering = setParishionerRequestStatus(client.get(), id, status);
    co_await answering;
  } catch (...) {
    failure = describeError(std::current_exception());
  }
  if (!self) co_return;
  // Nothing changed on the list, so freeing the buttons of the existing card is enough and no
  // reload follows.
  if (!failure.isEmpty()) {
    answering_.remove(id);
    showAnswering();
    notify(false, QCoreApplication::translate("ParishionerRequestsOfficePage", "Nie udało się zmienić wniosku: %1").arg(failure));
    co_return;
  }
  notify(true, QCoreApplication::translate("ParishionerRequestsOfficePage", "Wniosek: %1").arg(parishionerRequestStatusText(status)));
  // The id stays in answering_ during the reload, so the redrawn card comes up with its buttons
  // off. They are freed only after that, when an accepted request can be completed or rejected.
  auto reloading = reload();
  co_await reloading;
  if (!self) co_return;
  answering_.remove(id);
  showAnswering();
}

// Finds the cards by object name and matches them by the requestId property, both set in rebuild;
// changing either there breaks the lock. The refresh button lies outside the cards and is left
// alone.
void ParishionerRequestsOfficePage::showAnswering() {
  for (QWidget *card : findChildren<QWidget *>(QStringLiteral("officeRequestCard"))) {
    const bool free = !answering_.contains(card->property("requestId").toString());
    for (QToolButton *b : card->findChildren<QToolButton *>()) b->setEnabled(free);
  }
}

void ParishionerRequestsOfficePage::notify(bool success, const QString &text) {
  // Kept before the toast is tried, so the text can be read even when no toast hook is set.
  lastNotice_ = text;
  if (const auto &toast = shellHooks().showToast) toast(success ? ToastKind::success : ToastKind::error, text, 4000);
}

void ParishionerRequestsOfficePage::rebuild() {
  clearLayoutNow(list_);
  QWidget *host = list_->parentWidget();
  // Loading comes before an error, and an error before the count, since the count would describe
  // an older list after a failed reload.
  heading_->setText(!loaded_ ? QCoreApplication::translate("ParishionerRequestsOfficePage", "Wczytywanie…")
                             : !error_.isEmpty() ? error_
                                                 : QCoreApplication::translate("ParishionerRequestsOfficePage", "Złożone wnioski (%1)").arg(requests_.size()));
  // The note about an empty list needs a load that succeeded; before that, or after an error,
  // having no rows proves nothing.
  if (loaded_ && error_.isEmpty() && requests_.empty()) {
    auto *empty = wrapped(QCoreApplication::translate("ParishionerRequestsOfficePage", "Parafianie nie złożyli jeszcze żadnego wniosku."), host);
    empty->setObjectName(QStringLiteral("officeRequestsEmpty"));
    list_->addWidget(empty);
    return;
  }
  const QLocale polish(QLocale::Polish);
  QPointer<ParishionerRequestsOfficePage> self(this);
  for (const StoredParishionerRequest &r : requests_) {
    auto *c = outlinedCard(host, QStringLiteral("officeRequestCard"));
    c->setProperty("requestId", r.request.id);
    auto *cv = new QVBoxLayout(c);
    // An intention gets a fixed title, its date and its text. Any other kind is headed by its
    // request type and names the person it is for.
    const bool intention = r.request.kind == QLatin1String("intention");
    auto *top = new QHBoxLayout;
    top->addWidget(wrapped(intention ? QCoreApplication::translate("ParishionerRequestsOfficePage", "Intencja mszalna") : r.request.requestType, c, QStringLiteral("font-weight: 700;")), 1);
    auto *status = new QLabel(parishionerRequestStatusText(r.status), c);
    status->setObjectName(QStringLiteral("officeRequestStatus"));
    top->addWidget(status, 0, Qt::AlignTop);
    cv->addLayout(top);
    if (intention) {
      QString when = polish.toString(r.request.requestedDate, QStringLiteral("d MMMM yyyy"));
      // The time is optional: with "18:00" the date is followed by ", godz. 18:00", otherwise it
      // stands alone.
      if (!r.request.requestedTime.isEmpty()) when += QStringLiteral(", godz. ") + r.request.requestedTime;
      cv->addWidget(wrapped(QCoreApplication::translate("ParishionerRequestsOfficePage", "Termin: %1").arg(when), c));
      cv->addWidget(wrapped(r.request.intentionText, c));
    } else {
      cv->addWidget(wrapped(QCoreApplication::translate("ParishionerRequestsOfficePage", "Dla: %1").arg(r.request.candidateName), c));
    }
    cv->addWidget(wrapped(QCoreApplication::translate("ParishionerRequestsOfficePage", "Złożono: %1").arg(polish.toString(r.createdAt, QStringLiteral("d MMMM yyyy, HH:mm"))), c,
                          QStringLiteral("font-size: 11px;")));
    // A pending request gets three buttons and an accepted one two, without the accept button. Any
    // other status gets none, so such an answer is final on this page.
    if (r.status == QLatin1String("pending") || r.status == QLatin1String("accepted")) {
      auto *buttons = new QHBoxLayout;
      const auto add = [&](const QString &label, const QString &value, const char *name) {
        auto *b = new QToolButton(c);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(label);
        // The handler keeps its own copies of the id and the value, because r belongs to
        // requests_, which a reload replaces.
        const QString id = r.request.id;
        connect(b, &QToolButton::clicked, this, [self, id, value] {
          if (self) platform::state::detach(self->answer(id, value));
        });
        buttons->addWidget(b);
      };
      if (r.status == QLatin1String("pending")) add(QCoreApplication::translate("ParishionerRequestsOfficePage", "Przyjmij"), QStringLiteral("accepted"), "acceptRequest");
      add(QCoreApplication::translate("ParishionerRequestsOfficePage", "Zrealizowano"), QStringLiteral("done"), "completeRequest");
      add(QCoreApplication::translate("ParishionerRequestsOfficePage", "Odrzuć"), QStringLiteral("rejected"), "rejectRequest");
      buttons->addStretch(1);
      cv->addLayout(buttons);
    }
    list_->addWidget(c);
  }
  // New buttons start enabled, so answers still on their way have to be applied to them again.
  showAnswering();
}

}  // namespace sarvel
