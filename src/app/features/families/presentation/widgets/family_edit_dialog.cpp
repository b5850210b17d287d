#include "features/families/presentation/widgets/family_edit_dialog.h"

#include <QPointer>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/dictation/inline_dictation_button.h"
#include "core/dictation/dictation_form_binder.h"
#include "core/error/exceptions.h"
#include "core/presentation/widgets/app_dialog.h"
#include "core/presentation/widgets/modal_route.h"
#include "core/presentation/widgets/text_editing_controller.h"
#include "core/ui/feedback.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/families/data/repositories/family_repository_impl.h"
#include "features/families/data/services/family_audit_service.h"
#include "features/families/domain/services/household_roles.h"
#include "features/families/presentation/providers/family_providers.h"
#include "features/families/presentation/widgets/family_form_texts.h"
#include "features/families/presentation/widgets/family_member_edit_dialog.h"
#include "features/families/presentation/widgets/sacrament_link_dialog.h"
#include "features/parish_setup/presentation/providers/active_parish_id_provider.h"
#include "platform/state/provider_container.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

std::optional<QString> familyFieldValue(const QLineEdit *field) {
  const QString t = field->text().trimmed();
  return t.isEmpty() ? std::optional<QString>() : std::optional<QString>(t);
}

QLabel *familySectionTitle(const QString &text, QWidget *parent) {
  auto *l = new QLabel(text, parent);
  l->setStyleSheet(QStringLiteral("font-weight: 700; letter-spacing: 1px; color: #5b4a2e;"));
  return l;
}

}  // namespace

FamilyEditDialog::FamilyEditDialog(platform::state::ProviderContainer &container, Family family, bool isNew,
                                   ModalRoute *route, QWidget *parent)
    : QWidget(parent), container_(container), family_(std::move(family)), isNew_(isNew), route_(route) {
  setObjectName(QStringLiteral("familyEditDialog"));
  auto *inner = new QWidget(this);
  auto *column = new QVBoxLayout(inner);
  column->setContentsMargins(0, 0, 0, 0);

  auto *scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *content = new QWidget(scroll);
  auto *body = new QVBoxLayout(content);
  scroll->setWidget(content);
  column->addWidget(scroll, 1);

  auto *card = new QFrame(content);
  card->setObjectName(QStringLiteral("familyHeaderCard"));
  card->setFrameShape(QFrame::StyledPanel);
  auto *grid = new QGridLayout(card);
  grid->addWidget(familySectionTitle(QStringLiteral("DANE KARTOTEKI I ADRES ZAMIESZKANIA"), card), 0, 0, 1, 4);
  const auto field = [card](const char *name, const std::optional<QString> &value, const QString &hint) {
    auto *e = new QLineEdit(value.value_or(QString()), card);
    e->setObjectName(QString::fromLatin1(name));
    e->setPlaceholderText(hint);
    return e;
  };
  const auto labelled = [card](const QString &label, QWidget *w) {
    auto *box = new QWidget(card);
    auto *l = new QVBoxLayout(box);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(label, box));
    l->addWidget(w);
    return box;
  };
  name_ = field("familyName", family_.familyName, QStringLiteral("np. KOWALSCY / RIZAR"));
  weddingField_ = field("familyWeddingDate", std::nullopt, QStringLiteral("—"));
  street_ = field("familyStreet", family_.addressStreet, QString());
  house_ = field("familyHouse", family_.addressHouseNumber, QString());
  house_->setFixedWidth(95);
  apartment_ = field("familyApartment", family_.addressApartmentNumber, QString());
  apartment_->setFixedWidth(95);
  postal_ = field("familyPostalCode", family_.addressPostalCode, QString());
  postal_->setFixedWidth(130);
  city_ = field("familyCity", family_.addressCity, QString());
  notes_ = field("familyNotes", family_.notes, QString());
  attention_ = new QCheckBox(QStringLiteral("Szczególna uwaga — Wymaga troski duszpasterskiej"), card);
  attention_->setObjectName(QStringLiteral("familyAttention"));
  attention_->setChecked(family_.attentionRequired);
  grid->addWidget(labelled(QStringLiteral("Nazwisko Rodziny *"), name_), 1, 0, 1, 3);
  grid->addWidget(labelled(QStringLiteral("Data ślubu kościelnego"), weddingField_), 1, 3);
  grid->addWidget(labelled(QStringLiteral("Ulica"), street_), 2, 0, 1, 2);
  grid->addWidget(labelled(QStringLiteral("Nr domu"), house_), 2, 2);
  grid->addWidget(labelled(QStringLiteral("Nr lokalu"), apartment_), 2, 3);
  grid->addWidget(labelled(QStringLiteral("Kod pocztowy"), postal_), 3, 0);
  grid->addWidget(labelled(QStringLiteral("Miejscowość"), city_), 3, 1, 1, 3);
  grid->addWidget(labelled(QStringLiteral("Uwagi duszpasterskie / Notatki"), notes_), 4, 0, 1, 3);
  grid->addWidget(attention_, 4, 3);
  body->addWidget(card);
  connect(weddingField_, &QLineEdit::editingFinished, this,
          [this] { wedding_ = familyDateFromText(weddingField_->text()); });

  auto *membersHolder = new QWidget(content);
  membersBox_ = new QVBoxLayout(membersHolder);
  membersBox_->setContentsMargins(0, 0, 0, 0);
  body->addWidget(membersHolder);
  body->addStretch();

  error_ = new QLabel(this);
  error_->setObjectName(QStringLiteral("familyEditError"));
  error_->setStyleSheet(QStringLiteral("color: #c62828;"));
  error_->setWordWrap(true);
  error_->hide();
  column->addWidget(error_);
  auto *cancel = new QPushButton(QStringLiteral("Anuluj"), this);
  cancel->setObjectName(QStringLiteral("familyCancel"));
  save_ = new QPushButton(isNew_ ? QStringLiteral("Utwórz kartotekę") : QStringLiteral("Zapisz zmiany"), this);
  save_->setObjectName(QStringLiteral("familySave"));
  save_->setDefault(true);
  AppDialog::Params frame;
  frame.title = isNew_ ? QStringLiteral("Nowa Karta Rodziny") : QStringLiteral("Edycja Kartoteki Rodziny");
  frame.subtitle = QStringLiteral("Oficjalna Karta Parafialna / Karta Kolędowa");
  frame.icon = WidgetIcon::account;
  {
    // The dictation control at the top of the card.
    InlineDictationButton::Params dictation;
    dictation.formType = QStringLiteral("family");
    QPointer<FamilyEditDialog> self(this);
    dictation.onFields = [self](const DictationFields &f) {
      if (self) self->applyDictatedFields(f);
    };
    dictation.onUndo = [self] {
      if (self) self->undoDictation();
    };
    dictation.label = QStringLiteral("Dyktuj kartotekę rodziny lub osoby");
    auto *button = new InlineDictationButton(dictation, inner);
    button->setObjectName(QStringLiteral("familyDictation"));
    column->insertWidget(0, button);
  }
  frame.content = inner;
  frame.actions = std::vector<QWidget *>{cancel, save_};
  frame.width = 960;
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(new AppDialog(frame, this));
  connect(cancel, &QPushButton::clicked, this, [this] {
    if (route_) route_->pop();
  });
  connect(save_, &QPushButton::clicked, this, [this] {
    platform::state::detach([](QCoro::Task<bool> saving) -> QCoro::Task<> { co_await saving; }(save()));
  });

  nameText_ = familyFieldController(name_);
  streetText_ = familyFieldController(street_);
  houseText_ = familyFieldController(house_);
  apartmentText_ = familyFieldController(apartment_);
  postalText_ = familyFieldController(postal_);
  cityText_ = familyFieldController(city_);
  notesText_ = familyFieldController(notes_);

  if (!isNew_) {
    // A stored household's members follow the store.
    QPointer<FamilyEditDialog> self(this);
    auto repository = container_.read(familyRepositoryProvider);
    watching_ = repository->watchMembers(family_.id).listen([self](const Result<std::vector<FamilyMember>> &r) {
      if (!self) return;
      if (r.isSuccess()) self->members_ = r.value();
      self->rebuildMembers();
    });
  }
  if (isNew_) name_->setFocus();
  rebuildMembers();
  scroll->setMinimumHeight(480);
  setMinimumWidth(560);
  setMaximumWidth(960);
}

FamilyEditDialog::~FamilyEditDialog() {
  *alive_ = false;
  watching_.cancel();
}

QCoro::Task<bool> FamilyEditDialog::open(QWidget *context, platform::state::ProviderContainer &container, Family family,
                                         bool isNew) {
  std::function<QWidget *(ModalRoute *)> build = [&container, family, isNew](ModalRoute *route) -> QWidget * {
    return new FamilyEditDialog(container, family, isNew, route);
  };
  auto showing = showPremiumDialog<bool>(context, build);
  const auto result = co_await showing;
  co_return result.value_or(false);
}

QString FamilyEditDialog::errorText() const { return error_->isVisible() ? error_->text() : QString(); }

void FamilyEditDialog::setWeddingDate(std::optional<QDateTime> date) {
  wedding_ = std::move(date);
  weddingField_->setText(familyDateText(wedding_, QString()));
}

FamilyMember FamilyEditDialog::newMember(const QString &function, const QString &role) const {
  FamilyMember m = FamilyMember::initial(family_.id);
  m.memberRole = role;
  m.function = function;
  m.lastName = name_->text().trimmed();
  if (role == QLatin1String("parent")) m.weddingDate = wedding_;
  return m;
}

void FamilyEditDialog::rebuildMembers() {
  while (auto *item = membersBox_->takeAt(0)) {
    if (auto *w = item->widget()) w->deleteLater();
    delete item;
  }
  const HouseholdRoles roles = HouseholdRoles::of(members_);
  auto *parents = new QFrame;
  parents->setObjectName(QStringLiteral("familyParentsCard"));
  parents->setFrameShape(QFrame::StyledPanel);
  auto *p = new QVBoxLayout(parents);
  p->addWidget(familySectionTitle(QStringLiteral("RODZICE / GŁOWA DOMU (MAŁŻONKOWIE)"), parents));
  p->addWidget(parentSlot(QStringLiteral("MĄŻ / OJCIEC"), QStringLiteral("M."), roles.father, QStringLiteral("Ojciec / Mąż")));
  p->addWidget(parentSlot(QStringLiteral("ŻONA / MATKA (panieńskie)"), QStringLiteral("Ż."), roles.mother,
                          QStringLiteral("Matka / Żona")));
  membersBox_->addWidget(parents);

  const auto listCard = [this](const char *name, const QString &title, const std::vector<FamilyMember> &list,
                               const QString &button, const QString &function, const QString &role,
                               const QString &empty) {
    auto *card = new QFrame;
    card->setObjectName(QString::fromLatin1(name));
    card->setFrameShape(QFrame::StyledPanel);
    auto *l = new QVBoxLayout(card);
    auto *head = new QHBoxLayout;
    head->addWidget(familySectionTitle(title, card));
    head->addStretch();
    auto *add = new QPushButton(button, card);
    add->setObjectName(QString::fromLatin1(name) + QStringLiteral("Add"));
    connect(add, &QPushButton::clicked, this, [this, function, role] { addMemberVia(function, role); });
    head->addWidget(add);
    l->addLayout(head);
    if (list.empty()) l->addWidget(new QLabel(empty, card));
    for (std::size_t i = 0; i < list.size(); ++i) l->addWidget(memberRow(int(i) + 1, list[i]));
    return card;
  };
  membersBox_->addWidget(listCard("familyChildrenCard",
                                  QStringLiteral("DZIECI (") + QString::number(roles.children.size()) + QStringLiteral(")"),
                                  roles.children, QStringLiteral("Dodaj dziecko"), QStringLiteral("Dziecko"),
                                  QStringLiteral("child"),
                                  QStringLiteral("Brak wpisanych dzieci w kartotece rodziny. Kliknij przycisk powyżej, aby dodać dziecko.")));
  membersBox_->addWidget(listCard("familyOthersCard",
                                  QStringLiteral("INNI DOMOWNICY / DALSZA RODZINA (") +
                                      QString::number(roles.others.size()) + QStringLiteral(")"),
                                  roles.others, QStringLiteral("Dodaj domownika"), QStringLiteral("Domownik"),
                                  QStringLiteral("other"), QStringLiteral("Brak innych domowników pod tym adresem.")));
}

QWidget *FamilyEditDialog::parentSlot(const QString &title, const QString &letter,
                                      const std::optional<FamilyMember> &member, const QString &function) {
  auto *slot = new QWidget;
  auto *l = new QHBoxLayout(slot);
  auto *avatar = new QLabel(letter, slot);
  avatar->setFixedSize(32, 32);
  avatar->setAlignment(Qt::AlignCenter);
  avatar->setStyleSheet(QStringLiteral("border-radius: 16px; background: #efe6d2; font-weight: 700;"));
  l->addWidget(avatar);
  if (!member) {
    l->addWidget(new QLabel(QStringLiteral("Brak wpisu dla: ") + title, slot), 1);
    auto *fill = new QPushButton(QStringLiteral("Uzupełnij (") + letter + QStringLiteral(")"), slot);
    fill->setObjectName(QStringLiteral("fillParent_") + letter.left(1));
    connect(fill, &QPushButton::clicked, this, [this, function] { addMemberVia(function, QStringLiteral("parent")); });
    l->addWidget(fill);
    return slot;
  }
  QString line = familyDateText(member->dateOfBirth) + QLatin1Char(' ') +
                 familyAgeText(member->dateOfBirth, platform::system::nowUtc().toLocalTime().date());
  if (!member->placeOfBirth.value_or(QString()).isEmpty()) line += QStringLiteral(", m. ur. ") + *member->placeOfBirth;
  auto *text = new QLabel(title + QStringLiteral("\n") + (member->firstName + QLatin1Char(' ') + member->lastName).toUpper() +
                              QStringLiteral("\n") + line,
                          slot);
  text->setObjectName(QStringLiteral("parentSlot_") + letter.left(1));
  l->addWidget(text, 1);
  auto *edit = new QPushButton(QStringLiteral("Edytuj dane"), slot);
  auto *remove = new QPushButton(QStringLiteral("Usuń osobę"), slot);
  const FamilyMember m = *member;
  connect(edit, &QPushButton::clicked, this, [this, m] { editMemberVia(m); });
  connect(remove, &QPushButton::clicked, this, [this, m] { confirmDelete(m); });
  l->addWidget(edit);
  l->addWidget(remove);
  return slot;
}

QWidget *FamilyEditDialog::memberRow(int position, const FamilyMember &member) {
  auto *row = new QWidget;
  row->setObjectName(QStringLiteral("memberRow_") + member.id);
  auto *l = new QHBoxLayout(row);
  l->addWidget(new QLabel(QString::number(position) + QLatin1Char('.'), row));
  QString name = member.firstName + QLatin1Char(' ') + member.lastName;
  if (member.isDeceased) name += QStringLiteral("  † Zm.");
  auto *text = new QLabel(name + QStringLiteral("\n") + familyDateText(member.dateOfBirth) + QLatin1Char(' ') +
                              familyAgeText(member.dateOfBirth, platform::system::nowUtc().toLocalTime().date()),
                          row);
  l->addWidget(text, 1);
  const QString role = !member.function.isEmpty() ? member.function : member.memberRole.value_or(QStringLiteral("Domownik"));
  l->addWidget(new QLabel(role, row));
  const QString function = member.function.toLower();
  l->addLayout(SacramentLinkDialog::badges(row, container_, member,
                                           member.memberRole.value_or(QString()) == QLatin1String("parent") ||
                                               function.contains(QStringLiteral("mąż")) ||
                                               function.contains(QStringLiteral("żona"))));
  auto *edit = new QPushButton(QStringLiteral("Edytuj dane"), row);
  auto *remove = new QPushButton(QStringLiteral("Usuń osobę"), row);
  connect(edit, &QPushButton::clicked, this, [this, member] { editMemberVia(member); });
  connect(remove, &QPushButton::clicked, this, [this, member] { confirmDelete(member); });
  l->addWidget(edit);
  l->addWidget(remove);
  return row;
}

void FamilyEditDialog::addMemberVia(const QString &function, const QString &role) {
  QPointer<FamilyEditDialog> self(this);
  const FamilyMember start = newMember(function, role);
  const QString familyId = family_.id;
  std::function<QWidget *(ModalRoute *)> build = [self, start, familyId](ModalRoute *route) -> QWidget * {
    return new FamilyMemberEditDialog(familyId, start, [self](const FamilyMember &m) {
      if (self) platform::state::detach(self->memberAdded(m));
    }, route);
  };
  platform::state::detach([](QWidget *context, std::function<QWidget *(ModalRoute *)> b) -> QCoro::Task<> {
    auto showing = showPremiumDialog<bool>(context, b);
    co_await showing;
  }(this, build));
}

void FamilyEditDialog::editMemberVia(const FamilyMember &member) {
  QPointer<FamilyEditDialog> self(this);
  const QString familyId = family_.id;
  std::function<QWidget *(ModalRoute *)> build = [self, member, familyId](ModalRoute *route) -> QWidget * {
    return new FamilyMemberEditDialog(familyId, member, [self](const FamilyMember &m) {
      if (self) platform::state::detach(self->memberEdited(m));
    }, route);
  };
  platform::state::detach([](QWidget *context, std::function<QWidget *(ModalRoute *)> b) -> QCoro::Task<> {
    auto showing = showPremiumDialog<bool>(context, b);
    co_await showing;
  }(this, build));
}

void FamilyEditDialog::confirmDelete(const FamilyMember &member) {
  QPointer<FamilyEditDialog> self(this);
  platform::state::detach([](QPointer<FamilyEditDialog> self, FamilyMember m) -> QCoro::Task<> {
    ConfirmDialogOptions options;
    options.content = QStringLiteral("Czy na pewno chcesz usunąć z kartoteki: ") + m.firstName + QLatin1Char(' ') +
                      m.lastName + QStringLiteral(" (") + m.function + QStringLiteral(")?");
    options.confirmLabel = QStringLiteral("Usuń");
    options.isDestructive = true;
    auto asking = showCustomConfirmDialog(self, QStringLiteral("Potwierdź usunięcie"), options);
    const auto answer = co_await asking;
    if (!self || !answer.value_or(false)) co_return;
    auto deleting = self->memberDeleted(m.id);
    co_await deleting;
  }(self, member));
}

QCoro::Task<> FamilyEditDialog::memberAdded(FamilyMember member) {
  auto alive = alive_;
  if (member.weddingDate && !wedding_) setWeddingDate(member.weddingDate);
  if (isNew_) {
    members_.push_back(member);
    rebuildMembers();
    co_return;
  }
  auto repository = container_.read(familyRepositoryProvider);
  auto adding = repository->addMember(std::move(member));
  co_await adding;
}

QCoro::Task<> FamilyEditDialog::memberEdited(FamilyMember member) {
  auto alive = alive_;
  if (member.weddingDate) setWeddingDate(member.weddingDate);
  if (isNew_) {
    for (auto &m : members_)
      if (m.id == member.id) m = member;
    rebuildMembers();
    co_return;
  }
  auto repository = container_.read(familyRepositoryProvider);
  auto updating = repository->updateMember(std::move(member));
  co_await updating;
}

QCoro::Task<> FamilyEditDialog::memberDeleted(QString memberId) {
  auto alive = alive_;
  if (isNew_) {
    std::erase_if(members_, [&memberId](const FamilyMember &m) { return m.id == memberId; });
    rebuildMembers();
    co_return;
  }
  auto repository = container_.read(familyRepositoryProvider);
  auto deleting = repository->deleteMember(std::move(memberId));
  co_await deleting;
}

QCoro::Task<> FamilyEditDialog::logAudit(QString action, QString description, QString familyId, QString parishId) {
  auto logging = logFamilyAction(container_, std::move(action), std::move(description), std::move(familyId),
                                 std::move(parishId));
  co_await logging;
}

QCoro::Task<bool> FamilyEditDialog::save() {
  QPointer<FamilyEditDialog> self(this);
  auto alive = alive_;
  const QString name = name_->text().trimmed();
  if (name.isEmpty()) {
    showWarning(this, QStringLiteral("Nazwisko rodziny jest wymagane."));
    error_->setText(QStringLiteral("Nazwisko rodziny jest wymagane."));
    error_->show();
    co_return false;
  }
  if (saving_) co_return false;
  saving_ = true;
  save_->setEnabled(false);
  error_->hide();
  Family f = family_;
  if (f.parishId.isEmpty()) f.parishId = container_.read(activeParishIdProvider).value_or(QString());
  f.familyName = name;
  f.addressStreet = familyFieldValue(street_);
  f.addressHouseNumber = familyFieldValue(house_);
  f.addressApartmentNumber = familyFieldValue(apartment_);
  f.addressPostalCode = familyFieldValue(postal_);
  f.addressCity = familyFieldValue(city_);
  f.notes = familyFieldValue(notes_);
  f.attentionRequired = attention_->isChecked();
  f.updatedAt = platform::system::nowUtc().toUTC();
  f.isSynced = false;
  auto &notifier = container_.notifier(familyNotifierProvider);
  std::optional<QString> failure;
  QString description, toast;
  const int count = int(members_.size());
  if (isNew_) {
    // The household and its members in one transaction: both or neither.
    auto writing = notifier.addFamilyWithMembers(f, members_);
    failure = co_await writing;
    description = QStringLiteral("Utworzono nową kartotekę rodziny: ") + name + QStringLiteral(" z liczbą osób: ") +
                  QString::number(count);
    toast = QStringLiteral("Pomyślnie utworzono kartotekę rodziny: ") + name + QStringLiteral(" (") +
            QString::number(count) + QStringLiteral(" osób).");
  } else {
    auto writing = notifier.updateFamily(f);
    const bool ok = co_await writing;
    if (!ok) failure = notifier.mounted() ? notifier.state().errorMessage.value_or(QString()) : QString();
    description = QStringLiteral("Zaktualizowano dane kartoteki rodziny: ") + name;
    toast = QStringLiteral("Zaktualizowano kartotekę rodziny: ") + name + QStringLiteral(".");
  }
  if (!*alive || !self) co_return false;
  if (failure) {
    // Nothing more is written: no members, no audit entry; the dialog stays open.
    saving_ = false;
    save_->setEnabled(true);
    error_->setText(QStringLiteral("Błąd podczas zapisywania: ") + *failure);
    error_->show();
    showInfoError(this, error_->text());
    co_return false;
  }
  try {
    auto logging = logAudit(isNew_ ? QStringLiteral("create") : QStringLiteral("update"), description, f.id, f.parishId);
    co_await logging;
  } catch (...) {
    if (!*alive || !self) co_return false;
    saving_ = false;
    save_->setEnabled(true);
    error_->setText(QStringLiteral("Błąd podczas zapisywania: ") + describeError(std::current_exception()));
    error_->show();
    co_return false;
  }
  if (!*alive || !self) co_return true;
  showInfoSuccess(this, toast);
  saving_ = false;
  if (route_) route_->pop(true);
  co_return true;
}

FieldMergeReport FamilyEditDialog::applyDictatedFields(const QVariantMap &map) {
  if (map.isEmpty()) return {};
  if (!snapshot_) {
    QVariantMap s;
    s[QStringLiteral("familyName")] = name_->text();
    s[QStringLiteral("street")] = street_->text();
    s[QStringLiteral("house")] = house_->text();
    s[QStringLiteral("apartment")] = apartment_->text();
    s[QStringLiteral("postalCode")] = postal_->text();
    s[QStringLiteral("city")] = city_->text();
    s[QStringLiteral("notes")] = notes_->text();
    snapshot_ = s;
  }
  auto binder = DictationFormBinder::fromMap(filled_, map);
  binder.bindText(nameText_, QStringLiteral("family_name"), QStringLiteral("familyName"),
                  {QStringLiteral("family"), QStringLiteral("nazwisko"), QStringLiteral("last_name"),
                   QStringLiteral("nazwa_rodziny")});
  binder.bindText(streetText_, QStringLiteral("street"), QStringLiteral("street"),
                  {QStringLiteral("address_street"), QStringLiteral("ulica")});
  binder.bindText(houseText_, QStringLiteral("house_number"), QStringLiteral("house"),
                  {QStringLiteral("house"), QStringLiteral("nr_domu"), QStringLiteral("numer_domu")});
  binder.bindText(apartmentText_, QStringLiteral("apartment_number"), QStringLiteral("apartment"),
                  {QStringLiteral("apartment"), QStringLiteral("nr_mieszkania"), QStringLiteral("numer_mieszkania"),
                   QStringLiteral("lokal"), QStringLiteral("flat")});
  binder.bindText(postalText_, QStringLiteral("postal_code"), QStringLiteral("postalCode"),
                  {QStringLiteral("zip"), QStringLiteral("zip_code"), QStringLiteral("kod_pocztowy"), QStringLiteral("kod")});
  binder.bindText(cityText_, QStringLiteral("city"), QStringLiteral("city"),
                  {QStringLiteral("town"), QStringLiteral("miasto"), QStringLiteral("miejscowosc"),
                   QStringLiteral("miejscowość")});
  binder.bindNotes({QStringLiteral("notes"), QStringLiteral("comments"), QStringLiteral("uwagi"), QStringLiteral("opis")},
                   notesText_);
  binder.bindCustom({QStringLiteral("date_of_marriage"), QStringLiteral("data_slubu"), QStringLiteral("data_ślubu"),
                     QStringLiteral("slub")},
                    QStringLiteral("wedding_date"),
                    [this](const QString &value) {
                      const auto d = DictationFormBinder::parseFlexibleDate(value);
                      if (d.date) setWeddingDate(QDateTime(*d.date, QTime(0, 0), Qt::LocalTime));
                    },
                    true, std::nullopt, QStringLiteral("weddingDate"));
  // Dictation may add whole members to a household not stored yet.
  const QVariant list = map.value(QStringLiteral("members"));
  if (isNew_ && list.typeId() == QMetaType::QVariantList) {
    for (const QVariant &element : list.toList()) {
      if (element.typeId() != QMetaType::QVariantMap) continue;
      const QVariantMap e = element.toMap();
      const auto textOf = [&e](std::initializer_list<const char *> keys) {
        for (const char *k : keys)
          if (const auto v = DictationFormBinder::textOf(e.value(QString::fromLatin1(k)))) return *v;
        return QString();
      };
      const QString first = textOf({"first_name", "name"});
      if (first.isEmpty()) continue;
      QString last = textOf({"last_name", "surname"});
      if (last.isEmpty()) last = name_->text().trimmed();
      QString role = textOf({"role"});
      if (role.isEmpty()) role = QStringLiteral("other");
      QString function = textOf({"function", "rola"});
      if (function.isEmpty())
        function = role == QLatin1String("parent")  ? QStringLiteral("Rodzic")
                   : role == QLatin1String("child") ? QStringLiteral("Dziecko")
                                                    : QStringLiteral("Domownik");
      FamilyMember m = FamilyMember::initial(family_.id);
      m.firstName = first;
      m.lastName = last;
      m.memberRole = role;
      m.function = function;
      m.weddingDate = wedding_;
      members_.push_back(m);
    }
    rebuildMembers();
  }
  return binder.finish();
}

void FamilyEditDialog::undoDictation() {
  if (!snapshot_) return;
  const QVariantMap &s = *snapshot_;
  name_->setText(s.value(QStringLiteral("familyName")).toString());
  street_->setText(s.value(QStringLiteral("street")).toString());
  house_->setText(s.value(QStringLiteral("house")).toString());
  apartment_->setText(s.value(QStringLiteral("apartment")).toString());
  postal_->setText(s.value(QStringLiteral("postalCode")).toString());
  city_->setText(s.value(QStringLiteral("city")).toString());
  notes_->setText(s.value(QStringLiteral("notes")).toString());
  filled_.clear();
  snapshot_.reset();
}

}  // namespace sarvel
