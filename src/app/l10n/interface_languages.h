#pragma once

// The languages the interface offers.

#include <span>

namespace sarvel {

// A language the settings offer: its code and its name there.
struct InterfaceLanguageRow {
  const char *code, *name;
};

// In the order the settings offer them. A language is its catalogue
// (l10n/translations/sarvel_<code>.ts) and its line in interface_languages.cpp;
// a catalogue without a line there is a translation in progress, compiled in
// but not offered (tools/l10n/catalogues.py reports how much of it is left).
std::span<const InterfaceLanguageRow> interfaceLanguages();

}  // namespace sarvel
