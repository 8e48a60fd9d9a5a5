#include "platform/Arredondamento.h"

#include <charconv>
#include <cmath>
#include <string>

namespace zv {
namespace {

// Adds one unit in the last place of a string of decimal digits; may grow it by one digit ("99" → "100").
void SomaUm(std::string& digitos)
{
    for (auto i = digitos.size(); i-- > 0;) {
        if (digitos[i] != '9') {
            ++digitos[i];
            return;
        }
        digitos[i] = '0';
    }
    std::string maior(1, '1');
    maior += digitos;
    digitos.swap(maior);
}

// Digits discarded before the rule is applied: the family's routine first rounds (half up) at the ninth
// digit after the last kept one.
constexpr std::size_t DigitosConsiderados = 9;

} // namespace

double ArredondaABNT(double valor, int decimais, double delta)
{
    if (!std::isfinite(valor))
        return valor;
    const std::size_t casas = std::size_t(decimais < 0 ? -decimais : decimais);
    const bool negativo = std::signbit(valor);

    // Shortest text that reads back as the same double, in plain notation.
    char texto[400];
    const auto r = std::to_chars(texto, texto + sizeof texto, std::fabs(valor), std::chars_format::fixed);
    if (r.ec != std::errc())
        return valor;
    const std::string s(texto, r.ptr);
    const auto ponto = s.find('.');
    const std::string inteiros = ponto == std::string::npos ? s : s.substr(0, ponto);
    std::string fracao = ponto == std::string::npos ? std::string() : s.substr(ponto + 1);
    if (fracao.size() <= casas)
        return valor;   // nothing to discard

    // All digits as one integer string with `casas + 9` decimals, rounded half up at that place.
    const std::size_t casasTotais = casas + DigitosConsiderados;
    std::string digitos = inteiros;
    if (fracao.size() > casasTotais) {
        const bool sobe = fracao[casasTotais] >= '5';
        fracao.resize(casasTotais);
        digitos += fracao;
        if (sobe)
            SomaUm(digitos);
    } else {
        fracao.resize(casasTotais, '0');
        digitos += fracao;
    }
    const std::size_t tamanhoInteiro = digitos.size() - casasTotais;   // may have grown by a carry
    std::string mantidos = digitos.substr(0, tamanhoInteiro + casas);
    const std::string descartados = digitos.substr(tamanhoInteiro + casas);   // 9 digits

    const int doisPrimeiros = (descartados[0] - '0') * 10 + (descartados[1] - '0');
    bool sobe = false;
    if (doisPrimeiros > 50) {
        sobe = true;
    } else if (doisPrimeiros == 50) {
        const int ultimo = mantidos.empty() ? 0 : mantidos.back() - '0';
        if (ultimo % 2 == 1) {
            sobe = true;
        } else {
            // The remainder after the "5", in units of the second discarded digit: 0.0ddddddd.
            long long resto = 0;
            for (std::size_t i = 1; i < descartados.size(); ++i)
                resto = resto * 10 + (descartados[i] - '0');
            sobe = resto > std::llround(delta * 1e8);
        }
    }
    if (sobe)
        SomaUm(mantidos);

    // Built by appends only: g++ 12 warns falsely (-Wrestrict) on assigning a literal here.
    std::string resultado;
    const std::size_t tamanhoInteiros = mantidos.size() - casas;
    if (tamanhoInteiros == 0)
        resultado.push_back('0');
    else
        resultado.append(mantidos, 0, tamanhoInteiros);
    if (casas > 0) {
        resultado.push_back('.');
        resultado.append(mantidos, tamanhoInteiros, casas);
    }
    double numero = 0;
    std::from_chars(resultado.data(), resultado.data() + resultado.size(), numero);
    if (numero == 0)
        return 0.0;
    return negativo ? -numero : numero;
}

} // namespace zv
