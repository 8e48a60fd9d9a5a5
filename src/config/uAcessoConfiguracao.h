#pragma once
// The single-column readers and writers of the two one-row configuration tables, written once.
//
// A configuration controller lists its accessors in one X-macro, one line an accessor:
//
//     #define QV_ACESSOS_CONFIGURACAO2(X) <continued>
//         X(AppCodCaixa, int,     App_Codcaixa, "app_codcaixa", Obrigatorio) <continued>
//         X(setTef_Ip,   QString, Tef_Ip,       "tef_ip",       Gravador)
//
// (operation, value type, record member, column, kind) and expands it three times: QV_DECLARA_ACESSO in
// the class (the static operations), QV_DEFINE_ACESSO in the .cpp (their bodies, over the templates
// below) and QV_DESCREVE_ACESSO in the .cpp (the table Acessos() that tests walk). The kinds:
// - Obrigatorio: one row of the column; an empty table raises "Argument out of range".
// - ComPadrao:   a copy of the first row, or a new record (0, False, "") when the table is empty.
// - Protegido:   as Obrigatorio, but any failure (empty table, database down) gives the initial value.
// - Gravador:    one UPDATE that sets the column on every row (key >= 0).
#include "config/uControllerComum.h"
#include "persistence/values/zvVariant.h"

#include <QString>

#include <memory>
#include <vector>

namespace zv::config {

enum class TTipoAcesso { Obrigatorio, ComPadrao, Protegido, Gravador };

// One accessor of a configuration controller, for generic callers (tests, diagnostics).
struct TAcessoConfiguracao {
    const char* Operacao;   // the operation's name
    const char* Coluna;     // the column it reads or writes
    TTipoAcesso Tipo;
    Variant (*Le)();                  // readers: the operation's result
    void (*Grava)(const Variant&);    // writers: runs the operation with the value converted to its type
};

// The key of both configuration tables: the writers' filter "codconfiguracao >= 0" holds for every row.
inline const QString ColunaChaveConfiguracao = QStringLiteral("codconfiguracao");

template <class T, class V> V LeObrigatorio(izvDAO<T>& aDao, V T::*aMembro, const QString& aColuna)
{
    aDao.Campos({aColuna}).Find(1);
    return ItemLista(aDao.Itens()).*aMembro;
}

template <class T, class V> V LeComPadrao(izvDAO<T>& aDao, V T::*aMembro, const QString& aColuna)
{
    aDao.Campos({aColuna}).Find(1);
    const std::unique_ptr<T> copia = aDao.First();
    return (*copia).*aMembro;
}

template <class T, class V>
V LeProtegido(std::shared_ptr<izvDAO<T>> (*aGetDao)(), V T::*aMembro, const QString& aColuna) noexcept
{
    try {
        return LeObrigatorio(*aGetDao(), aMembro, aColuna);
    } catch (...) {
        return V{};
    }
}

// Sets one or more columns on every row of the table.
template <class T> void GravaTodasLinhas(izvDAO<T>& aDao, const std::vector<TCampoValor>& aAtribuicoes)
{
    aDao.Update(aAtribuicoes, {CampoValor(ColunaChaveConfiguracao, 0, twMaiorIgual)});
}

template <class T, class V> void GravaTodasLinhas(izvDAO<T>& aDao, const QString& aColuna, const V& aValor)
{
    GravaTodasLinhas(aDao, {CampoValor(aColuna, aValor, twIgual)});
}

} // namespace zv::config

// ---- expansions of an accessor list ----

#define QV_DECLARA_ACESSO(Operacao, Tipo, Membro, Coluna, Acesso) QV_DECLARA_##Acesso(Operacao, Tipo)
#define QV_DECLARA_Obrigatorio(Operacao, Tipo) static Tipo Operacao();
#define QV_DECLARA_ComPadrao(Operacao, Tipo) static Tipo Operacao();
#define QV_DECLARA_Protegido(Operacao, Tipo) static Tipo Operacao();
#define QV_DECLARA_Gravador(Operacao, Tipo) static void Operacao(const Tipo& aValue);

// Needs QV_CONTROLLER and QV_REGISTRO defined to the controller and record classes.
#define QV_DEFINE_ACESSO(Operacao, Tipo, Membro, Coluna, Acesso) QV_DEFINE_##Acesso(Operacao, Tipo, Membro, Coluna)
#define QV_DEFINE_Obrigatorio(Operacao, Tipo, Membro, Coluna)                                                 \
    Tipo QV_CONTROLLER::Operacao()                                                                            \
    {                                                                                                         \
        return ::zv::config::LeObrigatorio(*GetDao(), &QV_REGISTRO::Membro, QStringLiteral(Coluna));         \
    }
#define QV_DEFINE_ComPadrao(Operacao, Tipo, Membro, Coluna)                                                   \
    Tipo QV_CONTROLLER::Operacao()                                                                            \
    {                                                                                                         \
        return ::zv::config::LeComPadrao(*GetDao(), &QV_REGISTRO::Membro, QStringLiteral(Coluna));           \
    }
#define QV_DEFINE_Protegido(Operacao, Tipo, Membro, Coluna)                                                   \
    Tipo QV_CONTROLLER::Operacao()                                                                            \
    {                                                                                                         \
        return ::zv::config::LeProtegido(&QV_CONTROLLER::GetDao, &QV_REGISTRO::Membro, QStringLiteral(Coluna)); \
    }
#define QV_DEFINE_Gravador(Operacao, Tipo, Membro, Coluna)                                                    \
    void QV_CONTROLLER::Operacao(const Tipo& aValue)                                                          \
    {                                                                                                         \
        ::zv::config::GravaTodasLinhas(*GetDao(), QStringLiteral(Coluna), aValue);                            \
    }

// One entry of the Acessos() table: {operation, column, kind, reader, writer}.
#define QV_DESCREVE_ACESSO(Operacao, Tipo, Membro, Coluna, Acesso) QV_DESCREVE_##Acesso(Operacao, Tipo, Coluna),
#define QV_DESCREVE_LEITOR(Operacao, Coluna, Acesso)                                                          \
    ::zv::config::TAcessoConfiguracao{#Operacao, Coluna, ::zv::config::TTipoAcesso::Acesso,                   \
                                      []() -> Variant { return Variant(QV_CONTROLLER::Operacao()); }, nullptr}
#define QV_DESCREVE_Obrigatorio(Operacao, Tipo, Coluna) QV_DESCREVE_LEITOR(Operacao, Coluna, Obrigatorio)
#define QV_DESCREVE_ComPadrao(Operacao, Tipo, Coluna) QV_DESCREVE_LEITOR(Operacao, Coluna, ComPadrao)
#define QV_DESCREVE_Protegido(Operacao, Tipo, Coluna) QV_DESCREVE_LEITOR(Operacao, Coluna, Protegido)
#define QV_DESCREVE_Gravador(Operacao, Tipo, Coluna)                                                          \
    ::zv::config::TAcessoConfiguracao{#Operacao, Coluna, ::zv::config::TTipoAcesso::Gravador, nullptr,        \
                                      [](const Variant& v) { QV_CONTROLLER::Operacao(v.To<Tipo>()); }}
