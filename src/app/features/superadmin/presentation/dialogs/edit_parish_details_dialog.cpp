/*
 * Shows the operator a form filled from the parish's stored configuration, with the overview
 * record as a fallback, and sends the edited values to the superadmin service. show() awaits the
 * configuration, then builds the form inside an AppDialog, and its task yields what the route was
 * popped with: true after a save, false on cancel. The constructor notes each field's starting
 * text, and save() compares against it to tell a cleared field from one that was empty all along.
 * The saving_ flag, turned into button states by refresh(), keeps a second save or a cancel out
 * while a request runs.
 */
#include "features/superadmin/presentation/dialogs/edit_parish_details_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/feedback/error_handlers.h"
#include "features/superadmin/domain/services/superadmin_service.h"
#include "features/superadmin/presentation/providers/superadmin_providers.h"
#include "features/superadmin/presentation/widgets/console_widgets.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

namespace {
// One text field of the form: key names it in fields_ and initial_ and in the widget's object
// name, label is the Polish caption, and configKey is where its value sits in the configuration
// JSON. The two keys can differ, as with postal and address_postal_code.
struct Field {
  const char *key;
  const char *label;
  const char *configKey;
};
// The constructor picks rows by position, so a row inserted in the middle shifts the later add()
// calls to other fields. save() and the fallback look fields up by key, so a renamed key must
// change there too. QT_TRANSLATE_NOOP merely marks the text for translation; the lookup happens
// when the label is built.
const Field kFields[] = {{"name", QT_TRANSLATE_NOOP("DescribedTexts", "Pełna nazwa parafii pw."), "name"},
                         {"code", QT_TRANSLATE_NOOP("DescribedTexts", "Kod parafii (np. GD-OKS)"), "parish_code"},
                         {"deanery", QT_TRANSLATE_NOOP("DescribedTexts", "Dekanat"), "deanery"},
                         {"street", QT_TRANSLATE_NOOP("DescribedTexts", "Ulica i numer"), "address_street"},
                         {"postal", QT_TRANSLATE_NOOP("DescribedTexts", "Kod pocztowy"), "address_postal_code"},
                         {"city", QT_TRANSLATE_NOOP("DescribedTexts", "Miejscowość"), "address_city"},
                         {"phone", QT_TRANSLATE_NOOP("DescribedTexts", "Telefon kancelarii"), "phone_number"},
                         {"email", QT_TRANSLATE_NOOP("DescribedTexts", "Adres e-mail"), "email"},
                         {"priest", QT_TRANSLATE_NOOP("DescribedTexts", "Proboszcz / Administrator"), "parish_priest_name"},
                         {"account", QT_TRANSLATE_NOOP("DescribedTexts", "Numer rachunku bankowego (IBAN)"), "account_number"}};
}  // namespace

EditParishDetailsDialog::EditParishDetailsDialog(platform::state::ProviderContainer &container, ModalRoute *route,
                                                 SuperadminParishOverview parish, std::optional<Json> configuration, QWidget *parent)
    : QWidget(parent), container_(container), route_(route), parish_(std::move(parish)) {
  setObjectName(QStringLiteral("EditParishDetailsDialog"));
  setMinimumWidth(580);
  const Json config = configuration.value_or(Json::object());
  // Values the overview record can supply when the configuration has none. Street, postal code,
  // city, phone and account number have no source here, so they start blank.
  auto fallback = [this](const QString &key) -> QString {
    if (key == QLatin1String("name")) return parish_.name;
    if (key == QLatin1String("code")) return parish_.parishCode.value_or(QString());
    if (key == QLatin1String("deanery")) return parish_.deanery.value_or(QString());
    if (key == QLatin1String("email")) return parish_.email;
    if (key == QLatin1String("priest")) return parish_.priestName.value_or(QString());
    return QString();
  };
  auto *layout = new QVBoxLayout(this);
  error_ = console::label(QString(), 10, false, console::kRed);
  error_->setObjectName(QStringLiteral("edit_error"));
  error_->hide();
  layout->addWidget(error_);
  auto *grid = new QGridLayout;
  int rowIndex = 0;
  auto section = [&](const QString &title) { grid->addWidget(console::label(title, 11, true), rowIndex++, 0, 1, 2); };
  // Builds one captioned field in a two-column grid and moves to the next row once the right-hand
  // column is filled. add(0, 0, 2) sums to 2, so the next field starts a new row; add(1, 0) gives
  // 1 and stays; add(2, 1) gives 2 and moves on. A left-hand field without a partner would share
  // its row with whatever is added next.
  auto add = [&](int index, int column, int span = 1) {
    const Field &f = kFields[index];
    const QString key = QString::fromLatin1(f.key);
    auto *box = new QWidget;
    auto *bl = new QVBoxLayout(box);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->addWidget(console::label(pickDescribed(QString::fromUtf8(f.label)), 9, false, console::kMuted));
    auto *edit = new QLineEdit(superadmin_json::text(config, f.configKey).value_or(fallback(key)));
    edit->setObjectName(QStringLiteral("edit_") + key);
    bl->addWidget(edit);
    fields_[key] = edit;
    // Read back from the widget, so that save() later compares like with like.
    initial_[key] = edit->text();
    grid->addWidget(box, rowIndex, column, 1, span);
    if (column + span >= 2) ++rowIndex;
  };
  section(QCoreApplication::translate("EditParishDetailsDialog", "Identyfikacja instancji"));
  add(0, 0, 2);
  add(1, 0);
  add(2, 1);
  diocese_ = new QComboBox;
  diocese_->setObjectName(QStringLiteral("edit_diocese"));
  diocese_->setPlaceholderText(QCoreApplication::translate("EditParishDetailsDialog", "Wybierz diecezję..."));
  for (const QString &d : polishDioceseNames()) diocese_->addItem(d, d);
  // The configuration wins over the overview record, as with the text fields.
  selectedDiocese_ = superadmin_json::text(config, "diocese");
  if (!selectedDiocese_) selectedDiocese_ = parish_.diocese;
  // A stored name outside the list stays as it is unless another is chosen.
  if (selectedDiocese_ && diocese_->findData(*selectedDiocese_) < 0) diocese_->addItem(*selectedDiocese_, *selectedDiocese_);
  // Index -1 leaves nothing selected and brings up the placeholder. The activated signal fires on
  // the user's choice and not on setCurrentIndex, so selectedDiocese_ is set apart from the box,
  // and it is the value save() sends.
  diocese_->setCurrentIndex(selectedDiocese_ ? diocese_->findData(*selectedDiocese_) : -1);
  connect(diocese_, &QComboBox::activated, this, [this](int i) { selectedDiocese_ = diocese_->itemData(i).toString(); });
  grid->addWidget(console::label(QCoreApplication::translate("EditParishDetailsDialog", "Diecezja"), 9, false, console::kMuted), rowIndex++, 0, 1, 2);
  grid->addWidget(diocese_, rowIndex++, 0, 1, 2);
  section(QCoreApplication::translate("EditParishDetailsDialog", "Adres kancelarii i kościoła"));
  add(3, 0);
  add(4, 1);
  add(5, 0, 2);
  section(QCoreApplication::translate("EditParishDetailsDialog", "Kontakt, zarządca i finanse"));
  add(6, 0);
  add(7, 1);
  add(8, 0, 2);
  add(9, 0, 2);
  layout->addLayout(grid);
  // Neither button is put in this layout; show() hands both through actions() to the AppDialog
  // frame.
  cancel_ = new QPushButton(QCoreApplication::translate("EditParishDetailsDialog", "Anuluj"));
  cancel_->setObjectName(QStringLiteral("edit_cancel"));
  // The way out reads apart from the primary action.
  cancel_->setProperty("variant", QStringLiteral("outlined"));
  connect(cancel_, &QPushButton::clicked, this, [this] {
    if (!saving_ && route_) route_->pop(false);
  });
  save_ = new QPushButton(QCoreApplication::translate("EditParishDetailsDialog", "Zapisz zmiany"));
  save_->setObjectName(QStringLiteral("edit_save"));
  connect(save_, &QPushButton::clicked, this, [this] {
    if (!saving_) ErrorHandlers::runDetached(save());
  });
}

// Must follow each change of saving_, since nothing else updates the buttons.
void EditParishDetailsDialog::refresh() {
  cancel_->setEnabled(!saving_);
  save_->setEnabled(!saving_);
  save_->setText(saving_ ? QStringLiteral("Zapisywanie...") : QCoreApplication::translate("EditParishDetailsDialog", "Zapisz zmiany"));
}

// On failure the form stays open with the typed values and the reason, ready for another try. A
// blank name returns before saving_ is raised, so there is no state to undo.
QCoro::Task<> EditParishDetailsDialog::save() {
  const QString name = fields_[QStringLiteral("name")]->text().trimmed();
  if (name.isEmpty()) {
    error_->setText(QCoreApplication::translate("EditParishDetailsDialog", "Nazwa parafii nie może być pusta."));
    error_->show();
    co_return;
  }
  // The dialog can be destroyed while the request is awaited. This pointer then turns null, and no
  // member may be touched after that.
  QPointer<EditParishDetailsDialog> self(this);
  // Raised before the first suspension; QCoro tasks start running at once, so a second click
  // already finds the flag set.
  saving_ = true;
  error_->hide();
  refresh();
  // A filled field is sent trimmed; a field the operator emptied is sent empty,
  // which clears it; a field that was empty and stayed so is left out.
  auto value = [this](const char *key) -> std::optional<QString> {
    const QString k = QString::fromLatin1(key);
    const QString now = fields_[k]->text().trimmed();
    if (!now.isEmpty()) return now;
    // A city loaded as "Gdańsk" and now blank gives an optional that holds an empty string. A
    // phone loaded empty and left blank, or filled with spaces, gives nullopt.
    if (!initial_[k].trimmed().isEmpty()) return QString();
    return std::nullopt;
  };
  ParishDetailsUpdate update;
  update.name = name;
  update.parishCode = value("code");
  update.deanery = value("deanery");
  update.diocese = selectedDiocese_;
  update.street = value("street");
  update.postalCode = value("postal");
  update.city = value("city");
  update.phone = value("phone");
  update.email = value("email");
  update.priestName = value("priest");
  update.accountNumber = value("account");
  auto service = container_.read(superadminServiceProvider);
  try {
    auto call = service->updateParishDetails(parish_.parishId, update);
    co_await std::move(call);
    // self is tested first because route_ is itself a member of the dialog.
    if (self && route_) route_->pop(true);
  } catch (...) {
    if (!self) co_return;
    saving_ = false;
    error_->setText(QCoreApplication::translate("EditParishDetailsDialog", "Błąd zapisu: %1").arg(console::errorText(std::current_exception())));
    error_->show();
    refresh();
  }
}

QCoro::Task<std::optional<bool>> EditParishDetailsDialog::show(QWidget *context, platform::state::ProviderContainer &container,
                                                               SuperadminParishOverview parish) {
  // Guards the page across the await below: if it is closed while the configuration loads, no
  // dialog opens and the result is none.
  QPointer<QWidget> page(context);
  auto service = container.read(superadminServiceProvider);
  std::optional<Json> configuration;
  // A failed read does not stop the edit. Address, phone and account number then start blank and,
  // if left blank, are omitted by save(), so a stored value the operator never saw is not cleared.
  try {
    auto read = service->getParishConfiguration(parish.parishId);
    configuration = co_await std::move(read);
  } catch (...) {
    configuration.reset();  // opens with the overview's values
  }
  if (!page) co_return std::nullopt;
  // Held as a pointer so that the by-value captures below do not copy the container. It must
  // outlive the dialog, which keeps a reference to it.
  platform::state::ProviderContainer *c = &container;
  auto builder = [c, parish, configuration](ModalRoute *route) -> QWidget * {
    route->setBarrierDismissible(false);
    auto *content = new EditParishDetailsDialog(*c, route, parish, configuration);
    AppDialog::Params params;
    params.title = QCoreApplication::translate("EditParishDetailsDialog", "Edycja danych parafii");
    params.subtitle = QCoreApplication::translate("EditParishDetailsDialog", "Panel zarządzania danymi parafialnymi Sarvel");
    params.icon = WidgetIcon::edit;
    params.content = content;
    params.actions = content->actions();
    params.width = 640;
    return new AppDialog(params);
  };
  auto shown = showPremiumDialog<bool>(page, builder);
  co_return co_await std::move(shown);
}

}  // namespace sarvel
