#include "features/ocr/presentation/dialogs/inline_edit_record_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <vector>

#include "core/widgets/app_dialog.h"
#include "core/widgets/liquid_hover_expand_button.h"
#include "l10n/generated/app_localizations.h"

namespace sarvel {

namespace {

struct EditorField {
  const char *caption;
  const char *name;
  const char *hint = nullptr;
  int share = 1;
};
using EditorRow = std::vector<EditorField>;
struct EditorSection {
  const char *title;
  std::vector<EditorRow> rows;
};

const char *const kDateHint = "RRRR-MM-DD lub DD.MM.RRRR|YYYY-MM-DD or DD.MM.YYYY|AAAA-MM-JJ ou JJ.MM.AAAA|AAAA-MM-GG o GG.MM.AAAA";

std::vector<EditorSection> editorSections(const QString &layout) {
  if (layout == QLatin1String("chrzest"))
    return {{"Dane ochrzczonego|Baptised person|Personne baptisée|Battezzato",
             {{{"Imię ochrzczonego|First name of the baptised|Prénom du baptisé|Nome del battezzato", "firstName"}, {"Nazwisko|Surname|Nom|Cognome", "lastName"}},
              {{"Data urodzenia|Date of birth|Date de naissance|Data di nascita", "dateOfBirth", kDateHint}, {"Miejscowość / Parafia chrztu|Place / Parish of baptism|Localité / Paroisse du baptême|Località / Parrocchia del battesimo", "placeOrParish"}}}},
            {"Rodzice i szafarz|Parents and minister|Parents et ministre|Genitori e ministro",
             {{{"Ojciec (imię i nazwisko)|Father (full name)|Père (nom complet)|Padre (nome e cognome)", "fatherName"}, {"Matka (imię)|Mother (first name)|Mère (prénom)|Madre (nome)", "motherName"}},
              {{"Nazwisko panieńskie matki|Mother's maiden name|Nom de jeune fille de la mère|Cognome da nubile della madre", "motherMaidenName"}, {"Szafarz chrztu (kapłan)|Minister of baptism (priest)|Ministre du baptême (prêtre)|Ministro del battesimo (sacerdote)", "priestOrBishop"}},
              {{"Rodzice chrzestni (oddzieleni przecinkami)|Godparents (separated by commas)|Parrain et marraine (séparés par des virgules)|Padrini (separati da virgole)", "godparentsOrWitnesses"}}}}};
  if (layout == QLatin1String("bierzmowanie"))
    return {{"Dane bierzmowanego|Confirmed person|Personne confirmée|Cresimato",
             {{{"Imię bierzmowanego|First name of the confirmed|Prénom du confirmé|Nome del cresimato", "firstName"}, {"Nazwisko|Surname|Nom|Cognome", "lastName"}},
              {{"Imię z bierzmowania (Patron)|Confirmation name (patron)|Nom de confirmation (patron)|Nome di cresima (patrono)", "confirmationName"}, {"Data urodzenia|Date of birth|Date de naissance|Data di nascita", "dateOfBirth"}}}},
            {"Świadek i szafarz sakramentu|Sponsor and minister of the sacrament|Parrain et ministre du sacrement|Padrino e ministro del sacramento",
             {{{"Świadek bierzmowania|Confirmation sponsor|Parrain de confirmation|Padrino di cresima", "godparentsOrWitnesses"}, {"Parafia pochodzenia świadka|Sponsor's home parish|Paroisse d'origine du parrain|Parrocchia di provenienza del padrino", "witnessOriginParish"}},
              {{"Szafarz (Biskup / Delegat)|Minister (bishop / delegate)|Ministre (évêque / délégué)|Ministro (vescovo / delegato)", "priestOrBishop"}, {"Kościół / Parafia bierzmowania|Church / Parish of confirmation|Église / Paroisse de la confirmation|Chiesa / Parrocchia della cresima", "placeOrParish"}}}}};
  if (layout == QLatin1String("slub"))
    return {{"Narzeczony (Mąż)|Groom (husband)|Fiancé (époux)|Sposo (marito)",
             {{{"Imię męża|Husband's first name|Prénom de l'époux|Nome del marito", "firstName", nullptr, 3}, {"Nazwisko męża|Husband's surname|Nom de l'époux|Cognome del marito", "lastName", nullptr, 3},
               {"Data ur. męża|Husband's date of birth|Date de naissance de l'époux|Data di nascita del marito", "husbandBirthDate", nullptr, 2}}}},
            {"Narzeczona (Żona)|Bride (wife)|Fiancée (épouse)|Sposa (moglie)",
             {{{"Imię żony|Wife's first name|Prénom de l'épouse|Nome della moglie", "motherName", nullptr, 3}, {"Nazwisko rodowe żony|Wife's maiden name|Nom de naissance de l'épouse|Cognome da nubile della moglie", "motherMaidenName", nullptr, 3},
               {"Data ur. żony|Wife's date of birth|Date de naissance de l'épouse|Data di nascita della moglie", "wifeBirthDate", nullptr, 2}}}},
            {"Asystujący kapłan i świadkowie|Assisting priest and witnesses|Prêtre assistant et témoins|Sacerdote assistente e testimoni",
             {{{"Asystujący kapłan|Assisting priest|Prêtre assistant|Sacerdote assistente", "priestOrBishop"}, {"Parafia / Kościół ślubu|Parish / Church of the wedding|Paroisse / Église du mariage|Parrocchia / Chiesa del matrimonio", "placeOrParish"}},
              {{"Świadkowie ślubu (oddzieleni przecinkami)|Wedding witnesses (separated by commas)|Témoins du mariage (séparés par des virgules)|Testimoni di nozze (separati da virgole)", "godparentsOrWitnesses"}}}}};
  if (layout == QLatin1String("zgon"))
    return {{"Dane zmarłego|Deceased|Défunt|Defunto",
             {{{"Imię zmarłego|First name of the deceased|Prénom du défunt|Nome del defunto", "firstName"}, {"Nazwisko zmarłego|Surname of the deceased|Nom du défunt|Cognome del defunto", "lastName"}},
              {{"Data zgonu|Date of death|Date du décès|Data del decesso", "dateOfDeath"}, {"Data urodzenia|Date of birth|Date de naissance|Data di nascita", "dateOfBirth"}},
              {{"Przyczyna zgonu|Cause of death|Cause du décès|Causa del decesso", "causeOfDeath"}, {"Miejsce zgonu / Cmentarz|Place of death / Cemetery|Lieu du décès / Cimetière|Luogo del decesso / Cimitero", "placeOrParish"}}}},
            {"Ceremonia pogrzebowa|Funeral service|Cérémonie des obsèques|Rito funebre",
             {{{"Kapłan prowadzący pogrzeb|Priest leading the funeral|Prêtre célébrant les obsèques|Sacerdote che celebra il funerale", "priestOrBishop"}, {"Rodzina / Zgłaszający zgon|Family / Person reporting the death|Famille / Déclarant du décès|Famiglia / Dichiarante del decesso", "fatherName"}}}}};
  if (layout == QLatin1String("komunia"))
    return {{"Dane dziecka|Child|Enfant|Bambino",
             {{{"Imię dziecka|Child's first name|Prénom de l'enfant|Nome del bambino", "firstName"}, {"Nazwisko|Surname|Nom|Cognome", "lastName"}},
              {{"Data urodzenia|Date of birth|Date de naissance|Data di nascita", "dateOfBirth"}, {"Miejsce chrztu / Parafia|Place of baptism / Parish|Lieu du baptême / Paroisse|Luogo del battesimo / Parrocchia", "placeOrParish"}}}},
            {"Szkoła i katecheza|School and catechesis|École et catéchèse|Scuola e catechesi",
             {{{"Szkoła|School|École|Scuola", "schoolName"}, {"Klasa|Class|Classe|Classe", "className"}},
              {{"Ojciec|Father|Père|Padre", "fatherName"}, {"Matka|Mother|Mère|Madre", "motherName"}},
              {{"Celebrans / Kapłan udzielający Komunii|Celebrant / Priest giving Communion|Célébrant / Prêtre donnant la communion|Celebrante / Sacerdote che dà la Comunione", "priestOrBishop"}}}}};
  if (layout == QLatin1String("rodzina"))
    return {{"Dane rodziny|Family|Famille|Famiglia",
             {{{"Nazwisko rodziny|Family name|Nom de la famille|Cognome della famiglia", "lastName"}, {"Imię głowy rodziny / Małżonków|Head of the family / Spouses' first names|Prénom du chef de famille / des époux|Nome del capofamiglia / dei coniugi", "firstName"}},
              {{"Ulica i numer domu / lokalu|Street and house / flat number|Rue et numéro / appartement|Via e numero civico / interno", "placeOrParish"}, {"Miejscowość / Kod|Town / Postcode|Localité / Code postal|Località / CAP", "fatherName"}},
              {{"Domownicy / Dzieci (oddzieleni przecinkami)|Household members / Children (separated by commas)|Membres du foyer / Enfants (séparés par des virgules)|Familiari / Figli (separati da virgole)", "godparentsOrWitnesses"}}}}};
  if (layout == QLatin1String("intencja"))
    return {{"Szczegóły intencji mszalnej|Mass intention details|Détails de l'intention de messe|Dettagli dell'intenzione di Messa",
             {{{"Treść intencji mszalnej|Mass intention text|Texte de l'intention de messe|Testo dell'intenzione di Messa", "firstName"}},
              {{"Osoba zamawiająca intencję|Person requesting the intention|Personne demandant l'intention|Persona che chiede l'intenzione", "fatherName"}, {"Celebrans odprawiający Mszę św.|Celebrant of the Holy Mass|Célébrant de la messe|Celebrante della Santa Messa", "priestOrBishop"}}}}};
  if (layout == QLatin1String("ofiara"))
    return {{"Dane ofiary / wpłaty|Offering / payment|Offrande / versement|Offerta / versamento",
             {{{"Ofiarodawca / Darczyńca|Donor|Donateur|Offerente / Donatore", "firstName"}, {"Tytuł wpłaty / Kategoria ofiary|Payment title / Offering category|Motif du versement / Catégorie d'offrande|Causale / Categoria dell'offerta", "placeOrParish"}}}}};
  return {{"Dane podmiotu aktu|Subject of the entry|Sujet de l'acte|Soggetto dell'atto",
           {{{"Imię|First name|Prénom|Nome", "firstName"}, {"Nazwisko|Surname|Nom|Cognome", "lastName"}},
            {{"Data urodzenia|Date of birth|Date de naissance|Data di nascita", "dateOfBirth"}, {"Miejscowość / Parafia|Place / Parish|Localité / Paroisse|Località / Parrocchia", "placeOrParish"}}}},
          {"Osoby powiązane|Related people|Personnes liées|Persone collegate",
           {{{"Ojciec / Powiązany 1|Father / Related person 1|Père / Personne liée 1|Padre / Persona collegata 1", "fatherName"}, {"Matka / Powiązany 2|Mother / Related person 2|Mère / Personne liée 2|Madre / Persona collegata 2", "motherName"}},
            {{"Świadkowie / Osoby towarzyszące|Witnesses / Accompanying people|Témoins / Accompagnants|Testimoni / Accompagnatori", "godparentsOrWitnesses"}}}}};
}

QLabel *editorSectionHeader(const QString &title, QWidget *parent) {
  auto *label = new QLabel(title, parent);
  label->setStyleSheet(QStringLiteral("font-weight: 700; color: palette(highlight); border-bottom: 1px solid "
                                      "palette(mid); padding-bottom: 4px;"));
  return label;
}

}  // namespace

QString InlineEditRecordDialog::layoutFor(const QString &registerCode) {
  const QString c = registerCode.toLower();
  if (c == QLatin1String("pierwsza_komunia")) return QStringLiteral("komunia");
  if (c == QLatin1String("ofiary")) return QStringLiteral("ofiara");
  static const QStringList known = {QStringLiteral("chrzest"), QStringLiteral("bierzmowanie"), QStringLiteral("slub"),
                                    QStringLiteral("zgon"),    QStringLiteral("komunia"),      QStringLiteral("rodzina"),
                                    QStringLiteral("intencja"), QStringLiteral("ofiara")};
  return known.contains(c) ? c : QStringLiteral("generic");
}

QLineEdit *InlineEditRecordDialog::addField(const QString &name, const QString &text) {
  auto *edit = new QLineEdit(text, this);
  edit->setObjectName(QStringLiteral("edit_") + name);
  edit->hide();
  fields_.insert(name, edit);
  return edit;
}

InlineEditRecordDialog::InlineEditRecordDialog(ParishRecordDto record, QString registerCode, QWidget *parent)
    : QWidget(parent), record_(std::move(record)) {
  setObjectName(QStringLiteral("inlineEditRecord"));
  // Every field exists whatever the register; the layout shows its own.
  for (const auto &[name, member] : ParishRecordDto::textFields()) addField(QLatin1String(name), (record_.*member).value_or(QString()));
  addField(QStringLiteral("godparentsOrWitnesses"), record_.godparentsOrWitnesses.join(QStringLiteral(", ")));
  notes_ = new QPlainTextEdit(record_.notes.value_or(QString()), this);
  notes_->setObjectName(QStringLiteral("edit_notes"));
  notes_->setPlaceholderText(tr4("Wszelkie dodatkowe informacje odczytane ze strony", "Any other information read from the page", "Toute autre information lue sur la page", "Qualsiasi altra informazione letta dalla pagina"));
  notes_->setFixedHeight(64);

  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  const auto place = [this](const EditorRow &row) {
    auto *line = new QHBoxLayout;
    line->setSpacing(12);
    for (const EditorField &f : row) {
      auto *cell = new QVBoxLayout;
      cell->setSpacing(2);
      auto *caption = new QLabel(pickDescribed(QString::fromUtf8(f.caption)), this);
      caption->setStyleSheet(QStringLiteral("font-size: 11px; color: palette(placeholder-text);"));
      QLineEdit *edit = fields_.value(QLatin1String(f.name));
      if (f.hint) edit->setPlaceholderText(pickDescribed(QString::fromUtf8(f.hint)));
      edit->setToolTip(pickDescribed(QString::fromUtf8(f.caption)));
      edit->show();
      cell->addWidget(caption);
      cell->addWidget(edit);
      line->addLayout(cell, f.share);
    }
    return line;
  };
  column->addWidget(editorSectionHeader(tr4("Identyfikacja w księdze parafialnej", "Place in the parish register", "Identification dans le registre paroissial", "Identificazione nel registro parrocchiale"), this));
  column->addLayout(place({{"Nr aktu|Act no.|N° d'acte|N. atto", "actNumber", nullptr, 2}, {"Data sakramentu / zdarzenia|Date of the sacrament / event|Date du sacrement / de l'événement|Data del sacramento / dell'evento", "dateOfSacrament", kDateHint, 3}}));
  column->addLayout(place({{"Tom / Księga|Volume / Book|Tome / Registre|Volume / Libro", "bookNumber", "np. I, II, 1980-1990|e.g. I, II, 1980-1990|p. ex. I, II, 1980-1990|ad es. I, II, 1980-1990"},
                           {"Folium / Strona|Folio / Page|Folio / Page|Foglio / Pagina", "pageNumber", "np. 45|e.g. 45|p. ex. 45|ad es. 45"},
                           {"Pozycja w księdze|Entry in the book|Entrée dans le registre|Posizione nel registro", "entryNumberInBook", "np. 3|e.g. 3|p. ex. 3|ad es. 3"}}));
  for (const EditorSection &section : editorSections(layoutFor(registerCode))) {
    column->addWidget(editorSectionHeader(pickDescribed(QString::fromUtf8(section.title)), this));
    for (const EditorRow &row : section.rows) column->addLayout(place(row));
  }
  column->addWidget(editorSectionHeader(tr4("Uwagi i formuły kanoniczne", "Notes and canonical formulas", "Remarques et formules canoniques", "Note e formule canoniche"), this));
  auto *notesCaption = new QLabel(tr4("Uwagi / adnotacje marginesowe / formuły", "Notes / margin annotations / formulas", "Remarques / annotations marginales / formules", "Note / annotazioni a margine / formule"), this);
  notesCaption->setStyleSheet(QStringLiteral("font-size: 11px; color: palette(placeholder-text);"));
  column->addWidget(notesCaption);
  column->addWidget(notes_);
  column->addStretch(1);
}

ParishRecordDto InlineEditRecordDialog::result() const {
  ParishRecordDto r = record_;
  // An emptied field keeps what was read: a copy never clears a value.
  for (const auto &[name, member] : ParishRecordDto::textFields()) {
    const QString t = fields_.value(QLatin1String(name))->text().trimmed();
    if (!t.isEmpty()) r.*member = t;
  }
  QStringList list;
  for (const QString &piece : fields_.value(QStringLiteral("godparentsOrWitnesses"))->text().split(QLatin1Char(',')))
    if (!piece.trimmed().isEmpty()) list << piece.trimmed();
  r.godparentsOrWitnesses = list;
  const QString notes = notes_->toPlainText().trimmed();
  if (!notes.isEmpty()) r.notes = notes;
  r.confidence = 1.0;
  r.validationWarnings.clear();
  return r;
}

QCoro::Task<std::optional<ParishRecordDto>> InlineEditRecordDialog::show(QWidget *context, ParishRecordDto record,
                                                                         QString registerCode) {
  std::function<QWidget *(ModalRoute *)> builder = [record, registerCode](ModalRoute *route) -> QWidget * {
    auto *editor = new InlineEditRecordDialog(record, registerCode);
    editor->setFixedWidth(620);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(editor);
    scroll->setMinimumHeight(460);
    auto *cancel = new LiquidHoverExpandButton(AppIcon::close, tr4("Anuluj", "Cancel", "Annuler", "Annulla"), [route] { route->pop(); },
                                               LiquidHoverExpandButton::Options{.alwaysExpanded = true});
    cancel->setObjectName(QStringLiteral("inlineEditCancel"));
    auto *confirm = new LiquidHoverExpandButton(
        WidgetIcon::check, tr4("Zatwierdź", "Approve", "Valider", "Conferma"), [route, editor] { route->pop(editor->result()); },
        LiquidHoverExpandButton::Options{.tooltip = tr4("Zapisz skorygowany wpis i oznacz jako zweryfikowany", "Save the corrected entry and mark it as checked", "Enregistrer l'entrée corrigée et la marquer comme vérifiée", "Salva l'atto corretto e segnalo come verificato"),
                                         .isPrimary = true,
                                         .alwaysExpanded = true});
    confirm->setObjectName(QStringLiteral("inlineEditConfirm"));
    AppDialog::Params p;
    p.title = tr4("Sprawdź i popraw dane", "Check and correct the data", "Vérifier et corriger les données", "Controlla e correggi i dati");
    p.subtitle = tr4("Upewnij się, że dane są poprawne przed zapisaniem • Pewność odczytu: ", "Make sure the data is right before saving • Reading confidence: ", "Vérifiez que les données sont correctes avant l'enregistrement • Fiabilité de lecture : ", "Assicurati che i dati siano corretti prima del salvataggio • Affidabilità della lettura: ") +
                 QString::number(qRound(record.confidence * 100)) + QLatin1Char('%');
    p.icon = WidgetIcon::edit;
    p.content = scroll;
    p.actions = std::vector<QWidget *>{cancel, confirm};
    p.width = 680;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("inlineEditDialog"));
    return dialog;
  };
  return showPremiumDialog<ParishRecordDto>(context, builder);
}

}  // namespace sarvel
