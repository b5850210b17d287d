/*
 * Checks the auth repository directly over the client, without notifier or container, and the
 * translation of service errors into sentences for the user. The translation tests need no back
 * end and change only the installed language. The repository tests sign in and up against the
 * local back end, then compare the result with the client's session, the rows read back by SQL,
 * the values of the user stream or the addresses the fake browser was given.
 */
#include <QCryptographicHash>
#include <QUrlQuery>

#include "auth_fixture.h"
#include "features/auth/data/repositories/auth_repository_impl.h"
#include "core/parish/domain/services/parish_service.h"
#include "core/parish/domain/utils/parish_utils.h"
#include "l10n/generated/app_localizations.h"

using namespace sarvel;
using namespace sarvel::test;

// Rows run from exact service messages to loose wording, blank text and messages that must pass
// through unchanged.
TEST(TranslateAuthError, SentencesForTheMessagesOfTheService) {
  // Where a message fits two subjects the order of matching decides: "network error while talking
  // to google" gets the connection sentence, while "google said no" gets the one about Google.
  struct Case {
    const char *message;
    const char *sentence;
  } cases[] = {
      {"Invalid login credentials", "Nieprawidłowy e-mail/telefon lub hasło. Sprawdź wprowadzone dane."},
      {"ServerFailure(Invalid login credentials)", "Nieprawidłowy e-mail/telefon lub hasło. Sprawdź wprowadzone dane."},
      {"Email not confirmed",
       "Konto nie zostało jeszcze aktywowane. Sprawdź swoją skrzynkę e-mail i kliknij link aktywacyjny."},
      {"User already registered", "Ten adres e-mail jest już zarejestrowany w systemie. Użyj opcji logowania."},
      {"Password should be at least 6 characters.", "Hasło musi mieć co najmniej 6 znaków."},
      {"Password is required", "Password is required"},  // no row matches: unchanged
      {"network error while talking to google", "Brak połączenia z serwerem. Sprawdź połączenie z Internetem i spróbuj ponownie."},
      {"google said no", "Nie udało się zalogować przez Google. Spróbuj ponownie."},
      {"   ", "Nie udało się zalogować. Sprawdź wprowadzone dane i połączenie z siecią."},
      {"Server failure", "Nie udało się zalogować. Sprawdź wprowadzone dane i połączenie z siecią."},
      {"Too Many Requests", "Zbyt wiele nieudanych prób logowania. Ze względów bezpieczeństwa odczekaj chwilę i spróbuj ponownie."},
      {"User banned", "Twoje konto zostało zablokowane. Skontaktuj się z administratorem parafii."},
      {"Anulowanie logowania", "Operacja logowania została anulowana."},
      {"User cancelled the flow", "Operacja logowania została anulowana."},
  };
  for (const Case &c : cases)
    EXPECT_EQ(AuthRepositoryImpl::translateAuthError(QString::fromUtf8(c.message)), QString::fromUtf8(c.sentence))
        << c.message;
  // A null exception pointer is valid input and gets a general sentence of its own, different from
  // the one for blank text.
  EXPECT_EQ(AuthRepositoryImpl::translateAuthError(std::exception_ptr()),
            "Wystąpił nieoczekiwany błąd. Spróbuj ponownie.");
  // A thrown failure must give the same sentence as its bare message.
  EXPECT_EQ(AuthRepositoryImpl::translateAuthError(std::make_exception_ptr(ServerFailure("Invalid login credentials"))),
            "Nieprawidłowy e-mail/telefon lub hasło. Sprawdź wprowadzone dane.");
}

// The sign-in and sign-up pages translate the failure the repository already translated: the sentence stays
// the same in every language and is never matched again by its words.
TEST(TranslateAuthError, FollowsTheInterfaceLanguageAndKeepsItsSentence) {
  // Only two sentences are spelled out per language; the messages below are checked for stability,
  // not for their wording.
  struct Case {
    const char *lang;
    const char *credentials, *network;
  } cases[] = {
      {"pl", "Nieprawidłowy e-mail/telefon lub hasło. Sprawdź wprowadzone dane.",
       "Brak połączenia z serwerem. Sprawdź połączenie z Internetem i spróbuj ponownie."},
      {"en", "Incorrect e-mail/phone or password. Check the details you entered.",
       "No connection to the server. Check your Internet connection and try again."},
      {"fr", "E-mail/téléphone ou mot de passe incorrect. Vérifiez les données saisies.",
       "Pas de connexion au serveur. Vérifiez votre connexion Internet et réessayez."},
      {"it", "E-mail/telefono o password errati. Controlla i dati inseriti.",
       "Nessuna connessione al server. Controlla la connessione a Internet e riprova."},
  };
  // One sample for each kind of failure, including "Server failure", which has no specific
  // sentence and falls to the general one.
  const char *messages[] = {"Invalid login credentials", "Email not confirmed", "User not found",
                            "User already registered", "Unable to validate email address: invalid format",
                            "Password should be at least 6 characters", "Too many requests",
                            "Connection refused", "User banned", "Google sign-in failed", "User cancelled the flow",
                            "Server failure"};
  for (const Case &c : cases) {
    // The language is installed for the whole process, so it applies to each translation that
    // follows in this round.
    AppLocalizations::install(lookupAppLocalizations(QString::fromLatin1(c.lang)));
    EXPECT_EQ(AuthRepositoryImpl::translateAuthError(QStringLiteral("Invalid login credentials")),
              QString::fromUtf8(c.credentials)) << c.lang;
    EXPECT_EQ(AuthRepositoryImpl::translateAuthError(QStringLiteral("ServerFailure(Connection refused)")),
              QString::fromUtf8(c.network)) << c.lang;
    for (const char *m : messages) {
      // Translating twice must equal translating once. A French sentence containing "Google", for
      // example, must not be caught again by a rule that looks for that word.
      const QString once = AuthRepositoryImpl::translateAuthError(QString::fromUtf8(m));
      EXPECT_EQ(AuthRepositoryImpl::translateAuthError(once), once) << c.lang << ": " << m;
    }
  }
  // Other tests compare Polish sentences, so Polish has to be back before this one ends. The loops
  // use only EXPECT, so a failed comparison still reaches this line.
  AppLocalizations::install(lookupAppLocalizations("pl"));
}

// Adds a repository built by hand over the fixture's client and fake browser. Each call makes a
// new one, so a test keeps the one it got.
class AuthRepositoryTest : public AuthTest {
 protected:
  std::shared_ptr<AuthRepositoryImpl> repository() {
    return std::make_shared<AuthRepositoryImpl>(client, std::make_shared<ParishServiceImpl>(client), browser);
  }
};

// The same field takes a phone number or an e-mail address, and the repository has to tell which.
// The id of the signed-in account shows how the text was understood.
TEST_F(AuthRepositoryTest, IdentifierIsAPhoneNumberOrAnEmailAddress) {
  const QString password = "Haslo-123";
  const QString phoneId = backend().createUser("phone-user@parafia.test", password, {}, "+48600100200");
  const QString mailId = backend().createUser("12345", password);  // an "address" too short for a phone
  auto repo = repository();
  // All three come down to +48600100200: 00 becomes a plus, repeated pluses become one, and
  // spaces, hyphens and brackets are dropped.
  for (const char *typed : {"0048 600-100-200", "+++48600100200", " (+48) 600 100 200 "}) {
    ASSERT_TRUE(await(repo->signIn(typed, password)).isSuccess()) << typed;
    EXPECT_EQ(client->auth().currentUser()->id, phoneId) << typed;
    // Signing out between rounds keeps the id check from passing on the user of the round before.
    await(repo->signOut());
  }
  EXPECT_TRUE(await(repo->signIn("phone-user@parafia.test", password)).isSuccess());
  await(repo->signOut());
  const Result<Unit> shortOne = await(repo->signIn("12345", password));
  // Five digits are no phone number: they went out as an e-mail address.
  ASSERT_TRUE(shortOne.isSuccess()) << shortOne.failure().message().toStdString();
  EXPECT_EQ(client->auth().currentUser()->id, mailId);

  // An existing account with a wrong password: the failure already carries the translated
  // sentence, not the service's own message.
  const Result<Unit> wrong = await(repo->signIn("phone-user@parafia.test", "zle-haslo"));
  ASSERT_TRUE(wrong.isFailure());
  EXPECT_TRUE(wrong.failure().is<ServerFailure>());
  EXPECT_EQ(wrong.failure().message(), "Nieprawidłowy e-mail/telefon lub hasło. Sprawdź wprowadzone dane.");
}

// Follows a registration into the tables: account metadata, the first parish, its configuration
// and the owner's permission.
TEST_F(AuthRepositoryTest, SignUpWritesTheMetadataAndTheFirstParish) {
  auto repo = repository();
  const QString email = uniqueEmail("rejestracja");
  Json metadata = {{"account_type", "parish"}, {"role", "pastor"}, {"parish_name", "Parafia św. Anny"}};
  ASSERT_TRUE(await(repo->signUp(email, "Haslo-123", QString("+48600200300"), metadata)).isSuccess());
  const QString userId = client->auth().currentUser()->id;
  const Json stored = backend().sql(
      QStringLiteral("SELECT raw_user_meta_data::text AS m, phone FROM auth.users WHERE id = '%1'").arg(userId));
  // The column is read as text and parsed here, so the comparison is made on JSON values and not
  // on formatting.
  const Json meta = Json::parse(stored[0]["m"].get<std::string>());
  // The phone number ends up in the metadata under phone_number, while the account's own phone
  // column stays null.
  EXPECT_EQ(meta["phone_number"], "+48600200300");
  EXPECT_EQ(meta["role"], "pastor");
  EXPECT_TRUE(stored[0]["phone"].is_null()) << "the phone is no sign-in identifier";

  // The parish id is computed from the user id, so the test can work out which row to expect
  // without searching for it.
  const QString parishId = ParishUtils::generateParishId(userId);
  const Json parish = backend().sql(QStringLiteral("SELECT name, user_id FROM parishes WHERE id = '%1'").arg(parishId));
  ASSERT_EQ(parish.size(), 1u);
  // The first parish gets this fixed name even though the metadata carried a parish_name.
  EXPECT_EQ(parish[0]["name"], "Moja Parafia");
  const Json config = backend().sql(
      QStringLiteral("SELECT email, pdf_style_preference, modules_enabled_json FROM parish_configurations WHERE id = '%1'")
          .arg(parishId));
  ASSERT_EQ(config.size(), 1u);
  EXPECT_EQ(config[0]["email"], email.toLower().toStdString());
  // The module settings are stored as JSON text inside a column, so they need a second parse.
  EXPECT_EQ(Json::parse(config[0]["modules_enabled_json"].get<std::string>())["funerals"], true);
  const Json grant = backend().sql(
      QStringLiteral("SELECT permission_level FROM user_parish_permissions WHERE parish_id = '%1'").arg(parishId));
  // Exactly one permission row: a second would mean that the parish was granted twice.
  ASSERT_EQ(grant.size(), 1u);
  EXPECT_EQ(grant[0]["permission_level"], "owner");

  // Without a phone and with empty metadata no metadata map goes out.
  await(repo->signOut());
  const QString bare = uniqueEmail("bez-metadanych");
  ASSERT_TRUE(await(repo->signUp(bare, "Haslo-123", std::nullopt, Json::object())).isSuccess());
  const Json none = backend().sql(
      QStringLiteral("SELECT raw_user_meta_data::text AS m FROM auth.users WHERE email = '%1'").arg(bare.toLower()));
  // Both a null column and an empty object count as no metadata.
  EXPECT_TRUE(none[0]["m"].is_null() || Json::parse(none[0]["m"].get<std::string>()).empty());

  // The first address again: the duplicate is refused by the server and arrives as a translated
  // failure, not as an exception.
  const Result<Unit> again = await(repo->signUp(email, "Haslo-123", std::nullopt, Json::object()));
  ASSERT_TRUE(again.isFailure());
  EXPECT_EQ(again.failure().message(), "Ten adres e-mail jest już zarejestrowany w systemie. Użyj opcji logowania.");
}

// With confirmation required the server answers sign-up without a session and
// refuses the first parish signed out: it is made by the first sign-in instead.
TEST_F(AuthRepositoryTest, SignUpAwaitingConfirmationMakesTheFirstParishAtTheFirstSignIn) {
  // Has to be set before the registration, as it decides whether sign-up returns a session.
  backend().setEmailConfirmationRequired(true);
  auto repo = repository();
  const QString email = uniqueEmail("potwierdzenie");
  ASSERT_TRUE(await(repo->signUp(email, "Haslo-123", std::nullopt, Json::object())).isSuccess());
  // Sign-up counts as a success even though nobody is signed in afterwards.
  EXPECT_FALSE(client->auth().currentSession().has_value());
  // Without a session the client has no current user, so the id needed for the parish is taken
  // from the database.
  const Json user = backend().sql(QStringLiteral("SELECT id::text AS id FROM auth.users WHERE email = '%1'").arg(email.toLower()));
  ASSERT_EQ(user.size(), 1u);
  const QString parishId = ParishUtils::generateParishId(QString::fromStdString(user[0]["id"].get<std::string>()));
  // Kept as a string because the same count is taken twice: 0 after the registration and 1 after
  // the first confirmed sign-in.
  const QString count = QStringLiteral("SELECT count(*)::int AS n FROM parishes WHERE id = '%1'").arg(parishId);
  EXPECT_EQ(backend().sql(count)[0]["n"], 0);

  // The password is right, so the refusal is due to the missing confirmation alone, and the
  // sentence says so.
  const Result<Unit> early = await(repo->signIn(email, "Haslo-123"));
  ASSERT_TRUE(early.isFailure());
  EXPECT_EQ(early.failure().message(),
            "Konto nie zostało jeszcze aktywowane. Sprawdź swoją skrzynkę e-mail i kliknij link aktywacyjny.");

  backend().confirmEmail(email);
  ASSERT_TRUE(await(repo->signIn(email, "Haslo-123")).isSuccess());
  // Polled, because the parish may be written after the sign-in has already answered.
  EXPECT_TRUE(processEventsUntil([&] { return backend().sql(count)[0]["n"] == 1; }));
}

// Counts each value the stream delivers, so both a missing and a surplus one are noticed.
TEST_F(AuthRepositoryTest, UserStreamKeepsAValidSessionThroughAnEmptyEvent) {
  const QString id = backend().createUser("strumien@parafia.test", "Haslo-123");
  auto repo = repository();
  QList<User> seen;
  auto subscription = repo->currentUser().listen([&](const User &u) { seen << u; });
  // The listener hears the present state at once, during listen itself; signed out, that is an
  // empty user and not silence.
  ASSERT_EQ(seen.size(), 1);
  EXPECT_TRUE(seen[0].isEmpty());
  ASSERT_TRUE(await(repo->signIn("strumien@parafia.test", "Haslo-123")).isSuccess());
  ASSERT_EQ(seen.size(), 2);
  EXPECT_EQ(seen[1].id, id);
  EXPECT_EQ(seen[1].email, "strumien@parafia.test");

  // An event without a session while the client still holds a valid one.
  emit client->auth().authStateChanged(platform::backend::AuthState{platform::backend::AuthChangeEvent::UserUpdated, {}});
  // The event does reach the listener, but with the user of the session the client still holds, so
  // nobody is taken for signed out.
  ASSERT_EQ(seen.size(), 3);
  EXPECT_EQ(seen[2].id, id);

  await(repo->signOut());
  ASSERT_EQ(seen.size(), 4);
  EXPECT_TRUE(seen[3].isEmpty());
  // Cancelled before another sign-in, which would otherwise add a fifth value.
  subscription.cancel();
  ASSERT_TRUE(await(repo->signIn("strumien@parafia.test", "Haslo-123")).isSuccess());
  EXPECT_EQ(seen.size(), 4) << "a cancelled listener hears nothing more";
}

// Follows one flow from the opened address to the callback. A result without a value means that
// the callback was not ours; a failure means that it was ours and went wrong.
TEST_F(AuthRepositoryTest, GoogleSignInIsAPkceFlowAndRefusesForeignCallbacks) {
  auto repo = repository();
  // A callback before any flow was started is not ours.
  EXPECT_FALSE(await(repo->completeGoogleSignIn(QUrl("sarvel://login-callback?code=abc&state=x"))).has_value());

  ASSERT_TRUE(await(repo->signInWithGoogle()).isSuccess());
  ASSERT_EQ(browser->opened.size(), 1);
  const QUrlQuery query(browser->opened[0]);
  EXPECT_EQ(query.queryItemValue("provider"), "google");
  EXPECT_EQ(query.queryItemValue("code_challenge_method"), "S256");
  // The digest has 32 bytes, or 256 bits; at 6 bits a character that makes 43 characters without
  // padding.
  EXPECT_EQ(query.queryItemValue("code_challenge").size(), 43);  // base64url of a SHA-256 digest
  // The address comes percent-encoded inside the query, so it is decoded before its scheme, host
  // and state are read.
  const QUrl redirect(query.queryItemValue("redirect_to", QUrl::FullyDecoded));
  EXPECT_EQ(redirect.scheme(), "sarvel");
  EXPECT_EQ(redirect.host(), "login-callback");
  const QString state = QUrlQuery(redirect).queryItemValue("state");
  // The state is all that ties a callback to this flow, so it has to be long enough not to be
  // guessed.
  EXPECT_GE(state.size(), 32);

  // No state, a wrong state, and a foreign scheme. These refusals must leave the flow open,
  // because the right callback is still to be accepted below.
  for (const char *bad : {"sarvel://login-callback?code=abc", "sarvel://login-callback?code=abc&state=forged",
                          "https://login-callback?code=abc"}) {
    EXPECT_FALSE(await(repo->completeGoogleSignIn(QUrl(QString::fromLatin1(bad)))).has_value()) << bad;
  }
  EXPECT_FALSE(client->auth().currentSession());

  // The right state is accepted once: the code goes to the token exchange
  // (which this back end does not offer, so the answer is an error).
  const QUrl good("sarvel://login-callback?code=abc&state=" + state);
  // Here a value is expected, and it is a failure: the state matched and the exchange was tried.
  const auto outcome = await(repo->completeGoogleSignIn(good));
  ASSERT_TRUE(outcome.has_value());
  EXPECT_TRUE(outcome->isFailure());
  // The state is used up by the first matching callback even though the exchange failed, so a new
  // attempt needs a new flow.
  EXPECT_FALSE(await(repo->completeGoogleSignIn(good)).has_value()) << "a used state is spent";

  // A browser that will not open must end as a failure at once, since no callback would come to
  // finish the flow.
  browser->opens = false;
  const Result<Unit> blocked = await(repo->signInWithGoogle());
  ASSERT_TRUE(blocked.isFailure());
  EXPECT_EQ(blocked.failure().message(), "Nie udało się przekierować do logowania Google");
}
