/*
 * Builds the setup step in which a logo or a signature is shown, chosen, replaced or removed; the
 * kind selects the texts, the notifier and the field of the setup state. view() merges the
 * notifier's state with the stored configuration, and rebuild() turns the result into a loading
 * mark, an empty card or a preview with buttons. Choosing a picture goes to the notifier, and the
 * new path comes back through the watched state. A relay, started after the first frame, writes
 * path changes into the setup state. Removal asks first, then clears both places.
 */
#include "features/parish_setup/presentation/widgets/steps/parish_image_steps.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "l10n/generated/app_localizations.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "features/parish_setup/presentation/widgets/steps/parish_image_preview.h"
#include "features/parish_setup/presentation/widgets/steps/setup_step_ui.h"
#include "core/parish/providers/logo_notifier.h"
#include "core/parish/providers/signature_notifier.h"
#include "platform/state/tasks.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// All members but prefix are shown to the user and translated. prefix is a fixed word that starts
// the object names, such as "logoPick" or "signatureError", so lookups by name do not depend on
// the language.
struct ImageStepTexts {
  QString title, lead, emptyTitle, emptyText, add, addTip, previewHeading, remove, removeTip, change, changeTip,
      confirmTitle, confirmText, confirm, prefix;
};

// Made on each call: the texts follow the interface language.
ImageStepTexts imageStepTexts(ParishImageStep::Kind kind) {
  const ImageStepTexts logo{
      QCoreApplication::translate("ParishImageSteps", "Logo Parafialne"),
      QCoreApplication::translate("ParishImageSteps", "Zalecany format: PNG z przezroczystością, maks. 800×800 px. Plik zostanie zapisany lokalnie na urządzeniu i zsynchronizowany po zapisaniu konfiguracji."),
      QCoreApplication::translate("ParishImageSteps", "Brak przypisanego logo"),
      QCoreApplication::translate("ParishImageSteps", "Dodaj oficjalny herb lub logo parafii, aby automatycznie personalizować wydruki metryk, kancelarię i dokumenty."),
      QCoreApplication::translate("ParishImageSteps", "Wybierz logo"), QCoreApplication::translate("ParishImageSteps", "Wgraj plik graficzny z dysku"),
      QCoreApplication::translate("ParishImageSteps", "Podgląd aktywnego logo"), QCoreApplication::translate("ParishImageSteps", "Usuń logo"), QCoreApplication::translate("ParishImageSteps", "Usuń aktualne logo"),
      QCoreApplication::translate("ParishImageSteps", "Zmień logo"), QCoreApplication::translate("ParishImageSteps", "Wybierz nowy plik graficzny"), QCoreApplication::translate("ParishImageSteps", "Usunięcie logo"),
      QCoreApplication::translate("ParishImageSteps", "Czy na pewno chcesz usunąć aktualne logo parafii? Operacji nie można cofnąć."),
      QCoreApplication::translate("ParishImageSteps", "Usuń logo"), QStringLiteral("logo")};
  const ImageStepTexts signature{
      QCoreApplication::translate("ParishImageSteps", "Podpis Proboszcza"),
      QCoreApplication::translate("ParishImageSteps", "Dodaj cyfrowy podpis lub faksymile proboszcza w formacie PNG z przezroczystością, aby automatycznie umieszczać go na generowanych metrykach i zaświadczeniach sakramentalnych."),
      QCoreApplication::translate("ParishImageSteps", "Brak przypisanego podpisu"),
      QCoreApplication::translate("ParishImageSteps", "Wgraj podpis lub faksymile w formacie PNG (najlepiej z przezroczystością), aby automatycznie sygnować wydawane dokumenty."),
      QCoreApplication::translate("ParishImageSteps", "Dodaj podpis"), QCoreApplication::translate("ParishImageSteps", "Wgraj plik z podpisem"),
      QCoreApplication::translate("ParishImageSteps", "Podgląd aktywnego podpisu"), QCoreApplication::translate("ParishImageSteps", "Usuń podpis"),
      QCoreApplication::translate("ParishImageSteps", "Usuń aktualny podpis proboszcza"), QCoreApplication::translate("ParishImageSteps", "Zmień podpis"),
      QCoreApplication::translate("ParishImageSteps", "Wgraj nowy plik podpisu"), QCoreApplication::translate("ParishImageSteps", "Usunięcie podpisu"),
      QCoreApplication::translate("ParishImageSteps", "Czy na pewno chcesz usunąć obecny podpis proboszcza? Operacji nie można cofnąć."),
      QCoreApplication::translate("ParishImageSteps", "Usuń podpis"), QStringLiteral("signature")};
  return kind == ParishImageStep::Kind::logo ? logo : signature;
}

}  // namespace

// The watch callback and the relay callback both capture this. The layout has to be in place
// before the closing rebuild(), which fills body_ and, through view(), sets up the first watches.
ParishImageStep::ParishImageStep(Kind kind, platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent),
      kind_(kind),
      container_(container),
      ref_(container, [this] { rebuild(); }),
      relay_([this](const QString &path) {
        // The notifier's path is copied into the parish configuration here, which is the second
        // source view() reads.
        auto &setup = container_.notifier(parishSetupNotifierProvider);
        if (kind_ == Kind::logo)
          setup.updateLogoPath(path);
        else
          setup.updateSignaturePath(path);
      }) {
  const ImageStepTexts t = imageStepTexts(kind_);
  setObjectName(t.prefix + QStringLiteral("Step"));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto *scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *inner = new QWidget(scroll);
  auto *column = new QVBoxLayout(inner);
  QVBoxLayout *header = nullptr;
  column->addWidget(setup_ui::card(inner, (kind_ == Kind::logo ? QString() : QString()) + t.title,
                                   &header, t.prefix + QStringLiteral("Header")));
  header->addWidget(setup_ui::label(t.lead, inner));
  // A layout of its own between the header and the stretch, so rebuild() can empty it without
  // touching either.
  body_ = new QVBoxLayout;
  column->addLayout(body_);
  column->addStretch(1);
  scroll->setWidget(inner);
  outer->addWidget(scroll);
  // After the first frame: the path the notifier already holds, then every change.
  QTimer::singleShot(0, this, [this] {
    // The timer has this as its context, so nothing runs here if the step is destroyed first. The
    // relay gets the current path as its starting point before it is told of changes.
    if (kind_ == Kind::logo) {
      relay_.start(container_.read(logoNotifierProvider).logoPath);
      ref_.listen(logoNotifierProvider, [this](const std::optional<LogoState> &previous, const LogoState &next) {
        // When there is no previous state, the old path is passed as nullopt.
        relay_.changed(previous ? previous->logoPath : std::nullopt, next.logoPath);
      });
    } else {
      relay_.start(container_.read(signatureNotifierProvider).signaturePath);
      ref_.listen(signatureNotifierProvider,
                  [this](const std::optional<SignatureState> &previous, const SignatureState &next) {
                    relay_.changed(previous ? previous->signaturePath : std::nullopt, next.signaturePath);
                  });
    }
  });
  rebuild();
}

// Ends the watching while the members still exist, since the callback runs rebuild() on them.
ParishImageStep::~ParishImageStep() { ref_.unwatchAll(); }

// Reads through watch, so a change in either source leads back to rebuild(). The notifier's path
// wins and the configuration's is the fallback; an empty string counts as no path in both. With ""
// in the notifier and "a.png" in the configuration the result is "a.png". The returned path is
// therefore either absent or non-empty. Loading and error come from the notifier alone.
ParishImageStep::ImageView ParishImageStep::view() {
  ImageView v;
  const auto setup = ref_.watch(parishSetupNotifierProvider);
  std::optional<QString> fromSetup;
  // No path is taken from the setup state while it has no value or holds no configuration.
  if (setup.valueOrNull() && setup.valueOrNull()->parishConfiguration) {
    const auto &c = *setup.valueOrNull()->parishConfiguration;
    fromSetup = kind_ == Kind::logo ? c.logoPath() : c.signaturePath();
  }
  std::optional<QString> fromNotifier;
  if (kind_ == Kind::logo) {
    const auto s = ref_.watch(logoNotifierProvider);
    fromNotifier = s.logoPath;
    v.isLoading = s.isLoading;
    v.error = s.error;
  } else {
    const auto s = ref_.watch(signatureNotifierProvider);
    fromNotifier = s.signaturePath;
    v.isLoading = s.isLoading;
    v.error = s.error;
  }
  if (fromNotifier && !fromNotifier->isEmpty())
    v.path = fromNotifier;
  else if (fromSetup && !fromSetup->isEmpty())
    v.path = fromSetup;
  return v;
}

// Goes through view(), so calling it also watches the providers.
std::optional<QString> ParishImageStep::displayedPath() { return view().path; }

// Starts the notifier's work and does not wait for it. The outcome is seen as a change of the
// notifier's path, loading flag or error, which view() picks up.
void ParishImageStep::pick() {
  if (kind_ == Kind::logo)
    platform::state::detach(container_.notifier(logoNotifierProvider).pickAndSaveLogo());
  else
    platform::state::detach(container_.notifier(signatureNotifierProvider).pickAndSaveSignature());
}

// Runs as a detached coroutine that may outlast this step, so it works on copies and on the
// container, not on members. The step itself is passed only as a QPointer for the dialog's parent.
void ParishImageStep::askRemove() {
  const ImageStepTexts t = imageStepTexts(kind_);
  ConfirmDialogOptions options;
  options.message = t.confirmText;
  options.confirmLabel = t.confirm;
  options.cancelLabel = QCoreApplication::translate("ParishImageSteps", "Anuluj");
  options.isDestructive = true;
  options.icon = WidgetIcon::deleteBin;
  auto *c = &container_;
  // The container is passed as a plain pointer, so this token tells whether it still exists after
  // a wait.
  std::weak_ptr<bool> life = c->lifetime();
  // The lambda captures nothing on purpose: captures would live in the temporary closure, which is
  // gone once this statement ends, whereas parameters are kept in the coroutine's frame until it
  // finishes.
  platform::state::detach([](QPointer<QWidget> context, QString title, ConfirmDialogOptions o,
                             platform::state::ProviderContainer *pc, std::weak_ptr<bool> alive,
                             bool logo) -> QCoro::Task<> {
    auto asking = showCustomConfirmDialog(context, title, o);
    const auto answer = co_await asking;
    // A dialog closed without an answer counts as a refusal. The container is tested as well,
    // since it may have gone while the dialog was open.
    if (!answer.value_or(false) || alive.expired()) co_return;
    if (logo) {
      auto removing = pc->notifier(logoNotifierProvider).removeLogo();
      co_await removing;
    } else {
      auto removing = pc->notifier(signatureNotifierProvider).removeSignature();
      co_await removing;
    }
    // Tested again after the second wait, before the container is used. Clearing the setup state
    // matters because view() falls back to its path: with the notifier's path gone, the old
    // picture would otherwise still be shown.
    if (alive.expired()) co_return;
    // Cleared in the setup state whatever the removal's outcome.
    if (logo)
      pc->notifier(parishSetupNotifierProvider).updateLogoPath(std::nullopt);
    else
      pc->notifier(parishSetupNotifierProvider).updateSignaturePath(std::nullopt);
  }(QPointer<QWidget>(this), t.confirmTitle, options, c, life, kind_ == Kind::logo));
}

// Runs once from the constructor and then on each change of a watched provider. An unchanged path
// keeps the widgets that are there, so a preview is not loaded anew because an unrelated field was
// edited.
void ParishImageStep::rebuild() {
  const ImageView v = view();
  const ImageStepTexts t = imageStepTexts(kind_);
  // The same picture is not resolved again on every change of the state.
  if (built_ && v.path == shownPath_ && body_->count() > 0) {
    // The error can change while the path stays the same, so its label is found by name and
    // updated in place.
    if (auto *error = findChild<QLabel *>(t.prefix + QStringLiteral("Error"))) {
      error->setText(v.error.value_or(QString()));
      error->setVisible(v.error.has_value());
    }
    if (v.path || !v.isLoading) return;
  }
  built_ = true;
  // Remembered for the comparison at the next call; it must match what is built below.
  shownPath_ = v.path;
  setup_ui::clear(body_);
  // body_ is nested in the column, so this is the scrolled inner widget, which becomes the parent
  // of the new widgets.
  QWidget *host = body_->parentWidget();
  // The loading mark is for the case without a picture. With a path present, loading still leads
  // to the preview branch.
  if (v.isLoading && !v.path) {
    auto *busy = setup_ui::label(QStringLiteral("…"), host, t.prefix + QStringLiteral("Loading"));
    busy->setAlignment(Qt::AlignCenter);
    body_->addWidget(busy);
  } else if (!v.path) {
    QVBoxLayout *card = nullptr;
    body_->addWidget(setup_ui::card(host, {}, &card, t.prefix + QStringLiteral("EmptyCard")));
    auto *title = setup_ui::label(t.emptyTitle, host, t.prefix + QStringLiteral("EmptyTitle"), QStringLiteral("font-weight: 700;"));
    title->setAlignment(Qt::AlignCenter);
    card->addWidget(title);
    auto *text = setup_ui::label(t.emptyText, host);
    text->setAlignment(Qt::AlignCenter);
    card->addWidget(text);
    card->addWidget(setup_ui::button(WidgetIcon::upload, t.add, t.addTip, t.prefix + QStringLiteral("Pick"),
                                     [this] { pick(); }, host, true),
                    0, Qt::AlignHCenter);
  } else {
    QVBoxLayout *card = nullptr;
    body_->addWidget(setup_ui::card(host, t.previewHeading, &card, t.prefix + QStringLiteral("PreviewCard")));
    // The preview starts resolving in its constructor: inline data and a cached signature are
    // drawn at once, other paths later. Destroying it when the body is cleared discards a load
    // still under way.
    auto *preview = new ParishImagePreview(
        kind_ == Kind::logo ? ParishImagePreview::Kind::logo : ParishImagePreview::Kind::signature, v.path, host);
    // Replaces the general name given by the preview's constructor with one for this step, such as
    // "logoPreview".
    preview->setObjectName(t.prefix + QStringLiteral("Preview"));
    card->addWidget(preview);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    LiquidHoverExpandButton::Options removeLook;
    removeLook.tooltip = t.removeTip;
    removeLook.alwaysExpanded = true;
    removeLook.accentColor = QColor(0xb3, 0x26, 0x1e);
    auto *remove = new LiquidHoverExpandButton(WidgetIcon::deleteBin, t.remove, [this] { askRemove(); }, removeLook, host);
    remove->setObjectName(t.prefix + QStringLiteral("Remove"));
    buttons->addWidget(remove);
    // Uses the same pick() as the empty card; replacing does not remove the old picture first.
    // Only the icon differs by kind.
    buttons->addWidget(setup_ui::button(kind_ == Kind::logo ? UiIcon(WidgetIcon::upload) : UiIcon(WidgetIcon::edit), t.change,
                                        t.changeTip, t.prefix + QStringLiteral("Change"), [this] { pick(); }, host, true));
    card->addLayout(buttons);
  }
  // Added below whichever card was built, even without an error, and merely hidden then. The
  // shortcut at the top relies on finding it by this name to show a later error.
  auto *error = setup_ui::errorBox(v.error.value_or(QString()), host, t.prefix + QStringLiteral("Error"));
  error->setVisible(v.error.has_value());
  body_->addWidget(error);
}

}  // namespace sarvel
