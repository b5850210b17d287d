/*
 * Checks the parts of the marketing feature that need neither a server nor a window: campaign
 * JSON, the template list, the announcements generator, the newsletter block list and the
 * assistant's reading and writing of drafts. The tests share no fixture and can run in any order.
 * Most feed fixed input to a function and compare the result, while the block test works through a
 * provider container of its own. Dates are passed in, so the announcement results do not depend on
 * the day of the run.
 */
#include <gtest/gtest.h>

#include "features/marketing/data/curated_marketing_templates.h"
#include "features/marketing/data/newsletter_agent_service.h"
#include "features/marketing/domain/entities/marketing_campaign.h"
#include "features/marketing/domain/services/announcements_ai_service.h"
#include "features/marketing/presentation/providers/newsletter_editor_provider.h"
#include "platform/json/json.h"
#include "support/test_support.h"

namespace sarvel::test {
namespace {

// Missing fields and unknown names fall back to defaults, but a value of the wrong JSON type is an
// error.
TEST(MarketingCampaignJson, ReadsMissingAndOddValuesWithTheirDefaults) {
  const MarketingCampaign onlyId = MarketingCampaign::fromJson(json::parse(QByteArray(R"({"id":"c1"})")));
  EXPECT_EQ(onlyId.id, "c1");
  EXPECT_EQ(onlyId.type, MarketingCampaignType::newsletter);
  EXPECT_EQ(onlyId.status, MarketingCampaignStatus::draft);
  EXPECT_TRUE(onlyId.createdAt.isValid());
  EXPECT_FALSE(onlyId.sentAt);
  // Gathers the odd values in one object: names that match no type or status, a fractional rate
  // and two unreadable dates.
  const MarketingCampaign odd = MarketingCampaign::fromJson(json::parse(QByteArray(
      R"({"type":"unknown","status":"sent","openRatePercent":42.9,"createdAt":"not a date","sentAt":"nope","goalAmount":5})")));
  EXPECT_EQ(odd.type, MarketingCampaignType::newsletter);
  EXPECT_EQ(odd.status, MarketingCampaignStatus::draft);
  // A fractional rate is cut, not rounded: 42.9 becomes 42.
  EXPECT_EQ(odd.openRatePercent, 42);
  // An unreadable creation date is replaced by a valid one, while an unreadable sending date is
  // dropped, since a made-up one would mark the campaign as sent.
  EXPECT_TRUE(odd.createdAt.isValid());
  EXPECT_FALSE(odd.sentAt);
  EXPECT_EQ(odd.goalAmount, 5.0);
  // The number 42 would be read, but the text "42" throws. The local cache depends on this to
  // notice data it cannot use.
  EXPECT_THROW(MarketingCampaign::fromJson(json::parse(QByteArray(R"({"openRatePercent":"42"})"))), std::exception);
}

TEST(MarketingCampaignJson, RoundTripsAndCopyWithKeepsWhatIsLeftOut) {
  MarketingCampaign c;
  c.id = "camp_1";
  c.title = "Dach";
  c.subject = "Temat";
  c.content = "A\n\nB";
  c.type = MarketingCampaignType::recurringSupport;
  c.status = MarketingCampaignStatus::completed;
  c.targetGoalName = "Dach";
  c.goalAmount = 45000;
  c.currentAmount = 1200.5;
  c.donorsCount = 3;
  c.recipientsCount = 12;
  // The 5 milliseconds are there on purpose: the round trip has to keep them for the campaigns to
  // compare equal.
  c.createdAt = QDateTime(QDate(2025, 3, 5), QTime(10, 0, 1, 5));
  c.sentAt = QDateTime(QDate(2025, 3, 5), QTime(11, 0), Qt::UTC);
  EXPECT_EQ(MarketingCampaign::fromJson(c.toJson()), c);
  // Counts the keys written, so a field added to or lost from the JSON shows up here.
  EXPECT_EQ(c.toJson().size(), 16u);
  // Holds just the fields to change. Those left unset keep the campaign's own values in the copy.
  MarketingCampaign::Changes ch;
  ch.title = "Nowy";
  const MarketingCampaign copy = c.copyWith(ch);
  EXPECT_EQ(copy.title, "Nowy");
  EXPECT_EQ(copy.targetGoalName, "Dach");
  EXPECT_EQ(copy.currentAmount, 1200.5);
}

TEST(CuratedTemplates, FixedListOfFourteen) {
  const auto &t = curatedMarketingTemplates();
  // The size is asserted first, because front() on an empty list would be undefined.
  ASSERT_EQ(t.size(), 14u);
  EXPECT_EQ(t.front().id, "heating_winter");
  EXPECT_EQ(t.front().goalAmount, 15000.0);
  int withGoal = 0, recurring = 0, gratitude = 0;
  for (const auto &x : t) {
    // A true comparison adds 1 and a false one 0, so these sums count the matching templates.
    withGoal += x.goalAmount.has_value();
    recurring += x.type == MarketingCampaignType::recurringSupport;
    gratitude += x.type == MarketingCampaignType::gratitudeReport;
    EXPECT_FALSE(x.content.contains("Daruzavare"));
  }
  EXPECT_EQ(withGoal, 7);
  EXPECT_EQ(recurring, 1);
  EXPECT_EQ(gratitude, 1);
}

TEST(AnnouncementsGenerator, SampleNotesFallIntoTheirSections) {
  const AnnouncementsAiService service;
  // The notes are joined one per line, which is how the generator tells them apart. The title
  // writes the day without a leading zero and the month with one: 9.03.2025.
  const auto result = service.generateFromNotes(AnnouncementsAiService::sampleNotes().join('\n'), QDateTime(QDate(2025, 3, 9), QTime(9, 0)));
  EXPECT_EQ(result.title, "Ogłoszenia Duszpasterskie – 9.03.2025 r.");
  ASSERT_EQ(result.sections.size(), 4u);
  EXPECT_EQ(result.sections[0].items.size(), 2);
  EXPECT_EQ(result.sections[1].items.size(), 1);
  EXPECT_EQ(result.sections[2].items.size(), 2);
  EXPECT_EQ(result.sections[3].items.size(), 1);
  EXPECT_TRUE(result.sections[3].items[0].endsWith('.'));
  const auto blocks = result.toNewsletterBlocks();
  // One heading, four sections and one closing block make six.
  ASSERT_EQ(blocks.size(), 6u);
  EXPECT_EQ(std::get<TextBlock>(blocks[0]).style, "heading1");
  // The heading takes index 0, so index 3 is the third section. Its items are the notes at 3 and
  // 4, numbered afresh from 1.
  EXPECT_EQ(std::get<TextBlock>(blocks[3]).content,
            "### 3. Sprawy kancelaryjne i materialne\n\n1. " + AnnouncementsAiService::polishPastoralSentence(AnnouncementsAiService::sampleNotes()[3]) +
                "\n2. " + AnnouncementsAiService::polishPastoralSentence(AnnouncementsAiService::sampleNotes()[4]));
}

TEST(AnnouncementsGenerator, RulesAndTidying) {
  const AnnouncementsAiService service;
  // A semicolon separates notes just as a line break does. Without a valid time the date starts at
  // midnight.
  const auto two = service.generateFromNotes("taca na dach; Bóg zapłać za kwiaty", QDateTime(QDate(2025, 3, 9), QTime()));
  EXPECT_EQ(two.sections[2].items, QStringList{"Taca na dach."});
  EXPECT_EQ(two.sections[3].items, QStringList{"Bóg zapłać za kwiaty."});
  // No note belongs to this section, so it gets a standard line instead of staying empty.
  EXPECT_EQ(two.sections[0].items.size(), 1);  // the fallback line
  // Tidying strips a leading bullet or number, capitalises the first letter and adds a full stop
  // unless the line already ends in "?" or "!". A line that is nothing but a number, such as "3.",
  // is left with just the full stop.
  const struct {
    const char *line;
    const char *tidy;
  } cases[] = {{"- spotkanie rady", "Spotkanie rady."}, {"Czy przyjdziecie?", "Czy przyjdziecie?"}, {"Zapraszamy!", "Zapraszamy!"},
               {"3.", "."}, {"  • 2. różaniec  ", "Różaniec."}};
  for (const auto &c : cases) EXPECT_EQ(AnnouncementsAiService::polishPastoralSentence(c.line), QString(c.tidy)) << c.line;
  const auto council = service.generateFromNotes("- spotkanie rady", QDateTime(QDate(2025, 3, 9), QTime()));
  EXPECT_EQ(council.sections[1].items, QStringList{"Spotkanie rady."});
  // Separators alone make no notes, so each section holds its standard line.
  const auto blank = service.generateFromNotes(";;\n;", QDateTime(QDate(2025, 3, 9), QTime()));
  for (const auto &s : blank.sections) EXPECT_EQ(s.items.size(), 1);
  // 3 March 2025 is a Monday and moves on to Sunday the 9th. A Sunday stays on its own date.
  EXPECT_EQ(AnnouncementsAiService::announcementsDate(QDateTime(QDate(2025, 3, 3), QTime(8, 0))).date(), QDate(2025, 3, 9));
  EXPECT_EQ(AnnouncementsAiService::announcementsDate(QDateTime(QDate(2025, 3, 9), QTime(8, 0))).date(), QDate(2025, 3, 9));
}

TEST(NewsletterEditorState, BlockOperations) {
  platform::state::ProviderContainer c;
  auto &n = c.notifier(newsletterEditorProvider);
  n.addTextBlock();
  n.addTextBlock();
  auto blocks = c.read(newsletterEditorProvider);
  ASSERT_EQ(blocks.size(), 2u);
  // Two blocks added straight after one another still need different ids, because updating and
  // removing go by id.
  EXPECT_NE(blockId(blocks[0]), blockId(blocks[1]));
  EXPECT_EQ(std::get<TextBlock>(blocks[0]).content, "Twój nowy tekst przewodni...");
  n.addCampaignBlock();
  const QStringList ids = {blockId(c.read(newsletterEditorProvider)[0]), blockId(c.read(newsletterEditorProvider)[1]),
                           blockId(c.read(newsletterEditorProvider)[2])};
  // Reads the provider anew on each call, so it shows the order after the latest change.
  auto order = [&] {
    QStringList out;
    for (const auto &b : c.read(newsletterEditorProvider)) out << blockId(b);
    return out;
  };
  // The second index is the place the block ends up in: taking out the first of three leaves two,
  // and putting it in at 2 makes it the last.
  n.reorderBlocks(0, 2);
  EXPECT_EQ(order(), (QStringList{ids[1], ids[2], ids[0]}));
  // The opposite move restores the first order.
  n.reorderBlocks(2, 0);
  EXPECT_EQ(order(), ids);
  n.setBlocks({TextBlock{"p", "Akapit", QStringLiteral("paragraph")}, ImageBlock{"i", "", std::nullopt, std::nullopt}});
  n.updateTextBlock("p", "Zmieniony");
  // The id belongs to an image, so the text update must leave the block as it is.
  n.updateTextBlock("i", "nic");
  blocks = c.read(newsletterEditorProvider);
  EXPECT_EQ(std::get<TextBlock>(blocks[0]).style, "paragraph");
  EXPECT_EQ(std::get<TextBlock>(blocks[0]).content, "Zmieniony");
  EXPECT_TRUE(std::holds_alternative<ImageBlock>(blocks[1]));
  // Compared as text, which also fixes the order of the keys and that missing values are written
  // as null.
  EXPECT_EQ(blockToJson(blocks[1]).dump(), R"({"id":"i","type":"image","imageUrl":"","altText":null,"linkUrl":null})");
  n.removeBlock("p");
  EXPECT_EQ(c.read(newsletterEditorProvider).size(), 1u);
}

TEST(NewsletterAssistant, ReadsModelAnswers) {
  // The JSON stands in a fenced block after a sentence. That sentence becomes the summary, and the
  // missing title gets the default one.
  const auto fenced = NewsletterAgentService::parseAgentResponse(
      "Oto propozycja dla księdza.\n```json\n{\"subject\":\"Temat A\",\"content\":\"Treść A\"}\n```");
  EXPECT_EQ(fenced.title, "Biuletyn Parafialny");
  EXPECT_EQ(fenced.subject, "Temat A");
  EXPECT_EQ(fenced.content, "Treść A");
  EXPECT_EQ(fenced.type, MarketingCampaignType::newsletter);
  EXPECT_EQ(fenced.summary, "Oto propozycja dla księdza.");
  // Without a fence the whole answer is tried as JSON, and with no sentence around it the summary
  // is the answer itself.
  const QString bare = R"({"title":"T","type":"pastoral_event","goalAmount":null})";
  const auto plain = NewsletterAgentService::parseAgentResponse(bare);
  EXPECT_EQ(plain.type, MarketingCampaignType::pastoralEvent);
  EXPECT_EQ(plain.summary, bare);
  EXPECT_FALSE(plain.goalAmount);
  // Has to exist before the call whose message it is to catch.
  LogCapture log;
  // A goal given as text fails the parsing. The error is logged, and the raw answer becomes the
  // content under a default subject, so the user still sees what came back.
  const auto wrong = NewsletterAgentService::parseAgentResponse(R"({"goalAmount":"dużo"})");
  EXPECT_EQ(wrong.subject, "Aktualności i Słowo Duszpasterskie");
  EXPECT_EQ(wrong.content, R"({"goalAmount":"dużo"})");
  EXPECT_TRUE(log.contains("[NewsletterAgentService] Błąd parsowania JSON odpowiedzi: "));
}

TEST(NewsletterAssistant, LocalCompositionRules) {
  MarketingCampaign draft;
  // A prompt that sets no title of its own keeps this one, as the last case shows.
  draft.title = "Obecny tytuł";
  // Covers a slash command, a roof repair, a pastoral visit and plain announcements. Just the two
  // fundraisers come with a goal.
  const struct {
    const char *prompt;
    const char *title;
    std::optional<double> goal;
    MarketingCampaignType type;
  } cases[] = {
      {"/zbiorka nowe organy", "Zbiórka Celowa dla Parafii", 10000, MarketingCampaignType::fundraising},
      {"Potrzebny remont dachu kościoła", "Zbiórka na Remont Dachu i Świątyni", 45000, MarketingCampaignType::fundraising},
      {"Kolęda w styczniu", "Wizyta Duszpasterska – Kolęda", std::nullopt, MarketingCampaignType::pastoralEvent},
      {"Ogłoszenia na niedzielę", "Obecny tytuł", std::nullopt, MarketingCampaignType::newsletter},
  };
  for (const auto &c : cases) {
    const QString prompt = QString::fromUtf8(c.prompt);
    // The directive is read from the prompt first, and the text is then put together from it
    // without any model.
    const auto r = NewsletterAgentService::synthesizeLocally(NewsletterAgentService::readDirective(prompt), draft, "PL 1", "Parafia X", prompt);
    EXPECT_EQ(r.title, QString::fromUtf8(c.title)) << c.prompt;
    EXPECT_EQ(r.goalAmount, c.goal) << c.prompt;
    EXPECT_EQ(r.type, c.type) << c.prompt;
    EXPECT_FALSE(r.content.contains("Daruzavare"));
  }
  const QString prompt = NewsletterAgentService::buildSystemPrompt(draft, "Gniezno", "PL 1", "Parafia X");
  // The draft has no goal, and the prompt for the model writes that as 0.0.
  EXPECT_TRUE(prompt.contains("- Cel kwotowy: 0.0 zł"));
  EXPECT_TRUE(prompt.contains("DANE PARAFII:\n- Parafia: Parafia X"));
}

}  // namespace
}  // namespace sarvel::test
