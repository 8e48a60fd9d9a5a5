#include "platform/Documentos.h"

#include <algorithm>

namespace zv {
namespace {

bool EhDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool EhLetraMaiuscula(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

int ValorCaractere(QChar c) { return c.unicode() - '0'; }

// Check digit of modulo 11 with weights that run from `pesoInicial` down to 2 and then start again at 9.
int DigitoModulo11(const QString& base, int pesoInicial)
{
    int soma = 0, peso = pesoInicial;
    for (QChar c : base) {
        soma += ValorCaractere(c) * peso;
        peso = peso == 2 ? 9 : peso - 1;
    }
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

bool TodosIguais(const QString& s)
{
    for (QChar c : s)
        if (c != s.front())
            return false;
    return true;
}

QString ValidaCPFLimpo(const QString& cpf)
{
    if (cpf.isEmpty())
        return QStringLiteral("CPF não informado");
    if (cpf.size() != 11 || !std::all_of(cpf.begin(), cpf.end(), EhDigito))
        return QStringLiteral("CPF deve ter 11 dígitos. (Apenas números)");
    if (TodosIguais(cpf))
        return QStringLiteral("CPF inválido.");
    const QString base = cpf.left(9);
    const int d1 = DigitoModulo11(base, 10);
    const int d2 = DigitoModulo11(base + QChar(u'0' + d1), 11);
    if (ValorCaractere(cpf[9]) != d1 || ValorCaractere(cpf[10]) != d2)
        return QStringLiteral("CPF inválido. Dígito verificador incorreto.");
    return QString();
}

QString ValidaCNPJLimpo(const QString& cnpj)
{
    if (cnpj.isEmpty())
        return QStringLiteral("CNPJ não informado");
    const QString base = cnpj.left(12);
    if (cnpj.size() != 14
        || !std::all_of(base.begin(), base.end(), [](QChar c) { return EhDigito(c) || EhLetraMaiuscula(c); })
        || !EhDigito(cnpj[12]) || !EhDigito(cnpj[13]))
        return QStringLiteral("CNPJ deve ter 14 caracteres: 12 letras ou números e 2 dígitos verificadores");
    if (TodosIguais(cnpj))
        return QStringLiteral("CNPJ inválido.");
    const int d1 = DigitoModulo11(base, 5);
    const int d2 = DigitoModulo11(base + QChar(u'0' + d1), 6);
    if (ValorCaractere(cnpj[12]) != d1 || ValorCaractere(cnpj[13]) != d2)
        return QStringLiteral("CNPJ inválido. Dígito verificador incorreto.");
    return QString();
}

QString ValidaCEPLimpo(const QString& cep)
{
    if (cep.isEmpty())
        return QStringLiteral("CEP não informado");
    if (cep.size() != 8 || !std::all_of(cep.begin(), cep.end(), EhDigito))
        return QStringLiteral("CEP deve ter 8 dígitos");
    return QString();
}

// Lays `s` (padded on the left with zeros to the mask's count of '9') over a mask.
QString AplicaMascara(const QString& s, const char* mascara)
{
    int posicoes = 0;
    for (const char* m = mascara; *m; ++m)
        posicoes += *m == '9';
    if (s.size() > posicoes)
        return s;
    const QString texto = s.rightJustified(posicoes, QLatin1Char('0'));
    QString r;
    int i = 0;
    for (const char* m = mascara; *m; ++m)
        r += *m == '9' ? texto[i++] : QChar(QLatin1Char(*m));
    return r;
}

} // namespace

QString LimpaDocumento(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (EhDigito(c) || EhLetraMaiuscula(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            r += c;
    return r.toUpper();
}

QString ApenasNumeros(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (EhDigito(c))
            r += c;
    return r;
}

QString RemoverPontuacao(const QString& texto)
{
    static const QString pontuacao = QStringLiteral(". ,-/()");
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (!pontuacao.contains(c))
            r += c;
    return r;
}

bool EhCNPJ(const QString& texto) { return texto.size() > 11; }

QString ValidaDocumento(TTipoDocumento tipo, const QString& texto)
{
    // The validator ignores the punctuation "./-" of the text it is given.
    QString limpo = texto;
    limpo.remove(QLatin1Char('.')).remove(QLatin1Char('/')).remove(QLatin1Char('-'));
    switch (tipo) {
    case docCPF: return ValidaCPFLimpo(limpo);
    case docCNPJ: return ValidaCNPJLimpo(limpo.toUpper());
    case docCEP: return ValidaCEPLimpo(limpo);
    }
    return QStringLiteral("Tipo de documento desconhecido");
}

QString FormataDocumento(TTipoDocumento tipo, const QString& texto)
{
    if (texto.isEmpty())
        return QString();
    switch (tipo) {
    case docCPF: return AplicaMascara(ApenasNumeros(texto), "999.999.999-99");
    case docCNPJ: return AplicaMascara(LimpaDocumento(texto), "99.999.999/9999-99");
    case docCEP: return AplicaMascara(ApenasNumeros(texto), "99999-999");
    }
    return texto;
}

QString ValidaCNPJ(const QString& texto) { return ValidaDocumento(docCNPJ, LimpaDocumento(texto)); }
QString ValidaCPF(const QString& texto) { return ValidaDocumento(docCPF, LimpaDocumento(texto)); }

QString ValidaCPFCNPJ(const QString& texto)
{
    return EhCNPJ(LimpaDocumento(texto)) ? ValidaCNPJ(texto) : ValidaCPF(texto);
}

QString FormataCNPJ(const QString& texto) { return FormataDocumento(docCNPJ, LimpaDocumento(texto)); }
QString FormataCPF(const QString& texto) { return FormataDocumento(docCPF, LimpaDocumento(texto)); }

QString FormataCPFCNPJ(const QString& texto)
{
    return EhCNPJ(LimpaDocumento(texto)) ? FormataCNPJ(texto) : FormataCPF(texto);
}

QString FormataCEP(const QString& texto) { return FormataDocumento(docCEP, ApenasNumeros(texto)); }

QString MascaraTelefone(const QString& s)
{
    switch (s.size()) {
    case 8: return QStringLiteral("(  )") + s.left(4) + QLatin1Char('-') + s.right(4);
    case 9: return QStringLiteral("(  )") + s.left(5) + QLatin1Char('-') + s.right(4);
    case 10: return QLatin1Char('(') + s.left(2) + QLatin1Char(')') + s.mid(2, 4) + QLatin1Char('-') + s.right(4);
    case 11: return QLatin1Char('(') + s.left(2) + QLatin1Char(')') + s.mid(2, 5) + QLatin1Char('-') + s.right(4);
    default: return QString();
    }
}

QString FormataTelefoneTexto(const QString& texto)
{
    const QString r = MascaraTelefone(ApenasNumeros(texto));
    return r.isNull() ? QStringLiteral("") : r;
}

} // namespace zv
