#include "DbError.h"

namespace ley5127::data {

DbError::DbError(int number, QString description)
    : number_(number),
      description_(std::move(description)),
      what_(std::to_string(number) + " " + description_.toStdString()) {}

}  // namespace ley5127::data
