/*
 * Parses sensor and typed numbers without depending on the locale. lerNumeroSensor trims the
 * field, has normalizar check and rewrite it, converts it with from_chars and then rounds and
 * range-checks the result. lerInteiro skips the rewriting and takes whole numbers only. Either way
 * the entire field must be consumed, so trailing text makes the result empty.
 */
#include "sensors/numero_sensor.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vilmora {

namespace {

bool espaco(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool digito(char c)
{
    return c >= '0' && c <= '9';
}

// The number without its group separators, in the form from_chars reads; nothing when `t` breaks
// the grammar (from_chars alone would also take "inf", "nan" and hexadecimal forms).
std::optional<std::string> normalizar(std::string_view t)
{
    std::string out;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        // from_chars accepts a leading minus but no plus, so only the minus is copied.
        if (t[i] == '-')
            out += '-';
        ++i;
    }
    bool algumDigito = false;
    // Commas may stand anywhere in this part, since group sizes are not checked: "1,234.5e1"
    // becomes "1234.5e1", which reads as 12345.
    for (; i < t.size() && (digito(t[i]) || t[i] == ','); ++i) {
        if (t[i] != ',') {
            out += t[i];
            algumDigito = true;
        }
    }
    if (i < t.size() && t[i] == '.') {
        out += '.';
        for (++i; i < t.size() && digito(t[i]); ++i) {
            out += t[i];
            algumDigito = true;
        }
    }
    // Refuses a lone sign, comma or point; one digit on either side of the point is enough.
    if (!algumDigito)
        return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            out += t[i++];
        const std::size_t inicio = i;
        for (; i < t.size() && digito(t[i]); ++i)
            out += t[i];
        // An exponent marker needs at least one digit, so "5e" and "5e+" are refused.
        if (i == inicio)
            return std::nullopt;
    }
    if (i != t.size())
        return std::nullopt;
    return out;
}

} // namespace

double arredondarMeioParaPar(double valor)
{
    // floor goes towards minus infinity, so `resto` is never negative. For -2.5, `abaixo` is -3
    // and `resto` 0.5; -3 is odd, so the result is -2.
    const double abaixo = std::floor(valor);
    const double resto = valor - abaixo;
    if (resto < 0.5)
        return abaixo;
    if (resto > 0.5)
        return abaixo + 1.0;
    return std::fmod(abaixo, 2.0) == 0.0 ? abaixo : abaixo + 1.0;
}

std::optional<std::int32_t> lerInteiro(std::string_view campo)
{
    while (!campo.empty() && espaco(campo.front()))
        campo.remove_prefix(1);
    while (!campo.empty() && espaco(campo.back()))
        campo.remove_suffix(1);
    if (!campo.empty() && campo.front() == '+')
        campo.remove_prefix(1);
    if (campo.empty() || campo.front() == '+')
        return std::nullopt;
    std::int32_t valor = 0;
    const auto [ptr, ec] = std::from_chars(campo.data(), campo.data() + campo.size(), valor);
    if (ec != std::errc() || ptr != campo.data() + campo.size())
        return std::nullopt;
    return valor;
}

std::optional<std::int32_t> lerNumeroSensor(std::string_view campo)
{
    while (!campo.empty() && espaco(campo.front()))
        campo.remove_prefix(1);
    while (!campo.empty() && espaco(campo.back()))
        campo.remove_suffix(1);
    const auto texto = normalizar(campo);
    if (!texto)
        return std::nullopt;
    float valor = 0.0f;
    const char* fim = texto->data() + texto->size();
    const auto [ptr, ec] = std::from_chars(texto->data(), fim, valor);
    if (ec != std::errc() || ptr != fim || !std::isfinite(valor))
        return std::nullopt;
    const double arredondado = arredondarMeioParaPar(static_cast<double>(valor));
    // The limits are compared as doubles, which hold every 32-bit integer exactly, and before the
    // cast, because converting an out-of-range double to an integer is undefined.
    if (arredondado < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        arredondado > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(arredondado);
}

} // namespace vilmora
