/*
 * Turns one year's counts into the key figures, a Polish narrative and a table. generateSummary()
 * works out the shares and the balance first, then builds both texts from them, so that the two
 * agree. Figures that cannot be known are kept apart from zero throughout: the narrative says so
 * in words, the table shows a dash. Nothing is read from the database here; the counts come ready
 * in DiocesanAnnualStats.
 */
#include "features/reports/domain/services/curia_annual_report_service.h"

#include <QStringList>

#include "l10n/office_texts.h"

namespace sarvel {

// QString::number ignores the system's locale, so 66.666 gives "66.7" on a Polish system too. The
// percent sign is left to the caller.
QString CuriaAnnualReportService::percent(double value) { return QString::number(value, 'f', 1); }

// Zero and absent differ: 0.0 gives "0.0%", an empty value the dash.
QString CuriaAnnualReportService::percentOrDash(const std::optional<double> &value) {
  return value ? percent(*value) + QLatin1Char('%') : QStringLiteral("—");
}

QString CuriaAnnualReportService::signedBalance(qint64 balance) {
  // A negative number brings its own minus, so only the plus has to be added, for zero as well.
  return balance < 0 ? QString::number(balance) : QStringLiteral("+") + QString::number(balance);
}

CuriaReportSummary CuriaAnnualReportService::generateSummary(const DiocesanAnnualStats &s) const {
  CuriaReportSummary out;
  const qint64 b = s.baptismsTotal;
  const qint64 i = s.baptismsUnderOne;
  const qint64 f = s.funeralsTotal;
  const qint64 sacraments = s.funeralsWithSacraments;
  // The acts that can be assigned an age. With 12 baptisms, 2 of them undated, and 8 infants the
  // share is 8 of 10, 80.0, not 8 of 12.
  const qint64 dated = b - s.baptismsWithoutBirthDate;
  // Three outcomes: a share when at least one act is dated, 0.0 when there were no baptisms, and
  // no value when there were baptisms but none is dated. The narrative below relies on that last
  // case.
  if (dated >= 1) out.infantBaptismPercent = double(i) / double(dated) * 100.0;
  else if (b < 1) out.infantBaptismPercent = 0.0;
  // A year without funerals gives 0.0 instead of a division by zero; 3 of 5 gives 60.0.
  out.sacramentsBeforeDeathPercent = f >= 1 ? double(sacraments) / double(f) * 100.0 : 0.0;
  out.naturalBalance = b - f;
  const qint64 d = out.naturalBalance;
  QString phrase;
  // The report is Polish: each count takes the Polish form of its noun.
  const auto people = [](qint64 v) { return office_texts::polishCountWord(v, "osoba", "osoby", "osób"); };
  // The plus is written by hand, the minus comes with the number. With 12 baptisms and 9 funerals
  // d is 3 and the phrase ends in "(+ 3 osoby)".
  if (d >= 1) phrase = QStringLiteral("dodatni przyrost naturalny (+ ") + QString::number(d) + QLatin1Char(' ') + people(d) + QLatin1Char(')');
  else if (d == 0) phrase = QStringLiteral("zrównoważony bilans demograficzny");
  else phrase = QStringLiteral("ujemny przyrost naturalny (") + QString::number(d) + QLatin1Char(' ') + people(d) + QLatin1Char(')');
  const auto n = [](qint64 v) { return QString::number(v); };
  // For counts that may be unknown: a dash in the table, so that it is not taken for a zero.
  const auto orDash = [](const std::optional<qint64> &v) { return v ? QString::number(*v) : QStringLiteral("—"); };
  // A count and its noun: "3 chrzty", "5 chrztów".
  const auto counted = [](qint64 v, const char *one, const char *few, const char *many) {
    return QString::number(v) + QLatin1Char(' ') + office_texts::polishCountWord(v, one, few, many);
  };

  QString narrative;
  narrative += QStringLiteral("SPRAWOZDANIE DUSZPASTERSKIE ZA ROK ") + n(s.year) + QStringLiteral(" — PARAFIA ") +
               s.parishName.toUpper() + QLatin1Char('\n');
  narrative += QStringLiteral("Dekanat: ") + s.deanery + QStringLiteral(", Diecezja: ") + s.diocese + QLatin1Char('\n');
  narrative += QLatin1Char('\n');
  narrative += QStringLiteral("1. RUCH NATURALNY I SAKRAMENTALNY:\n");
  // The infants are counted only among the acts that have a birth date.
  QString infants;
  // With no undated act the share is always set above, so value_or() only unwraps it here.
  // Otherwise the text names its base as well: 10 baptisms, 4 undated and 3 infants give 50.0% of
  // 6. The last branch is for baptisms of which none is dated.
  if (s.baptismsWithoutBirthDate < 1) {
    infants = QStringLiteral(" (w tym ") + counted(i, "niemowlę", "niemowlęta", "niemowląt") + QStringLiteral(" - ") +
              percent(out.infantBaptismPercent.value_or(0.0)) + QStringLiteral("%)");
  } else if (out.infantBaptismPercent) {
    infants = QStringLiteral(" (w tym ") + counted(i, "niemowlę", "niemowlęta", "niemowląt") + QStringLiteral(" - ") +
              percent(*out.infantBaptismPercent) + QStringLiteral("% spośród ") + n(dated) +
              QStringLiteral(" z wpisaną datą urodzenia; bez daty urodzenia: ") + n(s.baptismsWithoutBirthDate) +
              QLatin1Char(')');
  } else {
    infants = QStringLiteral(" (wieku ochrzczonych nie podano: żaden akt nie ma wpisanej daty urodzenia)");
  }
  narrative += QStringLiteral("W roku sprawozdawczym odnotowano w parafii ") + phrase + QStringLiteral(". Udzielono ") +
               counted(b, "chrzest", "chrzty", "chrztów") + infants + QStringLiteral(". Do wieczności odprowadzono ") +
               counted(f, "parafianina", "parafian", "parafian") + QStringLiteral(", z czego ") + n(sacraments) + QStringLiteral(" (") +
               percent(out.sacramentsBeforeDeathPercent) +
               QStringLiteral("%) zostało zaopatrzonych świętymi sakramentami przed śmiercią.\n");
  narrative += QLatin1Char('\n');
  narrative += QStringLiteral("2. FORMACJA I ŻYCIE WSPÓLNOTY:\n");
  // Each alternative closes the marriage sentence itself: the concordat count ends in a bracket
  // and a full stop, the other text begins with the full stop. The masses go by massesCounted, not
  // by the number, so a counted zero is still reported as zero. Both mass texts end the line.
  narrative += QStringLiteral("Do I Komunii Świętej przystąpiło ") + counted(s.firstCommunionsTotal, "dziecko", "dzieci", "dzieci") +
               QStringLiteral(", a sakrament bierzmowania przyjęło ") + counted(s.confirmationsTotal, "osoba", "osoby", "osób") +
               QStringLiteral(". Związek małżeński zawarło ") + counted(s.marriagesTotal, "para", "pary", "par") +
               (s.marriagesConcordat
                    ? QStringLiteral(" (w tym ") +
                          counted(*s.marriagesConcordat, "ślub konkordatowy", "śluby konkordatowe",
                                  "ślubów konkordatowych") +
                          QStringLiteral(").")
                    : QStringLiteral(". Liczby ślubów konkordatowych nie podano: księga małżeństw nie zapisuje "
                                     "formy zawarcia.")) +
               (s.massesCounted ? QStringLiteral(" W parafii odprawiono łącznie ") +
                                      counted(s.massesCount, "mszę świętą", "msze święte", "mszy świętych") +
                                      QStringLiteral(".\n")
                                : QStringLiteral(" Liczby odprawionych mszy świętych nie podano: parafia nie ma w "
                                                 "programie porządku Mszy ani zapisanych Mszy.\n"));
  out.narrativeText = narrative;

  // The order here is the order in the table; a label that begins with "- " is a part of the total
  // above it. Cells are joined without escaping, which holds because labels are fixed texts
  // without a pipe and values are numbers or a dash.
  const std::vector<std::pair<QString, QString>> rows{
      {QStringLiteral("Chrzty ogółem"), n(b)},
      {QStringLiteral("- Niemowlęta (< 1 rok)"), n(i)},
      {QStringLiteral("- Dzieci i dorośli"), n(s.baptismsOneToSeven + s.baptismsAdults)},
      {QStringLiteral("- Bez daty urodzenia"), n(s.baptismsWithoutBirthDate)},
      {QStringLiteral("Pierwsza Komunia Święta"), n(s.firstCommunionsTotal)},
      {QStringLiteral("Sakrament Bierzmowania"), n(s.confirmationsTotal)},
      {QStringLiteral("Małżeństwa ogółem"), n(s.marriagesTotal)},
      {QStringLiteral("- Oboje katolicy"), n(s.marriagesBothCatholic)},
      {QStringLiteral("- Ze stroną niekatolicką"), n(s.marriagesWithNonCatholic)},
      {QStringLiteral("- Konkordatowe"), orDash(s.marriagesConcordat)},
      {QStringLiteral("- Kanoniczne"), orDash(s.marriagesCanonical)},
      {QStringLiteral("Pogrzeby katolickie"), n(f)},
      {QStringLiteral("- Zaopatrzeni sakramentami"), n(sacraments)},
      {QStringLiteral("Bilans chrztów do pogrzebów"), signedBalance(d)},
      {QStringLiteral("Liczba rodzin w kartotece"), n(s.familiesCount)},
      {QStringLiteral("Liczba parafian"), n(s.faithfulCount)},
  };
  // The second line is the alignment row that makes this a Markdown table, both columns aligned
  // left. It must follow the heading directly.
  QString table = QStringLiteral("| Wskaźnik duszpasterski / Sakrament | Wartość w roku ") + n(s.year) +
                  QStringLiteral(" |\n| :--- | :--- |\n");
  for (const auto &[label, value] : rows) table += QStringLiteral("| ") + label + QStringLiteral(" | ") + value + QStringLiteral(" |\n");
  out.tableText = table;
  return out;
}

const platform::state::Provider<std::shared_ptr<const CuriaAnnualReportService>> curiaAnnualReportServiceProvider(
    "curiaAnnualReportServiceProvider", [](const platform::state::Ref &) {
      // One instance serves all callers and containers; it is const and has no state to share.
      static const auto service = std::make_shared<const CuriaAnnualReportService>();
      return service;
    });

}  // namespace sarvel
