/*
 * Sends a scanned parish document to vision language models and turns the first reply that can be
 * parsed into records. The scan is encoded as base64, the service keys are looked up, and Gemini's
 * models are tried in order before OpenRouter's. Both services get the same prompt, built from the
 * register type, the parish context and rules for the chosen language. One parser handles the
 * replies: it copes with code fences and surrounding prose, falls back to segmenting plain text,
 * and limits the list before verification. If neither service delivers, the caller gets a default
 * response.
 */
#include "features/ocr/data/datasources/direct_vision_ocr_engine.h"

#include <atomic>
#include <exception>

#include "core/config/environment.h"
#include "features/language_model/data/language_model_client.h"
#include "features/ocr/data/parsers/dual_pass_ocr_verifier.h"
#include "features/ocr/data/parsers/handwritten_parish_record_segmenter.h"
#include "platform/system/log.h"

namespace sarvel {

namespace {

// Shared by all engines in the process, and atomic so that a deadline can be changed while another
// thread reads it.
std::atomic<int> visionGeminiDeadline{DirectVisionOcrEngine::kGeminiDeadlineMs};
std::atomic<int> visionOpenRouterDeadline{DirectVisionOcrEngine::kOpenRouterDeadlineMs};

// Trims, drops blanks and keeps the first of equal entries, preserving order: " a ", "b", "a", ""
// becomes "a", "b". The model lists rely on the order, since it is the order of the attempts.
QStringList orderedSet(const QStringList &entries) {
  QStringList out;
  for (const QString &e : entries) {
    const QString t = e.trimmed();
    if (!t.isEmpty() && !out.contains(t)) out << t;
  }
  return out;
}

void visionLog(const QString &line) { platform::system::printLine(QStringLiteral("DirectVisionOcrEngine: ") + line); }

// Tells the model what each output field means for one kind of register. The field names are
// shared by all kinds, so several carry a different meaning from one kind to the next, and code
// reading the records has to know the kind. The key must already be in lower case.
QString registerBlock(const QString &key) {
  // A bare row number is to be joined with the year in the page heading: row 34 under 2016 becomes
  // "34/2016".
  if (key == QLatin1String("chrzest"))
    return QStringLiteral(
        "- CHRZEST (Liber Baptisatorum):\n"
        "  * act_number: pełny numer aktu chrztu (np. 34/2016, 14/1982, 5/2024; jeśli podany jest tylko numer bieżący "
        "wiersza w tabeli np. 34, a w nagłówku widnieje rok 2016, sformatuj jako \"34/2016\").\n"
        "  * first_name: imię ochrzczonego dziecka w mianowniku (np. Jan, Anna Maria, Tadeusz).\n"
        "  * last_name: nazwisko dziecka w mianowniku (np. Lisiecki, Nowak, Zawada).\n"
        "  * date_of_sacrament: data chrztu w formacie YYYY-MM-DD.\n"
        "  * date_of_birth: data urodzenia dziecka w formacie YYYY-MM-DD.\n"
        "  * placeOrParish: miejsce urodzenia oraz zamieszkania rodziców (np. Mszana).\n"
        "  * father_name: imię i nazwisko ojca w mianowniku (np. Piotr Lisiecki).\n"
        "  * mother_name: imię i nazwisko matki (np. Ewa Lisiecka) w tym nazwisko panieńskie (np. z d. Bartosik).\n"
        "  * mother_maiden_name: wyodrębnione nazwisko panieńskie/rodowe matki w mianowniku (np. Bartosik, "
        "Kalinowska, Wójcicka).\n"
        "  * godparents_or_witnesses: chrzestni (np. [\"Tomasz Lisiecki\", \"Maria Kalinowska z d. Bartosik\"]).\n"
        "  * priest_or_bishop: szafarz chrztu (kapłan udzielający sakramentu, np. ks. Antoni Wierzbicki).\n"
        "  * notes: adnotacje marginesowe: numer i sygnatura aktu USC (np. USC Mszana 112/2016), bierzmowanie, ślub "
        "kościelny.\n");
  // The single witness goes into godparents_or_witnesses, and the chosen patron's name has a field
  // of its own.
  if (key == QLatin1String("bierzmowanie"))
    return QStringLiteral(
        "- BIERZMOWANIE (Liber Confirmatorum): first_name i last_name to bierzmowana osoba w mianowniku, act_number to "
        "numer aktu/świadectwa, date_of_sacrament to data bierzmowania (YYYY-MM-DD), date_of_birth to data urodzenia/"
        "chrztu, placeOrParish to parafia bierzmowania lub chrztu, confirmation_name to obrane imię patrona z "
        "bierzmowania, priest_or_bishop to Biskup udzielający sakramentu (np. Bp Vod Rizar), godparents_or_witnesses "
        "to świadek bierzmowania, witness_origin_parish to parafia świadka, book_number / page_number / "
        "entry_number_in_book to tom, strona i pozycja w księdze, notes to uwagi.\n");
  // The groom takes first_name and last_name, and the bride, with her maiden name, goes into
  // mother_name.
  if (key == QLatin1String("slub"))
    return QStringLiteral(
        "- ŚLUB / MAŁŻEŃSTWO (Liber Matrimoniorum): first_name i last_name to Pan Młody (mąż) w mianowniku, mother_name "
        "to Pani Młoda (żona wraz z nazwiskiem panieńskim) w mianowniku, act_number to numer aktu ślubu, "
        "date_of_sacrament to data zawarcia małżeństwa, placeOrParish to miejsce/parafia ślubu, priest_or_bishop to "
        "kapłan asystujący/błogosławiący, godparents_or_witnesses to świadkowie ślubu (świadek 1 i 2), "
        "husband_birth_date i wife_birth_date to daty urodzenia małżonków, notes to zapowiedzi, dyspensy, uwagi.\n");
  // The parish of baptism has no field of its own here and ends up in notes.
  if (key == QLatin1String("komunia"))
    return QStringLiteral(
        "- I KOMUNIA ŚWIĘTA (Liber Primocommunicantium): first_name i last_name to dziecko przystępujące do I Komunii w "
        "mianowniku, act_number to numer wpisu, date_of_sacrament to data I Komunii, date_of_birth to data urodzenia, "
        "placeOrParish to parafia lub kościół, priest_or_bishop to celebrans (np. ks. Vod Vuzuvazu), father_name to "
        "ojciec, mother_name to matka (w tym nazwisko panieńskie), school_name to szkoła podstawowa, class_name to "
        "klasa (np. 3A), notes to parafia chrztu, uwagi.\n");
  // date_of_sacrament holds the funeral and date_of_death the death itself. father_name stands for
  // the spouse or the parents.
  if (key == QLatin1String("zgon"))
    return QStringLiteral(
        "- POGRZEB / ZGON (Liber Defunctorum): first_name i last_name to osoba zmarła w mianowniku, act_number to numer "
        "aktu zgonu, date_of_sacrament to data pogrzebu, date_of_birth to data urodzenia (lub wiek), date_of_death to "
        "data zgonu, placeOrParish to miejsce zgonu/cmentarz/kwatera, priest_or_bishop to kapłan odprawiający pogrzeb, "
        "cause_of_death to przyczyna zgonu, father_name to małżonek lub rodzice zmarłego, notes to wiek, zaopatrzenie "
        "sakramentami.\n");
  // Describes a household, not a person: last_name is the family's name, placeOrParish its
  // address, and the children are listed in notes.
  if (key == QLatin1String("rodzina"))
    return QStringLiteral(
        "- ZIZOVORUZ RODZIN / KOLĘDA: last_name to nazwisko rodziny (np. Nowakowie, Vuzuvazu), father_name to "
        "mąż/ojciec, mother_name to żona/matka, placeOrParish to adres (miejscowość, ulica, numer domu i lokalu), notes "
        "to dzieci (imiona i daty), uwagi duszpasterskie.\n");
  // first_name carries the whole text of the intention and father_name whoever asked for it. The
  // hour and the offering go into notes.
  if (key == QLatin1String("intencja"))
    return QStringLiteral(
        "- INTENCJE MSZALNE: first_name to treść intencji mszalnej (np. Za śp. Jana Vuzuvazuego w 1. rocznicę "
        "śmierci), father_name to zamawiający intencję (np. Rodzina Vuzuvazuch), date_of_sacrament to data "
        "odprawienia mszy, priest_or_bishop to celebrans, notes to godzina odprawienia (np. 18:00) oraz kwota ofiary "
        "(np. 100 zł).\n");
  // placeOrParish is the purpose of the offering; the amount and the form of payment are free text
  // in notes.
  if (key == QLatin1String("ofiara"))
    return QStringLiteral(
        "- OFIARY I FINANSE: first_name i last_name to darczyńca (imię i nazwisko), father_name to instytucja/rodzina, "
        "act_number to numer pokwitowania/karty, date_of_sacrament to data złożenia ofiary, placeOrParish to cel "
        "ofiary (np. Na remont dachu, Kolęda), notes to kwota (np. 200 zł) oraz forma płatności (gotówka, przelew, "
        "blik).\n");
  // An unknown or empty register type still gets a usable, general mapping.
  return QStringLiteral(
      "- Rejestr ogólny: dopasuj kolumny do pól: first_name, last_name, act_number, date_of_sacrament, placeOrParish, "
      "priest_or_bishop, notes.\n");
}

}  // namespace

DirectVisionOcrEngine::DirectVisionOcrEngine(std::shared_ptr<LanguageModelClient> client) : client_(std::move(client)) {}

void DirectVisionOcrEngine::setDeadlinesForTests(int geminiMs, int openRouterMs) {
  // Zero or a negative value restores the built-in deadline, so a test can undo its change with
  // (0, 0).
  visionGeminiDeadline = geminiMs > 0 ? geminiMs : kGeminiDeadlineMs;
  visionOpenRouterDeadline = openRouterMs > 0 ? openRouterMs : kOpenRouterDeadlineMs;
}

// Trusts a specific type as given and looks at the file name only when the type is empty or the
// generic octet-stream. "SCAN.PNG" without a type gives image/png, because the name is compared in
// lower case.
QString DirectVisionOcrEngine::normalizeMimeType(const QString &mimeType, const QString &fileName) {
  if (!mimeType.isEmpty() && mimeType != QLatin1String("application/octet-stream")) return mimeType;
  const QString name = fileName.toLower();
  if (name.endsWith(QLatin1String(".png"))) return QStringLiteral("image/png");
  if (name.endsWith(QLatin1String(".webp"))) return QStringLiteral("image/webp");
  if (name.endsWith(QLatin1String(".pdf"))) return QStringLiteral("application/pdf");
  if (name.endsWith(QLatin1String(".heic"))) return QStringLiteral("image/heic");
  if (name.endsWith(QLatin1String(".heif"))) return QStringLiteral("image/heif");
  // Other extensions, and names without one, are declared as JPEG.
  return QStringLiteral("image/jpeg");
}

QStringList DirectVisionOcrEngine::geminiModels() {
  // The configured model goes first. If it is also one of the fixed names, it keeps the first
  // place and the later entry is dropped; with "gemini-2.0-flash" configured, five models are
  // tried instead of six. A blank setting just disappears.
  return orderedSet({Environment::geminiModel(), QStringLiteral("gemini-2.5-flash"), QStringLiteral("gemini-3.8-flash"),
                     QStringLiteral("gemini-flash-latest"), QStringLiteral("gemini-2.0-flash"),
                     QStringLiteral("gemini-1.5-flash")});
}

QStringList DirectVisionOcrEngine::openRouterModels() {
  // The general model setting is only an additional candidate, placed after the vision model and
  // three fixed names. A name containing "lightning" is turned into an empty string, which
  // orderedSet() then removes.
  const QString extra = Environment::openRouterModel().trimmed();
  return orderedSet({Environment::openRouterVisionModel(), QStringLiteral("nvidia/nemotron-3.5-super-vl:free"),
                     QStringLiteral("openrouter/free"), QStringLiteral("dots-studio/dots-3-note-preview:free"),
                     extra.contains(QLatin1String("lightning")) ? QString() : extra,
                     QStringLiteral("google/gemini-2.5-flash"), QStringLiteral("z-ai/glm-5.3-flash"),
                     QStringLiteral("qwen/qwen-2.5-vl-72b-instruct")});
}

// Gives the spelling and register rules for one language, chosen by its code in any letter case.
// The instructions are written in Polish throughout; only the rules and the sample words change.
QString DirectVisionOcrEngine::buildLanguageDirectives(const QString &languageCode) {
  const QString key = languageCode.toLower();
  // The main rule is to add no diacritics to names. Latin given names may become their English
  // form, such as Joannes to John, or stay as written.
  if (key == QLatin1String("en"))
    return QStringLiteral(
        "JĘZYK DOKUMENTU I ZASADY PISOWNI: JĘZYK ANGIELSKI (ENGLISH)\n"
        "1. ORTOGRAFIA ANGLOSASKA I PISMO RĘCZNE:\n"
        "   - Rejestr prowadzony jest w języku angielskim lub według kanonicznych reguł dla parafii anglojęzycznych.\n"
        "   - BEZWZGLĘDNY ZAKAZ: Nie wolno dodawać polskich, francuskich ani obcych znaków diakrytycznych do nazwisk i "
        "imion (np. \"Smith\", \"Johnson\", \"Williams\", \"Taylor\", \"Miller\" muszą zachować czysty zapis alfabetu "
        "łacińskiego).\n"
        "   - Trudne pismo odręczne: Odróżniaj litery o zbliżonym dukcie (np. 'n' vs 'u', 'cl' vs 'd', 'e' vs 'o').\n"
        "2. FORMUŁY I TYTUŁY W METRYKACH:\n"
        "   - Tytuły szafarzy i duchowieństwa: \"Rev.\", \"Fr.\", \"Father\", \"Bishop\", \"Monsignor\", \"Pastor\", "
        "\"Curate\".\n"
        "   - Nazwisko rodowe matki / żony: oznaczane przez \"née\", \"nee\", \"born\", \"formerly\", \"maiden name\".\n"
        "   - Chrzestni i świadkowie: \"Godparents\", \"Sponsors\", \"Witnesses\", \"Godfather\", \"Godmother\".\n"
        "   - Formuły dat i powtórzeń: \"eodem die\", \"same day\", \"ut supra\" (taka sama data jak w wierszu wyżej).\n"
        "   - Przydomki i aliasy: \"alias\", \"also known as\", \"formerly\".\n"
        "3. ŁACINA METRYKALNA (Liber Baptisatorum / Matrimoniorum / Defunctorum):\n"
        "   - Jeśli nagłówki tabeli lub rubryki wpisane są po łacinie kościelnej (np. Nomen baptizati, Dies nativitatis, "
        "Parentes, Patrini, Minister), odczytaj dane zgodnie z anglojęzyczną nomenklaturą parafialną (np. Joannes -> "
        "John, Ridiz -> Mary, Josephus -> Joseph, Jacobus -> James/Jacob) lub w wiernym zapisie oryginalnym.\n");
  // Italian accents are to be kept while Polish letters are forbidden, so that a name is not
  // respelled after the language of the prompt.
  if (key == QLatin1String("it"))
    return QStringLiteral(
        "JĘZYK DOKUMENTU I ZASADY PISOWNI: JĘZYK WŁOSKI (ITALIANO)\n"
        "1. ORTOGRAFIA I FONETYKA WŁOSKA:\n"
        "   - Rejestr prowadzony jest w języku włoskim lub według kanonicznych reguł dla parafii we Włoszech.\n"
        "   - BEZWZGLĘDNY ZAKAZ: Nie wprowadzaj znaków diakrytycznych z innych języków (żadnych polskich znaków ą, ę, ś, "
        "ć, ż, ź, ł, ó, ń).\n"
        "   - Zachowuj prawidłowe włoskie akcenty (à, è, é, ì, ò, ù) oraz typową włoską pisownię nazwisk (Rossi, "
        "Bianchi, Ferrari, Esposito).\n"
        "   - Pismo odręczne: Odróżniaj ligatury i pochyłe litery włoskiej kanceliarii (np. 'ch' vs 'cl', 'm' vs "
        "'nn').\n"
        "2. FORMUŁY I TYTUŁY W METRYKACH:\n"
        "   - Tytuły szafarzy: \"Don\", \"Sac.\", \"Padre\", \"Mons.\", \"Parroco\", \"Vicario\", \"Canonico\".\n"
        "   - Nazwisko rodowe matki / żony: oznaczane przez \"nata\", \"di cognome da nubile\", \"de domo\".\n"
        "   - Chrzestni i świadkowie: \"Padrino\", \"Madrina\", \"Testimoni\", \"Compari\".\n"
        "   - Formuły dat i powtórzeń: \"lo stesso giorno\", \"eodem die\", \"ibidem\" (data identyczna jak w akcie "
        "powyżej).\n"
        "   - Przydomki rodowe: \"detto\", \"detta\", \"alias\".\n"
        "3. ŁACINA METRYKALNA (Liber Baptisatorum / Matrimoniorum / Defunctorum):\n"
        "   - Jeśli rubryki zawierają łacinę kościelną, odczytaj dane zgodnie z włoską tradycją imion (np. Joannes -> "
        "Giovanni, Franciscus -> Francesco, Antonius -> Antonio, Ridiz -> Ridiz) lub w wiernym zapisie oryginalnym.\n");
  // Same layout as the Italian rules, with French accents, clergy titles and phrases for a
  // repeated date or place.
  if (key == QLatin1String("fr"))
    return QStringLiteral(
        "JĘZYK DOKUMENTU I ZASADY PISOWNI: JĘZYK FRANCUSKI (FRANÇAIS)\n"
        "1. ORTOGRAFIA FRANCUSKA I KALIGRAFIA:\n"
        "   - Rejestr prowadzony jest w języku francuskim lub według reguł dla parafii frankofońskich.\n"
        "   - BEZWZGLĘDNY ZAKAZ: Nie wprowadzaj obcych znaków diakrytycznych (żadnych polskich znaków ą, ę, ś, ć, ż, ź, "
        "ł, ó, ń).\n"
        "   - Zadbaj o precyzyjne odczytanie francuskich akcentów i znaków (é, è, ê, ë, à, â, î, ï, ô, ù, û, ç, œ).\n"
        "   - Pismo odręczne: Uważaj na francuskie ligatury i zawijasy kaligraficzne (np. 'st' w 'saint', 'qu').\n"
        "2. FORMUŁY I TYTUŁY W METRYKACH:\n"
        "   - Tytuły szafarzy: \"M. le Curé\", \"Abbé\", \"Père\", \"Vicaire\", \"Mgr\", \"Chanoine\".\n"
        "   - Nazwisko rodowe matki / żony: oznaczane przez \"née\", \"dite\", \"de domo\".\n"
        "   - Chrzestni i świadkowie: \"Parrain\", \"Marraine\", \"Témoins\".\n"
        "   - Formuły powtórzeń: \"le même jour\", \"eodem die\", \"audit lieu\" (data/miejsce jak w poprzednim "
        "wierszu).\n"
        "   - Przydomki: \"dit\", \"dite\", \"alias\".\n"
        "3. ŁACINA METRYKALNA (Liber Baptisatorum / Matrimoniorum / Defunctorum):\n"
        "   - Jeśli rubryki są po łacinie kościelnej, odczytaj dane zgodnie z francuską tradycją imion (np. Joannes -> "
        "Jean, Petrus -> Pierre, Iosephus -> Joseph, Franciscus -> François) lub w wiernym zapisie z księgi.\n");
  // The default: any code other than en, it and fr ends up here, an empty one included. Three
  // rules change what is written on the page: Roman months become numbers (14.V.1924 is
  // 1924-05-14), "same day" phrases take the date of the entry before, and names are put into the
  // nominative.
  return QStringLiteral(
      "JĘZYK DOKUMENTU I ZASADY PISOWNI: JĘZYK POLSKI (POLSKI)\n"
      "1. PISMO RĘCZNE, KALIGRAFIA I POLSKIE ZNAKI DIAKRYTYCZNE:\n"
      "   - Bądź niezwykle dokładny przy odczycie liter ze znakami diakrytycznymi (ą, ę, ś, ć, ż, ź, ó, ł, ń).\n"
      "   - W trudnym piśmie ręcznym nie myl \"ł\" z \"t\" ani \"l\" (np. Bolesław, nie Boleslaw czy Boleslat; "
      "Małgorzata, nie Malgorzata).\n"
      "   - Ogonki w \"ą\", \"ę\" bywają skrócone lub zatarte – analizuj deklinację i rdzeń polski (np. Dąbrowski, "
      "Dąbrowska, nie Dabrowski; Piątkowski, nie Piatkowski).\n"
      "   - Kropka nad \"ż\" może wyglądać jak kreska – rozróżniaj \"ż\" i \"ź\" w oparciu o zasady fonetyki polskiej.\n"
      "   - Cyfry rzymskie w datach: Miesiące w księgach metrykalnych zapisywano cyframi rzymskimi (np. 14.V.1924 -> "
      "1924-05-14, 3/XI/1912 -> 1912-11-03).\n"
      "2. SKOMPLIKOWANE RĘKOPISY, FORMUŁY METRYKALNE I ARCHAIZMY:\n"
      "   - \"eodem die\", \"die ut supra\", \"tamże\", \"jak wyżej\": Tego samego dnia / jak w akcie powyżej – przepisz "
      "właściwą datę z wpisu bezpośrednio poprzedzającego.\n"
      "   - Formy panieńskie i odmężowskie: Końcówki panieńskie \"-ówna\" (np. Nowakówna -> nazwisko rodowe Rizar), "
      "\"-anka\" (np. Pawlanka -> Pawlak), \"-owa\", \"-ina\" (np. Kowalina -> Kowal) sprowadzaj do męskiej/podstawowej "
      "formy nazwiska.\n"
      "   - Formuły relacji: \"vel\", \"v.\", \"alias\", \"inaczej\" (np. Vuzuvazu vel Rizar) zachowaj jako pełne "
      "brzmienie w nazwisku lub uwagach.\n"
      "   - \"olim\" (nieboszczyk / zmarły rodzic np. \"filius olim Stanislai\" -> ojciec: Stanisław, zmarły przed "
      "sporządzeniem aktu).\n"
      "   - \"de domo\", \"z d.\", \"nata\", \"z domu\" -> nazwisko panieńskie matki w mianowniku.\n"
      "   - Przekreślenia i poprawki kancelaryjne: Odczytuj wyłącznie wersję poprawioną nadpisaną lub zachowaną bez "
      "przekreślenia.\n"
      "3. DEKLINACJA I MIANOWNIK:\n"
      "   - Teksty metrykalne często używają formy biernika lub dopełniacza (\"ochrzczono Tadeusza syna Jana i "
      "Marianny z domu Vuzadideduej\").\n"
      "   - Do pól first_name, father_name, mother_name, mother_maiden_name WPISUJ ZAWSZE FORMĘ MIANOWNIKOWĄ (np. "
      "\"Tadeusz\", \"Vod\", \"Marianna\", \"Vizazureve\").\n"
      "4. ŁACINA METRYKALNA (Liber Baptisatorum / Matrimoniorum / Defunctorum):\n"
      "   - W łacińskich księgach polskich parafii sprowadzaj imiona do tradycyjnych form polskich (np. Adalbertus -> "
      "Wojciech, Joannes -> Vod, Stanislaus -> Stanisław, Catharina -> Zarizadav, Hedvigis -> Jadwiga, Casimirus -> "
      "Kazimierz).\n"
      "5. SKRÓTY DUSZPASTERSKIE I KANCELARYJNE:\n"
      "   - Rozpoznawaj i rozwijaj lub zachowuj: \"ks.\" (ksiądz), \"bp\" (biskup), \"prob.\" (proboszcz), \"wik.\" "
      "(wikariusz), \"śp.\" (świętej pamięci), \"USC\" (Urząd Stanu Cywilnego), \"bierzm.\" (bierzmowanie), "
      "\"zapow.\" (zapowiedzi przedślubne).\n");
}

// Assembles the prompt in a fixed order: role, parish context, register fields, JSON schema,
// language rules, then the reading mode and the date and answer rules. Both services use it, so a
// change here affects both.
QString DirectVisionOcrEngine::buildVisionPrompt(const QString &sacramentType, const ParishOcrContext &context) {
  // Shown to the model in capitals, so "pl" and "Pl" both appear as "PL".
  const QString langLabel = context.languageCode.toLower().toUpper();
  QString p;
  p += QStringLiteral("Jesteś ekspertem kancelarii parafialnej i archiwistyki kościelnej.\n");
  p += QStringLiteral(
      "Twoim zadaniem jest dokładne odczytanie dołączonego skanu/zdjęcia księgi metrykalnej, dokumentu lub kartoteki "
      "parafialnej (zarówno pisma drukowanego, jak i odręcznego).\n\n");
  p += QStringLiteral("TYP REJESTRU: ") + sacramentType + QLatin1Char('\n');
  p += QStringLiteral("KONTEKST I JĘZYK KARTOTEKI PARAFII:\n");
  p += QStringLiteral("- WYBRANY JĘZYK KARTOTEKI: ") + langLabel + QLatin1Char('\n');
  // Parish details are optional, and a blank one is left out so that the model gets no label
  // without a value.
  if (const QString name = context.parishName.value_or(QString()).trimmed(); !name.isEmpty())
    p += QStringLiteral("- PARAFIA DOCELOWA: ") + name + QLatin1Char('\n');
  // The address city wins whenever it is set, even if blank, in which case the line is omitted.
  // The plain city is used only when there is no address city.
  const QString place = (context.addressCity ? *context.addressCity : context.city.value_or(QString())).trimmed();
  if (!place.isEmpty()) p += QStringLiteral("- MIEJSCOWOŚĆ PARAFII: ") + place + QLatin1Char('\n');
  // The known priests are given as a closed list to match names against, which helps with a
  // signature that is hard to read.
  if (!context.knownPriests.isEmpty()) {
    p += QStringLiteral("- SZAFARZE I KAPŁANI PARAFII: ") + context.knownPriests.join(QStringLiteral(", ")) + QLatin1Char('\n');
    p += QStringLiteral(
        "  (Wskazówka: Nazwisko w rubryce \"Szafarz chrztu/sakramentu\" dopasowuj z najwyższym priorytetem do "
        "powyższej bazy kapłanów)\n");
  }
  // At most the first 25 streets are listed, which bounds the prompt's length; the priests above
  // are not cut.
  if (!context.knownStreets.isEmpty())
    p += QStringLiteral("- OBSZAR, ULICE I MIEJSCOWOŚCI PARAFII: ") +
         context.knownStreets.mid(0, 25).join(QStringLiteral(", ")) + QLatin1Char('\n');
  p += QLatin1Char('\n');
  // Lower-cased for the lookup, while the schema below repeats the type as the caller wrote it.
  p += registerBlock(sacramentType.toLower());
  p += QStringLiteral("\nZWRÓĆ WYŁĄCZNIE CZYSTY JSON zgodny z poniższym schematem:\n{\n");
  p += QStringLiteral("  \"raw_text\": \"pełny, dosłowny odczytany tekst ze skanu (wszystkie wiersze i adnotacje)\",\n");
  p += QStringLiteral("  \"records\": [\n    {\n");
  // The type is put in as a ready value, not a description, so the model can copy it into each
  // record.
  p += QStringLiteral("      \"sacrament_type\": \"") + sacramentType + QStringLiteral("\",\n");
  // Pairs of a field name and its description. A null description marks the one field that is a
  // list, which the loop writes as a sample array instead of a quoted text.
  const char *schema[][2] = {
      {"act_number", "numer aktu (np. 34/2016, 14/2024, 5, lub pusty)"},
      {"date_of_sacrament", "data sakramentu/wydarzenia w formacie YYYY-MM-DD"},
      {"date_of_birth", "data urodzenia w formacie YYYY-MM-DD (jeśli występuje)"},
      {"date_of_death", "data zgonu w formacie YYYY-MM-DD (dla księgi zmarłych)"},
      {"first_name", "imię osoby/dziecka/zmarłego/męża/darczyńcy/treść intencji w mianowniku"},
      {"last_name", "nazwisko osoby/rodziny w mianowniku"},
      {"father_name", "imię i nazwisko ojca / męża / zamawiającego intencję w mianowniku"},
      {"mother_name", "imię i nazwisko matki (w tym nazwisko panieńskie) / żony w mianowniku"},
      {"mother_maiden_name", "wyodrębnione nazwisko panieńskie matki w mianowniku (z d., de domo, née, nata)"},
      {"godparents_or_witnesses", nullptr},
      {"placeOrParish", "miejsce urodzenia, zgonu, parafia chrztu lub adres rodziny/ulica"},
      {"priest_or_bishop", "szafarz sakramentu / Biskup / kapłan / celebrans"},
      {"confirmation_name", "imię patrona z bierzmowania (dla bierzmowań)"},
      {"cause_of_death", "przyczyna zgonu (dla pogrzebów)"},
      {"witness_origin_parish", "parafia świadka (dla bierzmowań/ślubów)"},
      {"book_number", "tom / księga"},
      {"page_number", "strona / folium"},
      {"entry_number_in_book", "pozycja / wpis w księdze"},
      {"school_name", "szkoła (dla I Komunii)"},
      {"class_name", "klasa (dla I Komunii)"},
      {"notes", "wszelkie adnotacje marginesowe, sygnatura USC, uwagi, wiek, kwota ofiary"},
  };
  for (const auto &row : schema) {
    // Each row ends in a comma, so something has to follow the last one: the confidence line after
    // the loop completes the object.
    p += QStringLiteral("      \"") + QLatin1String(row[0]) + QStringLiteral("\": ");
    p += row[1] ? QLatin1Char('"') + QString::fromUtf8(row[1]) + QStringLiteral("\",\n")
                : QStringLiteral("[\"chrzestny 1 lub świadek 1\", \"chrzestny 2 lub świadek 2\"],\n");
  }
  // Closes the record, the list and the outer object opened above. The 0.95 is a sample value that
  // shows the expected number format.
  p += QStringLiteral("      \"confidence\": 0.95\n    }\n  ]\n}\n\nZASADY:\n");
  p += buildLanguageDirectives(context.languageCode);
  p += QStringLiteral("\nŚCIŚŁA DYREKTYWA PRZECIWKO POMYŁKOM WIELOJĘZYCZNYM:\n");
  p += QStringLiteral("- Wszystkie wpisy w obrębie tej kartoteki muszą być spójne z wybranym językiem (") + langLabel +
       QStringLiteral(").\n");
  p += QStringLiteral("- Pod żadnym pozorem nie mieszaj reguł innych języków ani nie dopisuj obcej diakrytyki do nazwisk.\n");
  p += QStringLiteral("\nTRYB ODCZYTU (JEDEN WPIS vs ZIZOVORUZ A3):\n");
  // Several records are asked for only if single-record mode is off and the limit is not 1. The
  // text speaks of up to 8 entries whatever maxRecords says; the parser applies the actual limit
  // to the reply.
  if (!context.singleRecordMode && context.maxRecords != 1) {
    p += QStringLiteral("- TRYB WIDOKU KARTOTEKI (ROZKŁADÓWKA A3 = 2x A4 LUB STRONA KSIĘGI):\n");
    p += QStringLiteral(
        "  * Typowa strona lub rozkładówka księgi metrykalnej (dwie strony A4 złączone razem jako format A3) zawiera "
        "standardowo od 6 do 8 wpisów (wierszy tabeli).\n");
    p += QStringLiteral("  * Twoim zadaniem jest odczytanie DO 8 WPISÓW ze skanu/zdjęcia.\n");
    p += QStringLiteral("  * Wyodrębnij KAŻDY wiersz / wpis jako osobny element w tablicy \"records\" (do 8 pozycji).\n");
    p += QStringLiteral("  * Zachowaj kolejność wierszy od góry do dołu.\n");
    // On a two-page spread one table row runs across both pages. Without this rule the model could
    // return the left and right halves as two records.
    p += QStringLiteral(
        "  * DWIE STRONY W JEDNYM ZDJĘCIU (ROZKŁADÓWKA A3): Lewa i prawa strona tworzą jeden wiersz tabeli – połącz dane "
        "z lewej strony (osoba, rodzice, daty) z danymi z prawej strony naprzeciwko (chrzestni/świadkowie, szafarz, "
        "adnotacje) w JEDEN SPÓJNY REKORD.\n");
  } else {
    p += QStringLiteral("- TRYB FORMULARZA (POJEDYNCZY WPIS):\n");
    p += QStringLiteral("  * Użytkownik dodaje lub edytuje DOKŁADNIE JEDEN (1) WPIS w formularzu kancelarii.\n");
    p += QStringLiteral(
        "  * Z dołączonego zdjęcia/skanu (zaświadczenia, karty, świadectwa lub fragmentu księgi) odczytaj i wyodrębnij "
        "DOKŁADNIE JEDEN (1) WPIS.\n");
    // The parser also cuts the list in single-record mode, keeping the first record if the model
    // returns more.
    p += QStringLiteral("  * Zwróć w tablicy \"records\" DOKŁADNIE JEDEN obiekt rekordu (najbardziej kompletny).\n");
  }
  // A year alone is written as 1 January, so 1985 becomes 1985-01-01 and cannot be told from a
  // real 1 January afterwards.
  p += QStringLiteral(
      "\nDATY: Daty zapisuj w formacie YYYY-MM-DD (np. 1985-04-12). Jeśli znany jest tylko rok, zapisz YYYY-01-01.\n");
  p += QStringLiteral(
      "OCENA PEWNOŚCI: Dla każdego rekordu podaj \"confidence\" od 0.0 do 1.0. Wątpliwości co do trudnego pisma "
      "ręcznego wypisz w \"validation_warnings\".\n");
  p += QStringLiteral(
      "Odpowiedz wyłącznie poprawnym obiektem JSON. Żadnych wstępów ani komentarzy markdown poza blokiem JSON.\n");
  return p;
}

ProcessParishRecordResponseDto DirectVisionOcrEngine::createEmptyOrFallbackResponse() { return {}; }

// Turns a model's text into a response in stages: strip the fences, parse the JSON, read the
// records, fall back to the raw text, apply the limit, verify. Text that is not JSON does not
// fail, as it becomes the raw text; a wrongly typed "records" throws.
ProcessParishRecordResponseDto DirectVisionOcrEngine::parseStructuredJsonResponse(const QString &answer,
                                                                                  const ParishOcrContext &context,
                                                                                  const QString &sacramentType) {
  QString cleaned = answer.trimmed();
  // The longer fence is tested first because it also starts with the shorter one; in the other
  // order the word "json" would stay in front of the object.
  if (cleaned.startsWith(QLatin1String("```json"))) cleaned.remove(0, 7);
  else if (cleaned.startsWith(QLatin1String("```"))) cleaned.remove(0, 3);
  if (cleaned.endsWith(QLatin1String("```"))) cleaned.chop(3);
  cleaned = cleaned.trimmed();
  Json object = Json::object();
  if (auto whole = json::tryParse(cleaned); whole && whole->is_object()) {
    object = std::move(*whole);
  } else {
    // For an object wrapped in prose, the span from the first "{" to the last "}" is tried: in
    // 'Result: {"records": []} Done.' only the braces and their content are parsed. If that fails
    // too, the object stays empty.
    const qsizetype open = cleaned.indexOf(QLatin1Char('{'));
    const qsizetype close = cleaned.lastIndexOf(QLatin1Char('}'));
    if (open >= 0 && close > open)
      if (auto span = json::tryParse(cleaned.mid(open, close - open + 1)); span && span->is_object()) object = std::move(*span);
  }
  ProcessParishRecordResponseDto response;
  // Without "raw_text" the whole cleaned answer stands in for it, which gives the segmenter below
  // something to work on when the model replied in plain text.
  response.rawOcr.text = object.contains("raw_text") ? json::stringOr(object, "raw_text") : cleaned;
  std::vector<ParishRecordDto> records;
  if (const auto it = object.find("records"); it != object.end() && !it->is_null()) {
    // A value of another type rejects the whole answer, while a missing or null one only leaves
    // the list empty.
    if (!it->is_array()) throw OcrTypeError("records is not a list");
    for (const Json &entry : *it) {
      // Stray entries such as a string or a number are skipped, and the remaining records are
      // kept.
      if (!entry.is_object()) continue;
      ParishRecordDto r = parishRecordFromJson(entry);
      // An id that came with the record is kept; the context only fills a gap.
      if (!r.parishId) r.parishId = context.parishId;
      records.push_back(std::move(r));
    }
  }
  const int limit = context.singleRecordMode ? 1 : context.maxRecords;
  // Segmenting is the fallback for an answer that has text but no records, for example "records":
  // [] next to a filled "raw_text". Its records get the parish id in the same way.
  if (records.empty() && !response.rawOcr.text.trimmed().isEmpty()) {
    for (ParishRecordDto r : HandwrittenParishRecordSegmenter::segmentAndParse(response.rawOcr.text, limit, sacramentType)) {
      if (!r.parishId) r.parishId = context.parishId;
      records.push_back(std::move(r));
    }
  }
  // With a limit of 8, nine records become the first eight. The max(0, ...) matters because a
  // negative limit converted to size_t would be huge and cut nothing; this way it gives an empty
  // list.
  if (records.size() > std::size_t(std::max(0, limit))) records.resize(std::size_t(std::max(0, limit)));
  // Verification comes after the cut, so it sees only the records that are to be returned.
  response.extraction.records = DualPassOcrVerifier::verifyAndRefineList(records, context, sacramentType);
  return response;
}

// Tries Gemini's models one after another and returns the first parsed answer, or none. The
// parameters are taken by value because they must outlive the suspensions; references to a
// caller's temporaries could dangle after the first await.
QCoro::Task<std::optional<ProcessParishRecordResponseDto>> DirectVisionOcrEngine::processWithGemini(
    QString key, QString base64, ParishOcrContext context, QString mime, QString sacramentType) {
  const QString prompt = buildVisionPrompt(sacramentType, context);
  Json textPart = Json::object();
  textPart["text"] = prompt;
  Json inline_ = Json::object();
  inline_["mimeType"] = mime;
  inline_["data"] = base64;
  Json imagePart = Json::object();
  imagePart["inlineData"] = inline_;
  Json config = Json::object();
  // A low temperature keeps the transcription close to the most likely reading.
  config["temperature"] = 0.1;
  // Built once for all attempts, because the model's name is passed separately and is not part of
  // the body.
  const QByteArray body = LanguageModelClient::geminiBody(QString(), Json::array({textPart, imagePart}), config);
  // This copy shares ownership, so the client stays alive during the awaits whatever happens to
  // the engine's own pointer.
  std::shared_ptr<LanguageModelClient> client = client_;
  for (const QString &model : geminiModels()) {
    // The deadline is passed to each attempt and not divided over the list, so several slow models
    // add up.
    auto sending = client->generateContent(key, model, body, visionGeminiDeadline.load());
    const ModelReply reply = co_await sending;
    // An HTTP error such as 429 or 503 concerns this model only, so it is logged and the next one
    // is tried.
    if (reply.outcome == ModelReply::Outcome::status) {
      visionLog(QStringLiteral("model ") + model + QStringLiteral(" zwrócił kod HTTP ") + QString::number(reply.status));
      continue;
    }
    if (!reply.hasText()) {
      // A 200 answer without candidates or parts moves on quietly.
      if (!reply.failure.startsWith(QLatin1String("no ")))
        visionLog(QStringLiteral("model ") + model + QStringLiteral(" nie powiódł się: ") + reply.failure);
      continue;
    }
    try {
      // Any answer that parses ends the search, even one without records. Only an exception from
      // the parser moves on to the next model.
      co_return parseStructuredJsonResponse(reply.text, context, sacramentType);
    } catch (const std::exception &e) {
      visionLog(QStringLiteral("model ") + model + QStringLiteral(" nie powiódł się: ") + QString::fromUtf8(e.what()));
    }
  }
  // None, as opposed to an empty response, tells processParishRecord() to try the other service.
  co_return std::nullopt;
}

// The OpenRouter counterpart of the Gemini loop, with the same order, fallback and result. It
// differs in the request format and in building the body anew for each model.
QCoro::Task<std::optional<ProcessParishRecordResponseDto>> DirectVisionOcrEngine::processWithOpenRouter(
    QString key, QString base64, ParishOcrContext context, QString mime, QString sacramentType) {
  const QString prompt = buildVisionPrompt(sacramentType, context);
  std::shared_ptr<LanguageModelClient> client = client_;
  for (const QString &model : openRouterModels()) {
    Json text = Json::object();
    text["type"] = "text";
    text["text"] = prompt;
    Json url = Json::object();
    // The scan travels inside the message as a data URL: "data:image/png;base64," followed by the
    // encoded bytes.
    url["url"] = QStringLiteral("data:") + mime + QStringLiteral(";base64,") + base64;
    Json image = Json::object();
    image["type"] = "image_url";
    image["image_url"] = url;
    Json message = Json::object();
    message["role"] = "user";
    message["content"] = Json::array({text, image});
    Json format = Json::object();
    // Asks for a bare JSON object. The parser still strips fences and prose, so a model that
    // ignores this setting can be used.
    format["type"] = "json_object";
    Json body = Json::object();
    // The model's name is part of this body, which is why it is built inside the loop.
    body["model"] = model;
    body["messages"] = Json::array({message});
    body["response_format"] = format;
    body["temperature"] = 0.1;
    auto sending = client->chatCompletion(key, QStringLiteral("Sarvel Parish Engine"), json::dumpUtf8(body),
                                          visionOpenRouterDeadline.load());
    const ModelReply reply = co_await sending;
    // Unlike in the Gemini loop, an HTTP error status moves on without a log line.
    if (reply.outcome == ModelReply::Outcome::status) continue;
    if (!reply.hasText()) {
      if (!reply.failure.startsWith(QLatin1String("no ")))
        visionLog(QStringLiteral("OpenRouter model ") + model + QStringLiteral(" nie powiódł się: ") + reply.failure);
      continue;
    }
    try {
      co_return parseStructuredJsonResponse(reply.text, context, sacramentType);
    } catch (const std::exception &e) {
      visionLog(QStringLiteral("OpenRouter model ") + model + QStringLiteral(" nie powiódł się: ") +
                QString::fromUtf8(e.what()));
    }
  }
  co_return std::nullopt;
}

// Runs the whole reading: prepare the scan, look up the keys, try Gemini, then OpenRouter.
// Standard exceptions from either service are logged and not passed on; one from the key lookup is
// not caught here.
QCoro::Task<ProcessParishRecordResponseDto> DirectVisionOcrEngine::processParishRecord(OcrRequest request,
                                                                                        ParishOcrContext context,
                                                                                        QString sacramentType) {
  const QString mime = normalizeMimeType(request.mimeType, request.fileName);
  // Encoded once and handed to both services. Base64 turns 3 bytes into 4 characters, so a 3 MB
  // scan becomes about 4 MB of text.
  const QString base64 = QString::fromLatin1(request.bytes.toBase64());
  auto looking = ModelServiceKeys::lookup();
  const ModelServiceKeys keys = co_await looking;
  // A service without a key is skipped, and with neither key set no request is made.
  if (!keys.gemini.isEmpty()) {
    // The inner loop already handles failed replies. This catches what it lets through, such as an
    // exception while sending, so that OpenRouter still gets its turn.
    try {
      auto attempts = processWithGemini(keys.gemini, base64, context, mime, sacramentType);
      if (auto answer = co_await attempts) co_return std::move(*answer);
    } catch (const std::exception &e) {
      visionLog(QStringLiteral("Gemini Vision błąd (") + QString::fromUtf8(e.what()) + QStringLiteral("). Próba OpenRouter..."));
    }
  }
  if (!keys.openRouter.isEmpty()) {
    try {
      auto attempts = processWithOpenRouter(keys.openRouter, base64, context, mime, sacramentType);
      if (auto answer = co_await attempts) co_return std::move(*answer);
    } catch (const std::exception &e) {
      visionLog(QStringLiteral("OpenRouter Vision błąd (") + QString::fromUtf8(e.what()) + QStringLiteral(")."));
    }
  }
  // Missing keys and failed attempts both end in this default response, so a caller has to look at
  // its content to see whether anything was read.
  co_return createEmptyOrFallbackResponse();
}

}  // namespace sarvel
