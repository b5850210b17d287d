#pragma once

// What the logo and signature notifiers share: the file picker (a hook that
// tests replace), the local copy of a picked image and its upload to the
// storage bucket, and the stored reference of the current parish.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace sarvel {

namespace platform::state {
class ProviderContainer;
}

enum class ParishImageKind { logo, signature };

struct PickedParishImage {
  QString fileName;
  QByteArray bytes;
};

// Asks the user for an image file; none when the choice is cancelled.
using ParishImagePicker = std::function<std::optional<QString>(ParishImageKind kind)>;
void setParishImagePicker(ParishImagePicker picker);
std::optional<QString> pickParishImageFile(ParishImageKind kind);

// The media type by the file's extension; a file without one counts as PNG.
QString parishImageMimeOf(const QString &fileName);

// Keeps a copy in the image cache, uploads it under "logos/<parish>/" or
// "signatures/<parish>/" and stores the final reference in the configuration
// (the storage path, or the cached file when the upload could not happen).
QCoro::Task<QString> storeParishImage(platform::state::ProviderContainer *container, ParishImageKind kind,
                                      PickedParishImage image);
// Clears the reference (and a cached copy of it).
QCoro::Task<> removeParishImage(platform::state::ProviderContainer *container, ParishImageKind kind,
                                std::optional<QString> current);
// The stored reference of the current configuration.
QCoro::Task<std::optional<QString>> readParishImage(platform::state::ProviderContainer *container,
                                                    ParishImageKind kind);

// Brings the parish's image in line with the back end after a sign-in: a
// storage path is downloaded into this scope's image cache when missing, and
// a picked image still kept only in the application's own folders is
// uploaded and its storage path stored. Without a reference the stored one is
// taken. Does nothing without a configuration, for inline images (data
// addresses, more than 500 characters) and for any other reference; never
// fails.
QCoro::Task<> syncParishImageWithRemote(platform::state::ProviderContainer *container, ParishImageKind kind,
                                        std::optional<QString> reference = std::nullopt);
QCoro::Task<> syncLogoWithRemote(platform::state::ProviderContainer *container,
                                 std::optional<QString> reference = std::nullopt);
QCoro::Task<> syncSignatureWithRemote(platform::state::ProviderContainer *container,
                                      std::optional<QString> reference = std::nullopt);

}  // namespace sarvel
