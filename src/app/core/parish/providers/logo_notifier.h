#pragma once

// The parish logo as the interface reads it: the stored reference of the
// current parish, and signed addresses for logos kept in the storage bucket.

#include <QDateTime>
#include <QHash>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/parish/parish_asset_url_cache.h"
#include "platform/state/provider_container.h"
#include "platform/system/time_source.h"

namespace sarvel {

struct LogoState {
  std::optional<QString> logoPath;
  bool isLoading = false;
  std::optional<QString> error;
  bool operator==(const LogoState &) const = default;
};

class LogoNotifier : public platform::state::Notifier<LogoState>, public std::enable_shared_from_this<LogoNotifier> {
 public:
  static constexpr int kSignedUrlSeconds = kSignedLogoUrlSeconds;
  static constexpr int kMaxPixels = 800;
  static constexpr qint64 kMaxBytes = 2097152;
  LogoState build() override;
  // The stored reference of the current parish.
  QCoro::Task<> loadLogo();
  // Lets the user pick an image, checks it, stores it and hands the path to the setup state.
  QCoro::Task<> pickAndSaveLogo();
  QCoro::Task<> removeLogo();
  // The refusal of a picked file, or none when it may be stored.
  static std::optional<QString> checkLogoFile(const QString &fileName, const QByteArray &bytes);
  // A signed address for "logos/..." and "parish-assets/logos/..." paths; none otherwise or on failure.
  static QCoro::Task<std::optional<QString>> signedUrlForLogoPath(QString path);
  // Dismisses the error at once.
  void clearError();

 private:
  friend struct ParishImageErrors;
  platform::system::Timer errorTimer_;
  platform::state::ProviderContainer *container_ = nullptr;
  std::weak_ptr<bool> alive_;
  bool live() const { return container_ && !alive_.expired(); }
};

extern const platform::state::NotifierProvider<LogoNotifier> logoNotifierProvider;

}  // namespace sarvel
