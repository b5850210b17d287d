/*
 * Shows one household's card and runs the actions on it: history, printing, CSV export and
 * deletion. The watched household reaches redraw(), which keeps it in known_, chooses the body and
 * shows the action buttons only while known_ is set. The actions are coroutines started by clicks
 * and left to run on their own, so the page may be redrawn or closed while they wait; those that
 * go on afterwards work on copies and check a guarded pointer before touching the page. ref_ has
 * to exist before the first redraw().
 */
#include "features/families/presentation/pages/family_details_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

#include "core/error/exceptions.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/lists/list_states.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/sacrament_print_definition.h"
#include "core/router/app_router.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "core/widgets/feedback/zizovoruz_toast_banner.h"
#include "features/families/data/datasources/family_csv_datasource.h"
#include "features/families/domain/services/family_card_rules.h"
#include "features/families/presentation/providers/family_providers.h"
#include "features/families/presentation/widgets/family_card_history_dialog.h"
#include "features/families/presentation/widgets/family_card_sheet_view.h"
#include "core/registers/register_field_roles.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "core/parish/domain/entities/parish_configuration.h"
#include "core/parish/providers/parish_context_providers.h"
#include "features/printouts/data/repositories/pdf_generator_repository.h"
#include "features/printouts/presentation/utils/printout_i18n.h"
#include "features/sacraments/baptisms/domain/entities/baptism_columns_kind.h"
#include "features/sacraments/first_communions/domain/entities/first_communion_kind.h"
#include "platform/sql/database.h"
#include "l10n/generated/app_localizations.h"
#include "platform/router/router.h"
#include "platform/state/provider_container.h"
#include "platform/state/tasks.h"
#include "platform/state/widget_ref.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

FamilyDetailsPage::FamilyDetailsPage(platform::state::ProviderContainer &container, QString familyId, QWidget *parent)
    : QWidget(parent), container_(container), familyId_(std::move(familyId)) {
  setObjectName(QLatin1StringView("FamilyDetailsPage"));
  // Only a household identifier reaches the database.
  validId_ = !QUuid::fromString(familyId_).isNull();
  auto *column = new QVBoxLayout(this);
  auto *bar = new QHBoxLayout;
  auto *back = new QPushButton(QStringLiteral("←"), this);
  back->setObjectName(QLatin1StringView("detailsBack"));
  back->setToolTip(QCoreApplication::translate("FamilyDetailsPage", "Powrót do listy kartotek"));
  connect(back, &QPushButton::clicked, this, [this] {
    if (const auto router = container_.read(routerProvider)) router->pop();
  });
  title_ = new QLabel(this);
  title_->setObjectName(QLatin1StringView("detailsTitle"));
  history_ = new QPushButton(QCoreApplication::translate("FamilyDetailsPage", "Historia"), this);
  history_->setObjectName(QLatin1StringView("detailsHistory"));
  history_->setToolTip(QCoreApplication::translate("FamilyDetailsPage", "Historia zmian (Dziennik audytu)"));
  print_ = new QPushButton(QCoreApplication::translate("FamilyDetailsPage", "Drukuj"), this);
  print_->setObjectName(QLatin1StringView("detailsPrint"));
  print_->setToolTip(QCoreApplication::translate("FamilyDetailsPage", "Drukuj kartotekę (PDF)"));
  menu_ = new QToolButton(this);
  menu_->setObjectName(QLatin1StringView("detailsMenu"));
  menu_->setText(QStringLiteral("⋮"));
  menu_->setToolTip(QCoreApplication::translate("FamilyDetailsPage", "Więcej opcji"));
  menu_->setPopupMode(QToolButton::InstantPopup);
  // setMenu() does not take ownership, so the menu is given the button as its parent.
  auto *menu = new QMenu(menu_);
  QAction *exportAction = menu->addAction(QCoreApplication::translate("FamilyDetailsPage", "Eksportuj do CSV"));
  exportAction->setObjectName(QLatin1StringView("export"));
  menu->addSeparator();
  QAction *deleteAction = menu->addAction(QCoreApplication::translate("FamilyDetailsPage", "Usuń rodzinę"));
  deleteAction->setObjectName(QLatin1StringView("delete"));
  menu_->setMenu(menu);
  QPointer<FamilyDetailsPage> self(this);
  connect(history_, &QPushButton::clicked, this, [self] {
    if (self) platform::state::detach(self->openHistory());
  });
  connect(print_, &QPushButton::clicked, this, [self] {
    // The household is passed by value into the coroutine, so a reload while the card is being
    // made cannot change it half way.
    if (self && self->known_) platform::state::detach(self->printFamilyCard(*self->known_));
  });
  connect(exportAction, &QAction::triggered, this, [self] {
    if (self) platform::state::detach(self->exportFamily());
  });
  connect(deleteAction, &QAction::triggered, this, [self] {
    if (self) platform::state::detach(self->deleteFamily());
  });
  bar->addWidget(back);
  bar->addWidget(title_, 1);
  bar->addWidget(history_);
  bar->addWidget(print_);
  bar->addWidget(menu_);
  column->addLayout(bar);
  // The banner sits outside bodyBox_, so replacing the body leaves it in place.
  column->addWidget(new ZizovoruzToastBanner(this));
  bodyBox_ = new QVBoxLayout;
  column->addLayout(bodyBox_, 1);
  // Created once the widgets exist, because a notification runs redraw() directly, and redraw()
  // sets the title, the buttons and the body.
  ref_ = std::make_unique<platform::state::WidgetRef>(container_, [self] {
    if (self) self->redraw();
  });
  redraw();
}

// The subscription is ended here, while the members are still intact. A guarded pointer to the
// page is not yet cleared at this point, so the check in the callback alone would not keep
// redraw() from a page being torn down.
FamilyDetailsPage::~FamilyDetailsPage() {
  *alive_ = false;
  ref_.reset();
}

// The old body is hidden at once but deleted later, since the change may come from a click on a
// button inside it, such as the retry button. sheet_ is cleared because it may point into the old
// body; a caller that installs a sheet has to set it again afterwards.
void FamilyDetailsPage::setBody(QWidget *body, const QString &kind) {
  if (body_) {
    bodyBox_->removeWidget(body_);
    body_->hide();
    body_->deleteLater();
  }
  sheet_ = nullptr;
  body_ = body;
  bodyKind_ = kind;
  bodyBox_->addWidget(body_);
}

// Works in three steps: choose the kind from the watched value, bring the body in line with it,
// then set the title and buttons from known_. An identifier that failed the check is not watched
// and ends as "none", as does an answer that is neither failed nor loading and leaves known_
// empty.
void FamilyDetailsPage::redraw() {
  QString titleText = QCoreApplication::translate("FamilyDetailsPage", "Szczegóły rodziny");
  QString kind = QStringLiteral("none");
  std::exception_ptr error;
  if (validId_) {
    const auto family = ref_->watch(singleFamilyProvider(familyId_));
    // A failure or a reload keeps the family loaded before.
    if (family.hasValue()) known_ = *family.valueOrNull();
    // An error wins over a household loaded before: the body shows the message, while the title
    // and buttons still follow known_. A reload that still carries its value counts as a sheet, so
    // the card does not flicker to the loading view.
    if (family.hasError()) {
      kind = QStringLiteral("error");
      error = family.errorPtr();
    } else if (family.isLoading() && !family.hasValue()) {
      kind = QStringLiteral("loading");
      titleText = QCoreApplication::translate("FamilyDetailsPage", "Wczytywanie rodziny...");
    } else if (known_) {
      kind = QStringLiteral("sheet");
    }
  } else {
    known_.reset();
  }
  // This replaces the loading title too when a household is already known. The tags make the label
  // read its text as rich text, so the name is escaped; an ampersand or angle bracket in it would
  // otherwise be taken for markup. A missing name becomes a dash.
  if (known_) {
    titleText = QCoreApplication::translate("FamilyDetailsPage", "<b>Karta Rodziny: %1").arg((known_->familyName ? known_->familyName->toHtmlEscaped() : QStringLiteral("—"))) + QStringLiteral("</b>");
  }
  // A sheet already on show is given the new data in place, and the widget survives the reload.
  // One is built only when the page comes from another kind of body.
  if (kind == QLatin1String("sheet") && bodyKind_ == kind && sheet_) {
    sheet_->setFamily(*known_);
  } else if (kind == QLatin1String("sheet")) {
    QPointer<FamilyDetailsPage> self(this);
    // The print callback reads known_ when it is used, so it prints the household as last loaded
    // and not the one the sheet was built with.
    auto *sheet = new FamilyCardSheetView(container_, *known_, [self] {
      if (self && self->known_) platform::state::detach(self->printFamilyCard(*self->known_));
    });
    setBody(sheet, kind);
    // Set after setBody(), which clears it.
    sheet_ = sheet;
  } else if (kind == QLatin1String("error")) {
    // Built again on each redraw with an error, unlike the loading and not-found bodies, so that a
    // second failure shows its own message.
    auto *view = new QWidget;
    view->setObjectName(QLatin1StringView("detailsError"));
    auto *box = new QVBoxLayout(view);
    auto *text = new QLabel(QCoreApplication::translate("FamilyDetailsPage", "⚠ Nie udało się wczytać danych rodziny: %1").arg(describeError(error)));
    text->setObjectName(QLatin1StringView("detailsErrorText"));
    text->setStyleSheet(QStringLiteral("color: #B3261E;"));
    text->setAlignment(Qt::AlignCenter);
    auto *retry = new QPushButton(QCoreApplication::translate("FamilyDetailsPage", "Ponów próbę"));
    retry->setObjectName(QLatin1StringView("detailsRetry"));
    const QString id = familyId_;
    auto *container = &container_;
    // The handler holds only the container and a copy of the identifier, and its connection ends
    // with the view, so it does not depend on the page.
    connect(retry, &QPushButton::clicked, view, [container, id] { container->invalidate(singleFamilyProvider(id)); });
    box->addStretch();
    box->addWidget(text);
    box->addWidget(retry, 0, Qt::AlignHCenter);
    box->addStretch();
    setBody(view, kind);
  } else if (kind != bodyKind_) {
    if (kind == QLatin1String("loading")) {
      setBody(new ZizovoruzLoadingView(), kind);
    } else {
      auto *none = new QLabel(QCoreApplication::translate("FamilyDetailsPage", "Nie znaleziono rodziny o podanym identyfikatorze."));
      none->setObjectName(QLatin1StringView("detailsNotFound"));
      none->setAlignment(Qt::AlignCenter);
      setBody(none, kind);
    }
  }
  title_->setText(titleText);
  // The actions need a loaded household, so they are hidden during the first load and when none
  // was found.
  history_->setVisible(known_.has_value());
  print_->setVisible(known_.has_value());
  menu_->setVisible(known_.has_value());
}

QCoro::Task<> FamilyDetailsPage::openHistory() {
  auto showing = FamilyCardHistoryDialog::show(this, container_, familyId_);
  co_await showing;
}

// Gathers the members, their sacrament dates and the parish, has the PDF made, then opens the
// preview. The container pointer is copied because it is used after waits, when the page may be
// gone.
QCoro::Task<> FamilyDetailsPage::printFamilyCard(Family family) {
  QPointer<FamilyDetailsPage> self(this);
  auto *container = &container_;
  // The members are taken as they stand now, without waiting; if none are loaded, the list is
  // empty and the card is built without them.
  const auto members = container->read(familyMembersProvider(family.id)).valueOrNull().value_or(std::vector<FamilyMember>());
  // The sacraments the registers hold under each member's name, as the member's links find them.
  QHash<QString, MemberSacraments> sacraments;
  const auto database = container->read(appDatabaseProvider);
  // Two queries run for each member, one after the other, so five members take ten. The search
  // goes by first and last name, so members with the same names get the same dates.
  for (const FamilyMember &m : members) {
    MemberSacraments found;
    const auto &bt = database->baptisms();
    auto baptisms = database->select(
        bt, platform::sql::SelectQuery{registers::personNamed(bt, BaptismColumnsKind::fields(), m.firstName, m.lastName) &&
                                           bt.isDeleted().eq(false),
                                       {}, {}, {}});
    // The earliest date is kept: rows from 1990 and 1988 give 1988, whatever order they come in.
    for (const auto &row : co_await baptisms)
      if (!found.baptism || row.baptismDate < *found.baptism) found.baptism = row.baptismDate;
    const auto &ct = database->firstCommunions();
    auto communions = database->select(
        ct, platform::sql::SelectQuery{registers::personNamed(ct, FirstCommunionKind::fields(), m.firstName, m.lastName) &&
                                           ct.isDeleted().eq(false),
                                       {}, {}, {}});
    for (const auto &row : co_await communions)
      if (!found.firstCommunion || row.communionDate < *found.firstCommunion) found.firstCommunion = row.communionDate;
    // A member with no matching rows still gets an entry, with both dates unset.
    sacraments.insert(m.id, found);
  }
  if (!self) co_return;
  FamilyCardParish parish;
  // Without a configuration the parish fields keep their defaults and the card is still made.
  if (const auto configuration = container->read(parishConfigurationProvider)) {
    parish.name = configuration->name();
    parish.address = PrintoutFormatter::formatParishAddress(*configuration);
    parish.diocese = configuration->diocese().value_or(QString());
  }
  const QVariantMap card =
      FamilyCardPrintInput::build(family, members, platform::system::nowUtc().toLocalTime(), sacraments, parish);
  const PdfStyle style = container->read(pdfGeneratorNotifierProvider).selectedStyle;
  // The printouts repository never throws: a failure carries its message.
  auto generating = container->read(pdfGeneratorRepositoryProvider)->generateFamilyCard(card, style);
  const Result<QByteArray> result = co_await generating;
  // Neither a toast nor a preview is raised for a page that was closed or hidden while the PDF was
  // being made.
  if (!self || !self->isVisible()) co_return;
  if (result.isFailure()) {
    SarvelToast::error(self, result.failure().message());
    co_return;
  }
  // The preview is handed only the page and the container, so its mode and bytes have to be in the
  // notifier before it opens.
  auto &pdf = container->notifier(pdfGeneratorNotifierProvider);
  pdf.enablePreviewMode();
  // The title goes in as untranslated source text; the macro merely marks it for the translation
  // files under the preview dialog's context.
  pdf.setPdfBytes(result.value(), family.familyName.value_or(QString()), QStringLiteral(QT_TRANSLATE_NOOP("PdfPreviewDialog", "Karta rodziny")));
  openPdfPreview(self, *container);
}

QCoro::Task<> FamilyDetailsPage::exportFamily() {
  QPointer<FamilyDetailsPage> self(this);
  if (!known_) co_return;
  try {
    auto exporting = FamilyCsvDataSource::exportFamiliesToCsv({*known_});
    const QString path = co_await exporting;
    // An empty path means no file to report, so nothing is shown.
    if (self && !path.isEmpty()) SarvelToast::success(self, QCoreApplication::translate("FamilyDetailsPage", "Wyeksportowano do: %1").arg(path));
  } catch (...) {
    // Errors end here as a toast, since the coroutine is detached and no caller waits for them.
    if (self) SarvelToast::error(self, QCoreApplication::translate("FamilyDetailsPage", "Błąd eksportu: %1").arg(describeError(std::current_exception())));
  }
}

// Asks first, deletes on a clear yes, then leaves the page. The household is copied before the
// question because known_ may be replaced or emptied by a redraw while the dialog is open.
QCoro::Task<> FamilyDetailsPage::deleteFamily() {
  QPointer<FamilyDetailsPage> self(this);
  if (!known_) co_return;
  const Family family = *known_;
  ConfirmDialogOptions options;
  // A household without a name is named by its address in the question.
  const QString name = family.familyName.value_or(QString()).trimmed().isEmpty()
                           ? (FamilyCardRules::address(family).isEmpty() ? QStringLiteral("—") : FamilyCardRules::address(family))
                           : *family.familyName;
  options.content = QCoreApplication::translate("FamilyDetailsPage", "Czy na pewno chcesz bezpowrotnie usunąć kartotekę rodziny: %1").arg(name) + QLatin1Char('?');
  options.confirmText = QCoreApplication::translate("FamilyDetailsPage", "Usuń rodzinę");
  options.isDestructive = true;
  auto asking = showCustomConfirmDialog(this, QCoreApplication::translate("FamilyDetailsPage", "Potwierdź usunięcie"), options);
  const auto answer = co_await asking;
  // A dialog closed without an answer counts as a refusal.
  if (!self || !answer.value_or(false)) co_return;
  auto deleting = self->container_.notifier(familyNotifierProvider).deleteFamily(family.id);
  // Leaving waits for the deletion to finish, and the page is checked again because it may have
  // been closed in the meantime; going back then would leave some other page.
  co_await deleting;
  if (!self) co_return;
  if (const auto router = self->container_.read(routerProvider)) router->pop();
}

}  // namespace sarvel
