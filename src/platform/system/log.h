#pragma once

// Diagnostic lines to standard output. Every line passes the secret filter
// first, so a token that slips into an error text never reaches the console.

#include <QString>
#include <functional>

namespace sarvel::platform::system {

// Writes one diagnostic line (secrets redacted).
void printLine(const QString &line);

// Replaces the values of access tokens, keys, passwords, JWTs and
// Authorization headers in a text with "[REDACTED]".
QString redactSecrets(const QString &text);

// Tests capture lines here; while a sink is set, lines go to it and not to stdout.
using LogSink = std::function<void(const QString &line)>;
void setLogSink(LogSink sink);

}  // namespace sarvel::platform::system
