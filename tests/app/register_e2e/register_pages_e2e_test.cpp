// A register page of one desk against the local back end: an entry added,
// edited and deleted with the bulk bar (and brought back by the undo) reaches
// the back end, and the second desk's page shows the result. One body for
// every register; each register's traits say how its form is filled and what
// its rows must hold.

#include "app/register_e2e/register_e2e_fixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/widgets/forms/text_editing_controller.h"
#include "features/sacraments/confirmations/data/repositories/confirmation_repository_impl.h"
#include "features/sacraments/confirmations/presentation/pages/confirmations_list_page.h"
#include "features/sacraments/confirmations/presentation/providers/confirmation_list_providers.h"
#include "features/sacraments/confirmations/presentation/widgets/confirmation_form_dialog.h"
#include "features/sacraments/first_communions/data/repositories/first_communion_repository_impl.h"
#include "features/sacraments/first_communions/presentation/pages/first_communions_list_page.h"
#include "features/sacraments/first_communions/presentation/providers/first_communion_list_providers.h"
#include "features/sacraments/first_communions/presentation/widgets/first_communion_form_dialog.h"
#include "features/sacraments/funerals/data/repositories/funeral_repository_impl.h"
#include "features/sacraments/funerals/presentation/pages/funerals_list_page.h"
#include "features/sacraments/funerals/presentation/providers/funeral_providers.h"
#include "features/sacraments/funerals/presentation/widgets/funeral_form_dialog.h"
#include "features/sacraments/marriages/data/repositories/marriage_repository_impl.h"
#include "features/sacraments/marriages/presentation/pages/marriages_list_page.h"
#include "features/sacraments/marriages/presentation/providers/marriage_providers.h"
#include "features/sacraments/marriages/presentation/widgets/marriage_edit_dialog.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Keystrokes into the form's field of that name, after clearing it.
void registerE2eType(QWidget *root, const char *name, const QString &text) {
  // The multi-line kind is tried first, then the single-line one, so callers need not know which a
  // form uses. A missing field ends this function only; the scenario checks for that after filling
  // a form.
  QWidget *field = root->findChild<QPlainTextEdit *>(QString::fromLatin1(name));
  if (!field) field = root->findChild<QLineEdit *>(QString::fromLatin1(name));
  ASSERT_NE(field, nullptr) << name;
  // Without this an edit would add to the old text: "Ewa Kowalska" would stay in front of or
  // behind "Maria Wójcik".
  eraseField(field);
  typeInto(field, text);
}

// For texts with Polish letters. Read as Latin-1, "Żak" would become four characters instead of
// three, because its first letter takes two bytes in UTF-8. Object names, paths and tables are
// plain ASCII and go through fromLatin1.
QString registerE2eText(const char *utf8) { return QString::fromUtf8(utf8); }

// Per register: the page, its form, the two entries (the first is kept, the
// second deleted), the edit, and what the second desk must receive.
struct MarriagesE2e {
  using Page = MarriagesListPage;
  using Entity = Marriage;
  using Form = MarriageEditDialog;
  // The key looked up in the page registry; it has to match the registered name exactly.
  static constexpr const char *pageClass = "MarriagesListPage";
  static constexpr const char *path = "/marriages";
  static constexpr const char *table = "marriages";
  // Only names the picture of the second desk's page.
  static constexpr const char *slug = "marriages";
  static constexpr const char *addButton = "marriageAddButton";
  static constexpr const char *formName = "marriageEditDialog";
  // The same dialog serves adding and editing here, so the scenario must see the old one destroyed
  // before it waits for the next.
  static constexpr const char *editFormName = "marriageEditDialog";
  // Compared with the husband's last name alone, although fill types first and last name into one
  // field.
  static constexpr const char *kept = "Zając";
  static constexpr const char *deleted = "Kos";
  // Checked on the back end once both entries are there.
  static constexpr bool deskWritesUpdatedBy = true;
  // Null makes the scenario skip the search for an added text in the back end's row.
  static constexpr const char *addedRemoteText = nullptr;
  static constexpr const char *editField = "wifeWitness";
  // Must not occur in the entry as first filled, or the wait for the edit to reach the back end
  // would succeed before the edit arrived.
  static constexpr const char *editValue = "Maria Wójcik";
  static constexpr const char *laterNotes = "Ślub przeniesiony";

  // Entry 0 is the one kept and entry 1 the one deleted, so the order of these arrays has to agree
  // with the two names above. The bride's witness is left empty for the later edit.
  static void fill(Form *f, int entry) {
    const char *husbands[] = {"Marek Zając", "Adam Kos"};
    const char *wives[] = {"Zofia Lis", "Ewa Wrona"};
    registerE2eType(f, "husbandName", registerE2eText(husbands[entry]));
    registerE2eType(f, "wifeName", registerE2eText(wives[entry]));
    registerE2eType(f, "husbandWitness", QStringLiteral("Adam Nowicki"));
  }
  // Returns a copy, which keeps its values when the page reloads its rows; empty when no row has
  // that name.
  static std::optional<Entity> shown(Page *page, const QString &lastName) {
    for (const auto &row : page->shownRows())
      if (row.marriage.husbandLastName == lastName) return row.marriage;
    return std::nullopt;
  }
  // Shows that the dialog opened on the kept entry and not blank or on the other one.
  static void checkEditForm(Form *edit) {
    EXPECT_EQ(edit->controller("husbandName")->text(), registerE2eText("Marek Zając"));
  }
  // One witness comes from the edit and the other from the first filling, so this also shows that
  // the edit left the rest alone. The certificate number was not typed in, so it is compared with
  // what the first desk showed.
  static void checkReceived(const Entity &received, const Entity &kept) {
    EXPECT_EQ(received.wifeWitnessName, registerE2eText("Maria Wójcik"));
    EXPECT_EQ(received.husbandWitnessName, QString("Adam Nowicki"));
    EXPECT_EQ(received.certificateNumber, kept.certificateNumber);
  }
  static Entity changeNotes(platform::state::ProviderContainer &c, const QString &id, const QString &notes) {
    auto repository = c.read(marriageScreenRepositoryProvider);
    // Read afresh, because the copy taken from the page predates the edit; writing that one back
    // would put the old witness in place again.
    Entity later = await(repository->getMarriage(id)).value();
    later.notes = notes;
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(await(repository->updateMarriage(later)).isSuccess());
    return later;
  }
  static void closeLive() { MarriageRepositoryImpl::cancelLiveSubscription(); }
};

// Differs from the marriages in that the page's rows are the entities themselves and editing opens
// a dialog under another name than adding.
struct ConfirmationsE2e {
  using Page = ConfirmationsListPage;
  using Entity = Confirmation;
  using Form = ConfirmationFormDialog;
  static constexpr const char *pageClass = "ConfirmationsListPage";
  static constexpr const char *path = "/confirmations";
  static constexpr const char *table = "confirmations";
  static constexpr const char *slug = "confirmations";
  static constexpr const char *addButton = "confirmationAddButton";
  static constexpr const char *formName = "confirmationFormDialog";
  static constexpr const char *editFormName = "confirmationEditDialog";
  static constexpr const char *kept = "Żak";
  // The same surname occurs in the bishop's name, which does no harm because rows are matched by
  // lastName alone.
  static constexpr const char *deleted = "Nowak";
  static constexpr bool deskWritesUpdatedBy = false;
  // Looked for in the kept entry's back-end row after adding, in place of the updated_by check
  // that is switched off here.
  static constexpr const char *addedRemoteText = "bp Marek Nowak";
  // This field is already filled with "Ewa Kowalska" when the entry is added, so the edit replaces
  // a value instead of filling a blank.
  static constexpr const char *editField = "witnessName";
  static constexpr const char *editValue = "Maria Wójcik";
  static constexpr const char *laterNotes = "Przeniesione z innej parafii";

  static void fill(Form *f, int entry) {
    const char *first[] = {"Łucja", "Ola"};
    registerE2eType(f, "firstName", registerE2eText(first[entry]));
    registerE2eType(f, "lastName", registerE2eText(entry == 0 ? kept : deleted));
    registerE2eType(f, "bishopPerforming", QStringLiteral("bp Marek Nowak"));
    registerE2eType(f, "witnessName", QStringLiteral("Ewa Kowalska"));
    // Set through the form's field store and not by keystrokes, unlike the fields around it.
    f->fields().setText("confirmationDate", "15.06.2024");
    // Gives the entries different numbers: entry 0 gets "1/2024" and entry 1 "2/2024". The first
    // is what checkReceived expects on the second desk.
    registerE2eType(f, "certificateNumber", QStringLiteral("%1/2024").arg(entry + 1));
  }
  static std::optional<Entity> shown(Page *page, const QString &lastName) {
    for (const auto &row : page->shownRows())
      if (row.lastName == lastName) return row;
    return std::nullopt;
  }
  static void checkEditForm(Form *edit) { EXPECT_EQ(edit->fields().text("lastName"), registerE2eText("Żak")); }
  // The kept entry is not needed, since each value compared here was typed by fill or by the edit
  // and is known in advance.
  static void checkReceived(const Entity &received, const Entity &) {
    EXPECT_EQ(received.firstName, registerE2eText("Łucja"));
    EXPECT_EQ(received.witness, registerE2eText("Maria Wójcik"));
    EXPECT_EQ(received.givenBy, QString("bp Marek Nowak"));
    EXPECT_EQ(received.certificateNumber, "1/2024");
  }
  static Entity changeNotes(platform::state::ProviderContainer &c, const QString &id, const QString &notes) {
    auto repository = c.read(confirmationScreenRepositoryProvider);
    // Loaded again so that the witness changed by the edit survives this update.
    Entity later = await(repository->getConfirmation(id)).value();
    later.notes = notes;
    EXPECT_TRUE(await(repository->updateConfirmation(later)).isSuccess());
    return later;
  }
  static void closeLive() { ConfirmationRepositoryImpl::closeRealtimeStream(); }
};

// Adding and editing share one dialog name here, so the edit check also asks the form which of the
// two it is.
struct FirstCommunionsE2e {
  using Page = FirstCommunionsListPage;
  using Entity = FirstCommunion;
  using Form = FirstCommunionFormDialog;
  static constexpr const char *pageClass = "FirstCommunionsListPage";
  static constexpr const char *path = "/first-communions";
  static constexpr const char *table = "first_communions";
  static constexpr const char *slug = "first_communions";
  static constexpr const char *addButton = "firstCommunionAddButton";
  static constexpr const char *formName = "firstCommunionFormDialog";
  static constexpr const char *editFormName = "firstCommunionFormDialog";
  static constexpr const char *kept = "Żak";
  static constexpr const char *deleted = "Nowak";
  static constexpr bool deskWritesUpdatedBy = false;
  static constexpr const char *addedRemoteText = "SP 3 w Toruniu";
  static constexpr const char *editField = "className";
  // The class is left out when the entry is added, so finding this text in the back end's row
  // proves the edit arrived.
  static constexpr const char *editValue = "IV B";
  static constexpr const char *laterNotes = "Przystąpił w innej grupie";

  static void fill(Form *f, int entry) {
    const char *first[] = {"Łucja", "Ola"};
    registerE2eType(f, "firstName", registerE2eText(first[entry]));
    registerE2eType(f, "lastName", registerE2eText(entry == 0 ? kept : deleted));
    registerE2eType(f, "schoolName", QStringLiteral("SP 3 w Toruniu"));
    // Day first: this must come back as 12 May. Read month first it would be 5 December, and the
    // date check in checkReceived would fail.
    f->fields().setText("communionDate", "12.05.2024");
    registerE2eType(f, "certificateNumber", QStringLiteral("%1/2024").arg(entry + 1));
  }
  static std::optional<Entity> shown(Page *page, const QString &lastName) {
    for (const auto &row : page->shownRows())
      if (row.lastName == lastName) return row;
    return std::nullopt;
  }
  static void checkEditForm(Form *edit) {
    EXPECT_EQ(edit->fields().text("lastName"), registerE2eText("Żak"));
    // Last name alone could be right in a form that would save a new entry; this makes sure it
    // will change the existing one.
    EXPECT_TRUE(edit->isEdit());
  }
  static void checkReceived(const Entity &received, const Entity &) {
    EXPECT_EQ(received.firstName, registerE2eText("Łucja"));
    EXPECT_EQ(received.className, QString("IV B"));
    EXPECT_EQ(received.schoolName, QString("SP 3 w Toruniu"));
    EXPECT_EQ(received.communionDate.date(), QDate(2024, 5, 12));
    EXPECT_EQ(received.certificateNumber, "1/2024");
  }
  static Entity changeNotes(platform::state::ProviderContainer &c, const QString &id, const QString &notes) {
    auto repository = c.read(firstCommunionScreenRepositoryProvider);
    // Starts from the stored record, which already holds the edited class, so only the notes
    // change.
    Entity later = await(repository->getFirstCommunion(id)).value();
    later.notes = notes;
    EXPECT_TRUE(await(repository->updateFirstCommunion(later)).isSuccess());
    return later;
  }
  static void closeLive() { FirstCommunionRepositoryImpl::closeRealtimeStream(); }
};

// Edits the notes, the same field the later change overwrites. The received entry is therefore
// checked before changeNotes runs, while the notes still hold the edit's text.
struct FuneralsE2e {
  using Page = FuneralsListPage;
  using Entity = Funeral;
  using Form = FuneralFormDialog;
  static constexpr const char *pageClass = "FuneralsListPage";
  static constexpr const char *path = "/funerals";
  static constexpr const char *table = "funerals";
  static constexpr const char *slug = "funerals";
  static constexpr const char *addButton = "funeralAddButton";
  static constexpr const char *formName = "funeralFormDialog";
  static constexpr const char *editFormName = "funeralFormDialog";
  static constexpr const char *kept = "Zając";
  static constexpr const char *deleted = "Kos";
  static constexpr bool deskWritesUpdatedBy = true;
  static constexpr const char *addedRemoteText = nullptr;
  static constexpr const char *editField = "notes";
  static constexpr const char *editValue = "Pochowany obok żony";
  static constexpr const char *laterNotes = "Pogrzeb przeniesiony na sobotę";

  // Leaves the notes empty, so the edit's text cannot be in the back end's row beforehand.
  static void fill(Form *f, int entry) {
    const char *first[] = {"Marek", "Adam"};
    registerE2eType(f, "deceasedFirstName", registerE2eText(first[entry]));
    registerE2eType(f, "deceasedLastName", registerE2eText(entry == 0 ? kept : deleted));
    registerE2eType(f, "cemeteryName", QStringLiteral("Cmentarz parafialny"));
    // Goes through the form's text controller, so no keystrokes are sent for the date.
    f->controller("funeralDate")->setText(QStringLiteral("20.05.2024"));
  }
  static std::optional<Entity> shown(Page *page, const QString &lastName) {
    for (const auto &row : page->shownRows())
      if (row.deceasedLastName == lastName) return row;
    return std::nullopt;
  }
  static void checkEditForm(Form *edit) {
    EXPECT_EQ(edit->controller("deceasedLastName")->text(), registerE2eText("Zając"));
  }
  static void checkReceived(const Entity &received, const Entity &kept) {
    EXPECT_EQ(received.deceasedFirstName, "Marek");
    EXPECT_EQ(received.notes, registerE2eText("Pochowany obok żony"));
    EXPECT_EQ(received.cemeteryName, QString("Cmentarz parafialny"));
    EXPECT_EQ(received.funeralDate.date(), QDate(2024, 5, 20));
    // No act number is typed, so the number the first desk's page showed is the one to compare
    // with.
    EXPECT_EQ(received.funeralActNumber, kept.funeralActNumber);
  }
  static Entity changeNotes(platform::state::ProviderContainer &c, const QString &id, const QString &notes) {
    auto repository = c.read(funeralScreenRepositoryProvider);
    // One dereference more than in the other registers: the result's value is itself a holder of
    // the funeral, and the record has to exist for this to be valid.
    Entity later = *await(repository->getFuneral(id)).value();
    later.notes = notes;
    EXPECT_TRUE(await(repository->updateFuneral(later)).isSuccess());
    return later;
  }
  static void closeLive() { FuneralRepositoryImpl::closeRealtimeSubscription(); }
};

// What the scenario needs of a register, at run time: its names and texts
// (from the traits) and the calls that name its page, form or entity, which
// RegisterE2eKindOf forwards. The scenario is compiled once, not per register.
class RegisterE2eKind {
 public:
  // These point at the traits' string literals, which last as long as the program, so nothing here
  // owns or frees them.
  const char *pageClass, *path, *table, *slug, *addButton, *formName, *editFormName, *kept, *deleted;
  bool deskWritesUpdatedBy;
  const char *addedRemoteText, *editField, *editValue, *laterNotes;

  virtual ~RegisterE2eKind() = default;
  // The register's page on that desk (null when the registry does not build it).
  virtual QWidget *openPage(RegisterE2eDevice &d) = 0;
  virtual std::size_t shownCount(QWidget *page) = 0;
  virtual bool isShown(QWidget *page, const char *lastName) = 0;
  // The shown form of that name, once it has its content (the forms that load it say so).
  virtual QWidget *form(RegisterE2eDevice &d, const char *name) = 0;
  // The entry is 0 for the kept one or 1 for the deleted one; the traits index two-element arrays
  // with it.
  virtual void fill(QWidget *form, int entry) = 0;
  virtual void save(QWidget *form) = 0;
  virtual void checkEditForm(QWidget *form) = 0;
  // Keeps the two entries the page shows (false when one is missing), then their ids.
  virtual bool takeEntries(QWidget *page) = 0;
  // Valid only after takeEntries has returned true, and so are deletedId, editKept, checkReceived
  // and changeNotes.
  virtual QString keptId() const = 0;
  virtual QString deletedId() const = 0;
  virtual void editKept(QWidget *page) = 0;
  virtual void toggleSelected(QWidget *page, const QString &id) = 0;
  // The kept entry as the other desk's page shows it, checked against what the first desk stored.
  virtual QString checkReceived(QWidget *page) = 0;
  // A later change of the kept entry's notes through the desk's repository, and
  // whether the page shows the kept entry with those notes.
  virtual void changeNotes(platform::state::ProviderContainer &c, const QString &notes) = 0;
  virtual bool showsLaterNotes(QWidget *page) = 0;
  virtual void closeLive() = 0;

 protected:
  template <typename R>
  void takeTexts() {
    // The members have no initial values of their own, so a text added to the class must also be
    // copied here, or it is read uninitialised.
    pageClass = R::pageClass;
    path = R::path;
    table = R::table;
    slug = R::slug;
    addButton = R::addButton;
    formName = R::formName;
    editFormName = R::editFormName;
    kept = R::kept;
    deleted = R::deleted;
    deskWritesUpdatedBy = R::deskWritesUpdatedBy;
    addedRemoteText = R::addedRemoteText;
    editField = R::editField;
    editValue = R::editValue;
    laterNotes = R::laterNotes;
  }
};

// Carries the scenario's state for one register: the two entries as first seen and the notes last
// written. Widgets passed in must come from this same object's openPage or form, because they are
// cast back without a check.
template <typename R>
class RegisterE2eKindOf final : public RegisterE2eKind {
  using Page = typename R::Page;
  using Entity = typename R::Entity;
  using Form = typename R::Form;
  // Copies made by takeEntries. They are not refreshed by the edit, so they serve for ids and for
  // values the edit leaves alone.
  std::optional<Entity> kept_, deleted_;
  // Takes whatever type the entity uses for its notes, so the comparison in showsLaterNotes needs
  // no conversion.
  decltype(Entity::notes) laterNotes_;

  // The cast is unchecked; openPage has already verified the type with a dynamic_cast and gives
  // null for any other page.
  static Page *pageOf(QWidget *page) { return static_cast<Page *>(page); }
  static std::optional<Entity> shown(QWidget *page, const char *lastName) {
    return R::shown(pageOf(page), registerE2eText(lastName));
  }

 public:
  RegisterE2eKindOf() { takeTexts<R>(); }
  QWidget *openPage(RegisterE2eDevice &d) override {
    return d.template openPage<Page>(QString::fromLatin1(R::pageClass), QString::fromLatin1(R::path));
  }
  std::size_t shownCount(QWidget *page) override { return pageOf(page)->shownRows().size(); }
  bool isShown(QWidget *page, const char *lastName) override { return shown(page, lastName).has_value(); }
  QWidget *form(RegisterE2eDevice &d, const char *name) override {
    auto *f = d.waitFor<Form>(QString::fromLatin1(name));
    // Decided at compile time: a form without isCompleted is returned as soon as it is visible,
    // and one that has it is waited for. The form is returned even if that wait runs out.
    if constexpr (requires(Form *x) { x->isCompleted(); }) {
      if (f) processEventsUntil([&] { return f->isCompleted(); });
    }
    return f;
  }
  void fill(QWidget *form, int entry) override { R::fill(static_cast<Form *>(form), entry); }
  void save(QWidget *form) override { static_cast<Form *>(form)->saveButton()->click(); }
  void checkEditForm(QWidget *form) override { R::checkEditForm(static_cast<Form *>(form)); }
  bool takeEntries(QWidget *page) override {
    // Both lookups are made before the result is judged, and the optionals are dereferenced later
    // without another test, so a false result must stop the scenario.
    kept_ = shown(page, R::kept);
    deleted_ = shown(page, R::deleted);
    return kept_ && deleted_;
  }
  QString keptId() const override { return kept_->id; }
  QString deletedId() const override { return deleted_->id; }
  // Detached so that the call returns at once and the scenario can go on to find the form, type
  // into it and save.
  void editKept(QWidget *page) override { platform::state::detach(pageOf(page)->editEntry(*kept_)); }
  void toggleSelected(QWidget *page, const QString &id) override { pageOf(page)->toggleSelected(id); }
  QString checkReceived(QWidget *page) override {
    // The kept entry must be on the page already; the scenario waits for it before calling this.
    const Entity received = *shown(page, R::kept);
    R::checkReceived(received, *kept_);
    return received.id;
  }
  void changeNotes(platform::state::ProviderContainer &c, const QString &notes) override {
    // Keeps the notes as the entity holds them after the update, which is what the other desk's
    // row is later compared with.
    laterNotes_ = R::changeNotes(c, kept_->id, notes).notes;
  }
  bool showsLaterNotes(QWidget *page) override {
    const auto now = shown(page, R::kept);
    // The row may be absent for a moment while the page reloads; that counts as not yet and the
    // polling goes on.
    return now && now->notes == laterNotes_;
  }
  void closeLive() override { R::closeLive(); }
};

// The scenario of every register, over its kind.
class RegisterPageE2eScenario : public RegisterE2eTest {
 protected:
  void addEditAndBulkDeleteWithUndo(RegisterE2eKind &k);
};

// Adds to the shared scenario only what depends on the register. The kind is a member, so each
// test starts with a fresh one and no entries.
template <typename R>
class RegisterPageE2eTest : public RegisterPageE2eScenario {
 protected:
  RegisterE2eKindOf<R> kind;

  void TearDown() override {
    // Comes before the base destroys the desks, as the live stream is closed by a static call and
    // is not tied to a desk's lifetime. It also covers a scenario that stopped early, before its
    // own call to closeLive.
    R::closeLive();
    RegisterPageE2eScenario::TearDown();
  }
};

// Puts a readable name into the test's full name, such as RegisterPageE2eTest/Marriages, where the
// framework would otherwise use the type's index.
struct RegisterE2eNames {
  template <typename R>
  static std::string GetName(int) {
    // The last branch takes every type not named before it, so a further register needs a branch
    // of its own or it will be listed as Funerals.
    if constexpr (std::is_same_v<R, MarriagesE2e>) return "Marriages";
    else if constexpr (std::is_same_v<R, ConfirmationsE2e>) return "Confirmations";
    else if constexpr (std::is_same_v<R, FirstCommunionsE2e>) return "FirstCommunions";
    else return "Funerals";
  }
};

using RegisterE2eKinds = ::testing::Types<MarriagesE2e, ConfirmationsE2e, FirstCommunionsE2e, FuneralsE2e>;
// Makes one suite from each traits type; a new register joins the run by being added to this list.
TYPED_TEST_SUITE(RegisterPageE2eTest, RegisterE2eKinds, RegisterE2eNames);

}  // namespace

// Runs in a fixed order, each stage resting on the one before: add two, edit one, delete, undo,
// delete again, then read on the second desk. A fatal assertion returns from here, and the
// fixture's TearDown still cleans up.
void RegisterPageE2eScenario::addEditAndBulkDeleteWithUndo(RegisterE2eKind &k) {
  const QString table = QString::fromLatin1(k.table);
  // These references hide the fixture's pointers of the same names, hence the explicit this.
  auto &a = *this->a;
  auto &b = *this->b;

  QWidget *page = k.openPage(a);
  ASSERT_NE(page, nullptr);
  // The condition is never met, so this simply runs events for 300 ms and gives the page time to
  // load before the first click.
  processEventsUntil([] { return false; }, 300);

  // Two entries through the form.
  for (int entry = 0; entry < 2; ++entry) {
    // Passes at once in the first round. In the second it makes sure the form found below is the
    // new one and not the remains of the first.
    ASSERT_TRUE(a.gone(QString::fromLatin1(k.formName)));
    find<QAbstractButton>(page, QString::fromLatin1(k.addButton))->click();
    auto *f = k.form(a, k.formName);
    ASSERT_NE(f, nullptr);
    k.fill(f, entry);
    // An assertion that fails inside fill returns only from the helper it stands in, so without
    // this a half-filled form would be saved.
    if (HasFatalFailure()) return;
    k.save(f);
    ASSERT_TRUE(a.gone(QString::fromLatin1(k.formName)));
  }
  // The desk's page must show exactly the two entries just added, so the scenario counts on a
  // register that starts empty.
  ASSERT_TRUE(processEventsUntil([&] { return k.shownCount(page) == 2; }, 10000));
  ASSERT_TRUE(k.takeEntries(page));
  const QString keptId = k.keptId();
  const QString deletedId = k.deletedId();
  // Stops the scenario on failure, as every later check of the back end needs these rows to be
  // there.
  ASSERT_TRUE(waitRemote(table, keptId, "is_deleted", "false")) << "the back end took the entry";
  ASSERT_TRUE(waitRemote(table, deletedId, "is_deleted", "false"));
  EXPECT_EQ(remote(table, keptId, "parish_id"), "p1");
  if (k.deskWritesUpdatedBy) {
    // The device id given to the first desk is its scope name, which is how this text comes to be
    // in the column.
    EXPECT_EQ(remote(table, keptId, "updated_by"), "desk-A");
  }
  if (k.addedRemoteText != nullptr) {
    EXPECT_TRUE(waitRemoteHas(table, keptId, registerE2eText(k.addedRemoteText))) << remoteRow(table, keptId);
  }

  // An edit of one field of the kept entry.
  k.editKept(page);
  auto *edit = k.form(a, k.editFormName);
  ASSERT_NE(edit, nullptr);
  // Checked before typing, so that a form opened on the wrong entry is reported as such and not as
  // a missing edit.
  k.checkEditForm(edit);
  registerE2eType(edit, k.editField, registerE2eText(k.editValue));
  k.save(edit);
  ASSERT_TRUE(a.gone(QString::fromLatin1(k.editFormName)));
  // The row is printed on failure, showing what the back end holds instead of the new value.
  EXPECT_TRUE(waitRemoteHas(table, keptId, registerE2eText(k.editValue))) << remoteRow(table, keptId);

  // The bulk bar deletes the second entry; the undo brings it back everywhere.
  k.toggleSelected(page, deletedId);
  a.pressBulkDelete();
  // The page is checked first and the back end after it, so a failure tells whether the deletion
  // was lost locally or on its way out.
  ASSERT_TRUE(processEventsUntil([&] { return k.shownCount(page) == 1; }, 10000));
  EXPECT_TRUE(waitRemote(table, deletedId, "is_deleted", "true")) << "the deletion reached the back end";
  // Has to come while the banner of this deletion is still on the page, since the undo is pressed
  // there.
  a.undo();
  ASSERT_TRUE(processEventsUntil([&] { return k.shownCount(page) == 2; }, 10000));
  a.synchronise();  // the restore waits in the outbox for the next run
  EXPECT_TRUE(waitRemote(table, deletedId, "is_deleted", "false")) << "the undo reached the back end";

  // And deleted for good: the second desk must not show it.
  k.toggleSelected(page, deletedId);
  // Works a second time because the row ticked above is the restored one, with its tick gone since
  // the first deletion.
  a.pressBulkDelete();
  ASSERT_TRUE(processEventsUntil([&] { return k.shownCount(page) == 1; }, 10000));
  // Fatal here, unlike after the first deletion: if the back end still held the entry as present,
  // its showing up on the second desk would prove nothing.
  ASSERT_TRUE(waitRemote(table, deletedId, "is_deleted", "true"));
  a.closePage();
  // Ends the first desk's live stream once its page is gone and before the second page opens, so
  // the stream followed later is the one started for the second desk.
  k.closeLive();

  // The second desk pulls what the first wrote and shows it.
  QWidget *there = k.openPage(b);
  ASSERT_NE(there, nullptr);
  // Allows 15 s, since the second desk starts with a database of its own and has to fetch the
  // entry from the back end.
  ASSERT_TRUE(processEventsUntil([&] { return k.isShown(there, k.kept); }, 15000));
  // Gives a deleted entry that came over by mistake half a second to appear; without the pause its
  // absence below could just mean it had not arrived yet.
  processEventsUntil([] { return false; }, 500);
  // The ids must agree, so the second desk holds the same record and not a copy under a new id.
  EXPECT_EQ(k.checkReceived(there), keptId);
  EXPECT_FALSE(k.isShown(there, k.deleted)) << "the deleted entry stays deleted";
  EXPECT_EQ(k.shownCount(there), 1u);
  b.render(QStringLiteral("register_e2e/%1_desk_b.png").arg(QString::fromLatin1(k.slug)));

  // A later change on the first desk reaches the open page through its live stream
  // (in a later second: the receiving stores keep the time of a change to the
  // second, and a received row of the same second is no newer).
  waitForNextSecond();
  // Names the first desk's container outright, because the global one has belonged to the second
  // desk since its page opened. The first desk's page is closed, so the change goes through the
  // repository and not through a form.
  k.changeNotes(*a.container, registerE2eText(k.laterNotes));
  // Nothing is reopened or synchronised by hand here, so the new notes have to reach the open page
  // on their own within 15 s.
  EXPECT_TRUE(processEventsUntil([&] { return k.showsLaterNotes(there); }, 15000))
      << "the second desk's page follows the live stream";
}

TYPED_TEST(RegisterPageE2eTest, AddEditAndBulkDeleteWithUndoReachTheBackEndAndTheSecondDesk) {
  // The explicit this is required: the base class depends on the type parameter, so its members
  // are not found by plain name.
  this->addEditAndBulkDeleteWithUndo(this->kind);
}
