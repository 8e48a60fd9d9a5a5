#pragma once
// The base of every record class. A record is a plain struct whose members are declared, with their
// mapping, through the macros of zvRTTIHelper.h; generic code (SQL text, record copying, JSON) reaches
// the members of the record's dynamic class through GetMetadados().
#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace zv {
class Metadados;
struct SemIndice;
} // namespace zv

class TzvEntidade {
public:
    TzvEntidade() = default;
    TzvEntidade(const TzvEntidade&) = default;
    TzvEntidade(TzvEntidade&&) = default;
    TzvEntidade& operator=(const TzvEntidade&) = default;
    TzvEntidade& operator=(TzvEntidade&&) = default;
    virtual ~TzvEntidade() = default;

    // The mapping of this object's own class (an empty mapping for the base itself).
    virtual const zv::Metadados& GetMetadados() const;

    // JSON, gzip and file forms of the record (implemented with the JSON mapper, TJsonBr.h).
    // The JSON text of the record; ToJSONUtf8 gives the same text as UTF-8 bytes.
    QString ToJSON() const;
    QByteArray ToJSONUtf8() const;
    // Fills the properties from a JSON object. Malformed text changes nothing, raises nothing and gives
    // false; a value that does not fit its property raises.
    bool Parse(const QString& psJSON);
    // The JSON text gzipped (level 9) as Base64; ParseGzip reads it back (text that is not that form is
    // parsed as it is, and a blank one is ignored).
    QString ToGzip() const;
    void ParseGzip(const QString& vGzip);
    // Saves the JSON text as Nome + "_dd_mm_yyyy-hh_nn.json" in the program folder (Windows-1252, one
    // line break after it) and returns that file name; file errors raise.
    QString SaveToFile(const QString& Nome) const;
    // Parses the whole text of a file (byte-order mark honoured, else Windows-1252); file errors raise.
    void LoadFromFile(const QString& aFileName);

    // What the declaration macros of the derived classes build on.
    using zvEsta = TzvEntidade;
    static void zvProp(zv::SemIndice);
};

// An owning list of records.
template <class T> using TObjectList = std::vector<std::unique_ptr<T>>;
