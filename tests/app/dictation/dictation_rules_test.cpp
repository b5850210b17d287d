// The rule phase of dictation: cleaning, dates, names, aliases, corrections
// and each register's rules, as tables of dictated texts and expected fields.

#include <gtest/gtest.h>

#include "features/dictation/domain/dictation_parser_service.h"
#include "features/dictation/domain/dictation_regex.h"
#include "features/dictation/domain/multilang_speech_sanitizer.h"

using namespace sarvel;
using P = DictationParserService;

namespace {

// Field value as text. A missing key gives an empty string, the same as an empty value, so checks
// that a key is absent use contains() instead.
QString s(const DictationFields &f, const char *key) { return f.value(QString::fromLatin1(key)).toString(); }

}  // namespace

TEST(SpeechSanitizer, CleansFillersAbbreviationsNumbersAndSlashes) {
  struct Case {
    // The first row shows the steps together: "proszę wpisać że" is dropped, "dwudziestego
    // piątego" becomes 25, and the spoken year becomes "2024 r.". A lone "ósmego" stays a word
    // while "dwudziestego ósmego" becomes 28. Number words follow the hint, so under "it" "sei" is
    // 6 but the English "second" stays. Blank text comes back as it was, blanks included.
    const char *text, *hint, *expected;
  } cases[] = {
      {"proszę wpisać że chrzest dwudziestego piątego grudnia dwa tysiące dwudziestego czwartego roku", "pl",
       "chrzest 25 grudnia 2024 r."},
      {"akt numer dwanaście łamane przez dwa tysiące dwudziestego czwartego", "pl", "akt nr 12/2024"},
      {"uh the baptism was on March fifth twenty twenty four", "en", "the baptism was on March 5 2024"},
      {"sainte Marie", "fr", "St.e Marie"},
      {"Father Jan and father of the child", "en", "Fr. Jan and Fr. of the child"},
      {"ósmego i dwudziestego ósmego", "pl", "ósmego i 28"},
      {"il sei e second", "it", "il 6 e second"},
      {"   ", "pl", "   "},
  };
  for (const auto &c : cases)
    EXPECT_EQ(MultiLangSpeechSanitizer::clean(QString::fromUtf8(c.text), QString::fromLatin1(c.hint)),
              QString::fromUtf8(c.expected))
        << c.text;
}

TEST(SpeechSanitizer, DetectsTheLanguageFromTheHintOrTheWords) {
  struct Case {
    // A supported hint wins over the words, with its region cut off: "en_GB" gives "en" even for
    // "pogrzeb Marii". An unsupported one such as "de" is ignored and the words decide. In
    // "parrocchia and parish" both Italian and English words occur, and Italian is expected.
    const char *text, *hint, *expected;
  } cases[] = {
      {"funérailles de Marie", "", "fr"}, {"il funerale di Maria", "", "it"}, {"the funeral of Mary", "", "en"},
      {"pogrzeb Marii", "", "pl"},         {"parrocchia and parish", "", "it"}, {"pogrzeb Marii", "en_GB", "en"},
      {"the funeral", "de", "en"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(MultiLangSpeechSanitizer::detectLanguage(QString::fromUtf8(c.text), QString::fromLatin1(c.hint)),
              QString::fromLatin1(c.expected))
        << c.text;
}

TEST(DictationDates, CollectsNumericIsoAndNamedDatesInTheirPasses) {
  // The numeric date comes first although it is spoken last: the passes run one after another over
  // the whole text, so the result is not in spoken order. Rules that need birth before baptism
  // cannot rely on the position in this list.
  EXPECT_EQ(P::_extractAllDates("chrzest 5 marca 2024 r., urodzony 1.2.2023"), QStringList({"01.02.2023", "05.03.2024"}));
  // The numeric pass keeps a repeated date, while the pass for named months, checked next, reports
  // it once.
  EXPECT_EQ(P::_extractAllDates("5.3.2024 i znowu 5.3.2024"), QStringList({"05.03.2024", "05.03.2024"}));
  EXPECT_EQ(P::_extractAllDates("5 marca 2024 i znowu 5 marca 2024"), QStringList({"05.03.2024"}));
  EXPECT_EQ(P::_extractAllDates("March 5th, 2024"), QStringList({"05.03.2024"}));
  EXPECT_EQ(P::_extractAllDates("the 5th of March 2024"), QStringList({"05.03.2024"}));
  // French and Italian month names are found in the same text, with the elided "d'" and with
  // accents.
  EXPECT_EQ(P::_extractAllDates(QStringLiteral("5 d'août 2024 i 5 décembre 2024 i 6 dicembre 2024")),
            QStringList({"05.08.2024", "05.12.2024", "06.12.2024"}));
  EXPECT_EQ(P::_extractAllDates("2024-03-05"), QStringList({"05.03.2024"}));
  // A two-digit year is not accepted, nor is a year with a letter directly behind it; "2024 r."
  // with a blank is fine, as the first check shows.
  EXPECT_TRUE(P::_extractAllDates("5.3.24 i 5.3.2024r.").isEmpty());
  // The digits are matched by shape and not checked against the calendar, so the result is text
  // that need not be a real day.
  EXPECT_EQ(P::_extractAllDates("45.13.2024"), QStringList({"45.13.2024"}));
  EXPECT_EQ(P::_extractAllDates("Marca 5 2024"), QStringList({"05.03.2024"}));
  // Splits at the separators, pads day and month to two digits and joins with dots: 5/3/2024
  // becomes 05.03.2024.
  EXPECT_EQ(P::_formatDateStr("5/3/2024"), "05.03.2024");
  EXPECT_EQ(P::_formatDateStr(" 5.3.2024 "), "05.03.2024");
  // With two parts instead of three the text is returned untouched, its outer blanks included.
  EXPECT_EQ(P::_formatDateStr(" 12.2024 "), " 12.2024 ");
  // The parts keep their order here. Turning an ISO date round to day first is done in
  // _extractAllDates, which gives 05.03.2024 for the same text.
  EXPECT_EQ(P::_formatDateStr("2024-03-05"), "2024.03.05");
}

TEST(DictationNames, NominativeTitleCaseAndSplits) {
  struct Case {
    // Case endings are undone for Polish only: "Jana" gives "Jan" under "pl" but stays "Jana"
    // under "en". Hyphenated names are handled part by part, so "Anna-Kozika" changes only in its
    // second half. Very short words are left alone: "Ewą" becomes "Ewa", "Zą" stays. The input's
    // case is not always raised: "kowalskiego" gives "kowalski".
    const char *in, *lang, *expected;
  } nominatives[] = {
      {"  Jana ", "pl", "Jan"},          {"JANA", "pl", "Jan"},        {"Jana", "en", "Jana"},
      {"Dominika", "pl", "Dominik"},     {"dominiki", "pl", "Dominika"}, {"Jana Kowalskiego", "pl", "Jan Kowalski"},
      {"Zielonej Górze", "pl", "Zielona Góra"}, {"Anna-Monika", "pl", "Anna-Monika"}, {"Anna-Kozika", "pl", "Anna-Kozik"},
      {"Kowalskowa", "pl", "Kowalskowa"}, {"Ewą", "pl", "Ewa"},        {"Zą", "pl", "Zą"},
      {"kowalskiego", "pl", "kowalski"}, {"Nowaka", "pl", "Nowak"},   {"Krakowie", "pl", "Kraków"},
  };
  for (const auto &c : nominatives)
    EXPECT_EQ(P::_toNominative(QString::fromUtf8(c.in), QString::fromLatin1(c.lang)), QString::fromUtf8(c.expected)) << c.in;
  // The joining word "z" is written small, even at the start as in the next check.
  EXPECT_EQ(P::_toTitleCase("jan z kowalskich"), "Jan z Kowalskich");
  EXPECT_EQ(P::_toTitleCase("Z Krakowa"), "z Krakowa");
  // Only the first letter of a word is raised and the rest is kept, so inner capitals such as the
  // D in "McDonald" survive.
  EXPECT_EQ(P::_toTitleCase("mcDonald VUZU"), "McDonald VUZU");
  EXPECT_EQ(P::_toTitleCase("   "), "   ");
  using N = P::Name;
  // The second word joins the given names only if it is a given name itself: "Maria" does, "Nowak"
  // in the next check does not, and everything from there on is the surname.
  EXPECT_EQ(P::_splitExtractedPersonName({"Jan", "Maria", "Nowak"}, "pl"), N("Jan Maria", "Nowak"));
  EXPECT_EQ(P::_splitExtractedPersonName({"Jan", "Nowak", "Lis"}, "pl"), N("Jan", "Nowak Lis"));
  // Two given names are the limit; "Maria" as the third goes to the surname.
  EXPECT_EQ(P::_splitExtractedPersonName({"Jan", QStringLiteral("Józef"), "Maria", "Nowak"}, "pl"),
            N(QStringLiteral("Jan Józef"), "Maria Nowak"));
  EXPECT_EQ(P::_splitExtractedPersonName({"Jan"}, "pl"), N("Jan", ""));
}

TEST(DictationNames, FullNamesSaintsAndTitles) {
  struct Case {
    // The saint's title is removed before the name is put in its basic form, also when it is
    // doubled or follows a comma, but a lone "św." stays, as nothing else would be left. The
    // language chooses the form: the same "św. Franciszka z Asyżu" gives "Franciszek z Asyżu" or
    // "Francis of Assisi". "Jana Pawła" is completed to "Jan Paweł II".
    const char *in, *lang, *expected;
  } cases[] = {
      {"św. Franciszka z Asyżu", "pl", "Franciszek z Asyżu"},
      {"św. Franciszka z Asyżu", "en", "Francis of Assisi"},
      {"świętej Teresy od Dzieciątka Jezus", "pl", "Teresa od Dzieciątka Jezus"},
      {"Santa Maria", "it", "Maria"},
      {"Sandry Kowalskiej", "pl", "Sandra Kowalska"},
      {"świętego Józefa", "pl", "Józef"},
      {"świętej Barbary", "pl", "Świętej Barbara"},
      {"św.", "pl", "św."},
      {"św. św. Józef", "pl", "Józef"},
      {"Maria, św. Józef", "pl", "Maria, Józef"},
      {"ojca Pio", "pl", "Ojciec Pio"},
      {"ojca Pio", "fr", "Padre Pio"},
      {"Padre Pio", "pl", "Padre Pio"},
      {"Jana Pawła", "pl", "Jan Paweł II"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(P::_toNominativeFullName(QString::fromUtf8(c.in), QString::fromLatin1(c.lang)), QString::fromUtf8(c.expected))
        << c.in;
  // A title already there is kept, not doubled.
  EXPECT_EQ(P::_cleanPriestName("ks. Piotr Nowak", "pl"), "ks. Piotr Nowak");
  // Without a title one is added by language, "ks." for "pl" and "Don" for "it" in the last check.
  EXPECT_EQ(P::_cleanPriestName("Franciszek Nowak", "pl"), "ks. Franciszek Nowak");
  // The abbreviation "bp" is written out, in Polish under "pl".
  EXPECT_EQ(P::_cleanPriestName("bp Piotr Nowak", "pl"), "Biskup Piotr Nowak");
  EXPECT_EQ(P::_cleanPriestName("bishop John Smith", "en"), "Bishop John Smith");
  // A title with no name behind it stays as spoken, without a second title in front.
  EXPECT_EQ(P::_cleanPriestName(QStringLiteral("ksiądz"), "pl"), QStringLiteral("ksiądz"));
  EXPECT_EQ(P::_cleanPriestName("Donat Nowak", "it"), "Don Donat Nowak");
}

TEST(DictationNames, ReservedWordsLeadingNamesAndCouples) {
  // Words that may stand where a name starts but are none. Upper or lower case and the dots make
  // no difference. "Maja", also the Polish genitive of the month, is among them, which is why
  // "Maja Kowalska" below expects no name.
  for (const char *w : {"Ks.", "ŚP", "ś.p.", "St.", "N.", "Sig.", "M.", "Sant'", "Maja"})
    EXPECT_TRUE(P::_isReservedName(QString::fromUtf8(w))) << w;
  // The last entry shows that the test is for one word, not for a phrase.
  for (const char *w : {"Jan", "Anna", "Nowak", "Jan Nowak"}) EXPECT_FALSE(P::_isReservedName(QString::fromUtf8(w))) << w;
  using N = P::Name;
  struct Case {
    const char *text;
    // Openings such as "Nowy wpis:", "Pani" or "ś.p." are passed over, and the name ends at a
    // comma or at a word like "Urodzony" even when it is capitalised. One word alone fills the
    // first name and leaves the last name empty. Text in small letters gives nullopt, since
    // capitals are what marks a name here.
    std::optional<N> expected;
  } leading[] = {
      {"Jan Kowalski, urodzony 5.03.2024", N("Jan", "Kowalski")},
      {"Nowy wpis: Anna Maria Lis", N("Anna Maria", "Lis")},
      {"Pani Anna Nowak", N("Anna", "Nowak")},
      {"Mrs Anna Smith", N("Anna", "Smith")},
      {"ś.p. Jana Kowalskiego", N("Jan", "Kowalski")},
      {"Jan Kowalski Urodzony", N("Jan", "Kowalski")},
      {"Chrzest Jana", N("Jan", "")},
      {"jan kowalski", std::nullopt},
      {"Akt numer 5", std::nullopt},
      {"Maja Kowalska", std::nullopt},
  };
  for (const auto &c : leading) EXPECT_EQ(P::_extractLeadingFullName(QString::fromUtf8(c.text), "pl"), c.expected) << c.text;
  using C = std::pair<N, N>;
  struct CoupleCase {
    const char *text;
    // Unlike a single name, a couple is also found in small letters. The word "z" has two uses: in
    // "z Krakowa" it gives a place, which is skipped, and in "z Anną Nowak" it links the partners.
    // Three-word names with a place behind them and parents named by their role give nullopt.
    std::optional<C> expected;
  } couples[] = {
      {"Jan Kowalski i Anna Nowak", C(N("Jan", "Kowalski"), N("Anna", "Nowak"))},
      {"ślub Jana Kowalskiego z Krakowa i Anny Nowak", C(N("Jan", "Kowalski"), N("Anna", "Nowak"))},
      {"jan kowalski i anna nowak", C(N("Jan", "kowalski"), N("Anna", "nowak"))},
      {"Jan Kowalski z Anną Nowak", C(N("Jan", "Kowalski"), N("Anna", "Nowak"))},
      {"Nowy wpis: Jan Kowalski i Anna Nowak", C(N("Jan", "Kowalski"), N("Anna", "Nowak"))},
      {"Jan Kowalski ze Lwowa z Anną Nowak", C(N("Jan", "Kowalski"), N("Anna", "Nowak"))},
      {"Jan Maria Kowalski ze Lwowa i Anna Nowak", std::nullopt},
      {"Ojciec Jan i Matka Anna", std::nullopt},
  };
  for (const auto &c : couples) EXPECT_EQ(P::_extractLeadingCouple(QString::fromUtf8(c.text), "pl"), c.expected) << c.text;
}

TEST(DictationAliases, KeepsAlternativeKeysInStep) {
  // The map is changed in place. From two fields come the keys of the other registers and the
  // joined full name.
  DictationFields f{{"first_name", "Jan"}, {"last_name", "Nowak"}};
  P::_normalizeParsedAliases(f);
  EXPECT_EQ(s(f, "baptized_first_name"), "Jan");
  EXPECT_EQ(s(f, "deceased_last_name"), "Nowak");
  EXPECT_EQ(s(f, "candidate_name"), "Jan Nowak");

  // A full name alone is split at its first blank, so "Maria" goes to the last name here, whereas
  // _extractLeadingFullName keeps "Anna Maria" together.
  DictationFields c{{"candidate_name", "Anna Maria Lis"}};
  P::_normalizeParsedAliases(c);
  EXPECT_EQ(s(c, "first_name"), "Anna");
  EXPECT_EQ(s(c, "last_name"), "Maria Lis");

  DictationFields e{{"event_date", "15.05.2024"}};
  P::_normalizeParsedAliases(e);
  // One general date is copied to the date key of each of these forms, so a form finds it under
  // its own name.
  for (const char *k : {"baptism_date", "wedding_date", "marriage_date", "date_of_marriage", "funeral_date", "offering_date", "date"})
    EXPECT_EQ(s(e, k), "15.05.2024") << k;

  // When both are given and differ, the specific wedding date wins and overwrites the general one.
  DictationFields w{{"wedding_date", "01.06.2024"}, {"event_date", "02.06.2024"}};
  P::_normalizeParsedAliases(w);
  EXPECT_EQ(s(w, "event_date"), "01.06.2024");

  // The patron marks the map as a confirmation, so the name given as priest goes to the bishop's
  // keys and not to those of an ordinary celebrant.
  DictationFields conf{{"patron_name", QStringLiteral("Franciszek")}, {"priest", "bp Jan Lis"}};
  P::_normalizeParsedAliases(conf);
  for (const char *k : {"bishop", "bishop_performing", "given_by"}) EXPECT_EQ(s(conf, k), "bp Jan Lis") << k;
  for (const char *k : {"celebrant", "minister", "szafarz"}) EXPECT_FALSE(conf.contains(k)) << k;
  EXPECT_EQ(s(conf, "priest"), "bp Jan Lis") << "back from priest_performing";

  // The joined text is split at "i": the first name is the husband's witness, the second the
  // wife's.
  DictationFields wit{{"witnesses", "Jan Nowak i Anna Lis"}};
  P::_normalizeParsedAliases(wit);
  EXPECT_EQ(s(wit, "husband_witness"), "Jan Nowak");
  EXPECT_EQ(s(wit, "wife_witness"), "Anna Lis");

  // Returns both spellings of the key, so each check shows that they hold the same value. The
  // spoken "Tak" and "nie" become real booleans, not texts.
  const auto paid = [](const QVariant &v) {
    DictationFields m{{"is_paid", v}};
    P::_normalizeParsedAliases(m);
    return std::make_pair(m.value("is_paid"), m.value("isPaid"));
  };
  EXPECT_EQ(paid("Tak"), std::make_pair(QVariant(true), QVariant(true)));
  EXPECT_EQ(paid("nie"), std::make_pair(QVariant(false), QVariant(false)));

  // The blank between the thousands and the currency are removed and the comma is read as the
  // decimal point, giving 1250.5.
  DictationFields amount{{"amount", QStringLiteral("1 250,50 zł")}};
  P::_normalizeParsedAliases(amount);
  EXPECT_DOUBLE_EQ(amount.value("amount_num").toDouble(), 1250.5);
  DictationFields word{{"amount", "sto"}};
  // An amount without digits adds no number at all; a 0 would look like a real amount.
  P::_normalizeParsedAliases(word);
  EXPECT_FALSE(word.contains("amount_num"));

  // Known wordings are mapped to the stored codes, whatever their case or further words. An
  // unknown one such as "czek" is kept, so nothing spoken is lost.
  for (const auto &[in, out] : {std::pair{"Przelew bankowy", "transfer"}, {"karta", "electronic"}, {"czek", "czek"}}) {
    DictationFields m{{"payment_method", QString::fromUtf8(in)}};
    P::_normalizeParsedAliases(m);
    EXPECT_EQ(s(m, "payment_method"), QString::fromUtf8(out));
  }
  // A null value is removed together with its key, so a later contains() does not take it for a
  // filled field.
  DictationFields nulls{{"notes", QVariant::fromValue(nullptr)}, {"first_name", "Jan"}};
  P::_normalizeParsedAliases(nulls);
  EXPECT_FALSE(nulls.contains("notes"));
}

TEST(DictationCorrections, MapsSpokenCorrectionsToFieldKeys) {
  const auto keys = [](const char *t) { return P::detectExplicitCorrections(QString::fromUtf8(t)); };
  // The whole list is compared, order included: the key without a role comes first. These nine
  // keys are also what the check for two corrections below counts.
  EXPECT_EQ(keys("zmień nazwisko na Lis"),
            QStringList({"last_name", "baptized_last_name", "deceased_last_name", "groom_last_name", "wife_last_name",
                         "candidate_last_name", "family_name", "father_last_name", "mother_last_name"}));
  EXPECT_EQ(keys("popraw imię i nazwisko: Jan Lis").size(), 25);
  EXPECT_EQ(keys("change the date of baptism to 5 May 2024"),
            QStringList({"baptism_date", "event_date", "baptism_number", "baptism_parish", "baptism_act_number"}));
  EXPECT_TRUE(keys("zmień narzeczoną na Annę").isEmpty());
  // value(0) gives an empty text for an empty list, so a correction that is not recognised fails
  // the check instead of reading out of range.
  EXPECT_EQ(keys("zmień narzeczonego na Jana").value(0), "groom_first_name");
  // Both corrections name the same field, so 9 keys are expected and not 18.
  EXPECT_EQ(keys("zmień nazwisko na X, popraw nazwisko na Y").size(), 9) << "each key once";
  // A digit in the field's name keeps the phrase from being read as a correction.
  EXPECT_TRUE(keys("zmień 2 pola na nowe").isEmpty());
  // The command may stand in the middle of the text and in another language than the rest.
  EXPECT_EQ(keys("chrzest Jana, change godfather to Piotr").value(0), "godfather_first_name");
  // A name alone, without a word that asks for a change, corrects nothing.
  EXPECT_TRUE(keys("chrzest Jana").isEmpty());
}

TEST(DictationCommonRules, FindNumbersNotesAndPlacesForEveryFormType) {
  // The same text for three form types, as notes and numbers are looked for whatever the form is.
  for (const char *type : {"baptism", "marriage", "offering"}) {
    const auto f = P::_clientSideParse(QStringLiteral("uwagi: brak zapowiedzi; akt nr 12/2024"), type, "pl");
    // The note ends at the semicolon; the act number behind it must not become part of it.
    EXPECT_EQ(s(f, "notes"), "brak zapowiedzi") << type;
    for (const char *k : {"act_number", "baptism_number", "certificate_number", "funeral_act_number"})
      EXPECT_EQ(s(f, k), "12/2024") << type << k;
  }
  const auto b = P::_clientSideParse(QStringLiteral("Jan Nowak urodzony w Krakowie"), "baptism", "pl");
  // The place is stored in its basic form, "w Krakowie" giving "Kraków".
  EXPECT_EQ(s(b, "birth_place"), QStringLiteral("Kraków"));
  EXPECT_EQ(s(b, "death_place"), QStringLiteral("Kraków")) << "keys of other forms appear too";
}

// One dictation per register, through the whole rule phase (cleaning included).
TEST(DictationRegisterRules, GoldenDictationsPerFormType) {
  struct Case {
    const char *type;
    const char *text;
    // Only the keys that matter for a row are listed; further keys in the parsed map are not
    // checked, so a row does not fail when a rule adds another alias. Values show how text is
    // shaped on the way: "klasa 3 b" becomes "3B", "o godz 10.30" is added to the funeral date as
    // "10:30", and of the dates 12.05.2010 and 15.06.2024 the earlier becomes the birth, the later
    // the confirmation.
    std::vector<std::pair<const char *, const char *>> expected;
  } cases[] = {
      {"baptism",
       "Chrzest małego Kacpra Nowaka, syna Marka i Ewy z domu Wrona, chrzestni Kamil Nowak i Ewa Zielińska, "
       "urodzony 5.3.2024 w Krakowie, ochrzczony 12.5.2024, szafarz ks. Marek Lis, akt nr 15/2024",
       {{"first_name", "Kacper"}, {"last_name", "Nowak"}, {"baptized_name", "Kacper Nowak"},
        {"father_first_name", "Marek"}, {"father_last_name", "Nowak"}, {"mother_first_name", "Ewa"},
        {"mother_last_name", "Nowak"}, {"mother_maiden_name", "Wrona"}, {"godfather_first_name", "Kamil"},
        {"godfather_last_name", "Nowak"}, {"godmother_first_name", "Ewa"}, {"godmother_last_name", "Zielińska"},
        {"godparents", "Kamil Nowak, Ewa Zielińska"}, {"birth_date", "05.03.2024"}, {"baptism_date", "12.05.2024"},
        {"event_date", "12.05.2024"}, {"birth_place", "Kraków"}, {"priest", "ks. Marek Lis"},
        {"baptism_number", "15/2024"}}},
      {"marriage",
       "Ślub Marka Nowaka i Ewy Zielińskiej, świadkowie Kamil Lis i Ewa Nowak, data ślubu 5.6.2024, w Krakowie",
       {{"sacrament_type", "marriage"}, {"groom_first_name", "Marek"}, {"husband_last_name", "Nowak"},
        {"groom_name", "Marek Nowak"}, {"bride_first_name", "Ewa"}, {"wife_last_name", "Zielińska"},
        {"bride_name", "Ewa Zielińska"}, {"husband_witness", "Kamil Lis"}, {"wife_witness", "Ewa Nowak"},
        {"wedding_date", "05.06.2024"}, {"event_date", "05.06.2024"}, {"wedding_place", "Kraków"}}},
      {"funeral",
       "pogrzeb Jana Kowalskiego, zmarł 3.1.2024, pogrzeb 8.1.2024 o godz 10.30",
       {{"sacrament_type", "funeral"}, {"deceased_first_name", "Jan"}, {"deceased_last_name", "Kowalski"},
        {"death_date", "03.01.2024"}, {"funeral_date", "08.01.2024 10:30"}, {"event_date", "08.01.2024 10:30"}}},
      {"funeral", "Marek Lis zmarł w wieku 84 lat, cmentarz Rakowicki, kwatera B rząd 4",
       {{"deceased_first_name", "Marek"}, {"deceased_last_name", "Lis"}, {"age", "84"}, {"notes", "Wiek: 84 lat"},
        {"cemetery_name", "Rakowicki"}, {"burial_place", "Rakowicki"}, {"cemetery_plot", "kwatera B rząd 4"}}},
      {"confirmation",
       "bierzmowany Jan Paweł Kowalski, patron święty Franciszek, świadek Ewa Nowak, 12.05.2010 i 15.06.2024",
       {{"sacrament_type", "confirmation"}, {"first_name", "Jan"}, {"last_name", "Kowalski"},
        {"candidate_name", "Jan Kowalski"}, {"patron_name", "Franciszek"}, {"confirmation_name", "Franciszek"},
        {"witness_name", "Ewa Nowak"}, {"confirmation_date", "15.06.2024"}, {"birth_date", "12.05.2010"}}},
      {"first_communion", "Komunia: Jan Nowak, syn Marka i Ewy, klasa 3 b, SP nr 5",
       {{"sacrament_type", "first_communion"}, {"first_name", "Jan"}, {"last_name", "Nowak"},
        {"candidate_name", "Jan Nowak"}, {"father_name", "Marek"}, {"mother_name", "Ewa"}, {"class_name", "3B"},
        {"school_name", "SP nr 5"}}},
      {"intention", "Za śp. Józefa Nowaka, ofiara 50 zł, zamawia rodzina, o godz. 18.00",
       {{"sacrament_type", "intention"}, {"ordered_by", "Rodzina"}, {"mass_time", "18:00"}, {"amount", "50"},
        {"currency", "PLN"}}},
      {"offering", "Ofiara 50 zł na remont dachu od Jana Kowalskiego, przelew",
       {{"sacrament_type", "offering"}, {"currency", "PLN"}, {"amount", "50.00"}, {"donor_name", "Jana Kowalskiego"},
        {"donor", "Jana Kowalskiego"}, {"description", "remont dachu"}, {"payment_method", "transfer"}}},
      {"offering", "Ofiara 50 zł od Jana Kowalskiego na remont dachu",
       {{"description", "Kowalskiego na remont dachu"}}},
      {"parishioner", "Członek rodziny: Jana Kowalskiego, syn, urodzony 05.03.1980, tel. 600 700 800",
       {{"first_name", "Jan"}, {"last_name", "Kowalski"}, {"birth_date", "05.03.1980"}, {"role", "child"},
        {"function", "Syn"}, {"phone", "600 700 800"}, {"contact_info", "600 700 800"}}},
      {"family", "Nowakowie, ul. Długa 15 m. 3, 00-950, tel. 600 700 800",
       {{"family_name", "Nowak"}, {"street", "ul. Długa"}, {"house_number", "15"}, {"apartment_number", "3"},
        {"postal_code", "00-950"}, {"phone", "600 700 800"}}},
  };
  for (const auto &c : cases) {
    // Cleaning comes first because the rules expect its output, with numbers as digits and titles
    // in their short form.
    const auto f = P::_clientSideParse(MultiLangSpeechSanitizer::clean(QString::fromUtf8(c.text), "pl"), c.type, "pl");
    // The message carries type, text and key, as many checks share this one line.
    for (const auto &[key, value] : c.expected)
      EXPECT_EQ(s(f, key), QString::fromUtf8(value)) << c.type << ": " << c.text << " / " << key;
  }
  // A regular expression that does not compile matches nothing and raises no error, so a broken
  // rule would only show as a missing field. The count is read after the loop has run the rules of
  // all the registers above.
  EXPECT_EQ(dictation::invalidPatterns(), 0) << "every rule pattern compiles";
}

TEST(DictationRegisterRules, EnglishAndEdgeCases) {
  // The rules are called directly here, without the cleaning step, on text that is already clean.
  const auto en = P::_clientSideParse(QStringLiteral("baptism of John Smith son of Peter and Mary, born 5.3.2024, catholic"),
                                      "baptism", "en");
  EXPECT_EQ(s(en, "first_name"), "John");
  EXPECT_EQ(s(en, "last_name"), "Smith");
  EXPECT_EQ(s(en, "father_first_name"), "Peter");
  EXPECT_EQ(s(en, "mother_first_name"), "Mary");
  EXPECT_EQ(s(en, "birth_date"), "05.03.2024");
  EXPECT_EQ(s(en, "father_religion"), "rzymskokatolickie");
  const auto rel = P::_clientSideParse(QStringLiteral("Wedding of John Smith and Mary Brown, catholic"), "marriage", "en");
  EXPECT_EQ(s(rel, "groom_religion"), "Roman Catholic");
  EXPECT_EQ(s(rel, "bride_last_name"), "Brown");
  // Two undated dates: the earlier is the birth, the later the baptism.
  const auto two = P::_clientSideParse(QStringLiteral("Kacper Nowak, 12.05.2024, 05.03.2024"), "baptism", "pl");
  EXPECT_EQ(s(two, "birth_date"), "05.03.2024");
  EXPECT_EQ(s(two, "baptism_date"), "12.05.2024");
  // Without cues: two dates far apart are birth and death.
  const auto far = P::_clientSideParse(QStringLiteral("Marek Lis, 5.3.1940, 3.1.2024"), "funeral", "pl");
  EXPECT_EQ(s(far, "birth_date"), "05.03.1940");
  EXPECT_EQ(s(far, "death_date"), "03.01.2024");
  const auto receipt = P::_clientSideParse(QStringLiteral("ofiara 0, pokwitowanie nr 15"), "offering", "pl");
  // A zero is a spoken amount, not an empty one, and must reach the form.
  EXPECT_EQ(s(receipt, "amount"), "0");
  EXPECT_EQ(s(receipt, "receipt_number"), "nr");
  // No word for an offering is needed: a number with a currency is enough for the amount, and the
  // description falls back to its default text.
  const auto plain = P::_clientSideParse(QStringLiteral("12.50 pln"), "offering", "pl");
  EXPECT_EQ(s(plain, "amount"), "12.50");
  EXPECT_EQ(s(plain, "description"), "Ofiara parafialna") << "nothing left after the amount";
}
