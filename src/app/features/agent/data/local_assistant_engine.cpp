#include "features/agent/data/local_assistant_engine.h"

#include <QRegularExpression>

#include "core/config/environment.h"
#include "l10n/generated/app_localizations.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

using Options = QRegularExpression::PatternOption;
constexpr auto kUnicodeCaseless = Options::CaseInsensitiveOption | Options::UseUnicodePropertiesOption;

bool hasAny(const QString &t, std::initializer_list<const char *> keys) {
  for (const char *k : keys)
    if (t.contains(QString::fromUtf8(k))) return true;
  return false;
}

// Answers are written in the interface language of the moment they are given:
// Polish, English, French, Italian.
QString L(const char *pl, const char *en, const char *fr, const char *it) { return tr4(pl, en, fr, it); }

AgentAction navAction(const char *id, const QString &label, const char *target, const char *icon) {
  AgentAction a = AgentAction::navigation(id, "", target, icon);
  a.label = label;
  return a;
}

AgentAction copyAction(const char *id, const QString &label) {
  AgentAction a;
  a.id = QString::fromLatin1(id);
  a.label = label;
  a.type = QStringLiteral("copy");
  a.icon = QStringLiteral("content_copy");
  return a;
}

AgentAction promptAction(const QString &id, const QString &label, const QString &prompt, const char *icon) {
  AgentAction a;
  a.id = id;
  a.label = label;
  a.type = QStringLiteral("prompt");
  Json params = Json::object();
  params["prompt"] = prompt;
  a.params = std::move(params);
  a.icon = QString::fromLatin1(icon);
  return a;
}

AgentResponse answer(QString content, std::vector<AgentAction> actions, int in, int out, int ms) {
  AgentResponse r;
  r.content = std::move(content);
  r.actions = std::move(actions);
  r.usage.inputTokens = in;
  r.usage.outputTokens = out;
  r.usage.totalLatencyMs = ms;
  return r;
}

QString u8(const char *text) { return QString::fromUtf8(text); }

const char *const kBaptismsNav = "/baptisms";
const char *const kMarriagesNav = "/marriages";
const char *const kFuneralsNav = "/funerals";
const char *const kPrintoutsNav = "/printouts";
const char *const kFamiliesNav = "/families";
const char *const kIntentionsNav = "/intentions";

// The register names the answers' buttons carry.
QString baptismsBook() { return L("Księga Chrztów", "Baptism Register", "Registre des baptêmes", "Registro dei battesimi"); }
QString marriagesBook() { return L("Księga Ślubów", "Marriage Register", "Registre des mariages", "Registro dei matrimoni"); }
QString intentionsBook() {
  return L("Księga Intencji", "Book of Intentions", "Registre des intentions", "Registro delle intenzioni");
}
QString familiesFile() {
  return L("Kartoteka Rodzin", "Family Files", "Fichier des familles", "Schedario delle famiglie");
}
QString funeralsBook() { return L("Księga Zmarłych", "Register of the Deceased", "Registre des défunts", "Registro dei defunti"); }
QString openIntentionsBook() {
  return L("Otwórz Księgę Intencji", "Open the Book of Intentions", "Ouvrir le registre des intentions",
           "Apri il registro delle intenzioni");
}
QString copyExplanation() { return L("Kopiuj objaśnienie", "Copy the explanation", "Copier l'explication", "Copia la spiegazione"); }
QString copyGuide() { return L("Kopiuj instrukcję", "Copy the instructions", "Copier les instructions", "Copia le istruzioni"); }

// ---- intention command ---------------------------------------------------

QString twoDecimals(double v) { return QString::number(v, 'f', 2); }

QString dayText(const QDate &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// The currency as the answer's language writes it.
QString currency() { return L("zł", "PLN", "PLN", "PLN"); }

int countFrom(const QString &t) {
  static const QRegularExpression digits(QStringLiteral("(\\d+)\\s*(?:intencj|msz|intention|intenzion|mass|mess)"));
  if (const auto m = digits.match(t); m.hasMatch()) {
    bool ok = false;
    const int n = m.captured(1).toInt(&ok);
    return ok ? n : 1;
  }
  if (hasAny(t, {"trzy intencj", "trzy msze"})) return 3;
  if (hasAny(t, {"dwie intencj", "dwie msze"})) return 2;
  if (hasAny(t, {"cztery intencj"})) return 4;
  if (hasAny(t, {"pięć intencj", "piec intencj"})) return 5;
  if (hasAny(t, {"dziesięć intencj"})) return 10;
  if (hasAny(t, {"gregoriań", "gregorian", "grégorien"})) return 30;
  return 1;
}

double amountFrom(const QString &t) {
  static const QRegularExpression currency(QStringLiteral("(\\d+(?:[.,]\\d+)?)\\s*(?:zł|pln)"));
  static const QRegularExpression each(QStringLiteral("(?:każda po|kada po|po)\\s*(\\d+)"));
  QString number;
  if (const auto m = currency.match(t); m.hasMatch()) number = m.captured(1);
  else if (const auto e = each.match(t); e.hasMatch()) number = e.captured(1);
  bool ok = false;
  const double v = number.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  return ok ? v : 100.0;
}

QString defaultOrderer() { return L("Rodzina parafian", "Parish family", "Famille paroissiale", "Famiglia parrocchiale"); }

// Who orders: after "Zamawia" / "Ofiarodawca:", or the same words of the
// other interface languages ("Ordered by", "Richiedente:", "Demandeur :").
QString ordererFrom(const QString &typed) {
  const QString lower = typed.toLower();
  if (!hasAny(typed, {"zamawia", "Zamawia", "Ofiarodawca:", "ofiarodawca:"}) &&
      !hasAny(lower, {"ordered by", "richiedente", "demandeur"}))
    return defaultOrderer();
  static const QRegularExpression who(
      QStringLiteral("(?:zamawia|ofiarodawca:|ordered by\\s*:?|richiedente\\s*:|demandeur\\s*:)\\s*"
                     "([A-Za-zĄĆĘŁŃÓŚŹŻąćęłńóśźżÀ-ÖØ-öø-ÿ\\s]+?)(?=,|\\.|\\n|terminy|$)"),
      kUnicodeCaseless);
  const auto m = who.match(typed);
  const QString found = m.hasMatch() ? m.captured(1).trimmed() : QString();
  return found.isEmpty() ? defaultOrderer() : found;
}

QStringList descriptionsFrom(const QString &typed) {
  QStringList out;
  if (!(typed.contains(QStringLiteral("1.")) &&
        (typed.contains(QStringLiteral("2.")) || typed.contains(QLatin1Char('\n')) || typed.contains(QLatin1Char(',')))))
    return out;
  static const QRegularExpression numbering(QStringLiteral("\\d+\\.\\s*"));
  static const QStringList stops = {QStringLiteral("Zamawia"),    QStringLiteral("zamawia"),     QStringLiteral("Ofiarodawca"),
                                    QStringLiteral("ofiarodawca"), QStringLiteral("terminy"),     QStringLiteral("Terminy"),
                                    QStringLiteral("Ordered by"),  QStringLiteral("ordered by"),  QStringLiteral("Richiedente"),
                                    QStringLiteral("richiedente"), QStringLiteral("Demandeur"),   QStringLiteral("demandeur")};
  static const QRegularExpression trailing(QStringLiteral("[,.\\s]+$"));
  for (QString piece : typed.split(numbering)) {
    if (piece.trimmed().isEmpty()) continue;
    int cut = int(piece.size());
    for (const QString &s : stops)
      if (const int at = int(piece.indexOf(s)); at >= 0) cut = std::min(cut, at);
    piece = piece.left(cut).trimmed();
    piece.remove(trailing);
    piece = piece.trimmed();
    if (piece.size() > 2) out << piece;
  }
  return out;
}

QString intentionNoun(int n) {
  if (n == 1) return L("intencję mszalną", "mass intention", "intention de messe", "intenzione di messa");
  if (n > 4) return L("intencji mszalnych", "mass intentions", "intentions de messe", "intenzioni di messa");
  return L("intencje mszalne", "mass intentions", "intentions de messe", "intenzioni di messa");
}

// "Wszystkie N intencje: za zmarłych..." and its counterparts: every
// intention of the command for the departed (or the parishioners).
bool allForTheDeparted(const QString &t) {
  return (t.contains(QStringLiteral("wszystkie")) && hasAny(t, {"intencje", "msze"}) &&
          hasAny(t, {"za zmarłych", "za parafian"})) ||
         (t.contains(QStringLiteral("all ")) && hasAny(t, {"intentions", "masses"}) &&
          hasAny(t, {"for the deceased", "for the parishioners"})) ||
         (t.contains(QStringLiteral("toutes")) && hasAny(t, {"intentions", "messes"}) &&
          hasAny(t, {"pour les défunts", "pour les paroissiens"})) ||
         (t.contains(QStringLiteral("tutte")) && hasAny(t, {"intenzioni", "messe"}) &&
          hasAny(t, {"per i defunti", "per i parrocchiani"}));
}

bool forTheDeparted(const QString &t) { return hasAny(t, {"zmarł", "deceased", "défunt", "defunt"}); }

QString fillInDescription(const QString &t, int k, int n) {
  if (forTheDeparted(t))
    return L("Za zmarłych z rodziny (%1/%2)", "For the deceased of the family (%1/%2)",
             "Pour les défunts de la famille (%1/%2)", "Per i defunti della famiglia (%1/%2)")
        .arg(k)
        .arg(n);
  if (k == 1)
    return L("W intencji Bogu wiadomej", "For an intention known to God", "À une intention connue de Dieu",
             "Secondo un'intenzione nota a Dio");
  if (k == 2)
    return L("O zdrowie i Boże błogosławieństwo dla rodziny", "For health and God's blessing for the family",
             "Pour la santé et la bénédiction de Dieu sur la famille", "Per la salute e la benedizione di Dio sulla famiglia");
  return L("Dziękczynna za odebrane łaski (%1/%2)", "In thanksgiving for graces received (%1/%2)",
           "En action de grâce pour les grâces reçues (%1/%2)", "In ringraziamento per le grazie ricevute (%1/%2)")
      .arg(k)
      .arg(n);
}

QString proposedDayWord(int k) {
  if (k == 1) return L("Jutro", "Tomorrow", "Demain", "Domani");
  if (k == 2) return L("Pojutrze", "The day after tomorrow", "Après-demain", "Dopodomani");
  return L("Za %1 dni", "In %1 days", "Dans %1 jours", "Tra %1 giorni").arg(k);
}

}  // namespace

std::optional<AgentResponse> LocalAssistantEngine::matchIntentionActionCommand(const QString &typed, const QString &t,
                                                                               const std::vector<FreeMassSlot> &freeSlots) {
  const bool command = (hasAny(t, {"dodaj", "wpisz", "zarejestruj", "zapisz", "nowe intencje", "nowa intencja",
                                   "zamów intencj", "przyjmij intencj"}) &&
                        hasAny(t, {"intencj", "msz"})) ||
                       (hasAny(t, {"add ", "register", "aggiungi", "registra", "inserisci", "prenota", "ajoute",
                                   "enregistre", "inscri"}) &&
                        hasAny(t, {"intention", "intenzion", "mass", "messa", "messe"}));
  const bool details = (t.contains(QStringLiteral("1.")) && hasAny(t, {"2.", "za śp", "o zdrowie"})) ||
                       (t.contains(u8("za śp")) && hasAny(t, {"terminy", "zamawia", "godz", "ofiara"})) ||
                       allForTheDeparted(t);
  if (!command && !details) return std::nullopt;

  const bool gregorian = hasAny(t, {"gregoriań", "gregorian", "grégorien"});
  int n = countFrom(t);
  const double amount = amountFrom(t);
  bool complete = (t.contains(QStringLiteral("1.")) && t.contains(QStringLiteral("2."))) ||
                  hasAny(t, {"za śp.", "za sp.", "o zdrowie i", "dziękczynna za"}) ||
                  (t.contains(QStringLiteral("wszystkie")) && t.contains(u8("za zmarłych"))) ||
                  (t.contains(QStringLiteral("all ")) && t.contains(QStringLiteral("for the deceased"))) ||
                  (t.contains(QStringLiteral("toutes")) && t.contains(u8("pour les défunts"))) ||
                  (t.contains(QStringLiteral("tutte")) && t.contains(QStringLiteral("per i defunti")));
  if (!complete && t.contains(QStringLiteral("zamawia"))) complete = hasAny(t, {"za ", "o "});
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  constexpr qint64 day = 24LL * 3600 * 1000;
  // A proposal stays a size a person can check before saving it.
  const int limit = gregorian ? kGregorianSeries : kMaxProposedIntentions;
  const QString zl = currency();
  // The k-th proposed Mass: the schedule's k-th free time, else the k-th next day at 18:00.
  const auto slotDate = [&](int k) {
    return k <= int(freeSlots.size()) ? freeSlots[size_t(k - 1)].date : now.addMSecs(k * day).date();
  };
  const auto slotTime = [&](int k) {
    return k <= int(freeSlots.size()) ? freeSlots[size_t(k - 1)].time : QStringLiteral("18:00");
  };
  const int available = freeSlots.empty() ? limit : std::min(limit, int(freeSlots.size()));

  if (complete) {
    const QString orderer = ordererFrom(typed);
    QStringList descriptions = descriptionsFrom(typed);
    if (descriptions.size() > n) n = int(descriptions.size());
    n = std::clamp(n, 1, available);
    while (descriptions.size() > n) descriptions.removeLast();
    for (int k = int(descriptions.size()) + 1; k <= n; ++k) descriptions << fillInDescription(t, k, n);
    Json entries = Json::array();
    QStringList rows;
    const QString pending = L("⏳ Do zapisu", "⏳ To be saved", "⏳ À enregistrer", "⏳ Da salvare");
    for (int k = 1; k <= n; ++k) {
      const QDate date = slotDate(k);
      Json e = Json::object();
      e["description"] = descriptions[k - 1];
      e["date"] = date.toString(QStringLiteral("yyyy-MM-dd"));
      e["time"] = slotTime(k);
      e["amount"] = amount;
      e["ordered_by"] = orderer;
      e["is_paid"] = true;
      e["is_recorded"] = true;
      entries.push_back(std::move(e));
      rows << QStringLiteral("| %1 | %2, %3 | *%4* | %5 %6 | %7 | %8 |")
                  .arg(k)
                  .arg(dayText(date), slotTime(k), descriptions[k - 1], twoDecimals(amount), zl, orderer, pending);
    }
    const QString total = twoDecimals(n * amount) + QLatin1Char(' ') + zl;
    QString content =
        L("### 📝 Przygotowano do zapisu ", "### 📝 Ready to save: ", "### 📝 Prêt à enregistrer : ",
          "### 📝 Pronto per il salvataggio: ") +
        QString::number(n) + QLatin1Char(' ') + intentionNoun(n) +
        L(" w systemie Sarvel\n\n", " in Sarvel\n\n", " dans Sarvel\n\n", " in Sarvel\n\n") +
        L("Sprawdź terminy i treści. Intencje trafią do **Księgi Intencji Mszalnych** dopiero po naciśnięciu **Zapisz** "
          "pod tą wiadomością:\n\n",
          "Check the dates and texts. The intentions go into the **Book of Mass Intentions** only after you press "
          "**Save** under this message:\n\n",
          "Vérifiez les dates et les textes. Les intentions n'entrent dans le **registre des intentions de messe** "
          "qu'après avoir appuyé sur **Enregistrer** sous ce message :\n\n",
          "Controlla le date e i testi. Le intenzioni entrano nel **Registro delle intenzioni di messa** solo dopo "
          "aver premuto **Salva** sotto questo messaggio:\n\n") +
        L("| Lp. | Termin Mszy św. | Treść intencji | Ofiara | Zamawiający | Status |\n",
          "| No. | Mass date | Intention | Offering | Ordered by | Status |\n",
          "| N° | Date de la messe | Intention | Offrande | Demandeur | Statut |\n",
          "| N. | Data della messa | Intenzione | Offerta | Richiedente | Stato |\n") +
        QStringLiteral("|:---:|:---|:---|:---:|:---|:---:|\n") + rows.join(QLatin1Char('\n')) +
        L("\n\n**Podsumowanie finansowe i status:**\n", "\n\n**Financial summary and status:**\n",
          "\n\n**Récapitulatif financier et statut :**\n", "\n\n**Riepilogo finanziario e stato:**\n") +
        L("- Łączna suma ofiar: **", "- Total of the offerings: **", "- Total des offrandes : **",
          "- Totale delle offerte: **") +
        total +
        L("** (do zapisu jako opłacone)\n", "** (to be saved as paid)\n", "** (à enregistrer comme payées)\n",
          "** (da salvare come pagate)\n") +
        L("- Nic nie zostało jeszcze zapisane: rekordy są przygotowane do zapisu w lokalnej bazie danych.\n",
          "- Nothing has been saved yet: the records are ready to be saved in the local database.\n",
          "- Rien n'est encore enregistré : les fiches sont prêtes à être enregistrées dans la base locale.\n",
          "- Non è ancora stato salvato nulla: i record sono pronti per il salvataggio nel database locale.\n") +
        L("- Po zapisie grafik mszy będzie gotowy do wydruku w biuletynie parafialnym lub wygenerowania potwierdzenia "
          "A4 dla parafianina.\n",
          "- Once saved, the mass schedule is ready to be printed in the parish bulletin or as an A4 confirmation for "
          "the parishioner.\n",
          "- Une fois enregistré, le calendrier des messes pourra être imprimé dans le bulletin paroissial ou comme "
          "confirmation A4 pour le paroissien.\n",
          "- Dopo il salvataggio il calendario delle messe potrà essere stampato nel bollettino parrocchiale o come "
          "conferma A4 per il parrocchiano.\n");
    AgentResponse r = answer(content, {}, 35, 280, 45);
    AgentToolExecution tool;
    tool.name = QStringLiteral("create_intentions");
    tool.latencyMs = 18;
    tool.resultPreview = Json::object();
    tool.resultPreview["count"] = n;
    tool.resultPreview["total_amount"] = n * amount;
    tool.resultPreview["status"] = "ready_to_record";
    r.toolExecutions.push_back(tool);
    AgentAction save;
    save.id = QStringLiteral("execute_save_intentions_%1").arg(now.toMSecsSinceEpoch());
    save.label = L("Zapisz %1 intencji w księdze", "Save %1 intentions to the book", "Enregistrer %1 intentions dans le registre",
                   "Salva %1 intenzioni nel registro")
                     .arg(n);
    save.type = QStringLiteral("create_intentions");
    Json params = Json::object();
    params["intentions"] = std::move(entries);
    save.params = std::move(params);
    save.icon = QStringLiteral("calendar");
    r.actions = {save, navAction("nav_intentions", openIntentionsBook(), kIntentionsNav, "calendar"),
                 navAction("nav_printouts",
                           L("Drukuj Potwierdzenie A4", "Print A4 confirmation", "Imprimer la confirmation A4",
                             "Stampa la conferma A4"),
                           kPrintoutsNav, "print"),
                 copyAction("copy_report", L("Kopiuj Raport", "Copy the report", "Copier le rapport", "Copia il rapporto"))};
    return r;
  }

  n = std::clamp(n, 1, available);
  QStringList dates;
  for (int k = 1; k <= n; ++k) {
    const int inDays = int(now.date().daysTo(slotDate(k)));
    dates << L("- **Msza %1**: %2 (%3) o godz. **%4**", "- **Mass %1**: %2 (%3) at **%4**",
               "- **Messe %1** : %2 (%3) à **%4**", "- **Messa %1**: %2 (%3) alle **%4**")
                 .arg(k)
                 .arg(proposedDayWord(std::max(1, inDays)), dayText(slotDate(k)), slotTime(k));
  }
  const QString massNoun = n == 1  ? L("msza św.", "mass", "messe", "messa")
                           : n > 4 ? L("mszy św.", "masses", "messes", "messe")
                                   : L("msze św.", "masses", "messes", "messe");
  const QString askNoun = n == 1 ? L("intencji mszalnej", "mass intention", "intention de messe", "intenzione di messa")
                                 : L("intencji mszalnych", "mass intentions", "intentions de messe", "intenzioni di messa");
  const QString a2 = twoDecimals(amount);
  const QString count = QString::number(n);
  QString content =
      L("### ✍️ Rejestracja Intencji Mszalnych (%1 %2 · %3 %4 / intencja)\n\n",
        "### ✍️ Registering mass intentions (%1 %2 · %3 %4 / intention)\n\n",
        "### ✍️ Enregistrement des intentions de messe (%1 %2 · %3 %4 / intention)\n\n",
        "### ✍️ Registrazione delle intenzioni di messa (%1 %2 · %3 %4 / intenzione)\n\n")
          .arg(count, massNoun, a2, zl) +
      L("Szczęść Boże! Z przyjemnością przygotuję rejestrację **%1 %2** o stypendium **%3 %4** każda w najbliższym "
        "dostępnym grafiku mszy.\n\n",
        "God bless! I will gladly prepare the registration of **%1 %2** with a stipend of **%3 %4** each at the "
        "nearest available masses.\n\n",
        "Que Dieu vous bénisse ! Je prépare volontiers l'enregistrement de **%1 %2** avec une offrande de **%3 %4** "
        "chacune aux prochaines messes disponibles.\n\n",
        "Sia lodato Gesù Cristo! Preparo volentieri la registrazione di **%1 %2** con un'offerta di **%3 %4** "
        "ciascuna nelle prime messe disponibili.\n\n")
          .arg(count, askNoun, a2, zl) +
      L("Aby poprawnie i kompletnie zarejestrować je w **Księdze Intencji Sarvel**, uprzejmie proszę o "
        "doprecyzowanie:\n\n",
        "To register them correctly and completely in the **Sarvel Book of Intentions**, please specify:\n\n",
        "Pour les enregistrer correctement et complètement dans le **registre des intentions Sarvel**, merci de "
        "préciser :\n\n",
        "Per registrarle correttamente e completamente nel **Registro delle intenzioni Sarvel**, si prega di "
        "precisare:\n\n") +
      L("1. 📝 **Treść poszczególnych intencji** (za kogo lub w jakiej intencji)\n",
        "1. 📝 **The text of each intention** (for whom or for what intention)\n",
        "1. 📝 **Le texte de chaque intention** (pour qui ou à quelle intention)\n",
        "1. 📝 **Il testo di ogni intenzione** (per chi o per quale intenzione)\n") +
      L("2. 👤 **Zamawiający** (kto zamawia i składa ofiarę)\n", "2. 👤 **Ordered by** (who orders and gives the offering)\n",
        "2. 👤 **Demandeur** (qui commande et fait l'offrande)\n", "2. 👤 **Richiedente** (chi la chiede e fa l'offerta)\n") +
      L("3. 📅 **Proponowane najbliższe wolne terminy w grafiku**:\n",
        "3. 📅 **Proposed nearest free dates in the schedule**:\n",
        "3. 📅 **Prochaines dates libres proposées dans le calendrier** :\n",
        "3. 📅 **Prime date libere proposte nel calendario**:\n") +
      dates.join(QLatin1Char('\n')) +
      L("\n\n*Czy terminy i godzina 18:00 odpowiadają? Proszę podać treści intencji, np. „1. Za śp. Jana Kowalskiego, "
        "2. O zdrowie dla rodziny, 3. Dziękczynna”, albo wybrać jedną z propozycji poniżej.*",
        "\n\n*Do the dates and the time 18:00 suit you? Please give the texts of the intentions, e.g. “1. For the late "
        "Jan Kowalski, 2. For the family's health, 3. In thanksgiving”, or choose one of the proposals below.*",
        "\n\n*Ces dates et l'heure de 18:00 vous conviennent-elles ? Indiquez les textes des intentions, par exemple "
        "« 1. Pour le repos de l'âme de Jan Kowalski, 2. Pour la santé de la famille, 3. Action de grâce », ou "
        "choisissez une des propositions ci-dessous.*",
        "\n\n*Le date e l'ora 18:00 vanno bene? Indicate i testi delle intenzioni, ad esempio «1. In suffragio di Jan "
        "Kowalski, 2. Per la salute della famiglia, 3. Ringraziamento», oppure scegliete una delle proposte qui "
        "sotto.*");
  const QString sample2 =
      L("Wszystkie %1 intencje: Za zmarłych z rodziny Kowalskich i Nowaków. Zamawia Rodzina Kowalskich. Terminy pasują.",
        "All %1 intentions: For the deceased of the Kowalski and Nowak families. Ordered by the Kowalski family. The "
        "dates suit.",
        "Toutes les %1 intentions : Pour les défunts des familles Kowalski et Nowak. Demandeur : famille Kowalski. Les "
        "dates conviennent.",
        "Tutte le %1 intenzioni: Per i defunti delle famiglie Kowalski e Nowak. Richiedente: famiglia Kowalski. Le "
        "date vanno bene.")
          .arg(n);
  return answer(
      content,
      {promptAction(QStringLiteral("prompt_intentions_sample_1"),
                    L("1. Za śp. Jana, 2. O zdrowie, 3. Dziękczynna", "1. For the late Jan, 2. For health, 3. Thanksgiving",
                      "1. Pour feu Jan, 2. Pour la santé, 3. Action de grâce",
                      "1. In suffragio di Jan, 2. Per la salute, 3. Ringraziamento"),
                    L("1. Za śp. Jana Kowalskiego, 2. O zdrowie i Boże błogosławieństwo dla rodziny, 3. Dziękczynna za "
                      "odebrane łaski. Zamawia Rodzina Kowalskich, terminy pasują.",
                      "1. For the late Jan Kowalski, 2. For health and God's blessing for the family, 3. In "
                      "thanksgiving for graces received. Ordered by the Kowalski family, the dates suit.",
                      "1. Pour le repos de l'âme de Jan Kowalski, 2. Pour la santé et la bénédiction de Dieu sur la "
                      "famille, 3. En action de grâce pour les grâces reçues. Demandeur : famille Kowalski, les dates "
                      "conviennent.",
                      "1. In suffragio di Jan Kowalski, 2. Per la salute e la benedizione di Dio sulla famiglia, 3. In "
                      "ringraziamento per le grazie ricevute. Richiedente: famiglia Kowalski, le date vanno bene."),
                    "calendar"),
       promptAction(QStringLiteral("prompt_intentions_sample_2"),
                    L("%1 intencje za zmarłych z rodziny", "%1 intentions for the family's deceased",
                      "%1 intentions pour les défunts de la famille", "%1 intenzioni per i defunti della famiglia")
                        .arg(n),
                    sample2, "calendar"),
       navAction("nav_intentions", L("Zobacz grafik mszy", "See the mass schedule", "Voir le calendrier des messes",
                                     "Vedi il calendario delle messe"),
                 kIntentionsNav, "calendar")},
      25, 240, 40);
}

// ---- prepared answers ------------------------------------------------------

std::optional<AgentResponse> LocalAssistantEngine::matchOffTopic(const QString &t) {
  if (!hasAny(t, {"przepis na", "ciasto", "gotowanie", "kuchnia", "naleśnik", "obiad", "zupa", "pizza", "kod w python",
                  "programowanie", "javascript", "napisz kod", "funkcj", "html", "css", "pogoda w", "samochód",
                  "mechanik", "olej silnik", "opon", "kino", "film", "mecz", "piłka nożna", "liga mistrzów",
                  "gra komputerowa", "gry", "playstation", "kryptowalut", "bitcoin", "giełda", "akcje spółki",
                  "horoskop", "żart o", "kawał o", "stolica francji", "ile to jest 2+2", "stolica niemiec",
                  "stolica włoch", "prezydent usa"}))
    return std::nullopt;
  const QString content =
      L("Szczęść Boże! Jako **Doradca Wsparcia i Asystent Kancelarii Sarvel** specjalizuję się wyłącznie w sprawach "
        "kancelarii parafialnej, prawie kanonicznym (KPK) oraz obsłudze systemu **Sarvel** (",
        "God bless! As the **Sarvel Support Adviser and Office Assistant** I deal only with the parish office, canon "
        "law (CIC) and the use of the **Sarvel** system (",
        "Que Dieu vous bénisse ! En tant que **conseiller et assistant du secrétariat Sarvel**, je traite uniquement "
        "du secrétariat paroissial, du droit canonique (CIC) et de l'utilisation du système **Sarvel** (",
        "Sia lodato Gesù Cristo! Come **consulente e assistente della segreteria Sarvel** mi occupo solo della "
        "segreteria parrocchiale, del diritto canonico (CIC) e dell'uso del sistema **Sarvel** (") +
      Environment::appUrl() +
      L(").\n\nChętnie pomogę w każdym zadaniu związanym z parafią:\n"
        "- 📅 rejestracja i grafik intencji mszalnych,\n"
        "- ⚖️ prawo kanoniczne (KPK),\n"
        "- 📜 łacina ksiąg metrykalnych,\n"
        "- 🗂️ dokumenty kancelarii i kartoteka rodzin,\n"
        "- 🖨️ wydruki i świadectwa A4.\n\n"
        "W czym mogę dzisiaj pomóc w kancelarii parafialnej?",
        ").\n\nI will gladly help with any work of the parish:\n"
        "- 📅 registering mass intentions and their schedule,\n"
        "- ⚖️ canon law (CIC),\n"
        "- 📜 the Latin of the parish registers,\n"
        "- 🗂️ office documents and the family files,\n"
        "- 🖨️ A4 printouts and certificates.\n\n"
        "How can I help in the parish office today?",
        ").\n\nJe vous aide volontiers pour tout travail de la paroisse :\n"
        "- 📅 enregistrement et calendrier des intentions de messe,\n"
        "- ⚖️ droit canonique (CIC),\n"
        "- 📜 le latin des registres paroissiaux,\n"
        "- 🗂️ documents du secrétariat et fichier des familles,\n"
        "- 🖨️ impressions et certificats A4.\n\n"
        "Comment puis-je vous aider aujourd'hui au secrétariat paroissial ?",
        ").\n\nAiuto volentieri in ogni lavoro della parrocchia:\n"
        "- 📅 registrazione e calendario delle intenzioni di messa,\n"
        "- ⚖️ diritto canonico (CIC),\n"
        "- 📜 il latino dei registri parrocchiali,\n"
        "- 🗂️ documenti della segreteria e schedario delle famiglie,\n"
        "- 🖨️ stampe e certificati A4.\n\n"
        "Come posso aiutare oggi in segreteria parrocchiale?");
  return answer(
      content,
      {promptAction(QStringLiteral("prompt_intentions_help"),
                    L("Dodaj intencje mszalne", "Add mass intentions", "Ajouter des intentions de messe",
                      "Aggiungi intenzioni di messa"),
                    L("Dodaj mi 3 intencje mszalne każda po 100 zł w najbliższym terminie.",
                      "Add 3 mass intentions at 100 PLN each at the nearest dates.",
                      "Ajoute 3 intentions de messe à 100 PLN chacune aux prochaines dates.",
                      "Aggiungi 3 intenzioni di messa da 100 PLN ciascuna alle prime date."),
                    "calendar"),
       promptAction(QStringLiteral("prompt_kpk_godparents"),
                    L("Wymogi dla chrzestnych", "Requirements for godparents", "Conditions pour les parrains",
                      "Requisiti per i padrini"),
                    L("Jakie są wymogi prawa kanonicznego dla rodziców chrzestnych?",
                      "What does canon law require of godparents?",
                      "Quelles sont les exigences du droit canonique pour les parrains ?",
                      "Quali sono i requisiti del diritto canonico per i padrini?"),
                    "gavel"),
       navAction("nav_intentions", intentionsBook(), kIntentionsNav, "calendar")},
      15, 140, 30);
}

std::optional<AgentResponse> LocalAssistantEngine::matchNavigationShortcuts(const QString &t) {
  struct Row {
    std::initializer_list<const char *> subjects;
    std::initializer_list<const char *> verbs;
    bool orBook;
    QString content;
    std::vector<AgentAction> actions;
    int out;
    int ms;
  };
  const auto startsWithAny = [&t](std::initializer_list<const char *> verbs) {
    for (const char *v : verbs)
      if (t.startsWith(QString::fromUtf8(v))) return true;
    return false;
  };
  const std::vector<Row> rows = {
      {{"intencj", "msz", "zamów intencj"},
       {"otwórz", "przejdź", "pokaż"},
       true,
       L("Otwieram **Księgę Intencji Mszalnych**. Możesz tu przeglądać grafik mszy, przyjmować nowe zamówienia i "
         "drukować intencje na wybrany okres.",
         "Opening the **Book of Mass Intentions**. Here you can browse the mass schedule, take new requests and print "
         "the intentions for a chosen period.",
         "J'ouvre le **registre des intentions de messe**. Vous pouvez y consulter le calendrier des messes, prendre "
         "de nouvelles demandes et imprimer les intentions d'une période.",
         "Apro il **Registro delle intenzioni di messa**. Qui puoi consultare il calendario delle messe, accogliere "
         "nuove richieste e stampare le intenzioni di un periodo."),
       {navAction("nav_intentions", openIntentionsBook(), kIntentionsNav, "calendar"),
        navAction("nav_printouts", L("Drukuj Intencje", "Print intentions", "Imprimer les intentions", "Stampa le intenzioni"),
                  kPrintoutsNav, "print")},
       60,
       40},
      {{"chrzest", "chrztów", "chrzt"},
       {"otwórz", "przejdź", "pokaż", "nowy"},
       false,
       L("Przechodzę do **Księgi Chrztów Świętych**. Dodasz tu nowy akt, dane rodziców chrzestnych i wystawisz "
         "świadectwo.",
         "Going to the **Register of Holy Baptisms**. Here you add a new record and the godparents' details, and "
         "issue a certificate.",
         "Je passe au **registre des saints baptêmes**. Vous y ajoutez un nouvel acte, les parrain et marraine, et "
         "délivrez un certificat.",
         "Passo al **Registro dei santi battesimi**. Qui aggiungi un nuovo atto, i dati dei padrini e rilasci un "
         "certificato."),
       {navAction("nav_baptisms",
                  L("Otwórz Księgę Chrztów", "Open the Baptism Register", "Ouvrir le registre des baptêmes",
                    "Apri il registro dei battesimi"),
                  kBaptismsNav, "water_drop")},
       50,
       30},
      {{"ślub", "małżeństw", "slub"},
       {"otwórz", "przejdź", "pokaż", "nowy"},
       false,
       L("Przechodzę do **Księgi Małżeństw (Ślubów)**. Znajdziesz tu protokół przedślubny, zapowiedzi i świadectwa.",
         "Going to the **Marriage Register**. Here you find the pre-marriage protocol, the banns and the certificates.",
         "Je passe au **registre des mariages**. Vous y trouvez le dossier de préparation au mariage, les bans et les "
         "certificats.",
         "Passo al **Registro dei matrimoni**. Qui trovi il processetto matrimoniale, le pubblicazioni e i "
         "certificati."),
       {navAction("nav_marriages",
                  L("Otwórz Księgę Ślubów", "Open the Marriage Register", "Ouvrir le registre des mariages",
                    "Apri il registro dei matrimoni"),
                  kMarriagesNav, "favorite")},
       50,
       30},
      {{"bierzmowan"},
       {"otwórz", "przejdź", "pokaż", "nowe"},
       false,
       L("Przechodzę do **Księgi Bierzmowanych**. Prowadzisz tu roczniki, świadków bierzmowania i notyfikacje do "
         "parafii chrztu.",
         "Going to the **Confirmation Register**. Here you keep the year groups, the sponsors and the notices to the "
         "parish of baptism.",
         "Je passe au **registre des confirmations**. Vous y tenez les promotions, les parrains de confirmation et "
         "les notifications à la paroisse du baptême.",
         "Passo al **Registro delle cresime**. Qui gestisci i gruppi per anno, i padrini della cresima e le "
         "notifiche alla parrocchia del battesimo."),
       {navAction("nav_confirmations",
                  L("Otwórz Księgę Bierzmowania", "Open the Confirmation Register", "Ouvrir le registre des confirmations",
                    "Apri il registro delle cresime"),
                  "/confirmations", "church")},
       50,
       30},
      {{"pogrzeb", "zmarł", "zgon"},
       {"otwórz", "przejdź", "pokaż", "nowy"},
       false,
       L("Przechodzę do **Księgi Zmarłych (Pogrzebów)**. Zapiszesz tu akt zgonu, przyjęte sakramenty i miejsce "
         "pochówku.",
         "Going to the **Funeral Register**. Here you record the death, the sacraments received and the place of "
         "burial.",
         "Je passe au **registre des funérailles**. Vous y inscrivez le décès, les sacrements reçus et le lieu "
         "d'inhumation.",
         "Passo al **Registro dei funerali**. Qui registri il decesso, i sacramenti ricevuti e il luogo di "
         "sepoltura."),
       {navAction("nav_funerals",
                  L("Otwórz Księgę Pogrzebów", "Open the Funeral Register", "Ouvrir le registre des funérailles",
                    "Apri il registro dei funerali"),
                  kFuneralsNav, "brightness_3")},
       50,
       30},
      {{"rodzin", "kartotek"},
       {"otwórz", "przejdź", "pokaż"},
       false,
       L("Otwieram **Kartotekę Rodzin**. Są tu rodziny, adresy, historia sakramentów domowników i notatki "
         "duszpasterskie.",
         "Opening the **Family Files**. Here are the families, their addresses, the sacrament history of each "
         "household member and pastoral notes.",
         "J'ouvre le **fichier des familles**. Vous y trouvez les familles, les adresses, l'historique des "
         "sacrements des membres du foyer et les notes pastorales.",
         "Apro lo **Schedario delle famiglie**. Qui ci sono le famiglie, gli indirizzi, la storia sacramentale dei "
         "membri e le note pastorali."),
       {navAction("nav_families",
                  L("Otwórz Kartotekę Rodzin", "Open the Family Files", "Ouvrir le fichier des familles",
                    "Apri lo schedario delle famiglie"),
                  kFamiliesNav, "people")},
       50,
       30},
      {{"wydruk", "druk", "a4", "metryk"},
       {"otwórz", "przejdź", "pokaż"},
       false,
       L("Otwieram **Moduł Wydruków Oficjalnych A4**. Są tu generatory świadectw, intencji, zapowiedzi i "
         "notyfikacji.",
         "Opening the **Official A4 Printouts**. Here are the generators of certificates, intentions, banns and "
         "notices.",
         "J'ouvre les **impressions officielles A4**. Vous y trouvez les générateurs de certificats, d'intentions, "
         "de bans et de notifications.",
         "Apro le **Stampe ufficiali A4**. Qui ci sono i generatori di certificati, intenzioni, pubblicazioni e "
         "notifiche."),
       {navAction("nav_printouts", L("Przejdź do Wydruków", "Go to Printouts", "Aller aux impressions", "Vai alle stampe"),
                  kPrintoutsNav, "print")},
       50,
       30},
  };
  for (const Row &row : rows) {
    if (!hasAny(t, row.subjects)) continue;
    if (startsWithAny(row.verbs) || (row.orBook && t.contains(u8("księg"))))
      return answer(row.content, row.actions, 15, row.out, row.ms);
  }
  return std::nullopt;
}

std::optional<AgentResponse> LocalAssistantEngine::matchAppGuide(const QString &t) {
  const auto baptisms = navAction("nav_baptisms", baptismsBook(), kBaptismsNav, "water_drop");
  const auto families = navAction("nav_families", familiesFile(), kFamiliesNav, "people");
  const auto intentions = navAction("nav_intentions", intentionsBook(), kIntentionsNav, "calendar");
  if (hasAny(t, {"spotlight", "cmd+k", "ctrl+k", "cmd + k", "ctrl + k", "jak szukać", "jak szukac",
                 "globalne wyszukiwanie", "globalna szukajka", "szybkie szukanie"}) ||
      (t.contains(u8("wyszukiwark")) && hasAny(t, {"działa", "dziala", "użyć", "uzyc", "skrót", "skrot"})))
    return answer(L("### 🔎 Globalna Wyszukiwarka Spotlight (⌘+K / Ctrl+K)\n\n"
                    "- Otwierasz ją z każdego miejsca: **⌘+K** na macOS, **Ctrl+K** na Windows i Linux.\n"
                    "- Wpisz nazwisko, a zobaczysz wyniki ze wszystkich ksiąg naraz: chrzty, śluby, zgony, "
                    "bierzmowania, rodziny, mieszkańcy i intencje.\n"
                    "- Polecenia: „Nowy chrzest”, „Nowy ślub”, „Wystaw zaświadczenie”, „Kopia zapasowa”, "
                    "„Wydruki A4”, „Skanuj jakość bazy”.\n"
                    "- Strzałkami wybierasz wynik, **Enter** go otwiera.\n"
                    "- Szuka w lokalnej bazie, więc działa także bez internetu.",
                    "### 🔎 Global Spotlight Search (⌘+K / Ctrl+K)\n\n"
                    "- Open it from anywhere: **⌘+K** on macOS, **Ctrl+K** on Windows and Linux.\n"
                    "- Type a surname to see results from every register at once: baptisms, marriages, deaths, "
                    "confirmations, families, residents and intentions.\n"
                    "- Commands: “New baptism”, “New marriage”, “Issue a certificate”, “Backup”, “A4 printouts”, "
                    "“Check the data quality”.\n"
                    "- Choose a result with the arrow keys; **Enter** opens it.\n"
                    "- It searches the local database, so it works without the internet too.",
                    "### 🔎 Recherche globale Spotlight (⌘+K / Ctrl+K)\n\n"
                    "- Elle s'ouvre depuis n'importe où : **⌘+K** sur macOS, **Ctrl+K** sur Windows et Linux.\n"
                    "- Tapez un nom de famille pour voir les résultats de tous les registres à la fois : baptêmes, "
                    "mariages, décès, confirmations, familles, habitants et intentions.\n"
                    "- Commandes : « Nouveau baptême », « Nouveau mariage », « Délivrer un certificat », "
                    "« Sauvegarde », « Impressions A4 », « Vérifier la qualité des données ».\n"
                    "- Les flèches choisissent un résultat, **Entrée** l'ouvre.\n"
                    "- Elle cherche dans la base locale et fonctionne donc aussi sans Internet.",
                    "### 🔎 Ricerca globale Spotlight (⌘+K / Ctrl+K)\n\n"
                    "- Si apre da qualsiasi punto: **⌘+K** su macOS, **Ctrl+K** su Windows e Linux.\n"
                    "- Digita un cognome per vedere i risultati di tutti i registri insieme: battesimi, matrimoni, "
                    "decessi, cresime, famiglie, residenti e intenzioni.\n"
                    "- Comandi: «Nuovo battesimo», «Nuovo matrimonio», «Rilascia un certificato», «Backup», "
                    "«Stampe A4», «Verifica la qualità dei dati».\n"
                    "- Con le frecce scegli un risultato, **Invio** lo apre.\n"
                    "- Cerca nel database locale, quindi funziona anche senza Internet."),
                  {baptisms, families, intentions}, 20, 240, 35);
  if ((hasAny(t, {"jak dodać", "jak dodac", "jak zarejestrować", "jak zarejestrowac", "jak wpisać", "jak wpisac",
                  "rejestracja", "tworzenie aktu", "nowy wpis"}) &&
       hasAny(t, {"chrzest", "ślub", "slub", "zgon", "bierzmowan", "sakrament", "akt"})) ||
      (hasAny(t, {"how to add", "how to register", "how do i add", "how do i register", "come aggiungere",
                  "come registrare", "comment ajouter", "comment enregistrer"}) &&
       hasAny(t, {"baptism", "marriage", "wedding", "funeral", "confirmation", "sacrament", "record", "battesim",
                  "matrimoni", "cresim", "atto", "baptême", "mariage", "funérailles", "acte"})))
    return answer(L("### 📖 Rejestracja Nowego Sakramentu i Aktu Metrykalnego\n\n"
                    "1. Wybierz księgę w menu bocznym albo wpisz *Nowy chrzest* po naciśnięciu ⌘+K.\n"
                    "2. Naciśnij „Nowy akt” / „Dodaj wpis” w prawym górnym rogu.\n"
                    "3. Wypełnij formularz: system sprawdza wiek rodziców chrzestnych zgodnie z kan. 874.\n"
                    "4. Wpis zostaje powiązany z kartoteką rodziny.\n"
                    "5. Zaraz po zapisie wydrukujesz świadectwo A4 w PDF.",
                    "### 📖 Registering a new sacrament record\n\n"
                    "1. Choose the register in the side menu, or type *New baptism* after pressing ⌘+K.\n"
                    "2. Press “New record” / “Add entry” at the top right.\n"
                    "3. Fill in the form: the system checks the godparents' age under canon 874.\n"
                    "4. The entry is linked with the family file.\n"
                    "5. Right after saving you can print the A4 certificate as a PDF.",
                    "### 📖 Enregistrer un nouveau sacrement\n\n"
                    "1. Choisissez le registre dans le menu latéral, ou tapez *Nouveau baptême* après ⌘+K.\n"
                    "2. Appuyez sur « Nouvel acte » / « Ajouter une entrée » en haut à droite.\n"
                    "3. Remplissez le formulaire : le système vérifie l'âge des parrains selon le can. 874.\n"
                    "4. L'entrée est liée au fichier de la famille.\n"
                    "5. Juste après l'enregistrement, vous imprimez le certificat A4 en PDF.",
                    "### 📖 Registrare un nuovo sacramento\n\n"
                    "1. Scegli il registro nel menu laterale, oppure digita *Nuovo battesimo* dopo ⌘+K.\n"
                    "2. Premi «Nuovo atto» / «Aggiungi voce» in alto a destra.\n"
                    "3. Compila il modulo: il sistema verifica l'età dei padrini secondo il can. 874.\n"
                    "4. La voce viene collegata allo schedario della famiglia.\n"
                    "5. Subito dopo il salvataggio stampi il certificato A4 in PDF."),
                  {baptisms, navAction("nav_marriages", marriagesBook(), kMarriagesNav, "favorite"),
                   navAction("nav_printouts", L("Wydruki A4", "A4 Printouts", "Impressions A4", "Stampe A4"),
                             kPrintoutsNav, "print")},
                  25, 260, 40);
  if (hasAny(t, {"offline", "praca offline", "bez internetu", "brak internetu", "brak sieci", "utrata połączenia",
                 "utrata polaczenia", "hors ligne"}) ||
      (t.contains(u8("synchronizacj")) && hasAny(t, {"działa", "dziala", "jak", "danych"})))
    return answer(L("### ☁️ Niezawodny Tryb Offline i Synchronizacja Sarvel\n\n"
                    "- Sarvel działa w trybie offline-first: cała baza parafii jest na tym urządzeniu.\n"
                    "- Brak internetu niczego nie blokuje: wpisy, wydruki i wyszukiwanie działają dalej.\n"
                    "- Zmiany synchronizują się w tle, gdy połączenie wróci.\n"
                    "- Żadne dane nie giną.",
                    "### ☁️ Reliable offline mode and Sarvel sync\n\n"
                    "- Sarvel works offline-first: the whole parish database is on this device.\n"
                    "- Without the internet nothing is blocked: entries, printouts and search go on working.\n"
                    "- Changes synchronise in the background when the connection returns.\n"
                    "- No data is lost.",
                    "### ☁️ Mode hors ligne fiable et synchronisation Sarvel\n\n"
                    "- Sarvel fonctionne d'abord hors ligne : toute la base de la paroisse est sur cet appareil.\n"
                    "- Sans Internet, rien n'est bloqué : saisies, impressions et recherche continuent.\n"
                    "- Les modifications se synchronisent en arrière-plan au retour de la connexion.\n"
                    "- Aucune donnée n'est perdue.",
                    "### ☁️ Modalità offline affidabile e sincronizzazione Sarvel\n\n"
                    "- Sarvel funziona prima di tutto offline: l'intero database della parrocchia è su questo "
                    "dispositivo.\n"
                    "- Senza Internet nulla si blocca: inserimenti, stampe e ricerca continuano a funzionare.\n"
                    "- Le modifiche si sincronizzano in background quando torna la connessione.\n"
                    "- Nessun dato va perso."),
                  {intentions, families}, 20, 220, 35);
  if ((t.contains(u8("kopi")) && t.contains(u8("zapas"))) ||
      hasAny(t, {"kopia zapasowa", "kopii zapasow", "kopię zapasow", "kopie zapasow", "backup", "archiwizacj",
                 "przywracanie bazy", "eksport bazy", "import bazy", "bezpieczeństwo danych", "bezpieczenstwo danych",
                 "sauvegard"}))
    return answer(L("### 🛡️ Kopia Zapasowa i Bezpieczeństwo Danych Parafii\n\n"
                    "- Plik kopii to pełny zapis ksiąg, kartotek, intencji i konfiguracji.\n"
                    "- Kopia jest szyfrowana, jak wymaga ochrona danych w Kościele.\n"
                    "- Eksport: **Ustawienia / Kopia zapasowa**, na dysk lub pendrive.\n"
                    "- Przywrócenie jednym kliknięciem.",
                    "### 🛡️ Backup and security of the parish data\n\n"
                    "- The backup file is a full copy of the registers, files, intentions and settings.\n"
                    "- The backup is encrypted, as data protection in the Church requires.\n"
                    "- Export: **Settings / Backup**, to a disk or a USB stick.\n"
                    "- Restore in one click.",
                    "### 🛡️ Sauvegarde et sécurité des données de la paroisse\n\n"
                    "- Le fichier de sauvegarde contient tous les registres, fichiers, intentions et réglages.\n"
                    "- La sauvegarde est chiffrée, comme l'exige la protection des données dans l'Église.\n"
                    "- Export : **Réglages / Sauvegarde**, vers un disque ou une clé USB.\n"
                    "- Restauration en un clic.",
                    "### 🛡️ Backup e sicurezza dei dati della parrocchia\n\n"
                    "- Il file di backup è una copia completa di registri, schedari, intenzioni e impostazioni.\n"
                    "- Il backup è cifrato, come richiede la protezione dei dati nella Chiesa.\n"
                    "- Esportazione: **Impostazioni / Backup**, su disco o chiavetta USB.\n"
                    "- Ripristino con un clic."),
                  {copyAction("copy_backup_info", copyGuide()),
                   navAction("nav_baptisms",
                             L("Księgi Sakramentalne", "Sacrament Registers", "Registres des sacrements",
                               "Registri dei sacramenti"),
                             kBaptismsNav, "water_drop")},
                  20, 210, 35);
  if (hasAny(t, {"jak wydrukować", "świadectwo chrztu", "świadectwo ślubu", "wydruki a4", "wydruk formularzy",
                 "oficjalne formularze"}) ||
      (hasAny(t, {"świadectw", "zaświadczen"}) && hasAny(t, {"druk", "wystawi"})) ||
      (t.contains(u8("certificat")) && hasAny(t, {"print", "stampa", "imprim"})))
    return answer(L("### 🖨️ Moduł Oficjalnych Wydruków i Świadectw A4\n\n"
                    "Dokumenty odpowiadają wzorom Konferencji Episkopatu Polski: świadectwa sakramentów, dokumenty "
                    "przedślubne (protokół, zapowiedzi, licencja), notyfikacje do parafii chrztu i grafik intencji.\n\n"
                    "1. Otwórz **Wydruki A4**.\n2. Wybierz dokument i osobę.\n3. Naciśnij „Drukuj PDF”.",
                    "### 🖨️ Official A4 printouts and certificates\n\n"
                    "The documents follow the models of the Polish Episcopal Conference: sacrament certificates, "
                    "pre-marriage documents (protocol, banns, licence), notices to the parish of baptism and the "
                    "intentions schedule.\n\n"
                    "1. Open **A4 Printouts**.\n2. Choose the document and the person.\n3. Press “Print PDF”.",
                    "### 🖨️ Impressions officielles et certificats A4\n\n"
                    "Les documents suivent les modèles de la Conférence épiscopale polonaise : certificats de "
                    "sacrements, documents de préparation au mariage (dossier, bans, licence), notifications à la "
                    "paroisse du baptême et calendrier des intentions.\n\n"
                    "1. Ouvrez **Impressions A4**.\n2. Choisissez le document et la personne.\n"
                    "3. Appuyez sur « Imprimer le PDF ».",
                    "### 🖨️ Stampe ufficiali e certificati A4\n\n"
                    "I documenti seguono i modelli della Conferenza episcopale polacca: certificati dei sacramenti, "
                    "documenti prematrimoniali (processetto, pubblicazioni, licenza), notifiche alla parrocchia del "
                    "battesimo e calendario delle intenzioni.\n\n"
                    "1. Apri **Stampe A4**.\n2. Scegli il documento e la persona.\n3. Premi «Stampa PDF»."),
                  {navAction("nav_printouts",
                             L("Otwórz Wydruki A4", "Open A4 Printouts", "Ouvrir les impressions A4", "Apri le stampe A4"),
                             kPrintoutsNav, "print"),
                   baptisms},
                  25, 240, 35);
  const bool quality = hasAny(t, {"jakość danych", "jakość bazy", "błędy w bazie", "skanowanie bazy", "weryfikator",
                                  "duplikaty", "spójność bazy"});
  if (!t.contains(u8("skanowanie bazy")) &&
      hasAny(t, {"skanowanie", "cyfryzacj", "ocr", "skaner", "starych ksiąg", "rozpoznawanie pisma", "digitalizacj"}))
    return answer(L("### 📷 Cyfryzacja i OCR: Wczytywanie danych ze zdjęć starych ksiąg\n\n"
                    "1. Sfotografuj stronę księgi.\n2. System automatycznie odczyta imiona, nazwiska i daty.\n"
                    "3. Sprawdź odczyt obok formularza.\n4. Naciśnij „Zatwierdź”.",
                    "### 📷 Digitisation and OCR: reading data from photos of old registers\n\n"
                    "1. Photograph a page of the register.\n2. The system reads the names, surnames and dates.\n"
                    "3. Check the reading beside the form.\n4. Press “Approve”.",
                    "### 📷 Numérisation et OCR : lire les données des photos d'anciens registres\n\n"
                    "1. Photographiez une page du registre.\n2. Le système lit les prénoms, noms et dates.\n"
                    "3. Vérifiez la lecture à côté du formulaire.\n4. Appuyez sur « Valider ».",
                    "### 📷 Digitalizzazione e OCR: leggere i dati dalle foto dei vecchi registri\n\n"
                    "1. Fotografa una pagina del registro.\n2. Il sistema legge nomi, cognomi e date.\n"
                    "3. Controlla la lettura accanto al modulo.\n4. Premi «Conferma»."),
                  {baptisms, copyAction("copy_ocr_guide", copyGuide())}, 20, 220, 35);
  if (quality)
    return answer(L("### ✅ Weryfikator Spójności i Jakości Bazy Parafialnej\n\n"
                    "- brakujące daty, dane rodziców i numery aktów,\n- zdublowane osoby i rodziny,\n"
                    "- wiek chrzestnych i świadków bierzmowania (kan. 874),\n"
                    "- mieszkańcy bez rodziny lub bez ulicy.",
                    "### ✅ Consistency and quality check of the parish database\n\n"
                    "- missing dates, parents' details and record numbers,\n- duplicate people and families,\n"
                    "- the age of godparents and confirmation sponsors (can. 874),\n"
                    "- residents without a family or a street.",
                    "### ✅ Vérification de la cohérence et de la qualité de la base paroissiale\n\n"
                    "- dates, données des parents et numéros d'actes manquants,\n- personnes et familles en double,\n"
                    "- âge des parrains de baptême et de confirmation (can. 874),\n"
                    "- habitants sans famille ou sans rue.",
                    "### ✅ Verifica della coerenza e della qualità del database parrocchiale\n\n"
                    "- date, dati dei genitori e numeri d'atto mancanti,\n- persone e famiglie duplicate,\n"
                    "- età dei padrini di battesimo e di cresima (can. 874),\n"
                    "- residenti senza famiglia o senza via."),
                  {families, baptisms}, 20, 200, 35);
  if (hasAny(t, {"jak dodać rodzinę", "jak dodać mieszkańca", "obsługa kartoteki", "zarządzanie rodzinami",
                 "ulice parafii"}) ||
      (t.contains(u8("kartoteka")) && hasAny(t, {"działa", "instrukcja", "rodzin"})))
    return answer(L("### 👪 Kartoteka Rodzin i Mieszkańców Parafii\n\n"
                    "- rodziny według ulic, miejscowości i numerów domów,\n"
                    "- role domowników z historią sakramentów,\n"
                    "- historia kolęd z notatkami, datami i ofiarami,\n- wydruk karty parafialnej.",
                    "### 👪 Files of the parish families and residents\n\n"
                    "- families by street, village and house number,\n"
                    "- household roles with their sacrament history,\n"
                    "- pastoral visits with notes, dates and offerings,\n- the parish card printout.",
                    "### 👪 Fichier des familles et des habitants de la paroisse\n\n"
                    "- familles par rue, localité et numéro de maison,\n"
                    "- rôles du foyer avec l'historique des sacrements,\n"
                    "- visites pastorales avec notes, dates et offrandes,\n- impression de la fiche paroissiale.",
                    "### 👪 Schedario delle famiglie e dei residenti della parrocchia\n\n"
                    "- famiglie per via, località e numero civico,\n"
                    "- ruoli in famiglia con la storia sacramentale,\n"
                    "- visite pastorali con note, date e offerte,\n- stampa della scheda parrocchiale."),
                  {navAction("nav_families",
                             L("Otwórz Kartotekę Rodzin", "Open the Family Files", "Ouvrir le fichier des familles",
                               "Apri lo schedario delle famiglie"),
                             kFamiliesNav, "people")},
                  20, 200, 35);
  return std::nullopt;
}

std::optional<AgentResponse> LocalAssistantEngine::matchRegistryProcedures(const QString &t) {
  if (hasAny(t, {"rodo", "kiodo", "odpis", "wydawani", "świadectw"}))
    return answer(L("### 🔐 Zasady Wydawania Świadectw Metrykalnych (Dekret KEP o Ochronie Danych / RODO)\n\n"
                    "- Świadectwo otrzymuje tylko osoba, której dotyczy (pełnoletnia), rodzice lub opiekunowie "
                    "małoletniego, a inni wyłącznie z pisemnym pełnomocnictwem.\n"
                    "- Wydaje się je w kancelarii po okazaniu dokumentu tożsamości ze zdjęciem.\n"
                    "- Skanów z danymi wrażliwymi nie wysyła się niezabezpieczoną prywatną pocztą.\n"
                    "- Notyfikacje do innych parafii idą oficjalnie, z pieczęcią parafii.",
                    "### 🔐 Rules for issuing register certificates (Episcopal Conference data protection decree / "
                    "GDPR)\n\n"
                    "- A certificate goes only to the person concerned (when of age), to the parents or guardians of "
                    "a minor, and to others only with a written power of attorney.\n"
                    "- It is handed out at the office on showing an identity document with a photograph.\n"
                    "- Scans with sensitive data are never sent by unsecured private e-mail.\n"
                    "- Notices to other parishes go officially, with the parish seal.",
                    "### 🔐 Règles de délivrance des certificats (décret de la Conférence épiscopale sur la protection "
                    "des données / RGPD)\n\n"
                    "- Le certificat n'est remis qu'à la personne concernée (majeure), aux parents ou tuteurs d'un "
                    "mineur, et aux autres seulement sur procuration écrite.\n"
                    "- Il est remis au secrétariat sur présentation d'une pièce d'identité avec photo.\n"
                    "- Les scans contenant des données sensibles ne sont jamais envoyés par une messagerie privée non "
                    "sécurisée.\n"
                    "- Les notifications aux autres paroisses partent officiellement, avec le sceau de la paroisse.",
                    "### 🔐 Regole per il rilascio dei certificati (decreto della Conferenza episcopale sulla "
                    "protezione dei dati / GDPR)\n\n"
                    "- Il certificato va solo alla persona interessata (maggiorenne), ai genitori o tutori di un "
                    "minore, e ad altri solo con delega scritta.\n"
                    "- Si consegna in segreteria dietro presentazione di un documento d'identità con foto.\n"
                    "- Le scansioni con dati sensibili non si inviano mai con posta privata non protetta.\n"
                    "- Le notifiche ad altre parrocchie partono ufficialmente, con il sigillo parrocchiale."),
                  {navAction("nav_printouts",
                             L("Przejdź do Druków A4", "Go to A4 Printouts", "Aller aux impressions A4", "Vai alle stampe A4"),
                             kPrintoutsNav, "print")},
                  25, 190, 45);
  if (!t.contains(u8("zapowiedzi")) && hasAny(t, {"protokół", "przedślubn", "dokumenty do ślubu"}))
    return answer(L("### 💍 Dokumenty Wymagane do Protokołu Przedślubnego\n\n"
                    "Narzeczeni zgłaszają się co najmniej 3 miesiące przed ślubem i przynoszą:\n"
                    "- świadectwa chrztu z adnotacją o bierzmowaniu i stanie wolnym (ważne 6 miesięcy),\n"
                    "- świadectwa bierzmowania, gdy brak adnotacji,\n- dowody osobiste,\n"
                    "- zaświadczenie z USC w 3 egzemplarzach do ślubu konkordatowego (ważne 6 miesięcy),\n"
                    "- zaświadczenie o katechezie przedmałżeńskiej i poradnictwie,\n- dane świadków.",
                    "### 💍 Documents required for the pre-marriage protocol\n\n"
                    "The couple come at least 3 months before the wedding and bring:\n"
                    "- baptism certificates annotated with confirmation and free status (valid 6 months),\n"
                    "- confirmation certificates where that annotation is missing,\n- identity documents,\n"
                    "- the civil registry certificate in 3 copies for a concordat marriage (valid 6 months),\n"
                    "- the certificate of pre-marriage catechesis and counselling,\n- the witnesses' details.",
                    "### 💍 Documents requis pour le dossier de mariage\n\n"
                    "Les fiancés se présentent au moins 3 mois avant le mariage et apportent :\n"
                    "- les certificats de baptême annotés de la confirmation et de l'état libre (valables 6 mois),\n"
                    "- les certificats de confirmation si l'annotation manque,\n- les pièces d'identité,\n"
                    "- le certificat de l'état civil en 3 exemplaires pour un mariage concordataire (valable 6 mois),\n"
                    "- l'attestation de préparation au mariage,\n- les données des témoins.",
                    "### 💍 Documenti richiesti per il processetto matrimoniale\n\n"
                    "I fidanzati si presentano almeno 3 mesi prima delle nozze e portano:\n"
                    "- i certificati di battesimo annotati con la cresima e lo stato libero (validi 6 mesi),\n"
                    "- i certificati di cresima se manca l'annotazione,\n- i documenti d'identità,\n"
                    "- il certificato dello stato civile in 3 copie per il matrimonio concordatario (valido 6 mesi),\n"
                    "- l'attestato del corso prematrimoniale,\n- i dati dei testimoni."),
                  {navAction("nav_marriages",
                             L("Otwórz Księgę Ślubów", "Open the Marriage Register", "Ouvrir le registre des mariages",
                               "Apri il registro dei matrimoni"),
                             kMarriagesNav, "favorite"),
                   navAction("nav_printouts",
                             L("Wydruki Protokołów", "Protocol printouts", "Impression des dossiers",
                               "Stampa dei processetti"),
                             kPrintoutsNav, "print")},
                  25, 210, 50);
  return std::nullopt;
}

std::optional<AgentResponse> LocalAssistantEngine::matchPastoralContent(const QString &t) {
  const auto newsletters = navAction(
      "nav_marketing", L("Otwórz Newslettery", "Open Newsletters", "Ouvrir les lettres d'information", "Apri le newsletter"),
      "/marketing", "mark_email_read");
  if (hasAny(t, {"ogłoszeni", "biuletyn", "ogloszen", "announcement", "annonce", "avvisi"}))
    return answer(L("### 📣 Propozycja Ogłoszeń Duszpasterskich na Niedzielę\n\n"
                    "1. **Liturgia:** w dni powszednie Msze św. o 7:00 i 18:00.\n"
                    "2. **Nabożeństwa:** w środę nowenna po wieczornej Mszy św., w piątek adoracja od 17:00 z "
                    "okazją do spowiedzi.\n"
                    "3. **Kancelaria:** wtorek i czwartek 16:00–17:30, sobota 9:00–10:30.\n"
                    "4. **Podziękowania:** dziękujemy za ofiary i pomoc przy kościele. Życzymy błogosławionej "
                    "niedzieli!",
                    "### 📣 Proposed Sunday parish announcements\n\n"
                    "1. **Liturgy:** on weekdays Holy Mass at 7:00 and 18:00.\n"
                    "2. **Devotions:** on Wednesday the novena after the evening Mass, on Friday adoration from 17:00 "
                    "with the opportunity for confession.\n"
                    "3. **Parish office:** Tuesday and Thursday 16:00–17:30, Saturday 9:00–10:30.\n"
                    "4. **Thanks:** thank you for your offerings and your help in the church. We wish you a blessed "
                    "Sunday!",
                    "### 📣 Proposition d'annonces paroissiales pour le dimanche\n\n"
                    "1. **Liturgie :** en semaine, messes à 7h00 et 18h00.\n"
                    "2. **Dévotions :** le mercredi, neuvaine après la messe du soir ; le vendredi, adoration dès "
                    "17h00 avec possibilité de se confesser.\n"
                    "3. **Secrétariat :** mardi et jeudi 16h00–17h30, samedi 9h00–10h30.\n"
                    "4. **Remerciements :** merci pour vos offrandes et votre aide à l'église. Nous vous souhaitons "
                    "un dimanche béni !",
                    "### 📣 Proposta di avvisi parrocchiali per la domenica\n\n"
                    "1. **Liturgia:** nei giorni feriali Sante Messe alle 7:00 e alle 18:00.\n"
                    "2. **Devozioni:** il mercoledì novena dopo la Messa vespertina, il venerdì adorazione dalle "
                    "17:00 con possibilità di confessarsi.\n"
                    "3. **Segreteria:** martedì e giovedì 16:00–17:30, sabato 9:00–10:30.\n"
                    "4. **Ringraziamenti:** grazie per le offerte e per l'aiuto in chiesa. Auguriamo una domenica "
                    "benedetta!"),
                  {copyAction("copy_announcements",
                              L("Kopiuj treść ogłoszeń", "Copy the announcements", "Copier les annonces", "Copia gli avvisi")),
                   newsletters},
                  30, 250, 60);
  if (hasAny(t, {"ogrzewani", "dach", "remont", "zbiórk"}))
    return answer(L("### 🙏 Apel Duszpasterski: Zbiórka na Cel Inwestycyjny / Ogrzewanie\n\n"
                    "Drodzy Parafianie, zwracamy się z prośbą o wsparcie ogrzewania i utrzymania naszego kościoła. "
                    "„Każdy niech przeznaczy tyle, ile postanowił w sercu” (2 Kor 9,7).\n\n"
                    "W każdą pierwszą niedzielę miesiąca odprawiamy Mszę św. w intencji wszystkich ofiarodawców. "
                    "Bóg zapłać!",
                    "### 🙏 Pastoral appeal: collection for the church's heating and upkeep\n\n"
                    "Dear parishioners, we ask for your support for the heating and upkeep of our church. “Each one "
                    "must give as he has decided in his heart” (2 Cor 9:7).\n\n"
                    "On every first Sunday of the month we celebrate Holy Mass for all our benefactors. May God "
                    "reward you!",
                    "### 🙏 Appel pastoral : collecte pour le chauffage et l'entretien de l'église\n\n"
                    "Chers paroissiens, nous vous demandons de soutenir le chauffage et l'entretien de notre église. "
                    "« Que chacun donne comme il a décidé dans son cœur » (2 Co 9,7).\n\n"
                    "Chaque premier dimanche du mois, nous célébrons la messe pour tous les donateurs. Que Dieu vous "
                    "le rende !",
                    "### 🙏 Appello pastorale: raccolta per il riscaldamento e la cura della chiesa\n\n"
                    "Cari parrocchiani, chiediamo il vostro sostegno per il riscaldamento e la manutenzione della "
                    "nostra chiesa. «Ciascuno dia secondo quanto ha deciso nel suo cuore» (2 Cor 9,7).\n\n"
                    "Ogni prima domenica del mese celebriamo la Santa Messa per tutti i benefattori. Dio ve ne renda "
                    "merito!"),
                  {copyAction("copy_appeal", L("Kopiuj apel", "Copy the appeal", "Copier l'appel", "Copia l'appello")),
                   newsletters},
                  30, 230, 55);
  if (hasAny(t, {"kolęd", "wizyt", "duszpastersk"}))
    return answer(L("### 🏠 Ogłoszenie: Wizyta Duszpasterska (Kolęda)\n\n"
                    "Rozpoczynamy coroczną wizytę duszpasterską. Prosimy przygotować biały obrus, krzyż, zapalone "
                    "świece, wodę święconą z kropidłem, Pismo Święte oraz zeszyty do katechezy dzieci.\n\n"
                    "Plan kolędy publikujemy w gablocie, na stronie parafii i w ogłoszeniach niedzielnych.",
                    "### 🏠 Announcement: the pastoral visit\n\n"
                    "We are beginning the yearly pastoral visit. Please prepare a white tablecloth, a cross, lit "
                    "candles, holy water with a sprinkler, the Holy Bible and the children's catechism notebooks.\n\n"
                    "The visit plan is posted on the notice board, on the parish website and in the Sunday "
                    "announcements.",
                    "### 🏠 Annonce : la visite pastorale\n\n"
                    "Nous commençons la visite pastorale annuelle. Merci de préparer une nappe blanche, une croix, "
                    "des bougies allumées, de l'eau bénite avec un goupillon, la Bible et les cahiers de catéchisme "
                    "des enfants.\n\n"
                    "Le plan des visites est affiché au panneau, sur le site de la paroisse et dans les annonces du "
                    "dimanche.",
                    "### 🏠 Avviso: la visita pastorale\n\n"
                    "Iniziamo la visita pastorale annuale. Vi preghiamo di preparare una tovaglia bianca, un "
                    "crocifisso, candele accese, acqua benedetta con l'aspersorio, la Sacra Bibbia e i quaderni di "
                    "catechismo dei bambini.\n\n"
                    "Il calendario delle visite è esposto in bacheca, sul sito della parrocchia e negli avvisi "
                    "domenicali."),
                  {copyAction("copy_koleda",
                              L("Kopiuj zapowiedź kolędy", "Copy the visit announcement", "Copier l'annonce de la visite",
                                "Copia l'avviso della visita"))},
                  25, 210, 50);
  return std::nullopt;
}

std::optional<AgentResponse> LocalAssistantEngine::matchCanonicalLaw(const QString &t) {
  const auto baptisms = navAction("nav_baptisms",
                                  L("Przejdź do Chrztów", "Go to Baptisms", "Aller aux baptêmes", "Vai ai battesimi"),
                                  kBaptismsNav, "water_drop");
  if ((t.contains(u8("chrzestn")) && hasAny(t, {"wymog", "warunk", "kto może", "kpk", "kanon", "wiek"})) ||
      (hasAny(t, {"godparent", "padrin", "parrain"}) &&
       hasAny(t, {"canon", "requir", "rule", "requisit", "condition", "exigence", "874"})))
    return answer(L("### ⚖️ Wymogi dla rodziców chrzestnych (kan. 874 § 1 i § 2 KPK)\n\n"
                    "- wyznaczony przez rodziców (lub proboszcza) i gotowy pełnić to zadanie,\n"
                    "- ukończone 16 lat, chyba że biskup lub proboszcz postanowi inaczej,\n"
                    "- katolik bierzmowany, po Pierwszej Komunii, prowadzący życie zgodne z wiarą,\n"
                    "- wolny od kar kanonicznych,\n- nie jest ojcem ani matką chrzczonego,\n"
                    "- ochrzczony niekatolik może być tylko świadkiem chrztu obok chrzestnego katolika.",
                    "### ⚖️ Requirements for godparents (can. 874 § 1 and § 2 CIC)\n\n"
                    "- designated by the parents (or the pastor) and willing to take on the role,\n"
                    "- has completed 16 years, unless the bishop or the pastor decides otherwise,\n"
                    "- a confirmed Catholic who has received the Eucharist and lives a life of faith,\n"
                    "- free of any canonical penalty,\n- not the father or mother of the one baptised,\n"
                    "- a baptised non-Catholic may only be a witness beside a Catholic godparent.",
                    "### ⚖️ Conditions pour les parrains (can. 874 § 1 et § 2 CIC)\n\n"
                    "- désigné par les parents (ou le curé) et disposé à remplir cette charge,\n"
                    "- âgé de 16 ans accomplis, sauf autre décision de l'évêque ou du curé,\n"
                    "- catholique confirmé, ayant reçu l'Eucharistie et menant une vie de foi,\n"
                    "- libre de toute peine canonique,\n- n'est ni le père ni la mère du baptisé,\n"
                    "- un baptisé non catholique ne peut être que témoin, aux côtés d'un parrain catholique.",
                    "### ⚖️ Requisiti per i padrini (can. 874 § 1 e § 2 CIC)\n\n"
                    "- designato dai genitori (o dal parroco) e disposto a svolgere l'incarico,\n"
                    "- ha compiuto 16 anni, salvo diversa decisione del vescovo o del parroco,\n"
                    "- cattolico cresimato, che ha ricevuto l'Eucaristia e conduce una vita di fede,\n"
                    "- libero da pene canoniche,\n- non è il padre né la madre del battezzando,\n"
                    "- un battezzato non cattolico può essere solo testimone accanto a un padrino cattolico."),
                  {copyAction("copy_kpk_godparents",
                              L("Kopiuj kanon KPK", "Copy the canon", "Copier le canon", "Copia il canone")),
                   baptisms},
                  30, 210, 55);
  if (hasAny(t, {"przeszkod", "zrywając"}) || (t.contains(u8("ślub")) && t.contains(u8("kpk"))) ||
      (t.contains(u8("małżeństw")) && t.contains(u8("przeszkod"))))
    return answer(L("### ⚖️ Przeszkody zrywające małżeństwo (kan. 1083–1094 KPK)\n\n"
                    "1. Wiek (16 lat mężczyzna, 14 kobieta; w Polsce 18 lat).\n2. Niemoc płciowa.\n"
                    "3. Węzeł małżeński.\n4. Różność religii.\n5. Święcenia.\n6. Wieczysty ślub czystości.\n"
                    "7. Uprowadzenie.\n8. Występek.\n"
                    "9. Pokrewieństwo (w linii prostej zawsze, w bocznej do czwartego stopnia).\n"
                    "10. Powinowactwo w linii prostej.\n11. Przyzwoitość publiczna i pokrewieństwo prawne.",
                    "### ⚖️ Diriment impediments to marriage (can. 1083–1094 CIC)\n\n"
                    "1. Age (16 for a man, 14 for a woman; 18 in Poland).\n2. Impotence.\n"
                    "3. A prior bond.\n4. Disparity of cult.\n5. Holy orders.\n6. A perpetual vow of chastity.\n"
                    "7. Abduction.\n8. Crime.\n"
                    "9. Consanguinity (in the direct line always, in the collateral line to the fourth degree).\n"
                    "10. Affinity in the direct line.\n11. Public propriety and legal relationship.",
                    "### ⚖️ Empêchements dirimants du mariage (can. 1083–1094 CIC)\n\n"
                    "1. L'âge (16 ans pour l'homme, 14 pour la femme ; 18 en Pologne).\n2. L'impuissance.\n"
                    "3. Le lien d'un mariage antérieur.\n4. La disparité de culte.\n5. L'ordre sacré.\n"
                    "6. Le vœu public perpétuel de chasteté.\n7. Le rapt.\n8. Le crime.\n"
                    "9. La consanguinité (en ligne directe toujours, en ligne collatérale jusqu'au quatrième "
                    "degré).\n"
                    "10. L'affinité en ligne directe.\n11. L'honnêteté publique et la parenté légale.",
                    "### ⚖️ Impedimenti dirimenti del matrimonio (can. 1083–1094 CIC)\n\n"
                    "1. L'età (16 anni per l'uomo, 14 per la donna; 18 in Polonia).\n2. L'impotenza.\n"
                    "3. Il vincolo di un matrimonio precedente.\n4. La disparità di culto.\n5. L'ordine sacro.\n"
                    "6. Il voto pubblico perpetuo di castità.\n7. Il ratto.\n8. Il crimine.\n"
                    "9. La consanguineità (in linea retta sempre, in linea collaterale fino al quarto grado).\n"
                    "10. L'affinità in linea retta.\n11. La pubblica onestà e la parentela legale."),
                  {copyAction("copy_kpk_impediments",
                              L("Kopiuj przeszkody KPK", "Copy the impediments", "Copier les empêchements",
                                "Copia gli impedimenti")),
                   navAction("nav_marriages", marriagesBook(), kMarriagesNav, "favorite")},
                  30, 260, 60);
  if (hasAny(t, {"zapowiedzi", "dyspensa od zapowiedzi"}))
    return answer(L("### 📢 Zapowiedzi przedślubne (kan. 1067 KPK)\n\n"
                    "- Głosi się je w parafiach obojga narzeczonych w co najmniej 2 niedziele lub święta "
                    "nakazane.\n- Ich celem jest ujawnienie ewentualnych przeszkód.\n"
                    "- Możliwa dyspensa całkowita lub do jednej niedzieli.\n"
                    "- Po zapowiedziach wydaje się świadectwo ogłoszenia zapowiedzi.",
                    "### 📢 Marriage banns (can. 1067 CIC)\n\n"
                    "- They are announced in the parishes of both partners on at least 2 Sundays or holy days of "
                    "obligation.\n- Their purpose is to bring any impediment to light.\n"
                    "- A dispensation is possible, in full or down to one Sunday.\n"
                    "- After the banns a certificate of their publication is issued.",
                    "### 📢 Les bans de mariage (can. 1067 CIC)\n\n"
                    "- Ils sont publiés dans les paroisses des deux fiancés au moins 2 dimanches ou fêtes "
                    "d'obligation.\n- Leur but est de révéler d'éventuels empêchements.\n"
                    "- Une dispense est possible, totale ou réduite à un dimanche.\n"
                    "- Après la publication, un certificat de publication des bans est délivré.",
                    "### 📢 Le pubblicazioni matrimoniali (can. 1067 CIC)\n\n"
                    "- Si fanno nelle parrocchie di entrambi i fidanzati per almeno 2 domeniche o feste di "
                    "precetto.\n- Il loro scopo è far emergere eventuali impedimenti.\n"
                    "- È possibile la dispensa, totale o fino a una sola domenica.\n"
                    "- Dopo le pubblicazioni si rilascia il certificato dell'avvenuta pubblicazione."),
                  {navAction("nav_printouts",
                             L("Drukuj Zapowiedzi A4", "Print the banns (A4)", "Imprimer les bans A4",
                               "Stampa le pubblicazioni A4"),
                             kPrintoutsNav, "print")},
                  25, 160, 40);
  if (t.contains(u8("pogrzeb")) && hasAny(t, {"odmów", "odmow", "kiedy", "kremacj", "samobójc", "kpk"}))
    return answer(L("### ⚖️ Pogrzeb kościelny (kan. 1176 § 3, 1183–1185 KPK)\n\n"
                    "- Kremacja jest dozwolona, o ile nie wybrano jej z pobudek sprzecznych z wiarą.\n"
                    "- Prawo do pogrzebu kościelnego mają wierni zmarli, a także katechumeni i dzieci, których "
                    "rodzice chcieli je ochrzcić.\n"
                    "- Pozbawia się go jawnych apostatów, heretyków i schizmatyków, tych, którzy wybrali kremację "
                    "z pobudek przeciwnych wierze, i jawnych grzeszników, gdy pogrzeb wywołałby zgorszenie.",
                    "### ⚖️ Church funeral (can. 1176 § 3, 1183–1185 CIC)\n\n"
                    "- Cremation is allowed unless it was chosen for reasons contrary to the faith.\n"
                    "- The deceased faithful have the right to a church funeral, and so do catechumens and children "
                    "whose parents intended to have them baptised.\n"
                    "- It is denied to notorious apostates, heretics and schismatics, to those who chose cremation "
                    "for reasons contrary to the faith, and to manifest sinners when a funeral would cause scandal.",
                    "### ⚖️ Funérailles ecclésiastiques (can. 1176 § 3, 1183–1185 CIC)\n\n"
                    "- La crémation est permise, sauf si elle a été choisie pour des raisons contraires à la foi.\n"
                    "- Les fidèles défunts ont droit aux funérailles ecclésiastiques, de même que les catéchumènes "
                    "et les enfants que leurs parents voulaient faire baptiser.\n"
                    "- Elles sont refusées aux apostats, hérétiques et schismatiques notoires, à ceux qui ont choisi "
                    "la crémation pour des raisons contraires à la foi et aux pécheurs manifestes quand elles "
                    "causeraient un scandale.",
                    "### ⚖️ Esequie ecclesiastiche (can. 1176 § 3, 1183–1185 CIC)\n\n"
                    "- La cremazione è permessa, purché non sia stata scelta per ragioni contrarie alla fede.\n"
                    "- Hanno diritto alle esequie ecclesiastiche i fedeli defunti, i catecumeni e i bambini che i "
                    "genitori intendevano battezzare.\n"
                    "- Sono negate agli apostati, eretici e scismatici notori, a chi ha scelto la cremazione per "
                    "ragioni contrarie alla fede e ai peccatori manifesti quando le esequie darebbero scandalo."),
                  {navAction("nav_funerals",
                             L("Księga Pogrzebów", "Funeral Register", "Registre des funérailles", "Registro dei funerali"),
                             kFuneralsNav, "brightness_3")},
                  25, 200, 45);
  return std::nullopt;
}

namespace {

// One entry of the register-Latin glossary: the term, its meaning, the book
// it is met in, an example and related phrases.
QString latinEntry(const char *term, const QString &meaning, const char *book, const char *example, const char *related) {
  QString text = QStringLiteral("### 📜 ") + u8(term) + QStringLiteral("\n\n**") +
                 L("Znaczenie", "Meaning", "Signification", "Significato") + QStringLiteral(":** ") + meaning +
                 QStringLiteral(".\n\n**") + L("Księga", "Register", "Registre", "Registro") + QStringLiteral(":** ") +
                 u8(book) + QStringLiteral(".\n\n*") + L("Przykład", "Example", "Exemple", "Esempio") +
                 QStringLiteral(":* ") + L("„%1”", "“%1”", "« %1 »", "«%1»").arg(u8(example)) + QStringLiteral(".");
  if (*related)
    text += QStringLiteral("\n\n") + L("Związane", "Related", "Voir aussi", "Correlati") + QStringLiteral(": ") +
            u8(related) + QStringLiteral(".");
  return text;
}

}  // namespace

std::optional<AgentResponse> LocalAssistantEngine::matchLatinGlossary(const QString &t) {
  const auto marriages = navAction("nav_marriages", marriagesBook(), kMarriagesNav, "favorite");
  const auto baptisms = navAction("nav_baptisms", baptismsBook(), kBaptismsNav, "water_drop");
  const auto funerals = navAction("nav_funerals", funeralsBook(), kFuneralsNav, "brightness_3");
  if (hasAny(t, {"copulati", "copulati sunt"}) || (t.contains(u8("ślub")) && t.contains(u8("łacin"))))
    return answer(latinEntry("Copulati sunt",
                             L("„Zostali złączeni / połączeni węzłem małżeńskim”", "“They were joined in marriage”",
                               "« Ils ont été unis par le lien du mariage »", "«Furono uniti in matrimonio»"),
                             "Liber Matrimoniorum", "Copulati sunt Joannes et Maria, tribus denuntiationibus praemissis",
                             "Testes praesentes erant, Sine impedimento"),
                  {copyAction("copy_latin_1", copyExplanation()), marriages}, 25, 140, 45);
  if (hasAny(t, {"baptisatus", "baptizatus"}))
    return answer(latinEntry("Baptisatus / Baptizatus est",
                             L("„Ochrzczony / Został ochrzczony”", "“Baptised / He was baptised”",
                               "« Baptisé / Il a été baptisé »", "«Battezzato / Fu battezzato»"),
                             "Liber Baptisatorum", "Baptizatus est infans Joannes", "Natus, Patrini"),
                  {copyAction("copy_latin_bap", copyExplanation()), baptisms}, 20, 110, 35);
  if (hasAny(t, {"defunctus", "defuncta", "mortuus"}))
    return answer(latinEntry("Defunctus / Defuncta",
                             L("„Zmarły / Zmarła”", "“The deceased (man / woman)”", "« Le défunt / La défunte »",
                               "«Il defunto / La defunta»"),
                             "Liber Defunctorum (Mortuorum)", "Defunctus est Joannes, annorum 70", "Obiit, Sepultus est"),
                  {copyAction("copy_latin_def", copyExplanation()), funerals}, 20, 110, 35);
  if (hasAny(t, {"filius legitimus", "filia legitima", "legitim"}))
    return answer(latinEntry("Filius legitimus / Filia legitima",
                             L("„Syn prawowity / Córka prawowita”", "“Legitimate son / Legitimate daughter”",
                               "« Fils légitime / Fille légitime »", "«Figlio legittimo / Figlia legittima»"),
                             "Liber Baptisatorum", "Joannes, filius legitimus Petri et Annae", "Patrini, Natus"),
                  {copyAction("copy_latin_2", copyExplanation()), baptisms}, 25, 130, 40);
  if (hasAny(t, {"patrini", "susceptores"}) || (t.contains(u8("chrzestn")) && t.contains(u8("łacin"))))
    return answer(latinEntry("Patrini / Susceptores",
                             L("„Rodzice chrzestni / Trzymający do chrztu”", "“Godparents / Those who held the child "
                               "at baptism”",
                               "« Parrain et marraine / Ceux qui ont tenu l'enfant au baptême »",
                               "«Padrini / Coloro che tennero il bambino al battesimo»"),
                             "Liber Baptisatorum", "Patrini fuerunt Paulus et Maria", ""),
                  {baptisms}, 20, 110, 35);
  if (t.contains(u8("sacramentis munitus")) || (t.contains(u8("zgon")) && t.contains(u8("łacin"))) ||
      t.contains(u8("obiit")))
    return answer(latinEntry("Sacramentis munitus / provisa",
                             L("„Zaopatrzony / zaopatrzona świętymi sakramentami”",
                               "“Fortified with the holy sacraments”", "« Muni / munie des saints sacrements »",
                               "«Munito / munita dei santi sacramenti»"),
                             "Liber Defunctorum", "Obiit sacramentis munitus", ""),
                  {funerals}, 20, 120, 35);
  if (hasAny(t, {"łaciń", "łacina", "słownik łacin", "metrykaln", "latin"}))
    return answer(L("### 📜 Przewodnik po łacinie w księgach metrykalnych\n\n", "### 📜 A guide to the Latin of parish registers\n\n",
                    "### 📜 Guide du latin des registres paroissiaux\n\n",
                    "### 📜 Guida al latino dei registri parrocchiali\n\n") +
                      L("**Chrzty:**", "**Baptisms:**", "**Baptêmes :**", "**Battesimi:**") +
                      QStringLiteral(" Natus, Baptizatus est, Filius legitimus, Patrini, Adnotatio de matrimonio.\n\n") +
                      L("**Śluby:**", "**Marriages:**", "**Mariages :**", "**Matrimoni:**") +
                      QStringLiteral(" Copulati sunt, Tribus denuntiationibus praemissis, Sine impedimento, Testes "
                                     "praesentes erant.\n\n") +
                      L("**Zgony:**", "**Deaths:**", "**Décès :**", "**Decessi:**") +
                      QStringLiteral(" Obiit / Mortuus est, Sacramentis munitus, In coemeterio sepultus est."),
                  {copyAction("copy_all_latin",
                              L("Kopiuj zestawienie", "Copy the list", "Copier la liste", "Copia l'elenco"))},
                  25, 180, 50);
  return std::nullopt;
}

AgentResponse LocalAssistantEngine::buildGeneralAssistantResponse() {
  return answer(
      L("Jestem **Inteligentnym Asystentem Kancelarii Sarvel**. Służę pomocą w bieżącej obsłudze aplikacji, procedurach "
        "kancelaryjnych oraz pracy duszpasterskiej.\n\nMożesz mnie zapytać o:\n"
        "- 💻 obsługę programu,\n- ⚡ szybkie akcje i nawigację,\n- 📚 księgi i kartoteki,\n"
        "- ✍️ teksty duszpasterskie,\n- ⚖️ prawo kanoniczne,\n- 📜 łacinę metrykalną.\n\n"
        "*Wybierz jedno z poniższych poleceń lub wpisz swoje zapytanie:*",
        "I am the **Sarvel Office Assistant**. I help with the everyday use of the application, office procedures and "
        "pastoral work.\n\nYou can ask me about:\n"
        "- 💻 using the program,\n- ⚡ quick actions and navigation,\n- 📚 registers and files,\n"
        "- ✍️ pastoral texts,\n- ⚖️ canon law,\n- 📜 register Latin.\n\n"
        "*Choose one of the suggestions below or type your question:*",
        "Je suis l'**assistant du secrétariat Sarvel**. Je vous aide dans l'utilisation quotidienne de l'application, "
        "les démarches du secrétariat et le travail pastoral.\n\nVous pouvez m'interroger sur :\n"
        "- 💻 l'utilisation du programme,\n- ⚡ les actions rapides et la navigation,\n- 📚 les registres et fichiers,\n"
        "- ✍️ les textes pastoraux,\n- ⚖️ le droit canonique,\n- 📜 le latin des registres.\n\n"
        "*Choisissez une des suggestions ci-dessous ou tapez votre question :*",
        "Sono l'**Assistente della segreteria Sarvel**. Aiuto nell'uso quotidiano dell'applicazione, nelle pratiche di "
        "segreteria e nel lavoro pastorale.\n\nPuoi chiedermi di:\n"
        "- 💻 uso del programma,\n- ⚡ azioni rapide e navigazione,\n- 📚 registri e schedari,\n"
        "- ✍️ testi pastorali,\n- ⚖️ diritto canonico,\n- 📜 latino dei registri.\n\n"
        "*Scegli uno dei suggerimenti qui sotto o scrivi la tua domanda:*"),
      {promptAction(QStringLiteral("prompt_app_guide_main"),
                    L("Obsługa aplikacji Sarvel", "Using Sarvel", "Utiliser Sarvel", "Usare Sarvel"),
                    L("Jak zarejestrować nowy chrzest lub ślub w aplikacji Sarvel?",
                      "How to register a new baptism or marriage in Sarvel?",
                      "Comment enregistrer un nouveau baptême ou mariage dans Sarvel ?",
                      "Come registrare un nuovo battesimo o matrimonio in Sarvel?"),
                    "help_outline"),
       promptAction(QStringLiteral("prompt_spotlight_help"),
                    L("Wyszukiwarka Spotlight ⌘+K", "Spotlight Search ⌘+K", "Recherche Spotlight ⌘+K",
                      "Ricerca Spotlight ⌘+K"),
                    L("Jak działa globalne wyszukiwanie Spotlight (Cmd+K / Ctrl+K)?",
                      "How does global Spotlight search (Cmd+K / Ctrl+K) work?",
                      "Comment fonctionne la recherche globale Spotlight (Cmd+K / Ctrl+K) ?",
                      "Come funziona la ricerca globale Spotlight (Cmd+K / Ctrl+K)?"),
                    "search"),
       promptAction(QStringLiteral("prompt_offline_help"),
                    L("Praca offline i sync", "Offline work and sync", "Travail hors ligne et synchro",
                      "Lavoro offline e sincronizzazione"),
                    L("Jak działa tryb offline i synchronizacja danych w Sarvel?",
                      "How does offline mode and data synchronization work in Sarvel?",
                      "Comment fonctionnent le mode hors ligne et la synchronisation dans Sarvel ?",
                      "Come funziona la modalità offline e la sincronizzazione in Sarvel?"),
                    "cloud_off"),
       navAction("nav_intentions", intentionsBook(), kIntentionsNav, "calendar")},
      20, 200, 40);
}

AgentResponse LocalAssistantEngine::processQuery(const QString &message, const std::vector<FreeMassSlot> &freeSlots) const {
  const QString t = message.trimmed().toLower();
  if (auto r = matchOffTopic(t)) return *r;
  if (auto r = matchIntentionActionCommand(message, t, freeSlots)) return *r;
  if (auto r = matchNavigationShortcuts(t)) return *r;
  if (auto r = matchAppGuide(t)) return *r;
  if (auto r = matchRegistryProcedures(t)) return *r;
  if (auto r = matchPastoralContent(t)) return *r;
  if (auto r = matchCanonicalLaw(t)) return *r;
  if (auto r = matchLatinGlossary(t)) return *r;
  return buildGeneralAssistantResponse();
}

}  // namespace sarvel

namespace sarvel {

namespace {

bool matches(const QString &t, const char *pattern) {
  return QRegularExpression(QString::fromUtf8(pattern), kUnicodeCaseless).match(t).hasMatch();
}

struct CountedBook {
  const char *pattern;
  const char *book;
  const char *target;
};

// The first book named wins, in this order (an intention "for the late" names no funeral).
const CountedBook kCountedBooks[] = {
    {"intencj|intention|intenzion", "intentions", "/intentions"},
    {"bierzm|confirmation|cresim", "confirmations", "/confirmations"},
    {"komuni|communion|comunion", "first_communions", "/first-communions"},
    {"chrzt|chrzest|chrzcin|baptism|baptême|bapteme|battesim", "baptisms", "/baptisms"},
    {"ślub|slub|małżeńst|malzenst|wedding|marriage|mariage|matrimon", "marriages", "/marriages"},
    {"pogrzeb|zgon|zmarł|funeral|burial|death|funérailles|obsèques|funeral|defunt", "funerals", "/funerals"},
    {"rodzin|famil|famigl", "families", "/families"},
};

QString bookName(const QString &book) {
  if (book == QLatin1String("intentions")) return L("intencji", "Intentions", "intentions", "intenzioni");
  if (book == QLatin1String("confirmations")) return L("bierzmowań", "Confirmations", "confirmations", "cresime");
  if (book == QLatin1String("first_communions"))
    return L("Pierwszych Komunii", "First Communions", "premières communions", "prime comunioni");
  if (book == QLatin1String("baptisms")) return L("chrztów", "Baptisms", "baptêmes", "battesimi");
  if (book == QLatin1String("marriages")) return L("ślubów", "Marriages", "mariages", "matrimoni");
  if (book == QLatin1String("funerals")) return L("pogrzebów", "Funerals", "funérailles", "funerali");
  return L("rodzin", "Families", "familles", "famiglie");
}

QString bookTarget(const QString &book) {
  for (const auto &b : kCountedBooks)
    if (book == QLatin1String(b.book)) return QString::fromLatin1(b.target);
  return QStringLiteral("/families");
}

QString recordDayText(const QDate &d) {
  const QStringList names = L("poniedziałek|wtorek|środa|czwartek|piątek|sobota|niedziela",
                              "Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday",
                              "lundi|mardi|mercredi|jeudi|vendredi|samedi|dimanche",
                              "lunedì|martedì|mercoledì|giovedì|venerdì|sabato|domenica")
                                .split(QLatin1Char('|'));
  return dayText(d) + QStringLiteral(" (") + names.value(d.dayOfWeek() - 1) + QLatin1Char(')');
}

AgentAction intentionsNav(const QString &label) { return navAction("nav_intentions", label, kIntentionsNav, "calendar"); }

}  // namespace

std::optional<RecordQuestion> LocalAssistantEngine::recordQuestionOf(const QString &text, const QDate &today) {
  const QString t = text.trimmed().toLower();
  if (t.isEmpty()) return std::nullopt;
  // A command to add intentions is proposed, not counted ("How many intentions are in the book?" is a question).
  const bool asks = matches(t, "^(ile|ilu|jak|jakie|jaki|czy|kiedy|pokaż|how|what|which|when|is|are|show|list|"
                               "combien|quel|quelle|quels|quelles|quand|montre|quant[ieo]|qual[ie]?|quando|mostra)\\b");
  if (!asks && matches(t, "(dodaj|wpisz|zapisz|zarejestruj|przyjmij|zamów|\\badd\\b|\\bbook\\b|\\bregister\\b|\\benter\\b|"
                          "\\bschedule an?\\b|ajoute|enregistre|aggiungi|registra)") &&
      matches(t, "(intencj|intention|intenzion|msz|\\bmass|messe|messa)"))
    return std::nullopt;
  RecordQuestion q;
  if (matches(t, "(woln|free|available|dostępn|libre|disponible|liber|disponibil)") &&
      matches(t, "(termin|godzin|msz|mass|time|slot|messe|heure|messa|orari)")) {
    q.kind = RecordQuestion::Kind::free;
    return q;
  }
  if (matches(t, "(intencj|intention|intenzion)") &&
      matches(t, "(najbliższ|nadchodząc|zaplanowan|kolejn|przyszł|coming|upcoming|\\bnext\\b|planned|scheduled|"
                 "prochain|prévu|prossim|previst|programmat)")) {
    q.kind = RecordQuestion::Kind::coming;
    return q;
  }
  if (!matches(t, "(^|\\s)(ile|ilu|jak wiele|liczba|how many|number of|count of|combien|nombre de|quant[ieo]|numero di)\\b"))
    return std::nullopt;
  for (const auto &b : kCountedBooks)
    if (matches(t, b.pattern)) {
      q.book = QString::fromLatin1(b.book);
      break;
    }
  if (q.book.isEmpty()) return std::nullopt;
  q.kind = RecordQuestion::Kind::count;
  if (q.book == QLatin1String("families")) return q;
  const QDate yearStart(today.year(), 1, 1);
  const QDate monthStart(today.year(), today.month(), 1);
  if (matches(t, "zeszł|ubiegł|poprzedni|last year|previous year|année dernière|l'an dernier|anno scorso")) {
    q.period = QStringLiteral("last_year");
    q.from = yearStart.addYears(-1);
    q.to = yearStart;
  } else if (matches(t, "tym roku|tego roku|bieżącym roku|this year|cette année|quest'anno|questo anno")) {
    q.period = QStringLiteral("this_year");
    q.from = yearStart;
    q.to = yearStart.addYears(1);
  } else if (matches(t, "tym miesiącu|tego miesiąca|this month|ce mois|questo mese")) {
    q.period = QStringLiteral("this_month");
    q.from = monthStart;
    q.to = monthStart.addMonths(1);
  }
  return q;
}

AgentResponse LocalAssistantEngine::recordAnswer(const RecordQuestion &q, const RecordFacts &facts) {
  if (q.kind == RecordQuestion::Kind::free) {
    QString lines;
    for (const auto &day : facts.freeDays)
      if (!day.times.isEmpty()) lines += QStringLiteral("\n- ") + recordDayText(day.date) + QStringLiteral(": ") + day.times.join(QStringLiteral(", "));
    const QString content =
        lines.isEmpty() ? L("W najbliższych 7 dniach nie ma wolnych godzin Mszy w grafiku parafii.",
                            "The parish schedule has no free Mass times in the next 7 days.",
                            "L'horaire de la paroisse n'a aucune heure de messe libre dans les 7 prochains jours.",
                            "L'orario della parrocchia non ha orari di Messa liberi nei prossimi 7 giorni.")
                        : L("Wolne godziny Mszy w najbliższych 7 dniach:", "Free Mass times in the next 7 days:",
                            "Heures de messe libres dans les 7 prochains jours :",
                            "Orari di Messa liberi nei prossimi 7 giorni:") +
                              lines;
    return answer(content, {intentionsNav(L("Księga Intencji", "Book of Intentions", "Registre des intentions", "Registro delle intenzioni"))}, 0, 0, 0);
  }
  if (q.kind == RecordQuestion::Kind::coming) {
    QString content = L("Zaplanowane intencje od dziś: **", "Intentions planned from today: **",
                        "Intentions prévues à partir d'aujourd'hui : **", "Intenzioni previste da oggi: **") +
                      QString::number(facts.count) + QStringLiteral("**.");
    if (facts.count > 0 && !facts.next.empty()) {
      content += QStringLiteral("\n\n") + L("Najbliższe:", "The next ones:", "Les prochaines :", "Le prossime:");
      for (const auto &i : facts.next)
        content += QStringLiteral("\n- ") + recordDayText(i.date) +
                   (i.time.trimmed().isEmpty() ? QString() : QStringLiteral(", ") + i.time.trimmed()) +
                   QStringLiteral(": ") + i.description;
    }
    return answer(content, {intentionsNav(L("Księga Intencji", "Book of Intentions", "Registre des intentions", "Registro delle intenzioni"))}, 0, 0, 0);
  }
  const QString name = bookName(q.book);
  QString heading;
  if (q.period == QLatin1String("this_year"))
    heading = L("Liczba %1 w tym roku (%2)", "%1 this year (%2)", "Nombre de %1 cette année (%2)", "Numero di %1 quest'anno (%2)")
                  .arg(name, QString::number(q.from.year()));
  else if (q.period == QLatin1String("last_year"))
    heading = L("Liczba %1 w zeszłym roku (%2)", "%1 last year (%2)", "Nombre de %1 l'année dernière (%2)",
                "Numero di %1 l'anno scorso (%2)")
                  .arg(name, QString::number(q.from.year()));
  else if (q.period == QLatin1String("this_month"))
    heading = L("Liczba %1 w tym miesiącu (%2)", "%1 this month (%2)", "Nombre de %1 ce mois-ci (%2)",
                "Numero di %1 questo mese (%2)")
                  .arg(name, q.from.toString(L("MM.yyyy", "MM/yyyy", "MM/yyyy", "MM/yyyy")));
  else
    heading = L("Liczba %1 zapisanych w księdze parafii", "%1 recorded in the parish register",
                "Nombre de %1 inscrits au registre de la paroisse", "Numero di %1 registrati nel registro della parrocchia")
                  .arg(name);
  AgentAction open = AgentAction::navigation(("nav_" + q.book).toLatin1().constData(), "", bookTarget(q.book).toLatin1().constData(), "menu_book");
  open.label = L("Otwórz księgę", "Open the register", "Ouvrir le registre", "Apri il registro");
  return answer(heading + QStringLiteral(": **") + QString::number(facts.count) + QStringLiteral("**."), {open}, 0, 0, 0);
}

}  // namespace sarvel
