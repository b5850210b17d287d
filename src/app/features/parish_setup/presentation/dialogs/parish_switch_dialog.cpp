/*
 * Two dialogs for an account with several parishes: ParishSwitchDialog picks the active one,
 * NewParishDialog adds another. The first redraws itself in rebuild() whenever the current parish,
 * the assigned list or the search text changes, and a click goes through choose() to the
 * current-parish notifier. The second collects its fields in submit() and hands a finished
 * configuration to the detached coroutine newParishCreate(), which stores it, selects it and
 * reports back through finishSubmit(). That coroutine may outlive dialog and container, so it
 * holds a guarded pointer to the one and a lifetime token for the other.
 */
#include "features/parish_setup/presentation/dialogs/parish_switch_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QUuid>
#include <QPointer>
#include <QVBoxLayout>

#include "core/error/exceptions.h"
#include "core/providers/repository_providers.h"
#include "core/parish/parish_providers.h"
#include "core/providers/supabase_provider.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "core/parish/data/repositories/parish_configuration_repository_impl.h"
#include "core/parish/providers/parish_context_providers.h"
#include "l10n/generated/app_localizations.h"
#include "platform/backend/supabase_client.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

namespace {

// Entries that still carry a placeholder name are left out, so they count neither for the list nor
// for the choice of layout in rebuild().
std::vector<ParishConfiguration> parishSwitchValid(const std::vector<ParishConfiguration> &list) {
  std::vector<ParishConfiguration> out;
  for (const auto &c : list)
    if (!isPlaceholderParishName(c.name())) out.push_back(c);
  return out;
}

// A part of any of four texts is enough, in any case: "pozn" finds a parish in "Poznań". Accents
// do count, so "poznan" does not. An empty search matches everything.
bool parishSwitchMatches(const ParishConfiguration &c, const QString &search) {
  if (search.isEmpty()) return true;
  const QString s = search.toLower();
  const auto has = [&s](const std::optional<QString> &v) { return v && v->toLower().contains(s); };
  return c.name().toLower().contains(s) || has(c.shortName()) || has(c.addressCity()) || has(c.parishCode());
}

QLabel *parishSwitchLabel(const QString &text, const QString &name, QWidget *parent, bool bold = false) {
  auto *label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  if (bold) label->setStyleSheet(QStringLiteral("font-weight: 700;"));
  return label;
}

// Blank input becomes none, so an optional field left empty is stored as missing and not as an
// empty text.
std::optional<QString> parishSwitchField(const QLineEdit *field) {
  const QString v = field->text().trimmed();
  if (v.isEmpty()) return std::nullopt;
  return v;
}

// Everything it needs is passed by value, since the dialog can go away while the requests run. The
// container pointer may be used after a wait only once alive has been checked.
QCoro::Task<> newParishCreate(QPointer<NewParishDialog> dialog, platform::state::ProviderContainer *container,
                              std::weak_ptr<bool> alive, ParishConfiguration configuration,
                              std::shared_ptr<platform::backend::SupabaseClient> client, bool signedIn) {
  std::exception_ptr failure;
  try {
    auto repository = container->read(parishConfigurationRepositoryProvider);
    // The repository comes first: if it throws, the parishes row is not written, nothing is
    // selected and the dialog shows the error.
    auto creating = repository->createParishConfiguration(configuration);
    co_await creating;
    // signedIn also guards userId() below: submit() sets both from the same user, so the value is
    // there whenever this is true.
    if (signedIn && client) {
      // The back end makes the first writer of a new parish row its owner.
      try {
        // One text serves for both times, so the new row starts with created_at equal to
        // updated_at.
        const std::string at = configuration.createdAt().toString(Qt::ISODateWithMs).toStdString();
        Json row = {{"id", configuration.id().toStdString()}, {"name", configuration.name().toStdString()},
                    {"user_id", configuration.userId()->toStdString()}, {"created_at", at},
                    {"updated_at", at}, {"is_deleted", false}};
        auto query = client->from(QStringLiteral("parishes"));
        query.upsert(std::move(row));
        auto sending = query.execute();
        co_await sending;
      } catch (...) {
        // The configuration still travels through its outbox entry.
      }
    }
    if (alive.expired()) co_return;
    // Selecting makes the new parish active at once; invalidating the assigned list then makes its
    // next read include a fresh look-up.
    container->notifier(currentParishNotifierProvider).selectParish(configuration);
    container->invalidate(userAssignedParishesProvider);
  } catch (...) {
    failure = std::current_exception();
  }
  // Reached on success and on failure alike; a null failure means success. The pointer is null if
  // the dialog was destroyed in the meantime, and the work already done stands.
  if (dialog) dialog->finishSubmit(failure, configuration.name());
}

}  // namespace

// Joins the parts that hold text and skips blank ones: no street, "Poznań" and "Archidiecezja
// Poznańska" give "Poznań • Archidiecezja Poznańska". With no part at all the country stands in.
QString ParishSwitchDialog::formatParishLocation(const ParishConfiguration &c) {
  QStringList parts;
  for (const auto &v : {c.addressStreet(), c.addressCity(), c.diocese()})
    if (v && !v->trimmed().isEmpty()) parts << v->trimmed();
  return parts.isEmpty() ? QStringLiteral("Polska") : parts.join(QStringLiteral(" • "));
}

// Returns at once, with the dialog open. It belongs to the context's window, not the widget
// itself, and deletes itself on closing, so callers must not keep it.
void ParishSwitchDialog::open(platform::state::ProviderContainer &container, QWidget *context) {
  auto *dialog = new ParishSwitchDialog(container, context ? context->window() : nullptr);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The qualified name is needed: the static open() of this class hides the one inherited from
  // QDialog.
  dialog->QDialog::open();
}

// Creates the permanent widgets once; rebuild() later only fills, shows or hides them. The
// callback given to ref_ is what redraws the dialog when a watched provider changes.
ParishSwitchDialog::ParishSwitchDialog(platform::state::ProviderContainer &container, QWidget *parent)
    : QDialog(parent), container_(container), ref_(container, [this] { rebuild(); }) {
  setObjectName(QStringLiteral("parishSwitchDialog"));
  setModal(true);
  setFixedWidth(580);
  auto *layout = new QVBoxLayout(this);
  auto *header = new QHBoxLayout;
  auto *titles = new QVBoxLayout;
  titles->addWidget(parishSwitchLabel(
      QCoreApplication::translate("ParishSwitchDialog", "Zarządzanie parafiami i filiami"),
      QStringLiteral("parishSwitchTitle"), this, true));
  titles->addWidget(parishSwitchLabel(QCoreApplication::translate("ParishSwitchDialog", "Wybierz aktywną parafię lub dodaj nową jednostkę duszpasterską"),
                                      QStringLiteral("parishSwitchSubtitle"), this));
  header->addLayout(titles, 1);
  auto *close = new QPushButton(QStringLiteral("✕"), this);
  close->setObjectName(QStringLiteral("parishSwitchClose"));
  close->setToolTip(QCoreApplication::translate("ParishSwitchDialog", "Zamknij"));
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  header->addWidget(close, 0, Qt::AlignTop);
  layout->addLayout(header);

  body_ = new QVBoxLayout;
  layout->addLayout(body_);
  message_ = parishSwitchLabel(QString(), QStringLiteral("parishSwitchMessage"), this);
  body_->addWidget(message_);
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("parishSwitchSearch"));
  search_->setPlaceholderText(QCoreApplication::translate("ParishSwitchDialog", "Szukaj parafii lub miejscowości..."));
  // The text is kept in a member because rebuild() also runs for provider changes and must apply
  // the same filter then.
  connect(search_, &QLineEdit::textChanged, this, [this](const QString &text) {
    searchText_ = text;
    rebuild();
  });
  body_->addWidget(search_);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("parishSwitchList"));
  list_->setMaximumHeight(320);
  list_->setSpacing(4);
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
    // The row is an index into shown_, which rebuild() fills in step with the list. With parishes
    // A, B and C and a search that leaves only C, row 0 is C.
    const int row = list_->row(item);
    if (row >= 0 && row < int(shown_.size())) choose(shown_[row]);
  });
  body_->addWidget(list_);

  auto *footer = new QHBoxLayout;
  footer->addStretch(1);
  auto *add = new QPushButton(QCoreApplication::translate("ParishSwitchDialog", "Nowa parafia"), this);
  add->setObjectName(QStringLiteral("parishSwitchNewParish"));
  add->setToolTip(QCoreApplication::translate("ParishSwitchDialog", "Dodaj nową parafię lub kościół filialny do konta"));
  connect(add, &QPushButton::clicked, this, [this] {
    // Parent and container are fetched before accept() closes this dialog, which deletes itself on
    // close. The new dialog hangs on the parent, so it does not go down with this one.
    auto *parent = parentWidget();
    auto &container = container_;
    accept();
    auto *dialog = new NewParishDialog(container, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
  });
  footer->addWidget(add);
  layout->addLayout(footer);
  rebuild();
}

// Starts from an empty body each time and then shows one of four things: a message, a list for two
// or more parishes, a card for exactly one, or a note that there is none. Each branch shows its
// own widgets, as all of them are hidden first.
void ParishSwitchDialog::rebuild() {
  // A provider change or search text could call this while the constructor is still running;
  // without the list there is nothing to fill.
  if (!list_) return;
  // Both providers are watched before any early return, so a change in either redraws the dialog
  // whichever branch was taken last.
  const auto current = ref_.watch(currentParishNotifierProvider);
  const auto assigned = ref_.watch(userAssignedParishesProvider);
  // The card is built anew for each single parish, and deleting it also takes it out of the
  // layout. The pointer is cleared because most branches return without making another.
  delete single_;
  single_ = nullptr;
  list_->clear();
  // Cleared together with the list, as the click handler relies on both having the same rows.
  shown_.clear();
  message_->hide();
  search_->hide();
  list_->hide();
  // An error is tested before the value, so it is shown even if an earlier list is still at hand.
  if (assigned.hasError()) {
    message_->setText(QCoreApplication::translate("ParishSwitchDialog", "Błąd ładowania listy parafii: %1").arg(describeError(assigned.errorPtr())));
    message_->show();
    return;
  }
  if (!assigned.valueOrNull()) {
    message_->setText(QStringLiteral("…"));
    message_->show();
    return;
  }
  std::vector<ParishConfiguration> entries = parishSwitchValid(*assigned.valueOrNull());
  // When the account's list has no usable entry, the current parish is still shown, as a card,
  // unless its name is a placeholder too.
  if (entries.empty() && current && !isPlaceholderParishName(current->name())) entries.push_back(*current);
  if (entries.size() > 1) {
    // Counts the parishes before filtering, so the field does not vanish while the user narrows
    // the list: two or three have no search field, four or more do.
    search_->setVisible(entries.size() > 3);
    list_->show();
    for (const auto &c : entries) {
      if (!parishSwitchMatches(c, searchText_)) continue;
      // The active parish is recognised by identifier, so it stays marked even if its other
      // details differ between the two providers.
      const bool active = current && current->id() == c.id();
      // The short name is preferred. "Parafia A" with code "A1" that is active reads "Parafia A
      // [A1]  AKTYWNA", with the location on a second line.
      QString line = c.shortName() && !c.shortName()->isEmpty() ? *c.shortName() : c.name();
      if (c.parishCode() && !c.parishCode()->isEmpty()) line += QStringLiteral("  [") + *c.parishCode() + u']';
      if (active) line += QStringLiteral("  AKTYWNA");
      line += u'\n' + formatParishLocation(c);
      auto *item = new QListWidgetItem(line, list_);
      if (active) {
        QFont f = item->font();
        f.setBold(true);
        item->setFont(f);
      }
      // Appended only for entries that got a list item, which keeps the index equal to the row.
      shown_.push_back(c);
    }
    return;
  }
  if (entries.empty()) {
    message_->setText(QCoreApplication::translate("ParishSwitchDialog", "Brak skonfigurowanej parafii"));
    message_->show();
    return;
  }
  const auto &c = entries.front();
  single_ = new QWidget(this);
  single_->setObjectName(QStringLiteral("parishSwitchSingle"));
  auto *card = new QVBoxLayout(single_);
  card->addWidget(parishSwitchLabel(c.name(), QStringLiteral("parishSwitchSingleName"), single_, true));
  if (c.parishCode() && !c.parishCode()->isEmpty())
    card->addWidget(parishSwitchLabel(*c.parishCode(), QStringLiteral("parishSwitchSingleCode"), single_));
  // A short name equal to the full one would only repeat the card's heading, so it is skipped.
  if (c.shortName() && !c.shortName()->trimmed().isEmpty() && c.shortName() != c.name())
    card->addWidget(parishSwitchLabel(*c.shortName(), QStringLiteral("parishSwitchSingleShort"), single_));
  card->addWidget(parishSwitchLabel(formatParishLocation(c), QStringLiteral("parishSwitchSingleLocation"), single_));
  card->addWidget(parishSwitchLabel(QCoreApplication::translate("ParishSwitchDialog", "GŁÓWNA PARAFIA"), QStringLiteral("parishSwitchSingleBadge"), single_, true));
  card->addWidget(parishSwitchLabel(
      QCoreApplication::translate("ParishSwitchDialog", "Ta parafia wczytuje się automatycznie przy każdym uruchomieniu aplikacji. Aby zarządzać drugą "
          "parafią lub kościołem filialnym, kliknij „Nowa parafia”."),
      QStringLiteral("parishSwitchSingleNote"), single_));
  body_->addWidget(single_);
}

void ParishSwitchDialog::choose(const ParishConfiguration &configuration) {
  container_.notifier(currentParishNotifierProvider).selectParish(configuration);
  // The toast is shown on the parent because this dialog closes before it appears.
  auto *context = parentWidget();
  const QString label =
      configuration.shortName() && !configuration.shortName()->isEmpty() ? *configuration.shortName() : configuration.name();
  accept();
  SarvelToast::success(context, QCoreApplication::translate("ParishSwitchDialog", "Przełączono parafię na: %1").arg(label));
}

// Lays out the form from a table of entries. The table's order is also the index order of fields_,
// which submit() reads by number: 0 name, 1 short name, 2 diocese, 3 deanery, 4 street, 5 postal
// code, 6 city, 7 phone, 8 e-mail. Moving or inserting an entry means changing those numbers too.
NewParishDialog::NewParishDialog(platform::state::ProviderContainer &container, QWidget *parent)
    : QDialog(parent), container_(container) {
  setObjectName(QStringLiteral("newParishDialog"));
  setModal(true);
  setFixedWidth(620);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(parishSwitchLabel(QCoreApplication::translate("ParishSwitchDialog", "Dodaj nową parafię lub kościół"), QStringLiteral("newParishTitle"),
                                      this, true));
  layout->addWidget(parishSwitchLabel(
      QCoreApplication::translate("ParishSwitchDialog", "Powstanie osobna jednostka duszpasterska z własnymi księgami."), QStringLiteral("newParishSubtitle"), this));
  error_ = parishSwitchLabel(QString(), QStringLiteral("newParishError"), this);
  error_->setStyleSheet(QStringLiteral("color: #b3261e;"));
  error_->hide();
  layout->addWidget(error_);
  struct NewParishField {
    const char *name, *label, *hint;
  };
  // Each text a Polish source of DescribedTexts.
  const NewParishField entries[] = {
      {"newParishName", QT_TRANSLATE_NOOP("DescribedTexts", "Pełna nazwa parafii *"),
       QT_TRANSLATE_NOOP("DescribedTexts", "np. Parafia Rzymskokatolicka pw. św. Wojciecha")},
      {"newParishShortName",
       QT_TRANSLATE_NOOP("DescribedTexts", "Nazwa skrócona (do nagłówków i menu)"),
       QT_TRANSLATE_NOOP("DescribedTexts", "np. Parafia św. Wojciecha")},
      {"newParishDiocese", QT_TRANSLATE_NOOP("DescribedTexts", "Diecezja"),
       QT_TRANSLATE_NOOP("DescribedTexts", "np. Archidiecezja Poznańska")},
      {"newParishDeanery", QT_TRANSLATE_NOOP("DescribedTexts", "Dekanat"),
       QT_TRANSLATE_NOOP("DescribedTexts", "np. Dekanat Poznań-Stare Miasto")},
      {"newParishStreet", QT_TRANSLATE_NOOP("DescribedTexts", "Ulica i numer"),
       QT_TRANSLATE_NOOP("DescribedTexts", "np. ul. Kościelna 1")},
      {"newParishPostalCode", QT_TRANSLATE_NOOP("DescribedTexts", "Kod pocztowy"), "00-000"},
      {"newParishCity", QT_TRANSLATE_NOOP("DescribedTexts", "Miejscowość"), QT_TRANSLATE_NOOP("DescribedTexts", "np. Poznań")},
      {"newParishPhone", QT_TRANSLATE_NOOP("DescribedTexts", "Telefon kancelarii"), "+48 123 456 789"},
      {"newParishEmail", QT_TRANSLATE_NOOP("DescribedTexts", "Adres e-mail parafii"),
       "kancelaria@parafia.pl"},
  };
  auto *grid = new QGridLayout;
  layout->addWidget(parishSwitchLabel(QCoreApplication::translate("ParishSwitchDialog", "DANE GŁÓWNE"), QStringLiteral("newParishMainSection"), this, true));
  int row = 0;
  for (const auto &entry : entries) {
    // The street opens the second section: the filled grid goes into the layout first, then a new
    // one starts under its own heading with rows counted from 0.
    if (QLatin1String(entry.name) == QLatin1String("newParishStreet")) {
      layout->addLayout(grid);
      grid = new QGridLayout;
      layout->addWidget(parishSwitchLabel(QCoreApplication::translate("ParishSwitchDialog", "ADRES I KONTAKT"), QStringLiteral("newParishAddressSection"), this, true));
      row = 0;
    }
    grid->addWidget(new QLabel(pickDescribed(QString::fromUtf8(entry.label)), this), row, 0);
    auto *field = new QLineEdit(this);
    field->setObjectName(QString::fromLatin1(entry.name));
    field->setPlaceholderText(pickDescribed(QString::fromUtf8(entry.hint)));
    grid->addWidget(field, row, 1);
    fields_.push_back(field);
    ++row;
    // True just after the name field, the one required entry. Its hidden error takes row 1 under
    // the field in row 0, so the short name follows in row 2.
    if (fields_.size() == 1) {
      nameError_ = parishSwitchLabel(QCoreApplication::translate("ParishSwitchDialog", "Podaj nazwę parafii"), QStringLiteral("newParishNameError"), this);
      nameError_->setStyleSheet(QStringLiteral("color: #b3261e;"));
      nameError_->hide();
      grid->addWidget(nameError_, row++, 1);
    }
  }
  // Adds the address grid; the first grid was already added when the street entry was reached.
  layout->addLayout(grid);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  cancel_ = new QPushButton(QCoreApplication::translate("ParishSwitchDialog", "Anuluj"), this);
  cancel_->setObjectName(QStringLiteral("newParishCancel"));
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  create_ = new QPushButton(QCoreApplication::translate("ParishSwitchDialog", "Utwórz parafię"), this);
  create_->setObjectName(QStringLiteral("newParishCreate"));
  connect(create_, &QPushButton::clicked, this, &NewParishDialog::submit);
  buttons->addWidget(cancel_);
  buttons->addWidget(create_);
  layout->addLayout(buttons);
}

// Checks the name, locks the form and starts the creation without waiting for it. The form stays
// locked until finishSubmit() reports a failure or closes the dialog.
void NewParishDialog::submit() {
  // Stops a second submission while one is under way, which would create a second parish with its
  // own identifier.
  if (submitting_) return;
  if (fields_[0]->text().trimmed().isEmpty()) {
    nameError_->show();
    return;
  }
  nameError_->hide();
  submitting_ = true;
  error_->hide();
  cancel_->setEnabled(false);
  create_->setEnabled(false);
  create_->setText(QStringLiteral("Tworzenie..."));

  const auto client = currentSupabaseClient();
  // Without a client or a signed-in user the parish is still created, but with no owner, and the
  // write to parishes is skipped.
  const auto user = client ? client->auth().currentUser() : std::nullopt;
  const QDateTime now = platform::system::nowUtc().toUTC();
  ParishConfiguration::Modules modules;
  // A new parish starts with all six modules switched on.
  for (const char *key : {"baptisms", "confirmations", "marriages", "funerals", "intentions", "documents"})
    modules.insert(QLatin1String(key), true);
  // An e-mail left blank falls back to the account's own address, if there is one.
  std::optional<QString> email = parishSwitchField(fields_[8]);
  if (!email && user && !user->email.isEmpty()) email = user->email;
  // The identifier is made here, so the stored configuration, the parishes row and the selection
  // all refer to the same parish. It starts as not synced, with equal creation and update times.
  const ParishConfiguration configuration({.id = QUuid::createUuid().toString(QUuid::WithoutBraces),
                                           .userId = user ? std::optional<QString>(user->id) : std::nullopt,
                                           .name = fields_[0]->text().trimmed(),
                                           .shortName = parishSwitchField(fields_[1]),
                                           .diocese = parishSwitchField(fields_[2]),
                                           .deanery = parishSwitchField(fields_[3]),
                                           .addressStreet = parishSwitchField(fields_[4]),
                                           .addressCity = parishSwitchField(fields_[6]),
                                           .addressPostalCode = parishSwitchField(fields_[5]),
                                           .addressCountry = QStringLiteral("Polska"),
                                           .phoneNumber = parishSwitchField(fields_[7]),
                                           .email = email,
                                           .pdfStylePreference = QStringLiteral("classic"),
                                           .modulesEnabled = modules,
                                           .createdAt = now,
                                           .updatedAt = now,
                                           .isSynced = false,
                                           .isDeleted = false});
  // The container goes along with its lifetime token, as the coroutine cannot tell from the bare
  // pointer whether it still exists. The last argument is true only for a user with a non-empty
  // identifier.
  platform::state::detach(newParishCreate(QPointer<NewParishDialog>(this), &container_, container_.lifetime(),
                                          configuration, client, user && !user->id.isEmpty()));
}

// Ends what submit() began. On failure the form is unlocked with the typed texts kept, so the user
// can try again; on success it closes.
void NewParishDialog::finishSubmit(std::exception_ptr failure, const QString &name) {
  if (failure) {
    // Without this reset submit() would return at its first line and the enabled button would do
    // nothing.
    submitting_ = false;
    cancel_->setEnabled(true);
    create_->setEnabled(true);
    create_->setText(QCoreApplication::translate("ParishSwitchDialog", "Utwórz parafię"));
    error_->setText(QCoreApplication::translate("ParishSwitchDialog", "Błąd podczas tworzenia parafii: %1").arg(describeError(failure)));
    error_->show();
    return;
  }
  // Taken before closing, so that the toast appears on the window that stays open.
  auto *context = parentWidget();
  accept();
  SarvelToast::success(context, QCoreApplication::translate("ParishSwitchDialog", "Pomyślnie dodano parafię „%1”.")
                                    .arg(name));
}


}  // namespace sarvel
