#pragma once

// What a printout takes from the current parish: its name and address for
// the page header, and the local files of its logo and signature, read from
// its stored configuration.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"

namespace sarvel {

struct PrintParish {
  QString id;
  QString name;
  QString address;
  // References as the configuration keeps them (storage paths, files, inline data).
  std::optional<QString> logoPath;
  std::optional<QString> signaturePath;
  // The parts of the address and the contacts that documents print, and the chosen print style.
  std::optional<QString> street;
  std::optional<QString> postalCode;
  std::optional<QString> city;
  std::optional<QString> phone;
  std::optional<QString> email;
  std::optional<QString> website;
  std::optional<QString> stylePreference;
  std::optional<QString> diocese;
};

// The address as the lists' parish block prints it: street, city and postal
// code apart by spaces, else the composed address.
QString printedParishAddress(const PrintParish &parish);

// The images behind the parish's logo and signature references; none for
// a reference that cannot be read.
struct PrintParishImages {
  std::optional<QByteArray> logo;
  std::optional<QByteArray> signature;
};
QCoro::Task<PrintParishImages> loadPrintParishImages(PrintParish parish);

// None when the parish has no configuration yet.
using PrintParishLoader = std::function<QCoro::Task<std::optional<PrintParish>>()>;
extern const platform::state::Provider<PrintParishLoader> printParishProvider;

}  // namespace sarvel
