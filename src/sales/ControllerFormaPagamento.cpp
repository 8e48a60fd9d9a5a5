#include "sales/ControllerFormaPagamento.h"

#include "config/uControllerComum.h"

#include <cstdint>
#include <limits>

namespace controller::formapagamento {

namespace {

int ValorDigito(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The platform's text-to-integer conversion with a default of 0.
int TextoParaInteiro(const QString& aTexto)
{
    qsizetype i = 0;
    const qsizetype n = aTexto.size();
    while (i < n && aTexto.at(i) == QLatin1Char(' '))
        ++i;
    bool negativo = false;
    if (i < n && (aTexto.at(i) == QLatin1Char('+') || aTexto.at(i) == QLatin1Char('-'))) {
        negativo = aTexto.at(i) == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < n && (aTexto.at(i) == QLatin1Char('$') || aTexto.at(i) == QLatin1Char('x') || aTexto.at(i) == QLatin1Char('X'))) {
        base = 16;
        ++i;
    } else if (i + 1 < n && aTexto.at(i) == QLatin1Char('0')
               && aTexto.at(i + 1) == QLatin1Char('x')) {
        base = 16;
        i += 2;
    }
    if (i >= n)
        return 0;
    int64_t valor = 0;
    for (; i < n; ++i) {
        const int d = ValorDigito(aTexto.at(i));
        if (d < 0 || d >= base)
            return 0;
        valor = valor * base + d;
        if (valor > int64_t(std::numeric_limits<int32_t>::max()) + 1)
            return 0;
    }
    if (negativo)
        valor = -valor;
    if (valor > std::numeric_limits<int32_t>::max() || valor < std::numeric_limits<int32_t>::min())
        return 0;
    return static_cast<int>(valor);
}

} // namespace

std::shared_ptr<izvDAO<TFormaPagamento>> GetDao() { return zv::NovoDAO<TFormaPagamento>(); }

bool ExisteFormaPagamento(const QString& Codigo)
{
    const int codigo = TextoParaInteiro(Codigo);
    if (codigo == 0)
        return false;
    auto dao = GetDao();
    dao->Campos({QStringLiteral("codformapagamento")})
        .AddWhere(QStringLiteral("codformapagamento"), codigo, twIgual)
        .Find(1);
    return !dao->Itens().empty();
}

QString GetDescricaoFormaPagamento(int CodFormaPagamento)
{
    auto dao = GetDao();
    dao->Campos({QStringLiteral("descricao")})
        .AddWhere(QStringLiteral("codformapagamento"), CodFormaPagamento, twIgual)
        .Find(1);
    if (dao->Itens().empty())
        return QStringLiteral("Forma de Pagamento Não Localizada");
    return dao->Itens().front()->Descricao;
}

} // namespace controller::formapagamento
