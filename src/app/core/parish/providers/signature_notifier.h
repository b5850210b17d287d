#pragma once

// The pastor's signature of the current parish: the stored reference, and
// picking, storing and removing the image (no format or size checks).

#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"
#include "platform/system/time_source.h"

namespace sarvel {

struct SignatureState {
  std::optional<QString> signaturePath;
  bool isLoading = false;
  std::optional<QString> error;
  bool operator==(const SignatureState &) const = default;
};

class SignatureNotifier : public platform::state::Notifier<SignatureState>,
                          public std::enable_shared_from_this<SignatureNotifier> {
 public:
  SignatureState build() override;
  QCoro::Task<> loadSignature();
  QCoro::Task<> pickAndSaveSignature();
  QCoro::Task<> removeSignature();
  // Dismisses the error at once.
  void clearError();

 private:
  friend struct ParishImageErrors;
  platform::system::Timer errorTimer_;
  platform::state::ProviderContainer *container_ = nullptr;
  std::weak_ptr<bool> alive_;
  bool live() const { return container_ && !alive_.expired(); }
};

extern const platform::state::NotifierProvider<SignatureNotifier> signatureNotifierProvider;

}  // namespace sarvel
