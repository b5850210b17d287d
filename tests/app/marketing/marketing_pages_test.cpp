// "/marketing" and "/newsletter-editor" driven offscreen as the office uses
// them: the tabs and their counts, a draft started from an idea or from a
// template, the send from the preview (delivered or only simulated), the
// recipients list with its consent marks and CSV copy, the history cards,
// the notice-board printout, and the block editor with its queue.

#include <gtest/gtest.h>

#include <QDir>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPdfDocument>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>

#include "app/fundraising/fundraising_screen_support.h"
#include "app/marketing/marketing_fixture.h"
#include "core/widgets/motion/motion.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/families/domain/entities/family.h"
#include "features/marketing/data/curated_marketing_templates.h"
#include "features/marketing/presentation/pages/marketing_hub_page.h"
#include "features/marketing/presentation/pages/newsletter_editor_page.h"
#include "features/marketing/presentation/providers/newsletter_editor_provider.h"
#include "features/marketing/presentation/widgets/marketing_campaigns_tab.h"
#include "features/marketing/presentation/widgets/marketing_canva_preview.h"
#include "features/marketing/presentation/widgets/marketing_ai_chat_panel.h"
#include "features/marketing/presentation/widgets/marketing_subscribers_tab.h"
#include "features/marketing/presentation/widgets/newsletter_hero_input_view.h"
#include "platform/json/json.h"
#include "features/marketing/presentation/widgets/newsletter_templates_dialog.h"
#include "support/render_file.h"

namespace sarvel::test {
namespace {

// Lets the queued rebuilds run and the widgets they replace go.
void pause(int ms = 60) {
  // The condition never holds, so events run for the whole time. Deferred deletions are then sent
  // by hand, since running events this way does not deliver them and replaced widgets would still
  // be found by name.
  processEventsUntil([] { return false; }, ms);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The name serves as the id too, so families in one test need different names.
Family noteFamily(const QString &name, const QString &notes) {
  Family f;
  f.id = name;
  f.familyName = name;
  f.notes = notes;
  return f;
}

// Adds the page and the block editor to the shared fixture, along with helpers that find widgets
// by object name and act through them.
class MarketingPages : public MarketingFixture {
 protected:
  // Turns animations down before any page is built, so that the short pauses are enough for a view
  // to reach its final state.
  MarketingPages() { motion::setReduceMotion(true); }
  // This body runs before the base fixture is torn down, so the toast and both pages go while the
  // container they were built on still exists. The motion setting is shared and is handed back
  // last.
  ~MarketingPages() override {
    SarvelToast::dismiss();
    editor.reset();
    page.reset();
    motion::setReduceMotion(std::nullopt);
  }

  // Starts the hub only when the test has not done so, which lets a test add subscribers before
  // the page is built.
  void open(int width = 1400, int height = 900) {
    if (!container) startHub();
    page = std::make_unique<MarketingHubPage>(*container);
    page->resize(width, height);
    page->show();
    pause();
  }
  // Gives the first descendant with that object name and type, or null when there is none.
  template <typename T>
  T *child(const char *name) const {
    return page->findChild<T *>(QLatin1String(name));
  }
  // Types the idea and presses the button as a user would. It waits for both conditions, because
  // with the answer still on its way the draft would not be ready to check.
  void startDraft(const QString &idea) {
    child<QLineEdit>("heroIdeaField")->setText(idea);
    child<QAbstractButton>("heroGenerate")->click();
    processEventsUntil([this] { return state().isWorkspaceOpen && !state().isAiThinking; });
    pause();
  }

  std::unique_ptr<MarketingHubPage> page;
  std::unique_ptr<NewsletterEditorPage> editor;
};

TEST_F(MarketingPages, TabsCarryTheCountsAndKeepTheirBodies) {
  startHub();
  // The entry is added before the page opens, so the tab's first label has to count it already.
  hub().addSubscriber("anna@parafia.pl", "Anna", "Schola", true);
  open();
  EXPECT_TRUE(child<QPushButton>("marketingTab1")->text().endsWith("Odbiorcy (1)"));
  // Shown as written: the button's text doubles the "&" that would mark a shortcut.
  EXPECT_TRUE(child<QPushButton>("marketingTab2")->text().endsWith("Historia && Zbiórki (0)"));
  EXPECT_TRUE(child<QPushButton>("marketingTab0")->text().endsWith("Biuletyn && Generator"));
  saveWidgetRender(page.get(), QDir::temp().filePath(QStringLiteral("mkt49-hub-wide.png")));

  child<QPushButton>("marketingTab1")->click();
  pause();
  EXPECT_EQ(page->selectedTab(), 1);
  auto *subscribers = child<MarketingSubscribersTab>("marketingSubscribersTab");
  ASSERT_TRUE(subscribers && subscribers->isVisible());
  // A search that matches nobody marks the tab's state, to see whether it is kept.
  subscribers->searchField()->setText("nikt");
  hub().addSubscriber("jan@parafia.pl", "Jan", "", true);
  pause();
  // The count follows the hub's list, not the rows that the search leaves visible.
  EXPECT_TRUE(child<QPushButton>("marketingTab1")->text().endsWith("Odbiorcy (2)"));

  // Leaves the tab and comes back. The same widget must still hold its search, which would be lost
  // if the tab were rebuilt.
  child<QPushButton>("marketingTab0")->click();
  child<QPushButton>("marketingTab1")->click();
  pause();
  EXPECT_EQ(subscribers->searchField()->text(), "nikt") << "a tab keeps its state while another is shown";
  EXPECT_EQ(subscribers->shownRows(), 0);
}

TEST_F(MarketingPages, AnIdeaOpensTheWorkspaceAndItsTwoColumnsStackWhenNarrow) {
  open();
  ASSERT_TRUE(child<QWidget>("newsletterHeroInputView")->isVisible());
  // The hero view refuses an empty idea itself, before the hub is asked.
  child<QAbstractButton>("heroGenerate")->click();  // nothing typed: nothing starts
  pause();
  EXPECT_FALSE(state().isWorkspaceOpen);

  startDraft("Przygotuj apel: remont dachu");
  auto *chat = child<QWidget>("marketingAiChatPanel");
  auto *preview = child<QWidget>("marketingCanvaPreview");
  ASSERT_TRUE(chat && preview);
  EXPECT_TRUE(chat->isVisible());
  EXPECT_TRUE(preview->isVisible());
  EXPECT_EQ(child<QLabel>("canvaSubject")->text(), state().activeDraft.subject);
  EXPECT_LT(chat->x(), preview->x()) << "side by side on a desktop";
  saveWidgetRender(page.get(), QDir::temp().filePath(QStringLiteral("mkt49-workspace-wide.png")));

  struct Width {
    int width;
    bool subtitle, sideBySide;
  };
  // Checks the widths on either side of both limits: the subtitle appears from 600 and the columns
  // stand side by side from 960.
  for (const Width w : {Width{599, false, false}, Width{600, true, false}, Width{959, true, false}, Width{960, true, true}}) {
    SCOPED_TRACE(w.width);
    page->resize(w.width, 1100);
    pause(150);
    EXPECT_EQ(child<QLabel>("marketingSubtitle")->isVisible(), w.subtitle);
    // Side by side, the chat is left of the preview. Stacked, it is above it.
    if (w.sideBySide)
      EXPECT_LT(chat->x(), preview->x());
    else
      EXPECT_LT(chat->y(), preview->y());
    if (w.width == 599) saveWidgetRender(page.get(), QDir::temp().filePath(QStringLiteral("mkt49-workspace-narrow.png")));
  }

  // Remembered before going back to the hero view, to compare with the draft that the second idea
  // works on.
  const QString draftId = state().activeDraft.id;
  const size_t messages = state().chatMessages.size();
  child<QAbstractButton>("newIdeaButton")->click();
  pause();
  ASSERT_TRUE(child<QWidget>("newsletterHeroInputView"));
  EXPECT_TRUE(child<QWidget>("newsletterHeroInputView")->isVisible());
  startDraft("Zaproszenie na festyn");
  EXPECT_EQ(state().activeDraft.id, draftId) << "a new idea goes on with the same draft";
  EXPECT_GT(state().chatMessages.size(), messages) << "and the same conversation";
}

TEST_F(MarketingPages, TemplatesDialogFiltersAndItsChoiceStartsTheDraft) {
  open();
  child<QPushButton>("heroTemplatesChip")->click();
  auto *dialog = waitShown<NewsletterTemplatesDialog>("newsletterTemplatesDialog");
  ASSERT_TRUE(dialog);
  saveWidgetRender(dialog, QDir::temp().filePath(QStringLiteral("mkt49-templates.png")));
  const auto all = dialog->findChildren<QAbstractButton *>();
  auto *search = dialog->findChild<QLineEdit *>("templatesSearch");
  // Text that no template contains must show the empty notice instead of a blank dialog.
  search->setText("zzz-nic-takiego");
  pause();
  EXPECT_TRUE(findShown<QWidget>("templatesEmpty"));
  search->setText("dach");
  pause();
  // The expected template comes from the dialog's own filter, so the test does not depend on which
  // template matches "dach" first.
  const auto expected = NewsletterTemplatesDialog::filtered("Wszystkie", "dach");
  ASSERT_FALSE(expected.empty());
  // Each choose button carries the id of its template in its name.
  auto *choose = findShown<QAbstractButton>("chooseTemplate_" + expected.front().id);
  ASSERT_TRUE(choose);
  choose->click();
  processEventsUntil([] { return !findShown<QWidget>("newsletterTemplatesDialog"); });
  pause(100);
  EXPECT_TRUE(state().isWorkspaceOpen);
  // A template without a goal leaves the starting draft's 15000 in place, hence the fallback
  // value.
  EXPECT_EQ(state().activeDraft.goalAmount, expected.front().goalAmount.value_or(15000.0));
  EXPECT_EQ(state().activeDraft.subject, expected.front().subject);
}

TEST_F(MarketingPages, SendFromThePreviewCountsOnlyConsentingAddresses) {
  // One round of the loop: whether a mail service is set up, whether the campaign must be
  // recorded, and what the toast has to say.
  struct Case {
    bool configured;
    bool recorded;
    const char *notice;
  };
  // With a server the bulletin counts as sent to one person. Without one the same clicks end in a
  // simulation that leaves no record.
  for (const Case c : {Case{true, true, "pomyślnie wysłany do 1 parafian"}, Case{false, false, "symulacja lokalna"}}) {
    SCOPED_TRACE(c.configured ? "server configured" : "nothing configured");
    // The page goes before the container it was built on, and startHub() then sets up a new one.
    page.reset();
    container.reset();
    // Another office: the stored lists and campaigns of the first case stay with it.
    prefs = std::make_shared<platform::storage::InMemoryPreferences>();
    keychain = std::make_shared<platform::storage::InMemorySecureStorage>();
    const auto campaignPostsBefore = listmonk.requestsTo("POST", "/campaigns").size();
    useMail(c.configured, c.configured);
    startHub();
    hub().addSubscriber("anna@parafia.pl", "Anna", "", true);
    // An imported address has no consent. The list holds two people, but the dialog may speak of
    // one.
    hub().importFromParishioners({noteFamily("Nowak", "nowak@poczta.pl")});
    open();
    startDraft("Zaproszenie na festyn");
    child<QAbstractButton>("canvaSendButton")->click();
    auto *dialog = waitShown<QWidget>("sendConfirmDialog");
    ASSERT_TRUE(dialog);
    // The sentence may be in any of the dialog's labels, so all of them are searched.
    bool asksForOne = false;
    for (auto *l : dialog->findChildren<QLabel *>()) asksForOne |= l->text().contains("do 1 aktywnych odbiorców");
    EXPECT_TRUE(asksForOne);
    dialog->findChild<QAbstractButton *>("sendConfirm")->click();
    processEventsUntil([&] { return lastToast().contains(c.notice); });
    // Checked again after the wait, so that a timeout fails here and prints the toast that was
    // shown.
    EXPECT_TRUE(lastToast().contains(c.notice)) << lastToast().toStdString();
    EXPECT_EQ(state().sentCampaigns.size(), c.recorded ? 1u : 0u);
    EXPECT_EQ(listmonk.requestsTo("POST", "/campaigns").size() - campaignPostsBefore, c.configured ? 1 : 0);
    SarvelToast::dismiss();
  }
}

TEST_F(MarketingPages, PreviewSendStopsWhenNobodyHasConsent) {
  startHub();
  // The one address on the list comes from the import and has no consent.
  hub().importFromParishioners({noteFamily("Nowak", "nowak@poczta.pl")});
  open();
  startDraft("Zaproszenie na festyn");
  child<QAbstractButton>("canvaSendButton")->click();
  pause(100);
  // The send stops before the question is asked, and the toast names the missing consent as the
  // reason.
  EXPECT_FALSE(findShown<QWidget>("sendConfirmDialog"));
  EXPECT_TRUE(lastToast().contains("zgody RODO")) << lastToast().toStdString();
  EXPECT_TRUE(listmonk.requestsTo("POST", "/campaigns").isEmpty());
}

TEST_F(MarketingPages, RecipientsShowConsentAddAndCopyAsCsv) {
  startHub();
  hub().importFromParishioners({noteFamily("Nowak", "nowak@poczta.pl")});
  // The address begins with "=", which a spreadsheet would take for a formula, and the name
  // contains quotes. The export has to deal with both.
  hub().addSubscriber("=HYPERLINK(\"x\")@parafia.pl", "Jan \"Kowal\"", "Rada Parafialna", true);
  open();
  child<QPushButton>("marketingTab1")->click();
  pause();
  auto *tab = child<MarketingSubscribersTab>("marketingSubscribersTab");
  QStringList marks;
  for (auto *l : tab->findChildren<QLabel *>("subscriberConsent")) marks << l->text();
  // The entry added last stands on top, so the consenting one comes before the imported one.
  EXPECT_EQ(marks, (QStringList{"✓ RODO OK", "Brak zgody RODO"}));
  // One of the two entries has consent.
  EXPECT_EQ(tab->findChild<QLabel *>("statConsent")->text(), "50%");
  EXPECT_EQ(tab->findChild<QLabel *>("statImported")->text(), "1");

  tab->findChild<QAbstractButton *>("subscribersAdd")->click();
  auto *dialog = waitShown<QWidget>("addSubscriberDialog");
  ASSERT_TRUE(dialog);
  dialog->findChild<QAbstractButton *>("addSubscriberConfirm")->click();  // no address: stays open
  pause();
  EXPECT_TRUE(findShown<QWidget>("addSubscriberDialog"));
  // The spaces around the address are dropped, and the empty name is filled in from it.
  dialog->findChild<QLineEdit *>("addEmail")->setText("  ola@parafia.pl ");
  dialog->findChild<QAbstractButton *>("addSubscriberConfirm")->click();
  processEventsUntil([] { return !findShown<QWidget>("addSubscriberDialog"); });
  ASSERT_EQ(state().subscribers.size(), 3u);
  EXPECT_EQ(state().subscribers[0]["email"].toString(), "ola@parafia.pl");
  EXPECT_EQ(state().subscribers[0]["name"].toString(), "ola");

  // The filter goes by the group's key, "council", while the entry stores the group's Polish name.
  tab->setGroup("council");
  pause();
  EXPECT_EQ(tab->shownRows(), 1);
  saveWidgetRender(page.get(), QDir::temp().filePath(QStringLiteral("mkt49-subscribers.png")));

  tab->findChild<QAbstractButton *>("subscribersExport")->click();
  const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
  // One header line and three entries: the export covers the whole list although the filter shows
  // a single row.
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0], "Imie_i_nazwisko,Email,Grupa,Zrodlo,Data_zapisu,Status_RODO");
  // Quotes inside a field are doubled, and an apostrophe goes in front of the "=", so a
  // spreadsheet shows the address as text instead of working it out.
  EXPECT_TRUE(lines[2].startsWith("\"Jan \"\"Kowal\"\"\",\"'=HYPERLINK(\"\"x\"\")@parafia.pl\"")) << lines[2].toStdString();
  // The imported address comes last, and its missing consent is written out as "BRAK".
  EXPECT_TRUE(lines[3].endsWith(",\"BRAK\"")) << lines[3].toStdString();
}

// "Na ambonę" copies the draft as it is read from the pulpit: its subject, a
// blank line, its text.
TEST_F(MarketingPages, ThePulpitCopyIsTheDraftsSubjectAndText) {
  startHub();
  open();
  startDraft("Zaproszenie na festyn");
  const MarketingCampaign draft = state().activeDraft;
  // Both parts must hold something, or the comparison below would pass on a bare blank line.
  ASSERT_FALSE(draft.subject.isEmpty());
  ASSERT_FALSE(draft.content.isEmpty());
  // Emptied first, so text left by an earlier copy cannot pass for this one.
  QApplication::clipboard()->clear();
  child<QAbstractButton>("pulpitButton")->click();
  EXPECT_EQ(QApplication::clipboard()->text(), draft.subject + QStringLiteral("\n\n") + draft.content);
  EXPECT_TRUE(lastToast().contains("Skopiowano treść ogłoszeń")) << lastToast().toStdString();
}

// A row's test mail with the mailing-list server down goes out through the
// e-mail API, to that row's address only.
TEST_F(MarketingPages, ARowsTestMailFallsBackToTheMailApiWhenTheServerIsDown) {
  startHub();
  hub().addSubscriber("ola@parafia.pl", "Ola", "", true);
  open();
  child<QPushButton>("marketingTab1")->click();
  pause();
  auto *tab = child<MarketingSubscribersTab>("marketingSubscribersTab");
  // Hidden rows may still carry the title of an entry shown before, so just visible ones are
  // considered.
  QWidget *row = nullptr;
  for (auto *r : tab->findChildren<QWidget *>("subscriberRow"))
    if (r->isVisible() && r->findChild<QLabel *>("subscriberTitle")->text() == "Ola") row = r;
  ASSERT_TRUE(row);
  // Switched off after the hub has started, so the outage meets the test mail and not the first
  // sync.
  listmonk.down = true;
  row->findChild<QAbstractButton *>("subscriberSendTest")->click();
  ASSERT_TRUE(processEventsUntil([&] { return !resend.requests().isEmpty(); }, 5000));
  EXPECT_EQ(json::parse(resend.requests().back().body)["to"], Json::array({"ola@parafia.pl"}));
  // The fallback must not turn one person's test into a campaign for the whole list.
  EXPECT_TRUE(listmonk.requestsTo("POST", "/campaigns").isEmpty());
}

// A recipient added by hand has no consent until the office ticks it; the
// row of an address without consent sends nothing, and the send button counts
// the addresses a send reaches (each once), as the mail services receive them.
TEST_F(MarketingPages, NoBulletinReachesAnAddressWithoutRecordedConsent) {
  startHub();
  hub().addSubscriber("anna@parafia.pl", "Anna", "", true);
  // The same address in capitals makes a second entry in the list, but it must still count and be
  // mailed once.
  hub().addSubscriber("ANNA@parafia.pl", "Anna (druga)", "", true);
  open();
  child<QPushButton>("marketingTab1")->click();
  pause();
  auto *tab = child<MarketingSubscribersTab>("marketingSubscribersTab");
  tab->findChild<QAbstractButton *>("subscribersAdd")->click();
  auto *dialog = waitShown<QWidget>("addSubscriberDialog");
  ASSERT_TRUE(dialog);
  auto *consent = dialog->findChild<QCheckBox *>("addConsent");
  ASSERT_TRUE(consent);
  EXPECT_FALSE(consent->isChecked());
  dialog->findChild<QLineEdit *>("addName")->setText("Bez Zgody");
  dialog->findChild<QLineEdit *>("addEmail")->setText("bez.zgody@parafia.pl");
  dialog->findChild<QAbstractButton *>("addSubscriberConfirm")->click();
  processEventsUntil([] { return !findShown<QWidget>("addSubscriberDialog"); });
  ASSERT_EQ(state().subscribers.size(), 3u);
  EXPECT_FALSE(state().subscribers[0]["rodoConsent"].toBool());
  pause();

  // Finds the visible row with this title, or returns null so that the test can stop with a clear
  // failure.
  const auto rowOf = [tab](const QString &title) -> QWidget * {
    for (auto *r : tab->findChildren<QWidget *>("subscriberRow"))
      if (r->isVisible() && r->findChild<QLabel *>("subscriberTitle")->text() == title) return r;
    return nullptr;
  };
  QWidget *without = rowOf("Bez Zgody");
  ASSERT_TRUE(without);
  EXPECT_EQ(without->findChild<QLabel *>("subscriberConsent")->text(), "Brak zgody RODO");
  auto *send = without->findChild<QAbstractButton *>("subscriberSendTest");
  EXPECT_FALSE(send->isEnabled());
  // Clicking a disabled button does nothing in Qt, so no mail may come of it.
  send->click();
  // Nor through the hub, whichever mail service would carry it.
  EXPECT_FALSE(await(hub().sendTestEmail("bez.zgody@parafia.pl")));
  // With the list server down the mail API would take over, so consent has to be checked before a
  // service is chosen.
  listmonk.down = true;
  EXPECT_FALSE(await(hub().sendTestEmail(" Bez.Zgody@parafia.pl ")));
  // An address that is not on the list has no recorded consent either.
  EXPECT_FALSE(await(hub().sendTestEmail("nie.ma.na.liscie@parafia.pl")));
  // Leaves time for a request sent by mistake to arrive before the checks that none was made.
  pause(200);
  EXPECT_TRUE(resend.requests().isEmpty());
  EXPECT_TRUE(listmonk.requestsTo("POST", "/tx").isEmpty());
  // Editing leaves the consent as recorded; only the office's tick gives it.
  hub().updateSubscriber("bez.zgody@parafia.pl", "Schola", "", std::nullopt);
  // An update without a consent value leaves the recorded "no" as it was, while the group may
  // change.
  EXPECT_FALSE(state().subscribers[0]["rodoConsent"].toBool());

  child<QPushButton>("marketingTab0")->click();
  startDraft("Zaproszenie na festyn");
  // The list has three entries. The two spellings of anna count as one, and the third has no
  // consent.
  EXPECT_EQ(child<QAbstractButton>("canvaSendButton")->text(), "Wyślij (1)");
  listmonk.down = false;
  EXPECT_TRUE(await(hub().sendCampaign()));
  // Gathers the recipients of all three ways out: single mails of the list server, mails of the
  // API, and campaign audiences.
  QStringList reached;
  for (const auto &r : listmonk.requestsTo("POST", "/tx")) reached << json::parse(r.body).value("subscriber_email", Json("")).get<QString>();
  for (const auto &r : resend.requests()) reached << json::parse(r.body)["to"][0].get<QString>();
  for (const auto &audience : listmonk.campaignAudiences) reached << audience;
  // Comparing the whole list shows both that the right person was reached and that she was reached
  // once.
  EXPECT_EQ(reached, QStringList{"anna@parafia.pl"});
  EXPECT_FALSE(reached.join(',').contains("bez.zgody"));
  EXPECT_EQ(state().sentCampaigns[0].recipientsCount, 1);
}

// The shown rows of the recipients tab from the top of the list down, each
// with its title.
QStringList rowTitlesInView(const MarketingSubscribersTab *tab) {
  QList<QWidget *> rows;
  for (auto *row : tab->findChildren<QWidget *>("subscriberRow"))
    if (row->isVisible()) rows << row;
  // Row widgets are reused while scrolling, so the order they were created in says nothing about
  // their place. Their vertical position does.
  std::sort(rows.begin(), rows.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
  QStringList titles;
  for (auto *row : rows) titles << row->findChild<QLabel *>("subscriberTitle")->text();
  return titles;
}

// The list keeps a small set of row widgets and gives them other entries while scrolling. The test
// follows these widgets by pointer.
TEST_F(MarketingPages, LongRecipientListBuildsOnlyTheRowsInView) {
  startHub();
  for (int i = 0; i < 400; ++i) hub().addSubscriber(QStringLiteral("osoba%1@parafia.pl").arg(i), "", "", true);
  open();
  child<QPushButton>("marketingTab1")->click();
  pause();
  auto *tab = child<MarketingSubscribersTab>("marketingSubscribersTab");
  auto *scroll = tab->findChild<QScrollArea *>("subscribersScroll");
  QScrollBar *bar = scroll->verticalScrollBar();
  // This counts the entries that pass the filter, not the widgets built for them.
  EXPECT_EQ(tab->shownRows(), 400);
  // The newest entry comes first, so osoba399 is on top and osoba0 is at the end.
  EXPECT_EQ(rowTitlesInView(tab).front(), "osoba399");

  // Every row shown lies in the viewport, in list order, and together they
  // fill it; scrolling through the whole list builds no more of them.
  auto checkRowsFillTheView = [&](const char *where) {
    SCOPED_TRACE(where);
    QList<QWidget *> rows;
    for (auto *row : tab->findChildren<QWidget *>("subscriberRow"))
      if (row->isVisible()) rows << row;
    ASSERT_FALSE(rows.isEmpty());
    std::sort(rows.begin(), rows.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
    const QRect view = scroll->viewport()->rect();
    // The distance between two neighbouring rows gives the height one entry takes up.
    const int stride = rows.size() > 1 ? rows[1]->y() - rows[0]->y() : 0;
    for (int i = 0; i < rows.size(); ++i) {
      const QRect r(rows[i]->mapTo(scroll->viewport(), QPoint(0, 0)), rows[i]->size());
      EXPECT_TRUE(r.intersects(view)) << i;
      // A row's position divided by that height is its index in the list. Index 0 is osoba399 and
      // index 399 is osoba0, hence the subtraction from 399.
      const int entry = rows[i]->y() / stride;
      EXPECT_EQ(rows[i]->findChild<QLabel *>("subscriberTitle")->text(), QStringLiteral("osoba%1").arg(399 - entry)) << i;
    }
    const QRect last(rows.back()->mapTo(scroll->viewport(), QPoint(0, 0)), rows.back()->size());
    // The rows must reach the lower edge of the view, unless the list ends there.
    EXPECT_TRUE(last.bottom() >= view.bottom() || rowTitlesInView(tab).back() == "osoba0") << "no gap at the bottom";
  };
  checkRowsFillTheView("top");
  bar->setValue(bar->maximum());
  pause();
  checkRowsFillTheView("bottom");
  EXPECT_EQ(rowTitlesInView(tab).back(), "osoba0") << "the last entry is reached";
  // Taken after both ends have been visited, so the set of row widgets has reached its working
  // size.
  const QList<QWidget *> pool = tab->findChildren<QWidget *>("subscriberRow");
  EXPECT_LT(pool.size(), 30) << "only the rows in view are built";
  // The extra 17 pixels stop at a place that is unlikely to match the edge of a row, and the jumps
  // go both down and up.
  for (const int value : {bar->maximum() / 3, bar->maximum() / 3 + 17, bar->maximum() / 2, 0, bar->maximum()}) {
    bar->setValue(value);
    pause(10);
    checkRowsFillTheView(qPrintable(QString::number(value)));
  }
  // Compares the pointers: the same widgets in the same order, with none added or replaced.
  EXPECT_EQ(tab->findChildren<QWidget *>("subscriberRow"), pool) << "scrolling rebinds the same rows";

  // A row's actions reach the entry it shows after scrolling.
  QWidget *bottom = nullptr;
  for (auto *row : pool)
    if (row->isVisible() && row->findChild<QLabel *>("subscriberTitle")->text() == "osoba0") bottom = row;
  ASSERT_TRUE(bottom);
  bottom->findChild<QAbstractButton *>("subscriberSendTest")->click();
  ASSERT_TRUE(processEventsUntil([&] { return !listmonk.requestsTo("POST", "/tx").isEmpty(); }, 5000));
  // The button belongs to a widget that has shown other entries before. The mail has to go to the
  // one it shows now.
  EXPECT_TRUE(listmonk.requestsTo("POST", "/tx").back().body.contains("osoba0@parafia.pl"));
  bottom->findChild<QAbstractButton *>("subscriberEdit")->click();
  auto *edit = waitShown<QWidget>("editSubscriberDialog");
  ASSERT_TRUE(edit);
  edit->findChild<QLineEdit *>("editName")->setText("Ostatnia Osoba");
  edit->findChild<QAbstractButton *>("editSubscriberSave")->click();
  processEventsUntil([] { return !findShown<QWidget>("editSubscriberDialog"); });
  pause();
  // The oldest entry is at the back of the hub's list, just as it is the last row on screen.
  EXPECT_EQ(state().subscribers.back()["name"].toString(), "Ostatnia Osoba");
  EXPECT_EQ(rowTitlesInView(tab).back(), "Ostatnia Osoba") << "the change shows in the row at once";

  // A narrow search after scrolling down shows its entries from the top.
  tab->searchField()->setText("osoba12");
  pause();
  EXPECT_EQ(tab->shownRows(), 11);  // osoba12 and osoba120..129
  EXPECT_EQ(rowTitlesInView(tab), (QStringList{"osoba129", "osoba128", "osoba127", "osoba126", "osoba125", "osoba124",
                                               "osoba123", "osoba122", "osoba121", "osoba120", "osoba12"}));
  tab->searchField()->clear();
  pause();
  EXPECT_EQ(tab->shownRows(), 400);
  // The view is near the top here. At the end of the list this check would fail, since it expects
  // the title "osoba0" and that entry now has another name.
  checkRowsFillTheView("cleared");
  EXPECT_EQ(tab->findChildren<QWidget *>("subscriberRow"), pool);
  saveWidgetRender(page.get(), QDir::temp().filePath(QStringLiteral("mkt49-subscribers-long.png")));

  // Narrow, the rows take the new width and still fill the view.
  page->resize(599, 900);
  pause();
  checkRowsFillTheView("narrow");
  for (auto *row : tab->findChildren<QWidget *>("subscriberRow"))
    if (row->isVisible()) {
      // Rows from before the resize must take the new width too, not just keep their place.
      EXPECT_EQ(row->width(), row->parentWidget()->width());
    }
  saveWidgetRender(page.get(), QDir::temp().filePath(QStringLiteral("mkt49-subscribers-narrow.png")));
}

// What the window shows (its backing store, as the screen has it) against
// the list panel painted afresh: a part left unpainted after the list's
// height changed would differ.
void expectPanelOnScreenAsPainted(QWidget *page, const MarketingSubscribersTab *tab, const char *where) {
  SCOPED_TRACE(where);
  const QWidget *panel = tab->findChild<QWidget *>("subscribersPanel");
  // Limits the comparison to the part of the panel inside the page, as the window's picture holds
  // nothing beyond it.
  const QRect r = QRect(panel->mapTo(page, QPoint(0, 0)), panel->size()).intersected(page->rect());
  ASSERT_FALSE(r.isEmpty());
  // Reads what the window already shows, without asking for a repaint.
  const QImage shown = page->screen()->grabWindow(page->winId()).toImage().copy(r).convertToFormat(QImage::Format_RGB32);
  // Renders the same area anew. Both pictures are brought to one format without transparency, so
  // equal colours give equal pixel values.
  const QImage fresh = page->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), fresh.size());
  // Counts the differing pixels instead of stopping at the first, so a failure tells how large the
  // stale part is.
  int differing = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != fresh.pixel(x, y);
  EXPECT_EQ(differing, 0);
}

// Lets the layouts settle and then paints, as the next frame would, all
// that was marked for repainting: a fixed pause could look before that
// frame on a loaded machine, and what stays unpainted was never marked.
void settlePaint(QWidget *page) {
  pause();
  QCoreApplication::sendPostedEvents();
  // Sent directly instead of posted, so the painting is done when the call returns. A directly
  // sent event may live on the stack, since Qt does not take it over.
  QEvent frame(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(page, &frame);
}

// After each change of the list's height, the window is compared with a fresh rendering.
TEST_F(MarketingPages, TheListRepaintsWhatChangesWhenItsHeightChanges) {
  startHub();
  // Every third entry, counting from 0, is in the council group. That makes 134 of 400, enough for
  // the group filter to leave a long list.
  for (int i = 0; i < 400; ++i) hub().addSubscriber(QStringLiteral("osoba%1@parafia.pl").arg(i), "", i % 3 ? "" : "Rada Parafialna", true);
  open();
  child<QPushButton>("marketingTab1")->click();
  pause();
  auto *tab = child<MarketingSubscribersTab>("marketingSubscribersTab");
  QScrollBar *bar = tab->findChild<QScrollArea *>("subscribersScroll")->verticalScrollBar();
  settlePaint(page.get());
  expectPanelOnScreenAsPainted(page.get(), tab, "opened");
  bar->setValue(bar->maximum() / 2);
  settlePaint(page.get());
  expectPanelOnScreenAsPainted(page.get(), tab, "scrolled");
  // The searches let the list shrink and grow by large and small steps: 111, 11, 1, 400, 0, 111
  // and again 400 entries.
  for (const char *query : {"osoba1", "osoba12", "osoba123", "", "nikt", "osoba3", ""}) {
    tab->searchField()->setText(QString::fromLatin1(query));
    settlePaint(page.get());
    expectPanelOnScreenAsPainted(page.get(), tab, query);
  }
  tab->setGroup("council");
  settlePaint(page.get());
  expectPanelOnScreenAsPainted(page.get(), tab, "council");
  tab->setGroup("all");
  settlePaint(page.get());
  expectPanelOnScreenAsPainted(page.get(), tab, "all again");
  // A new width lays the rows out again, and no part of the wider layout may stay on screen.
  page->resize(700, 900);
  settlePaint(page.get());
  expectPanelOnScreenAsPainted(page.get(), tab, "narrower");
}

// Typing in the search must give the existing row widgets new entries. Building new ones on each
// keystroke would be slow.
TEST_F(MarketingPages, FilterKeystrokesRebindTheSameRowWidgets) {
  startHub();
  for (int i = 0; i < 30; ++i) hub().addSubscriber(QStringLiteral("osoba%1@parafia.pl").arg(i), "", "", true);
  open(1400, 1300);  // tall enough for the eleven matches of "osoba2"
  child<QPushButton>("marketingTab1")->click();
  pause();
  auto *tab = child<MarketingSubscribersTab>("marketingSubscribersTab");
  auto visibleTitles = [tab] { return rowTitlesInView(tab); };
  const QList<QWidget *> before = tab->findChildren<QWidget *>("subscriberRow");
  // At least eleven rows have to exist already, so that the eleven matches below need no new one.
  ASSERT_GE(before.size(), 11);
  ASSERT_LT(before.size(), 30) << "rows only for the entries in view";
  // Remembered so that clearing the search can be checked to fill the view again.
  const qsizetype inView = visibleTitles().size();
  tab->searchField()->setText("osoba2");
  pause();
  // The matches are osoba2 and osoba20 to osoba29, newest first.
  EXPECT_EQ(visibleTitles(), (QStringList{"osoba29", "osoba28", "osoba27", "osoba26", "osoba25", "osoba24", "osoba23",
                                          "osoba22", "osoba21", "osoba20", "osoba2"}));
  tab->searchField()->setText("nikt");
  pause();
  EXPECT_TRUE(visibleTitles().isEmpty());
  // Rows without an entry are hidden, not deleted, which is why they can come back below.
  EXPECT_TRUE(findShown<QWidget>("subscriberRow") == nullptr);
  saveWidgetRender(page.get(), QDir::temp().filePath(QStringLiteral("mkt49-subscribers-nomatch.png")));
  tab->searchField()->clear();
  pause();
  EXPECT_EQ(tab->findChildren<QWidget *>("subscriberRow"), before) << "keystrokes reuse the rows";
  EXPECT_EQ(visibleTitles().size(), inView);
  EXPECT_EQ(visibleTitles().front(), "osoba29");

  // A change of the hub list shows in the rows at once, consent style included.
  hub().updateSubscriber("osoba29@parafia.pl", "Rada Parafialna", "Anna Nowak", false);
  pause();
  // With the search cleared, the first widget shows the top entry again, and that is osoba29.
  QWidget *first = before.front();
  EXPECT_EQ(first->findChild<QLabel *>("subscriberTitle")->text(), "Anna Nowak");
  // The avatar's letter follows the new name, so it changes together with the title.
  EXPECT_EQ(first->findChild<QLabel *>("subscriberAvatar")->text(), "A");
  EXPECT_EQ(first->findChild<QLabel *>("subscriberGroup")->text(), "Rada Parafialna");
  EXPECT_EQ(first->findChild<QLabel *>("subscriberConsent")->text(), "Brak zgody RODO");
  tab->setGroup("council");
  pause();
  // The changed group counts for the filter at once, and just this entry belongs to the council.
  EXPECT_EQ(visibleTitles(), QStringList{"Anna Nowak"});
  saveWidgetRender(page.get(), QDir::temp().filePath(QStringLiteral("mkt49-subscribers-pooled.png")));
}

TEST_F(MarketingPages, HistoryCardsSurviveAZeroGoalAndLoadIntoTheGenerator) {
  startHub();
  hub().addSubscriber("anna@parafia.pl", "Anna", "", true);
  // Starts from the current draft, so the fields not set below hold real values.
  MarketingCampaign zero = state().activeDraft;
  zero.title = QStringLiteral("Kaplica");
  // A goal of zero with money already given is the case where working out the progress would
  // divide by zero.
  zero.goalAmount = 0;
  zero.currentAmount = 500;
  hub().updateActiveDraft(zero);
  const FundraiserFigures f = MarketingCampaignsTab::figuresOf(zero);
  EXPECT_EQ(f.progress, 0.0);
  EXPECT_EQ(f.percent, 0);
  EXPECT_EQ(MarketingCanvaPreview::progressOf(zero), 0.0);
  // The history shows recorded campaigns. Without a successful send there would be no card to
  // check.
  ASSERT_TRUE(await(hub().sendCampaign()));
  hub().returnToHero();
  open();
  child<QPushButton>("marketingTab2")->click();
  pause();
  saveWidgetRender(page.get(), QDir::temp().filePath(QStringLiteral("mkt49-history.png")));
  const auto rows = page->findChildren<QWidget *>("historyRow");
  ASSERT_EQ(rows.size(), 1);
  // Puts another template into the draft first, so that "Kaplica" below can only have come from
  // the card.
  hub().applyTemplate(curatedMarketingTemplates().front());
  rows[0]->findChild<QAbstractButton *>("historyLoad")->click();
  pause();
  EXPECT_EQ(state().activeDraft.title, "Kaplica");
  EXPECT_EQ(page->selectedTab(), 2) << "the tab stays on the history";
  EXPECT_EQ(lastToast(), "Wczytano treść kampanii do edytora generatora.");
}

// The printout is made without a page or a printer, and the PDF is then read back to see what it
// holds.
TEST_F(MarketingPages, NoticeBoardPrintoutIsOneA4PageWithTheBulletin) {
  startHub();
  auto draft = state().activeDraft;
  MarketingCampaign::Changes ch;
  // The angle brackets and the ampersand must be printed as typed. Taken for markup, the bracketed
  // word would vanish from the page.
  ch.subject = QStringLiteral("Ogrzewanie <kościoła> & plebanii");
  draft = draft.copyWith(ch);
  const QByteArray pdf = MarketingCanvaPreview::noticeBoardPdf("Parafia św. Jana", draft, QDate(2025, 3, 5));
  // The document reads from this buffer, so the buffer is declared first and is destroyed after
  // it.
  QBuffer buffer;
  buffer.setData(pdf);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument doc;
  doc.load(&buffer);
  ASSERT_EQ(doc.status(), QPdfDocument::Status::Ready);
  ASSERT_EQ(doc.pageCount(), 1);
  // The size is in points, 72 to the inch. A4 at 210 by 297 mm comes to about 595 by 842.
  const QSizeF size = doc.pagePointSize(0);
  EXPECT_NEAR(size.width(), 595, 2);
  EXPECT_NEAR(size.height(), 842, 2);
  const QString text = doc.getAllText(0).text();
  // The name stands in capitals, as on the preview card.
  EXPECT_TRUE(text.contains("Parafia św. Jana", Qt::CaseInsensitive)) << text.toStdString();
  EXPECT_TRUE(text.contains("Ogrzewanie <kościoła> & plebanii")) << text.toStdString();
  EXPECT_TRUE(text.contains("5.3.2025"));
  // Leaves a copy in the temporary folder for looking at; nothing is checked on it.
  QFile out(QDir::temp().filePath(QStringLiteral("mkt49-notice.pdf")));
  out.open(QIODevice::WriteOnly);
  out.write(pdf);
}

TEST_F(MarketingPages, EditorBuildsBlocksQueuesTheSendAndGeneratesAnnouncements) {
  startHub();
  // Empties the block list, so the first send has nothing in it and the counts below start from
  // zero.
  container->notifier(newsletterEditorProvider).setBlocks({});
  editor = std::make_unique<NewsletterEditorPage>(*container);
  editor->resize(1400, 900);
  editor->show();
  pause();
  auto *canvas = editor->findChild<QListWidget *>("blockCanvas");
  // Without a block the send is refused with a toast, before any question about confirming it.
  editor->findChild<QAbstractButton *>("editorSendButton")->click();
  pause();
  EXPECT_TRUE(lastToast().contains("Dodaj przynajmniej jeden blok")) << lastToast().toStdString();

  editor->findChild<QAbstractButton *>("toolboxParagraph")->click();
  editor->findChild<QAbstractButton *>("toolboxImage")->click();
  pause();
  ASSERT_EQ(container->read(newsletterEditorProvider).size(), 2u);
  EXPECT_EQ(canvas->count(), 2);

  // The editor keeps recipients of its own, apart from the hub's subscribers.
  editor->addRecipient("Anna", "anna@parafia.pl", "Schola");
  editor->findChild<QAbstractButton *>("editorSendButton")->click();
  auto *confirm = waitShown<QPushButton>("confirmDialogConfirm");
  ASSERT_TRUE(confirm);
  confirm->click();
  processEventsUntil([this] { return !editor->history().empty(); });
  ASSERT_EQ(editor->history().size(), 1u);
  // Confirming puts the newsletter into the editor's history as queued. No campaign is created,
  // and the toast says that nothing has gone out yet.
  EXPECT_EQ(editor->history()[0]["status"].toString(), "Kolejkowanie");
  EXPECT_EQ(editor->history()[0]["recipients"].toInt(), 1);
  EXPECT_EQ(lastToast(), "Newsletter dodano do kolejki – nie został jeszcze wysłany do odbiorców.");
  EXPECT_TRUE(listmonk.requests().isEmpty() || listmonk.requestsTo("POST", "/campaigns").isEmpty());

  editor->findChild<QAbstractButton *>("announcementsButton")->click();
  auto *dialog = waitShown<QWidget>("announcementsDialog");
  ASSERT_TRUE(dialog);
  dialog->findChild<QAbstractButton *>("pasteSampleNotes")->click();
  EXPECT_FALSE(dialog->findChild<QPlainTextEdit *>("announcementNotes")->toPlainText().isEmpty());
  saveWidgetRender(dialog, QDir::temp().filePath(QStringLiteral("mkt49-announcements.png")));
  dialog->findChild<QAbstractButton *>("generateAnnouncements")->click();
  processEventsUntil([] { return !findShown<QWidget>("announcementsDialog"); });
  pause();
  const auto blocks = container->read(newsletterEditorProvider);
  ASSERT_GE(blocks.size(), 3u);  // heading, the sections with items, the blessing
  // The heading now stands first, ahead of anything that was added by hand, and it also fills the
  // title field.
  ASSERT_TRUE(std::holds_alternative<TextBlock>(blocks.front()));
  EXPECT_EQ(editor->titleField()->text(), std::get<TextBlock>(blocks.front()).content);
  EXPECT_EQ(editor->subjectField()->text(), "Ogłoszenia Duszpasterskie i Kalendarz Tygodnia");
  saveWidgetRender(editor.get(), QDir::temp().filePath(QStringLiteral("mkt49-editor-wide.png")));

  editor->resize(900, 900);
  pause(100);
  // At 900 pixels there is no room for the toolbox, so it is hidden. The blocks have to remain
  // usable without it.
  EXPECT_FALSE(editor->findChild<QWidget *>("blockToolbox")->isVisible());
  saveWidgetRender(editor.get(), QDir::temp().filePath(QStringLiteral("mkt49-editor-narrow.png")));
  // Narrow, the blocks can still be edited and deleted.
  auto *edit = editor->findChild<QPlainTextEdit *>("textBlockEdit");
  ASSERT_TRUE(edit);
  edit->setPlainText("Nowa treść");
  pause();
  // The typed text must reach the provider without a save step, and it must change the block
  // instead of adding one.
  const auto edited = container->read(newsletterEditorProvider);
  EXPECT_EQ(std::get<TextBlock>(edited.front()).content, "Nowa treść");
  EXPECT_EQ(edited.size(), blocks.size());
  // Gives the first remove button found. One click has to take away exactly one block.
  editor->findChild<QAbstractButton *>("removeBlock")->click();
  pause();
  EXPECT_EQ(container->read(newsletterEditorProvider).size(), blocks.size() - 1);

  // Coming back: the blocks stay, the title, recipients and history start again.
  editor.reset();
  editor = std::make_unique<NewsletterEditorPage>(*container);
  editor->show();
  pause();
  EXPECT_EQ(editor->titleField()->text(), "Biuletyn Niedzielny");
  EXPECT_TRUE(editor->history().empty());
  EXPECT_TRUE(editor->recipients().empty());
  // The blocks belong to the provider in the container, so they outlive the page. The title, the
  // recipients and the history live in the page and start afresh.
  EXPECT_EQ(container->read(newsletterEditorProvider).size(), blocks.size() - 1);
}

// The ideas, the chat's chips and the recipients' groups in each language of
// the interface; a language without a catalogue reads Polish.
TEST(MarketingTexts, ChipsAndGroupsInEachLanguage) {
  // Holds a language code and the texts expected for it, one from each list that is checked below.
  struct Case {
    const char *code, *idea, *ideaPrompt, *chatChip, *modifier, *group;
  };
  const Case cases[] = {
      {"pl", "Ogrzewanie kościoła", "Przygotuj zbiórkę celową na pilny remont dachu i renowację świątyni.",
       "Rekolekcje parafialne", "Uroczysty ton", "Rada Parafialna"},
      {"en", "Church Heating", "Prepare a targeted fundraiser for urgent roof repairs and temple renovation.",
       "Parish Retreat", "Solemn Tone", "Parish Council"},
      {"it", "Riscaldamento chiesa", "Prepara una raccolta fondi per riparazioni urgenti al tetto e restauro della chiesa.",
       "Esercizi spirituali", "Tono solenne", "Consiglio Parrocchiale"},
      {"fr", "Chauffage église", "Préparez une collecte ciblée pour la réparation urgente du toit de l'église.",
       "Retraite paroissiale", "Ton solennel", "Conseil Paroissial"},
      {"es", "Ogrzewanie kościoła", "Przygotuj zbiórkę celową na pilny remont dachu i renowację świątyni.",
       "Rekolekcje parafialne", "Uroczysty ton", "Rada Parafialna"},
  };
  for (const Case &c : cases) {
    const QString code = QString::fromLatin1(c.code);
    // The lists are read by position, so their length is asserted before an index is used.
    const auto ideas = NewsletterHeroInputView::heroInspirations(code);
    ASSERT_EQ(ideas.size(), 5u);
    EXPECT_EQ(ideas[1].label, QString::fromUtf8(c.idea)) << c.code;
    EXPECT_EQ(ideas[3].prompt, QString::fromUtf8(c.ideaPrompt)) << c.code;
    const auto chips = MarketingAiChatPanel::quickPromptChips(code);
    ASSERT_EQ(chips.size(), 7u);
    EXPECT_EQ(chips[6].label, QString::fromUtf8(c.chatChip)) << c.code;
    EXPECT_EQ(MarketingAiChatPanel::aiStyleModifiers(code).at(1).label, QString::fromUtf8(c.modifier)) << c.code;
    // Index 2 is the parish council, whose label depends on the language while its key does not.
    EXPECT_EQ(MarketingSubscribersTab::groupLabel(code, MarketingSubscribersTab::groups().at(2)), QString::fromUtf8(c.group))
        << c.code;
  }
  // A stored group in English still falls under its chip.
  MarketingSubscriber english;
  // Only the name and the group are set, as the filter has to cope with a record that lacks the
  // other fields.
  english.insert(QStringLiteral("name"), QStringLiteral("Anna"));
  english.insert(QStringLiteral("group"), QStringLiteral("Parish Council"));
  // The stored text is the English label, not the key. The filter has to recognise it, or entries
  // saved under another language would drop out of their group.
  EXPECT_EQ(MarketingSubscribersTab::filtered({english}, QString(), QStringLiteral("council")).size(), 1u);
  // The opposite check: the entry must not turn up under a group it does not belong to.
  EXPECT_EQ(MarketingSubscribersTab::filtered({english}, QString(), QStringLiteral("donors")).size(), 0u);
}

}  // namespace
}  // namespace sarvel::test
