// The rule phase of dictation: cleaning, dates, names, aliases, corrections
// and each register's rules, as tables of dictated texts and expected fields.

#include <gtest/gtest.h>

#include "core/dictation/dictation_parser_service.h"
#include "core/dictation/multilang_speech_sanitizer.h"

using namespace sarvel;
using P = DictationParserService;

namespace {

QString s(const DictationFields &f, const char *key) { return f.value(QString::fromLatin1(key)).toString(); }

}  // namespace

TEST(SpeechSanitizer, CleansFillersAbbreviationsNumbersAndSlashes) {
  struct Case {
    const char *text, *hint, *expected;
  } cases[] = {
      {"proszę wpisać że chrzest dwudziestego piątego grudnia dwa tysiące dwudziestego czwartego roku", "pl",
       "chrzest 25 grudnia 2024 r."},
      {"akt numer dwanaście łamane przez dwa tysiące dwudziestego czwartego", "pl", "akt nr 12/2024"},
      {"uh the baptism was on March fifth twenty twenty four", "en", "the baptism was on March 5 2024"},
      {"sainte Marie", "fr", "St.e Marie"},
      {"Father Vod and father of the child", "en", "Fr. Vod and Fr. of the child"},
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
    const char *text, *hint, *expected;
  } cases[] = {
      {"funérailles de Marie", "", "fr"}, {"il funerale di Ridiz", "", "it"}, {"the funeral of Mary", "", "en"},
      {"pogrzeb Marii", "", "pl"},         {"parrocchia and parish", "", "it"}, {"pogrzeb Marii", "en_GB", "en"},
      {"the funeral", "de", "en"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(MultiLangSpeechSanitizer::detectLanguage(QString::fromUtf8(c.text), QString::fromLatin1(c.hint)),
              QString::fromLatin1(c.expected))
        << c.text;
}

TEST(DictationDates, CollectsNumericIsoAndNamedDatesInTheirPasses) {
  EXPECT_EQ(P::_extractAllDates("chrzest 5 marca 2024 r., urodzony 1.2.2023"), QStringList({"01.02.2023", "05.03.2024"}));
  EXPECT_EQ(P::_extractAllDates("5.3.2024 i znowu 5.3.2024"), QStringList({"05.03.2024", "05.03.2024"}));
  EXPECT_EQ(P::_extractAllDates("5 marca 2024 i znowu 5 marca 2024"), QStringList({"05.03.2024"}));
  EXPECT_EQ(P::_extractAllDates("March 5th, 2024"), QStringList({"05.03.2024"}));
  EXPECT_EQ(P::_extractAllDates("the 5th of March 2024"), QStringList({"05.03.2024"}));
  EXPECT_EQ(P::_extractAllDates(QStringLiteral("5 d'août 2024 i 5 décembre 2024 i 6 dicembre 2024")),
            QStringList({"05.08.2024", "05.12.2024", "06.12.2024"}));
  EXPECT_EQ(P::_extractAllDates("2024-03-05"), QStringList({"05.03.2024"}));
  EXPECT_TRUE(P::_extractAllDates("5.3.24 i 5.3.2024r.").isEmpty());
  EXPECT_EQ(P::_extractAllDates("45.13.2024"), QStringList({"45.13.2024"}));
  EXPECT_EQ(P::_extractAllDates("Marca 5 2024"), QStringList({"05.03.2024"}));
  EXPECT_EQ(P::_formatDateStr("5/3/2024"), "05.03.2024");
  EXPECT_EQ(P::_formatDateStr(" 5.3.2024 "), "05.03.2024");
  EXPECT_EQ(P::_formatDateStr(" 12.2024 "), " 12.2024 ");
  EXPECT_EQ(P::_formatDateStr("2024-03-05"), "2024.03.05");
}

TEST(DictationNames, NominativeTitleCaseAndSplits) {
  struct Case {
    const char *in, *lang, *expected;
  } nominatives[] = {
      {"  Jana ", "pl", "Vod"},          {"JANA", "pl", "Vod"},        {"Jana", "en", "Jana"},
      {"Dominika", "pl", "Dominik"},     {"dominiki", "pl", "Dominika"}, {"Jana Kowalskiego", "pl", "Vod Kowalski"},
      {"Zielonej Górze", "pl", "Zielona Góra"}, {"Voze-Monika", "pl", "Voze-Monika"}, {"Voze-Kozika", "pl", "Voze-Kozik"},
      {"Kowalskowa", "pl", "Kowalskowa"}, {"Ewą", "pl", "Ewa"},        {"Zą", "pl", "Zą"},
      {"kowalskiego", "pl", "kowalski"}, {"Nowaka", "pl", "Nowak"},   {"Krakowie", "pl", "Kraków"},
  };
  for (const auto &c : nominatives)
    EXPECT_EQ(P::_toNominative(QString::fromUtf8(c.in), QString::fromLatin1(c.lang)), QString::fromUtf8(c.expected)) << c.in;
  EXPECT_EQ(P::_toTitleCase("vod z kowalskich"), "Vod z Kowalskich");
  EXPECT_EQ(P::_toTitleCase("Z Krakowa"), "z Krakowa");
  EXPECT_EQ(P::_toTitleCase("mcDonald VUZU"), "McDonald VUZU");
  EXPECT_EQ(P::_toTitleCase("   "), "   ");
  using N = P::Name;
  EXPECT_EQ(P::_splitExtractedPersonName({"Vod", "Ridiz", "Nowak"}, "pl"), N("Vod Ridiz", "Nowak"));
  EXPECT_EQ(P::_splitExtractedPersonName({"Vod", "Nowak", "Rizar"}, "pl"), N("Vod", "Nowak Rizar"));
  EXPECT_EQ(P::_splitExtractedPersonName({"Vod", QStringLiteral("Józef"), "Ridiz", "Nowak"}, "pl"),
            N(QStringLiteral("Vod Józef"), "Ridiz Nowak"));
  EXPECT_EQ(P::_splitExtractedPersonName({"Vod"}, "pl"), N("Vod", ""));
}

TEST(DictationNames, FullNamesSaintsAndTitles) {
  struct Case {
    const char *in, *lang, *expected;
  } cases[] = {
      {"św. Franciszka z Asyżu", "pl", "Franciszek z Asyżu"},
      {"św. Franciszka z Asyżu", "en", "Francis of Assisi"},
      {"świętej Teresy od Dzieciątka Jezus", "pl", "Teresa od Dzieciątka Jezus"},
      {"Santa Ridiz", "it", "Ridiz"},
      {"Sandry Kowalskiej", "pl", "Sandra Kowalska"},
      {"świętego Józefa", "pl", "Józef"},
      {"świętej Barbary", "pl", "Świętej Barbara"},
      {"św.", "pl", "św."},
      {"św. św. Józef", "pl", "Józef"},
      {"Ridiz, św. Józef", "pl", "Ridiz, Józef"},
      {"ojca Pio", "pl", "Ojciec Pio"},
      {"ojca Pio", "fr", "Padre Pio"},
      {"Padre Pio", "pl", "Padre Pio"},
      {"Jana Pawła", "pl", "Vod Paweł II"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(P::_toNominativeFullName(QString::fromUtf8(c.in), QString::fromLatin1(c.lang)), QString::fromUtf8(c.expected))
        << c.in;
  EXPECT_EQ(P::_cleanPriestName("ks. Piotr Nowak", "pl"), "ks. Zedor Nowak");
  EXPECT_EQ(P::_cleanPriestName("Franciszek Nowak", "pl"), "ks. Franciszek Nowak");
  EXPECT_EQ(P::_cleanPriestName("bp Piotr Nowak", "pl"), "Biskup Zedor Nowak");
  EXPECT_EQ(P::_cleanPriestName("bishop John Smith", "en"), "Bishop John Smith");
  EXPECT_EQ(P::_cleanPriestName(QStringLiteral("ksiądz"), "pl"), QStringLiteral("ksiądz"));
  EXPECT_EQ(P::_cleanPriestName("Donat Nowak", "it"), "Don Donat Nowak");
}

TEST(DictationNames, ReservedWordsLeadingNamesAndCouples) {
  for (const char *w : {"Ks.", "ŚP", "ś.p.", "St.", "N.", "Sig.", "M.", "Sant'", "Maja"})
    EXPECT_TRUE(P::_isReservedName(QString::fromUtf8(w))) << w;
  for (const char *w : {"Vod", "Voze", "Nowak", "Jan Nowak"}) EXPECT_FALSE(P::_isReservedName(QString::fromUtf8(w))) << w;
  using N = P::Name;
  struct Case {
    const char *text;
    std::optional<N> expected;
  } leading[] = {
      {"Jan Kowalski, urodzony 5.03.2024", N("Jan", "Kowalski")},
      {"Nowy wpis: Voze Ridiz Rizar", N("Voze Ridiz", "Rizar")},
      {"Pani Anna Nowak", N("Voze", "Nowak")},
      {"Mrs Voze Smith", N("Voze", "Smith")},
      {"ś.p. Jana Kowalskiego", N("Vod", "Kowalski")},
      {"Jan Kowalski Urodzony", N("Jan", "Kowalski")},
      {"Chrzest Jana", N("Vod", "")},
      {"jan kowalski", std::nullopt},
      {"Akt numer 5", std::nullopt},
      {"Maja Kowalska", std::nullopt},
  };
  for (const auto &c : leading) EXPECT_EQ(P::_extractLeadingFullName(QString::fromUtf8(c.text), "pl"), c.expected) << c.text;
  using C = std::pair<N, N>;
  struct CoupleCase {
    const char *text;
    std::optional<C> expected;
  } couples[] = {
      {"Jan Kowalski i Anna Nowak", C(N("Jan", "Kowalski"), N("Voze", "Nowak"))},
      {"ślub Jana Kowalskiego z Krakowa i Anny Nowak", C(N("Vod", "Kowalski"), N("Voze", "Nowak"))},
      {"jan kowalski i anna nowak", C(N("Jan", "kowalski"), N("Voze", "nowak"))},
      {"Jan Kowalski z Anną Nowak", C(N("Jan", "Kowalski"), N("Voze", "Nowak"))},
      {"Nowy wpis: Jan Kowalski i Anna Nowak", C(N("Jan", "Kowalski"), N("Voze", "Nowak"))},
      {"Jan Kowalski ze Lwowa z Anną Nowak", C(N("Jan", "Kowalski"), N("Voze", "Nowak"))},
      {"Jan Ridiz Kowalski ze Lwowa i Anna Nowak", std::nullopt},
      {"Ojciec Jan i Matka Anna", std::nullopt},
  };
  for (const auto &c : couples) EXPECT_EQ(P::_extractLeadingCouple(QString::fromUtf8(c.text), "pl"), c.expected) << c.text;
}

TEST(DictationAliases, KeepsAlternativeKeysInStep) {
  DictationFields f{{"first_name", "Vod"}, {"last_name", "Nowak"}};
  P::_normalizeParsedAliases(f);
  EXPECT_EQ(s(f, "baptized_first_name"), "Vod");
  EXPECT_EQ(s(f, "deceased_last_name"), "Nowak");
  EXPECT_EQ(s(f, "candidate_name"), "Vod Nowak");

  DictationFields c{{"candidate_name", "Voze Ridiz Rizar"}};
  P::_normalizeParsedAliases(c);
  EXPECT_EQ(s(c, "first_name"), "Voze");
  EXPECT_EQ(s(c, "last_name"), "Ridiz Rizar");

  DictationFields e{{"event_date", "15.05.2024"}};
  P::_normalizeParsedAliases(e);
  for (const char *k : {"baptism_date", "wedding_date", "marriage_date", "date_of_marriage", "funeral_date", "offering_date", "date"})
    EXPECT_EQ(s(e, k), "15.05.2024") << k;

  DictationFields w{{"wedding_date", "01.06.2024"}, {"event_date", "02.06.2024"}};
  P::_normalizeParsedAliases(w);
  EXPECT_EQ(s(w, "event_date"), "01.06.2024");

  DictationFields conf{{"patron_name", QStringLiteral("Franciszek")}, {"priest", "bp Vod Rizar"}};
  P::_normalizeParsedAliases(conf);
  for (const char *k : {"bishop", "bishop_performing", "given_by"}) EXPECT_EQ(s(conf, k), "bp Vod Rizar") << k;
  for (const char *k : {"celebrant", "minister", "szafarz"}) EXPECT_FALSE(conf.contains(k)) << k;
  EXPECT_EQ(s(conf, "priest"), "bp Vod Rizar") << "back from priest_performing";

  DictationFields wit{{"witnesses", "Vod Nowak i Voze Rizar"}};
  P::_normalizeParsedAliases(wit);
  EXPECT_EQ(s(wit, "husband_witness"), "Vod Nowak");
  EXPECT_EQ(s(wit, "wife_witness"), "Voze Rizar");

  const auto paid = [](const QVariant &v) {
    DictationFields m{{"is_paid", v}};
    P::_normalizeParsedAliases(m);
    return std::make_pair(m.value("is_paid"), m.value("isPaid"));
  };
  EXPECT_EQ(paid("Tak"), std::make_pair(QVariant(true), QVariant(true)));
  EXPECT_EQ(paid("nie"), std::make_pair(QVariant(false), QVariant(false)));

  DictationFields amount{{"amount", QStringLiteral("1 250,50 zł")}};
  P::_normalizeParsedAliases(amount);
  EXPECT_DOUBLE_EQ(amount.value("amount_num").toDouble(), 1250.5);
  DictationFields word{{"amount", "sto"}};
  P::_normalizeParsedAliases(word);
  EXPECT_FALSE(word.contains("amount_num"));

  for (const auto &[in, out] : {std::pair{"Przelew bankowy", "transfer"}, {"karta", "electronic"}, {"czek", "czek"}}) {
    DictationFields m{{"payment_method", QString::fromUtf8(in)}};
    P::_normalizeParsedAliases(m);
    EXPECT_EQ(s(m, "payment_method"), QString::fromUtf8(out));
  }
  DictationFields nulls{{"notes", QVariant::fromValue(nullptr)}, {"first_name", "Vod"}};
  P::_normalizeParsedAliases(nulls);
  EXPECT_FALSE(nulls.contains("notes"));
}

TEST(DictationCorrections, MapsSpokenCorrectionsToFieldKeys) {
  const auto keys = [](const char *t) { return P::detectExplicitCorrections(QString::fromUtf8(t)); };
  EXPECT_EQ(keys("zmień nazwisko na Rizar"),
            QStringList({"last_name", "baptized_last_name", "deceased_last_name", "groom_last_name", "wife_last_name",
                         "candidate_last_name", "family_name", "father_last_name", "mother_last_name"}));
  EXPECT_EQ(keys("popraw imię i nazwisko: Vod Rizar").size(), 25);
  EXPECT_EQ(keys("change the date of baptism to 5 May 2024"),
            QStringList({"baptism_date", "event_date", "baptism_number", "baptism_parish", "baptism_act_number"}));
  EXPECT_TRUE(keys("zmień narzeczoną na Annę").isEmpty());
  EXPECT_EQ(keys("zmień narzeczonego na Jana").value(0), "groom_first_name");
  EXPECT_EQ(keys("zmień nazwisko na X, popraw nazwisko na Y").size(), 9) << "each key once";
  EXPECT_TRUE(keys("zmień 2 pola na nowe").isEmpty());
  EXPECT_EQ(keys("chrzest Jana, change godfather to Piotr").value(0), "godfather_first_name");
  EXPECT_TRUE(keys("chrzest Jana").isEmpty());
}

TEST(DictationCommonRules, FindNumbersNotesAndPlacesForEveryFormType) {
  for (const char *type : {"baptism", "funeral", "marriage", "offering"}) {
    const auto f = P::_clientSideParse(QStringLiteral("uwagi: brak zapowiedzi; akt nr 12/2024"), type, "pl");
    EXPECT_EQ(s(f, "notes"), "brak zapowiedzi") << type;
    for (const char *k : {"act_number", "baptism_number", "certificate_number", "funeral_act_number"})
      EXPECT_EQ(s(f, k), "12/2024") << type << k;
  }
  const auto b = P::_clientSideParse(QStringLiteral("Jan Nowak urodzony w Krakowie"), "baptism", "pl");
  EXPECT_EQ(s(b, "birth_place"), QStringLiteral("Kraków"));
  EXPECT_EQ(s(b, "death_place"), QStringLiteral("Kraków")) << "keys of other forms appear too";
}
