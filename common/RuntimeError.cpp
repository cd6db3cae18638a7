#include "RuntimeError.h"

#include <utility>

namespace ley5127::common {

RuntimeError::RuntimeError(int number, QString description)
    : number_(number),
      description_(std::move(description)),
      what_(std::to_string(number) + " " + description_.toStdString()) {}

RuntimeError RuntimeError::invalidArgument() {
    return {5, QStringLiteral("Llamada a procedimiento o argumento no válidos")};
}

RuntimeError RuntimeError::overflow() {
    return {6, QStringLiteral("Desbordamiento")};
}

RuntimeError RuntimeError::subscriptOutOfRange() {
    return {9, QStringLiteral("Subíndice fuera del intervalo")};
}

RuntimeError RuntimeError::divisionByZero() {
    return {11, QStringLiteral("División por cero")};
}

RuntimeError RuntimeError::typeMismatch() {
    return {13, QStringLiteral("No coinciden los tipos")};
}

RuntimeError RuntimeError::invalidUseOfNull() {
    return {94, QStringLiteral("Uso no válido de Null")};
}

}  // namespace ley5127::common
