#include "stock/ControllerProduto.h"

#include <cstdint>

namespace controller::produto {

std::shared_ptr<izvDAO<TProduto>> GetDao() { return zv::NovoDAO<TProduto>(); }

int LeInteiro(const QString& aTexto, int aPadrao)
{
    qsizetype i = 0;
    const qsizetype n = aTexto.size();
    while (i < n && aTexto[i] == QLatin1Char(' '))
        ++i;
    bool negativo = false;
    if (i < n && (aTexto[i] == QLatin1Char('+') || aTexto[i] == QLatin1Char('-'))) {
        negativo = aTexto[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < n && (aTexto[i] == QLatin1Char('$') || aTexto[i] == QLatin1Char('x') || aTexto[i] == QLatin1Char('X'))) {
        base = 16;
        ++i;
    } else if (i + 1 < n && aTexto[i] == QLatin1Char('0')
               && (aTexto[i + 1] == QLatin1Char('x') || aTexto[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    if (i >= n)
        return aPadrao;
    // The magnitude may reach 2^31 for the negative end of the range.
    constexpr int64_t limite = int64_t(1) << 31;
    int64_t valor = 0;
    for (; i < n; ++i) {
        const char16_t c = aTexto[i].unicode();
        int digito;
        if (c >= u'0' && c <= u'9')
            digito = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digito = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digito = c - u'A' + 10;
        else
            return aPadrao;
        valor = valor * base + digito;
        if (valor > limite)
            return aPadrao;
    }
    if (negativo)
        return static_cast<int>(-valor);
    if (valor == limite)
        return aPadrao;
    return static_cast<int>(valor);
}

bool ProdutoExiste(const QString& Codigo)
{
    const int codigo = LeInteiro(Codigo, 0);
    if (codigo == 0)
        return false;
    auto dao = GetDao();
    dao->Campos({QStringLiteral("codproduto")}).AddWhere(QStringLiteral("codproduto"), codigo, twIgual).Find(1);
    return !dao->Itens().empty();
}

} // namespace controller::produto
