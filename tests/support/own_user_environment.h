#pragma once

// The environment of the shipped executable started by a test on an X display
// of its own, as a user of its own: no settings, keychain or running instance
// of the developer's.

#include <QProcessEnvironment>
#include <QString>

namespace sarvel::test {

// Makes home's runtime folder and a keychain that never answers (where D-Bus
// starts a session bus of its own, the secret service's activation hangs as a
// keyring waiting behind its prompt does; the program must not wait on it),
// and gives the process environment for that home and display. Empty when
// the keychain's service file cannot be written.
QProcessEnvironment ownUserEnvironment(const QString &home, const QString &display);

}  // namespace sarvel::test
