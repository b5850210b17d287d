// First: the parish records' hash helpers look qHash up unqualified, which
// the register entities' own qHash overloads would hide.
#include "core/parish/providers/priest_list_notifier.h"

#include "features/intentions/presentation/widgets/intention_form_dialog.h"

#include <QPointer>
#include <QColor>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>
#include <algorithm>

#include "core/registers/ui/ai_field_highlight.h"
#include "features/dictation/presentation/inline_dictation_button.h"
#include "core/error/exceptions.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/forms/field_styles.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/theme/app_theme.h"
#include "core/utils/ui_language.h"
#include "features/masses/domain/calendar/feast_days.h"
#include "l10n/generated/app_localizations.h"
#include "features/ocr/data/record_scan_service.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/theme/sarvel_tokens.h"
#include "core/widgets/visuals/app_icons.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "data/local/app_database_provider.h"
#include "features/intentions/data/services/intention_types.h"
#include "features/intentions/domain/repositories/intention_repository.h"
#include "features/intentions/domain/services/ai_intention_parser_service.h"
#include "features/intentions/presentation/widgets/intention_form_assistants.h"
#include "features/intentions/presentation/state/intention_calendar_state.h"
#include "features/intentions/gregorian/gregorian_series_wizard_dialog.h"
#include "features/intentions/presentation/providers/intention_providers.h"
#include "features/intentions/presentation/state/intention_form_state.h"
#include "features/masses/presentation/dialogs/mass_form_dialog.h"
#include "features/masses/data/services/mass_times_for_date.h"
#include "features/masses/data/repositories/mass_repository_impl.h"
#include "features/masses/domain/usecases/get_masses.h"
#include "core/providers/repository_providers.h"
#include "features/masses/mass_providers.h"
#include "platform/state/provider_future.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

using platform::state::detach;

namespace {

// Item data of the last entry in the type list. It must differ from each stored type's id, since
// the list's handler takes this value as a request to open the custom name panel and does not pass
// it to the form state.
const QString kFormCustomType = QStringLiteral("__custom__");

// The day is taken after the change to local time, because the two can differ: 23:30 UTC on 1 May
// is already 2 May in Poland.
QString formDate(const QDateTime &d) { return d.toLocalTime().date().toString(QStringLiteral("dd.MM.yyyy")); }
// Day and month names in the interface's language.
QLocale intentionFormLocale() { return QLocale(QCoreApplication::translate("IntentionFormDialog", "pl")); }

// Zero and negative amounts give an empty text, so the field shows its placeholder. Whole amounts
// lose their decimals: 100.0 gives "100" and 33.5 gives "33.50".
QString formAmountText(double amount) {
  if (amount <= 0) return QString();
  return amount == std::floor(amount) ? QString::number(amount, 'f', 0) : QString::number(amount, 'f', 2);
}

QLabel *formCaption(const QString &text, QWidget *parent) {
  auto *l = new QLabel(text, parent);
  l->setStyleSheet(QStringLiteral("font-weight: 600; color: #1f2a44;"));
  return l;
}

// The form's own buttons (choices, chips, small actions) are outlined and compact, the chosen one filled:
// the application's large filled button would make the rows wider than the dialog and every choice look chosen.
QString intentionFormButtonSheet() {
  // The colours are copied into the text here, so a sheet that is already set keeps them after a
  // theme change until this is called again. The arguments below follow the order text and fill,
  // border, hover, text on the fill, disabled.
  const AppTheme &t = currentTheme();
  QColor hover = t.scheme.primary;
  hover.setAlphaF(0.08f);
  return QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid %2; border-radius: 8px;"
                        " padding: 6px 12px; font-size: 14px; font-weight: 600; }"
                        " QPushButton:hover { background: %3; }"
                        " QPushButton:checked { background: %1; color: %4; border-color: %1; }"
                        " QPushButton:disabled { color: %5; border-color: %5; }")
      .arg(cssColor(t.scheme.primary), cssColor(t.scheme.outline), cssColor(hover), cssColor(t.scheme.onPrimary),
           cssColor(t.fieldHint));
}

QLineEdit *formLine(const QString &name, const QString &hint, QWidget *parent) {
  auto *e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setPlaceholderText(hint);
  return e;
}

// The form's scrolling part: as tall as its content where the window allows,
// its width the content's, scrolling only vertically.
class IntentionFormScroll : public QScrollArea {
 public:
  // With a resizable widget and no horizontal bar, the content is fitted to the viewport's width.
  // Nothing could be scrolled sideways, which is why minimumSizeHint() has to ask for the full
  // content width.
  explicit IntentionFormScroll(QWidget *parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  // QScrollArea's own hint is capped in relation to the font size; this one asks for the whole
  // content, so a tall enough window needs no scrolling. The bar's width is reserved even while it
  // is hidden, and its appearance then takes no room from the fields.
  QSize sizeHint() const override {
    const QSize content = widget() ? widget()->sizeHint() : QSize();
    return content + QSize(2 * frameWidth() + verticalScrollBar()->sizeHint().width(), 2 * frameWidth());
  }
  // The width may not go below the content's minimum, but the height may shrink to 120 pixels,
  // with the rest reached by scrolling.
  QSize minimumSizeHint() const override {
    const QSize content = widget() ? widget()->minimumSizeHint() : QSize();
    return {content.width() + verticalScrollBar()->sizeHint().width(), 120};
  }
  // Call this after setWidget(): before it widget() is null, and it is dereferenced here.
  void watchContent() { widget()->installEventFilter(this); }

 protected:
  // The dialog follows the content as it grows (the body shows after the first frame).
  bool eventFilter(QObject *watched, QEvent *event) override {
    // The content receives a LayoutRequest when its layout is invalidated, for instance when
    // initialise() shows body_. updateGeometry() then makes the outer layout ask sizeHint() again.
    // The event is passed on, not consumed.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(watched, event);
  }
};

}  // namespace


// Gives exactly one entry for each date, in the same order, so callers can index the result and
// the dates with the same number. For each day it gathers the hours of the masses held on that
// local day and lets nearestMassTime() choose among them. A blank time gives blank entries.
QStringList IntentionFormDialog::seriesMassTimes(const QList<QDateTime> &dates, const QString &time,
                                                const std::vector<Mass> &masses) {
  QStringList out;
  for (const QDateTime &d : dates) {
    const QDate day = d.toLocalTime().date();
    QStringList times;
    for (const Mass &m : masses)
      if (m.massDate.toLocalTime().date() == day) times << m.massTime.trimmed();
    out << (time.trimmed().isEmpty() ? time.trimmed() : nearestMassTime(times, time));
  }
  return out;
}

// Lists the days on which the series departs from the chosen hour. With 18:00 chosen, a day that
// has a mass at 18:00 is in neither of the first two lists, a day planned for 17:00 is listed as
// moved with "→ 17:00", and a day without a mass at 18:00 whose planned hour is still 18:00 is
// listed as missing. Feasts are collected independently, so one day can be named twice.
QString IntentionFormDialog::seriesMassNote(const QList<QDateTime> &dates, const QString &time,
                                            const std::vector<Mass> &masses) {
  const QString hour = time.trimmed();
  if (hour.isEmpty()) return {};
  const QLocale shownIn = intentionFormLocale();
  // onSave() fills in the hours with this same function, which keeps the note and the saved
  // records in agreement.
  const QStringList planned = seriesMassTimes(dates, hour, masses);
  QStringList moved, missing, feasts;
  for (int i = 0; i < dates.size(); ++i) {
    const QDate day = dates[i].toLocalTime().date();
    const QString shown = day.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" (") +
                          shownIn.toString(day, QStringLiteral("dddd")) + QLatin1Char(')');
    // Hours are compared as trimmed text, not as times, so both sides have to be written in the
    // same format.
    const bool held = std::any_of(masses.begin(), masses.end(), [&](const Mass &m) {
      return m.massDate.toLocalTime().date() == day && m.massTime.trimmed() == hour;
    });
    if (!held && planned[i] != hour) moved << shown + QStringLiteral(" → ") + planned[i];
    else if (!held) missing << shown;
    // The first two letters of the locale name are the language code: "pl_PL" gives "pl".
    if (const QString feast = feast_days::weekdayFeastName(day, byLanguageCode(shownIn.name().left(2))); !feast.isEmpty())
      feasts << shown + QStringLiteral(" – ") + feast;
  }
  // Each part starts with an empty line of its own, so the note can be appended directly to the
  // question, and it stays empty when no day stands out.
  QString note;
  if (!moved.isEmpty())
    note += QCoreApplication::translate("IntentionFormDialog", "\n\nBez Mszy o %1 w porządku nabożeństw (%2 dni): %3. "
                "W te dni intencja zostanie zapisana na najbliższą Mszę tego dnia.")
                .arg(hour, QString::number(moved.size()), moved.join(QStringLiteral(", ")));
  if (!missing.isEmpty())
    note += QCoreApplication::translate("IntentionFormDialog", "\n\nBez żadnej Mszy w porządku nabożeństw (%1 dni): %2. Te intencje zostaną zapisane na %3 i pokażą "
                "się wśród intencji bez dopasowanej mszy; można je potem przenieść na inną godzinę.")
                .arg(QString::number(missing.size()), missing.join(QStringLiteral(", ")), hour);
  if (!feasts.isEmpty())
    note += QCoreApplication::translate("IntentionFormDialog", "\n\nŚwięta w tej serii, w które porządek Mszy może być inny niż w grafiku: %1").arg(feasts.join(QStringLiteral(", "))) + QLatin1Char('.');
  return note;
}

// Serves both the dialog's subtitle, set once on opening, and the mass card, which refresh()
// rewrites as the hour changes.
QString IntentionFormDialog::subtitleFor(const QDateTime &day, const QString &time) {
  // "r." (roku) follows a Polish date only.
  const QString date = QCoreApplication::translate("IntentionFormDialog", "%1 r.")
                           .arg(intentionFormLocale().toString(day.toLocalTime().date(), QStringLiteral("dddd, d MMMM yyyy")));
  // A form opened without an hour names none.
  return time.trimmed().isEmpty() ? date : date + QCoreApplication::translate("IntentionFormDialog", ", godz. %1").arg(time.trimmed());
}

// Builds the widget tree but leaves body_ hidden and saving disabled until initialise() has run.
// From then on, a change in a watched provider calls refresh() through ref_, and user edits go the
// other way, from a widget's signal to the form notifier. filling_ marks the moments when the code
// itself fills widgets, so that those signals are not taken for edits.
IntentionFormDialog::IntentionFormDialog(platform::state::ProviderContainer &providers, ModalRoute *route, Input input,
                                         QWidget *parent)
    : QWidget(parent), ref_(providers, [this] { refresh(); }), route_(route), input_(std::move(input)) {
  setObjectName(QLatin1StringView("intentionFormDialog"));
  const bool edit = isEditMode();
  auto *frame = new QVBoxLayout(this);
  frame->setContentsMargins(0, 0, 0, 0);
  // Everything but the actions scrolls: a low window gets a scroll bar, never
  // squeezed fields or cut texts.
  auto *scroll = new IntentionFormScroll(this);
  scroll->setObjectName(QLatin1StringView("intentionFormScroll"));
  auto *content = new QWidget(scroll);
  auto *outer = new QVBoxLayout(content);
  outer->setContentsMargins(0, 0, 6, 0);
  // Ties the content's minimum size to its layout, which makes a low window scroll instead of
  // pressing the fields together.
  outer->setSizeConstraint(QLayout::SetMinAndMaxSize);
  scroll->setWidget(content);
  scroll->watchContent();
  scroll->viewport()->setAutoFillBackground(false);
  content->setAutoFillBackground(false);
  scroll->setStyleSheet(QStringLiteral("QScrollArea#intentionFormScroll { background: transparent; }"));
  frame->addWidget(scroll, 1);

  if (!edit) {
    auto *tools = new QHBoxLayout();
    tools->addStretch();
    auto *assistant = new QPushButton(QCoreApplication::translate("IntentionFormDialog", "Autouzupełnianie"), this);
    assistant->setObjectName(QLatin1StringView("autocompleteButton"));
    assistant->setStyleSheet(intentionFormButtonSheet());
    assistant->setIcon(UiIcon(WidgetIcon::sparkle).icon(16, currentTheme().scheme.primary));
    connect(assistant, &QPushButton::clicked, this, [this] { onSharedServiceRequested(QStringLiteral("assistant")); });
    tools->addWidget(assistant);
    outer->addLayout(tools);
  }
  InlineDictationButton::Params dictation;
  dictation.formType = QStringLiteral("intention");
  dictation.label = QStringLiteral("Dyktuj treść intencji mszalnej");
  dictation.onFields = [this](const DictationFields &fields) { applyDictatedFields(fields); };
  dictation.onUndo = [this] { undoDictation(); };
  dictation.startListening = input_.autoStartDictation;
  // The parser reads a spoken day against the form's own day.
  dictation.snapshot = [this] {
    // The day is read when the snapshot is asked for, so a date set by an earlier dictation is the
    // one used.
    return QVariantMap{{QStringLiteral("mass_date"),
                        container().read(intentionFormStateNotifierProvider).intentionDate}};
  };
  dictation_ = new InlineDictationButton(std::move(dictation), this);
  outer->addWidget(dictation_);

  body_ = new QWidget(this);
  body_->setStyleSheet(intentionFormButtonSheet());
  auto *v = new QVBoxLayout(body_);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(8);
  outer->addWidget(body_);

  massInfo_ = new QLabel(body_);
  massInfo_->setObjectName(QLatin1StringView("massInfoCard"));
  massInfo_->setWordWrap(true);
  massInfo_->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #d8cfbd; border-radius: 10px; padding: 8px; }"));
  v->addWidget(highlight(massInfo_, {QStringLiteral("massDate"), QStringLiteral("massTime")}, body_));

  v->addWidget(formCaption(QCoreApplication::translate("IntentionFormDialog", "Godzina Mszy *"), body_));
  times_ = new QComboBox(body_);
  field_styles::applyOutlined(times_);
  times_->setObjectName(QLatin1StringView("massTimeField"));
  times_->setPlaceholderText(QCoreApplication::translate("IntentionFormDialog", "Wybierz godzinę Mszy"));
  // activated fires for the user's own choice and not for clear() or setCurrentIndex(), so
  // rebuilding the list does not come through here.
  connect(times_, &QComboBox::activated, this, [this](int index) {
    if (filling_ || index < 0) return;
    const QString chosen = times_->itemData(index).toString();
    const auto s = container().read(intentionFormStateNotifierProvider);
    // The state's hour wins, and the hour the dialog was opened with stands in while the state has
    // none. refresh(), rebuildTimes() and refreshCollision() apply the same rule; if one differed,
    // the list, the card and the banner would speak of different hours.
    const QString current = (s.massTime.isEmpty() ? input_.initialTime : s.massTime).trimmed();
    // The current hour is exempt, because it may itself be among the occupied ones: an intention
    // at 18:00 may choose 18:00 again.
    if (occupied_.contains(chosen) && chosen != current) {
      // A taken time is refused where the user looks, and the field keeps the time it had.
      refusedTime_ = chosen;
      // The combo box already displays the refused entry at this point; rebuilding it selects the
      // current hour again.
      rebuildTimes();
      refreshCollision();
      return;
    }
    const bool wasRefused = !refusedTime_.isEmpty();
    // Cleared before the state is updated, since the update can lead to refresh(), and
    // refreshCollision() shows nothing but the refusal while one is set.
    refusedTime_.clear();
    container().notifier(intentionFormStateNotifierProvider).updateMassTime(chosen);
    // The hour kept through the refusal is chosen again: its answer comes back.
    if (wasRefused && chosen == current) refreshCollision();
  });
  v->addWidget(highlight(times_, {QStringLiteral("massTime")}, body_));
  auto *infoRow = new QHBoxLayout();
  timesInfo_ = new QLabel(body_);
  timesInfo_->setObjectName(QLatin1StringView("massTimesInfo"));
  timesInfo_->setWordWrap(true);
  addSchedule_ = new QPushButton(QCoreApplication::translate("IntentionFormDialog", "Dodaj"), body_);
  addSchedule_->setObjectName(QLatin1StringView("addScheduleButton"));
  connect(addSchedule_, &QPushButton::clicked, this, [this] { onSharedServiceRequested(QStringLiteral("massForm")); });
  infoRow->addWidget(timesInfo_, 1);
  infoRow->addWidget(addSchedule_);
  v->addLayout(infoRow);
  banner_ = new QFrame(body_);
  banner_->setObjectName(QLatin1StringView("collisionBanner"));
  bannerLayout_ = new QVBoxLayout(banner_);
  // Room for a two-line answer from the start (the free hour's, a taken
  // hour's refusal): the answer arriving must not move the fields under the pointer.
  banner_->setMinimumHeight(2 * fontMetrics().lineSpacing() + 2 * bannerLayout_->contentsMargins().top() + 4);
  v->addWidget(banner_);

  auto *descBox = new QWidget(body_);
  auto *descRow = new QHBoxLayout(descBox);
  descRow->setContentsMargins(0, 0, 0, 0);
  description_ = formLine(QStringLiteral("descriptionField"), QCoreApplication::translate("IntentionFormDialog", "np. Za śp. Jana Kowalskiego..."), body_);
  // textChanged also fires on setText(), hence the check of filling_ here and in the other text
  // fields. Without it, filling a field would be reported to the notifier as typing.
  connect(description_, &QLineEdit::textChanged, this, [this](const QString &t) {
    if (!filling_) container().notifier(intentionFormStateNotifierProvider).updateDescription(t);
  });
  auto *liturgical = new QPushButton(QStringLiteral("✝"), body_);
  liturgical->setObjectName(QLatin1StringView("liturgicalFormulaButton"));
  liturgical->setToolTip(QCoreApplication::translate("IntentionFormDialog", "Formatowanie liturgiczne"));
  connect(liturgical, &QPushButton::clicked, this, [this] { onSharedServiceRequested(QStringLiteral("liturgical")); });
  v->addWidget(formCaption(QCoreApplication::translate("IntentionFormDialog", "Opis intencji *"), body_));
  descRow->addWidget(description_, 1);
  descRow->addWidget(liturgical);
  v->addWidget(highlight(descBox, {QStringLiteral("description")}, body_));

  // In edit mode none of these widgets is created and series_ stays null, which refreshSeries()
  // tests before touching them.
  if (!edit) {
    v->addWidget(formCaption(QCoreApplication::translate("IntentionFormDialog", "Rodzaj wpisu / cykl intencji:"), body_));
    series_ = new QWidget(body_);
    auto *sr = new QHBoxLayout(series_);
    sr->setContentsMargins(0, 0, 0, 0);
    auto *sg = new QButtonGroup(series_);
    // QT_TRANSLATE_NOOP only marks the literals for the translation tools and leaves them
    // unchanged. The array of object names below runs parallel to this one, so a new kind needs an
    // entry in both, at the same position.
    const std::pair<const char *, FormSeriesType> kinds[] = {{QT_TRANSLATE_NOOP("DescribedTexts", "Jednorazowa"), FormSeriesType::single},
                                                             {QT_TRANSLATE_NOOP("DescribedTexts", "Gregoriańska (30)"), FormSeriesType::gregorian},
                                                             {QT_TRANSLATE_NOOP("DescribedTexts", "Suplikacyjna (7)"), FormSeriesType::supplicatory}};
    const char *const seriesNames[] = {"seriesSingle", "seriesGregorian", "seriesSupplicatory"};
    int n = 0;
    for (const auto &[text, kind] : kinds) {
      auto *b = new QPushButton(pickDescribed(QString::fromUtf8(text)), series_);
      b->setCheckable(true);
      b->setChecked(kind == seriesType_);
      b->setObjectName(QString::fromLatin1(seriesNames[n++]));
      sg->addButton(b);
      sr->addWidget(b);
      seriesButtons_.emplace_back(b, kind);
      // The handler runs long after the loop has ended, so it captures a plain copy of the kind.
      const FormSeriesType k = kind;
      connect(b, &QPushButton::clicked, this, [this, k] {
        seriesType_ = k;
        refreshSeries();
      });
    }
    v->addWidget(series_);
    frequencies_ = new QWidget(body_);
    auto *fv = new QVBoxLayout(frequencies_);
    fv->setContentsMargins(0, 0, 0, 0);
    fv->addWidget(formCaption(QCoreApplication::translate("IntentionFormDialog", "Częstotliwość w kalendarzu:"), frequencies_));
    auto *fr = new QHBoxLayout();
    auto *fg = new QButtonGroup(frequencies_);
    const std::pair<const char *, FormFrequency> rhythms[] = {{QT_TRANSLATE_NOOP("DescribedTexts", "Codziennie"), FormFrequency::daily},
                                                              {QT_TRANSLATE_NOOP("DescribedTexts", "Dni powszednie"), FormFrequency::weekdays},
                                                              {QT_TRANSLATE_NOOP("DescribedTexts", "Co tydzień"), FormFrequency::weekly}};
    const char *const frequencyNames[] = {"frequencyDaily", "frequencyWeekdays", "frequencyWeekly"};
    // The counter starts again for the second array of object names.
    n = 0;
    for (const auto &[text, rhythm] : rhythms) {
      auto *b = new QPushButton(pickDescribed(QString::fromUtf8(text)), frequencies_);
      b->setCheckable(true);
      b->setChecked(rhythm == frequency_);
      b->setObjectName(QString::fromLatin1(frequencyNames[n++]));
      fg->addButton(b);
      fr->addWidget(b);
      frequencyButtons_.emplace_back(b, rhythm);
      const FormFrequency f = rhythm;
      connect(b, &QPushButton::clicked, this, [this, f] {
        frequency_ = f;
        refreshSeries();
      });
    }
    fv->addLayout(fr);
    summary_ = new QLabel(frequencies_);
    summary_->setObjectName(QLatin1StringView("seriesSummary"));
    summary_->setStyleSheet(QStringLiteral("QLabel { background: #f3efe6; border-radius: 8px; padding: 6px; }"));
    fv->addWidget(summary_);
    gregorianWizard_ = new QPushButton(QCoreApplication::translate("IntentionFormDialog", "Otwórz Zaawansowany Kreator Serii 30 Dni"), frequencies_);
    gregorianWizard_->setObjectName(QLatin1StringView("gregorianWizardButton"));
    connect(gregorianWizard_, &QPushButton::clicked, this,
            [this] { onSharedServiceRequested(QStringLiteral("gregorianWizard")); });
    fv->addWidget(gregorianWizard_);
    v->addWidget(frequencies_);
  }

  v->addWidget(formCaption(QCoreApplication::translate("IntentionFormDialog", "Zamawiający *"), body_));
  orderedBy_ = formLine(QStringLiteral("orderedByField"), QCoreApplication::translate("IntentionFormDialog", "Imię i nazwisko osoby zamawiającej"), body_);
  connect(orderedBy_, &QLineEdit::textChanged, this, [this](const QString &t) {
    if (!filling_) container().notifier(intentionFormStateNotifierProvider).updateOrderedBy(t);
  });
  v->addWidget(highlight(orderedBy_, {QStringLiteral("orderedBy")}, body_));
  v->addWidget(formCaption(QCoreApplication::translate("IntentionFormDialog", "Kwota ofiary (zł)"), body_));
  amount_ = formLine(QStringLiteral("amountField"), QStringLiteral("0.00"), body_);
  amount_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
  connect(amount_, &QLineEdit::textChanged, this, [this](const QString &t) {
    if (!filling_) container().notifier(intentionFormStateNotifierProvider).updateAmount(t);
  });
  v->addWidget(highlight(amount_, {QStringLiteral("amount")}, body_));
  auto *payment = new QWidget(body_);
  payment->setObjectName(QLatin1StringView("paymentStatusSection"));
  auto *switches = new QHBoxLayout(payment);
  switches->setContentsMargins(0, 0, 0, 0);
  paid_ = new QCheckBox(QCoreApplication::translate("IntentionFormDialog", "Opłacona"), payment);
  paid_->setObjectName(QLatin1StringView("paidSwitch"));
  // toggled fires on setChecked() as well, which refresh() calls each time; filling_ keeps those
  // calls from being written back.
  connect(paid_, &QCheckBox::toggled, this, [this](bool on) {
    if (!filling_) container().notifier(intentionFormStateNotifierProvider).updateIsPaid(on);
  });
  recorded_ = new QCheckBox(QCoreApplication::translate("IntentionFormDialog", "Wpisana w księdze"), payment);
  recorded_->setObjectName(QLatin1StringView("recordedSwitch"));
  connect(recorded_, &QCheckBox::toggled, this, [this](bool on) {
    if (!filling_) container().notifier(intentionFormStateNotifierProvider).updateIsRecorded(on);
  });
  switches->addWidget(paid_);
  switches->addWidget(recorded_);
  switches->addStretch();
  v->addWidget(highlight(payment, {QStringLiteral("isPaid")}, body_));

  v->addWidget(formCaption(QCoreApplication::translate("IntentionFormDialog", "Rodzaj intencji"), body_));
  types_Box_ = new QComboBox(body_);
  field_styles::applyOutlined(types_Box_);
  types_Box_->setObjectName(QLatin1StringView("intentionTypeField"));
  types_Box_->setPlaceholderText(QCoreApplication::translate("IntentionFormDialog", "Wybierz rodzaj intencji"));
  connect(types_Box_, &QComboBox::activated, this, [this](int index) {
    if (filling_ || index < 0) return;
    const QString value = types_Box_->itemData(index).toString();
    // Choosing the last entry only opens the panel. The type in the form state stays as it was
    // until saveCustomType() succeeds or another entry is chosen.
    if (value == kFormCustomType) {
      customTypeOpen_ = true;
      refresh();
      return;
    }
    customTypeOpen_ = false;
    // The entry for no type carries an empty id, which is turned into an unset value here. The
    // priest list below follows the same convention.
    container().notifier(intentionFormStateNotifierProvider)
        .updateIntentionType(value.isEmpty() ? std::nullopt : std::optional<QString>(value));
  });
  v->addWidget(highlight(types_Box_, {QStringLiteral("intentionType")}, body_));
  typesError_Label_ = new QLabel(body_);
  typesError_Label_->setObjectName(QLatin1StringView("intentionTypesError"));
  typesError_Label_->hide();
  v->addWidget(typesError_Label_);
  customType_ = new QWidget(body_);
  auto *cv = new QVBoxLayout(customType_);
  cv->setContentsMargins(0, 0, 0, 0);
  customName_ = formLine(QStringLiteral("customTypeField"), QCoreApplication::translate("IntentionFormDialog", "np. Błagalna o zdrowie"), customType_);
  // The same limit is checked again in saveCustomType(), so the two numbers have to be changed
  // together.
  customName_->setMaxLength(120);
  connect(customName_, &QLineEdit::returnPressed, this, [this] { detach(saveCustomType()); });
  customError_ = new QLabel(customType_);
  customError_->setObjectName(QLatin1StringView("customTypeError"));
  customError_->setStyleSheet(QStringLiteral("color: #a12a2a;"));
  auto *saveType = new QPushButton(QCoreApplication::translate("IntentionFormDialog", "+ Zapisz rodzaj"), customType_);
  saveType->setObjectName(QLatin1StringView("saveCustomTypeButton"));
  connect(saveType, &QPushButton::clicked, this, [this] { detach(saveCustomType()); });
  cv->addWidget(formCaption(QCoreApplication::translate("IntentionFormDialog", "Wpisz rodzaj intencji"), customType_));
  cv->addWidget(customName_);
  cv->addWidget(customError_);
  cv->addWidget(saveType, 0, Qt::AlignRight);
  v->addWidget(customType_);

  v->addWidget(formCaption(QCoreApplication::translate("IntentionFormDialog", "Kapłan"), body_));
  priests_ = new QComboBox(body_);
  field_styles::applyOutlined(priests_);
  priests_->setObjectName(QLatin1StringView("priestField"));
  priests_->setPlaceholderText(QCoreApplication::translate("IntentionFormDialog", "Wybierz kapłana"));
  connect(priests_, &QComboBox::activated, this, [this](int index) {
    if (filling_ || index < 0) return;
    const QString id = priests_->itemData(index).toString();
    container().notifier(intentionFormStateNotifierProvider)
        .updatePriest(id.isEmpty() ? std::nullopt : std::optional<QString>(id));
  });
  v->addWidget(highlight(priests_, {QStringLiteral("priest")}, body_));

  error_ = new QLabel(body_);
  error_->setObjectName(QLatin1StringView("formError"));
  error_->setWordWrap(true);
  error_->setStyleSheet(
      QStringLiteral("QLabel { background: #fbe9e9; color: #8a1f1f; border: 1px solid #e3b4b4; border-radius: 8px; "
                     "padding: 8px; }"));
  v->addWidget(error_);

  auto *actions = new QHBoxLayout();
  auto *scan = new QPushButton(QCoreApplication::translate("IntentionFormDialog", "Wczytaj ze skanu"), this);
  scan->setObjectName(QLatin1StringView("scanButton"));
  scan->setToolTip(QCoreApplication::translate("IntentionFormDialog", "Wczytaj dane z dokumentu lub skanu papierowego"));
  connect(scan, &QPushButton::clicked, this, [this] { onSharedServiceRequested(QStringLiteral("scan")); });
  cancel_ = new QPushButton(QCoreApplication::translate("IntentionFormDialog", "Anuluj"), this);
  cancel_->setObjectName(QLatin1StringView("cancelButton"));
  connect(cancel_, &QPushButton::clicked, this, [this] {
    if (route_) route_->pop();
  });
  save_ = new QPushButton(this);
  save_->setObjectName(QLatin1StringView("saveButton"));
  save_->setDefault(true);
  connect(save_, &QPushButton::clicked, this, [this] { detach(onSave()); });
  actions->addWidget(scan);
  actions->addStretch();
  actions->addWidget(cancel_);
  actions->addWidget(save_);
  outer->addStretch(1);
  // The actions go into the outer frame and not into the scrolled layout, so saving and cancelling
  // stay in view at any scroll position.
  frame->addLayout(actions);

  body_->hide();
  // Watching starts only now because refresh() touches nearly all the widgets made above; a change
  // reported earlier would find some of them missing.
  ref_.watch(intentionFormStateNotifierProvider);
  ref_.watch(activePriestsProvider);
  // The form state is filled after the first frame, as the dialog opens.
  QPointer<IntentionFormDialog> self(this);
  QTimer::singleShot(0, this, [self] {
    if (self) self->initialise();
  });
  // initialised_ is still false, so this call sets the save button's text and state and then
  // returns.
  refresh();
}

// The watches end before the members are destroyed, so that a provider change cannot call
// refresh() on a half-destroyed dialog.
IntentionFormDialog::~IntentionFormDialog() { ref_.unwatchAll(); }

// Routes the form's side actions by name. The work is started detached, so this returns while a
// dialog opened from it is still showing, and each task has to check for itself whether the form
// still exists when it resumes.
void IntentionFormDialog::onSharedServiceRequested(const QString &service) {
  lastServiceRequest_ = service;
  if (service == QStringLiteral("dictation")) {
    dictation_->startListening();
  } else if (service == QStringLiteral("scan")) {
    detach(openOcrSheet());
  } else if (service == QStringLiteral("assistant")) {
    detach(showAiParserDialog());
  } else if (service == QStringLiteral("liturgical")) {
    detach(openLiturgicalAssistant());
  } else if (service == QStringLiteral("gregorianWizard")) {
    // The lambda captures nothing and gets its values as parameters. Parameters are copied into
    // the coroutine's frame, while captures would live in the temporary lambda object, which is
    // gone once this statement ends and the task is still waiting. The container goes in as a
    // pointer and must outlive the task.
    detach([](QPointer<IntentionFormDialog> self, platform::state::ProviderContainer *container,
              QDateTime day) -> QCoro::Task<> {
      auto opening = openGregorianSeriesWizard(self, *container, day);
      const bool saved = co_await opening;
      // The wizard booked the series itself: the form has nothing left to save.
      if (self && saved && self->route_) self->route_->pop();
    }(this, &container(), input_.selectedDay));
  } else if (service == QStringLiteral("massForm")) {
    detach([](QPointer<IntentionFormDialog> self, platform::state::ProviderContainer *container) -> QCoro::Task<> {
      auto showing = MassFormDialog::open(self, *container, std::nullopt);
      const std::optional<bool> saved = co_await showing;
      // A new mass can change the day's hours, so the lists are read again.
      if (self && saved.value_or(false)) detach(self->loadDay());
    }(this, &container()));
  }
}

// Runs once, from the constructor's timer. The notifier is initialised first and its state is then
// copied into the text fields under filling_. refresh() does not write these three fields, so
// redrawing the form during typing does not disturb the text. initialised_ has to be set before
// the last call, or refresh() would stop after the save button.
void IntentionFormDialog::initialise() {
  auto &form = container().notifier(intentionFormStateNotifierProvider);
  form.initialize(input_.intention, input_.selectedDay, input_.initialTime);
  const auto s = form.state();
  filling_ = true;
  description_->setText(s.description);
  orderedBy_->setText(s.orderedBy);
  amount_->setText(formAmountText(s.amount));
  filling_ = false;
  initialised_ = true;
  body_->show();
  detach(loadDay());
  detach(loadTypes());
  refresh();
}

// Reads the combined hours, the scheduled hours and the occupied hours one after another into
// locals. The members are replaced only when all three have succeeded, so they do not mix the
// answers of two loads.
QCoro::Task<> IntentionFormDialog::loadDay() {
  QPointer<IntentionFormDialog> self(this);
  platform::state::ProviderContainer &c = container();
  // Two lifetimes matter here: the container's, checked between the waits because `c` is used for
  // the next read, and the dialog's, checked before any member is touched.
  std::weak_ptr<bool> alive = c.lifetime();
  const QDateTime day = input_.selectedDay;
  std::exception_ptr failure;
  QStringList combined, schedule;
  QSet<QString> occupied;
  try {
    auto a = platform::state::futureValue(c, combinedMassTimesForDateProvider(day));
    combined = co_await a;
    if (alive.expired()) co_return;
    auto b = platform::state::futureValue(c, massTimesForDateProvider(day));
    schedule = co_await b;
    if (alive.expired()) co_return;
    auto o = platform::state::futureValue(c, occupiedMassTimesForDateProvider(day));
    occupied = co_await o;
  } catch (...) {
    // The failure is kept and reported below, after the check that the dialog still exists.
    failure = std::current_exception();
  }
  if (!self) co_return;
  if (failure) {
    timesError_ = QCoreApplication::translate("IntentionFormDialog", "Błąd ładowania godzin mszy: %1").arg(describeError(failure));
  } else {
    // The earlier error has to go, because rebuildTimes() shows the error in place of the list as
    // long as one is set.
    timesError_.reset();
    combined_ = combined;
    schedule_ = schedule;
    occupied_ = occupied;
    const auto s = container().read(intentionFormStateNotifierProvider);
    QString current = s.massTime.isEmpty() ? input_.initialTime.trimmed() : s.massTime.trimmed();
    // The hour is filled in only when there is nothing to choose between: none set yet, exactly
    // one in the schedule, and that one free. A schedule with 18:00 alone selects 18:00; with
    // 07:00 and 18:00 the choice is left to the user.
    if (current.isEmpty() && schedule_.size() == 1 && !occupied_.contains(schedule_.front()))
      container().notifier(intentionFormStateNotifierProvider).updateMassTime(schedule_.front());
  }
  refresh();
}

// attempt() turns a failure into a result that can be tested, so the code after the wait handles
// both outcomes in one place. types_ keeps its earlier content when a reload fails, while the
// error takes the list's place on screen.
QCoro::Task<> IntentionFormDialog::loadTypes() {
  QPointer<IntentionFormDialog> self(this);
  auto listing = platform::state::attempt(platform::state::futureValue(container(), intentionTypesListProvider));
  const auto listed = co_await listing;
  if (!self) co_return;
  if (listed.ok()) {
    types_ = listed.value();
    typesError_.reset();
  } else {
    typesError_ = QCoreApplication::translate("IntentionFormDialog", "Błąd ładowania typów: %1").arg(describeError(listed.error()));
  }
  refresh();
}

// Checks the name, creates the type, selects it and reads the list again. The name is trimmed
// first, so blanks alone count as empty.
QCoro::Task<> IntentionFormDialog::saveCustomType() {
  QPointer<IntentionFormDialog> self(this);
  const QString name = customName_->text().trimmed();
  if (name.isEmpty()) {
    customError_->setText(QCoreApplication::translate("IntentionFormDialog", "Podaj nazwę rodzaju intencji"));
    co_return;
  }
  if (name.length() > 120) {
    customError_->setText(QCoreApplication::translate("IntentionFormDialog", "Nazwa może mieć maksymalnie 120 znaków"));
    co_return;
  }
  // Compared with the types loaded so far, ignoring case and outer blanks: "zdrowie" is refused
  // when "Zdrowie" exists. Before the list has loaded there is nothing to compare with, and the
  // name passes.
  for (const auto &k : types_.value_or(std::vector<data::local::IntentionType>{})) {
    if (k.name.trimmed().toLower() == name.toLower()) {
      customError_->setText(QCoreApplication::translate("IntentionFormDialog", "Taki rodzaj już istnieje"));
      co_return;
    }
  }
  customError_->clear();
  auto creating =
      platform::state::attempt(platform::state::futureValue(container(), createCustomIntentionTypeProvider(name)));
  const auto created = co_await creating;
  if (!self) co_return;
  // Without an id, the panel stays open with the typed name and the form's type is left alone.
  if (!created.ok() || created.value().isEmpty()) co_return;
  // The id goes into the state before the list is read again; rebuildTypes() can show it as
  // selected once loadTypes() has brought the new entry in.
  container().notifier(intentionFormStateNotifierProvider).updateIntentionType(created.value());
  customTypeOpen_ = false;
  customName_->clear();
  customError_->clear();
  auto reloading = loadTypes();
  co_await reloading;
}

// A single intention has no schedule and gives an empty text. The other kinds rely on
// calculateSeriesDates() returning at least one date, since front() and back() are not valid on an
// empty list.
QString IntentionFormDialog::seriesSummary() const {
  if (seriesType_ == FormSeriesType::single) return QString();
  const auto dates = calculateSeriesDates(input_.selectedDay, seriesType_, frequency_);
  return QCoreApplication::translate("IntentionFormDialog", "Harmonogram %1 Mszy: od %2 do %3")
             .arg(QString::number(dates.size()), formDate(dates.front()), formDate(dates.back())) +
         QLatin1Char('\n') +
         QCoreApplication::translate("IntentionFormDialog", "Kwota ofiary to ofiara za cały cykl: dzieli się ją na %1 Mszy.")
             .arg(QString::number(dates.size()));
}

// The kind and the rhythm live in the dialog and not in the form state, so changing them does not
// trigger refresh() by itself. The buttons' handlers call this directly.
void IntentionFormDialog::refreshSeries() {
  if (!series_) return;
  for (auto &[b, k] : seriesButtons_) b->setChecked(k == seriesType_);
  for (auto &[b, f] : frequencyButtons_) b->setChecked(f == frequency_);
  frequencies_->setVisible(seriesType_ != FormSeriesType::single);
  gregorianWizard_->setVisible(seriesType_ == FormSeriesType::gregorian);
  summary_->setText(seriesSummary());
}

// Redraws what depends on the form state and the loaded lists. As the callback of ref_, it must
// not update the form notifier itself, or each redraw would cause the next one.
void IntentionFormDialog::refresh() {
  const auto s = container().read(intentionFormStateNotifierProvider);
  const bool edit = isEditMode();
  if (s.isSaving || seriesRunning_) save_->setText(QCoreApplication::translate("IntentionFormDialog", "Zapisywanie..."));
  else save_->setText(edit ? QCoreApplication::translate("IntentionFormDialog", "Zapisz zmiany") : QCoreApplication::translate("IntentionFormDialog", "Zapisz intencję"));
  // seriesRunning_ stands beside isSaving because a series is written through the repository
  // directly and not through the notifier. Both keep a second click from starting another save.
  save_->setEnabled(initialised_ && !s.isSaving && !seriesRunning_ && s.isValid());
  // Until initialise() has run, the notifier has not been given this dialog's intention, so its
  // values are not shown.
  if (!initialised_) return;
  const QString shownTime = s.massTime.isEmpty() ? input_.initialTime : s.massTime;
  massInfo_->setText(QCoreApplication::translate("IntentionFormDialog", "Msza Święta\n") + subtitleFor(input_.selectedDay, shownTime));
  // setChecked() emits toggled when the value changes; the flag keeps that from going back to the
  // notifier.
  filling_ = true;
  paid_->setChecked(s.isPaid);
  recorded_->setChecked(s.isRecorded);
  filling_ = false;
  error_->setVisible(s.errorMessage.has_value());
  error_->setText(s.errorMessage.value_or(QString()));
  rebuildTimes();
  rebuildTypes();
  rebuildPriests();
  refreshSeries();
  refreshCollision();
  refreshHighlights();
}

// Offers the combined hours without duplicates, plus the current hour if it is not among them, so
// an intention at an unscheduled 15:30 still shows 15:30. The entries are sorted as text, which
// equals time order for hours written with two digits.
void IntentionFormDialog::rebuildTimes() {
  const auto s = container().read(intentionFormStateNotifierProvider);
  const QString current = (s.massTime.isEmpty() ? input_.initialTime : s.massTime).trimmed();
  filling_ = true;
  times_->clear();
  timesInfo_->hide();
  addSchedule_->hide();
  if (timesError_) {
    times_->hide();
    timesInfo_->setText(*timesError_);
    timesInfo_->show();
    // filling_ has to be lowered on this way out too, or the handlers would go on ignoring the
    // user.
    filling_ = false;
    return;
  }
  times_->show();
  QStringList options;
  for (const QString &t : combined_.value_or(QStringList()))
    if (!options.contains(t.trimmed())) options << t.trimmed();
  if (!current.isEmpty() && !options.contains(current)) options << current;
  std::sort(options.begin(), options.end());
  // A combo box has a QStandardItemModel by default. With another kind of model the cast gives
  // null, and the taken hours are merely not greyed.
  auto *model = qobject_cast<QStandardItemModel *>(times_->model());
  for (const QString &t : options) {
    // The visible text may carry the mark for a taken hour, while the item data is the plain hour.
    // Code that needs the hour has to read the data and not the text.
    const bool taken = occupied_.contains(t) && t != current;
    times_->addItem(taken ? QCoreApplication::translate("IntentionFormDialog", "%1 (zajęta)").arg(t) : t, t);
    // Left selectable (a disabled row let the click fall through to another
    // time); choosing it is refused with its reason.
    if (taken && model) model->item(times_->count() - 1)->setForeground(QColor(0x8a, 0x80, 0x70));
  }
  // indexOf() gives -1 when no hour is set, which leaves nothing selected and shows the
  // placeholder.
  times_->setCurrentIndex(options.indexOf(current));
  // combined_ is tested as well, so that the message about missing hours does not appear while
  // they are still being read.
  if (combined_ && options.isEmpty()) {
    timesInfo_->setText(
        QCoreApplication::translate("IntentionFormDialog", "Brak zdefiniowanych godzin mszy dla tego dnia. Dodaj harmonogram w Ustawieniach."));
    timesInfo_->show();
    addSchedule_->show();
  }
  filling_ = false;
}

// The list runs from the entry for no type, through the stored types, to the entry that opens the
// custom name panel. An id that is not in the loaded list leaves the first entry selected, without
// changing the id in the state.
void IntentionFormDialog::rebuildTypes() {
  const auto s = container().read(intentionFormStateNotifierProvider);
  filling_ = true;
  types_Box_->clear();
  if (typesError_) {
    types_Box_->hide();
    customType_->hide();
    typesError_Label_->setText(*typesError_);
    typesError_Label_->show();
    filling_ = false;
    return;
  }
  types_Box_->show();
  types_Box_->addItem(QCoreApplication::translate("IntentionFormDialog", "Brak typu"), QString());
  int shown = 0;
  const QString chosen = s.intentionTypeId.value_or(QString()).trimmed();
  for (const auto &k : types_.value_or(std::vector<data::local::IntentionType>{})) {
    types_Box_->addItem(k.name, k.id);
    if (!chosen.isEmpty() && k.id == chosen) shown = types_Box_->count() - 1;
  }
  types_Box_->addItem(QCoreApplication::translate("IntentionFormDialog", "Inne"), kFormCustomType);
  // The last position is the custom entry; it stays selected while the panel is open, whatever
  // type the state holds.
  types_Box_->setCurrentIndex(customTypeOpen_ ? types_Box_->count() - 1 : shown);
  customType_->setVisible(customTypeOpen_);
  filling_ = false;
}

// Sorts its own copy: the main priest first, then by last name, then by first name. The comparison
// gives false for equal priests, as std::sort requires.
void IntentionFormDialog::rebuildPriests() {
  const auto s = container().read(intentionFormStateNotifierProvider);
  auto priests = container().read(activePriestsProvider);
  std::sort(priests.begin(), priests.end(), [](const Priest &a, const Priest &b) {
    if (a.isMain() != b.isMain()) return a.isMain();
    if (a.lastName() != b.lastName()) return a.lastName() < b.lastName();
    return a.firstName() < b.firstName();
  });
  filling_ = true;
  priests_->clear();
  priests_->addItem(QCoreApplication::translate("IntentionFormDialog", "Brak kapłana"), QString());
  int shown = 0;
  for (const auto &p : priests) {
    // simplified() removes the blank left by a missing title or name, so " Jan Kowalski" is shown
    // as "Jan Kowalski".
    const QString label =
        (p.title().value_or(QString()) + QLatin1Char(' ') + p.firstName() + QLatin1Char(' ') + p.lastName()).simplified();
    priests_->addItem(label, p.id());
    if (s.priestId && *s.priestId == p.id()) shown = priests_->count() - 1;
  }
  priests_->setCurrentIndex(shown);
  filling_ = false;
}

// Decides the banner in a fixed order: a refusal, no hour, hours still loading, an hour not yet
// checked, and last the stored answer. A new hour takes two passes. The first notes it in
// collisionFor_ and starts checkCollision(), and the second, called from there, finds the hour
// unchanged and builds the banner. Until then the previous content stays in place.
void IntentionFormDialog::refreshCollision() {
  if (!refusedTime_.isEmpty()) {
    // The refusal is the answer to the last choice, in the banner's room.
    clearBanner();
    banner_->show();
    banner_->setStyleSheet(QStringLiteral("QFrame#collisionBanner { color: #8a1f1f; }"));
    auto *refusal = new QLabel(QCoreApplication::translate("IntentionFormDialog", "Godzina %1 ma już intencję — wybierz inną godzinę albo zapisz intencję zbiorczą o tej godzinie.")
                                   .arg(refusedTime_),
                               banner_);
    refusal->setObjectName(QLatin1StringView("massTimeRefusal"));
    refusal->setWordWrap(true);
    bannerLayout_->addWidget(refusal);
    return;
  }
  const auto s = container().read(intentionFormStateNotifierProvider);
  const QString time = (s.massTime.isEmpty() ? input_.initialTime : s.massTime).trimmed();
  if (time.isEmpty()) {
    // No hour yet: the banner stays, empty, so that the first choice moves nothing.
    clearBanner();
    banner_->show();
    // Forgetting the checked hour makes the next choice start a fresh check, even if it is the
    // same hour as before.
    collisionFor_.clear();
    return;
  }
  // Still reading what is booked: the banner keeps its room until the answer.
  banner_->show();
  // The check compares against the combined hours, so it waits for them; loadDay() ends with
  // refresh(), which comes back here.
  if (!combined_) {
    collisionFor_.clear();
    return;
  }
  if (time != collisionFor_) {
    // Noted before the check starts, so that further redraws with the same hour do not start a
    // second one.
    collisionFor_ = time;
    detach(checkCollision(time));
    return;
  }
  // Rebuild the banner from the last result.
  clearBanner();
  banner_->show();
  const auto &r = collision_;
  auto *title = new QLabel(banner_);
  title->setObjectName(QLatin1StringView("collisionTitle"));
  title->setStyleSheet(QStringLiteral("font-weight: 700;"));
  title->setWordWrap(true);
  if (!r.hasCollision && !r.isOutsideSchedule) {
    banner_->setStyleSheet(QStringLiteral("QFrame#collisionBanner { color: #1e6b3a; }"));
    title->setText(QCoreApplication::translate("IntentionFormDialog", "✔ Termin wolny — zgodny z porządkiem nabożeństw parafii."));
    bannerLayout_->addWidget(title);
    return;
  }
  auto *text = new QLabel(banner_);
  text->setObjectName(QLatin1StringView("collisionText"));
  text->setWordWrap(true);
  // When an hour is both taken and outside the schedule, the collision is the one reported.
  if (r.hasCollision) {
    banner_->setStyleSheet(QStringLiteral("QFrame#collisionBanner { background: #fbe9e9; color: #8a1f1f; "
                                          "border: 1px solid #e3b4b4; border-radius: 8px; }"));
    title->setText(QCoreApplication::translate("IntentionFormDialog", "Wykryto kolizję terminu Mszy Świętej!"));
    // value(0) gives an empty text when there is no description. Both values go in with a single
    // arg() call, so a "%1" inside a description is not taken for a placeholder.
    text->setText(QCoreApplication::translate("IntentionFormDialog", "Na %1 przyjęto już intencję: \"%2\". Możesz zapisać intencję jako zbiorczą lub wybrać inną godzinę.")
                      .arg(time, r.conflictingDescriptions.value(0)));
  } else {
    banner_->setStyleSheet(QStringLiteral("QFrame#collisionBanner { background: #fdf3df; color: #7a5200; "
                                          "border: 1px solid #ecd29a; border-radius: 8px; }"));
    title->setText(QCoreApplication::translate("IntentionFormDialog", "⚠ Godzina poza stałym porządkiem nabożeństw"));
    text->setText(QCoreApplication::translate("IntentionFormDialog", "Godzina %1 nie występuje w stałym grafiku mszy w tym dniu tygodnia (np. msza okolicznościowa, "
                      "ślubna lub pogrzebowa).")
                      .arg(time));
  }
  bannerLayout_->addWidget(title);
  bannerLayout_->addWidget(text);
  if (!r.freeScheduleTimes.isEmpty()) {
    bannerLayout_->addWidget(new QLabel(QCoreApplication::translate("IntentionFormDialog", "Wolne godziny w tym dniu z porządku nabożeństw:"), banner_));
    auto *row = new QHBoxLayout();
    for (const QString &free : r.freeScheduleTimes) {
      auto *chip = new QPushButton(QStringLiteral("") + free, banner_);
      chip->setObjectName(QStringLiteral("freeTime_") + free);
      connect(chip, &QPushButton::clicked, this, [this, free] {
        // The refusal has to go first; as long as it is set, the banner shows nothing about the
        // newly chosen hour.
        refusedTime_.clear();
        container().notifier(intentionFormStateNotifierProvider).updateMassTime(free);
      });
      row->addWidget(chip);
    }
    row->addStretch();
    bannerLayout_->addLayout(row);
  }
}

// takeAt() hands over the item, so both the item and its widget are deleted here. The row of free
// hours is a nested layout whose buttons belong to its own items, so they are deleted before the
// row itself. Only one level of nesting is handled, which is what refreshCollision() builds. For a
// layout item widget() is null, and deleting null does nothing.
void IntentionFormDialog::clearBanner() {
  while (QLayoutItem *item = bannerLayout_->takeAt(0)) {
    if (item->layout()) {
      while (QLayoutItem *inner = item->layout()->takeAt(0)) {
        delete inner->widget();
        delete inner;
      }
    }
    delete item->widget();
    delete item;
  }
  banner_->setStyleSheet(QString());
}

// Asks whether the hour is taken or outside the schedule, stores the answer and lets
// refreshCollision() draw it. Without an active parish the database is not asked and the default
// result is stored.
QCoro::Task<> IntentionFormDialog::checkCollision(QString time) {
  QPointer<IntentionFormDialog> self(this);
  const auto parishId = container().read(activeParishIdProvider);
  IntentionCollisionResult result;
  if (parishId && !parishId->isEmpty()) {
    IntentionCollisionDetector detector(container().read(appDatabaseProvider));
    auto checking = platform::state::attempt(
        detector.checkCollision(input_.selectedDay, *parishId, combined_.value_or(QStringList()), time));
    const auto checked = co_await checking;
    if (!self) co_return;
    // An error shows no banner; the form can still be saved.
    if (!checked.ok()) {
      clearBanner();
      co_return;
    }
    result = checked.value();
  }
  // Another hour may have been chosen during the wait. If 18:00 was asked about and 07:00 is now
  // current, collisionFor_ holds 07:00 and the late answer for 18:00 is dropped.
  if (!self || collisionFor_ != time) co_return;
  collision_ = result;
  refreshCollision();
}

// A new series is confirmed first, then built as one copy of the form's intention for each date
// and given to the repository as a whole. Everything else goes through the notifier's undoable
// save or update. The route is popped with true only after success, so a failure leaves the dialog
// open with its content.
QCoro::Task<> IntentionFormDialog::onSave() {
  QPointer<IntentionFormDialog> self(this);
  auto &form = container().notifier(intentionFormStateNotifierProvider);
  // Shared ownership keeps the notifier alive through the waits below, even if the dialog goes
  // away in the meantime.
  auto formPtr = form.shared_from_this();
  if (seriesType_ != FormSeriesType::single && !isEditMode()) {
    const auto dates = calculateSeriesDates(input_.selectedDay, seriesType_, frequency_);
    const QString n = QString::number(dates.size());
    ConfirmDialogOptions options;
    options.isDestructive = false;
    // The days of the series without a mass at its hour are named before anything is saved.
    const QString chosen = container().read(intentionFormStateNotifierProvider).massTime;
    const QString hour = chosen.isEmpty() ? input_.initialTime : chosen;
    std::vector<Mass> masses;
    if (const auto parishId = container().read(activeParishIdProvider); parishId && !parishId->isEmpty()) {
      // Masses derived from the schedules are joined with the stored ones, because
      // seriesMassTimes() knows only the masses it is given. If either read fails, the series can
      // still be created with what the other one found.
      auto generating = platform::state::attempt(GetMasses::generateMassesFromSchedules(
          container().read(appDatabaseProvider), *parishId, dates.front(), dates.back()));
      auto generated = co_await generating;
      if (!self) co_return;
      if (generated.ok()) masses = generated.value();
      auto reading = GetMasses(container().read(massRepositoryProvider)).call();
      const auto stored = co_await reading;
      if (!self) co_return;
      if (stored.isSuccess())
        for (const auto &m : stored.value())
          if (m.parishId == *parishId) masses.push_back(m);
    }
    options.content = QCoreApplication::translate("IntentionFormDialog", "Czy na pewno chcesz utworzyć cykl %1 intencji mszalnych w kalendarzu od %2 do %3?")
                          .arg(n, formDate(dates.front()), formDate(dates.back())) +
                      seriesMassNote(dates, hour, masses);
    options.confirmText = QCoreApplication::translate("IntentionFormDialog", "Utwórz %1 Mszy").arg(n);
    const QString title =
        seriesType_ == FormSeriesType::gregorian
            ? QCoreApplication::translate("IntentionFormDialog", "Utwórz cykl mszy: Gregoriańskich (30)")
            : QCoreApplication::translate("IntentionFormDialog", "Utwórz cykl mszy: Suplikacyjnych (7)");
    auto asking = showCustomConfirmDialog(this, title, options);
    const auto answer = co_await asking;
    // Refusing and closing the question without an answer both end here, before anything has been
    // written.
    if (!self || answer != std::optional<bool>(true)) co_return;
    const Intention base = formPtr->buildEntity();
    // Each day at a mass said then; the offering is the whole series', shared
    // among its masses so that every total counts it once.
    const QStringList times = seriesMassTimes(dates, hour, masses);
    // The whole offering is divided evenly without rounding: 300 for 30 masses gives 10 each. An
    // amount of zero or less gives 0.
    const double share = base.amount > 0 ? base.amount / double(dates.size()) : 0.0;
    std::vector<Intention> series;
    const QString kind = seriesType_ == FormSeriesType::gregorian ? QStringLiteral("Msza Gregoriańska")
                                                                  : QStringLiteral("Msza Suplikacyjna");
    const QDateTime now = platform::system::nowUtc().toLocalTime();
    for (int i = 0; i < dates.size(); ++i) {
      Intention one = base;
      // Each copy needs an id of its own, since all of them start out with the one from `base`.
      one.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
      one.intentionDate = dates[i];
      one.amount = share;
      // An intention without an hour stays without one; otherwise the hour planned for the date at
      // the same index is used.
      if (one.time && !one.time->trimmed().isEmpty()) one.time = times[i];
      // The number in the text counts from 1, so the third of thirty masses ends with " (3/30 Msza
      // Gregoriańska)".
      one.description = base.description + QStringLiteral(" (") + QString::number(i + 1) + QLatin1Char('/') + n +
                        QLatin1Char(' ') + kind + QLatin1Char(')');
      one.createdAt = one.updatedAt = now;
      one.isSynced = false;
      series.push_back(std::move(one));
    }
    // This flag is not part of a watched state, so refresh() has to be called by hand to disable
    // the save button.
    seriesRunning_ = true;
    refresh();
    auto repository = container().read(intentionScreenRepositoryProvider);
    auto creating = repository->createCustomSeries(std::move(series));
    const auto created = co_await creating;
    if (!self) co_return;
    seriesRunning_ = false;
    // A failed series keeps the dialog open with its error; what was added stays.
    if (created.isFailure()) {
      refresh();
      // Written after refresh(), which sets this label from the form state and would otherwise
      // hide the message.
      error_->setText(created.failure().message());
      error_->show();
      co_return;
    }
    if (route_) route_->pop(true);
    co_return;
  }
  bool saved = false;
  if (isEditMode()) {
    auto updating = formPtr->undoableUpdate(*input_.intention);
    saved = co_await updating;
  } else {
    auto adding = formPtr->undoableSave();
    saved = co_await adding;
  }
  if (!self || !saved) co_return;
  if (route_) route_->pop(true);
}

// Completes with true after a save and with no value when the form is cancelled. The container is
// captured by reference and has to outlive the dialog, while the input is copied into the builder.
QCoro::Task<std::optional<bool>> IntentionFormDialog::show(QWidget *context, platform::state::ProviderContainer &container,
                                                           Input input) {
  std::function<QWidget *(ModalRoute *)> builder = [&container, input](ModalRoute *route) -> QWidget * {
    auto *content = new IntentionFormDialog(container, route, input);
    AppDialog::Params p;
    p.title = input.intention ? QCoreApplication::translate("IntentionFormDialog", "Edytuj intencję") : QCoreApplication::translate("IntentionFormDialog", "Dodaj intencję mszalną");
    p.subtitle = subtitleFor(input.selectedDay, input.initialTime);
    p.icon = AppIcon::church;
    p.content = content;
    p.width = 640;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QLatin1StringView("intentionFormFrame"));
    return dialog;
  };
  auto showing = showPremiumDialog<bool>(context, builder);
  co_return co_await showing;
}

// Returns the wrapper, and this is what belongs in the layout in place of `child`. The keys are
// the names collected in dictatedKeys_, not the field names a dictation delivers. The list must
// not be empty, because its first key names the wrapper; that is read before the list is moved
// away.
AiFieldHighlight *IntentionFormDialog::highlight(QWidget *child, QStringList keys, QWidget *parent) {
  auto *h = new AiFieldHighlight(child, AiFieldHighlight::defaultBadge(), parent);
  h->setObjectName(QStringLiteral("highlight_") + keys.front());
  highlights_.emplace_back(h, std::move(keys));
  return h;
}

void IntentionFormDialog::refreshHighlights() {
  for (auto &[h, keys] : highlights_) {
    bool lit = false;
    // One matching key is enough: the mass card lights up for a dictated date or hour, the hour
    // field only for the hour.
    for (const QString &k : keys) lit = lit || dictatedKeys_.contains(k);
    h->setLit(lit);
  }
}

// Records what undoDictation() needs to put back. The amount is kept as the text in the field, so
// a half-typed value returns as it was. A missing priest or type is stored as a null value under
// its key, which tells "there was none" from "not recorded".
void IntentionFormDialog::saveDictationSnapshot() {
  const auto s = container().read(intentionFormStateNotifierProvider);
  QVariantMap snap;
  snap.insert(QStringLiteral("description"), description_->text());
  snap.insert(QStringLiteral("orderedBy"), orderedBy_->text());
  snap.insert(QStringLiteral("amount"), amount_->text());
  snap.insert(QStringLiteral("massDate"), s.intentionDate);
  snap.insert(QStringLiteral("massTime"), s.massTime);
  snap.insert(QStringLiteral("isPaid"), s.isPaid);
  snap.insert(QStringLiteral("isRecorded"), s.isRecorded);
  snap.insert(QStringLiteral("priestId"), s.priestId ? QVariant(*s.priestId) : QVariant());
  snap.insert(QStringLiteral("intentionTypeId"), s.intentionTypeId ? QVariant(*s.intentionTypeId) : QVariant());
  snapshot_ = snap;
}

namespace {

// The first of the keys present with a value; its value.
std::optional<QVariant> formDictatedValue(const DictationFields &fields, std::initializer_list<const char *> keys) {
  for (const char *k : keys) {
    const auto it = fields.constFind(QString::fromUtf8(k));
    // The order of the keys is their priority, and a key with a null value is passed over: a null
    // "amount" beside an "ofiara" of 50 gives 50. An empty text still counts as a value, so the
    // callers that need text test for it themselves.
    if (it != fields.constEnd() && it->isValid() && !it->isNull()) return *it;
  }
  return std::nullopt;
}

QString formDictatedText(const QVariant &v) { return v.toString().trimmed(); }

// True only for a boolean true or the text "true" in any case; other values, numbers included,
// give false.
bool formDictatedFlag(const QVariant &v) {
  if (v.typeId() == QMetaType::Bool) return v.toBool();
  return v.toString().toLower() == QLatin1String("true");
}

// Numbers are written as in the form: 50.0 gives "50" and 12.5 gives "12.50". In a text the comma
// becomes a point and everything except digits and points is dropped, so "100,50 zł" gives
// "100.50" and "1 200 zł" gives "1200". A text without digits or points comes back trimmed, so
// that the user sees what was heard.
QString formDictatedAmount(const QVariant &v) {
  const int type = v.typeId();
  if (type == QMetaType::Double || type == QMetaType::Float || type == QMetaType::Int ||
      type == QMetaType::LongLong || type == QMetaType::UInt || type == QMetaType::ULongLong) {
    const double n = v.toDouble();
    return n == std::floor(n) ? QString::number(n, 'f', 0) : QString::number(n, 'f', 2);
  }
  QString text = v.toString();
  text.replace(QLatin1Char(','), QLatin1Char('.'));
  QString digits;
  for (const QChar ch : text)
    if (ch.isDigit() || ch == QLatin1Char('.')) digits += ch;
  return digits.isEmpty() ? v.toString().trimmed() : digits;
}

}  // namespace

// Takes the fields of both dictation and scans. Each one found is written to the form state and
// its key is noted for the highlight; fields that are absent or cannot be read leave the form as
// it was. Because filling_ silences the widgets' handlers, the notifier has to be updated
// explicitly beside each setText().
void IntentionFormDialog::applyDictatedFields(const DictationFields &fields) {
  if (fields.isEmpty()) return;
  // Taken only before the first fill, so one undo after two dictations goes back to the form as it
  // was before both.
  if (!snapshot_) saveDictationSnapshot();
  auto &form = container().notifier(intentionFormStateNotifierProvider);
  filling_ = true;
  if (const auto v = formDictatedValue(fields, {"description", "intention_desc", "intencja", "tresc", "treść"});
      v && !formDictatedText(*v).isEmpty()) {
    description_->setText(formDictatedText(*v));
    form.updateDescription(description_->text());
    dictatedKeys_.insert(QStringLiteral("description"));
  }
  if (const auto v = formDictatedValue(fields, {"ordered_by", "intentions_ordered_by", "zamawiajacy", "zamawiający", "zamawia"});
      v && !formDictatedText(*v).isEmpty()) {
    orderedBy_->setText(formDictatedText(*v));
    form.updateOrderedBy(orderedBy_->text());
    dictatedKeys_.insert(QStringLiteral("orderedBy"));
  }
  if (const auto v = formDictatedValue(fields, {"amount", "offering", "ofiara", "kwota", "stypendium", "amount_num"});
      v && !formDictatedText(*v).isEmpty()) {
    amount_->setText(formDictatedAmount(*v));
    // The state is given the field's text, so both hold the same cleaned amount.
    form.updateAmount(amount_->text());
    dictatedKeys_.insert(QStringLiteral("amount"));
  }
  if (const auto v = formDictatedValue(fields, {"mass_time", "time", "godzina"}); v && !formDictatedText(*v).isEmpty()) {
    // Only the state is set here; the list and the banner follow when refresh() runs.
    form.updateMassTime(formDictatedText(*v));
    dictatedKeys_.insert(QStringLiteral("massTime"));
  }
  if (const auto v = formDictatedValue(fields, {"mass_date", "event_date", "date", "data"})) {
    if (const auto read = DictationFormBinder::parseFlexibleDate(*v); read.date) {
      // The date is stored as local midnight, since the hour is kept apart in the state.
      form.updateDate(QDateTime(*read.date, QTime(0, 0), Qt::LocalTime));
      dictatedKeys_.insert(QStringLiteral("massDate"));
    }
  }
  if (const auto v = formDictatedValue(fields, {"is_paid", "oplacona", "opłacona", "paid"})) {
    form.updateIsPaid(formDictatedFlag(*v));
    dictatedKeys_.insert(QStringLiteral("isPaid"));
  }
  if (const auto v = formDictatedValue(fields, {"priest", "celebrant", "priest_name", "kaplan", "kapłan"});
      v && !formDictatedText(*v).isEmpty()) {
    // Matches in both directions: the spoken text may be part of the full name, as "kowal" in "jan
    // kowalski", or contain the last name, as in "ksiądz kowalski". The first match wins, and
    // without one the priest stays unchanged.
    const QString spoken = formDictatedText(*v).toLower();
    for (const auto &p : container().read(activePriestsProvider)) {
      const QString full = (p.firstName() + QLatin1Char(' ') + p.lastName()).toLower();
      const QString last = p.lastName().trimmed().toLower();
      // An empty last name is in every text: it matches nothing.
      if (full.contains(spoken) || (!last.isEmpty() && spoken.contains(last))) {
        form.updatePriest(p.id());
        dictatedKeys_.insert(QStringLiteral("priest"));
        break;
      }
    }
  }
  if (const auto v = formDictatedValue(fields, {"is_recorded", "wpisana", "w_ksiedze", "recorded"})) {
    form.updateIsRecorded(formDictatedFlag(*v));
    // The payment section holds both switches.
    dictatedKeys_.insert(QStringLiteral("isPaid"));
  }
  if (const auto v = formDictatedValue(fields, {"intention_type", "type", "typ", "rodzaj"});
      v && !formDictatedText(*v).isEmpty() && types_) {
    const QString spoken = formDictatedText(*v).toLower();
    // The same two-way match as for priests. An empty type name is kept out of the second test,
    // because every text contains it. Before the types have loaded, a spoken type is ignored.
    for (const auto &k : *types_) {
      const QString name = k.name.toLower();
      if (name.contains(spoken) || (!name.isEmpty() && spoken.contains(name))) {
        // An open custom panel would keep its own entry selected in rebuildTypes() and hide the
        // type just matched.
        customTypeOpen_ = false;
        form.updateIntentionType(k.id);
        dictatedKeys_.insert(QStringLiteral("intentionType"));
        break;
      }
    }
  }
  filling_ = false;
  refresh();
}

// Puts the recorded values back into both the widgets and the form state. Changes made by hand to
// these fields since the first dictation are reverted as well. The snapshot is then dropped, so a
// second call does nothing and the next dictation records a new one.
void IntentionFormDialog::undoDictation() {
  if (!snapshot_) return;
  const QVariantMap snap = *snapshot_;
  auto &form = container().notifier(intentionFormStateNotifierProvider);
  filling_ = true;
  description_->setText(snap.value(QStringLiteral("description")).toString());
  orderedBy_->setText(snap.value(QStringLiteral("orderedBy")).toString());
  amount_->setText(snap.value(QStringLiteral("amount")).toString());
  form.updateDescription(description_->text());
  form.updateOrderedBy(orderedBy_->text());
  form.updateAmount(amount_->text());
  // A missing key gives an invalid value, which fails the type test, and the state is then left
  // alone. The hour and both switches are tested in the same way.
  if (const QVariant d = snap.value(QStringLiteral("massDate")); d.typeId() == QMetaType::QDateTime)
    form.updateDate(d.toDateTime());
  if (const QVariant t = snap.value(QStringLiteral("massTime")); t.typeId() == QMetaType::QString)
    form.updateMassTime(t.toString());
  if (const QVariant p = snap.value(QStringLiteral("isPaid")); p.typeId() == QMetaType::Bool) form.updateIsPaid(p.toBool());
  if (const QVariant r = snap.value(QStringLiteral("isRecorded")); r.typeId() == QMetaType::Bool)
    form.updateIsRecorded(r.toBool());
  // Here a null value has a meaning, namely that no priest was chosen, and it must clear the
  // current one. That is why the presence of the key is tested and not the value.
  if (snap.contains(QStringLiteral("priestId"))) {
    const QVariant p = snap.value(QStringLiteral("priestId"));
    form.updatePriest(p.isNull() ? std::nullopt : std::optional<QString>(p.toString()));
  }
  if (snap.contains(QStringLiteral("intentionTypeId"))) {
    const QVariant k = snap.value(QStringLiteral("intentionTypeId"));
    form.updateIntentionType(k.isNull() ? std::nullopt : std::optional<QString>(k.toString()));
  }
  filling_ = false;
  // Emptied before refresh(), so that the highlights go out in the same redraw.
  dictatedKeys_.clear();
  snapshot_.reset();
  refresh();
}

// Feeds a scanned record through the same path as dictation, so undo and highlights work for it
// too. The callback holds a guarded pointer because it may be called after the form has been
// closed.
QCoro::Task<> IntentionFormDialog::openOcrSheet() {
  QPointer<IntentionFormDialog> self(this);
  std::function<void(const ParishRecordDto &)> onRecord = [self](const ParishRecordDto &record) {
    if (!self) return;
    {
      // The inner block ends scanFill's life as soon as the fields are filled, before the message
      // is shown.
      AiFieldHighlight::ScanFill scanFill;
      self->applyDictatedFields(record.toDictationFields());
    }
    if (self) SarvelToast::success(self, QCoreApplication::translate("IntentionFormDialog", "Odczyt ze zdjęcia: Wprowadzono dane intencji do formularza."));
  };
  auto scanning = pickAndProcessSingleRecordOcr(this, container(), onRecord, QStringLiteral("intencja"));
  co_await scanning;
}

// Parses the sentence against the form's selected day, so that a relative day such as "w
// niedzielę" has a starting point. The widgets and the state are filled side by side under
// filling_, as in applyDictatedFields(), but no snapshot is taken and no highlight keys are added.
QCoro::Task<> IntentionFormDialog::showAiParserDialog() {
  QPointer<IntentionFormDialog> self(this);
  auto asking = showAiParserSentenceDialog(this);
  const std::optional<QString> sentence = co_await asking;
  if (!self || !sentence || sentence->trimmed().isEmpty()) co_return;
  const ParsedIntentionResult parsed = AIIntentionParserService::parse(*sentence, input_.selectedDay);
  auto &form = container().notifier(intentionFormStateNotifierProvider);
  filling_ = true;
  description_->setText(parsed.description);
  form.updateDescription(parsed.description);
  // Apart from the description, only what the sentence names is replaced; the other fields keep
  // their values.
  if (parsed.orderedBy && !parsed.orderedBy->isEmpty()) {
    orderedBy_->setText(*parsed.orderedBy);
    form.updateOrderedBy(*parsed.orderedBy);
  }
  if (parsed.amount) {
    amount_->setText(formDictatedAmount(*parsed.amount));
    form.updateAmount(amount_->text());
  }
  if (parsed.time && !parsed.time->isEmpty()) form.updateMassTime(*parsed.time);
  if (parsed.date) form.updateDate(*parsed.date);
  // A sentence can set the paid mark but not remove it, since saying nothing about payment does
  // not mean unpaid.
  if (parsed.isPaid) form.updateIsPaid(true);
  filling_ = false;
  refresh();
  SarvelToast::info(this, QCoreApplication::translate("IntentionFormDialog", "Pomyślnie uzupełniono formularz przez Asystenta Kancelarii!"), 4000);
}

// Opens the formula helper with the current description. Its callback runs only for a non-empty
// accepted text, so cancelling leaves the description untouched.
QCoro::Task<> IntentionFormDialog::openLiturgicalAssistant() {
  QPointer<IntentionFormDialog> self(this);
  std::function<void(const QString &)> onResult = [self](const QString &text) {
    if (!self) return;
    // filling_ is not raised here, so a changed text already reaches the notifier through
    // textChanged, and the explicit update repeats the same value.
    self->description_->setText(text);
    self->container().notifier(intentionFormStateNotifierProvider).updateDescription(text);
  };
  auto assisting = showAiIntentionAssistant(this, description_->text(), onResult);
  co_await assisting;
}

}  // namespace sarvel
