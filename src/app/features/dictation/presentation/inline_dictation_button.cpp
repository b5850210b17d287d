/*
 * Runs a dictation from the click on the start button to filled form fields. The methods change a
 * small set of state flags and then call refresh(), which derives all texts and visibilities from
 * them. Text arrives in onText() from the speech service or from the typed line and is parsed at
 * once for a live preview in the form; stopListening() then hands the whole text to
 * processTwoPhase(). Callbacks can arrive late, so they hold a QPointer and check onScreen_, and
 * the parse answers also compare generation_ with the value they started with.
 */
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
#include "core/widgets/visuals/ui_icon.h"
#include "features/dictation/data/voice_dictation_service.h"
#include "core/utils/ui_language.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "platform/system/log.h"
#include "l10n/catalogues.h"

namespace sarvel {

namespace {

// Reads the default locale afresh on each call, so a changed interface language takes effect at
// the next refresh or start. Without a usable code it falls back to Polish.
QString dictationLanguage() {
  const QString code = languageCodeOf(QLocale());
  return code.isEmpty() ? QStringLiteral("pl") : code;
}

UiLang dictationUi(const QString &code) { return byLanguageCode(code); }

// The selector names the panel's own id, so the background and rounded corners do not spread to
// the labels and buttons inside. Panels start hidden; refresh() decides when they show.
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

// A caller's own label wins unless it begins with "Dyktuj". Such a label counts as the default
// wording and is replaced by the translated text for the form type: "Dyktuj" with "baptism" gives
// the baptism text. The Polish literals are the keys for the catalogue lookup, so editing one here
// also means editing the catalogues.
QString InlineDictationButton::labelFor(const QString &formType, const QString &label, const QString &languageCode) {
  if (!label.isEmpty() && label != QStringLiteral("Dyktuj treść aktu") && !label.startsWith(QLatin1String("Dyktuj")))
    return label;
  const UiLang l = dictationUi(languageCode);
  if (formType == QLatin1String("baptism"))
    return catalogueOf(l).translate("InlineDictationButton", "Dyktuj treść aktu chrztu");
  if (formType == QLatin1String("marriage"))
    return catalogueOf(l).translate("InlineDictationButton", "Dyktuj treść aktu małżeństwa");
  if (formType == QLatin1String("funeral"))
    return catalogueOf(l).translate("InlineDictationButton", "Dyktuj treść aktu zgonu");
  if (formType == QLatin1String("confirmation"))
    return catalogueOf(l).translate("InlineDictationButton", "Dyktuj treść aktu bierzmowania");
  if (formType == QLatin1String("first_communion"))
    return catalogueOf(l).translate("InlineDictationButton", "Dyktuj treść aktu I Komunii Świętej");
  if (formType == QLatin1String("mass_intention") || formType == QLatin1String("intention"))
    return catalogueOf(l).translate("InlineDictationButton", "Dyktuj intencję mszalną");
  if (formType == QLatin1String("offering"))
    return catalogueOf(l).translate("InlineDictationButton", "Dyktuj ofiarę lub darowiznę");
  if (formType == QLatin1String("family") || formType == QLatin1String("person"))
    return catalogueOf(l).translate("InlineDictationButton", "Dyktuj kartotekę rodziny lub osoby");
  // The member form of a household names its own subject, not a register's act.
  if (formType == QLatin1String("parishioner"))
    return catalogueOf(l).translate("InlineDictationButton", "Dyktuj dane członka rodziny");
  return catalogueOf(l).translate("InlineDictationButton", "Dyktuj treść aktu");
}

// Both parts are padded to two digits: 180 gives "03:00" and 65 gives "01:05".
QString InlineDictationButton::formatTimer(int seconds) {
  return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Builds the widgets once, stacked as result, processing and listening panels above the start
// button. Texts and visibility are left to the refresh() at the end, which is why most labels are
// created empty.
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

  // Set here already so that the first refresh() can give the start button the right tooltip;
  // startListening() decides it anew.
  typed_ = !VoiceDictationService::hasModelFor(lang());
  connect(start_, &QPushButton::clicked, this, &InlineDictationButton::startListening);
  connect(stop_, &QPushButton::clicked, this, &InlineDictationButton::stopListening);
  connect(cancel_, &QPushButton::clicked, this, &InlineDictationButton::cancelListening);
  connect(undo_, &QPushButton::clicked, this, &InlineDictationButton::undo);
  connect(close_, &QPushButton::clicked, this, [this] {
    // Closing only hides the strip. The fields stay in the form and lastFields_ keeps them.
    resultShown_ = false;
    refresh();
  });
  // Typed dictation: what the user types is the recognised text.
  connect(transcript_, &QLineEdit::textEdited, this, [this](const QString &t) {
    // textEdited fires for the user's own edits and not for setText(), so refresh() can write a
    // transcript into the line without calling back into onText().
    if (typed_ && listening_) onText(t);
  });
  connect(transcript_, &QLineEdit::returnPressed, this, [this] {
    if (listening_) stopListening();
  });
  refresh();
}

InlineDictationButton::~InlineDictationButton() {
  // The QPointers in the callbacks are still set while this destructor runs, so this flag is what
  // makes a callback triggered by the stop below return early.
  onScreen_ = false;
  if (filtering_) qApp->removeEventFilter(this);
  countdown_.stop();
  // Typed dictation has no running recognition to stop; the same condition guards the other calls
  // that stop the service.
  if (listening_ && !typed_) VoiceDictationService::stopListening();
}

QString InlineDictationButton::lang() const { return dictationLanguage(); }

// Rewrites the whole widget from the current state and may be called at any time; the countdown
// does so every second. Code that changes a flag has to call it afterwards, or the screen keeps
// showing the old state.
void InlineDictationButton::refresh() {
  const UiLang l = dictationUi(lang());
  start_->setText(labelFor(params_.formType, params_.label, lang()));
  start_->setVisible(!listening_);
  start_->setToolTip(typed_
                         ? catalogueOf(l).translate("InlineDictationButton", "Brak modelu mowy dla tego języka: wpisz treść aktu w polu dyktowania.")
                         : QString());
  // Needs both conditions: resultShown_ is set after a finished dictation, and an empty field map
  // would otherwise announce 0 filled fields.
  resultPanel_->setVisible(resultShown_ && !lastFields_.isEmpty());
  resultText_->setText(catalogueOf(l).translate("InlineDictationButton", "Uzupełniono %1 pól z dyktowania")
                           .arg(lastFields_.size()));
  undo_->setText(catalogueOf(l).translate("InlineDictationButton", "Cofnij"));
  undo_->setVisible(!undone_);
  close_->setToolTip(catalogueOf(l).translate("InlineDictationButton", "Zamknij"));
  processingPanel_->setVisible(processing_);
  status_->setText(statusText_.value_or(
      catalogueOf(l).translate("InlineDictationButton", "⚡ Pola uzupełnione natychmiast. Asystent Cyfrowy weryfikuje szczegóły w tle...")));
  listeningPanel_->setVisible(listening_);
  // Typed text is not heard: no moving waveform, no "listening", no countdown.
  waveform_->setActive(listening_ && !typed_);
  waveform_->setVisible(!typed_);
  listeningWord_->setText(typed_ ? catalogueOf(l).translate("InlineDictationButton", "WPISYWANIE")
                                 : catalogueOf(l).translate("InlineDictationButton", "SŁUCHAM"));
  remaining_->setVisible(!typed_);
  remaining_->setText(catalogueOf(l).translate("InlineDictationButton", "Pozostało:") + QLatin1Char(' ') +
                      formatTimer(secondsLeft_));
  cancel_->setText(catalogueOf(l).translate("InlineDictationButton", "Anuluj (Esc)"));
  transcript_->setReadOnly(!typed_);
  transcript_->setPlaceholderText(
      typed_ ? catalogueOf(l).translate("InlineDictationButton", "Wpisz treść aktu (dane osoby, rodziców, chrzestnych, daty, uwagi)...")
             : catalogueOf(l).translate("InlineDictationButton", "Mów swobodnie treść aktu (dane osoby, rodziców, chrzestnych, daty, uwagi)..."));
  // In typed mode the line belongs to the user, and writing to it would move the cursor in
  // mid-word. In heard mode transcriptText_ is the source, and end() keeps the newest words in
  // view.
  if (!typed_ && transcript_->text() != transcriptText_) {
    transcript_->setText(transcriptText_);
    transcript_->end(false);
  }
  stop_->setText(catalogueOf(l).translate("InlineDictationButton", "Zatrzymaj i uzupełnij natychmiast (Stop)"));
  // Escape anywhere in the form cancels a running dictation (and only then).
  if (listening_ != filtering_) {
    // filtering_ records whether the filter is installed, so each install is paired with one
    // removal however often refresh() runs.
    filtering_ = listening_;
    if (filtering_) qApp->installEventFilter(this);
    else qApp->removeEventFilter(this);
  }
}

// Installed on the application, so it sees the events of every object in it. The event type is
// tested first because the cast to QKeyEvent is valid only for key events.
bool InlineDictationButton::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress && listening_ && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    auto *w = qobject_cast<QWidget *>(watched);
    // Escape pressed in another window, such as a dialog on top, passes through untouched. In this
    // window the key is consumed, so it cancels the dictation without also closing the form.
    if (w && w->window() == window()) {
      cancelListening();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// lastFields_ is stored before the callback because the form's code may delete this button. For
// the same reason nothing follows the callback here, and callers that go on afterwards check their
// QPointer again.
void InlineDictationButton::applyFields(const DictationFields &fields) {
  lastFields_ = fields;
  if (params_.onFields) params_.onFields(fields);
}

// Can also run while an earlier dictation is still being processed; the resets below put that one
// aside.
void InlineDictationButton::startListening() {
  countdown_.stop();
  // Makes answers still pending from an earlier parse stale, since they carry the old number.
  ++generation_;
  listening_ = true;
  processing_ = false;
  transcriptText_.clear();
  transcript_->clear();
  resultShown_ = false;
  undone_ = false;
  secondsLeft_ = 180;
  const QString code = lang();
  // Decided anew on each start: the interface language may have changed, and an earlier run
  // without a microphone may have left typed_ set.
  typed_ = !VoiceDictationService::hasModelFor(code);
  const UiLang l = dictationUi(code);
  statusText_ = catalogueOf(l).translate("InlineDictationButton", "Inicjalizacja mikrofonu...");
  QPointer<InlineDictationButton> self(this);
  countdown_.startPeriodic(1000, [self] {
    if (self) self->tick();
  });
  refresh();
  if (typed_) {
    // Comes after refresh(), which has made the line visible and editable.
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
          self->statusText_ = catalogueOf(l).translate("InlineDictationButton", "Słucham...");
          self->listening_ = true;
          self->refresh();
        }
        if (status == QLatin1String(VoiceDictationNative::kNoMicrophoneStatus)) {
          // No microphone: the box takes typed text, as for a language without a speech model.
          self->typed_ = true;
          self->countdown_.stop();
          self->statusText_ = catalogueOf(l).translate("InlineDictationButton", "Brak mikrofonu: wpisz treść aktu w polu poniżej.");
          self->refresh();
          self->transcript_->setFocus();
        }
      },
      [self](const QString &message) {
        if (!self || !self->onScreen_) return;
        // In typed mode a speech error is reported but does not end the dictation, so what the
        // user is typing is kept.
        if (self->typed_) {
          SarvelToast::warning(self, message);
          return;
        }
        // An error while listening ends the dictation without the two-phase parse. Fields that
        // onText() has already applied stay in the form.
        self->countdown_.stop();
        self->listening_ = false;
        self->processing_ = false;
        self->statusText_.reset();
        self->refresh();
        SarvelToast::warning(self, message);
      },
      code);
}

// Shared by recognised partials and typed edits. Blank text is ignored, so an empty partial does
// not wipe what is shown.
void InlineDictationButton::onText(const QString &raw) {
  const QString text = raw.trimmed();
  if (text.isEmpty()) return;
  const UiLang l = dictationUi(lang());
  statusText_ = catalogueOf(l).translate("InlineDictationButton", "Słucham... Mów wyraźnie po polsku");
  // A late, shorter partial never shortens what is shown.
  if (!(text.size() < transcriptText_.size() && transcriptText_.contains(text))) transcriptText_ = text;
  refresh();
  // The live parse applies the rules' map only; the final phase runs once, after the stop.
  const DictationFields instant = DictationParserService::parseInstant(text, params_.formType, lang());
  // An empty result leaves the fields applied so far in place. This is the last statement because
  // the form's callback may delete the button.
  if (!instant.isEmpty()) applyFields(instant);
}

void InlineDictationButton::tick() {
  if (!onScreen_) return countdown_.stop();
  // Ends on the tick that would reach zero: from 180, the first 179 ticks count down to 1 and the
  // 180th stops. The user never sees "00:00".
  if (secondsLeft_ <= 1) {
    countdown_.stop();
    stopListening();
    return;
  }
  --secondsLeft_;
  refresh();
}

// Reached from the Stop button, from Enter and from the expired countdown. It works with the text
// present at this moment and either hands it on or resets the state and says that nothing was
// recorded.
void InlineDictationButton::stopListening() {
  countdown_.stop();
  if (listening_ && !typed_) VoiceDictationService::stopListening();
  if (typed_) {
    // The line is read again because onText() keeps the longer text: after deleting "Jan Kowalski"
    // down to "Jan", transcriptText_ still holds the full name, but "Jan" is what should be
    // parsed.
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
  SarvelToast::info(this, catalogueOf(l).translate("InlineDictationButton", "Nie zarejestrowano głosu. Spróbuj podyktować ponownie."));
}

// Switches from listening to processing and passes two callbacks to the parser. The first fills in
// early fields while processing_ stays on; the second ends the processing and shows the result.
void InlineDictationButton::processTwoPhase(const QString &text) {
  const UiLang l = dictationUi(lang());
  listening_ = false;
  processing_ = true;
  statusText_ = catalogueOf(l).translate("InlineDictationButton", "Błyskawiczne nanoszenie pól...");
  refresh();
  const std::uint64_t generation = generation_;
  QPointer<InlineDictationButton> self(this);
  // Taken before either phase has answered, so the parser gets the form as it stood at the stop.
  // Without a snapshot callback it receives an empty map.
  const QVariantMap snapshot = params_.snapshot ? params_.snapshot() : QVariantMap();
  DictationParserService::parseDictationTwoPhase(
      text, params_.formType, lang(), snapshot,
      [self, generation, l](const DictationFields &map) {
        if (!self || !self->onScreen_ || self->generation_ != generation || map.isEmpty()) return;
        self->applyFields(map);
        // applyFields() has just run the form's code, which may have deleted this button; the
        // members below must not be touched in that case.
        if (!self) return;
        const int n = int(map.size());
        self->statusText_ = catalogueOf(l).translate("InlineDictationButton", "⚡ Uzupełniono natychmiast %1 pól. Trwa doprecyzowywanie...")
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
          // The result strip with its Undo button appears only at this point, so not during the
          // live preview or after the first phase. Its count is the size of this last map.
          self->resultShown_ = true;
          self->refresh();
          return;
        }
        self->refresh();
        // An empty second answer is no failure if fields were already applied; the warning is for
        // when nothing at all was extracted.
        if (!self->lastFields_.isEmpty()) return;
        SarvelToast::warning(self, catalogueOf(l).translate("InlineDictationButton", "Nie udało się wyodrębnić danych. Spróbuj podyktować ponownie."));
      });
}

// Drops the text and any pending parse answer. Fields the live parse has already put into the form
// are not taken back.
void InlineDictationButton::cancelListening() {
  countdown_.stop();
  // Has to come before listening_ is reset, since the condition reads it.
  if (listening_ && !typed_) VoiceDictationService::stopListening();
  ++generation_;
  listening_ = false;
  processing_ = false;
  statusText_.reset();
  transcriptText_.clear();
  // Cleared directly because refresh() does not write to the line in typed mode.
  transcript_->clear();
  refresh();
}

void InlineDictationButton::undo() {
  if (params_.onUndo) params_.onUndo();
  // Hides the Undo button until the next startListening() resets the flag, so one dictation is not
  // undone twice.
  undone_ = true;
  resultShown_ = false;
  refresh();
  const UiLang l = dictationUi(lang());
  SarvelToast::info(this,
                    catalogueOf(l).translate("InlineDictationButton", "Cofnięto naniesienie podyktowanych danych formularza."),
                    3000);
}

void InlineDictationButton::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  onScreen_ = true;
  // A widget gets a show event each time it reappears, for instance after a tab change; the
  // automatic start belongs to the first one only.
  if (shownOnce_) return;
  shownOnce_ = true;
  if (!params_.startListening) return;
  QPointer<InlineDictationButton> self(this);
  // Queued, so the start waits until the show event has been handled. By then the button may be
  // gone or hidden again, hence both checks.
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
