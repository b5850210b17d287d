#include "l10n/interface_languages.h"

namespace sarvel {
namespace {
// tools/l10n/catalogues.py reads the codes of this table: one row a line.
constexpr InterfaceLanguageRow kInterfaceLanguages[] = {
    {"pl", "🇵🇱 Polski"},
    {"en", "🇬🇧 English"},
    {"it", "🇮🇹 Italiano"},
    {"fr", "🇫🇷 Français"},
};
}  // namespace

std::span<const InterfaceLanguageRow> interfaceLanguages() { return kInterfaceLanguages; }

}  // namespace sarvel
