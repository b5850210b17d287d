/*
 * Shows the data-quality report as cards and lets a person repair findings singly, in bulk or by
 * typing a value. The dialog listens to the report provider and redraws its whole body in
 * rebuild(), so sets of finding ids (hidden, fixed, saving, collapsing, ticked) carry the state of
 * a card from one drawing to the next. Repairs run through the notifier in detached coroutines
 * that may outlive the dialog and therefore test a QPointer after waiting. Timers then lead a
 * repaired card from fixed to collapsed to hidden. The manual entry dialog checks typed text
 * before its accepted signal hands it back.
 */
#include "features/data_quality/presentation/widgets/data_quality_repair_dialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <map>

#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/visuals/sarvel_circle_logo.h"
#include "core/widgets/visuals/app_icons.h"
#include "features/data_quality/presentation/providers/data_quality_providers.h"
#include "features/data_quality/presentation/widgets/data_quality_texts.h"
#include "core/validation/form_validators.h"
#include "features/data_quality/domain/services/data_quality_service.h"
#include "data/local/tables/kind_roles.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {
namespace {

const QColor kGreen(0x059669);
const QColor kError(0xDC2626);

// Rethrows the stored exception to find its type, so the pointer must not be null. The refusal is
// caught first because it is also a std::exception, and its message() gives the QString without a
// detour through what(). An exception outside that hierarchy gives a question mark.
QString errorText(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const DataQualityFixRefused &r) {
    return r.message();
  } catch (const std::exception &x) {
    return QString::fromUtf8(x.what());
  } catch (...) {
  }
  return QStringLiteral("?");
}

// The label is made without a parent, and the layout it is added to takes it over. Wrapping is on
// by default; callers turn it off where a line must stay whole.
QLabel *label(const QString &text, const QString &name = {}, const QString &style = {}) {
  auto *l = new QLabel(text);
  if (!name.isEmpty()) l->setObjectName(name);
  if (!style.isEmpty()) l->setStyleSheet(style);
  l->setWordWrap(true);
  return l;
}

// The label is 2 px larger than the pixmap in each direction, so the default size of 18 gives a 20
// by 20 box.
QLabel *iconLabel(const UiIcon &icon, const QColor &color, int size = 18) {
  auto *l = new QLabel;
  l->setPixmap(icon.pixmap(size, color));
  l->setFixedSize(size + 2, size + 2);
  return l;
}

QString colorName(const QColor &c) { return c.name(QColor::HexRgb); }

// The button is checkable, so its clicked signal carries the new checked state. The category and
// quick-fix filters rely on that to tell switching on from switching off.
QPushButton *chip(const QString &text, bool selected, const QString &name) {
  auto *b = new QPushButton(text);
  b->setObjectName(name);
  b->setCheckable(true);
  b->setChecked(selected);
  b->setCursor(Qt::PointingHandCursor);
  b->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid #CBD5E1; border-radius: 14px; padding: 4px 12px; "
                                  "background: white; color: #102C57; } QPushButton:checked { background: #102C57; "
                                  "color: white; border-color: #102C57; }"));
  return b;
}

enum class CardState { hidden, collapsing, fixed, saving, open };

// One finding: which record and field, what it holds and should hold, why,
// and its repair.
class DataQualityIssueCard : public QFrame {
 public:
  // A card is drawn once for the state it is given and does not change it later. To show saving or
  // fixed, the dialog records the id and builds new cards in rebuild().
  DataQualityIssueCard(const DataQualityIssue &issue, CardState state, DataQualityRepairDialog *dialog) {
    // The name is also the selector of the style sheet below, which keeps the border and
    // background on this frame and off its children.
    setObjectName(QStringLiteral("issueCard_") + issue.id);
    const bool fixed = state == CardState::fixed;
    // Being fixed outranks the kind of finding: a repaired card is green whether or not it could
    // be repaired automatically. Otherwise grey marks an automatic fix and red one that needs a
    // person.
    const QString border = fixed ? QStringLiteral("1.5px solid #16A34A")
                           : issue.isAutoFixable ? QStringLiteral("1px solid #E2E8F0")
                                                 : QStringLiteral("1px solid #FCA5A5");
    setStyleSheet(QStringLiteral("#%1 { background: %2; border: %3; border-radius: 12px; }")
                      .arg(objectName(), fixed ? QStringLiteral("#F0FDF4") : QStringLiteral("white"), border));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);

    auto *top = new QHBoxLayout;
    const QColor kind = targetTypeColor(issue.targetType);
    auto *badge = new QFrame;
    // Alpha 30 of 255 tints the badge with about 12 percent of the type's colour. HexArgb is
    // needed here, since colorName() drops the alpha.
    badge->setStyleSheet(QStringLiteral("QFrame { background: %1; border-radius: 8px; } QLabel { color: %2; }")
                             .arg(QColor(kind.red(), kind.green(), kind.blue(), 30).name(QColor::HexArgb), colorName(kind)));
    auto *badgeRow = new QHBoxLayout(badge);
    badgeRow->setContentsMargins(8, 2, 8, 2);
    badgeRow->addWidget(iconLabel(targetTypeIcon(issue.targetType), kind, 14));
    badgeRow->addWidget(new QLabel(targetTypeName(issue.targetType)));
    top->addWidget(badge);
    auto *title = new QLabel(dataQualityShown(issue.targetLabel));
    title->setObjectName(QStringLiteral("issueTitle"));
    title->setStyleSheet(QStringLiteral("font-weight: 700; color: #0F172A;"));
    // Register text is shown literally, so angle brackets in a label are not read as markup.
    title->setTextFormat(Qt::PlainText);
    top->addWidget(title, 1);
    QString status;
    QColor statusColor;
    // A proposal from the assistant does not count as an automatic fix even if the finding is
    // marked so. The same test further down chooses between the fix button and manual entry, so
    // the two must stay alike.
    if (issue.isAutoFixable && !issue.fromAssistant) {
      status = QCoreApplication::translate("DataQualityRepairDialog", "Autopoprawka");
      statusColor = QColor(0x16A34A);
    } else if (issue.category == DataQualityIssueCategory::canonicalAnnotations) {
      status = QCoreApplication::translate("DataQualityRepairDialog", "Wymaga adnotacji");
      statusColor = QColor(0x8B5CF6);
    } else {
      status = QCoreApplication::translate("DataQualityRepairDialog", "Wymaga uzupełnienia");
      statusColor = kError;
    }
    auto *statusLabel = label(status, QStringLiteral("issueStatus"),
                              QStringLiteral("color: %1; font-weight: 600; font-size: 11px;").arg(colorName(statusColor)));
    // The status stays on one line; the title beside it has the stretch and takes the remaining
    // width.
    statusLabel->setWordWrap(false);
    top->addWidget(statusLabel);
    column->addLayout(top);

    // Field: what it holds, and what it should hold.
    auto *values = new QFrame;
    values->setObjectName(QStringLiteral("issueValues"));
    values->setStyleSheet(QStringLiteral("#issueValues { background: #F8FAFC; border: 1px solid #E2E8F0; border-radius: 8px; }"));
    auto *valuesRow = new QHBoxLayout(values);
    auto *left = new QVBoxLayout;
    left->addWidget(label(QCoreApplication::translate("DataQualityRepairDialog", "Pole: %1").arg(dataQualityShown(issue.fieldLabel)), {}, QStringLiteral("color: #475569; font-size: 11px;")));
    // A null value and an empty string are treated alike. Both show the placeholder, because an
    // empty struck-out label would look like a missing field.
    const bool noOriginal = !issue.originalValue || issue.originalValue->isEmpty();
    auto *original = new QLabel;
    original->setObjectName(QStringLiteral("issueOriginal"));
    original->setTextFormat(Qt::PlainText);
    if (noOriginal) {
      original->setText(QCoreApplication::translate("DataQualityRepairDialog", "[Brak wartości w bazie]"));
      original->setStyleSheet(QStringLiteral("font-style: italic; color: #64748B;"));
    } else {
      original->setText(*issue.originalValue);
      QFont f = original->font();
      f.setStrikeOut(true);
      original->setFont(f);
      original->setStyleSheet(QStringLiteral("color: %1;").arg(colorName(kError)));
    }
    left->addWidget(original);
    valuesRow->addLayout(left, 1);
    valuesRow->addWidget(iconLabel(WidgetIcon::chevronRight, QColor(0x94A3B8)));
    auto *right = new QVBoxLayout;
    right->addWidget(label(QCoreApplication::translate("DataQualityRepairDialog", "Sugerowana wartość:"), {},
                           QStringLiteral("color: #475569; font-size: 11px;")));
    auto *suggestion = new QLabel(dataQualityShown(issue.currentSuggestion));
    suggestion->setObjectName(QStringLiteral("issueSuggestion"));
    suggestion->setTextFormat(Qt::PlainText);
    suggestion->setStyleSheet(QStringLiteral("font-weight: 700; color: #15803D;"));
    right->addWidget(suggestion);
    valuesRow->addLayout(right, 1);
    column->addWidget(values);

    // A suspected duplicate shows both records, so a person decides.
    if (!issue.relatedLabel.isEmpty()) {
      column->addWidget(label(QCoreApplication::translate("DataQualityRepairDialog", "Porównaj z wcześniejszym wpisem: %1").arg(dataQualityShown(issue.relatedLabel)) + QStringLiteral("  ↔  ") + dataQualityShown(issue.targetLabel),
                              QStringLiteral("issueRelated"),
                              QStringLiteral("color: #1E3E6D; background: #EFF6FF; border-radius: 6px; padding: 6px;")));
    }
    if (issue.assistantExplanation && !issue.assistantExplanation->isEmpty()) {
      column->addWidget(label(QStringLiteral("✦ ") + QCoreApplication::translate("DataQualityRepairDialog", "Wskazówka Asystenta: %1").arg(*issue.assistantExplanation),
                              QStringLiteral("issueAssistant"),
                              QStringLiteral("color: #5B21B6; background: #F5F3FF; border-radius: 6px; padding: 6px;")));
    }

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(iconLabel(WidgetIcon::info, QColor(0x64748B), 14));
    auto *description = label(dataQualityShown(issue.description), QStringLiteral("issueDescription"), QStringLiteral("color: #475569;"));
    // Limits the description to about two lines: with a line spacing of 16 px the maximum is 36
    // px. The manual entry dialog sets no such limit on the same text.
    description->setMaximumHeight(description->fontMetrics().lineSpacing() * 2 + 4);
    bottom->addWidget(description, 1);
    // The card's state is tested before the kind of finding, so a card that is fixed or being
    // saved offers no button that could start the repair again.
    if (fixed) {
      bottom->addWidget(label(QStringLiteral("✔ ") + QCoreApplication::translate("DataQualityRepairDialog", "Naprawiono!"),
                              QStringLiteral("issueFixed"),
                              QStringLiteral("color: white; background: #16A34A; border-radius: 10px; padding: 4px 10px;")));
    } else if (state == CardState::saving) {
      auto *ring = new QProgressBar;
      // A range from 0 to 0 turns the progress bar into a busy indicator, as the save reports no
      // progress.
      ring->setRange(0, 0);
      ring->setFixedWidth(40);
      bottom->addWidget(ring);
      bottom->addWidget(label(QCoreApplication::translate("DataQualityRepairDialog", "Zapis..."), QStringLiteral("issueSaving")));
    } else if (issue.isAutoFixable && !issue.fromAssistant) {
      LiquidHoverExpandButton::Options o;
      o.tooltip = QCoreApplication::translate("DataQualityRepairDialog", "Automatycznie zastosuj proponowaną poprawkę");
      o.accentColor = kGreen;
      o.isPrimary = true;
      o.alwaysExpanded = true;
      // The callback holds a guarded pointer and its own copy of the finding, because a rebuild
      // replaces the card and the report while a click may still be in progress.
      QPointer<DataQualityRepairDialog> d(dialog);
      auto *fix = new LiquidHoverExpandButton(WidgetIcon::check, QCoreApplication::translate("DataQualityRepairDialog", "Popraw"), [d, issue] {
        if (d) d->autoFix(issue);
      }, o);
      fix->setObjectName(QStringLiteral("issueAutoFix"));
      // The bulk repair takes only what the office ticked here.
      if (issue.category != DataQualityIssueCategory::duplicateCandidate) {
        // Suspected duplicates get no box. findingsView() leaves them out of fixable_ as well, so
        // they can be repaired only one at a time.
        auto *tick = new QCheckBox(QCoreApplication::translate("DataQualityRepairDialog", "Do naprawy zbiorczej"));
        tick->setObjectName(QStringLiteral("issueTick"));
        // The box is new at each drawing, so its state comes from the dialog's set. The signal is
        // connected afterwards, so restoring a tick does not call setTicked().
        tick->setChecked(dialog->tickedIds().contains(issue.id));
        QObject::connect(tick, &QCheckBox::toggled, tick, [d, id = issue.id](bool on) {
          if (d) d->setTicked(id, on);
        });
        bottom->addWidget(tick);
      }
      bottom->addWidget(fix);
    } else {
      // Reached by findings without an automatic fix and by all proposals of the assistant. Both
      // go through the entry dialog, where a person confirms or changes the value.
      LiquidHoverExpandButton::Options o;
      o.tooltip = QCoreApplication::translate("DataQualityRepairDialog", "Ręcznie wprowadź brakujące dane");
      o.isPrimary = true;
      o.alwaysExpanded = true;
      QPointer<DataQualityRepairDialog> d(dialog);
      auto *open = new LiquidHoverExpandButton(WidgetIcon::edit, QCoreApplication::translate("DataQualityRepairDialog", "Uzupełnij"), [d, issue] {
        if (d) d->openManualEntry(issue);
      }, o);
      open->setObjectName(QStringLiteral("issueManual"));
      bottom->addWidget(open);
    }
    column->addLayout(bottom);
  }
};

}  // namespace

DataQualityRepairDialog::DataQualityRepairDialog(platform::state::ProviderContainer &container, QWidget *parent)
    : QDialog(parent), container_(container) {
  setObjectName(QStringLiteral("dataQualityRepairDialog"));
  setWindowTitle(QCoreApplication::translate("DataQualityRepairDialog", "Uporządkowanie danych w bazie"));
  resize(900, 760);
  setStyleSheet(QStringLiteral("#dataQualityRepairDialog { background: #F1F5F9; }"));
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(20, 16, 20, 16);
  root->setSpacing(12);

  auto *header = new QHBoxLayout;
  header->addWidget(new SarvelCircleLogo(44));
  auto *titles = new QVBoxLayout;
  auto *titleRow = new QHBoxLayout;
  auto *title = label(windowTitle(), QStringLiteral("dialogTitle"),
                      QStringLiteral("font-size: 18px; font-weight: 800; color: #102C57;"));
  title->setWordWrap(false);
  titleRow->addWidget(title);
  titleRow->addWidget(label(QStringLiteral("SYSTEM SARVEL"), {},
                            QStringLiteral("color: #8A6D2B; background: #F7EFD9; border-radius: 6px; padding: 2px 6px; "
                                           "font-size: 10px; font-weight: 700;")));
  titleRow->addStretch();
  titles->addLayout(titleRow);
  auto *subtitle = label(QCoreApplication::translate("DataQualityRepairDialog", "Inteligentna weryfikacja, standaryzacja i szybkie poprawki"),
                         {}, QStringLiteral("color: #475569;"));
  subtitle->setWordWrap(false);
  titles->addWidget(subtitle);
  // What the assistant's button sends, said before it is pressed.
  auto *sends = label(QCoreApplication::translate("DataQualityRepairDialog", "„Asystent” wysyła poza komputer do 10 nazw, miejscowości i ulic bez numerów domów – nigdy "
                          "telefonów, e-maili, dat ani kwot."),
                      {}, QStringLiteral("color: #64748b; font-size: 11px;"));
  sends->setObjectName(QStringLiteral("assistantSendsNote"));
  sends->setWordWrap(true);
  titles->addWidget(sends);
  header->addLayout(titles, 1);
  // The width is read once, after the resize to 900 above. A later change of the window's size
  // does not alter the two buttons.
  const bool wide = width() >= kNarrowWidth;
  LiquidHoverExpandButton::Options assistant;
  assistant.tooltip = QCoreApplication::translate("DataQualityRepairDialog", "Głęboka analiza z Inteligentnym Asystentem. Poza komputer (do modelu językowego w OpenRouter) trafia najwyżej 10 "
      "wartości do poprawy: imiona, nazwiska, miejscowości, kody pocztowe, godziny i ulice bez numerów domów. Telefony, "
      "adresy e-mail, daty, kwoty i identyfikatory rekordów zostają na komputerze.");
  assistant.alwaysExpanded = wide;
  // Uses the same path as the refresh button; the true flag goes on to refreshReport(), which lets
  // the scan consult the assistant.
  auto *deep = new LiquidHoverExpandButton(WidgetIcon::sparkle, QCoreApplication::translate("DataQualityRepairDialog", "Asystent"), [this] { rescan(true); },
                                           assistant);
  deep->setObjectName(QStringLiteral("assistantButton"));
  header->addWidget(deep);
  LiquidHoverExpandButton::Options refresh;
  refresh.tooltip = QCoreApplication::translate("DataQualityRepairDialog", "Przeskanuj bazę lokalnie");
  refresh.alwaysExpanded = wide;
  auto *again = new LiquidHoverExpandButton(WidgetIcon::refresh, QCoreApplication::translate("DataQualityRepairDialog", "Odśwież"),
                                            [this] { rescan(false); }, refresh);
  again->setObjectName(QStringLiteral("refreshButton"));
  header->addWidget(again);
  auto *close = new QToolButton;
  close->setObjectName(QStringLiteral("closeIcon"));
  close->setIcon(UiIcon(AppIcon::close).icon(18, QColor(0x334155)));
  close->setToolTip(QCoreApplication::translate("DataQualityRepairDialog", "Zamknij"));
  close->setAutoRaise(true);
  connect(close, &QToolButton::clicked, this, &QDialog::reject);
  header->addWidget(close);
  root->addLayout(header);

  // rebuild() empties and refills this stack, so it has to exist before the subscription and the
  // first call below.
  body_ = new QStackedWidget;
  root->addWidget(body_, 1);
  snackBar_ = new QLabel;
  snackBar_->setObjectName(QStringLiteral("snackBar"));
  snackBar_->setWordWrap(true);
  snackBar_->hide();
  root->addWidget(snackBar_);

  // Each change of the report's state redraws the body, including the rescan that follows a
  // repair. The direct call to rebuild() below draws the state that is already there.
  subscription_ = container_.listen(
      dataQualityReportProvider,
      [this](const auto &, const platform::state::AsyncValue<DataQualityReport> &) { rebuild(); }, false);
  rebuild();
}

DataQualityRepairDialog::~DataQualityRepairDialog() { *alive_ = false; }

// The dialog lives on the heap and deletes itself when closed. The caller must not delete it, and
// the returned pointer is good only until then.
DataQualityRepairDialog *DataQualityRepairDialog::show(platform::state::ProviderContainer &container, QWidget *parent) {
  auto *dialog = new DataQualityRepairDialog(container, parent);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setModal(true);
  // The qualified name is needed because the static show() of this class hides the one of the base
  // class.
  dialog->QDialog::show();
  return dialog;
}

// Applies the filters together and keeps the report's order: with the quick-fix filter and a
// category both set, a finding must satisfy both. Before the first report has been drawn the list
// is empty.
QList<DataQualityIssue> DataQualityRepairDialog::visibleIssues() const {
  QList<DataQualityIssue> out;
  if (!report_) return out;
  for (const auto &issue : report_->issues) {
    if (hiddenIds_.contains(issue.id)) continue;
    if (autoFixOnly_ && !issue.isAutoFixable) continue;
    if (selectedCategory_ && issue.category != *selectedCategory_) continue;
    out.append(issue);
  }
  return out;
}

// Draws the body afresh from the provider's state and the dialog's id sets. Code that changes one
// of those sets has to call this, or another update, for the change to show.
void DataQualityRepairDialog::rebuild() {
  const auto state = container_.read(dataQualityReportProvider);
  while (body_->count() > 0) {
    // Index 0 is taken each time because removing a page moves the others down.
    QWidget *old = body_->widget(0);
    body_->removeWidget(old);
    // Out of the dialog at once (a button of it may still be in its click),
    // hidden first so that it never shows as a window of its own.
    old->hide();
    old->setParent(nullptr);
    old->deleteLater();
  }
  QWidget *view = new QWidget;
  auto *column = new QVBoxLayout(view);
  column->setAlignment(Qt::AlignCenter);
  // An error outranks loading: a state that carries both shows the error view with its retry
  // button.
  if (state.isLoading() && !state.hasError()) {
    view->setObjectName(QStringLiteral("loadingView"));
    auto *ring = new QProgressBar;
    ring->setRange(0, 0);
    ring->setMaximumWidth(240);
    column->addWidget(ring, 0, Qt::AlignHCenter);
    column->addWidget(label(QCoreApplication::translate("DataQualityRepairDialog", "Skanowanie bazy danych pod kątem spójności..."),
                            {}, QStringLiteral("font-weight: 700; color: #102C57;")),
                      0, Qt::AlignHCenter);
    column->addWidget(label(QCoreApplication::translate("DataQualityRepairDialog", "Weryfikacja ksiąg metrykalnych, intencji, ofiar i kartotek")),
                      0, Qt::AlignHCenter);
  } else if (state.hasError()) {
    view->setObjectName(QStringLiteral("errorView"));
    column->addWidget(iconLabel(WidgetIcon::errorOutline, kError, 48), 0, Qt::AlignHCenter);
    column->addWidget(label(QCoreApplication::translate("DataQualityRepairDialog", "Wystąpił błąd podczas analizy bazy danych"),
                            {}, QStringLiteral("font-weight: 700; color: #102C57;")),
                      0, Qt::AlignHCenter);
    // The stored error is reached by asking for the value, which throws it; errorText() then makes
    // the text from the current exception.
    try {
      state.requireValue();
    } catch (...) {
      column->addWidget(label(errorText(std::current_exception()), QStringLiteral("errorText")), 0, Qt::AlignHCenter);
    }
    LiquidHoverExpandButton::Options o;
    o.isPrimary = true;
    auto *retryButton = new LiquidHoverExpandButton(WidgetIcon::refresh,
                                                    QCoreApplication::translate("DataQualityRepairDialog", "Spróbuj ponownie"),
                                                    [this] { retry(); }, o);
    retryButton->setObjectName(QStringLiteral("retryButton"));
    column->addWidget(retryButton, 0, Qt::AlignHCenter);
  } else {
    // The dialog keeps its own copy, which visibleIssues() reads, so it must be set before that
    // call. During a later loading or error state the copy remains.
    report_ = state.requireValue();
    const auto visible = visibleIssues();
    // A rescan after the last repair can deliver an empty report while that finding is still shown
    // as repaired. Testing repairedShown_ keeps the list up until the card has gone, and only then
    // does the clean view appear.
    if (report_->issues.isEmpty() && visible.isEmpty() && repairedShown_.isEmpty()) {
      view->setObjectName(QStringLiteral("cleanView"));
      column->addWidget(iconLabel(WidgetIcon::checkCircle, QColor(0x16A34A), 72), 0, Qt::AlignHCenter);
      // Centred as text in the column's width: a wrapped label centred as a widget gets too little height.
      QLabel *clean = label(QCoreApplication::translate("DataQualityRepairDialog", "Baza danych w 100% uporządkowana!"),
                            {}, QStringLiteral("font-size: 18px; font-weight: 800; color: #15803D;"));
      clean->setAlignment(Qt::AlignCenter);
      column->addWidget(clean);
      column->addWidget(label(QCoreApplication::translate("DataQualityRepairDialog", "Przeanalizowano %1 wpisów w kartotekach, księgach metrykalnych, intencjach i ofiarach. "
                                  "Wszystkie dane są w pełni ustandaryzowane i spójne.")
                                  .arg(report_->recordsScanned),
                              QStringLiteral("cleanText")),
                        0, Qt::AlignHCenter);
      LiquidHoverExpandButton::Options o;
      o.isPrimary = true;
      auto *again = new LiquidHoverExpandButton(WidgetIcon::refresh, QCoreApplication::translate("DataQualityRepairDialog", "Przeskanuj ponownie"),
                                                [this] { retry(); }, o);
      again->setObjectName(QStringLiteral("rescanButton"));
      column->addWidget(again, 0, Qt::AlignHCenter);
    } else {
      // The plain widget made above has not been added to the stack yet, so it can be deleted
      // directly and replaced by the full list.
      delete view;
      view = findingsView(*report_);
    }
  }
  body_->addWidget(view);
  body_->setCurrentWidget(view);
}

// Takes its counts from the argument but its list from visibleIssues(), which reads report_. The
// caller therefore passes *report_, so that both describe the same scan.
QWidget *DataQualityRepairDialog::findingsView(const DataQualityReport &report) {
  auto *view = new QWidget;
  view->setObjectName(QStringLiteral("findingsView"));
  auto *column = new QVBoxLayout(view);
  column->setContentsMargins(0, 0, 0, 0);
  const auto visible = visibleIssues();

  auto *summary = new QHBoxLayout;
  const double score = report.score;
  // A score of 95 or more is green, 80 up to below 95 amber, anything lower red. The colour uses
  // the unrounded score while the text has one decimal, so 94.96 reads 95.0 and is amber.
  const QColor pill = score >= 95 ? QColor(0x10B981) : score >= 80 ? QColor(0xF59E0B) : kError;
  auto *scorePill = new QLabel(QCoreApplication::translate("DataQualityRepairDialog", "%1% spójności").arg(QString::number(score, 'f', 1)));
  scorePill->setObjectName(QStringLiteral("scorePill"));
  scorePill->setProperty("pillColor", colorName(pill));
  scorePill->setStyleSheet(QStringLiteral("color: white; background: %1; border-radius: 12px; padding: 4px 12px; "
                                          "font-weight: 800;")
                               .arg(colorName(pill)));
  summary->addWidget(iconLabel(score >= 95 ? WidgetIcon::checkCircle : WidgetIcon::shield, pill, 20));
  summary->addWidget(scorePill);
  // The three numbers are the records scanned, the findings left after filters and hidden cards,
  // and all findings. With 12 findings of which 3 are hidden, it speaks of 9 out of 12.
  auto *line = label(QCoreApplication::translate("DataQualityRepairDialog", "Przeanalizowano %1 wpisów • Widoczne sugestie: %2 (z %3)")
                         .arg(report.recordsScanned)
                         .arg(visible.size())
                         .arg(report.issues.size()),
                     QStringLiteral("summaryLine"), QStringLiteral("color: #334155;"));
  summary->addWidget(line, 1);
  column->addLayout(summary);

  // Chips: counts over the whole report, before filters and hidden cards.
  auto *chipsHost = new QWidget;
  auto *chips = new QHBoxLayout(chipsHost);
  chips->setContentsMargins(0, 0, 0, 0);
  auto *all = chip(QCoreApplication::translate("DataQualityRepairDialog", "Wszystkie (%1)").arg(report.issues.size()),
                   !selectedCategory_ && !autoFixOnly_, QStringLiteral("chipAll"));
  // Clears both filters. The rebuild also sets the checked look of this chip, so it stays selected
  // even if it was clicked while already on.
  connect(all, &QPushButton::clicked, this, [this] {
    selectedCategory_.reset();
    autoFixOnly_ = false;
    rebuild();
  });
  chips->addWidget(all);
  auto *quick = chip(QCoreApplication::translate("DataQualityRepairDialog", "Szybkie autopoprawki (%1)")
                         .arg(report.autoFixableCount()),
                     autoFixOnly_, QStringLiteral("chipAutoFix"));
  // Leaves the chosen category alone, so this filter can narrow a category further.
  connect(quick, &QPushButton::clicked, this, [this](bool on) {
    autoFixOnly_ = on;
    rebuild();
  });
  chips->addWidget(quick);
  // Walks the enum by number and stops at canonicalAnnotations. It relies on the values being
  // contiguous from 0 with that one last; a category added behind it would get no chip.
  for (int c = 0; c <= int(DataQualityIssueCategory::canonicalAnnotations); ++c) {
    const auto category = DataQualityIssueCategory(c);
    const auto count = std::count_if(report.issues.begin(), report.issues.end(),
                                     [category](const DataQualityIssue &i) { return i.category == category; });
    if (count == 0) continue;
    auto *b = chip(categoryLabel(category) + QStringLiteral(" (") + QString::number(count) + u')',
                   selectedCategory_ == category, QStringLiteral("chipCategory%1").arg(c));
    b->setIcon(categoryIcon(category).icon(14, QColor(0x102C57)));
    // Clicking the selected chip again unchecks it and removes the category filter. Choosing
    // another one replaces it, since only one category is held.
    connect(b, &QPushButton::clicked, this, [this, category](bool on) {
      if (on) selectedCategory_ = category;
      else selectedCategory_.reset();
      rebuild();
    });
    chips->addWidget(b);
  }
  chips->addStretch();
  auto *chipScroll = new QScrollArea;
  chipScroll->setWidget(chipsHost);
  chipScroll->setWidgetResizable(true);
  chipScroll->setFrameShape(QFrame::NoFrame);
  chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The size hint is taken after the chips are in the row, or the height would not account for
  // them. The 14 px come on top of that height.
  chipScroll->setFixedHeight(chipsHost->sizeHint().height() + 14);
  column->addWidget(chipScroll);
  auto *divider = new QFrame;
  divider->setFrameShape(QFrame::HLine);
  divider->setStyleSheet(QStringLiteral("color: #E2E8F0;"));
  column->addWidget(divider);

  // Findings exist in the report here or were just repaired, but none passes the filters. A card
  // in its closing phase still counts, so this view waits until it has gone.
  if (visible.isEmpty() && repairedShown_.isEmpty()) {
    auto *empty = new QWidget;
    empty->setObjectName(QStringLiteral("emptyFilterView"));
    auto *e = new QVBoxLayout(empty);
    e->setAlignment(Qt::AlignCenter);
    e->addWidget(iconLabel(WidgetIcon::checkCircle, QColor(0x16A34A), 40), 0, Qt::AlignHCenter);
    e->addWidget(label(QCoreApplication::translate("DataQualityRepairDialog", "Brak wpisów dla wybranego filtra"),
                       {}, QStringLiteral("font-weight: 700;")),
                 0, Qt::AlignHCenter);
    e->addWidget(label(QCoreApplication::translate("DataQualityRepairDialog", "Wszystkie elementy z tej kategorii zostały uporządkowane lub nie wymagają korekty.")),
                 0, Qt::AlignHCenter);
    column->addWidget(empty, 1);
  } else {
    auto *list = new QWidget;
    list->setObjectName(QStringLiteral("issueList"));
    auto *cards = new QVBoxLayout(list);
    cards->setSpacing(10);
    // Repaired cards come first and are taken from their own list, as the rescan may already have
    // dropped them from the report. The id set prevents doubles: with A repaired and A, B, C
    // visible, the list is A, B, C.
    QSet<QString> shown;
    for (const auto &issue : repairedShown_) shown.insert(issue.id);
    QList<DataQualityIssue> listed = repairedShown_;
    for (const auto &issue : visible)
      if (!shown.contains(issue.id)) listed.append(issue);
    for (const auto &issue : listed) {
      // A collapsing finding keeps its place as a strip of height 0. Its card is gone, while the
      // layout's spacing around it remains until the last step removes the entry.
      if (collapsingIds_.contains(issue.id)) {
        auto *strip = new QWidget;
        strip->setFixedHeight(0);
        cards->addWidget(strip);
        continue;
      }
      // Fixed is tested before saving, so an id found in both sets shows the finished state.
      const CardState s = fixedIds_.contains(issue.id)    ? CardState::fixed
                          : savingIds_.contains(issue.id) ? CardState::saving
                                                          : CardState::open;
      cards->addWidget(new DataQualityIssueCard(issue, s, this));
    }
    cards->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("issueScroll"));
    scroll->setWidget(list);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    column->addWidget(scroll, 1);
  }

  auto *bottom = new QHBoxLayout;
  LiquidHoverExpandButton::Options closeOptions;
  closeOptions.alwaysExpanded = true;
  auto *close = new LiquidHoverExpandButton(AppIcon::close, QCoreApplication::translate("DataQualityRepairDialog", "Zamknij"),
                                            [this] { reject(); }, closeOptions);
  close->setObjectName(QStringLiteral("closeButton"));
  bottom->addWidget(close);
  bottom->addStretch();
  // Collected anew at each drawing from the visible findings. The tick-all button, the bulk repair
  // and its count all work on this list, so a filter narrows them too: with 5 ticked and 2 of
  // those visible, the button says 2 and repairs 2.
  fixable_.clear();
  for (const auto &i : visible)
    if (i.isAutoFixable && !i.fromAssistant && i.category != DataQualityIssueCategory::duplicateCandidate) fixable_ << i;
  // The former button went with the old view. Without this reset updateFixAll() would use it when
  // the new view has no bulk button.
  fixAllButton_ = nullptr;
  if (!fixable_.isEmpty()) {
    LiquidHoverExpandButton::Options tickOptions;
    tickOptions.alwaysExpanded = true;
    auto *tickAll = new LiquidHoverExpandButton(
        WidgetIcon::check, QCoreApplication::translate("DataQualityRepairDialog", "Zaznacz widoczne (%1)").arg(fixable_.size()),
        [this] {
          // Adds to the set and clears nothing, so ticks on findings outside the current filter
          // are kept.
          for (const auto &i : fixable_) tickedIds_.insert(i.id);
          // The cards' boxes show it: drawn again once this click is over.
          QTimer::singleShot(0, this, [this] { rebuild(); });
        },
        tickOptions);
    tickAll->setObjectName(QStringLiteral("tickAllButton"));
    bottom->addWidget(tickAll);
    LiquidHoverExpandButton::Options o;
    o.isPrimary = true;
    o.alwaysExpanded = true;
    o.accentColor = kGreen;
    // While a bulk repair runs the button gets a timer icon and an empty callback. Its label is
    // left empty here because updateFixAll() sets both the text and the enabled state.
    fixAllButton_ = new LiquidHoverExpandButton(
        applyingAll_ ? UiIcon(WidgetIcon::timer) : UiIcon(WidgetIcon::checkCircle), QString(),
        applyingAll_ ? std::function<void()>() : std::function<void()>([this] {
          // Only the ticked ones among the visible safe fixes, as they stand now.
          QList<DataQualityIssue> ticked;
          for (const auto &i : fixable_)
            if (tickedIds_.contains(i.id)) ticked << i;
          if (!ticked.isEmpty()) fixAll(ticked);
        }),
        o);
    fixAllButton_->setObjectName(QStringLiteral("fixAllButton"));
    updateFixAll();
    bottom->addWidget(fixAllButton_);
  } else {
    bottom->addWidget(label(QCoreApplication::translate("DataQualityRepairDialog", "Wszystkie bezpieczne autopoprawki zostały zastosowane."),
                            QStringLiteral("allAppliedText"), QStringLiteral("color: #15803D;")));
  }
  column->addLayout(bottom);
  return view;
}

// Updates only the bulk button and does not rebuild, because the call comes from a check box that
// is still in its toggled signal and already shows its new state.
void DataQualityRepairDialog::setTicked(const QString &issueId, bool ticked) {
  if (ticked)
    tickedIds_.insert(issueId);
  else
    tickedIds_.remove(issueId);
  updateFixAll();
}

// Does nothing when the current view has no bulk button.
void DataQualityRepairDialog::updateFixAll() {
  if (!fixAllButton_) return;
  int count = 0;
  // Counts only ticks that belong to fixable_. Ids in tickedIds_ that are filtered out or no
  // longer reported do not enter the number.
  for (const auto &i : fixable_) count += tickedIds_.contains(i.id) ? 1 : 0;
  fixAllButton_->setLabel(applyingAll_ ? QCoreApplication::translate("DataQualityRepairDialog", "Trwa zapis...")
                                       : QCoreApplication::translate("DataQualityRepairDialog", "Napraw zaznaczone (%1)").arg(count));
  fixAllButton_->setEnabled(!applyingAll_ && count > 0);
}

// Brings hidden findings back if the new scan still reports them. Ticks are kept by id, and the
// present list stays up meanwhile, as refreshReport() sets no loading state.
void DataQualityRepairDialog::rescan(bool assistant) {
  hiddenIds_.clear();
  fixedIds_.clear();
  collapsingIds_.clear();
  // The shared pointer keeps the notifier alive during the detached scan, independently of the
  // dialog.
  auto notifier = container_.notifier(dataQualityReportProvider).shared_from_this();
  platform::state::detach(notifier->refreshReport(assistant));
}

// Unlike rescan(), this invalidates the provider, so the notifier's build() runs again with its
// watches and tick listeners. A plain refresh would only replace the report.
void DataQualityRepairDialog::retry() {
  hiddenIds_.clear();
  fixedIds_.clear();
  collapsingIds_.clear();
  container_.invalidate(dataQualityReportProvider);
}

void DataQualityRepairDialog::snack(const QString &text, bool error) {
  lastSnack_ = text;
  snackBar_->setText(text);
  snackBar_->setStyleSheet(QStringLiteral("color: white; background: %1; border-radius: 8px; padding: 8px 12px;")
                               .arg(colorName(error ? kError : kGreen)));
  snackBar_->show();
  // Replacing the timer drops the pending hide of an earlier message. If messages come at 0 ms and
  // 2000 ms, the bar hides at 5000 ms and the second is readable for its full 3000 ms.
  snackTimer_ = std::make_unique<platform::system::Timer>();
  snackTimer_->startSingleShot(3000, [this] { snackBar_->hide(); });
}

// Each step gets a timer of its own, so several repaired cards can go through their phases side by
// side. A new step does not cancel an earlier one, unlike in snack().
void DataQualityRepairDialog::after(qint64 ms, std::function<void()> step) {
  // The timers go with the dialog: nothing runs after it closed.
  auto timer = std::make_unique<platform::system::Timer>();
  timer->startSingleShot(ms, std::move(step));
  std::erase_if(timers_, [](const auto &t) { return !t->isActive(); });
  timers_.push_back(std::move(timer));
}

// Runs the closing sequence of a repaired card: fixed for kFixedShownMs, an empty strip for
// kCollapseMs, then hidden. The finding is copied into repairedShown_ because the report may no
// longer contain it.
void DataQualityRepairDialog::afterRepair(const DataQualityIssue &issue) {
  // The timer steps capture this copy of the id, as the reference to the finding need not last
  // until they run.
  const QString id = issue.id;
  fixedIds_.insert(id);
  repairedShown_.append(issue);
  rebuild();
  after(kFixedShownMs, [this, id] {
    collapsingIds_.insert(id);
    rebuild();
    after(kCollapseMs, [this, id] {
      // Hiding the id keeps the finding away even if the report in hand still lists it. The
      // temporary marks are then removed together, so that nothing draws the card again.
      hiddenIds_.insert(id);
      fixedIds_.remove(id);
      collapsingIds_.remove(id);
      repairedShown_.removeIf([&id](const DataQualityIssue &i) { return i.id == id; });
      rebuild();
    });
  });
}

// Shows the card as saving, then waits for the notifier to write, push and rescan. The outcome is
// a refusal or error message, a note that the record is gone, or the closing sequence of
// afterRepair().
void DataQualityRepairDialog::autoFix(const DataQualityIssue &issue) {
  savingIds_.insert(issue.id);
  rebuild();
  auto notifier = container_.notifier(dataQualityReportProvider).shared_from_this();
  // Everything the coroutine needs is passed as a parameter, since its frame keeps parameters
  // while captures would go with the temporary lambda. The notifier is held strongly so that the
  // repair can finish, the dialog only weakly because it may be closed meanwhile.
  platform::state::detach([](QPointer<DataQualityRepairDialog> self, std::shared_ptr<DataQualityNotifier> n,
                             DataQualityIssue i) -> QCoro::Task<> {
    std::exception_ptr failure;
    bool wrote = false;
    try {
      auto fixing = n->applySingleFix(i);
      wrote = co_await fixing;
    } catch (...) {
      failure = std::current_exception();
    }
    // This test has to come directly after the wait, before any member is touched. The repair
    // itself has already ended, whether or not the dialog is still open.
    if (!self) co_return;
    // Removed for each outcome and before the redraw, or the card would keep its busy indicator.
    self->savingIds_.remove(i.id);
    if (failure) {
      self->rebuild();
      // The redraw comes first, so the card has its button back by the time the message appears.
      self->snack(QCoreApplication::translate("DataQualityRepairDialog", "Błąd podczas zapisu: %1").arg(dataQualityShown(errorText(failure))), true);
    } else if (!wrote) {
      self->rebuild();
      self->snack(QCoreApplication::translate("DataQualityRepairDialog", "Wpis nie istnieje już w bazie — nic nie zapisano."),
                  true);
    } else {
      self->afterRepair(i);
    }
  }(QPointer(this), notifier, issue));
}

// Takes a value already accepted by the entry dialog and tests an act number once more before
// writing. The format is checked first and the repeated number second; a request to delete a
// duplicate skips both, since its words are no number.
void DataQualityRepairDialog::manualFix(const DataQualityIssue &issue, const QString &value) {
  // An act number prints on certificates: it is written only as the form would take it.
  if (dataQualityIsActNumberField(issue.fieldKey) && !DataQualityService::isDeletionRequest(value))
    if (const auto problem = DataQualityManualEntryDialog::actNumberProblem(value)
                                 ? DataQualityManualEntryDialog::actNumberProblem(value)
                                 : DataQualityManualEntryDialog::takenNumberProblem(issue, value)) {
      snack(*problem, true);
      return;
    }
  auto notifier = container_.notifier(dataQualityReportProvider).shared_from_this();
  // Built like the coroutine in autoFix(): parameters instead of captures, a strong notifier and a
  // weak dialog.
  platform::state::detach([](QPointer<DataQualityRepairDialog> self, std::shared_ptr<DataQualityNotifier> n,
                             DataQualityIssue i, QString v) -> QCoro::Task<> {
    std::exception_ptr failure;
    bool wrote = false;
    try {
      auto fixing = n->applyManualFix(i, v);
      wrote = co_await fixing;
    } catch (...) {
      failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
      // The card was not switched to saving, so no id has to be taken back here and the message is
      // enough.
      self->snack(QCoreApplication::translate("DataQualityRepairDialog", "Błąd podczas zapisu: %1").arg(dataQualityShown(errorText(failure))), true);
      co_return;
    }
    if (!wrote) {
      self->snack(QCoreApplication::translate("DataQualityRepairDialog", "Wpis nie istnieje już w bazie — nic nie zapisano."),
                  true);
      co_return;
    }
    self->afterRepair(i);
    self->snack(QStringLiteral("✅ ") + QCoreApplication::translate("DataQualityRepairDialog", "Uzupełniono: %1").arg(dataQualityShown(i.fieldLabel)) + QStringLiteral(" → ") + v, false);
  }(QPointer(this), notifier, issue, value));
}

// open() returns at once, so the result arrives through the accepted signal. Cancelling sends no
// such signal and leaves the finding as it is.
void DataQualityRepairDialog::openManualEntry(const DataQualityIssue &issue) {
  auto *entry = new DataQualityManualEntryDialog(issue, this);
  entry->setAttribute(Qt::WA_DeleteOnClose);
  QPointer<DataQualityRepairDialog> self(this);
  connect(entry, &QDialog::accepted, this, [self, entry, issue] {
    // The value is read inside the handler, while the entry still exists; it deletes itself once
    // closed.
    if (self) self->manualFix(issue, entry->value());
  });
  entry->open();
}

// The flag is set before the redraw, which then shows the bulk button disabled, so a second bulk
// repair cannot be started from it while this one runs.
void DataQualityRepairDialog::fixAll(QList<DataQualityIssue> issues) {
  applyingAll_ = true;
  rebuild();
  auto notifier = container_.notifier(dataQualityReportProvider).shared_from_this();
  platform::state::detach([](QPointer<DataQualityRepairDialog> self, std::shared_ptr<DataQualityNotifier> n,
                             QList<DataQualityIssue> list) -> QCoro::Task<> {
    std::exception_ptr failure;
    int count = 0;
    try {
      auto fixing = n->applyAllAutoFixes(list);
      count = co_await fixing;
    } catch (...) {
      failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
      self->snack(QCoreApplication::translate("DataQualityRepairDialog", "Błąd podczas masowej naprawy: %1").arg(dataQualityShown(errorText(failure))), true);
    } else {
      // Hides the findings of the list at once, without the closing sequence of a single repair.
      // They stay hidden until rescan() or retry() clears the set. The number in the message is
      // the one the service reported, not the size of the list.
      for (const auto &i : list) self->hiddenIds_.insert(i.id);
      self->snack(QStringLiteral("🎉 ") + QCoreApplication::translate("DataQualityRepairDialog", "Pomyślnie uporządkowano %1 rekordów w lokalnej bazie danych!")
                                                  .arg(count),
                  false);
    }
    // Reset after success and failure alike, and before the redraw; otherwise the button would
    // stay disabled with its saving label.
    self->applyingAll_ = false;
    self->rebuild();
  }(QPointer(this), notifier, issues));
}

// --- manual entry -----------------------------------------------------------

DataQualityManualEntryDialog::DataQualityManualEntryDialog(const DataQualityIssue &issue, QWidget *parent)
    : QDialog(parent) {
  // Builds the form for one finding: what is wrong, one input field, and chips that fill it.
  // Nothing is written from here; save() checks the text and accepts, and the opener then reads
  // value().
  setObjectName(QStringLiteral("manualEntryDialog"));
  setMaximumWidth(580);
  setMinimumWidth(480);
  setWindowTitle(QCoreApplication::translate("DataQualityRepairDialog", "Uzupełnij dane w bazie"));
  auto *root = new QVBoxLayout(this);
  auto *header = new QHBoxLayout;
  header->addWidget(new SarvelCircleLogo(36));
  auto *titles = new QVBoxLayout;
  titles->addWidget(label(windowTitle(), {}, QStringLiteral("font-size: 16px; font-weight: 800; color: #102C57;")));
  auto *sub = new QLabel(targetTypeName(issue.targetType) + QStringLiteral(" • ") + dataQualityShown(issue.targetLabel));
  sub->setTextFormat(Qt::PlainText);
  sub->setStyleSheet(QStringLiteral("color: #475569;"));
  titles->addWidget(sub);
  header->addLayout(titles, 1);
  auto *close = new QToolButton;
  close->setIcon(UiIcon(AppIcon::close).icon(16, QColor(0x334155)));
  close->setToolTip(QCoreApplication::translate("DataQualityRepairDialog", "Zamknij"));
  close->setAutoRaise(true);
  connect(close, &QToolButton::clicked, this, &QDialog::reject);
  header->addWidget(close);
  root->addLayout(header);

  auto *info = new QFrame;
  info->setStyleSheet(QStringLiteral("QFrame { background: #F8FAFC; border-radius: 8px; }"));
  auto *infoRow = new QHBoxLayout(info);
  const bool annotation = issue.category == DataQualityIssueCategory::canonicalAnnotations;
  infoRow->addWidget(iconLabel(annotation ? UiIcon(AppIcon::menuBook) : UiIcon(WidgetIcon::info),
                               annotation ? QColor(0x8B5CF6) : QColor(0x64748B)));
  auto *texts = new QVBoxLayout;
  texts->addWidget(label(dataQualityShown(issue.description)));
  if (issue.assistantExplanation && !issue.assistantExplanation->isEmpty())
    texts->addWidget(label(*issue.assistantExplanation, {}, QStringLiteral("font-style: italic;")));
  infoRow->addLayout(texts, 1);
  root->addWidget(info);

  auto help = manualEntryHelp(issue.fieldKey);
  // Kept for save(), which applies the stricter checks only to act numbers. The copy of the
  // finding beside it supplies the original number to compare with.
  actNumber_ = dataQualityIsActNumberField(issue.fieldKey);
  issue_ = issue;
  // A proposal that waits for a person's yes is one tap away, if the field would take it.
  const bool suggestionIsValue = !actNumber_ || DataQualityService::isDeletionRequest(issue.currentSuggestion) ||
                                 !actNumberProblem(issue.currentSuggestion);
  // The proposal becomes the first chip only if it is not empty, does not start with a bracket, is
  // not already a template and has no automatic fix. For an act number it must also be a valid
  // number or a request for deletion, so that tapping it gives something save() accepts.
  if (!issue.currentSuggestion.isEmpty() && !issue.currentSuggestion.startsWith(u'[') &&
      !help.templates.contains(issue.currentSuggestion) && !issue.isAutoFixable && suggestionIsValue)
    help.templates.prepend(issue.currentSuggestion);
  root->addWidget(label(dataQualityShown(issue.fieldLabel), {}, QStringLiteral("font-weight: 600;")));
  // A model's proposal is what the person confirms; anything else starts
  // from what the record holds.
  const QString start = issue.fromAssistant ? issue.currentSuggestion : issue.originalValue.value_or(QString());
  // Exactly one of the two fields is created. The other methods test multi_ to find out which, so
  // it must stay null in the single-line form.
  if (manualEntryIsMultiline(issue)) {
    multi_ = new QPlainTextEdit(start);
    multi_->setObjectName(QStringLiteral("entryField"));
    multi_->setPlaceholderText(help.hint);
    const int line = multi_->fontMetrics().lineSpacing();
    // The field is between two and four lines high: with a line spacing of 17 px it can be 50 to
    // 84 px.
    multi_->setMinimumHeight(line * 2 + 16);
    multi_->setMaximumHeight(line * 4 + 16);
    root->addWidget(multi_);
    multi_->setFocus();
  } else {
    single_ = new QLineEdit(start);
    single_->setObjectName(QStringLiteral("entryField"));
    single_->setPlaceholderText(help.hint);
    single_->setClearButtonEnabled(true);
    connect(single_, &QLineEdit::returnPressed, this, &DataQualityManualEntryDialog::save);
    root->addWidget(single_);
    single_->setFocus();
  }
  // Takes its place above the chips but stays hidden until save() has a problem to show.
  error_ = label(QString(), QStringLiteral("entryError"), QStringLiteral("color: #DC2626;"));
  error_->hide();
  root->addWidget(error_);
  if (!help.templates.isEmpty()) {
    root->addWidget(label(QCoreApplication::translate("DataQualityRepairDialog", "Szybkie szablony i propozycje:"), {}, QStringLiteral("color: #475569;")));
    auto *chips = new QVBoxLayout;
    int n = 0;
    for (const QString &t : help.templates) {
      auto *b = new QPushButton(t);
      b->setObjectName(QStringLiteral("template%1").arg(n++));
      b->setStyleSheet(QStringLiteral("text-align: left; border: 1px solid #CBD5E1; border-radius: 12px; padding: 4px 10px;"));
      // The template text is captured by value, as the list it comes from is local to this
      // constructor.
      connect(b, &QPushButton::clicked, this, [this, t] { applyTemplate(t); });
      chips->addWidget(b);
    }
    root->addLayout(chips);
  }
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  auto *cancel = new QPushButton(QCoreApplication::translate("DataQualityRepairDialog", "Anuluj"));
  cancel->setObjectName(QStringLiteral("entryCancel"));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(cancel);
  auto *saveButton = new QPushButton(QCoreApplication::translate("DataQualityRepairDialog", "Zapisz"));
  saveButton->setObjectName(QStringLiteral("entrySave"));
  saveButton->setDefault(!multi_);
  saveButton->setStyleSheet(QStringLiteral("background: #102C57; color: white; border-radius: 8px; padding: 6px 16px;"));
  connect(saveButton, &QPushButton::clicked, this, &DataQualityManualEntryDialog::save);
  buttons->addWidget(saveButton);
  root->addLayout(buttons);
}

// Decides whether a value gets the act-number checks. A key qualifies by the pattern of a
// duplicate act or by being the act-number column of one of the five sacrament and funeral tables;
// a table without known roles is passed over.
bool dataQualityIsActNumberField(const QString &fieldKey) {
  // A duplicate act's finding ("duplicate_baptism_act") is repaired in the act's number.
  if (fieldKey.startsWith(QLatin1String("duplicate_")) && fieldKey.endsWith(QLatin1String("_act"))) return true;
  for (const char *table : {"baptisms", "marriages", "confirmations", "first_communions", "funerals"})
    if (const auto *roles = data::local::kindRolesOf(QString::fromLatin1(table)); roles && roles->actNumber == fieldKey)
      return true;
  return false;
}

// Returns the text as typed, with surrounding blanks. save() trims it for the emptiness test and
// for the stored value.
QString DataQualityManualEntryDialog::text() const { return multi_ ? multi_->toPlainText() : single_->text(); }

void DataQualityManualEntryDialog::setText(const QString &text) {
  if (multi_) multi_->setPlainText(text);
  else single_->setText(text);
}

// In the multi-line field a template is added on a new line below existing text, so tapping B
// after A gives A, a line break and B. An empty field or the single-line one simply takes the
// template, replacing what was there.
void DataQualityManualEntryDialog::applyTemplate(const QString &t) {
  if (multi_ && !multi_->toPlainText().isEmpty()) setText(multi_->toPlainText() + u'\n' + t);
  else setText(t);
}

// Checks in order: blank text, then the act number's format, then whether it repeats the old
// number. The first problem found is shown, and returning without accept() keeps the dialog open
// with the typed text.
void DataQualityManualEntryDialog::save() {
  if (text().trimmed().isEmpty()) {
    error_->setText(QCoreApplication::translate("DataQualityRepairDialog", "Proszę podać wartość lub anulować"));
    error_->show();
    return;
  }
  // A duplicate's removal is asked for in words; anything else is the act's new number.
  if (actNumber_ && !DataQualityService::isDeletionRequest(text()))
    if (const auto problem = actNumberProblem(text()) ? actNumberProblem(text()) : takenNumberProblem(issue_, text())) {
      error_->setText(*problem);
      error_->show();
      return;
    }
  // Must be set before accept(), because that emits the accepted signal and its handler reads
  // value() at once.
  value_ = text().trimmed();
  accept();
}

// The validator is made for the given field name and applied immediately. No value means the
// number is acceptable; otherwise the result is the message to show. Being static, it also serves
// manualFix() after the entry has closed.
std::optional<QString> DataQualityManualEntryDialog::actNumberProblem(const QString &text) {
  return FormValidators::sacramentNumber(QCoreApplication::translate("DataQualityRepairDialog", "aktu"))(text);
}

// Applies only to findings about a repeated number, recognised by a part of their id; other
// findings pass with no value. It compares only with the finding's own number and does not look up
// others.
std::optional<QString> DataQualityManualEntryDialog::takenNumberProblem(const DataQualityIssue &issue, const QString &text) {
  // The book holds the other act under this number: writing it again repairs nothing (the store refuses it).
  if (!issue.id.contains(QLatin1String("_dup_num_")) || !dataQualityIsActNumberField(issue.fieldKey)) return std::nullopt;
  // Blanks at the ends and letter case do not make a number new: with 12/A on record, typing 12/a
  // is refused and 13/A passes. A missing original counts as empty text.
  if (text.trimmed().compare(issue.originalValue.value_or(QString()).trimmed(), Qt::CaseInsensitive) != 0)
    return std::nullopt;
  return QCoreApplication::translate("DataQualityRepairDialog", "Ten numer ma już inny akt w księdze. Wpisz nowy numer tego aktu.");
}

}  // namespace sarvel
