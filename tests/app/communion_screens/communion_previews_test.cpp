// The confirmation and first communion previews opened over a real local
// database: title, subtitle, badges, sections and fields as shown; the
// synchronisation badge with its one send at a time, its failure and its
// following of the list; and PNGs of both cards.

#include "support/widget_input.h"
#include <deque>

#include "communion_screens_fixture.h"
#include "core/registers/ui/record_sync_badge.h"
#include "core/widgets/preview/record_preview_section.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_local_datasource_impl.h"
#include "features/sacraments/confirmations/presentation/widgets/confirmation_preview_dialog.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_local_datasource_impl.h"
#include "features/sacraments/first_communions/presentation/providers/first_communion_list_providers.h"
#include "features/sacraments/first_communions/presentation/widgets/first_communion_preview_dialog.h"

using namespace sarvel;
namespace st = sarvel::test;

namespace {

// Builds an unsynchronised entry whose values reach the edge cases of the card by themselves. The
// patron name carries spaces, so the badge must read "Patron: Teresa"; the notes hold only spaces,
// so they must count as none. The witness's parish and the entry number in the book are left
// unset, which gives the two dashes the first test looks for.
Confirmation previewConfirmation(const QString &id) {
  Confirmation e;
  e.id = id;
  e.parishId = QStringLiteral("test_parish");
  e.firstName = QStringLiteral("Anna");
  e.lastName = QStringLiteral("Borowska");
  e.confirmationName = QStringLiteral("  Teresa ");
  e.dateOfConfirmation = QDateTime(QDate(2024, 6, 15), QTime(10, 0), Qt::LocalTime);
  e.birthDate = QDateTime(QDate(2008, 3, 2), QTime(0, 0), Qt::LocalTime);
  e.birthPlace = QStringLiteral("Kraków");
  e.placeOfConfirmation = QStringLiteral("Kraków, kościół św. Anny");
  e.certificateNumber = QStringLiteral("7/2024");
  e.givenBy = QStringLiteral("bp Jan Nowak");
  e.witness = QStringLiteral("Ewa Zając");
  e.bookNumber = QStringLiteral("IV");
  e.pageNumber = QStringLiteral("12");
  e.notes = QStringLiteral("   ");
  // Both stamps get fixed values, so the entry is the same on every run.
  e.createdAt = e.updatedAt = QDateTime(QDate(2024, 6, 1), QTime(8, 0), Qt::LocalTime);
  return e;
}

// Fills the school, both parents and the notes with plain values; the cases blank out what they
// need. The baptism date and the baptism act number stay unset, hence the dash under "Data
// Chrztu".
FirstCommunion previewCommunion(const QString &id) {
  FirstCommunion e;
  e.id = id;
  e.parishId = QStringLiteral("test_parish");
  e.firstName = QStringLiteral("Maria");
  e.lastName = QStringLiteral("Cieślak");
  e.communionDate = QDateTime(QDate(2024, 5, 12), QTime(10, 0), Qt::LocalTime);
  e.placeOfCommunion = QStringLiteral("Kościół św. Anny");
  e.celebrantName = QStringLiteral("ks. Piotr Wójcik");
  e.certificateNumber = QStringLiteral("3/2024");
  e.fatherName = QStringLiteral("Jan Cieślak");
  e.motherName = QStringLiteral("Ewa Cieślak");
  e.baptismParish = QStringLiteral("Parafia św. Anny w Krakowie");
  e.schoolName = QStringLiteral("SP nr 5");
  e.className = QStringLiteral("III A");
  e.notes = QStringLiteral("Przyjęła w stroju komunijnym.");
  e.createdAt = e.updatedAt = QDateTime(QDate(2024, 5, 1), QTime(8, 0), Qt::LocalTime);
  return e;
}

// Replaces the sending of both registers with one fake and reads the open card through object
// names. The lookups search the whole window, so a test closes one card before it opens the next;
// otherwise badges and sections of two cards would be mixed in one list.
class CommunionPreviewsTest : public st::CommunionScreenTest {
 protected:
  // What the sync-now seam received and will answer (true once the queue is empty).
  std::shared_ptr<QStringList> sent = std::make_shared<QStringList>();
  // Answers for coming sends, taken from the front. One is removed only after its delay has
  // passed, so an emptied queue also tells that the send has run to its end.
  std::shared_ptr<std::deque<bool>> answers = std::make_shared<std::deque<bool>>();
  std::shared_ptr<int> sendMs = std::make_shared<int>(30);

  // The base SetUp calls this while it builds the container, when the shared pointers above
  // already exist. The lambda copies the pointers, so a test can change the answers or the delay
  // later and the fake sees it.
  std::vector<platform::state::Override> extraOverrides() override {
    // The id is taken by value because it must live in the coroutine's own frame across the delay.
    // The captures live in the lambda object instead, so the stored callable has to outlast a
    // running send.
    auto fake = [sent = sent, answers = answers, sendMs = sendMs](QString id) -> QCoro::Task<bool> {
      *sent << id;
      // The length is read when the send starts, so sendMs must be set before the tap. The pause
      // keeps the send open long enough for a second tap to meet a busy badge.
      co_await platform::system::delay(*sendMs);
      if (answers->empty()) co_return true;
      const bool ok = answers->front();
      answers->pop_front();
      co_return ok;
    };
    // Both providers share the fake, so sent collects the ids of either register in the order of
    // the sends.
    return {confirmationSyncNowProvider.overrideWithValue(ConfirmationSyncNow(fake)),
            firstCommunionSyncNowProvider.overrideWithValue(FirstCommunionSyncNow(fake))};
  }

  // The base part comes first: it builds the container and sizes the window that is shown here.
  void SetUp() override {
    CommunionScreenTest::SetUp();
    window.show();
    QCoreApplication::processEvents();
  }
  // The cards close before the base part runs, while the global container and the file dialogs
  // they may use are still set.
  void TearDown() override {
    closeAll();
    CommunionScreenTest::TearDown();
  }

  // Closes cards one after another until no close icon is left, so it may be called with nothing
  // open. If a card does not go away in time the loop ends, since clicking the same icon again
  // could otherwise go on for ever.
  void closeAll() {
    while (auto *x = window.findChild<QAbstractButton *>("recordPreviewCloseIcon")) {
      x->click();
      if (!waitGone("recordPreviewModal")) break;
    }
  }
  // The task is detached rather than awaited, so the test goes on while the card is open. The
  // result is null if no card appears within 3000 ms.
  QWidget *open(QCoro::Task<> showing) {
    platform::state::detach(std::move(showing));
    return waitFor("recordPreviewModal");
  }
  QString text(const QString &name) {
    auto *l = window.findChild<QLabel *>(name);
    return l ? l->text() : QStringLiteral("<none>");
  }
  // Empty labels are left out, or joining the texts of a pill would add stray spaces to the
  // expected string.
  static QStringList labelsOf(QWidget *w) {
    QStringList out;
    for (auto *l : w->findChildren<QLabel *>())
      if (!l->text().isEmpty()) out << l->text();
    return out;
  }
  // Pills already marked with deleteLater are still found as children until their deletion is
  // delivered. Without the flush, a badge replaced a moment ago could be listed beside its
  // successor.
  QStringList badges() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList out;
    for (auto *b : window.findChildren<RecordBadgePill *>()) out << labelsOf(b).join(QLatin1Char(' '));
    return out;
  }
  QStringList sections() {
    QStringList out;
    for (auto *l : window.findChildren<QLabel *>("recordSectionTitle")) out << l->text();
    return out;
  }
  // Finds a field by the exact text of its label. ADD_FAILURE marks the test as failed but does
  // not stop it, so a null pointer does come back and value() has to check for it.
  RecordPreviewField *field(const QString &label) {
    for (auto *f : window.findChildren<RecordPreviewField *>())
      if (auto *l = f->findChild<QLabel *>("recordFieldLabel"); l && l->text() == label) return f;
    ADD_FAILURE() << "no field " << label.toStdString();
    return nullptr;
  }
  QString value(const QString &label) {
    auto *f = field(label);
    return f ? f->shownValue() : QString();
  }
  // The synchronisation pill as drawn now (it is rebuilt on every change).
  RecordBadgePill *syncPill() {
    // Delivers the pending deletions first, so that the name does not match a pill that has
    // already been replaced.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.findChild<RecordBadgePill *>("syncBadge");
  }
  QString syncLabel() {
    auto *p = syncPill();
    return p ? labelsOf(p).join(QLatin1Char(' ')) : QStringLiteral("<none>");
  }
  // Each poll looks the pill up anew. A pointer kept from before the wait would dangle once the
  // badge is rebuilt.
  bool waitSyncLabel(const QString &label) {
    return st::processEventsUntil([&] { return syncLabel() == label; }, 3000);
  }
  // Reads the message from the notification's state, not from a widget. An empty string means that
  // no notification is active.
  QString toast() {
    const auto &n = SarvelToast::activeNotification().value();
    return n ? n->message : QString();
  }
};

TEST_F(CommunionPreviewsTest, TheConfirmationShowsItsBadgesSectionsAndTheBlankNotesLine) {
  ConfirmationLocalDatasourceImpl store(local.db);
  const Confirmation e = previewConfirmation("c1");
  st::await(store.addConfirmation(e));
  open(ConfirmationPreviewDialog::show(&window, *container, e, {}));
  EXPECT_EQ(text("recordPreviewTitle"), "Anna Borowska");
  EXPECT_EQ(text("recordPreviewSubtitle"), QString::fromUtf8("Świadectwo bierzmowania nr 7/2024 • Data: 15.06.2024"));
  // The comparison covers the order as well as the texts, and the date 2024-06-15 must come out as
  // 15.06.2024.
  EXPECT_EQ(badges(), QStringList({"Akt nr: 7/2024", "Bierzmowanie: 15.06.2024", "Patron: Teresa", "Lokalny"}));
  EXPECT_EQ(sections(), QStringList({QString::fromUtf8("Dane osoby bierzmowanej"),
                                     QString::fromUtf8("Świadek i Biskup udzielający"),
                                     QString::fromUtf8("Rejestracja w księdze metrykalnej"),
                                     QString::fromUtf8("Uwagi i adnotacje kancelaryjne")}));
  EXPECT_EQ(value("Wybrane imię (Patron)"), "Teresa");
  EXPECT_EQ(value("Data urodzenia"), "02.03.2008");
  EXPECT_EQ(value("Parafia pochodzenia świadka"), QString::fromUtf8("—"));
  EXPECT_EQ(value("Pozycja / Nr wpisu w księdze"), QString::fromUtf8("—"));
  // Holding a value does not make a field tappable: the place of confirmation is filled in, yet it
  // must not react.
  EXPECT_TRUE(field("Numer aktu / świadectwa")->isTappable());
  EXPECT_TRUE(field("Biskup udzielający")->isTappable());
  EXPECT_FALSE(field("Miejsce bierzmowania")->isTappable());
  // Blank notes keep their section here and show a fixed sentence, while the first communion card
  // drops the whole section.
  auto *notes = window.findChild<RecordPreviewNotes *>("recordPreviewNotes");
  ASSERT_NE(notes, nullptr);
  EXPECT_EQ(notes->shownText(), "Brak dodatkowych uwag w rejestrze.");
  EXPECT_EQ(window.findChild<QWidget *>("recordPreviewPrint"), nullptr) << "the confirmation preview prints nothing";
  render(window.findChild<QWidget *>("recordPreviewModal"), "previews/confirmation_1280.png");
  // Tapping the act number copies it.
  TestInput::mouseClick(field("Numer aktu / świadectwa"), Qt::LeftButton);
  EXPECT_EQ(toast(), "Skopiowano: 7/2024");
  closeAll();

  // No names and no patron: the register's title, three badges and a dash for the patron.
  Confirmation bare = previewConfirmation("c2");
  // An absent first name and a last name of spaces must both count as missing, or the title would
  // be blank instead of the register's own. This entry is never stored; the card draws what it is
  // handed.
  bare.firstName.clear();
  bare.lastName = QStringLiteral("  ");
  bare.confirmationName = QStringLiteral(" ");
  bare.isSynced = true;
  open(ConfirmationPreviewDialog::show(&window, *container, bare, {}));
  EXPECT_EQ(text("recordPreviewTitle"), "Akt Bierzmowania");
  EXPECT_EQ(badges(), QStringList({"Akt nr: 7/2024", "Bierzmowanie: 15.06.2024", "Zsynchronizowano"}));
  // The two places treat a missing patron differently: the badge disappears, the field stays with
  // a dash.
  EXPECT_EQ(value("Wybrane imię (Patron)"), QString::fromUtf8("—"));
  EXPECT_FALSE(syncPill()->isTappable()) << "a synchronised entry's badge sends nothing";
}

TEST_F(CommunionPreviewsTest, TheConfirmationsBadgeSendsOnceFailsSoftlyAndFollowsTheList) {
  ConfirmationLocalDatasourceImpl store(local.db);
  const Confirmation e = previewConfirmation("c1");
  st::await(store.addConfirmation(e));
  // The first read creates the notifier, and its rows arrive later. The card is opened only after
  // the stored row is in the list, because the later part of the test changes the badge through
  // that list.
  container->read(confirmationNotifierProvider);
  ASSERT_TRUE(st::processEventsUntil([&] { return container->read(confirmationNotifierProvider).rows().size() == 1; }));
  open(ConfirmationPreviewDialog::show(&window, *container, e, {}));
  ASSERT_EQ(syncLabel(), "Lokalny");
  EXPECT_TRUE(syncPill()->isTappable());

  // Two quick taps, one send; it fails and the badge stays local, ready again.
  answers->push_back(false);
  // The pill is looked up again for the second tap, as the first one may have rebuilt it.
  TestInput::mouseClick(syncPill(), Qt::LeftButton);
  TestInput::mouseClick(syncPill(), Qt::LeftButton);
  EXPECT_TRUE(syncPill()->busy());
  // Waits for the end of the sending state and not for the label: the label is "Lokalny" both
  // before the send and after its failure, so waiting for it could succeed too early.
  ASSERT_TRUE(st::processEventsUntil([&] { return !window.findChild<RecordSyncBadge *>()->isSyncing(); }));
  EXPECT_EQ(*sent, QStringList({"c1"}));
  EXPECT_EQ(syncLabel(), "Lokalny");
  EXPECT_EQ(toast(), QString::fromUtf8("Nie udało się zsynchronizować aktu bierzmowania. Sprawdź połączenie z siecią."));

  // The list reloaded with the entry synchronised turns the badge green without a tap.
  local.exec(QStringLiteral("UPDATE confirmations SET is_synced = 1 WHERE id = 'c1'"));
  // The SQL changed the row without telling the notifier, so the new state reaches the card only
  // through this reload.
  st::await(container->notifier(confirmationNotifierProvider).reload());
  ASSERT_TRUE(waitSyncLabel("Zsynchronizowano"));
  EXPECT_FALSE(syncPill()->isTappable());
  closeAll();

  // A later successful send turns a local entry green.
  Confirmation other = previewConfirmation("c2");
  // The number 7/2024 belongs to the stored c1, so the second entry gets its own.
  other.certificateNumber = QStringLiteral("8/2024");
  st::await(store.addConfirmation(other));
  open(ConfirmationPreviewDialog::show(&window, *container, other, {}));
  // The single false was used up by the first send. With the queue empty the fake answers true.
  TestInput::mouseClick(syncPill(), Qt::LeftButton);
  ASSERT_TRUE(waitSyncLabel("Zsynchronizowano"));
  EXPECT_EQ(toast(), QString::fromUtf8("Akt bierzmowania został zsynchronizowany z bazą w chmurze."));
}

// The class is shown only beside a school. "SP nr 5" with "III A" gives "SP nr 5 (kl. III A)" in
// the badge and "SP nr 5, kl. III A" in the field; a blank class leaves "SP nr 5" in both; a class
// without a school gives no badge and a dash.
TEST_F(CommunionPreviewsTest, TheFirstCommunionShowsItsSchoolBadgeSectionsAndHidesBlankNotes) {
  struct Case {
    const char *name;
    std::optional<QString> school, className, notes;
    QStringList badges;
    QString schoolField;
    bool notesShown;
  } cases[] = {
      {"school and class", QStringLiteral("SP nr 5"), QStringLiteral("III A"), QStringLiteral("Przyjęła w stroju."),
       {"Zaświadczenie nr: 3/2024", "I Komunia: 12.05.2024", "SP nr 5 (kl. III A)", "Lokalny"},
       "SP nr 5, kl. III A", true},
      {"school without class", QStringLiteral("SP nr 5"), QStringLiteral(" "), QStringLiteral("  "),
       {"Zaświadczenie nr: 3/2024", "I Komunia: 12.05.2024", "SP nr 5", "Lokalny"}, "SP nr 5", false},
      {"no school", std::nullopt, QStringLiteral("III A"), std::nullopt,
       {"Zaświadczenie nr: 3/2024", "I Komunia: 12.05.2024", "Lokalny"}, "—", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    FirstCommunion e = previewCommunion("f1");
    e.schoolName = c.school;
    e.className = c.className;
    e.notes = c.notes;
    // The last argument, a callback that does nothing here, is what brings the print action onto
    // the card. The entry below is opened without it and must show no such button.
    open(FirstCommunionPreviewDialog::show(&window, *container, e, {}, [] {}));
    EXPECT_EQ(badges(), c.badges);
    EXPECT_EQ(value("Szkoła i klasa"), c.schoolField);
    QStringList expected{"Dane dziecka", "Rodzice dziecka", QString::fromUtf8("Weryfikacja Chrztu Świętego"),
                         QString::fromUtf8("Rejestracja w księdze metrykalnej")};
    if (c.notesShown) expected << "Uwagi i adnotacje";
    EXPECT_EQ(sections(), expected);
    // Only the first case has notes, so the picture is written once, with all five sections.
    if (c.notesShown) render(window.findChild<QWidget *>("recordPreviewModal"), "previews/first_communion_1280.png");
    closeAll();
  }
  // The rest of the card, from one entry.
  FirstCommunion e = previewCommunion("f2");
  e.firstName.clear();
  e.lastName.clear();
  open(FirstCommunionPreviewDialog::show(&window, *container, e, {}));
  EXPECT_EQ(text("recordPreviewTitle"), QString::fromUtf8("Akt I Komunii Świętej"));
  EXPECT_EQ(text("recordPreviewSubtitle"), QString::fromUtf8("Zaświadczenie I Komunii Świętej nr 3/2024 • Data: 12.05.2024"));
  EXPECT_EQ(value("Data I Komunii Świętej"), "12.05.2024");
  EXPECT_EQ(value("Data Chrztu"), QString::fromUtf8("—"));
  EXPECT_TRUE(field("Ojciec")->isTappable());
  EXPECT_TRUE(field("Parafia Chrztu")->isTappable());
  EXPECT_FALSE(field("Numer aktu chrztu")->isTappable());
  EXPECT_EQ(window.findChild<QWidget *>("recordPreviewPrint"), nullptr) << "no print action, no memento button";
}

TEST_F(CommunionPreviewsTest, TheFirstCommunionsBadgeStaysGreenAfterASendAndAClosedCardStaysQuiet) {
  FirstCommunionLocalDatasourceImpl store(local.db);
  const FirstCommunion e = previewCommunion("f1");
  st::await(store.addFirstCommunion(e));
  container->read(firstCommunionNotifierProvider);
  ASSERT_TRUE(st::processEventsUntil([&] { return container->read(firstCommunionNotifierProvider).rows().size() == 1; }));

  // The send succeeds while the stored row stays unsynchronised: the card keeps its own knowledge.
  open(FirstCommunionPreviewDialog::show(&window, *container, e, {}, [] {}));
  // The print button is present because a callback was passed.
  ASSERT_NE(window.findChild<QWidget *>("recordPreviewPrint"), nullptr);
  TestInput::mouseClick(syncPill(), Qt::LeftButton);
  TestInput::mouseClick(syncPill(), Qt::LeftButton);
  ASSERT_TRUE(waitSyncLabel("Zsynchronizowano"));
  EXPECT_EQ(*sent, QStringList({"f1"}));
  EXPECT_EQ(toast(), QString::fromUtf8("Akt I Komunii Świętej został zsynchronizowany z bazą w chmurze."));
  // The fake writes nothing to the database, so the reload brings the list an entry that is still
  // unsynchronised. The green badge must not fall back to "Lokalny".
  st::await(container->notifier(firstCommunionNotifierProvider).reload());
  st::settleEvents();
  // Confirms that the list really disagrees with the card; otherwise the label check below would
  // prove nothing.
  EXPECT_FALSE(container->read(firstCommunionNotifierProvider).rows().front().isSynced);
  EXPECT_EQ(syncLabel(), "Zsynchronizowano");
  closeAll();

  // Closed while the send runs: nothing is shown when it ends.
  SarvelToast::dismiss();
  *sendMs = 300;
  // A failure is chosen because an open card would report it with a message, so silence afterwards
  // means something. The queued answer also marks the end of the send.
  answers->push_back(false);
  // The new card starts local and can be tapped again: e was not changed, and what the earlier
  // card learnt did not carry over.
  open(FirstCommunionPreviewDialog::show(&window, *container, e, {}));
  TestInput::mouseClick(syncPill(), Qt::LeftButton);
  EXPECT_TRUE(syncPill()->busy());
  closeAll();
  st::processEventsUntil([&] { return answers->empty(); }, 3000);
  // The queue empties just before the fake returns, so the code waiting for the answer still needs
  // a turn of the event loop before the message is checked.
  st::settleEvents();
  EXPECT_TRUE(answers->empty()) << "the send itself completes";
  EXPECT_EQ(toast(), QString());
}

}  // namespace
