#include "features/dictation/presentation/inline_dictation_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "features/dictation/presentation/audio_waveform_visualizer.h"
#include "features/dictation/domain/dictation_parser_service.h"
#include "core/widgets/ui_icon.h"
#include "features/dictation/data/voice_dictation_service.h"
#include "core/utils/ui_language.h"
#include "core/widgets/sarvel_toast.h"
#include "platform/system/log.h"

namespace sarvel {

namespace {

QString dictationLanguage() {
  const QString code = languageCodeOf(QLocale());
  return code.isEmpty() ? QStringLiteral("pl") : code;
}

UiLang dictationUi(const QString &code) {
  if (code == QLatin1String("en")) return UiLang::En;
  if (code == QLatin1String("it")) return UiLang::It;
  if (code == QLatin1String("fr")) return UiLang::Fr;
  return UiLang::Pl;
}

QWidget *dictationPanel(const char *name, const char *background, QWidget *parent) {
  auto *w = new QWidget(parent);
  w->setObjectName(QString::fromLatin1(name));
  w->setAttribute(Qt::WA_StyledBackground, true);
  w->setStyleSheet(QStringLiteral("#%1 { background: %2; border-radius: 10px; }")
                       .arg(QString::fromLatin1(name), QString::fromLatin1(background)));
  w->hide();
  return w;
}

}  // namespace

QString InlineDictationButton::labelFor(const QString &formType, const QString &label, const QString &languageCode) {
  if (!label.isEmpty() && label != QLatin1String("Dyktuj treść aktu") && !label.startsWith(QLatin1String("Dyktuj")))
    return label;
  const UiLang l = dictationUi(languageCode);
  if (formType == QLatin1String("baptism"))
    return tr4(l, "Dyktuj treść aktu chrztu", "Dictate baptism certificate", "Detta atto di battesimo",
               "Dicter l'acte de baptême");
  if (formType == QLatin1String("marriage"))
    return tr4(l, "Dyktuj treść aktu małżeństwa", "Dictate marriage certificate", "Detta atto di matrimonio",
               "Dicter l'acte de mariage");
  if (formType == QLatin1String("funeral"))
    return tr4(l, "Dyktuj treść aktu zgonu", "Dictate funeral record", "Detta atto di funerale",
               "Dicter l'acte de décès et obsèques");
  if (formType == QLatin1String("confirmation"))
    return tr4(l, "Dyktuj treść aktu bierzmowania", "Dictate confirmation certificate", "Detta atto di cresima",
               "Dicter l'acte de confirmation");
  if (formType == QLatin1String("first_communion"))
    return tr4(l, "Dyktuj treść aktu I Komunii Świętej", "Dictate First Communion record",
               "Detta atto di Prima Comunione", "Dicter l'acte de Première Communion");
  if (formType == QLatin1String("mass_intention") || formType == QLatin1String("intention"))
    return tr4(l, "Dyktuj intencję mszalną", "Dictate Mass intention", "Detta intenzione della Messa",
               "Dicter l'intention de messe");
  if (formType == QLatin1String("offering"))
    return tr4(l, "Dyktuj ofiarę lub darowiznę", "Dictate donation or offering", "Detta offerta o donazione",
               "Dicter l'offrande ou don");
  if (formType == QLatin1String("family") || formType == QLatin1String("person"))
    return tr4(l, "Dyktuj kartotekę rodziny lub osoby", "Dictate family or person profile",
               "Detta scheda famiglia o parrocchiano", "Dicter la fiche de famille ou fidèle");
  return tr4(l, "Dyktuj treść aktu", "Dictate act content", "Detta contenuto dell'atto", "Dicter le contenu de l'acte");
}

QString InlineDictationButton::formatTimer(int seconds) {
  return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

InlineDictationButton::InlineDictationButton(Params params, QWidget *parent) : QWidget(parent), params_(std::move(params)) {
  setObjectName(QStringLiteral("inlineDictation"));
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);

  resultPanel_ = dictationPanel("dictationResult", "#e8f6ee", this);
  auto *resultRow = new QHBoxLayout(resultPanel_);
  resultText_ = new QLabel(resultPanel_);
  resultText_->setObjectName(QStringLiteral("dictationResultText"));
  undo_ = new QPushButton(resultPanel_);
  undo_->setObjectName(QStringLiteral("dictationUndo"));
  close_ = new QPushButton(QStringLiteral("✕"), resultPanel_);
  close_->setObjectName(QStringLiteral("dictationResultClose"));
  close_->setFlat(true);
  resultRow->addWidget(resultText_, 1);
  resultRow->addWidget(undo_);
  resultRow->addWidget(close_);
  column->addWidget(resultPanel_);

  processingPanel_ = dictationPanel("dictationProcessing", "#fbf3dc", this);
  auto *processingRow = new QHBoxLayout(processingPanel_);
  auto *spinner = new QLabel(QStringLiteral("⏳"), processingPanel_);
  status_ = new QLabel(processingPanel_);
  status_->setObjectName(QStringLiteral("dictationStatus"));
  status_->setWordWrap(true);
  processingRow->addWidget(spinner);
  processingRow->addWidget(status_, 1);
  column->addWidget(processingPanel_);

  listeningPanel_ = dictationPanel("dictationListening", "#fdecec", this);
  auto *listeningColumn = new QVBoxLayout(listeningPanel_);
  auto *head = new QHBoxLayout;
  auto *dot = new QLabel(QStringLiteral("●"), listeningPanel_);
  dot->setStyleSheet(QStringLiteral("color: #dc2626;"));
  listeningWord_ = new QLabel(listeningPanel_);
  listeningWord_->setStyleSheet(QStringLiteral("color: #b91c1c; font-weight: bold;"));
  waveform_ = new AudioWaveformVisualizer(listeningPanel_);
  remaining_ = new QLabel(listeningPanel_);
  remaining_->setObjectName(QStringLiteral("dictationRemaining"));
  cancel_ = new QPushButton(listeningPanel_);
  cancel_->setObjectName(QStringLiteral("dictationCancel"));
  cancel_->setFlat(true);
  cancel_->setCursor(Qt::PointingHandCursor);
  head->addWidget(dot);
  head->addWidget(listeningWord_);
  head->addWidget(waveform_);
  head->addStretch(1);
  head->addWidget(remaining_);
  head->addWidget(cancel_);
  listeningColumn->addLayout(head);
  transcript_ = new QLineEdit(listeningPanel_);
  transcript_->setObjectName(QStringLiteral("dictationTranscript"));
  listeningColumn->addWidget(transcript_);
  stop_ = new QPushButton(listeningPanel_);
  stop_->setObjectName(QStringLiteral("dictationStop"));
  listeningColumn->addWidget(stop_);
  column->addWidget(listeningPanel_);

  start_ = new QPushButton(this);
  start_->setObjectName(QStringLiteral("inlineDictationButton"));
  start_->setIcon(UiIcon(WidgetIcon::sparkle).icon(16, palette().color(QPalette::ButtonText)));
  column->addWidget(start_);

  typed_ = !VoiceDictationService::hasModelFor(lang());
  connect(start_, &QPushButton::clicked, this, &InlineDictationButton::startListening);
  connect(stop_, &QPushButton::clicked, this, &InlineDictationButton::stopListening);
  connect(cancel_, &QPushButton::clicked, this, &InlineDictationButton::cancelListening);
  connect(undo_, &QPushButton::clicked, this, &InlineDictationButton::undo);
  connect(close_, &QPushButton::clicked, this, [this] {
    resultShown_ = false;
    refresh();
  });
  // Typed dictation: what the user types is the recognised text.
  connect(transcript_, &QLineEdit::textEdited, this, [this](const QString &t) {
    if (typed_ && listening_) onText(t);
  });
  connect(transcript_, &QLineEdit::returnPressed, this, [this] {
    if (listening_) stopListening();
  });
  refresh();
}

InlineDictationButton::~InlineDictationButton() {
  onScreen_ = false;
  if (filtering_) qApp->removeEventFilter(this);
  countdown_.stop();
  if (listening_ && !typed_) VoiceDictationService::stopListening();
}

QString InlineDictationButton::lang() const { return dictationLanguage(); }

void InlineDictationButton::refresh() {
  const UiLang l = dictationUi(lang());
  start_->setText(labelFor(params_.formType, params_.label, lang()));
  start_->setVisible(!listening_);
  start_->setToolTip(typed_
                         ? tr4(l, "Brak modelu mowy dla tego języka: wpisz treść aktu w polu dyktowania.",
                               "No speech model for this language: type the act into the dictation box.",
                               "Nessun modello vocale per questa lingua: scrivi l'atto nella casella di dettatura.",
                               "Aucun modèle vocal pour cette langue : saisissez l'acte dans la zone de dictée.")
                         : QString());
  resultPanel_->setVisible(resultShown_ && !lastFields_.isEmpty());
  resultText_->setText(tr4(l, "Uzupełniono %1 pól z dyktowania", "Populated %1 fields from dictation",
                           "Compilati %1 campi dalla dettatura", "%1 champs renseignés à partir de la dictée")
                           .arg(lastFields_.size()));
  undo_->setText(tr4(l, "Cofnij", "Undo", "Annulla", "Annuler"));
  undo_->setVisible(!undone_);
  close_->setToolTip(tr4(l, "Zamknij", "Close", "Chiudi", "Fermer"));
  processingPanel_->setVisible(processing_);
  status_->setText(statusText_.value_or(
      tr4(l, "⚡ Pola uzupełnione natychmiast. Asystent Cyfrowy weryfikuje szczegóły w tle...",
          "⚡ Fields populated instantly. The Digital Assistant is refining details in background...",
          "⚡ Campi compilati all'istante. L'Assistente Digitale perfeziona i dettagli in background...",
          "⚡ Champs renseignés instantanément. L'Assistant Numérique affine les détails en arrière-plan...")));
  listeningPanel_->setVisible(listening_);
  // Typed text is not heard: no moving waveform, no "listening", no countdown.
  waveform_->setActive(listening_ && !typed_);
  waveform_->setVisible(!typed_);
  listeningWord_->setText(typed_ ? tr4(l, "WPISYWANIE", "TYPING", "SCRITTURA", "SAISIE")
                                 : tr4(l, "SŁUCHAM", "LISTENING", "ASCOLTO", "À L'ÉCOUTE"));
  remaining_->setVisible(!typed_);
  remaining_->setText(tr4(l, "Pozostało:", "Remaining:", "Rimanente:", "Restant :") + QLatin1Char(' ') +
                      formatTimer(secondsLeft_));
  cancel_->setText(tr4(l, "Anuluj (Esc)", "Cancel (Esc)", "Annulla (Esc)", "Annuler (Échap)"));
  transcript_->setReadOnly(!typed_);
  transcript_->setPlaceholderText(
      typed_ ? tr4(l, "Wpisz treść aktu (dane osoby, rodziców, chrzestnych, daty, uwagi)...",
                   "Type the act details (person data, parents, godparents, dates, remarks)...",
                   "Scrivi i dati dell'atto (persona, genitori, padrini, date, note)...",
                   "Saisissez le contenu de l'acte (personne, parents, parrains, dates, remarques)...")
             : tr4(l, "Mów swobodnie treść aktu (dane osoby, rodziców, chrzestnych, daty, uwagi)...",
                   "Speak freely the act details (person data, parents, godparents, dates, remarks)...",
                   "Pronuncia liberamente i dati dell'atto (persona, genitori, padrini, date, note)...",
                   "Dictez librement le contenu de l'acte (personne, parents, parrains, dates, remarques)..."));
  if (!typed_ && transcript_->text() != transcriptText_) {
    transcript_->setText(transcriptText_);
    transcript_->end(false);
  }
  stop_->setText(tr4(l, "Zatrzymaj i uzupełnij natychmiast (Stop)", "Stop and populate immediately (Stop)",
                     "Interrompi e compila immediatamente (Stop)", "Arrêter et remplir immédiatement (Stop)"));
  // Escape anywhere in the form cancels a running dictation (and only then).
  if (listening_ != filtering_) {
    filtering_ = listening_;
    if (filtering_) qApp->installEventFilter(this);
    else qApp->removeEventFilter(this);
  }
}

bool InlineDictationButton::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress && listening_ && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    auto *w = qobject_cast<QWidget *>(watched);
    if (w && w->window() == window()) {
      cancelListening();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void InlineDictationButton::applyFields(const DictationFields &fields) {
  lastFields_ = fields;
  if (params_.onFields) params_.onFields(fields);
}

void InlineDictationButton::startListening() {
  countdown_.stop();
  ++generation_;
  listening_ = true;
  processing_ = false;
  transcriptText_.clear();
  transcript_->clear();
  resultShown_ = false;
  undone_ = false;
  secondsLeft_ = 180;
  const QString code = lang();
  typed_ = !VoiceDictationService::hasModelFor(code);
  const UiLang l = dictationUi(code);
  statusText_ = tr4(l, "Inicjalizacja mikrofonu...", "Initializing microphone...", "Inizializzazione microfono...",
                    "Initialisation du microphone...");
  QPointer<InlineDictationButton> self(this);
  countdown_.startPeriodic(1000, [self] {
    if (self) self->tick();
  });
  refresh();
  if (typed_) {
    transcript_->setFocus();
    return;
  }
  VoiceDictationService::startListening(
      [self](const QString &text) {
        if (self && self->onScreen_) self->onText(text);
      },
      [self, l](const QString &status) {
        if (!self || !self->onScreen_) return;
        platform::system::printLine(QStringLiteral("[InlineDictationButton] Status: ") + status);
        if (status == QLatin1String("listening")) {
          self->statusText_ = tr4(l, "Słucham...", "Listening...", "Ascolto...", "À l'écoute...");
          self->listening_ = true;
          self->refresh();
        }
        if (status == QLatin1String(VoiceDictationNative::kNoMicrophoneStatus)) {
          // No microphone: the box takes typed text, as for a language without a speech model.
          self->typed_ = true;
          self->countdown_.stop();
          self->statusText_ = tr4(l, "Brak mikrofonu: wpisz treść aktu w polu poniżej.",
                                  "No microphone: type the act into the box below.",
                                  "Nessun microfono: scrivi l'atto nella casella qui sotto.",
                                  "Aucun micro : saisissez l'acte dans la zone ci-dessous.");
          self->refresh();
          self->transcript_->setFocus();
        }
      },
      [self](const QString &message) {
        if (!self || !self->onScreen_) return;
        if (self->typed_) {
          SarvelToast::warning(self, message);
          return;
        }
        self->countdown_.stop();
        self->listening_ = false;
        self->processing_ = false;
        self->statusText_.reset();
        self->refresh();
        SarvelToast::warning(self, message);
      },
      code);
}

void InlineDictationButton::onText(const QString &raw) {
  const QString text = raw.trimmed();
  if (text.isEmpty()) return;
  const UiLang l = dictationUi(lang());
  statusText_ = tr4(l, "Słucham... Mów wyraźnie po polsku", "Listening... Speak clearly", "Ascolto... Parla chiaramente",
                    "À l'écoute... Parlez clairement");
  // A late, shorter partial never shortens what is shown.
  if (!(text.size() < transcriptText_.size() && transcriptText_.contains(text))) transcriptText_ = text;
  refresh();
  // The live parse applies the rules' map only; the final phase runs once, after the stop.
  const DictationFields instant = DictationParserService::parseInstant(text, params_.formType, lang());
  if (!instant.isEmpty()) applyFields(instant);
}

void InlineDictationButton::tick() {
  if (!onScreen_) return countdown_.stop();
  if (secondsLeft_ <= 1) {
    countdown_.stop();
    stopListening();
    return;
  }
  --secondsLeft_;
  refresh();
}

void InlineDictationButton::stopListening() {
  countdown_.stop();
  if (listening_ && !typed_) VoiceDictationService::stopListening();
  if (typed_) {
    const QString typedText = transcript_->text().trimmed();
    if (!typedText.isEmpty()) transcriptText_ = typedText;
  }
  const QString text = transcriptText_.trimmed();
  if (!text.isEmpty()) return processTwoPhase(text);
  listening_ = false;
  processing_ = false;
  statusText_.reset();
  refresh();
  const UiLang l = dictationUi(lang());
  SarvelToast::info(this, tr4(l, "Nie zarejestrowano głosu. Spróbuj podyktować ponownie.",
                              "No voice detected. Please try dictating again.", "Nessuna voce registrata. Riprova a dettare.",
                              "Aucune voix enregistrée. Veuillez réessayer."));
}

void InlineDictationButton::processTwoPhase(const QString &text) {
  const UiLang l = dictationUi(lang());
  listening_ = false;
  processing_ = true;
  statusText_ = tr4(l, "Błyskawiczne nanoszenie pól...", "Instant field population...",
                    "Compilazione istantanea dei campi...", "Remplissage instantané des champs...");
  refresh();
  const std::uint64_t generation = generation_;
  QPointer<InlineDictationButton> self(this);
  const QVariantMap snapshot = params_.snapshot ? params_.snapshot() : QVariantMap();
  DictationParserService::parseDictationTwoPhase(
      text, params_.formType, lang(), snapshot,
      [self, generation, l](const DictationFields &map) {
        if (!self || !self->onScreen_ || self->generation_ != generation || map.isEmpty()) return;
        self->applyFields(map);
        if (!self) return;
        const int n = int(map.size());
        self->statusText_ = tr4(l, "⚡ Uzupełniono natychmiast %1 pól. Trwa doprecyzowywanie...",
                                "⚡ Instantly populated %1 fields. Refining...",
                                "⚡ Compilati istantaneamente %1 campi. Perfezionamento...",
                                "⚡ %1 champs renseignés instantanément. Affinement...")
                                .arg(n);
        self->refresh();
      },
      [self, generation, l](const DictationFields &map) {
        // A new dictation started meanwhile: this answer is stale.
        if (!self || !self->onScreen_ || self->generation_ != generation) return;
        self->processing_ = false;
        self->statusText_.reset();
        self->transcriptText_.clear();
        if (!map.isEmpty()) {
          self->applyFields(map);
          if (!self) return;
          self->resultShown_ = true;
          self->refresh();
          return;
        }
        self->refresh();
        if (!self->lastFields_.isEmpty()) return;
        SarvelToast::warning(self, tr4(l, "Nie udało się wyodrębnić danych. Spróbuj podyktować ponownie.",
                                       "Could not extract fields. Please try dictating again.",
                                       "Impossibile estrarre i dati. Riprova a dettare.",
                                       "Impossible d'extraire les données. Veuillez réessayer."));
      });
}

void InlineDictationButton::cancelListening() {
  countdown_.stop();
  if (listening_ && !typed_) VoiceDictationService::stopListening();
  ++generation_;
  listening_ = false;
  processing_ = false;
  statusText_.reset();
  transcriptText_.clear();
  transcript_->clear();
  refresh();
}

void InlineDictationButton::undo() {
  if (params_.onUndo) params_.onUndo();
  undone_ = true;
  resultShown_ = false;
  refresh();
  const UiLang l = dictationUi(lang());
  SarvelToast::info(this,
                    tr4(l, "Cofnięto naniesienie podyktowanych danych formularza.",
                        "Dictated form fields population undone.",
                        "Annullata l'applicazione dei dati dettati nel modulo.",
                        "Remplissage des champs de la dictée annulé."),
                    3000);
}

void InlineDictationButton::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  onScreen_ = true;
  if (shownOnce_) return;
  shownOnce_ = true;
  if (!params_.startListening) return;
  QPointer<InlineDictationButton> self(this);
  QMetaObject::invokeMethod(
      this, [self] { if (self && self->isVisible()) self->startListening(); }, Qt::QueuedConnection);
}

void InlineDictationButton::hideEvent(QHideEvent *event) {
  QWidget::hideEvent(event);
  // Closing the form ends its dictation.
  if (!isVisible() && window() && !window()->isVisible()) {
    countdown_.stop();
    if (listening_ && !typed_) VoiceDictationService::stopListening();
    listening_ = false;
  }
}

}  // namespace sarvel
