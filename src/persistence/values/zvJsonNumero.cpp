#include "persistence/values/zvJsonNumero.h"

#include <charconv>
#include <cmath>

namespace zv::json {

namespace {

constexpr int Precisao = 15;

// `dig` holds `n` significant digits without trailing zeros; the value is 0.d1d2...dn × 10^e.
void EscreveDigitos(std::string& saida, bool negativo, const char* dig, int n, int e, char separador)
{
    if (negativo)
        saida += '-';
    if (e > Precisao || e < -3) {
        saida += dig[0];
        if (n > 1) {
            saida += separador;
            saida.append(dig + 1, static_cast<size_t>(n - 1));
        }
        saida += 'E';
        int x = e - 1;
        if (x < 0) {
            saida += '-';
            x = -x;
        }
        char b[8];
        const auto r = std::to_chars(b, b + sizeof b, x);
        saida.append(b, r.ptr);
    } else if (e <= 0) {
        saida += '0';
        saida += separador;
        saida.append(static_cast<size_t>(-e), '0');
        saida.append(dig, static_cast<size_t>(n));
    } else if (n <= e) {
        saida.append(dig, static_cast<size_t>(n));
        saida.append(static_cast<size_t>(e - n), '0');
    } else {
        saida.append(dig, static_cast<size_t>(e));
        saida += separador;
        saida.append(dig + e, static_cast<size_t>(n - e));
    }
}

// Splits the scientific text of to_chars ("[-]d[.ddd]e[+-]xx") into digits and decimal exponent.
// Returns the number of significant digits (trailing zeros dropped).
int LeCientifico(const char* ini, const char* fim, char* dig, int& e)
{
    const char* p = ini;
    if (*p == '-')
        ++p;
    int n = 0;
    for (; p < fim && *p != 'e'; ++p)
        if (*p != '.')
            dig[n++] = *p;
    int x = 0;
    if (p < fim) {
        ++p;
        if (*p == '+')
            ++p;
        std::from_chars(p, fim, x);
    }
    while (n > 1 && dig[n - 1] == '0')
        --n;
    e = x + 1;
    return n;
}

} // namespace

bool RealEscrevivel(double valor) { return std::isfinite(valor); }

void EscreveReal(std::string& saida, double valor, char separador)
{
    if (!std::isfinite(valor)) {
        saida += "null";
        return;
    }
    if (valor == 0) {
        saida += '0';
        return;
    }
    char b[64];
    // Whole values of up to 15 digits are common (quantities, codes) and need no digit search.
    if (std::fabs(valor) < 1e15 && std::trunc(valor) == valor) {
        const auto r = std::to_chars(b, b + sizeof b, static_cast<long long>(valor));
        saida.append(b, r.ptr);
        return;
    }
    // For normal doubles the shortest text that reads back as the same double, when it has at most 15
    // digits, is also the value rounded to 15 digits (a double's spacing is far below the 15th digit).
    // Otherwise, and for denormals, round the exact value to 15 digits.
    const bool normal = std::isnormal(valor);
    const auto r = normal ? std::to_chars(b, b + sizeof b, valor, std::chars_format::scientific)
                          : std::to_chars(b, b + sizeof b, valor, std::chars_format::scientific, Precisao - 1);
    char dig[40];
    int e = 0;
    int n = LeCientifico(b, r.ptr, dig, e);
    if (n > Precisao) {
        char b15[64];
        const auto r15 = std::to_chars(b15, b15 + sizeof b15, valor, std::chars_format::scientific, Precisao - 1);
        // Rounded to 15 digits, the largest doubles go past the largest double (1.79769313486232E308) and
        // no reader takes them back: those keep the shortest text that reads back as themselves.
        double relido = 0;
        if (std::fabs(valor) < 1e308 || (std::from_chars(b15, r15.ptr, relido).ec == std::errc() && std::isfinite(relido)))
            n = LeCientifico(b15, r15.ptr, dig, e);
    }
    EscreveDigitos(saida, valor < 0, dig, n, e, separador);
}

void EscreveMoedaEscalada(std::string& saida, std::int64_t escalado, char separador)
{
    if (escalado == 0) {
        saida += '0';
        return;
    }
    const bool negativo = escalado < 0;
    const std::uint64_t mag = negativo ? (~static_cast<std::uint64_t>(escalado) + 1) : static_cast<std::uint64_t>(escalado);
    char dig[32];
    const auto r = std::to_chars(dig, dig + sizeof dig, mag);
    int n = static_cast<int>(r.ptr - dig);
    int e = n - 4;
    if (n > Precisao) {
        // Round half away from zero at the 15th digit.
        const bool sobe = dig[Precisao] >= '5';
        n = Precisao;
        if (sobe) {
            int i = n - 1;
            while (i >= 0 && dig[i] == '9')
                dig[i--] = '0';
            if (i >= 0) {
                ++dig[i];
            } else {
                dig[0] = '1';
                n = 1;
                ++e;
            }
        }
    }
    while (n > 1 && dig[n - 1] == '0')
        --n;
    EscreveDigitos(saida, negativo, dig, n, e, separador);
}

QString FormataReal(double valor, char separador)
{
    std::string s;
    EscreveReal(s, valor, separador);
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

QString FormataMoedaEscalada(std::int64_t escalado, char separador)
{
    std::string s;
    EscreveMoedaEscalada(s, escalado, separador);
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace zv::json
