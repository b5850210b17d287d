/*
 * Runs one dictation at a time as a cycle between the button and a capture object. A click starts
 * the capture, a second click only asks it to stop, and the text comes back through its finished
 * signal to onCaptured, which parses it and passes the fields to the caller. The listening state
 * is kept in the capture alone. refreshTexts derives the caption and the visibility of the
 * transcript line from it, so it has to run after each change of that state. Applying and undoing
 * fields is left to the caller's callbacks, which may be unset.
 */
#include "core/dictation/inline_dictation_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dictation/dictation_parser_service.h"
#include "core/presentation/widgets/ui_icon.h"
#include "core/utils/ui_language.h"
#include "core/widgets/sarvel_toast.h"
#include "platform/system/speech_capture.h"

namespace sarvel {

namespace {

UiLang inlineDictationLang() { return byLocalizationClass(languageCodeOf(QLocale())); }

// Keys that begin with an underscore are not counted as recognised fields: a map with the keys a,
// b and _c gives 2.
int inlineDictationCount(const DictationFields &fields) {
  int n = 0;
  for (auto it = fields.cbegin(); it != fields.cend(); ++it)
    if (!it.key().startsWith(QLatin1Char('_'))) ++n;
  return n;
}

}  // namespace

// A label that begins with "Dyktuj" counts as the default and gives way to the form type's own
// caption. "Dyktuj teraz" for "baptism" in English becomes "Dictate baptism certificate", while
// "Nagraj" comes back unchanged.
QString InlineDictationButton::labelFor(const QString &formType, const QString &label, const QString &languageCode) {
  if (!label.isEmpty() && label != QLatin1String("Dyktuj treść aktu") && !label.startsWith(QLatin1String("Dyktuj")))
    return label;
  const UiLang lang = byLocalizationClass(languageCode);
  if (formType == QLatin1String("marriage"))
    return tr4(lang, "Dyktuj treść aktu małżeństwa", "Dictate marriage certificate", "Detta atto di matrimonio",
               "Dicter l'acte de mariage");
  if (formType == QLatin1String("baptism"))
    return tr4(lang, "Dyktuj treść aktu chrztu", "Dictate baptism certificate", "Detta atto di battesimo",
               "Dicter l'acte de baptême");
  if (formType == QLatin1String("funeral"))
    return tr4(lang, "Dyktuj treść aktu zgonu", "Dictate death certificate", "Detta atto di morte",
               "Dicter l'acte de décès");
  if (formType == QLatin1String("confirmation"))
    return tr4(lang, "Dyktuj treść aktu bierzmowania", "Dictate confirmation certificate", "Detta atto di cresima",
               "Dicter l'acte de confirmation");
  if (formType == QLatin1String("first_communion"))
    return tr4(lang, "Dyktuj treść aktu I Komunii Świętej", "Dictate First Communion certificate",
               "Detta atto di Prima Comunione", "Dicter l'acte de première communion");
  if (formType == QLatin1String("intention"))
    return tr4(lang, "Dyktuj treść intencji mszalnej", "Dictate the mass intention", "Detta l'intenzione della Messa",
               "Dicter l'intention de messe");
  // Reached only for a form type not listed above. A label still held here begins with "Dyktuj"
  // and is returned as given, in its own language.
  return label.isEmpty() ? tr4(lang, "Dyktuj treść aktu", "Dictate certificate", "Detta l'atto", "Dicter l'acte") : label;
}

InlineDictationButton::InlineDictationButton(Params params, QWidget *parent)
    : QWidget(parent), params_(std::move(params)), capture_(platform::system::speechCaptureFactory()()) {
  setObjectName(QStringLiteral("inlineDictation"));
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  auto *row = new QHBoxLayout;
  button_ = new QPushButton(this);
  button_->setObjectName(QStringLiteral("inlineDictationButton"));
  button_->setIcon(UiIcon(WidgetIcon::sparkle).icon(16, palette().color(QPalette::ButtonText)));
  row->addWidget(button_);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("dictationStatus"));
  status_->hide();
  row->addWidget(status_);
  undo_ = new QPushButton(this);
  undo_->setObjectName(QStringLiteral("dictationUndo"));
  undo_->hide();
  row->addWidget(undo_);
  row->addStretch(1);
  column->addLayout(row);
  transcript_ = new QLineEdit(this);
  transcript_->setObjectName(QStringLiteral("dictationTranscript"));
  transcript_->hide();
  column->addWidget(transcript_);
  connect(button_, &QPushButton::clicked, this, [this] {
    if (isListening()) stopListening();
    else startListening();
  });
  connect(undo_, &QPushButton::clicked, this, &InlineDictationButton::undo);
  // A capture of the typed kind gets its text from this line, so each edit is passed on at once
  // and the text is complete when listening stops.
  connect(transcript_, &QLineEdit::textChanged, this, [this](const QString &t) {
    if (capture_ && capture_->isTyped()) capture_->setTypedText(t);
  });
  connect(transcript_, &QLineEdit::returnPressed, this, &InlineDictationButton::stopListening);
  // Without a capture no signal is connected, and startListening returns at once, so the button
  // then has no effect.
  if (capture_) {
    connect(capture_.get(), &platform::system::SpeechCapture::finished, this, &InlineDictationButton::onCaptured);
    connect(capture_.get(), &platform::system::SpeechCapture::failed, this, [this](const QString &message) {
      SarvelToast::error(this, message);
      refreshTexts();
    });
  }
  refreshTexts();
}

InlineDictationButton::~InlineDictationButton() = default;

bool InlineDictationButton::isListening() const { return capture_ && capture_->isListening(); }

void InlineDictationButton::refreshTexts() {
  const UiLang lang = inlineDictationLang();
  const bool listening = isListening();
  button_->setText(listening ? tr4(lang, "Zakończ dyktowanie", "Stop dictation", "Termina la dettatura",
                                   "Terminer la dictée")
                             : labelFor(params_.formType, params_.label, languageCodeOf(QLocale())));
  undo_->setText(tr4(lang, "Cofnij", "Undo", "Annulla", "Annuler"));
  transcript_->setPlaceholderText(tr4(lang, "Treść dyktowanego aktu", "Dictated certificate text",
                                      "Testo dell'atto dettato", "Texte de l'acte dicté"));
  transcript_->setVisible(listening && capture_ && capture_->isTyped());
}

// A call while listening is ignored, so a running dictation keeps its text. The count and undo
// button of the previous dictation are hidden because they do not describe the new one.
void InlineDictationButton::startListening() {
  if (!capture_ || capture_->isListening()) return;
  status_->hide();
  undo_->hide();
  transcript_->clear();
  capture_->start(languageCodeOf(QLocale()));
  refreshTexts();
  // refreshTexts has to come first, since it is what shows the line for a typed capture.
  if (transcript_->isVisible()) transcript_->setFocus();
}

// Nothing is parsed here: the result arrives in onCaptured when the capture reports that it has
// finished.
void InlineDictationButton::stopListening() {
  if (!isListening()) return;
  capture_->stop();
}

void InlineDictationButton::onCaptured(const QString &text) {
  // Done before the early returns below, so the caption is brought up to date even when nothing
  // was said.
  refreshTexts();
  if (text.trimmed().isEmpty()) return;
  // Taken before the first onFields call, so the parser sees the form as it was before this
  // dictation changed it.
  const QVariantMap current = params_.snapshot ? params_.snapshot() : QVariantMap();
  const DictationParseResult result = DictationParserService::parseDictationTwoPhase(text, params_.formType, current);
  // A missing refined result counts as an empty one. The warning appears only when both phases
  // found nothing; an empty quick result with a filled refined one goes on.
  if (result.quick.isEmpty() && result.refined.value_or(DictationFields()).isEmpty()) {
    SarvelToast::warning(this, QStringLiteral("Nie udało się wyodrębnić danych. Spróbuj podyktować ponownie."));
    return;
  }
  // The callback belongs to the form and may delete this control. The pointer then turns null, and
  // the checks after each call return before a member is touched.
  QPointer<InlineDictationButton> self(this);
  if (!result.quick.isEmpty() && params_.onFields) params_.onFields(result.quick);
  if (!self) return;
  // Without a refined result the quick one is applied a second time, so onFields must bear the
  // same fields twice: 4 quick fields are handed over two times and the status shows 4.
  const DictationFields refined = result.refined.value_or(result.quick);
  if (!refined.isEmpty() && params_.onFields) params_.onFields(refined);
  if (!self) return;
  const UiLang lang = inlineDictationLang();
  status_->setText(tr4(lang, "Rozpoznane pola: ", "Recognised fields: ", "Campi riconosciuti: ", "Champs reconnus : ") +
                   QString::number(inlineDictationCount(refined)));
  status_->show();
  undo_->setVisible(!refined.isEmpty());
}

// Restoring the old values is the work of onUndo; the control itself only withdraws its count and
// button.
void InlineDictationButton::undo() {
  if (params_.onUndo) params_.onUndo();
  status_->hide();
  undo_->hide();
  const UiLang lang = inlineDictationLang();
  SarvelToast::info(this,
                    tr4(lang, "Cofnięto naniesienie podyktowanych danych formularza.",
                        "Dictated form fields population undone.",
                        "Annullata l'applicazione dei dati dettati nel modulo.",
                        "Remplissage des champs de la dictée annulé."),
                    3000);
}

void InlineDictationButton::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // Qt sends a show event each time the widget is shown again, for instance after a tab change.
  // The flag limits the automatic start to the first one.
  if (shownOnce_) return;
  shownOnce_ = true;
  if (!params_.startListening) return;
  // Right after the first frame.
  QPointer<InlineDictationButton> self(this);
  QMetaObject::invokeMethod(
      this, [self] { if (self) self->startListening(); }, Qt::QueuedConnection);
}

}  // namespace sarvel
