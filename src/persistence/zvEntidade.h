#pragma once
// The base of every record class. A record is a plain struct whose members are declared, with their
// mapping, through the macros of zvRTTIHelper.h; generic code (SQL text, record copying, JSON) reaches
// the members of the record's dynamic class through GetMetadados().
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

    // What the declaration macros of the derived classes build on.
    using zvEsta = TzvEntidade;
    static void zvProp(zv::SemIndice);
};

// An owning list of records.
template <class T> using TObjectList = std::vector<std::unique_ptr<T>>;
