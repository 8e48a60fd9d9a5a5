#include "platform/FuncoesUteis.h"

#include <QCoreApplication>
#include <charconv>
#include <cmath>
#include <malloc.h>
#include <string>

namespace zv {

bool ExisteNoArray(const QString& texto, const QStringList& lista)
{
    return lista.contains(texto, Qt::CaseSensitive);
}

QString FloatParaTextoPonto(double valor)
{
    if (!std::isfinite(valor))
        return std::isnan(valor) ? QStringLiteral("NAN") : valor > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (valor == 0)
        return QStringLiteral("0");
    // 15 significant digits, as "d.dddddddddddddde±x".
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::scientific, 14);
    std::string s(buf, r.ptr);
    const auto e = s.find('e');
    const int expoente = std::stoi(s.substr(e + 1));
    std::string mantissa = s.substr(0, e);
    const bool negativo = mantissa[0] == '-';
    if (negativo)
        mantissa.erase(0, 1);
    std::string digitos = mantissa.substr(0, 1) + mantissa.substr(2);
    while (digitos.size() > 1 && digitos.back() == '0')
        digitos.pop_back();

    std::string saida;
    if (expoente >= 15 || expoente < -5) {
        saida = digitos.substr(0, 1);
        if (digitos.size() > 1)
            saida += '.' + digitos.substr(1);
        saida += 'E' + std::to_string(expoente);
    } else if (expoente < 0) {
        saida = "0." + std::string(std::size_t(-expoente - 1), '0') + digitos;
    } else {
        const std::size_t inteiros = std::size_t(expoente) + 1;
        if (digitos.size() <= inteiros)
            saida = digitos + std::string(inteiros - digitos.size(), '0');
        else
            saida = digitos.substr(0, inteiros) + '.' + digitos.substr(inteiros);
    }
    return QString::fromStdString((negativo ? "-" : "") + saida);
}

void LiberaMemoria()
{
    // malloc_trim reports nothing that could fail; there is nothing to log.
    malloc_trim(0);
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

} // namespace zv
