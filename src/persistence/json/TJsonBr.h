#pragma once
// Record ↔ JSON through the mapping metadata.
//
// Writing: one member per mapped property in declaration order (own class first, then ancestors), keyed
// by GetJsonName (Campo JSON name, else the select alias, else the PostgreSQL column), no blanks inside
// objects, list elements joined by ", ". Integers, Booleans and enumeration ordinals as numbers; floats
// and currency in the general 15-digit form; dates "yyyy-mm-dd[ hh:nn:ss]" with the zero date as null;
// empty nullables as null; blobs as their MIME Base64 text; nested records as objects and record lists
// as arrays. Text is UTF-8.
//
// Reading matches a member to the property whose select alias, else PostgreSQL column (the property name
// without Campo), equals its name without regard to case; the JSON name is not consulted, so a key
// written from a JSON name that differs from the column is not read back. Unknown members are ignored.
// Malformed text changes nothing and raises nothing; a value that does not fit its property raises
// "Erro no SetValue() da propriedade [Nome]" CR LF and the cause.
#include "persistence/mapping/zvEntidade.h"
#include "persistence/json/zvJsonData.h"
#include "persistence/mapping/zvRTTIHelper.h"
#include "persistence/values/zvVariant.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <string>
#include <vector>

class TJsonBrObject {
public:
    // What the writer and reader keep per class, computed once and reused for every record.
    struct TPropMeta {
        const zv::Propriedade* Prop = nullptr;
        std::string NomeJson;          // "key": already escaped, in UTF-8, with its colon
        zv::TipoPropriedade Kind{};
        QString ChaveLeitura;          // what the reader matches (select alias or PostgreSQL column), lower case
        bool PrimeiraChave = false;    // the first property of the class with that reading key
    };
    using TListaMeta = std::vector<TPropMeta>;

    // The per-class cache (built on first use, kept for the life of the program).
    static std::shared_ptr<const TListaMeta> GetPropsMeta(const zv::Metadados& aClasse);

    // Nested records deeper than this raise instead of exhausting the stack.
    static constexpr int ProfundidadeMaxima = TJsonData::ProfundidadeMaxima;

    // ---- writing ----
    static void ObjectToJson(std::string& aSaida, const TzvEntidade* aObject, bool aStoreClassName = false);
    static QString ObjectToJson(const TzvEntidade* aObject, bool aStoreClassName = false);
    static void ObjectListToJson(std::string& aSaida, const TzvEntidade* const* aItens, std::size_t aQtd,
                                 bool aStoreClassName = false);

    static QString StringToJson(QStringView aText) { return zv::json::StringToJson(aText); }
    static QString ValueToJson(const Variant& aValue);
    static void EscreveVariant(std::string& aSaida, const Variant& aValue);
    static QString DynArrayStringToJson(const std::vector<QString>& aValue);
    static QString DynArrayIntegerToJson(const std::vector<int>& aValue);
    static QString DynArrayDoubleToJson(const std::vector<double>& aValue);

    // ---- reading ----
    // False when there is no object or the text is neither an object, an array nor the literal null
    // (null fills nothing and gives true). Malformed text leaves the object as it was.
    static bool JsonToObject(TzvEntidade* aObject, QStringView aJson);
    static bool JsonToObject(TzvEntidade* aObject, const QByteArray& aJsonUtf8);
    // Fills aObject from a parsed object; an array fills nothing (false).
    static bool ToObject(const TJsonData& aDados, TzvEntidade& aObject);
    // A new list with one record of aTipo per element, or nullptr unless the text is an array whose
    // elements are all objects.
    static std::unique_ptr<TObjectList<TzvEntidade>> JsonToObjectList(QStringView aJson, const zv::Metadados& aTipo);

    // A tree parsed from text (undefined when the text is not an object or array), or an array of values.
    static TJsonData JsonVariant(QStringView aJson) { return TJsonData(aJson.toString()); }
    static TJsonData JsonVariant(const std::vector<Variant>& aValues);

    // Value conversions between the document and the generic value.
    static Variant ParaVariant(const TJsonValor& aValor);
    static TJsonValor DeVariant(const Variant& aValor);
};

// The facade the rest of the program calls.
class TJsonBr {
public:
    static QString ObjectToJsonString(const TzvEntidade* aObject, bool aStoreClassName = false)
    {
        return TJsonBrObject::ObjectToJson(aObject, aStoreClassName);
    }
    static QByteArray ObjectToJsonUtf8(const TzvEntidade* aObject, bool aStoreClassName = false);

    // "[]" for an empty list; else the elements joined by ", " between "[" and "]".
    template <class T> static QString ObjectListToJsonString(const TObjectList<T>& aLista, bool aStoreClassName = false)
    {
        std::vector<const TzvEntidade*> itens;
        itens.reserve(aLista.size());
        for (const auto& e : aLista)
            itens.push_back(e.get());
        std::string s;
        TJsonBrObject::ObjectListToJson(s, itens.data(), itens.size(), aStoreClassName);
        return zv::json::ParaQString(s);
    }

    static void JsonToObject(const QString& aJson, TzvEntidade* aObject) { TJsonBrObject::JsonToObject(aObject, aJson); }

    // A new list of T read from a JSON array; nullptr when the text is not an array of objects.
    template <class T> static std::unique_ptr<TObjectList<T>> JsonToObjectList(const QString& aJson)
    {
        auto geral = TJsonBrObject::JsonToObjectList(aJson, zv::MetadadosDe<T>());
        if (!geral)
            return nullptr;
        auto lista = std::make_unique<TObjectList<T>>();
        lista->reserve(geral->size());
        for (auto& e : *geral)
            lista->emplace_back(static_cast<T*>(e.release()));
        return lista;
    }
};
