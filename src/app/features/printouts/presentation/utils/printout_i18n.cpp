/*
 * Supplies the fixed wording of the printed documents in Polish, English, Italian, French and
 * Latin, and formats the parish's address and contact lines. Titles and field labels are looked up
 * by their Polish text in constant tables, while the standing phrases are picked by language
 * alone. What has no translation falls back to the caller's text or to Polish, so a lookup does
 * not fail. The tables are UTF-8 literals, turned into QString at each use. allTexts walks the
 * same tables, so a row added to them is listed there too.
 */
#include "features/printouts/presentation/utils/printout_i18n.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "core/utils/product_info.h"
#include "core/parish/domain/entities/parish_configuration.h"

namespace sarvel {

namespace {

// One document title in its languages. Rows are filled by position, so a text put in the wrong
// place compiles and shows up under another language.
struct PrintoutTitle {
  // In capitals, because getTitle upper-cases the title before comparing; a key with a small
  // letter would not be found.
  const char *key;
  // getTitle does not read this one: for Polish it hands back the caller's own title. It reaches
  // allTexts.
  const char *pl;
  const char *en;
  const char *it;
  const char *fr;
  const char *la;
};

// Keys spelt as the documents spell their titles ("POZA PARAFIĄ"), so that the
// consents find their translations.
const PrintoutTitle kPrintoutTitles[] = {
    {"ŚWIADECTWO CHRZTU ŚWIĘTEGO", "ŚWIADECTWO CHRZTU ŚWIĘTEGO", "CERTIFICATE OF BAPTISM", "CERTIFICATO DI BATTESIMO",
     "CERTIFICAT DE BAPTÊME", "TESTIMONIUM BAPTISMATIS"},
    {"ŚWIADECTWO CHRZTU", "ŚWIADECTWO CHRZTU", "CERTIFICATE OF BAPTISM", "CERTIFICATO DI BATTESIMO",
     "CERTIFICAT DE BAPTÊME", "TESTIMONIUM BAPTISMATIS"},
    {"KANCELARYJNA KARTA CHRZTU ŚWIĘTEGO", "KANCELARYJNA KARTA CHRZTU ŚWIĘTEGO", "BAPTISM OFFICE RECORD CARD",
     "SCHEDA D'UFFICIO DI BATTESIMO", "FICHE DE REGISTRE DE BAPTÊME", "CHARTA OFFICIALIS BAPTISMATIS"},
    {"WYCIĄG Z AKTU CHRZTU", "WYCIĄG Z AKTU CHRZTU", "EXTRACT FROM BAPTISM REGISTER",
     "ESTRATTO DAL REGISTRO DEI BATTESIMI", "EXTRAIT DU REGISTRE DES BAPTÊMES", "TESTIMONIUM BAPTISMATIS (AD SACRA)"},
    {"WYCIĄG Z AKTU CHRZTU DO ŚLUBU", "WYCIĄG Z AKTU CHRZTU (AD SACRA)", "EXTRACT FROM BAPTISM REGISTER (AD SACRA)",
     "ESTRATTO DAL REGISTRO DEI BATTESIMI (AD SACRA)", "EXTRAIT DU REGISTRE DES BAPTÊMES (AD SACRA)",
     "TESTIMONIUM BAPTISMATIS (AD SACRA)"},
    {"AD SACRA", "WYCIĄG Z AKTU CHRZTU (AD SACRA)", "EXTRACT FROM BAPTISM REGISTER (AD SACRA)",
     "ESTRATTO DAL REGISTRO DEI BATTESIMI (AD SACRA)", "EXTRAIT DU REGISTRE DES BAPTÊMES (AD SACRA)",
     "TESTIMONIUM BAPTISMATIS (AD SACRA)"},
    {"ŚWIADECTWO RODZICA CHRZESTNEGO", "ŚWIADECTWO RODZICA CHRZESTNEGO", "GODPARENT SPONSOR CERTIFICATE",
     "CERTIFICATO PER IL PADRINO / LA MADRINA", "CERTIFICAT DE PARRAINAGE", "TESTIMONIUM PATRINI / MATRINAE"},
    {"PRZYGOTOWANIE DO CHRZTU ŚWIĘTEGO", "PRZYGOTOWANIE DO CHRZTU ŚWIĘTEGO", "BAPTISM PREPARATION CERTIFICATE",
     "PREPARAZIONE AL SANTO BATTESIMO", "PRÉPARATION AU SAINT BAPTÊME", "PRAEPARATIO AD SANCTUM BAPTISMA"},
    {"ZGODA NA CHRZEST POZA PARAFIĄ", "ZGODA NA CHRZEST POZA PARAFIĄ", "PERMISSION FOR BAPTISM OUTSIDE PARISH",
     "AUTORIZZAZIONE AL BATTESIMO EXTRA-PARROCCHIALE", "AUTORISATION DE BAPTÊME HORS PAROISSE",
     "LICENTIA BAPTISMATIS EXTRA PAROECIAM"},
    {"ŚWIADECTWO MATKI CHRZESTNEJ", "ŚWIADECTWO MATKI CHRZESTNEJ", "GODMOTHER CERTIFICATE", "CERTIFICATO DELLA MADRINA",
     "CERTIFICAT DE MARRAINE", "TESTIMONIUM MATRINAE"},
    {"ŚWIADECTWO OJCA CHRZESTNEGO", "ŚWIADECTWO OJCA CHRZESTNEGO", "GODFATHER CERTIFICATE", "CERTIFICATO DEL PADRINO",
     "CERTIFICAT DE PARRAIN", "TESTIMONIUM PATRINI"},
    {"ŚWIADECTWO ŚWIADKA BIERZMOWANIA", "ŚWIADECTWO ŚWIADKA BIERZMOWANIA", "CONFIRMATION SPONSOR CERTIFICATE",
     "CERTIFICATO PER IL TESTIMONE DELLA CRESIMA", "CERTIFICAT POUR LE TÉMOIN DE CONFIRMATION",
     "TESTIMONIUM TESTIS CONFIRMATIONIS"},
    {"ŚWIADECTWO BIERZMOWANIA", "ŚWIADECTWO BIERZMOWANIA", "CERTIFICATE OF CONFIRMATION", "CERTIFICATO DI CRESIMA",
     "CERTIFICAT DE CONFIRMATION", "TESTIMONIUM CONFIRMATIONIS"},
    {"ZAŚWIADCZENIE DLA ŚWIADKA BIERZMOWANIA", "ZAŚWIADCZENIE ŚWIADKA BIERZMOWANIA", "CONFIRMATION SPONSOR CERTIFICATE",
     "CERTIFICATO PER IL TESTIMONE DELLA CRESIMA", "CERTIFICAT POUR LE TÉMOIN DE CONFIRMATION",
     "TESTIMONIUM TESTIS CONFIRMATIONIS"},
    {"ZAŚWIADCZENIE ŚWIADKA BIERZMOWANIA", "ZAŚWIADCZENIE ŚWIADKA BIERZMOWANIA", "CONFIRMATION SPONSOR CERTIFICATE",
     "CERTIFICATO PER IL TESTIMONE DELLA CRESIMA", "CERTIFICAT POUR LE TÉMOIN DE CONFIRMATION",
     "TESTIMONIUM TESTIS CONFIRMATIONIS"},
    {"ŚWIADECTWO ŚLUBU", "ŚWIADECTWO ŚLUBU", "CERTIFICATE OF MARRIAGE", "CERTIFICATO DI MATRIMONIO",
     "CERTIFICAT DE MARIAGE", "TESTIMONIUM MATRIMONII"},
    {"ŚWIADECTWO MAŁŻEŃSTWA", "ŚWIADECTWO MAŁŻEŃSTWA", "CERTIFICATE OF MARRIAGE", "CERTIFICATO DI MATRIMONIO",
     "CERTIFICAT DE MARIAGE", "TESTIMONIUM MATRIMONII"},
    {"ZAWIADOMIENIE O ZAWARCIU MAŁŻEŃSTWA", "ZAWIADOMIENIE O ZAWARCIU MAŁŻEŃSTWA", "NOTIFICATION OF MARRIAGE",
     "NOTIFICA DI MATRIMONIO", "NOTIFICATION DE MARIAGE", "NOTIFICATIO DE CONTRACTO MATRIMONIO"},
    {"ŚWIADECTWO ZGONU", "ŚWIADECTWO ZGONU", "CERTIFICATE OF DEATH", "CERTIFICATO DI MORTE", "CERTIFICAT DE DÉCÈS",
     "TESTIMONIUM MORTIS"},
    {"ŚWIADECTWO POGRZEBU", "ŚWIADECTWO POGRZEBU", "CERTIFICATE OF FUNERAL", "CERTIFICATO DELLE ESEQUIE",
     "CERTIFICAT D'OBSÈQUES", "TESTIMONIUM SEPULTURAE"},
    {"ZGODA NA POGRZEB POZA PARAFIĄ", "ZGODA NA POGRZEB POZA PARAFIĄ", "PERMISSION FOR FUNERAL OUTSIDE PARISH",
     "AUTORIZZAZIONE ALLE ESEQUIE EXTRA-PARROCCHIALI", "AUTORISATION D'OBSÈQUES HORS PAROISSE",
     "LICENTIA SEPULTURAE EXTRA PAROECIAM"},
    {"PAMIĄTKA PIERWSZEJ KOMUNII ŚWIĘTEJ", "PAMIĄTKA PIERWSZEJ KOMUNII ŚWIĘTEJ", "FIRST HOLY COMMUNION SOUVENIR",
     "RICORDO DELLA PRIMA COMUNIONE", "SOUVENIR DE PREMIÈRE COMMUNION", "TESTIMONIUM PRIMAE SANCTAE COMMUNIONIS"},
    {"ŚWIADECTWO I KOMUNII ŚWIĘTEJ", "ŚWIADECTWO I KOMUNII ŚWIĘTEJ", "FIRST COMMUNION CERTIFICATE",
     "CERTIFICATO DI PRIMA COMUNIONE", "CERTIFICAT DE PREMIÈRE COMMUNION", "TESTIMONIUM PRIMAE SANCTAE COMMUNIONIS"},
    {"ZGODA NA I KOMUNIĘ ŚWIĘTĄ POZA PARAFIĄ", "ZGODA NA I KOMUNIĘ ŚWIĘTĄ POZA PARAFIĄ",
     "PERMISSION FOR FIRST COMMUNION OUTSIDE PARISH", "AUTORIZZAZIONE ALLA PRIMA COMUNIONE EXTRA-PARROCCHIALE",
     "AUTORISATION DE PREMIÈRE COMMUNION HORS PAROISSE", "LICENTIA PRIMAE COMMUNIONIS EXTRA PAROECIAM"},
    {"ZGODA NA PIERWSZĄ KOMUNIĘ POZA PARAFIĄ", "ZGODA NA PIERWSZĄ KOMUNIĘ POZA PARAFIĄ",
     "PERMISSION FOR FIRST COMMUNION OUTSIDE PARISH", "AUTORIZZAZIONE ALLA PRIMA COMUNIONE EXTRA-PARROCCHIALE",
     "AUTORISATION DE PREMIÈRE COMMUNION HORS PAROISSE", "LICENTIA PRIMAE COMMUNIONIS EXTRA PAROECIAM"},
    {"KARTOTEKA RODZIN", "KARTOTEKA RODZIN", "PARISH FAMILY REGISTRY", "REGISTRO DELLE FAMIGLIE",
     "REGISTRE DES FAMILLES", "REGISTRUM FAMILIARUM"},
};

// One field label, found by its Polish text. There is no Polish column, since the key is the
// Polish label itself.
struct PrintoutLabel {
  // Matched with its case and inner spaces as written; "imię ojca" does not find "Imię ojca".
  const char *key;
  const char *en;
  const char *it;
  const char *fr;
  // Serves twice: as the label of a Latin document and, where the row has no separate Latin line,
  // as the small line under the label in the other languages.
  const char *la;
  // The Latin line under the label; the Latin label when null.
  const char *lat;
};

// Searched from the top, so if a key were entered twice the first row would win. Several Polish
// wordings of one field have their own rows with the same translations, as in "Miejsce chrztu,
// data" and "Miejsce i data chrztu".
const PrintoutLabel kPrintoutLabels[] = {
    {"Imię (imiona) i nazwisko Ochrzczonego", "Full Name of the Baptized", "Nome e Cognome del Battezzato",
     "Prénom et Nom du Baptisé", "Nomen et Cognomen Baptizati", nullptr},
    {"Imię ojca", "Father's Name", "Nome del Padre", "Prénom du Père", "Nomen Patris", nullptr},
    {"Wyznanie ojca", "Father's Religion", "Religione del Padre", "Religion du Père", "Religio Patris", nullptr},
    {"Imię matki", "Mother's Name", "Nome della Madre", "Prénom de la Mère", "Nomen Matris", nullptr},
    // The mother's name by birth: "Nomen de Nuptiis" would read as her married name.
    {"z domu", "Maiden Name", "Da nubile", "Nom de jeune fille", "Nomen Nativum Matris", "Nomen Nativum Matris"},
    {"Wyznanie", "Religion", "Religione", "Religion", "Religio", nullptr},
    {"Miejsce i data urodzenia", "Place and Date of Birth", "Luogo e Data di Nascita", "Lieu et Date de Naissance",
     "Locus et Dies Nativitatis", nullptr},
    {"Miejsce chrztu, data", "Place and Date of Baptism", "Luogo e Data del Battesimo", "Lieu et Date du Baptême",
     "Locus et Dies Baptismi", nullptr},
    {"Miejsce i data chrztu", "Place and Date of Baptism", "Luogo e Data del Battesimo", "Lieu et Date du Baptême",
     "Locus et Dies Baptismi", nullptr},
    {"Miejsce Bierzmowania, data", "Place and Date of Confirmation", "Luogo e Data della Cresima",
     "Lieu et Date de Confirmation", "Locus et Dies Confirmationis", nullptr},
    {"Szafarz chrztu", "Minister of Baptism", "Ministro del Battesimo", "Ministre du Baptême", "Minister Baptismi",
     nullptr},
    {"Rodzice chrzestni", "Godparents", "Padrini", "Parrains", "Patrini", nullptr},
    {"Uwagi z księgi parafialnej", "Notes from Parish Register", "Note del Registro Parrocchiale",
     "Remarques du Registre Paroissial", "Adnotationes Marginales", nullptr},
    {"Imię (imiona) i nazwisko bierzmowanego", "Full Name of the Confirmed", "Nome e Cognome del Cresimato",
     "Prénom et Nom du Confirmé", "Nomen et Cognomen Confirmati", nullptr},
    {"Imię przyjęte przy bierzmowaniu", "Confirmation Name", "Nome di Cresima", "Nom de Confirmation",
     "Nomen Confirmationis", nullptr},
    {"Miejsce i data bierzmowania", "Place and Date of Confirmation", "Luogo e Data della Cresima",
     "Lieu et Date de la Confirmation", "Locus et Dies Confirmationis", nullptr},
    {"Świadek bierzmowania", "Confirmation Sponsor", "Testimone della Cresima", "Témoin de Confirmation",
     "Testis Confirmationis", nullptr},
    {"Szafarz bierzmowania", "Minister of Confirmation", "Ministro della Cresima", "Ministre de la Confirmation",
     "Minister Confirmationis", "Minister Confirmationis (Episcopus)"},
    {"Małżonek (Mąż)", "Husband", "Sposo", "Époux", "Sponsus", nullptr},
    {"Małżonka (Żona)", "Wife", "Sposa", "Épouse", "Sponsa", nullptr},
    {"Data i miejsce ślubu", "Date and Place of Marriage", "Data e Luogo del Matrimonio", "Date et Lieu du Mariage",
     "Dies et Locus Matrimonii", nullptr},
    {"Świadkowie ślubu", "Marriage Witnesses", "Testimoni del Matrimonio", "Témoins du Mariage", "Testes Matrimonii",
     nullptr},
    {"Kapłan asystujący", "Assisting Priest", "Sacerdote Assistente", "Prêtre Assistant", "Sacerdos Assistens",
     nullptr},
    {"Imię i nazwisko zmarłego", "Full Name of the Deceased", "Nome e Cognome del Defunto", "Prénom et Nom du Défunt",
     "Nomen et Cognomen Defuncti", nullptr},
    {"Data i miejsce zgonu", "Date and Place of Death", "Data e Luogo del Decesso", "Date et Lieu du Décès",
     "Dies et Locus Mortis", nullptr},
    {"Data pogrzebu", "Funeral Date", "Data del Funerale", "Date des Obsèques", "Dies Sepulturae", nullptr},
    {"Cmentarz", "Cemetery", "Cimitero", "Cimetière", "Coemeterium", nullptr},
    {"Cmentarz i miejsce pochówku", "Cemetery and Burial Place", "Cimitero e Luogo di Sepoltura",
     "Cimetière et Lieu de Sépulture", "Coemeterium et Sepultura", "Coemeterium et Locus Sepulturae"},
    {"Wiek w chwili zgonu", "Age at Death", "Età al Decesso", "Âge au Décès", "Aetas", "Aetas Defuncti"},
    {"Zaopatrzony sakramentami", "Provided with Holy Sacraments", "Munito dei Santi Sacramenti",
     "Muni des Saints Sacrements", "Sacramentis Munitus", "Sanctis Sacramentis Munitus"},
    {"Biskup udzielający sakramentu", "Bishop Performing the Sacrament", "Vescovo Celebrante", "Évêque Célébrant",
     "Episcopus Minister", nullptr},
    {"Data urodzenia", "Date of Birth", "Data di Nascita", "Date de Naissance", "Dies Nativitatis", nullptr},
    {"Data urodzenia męża", "Husband's Date of Birth", "Data di Nascita dello Sposo", "Date de Naissance de l'Époux",
     "Dies Nativitatis Sponsi", nullptr},
    {"Data urodzenia żony", "Wife's Date of Birth", "Data di Nascita della Sposa", "Date de Naissance de l'Épouse",
     "Dies Nativitatis Sponsae", nullptr},
    {"Data śmierci", "Date of Death", "Data del Decesso", "Date du Décès", "Dies Mortis", nullptr},
    {"Imię i nazwisko", "Full Name", "Nome e Cognome", "Prénom et Nom", "Nomen et Cognomen", nullptr},
    {"Imię (imiona) i nazwisko", "Full Name", "Nome e Cognome", "Prénom et Nom", "Nomen et Cognomen", nullptr},
    {"Imię (imiona) i nazwisko męża", "Full Name of the Husband", "Nome e Cognome dello Sposo",
     "Prénom et Nom de l'Époux", "Nomen et Cognomen Sponsi", nullptr},
    {"Imię (imiona) i nazwisko zmarłego", "Full Name of the Deceased", "Nome e Cognome del Defunto",
     "Prénom et Nom du Défunt", "Nomen et Cognomen Defuncti", nullptr},
    {"Imię (imiona) i nazwisko żony", "Full Name of the Wife", "Nome e Cognome della Sposa",
     "Prénom et Nom de l'Épouse", "Nomen et Cognomen Sponsae", nullptr},
    {"Kapłan odprawiający", "Officiating Priest", "Sacerdote Celebrante", "Prêtre Célébrant", "Sacerdos Celebrans",
     nullptr},
    {"Miejsce pochówku", "Place of Burial", "Luogo di Sepoltura", "Lieu de Sépulture", "Locus Sepulturae", nullptr},
    {"Miejsce urodzenia", "Place of Birth", "Luogo di Nascita", "Lieu de Naissance", "Locus Nativitatis", nullptr},
    {"Miejsce urodzenia męża", "Husband's Place of Birth", "Luogo di Nascita dello Sposo",
     "Lieu de Naissance de l'Époux", "Locus Nativitatis Sponsi", nullptr},
    {"Miejsce urodzenia żony", "Wife's Place of Birth", "Luogo di Nascita della Sposa",
     "Lieu de Naissance de l'Épouse", "Locus Nativitatis Sponsae", nullptr},
    {"Miejsce śmierci", "Place of Death", "Luogo del Decesso", "Lieu du Décès", "Locus Mortis", nullptr},
    {"Parafia świadka", "Witness's Parish", "Parrocchia del Testimone", "Paroisse du Témoin", "Paroecia Testis",
     nullptr},
    {"Przyczyna śmierci", "Cause of Death", "Causa della Morte", "Cause du Décès", "Causa Mortis", nullptr},
    {"Świadek męża", "Husband's Witness", "Testimone dello Sposo", "Témoin de l'Époux", "Testis Sponsi", nullptr},
    {"Świadek żony", "Wife's Witness", "Testimone della Sposa", "Témoin de l'Épouse", "Testis Sponsae", nullptr},
    {"Adres zamieszkania", "Residential Address", "Indirizzo di Residenza", "Adresse de Résidence", "Domicilium",
     nullptr},
    {"Data i miejsce urodzenia", "Date and Place of Birth", "Data e Luogo di Nascita", "Date et Lieu de Naissance",
     "Dies et Locus Nativitatis", nullptr},
    {"Imię i nazwisko dziecka", "Child's Full Name", "Nome e Cognome del Bambino", "Prénom et Nom de l'Enfant",
     "Nomen et Cognomen Infantis", nullptr},
    {"Ojciec", "Father", "Padre", "Père", "Pater", nullptr},
    {"Matka", "Mother", "Madre", "Mère", "Mater", nullptr},
    {"Adres zamieszkania rodziców", "Parents' Address", "Indirizzo dei Genitori", "Adresse des Parents",
     "Domicilium Parentum", nullptr},
    {"Parafia sprawowania chrztu świętego", "Parish of the Baptism", "Parrocchia del Battesimo", "Paroisse du Baptême",
     "Paroecia Destinationis", nullptr},
    {"Imię i nazwisko zmarłego(ej)", "Full Name of the Deceased", "Nome e Cognome del Defunto",
     "Prénom et Nom du Défunt", "Nomen et Cognomen Defuncti", nullptr},
    {"Ostatnie miejsce zamieszkania", "Last Place of Residence", "Ultima Residenza", "Dernier Domicile",
     "Domicilium Defuncti", nullptr},
    {"Uwagi duszpasterskie", "Pastoral Notes", "Note Pastorali", "Remarques Pastorales", "Adnotationes", nullptr},
    {"Adres zamieszkania rodziców i dziecka", "Address of the Parents and the Child",
     "Indirizzo dei Genitori e del Bambino", "Adresse des Parents et de l'Enfant", "Domicilium Parentum et Infantis",
     nullptr},
    {"Chrzest święty (data, parafia chrztu)", "Holy Baptism (Date, Parish)", "Santo Battesimo (Data, Parrocchia)",
     "Saint Baptême (Date, Paroisse)", "Baptismus (Dies, Paroecia)", nullptr},
    {"Parafia sprawowania I Komunii Świętej", "Parish of the First Holy Communion", "Parrocchia della Prima Comunione",
     "Paroisse de la Première Communion", "Paroecia Destinationis", nullptr},
};

// Texts chosen by language: en, it, fr, la, then the Polish fallback.
struct PrintoutChoice {
  // The initialisers below follow this order, with Polish last; in the title rows Polish comes
  // straight after the key.
  const char *en;
  const char *it;
  const char *fr;
  const char *la;
  const char *pl;
};

// The English, Italian and French texts carry the Latin after the bullet; the Latin and Polish
// ones stand alone.
const PrintoutChoice kPlaceAndDate{"Place and date • Locus et dies", "Luogo e data • Locus et dies",
                                   "Lieu et date • Locus et dies", "Locus et dies", "Miejscowość i data"};
// The Polish text is also the mark of an unchanged role in getPriestRoleLabel. If it is reworded,
// roles holding the old wording are taken for custom ones and stay Polish in the other languages.
const PrintoutChoice kPriestRole{"Parish Priest signature • Parochus", "Firma del Parroco • Parochus",
                                 "Signature du curé • Parochus", "Parochus", "Podpis proboszcza"};
const PrintoutChoice kEmptyNotes{"No notes recorded in the register", "Nessuna annotazione nel registro",
                                 "Aucune remarque inscrite au registre", "Sine adnotationibus marginalibus",
                                 "Brak uwag w księdze"};
// The text ends without the web host; getOfficialFooter adds it after another bullet.
const PrintoutChoice kFooter{"Document generated by Sarvel • Digital Parish Office",
                             "Documento generato dal sistema Sarvel • Cancelleria Parrocchiale Digitale",
                             "Document généré par le système Sarvel • Chancellerie Paroissiale Numérique",
                             "Documentum generatum per systema Sarvel • Cancellaria Paroecialis Digitalis",
                             "Dokument wygenerowany w systemie Sarvel • Cyfrowa Kancelaria Parafialna"};
// A religion the record leaves empty.
const PrintoutChoice kDefaultReligion{"Roman Catholic", "Romano Cattolico", "Catholique Romain", "Romano-Catholicus",
                                      "Rzymskokatolickie"};

// The code is compared without regard to case, so "EN" gives English. It has to be the bare two
// letters: "en-US", "de" or an empty code all end at the Polish text.
QString printoutChoose(const PrintoutChoice &c, const QString &lang) {
  const QString l = lang.toLower();
  if (l == QLatin1String("en")) return QString::fromUtf8(c.en);
  if (l == QLatin1String("it")) return QString::fromUtf8(c.it);
  if (l == QLatin1String("fr")) return QString::fromUtf8(c.fr);
  if (l == QLatin1String("la")) return QString::fromUtf8(c.la);
  return QString::fromUtf8(c.pl);
}

// Finds the row of a Polish label, or null when the table has none. The pointer leads into a
// constant table and stays valid for the life of the program.
const PrintoutLabel *printoutLabel(const QString &label) {
  // Spaces around the label do not matter: " Cmentarz " finds the row "Cmentarz".
  const QString key = label.trimmed();
  for (const auto &row : kPrintoutLabels)
    if (key == QString::fromUtf8(row.key)) return &row;
  return nullptr;
}

// Expects the code already in small letters, as getTitle passes it. Null means that the table has
// no such language, and the caller then keeps the title it was given.
const char *printoutTitleIn(const PrintoutTitle &t, const QString &l) {
  if (l == QLatin1String("en")) return t.en;
  if (l == QLatin1String("it")) return t.it;
  if (l == QLatin1String("fr")) return t.fr;
  if (l == QLatin1String("la")) return t.la;
  return nullptr;
}

// True when `key` stands in `text` as whole words.
bool printoutHoldsWords(const QString &text, const QString &key) {
  // Takes the occurrences one by one until one is bounded on both sides. In "XAD SACRA AD SACRA"
  // the key "AD SACRA" is first found at 1 and refused because of the X before it; the next one,
  // at 10, ends with the text and is accepted.
  qsizetype at = text.indexOf(key);
  while (at >= 0) {
    const qsizetype end = at + key.size();
    // The start of the text counts as a boundary, and so does a bracket, a space or a dash. The
    // test at 0 comes first because at(-1) is out of range.
    const bool startOk = at == 0 || !text.at(at - 1).isLetterOrNumber();
    // The same for the end: the length is checked before the character behind the key is read.
    const bool endOk = end >= text.size() || !text.at(end).isLetterOrNumber();
    if (startOk && endOk) return true;
    // Goes on one character further, not behind the whole key, so an overlapping occurrence is not
    // passed over. At the end of the text indexOf gives -1 and the loop stops.
    at = text.indexOf(key, at + 1);
  }
  return false;
}

}  // namespace

// Translates a title that is a known key or holds one as whole words. The key's translation
// replaces the entire title, so anything written around the key is not carried over. Without a
// match the title comes back as it was given, not in capitals.
QString PrintoutI18n::getTitle(const QString &title, const QString &lang) {
  const QString l = lang.toLower();
  if (l == QLatin1String("pl")) return title;
  // Lets a title in ordinary letters match: "Świadectwo chrztu" becomes the key "ŚWIADECTWO
  // CHRZTU".
  const QString upper = title.toUpper();
  std::vector<const PrintoutTitle *> keys;
  for (const auto &t : kPrintoutTitles) keys.push_back(&t);
  // Longer keys are tried first, because a short one may stand inside a long one. "WYCIĄG Z AKTU
  // CHRZTU DO ŚLUBU" (29 characters) also holds "WYCIĄG Z AKTU CHRZTU" (20); tried first, the
  // short key would lose the "(AD SACRA)" of the translation. The stable sort leaves keys of equal
  // length in table order.
  std::stable_sort(keys.begin(), keys.end(), [](const PrintoutTitle *a, const PrintoutTitle *b) {
    // Lengths are taken from the QString, not from the UTF-8 bytes, where a letter such as "Ś"
    // would count twice.
    return QString::fromUtf8(a->key).size() > QString::fromUtf8(b->key).size();
  });
  for (const PrintoutTitle *t : keys) {
    const QString key = QString::fromUtf8(t->key);
    // The equality test only spares the search; a title equal to the key would pass the whole-word
    // test as well.
    if (upper != key && !printoutHoldsWords(upper, key)) continue;
    // The first key that matches settles the answer. For a language outside the table, such as
    // "de", the title is returned and no shorter key is tried.
    if (const char *text = printoutTitleIn(*t, l)) return QString::fromUtf8(text);
    return title;
  }
  return title;
}

// Translates a field label. Polish returns it untouched, spaces included, without a look at the
// table.
QString PrintoutI18n::getFieldLabel(const QString &label, const QString &lang) {
  const QString l = lang.toLower();
  if (l == QLatin1String("pl")) return label;
  const PrintoutLabel *row = printoutLabel(label);
  // A label outside the table is printed as the caller wrote it, in whatever language the document
  // is.
  if (!row) return label;
  if (l == QLatin1String("en")) return QString::fromUtf8(row->en);
  if (l == QLatin1String("it")) return QString::fromUtf8(row->it);
  if (l == QLatin1String("fr")) return QString::fromUtf8(row->fr);
  if (l == QLatin1String("la")) return QString::fromUtf8(row->la);
  // A language without a column keeps the caller's Polish label, in line with the Polish fallback
  // of printoutChoose.
  return label;
}

// Chooses the small line under a label. A known label gets its Latin line, except that Polish
// prefers the caller's own line and a Latin document shows a fixed phrase. For "Imię ojca" with an
// empty subLabel, "pl" and "en" both give "Nomen Patris", while "la" gives "In Nomine Domini".
QString PrintoutI18n::getFieldSubLabel(const QString &label, const QString &subLabel, const QString &lang) {
  const PrintoutLabel *row = printoutLabel(label);
  // This comes before the language is looked at, so a label outside the table keeps the caller's
  // line even in a Latin document.
  if (!row) return subLabel;
  // The separate line wins where a row has one: "Wiek w chwili zgonu" is labelled "Aetas" in
  // Latin, but the line under it elsewhere reads "Aetas Defuncti".
  const QString lat = QString::fromUtf8(row->lat ? row->lat : row->la);
  if (lat.isEmpty()) return subLabel;
  const QString l = lang.toLower();
  if (l == QLatin1String("pl")) return subLabel.isEmpty() ? lat : subLabel;
  // The label itself is already Latin here, so its Latin line would mostly repeat it.
  if (l == QLatin1String("la")) return QStringLiteral("In Nomine Domini");
  // In the other languages the table's line replaces the caller's, even when that one is not
  // empty. A language without a column also ends here, with a Polish label above the Latin line.
  return lat;
}

QString PrintoutI18n::getPlaceAndDateLabel(const QString &lang) { return printoutChoose(kPlaceAndDate, lang); }

// The role may be null. A role the caller has worded is printed as it stands in every language;
// null, a blank one or the standard Polish wording gives the standard text of the document's
// language.
QString PrintoutI18n::getPriestRoleLabel(const QString *role, const QString &lang) {
  if (role && !role->trimmed().isEmpty() && *role != QString::fromUtf8(kPriestRole.pl)) return *role;
  return printoutChoose(kPriestRole, lang);
}

QString PrintoutI18n::getEmptyNotesText(const QString &lang) { return printoutChoose(kEmptyNotes, lang); }

QString PrintoutI18n::getOfficialFooter(const QString &lang) {
  QString host = productWebsite();
  // Only a scheme at the very start is cut, and only in small letters; a site given without one
  // stays as it is.
  host.remove(QRegularExpression(QStringLiteral("^https?://")));
  return printoutChoose(kFooter, lang) + QStringLiteral(" • ") + host;
}

// Joins town and date in the manner of each language. The date is taken as ready text and not
// reformatted: for town T and date D, French gives "T, le D", Latin "T, die D" and Polish "T, dn.
// D r.". Both parts are expected to be filled, since the separator is added regardless.
QString PrintoutI18n::formatCityAndDate(const QString &city, const QString &date, const QString &lang) {
  const QString l = lang.toLower();
  if (l == QLatin1String("en") || l == QLatin1String("it")) return city + QStringLiteral(", ") + date;
  if (l == QLatin1String("fr")) return city + QStringLiteral(", le ") + date;
  if (l == QLatin1String("la")) return city + QStringLiteral(", die ") + date;
  // Polish and any code not named above.
  return city + QStringLiteral(", dn. ") + date + QStringLiteral(" r.");
}

// Gathers the texts of the tables and the phrases into one list. A text that stands in several
// rows, or serves as both key and Polish title, appears as often as it is met.
QStringList PrintoutI18n::allTexts() {
  QStringList out;
  // Title rows fill all six columns, so there is no null to skip here.
  for (const auto &t : kPrintoutTitles)
    for (const char *s : {t.key, t.pl, t.en, t.it, t.fr, t.la}) out << QString::fromUtf8(s);
  // Labels need the null check: most rows leave the separate Latin line out, and a null would
  // otherwise add an empty string to the list.
  for (const auto &r : kPrintoutLabels)
    for (const char *s : {r.key, r.en, r.it, r.fr, r.la, r.lat})
      if (s) out << QString::fromUtf8(s);
  // This list is kept by hand: a new PrintoutChoice appears in allTexts only once its address is
  // added here.
  for (const PrintoutChoice *c : {&kPlaceAndDate, &kPriestRole, &kEmptyNotes, &kFooter, &kDefaultReligion})
    for (const char *s : {c->en, c->it, c->fr, c->la, c->pl}) out << QString::fromUtf8(s);
  // The Latin phrase is a literal of getFieldSubLabel, not a table entry, so the two places have
  // to be changed together.
  out << QStringLiteral("In Nomine Domini") << DocumentDefaults::placeHolderCity() << DocumentDefaults::noName();
  return out;
}

// The religion to print when the record has none. Unlike printoutChoose it does not fold the case,
// so "LA" gets the Polish text, as does any code not tested here.
QString DocumentDefaults::religion(const QString &lang) {
  // Compared exactly, as the marriage certificate names it.
  if (lang == QLatin1String("la")) return QString::fromUtf8(kDefaultReligion.la);
  if (lang == QLatin1String("en")) return QString::fromUtf8(kDefaultReligion.en);
  if (lang == QLatin1String("it")) return QString::fromUtf8(kDefaultReligion.it);
  if (lang == QLatin1String("fr")) return QString::fromUtf8(kDefaultReligion.fr);
  return QString::fromUtf8(kDefaultReligion.pl);
}

namespace {

// Makes an absent value and one of spaces alike, an empty string, so that the formatters need a
// single isEmpty() test.
QString printoutPart(const std::optional<QString> &value) {
  return value ? value->trimmed() : QString();
}

}  // namespace

// Builds the address on one line from the parts that are there. Street S, postal code P and town T
// give "S, P T"; without the code "S, T"; without the street "P T"; with nothing set, an empty
// string.
QString PrintoutFormatter::formatParishAddress(const ParishConfiguration &c) {
  QStringList parts;
  const QString street = printoutPart(c.addressStreet());
  if (!street.isEmpty()) parts << street;
  // Code and town are joined by a space first and then count as one part, so no comma comes
  // between them.
  QStringList town;
  for (const QString &p : {printoutPart(c.addressPostalCode()), printoutPart(c.addressCity())})
    if (!p.isEmpty()) town << p;
  if (!town.isEmpty()) parts << town.join(QLatin1Char(' '));
  return parts.join(QStringLiteral(", "));
}

// Lists telephone, e-mail and website in that order, with a bullet between those that are filled.
// A label is added only together with its value, so a missing item leaves neither a bare label nor
// a stray bullet, and with none of them the result is empty. The labels are the same in every
// language.
QString PrintoutFormatter::formatParishContacts(const ParishConfiguration &c) {
  QStringList items;
  if (const QString v = printoutPart(c.phoneNumber()); !v.isEmpty()) items << QStringLiteral("Tel: ") + v;
  if (const QString v = printoutPart(c.email()); !v.isEmpty()) items << QStringLiteral("Email: ") + v;
  if (const QString v = printoutPart(c.website()); !v.isEmpty()) items << QStringLiteral("www: ") + v;
  return items.join(QStringLiteral(" • "));
}

}  // namespace sarvel
