#include "features/auth/data/repositories/auth_repository_impl.h"

#include <QCryptographicHash>
#include <QObject>
#include <QPointer>
#include <QUrlQuery>

#include "core/error/exceptions.h"
#include "core/widgets/feedback/error_handlers.h"
#include "core/validation/input_validator.h"
#include "l10n/generated/app_localizations.h"
#include "features/auth/data/services/oauth_browser.h"
#include "core/parish/domain/services/parish_service.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/supabase_client.h"
#include "platform/crypto/crypto.h"
#include "platform/system/log.h"
#include <QCoreApplication>
#include <QtGlobal>
#include "l10n/catalogues.h"

namespace sarvel {

using platform::backend::AuthChangeEvent;
using platform::backend::AuthClient;
using platform::backend::AuthError;
using platform::backend::SupabaseClient;
using platform::state::Stream;
using platform::state::Subscription;

namespace {

User userOf(const platform::backend::AuthUser &user) {
  // Only the service sets app metadata, so its role can decide operator access.
  const bool server = user.appMetadata.is_object();
  const QString role = server ? json::stringOr(user.appMetadata, "role") : QString();
  const bool mustChange = server && user.appMetadata.contains("must_change_password") &&
                          user.appMetadata["must_change_password"] == true;
  return User{user.id, user.email, role.trimmed().toLower(), mustChange};
}

QString base64Url(const QByteArray &bytes) {
  return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString messageOf(const std::exception_ptr &error) {
  try {
    std::rethrow_exception(error);
  } catch (const platform::backend::BackendError &e) {
    return e.message();
  } catch (const Failure &f) {
    return f.message();
  } catch (const ServerException &e) {
    return e.message();
  } catch (const CacheException &e) {
    return e.message();
  } catch (const std::exception &e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QString();
  }
}

// One user sentence: its Polish source, shown in the interface language.
struct AuthSentence {
  const char *pl;
  QString shown() const { return QCoreApplication::translate("AuthRepositoryImpl", pl); }
  // Whether the text is this sentence in any of the interface's languages.
  bool is(const QString &text) const {
    if (text == QString::fromUtf8(pl)) return true;
    for (const QString &code : catalogueLanguages())
      if (text == catalogueOf(code).translate("AuthRepositoryImpl", pl)) return true;
    return false;
  }
};

struct TranslationRow {
  std::vector<const char *> fragments;
  AuthSentence sentence;
};

const AuthSentence kAuthUnexpected{QT_TRANSLATE_NOOP("AuthRepositoryImpl", "Wystąpił nieoczekiwany błąd. Spróbuj ponownie.")};
const AuthSentence kAuthWeakPassword{QT_TRANSLATE_NOOP("AuthRepositoryImpl", "Hasło musi mieć co najmniej 6 znaków.")};
const AuthSentence kAuthGeneric{QT_TRANSLATE_NOOP("AuthRepositoryImpl", "Nie udało się zalogować. Sprawdź wprowadzone dane i połączenie z siecią.")};

}  // namespace

AuthRepositoryImpl::AuthRepositoryImpl(std::shared_ptr<SupabaseClient> client,
                                       std::shared_ptr<ParishService> parishService,
                                       std::shared_ptr<OAuthBrowser> browser)
    : client_(std::move(client)),
      parishService_(std::move(parishService)),
      browser_(std::move(browser)),
      pendingGoogle_(std::make_shared<std::optional<PendingGoogleFlow>>()) {}

QString AuthRepositoryImpl::translateAuthError(const std::exception_ptr &error) {
  if (!error) return kAuthUnexpected.shown();
  return translateAuthError(messageOf(error));
}

QString AuthRepositoryImpl::translateAuthError(const QString &message) {
  for (const char *prefix : {"ServerFailure(", "UnknownFailure(", "AuthFailure("}) {
    if (!message.startsWith(QLatin1String(prefix))) continue;
    const QString line = message.section(QLatin1Char('\n'), 0, 0);
    const qsizetype open = line.indexOf(QLatin1Char('('));
    const qsizetype close = line.lastIndexOf(QLatin1Char(')'));
    if (close > open) {
      const QString inner = line.mid(open + 1, close - open - 1);
      if (inner != QLatin1String("Server Failure") && inner != QLatin1String("Server failure"))
        return translateAuthError(inner);
    }
    break;
  }

  static const std::vector<TranslationRow> kRows = {
      {{"invalid login credentials", "invalid_credentials", "invalid email or password", "grant_type_invalid",
        "bad credentials"},
       {QT_TRANSLATE_NOOP("AuthRepositoryImpl", "Nieprawidłowy e-mail/telefon lub hasło. Sprawdź wprowadzone dane.")}},
      {{"email not confirmed", "unconfirmed", "confirmation"},
       {QT_TRANSLATE_NOOP("AuthRepositoryImpl", "Konto nie zostało jeszcze aktywowane. Sprawdź swoją skrzynkę e-mail i kliknij link aktywacyjny.")}},
      {{"user not found", "no user"},
       {QT_TRANSLATE_NOOP("AuthRepositoryImpl", "Konto o podanych danych nie istnieje. Sprawdź dane lub zarejestruj nowe konto.")}},
      {{"already registered", "already exists", "user_already_exists"},
       {QT_TRANSLATE_NOOP("AuthRepositoryImpl", "Ten adres e-mail jest już zarejestrowany w systemie. Użyj opcji logowania.")}},
      {{"invalid email", "format"},
       {QT_TRANSLATE_NOOP("AuthRepositoryImpl", "Podano nieprawidłowy format adresu e-mail.")}},
  };
  static const std::vector<TranslationRow> kLaterRows = {
      {{"rate limit", "too many requests", "exceeded"},
       {QT_TRANSLATE_NOOP("AuthRepositoryImpl", "Zbyt wiele nieudanych prób logowania. Ze względów bezpieczeństwa odczekaj chwilę i spróbuj ponownie.")}},
      {{"socketexception", "network", "failed host lookup", "connection refused", "clientexception",
        "handshakeexception"},
       {QT_TRANSLATE_NOOP("AuthRepositoryImpl", "Brak połączenia z serwerem. Sprawdź połączenie z Internetem i spróbuj ponownie.")}},
      {{"user disabled", "banned", "blocked"},
       {QT_TRANSLATE_NOOP("AuthRepositoryImpl", "Twoje konto zostało zablokowane. Skontaktuj się z administratorem parafii.")}},
      {{"google"},
       {QT_TRANSLATE_NOOP("AuthRepositoryImpl", "Nie udało się zalogować przez Google. Spróbuj ponownie.")}},
      {{"cancel", "anulowani"},
       {QT_TRANSLATE_NOOP("AuthRepositoryImpl", "Operacja logowania została anulowana.")}},
  };
  // A message that is already one of these sentences (the page translates the failure the repository made)
  // is shown in the current language, never matched again by its words.
  for (const auto *rows : {&kRows, &kLaterRows})
    for (const auto &row : *rows)
      if (row.sentence.is(message)) return row.sentence.shown();
  for (const AuthSentence *known : {&kAuthUnexpected, &kAuthWeakPassword, &kAuthGeneric})
    if (known->is(message)) return known->shown();

  const QString lower = message.toLower();
  auto matches = [&lower](const TranslationRow &row) {
    for (const char *f : row.fragments)
      if (lower.contains(QString::fromUtf8(f))) return true;
    return false;
  };
  for (const auto &row : kRows)
    if (matches(row)) return row.sentence.shown();
  if (lower.contains(QLatin1String("password")) &&
      (lower.contains(QLatin1String("weak")) || lower.contains(QLatin1String("short")) ||
       lower.contains(QLatin1String("characters"))))
    return kAuthWeakPassword.shown();
  for (const auto &row : kLaterRows)
    if (matches(row)) return row.sentence.shown();

  if (message.trimmed().isEmpty() || message == QLatin1String("Server failure") ||
      message == QLatin1String("Server Failure"))
    return kAuthGeneric.shown();
  return message;
}

QCoro::Task<Result<Unit>> AuthRepositoryImpl::signIn(QString identifier, QString password) {
  auto client = client_;
  try {
    const Result<QString> phone = InputValidator::validatePhoneNumber(identifier);
    if (phone.isSuccess()) {
      auto pending = client->auth().signInWithPhone(phone.value(), password);
      co_await pending;
    } else {
      auto pending = client->auth().signInWithPassword(identifier, password);
      co_await pending;
    }
  } catch (...) {
    co_return ServerFailure(translateAuthError(std::current_exception()));
  }
  co_return Unit{};
}

QCoro::Task<Result<Unit>> AuthRepositoryImpl::signUp(QString email, QString password, std::optional<QString> phone,
                                                     Json metadata) {
  auto client = client_;
  auto parishService = parishService_;
  Json data = Json::object();
  if (phone && !phone->isEmpty()) data["phone_number"] = phone->toStdString();
  if (metadata.is_object())
    for (auto it = metadata.begin(); it != metadata.end(); ++it) data[it.key()] = it.value();
  try {
    // An empty map sends no metadata at all; the phone is no sign-in identifier here.
    auto pending = client->auth().signUp(email, password, data.empty() ? Json() : data);
    const platform::backend::SignUpResult result = co_await pending;
    if (!result.user || result.user->id.isEmpty())
      co_return ServerFailure(QCoreApplication::translate("AuthRepositoryImpl", "Rejestracja nie powiodła się - brak użytkownika w odpowiedzi"));
    if (parishService && !result.session) {
      // The address awaits confirmation: the first parish is created by the
      // first session of this user, since the server refuses it signed out.
      createFirstParishOnSignIn(client, parishService, email, result.user->id);
    } else if (parishService) {
      auto creating = parishService->initializeDefaultParish(email, result.user->id);
      const Result<Unit> created = co_await creating;
      if (created.isFailure())
        platform::system::printLine(QStringLiteral("[AuthRepository] First parish not created: ") +
                                    created.failure().message());
    }
  } catch (...) {
    co_return ServerFailure(translateAuthError(std::current_exception()));
  }
  co_return Unit{};
}

namespace {

QCoro::Task<> createFirstParish(std::shared_ptr<ParishService> parishService, QString email, QString userId) {
  auto creating = parishService->initializeDefaultParish(email, userId);
  const Result<Unit> created = co_await creating;
  if (created.isFailure())
    platform::system::printLine(QStringLiteral("[AuthRepository] First parish not created: ") + created.failure().message());
}

}  // namespace

void AuthRepositoryImpl::createFirstParishOnSignIn(const std::shared_ptr<platform::backend::SupabaseClient> &client,
                                                   const std::shared_ptr<ParishService> &parishService,
                                                   const QString &email, const QString &userId) {
  platform::backend::AuthClient *auth = &client->auth();
  auto connection = std::make_shared<QMetaObject::Connection>();
  // The service is held until that session begins: the providers that made it
  // may be rebuilt on the way.
  std::shared_ptr<ParishService> service = parishService;
  *connection = QObject::connect(
      auth, &platform::backend::AuthClient::authStateChanged, auth,
      [connection, service, email, userId](const platform::backend::AuthState &state) {
        if (state.event != platform::backend::AuthChangeEvent::SignedIn || !state.session ||
            state.session->user.id != userId)
          return;
        QObject::disconnect(*connection);
        ErrorHandlers::runDetached(createFirstParish(service, email, userId));
      });
}

QCoro::Task<Result<Unit>> AuthRepositoryImpl::signOut() {
  auto client = client_;
  try {
    auto pending = client->auth().signOut();
    co_await pending;
  } catch (const AuthError &e) {
    co_return ServerFailure(e.message());
  } catch (...) {
    co_return UnknownFailure(messageOf(std::current_exception()));
  }
  co_return Unit{};
}

QUrl AuthRepositoryImpl::callbackUrl(const QString &state) {
  QUrl url;
  url.setScheme(QString::fromLatin1(kAuthCallbackScheme));
  url.setHost(QString::fromLatin1(kAuthCallbackPath));
  QUrlQuery q;
  q.addQueryItem(QStringLiteral("state"), state);
  url.setQuery(q);
  return url;
}

QCoro::Task<Result<Unit>> AuthRepositoryImpl::signInWithGoogle() {
  try {
    PendingGoogleFlow flow{base64Url(platform::crypto::secureRandomBytes(32)), base64Url(platform::crypto::secureRandomBytes(24))};
    const QString challenge =
        base64Url(QCryptographicHash::hash(flow.verifier.toLatin1(), QCryptographicHash::Sha256));
    QUrl url = client_->auth().getOAuthSignInUrl(QStringLiteral("google"), callbackUrl(flow.state).toString());
    QUrlQuery q(url);
    q.addQueryItem(QStringLiteral("code_challenge"), challenge);
    q.addQueryItem(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    url.setQuery(q);
    *pendingGoogle_ = flow;
    if (!browser_ || !browser_->open(url)) {
      pendingGoogle_->reset();
      co_return ServerFailure(QCoreApplication::translate("AuthRepositoryImpl", "Nie udało się przekierować do logowania Google"));
    }
  } catch (...) {
    pendingGoogle_->reset();
    co_return ServerFailure(translateAuthError(std::current_exception()));
  }
  co_return Unit{};
}

QCoro::Task<std::optional<Result<Unit>>> AuthRepositoryImpl::completeGoogleSignIn(QUrl callback) {
  auto client = client_;
  auto pendingSlot = pendingGoogle_;
  const bool ours = callback.scheme() == QLatin1String(kAuthCallbackScheme) &&
                    (callback.host() == QLatin1String(kAuthCallbackPath) ||
                     callback.path() == QLatin1Char('/') + QLatin1String(kAuthCallbackPath));
  if (!ours) co_return std::nullopt;
  const QUrlQuery query(callback);
  const QString state = query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
  if (!pendingSlot->has_value() || state.isEmpty() || !platform::crypto::constantTimeEquals(state.toUtf8(), (*pendingSlot)->state.toUtf8())) {
    // Not the answer to a sign-in started here: a stale or forged link.
    platform::system::printLine(QStringLiteral("[AuthRepository] Google sign-in callback refused"));
    co_return std::nullopt;
  }
  const PendingGoogleFlow flow = **pendingSlot;
  pendingSlot->reset();
  const QString error = query.queryItemValue(QStringLiteral("error_description"), QUrl::FullyDecoded);
  const QString errorCode = query.queryItemValue(QStringLiteral("error"), QUrl::FullyDecoded);
  if (!error.isEmpty() || !errorCode.isEmpty())
    co_return Result<Unit>(ServerFailure(translateAuthError(!error.isEmpty() ? error : errorCode)));
  const QString code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
  if (code.isEmpty())
    co_return Result<Unit>(ServerFailure(translateAuthError(QStringLiteral("google sign-in returned no code"))));
  try {
    auto pending = client->auth().exchangeCodeForSession(code, flow.verifier);
    co_await pending;
  } catch (...) {
    co_return Result<Unit>(ServerFailure(translateAuthError(std::current_exception())));
  }
  co_return Result<Unit>(Unit{});
}

QCoro::Task<Result<Unit>> AuthRepositoryImpl::sendPasswordResetEmail(QString email) {
  auto client = client_;
  try {
    auto pending = client->auth().resetPasswordForEmail(email.trimmed());
    co_await pending;
  } catch (...) {
    co_return ServerFailure(translateAuthError(std::current_exception()));
  }
  co_return Unit{};
}

namespace {

// One listener's run of the user stream: the current user, then every auth
// event, with a transient empty answer checked against the client's session.
struct UserStreamRun {
  std::weak_ptr<SupabaseClient> client;
  Stream<User>::DataFn onData;
  bool active = true;
};

QCoro::Task<> recoverEmptyAnswer(std::shared_ptr<UserStreamRun> run) {
  auto client = run->client.lock();
  if (!client) co_return;
  QPointer<AuthClient> auth(&client->auth());
  std::optional<platform::backend::AuthUser> user;
  try {
    auto pending = auth->refreshSession();
    const platform::backend::Session refreshed = co_await pending;
    user = refreshed.user;
  } catch (...) {
    // A failed refresh means the session is gone.
  }
  if (!run->active) co_return;
  if ((!user || user->id.isEmpty()) && auth) user = auth->currentUser();
  run->onData(user && !user->id.isEmpty() ? userOf(*user) : User{});
}

}  // namespace

Stream<User> AuthRepositoryImpl::currentUser() {
  std::weak_ptr<SupabaseClient> weak = client_;
  return Stream<User>([weak](Stream<User>::DataFn onData, Stream<User>::ErrorFn) {
    auto client = weak.lock();
    if (!client) return Subscription();
    auto run = std::make_shared<UserStreamRun>();
    run->client = weak;
    run->onData = onData;
    AuthClient *auth = &client->auth();
    const auto current = auth->currentUser();
    onData(current ? userOf(*current) : User{});
    auto connection = QObject::connect(
        auth, &AuthClient::authStateChanged, auth, [run, auth](const platform::backend::AuthState &event) {
          if (!run->active) return;
          std::optional<platform::backend::AuthUser> user;
          if (event.session) user = event.session->user;
          if (!user || user->id.isEmpty()) user = auth->currentUser();
          if (user && !user->id.isEmpty()) {
            run->onData(userOf(*user));
            return;
          }
          if (event.event == AuthChangeEvent::SignedOut) {
            run->onData(User{});
            return;
          }
          const auto &session = auth->currentSession();
          if (session && !auth->isSessionExpired() && !session->user.id.isEmpty()) {
            run->onData(userOf(session->user));
            return;
          }
          if (!session) {
            run->onData(User{});
            return;
          }
          recoverEmptyAnswer(run);
        });
    return Subscription([run, connection] {
      run->active = false;
      QObject::disconnect(connection);
    });
  });
}

}  // namespace sarvel
