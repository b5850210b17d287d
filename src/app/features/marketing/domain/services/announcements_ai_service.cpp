/*
 * Sorts parish notes into four fixed announcement sections by matching word stems, then lays the
 * result out as newsletter blocks. Notes are cut into lines, a rule table gives a line its section
 * number, and the polished sentence joins that section's list. The number from 0 to 3 links the
 * tables: rules, section titles and fallback sentences must keep the same order. A section that
 * got no note takes its fallback sentence, so a generated result has no empty section.
 */
#include "features/marketing/domain/services/announcements_ai_service.h"

#include <QRegularExpression>

namespace sarvel {

namespace {

struct AnnouncementRule {
  // Lower-case stems without endings, so that one entry finds several inflected forms; a capital
  // letter here would never match, since the note is lower-cased first.
  QStringList keywords;
  int section;
};

// Order decides: the first rule with a matching stem wins. A note of thanks for cleaning and
// offered flowers contains both "dzięk" and "ofiar"; the thanks rule stands first, so it goes to
// section 3 and not to section 2. Likewise "zbiórka ministrantów" meets "ministrant" before
// "zbiórk" and lands in section 1.
const std::vector<AnnouncementRule> &announcementRules() {
  static const std::vector<AnnouncementRule> rules = {
      {{QStringLiteral("dzięk"), QStringLiteral("bóg zapłać"), QStringLiteral("sprzątani"), QStringLiteral("kwiat"),
        QStringLiteral("zmarł"), QStringLiteral("wieczny odpoczynek"), QStringLiteral("śp.")},
       3},
      {{QStringLiteral("ministrant")}, 1},
      {{QStringLiteral("lektor"), QStringLiteral("oaz"), QStringLiteral("schola"), QStringLiteral("spotkani"),
        QStringLiteral("rada parafialn"), QStringLiteral("kandydat"), QStringLiteral("dziec"), QStringLiteral("młodzież")},
       1},
      {{QStringLiteral("krąg"), QStringLiteral("różaniec rodziców")}, 1},
      {{QStringLiteral("kancelari"), QStringLiteral("taca"), QStringLiteral("ofiar"), QStringLiteral("zbiórk"),
        QStringLiteral("kolekt"), QStringLiteral("remont"), QStringLiteral("ogrzewani"), QStringLiteral("inwestycj"),
        QStringLiteral("dach"), QStringLiteral("cmentarz")},
       2},
  };
  return rules;
}

const QStringList &sectionTitles() {
  static const QStringList titles = {QStringLiteral("1. Kalendarz liturgiczny i nabożeństwa"),
                                     QStringLiteral("2. Wydarzenia i spotkania duszpasterskie"),
                                     QStringLiteral("3. Sprawy kancelaryjne i materialne"),
                                     QStringLiteral("4. Podziękowania i intencja modlitewna")};
  return titles;
}

const QStringList &fallbackItems() {
  static const QStringList items = {
      QStringLiteral("W tym tygodniu w liturgii Kościoła przeżywamy dni powszednie według stałego porządku Mszy Świętych."),
      QStringLiteral("Spotkania grup parafialnych i formacyjnych odbywają się według ustalonego grafiku."),
      QStringLiteral("Kancelaria parafialna czynna jest według stałego planu zamieszczonego w gablocie parafialnej i na "
                     "stronie internetowej."),
      QStringLiteral("Składamy serdeczne „Bóg zapłać” za wszelkie modlitwy, ofiary oraz troskę o naszą świątynię "
                     "parafialną.")};
  return items;
}

}  // namespace

// Drops leading list marks, numbers and spaces, raises the first letter and closes the sentence:
// "- 2. zbiórka o 10" becomes "Zbiórka o 10." A line already ending in a full stop, exclamation or
// question mark keeps its ending, and a blank one gives an empty string.
QString AnnouncementsAiService::polishPastoralSentence(const QString &line) {
  QString text = line.trimmed();
  if (text.isEmpty()) return QString();
  qsizetype start = 0;
  while (start < text.size()) {
    const QChar c = text.at(start);
    if (c.isDigit() || c == u'.' || c == u'-' || c == u'*' || c == QChar(0x2022) || c.isSpace()) ++start;
    else break;
  }
  text = text.mid(start);
  if (!text.isEmpty()) text[0] = text.at(0).toUpper();
  if (text.endsWith(u'.') || text.endsWith(u'!') || text.endsWith(u'?')) return text;
  return text + QLatin1Char('.');
}

// Qt counts Monday as 1 and Sunday as 7: Wednesday adds 7 - 3 = 4 days, Sunday adds 0. The time of
// day is kept.
QDateTime AnnouncementsAiService::announcementsDate(const QDateTime &now) {
  return now.addDays(7 - now.date().dayOfWeek());
}

GeneratedAnnouncements AnnouncementsAiService::generateFromNotes(const QString &notes, const QDateTime &date) const {
  GeneratedAnnouncements out;
  const QDate d = date.date();
  // The month is padded to two digits and the day is not: 5 March 2025 reads "5.03.2025 r."
  out.title = QStringLiteral("Ogłoszenia Duszpasterskie – %1.%2.%3 r.")
                  .arg(d.day())
                  .arg(d.month(), 2, 10, QLatin1Char('0'))
                  .arg(d.year());
  std::vector<QStringList> items(4);
  static const QRegularExpression separators(QStringLiteral("[\\n;]"));
  for (const QString &piece : notes.split(separators)) {
    const QString line = piece.trimmed();
    if (line.isEmpty()) continue;
    const QString lower = line.toLower();
    // Section 0, the liturgical calendar, takes what no rule claims.
    int section = 0;
    for (const auto &rule : announcementRules()) {
      bool hit = false;
      for (const QString &k : rule.keywords)
        if (lower.contains(k)) hit = true;
      if (hit) {
        section = rule.section;
        break;
      }
    }
    items[section] << polishPastoralSentence(line);
  }
  for (int i = 0; i < 4; ++i) {
    if (items[i].isEmpty()) items[i] << fallbackItems().at(i);
    out.sections.push_back({sectionTitles().at(i), items[i]});
  }
  return out;
}

std::vector<NewsletterBlock> GeneratedAnnouncements::toNewsletterBlocks() const {
  std::vector<NewsletterBlock> blocks;
  blocks.push_back(TextBlock{newBlockId(), title, QStringLiteral("heading1")});
  for (const auto &section : sections) {
    QStringList lines;
    // The note text is inserted last, so a "%1" inside it stays as typed. Numbers start again from
    // 1 in each section.
    for (int i = 0; i < section.items.size(); ++i) lines << QStringLiteral("%1. %2").arg(i + 1).arg(section.items.at(i));
    blocks.push_back(TextBlock{newBlockId(), QStringLiteral("### ") + section.title + QStringLiteral("\n\n") +
                                                 lines.join(QLatin1Char('\n')),
                               QStringLiteral("paragraph")});
  }
  blocks.push_back(TextBlock{newBlockId(),
                             QStringLiteral("Wszystkim Parafianom i Gościom życzymy błogosławionego tygodnia, opieki Matki "
                                            "Bożej i obfitości łask Bożych. Szczęść Boże!"),
                             QStringLiteral("paragraph")});
  return blocks;
}

const QStringList &AnnouncementsAiService::sampleNotes() {
  static const QStringList notes = {
      QStringLiteral("W środę Popielec - msze święte o 8:00, 10:00 i 18:00 z posypaniem głów popiołem"),
      QStringLiteral("W piątek zapraszamy na Drogę Krzyżową o 17:15"),
      QStringLiteral("W sobotę zbiórka ministrantów i lektorów w salce parafialnej o 10:00"),
      QStringLiteral("W przyszłą niedzielę taca inwestycyjna na spłatę prac dekarskich na dachu kościoła"),
      QStringLiteral("Kancelaria parafialna w tym tygodniu czynna tylko w czwartek i sobotę"),
      QStringLiteral("Dziękujemy rodzinom z ul. Lipowej za sprzątanie kościoła i ofiarowane kwiaty")};
  return notes;
}

}  // namespace sarvel
