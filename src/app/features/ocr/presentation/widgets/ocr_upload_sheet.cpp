/*
 * Builds the sheet that takes one page image through recognition, and the card that shows the
 * answer. The sheet keeps no result of its own: pickAndProcess hands the image to the shared
 * notifier, the notifier's state changes come back through a subscription, and rebuild turns to
 * the page of the stack that fits the state. The card works on its own copy of the response and
 * redraws itself from scratch when the shown record or the raw text switch changes. Its insert
 * actions go out through callbacks, which the sheet answers by closing. After a recognition the
 * scan is also filed in the upload history.
 */
#include "features/ocr/presentation/widgets/ocr_upload_sheet.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "features/ocr/data/uploaded_scans_history_service.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/utils/file_dialogs.h"
#include "features/ocr/presentation/providers/parish_record_process_notifier.h"
#include "platform/state/tasks.h"
#include "core/widgets/layout/flow_layout.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// Pairs the code sent with the request with the name on its chip. The position in this list
// doubles as the button id in chipGroup_, so the constructor and the sheet's rebuild depend on the
// same order. The labels are translated at each call rather than fixed at program start.
std::vector<std::pair<QString, QString>> sheetRegisters() {
  return {
      {QStringLiteral("chrzest"), QCoreApplication::translate("OcrUploadSheet", "Chrzest")},   {QStringLiteral("bierzmowanie"), QCoreApplication::translate("OcrUploadSheet", "Bierzmowanie")},
      {QStringLiteral("slub"), QCoreApplication::translate("OcrUploadSheet", "Ślub")},         {QStringLiteral("komunia"), QCoreApplication::translate("OcrUploadSheet", "I Komunia")},
      {QStringLiteral("zgon"), QCoreApplication::translate("OcrUploadSheet", "Zgon")},         {QStringLiteral("rodzina"), QCoreApplication::translate("OcrUploadSheet", "Rodzina")},
      {QStringLiteral("intencja"), QCoreApplication::translate("OcrUploadSheet", "Intencje")}, {QStringLiteral("ofiara"), QCoreApplication::translate("OcrUploadSheet", "Ofiary")}};
}

// Folds a missing value and a blank one into the same empty string, so callers need a single
// isEmpty test.
QString sheetText(const std::optional<QString> &v) { return v ? v->trimmed() : QString(); }

}  // namespace

// The percentage is rounded but the grade is taken from the unrounded value, so the two can seem
// to differ at a limit: 0.896 reads as 90% and is still graded "Weryfikacja", because it is below
// 0.9.
QString ocrConfidenceLabel(double c) {
  const QString percent = QString::number(qRound(c * 100));
  const QString grade = c >= 0.9    ? QCoreApplication::translate("OcrUploadSheet", "Wysoka")
                        : c >= 0.75 ? QCoreApplication::translate("OcrUploadSheet", "Weryfikacja")
                                    : QCoreApplication::translate("OcrUploadSheet", "Korekta");
  return QCoreApplication::translate("OcrUploadSheet", "Pewność %1").arg(percent) + QStringLiteral("% · ") + grade;
}

// Uses the same limits as ocrConfidenceLabel, so a change to one belongs in the other too. Each
// limit counts as the better grade: 0.9 is green, 0.75 is gold and 0.74 is red.
QColor ocrConfidenceColour(double c) {
  if (c >= 0.9) return QColor(0x10, 0xB9, 0x81);
  if (c >= 0.75) return QColor(0xD4, 0xAF, 0x37);
  return QColor(0xE5, 0x39, 0x35);
}

ParishRecordResultCard::ParishRecordResultCard(ProcessParishRecordResponseDto response,
                                               std::function<void(ParishRecordDto)> onInsert,
                                               std::function<void(std::vector<ParishRecordDto>)> onInsertAll,
                                               QWidget *parent)
    : QWidget(parent), response_(std::move(response)), onInsert_(std::move(onInsert)), onInsertAll_(std::move(onInsertAll)) {
  setObjectName(QStringLiteral("ocrResultCard"));
  // Without a focus policy the card would not take the keyboard focus by click or Tab, and
  // keyPressEvent relies on that focus for Enter.
  setFocusPolicy(Qt::StrongFocus);
  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(8);
  rebuild();
}

// Takes the index as given, because rebuild clamps it and stores the result: with three records, 7
// ends up as 2 and -1 as 0.
void ParishRecordResultCard::showRecord(int index) {
  index_ = index;
  rebuild();
}

void ParishRecordResultCard::toggleRawText() {
  rawShown_ = !rawShown_;
  rebuild();
}

// Rows for the record at index_, in display order, with the blank ones left out. The index is
// clamped here as well, so the result does not depend on a rebuild having run first. An answer
// without records gives no rows.
std::vector<std::pair<QString, QString>> ParishRecordResultCard::fieldRows() const {
  std::vector<std::pair<QString, QString>> rows;
  const auto &records = response_.extraction.records;
  if (records.empty()) return rows;
  const ParishRecordDto &r = records[std::size_t(std::clamp(index_, 0, int(records.size()) - 1))];
  const auto add = [&](const QString &label, const QString &value) {
    if (!value.trimmed().isEmpty()) rows.emplace_back(label, value.trimmed());
  };
  add(QCoreApplication::translate("OcrUploadSheet", "Data sakramentu"), sheetText(r.dateOfSacrament));
  add(QCoreApplication::translate("OcrUploadSheet", "Data urodzenia"), sheetText(r.dateOfBirth));
  add(QCoreApplication::translate("OcrUploadSheet", "Ojciec"), sheetText(r.fatherName));
  add(QCoreApplication::translate("OcrUploadSheet", "Matka"), sheetText(r.motherName));
  // The same list serves two meanings: it is labelled as witnesses for a marriage and as
  // godparents for every other sacrament type. The comparison is exact, so "Slub" would get the
  // godparents label.
  if (!r.godparentsOrWitnesses.isEmpty())
    add(r.sacramentType == QLatin1String("slub") ? QCoreApplication::translate("OcrUploadSheet", "Świadkowie") : QCoreApplication::translate("OcrUploadSheet", "Chrzestni"),
        r.godparentsOrWitnesses.join(QStringLiteral(", ")));
  add(QCoreApplication::translate("OcrUploadSheet", "Miejscowość / Parafia"), sheetText(r.placeOrParish));
  add(QCoreApplication::translate("OcrUploadSheet", "Uwagi"), sheetText(r.notes));
  return rows;
}

// Empties the column and fills it again from response_, index_ and rawShown_, so a new part of the
// card needs no update code of its own, just a place here. Nothing kept in the old widgets, such
// as a scroll position, survives the call.
void ParishRecordResultCard::rebuild() {
  while (QLayoutItem *item = column_->takeAt(0)) {
    // Taking an item out of a layout does not delete its widget, which stays a child of the card.
    // The widget is deleted later rather than at once, so one that is still handling an event can
    // finish first.
    if (QWidget *w = item->widget()) w->deleteLater();
    if (QLayout *l = item->layout()) {
      // Rows are layouts nested one level deep, and their widgets belong to the card, so deleting
      // the row would leave them on screen. A row that held a further layout would need this
      // emptying to go deeper.
      while (QLayoutItem *inner = l->takeAt(0)) {
        if (QWidget *w = inner->widget()) w->deleteLater();
        delete inner;
      }
    }
    delete item;
  }
  const auto &records = response_.extraction.records;
  // An answer without records ends here with a message and no buttons, so the code below can rely
  // on at least one record.
  if (records.empty()) {
    auto *none = new QLabel(QCoreApplication::translate("OcrUploadSheet", "Brak wykrytych aktów na stronie."), this);
    none->setObjectName(QStringLiteral("ocrResultNone"));
    none->setAlignment(Qt::AlignCenter);
    column_->addWidget(none);
    return;
  }
  const int n = int(records.size());
  // The clamped value is written back, so shownIndex, the checked chip and fieldRows agree on the
  // record shown. The upper bound n - 1 is valid because the empty case has already returned.
  index_ = std::clamp(index_, 0, n - 1);
  const ParishRecordDto &r = records[std::size_t(index_)];
  if (n >= 2) {
    auto *chips = new QHBoxLayout;
    for (int i = 0; i < n; ++i) {
      const ParishRecordDto &c = records[std::size_t(i)];
      // Prefers the act number found on the page. Without one, the chip shows the record's
      // position and first name: a second record for Jan becomes "Akt 2 (Jan)", and one without a
      // first name "Akt 2 (Nieznany)".
      const QString label = sheetText(c.actNumber).isEmpty()
                                ? QCoreApplication::translate("OcrUploadSheet", "Akt %1 (%2)")
                                      .arg(QString::number(i + 1),
                                           sheetText(c.firstName).isEmpty() ? QCoreApplication::translate("OcrUploadSheet", "Nieznany")
                                                                            : sheetText(c.firstName))
                                : QCoreApplication::translate("OcrUploadSheet", "Akt %1").arg(sheetText(c.actNumber));
      auto *chip = new QPushButton(label, this);
      chip->setObjectName(QStringLiteral("ocrResultChip%1").arg(i));
      chip->setCheckable(true);
      chip->setChecked(i == index_);
      // Showing another record replaces the chips, including the one clicked. The queued call
      // waits until the click has been fully handled, and Qt drops it if the card is gone by then.
      connect(chip, &QPushButton::clicked, this, [this, i] {
        QMetaObject::invokeMethod(this, [this, i] { showRecord(i); }, Qt::QueuedConnection);
      });
      chips->addWidget(chip);
    }
    chips->addStretch(1);
    column_->addLayout(chips);
  }
  auto *head = new QHBoxLayout;
  // The emoji stays outside the catalogue text: lupdate 6.4 cuts characters beyond the BMP.
  auto *act = new QLabel(QStringLiteral("📖 ") + QCoreApplication::translate("OcrUploadSheet", "Akt %1/%2: %3")
                                                     .arg(QString::number(index_ + 1), QString::number(n), r.sacramentType.toUpper()),
                         this);
  act->setObjectName(QStringLiteral("ocrResultAct"));
  head->addWidget(act);
  head->addStretch(1);
  const QColor colour = ocrConfidenceColour(r.confidence);
  auto *confidence = new QLabel(QStringLiteral("● ") + ocrConfidenceLabel(r.confidence), this);
  confidence->setObjectName(QStringLiteral("ocrResultConfidence"));
  // The border takes the plain colour, while the text takes a darker shade of it so that it stays
  // readable on a light background.
  confidence->setStyleSheet(QStringLiteral("QLabel { color: %1; border: 1px solid %2; border-radius: 10px; padding: 2px 10px; font-weight: 600; }")
                                .arg(colour.darker(140).name(), colour.name()));
  head->addWidget(confidence);
  column_->addLayout(head);
  // Trimming the joined name removes the space left over when either part is missing, and leaves
  // nothing when both are, in which case the whole line is skipped.
  const QString name = (sheetText(r.firstName) + QLatin1Char(' ') + sheetText(r.lastName)).trimmed();
  if (!name.isEmpty()) {
    auto *line = new QHBoxLayout;
    auto *who = new QLabel(QStringLiteral("👤 ") + name, this);
    who->setObjectName(QStringLiteral("ocrResultName"));
    who->setStyleSheet(QStringLiteral("font-weight: 700; font-size: 15px;"));
    line->addWidget(who);
    line->addStretch(1);
    if (!sheetText(r.actNumber).isEmpty()) line->addWidget(new QLabel(QStringLiteral("Nr: ") + sheetText(r.actNumber), this));
    column_->addLayout(line);
  }
  // fieldRows reads index_ again, which matches r because the index was clamped above.
  for (const auto &[label, value] : fieldRows()) {
    auto *row = new QHBoxLayout;
    auto *l = new QLabel(label, this);
    l->setFixedWidth(130);
    l->setStyleSheet(QStringLiteral("color: palette(placeholder-text);"));
    auto *v = new QLabel(value, this);
    v->setWordWrap(true);
    v->setStyleSheet(QStringLiteral("font-weight: 500;"));
    row->addWidget(l);
    row->addWidget(v, 1);
    column_->addLayout(row);
  }
  if (!r.validationWarnings.isEmpty()) {
    QStringList lines;
    for (const QString &w : r.validationWarnings) lines << QStringLiteral("• ") + w;
    auto *warnings = new QLabel(QCoreApplication::translate("OcrUploadSheet", "⚠ Genealogiczne ostrzeżenia / anomalie:\n") + lines.join(QLatin1Char('\n')), this);
    warnings->setObjectName(QStringLiteral("ocrResultWarnings"));
    warnings->setWordWrap(true);
    warnings->setStyleSheet(QStringLiteral("QLabel { background: rgba(212,175,55,0.14); border: 1px solid rgba(212,175,55,0.6); "
                                           "border-radius: 8px; padding: 8px; }"));
    column_->addWidget(warnings);
  }
  // The raw text belongs to the whole page and not to one record, so it stays the same when
  // another chip is chosen, and rawShown_ keeps it open across that change.
  if (rawShown_) {
    column_->addWidget(new QLabel(QCoreApplication::translate("OcrUploadSheet", "Odczytany tekst:"), this));
    auto *raw = new QPlainTextEdit(response_.rawOcr.text, this);
    raw->setObjectName(QStringLiteral("ocrResultRaw"));
    raw->setReadOnly(true);
    raw->setFont(QFont(QStringLiteral("monospace")));
    raw->setFixedHeight(140);
    column_->addWidget(raw);
  }
  auto *buttons = new QHBoxLayout;
  // The toggle replaces itself, because toggleRawText rebuilds the buttons. Its callback therefore
  // queues the call, and the guarded pointer is tested both at the click and when the queued call
  // runs, since the card may be gone at either moment.
  QPointer<ParishRecordResultCard> self(this);
  auto *toggle = new LiquidHoverExpandButton(
      WidgetIcon::document, rawShown_ ? QCoreApplication::translate("OcrUploadSheet", "Ukryj tekst") : QCoreApplication::translate("OcrUploadSheet", "Pokaż tekst"),
      [self] { if (self) QMetaObject::invokeMethod(self, [self] { if (self) self->toggleRawText(); }, Qt::QueuedConnection); },
      LiquidHoverExpandButton::Options{.tooltip = rawShown_ ? QCoreApplication::translate("OcrUploadSheet", "Ukryj surowy tekst odczytany z księgi")
                                                            : QCoreApplication::translate("OcrUploadSheet", "Pokaż surowy tekst odczytany z księgi"),
                                       .alwaysExpanded = true},
      this);
  toggle->setObjectName(QStringLiteral("ocrResultToggle"));
  buttons->addWidget(toggle);
  buttons->addStretch(1);
  if (n >= 2) {
    // The callback owns copies of the records and of the handler, so it does not read the card's
    // members when it runs. The handler may close the sheet that holds the card.
    std::vector<ParishRecordDto> all = records;
    auto onAll = onInsertAll_;
    auto *insertAll = new LiquidHoverExpandButton(
        WidgetIcon::checkCircle, QCoreApplication::translate("OcrUploadSheet", "Wstaw wszystkie (%1)").arg(n),
        [onAll, all] { if (onAll) onAll(all); },
        LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("OcrUploadSheet", "Wstaw wszystkie wykryte akty do księgi parafialnej"),
                                         .alwaysExpanded = true},
        this);
    insertAll->setObjectName(QStringLiteral("ocrResultInsertAll"));
    buttons->addWidget(insertAll);
  }
  auto onInsert = onInsert_;
  // Copied for the same reason as the full list: r is a reference into response_, and the callback
  // should not depend on it. The button carries the record shown when it was built, and each
  // change of record builds a new button.
  const ParishRecordDto shown = r;
  auto *insert = new LiquidHoverExpandButton(
      WidgetIcon::check, n == 1 ? QCoreApplication::translate("OcrUploadSheet", "Wstaw do chrztów") : QCoreApplication::translate("OcrUploadSheet", "Wstaw akt %1").arg(index_ + 1),
      [onInsert, shown] { if (onInsert) onInsert(shown); },
      LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("OcrUploadSheet", "Wstaw odczytany akt do formularza księgi chrztów"),
                                       .isPrimary = true, .alwaysExpanded = true},
      this);
  insert->setObjectName(QStringLiteral("ocrResultInsert"));
  buttons->addWidget(insert);
  column_->addLayout(buttons);
}

// Enter inserts the record shown, like the primary button. Other keys, and Enter with no record or
// no handler, go to the base class, which ignores them so that they can reach the parent widgets.
void ParishRecordResultCard::keyPressEvent(QKeyEvent *event) {
  const auto &records = response_.extraction.records;
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !records.empty() && onInsert_) {
    onInsert_(records[std::size_t(std::clamp(index_, 0, int(records.size()) - 1))]);
    return;
  }
  QWidget::keyPressEvent(event);
}

// Ends in none both when the dialog is cancelled and when the chosen file cannot be read as an
// image, so callers cannot tell the two apart.
OcrImagePicker desktopImagePicker() {
  return [](bool) -> QCoro::Task<std::optional<std::pair<QByteArray, QString>>> {
    const QStringList images = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("webp")};
    auto picking = FileDialogs::instance().pickOpenFile(images);
    const std::optional<QString> path = co_await picking;
    if (!path) co_return std::nullopt;
    QImage image(*path);
    if (image.isNull()) co_return std::nullopt;
    // Shrinks the image when either side is above the limit and keeps its proportions: 6000 × 3000
    // becomes 4096 × 2048. Smaller images keep their size.
    if (image.width() > 4096 || image.height() > 4096)
      image = image.scaled(4096, 4096, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // Every picked file is encoded as JPEG again, whatever it was before. pickAndProcess relies on
    // this when it states image/jpeg for the bytes. The returned name keeps its old ending, so
    // "akt.png" can stand beside JPEG data.
    image.save(&buffer, "JPEG", 95);
    co_return std::make_pair(jpeg, path->section(QLatin1Char('/'), -1));
  };
}

OcrUploadSheet::OcrUploadSheet(platform::state::ProviderContainer &container, OcrImagePicker picker,
                               std::function<void()> onClose, QWidget *parent)
    : QWidget(parent), container_(&container), picker_(std::move(picker)), onClose_(std::move(onClose)),
      alive_(std::make_shared<bool>(true)) {
  setObjectName(QStringLiteral("ocrUploadSheet"));
  auto *column = new QVBoxLayout(this);
  column->setSpacing(10);
  auto *grip = new QFrame(this);
  grip->setFixedSize(40, 4);
  grip->setStyleSheet(QStringLiteral("background: palette(mid); border-radius: 2px;"));
  column->addWidget(grip, 0, Qt::AlignHCenter);
  auto *title = new QLabel(QCoreApplication::translate("OcrUploadSheet", "Cyfryzacja ze skanu"), this);
  title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 700;"));
  column->addWidget(title);
  column->addWidget(new QLabel(QCoreApplication::translate("OcrUploadSheet", "Automatyczne odczytywanie danych ze skanu lub zdjęcia metryki"), this));
  chips_ = new QWidget(this);
  // The chips wrap onto a second line rather than cut their names.
  auto *chipRow = new FlowLayout(chips_, 6, 6, Qt::AlignLeft);
  chipRow->setContentsMargins(0, 0, 0, 0);
  // The group is exclusive by default, so checking one chip unchecks the one before. Each button
  // id is the register's position in sheetRegisters, which rebuild uses to find the chip again.
  chipGroup_ = new QButtonGroup(this);
  for (int i = 0; i < int(sheetRegisters().size()); ++i) {
    const auto [code, label] = sheetRegisters()[std::size_t(i)];
    auto *chip = new QPushButton(label, chips_);
    chip->setObjectName(QStringLiteral("ocrSheetChip_") + code);
    chip->setCheckable(true);
    chipGroup_->addButton(chip, i);
    const QString c = code;
    connect(chip, &QPushButton::clicked, this, [this, c] { selectSacrament(c); });
    chipRow->addWidget(chip);
  }
  column->addWidget(chips_);
  // The order in which pages are added is fixed, because rebuild selects them by number: 0 for the
  // running recognition, 1 for the error, 2 for the pick buttons and 3 for the result.
  body_ = new QStackedWidget(this);
  auto *loading = new QWidget(body_);
  auto *loadingColumn = new QVBoxLayout(loading);
  auto *spinner = new QProgressBar(loading);
  // An empty range turns the bar into a busy indicator, as the progress is known by stage and not
  // by percentage.
  spinner->setRange(0, 0);
  spinner->setFixedWidth(48);
  loadingColumn->addWidget(spinner, 0, Qt::AlignHCenter);
  stage_ = new QLabel(loading);
  stage_->setObjectName(QStringLiteral("ocrSheetStage"));
  stage_->setAlignment(Qt::AlignCenter);
  loadingColumn->addWidget(stage_);
  body_->addWidget(loading);
  error_ = new QLabel(body_);
  error_->setObjectName(QStringLiteral("ocrSheetError"));
  error_->setWordWrap(true);
  error_->setStyleSheet(QStringLiteral("QLabel { color: #b71c1c; background: rgba(229,57,53,0.10); border-radius: 8px; padding: 10px; }"));
  body_->addWidget(error_);
  auto *actions = new QWidget(body_);
  auto *actionRow = new QHBoxLayout(actions);
  QPointer<OcrUploadSheet> self(this);
  auto *gallery = new QPushButton(QCoreApplication::translate("OcrUploadSheet", "Wybierz z Galerii"), actions);
  gallery->setObjectName(QStringLiteral("ocrSheetGallery"));
  auto *scan = new QPushButton(QCoreApplication::translate("OcrUploadSheet", "Skanuj"), actions);
  scan->setObjectName(QStringLiteral("ocrSheetScan"));
  // A click handler cannot await a task, so the coroutine is handed to detach and the handler
  // returns at once. The two buttons differ in the flag passed on to the picker.
  connect(gallery, &QPushButton::clicked, this, [self] { if (self) platform::state::detach(self->pickAndProcess(false)); });
  connect(scan, &QPushButton::clicked, this, [self] { if (self) platform::state::detach(self->pickAndProcess(true)); });
  actionRow->addWidget(gallery);
  actionRow->addWidget(scan);
  body_->addWidget(actions);
  resultHolder_ = new QWidget(body_);
  // The layout is owned by the holder and is fetched again through layout() when rebuild puts in a
  // card, so no pointer to it is kept.
  new QVBoxLayout(resultHolder_);
  body_->addWidget(resultHolder_);
  column->addWidget(body_, 1);
  // Every change of the shared state redraws the sheet, including one caused by a recognition
  // started elsewhere. The guarded pointer keeps a late notification from reaching a sheet that
  // has been destroyed.
  subscription_ = container.listen(
      parishRecordProcessNotifierProvider,
      std::function<void(const std::optional<ParishRecordProcessState> &, const ParishRecordProcessState &)>(
          [self](const std::optional<ParishRecordProcessState> &, const ParishRecordProcessState &) {
            if (self) self->rebuild();
          }));
  // Draws the state as it already is, so a sheet opened after or during a recognition starts on
  // the right page. It has to come last, because rebuild uses the chips and all four pages.
  rebuild();
}

OcrUploadSheet::~OcrUploadSheet() { *alive_ = false; }

// The code goes unchanged into the next request, so it should be one of the codes in
// sheetRegisters. A recognition already started keeps the code it read before.
void OcrUploadSheet::selectSacrament(const QString &code) {
  selected_ = code;
  rebuild();
}

// Shows the shared state and stores nothing from it. The chips give way once there is an answer,
// since the register can no longer affect it.
void OcrUploadSheet::rebuild() {
  const ParishRecordProcessState state = container_->read(parishRecordProcessNotifierProvider);
  chips_->setVisible(!state.response.has_value());
  for (int i = 0; i < int(sheetRegisters().size()); ++i) {
    auto *chip = chipGroup_->button(i);
    const bool on = sheetRegisters()[std::size_t(i)].first == selected_;
    // The checked button of an exclusive group ignores setChecked(false). The old chip is cleared
    // when the newly chosen one is checked, whichever of them the loop meets first.
    chip->setChecked(on);
    chip->setStyleSheet(on ? QStringLiteral("QPushButton { background: palette(highlight); color: white; font-weight: 600; "
                                            "border-radius: 12px; padding: 4px 12px; }")
                           : QStringLiteral("QPushButton { background: rgba(63,81,181,0.08); color: palette(window-text); border-radius: 12px; "
                                            "padding: 4px 12px; }"));
  }
  // A running recognition is tested first and an error before an answer, so one page is chosen
  // even if the state carries more than one of them. An empty stage falls back to a general text.
  if (state.isProcessing) {
    stage_->setText(state.stage.isEmpty() ? QCoreApplication::translate("OcrUploadSheet", "Odczytywanie danych...") : state.stage);
    body_->setCurrentIndex(0);
  } else if (state.error) {
    error_->setText(QStringLiteral("⚠ ") + *state.error);
    body_->setCurrentIndex(1);
  } else if (!state.response) {
    body_->setCurrentIndex(2);
  } else {
    QLayout *layout = resultHolder_->layout();
    // Removes the previous card. The new one starts at the first record with the raw text hidden,
    // so a change of state while an answer is shown resets what was chosen in the card.
    while (QLayoutItem *item = layout->takeAt(0)) {
      if (QWidget *w = item->widget()) w->deleteLater();
      delete item;
    }
    // The card's callbacks hold a copy of the closing function instead of a pointer to the sheet.
    // In this sheet both insert actions lead to closing it.
    std::function<void()> close = onClose_;
    layout->addWidget(new ParishRecordResultCard(
        *state.response, [close](ParishRecordDto) { if (close) close(); },
        [close](std::vector<ParishRecordDto>) { if (close) close(); }, resultHolder_));
    body_->setCurrentIndex(3);
  }
}

// Runs the whole path from picking to filing. A cancelled or unreadable pick ends it without
// touching the shared state, so the pick buttons stay on screen.
QCoro::Task<> OcrUploadSheet::pickAndProcess(bool camera) {
  std::weak_ptr<bool> alive = alive_;
  platform::state::ProviderContainer *c = container_;
  // Tracks the container across the awaits. It may be gone when a task resumes, and c must not be
  // used then, so the token is tested before the container is used again.
  const std::weak_ptr<bool> life = c->lifetime();
  auto picking = picker_(camera);
  const auto picked = co_await picking;
  if (!picked || life.expired()) co_return;
  const QString code = selected_;
  // From here on the coroutine works with its locals and no member, so the recognition and the
  // filing do not depend on the sheet staying open.
  OcrRequest request{picked->first, picked->second, QStringLiteral("image/jpeg")};
  // The shared pointer keeps the notifier alive while process is suspended, even if the container
  // lets go of it in the meantime.
  auto notifier = c->notifier(parishRecordProcessNotifierProvider).shared_from_this();
  auto running = notifier->process(request, code, std::nullopt);
  co_await running;
  if (life.expired()) co_return;
  // Filing is secondary to the answer already on screen, so its failure is swallowed, and that
  // covers reading the parish and the service too. process reports failure through the state and
  // does not raise, so a scan whose recognition failed is filed as well.
  try {
    const auto parish = c->read(activeParishIdProvider);
    auto filing = c->read(uploadedScansHistoryServiceProvider)
                      ->recordScan(picked->first, picked->second, QStringLiteral("image/jpeg"), parish.value_or(QString()),
                                   1, code, QStringLiteral("Formularz wpisu: ") + code.toUpper(), ScanUploadMode::single);
    co_await filing;
  } catch (...) {
  }
}

// Opens the sheet in a dialog and completes when the dialog's task does. The container is passed
// on by address, so it has to outlive the sheet. Closing goes through the route's pop, which the
// sheet receives as its onClose.
QCoro::Task<> OcrUploadSheet::show(QWidget *context, platform::state::ProviderContainer &container) {
  platform::state::ProviderContainer *c = &container;
  std::function<QWidget *(ModalRoute *)> builder = [c](ModalRoute *route) -> QWidget * {
    auto *sheet = new OcrUploadSheet(*c, desktopImagePicker(), [route] { route->pop(); });
    AppDialog::Params p;
    p.title = QCoreApplication::translate("OcrUploadSheet", "Sprawdź odczytywanie zdjęć");
    p.icon = WidgetIcon::scanner;
    p.content = sheet;
    p.width = 640;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("ocrUploadSheetDialog"));
    return dialog;
  };
  auto showing = showPremiumDialog<bool>(context, builder);
  co_await showing;
}

}  // namespace sarvel
