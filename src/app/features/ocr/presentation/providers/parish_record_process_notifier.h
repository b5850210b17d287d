#pragma once

// The one state of a single recognition, shared by the register forms and
// the upload sheet: its stage while it runs, then the answer or the error.
// It outlives the screens that show it until the next recognition starts,
// and is dropped at sign-out with the rest of the user's state.

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "features/ocr/data/models/ocr_models.h"
#include "platform/state/provider_container.h"
#include <QtGlobal>

namespace sarvel {

struct ParishRecordProcessState {
  bool isProcessing = false;
  QString stage;
  std::optional<ProcessParishRecordResponseDto> response;
  std::optional<QString> error;

  bool operator==(const ParishRecordProcessState &o) const {
    return isProcessing == o.isProcessing && stage == o.stage && response.has_value() == o.response.has_value() &&
           error == o.error && (!response || (response->rawOcr.text == o.response->rawOcr.text &&
                                              response->extraction.records == o.response->extraction.records));
  }
};

class ParishRecordProcessNotifier : public platform::state::Notifier<ParishRecordProcessState>,
                                    public std::enable_shared_from_this<ParishRecordProcessNotifier> {
 public:
  static constexpr const char *kStageReading = QT_TRANSLATE_NOOP("ParishRecordProcessNotifier", "Etap 1/2: Cyfrowy odczyt i analiza pisma...");
  static constexpr const char *kStageVerifying =
      QT_TRANSLATE_NOOP("ParishRecordProcessNotifier", "Etap 2/2: Podwójna weryfikacja i strukturyzacja pól...");
  static constexpr const char *kStageDone = QT_TRANSLATE_NOOP("ParishRecordProcessNotifier", "Ukończono");

  ParishRecordProcessState build() override { return {}; }
  // Recognises the scan for the register; without a context, up to 8 records
  // of the current parish. Ends in the finished or the failed state; never raises.
  QCoro::Task<> process(OcrRequest request, QString registerCode, std::optional<ParishOcrContext> context);
};

extern const platform::state::NotifierProvider<ParishRecordProcessNotifier> parishRecordProcessNotifierProvider;

// The context of a batch of the parish: its code, name, city and diocese,
// its priests and the remembered ones, the remembered streets. Never raises.
QCoro::Task<ParishOcrContext> resolveParishOcrContext(platform::state::ProviderContainer &container, QString parishId);

}  // namespace sarvel
