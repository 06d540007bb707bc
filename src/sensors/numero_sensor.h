#pragma once
// Numbers sent by a sensor, read in the culture-independent form and rounded to the integer stored
// in a sample.

#include <cstdint>
#include <optional>
#include <string_view>

namespace vilmora {

// Reads `campo` as a single-precision decimal number: optional white space around it, an optional
// sign, digits with an optional "." and fraction, an optional exponent; a "," in the digits before
// the decimal point is a digit-group separator and is ignored ("1,5" reads as 15). The value is
// widened to double precision and rounded to the nearest integer, halves to the even neighbour.
// Nothing when the text is not such a number or the rounded value leaves the 32-bit range.
std::optional<std::int32_t> lerNumeroSensor(std::string_view campo);

// Reads `campo` as an integer typed by a tester: surrounding white space, an optional sign, decimal
// digits and nothing else. Nothing otherwise, or beyond the 32-bit range.
std::optional<std::int32_t> lerInteiro(std::string_view campo);

// Rounds to the nearest integer, halves to the even neighbour (12.5 -> 12, 13.5 -> 14, -2.5 -> -2).
double arredondarMeioParaPar(double valor);

} // namespace vilmora
