#pragma once

#include <QString>
#include <exception>
#include <string>

namespace ley5127::common {

// The engine's number for a query that names a table with no definition, which means the
// moratorium tables are not linked: every window answers it with the location message.
inline constexpr int kTableNotFoundError = 3078;

// A run-time error of the computation (an empty value where a number is needed, a division by
// zero, ...) with its number and Spanish description, so that a command reports it as
// "Error <number> <description>" just like a database error.
class RuntimeError : public std::exception {
  public:
    RuntimeError(int number, QString description);

    static RuntimeError invalidArgument();      // 5
    static RuntimeError overflow();             // 6
    static RuntimeError subscriptOutOfRange();  // 9
    static RuntimeError divisionByZero();       // 11
    static RuntimeError typeMismatch();         // 13
    static RuntimeError invalidUseOfNull();     // 94

    int number() const noexcept { return number_; }
    const QString& description() const noexcept { return description_; }
    const char* what() const noexcept override { return what_.c_str(); }

  private:
    int number_;
    QString description_;
    std::string what_;
};

}  // namespace ley5127::common
