/*
 * Builds the parish sign-up form, fills it from a parish directory, checks it and sends the
 * registration. The constructor lays out every widget and connects the signals; text changes then
 * drive the live hints, while picking a directory entry writes into the parish fields. Submitting
 * starts signUp(), which runs the field validators, reads the normalized values they leave in
 * members, checks consent and the match flags, and calls the auth notifier. Loading and error
 * states come back through the watched auth provider, so refresh() and onAuthChanged() show them,
 * not signUp() itself.
 */
#include "features/auth/presentation/pages/sign_up_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/widgets/feedback/error_handlers.h"
#include "core/router/app_router.h"
#include "core/utils/product_info.h"
#include "core/validation/input_validator.h"
#include "core/validation/validators.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/auth/presentation/widgets/auth_button.h"
#include "features/auth/presentation/widgets/auth_error_text.h"
#include "features/auth/presentation/widgets/auth_metrics.h"
#include "features/auth/presentation/widgets/auth_ui.h"
#include "features/auth/presentation/widgets/external_url_opener.h"
#include "features/auth/presentation/widgets/fading_note.h"
#include "platform/system/log.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {
namespace auth_m = auth_metrics;

namespace {


// The full-window gradient behind the card.
class GradientBackdrop : public QWidget {
 public:
  // resizeEvent() finds the backdrop by this object name, so the two strings have to stay the
  // same.
  explicit GradientBackdrop(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("signUpBackdrop")); }

 protected:
  void paintEvent(QPaintEvent *) override {
    const AppTheme &t = currentTheme();
    QPainter p(this);
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, auth_m::kBackdropFill);
    g.setColorAt(1, withOpacity(t.scheme.primary, 0.12));
    // The plain fill goes first because the gradient ends in the primary colour at 12 % opacity.
    // Without a base under it, the lower right corner would blend with whatever was there before.
    p.fillRect(rect(), auth_m::kBackdropFill);
    p.fillRect(rect(), g);
  }
};

// Wraps the shared required-check with the field's name for its message. The label is captured by
// value because the validator is kept in the field and runs long after the argument has gone.
AuthTextField::FieldValidator required(const QString &label) {
  return [label](const QString &text) { return Validators::validateRequired(text, label); };
}

QString optionLine(const ParishDirectoryEntry &e) {
  return e.city + QStringLiteral(", ") + e.street + QStringLiteral(" • ") + e.diocese;
}

// Joins only the contact details that are present and not empty. With both it gives "Tel: … •
// Email: …", with one just that part and no bullet, and with neither an empty string, which
// onSearchChanged() takes as a sign to leave the line out.
QString contactLine(const ParishDirectoryEntry &e) {
  QStringList parts;
  if (e.phone && !e.phone->isEmpty()) parts << QCoreApplication::translate("SignUpPage", "Tel: %1").arg(*e.phone);
  if (e.email && !e.email->isEmpty()) parts << QCoreApplication::translate("SignUpPage", "Email: %1").arg(*e.email);
  return parts.join(QStringLiteral(" • "));
}

}  // namespace

SignUpPage::SignUpPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container), ref_(container, [this] { refresh(); }) {
  setObjectName(QStringLiteral("signUpPage"));
  const AppTheme &t = currentTheme();
  // The backdrop is deliberately not put in the layout: it must lie under the scroll area and
  // cover the whole page. Its geometry is therefore set by hand, once at the end of the
  // constructor and again in resizeEvent().
  auto *backdrop = new GradientBackdrop(this);
  auto *stack = new QVBoxLayout(this);
  stack->setContentsMargins(0, 0, 0, 0);
  auto *scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("signUpScroll"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // The scroll area, its viewport and the content widget would each paint their own background
  // over the gradient, so all three are made transparent.
  scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
  auto *content = new QWidget(scroll);
  auto *centre = new QVBoxLayout(content);
  centre->setContentsMargins(16, 24, 16, 24);
  QFrame *card = makeCard(content, QStringLiteral("signUpCard"), auth_m::kCardPad);
  card_ = card;
  card->setFixedWidth(auth_m::kSignUpCardMax);
  // The cast is unchecked: it relies on makeCard() giving the card a QVBoxLayout. If that layout
  // changes type, this line has to change with it.
  auto *col = static_cast<QVBoxLayout *>(card->layout());
  col->setSpacing(8);

  // 1. Heading.
  auto *icon = makeIconLabel(AppIcon::accountBalance, auth_m::kIconLarge + 12, t.scheme.primary, card);
  col->addWidget(icon, 0, Qt::AlignHCenter);
  auto *title = makeText(QCoreApplication::translate("SignUpPage", "Rejestracja parafii"), t.headlineSmall, t.scheme.onSurface, card,
                         QStringLiteral("signUpTitle"), 700);
  title->setAlignment(Qt::AlignHCenter);
  col->addWidget(title);
  auto *subtitle = makeText(QCoreApplication::translate("SignUpPage", "Zarejestruj parafię i utwórz konto kancelarii Sarvel"), t.bodyMedium,
                            t.scheme.onSurfaceVariant, card, QStringLiteral("signUpSubtitle"));
  subtitle->setAlignment(Qt::AlignHCenter);
  col->addWidget(subtitle);

  // 2. Directory panel.
  auto *panel = new QFrame(card);
  panel->setObjectName(QStringLiteral("signUpDirectoryPanel"));
  // The selector names this one frame. A bare QFrame rule would also reach the labels inside the
  // panel, since QLabel is a QFrame, and give each of them a border.
  panel->setStyleSheet(QStringLiteral("QFrame#signUpDirectoryPanel { background: %1; border: 1px solid %2; border-radius: 12px; }")
                           .arg(cssColor(withOpacity(t.scheme.primary, 0.05)), cssColor(withOpacity(t.scheme.primary, 0.2))));
  auto *panelCol = new QVBoxLayout(panel);
  panelCol->setContentsMargins(14, 12, 14, 12);
  auto *head = new QHBoxLayout;
  head->addWidget(makeIconLabel(WidgetIcon::sparkle, auth_m::kIconMedium, t.scheme.primary, panel));
  head->addWidget(makeText(QCoreApplication::translate("SignUpPage", "Inteligentna wyszukiwarka parafii (ponad 10 240 parafii)"), t.titleSmall,
                           t.scheme.primary, panel, QStringLiteral("signUpDirectoryHeading"), 700),
                  1);
  panelCol->addLayout(head);
  panelCol->addWidget(makeText(QCoreApplication::translate("SignUpPage", "Wpisz nazwę, miasto lub adres, aby automatycznie uzupełnić wszystkie dane "
                                              "kancelaryjne:"),
                               t.bodySmall, t.scheme.onSurfaceVariant, panel, QStringLiteral("signUpDirectoryText")));
  search_ = new QLineEdit(panel);
  search_->setObjectName(QStringLiteral("signUpDirectorySearch"));
  search_->setPlaceholderText(QCoreApplication::translate("SignUpPage", "np. Warszawa Zbawiciela, Kraków Mariacki, Bytom św. Anny..."));
  search_->addAction(UiIcon(WidgetIcon::search).icon(24, t.scheme.onSurfaceVariant), QLineEdit::LeadingPosition);
  panelCol->addWidget(search_);
  optionsList_ = new QListWidget(panel);
  optionsList_->setObjectName(QStringLiteral("signUpDirectoryOptions"));
  optionsList_->setMaximumWidth(auth_m::kDirectoryPanelMaxWidth);
  optionsList_->setMaximumHeight(auth_m::kDirectoryPanelMaxHeight);
  optionsList_->hide();
  panelCol->addWidget(optionsList_);
  filledNote_ = makeNote(WidgetIcon::checkCircleOutline, QCoreApplication::translate("SignUpPage", "Dane kancelaryjne uzupełnione przez Inteligentnego Asystenta."),
                         auth_m::kSuccess, withOpacity(auth_m::kSuccess, 0.08), panel, QStringLiteral("signUpDirectoryFilled"));
  filledNote_->hide();
  panelCol->addWidget(filledNote_);
  col->addWidget(panel);
  // textEdited fires for the user's typing only, not for setText(). chooseOption() writes the
  // chosen parish into this same field, and with textChanged that would start a new search and
  // open the list again.
  connect(search_, &QLineEdit::textEdited, this, &SignUpPage::onSearchChanged);
  // The row number serves as the index into options_. This holds because onSearchChanged()
  // rebuilds the list and options_ together and in the same order.
  connect(optionsList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem *item) { chooseOption(optionsList_->row(item)); });

  // 3. Parish fields.
  auto row = [col](std::initializer_list<std::pair<QWidget *, int>> items) {
    auto *r = new QHBoxLayout;
    r->setSpacing(12);
    for (const auto &[w, stretch] : items) r->addWidget(w, stretch);
    col->addLayout(r);
  };
  fullName_ = addField(QStringLiteral("signUpParishName"), QCoreApplication::translate("SignUpPage", "Pełna oficjalna nazwa parafii"),
                       QCoreApplication::translate("SignUpPage", "np. Rzymskokatolicka Parafia pw. Świętego Krzyża"), AuthKeyboard::text,
                       required(QCoreApplication::translate("SignUpPage", "Nazwa parafii")));
  shortName_ = addField(QStringLiteral("signUpShortName"), QCoreApplication::translate("SignUpPage", "Skrócona nazwa"),
                        QCoreApplication::translate("SignUpPage", "np. Parafia św. Krzyża"), AuthKeyboard::text, required(QCoreApplication::translate("SignUpPage", "Nazwa skrócona")));
  city_ = addField(QStringLiteral("signUpCity"), QCoreApplication::translate("SignUpPage", "Miejscowość"), QCoreApplication::translate("SignUpPage", "np. Warszawa"),
                   AuthKeyboard::text, required(QCoreApplication::translate("SignUpPage", "Miejscowość")));
  postalCode_ = addField(QStringLiteral("signUpPostalCode"), QCoreApplication::translate("SignUpPage", "Kod pocztowy"), QStringLiteral("00-000"),
                         AuthKeyboard::text, [](const QString &text) { return Validators::validatePostalCode(text); });
  street_ = addField(QStringLiteral("signUpStreet"), QCoreApplication::translate("SignUpPage", "Ulica i numer"),
                     QCoreApplication::translate("SignUpPage", "np. ul. Krakowskie Przedmieście 3"), AuthKeyboard::text,
                     required(QCoreApplication::translate("SignUpPage", "Ulica i numer")));
  diocese_ = addField(QStringLiteral("signUpDiocese"), QCoreApplication::translate("SignUpPage", "Diecezja / Archidiecezja"),
                      QCoreApplication::translate("SignUpPage", "np. Archidiecezja Warszawska"), AuthKeyboard::text, required(QCoreApplication::translate("SignUpPage", "Diecezja")));
  deanery_ = addField(QStringLiteral("signUpDeanery"), QCoreApplication::translate("SignUpPage", "Dekanat"), QCoreApplication::translate("SignUpPage", "np. Dekanat Śródmiejski"),
                      AuthKeyboard::text, {});
  // This field, like the deanery and the REGON, gets an empty validator, so signUp() sends its
  // trimmed text as it stands, and an empty field goes out as an empty string.
  nip_ = addField(QStringLiteral("signUpNip"), QCoreApplication::translate("SignUpPage", "NIP parafii (opcjonalnie)"), QCoreApplication::translate("SignUpPage", "10 cyfr"),
                  AuthKeyboard::number, {});
  regon_ = addField(QStringLiteral("signUpRegon"), QCoreApplication::translate("SignUpPage", "REGON parafii (opcjonalnie)"),
                    QCoreApplication::translate("SignUpPage", "9 lub 14 cyfr"), AuthKeyboard::number, {});
  bank_ = addField(QStringLiteral("signUpBankAccount"), QCoreApplication::translate("SignUpPage", "Numer konta bankowego parafii (NRB 26 cyfr)"),
                   QCoreApplication::translate("SignUpPage", "np. 12 1020 1026 0000 1234 5678 9012"), AuthKeyboard::number,
                   [](const QString &text) { return Validators::validateNrb(text); });
  col->addWidget(fullName_);
  row({{shortName_, 1}, {city_, 1}});
  // The numbers are stretch factors. With the 12 px gap, a row 512 px wide leaves 500 px to share,
  // so 2 to 3 gives about 200 px to the postal code and 300 px to the street, as long as minimum
  // widths allow it.
  row({{postalCode_, 2}, {street_, 3}});
  row({{diocese_, 1}, {deanery_, 1}});
  row({{nip_, 1}, {regon_, 1}});
  col->addWidget(bank_);
  connect(postalCode_->edit(), &QLineEdit::textChanged, this, &SignUpPage::onPostalCodeChanged);

  // 4. Account fields.
  col->addSpacing(8);
  col->addWidget(makeDivider(card));
  email_ = addField(QStringLiteral("signUpEmail"), QCoreApplication::translate("SignUpPage", "Oficjalny email kancelarii"),
                    QCoreApplication::translate("SignUpPage", "np. kancelaria@parafia.pl lub parafia.krzyz@diecezja.pl"), AuthKeyboard::email,
                    [this](const QString &text) -> std::optional<QString> {
                      // This validator also has a side effect: it stores the normalized address
                      // that signUp() sends and the repeat field compares against. On failure the
                      // stored value is cleared, so that an address accepted earlier cannot stand
                      // in for the text now in the field.
                      const auto r = InputValidator::validateEmail(text);
                      if (r.isFailure()) {
                        normalizedEmail_.reset();
                        return r.failure().message();
                      }
                      normalizedEmail_ = r.value();
                      return std::nullopt;
                    });
  repeatEmail_ = addField(QStringLiteral("signUpRepeatEmail"), QCoreApplication::translate("SignUpPage", "Powtórz email"),
                          QCoreApplication::translate("SignUpPage", "Wpisz ponownie adres email"), AuthKeyboard::email,
                          [this](const QString &text) -> std::optional<QString> {
                            if (text.isEmpty()) return QCoreApplication::translate("SignUpPage", "Proszę powtórzyć adres email");
                            const auto r = InputValidator::validateEmail(text);
                            if (r.isFailure()) return r.failure().message();
                            // Both sides are results of validateEmail(), so normalized forms are
                            // compared with each other. If the first address failed its own check,
                            // normalizedEmail_ is empty and the comparison is skipped; the user
                            // then sees one error on the first field rather than a second one
                            // here.
                            if (normalizedEmail_ && r.value() != *normalizedEmail_)
                              return QCoreApplication::translate("SignUpPage", "Adresy email nie są identyczne");
                            return std::nullopt;
                          });
  emailNote_ = new FadingNote(QStringLiteral("signUpEmailMismatch"), WidgetIcon::errorOutline,
                              QCoreApplication::translate("SignUpPage", "Adresy email muszą być identyczne."), t.scheme.error, card);
  phone_ = addField(QStringLiteral("signUpPhone"), QCoreApplication::translate("SignUpPage", "Numer telefonu (do weryfikacji)"),
                    QCoreApplication::translate("SignUpPage", "np. +48 600 123 456"), AuthKeyboard::phone,
                    [this](const QString &text) -> std::optional<QString> {
                      const auto r = InputValidator::validatePhoneNumber(text);
                      if (r.isFailure()) return r.failure().message();
                      // An empty result becomes nullopt, so "no phone given" has a single form.
                      // signUp() then falls back to the trimmed text, which is empty as well, and
                      // passes no phone on.
                      normalizedPhone_ = r.value().isEmpty() ? std::nullopt : std::optional<QString>(r.value());
                      return std::nullopt;
                    });
  password_ = addField(QStringLiteral("signUpPassword"), QCoreApplication::translate("SignUpPage", "Hasło"), QCoreApplication::translate("SignUpPage", "Hasło dostępu do konta"),
                       AuthKeyboard::text,
                       [](const QString &text) { return InputValidator::passwordProblem(text); },
                       true);
  confirmation_ = addField(QStringLiteral("signUpConfirmPassword"), QCoreApplication::translate("SignUpPage", "Potwierdź hasło"),
                           QCoreApplication::translate("SignUpPage", "Powtórz hasło"), AuthKeyboard::text,
                           [this](const QString &text) -> std::optional<QString> {
                             if (text.isEmpty()) return QCoreApplication::translate("SignUpPage", "Proszę potwierdzić hasło");
                             // password_ is read when the check runs, not when the validator is
                             // made, so the comparison uses the text currently in the other field.
                             if (text != password_->text()) return QCoreApplication::translate("SignUpPage", "Hasła nie pasują do siebie");
                             return std::nullopt;
                           },
                           true);
  passwordNote_ = new FadingNote(QStringLiteral("signUpPasswordMismatch"), WidgetIcon::errorOutline,
                                 QCoreApplication::translate("SignUpPage", "Hasła muszą być identyczne."), t.scheme.error, card);

  auto *requirements = new QFrame(card);
  requirements->setObjectName(QStringLiteral("signUpPasswordRules"));
  requirements->setStyleSheet(QStringLiteral("QFrame#signUpPasswordRules { background: %1; border-radius: 10px; }")
                                  .arg(cssColor(withOpacity(t.scheme.primary, 0.05))));
  auto *reqCol = new QVBoxLayout(requirements);
  reqCol->setContentsMargins(12, 10, 12, 10);
  reqCol->setSpacing(4);
  auto *reqHead = new QHBoxLayout;
  reqHead->addWidget(makeIconLabel(WidgetIcon::lock, auth_m::kIconSmall, t.scheme.primary, requirements));
  reqHead->addWidget(makeText(QCoreApplication::translate("SignUpPage", "Wymogi bezpieczeństwa hasła:"), t.labelLarge, t.scheme.primary,
                              requirements, QStringLiteral("signUpPasswordRulesHeading"), 700),
                     1);
  reqCol->addLayout(reqHead);
  // One row for each rule in updatePasswordRules(). The texts stay empty here because that method
  // writes them, and the icon size has to equal the one it uses for its pixmaps. Icons and texts
  // are appended in pairs, so one index addresses both lists.
  for (int i = 0; i < 3; ++i) {
    auto *r = new QHBoxLayout;
    auto *icon = makeIconLabel(WidgetIcon::checkCircleOutline, auth_m::kIconSmall - 4, t.scheme.onSurfaceVariant, requirements);
    auto *text = makeText(QString(), t.bodySmall, t.scheme.onSurfaceVariant, requirements,
                          QStringLiteral("signUpPasswordRule%1").arg(i));
    r->addWidget(icon);
    r->addWidget(text, 1);
    reqCol->addLayout(r);
    ruleIcons_ << icon;
    ruleTexts_ << text;
  }

  col->addWidget(email_);
  col->addWidget(repeatEmail_);
  col->addWidget(emailNote_);
  col->addWidget(phone_);
  col->addWidget(requirements);
  col->addWidget(password_);
  col->addWidget(confirmation_);
  col->addWidget(passwordNote_);

  // Adds the show/hide button to a password field. The flag is passed as a pointer to a page
  // member so that the button's handler can flip it on later clicks. The button starts with the
  // eyeOff icon and the field starts obscured, so the flag has to start as true: the first click
  // turns it to false, reveals the text and shows the eye icon.
  auto eye = [this](AuthTextField *field, bool *hidden, const QString &name) {
    auto *b = new QPushButton;
    b->setObjectName(name);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; padding: 2px; }"));
    b->setIcon(UiIcon(WidgetIcon::eyeOff).icon(24, currentTheme().scheme.onSurfaceVariant));
    b->setIconSize(QSize(auth_m::kIconMedium, auth_m::kIconMedium));
    connect(b, &QPushButton::clicked, this, [field, hidden, b] {
      *hidden = !*hidden;
      field->setObscured(*hidden);
      b->setIcon(UiIcon(*hidden ? WidgetIcon::eyeOff : WidgetIcon::eye)
                    .icon(24, currentTheme().scheme.onSurfaceVariant));
    });
    field->setSuffix(b);
  };
  eye(password_, &passwordHidden_, QStringLiteral("signUpPasswordEye"));
  eye(confirmation_, &confirmationHidden_, QStringLiteral("signUpConfirmPasswordEye"));
  // All four fields share one handler because changing either half of a pair can make or break the
  // match. Correcting the first password, for example, has to clear the note under the
  // confirmation.
  for (AuthTextField *f : {email_, repeatEmail_, password_, confirmation_})
    connect(f->edit(), &QLineEdit::textChanged, this, &SignUpPage::handleMatchValidation);
  connect(password_->edit(), &QLineEdit::textChanged, this, &SignUpPage::updatePasswordRules);
  // Called once by hand, since no textChanged signal has fired yet and the rule rows would
  // otherwise be blank until the first key press.
  updatePasswordRules();

  // 5. Consent, submit, Google, sign-in link.
  auto *consent = new QHBoxLayout;
  terms_ = new QCheckBox(card);
  terms_->setObjectName(QStringLiteral("signUpTerms"));
  connect(terms_, &QCheckBox::toggled, this, [this](bool on) { termsAccepted_ = on; });
  consent->addWidget(terms_, 0, Qt::AlignTop);
  const QString link = cssColor(t.scheme.primary);
  auto *consentText = new QLabel(
      QCoreApplication::translate("SignUpPage", "Akceptuję <a href=\"/regulamin\" style=\"color:%1\">Regulamin Sarvel</a> oraz politykę ochrony "
                     "danych (<a href=\"/polityka-prywatnosci\" style=\"color:%1\">RODO i KIOD</a>)")
          .arg(link),
      card);
  consentText->setObjectName(QStringLiteral("signUpConsentText"));
  consentText->setWordWrap(true);
  consentText->setTextFormat(Qt::RichText);
  consentText->setFont(appFont(t.bodySmall));
  // The label does not open links by itself; it emits linkActivated with the href. The hrefs are
  // bare paths such as "/regulamin", and openLink() puts the website's address in front of them.
  consentText->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  connect(consentText, &QLabel::linkActivated, this, &SignUpPage::openLink);
  consent->addWidget(consentText, 1);
  col->addLayout(consent);

  submit_ = new AuthButton(QStringLiteral("signUpButton"), QCoreApplication::translate("SignUpPage", "Zarejestruj się"), card);
  // signUp() is a coroutine and a signal handler cannot await it, so it is started detached. It
  // has to watch for itself whether the page still exists when it resumes.
  connect(submit_, &QPushButton::clicked, this, [this] { ErrorHandlers::runDetached(signUp()); });
  col->addWidget(submit_);
  auto *orRow = new QHBoxLayout;
  orRow->addWidget(makeDivider(card), 1);
  auto *orText = makeText(QCoreApplication::translate("SignUpPage", "LUB"), t.labelSmall, t.scheme.onSurfaceVariant, card, QStringLiteral("signUpOr"), 600);
  orText->setWordWrap(false);
  orRow->addWidget(orText);
  orRow->addWidget(makeDivider(card), 1);
  col->addLayout(orRow);
  google_ = makeButton(QCoreApplication::translate("SignUpPage", "G  Zaloguj przez Google"), ButtonLook::outlined, card, QStringLiteral("signUpGoogle"));
  google_->setMinimumHeight(auth_m::kMinButtonHeight);
  // The two handlers below capture the container's address and not the page. The container is held
  // by reference throughout this class, so it has to outlive the page.
  platform::state::ProviderContainer *c = &container_;
  connect(google_, &QPushButton::clicked, this,
          [c] { ErrorHandlers::runDetached(c->notifier(authNotifierProvider).signInWithGoogle()); });
  col->addWidget(google_);
  auto *login = makeButton(QCoreApplication::translate("SignUpPage", "Masz już konto? Zaloguj się"), ButtonLook::text, card,
                           QStringLiteral("signUpLoginLink"));
  connect(login, &QPushButton::clicked, this, [c] { c->read(routerProvider)->goNamed(QStringLiteral("login")); });
  col->addWidget(login, 0, Qt::AlignHCenter);

  addCentred(centre, card);
  centre->addStretch(1);
  scroll->setWidget(content);
  stack->addWidget(scroll);
  backdrop->lower();
  backdrop->setGeometry(rect());

  // Listening and watching serve different ends. The listener gets each new state as an event,
  // which suits a toast that should appear once per error; refresh() re-reads the current state
  // and can run any number of times with the same result.
  ref_.listen(authNotifierProvider, [this](const auto &, const AuthState &next) { onAuthChanged(next); });
  // This comes last because refresh() uses submit_ and google_, which must exist by then. The call
  // also sets up the watch that makes later auth changes call refresh() again.
  refresh();
}

// The callbacks held through ref_ capture this page and touch its child widgets. They are dropped
// before the QWidget destructor deletes those children, so a late auth change cannot reach them.
SignUpPage::~SignUpPage() { ref_.unwatchAll(); }

void SignUpPage::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  if (auto *backdrop = findChild<QWidget *>(QStringLiteral("signUpBackdrop"), Qt::FindDirectChildrenOnly))
    backdrop->setGeometry(rect());
  // The card has a fixed width, so the layout will not shrink it; it is fitted anew for each page
  // width, with kSignUpCardMax as the limit handed over.
  card_->setFixedWidth(fittedCardWidth(width(), auth_m::kSignUpCardMax));
}

// Creates a field and registers it for validation. The order of the calls matters: signUp()
// validates in the order of fields_, and the e-mail field must come before its repetition because
// the second check uses the address stored by the first. The page is only a temporary parent;
// adding the field to the card's layout moves it under the card.
AuthTextField *SignUpPage::addField(const QString &name, const QString &label, const QString &hint,
                                    AuthKeyboard keyboard, AuthTextField::FieldValidator validator, bool obscured) {
  AuthTextField::Options o;
  o.label = label;
  o.hint = hint;
  o.keyboard = keyboard;
  o.validator = std::move(validator);
  o.obscured = obscured;
  auto *field = new AuthTextField(name, o, this);
  fields_.append(field);
  return field;
}

void SignUpPage::refresh() {
  const AuthState state = ref_.watch(authNotifierProvider);
  const bool loading = state.isLoading();
  submit_->setLoading(loading);
  google_->setEnabled(!loading);
}

void SignUpPage::onAuthChanged(const AuthState &state) {
  // A state that is still loading is skipped even if it carries an error, so a retry does not
  // bring up the previous error again. The next state that is no longer loading decides.
  if (!state.hasError() || state.isLoading()) return;
  SarvelToast::show(this, QCoreApplication::translate("SignUpPage", "Błąd rejestracji\n") + authErrorText(state), SarvelToastType::error,
                    std::nullopt, {}, auth_m::kErrorSnackMs);
}

void SignUpPage::updatePasswordRules() {
  // A rule shows as met only once the typed password meets it.
  static const QRegularExpression upper(QStringLiteral("[A-Z]")), lower(QStringLiteral("[a-z]")),
      digit(QStringLiteral("[0-9]"));
  const QString text = password_->text();
  // The order of these results must match the order of the texts below. For "haslo1" the outcome
  // is false, false, true: six characters are too few, there is no capital letter, and there is a
  // digit. These marks are only a display; whether the password is accepted is decided by the
  // validator given to the field.
  const bool met[] = {text.size() >= 8, upper.match(text).hasMatch() && lower.match(text).hasMatch(),
                      digit.match(text).hasMatch()};
  const QString lines[] = {
      QCoreApplication::translate("SignUpPage", "Minimum 8 znaków"),
      QCoreApplication::translate("SignUpPage", "Wielka i mała litera (A-Z, a-z)"),
      QCoreApplication::translate("SignUpPage", "Przynajmniej 1 cyfra (0-9)")};
  const AppTheme &t = currentTheme();
  for (int i = 0; i < 3 && i < ruleTexts_.size(); ++i) {
    const QColor color = met[i] ? auth_m::kSuccess : t.scheme.onSurfaceVariant;
    ruleTexts_[i]->setText((met[i] ? QStringLiteral("✓ ") : QStringLiteral("• ")) + lines[i]);
    ruleTexts_[i]->setProperty("met", met[i]);
    ruleTexts_[i]->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(cssColor(color)));
    ruleIcons_[i]->setPixmap(UiIcon(met[i] ? WidgetIcon::checkCircle : WidgetIcon::checkCircleOutline)
                                 .pixmap(auth_m::kIconSmall - 4, color, devicePixelRatioF()));
  }
}

void SignUpPage::handleMatchValidation() {
  // Any edit to the four watched fields drops the normalized address, so an old one cannot outlive
  // a changed text. The e-mail validator sets it again when signUp() validates the form.
  normalizedEmail_.reset();
  const QString repeat = repeatEmail_->text().trimmed();
  const bool emails = repeat.isEmpty() || email_->text().trimmed().compare(repeat, Qt::CaseInsensitive) == 0;
  const bool passwords = confirmation_->text().isEmpty() || confirmation_->text() == password_->text();
  emailsMatch_ = emails;
  passwordsMatch_ = passwords;
  updateMatchDecorations();
}

void SignUpPage::updateMatchDecorations() {
  const bool repeatFilled = !repeatEmail_->text().trimmed().isEmpty();
  const bool check = emailsMatch_ && repeatFilled;
  for (AuthTextField *f : {email_, repeatEmail_}) {
    // This runs on every key press, so a mark is added only where there is none and removed only
    // where there is one. Each field gets its own label because a widget can have only one parent.
    // In these two fields the suffix is used for nothing but the mark, whereas the password fields
    // keep their eye button there and are left out of the loop.
    if (check && !f->suffix()) {
      auto *mark = makeIconLabel(WidgetIcon::checkCircleOutline, auth_m::kIconMedium, auth_m::kSuccess, nullptr);
      mark->setObjectName(f->edit()->objectName() + QStringLiteral("Check"));
      f->setSuffix(mark);
    } else if (!check && f->suffix()) {
      f->setSuffix(nullptr);
    }
  }
  emailNote_->setShown(!emailsMatch_ && repeatFilled);
  passwordNote_->setShown(!passwordsMatch_ && !confirmation_->text().isEmpty());
}

void SignUpPage::onSearchChanged(const QString &text) {
  options_.clear();
  // Below two characters, not counting outer spaces, no search is made. options_ is then empty, so
  // the list is cleared and hidden: " a " counts as one character and closes it. The search itself
  // receives the text untrimmed.
  if (text.trimmed().size() >= 2) options_ = container_.read(parishDirectoryLookupProvider)->search(text);
  optionsList_->clear();
  const AppTheme &t = currentTheme();
  for (const ParishDirectoryEntry &e : options_) {
    auto *item = new QListWidgetItem(optionsList_);
    auto *w = new QWidget;
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(8, 6, 8, 6);
    h->addWidget(makeIconLabel(AppIcon::church, auth_m::kIconMedium, t.scheme.primary, w), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(makeText(e.name, t.titleSmall, t.scheme.onSurface, w, QString(), 700));
    texts->addWidget(makeText(optionLine(e), t.bodySmall, t.scheme.onSurfaceVariant, w));
    const QString contact = contactLine(e);
    if (!contact.isEmpty()) texts->addWidget(makeText(contact, t.bodySmall, t.scheme.onSurfaceVariant, w));
    h->addLayout(texts, 1);
    auto *badge = new QLabel(e.isSarvelActive ? QCoreApplication::translate("SignUpPage", "W Sarvel") : QCoreApplication::translate("SignUpPage", "Dostępna"), w);
    badge->setObjectName(QStringLiteral("signUpOptionBadge"));
    const QColor ink = e.isSarvelActive ? auth_m::kSuccess : t.scheme.onSurfaceVariant;
    badge->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 8px; padding: 2px 8px; font-weight: 600;")
                             .arg(cssColor(ink), cssColor(withOpacity(ink, 0.1))));
    h->addWidget(badge, 0, Qt::AlignVCenter);
    // The list does not size a row by the widget placed on it, so the row takes its size hint from
    // the finished content. It has to be read after all labels are in, and setItemWidget() then
    // hands the widget to the list.
    item->setSizeHint(w->sizeHint());
    optionsList_->setItemWidget(item, w);
  }
  optionsList_->setVisible(!options_.isEmpty());
}

void SignUpPage::chooseOption(int index) {
  if (index < 0 || index >= options_.size()) return;
  // The entry is copied, not referenced, because options_ is cleared a few lines further on while
  // the entry is still needed to fill the form.
  const ParishDirectoryEntry entry = options_.at(index);
  search_->setText(entry.name + QStringLiteral(" (") + entry.city + QStringLiteral(")"));
  options_.clear();
  optionsList_->clear();
  optionsList_->hide();
  fillParishFromDirectory(entry);
}

// Copies a directory entry into the form. The parish fields are overwritten even if the user had
// typed something, while phone and e-mail are filled only when empty, as these belong to the
// account being created.
void SignUpPage::fillParishFromDirectory(const ParishDirectoryEntry &e) {
  fullName_->setText(e.name);
  shortName_->setText(e.shortName);
  diocese_->setText(e.diocese);
  deanery_->setText(e.deanery);
  // The city is written before the postal code. Changing the postal code triggers
  // onPostalCodeChanged(), which leaves a filled city alone; in the reverse order an empty city
  // field would first receive a guess.
  city_->setText(e.city);
  postalCode_->setText(e.postalCode);
  street_->setText(e.street);
  if (e.phone && !e.phone->isEmpty() && phone_->text().isEmpty()) phone_->setText(*e.phone);
  if (e.email && !e.email->isEmpty() && email_->text().isEmpty()) {
    // Both e-mail fields receive the address, so the match check that runs on each change ends in
    // agreement and the user need not type it again.
    email_->setText(*e.email);
    repeatEmail_->setText(*e.email);
  }
  filledFromDirectory_ = true;
  filledNote_->show();
}

void SignUpPage::onPostalCodeChanged(const QString &text) {
  // That includes a city guessed here earlier, so further typing in the postal code does not
  // replace it. Once the city field is emptied, the next change of the code may guess again.
  if (!city_->text().isEmpty()) return;  // a city already present is kept
  if (const auto city = container_.read(parishDirectoryLookupProvider)->guessCityByPostalCode(text)) city_->setText(*city);
}

void SignUpPage::openLink(const QString &path) {
  const QUrl url(productWebsite() + path);
  container_.read(externalUrlOpenerProvider)(url);  // nothing happens when it cannot be opened
}

QCoro::Task<> SignUpPage::signUp() {
  // The page can be deleted while this coroutine is suspended. The pointer lives in the
  // coroutine's frame and turns null in that case, so it must be tested after each co_await before
  // anything of the page is used.
  QPointer<SignUpPage> self(this);
  bool valid = true;
  // validate() stands before && so that it runs for every field even after a failure. With the
  // operands swapped, the first invalid field would keep the later ones from showing their errors,
  // and their normalized values would not be set.
  for (AuthTextField *f : fields_) valid = f->validate() && valid;
  if (!valid) co_return;
  const QString email = normalizedEmail_.value_or(email_->text().trimmed().toLower());
  auto refuse = [this](const QString &text) {
    SarvelToast::show(this, text, SarvelToastType::error, std::nullopt, {}, auth_m::kShortSnackMs);
  };
  // Consent and matches are checked only once all fields have passed. Each refusal shows one toast
  // and ends the attempt, so the user meets these problems one at a time.
  if (!termsAccepted_) {
    refuse(QCoreApplication::translate("SignUpPage", "Musisz zaakceptować regulamin oraz zgodę RODO."));
    co_return;
  }
  if (!emailsMatch_) {
    refuse(QCoreApplication::translate("SignUpPage", "Adresy email muszą być identyczne."));
    co_return;
  }
  if (!passwordsMatch_) {
    refuse(QCoreApplication::translate("SignUpPage", "Hasła muszą być identyczne."));
    co_return;
  }
  const QString phoneText = normalizedPhone_.value_or(phone_->text().trimmed());
  const std::optional<QString> phone = phoneText.isEmpty() ? std::nullopt : std::optional<QString>(phoneText);
  Json metadata = Json::object();
  metadata["account_type"] = "parish";
  metadata["role"] = "pastor";
  const std::pair<const char *, AuthTextField *> entries[] = {
      {"parish_name", fullName_}, {"parish_short_name", shortName_}, {"diocese", diocese_}, {"deanery", deanery_},
      {"city", city_},           {"postal_code", postalCode_},      {"street", street_},   {"nip", nip_},
      {"regon", regon_},         {"bank_account_nrb", bank_}};
  for (const auto &[key, field] : entries) metadata[key] = field->text().trimmed();
  Q_UNUSED(registrationType_);
  // The address is personal data: the log only says that a sign-up started.
  platform::system::printLine(QStringLiteral("[SignUpPage] Starting sign up, type: RegistrationType.parish"));
  // The local pointer lets the code after the awaits reach the container without going through the
  // page, which may be gone by then. Password, phone and metadata are locals for a like reason:
  // they stay in the coroutine's frame until the request is done.
  platform::state::ProviderContainer *c = &container_;
  const QString password = password_->text();
  auto request = c->notifier(authNotifierProvider).signUp(email, password, phone, metadata);
  co_await request;
  // On an error the method just ends: onAuthChanged() reports it, and a toast here would show it
  // twice. The form keeps its content for another try.
  if (!self || c->read(authNotifierProvider).hasError()) co_return;
  SarvelToast::show(self, QCoreApplication::translate("SignUpPage", "✅ Rejestracja parafii pomyślna!\nSprawdź skrzynkę email i potwierdź adres kancelarii."),
                    SarvelToastType::success, std::nullopt, {}, auth_m::kSuccessSnackMs);
  // The success message gets two seconds on screen before the page changes. If the page is deleted
  // in that time, for instance because the user has already moved on, no navigation follows.
  auto wait = platform::system::delay(2000);
  co_await wait;
  if (!self) co_return;
  c->read(routerProvider)->goNamed(QStringLiteral("login"));
}

}  // namespace sarvel
