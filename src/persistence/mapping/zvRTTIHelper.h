#pragma once
// Mapping metadata of the record classes and the property helpers that read it.
//
// A record class declares each member together with its mapping, one line a property, in the order the
// generated column lists follow:
//
//     struct TConfig : TzvEntidade {
//         ZV_ENTIDADE(TConfig, Tabela("config", "configs", "c"))
//         ZV_PROP(int,       Id,         Campo("id", "id", "c", "c", ""), IgnorePg | PKMy | AutoIncMy)
//         ZV_PROP(int,       Codconfig,  Campo("codconfig", "codconfig", "c", "c", ""), PKPg | IgnoreMy)
//         ZV_PROP(QString,   Chave,      Campo("chave", "chave", "c", "c", ""), PKMy, FormatField(255, 0))
//         ZV_PROP(TDateTime, Created_at, Campo("created_at", "created_at", "c", "c", ""))
//     };
//
// The macros open a public section. ZV_PROP(type, name, attributes...) declares the member
// `type name{}` (zero or empty) and its entry in the class's metadata table. Attributes come in any
// order: at most one Campo, AliasCampo and FormatField, and the markers joined by "|". A class derived
// from another record class says so with ZV_ENTIDADE_DE(Class, Parent, class attributes...); its own
// properties come first, then the parent's.
// Everything is checked by the compiler: the member type must be one the mapping knows, the attributes
// must be attributes, and the parent must be a direct base.
//
// Member types the mapping knows: int, int64_t, bool, enumerations, double, Currency, TDateTime, TDate,
// TTime, QString, QByteArray, Variant, TBlob, Nullable<...> of the nine value types, std::vector of
// QString / int / int64_t / double / Currency, a nested record (by value or std::unique_ptr), and an
// owning list of records (TObjectList<E>). A type with a comma in it needs an alias first.
#include "persistence/mapping/zvAtributo.h"
#include "persistence/mapping/zvEntidade.h"
#include "persistence/values/zvNullable.h"
#include "persistence/values/zvResultado.h"
#include "persistence/values/zvTipos.h"
#include "persistence/values/zvVariant.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#if defined(__GLIBCXX__) && !defined(__clang__)
#include <tr2/type_traits>
#define ZV_TEM_DIRECT_BASES 1
#endif

struct TBlob;

namespace zv {

template <int N> struct Indice {};
struct SemIndice {};

// What a property holds. Nullable carries the kind of its value in TipoNullable().
enum class TipoPropriedade : uint8_t {
    Integer,       // int
    Int64,         // int64_t
    Boolean,       // bool
    Enumeracao,    // any other enumeration, read and written as its ordinal
    Double,        // double
    Currency,      // Currency
    DateTime,      // TDateTime
    Date,          // TDate
    Time,          // TTime
    String,        // QString
    Bytes,         // QByteArray
    Variante,      // Variant
    Blob,          // TBlob
    Nullable,      // Nullable<...>
    ArrayString,   // std::vector<QString>
    ArrayInteger,  // std::vector<int>
    ArrayInt64,    // std::vector<int64_t>
    ArrayDouble,   // std::vector<double>
    ArrayCurrency, // std::vector<Currency>
    Objeto,        // a nested record, by value or std::unique_ptr
    ListaObjetos,  // TObjectList<E>
};

// Float kinds (dates included), as the mapping's rules group them.
constexpr bool EhTipoReal(TipoPropriedade t) noexcept
{
    return t == TipoPropriedade::Double || t == TipoPropriedade::Currency || t == TipoPropriedade::DateTime
        || t == TipoPropriedade::Date || t == TipoPropriedade::Time;
}
constexpr bool EhTipoArray(TipoPropriedade t) noexcept
{
    return t >= TipoPropriedade::ArrayString && t <= TipoPropriedade::ArrayCurrency;
}

class Metadados;

// Operations of the kinds that generic code cannot reach through a plain pointer: nested records, lists
// of records and enumerations.
struct OperacoesEspeciais {
    // Objeto and ListaObjetos: the mapping of the nested class.
    const Metadados& (*MetadadosItem)() = nullptr;
    // Objeto: the nested record, nullptr when the member holds none; Cria makes one when it is a pointer
    // (returns the one held when there is one).
    TzvEntidade* (*Obtem)(void* aMembro) = nullptr;
    TzvEntidade* (*Cria)(void* aMembro) = nullptr;
    // ListaObjetos.
    std::size_t (*Tamanho)(const void* aMembro) = nullptr;
    TzvEntidade* (*Item)(void* aMembro, std::size_t aIndice) = nullptr;
    void (*Limpa)(void* aMembro) = nullptr;
    TzvEntidade* (*Adiciona)(void* aMembro) = nullptr;   // a new record appended to the list
    // Enumeracao.
    int (*LeOrdinal)(const void* aMembro) = nullptr;
    // Raises std::out_of_range for an ordinal the enumeration's type cannot hold.
    void (*GravaOrdinal)(void* aMembro, std::int64_t aValor) = nullptr;
};

// One mapped member of a record class, with its attributes and the names derived from them, computed
// once when the class's metadata is built.
class Propriedade {
public:
    Propriedade(QString aNome, TipoPropriedade aTipo, TipoPropriedade aTipoNullable,
                void* (*aEndereco)(TzvEntidade*), const OperacoesEspeciais* aOps, const std::type_info* aTipoCpp,
                void (*aCopia)(const void*, void*));

    // ---- the declaration ----
    const QString& Nome() const noexcept { return FNome; }   // as declared
    TipoPropriedade Tipo() const noexcept { return FTipo; }
    // The kind inside a Nullable (its own kind for any other property).
    TipoPropriedade TipoNullable() const noexcept { return FTipoNullable; }
    TipoPropriedade NullableTypeKind() const noexcept { return FTipoNullable; }
    const std::type_info& TipoCpp() const noexcept { return *FTipoCpp; }
    const OperacoesEspeciais* Operacoes() const noexcept { return FOps; }

    // ---- attributes ----
    const zv::Campo* GetCampo() const noexcept { return FCampo ? &*FCampo : nullptr; }
    const zv::AliasCampo* GetAliasCampoAtributo() const noexcept { return FAliasCampo ? &*FAliasCampo : nullptr; }
    const zv::FormatField* GetFormatField() const noexcept { return FFormat ? &*FFormat : nullptr; }
    Marcadores GetMarcadores() const noexcept { return FMarcadores; }
    bool Tem(Marcadores m) const noexcept { return FMarcadores.Tem(m); }

    bool IsCampo() const noexcept { return FCampo.has_value(); }
    bool IsPKPg() const noexcept { return Tem(zv::PKPg); }
    bool IsPKMy() const noexcept { return Tem(zv::PKMy); }
    bool IsFKPg() const noexcept { return Tem(zv::FKPg); }
    bool IsFKMy() const noexcept { return Tem(zv::FKMy); }
    bool IsIgnorePg() const noexcept { return Tem(zv::IgnorePg); }
    bool IsIgnoreMy() const noexcept { return Tem(zv::IgnoreMy); }
    bool IsAutoIncPG() const noexcept { return Tem(zv::AutoIncPG); }
    bool IsAutoIncMy() const noexcept { return Tem(zv::AutoIncMy); }
    bool IsCampoJoinPg() const noexcept { return Tem(zv::CampoJoinPg); }
    bool IsCampoJoinMy() const noexcept { return Tem(zv::CampoJoinMy); }
    bool IsFotoBytea() const noexcept { return Tem(zv::FotoBytea); }
    bool IsVazioNull() const noexcept { return Tem(zv::VazioNull); }
    bool IsDoubleZeroNull() const noexcept { return Tem(zv::DoubleZeroNull); }
    bool IsBooleanFalseNull() const noexcept { return Tem(zv::BooleanFalseNull); }
    bool IsPfxPg() const noexcept { return Tem(zv::PfxPg); }
    bool IsPfxMy() const noexcept { return Tem(zv::PfxMy); }

    // ---- per side (aIsPg true = PostgreSQL) ----
    bool IsIgnore(bool aIsPg) const noexcept { return aIsPg ? IsIgnorePg() : IsIgnoreMy(); }
    bool IsFK(bool aIsPg) const noexcept { return aIsPg ? IsFKPg() : IsFKMy(); }
    bool IsCampoJoin(bool aIsPg) const noexcept { return aIsPg ? IsCampoJoinPg() : IsCampoJoinMy(); }
    bool IsAutoInc(bool aIsPg) const noexcept { return aIsPg ? IsAutoIncPG() : IsAutoIncMy(); }
    bool IsPfx(bool aIsPg) const noexcept { return aIsPg ? IsPfxPg() : IsPfxMy(); }
    bool IsPK(bool aIsPg) const noexcept
    {
        return !IsIgnore(aIsPg) && !IsCampoJoin(aIsPg) && (aIsPg ? IsPKPg() : IsPKMy());
    }
    bool CampoSelect(bool aIsPg) const noexcept { return !IsIgnore(aIsPg); }
    bool CampoInsert(bool aIgnoreAutoInc, bool aIsPg) const noexcept
    {
        return !IsIgnore(aIsPg) && !IsCampoJoin(aIsPg) && !(aIgnoreAutoInc && IsAutoInc(aIsPg));
    }
    bool CampoUpdate(bool aIsPg) const noexcept
    {
        return !(aIsPg ? IsPKPg() : IsPKMy()) && !IsIgnore(aIsPg) && !IsCampoJoin(aIsPg);
    }

    // ---- names ----
    // Column of the side (lower case); without Campo the property name as declared.
    const QString& GetNomePg() const noexcept { return FNomePg; }
    const QString& GetNomeMy() const noexcept { return FNomeMy; }
    const QString& GetNome(bool aIsPg) const noexcept { return aIsPg ? FNomePg : FNomeMy; }
    const QString& GetAliasPg() const noexcept { return FAliasPg; }
    const QString& GetAliasMy() const noexcept { return FAliasMy; }
    // The select alias (AliasCampo with Campo), lower case; empty when none.
    const QString& GetAliasCampo() const noexcept { return FAliasCampoTexto; }
    // Column of the side in lower case, with "alias." in front when aComAlias and the side has an alias.
    const QString& GetNomeColuna(bool aIsPg, bool aComAlias) const noexcept
    {
        return aIsPg ? (aComAlias ? FColunaAliasPg : FColunaPg) : (aComAlias ? FColunaAliasMy : FColunaMy);
    }
    // "alias.column" (alias when set) and " as " the select alias when there is one.
    const QString& GetCampoSelect(bool aIsPg) const noexcept { return aIsPg ? FSelectPg : FSelectMy; }
    // The name of the property's field in a result set: the select alias, else the side's column.
    const QString& GetNomeField(bool aIsPg) const noexcept { return aIsPg ? FFieldPg : FFieldMy; }
    // JSON key: the Campo JSON name (trimmed, case kept), else the select alias, else the PostgreSQL
    // column; the property name as declared without Campo.
    const QString& GetJsonName() const noexcept { return FJsonName; }
    int GetMaxSize() const noexcept { return FMaxSize; }
    int GetPrecision() const noexcept { return FPrecision; }

    // ---- type tests ----
    bool IsNullable() const noexcept { return FTipo == TipoPropriedade::Nullable; }
    bool IsTipoBlob() const noexcept { return FTipo == TipoPropriedade::Blob; }
    // Nullable<TDate> and Nullable<TDateTime> (the wrapper's name holds "TDate").
    bool IsTipoDate() const noexcept
    {
        return IsNullable() && (FTipoNullable == TipoPropriedade::Date || FTipoNullable == TipoPropriedade::DateTime);
    }
    bool IsTipoDateTime() const noexcept { return IsNullable() && FTipoNullable == TipoPropriedade::DateTime; }
    bool IsTipoTime() const noexcept { return IsNullable() && FTipoNullable == TipoPropriedade::Time; }
    bool IsTipoBoolean() const noexcept { return FTipo == TipoPropriedade::Boolean; }

    // ---- values ----
    // The member itself. Ref<V> checks that V is the member's type and throws std::logic_error otherwise.
    void* Endereco(TzvEntidade& aInstancia) const { return FEndereco(&aInstancia); }
    const void* Endereco(const TzvEntidade& aInstancia) const
    {
        return FEndereco(const_cast<TzvEntidade*>(&aInstancia));
    }
    template <class V> V& Ref(TzvEntidade& aInstancia) const
    {
        ConfereTipo(typeid(V));
        return *static_cast<V*>(Endereco(aInstancia));
    }
    template <class V> const V& Ref(const TzvEntidade& aInstancia) const
    {
        ConfereTipo(typeid(V));
        return *static_cast<const V*>(Endereco(aInstancia));
    }

    // Copies this member's value of aOrigem into aDestino's member of the same name and type. Nested
    // records and lists are not copied (returns false then, and for a member of another type).
    bool CopiaValor(const TzvEntidade& aOrigem, const Propriedade& aPropDestino, TzvEntidade& aDestino) const
    {
        if (!FCopia || *aPropDestino.FTipoCpp != *FTipoCpp)
            return false;
        FCopia(Endereco(aOrigem), aPropDestino.Endereco(aDestino));
        return true;
    }

    // The value as a Variant: Empty without an instance; a Nullable's value, or Null when it holds none;
    // a plain property's value (Empty for arrays, records and lists).
    Variant GetValueNullable(const TzvEntidade* aInstancia) const;
    // A Nullable's value as a Variant, Null when it holds none.
    Variant GetNullableVariant(const TzvEntidade& aInstancia) const;
    // Null, "", integer 0 or float 0 (dates included).
    bool IsVazio(const TzvEntidade* aInstancia) const;
    bool IsNullableVazio(const TzvEntidade* aInstancia) const { return IsNullable() && IsVazio(aInstancia); }

    // One field of a result row into the property (nullable path for Nullable, plain path otherwise).
    void SetValueFromField(bool aIsPg, const izvResultado& aResultado, int aLinha, int aColuna,
                           TzvEntidade& aInstancia) const;
    // The same with the three tests made beforehand by the caller (once per result).
    void SetValueFromFieldFlags(bool aIsPg, const izvResultado& aResultado, int aLinha, int aColuna, bool aPfx,
                                bool aFotoBytea, bool aIsNullable, TzvEntidade& aInstancia) const;
    // The same with the column's type also resolved beforehand.
    void SetValueFromFieldFlags(const izvResultado& aResultado, int aLinha, int aColuna, TFieldType aTipoColuna,
                                bool aPfx, bool aFotoBytea, bool aIsNullable, TzvEntidade& aInstancia) const;
    // A generic value (a spreadsheet cell, a JSON value) into the property, converted by type. Failures
    // raise Exception "Erro no SetValue() da propriedade [Nome]" CR LF and the cause.
    void SetValueFromVariant(const Variant& aValor, TzvEntidade& aInstancia) const;
    void SetNullableFromVariant(TzvEntidade& aInstancia, const Variant& aValor) const;

    // ---- used while declaring ----
    void Aplica(const zv::Campo& c);
    void Aplica(const zv::AliasCampo& a);
    void Aplica(const zv::FormatField& f);
    void Aplica(Marcadores m) { FMarcadores = FMarcadores | m; }
    void Conclui();   // derives the names once the attributes are in

private:
    void ConfereTipo(const std::type_info& aTipo) const;
    void CopiaPlano(const izvResultado& r, int l, int c, TFieldType tc, bool aPfx, bool aFotoBytea, void* m) const;
    void CopiaNullable(const izvResultado& r, int l, int c, TFieldType tc, void* m) const;
    void GravaVariantPlano(const Variant& v, TzvEntidade& e) const;
    void SetNullableFromVariantEm(void* aMembro, const Variant& aValor) const;

    QString FNome;
    TipoPropriedade FTipo;
    TipoPropriedade FTipoNullable;
    void* (*FEndereco)(TzvEntidade*);
    const OperacoesEspeciais* FOps;
    const std::type_info* FTipoCpp;
    void (*FCopia)(const void*, void*);

    std::optional<zv::Campo> FCampo;
    std::optional<zv::AliasCampo> FAliasCampo;
    std::optional<zv::FormatField> FFormat;
    Marcadores FMarcadores;

    QString FNomePg, FNomeMy, FAliasPg, FAliasMy, FAliasCampoTexto;
    QString FColunaPg, FColunaMy, FColunaAliasPg, FColunaAliasMy;
    QString FSelectPg, FSelectMy, FFieldPg, FFieldMy, FJsonName;
    int FMaxSize = 0;
    int FPrecision = 0;
};

// Class attributes as declared.
struct AtributosClasse {
    std::optional<zv::Tabela> FTabela;
    std::optional<zv::RelacionamentoPg> FRelacionamentoPg;
    std::optional<zv::RelacionamentoMy> FRelacionamentoMy;

    AtributosClasse() = default;
    template <class... A> explicit AtributosClasse(A&&... aAtributos)
    {
        static_assert(((std::is_same_v<std::decay_t<A>, zv::Tabela> || std::is_same_v<std::decay_t<A>, zv::RelacionamentoPg>
                        || std::is_same_v<std::decay_t<A>, zv::RelacionamentoMy>) && ...),
                      "class attributes are Tabela, RelacionamentoPg and RelacionamentoMy");
        static_assert((0 + ... + std::is_same_v<std::decay_t<A>, zv::Tabela>) <= 1, "Tabela given twice");
        static_assert((0 + ... + std::is_same_v<std::decay_t<A>, zv::RelacionamentoPg>) <= 1, "RelacionamentoPg given twice");
        static_assert((0 + ... + std::is_same_v<std::decay_t<A>, zv::RelacionamentoMy>) <= 1, "RelacionamentoMy given twice");
        (Aplica(std::forward<A>(aAtributos)), ...);
    }

private:
    void Aplica(zv::Tabela t) { FTabela = std::move(t); }
    void Aplica(zv::RelacionamentoPg r) { FRelacionamentoPg = std::move(r); }
    void Aplica(zv::RelacionamentoMy r) { FRelacionamentoMy = std::move(r); }
};

// The mapping of one record class: its class attributes and its properties, own class first, then the
// ancestors', each in declaration order. Built once per class and never changed.
class Metadados {
public:
    Metadados(QString aNomeClasse, QString aNomeQualificado, AtributosClasse aAtributos,
              std::vector<Propriedade> aProprias, const Metadados* aPai, std::unique_ptr<TzvEntidade> (*aCria)());
    Metadados(const Metadados&) = delete;
    Metadados& operator=(const Metadados&) = delete;

    const QString& NomeClasse() const noexcept { return FNomeClasse; }            // "TConfig"
    const QString& NomeQualificado() const noexcept { return FNomeQualificado; }  // unique in the program
    const zv::Tabela* GetTabela() const noexcept { return FAtributos.FTabela ? &*FAtributos.FTabela : nullptr; }
    const zv::RelacionamentoPg* GetRelacionamentoPg() const noexcept
    {
        return FAtributos.FRelacionamentoPg ? &*FAtributos.FRelacionamentoPg : nullptr;
    }
    const zv::RelacionamentoMy* GetRelacionamentoMy() const noexcept
    {
        return FAtributos.FRelacionamentoMy ? &*FAtributos.FRelacionamentoMy : nullptr;
    }
    const Metadados* Pai() const noexcept { return FPai; }

    const std::vector<Propriedade>& Propriedades() const noexcept { return FPropriedades; }
    // The first property whose select alias, or when it has none whose PostgreSQL column (the property
    // name without Campo), equals aNome without regard to case; nullptr when none.
    const Propriedade* FindPropertyByCampo(const QString& aNome) const;
    // The property of that declared name (case kept); nullptr when none.
    const Propriedade* FindPropertyByName(const QString& aNome) const;

    // A new record of this class made by its parameterless constructor.
    std::unique_ptr<TzvEntidade> Cria() const { return FCria(); }
    // The record is of exactly this class.
    bool EhDaClasse(const TzvEntidade& aInstancia) const { return &aInstancia.GetMetadados() == this; }

private:
    QString FNomeClasse, FNomeQualificado;
    AtributosClasse FAtributos;
    const Metadados* FPai;
    std::unique_ptr<TzvEntidade> (*FCria)();
    std::vector<Propriedade> FPropriedades;
    QHash<QString, int> FPorCampo;
};

template <class T> const Metadados& MetadadosDe();

// ---------------------------------------------------------------------------------------------------
namespace detalhe {

template <class M> struct InfoMembro;
template <class C, class V> struct InfoMembro<V C::*> {
    using Classe = C;
    using Valor = V;
};

template <auto MP> void* EnderecoMembro(TzvEntidade* e)
{
    using I = InfoMembro<decltype(MP)>;
    return &(static_cast<typename I::Classe*>(e)->*MP);
}

template <class E> inline constexpr bool EhRecord = std::is_base_of_v<TzvEntidade, E>;

template <class V> void CopiaMembro(const void* de, void* para) { *static_cast<V*>(para) = *static_cast<const V*>(de); }
// Plain values are copied; nested records and lists stay where they are.
template <class V, TipoPropriedade K> constexpr void (*CopiadorDe())(const void*, void*)
{
    if constexpr (K != TipoPropriedade::Objeto && K != TipoPropriedade::ListaObjetos)
        return &CopiaMembro<V>;
    else
        return nullptr;
}

template <class V> struct Traits {
    static constexpr bool Suportado = false;
};
template <TipoPropriedade K> struct TraitsSimples {
    static constexpr bool Suportado = true;
    static constexpr TipoPropriedade Tipo = K;
    static constexpr TipoPropriedade Interno = K;
    static const OperacoesEspeciais* Ops() { return nullptr; }
};
template <> struct Traits<int> : TraitsSimples<TipoPropriedade::Integer> {};
template <> struct Traits<int64_t> : TraitsSimples<TipoPropriedade::Int64> {};
template <> struct Traits<bool> : TraitsSimples<TipoPropriedade::Boolean> {};
template <> struct Traits<double> : TraitsSimples<TipoPropriedade::Double> {};
template <> struct Traits<::Currency> : TraitsSimples<TipoPropriedade::Currency> {};
template <> struct Traits<TDateTime> : TraitsSimples<TipoPropriedade::DateTime> {};
template <> struct Traits<TDate> : TraitsSimples<TipoPropriedade::Date> {};
template <> struct Traits<TTime> : TraitsSimples<TipoPropriedade::Time> {};
template <> struct Traits<QString> : TraitsSimples<TipoPropriedade::String> {};
template <> struct Traits<QByteArray> : TraitsSimples<TipoPropriedade::Bytes> {};
template <> struct Traits<Variant> : TraitsSimples<TipoPropriedade::Variante> {};
template <> struct Traits<TBlob> : TraitsSimples<TipoPropriedade::Blob> {};
template <> struct Traits<std::vector<QString>> : TraitsSimples<TipoPropriedade::ArrayString> {};
template <> struct Traits<std::vector<int>> : TraitsSimples<TipoPropriedade::ArrayInteger> {};
template <> struct Traits<std::vector<int64_t>> : TraitsSimples<TipoPropriedade::ArrayInt64> {};
template <> struct Traits<std::vector<double>> : TraitsSimples<TipoPropriedade::ArrayDouble> {};
template <> struct Traits<std::vector<::Currency>> : TraitsSimples<TipoPropriedade::ArrayCurrency> {};

template <class U> struct Traits<::Nullable<U>> {
    static constexpr bool Suportado = true;
    static constexpr TipoPropriedade Tipo = TipoPropriedade::Nullable;
    static constexpr TipoPropriedade Interno = Traits<U>::Tipo;
    static const OperacoesEspeciais* Ops() { return nullptr; }
};

// Kinds that need operations of their own: the specialisation says how to build them (Monta).
template <TipoPropriedade K, class Especializacao> struct TraitsComOperacoes {
    static constexpr bool Suportado = true;
    static constexpr TipoPropriedade Tipo = K;
    static constexpr TipoPropriedade Interno = K;
    static const OperacoesEspeciais* Ops()
    {
        static const OperacoesEspeciais ops = Especializacao::Monta();
        return &ops;
    }
};

// An enumeration with a fixed underlying type (every enum class, and "enum E : int"): every value of
// that type is a value of the enumeration. Without one, only the values the enumerators' bits cover
// are, and storing any other ordinal is undefined, so such an enumeration cannot be a property.
template <class V>
concept EnumeracaoDeTipoFixo = std::is_enum_v<V> && requires { V{std::underlying_type_t<V>{}}; };

template <class V>
    requires std::is_enum_v<V>
struct Traits<V> : TraitsComOperacoes<TipoPropriedade::Enumeracao, Traits<V>> {
    static_assert(EnumeracaoDeTipoFixo<V>,
                  "a record's enumeration property needs a fixed underlying type (enum class, or enum E : int)");
    static OperacoesEspeciais Monta()
    {
        OperacoesEspeciais o;
        o.LeOrdinal = [](const void* m) { return static_cast<int>(*static_cast<const V*>(m)); };
        // An ordinal from outside (a column, a JSON value) that its type cannot hold is refused.
        o.GravaOrdinal = [](void* m, std::int64_t v) {
            if (!std::in_range<std::underlying_type_t<V>>(v))
                throw std::out_of_range("ordinal " + std::to_string(v) + " fora da faixa da enumeração");
            *static_cast<V*>(m) = static_cast<V>(v);
        };
        return o;
    }
};

// A nested record held by value.
template <class E>
    requires EhRecord<E>
struct Traits<E> : TraitsComOperacoes<TipoPropriedade::Objeto, Traits<E>> {
    static OperacoesEspeciais Monta()
    {
        OperacoesEspeciais o;
        o.MetadadosItem = &MetadadosDe<E>;
        o.Obtem = [](void* m) -> TzvEntidade* { return static_cast<E*>(m); };
        o.Cria = o.Obtem;
        return o;
    }
};

// A nested record held by pointer (may be empty).
template <class E>
    requires EhRecord<E>
struct Traits<std::unique_ptr<E>> : TraitsComOperacoes<TipoPropriedade::Objeto, Traits<std::unique_ptr<E>>> {
    static OperacoesEspeciais Monta()
    {
        OperacoesEspeciais o;
        o.MetadadosItem = &MetadadosDe<E>;
        o.Obtem = [](void* m) -> TzvEntidade* { return static_cast<std::unique_ptr<E>*>(m)->get(); };
        o.Cria = [](void* m) -> TzvEntidade* {
            auto& p = *static_cast<std::unique_ptr<E>*>(m);
            if (!p)
                p = std::make_unique<E>();
            return p.get();
        };
        return o;
    }
};

// An owning list of records.
template <class E>
    requires EhRecord<E>
struct Traits<std::vector<std::unique_ptr<E>>>
    : TraitsComOperacoes<TipoPropriedade::ListaObjetos, Traits<std::vector<std::unique_ptr<E>>>> {
    using L = std::vector<std::unique_ptr<E>>;
    static OperacoesEspeciais Monta()
    {
        OperacoesEspeciais o;
        o.MetadadosItem = &MetadadosDe<E>;
        o.Tamanho = [](const void* m) { return static_cast<const L*>(m)->size(); };
        o.Item = [](void* m, std::size_t i) -> TzvEntidade* { return (*static_cast<L*>(m))[i].get(); };
        o.Limpa = [](void* m) { static_cast<L*>(m)->clear(); };
        o.Adiciona = [](void* m) -> TzvEntidade* { return static_cast<L*>(m)->emplace_back(std::make_unique<E>()).get(); };
        return o;
    }
};

template <class A> inline constexpr bool EhAtributoPropriedade =
    std::is_same_v<std::decay_t<A>, zv::Campo> || std::is_same_v<std::decay_t<A>, zv::AliasCampo>
    || std::is_same_v<std::decay_t<A>, zv::FormatField> || std::is_same_v<std::decay_t<A>, Marcadores>;

template <class T, int N> concept TemPropriedade = requires { T::zvProp(Indice<N>{}); };

template <class T, int N = 0> constexpr int ContaPropriedades()
{
    if constexpr (TemPropriedade<T, N>)
        return ContaPropriedades<T, N + 1>();
    else
        return N;
}

#ifdef ZV_TEM_DIRECT_BASES
template <class L> struct BasesDiretas;
template <class... B> struct BasesDiretas<std::tr2::__reflection_typelist<B...>> {
    template <class X> static constexpr bool Tem = (std::is_same_v<X, B> || ...);
};
#endif

QString NomeQualificado(const std::type_info& aTipo);

template <class T> std::unique_ptr<TzvEntidade> CriaEntidade() { return std::make_unique<T>(); }

template <class T> Metadados Constroi()
{
    using Pai = typename T::zvPai;
    static_assert(std::is_base_of_v<TzvEntidade, T>, "a record class derives from TzvEntidade");
    static_assert(std::is_base_of_v<Pai, T>, "the parent named in ZV_ENTIDADE_DE is not a base of the class");
#ifdef ZV_TEM_DIRECT_BASES
    static_assert(BasesDiretas<typename std::tr2::direct_bases<T>::type>::template Tem<Pai>,
                  "the parent of a record class must be its direct base: use ZV_ENTIDADE_DE(Class, Parent) "
                  "for a class derived from another record class");
#endif
    static_assert(std::is_default_constructible_v<T>, "a record class has a parameterless constructor");
    constexpr int n = ContaPropriedades<T>();
    std::vector<Propriedade> proprias;
    proprias.reserve(n);
    [&]<int... I>(std::integer_sequence<int, I...>) {
        (proprias.push_back(T::zvProp(Indice<I>{})), ...);
    }(std::make_integer_sequence<int, n>{});
    return Metadados(QString::fromLatin1(T::zvNomeClasse()), NomeQualificado(typeid(T)), T::zvAtributosClasse(),
                     std::move(proprias), &MetadadosDe<Pai>(), &CriaEntidade<T>);
}

} // namespace detalhe

// The entry of one declared member (used by ZV_PROP).
template <auto MP, class... A> Propriedade DefProp(const char* aNome, A&&... aAtributos)
{
    using I = detalhe::InfoMembro<decltype(MP)>;
    using V = typename I::Valor;
    using Tr = detalhe::Traits<V>;
    static_assert(Tr::Suportado, "member type not known to the mapping (see zvRTTIHelper.h for the list)");
    static_assert((detalhe::EhAtributoPropriedade<A> && ...),
                  "property attributes are Campo, AliasCampo, FormatField and markers joined by |");
    static_assert((0 + ... + std::is_same_v<std::decay_t<A>, zv::Campo>) <= 1, "Campo given twice");
    static_assert((0 + ... + std::is_same_v<std::decay_t<A>, zv::AliasCampo>) <= 1, "AliasCampo given twice");
    static_assert((0 + ... + std::is_same_v<std::decay_t<A>, zv::FormatField>) <= 1, "FormatField given twice");
    static_assert((0 + ... + std::is_same_v<std::decay_t<A>, Marcadores>) <= 1, "join the markers with |");
    Propriedade p(QString::fromLatin1(aNome), Tr::Tipo, Tr::Interno, &detalhe::EnderecoMembro<MP>, Tr::Ops(),
                  &typeid(V), detalhe::CopiadorDe<V, Tr::Tipo>());
    (p.Aplica(aAtributos), ...);
    p.Conclui();
    return p;
}

template <class T> const Metadados& MetadadosDe()
{
    static_assert(std::is_same_v<typename T::zvEsta, T>, "the record class lacks its ZV_ENTIDADE declaration");
    static const Metadados m = detalhe::Constroi<T>();
    return m;
}
template <> const Metadados& MetadadosDe<TzvEntidade>();

// Attribute look-up in the generic form: GetAtributo<zv::Campo>(prop), TemAtributo<zv::Tabela>(meta).
template <class A> const A* GetAtributo(const Propriedade& p)
{
    if constexpr (std::is_same_v<A, zv::Campo>)
        return p.GetCampo();
    else if constexpr (std::is_same_v<A, zv::AliasCampo>)
        return p.GetAliasCampoAtributo();
    else
        return p.GetFormatField();
}
template <class A> const A* GetAtributo(const Metadados& m)
{
    if constexpr (std::is_same_v<A, zv::Tabela>)
        return m.GetTabela();
    else if constexpr (std::is_same_v<A, zv::RelacionamentoPg>)
        return m.GetRelacionamentoPg();
    else
        return m.GetRelacionamentoMy();
}
template <class A, class O> bool TemAtributo(const O& o) { return GetAtributo<A>(o) != nullptr; }

} // namespace zv

// ---- declaration macros ----

// First line of a record class derived directly from TzvEntidade, with the class attributes.
#define ZV_ENTIDADE(Classe, ...) ZV_ENTIDADE_DE(Classe, ::TzvEntidade __VA_OPT__(, ) __VA_ARGS__)

// First line of a record class derived from another record class.
#define ZV_ENTIDADE_DE(Classe, ClassePai, ...)                                                                \
public:                                                                                                       \
    using zvEsta = Classe;                                                                                    \
    using zvPai = ClassePai;                                                                                  \
    static constexpr int zvBaseContador = __COUNTER__;                                                        \
    static void zvProp(::zv::SemIndice);                                                                      \
    static const char* zvNomeClasse() { return #Classe; }                                                     \
    static ::zv::AtributosClasse zvAtributosClasse()                                                          \
    {                                                                                                         \
        ZV_USING_ATRIBUTOS                                                                                    \
        return ::zv::AtributosClasse(__VA_ARGS__);                                                            \
    }                                                                                                         \
    const ::zv::Metadados& GetMetadados() const override { return ::zv::MetadadosDe<Classe>(); }

// One mapped member: ZV_PROP(type, name, attributes...). Members are numbered by the distance of their
// counter from the class's own, which is the same in every translation unit whatever the counter's
// absolute value there; so nothing else in the class body may use __COUNTER__.
#define ZV_PROP(Tipo, Nome, ...)                                                                              \
    Tipo Nome{};                                                                                              \
    static ::zv::Propriedade zvProp(::zv::Indice<__COUNTER__ - zvBaseContador - 1>)                           \
    {                                                                                                         \
        ZV_USING_ATRIBUTOS                                                                                    \
        return ::zv::DefProp<&zvEsta::Nome>(#Nome __VA_OPT__(, ) __VA_ARGS__);                                \
    }
