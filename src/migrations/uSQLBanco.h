#pragma once
// The migration script collection: one `TSql` item per schema version, in version order, held by the
// `TSqlS` collection of a `TAtualizacaoBanco`. The program's own collection is compiled in from
// db/migracoes (app/ScriptsEmbutidos.h); tests build small collections of their own.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// One script. Its number is its position in the collection, never `VarsaoBanco`.
class TSql {
public:
    TSql() = default;
    TSql(const TSql& outro);
    TSql& operator=(const TSql& outro);

    int VarsaoBanco = 0;
    // Developer notes carried with the script; never executed.
    QStringList Observacoes;

    // The script's lines (several statements separated by semicolons; comments allowed).
    const QStringList& SQL() const;
    void SetSQL(const QStringList& linhas);
    // The script as UTF-8 text, as it is sent to the server.
    std::string Texto() const;

    // A script whose text lives in the program's data (read into lines only when asked for).
    static TSql DeTextoEmbutido(std::string_view texto);

private:
    std::string_view FEmbutido;
    mutable std::optional<QStringList> FLinhas;
};

class TSqlS {
public:
    TSql& Add();
    int Count() const { return static_cast<int>(FItens.size()); }
    const TSql& SQLBanco(int indice) const;    // raises std::out_of_range outside 0 … Count()-1
    void SetSQLBanco(int indice, const TSql& item);

private:
    std::vector<TSql> FItens;
};

class TAtualizacaoBanco {
public:
    TSqlS ListaAtualizacoes;
    // The SQL text of every script, one entry per script, in version order.
    QStringList TotasAtualizacoes() const;

    // The collection the program carries: every schema version, 0 … TotalScriptsMigracao - 1.
    static std::shared_ptr<const TAtualizacaoBanco> Programa();
    // A collection from texts, script i = textos[i] (tests and tools).
    static std::shared_ptr<TAtualizacaoBanco> DeTextos(const std::vector<std::string>& textos);
};

// Splits a script into its statements the way the server's own client does: a semicolon ends a
// statement only outside quotes ('…', E'…' with backslash escapes, "…"), dollar-quoted bodies
// ($$…$$, $tag$…$tag$), comments (-- to the end of the line, nested /* … */) and parentheses.
// Statements come back trimmed, without the terminating semicolon; pieces holding nothing but blanks
// and comments are left out.
std::vector<std::string> DividirComandos(std::string_view sql);

} // namespace zv
