#pragma once
// The record mapper's own JSON document: an ordered, lenient tree that keeps member order and duplicate
// names as they come (platform answers and stored payloads rely on both), with its parser and writer.
//
// Values are `TJsonValor`: null, Boolean, 64-bit integer, double, date-time (days since 1899-12-30),
// text, or a nested `TJsonData` (object or array). Copying a value copies its tree.
#include "persistence/values/zvExcecao.h"

#include <QString>
#include <QStringView>
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The mapper's exception: malformed documents never raise (they report failure); misuse does.
class EJsonBrException : public Exception {
public:
    using Exception::Exception;
};

class TJsonData;
class TzvEntidade;

class TJsonValor {
public:
    enum class Tipo : std::uint8_t { Nulo, Booleano, Inteiro, Real, DataHora, Texto, Json };

    TJsonValor() noexcept : FTipo(Tipo::Nulo), FInteiro(0) {}
    TJsonValor(bool b) noexcept : FTipo(Tipo::Booleano), FBooleano(b) {}
    TJsonValor(int i) noexcept : FTipo(Tipo::Inteiro), FInteiro(i) {}
    TJsonValor(std::int64_t i) noexcept : FTipo(Tipo::Inteiro), FInteiro(i) {}
    TJsonValor(double d) noexcept : FTipo(Tipo::Real), FReal(d) {}
    TJsonValor(QString s) noexcept : FTipo(Tipo::Texto), FInteiro(0), FTexto(std::move(s)) {}
    TJsonValor(const char* s) : TJsonValor(QString::fromUtf8(s)) {}
    TJsonValor(TJsonData d);
    static TJsonValor DataHora(double dias) noexcept
    {
        TJsonValor v;
        v.FTipo = Tipo::DataHora;
        v.FReal = dias;
        return v;
    }

    TJsonValor(const TJsonValor& o);
    TJsonValor(TJsonValor&& o) noexcept = default;
    TJsonValor& operator=(const TJsonValor& o);
    TJsonValor& operator=(TJsonValor&& o) noexcept = default;
    ~TJsonValor();

    Tipo tipo() const noexcept { return FTipo; }
    bool EhNulo() const noexcept { return FTipo == Tipo::Nulo; }
    bool EhJson() const noexcept { return FTipo == Tipo::Json; }
    bool EhObjeto() const noexcept;
    bool EhArray() const noexcept;

    bool Booleano() const noexcept { return FBooleano; }
    std::int64_t Inteiro() const noexcept { return FInteiro; }
    double Real() const noexcept { return FTipo == Tipo::Inteiro ? static_cast<double>(FInteiro) : FReal; }
    const QString& Texto() const noexcept { return FTexto; }
    const TJsonData* Json() const noexcept { return FJson.get(); }
    TJsonData* Json() noexcept { return FJson.get(); }

    // The value's JSON text ("null", "true", 12.5, "\"a\"", a nested tree's text).
    QString ToJson() const;
    void Escreve(std::string& saida) const;

    // The type code the desktop platform's Variant would report for this value (1 null, 11 Boolean,
    // 20 64-bit integer, 5 double, 7 date, 258 text); some messages carry it.
    int CodigoTipoVariant() const noexcept;

    bool operator==(const TJsonValor& o) const;

private:
    Tipo FTipo;
    union {
        bool FBooleano;
        std::int64_t FInteiro;
        double FReal;
    };
    QString FTexto;
    std::unique_ptr<TJsonData> FJson;
};

enum TJsonTypeKind : std::uint8_t { jtkUndefined, jtkObject, jtkArray };

class TJsonData {
public:
    // Deeper documents are refused: the parse fails instead of exhausting the stack.
    static constexpr int ProfundidadeMaxima = 512;

    TJsonData() = default;
    explicit TJsonData(const QString& json) { Init(json); }

    void Init();                                   // empty, kind undefined
    void Init(QStringView json);                   // parse; text that is not an object or array leaves no members
    void InitFrom(std::vector<TJsonValor> valores); // an array of the values
    void InitObjeto();                             // an empty object
    void InitArray();                              // an empty array
    void Clear();

    // What one parse may build: values (members and elements at any depth) and an estimate of the
    // memory of the tree in bytes. A document beyond either fails with its own message instead of
    // taking the machine's memory; the defaults hold far more than any record list this program reads.
    struct TOrcamento {
        std::size_t Valores = 4'000'000;
        std::size_t Bytes = std::size_t(512) << 20;
    };

    // True when the text parses to an object or an array (text after the first complete value is ignored).
    // Never raises: a malformed document, one beyond the budget or a failed allocation report failure.
    bool FromJson(QStringView json);
    bool FromJson(QStringView json, const TOrcamento& orcamento);
    bool FromJson(const QByteArray& utf8);
    // Why the last FromJson failed (empty after success): for logs and tests.
    const QString& ErroParse() const { return FErro; }

    QString ToJson() const;
    QByteArray ToJsonUtf8() const;
    void Escreve(std::string& saida) const;
    // Fills the record's properties from this object (the JSON mapper's rules); false for anything else.
    bool ToObject(TzvEntidade* aObject) const;

    TJsonTypeKind Kind() const { return FVKind; }
    int Count() const { return static_cast<int>(FValues.size()); }
    int NameIndex(QStringView nome) const;          // -1 when absent; names compared exactly
    const std::vector<QString>& Names() const { return FNames; }
    const std::vector<TJsonValor>& Values() const { return FValues; }
    std::vector<TJsonValor>& Values() { return FValues; }

    void AddValue(TJsonValor valor);                       // arrays (or an undefined tree, which becomes one)
    void AddNameValue(const QString& nome, TJsonValor valor); // objects (or an undefined tree)

    // Member access by name as the platform's Variant gave it: the member's value, or null when absent.
    const TJsonValor& Valor(QStringView nome) const;
    // Adds the member, or replaces the first one of that name.
    void DefineValor(const QString& nome, TJsonValor valor);

    bool operator==(const TJsonData& o) const
    {
        return FVKind == o.FVKind && FNames == o.FNames && FValues == o.FValues;
    }

private:
    friend class TJsonParser;
    TJsonTypeKind FVKind = jtkUndefined;
    std::vector<QString> FNames;
    std::vector<TJsonValor> FValues;
    QString FErro;
};

namespace zv::json {

// Appends `texto` as a JSON string (quotes included) in UTF-8: \b \t \n \f \r \" \\ escaped, every other
// character below 32 as \u00XX with upper-case hex digits, everything else (non-ASCII, "/") unchanged.
// A lone surrogate cannot be written as UTF-8 and becomes U+FFFD.
void EscreveTexto(std::string& saida, QStringView texto);
// Appends `texto` as UTF-8 without quoting or escaping.
void EscreveUtf8(std::string& saida, QStringView texto);

// The text of the JSON string of `texto`, as `StringToJson` gives it.
QString StringToJson(QStringView texto);

// A date-time as JSON: the quoted "yyyy-mm-dd", or "yyyy-mm-dd hh:nn:ss" when the value has a time of
// day (the text of DateTimeToJsonText); null for the zero date and for values with no calendar date.
void EscreveDataHora(std::string& saida, double dias);

inline QString ParaQString(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline QByteArray ParaQByteArray(const std::string& s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace zv::json
