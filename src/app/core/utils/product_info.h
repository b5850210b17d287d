#pragma once

#include <QString>

namespace sarvel {

// The keychain service and the key of the persisted back-end session.
inline QString keychainServiceName() { return QStringLiteral("app.sarvel.desktop"); }
inline QString sessionStorageKey() { return QStringLiteral("sarvel.auth.session"); }

// The scheme of the application's deep links ("sarvel://login-callback").
inline constexpr char kAuthCallbackScheme[] = "sarvel";

// The product's public web address quoted by error texts and dialog footers.
inline QString productWebsite() { return QStringLiteral("https://sarvel.pl"); }

}  // namespace sarvel
