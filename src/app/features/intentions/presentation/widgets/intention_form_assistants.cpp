/*
 * Builds two modal helpers for writing an intention, together with the wording rules behind one of
 * them. In both, a builder lambda makes the widgets for a given ModalRoute, showPremiumDialog runs
 * it, and a button ends the wait by popping the route, with text to accept or without to cancel.
 * The formula helper rewrites its field through generateLiturgicalForm and hands the outcome to a
 * callback, while the sentence helper returns the sentence unparsed to its caller. Apart from
 * both, static initialisation plugs the sentence parser into DictationParserService, so dictation
 * can use it without a dialog being opened.
 */
#include "features/intentions/presentation/widgets/intention_form_assistants.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "features/dictation/domain/dictation_parser_service.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/modal_route.h"
#include "features/intentions/domain/services/ai_intention_parser_service.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// The height comes from the widget's own font, so three lines fit at other font sizes too: a line
// spacing of 20 gives 20 * 3 + 16 = 76 pixels. Longer text scrolls inside the box instead of
// stretching the dialog.
QPlainTextEdit *formAssistantThreeLines(const QString &name, const QString &hint, QWidget *parent) {
  auto *e = new QPlainTextEdit(parent);
  e->setObjectName(name);
  e->setPlaceholderText(hint);
  // Without this, Tab would be typed into the text and the keyboard could not leave the field.
  e->setTabChangesFocus(true);
  const int line = e->fontMetrics().lineSpacing();
  e->setFixedHeight(line * 3 + 16);
  return e;
}

QPushButton *formAssistantChip(const QString &text, const QString &name, QWidget *parent) {
  auto *b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setCursor(Qt::PointingHandCursor);
  b->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid #d8cfbd; border-radius: 12px; padding: 4px 10px; "
                                  "background: #f7f3ea; }"));
  return b;
}

// Lowers both sides, so "za śp." also matches a text that begins with "ZA ŚP.".
bool formAssistantBegins(const QString &s, const QString &prefix) { return s.toLower().startsWith(prefix.toLower()); }

// Registered at load: the dictation rules of an intention read a Polish
// sentence with the intention parser.
[[maybe_unused]] const bool kFormAssistantDictationRegistered = [] {
  // No reference day is passed to the parser here, unlike in the form's own assistant, which gives
  // it the selected day.
  DictationParserService::setIntentionSentenceParser([](const QString &text) {
    const ParsedIntentionResult parsed = AIIntentionParserService::parse(text);
    DictationIntentionSentence s;
    s.description = parsed.description;
    // The sentence keeps the calendar day only; the hour travels separately in `time`. With no
    // date recognised, the field stays unset.
    if (parsed.date) s.date = parsed.date->date();
    s.time = parsed.time;
    s.orderedBy = parsed.orderedBy;
    s.amount = parsed.amount;
    s.isPaid = parsed.isPaid;
    s.isDeceased = parsed.isDeceased;
    return s;
  });
  // The value carries no information: initialising the constant is what runs the registration.
  return true;
}();

}  // namespace

// The list is built on the first call and kept, so its labels stay in the language active at that
// moment; the translator has to be installed before then. Each `value` must match a string
// compared in generateLiturgicalForm, or the kind gets only the generic treatment.
const std::vector<LiturgicalKind> &liturgicalKinds() {
  static const std::vector<LiturgicalKind> kinds = {
      {QStringLiteral("za_zmarlego"), QCoreApplication::translate("IntentionFormAssistants", "Za zmarłych (Za śp. ... z prośbą o łaskę nieba)")},
      {QStringLiteral("dziekczynna"), QCoreApplication::translate("IntentionFormAssistants", "Dziękczynno-błagalna (Podziękowanie za łaski)")},
      {QStringLiteral("zdrowie"), QCoreApplication::translate("IntentionFormAssistants", "O zdrowie i opiekę Matki Bożej")},
      {QStringLiteral("jubileusz"), QCoreApplication::translate("IntentionFormAssistants", "Jubileuszowa / Małżeńska")},
  };
  return kinds;
}

// Adds only the parts the kind's wording lacks, so running it again with the same kind changes
// nothing. For "zdrowie", "Anny" becomes "O zdrowie, Boże błogosławieństwo i opiekę Matki Bożej
// dla Anny", and a second run finds the opening and returns it as it is.
QString generateLiturgicalForm(const QString &text, const QString &kind) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) {
    if (kind == QLatin1String("za_zmarlego")) return QStringLiteral("Za śp. N.N. z prośbą o łaskę nieba i życie wieczne");
    if (kind == QLatin1String("dziekczynna"))
      return QStringLiteral(
          "W intencji N.N. z podziękowaniem za otrzymane łaski i z prośbą o dalsze Boże błogosławieństwo");
    if (kind == QLatin1String("zdrowie")) return QStringLiteral("O zdrowie, Boże błogosławieństwo i opiekę Matki Bożej dla N.N.");
    if (kind == QLatin1String("jubileusz"))
      return QStringLiteral("W intencji N.N. z okazji Jubileuszu z podziękowaniem za wspólnie przeżyte lata");
    return QStringLiteral("W intencji Bogu wiadomej");
  }
  // Only the first character is raised; the rest keeps its case so that names survive.
  QString s = trimmed.left(1).toUpper() + trimmed.mid(1);
  if (kind == QLatin1String("za_zmarlego")) {
    // With the accented prefix already there, nothing is added in front.
    if (formAssistantBegins(s, QStringLiteral("za śp."))) {
    } else if (formAssistantBegins(s, QStringLiteral("za sp."))) {
      // The unaccented prefix is six characters long, so mid(6) keeps the space after it: "Za sp.
      // Jana" becomes "Za śp. Jana".
      s = QStringLiteral("Za śp.") + s.mid(6);
    } else {
      s = QStringLiteral("Za śp. ") + s;
    }
    // Any of these fragments counts as a closing prayer already written, and the standard ending
    // is then left off. "Jana o życie wieczne" therefore ends as "Za śp. Jana o życie wieczne".
    if (s.contains(QStringLiteral("o łaskę")) || s.contains(QStringLiteral("o życie")) ||
        s.contains(QStringLiteral("wieczny")))
      return s;
    return s + QStringLiteral(" z prośbą o łaskę nieba i życie wieczne");
  }
  if (kind == QLatin1String("dziekczynna")) {
    // A text that already opens this way is taken as complete, so it gets no thanksgiving ending
    // either.
    if (formAssistantBegins(s, QStringLiteral("w intencji")) || formAssistantBegins(s, QStringLiteral("dziękczynna")))
      return s;
    return QStringLiteral("W intencji ") + s +
           QStringLiteral(" z podziękowaniem za otrzymane łaski i prośbą o dalsze Boże błogosławieństwo");
  }
  if (kind == QLatin1String("zdrowie")) {
    if (formAssistantBegins(s, QStringLiteral("o zdrowie"))) return s;
    return QStringLiteral("O zdrowie, Boże błogosławieństwo i opiekę Matki Bożej dla ") + s;
  }
  if (kind == QLatin1String("jubileusz")) {
    if (formAssistantBegins(s, QStringLiteral("w intencji"))) return s;
    return QStringLiteral("W intencji ") + s + QStringLiteral(" z okazji Jubileuszu z prośbą o dar zdrowia i opieki Bożej");
  }
  // A kind outside the four gets trimming and the capital letter, nothing more.
  return s;
}

// `text` and `onResult` are taken by value because the coroutine is suspended while the dialog is
// open, and references could outlast what the caller passed.
QCoro::Task<> showAiIntentionAssistant(QWidget *context, QString text, std::function<void(const QString &)> onResult) {
  std::function<QWidget *(ModalRoute *)> builder = [text](ModalRoute *route) -> QWidget * {
    auto *content = new QWidget;
    auto *v = new QVBoxLayout(content);
    v->setContentsMargins(0, 0, 0, 0);
    auto *intro = new QLabel(
        QCoreApplication::translate("IntentionFormAssistants", "Sformułuj intencję według tradycyjnej formuły liturgicznej i poprawnej polszczyzny:"), content);
    intro->setWordWrap(true);
    v->addWidget(intro);
    v->addWidget(new QLabel(QCoreApplication::translate("IntentionFormAssistants", "Wybierz typ sformułowania"), content));
    auto *kind = new QComboBox(content);
    kind->setObjectName(QLatin1StringView("liturgicalKind"));
    // The label is shown, while the value is kept as item data; currentData() later hands that
    // value to generateLiturgicalForm.
    for (const auto &k : liturgicalKinds()) kind->addItem(k.label, k.value);
    v->addWidget(kind);
    v->addWidget(new QLabel(QCoreApplication::translate("IntentionFormAssistants", "Treść intencji"), content));
    auto *field = formAssistantThreeLines(QStringLiteral("liturgicalText"), QString(), content);
    field->setPlainText(text);
    v->addWidget(field);
    auto *chips = new QHBoxLayout();
    auto *format = formAssistantChip(QCoreApplication::translate("IntentionFormAssistants", "Formatuj liturgicznie"), QStringLiteral("liturgicalFormat"), content);
    auto *example = formAssistantChip(QCoreApplication::translate("IntentionFormAssistants", "Za śp. Jana Kowalskiego"), QStringLiteral("liturgicalExample"), content);
    chips->addWidget(format);
    chips->addWidget(example);
    chips->addStretch();
    v->addLayout(chips);
    // The kind is read at the moment of the click. Using `field` as context ends the connection
    // together with the field.
    QObject::connect(format, &QPushButton::clicked, field, [field, kind] {
      field->setPlainText(generateLiturgicalForm(field->toPlainText(), kind->currentData().toString()));
    });
    QObject::connect(example, &QPushButton::clicked, field, [field] {
      field->setPlainText(QCoreApplication::translate("IntentionFormAssistants", "Za śp. Jana Kowalskiego z prośbą o łaskę nieba i życie wieczne"));
    });
    // Choosing a kind rewrites the text in it at once.
    QObject::connect(kind, &QComboBox::activated, field, [field, kind](int) {
      field->setPlainText(generateLiturgicalForm(field->toPlainText(), kind->currentData().toString()));
    });
    auto *cancel = new QPushButton(QCoreApplication::translate("IntentionFormAssistants", "Anuluj"));
    cancel->setObjectName(QLatin1StringView("liturgicalCancel"));
    auto *use = new QPushButton(QCoreApplication::translate("IntentionFormAssistants", "Użyj tej intencji"));
    use->setObjectName(QLatin1StringView("liturgicalUse"));
    use->setIcon(UiIcon(WidgetIcon::check).icon(16, QColor(0x1f, 0x2a, 0x44)));
    use->setDefault(true);
    // Popping without a value leaves the awaited optional empty, which is how cancelling is told
    // from accepting.
    QObject::connect(cancel, &QPushButton::clicked, cancel, [route] { route->pop(); });
    // An empty text may be popped here; the check after the wait drops it.
    QObject::connect(use, &QPushButton::clicked, use, [route, field] { route->pop(field->toPlainText()); });
    AppDialog::Params p;
    p.title = QCoreApplication::translate("IntentionFormAssistants", "Asystent Formuły Liturgicznej");
    p.subtitle = QCoreApplication::translate("IntentionFormAssistants", "Poprawna forma według tradycji Kościoła");
    p.icon = WidgetIcon::edit;
    p.content = content;
    p.actions = std::vector<QWidget *>{cancel, use};
    p.width = 520;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QLatin1StringView("liturgicalAssistantDialog"));
    return dialog;
  };
  // The context can be destroyed while the dialog is open. The guarded pointer turns null then,
  // and the callback is not run for a form that is gone.
  QPointer<QWidget> guard(context);
  auto showing = showPremiumDialog<QString>(context, builder);
  const std::optional<QString> chosen = co_await showing;
  if (!guard || !chosen || chosen->isEmpty()) co_return;
  if (onResult) onResult(*chosen);
}

// A returned sentence holds at least one visible character, because the accepting button trims it
// and does not pop blanks. Reading a date or an amount out of it is left to the caller.
QCoro::Task<std::optional<QString>> showAiParserSentenceDialog(QWidget *context) {
  std::function<QWidget *(ModalRoute *)> builder = [](ModalRoute *route) -> QWidget * {
    auto *content = new QWidget;
    auto *v = new QVBoxLayout(content);
    v->setContentsMargins(0, 0, 0, 0);
    auto *intro = new QLabel(QCoreApplication::translate("IntentionFormAssistants", "Wpisz lub podyktuj treść intencji językiem naturalnym. System automatycznie "
                                            "rozpozna datę, godzinę, zamawiającego oraz kwotę ofiary."),
                             content);
    intro->setWordWrap(true);
    v->addWidget(intro);
    auto *field = formAssistantThreeLines(
        QStringLiteral("aiParserField"),
        QCoreApplication::translate("IntentionFormAssistants", "np. W niedzielę o 11:30 za śp. Józefa Kowalskiego od syna z rodziną, ofiara 100 zł"), content);
    v->addWidget(field);
    auto *chips = new QHBoxLayout();
    auto *deceased = formAssistantChip(QCoreApplication::translate("IntentionFormAssistants", "Za śp. zmarłego"), QStringLiteral("aiParserExampleDeceased"), content);
    auto *thanks = formAssistantChip(QCoreApplication::translate("IntentionFormAssistants", "Dziękczynna"), QStringLiteral("aiParserExampleThanks"), content);
    chips->addWidget(deceased);
    chips->addWidget(thanks);
    chips->addStretch();
    v->addLayout(chips);
    QObject::connect(deceased, &QPushButton::clicked, field, [field] {
      field->setPlainText(QCoreApplication::translate("IntentionFormAssistants", "W niedzielę o 11:30 za śp. Jana Kowalskiego od rodziny, ofiara 100 zł"));
    });
    QObject::connect(thanks, &QPushButton::clicked, field, [field] {
      field->setPlainText(
          QCoreApplication::translate("IntentionFormAssistants", "W intencji dziękczynnej z okazji 25-lecia małżeństwa Anny i Piotra, ofiara 150 zł"));
    });
    auto *cancel = new QPushButton(QCoreApplication::translate("IntentionFormAssistants", "Anuluj"));
    cancel->setObjectName(QLatin1StringView("aiParserCancel"));
    auto *apply = new QPushButton(QCoreApplication::translate("IntentionFormAssistants", "Uzupełnij formularz"));
    apply->setObjectName(QLatin1StringView("aiParserApply"));
    apply->setIcon(UiIcon(WidgetIcon::check).icon(16, QColor(0x1f, 0x2a, 0x44)));
    apply->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, cancel, [route] { route->pop(); });
    // Only a sentence closes the dialog; blanks leave it open.
    QObject::connect(apply, &QPushButton::clicked, apply, [route, field] {
      const QString sentence = field->toPlainText().trimmed();
      if (!sentence.isEmpty()) route->pop(sentence);
    });
    AppDialog::Params p;
    p.title = QCoreApplication::translate("IntentionFormAssistants", "Inteligentne uzupełnienie");
    p.subtitle = QCoreApplication::translate("IntentionFormAssistants", "Automatyczne rozpoznawanie treści intencji i ofiary");
    p.icon = WidgetIcon::sparkle;
    p.content = content;
    p.actions = std::vector<QWidget *>{cancel, apply};
    p.width = 520;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QLatin1StringView("aiParserDialog"));
    // Focus is requested through the event queue, so it is set after the builder has returned and
    // not while the widgets are still being put together.
    QPointer<QPlainTextEdit> focusTarget(field);
    QMetaObject::invokeMethod(
        field, [focusTarget] { if (focusTarget) focusTarget->setFocus(); }, Qt::QueuedConnection);
    return dialog;
  };
  auto showing = showPremiumDialog<QString>(context, builder);
  co_return co_await showing;
}

}  // namespace sarvel
