#pragma once

// The signed-in account as the application sees it, and the parameter
// objects of the sign-in and registration use cases.

#include <QString>
#include <optional>

#include "platform/json/json.h"

namespace sarvel {

// `role` is the role the back end assigns to the account (its app metadata,
// which the user cannot edit); it decides operator access. The role shown in
// the interface comes from the account metadata instead (user_role_providers).
// `mustChangePassword` is the app metadata's mark of an account that an
// operator created: its own password is set before any office page opens.
struct User {
  QString id;
  QString email;
  QString role;
  bool mustChangePassword = false;
  bool isEmpty() const { return id.isEmpty() && email.isEmpty(); }
  bool isNotEmpty() const { return !isEmpty(); }
  bool operator==(const User &o) const {
    return id == o.id && email == o.email && role == o.role && mustChangePassword == o.mustChangePassword;
  }
};

struct SignInParams {
  QString identifier;  // e-mail address or phone number as typed
  QString password;
  bool operator==(const SignInParams &) const = default;
};

struct SignUpParams {
  QString email;
  QString password;
  std::optional<QString> phone;
  // An empty object made by its kind, not Json::object(): that one compiles the
  // initializer-list constructor in every unit that includes this header.
  Json metadata = Json(Json::value_t::object);
  bool operator==(const SignUpParams &) const = default;
};

enum class RegistrationType { parish };

}  // namespace sarvel
