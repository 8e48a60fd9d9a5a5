#include "migrations/uSQLBanco.h"

#include "migrations/ScriptsEmbutidos.h"

#include <stdexcept>

namespace zv {

// ---------------------------------------------------------------------------------------------- TSql

TSql::TSql(const TSql& outro)
    : VarsaoBanco(outro.VarsaoBanco), Observacoes(outro.Observacoes), FEmbutido(outro.FEmbutido),
      FLinhas(outro.FLinhas)
{
}

TSql& TSql::operator=(const TSql& outro)
{
    if (this != &outro) {
        VarsaoBanco = outro.VarsaoBanco;
        Observacoes = outro.Observacoes;
        FEmbutido = outro.FEmbutido;
        FLinhas = outro.FLinhas;
    }
    return *this;
}

const QStringList& TSql::SQL() const
{
    if (!FLinhas) {
        QString texto = QString::fromUtf8(FEmbutido.data(), static_cast<qsizetype>(FEmbutido.size()));
        texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        FLinhas = texto.isEmpty() ? QStringList() : texto.split(QLatin1Char('\n'));
    }
    return *FLinhas;
}

void TSql::SetSQL(const QStringList& linhas)
{
    FLinhas = linhas;
    FEmbutido = {};
}

std::string TSql::Texto() const
{
    if (!FLinhas)
        return std::string(FEmbutido);
    return FLinhas->join(QLatin1Char('\n')).toStdString();
}

TSql TSql::DeTextoEmbutido(std::string_view texto)
{
    TSql s;
    s.FEmbutido = texto;
    return s;
}

// --------------------------------------------------------------------------------------------- TSqlS

TSql& TSqlS::Add()
{
    FItens.emplace_back();
    return FItens.back();
}

const TSql& TSqlS::SQLBanco(int indice) const
{
    if (indice < 0 || indice >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(indice) + ")");
    return FItens[static_cast<size_t>(indice)];
}

void TSqlS::SetSQLBanco(int indice, const TSql& item)
{
    if (indice < 0 || indice >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(indice) + ")");
    FItens[static_cast<size_t>(indice)] = item;
}

// --------------------------------------------------------------------------------- TAtualizacaoBanco

QStringList TAtualizacaoBanco::TotasAtualizacoes() const
{
    QStringList r;
    r.reserve(ListaAtualizacoes.Count());
    for (int i = 0; i < ListaAtualizacoes.Count(); ++i)
        r.append(ListaAtualizacoes.SQLBanco(i).SQL().join(QLatin1Char('\n')));
    return r;
}

std::shared_ptr<const TAtualizacaoBanco> TAtualizacaoBanco::Programa()
{
    // The compiled-in texts never change, so one collection serves every run.
    static const std::shared_ptr<const TAtualizacaoBanco> colecao = [] {
        auto c = std::make_shared<TAtualizacaoBanco>();
        for (int i = 0; i < embutidos::TotalScriptsMigracao; ++i)
            c->ListaAtualizacoes.Add() = TSql::DeTextoEmbutido(embutidos::ScriptMigracao(i));
        return c;
    }();
    return colecao;
}

std::shared_ptr<TAtualizacaoBanco> TAtualizacaoBanco::DeTextos(const std::vector<std::string>& textos)
{
    auto c = std::make_shared<TAtualizacaoBanco>();
    for (const auto& t : textos)
        c->ListaAtualizacoes.Add().SetSQL(t.empty() ? QStringList() : QString::fromStdString(t).split(QLatin1Char('\n')));
    return c;
}

// ------------------------------------------------------------------------------------ DividirComandos

namespace {
bool ehLetraIdent(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80; }
bool ehDigito(unsigned char c) { return c >= '0' && c <= '9'; }
bool ehCharIdent(unsigned char c) { return ehLetraIdent(c) || ehDigito(c) || c == '$'; }
bool ehBranco(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view apara(std::string_view s)
{
    while (!s.empty() && ehBranco(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && ehBranco(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}
} // namespace

std::vector<std::string> DividirComandos(std::string_view s)
{
    std::vector<std::string> comandos;
    const size_t n = s.size();
    size_t inicio = 0, i = 0;
    int parenteses = 0;
    bool temConteudo = false;   // something besides blanks and comments since the last statement

    auto fecha = [&](size_t fim) {
        if (temConteudo) {
            const auto c = apara(s.substr(inicio, fim - inicio));
            if (!c.empty())
                comandos.emplace_back(c);
        }
        temConteudo = false;
        parenteses = 0;
    };
    auto uc = [&](size_t k) { return static_cast<unsigned char>(s[k]); };

    while (i < n) {
        const unsigned char c = uc(i);
        if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            while (i < n && s[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            int nivel = 1;
            i += 2;
            while (i < n && nivel > 0) {
                if (s[i] == '/' && i + 1 < n && s[i + 1] == '*') { ++nivel; i += 2; }
                else if (s[i] == '*' && i + 1 < n && s[i + 1] == '/') { --nivel; i += 2; }
                else ++i;
            }
            continue;
        }
        if (c == '\'') {
            // E'…' (also e'…') takes backslash escapes; a plain literal only doubles its quotes.
            const bool barras = i > 0 && (s[i - 1] == 'E' || s[i - 1] == 'e') && (i < 2 || !ehCharIdent(uc(i - 2)));
            temConteudo = true;
            ++i;
            while (i < n) {
                if (barras && s[i] == '\\') { i += 2; continue; }
                if (s[i] == '\'') {
                    if (i + 1 < n && s[i + 1] == '\'') { i += 2; continue; }
                    ++i;
                    break;
                }
                ++i;
            }
            continue;
        }
        if (c == '"') {
            temConteudo = true;
            ++i;
            while (i < n) {
                if (s[i] == '"') {
                    if (i + 1 < n && s[i + 1] == '"') { i += 2; continue; }
                    ++i;
                    break;
                }
                ++i;
            }
            continue;
        }
        if (c == '$' && (i == 0 || !ehCharIdent(uc(i - 1)))) {
            size_t j = i + 1;
            if (j < n && ehLetraIdent(uc(j))) {
                while (j < n && (ehLetraIdent(uc(j)) || ehDigito(uc(j))))
                    ++j;
            }
            if (j < n && s[j] == '$') {
                const std::string_view marca = s.substr(i, j - i + 1);
                const size_t fim = s.find(marca, j + 1);
                i = fim == std::string_view::npos ? n : fim + marca.size();
                temConteudo = true;
                continue;
            }
        }
        if (c == '(')
            ++parenteses;
        else if (c == ')' && parenteses > 0)
            --parenteses;
        else if (c == ';' && parenteses == 0) {
            fecha(i);
            inicio = ++i;
            continue;
        }
        if (!ehBranco(c))
            temConteudo = true;
        ++i;
    }
    fecha(n);
    return comandos;
}

} // namespace zv
