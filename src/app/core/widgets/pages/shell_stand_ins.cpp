/*
 * Supplies simple working defaults for the shell's hooks: dialogs that hold a title, a text toast,
 * and reporting calls that are passed on. The hooks live in one table that is built on first use
 * and handed out by reference, so a caller can replace single entries for the whole program, and a
 * reset assigns the defaults again. The dialog hooks all end in one helper, which prefers the
 * router and opens the dialog itself when that does not work.
 */
#include "core/composition/shell_hooks.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/error/error_reporting.h"
#include "core/theme/app_theme.h"
#include "core/widgets/pages/placeholder_page.h"
#include "core/router/app_router.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/provider_container.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {
namespace {


// A plain dialog, pushed as a route so that the observers see it. A stand-in
// of a tool not built yet says so under its title.
void showPlainDialog(QWidget *context, const QString &objectName, const QString &title, bool notAvailable = false) {
  // The dialog belongs to the top-level window and not to the widget that asked for it, so it does
  // not vanish with that widget. A null context gives a dialog without a parent.
  QWidget *parent = context ? context->window() : nullptr;
  auto *dialog = new QDialog(parent);
  dialog->setObjectName(objectName);
  dialog->setWindowTitle(title);
  const SarvelTokens k = tokens();
  auto *layout = new QVBoxLayout(dialog);
  layout->setContentsMargins(int(k.space24), int(k.space24), int(k.space24), int(k.space24));
  auto *label = new QLabel(title, dialog);
  label->setProperty("role", QStringLiteral("pageTitle"));
  layout->addWidget(label);
  if (notAvailable) {
    auto *message = new QLabel(PlaceholderPage::notAvailableText(), dialog);
    message->setObjectName(objectName + QStringLiteral("_message"));
    message->setProperty("role", QStringLiteral("pageBody"));
    message->setWordWrap(true);
    layout->addWidget(message);
  }
  auto *close = new QPushButton(QCoreApplication::translate("ShellHooks", "Zamknij"), dialog);
  close->setObjectName(objectName + QStringLiteral("_close"));
  QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
  layout->addWidget(close);
  // With a global container the dialog goes to the router and the method ends there. Without one,
  // or when reading the router or pushing throws, control falls through to the direct opening
  // below.
  auto *container = platform::state::ProviderContainer::global();
  if (container) {
    try {
      container->read(routerProvider)->pushDialog(dialog);
      return;
    } catch (...) {
    }
  }
  // Set only on this direct path, so that the dialog frees itself once closed. open() returns at
  // once, which is why the dialog has to live on the heap.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

// The toast goes on the last visible window in Qt's list of top-level widgets; with none visible
// the message is dropped.
void showPlainToast(ToastKind, const QString &message, int durationMs) {
  QWidget *window = nullptr;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible()) window = w;
  if (!window) return;
  auto *toast = new QLabel(message, window);
  toast->setObjectName(QStringLiteral("toast"));
  toast->setProperty("role", QStringLiteral("toast"));
  toast->setWordWrap(true);
  // The width is fixed before adjustSize so that the height is worked out for the wrapped text. A
  // window 1024 wide gives 420, one 400 wide gives 368.
  toast->setFixedWidth(qMin(420, window->width() - 32));
  toast->adjustSize();
  // Centred, with 24 pixels below: in a 1024 by 768 window a toast of 420 by 40 lands at x 302, y
  // 704.
  toast->move((window->width() - toast->width()) / 2, window->height() - toast->height() - 24);
  // A child added to a window that is already visible stays hidden until it is shown explicitly.
  toast->show();
  toast->raise();
  // The toast can be gone before the timer fires, through hideCurrentSnackBar or together with its
  // window. The guarded pointer is null by then, and the callback does nothing.
  QPointer<QLabel> guard(toast);
  platform::system::timeSource().start(durationMs, false, [guard] {
    if (guard) guard->deleteLater();
  });
}

// Returns a fresh table on each call, which lets the first use and the reset share it. It does not
// assign showRecordHistory; the record preview tests that hook before it offers its history
// button.
ShellHooks standIns() {
  ShellHooks h;
  h.showSpotlight = [](QWidget *c) {
    showPlainDialog(c, QStringLiteral("spotlight"), QCoreApplication::translate("ShellHooks", "Szukaj"), true);
  };
  h.showAgentSheet = [](QWidget *c) { showPlainDialog(c, QStringLiteral("agentSheet"), assistantTitle(), true); };
  h.showSupportContactDialog = [](QWidget *c) {
    showPlainDialog(c, QStringLiteral("supportContactDialog"), l10n().help(), true);
  };
  h.openNewIntentionForm = [](QWidget *c) {
    showPlainDialog(c, QStringLiteral("intentionFormDialog"),
                    QCoreApplication::translate("ShellHooks", "Intencja") + QStringLiteral(" — 18:00"), true);
  };
  h.showToast = showPlainToast;
  // Matches the object name given in showPlainToast, so the two must stay the same. It removes
  // each toast in every top-level window, not just the newest.
  h.hideCurrentSnackBar = [] {
    for (QWidget *w : QApplication::topLevelWidgets())
      for (QLabel *t : w->findChildren<QLabel *>(QStringLiteral("toast"))) t->deleteLater();
  };
  h.friendlyErrorMessage = [](const QString &error, const QString &) { return error; };
  // The label and the error become the dialog's title, for example "Import: timeout". The "not
  // available" line is left out, since this dialog reports a real failure.
  h.showImportErrorDialog = [](QWidget *c, const QString &label, const QString &error, std::function<void()>) {
    showPlainDialog(c, QStringLiteral("importErrorDialog"), label + QStringLiteral(": ") + error);
  };
  // Each records only when its service is configured.
  h.breadcrumb = [](const QString &category, const QString &message, const Json &data) {
    // The reporting hook is looked up at each call, so a service configured after this table was
    // built is still reached.
    if (const auto &record = errorReporting().breadcrumb) record(category, message, data);
  };
  h.trackEvent = [](const QString &name, const Json &properties) {
    if (const auto &track = errorReporting().trackEvent) track(name, properties);
  };
  return h;
}

}  // namespace

QString assistantTitle() { return QCoreApplication::translate("ShellHooks", "Asystent"); }

// The table is made on the first call, and the same object is returned each time.
ShellHooks &shellHooks() {
  static ShellHooks hooks = standIns();
  return hooks;
}

// Assigns into the existing table, so references obtained earlier stay valid and see the defaults;
// hooks replaced since then are lost.
void resetShellHooks() { shellHooks() = standIns(); }

}  // namespace sarvel
