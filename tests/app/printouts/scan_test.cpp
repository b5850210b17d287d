// Recognised records: their dictation field map, the register entries made
// from them, and the single-file reading with its messages.

#include <gtest/gtest.h>

#include <QFile>
#include <QUuid>
#include <stdexcept>
#include <QWidget>

#include "core/parish/print_parish.h"
#include "core/registers/parish_record_dto.h"
#include "features/ocr/data/record_scan_service.h"
#include "core/utils/file_dialogs.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/intentions/domain/entities/intention.h"
#include "features/offerings/domain/entities/offering.h"
#include "features/sacraments/data/parish_record_mapper.h"
#include "support/test_support.h"

using namespace sarvel;
namespace st = sarvel::test;

namespace {

// Stands in for the system's file dialogs. With paths empty the open dialog reports a cancelled
// choice, otherwise the first path; the save dialog always reports a cancelled one.
class ScanFakeDialogs : public FileDialogs {
 public:
  QStringList paths;
  QCoro::Task<std::optional<QString>> pickOpenFile(QStringList) override {
    if (paths.isEmpty()) co_return std::nullopt;
    co_return QString(paths.front());
  }
  QCoro::Task<std::optional<QString>> pickSavePath(QString, QString, QStringList) override { co_return std::nullopt; }
  QCoro::Task<QStringList> pickOpenFiles(QStringList) override { co_return QStringList(paths); }
};

// Gives the same prepared answer on each call, or throws when fail is set, and keeps what it was
// asked so that a test can check the request as well as the result.
class ScanFakeService : public RecordRecognitionService {
 public:
  ScanRecognitionOutcome answer;
  bool fail = false;
  QStringList seen;
  ScanRecognitionContext context;
  QCoro::Task<ScanRecognitionOutcome> recognise(QString path, QString code, ScanRecognitionContext c) override {
    // The request is noted before the possible throw, so a failed call is recorded too. The
    // exception travels in the task and reaches the caller when it awaits the result.
    seen << path + "|" + code;
    context = c;
    if (fail) throw std::runtime_error("uszkodzony plik");
    co_return ScanRecognitionOutcome(answer);
  }
};

// Makes a fresh record on each call, so a test may change its copy. The values carry the awkward
// cases: spaces around the number and the first godparent, a father's name of three words, an
// address with a flat number, and notes that hold three separate facts.
ParishRecordDto scanBaptismRecord() {
  ParishRecordDto r;
  r.actNumber = " 12/2024 ";
  r.dateOfSacrament = "2024-05-12";
  r.dateOfBirth = "2024-03-01";
  r.firstName = "Zofia";
  r.lastName = "Nowak";
  r.fatherName = "Jan Maria Nowak";
  r.motherName = "Ewa Nowak";
  r.motherMaidenName = "Kowalska";
  r.godparentsOrWitnesses = {" Piotr Zając", "Anna Wrona", "Trzeci Świadek"};
  r.placeOrParish = QStringLiteral("ul. Długa 15/3, 30-001 Kraków");
  r.priestOrBishop = "ks. Piotr Nowak";
  r.notes = QStringLiteral("USC: 123/2024, ślub kościelny, 18:30");
  return r;
}

}  // namespace

TEST(ParishRecordDto, DictationFieldsCarryEveryAlias) {
  const QVariantMap f = scanBaptismRecord().toDictationFields();
  // One source value feeds several keys. "Jan Maria Nowak" splits after the first word into "Jan"
  // and "Maria Nowak". The address gives street "Długa", house 15, flat 3 and code 30-001. The
  // notes give the certificate number 123/2024, the hour 18:30 and, from "ślub kościelny", the
  // parents' connection. The godfather's name is trimmed, while the joined witnesses keep their
  // leading space as read.
  const std::vector<std::pair<const char *, QString>> expected = {
      {"act_number", "12/2024"}, {"baptism_number", "12/2024"}, {"akt_nr", "12/2024"},
      {"event_date", "2024-05-12"}, {"baptism_date", "2024-05-12"}, {"dob", "2024-03-01"},
      {"first_name", "Zofia"}, {"baptized_last_name", "Nowak"}, {"baptized_name", "Zofia Nowak"},
      {"father_first_name", "Jan"}, {"father_last_name", "Maria Nowak"}, {"mother_first_name", "Ewa"},
      {"mother_last_name", "Nowak"}, {"bride_last_name", "Nowak"}, {"maiden_name", "Kowalska"},
      {"godfather_first_name", "Piotr"}, {"godfather_last_name", QStringLiteral("Zając")},
      {"godmother_first_name", "Anna"}, {"witness_2", "Anna Wrona"},
      {"witnesses", QStringLiteral(" Piotr Zając, Anna Wrona, Trzeci Świadek")},
      {"birth_place", QStringLiteral("ul. Długa 15/3, 30-001 Kraków")}, {"postal_code", "30-001"},
      {"street", QStringLiteral("Długa")}, {"house_number", "15"}, {"apartment_number", "3"},
      {"priest", "ks. Piotr Nowak"}, {"birth_certificate_number", "123/2024"},
      {"mass_time", "18:30"}, {"parents_connection", "catholicMarriage"}, {"description", "Zofia"},
  };
  // A missing key reads as empty text, and no expected value is empty, so an alias that disappears
  // fails here under its own name.
  for (const auto &[key, value] : expected) EXPECT_EQ(f.value(key).toString(), value) << key;
  EXPECT_FALSE(f.contains("_explicit_corrections"));
  // An empty record gives no keys at all, rather than keys with empty values that could overwrite
  // a filled form.
  EXPECT_TRUE(ParishRecordDto().toDictationFields().isEmpty());

  ParishRecordDto oneWord;
  oneWord.fatherName = "Jan";
  oneWord.firstName = "Adam";
  oneWord.motherName = "Ewa";
  oneWord.motherMaidenName = "Zając";
  oneWord.placeOrParish = QStringLiteral("Kraków");
  const QVariantMap g = oneWord.toDictationFields();
  EXPECT_EQ(g.value("father_first_name").toString(), "Jan");
  // Absence is checked with contains, because value() would give the same empty text for a missing
  // key and for an empty one.
  EXPECT_FALSE(g.contains("father_last_name"));
  // In the full record above the bride's surname is "Nowak" although a maiden name is given; only
  // a mother's name of one word lets the maiden name step in.
  EXPECT_EQ(g.value("bride_last_name").toString(), QStringLiteral("Zając")) << "maiden name when the name has one word";
  // A place with no house number or code is taken whole as the street.
  EXPECT_EQ(g.value("street").toString(), QStringLiteral("Kraków"));
  EXPECT_FALSE(g.contains("name")) << "no full name without a last name";
}

TEST(ParishRecordMapper, MakesNewEntriesOfTheParish) {
  const Baptism b = ParishRecordMapper::toBaptism(scanBaptismRecord(), "p1");
  // The id is a new random UUID and owes nothing to the scan, so mapping the same record twice
  // gives two entries.
  EXPECT_EQ(QUuid::fromString(b.id()).version(), QUuid::Random);
  EXPECT_EQ(b.parishId(), "p1");
  EXPECT_EQ(b.baptismNumber(), "12/2024");
  EXPECT_EQ(b.baptismDate().date(), QDate(2024, 5, 12));
  EXPECT_EQ(b.birthDate()->date(), QDate(2024, 3, 1));
  // A parent's name is cut after its first word, as in the dictation fields, so the second given
  // name lands in the surname.
  EXPECT_EQ(b.father().lastName(), "Maria Nowak");
  EXPECT_EQ(b.mother().maidenName().value_or(""), "Kowalska");
  // Godparents are taken by position: the second name in the list is the godmother.
  EXPECT_EQ(b.godmother().lastName(), "Wrona");
  EXPECT_EQ(b.priest().lastName(), "Nowak");
  EXPECT_EQ(b.birthCertificateNumber(), "123/2024");
  EXPECT_FALSE(b.isSynced());

  ParishRecordDto blank;
  blank.actNumber = "  ";
  const Baptism unnumbered = ParishRecordMapper::toBaptism(blank, "p1");
  EXPECT_TRUE(unnumbered.baptismNumber().startsWith("SKAN-"));
  // mid(5) skips the five characters of "SKAN-". toLongLong gives 0 if anything but a number
  // follows, so the comparison also proves that the suffix is numeric.
  EXPECT_GT(unnumbered.baptismNumber().mid(5).toLongLong(), 1600000000000LL);

  // A marriage reuses the general fields: the record's own name is the groom, the mother's fields
  // are the bride and the first witness is the husband's.
  ParishRecordDto wedding;
  wedding.firstName = "Adam";
  wedding.lastName = "Mały";
  wedding.motherName = "Ewa";
  wedding.motherMaidenName = "Duża";
  wedding.godparentsOrWitnesses = {"Jan Świadek", "Anna Świadek"};
  const Marriage m = ParishRecordMapper::toMarriage(wedding, "p2");
  EXPECT_EQ(m.parishId, "p2");
  EXPECT_EQ(m.wifeLastName, QStringLiteral("Duża"));
  EXPECT_EQ(m.husbandWitnessName.value_or(""), QStringLiteral("Jan Świadek"));
  EXPECT_TRUE(m.certificateNumber.startsWith("SKAN-"));
  // The marker of a scanned entry stands alone when there are no notes, and follows in brackets
  // when there are, as the last check of this test shows.
  EXPECT_EQ(m.notes.value_or(""), QStringLiteral("Wczytano ze zdjęcia"));
  EXPECT_FALSE(m.marriageDate.isValid()) << "a missing date is flagged, never taken for today";
  wedding.notes = "zapowiedzi";
  EXPECT_EQ(ParishRecordMapper::toMarriage(wedding, "p2").notes.value_or(""), QStringLiteral("zapowiedzi (Wczytano ze zdjęcia)"));
}

// Who performed the act and where come from the recognised act's texts; a
// funeral's date falls back on the death's, the death's on the funeral's.
TEST(ParishRecordMapper, FuneralsAndMarriagesTakeTheirPeoplePlacesAndDates) {
  ParishRecordDto wedding;
  wedding.placeOrParish = "  Kościół pw. św. Anny ";
  wedding.priestOrBishop = "ks. Jan Nowak";
  Marriage m = ParishRecordMapper::toMarriage(wedding, "p1");
  // The "-" fallback cannot be mistaken for a real value, so an absent field and an empty one fail
  // differently.
  EXPECT_EQ(m.marriagePlace.value_or("-"), QStringLiteral("Kościół pw. św. Anny"));
  EXPECT_EQ(m.priestPerforming.value_or("-"), QStringLiteral("ks. Jan Nowak"));
  // A place made only of spaces must become no value, not an empty text.
  wedding.placeOrParish = "   ";
  wedding.priestOrBishop.reset();
  m = ParishRecordMapper::toMarriage(wedding, "p1");
  EXPECT_FALSE(m.marriagePlace.has_value());
  EXPECT_FALSE(m.priestPerforming.has_value());

  struct Case {
    const char *name;
    std::optional<QString> death, funeral;
    QDate expectedDeath, expectedFuneral;
  };
  // The missing date is borrowed in either direction, and when both are present neither replaces
  // the other. The dates are written day first: "03.02.2025" is 3 February, not 2 March. Other
  // tests here use the year-first form, so both have to be understood.
  const Case cases[] = {
      {"both", "03.02.2025", "07.02.2025", QDate(2025, 2, 3), QDate(2025, 2, 7)},
      {"only the death", "03.02.2025", std::nullopt, QDate(2025, 2, 3), QDate(2025, 2, 3)},
      {"only the funeral", std::nullopt, "07.02.2025", QDate(2025, 2, 7), QDate(2025, 2, 7)},
  };
  for (const Case &c : cases) {
    ParishRecordDto record;
    record.actNumber = " 15/2025 ";
    record.firstName = "Anna";
    record.lastName = "Nowak";
    record.placeOrParish = "Cmentarz parafialny";
    record.priestOrBishop = "ks. Piotr";
    record.dateOfDeath = c.death;
    record.dateOfSacrament = c.funeral;
    const Funeral f = ParishRecordMapper::toFuneral(record, "p1");
    EXPECT_EQ(f.funeralActNumber, "15/2025") << c.name;
    EXPECT_EQ(f.deceasedFirstName + ' ' + f.deceasedLastName, "Anna Nowak") << c.name;
    EXPECT_EQ(f.burialPlace.value_or("-"), "Cmentarz parafialny") << c.name;
    EXPECT_EQ(f.priestPerforming.value_or("-"), "ks. Piotr") << c.name;
    EXPECT_EQ(f.deathDate.date(), c.expectedDeath) << c.name;
    EXPECT_EQ(f.funeralDate.date(), c.expectedFuneral) << c.name;
  }
}

// A scan that gives a name and nothing else: no register's entry gets today
// for its date, a made-up birth date, an hour or an amount; the whole name
// read into the first name keeps its surname.
TEST(ParishRecordMapper, WhatAScanDoesNotGiveStaysEmptyAndTheNameKeepsItsSurname) {
  ParishRecordDto only;
  only.firstName = QStringLiteral("Jan Maria Kowalski");
  const Baptism b = ParishRecordMapper::toBaptism(only, "p1");
  // The person's own name is cut before its last word when no surname was read: "Jan Maria" and
  // "Kowalski". Parents' names are cut after the first word instead, so the two rules cannot share
  // one split.
  EXPECT_EQ(b.baptizedFirstName(), QStringLiteral("Jan Maria"));
  EXPECT_EQ(b.baptizedLastName(), QStringLiteral("Kowalski"));
  // An invalid date is how an entry says that none was read; code that uses the date has to ask
  // isValid first.
  EXPECT_FALSE(b.baptismDate().isValid());
  const Marriage m = ParishRecordMapper::toMarriage(only, "p1");
  EXPECT_EQ(m.husbandLastName, QStringLiteral("Kowalski")) << "the groom keeps his surname";
  EXPECT_FALSE(m.marriageDate.isValid());
  const Funeral f = ParishRecordMapper::toFuneral(only, "p1");
  EXPECT_EQ(f.deceasedLastName, QStringLiteral("Kowalski"));
  EXPECT_FALSE(f.deathDate.isValid());
  EXPECT_FALSE(f.funeralDate.isValid());
  EXPECT_FALSE(f.birthDate.isValid());
  const Confirmation c = ParishRecordMapper::toConfirmation(only, "p1");
  EXPECT_EQ(c.lastName, QStringLiteral("Kowalski"));
  EXPECT_FALSE(c.dateOfConfirmation.isValid());
  const FirstCommunion fc = ParishRecordMapper::toFirstCommunion(only, "p1");
  EXPECT_EQ(fc.lastName, QStringLiteral("Kowalski"));
  EXPECT_FALSE(fc.communionDate.isValid());
  const Intention i = ParishRecordMapper::toIntention(only, "p1");
  EXPECT_FALSE(i.intentionDate.isValid());
  // The hour is an optional, so here absence is a missing value and not an invalid one as with the
  // dates.
  EXPECT_FALSE(i.time.has_value());
  EXPECT_EQ(i.amount, 0.0);
  EXPECT_FALSE(i.isPaid) << "no amount read, nothing paid";
  const OfferingEntity o = ParishRecordMapper::toOffering(only, "p1");
  EXPECT_EQ(o.amount, 0.0);
  EXPECT_FALSE(o.offeringDate.isValid());

  // A mother written with her maiden name keeps it out of her surname.
  ParishRecordDto parents;
  // "z domu" marks where the maiden name begins: "Anna", "Kowalska" and "Nowak" go to three
  // separate fields.
  parents.motherName = QStringLiteral("Anna Kowalska z domu Nowak");
  const Baptism withMother = ParishRecordMapper::toBaptism(parents, "p1");
  EXPECT_EQ(withMother.mother().firstName(), QStringLiteral("Anna"));
  EXPECT_EQ(withMother.mother().lastName(), QStringLiteral("Kowalska"));
  EXPECT_EQ(withMother.mother().maidenName().value_or(""), QStringLiteral("Nowak"));
  // The short form "z d." works the same way. No surname stands before it, so the bride takes the
  // maiden name "Kołodziej" and not a piece of the abbreviation.
  parents.motherName = QStringLiteral("Joanna z d. Kołodziej");
  EXPECT_EQ(ParishRecordMapper::toMarriage(parents, "p1").wifeLastName, QStringLiteral("Kołodziej"));

  // What is read is kept as read.
  ParishRecordDto read = only;
  read.dateOfSacrament = QStringLiteral("2024-05-12");
  read.notes = QStringLiteral("godz. 7:30, 50 zł");
  EXPECT_EQ(ParishRecordMapper::toIntention(read, "p1").intentionDate.date(), QDate(2024, 5, 12));
  // The hour is picked out of "godz. 7:30, 50 zł" as written, without a leading zero.
  EXPECT_EQ(ParishRecordMapper::toIntention(read, "p1").time.value_or(""), QStringLiteral("7:30"));
  EXPECT_EQ(ParishRecordMapper::toOffering(read, "p1").offeringDate.date(), QDate(2024, 5, 12));
}

// The minister and the cause written only in the notes, as a register's margin has them.
TEST(ParishRecordMapper, PriestAndCauseComeFromTheNotesWhenThePageGaveNone) {
  ParishRecordDto funeral;
  funeral.firstName = "Jan";
  funeral.lastName = "Kowalski";
  // Two labelled facts share one line: the cause ends at the comma and the priest follows his own
  // label. The notes themselves must stay whole, with the marker added after them.
  funeral.notes = QStringLiteral("Przyczyna zgonu: zawał serca, celebrans: ks. Adam Nowak");
  const Funeral f = ParishRecordMapper::toFuneral(funeral, "p1");
  EXPECT_EQ(f.causeOfDeath, QStringLiteral("zawał serca"));
  EXPECT_EQ(f.priestPerforming.value_or("-"), QStringLiteral("ks. Adam Nowak"));
  EXPECT_EQ(f.notes.value_or(""),
            QStringLiteral("Przyczyna zgonu: zawał serca, celebrans: ks. Adam Nowak (Wczytano ze zdjęcia)"));
  funeral.notes.reset();
  EXPECT_EQ(ParishRecordMapper::toFuneral(funeral, "p1").notes.value_or(""), QStringLiteral("Wczytano ze zdjęcia"));

  ParishRecordDto minister;
  minister.notes = QStringLiteral("Szafarz: ks. Piotr Wiśniewski");
  const Baptism b = ParishRecordMapper::toBaptism(minister, "p1");
  // A baptism keeps its priest in parts, so "ks." goes to the title and the rest splits into first
  // and last name. Marriages and communions keep the same text as one string.
  EXPECT_EQ(b.priest().title().value_or(""), QStringLiteral("ks."));
  EXPECT_EQ(b.priest().firstName() + ' ' + b.priest().lastName(), QStringLiteral("Piotr Wiśniewski"));
  EXPECT_EQ(ParishRecordMapper::toMarriage(minister, "p1").priestPerforming.value_or("-"),
            QStringLiteral("ks. Piotr Wiśniewski"));
  EXPECT_EQ(ParishRecordMapper::toFirstCommunion(minister, "p1").celebrantName.value_or("-"),
            QStringLiteral("ks. Piotr Wiśniewski"));
  minister.priestOrBishop = QStringLiteral("bp Jan Wątroba");
  EXPECT_EQ(ParishRecordMapper::toMarriage(minister, "p1").priestPerforming.value_or("-"), QStringLiteral("bp Jan Wątroba"))
      << "the page's own minister comes first";

  struct Case {
    const char *notes;
    std::optional<QString> priest, cause;
  };
  // A priest's name ends at a sentence's full stop or a semicolon, yet the dots of "o." and "ks.
  // prał." must not end it. "zmarł na" gives the words that follow, while a road accident and
  // cancer give a fixed phrase. "brak" contains the letters "rak" and must not be read as cancer.
  const Case cases[] = {
      {"Kapłan: o. Jan Góra. Pochowany na cmentarzu", QStringLiteral("o. Jan Góra"), std::nullopt},
      {"udzielił ks. prał. Jan Nowak; chrzestni obecni", QStringLiteral("ks. prał. Jan Nowak"), std::nullopt},
      {"biskup - Jan Wątroba", QStringLiteral("Jan Wątroba"), std::nullopt},
      {"zmarł na zapalenie płuc", std::nullopt, QStringLiteral("zapalenie płuc")},
      {"po wypadku? nie: wypadek drogowy", std::nullopt, QStringLiteral("Wypadek komunikacyjny")},
      {"brak sakramentów", std::nullopt, std::nullopt},
      {"chorował na raka płuc", std::nullopt, QStringLiteral("Choroba nowotworowa")},
      {"", std::nullopt, std::nullopt},
  };
  for (const Case &c : cases) {
    const QString notes = QString::fromUtf8(c.notes);
    // Optionals are compared whole, so an empty text would not pass where no value is expected.
    EXPECT_EQ(ParishRecordMapper::priestFromNotes(notes), c.priest) << c.notes;
    EXPECT_EQ(ParishRecordMapper::causeOfDeathFromNotes(notes), c.cause) << c.notes;
  }
}

// A batch is mapped within one millisecond; equal numbers would be skipped as duplicates.
TEST(ParishRecordMapper, UnnumberedRecordsOfABatchGetDistinctNumbersInEveryRegister) {
  ParishRecordDto blank;
  QSet<QString> numbers;
  for (int i = 0; i < 3; ++i) {
    numbers.insert(ParishRecordMapper::toBaptism(blank, "p1").baptismNumber());
    numbers.insert(ParishRecordMapper::toMarriage(blank, "p1").certificateNumber);
    numbers.insert(ParishRecordMapper::toFuneral(blank, "p1").funeralActNumber);
  }
  // Three rounds over three registers make nine numbers, and the set would merge equal ones. They
  // must differ across registers as well as within one.
  EXPECT_EQ(numbers.size(), 9);
  for (const auto &n : numbers) EXPECT_TRUE(n.startsWith("SKAN-")) << n.toStdString();
}

TEST(SingleRecordScan, CallsBackWithTheFirstRecordOrShowsTheFailure) {
  QLocale::setDefault(QLocale(QLocale::Polish));
  auto service = std::make_shared<ScanFakeService>();
  PrintParishLoader parish = []() -> QCoro::Task<std::optional<PrintParish>> {
    // The city expected in the recognition context below, "Kraków", can only come from the end of
    // this address.
    co_return PrintParish{"p1", QStringLiteral("Parafia św. Anny"), QStringLiteral("ul. Długa 1, 30-001 Kraków"),
                          std::nullopt, std::nullopt};
  };
  platform::state::ProviderContainer c(
      {recordRecognitionServiceProvider.overrideWithValue(std::static_pointer_cast<RecordRecognitionService>(service)),
       printParishProvider.overrideWithValue(parish)});
  ScanFakeDialogs dialogs;
  FileDialogs::setInstance(&dialogs);
  QWidget window;
  window.show();
  std::vector<ParishRecordDto> got;
  const auto onRecord = [&](const ParishRecordDto &r) { got.push_back(r); };

  // The dialog has no paths yet, so it reports a cancelled choice and the service must not be
  // asked.
  st::await(pickAndProcessSingleRecordOcr(&window, c, onRecord, "chrzest"));
  EXPECT_TRUE(service->seen.isEmpty()) << "no file chosen: nothing happens";

  // Nothing here creates this file and the fake service only notes its path, so delivering the
  // record must not depend on opening it.
  dialogs.paths = {"/tmp/skan.png"};
  ParishRecordDto second = scanBaptismRecord();
  second.firstName = "Drugi";
  // Two records are returned and just the first may reach the callback: got grows to one, with
  // "Zofia" and not "Drugi".
  service->answer.records = {scanBaptismRecord(), second};
  st::await(pickAndProcessSingleRecordOcr(&window, c, onRecord, "chrzest"));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].firstName.value_or(""), "Zofia");
  EXPECT_EQ(service->seen.back(), "/tmp/skan.png|chrzest");
  EXPECT_EQ(service->context.parishCity, QStringLiteral("Kraków"));
  // The language follows from the default locale set at the start of the test.
  EXPECT_EQ(service->context.languageCode, "pl");

  // Clearing the answer drops the two earlier records; left in place, they would come back along
  // with the error text.
  service->answer = {};
  service->answer.errorText = "nieczytelne";
  st::await(pickAndProcessSingleRecordOcr(&window, c, onRecord, "chrzest"));
  // There are two layers here: value() reads the current state, which itself may hold no
  // notification, so that is checked before its message is read.
  ASSERT_TRUE(SarvelToast::activeNotification().value().has_value());
  EXPECT_EQ(SarvelToast::activeNotification().value()->message, QStringLiteral("Nie udało się odczytać zdjęcia: nieczytelne"));
  // An exception takes a different path from an error text: the message speaks of processing the
  // file, and the exception's own text follows it.
  service->fail = true;
  st::await(pickAndProcessSingleRecordOcr(&window, c, onRecord, "chrzest"));
  EXPECT_EQ(SarvelToast::activeNotification().value()->message,
            QStringLiteral("Nie udało się przetworzyć pliku: uszkodzony plik"));
  // Neither failure may call back, so the count stays at the one record delivered earlier.
  EXPECT_EQ(got.size(), 1u);
  SarvelToast::dismiss();
  // The dialogs object is local to the test, so the shared pointer to it must be cleared before it
  // goes away.
  FileDialogs::setInstance(nullptr);
}
