/*
 * Shows a failed import as a modal card with a message, suggested steps and a fold-out technical
 * part whose log can be copied. An exception is first translated into a user-friendly error, which
 * the constructor stores and lays out; the close buttons pop the route it was given. Two flags
 * hold what changes afterwards, whether the details are open and whether the log was just copied,
 * and each has one setter that updates the widgets along with it. Opening the dialog returns its
 * route, and the coroutines build on that to wait for the route's answer.
 */
#include "features/csv_import/import_error_dialog.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QResizeEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/widgets/visuals/sarvel_circle_logo.h"
#include "core/widgets/layout/wrap_layout.h"
#include "core/widgets/feedback/error_handlers.h"
#include "core/theme/app_theme.h"
#include "core/theme/toolkit_metrics.h"
#include "core/utils/product_info.h"
#include "features/csv_import/import_dialog_model.h"
#include "core/widgets/dialogs/toolkit_dialog_kit.h"
#include "l10n/generated/app_localizations.h"

namespace sarvel {

namespace toolkit_m = toolkit_metrics;

// The exception is rethrown only to learn its type. A UserFriendlyError already carries a finished
// text, which is returned unchanged; everything else leaves the try block and goes to the general
// parser.
UserFriendlyDatabaseError ImportErrorDialog::translate(const QString &registerName, const std::exception_ptr &error) {
  try {
    // Rethrowing a null exception_ptr is undefined behaviour, so a null one skips this and goes to
    // the parser too.
    if (error) std::rethrow_exception(error);
  } catch (const UserFriendlyError &e) {
    return e.error();
  } catch (...) {
  }
  return DatabaseErrorHandler::parse(error, registerName,
                                     QCoreApplication::translate("ImportErrorDialog", "Asystent importu: %1").arg(registerName));
}

ImportErrorDialog::ImportErrorDialog(const QString &registerName, UserFriendlyDatabaseError error,
                                     DownloadTemplate downloadTemplate, ModalRoute *route, QWidget *parent)
    : QFrame(parent), registerName_(registerName), error_(std::move(error)) {
  // The error parameter has been moved into error_ by now, so the code below must read the member.
  setObjectName(QStringLiteral("importErrorDialog"));
  setMaximumWidth(toolkit_m::kErrorMaxWidth);
  // Equal minimum and maximum fix the width, so the wrapped texts have one known width for which
  // sizeHint can work out the height.
  setMinimumWidth(toolkit_m::kErrorMaxWidth);
  const AppTheme &t = currentTheme();
  const SarvelTokens k = tokens();
  const QColor text = t.scheme.onSurface;
  const QColor muted = withOpacity(text, 0.65);
  auto *card = dialogCard(QStringLiteral("importErrorCard"), toolkit_m::kErrorMaxWidth, this);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(card);
  auto *cardLayout = new QVBoxLayout(card);
  cardLayout->setContentsMargins(0, 0, 0, 0);
  // Taller than the window: the content scrolls.
  auto *scroll = new QScrollArea(card);
  scroll->setObjectName(QStringLiteral("importErrorScroll"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto *body = new QWidget;
  // Kept because sizeHint measures this widget's layout; a scroll area's own hint is capped and
  // does not follow the full height of its content.
  body_ = body;
  body->setObjectName(QStringLiteral("importErrorBody"));
  // The id selector keeps the rule to the body itself; without it the transparent background would
  // also apply to the widgets inside.
  body->setStyleSheet(QStringLiteral("#importErrorBody{background:transparent;}"));
  scroll->setWidget(body);
  scroll->viewport()->setAutoFillBackground(false);
  cardLayout->addWidget(scroll);
  auto *col = new QVBoxLayout(body);
  col->setContentsMargins(int(k.space24), int(k.space24), int(k.space24), int(k.space16));
  col->setSpacing(int(k.space12));
  // The close buttons hold the route weakly: a click after the route is gone, or in a dialog made
  // without one, does nothing.
  QPointer<ModalRoute> r(route);

  auto *head = new QHBoxLayout;
  head->setSpacing(int(k.space12));
  head->addWidget(new SarvelCircleLogo(toolkit_m::kDialogLogo, std::nullopt, 1.2, body), 0, Qt::AlignTop);
  QLabel *tile = iconLabel(WidgetIcon::question, toolkit_m::kButtonIcon + 4, toolkit_m::kImportAmber, body);
  tile->setFixedSize(toolkit_m::kDialogLogo, toolkit_m::kDialogLogo);
  tile->setScaledContents(false);
  tile->setAlignment(Qt::AlignCenter);
  // Drawn for the screen's pixel ratio so that it stays sharp on a scaled display; with scaled
  // contents off it keeps its size and sits in the middle of the tile.
  tile->setPixmap(UiIcon(WidgetIcon::question).pixmap(toolkit_m::kButtonIcon + 4, toolkit_m::kImportAmber, devicePixelRatioF()));
  tile->setStyleSheet(QStringLiteral("background:%1;border-radius:%2px;")
                          .arg(cssColor(withOpacity(toolkit_m::kImportAmber, toolkit_m::kStatusTint)))
                          .arg(int(k.radiusMd)));
  head->addWidget(tile, 0, Qt::AlignTop);
  auto *titles = new QVBoxLayout;
  titles->setSpacing(int(k.space4));
  QFrame *chip = tintedBox(QStringLiteral("importSafeChip"), toolkit_m::kImportGreen, body);
  auto *chipRow = new QHBoxLayout(chip);
  chipRow->setContentsMargins(int(k.space8), int(k.space2), int(k.space8), int(k.space2));
  chipRow->setSpacing(int(k.space4));
  chipRow->addWidget(iconLabel(WidgetIcon::shield, 12, toolkit_m::kImportGreen, chip));
  QLabel *safe = textLabel(QCoreApplication::translate("ImportErrorDialog", "Dane parafii są bezpieczne"), k.fontSmall - 1, 600, toolkit_m::kImportGreen, chip);
  safe->setWordWrap(false);
  chipRow->addWidget(safe);
  // The alignment keeps the chip as wide as its text; without it the column would stretch the chip
  // across its whole width.
  titles->addWidget(chip, 0, Qt::AlignLeft);
  QLabel *title = textLabel(error_.title, k.fontHeadline, 800, text, body);
  title->setObjectName(QStringLiteral("importErrorTitle"));
  titles->addWidget(title);
  head->addLayout(titles, 1);
  QPushButton *close = toolkitButton(QString(), ButtonVariant::text, AppIcon::close, muted, body);
  close->setObjectName(QStringLiteral("importErrorCloseIcon"));
  // The button has an icon but no text, so the tooltip is what names it.
  close->setToolTip(QCoreApplication::translate("ImportErrorDialog", "Zamknij"));
  connect(close, &QPushButton::clicked, this, [r] {
    if (r) r->pop();
  });
  head->addWidget(close, 0, Qt::AlignTop);
  col->addLayout(head);

  QFrame *messageBox = tintedBox(QStringLiteral("importErrorMessageBox"), t.scheme.outline, body);
  auto *mb = new QVBoxLayout(messageBox);
  mb->setContentsMargins(int(k.space12), int(k.space12), int(k.space12), int(k.space12));
  QLabel *message = textLabel(error_.message, k.fontBody, 400, text, messageBox);
  message->setObjectName(QStringLiteral("importErrorMessage"));
  mb->addWidget(message);
  col->addWidget(messageBox);

  // Without suggestions the heading is left out too, so it never stands over an empty list.
  if (!error_.suggestions.isEmpty()) {
    QLabel *heading = textLabel(QCoreApplication::translate("ImportErrorDialog", "Zalecane kroki postępowania:"), k.fontBody, 700, text, body);
    heading->setObjectName(QStringLiteral("importSuggestionsHeading"));
    col->addWidget(heading);
    int i = 0;
    for (const QString &s : error_.suggestions) {
      auto *row = new QHBoxLayout;
      row->setSpacing(int(k.space8));
      row->addWidget(iconLabel(WidgetIcon::check, 16, toolkit_m::kImportGreen, body), 0, Qt::AlignTop);
      QLabel *line = textLabel(s, k.fontBody, 400, text, body);
      // The rows are numbered from 0 in list order: three suggestions give importSuggestion0 to
      // importSuggestion2.
      line->setObjectName(QStringLiteral("importSuggestion%1").arg(i++));
      row->addWidget(line, 1);
      col->addLayout(row);
    }
  }

  // Created without text or icon; setDetailsShown supplies both at the end of the constructor and
  // again on each switch.
  toggle_ = toolkitButton(QString(), ButtonVariant::text, std::nullopt, muted, body);
  toggle_->setObjectName(QStringLiteral("importDetailsToggle"));
  connect(toggle_, &QPushButton::clicked, this, [this] { setDetailsShown(!detailsShown_); });
  col->addWidget(toggle_, 0, Qt::AlignLeft);

  details_ = tintedBox(QStringLiteral("importErrorDetails"), t.scheme.outline, body);
  auto *dl = new QVBoxLayout(details_);
  dl->setContentsMargins(int(k.space12), int(k.space8), int(k.space12), int(k.space12));
  auto *dh = new QHBoxLayout;
  QLabel *code = textLabel(QCoreApplication::translate("ImportErrorDialog", "Kod błędu / Wyjątek:"), k.fontSmall, 700, text, details_);
  QFont mono = code->font();
  mono.setFamily(QStringLiteral("monospace"));
  // The style hint lets Qt choose another fixed-pitch font where no family is called "monospace".
  mono.setStyleHint(QFont::Monospace);
  code->setFont(mono);
  dh->addWidget(code, 1);
  copy_ = toolkitButton(QString(), ButtonVariant::text, WidgetIcon::copy, std::nullopt, details_);
  copy_->setObjectName(QStringLiteral("importCopyLog"));
  connect(copy_, &QPushButton::clicked, this, [this] { copyLog(); });
  dh->addWidget(copy_);
  dl->addLayout(dh);
  QLabel *technical = textLabel(error_.technicalDetails, k.fontSmall, 400, text, details_);
  technical->setObjectName(QStringLiteral("importTechnicalDetails"));
  QFont monoSmall = technical->font();
  monoSmall.setFamily(QStringLiteral("monospace"));
  monoSmall.setStyleHint(QFont::Monospace);
  technical->setFont(monoSmall);
  // Lets the user select part of the details; the copy button takes the whole log instead.
  technical->setTextInteractionFlags(Qt::TextSelectableByMouse);
  dl->addWidget(technical);
  col->addWidget(details_);

  auto *buttons = new WrapLayout(int(k.space8), int(k.space8));
  // The button is made only when a callback was given, so its handler never calls an empty one.
  if (downloadTemplate) {
    QPushButton *download = toolkitButton(QCoreApplication::translate("ImportErrorDialog", "Pobierz szablon CSV"), ButtonVariant::outlined,
                                          WidgetIcon::download, std::nullopt, body);
    download->setObjectName(QStringLiteral("importDownloadTemplate"));
    // The handler keeps its own copy of the callback, since the constructor's parameter is gone by
    // the time of a click. The download is not awaited and the dialog stays open meanwhile.
    connect(download, &QPushButton::clicked, this, [downloadTemplate] { ErrorHandlers::runDetached(downloadTemplate()); });
    buttons->addWidget(download);
  }
  QPushButton *closeText = toolkitButton(QCoreApplication::translate("ImportErrorDialog", "Zamknij"), ButtonVariant::text, std::nullopt, std::nullopt, body);
  closeText->setObjectName(QStringLiteral("importErrorClose"));
  connect(closeText, &QPushButton::clicked, this, [r] {
    if (r) r->pop();
  });
  buttons->addWidget(closeText);
  col->addLayout(buttons);

  QLabel *footer = textLabel(QStringLiteral("Sarvel • ") + productWebsite(), k.fontSmall - 1, 400, muted, body);
  footer->setObjectName(QStringLiteral("importErrorFooter"));
  footer->setAlignment(Qt::AlignHCenter);
  col->addWidget(footer);

  // These calls come last because the setters write to toggle_, details_ and copy_, which must
  // exist by then. They also give the two buttons their first text and icon.
  setDetailsShown(false);
  setCopied(false);
}

// The height is that of the body's layout with its texts wrapped at width w. Layouts skip hidden
// widgets, so the hint grows when the details are opened and shrinks when they are closed.
QSize ImportErrorDialog::sizeHint() const {
  const int w = std::min(maximumWidth(), toolkit_m::kErrorMaxWidth);
  return {w, body_->layout()->totalHeightForWidth(w) + 2};
}

QString ImportErrorDialog::diagnosticLog() const { return importDiagnosticLog(registerName_, error_); }

// Changes the flag, the button and the visibility together, so that the toggle's next click, which
// negates detailsShown_, matches what is on screen.
void ImportErrorDialog::setDetailsShown(bool shown) {
  detailsShown_ = shown;
  const QColor muted = withOpacity(currentTheme().scheme.onSurface, 0.65);
  toggle_->setText(shown ? QCoreApplication::translate("ImportErrorDialog", "Ukryj szczegóły diagnostyczne")
                         : QCoreApplication::translate("ImportErrorDialog", "Pokaż szczegóły diagnostyczne dla wsparcia IT"));
  toggle_->setIcon(UiIcon(shown ? WidgetIcon::expandLess : WidgetIcon::expand).icon(toolkit_m::kButtonIcon, muted));
  details_->setVisible(shown);
  // The route centres the dialog again at its new height.
  if (auto *route = ModalRoute::of(this)) {
    // The route's size has not changed, so an ordinary resize would send no event; this one is
    // made by hand with the same old and new size. sendEvent delivers it before returning, so the
    // event can live on the stack.
    QResizeEvent again(route->size(), route->size());
    QCoreApplication::sendEvent(route, &again);
  }
}

void ImportErrorDialog::copyLog() {
  // Done before the test of copied_, so each press writes the log to the clipboard, even while the
  // button still says that it was copied.
  QGuiApplication::clipboard()->setText(diagnosticLog());
  // A second press within the time keeps the first press's reset.
  if (copied_) return;
  // From here until the timer fires, further presses return early: a second press halfway through
  // the time does not postpone the return to the normal label.
  setCopied(true);
  QPointer<ImportErrorDialog> self(this);
  copiedReset_.startSingleShot(toolkit_m::kCopiedResetMs, [self] {
    // The dialog may be closed before the time is up; the weak pointer is then null and nothing is
    // touched.
    if (self) self->setCopied(false);
  });
}

void ImportErrorDialog::setCopied(bool copied) {
  // copyLog tests this flag, so clearing it is also what lets the next press start a new timer.
  copied_ = copied;
  const QColor colour = copied ? toolkit_m::kImportGreen : currentTheme().scheme.primary;
  copy_->setText(copied ? QCoreApplication::translate("ImportErrorDialog", "Skopiowano") : QCoreApplication::translate("ImportErrorDialog", "Kopiuj log"));
  copy_->setIcon(UiIcon(copied ? WidgetIcon::check : WidgetIcon::copy).icon(toolkit_m::kButtonIcon, colour));
  copy_->setStyleSheet(QStringLiteral("QPushButton{color:%1;padding:6px 10px;min-width:0;}").arg(colour.name()));
}

// Returns the route without waiting for the dialog to close. The builder passes that same route to
// the dialog, which needs it for its close buttons.
ModalRoute *ImportErrorDialog::open(QWidget *context, const QString &registerName,
                                    const UserFriendlyDatabaseError &error, DownloadTemplate downloadTemplate) {
  return openToolkitDialog(
      context,
      [&](ModalRoute *route) { return new ImportErrorDialog(registerName, error, downloadTemplate, route); }, true,
      QStringLiteral("importError"));
}

// The texts and the callback are taken by value because a coroutine outlives the call that started
// it; context is used only before the wait.
QCoro::Task<> ImportErrorDialog::show(QWidget *context, QString registerName, UserFriendlyDatabaseError error,
                                      DownloadTemplate downloadTemplate) {
  ModalRoute *route = open(context, registerName, error, std::move(downloadTemplate));
  auto waiting = routeAnswer<bool>(route);
  // The answer is dropped: the close buttons pop without a value, so the caller learns only that
  // the dialog has ended.
  co_await waiting;
}

QCoro::Task<> ImportErrorDialog::show(QWidget *context, QString registerName, std::exception_ptr error,
                                      DownloadTemplate downloadTemplate) {
  // registerName is copied, not moved, because translate reads it in the same call and the order
  // in which arguments are evaluated is not fixed; a move could leave translate with an empty
  // name.
  auto showing = show(context, registerName, translate(registerName, error), std::move(downloadTemplate));
  co_await showing;
}

}  // namespace sarvel
