#pragma once

// The number and date patterns that the documents print with, kept together so that the
// application form, the determination sheet and the coupon show the same value the same way.
namespace ley5127::common::patterns {

inline constexpr const char* kAmount = "#,##0.00";
inline constexpr const char* kAmountWide = "#,###0.00";
inline constexpr const char* kAmountBracketedNegative = "#,##0.00;(#,##0.00)";
inline constexpr const char* kPercentage = "##0.00%";
inline constexpr const char* kRate = "0.00";
inline constexpr const char* kCoefficient = "#,##0.000000";
inline constexpr const char* kGroupedWhole = "#,##0";
inline constexpr const char* kWhole = "######0";
inline constexpr const char* kTaxNumber = "##-########-#";
inline constexpr const char* kTaxNumberPadded = "00-00000000-0";
inline constexpr const char* kTaxNumberDigits = "00000000000";
inline constexpr const char* kAccountNumber = "######/0";
inline constexpr const char* kTwoDigits = "00";
inline constexpr const char* kOfficeSuffix = "/00";
inline constexpr const char* kFiscalPeriod = "0000/00";
inline constexpr const char* kDate = "dd/mm/yyyy";

}  // namespace ley5127::common::patterns
