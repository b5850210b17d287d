#include "ocr_record_fields.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringConverter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

namespace sarvel::ocrserver {

namespace {

enum class Kind {
  Skip, Act, BirthAct, FirstName, LastName, Person, PersonReversed, Parents, Father, Mother, Maiden, Godparents,
  Priest, Place, Notes, DateBirth, DateSacrament, DateDeath, Cause, Confirmation, Book, Page, Entry, School, Class,
  HusbandBirth, WifeBirth, Groom, Bride, Couple, Age, Amount, Time, Payment, WitnessParish, Children, PlaceAndDate,
  BirthPlace, ConfirmationNote, ConfirmationPlaceAndDate
};

// Plain label words: lower case, no diacritics, letters and blanks only.
// One letter without its diacritics, Polish, French or Italian ("ł" has none to take off).
QChar baseLetter(QChar c) {
  if (c == QChar(0x0142)) return QLatin1Char('l');
  if (c.unicode() < 0x80) return c;
  const QString d = c.decomposition();
  return d.isEmpty() || d.startsWith(QLatin1Char('<')) ? c : d.front();
}

QString plainWords(QString label) {
  label = label.toLower();
  for (QChar &c : label) c = baseLetter(c);
  static const QRegularExpression other(QStringLiteral("[^a-z ]"));
  label.replace(other, QStringLiteral(" "));
  return label.simplified();
}

struct Label {
  const char *words;
  Kind kind;
  // Taken at the start of a line without a colon or a gap after it: words
  // that do not begin ordinary sentences of an act.
  bool strong;
};

const Label kLabels[] = {
    {"nr aktu", Kind::Act, true}, {"numer aktu", Kind::Act, true}, {"akt nr", Kind::Act, true},
    {"nr aktu chrztu", Kind::Act, true}, {"akt chrztu nr", Kind::Act, true}, {"akt", Kind::Act, false},
    {"nr", Kind::Act, false}, {"numer", Kind::Act, false}, {"lp", Kind::Act, false}, {"l p", Kind::Act, false},
    {"nr biezacy", Kind::Act, false}, {"numer swiadectwa", Kind::Act, true}, {"nr swiadectwa", Kind::Act, true},
    {"nr pokwitowania", Kind::Act, true}, {"nr karty", Kind::Act, true}, {"nr wpisu", Kind::Act, true},
    {"numer aktu urodzenia", Kind::BirthAct, true}, {"nr aktu urodzenia", Kind::BirthAct, true},
    {"akt urodzenia", Kind::BirthAct, true}, {"akt urodzenia usc", Kind::BirthAct, true},
    {"akt usc", Kind::BirthAct, true}, {"usc", Kind::BirthAct, false},
    {"imie i nazwisko", Kind::Person, true}, {"imiona i nazwisko", Kind::Person, true},
    {"imie nazwisko", Kind::Person, false}, {"nazwisko i imie", Kind::PersonReversed, true},
    {"nazwisko i imiona", Kind::PersonReversed, true}, {"ochrzczony", Kind::Person, false},
    {"ochrzczona", Kind::Person, false}, {"dziecko", Kind::Person, false}, {"bierzmowany", Kind::Person, false},
    {"bierzmowana", Kind::Person, false}, {"zmarly", Kind::Person, false}, {"zmarla", Kind::Person, false},
    {"darczynca", Kind::Person, true}, {"ofiarodawca", Kind::Person, true},
    {"imie", Kind::FirstName, true}, {"imiona", Kind::FirstName, true}, {"nazwisko", Kind::LastName, true},
    {"nazwisko rodowe", Kind::Maiden, true}, {"rodowe", Kind::Maiden, false},
    {"nazwisko rodowe matki", Kind::Maiden, true},
    {"rodzice", Kind::Parents, true}, {"ojciec", Kind::Father, true}, {"matka", Kind::Mother, true},
    {"chrzestni", Kind::Godparents, true}, {"rodzice chrzestni", Kind::Godparents, true},
    {"ojciec chrzestny", Kind::Godparents, true}, {"matka chrzestna", Kind::Godparents, true},
    {"chrzestny", Kind::Godparents, true}, {"chrzestna", Kind::Godparents, true},
    {"swiadkowie", Kind::Godparents, true}, {"swiadek", Kind::Godparents, true},
    {"swiadkowie slubu", Kind::Godparents, true}, {"swiadek bierzmowania", Kind::Godparents, true},
    {"parafia swiadka", Kind::WitnessParish, true},
    {"szafarz", Kind::Priest, true}, {"kaplan", Kind::Priest, true}, {"celebrans", Kind::Priest, true},
    {"biskup", Kind::Priest, false}, {"ksiadz", Kind::Priest, false}, {"asystujacy", Kind::Priest, true},
    {"duchowny", Kind::Priest, true}, {"udzielajacy", Kind::Priest, true}, {"kaplan asystujacy", Kind::Priest, true},
    {"miejsce chrztu", Kind::Place, true},
    {"miejsce slubu", Kind::Place, true}, {"miejsce zamieszkania", Kind::Place, true}, {"miejsce pochowania", Kind::Place, true},
    {"miejsce pochowku", Kind::Place, true}, {"miejsce zgonu", Kind::Place, true}, {"cmentarz", Kind::Place, false},
    {"miejscowosc", Kind::Place, true}, {"zamieszkanie", Kind::Place, true}, {"zamieszkali", Kind::Place, true},
    {"adres", Kind::Place, true}, {"parafia", Kind::Place, false}, {"miejsce", Kind::Place, false},
    {"cel", Kind::Place, false}, {"przeznaczenie", Kind::Place, true},
    {"uwagi", Kind::Notes, true}, {"adnotacje", Kind::Notes, true}, {"notatki", Kind::Notes, true},
    {"data urodzenia", Kind::DateBirth, true}, {"urodzony", Kind::DateBirth, false}, {"urodzona", Kind::DateBirth, false},
    {"data ur", Kind::DateBirth, false},
    {"data", Kind::DateSacrament, false}, {"data chrztu", Kind::DateSacrament, true},
    {"data slubu", Kind::DateSacrament, true}, {"data bierzmowania", Kind::DateSacrament, true},
    {"data komunii", Kind::DateSacrament, true}, {"data i komunii", Kind::DateSacrament, true},
    {"data pierwszej komunii", Kind::DateSacrament, true}, {"data pogrzebu", Kind::DateSacrament, true},
    {"data ofiary", Kind::DateSacrament, true}, {"data mszy", Kind::DateSacrament, true},
    {"data wplaty", Kind::DateSacrament, true},
    {"data zgonu", Kind::DateDeath, true}, {"data smierci", Kind::DateDeath, true},
    {"data wydania", Kind::Skip, true}, {"data wystawienia", Kind::Skip, true}, {"wystawiono", Kind::Skip, false},
    {"przyczyna", Kind::Cause, false}, {"przyczyna zgonu", Kind::Cause, true}, {"przyczyna smierci", Kind::Cause, true},
    {"imie bierzmowania", Kind::Confirmation, true}, {"patron", Kind::Confirmation, false},
    {"imie patrona", Kind::Confirmation, true},
    {"ksiega", Kind::Book, false}, {"tom", Kind::Book, false}, {"strona", Kind::Page, false},
    {"pozycja", Kind::Entry, false}, {"szkola", Kind::School, true}, {"klasa", Kind::Class, true},
    {"data urodzenia meza", Kind::HusbandBirth, true}, {"data urodzenia narzeczonego", Kind::HusbandBirth, true},
    {"data urodzenia zony", Kind::WifeBirth, true}, {"data urodzenia narzeczonej", Kind::WifeBirth, true},
    {"nowozency", Kind::Couple, true}, {"malzonkowie", Kind::Couple, false},
    {"maz", Kind::Groom, true}, {"narzeczony", Kind::Groom, true}, {"pan mlody", Kind::Groom, true},
    {"zona", Kind::Bride, true}, {"narzeczona", Kind::Bride, true}, {"panna mloda", Kind::Bride, true},
    {"wiek", Kind::Age, false}, {"kwota", Kind::Amount, true}, {"godzina", Kind::Time, false},
    {"forma platnosci", Kind::Payment, true}, {"platnosc", Kind::Payment, false},
    {"sposob platnosci", Kind::Payment, true}, {"intencja", Kind::FirstName, true},
    {"tresc intencji", Kind::FirstName, true}, {"zamawiajacy", Kind::Father, true}, {"dzieci", Kind::Children, true},
    // The captions of the printed certificates, each over its box.
    {"imie imiona i nazwisko", Kind::Person, true}, {"imie imiona i nazwisko ochrzczonego", Kind::Person, true},
    {"imie imiona i nazwisko bierzmowanego", Kind::Person, true},
    {"imie imiona i nazwisko zmarlego", Kind::Person, true}, {"imie imiona i nazwisko meza", Kind::Groom, true},
    {"imie imiona i nazwisko zony", Kind::Bride, true}, {"imie ojca", Kind::Father, true},
    {"imie matki", Kind::Mother, true}, {"z domu", Kind::Maiden, true}, {"wyznanie", Kind::Skip, true},
    {"wyznanie ojca", Kind::Skip, true}, {"wyznanie matki", Kind::Skip, true},
    {"miejsce chrztu data", Kind::PlaceAndDate, true}, {"miejsce i data chrztu", Kind::PlaceAndDate, true},
    {"data i miejsce slubu", Kind::PlaceAndDate, true}, {"miejsce i data bierzmowania", Kind::PlaceAndDate, true},
    {"miejsce bierzmowania data", Kind::ConfirmationNote, true}, {"uwagi z ksiegi parafialnej", Kind::Notes, true},
    {"imie przyjete przy bierzmowaniu", Kind::Confirmation, true},
    {"biskup udzielajacy sakramentu", Kind::Priest, true}, {"kaplan odprawiajacy", Kind::Priest, true},
    {"swiadek meza", Kind::Godparents, true}, {"swiadek zony", Kind::Godparents, true},
    {"miejsce urodzenia", Kind::BirthPlace, true}, {"miejsce urodzenia meza", Kind::Skip, true},
    {"miejsce urodzenia zony", Kind::Skip, true}, {"miejsce smierci", Kind::Skip, true},
    {"miejscowosc i data", Kind::Skip, true}, {"podpis proboszcza", Kind::Skip, true}, {"podpis", Kind::Skip, false},
    // The same captions on a certificate printed in English.
    {"no", Kind::Act, false}, {"full name", Kind::Person, true}, {"full name of the baptized", Kind::Person, true},
    {"full name of the confirmed", Kind::Person, true}, {"full name of the deceased", Kind::Person, true},
    {"full name of the husband", Kind::Groom, true}, {"full name of the wife", Kind::Bride, true},
    {"father s name", Kind::Father, true}, {"mother s name", Kind::Mother, true}, {"maiden name", Kind::Maiden, true},
    {"religion", Kind::Skip, true}, {"father s religion", Kind::Skip, true}, {"mother s religion", Kind::Skip, true},
    {"date of birth", Kind::DateBirth, true}, {"date of death", Kind::DateDeath, true},
    {"place and date of baptism", Kind::PlaceAndDate, true},
    {"place and date of confirmation", Kind::ConfirmationPlaceAndDate, true},
    {"date and place of marriage", Kind::PlaceAndDate, true}, {"notes from parish register", Kind::Notes, true},
    {"confirmation name", Kind::Confirmation, true}, {"confirmation sponsor", Kind::Godparents, true},
    {"witness s parish", Kind::WitnessParish, true}, {"assisting priest", Kind::Priest, true},
    {"officiating priest", Kind::Priest, true}, {"bishop performing the sacrament", Kind::Priest, true},
    {"husband s witness", Kind::Godparents, true}, {"wife s witness", Kind::Godparents, true},
    {"husband s date of birth", Kind::HusbandBirth, true}, {"wife s date of birth", Kind::WifeBirth, true},
    {"husband s place of birth", Kind::Skip, true}, {"wife s place of birth", Kind::Skip, true},
    {"place of birth", Kind::BirthPlace, true}, {"place of death", Kind::Skip, true},
    {"funeral date", Kind::DateSacrament, true}, {"place of burial", Kind::Place, true},
    {"cemetery and burial place", Kind::Place, true}, {"cause of death", Kind::Cause, true},
    {"place and date", Kind::Skip, true}, {"parish priest signature", Kind::Skip, true},
    // And in Latin: the lines under the Polish and English captions, the captions of a Latin print.
    {"nomen et cognomen", Kind::Person, true}, {"nomen et cognomen baptizati", Kind::Person, true},
    {"nomen et cognomen confirmati", Kind::Person, true}, {"nomen et cognomen defuncti", Kind::Person, true},
    {"nomen et cognomen sponsi", Kind::Groom, true}, {"nomen et cognomen sponsae", Kind::Bride, true},
    {"nomen patris", Kind::Father, true}, {"nomen matris", Kind::Mother, true},
    {"nomen de nuptiis", Kind::Maiden, true}, {"nomen nativum matris", Kind::Maiden, true},
    {"religio", Kind::Skip, true}, {"religio patris", Kind::Skip, true}, {"religio matris", Kind::Skip, true},
    {"dies nativitatis", Kind::DateBirth, true}, {"dies mortis", Kind::DateDeath, true},
    {"dies nativitatis sponsi", Kind::HusbandBirth, true}, {"dies nativitatis sponsae", Kind::WifeBirth, true},
    {"locus nativitatis", Kind::BirthPlace, true}, {"locus nativitatis sponsi", Kind::Skip, true},
    {"locus nativitatis sponsae", Kind::Skip, true}, {"locus mortis", Kind::Skip, true},
    {"locus et dies baptismi", Kind::PlaceAndDate, true},
    {"locus et dies confirmationis", Kind::ConfirmationPlaceAndDate, true},
    {"dies et locus matrimonii", Kind::PlaceAndDate, true}, {"adnotationes marginales", Kind::Notes, true},
    {"nomen confirmationis", Kind::Confirmation, true}, {"testis confirmationis", Kind::Godparents, true},
    {"paroecia testis", Kind::WitnessParish, true}, {"sacerdos assistens", Kind::Priest, true},
    {"sacerdos celebrans", Kind::Priest, true}, {"episcopus minister", Kind::Priest, true},
    {"testis sponsi", Kind::Godparents, true}, {"testis sponsae", Kind::Godparents, true},
    {"dies sepulturae", Kind::DateSacrament, true}, {"locus sepulturae", Kind::Place, true},
    {"coemeterium et sepultura", Kind::Place, true}, {"coemeterium et locus sepulturae", Kind::Place, true},
    {"causa mortis", Kind::Cause, true}, {"locus et dies", Kind::Skip, true}, {"parochus", Kind::Skip, true},
    // Other books' and offices' wordings: participles, the register's name, abbreviations, Latin.
    {"numerus", Kind::Act, true}, {"num", Kind::Act, false}, {"nraktu", Kind::Act, true}, {"nrakt", Kind::Act, true},
    {"nr aktu zgonu", Kind::Act, true}, {"nr aktu malzenstwa", Kind::Act, true}, {"nr aktu slubu", Kind::Act, true},
    {"numer aktu zgonu", Kind::Act, true}, {"nr swiadectwa bierzmowania", Kind::Act, true},
    {"liczba porzadkowa", Kind::Act, true}, {"pozycja w ksiedze", Kind::Entry, true},
    {"karta", Kind::Page, false}, {"folium", Kind::Page, false}, {"str", Kind::Page, false},
    {"liber", Kind::Book, false}, {"tomus", Kind::Book, false},
    {"urodzony a", Kind::DateBirth, false}, {"dzien urodzenia", Kind::DateBirth, true},
    {"dzien i miesiac urodzenia", Kind::DateBirth, true}, {"data urodz", Kind::DateBirth, true},
    {"ur", Kind::DateBirth, false}, {"dies nativitatis", Kind::DateBirth, true}, {"natus", Kind::DateBirth, false},
    {"nata", Kind::DateBirth, false},
    {"ochrzczony a", Kind::DateSacrament, false}, {"ochrzcil", Kind::Priest, true}, {"chrzcil", Kind::Priest, true},
    {"dzien chrztu", Kind::DateSacrament, true}, {"dies baptismi", Kind::DateSacrament, true},
    {"data zawarcia malzenstwa", Kind::DateSacrament, true}, {"data zawarcia", Kind::DateSacrament, true},
    {"dzien slubu", Kind::DateSacrament, true}, {"dies matrimonii", Kind::DateSacrament, true},
    {"dies confirmationis", Kind::DateSacrament, true}, {"data bierzm", Kind::DateSacrament, true},
    {"data i komunii sw", Kind::DateSacrament, true}, {"data i komunii swietej", Kind::DateSacrament, true},
    {"dies primae communionis", Kind::DateSacrament, true}, {"dies sepulturae", Kind::DateSacrament, true},
    {"dzien pogrzebu", Kind::DateSacrament, true}, {"pogrzebany a", Kind::DateSacrament, false},
    {"dies mortis", Kind::DateDeath, true}, {"dies obitus", Kind::DateDeath, true}, {"zmarl a", Kind::DateDeath, false},
    {"dzien zgonu", Kind::DateDeath, true}, {"dzien smierci", Kind::DateDeath, true},
    {"imie i nazwisko dziecka", Kind::Person, true}, {"imie imiona i nazwisko", Kind::Person, true},
    {"imiona i nazwisko dziecka", Kind::Person, true}, {"nomen baptizati", Kind::Person, true},
    {"bierzmowany a", Kind::Person, true}, {"zmarly a", Kind::Person, true}, {"ochrzczony a dziecko", Kind::Person, true},
    {"zmarly a imie i nazwisko", Kind::Person, true}, {"nomen et cognomen", Kind::Person, true},
    {"nomen defuncti", Kind::Person, true}, {"confirmatus", Kind::Person, false}, {"defunctus", Kind::Person, false},
    {"nazwisko i imie dziecka", Kind::PersonReversed, true}, {"nazwisko imie", Kind::PersonReversed, false},
    {"pater", Kind::Father, true}, {"mater", Kind::Mother, true}, {"parentes", Kind::Parents, true},
    {"imie i nazwisko ojca", Kind::Father, true}, {"imie i nazwisko matki", Kind::Mother, true},
    {"matka z domu", Kind::Mother, true}, {"nazwisko panienskie", Kind::Maiden, true},
    {"nazwisko panienskie matki", Kind::Maiden, true}, {"nazwisko rodowe matki", Kind::Maiden, true},
    {"patrini", Kind::Godparents, true}, {"patrinus", Kind::Godparents, true}, {"matrina", Kind::Godparents, true},
    {"testes", Kind::Godparents, true}, {"testis", Kind::Godparents, true}, {"swiadkowie malzenstwa", Kind::Godparents, true},
    {"swiadek swiadkowie", Kind::Godparents, true}, {"swiadek bierzm", Kind::Godparents, true},
    {"paroecia testis", Kind::WitnessParish, true}, {"parafia swiadkow", Kind::WitnessParish, true},
    {"szafarz sakramentu", Kind::Priest, true}, {"szafarz chrztu", Kind::Priest, true}, {"minister", Kind::Priest, true},
    {"sacerdos", Kind::Priest, true}, {"celebrant", Kind::Priest, true}, {"asystowal", Kind::Priest, true},
    {"blogoslawil", Kind::Priest, true}, {"pogrzeb prowadzil", Kind::Priest, true}, {"pogrzebal", Kind::Priest, true},
    {"kaplan prowadzacy", Kind::Priest, true}, {"udzielil", Kind::Priest, true}, {"bierzmowal", Kind::Priest, true},
    {"przewodniczyl", Kind::Priest, true}, {"odprawil", Kind::Priest, true}, {"ksiadz asystujacy", Kind::Priest, true},
    {"miejsce pochowania zwlok", Kind::Place, true}, {"cmentarz miejsce pochowku", Kind::Place, true},
    {"locus sepulturae", Kind::Place, true}, {"locus", Kind::Place, false}, {"miejsce urodzenia dziecka", Kind::BirthPlace, true},
    {"locus nativitatis", Kind::BirthPlace, true}, {"miejscowosc urodzenia", Kind::BirthPlace, true},
    {"imie z bierzmowania", Kind::Confirmation, true}, {"imie z bierzm", Kind::Confirmation, true},
    {"imie bierzm", Kind::Confirmation, true}, {"nomen confirmationis", Kind::Confirmation, true},
    {"przyczyna smierci", Kind::Cause, true}, {"causa mortis", Kind::Cause, true}, {"choroba", Kind::Cause, false},
    {"aetas", Kind::Age, true}, {"wiek zmarlego", Kind::Age, true},
    {"annotationes", Kind::Notes, true}, {"adnotacje na marginesie", Kind::Notes, true}, {"notae", Kind::Notes, true},
    {"szkola podstawowa", Kind::School, true}, {"schola", Kind::School, true}, {"kl", Kind::Class, false},
    {"narzeczony a", Kind::Groom, true}, {"sponsus", Kind::Groom, true}, {"sponsa", Kind::Bride, true},
    {"maz imie i nazwisko", Kind::Groom, true}, {"zona imie i nazwisko", Kind::Bride, true},
    {"lp", Kind::Act, true}, {"l p", Kind::Act, true}, {"nr kol", Kind::Act, true}, {"nr porz", Kind::Act, true},
    // French and Italian, the other languages of this system's documents.
    {"n de l acte", Kind::Act, true}, {"acte", Kind::Act, false}, {"numero de l acte", Kind::Act, true}, {"n atto", Kind::Act, true},
    {"numero dell atto", Kind::Act, true}, {"numero atto", Kind::Act, true}, {"acte n", Kind::Act, true},
    {"nom et prenom", Kind::PersonReversed, true}, {"nom et prenoms", Kind::PersonReversed, true},
    {"prenom et nom", Kind::Person, true}, {"prenoms et nom", Kind::Person, true}, {"nome e cognome", Kind::Person, true},
    {"cognome e nome", Kind::PersonReversed, true}, {"prenom", Kind::FirstName, true}, {"prenoms", Kind::FirstName, true},
    {"cognome", Kind::LastName, true}, {"nom de famille", Kind::LastName, true},
    {"date de naissance", Kind::DateBirth, true}, {"data di nascita", Kind::DateBirth, true}, {"ne e le", Kind::DateBirth, false},
    {"lieu de naissance", Kind::BirthPlace, true}, {"luogo di nascita", Kind::BirthPlace, true},
    {"date du bapteme", Kind::DateSacrament, true}, {"data del battesimo", Kind::DateSacrament, true},
    {"date du mariage", Kind::DateSacrament, true}, {"data del matrimonio", Kind::DateSacrament, true},
    {"date de la confirmation", Kind::DateSacrament, true}, {"data della cresima", Kind::DateSacrament, true},
    {"date de la premiere communion", Kind::DateSacrament, true},
    {"data della prima comunione", Kind::DateSacrament, true}, {"date des obseques", Kind::DateSacrament, true},
    {"date des funerailles", Kind::DateSacrament, true}, {"data del funerale", Kind::DateSacrament, true},
    {"date et lieu du bapteme", Kind::PlaceAndDate, true}, {"lieu et date du bapteme", Kind::PlaceAndDate, true},
    {"data e luogo del battesimo", Kind::PlaceAndDate, true}, {"luogo e data del battesimo", Kind::PlaceAndDate, true},
    {"date et lieu du mariage", Kind::PlaceAndDate, true}, {"data e luogo del matrimonio", Kind::PlaceAndDate, true},
    {"date du deces", Kind::DateDeath, true}, {"date de deces", Kind::DateDeath, true},
    {"data del decesso", Kind::DateDeath, true}, {"data di morte", Kind::DateDeath, true},
    {"cause du deces", Kind::Cause, true}, {"causa del decesso", Kind::Cause, true}, {"causa di morte", Kind::Cause, true},
    {"pere", Kind::Father, true}, {"padre", Kind::Father, true}, {"nom du pere", Kind::Father, true},
    {"nome del padre", Kind::Father, true}, {"mere", Kind::Mother, true}, {"madre", Kind::Mother, true},
    {"nom de la mere", Kind::Mother, true}, {"nome della madre", Kind::Mother, true},
    {"nom de jeune fille", Kind::Maiden, true}, {"cognome da nubile", Kind::Maiden, true},
    {"parrain", Kind::Godparents, true}, {"marraine", Kind::Godparents, true}, {"parrain et marraine", Kind::Godparents, true},
    {"padrino", Kind::Godparents, true}, {"madrina", Kind::Godparents, true}, {"padrino e madrina", Kind::Godparents, true},
    {"padrini", Kind::Godparents, true}, {"temoins", Kind::Godparents, true}, {"temoin", Kind::Godparents, true},
    {"testimoni", Kind::Godparents, true}, {"testimone", Kind::Godparents, true},
    {"celebrant", Kind::Priest, true}, {"officiant", Kind::Priest, true}, {"pretre", Kind::Priest, true},
    {"ministre", Kind::Priest, true}, {"ministro", Kind::Priest, true}, {"celebrante", Kind::Priest, true},
    {"sacerdote", Kind::Priest, true}, {"lieu d inhumation", Kind::Place, true}, {"lieu de sepulture", Kind::Place, true},
    {"luogo di sepoltura", Kind::Place, true}, {"cimetiere", Kind::Place, false}, {"cimitero", Kind::Place, false},
    {"mentions marginales", Kind::Notes, true}, {"annotazioni marginali", Kind::Notes, true},
    {"annotazioni", Kind::Notes, true}, {"remarques", Kind::Notes, true}, {"osservazioni", Kind::Notes, true},
    {"nom de confirmation", Kind::Confirmation, true}, {"nome di cresima", Kind::Confirmation, true},
    {"epoux", Kind::Groom, true}, {"sposo", Kind::Groom, true}, {"epouse", Kind::Bride, true}, {"sposa", Kind::Bride, true},
    {"fait a", Kind::Skip, true}, {"signature du cure", Kind::Skip, true}, {"firma del parroco", Kind::Skip, true},
    {"lieu et date", Kind::Skip, true}, {"luogo e data", Kind::Skip, true}, {"sceau de la paroisse", Kind::Skip, true},
    {"sigillo della parrocchia", Kind::Skip, true},
    {"prenom du pere", Kind::Father, true}, {"prenom de la mere", Kind::Mother, true}, {"da nubile", Kind::Maiden, true},
    {"religione", Kind::Skip, true}, {"religion du pere", Kind::Skip, true}, {"religion de la mere", Kind::Skip, true},
    {"religione del padre", Kind::Skip, true}, {"religione della madre", Kind::Skip, true},
    {"lieu et date de naissance", Kind::Skip, true}, {"luogo e data di nascita", Kind::Skip, true},
};

// Words that qualify a caption without changing its field: the register's
// person or act ("Imię i nazwisko dziecka", "Data chrztu św.", "Nomen defuncti").
bool qualifierWord(const QString &w) {
  static const QSet<QString> words = {
      "dziecka", "ochrzczonego", "ochrzczonej", "zmarlego", "zmarlej", "bierzmowanego", "bierzmowanej",
      "sakramentu", "sw", "swietego", "swietej", "parafii", "parafialnej", "w", "ksiedze", "ksiegi", "aktu",
      "defuncti", "baptizati", "confirmati", "sponsi", "sponsae", "ej", "a", "ego", "pelne", "pelna", "imiona",
      "obrzadku", "lub", "oraz", "nr", "data", "dnia", "r", "rok", "roku",
      // French and Italian articles and a plural's "(s)".
      "s", "du", "de", "la", "le", "des", "del", "della", "di", "dell", "baptise", "baptisee", "defunt", "defunte",
      "confirme", "confirmee", "battezzato", "battezzata", "defunto", "defunta", "cresimato", "cresimata"};
  if (words.contains(w)) return true;
  // The person of a French or Italian caption, its "é" often read for a Polish letter ("Baptisć", "Dóćfunt").
  for (const char *stem : {"baptis", "battezz", "funt", "confirm", "cresim"})
    if (w.contains(QLatin1String(stem))) return true;
  return false;
}

struct LabelMatch {
  Kind kind = Kind::Skip;
  bool strong = false;
  int words = 0;  // how many words of the text the label takes
};

// A word read with one letter wrong, lost or added still names its label
// when the label's word is long enough not to be taken for another.
bool sameWord(const QString &read, const QString &label) {
  if (read == label) return true;
  // An abbreviated caption ("bierzm.", "urodz.", "nazw."): the word's start.
  if (read.size() >= 4 && read.size() < label.size() && label.startsWith(read)) return true;
  if (label.size() < 6 || std::abs(read.size() - label.size()) > 1) return false;
  qsizetype i = 0, j = 0;
  int edits = 0;
  while (i < read.size() && j < label.size()) {
    if (read[i] == label[j]) {
      ++i;
      ++j;
      continue;
    }
    if (++edits > 1) return false;
    if (read.size() > label.size()) ++i;
    else if (read.size() < label.size()) ++j;
    else {
      ++i;
      ++j;
    }
  }
  return edits + (read.size() - i) + (label.size() - j) <= 1;
}

// The longest label the words begin with.
std::optional<LabelMatch> labelAt(const QStringList &plain, qsizetype from = 0) {
  std::optional<LabelMatch> best;
  int bestExact = -1;
  for (const Label &label : kLabels) {
    const QStringList words = QString::fromLatin1(label.words).split(QLatin1Char(' '));
    if (from + words.size() > plain.size()) continue;
    bool same = true;
    int exact = 0;
    for (qsizetype i = 0; i < words.size() && same; ++i) {
      same = sameWord(plain[from + i], words[i]);
      exact += plain[from + i] == words[i] ? 1 : 0;
    }
    // The most words, and of those the fewest misreadings ("Narzeczona" is no "Narzeczony").
    if (same && (!best || words.size() > best->words || (words.size() == best->words && exact > bestExact))) {
      best = LabelMatch{label.kind, label.strong, int(words.size())};
      bestExact = exact;
    }
  }
  return best;
}

// ---- values

// A month's number by its name's start, Polish or Latin, in any case form
// ("lutego", "luty", "lut.", "februarii"); 0 for none.
int monthOf(const QString &word) {
  static const std::pair<const char *, int> stems[] = {
      {"stycz", 1}, {"lut", 2},   {"mar", 3},  {"kwie", 4},   {"maj", 5},   {"czerw", 6}, {"lip", 7},  {"sierp", 8},
      {"wrze", 9},  {"pazdz", 10}, {"listop", 11}, {"grud", 12}, {"ian", 1},  {"jan", 1},  {"febr", 2}, {"apr", 4},
      {"mai", 5},   {"iun", 6},   {"iul", 7},  {"aug", 8},    {"sept", 9},  {"oct", 10},  {"nov", 11}, {"dec", 12},
      // French and Italian, as this system prints them too.
      {"fevr", 2},  {"avr", 4},   {"juin", 6}, {"juil", 7},   {"aout", 8},  {"genn", 1},  {"febb", 2}, {"magg", 5},
      {"giug", 6},  {"lugl", 7},  {"agos", 8}, {"sett", 9},   {"ott", 10},  {"dic", 12}};
  if (word.size() < 3) return 0;
  // "février", "décembre" with their "é" read for a Polish letter ("fóvrier").
  if (word.size() >= 6 && word.front() == QLatin1Char('f') && word.mid(2, 3) == QLatin1String("vri")) return 2;
  if (word.size() >= 7 && word.front() == QLatin1Char('d') && word.mid(2, 4) == QLatin1String("cemb")) return 12;
  for (const auto &[stem, month] : stems)
    if (word.startsWith(QLatin1String(stem))) return month;
  return 0;
}

// A Roman month ("II", "XII"), also as small print misreads it ("IH", "Ill"); 0 for none.
int romanMonth(QString word) {
  word.replace(QLatin1Char('l'), QLatin1Char('i')).replace(QLatin1Char('1'), QLatin1Char('i'))
      .replace(QLatin1Char('|'), QLatin1Char('i')).replace(QStringLiteral("h"), QStringLiteral("ii"));
  static const QStringList numerals = {"i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix", "x", "xi", "xii"};
  return int(numerals.indexOf(word)) + 1;
}

// Lower case without diacritics, one letter for one, so that positions stay.
QString foldedText(const QString &value) {
  QString kept = value.toLower();
  for (QChar &c : kept) c = baseLetter(c);
  return kept;
}

struct DateAt {
  QString iso;
  qsizetype start = -1, length = 0;
};

// The first written date of a text as "YYYY-MM-DD": "2024-02-03", "3.02.2024",
// "3 lutego 2024 r.", "3 II 2024"; without a year ("3 II", "3 lutego") only
// under a heading's year. None when the text holds no date.
DateAt findDate(const QString &value, const QString &year = {}) {
  const QString kept = foldedText(value);
  auto out = [](const QString &y, int m, int d, const QRegularExpressionMatch &match) {
    if (m < 1 || m > 12 || d < 1 || d > 31) return DateAt{};
    return DateAt{QStringLiteral("%1-%2-%3").arg(y).arg(m, 2, 10, QLatin1Char('0')).arg(d, 2, 10, QLatin1Char('0')),
                  match.capturedStart(0), match.capturedLength(0)};
  };
  static const QRegularExpression iso(QStringLiteral("(\\d{4})-(\\d{1,2})-(\\d{1,2})"));
  static const QRegularExpression dotted(QStringLiteral("(\\d{1,2})\\s*[.\\-/]\\s*(\\d{1,2})\\s*[.\\-/]\\s*(\\d{4})"));
  static const QRegularExpression named(QStringLiteral("(\\d{1,2})\\.?\\s*([a-z]{3,}|[ivxlh][ivxlh1|]{0,3})\\.?\\s*[.\\-/]?\\s*(\\d{4})"));
  static const QRegularExpression dottedShort(QStringLiteral("(?<![\\d.])(\\d{1,2})\\s*\\.\\s*(\\d{1,2})\\.?(?![\\d.])"));
  static const QRegularExpression namedShort(QStringLiteral("(?<!\\d)(\\d{1,2})\\.?\\s*([a-z]{3,}|[ivxlh][ivxlh1|]{0,3})\\b"));
  DateAt best;
  auto consider = [&](const DateAt &d) {
    if (!d.iso.isEmpty() && (best.start < 0 || d.start < best.start)) best = d;
  };
  if (const auto m = iso.match(kept); m.hasMatch()) consider(out(m.captured(1), m.captured(2).toInt(), m.captured(3).toInt(), m));
  if (const auto m = dotted.match(kept); m.hasMatch())
    consider(out(m.captured(3), m.captured(2).toInt(), m.captured(1).toInt(), m));
  for (auto it = named.globalMatch(kept); it.hasNext();) {
    const auto m = it.next();
    const int month = m.captured(2).size() >= 3 && m.captured(2).front().isLetter() && monthOf(m.captured(2)) ? monthOf(m.captured(2))
                                                                                                            : romanMonth(m.captured(2));
    if (month) {
      consider(out(m.captured(3), month, m.captured(1).toInt(), m));
      break;
    }
  }
  if (best.start >= 0 || year.isEmpty()) return best;
  if (const auto m = dottedShort.match(kept); m.hasMatch()) consider(out(year, m.captured(2).toInt(), m.captured(1).toInt(), m));
  for (auto it = namedShort.globalMatch(kept); it.hasNext();) {
    const auto m = it.next();
    const int month = monthOf(m.captured(2)) ? monthOf(m.captured(2)) : romanMonth(m.captured(2));
    if (month) {
      consider(out(year, month, m.captured(1).toInt(), m));
      break;
    }
  }
  return best;
}

QString isoDate(const QString &value, const QString &year = {}) { return findDate(value, year).iso; }

// A value holding a date and something else ("Wadowice, 2.04.1990"): the
// date's text and the rest.
std::pair<QString, QString> splitDate(const QString &value, const QString &year = {}) {
  const DateAt d = findDate(value, year);
  if (d.start < 0) return {QString(), value};
  QString rest = QString(value).remove(d.start, d.length);
  static const QRegularExpression marks(QStringLiteral("^[\\s,;\\-–]+|[\\s,;\\-–]+$|\\s+r\\.?$"));
  rest.remove(marks);
  return {value.mid(d.start, d.length), rest.simplified()};
}

QString actNumberOf(const QString &value) {
  // "12/2024", "F-9/2024", "MRG-014/2024": a register's letters before the number stay with it.
  static const QRegularExpression number(
      QStringLiteral("((?:\\b[A-Z]{1,4}\\s*-\\s*)?[0-9][0-9A-Za-z]*(?:\\s*[/.\\-]\\s*[0-9A-Za-z]+)*)"));
  const auto m = number.match(value);
  if (!m.hasMatch()) return {};
  QString out = m.captured(1);
  out.remove(QLatin1Char(' '));
  return out;
}

QStringList wordsOf(const QString &value) {
  static const QRegularExpression spaces(QStringLiteral("\\s+"));
  return value.split(spaces, Qt::SkipEmptyParts);
}

// "Anna Kowalska z d. Nowak", "Anna z domu Nowak": the maiden name, else empty.
QString maidenOf(const QString &mother) {
  static const QRegularExpression maiden(
      QStringLiteral("\\b(?:z\\s*d\\.?|zd\\.|z\\s+domu|z\\s+dom\\.|née)\\s*([A-ZĄĆĘŁŃÓŚŹŻ][\\p{L}\\-]+)"));
  const auto m = maiden.match(mother);
  return m.hasMatch() ? m.captured(1) : QString();
}

// Several people in one cell: its lines, else its commas and semicolons, else " i ".
QStringList peopleOf(const QString &value) {
  static const QRegularExpression lines(QStringLiteral("\\s*\\n\\s*"));
  static const QRegularExpression marks(QStringLiteral("\\s*[,;]\\s*"));
  static const QRegularExpression conj(QStringLiteral("\\s+(?:i|oraz)\\s+"));
  QStringList out;
  for (const QString &line : value.split(lines, Qt::SkipEmptyParts)) {
    const QStringList byMark = line.split(marks, Qt::SkipEmptyParts);
    for (const QString &part : byMark)
      for (const QString &person : part.split(conj, Qt::SkipEmptyParts))
        if (!person.trimmed().isEmpty()) out << person.trimmed();
  }
  return out;
}

// Proper names of the Polish dictionary (hunspell-pl), to confirm a repaired
// reading; empty where the dictionary is not installed.
const QSet<QString> &dictionaryNames() {
  static const QSet<QString> names = [] {
    QSet<QString> out;
    for (const char *path : {"/usr/share/hunspell/pl_PL.dic", "/usr/share/myspell/dicts/pl_PL.dic"}) {
      QFile file(QString::fromLatin1(path));
      if (!file.open(QIODevice::ReadOnly)) continue;
      auto decode = QStringDecoder("ISO-8859-2");
      if (!decode.isValid()) break;
      const QString text = decode(file.readAll());
      for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        const qsizetype flags = line.indexOf(QLatin1Char('/'));
        const QStringView word = (flags < 0 ? line : line.first(flags)).trimmed();
        if (!word.isEmpty() && word.front().isUpper()) out.insert(word.toString());
      }
      break;
    }
    return out;
  }();
  return names;
}

// Marks Tesseract reads for Polish letters it does not know in small print.
const std::vector<std::pair<QChar, QStringList>> &letterLookalikes() {
  static const std::vector<std::pair<QChar, QStringList>> table = {
      {QLatin1Char('$'), {QStringLiteral("ś"), QStringLiteral("s"), QStringLiteral("Ś"), QStringLiteral("S")}},
      {QChar(0x00A7), {QStringLiteral("ś"), QStringLiteral("Ś")}},
      {QChar(0x20AC), {QStringLiteral("ę"), QStringLiteral("e")}},
      {QChar(0x00A2), {QStringLiteral("ć"), QStringLiteral("c")}},
      {QChar(0x00A3), {QStringLiteral("Ł"), QStringLiteral("ł")}},
      {QLatin1Char('|'), {QStringLiteral("l"), QStringLiteral("ł"), QStringLiteral("I")}},
  };
  return table;
}

// A name read with marks for letters: the one spelling of it the dictionary
// knows, else the word as read.
QString repairedName(const QString &word) {
  static const QRegularExpression marks(QStringLiteral("[^\\p{L}\\-]"));
  if (!word.contains(marks)) return word;
  const QSet<QString> &names = dictionaryNames();
  QStringList candidates{QString()};
  for (const QChar c : word) {
    QStringList letters{QString(c)};
    for (const auto &[mark, replacements] : letterLookalikes())
      if (c == mark) letters = replacements;
    QStringList next;
    for (const QString &head : candidates)
      for (const QString &letter : letters) next << head + letter;
    candidates = next;
    if (candidates.size() > 64) return word;
  }
  QString found;
  for (const QString &candidate : candidates)
    if (candidate != word && names.contains(candidate)) {
      if (!found.isEmpty() && found != candidate) return word;  // two names: no guess
      found = candidate;
    }
  return found.isEmpty() ? word : found;
}

// "ks. Jan Wiśniewski", "bp Damian Muskus", "o. Jan Góra": a clergyman's title
// and two to four names, each repaired where the dictionary confirms it; else empty.
QString clergyName(const QString &text) {
  static const QRegularExpression titled(
      QStringLiteral("^((?:ks|ksiądz|bp|abp|biskup|arcybiskup|kard|o)\\.?(?:\\s+(?:prał|kan|dr|prof|hab|mgr|lic)\\.)*)"
                     "\\s+(\\S+(?:\\s+\\S+){1,3})$"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
  const auto m = titled.match(text.simplified());
  if (!m.hasMatch()) return {};
  // "o" alone is a word of a sentence; the friar's title has its dot.
  if (m.captured(1).compare(QLatin1String("o"), Qt::CaseInsensitive) == 0) return {};
  QStringList names;
  for (const QString &word : wordsOf(m.captured(2))) {
    if (!word.front().isUpper()) return {};
    names << repairedName(word);
  }
  return m.captured(1) + QLatin1Char(' ') + names.join(QLatin1Char(' '));
}

// ---- records


class RecordBuilder {
 public:
  RecordBuilder(QString code, double confidence) : code_(std::move(code)), confidence_(confidence) { reset(); }

  bool hasAct() const { return record_.contains("act_number"); }
  void warn(const QString &warning) {
    if (!record_.contains("validation_warnings")) record_["validation_warnings"] = Json::array();
    record_["validation_warnings"].push_back(warning);
  }
  bool hasName() const { return record_.contains("first_name") || record_.contains("last_name"); }
  const QString &code() const { return code_; }
  // The year of the page's heading, for dates written without one ("3 II").
  void setYear(const QString &year) { year_ = year; }

  // One value under a caption naming two fields: a date and the rest, else
  // split at its last comma or slash ("SP nr 3 w Lipnicy, 3a").
  void putBoth(Kind first, Kind second, const QString &value) {
    const auto isDate = [](Kind k) {
      return k == Kind::DateBirth || k == Kind::DateSacrament || k == Kind::DateDeath || k == Kind::HusbandBirth ||
             k == Kind::WifeBirth;
    };
    const QString oneLine = value.simplified();
    if (isDate(first) || isDate(second)) {
      const Kind date = isDate(first) ? first : second;
      const Kind other = isDate(first) ? second : first;
      const auto [found, rest] = splitDate(oneLine, year_);
      if (!found.isEmpty()) put(date, found);
      put(other, rest);
      return;
    }
    static const QRegularExpression cut(QStringLiteral("\\s*[,/;]\\s*(?=[^,/;]*$)"));
    const auto m = cut.match(oneLine);
    if (!m.hasMatch()) {
      put(first, oneLine);
      return;
    }
    put(first, oneLine.left(m.capturedStart(0)));
    put(second, oneLine.mid(m.capturedEnd(0)));
  }
  bool hasFields(bool beyondAct) const {
    const std::size_t base = 3 + (beyondAct && hasAct() ? 1 : 0) + (record_.contains("validation_warnings") ? 1 : 0);
    return record_.size() > base || !record_["godparents_or_witnesses"].empty();
  }
  void flush(Json &records, bool beyondAct = false) {
    if (hasFields(beyondAct)) records.push_back(record_);
    reset();
  }

  void put(Kind kind, QString value) {
    value = value.trimmed();
    static const QRegularExpression leadingMarks(QStringLiteral("^[:;,.\\-–)|]+\\s*"));
    value.remove(leadingMarks);
    // A cell's end: commas and rules, and dots beyond an abbreviation's one.
    static const QRegularExpression trailingMarks(QStringLiteral("(?:\\s*(?:[,;:|\\-–]+|\\.{2,})|\\s+[ijl|!](?=\\s*$))+$"));
    value.remove(trailingMarks);
    // A rule read as a bracket or quote at the cell's edge.
    static const QRegularExpression quotes(QStringLiteral("^[\"„'`]+"));
    value.remove(quotes);
    if (value.endsWith(QLatin1Char(')')) && !value.contains(QLatin1Char('('))) value.chop(1);
    // A sentence's dot after a name ("ks. Józef Bąk."), not an abbreviation's.
    static const QRegularExpression sentenceDot(QStringLiteral("(?<=\\p{L}{3})\\.$"));
    if (kind != Kind::Notes) value.remove(sentenceDot);
    value = value.trimmed();
    if (value.isEmpty()) return;
    const QString oneLine = value.simplified();
    switch (kind) {
      case Kind::Skip: return;
      case Kind::Act: {
        const QString n = actNumberOf(value);
        if (!n.isEmpty()) setOnce("act_number", n);
        return;
      }
      case Kind::BirthAct: {
        const QString n = actNumberOf(value);
        addNote(QStringLiteral("USC: ") + (n.isEmpty() ? oneLine : n));
        return;
      }
      case Kind::FirstName: setOnce("first_name", oneLine); return;
      case Kind::LastName: setOnce("last_name", oneLine); return;
      case Kind::Person:
      case Kind::PersonReversed: {
        const QStringList w = wordsOf(oneLine);
        if (w.size() == 1) {
          setOnce(kind == Kind::Person ? "first_name" : "last_name", w.front());
        } else if (kind == Kind::Person) {
          setOnce("first_name", w.mid(0, w.size() - 1).join(QLatin1Char(' ')));
          setOnce("last_name", w.back());
        } else {
          setOnce("last_name", w.front());
          setOnce("first_name", w.mid(1).join(QLatin1Char(' ')));
        }
        return;
      }
      case Kind::Parents: {
        const QStringList people = peopleOf(value);
        if (!people.isEmpty()) put(Kind::Father, people.front());
        if (people.size() >= 2) put(Kind::Mother, people.mid(1).join(QLatin1Char(' ')));
        return;
      }
      case Kind::Father: setOnce(code_ == QLatin1String("slub") ? "father_name" : "father_name", oneLine); return;
      case Kind::Mother:
      case Kind::Bride: {
        setOnce("mother_name", oneLine);
        if (const QString maiden = maidenOf(oneLine); !maiden.isEmpty()) setOnce("mother_maiden_name", maiden);
        return;
      }
      case Kind::Maiden: setOnce("mother_maiden_name", oneLine); return;
      case Kind::Godparents:
        for (const QString &person : peopleOf(value)) record_["godparents_or_witnesses"].push_back(person);
        return;
      case Kind::Priest: setOnce("priest_or_bishop", oneLine); return;
      case Kind::Place: setOnce("place_or_parish", oneLine); return;
      case Kind::Notes: addNote(oneLine); return;
      case Kind::Children: addNote(QStringLiteral("Dzieci: ") + oneLine); return;
      case Kind::Age: addNote(QStringLiteral("Wiek: ") + oneLine); return;
      case Kind::Amount: addNote(oneLine); return;
      case Kind::Time: addNote(QStringLiteral("godz. ") + oneLine); return;
      case Kind::Payment: addNote(oneLine); return;
      case Kind::DateBirth: setDate("date_of_birth", value); return;
      case Kind::DateSacrament: setDate("date_of_sacrament", value); return;
      case Kind::DateDeath: setDate("date_of_death", value); return;
      case Kind::HusbandBirth: setDate("husband_birth_date", value); return;
      case Kind::WifeBirth: setDate("wife_birth_date", value); return;
      case Kind::Cause: setOnce("cause_of_death", oneLine); return;
      case Kind::Confirmation: setOnce("confirmation_name", oneLine); return;
      case Kind::Book: setOnce("book_number", oneLine); return;
      case Kind::Page: setOnce("page_number", oneLine); return;
      case Kind::Entry: setOnce("entry_number_in_book", oneLine); return;
      case Kind::School: setOnce("school_name", oneLine); return;
      case Kind::Class: setOnce("class_name", oneLine); return;
      case Kind::WitnessParish: setOnce("witness_origin_parish", oneLine); return;
      case Kind::Groom:
        if (code_ == QLatin1String("slub")) put(Kind::Person, value);
        else put(Kind::Father, value);
        return;
      case Kind::BirthPlace:
        // A baptism's place is where the child was born; elsewhere the place is the act's own.
        if (code_ == QLatin1String("chrzest")) setOnce("place_or_parish", oneLine);
        return;
      case Kind::ConfirmationNote: addNote(QStringLiteral("Bierzmowanie: ") + oneLine); return;
      case Kind::ConfirmationPlaceAndDate:
        // The confirmation's own place and day on its certificate, a note on another's.
        put(code_ == QLatin1String("bierzmowanie") ? Kind::PlaceAndDate : Kind::ConfirmationNote, value);
        return;
      case Kind::PlaceAndDate: {
        const auto [date, place] = splitDate(oneLine, year_);
        if (!date.isEmpty()) setDate("date_of_sacrament", date);
        if (!place.isEmpty()) setOnce("place_or_parish", place);
        return;
      }
      case Kind::Couple: {
        const QStringList people = peopleOf(value);
        if (!people.isEmpty()) put(Kind::Groom, people.front());
        if (people.size() >= 2) put(Kind::Bride, people.mid(1).join(QLatin1Char(' ')));
        return;
      }
    }
  }

  // A wrapped value's next line.
  void extend(Kind kind, const QString &more) {
    const char *key = scalarKey(kind);
    if (key && record_.contains(key)) {
      record_[key] = record_[key].get<QString>() + QLatin1Char(' ') + more.simplified();
      return;
    }
  }

 private:
  static const char *scalarKey(Kind kind) {
    switch (kind) {
      case Kind::Notes: return "notes";
      case Kind::Place: return "place_or_parish";
      case Kind::Priest: return "priest_or_bishop";
      case Kind::Cause: return "cause_of_death";
      case Kind::School: return "school_name";
      case Kind::FirstName: return "first_name";
      default: return nullptr;
    }
  }
  void reset() {
    record_ = Json::object();
    record_["sacrament_type"] = code_;
    record_["confidence"] = confidence_;
    record_["godparents_or_witnesses"] = Json::array();
  }
  void setOnce(const char *key, const QString &value) {
    if (!record_.contains(key) && !value.isEmpty()) record_[key] = value;
  }
  void setDate(const char *key, const QString &value) {
    const QString iso = isoDate(value, year_);
    if (!iso.isEmpty()) {
      setOnce(key, iso);
      return;
    }
    // Something stands there that is no date we can read: left empty for the reviewer, and said so.
    static const QRegularExpression attempt(QStringLiteral("\\d|\\p{L}{3,}"));
    if (!record_.contains(key) && value.contains(attempt)) warn(QStringLiteral("Nie odczytano daty (%1): \u201E%2\u201D").arg(dateCaption(key), value.simplified()));
  }
  static QString dateCaption(const char *key) {
    const QLatin1String k(key);
    if (k == QLatin1String("date_of_birth")) return QStringLiteral("urodzenia");
    if (k == QLatin1String("date_of_death")) return QStringLiteral("zgonu");
    if (k == QLatin1String("husband_birth_date")) return QStringLiteral("urodzenia męża");
    if (k == QLatin1String("wife_birth_date")) return QStringLiteral("urodzenia żony");
    return QStringLiteral("sakramentu");
  }
  void addNote(const QString &note) {
    if (note.isEmpty()) return;
    record_["notes"] = record_.contains("notes") ? record_["notes"].get<QString>() + QStringLiteral("; ") + note : note;
  }

  QString code_;
  double confidence_;
  QString year_;
  Json record_;
};

// ---- layout

struct Word {
  QRect box;
  QString text;
  QString plain;
};

struct Phrase {
  QRect box;
  QString text;
};

struct Line {
  std::vector<Word> words;
  QRect box;
  double centre = 0;
};

// Words of ink: the table's rules and the specks read as marks are dropped.
std::vector<Word> inkWords(const OcrPage &page) {
  static const QRegularExpression edges(QStringLiteral("^[|\\[\\]{}_]+|[|\\[\\]{}_]+$"));
  static const QRegularExpression alnum(QStringLiteral("[\\p{L}\\p{N}]"));
  std::vector<Word> out;
  for (const OcrWord &w : page.words) {
    QString text = w.text;
    if (text == QLatin1String("/")) {
      // Joins two captions of one column ("Szkoła / klasa", "Nr / Numerus").
      out.push_back({w.box, text, text});
      continue;
    }
    text.remove(edges);
    if (!text.contains(alnum)) continue;
    // Specks read as letters; a row's number stays, however faint.
    static const QRegularExpression digits(QStringLiteral("^\\d+\\.?$"));
    if (w.confidence < 20 && text.size() <= 2 && !digits.match(text).hasMatch()) continue;
    out.push_back({w.box, text, plainWords(text)});
  }
  return out;
}

int medianHeight(const std::vector<Word> &words) {
  if (words.empty()) return 20;
  std::vector<int> h;
  for (const Word &w : words) h.push_back(w.box.height());
  std::nth_element(h.begin(), h.begin() + qsizetype(h.size() / 2), h.end());
  return std::max(8, h[h.size() / 2]);
}

std::vector<Line> linesOf(std::vector<Word> words, int height) {
  std::sort(words.begin(), words.end(), [](const Word &a, const Word &b) { return a.box.center().y() < b.box.center().y(); });
  std::vector<Line> lines;
  for (Word &w : words) {
    const double cy = w.box.center().y();
    Line *home = nullptr;
    for (auto it = lines.rbegin(); it != lines.rend() && it - lines.rbegin() < 4; ++it)
      if (std::abs(it->centre - cy) < height * 0.5) {
        home = &*it;
        break;
      }
    if (!home) {
      lines.push_back({});
      home = &lines.back();
      home->box = w.box;
    }
    home->centre = (home->centre * double(home->words.size()) + cy) / double(home->words.size() + 1);
    home->box = home->box.united(w.box);
    home->words.push_back(std::move(w));
  }
  for (Line &l : lines)
    std::sort(l.words.begin(), l.words.end(), [](const Word &a, const Word &b) { return a.box.left() < b.box.left(); });
  std::sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) { return a.centre < b.centre; });
  return lines;
}

// A line's runs of words with no wide gap between them.
std::vector<Phrase> phrasesOf(const Line &line, int height) {
  std::vector<Phrase> out;
  for (const Word &w : line.words) {
    if (!out.empty() && w.box.left() - out.back().box.right() < height * 1.3) {
      out.back().text += QLatin1Char(' ') + w.text;
      out.back().box = out.back().box.united(w.box);
    } else {
      out.push_back({w.box, w.text});
    }
  }
  return out;
}

struct Column {
  Kind kind;
  QRect caption;
  Kind second = Kind::Skip;  // a caption naming two fields ("Szkoła / klasa") fills both
  int left = 0;  // the column's x range, from the gaps of the rows below
  int right = 0;
};

// The captions of a header row, each the longest label its words begin
// within one run of words ("Rodzice" and "Chrzestni" side by side stay two).
// `used` tells, for each word, whether a caption took it.
std::vector<Column> headerOfRuns(const std::vector<std::vector<const Word *>> &runs, std::vector<bool> *used = nullptr,
                                 int fewest = 3) {
  std::vector<Column> out;
  QStringList plain;
  std::vector<const Word *> at;
  std::vector<int> run;
  std::vector<std::size_t> wordOf;
  std::size_t wordIndex = 0;
  for (std::size_t r = 0; r < runs.size(); ++r)
    for (const Word *w : runs[r]) {
      for (const QString &p : w->plain.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        plain << p;
        at.push_back(w);
        run.push_back(int(r));
        wordOf.push_back(wordIndex);
      }
      ++wordIndex;
    }
  if (used) used->assign(wordIndex, false);
  int matched = 0, known = 0;
  std::vector<bool> runHasCaption(runs.size(), false);
  auto take = [&](qsizetype k, QRect &box) {
    box = box.united(at[std::size_t(k)]->box);
    if (used) (*used)[wordOf[std::size_t(k)]] = true;
    ++matched;
  };
  for (qsizetype i = 0; i < plain.size();) {
    qsizetype end = i;
    while (end < plain.size() && run[std::size_t(end)] == run[std::size_t(i)]) ++end;
    const auto label = labelAt(plain.mid(0, end), i);
    if (!label) {
      ++i;
      continue;
    }
    if (label->kind == Kind::Skip) {
      i += label->words;  // "Miejscowość i data": its "data" is no date's caption
      continue;
    }
    QRect box = at[std::size_t(i)]->box;
    for (qsizetype k = i; k < i + label->words; ++k) take(k, box);
    Column column{label->kind, box};
    i += label->words;
    // The rest of the caption: words that qualify it, and a second field after "/".
    while (i < end) {
      if (plain[i] == QLatin1String("/") && i + 1 < end) {
        const auto other = labelAt(plain.mid(0, end), i + 1);
        if (!other) {
          take(i++, column.caption);
          continue;
        }
        take(i, column.caption);
        for (qsizetype k = i + 1; k < i + 1 + other->words; ++k) take(k, column.caption);
        if (other->kind != column.kind && other->kind != Kind::Skip && column.second == Kind::Skip) column.second = other->kind;
        i += 1 + other->words;
        continue;
      }
      // "Szkoła i klasa": a second field after "i" (a "/" read as "I").
      if ((plain[i] == QLatin1String("i") || plain[i] == QLatin1String("oraz")) && i + 1 < end &&
          column.second == Kind::Skip) {
        const auto other = labelAt(plain.mid(0, end), i + 1);
        if (other && other->kind != column.kind && other->kind != Kind::Skip) {
          take(i, column.caption);
          for (qsizetype k = i + 1; k < i + 1 + other->words; ++k) take(k, column.caption);
          column.second = other->kind;
          i += 1 + other->words;
          continue;
        }
      }
      // A note in brackets qualifies its caption: "Matka (nazwisko rodowe)".
      if (at[std::size_t(i)]->text.startsWith(QLatin1Char('('))) {
        const Word *opened = at[std::size_t(i)];
        while (i < end) {
          const Word *w = at[std::size_t(i)];
          take(i++, column.caption);
          if (w->text.endsWith(QLatin1Char(')')) && (w != opened || w->text.size() > 1)) break;
        }
        continue;
      }
      if (qualifierWord(plain[i]) && !labelAt(plain.mid(0, end), i)) {
        take(i++, column.caption);
        continue;
      }
      break;
    }
    runHasCaption[std::size_t(run[std::size_t(i - 1)])] = true;
    out.push_back(column);
    ++known;
  }
  // A caption the office wrote its own way still bounds its column, so its
  // values do not run into the next one's.
  for (std::size_t r = 0; r < runs.size(); ++r) {
    if (runHasCaption[r] || runs[r].size() > 4) continue;
    QRect box = runs[r].front()->box;
    for (const Word *w : runs[r]) box = box.united(w->box);
    out.push_back({Kind::Skip, box});
    if (used)
      for (std::size_t k = 0; k < at.size(); ++k)
        if (run[k] == int(r)) (*used)[wordOf[k]] = true;
  }
  std::sort(out.begin(), out.end(), [](const Column &a, const Column &b) { return a.caption.left() < b.caption.left(); });
  std::vector<Kind> distinct;
  for (const Column &c : out)
    if (c.kind != Kind::Skip && std::find(distinct.begin(), distinct.end(), c.kind) == distinct.end()) distinct.push_back(c.kind);
  // Captions hold no dates: a sentence naming a day and a parish is no header.
  bool dated = false;
  for (const auto &r : runs)
    for (const Word *w : r) dated = dated || !findDate(w->text).iso.isEmpty();
  // A header row is mostly captions; one column's caption may carry a speck read under it.
  if (known < fewest || int(distinct.size()) < fewest || dated || (fewest > 1 && matched * 10 < plain.size() * 6)) return {};
  return out;
}

// A line's runs of words with no wide gap between them.
std::vector<std::vector<const Word *>> runsOf(const Line &line, int height) {
  std::vector<std::vector<const Word *>> runs;
  const Word *previous = nullptr;
  for (const Word &w : line.words) {
    if (!previous || w.box.left() - previous->box.right() >= height * 1.3) runs.emplace_back();
    runs.back().push_back(&w);
    previous = &w;
  }
  return runs;
}

std::vector<Column> headerOf(const Line &line, int height) { return headerOfRuns(runsOf(line, height)); }

// Captions wrapped onto two lines ("Data" over "urodzenia", "Imię i" over
// "nazwisko"): each word of the lower line joins the caption it stands
// under; the two are one header when every lower word ends in a caption.
std::vector<Column> twoLineHeaderOf(const Line &upper, const Line &lower, int height) {
  if (lower.centre - upper.centre > height * 2.5) return {};
  std::vector<std::vector<const Word *>> stacks = runsOf(upper, height);
  if (stacks.size() < 3) return {};  // a title over the header, not its first line
  std::vector<QRect> spans;
  for (const auto &stack : stacks) {
    QRect span = stack.front()->box;
    for (const Word *w : stack) span = span.united(w->box);
    spans.push_back(span);
  }
  std::vector<std::vector<const Word *>> below(stacks.size());
  for (const Word &w : lower.words) {
    std::size_t best = stacks.size();
    int bestOverlap = 0;
    for (std::size_t s = 0; s < spans.size(); ++s) {
      const int overlap = std::min(w.box.right(), spans[s].right()) - std::max(w.box.left(), spans[s].left());
      if (overlap > bestOverlap) {
        bestOverlap = overlap;
        best = s;
      }
    }
    if (best == stacks.size()) return {};  // a word under no caption: a row of values, not a caption's rest
    below[best].push_back(&w);
  }
  for (std::size_t s = 0; s < stacks.size(); ++s) stacks[s].insert(stacks[s].end(), below[s].begin(), below[s].end());
  std::vector<bool> used;
  std::vector<Column> columns = headerOfRuns(stacks, &used);
  if (columns.empty()) return {};
  // The lower line's words in the order the runs hold them: every one taken by a caption.
  std::size_t index = 0;
  for (std::size_t s = 0; s < stacks.size(); ++s)
    for (std::size_t k = 0; k < stacks[s].size(); ++k, ++index)
      if (k >= stacks[s].size() - below[s].size() && !used[index]) return {};
  return columns;
}

// Column borders where the rows leave the widest gap between two captions.
void placeColumns(std::vector<Column> &columns, const std::vector<Line> &rows, int pageRight) {
  std::vector<char> ink(std::size_t(std::max(pageRight, 1) + 2), 0);
  for (const Line &l : rows)
    for (const Word &w : l.words)
      for (int x = std::max(0, w.box.left()); x <= std::min(pageRight, w.box.right()); ++x) ink[std::size_t(x)] = 1;
  for (std::size_t i = 0; i + 1 < columns.size(); ++i) {
    const int from = columns[i].caption.center().x();
    const int to = columns[i + 1].caption.center().x();
    int bestStart = -1, bestLength = 0, runStart = -1;
    for (int x = from; x <= to; ++x) {
      const bool empty = x >= 0 && x < int(ink.size()) && !ink[std::size_t(x)];
      if (empty && runStart < 0) runStart = x;
      if ((!empty || x == to) && runStart >= 0) {
        const int end = empty ? x : x - 1;
        if (end - runStart + 1 > bestLength) {
          bestLength = end - runStart + 1;
          bestStart = runStart;
        }
        runStart = -1;
      }
    }
    const int border = bestLength > 0 ? bestStart + bestLength / 2
                                      : (columns[i].caption.right() + columns[i + 1].caption.left()) / 2;
    columns[i].right = border;
    columns[i + 1].left = border + 1;
  }
  if (!columns.empty()) {
    columns.front().left = std::numeric_limits<int>::min();
    columns.back().right = std::numeric_limits<int>::max();
  }
}

// The year a page's heading names ("Księga ochrzczonych 1950", "Rok 1950").
QString headingYear(const std::vector<Line> &lines, std::size_t before) {
  static const QRegularExpression year(QStringLiteral("\\b(1[5-9]\\d\\d|20\\d\\d)\\b"));
  for (std::size_t i = 0; i < before; ++i) {
    QString text;
    for (const Word &w : lines[i].words) text += w.text + QLatin1Char(' ');
    if (const auto m = year.match(text); m.hasMatch()) return m.captured(1);
  }
  return {};
}

// The columns of a table by the blank strips that run down its header and
// every row (a rule or not), each captioned by the header words above it on
// one or two lines; none when fewer than three captions name a field.
std::vector<Column> gapColumns(const std::vector<Line> &lines, std::size_t first, std::size_t last, int height) {
  // Dust read as a mark is no ink that closes a gap.
  const auto speck = [height](const Word &w) { return w.box.width() < height * 0.6 && w.box.height() < height * 0.6; };
  int minX = std::numeric_limits<int>::max(), maxX = 0;
  for (std::size_t i = first; i < lines.size(); ++i)
    for (const Word &w : lines[i].words) {
      if (speck(w)) continue;
      minX = std::min(minX, w.box.left());
      maxX = std::max(maxX, w.box.right());
    }
  if (maxX <= minX) return {};
  std::vector<char> ink(std::size_t(maxX - minX + 1), 0);
  for (std::size_t i = first; i < lines.size(); ++i)
    for (const Word &w : lines[i].words)
      if (!speck(w))
        for (int x = std::max(minX, w.box.left()); x <= std::min(maxX, w.box.right()); ++x) ink[std::size_t(x - minX)] = 1;
  const auto blank = [&](int x) { return x < minX || x > maxX || !ink[std::size_t(x - minX)]; };
  std::vector<std::pair<int, int>> spans;
  int start = minX, run = 0;
  for (int x = minX; x <= maxX + 1; ++x) {
    if (blank(x) && x <= maxX) {
      ++run;
      continue;
    }
    if (run >= height * 0.8 && x - run > start) {
      spans.push_back({start, x - run});
      start = x - run / 2;
    }
    run = 0;
  }
  spans.push_back({start, maxX});
  // The widest blank between two x, its middle; none when there is no blank.
  const auto border = [&](int from, int to) -> std::optional<int> {
    int bestStart = -1, bestLength = 0, at = -1;
    for (int x = from; x <= to + 1; ++x) {
      if (x <= to && blank(x)) {
        if (at < 0) at = x;
        continue;
      }
      if (at >= 0 && x - at > bestLength) {
        bestLength = x - at;
        bestStart = at;
      }
      at = -1;
    }
    if (bestLength <= 0) return std::nullopt;
    return bestStart + bestLength / 2;
  };
  std::vector<Column> out;
  int known = 0;
  for (std::size_t k = 0; k < spans.size(); ++k) {
    const int spanLeft = k == 0 ? std::numeric_limits<int>::min() : spans[k].first;
    const int spanRight = k + 1 == spans.size() ? std::numeric_limits<int>::max() : spans[k + 1].first - 1;
    std::vector<const Word *> caption;
    bool onUpperLine = false;
    for (std::size_t i = first; i <= last; ++i)
      for (const Word &w : lines[i].words)
        if (!speck(w) && w.box.center().x() >= spans[k].first && w.box.center().x() <= spans[k].second) {
          caption.push_back(&w);
          onUpperLine = onUpperLine || i == first;
        }
    // Only a caption's second line over the strip ("(nazwisko rodowe)" under "Matka"): the caption to its left goes on.
    if (!caption.empty() && !onUpperLine && !out.empty()) {
      out.back().right = spanRight;
      continue;
    }
    std::vector<Column> named;
    if (!caption.empty())
      for (const Column &c : headerOfRuns({caption}, nullptr, 1))
        if (c.kind != Kind::Skip) named.push_back(c);
    if (named.empty()) {
      // A strip with no caption over it: a value running past its column, or a wide gap between its words.
      if (caption.empty() && !out.empty()) {
        out.back().right = spanRight;
        continue;
      }
      Column column{Kind::Skip, QRect()};
      column.left = spanLeft;
      column.right = spanRight;
      out.push_back(column);
      continue;
    }
    // Two captions side by side over one strip (their columns' values touch):
    // split it between them. One over the other is one caption wrapped.
    std::sort(named.begin(), named.end(), [](const Column &a, const Column &b) { return a.caption.left() < b.caption.left(); });
    for (std::size_t j = 0; j + 1 < named.size();) {
      const bool sideBySide = named[j + 1].caption.left() > named[j].caption.right();
      if (sideBySide && named[j + 1].kind != named[j].kind) {
        ++j;
        continue;
      }
      named[j].caption = named[j].caption.united(named[j + 1].caption);
      if (named[j].second == Kind::Skip && named[j + 1].kind != named[j].kind) named[j].second = named[j + 1].kind;
      named.erase(named.begin() + qsizetype(j) + 1);
    }
    for (std::size_t j = 0; j < named.size(); ++j) {
      Column column = named[j];
      column.left = j == 0 ? spanLeft : out.back().right + 1;
      if (j + 1 == named.size()) {
        column.right = spanRight;
      } else {
        const int from = named[j].caption.center().x(), to = named[j + 1].caption.center().x();
        column.right = border(from, to).value_or((named[j].caption.right() + named[j + 1].caption.left()) / 2);
      }
      out.push_back(column);
      ++known;
    }
  }
  if (known < 3) return {};
  return out;
}

void readTable(const std::vector<Line> &lines, std::size_t headerFirst, std::size_t headerAt, std::vector<Column> columns,
               int pageRight, int height, RecordBuilder &builder, Json &records) {
  const std::vector<Line> rows(lines.begin() + qsizetype(headerAt) + 1, lines.end());
  // A caption's second line: the line under the header, close and without a digit (a row has its number).
  std::size_t captionsEnd = headerAt;
  if (headerAt == headerFirst && headerAt + 1 < lines.size() && lines[headerAt + 1].centre - lines[headerAt].centre < height * 2.5) {
    bool digit = false;
    for (const Word &w : lines[headerAt + 1].words)
      for (const QChar c : w.text) digit = digit || c.isDigit();
    if (!digit) captionsEnd = headerAt + 1;
  }
  if (std::vector<Column> byGaps = gapColumns(lines, headerFirst, captionsEnd, height); !byGaps.empty()) {
    columns = std::move(byGaps);
    headerAt = captionsEnd;
  } else {
    placeColumns(columns, rows, pageRight);
  }
  const std::vector<Line> body(lines.begin() + qsizetype(headerAt) + 1, lines.end());
  // A row begins with a value in the number column, or without one in the first named column.
  std::size_t anchor = columns.size();
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (columns[i].kind == Kind::Act) {
      anchor = i;
      break;
    }
  for (std::size_t i = 0; i < columns.size() && anchor == columns.size(); ++i)
    if (columns[i].kind != Kind::Skip) anchor = i;
  if (anchor == columns.size()) anchor = 0;
  const QString year = headingYear(lines, headerAt);
  builder.setYear(year);
  // "ur." beside a spouse's column is that spouse's birth date.
  Kind spouse = Kind::Skip;
  for (Column &c : columns) {
    if (c.kind == Kind::Groom || c.kind == Kind::Bride) spouse = c.kind;
    else if (c.kind == Kind::Person && builder.code() == QLatin1String("slub")) spouse = Kind::Groom;
    else if (c.kind == Kind::DateBirth && spouse != Kind::Skip) c.kind = spouse == Kind::Groom ? Kind::HusbandBirth : Kind::WifeBirth;
    else if (c.kind != Kind::Skip) spouse = Kind::Skip;
  }
  std::vector<QStringList> cells(columns.size());
  bool open = false;
  auto close = [&] {
    if (!open) return;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      QString value = cells[c].join(QLatin1Char('\n'));
      if (columns[c].kind == Kind::Act && !year.isEmpty() && QRegularExpression(QStringLiteral("^\\s*\\d+\\.?\\s*$")).match(value).hasMatch())
        value = value.trimmed().remove(QLatin1Char('.')) + QLatin1Char('/') + year;
      // A row's number that cannot be read stays empty, and the row says so.
      static const QRegularExpression digit(QStringLiteral("\\d"));
      if (columns[c].kind == Kind::Act && !value.trimmed().isEmpty() && !value.contains(digit))
        builder.warn(QStringLiteral("Nie odczytano numeru aktu: \u201E%1\u201D").arg(value.simplified()));
      if (columns[c].second != Kind::Skip) builder.putBoth(columns[c].kind, columns[c].second, value);
      else builder.put(columns[c].kind, value);
      cells[c].clear();
    }
    builder.flush(records, true);
    open = false;
  };
  for (const Line &line : body) {
    std::vector<QStringList> parts(columns.size());
    for (const Word &w : line.words) {
      const int x = w.box.center().x();
      for (std::size_t c = 0; c < columns.size(); ++c)
        if (x >= columns[c].left && x <= columns[c].right) {
          parts[c] << w.text;
          break;
        }
    }
    // A number column's value has a digit; a rule or a speck read there starts no act.
    static const QRegularExpression digit(QStringLiteral("\\d"));
    const bool starts = !parts[anchor].isEmpty() &&
                        (!open || columns[anchor].kind != Kind::Act || parts[anchor].join(QLatin1Char(' ')).contains(digit));
    if (starts) close();
    if (!starts && !open) continue;  // text between the header and the first act
    open = true;
    for (std::size_t c = 0; c < columns.size(); ++c)
      if (!parts[c].isEmpty()) cells[c] << parts[c].join(QLatin1Char(' '));
  }
  close();
}

// One labelled segment of a line: its label's kind and its value.
struct Segment {
  std::optional<Kind> kind;  // none: no label
  QString value;
  QRect box;
  Kind second = Kind::Skip;  // a caption naming two fields
};

// The fields a whole phrase captions, matched by its words: each part
// between "/" (a caption in two languages, or naming two fields), a note in
// brackets passed over ("Matka (nazwisko rodowe)", "Zmarły(a)"), words that
// only qualify it ("dziecka", "sakramentu") allowed. Empty when the phrase
// is no caption.
std::vector<Kind> captionKinds(const QString &text) {
  static const QRegularExpression brackets(QStringLiteral("\\([^)]*\\)?"));
  static const QRegularExpression digit(QStringLiteral("\\d"));
  if (text.contains(digit)) return {};  // "Akt nr 12/1950" is a caption with its value
  std::vector<Kind> kinds;
  bool any = false;
  for (QString part : text.split(QLatin1Char('/'))) {
    part.remove(brackets);
    QStringList words = plainWords(part).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) continue;
    qsizetype at = 0;
    while (at < words.size()) {
      const auto label = labelAt(words, at);
      if (!label) {
        const bool joiner = words[at] == QLatin1String("i") || words[at] == QLatin1String("oraz") ||
                            words[at] == QLatin1String("et") || words[at] == QLatin1String("e") ||
                            words[at] == QLatin1String("and");
        if (at > 0 && (qualifierWord(words[at]) || joiner)) {
          ++at;
          continue;
        }
        return {};
      }
      any = true;
      if (label->kind != Kind::Skip && std::find(kinds.begin(), kinds.end(), label->kind) == kinds.end())
        kinds.push_back(label->kind);
      at += label->words;
    }
  }
  if (any && kinds.empty()) kinds.push_back(Kind::Skip);
  return kinds;
}

// A line's labels and values: a label at a phrase's start (strong, or with a
// colon or the phrase's end after it) opens a segment that runs to the next.
std::vector<Segment> segmentsOf(const std::vector<Phrase> &phrases, bool &onlyLabels) {
  std::vector<Segment> out;
  onlyLabels = !phrases.empty();
  for (const Phrase &phrase : phrases) {
    if (!phrase.text.contains(QLatin1Char(':'))) {
      // "Data urodzenia / Dies nativitatis", "Szkoła / klasa": a caption over its box.
      const std::vector<Kind> kinds = captionKinds(phrase.text);
      if (!kinds.empty()) {
        out.push_back({kinds.front(), QString(), phrase.box, kinds.size() > 1 ? kinds[1] : Kind::Skip});
        continue;
      }
    }
    // Split the phrase further at every "Label:" inside it.
    static const QRegularExpression colon(QStringLiteral("\\s*:\\s*"));
    QString rest = phrase.text;
    bool first = true;
    while (!rest.isEmpty()) {
      const QStringList plain = plainWords(rest).split(QLatin1Char(' '), Qt::SkipEmptyParts);
      const auto label = labelAt(plain);
      bool taken = false;
      if (label) {
        // The label's words in the original text, and what follows them.
        qsizetype pos = 0;
        int seen = 0;
        static const QRegularExpression wordRe(QStringLiteral("[\\p{L}]+"));
        auto it = wordRe.globalMatch(rest);
        while (it.hasNext() && seen < label->words) {
          const auto m = it.next();
          // Count words the way plainWords splits them (letters only).
          pos = m.capturedEnd();
          ++seen;
        }
        QString after = rest.mid(pos);
        static const QRegularExpression dot(QStringLiteral("^\\.?"));
        const bool hasColon = after.trimmed().startsWith(QLatin1Char(':')) || after.trimmed().startsWith(QStringLiteral(".:"));
        const bool wholePhrase = after.trimmed().isEmpty();
        // On a page the gaps are seen, so a label without a colon or a gap
        // after it must be more than one word ("Świadek z innej parafii" is a note).
        const bool bare = label->strong && label->words >= 2;
        if (hasColon || wholePhrase || bare) {
          taken = true;
          after = after.trimmed();
          if (after.startsWith(QLatin1Char('.'))) after = after.mid(1).trimmed();
          if (after.startsWith(QLatin1Char(':'))) after = after.mid(1).trimmed();
          // The value runs to the next "Label:" on the line.
          static const QRegularExpression nextLabel(QStringLiteral("\\s([\\p{L}][\\p{L} .]{1,40}):"));
          qsizetype cut = -1;
          auto n = nextLabel.globalMatch(after);
          while (n.hasNext()) {
            const auto m = n.next();
            const auto l = labelAt(plainWords(m.captured(1)).split(QLatin1Char(' '), Qt::SkipEmptyParts));
            if (l && l->words == int(plainWords(m.captured(1)).split(QLatin1Char(' ')).size())) {
              cut = m.capturedStart(0);
              break;
            }
          }
          const QString value = cut >= 0 ? after.left(cut) : after;
          out.push_back({label->kind, value.trimmed(), phrase.box});
          if (!value.trimmed().isEmpty()) onlyLabels = false;
          rest = cut >= 0 ? after.mid(cut).trimmed() : QString();
        }
      }
      if (!taken) {
        // A phrase with no label: the value of the label before it on the line.
        onlyLabels = false;
        if (!out.empty() && !first) out.back().value += QLatin1Char(' ') + rest;
        else if (!out.empty()) out.back().value = (out.back().value + QLatin1Char(' ') + rest).trimmed();
        else out.push_back({std::nullopt, rest, phrase.box});
        rest.clear();
      }
      first = false;
    }
  }
  if (!out.empty() && !out.front().kind && out.size() == 1) onlyLabels = false;
  return out;
}

bool hasLabel(const std::vector<Phrase> &line) {
  bool onlyLabels = false;
  for (const Segment &s : segmentsOf(line, onlyLabels))
    if (s.kind) return true;
  return false;
}

// The print's size as the width of a letter: accents and descenders leave it be.
double letterWidthOf(const std::vector<Phrase> &line) {
  double width = 0;
  qsizetype letters = 0;
  for (const Phrase &p : line) {
    width += p.box.width();
    letters += p.text.size();
  }
  return letters > 0 ? width / double(letters) : 0;
}

void readLabelled(const std::vector<std::vector<Phrase>> &lines, int height, RecordBuilder &builder, Json &records) {
  std::optional<Kind> last;
  int lastValueLeft = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    bool onlyLabels = false;
    std::vector<Segment> segments = segmentsOf(lines[i], onlyLabels);
    if (segments.empty()) continue;
    if (onlyLabels) {
      // A row of captions over their boxes; small print between them (a
      // Latin caption, whose "Religio" reads like the English "Religion") is
      // passed over, and a caption whose box is empty has the next caption under it.
      std::size_t j = i + 1;
      while (j < lines.size() && height > 0 && letterWidthOf(lines[j]) < letterWidthOf(lines[i]) * 0.8) ++j;
      if (j < lines.size() && !hasLabel(lines[j])) {
        for (const Phrase &value : lines[j]) {
          const Segment *under = nullptr;
          int bestDistance = std::numeric_limits<int>::max();
          for (const Segment &s : segments) {
            const int d = std::abs(value.box.left() - s.box.left());
            if (d < bestDistance) {
              bestDistance = d;
              under = &s;
            }
          }
          if (!under || !under->kind) continue;
          // A value stands under its caption: text beside it (the parish's
          // address left of a lone "Nr") belongs to no caption of the row.
          const QRect column = under->box.adjusted(-height * 2, 0, height * 2, 0);
          if (value.box.right() < column.left() || value.box.left() > column.right()) continue;
          // Another act begins only after a whole one: a certificate's second number (its civil act) is no new act.
          if (*under->kind == Kind::Act && builder.hasAct() && builder.hasName() && !actNumberOf(value.text).isEmpty())
            builder.flush(records);
          if (under->second != Kind::Skip) builder.putBoth(*under->kind, under->second, value.text);
          else builder.put(*under->kind, value.text);
        }
        i = j;
      }
      last.reset();
      continue;
    }
    if (!segments.front().kind) {
      // A line with no label: a wrapped value, when it starts where that value started.
      const Segment &s = segments.front();
      // Not after a blank: the place and day of issue under the last box are no part of its value.
      const bool close = i > 0 && lines[i].front().box.top() - lines[i - 1].front().box.bottom() < height * 1.6;
      if (last && close && std::abs(lines[i].front().box.left() - lastValueLeft) < height * 2)
        builder.extend(*last, s.value);
      segments.erase(segments.begin());
      if (segments.empty()) continue;
    }
    for (const Segment &s : segments) {
      if (!s.kind) continue;
      if (*s.kind == Kind::Act && builder.hasAct() && builder.hasName() && !actNumberOf(s.value).isEmpty())
        builder.flush(records);
      builder.put(*s.kind, s.value);
      last = s.kind;
    }
    // Where the last value began: the phrase after the label's, else the label's own.
    lastValueLeft = lines[i].size() >= 2 ? lines[i].back().box.left() : lines[i].front().box.left();
  }
}

// A first communion memento prints its values in sentences, not under
// captions: "Dnia 12 maja 2024 roku", "w Kościele Parafialnym pw. …", the
// child under "… przystąpił(a):", "Ochrzczony(a) dnia … w parafii: …".
void readSentences(const std::vector<Line> &lines, const std::vector<std::vector<Phrase>> &phrased,
                   RecordBuilder &builder) {
  constexpr auto ci = QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
  static const QRegularExpression day(QStringLiteral("^Dnia\\s+(\\d{1,2}\\s+\\p{L}+\\s+\\d{4})\\b"), ci);
  static const QRegularExpression church(
      QStringLiteral("^w\\s+Ko[śs]ciele\\s+Parafialnym\\s+(?:pw\\.?\\s*|p\\.\\s*w\\.\\s*)?(.+)$"), ci);
  static const QRegularExpression received(QStringLiteral("przyst[ąa]pi[łl]"), ci);
  static const QRegularExpression baptised(QStringLiteral("^Ochrzczon\\S*\\s+dnia\\s+\\S.*$"), ci);
  QStringList texts;
  for (const Line &line : lines) {
    QStringList words;
    for (const Word &w : line.words) words << w.text;
    texts << words.join(QLatin1Char(' ')).simplified();
  }
  for (qsizetype i = 0; i < texts.size(); ++i) {
    const QString &t = texts[i];
    if (const auto m = day.match(t); m.hasMatch()) {
      builder.put(Kind::DateSacrament, m.captured(1));
    } else if (const auto c = church.match(t); c.hasMatch()) {
      builder.put(Kind::Place, c.captured(1));
    } else if (received.match(t).hasMatch() && t.endsWith(QLatin1Char(':')) && i + 1 < texts.size()) {
      builder.put(Kind::Person, texts[++i]);
    } else if (baptised.match(t).hasMatch()) {
      builder.put(Kind::Notes, t);
    }
  }
  // The celebrant signs it: his name under the signature line, by his title.
  for (const auto &line : phrased)
    for (const Phrase &p : line)
      if (const QString name = clergyName(p.text); !name.isEmpty()) builder.put(Kind::Priest, name);
}

// The lines of a certificate's header: those above its first caption other
// than the number box's own "Nr".
std::size_t headerEnd(const std::vector<std::vector<Phrase>> &lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    bool onlyLabels = false;
    for (const Segment &s : segmentsOf(lines[i], onlyLabels))
      if (s.kind && *s.kind != Kind::Act) return i;
  }
  return lines.size();
}

// A certificate's number box in the page's top right corner, found by its
// place and its shape ("MRG-014/2024") when its small caption is misread or
// shares a line with the parish's name.
QString headerNumber(const std::vector<std::vector<Phrase>> &lines, int pageRight) {
  static const QRegularExpression shape(
      QStringLiteral("^(?:[A-Z]{1,5}\\s*-\\s*)?\\d{1,6}[A-Za-z]?\\s*/\\s*(?:1[5-9]|20)\\d\\d$"));
  const std::size_t end = headerEnd(lines);
  for (std::size_t i = 0; i < end; ++i)
    for (const Phrase &p : lines[i])
      if (p.box.left() > pageRight * 0.6 && shape.match(p.text.trimmed()).hasMatch()) return actNumberOf(p.text);
  return {};
}

// Where the act stands in the books, under the number in its box: "Ks. III,
// s. 45, poz. 12" (book, page, entry; any of them may be missing).
void headerBookPlace(const std::vector<std::vector<Phrase>> &lines, int pageRight, RecordBuilder &builder) {
  static const QRegularExpression place(
      QStringLiteral("^(?:Ks\\.?\\s*([0-9]+[a-z]?|[IVXLCl|]+),?\\s*)?(?:s\\.\\s*(\\d+[a-z]?),?\\s*)?(?:poz\\.\\s*(\\d+[a-z]?))?$"));
  const std::size_t end = headerEnd(lines);
  for (std::size_t i = 0; i < end; ++i)
    for (const Phrase &p : lines[i]) {
      if (p.box.right() < pageRight * 0.6) continue;
      const auto m = place.match(p.text.simplified());
      // Two of the three at least: a lone "s. 4" is no act's place.
      if (!m.hasMatch() || int(!m.captured(1).isEmpty()) + int(!m.captured(2).isEmpty()) + int(!m.captured(3).isEmpty()) < 2)
        continue;
      // A Roman "III" small in print reads as "Ill".
      QString book = m.captured(1);
      if (!book.isEmpty() && !book.front().isDigit()) book.replace(QLatin1Char('l'), QLatin1Char('I')).replace(QLatin1Char('|'), QLatin1Char('I'));
      builder.put(Kind::Book, book);
      builder.put(Kind::Page, m.captured(2));
      builder.put(Kind::Entry, m.captured(3));
      return;
    }
}

// Lines under a header that are captions again: a certificate's rows of
// boxes ("Księga | Strona | Akt nr", then "Imię i nazwisko"...), not a table.
int captionRowsBelow(const std::vector<Line> &lines, std::size_t header, int height) {
  int rows = 0;
  for (std::size_t i = header + 1; i < lines.size(); ++i) {
    const std::vector<Phrase> phrases = phrasesOf(lines[i], height);
    bool all = !phrases.empty();
    for (const Phrase &p : phrases) {
      QString text = p.text;
      text.remove(QLatin1Char(':'));
      if (captionKinds(text).empty()) all = false;
    }
    if (all) ++rows;
  }
  return rows;
}

}  // namespace

Json recordsFromPages(const std::vector<OcrPage> &pages, const QString &registerCode, double confidence) {
  Json records = Json::array();
  for (const OcrPage &page : pages) {
    std::vector<Word> words = inkWords(page);
    if (words.empty()) continue;
    const int height = medianHeight(words);
    int pageRight = 0;
    for (const Word &w : words) pageRight = std::max(pageRight, w.box.right());
    const std::vector<Line> lines = linesOf(std::move(words), height);
    RecordBuilder builder(registerCode, confidence);
    bool table = false;
    for (std::size_t i = 0; i < lines.size() && !table; ++i) {
      // A header wrapped onto two lines is taken whole, before its upper line alone.
      std::size_t last = i + 1;
      std::vector<Column> columns = last < lines.size() ? twoLineHeaderOf(lines[i], lines[last], height) : std::vector<Column>{};
      if (columns.empty()) {
        last = i;
        columns = headerOf(lines[i], height);
      }
      if (columns.empty() || captionRowsBelow(lines, last, height) >= 2) continue;
      readTable(lines, i, last, std::move(columns), pageRight, height, builder, records);
      table = true;
    }
    if (table) continue;
    std::vector<std::vector<Phrase>> phrased;
    for (const Line &l : lines) phrased.push_back(phrasesOf(l, height));
    const std::size_t before = records.size();
    // One act on the page with no number under a caption: the header's number box.
    const auto withHeaderNumber = [&] {
      if (records.size() != before || builder.hasAct() || !builder.hasFields(false)) return;
      if (const QString number = headerNumber(phrased, pageRight); !number.isEmpty()) builder.put(Kind::Act, number);
      headerBookPlace(phrased, pageRight, builder);
    };
    readLabelled(phrased, height, builder, records);
    withHeaderNumber();
    builder.flush(records);
    if (records.size() == before) {
      readSentences(lines, phrased, builder);
      withHeaderNumber();
      builder.flush(records);
    }
  }
  return records;
}

}  // namespace sarvel::ocrserver
