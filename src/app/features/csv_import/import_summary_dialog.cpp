/*
 * Shows the counts of a finished import and brings back the user's decision about duplicates. show
 * opens the dialog on a modal route and waits; the constructor builds the whole content once from
 * the stats, and a button closes the route with an ImportSummaryAction, which show returns. The
 * duplicate count picks the lower half: a question with two buttons when there are duplicates,
 * otherwise a notice with one close button. Nothing is stored or overwritten here; acting on the
 * answer is left to the caller.
 */
#include "features/csv_import/import_summary_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/widgets/visuals/sarvel_circle_logo.h"
#include "core/theme/app_theme.h"
#include "core/theme/toolkit_metrics.h"
#include "features/csv_import/import_dialog_i18n.h"
#include "features/csv_import/import_dialog_model.h"
#include "core/widgets/dialogs/toolkit_dialog_kit.h"

namespace sarvel {

namespace toolkit_m = toolkit_metrics;

namespace {

// One counter: its symbol, the value large and bold, the label under it.
QWidget *statBadge(const QString &objectName, const QString &label, const QString &value, const QColor &colour,
                   UiIcon icon, QWidget *parent) {
  const SarvelTokens k = tokens();
  // The box owns the icon and both labels, so the returned widget is all the caller has to place.
  QFrame *box = tintedBox(objectName, colour, parent);
  box->setProperty("colour", colour.name());
  auto *col = new QVBoxLayout(box);
  col->setContentsMargins(int(k.space8), int(k.space12), int(k.space8), int(k.space12));
  col->setSpacing(int(k.space4));
  col->addWidget(iconLabel(icon, toolkit_m::kButtonIcon, colour, box), 0, Qt::AlignHCenter);
  QLabel *v = textLabel(value, k.fontHeadline, 800, colour, box);
  // The value's name is derived from the badge's: statErrors gives statErrorsValue, so each number
  // can be found separately from its label.
  v->setObjectName(objectName + QStringLiteral("Value"));
  v->setAlignment(Qt::AlignHCenter);
  col->addWidget(v);
  QLabel *l = textLabel(label, k.fontSmall, 500, withOpacity(currentTheme().scheme.onSurface, 0.75), box);
  l->setAlignment(Qt::AlignHCenter);
  col->addWidget(l);
  // Expanding, together with the equal stretch given by the caller, lets the badges share the
  // row's width.
  box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  return box;
}

}  // namespace

// errorRows are listed but not counted: the caller has to have added them to s.errors already, as
// withListedRowErrors does. Otherwise the error badge and the closing notice would disagree with
// the list.
ImportSummaryDialog::ImportSummaryDialog(const QString &registerName, const ImportStats &s, ModalRoute *route,
                                         QWidget *parent, const QStringList &errorRows)
    : QFrame(parent) {
  setObjectName(QStringLiteral("importSummaryDialog"));
  setMaximumWidth(toolkit_m::kSummaryMaxWidth);
  // Equal minimum and maximum fix the width, which the button measurement further down relies on.
  setMinimumWidth(toolkit_m::kSummaryMaxWidth);
  const QString lang = ImportDialogI18n::langOf(QLocale());
  const AppTheme &t = currentTheme();
  const SarvelTokens k = tokens();
  auto *card = dialogCard(QStringLiteral("importSummaryCard"), toolkit_m::kSummaryMaxWidth, this);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(card);
  auto *col = new QVBoxLayout(card);
  col->setContentsMargins(int(k.space24), int(k.space24), int(k.space24), int(k.space24));
  col->setSpacing(int(k.space16));

  auto *head = new QHBoxLayout;
  head->setSpacing(int(k.space12));
  head->addWidget(new SarvelCircleLogo(toolkit_m::kDialogLogo, std::nullopt, 1.2, card));
  // One classification drives both the icon and the colour, so the two cannot contradict each
  // other. Whatever is neither duplicates nor errors gets the green check.
  const auto kind = ImportSummaryView::head(s);
  const WidgetIcon headIcon = kind == ImportSummaryView::Head::duplicates ? WidgetIcon::copy
                               : kind == ImportSummaryView::Head::errors   ? WidgetIcon::warning
                                                                           : WidgetIcon::checkCircle;
  const QColor headColour = kind == ImportSummaryView::Head::duplicates ? toolkit_m::kImportAmber
                            : kind == ImportSummaryView::Head::errors   ? toolkit_m::kImportRed
                                                                        : toolkit_m::kImportGreen;
  QLabel *status = tintedIconCircle(headIcon, toolkit_m::kStatusCircle, toolkit_m::kStatusCircle / 2, headColour, card);
  status->setObjectName(QStringLiteral("importSummaryStatus"));
  // The choice is kept as plain properties because a painted circle does not tell which icon and
  // colour it was made from.
  status->setProperty("icon", int(headIcon));
  status->setProperty("colour", headColour.name());
  head->addWidget(status);
  auto *titles = new QVBoxLayout;
  titles->setSpacing(int(k.space2));
  QLabel *title = textLabel(ImportDialogI18n::summaryTitle(lang), k.fontTitle, 700, t.scheme.onSurface, card);
  title->setObjectName(QStringLiteral("importSummaryTitle"));
  titles->addWidget(title);
  titles->addWidget(textLabel(ImportDialogI18n::registerLabel(lang, registerName), k.fontSmall, 500,
                              withOpacity(t.scheme.onSurface, 0.7), card));
  head->addLayout(titles, 1);
  col->addLayout(head);

  // Three badges are there in every case, even at zero, so the row keeps its shape. Duplicates and
  // errors turn from muted to their signal colour at the first one: 0 errors is muted, 1 is red.
  auto *stats = new QHBoxLayout;
  stats->setSpacing(int(k.space8));
  stats->addWidget(statBadge(QStringLiteral("statImported"), ImportDialogI18n::importedLabel(lang),
                             QString::number(s.inserted), toolkit_m::kImportGreen, WidgetIcon::checkCircle, card),
                   1);
  stats->addWidget(statBadge(QStringLiteral("statDuplicates"), ImportDialogI18n::duplicatesLabel(lang),
                             QString::number(s.duplicates), s.duplicates >= 1 ? toolkit_m::kImportAmber : toolkit_m::kImportMuted,
                             WidgetIcon::copy, card),
                   1);
  stats->addWidget(statBadge(QStringLiteral("statErrors"), ImportDialogI18n::errorsLabel(lang),
                             QString::number(s.errors), s.errors >= 1 ? toolkit_m::kImportRed : toolkit_m::kImportMuted,
                             WidgetIcon::errorOutline, card),
                   1);
  // The fourth badge appears only when something was skipped; the other three then become narrower
  // to make room.
  if (s.skipped >= 1)
    stats->addWidget(statBadge(QStringLiteral("statSkipped"), ImportDialogI18n::skippedLabel(lang),
                               QString::number(s.skipped), toolkit_m::kImportAmber, WidgetIcon::info, card),
                     1);
  col->addLayout(stats);

  // The file's rows that were not read, then its records that were not stored, each with its reason.
  QStringList notStored = errorRows;
  // A record for which skippedReason gives an empty text is left out, so this list can be shorter
  // than the records. The refused rows come first and therefore take the limited places before any
  // record does.
  for (const auto &r : s.records)
    if (const QString why = ImportDialogI18n::skippedReason(lang, r); !why.isEmpty()) notStored << why;
  if (!notStored.isEmpty()) {
    // The rows of the file that were not read, each with its reason; a long list ends with the rest's count.
    constexpr int shownRows = 8;
    // The box is not created at all when there is nothing to list, so no empty heading is left
    // behind.
    QFrame *rows = tintedBox(QStringLiteral("importErrorRows"), toolkit_m::kImportRed, card);
    auto *list = new QVBoxLayout(rows);
    list->setContentsMargins(int(k.space12), int(k.space12), int(k.space12), int(k.space12));
    list->setSpacing(int(k.space4));
    list->addWidget(textLabel(ImportDialogI18n::errorRowsTitle(lang), k.fontBody, 700, t.scheme.onSurface, rows));
    // Taking the first eight of a shorter list simply gives the whole list. With 6 refused rows
    // and 5 reasons there are 11 lines: the 6 rows and 2 reasons are shown, and the extra line
    // counts the remaining 3. Exactly 8 lines get no extra one.
    QStringList lines = notStored.mid(0, shownRows);
    if (notStored.size() > shownRows) lines << ImportDialogI18n::moreErrorRows(lang, int(notStored.size()) - shownRows);
    QLabel *text = textLabel(lines.join(QLatin1Char('\n')), k.fontSmall, 400, t.scheme.onSurface, rows);
    text->setObjectName(QStringLiteral("importErrorRowsText"));
    // Reasons can be longer than the fixed width, so they wrap instead of being cut.
    text->setWordWrap(true);
    list->addWidget(text);
    col->addWidget(rows);
  }

  // The buttons reach the route through a guarded pointer, so a click after the route is gone does
  // nothing.
  QPointer<ModalRoute> r(route);
  auto answer = [r](ImportSummaryAction a) {
    if (r) r->pop(a);
  };
  // Duplicates take precedence over errors here. With 2 duplicates and 1 error the question is
  // shown and the notice about a partial import is not; the error then appears in its badge and,
  // if it has a row or reason, in the list.
  if (s.duplicates >= 1) {
    QFrame *notice = tintedBox(QStringLiteral("importDuplicatesNotice"), toolkit_m::kImportAmber, card);
    auto *row = new QHBoxLayout(notice);
    row->setContentsMargins(int(k.space12), int(k.space12), int(k.space12), int(k.space12));
    row->setSpacing(int(k.space12));
    row->addWidget(iconLabel(WidgetIcon::info, toolkit_m::kButtonIcon, toolkit_m::kImportAmber, notice), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(int(k.space4));
    texts->addWidget(textLabel(ImportDialogI18n::duplicatesDetected(lang, s.duplicates), k.fontBody, 700,
                               t.scheme.onSurface, notice));
    // The description gets both counts, so it can set the new records beside those already
    // present.
    texts->addWidget(textLabel(ImportDialogI18n::duplicatesDesc1(lang, s.inserted, s.duplicates), k.fontSmall, 400,
                               t.scheme.onSurface, notice));
    texts->addWidget(textLabel(ImportDialogI18n::duplicatesDesc2(lang), k.fontSmall, 400, t.scheme.onSurface, notice));
    row->addLayout(texts, 1);
    col->addWidget(notice);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(int(k.space12));
    QPushButton *keep = toolkitButton(ImportDialogI18n::keepExistingButton(lang), ButtonVariant::outlined,
                                      WidgetIcon::shield, std::nullopt, card);
    keep->setObjectName(QStringLiteral("importKeepExisting"));
    QPushButton *overwrite = toolkitButton(ImportDialogI18n::overwriteButton(lang), ButtonVariant::filled,
                                           WidgetIcon::sync, toolkit_m::kImportAmber, card);
    overwrite->setObjectName(QStringLiteral("importOverwrite"));
    // Each button only reports a choice by closing the route with it; the overwriting itself does
    // not happen in the dialog.
    connect(keep, &QPushButton::clicked, card, [answer] { answer(ImportSummaryAction::keepExisting); });
    connect(overwrite, &QPushButton::clicked, card, [answer] { answer(ImportSummaryAction::overwriteDuplicates); });
    buttons->addWidget(keep, 1);
    buttons->addWidget(overwrite, 1);
    // Two long answers (English, French) stand one above the other rather than cut.
    keep->ensurePolished();
    overwrite->ensurePolished();
    // Half of what remains after the card's side margins and the gap between the buttons. For a
    // width of 480, margins of 24 and a gap of 12 this is (480 - 48 - 12) / 2 = 210.
    const int half = (toolkit_m::kSummaryMaxWidth - 2 * int(k.space24) - int(k.space12)) / 2;
    // One button that is too wide is enough to stack both, since they share the row equally.
    if (std::max(keep->sizeHint().width(), overwrite->sizeHint().width()) > half)
      buttons->setDirection(QBoxLayout::TopToBottom);
    col->addLayout(buttons);
  } else {
    // Rows that were not read are not "all imported".
    const bool partial = s.errors >= 1;
    const auto tint = partial ? toolkit_m::kImportAmber : toolkit_m::kImportGreen;
    QFrame *notice = tintedBox(QStringLiteral("importSuccessNotice"), tint, card);
    auto *row = new QHBoxLayout(notice);
    row->setContentsMargins(int(k.space12), int(k.space12), int(k.space12), int(k.space12));
    row->setSpacing(int(k.space12));
    row->addWidget(iconLabel(partial ? WidgetIcon::info : WidgetIcon::check, toolkit_m::kButtonIcon, tint, notice), 0,
                   Qt::AlignTop);
    QLabel *text = textLabel(partial ? ImportDialogI18n::notAllImported(lang) : ImportDialogI18n::successAll(lang, s.inserted),
                             k.fontBody, 500, t.scheme.onSurface, notice);
    text->setObjectName(QStringLiteral("importSuccessText"));
    row->addWidget(text, 1);
    col->addWidget(notice);
    QPushButton *close = toolkitButton(ImportDialogI18n::closeButton(lang), ButtonVariant::filled, std::nullopt,
                                       std::nullopt, card);
    close->setObjectName(QStringLiteral("importSummaryClose"));
    // This is the one place that answers close, so a caller receives it only after a run without
    // duplicates.
    connect(close, &QPushButton::clicked, card, [answer] { answer(ImportSummaryAction::close); });
    col->addWidget(close);
  }
}

// The dialog is made without a parent and handed to the route, which it needs in turn to send its
// answer. Whether a click outside closes it depends on the stats.
ModalRoute *ImportSummaryDialog::open(QWidget *context, const QString &registerName, const ImportStats &stats,
                                      const QStringList &errorRows) {
  return openToolkitDialog(
      context, [&](ModalRoute *route) { return new ImportSummaryDialog(registerName, stats, route, nullptr, errorRows); },
      ImportSummaryView::dismissibleOutside(stats), QStringLiteral("importSummary"));
}

// The arguments are taken by value because the coroutine keeps them while it is suspended, when
// the caller's own may be gone.
QCoro::Task<ImportSummaryAction> ImportSummaryDialog::show(QWidget *context, QString registerName, ImportStats stats,
                                                          QStringList errorRows) {
  ModalRoute *route = open(context, registerName, stats, errorRows);
  auto waiting = routeAnswer<ImportSummaryAction>(route);
  const std::optional<ImportSummaryAction> answer = co_await waiting;
  // A dialog closed without a button gives no answer and counts as keepExisting, even when no
  // duplicates were found. Dismissing it can therefore never be taken for consent to overwrite.
  co_return answer.value_or(ImportSummaryAction::keepExisting);
}

}  // namespace sarvel
